// Formulas and mixtures of compounds in the composition texts.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "catalog/UserLabels.h"
#include "model/CompoStr.h"
#include "model/Elements.h"
#include "base/Utilities_zrk1.h"

namespace {

// Reads chemical formulas and mixture names and rewrites the mixtures as weight per cent, mole per
// cent and mean molecular weight. There are two readers: compoundsInName takes weight or mole
// amounts and insists on a molar mass above 0 for each compound, while saltCompoFromName takes
// mole amounts and also copes with one missing amount and with a parenthesised group. Both cut the
// name into compounds, weigh them with getFormulaWeight and end in combineWtPctAndMolPctStrings.
// Failure shows only in the returned text, which may be an error text, the plain list, the name
// itself or empty.
constexpr double MIN_AMOUNT = 1e-5;

// "(mol %), MW =": where the molecular-weight part of a mole-per-cent list starts.
const FXString& molecularWeightAfterMoleList() {
  // Has to match, blank for blank, what combineWtPctAndMolPctStrings writes after the mole list;
  // otherwise getCompoStrForSaltMixesCompoundsAndAtoms no longer finds the molecular weight and
  // puts the atom part behind it.
  static const FXString text = CompoStr::MOL_PERCENT_STR + ", " + CompoStr::MW_LEAD_STR;
  return text;
}

FXString errorText(const char* what) {
  FXString text;
  text.format("%s - %s", CompoStr::COMPO_ERROR.text(), what);
  return text;
}

FXString tooManyCompounds(int n) {
  FXString text;
  text.format("%s - increase MAX_NUM to %d in CompoStr", CompoStr::COMPO_ERROR.text(), n);
  return text;
}

int occurrences(const FXString& text, const char* what) {
  const FXString sub(what);
  int count = 0;
  for (FXint pos = text.find(sub); pos >= 0; pos = text.find(sub, pos + sub.length())) ++count;
  return count;
}

bool holdsDigit(const FXString& text) {
  for (FXint i = 0; i < text.length(); ++i)
    if (Utilities_zrk1::characterIsANumber(text[i])) return true;
  return false;
}

FXString withoutFormulaMarkup(const FXString& text) {
  return UserLabels::getCompoWithSubScripts(UserLabels::PLAIN_TEXT_ENCODING, text);
}

// One compound of a mixture name: "59 B2O3" -> 59 and "B2O3".
void splitCompound(FXString compound, double* amount, FXString* formula) {
  compound.trim();
  // Only the first blank separates amount and formula. Without a blank the formula stays empty,
  // which later gives a molar mass of 0.
  const FXint blank = compound.find(' ');
  *amount = FoxCompat::toDouble(blank < 0 ? compound : compound.left(blank));
  *formula = blank < 0 ? FXString() : compound.right(compound.length() - blank - 1);
  formula->trim();
}

}  // namespace

bool CompoStr::parseCompoundName(const FXString& formula, int* numGroups,
                                 FXString symbols[MAX_FORMULA_GROUPS + 1],
                                 double counts[MAX_FORMULA_GROUPS]) {
  *numGroups = 0;
  int capitals = 0;
  for (FXint i = 0; i < formula.length(); ++i)
    if (formula[i] >= 'A' && formula[i] <= 'Z') ++capitals;
  // Checked before any group is stored, since the arrays here and in the callers have fixed sizes;
  // the group count is already 0 at this point.
  if (capitals > MAX_FORMULA_GROUPS) return false;

  // A group starts before every capital letter after the first character;
  // a formula that does not start with one therefore leaves group 0 empty
  // and may use group index `capitals`.
  FXString numbers[MAX_FORMULA_GROUPS + 1];
  for (int k = 0; k <= MAX_FORMULA_GROUPS; ++k) symbols[k] = FXString();
  int g = 0;
  for (FXint i = 0; i < formula.length(); ++i) {
    // Other characters, such as parentheses, are skipped. Ca(OH)2 would thus be read as Ca 1, O 1,
    // H 2, with the multiplier on H alone, which is why saltCompoFromName calls
    // simplifyParenthesis first.
    const char c = formula[i];
    if (Utilities_zrk1::characterIsALetter(c)) {
      symbols[g] += c;
    } else if (Utilities_zrk1::characterIsANumber(c) || c == '.') {
      numbers[g] += c;
    }
    // Looks one character ahead, so the first capital stays in group 0. In Al2O3 the letters A, l
    // and the digit 2 go to group 0, and the O that follows moves g to 1.
    if (i + 1 < formula.length() && formula[i + 1] >= 'A' && formula[i + 1] <= 'Z') ++g;
  }
  // A group without digits counts once, as Al and O in AlO. Only the first `capitals` entries of
  // counts are written.
  for (int k = 0; k < capitals; ++k) counts[k] = numbers[k].empty() ? 1.0 : FoxCompat::toDouble(numbers[k]);
  *numGroups = capitals;
  return true;
}

