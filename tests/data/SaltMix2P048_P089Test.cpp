// zDefine2SaltMixP089: the last calcium nitrate - caesium nitrate melts
// and the first calcium nitrate - potassium nitrate melts, every set the
// compilation's; its table of counts, the separator between the groups,
// notes and sources, values worked from the texts, ranges, the expansion
// (two quadratic dL/L among cubics) and the way the potassium nitrate melts
// run as calcium nitrate is added.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p089() {
  static const Mixtures m(89, 89, 91);
  return m;
}

const std::vector<long> POTASSIUM = {6225, 7110, 4170};

}  // namespace

TEST(SaltMix2P089, AppendsItsRecordsInOrder) {
  // clang-format off
  expectClassCounts(89, {5, 5, 5, 5, 5, 5, 5, 5, 5, 1, 1, -1,
                         4, 4, 8});
  expectIds(p089(), {4161, 4162, 4163, 4164, 4165, 4166, 4167, 4168, 4169, 6223, 6224, -1,
                     6225, 7110, 4170});
  expectHoldsAll(p089(), {"DS", "DS", "DS", "DS", "DS", "DS", "DS", "DS", "DS", "S", "S", "-",
                          "PVS", "PVS", "DPVS"});
  // clang-format on
  expectSeparatorsBetweenGroups(p089());
  // The caesium nitrate group runs on from the last melt of the class
  // before, past the separator whose salts are the compilation's own.
  const Mixtures seam(88, 89);
  const long first = seam.count() - p089().count();
  expectSeparatorsBetweenGroups(seam, {first - 2});
  EXPECT_FALSE(isSeparator(seam.record(first - 1)));
  EXPECT_EQ(str(seam.record(first - 1).getElementFamily()), str(p089().byId(4161).getElementFamily()));
}

TEST(SaltMix2P089, NotesSourcesAndVersions) {
  expectNotedSets(p089(), ST, {4161, 4163, 4165, 4168, 4169, 7110, 4170});
  expectNotedSets(p089(), RES, {6225, 4170});
  expectNotedSets(p089(), VIS, {6225, 7110, 4170});
  expectNotedSets(p089(), RHO, {});
  expectExpansionFromDensity(p089(), {4161, 4162, 4163, 4164, 4165, 4166, 4167, 4168, 4169, 4170});
  expectMeasuredOn(p089(), {});
  expectEutectics(p089(), {});
  expectVersionsAndSources(p089(), {{"878", 63}}, {{"1988", 63}});
  // The conductance and viscosity in the Arrhenius form, the rest
  // polynomials of T.
  for (long uid : POTASSIUM)
    for (int p : {RES, SIGMA, VIS})
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, p089().at(uid, p, LIQUID).getEquationType())
          << uid << ", " << p;
}

TEST(SaltMix2P089, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p089(), {{4161, RHO, LIQUID, 650, 2.760255, 1e-7},
                              {4161, RHO, LIQUID, 690, 2.710203, 1e-7},
                              {4161, DLL, LIQUID, 690, 6.1184e-3, 1e-4},
                              {6224, ST, LIQUID, 642, 0.0972156, 1e-6},
                              {6224, ST, LIQUID, 698, 0.0933964, 1e-6},
                              {7110, RES, LIQUID, 700, 1.28063e-2, 1e-5},
                              {7110, SIGMA, LIQUID, 700, 78.0863, 1e-5},
                              {6225, VIS, LIQUID, 600, 3.75485e-3, 1e-5}});
  EXPECT_NEAR(0, valueAt(p089().at(4161, DLL, LIQUID), DLL, 650), 1e-10);
  // The surface tension of 6224 is its only set.
  EXPECT_EQ(1, DataTest::countDataSets(p089().byId(6224)));
}

TEST(SaltMix2P089, EachSetKeepsItsOwnRange) {
  expectRanges(p089(), {{4161, RHO, 650, 690},
                        {4161, ST, 657, 743},
                        {4163, ST, 628.5, 723},
                        {4165, CTE, 490, 660},
                        {6224, ST, 642, 698},
                        {6225, SIGMA, 620, 730},
                        {7110, VIS, 563, 669},
                        {4170, MTE, 590, 670},
                        {4170, RES, 574, 721},
                        {4170, VIS, 534, 670}});
}

// At 10 mol % and in the potassium nitrate melt the dL/L is a quadratic,
// elsewhere a cubic; every printed coefficient is its derivative.
TEST(SaltMix2P089, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p089()); }

// Calcium nitrate lowers the conductance of molten potassium nitrate and
// thickens it, step by step.
TEST(SaltMix2P089, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p089(), POTASSIUM, SIGMA, 650, -1);
  expectRunsAlong(p089(), POTASSIUM, VIS, 650, 1);
}
