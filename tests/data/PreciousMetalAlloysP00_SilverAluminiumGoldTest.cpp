// The silver-aluminium, silver-aluminium-copper and first silver-gold
// alloys (zDefinePreciousMetalAlloysP00): identity and compositions from
// the atomic weights, the batches the liquid sets were measured on, the
// resistivity and conductivity pairs, the expansion read back from the
// density and the linear expansion, the releases of the sets, normal
// silver's thermopower, and the residual resistivity the conductivity
// notes name.
#include <gtest/gtest.h>

#include <sstream>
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
  static const Alloys run(0, 0, 40, 25);
  return run;
}

const std::vector<long> AG_AL = {9494, 9493, 9492, 9491};
const std::vector<long> AL_AG = {15367, 9483, 15366, 15365};
const std::vector<long> TERNARY = {9484, 9485, 9486, 9487, 9488, 9489, 9490};
const std::vector<long> DILUTE_AU = {15243, 15244, 15245, 15246};
const std::vector<long> AG_AU = {9097, 15247, 9096};
const long NORMAL_SILVER = 18994;

TEST(PreciousMetalAlloysP00_SilverAluminiumGold, AppendsTwentyFiveRecordsAtTheIndex) {
  // clang-format off
  expectEntries(alloys(), {
      {9494,  "Ag - 6 Al (wt %)",          "Ag",       1051.15, 1051.15, 4, 1},
      {9493,  "Ag - 14 Al (wt %)",         "Ag",       926.15,  982.15,  4, 1},
      {9492,  "Ag - 27 Al (wt %)",         "Ag",       840.15,  840.15,  4, 1, true},
      {9491,  "Ag - 50 Al (wt %)",         "Ag Al",    845.15,  869.15,  4, 1},
      {15367, "Ag - 62 Al (wt %)",         "Al",       853.15,  887.15,  2, 1},
      {9483,  "Ag - 69 Al (wt %)",         "Al",       861.15,  899.15,  7, 1},
      {15366, "Ag - 85 Al (wt %)",         "Al",       893.15,  921.15,  2, 1},
      {15365, "Ag - 90 Al (wt %)",         "Al",       907.15,  927.15,  2, 1},
      {-1,    "-----",                     "Ag"},
      {9484,  "Ag - 9 Al - 73 Cu (wt %)",  "Cu",       0, 0, 1, 0},
      {9485,  "Ag - 15 Al - 35 Cu (wt %)", "Ag",       0, 0, 1, 0},
      {9486,  "Ag - 15 Al - 9 Cu (wt %)",  "Ag",       0, 0, 1, 0},
      {9487,  "Ag - 20 Al - 60 Cu (wt %)", "Cu",       0, 0, 1, 0},
      {9488,  "Ag - 26 Al - 17 Cu (wt %)", "Ag",       0, 0, 1, 0},
      {9489,  "Ag - 27 Al - 51 Cu (wt %)", "Cu",       0, 0, 1, 0},
      {9490,  "Ag - 45 Al - 30 Cu (wt %)", "Ag Cu Al", 0, 0, 1, 0},
      {-1,    "-----",                     "Ag"},
      {15243, "Ag - 0.5 Au (wt %)",        "Ag",       1235.65, 1236.15, 3, 1},
      {18994, "Ag - 0.674 Au (wt %)",      "Ag",       1235.65, 1236.15, 1, 1},
      {15244, "Ag - 1 Au (wt %)",          "Ag",       1236.15, 1237.15, 3, 1},
      {15245, "Ag - 3 Au (wt %)",          "Ag",       1238.15, 1240.15, 3, 1},
      {15246, "Ag - 5 Au (wt %)",          "Ag",       1240.15, 1242.15, 3, 1},
      {9097,  "Ag - 10 Au (wt %)",         "Ag",       1246.15, 1248.15, 11, 0},
      {15247, "Ag - 15 Au (wt %)",         "Ag",       1252.15, 1254.15, 11, 0},
      {9096,  "Ag - 20 Au (wt %)",         "Au Ag",    1257.15, 1259.15, 11, 0},
  });
  // clang-format on
  EXPECT_EQ("eutectic composition", str(alloys().byId(9492).getMaterialNote()));
}

// The compositions are the builder's from the nominal amounts: the
// aluminium-rich alloys with aluminium as the balance, the ternaries'
// first amounts the differences written out, the 0.674 % alloy the only
// one from atom per cent.
TEST(PreciousMetalAlloysP00_SilverAluminiumGold, CompositionsComeFromTheAmounts) {
  auto composition = [](long uid) { return str(alloys().byId(uid).getComposition()); };
  EXPECT_EQ(0u, composition(9494).find("94 Ag, 6 Al (wt %) or "));
  EXPECT_EQ(0u, composition(15367).find("62 Al, 38 Ag (wt %) or "));
  EXPECT_EQ(0u, composition(9484).find("8.9 Al, 17.78 Ag, 73.32 Cu (wt %) or "));
  EXPECT_EQ(0u, composition(9488).find("57.04 Ag, 26.16 Al, 16.8 Cu (wt %) or "));
  EXPECT_EQ(0u, composition(9489).find("21.7 Ag, 27.15 Al, 51.15 Cu (wt %) or "));
  EXPECT_NE(std::string::npos, composition(NORMAL_SILVER).find(" or 99.63 Ag, 0.37 Au (at %)"));
  EXPECT_EQ(0u, composition(9096).find("80 Ag, 20 Au (wt %) or "));
}

