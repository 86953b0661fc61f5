// Number helpers of the length and stress markup.
#include <cmath>

#include "catalog/UserLabels.h"
#include "catalog/UserLabelsText.h"

namespace {

// Reads lengths from text, converts them between inches and metric units, and picks the number of
// decimals for lengths and stresses from their size. The number is taken from the text before the
// first letter of its unit.
constexpr double MM_PER_INCH = 25.4;
constexpr double CM_PER_INCH = 2.54;

double numberBefore(const FXString& text, FXchar letter) {
  FXint at = text.find(letter);
  return UserLabelsText::leadingNumber(UserLabelsText::trimmed(at < 0 ? text : text.left(at)));
}

}  // namespace

double UserLabels::get_mm_from_inch_str(FXString text) { return numberBefore(text, 'i') * MM_PER_INCH; }
double UserLabels::get_inch_from_mm_str(FXString text) { return numberBefore(text, 'm') / MM_PER_INCH; }
double UserLabels::get_inch_from_cm_str(FXString text) { return numberBefore(text, 'c') / CM_PER_INCH; }

int UserLabels::getNdForLength(double x) {
  // The index of the first limit below x is the number of decimals: 25.4 gives 1 and 0.5 gives 3.
  // Zero and negative values pass no limit and give 0.
  static const double LIMITS[] = {100, 10, 1, 0.1, 0.01, 0.001, 0.0001, 0.00001};
  for (int d = 0; d < 8; ++d) {
    if (x > LIMITS[d]) return d;
  }
  return 0;
}

FXString UserLabels::getLengthRemoveZeros(double value, bool oneMoreDecimal) {
  int decimals = getNdForLength(value) + (oneMoreDecimal ? 1 : 0);
  return UserLabelsText::removeTrailingZeros(UserLabelsText::fixed(decimals, value));
}

FXString UserLabels::getLengthRemoveZeros(double value) { return getLengthRemoveZeros(value, false); }

int UserLabels::getNdForStress(double x) {
  double a = std::fabs(x);
  int decimals = 0;
  if (a < 0.9999) decimals = 3;
  else if (a < 9.9999) decimals = 2;
  else if (a < 99.999) decimals = 1;
  else return 0;
  // The small addition lets 1.99995 count as the whole number 2, which needs no decimals.
  double t = std::trunc(a + 0.0001);
  if (std::fabs(a - t) < 0.001) return 0;
  FXString s = UserLabelsText::fixed(decimals, a);
  FXint n = s.length();
  // Trailing zeros lower the count: 0.5 reads "0.500" and drops from 3 to 1.
  if (decimals == 3 && s[n - 1] == '0' && s[n - 2] == '0') decimals -= 2;
  else if (s[n - 1] == '0') decimals -= 1;
  return decimals < 0 ? 0 : decimals;
}

bool UserLabels::isEven(int n) { return n % 2 == 0; }
