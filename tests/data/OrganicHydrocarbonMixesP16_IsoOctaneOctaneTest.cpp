// Iso-octane and n-octane, 50 mol % of each (zDefineOrganicHydrocarbonMixesP16):
// the separator before it, the record's identity and counts, its 14 density
// isobars with the expansion calculated from each, and its 53 viscosity
// isobars, each at its orientation under its label, note, reference,
// reference temperature, range and version code; the liquid denser and
// stiffer under pressure, the viscosity thicker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP16_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Mixes;

constexpr long MIX = 17691;
const Mixtures& run() { return classRun(16, 40, 2); }
const BlockOfData& isobar(int property, int o) { return run().at(MIX, property, LIQUID_PHASE, o); }

const std::vector<double> DENSITY_PRESSURES = {0.1, 15, 30, 50, 80, 120, 150, 200, 250, 300, 350, 400, 450, 500};
constexpr int VISCOSITY_ISOBARS = 53;

/// The pressure in MPa of viscosity isobar o: one atmosphere, 5 to 70 MPa
/// by 5, 80 to 400 MPa by 10, 420 to 500 MPa by 20.
double viscosityPressure(int o) {
  if (o == 0) return 0.1;
  if (o <= 14) return 5.0 * o;
  if (o <= 47) return 80.0 + 10 * (o - 15);
  return 420.0 + 20 * (o - 48);
}

TEST(OrganicHydrocarbonMixesP16_IsoOctaneOctane, SeparatorThenTheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 2, run().end());
  expectSeparator(run(), 0);
  const Material& m = run().record(1);
  expectMixIdentity(m, {MIX, "50 CC(C8H18)CC - 50 CC(C8H18)CC (mol %) (iso-octane/n-octane)",
                        CASNumbers::ISO_OCTANE + " / " + CASNumbers::N_OCTANE,
                        ECNumbers::ISO_OCTANE + " / " + ECNumbers::N_OCTANE, 114.23});
  // Both components C8H18: the weight and mole lists alike.
  EXPECT_EQ(0u, str(m.getComposition()).find("50 CC(C8H18)CC, 50 CC(C8H18)CC (wt %)"));
  expectIsobarCounts(m, 14, 53);
}

// The density and its expansion on 14 pressures, 293 K to 373.16 K, noted
// by the label, the extrapolation from 25 C and, for the expansion, the
// derivation; dL/L and MTE from 293 K.
TEST(OrganicHydrocarbonMixesP16_IsoOctaneOctane, DensityAndExpansionIsobars) {
  expectDensityLikeIsobars(run(), MIX, isoOctaneMixturesReference(), DENSITY_PRESSURES, 293);
}

// Each isobar's expansion is the one its density gives; under pressure the
// liquid is denser and expands less at every temperature.
TEST(OrganicHydrocarbonMixesP16_IsoOctaneOctane, ExpansionOfEachDensityAndCompression) {
  expectExpansionAndCompression(run(), MIX, (int)DENSITY_PRESSURES.size(), 293, {5e-7, 3.5e-5, 1.7e-4});
  EXPECT_NEAR(0.69816, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.62840, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 373.16), 1e-5);
  EXPECT_NEAR(0.86704, valueAt(isobar(P::DENSITY, 13), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.84223, valueAt(isobar(P::DENSITY, 13), P::DENSITY, 373.16), 1e-5);
  EXPECT_NEAR(0.035718, valueAt(isobar(P::DL_L, 0), P::DL_L, 373.16), 1e-6);
  EXPECT_NEAR(0, valueAt(isobar(P::DL_L, 13), P::DL_L, 293), 1e-10);
}

// The viscosity (ln of Pa-s in 1/T) on the 53 pressures, noted by the label
// and, up to 250 MPa, the extrapolation from 25 C; there is no 450 MPa
// isobar here, though the density has one.
TEST(OrganicHydrocarbonMixesP16_IsoOctaneOctane, ViscosityIsobars) {
  std::vector<ViscosityIsobar> isobars;
  for (int o = 0; o < VISCOSITY_ISOBARS; ++o) {
    isobars.push_back({viscosityPressure(o), 293});
    EXPECT_NE(450, viscosityPressure(o));
  }
  EXPECT_DOUBLE_EQ(500, isobars.back().pressure);
  expectViscosityIsobars(run(), MIX, isoOctaneMixturesReference(), isobars, 250);
  EXPECT_EQ(isobarNote(250, true, false), str(isobar(P::VISCOSITY, 32).getNote()));
  EXPECT_EQ(isobarLabel(260), str(isobar(P::VISCOSITY, 33).getNote()));
  const BlockOfData& atm = isobar(P::VISCOSITY, 0);
  const BlockOfData& top = isobar(P::VISCOSITY, 52);
  EXPECT_NEAR(5.1638e-4, valueAt(atm, P::VISCOSITY, 293), 1e-8);
  EXPECT_NEAR(2.3777e-4, valueAt(atm, P::VISCOSITY, 373.16), 1e-8);
  EXPECT_NEAR(1.2704e-2, valueAt(top, P::VISCOSITY, 293), 1e-6);
  EXPECT_NEAR(3.4406e-3, valueAt(top, P::VISCOSITY, 373.16), 1e-7);
}

}  // namespace
