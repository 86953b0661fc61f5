// The silver-platinum, molten silver-tin, gold-chromium and gold-copper
// alloys (zDefinePreciousMetalAlloysP05): the groups and separators, the
// designations and other name, the resistivity and conductivity pairs in
// their conditions and states, the viscosities of either kind, the melts'
// expansion read back from the density, the batches and the releases.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalog/MaterialStandardsEnums.h"
#include "data/PreciousMetalAlloysTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace PreciousMetalAlloysTest;

// Builds the shared run on the first call and keeps it for the whole program, so the tests read
// the same records through a const reference and none depends on another having run first.
const Alloys& alloys() {
  // The final 35 matches the table in the first test, where separators count as records too: 4
  // separators and 4 + 8 + 5 + 14 alloys.
  static const Alloys run(5, 5, 150, 35);
  return run;
}

const std::vector<long> PLATINUM = {9112, 9113, 9114, 9115};
const std::vector<long> CHROMIUM = {18491, 18492, 18493, 18494, 18495};
// Listed in the order of rising copper content, as in the table below, so 9078 with its 10 %
// stands between the 5 % and 15 % alloys despite its number.
const std::vector<long> COPPER = {15311, 15312, 15313, 15314, 9078,  15315, 15316,
                                  15317, 15318, 15319, 15320, 15321, 15322, 15323};
const long AU10CU = 9078, AU20CU = 15316;

TEST(PreciousMetalAlloysP05_SilverPlatinumTinGold, AppendsThirtyFiveRecordsInFourGroups) {
  // clang-format off
  expectEntries(alloys(), {
      {-1, "-----", "Ag"},
      {9112,  "Ag - 1 Pt (wt %)",    "Ag", 1241, 1252, 2, 1},
      {9113,  "Ag - 2 Pt (wt %)",    "Ag", 1246, 1262, 2, 1},
      {9114,  "Ag - 3 Pt (wt %)",    "Ag", 1247, 1268, 2, 1},
      {9115,  "Ag - 4 Pt (wt %)",    "Ag", 1252, 1279, 2, 1},
      {-1, "-----", ""},
      {17375, "Ag - 32 Sn (at %)",   "Ag Sn", 494.15, 861.15, 1},
      {17376, "Ag - 35 Sn (at %)",   "Ag Sn", 494.15, 835.15, 1},
      {17377, "Ag - 44.6 Sn (at %)", "Ag Sn", 494.15, 777.15, 1},
      {17378, "Ag - 47.7 Sn (at %)", "Ag Sn", 494.15, 777.15, 1},
      {1749,  "Ag - 59.3 Sn (at %)", "Sn Ag", 494.15, 716.15, 4},
      {17379, "Ag - 65.4 Sn (at %)", "Sn Ag", 494.15, 695.15, 2},
      {17380, "Ag - 68 Sn (at %)",   "Sn Ag", 494.15, 688.15, 1},
      {17381, "Ag - 73.2 Sn (at %)", "Ag Sn", 494.15, 665.15, 1},
      {-1, "-----", ""},
      {18491, "Au - 1.6 Cr (wt %)",  "Au", 1345, 1346, 4, 1},
      {18492, "Au - 1.8 Cr (wt %)",  "Au", 1346, 1347.5, 4, 1},
      {18493, "Au - 2 Cr (wt %)",    "Au", 1347, 1349, 4, 1},
      {18494, "Au - 2.2 Cr (wt %)",  "Au", 1348, 1350.5, 4, 1},
      {18495, "Au - 2.4 Cr (wt %)",  "Au", 1349, 1352, 4, 1},
      {-1, "-----", ""},
      {15311, "Au - 0.5 Cu (wt %)",  "Au", 1321.75, 1327.55, 3, 1},
      {15312, "Au - 1 Cu (wt %)",    "Au", 1307.95, 1318.75, 3, 1},
      {15313, "Au - 3 Cu (wt %)",    "Au", 1266.75, 1286.35, 3, 1},
      {15314, "Au - 5 Cu (wt %)",    "Au", 1239.55, 1258.75, 3, 1},
      {9078,  "Au - 10 Cu (wt %)",   "Au", 1201.95, 1211.35, 11, 1},
      {15315, "Au - 15 Cu (wt %)",   "Au", 1185.75, 1189.15, 7, 1},
      {15316, "Au - 20 Cu (wt %)",   "Au", 1181.25, 1183.05, 8, 1, false, "BVAu-2"},
      {15317, "Au - 25 Cu (wt %)",   "Au", 1183.85, 1186.35, 7},
      {15318, "Au - 30 Cu (wt %)",   "Au", 1190.35, 1194.65, 7},
      {15319, "Au - 35 Cu (wt %)",   "Au", 1198.75, 1205.45, 7},
      {15320, "Au - 40 Cu (wt %)",   "Au Cu", 1207.85, 1217.35, 7},
      {15321, "Au - 45 Cu (wt %)",   "Au Cu", 1217.05, 1229.45, 7},
      {15322, "Au - 50 Cu (wt %)",   "Au Cu", 1226.15, 1241.65, 7},
      {15323, "Au - 55 Cu (wt %)",   "Au Cu", 1235.45, 1253.65, 3},
  });
  // clang-format on
  EXPECT_EQ("P00901", str(alloys().byId(AU10CU).getMaterialStandard(MaterialStandardsEnums::UNS)));
  EXPECT_EQ("B596", str(alloys().byId(AU10CU).getMaterialStandard(MaterialStandardsEnums::ASTM)));
  // Two UNS numbers share the one field, joined by a slash, so the whole string is compared.
  EXPECT_EQ("P00800 / P00807", str(alloys().byId(AU20CU).getMaterialStandard(MaterialStandardsEnums::UNS)));
  // The leading " or " shows that the atom per cent amounts come second, after another statement
  // of the same composition.
  EXPECT_NE(std::string::npos, str(alloys().byId(17375).getComposition()).find(" or 68 Ag, 32 Sn (at %)"));
}

