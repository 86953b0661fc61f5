// The AAR M101 steel castings and the ductile irons (zDefineCastIronsP06):
// the records with the separator third, the castings' physical data shared
// with the AAR wheels, the magnetization curves stored once per property
// beside their inverses, EN-GJS-500-14's elastic constants, the solid and
// liquid thermophysical curves of ASTM 80-55-06, the fatigue test
// conditions, and segments that meet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CastIronsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace CastIronsTest;
using P = DefinePropNames;

const CastIrons& castingsAndDuctile() {
  static const CastIrons c(6, 6, 90, 13);
  return c;
}

constexpr long M101_C = 290, M101_E = 291, FERRITIC = 292, IRON_C = 9313, IRON_A = 9311, IRON_B = 9312, ANNEALED = 9309,
               GJS500 = 18889, GJS600 = 293, GJV350 = 15118, GJV400 = 15119, GJS700 = 10294;
constexpr double CAL_TO_J = 4.184;

// The annealed iron's magnetization note, which its resistivity pair takes.
std::string h0Note(const CastIrons& r) {
  return str(r.at(9309, DefinePropNames::MAGNETIC_FIELD_INTENSITY_H, 0).getNote());
}

}  // namespace

TEST(CastIronsP06, CastingsThenSeparatorThenDuctileIrons) {
  const CastIrons& r = castingsAndDuctile();
  expectRecordsInARow(
      r, {M101_C, M101_E, -1, FERRITIC, IRON_C, IRON_A, IRON_B, ANNEALED, GJS500, GJS600, GJV350, GJV400, GJS700});
  const Material& separator = r.record(2);
  EXPECT_EQ(Material::BREAK_STRING, separator.getFullName());
  EXPECT_EQ(0, DataTest::countDataSets(separator));
  EXPECT_TRUE(r.byId(FERRITIC).getComposition().empty());
  EXPECT_EQ(1413.15, r.byId(GJS600).getTsol());
  EXPECT_EQ(1508.15, r.byId(GJS600).getTliq());
}

