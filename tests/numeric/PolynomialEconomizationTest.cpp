// Lowering a polynomial's degree over an interval: the change stays within
// the bound it reports, and the bound is the least there is (the change
// reaches it, as the Chebyshev polynomial does).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/PolynomialEconomization.h"

namespace {

double valueAt(const std::vector<double>& c, double v) {
  double y = 0;
  for (size_t k = c.size(); k-- > 0;) y = y * v + c[k];
  return y;
}

TEST(PolynomialEconomization, ChebyshevPolynomials) {
  EXPECT_EQ(PolynomialEconomization::chebyshev(0), (std::vector<double>{1}));
  EXPECT_EQ(PolynomialEconomization::chebyshev(1), (std::vector<double>{0, 1}));
  EXPECT_EQ(PolynomialEconomization::chebyshev(3), (std::vector<double>{0, -3, 0, 4}));
  EXPECT_EQ(PolynomialEconomization::chebyshev(7), (std::vector<double>{0, -7, 0, 56, 0, -112, 0, 64}));
}

TEST(PolynomialEconomization, TheChangeReachesItsBoundAndNoMore) {
  const struct {
    std::vector<double> c;  ///< by power
    int degree;
    double a, b;
  } cases[] = {
      // A degree-7 stress-strain curve over its strain range and a piece of it.
      {{0, 420, -4883.628391, 35379.85911, -158974.6627, 428673.1223, -630550.9457, 387089.5383}, 6, 0, 0.4},
      {{0, 420, -4883.628391, 35379.85911, -158974.6627, 428673.1223, -630550.9457, 387089.5383}, 6, 0.35, 0.4},
      // Far from 0, as a temperature range is.
      {{-8.25e-3, 0, 6.35e-7, -5.33e-9, 1.95e-11, 6.28e-15, -2.26e-16, 4.2e-19}, 6, 205, 234},
      // Two degrees at once, and a falling interval.
      {{1, -2, 3, -4, 5}, 2, 1, -1},
  };
  for (const auto& c : cases) {
    double bound = -1;
    const std::vector<double> low = PolynomialEconomization::lowered(c.c, c.degree, c.a, c.b, &bound);
    ASSERT_EQ(low.size(), (size_t)c.degree + 1);
    double largest = 0;
    for (int i = 0; i <= 2000; ++i) {
      const double v = c.a + (c.b - c.a) * i / 2000;
      largest = std::max(largest, std::fabs(valueAt(c.c, v) - valueAt(low, v)));
    }
    double size = 0;
    for (int i = 0; i <= 20; ++i) size = std::max(size, std::fabs(valueAt(c.c, c.a + (c.b - c.a) * i / 20)));
    EXPECT_GT(bound, 0);
    EXPECT_LE(largest, bound * (1 + 1e-6) + 1e-12 * size) << c.a << " " << c.b;
    // One degree off: the bound is the minimax change, reached at the ends.
    if ((int)c.c.size() == c.degree + 2) EXPECT_NEAR(largest, bound, 1e-6 * bound + 1e-12 * size);
  }
}

TEST(PolynomialEconomization, ALowEnoughPolynomialIsKept) {
  double bound = -1;
  EXPECT_EQ(PolynomialEconomization::lowered({1, 2, 3}, 6, 0, 1, &bound),
            (std::vector<double>{1, 2, 3, 0, 0, 0, 0}));
  EXPECT_EQ(bound, 0);
}

}  // namespace
