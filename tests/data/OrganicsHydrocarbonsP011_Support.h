// The branched and cyclic hydrocarbons from zDefineOrganicsHydrocarbonsP011
// on, for their tests: the classes loaded together for the handbook checks,
// the coefficients of a stored polynomial text, and the expansion families
// their liquid isobars calculate from the density.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "data/OrganicsHydrocarbonsP008_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace Branched {

/// The first of these classes.
constexpr int FIRST = 11;

/// The last class registered without a gap from the first one on.
inline int lastContiguous() {
  int last = FIRST;
  while (DataTest::isRegistered(classNames(last + 1, last + 1)[0])) ++last;
  return last;
}

/// The classes from the first to the last contiguous one, loaded once at
/// index 30, their records looked up by unique ID.
inline const HandbookCheck::Family& handbook() {
  static const HandbookCheck::Family f(classNames(FIRST, lastContiguous()), 30, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

/// The coefficients of a polynomial text ("-1.2E-07x2 + 3.4E-04x - 5.6E-01")
/// by power, as printed.
inline std::map<int, std::string> coefficients(const std::string& text) {
  std::map<int, std::string> out;
  std::string t;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, " - ") == 0) {
      t += " -";
      i += 2;
    } else if (text.compare(i, 3, " + ") == 0) {
      t += " ";
      i += 2;
    } else {
      t += text[i];
    }
  }
  size_t start = 0;
  while (start < t.size()) {
    size_t end = t.find(' ', start);
    if (end == std::string::npos) end = t.size();
    const std::string term = t.substr(start, end - start);
    const size_t x = term.find('x');
    const int power = x == std::string::npos ? 0 : (x + 1 == term.size() ? 1 : std::atoi(term.c_str() + x + 1));
    out[power] = term.substr(0, x);
    start = end + 1;
  }
  return out;
}

/// k times a printed coefficient, rounded to ten significant digits, a tie
/// away from zero, printed the way the data print their coefficients.
inline std::string timesPower(const std::string& coefficient, int k) {
  // The printed mantissa has ten digits: the product is exact in integers.
  const size_t e = coefficient.find('E');
  std::string digits;
  bool negative = false;
  for (size_t i = 0; i < e; ++i) {
    if (coefficient[i] == '-') negative = true;
    if (coefficient[i] >= '0' && coefficient[i] <= '9') digits += coefficient[i];
  }
  int exponent = std::atoi(coefficient.c_str() + e + 1) - 9;
  unsigned long long m = std::strtoull(digits.c_str(), nullptr, 10) * (unsigned long long)k;
  while (m >= 10000000000ULL) {
    const unsigned long long last = m % 10;
    m = m / 10 + (last >= 5 ? 1 : 0);
    ++exponent;
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, "%s%llu.%09lluE%+03d", negative ? "-" : "", m / 1000000000ULL, m % 1000000000ULL,
                exponent + 9);
  return buf;
}

/// Expects the CTE text to be the term-by-term derivative of the dL/L text:
/// each coefficient of x^(k-1) k times the dL/L coefficient of x^k.
inline void expectCteIsDerivativeText(const BlockOfData& dll, const BlockOfData& cte) {
  const std::map<int, std::string> a = coefficients(str(dll.getEquation(0)));
  const std::map<int, std::string> b = coefficients(str(cte.getEquation(0)));
  ASSERT_EQ(a.size() - 1, b.size()) << str(cte.getEquation(0));
  for (const auto& term : a) {
    if (term.first == 0) continue;
    ASSERT_EQ(1u, b.count(term.first - 1)) << term.first;
    EXPECT_EQ(timesPower(term.second, term.first), b.at(term.first - 1)) << "x" << term.first;
  }
}

/// Expects an expansion family calculated from one density isobar, over the
/// isobar's range: dL/L zero at its reference temperature and within
/// `tolerance` of (rho(Tref) / rho(T))^(1/3) - 1, the MTE within `tolerance`
/// of that divided by (T - Tref), both relative to the set's largest value;
/// the CTE the derivative of the dL/L text; all three on the isobar's
/// breakpoints.
inline void expectIsobarExpansion(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& cte,
                                  const BlockOfData& mte, double tolerance) {
  const double ref = dll.getRefTemperatureK();
  EXPECT_DOUBLE_EQ(ref, mte.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(0, cte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, ref), 1e-9);
  const double lo = rho.getTemperature(0), hi = rho.getTemperature(1);
  for (const BlockOfData* d : {&dll, &cte, &mte}) expectBreakpoints(*d, {lo, hi});
  double largestDll = 0, largestMte = 0, worstDll = 0, worstMte = 0;
  for (int k = 0; k <= 40; ++k) {
    const double T = lo + (hi - lo) * k / 40;
    if (std::fabs(T - ref) < 1e-6) continue;
    const double e = dLLFromDensity(rho, ref, T);
    largestDll = std::fmax(largestDll, std::fabs(e));
    largestMte = std::fmax(largestMte, std::fabs(e / (T - ref)));
    worstDll = std::fmax(worstDll, std::fabs(valueAt(dll, P::DL_L, T) - e));
    worstMte = std::fmax(worstMte, std::fabs(valueAt(mte, P::MTE, T) - e / (T - ref)));
  }
  EXPECT_LE(worstDll, tolerance * largestDll);
  EXPECT_LE(worstMte, tolerance * largestMte);
  expectCteIsDerivativeText(dll, cte);
}

}  // namespace Branched
}  // namespace OrganicsHydrocarbonsTest
