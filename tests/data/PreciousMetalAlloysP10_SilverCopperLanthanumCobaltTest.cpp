// The gold-silver-copper melts, the lanthanum-iron alloy and the first
// palladium-cobalt-gold alloys (zDefinePreciousMetalAlloysP10): identity
// and compositions from the atomic weights, the melts' density with the
// expansion it gives and their surface tensions, the lanthanum alloy's
// phases and melt, the resistivity and conductivity pairs, and the
// releases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PreciousMetalAlloysP07_Support.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesSolidMaterialsHandbook.h"

namespace {

using namespace PreciousMetalAlloysTest;

// The record set is built once, on the first call, and each test in the file reads that one
// object. References taken from it therefore stay valid through a whole test, and no test may
// depend on running before another.
const Alloys& alloys() {
  static const Alloys run(10, 10, 50, 26);
  return run;
}

const long LA_FE = 18563;
std::vector<long> melts() { return uidRange(16486, 16496); }
// Listed in the order of the expected records, not by number. A plain uid range would not do: the
// uids fall in two groups, 9199 to 9204 and 9216 to 9222, and 9221 is not among them.
const std::vector<long> PD_CO_AU = {9216, 9199, 9217, 9200, 9218, 9201, 9202, 9220, 9219, 9203, 9204, 9222};

// The twenty-six records are 11 melts, 1 lanthanum alloy, 12 palladium alloys and the 2 separator
// rows with uid -1, so adding or dropping a separator changes the count as an alloy would.
TEST(PreciousMetalAlloysP10_SilverCopperLanthanumCobalt, AppendsTwentySixRecordsAtTheIndex) {
  // clang-format off
  expectRecords(alloys(), {
      {16486, "20 Au - 50 Ag - 30 Cu (at %)", "Cu Au Ag", 0, 0, 5, 0},
      {16487, "21 Au - 14 Ag - 65 Cu (at %)", "Cu Au Ag", 0, 0, 5, 0},
      {16488, "22 Au - 55 Ag - 23 Cu (at %)", "Cu Au Ag", 0, 0, 5, 0},
      {16489, "24 Au - 61 Ag - 15 Cu (at %)", "Cu Au Ag", 0, 0, 5, 0},
      {16490, "26 Au - 66 Ag - 8 Cu (at %)",  "Au Ag",    0, 0, 5, 0},
      {16491, "29 Au - 19 Ag - 52 Cu (at %)", "Cu Au Ag", 0, 0, 5, 0},
      {16492, "35 Au - 24 Ag - 41 Cu (at %)", "Cu Au Ag", 0, 0, 5, 0},
      {16493, "42 Au - 28 Ag - 30 Cu (at %)", "Cu Au Ag", 0, 0, 5, 0},
      {16494, "47 Au - 31 Ag - 22 Cu (at %)", "Cu Au Ag", 0, 0, 5, 0},
      {16495, "51 Au - 34 Ag - 15 Cu (at %)", "Cu Au Ag", 0, 0, 5, 0},
      {16496, "56 Au - 37 Ag - 7 Cu (at %)",  "Au Ag",    0, 0, 5, 0},
      {-1,    "-----", ""},
      {18563, "La - 1.2 Fe (at %)", "La", 0, 0, 14, 0},
      {-1,    "-----", ""},
      {9216, "80 Pd - 10 Co - 10 Au (wt %)", "Pd", 0, 0, 2, 0},
      {9199, "70 Pd - 20 Co - 10 Au (wt %)", "Pd", 0, 0, 2, 0},
      {9217, "70 Pd - 10 Co - 20 Au (wt %)", "Pd", 0, 0, 2, 0},
      {9200, "60 Pd - 20 Co - 20 Au (wt %)", "Pd", 0, 0, 2, 0},
      {9218, "60 Pd - 10 Co - 30 Au (wt %)", "Pd", 0, 0, 2, 0},
      {9201, "55 Pd - 35 Co - 10 Au (wt %)", "Pd", 0, 0, 2, 0},
      {9202, "55 Pd - 20 Co - 25 Au (wt %)", "Pd", 0, 0, 2, 0},
      {9220, "50 Pd - 20 Co - 30 Au (wt %)", "Pd", 0, 0, 2, 0},
      {9219, "50 Pd - 5 Co - 45 Au (wt %)",  "Pd", 0, 0, 2, 0},
      {9203, "45 Pd - 40 Co - 15 Au (wt %)", "Pd", 0, 0, 2, 0},
      {9204, "45 Pd - 30 Co - 25 Au (wt %)", "Pd", 0, 0, 2, 0},
      {9222, "45 Pd - 20 Co - 35 Au (wt %)", "Pd", 0, 0, 2, 0},
  }, {{16486, 1131.15}, {16487, 1191.15}, {16488, 1166.15}, {16489, 1202.15}, {16490, 1243.15}, {16491, 1178.15},
      {16492, 1213.15}, {16493, 1168.15}, {16494, 1241.15}, {16495, 1249.15}, {16496, 1307.15}});
  // clang-format on
  for (long uid : melts()) {
    // Only 16492 carries a UNS designation; for the other ten melts the lookup has to give an
    // empty string.
    EXPECT_EQ(uid == 16492 ? "P00200" : "", str(alloys().byId(uid).getMaterialStandard(MaterialStandardsEnums::UNS)))
        << uid;
  }
}

// The melts hold five liquid sets each from T0, 0.15 K below the melting
// point, to 1383.16 K; the first melt's values; the expansion follows from
// the density, its mean coefficient the exact quotient in five melts.
TEST(PreciousMetalAlloysP10_SilverCopperLanthanumCobalt, MeltsExpandAsTheirDensityGives) {
  // Melts whose mean coefficient must match the quotient to 1e-6 of its value; the other six are
  // allowed 1e-4.
  const std::vector<long> exact = {16487, 16490, 16492, 16494, 16495};
  for (long uid : melts()) {
    SCOPED_TRACE(uid);
    // For 16486 this is 1131.15 - 0.15 = 1131 K. The start of each set is compared with it
    // exactly, so a changed melting point must be matched by changed ranges.
    const double t0 = alloys().byId(uid).getTmp() - 0.15;
    DataTest::forEachDataSet(alloys().byId(uid), [&](int p, int phase, int, const BlockOfData& d) {
      EXPECT_EQ(1, phase) << p;
      EXPECT_EQ(t0, d.getTemperature(0)) << p;
      EXPECT_EQ(1383.16, d.getTemperature(1)) << p;
      EXPECT_EQ("978", str(d.getAddEditHistoryVersionStr())) << p;
    });
    expectExpansionFromDlL(alloys(), uid, 1, 0.002, true);
    const BlockOfData& dll = alloys().at(uid, P::DL_L, 1);
    const BlockOfData& mte = alloys().at(uid, P::MTE, 1);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, t0), 1e-11);
    const bool quotient = std::find(exact.begin(), exact.end(), uid) != exact.end();
    // Starts at 1 because at t0 both the expansion and T - t0 are zero and the quotient is
    // undefined. For 16486 the step is (1383.16 - 1131) / 10 = 25.216 K, so the first point is
    // 1156.216 K.
    for (int i = 1; i <= 10; ++i) {
      const double T = t0 + (1383.16 - t0) * i / 10;
      const double q = valueAt(dll, P::DL_L, T) / (T - t0);
      // The tolerance scales with q, so q must be positive, which holds as long as the melt is
      // longer above t0 than at it.
      EXPECT_NEAR(q, valueAt(mte, P::MTE, T), (quotient ? 1e-6 : 1e-4) * q) << T;
    }
  }
  const double T0 = 1131, T1 = 1383.16;
  auto at = [](int p, double T) { return valueAt(alloys().at(16486, p, 1), p, T); };
  EXPECT_NEAR(10.846405, at(P::DENSITY, T0), 1e-6);
  EXPECT_NEAR(10.520135, at(P::DENSITY, T1), 1e-6);
  EXPECT_NEAR(0.969649, at(P::SURFACE_TENSION, T0), 1e-6);
  EXPECT_NEAR(0.931500, at(P::SURFACE_TENSION, T1), 1e-6);
  // Together these two lines bracket the start of the first melt's range: 1130.9 < 1131 < 1131.15,
  // just under the melting point and no lower.
  EXPECT_LT(T0, alloys().byId(16486).getTmp());
  EXPECT_LT(1130.9, alloys().at(16486, P::DENSITY, 1).getTemperature(0));
}

