// zDefine2SaltMixP078: its table of counts (the calcium chloride -
// potassium chloride group closes without a separator, two separators
// follow), what each melt holds, notes, values worked from the texts,
// ranges (the 75 mol % lanthanum chloride melt's ending at 1271 K), the
// expansion (quadratic, cubic and the 75 mol % quintic), the chlorine of
// LaCl3 and the way the melts run with their make-up.
#include <gtest/gtest.h>

#include <cmath>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p078() {
  static const Mixtures m(78, 78, 91);
  return m;
}

const std::vector<long> LANTHANUM = {4055, 4056, 4057, 4058, 4059, 4060, 4061};
const std::vector<long> LITHIUM = {4083, 4084, 4085, 4086, 4087, 4088, 4089};

int degree(const BlockOfData& d) { return powerTerms(d.getEquation(0)).rbegin()->first; }

}  // namespace

TEST(SaltMix2P078, AppendsItsRecordsInOrder) {
  expectClassCounts(78, {3, -1, 4, 4, 4, 4, 4, 4, 4, -1, 4, 4, 4, 4, 4, 4, 4});
  std::vector<long> ids = {6208, -1};
  ids.insert(ids.end(), LANTHANUM.begin(), LANTHANUM.end());
  ids.push_back(-1);
  ids.insert(ids.end(), LITHIUM.begin(), LITHIUM.end());
  expectIds(p078(), ids);
  std::vector<std::string> holds = {"PS", "-"};
  holds.insert(holds.end(), LANTHANUM.size(), "D");
  holds.push_back("-");
  holds.insert(holds.end(), LITHIUM.size(), "D");
  expectHoldsAll(p078(), holds);
  // The potassium chloride group runs on from the class before.
  const Mixtures seam(77, 78);
  expectSeparatorsBetweenGroups(seam);
  EXPECT_EQ(7061, seam.record(seam.count() - p078().count() - 1).getUniqueID());
}

// Only the 90.2 mol % CaCl2 - KCl pair is estimated from the neighbouring
// melts; every set is the correlations' own.
TEST(SaltMix2P078, NotesSourcesAndVersions) {
  expectNotedSets(p078(), RHO, {});
  expectNotedSets(p078(), RES, {6208});
  expectNotedSets(p078(), ST, {});
  expectMeasuredOn(p078(), {});
  expectVersionsAndSources(p078(), {{"878", 59}}, {{"1988", 59}});
  std::set<long> dense(LANTHANUM.begin(), LANTHANUM.end());
  dense.insert(LITHIUM.begin(), LITHIUM.end());
  expectExpansionFromDensity(p078(), dense);
}

TEST(SaltMix2P078, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p078(), {{4055, RHO, LIQUID, 1200, 3.10668, 1e-9},
                              {6208, ST, LIQUID, 1100, 0.1314089, 1e-6},
                              {6208, SIGMA, LIQUID, 1100, 193.6900, 1e-6}});
}

TEST(SaltMix2P078, GroupsKeepTheirOwnRanges) {
  expectRanges(p078(), {{6208, ST, 1080, 1170},
                        {6208, RES, 1080, 1136},
                        {4055, RHO, 1170, 1273},
                        {4057, CTE, 1133, 1273},
                        {4083, RHO, 884, 1273},
                        {4086, DLL, 798, 1273},
                        {4089, MTE, 931, 1273}});
  for (int p : {RHO, DLL, MTE, CTE}) expectRanges(p078(), {{4060, p, 1073, 1271}});
}

// 12.3 and 25.2 mol % LaCl3 melts take a quadratic dL/L, the others a cubic
// except the 75 mol % melt, whose quintic the compilation prints with a
// mean coefficient and coefficient apart from it; that melt's density line,
// fitted here, falls by the fraction its dL/L was computed from.
TEST(SaltMix2P078, ExpansionFollowsEachDensity) {
  expectExpansionAsPrinted(p078(), {4060});
  for (long uid : LANTHANUM) {
    const int expected = uid == 4060 ? 5 : uid <= 4056 ? 2 : 3;
    EXPECT_EQ(expected, degree(p078().at(uid, DLL, LIQUID))) << uid;
    EXPECT_EQ(expected == 2 ? 1 : 2, degree(p078().at(uid, MTE, LIQUID))) << uid;
  }
  for (long uid : LITHIUM) EXPECT_EQ(3, degree(p078().at(uid, DLL, LIQUID))) << uid;
  const BlockOfData& rho = p078().at(4060, RHO, LIQUID);
  const double fall = std::pow(1 + valueAt(p078().at(4060, DLL, LIQUID), DLL, 1271), -3) - 1;
  EXPECT_NEAR(fall, powerTerms(rho.getEquation(0)).at(1) * (1271 - 1073) / valueAt(rho, RHO, 1073), 2e-4 * -fall);
}

// Chlorine counts three per LaCl3: 12.3 CaCl2 - 87.7 LaCl3 holds Cl 287.7.
TEST(SaltMix2P078, LanthanumChlorideCountsThreeChlorines) {
  const std::map<std::string, double> atoms = listBefore(str(p078().byId(4055).getComposition()), " (at %)");
  const double total = 12.3 + 287.7 + 87.7;
  EXPECT_NEAR(100 * 287.7 / total, atoms.at("Cl"), 0.006);
  EXPECT_NEAR(100 * 87.7 / total, atoms.at("La"), 0.006);
}

// The lighter CaCl2 lowers the lanthanum chloride melts' density and the
// denser CaCl2 raises the lithium chloride melts'.
TEST(SaltMix2P078, TheMeltsRunAsTheirMakeUpGoes) {
  expectRunsAlong(p078(), LANTHANUM, RHO, 1200, -1);
  expectRunsAlong(p078(), LITHIUM, RHO, 1000, 1);
}
