// zDefine2SaltMixP222: the potassium nitrate - sodium nitrate melts from 54
// to 90 mol % KNO3, closing the group of the class before, a separator, and
// the potassium nitrate - lead nitrate melts from 70 to 85 mol % KNO3,
// whose group the class after goes on with.  Its table of counts, the
// groups across the classes' bounds, compositions, notes, sources,
// ranges, values worked from the texts, the review's 56 mol % melt with
// its density and viscosity mended, the estimated density between its
// neighbours, the expansion of each density and the digits of its texts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P221_Support.h"

using namespace SaltMix2P221Test;

namespace {

const Mixtures& p222() {
  static const Mixtures m(222, 222, 43);
  return m;
}

constexpr long FIRST = 5034;
constexpr long REVIEWED = 18862;
// The sodium nitrate group in order of its KNO3 content, but the review's
// melt, whose sets come from another source.
const std::vector<long> NITRATE = {5034, 5035, 5036, 7931, 5037, 5038};
const std::vector<long> LEAD = {5039, 5040, 5041, 5042, 5043};
// The densities fitted here, with the expansion derived from them.
const std::vector<long> DERIVED = {5035, 5036, 7931, 5037, 5038, 5039, 5040, 5041, 5042, 5043};

}  // namespace

TEST(SaltMix2P222, AppendsItsRecordsInOrder) {
  expectClassCounts(222, {8, 9, 8, 9, 8, 8, 8, -1, 4, 4, 4, 4, 4});
  expectIds(p222(), {5034, 18862, 5035, 5036, 7931, 5037, 5038, -1, 5039, 5040, 5041, 5042, 5043});
  expectHoldsAll(p222(), {"DPVS", "DKV", "DPVS", "DKPVS", "DPVS", "DPVS", "DPVS", "-", "D", "D", "D", "D", "D"});
  expectSeparatorsBetweenGroups(p222());
  EXPECT_EQ(std::string(CompoStr::SALTS_FAMILY.text()) + " Na K N O Pb KNO3 NaNO3 Pb(NO3)2",
            str(p222().record(7).getElementFamily()));
  expectNoSetsOf(p222(), LEAD, {ST, VIS, RES, SIGMA, TC, SH, TD, HCAP});
  expectNoSetsOf(p222(), NITRATE, {SH, TD, HCAP});
  expectNoSetsOf(p222(), {REVIEWED}, {ST, RES, SIGMA});
}

// The sodium nitrate group goes on from the class before and the lead
// nitrate group in the class after, with no separator between the
// classes; as KNO3 takes the place of NaNO3 the melts grow lighter,
// conduct less well and flow more slowly, and their surface tension falls
// towards molten KNO3's; as it takes the place of Pb(NO3)2 they grow far
// lighter.
TEST(SaltMix2P222, ItsGroupsRunAcrossTheClassesBounds) {
  expectOpensWithTheGroupBefore(222);
  expectEndsWithTheGroupAfter(222);
  expectRunsAlong(p222(), NITRATE, RHO, 650, -1);
  expectRunsAlong(p222(), NITRATE, SIGMA, 650, -1);
  expectRunsAlong(p222(), NITRATE, VIS, 650, 1);
  expectRunsAlong(p222(), NITRATE, ST, 600, -1);
  expectRunsAlong(p222(), LEAD, RHO, 600, -1);
}

// The compositions are those the names and their atoms give (lead nitrate
// melts N = x + 2y, O = 3x + 6y); the review's melt passes its amounts per
// formula unit, which give the text of 100 formula units.  It alone melts
// at a stated temperature, 238 C, with no note; no record has another
// name.
TEST(SaltMix2P222, CompositionsAndTheMeltingPoint) {
  expectComposedFrom(p222(), FIRST, {{18, 54}, {6, 100}, {7, 300}, {10, 46}});
  expectComposedFrom(p222(), REVIEWED, {{18, 0.56}, {6, 1}, {7, 3}, {10, 0.44}});
  expectComposedFrom(p222(), REVIEWED, {{18, 56}, {6, 100}, {7, 300}, {10, 44}});
  expectComposedFrom(p222(), 5039, {{18, 70}, {6, 130}, {7, 390}, {81, 30}});
  for (long i = 0; i < p222().count(); ++i) {
    const Material& m = p222().record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_NEAR(m.getUniqueID() == REVIEWED ? 511.15 : 0.0, m.getTmp(), 1e-9);
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_EQ("", str(m.getOtherNames()));
  }
}