// The lanthanum alloy: solid sets over its three phases (the density
// jumping where they change), the melt's from 1162 K starting its
// expansion anew; diffusivity k / (rho cp) in both; one citation for all.
TEST(PreciousMetalAlloysP10_SilverCopperLanthanumCobalt, LanthanumAlloyHasItsPhasesAndMelt) {
  const BlockOfData& rho = alloys().at(LA_FE, P::DENSITY, 0);
  // Each row holds a temperature and the densities just below and just above it. The density rises
  // by about 0.43 % at 523 K and falls by about 0.49 % at 1122 K.
  const double jumps[][3] = {{523, 6.122096, 6.148531}, {1122, 6.021018, 5.991400}};
  for (const auto& j : jumps) {
    // Two curve segments meet at the break itself, so the values are read 1e-7 K to either side, a
    // distance too small for the slope to matter against the 1e-6 tolerance.
    EXPECT_NEAR(j[1], valueAt(rho, P::DENSITY, j[0] - 1e-7), 1e-6) << j[0];
    EXPECT_NEAR(j[2], valueAt(rho, P::DENSITY, j[0] + 1e-7), 1e-6) << j[0];
  }
  // Solid and melt both have a value at 1162 K; melting lowers the density by about 0.42 %.
  EXPECT_NEAR(5.979400, valueAt(rho, P::DENSITY, 1162), 1e-6);
  EXPECT_NEAR(5.953996, valueAt(alloys().at(LA_FE, P::DENSITY, 1), P::DENSITY, 1162), 1e-6);
  // The "s" makes the constant's wording plural. The expansion sets of the solid carry this text
  // first, then a comma and the from-density note.
  const std::string changes = str(ConstantsForDiscontinuities::PHASE_CHANGE) + "s at $$523K$$ and $$1122K$$";
  const std::string fromDensity = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  // The density set's citation serves as the yardstick, so the loop proves that the sets agree
  // with one another, not which source they name.
  const std::string reference = str(rho.getReference());
  DataTest::forEachDataSet(alloys().byId(LA_FE), [&](int p, int phase, int, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << " phase " << phase);
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(reference, str(d.getReference()));
    const bool expansion = p == P::DL_L || p == P::MTE || p == P::CTE;
    if (phase == 0) {
      EXPECT_EQ(expansion ? changes + ", " + fromDensity : changes, str(d.getNote()));
      EXPECT_EQ(293, d.getTemperature(0));
      // The mean coefficient has one segment more than the other solid sets, because its curve is
      // also split at 700 K, between the two phase changes.
      EXPECT_EQ(p == P::MTE ? 4 : 3, d.getNumOfEqu());
    } else {
      EXPECT_EQ(expansion ? fromDensity : "", str(d.getNote()));
      EXPECT_EQ(1162, d.getTemperature(0));
      EXPECT_EQ(1700, d.getTemperature(1));
    }
    // Only the linear expansion and its mean coefficient are measured from a starting length, so
    // only they hold a reference temperature; elsewhere it must be 0.
    EXPECT_EQ(p == P::DL_L || p == P::MTE ? (phase == 0 ? 293 : 1162) : 0, d.getRefTemperatureK());
  });
  EXPECT_NEAR(0.0, valueAt(alloys().at(LA_FE, P::DL_L, 0), P::DL_L, 293), 1e-11);
  EXPECT_NEAR(0.0, valueAt(alloys().at(LA_FE, P::DL_L, 1), P::DL_L, 1162), 1e-11);
  EXPECT_EQ(700, alloys().at(LA_FE, P::MTE, 0).getTemperature(2));
  expectExpansionFromDlL(alloys(), LA_FE, 1, 0.002, true);
  const BlockOfData& cpl = alloys().at(LA_FE, P::SPECIFIC_HEAT, 1);
  // Exact equality is meant: the melt's specific heat is the same at both ends of its range.
  EXPECT_EQ(valueAt(cpl, P::SPECIFIC_HEAT, 1162), valueAt(cpl, P::SPECIFIC_HEAT, 1700));
  for (int phase : {0, 1}) {
    auto v = [&](int p, double T) { return valueAt(alloys().at(LA_FE, p, phase), p, T); };
    const double lo = phase == 0 ? 293 : 1162, hi = phase == 0 ? 1162 : 1700;
    for (int i = 0; i <= 20; ++i) {
      // Samples run from 1 % to 99 % of the range, clear of its ends: 301.69 to 1153.31 K for the
      // solid, 1167.38 to 1694.62 K for the melt.
      const double T = lo + (hi - lo) * (0.01 + 0.98 * i / 20);
      // The factor 4.184 turns the specific heat from calories into joules, to match the
      // conductivity's watts. Near room temperature 0.134 / (6.15 * 0.195) gives about 0.112
      // cm2/s.
      const double a = v(P::THERMAL_CONDUCTIVITY, T) / (v(P::DENSITY, T) * v(P::SPECIFIC_HEAT, T) * 4.184);
      EXPECT_NEAR(a, v(P::THERMAL_DIFFUSIVITY, T), 0.01 * a) << phase << " at " << T;
    }
  }
}

