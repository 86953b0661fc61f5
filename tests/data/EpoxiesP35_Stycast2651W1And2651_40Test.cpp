// The LOCTITE Stycast 2651 W 1 grade with its catalysts and the 2651-40 FR,
// N and W 1 grades of zDefineEpoxiesP35: the nine records with identities
// read against their data sheets' compositions, the resistivity pairs and
// bounds, the uncured and cured densities, the expansion sets of the
// recipe, the moduli against temperature and the dielectric curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/EpoxiesP35_Support.h"

namespace {

using namespace EpoxiesP35Test;

const Epoxies& run() { return classRun(35, 40, 9); }

// Load order is not unique-ID order.
const std::vector<long> IDS = {11428, 11429, 11430, 11431, 11426, 11425, 11424, 11416, 11417};
const std::vector<long> SURFACE = {11429, 11430, 11431, 11416, 11417};
const std::vector<long> FR_GRADES = {11426, 11425};

TEST(EpoxiesP35_Stycast2651W1And2651_40, AppendsNineMaterials) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 45, 36);
  expectSetIdentifiers(run());
  expectCurvesPositive(run());
  expectCuredDensitiesFalling(run());
  const Identity rows[] = {
      {11428, 45, 0, EP_TYPE, 7},       {11429, 45, 342.15, EP_TYPE, 10}, {11430, 45, 415.15, EP_TYPE, 11},
      {11431, 45, 415.15, EP_TYPE, 11}, {11426, 45, 0, EP_TYPE, 8},       {11425, 45, 331.15, EP_TYPE, 8},
      {11424, 45, 351.15, EP_TYPE, 4},  {11416, 51, 390.15, EP_TYPE, 11}, {11417, 51, 346.15, EP_TYPE, 11},
  };
  // The 2651-40 W 1 sheets add their iron and titanium oxides as bare parts
  // to the mica's per cent.
  expectLaterIdentities(run(), rows, "C", {11416, 11417});
  for (long uid : {11416L, 11417L}) {
    const std::string c = str(run().byId(uid).getComposition());
    EXPECT_EQ(run().byId(uid).getFillerContentWtPct(), fillerShares(c) + listedParts(c)) << c;
  }
  expectVersionAndReference(run(), VERSION, run().at(11428, P::ELECTRICAL_RESISTIVITY, 0).getReference(),
                            surfaceSets(SURFACE));
  for (long uid : IDS) {
    const bool surface = std::find(SURFACE.begin(), SURFACE.end(), uid) != SURFACE.end();
    EXPECT_EQ(surface, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0) != nullptr) << uid;
  }
}

// The sheets' volume resistivities, the FR grades' as a minimum (so the
// conductivity's as a maximum); the thermal conductivities carry no note.
TEST(EpoxiesP35_Stycast2651W1And2651_40, ResistivityPairsAndSheetValues) {
  std::vector<long> withResistivity;
  for (long uid : IDS)
    if (uid != 11424) withResistivity.push_back(uid);
  expectResistivityPairs(run(), withResistivity);
  EXPECT_EQ(nullptr, run().find(11424, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(11424, P::THERMAL_CONDUCTIVITY, 0));
  for (long uid : withResistivity) {
    const bool fr = std::find(FR_GRADES.begin(), FR_GRADES.end(), uid) != FR_GRADES.end();
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
      const FXString base = fr ? ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
                                     p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p))
                               : ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p);
      EXPECT_EQ(singleNote(str(base)), str(run().at(uid, p, 0).getNote())) << uid << " " << p;
    }
  }
  const std::pair<long, double> resistivities[] = {{11428, 1.4e12}, {11429, 1.3e13}, {11430, 2.2e13},
                                                   {11426, 1e12},   {11416, 1.4e13}, {11417, 1.6e13}};
  for (const auto& r : resistivities) {
    EXPECT_DOUBLE_EQ(r.second, valueOf(run(), r.first, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << r.first;
  }
  for (long uid : {11430L, 11431L, 11426L, 11425L, 11416L, 11417L}) {
    EXPECT_EQ(singleNote(""), str(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).getNote())) << uid;
  }
}

