// The hot-work steels H10 and H10A of zDefineToolSteelsP03: a separator,
// then their sets by property, the expansion groups, H10's conductivity and
// diffusivity by condition, its resistivity stored for both electrical
// properties, the tensile curves by strain rate, the true stress-strain
// grid, the fatigue curves with flat tails and the stress-rupture line on
// the tested batch, and segments that meet.
#include <gtest/gtest.h>

#include <string>

#include "data/ToolSteelsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ToolSteelsTest;
using P = DefinePropNames;

const ToolSteels& h10() {
  static const ToolSteels s(3, 3, 40, 3);
  return s;
}

constexpr long H10 = 2860, H10A = 11696;
constexpr double CAL_TO_J = 4.184;

double kelvin(double f) { return (f - 32) / 1.8 + 273.15; }

}  // namespace

TEST(ToolSteelsP03, SeparatorThenTwoRecordsWithTheirSets) {
  const ToolSteels& r = h10();
  expectRecordsInARow(r, {-1, H10, H10A});
  EXPECT_EQ(Material::BREAK_STRING, r.record(0).getFullName());
  EXPECT_EQ(0, DataTest::countDataSets(r.record(0)));
  expectSetsByProperty(r.byId(H10),
                       {{P::THERMAL_CONDUCTIVITY, 2, 0},
                        {P::THERMAL_DIFFUSIVITY, 2, 0},
                        {P::ELECTRICAL_RESISTIVITY, 1, 0},
                        {P::ELECTRICAL_CONDUCTIVITY, 1, 0},
                        {P::ULTIMATE_TENSILE_STRENGTH, 4, 0},
                        {P::YIELD_STRENGTH, 4, 0},
                        {P::PERCENT_ELONGATION, 4, 0},
                        {P::TRUE_STRESS_TRUE_STRAIN, 23, 0},
                        {P::FATIGUE_S_N_CURVE, 6, 0},
                        {P::STRESS_RUPTURE, 1, 0}},
                       54, {}, "");
  expectSetsByProperty(r.byId(H10A), {{P::ELASTIC_MODULUS, 0, 1}, {P::THERMAL_CONDUCTIVITY, 1, 0}}, 6, {}, "");
  EXPECT_TRUE(r.at(H10A, P::ELASTIC_MODULUS, 0).note.empty());
}