double CompoStr::getMolecularWeight(int numGroups, const FXString* symbols, const double* counts,
                                    const double* atomicWeights) {
  double mass = 0.0;
  for (int k = 0; k < numGroups; ++k) {
    const int element = Elements::findSymbol(symbols[k]);
    if (element >= 0) mass += counts[k] * atomicWeights[element];
  }
  return mass;
}

double CompoStr::getFormulaWeight(const FXString& formula, const double* atomicWeights) {
  int n = 0;
  FXString symbols[MAX_FORMULA_GROUPS + 1];
  double counts[MAX_FORMULA_GROUPS];
  // A return of 0 stands for a formula that is too long as well as for one in which no symbol is
  // an element, so callers that divide by the result must test it.
  if (!parseCompoundName(formula, &n, symbols, counts)) return 0.0;
  return getMolecularWeight(n, symbols, counts, atomicWeights);
}

FXString CompoStr::simplifyParenthesis(const FXString& formula) {
  if (formula.contains('(') != 1) return FXString();
  const FXint open = formula.find('(');
  // Searching from the opening parenthesis means that a closing one before it does not count, and
  // the result is then empty.
  const FXint close = formula.find(')', open);
  if (close < 0) return FXString();
  FXint after = close + 1;
  while (after < formula.length() && Utilities_zrk1::characterIsANumber(formula[after])) ++after;
  const FXString digits = formula.mid(close + 1, after - close - 1);
  const double multiplier = digits.empty() ? 1.0 : FoxCompat::toDouble(digits);

  int n = 0;
  FXString symbols[MAX_FORMULA_GROUPS + 1];
  double counts[MAX_FORMULA_GROUPS];
  if (!parseCompoundName(formula.mid(open + 1, close - open - 1), &n, symbols, counts)) return FXString();
  // The part outside the parentheses comes first and the multiplied groups follow, so (NH4)2SO4
  // becomes SO4N2H8. The order of elements changes, which does not matter for a molar mass but
  // makes the text unfit for display.
  FXString text = formula.left(open) + formula.right(formula.length() - after);
  for (int k = 0; k < n; ++k) {
    text += symbols[k];
    const double c = counts[k] * multiplier;
    // A count of 1 is left out because parseCompoundName reads a missing number as 1.
    if (c > 1.00001) {
      FXString number;
      number.format("%.0lf", c);
      text += number;
    }
  }
  return text;
}

FXString CompoStr::getFormattedSaltString(double amount, const FXString& formula) {
  FXString text;
  // Only a formula with digits, such as B2O3, is put between the composition markers; BaO is
  // written as it is. Unlike percentText, this keeps trailing zeros: 33.2984 is written 33.30.
  if (holdsDigit(formula)) {
    text.format("%.*lf %s%s%s", getNumDecimals(amount), amount, UserLabels::COMPO_MARKER_LEFT.text(),
                formula.text(), UserLabels::COMPO_MARKER_RIGHT.text());
  } else {
    text.format("%.*lf %s", getNumDecimals(amount), amount, formula.text());
  }
  return text;
}

