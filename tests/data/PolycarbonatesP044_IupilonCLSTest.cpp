// A separator and the Iupilon CLS grades CLS400, CLS1000, CLS1380 and
// CLS3400 (zDefinePolycarbonatesP044): counts, one data sheet with their
// strengths, its flexural values at phase level, each grade's sources, and
// CLS1380's expansion notes naming the standard first.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long CLS400 = 9983, CLS1000 = 9984, CLS1380 = 12667, CLS3400 = 9985;
const long GRADES[] = {CLS400, CLS1000, CLS1380, CLS3400};

const Polycarbonates& run() {
  static const Polycarbonates n(44, 44, 8, 5);
  return n;
}

TEST(PolycarbonatesP044_IupilonCLS, AppendsASeparatorAndFourGrades) {
  expectRecordCounts(run(), {{-1, 0, 0}, {CLS400, 12, 11}, {CLS1000, 12, 11}, {CLS1380, 12, 11}, {CLS3400, 12, 11}});
  EXPECT_EQ("C", str(run().record(0).getElementFamily()));
}

// CLS1000 and CLS3400 hold CLS400's sets but their strengths; each grade's
// flexural values stand at phase level, and its data sheet gives the
// resistivity pair, flat permittivity, dissipation factors, expansion and
// density of the series.
TEST(PolycarbonatesP044_IupilonCLS, OneDataSheetWithTheirStrengths) {
  expectSetsOf(run().byId(CLS400), run().byId(CLS1000), {{P::PERCENT_ELONGATION, 0}});
  expectSetsOf(run().byId(CLS400), run().byId(CLS3400), {{P::YIELD_STRENGTH, -1}, {P::PERCENT_ELONGATION, 0}});
  const double yield[] = {60, 60, 60, 62}, elongation[] = {105, 108, 110, 119};
  for (int k = 0; k < 4; ++k) {
    const long uid = GRADES[k];
    SCOPED_TRACE(uid);
    EXPECT_NEAR(yield[k], valueOf(run(), uid, P::YIELD_STRENGTH, 0, -1, 293.15), 1e-9);
    EXPECT_NEAR(elongation[k], valueOf(run(), uid, P::PERCENT_ELONGATION, 0, 0, 293.15), 1e-9);
    EXPECT_NEAR(2.3, valueOf(run(), uid, P::FLEXURAL_MODULUS, 0, -1, 293.15), 1e-9);
    EXPECT_NEAR(93, valueOf(run(), uid, P::FLEXURAL_STRENGTH, 0, -1, 293.15), 1e-9);
    EXPECT_EQ(nullptr, run().find(uid, P::FLEXURAL_MODULUS, 0, 0));
    expectIupilonDataSheet(run(), {uid, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
    expectModuliFromEAndV(run(), uid, valueOf(run(), uid, P::ELASTIC_MODULUS, 0, -1, 293.15));
  }
}

// Every set cites the grade's source (the properties guide, for CLS1380 the
// data sheet) but the surface resistivity, cited from the data sheet, and
// the Poisson's ratio, from the polycarbonate guide.
TEST(PolycarbonatesP044_IupilonCLS, EachGradeCitesItsSource) {
  const IupilonReferences refs = iupilonReferencesOf(run(), CLS400);
  const std::string &sheet = refs.sheet, &guide = refs.guide, &poisson = refs.poisson;
  EXPECT_NE(sheet, guide);
  for (long uid : GRADES) {
    const std::string own = uid == CLS1380 ? sheet : guide;
    expectIupilonSources(run().byId(uid), {sheet, poisson, own, own, own, own});
  }
}

// CLS1380's sets are CLS400's curves, but for its elongation and its density
// line, a fit of its own; its expansion notes open with the standard before CLS400's, and its
// weighted dL/L note names the mean coefficient it comes from.
TEST(PolycarbonatesP044_IupilonCLS, CLS1380NamesTheExpansionStandardFirst) {
  const Material &a = run().byId(CLS400), &b = run().byId(CLS1380);
  const std::string fromMte = ", calculated from the mean coefficient of thermal expansion";
  DataTest::forEachDataSet(b, [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", orientation " << r);
    const BlockOfData* same = DataTest::dataSet(a, p, q, r);
    ASSERT_NE(nullptr, same);
    if (p == P::DENSITY || p == P::PERCENT_ELONGATION) {
      EXPECT_NE(str(same->getEquation(0)), str(d.getEquation(0)));
    } else {
      FeAlloysTest::expectSameSegments(*same, d);
    }
    if (p == P::DL_L || p == P::MTE || p == P::CTE) {
      const std::string tail = p == P::DL_L && r == 2 ? fromMte : "";
      EXPECT_EQ("ISO(11359-2)ISO, " + str(same->getNote()) + tail, str(d.getNote()));
    } else {
      EXPECT_EQ(str(same->getNote()), str(d.getNote()));
    }
  });
}

}  // namespace
