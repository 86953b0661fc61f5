// zDefine2SaltMixP182: a separator closing the ammonium nitrate melts of the
// class before, the potassium chloride - sodium bromide melts, a separator
// and the first potassium chloride - sodium chloride melts; its table of
// counts, the separators between the groups, names without formula markup,
// notes, sources and versions, values worked from the texts, ranges and
// digits, and the way the melts conduct with their make-up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SaltMix2P178_Support.h"

using namespace SaltMix2P178Test;

namespace {

const Mixtures& p182() {
  static const Mixtures m(182, 182, 91);
  return m;
}

// Each group in order of its KCl content.
const std::vector<long> NABR = {7787, 6411, 7788, 6412, 7789, 4711, 7790, 6413, 7791, 6414, 7792};
const std::vector<long> NACL = {6415, 4712, 6416, 4713};
// The melts with a density, and the one of them with a quadratic dL/L.
const std::vector<long> WITH_DENSITY = {4711, 6415, 4712, 6416, 4713};
constexpr long QUADRATIC = 4712;

}  // namespace

TEST(SaltMix2P182, AppendsItsRecordsInOrder) {
  expectClassCounts(182, {-1, 3, 3, 3, 3, 3, 7, 3, 3, 3, 3, 3, -1, 8, 8, 8, 8});
  expectIds(p182(), joined({{-1}, NABR, {-1}, NACL}));
  expectHoldsAll(p182(), {"-", "PS", "PS", "PS", "PS", "PS", "DPS", "PS", "PS", "PS", "PS", "PS", "-", "DPVS", "DPVS",
                          "DPVS", "DPVS"});
  expectRisingFirstSalt(p182(), NABR);
  expectRisingFirstSalt(p182(), NACL);
}

// The class opens with the separator that closes the group of the class
// before; each separator names the salts on both sides.
TEST(SaltMix2P182, ItsFirstRecordClosesTheGroupBefore) {
  EXPECT_TRUE(isSeparator(p182().record(0)));
  expectSeparatorsBetweenGroups(p182());
  expectSeparatorsBetweenGroups(Mixtures(181, 182));
}

// No formula of these names holds a digit: none is marked up.
TEST(SaltMix2P182, NamesCarryNoFormulaMarkup) {
  for (long uid : joined({NABR, NACL})) {
    EXPECT_EQ(std::string::npos, str(p182().byId(uid).getFullName()).find("CC(")) << uid;
  }
}

TEST(SaltMix2P182, NotesSourcesAndVersions) {
  expectNotedSets(p182(), RHO, {6415, 6416});
  expectNotedSets(p182(), RES, {6411, 6414, 6415, 6416});
  expectNotedSets(p182(), ST, {7787, 7788, 7789, 7790, 7791, 7792, 4712, 4713});
  expectNotedSets(p182(), VIS, {6415, 6416});
  expectMeasuredOn(p182(), {});
  expectEutectics(p182(), {});
  expectVersionsAndSources(p182(), {{"878", 69}}, {{"1988", 69}});
}

TEST(SaltMix2P182, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p182(), {{7787, RES, LIQUID, 1100, 3.4964589e-3, 1e-7},
                              {7787, SIGMA, LIQUID, 1100, 286.00365, 1e-7},
                              {7787, ST, LIQUID, 1023, 0.1012024, 1e-6}});
}

// Every sodium bromide pair shares one range, whatever the melt.
TEST(SaltMix2P182, EachSetKeepsItsOwnRange) {
  expectOneRange(p182(), NABR, RES, 1073, 1124);
  expectRanges(
      p182(), {{6415, RES, 1054, 1231}, {4712, SIGMA, 1040, 1200}, {6416, RES, 1007, 1200}, {4713, SIGMA, 1000, 1200}});
  expectRanges(p182(), {{7787, ST, 1023, 1207},
                        {4711, ST, 920, 1160},
                        {7792, ST, 1023, 1220},
                        {6415, ST, 1170, 1220},
                        {4713, ST, 1006, 1170},
                        {6415, VIS, 1061, 1170},
                        {4712, VIS, 1040, 1170},
                        {4713, VIS, 1000, 1170}});
  for (int p : {RHO, DLL, MTE, CTE}) {
    expectRanges(p182(), {{4711, p, 900, 1070},
                          {6415, p, 1080, 1185},
                          {4712, p, 1065, 1185},
                          {6416, p, 1065, 1185},
                          {4713, p, 990, 1185}});
  }
  for (int p : {RES, SIGMA, VIS}) expectDecimals(p182(), p, 8);
  expectDecimals(p182(), ST, 6);
}

// dL/L within 1.5e-7 of the cube-root relation and the mean coefficient
// times T - x0 within 1e-6 of it; the quadratic dL/L within 1e-4 of its
// largest value (1.4e-6), its coefficient the cubic's derivative.
TEST(SaltMix2P182, ExpansionFollowsEachDensity) {
  const std::vector<long> cubics = {4711, 6415, 6416, 4713};
  expectExpansionFromDensity(p182(), {WITH_DENSITY.begin(), WITH_DENSITY.end()});
  expectExpansionWithinComputedBounds(p182(), cubics, 1.5e-7, 1e-6);
  expectExpansionWithinComputedBounds(p182(), {QUADRATIC}, 1.4e-6, 1e-6);
  std::map<long, int> degrees;
  for (long uid : cubics) degrees[uid] = 3;
  expectExpansionDegrees(p182(), degrees);
  expectQuadraticExpansion(p182(), QUADRATIC, 1.4e-6);
  expectMeanCoefficientDigits(p182(), cubics);
  expectDecimals(p182(), RHO, 6);
  expectDecimals(p182(), MTE, 8, {{6415, 6}, {6416, 6}});
  for (int p : {DLL, CTE}) expectDecimals(p182(), p, 8);
}

// KCl makes both groups poorer conductors and lowers their surface
// tension, toward molten KCl's; the sodium chloride melts grow more
// viscous toward the compilation's 34.85 mol % KCl line and lighter.
TEST(SaltMix2P182, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p182(), NABR, SIGMA, 1100, -1);
  expectRunsAlong(p182(), NACL, SIGMA, 1100, -1);
  expectRunsAlong(p182(), NABR, ST, 1100, -1);
  expectRunsAlong(p182(), NACL, ST, 1100, -1);
  expectRunsAlong(p182(), NACL, VIS, 1100, 1);
  expectRunsAlong(p182(), NACL, RHO, 1100, -1);
}
