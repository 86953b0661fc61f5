// Inconel 706 (zDefineNiAlloysP19): its one record and sets per property;
// the expansion relations and the resistivity twin; the degree marker and
// the strength texts its notes are built with; the fatigue curves the source
// gives once for two temperatures; the hot compression grid of one cast heat;
// and stress rupture and creep strength with their master curves.
#include <gtest/gtest.h>

#include <string>

#include "data/NiAlloysTestSupport.h"

using namespace NiAlloysTest;

namespace {

// The record's number is what `byId` and every `at` or `find` call here look up, and it is also
// the first field of the identifier strings, as in "1866|2|0|-1".
constexpr long I706 = 1866;
// Property numbers, the same as in the first column of the counts table and in the second field of
// the identifier strings.
constexpr int DLL = 0, RHO_E = 2, TRUE_SS = 4, SN = 6, SIGMA = 10, HOT = 12, EN = 14, CTE = 16, RUPTURE = 22,
              CREEP = 30;

// Built once, on the first call, and then shared by the tests in this file; the const reference
// keeps one test from changing what the next one reads.
const Alloys& inconel706() {
  static const Alloys a(19, 19);
  return a;
}

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

}  // namespace

// The expected row and the table of sets per property must agree on the total, so adding or
// removing a set means changing both.
TEST(NiAlloysP19, AppendsOneRecord) {
  Row row{I706, "Inconel 706", {{0, "N09706"}}, "IN706", "Ni Fe",
          "(38-44) Ni, (14.5-17.5) Cr, (36-40) Fe, (2.5-3.3) Nb+Ta, (1.5-2) Ti, 1 Co max (wt %)", 62, 0};
  // 1608.15 is 1335 C and 1643.15 is 1370 C, each plus 273.15.
  row.solidus = 1608.15;
  row.liquidus = 1643.15;
  expectRows(inconel706(), 19, {row});
  const Material& m = inconel706().byId(I706);
  // Comparing the found position with 0 demands that the note begin with this text; a text that is
  // absent gives npos and fails too.
  EXPECT_EQ(0u, str(m.getMaterialNote()).find("Curie temperature < "));
  expectOwnIdentifiers(m);
  const int counts[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 1},  {4, 2},  {5, 4},  {6, 10}, {8, 1},
                           {9, 1}, {10, 1}, {11, 1}, {12, 9}, {13, 4}, {14, 3}, {16, 1}, {19, 1},
                           {21, 2}, {22, 7}, {24, 1}, {25, 1}, {27, 1}, {29, 4}, {30, 4}};
  int all = 0;
  for (const auto& c : counts) {
    EXPECT_EQ(c[1], countSets(m, c[0]).all()) << "property " << c[0];
    // The sum is taken over the expected figures, not the counted ones, so the check against 62
    // below tests the table itself, while the line above tests the material.
    all += c[1];
  }
  EXPECT_EQ(62, all);
  // the hot compression curves carry their own version history
  DataTest::forEachDataSet(m, [](int p, int q, int r, const BlockOfData& d) {
    EXPECT_EQ(p == HOT ? "950" : "948", str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << r;
  });
}

