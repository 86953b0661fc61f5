// The copper-nickel and liquid copper-cobalt-iron alloys
// (zDefineCuAlloysP78): two groups after separators; the solid resistivity
// and conductivity pairs against copper's phonon resistivity and the
// Wiedemann-Franz ratio; the melts' expansion from their density; the
// creep rates and S-N curves of three alloys.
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

const Coppers run(78, 78);
// The class as the loader loads it, its compositions built with the element
// records' weights.
const WeightedClassRun weighted(classNames(78, 78), 420, 20);

// The copper-nickel alloys in order of nickel content, and their wt % Ni.
const long NI[] = {15287, 15288, 819, 15290, 15291, 15292, 15293, 15294, 15295, 15296, 15297, 15298, 15299};
const double NI_WT[] = {0.5, 1, 3, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
const long CU_05 = 15287, CU_10 = 15291, CU_30 = 15295, CU_45 = 15298;
const long CO_FE[] = {17182, 17183, 17184, 17185, 17186};
const int RES = DP::ELECTRICAL_RESISTIVITY, COND = DP::ELECTRICAL_CONDUCTIVITY, K = DP::THERMAL_CONDUCTIVITY;

}  // namespace

TEST(CuAlloysP78, AppendsTwoGroupsAfterTheirSeparators) {
  expectAppends({78, 20, 2, -1}, 420);
  expectRecordIds(run, {-1,    NI[0],  NI[1],  NI[2],  NI[3], NI[4],    NI[5],    NI[6],    NI[7],    NI[8],
                        NI[9], NI[10], NI[11], NI[12], -1,    CO_FE[0], CO_FE[1], CO_FE[2], CO_FE[3], CO_FE[4]});
  expectSeparatorsAt(run, {0, 14});
  expectRecordCounts(run, {{15287, 3, 1},
                           {15288, 3, 1},
                           {819, 7, 0},
                           {15290, 3, 1},
                           {CU_10, 16, 0},
                           {15292, 6, 1},
                           {15293, 10, 1},
                           {15294, 3, 1},
                           {CU_30, 11, 1},
                           {15296, 3, 1},
                           {15297, 10, 1},
                           {CU_45, 8, 1},
                           {15299, 8, 1},
                           {17182, 5, 0},
                           {17183, 5, 0},
                           {17184, 4, 0},
                           {17185, 5, 0},
                           {17186, 4, 0}});
  for (int i = 0; i < 13; ++i) {
    const Material& m = run.byId(NI[i]);
    EXPECT_EQ(NI_WT[i] >= 45 ? "Cu Ni" : "Cu", str(m.getElementFamily())) << NI[i];
    EXPECT_LT(m.getTsol(), m.getTliq()) << NI[i];
    if (i > 0) {
      EXPECT_GT(m.getTliq(), run.byId(NI[i - 1]).getTliq()) << NI[i];
    }
  }
  for (long uid : CO_FE) EXPECT_EQ(0, run.byId(uid).getTliq()) << uid;
  EXPECT_EQ("bal. Cu, 3 Ni, 0.7 other (wt %)", str(run.byId(819).getComposition()));
  for (int p : {K, RES, COND})
    EXPECT_EQ(0u, str(weighted.at(819, p, 0).getComposition()).find("97 Cu, 3 Ni (wt %)")) << p;
  for (long uid : {819L, CU_10}) EXPECT_FALSE(run.at(uid, DP::DENSITY, 0).isSinglePointData()) << uid;
}

