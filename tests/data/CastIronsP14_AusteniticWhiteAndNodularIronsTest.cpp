// The high-nickel austenitic, high-chromium white and nodular irons of
// zDefineCastIronsP14: the three groups between their separators, the
// austenitic irons' stated values and the curves that follow one another,
// the white irons' tensile strength and rupture lines closed by master
// curves, the 80-60-03 iron's stress-strain curves, and segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& austeniticWhiteNodular() {
  static const CastIrons c(14, 14, 70, 18);
  return c;
}

constexpr long NI36 = 372, NI34 = 376, PEARLITIC = 375;

}  // namespace

TEST(CastIronsP14, ThreeGroupsBetweenSeparators) {
  const CastIrons& r = austeniticWhiteNodular();
  expectRecordsInARow(
      r, {372, -1, 373, 9302, 9304, 9303, 9296, 9297, 9305, 9298, 9299, 9300, 9301, -1, 374, 9276, 375, 376});
  for (int i : {1, 13}) {
    EXPECT_EQ(Material::BREAK_STRING, r.record(i).getFullName()) << i;
    EXPECT_EQ(0, DataTest::countDataSets(r.record(i))) << i;
  }
  const Material& pearlitic = r.byId(PEARLITIC);
  EXPECT_TRUE(pearlitic.getComposition().empty());
  EXPECT_EQ("F34100", str(pearlitic.getMaterialStandard(MaterialStandardsEnums::UNS)));
  EXPECT_EQ("80-60-03 ductile iron", str(pearlitic.getOtherNames()));
  EXPECT_EQ("austenitic cast iron, 99 HB", str(r.byId(NI36).getMaterialNote()));
}

// The austenitic irons: the source's values, the 0.1 % yield at orientation
// level; density and coefficients follow the expansion, the diffusivity is
// k / (rho cp) at the iron's hardness.  The 80-60-03 iron's expansion sets
// follow one another too, and its specific heat is the producer's, as its
// 60-45-10's.
TEST(CastIronsP14, CurvesFollowOneAnother) {
  const CastIrons& r = austeniticWhiteNodular();
  for (long uid : {NI36, NI34, PEARLITIC}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = r.at(uid, P::DL_L, 0);
    expectFollowsLinearExpansion(dll, r.at(uid, P::DENSITY, 0), nullptr, 0.001);
    expectCoefficientsFollowLinearExpansion(dll, r.at(uid, P::CTE, 0), r.at(uid, P::MTE, 0), 303, 0.002);
  }
  for (long uid : {NI36, NI34}) {
    SCOPED_TRACE(uid);
    EXPECT_TRUE(r.at(uid, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
    EXPECT_EQ("0.1% strain", r.orientationLabel(uid, P::YIELD_STRENGTH, 0, 0));
    const BlockOfData& k = r.at(uid, P::THERMAL_CONDUCTIVITY, 0, 0);
    const BlockOfData& a = r.at(uid, P::THERMAL_DIFFUSIVITY, 0, 0);
    for (double T = 293; T <= 500; T += 23) {
      const double rhoCp = valueAt(r.at(uid, P::DENSITY, 0), P::DENSITY, std::fmin(T, 400)) *
                           valueAt(r.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) * 4.184;
      const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, T) / rhoCp;
      EXPECT_NEAR(expected, valueAt(a, P::THERMAL_DIFFUSIVITY, T), 0.01 * expected) << T;
    }
  }
  static const CastIrons ductile(6, 6, 70, 13);
  expectSameSets(ductile, 292, r, PEARLITIC, {{P::SPECIFIC_HEAT, 0, -1}});
}

// The white irons' rupture lines are closed by their master curves, the
// nodular iron's too; the austenitic white iron holds more strength at
// 900 C than the ferritic ones.
TEST(CastIronsP14, WhiteIronsStrengthAndRupture) {
  const CastIrons& r = austeniticWhiteNodular();
  const struct {
    long uid;
    ElementTest::Lmp lmp;
  } lots[] = {{9296, {18.0, 866, 978, 5}},
              {9297, {18.0, 866, 978, 5}},
              {9301, {21.0, 866, 978, 5}},
              {9276, {24.0, 699, 811, 5}}};
  for (const auto& lot : lots) expectLotClosedByMasterCurve(r, lot.uid, 0, 2, lot.lmp);
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH;
  for (long uid : {9302L, 9303L, 9304L})
    EXPECT_GT(valueAt(r.at(9305, UTS, 0, 0), UTS, 1172), valueAt(r.at(uid, UTS, 0, 0), UTS, 1172)) << uid;
  EXPECT_EQ("annealed at $$1000C$$", r.orientationLabel(9304, UTS, 0, 0));
  EXPECT_EQ(977.0, r.at(9304, UTS, 0, 0).getTemperature(2));
  EXPECT_EQ(1562.7, r.at(9296, P::STRESS_RUPTURE, 0, 1).getTemperature(1));
}

// The 80-60-03 iron yields higher in compression at the faster rate and
// harder when oil quenched; every curve is at 20 C.
TEST(CastIronsP14, PearliticStressStrainCurves) {
  const CastIrons& r = austeniticWhiteNodular();
  const int C = P::COMP_TRUE_STRESS_STRAIN, T = P::TRUE_STRESS_TRUE_STRAIN;
  const double rates[] = {0.0033, 3.3e-05, 1e-05};
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = r.at(PEARLITIC, C, 0, o);
    EXPECT_EQ(rates[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
    EXPECT_DOUBLE_EQ(293.15, d.getRefTemperatureK()) << o;
    EXPECT_EQ(0u, str(d.getComposition()).find("bal. Fe, 2.51 C")) << o;
    if (o > 0) {
      EXPECT_GT(valueAt(r.at(PEARLITIC, C, 0, o - 1), C, 0), valueAt(d, C, 0)) << o;
    }
  }
  EXPECT_GT(valueAt(r.at(PEARLITIC, T, 1, 0), T, 0), valueAt(r.at(PEARLITIC, T, 0, 0), T, 0));
  EXPECT_EQ("oil quenched", r.phaseLabel(PEARLITIC, T, 1));
  EXPECT_EQ(1e10, r.at(PEARLITIC, T, 1, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(13.0, r.at(PEARLITIC, P::ULTIMATE_TENSILE_STRENGTH, 0).getTemperature(0));
}

TEST(CastIronsP14, SegmentsMeetAtTheirBreakpoints) {
  const CastIrons& r = austeniticWhiteNodular();
  for (int i = 0; i < 18; ++i) expectSegmentsMeet(r.record(i), 1e-4);
}
