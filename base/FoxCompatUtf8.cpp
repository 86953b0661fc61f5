// UTF-8 checks and case changes that are safe on any bytes, for the
// toolkit's text functions that trust their input (see FoxCompat.h).
#include "base/FoxCompat.h"

namespace FoxCompat {
namespace {

const unsigned long REPLACEMENT_CHARACTER = 0xFFFD;
// What stands for the part of a text left out.
const char* const ELLIPSIS = "...";

// Continuation bytes have the form 10xxxxxx.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

FX::FXString utf8Prefix(const FX::FXString& text, int maxBytes) {
  if (maxBytes <= 0) return FX::FXString();
  if (text.length() <= maxBytes) return text;
  // text[cut] is the first byte left out. If it continues a character, the cut lies inside that
  // character and moves back to its first byte: "a" plus a two-byte letter cut to 2 bytes gives
  // "a".
  int cut = maxBytes;
  while (cut > 0 && isContinuation((unsigned char)text[cut])) --cut;
  return text.left(cut);
}

int utf8CharLength(const char* s, int n) {
  if (!s || n < 1) return 0;
  const unsigned char c = (unsigned char)s[0];
  if (c < 0x80) return 1;
  int length;
  unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
  // 0xC0 and 0xC1 could only begin overlong forms, and bytes from 0xF5 up only values beyond
  // U+10FFFF, so they fall through to 0 like a stray continuation byte.
  if (c >= 0xC2 && c <= 0xDF) length = 2;
  else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) lo = 0xA0;       // no overlong forms
    else if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) lo = 0x90;
    else if (c == 0xF4) hi = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  // A character cut off by the end of the text is refused here, before any later byte is read.
  if (n < length) return 0;
  const unsigned char second = (unsigned char)s[1];
  if (second < lo || second > hi) return 0;
  for (int i = 2; i < length; ++i)
    if (!isContinuation((unsigned char)s[i])) return 0;
  return length;
}

bool isValidUtf8(const FX::FXString& text) {
  const char* s = text.text();
  const int n = text.length();
  for (int i = 0; i < n;) {
    const int k = utf8CharLength(s + i, n - i);
    if (k == 0) return false;
    i += k;
  }
  return true;
}

namespace {

// Bytes of the character at s: a byte that begins none stands alone.
int characterBytes(const char* s, int n) {
  // Never 0, so a loop that steps by this always moves on.
  const int k = utf8CharLength(s, n);
  return k == 0 ? 1 : k;
}

}  // namespace

int characterCount(const FX::FXString& text) {
  int count = 0;
  for (int i = 0; i < text.length(); i += characterBytes(text.text() + i, text.length() - i)) ++count;
  return count;
}

FX::FXString firstCharacters(const FX::FXString& text, int characters) {
  int i = 0;
  for (int taken = 0; taken < characters && i < text.length(); ++taken)
    i += characterBytes(text.text() + i, text.length() - i);
  // When the text runs out first it comes back whole; a count of 0 or less gives an empty text.
  return i >= text.length() ? text : text.left(i);
}

FX::FXString validUtf8(const FX::FXString& text) {
  if (isValidUtf8(text)) return text;
  const char* s = text.text();
  const int n = text.length();
  std::string out;
  out.reserve((size_t)n + 16);
  for (int i = 0; i < n;) {
    const int k = utf8CharLength(s + i, n - i);
    if (k == 0) {
      appendUtf8(out, REPLACEMENT_CHARACTER);
      // Only the one bad byte is skipped, so a sound character right after it survives: 0xE2 0x41
      // becomes U+FFFD and "A". Each replacement takes three bytes, so the result can be longer
      // than the input.
      ++i;
    } else {
      out.append(s + i, (size_t)k);
      i += k;
    }
  }
  return FX::FXString(out.data(), (FX::FXint)out.size());
}

