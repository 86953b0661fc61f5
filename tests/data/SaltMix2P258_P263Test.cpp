// zDefine2SaltMixP263: the lithium fluoride - lithium iodide melts from 25
// to 75 mol % LiF, opening the list of salt mixtures from LiF on; between
// two like separators the lithium fluoride - lithium sulfide eutectic of
// the 1994 study; then the lithium fluoride - sodium fluoride melts from 10
// to 60 mol % LiF.  Its table of counts, the group the class before's last
// separator opens, its separators, notes, the eutectic's melting point,
// name and source, ranges, values worked from the quoted texts, the way
// the melts run with lithium fluoride and the expansion of each density.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P258_Support.h"

using namespace SaltMix2P258Test;

namespace {

const Mixtures& p263() {
  static const Mixtures m(263, 263, 23);
  return m;
}

const std::vector<long> IODIDE = {5296, 8118, 5297, 8119, 5298};
const std::vector<long> SODIUM = {5299, 5300, 5301, 5302, 5303, 5304};
constexpr long EUTECTIC = 16497;

}  // namespace

TEST(SaltMix2P263, AppendsItsRecordsInOrder) {
  expectClassCounts(263, {7, 7, 7, 7, 7, -1, 4, -1, 6, 6, 6, 6, 6, 8});
  expectIds(p263(), joined({IODIDE, {-1, EUTECTIC, -1}, SODIUM}));
  expectHoldsAll(p263(), {"DPS", "DPS", "DPS", "DPS", "DPS", "-", "D", "-", "DP", "DP", "DP", "DP", "DP", "DPVS"});
  expectNoSetsOf(p263(), joined({IODIDE, {EUTECTIC}, SODIUM}), {TC, VP});
  expectNoSetsOf(p263(), joined({IODIDE, {EUTECTIC}, {5299, 5300, 5301, 5302, 5303}}), {VIS});
  expectNoSetsOf(p263(), {EUTECTIC}, {RES, SIGMA, ST});
}

// The class opens with a material, in the group the class before's last
// separator opens; the lone eutectic stands between two separators alike,
// both naming the iodide and sodium fluoride groups around it.
TEST(SaltMix2P263, ItsSeparatorsEncloseTheEutectic) {
  const Material& first = p263().record(0);
  EXPECT_FALSE(isSeparator(first));
  if (DataTest::isRegistered(classNames(262, 262)[0])) {
    const Mixtures both(262, 263);
    EXPECT_TRUE(isSeparator(both.record(both.count() - p263().count() - 1)));
  }
  expectSeparatorsBetweenGroups(p263(), {5, 7});
  for (long i : {5L, 7L})
    expectSeparatorNaming(p263().record(i), {"LiF", "LiI", "NaF", " I ", " Li ", " F ", " Na "});
  EXPECT_EQ(str(p263().record(5).getElementFamily()), str(p263().record(7).getElementFamily()));
}

// The correlations' estimates: the densities and surface tensions of 37 and
// 63 mol % LiF with lithium iodide and three of the sodium fluoride melts'
// pairs; the eutectic's density says it was extrapolated to the melting
// point.  Its four sets cite the 1994 study with their own version code.
TEST(SaltMix2P263, NotesSourcesAndVersions) {
  expectNotedSets(p263(), RHO, {8118, 8119}, {EUTECTIC});
  expectNotedSets(p263(), ST, {8118, 8119});
  expectNotedSets(p263(), RES, {5299, 5301, 5304});
  expectNotedSets(p263(), VIS, {});
  const std::vector<long> dense = joined({IODIDE, {EUTECTIC}, SODIUM});
  expectExpansionFromDensity(p263(), {dense.begin(), dense.end()});
  EXPECT_NE(std::string::npos, str(p263().at(EUTECTIC, RHO, LIQUID).getNote()).find("1065K"));
  expectMeasuredOn(p263(), {});
  const std::string study = str(p263().at(EUTECTIC, RHO, LIQUID).getReference());
  EXPECT_NE(std::string::npos, study.find("(1994)")) << study;
  for (int p : {DLL, MTE, CTE}) EXPECT_EQ(study, str(p263().at(EUTECTIC, p, LIQUID).getReference())) << p;
  expectVersionsAndSources(p263(), {{"878", 73}, {"978", 4}}, {{"1988", 73}, {study, 4}});
  expectLiquidIdentifiers(p263());
}