TEST(NiAlloysP19, ExpansionRelationsAndTheResistivityTwin) {
  const Alloys& a = inconel706();
  const BlockOfData &dll = a.at(I706, DLL, 0), &cte = a.at(I706, CTE, 0);
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-6);
  // A central difference over 1 K needs no division. It is exact up to a quadratic; a cubic term
  // c*T^3 adds c/4, which the tolerance has to cover.
  for (double T : {100.0, 500.0, 1000.0})
    EXPECT_NEAR(valueAt(cte, CTE, T), valueAt(dll, DLL, T + 0.5) - valueAt(dll, DLL, T - 0.5), 1e-10) << T;
  EXPECT_EQ(str(dll.note), str(cte.note));
  const BlockOfData &rho = a.at(I706, RHO_E, 0), &sigma = a.at(I706, SIGMA, 0);
  expectTwin(rho, sigma, "precipitation hardened");
  // The identifier reads record, property, phase, orientation; -1 marks a set stored at phase
  // level, which is why `at` is called without an orientation.
  EXPECT_EQ("1866|2|0|-1", str(rho.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1866|10|0|-1", str(sigma.getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(9.8283e-7, valueAt(rho, RHO_E, 300), 1e-11);
  EXPECT_DOUBLE_EQ(1 / valueAt(rho, RHO_E, 300), valueAt(sigma, SIGMA, 300));
}

// The furnace-cooling rate of every note reads 55, the degree marker, C/h;
// the strength texts print the elongation by the helper's rule.
TEST(NiAlloysP19, NotesCarryTheDegreeMarkerAndTheStrengths) {
  const Alloys& a = inconel706();
  int marked = 0;
  DataTest::forEachDataSet(a.byId(I706), [&](int p, int q, int r, const BlockOfData& d) {
    const std::string note = str(d.note);
    const size_t at = note.find(" at 55");
    if (at == std::string::npos) return;
    ++marked;
    // " at 55" has six characters, so the marker must follow it directly. The search runs from the
    // start of the note, so a marker standing earlier would also fail.
    EXPECT_EQ(at + 6, note.find(";deg;C/h")) << p << " " << q << " " << r;
  });
  // Notes without " at 55" are skipped above, so this total of 18 is what catches a note whose
  // rate text was changed or lost.
  EXPECT_EQ(6 + 4 + 3 + 5, marked);  // sheet tensile sets, rotating beam, strain life, rupture
  const struct {
    int property, phase, orientation;
    const char* elongation;
  } strengths[] = {{TRUE_SS, 0, 0, "51% elongation"}, {SN, 0, 0, "19% elongation"}, {SN, 1, 0, "26% elongation"},
                   {EN, 0, 2, "22% elongation"}};
  for (const auto& s : strengths) {
    const std::string note = str(a.at(I706, s.property, s.phase, s.orientation).note);
    EXPECT_TRUE(has(note, s.elongation)) << note;
    EXPECT_TRUE(has(note, "at room temperature: UTS = SS(")) << note;
  }
}

TEST(NiAlloysP19, FatigueMetadataAndTheCurvesGivenTwice) {
  const Alloys& a = inconel706();
  // (property, phase, orientation) of a curve the source gives for two temperatures
  const BlockOfData &rod20 = a.at(I706, SN, 1, 0), &rod1200 = a.at(I706, SN, 1, 1);
  // Only the segments are compared, because the two sets must still differ in their reference
  // temperature, checked next.
  ElementTest::expectSameSegments(rod20, rod1200);
  EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), rod20.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1200), rod1200.getRefTemperatureK());
  const BlockOfData &plate20 = a.at(I706, EN, 0, 0), &plate1000 = a.at(I706, EN, 0, 1);
  ElementTest::expectSameSegments(plate20, plate1000);
  EXPECT_EQ(str(plate20.note), str(plate1000.note));
  EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(1000), plate1000.getRefTemperatureK());
  EXPECT_FALSE(has(str(a.at(I706, EN, 0, 2).note), "same data"));
  const struct {
    int property, phase, orientations, type;
    double r, kt;
  } groups[] = {{SN, 0, 2, 7, -1, 1}, {SN, 1, 2, 7, -1, 1}, {SN, 2, 3, 7, 0.1, 1}, {SN, 3, 3, 7, 0.1, 3}, {EN, 0, 3, 3, -1, 1}};
  // The loop runs one past the largest group of three, so a surplus set fails as well as a missing
  // one: for phase 0 of SN, orientations 0 and 1 must exist and 2 and 3 must not. The groups add
  // up to the 10 SN and 3 EN sets of the counts table.
  for (const auto& g : groups)
    for (int o = 0; o < 4; ++o) {
      const BlockOfData* d = a.find(I706, g.property, g.phase, o);
      // ASSERT leaves the test on a mismatch; the null check after it passes over slots that are
      // rightly empty, before d is dereferenced.
      ASSERT_EQ(o < g.orientations, d != nullptr) << g.property << " " << g.phase << " " << o;
      if (!d) continue;
      expectExtras(*d, g.r, 1e10, g.kt);
      EXPECT_EQ(g.type, (int)d->getEquationType());
      EXPECT_TRUE(has(a.orientationLabel(I706, g.property, g.phase, o),
                      g.property == SN ? "maximum stress" : "total strain range"));
    }
}

