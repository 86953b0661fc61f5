// The Mn-Ni and Mn-Cu-Ni alloys (zDefineRefractoryAlloysP05): the eighteen
// records and their sets, the expansion the source gives alike for four
// alloys from one block, the CTE exactly where the expansion has one
// segment, the pairs, and the sets that follow the source's expansion and
// density.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;
using CEF = ConstantsForEstimatedFrom;

const Alloys& a() { return manganeseNickelCopper(); }

constexpr int Mn = 24, Ni = 27, Cu = 28;

const std::vector<Row> ROWS = {
    {9191, "67 Mn - 33 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 32.7}}, 1328, 1332, 5, 0},
    {9188, "65 Mn - 35 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 34.6}}, 1321, 1325, 4, 0},
    {9189, "59 Mn - 41 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 40.7}}, 1317, 1318, 3, 0},
    {9190, "55 Mn - 45 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 45.2}}, 1313, 1313, 5, 0},
    {-1, "", "Mn", Per::WT, {}, 0, 0, 0, 0},
    {9181, "88 Mn - 6 Cu - 6 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 6.0}, {Cu, 5.9}}, 0, 0, 4, 0},
    {9182, "85 Mn - 5 Cu - 10 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 10.2}, {Cu, 5.2}}, 0, 0, 4, 0},
    {9150, "83 Mn - 11 Cu - 6 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 10.7}, {Ni, 5.9}}, 0, 0, 3, 0},
    {9149, "80 Mn - 10 Cu - 10 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 10.2}, {Ni, 10.0}}, 0, 0, 4, 0},
    {9178, "80 Mn - 6 Cu - 14 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 14.3}, {Cu, 6.2}}, 0, 0, 4, 0},
    {9148, "79 Mn - 15 Cu - 6 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 15.0}, {Ni, 5.8}}, 0, 0, 3, 0},
    {9146, "77 Mn - 18 Cu - 6 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 17.6}, {Ni, 5.6}}, 0, 0, 3, 0},
    {9145, "75 Mn - 15 Cu - 10 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 14.6}, {Ni, 10.1}}, 0, 0, 3, 0},
    {9179, "75 Mn - 10 Cu - 15 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 15.3}, {Cu, 9.5}}, 0, 0, 4, 0},
    {9180, "75 Mn - 5 Cu - 20 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 20.1}, {Cu, 4.8}}, 0, 0, 4, 0},
    {9144, "71 Mn - 15 Cu - 14 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 15.3}, {Ni, 13.8}}, 0, 0, 3, 0},
    {9143, "70 Mn - 20 Cu - 10 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 20.1}, {Ni, 10.3}}, 0, 0, 3, 0},
    {9176, "70 Mn - 10 Cu - 20 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 20.5}, {Cu, 10.0}}, 0, 0, 4, 0},
};

double at(long uid, int p, double x) { return DataChecker::value(a().at(uid, p, 0), p, x); }

TEST(RefractoryAlloysP05_ManganeseNickelCopper, AppendsEighteenRecordsAtTheIndex) {
  expectRecords(a(), ROWS);
  // A CTE set exactly where the expansion has one segment.
  for (const Row& r : ROWS) {
    if (r.uid == -1) continue;
    EXPECT_EQ(a().at(r.uid, P::DL_L, 0).getNumOfEqu() == 1, a().find(r.uid, P::CTE, 0) != nullptr) << r.uid;
    EXPECT_EQ(293.0, a().at(r.uid, P::DL_L, 0).getTemperature(0));
    EXPECT_NEAR(0.0, at(r.uid, P::DL_L, 293), 1e-6) << r.uid;
  }
  EXPECT_EQ(1173.16, a().at(9191, P::DL_L, 0).getTemperature(2));
  EXPECT_EQ(653.0, a().at(9191, P::MTE, 0).getTemperature(1));
  EXPECT_EQ(4, a().at(9189, P::MTE, 0).getNumOfEqu());
  EXPECT_EQ(3, a().at(9190, P::MTE, 0).getNumOfEqu());
  EXPECT_EQ(2, a().at(9150, P::DENSITY, 0).getNumOfEqu());
}

// The four alloys the source gives one expansion for share its texts from
// one block; the other alloys' expansion notes are plain.
TEST(RefractoryAlloysP05_ManganeseNickelCopper, SharedExpansionFromOnePlace) {
  const long SAME[] = {9178, 9179, 9180, 9176};
  const std::string plain = str(a().at(9188, P::DL_L, 0).getNote());
  for (long uid : SAME) {
    SCOPED_TRACE(uid);
    for (int p : {P::DL_L, P::MTE, P::CTE}) {
      EXPECT_EQ(str(a().at(9178, p, 0).getEquation(0)), str(a().at(uid, p, 0).getEquation(0)));
      EXPECT_EQ(str(a().at(9178, p, 0).getNote()), str(a().at(uid, p, 0).getNote()));
    }
    EXPECT_EQ(0u, str(a().at(uid, P::DL_L, 0).getNote()).find(plain + ", "));
    EXPECT_EQ(str(a().at(9188, P::MTE, 0).getNote()), str(a().at(uid, P::MTE, 0).getNote()));
  }
  // Their densities start from their own compositions.
  EXPECT_NE(at(9178, P::DENSITY, 293), at(9176, P::DENSITY, 293));
  for (long uid : {9191L, 9189L, 9145L, 9143L}) EXPECT_EQ(plain, str(a().at(uid, P::DL_L, 0).getNote()));
  EXPECT_EQ(plain + ", " + str(CEF::CALCULATED_FROM_DL_L), str(a().at(9188, P::CTE, 0).getNote()));
}

// The pairs of 9191 (on its lot) and 9190 (estimated, 0.6 of the nickel
// sample against 9191's 1.18).
TEST(RefractoryAlloysP05_ManganeseNickelCopper, PairsOfTheManganeseNickelAlloys) {
  const std::string reciprocal = str(CEF::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  for (long uid : {9191L, 9190L}) {
    expectPair(a().byId(uid), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
    const BlockOfData& r = a().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(373.16, r.getTemperature(1));
    EXPECT_EQ(str(r.getNote()) + ", " + reciprocal, str(a().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
    EXPECT_EQ(str(r.getComposition()), str(a().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getComposition()));
  }
  EXPECT_NE("", str(a().at(9191, P::ELECTRICAL_RESISTIVITY, 0).getComposition()));
  EXPECT_EQ("", str(a().at(9190, P::ELECTRICAL_RESISTIVITY, 0).getComposition()));
  EXPECT_EQ(0u, str(a().at(9190, P::ELECTRICAL_RESISTIVITY, 0).getNote()).find(str(CEF::ESTIMATED_FROM_NEIGHBORING_COMPOS)));
  for (double T : {293.0, 373.16})
    EXPECT_NEAR(0.6 / 1.18, at(9190, P::ELECTRICAL_RESISTIVITY, T) / at(9191, P::ELECTRICAL_RESISTIVITY, T), 1e-6);
}

// 75 Mn - 15 Cu - 10 Ni: the source's density, dL/L from it; 67 Mn - 33 Ni:
// the source's dL/L, its mean coefficient the quotient.
TEST(RefractoryAlloysP05_ManganeseNickelCopper, SetsFollowTheSourcesExpansionAndDensity) {
  const double rho293 = at(9145, P::DENSITY, 293);
  for (double T : {400.0, 675.0, 725.0, 900.0, 1073.0}) {
    EXPECT_NEAR(rho293 / std::pow(1 + at(9145, P::DL_L, T), 3), at(9145, P::DENSITY, T), 2e-4 * rho293) << T;
    for (long uid : {9145L, 9191L})
      EXPECT_NEAR(at(uid, P::DL_L, T) / (T - 293), at(uid, P::MTE, T), 5e-3 * at(uid, P::MTE, T)) << uid << " " << T;
  }
}

}  // namespace
