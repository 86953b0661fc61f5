// zDefine3SaltMixP10: two series of potassium fluoride - aluminium
// fluoride electrolytes named in wt %, each after a separator, with
// alumina and with aluminium phosphate, every one with the 2015 article's
// density and the expansion computed from it.  Its table of counts, its
// series and runs, the separators' fixed texts, the compositions in wt %,
// the element families, sources and versions, ranges, values worked from
// the quoted texts, the expansion of each density and the family checks.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix3P02_Support.h"

using namespace ternary02;

namespace {

const Mixtures& p10Melts() {
  static const Mixtures m = alone(10);
  return m;
}

std::vector<long> idsFrom(long first, long last) {
  std::vector<long> ids;
  for (long uid = first; uid <= last; ++uid) ids.push_back(uid);
  return ids;
}

const std::vector<long> ALUMINA = idsFrom(16752, 16767);
const std::vector<long> PHOSPHATE = idsFrom(16768, 16784);

// The runs of one KF : AlF3 mass ratio, each from its additive-free melt.
const std::vector<std::vector<long>> RUNS = {idsFrom(16752, 16755), idsFrom(16756, 16759), idsFrom(16760, 16763),
                                             idsFrom(16764, 16767), idsFrom(16768, 16771), idsFrom(16772, 16775),
                                             idsFrom(16776, 16780), idsFrom(16781, 16784)};

}  // namespace

TEST(SaltMix3P10, AppendsItsRecordsInOrder) {
  std::vector<int> sets = {-1};
  for (size_t i = 0; i < ALUMINA.size(); ++i) sets.push_back(4);
  sets.push_back(-1);
  for (size_t i = 0; i < PHOSPHATE.size(); ++i) sets.push_back(4);
  expectTernaryClassCounts(10, sets);
  expectIds(p10Melts(), joined({{-1}, ALUMINA, {-1}, PHOSPHATE}));
  for (long uid : joined({ALUMINA, PHOSPHATE})) EXPECT_EQ("D", holdsAll(p10Melts().byId(uid))) << uid;
}

// Each series is one system; the separators' texts are fixed ones: the
// first names lithium and sodium salts no melt holds, the second neither
// aluminium nor phosphorus.  The class opens with a separator of its own.
TEST(SaltMix3P10, ItsSeriesAndSeparators) {
  expectGroupsOfOneSystem(p10Melts(), {17});
  EXPECT_TRUE(isSeparator(p10Melts().record(0)));
  EXPECT_TRUE(isSeparator(p10Melts().record(17)));
  expectSeparatorNaming(p10Melts().record(0), {" Li ", " Na ", "KOH", "LiF", "NaF", "Al2O3", "AlF3"});
  expectSeparatorNaming(p10Melts().record(17), {"K2CO3", "Li2CO3", "Na2CO3"});
  expectSeparatorLeavingOut(p10Melts().record(17), {" Al ", " P ", "AlF3", "AlPO4"});
  if (DataTest::isRegistered(ternaryClassName(9))) {
    const Mixtures both = ternaryRun(9, 10);
    EXPECT_FALSE(isSeparator(both.record(both.count() - p10Melts().count() - 1)));
  }
}

// Within a run the KF : AlF3 mass ratio of the names holds and the third
// compound rises from 0.0 wt %.
TEST(SaltMix3P10, EachRunKeepsItsMassRatio) {
  for (const std::vector<long>& run : RUNS) {
    const std::vector<Salt> first = namedSalts(p10Melts().byId(run.front()));
    EXPECT_EQ(0.0, first[2].molPercent) << run.front();
    double before = -1;
    for (long uid : run) {
      const std::vector<Salt> s = namedSalts(p10Melts().byId(uid));
      ASSERT_EQ(3u, s.size()) << uid;
      EXPECT_NEAR(first[0].molPercent / first[1].molPercent, s[0].molPercent / s[1].molPercent, 0.012) << uid;
      EXPECT_GT(s[2].molPercent, before) << uid;
      before = s[2].molPercent;
      EXPECT_NEAR(100.0, s[0].molPercent + s[1].molPercent + s[2].molPercent, 0.1 + 1e-9) << uid;
    }
  }
}