// Every palladium-cobalt-gold alloy has its pair on 293 to 373.16 K; the
// first alloy's values; the compositions add up to 100 wt %, palladium the
// balance where the handbook gives it so.
TEST(PreciousMetalAlloysP10_SilverCopperLanthanumCobalt, PalladiumCobaltGoldResistivities) {
  expectConductivityPairs(alloys(), PD_CO_AU);
  const std::string annealed = "annealed for 100 h to 150 h near the solidus in vacuum";
  for (long uid : PD_CO_AU) {
    const BlockOfData& r = alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    // A find result of 0 means the note must begin with this text; more may follow it.
    EXPECT_EQ(0u, str(r.getNote()).find(annealed)) << uid;
    EXPECT_EQ(str(ReferencesSolidMaterialsHandbook::WADC_TR_58_476_V2_1960), str(r.getReference()));
    ASSERT_EQ(1, r.getNumOfEqu());
    EXPECT_EQ(293, r.getTemperature(0));
    EXPECT_EQ(373.16, r.getTemperature(1));
    EXPECT_EQ(1, degreeOf(str(r.getEquation(0))));
  }
  auto rho = [](long uid, double T) {
    return valueAt(alloys().at(uid, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, T);
  };
  auto sigma = [](long uid, double T) {
    return valueAt(alloys().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, T);
  };
  // The conductivity is the reciprocal of the resistivity at both ends: 1 / 3.057247e-7 =
  // 3.270917e6. A change to one curve needs the matching change to the other.
  EXPECT_NEAR(3.057247e-7, rho(9216, 293), 1e-12);
  EXPECT_NEAR(3.270917e6, sigma(9216, 293), 1);
  EXPECT_NEAR(3.840158e-7, rho(9216, 373.16), 1e-12);
  EXPECT_NEAR(2.604060e6, sigma(9216, 373.16), 1);
  auto composition = [](long uid) { return str(alloys().byId(uid).getComposition()); };
  // The weights given here are finer than the full name's, which rounds them: 70.1, 19.6 and 10.3
  // become 70, 20 and 10. The trailing "or" shows that a second form of the composition follows.
  EXPECT_EQ(0u, composition(9199).find("70.1 Pd, 19.6 Co, 10.3 Au (wt %) or "));
  EXPECT_EQ(0u, composition(9201).find("55.1 Pd, 34.7 Co, 10.2 Au (wt %) or "));
  EXPECT_EQ(0u, composition(9203).find("45.3 Pd, 39.5 Co, 15.2 Au (wt %) or "));
  // The alloy the handbook names with 15 % gold and gives 65 % palladium
  // stands between the 55 % and 50 % palladium alloys, its resistivity
  // between the 20 % cobalt alloys' with 20 % and 30 % gold: 25 % gold.
  EXPECT_EQ(0u, composition(9202).find("55 Pd, 20 Co, 25 Au (wt %) or "));
  // From 9200 through 9202 to 9220 cobalt stays at 20 wt % while gold goes 20, 25, 30 and
  // palladium 60, 55, 50.
  EXPECT_LT(rho(9200, 293), rho(9202, 293));
  EXPECT_LT(rho(9202, 293), rho(9220, 293));
}

}  // namespace
