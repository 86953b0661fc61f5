// A user material whose orientations are gone (tests/support/DroppedOrientations.h):
// the data sheet offers, a multi-plot draws, a copy keeps, the file holds,
// the editor counts as there, and the text search and Search/Report find the
// same data sets of it, those of the set order, and no other.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalog/ListBoxIDs.h"
#include "catalog/MaterialStandardsEnums.h"
#include "catalog/UnitsDefinitions.h"
#include "model/DataSetOrder.h"
#include "datasheet/DataSheetSelection.h"
#include "model/MatsToExcludeEnum.h"
#include "plot/MultiMaterialsCurveCollector.h"
#include "search/SearchReportEngine.h"
#include "search/TextSearchEngine.h"
#include "support/DroppedOrientations.h"
#include "tests/usermats/UserMatFileFixtures.h"
#include "usermats/UserMatDataSet.h"
#include "usermats/UserMatCopy.h"

namespace {

namespace D = DroppedOrientations;
using Std = MaterialStandardsEnums;
typedef std::vector<std::pair<int, int>> Levels;

Levels walked(const Material& m) {
  Levels out;
  DataSetOrder::walk(m, D::PROPERTY, [&](const DataSetOrder::Level& l) {
    if (l.dataSet()) out.push_back({l.phase, l.orientation});
    return true;
  });
  return out;
}

// What the data sheet offers: the phases it enables, each with the
// orientations it enables, or its own data set when it enables none.
Levels offeredBySheet(const Material& m) {
  MaterialDataFormOptions options;
  options.iMaterialProperty = D::PROPERTY;
  DataSheetSelection selection(&m);
  selection.setAvailableProperties(&options, DataSheetSelection::NO_DATABASE);
  Levels out;
  for (int j = 0; j < DataSheetSelection::NUM_PHASES; ++j) {
    if (!selection.isPhaseEnabled(j)) continue;
    options.iPhaseToGetDataFor = j;
    selection.setAvailableOrientations(&options, true);
    bool any = false;
    for (int k = 0; k < DataSheetSelection::NUM_ORIENTATIONS; ++k)
      if (selection.isOrientationEnabled(k)) {
        out.push_back({j, k});
        any = true;
      }
    if (!any) out.push_back({j, -1});
  }
  return out;
}

// The material in an array of its own, as the editor holds it: with the
// data sets it dropped still stored (a copy would leave them out).
class DroppedOrientationsTest : public ::testing::Test {
protected:
  DroppedOrientationsTest() : materials(1) { D::fill(materials[0]); }

  Levels plotted() const {
    MaterialDataFormOptions form;
    form.iMaterialProperty = D::PROPERTY;
    int type = 0;
    const FXArray<PlotData> curves = MultiMaterialsCurveCollector::collect(materials, IterationOptions(), form, false, type);
    Levels out;
    for (FXint c = 0; c < curves.no(); ++c) out.push_back({curves[c].getPhaseIndex(), curves[c].getOrientationIndex()});
    return out;
  }

  TextSearchEngine::Result textSearch(int type, const FXString& text) const {
    static ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
    static const bool exclude[MatsToExcludeEnum::NUM_GROUPS] = {};
    static const bool standards[Std::NUM_STANDARDS] = {};
    TextSearchEngine::Options o;
    o.listBoxes = boxes;
    o.excludeFromSearch = exclude;
    o.showStandardInName = standards;
    TextSearchEngine::Query q;
    q.type = type;
    q.searchAnywhere = true;
    q.text = text;
    return TextSearchEngine::run(materials, o, q);
  }

  // Every value Search/Report lists of the material at 27 C (within 10 K of
  // the room-temperature value).
  std::vector<std::string> reported() const {
    SearchReportQuery q;
    q.temperatureUnit = 1;
    q.temperature = "27";
    q.temperatureRange = "10";
    q.multipleValues = true;
    SearchReportQuery::Included conductivity;
    conductivity.id = D::PROPERTY;
    q.standard.push_back(conductivity);
    q.ranges.push_back({0, 0});
    UnitsDefinitions units;
    units.setAllUnits();
    int unitIndex[54] = {};
    SearchReportOptions options;
    const SearchReportEngine::Table t = SearchReportEngine::run(q, materials, units, unitIndex, &options);
    std::vector<std::string> out;
    for (std::size_t r = 0; r < t.rowCount(); ++r) out.push_back(t.cell(r, 1).text());
    return out;
  }

