// The compacted graphite and malleable irons of zDefineCastIronsP15: the
// four groups between their separators, the curves that follow one
// another, the sets the ferritic irons and the 2010 study's melts share,
// the 2002 study's iron's resistivity pair and Wiedemann-Franz
// conductivity, the malleable irons' stress-life curves, and segments that
// meet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& compactedAndMalleable() {
  static const CastIrons c(15, 15, 70, 15);
  return c;
}

constexpr long NI36 = 377, THERMOPHYSICAL = 378;
const long MELTS[] = {379, 380, 381, 382};

}  // namespace

TEST(CastIronsP15, FourGroupsBetweenSeparators) {
  const CastIrons& r = compactedAndMalleable();
  expectRecordsInARow(r, {377, -1, 9284, 9285, -1, 378, 379, 380, 381, 382, -1, 9280, 9281, 9282, 9283});
  for (int i : {1, 4, 10}) EXPECT_EQ(0, DataTest::countDataSets(r.record(i))) << i;
  EXPECT_EQ(1338.0, r.byId(THERMOPHYSICAL).getTsol());
  EXPECT_EQ(1409.0, r.byId(THERMOPHYSICAL).getTliq());
  EXPECT_EQ("A47-77", str(r.byId(9280).getMaterialStandard(MaterialStandardsEnums::ASTM)));
  EXPECT_EQ("SA47", str(r.byId(9280).getOtherNames()));
  EXPECT_EQ(str(r.byId(9281).getComposition()), str(r.byId(9283).getComposition()));
}

// The 36 Ni iron's density and coefficients follow its quoted expansion;
// the 2002 study's iron's density and mean coefficient follow its quoted
// four-segment expansion (the one-segment mean coefficient within 5 %
// across the eutectoid change), its conductivity is the Wiedemann-Franz
// value of its quoted resistivity and its diffusivity k / (rho cp).
TEST(CastIronsP15, CurvesFollowOneAnother) {
  const CastIrons& r = compactedAndMalleable();
  const BlockOfData& dll = r.at(NI36, P::DL_L, 0);
  expectFollowsLinearExpansion(dll, r.at(NI36, P::DENSITY, 0), nullptr, 0.001);
  expectCoefficientsFollowLinearExpansion(dll, r.at(NI36, P::CTE, 0), r.at(NI36, P::MTE, 0), 303, 0.002);
  const long U = THERMOPHYSICAL;
  const BlockOfData& expansion = r.at(U, P::DL_L, 0);
  expectFollowsLinearExpansion(expansion, r.at(U, P::DENSITY, 0), nullptr, 0.001);
  for (double T = 343; T <= 1453; T += 50) {
    const double secant = valueAt(expansion, P::DL_L, T) / (T - 293);
    EXPECT_NEAR(secant, valueAt(r.at(U, P::MTE, 0), P::MTE, T), 0.05 * secant) << T;
  }
  const BlockOfData& res = r.at(U, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& k = r.at(U, P::THERMAL_CONDUCTIVITY, 0);
  for (double T = 293; T <= 1338; T += 45) {
    const double wf = 2.443e-8 * T / valueAt(res, P::ELECTRICAL_RESISTIVITY, T) / 100;
    EXPECT_NEAR(wf, valueAt(k, P::THERMAL_CONDUCTIVITY, T), 0.01 * wf) << T;
  }
  for (int phase : {0, 1}) {
    const BlockOfData& cond = r.at(U, P::ELECTRICAL_CONDUCTIVITY, phase);
    EXPECT_TRUE(FeAlloysTest::sameCurve(r.at(U, P::ELECTRICAL_RESISTIVITY, phase), cond)) << phase;
    EXPECT_EQ("calculated as the reciprocal of the resistivity", str(cond.getNote())) << phase;
  }
  expectDiffusivityFollows(r, U, 1338, 0.06);
  EXPECT_EQ(1413.0, r.at(U, P::ELECTRICAL_RESISTIVITY, 1).getTemperature(0));
  EXPECT_EQ(1453.0, r.at(U, P::DENSITY, 1).getTemperature(0));
  EXPECT_EQ(1547.0, r.at(U, P::VISCOSITY, 1).getTemperature(0));
}

// The ferritic irons share one tensile curve; the 2010 study's melts share
// their specific heat, modulus and strength curves and differ in
// conductivity, each melt's diffusivity k / (7.15 cp).
TEST(CastIronsP15, SharedSets) {
  const CastIrons& r = compactedAndMalleable();
  EXPECT_TRUE(FeAlloysTest::sameCurve(r.at(9284, P::ULTIMATE_TENSILE_STRENGTH, 0),
                                      r.at(9285, P::ULTIMATE_TENSILE_STRENGTH, 0)));
  EXPECT_FALSE(FeAlloysTest::sameCurve(r.at(9284, P::YIELD_STRENGTH, 0), r.at(9285, P::YIELD_STRENGTH, 0)));
  EXPECT_EQ("976", str(r.at(9285, P::THERMAL_CONDUCTIVITY, 0).getAddEditHistoryVersionStr()));
  for (long uid : MELTS) {
    SCOPED_TRACE(uid);
    for (int p : {P::SPECIFIC_HEAT, P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::ULTIMATE_TENSILE_STRENGTH})
      EXPECT_EQ(str(r.at(379, p, 0).getEquation(0)), str(r.at(uid, p, 0).getEquation(0))) << p;
    for (int p : {P::YIELD_STRENGTH, P::ULTIMATE_TENSILE_STRENGTH})
      EXPECT_EQ(0.000238, r.at(uid, p, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
    const double rate = r.at(uid, P::ELASTIC_MODULUS, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    EXPECT_EQ(uid == 381 ? 0.000238 : 1e10, rate);
    const BlockOfData& cp = r.at(uid, P::SPECIFIC_HEAT, 0);
    for (double T = 293; T <= 873; T += 58) {
      const double expected = valueAt(r.at(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T) /
                              (7.15 * valueAt(cp, P::SPECIFIC_HEAT, T) * 4.184);
      EXPECT_NEAR(expected, valueAt(r.at(uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T), 0.01 * expected)
          << T;
    }
  }
  EXPECT_NE(str(r.at(379, P::THERMAL_CONDUCTIVITY, 0).getEquation(0)),
            str(r.at(380, P::THERMAL_CONDUCTIVITY, 0).getEquation(0)));
}

// The malleable irons' rotating-beam curves are fully reversed at 20 C; the
// 60003 grade holds more than the 48004.
TEST(CastIronsP15, MalleableStressLife) {
  const CastIrons& r = compactedAndMalleable();
  for (long uid : {9280, 9281, 9282, 9283}) {
    const BlockOfData& d = r.at(uid, P::FATIGUE_S_N_CURVE, 0, 0);
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK()) << uid;
    FeAlloysTest::expectExtras(d, -1, 1e10, 1.0);
  }
  EXPECT_GT(valueAt(r.at(9282, P::FATIGUE_S_N_CURVE, 0, 0), P::FATIGUE_S_N_CURVE, 10000),
            valueAt(r.at(9281, P::FATIGUE_S_N_CURVE, 0, 0), P::FATIGUE_S_N_CURVE, 10000));
}

TEST(CastIronsP15, SegmentsMeetAtTheirBreakpoints) {
  const CastIrons& r = compactedAndMalleable();
  for (int i = 0; i < 15; ++i) expectSegmentsMeet(r.record(i), 1e-4);
}
