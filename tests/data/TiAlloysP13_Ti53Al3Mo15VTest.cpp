// The separator and Ti - 5.3 Al - 3 Mo - 1.5 V, zDefineTiAlloysP13: the two
// records, the estimated density, the grid of tensile curves of the
// caliber-rolled bars with their notes, and the handbook audit (room
// temperature and one cryogenic temperature against the alpha-beta
// alloys' class values, every curve sampled for sign and trend).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"
#include "data/TiAlloysTestSupport.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long UID = 3222;
const Titanium& ti() { static const Titanium t(13, 13, 23, 2); return t; }

TEST(TiAlloysP13, AppendsTheSeparatorThenTheAlloy) {
  EXPECT_EQ(ti().start() + 2, ti().end());
  const Material& sep = ti().record(0);
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ("-----", str(sep.getFullName()));
  EXPECT_EQ("Ti", str(sep.getElementFamily()));
  EXPECT_EQ(0, countSets(sep).all());
  const Material& m = ti().record(1);
  EXPECT_EQ(UID, m.getUniqueID());
  EXPECT_EQ("Ti - 5.3 Al - 3 Mo - 1.5 V (wt %)", str(m.getFullName()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(0.0, m.getTliq());
  for (int s = 0; s < 13; ++s) EXPECT_TRUE(str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s)).empty());
  EXPECT_EQ(15, countSets(m).curves);
  EXPECT_EQ(1, countSets(m).singles);
  std::vector<int> properties;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData&) {
    if (properties.empty() || properties.back() != p) properties.push_back(p);
  });
  EXPECT_EQ((std::vector<int>{5, 13, 24, 29}), properties);
  const BlockOfData& rho = ti().at(UID, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ("4.43000000E+00", str(rho.getEquation(0)));
  EXPECT_EQ(293.15, rho.getTemperature(0));
  EXPECT_EQ("3222|24|0|-1", str(rho.getDatasetUniqueIdentifierStr()));
}

// The grid: phase 0 "bar", the rolling temperature the orientation, the
// strain rate as first extra value; one base and test text in every note,
// with the orientation's rolling temperature between them.
TEST(TiAlloysP13, TensileGridOfTheRolledBars) {
  const int temps[] = {750, 800, 850, 900, 950};
  const std::string first = str(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).note);
  const size_t at = first.find("$$750C$$, ");
  ASSERT_NE(std::string::npos, at);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
    EXPECT_EQ(nullptr, ti().find(UID, p, 0));
    EXPECT_EQ("bar", ti().phaseLabel(UID, p, 0));
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << p << "|" << o);
      const BlockOfData& d = ti().at(UID, p, 0, o);
      const std::string t = "$$" + std::to_string(temps[o]) + "C$$";
      EXPECT_EQ("hot-rolled at " + t, ti().orientationLabel(UID, p, 0, o));
      EXPECT_EQ(first.substr(0, at) + t + ", " + first.substr(at + 10), str(d.note));
      FeAlloysTest::expectExtras(d, 0.001, 1e10, 1.0);
      EXPECT_EQ(20, d.getTemperature(0));
      EXPECT_EQ(300, d.getTemperature(1));
    }
  }
  EXPECT_EQ("3222|29|0|4", str(ti().at(UID, P::PERCENT_ELONGATION, 0, 4).getDatasetUniqueIdentifierStr()));
  const struct {
    int property;
    double at20, at77, at300;
  } rows[] = {{P::ULTIMATE_TENSILE_STRENGTH, 1887.9, 1575.0, 1100.3}, {P::YIELD_STRENGTH, 1782.5, 1480.6, 1035.4},
              {P::PERCENT_ELONGATION, 7.1, 12.2, 14.2}};
  for (const auto& r : rows) {
    const BlockOfData& d = ti().at(UID, r.property, 0, 0);
    EXPECT_NEAR(r.at20, valueAt(d, r.property, 20), 0.05);
    EXPECT_NEAR(r.at77, valueAt(d, r.property, 77), 0.05);
    EXPECT_NEAR(r.at300, valueAt(d, r.property, 300), 0.05);
  }
}

