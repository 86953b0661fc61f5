// Toluene and n-hexane, 25 mol % toluene (zDefineOrganicHydrocarbonMixesP20):
// no separator (the last mixture of the group the 75 mol % one opens), the
// record's identity and counts, its 13 density isobars with the expansion
// calculated from each, and its 58 viscosity isobars; each at its
// orientation under its label, note, reference, reference temperature,
// range and version code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP16_Support.h"
#include "model/CASNumbers.h"
#include "model/ECNumbers.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Mixes;

constexpr long MIX = 17695;
const Mixtures& run() { return classRun(20, 40, 1); }
const BlockOfData& isobar(int property, int o) { return run().at(MIX, property, LIQUID_PHASE, o); }

const std::vector<double> DENSITY_PRESSURES = {0.1, 10, 20, 40, 60, 80, 110, 150, 200, 250, 300, 400, 500};

TEST(OrganicHydrocarbonMixesP20_TolueneHexane25, NoSeparatorTheRecordAndItsCounts) {
  // It joins the group the 75 mol % mixture opens.
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  expectMixIdentity(m, {MIX, "25 CC(C7H8)CC - 75 CC(C6H14)CC (mol %) (toluene/n-hexane)",
                        CASNumbers::TOLUENE + " / " + CASNumbers::N_HEXANE,
                        ECNumbers::TOLUENE + " / " + ECNumbers::N_HEXANE, 87.67});
  EXPECT_EQ(0u, str(m.getComposition()).find("26.28 CC(C7H8)CC, 73.72 CC(C6H14)CC (wt %)"));
  expectIsobarCounts(m, 13, 58);
}

// The density and its expansion on 13 pressures from the 1991
// measurements; dL/L and MTE from 293 K.
TEST(OrganicHydrocarbonMixesP20_TolueneHexane25, DensityAndExpansionIsobars) {
  expectDensityLikeIsobars(run(), MIX, tolueneMixturesReference(), DENSITY_PRESSURES, 293);
}

// Each isobar's expansion is the one its density gives; under pressure the
// liquid is denser and expands less.
TEST(OrganicHydrocarbonMixesP20_TolueneHexane25, ExpansionOfEachDensityAndCompression) {
  expectExpansionAndCompression(run(), MIX, (int)DENSITY_PRESSURES.size(), 293, {5e-7, 3.5e-5, 1.7e-4});
  EXPECT_NEAR(0.70533, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.62557, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 373.16), 1e-5);
  EXPECT_NEAR(0.88214, valueAt(isobar(P::DENSITY, 12), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.84581, valueAt(isobar(P::DENSITY, 12), P::DENSITY, 373.16), 1e-5);
  EXPECT_NEAR(0.040812, valueAt(isobar(P::DL_L, 0), P::DL_L, 373.16), 1e-6);
}

// The viscosity on 58 pressures, noted by the label and, up to 240 MPa,
// the extrapolation from 25 C: a straight line in 1/T at one atmosphere,
// quadratics above; orientation 6 is 110 MPa in the density and 30 MPa in
// the viscosity.
TEST(OrganicHydrocarbonMixesP20_TolueneHexane25, ViscosityIsobars) {
  expectViscosityIsobars(run(), MIX, tolueneMixturesReference(), fiftyEightFrom293(), 240);
  for (int o = 0; o < FIFTY_EIGHT; ++o) {
    const bool quadratic = o > 0;
    EXPECT_EQ(quadratic, str(isobar(P::VISCOSITY, o).getEquation(0)).find("x2") != std::string::npos) << o;
  }
  EXPECT_EQ(isobarNote(240, true, false), str(isobar(P::VISCOSITY, 31).getNote()));
  EXPECT_EQ(isobarLabel(250), str(isobar(P::VISCOSITY, 32).getNote()));
  EXPECT_EQ(isobarLabel(110), run().orientationLabel(MIX, P::DENSITY, LIQUID_PHASE, 6));
  EXPECT_EQ(isobarLabel(30), run().orientationLabel(MIX, P::VISCOSITY, LIQUID_PHASE, 6));
  const BlockOfData& atm = isobar(P::VISCOSITY, 0);
  const BlockOfData& top = isobar(P::VISCOSITY, 57);
  EXPECT_NEAR(3.3900e-4, valueAt(atm, P::VISCOSITY, 293), 1e-8);
  EXPECT_NEAR(1.7637e-4, valueAt(atm, P::VISCOSITY, 373.16), 1e-8);
  EXPECT_NEAR(4.5841e-3, valueAt(top, P::VISCOSITY, 293), 1e-7);
  EXPECT_NEAR(1.7934e-3, valueAt(top, P::VISCOSITY, 373.16), 1e-7);
}

}  // namespace