// The compositions are the named compounds in wt % and mol %; a compound
// named at 0.0 wt % takes no part, so the additive-free pairs of the two
// series share one composition; every element family is K F Al.
TEST(SaltMix3P10, TheCompositionsInWtPercent) {
  for (long uid : joined({ALUMINA, PHOSPHATE})) {
    const Material& m = p10Melts().byId(uid);
    EXPECT_EQ("SALTS K F Al", str(m.getElementFamily())) << uid;
    const std::string composition = str(m.getComposition());
    const size_t named = presentSalts(namedSalts(m)).size();
    EXPECT_EQ(named, listBefore(composition, " (wt %)").size()) << composition;
    EXPECT_EQ(named, listBefore(composition, " (mol %)").size()) << composition;
    EXPECT_EQ(std::string::npos, composition.find("electrolyte")) << composition;
    EXPECT_EQ(0.0, m.getTmp()) << uid;
    EXPECT_EQ("", str(m.getMaterialNote())) << uid;
  }
  for (const auto& pair : std::vector<std::pair<long, long>>{{16752, 16768}, {16756, 16772}, {16760, 16776}}) {
    EXPECT_EQ(str(p10Melts().byId(pair.first).getComposition()), str(p10Melts().byId(pair.second).getComposition()));
    EXPECT_NE(str(p10Melts().at(pair.first, RHO, LIQUID).getEquation(0)),
              str(p10Melts().at(pair.second, RHO, LIQUID).getEquation(0)));
  }
  // 75 wt % KF (58.10 g/mol) and 25 wt % AlF3 (83.98 g/mol): 81.26 mol %
  // KF.
  EXPECT_NEAR(81.26, listBefore(str(p10Melts().byId(16752).getComposition()), " (mol %)").at("KF"), 0.01);
}

// Every set is the 2015 article's (978), the densities by the Archimedean
// method.
TEST(SaltMix3P10, NotesSourcesAndVersions) {
  expectVersionsAndSources(p10Melts(), {{"978", 132}}, {{ReferencesSalts::MMT_2015.text(), 132}});
  for (long uid : joined({ALUMINA, PHOSPHATE})) {
    EXPECT_EQ(ReferencesSalts::MMT_2015_BASE_NOTE.text(), str(p10Melts().at(uid, RHO, LIQUID).getNote())) << uid;
    DataTest::forEachDataSet(p10Melts().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ("", str(d.getComposition())) << uid << ", property " << p;
    });
  }
  expectLiquidIdentifiers(p10Melts());
}

// Every range runs from a whole 273 + 10 n K to 273.16 + 10 m K, those of
// the phosphate series 100.16 K wide; each density line's intercept is a
// number of three decimals plus 273 times its slope's magnitude.
TEST(SaltMix3P10, TheRangesAndLines) {
  for (long uid : joined({ALUMINA, PHOSPHATE})) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = p10Melts().at(uid, RHO, LIQUID);
    const double lo = low(rho), hi = high(rho);
    EXPECT_EQ(0.0, std::fmod(lo - 273, 10));
    EXPECT_NEAR(0.0, std::fmod(hi - 273.16 + 1e-6, 10), 1e-5);
    if (uid >= 16768) { EXPECT_NEAR(100.16, hi - lo, 1e-9); }
    for (int p : {DLL, MTE, CTE}) {
      EXPECT_EQ(lo, low(p10Melts().at(uid, p, LIQUID)));
      EXPECT_EQ(hi, high(p10Melts().at(uid, p, LIQUID)));
    }
    const std::map<int, double> line = powerTerms(rho.getEquation(0));
    const double a = (line.at(0) + 273 * line.at(1)) * 1000;
    EXPECT_NEAR(std::round(a), a, 1e-6);
  }
  expectRanges(p10Melts(), {{16752, RHO, 1343, 1423.16}, {16754, DLL, 1313, 1433.16}, {16759, CTE, 1343, 1393.16},
                            {16768, RHO, 1323, 1423.16}, {16784, MTE, 1053, 1153.16}});
  EXPECT_EQ(1343.0, p10Melts().at(16752, DLL, LIQUID).getRefTemperatureK());
  EXPECT_EQ(0.0, p10Melts().at(16752, CTE, LIQUID).getRefTemperatureK());
}

// 75.0 KF - 25.0 AlF3 weighs 1.799 g/cm3 at 1373 K and expands 1.22 % from
// 1343 K to 1423.16 K.
TEST(SaltMix3P10, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p10Melts(), {{16752, RHO, LIQUID, 1373, 1.7990400, 1e-7},
                                  {16784, RHO, LIQUID, 1100, 1.788827, 1e-7},
                                  {16752, DLL, LIQUID, 1423.16, 0.012214567, 1e-6}});
}

// The additive-free 75.0 KF - 25.0 AlF3 keeps the article's own expansion;
// the others' is derived here, cubics to ten digits.
TEST(SaltMix3P10, ExpansionFollowsEachDensity) {
  std::map<long, int> degrees;
  for (long uid : joined({ALUMINA, PHOSPHATE})) degrees[uid] = 3;
  expectExpansionKeepsToItsDensity(p10Melts(), degrees);
  for (long uid : joined({ALUMINA, PHOSPHATE})) EXPECT_EQ(9, decimalsOf(str(p10Melts().at(uid, DLL, LIQUID).getEquation(0))));
}

TEST(SaltMix3P10, EveryRecordPassesTheFamilyChecks) { expectFamilyRecords(p10Melts()); }
