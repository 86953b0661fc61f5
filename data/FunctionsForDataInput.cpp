/*
 * Builds the texts that go with data sets: formatted numbers, creep-curve notes and composition
 * strings. For numbers, getValueAsString picks the notation, and getValueAsStringWithCommas then
 * groups a fixed result or has UserLabels redo a scientific one. Creep notes that take a minimum
 * strain end in lmpNote for calculated curves or measuredNote for measured ones. The composition
 * functions unpack builder arguments into element and amount arrays and leave the wording to
 * CompoStr. No state is kept between calls.
 */
#include "data/FunctionsForDataInput.h"

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "catalog/UserLabelsText.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForCreepFatigueData.h"

// Compares x itself, not its magnitude, so a negative number gets 6 decimals. Calls from
// getValueAsString don't reach that first case, as values up to 0.01 have already gone to
// scientific notation.
int FunctionsForDataInput::displayDecimals(double x) {
  if (x < 0.01) return 6;
  if (x < 1.0) return 3;
  if (x < 10.0) return 2;
  if (x < 100.0) return 1;
  return 0;
}

FXString FunctionsForDataInput::getValueAsString(double x, double limit) {
  // Zero must be caught first, or the x <= 0.01 test below would print it in scientific notation.
  if (x == 0.0) return "0";
  // Only the upper limit uses the magnitude; the lower test is signed, so negative values are
  // scientific too. With limit 1e4, 12.34 gives 12.3 while 25000 becomes scientific.
  if (std::fabs(x) > limit || x <= 0.01) return UserLabelsText::scientific(1, x);  // "%.1le"
  return UserLabelsText::fixed(displayDecimals(x), x);  // "%.*lf"
}

// Thousands commas in the integer part of a fixed-notation number.
FXString FunctionsForDataInput::withCommas(const FXString& plain, bool trimZeros) {
  FXint point = plain.find('.');
  FXString whole = point < 0 ? plain : plain.left(point);
  FXString fraction = point < 0 ? FXString() : plain.mid(point + 1, plain.length());
  std::string digits;  // grown in place: an FXString is copied at every character
  for (FXint i = 0; i < whole.length(); ++i) {
    // A comma goes in wherever the characters left are a multiple of three: 1234567 has 6 left at
    // i = 1 and 3 left at i = 4, giving 1,234,567. A sign would be counted as a digit, so this
    // relies on negative values having taken the scientific path.
    if (i > 0 && (whole.length() - i) % 3 == 0) digits += ',';
    digits += whole[i];
  }
  const FXString grouped(digits.data(), (FXint)digits.size());
  if (point < 0) return grouped;
  // Trimming turns 2.50 into 2.5; for 3.00 the fraction becomes empty and the decimal point is
  // dropped as well.
  if (trimZeros) {
    FXint end = fraction.length();
    while (end > 0 && fraction[end - 1] == '0') --end;
    fraction = fraction.left(end);
  }
  return fraction.empty() ? grouped : grouped + "." + fraction;
}

FXString FunctionsForDataInput::getValueAsStringWithCommas(double x, double limit, bool trimZeros) {
  FXString plain = getValueAsString(x, limit);
  // An exponent letter shows that getValueAsString chose scientific notation; its text is then
  // discarded and x is formatted again as markup.
  if (plain.find('e') >= 0 || plain.find('E') >= 0) {
    // The 0.1 keeps a logarithm that lands just under a whole number from being truncated one too
    // low: limit 1e4 gives 4.1, hence 4. A limit of zero or less has no logarithm and takes -2.
    int minExponent = limit > 0.0 ? int(std::fabs(std::log10(limit)) + 0.1) : -2;
    return UserLabels::getScientificNotationStr(x, minExponent);
  }
  return withCommas(plain, trimZeros);
}

FXString FunctionsForDataInput::getValueAsStringWithCommas(double x, double limit) {
  return getValueAsStringWithCommas(x, limit, false);
}

