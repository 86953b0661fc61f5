// Toluene and n-hexane, 75 mol % toluene (zDefineOrganicHydrocarbonMixesP18):
// the separator that opens the toluene and n-hexane group, the record's
// identity and counts, its 13 density isobars with the expansion calculated
// from each, and its 58 viscosity isobars, straight lines in 1/T; each at
// its orientation under its label, note, reference, reference temperature,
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

constexpr long MIX = 17693;
const Mixtures& run() { return classRun(18, 40, 2); }
const BlockOfData& isobar(int property, int o) { return run().at(MIX, property, LIQUID_PHASE, o); }

const std::vector<double> DENSITY_PRESSURES = {0.1, 10, 20, 40, 60, 80, 110, 150, 200, 250, 300, 400, 500};

TEST(OrganicHydrocarbonMixesP18_TolueneHexane75, SeparatorThenTheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 2, run().end());
  expectSeparator(run(), 0);
  const Material& m = run().record(1);
  expectMixIdentity(m, {MIX, "75 CC(C7H8)CC - 25 CC(C6H14)CC (mol %) (toluene/n-hexane)",
                        CASNumbers::TOLUENE + " / " + CASNumbers::N_HEXANE,
                        ECNumbers::TOLUENE + " / " + ECNumbers::N_HEXANE, 90.65});
  EXPECT_EQ(0u, str(m.getComposition()).find("76.23 CC(C7H8)CC, 23.77 CC(C6H14)CC (wt %)"));
  expectIsobarCounts(m, 13, 58);
}

// The density and its expansion on 13 pressures from the 1991
// measurements; dL/L and MTE from 293 K.
TEST(OrganicHydrocarbonMixesP18_TolueneHexane75, DensityAndExpansionIsobars) {
  expectDensityLikeIsobars(run(), MIX, tolueneMixturesReference(), DENSITY_PRESSURES, 293);
}

// Each isobar's expansion is the one its density gives; under pressure the
// liquid is denser and expands less.
TEST(OrganicHydrocarbonMixesP18_TolueneHexane75, ExpansionOfEachDensityAndCompression) {
  expectExpansionAndCompression(run(), MIX, (int)DENSITY_PRESSURES.size(), 293, {5e-7, 3.5e-5, 1.7e-4});
  EXPECT_NEAR(0.80738, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.73013, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 373.16), 1e-5);
  EXPECT_NEAR(0.98433, valueAt(isobar(P::DENSITY, 12), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.94691, valueAt(isobar(P::DENSITY, 12), P::DENSITY, 373.16), 1e-5);
  EXPECT_NEAR(0.034093, valueAt(isobar(P::DL_L, 0), P::DL_L, 373.16), 1e-6);
}

// The viscosity on 58 pressures, straight lines in 1/T, noted by the label
// and, up to 230 MPa, the extrapolation from 25 C; the same pressure sits
// at other orientations than in the density (80 MPa: 5 and 15).
TEST(OrganicHydrocarbonMixesP18_TolueneHexane75, ViscosityIsobars) {
  expectViscosityIsobars(run(), MIX, tolueneMixturesReference(), fiftyEightFrom293(), 230);
  for (int o = 0; o < FIFTY_EIGHT; ++o)
    EXPECT_EQ(std::string::npos, str(isobar(P::VISCOSITY, o).getEquation(0)).find("x2")) << o;
  EXPECT_EQ(isobarNote(230, true, false), str(isobar(P::VISCOSITY, 30).getNote()));
  EXPECT_EQ(isobarLabel(240), str(isobar(P::VISCOSITY, 31).getNote()));
  EXPECT_EQ(run().orientationLabel(MIX, P::DENSITY, LIQUID_PHASE, 5),
            run().orientationLabel(MIX, P::VISCOSITY, LIQUID_PHASE, 15));
  const BlockOfData& atm = isobar(P::VISCOSITY, 0);
  const BlockOfData& top = isobar(P::VISCOSITY, 57);
  EXPECT_NEAR(4.7747e-4, valueAt(atm, P::VISCOSITY, 293), 1e-8);
  EXPECT_NEAR(2.2906e-4, valueAt(atm, P::VISCOSITY, 373.16), 1e-8);
  EXPECT_NEAR(6.9880e-3, valueAt(top, P::VISCOSITY, 293), 1e-7);
  EXPECT_NEAR(2.1661e-3, valueAt(top, P::VISCOSITY, 373.16), 1e-7);
}

}  // namespace
