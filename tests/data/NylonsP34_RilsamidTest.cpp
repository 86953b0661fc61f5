// The Rilsamid polyamide 12 grades AESNO P302 TL, AMNO P20 TLD and AMNO P40
// TLD (zDefineNylonsPolyamidesP34): set counts and metadata, resistivity
// loops, dielectric curves, melt viscosity, tensile curves against the
// yield strength, and the tensile creep at 23 C of P302 TL and P40 TLD.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(34, 34, 7, 3);
  return n;
}

double at(const BlockOfData& d, int p, double x) { return valueAt(d, p, x); }

TEST(NylonsP34_Rilsamid, AppendsThreeGrades) {
  expectRecordCounts(run(), {{11769, 23, 10}, {11770, 10, 9}, {11771, 21, 6}}, 79);
  const struct {
    long uid;
    double tm;
  } grades[] = {{11769, 447.15}, {11770, 446.15}, {11771, 444.15}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run().byId(g.uid);
    EXPECT_DOUBLE_EQ(g.tm, m.getTmp());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(29, (int)m.getGenericPolymerType());
    EXPECT_FALSE(str(m.getMaterialNote()).empty());
    expectVersions(run(), g.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}, {P::PERCENT_ELONGATION, "974"}});
  }
  EXPECT_EQ(2, countSets(run().byId(11770), P::PERCENT_ELONGATION).singles);
  EXPECT_EQ(51, expectTestedAtTheirLabelTemperature(run(), {11769, 11770, 11771}));
}

// P302 TL's loop writes both conditionings, the AMNO grades' the
// conditioned value alone; every conductivity reads back the reciprocal.
TEST(NylonsP34_Rilsamid, ResistivityLoops) {
  expectResistivityPair(run(), 11769, 0, 0);
  expectResistivityPair(run(), 11769, 0, 1);
  const struct {
    long uid;
    double sigma;
  } grades[] = {{11769, 1e-12}, {11770, 1e-10}, {11771, 1e-9}};
  for (const auto& g : grades) {
    expectResistivityPair(run(), g.uid, 0, 0);
    EXPECT_NEAR(g.sigma, at(run().at(g.uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15),
                1e-12 * g.sigma);
  }
  EXPECT_EQ(nullptr, run().find(11770, P::ELECTRICAL_CONDUCTIVITY, 0, 1));
  EXPECT_EQ(nullptr, run().find(11771, P::ELECTRICAL_CONDUCTIVITY, 0, 1));
}

// The two AMNO grades' permittivity falls from 8 at 100 Hz to 4 at 1 MHz
// (the sheet's line for P20 TLD), their dissipation factor with it; both
// are linear in ln f and P40 TLD's texts are P20 TLD's.  P302 TL has none.
TEST(NylonsP34_Rilsamid, DielectricCurves) {
  expectRenyDielectrics(run(), {{11770, 0, 8.0, 4.0, 0.12, 0.06}, {11771, 0, 8.0, 4.0, 0.12, 0.06}});
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_EQ(str(run().at(11770, p, 0, 0).getEquation(0)), str(run().at(11771, p, 0, 0).getEquation(0)));
    EXPECT_EQ(0, countSets(run().byId(11769), p).curves);
  }
}

TEST(NylonsP34_Rilsamid, MeltViscosity) {
  for (long uid : {11769L, 11770L, 11771L}) expectMeltThins(run(), uid, 3);
  // P40 TLD's curves have two segments that meet.
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = run().at(11771, P::APPARENT_VISCOSITY, 1, o);
    const double x = d.getTemperature(1);
    EXPECT_NEAR(segmentValue(d, 0, x), segmentValue(d, 1, x), 1e-3 * segmentValue(d, 0, x)) << o;
  }
}

// Each tensile curve starts at the origin and rises; P20 TLD's curves tested
// to yield end at its yield strength at their temperature.
TEST(NylonsP34_Rilsamid, TensileCurves) {
  EXPECT_EQ(3, expectTensileCurves(run(), 11769));
  EXPECT_EQ(3, expectTensileCurves(run(), 11770));
  const BlockOfData& ys = run().at(11770, P::YIELD_STRENGTH, 0);
  EXPECT_EQ(296.16, ys.getTemperature(1));
  EXPECT_EQ(1e10, ys.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& ss = run().at(11770, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double yield = at(ys, P::YIELD_STRENGTH, ss.getRefTemperatureK());
    EXPECT_NEAR(yield, at(ss, P::ENG_STRESS_ENG_STRAIN, ss.getTemperature(2)), 1e-3 * yield) << o;
  }
  // The sheet's -30 C curve of P302 TL: its segments meet at 0.025.
  expectJoins(run(), 11769, {{P::ENG_STRESS_ENG_STRAIN, 0, 0, 0, 0.025, 37.497, 0.01}});
}

// Creep at 23 C, 1 to 6 MPa: the moduli fall with time and stress and the
// isochronous curves agree with them; P302 TL's 1 MPa curve is the sheet's.
TEST(NylonsP34_Rilsamid, CreepAt23C) {
  for (long uid : {11769L, 11771L}) {
    EXPECT_GE(expectCreepSetsAgree(run(), uid, 0, {1, 2, 3, 4, 5, 6}), 25) << uid;
  }
  EXPECT_NEAR(0.3263, at(run().at(11769, P::CREEP_MODULUS_PLASTICS, 0, 0), P::CREEP_MODULUS_PLASTICS, 1), 1e-4);
  expectCreepStrengths(run(), 11769, 0, {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 1}, {2.5, 1000}});
  expectCreepStrengths(run(), 11771, 0, {{0.5, 1}, {1, 1}, {1.5, 1}, {2, 1}, {2.5, 100}});
  for (long uid : {11769L, 11771L}) EXPECT_GE(expectCreepStrengthsMeetIsochronous(run(), uid, 0, 0), 10) << uid;
  for (int p : {P::CREEP_MODULUS_PLASTICS, P::ISOCHRONOUS_CREEP, P::CREEP_STRENGTH})
    EXPECT_EQ(0, countSets(run().byId(11770), p).curves) << p;
}

}  // namespace
