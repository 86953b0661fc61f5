// The naval brasses C46400, C46500, C46600, C46700 and C48200
// (zDefineCuAlloysP34): the seven records with their two separators, the
// tables of counts, the grades that share their data, the rod tempers in
// ksi, naval brass's curves joined at their breakpoints, its melt,
// stress-strain slots, master curves against their tests and creep rates
// with their points (one range mended).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/CuAlloysP0x_Support.h"
#include "data/CuAlloysP19_Support.h"
#include "data/CuAlloysP23_Support.h"
#include "data/CuAlloysTestSupport.h"
#include "data/DataChecker.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "model/RawData.h"

using namespace CuAlloysTest;
using DP = DefinePropNames;

namespace {

const long C46400 = 779, C46500 = 9713, C46600 = 9714, C46700 = 9715, C48200 = 9716;
const long MATERIALS[] = {C46400, C46500, C46600, C46700, C48200};
// Expected order of the appended records. -1 marks a separator, which must hold no data sets, so
// the entries at index 0 and 5 open the two groups and C48200 stands alone in the second.
const long RECORDS[] = {-1, C46400, C46500, C46600, C46700, -1, C48200};
const Coppers run(34, 34);

std::string versionOf(const BlockOfData& d) { return str(d.getAddEditHistoryVersionStr()); }

}  // namespace

TEST(CuAlloysP34, AppendsFiveNavalBrassesInTwoGroups) {
  expectAppends({34, 7, 2, -1}, 172);
  // ASSERT rather than EXPECT: a wrong record count ends the test here, before the loop asks for
  // records by index.
  ASSERT_EQ(7, run.end());
  for (int i = 0; i < 7; ++i) {
    const Material& r = run.record(i);
    EXPECT_EQ(RECORDS[i], r.getUniqueID()) << i;
    EXPECT_EQ("Cu", str(r.getElementFamily())) << i;
    if (RECORDS[i] < 0) {
      EXPECT_EQ(0, DataTest::countDataSets(r)) << i;
    }
  }
  expectIdentity(run.byId(C46400), C46400, "UNS C46400", "Naval Brass", "bal. Cu, (38-40) Zn, (0.5-1) Sn, 0.2 Pb max, 0.1 Fe max (wt %)");
  expectDesignations(run.byId(C46400), {{0, "C46400"}, {1, "1.7660"}, {2, "CuZn38Sn1 / CuZn39Sn1"}, {4, "B21 / B124 / B171 / B432 / B283"}});
  expectDesignations(run.byId(C46600), {{0, "C46600"}, {1, "2.0360 / 2.0530"}, {2, "CuZn38Sn1"}});
  // All five grades share one melting range, 885 °C to 900 °C with 273.15 added.
  for (long uid : MATERIALS) {
    EXPECT_EQ(1158.15, run.byId(uid).getTsol()) << uid;
    EXPECT_EQ(1173.15, run.byId(uid).getTliq()) << uid;
  }
}

TEST(CuAlloysP34, TableOfCounts) {
  const struct {
    long uid;
    int curves, singles, v978, v994;
  } rows[] = {{C46400, 50, 2, 8, 10}, {C46500, 5, 20, 12, 0}, {C46600, 5, 20, 12, 0}, {C46700, 5, 20, 12, 0}, {C48200, 5, 20, 12, 0}};
  int all = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    EXPECT_EQ(r.curves, countSets(run.byId(r.uid)).curves);
    EXPECT_EQ(r.singles, countSets(run.byId(r.uid)).singles);
    perProperty(run.byId(r.uid));
    // operator[] starts an unseen version at zero, so the grades without a "994" set compare as 0
    // and need no special case.
    std::map<std::string, int> versions;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int, int, int, const BlockOfData& d) { ++versions[versionOf(d)]; });
    EXPECT_EQ(r.v978, versions["978"]);
    EXPECT_EQ(r.v994, versions["994"]);
    EXPECT_EQ(r.uid == C46400 ? 1 : 0, versions["948 978"]);
    all += r.curves + r.singles;
  }
  // 52 sets of C46400 and 25 for each of the other four grades: 52 + 4 * 25 = 152.
  EXPECT_EQ(152, all);
  // The walk covers every phase and orientation, so a single value in whichever slot fails, not
  // just one in the first.
  for (int p : {DP::ELECTRICAL_RESISTIVITY, DP::ELASTIC_MODULUS, DP::SHEAR_MODULUS}) {
    DataTest::forEachDataSet(run.byId(C46400), [&](int prop, int, int, const BlockOfData& d) {
      if (prop == p) {
        EXPECT_FALSE(d.isSinglePointData()) << p;
      }
    });
  }
  // Read these two as a pair: the tensile strength shows that slot 3 is in use, so the null means
  // that this temper has no yield strength.
  EXPECT_EQ(nullptr, run.find(C46400, DP::YIELD_STRENGTH, 3));
  EXPECT_NE(nullptr, run.find(C46400, DP::ULTIMATE_TENSILE_STRENGTH, 3));
}

