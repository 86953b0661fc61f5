// Polynomial segment texts as coefficient vectors, read and written by the
// program's equation grammar:
// "-1.145453744E-09x4 + 9.266601349E-07x3 - 3.051403516E-04x2 + 5.0E-03x + 2.2E+02"
#pragma once

#include <string>
#include <vector>

class EquationText {
public:
  /// Text of the polynomial sum(c[k] x^k), highest power first.
  static std::string format(const std::vector<double>& coefficients);
  /// Coefficients (index = power) of a polynomial text; false if the program
  /// could not read it (more than seven terms, a power above 100).
  static bool parse(const std::string& text, std::vector<double>& coefficients);
  /// Value of the polynomial at x.
  static double evaluate(const std::vector<double>& c, double x);
};