// Every record holds the uncured density as a single value on the liquid
// phase beside the cured density curve; two sheets estimate it.
TEST(EpoxiesP35_Stycast2651W1And2651_40, UncuredAndCuredDensity) {
  const std::pair<long, double> liquid[] = {{11428, 1.5},  {11429, 1.5},  {11430, 1.54}, {11431, 1.53}, {11426, 1.5},
                                            {11425, 1.44}, {11424, 1.45}, {11416, 1.46}, {11417, 1.47}};
  for (const auto& l : liquid) {
    SCOPED_TRACE(l.first);
    const BlockOfData& uncured = run().at(l.first, P::DENSITY, 1);
    EXPECT_TRUE(uncured.isSinglePointData());
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(l.first, P::DENSITY, 1));
    EXPECT_DOUBLE_EQ(l.second, valueAt(uncured, P::DENSITY, 293.15));
    const bool estimated = l.first == 11429 || l.first == 11424;
    EXPECT_EQ(singleNote(estimated ? "estimated value, uncured material" : "uncured material"), str(uncured.getNote()));
    EXPECT_FALSE(run().at(l.first, P::DENSITY, 0).isSinglePointData());
  }
}

// The recipe holds throughout: one coefficient up to 313.16, 323.16 or 321
// K (below the FR CAT 24 LV grade's Tg) with its CTE, else dL/L split a
// fraction of a kelvin below Tg.  The CAT 27-1 and CAT 28 sheets give the
// same expansion, modulus and dielectric curves and differ in the uncured
// and so the cured density.
TEST(EpoxiesP35_Stycast2651W1And2651_40, ExpansionRecipe) {
  expectRecipeOfAll(run(), IDS);
  const std::pair<long, double> tops[] = {{11428, 313.16}, {11426, 323.16}, {11425, 321}};
  for (const auto& t : tops) {
    EXPECT_EQ(t.second, run().at(t.first, P::CTE, 0).getTemperature(1)) << t.first;
    EXPECT_EQ(std::string::npos, str(run().at(t.first, P::DL_L, 0).getNote()).find("Tg")) << t.first;
  }
  for (long uid : {11429L, 11424L}) {
    EXPECT_EQ(3, run().at(uid, P::MTE, 0).getNumOfEqu()) << uid;
  }
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::ELASTIC_MODULUS}) {
    EXPECT_TRUE(sameCurve(run().at(11430, p, 0), run().at(11431, p, 0))) << p;
  }
  for (int p : {DK, DF}) {
    EXPECT_TRUE(sameCurve(run().at(11430, p, 0, 0), run().at(11431, p, 0, 0))) << p;
  }
  EXPECT_FALSE(sameCurve(run().at(11430, P::DENSITY, 0), run().at(11431, P::DENSITY, 0)));
  EXPECT_GT(valueOf(run(), 11430, P::DENSITY, 0, -1, 293), valueOf(run(), 11431, P::DENSITY, 0, -1, 293));
  // The 2651-40 N CAT 9 M sheet gives only densities and expansion.
  EXPECT_EQ(4, DataTest::countDataSets(run().byId(11424)));
}

// The CAT 27-1 sheet names its modulus a storage modulus: phase label and
// note head; the CAT 28 sheet files the same curve on the solid phase.
TEST(EpoxiesP35_Stycast2651W1And2651_40, ModulusAndDielectricCurves) {
  expectModulusCurves(run(), {11429, 11430, 11431, 11416, 11417});
  EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().phaseLabel(11430, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(0u, str(run().at(11430, P::ELASTIC_MODULUS, 0).getNote())
                    .find(str(ConstantsForPlasticsData::STORAGE_MODULUS) + ", limited data, cured material, "));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(11431, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(0u, str(run().at(11431, P::ELASTIC_MODULUS, 0).getNote()).find("limited data, cured material, "));
  const std::vector<long> dielectric = {11429, 11430, 11431, 11416, 11417};
  expectUnnamedMethodDielectrics(run(), dielectric, 23);
  const SheetPoint points[] = {
      {11429, DK, 0, 50, 5.1},   {11429, DK, 0, 1000, 5.1},   {11429, DK, 0, 1e6, 4.1},
      {11416, DK, 0, 50, 4.8},   {11416, DK, 0, 1000, 4.6},   {11416, DK, 0, 1e6, 3.9},
      {11416, DF, 0, 50, 0.052}, {11416, DF, 0, 1000, 0.044}, {11416, DF, 0, 1e6, 0.03},
  };
  expectSheetPoints(run(), points);
  EXPECT_EQ(1, run().at(11416, DK, 0, 0).getNumOfEqu());
  // The sheets without dielectric curves give one value at 1 MHz in the
  // material note.
  for (long uid : {11428L, 11426L, 11425L}) {
    EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
    EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find("at 1 MHz: Dk = ")) << uid;
  }
}

}  // namespace