  FXArray<Material> materials;
};

TEST_F(DroppedOrientationsTest, TheSetOrderHoldsTheLiquidsAndTheVapoursOwnDataSets) {
  EXPECT_EQ(walked(materials[0]), D::itsDataSets());
  EXPECT_TRUE(materials[0].getProperty(D::PROPERTY)->getPhase(2)->getDoesPhaseHaveAnyOrientations());  // the flag stays
}

TEST_F(DroppedOrientationsTest, TheSheetOffersThemAndNoOther) {
  EXPECT_EQ(offeredBySheet(materials[0]), D::itsDataSets());
}

TEST_F(DroppedOrientationsTest, AMultiPlotDrawsThemAndNoOther) {
  EXPECT_EQ(plotted(), D::itsDataSets());
  int counts[MultiMaterialsCurveCollector::NUM_PROPERTIES];
  MultiMaterialsCurveCollector::countCurves(materials, counts);
  EXPECT_EQ(counts[D::PROPERTY], (int)D::itsDataSets().size());
}

TEST_F(DroppedOrientationsTest, ACopyKeepsThemAndNoOther) {
  Material copy;
  ASSERT_TRUE(UserMatCopy::makeCopy(materials[0], true, &copy));
  EXPECT_EQ(walked(copy), D::itsDataSets());
  EXPECT_EQ(offeredBySheet(copy), D::itsDataSets());
}

TEST_F(DroppedOrientationsTest, TheFileHoldsThemAndNoOther) {
  const FXString text = UserMatFileFixtures::compose(materials);
  ASSERT_EQ(text.find("COMPOSE FAILED"), -1) << text.text();
  const UserMatFileFixtures::ReadResult read = UserMatFileFixtures::read(text);
  ASSERT_TRUE(read.ok) << read.problems.text();
  ASSERT_EQ(read.materials.no(), 1);
  EXPECT_EQ(walked(read.materials[0]), D::itsDataSets());
  EXPECT_EQ(text.find("Own set of the solid"), -1);
}

TEST_F(DroppedOrientationsTest, ThePropertyCountsAsThereWhileOneOfThemIs) {
  Material& m = materials[0];
  UserMatDataSet::setPropertyAvailability(m, D::PROPERTY);
  EXPECT_TRUE(m.getAvailableProperty(D::PROPERTY));
  // Left with the solid alone, whose sets are all dropped, it has none.
  m.getProperty(D::PROPERTY)->deletePhase(1);
  m.getProperty(D::PROPERTY)->deletePhase(2);
  UserMatDataSet::setPropertyAvailability(m, D::PROPERTY);
  EXPECT_FALSE(m.getAvailableProperty(D::PROPERTY));
  EXPECT_FALSE(m.anyCurveData(D::PROPERTY));
}

TEST_F(DroppedOrientationsTest, TheTextSearchFindsThemAndNoOther) {
  const TextSearchEngine::Result byReference = textSearch(Std::SEARCH_REFERENCES, "set");
  ASSERT_EQ(byReference.hits.size(), 1u);
  EXPECT_STREQ(byReference.hits[0].matchedReferences.text(), "Kept liquid set\nUncovered vapour set\n");
  for (const auto& level : D::itsDataSets()) {
    const FXString id = DataSetIdentifier::text(D::UNIQUE_ID, D::PROPERTY, level.first, level.second);
    const TextSearchEngine::Result r = textSearch(Std::SEARCH_UNIQUE_ID, id);
    EXPECT_FALSE(r.foundByMaterialAndProperty) << id.text();
    EXPECT_EQ(std::make_pair(r.dataPhase, r.dataOrientation), level) << id.text();
  }
  // A data set gone is not found: the search falls back to the material's
  // first data set of the property.
  for (const auto& level : D::goneDataSets()) {
    const FXString id = DataSetIdentifier::text(D::UNIQUE_ID, D::PROPERTY, level.first, level.second);
    const TextSearchEngine::Result r = textSearch(Std::SEARCH_UNIQUE_ID, id);
    EXPECT_TRUE(r.foundByMaterialAndProperty) << id.text();
    EXPECT_EQ(std::make_pair(r.dataPhase, r.dataOrientation), D::itsDataSets()[0]) << id.text();
  }
}

TEST_F(DroppedOrientationsTest, SearchReportListsTheirValuesAndNoOther) {
  UnitsDefinitions units;
  units.setAllUnits();
  const double factor = units.getUnitConversionFactor(D::PROPERTY);
  std::vector<std::string> expected;
  for (double v : {D::LIQUID_VALUE, D::VAPOUR_VALUE}) expected.push_back(FXString().format("%.4le", v * factor).text());
  EXPECT_EQ(reported(), expected);
}

}  // namespace
