// zDefineOrganicHydrocarbonMixesP30: 75 mol % toluene with acetonitrile,
// the density and its expansion on isobars of 0.1 MPa to 400 MPa and the
// viscosity on isobars of its own, all from 293 K to 373.16 K.  Identity,
// labels, notes, sources, ranges, values worked from the texts, the
// expansion each density gives, and the handbook audit.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP26_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Chloroanilines;

const Mixtures& run() { return classRun(30, 40, 1); }

constexpr long TOLUENE_75 = 17158;

// Both series stop at 400 MPa.
const TolueneAcetonitrile::Series SERIES = {14, 26, 14, 26};

}  // namespace

TEST(OrganicHydrocarbonMixesP30_Record, Identity) {
  TolueneAcetonitrile::expectIdentity(run(), TOLUENE_75, "75 CC(C7H8)CC - 25 CC(CH3CN)CC (mol %) (toluene/acetonitrile)",
                                      79.37, 82);
}

TEST(OrganicHydrocarbonMixesP30_Record, Isobars) {
  TolueneAcetonitrile::expectIsobarSets(run(), TOLUENE_75, SERIES);
  TolueneAcetonitrile::expectIsobarExpansion(run(), TOLUENE_75, SERIES);
  Texts::expectCteTheSlopeOfDll(run(), TOLUENE_75, SERIES.densities);
  TolueneAcetonitrile::expectIdentifiers(run(), TOLUENE_75);
}

TEST(OrganicHydrocarbonMixesP30_Record, ValuesWorkedFromTheTexts) {
  EXPECT_NEAR(0.85723, at(run(), TOLUENE_75, RHO, 0, 293), 1e-5);
  EXPECT_NEAR(0.77853, at(run(), TOLUENE_75, RHO, 0, 373.16), 1e-5);
  EXPECT_NEAR(1.00411, at(run(), TOLUENE_75, RHO, 13, 293), 1e-5);
  EXPECT_NEAR(5.2505e-4, at(run(), TOLUENE_75, VIS, 0, 293), 1e-8);
  EXPECT_NEAR(2.5324e-4, at(run(), TOLUENE_75, VIS, 0, 373.16), 1e-8);
  EXPECT_NEAR(4.1361e-3, at(run(), TOLUENE_75, VIS, 25, 293), 1e-7);
  EXPECT_NEAR(0, at(run(), TOLUENE_75, DLL, 0, 293), 1e-12);
  EXPECT_NEAR(0.032620, at(run(), TOLUENE_75, DLL, 0, 373.16), 1e-6);
  EXPECT_NEAR(3.818e-4, at(run(), TOLUENE_75, CTE, 0, 293), 1e-7);
  EXPECT_NEAR(3.818e-4, at(run(), TOLUENE_75, MTE, 0, 293), 1e-7);
}

// Against the ideal mixture of toluene 0.8669 and acetonitrile 0.7857 g/cm3
// at 20 C (75 mol % is 87.1 wt % toluene): 0.8558, the source's 0.8572
// (0.2 % above), within 0.3 %.  Between the pure liquids' viscosities at
// 20 C (acetonitrile 0.37, toluene 0.59 mPa s).
TEST(OrganicHydrocarbonMixesP30_Record, HandbookValues) {
  TolueneAcetonitrile::expectAgainstHandbookValues(run(), TOLUENE_75, 0.75);
}
