// The text-file reader on any bytes, with and without byte-order marks
// (what the decoding of UTF-16 and UTF-32 cannot keep told where it is), and
// the UTF-8 helpers that guard the toolkit's text functions: the checked
// case functions and the cut of texts for the window system.
#include "fuzz/FuzzInput.h"
#include "base/TextFileReader.h"

#include <string>
#include <vector>

namespace {

const char* const REPLACEMENT = "\xEF\xBF\xBD";

// The U+FFFD of a decoded text.
int replacementsIn(const FXString& text) {
  int n = 0;
  for (FXint at = 0; (at = text.find(REPLACEMENT, at)) >= 0; at += 3) ++n;
  return n;
}

// The code units of a UTF-16 or UTF-32 file (after its mark) that are
// U+FFFD themselves, and its bytes left over after the last whole unit.
void unitsOf(const uint8_t* data, size_t size, int* replacements, size_t* leftOver) {
  unsigned char head[4] = {'0', '0', '0', '0'};
  for (size_t i = 0; i < 4 && i < size; ++i) head[i] = data[i];
  const TextFileReader::Format format = TextFileReader::formatOf(head[0], head[1], head[2], head[3]);
  const size_t unit = format == TextFileReader::UTF32_LE || format == TextFileReader::UTF32_BE ? 4 : 2;
  const bool big = format == TextFileReader::UTF16_BE || format == TextFileReader::UTF32_BE;
  *replacements = 0;
  for (size_t i = unit; i + unit <= size; i += unit) {
    unsigned long u = 0;
    for (size_t k = 0; k < unit; ++k) u |= (unsigned long)data[i + k] << (8 * (big ? unit - 1 - k : k));
    *replacements += u == 0xFFFD;
  }
  *leftOver = (size - unit) % unit;
}

// The byte of a text at a line (from 1) and column (from 1), -1 past it.
FXint offsetOf(const FXString& text, int line, int column) {
  FXint at = 0;
  for (int l = 1; l < line; ++l) {
    at = text.find('\n', at);
    if (at < 0) return -1;
    ++at;
  }
  const FXint end = text.find('\n', at);
  const FXint offset = at + column - 1;
  return column < 1 || offset > (end < 0 ? text.length() : end) ? -1 : offset;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A buffer of exactly the file's size, so a read past it is seen.
  std::vector<char> bytes(data, data + size);
  FXString text;
  bool asIs = false;
  TextFileReader::Loss loss;
  const bool decoded = TextFileReader::decode(bytes.data(), (FXint)bytes.size(), text, &asIs, &loss);
  FuzzInput::fault(decoded != (size > 0));
  // Converted text is always well-formed UTF-8.
  FuzzInput::fault(decoded && !asIs && !FoxCompat::isValidUtf8(text));

  // Bytes taken as they are lose nothing; converted ones lose something
  // exactly when the text holds a U+FFFD the file does not or bytes were
  // left over, and the first loss is where its U+FFFD (or the end) is.
  FuzzInput::fault(asIs && loss.found);
  if (decoded && !asIs) {
    int replacements = 0;
    size_t leftOver = 0;
    unitsOf(data, size, &replacements, &leftOver);
    FuzzInput::fault(loss.found != (replacementsIn(text) != replacements || leftOver > 0));
    const FXint at = loss.found ? offsetOf(text, loss.line, loss.column) : 0;
    FuzzInput::fault(at < 0 || (loss.found && at != text.length() && text.mid(at, 3) != REPLACEMENT));
  }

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
