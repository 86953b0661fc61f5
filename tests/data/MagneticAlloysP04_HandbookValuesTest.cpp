// Hypocore, Hiperco 15 and Hiperco 27 (zDefineMagneticAlloysP04) against
// well-established values of silicon-bearing low-cobalt iron and of 15 % and
// 27 % cobalt iron, and every curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(4); }

// Iron with 2.3 % Si, 5 % Co and 1 % Mn: about 7.8 g/cm3 and 50 uohm-cm,
// about 1.4 T at 400 A/m after a full anneal, and non-oriented silicon
// steel's loss of a 0.014 inch lamination, about 15 W/kg at 1 T and 400 Hz;
// 15 % cobalt iron: 7.88 g/cm3 and about 2.05-2.1 T at 14 kA/m; 27 % cobalt
// iron: 7.94 g/cm3 (0.287 lb/in3), 19 uohm-cm, a mean expansion near
// 9.8e-6/K to 373 K and 11e-6/K to 811 K, and about 0.45-0.55 W/cm-K (its
// electronic part from the resistivity alone 0.38).
const std::vector<Case> AGREE = {
    {8949, "Hypocore alloy", RHO, 0, -1, 293.15, 7.8, 0.01},
    {8949, "Hypocore alloy", RES, 0, -1, 293.15, 5.0e-7, 0.1},
    {8949, "Hypocore alloy", BH, 0, 0, 400, 1.4, 0.03},
    {8949, "Hypocore alloy", BH, 1, 0, 400, 1.4, 0.03},
    {8949, "Hypocore alloy", LOSS, 6, 1, 1.0, 15, 0.2},
    {1644, "Hiperco 15 alloy", RHO, 0, -1, 293.15, 7.88, 0.015},
    {1644, "Hiperco 15 alloy", BH, 0, 0, 14071, 2.08, 0.03},
    {1645, "Hiperco 27 alloy", RHO, 0, -1, 293, 7.94, 0.01},
    {1645, "Hiperco 27 alloy", RHO, 0, -1, 811, 7.81, 0.01},
    {1645, "Hiperco 27 alloy", RES, 0, -1, 293.15, 1.9e-7, 0.1},
    {1645, "Hiperco 27 alloy", MTE, 0, -1, 373, 9.8e-6, 0.1},
    {1645, "Hiperco 27 alloy", MTE, 0, -1, 811, 11e-6, 0.1},
    {1645, "Hiperco 27 alloy", K, 0, -1, 293.15, 0.5, 0.15},
};

TEST(MagneticAlloysP04_HandbookValues, CobaltIronValuesAgree) {
  EXPECT_EQ(13, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// The source's moduli, 159 GPa (23 Mpsi) for Hypocore and 165.5 GPa
// (24 Mpsi) for Hiperco 27, lie some 20 % below the 205 GPa of iron and
// of the iron-cobalt alloys; kept as the source states them.
const Case SOURCES_OWN[] = {
    {8949, "Hypocore alloy", E, 0, -1, 293.15, 205, 0.15, HandbookCheck::Source::STATED},
    {1645, "Hiperco 27 alloy", E, 0, -1, 293.15, 205, 0.15, HandbookCheck::Source::STATED},
};

TEST(MagneticAlloysP04_HandbookValues, TheSourcesOwnDeviationsAreKept) {
  for (const Case& c : SOURCES_OWN) alloys().expectSourcesOwn(c);
}

// Every curve is sampled: the magnetisation curves, their H-B curves and the
// core loss rise, the density falls and the expansion rises.  The
// permeabilities (B over H) rise to a peak and fall.
TEST(MagneticAlloysP04_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {BH, 1},
                                        {HB, 1},   {MU, 0},  {MUR, 0}, {LOSS, 1}};
  EXPECT_EQ(62, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
