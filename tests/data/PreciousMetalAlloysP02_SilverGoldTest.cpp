// The silver-gold alloys from 60 to 95 wt % gold (zDefinePreciousMetalAlloysP02):
// identity with the dental alloy's other name, the pairs and residual
// resistivities, the sets the 70 % and 88 % alloys share with their
// neighbours, the expansion read back, the 74 % alloy's batch, the dental
// alloy's lattice-parameter sources, the vapour pressures and releases.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/PreciousMetalAlloysTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace PreciousMetalAlloysTest;

const Alloys& alloys() {
  static const Alloys run(2, 2, 70, 9);
  return run;
}

const std::vector<long> ALL = {9073, 2776, 15253, 9075, 9072, 15254, 9074, 15255, 15256};
const long DENTAL = 2776, AU74 = 9075, AU88 = 9074, AU90 = 15255;

TEST(PreciousMetalAlloysP02_SilverGold, AppendsNineAlloysAtTheIndex) {
  // clang-format off
  expectEntries(alloys(), {
      {9073,  "Ag - 60 Au (wt %)", "Au Ag", 1298.15, 1301.15, 11},
      {2776,  "Ag - 65 Au (wt %)", "Au Ag", 1303.15, 1306.15, 11, 0, false, "AgAu"},
      {15253, "Ag - 70 Au (wt %)", "Au",    1308.15, 1311.15, 11},
      {9075,  "Ag - 74 Au (wt %)", "Au",    1312.15, 1314.15, 12},
      {9072,  "Ag - 80 Au (wt %)", "Au",    1317.15, 1319.15, 11},
      {15254, "Ag - 85 Au (wt %)", "Au Ag", 1323.15, 1325.15, 11},
      {9074,  "Ag - 88 Au (wt %)", "Au",    1325.15, 1327.15, 12},
      {15255, "Ag - 90 Au (wt %)", "Au Ag", 1327.15, 1328.15, 7},
      {15256, "Ag - 95 Au (wt %)", "Au",    1332.15, 1333.15, 7},
  });
  // clang-format on
}

