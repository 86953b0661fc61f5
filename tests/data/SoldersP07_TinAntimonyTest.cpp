// Tin-antimony solders (zDefineSoldersEtcP07): the 15 records in three
// groups, the melt sets each holds, the expansion computed from the
// density, the resistivity and conductivity twins with the Sn - 50 Sb
// pair's tested composition, and the joined references.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const Solders& s() {
  // Built once on first use and shared by this file's tests. The last argument matches the 15
  // records expected below.
  static const Solders run(7, 7, 210, 15);
  return run;
}

// Element indices, one less than the atomic number: antimony is 51 and stands as 50.
constexpr int SB = 50, CU = 28, AG = 46;

TEST(SoldersP07_TinAntimony, AppendsFifteenRecordsInThreeGroups) {
  EXPECT_EQ(s().start() + 15, s().end());
  // Nine tin-antimony alloys, three with copper and one with silver, parted by two separators,
  // make 15 rows. Their curve counts give 68 + 15 + 1 = 84, and no record holds a single value.
  const std::vector<RecordRow> rows = {
      {9529, "Sn - 10 Sb (wt %)", "Sn", byWeight({{SN, 89.77}, {SB, 10.23}}), nullptr, 523.15, 544.15, 8, 0},
      {9530, "Sn - 20 Sb (wt %)", "Sn", byWeight({{SN, 79.59}, {SB, 20.41}}), nullptr, 523.15, 593.15, 8, 0},
      {17173, "Sn - 25 Sb (wt %)", "Sn", byWeight({{SN, 74.52}, {SB, 25.48}}), nullptr, 523.15, 613.15, 8, 0},
      {18749, "Sn - 30 Sb (wt %)", "Sn", byWeight({{SN, 70}, {SB, 30}}), nullptr, 595.15, 640.15, 7, 0},
      {18750, "Sn - 42 Sb (wt %)", "Sn", byWeight({{SN, 0}, {SB, 42}}), nullptr, 673.15, 753.15, 7, 0},
      {17174, "Sn - 50 Sb (wt %)", "Sn", byWeight({{SN, 49.36}, {SB, 50.64}}), nullptr, 625.15, 696.15, 8, 0},
      {18751, "Sn - 70 Sb (wt %)", "Sn", byWeight({{SN, 0}, {SB, 70}}), nullptr, 697.15, 808.15, 7, 0},
      {17175, "Sn - 75 Sb (wt %)", "Sn", byWeight({{SN, 100 - 75.48}, {SB, 75.48}}), nullptr, 698.15, 818.15, 8, 0},
      {17405, "Sn - 80 Sb (wt %)", "Sn", byWeight({{SN, 0}, {SB, 80}}), nullptr, 523.15, 838.15, 7, 0},
      {-1, "", "Sn", "", nullptr, 0, 0, 0, 0},
      {9531, "Sn - 8 Sb - 1 Cu (wt %)", "Sn", byWeight({{SN, 91.39}, {SB, 7.64}, {CU, 0.97}}), nullptr, 0, 0, 5, 0},
      {9532, "Sn - 13 Sb - 2 Cu (wt %)", "Sn", byWeight({{SN, 84.8}, {SB, 13.48}, {CU, 1.72}}), nullptr, 0, 0, 5, 0},
      {9533, "Sn - 21 Sb - 2 Cu (wt %)", "Sn", byWeight({{SN, 77.03}, {SB, 20.97}, {CU, 2}}), nullptr, 0, 0, 5, 0},
      {-1, "", "Sn", "", nullptr, 0, 0, 0, 0},
      {3129, "Sn - 6 Sb - 5 Ag (wt %)", "Sn", byWeight({{SN, 89}, {SB, 6}, {AG, 5}}), nullptr, 0, 0, 1, 0},
  };
  const RecordTotals t = expectRecordRows(s(), rows);
  for (const RecordRow& r : rows) {
    // The two separators share the id -1, so a lookup by id is made for real alloys only.
    if (r.uid > 0) {
      EXPECT_EQ("", str(s().byId(r.uid).getMaterialNote())) << r.name;
    }
  }
  EXPECT_EQ(84, t.curves);
  EXPECT_EQ(0, t.singles);
}

