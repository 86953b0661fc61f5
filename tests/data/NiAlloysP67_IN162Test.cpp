// IN-162 (zDefineNiAlloysP67): the record with its eight phase-level sets,
// their identifiers and phase names, the expansion, density and modulus of
// the cast alloy, and its tensile data continuous at their breakpoints.
#include <gtest/gtest.h>

#include <cmath>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long IN162 = 1952;
constexpr int DLL = 0, E = 3, UTS = 5, MTE = 8, YS = 13, CTE = 16, RHO = 24, EL = 29;

const Alloys& alloys() {
  static const Alloys a(67, 67);
  return a;
}

}  // namespace

TEST(NiAlloysP67, AppendsIN162) {
  expectRows(alloys(), 67,
             {{IN162,
               "IN-162",
               {},
               "",
               "Ni",
               "73 Ni, 10 Cr, 6.5 Al, 4 Mo, 2 W, 2 Ta, 1 Nb, 1 Ti, 0.12 C, 0.02 B, 0.1 Zr (wt %)",
               8,
               0,
               1548.15,
               1578.15}});
  const Alloys& a = alloys();
  const Material& m = a.byId(IN162);
  expectOwnIdentifiers(m);
  expectSetsPerProperty(m, oneEach({DLL, CTE, RHO, MTE, E, UTS, YS, EL}), 8);
  expectDefaultVersionsAndContinuity(m);
  for (int p : {DLL, CTE, RHO, MTE, E, UTS, YS, EL}) {
    const bool tensile = p == UTS || p == YS || p == EL;
    EXPECT_EQ(tensile ? "as-cast" : "solid", a.phaseLabel(IN162, p, 0)) << p;
    EXPECT_EQ(nullptr, a.orientation(IN162, p, 0, 0)) << p;
    EXPECT_EQ(p == DLL || p == MTE ? 293 : 0, a.at(IN162, p, 0).getRefTemperatureK()) << p;
  }
}

// The expansion coefficient is the slope of dL/L and the density follows
// from it; the mean coefficient runs above dL/L / (T - 293) near room
// temperature, as given.
TEST(NiAlloysP67, ExpansionAndDensity) {
  const Alloys& a = alloys();
  const BlockOfData &dll = a.at(IN162, DLL, 0), &mte = a.at(IN162, MTE, 0);
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-12);
  EXPECT_NEAR(0.01588, valueAt(dll, DLL, 1255.41), 1e-5);
  EXPECT_NEAR(7.7514, valueAt(a.at(IN162, RHO, 0), RHO, 293), 5e-5);
  EXPECT_NEAR(196.69, valueAt(a.at(IN162, E, 0), E, 293), 0.005);
  EXPECT_NEAR(1.44951e-5, valueAt(mte, MTE, 922 * (1 - 1e-9)), 1e-10);
  EXPECT_NEAR(1.44951e-5, valueAt(mte, MTE, 922 * (1 + 1e-9)), 1e-10);
  for (double T = 343; T <= 1255; T += 50) {
    const double e = valueAt(dll, DLL, T), slope = (valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5));
    EXPECT_NEAR(1, valueAt(a.at(IN162, CTE, 0), CTE, T) / slope, 1e-5) << T;
    EXPECT_NEAR(1, valueAt(a.at(IN162, RHO, 0), RHO, T) * std::pow(1 + e, 3) / 7.7514, 0.001) << T;
    EXPECT_NEAR(1, valueAt(mte, MTE, T) * (T - 293) / e, T < 600 ? 0.10 : 0.02) << T;
  }
}

TEST(NiAlloysP67, TensileDataAtTheirBreakpoints) {
  const Alloys& a = alloys();
  struct At {
    double T, uts, ys;
  };
  for (const At& s :
       {At{293, 1004.97, 815.03}, At{811, 1020.00, 795.00}, At{922, 1090.00, 855.00}, At{1255.41, 584.04, 448.83}}) {
    EXPECT_NEAR(s.uts, valueAt(a.at(IN162, UTS, 0), UTS, s.T), 0.005) << s.T;
    EXPECT_NEAR(s.ys, valueAt(a.at(IN162, YS, 0), YS, s.T), 0.005) << s.T;
  }
  for (double T = 293; T <= 1255; T += 10)
    EXPECT_LT(valueAt(a.at(IN162, YS, 0), YS, T), valueAt(a.at(IN162, UTS, 0), UTS, T)) << T;
}
