// Toluene and n-hexane, 50 mol % of each (zDefineOrganicHydrocarbonMixesP19):
// no separator (the mixture joins the group the 75 mol % one opens), the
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

constexpr long MIX = 17694;
const Mixtures& run() { return classRun(19, 40, 1); }
const BlockOfData& isobar(int property, int o) { return run().at(MIX, property, LIQUID_PHASE, o); }

const std::vector<double> DENSITY_PRESSURES = {0.1, 10, 20, 40, 60, 80, 110, 150, 200, 250, 300, 400, 500};

TEST(OrganicHydrocarbonMixesP19_TolueneHexane50, NoSeparatorTheRecordAndItsCounts) {
  // It joins the group the 75 mol % mixture opens.
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  expectMixIdentity(m, {MIX, "50 CC(C7H8)CC - 50 CC(C6H14)CC (mol %) (toluene/n-hexane)",
                        CASNumbers::TOLUENE + " / " + CASNumbers::N_HEXANE,
                        ECNumbers::TOLUENE + " / " + ECNumbers::N_HEXANE, 89.16});
  EXPECT_EQ(0u, str(m.getComposition()).find("51.67 CC(C7H8)CC, 48.33 CC(C6H14)CC (wt %)"));
  expectIsobarCounts(m, 13, 58);
}

// Loaded with its line, the separator then the three toluene and n-hexane
// mixtures one after another, richest in toluene first.
TEST(OrganicHydrocarbonMixesP19_TolueneHexane50, TheGroupOfTheThreeMixtures) {
  const FXArray<Material>& line = handbook().materials();
  long at = -1;
  for (long i = 0; i < handbook().size(); ++i) {
    if (line[(FXint)i].getUniqueID() == 17693) at = i;
  }
  ASSERT_GT(at, 0);
  EXPECT_EQ(str(Material::BREAK_STRING), str(line[(FXint)(at - 1)].getFullName()));
  EXPECT_EQ(MIX, line[(FXint)(at + 1)].getUniqueID());
  if (DataTest::isRegistered(classNames(20, 20)[0])) {
    EXPECT_EQ(17695, line[(FXint)(at + 2)].getUniqueID());
  }
}

// The density and its expansion on 13 pressures from the 1991
// measurements; dL/L and MTE from 293 K.
TEST(OrganicHydrocarbonMixesP19_TolueneHexane50, DensityAndExpansionIsobars) {
  expectDensityLikeIsobars(run(), MIX, tolueneMixturesReference(), DENSITY_PRESSURES, 293);
}

// Each isobar's expansion is the one its density gives; under pressure the
// liquid is denser and expands less.
TEST(OrganicHydrocarbonMixesP19_TolueneHexane50, ExpansionOfEachDensityAndCompression) {
  expectExpansionAndCompression(run(), MIX, (int)DENSITY_PRESSURES.size(), 293, {5e-7, 3.5e-5, 1.7e-4});
  EXPECT_NEAR(0.75407, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.67634, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 373.16), 1e-5);
  EXPECT_NEAR(0.93078, valueAt(isobar(P::DENSITY, 12), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.89534, valueAt(isobar(P::DENSITY, 12), P::DENSITY, 373.16), 1e-5);
  EXPECT_NEAR(0.036929, valueAt(isobar(P::DL_L, 0), P::DL_L, 373.16), 1e-6);
}

// The viscosity on 58 pressures, noted by the label and, up to 240 MPa,
// the extrapolation from 25 C: straight lines in 1/T from 5 MPa to 20 MPa
// and from 110 MPa to 230 MPa, quadratics elsewhere; the same pressure sits
// at other orientations than in the density (80 MPa: 5 and 15).
TEST(OrganicHydrocarbonMixesP19_TolueneHexane50, ViscosityIsobars) {
  expectViscosityIsobars(run(), MIX, tolueneMixturesReference(), fiftyEightFrom293(), 240);
  for (int o = 0; o < FIFTY_EIGHT; ++o) {
    const bool quadratic = o == 0 || (o >= 5 && o <= 17) || o >= 31;
    EXPECT_EQ(quadratic, str(isobar(P::VISCOSITY, o).getEquation(0)).find("x2") != std::string::npos) << o;
  }
  EXPECT_EQ(isobarNote(240, true, false), str(isobar(P::VISCOSITY, 31).getNote()));
  EXPECT_EQ(isobarLabel(250), str(isobar(P::VISCOSITY, 32).getNote()));
  EXPECT_EQ(run().orientationLabel(MIX, P::DENSITY, LIQUID_PHASE, 5),
            run().orientationLabel(MIX, P::VISCOSITY, LIQUID_PHASE, 15));
  const BlockOfData& atm = isobar(P::VISCOSITY, 0);
  const BlockOfData& top = isobar(P::VISCOSITY, 57);
  EXPECT_NEAR(4.0153e-4, valueAt(atm, P::VISCOSITY, 293), 1e-8);
  EXPECT_NEAR(2.0131e-4, valueAt(atm, P::VISCOSITY, 373.16), 1e-8);
  EXPECT_NEAR(5.7666e-3, valueAt(top, P::VISCOSITY, 293), 1e-7);
  EXPECT_NEAR(2.0130e-3, valueAt(top, P::VISCOSITY, 373.16), 1e-7);
}

}  // namespace