// The estimates say so; the review's density says it was extrapolated
// below 300 C, and its expansion adds that it was calculated from the
// density; 7931's pair names the melt it was measured on.  The
// correlations' sets carry 878, the review's 944, the hot-wire study's
// 980.
TEST(SaltMix2P222, NotesSourcesAndVersions) {
  expectNotedSets(p222(), RHO, {7931}, {REVIEWED});
  expectNotedSets(p222(), ST, {7931});
  expectNotedSets(p222(), VIS, {5034, 5035, 5036, 5037, 5038});
  expectNotedSets(p222(), RES, {5034, 5035, 5036, 5037, 5038});
  expectNotedSets(p222(), TC, {});
  const std::string extrapolated = "extrapolated from $$300C$$ to $$238C$$";
  EXPECT_EQ(extrapolated, str(p222().at(REVIEWED, RHO, LIQUID).getNote()));
  for (int p : {DLL, MTE, CTE})
    EXPECT_EQ(extrapolated + ", " + ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text(),
              str(p222().at(REVIEWED, p, LIQUID).getNote()))
        << p;
  EXPECT_EQ(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY.text(),
            str(p222().at(REVIEWED, TD, LIQUID).getNote()));
  EXPECT_EQ(estimated() + ", " + ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY.text(),
            str(p222().at(FIRST, RES, LIQUID).getNote()));
  expectMeasuredOn(p222(), {{7931, RES, 75.15, true}});
  std::vector<long> dense = joined({NITRATE, {REVIEWED}, LEAD});
  std::set<long> all(dense.begin(), dense.end());
  all.erase(REVIEWED);
  expectExpansionFromDensity(p222(), all);
  const std::string review = str(p222().at(REVIEWED, RHO, LIQUID).getReference());
  expectVersionsAndSources(p222(), {{"878", 68}, {"944", 9}, {"980", 1}},
                           {{"1988", 68},
                            {review, 9},
                            {ReferencesInternationalJournalOfThermophysics::NITRATE_MIXTURES_HOT_WIRE_IJTP_1982.text(), 1}});
  EXPECT_EQ("980", str(p222().at(5036, TC, LIQUID).getAddEditHistoryVersionStr()));
  expectLiquidIdentifiers(p222());
}

// The review's sets share one citation: the chapter at page 959 directly
// followed by the 1988 symposium proceedings it lies in.
TEST(SaltMix2P222, TheReviewsOneCitation) {
  const std::string review = str(p222().at(REVIEWED, RHO, LIQUID).getReference());
  const std::string proceedings = ReferencesSalts::MOLTEN_SALTS_SYMPOSIUM_1988.text();
  ASSERT_GT(review.size(), proceedings.size());
  EXPECT_EQ(proceedings, review.substr(review.size() - proceedings.size()));
  const std::string chapter = review.substr(0, review.size() - proceedings.size());
  EXPECT_EQ(0u, chapter.find("TT(")) << chapter;
  EXPECT_NE(std::string::npos, chapter.find("molten alkali nitrate salts")) << chapter;
  EXPECT_EQ(chapter.size() - 10, chapter.rfind(", p959 in ")) << chapter;
  for (int p : {DLL, MTE, CTE, TC, HCAP, SH, VIS, TD})
    EXPECT_EQ(review, str(p222().at(REVIEWED, p, LIQUID).getReference())) << p;
}