FXString CompoStr::combineWtPctAndMolPctStrings(FXString weightList, FXString moleList,
                                                double meanMolecularWeight) {
  // Callers end each entry with ", ", so the last separator is cut here. The parameters are
  // copies, and the caller's lists stay as they were.
  for (FXString* list : {&weightList, &moleList})
    if (list->length() >= 2 && list->right(2) == ", ") list->trunc(list->length() - 2);
  FXString text = weightList + " " + WT_PERCENT_STR + OR_CONNECTION_STR + moleList + " " + MOL_PERCENT_STR;
  if (meanMolecularWeight > 0.001) {
    FXString mw;
    mw.format("%s%s %.*lf %s", ", ", MW_LEAD_STR.text(), getNumDecimals(meanMolecularWeight),
              meanMolecularWeight, MW_UNITS_STR.text());
    text += mw;
  }
  return text;
}

FXString CompoStr::finalCompo(int n, const FXString* formulas, const double* molarMasses,
                              const double* grams, const double* moles) {
  double totalGrams = 0.0, totalMoles = 0.0;
  for (int i = 0; i < n; ++i) {
    totalGrams += grams[i];
    totalMoles += moles[i];
  }
  // The comparisons with MIN_AMOUNT are false for NaN, so the isfinite tests are needed to stop
  // NaN as well as infinity before the divisions.
  if (totalGrams < MIN_AMOUNT || totalMoles < MIN_AMOUNT || !std::isfinite(totalGrams) ||
      !std::isfinite(totalMoles))
    return errorText("error in total_num_grams or total_num_moles");
  FXString weightList, moleList;
  double meanMolecularWeight = 0.0;
  for (int i = 0; i < n; ++i) {
    const double molePercent = 100.0 * moles[i] / totalMoles;
    // The mean is weighted by mole fraction: equal moles of molar masses 40 and 60 give 50 g/mol.
    meanMolecularWeight += molePercent * 0.01 * molarMasses[i];
    // Grams and moles are tested separately, so a trace compound can appear in one list and be
    // absent from the other. Its amount still counts in the totals.
    if (grams[i] > MIN_AMOUNT) weightList += getFormattedSaltString(100.0 * grams[i] / totalGrams, formulas[i]) + ", ";
    if (moles[i] > MIN_AMOUNT) moleList += getFormattedSaltString(molePercent, formulas[i]) + ", ";
  }
  return combineWtPctAndMolPctStrings(weightList, moleList, meanMolecularWeight);
}

FXString CompoStr::compoundsInName(const double* atomicWeights, const FXString& unitMarker, FXString name) {
  const bool inWeight = unitMarker == WT_PERCENT_STR.text();
  const FXString given = name;
  // Relies on the caller having found the marker exactly once; whatever follows the marker is
  // dropped.
  name = name.left(name.find(unitMarker));
  name.trim();
  name.substitute(" - ", ", ");
  const int n = occurrences(name, ", ") + 1;
  // Must come before the loop, which fills arrays of MAX_COMPOUNDS entries.
  if (n > MAX_COMPOUNDS) return tooManyCompounds(n);
  // The blank-enclosed dashes are commas by now, so a dash still present belongs to a name or
  // lacks its blanks and cannot be taken as a separator.
  if (name.find('-') >= 0) return errorText("dash in CompoStr");

  // The added comma ends the last compound like the others, so the loop finds one comma for each
  // compound.
  FXString plain = withoutFormulaMarkup(name) + ",";
  // More commas than compounds means one without a blank after it, as in a decimal comma;
  // splitting there would cut an amount in two, so the name goes back untouched.
  if (plain.contains(',') > n) return given;
  FXString formulas[MAX_COMPOUNDS];
  double molarMasses[MAX_COMPOUNDS], grams[MAX_COMPOUNDS], moles[MAX_COMPOUNDS];
  FXint start = 0;
  for (int i = 0; i < n; ++i) {
    const FXint comma = plain.find(',', start);
    double amount = 0.0;
    splitCompound(plain.mid(start, comma - start), &amount, &formulas[i]);
    start = comma + 1;
    molarMasses[i] = getFormulaWeight(formulas[i], atomicWeights);
    // The mole amount of a weight list is divided by this mass, so a formula with no known element
    // has to stop here.
    if (!(molarMasses[i] > 0.0)) return errorText("error in total_num_grams or total_num_moles");
    grams[i] = inWeight ? amount : amount * molarMasses[i];
    // For 59 B2O3, 41 BaO (wt %) with molar masses of about 69.6 and 153.3, the moles are 0.847
    // and 0.267, which finalCompo turns into about 76 and 24 mol %.
    moles[i] = inWeight ? amount / molarMasses[i] : amount;
  }
  return finalCompo(n, formulas, molarMasses, grams, moles);
}

