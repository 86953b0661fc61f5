// Number rules and element lists of the composition texts.
#include "model/CompoStr.h"

#include <cmath>

#include "model/Elements.h"

namespace {

// Turns lists of element indices and amounts into composition text in weight and atom per cent,
// and decides how many digits an amount shows. The element-list entry points check the list, fill
// in a balance and hand atom numbers to atomsToText, which writes both representations; weight
// input therefore goes through atoms and back. These entry points set the caller's count to 0 at
// the end, so whatever needs the count has to be worked out before. A filled-in balance stays in
// the caller's array.
constexpr double MIN_AMOUNT = 1e-5;

// Validates an element list; false for a count outside 1 to 10, a missing
// array or an index that names no element.
bool usableList(const int* count, const int* elements, const double* amounts) {
  if (!count || !elements || !amounts) return false;
  // The upper limit keeps getCompoStr_from_wt inside its local array of MAX_ELEMENTS atoms.
  if (*count < 1 || *count > CompoStr::MAX_ELEMENTS) return false;
  for (int i = 0; i < *count; ++i)
    if (!Elements::isValidIndex(elements[i])) return false;
  return true;
}

// Replaces a first amount of (almost) 0 by 100 minus the others; false when
// the balance comes out 0 or less, or another amount is (almost) 0.
bool completeBalance(int n, double* amounts) {
  for (int i = 1; i < n; ++i)
    if (amounts[i] < MIN_AMOUNT) return false;
  if (amounts[0] >= MIN_AMOUNT) return true;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += amounts[i];
  // Amounts 0, 18 and 8 give 100 - 26 = 74; a lone element given as 0 becomes 100.
  amounts[0] = 100.0 - sum;
  return amounts[0] > 0.0;
}

}  // namespace

int CompoStr::getNumDecimals(double x) {
  int limit = 4;
  for (int i = 0; i < 4; ++i) {
    if (x > std::pow(10.0, -i) - 1e-12) {
      limit = i + 2;
      break;
    }
  }
  int decimals = limit;
  for (int p = 0; p < 4; ++p) {
    const double scaled = std::pow(10.0, p) * x;
    // The 1e-5 added before truncation lets a value just below a whole number count as whole:
    // 17.999999 gives 0 decimals. 12.5 fails at p = 0 and fits at p = 1, where it is 125.
    if (std::fabs(std::trunc(1e-5 + scaled) - scaled) < 1e-5) {
      decimals = p;
      break;
    }
  }
  // 5.0034 fits none of 0 to 3 decimals and gets 2 by magnitude, which would print 5.00; with 1 it
  // prints 5.0, and cleanStr makes that 5.
  if (decimals == 2) {
    FXString text;
    text.format("%.*lf", 2, x);
    if (text.find(".00") >= 0) decimals = 1;
  }
  return decimals;
}

FXString CompoStr::cleanStr(FXString text) {
  const FXint point = text.find('.');
  // Without a point the final zeros belong to the number, so 100 stays 100.
  if (point < 0) return text;
  const FXString fraction = text.mid(point + 1, text.length() - point - 1);
  // The digits after the point are read as a number of their own: 000 gives 0 and the point goes
  // too, while 50 is not 0 and loses only its last zero below.
  if (!fraction.empty() && std::fabs(FoxCompat::toDouble(fraction)) < 1e-6) return text.left(point);
  FXint end = text.length();
  while (end > 0 && text[end - 1] == '0') --end;
  return text.left(end);
}

FXString CompoStr::percentText(double amount) {
  FXString text;
  text.format("%.*lf", getNumDecimals(amount), amount);
  return cleanStr(text);
}

FXString CompoStr::getCompoStr(const double* atomicWeights, int n, const int* elements,
                               const double* atoms) {
  double total = 0.0;
  for (int i = 0; i < n; ++i) total += atoms[i] * atomicWeights[elements[i]];
  // The negated comparison also catches a NaN total, which would pass a test for total <= 0.
  if (!(total > 0.0) || !std::isfinite(total)) return COMPO_ERROR;
  FXString text;
  for (int i = 0; i < n; ++i) {
    if (i > 0) text += ", ";
    text += percentText(atomicWeights[elements[i]] * 100.0 * atoms[i] / total) + " " +
            Elements::ELEMENT_SYMBOLS[elements[i]];
  }
  return text + " " + WT_PERCENT_STR;
}

