// The n-hexane/n-heptane mixtures of zDefineOrganicHydrocarbonMixesP00, 60
// and 30 wt % n-hexane: their identity (both liquids' CAS and EC numbers,
// other names, composition with the mean molecular weight) and their liquid
// isobars, 0.1 MPa to 65 MPa and 0.1 MPa to 50 MPa (density, dL/L, MTE and
// CTE calculated from it, viscosity), each set at its orientation under its
// label, note, reference, range and version code, the expansion each
// density gives and the compression and thickening under pressure.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP00_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Isobars;

const Mixtures& run() { return classRun(0, 40, 6); }

// The mixtures' isobars, made on first use: the catalogue's texts are
// ready by then.
const Mixture& sixty() {
  static const Mixture m = alkaneMixture(17268, 14, 293, 323.16, 323.16);
  return m;
}
const Mixture& thirty() {
  static const Mixture m = alkaneMixture(17269, 11, 288, 323.16, 323.16);
  return m;
}

const BlockOfData& isobar(const Mixture& m, int property, int o) { return run().at(m.uid, property, LIQUID_PHASE, o); }

TEST(OrganicHydrocarbonMixesP00_HexaneHeptane, Identity) {
  struct Row {
    long uid;
    const char* name;
    const char* composition;
    double mw;
  };
  const Row ROWS[] = {
      {17268, "60 CC(C6H14)CC - 40 CC(C7H16)CC (wt %) (n-hexane/n-heptane)",
       "60 CC(C6H14)CC, 40 CC(C7H16)CC (wt %) or 63.56 CC(C6H14)CC, 36.44 CC(C7H16)CC (mol %), MW = 91.29 g/mol",
       91.29},
      {17269, "30 CC(C6H14)CC - 70 CC(C7H16)CC (wt %) (n-hexane/n-heptane)",
       "30 CC(C6H14)CC, 70 CC(C7H16)CC (wt %) or 33.26 CC(C6H14)CC, 66.74 CC(C7H16)CC (mol %), MW = 95.54 g/mol",
       95.54},
  };
  for (const Row& r : ROWS) {
    SCOPED_TRACE(r.uid);
    const Material& m = run().byId(r.uid);
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ("110-54-3 / 142-82-5", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ("203-777-6 / 205-563-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ("n-C6H14 n-C7H16", str(m.getOtherNames()));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    EXPECT_EQ(r.composition, str(m.getComposition()));
    EXPECT_DOUBLE_EQ(r.mw, m.getMolecularWeight());
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_DOUBLE_EQ(0, m.getTmp());
  }
}

// Fourteen isobars of the 60 wt % mixture, eleven of the 30 wt % one (no
// 55 MPa to 65 MPa), whose one-atmosphere sets start at 288 K.
TEST(OrganicHydrocarbonMixesP00_HexaneHeptane, IsobarsAtTheirOrientationsLabelsNotesAndRanges) {
  expectIsobarSets(run(), sixty());
  expectIsobarSets(run(), thirty());
}

TEST(OrganicHydrocarbonMixesP00_HexaneHeptane, ExpansionOfEachDensityCompressionAndThickening) {
  expectExpansionAndCompression(run(), sixty(), 1e-4);
  expectExpansionAndCompression(run(), thirty(), 1e-4);
}

// The values the given isobars hold: the densities at both ends, the mean
// expansion's limit at 293 K equal to the slope there, the viscosity's
// Arrhenius form, and the 30 wt % mixture's one-atmosphere dL/L below zero
// under 293 K.
TEST(OrganicHydrocarbonMixesP00_HexaneHeptane, ValuesOfTheGivenIsobars) {
  EXPECT_NEAR(0.66910, valueAt(isobar(sixty(), P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.64239, valueAt(isobar(sixty(), P::DENSITY, 0), P::DENSITY, 323.16), 1e-5);
  EXPECT_NEAR(0.67392, valueAt(isobar(sixty(), P::DENSITY, 1), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.71707, valueAt(isobar(sixty(), P::DENSITY, 13), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.69704, valueAt(isobar(sixty(), P::DENSITY, 13), P::DENSITY, 323.16), 1e-5);
  EXPECT_NEAR(0.013674, valueAt(isobar(sixty(), P::DL_L, 0), P::DL_L, 323.16), 1e-6);
  for (auto c : {std::make_pair(0, 4.2269e-4), std::make_pair(13, 3.0865e-4)}) {
    EXPECT_NEAR(c.second, valueAt(isobar(sixty(), P::MTE, c.first), P::MTE, 293), 1e-8) << c.first;
    EXPECT_NEAR(c.second, valueAt(isobar(sixty(), P::CTE, c.first), P::CTE, 293), 1e-8) << c.first;
  }
  EXPECT_NEAR(3.513e-4, valueAt(isobar(sixty(), P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-7);
  EXPECT_NEAR(2.630e-4, valueAt(isobar(sixty(), P::VISCOSITY, 0), P::VISCOSITY, 323.16), 1e-7);
  EXPECT_NEAR(5.456e-4, valueAt(isobar(sixty(), P::VISCOSITY, 13), P::VISCOSITY, 303), 1e-7);
  EXPECT_NEAR(4.578e-4, valueAt(isobar(sixty(), P::VISCOSITY, 13), P::VISCOSITY, 323.16), 1e-7);

  EXPECT_NEAR(0.67624, valueAt(isobar(thirty(), P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.65065, valueAt(isobar(thirty(), P::DENSITY, 0), P::DENSITY, 323.16), 1e-5);
  EXPECT_NEAR(0.71458, valueAt(isobar(thirty(), P::DENSITY, 10), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(3.829e-4, valueAt(isobar(thirty(), P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-7);
  for (double T : {288.0, 290.0, 292.0}) EXPECT_LT(valueAt(isobar(thirty(), P::DL_L, 0), P::DL_L, T), 0) << T;
  for (int o = 0; o < thirty().isobars(P::DL_L); ++o)
    EXPECT_NEAR(0, valueAt(isobar(thirty(), P::DL_L, o), P::DL_L, 293), 1e-11);
}

}  // namespace