// Both expansion groups hold together; H10's resistivity is stored for both
// electrical properties; its diffusivities by condition are k / (rho cp) of
// the conductivity of that condition, the density and the specific heat;
// the annealed steel conducts better than the hardened one at room
// temperature.
TEST(ToolSteelsP03, ThermalAndElectricalSets) {
  const ToolSteels& r = h10();
  expectExpansionGroup(r, H10, 973.16, 323, 0.002);
  expectExpansionGroup(r, H10A, 973.16, 323, 0.002);
  const BlockOfData& res = r.at(H10, P::ELECTRICAL_RESISTIVITY, 0);
  FeAlloysTest::expectTwin(res, r.at(H10, P::ELECTRICAL_CONDUCTIVITY, 0), "unknown condition");
  for (int o : {0, 1}) {
    SCOPED_TRACE(o);
    EXPECT_EQ(r.orientationLabel(H10, P::THERMAL_CONDUCTIVITY, 0, o),
              r.orientationLabel(H10, P::THERMAL_DIFFUSIVITY, 0, o));
    for (double T = 293; T <= 873; T += 58) {
      const double k = valueAt(r.at(H10, P::THERMAL_CONDUCTIVITY, 0, o), P::THERMAL_CONDUCTIVITY, T);
      const double rhoCp = valueAt(r.at(H10, P::DENSITY, 0), P::DENSITY, T) *
                           valueAt(r.at(H10, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) * CAL_TO_J;
      EXPECT_NEAR(k / rhoCp, valueAt(r.at(H10, P::THERMAL_DIFFUSIVITY, 0, o), P::THERMAL_DIFFUSIVITY, T),
                  0.002 * k / rhoCp)
          << T;
    }
  }
  EXPECT_GT(valueAt(r.at(H10, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, 293),
            valueAt(r.at(H10, P::THERMAL_CONDUCTIVITY, 0, 1), P::THERMAL_CONDUCTIVITY, 293));
}

// The tensile curves: orientations 1 to 3 after rapid heating carry their
// strain rates (0.01, 1, 5e-5 /s) as extra numbers, orientation 0 (air
// cooled) none; at 923 K the faster tests keep more strength; every yield
// strength stands under the tensile strength of its orientation.
TEST(ToolSteelsP03, TensileCurvesByStrainRate) {
  const ToolSteels& r = h10();
  const double rates[] = {1e10, 0.01, 1, 5e-5};
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = r.at(H10, p, 0, o);
      EXPECT_EQ(rates[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << p << "|" << o;
      EXPECT_EQ(923.16, d.getTemperature(d.getNumOfEqu())) << p << "|" << o;
    }
  }
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
  EXPECT_GT(valueAt(r.at(H10, UTS, 0, 2), UTS, 923), valueAt(r.at(H10, UTS, 0, 1), UTS, 923));
  EXPECT_GT(valueAt(r.at(H10, UTS, 0, 1), UTS, 923), valueAt(r.at(H10, UTS, 0, 3), UTS, 923));
  EXPECT_EQ(735.0, r.at(H10, UTS, 0, 0).getTemperature(1));
  EXPECT_EQ(762.0, r.at(H10, YS, 0, 0).getTemperature(1));
  for (int o = 0; o < 4; ++o)
    for (double T = 293; T <= 923; T += 35)
      EXPECT_LT(valueAt(r.at(H10, YS, 0, o), YS, T), valueAt(r.at(H10, UTS, 0, o), UTS, T)) << o << " at " << T;
}

// The true stress-strain grid: phases 2, 1 and 0 at 1/s, 0.01/s and 5e-5/s
// (their extra numbers), 8, 7 and 8 test conditions, no 80 F curve at
// 0.01/s; the test temperatures stored as written (1200 F as 922.05 K), not
// converted; each curve rises with strain from its yield.
TEST(ToolSteelsP03, TrueStressStrainGrid) {
  const ToolSteels& r = h10();
  const int SS = P::TRUE_STRESS_TRUE_STRAIN;
  const double rates[] = {5e-5, 0.01, 1};
  const double kelvins[] = {299.82, 699.82, 922.05, 477.59, 699.82, 477.59, 922.05, 922.05};
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < 8; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const BlockOfData* d = r.find(H10, SS, q, o);
      EXPECT_EQ(!(q == 1 && o == 0), d != nullptr);
      if (!d) continue;
      EXPECT_EQ(rates[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(kelvins[o], d->getRefTemperatureK());
      EXPECT_EQ(0.0, d->getTemperature(0));
      const double last = d->getTemperature(1);
      for (double e = last / 20; e <= last; e += last / 20)
        EXPECT_GT(valueAt(*d, SS, e), valueAt(*d, SS, e - last / 20)) << e;
    }
  }
}

// The fatigue curves and the stress-rupture line are measured on the
// tested batch, whose composition differs from H10's; their test
// temperatures are converted from F; each fatigue curve is flat beyond its
// knee, fully reversed curves lying lower on their tails than R = 0 ones.
TEST(ToolSteelsP03, FatigueAndRuptureOnTheTestedBatch) {
  const ToolSteels& r = h10();
  const int SN = P::FATIGUE_S_N_CURVE, SR = P::STRESS_RUPTURE;
  const std::string batch = str(r.at(H10, SR, 0, 0).getComposition());
  EXPECT_FALSE(batch.empty());
  EXPECT_NE(str(r.byId(H10).getComposition()), batch);
  EXPECT_DOUBLE_EQ(kelvin(1000), r.at(H10, SR, 0, 0).getRefTemperatureK());
  const double F[] = {75, 75, 800, 800, 1000, 1000};
  double tail[6];
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = r.at(H10, SN, 0, o);
    EXPECT_EQ(batch, str(d.getComposition()));
    EXPECT_DOUBLE_EQ(kelvin(F[o]), d.getRefTemperatureK());
    EXPECT_EQ(o % 2 ? -1.0 : 0.0, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    tail[o] = valueAt(d, SN, d.getTemperature(2));
    EXPECT_DOUBLE_EQ(tail[o], valueAt(d, SN, d.getTemperature(1) * 1.5));
    EXPECT_GT(valueAt(d, SN, d.getTemperature(0)), tail[o]);
  }
  for (int t = 0; t < 3; ++t) EXPECT_LT(tail[2 * t + 1], tail[2 * t]) << t;
  // No other set of the class carries a batch.
  for (int i = 1; i < 3; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int o, const BlockOfData& d) {
      if (p != SN && p != SR) {
        EXPECT_TRUE(d.getComposition().empty()) << p << "|" << q << "|" << o;
      }
    });
}

TEST(ToolSteelsP03, SegmentsMeetAtTheirBreakpoints) {
  const ToolSteels& r = h10();
  for (int i = 0; i < 3; ++i) expectSegmentsMeet(r.record(i), 2e-3);
}