// The three grades of naval brass hold one data (C46500 a diffusivity one
// part in a million apart), with C46400's expansion and lot conductivity;
// their rod tempers and C48200's in ksi.
TEST(CuAlloysP34, GradesShareTheirData) {
  for (long uid : {C46500, C46700}) {
    // Comparing the full lists of places also catches a set that only the other grade holds, which
    // the loop over C46600's places would not visit.
    ASSERT_EQ(places(run.byId(C46600)), places(run.byId(uid)));
    for (const Place& p : places(run.byId(C46600))) {
      const int prop = std::get<0>(p), q = std::get<1>(p), o = std::get<2>(p);
      // The diffusivities differ slightly between the grades, so an exact comparison would fail;
      // they are compared with a tolerance after the loop.
      if (prop == DP::THERMAL_DIFFUSIVITY) continue;
      expectSameSet(run.at(C46600, prop, q, o), run.at(uid, prop, q, o), prop);
    }
  }
  EXPECT_NEAR(run.rt(C46600, DP::THERMAL_DIFFUSIVITY, 0), run.rt(C46500, DP::THERMAL_DIFFUSIVITY, 0), 2e-6);
  for (int p : {DP::DL_L, DP::MTE, DP::CTE, DP::DENSITY}) expectSameSet(run.at(C46400, p, 0), run.at(C46600, p, 0), p);
  expectSameSet(run.at(C46400, DP::THERMAL_CONDUCTIVITY, 0, 0), run.at(C46600, DP::THERMAL_CONDUCTIVITY, 0, 0), DP::THERMAL_CONDUCTIVITY);
  // The first number of each row is the phase index of the temper.
  const KsiTemper rod[] = {{0, 58, 27, 45}, {1, 63, 30, 40}, {2, 70, 48, 25}, {3, 80, 57, 20}};
  for (const KsiTemper& t : rod) expectKsiTemper(run, C46600, t, "LL(0.25 inch)LL rod", ", 0.5% extension under load");
  const KsiTemper rod48200[] = {{0, 57, 25, 40}, {1, 63, 30, 35}, {2, 69, 46, 20}, {3, 75, 53, 15}};
  for (const KsiTemper& t : rod48200) expectKsiTemper(run, C48200, t, "LL(1 inch)LL rod", ", 0.5% extension under load");
  for (long uid : MATERIALS) {
    SCOPED_TRACE(uid);
    // Conductivity sits in orientation 0 for the C46xxx grades but at orientation -1 for C48200.
    const int o = uid == C48200 ? -1 : 0;
    const double rho = run.value(uid, DP::DENSITY, 0, -1, 293), k = run.value(uid, DP::THERMAL_CONDUCTIVITY, 0, o, 293);
    // Diffusivity is k / (rho * cp). The specific heat is in calories, hence the 4.184 J/cal. With
    // k = 1.16, rho = 8.41 and a cp of 0.09, for example, it would be 0.366 cm^2/s.
    EXPECT_NEAR(k / (4.184 * rho * run.rt(uid, DP::SPECIFIC_HEAT, 0)), run.rt(uid, DP::THERMAL_DIFFUSIVITY, 0), 2e-3);
    expectExpansionChain(run, uid, 293, 573.16, rho, 2e-4);
    // C46400 is left out because its resistivity is a curve in orientation 0, which the next test
    // pairs with its conductivity.
    if (uid != C46400) {
      expectTwin(run.at(uid, DP::ELECTRICAL_RESISTIVITY, 0), run.at(uid, DP::ELECTRICAL_CONDUCTIVITY, 0), "");
      EXPECT_EQ(6.63e-8, run.rt(uid, DP::ELECTRICAL_RESISTIVITY, 0));
    }
  }
}