TEST(NiAlloysP19, StressStrainCurves) {
  const Alloys& a = inconel706();
  for (int phase : {0, 1}) {
    const BlockOfData& d = a.at(I706, TRUE_SS, phase, 0);
    expectExtras(d, 1e10, 1e10, 1.0);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(20), d.getRefTemperatureK());
    EXPECT_EQ("tested at $$20C$$, unknown strain rate", a.orientationLabel(I706, TRUE_SS, phase, 0));
  }
  // hot compression: a phase per strain rate, an orientation per temperature, one cast heat
  const struct {
    // Only phase 2, at 0.01, has more than one temperature; the phases hold 1, 1, 5, 1 and 1 sets,
    // the nine of the counts table.
    int phase, orientation;
    double rate, celsius;
  } grid[] = {{0, 0, 0.0005, 1050}, {1, 0, 0.001, 1050}, {2, 0, 0.01, 900},  {2, 1, 0.01, 950}, {2, 2, 0.01, 1000},
              {2, 3, 0.01, 1050},   {2, 4, 0.01, 1100},  {3, 0, 0.1, 1050}, {4, 0, 1.0, 1050}};
  const BlockOfData& first = a.at(I706, HOT, 0, 0);
  // Without this check, the comparisons of composition below would also hold if every set had an
  // empty one.
  EXPECT_FALSE(str(first.getComposition()).empty());
  for (const auto& g : grid) {
    const BlockOfData& d = a.at(I706, HOT, g.phase, g.orientation);
    expectExtras(d, g.rate, 1e10, 1.0);
    EXPECT_DOUBLE_EQ(TempConversion::convertCtoK(g.celsius), d.getRefTemperatureK());
    EXPECT_EQ(0, d.getTemperature(0));
    EXPECT_EQ(str(first.getComposition()), str(d.getComposition()));
    EXPECT_EQ(str(first.note), str(d.note));
    EXPECT_EQ(str(first.getReference()), str(d.getReference()));
  }
  // at 0.01/s the flow stress falls with the temperature
  for (int o = 1; o < 5; ++o)
    EXPECT_LT(valueAt(a.at(I706, HOT, 2, o), HOT, 0.2), valueAt(a.at(I706, HOT, 2, o - 1), HOT, 0.2)) << o;
}

TEST(NiAlloysP19, RuptureAndCreepWithTheirMasterCurves) {
  const Alloys& a = inconel706();
  // The master curve sits in the slot after the test curves, 6 here and 3 for creep. With the
  // parameter T*(C + log10(hours))/1000 and C = 21, the range 15.39 to 25.83 runs from about 800F
  // (699.8 K) at 10 h to 1400F (1033.15 K) at 10,000 h.
  expectMasterCurve(a.find(I706, RUPTURE, 0, 6), a.orientation(I706, RUPTURE, 0, 6), {21.0, 699, 1034, 10}, 15.39, 25.83);
  // With C = 32 the range runs from about 1000F at 10 h to 1200F at 1000 h, so the 800F test curve
  // lies below the master curve's temperatures.
  expectMasterCurve(a.find(I706, CREEP, 0, 3), a.orientation(I706, CREEP, 0, 3), {32.0, 810, 923, 5}, 26.77, 32.27);
  EXPECT_EQ(0.2, a.at(I706, CREEP, 0, 3).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The position in each list is the orientation of the set, so the order must follow the stored
  // slots.
  const int rupture[] = {800, 1000, 1100, 1200, 1300, 1400}, creep[] = {800, 1000, 1200};
  for (int o = 0; o < 6; ++o) {
    const BlockOfData& d = a.at(I706, RUPTURE, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(rupture[o]), d.getRefTemperatureK());
    EXPECT_EQ(3, (int)d.getEquationType());
    // A zero constant tells a test curve, read against time, from the master curve, read against
    // the parameter.
    EXPECT_EQ(0, d.getLMP_Constant());
    expectExtras(d, 1e10, 1e10, 1.0);
    EXPECT_EQ("tested at $$" + std::to_string(rupture[o]) + "F$$", a.orientationLabel(I706, RUPTURE, 0, o));
  }
  // the 1200F curve cites both sources
  EXPECT_TRUE(has(str(a.at(I706, RUPTURE, 0, 3).getReference()), "|||"));
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = a.at(I706, CREEP, 0, o);
    EXPECT_DOUBLE_EQ(TempConversion::convertFtoK(creep[o]), d.getRefTemperatureK());
    EXPECT_EQ(0, d.getLMP_Constant());
    expectExtras(d, 0.2, 1e10, 1.0);
  }
  EXPECT_EQ(str(a.at(I706, CREEP, 0, 0).note), str(a.at(I706, CREEP, 0, 3).note));
}