// The eutectic melts at 1065 K (set in kelvin), where its density range
// begins, with no note; its name wraps the formula with a digit alone.  No
// other record melts at a stated temperature.
TEST(SaltMix2P263, TheEutecticsMeltingPointAndName) {
  for (long i = 0; i < p263().count(); ++i) {
    const Material& m = p263().record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(m.getUniqueID() == EUTECTIC ? 1065.0 : 0.0, m.getTmp());
    EXPECT_EQ("", str(m.getMaterialNote()));
  }
  EXPECT_EQ(1065.0, low(p263().at(EUTECTIC, RHO, LIQUID)));
  const std::string name = str(p263().byId(EUTECTIC).getFullName());
  const size_t open = name.find("CC("), close = name.find(")CC");
  ASSERT_NE(std::string::npos, open) << name;
  ASSERT_NE(std::string::npos, close) << name;
  EXPECT_NE(0u, open) << name;
  EXPECT_EQ(std::string::npos, name.substr(open + 3, close - open - 3).find(' ')) << name;
  for (long uid : joined({IODIDE, SODIUM}))
    EXPECT_EQ(std::string::npos, str(p263().byId(uid).getFullName()).find("CC(")) << uid;
}

// Each set keeps its own range; the hundredths of a kelvin kept.
TEST(SaltMix2P263, EachSetKeepsItsOwnRange) {
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectOneRange(p263(), IODIDE, p, 760, 1260);
    expectOneRange(p263(), {5301, 5302, 5303, 5304}, p, 1130, 1320);
    expectRanges(p263(), {{EUTECTIC, p, 1065, 1358.16}, {5299, p, 1280, 1320}, {5300, p, 1230, 1320}});
  }
  expectOneRange(p263(), IODIDE, RES, 760, 1260);
  expectRanges(p263(), {{5296, ST, 890, 1100},   {8118, ST, 794, 1134},   {5297, ST, 690, 1170},
                        {8119, ST, 893, 1196},   {5298, ST, 1080, 1220},  {5299, RES, 1245, 1340},
                        {5303, SIGMA, 1070, 1340}, {5304, RES, 1037, 1340}, {5304, VIS, 973, 1073.16},
                        {5304, ST, 973, 1226}});
}

// At 1280 K the mean coefficient and the coefficient of 10 mol % LiF agree
// (1.3510e-4); the eutectic's dL/L at the top of its range, worked with the
// exponent 0.3333, lies one part in ten thousand below the cube-root
// relation's 1.12236e-2.
TEST(SaltMix2P263, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p263(), {{5296, RES, LIQUID, 1000, 2.968654e-3, 1e-6},
                              {5296, SIGMA, LIQUID, 1000, 336.8530, 1e-6},
                              {5304, VIS, LIQUID, 1000, 2.926806e-3, 1e-6},
                              {5296, DLL, LIQUID, 1260, 0.04981283, 1e-6},
                              {5299, MTE, LIQUID, 1280, 1.350975e-4, 1e-6},
                              {5299, CTE, LIQUID, 1280, 1.350975e-4, 1e-6},
                              {EUTECTIC, DLL, LIQUID, 1358.16, 1.1222475e-2, 1e-6}});
  EXPECT_NEAR(0.0, valueAt(p263().at(5296, DLL, LIQUID), DLL, 760), 5e-11);
}

