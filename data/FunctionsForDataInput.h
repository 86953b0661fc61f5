// Numbers written into data-set notes in one house style, and the notes of
// isochronous-creep curves.  The two note texts come from
// notes/catalog/FunctionsForDataInput.txt.
#pragma once

#include "data/DataBuilderArgs.h"
#include "notes/FunctionsForDataInputConstants.h"

class FunctionsForDataInput : public FunctionsForDataInputConstants {
public:
  FunctionsForDataInput() {}
  ~FunctionsForDataInput() {}

  // Decimals a note gives x: 6 below 0.01, 3 below 1, 2 below 10, 1 below 100, else 0.
  static int displayDecimals(double x);
  // Fixed notation with displayDecimals(x) decimals; scientific ("%.1le")
  // above `limit` in magnitude and at or below 0.01.
  static FXString getValueAsString(double x, double limit);
  // The same with thousands commas; the scientific cases in label markup.
  static FXString getValueAsStringWithCommas(double x, double limit, bool trimZeros);
  static FXString getValueAsStringWithCommas(double x, double limit);
  static FXString getValueAsStringWithCommas(double x);

  static FXString getMinStrainNote(double minimumStrain);

  static FXString getPlasticStrain_Units_IC_Note(FXString time, FXString timeUnit);
  static FXString getPlasticStrain_IC_Note(FXString hours);
  static FXString getPlasticStrain_Seconds_IC_Note(FXString seconds);
  static FXString getTotalStrain_IC_Note(FXString hours);

  // Curves calculated from the Larson-Miller parameter of creep-strength data.
  static FXString getPlasticStrain_IC_Note(double minimumStrain, FXString hours);
  static FXString getTotalStrain_IC_Note(double minimumStrain, FXString hours);
  static FXString getCreepRateStrain_IC_Note(double minimumStrain, FXString hours);

  // Measured curves; the minimum-strain note only from 1e-6 up.
  static FXString getPlasticStrain_IC_Note_no_LMP(double minimumStrain, FXString hours);
  static FXString getPlasticStrain_IC_Note_no_LMP(FXString hours);
  static FXString getTotalStrain_IC_Note_no_LMP(double minimumStrain, FXString hours);
  static FXString getTotalStrain_IC_Note_no_LMP(FXString hours);
  static FXString getCreepRateStrain_IC_Note_no_LMP(double minimumStrain, FXString hours);

  // Expansion resting on one value given at `kelvin`.
  static FXString getLimitedDataForMTE(FXString kelvin);

  // The composition text of a tested material given as (element index, atom
  // per cent) pairs, the first amount 0 for the balance, made with the
  // atomic weights the class takes (CompoStr::getCompoStr_from_at).
  static FXString getCompoStrFromAtomicPercent(const DataBuilderArgs& pairs);
  // As getCompoStrFromAtomicPercent, from (element index, wt %) pairs
  // (CompoStr::getCompoStr_from_wt).
  static FXString getCompoStrFromWeightPercent(const DataBuilderArgs& pairs);
  // A compound's composition from (element index, atoms in the formula)
  // pairs, followed by its molecular weight (CompoStr::getCompoStrWithMW_from_at).
  static FXString getCompoStrWithMWFromAtoms(const DataBuilderArgs& pairs);

  // The composition text of a salt mixture: its name ("90 AgBr - 10 AgCl
  // (mol %)") followed by (element index, atoms) pairs, the atoms in 100
  // formula units of the mixture (CompoStr::getCompoStrForSaltMixesCompoundsAndAtoms).
  static FXString getSaltMixCompoStr(const DataBuilderArgs& nameAndPairs);
  /// The composition of a 1:1 salt dissolved in water at w weight per cent:
  /// arguments the salt's formula, w, and the element indices of its cation
  /// and anion.  The mole per cent x of the salt is taken from the class's
  /// atomic weights (those of the element records: M(salt) = cation + anion,
  /// M(H2O) = O + 2 H); the text is the salt mixture composition of H 2(100 -
  /// x), O 100 - x, cation x, anion x, named "%.6lf H2O - %.6lf <salt> (mol %)".
  static FXString getAqueousSaltSolutionCompoStr(const DataBuilderArgs& saltWtAndIons);

private:
  // The (element index, amount) pairs from argument `first` on, at most
  // CompoStr::MAX_ELEMENTS; returns their number.
  static int elementPairs(const DataBuilderArgs& args, int first, int* elements, double* atoms);
  static FXString withCommas(const FXString& plain, bool trimZeros);
  static FXString lmpNote(double minimumStrain, const FXString& hours, const FXString& strain);
  static FXString measuredNote(double minimumStrain, const FXString& hours, const FXString& strain);
};
