// The gray irons by ASTM class and by composition and the two JIS irons
// (zDefineCastIronsP08): the records and designations, the class 40 modulus
// shared with the irons that take it, magnetization curves beside their
// inverses, the resistivity pairs, expansion, density and diffusivity that
// follow one another, the step of JIS FC170 at its phase change, the
// stress-strain curves that start at the yield of their temperature, the
// stress-life curves, and segments that meet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/MaterialStandardsEnums.h"
#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& grayIrons() {
  static const CastIrons c(8, 8, 70, 11);
  return c;
}

constexpr long CLASS_25 = 9306, CLASS_35 = 302, CLASS_40 = 303, LOW_SI = 304, CLASS_50 = 9271, FC170 = 17509,
               FCD50 = 17510, HIGH_SI = 9307, GRAY_3C = 305, CYLINDER_HEAD = 306, ANNEALED = 9308;
constexpr double LORENZ = 2.443e-8;  // W-ohm/K^2

}  // namespace

TEST(CastIronsP08, ElevenMaterialsInLoadOrder) {
  const CastIrons& r = grayIrons();
  expectRecordsInARow(
      r, {CLASS_25, CLASS_35, CLASS_40, LOW_SI, CLASS_50, FC170, FCD50, HIGH_SI, GRAY_3C, CYLINDER_HEAD, ANNEALED});
  EXPECT_EQ("FC150", str(r.byId(CLASS_25).getMaterialStandard(MaterialStandardsEnums::JIS)));
  EXPECT_EQ("A48-76 / A278-75", str(r.byId(CLASS_40).getMaterialStandard(MaterialStandardsEnums::ASTM)));
  const Material& fcd50 = r.byId(FCD50);
  EXPECT_EQ("134888", str(fcd50.getMaterialStandard(MaterialStandardsEnums::GB_GB_T)));
  EXPECT_EQ("J434", str(fcd50.getMaterialStandard(MaterialStandardsEnums::SAE)));
  EXPECT_EQ("J434 D5506", str(fcd50.getOtherNames()));
  for (long uid : {CLASS_25, LOW_SI, CLASS_50, HIGH_SI, GRAY_3C, ANNEALED}) {
    const BlockOfData& rho = r.at(uid, P::DENSITY, 0);
    EXPECT_TRUE(rho.isSinglePointData()) << uid;
    EXPECT_EQ(7.15, valueAt(rho, P::DENSITY, 293.15)) << uid;
  }
}

// The handbook's class 40 modulus is one curve: the class 40 iron quotes it
// for its unalloyed phase, the class 20 and class 35 irons and the 3 C iron
// take it with the same reference and tested lot.
TEST(CastIronsP08, Class40ModulusIsSharedByTheIronsThatTakeIt) {
  const CastIrons& r = grayIrons();
  static const CastIrons classTwenty(7, 7, 70, 11);
  const BlockOfData& quoted = r.at(CLASS_40, P::ELASTIC_MODULUS, 0);
  EXPECT_EQ("unalloyed", r.phaseLabel(CLASS_40, P::ELASTIC_MODULUS, 0));
  const std::vector<const BlockOfData*> takers = {&classTwenty.at(301, P::ELASTIC_MODULUS, 0),
                                                  &r.at(CLASS_35, P::ELASTIC_MODULUS, 0),
                                                  &r.at(GRAY_3C, P::ELASTIC_MODULUS, 0)};
  for (const BlockOfData* d : takers) {
    EXPECT_TRUE(FeAlloysTest::sameCurve(quoted, *d));
    EXPECT_EQ(str(quoted.getReference()), str(d->getReference()));
    EXPECT_EQ(str(quoted.getComposition()), str(d->getComposition()));
    EXPECT_EQ(str(takers[0]->getNote()), str(d->getNote()));
    EXPECT_NE(std::string::npos, str(d->getNote()).find("data for class 40 gray cast iron"));
  }
  EXPECT_NEAR(segmentValue(quoted, 0, 672), segmentValue(quoted, 1, 672), 1e-3);
}

