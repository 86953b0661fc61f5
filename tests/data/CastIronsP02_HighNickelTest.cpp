// The high-nickel heat-resistant cast alloys HP, HT, HU, HW and HX
// (zDefineCastIronsP02): five records in a row, the rupture lines and the
// master curve that closes them, the expansion relations, HU's diffusivity
// from its conductivity, specific heat and density, and segments that meet.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& highNickel() {
  static const CastIrons c(2, 2, 40, 5);
  return c;
}

constexpr long HP = 272, HT = 273, HU = 274, HW = 275, HX = 276;

}  // namespace

TEST(CastIronsP02, FiveRecordsInARowWithHWNickelBased) {
  const CastIrons& r = highNickel();
  expectRecordsInARow(r, {HP, HT, HU, HW, HX});
  EXPECT_EQ("Ni Fe", str(r.byId(HW).getElementFamily()));
  EXPECT_EQ("Fe Ni", str(r.byId(HX).getElementFamily()));
  // HU's specific heat is that of a tested Soviet lot and stops at 1075 K.
  const BlockOfData& cp = r.at(HU, P::SPECIFIC_HEAT, 0);
  EXPECT_EQ("bal. Fe, 17 Cr, 39 Ni, 0.1 C max (wt %)", str(cp.getComposition()));
  EXPECT_EQ(1075.0, cp.getTemperature(cp.getNumOfEqu()));
}

// Each master curve gives the stresses of its rupture lines (in rising test
// temperature, 1400 F to 2000 F) within its stated spread and another 5 %.
TEST(CastIronsP02, MasterCurvesFollowTheirRuptureLines) {
  const CastIrons& r = highNickel();
  const struct {
    long uid;
    int lines;
    ElementTest::Lmp lmp;
  } rows[] = {
      {HP, 3, {15, 1144, 1367, 5}},  {HT, 4, {16, 1033, 1367, 5}},  {HU, 2, {11, 1144, 1256, 2}},
      {HW, 3, {17, 1033, 1256, 10}}, {HX, 4, {15, 1033, 1367, 10}},
  };
  for (const auto& row : rows) expectLotClosedByMasterCurve(r, row.uid, 0, row.lines, row.lmp);
  const BlockOfData& hp1600 = r.at(HP, P::STRESS_RUPTURE, 0, 0);
  EXPECT_NEAR(1144.2611, hp1600.getRefTemperatureK(), 1e-4);
  EXPECT_EQ(100000.0, hp1600.getTemperature(1));
  EXPECT_EQ(1000.0, r.at(HT, P::STRESS_RUPTURE, 0, 3).getTemperature(1));
}

// Every expansion coefficient is the slope of its linear expansion, and the
// densities follow the linear expansion.
TEST(CastIronsP02, DensityAndExpansionCoefficientFollowTheLinearExpansion) {
  const CastIrons& r = highNickel();
  for (long uid : {HP, HT, HU, HW, HX}) {
    SCOPED_TRACE(uid);
    expectFollowsLinearExpansion(r.at(uid, P::DL_L, 0), r.at(uid, P::DENSITY, 0), &r.at(uid, P::CTE, 0), 0.003);
  }
}

// HU's diffusivity is its conductivity over density and specific heat
// (cal/g-K, so times 4.184) over the specific heat's range.
TEST(CastIronsP02, HUsDiffusivityFollowsFromConductivitySpecificHeatAndDensity) {
  const CastIrons& r = highNickel();
  for (double T = 293; T <= 1075; T += 78.2) {
    const double k = valueAt(r.at(HU, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T);
    const double rhoCp = valueAt(r.at(HU, P::DENSITY, 0), P::DENSITY, T) *
                         valueAt(r.at(HU, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) * 4.184;
    const double a = valueAt(r.at(HU, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T);
    EXPECT_NEAR(k / rhoCp, a, 0.01 * a) << T;
  }
}

// The piecewise sets meet at their inner breakpoints; only HP carries the
// secant and the elastic modulus by orientation, HT one phase-level modulus.
TEST(CastIronsP02, SegmentsMeetAndModuliSitWhereTheyBelong) {
  const CastIrons& r = highNickel();
  for (int i = 0; i < 5; ++i) expectSegmentsMeet(r.record(i), 1e-4);
  EXPECT_EQ(3, r.at(HP, P::ELASTIC_MODULUS, 0, 1).getNumOfEqu());
  EXPECT_EQ(2, r.at(HP, P::ELASTIC_MODULUS, 0, 0).getNumOfEqu());
  EXPECT_EQ(2, r.at(HT, P::ELASTIC_MODULUS, 0).getNumOfEqu());
  for (long uid : {HU, HW, HX}) EXPECT_EQ(nullptr, r.find(uid, P::ELASTIC_MODULUS, 0)) << uid;
  EXPECT_EQ(1255.0, r.at(HP, P::ULTIMATE_TENSILE_STRENGTH, 0).getTemperature(3));
}
