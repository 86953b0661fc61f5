// Composition texts: the one format in which every material's composition
// is written, and the builder that writes it from element lists or from the
// names of compound mixtures.
//
// Format: entries "amount symbol" joined by ", " and closed by a blank and a
// unit marker; two representations of one composition are joined by " or ",
// weight per cent first; an optional molecular-weight part ", MW = value
// g/mol" ends the text.  Literal compositions may also write a range
// "(17-19) Cr", a maximum "0.08 C max" and a balance "bal. Fe".
#pragma once

#include "base/TextConstant.h"
#include "base/FoxCompat.h"

// The element-list operations take the atomic-weight array (103 doubles,
// index = atomic number - 1), an element count (in/out), element indices
// and amounts; they set the count back to 0 before they return, whatever
// the outcome.  Unusable input gives COMPO_ERROR (or an error text that
// starts with it) in place of the composition.

class CompoStr {
public:
  static constexpr TextConstant WT_PERCENT_STR{"(wt %)"};
  static constexpr TextConstant AT_PERCENT_STR{"(at %)"};
  static constexpr TextConstant MOL_PERCENT_STR{"(mol %)"};
  static constexpr TextConstant OR_CONNECTION_STR{" or "};
  static constexpr TextConstant COMPO_ERROR{"unknown compo error"};
  static constexpr TextConstant MW_LEAD_STR{"MW ="};
  static constexpr TextConstant MW_UNITS_STR{"g/mol"};
  static constexpr TextConstant BALANCE{"bal."};
  static constexpr int NUM_DECIMALS_IN_ATMOMIC_WEIGHT = 4;

  // Family tags appended to a material's element-family text.
  static constexpr TextConstant COMPLEX_OXIDES_FAMILY{"COMPLEX_OXIDES"};
  static constexpr TextConstant GLASSES_FAMILY{"GLASSES"};
  static constexpr TextConstant SALTS_FAMILY{"SALTS"};

  /// Most entries of an element list; most compounds of a mixture name
  /// (one more for the names read by saltCompoFromName); most element
  /// groups (capital letters) of a formula.
  static constexpr int MAX_ELEMENTS = 10;
  static constexpr int MAX_COMPOUNDS = 19;
  static constexpr int MAX_FORMULA_GROUPS = 20;

  /// An alloy or element list in weight per cent; a first amount of 0 is
  /// the balance.  "74 Fe, 18 Cr, 8 Ni (wt %) or 73.31 Fe, ... (at %)".
  static FXString getCompoStr_from_wt(const double* atomicWeights, int* count, int* elements,
                                      double* weightPercent);
  /// An element list in atom per cent or atom counts; a first amount of 0 is
  /// the balance (written back into the caller's array).
  static FXString getCompoStr_from_at(const double* atomicWeights, int* count, int* elements,
                                      double* atoms);
  /// As getCompoStr_from_at, followed by ", MW = ... g/mol" of the formula unit.
  static FXString getCompoStrWithMW_from_at(const double* atomicWeights, int* count,
                                            int* elements, double* atoms);
  /// A mixture of compounds named "59 B2O3, 41 BaO (wt %)" (or " - " between
  /// compounds, or "(mol %)"): weight and mole per cent and the mean
  /// molecular weight.  A name without one unit marker comes back unchanged.
  static FXString getCompoStrForSaltMixesAsCompounds(const double* atomicWeights, FXString name);
  /// The same for organic mixtures, after "N-", "n-" and "i-" are removed.
  static FXString getCompoStrForOrganicMixesAsCompounds(const double* atomicWeights, FXString name);
  /// A salt mixture by its compounds (from a "(mol %)" name) and its atoms.
  static FXString getCompoStrForSaltMixesCompoundsAndAtoms(const double* atomicWeights, int* count,
                                                           int* elements, double* atoms,
                                                           FXString name);
  /// ", MW = <value> g/mol".
  static FXString getMolecularWeightStringWithLeadComma(FXString value);

  /// Decimals (0 to 4) of an element's atomic weight in the periodic table:
  /// 12.0110 gives 3, 200.0000 gives 0.
  static int getNDForElementAtomicMass(double mass);

  /// Decimals with which an amount is written: the fewest of 0 to 3 that
  /// give it within 1e-5, else by magnitude (2 from about 1 up, 3 above 0.1,
  /// 4 above 0.01, 5 above 0.001, else 4); 2 becomes 1 when ".00" would show.
  static int getNumDecimals(double x);
  /// A printed number without its trailing zeros (and without a fraction
  /// below 1e-6): "59.000" gives "59", "12.50" gives "12.5".
  static FXString cleanStr(FXString text);

  /// Splits a formula into element groups: "Al2O3" gives Al 2, O 3.  At
  /// most MAX_FORMULA_GROUPS groups; a longer formula gives none (false).
  static bool parseCompoundName(const FXString& formula, int* numGroups,
                                FXString symbols[MAX_FORMULA_GROUPS + 1], double counts[MAX_FORMULA_GROUPS]);
  /// Molar mass of parsed groups; a symbol that is no element adds nothing.
  static double getMolecularWeight(int numGroups, const FXString* symbols, const double* counts,
                                   const double* atomicWeights);
  /// Molar mass of a formula (0 when it cannot be parsed).
  static double getFormulaWeight(const FXString& formula, const double* atomicWeights);
  /// A formula with one parenthesised group multiplied out: Ca(OH)2 gives
  /// CaO2H2; any other formula gives "".
  static FXString simplifyParenthesis(const FXString& formula);

private:
  static FXString percentText(double amount);
  static FXString getCompoStr(const double* atomicWeights, int n, const int* elements,
                              const double* atoms);
  static FXString atomsToText(const double* atomicWeights, int n, const int* elements,
                              double* atoms, bool firstMayBeBalance);
  static FXString getFormattedSaltString(double amount, const FXString& formula);
  static FXString combineWtPctAndMolPctStrings(FXString weightList, FXString moleList,
                                               double meanMolecularWeight);
  static FXString finalCompo(int n, const FXString* formulas, const double* molarMasses,
                             const double* grams, const double* moles);
  static FXString compoundsInName(const double* atomicWeights, const FXString& unitMarker,
                                  FXString name);
  static FXString saltCompoFromName(const double* atomicWeights, FXString name);
  static FXString cleanUpOrganicMatName(FXString name);
};