FXString CompoStr::getCompoStrForSaltMixesAsCompounds(const double* atomicWeights, FXString name) {
  if (!atomicWeights) return name;
  // The weight marker is tried first, so a name that carries one marker of each kind is read by
  // its weight list.
  if (occurrences(name, WT_PERCENT_STR.text()) == 1) return compoundsInName(atomicWeights, WT_PERCENT_STR, name);
  if (occurrences(name, MOL_PERCENT_STR.text()) == 1) return compoundsInName(atomicWeights, MOL_PERCENT_STR, name);
  return name;
}

FXString CompoStr::cleanUpOrganicMatName(FXString name) {
  // These prefixes have to go because compoundsInName answers a remaining dash with an error text.
  name.substitute("N-", "");
  name.substitute("n-", "");
  name.substitute("i-", "");
  // compoundsInName turns " - " back into ", ", so both spellings of the separator lead to the
  // same list.
  name.substitute(", ", " - ");
  return name;
}

FXString CompoStr::getCompoStrForOrganicMixesAsCompounds(const double* atomicWeights, FXString name) {
  return getCompoStrForSaltMixesAsCompounds(atomicWeights, cleanUpOrganicMatName(name));
}

FXString CompoStr::saltCompoFromName(const double* atomicWeights, FXString name) {
  // The empty result tells getCompoStrForSaltMixesCompoundsAndAtoms to use the atom text alone.
  if (name.contains('(') != name.contains(')') || name.find('[') >= 0 || name.find(']') >= 0)
    return FXString();
  const int r = occurrences(name, " - ");
  // r counts separators, so r = 19 still means 20 compounds; the arrays below have MAX_COMPOUNDS +
  // 1 entries for that reason.
  if (r > MAX_COMPOUNDS) return tooManyCompounds(r);
  if (r == 0) return name;
  FXString asList = name;
  asList.substitute(" - ", ", ");

  FXString plain = withoutFormulaMarkup(name);
  plain.substitute(MOL_PERCENT_STR.text(), "");
  // The loop splits at each dash, with or without blanks. A dash inside a formula would shift the
  // compounds, so the name is then only rewritten with commas.
  if (plain.contains('-') != r) return asList;
  const int n = r + 1;
  FXString formulas[MAX_COMPOUNDS + 1];
  double molarMasses[MAX_COMPOUNDS + 1], amounts[MAX_COMPOUNDS + 1];
  FXint start = 0;
  int unstated = -1, unstatedCount = 0;
  for (int i = 0; i < n; ++i) {
    const FXint dash = plain.find('-', start);
    const FXint end = dash < 0 ? plain.length() : dash;
    FXString compound = plain.mid(start, end - start);
    compound.trim();
    start = end + 1;
    // A compound that begins with a letter or a parenthesis has no amount; one that begins with a
    // digit is split at its first blank.
    if (!compound.empty() && !Utilities_zrk1::characterIsANumber(compound[0])) {
      // A compound named without its amount ("Mg2.1Sn - 2.5 Bi2O3") is the
      // rest of the 100 mol %, when it is the only one.
      unstated = i;
      ++unstatedCount;
      amounts[i] = 0.0;
      formulas[i] = compound;
    } else {
      splitCompound(compound, &amounts[i], &formulas[i]);
    }
    const FXint opens = formulas[i].contains('('), closes = formulas[i].contains(')');
    if (opens >= 2 || closes >= 2 || opens != closes) return asList;
    // The expanded formula serves the molar mass only; the lists print the formula as it was
    // given, so Ca(OH)2 keeps its parentheses.
    FXString massFormula = formulas[i];
    if (opens == 1) {
      massFormula = simplifyParenthesis(formulas[i]);
      if (massFormula.empty()) return asList;
    }
    molarMasses[i] = getFormulaWeight(massFormula, atomicWeights);
  }

  // In "Mg2.1Sn - 2.5 Bi2O3" the first compound gets 100 - 2.5 = 97.5. With two amounts missing,
  // or stated amounts of 100 or more, the missing ones stay 0 and are left out of the lists.
  if (unstatedCount == 1) {
    double stated = 0.0;
    for (int i = 0; i < n; ++i) stated += amounts[i];
    if (stated < 100.0) amounts[unstated] = 100.0 - stated;
  }
  double totalMass = 0.0, totalMoles = 0.0;
  for (int i = 0; i < n; ++i) {
    totalMass += amounts[i] * molarMasses[i];
    totalMoles += amounts[i];
  }
  if (!(totalMass > 0.0) || !(totalMoles > 0.0)) return errorText("error in total_num_grams or total_num_moles");
  FXString weightList, moleList;
  double meanMolecularWeight = 0.0;
  for (int i = 0; i < n; ++i) {
    if (!(amounts[i] > MIN_AMOUNT)) continue;
    // Amounts need not add up to 100: 30 and 30 give 50 mol % each.
    const double molePercent = amounts[i] * 100.0 / totalMoles;
    weightList += getFormattedSaltString(amounts[i] * 100.0 * molarMasses[i] / totalMass, formulas[i]) + ", ";
    moleList += getFormattedSaltString(molePercent, formulas[i]) + ", ";
    meanMolecularWeight += molePercent * 0.01 * molarMasses[i];
  }
  return combineWtPctAndMolPctStrings(weightList, moleList, meanMolecularWeight);
}