// Each set keeps its own range; the review's density starts at 511 K, 0.15
// K below the melting point, and its upper bounds 873.15, 673.15 and
// 833.15 K stand as written.
TEST(SaltMix2P222, EachSetKeepsItsOwnRange) {
  expectRanges(p222(), {{FIRST, RHO, 625, 720},
                        {FIRST, ST, 500, 670},
                        {FIRST, RES, 560, 690},
                        {FIRST, VIS, 528, 720},
                        {REVIEWED, RHO, 511, 873.15},
                        {REVIEWED, MTE, 511, 873.15},
                        {REVIEWED, TC, 523, 673.15},
                        {REVIEWED, HCAP, 523, 673.15},
                        {REVIEWED, VIS, 530, 833.15},
                        {REVIEWED, TD, 523, 673.15},
                        {5035, ST, 510, 670},
                        {5036, TC, 543, 590},
                        {5036, VIS, 560, 720},
                        {7931, SIGMA, 560, 690},
                        {7931, VIS, 570, 720},
                        {7931, ST, 540, 670},
                        {5037, RES, 574, 690},
                        {5037, VIS, 582, 714},
                        {5038, ST, 570, 670},
                        {5038, VIS, 606, 702},
                        {5039, RHO, 540, 620},
                        {5040, DLL, 510, 630},
                        {5043, CTE, 560, 650}});
  EXPECT_EQ(511.0, p222().at(REVIEWED, DLL, LIQUID).getRefTemperatureK());
  EXPECT_EQ(511.0, p222().at(REVIEWED, MTE, LIQUID).getRefTemperatureK());
  EXPECT_EQ(0.0, p222().at(REVIEWED, CTE, LIQUID).getRefTemperatureK());
  EXPECT_EQ(0.0, p222().at(REVIEWED, RHO, LIQUID).getRefTemperatureK());
}

// The resistivity and conductivity hold one text, 0.0107223 ohm-m at
// 650 K; the density is 1.850134 g/cm3 there, the surface tension 0.11454
// N/m at 600 K and the viscosity 2.7106 mPa s; dL/L is 0 at 625 K.  The
// review's heat capacity is its specific heat times 94.014 g/mol, term by
// term; the hot-wire study's conductivity is 0.004332 W/(cm K) at 543 K.
TEST(SaltMix2P222, ValuesWorkedFromTheTexts) {
  EXPECT_EQ(str(p222().at(FIRST, RES, LIQUID).getEquation(0)), "1.69445156E+03x - 7.14228256E+00");
  EXPECT_EQ(str(p222().at(FIRST, SIGMA, LIQUID).getEquation(0)), "1.69445156E+03x - 7.14228256E+00");
  EXPECT_NEAR(0.0, valueAt(p222().at(FIRST, DLL, LIQUID), DLL, 625), 1e-10);
  expectWorkedValues(p222(), {{FIRST, RES, LIQUID, 650, 0.0107223, 1e-5},
                              {FIRST, SIGMA, LIQUID, 650, 1 / 0.0107223, 1e-5},
                              {FIRST, RHO, LIQUID, 650, 1.8501335, 1e-7},
                              {FIRST, ST, LIQUID, 600, 0.11454, 1e-6},
                              {FIRST, VIS, LIQUID, 600, 2.71058e-3, 1e-5},
                              {5036, TC, LIQUID, 543, 4.3320e-3, 1e-4}});
  const std::map<int, double> perMole = powerTerms(p222().at(REVIEWED, HCAP, LIQUID).getEquation(0));
  const std::map<int, double> perGram = powerTerms(p222().at(REVIEWED, SH, LIQUID).getEquation(0));
  ASSERT_EQ(2u, perMole.size());
  for (int power : {0, 1}) EXPECT_NEAR(94.014 * perGram.at(power), perMole.at(power), 1e-9 * perMole.at(power));
}