FXString FunctionsForDataInput::getValueAsStringWithCommas(double x) {
  // A limit of 100 x lies above any positive finite x, so large values stay in fixed notation:
  // 1234567 gives 1,234,567. Positive values up to 0.01 still turn scientific.
  return getValueAsStringWithCommas(x, 100.0 * x, false);
}

FXString FunctionsForDataInput::getMinStrainNote(double minimumStrain) {
  return MIN_STRAIN_NOTE_P1 + " " + UserLabels::getScientificNotationStr(minimumStrain, -2) + " " +
         MIN_STRAIN_NOTE_P2;
}

FXString FunctionsForDataInput::getPlasticStrain_Units_IC_Note(FXString time, FXString timeUnit) {
  return "data for " + time + " " + timeUnit + ", " + ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE;
}

FXString FunctionsForDataInput::getPlasticStrain_IC_Note(FXString hours) {
  return getPlasticStrain_Units_IC_Note(hours, "h");
}

FXString FunctionsForDataInput::getPlasticStrain_Seconds_IC_Note(FXString seconds) {
  return getPlasticStrain_Units_IC_Note(seconds, "s");
}

FXString FunctionsForDataInput::getTotalStrain_IC_Note(FXString hours) {
  // Unlike the overload with a minimum strain, this one makes a measured-curve note; 0.0 leaves
  // the minimum-strain part out.
  return measuredNote(0.0, hours, ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE());
}

// The minimum strain is written whatever its value, even 0, in contrast to measuredNote.
FXString FunctionsForDataInput::lmpNote(double minimumStrain, const FXString& hours, const FXString& strain) {
  return "calculated from the creep strength Larson-Miller parameter, " + getMinStrainNote(minimumStrain) +
         ", data for " + hours + " h, " + strain;
}

FXString FunctionsForDataInput::measuredNote(double minimumStrain, const FXString& hours, const FXString& strain) {
  FXString note = "data for " + hours + " h, " + strain;
  // Values under the threshold count as no minimum given, which is what the overloads without that
  // argument rely on when they pass 0.0.
  return minimumStrain < 1e-6 ? note : getMinStrainNote(minimumStrain) + ", " + note;
}

FXString FunctionsForDataInput::getPlasticStrain_IC_Note(double minimumStrain, FXString hours) {
  return lmpNote(minimumStrain, hours, ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE);
}

FXString FunctionsForDataInput::getTotalStrain_IC_Note(double minimumStrain, FXString hours) {
  return lmpNote(minimumStrain, hours, ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE());
}

FXString FunctionsForDataInput::getCreepRateStrain_IC_Note(double minimumStrain, FXString hours) {
  return lmpNote(minimumStrain, hours, ConstantsForCreepFatigueData::CREEP_FROM_CREEP_RATE_DATA_NOTE);
}

FXString FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(double minimumStrain, FXString hours) {
  return measuredNote(minimumStrain, hours, ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE);
}

FXString FunctionsForDataInput::getPlasticStrain_IC_Note_no_LMP(FXString hours) {
  return getPlasticStrain_IC_Note_no_LMP(0.0, hours);
}

FXString FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(double minimumStrain, FXString hours) {
  return measuredNote(minimumStrain, hours, ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE());
}

FXString FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(FXString hours) {
  return getTotalStrain_IC_Note_no_LMP(0.0, hours);
}

FXString FunctionsForDataInput::getCreepRateStrain_IC_Note_no_LMP(double minimumStrain, FXString hours) {
  return measuredNote(minimumStrain, hours, ConstantsForCreepFatigueData::CREEP_FROM_CREEP_RATE_DATA_NOTE);
}

FXString FunctionsForDataInput::getLimitedDataForMTE(FXString kelvin) {
  return "limited data, only 1 value was given at " + UserLabels::getTemperatureSymbol_left() + kelvin +
         UserLabels::getTemperatureSymbol_right() + ", temperature dependence is estimated from similar materials";
}

