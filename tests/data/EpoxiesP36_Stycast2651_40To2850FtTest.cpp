// The LOCTITE Stycast 2651-40 W 1, 2741 LV, 2762 and 2850 FT grades of
// zDefineEpoxiesP36 and the low-temperature record of Stycast 2850 FT with
// CAT 9: identities read against the compositions, the references, the
// resistivity pairs, bounds and curve, the expansion sets of the data
// sheets' recipe and of the journal article, and the sheets' curves.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "catalog/UserLabels.h"
#include "data/EpoxiesP35_Support.h"

namespace {

using namespace EpoxiesP35Test;

const Epoxies& run() { return classRun(36, 50, 9); }

// Load order is not unique-ID order; the low-temperature record's ID lies
// far below the others.
const std::vector<long> IDS = {11419, 11418, 11432, 11433, 11434, 11435, 937, 11436, 11437};
const std::vector<long> SURFACE = {11419, 11418, 11436, 11437};
const std::vector<long> LV_2741 = {11432, 11433, 11434};
constexpr long CRYO = 937;

TEST(EpoxiesP36_Stycast2651_40To2850Ft, AppendsNineMaterials) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 44, 36);
  expectSetIdentifiers(run());
  expectCurvesPositive(run());
  expectCuredDensitiesFalling(run());
  const Identity rows[] = {
      {11419, 51, 418.15, EP_TYPE, 11}, {11418, 51, 418.15, EP_TYPE, 11}, {11432, 40, 341.15, EP_TYPE, 7},
      {11433, 35, 311.15, EP_TYPE, 7},  {11434, 25, 294.15, EP_TYPE, 7},  {11435, 60, 0, EP_TYPE, 13},
      {CRYO, 75, 0, EP_TYPE, 5},        {11436, 70, 312.15, EP_TYPE, 8},  {11437, 70, 405.15, EP_TYPE, 11},
  };
  // The 2651-40 W 1 sheets add their oxides as bare parts to the mica's per
  // cent; the article's composition gives its alumina as a range of parts.
  expectLaterIdentities(run(), rows, nullptr, {11419, 11418, CRYO});
  for (long uid : {11419L, 11418L}) {
    const std::string c = str(run().byId(uid).getComposition());
    EXPECT_EQ(run().byId(uid).getFillerContentWtPct(), fillerShares(c) + listedParts(c)) << c;
  }
  const std::string cryo = str(run().byId(CRYO).getComposition());
  int lo = 0, hi = 0;
  ASSERT_EQ(2, std::sscanf(cryo.c_str(), "(%d-%d)", &lo, &hi)) << cryo;
  EXPECT_LE(lo, run().byId(CRYO).getFillerContentWtPct());
  EXPECT_GE(hi, run().byId(CRYO).getFillerContentWtPct());
  EXPECT_EQ(std::string::npos, cryo.find(str(ConstantsForEstimatedFrom::FILLED_MATS_ESTIMATED_LOADING)));
  EXPECT_EQ("", str(run().byId(CRYO).getMaterialNote()));
  const Names names[] = {{11419, "C", ""}, {11418, "C", ""},     {11432, "C", ""}, {11433, "C", ""}, {11434, "C", ""},
                         {11435, "C", ""}, {CRYO, "C", "epoxy"}, {11436, "C", ""}, {11437, "C", ""}};
  expectNames(run(), names);
  expectVersionAndReference(run(), VERSION, "", surfaceSets(SURFACE));
  for (long uid : IDS) {
    const bool surface = std::find(SURFACE.begin(), SURFACE.end(), uid) != SURFACE.end();
    EXPECT_EQ(surface, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0) != nullptr) << uid;
  }
}

// Every data sheet set cites the data sheet; the five low-temperature sets
// cite the one article instead.
TEST(EpoxiesP36_Stycast2651_40To2850Ft, References) {
  const FXString sheet = run().at(11419, P::ELECTRICAL_RESISTIVITY, 0).getReference();
  const FXString article = run().at(CRYO, P::DL_L, 0).getReference();
  EXPECT_NE(sheet, article);
  int cited = 0;
  for (long uid : IDS) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(uid == CRYO ? article : sheet, d.getReference()) << uid << " " << p;
      if (uid == CRYO) ++cited;
    });
  }
  EXPECT_EQ(5, cited);
}

