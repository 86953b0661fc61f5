// The hot-work steel H11 of zDefineToolSteelsP04: its record and sets by
// property and version, the strengths by hardness entered in ksi, the
// expansion group, resistivity and diffusivity, the tensile curves by heat
// treatment and exposure, the stress-strain curves, the fatigue curves and
// the stress-rupture lines closed by their master curve, and segments that
// meet.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& h11() {
  static const ToolSteels s(4, 4, 40, 1);
  return s;
}

constexpr long H11 = 2861;
constexpr double KSI_TO_MPA = 6.895, CAL_TO_J = 4.184;

}  // namespace

// One record with its solidus and liquidus; "958" marks the soft bar's
// conductivity and the four gear-tooth curves, "948 958" the average
// conductivity, the specific heat and the diffusivity.
TEST(ToolSteelsP04, OneRecordWithItsSetsByProperty) {
  const ToolSteels& r = h11();
  expectRecordsInARow(r, {H11});
  const Material& m = r.byId(H11);
  EXPECT_EQ(1643.15, m.getTsol());
  EXPECT_EQ(1698.15, m.getTliq());
  const std::vector<PropertySets> counts = {
      {P::THERMAL_CONDUCTIVITY, 7, 0}, {P::TRUE_STRESS_TRUE_STRAIN, 17, 0}, {P::ULTIMATE_TENSILE_STRENGTH, 9, 6},
      {P::FATIGUE_S_N_CURVE, 5, 0},    {P::YIELD_STRENGTH, 8, 6},           {P::FATIGUE_E_N_CURVE, 2, 0},
      {P::STRESS_RUPTURE, 3, 0},       {P::PERCENT_ELONGATION, 2, 6},       {P::COMP_TRUE_STRESS_STRAIN, 1, 0}};
  for (const PropertySets& c : counts) {
    const FeAlloysTest::SetCounts n = FeAlloysTest::countSets(m, c.property);
    EXPECT_EQ(c.curves, n.curves) << c.property;
    EXPECT_EQ(c.singles, n.singles) << c.property;
  }
  EXPECT_EQ(81, DataTest::countDataSets(m));
  std::map<std::string, int> versions;
  DataTest::forEachDataSet(
      m, [&](int, int, int, const BlockOfData& d) { ++versions[str(d.getAddEditHistoryVersionStr())]; });
  EXPECT_EQ(73, versions["948"]);
  EXPECT_EQ(5, versions["958"]);
  EXPECT_EQ(3, versions["948 958"]);
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY})
    EXPECT_EQ("948 958", str(r.at(H11, p, 0).getAddEditHistoryVersionStr())) << p;
  EXPECT_EQ("958", str(r.at(H11, P::THERMAL_CONDUCTIVITY, 0, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("948 958", str(r.at(H11, P::THERMAL_CONDUCTIVITY, 0, 6).getAddEditHistoryVersionStr()));
}

// The strengths by hardness, entered in whole ksi and stored in MPa; the
// tensile strength rises with hardness, the yield stands under it, the
// elongation falls; each orientation names its hardness.
TEST(ToolSteelsP04, StrengthsByHardnessFromKsi) {
  const ToolSteels& r = h11();
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION;
  double lastUts = 0, lastEl = 100;
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const double uts = valueAt(r.at(H11, UTS, 1, o), UTS, 293.15), ys = valueAt(r.at(H11, YS, 1, o), YS, 293.15);
    const double el = valueAt(r.at(H11, EL, 1, o), EL, 293.15);
    for (double v : {uts, ys}) EXPECT_NEAR(std::round(v / KSI_TO_MPA), v / KSI_TO_MPA, 1e-9) << v;
    EXPECT_GT(uts, lastUts);
    EXPECT_LT(ys, uts);
    EXPECT_LT(el, lastEl);
    lastUts = uts;
    lastEl = el;
    const std::string hardness = r.orientationLabel(H11, UTS, 1, o);
    EXPECT_EQ(0u, hardness.find("tempered to HRC "));
    EXPECT_EQ(hardness, r.orientationLabel(H11, YS, 1, o));
    EXPECT_EQ(hardness, str(r.at(H11, UTS, 1, o).note));
    EXPECT_EQ(hardness + ", 0.2% offset", str(r.at(H11, YS, 1, o).note));
  }
}

// The expansion group holds together; the resistivity is stored for both
// electrical properties; the diffusivity is k / (rho cp) of the average
// conductivity (orientation 6), the specific heat and the density.
TEST(ToolSteelsP04, ThermalAndElectricalSets) {
  const ToolSteels& r = h11();
  expectExpansionGroup(r, H11, 1073.16, 323, 0.002);
  const BlockOfData& res = r.at(H11, P::ELECTRICAL_RESISTIVITY, 0);
  FeAlloysTest::expectTwin(res, r.at(H11, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  const BlockOfData& avg = r.at(H11, P::THERMAL_CONDUCTIVITY, 0, 6);
  for (double T = 293; T <= 973; T += 40) {
    const double rhoCp = valueAt(r.at(H11, P::DENSITY, 0), P::DENSITY, T) *
                         valueAt(r.at(H11, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) * CAL_TO_J;
    const double expected = valueAt(avg, P::THERMAL_CONDUCTIVITY, T) / rhoCp;
    EXPECT_NEAR(expected, valueAt(r.at(H11, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T), 0.003 * expected)
        << T;
  }
  EXPECT_EQ(200.0, r.at(H11, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(0));
  EXPECT_EQ(203.0, r.at(H11, P::SPECIFIC_HEAT, 0).getTemperature(0));
  // Harder steels conduct less at room temperature.
  for (int o = 2; o < 6; ++o)
    EXPECT_LT(valueAt(r.at(H11, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, 293),
              valueAt(r.at(H11, P::THERMAL_CONDUCTIVITY, 0, o - 1), P::THERMAL_CONDUCTIVITY, 293))
        << o;
}

// Tensile curves: the military handbook's four exposures agree at room
// temperature and lose strength at 866 K the longer the exposure; the 2000
// study's three curves carry its batch and strain rate, the others neither.
TEST(ToolSteelsP04, TensileCurvesByTreatmentAndExposure) {
  const ToolSteels& r = h11();
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
  for (int p : {UTS, YS}) {
    for (int o = 2; o <= 4; ++o) {
      EXPECT_NEAR(valueAt(r.at(H11, p, 0, 1), p, 293), valueAt(r.at(H11, p, 0, o), p, 293), 1.0) << p << "|" << o;
      EXPECT_LT(valueAt(r.at(H11, p, 0, o), p, 866), valueAt(r.at(H11, p, 0, o - 1), p, 866)) << p << "|" << o;
    }
    EXPECT_EQ(str(r.at(H11, p, 0, 1).getReference()), str(r.at(H11, p, 0, 4).getReference())) << p;
  }
  const std::string batch = str(r.at(H11, UTS, 0, 8).getComposition());
  EXPECT_FALSE(batch.empty());
  for (auto [p, o] : {std::pair<int, int>{UTS, 8}, {YS, 7}, {P::PERCENT_ELONGATION, 1}}) {
    EXPECT_EQ(batch, str(r.at(H11, p, 0, o).getComposition())) << p;
    EXPECT_EQ(0.002, r.at(H11, p, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p;
  }
  for (int o = 0; o < 8; ++o) EXPECT_TRUE(r.at(H11, UTS, 0, o).getComposition().empty()) << o;
}

// Stress-strain: at 49 HRC the compression curve lies above the tension
// curve, which carries its strain rate and necking strain as metadata; the
// 47 HRC and the 2000 study's curves start at the origin, rise, and end
// within -15 % and +25 % of the yield strength of their treatment at their
// temperature (converted from C); the 32 HRC curve has no known strain rate.
TEST(ToolSteelsP04, StressStrainCurves) {
  const ToolSteels& r = h11();
  const int SS = P::TRUE_STRESS_TRUE_STRAIN, CS = P::COMP_TRUE_STRESS_STRAIN, YS = P::YIELD_STRENGTH;
  const BlockOfData& tension = r.at(H11, SS, 0, 0);
  for (double e = 0; e <= 0.6; e += 0.05) EXPECT_GT(valueAt(r.at(H11, CS, 0, 0), CS, e), valueAt(tension, SS, e)) << e;
  EXPECT_EQ(0.0003, tension.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(-0.15, tension.getTrueStrainAtOnsetOfNecking_eNStrainRate());
  const struct { int phase, curves, yieldOrientation; } grids[] = {{1, 8, 6}, {2, 7, 7}};
  for (const auto& g : grids) {
    for (int o = 0; o < g.curves; ++o) {
      SCOPED_TRACE(testing::Message() << g.phase << "|" << o);
      const BlockOfData& d = r.at(H11, SS, g.phase, o);
      const double last = d.getTemperature(d.getNumOfEqu()), T = d.getRefTemperatureK();
      EXPECT_NEAR(0.0, valueAt(d, SS, 0.0), 1e-6);
      for (double e = last / 40; e <= last; e += last / 40)
        EXPECT_GT(valueAt(d, SS, e), valueAt(d, SS, e - last / 40)) << e;
      const double yield = valueAt(r.at(H11, YS, 0, g.yieldOrientation), YS, T);
      EXPECT_GT(valueAt(d, SS, last), 0.85 * yield);
      EXPECT_LT(valueAt(d, SS, last), 1.25 * yield);
      EXPECT_NEAR(std::round(T - 273.15), T - 273.15, 1e-9) << T;
    }
  }
  EXPECT_EQ(1e10, r.at(H11, SS, 3, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// Fatigue: each gear-tooth curve meets its flat tail at its knee, the 1 %
// curves below the 50 % ones; the strain-life curves in vacuum outlast those
// in air, both on the 1995 study's batch at 600 C.  The rupture lines follow
// their master curve.
TEST(ToolSteelsP04, FatigueAndRupture) {
  const ToolSteels& r = h11();
  const int SN = P::FATIGUE_S_N_CURVE, EN = P::FATIGUE_E_N_CURVE, SR = P::STRESS_RUPTURE;
  double tail[4];
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = r.at(H11, SN, 1, o);
    tail[o] = valueAt(d, SN, 1e7);
    EXPECT_NEAR(tail[o], valueAt(d, SN, d.getTemperature(1)), 1e-6 * tail[o]) << o;
    EXPECT_DOUBLE_EQ(o < 2 ? 293.15 : 403.15, d.getRefTemperatureK()) << o;
    EXPECT_EQ(0.05, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
  }
  EXPECT_LT(tail[1], tail[0]);
  EXPECT_LT(tail[3], tail[2]);
  const BlockOfData& air = r.at(H11, EN, 0, 0);
  const BlockOfData& vacuum = r.at(H11, EN, 1, 0);
  EXPECT_EQ(str(air.getComposition()), str(vacuum.getComposition()));
  EXPECT_FALSE(air.getComposition().empty());
  for (double n = 2700; n <= 21000; n *= 1.5) EXPECT_GT(valueAt(vacuum, EN, n), valueAt(air, EN, n)) << n;
  for (const BlockOfData* d : {&air, &vacuum}) {
    EXPECT_DOUBLE_EQ(873.15, d->getRefTemperatureK());
    EXPECT_EQ(-1.0, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.001, d->getTrueStrainAtOnsetOfNecking_eNStrainRate());
  }
  const BlockOfData* master = r.find(H11, SR, 0, 2);
  ElementTest::expectLmp(master, r.orientation(H11, SR, 0, 2), {16.3, 823, 874, 4});
  ASSERT_TRUE(master);
  CastIronsTest::expectMasterCurveFollowsLines(*master, {&r.at(H11, SR, 0, 0), &r.at(H11, SR, 0, 1)}, 0.09);
}

TEST(ToolSteelsP04, SegmentsMeetAtTheirBreakpoints) { expectSegmentsMeet(h11().record(0), 2e-3); }