// Each B-H curve is stored for the flux density and both permeabilities
// beside its H-B inverse; the class 40 iron's are polynomials in ln H and of
// ln H.  The class 25 iron's quoted curves part by 2.4 % at their low end.
TEST(CastIronsP08, MagnetizationCurvesBesideTheirInverses) {
  const CastIrons& r = grayIrons();
  expectMagnetizationPair(r, CLASS_25, 0.03);
  for (long uid : {CLASS_40, HIGH_SI, ANNEALED}) expectMagnetizationPair(r, uid);
  for (long uid : {CLASS_25, CLASS_40, HIGH_SI, ANNEALED})
    EXPECT_DOUBLE_EQ(293.15, r.at(uid, P::MAGNETIC_FLUX_DENSITY_B, 0).getRefTemperatureK()) << uid;
  EXPECT_EQ(7, r.at(CLASS_40, P::MAGNETIC_FLUX_DENSITY_B, 0).getEquationType());
  EXPECT_EQ(8, r.at(CLASS_40, P::MAGNETIC_FIELD_INTENSITY_H, 0).getEquationType());
  EXPECT_EQ(0u, str(r.at(CLASS_25, P::MAGNETIC_FIELD_INTENSITY_H, 0).getComposition()).find("bal. Fe, 3.5 C"));
  EXPECT_EQ("annealed", r.phaseLabel(ANNEALED, P::MAGNETIC_FLUX_DENSITY_B, 0));
}