// Positions 0 to 2 and 5 give the batch their liquid sets were measured
// on; the 50 % alloy's liquid sets and every other set have none, but the
// 69 % alloy's resistivity pair, of a batch of its own.
TEST(PreciousMetalAlloysP00_SilverAluminiumGold, LiquidSetsCarryTheirBatches) {
  const std::vector<std::pair<long, std::string>> batches = {{9494, "93.77 Ag, 6.23 Al (wt %)"},
                                                             {9493, "85.71 Ag, 14.29 Al (wt %)"},
                                                             {9492, "72.72 Ag, 27.28 Al (wt %)"},
                                                             {9483, "69.24 Al, 30.76 Ag (wt %)"}};
  for (const auto& b : batches) {
    for (int p : {P::DENSITY, P::DL_L, P::MTE, P::CTE}) {
      const std::string c = str(alloys().at(b.first, p, 1).getComposition());
      EXPECT_EQ(0u, c.find(b.second + " or ")) << b.first << " " << c;
      EXPECT_NE(str(alloys().byId(b.first).getComposition()), c);
    }
  }
  EXPECT_EQ(str(alloys().at(9483, P::DENSITY, 1).getComposition()),
            str(alloys().at(9483, P::SURFACE_TENSION, 1).getComposition()));
  EXPECT_EQ(0u, str(alloys().at(9483, P::ELECTRICAL_RESISTIVITY, 0).getComposition()).find("70 Al, 30 Ag (wt %) or "));
  for (int i = 0; i < alloys().count(); ++i) {
    const Material& m = alloys().record(i);
    DataTest::forEachDataSet(m, [&](int p, int phase, int, const BlockOfData& d) {
      const long uid = m.getUniqueID();
      const bool batch = uid == 9494 || uid == 9493 || uid == 9492 || uid == 9483;
      const bool pair = p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY;
      const bool measured = (batch && phase == 1) || (uid == 9483 && pair);
      EXPECT_EQ(measured, !str(d.getComposition()).empty()) << uid << " property " << p << " phase " << phase;
    });
  }
}

// Every resistivity has its conductivity pair; the homogenized aluminium-
// rich alloys hold theirs at the orientation of that name, the silver-
// gold alloys with the 1981 report's base note.
TEST(PreciousMetalAlloysP00_SilverAluminiumGold, ResistivitiesComeWithTheirConductivities) {
  const std::string homogenized = "homogenized at $$550C$$";
  for (long uid : {15367L, 15366L}) {
    expectConductivityPair(alloys(), uid, 0, 0);
    EXPECT_EQ(homogenized, alloys().orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    EXPECT_EQ(homogenized, str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0).getNote()));
    EXPECT_EQ(nullptr, alloys().find(uid, P::ELECTRICAL_RESISTIVITY, 0));
  }
  for (long uid : {9483L, 15365L}) {
    expectConductivityPair(alloys(), uid);
    EXPECT_EQ("", str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  }
  std::vector<long> silverGold = DILUTE_AU;
  silverGold.insert(silverGold.end(), AG_AU.begin(), AG_AU.end());
  for (long uid : silverGold) {
    expectConductivityPair(alloys(), uid);
    EXPECT_EQ(str(ReferencesGovernment::CINDAS_REPORT_59_1981_BASE_NOTE),
              str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
    ASSERT_EQ(3, alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNumOfEqu());
    EXPECT_EQ(1, alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(0));
    EXPECT_EQ(1200.16, alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(3));
  }
}

// The thermal conductivity notes name the residual resistivity, which the
// resistivity of the 1981 report shows at 1 K within 5 %.
TEST(PreciousMetalAlloysP00_SilverAluminiumGold, ConductivityNotesNameTheResidualResistivity) {
  const std::vector<std::pair<long, double>> residual = {{15243, 0.08}, {15244, 0.19}, {15245, 0.59}, {15246, 0.99},
                                                         {9097, 1.97},  {15247, 2.94}, {9096, 3.86}};
  for (const auto& r : residual) expectResidualResistivityNoted(alloys(), r.first, r.second);
}

// The liquid expansion of the silver-aluminium and richer silver-gold
// alloys follows from the liquid density; the silver-gold alloys' solid
// mean coefficient, coefficient and density from the solid expansion.
TEST(PreciousMetalAlloysP00_SilverAluminiumGold, ExpansionFollowsTheDensityAndTheLinearExpansion) {
  std::vector<long> liquid = AG_AL;
  liquid.push_back(9483);
  liquid.insert(liquid.end(), AG_AU.begin(), AG_AU.end());
  for (long uid : liquid) {
    expectExpansionFromDlL(alloys(), uid, 1, 0.002, true);
    EXPECT_EQ(
        str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY).size(),
        str(alloys().at(uid, P::DL_L, 1).getNote()).size() -
            str(alloys().at(uid, P::DL_L, 1).getNote()).find(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY)));
  }
  for (long uid : AG_AU) {
    expectExpansionFromDlL(alloys(), uid, 0, 0.002, true);
    EXPECT_EQ(1316, alloys().at(uid, P::DENSITY, 1).getTemperature(0));
    EXPECT_EQ(uid == 15247 ? 1578.16 : 1518.16, alloys().at(uid, P::DENSITY, 1).getTemperature(1));
    // The liquid expansion is a line, its coefficients the line's slope.
    EXPECT_EQ(str(alloys().at(uid, P::MTE, 1).getEquation(0)), str(alloys().at(uid, P::CTE, 1).getEquation(0)));
  }
  // The 10 % alloy's and the 20 % alloy's densities cite the Gold
  // Bulletin work and the handbook together, the 15 % alloy's the first
  // alone, and it stores that density first.
  const std::string gb = str(References::AU_AG_CU_DENSITY_GB_2000);
  for (long uid : {9097L, 9096L}) {
    EXPECT_EQ(gb + "|||" + str(ReferencesSolidMaterialsHandbook::WADC_TR_58_476_V2_1960),
              str(alloys().at(uid, P::DENSITY, 0).getReference()));
  }
  EXPECT_EQ(gb, str(alloys().at(15247, P::DENSITY, 0).getReference()));
  EXPECT_EQ("", str(alloys().at(9097, P::DL_L, 0).getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::ESTIMATED_FROM_NEIGHBORING_COMPOS),
            str(alloys().at(15247, P::DL_L, 0).getNote()));
}