// The melts grow lighter as lithium fluoride takes the place of the other
// salt, and those with sodium fluoride conduct more.
TEST(SaltMix2P263, TheMeltsRunWithLithiumFluoride) {
  expectRunsAlong(p263(), IODIDE, RHO, 1000, -1);
  expectRunsAlong(p263(), SODIUM, RHO, 1300, -1);
  expectRunsAlong(p263(), SODIUM, SIGMA, 1300, 1);
  expectPairFits(p263(), {});
}

// The correlations' quartic dL/L of the iodide melts, their coefficient the
// derivative of the cubic through the quartic's values every 20 K (within
// two units of the last digit printed), within 4e-4 of the quartic's own
// slope, their mean coefficient, times T - x0, within 2.6e-6 of the
// cube-root relation at the top of the range (the correlations' own); the
// sodium fluoride melts' expansion sampled every 10 K (the correlations'
// own of 10 mol % every 5 K, of 50 mol % the dL/L and its coefficient,
// whose x2 term they printed one unit low); the eutectic's, with the exponent 0.3333,
// within 4e-9 of (rho(x0) / rho)^0.3333 - 1, its mean coefficient within
// 5e-6 of that divided by T - x0 and its coefficient the cubic's
// derivative.
TEST(SaltMix2P263, ExpansionFollowsEachDensity) {
  expectCubicsAndQuartics(p263(), joined({{EUTECTIC}, SODIUM}), IODIDE);
  expectExpansionWithinComputedBounds(p263(), IODIDE, 1.5e-7, 3e-6);
  for (long uid : IODIDE) {
    SCOPED_TRACE(uid);
    const BlockOfData& dll = p263().at(uid, DLL, LIQUID);
    std::vector<double> ts, ys;
    for (double T = 760; T <= 1260; T += 20) {
      ts.push_back(T);
      ys.push_back(valueAt(dll, DLL, T));
    }
    const std::map<int, double> cubic = leastSquares(ts, ys, 3);
    const std::map<int, double> cte = powerTerms(p263().at(uid, CTE, LIQUID).getEquation(0));
    for (int k = 0; k <= 2; ++k)
      EXPECT_NEAR((k + 1) * cubic.at(k + 1), cte.at(k), 2 * std::pow(10.0, std::floor(std::log10(std::fabs(cte.at(k)))) - 8))
          << "power " << k;
    const double slope = valueAt(p263().at(uid, CTE, LIQUID), CTE, 1000);
    expectCoefficientNearDerivative(p263(), {uid}, 4e-4 * slope);
  }
  expectExpansionSampledEvery(p263(), {5300, 5301, 5302, 5303, 5304}, 10);
  expectExpansionSampledEvery(p263(), {5299}, 5);
  const BlockOfData& rho = p263().at(EUTECTIC, RHO, LIQUID);
  const BlockOfData& dll = p263().at(EUTECTIC, DLL, LIQUID);
  const BlockOfData& mte = p263().at(EUTECTIC, MTE, LIQUID);
  for (int k = 1; k <= 50; ++k) {
    const double T = 1065 + (1358.16 - 1065) * k / 50;
    const double expansion = std::pow(valueAt(rho, RHO, 1065) / valueAt(rho, RHO, T), 0.3333) - 1;
    EXPECT_NEAR(expansion, valueAt(dll, DLL, T), 4e-9) << T << " K";
    EXPECT_NEAR(expansion / (T - 1065), valueAt(mte, MTE, T), 5e-6 * valueAt(mte, MTE, T)) << T << " K";
  }
  expectCoefficientNearDerivative(p263(), {EUTECTIC}, 1e-12);
  expectDecimals(p263(), RHO, 6, {{8118, 8}, {8119, 8}, {EUTECTIC, 9}});
  expectDecimals(p263(), MTE, 8, {{8118, 6}, {EUTECTIC, 9}});
  for (int p : {DLL, CTE}) expectDecimals(p263(), p, 8, {{EUTECTIC, 9}});
  expectDecimals(p263(), ST, 6);
  for (int p : {RES, VIS}) expectDecimals(p263(), p, 8);
}