// Naval brass's multi-segment curves meet at their inner breakpoints: the
// resistivity from 4 K, the strengths and elongations, the stress-strain
// curves; its melt's dL/L is zero at 1173 K with its coefficients.
TEST(CuAlloysP34, NavalBrassCurvesJoin) {
  const BlockOfData& rho = run.at(C46400, DP::ELECTRICAL_RESISTIVITY, 0, 0);
  expectTwin(rho, run.at(C46400, DP::ELECTRICAL_CONDUCTIVITY, 0, 0), str(rho.note));
  int joints = 0;
  DataTest::forEachDataSet(run.byId(C46400), [&](int p, int q, int o, const BlockOfData& d) {
    // Creep rates are compared with their measured points in the last test, and single values have
    // no breakpoints.
    if (p == DP::CREEP_RATE || p == DP::STRESS_RUPTURE || d.isSinglePointData()) return;
    // A curve of n segments has breakpoints 0 to n, and only 1 to n - 1 are inner ones. With three
    // segments k is 1 and 2, and the neighbours read are 0 to 3; a curve of one segment is passed
    // over.
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      // The step scales with the two adjoining segments, so it suits temperature and strain axes
      // alike. Breakpoints at 4, 100 and 300 give dx = 2.96e-4 around 100.
      const double x = d.getTemperature(k), dx = 1e-6 * (d.getTemperature(k + 1) - d.getTemperature(k - 1));
      const double below = DataChecker::value(d, p, x - dx), above = DataChecker::value(d, p, x + dx);
      EXPECT_NEAR(below, above, 2e-3 * std::fabs(above)) << p << "|" << q << "|" << o << " at " << x;
      ++joints;
    }
  });
  // A floor on the joints compared, so the test cannot pass by finding hardly any.
  EXPECT_GE(joints, 20);
  const int L = 1;
  EXPECT_NEAR(0, run.value(C46400, DP::DL_L, L, -1, 1173), 1e-6);
  for (double T = 1200; T < 1520; T += 50) {
    const double e = run.value(C46400, DP::DL_L, L, -1, T);
    // Volume goes with the cube of length, so dL/L follows from the cube root of the density
    // ratio: a density 1 % lower gives about 0.00336.
    EXPECT_NEAR(std::cbrt(run.value(C46400, DP::DENSITY, L, -1, 1173) / run.value(C46400, DP::DENSITY, L, -1, T)) - 1, e, 1e-6) << T;
    // The mean coefficient counts from 1173 K, the same zero point as dL/L; moving one without the
    // other breaks this product.
    EXPECT_NEAR(run.value(C46400, DP::MTE, L, -1, T) * (T - 1173), e, 5e-7) << T;
    // A central difference over exactly 1 K, so it is the slope without a division.
    EXPECT_NEAR(run.value(C46400, DP::CTE, L, -1, T), run.value(C46400, DP::DL_L, L, -1, T + 0.5) - run.value(C46400, DP::DL_L, L, -1, T - 0.5), 1e-8) << T;
  }
  EXPECT_EQ("948 978", versionOf(run.at(C46400, DP::VISCOSITY, L)));
  expectStressStrainSlots(run, C46400, 0, "annealed", 1);
}

