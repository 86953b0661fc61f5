// The grammar of the equation texts a data set stores, one text per segment,
// in plain C++: the fit types, the terms of a polynomial text ("2.0E+00x2 -
// 3.0E+00x + 1.0E+00"), the numbers of a vapour-pressure or heat-capacity
// text, and how a polynomial is written.  The program's equation class, the
// data compiler, the curve fitter and the code printer all read texts here.
#pragma once

#include <string>
#include <vector>

class EquationGrammar {
public:
  /// Terms a polynomial text may have, and numbers a vapour-pressure text.
  static constexpr int MAX_TERMS = 7;
  /// Highest power of x a term may carry.
  static constexpr int MAX_POWER = 100;
  /// Numbers of a heat-capacity text; a specific-heat text adds the molar mass.
  static constexpr int HEAT_CAPACITY_NUMBERS = 4;

  /// How a fit type reads its polynomial (the types are EquationTypeEnums').
  struct FitType {
    const char* name;  ///< as data files and listings spell it
    bool polynomial;   ///< stored as terms in powers of x
    bool lnY;          ///< the polynomial gives ln y
    bool lnX;          ///< the polynomial is in ln x
    bool reciprocalX;  ///< the polynomial is in 1/x
  };
  static constexpr int NUM_FIT_TYPES = 10;
  static constexpr FitType FIT_TYPES[NUM_FIT_TYPES] = {
      {"POLYNOMINAL", true, false, false, false},
      {"VAPOR_PRESSURE", false, false, false, false},
      {"IDEAL_GAS_DENSITY", true, false, false, false},
      {"POLYNOMINAL_FIT_OF_LN_LN", true, true, true, false},
      {"HEAT_CAPACITY", false, false, false, false},
      {"X_Y_PAIR_USER_DATA", true, false, false, false},
      {"LMP", true, true, false, false},
      {"POLYNOMINAL_FIT_OF_LN_X", true, false, true, false},
      {"POLYNOMINAL_FIT_OF_LN_Y", true, true, false, false},
      {"POLYNOMINAL_FIT_OF_ARRHENIUS", true, true, false, true},
  };
  static constexpr bool isFitType(int type) { return type >= 0 && type < NUM_FIT_TYPES; }
  /// Fit type of a name ("POLYNOMINAL"), or -1.
  static int fitTypeOf(const std::string& name);
  /// The fit types whose texts are blank-separated numbers (vapour pressure, heat capacity).
  static constexpr bool isNumberList(int type) { return isFitType(type) && !FIT_TYPES[type].polynomial; }

  /// One term of a polynomial text: coefficient times x to the power.
  struct Term {
    double coefficient;
    int power;      ///< 0 for the constant
    bool constant;  ///< written without x
  };
  enum Result { PARSED, TOO_MANY_TERMS, POWER_TOO_HIGH, TOO_MANY_NUMBERS };

  /// Splits a polynomial text at its " + " and " - " separators into at most
  /// MAX_TERMS terms (a term's sign belongs to it).  A term ends in x or X
  /// and the power (x alone is power 1); one without x is the constant.
  /// Numbers are read in the C locale; an unreadable coefficient reads 0.
  static Result parsePolynomial(const char* text, int length, Term terms[MAX_TERMS], int* count);

  /// Splits a vapour-pressure text, its blanks single (" 1.2 -3.4"), at every
  /// blank into at most MAX_TERMS numbers; a piece that holds no number reads 0.
  static Result splitNumbers(const char* text, int length, double values[MAX_TERMS], int* count);

  /// Reads the blank-separated numbers of a text into values, at most max of
  /// them, stopping at the first place that holds no number.  Returns how
  /// many were read.
  static int scanNumbers(const char* text, double* values, int max);

  /// The terms (polynomial types) or numbers (vapour pressure, heat
  /// capacity, where " - " joins its number) the program finds in a text.
  static int countTerms(const std::string& text, int fitType);

  /// The polynomial sum(c[k] x^k), highest power first, each coefficient
  /// with nine decimals: "-1.145453744E-09x4 + 9.266601349E-07x3 + 5.0E-03".
  static std::string formatPolynomial(const std::vector<double>& coefficients);

  /// C-locale number at the start of s (blanks skipped), 0 when there is
  /// none; *end (when given) is set after it, or to s.
  static double readDouble(const char* s, const char** end = nullptr);
  /// C-locale decimal integer at the start of s, clamped to int; 0 when none.
  static int readInt(const char* s);
};
