// The niobium, neodymium, nickel and praseodymium silicides
// (zDefineSilicidesP04): records and separators, NbSi2's room-temperature
// resistivity pair, the heat-capacity pairs with Ni2Si's transition, and
// the axis sets.
#include <gtest/gtest.h>

#include <string>

#include "data/SilicidesTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace SilicidesTest;
using P = DefinePropNames;

const Silicides& fourth() {
  static const Silicides s(4, 4, 35, 15);
  return s;
}

}  // namespace

TEST(SilicidesP04, RecordsAndSetCounts) {
  const Silicides& r = fourth();
  expectRecordsAndSets(r, {-1, 2614, 15998, -1, 2615, 2616, 2617, 2619, 2620, -1, 15739, 15740, 2621, -1, 2622},
                       {0, 21, 2, 0, 9, 9, 9, 9, 10, 0, 4, 4, 5, 0, 9});
  for (long uid : {2615, 2616, 2619}) EXPECT_EQ(0.0, r.byId(uid).getMolecularWeight()) << uid;
  EXPECT_EQ("", str(r.byId(2619).getOtherNames()));
  EXPECT_EQ(1265.0, r.byId(15739).getTmp());
}

// NbSi2's resistivity and conductivity are one stored number; the
// conductivity's note says it is the reciprocal.
TEST(SilicidesP04, NiobiumDisilicideResistivityPair) {
  const Silicides& r = fourth();
  const BlockOfData& res = r.at(2614, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& con = r.at(2614, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(res.isSinglePointData());
  EXPECT_EQ(str(res.getEquation(0)), str(con.getEquation(0)));
  EXPECT_NEAR(1.0204e6, valueAt(con, P::ELECTRICAL_CONDUCTIVITY, 293), 1e2);
  EXPECT_EQ("page 134 in reference, " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(con.note));
}

TEST(SilicidesP04, HeatCapacitiesAndAxes) {
  const Silicides& r = fourth();
  expectHeatCapacityPairs(r, {{2614, 1, "948"}, {15998, 1, "970"}, {15739, 2, "970"}, {15740, 2, "970"}});
  EXPECT_EQ(1490.0, r.at(15740, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_EQ(1560.0, r.at(15740, P::HEAT_CAPACITY, 1).getTemperature(0));
  for (long uid : {2614, 2615, 2616, 2617, 2619, 2620, 2622}) expectAxisSets(r, uid);
  EXPECT_EQ("tetragonal", r.orientationLabel(2620, P::DENSITY, 0, 0));
  EXPECT_NE(nullptr, r.find(2614, P::DENSITY, 0));
}