TEST(SoldersP07_TinAntimony, MeltExpansionFollowsFromTheDensity) {
  // The silver alloy 3129 is left out: it holds just one curve, so it cannot have the four sets
  // compared here.
  for (long uid : {9529L, 9530L, 17173L, 18749L, 18750L, 17174L, 18751L, 17175L, 17405L, 9531L, 9532L, 9533L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = s().at(uid, P::DENSITY, 1);
    const BlockOfData& dll = s().at(uid, P::DL_L, 1);
    const BlockOfData& cte = s().at(uid, P::CTE, 1);
    const BlockOfData& mte = s().at(uid, P::MTE, 1);
    // Both ends are taken from the density, and the expansion coefficient must end at the same
    // temperature, so the three samples below lie within the density's range.
    const double t0 = rho.getTemperature(0), t1 = rho.getTemperature(1);
    EXPECT_EQ(t0, dll.getRefTemperatureK());
    EXPECT_EQ(t0, mte.getRefTemperatureK());
    EXPECT_EQ(0, cte.getRefTemperatureK());
    EXPECT_EQ(t1, cte.getTemperature(1));
    EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, t0), 1e-10);
    // Starting 10 K above t0 keeps the divisor T - t0 away from zero; ending 5 K below t1 leaves
    // room for the half-kelvin step of the slope.
    for (double T : {t0 + 10, 0.5 * (t0 + t1), t1 - 5}) {
      // The two points are 1 K apart, so their difference is the slope per kelvin.
      const double slope = DataChecker::value(dll, P::DL_L, T + 0.5) - DataChecker::value(dll, P::DL_L, T - 0.5);
      EXPECT_NEAR(slope, DataChecker::value(cte, P::CTE, T), 1e-3 * slope) << T;
      EXPECT_NEAR(DataChecker::value(dll, P::DL_L, T) / (T - t0), DataChecker::value(mte, P::MTE, T), 2e-3 * slope)
          << T;
      // Mass is constant while volume grows with the cube of the length, which ties the density
      // curve to the expansion.
      const double cube = std::pow(1 + DataChecker::value(dll, P::DL_L, T), 3);
      EXPECT_NEAR(DataChecker::value(rho, P::DENSITY, t0) / cube, DataChecker::value(rho, P::DENSITY, T),
                  2e-3 * DataChecker::value(rho, P::DENSITY, t0))
          << T;
    }
  }
}

