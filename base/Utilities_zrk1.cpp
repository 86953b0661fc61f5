/*
 * Helpers for text sections, number formatting, spreadsheet cell names, colours and file names,
 * none of which keeps state between calls. The cell functions split the work: isValidExcelCell()
 * judges the shape of a name, while getExcelColumn() and getExcelRow() take their part from the
 * front or the back without that check. File reading and line counting are passed on to
 * TextFileReader.
 */
#include "base/Utilities_zrk1.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/TextFileReader.h"

namespace {

// Number of places where `sub` starts in `text`, overlapping ones included.
int countOverlapping(const FXString& text, const FXString& sub) {
  const int a = sub.length();
  if (a < 1) return 0;
  int count = 0;
  for (int j = 0; j + a <= text.length(); ++j)
    if (compare(text.text() + j, sub.text(), a) == 0) ++count;
  return count;
}

bool isLowerAscii(char c) { return c >= 'a' && c <= 'z'; }

// Distance of the n-th decimal: x multiplied (or divided) by 10.0, n times
// in turn, so the rounding steps stay those of repeated multiplication.
double timesTenPower(double x, int n) {
  for (int i = 0; i < n; ++i) x *= 10.0;
  return x;
}
double overTenPower(double x, int n) {
  for (int i = 0; i < n; ++i) x /= 10.0;
  return x;
}

}  // namespace

// Sections count from 1. The text is first wrapped in separators where it lacks them, so section n
// lies between separators n and n + 1: for n = 2 in "a,b,c" the wrapped text is ",a,b,c,", b
// becomes 2, and the separator at 4 ends the section "b". A separator already at either end is not
// doubled, so it adds no empty section. An empty separator or an n out of range gives an empty
// text.
FXString Utilities_zrk1::getStringSection(int n, const FXString& separator, const FXString& text) {
  if (n - 1 > countOverlapping(text, separator)) return FXString();
  const int a = separator.length();
  if (a < 1 || text.empty()) return FXString();
  FXString t(text);
  if (compare(t.text(), separator.text(), a) != 0) t.prepend(separator);
  if (t.length() < a || compare(t.text() + t.length() - a, separator.text(), a) != 0)
    t.append(separator);
  int i = 0, b = -1;
  for (int j = 0; j + a <= t.length(); ++j) {
    if (compare(t.text() + j, separator.text(), a) != 0) continue;
    if (n == i + 1) b = j;
    if (n == i) return b < 0 ? FXString() : t.mid(b + a, j - b - a);
    ++i;
  }
  return FXString();
}

bool Utilities_zrk1::characterIsANumber(char c) {
  // Characters below '0' wrap to large unsigned values, so one comparison checks both ends.
  return (unsigned char)(c - '0') <= 9;
}

bool Utilities_zrk1::characterIsALetter(char c) {
  // Clearing bit 0x20 folds lower case onto upper case; only ASCII letters then fall in the range.
  return (unsigned char)((c & ~0x20) - 'A') <= 25;
}

// Works on the printed digits, so INT_MIN never has to be negated.
FXString Utilities_zrk1::AddCommas(int value) {
  char digits[16];
  snprintf(digits, sizeof(digits), "%d", value);
  FXString text(digits);
  const bool negative = text[0] == '-';
  if (text.length() <= (negative ? 4 : 3)) return text;
  FXString plain = negative ? text.mid(1, text.length() - 1) : text;
  FXString grouped;
  const int len = plain.length();
  for (int i = 0; i < len; ++i) {
    // A comma goes where a multiple of three digits remains: 1234567 has 7 digits, so at i = 1 and
    // i = 4, giving 1,234,567.
    if (i > 0 && (len - i) % 3 == 0) grouped.append(',');
    grouped.append(plain[i]);
  }
  if (negative) grouped.prepend('-');
  return grouped;
}

// Only 1 is true; unlike the built-in conversion, 2 and -1 give false.
bool Utilities_zrk1::intToBool(int value) { return value == 1; }

bool Utilities_zrk1::isEven(int value) { return value % 2 == 0; }

double Utilities_zrk1::roundToDecimals(int n, double x) {
  if (n < 0) return x;
  const double s = timesTenPower(x, n);
  const double u = overTenPower(0.5, n);
  // The half points away from zero because the int cast below cuts towards it: 123.6 becomes
  // 124.1, then 124. A NaN fails the size test that follows and is returned unchanged.
  const double shifted = x > 0 ? s + 0.5 : s - 0.5;
  // A value whose scaled size does not fit the integer step is too big (or
  // has too many decimals asked of it) to round: it is returned as it is.
  if (!(std::fabs(shifted) < (double)INT_MAX)) return x;
  const double r = overTenPower((double)(int)shifted, n);
  return x > 0 ? r + u : r - u;
}