// The rupture master curves of annealed and hot-rolled material and the
// creep-strength one follow their tests within 5.5 %.
TEST(CuAlloysP34, MasterCurvesFollowTheirTests) {
  // The first number in braces (18, 13, 15) is passed again to the matching
  // expectMasterFollowsTests call below, so the two must change together.
  ElementTest::expectLmp(&run.at(C46400, DP::STRESS_RUPTURE, 0, 2), run.orientation(C46400, DP::STRESS_RUPTURE, 0, 2), {18, 423, 474, 5});
  ElementTest::expectLmp(&run.at(C46400, DP::STRESS_RUPTURE, 1, 3), run.orientation(C46400, DP::STRESS_RUPTURE, 1, 3), {13, 423, 524, 5});
  ElementTest::expectLmp(&run.at(C46400, DP::CREEP_STRENGTH, 0, 3), run.orientation(C46400, DP::CREEP_STRENGTH, 0, 3), {15, 423, 524, 5});
  expectMasterFollowsTests(run, C46400, DP::STRESS_RUPTURE, 0, 2, 18, 0.055, 6);
  expectMasterFollowsTests(run, C46400, DP::STRESS_RUPTURE, 1, 3, 13, 0.055, 8);
  expectMasterFollowsTests(run, C46400, DP::CREEP_STRENGTH, 0, 3, 15, 0.055, 8);
  for (int o = 0; o < 4; ++o) expectExtras(run.at(C46400, DP::CREEP_STRENGTH, 0, o), 1, 1e10, 1.0);
  EXPECT_EQ(1e10, run.at(C46400, DP::STRESS_RUPTURE, 1, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// Each creep-rate curve follows its measured points within 5 %, its lower
// breakpoint at most 2 % under the first point (the source's hot-rolled 45
// micron curve, given a decade lower, mended) and its upper within 2.5 % of
// the last.
TEST(CuAlloysP34, CreepRatesSpanTheirPoints) {
  const struct {
    int q, o, points;
  } curves[] = {{0, 0, 4}, {0, 1, 3}, {0, 2, 3}, {0, 3, 3}, {0, 4, 5}, {1, 0, 2}, {1, 1, 3}, {1, 2, 7}, {1, 3, 3}, {1, 4, 3}};
  for (const auto& c : curves) {
    SCOPED_TRACE(testing::Message() << c.q << "|" << c.o);
    const BlockOfData& d = run.at(C46400, DP::CREEP_RATE, c.q, c.o);
    const Orientation* slot = run.orientation(C46400, DP::CREEP_RATE, c.q, c.o);
    // The slot pointer may be null, so this must stop the test before getRawData is called through
    // it.
    ASSERT_TRUE(slot && slot->hasRawData());
    const RawData raw = slot->getRawData();
    EXPECT_EQ(c.points, raw.getNumDataPoints());
    for (const FXString& line : raw.getDataPoints()) {
      char* end = nullptr;
      // Each line holds x, then y. The first strtod leaves end just behind x and the second reads
      // on from there, so "50 0.002" gives 50 and 0.002.
      const double x = std::strtod(line.text(), &end), y = std::strtod(end, nullptr);
      EXPECT_NEAR(y, valueAt(d, DP::CREEP_RATE, x), 0.05 * y) << line.text();
    }
    // atof stops after the leading number, so these are the x values of the first and last lines;
    // the points must be listed in rising x.
    const double first = std::atof(raw.getDataPoints().front().text()), last = std::atof(raw.getDataPoints().back().text());
    EXPECT_GE(d.getTemperature(0), 0.98 * first);
    // Index 1 is the upper end only for a curve of one segment; with more it would be an inner
    // breakpoint.
    EXPECT_NEAR(last, d.getTemperature(1), 0.025 * last);
    // These ten curves make up the whole "994" count of C46400 in TableOfCounts.
    EXPECT_EQ("994", versionOf(d));
    EXPECT_NE("", str(d.getComposition()));
  }
  // The two properties spell the label differently, and both spellings are compared exactly.
  EXPECT_EQ("hot rolled", run.phaseLabel(C46400, DP::CREEP_RATE, 1));
  EXPECT_EQ("hot-rolled", run.phaseLabel(C46400, DP::STRESS_RUPTURE, 1));
}
