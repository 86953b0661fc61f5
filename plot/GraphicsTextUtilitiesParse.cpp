// Splitting a marked-up plot text into raised, lowered and normal parts.
#include <cctype>
#include <cstring>

#include "plot/GraphicsTextUtilities.h"

namespace {

// The tags are turned into single control characters before the walk.
constexpr char SUB_OPEN = 7, SUB_CLOSE = 8, SUP_OPEN = 11, SUP_CLOSE = 12;

// Counts occurrences that do not overlap: the search resumes after the end of each match.
int countOf(const FXString& text, const char* what) {
  int n = 0;
  const int len = (int)strlen(what);
  for (int at = text.find(what); at >= 0; at = text.find(what, at + len)) ++n;
  return n;
}

// Bytes of the UTF-8 character starting at text[i]; a malformed sequence
// counts one byte, so that a part never ends inside a character.
int characterLength(const FXString& text, int i) {
  // The top bits of the first byte give the length: 0xC3 masked with 0xE0 is 0xC0, so two bytes.
  const unsigned char c = (unsigned char)text[i];
  int n = c < 0x80 ? 1 : (c & 0xe0) == 0xc0 ? 2 : (c & 0xf0) == 0xe0 ? 3 : (c & 0xf8) == 0xf0 ? 4 : 1;
  if (i + n > text.length()) return 1;
  for (int k = 1; k < n; ++k)
    if (((unsigned char)text[i + k] & 0xc0) != 0x80) return 1;
  return n;
}

}  // namespace

// Walks the text once, adding characters to the current part and opening a new one at carets, at
// tags and after each raised or lowered character. Only the levels SUBSCRIPT, NORMAL and
// SUPERSCRIPT are assigned here. hasExponent is set for lowered parts too.
void GraphicsTextUtilities::parseStringForExponents(int maxParts, const FXString& text, int& count,
                                                    TEXT_POSITION* levels, FXString* parts, bool& hasExponent) {
  hasExponent = false;
  count = 0;
  if (maxParts < 1 || !levels || !parts) return;
  const int carets = countOf(text, "^");
  const int subStarts = countOf(text, SUB_START), subEnds = countOf(text, SUB_END);
  const int supStarts = countOf(text, SUP_START), supEnds = countOf(text, SUP_END);
  FXString t = text;
  // Only the counts are compared, not the order. Tags whose counts differ stay in the text as
  // ordinary characters.
  const bool subPairs = subStarts >= 1 && subStarts == subEnds;
  const bool supPairs = supStarts >= 1 && supStarts == supEnds;
  if (subPairs) {
    // These octal escapes must equal the constants above: \007 is SUB_OPEN, \010 is SUB_CLOSE,
    // \013 is SUP_OPEN and \014 is SUP_CLOSE.
    t.substitute(SUB_START, "\007", true);
    t.substitute(SUB_END, "\010", true);
  }
  if (supPairs) {
    t.substitute(SUP_START, "\013", true);
    t.substitute(SUP_END, "\014", true);
  }
  if ((carets == 0 && !subPairs && !supPairs) || carets >= maxParts) {
    // Takes the caller's text, not t, so that the tags come back as written and not as control
    // characters.
    parts[0] = text;
    levels[0] = NORMAL;
    count = 1;
    return;
  }
  for (int i = 0; i < maxParts; ++i) {
    levels[i] = NORMAL;
    parts[i] = FXString();
  }
  int part = 0;
  bool caretSeen = false, inSub = false, inSup = false;
  // Past the caller's last entry the rest of the text stays in that entry.
  auto endPart = [&]() {
    if (part + 1 < maxParts) ++part;
  };
  const int n = t.length();
  for (int i = 0; i < n;) {
    const int len = characterLength(t, i);
    const char c = t[i];
    const bool last = i + len >= n;
    bool moved = false;  // raised or lowered
    if (c == '^') {
      caretSeen = true;
      endPart();
    } else if (caretSeen && isdigit((unsigned char)c)) {
      // In "10^-3" the minus sign first enters the new part as NORMAL; the digit then raises that
      // whole part, giving "10" and "-3".
      parts[part].append(c);
      levels[part] = SUPERSCRIPT;
      moved = true;
    } else if (c == SUB_OPEN || c == SUB_CLOSE) {
      inSub = c == SUB_OPEN;
      endPart();
    } else if (inSub) {
      parts[part].append(&t[i], len);
      levels[part] = SUBSCRIPT;
      moved = true;
    } else if (c == SUP_OPEN || c == SUP_CLOSE) {
      inSup = c == SUP_OPEN;
      endPart();
    } else if (inSup) {
      parts[part].append(&t[i], len);
      levels[part] = SUPERSCRIPT;
      moved = true;
    } else {
      parts[part].append(&t[i], len);
      levels[part] = NORMAL;
    }
    if (moved) {
      hasExponent = true;
      // Each raised or lowered character closes its part, so "10^23" gives "10", "2" and "3". The
      // last character does not, which avoids an empty part at the end.
      if (!last) endPart();
    }
    i += len;
  }
  count = part + 1;
}

int GraphicsTextUtilities::getSubscriptSuperFontSize(int size) {
  // A size of 90 gives 67. A size of 7 would give 5, so it is returned unchanged.
  const int small = size * 3 / 4;
  return small <= 5 ? size : small;
}

double GraphicsTextUtilities::getCharacterShiftFactor(int level) {
  // levelShift halves these factors, so SUPERSCRIPT rises by half a text height. Any other level
  // stays on the baseline.
  switch (level) {
    case SUPERSCRIPT: return -1.0;
    case SUPERSCRIPT_2: return -1.5;
    case SUBSCRIPT: return 1.0;
    case SUBSCRIPT_2: return 1.5;
    default: return 0.0;
  }
}