FXString CompoStr::atomsToText(const double* atomicWeights, int n, const int* elements,
                               double* atoms, bool firstMayBeBalance) {
  if (firstMayBeBalance) {
    if (!completeBalance(n, atoms)) return COMPO_ERROR;
  } else {
    for (int i = 0; i < n; ++i)
      if (atoms[i] < MIN_AMOUNT) return COMPO_ERROR;
  }
  const FXString weightPart = getCompoStr(atomicWeights, n, elements, atoms);
  // Joined to an atom part, the error text would no longer equal COMPO_ERROR, and
  // getCompoStrWithMW_from_at would add a molecular weight to it.
  if (weightPart == COMPO_ERROR.text()) return COMPO_ERROR;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += atoms[i];
  FXString atomPart;
  for (int i = 0; i < n; ++i) {
    if (i > 0) atomPart += ", ";
    // Dividing by the sum lets atom counts serve as well as per cent: counts 2 and 3 become 40 and
    // 60 at %.
    atomPart += percentText(atoms[i] * 100.0 / sum) + " " + Elements::ELEMENT_SYMBOLS[elements[i]];
  }
  return weightPart + OR_CONNECTION_STR + atomPart + " " + AT_PERCENT_STR;
}

FXString CompoStr::getCompoStr_from_at(const double* atomicWeights, int* count, int* elements,
                                       double* atoms) {
  FXString text = COMPO_ERROR;
  if (atomicWeights && usableList(count, elements, atoms))
    text = atomsToText(atomicWeights, *count, elements, atoms, true);
  if (count) *count = 0;
  return text;
}

FXString CompoStr::getCompoStr_from_wt(const double* atomicWeights, int* count, int* elements,
                                       double* weightPercent) {
  FXString text = COMPO_ERROR;
  if (atomicWeights && usableList(count, elements, weightPercent) &&
      completeBalance(*count, weightPercent)) {
    const int n = *count;
    double atoms[MAX_ELEMENTS];
    bool usable = true;
    for (int i = 0; i < n && usable; ++i) {
      const double w = atomicWeights[elements[i]];
      usable = w > 0.0;
      // Weight per cent over atomic weight is the moles in 100 g: 74 Fe, 18 Cr and 8 Ni give about
      // 1.325, 0.346 and 0.136, so Fe has 1.325 / 1.807, about 73.3 at %.
      atoms[i] = usable ? weightPercent[i] / w : 0.0;
    }
    // The balance was already completed in weight per cent. These moles do not add up to 100, so
    // the first must not be completed again; one below 1e-5 ends in the error text instead.
    if (usable) text = atomsToText(atomicWeights, n, elements, atoms, false);
  }
  if (count) *count = 0;
  return text;
}

FXString CompoStr::getCompoStrWithMW_from_at(const double* atomicWeights, int* count, int* elements,
                                             double* atoms) {
  bool withWeight = atomicWeights && usableList(count, elements, atoms);
  double mass = 0.0;
  for (int i = 0; withWeight && i < *count; ++i) {
    // An amount of almost 0 marks a balance, so the list is in per cent and describes no formula
    // unit to weigh.
    if (atoms[i] < MIN_AMOUNT) withWeight = false;
    else mass += atoms[i] * atomicWeights[elements[i]];
  }
  // This call sets the count to 0 and may write the balance into the array, so the mass is summed
  // before it.
  FXString text = getCompoStr_from_at(atomicWeights, count, elements, atoms);
  if (withWeight && mass >= 0.001 && text != COMPO_ERROR.text()) {
    FXString value;
    value.format("%.*lf", getNumDecimals(mass), mass);
    text += getMolecularWeightStringWithLeadComma(value);
  }
  return text;
}

FXString CompoStr::getMolecularWeightStringWithLeadComma(FXString value) {
  FXString text;
  text.format(", %s %s %s", MW_LEAD_STR.text(), value.text(), MW_UNITS_STR.text());
  return text;
}

int CompoStr::getNDForElementAtomicMass(double mass) {
  FXString text;
  text.format("%.*lf", 4, mass);
  int decimals = 4;
  for (FXint i = text.length() - 1; decimals > 0 && i >= 0 && text[i] == '0'; --i) --decimals;
  return decimals;
}