// Every resistivity is stored again as the conductivity, only the note
// differing; the residual resistivity of the 1978 review's note is the
// resistivity at 1 K of the 1981 report's curve within 7%; from room
// temperature up the dilute alloys to 30 wt % Ni add copper's phonon
// resistivity as the quoted Cu - 0.5 Ni does (Matthiessen's rule),
// constantan only a fraction of it.
TEST(CuAlloysP78, ResistivityFollowsMatthiessensRule) {
  for (long uid : NI) {
    SCOPED_TRACE(uid);
    for (int q = 0; q < 2; ++q) {
      if (run.find(uid, RES, q) == nullptr) continue;
      ElementTest::expectSameCurve(run.at(uid, RES, q), run.at(uid, COND, q));
      const std::string note = str(run.at(uid, RES, q).getNote());
      EXPECT_EQ(note + (note.empty() ? "" : ", ") + "calculated as the reciprocal of the resistivity",
                str(run.at(uid, COND, q).getNote()));
    }
    const double r = residualOfNote(run, uid);
    EXPECT_NEAR(r, run.value(uid, RES, 0, -1, 1), 0.07 * r);
    EXPECT_EQ(1100.16, run.at(uid, RES, 0).getTemperature(run.at(uid, RES, 0).getNumOfEqu()));
  }
  const auto rise = [](long uid, double T) { return run.value(uid, RES, 0, -1, T) - run.value(uid, RES, 0, -1, 1); };
  for (int i = 1; i <= 8; ++i)
    for (double T : {300.0, 600.0, 1000.0})
      EXPECT_NEAR(rise(CU_05, T), rise(NI[i], T), 0.03 * rise(CU_05, T)) << NI[i] << " at " << T;
  EXPECT_LT(rise(CU_45, 1000) - rise(CU_45, 300), 0.5 * (rise(CU_05, 1000) - rise(CU_05, 300)));
  for (long uid : {15292L, CU_30, CU_45, 15293L, 15297L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& liquid = run.at(uid, RES, 1);
    EXPECT_GT(liquid.getTemperature(0), 1360);
    EXPECT_GT(run.value(uid, RES, 1, -1, 1700), run.value(uid, RES, 0, -1, 1100.16));
  }
  EXPECT_EQ("988", str(run.at(15292, RES, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("982", str(run.at(15297, RES, 1).getAddEditHistoryVersionStr()));
}

// The conductivity of the solid is the Wiedemann-Franz value of the
// resistivity and a small lattice part from room temperature up; the more
// nickel to 45 wt % the lower it is at 300 K.
TEST(CuAlloysP78, ConductivityFollowsTheLorenzRatio) {
  const double L0 = 2.44e-8;
  for (int i = 0; i < 13; ++i) {
    SCOPED_TRACE(NI[i]);
    EXPECT_EQ(1200, run.at(NI[i], K, 0).getTemperature(run.at(NI[i], K, 0).getNumOfEqu()));
    for (double T : {300.0, 600.0, 1000.0}) {
      const double lorenz = run.value(NI[i], K, 0, -1, T) * 100 * run.value(NI[i], RES, 0, -1, T) / T;
      EXPECT_GT(lorenz, 0.9 * L0) << T;
      EXPECT_LT(lorenz, 1.8 * L0) << T;
    }
    if (i > 0 && NI_WT[i] <= 45) {
      EXPECT_LT(run.value(NI[i], K, 0, -1, 300), run.value(NI[i - 1], K, 0, -1, 300));
    }
    expectSegmentsMeet(run.byId(NI[i]), 1e-6);
  }
}

// The melts: dL/L from the density from the reference temperature of the
// 2004 and 2007 papers' sets, more nickel a denser melt of higher surface
// tension, more copper a denser copper-cobalt-iron melt.
TEST(CuAlloysP78, MeltsFollowTheirDensity) {
  for (long uid : {15293L, 15297L, 15299L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run.at(uid, DP::DENSITY, 1);
    const double Tr = run.at(uid, DP::DL_L, 1).getRefTemperatureK(), T1 = rho.getTemperature(1);
    EXPECT_EQ(Tr, run.at(uid, DP::MTE, 1).getRefTemperatureK());
    expectExpansionFromDensity(run, uid, Tr, T1, 1e-6);
    expectExpansionChain(run, uid, 1, Tr, T1);
    const std::string tested = str(weighted.at(uid, DP::DENSITY, 1).getComposition());
    EXPECT_NE(std::string::npos, tested.find(" Ni (at %)")) << tested;
    EXPECT_EQ(tested, str(weighted.at(uid, DP::SURFACE_TENSION, 1).getComposition()));
  }
  expectExpansionFromDensity(run, CU_10, 1409, 1573.16, 3e-5);
  EXPECT_EQ(1463, run.at(15293, DP::DL_L, 1).getRefTemperatureK());
  EXPECT_EQ("978 982", str(run.at(15293, DP::CTE, 1).getAddEditHistoryVersionStr()));
  const long st[] = {CU_10, 15293, CU_30, 15297, 15299};
  for (int i = 1; i < 5; ++i)
    EXPECT_GT(run.value(st[i], DP::SURFACE_TENSION, 1, -1, 1600),
              run.value(st[i - 1], DP::SURFACE_TENSION, 1, -1, 1600))
        << st[i];
  const double rho10 = run.value(CU_10, DP::DENSITY, 1, -1, 1500);
  EXPECT_NEAR(rho10, run.value(15293, DP::DENSITY, 1, -1, 1500), 0.005 * rho10);
  EXPECT_LT(run.value(15293, DP::DENSITY, 1, -1, 1600), run.value(15297, DP::DENSITY, 1, -1, 1600));
  EXPECT_LT(run.value(15297, DP::DENSITY, 1, -1, 1600), run.value(15299, DP::DENSITY, 1, -1, 1600));
  EXPECT_EQ(nullptr, run.find(CU_30, DP::DENSITY, 1));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(CO_FE[i]);
    expectMeltFollowsDensity(run, CO_FE[i], 1e-6);
    EXPECT_EQ(1823.16, run.at(CO_FE[i], DP::DENSITY, 1).getTemperature(1));
    if (i > 0) {
      EXPECT_GT(run.value(CO_FE[i], DP::DENSITY, 1, -1, 1700), run.value(CO_FE[i - 1], DP::DENSITY, 1, -1, 1700));
    }
    EXPECT_EQ(i != 2 && i != 4, run.find(CO_FE[i], DP::SURFACE_TENSION, 1) != nullptr);
  }
}

// Cu - 10 Ni's solid expansion from the handbook's mean coefficient and the
// density from it; the creep rates through their raw points, at their
// Fahrenheit test temperatures; the annealed Cu - 30 Ni bars' notes name
// the 25 micron grain size of their labels; the S-N curves at 20 C.
TEST(CuAlloysP78, SolidExpansionCreepAndFatigue) {
  expectExpansionChain(run, CU_10, 0, 293, 573.16);
  EXPECT_NEAR(8.94, run.value(CU_10, DP::DENSITY, 0, -1, 293), 1e-5);
  EXPECT_EQ("limited data", str(run.at(CU_10, DP::MTE, 0).getNote()));
  EXPECT_EQ("948 994", str(run.at(CU_10, DP::ELASTIC_MODULUS, 0).getAddEditHistoryVersionStr()));
  const struct {
    long uid;
    int q, o, points;
    double F;
  } creep[] = {{CU_10, 0, 0, 3, 300}, {CU_10, 0, 1, 3, 400}, {CU_10, 0, 2, 3, 500},
               {CU_30, 0, 0, 3, 300}, {CU_30, 0, 1, 3, 500}, {CU_30, 1, 0, 4, 500}};
  for (const auto& c : creep) {
    SCOPED_TRACE(testing::Message() << c.uid << "|" << c.q << "|" << c.o);
    const BlockOfData& d = run.at(c.uid, DP::CREEP_RATE, c.q, c.o);
    expectThroughRawPoints(run, c.uid, DP::CREEP_RATE, c.q, c.o, c.points, 0.25);
    EXPECT_NEAR((c.F - 32) / 1.8 + 273.15, d.getRefTemperatureK(), 1e-9);
    const std::string label = run.orientationLabel(c.uid, DP::CREEP_RATE, c.q, c.o);
    const size_t grain = label.find(" micron grain size");
    if (grain != std::string::npos) {
      EXPECT_NE(std::string::npos, str(d.getNote()).find(label.substr(grain - 2))) << str(d.getNote());
    }
  }
  EXPECT_EQ("drawn 84%", run.phaseLabel(CU_30, DP::CREEP_RATE, 1));
  for (long uid : {CU_30, CU_45}) {
    const BlockOfData& d = run.at(uid, DP::FATIGUE_S_N_CURVE, 0, 0);
    EXPECT_EQ(293.15, d.getRefTemperatureK()) << uid;
    EXPECT_EQ("rotating cantilever fatigue", run.phaseLabel(uid, DP::FATIGUE_S_N_CURVE, 0));
  }
  EXPECT_EQ(2, run.at(CU_30, DP::FATIGUE_S_N_CURVE, 0, 0).getNumOfEqu());
  EXPECT_GT(run.value(CU_45, DP::FATIGUE_S_N_CURVE, 0, 1, 1e7), run.value(CU_45, DP::FATIGUE_S_N_CURVE, 0, 0, 1e7));
}
