// The tin-rich gold-tin alloys and the first liquid gold-silver-copper
// alloys (zDefinePreciousMetalAlloysP09): identity and compositions from
// the atomic weights (gold the balance of the ternaries), the melts'
// resistivity and conductivity pairs of the degrees their source gives,
// the ternaries' liquid densities with the expansion they give and their
// surface tensions, and the releases.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/PreciousMetalAlloysP07_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesMetTrans.h"

namespace {

using namespace PreciousMetalAlloysTest;

const Alloys& alloys() {
  static const Alloys run(9, 9, 50, 24);
  return run;
}

std::vector<long> goldTin() { return uidRange(9614, 9628); }
std::vector<long> ternaries() { return uidRange(16478, 16485); }

TEST(PreciousMetalAlloysP09_GoldTinSilverCopper, AppendsTwentyFourRecordsAtTheIndex) {
  // clang-format off
  expectRecords(alloys(), {
      {9614, "Au - 70 Sn (at %)", "Sn Au", 584.15, 609.15, 2, 1},
      {9615, "Au - 72 Sn (at %)", "Sn Au", 584.15, 595.15, 2, 1},
      {9616, "Au - 74 Sn (at %)", "Sn Au", 525.15, 583.15, 2, 1},
      {9617, "Au - 76 Sn (at %)", "Sn Au", 525.15, 578.15, 2, 1},
      {9618, "Au - 78 Sn (at %)", "Sn Au", 525.15, 572.15, 2, 1},
      {9619, "Au - 80 Sn (at %)", "Sn Au", 525.15, 564.15, 2, 1},
      {9620, "Au - 82 Sn (at %)", "Sn Au", 525.15, 553.15, 2, 1},
      {9621, "Au - 84 Sn (at %)", "Sn Au", 525.15, 544.15, 2, 1},
      {9622, "Au - 85 Sn (at %)", "Sn Au", 525.15, 540.15, 2, 1},
      {9623, "Au - 87 Sn (at %)", "Sn Au", 484.15, 525.15, 2, 1},
      {9624, "Au - 88.5 Sn (at %)", "Sn Au", 484.15, 522.15, 2, 1},
      {9625, "Au - 90 Sn (at %)", "Sn Au", 484.15, 515.15, 2, 1},
      {9626, "Au - 91.5 Sn (at %)", "Sn Au", 484.15, 507.15, 2, 1},
      {9627, "Au - 93 Sn (at %)", "Sn Au", 484.15, 498.15, 2, 1},
      {9628, "Au - 95 Sn (at %)", "Sn Au", 484.15, 484.15, 2, 1, true},
      {-1,   "-----", ""},
      {16478, "4 Au - 3 Ag - 93 Cu (at %)", "Cu", 0, 0, 4, 0},
      {16479, "4 Au - 10 Ag - 86 Cu (at %)", "Cu Ag", 0, 0, 5, 0},
      {16480, "7 Au - 18 Ag - 75 Cu (at %)", "Cu Ag", 0, 0, 5, 0},
      {16481, "8 Au - 6 Ag - 86 Cu (at %)", "Cu", 0, 0, 5, 0},
      {16482, "10 Au - 25 Ag - 65 Cu (at %)", "Cu Ag Au", 0, 0, 5, 0},
      {16483, "14 Au - 34 Ag - 52 Cu (at %)", "Cu Ag Au", 0, 0, 5, 0},
      {16484, "15 Au - 10 Ag - 75 Cu (at %)", "Cu Au Ag", 0, 0, 5, 0},
      {16485, "17 Au - 42 Ag - 41 Cu (at %)", "Cu Au Ag", 0, 0, 5, 0},
  }, {{16478, 1333.15}, {16479, 1285.15}, {16480, 1223.15}, {16481, 1279.15},
      {16482, 1182.15}, {16483, 1116.15}, {16484, 1239.15}, {16485, 1082.15}});
  // clang-format on
  EXPECT_EQ("eutectic composition", str(alloys().byId(9628).getMaterialNote()));
}

// The ternaries' gold is the balance of the silver and copper passed; the
// full names round the amounts the composition texts give exactly.
TEST(PreciousMetalAlloysP09_GoldTinSilverCopper, GoldIsTheBalanceOfTheTernaries) {
  const double silver[] = {2.8, 10, 17.86, 5.6, 25, 34.5, 42.14, 10};
  const double copper[] = {93, 86, 75, 86, 65, 51.7, 41, 75};
  const long order[] = {16478, 16479, 16480, 16481, 16482, 16483, 16485, 16484};
  for (int i = 0; i < 8; ++i) {
    const std::string c = str(alloys().byId(order[i]).getComposition());
    std::ostringstream atomic;
    atomic << " or " << 100 - silver[i] - copper[i] << " Au, " << silver[i] << " Ag, " << copper[i] << " Cu (at %)";
    EXPECT_NE(std::string::npos, c.find(atomic.str())) << c;
    const double gold = numberAfter(str(alloys().byId(order[i]).getFullName()), "");
    EXPECT_NEAR(100 - silver[i] - copper[i], gold, 0.5) << order[i];
  }
}

// Every gold-tin melt has its resistivity and conductivity pair with empty
// base note, one segment of the source's degree on its own range.
TEST(PreciousMetalAlloysP09_GoldTinSilverCopper, MeltResistivitiesHaveTheSourcesDegrees) {
  expectConductivityPairs(alloys(), goldTin(), 1);
  const int degrees[] = {3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1};
  const double first[] = {655, 640, 609, 576, 569, 565, 553, 538, 528, 529, 526, 514, 523, 500, 520};
  for (long uid : goldTin()) {
    SCOPED_TRACE(uid);
    const int row = (int)(uid - 9614);
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 1);
    EXPECT_EQ("", str(r.getNote()));
    EXPECT_EQ(nullptr, alloys().find(uid, P::ELECTRICAL_RESISTIVITY, 0));
    ASSERT_EQ(1, r.getNumOfEqu());
    EXPECT_EQ(degrees[row], degreeOf(str(r.getEquation(0))));
    EXPECT_EQ(first[row], r.getTemperature(0));
  }
}

