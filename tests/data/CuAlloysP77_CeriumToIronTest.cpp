// The Cu-Ce, Cu-Co, Cu-Cr, Cu-Cr-Al, Cu-Cr-Nb and Cu-Fe alloys
// (zDefineCuAlloysP77): six groups after separators of their own; the
// Cu-Ce melts' heat capacity per mole against their molecular weight; the
// melts' expansion chains; the coatings' conductivity, diffusivity,
// emissivity and resistivity; Cu-8 Cr-4 Nb's values and tensile curves.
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
#include "notes/References.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const Coppers run(77, 77);
// The class as the loader loads it, its compositions built with the element
// records' weights.
const WeightedClassRun weighted(classNames(77, 77), 420, 24);

const long CE[] = {16544, 16545, 16546, 16547, 16548, 16549, 16550, 16551};
const long CO20 = 16985, CO25 = 9550, CR8 = 8934, CR26 = 8935, CRAL1 = 8936, CRAL17 = 8937, CRAL23 = 8938, NB = 16305,
           FE20 = 16992, FE40 = 16993;

// The bulk density (g/cm^3) a coating's note gives.
double bulkDensity(const BlockOfData& d) {
  const std::string note = str(d.getNote());
  const size_t at = note.find("bulk density of ");
  return at == std::string::npos ? NAN : std::stod(note.substr(at + 16));
}

}  // namespace

