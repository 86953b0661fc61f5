// The n-heptane/n-nonane mixture of 40 wt % n-heptane
// (zDefineOrganicHydrocarbonMixesP01): the separator that opens its group,
// the record's identity (both liquids' CAS and EC numbers, other names,
// composition with the mean molecular weight) and its liquid isobars of
// 0.1 MPa and 5 MPa to 65 MPa (density, dL/L, MTE and CTE calculated from
// it, viscosity), each set under its label, note, reference, range and
// version code, the expansion each density gives, the compression and the
// thickening under pressure.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP00_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Isobars;

const Mixtures& run() { return classRun(1, 40, 2); }

// The mixture's isobars, made on first use: the catalogue's texts are
// ready by then.
const Mixture& forty() {
  static const Mixture m = alkaneMixture(17270, 14, 293, 323.16, 323.16);
  return m;
}

const BlockOfData& isobar(int property, int o) { return run().at(forty().uid, property, LIQUID_PHASE, o); }

TEST(OrganicHydrocarbonMixesP01_HeptaneNonane, TheSeparatorThenTheRecord) {
  EXPECT_EQ(run().start() + 2, run().end());
  const Material& sep = run().record(0);
  EXPECT_EQ(str(Material::BREAK_STRING), str(sep.getFullName()));
  EXPECT_EQ("C H", str(sep.getElementFamily()));
  EXPECT_EQ(-1, sep.getUniqueID());
  EXPECT_EQ(0, countSets(sep).curves + countSets(sep).singles);
  const Material& m = run().record(1);
  EXPECT_EQ(17270, m.getUniqueID());
  EXPECT_EQ("40 CC(C7H16)CC - 60 CC(C9H20)CC (wt %) (n-heptane/n-nonane)", str(m.getFullName()));
  EXPECT_EQ("142-82-5 / 111-84-2", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("205-563-8 / 203-913-4", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("n-C7H16 n-C9H20", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ("40 CC(C7H16)CC, 60 CC(C9H20)CC (wt %) or 46.04 CC(C7H16)CC, 53.96 CC(C9H20)CC (mol %), MW = 115.34 g/mol",
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(115.34, m.getMolecularWeight());
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(0, m.getTmp());
}

TEST(OrganicHydrocarbonMixesP01_HeptaneNonane, IsobarsAtTheirOrientationsLabelsNotesAndRanges) {
  expectIsobarSets(run(), forty());
}

TEST(OrganicHydrocarbonMixesP01_HeptaneNonane, ExpansionOfEachDensityCompressionAndThickening) {
  expectExpansionAndCompression(run(), forty(), 1e-4);
}

// The values the given isobars hold: the densities, the mean expansion's
// limit at 293 K equal to the slope there, dL/L zero at 293 K on every
// isobar, and the viscosity's Arrhenius form.
TEST(OrganicHydrocarbonMixesP01_HeptaneNonane, ValuesOfTheGivenIsobars) {
  EXPECT_NEAR(0.7038, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-4);
  EXPECT_NEAR(0.7079, valueAt(isobar(P::DENSITY, 1), P::DENSITY, 293), 1e-4);
  EXPECT_NEAR(0.7477, valueAt(isobar(P::DENSITY, 13), P::DENSITY, 293), 1e-4);
  EXPECT_NEAR(0.72950, valueAt(isobar(P::DENSITY, 13), P::DENSITY, 323.16), 1e-5);
  EXPECT_NEAR(0.011528, valueAt(isobar(P::DL_L, 0), P::DL_L, 323.16), 1e-6);
  for (auto c : {std::make_pair(0, 3.5984e-4), std::make_pair(13, 2.6862e-4)}) {
    EXPECT_NEAR(c.second, valueAt(isobar(P::MTE, c.first), P::MTE, 293), 1e-8) << c.first;
    EXPECT_NEAR(c.second, valueAt(isobar(P::CTE, c.first), P::CTE, 293), 1e-8) << c.first;
  }
  for (int o = 0; o < forty().isobars(P::DL_L); ++o)
    EXPECT_NEAR(0, valueAt(isobar(P::DL_L, o), P::DL_L, 293), 1e-11) << o;
  EXPECT_NEAR(5.639e-4, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-7);
  EXPECT_NEAR(7.173e-4, valueAt(isobar(P::VISCOSITY, 13), P::VISCOSITY, 323.16), 1e-7);
  EXPECT_NEAR(8.938e-4, valueAt(isobar(P::VISCOSITY, 13), P::VISCOSITY, 303), 1e-7);
}

}  // namespace
