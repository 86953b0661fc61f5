// GW92K and HM11 (zDefineMgAlloysP15): the two separators and records, the
// GW92K routes (tensile values, flow curves at 20 C whose notes grow with the
// processing steps and state the tensile values), and HM11's resistivity
// twin and diffusivity from its conduction, specific heat and density.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long GW92K = 18919, HM11 = 1692;
const WeightedClassRun& run() { return classRun(15, 50, 4); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP15, AppendsTwoSeparatorsGW92KAndHM11) {
  expectOnlyItsRecords(run());
  expectSeparator(run().record(0));
  expectSeparator(run().record(2));
  expectIdentity(run().record(1), GW92K, "GW92K", "bal. Mg, 9.26 Gd, 2.08 Y, 0.36 Zr (wt %)");
  expectIdentity(run().record(3), HM11, "HM11", "bal. Mg, 1.2 Th, 1.2 Mn (wt %)");
  EXPECT_EQ(9, countSets(run().record(1)).singles);
  EXPECT_EQ(3, countSets(run().record(1)).curves);
  EXPECT_EQ(3, countSets(run().record(1), P::TRUE_STRESS_TRUE_STRAIN).curves);
  EXPECT_EQ(1, countSets(run().record(3)).singles);
  EXPECT_EQ(5, countSets(run().record(3)).curves);
}

// Each route: its tensile values at 0.001/s, its flow curve at 20 C whose
// note states the same tensile strength (and the flow curve's own yield),
// and a note that begins with the route before it.
TEST(MgAlloysP15, GW92KRoutes) {
  const struct {
    const char* label;
    double uts, ys, elongation, flowYs, end;
  } routes[] = {{"as-extruded", 290, 265, 5, 265, 0.033},
                {"extruded, forged at room temperature", 350, 305, 14, 305, 0.079},
                {"extruded, forged at elevated temperature", 350, 330, 18.6, 320, 0.1}};
  const std::string gage = ", LL(10 mm, 3.5 mm, 2.5 mm)LL gage section";
  std::string before;
  for (int ph = 0; ph < 3; ++ph) {
    const auto& r = routes[ph];
    const int props[] = {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION};
    const double values[] = {r.uts, r.ys, r.elongation};
    for (int k = 0; k < 3; ++k) {
      const BlockOfData& d = set(GW92K, props[k], ph, 0);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_EQ(values[k], at(d, props[k], 293.15)) << ph << " " << props[k];
      EXPECT_EQ(0.001, extraValue(d));
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ("0.001/s", run().orientationLabel(GW92K, props[k], ph, 0));
      EXPECT_EQ(r.label, run().phaseLabel(GW92K, props[k], ph));
    }
    const std::string note = str(set(GW92K, P::YIELD_STRENGTH, ph, 0).note);
    ASSERT_GT(note.size(), gage.size());
    EXPECT_EQ(gage, note.substr(note.size() - gage.size()));
    EXPECT_EQ(0u, note.find(before)) << note;
    before = note.substr(0, note.size() - gage.size());
    const BlockOfData& flow = set(GW92K, P::TRUE_STRESS_TRUE_STRAIN, ph, 0);
    EXPECT_EQ(0u, str(flow.getNote()).find(note)) << str(flow.getNote());
    EXPECT_EQ(r.uts, noteValue(str(flow.getNote()), "UTS"));
    EXPECT_EQ(r.flowYs, noteValue(str(flow.getNote()), "YS"));
    EXPECT_EQ(r.end, flow.getTemperature(1));
    EXPECT_DOUBLE_EQ(293.15, flow.getRefTemperatureK());
    EXPECT_EQ(0.001, extraValue(flow));
    EXPECT_EQ("tested at $$20C$$, 0.001/s", run().orientationLabel(GW92K, P::TRUE_STRESS_TRUE_STRAIN, ph, 0));
  }
}

// HM11: the conductivity twin of the resistivity, the diffusivity as
// k / (rho cp) with the constant density, and the density without note or
// reference.
TEST(MgAlloysP15, HM11ConductionAndDiffusivity) {
  FeAlloysTest::expectTwin(set(HM11, P::ELECTRICAL_RESISTIVITY, 0, 0), set(HM11, P::ELECTRICAL_CONDUCTIVITY, 0, 0),
                           "T5 temper, die cast");
  const double rho = at(set(HM11, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, 293);
  EXPECT_NEAR(1 / rho, at(set(HM11, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293), 1e-6 / rho);
  const BlockOfData& density = set(HM11, P::DENSITY, 0);
  EXPECT_TRUE(density.isSinglePointData());
  EXPECT_EQ("", str(density.note));
  EXPECT_EQ("", str(density.getReference()));
  for (double T : {293.0, 400.0, 534.0}) {
    const double fromK =
        at(set(HM11, P::THERMAL_CONDUCTIVITY, 0, 0), P::THERMAL_CONDUCTIVITY, T) /
        (4.184 * at(set(HM11, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) * at(density, P::DENSITY, 293));
    EXPECT_NEAR(fromK, at(set(HM11, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T), 0.01 * fromK) << T;
  }
  EXPECT_EQ("948", str(set(HM11, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
}

}  // namespace
