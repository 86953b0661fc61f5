// The sodium, caesium and lead melts of zDefineSoldersEtcP19 against
// well-established values of their elements (volume-additive densities,
// Dulong-Petit and Kopp-Neumann heat capacities), the sources' own values
// that part from them, and every curve of the class sampled for sign and
// trend.
#include <gtest/gtest.h>

#include <map>

#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace SoldersTest::MeltShorthand;

const HandbookCheck::Family& melts() { return SoldersTest::handbookRun(19); }

// Liquid sodium 0.8746 g/cm3 at 600 K (219 + 275.32 (1 - T/2503.7) + 511.58
// (1 - T/2503.7)^0.5 kg/m3) and lead 10.673 (11441 - 1.2795 T) mixed by
// volume: 1.0565 g/cm3 for Na - 2.5 Pb.  Liquid caesium 1.847, potassium
// 0.838 and sodium 0.9428 g/cm3 at 293 K mixed by volume: 1.4125 for the
// ternary eutectic.  The solid bismuthides at room temperature: 3R per mole
// of atoms, 0.0388 cal/g-K for Cs3Bi, 0.0338 for 43 Cs - 57 Bi.  The ternary
// eutectic's melt by weight from liquid Cs, K and Na: 0.0992 cal/g-K at
// 300 K.
const std::vector<Case> AGREE = {
    {1748, "Na - 2.5 Pb (at %)", RHO, 1, -1, 600, 1.0565, 0.03},
    {16335, "42.5 Cs - 43.5 K - 14 Na (at %)", RHO, 1, -1, 293, 1.4125, 0.01},
    {16335, "42.5 Cs - 43.5 K - 14 Na (at %)", CP, 1, -1, 300, 0.0992, 0.02},
    {18555, "73 Cs - 27 Bi (at %)", CP, 0, -1, 298, 0.0388, 0.05},
    {18567, "43 Cs - 57 Bi (at %)", CP, 0, -1, 293.15, 0.0338, 0.08},
};

TEST(SoldersP19_HandbookValues, MeltValuesAgree) { EXPECT_EQ(5, SoldersTest::expectAllAgree(melts(), AGREE)); }

// The sources' own: Na - 21 Pb packs 16 % denser than sodium and lead mixed
// by volume (2.363 g/cm3 at 800 K), as the melts near Na4Pb contract; the
// Cs-K-Na melt of the equation-of-state paper lies 5 % above its elements
// mixed by volume (1.358 g/cm3 at 400 K: Cs 1.785, K 0.814, Na 0.919); Cs -
// 40 Pb holds 11.18 cal/mol-K, half again the 7.29 of liquid caesium and
// lead, as the associated Cs-Pb melts do; 80 Cs - 20 Bi's stated solid
// specific heat is 12 % above 3R (0.0402 cal/g-K).
const Case SOURCES_OWN[] = {
    {1744, "Na - 21 Pb (at %)", RHO, 1, -1, 800, 2.363, 0.05, Q},
    {17223, "42.5 Cs - 47.5 K - 10 Na (at %)", RHO, 1, -1, 400, 1.358, 0.03, Q},
    {17130, "Cs - 40 Pb (at %)", HC, 1, -1, 900, 7.29, 0.1, Q},
    {18558, "80 Cs - 20 Bi (at %)", CP, 0, -1, 293.15, 0.0402, 0.1, S},
};

TEST(SoldersP19_HandbookValues, TheSourcesOwnValuesPartFromTheHandbook) {
  for (const Case& c : SOURCES_OWN) melts().expectSourcesOwn(c);
}

// Every curve of the class is sampled: the melts thin out and expand with
// temperature, their vapour pressure and resistivity rise, their tension and
// viscosity fall, and they conduct and diffuse heat better as they warm.
// The heat capacities are the sources' own and fall or stay level; the
// alkali eutectic's specific heat passes through a minimum, and its and 43
// Cs - 57 Bi's conduction through a maximum, in their ranges; Cs3Bi's solid
// specific heat, the source's, sags 0.1 % near 800 K and is sampled for sign.
TEST(SoldersP19_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 1},  {K, 1},   {DIF, 1}, {CP, -1},
                                        {HC, -1},  {VP, 1},  {ST, -1}, {ETA, -1}, {RES, 1}, {COND, 1}};
  EXPECT_EQ(94, SoldersTest::expectEveryCurveRuns(
                    melts().materials(), melts().size(), direction,
                    {{16335, {{K, 0}, {DIF, 0}, {CP, 0}}}, {18567, {{K, 0}}}, {18555, {{CP, 0}}}}));
}

}  // namespace
