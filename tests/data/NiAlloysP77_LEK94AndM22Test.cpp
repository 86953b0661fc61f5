// LEK94 and M-22 (zDefineNiAlloysP77): the two records with their set
// counts, LEK94's density and melt curves in their own phases, and M-22's
// expansion, density and tensile curves as their source gives them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

constexpr long LEK94 = 3364, M22 = 1955;
constexpr int DLL = 0, UTS = 5, MTE = 8, YS = 13, CTE = 16, RHO = 24, VISCOSITY = 26, EL = 29, SURFACE_TENSION = 38;

const Alloys& alloys() {
  static const Alloys a(77, 77);
  return a;
}

}  // namespace

TEST(NiAlloysP77, AppendsLEK94AndM22) {
  expectRows(alloys(), 77,
             {{LEK94,
               "LEK94",
               {},
               "",
               "Ni",
               "bal. Ni, 6.8 Cr, 7.4 Co, 1.4 Mo, 1.4 W, 0.9 Ta, 0.9 Re, 15.2 Al, 1.2 Ti, 0.08 Hf (wt %)",
               2,
               1,
               1607,
               1666},
              {M22, "M-22", {}, "", "Ni", "71 Ni, 11 W, 6.3 Al, 5.7 Cr, 3 Ta, 2 Mo, 0.13 C, 0.6 Zr (wt %)", 7, 0}});
  const Alloys& a = alloys();
  expectSetsPerProperty(a.byId(LEK94), oneEach({RHO, VISCOSITY, SURFACE_TENSION}), 3);
  expectSetsPerProperty(a.byId(M22), oneEach({DLL, CTE, RHO, MTE, UTS, YS, EL}), 7);
  for (long uid : {LEK94, M22}) {
    expectOwnIdentifiers(a.byId(uid));
    expectDefaultVersionsAndContinuity(a.byId(uid));
  }
}

// LEK94: the density alone in the solid phase, the melt curves alone in the
// liquid phase.
TEST(NiAlloysP77, DensityAndMeltOfLEK94) {
  const Alloys& a = alloys();
  const BlockOfData& rho = a.at(LEK94, RHO, 0);
  EXPECT_EQ(293.15, rho.getTemperature(0));
  EXPECT_EQ(293.15, rho.getTemperature(1));
  EXPECT_EQ("8.33000000E+00", str(rho.getEquation(0)));
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ("", str(rho.reference));
  for (int p : {VISCOSITY, SURFACE_TENSION}) {
    EXPECT_EQ(nullptr, a.find(LEK94, p, 0)) << p;
    EXPECT_EQ("liquid", a.phaseLabel(LEK94, p, 1)) << p;
    EXPECT_EQ(0, a.at(LEK94, p, 1).getRefTemperatureK());
  }
  EXPECT_EQ(nullptr, a.find(LEK94, RHO, 1));
  const BlockOfData& mu = a.at(LEK94, VISCOSITY, 1);
  EXPECT_NEAR(std::exp(9104.50546 / 1700 - 10.1165158), valueAt(mu, VISCOSITY, 1700), 1e-12);
  EXPECT_GT(valueAt(mu, VISCOSITY, 1625), valueAt(mu, VISCOSITY, 1860));
  EXPECT_NEAR(1.744341, valueAt(a.at(LEK94, SURFACE_TENSION, 1), SURFACE_TENSION, 1557), 1e-6);
}

// M-22: dL/L zero at 293 K, the expansion coefficient its slope, the density
// the room-temperature density over (1 + dL/L)^3, the mean coefficient
// constant to 477 K; the tensile curves meet at their breakpoints.
TEST(NiAlloysP77, ExpansionAndTensileDataOfM22) {
  const Alloys& a = alloys();
  expectExpansionFollowsDlL(a, M22, 1e-6, 0.015);
  expectDensityFollowsDlL(a, M22, valueAt(a.at(M22, RHO, 0), RHO, 293), 2e-4);
  EXPECT_EQ(477, a.at(M22, MTE, 0).getTemperature(1));
  EXPECT_EQ(valueAt(a.at(M22, MTE, 0), MTE, 300), valueAt(a.at(M22, MTE, 0), MTE, 470));
  const BlockOfData& uts = a.at(M22, UTS, 0);
  EXPECT_NEAR(780.0, valueAt(uts, UTS, 811), 0.05);
  EXPECT_NEAR(835.0, valueAt(uts, UTS, 922), 0.05);
  EXPECT_NEAR(729.9, valueAt(uts, UTS, 293), 0.05);
  EXPECT_NEAR(542.9, valueAt(uts, UTS, 1255.41), 0.05);
  for (double T = 293; T <= 1255; T += 10) EXPECT_LT(valueAt(a.at(M22, YS, 0), YS, T), valueAt(uts, UTS, T)) << T;
  EXPECT_EQ("as-cast", a.phaseLabel(M22, UTS, 0));
  EXPECT_EQ("solid", a.phaseLabel(M22, DLL, 0));
}