int FunctionsForDataInput::elementPairs(const DataBuilderArgs& args, int first, int* elements, double* atoms) {
  int count = 0;
  // Testing i + 1 drops an unpaired last argument, and the MAX_ELEMENTS test keeps writes inside
  // the callers' arrays. With first = 0 and five arguments, two pairs are read and the fifth is
  // ignored.
  for (int i = first; i + 1 < args.count() && count < CompoStr::MAX_ELEMENTS; i += 2, ++count) {
    elements[count] = args.integer(i);
    atoms[count] = args.number(i + 1);
  }
  return count;
}

FXString FunctionsForDataInput::getCompoStrFromAtomicPercent(const DataBuilderArgs& pairs) {
  int elements[CompoStr::MAX_ELEMENTS];
  double atoms[CompoStr::MAX_ELEMENTS];
  // Only the first count entries of both arrays are set; the rest stay uninitialised, so count has
  // to travel with them.
  int count = elementPairs(pairs, 0, elements, atoms);
  return CompoStr::getCompoStr_from_at(pairs.atomicWeights(), &count, elements, atoms);
}

FXString FunctionsForDataInput::getCompoStrFromWeightPercent(const DataBuilderArgs& pairs) {
  int elements[CompoStr::MAX_ELEMENTS];
  double amounts[CompoStr::MAX_ELEMENTS];
  int count = elementPairs(pairs, 0, elements, amounts);
  return CompoStr::getCompoStr_from_wt(pairs.atomicWeights(), &count, elements, amounts);
}

FXString FunctionsForDataInput::getSaltMixCompoStr(const DataBuilderArgs& nameAndPairs) {
  int elements[CompoStr::MAX_ELEMENTS];
  double atoms[CompoStr::MAX_ELEMENTS];
  // Pairs start at argument 1 because argument 0 is the mixture's name.
  int count = elementPairs(nameAndPairs, 1, elements, atoms);
  return CompoStr::getCompoStrForSaltMixesCompoundsAndAtoms(nameAndPairs.atomicWeights(), &count, elements, atoms,
                                                             nameAndPairs.text(0));
}

FXString FunctionsForDataInput::getAqueousSaltSolutionCompoStr(const DataBuilderArgs& a) {
  const double* w = a.atomicWeights();
  // The weights are indexed directly below, so a null array has to be turned away first.
  if (!w) return CompoStr::COMPO_ERROR.str();
  const double wt = a.number(1);
  const int cation = a.integer(2), anion = a.integer(3);
  // Indices are atomic number minus one, so 7 is oxygen and 0 is hydrogen.
  const double salt = w[cation] + w[anion], water = w[7] + 2.0 * w[0];
  // Takes 100 g of solution: wt / salt moles of salt against (100 - wt) / water moles of water.
  // For wt = 10, salt = 58.44 and water = 18.015 that is 0.171 against 4.996, so x is about 3.31.
  const double x = (100.0 * wt / salt) / (wt / salt + (100.0 - wt) / water);
  FXString name;
  name.format("%.6lf H2O - %.6lf %s (mol %%)", 100.0 - x, x, a.text(0).text());
  int count = 4;
  int elements[4] = {0, 7, cation, anion};
  // Follows the order of elements: each water unit brings two H and one O, each salt unit one of
  // either ion. For x = 3.31 the amounts are 193.38, 96.69, 3.31 and 3.31.
  double atoms[4] = {2.0 * (100.0 - x), 100.0 - x, x, x};
  return CompoStr::getCompoStrForSaltMixesCompoundsAndAtoms(w, &count, elements, atoms, name);
}

FXString FunctionsForDataInput::getCompoStrWithMWFromAtoms(const DataBuilderArgs& pairs) {
  int elements[CompoStr::MAX_ELEMENTS];
  double atoms[CompoStr::MAX_ELEMENTS];
  // The amounts are atoms per formula, so water is passed as 0, 2, 7, 1 and gives two pairs.
  int count = elementPairs(pairs, 0, elements, atoms);
  return CompoStr::getCompoStrWithMW_from_at(pairs.atomicWeights(), &count, elements, atoms);
}
