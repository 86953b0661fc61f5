// zDefine2SaltMixP141: the last caesium nitrate - sodium nitrate melt and,
// after a separator, the first caesium nitrate - rubidium nitrate melts,
// every set the compilation's; its table of counts, the sodium nitrate
// group that runs on from the class before, the estimated sets and the 25
// and 75 mol % densities taken as their neighbours' mean, values worked
// from the texts, ranges, the expansion (quartic dL/L at 25 mol %, the
// sodium nitrate melt's as printed) and the way the melts run with their
// CsNO3 content.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "data/SaltMix2P134_Support.h"

using namespace SaltMix2P134Test;

namespace {

const Mixtures& p141() {
  static const Mixtures m(141, 141, 91);
  return m;
}

// The rubidium nitrate melts in order of their CsNO3 content.
const std::vector<long> RBNO3 = {4464, 4465, 4466, 8763, 4467, 4468, 4469, 4470, 4471, 8764, 4472};
const std::vector<long> ALL = joined({{4463}, RBNO3});

}  // namespace

TEST(SaltMix2P141, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(141, {8,
                          -1, 5, 5, 5, 5, 5, 5, 7, 5, 5, 5, 5});
  expectIds(p141(), joined({{4463, -1}, RBNO3}));
  expectHoldsAll(p141(), {"DPVS",
                          "-", "DV", "DV", "DV", "DV", "DV", "DV", "DPV", "DV", "DV", "DV", "DV"});
  // clang-format on
  expectSeparatorsBetweenGroups(p141());
}

// The sodium nitrate group ends here with its 75 mol % melt, without a
// separator between the classes.
TEST(SaltMix2P141, TheSodiumNitrateGroupRunsOnFromTheClassBefore) {
  const Mixtures both(140, 141);
  const long first = both.count() - p141().count();
  EXPECT_EQ(4462, both.record(first - 1).getUniqueID());
  expectSeparatorsBetweenGroups(both);
  expectRunsAlong(both, {4460, 4461, 4462, 4463}, RHO, 650, 1);
}

TEST(SaltMix2P141, NotesSourcesAndVersions) {
  expectNotedSets(p141(), RHO, {8763, 8764});
  expectNotedSets(p141(), RES, {});
  expectNotedSets(p141(), VIS, {4464, 4465, 4466, 4467, 4468, 4470, 4471, 4472});
  expectNotedSets(p141(), ST, {});
  expectExpansionFromDensity(p141(), {ALL.begin(), ALL.end()});
  expectMeasuredOn(p141(), {});
  expectEutectics(p141(), {});
  expectVersionsAndSources(p141(), {{"878", 65}}, {{"1988", 65}});
}

// The 25 and 75 mol % densities are the means of their neighbours' lines on
// the narrower of the two ranges.
TEST(SaltMix2P141, TheEstimatedDensitiesAreTheirNeighboursMeans) {
  const std::vector<std::vector<long>> triples = {{4466, 8763, 4467}, {4471, 8764, 4472}};
  for (const std::vector<long>& t : triples) {
    SCOPED_TRACE(t[1]);
    const BlockOfData& below = p141().at(t[0], RHO, LIQUID);
    const BlockOfData& mean = p141().at(t[1], RHO, LIQUID);
    const BlockOfData& above = p141().at(t[2], RHO, LIQUID);
    EXPECT_EQ(std::max(low(below), low(above)), low(mean));
    EXPECT_EQ(std::min(high(below), high(above)), high(mean));
    for (double T = low(mean); T <= high(mean); T += 15) {
      EXPECT_NEAR((valueAt(below, RHO, T) + valueAt(above, RHO, T)) / 2, valueAt(mean, RHO, T), 1e-6) << T;
    }
  }
  const std::map<std::string, double> moles = listBefore(str(p141().byId(4465).getComposition()), " (mol %)");
  EXPECT_NEAR(17.3, moles.at("CsNO3"), 1e-9);
  EXPECT_NEAR(82.7, moles.at("RbNO3"), 1e-9);
}

TEST(SaltMix2P141, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p141(), {{4463, RHO, LIQUID, 575, 2.7457975, 1e-9},
                              {4463, RHO, LIQUID, 770, 2.536621, 1e-9},
                              {4463, RES, LIQUID, 650, 0.0186094, 1e-5},
                              {4463, SIGMA, LIQUID, 650, 53.7363, 1e-5},
                              {4463, VIS, LIQUID, 650, 0.0024587, 1e-4},
                              {4463, ST, LIQUID, 650, 0.0963, 1e-9}});
  for (long uid : {4463, 4469}) {
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, p141().at(uid, SIGMA, LIQUID).getEquationType()) << uid;
  }
}

TEST(SaltMix2P141, EachSetKeepsItsOwnRange) {
  expectRanges(p141(), {{4463, ST, 525, 673.16},
                        {4463, SIGMA, 610, 680},
                        {4464, RHO, 590, 755.41},
                        {4464, VIS, 600, 752},
                        {4465, DLL, 575, 770},
                        {4465, VIS, 600, 761},
                        {8763, RHO, 590, 770},
                        {4467, VIS, 606, 770},
                        {4469, RHO, 605, 770},
                        {4469, RES, 630, 710},
                        {4470, MTE, 620, 770},
                        {4471, CTE, 635, 770},
                        {8764, RHO, 665, 770},
                        {8764, VIS, 650, 770},
                        {4472, VIS, 660, 770}});
}

TEST(SaltMix2P141, ExpansionFollowsEachDensity) { expectDerivedExpansion(p141(), ALL, {8763}); }

// CsNO3 makes molten RbNO3 denser; the viscosity is least at 50 mol %.
TEST(SaltMix2P141, TheMeltsRunAsTheirCsNO3ContentGoes) {
  expectRunsAlong(p141(), RBNO3, RHO, 700, 1);
  expectRunsAlong(p141(), {4464, 4465, 4466, 8763, 4467, 4468, 4469}, VIS, 700, -1);
  expectRunsAlong(p141(), {4469, 4470, 4471, 8764, 4472}, VIS, 700, 1);
}
