// Lowers the degree of a polynomial over an interval with the least change
// anywhere in it (Chebyshev economization): a file that holds polynomials up
// to some power can still hold a curve given in a higher one, within a
// change it knows.
#pragma once

#include <vector>

class PolynomialEconomization {
public:
  /// The polynomial sum c[k] v^k as one of degree at most `degree`: each
  /// power above it is taken out in turn by the Chebyshev polynomial of
  /// that degree over [a, b], the change that moves its value least there.
  /// *largestChange (when given) bounds how far the two polynomials lie
  /// apart anywhere in [a, b].  The result has degree + 1 coefficients.
  static std::vector<double> lowered(std::vector<double> c, int degree, double a, double b,
                                     double* largestChange);

  /// The coefficients of the Chebyshev polynomial T_n, by power.
  static std::vector<double> chebyshev(int n);
};
