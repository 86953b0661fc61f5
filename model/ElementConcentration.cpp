/*
 * Decides whether a composition text gives an element an amount within wanted bounds. The search
 * locates the symbol, takes the text between the preceding comma and the symbol as its amount, and
 * reads that as a range, a maximum, a balance or a plain number, tried in this order. A balance is
 * worked out from the other amounts in the text.
 */
#include "model/ElementConcentration.h"

#include <cstdio>
#include <new>

#include "model/CompoStr.h"

namespace {

// Widens both bounds, so that rounding does not exclude an amount lying exactly on one.
const double TOLERANCE = 1e-6;

double readNumber(const FXString& text) {
  double v = 0.0;
  if (std::sscanf(text.text(), "%le", &v) != 1) return 0.0;
  return v;
}

}  // namespace

bool ElementConcentration::elementConcentrationIsInRange(FXString composition, FXString element,
                                                         double min, double max, bool mustBeAbsent,
                                                         bool wholeWord) {
  try {
    return isInRange(composition, element, min, max, mustBeAbsent, wholeWord);
  } catch (...) {
    // A failure of any kind counts as no match, even when absence was asked for.
    return false;
  }
}

bool ElementConcentration::isInRange(const FXString& composition, const FXString& element,
                                     double min, double max, bool mustBeAbsent, bool wholeWord) {
  FXString c = composition;
  const FXString maxForm = " " + element + " max";
  const bool hasMax = c.find(maxForm) >= 0;

  // A one-letter symbol must not be found inside another symbol.
  FXString f = element;
  FXString k = element;
  const bool oneLetter = element.length() == 1;
  if (oneLetter) {
    f = " " + element + " ";
    k = " " + element + ",";
  }
  if (wholeWord) {
    // Sets each comma apart, so that "18 Cr, 8 Ni" becomes "18 Cr , 8 Ni" and " Cr " is found.
    c.substitute(",", " ,");
    f = " " + element + " ";
    k = f;
  }

  const bool found = c.find(f) >= 0 || c.find(k) >= 0;
  if (mustBeAbsent) return !found;
  // An absent element counts as 0, so it matches only when the lower bound is practically 0.
  if (!found) return min < TOLERANCE;

  FXint pos = c.find(f);
  if (oneLetter && pos < 0) pos = c.find(hasMax ? maxForm : k);
  if (pos < 0) return false;

  // For "Ni" in "18 Cr, 8 Ni" the comma after Cr is found and the amount is " 8 "; without a comma
  // it starts at the text's beginning.
  const FXint comma = pos > 0 ? c.rfind(',', pos - 1) : -1;
  FXString amount = c.mid(comma + 1, pos - comma - 1);

  const double lower = min - TOLERANCE;
  const double upper = max + TOLERANCE;

  if (amount.find('(') >= 0) {
    amount.substitute('(', ' ');
    amount.substitute('-', ' ');
    amount.substitute(')', ' ');
    double a = 0.0, b = 0.0;
    std::sscanf(amount.text(), "%le %le", &a, &b);
    if (a > b) {
      const double t = a;
      a = b;
      b = t;
    }
    // Overlap is enough: "(16-18)" matches a search for 17 to 20.
    return a <= upper && b >= lower;
  }
  if (hasMax) {
    const double v = readNumber(amount);
    // A maximum stands for 0 up to v, so 0.08 max matches a search for 0.05 to 0.1.
    return 0.0 <= upper && v >= lower;
  }

  const FXString balanceEntry = FXString(CompoStr::BALANCE) + " " + f + ",";
  const FXint balancePos = c.find(balanceEntry);
  const FXint unitPos = c.find(CompoStr::WT_PERCENT_STR);
  if (balancePos >= 0 && unitPos >= 0) {
    const FXint start = balancePos + balanceEntry.length();
    if (unitPos <= start) return false;
    const FXString rest = c.mid(start, unitPos - start);
    if (rest.empty()) return false;
    const double balance = getBalanceFromCompoStr(rest);
    return lower <= balance && balance <= upper;
  }

  const double v = readNumber(amount);
  return lower <= v && v <= upper;
}

double ElementConcentration::getBalanceFromCompoStr(FXString rest) {
  const FXint opens = rest.contains('(');
  if (opens > 0 && opens == rest.contains(')')) {
    for (FXint i = 0; i < opens; ++i) {
      const FXint open = rest.find('(');
      const FXint close = rest.find(')');
      if (open < 0 || close < 0 || open >= close) return 0.0;
      rest[open] = ' ';
      const FXint dash = rest.find('-');
      if (dash >= 0 && dash <= close) {
        // Blanking keeps the length, so positions stay valid, and leaves the lower bound: "(16-18)
        // Cr, 8 Ni" counts 16 + 8 and gives 76.
        for (FXint j = dash; j <= close; ++j) rest[j] = ' ';
      }
    }
  }
  rest.substitute("max", "");

  double sum = 0.0;
  FXint start = 0;
  while (true) {
    const FXint comma = rest.find(',', start);
    const FXint end = comma < 0 ? rest.length() : comma;
    FXString section = rest.mid(start, end - start);
    section.trim();
    const FXint blank = section.find(' ');
    const FXString number = blank < 0 ? section : section.left(blank);
    double v = 0.0;
    // One unreadable or non-positive amount, or an empty section, makes the whole result 0 instead
    // of a balance from a partial sum.
    if (std::sscanf(number.text(), "%le", &v) != 1 || v <= 0.0) return 0.0;
    sum += v;
    if (comma < 0) break;
    start = comma + 1;
  }
  return 100.0 - sum;
}