TEST(SoldersP07_TinAntimony, ResistivityTwinsShareOneCurve) {
  // Only the nine binary alloys are listed. The copper alloys hold five curves, four of them used
  // for the expansion test, which leaves no room for a pair.
  for (long uid : {9529L, 9530L, 17173L, 18749L, 18750L, 17174L, 18751L, 17175L, 17405L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = s().at(uid, P::ELECTRICAL_RESISTIVITY, 1);
    const BlockOfData& sigma = s().at(uid, P::ELECTRICAL_CONDUCTIVITY, 1);
    // Checked with an assertion because the loops below use the resistivity's count to index both
    // sets.
    ASSERT_EQ(rho.getNumOfEqu(), sigma.getNumOfEqu());
    for (int k = 0; k < rho.getNumOfEqu(); ++k) EXPECT_EQ(rho.getEquation(k), sigma.getEquation(k));
    // One more step than the loop above: n equations have n + 1 breakpoints, both ends included.
    for (int k = 0; k <= rho.getNumOfEqu(); ++k) EXPECT_EQ(rho.getTemperature(k), sigma.getTemperature(k));
    const std::string note = str(rho.getNote());
    // The conductivity repeats the resistivity's note before its own remark. For 17174 this gives
    // "measured on heating, calculated as the reciprocal of the resistivity"; with an empty note
    // there must be no leading comma.
    EXPECT_EQ(note.empty() ? "calculated as the reciprocal of the resistivity"
                           : note + ", calculated as the reciprocal of the resistivity",
              str(sigma.getNote()));
    // Steps of 37 K run through the whole range, so every equation wide enough for a step is
    // sampled, not just the first.
    for (double T = rho.getTemperature(0); T <= rho.getTemperature(rho.getNumOfEqu()); T += 37)
      EXPECT_NEAR(1.0,
                  DataChecker::value(rho, P::ELECTRICAL_RESISTIVITY, T) *
                      DataChecker::value(sigma, P::ELECTRICAL_CONDUCTIVITY, T),
                  1e-9)
          << T;
  }
  const BlockOfData& sn30 = s().at(18749, P::ELECTRICAL_RESISTIVITY, 1);
  // Three equations give the two inner breakpoints read next; with fewer, index 2 would be an end
  // or lie outside the curve.
  ASSERT_EQ(3, sn30.getNumOfEqu());
  EXPECT_EQ(1061.3, sn30.getTemperature(1));
  EXPECT_EQ(1305.1, sn30.getTemperature(2));
  EXPECT_EQ("", str(sn30.getNote()));
  // The Sn - 50 Sb pair was measured on the equal-weight melt.
  const std::string equal = byWeight({{SN, 50}, {SB, 50}});
  // A set's own composition tells what was measured when it differs from the record's, here 50 to
  // 50 against 49.36 to 50.64. The density of the same record leaves it empty.
  EXPECT_EQ(equal, str(s().at(17174, P::ELECTRICAL_RESISTIVITY, 1).getComposition()));
  EXPECT_EQ(equal, str(s().at(17174, P::ELECTRICAL_CONDUCTIVITY, 1).getComposition()));
  EXPECT_NE(equal, str(s().byId(17174).getComposition()));
  EXPECT_EQ("", str(s().at(17174, P::DENSITY, 1).getComposition()));
  EXPECT_EQ("measured on heating", str(s().at(17174, P::ELECTRICAL_RESISTIVITY, 1).getNote()));
}

TEST(SoldersP07_TinAntimony, VersionsAndJoinedReferences) {
  // The seven curves of 17405 split by version: the electrical pair has 988 and the five others
  // 992.
  EXPECT_EQ("988", str(s().at(17405, P::ELECTRICAL_RESISTIVITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("988", str(s().at(17405, P::ELECTRICAL_CONDUCTIVITY, 1).getAddEditHistoryVersionStr()));
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY})
    EXPECT_EQ("992", str(s().at(17405, p, 1).getAddEditHistoryVersionStr())) << p;
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
            str(s().at(9529, P::DENSITY, 1).getAddEditHistoryVersionStr()));
  // Two or three citations are joined by the separator.
  const auto citations = [](long uid, int p) {
    const std::string r = str(s().at(uid, p, 1).getReference());
    // Counting starts at 1 because n separators join n + 1 citations. In "a|||b|||c" the finds are
    // at 1 and 5, so the result is 3; the search resumes 3 characters on, past the separator just
    // found. An empty reference would also count as 1.
    int n = 1;
    for (std::size_t at = r.find("|||"); at != std::string::npos; at = r.find("|||", at + 3)) ++n;
    return n;
  };
  EXPECT_EQ(2, citations(18751, P::DENSITY));
  EXPECT_EQ(2, citations(17175, P::ELECTRICAL_RESISTIVITY));
  EXPECT_EQ(3, citations(17405, P::VISCOSITY));
  EXPECT_EQ(1, citations(17405, P::ELECTRICAL_RESISTIVITY));
  // The Sn - 80 Sb note keeps its degree markup until it is shown.
  EXPECT_NE(std::string::npos, str(s().at(17405, P::ELECTRICAL_RESISTIVITY, 1).getNote()).find(";deg_ns;"));
  // The shared citation of the viscosity melts heads the three-part one.
  const std::string own = str(s().at(9529, P::VISCOSITY, 1).getReference());
  // Position 0 means the joined text begins with the citation of 9529, so the order of the parts
  // matters, not just their presence.
  EXPECT_EQ(0u, str(s().at(17405, P::VISCOSITY, 1).getReference()).find(own));
}

}  // namespace
