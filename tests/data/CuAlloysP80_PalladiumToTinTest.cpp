// The copper-palladium, -platinum, -silicon, -silicon-aluminium and -tin
// alloys (zDefineCuAlloysP80): five groups after separators; the solid
// resistivity and conductivity pairs from one equation; the silicon melts'
// expansion from their density and their viscosity; 90 Cu - 10 Sn's solid,
// mushy and liquid phases meeting.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysMeltSupport.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

// The solid alloys of the 1960 report, the liquid silicon alloys of the 2010
// paper, those of the 2014 paper and the tin bronzes.
const long SOLID[] = {9019, 9020, 9021, 9022, 9023, 9024, 9025, 9026};
const long SI_2010_FIRST = 9537, SI_2010_LAST = 9549;
const long SI_30 = 18582, SI_64 = 18594, SI_AL[] = {18588, 18589, 18590, 18591, 18592};
const long SN_5 = 17242, SN_10 = 17383, SN_15 = 821;
const int RES = DP::ELECTRICAL_RESISTIVITY, COND = DP::ELECTRICAL_CONDUCTIVITY;

const Coppers run(80, 80);
// With the element records' weights, as the loader builds the compositions.
const WeightedClassRun weighted(classNames(80, 80), 420, 38);

}  // namespace

TEST(CuAlloysP80, AppendsFiveGroupsAfterTheirSeparators) {
  expectAppends({80, 38, 5, -1}, 420);
  expectRecordIds(run, {-1,   9019,  9020,  9021,  9022,  -1,    9023, 9024,  9025,  9026,  -1,    9537,  9538,
                        9539, 9540,  9541,  9542,  9543,  9544,  9545, 9546,  9547,  9548,  9549,  SI_30, SI_64,
                        -1,   18588, 18589, 18590, 18591, 18592, -1,   17242, 17241, SN_10, SN_15, 17240});
  expectSeparatorsAt(run, {0, 5, 10});
  // The two last separators name no element family.
  for (long i : {26, 32}) {
    EXPECT_EQ("-----", str(run.record(i).getFullName())) << i;
    EXPECT_EQ("", str(run.record(i).getElementFamily())) << i;
    EXPECT_EQ(0, DataTest::countDataSets(run.record(i))) << i;
  }
  for (long uid : SOLID) expectRecordCounts(run, {{uid, 2, 1}});
  for (long uid = SI_2010_FIRST; uid <= SI_2010_LAST; ++uid)
    expectRecordCounts(run, {{uid, uid == SI_2010_LAST ? 4 : 5, 0}});
  expectRecordCounts(
      run, {{SI_30, 5, 0}, {SI_64, 1, 0}, {SN_5, 1, 0}, {17241, 1, 0}, {SN_10, 11, 0}, {SN_15, 5, 0}, {17240, 1, 0}});
  for (long uid : SI_AL) expectRecordCounts(run, {{uid, 1, 0}});
  EXPECT_EQ("CuSnTi", str(run.byId(SN_15).getOtherNames()));
}

// The eutectic melts name their composition and melt at one temperature; the
// silicon-rich melt has no melting range, the ternary melts a liquidus only.
TEST(CuAlloysP80, MeltingTemperaturesOfTheSiliconAlloys) {
  for (long uid : {9545L, 9547L}) {
    const Material& m = run.byId(uid);
    EXPECT_EQ("eutectic composition", str(m.getMaterialNote())) << uid;
    EXPECT_EQ(m.getTsol(), m.getTliq()) << uid;
  }
  EXPECT_EQ("", str(run.byId(9546).getMaterialNote()));
  EXPECT_EQ(0, run.byId(SI_64).getTsol());
  EXPECT_EQ(0, run.byId(SI_64).getTliq());
  for (long uid : SI_AL) {
    const Material& m = run.byId(uid);
    EXPECT_EQ(0, m.getTsol()) << uid;
    // each viscosity runs 400 K from the liquidus
    const BlockOfData& mu = run.at(uid, DP::VISCOSITY, 1);
    EXPECT_EQ(m.getTliq(), mu.getTemperature(0)) << uid;
    EXPECT_EQ(400, mu.getTemperature(1) - mu.getTemperature(0)) << uid;
  }
}