FXString CompoStr::getCompoStrForSaltMixesCompoundsAndAtoms(const double* atomicWeights, int* count,
                                                            int* elements, double* atoms,
                                                            FXString name) {
  // Runs before the name is looked at, so the count is set back to 0 on each path and the atom
  // text is ready as the fallback.
  const FXString byAtoms = getCompoStr_from_at(atomicWeights, count, elements, atoms);
  if (!atomicWeights || name.empty() || occurrences(name, MOL_PERCENT_STR.text()) != 1) return byAtoms;
  name = name.left(name.find(MOL_PERCENT_STR));
  name.trim();
  FXString byCompounds = saltCompoFromName(atomicWeights, name);
  if (byCompounds.empty()) return byAtoms;
  const FXint mwStart = byCompounds.find(molecularWeightAfterMoleList());
  // An error text or a plain comma list holds no molecular weight, so the atom part simply goes at
  // the end.
  if (mwStart < 0) return byCompounds + OR_CONNECTION_STR + byAtoms;
  // The mole marker itself has no comma, so the first one from here is the comma before "MW =".
  // The text is cut there and the atom part inserted, which keeps the molecular weight last, as
  // the format asks.
  const FXint comma = byCompounds.find(',', mwStart);
  const FXString weightPart = byCompounds.right(byCompounds.length() - comma);
  byCompounds.trunc(comma);
  return byCompounds + OR_CONNECTION_STR + byAtoms + weightPart;
}