// The sets are of release 948 but the single values and aluminium-rich
// resistivities (958), the silver-gold conductivities (958), the 1981
// report's resistivities (970), the 15 % silver-gold alloy's (958) and
// normal silver's thermopower (994).
TEST(PreciousMetalAlloysP00_SilverAluminiumGold, VersionsAreTheReleases) {
  const std::string base = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (int i = 0; i < alloys().count(); ++i) {
    const Material& m = alloys().record(i);
    const long uid = m.getUniqueID();
    DataTest::forEachDataSet(m, [&](int p, int phase, int, const BlockOfData& d) {
      std::string want = base;
      if (d.isSinglePointData() || uid == 15247 || p == P::THERMAL_CONDUCTIVITY) want = "958";
      if ((uid == 15367 || uid == 9483 || uid == 15366 || uid == 15365) && phase == 0) want = "958";
      if (p == P::ELECTRICAL_RESISTIVITY || p == P::ELECTRICAL_CONDUCTIVITY) {
        if (str(d.getReference()) == str(ReferencesGovernment::CINDAS_REPORT_59_1981)) want = "970";
      }
      if (p == P::SEEBECK_COEFF) want = "994";
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << " property " << p << " phase " << phase;
    });
  }
}

// Normal silver's thermopower: six segments from 2 K to 293.16 K, the
// second and fifth constants, continuous where they meet, p-type.
TEST(PreciousMetalAlloysP00_SilverAluminiumGold, NormalSilverHasItsThermopower) {
  const BlockOfData& s = alloys().at(NORMAL_SILVER, P::SEEBECK_COEFF, 0);
  EXPECT_EQ("normal silver", alloys().phaseLabel(NORMAL_SILVER, P::SEEBECK_COEFF, 0));
  EXPECT_EQ("referred to as normal silver, p-type", str(s.getNote()));
  ASSERT_EQ(6, s.getNumOfEqu());
  const double breaks[] = {2, 4, 6, 13.1, 43.1, 73.1, 293.16};
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(breaks[i], s.getTemperature(i));
  EXPECT_EQ("1.000000000000E-02", str(s.getEquation(1)));
  EXPECT_EQ("4.798809523817E-01", str(s.getEquation(4)));
  for (int i = 1; i < 6; ++i) {
    const double T = breaks[i];
    EXPECT_NEAR(valueAt(s, P::SEEBECK_COEFF, T - 1e-6), valueAt(s, P::SEEBECK_COEFF, T + 1e-6), 2e-3) << T;
  }
  EXPECT_NEAR(10.52, valueAt(alloys().at(NORMAL_SILVER, P::DENSITY, 0), P::DENSITY, 293.15), 1e-9);
  EXPECT_EQ(2, DataTest::countDataSets(alloys().byId(NORMAL_SILVER)));
}

// The ternary melts' surface tensions span 200 K from their first
// temperature and fall with temperature.
TEST(PreciousMetalAlloysP00_SilverAluminiumGold, TernaryMeltsHaveSurfaceTensions) {
  for (long uid : TERNARY) {
    const BlockOfData& s = alloys().at(uid, P::SURFACE_TENSION, 1);
    EXPECT_EQ(200, s.getTemperature(1) - s.getTemperature(0)) << uid;
    EXPECT_EQ("estimated 3% error", str(s.getNote()));
    EXPECT_GT(valueAt(s, P::SURFACE_TENSION, s.getTemperature(0)), valueAt(s, P::SURFACE_TENSION, s.getTemperature(1)));
  }
}

}  // namespace
