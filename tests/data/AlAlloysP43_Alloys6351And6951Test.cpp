// Alloys 6351 and 6951, each behind a separator: identity, 6351's elastic
// constants (those of 6262), the strengths of both after holds and their
// room-temperature density.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH;

/// The class and the one before it, loaded together at index 1020.
const Grades& p42ToP43() {
  static const Grades g(42, 43, 1020, 5);
  return g;
}
const BlockOfData& at(long uid, int property, int phase, int orientation = -1) {
  return p42ToP43().at(uid, property, phase, orientation);
}

}  // namespace

// Separator, 6351, separator, 6951, with the designations as stored (6951
// with 6351's ISO and JIS texts), solidus and liquidus, and their sets.
TEST(AlAlloysP43, TheRecords) {
  const Grades& g = p42ToP43();
  ASSERT_EQ(g.start() + 5, g.end());
  expectSeparator(g.record(1));
  expectSeparator(g.record(3));
  const struct {
    int i;
    long uid;
    const char *name, *uns, *composition;
    double solidus, liquidus;
    std::set<int> properties;
  } rows[] = {{2, 78, "6351", "A96351", "bal. Al, (0.7-1.3) Si", 828.15, 923.15, {3, 5, 11, 13, 19, 24, 27}},
              {4, 79, "6951", "A96965", "bal. Al, (0.4-0.8) Mg", 888.15, 928.15, {5, 13, 24}}};
  for (const auto& r : rows) {
    const Material& m = g.record(r.i);
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    expectDesignations(m, {{0, r.uns}, {2, "AlSi1Mg0.5Mn / AlSi1Mg"}, {3, "A6151FD / A6151FH"}});
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ(0u, str(m.getComposition()).find(r.composition));
    EXPECT_EQ(r.solidus, m.getTsol());
    EXPECT_EQ(r.liquidus, m.getTliq());
    EXPECT_EQ(13, DataTest::countDataSets(m));
    EXPECT_EQ(r.properties, propertiesOf(m));
    int singles = 0;
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      singles += d.isSinglePointData();
      EXPECT_EQ(p == RHO, d.isSinglePointData()) << p;
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
    });
    EXPECT_EQ(1, singles);
    const BlockOfData& rho = at(r.uid, RHO, 0);
    EXPECT_EQ(2.69, valueAt(rho, RHO, 293.15));
    EXPECT_EQ("", str(rho.getReference()));
    EXPECT_EQ(str(at(78, RHO, 0).getNote()), str(rho.getNote()));
  }
  EXPECT_EQ("", str(at(78, RHO, 0).note));
}

// 6351's elastic constants are those of 6262, texts and all.
TEST(AlAlloysP43, ElasticConstantsOf6262) {
  for (int p : {E, G, NU, B}) {
    expectSameCurve(at(77, p, 0), at(78, p, 0));
    EXPECT_EQ(str(at(77, p, 0).getNote()), str(at(78, p, 0).getNote())) << p;
    EXPECT_EQ(str(at(77, p, 0).getReference()), str(at(78, p, 0).getReference())) << p;
  }
}

// The strengths after holds: each temper's two holds with their labels and
// notes, from 77 K (6351) or 293 K (6951) to their last breakpoints, each
// joined and the yield below the tensile strength; the longer hold weaker
// where the shorter one still holds its temper; 6951's O temper the same
// after either hold and its T4 and T6 tempers alike above 150 C after
// 10,000 h.
TEST(AlAlloysP43, StrengthAfterHolds) {
  const struct {
    long uid;
    int phase;
    const char *temper, *shortHold, *product;
    double first, lastShort, lastLong, weakerAt;
  } tempers[] = {{78, 0, "T5 temper", "10 h", "extrusions, ", 77, 533.16, 478.16, 448},
                 {78, 1, "T6 temper", "10 h", "extrusions, ", 77, 533.16, 423.16, 423},
                 {79, 0, "O temper", "0.5 h", "", 293, 868.16, 868.16, 0},
                 {79, 1, "T4 temper", "0.5 h", "", 293, 868.16, 868.16, 533},
                 {79, 2, "T6 temper", "0.5 h", "", 293, 868.16, 868.16, 478}};
  for (const auto& t : tempers) {
    const Material& m = p42ToP43().byId(t.uid);
    for (int p : {UTS, YS}) {
      SCOPED_TRACE(std::string(t.temper) + " " + std::to_string(p));
      EXPECT_EQ(t.temper, str(DataTest::phaseLabel(m, p, t.phase)));
      EXPECT_EQ(2, orientations(m, p, t.phase));
      const char* holds[] = {t.shortHold, "10,000 h"};
      for (int o = 0; o < 2; ++o) {
        const BlockOfData& d = at(t.uid, p, t.phase, o);
        EXPECT_EQ(std::string(holds[o]) + " hold", str(DataTest::orientationLabel(m, p, t.phase, o)));
        EXPECT_EQ(std::string(t.temper) + ", " + t.product + "value after hold of " + holds[o] +
                      (p == YS ? ", 0.2% offset" : ""),
                  str(d.getNote()));
        EXPECT_EQ(t.first, d.getTemperature(0));
        EXPECT_EQ(o == 0 ? t.lastShort : t.lastLong, lastBreakpoint(d));
        expectPiecesJoin(d, p, 0.01);
      }
      if (t.weakerAt > 0) {
        EXPECT_GT(valueAt(at(t.uid, p, t.phase, 0), p, t.weakerAt), valueAt(at(t.uid, p, t.phase, 1), p, t.weakerAt));
      } else {
        expectSameCurve(at(t.uid, p, t.phase, 0), at(t.uid, p, t.phase, 1));
      }
    }
  }
  const BlockOfData &t4 = at(79, UTS, 1, 1), &t6 = at(79, UTS, 2, 1);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(str(t4.getEquation(k)), str(t6.getEquation(k))) << k;
    EXPECT_EQ(t4.getTemperature(k), t6.getTemperature(k)) << k;
  }
  EXPECT_NE(str(t4.getEquation(0)), str(t6.getEquation(0)));
}
