// zDefineOrganicHydrocarbonMixesP02: the n-heptane/n-nonane mixture of
// 70 wt % n-heptane (isobars of 0.1 MPa and 5 MPa to 60 MPa, one
// atmosphere to 333.16 K), the separator that opens the cyclohexane/n-octane
// group, and the mixture of 20 mol % cyclohexane (density isobars of
// 0.1 MPa to 160 MPa, viscosity isobars of 0.1 MPa to 140 MPa on pressures
// of their own): identity, each set under its label, note, reference,
// range and version code, the expansion each density gives, the
// compression and the thickening under pressure.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP00_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Isobars;

const Mixtures& run() { return classRun(2, 40, 3); }

// The mixtures' isobars, made on first use: the catalogue's texts are
// ready by then.
const Mixture& seventy() {
  static const Mixture m = alkaneMixture(17271, 13, 293, 333.16, 323.16);
  return m;
}
const Mixture& twenty() {
  static const Mixture m = cyclohexaneMixture(17145, cyclohexaneViscosityPressures(140), cyclohexaneMixtureNotes(4));
  return m;
}

const BlockOfData& isobar(const Mixture& m, int property, int o) { return run().at(m.uid, property, LIQUID_PHASE, o); }

TEST(OrganicHydrocarbonMixesP02_HeptaneNonaneAndCyclohexaneOctane, RecordsAndIdentity) {
  EXPECT_EQ(run().start() + 3, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(17271, m.getUniqueID());
  EXPECT_EQ("70 CC(C7H16)CC - 30 CC(C9H20)CC (wt %) (n-heptane/n-nonane)", str(m.getFullName()));
  EXPECT_EQ("142-82-5 / 111-84-2", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("205-563-8 / 203-913-4", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("n-C7H16 n-C9H20", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ("70 CC(C7H16)CC, 30 CC(C9H20)CC (wt %) or 74.92 CC(C7H16)CC, 25.08 CC(C9H20)CC (mol %), MW = 107.24 g/mol",
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(107.24, m.getMolecularWeight());
  const Material& sep = run().record(1);
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ("C H", str(sep.getElementFamily()));
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ(0, countSets(sep).curves + countSets(sep).singles);
  const Material& c = run().record(2);
  EXPECT_EQ(17145, c.getUniqueID());
  EXPECT_EQ("20 CC(C6H12)CC - 80 CC(C8H18)CC (mol %) (cyclohexane/n-octane)", str(c.getFullName()));
  EXPECT_EQ("110-82-7 / 111-65-9", str(c.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  // The cyclohexane number is itself two.
  EXPECT_EQ("203-806-2 / 601-849-5 / 203-892-1",
            str(c.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("", str(c.getOtherNames()));
  EXPECT_EQ("C H", str(c.getElementFamily()));
  EXPECT_EQ("15.55 CC(C6H12)CC, 84.45 CC(C8H18)CC (wt %) or 20 CC(C6H12)CC, 80 CC(C8H18)CC (mol %), MW = 108.22 g/mol",
            str(c.getComposition()));
  EXPECT_DOUBLE_EQ(108.22, c.getMolecularWeight());
  for (const Material* r : {&m, &c}) EXPECT_EQ("", str(r->getMaterialNote()));
}

TEST(OrganicHydrocarbonMixesP02_HeptaneNonaneAndCyclohexaneOctane, IsobarsAtTheirOrientationsLabelsNotesAndRanges) {
  expectIsobarSets(run(), seventy());
  expectIsobarSets(run(), twenty());
}

TEST(OrganicHydrocarbonMixesP02_HeptaneNonaneAndCyclohexaneOctane, ExpansionOfEachDensityCompressionAndThickening) {
  expectExpansionAndCompression(run(), seventy(), 1e-4);
  expectExpansionAndCompression(run(), twenty(), 1e-4);
}

// The values the given isobars hold; one pressure sits at different
// orientations of the density and the viscosity of the cyclohexane mixture.
TEST(OrganicHydrocarbonMixesP02_HeptaneNonaneAndCyclohexaneOctane, ValuesOfTheGivenIsobars) {
  EXPECT_NEAR(0.69353, valueAt(isobar(seventy(), P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.66089, valueAt(isobar(seventy(), P::DENSITY, 0), P::DENSITY, 333.16), 1e-5);
  EXPECT_NEAR(0.73636, valueAt(isobar(seventy(), P::DENSITY, 12), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.71760, valueAt(isobar(seventy(), P::DENSITY, 12), P::DENSITY, 323.16), 1e-5);
  EXPECT_NEAR(0.016198, valueAt(isobar(seventy(), P::DL_L, 0), P::DL_L, 333.16), 1e-6);
  EXPECT_NEAR(3.6868e-4, valueAt(isobar(seventy(), P::MTE, 0), P::MTE, 293), 1e-8);
  EXPECT_NEAR(3.6868e-4, valueAt(isobar(seventy(), P::CTE, 0), P::CTE, 293), 1e-8);
  EXPECT_NEAR(4.863e-4, valueAt(isobar(seventy(), P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-7);
  EXPECT_NEAR(3.212e-4, valueAt(isobar(seventy(), P::VISCOSITY, 0), P::VISCOSITY, 333.16), 1e-7);
  EXPECT_NEAR(7.362e-4, valueAt(isobar(seventy(), P::VISCOSITY, 12), P::VISCOSITY, 303), 1e-7);
  EXPECT_NEAR(6.004e-4, valueAt(isobar(seventy(), P::VISCOSITY, 12), P::VISCOSITY, 323.16), 1e-7);

  EXPECT_NEAR(0.71277, valueAt(isobar(twenty(), P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.66702, valueAt(isobar(twenty(), P::DENSITY, 0), P::DENSITY, 348.16), 1e-5);
  EXPECT_NEAR(0.79329, valueAt(isobar(twenty(), P::DENSITY, 11), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.76646, valueAt(isobar(twenty(), P::DENSITY, 11), P::DENSITY, 348.16), 1e-5);
  EXPECT_NEAR(0.022356, valueAt(isobar(twenty(), P::DL_L, 0), P::DL_L, 348.16), 1e-6);
  EXPECT_NEAR(3.8783e-4, valueAt(isobar(twenty(), P::MTE, 0), P::MTE, 293), 1e-8);
  EXPECT_NEAR(3.8783e-4, valueAt(isobar(twenty(), P::CTE, 0), P::CTE, 293), 1e-8);
  EXPECT_NEAR(4.0530e-4, valueAt(isobar(twenty(), P::MTE, 0), P::MTE, 348.16), 1e-8);
  EXPECT_NEAR(4.2367e-4, valueAt(isobar(twenty(), P::CTE, 0), P::CTE, 348.16), 1e-8);
  EXPECT_NEAR(5.7868e-4, valueAt(isobar(twenty(), P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-8);
  EXPECT_NEAR(3.2262e-4, valueAt(isobar(twenty(), P::VISCOSITY, 0), P::VISCOSITY, 348.16), 1e-8);
  EXPECT_NEAR(9.6135e-4, valueAt(isobar(twenty(), P::VISCOSITY, 11), P::VISCOSITY, 293), 1e-8);
  EXPECT_NEAR(1.0049e-3, valueAt(isobar(twenty(), P::VISCOSITY, 12), P::VISCOSITY, 293), 1e-7);
  EXPECT_NEAR(1.8218e-3, valueAt(isobar(twenty(), P::VISCOSITY, 20), P::VISCOSITY, 293), 1e-7);
  // Straight lines in 1/T up to 55 MPa, quadratics from 60 MPa on.
  for (int o = 0; o < twenty().isobars(P::VISCOSITY); ++o) {
    const std::string eq = str(isobar(twenty(), P::VISCOSITY, o).getEquation(0));
    EXPECT_EQ(o >= 12, eq.find("x2") != std::string::npos) << o << ": " << eq;
  }
  EXPECT_EQ(isobarLabel(10), run().orientationLabel(17145, P::DENSITY, LIQUID_PHASE, 1));
  EXPECT_EQ(isobarLabel(10), run().orientationLabel(17145, P::VISCOSITY, LIQUID_PHASE, 2));
  EXPECT_EQ("17145|26|1|20", str(isobar(twenty(), P::VISCOSITY, 20).getDatasetUniqueIdentifierStr()));
}

}  // namespace