// The pairs: the platinum alloys' handbook wires, the chromium alloys hard
// drawn and annealed (orientations 0 and 1), the copper alloys' report
// curves from their residual value; the 10 % copper alloy holds its
// ordered and quenched states and the report's disordered one apart.
TEST(PreciousMetalAlloysP05_SilverPlatinumTinGold, ResistivitiesComeWithTheirConductivities) {
  for (long uid : PLATINUM) {
    expectConductivityPair(alloys(), uid);
    // Comparing find with 0 asks that the note begin with these words; finding them further on
    // would fail as well.
    EXPECT_EQ(0u, str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()).find("heated to 100;deg;C above"));
  }
  for (long uid : CHROMIUM) {
    for (int o : {0, 1}) expectConductivityPair(alloys(), uid, 0, o);
    EXPECT_EQ("hard-drawn", alloys().orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
    EXPECT_EQ("annealed", alloys().orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 1));
    const std::string hard = str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0).getNote());
    // The annealed set's note has to be the hard-drawn one's with the annealing treatment
    // appended, so a change to the common wording must reach both orientations.
    EXPECT_EQ(hard + ", annealed in vacuum by heating to $$500C$$ in 1.5 h then cooling to room temperature in 1.5 h",
              str(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 1).getNote()));
    // Annealing leaves the alloy's resistivity almost free of temperature.
    const BlockOfData& a = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 1);
    // Over these 10 K the resistivity may move by less than 0.1 %. A pure metal with a coefficient
    // near 0.004 per K would move by about 4 %.
    EXPECT_LT(std::fabs(valueAt(a, P::ELECTRICAL_RESISTIVITY, 303) / valueAt(a, P::ELECTRICAL_RESISTIVITY, 293) - 1),
              1e-3);
  }
  for (long uid : COPPER) {
    const BlockOfData& k = alloys().at(uid, P::THERMAL_CONDUCTIVITY, 0, 0);
    EXPECT_EQ("disordered", alloys().orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 0));
    // The 10 % alloy leaves the loop after its label check, because its resistivities are stored
    // under orientations and the phase-level set read below does not exist for it. Its pairs are
    // checked after the loop.
    if (uid == AU10CU) continue;
    expectConductivityPair(alloys(), uid);
    const std::string note = str(k.getNote());
    const size_t at = note.find("residual resistivity = EE(");
    // This has to stop the test: npos + 26 wraps round to 25, and the number would then be read
    // from unrelated text.
    ASSERT_NE(std::string::npos, at) << note;
    // The searched text is 26 characters long, so parsing starts right behind the opening bracket
    // and ends at the first character that cannot belong to a number. Rewording the search text
    // means changing the 26 too.
    const double residual = std::stod(note.substr(at + 26));
    // The note's figure is in units of 1e-6 ohm-cm, which is 1e-8 ohm-m. At 1 K hardly any thermal
    // scattering is left, so the curve should show the residual value itself: a figure of 4 asks
    // for 4e-8 within 4e-11.
    EXPECT_NEAR(residual * 1e-8, valueAt(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 1),
                1e-3 * residual * 1e-8)
        << uid;
  }
  EXPECT_EQ(nullptr, alloys().find(AU10CU, P::ELECTRICAL_RESISTIVITY, 0));
  for (int o : {0, 1}) expectConductivityPair(alloys(), AU10CU, 0, o);
  // For this alloy's resistivity the phase index separates two compositions, 9.7 % and 10 %
  // copper, both solid. Phase 1 of its density, by contrast, is the melt.
  expectConductivityPair(alloys(), AU10CU, 1, 0);
  EXPECT_EQ("9.7% Cu", alloys().phaseLabel(AU10CU, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("10% Cu", alloys().phaseLabel(AU10CU, P::ELECTRICAL_RESISTIVITY, 1));
  EXPECT_EQ("ordered state", alloys().orientationLabel(AU10CU, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ(0u,
            str(alloys().at(AU10CU, P::ELECTRICAL_RESISTIVITY, 0, 0).getComposition()).find("90.3 Au, 9.7 Cu (wt %)"));
  // Atomic order reduces the scattering of electrons, so the quenched state, orientation 1, must
  // lie above the ordered one at low temperature as well as at room temperature.
  for (double T : {10.0, 150.0, 293.0}) {
    EXPECT_GT(valueAt(alloys().at(AU10CU, P::ELECTRICAL_RESISTIVITY, 0, 1), P::ELECTRICAL_RESISTIVITY, T),
              valueAt(alloys().at(AU10CU, P::ELECTRICAL_RESISTIVITY, 0, 0), P::ELECTRICAL_RESISTIVITY, T))
        << T;
  }
}

// The silver-tin viscosities: Arrhenius lines (ln of Pa-s in 1/T) and
// polynomials, the 32 % alloy 2.823 mPa-s at 1000 K; the 35, 47.7 and
// 73.2 % alloys cite the 1956 melt study too.
TEST(PreciousMetalAlloysP05_SilverPlatinumTinGold, SilverTinMelts) {
  EXPECT_NEAR(2.823e-3, valueAt(alloys().at(17375, P::VISCOSITY, 1), P::VISCOSITY, 1000), 1e-6);
  // True marks an alloy stored as an Arrhenius line, false one stored as a plain polynomial in
  // temperature.
  const std::vector<std::pair<long, bool>> arrhenius = {{17375, true},  {17376, false}, {17377, true}, {17378, false},
                                                        {17379, false}, {17380, true},  {17381, false}};
  for (const auto& a : arrhenius) {
    const BlockOfData& v = alloys().at(a.first, P::VISCOSITY, 1);
    // The equation type decides how the coefficients are read. For 17375 at 1000 K the Arrhenius
    // line yields about -5.87, the logarithm of 2.823e-3 Pa-s, so with the plain type that
    // logarithm would pass for the viscosity.
    EXPECT_EQ(a.second ? EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS : EquationTypeEnums::POLYNOMINAL,
              v.getEquationType())
        << a.first;
    const bool joined = a.first == 17376 || a.first == 17378 || a.first == 17381;
    // The "|||" separates joined references. The comparison works both ways: the three alloys
    // named above must have it and the other four must not.
    EXPECT_EQ(joined, str(v.getReference()).find("|||") != std::string::npos) << a.first;
    EXPECT_EQ("988", str(v.getAddEditHistoryVersionStr()));
    // More tin, a thinner melt at 1000 K.
    EXPECT_GT(valueAt(v, P::VISCOSITY, 1000), 1.0e-3) << a.first;
    EXPECT_LT(valueAt(v, P::VISCOSITY, 1000), 3.0e-3) << a.first;
  }
  expectExpansionFromDlL(alloys(), 1749, 1, 0.002, true);
  // This melt's length change is counted from 710 K, not from room temperature, so it has to
  // vanish there.
  EXPECT_NEAR(0.0, valueAt(alloys().at(1749, P::DL_L, 1), P::DL_L, 710), 1e-8);
}

// The gold-copper melts' expansion follows their density, the measured
// lots (at %) on the 10, 25 and 50 % alloys' liquid sets; the 20 % alloy's
// surface tension has its own lot.
TEST(PreciousMetalAlloysP05_SilverPlatinumTinGold, GoldCopperMelts) {
  // The lots are in atom per cent, the alloys' names in weight per cent. For 10 wt % copper, 10 /
  // 63.55 = 0.157 and 90 / 196.97 = 0.457 give 0.157 / 0.614, or about 25.6 at %, which is why the
  // 25 at % lot belongs to that alloy.
  const std::vector<std::pair<long, std::string>> lots = {
      {AU10CU, "75 Au, 25 Cu (at %)"}, {15317, "50 Au, 50 Cu (at %)"}, {15322, "25 Au, 75 Cu (at %)"}};
  for (long uid : COPPER) {
    // These five have no liquid density, hence no expansion to derive from it, and the loop goes
    // on once that absence is confirmed.
    if (uid == 15311 || uid == 15312 || uid == 15313 || uid == 15314 || uid == 15323) {
      EXPECT_EQ(nullptr, alloys().find(uid, P::DENSITY, 1)) << uid;
      continue;
    }
    expectExpansionFromDlL(alloys(), uid, 1, 0.002, true);
    // Stays empty for an alloy without an entry in lots, which the check below takes to mean that
    // no separate composition is expected.
    std::string lot;
    for (const auto& l : lots)
      if (l.first == uid) lot = l.second;
    const std::string c = str(alloys().at(uid, P::DENSITY, 1).getComposition());
    // Fails in either direction, for a listed lot that is missing and for a composition on an
    // alloy that has none listed.
    EXPECT_EQ(lot.empty(), c.empty()) << uid;
    if (!lot.empty()) {
      EXPECT_NE(std::string::npos, c.find(" or " + lot)) << c;
    }
    EXPECT_EQ("982", str(alloys().at(uid, P::DL_L, 1).getAddEditHistoryVersionStr()));
  }
  const BlockOfData& st = alloys().at(AU20CU, P::SURFACE_TENSION, 1);
  // 20 wt % copper comes to about 43.7 at %, so this lot is close to the alloy's nominal
  // composition.
  EXPECT_NE(std::string::npos, str(st.getComposition()).find(" or 56 Au, 44 Cu (at %)"));
  EXPECT_EQ("978", str(st.getAddEditHistoryVersionStr()));
  const BlockOfData& k = alloys().at(15311, P::THERMAL_CONDUCTIVITY, 0, 0);
  // Two segments of the curve meet at 350 K. Reading 1e-9 K to either side evaluates each of them,
  // and both must give 2.4494 within 1e-4, so a jump at the joint can be no larger than 2e-4.
  EXPECT_NEAR(2.4494, valueAt(k, P::THERMAL_CONDUCTIVITY, 350 - 1e-9), 1e-4);
  EXPECT_NEAR(2.4494, valueAt(k, P::THERMAL_CONDUCTIVITY, 350 + 1e-9), 1e-4);
}

}  // namespace
