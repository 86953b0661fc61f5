// The Isola TerraGreen (also as its radio-frequency grade) and Tachyon
// 100G and, behind a second separator, the DE104 laminates of
// zDefineCircuitBoardsSubstratesP24: their records, the electrical values
// by test condition, the values by direction, the thermal conductivity,
// the expansion and the dielectric curves against frequency.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/CircuitBoardsSubstratesP19_Support.h"

namespace {

using namespace cb19;

// Checks six records on two levels: the four laminates against expected numbers, and the two
// TerraGreen grades against each other. The expected rows go to the shared helpers together with
// the run, which the tests only read, so they depend on no order. What the two grades have in
// common is listed once and looped over both uids, while the single values in which they differ
// are pinned in the comparison of the grades. A change to one TerraGreen grade alone therefore
// means taking its rows out of the shared loops.
constexpr long TERRAGREEN = 10468, TERRAGREEN_RF = 10469, TACHYON = 10470, DE104 = 10454;
// The order is that of the records, not of the numbers: DE104 has the lowest uid but comes last.
const long ALL[] = {TERRAGREEN, TERRAGREEN_RF, TACHYON, DE104};

// The 6 is four laminates plus two separators, the number of rows in RECORDS.
const Run& run() { return classRun(24, 6); }

// Curves come before single values in the last two columns. TerraGreen's 8 curves fit three
// expansion sets each for X and Y plus two dielectric curves; Tachyon 100G and DE104 reach 10 with
// the two sets of a split Z. DE104's 11 single values are 4 strengths, 6 for two test conditions
// and 1 thermal conductivity.
const Record RECORDS[] = {
    {-1, "-----", 0, 0, 0, 0, 0},
    {TERRAGREEN, "Isola TerraGreen", 473.15, 0, 0, 8, 12},
    {TERRAGREEN_RF, "Isola TerraGreen (RF/MW)", 473.15, 0, 0, 8, 12},
    {TACHYON, "Isola Tachyon 100G", 493.15, 0, 0, 10, 12},
    {-1, "-----", 0, 0, 0, 0, 0},
    {DE104, "Isola DE104", 408.15, 0, 0, 10, 11},
};

TEST(CircuitBoardsSubstratesP19_IsolaTerraGreenToDE104, AppendsFourLaminatesBehindTwoSeparators) {
  expectRecords(run(), RECORDS);
  // Both separators have the uid -1, so only their positions, 0 and 4, tell them apart.
  for (int i : {0, 4}) EXPECT_EQ("C", str(run().record(i).getElementFamily())) << i;
  int sets = 0;
  for (long uid : ALL) sets += expectIsolaSources(run(), uid);
  // The summands are 47 single values (12 + 12 + 12 + 11) and 36 curves (8 + 8 + 10 + 10).
  EXPECT_EQ(47 + 36, sets);
}

// The radio-frequency grade differs from the laminate only in Poisson's
// ratio along, the thermal conductivity and its dielectric curves.
TEST(CircuitBoardsSubstratesP19_IsolaTerraGreenToDE104, TheRadioFrequencyGradeDiffersInThreeValues) {
  // The equations of these properties may differ between the grades. Poisson's ratio is listed for
  // its value along only; the walk still compares the one across.
  const std::set<int> differing = {P::POISSONS_RATIO, P::THERMAL_CONDUCTIVITY,
                                   P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR};
  int same = 0;
  DataTest::forEachDataSet(run().byId(TERRAGREEN_RF), [&](int p, int q, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << o);
    const BlockOfData& m = run().at(TERRAGREEN, p, q, o);
    EXPECT_EQ(str(m.note), str(d.note));
    // Returning here skips this one set, not the rest of the walk. The notes are compared before
    // it, so even a set with other values has to carry the same note.
    if (differing.count(p) && !(p == P::POISSONS_RATIO && o == 1)) return;
    for (int k = 0; k < d.getNumOfEqu(); ++k) EXPECT_EQ(str(m.getEquation(k)), str(d.getEquation(k)));
    ++same;
  });
  // Four of the 20 sets are skipped: Poisson's ratio along, the thermal conductivity and the two
  // dielectric curves.
  EXPECT_EQ(20 - 4, same);
  // These lines pin each grade's own single values, which the walk has passed over; the dielectric
  // curves have their own test.
  EXPECT_EQ(0.283, run().value(TERRAGREEN, P::POISSONS_RATIO, 0, 0, 293.15));
  EXPECT_EQ(0.238, run().value(TERRAGREEN_RF, P::POISSONS_RATIO, 0, 0, 293.15));
  EXPECT_EQ(0.0032, run().value(TERRAGREEN, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  EXPECT_EQ(0.0063, run().value(TERRAGREEN_RF, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
}

// Tachyon 100G notes its pair as after moisture exposure under the
// C-96/35/90 phase; DE104 has two conditions.
TEST(CircuitBoardsSubstratesP19_IsolaTerraGreenToDE104, ResistivitiesByTestCondition) {
  for (long uid : {TERRAGREEN, TERRAGREEN_RF}) expectConditions(run(), uid, {{"C-96/35/90", 1.33e11, 1.33e11}});
  expectConditions(run(), TACHYON, {{"C-96/35/90", 1.33e11, 1.33e11}},
                   {"after moisture exposure, IPC650(2.5.17.1)IPC650"});
  expectConditions(run(), DE104,
                   {{"after moisture exposure", 1e12, 1.3e10}, {"after elevated temperature", 7.2e12, 3.4e11}});
}

TEST(CircuitBoardsSubstratesP19_IsolaTerraGreenToDE104, ValuesByDirection) {
  const char *l = "length direction", *c = "cross direction";
  // Poisson's ratio along is missing from this shared list because it differs, 0.283 against
  // 0.238, and is checked in the comparison of the grades.
  for (long uid : {TERRAGREEN, TERRAGREEN_RF})
    for (const DirectionValue& v : {flexural(0, 75.5), flexural(1, 60.0), tensile(0, 40.0), tensile(1, 39.0),
                                    modulus(0, l, 3125.0), modulus(1, c, 2745.0), poisson(1, c, 0.231)})
      expectDirectionValue(run(), uid, v);
  for (const DirectionValue& v : {flexural(0, 44.0), flexural(1, 41.0), tensile(0, 30.0), tensile(1, 25.0),
                                  modulus(0, l, 2551.0), modulus(1, c, 2417.0), poisson(0, l, 0.165),
                                  poisson(1, c, 0.156)})
    expectDirectionValue(run(), TACHYON, v);
  for (const DirectionValue& v : {flexural(0, 84.0), flexural(1, 65.2), tensile(0, 57.0), tensile(1, 42.4)})
    expectDirectionValue(run(), DE104, v);
  for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO}) EXPECT_EQ(nullptr, run().find(DE104, p, 0, 0)) << p;
  // 75.5 x 6.895 = 520.5725 MPa and 40 x 6.895 = 275.8 MPa; the texts keep six decimals, so the
  // second is padded with zeros.
  EXPECT_EQ("5.205725E+02", str(run().at(TERRAGREEN, P::FLEXURAL_STRENGTH, 0, 0).getEquation(0)));
  EXPECT_EQ("2.758000E+02", str(run().at(TERRAGREEN, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getEquation(0)));
  EXPECT_EQ("ASTM(E1952)ASTM", str(run().at(TACHYON, P::THERMAL_CONDUCTIVITY, 0).note));
  EXPECT_EQ(0.0042, run().value(TACHYON, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  EXPECT_EQ("", str(run().at(DE104, P::THERMAL_CONDUCTIVITY, 0).note));
  EXPECT_EQ(0.0036, run().value(DE104, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
}

// TerraGreen gives X and Y only; Tachyon 100G and DE104 also Z, split at
// the glass transition.
TEST(CircuitBoardsSubstratesP19_IsolaTerraGreenToDE104, ExpansionByDirection) {
  const auto limited = [](int o) { return "limited data, " + boardDirection(o); };
  // X and Y end 10 C below Tg and Z 30 C above it, each plus 0.01 K: 408.15 K gives DE104 398.16
  // and 438.16. The split is the whole number, 408. It is a vector so that the rows shared by both
  // TerraGreen grades can be appended.
  std::vector<std::pair<long, Direction>> directions = {
      {TACHYON, {0, 273, 0, 483.16, 1.5e-5, limited(0), false}},
      {TACHYON, {1, 273, 0, 483.16, 1.5e-5, limited(1), false}},
      {TACHYON, {2, 273, 493, 523.16, 4.5e-5, limited(2), true}},
      {DE104, {0, 273, 0, 398.16, 1.6e-5, limited(0), false}},
      {DE104, {1, 273, 0, 398.16, 1.3e-5, limited(1), false}},
      {DE104, {2, 273, 408, 438.16, 7.0e-5, limited(2), true}},
  };
  for (long uid : {TERRAGREEN, TERRAGREEN_RF}) {
    directions.push_back({uid, {0, 273, 0, 463.16, 1.6e-5, limited(0), false}});
    directions.push_back({uid, {1, 273, 0, 463.16, 1.6e-5, limited(1), false}});
    // Z has to be absent under each of the three expansion properties, as a set under just one of
    // them would already make Z data for the grade.
    for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_EQ(nullptr, run().find(uid, p, 0, 2)) << uid;
  }
  for (const auto& x : directions) expectDirection(run(), x.first, x.second);
  // Counted from 293 K, the expansion at the split is 4.5e-5 x (493 - 293) = 0.009.
  EXPECT_NEAR(0.009, run().value(TACHYON, P::DL_L, 0, 2, 493), 1e-12);
}

// TerraGreen's permittivity to IPC-TM-650 2.5.5.5 and its dissipation
// factor by Bereskin stripline.
TEST(CircuitBoardsSubstratesP19_IsolaTerraGreenToDE104, DielectricCurvesAgainstFrequency) {
  const int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;
  const char *five = "IPC-650 2.5.5.5", *fm = "IPC650(2.5.5.5)IPC650", *three = "2 GHz, 5 GHz, and 10 GHz",
             *x = "IPC-650 2.5.5.x", *xm = "IPC650(2.5.5.x)IPC650",
             *de = "100 MHz, 500 MHz, 1 GHz, 2 GHz, and 5 GHz";
  // The last bound is the last frequency named in the text, 5 GHz for DE104 and 10 GHz for the
  // others. Inner points are bounds only where a new segment starts: Tachyon 100G's permittivity
  // has two segments, 2 to 5 and 5 to 10 GHz, its dissipation factor one across all three points.
  std::vector<std::pair<long, FrequencyCurve>> curves = {
      {TACHYON, {DK, five, {2e9, 5e9, 1e10}, three, fm}},
      {TACHYON, {DF, five, {2e9, 1e10}, three, fm}},
      {DE104, {DK, x, {1e8, 1e9, 5e9}, de, xm}},
      {DE104, {DF, x, {1e8, 2e9, 5e9}, de, xm}},
  };
  for (long uid : {TERRAGREEN, TERRAGREEN_RF}) {
    curves.push_back({uid, {DK, five, {2e9, 1e10}, three, fm}});
    curves.push_back({uid, {DF, "Bereskin stripline", {2e9, 1e10}, three, "Bereskin stripline method"}});
  }
  for (const auto& c : curves) expectFrequencyCurve(run(), c.first, c.second);
  // These points all lie on segment bounds. The wider tolerances still fix the printed digits:
  // 5e-4 keeps 4.46 apart from 4.47, and 5e-5 keeps 0.0230 apart from 0.0231.
  EXPECT_NEAR(3.04, run().value(TACHYON, DK, 0, 0, 2e9), 1e-6);
  EXPECT_NEAR(3.02, run().value(TACHYON, DK, 0, 0, 5e9), 1e-6);
  EXPECT_NEAR(4.46, run().value(DE104, DK, 0, 0, 1e8), 5e-4);
  EXPECT_NEAR(4.37, run().value(DE104, DK, 0, 0, 1e9), 1e-6);
  EXPECT_NEAR(0.0230, run().value(DE104, DF, 0, 0, 2e9), 5e-5);
}

}  // namespace
