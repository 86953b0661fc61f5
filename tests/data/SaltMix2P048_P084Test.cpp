// zDefine2SaltMixP084: the last calcium chloride - praseodymium chloride
// melts, the separator (its text the compilation's own) and the first
// calcium chloride - rubidium chloride melts, every set the compilation's;
// its table of counts, notes, the surface tension measured on a
// neighbouring melt, values worked from the texts, ranges, the expansion
// (the 40 mol % quartic) and the way the melts run with their make-up
// across the class seam.
#include <gtest/gtest.h>

#include <vector>

#include "data/SaltMix2P048_Support.h"

using namespace SaltMix2P048Test;

namespace {

const Mixtures& p084() {
  static const Mixtures m(84, 84, 91);
  return m;
}

// The separator's position in the class.
constexpr long SEPARATOR = 6;

}  // namespace

TEST(SaltMix2P084, AppendsItsRecordsInOrder) {
  expectClassCounts(84, {7, 7, 7, 7, 7, 7, -1, 6, 6, 4, 4, 4, 4});
  expectIds(p084(), {4126, 6220, 7070, 4127, 7071, 4128, -1, 4129, 4130, 4131, 4132, 4133, 4134});
  // The rubidium chloride melts have no surface tension, from 30 mol % on
  // no pair either.
  expectHoldsAll(p084(), {"DPS", "DPS", "DPS", "DPS", "DPS", "DPS", "-", "DP", "DP", "D", "D", "D", "D"});
  // The praseodymium chloride group runs on from the class before; the
  // separator leaves out Pr and cuts PrCl3 short, as the compilation
  // prints it.
  const Mixtures seam(83, 84);
  const long separator = seam.count() - p084().count() + SEPARATOR;
  ASSERT_TRUE(isSeparator(seam.record(separator)));
  expectSeparatorsBetweenGroups(seam, {separator});
  EXPECT_EQ(7069, seam.record(seam.count() - p084().count() - 1).getUniqueID());
  const std::string family = str(seam.record(separator).getElementFamily());
  EXPECT_EQ(std::string::npos, family.find(" Pr "));
  EXPECT_EQ(std::string::npos, family.find("PrCl3"));
}

TEST(SaltMix2P084, NotesSourcesAndVersions) {
  expectNotedSets(p084(), RHO, {6220});
  expectExpansionFromDensity(p084(), {4126, 6220, 7070, 4127, 7071, 4128, 4129, 4130, 4131, 4132, 4133, 4134});
  expectNotedSets(p084(), RES, {4126, 6220, 4127, 4128});
  expectNotedSets(p084(), ST, {4126, 7070, 7071, 4128});
  expectMeasuredOn(p084(), {{4127, ST, 80, true}});
  expectEutectics(p084(), {});
  expectVersionsAndSources(p084(), {{"878", 70}}, {{"1988", 70}});
  // A metadata value: the 10 mol % rubidium chloride melt's molecular
  // weight from its composition.
  EXPECT_NEAR(119.93, p084().byId(4129).getMolecularWeight(), 1e-9);
}

TEST(SaltMix2P084, ValuesWorkedFromTheTexts) {
  expectWorkedValues(p084(), {{4126, RHO, LIQUID, 1173, 2.615622, 1e-9},
                              {4126, DLL, LIQUID, 1273, 1.50505e-2, 1e-5},
                              {4126, RES, LIQUID, 1100, 6.21498e-3, 1e-5},
                              {4126, SIGMA, LIQUID, 1100, 160.901, 1e-5},
                              {4127, ST, LIQUID, 1173, 0.13075422, 1e-8}});
  EXPECT_NEAR(0.0, valueAt(p084().at(4126, DLL, LIQUID), DLL, 1073), 1e-10);
}

TEST(SaltMix2P084, EachSetKeepsItsOwnRange) {
  expectRanges(p084(), {{4126, ST, 1131, 1208},
                        {7071, RES, 1051, 1255.41},
                        {4128, SIGMA, 1056, 1255.41},
                        {4129, RHO, 940, 1273},
                        {4129, RES, 1073, 1173},
                        {4130, MTE, 976, 1273},
                        {4131, DLL, 1085, 1273},
                        {4132, CTE, 1137, 1273},
                        {4133, RHO, 1148, 1273},
                        {4134, MTE, 1134, 1273}});
}

TEST(SaltMix2P084, ExpansionFollowsEachDensity) { expectExpansionAsPrinted(p084(), {4132}); }

// The lighter CaCl2 lowers the praseodymium chloride melts' density and
// raises their surface tension across the seam; the rubidium chloride
// melts' density falls to 50 mol % CaCl2 (the 60 mol % line lies 0.2 %
// above the 50 mol % one at 1273 K, the compilation's own).
TEST(SaltMix2P084, TheMeltsRunAsTheirMakeUpGoes) {
  const Mixtures seam(83, 84);
  const std::vector<long> praseodymium = {7068, 6218, 4125, 6219, 7069, 4126, 6220, 7070, 4127, 7071, 4128};
  expectRunsAlong(seam, praseodymium, RHO, 1173, -1);
  expectRunsAlong(seam, praseodymium, ST, 1173, 1);
  expectRunsAlong(p084(), {4129, 4130, 4131, 4132, 4133}, RHO, 1273, -1);
  expectRunsAlong(p084(), {4129, 4130}, SIGMA, 1100, -1);
}
