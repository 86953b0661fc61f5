// Polystyrene and the NORYL 731 to 7310 grades against well-established
// handbook values: polystyrene's density, conductivity, heat capacity of
// glass and melt, diffusivity, ultrasonic moduli, melt surface tension and
// permittivity; the PPE/PS blends' density, moduli, expansion, conductivity,
// resistivity and dielectric values; every curve of the family sampled for
// sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::handbookFamily(); }

// Polystyrene (handbook): 1.04-1.05 g/cm3 (the record's 1 is an
// approximate value); conductivity 0.0015-0.0017 W/cm-K about 35 to 100 C;
// heat capacity of the glass 127 J/mol-K (30.4 cal/mol-K) at 298 K; the
// specific heat of the melt about 1.9 J/g-K (0.46 cal/g-K) at 400 K;
// diffusivity about 0.0012 cm2/s at room temperature; at 1 MHz the
// ultrasonic moduli E 3.5, G 1.3 and K 4 GPa and Poisson's ratio 0.34; the
// melt's surface tension 29 mN/m at 180 C; relative permittivity 2.55 and
// at 0.1 THz the same.  NORYL PPE/PS blends: 1.06 g/cm3; tensile modulus
// 2.2-2.7 GPa (731's ASTM value 2.86 a little above); expansion 55-80e-6
// 1/K about room temperature (the sheet's -40 to 40 C means 90-95e-6 lie
// above it); conductivity 0.0016-0.0022 W/cm-K; volume resistivity about
// 1e13 ohm-m; relative permittivity 2.5-2.9 and dissipation factor 0.0005
// to 0.002.
const Case CASES[] = {
    {1798, "Polystyrene (CC(C8H8)CC)", RHO, 0, -1, 293.15, 1.045, 0.05},
    {1798, "Polystyrene (CC(C8H8)CC)", K, 0, -1, 308, 0.0016, 0.06},
    {1798, "Polystyrene (CC(C8H8)CC)", K, 0, -1, 373, 0.0016, 0.08},
    {1798, "Polystyrene (CC(C8H8)CC)", HC, 1, -1, 298, 30.4, 0.03},
    {1798, "Polystyrene (CC(C8H8)CC)", CP, 1, -1, 400, 0.46, 0.05},
    {1798, "Polystyrene (CC(C8H8)CC)", DIF, 0, -1, 295, 0.0012, 0.15},
    {1798, "Polystyrene (CC(C8H8)CC)", E, 0, -1, 293, 3.5, 0.08},
    {1798, "Polystyrene (CC(C8H8)CC)", G, 0, -1, 293, 1.3, 0.08},
    {1798, "Polystyrene (CC(C8H8)CC)", B, 0, -1, 293, 4.0, 0.08},
    {1798, "Polystyrene (CC(C8H8)CC)", NU, 0, -1, 293, 0.34, 0.05},
    {1798, "Polystyrene (CC(C8H8)CC)", ST, 1, -1, 453.16, 0.0292, 0.05},
    {1798, "Polystyrene (CC(C8H8)CC)", DK, 0, 0, 1e11, 2.55, 0.03},
    {12130, "NORYL 731", RHO, 0, -1, 293, 1.06, 0.02},
    {12130, "NORYL 731", E, 0, 0, 293.15, 2.5, 0.15},
    {12130, "NORYL 731", FM, 0, 0, 293.15, 2.5, 0.1},
    {12130, "NORYL 731", MTE, 0, 2, 293, 8e-5, 0.2},
    {12132, "NORYL 731S", RHO, 0, -1, 293, 1.06, 0.02},
    {12132, "NORYL 731S", E, 0, 0, 293.15, 2.4, 0.1},
    {12132, "NORYL 731S", MTE, 0, 2, 293, 7e-5, 0.1},
    {12133, "NORYL 7310", K, 0, -1, 293.15, 0.0020, 0.12},
    {12133, "NORYL 7310", RES, 0, -1, 293.15, 1e13, 0.01},
    {12133, "NORYL 7310", DK, 0, 0, 1000, 2.65, 0.05},
    {12133, "NORYL 7310", DF, 0, 0, 1000, 0.0015, 0.35},
};

TEST(PPE_PSsP00_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(23, grades().expectAgreeingUnsourced(CASES));
}

// The glass softens towards its transition: the ultrasonic moduli at 100 C
// lie well below those at room temperature, the melt's surface tension at
// 120 C above that at 180 C, and the specific heat steps up through the
// transition.

TEST(PPE_PSsP00_HandbookValues, PolystyreneSoftensTowardsItsGlassTransition) {
  const auto v = [](int p, int q, double t) { return PPE_PSsTest::classRun(0, 6).value(1798, p, q, -1, t); };
  for (int p : {E, G, B}) {
    EXPECT_LT(v(p, 0, 373), 0.9 * v(p, 0, 293)) << p;
  }
  EXPECT_GT(v(ST, 1, 393), v(ST, 1, 453.16));
  EXPECT_GT(v(CP, 1, 380), 1.15 * v(CP, 1, 365));
}

// Every curve of the family over its x axis: density, moduli,
// diffusivity and surface tension fall with temperature, staying positive;
// heat capacity and specific heat rise with it, dL/L too.  Left out:
// polystyrene's melt conductivity, which peaks near 390 K, and its
// film's dissipation factor, lowest near 1.2 THz.  Poisson's ratio and the
// dielectric constants have no trend the family shares.
TEST(PPE_PSsP00_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {{1798, DF, 0, 0}};
  // Polystyrene: density none (a single value), 3 moduli, diffusivity,
  // surface tension, heat capacity and specific heat, the film's loss
  // exempted; 731 to 7310: density and 3 dL/L each, 7310's loss line.
  const int curves = 7 + 4 * 4 + 1;
  EXPECT_EQ(curves, PolymerGradesTest::expectCurveTrends(PPE_PSsTest::classFamily(0),
                                                         {{RHO, true, true},
                                                          {E, true, true},
                                                          {G, true, true},
                                                          {B, true, true},
                                                          {DIF, true, true},
                                                          {ST, true, true},
                                                          {HC, false, true},
                                                          {CP, false, true},
                                                          {DLL, false, false},
                                                          {DF, true, true}},
                                                         exempted));
}

}  // namespace
