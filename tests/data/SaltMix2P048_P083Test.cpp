// zDefine2SaltMixP083: the separator and the calcium chloride -
// praseodymium chloride melts, every set the compilation's own; its table
// of counts, notes, the conductance measured on a neighbouring melt, values
// worked from the texts, the expansion (the 35.2 mol % quartic) and the way
// the melts run with their make-up.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p083() {
  static const Mixtures m(83, 83, 91);
  return m;
}

const std::vector<long> IDS = {6216, 4123, 7067, 6217, 4124, 7068, 6218, 4125, 6219, 7069};

}  // namespace

TEST(SaltMix2P083, AppendsItsRecordsInOrder) {
  expectClassCounts(83, {-1, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7});
  std::vector<long> ids = {-1};
  ids.insert(ids.end(), IDS.begin(), IDS.end());
  expectIds(p083(), ids);
  expectHoldsAll(p083(), {"-", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "DPS"});
  // The separator closes the neodymium chloride group of the class before.
  const Mixtures seam(82, 83);
  expectSeparatorsBetweenGroups(seam);
}

TEST(SaltMix2P083, NotesSourcesAndVersions) {
  expectNotedSets(p083(), RHO, {6216, 6217, 6218, 6219});
  expectExpansionFromDensity(p083(), {IDS.begin(), IDS.end()});
  expectNotedSets(p083(), RES, {6216, 4123, 6217, 4124, 6218, 6219});
  expectNotedSets(p083(), ST, {4123, 7067, 4124, 7068, 4125, 7069});
  expectMeasuredOn(p083(), {{4125, RES, 50.3, true}});
  expectEutectics(p083(), {});
  expectVersionsAndSources(p083(), {{"878", 70}}, {{"1988", 70}});
}

// The 14 mol % melt as the compilation's example works it: its resistivity
// and conductivity at 1100 K, its density, mean coefficient and coefficient
// at the lower end of its range and its dL/L at the upper end.
TEST(SaltMix2P083, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p083(), {{6216, RES, LIQUID, 1100, 0.0088352, 1e-4},
                              {6216, SIGMA, LIQUID, 1100, 113.18, 1e-4},
                              {6216, RHO, LIQUID, 1123, 3.1722635, 1e-8},
                              {6216, MTE, LIQUID, 1123, 8.1775e-5, 1e-4},
                              {6216, CTE, LIQUID, 1123, 8.1775e-5, 1e-4},
                              {6216, DLL, LIQUID, 1213, 0.00746999, 1e-5}});
}

TEST(SaltMix2P083, EachSetKeepsItsOwnRange) {
  expectRanges(p083(), {{6216, RHO, 1123, 1213},
                        {6216, ST, 1113, 1213},
                        {6216, RES, 1042, 1258},
                        {4123, SIGMA, 1030, 1255.41},
                        {7067, ST, 1135, 1214},
                        {4125, RES, 937, 1266},
                        {7069, ST, 1133, 1207}});
}

TEST(SaltMix2P083, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p083(), {7068}); }

// The lighter CaCl2 lowers the density and raises the surface tension.
TEST(SaltMix2P083, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p083(), IDS, RHO, 1173, -1);
  expectRunsAlong(p083(), IDS, ST, 1173, 1);
}