TEST(CuAlloysP77, AppendsSixGroupsAfterTheirSeparators) {
  expectAppends({77, 24, 6, -1}, 420);
  expectRecordIds(run, {-1, CE[0], CE[1], CE[2], CE[3], CE[4],  CE[5],  CE[6], CE[7], -1, CO20, CO25,
                        -1, CR8,   CR26,  -1,    CRAL1, CRAL17, CRAL23, -1,    NB,    -1, FE20, FE40});
  expectSeparatorsAt(run, {0, 9, 12, 15, 19});
  const Material& co = run.record(21);
  EXPECT_EQ("-----", str(co.getFullName()));
  EXPECT_EQ("Co", str(co.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(co));
  for (long uid : CE) expectRecordCounts(run, {{uid, 2, 0}});
  expectRecordCounts(run, {{CO20, 4, 0},
                           {CO25, 1, 0},
                           {CR8, 5, 1},
                           {CR26, 5, 0},
                           {CRAL1, 4, 0},
                           {CRAL17, 2, 0},
                           {CRAL23, 4, 0},
                           {NB, 6, 4},
                           {FE20, 4, 0},
                           {FE40, 4, 0}});
}

// The melting data each record carries and the two named compounds; each
// Cu-Ce melt's specific heat is its heat capacity over the molecular
// weight its composition states, on the same breakpoints.
TEST(CuAlloysP77, CeriumMeltsHeatCapacityPerMass) {
  const Material& eutectic = run.byId(CE[2]);
  EXPECT_EQ("eutectic composition", str(eutectic.getMaterialNote()));
  EXPECT_EQ(697.15, eutectic.getTmp());
  EXPECT_EQ(0, eutectic.getTliq());
  EXPECT_EQ("CuCe CeCu", str(run.byId(CE[4]).getOtherNames()));
  EXPECT_EQ("Cu4Ce CeCu4", str(run.byId(CE[7]).getOtherNames()));
  for (long uid : {CO20, CO25}) {
    EXPECT_EQ(0, run.byId(uid).getTsol()) << uid;
    EXPECT_GT(run.byId(uid).getTliq(), 1600) << uid;
  }
  for (long uid : {CRAL1, CRAL17, CRAL23, NB}) {
    EXPECT_EQ(0, run.byId(uid).getTliq()) << uid;
    EXPECT_EQ(0, run.byId(uid).getTmp()) << uid;
  }
  for (long uid : CE) {
    SCOPED_TRACE(uid);
    const double mw = weighted.byId(uid).getMolecularWeight();
    ASSERT_GT(mw, 63.5);
    ASSERT_LT(mw, 140.2);
    const BlockOfData& hc = run.at(uid, DP::HEAT_CAPACITY, 1);
    const BlockOfData& cp = run.at(uid, DP::SPECIFIC_HEAT, 1);
    EXPECT_EQ(hc.getTemperature(0), cp.getTemperature(0));
    EXPECT_EQ(hc.getTemperature(1), cp.getTemperature(1));
    const double T = hc.getTemperature(0);
    const double cpOfMass = run.value(uid, DP::HEAT_CAPACITY, 1, -1, T) / mw;
    EXPECT_NEAR(cpOfMass, run.value(uid, DP::SPECIFIC_HEAT, 1, -1, T), 1e-4 * cpOfMass);
    EXPECT_EQ(run.value(uid, DP::HEAT_CAPACITY, 1, -1, T),
              run.value(uid, DP::HEAT_CAPACITY, 1, -1, hc.getTemperature(1)));
    EXPECT_EQ("978", str(hc.getAddEditHistoryVersionStr()));
  }
}

// The Cu-Co and Cu-Fe melts' dL/L from their density; the more iron the
// lighter the melt.
TEST(CuAlloysP77, MeltsFollowTheirDensity) {
  expectMeltFollowsDensity(run, CO20, 3e-5);
  for (long uid : {FE20, FE40}) expectMeltFollowsDensity(run, uid, 1e-6);
  EXPECT_LT(run.value(FE40, DP::DENSITY, 1, -1, 1800), run.value(FE20, DP::DENSITY, 1, -1, 1800));
  EXPECT_LT(run.value(FE20, DP::DENSITY, 1, -1, 1800), 7.992 - 0.835e-3 * (1800 - 1357.77));
  EXPECT_EQ(nullptr, run.find(CO25, DP::DENSITY, 1));
  EXPECT_EQ("oscillating drop technique in micro-gravity", str(run.at(CO25, DP::SURFACE_TENSION, 1).getNote()));
}

// The coatings: conductivity and diffusivity under the solid phase, their
// ratio a specific heat of copper alloys (0.35 to 0.56 J/(g-K)) with the
// bulk density of the note; the porous Cu-26 Cr conducting less than the
// Cu-8 Cr, the denser of them more; the Cu-8 Cr's emissivity under a phase
// of its own, the more oxidized the higher; the resistivities and
// conductivities at the Lorenz ratio.
TEST(CuAlloysP77, CoatingsConductDiffuseAndEmit) {
  const int K = DP::THERMAL_CONDUCTIVITY, A = DP::THERMAL_DIFFUSIVITY;
  struct Set {
    long uid;
    int o;
  };
  const Set sets[] = {{CR8, 0}, {CR26, 0}, {CR26, 1}, {CRAL1, 0}, {CRAL17, 0}, {CRAL23, 0}};
  for (const Set& s : sets) {
    SCOPED_TRACE(testing::Message() << s.uid << " orientation " << s.o);
    const BlockOfData& a = run.at(s.uid, A, 0, s.o);
    EXPECT_EQ(run.orientationLabel(s.uid, K, 0, s.o), run.orientationLabel(s.uid, A, 0, s.o));
    EXPECT_EQ("solid", run.phaseLabel(s.uid, K, 0));
    const double rho = bulkDensity(a);
    ASSERT_FALSE(std::isnan(rho)) << str(a.getNote());
    for (double T = 293; T <= 1223; T += 100) {
      const double cp = run.value(s.uid, K, 0, s.o, T) / (rho * run.value(s.uid, A, 0, s.o, T));
      EXPECT_GT(cp, 0.35) << T;
      EXPECT_LT(cp, 0.56) << T;
    }
  }
  EXPECT_LT(run.value(CR26, K, 0, 0, 293), run.value(CR26, K, 0, 1, 293));
  EXPECT_LT(run.value(CR26, K, 0, 1, 293), run.value(CR8, K, 0, 0, 293));
  const int EM = DP::HEMI_TOTAL_EMISSIVITY;
  EXPECT_EQ("vacuum plasma sprayed & HIPed", run.phaseLabel(CR8, EM, 0));
  for (double T = 373; T <= 923; T += 50) {
    EXPECT_LT(run.value(CR8, EM, 0, 0, T), run.value(CR8, EM, 0, 1, T)) << T;
    EXPECT_LT(run.value(CR8, EM, 0, 1, T), run.value(CR8, EM, 0, 2, T)) << T;
    EXPECT_LT(run.value(CR8, EM, 0, 2, T), 1) << T;
  }
  EXPECT_EQ("heavily oxidized", run.orientationLabel(CR8, EM, 0, 2));
  EXPECT_EQ(nullptr, run.find(CR8, EM, 0, 3));
  EXPECT_EQ(755, run.at(CR26, EM, 0, 0).getTemperature(0));
  for (long uid : {CRAL1, CRAL23}) {
    SCOPED_TRACE(uid);
    const BlockOfData& r = run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0, 0);
    const BlockOfData& c = run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0, 0);
    ElementTest::expectSameCurve(r, c);
    EXPECT_EQ(str(r.getNote()) + ", calculated as the reciprocal of the resistivity", str(c.getNote()));
    const double lorenz =
        run.value(uid, K, 0, 0, 293) * 100 * run.value(uid, DP::ELECTRICAL_RESISTIVITY, 0, 0, 293) / 293;
    EXPECT_GT(lorenz, 2.44e-8);
    EXPECT_LT(lorenz, 3.5e-8);
  }
  EXPECT_EQ(nullptr, run.find(CRAL17, DP::ELECTRICAL_RESISTIVITY, 0, 0));
}

