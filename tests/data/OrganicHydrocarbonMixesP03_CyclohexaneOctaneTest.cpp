// The cyclohexane/n-octane mixtures of 40 and 60 mol % cyclohexane
// (zDefineOrganicHydrocarbonMixesP03), no separator between them: their
// identity, density isobars of 0.1 MPa to 160 MPa with the expansion
// calculated from each and viscosity isobars of 0.1 MPa to 150 MPa on
// pressures of their own, each set under its label, note, reference, range
// and version code, the change of the viscosity's form in 1/T, the
// compression and the thickening under pressure.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP00_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Isobars;

const Mixtures& run() { return classRun(3, 40, 2); }

// The mixtures' isobars, made on first use: the catalogue's texts are
// ready by then.
const Mixture& forty() {
  static const Mixture m = cyclohexaneMixture(17146, cyclohexaneViscosityPressures(150), cyclohexaneMixtureNotes(5));
  return m;
}
const Mixture& sixty() {
  static const Mixture m =
      cyclohexaneMixture(17147, cyclohexaneViscosityPressures(150),
                         cyclohexaneMixtureNotes(5, 21, ", and from SS(140 MPa)SS to SS(150 MPa)SS"));
  return m;
}

const BlockOfData& isobar(const Mixture& m, int property, int o) { return run().at(m.uid, property, LIQUID_PHASE, o); }

TEST(OrganicHydrocarbonMixesP03_CyclohexaneOctane, RecordsAndIdentity) {
  EXPECT_EQ(run().start() + 2, run().end());
  struct Row {
    long uid;
    const char* name;
    const char* composition;
    double mw;
  };
  const Row ROWS[] = {
      {17146, "40 CC(C6H12)CC - 60 CC(C8H18)CC (mol %) (cyclohexane/n-octane)",
       "32.94 CC(C6H12)CC, 67.06 CC(C8H18)CC (wt %) or 40 CC(C6H12)CC, 60 CC(C8H18)CC (mol %), MW = 102.20 g/mol",
       102.2},
      {17147, "60 CC(C6H12)CC - 40 CC(C8H18)CC (mol %) (cyclohexane/n-octane)",
       "52.50 CC(C6H12)CC, 47.50 CC(C8H18)CC (wt %) or 60 CC(C6H12)CC, 40 CC(C8H18)CC (mol %), MW = 96.19 g/mol",
       96.19},
  };
  for (int i = 0; i < 2; ++i) {
    const Row& r = ROWS[i];
    SCOPED_TRACE(r.uid);
    const Material& m = run().record(i);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ("110-82-7 / 111-65-9", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ("203-806-2 / 601-849-5 / 203-892-1",
              str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ("", str(m.getOtherNames()));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    EXPECT_EQ(r.composition, str(m.getComposition()));
    EXPECT_DOUBLE_EQ(r.mw, m.getMolecularWeight());
    EXPECT_EQ("", str(m.getMaterialNote()));
  }
}

TEST(OrganicHydrocarbonMixesP03_CyclohexaneOctane, IsobarsAtTheirOrientationsLabelsNotesAndRanges) {
  expectIsobarSets(run(), forty());
  expectIsobarSets(run(), sixty());
}

TEST(OrganicHydrocarbonMixesP03_CyclohexaneOctane, ExpansionOfEachDensityCompressionAndThickening) {
  expectExpansionAndCompression(run(), forty(), 1e-4);
  expectExpansionAndCompression(run(), sixty(), 1e-4);
}

// The viscosity's form in 1/T: of the 40 mol % mixture a quadratic bending
// down up to 35 MPa, straight from 40 MPa to 60 MPa and bending up from
// 70 MPa on; of the 60 mol % one straight up to 70 MPa, bending up above.
TEST(OrganicHydrocarbonMixesP03_CyclohexaneOctane, TheViscositysFormInReciprocalTemperature) {
  auto square = [](const BlockOfData& d) {
    const double x = 1 / 300.0, h = 1e-5;
    return (DataTest::polynomialValue(d.getEquation(0), x + h) - 2 * DataTest::polynomialValue(d.getEquation(0), x) +
            DataTest::polynomialValue(d.getEquation(0), x - h)) /
           (2 * h * h);
  };
  for (int o = 0; o < 22; ++o) {
    SCOPED_TRACE(o);
    const double a40 = square(isobar(forty(), P::VISCOSITY, o)), a60 = square(isobar(sixty(), P::VISCOSITY, o));
    if (o <= 7) {
      EXPECT_LT(a40, -1e3);
    } else if (o <= 12) {
      EXPECT_NEAR(0, a40, 1);
    } else {
      EXPECT_GT(a40, 1e3);
    }
    if (o <= 13) {
      EXPECT_NEAR(0, a60, 1);
    } else {
      EXPECT_GT(a60, 1e3);
    }
  }
}

// The values the given isobars hold.
TEST(OrganicHydrocarbonMixesP03_CyclohexaneOctane, ValuesOfTheGivenIsobars) {
  EXPECT_NEAR(0.72438, valueAt(isobar(forty(), P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.80520, valueAt(isobar(forty(), P::DENSITY, 11), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(6.243e-4, valueAt(isobar(forty(), P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-7);
  EXPECT_NEAR(3.372e-4, valueAt(isobar(forty(), P::VISCOSITY, 0), P::VISCOSITY, 348.16), 1e-7);
  EXPECT_NEAR(2.146e-3, valueAt(isobar(forty(), P::VISCOSITY, 21), P::VISCOSITY, 293), 1e-6);
  EXPECT_NEAR(0.02232, valueAt(isobar(forty(), P::DL_L, 0), P::DL_L, 348.16), 1e-5);
  EXPECT_NEAR(3.8724e-4, valueAt(isobar(forty(), P::MTE, 0), P::MTE, 293), 1e-8);
  EXPECT_NEAR(3.8724e-4, valueAt(isobar(forty(), P::CTE, 0), P::CTE, 293), 1e-8);

  EXPECT_NEAR(0.73864, valueAt(isobar(sixty(), P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.69104, valueAt(isobar(sixty(), P::DENSITY, 0), P::DENSITY, 348.16), 1e-5);
  EXPECT_NEAR(0.81872, valueAt(isobar(sixty(), P::DENSITY, 11), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.022451, valueAt(isobar(sixty(), P::DL_L, 0), P::DL_L, 348.16), 1e-6);
  EXPECT_NEAR(3.894e-4, valueAt(isobar(sixty(), P::MTE, 0), P::MTE, 293), 1e-7);
  EXPECT_NEAR(3.894e-4, valueAt(isobar(sixty(), P::CTE, 0), P::CTE, 293), 1e-7);
  EXPECT_NEAR(6.816e-4, valueAt(isobar(sixty(), P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-7);
  EXPECT_NEAR(3.568e-4, valueAt(isobar(sixty(), P::VISCOSITY, 0), P::VISCOSITY, 348.16), 1e-7);
  EXPECT_NEAR(2.473e-3, valueAt(isobar(sixty(), P::VISCOSITY, 21), P::VISCOSITY, 293), 1e-6);
  for (const Mixture* m : {&forty(), &sixty()})
    for (int o = 0; o < 12; ++o) EXPECT_NEAR(0, valueAt(isobar(*m, P::DL_L, o), P::DL_L, 293), 1e-11) << o;
}

}  // namespace
