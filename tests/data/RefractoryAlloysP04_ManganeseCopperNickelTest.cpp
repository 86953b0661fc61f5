// The Mn-Cu alloys from 80 Mn - 20 Cu on and the Mn-Ni alloys
// (zDefineRefractoryAlloysP04): the fifteen records and their data sets by
// number, the notes of each record's expansion group, the pairs and their
// notes, and the Mn-Ni resistivities in the ratios their notes give.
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

// Each test reads the records through this one const reference, so none of them can alter the
// data.
const Alloys& a() { return manganeseCopperNickel(); }

// Each value is one less than the element's atomic number, for example 24 for manganese, element
// 25.
constexpr int Mn = 24, Ni = 27, Cu = 28;
// In the order of ROWS, not of the numbers; SEGMENTS below is matched to it by index, so reorder
// both together.
const long MNCU[] = {9152, 9161, 9151, 9162, 9160, 9159, 9158, 9157, 9156};
// RATIO in the last test is matched to this list by index.
const long MNNI[] = {9183, 9184, 9185, 9186, 9187};

// Nine Mn-Cu rows, one row with uid -1 between the groups and five Mn-Ni rows make the fifteen.
// Manganese is entered as 0 in each alloy. The count before the last 0 agrees with the sets tested
// below: 3 for expansion, mean coefficient and density, 5 with the resistivity pair, 6 when a CTE
// is added.
const std::vector<Row> ROWS = {
    {9152, "80 Mn - 20 Cu (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 20.1}}, 1373.15, 1416.15, 5, 0},
    {9161, "78 Mn - 22 Cu (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 22.43}}, 1373.15, 1399.15, 5, 0},
    {9151, "75 Mn - 25 Cu (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 24.5}}, 1373.15, 1385.15, 5, 0},
    {9162, "72 Mn - 28 Cu (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 27.83}}, 1299.15, 1361.15, 5, 0},
    {9160, "70 Mn - 30 Cu (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 30.1}}, 1285.15, 1347.15, 5, 0},
    {9159, "65 Mn - 35 Cu (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 35}}, 1258.15, 1318.15, 5, 0},
    {9158, "59 Mn - 41 Cu (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 41.1}}, 1223.15, 1285.15, 3, 0},
    {9157, "54 Mn - 46 Cu (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 45.7}}, 1196.15, 1259.15, 3, 0},
    {9156, "52 Mn - 48 Cu (wt %)", "Mn", Per::WT, {{Mn, 0}, {Cu, 48.2}}, 1187.15, 1245.15, 3, 0},
    {-1, "", "Mn", Per::WT, {}, 0, 0, 0, 0},
    {9183, "90 Mn - 10 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 10.5}}, 1423, 1445, 6, 0},
    {9184, "84 Mn - 16 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 16}}, 1385, 1406, 6, 0},
    {9185, "80 Mn - 20 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 20.2}}, 1368, 1380, 6, 0},
    {9186, "75 Mn - 25 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 24.9}}, 1347, 1360, 6, 0},
    {9187, "70 Mn - 30 Ni (wt %)", "Mn", Per::WT, {{Mn, 0}, {Ni, 29.9}}, 1334, 1338, 6, 0},
};

// Evaluates the set of phase 0 at x; the record must hold property p there.
double at(long uid, int p, double x) { return DataChecker::value(a().at(uid, p, 0), p, x); }

TEST(RefractoryAlloysP04_ManganeseCopperNickel, AppendsFifteenRecordsAtTheIndex) {
  expectRecords(a(), ROWS);
  // These expansions have two or three segments, and none of the nine carries a CTE; the Mn-Ni
  // alloys do.
  for (long uid : MNCU) EXPECT_EQ(nullptr, a().find(uid, P::CTE, 0)) << uid;
  for (long uid : {9158L, 9157L, 9156L}) EXPECT_EQ(nullptr, a().find(uid, P::ELECTRICAL_RESISTIVITY, 0)) << uid;
  const int SEGMENTS[] = {3, 3, 3, 3, 3, 2, 3, 2, 2};
  for (int i = 0; i < 9; ++i)
    for (int p : {P::DL_L, P::MTE, P::DENSITY}) EXPECT_EQ(SEGMENTS[i], a().at(MNCU[i], p, 0).getNumOfEqu()) << MNCU[i];
}

// The notes of each expansion group: homogenized (H), estimated (E, with
// the homogenized density note) or annealed (A); every group zero at 293 K
// with its mean coefficient the quotient of dL/L.
TEST(RefractoryAlloysP04_ManganeseCopperNickel, ExpansionGroupNotesAndRelations) {
  const std::string fromDll = str(CEF::CALCULATED_FROM_DL_L);
  // One record of each kind supplies the reference text, so the test compares notes between
  // records instead of repeating their wording.
  const std::string h = str(a().at(9152, P::DL_L, 0).getNote()), an = str(a().at(9160, P::DL_L, 0).getNote());
  // If the two texts were equal, the checks below could not tell a homogenized record from an
  // annealed one.
  EXPECT_NE(h, an);
  for (long uid : MNCU) {
    SCOPED_TRACE(uid);
    const std::string dll = str(a().at(uid, P::DL_L, 0).getNote());
    const bool estimated = uid == 9161 || uid == 9162;
    // Leaves 9160, 9159, 9158, 9157 and 9156.
    const bool annealed = !estimated && uid != 9152 && uid != 9151;
    EXPECT_EQ(estimated ? str(CEF::ESTIMATED_FROM_NEIGHBORING_COMPOS) : annealed ? an : h, dll);
    // An estimated record's mean coefficient drops the estimate note and names only the
    // calculation.
    EXPECT_EQ(estimated ? fromDll : dll + ", " + fromDll, str(a().at(uid, P::MTE, 0).getNote()));
    // Estimated records are not annealed, so they fall to the homogenized text here although their
    // dL/L note differs.
    EXPECT_EQ(str(CEF::VOLUME_AVERAGED_DENSITY) + ", " + (annealed ? an : h) + ", " +
                  str(CEF::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
              str(a().at(uid, P::DENSITY, 0).getNote()));
  }
  for (long uid : MNNI) {
    EXPECT_EQ(h, str(a().at(uid, P::DL_L, 0).getNote()));
    EXPECT_EQ(h + ", " + fromDll, str(a().at(uid, P::CTE, 0).getNote()));
    EXPECT_EQ(uid == 9183 ? 1153.16 : 1073.16, a().at(uid, P::DL_L, 0).getTemperature(1));
  }
  for (long uid : {9152L, 9159L, 9183L, 9186L}) {
    EXPECT_NEAR(0.0, at(uid, P::DL_L, 293), 1e-8);
    // The temperatures stay clear of 293 K, where the quotient would be 0 / 0. The tolerance is
    // relative, 0.2 % of the mean coefficient.
    for (double T : {400.0, 700.0, 1000.0})
      EXPECT_NEAR(at(uid, P::DL_L, T) / (T - 293), at(uid, P::MTE, T), 2e-3 * at(uid, P::MTE, T)) << uid << " " << T;
  }
}

// Pairs: one curve each; the notes by their bases; the Mn-Ni resistivities
// stand in the ratios to the nickel sample their notes give (Mn-10Ni 1.13,
// Mn-16Ni the same, 1.02, 1.11 and 1.15 times).
TEST(RefractoryAlloysP04_ManganeseCopperNickel, PairsAndTheirNotes) {
  const std::string reciprocal = str(CEF::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const std::string estimated = str(CEF::ESTIMATED_FROM_NEIGHBORING_COMPOS);
  for (long uid : {9152L, 9161L, 9151L, 9162L, 9160L, 9159L, 9183L, 9184L, 9185L, 9186L, 9187L}) {
    SCOPED_TRACE(uid);
    expectPair(a().byId(uid), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
    const std::string note = str(a().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote());
    // An empty resistivity note must not leave a leading comma in the conductivity note.
    EXPECT_EQ(note.empty() ? reciprocal : note + ", " + reciprocal, str(a().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
  }
  for (long uid : {9152L, 9151L, 9160L}) EXPECT_EQ(estimated, str(a().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  for (long uid : {9161L, 9162L, 9159L}) EXPECT_EQ("", str(a().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote()));
  // A position of 0 means the note begins with the estimate text and goes on after it.
  EXPECT_EQ(0u, str(a().at(9187, P::ELECTRICAL_RESISTIVITY, 0).getNote()).find(estimated + ", "));
  EXPECT_NE("", str(a().at(9159, P::ELECTRICAL_RESISTIVITY, 0).getComposition()));
  EXPECT_EQ("", str(a().at(9187, P::ELECTRICAL_RESISTIVITY, 0).getComposition()));
  const double RATIO[] = {1.13, 1.0, 1.02, 1.11, 1.15};
  // Dividing by 9183's curve cancels the nickel sample, so its resistivity is not needed. For 9187
  // the expected quotient is 1.15 / 1.13, about 1.018; for 9183 itself it is 1.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(373.16, a().at(MNNI[i], P::ELECTRICAL_RESISTIVITY, 0).getTemperature(1));
    for (double T : {293.0, 373.16})
      EXPECT_NEAR(RATIO[i] / 1.13, at(MNNI[i], P::ELECTRICAL_RESISTIVITY, T) / at(9183, P::ELECTRICAL_RESISTIVITY, T), 1e-6)
          << MNNI[i];
  }
}

}  // namespace