// Cu-8 Cr-4 Nb: room temperature resistivity in two directions, stored for
// both properties; tensile curves at 0.0011/s, the yield under the tensile
// strength, three yield segments lengthwise and two across; the tensile
// strength and elongation cite the 1992 paper before the report.
TEST(CuAlloysP77, ChromiumNiobiumValuesAndTensileCurves) {
  const double rho[] = {2.35e-8, 2.361e-8};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    for (int p : {DP::ELECTRICAL_RESISTIVITY, DP::ELECTRICAL_CONDUCTIVITY}) {
      const BlockOfData& d = run.at(NB, p, 0, o);
      EXPECT_TRUE(d.isSinglePointData()) << p;
      EXPECT_NEAR(p == DP::ELECTRICAL_RESISTIVITY ? rho[o] : 1 / rho[o], run.rt(NB, p, 0, o),
                  1e-6 * (p == 2 ? rho[o] : 1 / rho[o]));
      EXPECT_EQ("976", str(d.getAddEditHistoryVersionStr()));
    }
    for (int p : {DP::ULTIMATE_TENSILE_STRENGTH, DP::YIELD_STRENGTH, DP::PERCENT_ELONGATION}) {
      const BlockOfData& d = run.at(NB, p, 0, o);
      expectExtras(d, 0.0011, 1e10, 1.0);
      EXPECT_EQ(773.16, d.getTemperature(d.getNumOfEqu())) << p;
      const bool withPaper = p != DP::YIELD_STRENGTH;
      EXPECT_EQ(withPaper, str(d.getReference()).find(str(References::JNM_1992_REDUCED_ACTIVATION_STEEL) + "|||") == 0)
          << p;
      EXPECT_NE(std::string::npos, str(d.getReference()).find(", p189 in ")) << p;
    }
    expectSegmentsMeet(run.byId(NB), 2e-3);
    for (double T = 293; T <= 773; T += 20)
      EXPECT_LT(run.value(NB, DP::YIELD_STRENGTH, 0, o, T), run.value(NB, DP::ULTIMATE_TENSILE_STRENGTH, 0, o, T)) << T;
  }
  EXPECT_EQ(3, run.at(NB, DP::YIELD_STRENGTH, 0, 0).getNumOfEqu());
  EXPECT_EQ(2, run.at(NB, DP::YIELD_STRENGTH, 0, 1).getNumOfEqu());
  EXPECT_EQ("extruded & annealed", run.phaseLabel(NB, DP::YIELD_STRENGTH, 0));
  EXPECT_EQ("transverse", run.orientationLabel(NB, DP::ELECTRICAL_RESISTIVITY, 0, 1));
}
