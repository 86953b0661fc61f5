// Text primitives of the label renderer: counting and pairing of markers,
// leading numbers, number texts and UTF-8 characters.  No state.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "base/FoxCompat.h"
#include "base/TextConstant.h"

class UserLabelsText {
public:
  using Render = std::function<FXString(const FXString& inner)>;

  /// Number of non-overlapping occurrences of sub, left to right.
  static int countOf(const FXString& text, const FXString& sub);
  /// Whether sub occurs in the text.  Every step of the renderer asks this
  /// before it builds anything: most texts hold no markup of most kinds.
  static bool holds(const FXString& text, const FXString& sub) { return findFrom(text, sub, 0) >= 0; }
  static bool holds(const FXString& text, const char* sub);
  /// Position of the first sub at or after from, as FXString::find gives
  /// it (-1 when there is none).
  static FXint findFrom(const FXString& text, const FXString& sub, FXint from) {
    return findFrom(text, sub.text(), sub.length(), from);
  }
  static FXint findFrom(const FXString& text, const char* sub, FXint length, FXint from);

  /// Every pair of left ... right markers replaced by the rendering of its
  /// inner text.  Pairs are matched in order (the k-th opening with the
  /// k-th closing); when the counts differ or are 0 the text is returned
  /// unchanged, and a pair whose closing comes before its opening is kept.
  /// With blankBeforeLeft an opening counts only where a blank precedes it.
  static FXString replacePairs(const FXString& text, const FXString& left, const FXString& right,
                               const Render& render, bool blankBeforeLeft = false);

  /// The decimal number the text starts with (leading blanks skipped;
  /// optional sign, fraction and exponent), 0 when there is none.
  static double leadingNumber(const FXString& text);
  /// Whether the text starts with such a number.
  static bool startsWithNumber(const FXString& text);

  static FXString trimmed(FXString text);
  static FXString removeAll(FXString text, const FXString& sub);
  static FXString replaceAll(FXString text, const FXString& from, const FXString& to);

  // The same in place, for the steps of the renderer: a text that holds
  // nothing to change is neither copied nor touched.
  static void removeIn(FXString& text, const char* sub);
  static void replaceIn(FXString& text, const char* from, const FXString& to);
  static void replaceIn(FXString& text, const char* from, const char* to);
  /// The replacement made by to() only when the text holds from.
  template <class Make>
  static void replaceInWith(FXString& text, const char* from, Make to) {
    if (holds(text, from)) replaceIn(text, from, to());
  }
  /// replacePairs in place.
  template <class R>
  static void pairsIn(FXString& text, const char* left, const char* right, R render, bool blankBeforeLeft = false) {
    if (!holds(text, right)) return;
    FXString result = replacePairs(text, left, right, render, blankBeforeLeft);
    text.adopt(result);
  }
  static bool endsWith(const FXString& text, const FXString& tail);

  /// The text of "%.*lf" with the given decimals (never below 0), made
  /// without printf: the loader writes many thousand numbers into notes.
  static FXString fixed(int decimals, double value);
  /// The same appended to out.
  static void appendFixed(std::string& out, int decimals, double value);
  /// The text of "%.*le" (never below 0 decimals), made without printf.
  static FXString scientific(int decimals, double value);
  /// The same written at text, which holds FIXED_CHARS; the end of what
  /// was written, or null for a number longer than that (printf writes it).
  static constexpr int FIXED_CHARS = 128;
  static char* fixedTo(char* text, int decimals, double value);
  /// The parts one after the other, in one allocation.
  static FXString joined(std::initializer_list<const char*> parts);
  /// printf-style text, formatted once (FXString::format formats twice);
  /// numbers in the C locale like every printf of the program.
  static FXString formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
  /// Trailing zeros of the decimal fraction removed, then a bare point.
  static FXString removeTrailingZeros(FXString number);

  /// The form of one symbol for an encoding: 1 XML, 2 Unicode, 3 HTML,
  /// any other value the plain form.
  static FXString pick(int encoding, const FXString& plain, const FXString& xml,
                       const FXString& unicode, const FXString& html);
  /// The same of the constants: only the form picked is made a text.
  static FXString pick(int encoding, const char* plain, const TextConstant& xml, const TextConstant& unicode,
                       const TextConstant& html);

  /// UTF-8 bytes of one code point.
  static FXString utf8(FXwchar codePoint);

  UserLabelsText() = delete;
};
