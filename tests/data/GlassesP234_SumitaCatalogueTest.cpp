// The Sumita glasses of zDefineGlassesP234 to zDefineGlassesP239 loaded in one run: their records one after another
// and the shape of their optical sets over the whole run, the counts of index, curve-against-temperature and
// transmission sets, the breakpoints of the index at 20 C, and the zones and degrees of the transmission.
#include <gtest/gtest.h>

#include <map>

#include "data/GlassesP234_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

TEST(GlassesP234_SumitaCatalogue, TheClassesAppendTheirGlassesInARow) {
  int last = 0;
  const Glasses& g = sumitaP234Run(last);
  long expected = 0;
  for (int part = 234; part <= last; ++part) expected += sumitaP234Records(part);
  EXPECT_EQ(g.start() + expected, g.end());
  for (long i = 0; i < expected; ++i) {
    EXPECT_EQ(0u, str(g.record((int)i).getFullName()).find("Sumita K-")) << i;
    EXPECT_EQ("Si GLASSES", str(g.record((int)i).getElementFamily())) << i;
  }
}

// Over the six classes: 40 index sets, 114 curves against temperature and 80 transmission sets; the index's ends
// 365 or 404 nm and 1548.1 or 1014 nm (30, 5, 4 and 1 glasses); the transmission's 5 to 11 zones (1, 13, 20, 17, 7,
// 15 and 7 curves), 649 of them of degree 0 to 4 (85, 32, 292, 182 and 58), each curve from 270 to 380 nm to
// 2000 nm, the zone before the last from 1500, 1060, 800 or 700 nm (53, 16, 10 and 1 curves).
TEST(GlassesP234_SumitaCatalogue, OpticalSetsOfTheWholeRun) {
  int last = 0;
  const Glasses& g = sumitaP234Run(last);
  ASSERT_EQ(239, last) << "zDefineGlassesP234 to zDefineGlassesP" << last << " only";
  int index = 0, lines = 0, transmission = 0;
  std::map<std::pair<double, double>, int> ends;
  std::map<int, int> zones, degrees;
  std::map<double, int> beforeLast;
  for (long i = 0; i < g.count(); ++i) {
    DataTest::forEachDataSet(g.record((int)i), [&](int property, int, int, const BlockOfData& d) {
      const int n = d.getNumOfEqu();
      if (property == P::REFRACTIVE_INDEX_VS_WL) {
        ++index;
        ++ends[{d.getTemperature(0), d.getTemperature(n)}];
      } else if (property == P::REFRACTIVE_INDEX_VS_T) {
        ++lines;
      } else if (property == P::TRANSMISSION_VS_WL) {
        ++transmission;
        ++zones[n];
        ++beforeLast[d.getTemperature(n - 1)];
        EXPECT_GE(d.getTemperature(0), 270);
        EXPECT_LE(d.getTemperature(0), 380);
        EXPECT_EQ(2000, d.getTemperature(n));
        for (int k = 0; k < n; ++k) ++degrees[schottDegreeOf(d.getEquation(k))];
      }
    });
  }
  EXPECT_EQ(40, index);
  EXPECT_EQ(114, lines);
  EXPECT_EQ(80, transmission);
  EXPECT_EQ(30, (ends[{365, 1548.1}]));
  EXPECT_EQ(5, (ends[{404, 1548.1}]));
  EXPECT_EQ(4, (ends[{365, 1014}]));
  EXPECT_EQ(1, (ends[{404, 1014}]));
  const std::map<int, int> ZONES = {{5, 1}, {6, 13}, {7, 20}, {8, 17}, {9, 7}, {10, 15}, {11, 7}};
  EXPECT_EQ(ZONES, zones);
  const std::map<int, int> DEGREES = {{0, 85}, {1, 32}, {2, 292}, {3, 182}, {4, 58}};
  EXPECT_EQ(DEGREES, degrees);
  const std::map<double, int> BEFORE_LAST = {{700, 1}, {800, 10}, {1060, 16}, {1500, 53}};
  EXPECT_EQ(BEFORE_LAST, beforeLast);
}

}  // namespace