// The sheets' volume resistivities: plain, as an IEC 60093 bound (2741 LV)
// or, for 2762 CAT 17, a line of ln rho falling from 1e14 ohm-m at 20 C to
// about 1e9 ohm-m at 150 C, noted as its flexural modulus is.
TEST(EpoxiesP36_Stycast2651_40To2850Ft, ResistivityPairsAndSheetValues) {
  std::vector<long> withResistivity;
  for (long uid : IDS)
    if (uid != CRYO) withResistivity.push_back(uid);
  expectResistivityPairs(run(), withResistivity);
  EXPECT_EQ(nullptr, run().find(CRYO, P::ELECTRICAL_RESISTIVITY, 0));
  for (long uid : LV_2741) {
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
      const FXString base = ConstantsForEstimatedFrom::getConductivityFromResistivityNote(
          p, ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "IEC(60093)IEC"));
      EXPECT_EQ(singleNote(str(base)), str(run().at(uid, p, 0).getNote())) << uid << " " << p;
    }
    EXPECT_DOUBLE_EQ(1e13, valueOf(run(), uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
  }
  for (long uid : {11419L, 11418L, 11436L, 11437L}) {
    EXPECT_EQ(singleNote(""), str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote())) << uid;
  }
  const BlockOfData& rho = run().at(11435, P::ELECTRICAL_RESISTIVITY, 0);
  EXPECT_FALSE(rho.isSinglePointData());
  EXPECT_EQ(293.0, rho.getTemperature(0));
  EXPECT_EQ(423.16, rho.getTemperature(1));
  EXPECT_NEAR(1e14, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293), 1e-6 * 1e14);
  EXPECT_NEAR(9.86e8, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 423.16), 1e-3 * 9.86e8);
  EXPECT_NEAR(1 / 9.86e8, valueAt(run().at(11435, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 423.16),
              1e-3 / 9.86e8);
  EXPECT_EQ(str(run().at(11435, P::FLEXURAL_MODULUS, 0).getNote()), str(rho.getNote()));
  const std::pair<long, double> resistivities[] = {{11419, 2.8e13}, {11436, 2e12}, {11437, 2.5e13}};
  for (const auto& r : resistivities) {
    EXPECT_DOUBLE_EQ(r.second, valueOf(run(), r.first, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << r.first;
  }
  // 2762 CAT 17's modulus is given in compression: the phase label is the
  // note.
  const std::string compression = str(ConstantsForEstimatedFrom::IN_COMPRESSION);
  EXPECT_EQ(compression, run().phaseLabel(11435, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(singleNote(compression), str(run().at(11435, P::ELASTIC_MODULUS, 0).getNote()));
  EXPECT_DOUBLE_EQ(8.2, valueOf(run(), 11435, P::ELASTIC_MODULUS, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(70, valueOf(run(), 11435, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  for (long uid : withResistivity) {
    EXPECT_EQ(singleNote(""), str(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).getNote())) << uid;
    EXPECT_TRUE(run().at(uid, P::DENSITY, 1).isSinglePointData()) << uid;
  }
  EXPECT_EQ(nullptr, run().find(CRYO, P::DENSITY, 1));
}

// The sheets' recipe holds on every sheet record (the flexible 2741 LV's
// mean coefficient in five segments across its Tg of 21 C); the CAT 27-1
// and CAT 28 sheets of 2651-40 W 1 differ in the thermal conductivity only.
TEST(EpoxiesP36_Stycast2651_40To2850Ft, SheetExpansionRecipe) {
  expectRecipeOfAll(run(), IDS, {CRYO});
  EXPECT_EQ(5, run().at(11434, P::MTE, 0).getNumOfEqu());
  EXPECT_NEAR(0.006125, valueOf(run(), 11419, P::DL_L, 0, -1, 418 - 1e-9), 1e-9);
  EXPECT_NEAR(0.006125, valueOf(run(), 11419, P::DL_L, 0, -1, 418 + 1e-9), 1e-9);
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::DENSITY, (int)P::ELASTIC_MODULUS, (int)P::ELECTRICAL_RESISTIVITY}) {
    EXPECT_TRUE(sameCurve(run().at(11419, p, 0), run().at(11418, p, 0))) << p;
  }
  EXPECT_LT(valueOf(run(), 11419, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15),
            valueOf(run(), 11418, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15));
  for (long uid : {11435L, CRYO}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(std::string::npos, str(d.getNote()).find(str(ConstantsForPlasticsData::TG_WARNING))) << uid << " " << p;
    });
  }
}

// The article's curves from 0 K: dL/L zero at 293 K and about -0.437 % at 0
// K, the coefficient its slope (to a tenth) and the mean coefficient its
// mean from 293 K (to 3 %: separate fits of the article's values), the
// density from the room temperature one and dL/L, the specific heat from 5
// K to 95 K; every curve continuous.
TEST(EpoxiesP36_Stycast2651_40To2850Ft, LowTemperatureRecord) {
  const BlockOfData& dll = run().at(CRYO, P::DL_L, 0);
  EXPECT_EQ(293.0, dll.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-9);
  EXPECT_NEAR(-0.00437, valueAt(dll, P::DL_L, 0), 1e-5);
  EXPECT_NEAR(-0.00269, valueAt(dll, P::DL_L, 175), 1e-5);
  for (int p : {(int)P::DL_L, (int)P::CTE, (int)P::MTE, (int)P::DENSITY, (int)P::SPECIFIC_HEAT}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(CRYO, p, 0);
    EXPECT_EQ(p == P::SPECIFIC_HEAT ? 5.0 : 0.0, d.getTemperature(0));
    EXPECT_EQ(p == P::SPECIFIC_HEAT ? 95.0 : 300.0, d.getTemperature(d.getNumOfEqu()));
    expectContinuous(d, p, 1e-3);
  }
  EXPECT_NEAR(0.0, valueOf(run(), CRYO, P::CTE, 0, -1, 0), 1e-12);
  EXPECT_NEAR(0.01466, valueOf(run(), CRYO, P::SPECIFIC_HEAT, 0, -1, 40), 1e-5);
  EXPECT_NEAR(2.330462, valueOf(run(), CRYO, P::DENSITY, 0, -1, 0), 1e-9);
  const double rho293 = valueOf(run(), CRYO, P::DENSITY, 0, -1, 293);
  EXPECT_NEAR(2.2999, rho293, 1e-4);
  for (double t : {50.0, 100.0, 150.0, 200.0, 250.0, 280.0}) {
    SCOPED_TRACE(t);
    const double d = valueAt(dll, P::DL_L, t);
    const double slope = (valueAt(dll, P::DL_L, t + 0.5) - valueAt(dll, P::DL_L, t - 0.5));
    EXPECT_NEAR(slope, valueOf(run(), CRYO, P::CTE, 0, -1, t), 0.1 * slope);
    EXPECT_NEAR(d / (t - 293), valueOf(run(), CRYO, P::MTE, 0, -1, t), 0.03 * d / (t - 293));
    EXPECT_NEAR(rho293 / std::pow(1 + d, 3), valueOf(run(), CRYO, P::DENSITY, 0, -1, t), 2e-4);
  }
}

// The moduli against temperature fall; 2850 FT CAT 27-1's note is the list
// of the sheet's temperatures alone.  The dielectric curves at 23 C
// (2651-40 W 1) and 25 C pass through the sheets' values.
TEST(EpoxiesP36_Stycast2651_40To2850Ft, ModulusAndDielectricCurves) {
  expectModulusCurves(run(), {11419, 11418, 11437});
  EXPECT_EQ(str(UserLabels::limitedData("$$35C$$, $$50C$$, $$100C$$, and $$150C$$")),
            str(run().at(11437, P::ELASTIC_MODULUS, 0).getNote()));
  EXPECT_EQ(0u, str(run().at(11419, P::ELASTIC_MODULUS, 0).getNote()).find("limited data, cured material, "));
  const BlockOfData& fm = run().at(11435, P::FLEXURAL_MODULUS, 0);
  EXPECT_GT(valueAt(fm, P::FLEXURAL_MODULUS, 293), valueAt(fm, P::FLEXURAL_MODULUS, 423.16));
  EXPECT_GT(valueAt(fm, P::FLEXURAL_MODULUS, 423.16), 0);
  expectUnnamedMethodDielectrics(run(), {11419, 11418}, 23);
  expectUnnamedMethodDielectrics(run(), {11435, 11437}, 25);
  const SheetPoint points[] = {
      {11419, DK, 0, 50, 4.8},   {11419, DK, 0, 1000, 4.8}, {11419, DK, 0, 1e6, 4.0},    {11437, DK, 0, 50, 5.8},
      {11437, DK, 0, 1000, 5.6}, {11437, DK, 0, 1e6, 5.2},  {11437, DF, 0, 1000, 0.016}, {11435, DK, 0, 60, 4.3},
      {11435, DK, 0, 1e6, 3.9},  {11435, DK, 0, 1e9, 3.3},  {11435, DF, 0, 60, 0.007},   {11435, DF, 0, 1e9, 0.012},
  };
  expectSheetPoints(run(), points);
  EXPECT_EQ(1, run().at(11437, DK, 0, 0).getNumOfEqu());
  EXPECT_EQ(2, run().at(11437, DF, 0, 0).getNumOfEqu());
  for (long uid : {11432L, 11433L, 11434L, 11436L}) {
    EXPECT_EQ(nullptr, run().find(uid, DK, 0, 0)) << uid;
    EXPECT_NE(std::string::npos, str(run().byId(uid).getMaterialNote()).find("at 1 MHz: Dk = ")) << uid;
  }
}

}  // namespace
