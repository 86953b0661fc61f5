// The electrical irons and High Permeability 49 (zDefineMagneticAlloysP00)
// against well-established values of iron and of 48 % nickel-iron, and
// every curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& irons() { return MagneticAlloysTest::handbookRun(0); }

// Iron: 7.87 g/cm3 at 293 K, 7.65 at 973 K, 9.7 uohm-cm at 293 K, mean
// expansion 11.8e-6/K near room temperature and 14.5e-6/K to 973 K; the
// low-carbon electrical irons hold about 0.2 % of Si, Mn and Cr more.
// 48 % nickel-iron: 8.25 g/cm3, 48 uohm-cm, mean expansion 8.3e-6/K, about
// 0.17 W/cm-K at room temperature (the electronic part from its
// resistivity, 0.15, and a little lattice conduction) rising to about 0.2
// at 800 K; saturation near 1.55 T, so about 1.45-1.5 T at 750 A/m, and
// its DC curve after a hydrogen anneal near 1.2 T at 10 A/m; 60 Hz loss of
// a 0.014 inch lamination at 1 T about 0.3 W/kg.
const std::vector<Case> AGREE = {
    {1633, "Carpenter electrical iron", RHO, 0, 0, 293, 7.87, 0.01},
    {1633, "Carpenter electrical iron", RHO, 0, 0, 973.16, 7.65, 0.01},
    {1633, "Carpenter electrical iron", MTE, 0, 0, 973.16, 14.5e-6, 0.1},
    {1633, "Carpenter electrical iron", RES, 0, -1, 293.15, 1.1e-7, 0.2},
    {1635, "High Permeability 49", RHO, 0, -1, 293, 8.25, 0.01},
    {1635, "High Permeability 49", RHO, 0, -1, 473, 8.21, 0.01},
    {1635, "High Permeability 49", RES, 0, -1, 293.15, 4.8e-7, 0.05},
    {1635, "High Permeability 49", K, 0, 0, 293, 0.17, 0.15},
    {1635, "High Permeability 49", K, 0, 0, 773, 0.2, 0.15},
    {1635, "High Permeability 49", BH, 0, 0, 750, 1.47, 0.03},
    {1635, "High Permeability 49", BH, 0, 4, 10, 1.2, 0.1},
    {1635, "High Permeability 49", BH, 3, 0, 795, 1.47, 0.03},
    {1635, "High Permeability 49", LOSS, 1, 0, 1, 0.3, 0.1},
};

TEST(MagneticAlloysP00_HandbookValues, IronAndNickelIronValuesAgree) {
  EXPECT_EQ(13, SoldersTest::expectAllAgree(irons(), AGREE));
}

// The source's own mean coefficient is 10.5e-6/K at room temperature, 11 %
// below iron's 11.8e-6/K; kept as the source gives it.
const Case SOURCES_OWN[] = {
    {1633, "Carpenter electrical iron", MTE, 0, 0, 293, 11.8e-6, 0.1, HandbookCheck::Source::QUOTED},
};

TEST(MagneticAlloysP00_HandbookValues, TheSourcesOwnDeviationsAreKept) {
  for (const Case& c : SOURCES_OWN) irons().expectSourcesOwn(c);
}

// Every curve is sampled: the magnetisation curves, their H-B curves and the
// core loss rise, the density falls and the expansion and the resistivity
// rise.  The permeabilities (B over H) rise to a peak and fall, the shared
// iron specific heat and elastic curves bend at the phase changes: sign
// only.
TEST(MagneticAlloysP00_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 0},  {K, 1},     {RES, 1},  {COND, 1},
                                        {CP, 0},   {E, 0},   {G, 0},   {NU, 0},   {B, 0},     {BH, 1},   {HB, 1},
                                        {MU, 1},   {MUR, 1}, {LOSS, 1}};
  EXPECT_EQ(109, SoldersTest::expectEveryCurveRuns(irons().materials(), irons().size(), direction));
}

}  // namespace
