// Haynes 273 (zDefineNiAlloysP60): one record of seven thermophysical sets
// from one report, whose derived texts hold their stated relations: the mean
// coefficient and the CTE from dL/L, the density from dL/L and the
// diffusivity from conductivity, specific heat and density.
#include <gtest/gtest.h>

#include <cmath>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long H273 = 14906;
constexpr int DLL = 0, K = 1, MTE = 8, CP = 9, CTE = 16, RHO = 24, DIF = 25;

const Alloys& alloys() {
  // Built on the first call and shared by both tests, so the record is loaded once and must stay
  // unmodified.
  static const Alloys a(60, 60);
  return a;
}

}  // namespace

TEST(NiAlloysP60, AppendsHaynes273) {
  expectRows(alloys(), 60,
             {{H273, "Haynes 273", {}, "", "Ni", "bal. Ni, 17 Mo, 16 Cr, 5.3 Fe, 4.5 W, 0.1 C (wt %)", 7, 0}});
  const Material& m = alloys().byId(H273);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(m, oneEach({DLL, MTE, CTE, RHO, K, CP, DIF}), 7);
  expectDefaultVersionsAndContinuity(m);
  const Alloys& a = alloys();
  const std::string report = str(a.at(H273, DLL, 0).reference);
  for (int p : {DLL, MTE, CTE, RHO, K, CP, DIF}) {
    const BlockOfData& d = a.at(H273, p, 0);
    EXPECT_EQ(report, str(d.reference)) << p;
    // Only dL/L and the mean coefficient are measured from a reference temperature; the other five
    // sets store 0 there.
    EXPECT_EQ(p == DLL || p == MTE ? 293 : 0, d.getRefTemperatureK()) << p;
    EXPECT_EQ(293, d.getTemperature(0)) << p;
    // n equations have n + 1 breakpoints, so the index n gives the upper end of the last one.
    EXPECT_EQ(1088.7, d.getTemperature(d.getNumOfEqu())) << p;
  }
}

TEST(NiAlloysP60, DerivedSetsHoldTheirRelations) {
  const Alloys& a = alloys();
  const BlockOfData &dll = a.at(H273, DLL, 0), &mte = a.at(H273, MTE, 0), &cte = a.at(H273, CTE, 0),
                    &rho = a.at(H273, RHO, 0), &k = a.at(H273, K, 0), &cp = a.at(H273, CP, 0),
                    &dif = a.at(H273, DIF, 0);
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 2e-12);
  const double rho293 = valueAt(rho, RHO, 293);
  // Starting above 293 K keeps T - 293 from being zero in the division below; the last step, 1080
  // K, leaves room for T + h inside the range.
  for (double T = 300; T <= 1088.7; T += 20) {
    EXPECT_NEAR(1, valueAt(dll, DLL, T) / (valueAt(mte, MTE, T) * (T - 293)), 1e-6) << T;
    const double h = 1e-3;
    // Central difference, whose error shrinks with h squared.
    const double slope = (valueAt(dll, DLL, T + h) - valueAt(dll, DLL, T - h)) / (2 * h);
    EXPECT_NEAR(1, slope / valueAt(cte, CTE, T), 1e-6) << T;
    // Mass is constant while volume grows with the cube of length, so this product stays at the
    // 293 K density.
    EXPECT_NEAR(1, valueAt(rho, RHO, T) * std::pow(1 + valueAt(dll, DLL, T), 3) / rho293, 1e-5) << T;
    // 4.184 J/cal turns the specific heat into J/g-K, giving cm2/s: 0.100 / (4.184 * 0.102 * 8.89)
    // is about 0.0264.
    const double diffusivity = valueAt(k, K, T) / (4.184 * valueAt(cp, CP, T) * valueAt(rho, RHO, T));
    EXPECT_NEAR(1, valueAt(dif, DIF, T) / diffusivity, 1e-3) << T;
  }
}
