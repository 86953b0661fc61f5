#include "catalog/UserLabelsText.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Neither a blank nor an ASCII letter or digit.
bool isMark(char c) {
  return c != ' ' && !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z');
}

}  // namespace

int UserLabelsText::countOf(const FXString& text, const FXString& sub) {
  if (sub.empty()) return 0;
  int n = 0;
  for (FXint pos = findFrom(text, sub, 0); pos >= 0; pos = findFrom(text, sub, pos + sub.length())) ++n;
  return n;
}

bool UserLabelsText::holds(const FXString& text, const char* sub) {
  return findFrom(text, sub, (FXint)std::strlen(sub), 0) >= 0;
}

FXint UserLabelsText::findFrom(const FXString& text, const char* sub, FXint n, FXint from) {
  if (from < 0 || n <= 0 || from > text.length() - n) return -1;
  // The texts are short: one character of sub by memchr, then the whole.
  // The character is its first mark (the markers' brackets, "=", "$"), else
  // its first letter: most texts hold many letters and blanks.
  FXint k = 0;
  while (k < n - 1 && sub[k] == ' ') ++k;
  for (FXint i = k; i < n; ++i)
    if (isMark(sub[i])) {
      k = i;
      break;
    }
  const FXchar* begin = text.text();
  const FXchar* last = begin + text.length() - n;  // the last place sub can start
  for (const FXchar* at = begin + from; at <= last; ++at) {
    const FXchar* c = static_cast<const FXchar*>(std::memchr(at + k, sub[k], (size_t)(last - at + 1)));
    if (!c) return -1;
    at = c - k;
    if (std::memcmp(at, sub, (size_t)n) == 0) return (FXint)(at - begin);
  }
  return -1;
}

namespace {

// A double below this rounds to a whole number a long long holds exactly.
constexpr double WHOLE_NUMBERS_EXACT = 1e15;

// Position of the next opening at or after from; with blankFirst only an
// opening with a blank before it counts (the position is that of the marker).
FXint findOpening(const FXString& text, const FXString& left, FXint from, bool blankFirst) {
  if (!blankFirst) return UserLabelsText::findFrom(text, left, from);
  FXint pos = UserLabelsText::findFrom(text, " " + left, from > 0 ? from - 1 : 0);
  return pos < 0 ? -1 : pos + 1;
}

}  // namespace

FXString UserLabelsText::replacePairs(const FXString& text, const FXString& left,
                                      const FXString& right, const Render& render,
                                      bool blankBeforeLeft) {
  if (!holds(text, right)) return text;
  int openings = blankBeforeLeft ? countOf(text, " " + left) : countOf(text, left);
  int closings = countOf(text, right);
  if (openings != closings || openings == 0) return text;

  struct Pair {
    FXString inner;
    FXString rendered;
    bool valid;
  };
  std::vector<Pair> pairs;
  FXint open = -1;
  FXint close = -1;
  for (int k = 0; k < openings; ++k) {
    open = findOpening(text, left, open + 1, blankBeforeLeft);
    close = findFrom(text, right, close + 1);
    if (open < 0 || close < 0) break;
    FXint innerStart = open + left.length();
    Pair p{FXString(), FXString(), close >= innerStart};
    if (p.valid) p.inner = text.mid(innerStart, close - innerStart);
    pairs.push_back(p);
  }
  for (Pair& p : pairs) {
    if (p.valid) p.rendered = render(p.inner);
  }
  FXString result = text;
  for (const Pair& p : pairs) {
    if (!p.valid) continue;
    FXString whole = left + p.inner + right;
    FXint pos = findFrom(result, whole, 0);
    if (pos >= 0) result.replace(pos, whole.length(), p.rendered);
  }
  return result;
}