// The pairs carry the 1981 report's base note; the 88 % alloy has the
// 90 % alloy's resistivity and no residual value in its note.
TEST(PreciousMetalAlloysP02_SilverGold, ResistivitiesAndTheirResidualValues) {
  const std::vector<std::pair<long, double>> residual = {{9073, 8.93}, {2776, 9},     {15253, 8.77}, {9075, 8.24},
                                                         {9072, 7.36}, {15254, 6.12}, {15255, 4.53}, {15256, 2.47}};
  for (const auto& r : residual) expectResidualResistivityNoted(alloys(), r.first, r.second);
  for (long uid : ALL) {
    expectConductivityPair(alloys(), uid);
    EXPECT_EQ(str(ReferencesGovernment::CINDAS_REPORT_59_1981_BASE_NOTE),
              str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  }
  EXPECT_TRUE(
      sameCurve(alloys().at(AU88, P::ELECTRICAL_RESISTIVITY, 0), alloys().at(AU90, P::ELECTRICAL_RESISTIVITY, 0)));
  EXPECT_EQ(std::string::npos, str(alloys().at(AU88, P::THERMAL_CONDUCTIVITY, 0, 0).getNote()).find("residual"));
}

// The 74 % alloy's conductivity and resistivity carry their batch, 75 wt %
// gold: its residual resistivity, 8.18 uohm-cm, is what the Nordheim rule
// gives there (about 36 x (1 - x) uohm-cm), far from a 25 % gold alloy's.
// No other set of the class names a batch.
TEST(PreciousMetalAlloysP02_SilverGold, The74PercentAlloysBatchIsGoldRich) {
  auto nordheim = [](double wtAu) {
    const double x = (wtAu / 196.97) / (wtAu / 196.97 + (100 - wtAu) / 107.87);
    return 36 * x * (1 - x);
  };
  const double residual = valueAt(alloys().at(AU74, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 1) * 1e8;
  EXPECT_NEAR(nordheim(75), residual, 0.05 * residual);
  EXPECT_GT(std::fabs(nordheim(25) - residual), 0.4 * residual);
  for (long uid : ALL) {
    DataTest::forEachDataSet(alloys().byId(uid), [&](int p, int phase, int, const BlockOfData& d) {
      const bool batch = uid == AU74 && (p == P::THERMAL_CONDUCTIVITY || p == P::ELECTRICAL_RESISTIVITY ||
                                         p == P::ELECTRICAL_CONDUCTIVITY);
      EXPECT_EQ(batch, str(d.getComposition()).rfind("25 Ag, 75 Au (wt %) or ", 0) == 0) << uid << " property " << p;
      if (!batch) {
        EXPECT_EQ("", str(d.getComposition())) << uid << " property " << p << " phase " << phase;
      }
    });
  }
}

// Every solid follows its linear expansion, the 70 % alloy with the 65 %
// alloy's curve; every melt too, through 0 where its range begins, but
// the 60 % alloy's, the study's line through 0 at about 1365 K.
TEST(PreciousMetalAlloysP02_SilverGold, ExpansionFollowsTheLinearExpansion) {
  for (long uid : ALL) expectExpansionFromDlL(alloys(), uid, 0, 0.002, true);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_TRUE(sameCurve(alloys().at(DENTAL, p, 0), alloys().at(15253, p, 0))) << p;
  }
  for (long uid : {2776L, 15253L, 9075L, 9072L, 15254L, 9074L}) {
    expectExpansionFromDlL(alloys(), uid, 1, 0.002, true);
    EXPECT_EQ(alloys().at(uid, P::DL_L, 1).getTemperature(0), alloys().at(uid, P::DL_L, 1).getRefTemperatureK());
  }
  const BlockOfData& melt60 = alloys().at(9073, P::DL_L, 1);
  EXPECT_EQ(1335, melt60.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(melt60, P::DL_L, 1365), 1e-5);
  EXPECT_LT(valueAt(melt60, P::DL_L, 1335), -5e-4);
  for (long uid : {15255L, 15256L}) EXPECT_EQ(nullptr, alloys().find(uid, P::DENSITY, 1));
}

// The dental alloy's expansion comes from the lattice parameters: the
// linear expansion cites the Gold Bulletin work, its coefficients and the
// density the 1978 X-ray study; its melt's notes are the density's alone.
TEST(PreciousMetalAlloysP02_SilverGold, TheDentalAlloysExpansionIsFromTheLattice) {
  const std::string dental = "dental alloy, " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_LATTICE_PARAMS);
  for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(dental, str(alloys().at(DENTAL, p, 0).getNote())) << p;
  EXPECT_EQ(str(References::AU_AG_CU_DENSITY_GB_2000), str(alloys().at(DENTAL, P::DL_L, 0).getReference()));
  for (int p : {P::MTE, P::CTE, P::DENSITY}) {
    EXPECT_NE(std::string::npos,
              str(alloys().at(DENTAL, p, 0).getReference()).find("Journal of the Less-Common Metals"));
  }
  EXPECT_EQ("", str(alloys().at(DENTAL, P::DENSITY, 1).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(alloys().at(DENTAL, P::CTE, 1).getNote()));
  for (long uid : {9073L, 9072L}) {
    EXPECT_EQ("", str(alloys().at(uid, P::DL_L, 0).getNote()));
    EXPECT_NE(std::string::npos, str(alloys().at(uid, P::DENSITY, 0).getReference()).find("|||"));
  }
}

TEST(PreciousMetalAlloysP02_SilverGold, VapourPressuresAndReleases) {
  const struct {
    long uid;
    double T0, p0, T1, p1;
  } cases[] = {{AU74, 1126, 4.08e-5, 1354, 7.75e-3}, {AU88, 1197, 8.15e-5, 1337, 1.87e-3}};
  for (const auto& c : cases) {
    const BlockOfData& vp = alloys().at(c.uid, P::VAPOR_PRESSURE, 0);
    EXPECT_NEAR(c.p0, valueAt(vp, P::VAPOR_PRESSURE, c.T0), 0.01 * c.p0);
    EXPECT_NEAR(c.p1, valueAt(vp, P::VAPOR_PRESSURE, c.T1), 0.01 * c.p1);
  }
  const std::string base = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : ALL) {
    const bool later = uid == 15253 || uid == 15254 || uid == 15255 || uid == 15256;
    DataTest::forEachDataSet(alloys().byId(uid), [&](int p, int phase, int, const BlockOfData& d) {
      std::string want = later ? "958" : base;
      if (p == P::THERMAL_CONDUCTIVITY) want = "958";
      if (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY) want = "970";
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << " property " << p << " phase " << phase;
    });
  }
}

}  // namespace
