// The terbium, titanium and vanadium silicides (zDefineSilicidesP06):
// records and separators, the resistivity pairs, VSi2's melt and the
// heat-capacity pairs, and the tested TiSi2 and Ti5Si3 lots.
#include <gtest/gtest.h>

#include <string>

#include "data/SilicidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace SilicidesTest;
using P = DefinePropNames;

const Silicides& sixth() {
  static const Silicides s(6, 6, 35, 9);
  return s;
}

}  // namespace

TEST(SilicidesP06, RecordsAndSetCounts) {
  const Silicides& r = sixth();
  expectRecordsAndSets(r, {-1, 2630, -1, 2632, 2633, 2634, -1, 2636, 2635}, {0, 9, 0, 7, 17, 13, 0, 20, 5});
  EXPECT_EQ(0.0, r.byId(2630).getMolecularWeight());
  EXPECT_EQ(1950.0, r.byId(2636).getTmp());
}

// The resistivity pairs store one text; the conductivity's note says it is
// the reciprocal.
TEST(SilicidesP06, ResistivityPairs) {
  const Silicides& r = sixth();
  for (long uid : {2632, 2633}) {
    const BlockOfData& res = r.at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& con = r.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(str(res.getEquation(0)), str(con.getEquation(0))) << uid;
    EXPECT_EQ(str(res.note) + ", calculated as the reciprocal of the resistivity", str(con.note)) << uid;
  }
}

// VSi2's solid and melt meet at its melting point; the tested lots carry
// their analyses.
TEST(SilicidesP06, MeltsAndTestedLots) {
  const Silicides& r = sixth();
  expectHeatCapacityPairs(r, {{2636, 1, "948"}, {2635, 1, "948 970"}});
  expectSpecificHeatOfFit(r.byId(2636), r.at(2636, P::HEAT_CAPACITY, 1), r.at(2636, P::SPECIFIC_HEAT, 1));
  EXPECT_EQ("970", str(r.at(2636, P::HEAT_CAPACITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ(1950.0, r.at(2636, P::HEAT_CAPACITY, 0).getTemperature(1));
  EXPECT_EQ(1950.0, r.at(2636, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_EQ("100 ppm O, 90 ppm C, 20 ppm N, < 0.4 ppm H (by wt)",
            str(r.at(2633, P::HEAT_CAPACITY, 0).getComposition()));
  for (long uid : {2630, 2633, 2634}) expectAxisSets(r, uid);
}
