// AZ91 Be, AZ91 - 0.3 Ca - 0.2 Y and AZ92 (zDefineMgAlloysP08): the three
// records, the Ca-Y extrusions' single values and flow curves, AZ92's
// expansion, density and resistivity, and its rupture, creep-strength and
// isochronous curves against their master curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/MgAlloysTestSupport.h"

namespace {

using namespace MgAlloysTest;
using P = DefinePropNames;

constexpr long BE = 3374, CAY = 18945, AZ92 = 1690;
const WeightedClassRun& run() { return classRun(8, 30, 3); }

double at(const BlockOfData& d, int p, double x) { return FeAlloysTest::valueAt(d, p, x); }
const BlockOfData& set(long uid, int p, int phase, int o = -1) { return run().at(uid, p, phase, o); }

TEST(MgAlloysP08, AppendsThreeRecords) {
  expectOnlyItsRecords(run());
  expectIdentity(
      run().record(0), BE, "AZ91 Be",
      "bal. Mg, (8.3-9.7) Al, (0.35-1) Zn, 0.009 Be, 0.1 Cu max, 0.13 Mn min, 0.03 Ni max, 0.5 Si max (wt %)");
  expectDesignations(run().record(0), {});
  const Material& c = run().record(1);
  EXPECT_EQ(CAY, c.getUniqueID());
  EXPECT_EQ("AZ91 - 0.3 Ca - 0.2 Y (wt %)", str(c.getFullName()));
  EXPECT_EQ("SEN9", str(c.getOtherNames()));
  EXPECT_EQ("", str(c.getComposition()));
  EXPECT_EQ(0.0, c.getTliq());
  const Material& z = run().record(2);
  expectMaterialRecord(z, AZ92, "AZ92");
  expectDesignations(z, {{0, "M11920"}, {2, "Mg-Al9Zn2"}});
  EXPECT_EQ(718.15, z.getTsol());
  EXPECT_EQ(868.15, z.getTliq());
  const int curves[] = {2, 6, 57}, singles[] = {0, 8, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(curves[i], countSets(run().record(i)).curves) << i;
    EXPECT_EQ(singles[i], countSets(run().record(i)).singles) << i;
  }
}

// The Ca-Y extrusions: the single values are those their flow curves' notes
// state, the tension curves run from the yield to the UTS as true stress and
// the compression curves from the compressive yield; the strain-life curves
// sit at phase 3.
TEST(MgAlloysP08, CaYExtrusions) {
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& flow = set(CAY, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    expectStatedTension(flow, 0.01);
    const std::string note = str(flow.getNote());
    EXPECT_EQ(noteValue(note, "UTS"),
              at(set(CAY, P::ULTIMATE_TENSILE_STRENGTH, 0, o), P::ULTIMATE_TENSILE_STRENGTH, 293.15));
    EXPECT_EQ(noteValue(note, "YS"), at(set(CAY, P::YIELD_STRENGTH, 0, o), P::YIELD_STRENGTH, 293.15));
    EXPECT_NEAR(at(set(CAY, P::COMP_YIELD_STRENGTH, 0, o), P::COMP_YIELD_STRENGTH, 293.15),
                at(set(CAY, P::COMP_TRUE_STRESS_STRAIN, 0, o), P::COMP_TRUE_STRESS_STRAIN, 0), 2);
    EXPECT_EQ(0.001, extraValue(set(CAY, P::PERCENT_ELONGATION, 0, o)));
    const BlockOfData& en = set(CAY, P::FATIGUE_E_N_CURVE, 3, o);
    EXPECT_EQ(-1.0, extraValue(en));
    EXPECT_EQ(1.0, en.getKtForFatigue());
  }
  for (int ph = 0; ph < 3; ++ph) EXPECT_EQ(nullptr, run().find(CAY, P::FATIGUE_E_N_CURVE, ph, 0)) << ph;
  EXPECT_EQ("normal extrusions", run().phaseLabel(CAY, P::FATIGUE_E_N_CURVE, 3));
}

// AZ92's expansion lies within 2 % of (T - 293) MTE and its density is
// 1.830 / (1 + dL/L)^3; the conductivity is the resistivity curve.
TEST(MgAlloysP08, AZ92ExpansionDensityAndResistivity) {
  const BlockOfData &dll = set(AZ92, P::DL_L, 0, 0), &mte = set(AZ92, P::MTE, 0, 0), &rho = set(AZ92, P::DENSITY, 0, 0);
  for (double T : {88.0, 200.0, 250.0, 350.0, 500.0, 700.0, 811.0}) {
    const double e = at(dll, P::DL_L, T);
    EXPECT_NEAR(e, (T - 293) * at(mte, P::MTE, T), 0.02 * std::fabs(e)) << T;
    EXPECT_NEAR(1.830 / std::pow(1 + e, 3), at(rho, P::DENSITY, T), 5e-4) << T;
  }
  EXPECT_NEAR(1.830, at(rho, P::DENSITY, 293), 5e-4);
  FeAlloysTest::expectTwin(set(AZ92, P::ELECTRICAL_RESISTIVITY, 0, 0), set(AZ92, P::ELECTRICAL_CONDUCTIVITY, 0, 0),
                           "T6 temper, sand cast");
  EXPECT_EQ(588.71, set(AZ92, P::ELASTIC_MODULUS, 0, 0).getTemperature(1));
}

// Rupture: the 250 F and 300 F curves on the quoted master curve; at 95 F the
// master curve runs above the castings' strength and the curve meets it at
// 1000 h only.
TEST(MgAlloysP08, AZ92RuptureFollowsItsMasterCurve) {
  const int R = P::STRESS_RUPTURE;
  const BlockOfData& master = set(AZ92, R, 0, 3);
  EXPECT_EQ(18.0, master.getLMP_Constant());
  EXPECT_EQ(10, master.getLMP_info().percentSpread);
  for (int o = 1; o < 3; ++o) expectOnMasterCurve(set(AZ92, R, 0, o), master, R, 0.03);
  const BlockOfData& cool = set(AZ92, R, 0, 0);
  EXPECT_NEAR(at(master, R, 308.15 * 21 / 1000), at(cool, R, 1000), 0.5);
  EXPECT_LT(at(cool, R, 10), 275);
  EXPECT_GT(at(master, R, 308.15 * 19 / 1000), 275);
  EXPECT_DOUBLE_EQ(fahrenheit(250), set(AZ92, R, 0, 1).getRefTemperatureK());
}

// Creep strength: master curves with their metadata, test curves within the
// spread of their master curve, no 0.1 % curve at 500 F; each strain level
// above the one below; isochronous curves through the creep strengths.
TEST(MgAlloysP08, AZ92CreepStrengthAndIsochronousCurves) {
  const int CS = P::CREEP_STRENGTH, ISO = P::ISOCHRONOUS_CREEP;
  const struct {
    double constant;
    int spread;
  } masters[] = {{12, 15}, {12.5, 8}, {12.1, 13}, {12.1, 19}};
  EXPECT_EQ(nullptr, run().find(AZ92, CS, 0, 3));
  for (int ph = 0; ph < 4; ++ph) {
    const BlockOfData& master = set(AZ92, CS, ph, 4);
    EXPECT_EQ(masters[ph].constant, master.getLMP_Constant());
    EXPECT_EQ(masters[ph].spread, master.getLMP_info().percentSpread);
    EXPECT_EQ(366, master.getLMP_MinT());
    EXPECT_EQ(533, master.getLMP_MaxT());
    for (int o = 0; o < 4; ++o) {
      const BlockOfData* d = run().find(AZ92, CS, ph, o);
      if (!d) continue;
      expectOnMasterCurve(*d, master, CS, masters[ph].spread / 100.0);
      if (ph && run().find(AZ92, CS, ph - 1, o)) {
        EXPECT_GT(at(*d, CS, 1), at(set(AZ92, CS, ph - 1, o), CS, 1)) << ph << "|" << o;
      }
    }
  }
  const int durations[] = {7, 7, 7, 3};
  for (int ph = 0; ph < 4; ++ph) expectIsochronousThroughCreepStrengths(run(), AZ92, ph, durations[ph], 0, ph);
  EXPECT_EQ(2, set(AZ92, ISO, 2, 5).getNumOfEqu());
  const std::string note = str(set(AZ92, ISO, 2, 6).getNote());
  EXPECT_NE(std::string::npos, note.find("EE(5^-3)EE strain")) << note;
  EXPECT_NE(std::string::npos, note.find("data for 1,000 h")) << note;
  EXPECT_EQ("1,000 h", run().orientationLabel(AZ92, ISO, 0, 6));
  EXPECT_EQ(1000, extraValue(set(AZ92, ISO, 0, 6)));
}

}  // namespace
