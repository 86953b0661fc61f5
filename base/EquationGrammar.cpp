/*
 * Reads and writes equation text: polynomials are cut at signs with a space on both sides, number
 * lists at spaces. Both parsers first record where the pieces start, refusing more than MAX_TERMS,
 * and then convert each piece through readDouble(), so the locale does not affect the decimal
 * point. countTerms() counts without converting and without that limit, while formatPolynomial()
 * writes terms in the form parsePolynomial() reads.
 */
#include "base/EquationGrammar.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

constexpr EquationGrammar::FitType EquationGrammar::FIT_TYPES[];

namespace {

// strtod honours LC_NUMERIC; the program never changes it from "C", but a
// C locale object makes the parse independent of that promise.
locale_t cLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", (locale_t)0);
  return loc;
}

bool isTermSeparator(const char* s, int p) {
  // Looks up to two characters ahead, so callers keep p + 2 inside the text.
  return s[p] == ' ' && (s[p + 1] == '+' || s[p + 1] == '-') && s[p + 2] == ' ';
}

bool isBlank(char c) { return std::isspace((unsigned char)c) != 0; }

}  // namespace

int EquationGrammar::fitTypeOf(const std::string& name) {
  for (int t = 0; t < NUM_FIT_TYPES; ++t)
    if (name == FIT_TYPES[t].name) return t;
  return -1;
}

// Text without a number gives 0.0 and leaves `end` at `s`; that is how scanNumbers() tells it from
// a real zero.
double EquationGrammar::readDouble(const char* s, const char** end) {
  char* stop = nullptr;
  double v = strtod_l(s, &stop, cLocale());
  if (end) *end = stop;
  return stop == s ? 0.0 : v;
}

int EquationGrammar::readInt(const char* s) {
  char* stop = nullptr;
  long v = std::strtol(s, &stop, 10);
  if (stop == s) return 0;
  // Clamped rather than cut to int, so a huge exponent cannot wrap into a small power and slip
  // past the MAX_POWER test.
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return (int)v;
}

EquationGrammar::Result EquationGrammar::parsePolynomial(const char* text, int length,
                                                         Term terms[MAX_TERMS], int* count) {
  int bounds[MAX_TERMS + 1] = {0};
  int n = 1;
  for (int p = 0; p < length - 2; ++p) {
    if (!isTermSeparator(text, p)) continue;
    // Tested before the store, which keeps the last slot of `bounds` free for the end of the text.
    if (n == MAX_TERMS) return TOO_MANY_TERMS;
    // The bound is the sign itself, so it stays with its term: "2x2 - 3x" splits into "2x2" and "-
    // 3x".
    bounds[n++] = p + 1;
  }
  bounds[n] = length;
  for (int k = 0; k < n; ++k) {
    int a = bounds[k], b = bounds[k + 1];
    while (a < b && isBlank(text[a])) ++a;
    while (b > a && isBlank(text[b - 1])) --b;
    std::string term(text + a, b - a);
    // "- 3.0E+00x" is the number -3.0E+00 times x
    if (term.size() >= 2 && (term[0] == '+' || term[0] == '-') && term[1] == ' ') {
      // strtod skips leading blanks but takes none between sign and digits, so "- 3x" becomes "
      // -3x".
      term[1] = term[0];
      term[0] = ' ';
    }
    const size_t x = term.find_last_of("xX");
    if (x != std::string::npos) {
      terms[k].coefficient = readDouble(term.substr(0, x).c_str());
      terms[k].power = x == term.size() - 1 ? 1 : readInt(term.c_str() + x + 1);
      terms[k].constant = false;
      // Earlier terms are already filled in by now, but `count` is set only on success.
      if (terms[k].power > MAX_POWER) return POWER_TOO_HIGH;
    } else {
      terms[k].coefficient = readDouble(term.c_str());
      terms[k].power = 0;
      terms[k].constant = true;
    }
  }
  *count = n;
  return PARSED;
}

EquationGrammar::Result EquationGrammar::splitNumbers(const char* text, int length,
                                                      double values[MAX_TERMS], int* count) {
  int bounds[MAX_TERMS + 1] = {0};
  int n = 1;
  for (int p = 0; p < length; ++p) {
    if (text[p] != ' ') continue;
    if (n == MAX_TERMS) return TOO_MANY_NUMBERS;
    bounds[n++] = p;
  }
  bounds[n] = length;
  for (int k = 0; k < n; ++k)
    values[k] = readDouble(std::string(text + bounds[k], bounds[k + 1] - bounds[k]).c_str());
  *count = n;
  return PARSED;
}

int EquationGrammar::scanNumbers(const char* text, double* values, int max) {
  const char* p = text;
  int count = 0;
  while (count < max) {
    const char* end = p;
    double v = readDouble(p, &end);
    if (end == p) break;
    values[count++] = v;
    p = end;
  }
  return count;
}

int EquationGrammar::countTerms(const std::string& text, int fitType) {
  const int length = (int)text.size();
  if (isNumberList(fitType)) {
    // " + " and " - " only join a number to the one before it
    int n = 0;
    bool inField = false;
    for (int i = 0; i < length; ++i) {
      if (i + 2 < length && isTermSeparator(text.c_str(), i)) {
        // A minus opens the next number at once, so its digits are not counted again; after a plus
        // the digits open it. "1 - 2" and "1 + 2" both count 2.
        inField = text[i + 1] == '-';
        if (inField) ++n;
        i += 2;
        continue;
      }
      const bool blank = text[i] == ' ' || text[i] == '\t';
      if (!blank && !inField) ++n;
      inField = !blank;
    }
    return n;
  }
  // One more than the separators, so an empty polynomial counts as 1, whereas an empty number list
  // counts as 0.
  int n = 1;
  for (int p = 0; p + 2 < length; ++p)
    if (isTermSeparator(text.c_str(), p)) ++n;
  return n;
}

// c[k] belongs to power k and the highest power comes first. Zero coefficients are written too,
// and an empty vector gives an empty string.
std::string EquationGrammar::formatPolynomial(const std::vector<double>& c) {
  std::string out;
  for (int k = (int)c.size() - 1; k >= 0; --k) {
    const double v = c[k];
    char num[64];
    // Printed without its sign, which goes into the separator: {1, -2} gives "-2.000000000E+00x +
    // 1.000000000E+00".
    std::snprintf(num, sizeof num, "%.9E", std::fabs(v));
    std::string term = num;
    if (k == 1) term += "x";
    if (k > 1) term += "x" + std::to_string(k);
    if (out.empty())
      out = (v < 0 ? "-" : "") + term;
    else
      out += (v < 0 ? " - " : " + ") + term;
  }
  return out;
}
