// Single values are stored as printf's "%.8E" / "%.6E" text would write them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "model/ScientificText.h"

namespace {
void expectAsPrintf(double v, int decimals) {
  char expected[80];
  std::snprintf(expected, sizeof expected, "%.*E", decimals, v);
  ASSERT_STREQ(ScientificText::format(v, decimals).text(), expected) << decimals;
}
}  // namespace

TEST(ScientificText, WritesWhatPrintfWrites) {
  const double inf = std::numeric_limits<double>::infinity();
  // Ties of the decimal rounding, carries into a new exponent, subnormals,
  // three-digit exponents, signed zero, infinities and NaN.
  const double edges[] = {0.0,     -0.0,         1.0,      293.15,   1.25,         2.5e-5,
                          0.000125, 9.9999999995, 9.99999995, 999999999.5, 123456789.5, 5e-324,
                          1e-300,  1.7976931348623157e308, -12e-6, inf, -inf, std::nan("")};
  for (double v : edges)
    for (int d = 0; d <= 17; ++d) expectAsPrintf(v, d);
  std::mt19937_64 bits(7);
  std::uniform_real_distribution<double> stated(-1e4, 1e4);
  for (int i = 0; i < 100000; ++i) {
    std::uint64_t b = bits();
    double any;
    std::memcpy(&any, &b, sizeof any);
    if (!std::isnan(any)) expectAsPrintf(any, i % 2 ? 8 : 6);
    const double v = std::round(stated(bits) * 1000) / 1000;  // values as data files state them
    expectAsPrintf(v, 8);
    expectAsPrintf(v * 1e-6, 6);
  }
  expectAsPrintf(1.5, -1);  // printf's default precision
}
