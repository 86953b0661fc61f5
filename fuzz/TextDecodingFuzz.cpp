// The text-file reader on any bytes, with and without byte-order marks, and
// the UTF-8 helpers that guard the toolkit's text functions: the checked
// case functions and the cut of texts for the window system.
#include "fuzz/FuzzInput.h"
#include "base/TextFileReader.h"

#include <string>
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

  // Bytes taken as they are: the same bytes, the mark and each CR of a CR LF
  // left out.
  if (decoded && asIs) {
    const bool marked = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
    std::string expected;
    for (size_t i = marked ? 3 : 0; i < size; ++i)
      if (!(data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')) expected += (char)data[i];
    FuzzInput::fault(expected != std::string(text.text(), (size_t)text.length()));
  }

  // The lines are the text cut at its line feeds, every CR left out.
  FXArray<FXString> lines;
  TextFileReader::splitLines(text, '\n', &lines);
  FuzzInput::fault(lines.no() != TextFileReader::countLines(text.text(), text.length(), '\n'));
  std::string withoutCr, joined;
  for (FXint i = 0; i < text.length(); ++i)
    if (text[i] != '\r') withoutCr += text[i];
  for (FXint i = 0; i < lines.no(); ++i) {
    if (i > 0) joined += '\n';
    joined.append(lines[i].text(), (size_t)lines[i].length());
  }
  if (text.length() > 0 && text[text.length() - 1] == '\n') joined += '\n';
  FuzzInput::fault(joined != withoutCr);

  const FXString raw = FuzzInput(data, size).rest();
  FuzzInput::fault(!FoxCompat::isValidUtf8(FoxCompat::validUtf8(raw)));
  FuzzInput::fault(FoxCompat::upperAscii(raw).length() != raw.length());
  FuzzInput::fault(FoxCompat::lowerAscii(raw).length() != raw.length());
  FoxCompat::upperCase(raw);
  FoxCompat::lowerCase(raw);
  // What goes to the window system: valid, and no line longer than a screen.
  const FXString drawn = FoxCompat::drawableText(raw);
  FuzzInput::fault(!FoxCompat::isValidUtf8(drawn));
  int characters = 0, drawnLines = 1;
  for (FXint i = 0; i < drawn.length(); i += FoxCompat::utf8CharLength(drawn.text() + i, drawn.length() - i)) {
    if (drawn[i] == '\n') {
      characters = 0;
      ++drawnLines;
    } else {
      FuzzInput::fault(++characters > FoxCompat::MAX_DRAWN_LINE_CHARACTERS + 3);
    }
  }
  FuzzInput::fault(drawnLines > FoxCompat::MAX_DRAWN_LINES + 1);
  return 0;
}