namespace {

/// Where the number the text starts with begins, and how many digits its
/// mantissa has (0: there is none); the mantissa ends at *end.
FXint mantissa(const FXchar* s, FXint* start, FXint* end) {
  FXint i = 0;
  while (s[i] == ' ' || s[i] == '\t') ++i;
  *start = i;
  if (s[i] == '+' || s[i] == '-') ++i;
  FXint digits = 0;
  while (s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (s[i] == '.') {
    ++i;
    while (s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  *end = i;
  return digits;
}

}  // namespace

bool UserLabelsText::startsWithNumber(const FXString& text) {
  FXint start = 0, end = 0;
  return mantissa(text.text(), &start, &end) > 0;
}

double UserLabelsText::leadingNumber(const FXString& text) {
  const FXchar* s = text.text();
  FXint start = 0, i = 0;
  if (mantissa(s, &start, &i) == 0) return 0.0;
  if (s[i] == 'e' || s[i] == 'E') {
    FXint j = i + 1;
    if (s[j] == '+' || s[j] == '-') ++j;
    if (s[j] >= '0' && s[j] <= '9') {
      while (s[j] >= '0' && s[j] <= '9') ++j;
      i = j;
    }
  }
  return FoxCompat::toDouble(text.mid(start, i - start));
}

FXString UserLabelsText::trimmed(FXString text) {
  return text.trim();
}

FXString UserLabelsText::removeAll(FXString text, const FXString& sub) {
  if (!holds(text, sub)) return text;
  return text.substitute(sub, FXString(), true);
}

FXString UserLabelsText::replaceAll(FXString text, const FXString& from, const FXString& to) {
  if (!holds(text, from)) return text;
  return text.substitute(from, to, true);
}

void UserLabelsText::removeIn(FXString& text, const char* sub) {
  const FXint n = (FXint)std::strlen(sub);
  if (findFrom(text, sub, n, 0) >= 0) text.substitute(sub, n, "", 0, true);
}

void UserLabelsText::replaceIn(FXString& text, const char* from, const char* to) {
  const FXint n = (FXint)std::strlen(from);
  if (findFrom(text, from, n, 0) >= 0) text.substitute(from, n, to, (FXint)std::strlen(to), true);
}

void UserLabelsText::replaceIn(FXString& text, const char* from, const FXString& to) {
  const FXint n = (FXint)std::strlen(from);
  if (findFrom(text, from, n, 0) >= 0) text.substitute(from, n, to.text(), to.length(), true);
}

bool UserLabelsText::endsWith(const FXString& text, const FXString& tail) {
  return text.length() >= tail.length() && text.right(tail.length()) == tail;
}

FXString UserLabelsText::fixed(int decimals, double value) {
  std::string text;
  appendFixed(text, decimals, value);
  return FXString(text.data(), (FXint)text.size());
}

void UserLabelsText::appendFixed(std::string& out, int decimals, double value) {
  char text[FIXED_CHARS];
  char* end = fixedTo(text, decimals, value);
  if (end) {
    out.append(text, (std::size_t)(end - text));
    return;
  }
  const FXString printed = formatted("%.*lf", decimals < 0 ? 0 : decimals, value);
  out.append(printed.text(), (std::size_t)printed.length());
}

FXString UserLabelsText::scientific(int decimals, double value) {
  if (decimals < 0) decimals = 0;
  // The same digits and exponent (a sign and at least two digits) as printf.
  char text[FIXED_CHARS];
  const std::to_chars_result r =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, decimals);
  if (r.ec != std::errc()) return formatted("%.*le", decimals, value);
  return FXString(text, (FXint)(r.ptr - text));
}

char* UserLabelsText::fixedTo(char* text, int decimals, double value) {
  if (decimals <= 0 && std::fabs(value) < WHOLE_NUMBERS_EXACT) {
    // The nearest whole number, ties to even, the sign kept ("-0"): what
    // printf writes, at a tenth of its cost.
    const double whole = std::nearbyint(value);
    char* at = text;
    if (std::signbit(whole)) *at++ = '-';
    return std::to_chars(at, text + FIXED_CHARS, (long long)std::fabs(whole)).ptr;
  }
  if (decimals < 0) decimals = 0;
  // The same digits as printf: both round the exact binary value to
  // nearest, ties to even.
  const std::to_chars_result r = std::to_chars(text, text + FIXED_CHARS, value, std::chars_format::fixed, decimals);
  return r.ec == std::errc() ? r.ptr : nullptr;
}

FXString UserLabelsText::joined(std::initializer_list<const char*> parts) {
  FXint total = 0;
  for (const char* p : parts) total += (FXint)std::strlen(p);
  FXString text;
  text.length(total);
  FXint at = 0;
  for (const char* p : parts) {
    const FXint n = (FXint)std::strlen(p);
    std::memcpy(&text[at], p, (size_t)n);
    at += n;
  }
  return text;
}

FXString UserLabelsText::formatted(const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return FXString();
  if (n < (int)sizeof buffer) return FXString(buffer, n);
  FXString long_;
  va_start(args, format);
  long_.vformat(format, args);
  va_end(args);
  return long_;
}

FXString UserLabelsText::removeTrailingZeros(FXString number) {
  if (number.find('.') < 0) return number;
  FXint end = number.length();
  while (end > 0 && number[end - 1] == '0') --end;
  if (end > 0 && number[end - 1] == '.') --end;
  return number.left(end);
}

FXString UserLabelsText::pick(int encoding, const FXString& plain, const FXString& xml,
                              const FXString& unicode, const FXString& html) {
  switch (encoding) {
    case 1: return xml;
    case 2: return unicode;
    case 3: return html;
    default: return plain;
  }
}

FXString UserLabelsText::pick(int encoding, const char* plain, const TextConstant& xml, const TextConstant& unicode,
                              const TextConstant& html) {
  switch (encoding) {
    case 1: return xml.str();
    case 2: return unicode.str();
    case 3: return html.str();
    default: return plain;
  }
}

FXString UserLabelsText::utf8(FXwchar cp) {
  FXchar b[5] = {0, 0, 0, 0, 0};
  if (cp < 0x80) {
    b[0] = (FXchar)cp;
  } else if (cp < 0x800) {
    b[0] = (FXchar)(0xC0 | (cp >> 6));
    b[1] = (FXchar)(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    b[0] = (FXchar)(0xE0 | (cp >> 12));
    b[1] = (FXchar)(0x80 | ((cp >> 6) & 0x3F));
    b[2] = (FXchar)(0x80 | (cp & 0x3F));
  } else {
    b[0] = (FXchar)(0xF0 | ((cp >> 18) & 0x07));
    b[1] = (FXchar)(0x80 | ((cp >> 12) & 0x3F));
    b[2] = (FXchar)(0x80 | ((cp >> 6) & 0x3F));
    b[3] = (FXchar)(0x80 | (cp & 0x3F));
  }
  return FXString(b);
}
