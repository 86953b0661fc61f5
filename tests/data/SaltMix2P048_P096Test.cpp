// zDefine2SaltMixP096: the last cadmium bromide - potassium bromide melts,
// the cadmium bromide - potassium chloride group and the first cadmium
// bromide - sodium bromide melts; its table of counts, notes, the
// viscosities measured on neighbouring melts, values worked from the
// texts, the expansion within the bounds it was computed to, and the way
// the melts run with their make-up.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/SaltMix2P095_Support.h"

using namespace SaltMix2P095Test;

namespace {

const Mixtures& p096() {
  static const Mixtures m(96, 96, 91);
  return m;
}

// The potassium chloride melts in order of their CdBr2 content.
const std::vector<long> KCL = {4214, 6259, 4215, 4216, 6260, 4217, 4218, 8694, 4219};
const std::vector<long> NABR = {7121, 7122, 7123, 7124, 7125};

}  // namespace

TEST(SaltMix2P096, AppendsItsRecordsInOrder) {
  expectClassCounts(96, {7, 3, -1, 5, 1, 5, 5, 6, 6, 6, 2, 6, -1, 2, 2, 2, 2, 2});
  std::vector<long> ids = {4213, 7120, -1};
  ids.insert(ids.end(), KCL.begin(), KCL.end());
  ids.push_back(-1);
  ids.insert(ids.end(), NABR.begin(), NABR.end());
  expectIds(p096(), ids);
  expectHoldsAll(p096(), {"DPS", "PS", "-", "DS", "S", "DS", "DS", "DVS", "DVS", "DVS", "VS", "DVS", "-", "P", "P", "P",
                          "P", "P"});
  // Both separators' texts are the compilation's own (each names the
  // bromide of the other group).
  expectSeparatorsBetweenGroups(p096(), {2, 12});
  // The potassium chloride melts pass four elements, the others three.
  for (long i = 0; i < p096().count(); ++i) {
    const Material& m = p096().record(i);
    if (isSeparator(m)) continue;
    std::istringstream in(str(m.getElementFamily()));
    int words = 0;
    for (std::string w; in >> w;) ++words;
    EXPECT_EQ(secondSalt(m) == "KCl" ? 5 : 4, words) << m.getUniqueID();
  }
}

TEST(SaltMix2P096, NotesSourcesAndVersions) {
  expectNotedSets(p096(), RHO, {6260});
  expectExpansionFromDensity(p096(), {4213, 4214, 4215, 4216, 6260, 4217, 4218, 4219});
  expectNotedSets(p096(), RES, {4213});
  expectNotedSets(p096(), ST, {7120, 4215, 8694});
  expectNotedSets(p096(), VIS, {4218});
  expectMeasuredOn(p096(), {{6260, VIS, 50, true}, {4219, VIS, 80, true}});
  expectEutectics(p096(), {});
  expectVersionsAndSources(p096(), {{"878", 62}}, {{"1988", 62}});
}

// The 80.2 mol % potassium bromide melt as the compilation gives it.
TEST(SaltMix2P096, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p096(), {{4213, RES, LIQUID, 950, 0.0076576857, 1e-7},
                              {4213, SIGMA, LIQUID, 950, 130.58776, 1e-6},
                              {4213, ST, LIQUID, 900, 0.07056, 1e-9},
                              {4213, RHO, LIQUID, 880, 3.704812, 1e-9}});
}

TEST(SaltMix2P096, EachSetKeepsItsOwnRange) {
  expectRanges(p096(), {{4213, RHO, 880, 1030},
                        {4213, ST, 830, 1020},
                        {7120, ST, 847, 1002},
                        {4214, RHO, 722, 990},
                        {4214, ST, 980, 1280},
                        {4215, RHO, 988, 1235},
                        {4215, ST, 863, 1085},
                        {6260, VIS, 683, 791},
                        {4218, VIS, 692, 792},
                        {8694, ST, 756, 923.16},
                        {7121, RES, 980, 1070},
                        {7124, SIGMA, 780, 1020}});
}

TEST(SaltMix2P096, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p096()); }

// The dL/L within 3.0e-7 of (rho(x0) / rho)^(1/3) - 1 and the mean
// coefficient times (T - x0) within 6.2e-7 of it, over the whole range.
TEST(SaltMix2P096, ExpansionWithinItsComputedBounds) {
  expectExpansionWithinComputedBounds(p096(), {4213, 4214, 4215, 4216, 6260, 4217, 4218, 4219});
}

// The heavier CdBr2 raises the density and lowers the surface tension and
// the sodium bromide melts' conductance.
TEST(SaltMix2P096, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p096(), {4214, 4216, 6260, 4217, 4219}, RHO, 880, 1);
  expectRunsAlong(p096(), KCL, ST, 900, -1);
  expectRunsAlong(p096(), NABR, SIGMA, 1000, -1);
}
