/*
 * Makes outside text fit for comments in generated code. The text is first made valid UTF-8, then
 * read character by character: layout and direction controls become blanks, and single-byte
 * characters pass through put, which separates pairs with a meaning in the target language.
 * noteComments cleans its three texts this way before CodeOutputTexts breaks them into lines.
 */
#include "numeric/CodeCommentText.h"

#include <algorithm>
#include <string>

#include "catalog/UserOptionsEnums.h"
#include "numeric/CodeOutputTexts.h"

namespace {

using UO = UserOptionsEnums;

// The code point of a well-formed UTF-8 character of k bytes.
unsigned long codePoint(const unsigned char* s, int k) {
  if (k == 1) return s[0];
  // The mask keeps the payload bits of the lead byte, and each further byte adds six. For E2 80 A8
  // the value grows from 2 to 0x80 to 0x2028.
  unsigned long c = s[0] & (0x7F >> k);
  for (int i = 1; i < k; ++i) c = (c << 6) | (s[i] & 0x3F);
  return c;
}

// Characters that end a line somewhere (C# ends a // comment at U+0085,
// U+2028 and U+2029), control the layout, or reorder what an editor
// shows (the compilers warn of unpaired bidirectional controls).
bool becomesBlank(unsigned long c) {
  if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return true;
  if (c == 0x2028 || c == 0x2029 || c == 0x061C || c == 0x200E || c == 0x200F) return true;
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool cFamily(int format) { return format == UO::C_CPP_FORMAT || format == UO::C_SHARP_FORMAT; }

// Appends c, keeping "*" and "/" apart and, in C/C++, "?" from "?".
void put(std::string& out, char c, int format) {
  // Looks at what was written, not at the input, so replaced characters count too: in C/C++ an
  // asterisk followed by a backslash comes out as "* /".
  const char last = out.empty() ? '\0' : out.back();
  if (cFamily(format) && ((last == '*' && c == '/') || (last == '/' && c == '*'))) out += ' ';
  if (format == UO::C_CPP_FORMAT && last == '?' && c == '?') out += ' ';
  out += c;
}

}  // namespace

FXString CodeCommentText::clean(const FXString& text, int format) {
  const FXString valid = FoxCompat::validUtf8(text);
  const unsigned char* s = (const unsigned char*)valid.text();
  const int n = valid.length();
  std::string out;
  for (int i = 0; i < n;) {
    const int k = std::max(1, FoxCompat::utf8CharLength(valid.text() + i, n - i));
    const unsigned long c = codePoint(s + i, k);
    if (becomesBlank(c)) {
      put(out, ' ', format);
    } else if (c == '\\' && format == UO::C_CPP_FORMAT) {
      put(out, '/', format);
    } else if (k == 1) {
      put(out, (char)c, format);
    } else {
      out.append(valid.text() + i, (size_t)k);
    }
    i += k;
  }
  FXString cleaned(out.c_str(), (FXint)out.size());
  return cleaned.simplify();
}

FXString CodeCommentText::noteComments(int format, const FXString& reference, const FXString& note,
                                       const FXString& userFields, const FXString& indent,
                                       const FXString& open, const FXString& close) {
  const int lastColumn = format == UO::FORTRAN_FORMAT ? FORTRAN_LAST_COLUMN : 0;
  FXString fields;
  const int lines = userFields.contains('\n');
  // Each field is cleaned by itself because clean would turn the line ends into blanks. The line
  // end is put back for linesAsComment, which counts them.
  for (int i = 0; i < lines; ++i) fields += clean(userFields.section('\n', i), format) + "\n";
  return CodeOutputTexts::wrapAsComment(clean(reference, format), indent, open, close, lastColumn) +
         CodeOutputTexts::wrapAsComment(clean(note, format), indent, open, close, lastColumn) +
         CodeOutputTexts::linesAsComment(fields, indent, open, close, lastColumn) + "\n";
}
