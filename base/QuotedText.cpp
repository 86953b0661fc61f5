/*
 * Makes a user's text quotable by repairing its encoding, flattening control characters to blanks
 * and, if it is still too long, taking out the middle; lengths are counted in characters, not
 * bytes.
 */
#include "base/QuotedText.h"

#include <cstring>
#include <string>

namespace {

// Where the character `index` of a valid UTF-8 text starts.
int byteOfCharacter(const FXString& text, int index) {
  int i = 0;
  for (int k = 0; k < index && i < text.length(); ++k) i += FoxCompat::utf8CharLength(text.text() + i, text.length() - i);
  return i;
}

}  // namespace

FXString QuotedText::of(const FXString& text) { return of(text, MAX_CHARACTERS); }

FXString QuotedText::of(const FXString& text, int maxCharacters) {
  const int most = maxCharacters > MIN_CHARACTERS ? maxCharacters : MIN_CHARACTERS;
  const FXString valid = FoxCompat::validUtf8(text);
  std::string line;
  line.reserve((size_t)valid.length());
  for (int i = 0; i < valid.length(); ++i) {
    const unsigned char c = (unsigned char)valid[i];
    // In valid UTF-8 the byte after 0xc2 is at least 0x80, so only the upper bound needs a test.
    const bool secondControl = c == 0xc2 && i + 1 < valid.length() && (unsigned char)valid[i + 1] <= 0x9f;
    if (secondControl) ++i;  // U+0080 to U+009F
    line += c < 0x20 || c == 0x7f || secondControl ? ' ' : (char)c;
  }
  const FXString quoted(line.data(), (FXint)line.size());
  const int n = FoxCompat::characterCount(quoted);
  if (n <= most) return quoted;
  const int kept = most - (int)strlen(CUT_MARK);
  // With 100 characters and a limit of 64, 61 are kept: 40 from the start and 21 from the end.
  const int head = kept * 2 / 3;
  const int tail = byteOfCharacter(quoted, n - (kept - head));
  return quoted.left(byteOfCharacter(quoted, head)) + CUT_MARK + quoted.right(quoted.length() - tail);
}
