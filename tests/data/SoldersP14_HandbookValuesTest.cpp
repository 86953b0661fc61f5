// The tin-bismuth-indium compacts, tin-magnesium materials and the
// tin-silver-bismuth solder of zDefineSoldersEtcP14 against well-established
// values of tin-silver solders, and every curve of the class sampled for sign
// and trend.
#include <map>

#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int COND = DefinePropNames::ELECTRICAL_CONDUCTIVITY;
constexpr int CYS = DefinePropNames::COMP_YIELD_STRENGTH;
constexpr int CSS = DefinePropNames::COMP_TRUE_STRESS_STRAIN;

const HandbookCheck::Family& alloys() {
  static const HandbookCheck::Family f(SoldersTest::classNames(14, 14), 30, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// The solder's room-temperature density by its elements' weight fractions
// (tin 7.29, bismuth 9.78, silver 10.49 g/cm3): 7.46 g/cm3; tin-silver
// solders expand about 22e-6 /K near room temperature and have a modulus near
// 45 GPa.
const Case AGREE[] = {
    {14621, "Sn - 3.8 Ag - 4.8 Bi (wt %)", RHO, 0, -1, 293, 7.46, 0.01},
    {14621, "Sn - 3.8 Ag - 4.8 Bi (wt %)", CTE, 0, -1, 293, 22e-6, 0.10},
    {14621, "Sn - 3.8 Ag - 4.8 Bi (wt %)", E, 0, 0, 293, 45, 0.12},
};

TEST(SoldersP14_HandbookValues, TheSoldersValuesAgree) {
  int checked = 0;
  for (const Case& c : AGREE)
    if (alloys().expectAgrees(c)) ++checked;
  EXPECT_EQ(3, checked);
}

// Every set of the class is the sources' own, so every one is sampled: the
// compacts' and Sn - 38 Mg's resistivity rises on warming, the
// semiconducting Mg2Sn's falls, and Sn - 32 Mg's, half of it Mg2Sn, turns
// down above 540 K; the solder expands, softens and weakens on warming.  Its
// compression curves are sampled for sign only: the hot tests pass a yield
// peak and soften before they harden again, as the source gives them.
TEST(SoldersP14_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 1},  {RES, 1},
                                        {COND, 1}, {E, -1},  {CYS, -1}, {CSS, 1}};
  EXPECT_EQ(80, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction,
                                                  {{9240, {{RES, -1}, {COND, -1}}},
                                                   {9239, {{RES, 0}, {COND, 0}}},
                                                   {14621, {{CSS, 0}}}}));
}

}  // namespace
