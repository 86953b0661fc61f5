// The one rule of which places of a record give data: a place without a
// data set (the path the data model makes before a set is stored) gives
// none, to the walk of sets, to a phase's offer and to the property.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/DataSetOrder.h"
#include "support/EmptyLevels.h"

namespace {

typedef std::vector<std::pair<int, int>> Levels;

}  // namespace

TEST(DataSetOrder, APlaceWithoutADataSetGivesNone) {
  Material m;
  EmptyLevels::fill(m);
  Levels sets, stops;
  DataSetOrder::walk(m, EmptyLevels::PROPERTY, [&](const DataSetOrder::Level& l) {
    stops.push_back({l.phase, l.orientation});
    return true;
  });
  DataSetOrder::walkSets(m, EmptyLevels::PROPERTY, [&](const DataSetOrder::Level& l) {
    EXPECT_TRUE(DataSetOrder::givesData(l));
    sets.push_back({l.phase, l.orientation});
    return true;
  });
  EXPECT_EQ(stops, (Levels{{0, 0}, {0, 1}, {1, -1}, {2, 3}}));  // the places the tree holds
  EXPECT_EQ(sets, EmptyLevels::itsDataSets());
  const Property* p = m.getProperty(EmptyLevels::PROPERTY);
  EXPECT_TRUE(DataSetOrder::offersData(EmptyLevels::PROPERTY, 0, *p->getPhase(0)));
  EXPECT_TRUE(DataSetOrder::offersData(EmptyLevels::PROPERTY, 1, *p->getPhase(1)));
  EXPECT_FALSE(DataSetOrder::offersData(EmptyLevels::PROPERTY, 2, *p->getPhase(2)));
  Levels inSolid;
  DataSetOrder::walkSets(EmptyLevels::PROPERTY, 0, *p->getPhase(0), [&](const DataSetOrder::Level& l) {
    inSolid.push_back({l.phase, l.orientation});
    return true;
  });
  EXPECT_EQ(inSolid, (Levels{{0, 0}}));
  EXPECT_TRUE(DataSetOrder::holdsData(m, EmptyLevels::PROPERTY));
  // Places alone are no data of the property.
  m.getProperty(EmptyLevels::PROPERTY)->getPhase(0)->deleteOrientation(0);
  m.getProperty(EmptyLevels::PROPERTY)->getPhase(1)->deleteDataSet();
  EXPECT_FALSE(DataSetOrder::holdsData(m, EmptyLevels::PROPERTY));
}