// The ternaries hold liquid sets alone, from their T0 (the 7 % gold melt's
// surface tension from 1285 K) to 1383.16 K, of the 1981 study's release;
// the expansion follows from the density, zero at T0.
TEST(PreciousMetalAlloysP09_GoldTinSilverCopper, TernaryMeltsExpandAsTheirDensityGives) {
  const std::string fromDensity = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (long uid : ternaries()) {
    SCOPED_TRACE(uid);
    const Material& m = alloys().byId(uid);
    const double t0 = m.getTmp() - 0.15;
    DataTest::forEachDataSet(m, [&](int p, int phase, int orientation, const BlockOfData& d) {
      EXPECT_EQ(1, phase) << p;
      EXPECT_EQ(-1, orientation) << p;
      EXPECT_EQ("978", str(d.getAddEditHistoryVersionStr())) << p;
      EXPECT_EQ(str(ReferencesMetTrans::AG_AU_CU_SURFACE_TENSION_MT_1981), str(d.getReference())) << p;
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(p == P::SURFACE_TENSION && uid == 16480 ? 1285 : t0, d.getTemperature(0)) << p;
      EXPECT_EQ(1383.16, d.getTemperature(1)) << p;
      const bool expansion = p == P::DL_L || p == P::MTE || p == P::CTE;
      EXPECT_EQ(expansion ? fromDensity : "", str(d.getNote())) << p;
      EXPECT_EQ(p == P::DL_L || p == P::MTE ? t0 : 0, d.getRefTemperatureK()) << p;
    });
    EXPECT_NEAR(0.0, valueAt(alloys().at(uid, P::DL_L, 1), P::DL_L, t0), 1e-10);
    expectExpansionFromDlL(alloys(), uid, 1, 0.002, true);
    const int dll = uid == 16478 ? 2 : 3;
    EXPECT_EQ(dll, degreeOf(str(alloys().at(uid, P::DL_L, 1).getEquation(0))));
    EXPECT_EQ(dll - 1, degreeOf(str(alloys().at(uid, P::MTE, 1).getEquation(0))));
    EXPECT_EQ(dll - 1, degreeOf(str(alloys().at(uid, P::CTE, 1).getEquation(0))));
    EXPECT_EQ(1, degreeOf(str(alloys().at(uid, P::DENSITY, 1).getEquation(0))));
    EXPECT_EQ(uid != 16478, alloys().find(uid, P::SURFACE_TENSION, 1) != nullptr);
    if (uid != 16478) {
      EXPECT_EQ(1, degreeOf(str(alloys().at(uid, P::SURFACE_TENSION, 1).getEquation(0))));
    }
  }
}

// The more silver a ternary melt holds, the lower its surface tension
// (silver's is the lowest of the three metals' and gathers at the
// surface).
TEST(PreciousMetalAlloysP09_GoldTinSilverCopper, SilverLowersTheSurfaceTension) {
  const long bySilver[] = {16481, 16484, 16482, 16483, 16485};  // 5.6, 10, 25, 34.5 and 42.14 at %
  for (int i = 1; i < 5; ++i) {
    const double lower = valueAt(alloys().at(bySilver[i], P::SURFACE_TENSION, 1), P::SURFACE_TENSION, 1383);
    const double higher = valueAt(alloys().at(bySilver[i - 1], P::SURFACE_TENSION, 1), P::SURFACE_TENSION, 1383);
    EXPECT_LT(lower, higher) << bySilver[i];
  }
}

// The gold-tin sets are of release 948.
TEST(PreciousMetalAlloysP09_GoldTinSilverCopper, GoldTinSetsAreOfTheFirstRelease) {
  const std::string base = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : goldTin()) {
    DataTest::forEachDataSet(alloys().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(base, str(d.getAddEditHistoryVersionStr())) << uid << " property " << p;
    });
  }
}

}  // namespace