// Compositions built with the element records' weights: the balance taken
// from a first amount of 0, the input order kept, whole at % without
// decimals, and the last ternary alloy's name the wt % of its composition.
TEST(CuAlloysP80, CompositionsFollowTheirInputs) {
  const struct {
    long uid;
    const char* text;
  } cases[] = {
      {SN_5, "95.34 Cu, 4.63 Sn, 0.03 Zn (wt %) or 97.44 Cu, 2.53 Sn, 0.0298 Zn (at %)"},
      {SI_64, "63.87 Si, 36.13 Cu (wt %) or 80 Si, 20 Cu (at %)"},
      {9020, "96.7 Cu, 3.3 Pd (wt %) or 98 Cu, 2 Pd (at %)"},
      {18592, "36.59 Cu, 32.34 Si, 31.07 Al (wt %) or 20 Cu, 40 Si, 40 Al (at %)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, str(weighted.byId(c.uid).getComposition())) << c.uid;
  EXPECT_EQ("Cu - 32.3 Si - 31.1 Al (wt %)", str(weighted.byId(18592).getFullName()));
}

// Each solid alloy's conductivity is its resistivity's reciprocal from the
// one equation, its note the resistivity's with the reciprocal's words.
TEST(CuAlloysP80, SolidConductivityIsTheReciprocalOfTheResistivity) {
  EXPECT_NEAR(2.6940947652e-8, run.value(9019, RES, 0, 0, 300), 1e-17);
  for (long uid : SOLID) {
    SCOPED_TRACE(uid);
    const BlockOfData& r = run.at(uid, RES, 0, 0);
    const BlockOfData& c = run.at(uid, COND, 0, 0);
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
    EXPECT_EQ(str(r.getNote()) + ", calculated as the reciprocal of the resistivity", str(c.getNote()));
    EXPECT_EQ("annealed", run.orientationLabel(uid, RES, 0, 0));
    for (double T : {r.getTemperature(0), 293.15, r.getTemperature(1)})
      EXPECT_NEAR(1, run.value(uid, RES, 0, 0, T) * run.value(uid, COND, 0, 0, T), 1e-9) << T;
  }
  // more palladium or platinum, the higher the resistivity
  for (int i : {1, 2, 3, 5, 6, 7}) EXPECT_GT(run.rt(SOLID[i], RES, 0, 0), run.rt(SOLID[i - 1], RES, 0, 0)) << i;
}

// Every 2010 melt's expansion follows its density from the first breakpoint
// (the quoted Cu - 2.3 Si within the source's own 3e-5); the 2014 melt's is
// zero at its liquidus, inside its range, and negative below it; 85 Cu - 15
// Sn's straight expansion follows its density within 1e-4.
TEST(CuAlloysP80, MeltsFollowTheirDensity) {
  for (long uid = SI_2010_FIRST; uid <= SI_2010_LAST; ++uid)
    expectMeltFollowsDensity(run, uid, uid == SI_2010_FIRST ? 3e-5 : 1e-7);
  EXPECT_NEAR(0, run.value(SI_30, DP::DL_L, 1, -1, 1351), 1e-9);
  EXPECT_LT(run.value(SI_30, DP::DL_L, 1, -1, 1300), 0);
  EXPECT_EQ(1351, run.at(SI_30, DP::MTE, 1).getRefTemperatureK());
  EXPECT_EQ(0, run.at(SI_30, DP::CTE, 1).getRefTemperatureK());
  expectExpansionFromDensity(run, SN_15, 1260, 1475, 1e-4);
}

// Viscosity sets are Arrhenius fits: ln of the viscosity linear in 1/T.
TEST(CuAlloysP80, ViscosityIsAnArrheniusFit) {
  EXPECT_NEAR(1.4158e-3, run.value(SI_30, DP::VISCOSITY, 1, -1, 1363), 1e-7);
  EXPECT_NEAR(1.0216e-3, run.value(SI_30, DP::VISCOSITY, 1, -1, 1763), 1e-7);
  for (long uid : {SI_30, SI_64, SI_AL[0], SI_AL[1], SI_AL[2], SI_AL[3], SI_AL[4]}) {
    const BlockOfData& mu = run.at(uid, DP::VISCOSITY, 1);
    EXPECT_GT(run.value(uid, DP::VISCOSITY, 1, -1, mu.getTemperature(0)),
              run.value(uid, DP::VISCOSITY, 1, -1, mu.getTemperature(1)))
        << uid;
  }
}

// 90 Cu - 10 Sn: neighbouring phases of a property meet, the liquid phase
// index counted per property, and its resistivity note empty while the
// conductivity's names the reciprocal.
TEST(CuAlloysP80, TinBronzePhasesMeet) {
  const struct {
    int property, below, above;
    double T, relative;
  } joins[] = {
      {DP::THERMAL_CONDUCTIVITY, 0, 1, 1072, 0.01},
      {DP::THERMAL_DIFFUSIVITY, 0, 1, 1072, 0.01},
      {DP::THERMAL_DIFFUSIVITY, 1, 2, 1286, 0.001},
      {RES, 0, 1, 1282, 0.04},  // the source's own step on melting
      {COND, 0, 1, 1282, 0.04},
  };
  for (const auto& j : joins) {
    const double a = run.value(SN_10, j.property, j.below, -1, j.T), b = run.value(SN_10, j.property, j.above, -1, j.T);
    EXPECT_NEAR(1, a / b, j.relative) << j.property << " at " << j.T;
  }
  EXPECT_EQ(1, expectSegmentsMeet(run.byId(SN_10), 0.01) > 0);
  EXPECT_EQ("liquid", run.phaseLabel(SN_10, DP::THERMAL_CONDUCTIVITY, 2));
  EXPECT_EQ("liquid + solid", run.phaseLabel(SN_10, DP::THERMAL_DIFFUSIVITY, 1));
  EXPECT_EQ("liquid", run.phaseLabel(SN_10, DP::SPECIFIC_HEAT, 1));
  EXPECT_EQ("", str(run.at(SN_10, RES, 1).getNote()));
  EXPECT_EQ("calculated as the reciprocal of the resistivity", str(run.at(SN_10, COND, 1).getNote()));
  EXPECT_EQ(str(run.at(SN_10, RES, 0).getEquation(2)), str(run.at(SN_10, COND, 0).getEquation(2)));
}
