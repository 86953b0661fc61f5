// The forms in which the piecewise equation of a data set is stored.
#pragma once

#include "base/EquationGrammar.h"

class EquationTypeEnums {
public:
  /// Form of every segment of a data set's equation.  The names keep the
  /// historical spelling POLYNOMINAL.
  enum EquationFitTypes : int {
    POLYNOMINAL = 0,                   ///< y as a polynomial in x
    VAPOR_PRESSURE = 1,                ///< five coefficients, 10 raised to their sum
    IDEAL_GAS_DENSITY = 2,             ///< a constant divided by x
    POLYNOMINAL_FIT_OF_LN_LN = 3,      ///< ln y as a polynomial in ln x
    HEAT_CAPACITY = 4,                 ///< c0 + c1 x + c2/x^2 + c3 x^2
    X_Y_PAIR_USER_DATA = 5,            ///< straight segments between user x-y points
    LMP = 6,                           ///< Larson-Miller curve: ln y in the parameter
    POLYNOMINAL_FIT_OF_LN_X = 7,       ///< y as a polynomial in ln x
    POLYNOMINAL_FIT_OF_LN_Y = 8,       ///< ln y as a polynomial in x
    POLYNOMINAL_FIT_OF_ARRHENIUS = 9,  ///< ln y as a polynomial in 1/x
    NUM_EQUATION_FIT_TYPES = 10,
    NO_DATA_SET = 11                   ///< answer of the data tree where no data set is held
  };

  static_assert(NUM_EQUATION_FIT_TYPES == EquationGrammar::NUM_FIT_TYPES, "one fit-type table");

  /// Types whose polynomial gives ln y (3, 6, 8, 9).
  static constexpr bool isExponentialFit(int type) {
    return EquationGrammar::isFitType(type) && EquationGrammar::FIT_TYPES[type].lnY;
  }
  /// Types whose polynomial is in ln x (3, 7).
  static constexpr bool isLogOfXFit(int type) {
    return EquationGrammar::isFitType(type) && EquationGrammar::FIT_TYPES[type].lnX;
  }
  /// Types stored as terms of powers of x (all but 1 and 4).
  static constexpr bool isPolynomialFamily(int type) {
    return EquationGrammar::isFitType(type) && EquationGrammar::FIT_TYPES[type].polynomial;
  }
};
