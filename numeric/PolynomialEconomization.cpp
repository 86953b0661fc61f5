#include "numeric/PolynomialEconomization.h"

#include <cmath>

namespace {

double binomial(int n, int k) {
  double b = 1;
  for (int i = 1; i <= k; ++i) b = b * (n - k + i) / i;
  return b;
}

}  // namespace

std::vector<double> PolynomialEconomization::chebyshev(int n) {
  std::vector<double> previous{1}, current{0, 1};
  if (n <= 0) return previous;
  for (int k = 1; k < n; ++k) {
    std::vector<double> next(current.size() + 1, 0.0);
    for (size_t i = 0; i < current.size(); ++i) next[i + 1] += 2 * current[i];
    for (size_t i = 0; i < previous.size(); ++i) next[i] -= previous[i];
    previous.swap(current);
    current.swap(next);
  }
  return current;
}

std::vector<double> PolynomialEconomization::lowered(std::vector<double> c, int degree, double a,
                                                     double b, double* largestChange) {
  if (degree < 0) degree = 0;
  const double middle = (a + b) / 2, half = std::fabs(b - a) / 2;
  double change = 0;
  for (int d = (int)c.size() - 1; d > degree; --d) {
    const double top = c[(size_t)d];
    if (top == 0) continue;
    // top 2^(1-d) half^d T_d((v - middle) / half) has the leading term top v^d,
    // and nowhere in [a, b] a value larger than top 2^(1-d) half^d.
    const double scale = top * std::ldexp(1.0, 1 - d);
    const std::vector<double> t = chebyshev(d);
    for (int j = 0; j <= d; ++j) {
      if (t[(size_t)j] == 0) continue;
      // t_j half^(d-j) (v - middle)^j, expanded in powers of v.
      const double factor = scale * t[(size_t)j] * std::pow(half, d - j);
      for (int i = 0; i <= j; ++i)
        c[(size_t)i] -= factor * binomial(j, i) * std::pow(-middle, j - i);
    }
    c[(size_t)d] = 0;  // what the last step left of it is rounding
    change += std::fabs(scale) * std::pow(half, d);
  }
  c.resize((size_t)degree + 1, 0.0);
  if (largestChange) *largestChange = change;
  return c;
}
