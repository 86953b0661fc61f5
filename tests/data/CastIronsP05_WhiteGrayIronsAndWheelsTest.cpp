// The Ni-hard white irons, the British gray irons and the AAR cast steel
// wheels (zDefineCastIronsP05): three groups after separators, Ni-hard 4's
// resistivity pair, diffusivities from its conductivity, specific heat and
// density, its expansion relations and mended compressive strength, the
// wheels' physical data shared with the carbon-steel records, and segments
// that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& whiteGrayWheels() {
  static const CastIrons c(5, 5, 70, 12);
  return c;
}

constexpr long NI_HARD_1 = 281, NI_HARD_2 = 282, NI_HARD_4 = 283, BS_14 = 284, BS_17 = 285, BS_20 = 286;
constexpr long AAR_A = 287, AAR_B = 288, AAR_C = 289;
constexpr double CAL_TO_J = 4.184;

}  // namespace

TEST(CastIronsP05, ThreeGroupsEachAfterASeparator) {
  const CastIrons& r = whiteGrayWheels();
  expectRecordsInARow(r, {-1, NI_HARD_1, NI_HARD_2, NI_HARD_4, -1, BS_14, BS_17, BS_20, -1, AAR_A, AAR_B, AAR_C});
  for (int i : {0, 4, 8}) {
    EXPECT_EQ(Material::BREAK_STRING, r.record(i).getFullName()) << i;
    EXPECT_EQ("Fe", str(r.record(i).getElementFamily())) << i;
    EXPECT_EQ(0, DataTest::countDataSets(r.record(i))) << i;
  }
  // Phase labels belong to each property: Ni-hard 4's conductivity is by
  // casting under "stress relieved", its modulus "solid", its strength by
  // hardness.
  EXPECT_EQ(nullptr, r.find(NI_HARD_4, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("stress relieved", r.phaseLabel(NI_HARD_4, P::THERMAL_CONDUCTIVITY, 0));
  EXPECT_EQ("solid", r.phaseLabel(NI_HARD_4, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("hardness HRC 59", r.phaseLabel(NI_HARD_4, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(698.0, r.at(NI_HARD_1, P::ULTIMATE_TENSILE_STRENGTH, 0).getTemperature(1));
}

// Ni-hard 4's resistivity is stored for the resistivity and the
// conductivity; its diffusivities are k / (rho cp) of the cast forms'
// conductivity, its specific heat and its density at room temperature.
TEST(CastIronsP05, NiHard4ResistivityPairAndDiffusivities) {
  const CastIrons& r = whiteGrayWheels();
  const BlockOfData& res = r.at(NI_HARD_4, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& cond = r.at(NI_HARD_4, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(res.isSinglePointData() && cond.isSinglePointData());
  EXPECT_DOUBLE_EQ(8.5e-7, valueAt(res, P::ELECTRICAL_RESISTIVITY, 293.15));
  EXPECT_NEAR(1176470.59, valueAt(cond, P::ELECTRICAL_CONDUCTIVITY, 293.15), 0.01);
  EXPECT_EQ(0u, str(cond.getNote()).find("calculated as the reciprocal of the resistivity"));
  const double rhoCp = valueAt(r.at(NI_HARD_4, P::DENSITY, 0), P::DENSITY, 293) *
                       valueAt(r.at(NI_HARD_4, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15) * CAL_TO_J;
  for (int o : {0, 1}) {
    const double k = valueAt(r.at(NI_HARD_4, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, 293);
    const BlockOfData& a = r.at(NI_HARD_4, P::THERMAL_DIFFUSIVITY, 0, o);
    EXPECT_TRUE(a.isSinglePointData()) << o;
    EXPECT_NEAR(k / rhoCp, valueAt(a, P::THERMAL_DIFFUSIVITY, 293.15), 0.001 * k / rhoCp) << o;
    EXPECT_EQ(r.orientationLabel(NI_HARD_4, P::THERMAL_CONDUCTIVITY, 0, o),
              r.orientationLabel(NI_HARD_4, P::THERMAL_DIFFUSIVITY, 0, o));
  }
  EXPECT_EQ("sand cast", r.orientationLabel(NI_HARD_4, P::THERMAL_DIFFUSIVITY, 0, 0));
}

// Ni-hard 4's expansion: the coefficient is the slope of the linear
// expansion, the mean coefficient its secant from 293 K, the density follows
// it; the later edit is version 988.  Its compressive strength, mended from
// a tenth of the value, lies several times above its tensile strength.
TEST(CastIronsP05, NiHard4ExpansionAndMendedCompressiveStrength) {
  const CastIrons& r = whiteGrayWheels();
  const BlockOfData& dll = r.at(NI_HARD_4, P::DL_L, 0);
  expectFollowsLinearExpansion(dll, r.at(NI_HARD_4, P::DENSITY, 0), nullptr, 0.0005);
  expectCoefficientsFollowLinearExpansion(dll, r.at(NI_HARD_4, P::CTE, 0), r.at(NI_HARD_4, P::MTE, 0), 303, 0.002);
  for (int p : {P::DL_L, P::CTE, P::DENSITY, P::MTE})
    EXPECT_EQ("948 988", str(r.at(NI_HARD_4, p, 0).getAddEditHistoryVersionStr())) << p;
  const double compressive = valueAt(r.at(NI_HARD_4, P::COMPRESSIVE_STRENGTH, 0), P::COMPRESSIVE_STRENGTH, 293.15);
  EXPECT_EQ(2950.0, compressive);
  EXPECT_GT(compressive,
            4 * valueAt(r.at(NI_HARD_4, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, 293));
}

// The British gray irons: strength rises with the grade, the yield strength
// stays under the tensile strength, and the conductivity is the
// correlation's single value.
TEST(CastIronsP05, BritishGrayIronsByGrade) {
  const CastIrons& r = whiteGrayWheels();
  double before = 0;
  for (long uid : {BS_14, BS_17, BS_20}) {
    SCOPED_TRACE(uid);
    const BlockOfData& uts = r.at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0);
    const BlockOfData& ys = r.at(uid, P::YIELD_STRENGTH, 0);
    EXPECT_GT(valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 293), before);
    before = valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, 293);
    for (double T = 293; T <= ys.getTemperature(ys.getNumOfEqu()); T += 20)
      EXPECT_LT(valueAt(ys, P::YIELD_STRENGTH, T), valueAt(uts, P::ULTIMATE_TENSILE_STRENGTH, T)) << T;
    const BlockOfData& k = r.at(uid, P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(k.isSinglePointData());
    EXPECT_EQ("976", str(k.getAddEditHistoryVersionStr()));
    EXPECT_NE(std::string::npos, str(k.getNote()).find("+/- 20%"));
  }
  EXPECT_EQ(673.16, r.at(BS_17, P::YIELD_STRENGTH, 0).getTemperature(2));
}

// The three wheel grades carry the same thirteen physical sets, those of the
// carbon-steel records (LZ50 axle steel carries the same 1025, 1045,
// emissivity and elastic sets); their resistivity is stored for the
// resistivity and the conductivity, grade C's with a last constant of its
// own; their tension curves run from zero strain at 20 C.
TEST(CastIronsP05, WheelsShareTheCarbonSteelPhysicalData) {
  const CastIrons& r = whiteGrayWheels();
  static const WeightedClassRun axleSteels({"zDefineFeAlloysP009"}, 90, 4);
  const long LZ50 = 10222;
  for (long uid : {AAR_A, AAR_B, AAR_C}) expectSameSets(axleSteels, LZ50, r, uid, carbonSteelPhysicalSlots());
  for (long uid : {AAR_A, AAR_B, AAR_C}) {
    SCOPED_TRACE(uid);
    const BlockOfData& res = r.at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0);
    const BlockOfData& cond = r.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
    EXPECT_TRUE(FeAlloysTest::sameCurve(res, cond));
    EXPECT_NEAR(1.7309e-7, valueAt(res, P::ELECTRICAL_RESISTIVITY, 293), 1e-11);
    EXPECT_NEAR(5.7773e6, valueAt(cond, P::ELECTRICAL_CONDUCTIVITY, 293), 1e3);
    const BlockOfData& tension = r.at(uid, P::TRUE_STRESS_TRUE_STRAIN, 0, 0);
    EXPECT_EQ(293.15, tension.getRefTemperatureK());
    EXPECT_EQ(1e10, tension.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, tension.getTemperature(0));
  }
  const BlockOfData& a = r.at(AAR_A, P::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& c = r.at(AAR_C, P::ELECTRICAL_RESISTIVITY, 0, 0);
  EXPECT_TRUE(FeAlloysTest::sameCurve(a, r.at(AAR_B, P::ELECTRICAL_RESISTIVITY, 0, 0)));
  EXPECT_NE(str(a.getEquation(1)), str(c.getEquation(1)));
  EXPECT_NEAR(1, valueAt(c, P::ELECTRICAL_RESISTIVITY, 1300) / valueAt(a, P::ELECTRICAL_RESISTIVITY, 1300), 1e-4);
  EXPECT_EQ(0.044, r.at(AAR_C, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getTemperature(2));
  EXPECT_NE(str(r.at(AAR_A, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getReference()),
            str(r.at(AAR_C, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getReference()));
}

TEST(CastIronsP05, SegmentsMeetAtTheirBreakpoints) {
  for (int i = 0; i < 12; ++i) expectSegmentsMeet(whiteGrayWheels().record(i), 1e-4);
}
