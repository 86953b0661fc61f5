// The LOCTITE Stycast ES encapsulants and PC conformal coatings of
// zDefineEpoxiesP41: the seven materials and the separator before the
// acrylic coatings, the joined reference of ES 4512's expansion sets, the
// resistivity pairs, the expansion sets of the recipe and the dielectric
// curves at the test temperatures of their labels, which the three coatings
// share.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesP40_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace EpoxiesP40Test;

const Epoxies& run() { return classRun(41, 30, 8); }

const std::vector<long> IDS = {11470, 11070, 11471, 11472, -1, 11473, 11474, 11475};
const std::vector<long> EPOXIES = {11470, 11070, 11471, 11472}, COATINGS = {11473, 11474, 11475};
const long ES_4512 = 11070, ES_6501 = 11472, PC_20_M = 11473, PC_52 = 11474, PC_54 = 11475;

TEST(EpoxiesP41_StycastEsAndPcCoatings, AppendsSevenMaterialsAndASeparator) {
  expectRecordOrder(run(), IDS);
  expectCurvesAndSingles(run(), 56, 20);
  const Identity rows[] = {
      {11470, 65, 446.15, EP_TYPE, 9},  {11070, 55, 323.15, EP_TYPE, 15}, {11471, 35, 300.15, EP_TYPE, 8},
      {11472, 37, 330.15, EP_TYPE, 11}, {11473, 0, 0, ACRYLIC_TYPE, 11},  {11474, 0, 0, ACRYLIC_TYPE, 11},
      {11475, 0, 0, ACRYLIC_TYPE, 11},
  };
  expectLaterIdentities(run(), rows, "C");
  // The carbon black of ES 6501 is not counted in its filler content.
  EXPECT_EQ(38, fillerShares(str(run().byId(ES_6501).getComposition())));
  expectVersionAndReference(run(), VERSION, "",
                            {{11470, P::SURFACE_ELECTRICAL_RESISTIVITY}, {11472, P::SURFACE_ELECTRICAL_RESISTIVITY}});
}

// The cured density, dL/L and mean coefficient of ES 4512 cite the data
// sheet and the assembly-solutions catalogue; every other set the data
// sheet alone.
TEST(EpoxiesP41_StycastEsAndPcCoatings, OnlyEs4512sExpansionSetsCiteTheCatalogueToo) {
  const std::string sheet = str(run().at(11470, P::DL_L, 0).getReference());
  const std::string joined = str(run().at(ES_4512, P::DL_L, 0).getReference());
  EXPECT_EQ(sheet + str(NoteAndReference::getReferenceSeparator()), joined.substr(0, sheet.size() + 3));
  EXPECT_GT(joined.size(), sheet.size() + 3);
  for (long i = run().start(); i < run().end(); ++i) {
    const Material& m = run().materials()[(FXint)i];
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      const bool catalogue = m.getUniqueID() == ES_4512 && q == 0 && (p == P::DENSITY || p == P::DL_L || p == P::MTE);
      EXPECT_EQ(catalogue ? joined : sheet, str(d.getReference()))
          << m.getUniqueID() << " " << p << " " << q << "/" << o;
    });
  }
}

