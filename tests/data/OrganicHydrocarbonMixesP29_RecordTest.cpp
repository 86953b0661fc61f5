// zDefineOrganicHydrocarbonMixesP29: 50 mol % toluene with acetonitrile,
// the density and its expansion on isobars of 0.1 MPa to 500 MPa and the
// viscosity on isobars of its own, all from 293 K to 373.16 K.  Identity,
// labels, notes, sources, ranges, values worked from the texts, the
// expansion each density gives, and the handbook audit.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP26_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Chloroanilines;

const Mixtures& run() { return classRun(29, 40, 1); }

constexpr long TOLUENE_50 = 17159;

// Neither the 50 C extrapolation nor the 323 K start.
const TolueneAcetonitrile::Series SERIES = {16, 30, 16, 30};

}  // namespace

TEST(OrganicHydrocarbonMixesP29_Record, Identity) {
  TolueneAcetonitrile::expectIdentity(run(), TOLUENE_50, "50 CC(C7H8)CC - 50 CC(CH3CN)CC (mol %) (toluene/acetonitrile)",
                                      66.60, 94);
}

TEST(OrganicHydrocarbonMixesP29_Record, Isobars) {
  TolueneAcetonitrile::expectIsobarSets(run(), TOLUENE_50, SERIES);
  TolueneAcetonitrile::expectIsobarExpansion(run(), TOLUENE_50, SERIES);
  TolueneAcetonitrile::expectIdentifiers(run(), TOLUENE_50);
}

// Each CTE text is the term-by-term derivative of its dL/L text, but at
// 175 MPa, where the measurements' own x2 coefficient is one unit in its
// tenth digit above it: the two agree within a relative 1e-7.
TEST(OrganicHydrocarbonMixesP29_Record, CteTextsTheSlopeOfTheDll) {
  Texts::expectCteTheSlopeOfDll(run(), TOLUENE_50, SERIES.densities, {8});
  EXPECT_EQ(TolueneAcetonitrile::isobarLabel(175), run().orientationLabel(TOLUENE_50, CTE, LIQUID, 8));
  for (double T : {293.0, 333.0, 373.16}) {
    const double slope = (at(run(), TOLUENE_50, DLL, 8, T + 0.01) - at(run(), TOLUENE_50, DLL, 8, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, at(run(), TOLUENE_50, CTE, 8, T), 1e-7 * slope) << T;
  }
}

// Values of the texts; the viscosity rises with pressure at 293, 333 and
// 373.16 K over the whole series.
TEST(OrganicHydrocarbonMixesP29_Record, ValuesWorkedFromTheTexts) {
  EXPECT_NEAR(0.8411, at(run(), TOLUENE_50, RHO, 0, 293), 1e-4);
  EXPECT_NEAR(0.7601, at(run(), TOLUENE_50, RHO, 0, 373.16), 1e-4);
  EXPECT_NEAR(1.0196, at(run(), TOLUENE_50, RHO, 15, 293), 1e-4);
  EXPECT_NEAR(0, at(run(), TOLUENE_50, DLL, 0, 293), 1e-11);
  EXPECT_NEAR(0.03433, at(run(), TOLUENE_50, DLL, 0, 373.16), 1e-5);
  EXPECT_NEAR(4.980e-4, at(run(), TOLUENE_50, VIS, 0, 293), 1e-7);
  EXPECT_NEAR(2.326e-4, at(run(), TOLUENE_50, VIS, 0, 373.16), 1e-7);
  EXPECT_NEAR(4.360e-3, at(run(), TOLUENE_50, VIS, 29, 293), 1e-6);
  for (int o = 1; o < SERIES.viscosities; ++o)
    for (double T : {293.0, 333.0, 373.16})
      EXPECT_GT(at(run(), TOLUENE_50, VIS, o, T), at(run(), TOLUENE_50, VIS, o - 1, T)) << o << " at " << T;
}

// Against the ideal mixture of toluene 0.8669 and acetonitrile 0.7857 g/cm3
// at 20 C (50 mol % is 69.2 wt % toluene): 0.8408, the source's 0.8411
// (0.04 % above), within 0.3 %.  Between the pure liquids' viscosities at
// 20 C (acetonitrile 0.37, toluene 0.59 mPa s).
TEST(OrganicHydrocarbonMixesP29_Record, HandbookValues) {
  TolueneAcetonitrile::expectAgainstHandbookValues(run(), TOLUENE_50, 0.5);
}