FXString Utilities_zrk1::capitalizationFirstLetterOfEachWord(FXString text) {
  FXString result(text);
  for (int i = 0; i < text.length(); ++i) {
    if (!isLowerAscii(text[i])) continue;
    // The start of the text counts as following a blank, so its first letter is raised too.
    const char before = i == 0 ? ' ' : text[i - 1];
    if (before == ' ' || before == '(' || before == '-' || before == '/')
      result[i] = (char)(text[i] - 'a' + 'A');
  }
  return result;
}

// Columns count from 1; 27 (AA) is the first with two letters and 703 (AAA) the first with three.
// For 702 the second line gives (675 % 676) / 26 = 25, a Z, and the remainder 0 gives another: ZZ.
// Names are right up to 18278 (ZZZ); beyond that the first letter would run past Z.
FXString Utilities_zrk1::excelColumnNames(int column) {
  FXString name;
  if (column >= 703) name.append((char)('A' + (column - 703) / 676));
  if (column >= 27) name.append((char)('A' + ((column - 27) % 676) / 26));
  name.append(column % 26 == 0 ? 'Z' : (char)(64 + column % 26));
  return name.trim();
}

// The inverse of excelColumnNames(): "$AB$12" gives the letters AB, then 2 * 1 + 1 * 26 = 28.
// Reading stops at the first character that is neither a letter nor a dollar; without letters the
// result is 0.
int Utilities_zrk1::getExcelColumn(const FXString& cell) {
  FXString letters;
  for (int i = 0; i < cell.length() && (cell[i] == '$' || characterIsALetter(cell[i])); ++i)
    if (cell[i] != '$') letters.append(cell[i]);
  letters = FoxCompat::upperAscii(letters.trim());
  // Seven letters would pass the largest int; no sheet has such a column.
  const int MAX_COLUMN_LETTERS = 6;
  const int len = letters.length();
  if (len > MAX_COLUMN_LETTERS) return 0;
  int column = 0;
  for (int i = 0; i < len; ++i) column += (letters[len - 1 - i] - 64) * pow_i(26, i);
  return column;
}

// Walks back from the end over the digits: "$B$12" gives "12", or "$12" with keepDollar. A text
// that ends in no digit gives an empty row when dollars are not kept.
FXString Utilities_zrk1::getExcelRow(const FXString& cell, bool keepDollar) {
  FXString t(cell);
  t.trim();
  int start = t.length();
  while (start > 0 && (characterIsANumber(t[start - 1]) || (keepDollar && t[start - 1] == '$')))
    --start;
  return t.mid(start, t.length() - start);
}

bool Utilities_zrk1::isValidExcelCell(const FXString& cell) {
  FXString t(cell);
  t.trim();
  const int dollars = t.contains('$');
  // Besides the dollars there must be at least two characters, a letter and a digit.
  if (t.length() <= dollars + 1) return false;
  int firstLetter = -1, lastLetter = -1, firstDigit = -1, firstDollar = -1, lastDollar = -1;
  for (int i = 0; i < t.length(); ++i) {
    const char c = t[i];
    if (characterIsALetter(c)) {
      if (firstLetter < 0) firstLetter = i;
      lastLetter = i;
    } else if (characterIsANumber(c)) {
      if (firstDigit < 0) firstDigit = i;
    } else if (c == '$') {
      if (firstDollar < 0) firstDollar = i;
      lastDollar = i;
    } else {
      return false;
    }
  }
  // The last letter must come before the first digit, so "A1B" is refused.
  if (firstLetter < 0 || firstDigit < 0 || lastLetter > firstDigit) return false;
  if (dollars > 0) {
    // A dollar may stand just before the letters or just before the digits. Testing the first and
    // the last is enough, since more than two are refused below.
    auto beforeAPart = [&](int pos) { return pos == firstLetter - 1 || pos == firstDigit - 1; };
    if (!beforeAPart(firstDollar) || !beforeAPart(lastDollar)) return false;
  }
  return dollars <= 2 && t.find("$$") < 0;
}

int Utilities_zrk1::pow_i(int base, int exponent) {
  if (exponent < 0) return 0;
  // Unsigned, because signed overflow would be undefined.
  unsigned int result = 1;
  for (int i = 0; i < exponent; ++i) result *= (unsigned int)base;  // wraps like 32-bit ints
  return (int)result;
}

FXString Utilities_zrk1::intToHex(int value) {
  static const char DIGITS[] = "0123456789ABCDEF";
  // Clamping keeps both digit indices within 0 to 15: 300 gives "FF", 171 gives "AB".
  if (value < 0) value = 0;
  if (value > 255) value = 255;
  FXString hex;
  hex.append(DIGITS[value / 16]);
  hex.append(DIGITS[value % 16]);
  return hex;
}

// Six digits in the order red, green, blue, with no leading sign and without the alpha part.
FXString Utilities_zrk1::convertRGBtoHexColor(FXColor color) {
  return intToHex(FXREDVAL(color)) + intToHex(FXGREENVAL(color)) + intToHex(FXBLUEVAL(color));
}

