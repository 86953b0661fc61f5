// The silver-gold alloys from 25 to 55 wt % gold (zDefinePreciousMetalAlloysP01):
// identity, the resistivity and conductivity pairs, the residual
// resistivity the conductivity notes name, the solid expansion read back
// from the linear expansion and the melts' from the density, the 40 %
// alloy's and the 53 % alloy's own notes and references, the vapour
// pressures, and the releases.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/PreciousMetalAlloysTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesSolidMaterialsHandbook.h"

namespace {

using namespace PreciousMetalAlloysTest;

const Alloys& alloys() {
  static const Alloys run(1, 1, 60, 8);
  return run;
}

const std::vector<long> ALL = {15248, 15249, 9077, 9095, 15250, 15251, 9076, 15252};

TEST(PreciousMetalAlloysP01_SilverGold, AppendsEightAlloysAtTheIndex) {
  // clang-format off
  expectEntries(alloys(), {
      {15248, "Ag - 25 Au (wt %)", "Ag",    1262.15, 1264.15, 11},
      {15249, "Ag - 30 Au (wt %)", "Ag",    1267.15, 1270.15, 11},
      {9077,  "Ag - 35 Au (wt %)", "Au Ag", 1272.15, 1275.15, 12},
      {9095,  "Ag - 40 Au (wt %)", "Au Ag", 1277.15, 1280.15, 11},
      {15250, "Ag - 45 Au (wt %)", "Au Ag", 1282.15, 1285.15, 11},
      {15251, "Ag - 50 Au (wt %)", "Au Ag", 1288.15, 1291.15, 11},
      {9076,  "Ag - 53 Au (wt %)", "Au Ag", 1291.15, 1294.15, 12},
      {15252, "Ag - 55 Au (wt %)", "Au Ag", 1294.15, 1297.15, 11},
  });
  // clang-format on
  EXPECT_EQ(0u, str(alloys().byId(9077).getComposition()).find("65.3 Ag, 34.7 Au (wt %) or "));
}

// The 50 % alloy's solidus and liquidus were given 100 K high, above
// gold's melting point: stored between its neighbours', every silver-gold
// alloy melting between silver (1234.93 K) and gold (1337.33 K).
TEST(PreciousMetalAlloysP01_SilverGold, MeltingRangesLieBetweenSilverAndGold) {
  const double given = 1388.15;
  EXPECT_GT(given, 1337.33);
  double last = 1234.93;
  for (long uid : ALL) {
    const Material& m = alloys().byId(uid);
    EXPECT_GT(m.getTsol(), last) << uid;
    EXPECT_LT(m.getTliq(), 1337.33) << uid;
    EXPECT_LT(m.getTliq() - m.getTsol(), 5) << uid;
    last = m.getTsol();
  }
  EXPECT_NEAR(given - 100, alloys().byId(15251).getTsol(), 1e-9);
}

TEST(PreciousMetalAlloysP01_SilverGold, ResistivitiesComeWithTheirConductivities) {
  const std::vector<std::pair<long, double>> residual = {{15248, 4.75}, {15249, 5.6}, {9077, 6.42}, {9095, 7.16},
                                                         {15250, 7.79}, {15251, 8.3}, {15252, 8.66}};
  for (const auto& r : residual) expectResidualResistivityNoted(alloys(), r.first, r.second);
  const std::string cindas = str(ReferencesGovernment::CINDAS_REPORT_59_1981_BASE_NOTE);
  const std::string neighbours = str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS);
  for (long uid : ALL) {
    expectConductivityPair(alloys(), uid);
    EXPECT_EQ(uid == 9076 ? cindas + ", " + neighbours : cindas,
              str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  }
  // The 53 % alloy's conductivity names no residual value; its
  // resistivity lies between its neighbours' at every temperature.
  EXPECT_EQ("for alloys not severely cold worked or quenched, estimated +/- 10% uncertainty, " + neighbours,
            str(alloys().at(9076, P::THERMAL_CONDUCTIVITY, 0, 0).getNote()));
  for (double T : {1.0, 24.0, 93.0, 293.0, 1200.0}) {
    const double r = valueAt(alloys().at(9076, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, T);
    EXPECT_LT(valueAt(alloys().at(15251, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, T), r) << T;
    EXPECT_GT(valueAt(alloys().at(15252, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, T), r) << T;
  }
  EXPECT_EQ("5.610000000E-08", str(alloys().at(15249, P::ELECTRICAL_RESISTIVITY, 0).getEquation(0)));
}

// Solid and melt follow their linear expansion; every melt's is 0 at
// 1316 K, where its range begins (the 55 % alloy's line was given through
// 0 at about 1330 K).
TEST(PreciousMetalAlloysP01_SilverGold, ExpansionFollowsTheLinearExpansion) {
  for (long uid : ALL) {
    expectExpansionFromDlL(alloys(), uid, 0, 0.002, true);
    expectExpansionFromDlL(alloys(), uid, 1, 0.002, true);
    EXPECT_EQ(1316, alloys().at(uid, P::DL_L, 1).getRefTemperatureK());
    EXPECT_EQ(1316, alloys().at(uid, P::DL_L, 1).getTemperature(0));
    EXPECT_EQ(uid == 9077 ? 1518.16 : 1578.16, alloys().at(uid, P::DL_L, 1).getTemperature(1));
    EXPECT_EQ(str(alloys().at(uid, P::MTE, 1).getEquation(0)), str(alloys().at(uid, P::CTE, 1).getEquation(0)));
  }
  const BlockOfData& melt55 = alloys().at(15252, P::DL_L, 1);
  EXPECT_NEAR(0.0, valueAt(melt55, P::DL_L, 1316), 1e-7);
  EXPECT_GT(valueAt(melt55, P::DL_L, 1330), 14 * 2e-5);
}

// The 40 % alloy's solid expansion is the handbook's own (no note), its
// density cites the Gold Bulletin work and the handbook; the others are
// estimated from the neighbouring compositions and cite the first alone.
TEST(PreciousMetalAlloysP01_SilverGold, NotesAndReferencesOfTheSolid) {
  const std::string gb = str(References::AU_AG_CU_DENSITY_GB_2000);
  const std::string wadc = str(ReferencesSolidMaterialsHandbook::WADC_TR_58_476_V2_1960);
  const std::string neighbours = str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS);
  const std::string fromDlL = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L);
  for (long uid : ALL) {
    const bool own = uid == 9095;
    EXPECT_EQ(own ? gb + "|||" + wadc : gb, str(alloys().at(uid, P::DENSITY, 0).getReference())) << uid;
    EXPECT_EQ(own ? "" : neighbours, str(alloys().at(uid, P::DL_L, 0).getNote())) << uid;
    EXPECT_EQ(own ? fromDlL : neighbours + ", " + fromDlL, str(alloys().at(uid, P::CTE, 0).getNote())) << uid;
    EXPECT_EQ(neighbours + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
              str(alloys().at(uid, P::MTE, 1).getNote()))
        << uid;
  }
}

// The vapour pressures (logarithm of mm Hg) of the 35 % and 53 % alloys.
TEST(PreciousMetalAlloysP01_SilverGold, VapourPressuresOfTheSolid) {
  const struct {
    long uid;
    double T0, p0, T1, p1;
  } cases[] = {{9077, 1142, 2.26e-4, 1271, 3.43e-3}, {9076, 1173, 2.84e-4, 1286, 2.94e-3}};
  for (const auto& c : cases) {
    const BlockOfData& vp = alloys().at(c.uid, P::VAPOR_PRESSURE, 0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    EXPECT_EQ(c.T0, vp.getTemperature(0));
    EXPECT_EQ(c.T1, vp.getTemperature(1));
    EXPECT_NEAR(c.p0, valueAt(vp, P::VAPOR_PRESSURE, c.T0), 0.01 * c.p0);
    EXPECT_NEAR(c.p1, valueAt(vp, P::VAPOR_PRESSURE, c.T1), 0.01 * c.p1);
  }
}

// Rows 1 to 9 are of the material's release (958, or 948 for the 35, 40
// and 53 % alloys), the conductivities of 958, the resistivities of 970.
TEST(PreciousMetalAlloysP01_SilverGold, VersionsAreTheReleases) {
  const std::string base = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : ALL) {
    DataTest::forEachDataSet(alloys().byId(uid), [&](int p, int phase, int, const BlockOfData& d) {
      std::string want = (uid == 9077 || uid == 9095 || uid == 9076) ? base : "958";
      if (p == P::THERMAL_CONDUCTIVITY) want = "958";
      if (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY) want = "970";
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << " property " << p << " phase " << phase;
    });
  }
}

}  // namespace