// The review's melt keeps every text as the review prints it, odd as they
// are: a density of 7.13 g/cm3 at 511 K falling to 3.59 at 873 K, which no
// nitrate melt has, and a viscosity of 0.454 Pa s at 530 K, a hundred times
// a nitrate melt's.  Its expansion and diffusivity hold to that density as
// the review's relations say: the quartic dL/L within 6e-5 of the cube-root
// relation, the CTE its derivative, the cubic mean coefficient within
// 5e-3, the diffusivity the conductivity over density, specific heat and
// 4.184 J/cal within 0.2 %.
TEST(SaltMix2P222, TheReviewsMeltAsPrinted) {
  const BlockOfData& rho = p222().at(REVIEWED, RHO, LIQUID);
  expectWorkedValues(p222(), {{REVIEWED, RHO, LIQUID, 511, 7.13246, 1e-5},
                              {REVIEWED, RHO, LIQUID, 873.15, 3.58797, 1e-5},
                              {REVIEWED, VIS, LIQUID, 530, 0.453926, 1e-6},
                              {REVIEWED, VIS, LIQUID, 833.15, 0.0989209, 1e-6}});
  EXPECT_GT(valueAt(rho, RHO, 511), 3 * idealNitrateDensity("KNO3", "NaNO3", 56, 511));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, p222().at(REVIEWED, VIS, LIQUID).getEquationType());
  EXPECT_EQ(2, degreeOf(p222().at(REVIEWED, VIS, LIQUID)));
  EXPECT_EQ(4, degreeOf(p222().at(REVIEWED, DLL, LIQUID)));
  for (int p : {MTE, CTE}) EXPECT_EQ(3, degreeOf(p222().at(REVIEWED, p, LIQUID))) << p;
  expectExpansionDerivedHere(p222(), {REVIEWED}, 6e-5, 5e-3);
  for (int k = 0; k <= 20; ++k) {
    const double T = 523 + (673.15 - 523) * k / 20;
    const double heat = valueAt(p222().at(REVIEWED, SH, LIQUID), SH, T) * 4.184;
    const double diffusivity = valueAt(p222().at(REVIEWED, TC, LIQUID), TC, T) / (valueAt(rho, RHO, T) * heat);
    EXPECT_NEAR(diffusivity, valueAt(p222().at(REVIEWED, TD, LIQUID), TD, T), 2e-3 * diffusivity) << T << " K";
  }
}

// The estimated density at 75 mol % is the mean of the lines at 70 and
// 80.  The expansion keeps to each density: the correlations' cubic within
// 2e-7 of the cube-root relation and those derived here within 1e-8, the
// mean coefficient within 1.1e-5 of dL/L / (T - x0), the coefficient the
// cubic's derivative.  The texts keep the digits of their sources.
TEST(SaltMix2P222, ExpansionFollowsEachDensity) {
  expectInterpolatedDensities(p222(), {{7931, 5036, 5037, 75, 70, 80}});
  expectExpansionDerivedHere(p222(), {FIRST}, 2e-7, 1.5e-4);
  expectExpansionDerivedHere(p222(), DERIVED, 1e-8, 1.1e-5);
  expectCubicsAndQuartics(p222(), joined({{FIRST}, DERIVED}), {});
  expectPairFits(p222(), {});
  expectDecimals(p222(), RHO, 6, {{7931, 8}, {REVIEWED, 12}});
  expectDecimals(p222(), MTE, 8, {{7931, 6}, {REVIEWED, 12}});
  for (int p : {DLL, CTE}) expectDecimals(p222(), p, 8, {{REVIEWED, 12}});
  expectDecimals(p222(), ST, 6);
  for (int p : {RES, SIGMA}) expectDecimals(p222(), p, 8);
  expectDecimals(p222(), VIS, 8, {{REVIEWED, 12}});
  expectDecimals(p222(), TC, 9, {{REVIEWED, 12}});
  for (int p : {HCAP, SH, TD}) expectDecimals(p222(), p, 12);
}
