// Ti - 30 Mo, the Ti-Sn and Ti-Zr alloys, the gamma titanium aluminide and
// the foams against well-established handbook values: room temperature and
// an elevated temperature; every curve of the class sampled over its range
// for sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p32() { return TiAlloysTest::auditedClass(32); }

const char* const TI30MO = "Ti - 30 Mo (wt %)";
const char* const TI2SN = "Ti - 2 Sn (wt %)";
const char* const TI10ZR = "Ti - 10 Zr (wt %)";
const char* const TNB = "Ti - 30 Al - 18 Nb (wt %)";

// Ti - 30 Mo: density about 5.4 g/cm3, Young's modulus of a stable beta
// alloy about 95 GPa.  Dilute Ti-Sn and Ti-Zr alpha alloys: density near
// titanium's, resistivity about 0.8e-6 ohm-m at room temperature for 2 % Sn,
// Young's modulus near titanium's 110 GPa at 10 % Zr.  A high-niobium gamma
// titanium aluminide: density about 4.1 to 4.2 g/cm3, mean expansion about
// 10e-6/K near room temperature, specific heat about 0.64 J/g-K at 673 K,
// conductivity about 16 W/m-K at 673 K and 20 W/m-K at 1000 K.
const HandbookCheck::Case CASES[] = {
    {18991, TI30MO, RHO, 0, -1, 293, 5.4, 0.02}, {18991, TI30MO, E, 0, -1, 293, 95, 0.05},
    {9053, TI2SN, RHO, 0, -1, 293, 4.53, 0.01},  {9053, TI2SN, RES, 0, -1, 293, 0.8e-6, 0.05},
    {9058, TI10ZR, E, 0, -1, 293, 110, 0.05},    {9535, TNB, RHO, 0, -1, 293, 4.15, 0.02},
    {9535, TNB, MTE, 0, -1, 373, 10e-6, 0.05},   {9535, TNB, CP, 0, -1, 673, 0.153, 0.05},
    {9535, TNB, K, 0, -1, 673, 0.16, 0.1},       {9535, TNB, K, 0, -1, 1000, 0.2, 0.1},
};

TEST(TiAlloysP32_HandbookValues, ValuesAgree) { TiAlloysTest::expectHandbookCases(p32(), CASES, 10); }

TEST(TiAlloysP32_HandbookValues, YieldBelowTensile) { p32().expectYieldBelowTensile(); }

// Density, moduli, strengths and rupture stresses fall; the expansion
// coefficients, conductivity, specific heat, resistivity, the stress
// against creep rate and the compressive true stress rise; dL/L rises from
// below zero.  Elongations, Poisson's ratio, the diffusivity, the surface
// tensions, the viscosity and the conductivity stored as resistivity are
// sampled for sign, and so are the Ti-Zr bulk moduli, which the source
// derives from E and G and which turn up a little above 900 K.
TEST(TiAlloysP32_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  const std::vector<int> rising = {
      MTE, CTE, K, CP, RES, DefinePropNames::CREEP_RATE, DefinePropNames::COMP_TRUE_STRESS_STRAIN};
  const std::vector<int> fromZero = {DLL};
  int curves = 0;
  for (int i = 0; i < 25; ++i) {
    const Material& m = p32().materials()[i];
    if (m.getUniqueID() < 0) continue;
    const bool tiZr = m.getUniqueID() >= 9058 && m.getUniqueID() <= 9060;
    TiAlloysTest::expectCurvesRunTheirWay(m, [&](int p, int, int) {
      ++curves;
      TiAlloysTest::CurveRule rule = TiAlloysTest::ruleFor(p, TiAlloysTest::fallingProperties(), rising, fromZero);
      if (tiZr && p == DefinePropNames::BULK_MODULUS) rule.direction = 0;
      return rule;
    });
  }
  EXPECT_EQ(81, curves);
}

}  // namespace
