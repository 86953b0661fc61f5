// The text-file reader on any bytes, with and without byte-order marks, and
// the UTF-8 helpers that guard the toolkit's text functions.
#include "fuzz/FuzzInput.h"
#include "base/TextFileReader.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A buffer of exactly the file's size, so a read past it is seen.
  std::vector<char> bytes(data, data + size);
  FXString text;
  bool asIs = false;
  const bool decoded = TextFileReader::decode(bytes.data(), (FXint)bytes.size(), text, &asIs);
  FuzzInput::fault(decoded != (size > 0));
  // Converted text is always well-formed UTF-8.
  FuzzInput::fault(decoded && !asIs && !FoxCompat::isValidUtf8(text));

  FXArray<FXString> lines;
  TextFileReader::splitLines(text, '\n', &lines);
  FuzzInput::fault(lines.no() != TextFileReader::countLines(text.text(), text.length(), '\n'));

  const FXString raw = FuzzInput(data, size).rest();
  FuzzInput::fault(!FoxCompat::isValidUtf8(FoxCompat::validUtf8(raw)));
  FuzzInput::fault(FoxCompat::upperAscii(raw).length() != raw.length());
  FoxCompat::upperCase(raw);
  return 0;
}