// The caliber-rolled bar note is the one the Ti - 6 Al - 4 V bars carry,
// with this alloy's grain size and as-received values.
TEST(TiAlloysP13, BarNoteSharedWithTheTi6Al4VBars) {
  static const Titanium ti64(4, 4, 3, 2);
  const std::string mine = str(ti().at(UID, P::YIELD_STRENGTH, 0, 2).note);
  std::string theirs;
  DataTest::forEachDataSet(ti64.byId(2836), [&](int, int, int, const BlockOfData& d) {
    const std::string n = str(d.note);
    if (theirs.empty() && n.find("Mishra Dhatu Nigam") != std::string::npos && n.find("extra low") == std::string::npos) theirs = n;
  });
  ASSERT_FALSE(theirs.empty());
  const std::string tail = ", LL(45 mm)LL diameter by LL(200 mm)LL long rods were cut from LL(120 mm)LL diameter bars";
  EXPECT_NE(std::string::npos, mine.find(tail));
  EXPECT_NE(std::string::npos, theirs.find(tail));
  EXPECT_EQ(mine.substr(mine.rfind("ASTM(E1450)")), theirs.substr(theirs.rfind("ASTM(E1450)"), mine.size() - mine.rfind("ASTM(E1450)")));
}

using HandbookCheck::Case;
using HandbookCheck::Source;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& alloy() {
  static const HandbookCheck::Family f(TiAlloysTest::classNames(13, 13), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// Alpha-beta titanium alloys (the class; the alloy has no handbook values
// of its own): density about 4.5 g/cm3; fine-grained bar about 1050 MPa
// tensile, 970 MPa yield and 14 % elongation at room temperature, about
// 1550 MPa tensile and 1450 MPa yield at 77 K.
const char* const NAME = "Ti - 5.3 Al - 3 Mo - 1.5 V (wt %)";
const Case CASES[] = {
    {UID, NAME, UTS, 0, 0, 300, 1050, 0.1},  {UID, NAME, YS, 0, 0, 300, 970, 0.1},
    {UID, NAME, DefinePropNames::PERCENT_ELONGATION, 0, 0, 300, 14, 0.2},
    {UID, NAME, UTS, 0, 0, 77, 1550, 0.1},   {UID, NAME, YS, 0, 0, 77, 1450, 0.1},
    {UID, NAME, UTS, 0, 4, 300, 1050, 0.1},
    // The density is the source's estimate, a stated value 1.6 % under the
    // class's 4.5 g/cm3 (molybdenum-bearing alpha-beta alloys run from
    // 4.43 to 4.65 g/cm3).
    {UID, NAME, RHO, 0, -1, 293.15, 4.5, 0.01, Source::STATED},
};

TEST(TiAlloysP13_HandbookValues, RoomAndLowTemperatureValuesAgree) {
  int checked = 0;
  for (const Case& c : CASES)
    if (c.source == Source::NONE && alloy().expectAgrees(c)) ++checked;
  EXPECT_EQ(6, checked);
}

TEST(TiAlloysP13_HandbookValues, DeviationsAreTheSourcesOwn) {
  for (const Case& c : CASES)
    if (c.source != Source::NONE) alloy().expectSourcesOwn(c);
}

// Strength falls from 20 K to 300 K on every bar; the source's elongation
// quadratics peak near 200 K and are sampled for sign.
TEST(TiAlloysP13_HandbookValues, EveryCurveHasTheRightSignAndTrend) {
  int sampled = 0;
  TiAlloysTest::expectCurvesRunTheirWay(alloy().materials()[1], [&](int p, int, int) {
    ++sampled;
    TiAlloysTest::CurveRule c;
    c.direction = p == P::PERCENT_ELONGATION ? 0 : -1;
    return c;
  });
  EXPECT_EQ(15, sampled);
}

}  // namespace