// The class 40 iron's resistivity is stored for itself and the
// conductivity; its conductivity is the Wiedemann-Franz value, as its
// authors calculated the one from the other.  The annealed iron's single
// resistivity is stored twice.
TEST(CastIronsP08, ResistivityPairs) {
  const CastIrons& r = grayIrons();
  const BlockOfData& res = r.at(CLASS_40, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& cond = r.at(CLASS_40, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(FeAlloysTest::sameCurve(res, cond));
  EXPECT_EQ(str(res.getNote()) + ", calculated as the reciprocal of the resistivity", str(cond.getNote()));
  EXPECT_NEAR(1 / valueAt(res, P::ELECTRICAL_RESISTIVITY, 293), valueAt(cond, P::ELECTRICAL_CONDUCTIVITY, 293), 1.0);
  const BlockOfData& k = r.at(CLASS_40, P::THERMAL_CONDUCTIVITY, 0);
  for (double T = 293; T <= k.getTemperature(k.getNumOfEqu()); T += 40) {
    const double wf = LORENZ * T / valueAt(res, P::ELECTRICAL_RESISTIVITY, T) / 100;
    EXPECT_NEAR(wf, valueAt(k, P::THERMAL_CONDUCTIVITY, T), 0.005 * wf) << T;
  }
  const BlockOfData& single = r.at(ANNEALED, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& reciprocal = r.at(ANNEALED, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(single.isSinglePointData() && reciprocal.isSinglePointData());
  EXPECT_NEAR(1 / 9e-7, valueAt(reciprocal, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1.0);
  EXPECT_EQ(0u, str(reciprocal.getNote())
                    .find(str(r.at(ANNEALED, P::MAGNETIC_FIELD_INTENSITY_H, 0).getNote()) +
                          ", calculated as the reciprocal of the resistivity"));
}

// Densities follow their expansion; the coefficients are the expansion's
// slope and secant; the diffusivities are k / (rho cp) where the specific
// heat is given.
TEST(CastIronsP08, ExpansionDensityAndDiffusivityFollowOneAnother) {
  const CastIrons& r = grayIrons();
  for (long uid : {CLASS_35, CLASS_40, FCD50, CYLINDER_HEAD}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = r.at(uid, P::DL_L, 0);
    expectFollowsLinearExpansion(dll, r.at(uid, P::DENSITY, 0), nullptr, 0.001);
    expectCoefficientsFollowLinearExpansion(dll, r.at(uid, P::CTE, 0), r.at(uid, P::MTE, 0), 320, 0.02);
  }
  EXPECT_EQ(0.0, valueAt(r.at(CLASS_35, P::DL_L, 0), P::DL_L, 293));
  expectDiffusivityFollows(r, CLASS_35, 773, 0.01);
  expectDiffusivityFollows(r, CLASS_40, 900, 0.03);
  expectDiffusivityFollows(r, FC170, 773, 0.01);
  expectDiffusivityFollows(r, FCD50, 773, 0.01);
}

// JIS FC170: the quoted density steps up at the phase change; the expansion
// and its coefficients follow it on both sides and step with it.  The melt
// curves run from the liquidus, the specific heat to 1773.15 K.
TEST(CastIronsP08, FC170StepsAtThePhaseChange) {
  const CastIrons& r = grayIrons();
  const BlockOfData& rho = r.at(FC170, P::DENSITY, 0);
  const BlockOfData& dll = r.at(FC170, P::DL_L, 0);
  EXPECT_EQ(1078.0, rho.getTemperature(1));
  EXPECT_GT(segmentValue(rho, 1, 1078), segmentValue(rho, 0, 1078) + 0.05);
  const double rho0 = valueAt(rho, P::DENSITY, 293);
  for (double T = 293; T <= 1273; T += 35) {
    const double expected = std::cbrt(rho0 / valueAt(rho, P::DENSITY, T)) - 1;
    EXPECT_NEAR(expected, valueAt(dll, P::DL_L, T), 1e-5) << T;
  }
  EXPECT_LT(segmentValue(dll, 1, 1078), segmentValue(dll, 0, 1078));
  EXPECT_LT(segmentValue(r.at(FC170, P::MTE, 0), 1, 1078), segmentValue(r.at(FC170, P::MTE, 0), 0, 1078));
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ("988 994", str(r.at(FC170, p, 0).getAddEditHistoryVersionStr())) << p;
    const BlockOfData& melt = r.at(FC170, p, 1);
    EXPECT_EQ(1463.0, melt.getTemperature(0)) << p;
    EXPECT_EQ(1773.16, melt.getTemperature(1)) << p;
    EXPECT_EQ("994", str(melt.getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(0u, str(melt.getComposition()).find("bal. Fe, 3.72 C")) << p;
  }
  const BlockOfData& liquidCp = r.at(FC170, P::SPECIFIC_HEAT, 1);
  EXPECT_EQ(1773.15, liquidCp.getTemperature(1));
  EXPECT_TRUE(liquidCp.getComposition().empty());
  const BlockOfData& melt = r.at(FC170, P::DENSITY, 1);
  const BlockOfData& meltDll = r.at(FC170, P::DL_L, 1);
  EXPECT_EQ(1463.0, meltDll.getRefTemperatureK());
  for (double T = 1463; T <= 1773; T += 31) {
    const double expected = std::cbrt(valueAt(melt, P::DENSITY, 1463) / valueAt(melt, P::DENSITY, T)) - 1;
    EXPECT_NEAR(expected, valueAt(meltDll, P::DL_L, T), 2e-5) << T;
  }
  EXPECT_EQ(9, r.at(FC170, P::VISCOSITY, 1).getEquationType());
}

// The class 40 irons' tension curves start at the yield strength of their
// phase at their test temperature and stay under the tensile strength in
// engineering terms; test temperatures become reference temperatures and
// the strain rate is not given.
TEST(CastIronsP08, Class40StressStrainCurvesStartAtTheYieldOfTheirTemperature) {
  const CastIrons& r = grayIrons();
  const struct {
    int phase, orientation;
    double celsius;
  } curves[] = {{0, 0, 20}, {0, 1, 400}, {0, 2, 450}, {0, 3, 500}, {1, 0, 400}, {1, 1, 500}, {1, 2, 600}};
  for (const auto& c : curves) {
    SCOPED_TRACE(testing::Message() << c.phase << "|" << c.orientation);
    const BlockOfData& d = r.at(CLASS_40, P::TRUE_STRESS_TRUE_STRAIN, c.phase, c.orientation);
    const double T = c.celsius + 273.15;
    EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
    EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const double ys = valueAt(r.at(CLASS_40, P::YIELD_STRENGTH, c.phase), P::YIELD_STRENGTH, T);
    EXPECT_NEAR(ys, valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, 0), 0.02 * ys);
    const double strain = d.getTemperature(1);
    EXPECT_LT(valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, strain) / std::exp(strain),
              valueAt(r.at(CLASS_40, P::ULTIMATE_TENSILE_STRENGTH, c.phase), P::ULTIMATE_TENSILE_STRENGTH, T));
  }
  EXPECT_EQ("tested at $$500C$$, unknown strain rate", r.orientationLabel(CLASS_40, P::TRUE_STRESS_TRUE_STRAIN, 0, 3));
  // Gray iron yields about twice as high in compression as in tension.
  for (long uid : {CLASS_35, CLASS_40}) {
    const double tension = valueAt(r.at(uid, P::TRUE_STRESS_TRUE_STRAIN, 0, 0), P::TRUE_STRESS_TRUE_STRAIN, 0);
    const double compression = valueAt(r.at(uid, P::COMP_TRUE_STRESS_STRAIN, 0, 0), P::COMP_TRUE_STRESS_STRAIN, 0);
    EXPECT_GT(compression, 1.8 * tension) << uid;
    EXPECT_LT(compression, 2.5 * tension) << uid;
  }
}

// The stress-life curves: the class 50 irons level off at their endurance
// stress, the alloy iron above the plain one; every curve is fully reversed
// at 20 C.
TEST(CastIronsP08, StressLifeCurves) {
  const CastIrons& r = grayIrons();
  const BlockOfData& plain = r.at(CLASS_50, P::FATIGUE_S_N_CURVE, 0, 0);
  const BlockOfData& alloy = r.at(CLASS_50, P::FATIGUE_S_N_CURVE, 1, 0);
  for (const BlockOfData* d : {&plain, &alloy}) {
    EXPECT_NEAR(segmentValue(*d, 0, d->getTemperature(1)), segmentValue(*d, 1, d->getTemperature(1)), 0.01);
    EXPECT_EQ(valueAt(*d, P::FATIGUE_S_N_CURVE, 2e6), valueAt(*d, P::FATIGUE_S_N_CURVE, 9e6));
  }
  for (double n = 17000; n <= 1e7; n *= 3)
    EXPECT_GT(valueAt(alloy, P::FATIGUE_S_N_CURVE, n), valueAt(plain, P::FATIGUE_S_N_CURVE, n)) << n;
  for (const BlockOfData* d : {&plain, &alloy, &r.at(CLASS_25, P::FATIGUE_S_N_CURVE, 0, 0)}) {
    EXPECT_DOUBLE_EQ(293.15, d->getRefTemperatureK());
    FeAlloysTest::expectExtras(*d, -1, 1e10, 1.0);
  }
}

// Every piecewise set meets at its inner breakpoints but FC170's solid
// density and expansion, which step at the phase change.
TEST(CastIronsP08, SegmentsMeetAtTheirBreakpoints) {
  const CastIrons& r = grayIrons();
  const std::vector<SetSlot> steps = {{P::DENSITY, 0, -1}, {P::DL_L, 0, -1}, {P::CTE, 0, -1}, {P::MTE, 0, -1}};
  for (int i = 0; i < 11; ++i) {
    const bool fc170 = r.record(i).getUniqueID() == FC170;
    expectSegmentsMeet(r.record(i), 1e-4, fc170 ? steps : std::vector<SetSlot>{});
  }
}
