// The rhenium, ruthenium, scandium, samarium and tantalum silicides
// (zDefineSilicidesP05): records and separators, ReSi2's three axes, the
// ruthenium silicides' own specific-heat fits, and TaSi2's heat-capacity
// pair.
#include <gtest/gtest.h>

#include "data/SilicidesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace SilicidesTest;
using P = DefinePropNames;

const Silicides& fifth() {
  static const Silicides s(5, 5, 35, 12);
  return s;
}

}  // namespace

TEST(SilicidesP05, RecordsAndSetCounts) {
  const Silicides& r = fifth();
  expectRecordsAndSets(r, {-1, 2623, -1, 2624, 2625, -1, 2626, -1, 2627, 2628, -1, 2629},
                       {0, 13, 0, 3, 3, 0, 9, 0, 9, 9, 0, 18});
  for (long uid : {2626, 2627, 2628}) EXPECT_EQ(0.0, r.byId(uid).getMolecularWeight()) << uid;
  EXPECT_NEAR(242.378, r.byId(2623).getMolecularWeight(), 1e-9);
}

TEST(SilicidesP05, AxesAndHeatCapacities) {
  const Silicides& r = fifth();
  // ReSi2 holds a b-axis: the polycrystal at 0, a, b and c at 1 to 3.
  for (int p : {P::DL_L, P::CTE, P::MTE})
    for (int o = 0; o < 4; ++o) EXPECT_NE(nullptr, r.find(2623, p, 0, o)) << p << " " << o;
  for (long uid : {2626, 2627, 2628, 2629}) expectAxisSets(r, uid);
  expectHeatCapacityPairs(r, {{2629, 1, "948"}});
  // The ruthenium silicides' specific heats are fits of their own: within
  // a per cent of the heat capacity over the molar mass.
  for (long uid : {2624, 2625}) {
    const double mw = r.byId(uid).getMolecularWeight();
    for (double T : {300.0, 700.0, 1000.0})
      EXPECT_NEAR(valueAt(r.at(uid, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, T) / mw,
                  valueAt(r.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T),
                  0.01 * valueAt(r.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T))
          << uid << " " << T;
  }
}
