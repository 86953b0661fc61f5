// The zones of zDefineGlassesP244's curves: their degrees as the class's tables count them (the titania-silica glasses
// and the first six aluminates, then the other fourteen aluminates), every multi-zone curve continuous at its inner
// breakpoints, and the curves that hold zones of the bureau's own texts meeting those zones' ends (the supplied zones
// beside them refitted onto them).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "data/GlassesP240_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& classP244() { return oharaClass(244, 33); }

// How many texts of records [first, last) (0-based within the class) have each degree, and over how many sets.
std::map<int, int> degreeCounts(const Glasses& g, int first, int last, int& sets) {
  std::map<int, int> counts;
  sets = 0;
  for (int i = first; i < last; ++i) {
    DataTest::forEachDataSet(g.record(i), [&](int, int, int, const BlockOfData& d) {
      ++sets;
      for (int degree : degreesOf(d)) ++counts[degree];
    });
  }
  return counts;
}

// The titania-silica glasses and the aluminates up to 18528: 43 sets of 132 texts (the expansion and heat curves 42
// of degree 3 to 6, the transmission 51 quartics, 10 cubics, 26 quadratics and 3 straight lines); the other aluminates
// 28 sets of 209 texts: 147 quartics, 27 cubics, 30 quadratics, 4 quintics and 1 straight line.
TEST(GlassesP244_TransmissionZones, DegreesAsCounted) {
  const Glasses& g = classP244();
  int sets = 0;
  const std::map<int, int> titania = degreeCounts(g, 0, 12, sets);
  EXPECT_EQ(30, sets);
  int texts = 0;
  for (const auto& c : titania) {
    EXPECT_GE(c.first, 3);
    EXPECT_LE(c.first, 6);
    texts += c.second;
  }
  EXPECT_EQ(42, texts);
  EXPECT_EQ((std::map<int, int>{{1, 3}, {2, 26}, {3, 10}, {4, 51}}), degreeCounts(g, 13, 19, sets));
  EXPECT_EQ(43 - 30, sets);
  EXPECT_EQ((std::map<int, int>{{1, 1}, {2, 30}, {3, 27}, {4, 147}, {5, 4}}), degreeCounts(g, 19, 33, sets));
  EXPECT_EQ(28, sets);
  // The quintics are one zone of the second piece of 18534, 18536, 18537 and 18538 each; the straight line the last
  // zone of 18544.
  for (long uid : {18534L, 18536L, 18537L, 18538L}) {
    for (int p = 0; p < 2; ++p) {
      const std::vector<int> d = degreesOf(g.at(uid, P::TRANSMISSION_VS_WL, p, 0));
      EXPECT_EQ(p == 1 ? 1 : 0, std::count(d.begin(), d.end(), 5)) << uid << " " << p;
    }
  }
  EXPECT_EQ(1, degreesOf(g.at(18544, P::TRANSMISSION_VS_WL, 0, 0)).back());
}

// Every multi-zone curve of the class continuous at its inner breakpoints within 1E-08.
TEST(GlassesP244_TransmissionZones, ZonesMeet) {
  const Glasses& g = classP244();
  for (int i = 0; i < 33; ++i) {
    DataTest::forEachDataSet(g.record(i), [&](int p, int, int, const BlockOfData& d) {
      SCOPED_TRACE(g.record(i).getUniqueID());
      expectZonesMeet(d, p, 1e-8);
    });
  }
}

// A run of zones of the bureau's own texts: the glass, its piece, the first and last zone of the run and their
// degrees, and the value the curve takes at the run's inner end (where the bureau's zone shows the curve running well
// above the supplied band).
struct OwnZones {
  long uid;
  int piece, first, last;
  std::vector<int> degrees;
};
const OwnZones OWN[] = {
    {18523, 0, 0, 0, {2}}, {18524, 1, 5, 5, {1}}, {18538, 1, 1, 1, {5}}, {18544, 0, 0, 4, {2, 4, 4, 4, 1}}};

// The curves with the bureau's zones: their zones of the stated degrees, the zones beside them meeting their ends
// within 1E-08; the run's ends between 0.004 and 0.92, and the pieces of one sample at the run's ends in order of
// thickness (the thinner above, within 0.03).
TEST(GlassesP244_TransmissionZones, SuppliedZonesMeetTheBureausOwn) {
  const Glasses& g = classP244();
  for (const OwnZones& o : OWN) {
    SCOPED_TRACE(o.uid);
    const BlockOfData& t = g.at(o.uid, P::TRANSMISSION_VS_WL, o.piece, 0);
    const std::vector<int> d = degreesOf(t);
    EXPECT_EQ(o.degrees, std::vector<int>(d.begin() + o.first, d.begin() + o.last + 1));
    for (int k : {o.first, o.last + 1}) {
      const double x = t.getTemperature(k);
      const double value = valueAt(t, P::TRANSMISSION_VS_WL, x);
      EXPECT_GE(value, 0.004) << x;
      EXPECT_LE(value, 0.92) << x;
      if (k > 0 && k < t.getNumOfEqu()) {
        EXPECT_NEAR(valueAt(t, P::TRANSMISSION_VS_WL, x - 1e-9), valueAt(t, P::TRANSMISSION_VS_WL, x + 1e-9), 1e-8)
            << x;
      }
      const int other = o.piece == 0 ? 1 : 0;
      if (countSets(g.byId(o.uid)).curves > 1) {
        const BlockOfData& u = g.at(o.uid, P::TRANSMISSION_VS_WL, other, 0);
        if (x >= u.getTemperature(0) && x <= u.getTemperature(u.getNumOfEqu())) {
          const double thin = valueAt(other == 0 ? u : t, P::TRANSMISSION_VS_WL, x),
                       thick = valueAt(other == 0 ? t : u, P::TRANSMISSION_VS_WL, x);
          EXPECT_LT(thick, thin + 0.03) << x;
        }
      }
    }
  }
  // The bureau's zones put the anhydrous 18523's first piece and the hydrated 18538's second still above 0.8 where the
  // supplied curves had the water band already (0.73 at 2722.6 nm, 0.11 at 2805.9 nm); the band follows beyond.
  EXPECT_GT(valueAt(g.at(18523, P::TRANSMISSION_VS_WL, 0, 0), P::TRANSMISSION_VS_WL, 2722.6), 0.85);
  EXPECT_GT(valueAt(g.at(18538, P::TRANSMISSION_VS_WL, 1, 0), P::TRANSMISSION_VS_WL, 2805.9), 0.75);
  EXPECT_LT(valueAt(g.at(18523, P::TRANSMISSION_VS_WL, 0, 0), P::TRANSMISSION_VS_WL, 2900), 0.8);
  EXPECT_LT(valueAt(g.at(18538, P::TRANSMISSION_VS_WL, 1, 0), P::TRANSMISSION_VS_WL, 3000), 0.5);
}

}  // namespace