// Three single values with no note, four lines against temperature; the
// three coatings store one line.
TEST(EpoxiesP41_StycastEsAndPcCoatings, ResistivityPairs) {
  std::vector<long> materials = EPOXIES;
  materials.insert(materials.end(), COATINGS.begin(), COATINGS.end());
  expectResistivityPairs(run(), materials);
  for (long uid : {11470L, 11471L, 11472L}) {
    EXPECT_TRUE(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).isSinglePointData()) << uid;
    EXPECT_EQ(singleNote(""), str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote())) << uid;
  }
  EXPECT_DOUBLE_EQ(2.2e16, valueOf(run(), ES_6501, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  for (long uid : {ES_4512, PC_20_M, PC_52, PC_54}) {
    const BlockOfData& r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(str(r.getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
              str(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()))
        << uid;
    EXPECT_GT(valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), valueAt(r, P::ELECTRICAL_RESISTIVITY, r.getTemperature(1)));
  }
  for (long uid : {PC_52, PC_54}) {
    EXPECT_TRUE(
        sameCurve(run().at(PC_20_M, P::ELECTRICAL_RESISTIVITY, 0), run().at(uid, P::ELECTRICAL_RESISTIVITY, 0)));
  }
  EXPECT_EQ(383.16, run().at(PC_20_M, P::ELECTRICAL_RESISTIVITY, 0).getTemperature(1));
  const BlockOfData& s = run().at(ES_4512, P::SURFACE_ELECTRICAL_RESISTIVITY, 0);
  EXPECT_EQ(373.16, s.getTemperature(1));
  EXPECT_GT(valueAt(s, P::SURFACE_ELECTRICAL_RESISTIVITY, 293), valueAt(s, P::SURFACE_ELECTRICAL_RESISTIVITY, 373.16));
}

// The epoxies follow the recipe; ES 4512's and ES 6005's mean coefficients
// break again 13 K and 12 K above Tg, ES 4322 FC's not; ES 6501's one
// coefficient ends below its Tg.
TEST(EpoxiesP41_StycastEsAndPcCoatings, ExpansionRecipe) {
  expectRecipeOfAll(run(), EPOXIES);
  for (const auto& b : {std::make_pair(ES_4512, 336.0), std::make_pair(11471L, 312.0)}) {
    expectTgSplitExpansion(run(), b.first);
    const BlockOfData& mte = run().at(b.first, P::MTE, 0);
    ASSERT_EQ(3, mte.getNumOfEqu());
    EXPECT_EQ(b.second, mte.getTemperature(2));
  }
  EXPECT_EQ(2, run().at(11470, P::MTE, 0).getNumOfEqu());
  EXPECT_EQ(303.16, run().at(ES_6501, P::DL_L, 0).getTemperature(1));
  EXPECT_EQ(std::string::npos,
            str(run().at(ES_6501, P::DENSITY, 0).getNote()).find(str(ConstantsForPlasticsData::TG_WARNING)));
  for (long uid : COATINGS) {
    EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 0)) << uid;
    EXPECT_TRUE(run().at(uid, P::DENSITY, 1).isSinglePointData()) << uid;
  }
}

// The dielectric curves at their labels' test temperatures; PC 52 and PC
// 54 store the same texts, PC 20 M their permittivities and their
// dissipation factors at 25 and 110 C, and at 60 and 90 C one segment each.
TEST(EpoxiesP41_StycastEsAndPcCoatings, DielectricCurves) {
  const struct {
    long uid;
    int orientations;
    const char* method;
  } rows[] = {{11470, 1, "ASTM D150"},        {ES_4512, 2, "IEC 60250"},      {11471, 1, "unknown method"},
              {ES_6501, 1, "unknown method"}, {PC_20_M, 4, "unknown method"}, {PC_52, 4, "ASTM D150"},
              {PC_54, 4, "ASTM D150"}};
  for (const auto& r : rows) {
    expectDielectricsAtTheirTemperatures(run(), r.uid, r.orientations);
    EXPECT_EQ(r.method, run().phaseLabel(r.uid, DK, 0)) << r.uid;
  }
  for (int o = 0; o < 4; ++o) {
    for (int p : {DK, DF}) {
      EXPECT_TRUE(sameCurve(run().at(PC_52, p, 0, o), run().at(PC_54, p, 0, o))) << p << " " << o;
    }
    EXPECT_TRUE(sameCurve(run().at(PC_20_M, DK, 0, o), run().at(PC_52, DK, 0, o))) << o;
    const BlockOfData &mine = run().at(PC_20_M, DF, 0, o), &theirs = run().at(PC_52, DF, 0, o);
    EXPECT_EQ(o != 1, mine.getEquation(0) == theirs.getEquation(0)) << o;
    EXPECT_EQ(o != 2, mine.getEquation(1) == theirs.getEquation(1)) << o;
  }
  EXPECT_NEAR(0.079, valueAt(run().at(PC_20_M, DF, 0, 0), DF, 100), 1e-9);
  EXPECT_NE(std::string::npos, str(run().at(PC_20_M, DF, 0, 0).getNote()).find("0.079 was used"));
  EXPECT_EQ(std::string::npos, str(run().at(PC_20_M, DF, 0, 1).getNote()).find("0.079"));
  EXPECT_DOUBLE_EQ(383.15, run().at(PC_52, DF, 0, 3).getRefTemperatureK());
}

}  // namespace