// The M101 castings carry the AAR wheels' physical sets and grade C's
// resistivity texts; grade C has tension curves for two heat treatments at
// 2e-4/s.
TEST(CastIronsP06, M101CastingsShareTheWheelsPhysicalData) {
  const CastIrons& r = castingsAndDuctile();
  static const CastIrons wheels(5, 5, 110, 12);
  const long AAR_C = 289;
  std::vector<SetSlot> slots = carbonSteelPhysicalSlots();
  slots.push_back({P::ELECTRICAL_RESISTIVITY, 0, 0});
  slots.push_back({P::ELECTRICAL_CONDUCTIVITY, 0, 0});
  for (long uid : {M101_C, M101_E}) expectSameSets(wheels, AAR_C, r, uid, slots);
  for (int q : {0, 1}) {
    const BlockOfData& tension = r.at(M101_C, P::TRUE_STRESS_TRUE_STRAIN, q, 0);
    EXPECT_EQ(0.0002, tension.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q;
    EXPECT_DOUBLE_EQ(293.15, tension.getRefTemperatureK()) << q;
  }
  // The quenched and tempered steel yields higher than the normalized one.
  EXPECT_GT(valueAt(r.at(M101_C, P::TRUE_STRESS_TRUE_STRAIN, 0, 0), P::TRUE_STRESS_TRUE_STRAIN, 0),
            valueAt(r.at(M101_C, P::TRUE_STRESS_TRUE_STRAIN, 1, 0), P::TRUE_STRESS_TRUE_STRAIN, 0));
  EXPECT_EQ("normalized & tempered", r.phaseLabel(M101_C, P::TRUE_STRESS_TRUE_STRAIN, 1));
}

// Each of the four irons stores one B-H curve for the flux density and both
// permeabilities; its H-B curve gives the field back, and the two curves
// pair their end values.  The annealed iron labels its magnetic sets so,
// its resistivity pair and density "solid".
TEST(CastIronsP06, MagnetizationCurvesStoredOncePerPropertyBesideTheirInverses) {
  const CastIrons& r = castingsAndDuctile();
  for (long uid : {IRON_C, IRON_A, IRON_B, ANNEALED}) {
    expectMagnetizationPair(r, uid);
    EXPECT_DOUBLE_EQ(293.15, r.at(uid, P::MAGNETIC_FLUX_DENSITY_B, 0).getRefTemperatureK()) << uid;
  }
  EXPECT_EQ("annealed", r.phaseLabel(ANNEALED, P::MAGNETIC_FLUX_DENSITY_B, 0));
  EXPECT_EQ("solid", r.phaseLabel(ANNEALED, P::DENSITY, 0));
  const BlockOfData& res = r.at(ANNEALED, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& cond = r.at(ANNEALED, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(res.isSinglePointData() && cond.isSinglePointData());
  EXPECT_NEAR(1 / 5.2e-7, valueAt(cond, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1);
  EXPECT_EQ(0u, str(cond.getNote()).find(h0Note(r) + ", calculated as the reciprocal of the resistivity"));
}

// EN-GJS-500-14's shear and bulk moduli are E / (2 (1 + v)) and
// E / (3 (1 - 2 v)) of its modulus and Poisson's ratio; its torsional
// strain-life curve lies above the axial one, both at 293.15 K.
TEST(CastIronsP06, GJS500ElasticConstantsAndStrainLife) {
  const CastIrons& r = castingsAndDuctile();
  auto single = [&](int p) { return valueAt(r.at(GJS500, p, 0), p, 293.15); };
  const double E = single(P::ELASTIC_MODULUS), v = single(P::POISSONS_RATIO);
  EXPECT_NEAR(E / (2 * (1 + v)), single(P::SHEAR_MODULUS), 0.01);
  EXPECT_NEAR(E / (3 * (1 - 2 * v)), single(P::BULK_MODULUS), 0.01);
  const BlockOfData& axial = r.at(GJS500, P::FATIGUE_E_N_CURVE, 0, 0);
  const BlockOfData& torsional = r.at(GJS500, P::FATIGUE_E_N_CURVE, 0, 1);
  for (double n = 300; n < 5e5; n *= 10)
    EXPECT_GT(valueAt(torsional, P::FATIGUE_E_N_CURVE, n), valueAt(axial, P::FATIGUE_E_N_CURVE, n)) << n;
  for (const BlockOfData* d : {&axial, &torsional}) {
    EXPECT_EQ(293.15, d->getRefTemperatureK());
    FeAlloysTest::expectExtras(*d, -1, 1e10, 1.0);
    EXPECT_EQ("994", str(d->getAddEditHistoryVersionStr()));
  }
}

// ASTM 80-55-06: the expansion of solid and melt follows the density from
// 293 K and 1573 K, the coefficients are its slope and secant (the solid's
// coefficient steps at the phase change), the diffusivity is
// k / (rho cp), and the melt's specific heat is one constant.
TEST(CastIronsP06, GJS600SolidAndLiquidThermophysicalCurves) {
  const CastIrons& r = castingsAndDuctile();
  const struct {
    int phase;
    double T0, meanFrom;
  } phases[] = {{0, 293, 303}, {1, 1573, 1583}};
  for (const auto& ph : phases) {
    SCOPED_TRACE(ph.phase);
    const BlockOfData& dll = r.at(GJS600, P::DL_L, ph.phase);
    const BlockOfData& rho = r.at(GJS600, P::DENSITY, ph.phase);
    EXPECT_EQ(ph.T0, dll.getRefTemperatureK());
    const double rho0 = valueAt(rho, P::DENSITY, ph.T0);
    for (int i = 0; i <= 10; ++i) {
      const double T = rho.getTemperature(0) + (rho.getTemperature(rho.getNumOfEqu()) - rho.getTemperature(0)) * i / 10;
      const double expected = std::cbrt(rho0 / valueAt(rho, P::DENSITY, T)) - 1;
      EXPECT_NEAR(expected, valueAt(dll, P::DL_L, T), 1e-5) << T;
    }
    expectCoefficientsFollowLinearExpansion(dll, r.at(GJS600, P::CTE, ph.phase), r.at(GJS600, P::MTE, ph.phase),
                                            ph.meanFrom, 0.01);
  }
  const BlockOfData& cte = r.at(GJS600, P::CTE, 0);
  EXPECT_GT(DataTest::polynomialValue(cte.getEquation(1), 1078.15),
            DataTest::polynomialValue(cte.getEquation(0), 1078.15));
  const BlockOfData& liquidCp = r.at(GJS600, P::SPECIFIC_HEAT, 1);
  EXPECT_EQ(1451.0, liquidCp.getTemperature(0));
  EXPECT_EQ(valueAt(liquidCp, P::SPECIFIC_HEAT, 1500), valueAt(liquidCp, P::SPECIFIC_HEAT, 1700));
  const BlockOfData& a = r.at(GJS600, P::THERMAL_DIFFUSIVITY, 0);
  EXPECT_EQ(6, a.getNumOfEqu());
  EXPECT_EQ(1086.57, a.getTemperature(5));
  for (double T = 300; T <= 1370; T += 35) {
    const double k = valueAt(r.at(GJS600, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T);
    const double rhoCp = valueAt(r.at(GJS600, P::DENSITY, 0), P::DENSITY, T) *
                         valueAt(r.at(GJS600, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) * CAL_TO_J;
    EXPECT_NEAR(k / rhoCp, valueAt(a, P::THERMAL_DIFFUSIVITY, T), 0.03 * k / rhoCp) << T;
  }
  for (int p : {P::DENSITY, P::DL_L, P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ("994", str(r.at(GJS600, p, 0).getAddEditHistoryVersionStr())) << p;
    EXPECT_EQ(0u, str(r.at(GJS600, p, 0).getComposition()).find("bal. Fe, 3.61 C, 2.91 Si")) << p;
  }
  EXPECT_EQ("948", str(r.at(GJS600, P::ELASTIC_MODULUS, 0).getAddEditHistoryVersionStr()));
}

// Test temperatures become reference temperatures; the thermo-mechanical
// curves have neither (1e10) nor an R ratio; the heavy-section castings are
// two phases with their tested lots, each curve levelling off at 2e6
// cycles.
TEST(CastIronsP06, FatigueTestConditions) {
  const CastIrons& r = castingsAndDuctile();
  const double celsius[] = {20, 175, 300, 400};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = r.at(GJS600, P::FATIGUE_E_N_CURVE, 0, o);
    EXPECT_DOUBLE_EQ(celsius[o] + 273.15, d.getRefTemperatureK()) << o;
    FeAlloysTest::expectExtras(d, -1, 1e10, 1.0);
  }
  for (long uid : {GJV350, GJV400}) {
    for (int p : {P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE}) {
      const BlockOfData& d = r.at(uid, p, 0, 0);
      EXPECT_EQ(1e10, d.getRefTemperatureK()) << uid << "|" << p;
      EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid << "|" << p;
      EXPECT_EQ("956", str(d.getAddEditHistoryVersionStr())) << uid << "|" << p;
    }
  }
  EXPECT_EQ("thermo-mechanical fatigue", r.phaseLabel(GJV350, P::FATIGUE_S_N_CURVE, 0));
  for (int q : {0, 1}) {
    const BlockOfData& d = r.at(GJS700, P::FATIGUE_S_N_CURVE, q, 0);
    EXPECT_EQ(2000000.0, d.getTemperature(1)) << q;
    EXPECT_EQ(valueAt(d, P::FATIGUE_S_N_CURVE, 3e6), valueAt(d, P::FATIGUE_S_N_CURVE, 9e6)) << q;
    EXPECT_EQ(0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q;
    EXPECT_EQ(0u, str(d.getComposition()).find("bal. Fe, 3.")) << q;
  }
  EXPECT_NE(str(r.at(GJS700, P::FATIGUE_S_N_CURVE, 0, 0).getComposition()),
            str(r.at(GJS700, P::FATIGUE_S_N_CURVE, 1, 0).getComposition()));
}

// Every piecewise set meets at its inner breakpoints but ASTM 80-55-06's
// expansion coefficient, which steps at the phase change.
TEST(CastIronsP06, SegmentsMeetAtTheirBreakpoints) {
  const CastIrons& r = castingsAndDuctile();
  for (int i = 0; i < 13; ++i) {
    const bool gjs600 = r.record(i).getUniqueID() == GJS600;
    expectSegmentsMeet(r.record(i), 1e-4, gjs600 ? std::vector<SetSlot>{{P::CTE, 0, -1}} : std::vector<SetSlot>{});
  }
}
