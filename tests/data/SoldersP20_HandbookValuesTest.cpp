// The gallium, palladium, thallium and tellurium alloys of
// zDefineSoldersEtcP20 against well-established values of Galinstan and of
// their elements mixed by volume, the sources' own values that part from
// them, and every curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SoldersTest::MeltShorthand;

const HandbookCheck::Family& alloys() { return SoldersTest::handbookRun(20); }

// Galinstan: 6.44 g/cm3 at 20 C.  The Ga-Sn-Zn eutectic from liquid gallium
// (6.095 g/cm3), tin (7.0) and zinc (6.9) mixed by volume: 6.20 g/cm3 at
// 300 K; its tension is liquid gallium's, 0.708 N/m at 303 K.  Pd25 Ag37.5
// Au37.5 from palladium (12.02), silver (10.49) and gold (19.30): 14.24
// g/cm3 at 293 K.  The 44 Tl - 11 Cd - 45 Bi melt from liquid bismuth
// (10.10), cadmium (8.08) and thallium (11.3) at 500 K: 10.30 g/cm3; Te -
// 31 Tl from liquid tellurium (5.70) and thallium (11.1) at 600 K: 7.20.
const std::vector<Case> AGREE = {
    {17370, "GaInSn eutectic", RHO, 1, -1, 293, 6.44, 0.01},
    {16135, "GaSnZn eutectic + Na", RHO, 1, 0, 300, 6.20, 0.02},
    {16135, "GaSnZn eutectic + Na", ST, 1, 0, 303, 0.708, 0.03},
    {2777, "CC(Pd0.25Ag0.375Au0.375)CC", RHO, 0, -1, 293, 14.24, 0.01},
    {16577, "44 Tl - 11 Cd - 45 Bi (wt %)", RHO, 1, -1, 500, 10.30, 0.03},
    {9658, "Te - 31 Tl (at %)", RHO, 1, -1, 600, 7.20, 0.04},
};

TEST(SoldersP20_HandbookValues, AlloyValuesAgree) { EXPECT_EQ(6, SoldersTest::expectAllAgree(alloys(), AGREE)); }

// The sources' own: Galinstan's melt conducts 0.228 W/cm-K at 20 C, 38 %
// above the 0.165 its makers give; 3.1 at % sodium leaves the Ga-Sn-Zn melt
// 13 % lighter than its elements mixed by volume (5.885 g/cm3 at 305 K with
// liquid sodium's 0.97).
const Case SOURCES_OWN[] = {
    {17370, "GaInSn eutectic", K, 1, -1, 293, 0.165, 0.1, Q},
    {16135, "GaSnZn eutectic + Na", RHO, 1, 5, 305, 5.885, 0.05, Q},
};

TEST(SoldersP20_HandbookValues, TheSourcesOwnValuesPartFromTheHandbook) {
  for (const Case& c : SOURCES_OWN) alloys().expectSourcesOwn(c);
}

// Every curve of the class is sampled: the alloys thin out and expand with
// temperature, the melts' resistivity rises and their tension and viscosity
// fall.  Galinstan's solid density, the source's, flattens toward the
// melting point, so its solid expansion coefficients fall there.
TEST(SoldersP20_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1},  {MTE, 1}, {CTE, 1}, {K, 1},
                                        {ST, -1},  {ETA, -1}, {RES, 1}, {COND, 1}};
  EXPECT_EQ(105, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction,
                                                   {{17370, {{CTE, 0}, {MTE, 0}}}}));
}

}  // namespace
