// The Schott optical glasses of zDefineGlassesP210: the phosphate crown P-PK53 and the dense flints P-SF8, P-SF67 and
// P-SF68, each named by its glass code, with the data sheet's room-temperature values, mean CTE, density,
// conductivity and melt and the index at four temperatures and three wavelengths; P-PK53's and P-SF67's index from
// the maker's file on inquiry and without transmission, P-SF8's and P-SF68's from the overview file with the internal
// transmission of 25 and 10 mm.
#include <gtest/gtest.h>

#include <vector>

#include "data/GlassesP208_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long P_PK53 = 10787, P_SF8 = 10763, P_SF67 = 10790, P_SF68 = 10764;
const long GLASSES[] = {P_PK53, P_SF8, P_SF67, P_SF68};

const Glasses& classP210() { return oharaClass(210, 4); }

// clang-format off
const CountRow ROWS[] = {
    {P_PK53, "Schott P-PK53", 13, 6}, {P_SF8, "Schott P-SF8", 15, 6}, {P_SF67, "Schott P-SF67", 13, 6},
    {P_SF68, "Schott P-SF68", 15, 6}};
// clang-format on

// P-SF68's code keeps its leading zeros in the other names and the note.
TEST(GlassesP210_SchottCatalogue, AppendsFourGlasses) {
  const Glasses& g = classP210();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(56, total.curves);
  EXPECT_EQ(24, total.singles);
  expectSchottKindedGlass(g, P_PK53, "phosphate crown glass");
  for (long uid : {P_SF8, P_SF67, P_SF68}) expectSchottKindedGlass(g, uid, "dense flint glass");
  EXPECT_EQ(0u, str(g.byId(P_SF68).getOtherNames()).find("005210.619 "));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getGlassCodeStr("005210.619")), str(g.byId(P_SF68).getMaterialNote()));
  const double TG_C[] = {383, 524, 539, 428};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(TG_C[i] + 273.15, g.byId(GLASSES[i]).getTg()) << GLASSES[i];
}

// The rules of the data sheet; P-PK53's dL/L and CTE in the data sheet's own digits, one unit of the eighth
// decimal above the rule's x coefficient of dL/L and constant of the CTE.
TEST(GlassesP210_SchottCatalogue, TheDataSheetsRules) {
  const Glasses& g = classP210();
  for (long uid : GLASSES) expectSchottRecordOf(g, {uid});
  const BlockOfData &mte = g.at(P_PK53, P::MTE, 0), &cte = g.at(P_PK53, P::CTE, 0);
  const double a = DataChecker::value(mte, P::MTE, 1) - DataChecker::value(mte, P::MTE, 0);
  const double rule = DataChecker::value(mte, P::MTE, 0) - 293 * a;
  EXPECT_NEAR(rule + 1e-14, DataChecker::value(cte, P::CTE, 0), 2e-15);
}

TEST(GlassesP210_SchottCatalogue, SpecificHeats) {
  const SchottJoules CASES[] = {{P_PK53, 0.77, 0.18403441682600383},
                                {P_SF8, 0.79, 0.18881453154875716},
                                {P_SF67, 0.53, 0.12667304015296368},
                                {P_SF68, 0.37, 0.0884321223709369}};
  expectSchottJoulesSpecificHeats(classP210(), CASES);
}

// P-PK53's index falls as it warms, P-SF8's at 1060 nm too.
TEST(GlassesP210_SchottCatalogue, TheLinesAgainstTemperatureThroughTheIndicesOfTheFiles) {
  const SchottIndexTable TABLE[] = {
      {P_PK53, {{1.536935, 1.536683, 1.536480}, {1.529025, 1.528748, 1.528525}, {1.517625, 1.517324, 1.517080}}},
      {P_SF8, {{1.717620, 1.717817, 1.717985}, {1.694075, 1.694155, 1.694225}, {1.665990, 1.665977, 1.665965}}},
      {P_SF67, {{1.963505, 1.964127, 1.964660}, {1.916475, 1.916813, 1.917100}, {1.865300, 1.865458, 1.865585}}},
      {P_SF68, {{2.068565, 2.070545, 2.072135}, {2.015355, 2.016671, 2.017720}, {1.959015, 1.959852, 1.960510}}}};
  expectSchottLinesThrough(classP210(), TABLE);
}

// P-PK53's 20 C index from 334 to 1970 nm, P-SF8's from 404 nm, P-SF67's and P-SF68's from 435 nm; the other test
// temperatures from 435 to 1060 nm; P-PK53 and P-SF67 without transmission, P-SF8 and P-SF68 with seven zones of
// the degrees of the overview file; P-PK53's melt through 10^12 Pa-s at 663 K and 10^6.6 Pa-s at 726 K.
TEST(GlassesP210_SchottCatalogue, Departures) {
  const Glasses& g = classP210();
  const double FROM[] = {334, 404, 435, 435};
  for (int i = 0; i < 4; ++i) {
    const BlockOfData& twenty = g.at(GLASSES[i], P::REFRACTIVE_INDEX_VS_WL, 0, 1);
    EXPECT_EQ(FROM[i], twenty.getTemperature(0)) << GLASSES[i];
    EXPECT_EQ(610, twenty.getTemperature(1)) << GLASSES[i];
    EXPECT_EQ(GLASSES[i] == P_PK53 ? 1970 : 2326, twenty.getTemperature(3)) << GLASSES[i];
  }
  expectSchottLeavesOut(g, P_PK53, {P::TRANSMISSION_VS_WL});
  expectSchottLeavesOut(g, P_SF67, {P::TRANSMISSION_VS_WL});
  const std::vector<int> DEGREES_SF8 = {2, 2, 2, 4, 4, 4, 2}, DEGREES_SF68 = {2, 2, 3, 3, 3, 2, 3};
  for (long uid : {P_SF8, P_SF68}) {
    EXPECT_EQ(schottTransmissionBreaks(g, uid, 0), schottTransmissionBreaks(g, uid, 1)) << uid;
    for (int phase : {0, 1}) {
      const BlockOfData& t = g.at(uid, P::TRANSMISSION_VS_WL, phase, 0);
      ASSERT_EQ(7, t.getNumOfEqu()) << uid;
      for (int k = 0; k < 7; ++k)
        EXPECT_EQ((uid == P_SF8 ? DEGREES_SF8 : DEGREES_SF68)[k], nikonDegree(t, k)) << uid << ", " << k;
    }
  }
  EXPECT_EQ(365, schottTransmissionBreaks(g, P_SF8, 0).front());
  EXPECT_EQ(420, schottTransmissionBreaks(g, P_SF68, 0).front());
  const BlockOfData& melt = g.at(P_PK53, P::VISCOSITY, 1);
  EXPECT_NEAR(12.0, std::log10(DataChecker::value(melt, P::VISCOSITY, 663)), 1e-6);
  EXPECT_NEAR(6.6, std::log10(DataChecker::value(melt, P::VISCOSITY, 726)), 1e-6);
}

// The index of P-PK53 and P-SF67 names the maker's file on inquiry, whose citation is the overview file's; the
// index and transmission of the others the overview file, everything else the data sheet.
TEST(GlassesP210_SchottCatalogue, References) {
  EXPECT_EQ(trimmedText(ReferencesGlasses::SCHOTT_GLASS_OVERVIEW_EXCEL_FILE),
            trimmedText(ReferencesGlasses::SCHOTT_GLASS_INQUIRY_EXCEL_FILE));
  expectSchottCatalogueReferences(classP210(), {std::begin(GLASSES), std::end(GLASSES)});
}

}  // namespace
