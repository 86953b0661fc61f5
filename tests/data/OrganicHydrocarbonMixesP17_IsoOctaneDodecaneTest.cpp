// Iso-octane and n-dodecane, 50 mol % of each (zDefineOrganicHydrocarbonMixesP17):
// the separator before it, the record's identity and counts, its 11 density
// isobars with the expansion calculated from each from 348 K, and its 58
// viscosity isobars, the high-pressure ones from 323 K and 348 K; each at its
// orientation under its label, note, reference, reference temperature, range
// and version code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP16_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Mixes;

constexpr long MIX = 17692;
const Mixtures& run() { return classRun(17, 40, 2); }
const BlockOfData& isobar(int property, int o) { return run().at(MIX, property, LIQUID_PHASE, o); }

const std::vector<double> DENSITY_PRESSURES = {0.1, 10, 25, 50, 80, 120, 175, 250, 300, 400, 500};
constexpr int VISCOSITY_ISOBARS = FIFTY_EIGHT;

/// Viscosity isobar o of the 58 pressures: from 293 K up to 240 MPa, 323 K
/// up to 400 MPa, 348 K above.
ViscosityIsobar viscosityIsobar(int o) {
  const double p = pressureOf58(o);
  return {p, p <= 240 ? 293.0 : p <= 400 ? 323.0 : 348.0};
}

TEST(OrganicHydrocarbonMixesP17_IsoOctaneDodecane, SeparatorThenTheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 2, run().end());
  expectSeparator(run(), 0);
  const Material& m = run().record(1);
  expectMixIdentity(m, {MIX, "50 CC(C8H18)CC - 50 CC(C12H26)CC (mol %) (iso-octane/n-dodecane)",
                        CASNumbers::ISO_OCTANE + " / " + CASNumbers::N_DODECANE,
                        ECNumbers::ISO_OCTANE + " / " + ECNumbers::N_DODECANE, 142.28});
  // By weight the heavier n-dodecane outweighs.
  EXPECT_EQ(0u, str(m.getComposition()).find("40.14 CC(C8H18)CC, 59.86 CC(C12H26)CC (wt %)"));
  expectIsobarCounts(m, 11, 58);
}

// The density and its expansion on 11 pressures, 293 K to 373.16 K; dL/L
// and MTE from 348 K.  Orientation 6 is 175 MPa in all four.
TEST(OrganicHydrocarbonMixesP17_IsoOctaneDodecane, DensityAndExpansionIsobars) {
  expectDensityLikeIsobars(run(), MIX, isoOctaneMixturesReference(), DENSITY_PRESSURES, 348);
}

// Each isobar's expansion is the one its density gives, negative below
// 348 K and positive above; under pressure the liquid is denser and expands
// less.
TEST(OrganicHydrocarbonMixesP17_IsoOctaneDodecane, ExpansionOfEachDensityAndCompression) {
  expectExpansionAndCompression(run(), MIX, (int)DENSITY_PRESSURES.size(), 348, {1.5e-7, 2e-5, 2e-5});
  for (int o = 0; o < (int)DENSITY_PRESSURES.size(); ++o) {
    EXPECT_LT(valueAt(isobar(P::DL_L, o), P::DL_L, 293), 0) << o;
    EXPECT_GT(valueAt(isobar(P::DL_L, o), P::DL_L, 373.16), 0) << o;
  }
  EXPECT_NEAR(0.72674, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.66373, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 373.16), 1e-5);
  EXPECT_NEAR(0.88084, valueAt(isobar(P::DENSITY, 10), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.85777, valueAt(isobar(P::DENSITY, 10), P::DENSITY, 373.16), 1e-5);
  EXPECT_NEAR(-0.020237, valueAt(isobar(P::DL_L, 0), P::DL_L, 293), 1e-6);
  EXPECT_NEAR(9.8356e-3, valueAt(isobar(P::DL_L, 0), P::DL_L, 373.16), 1e-7);
}

// The viscosity on 58 pressures: from 293 K with the extrapolation from
// 25 C up to 240 MPa, then the label alone from 323 K up to 400 MPa and
// from 348 K above; there is no 175 MPa isobar (orientation 6 is 30 MPa).
TEST(OrganicHydrocarbonMixesP17_IsoOctaneDodecane, ViscosityIsobars) {
  std::vector<ViscosityIsobar> isobars;
  for (int o = 0; o < VISCOSITY_ISOBARS; ++o) {
    isobars.push_back(viscosityIsobar(o));
    EXPECT_NE(175, isobars.back().pressure);
  }
  EXPECT_DOUBLE_EQ(500, isobars.back().pressure);
  EXPECT_DOUBLE_EQ(30, isobars[6].pressure);
  expectViscosityIsobars(run(), MIX, isoOctaneMixturesReference(), isobars, 240);
  // The edges of the three ranges.
  EXPECT_DOUBLE_EQ(293, isobar(P::VISCOSITY, 31).getTemperature(0));
  EXPECT_DOUBLE_EQ(323, isobar(P::VISCOSITY, 32).getTemperature(0));
  EXPECT_DOUBLE_EQ(323, isobar(P::VISCOSITY, 47).getTemperature(0));
  EXPECT_DOUBLE_EQ(348, isobar(P::VISCOSITY, 48).getTemperature(0));
  // Quadratics in 1/T up to 390 MPa, straight lines from 400 MPa.
  for (int o = 0; o < VISCOSITY_ISOBARS; ++o)
    EXPECT_EQ(o < 47, str(isobar(P::VISCOSITY, o).getEquation(0)).find("x2") != std::string::npos) << o;
  EXPECT_EQ(isobarNote(240, true, false), str(isobar(P::VISCOSITY, 31).getNote()));
  EXPECT_EQ(isobarLabel(250), str(isobar(P::VISCOSITY, 32).getNote()));
  const BlockOfData& atm = isobar(P::VISCOSITY, 0);
  const BlockOfData& top = isobar(P::VISCOSITY, 57);
  EXPECT_NEAR(9.2647e-4, valueAt(atm, P::VISCOSITY, 293), 1e-8);
  EXPECT_NEAR(3.6913e-4, valueAt(atm, P::VISCOSITY, 373.16), 1e-8);
  EXPECT_NEAR(9.9603e-3, valueAt(top, P::VISCOSITY, 348), 1e-7);
  EXPECT_NEAR(6.8190e-3, valueAt(top, P::VISCOSITY, 373.16), 1e-7);
}

}  // namespace