// Copies member by member, so a colour added to the struct must be added here too.
void Utilities_zrk1::assignUIColorsStruct(UIColorsStruct source, UIColorsStruct* destination) {
  if (!destination) return;
  destination->windowBackgroundColor = source.windowBackgroundColor;
  destination->widgetBackgroundColor = source.widgetBackgroundColor;
  destination->widgetShadowColor = source.widgetShadowColor;
  destination->widgetHiliteColor = source.widgetHiliteColor;
  destination->highlight_color = source.highlight_color;
}

// ---- file names and text files ------------------------------------------

const char Utilities_zrk1::illegalCharFilenameArray[] = {'\\', ':', '/', '*', '?',
                                                         '"',  '<', '>', '|', '\t'};
// Must equal the number of characters listed above, as isFilenameLegal() loops up to it.
const int Utilities_zrk1::numIllegalCharFilenameArray = 10;

// Judges a bare name: both slashes are listed, so a path with folders is refused. Blanks around
// the name are ignored.
bool Utilities_zrk1::isFilenameLegal(const FXString& name) {
  FXString t(name);
  t.trim();
  if (t.empty()) return false;
  for (int i = 0; i < t.length(); ++i)
    for (int k = 0; k < numIllegalCharFilenameArray; ++k)
      if (t[i] == illegalCharFilenameArray[k]) return false;
  return true;
}

// Takes the extension without its dot; a dot inside, as in "tar.gz", is refused.
bool Utilities_zrk1::isFileExtensionLegal(const FXString& extension) {
  if (extension.empty()) return false;
  for (int i = 0; i < extension.length(); ++i) {
    const char c = extension[i];
    if (!characterIsANumber(c) && !characterIsALetter(c) && c != '_') return false;
  }
  return true;
}

// Takes "txt" out of "Text files (*.txt)". A pattern with several extensions has more than one dot
// and gives an empty text, as does "(*.*)" with its two stars.
FXString Utilities_zrk1::getFileExtensionFromPattern(const FXString& pattern) {
  if (pattern.contains("(*.") != 1 || pattern.contains(')') != 1 || pattern.contains('.') != 1 ||
      pattern.contains('*') > 1)
    return FXString();
  const int open = pattern.find('('), close = pattern.find(')');
  if (open < 0 || open > close) return FXString();
  const int dot = pattern.find('.');
  // The single ')' may stand before the dot, as in "(a) (*.txt"; then none is found from there on.
  const int end = pattern.find(')', dot);
  if (end < 0) return FXString();
  const FXString extension = pattern.mid(dot + 1, end - dot - 1);
  return isFileExtensionLegal(extension) ? extension : FXString();
}

void Utilities_zrk1::getFileFormat(unsigned char b0, unsigned char b1, unsigned char b2,
                                   unsigned char b3, FileUTFtypes* type) {
  // The cast carries the bare number across, so both enums must number the formats alike.
  if (type) *type = (FileUTFtypes)TextFileReader::formatOf(b0, b1, b2, b3);
}

bool Utilities_zrk1::readFile(const FXString& path, FXString& text, bool* takenAsIs) {
  return TextFileReader::readText(path, text, takenAsIs);
}

bool Utilities_zrk1::readFile(const FXString& path, FXString& text) {
  return TextFileReader::readText(path, text, nullptr);
}

bool Utilities_zrk1::readFile(const FXString& path, char separator, FXArray<FXString>* lines,
                              bool* takenAsIs) {
  if (takenAsIs) *takenAsIs = false;
  FXString text;
  // On failure the array keeps its old entries. It also does so on success with an empty text, as
  // from a file that holds just a byte-order mark.
  if (!TextFileReader::readText(path, text, takenAsIs)) return false;
  TextFileReader::splitLines(text, separator, lines);
  return true;
}

bool Utilities_zrk1::readFile(const FXString& path, FXArray<FXString>* lines) {
  return readFile(path, '\n', lines, nullptr);
}

bool Utilities_zrk1::readFile(const FXString& path, FXArray<FXString>* lines, bool* takenAsIs) {
  return readFile(path, '\n', lines, takenAsIs);
}

int Utilities_zrk1::getNumberOfLinesInCharBuffer(int length, const char* buffer, char separator) {
  return TextFileReader::countLines(buffer, length, separator);
}

// Unlike splitLines(), keeps each separator, at the start of the part it opens: "a,b" gives "a"
// and ",b". Text is appended, so the strings should be empty beforehand, and `parts` must have
// room for maxParts of them; whatever would go beyond is left out.
void Utilities_zrk1::convertCharBufferToStringArray(int length, const char* buffer, char separator,
                                                    int maxParts, FXString* parts) {
  if (!buffer || !parts) return;
  int part = 0;
  for (int i = 0; i < length; ++i) {
    if (buffer[i] == separator) ++part;
    if (part >= maxParts) return;
    parts[part].append(buffer[i]);
  }
}