void appendUtf8(std::string& out, unsigned long c) {
  // Done before encoding, so the branches below only ever write well-formed UTF-8.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = REPLACEMENT_CHARACTER;
  if (c < 0x80) {
    out += (char)c;
  } else if (c < 0x800) {
    out += (char)(0xC0 | (c >> 6));
    out += (char)(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // The top 4 bits go in the first byte and 6 in each of the next two: U+20AC gives 0xE2 0x82
    // 0xAC.
    out += (char)(0xE0 | (c >> 12));
    out += (char)(0x80 | ((c >> 6) & 0x3F));
    out += (char)(0x80 | (c & 0x3F));
  } else {
    out += (char)(0xF0 | (c >> 18));
    out += (char)(0x80 | ((c >> 12) & 0x3F));
    out += (char)(0x80 | ((c >> 6) & 0x3F));
    out += (char)(0x80 | (c & 0x3F));
  }
}

FX::FXString drawableText(const FX::FXString& text) {
  const char* s = text.text();
  const int n = text.length();
  // n counts bytes, which are never fewer than characters, so no line can be too long here. Fewer
  // than 500 line breaks means at most 500 lines.
  if (n <= MAX_DRAWN_LINE_CHARACTERS && text.contains('\n') < MAX_DRAWN_LINES && isValidUtf8(text))
    return text;  // the common case: a short, sound text
  std::string out;
  int lines = 1, characters = 0;
  bool cut = false;  // the rest of the current line is left out
  for (int i = 0; i < n;) {
    if (s[i] == '\n') {
      if (++lines > MAX_DRAWN_LINES) {
        out += "\n" + std::string(ELLIPSIS);
        break;
      }
      // Breaks are handled ahead of the cut test, so a shortened line still ends and the next one
      // starts with a fresh count.
      out += '\n';
      characters = 0;
      cut = false;
      ++i;
      continue;
    }
    const int k = utf8CharLength(s + i, n - i);
    // The first 2,000 characters of a line stay and the 2,001st brings the "...". Once cut is set
    // the count stops, so the mark is added once per line.
    if (!cut && ++characters > MAX_DRAWN_LINE_CHARACTERS) {
      out += ELLIPSIS;
      cut = true;
    }
    if (!cut) {
      if (k == 0) appendUtf8(out, REPLACEMENT_CHARACTER);
      else out.append(s + i, (size_t)k);
    }
    // Moves on even while the line is cut, since the next line break still has to be found.
    i += k == 0 ? 1 : k;
  }
  // A long text whose lines are all within bounds is rebuilt byte for byte, and the original is
  // returned.
  if (out.size() == (size_t)n && out.compare(0, out.size(), s, (size_t)n) == 0) return text;
  return FX::FXString(out.data(), (FX::FXint)out.size());
}

FX::FXString labelText(const FX::FXString& text) {
  FX::FXString shown = drawableText(text);
  // Doubling follows the cut, so a pair is never split and the added marks don't count towards the
  // line's limit.
  if (shown.find('&') >= 0) shown.substitute("&", "&&", true);
  if (shown.find('\t') >= 0) shown.substitute('\t', ' ', true);
  return shown;
}

FX::FXString upperCase(const FX::FXString& text) {
  FX::FXString valid = validUtf8(text);
  return valid.upper();
}

FX::FXString lowerCase(const FX::FXString& text) {
  FX::FXString valid = validUtf8(text);
  return valid.lower();
}

FX::FXString upperAscii(const FX::FXString& text) {
  FX::FXString upper = text;
  // Bytes of multi-byte characters lie outside a-z whether char is signed or not, so they pass
  // untouched.
  for (FX::FXint i = 0; i < upper.length(); ++i)
    if (upper[i] >= 'a' && upper[i] <= 'z') upper[i] = (char)(upper[i] - 'a' + 'A');
  return upper;
}

FX::FXString lowerAscii(const FX::FXString& text) {
  FX::FXString lower = text;
  for (FX::FXint i = 0; i < lower.length(); ++i)
    if (lower[i] >= 'A' && lower[i] <= 'Z') lower[i] = (char)(lower[i] - 'A' + 'a');
  return lower;
}

// Pieces short enough that no font makes one wider than 32,767 pixels.
int textWidth(FX::FXFont* font, const FX::FXString& text) {
  const int PIECE_BYTES = 128;
  int width = 0;
  // 300 ASCII bytes are measured as 128, 128 and 44. Stepping back stops at start + 1, so each
  // piece holds at least one byte and the loop ends even on a run of stray continuation bytes.
  for (int start = 0; start < text.length();) {
    int end = start + PIECE_BYTES < text.length() ? start + PIECE_BYTES : text.length();
    // A piece ends before a character's first byte, never inside it.
    while (end < text.length() && end > start + 1 && ((unsigned char)text[end] & 0xC0) == 0x80) --end;
    width += font->getTextWidth(text.text() + start, end - start);
    start = end;
  }
  return width;
}

}  // namespace FoxCompat
