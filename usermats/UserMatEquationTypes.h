// The rules of the editor's equation types: which a property allows, the
// form text shown for each, which coefficient fields a type uses, and the
// small text helpers of the data-set form.
#pragma once

#include <vector>

#include "base/FoxCompat.h"
#include "catalog/EquationTypeEnums.h"

class UserMatEquationTypes {
public:
  /// The radios in the order the editor lays them out.
  enum Radio {
    XY_PAIRS, POLYNOMIAL, LN_X_LN_Y, LN_X, LN_Y, VAPOR_PRESSURE, HEAT_CAPACITY, ARRHENIUS,
    NUM_RADIOS
  };
  static const char* const RADIO_LABELS[NUM_RADIOS];
  static constexpr int TYPE_OF_RADIO[NUM_RADIOS] = {
      EquationTypeEnums::X_Y_PAIR_USER_DATA,      EquationTypeEnums::POLYNOMINAL,
      EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X,
      EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,  EquationTypeEnums::VAPOR_PRESSURE,
      EquationTypeEnums::HEAT_CAPACITY,           EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS};

  /// The radio of an equation type; -1 for types the editor never offers.
  static int radioOfType(int type);
  static bool isAllowed(int property, int type);
  /// The form of the type with n powers and variable v, as the help text shows it.
  static FXString getExampleEqn(int type, int highestPower, const FXString& variable);
  /// The whole help text above the zones.
  static FXString formText(int type, bool roomTemperature, const FXString& variable);
  /// Every help text the editor can show, for each property and the types it allows.
  static std::vector<FXString> allFormTexts();
  /// The variable of a property's equations: "T" for temperature-dependent ones.
  static FXString variableOf(int property);
  static bool coefficientUsed(int type, int zone, int power);
  static bool parseButtonEnabled(int type);

  /// CR and LF to blanks, '"' to '\'', trimmed: stored texts never hold them.
  static FXString cleanString(FXString text);
  /// Seven 'E' numbers in the opposite order; any other text unchanged.
  static FXString reverseEqnOrder(const FXString& text);
  /// Decimals to show a metadata value with; -1 for exponent form.
  static int getNd(double x);
};
