// The lutetium compounds and the magnesium spinels (zDefineComplexOxidesP11):
// the record table with its two separators, spinel's two-segment expansion
// with its secant and density from 60 K, its phases and labels, the
// ferrite's elastic curves and the heat and resistivity pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long LUAG = 582, LUFEO3 = 15936, LSO = 583, LU_TANTALATE = 584, LU_TITANATE = 9378, SPINEL = 586,
               MGCR2O4 = 587, MGFE2O4 = 588;
const Oxides& run() { return classRun(11, 500, 10); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

TEST(ComplexOxidesP11_LutetiumMagnesium, RecordsInOrder) {
  const int separators[] = {0, 6};
  const MaterialRow materials[] = {
      {1, LUAG, "CC(Lu3Al5O12)CC", "Lu Al O", formula({{70, 3}, {12, 5}, {7, 12}}), 5, 0},
      {2, LUFEO3, "CC(LuFeO3)CC", "Lu Fe O", formula({{70, 1}, {25, 1}, {7, 3}}), 2, 0},
      {3, LSO, "CC(Lu2SiO5)CC", "Lu Si O", formula({{70, 2}, {13, 1}, {7, 5}}), 5, 0},
      {4, LU_TANTALATE, "CC(Lu3TaO7)CC", "Lu Ta O", formula({{70, 3}, {72, 1}, {7, 7}}), 2, 1},
      {5, LU_TITANATE, "CC(Lu2TiO5)CC", "Lu Ti O", formula({{70, 2}, {21, 1}, {7, 5}}), 4, 0},
      {7, SPINEL, "CC(MgAl2O4)CC (spinel)", "Mg Al O", formula({{11, 1}, {12, 2}, {7, 4}}), 13, 3},
      {8, MGCR2O4, "CC(MgCr2O4)CC", "Mg Cr O", formula({{11, 1}, {23, 2}, {7, 4}}), 6, 0},
      {9, MGFE2O4, "CC(MgFe2O4)CC", "Mg Fe O", formula({{11, 1}, {25, 2}, {7, 4}}), 12, 0},
  };
  expectRecords(run(), separators, materials);
  for (const MaterialRow& m : materials)
    EXPECT_EQ(m.uid == MGFE2O4, !str(run().byId(m.uid).getMaterialNote()).empty()) << m.uid;
}

// Spinel's quoted dL/L meets itself at 293 K; its MTE is the secant of each
// segment and its CTE the upper segment's derivative; the density follows
// the expansion from 60 K.
TEST(ComplexOxidesP11_LutetiumMagnesium, SpinelExpansion) {
  EXPECT_DOUBLE_EQ(70, run().at(SPINEL, P::DL_L, 0).getTemperature(0));
  for (int p : {P::DENSITY, P::MTE}) {
    EXPECT_DOUBLE_EQ(60, run().at(SPINEL, p, 0).getTemperature(0)) << p;
    EXPECT_DOUBLE_EQ(293, run().at(SPINEL, p, 0).getTemperature(1)) << p;
  }
  EXPECT_EQ(1, run().at(SPINEL, P::CTE, 0).getNumOfEqu());
  EXPECT_NEAR(0, value(SPINEL, P::DL_L, 0, -1, 293), 1e-9);
  for (double x = 60; x <= 1900; x += 40) {
    if (std::fabs(x - 293) < 1) continue;
    EXPECT_NEAR(value(SPINEL, P::DL_L, 0, -1, x) / (x - 293), value(SPINEL, P::MTE, 0, -1, x), 1e-10) << x;
  }
  const double rho293 = value(SPINEL, P::DENSITY, 0, -1, 293);
  for (double x = 60; x <= 1900; x += 40)
    EXPECT_NEAR(1.0, value(SPINEL, P::DENSITY, 0, -1, x) * std::pow(1 + value(SPINEL, P::DL_L, 0, -1, x), 3) / rho293,
                2e-4)
        << x;
}

// Spinel's phases and labels: the heat sets of the solid and the melt in
// the order solid, melt per property, the melt from 2408 K; conduction on
// orientation 0 "hot-pressed"; the moduli under the phase "hot-pressed",
// the Poisson ratio without a note, and 2G (1 + v) the modulus at 293 K.
TEST(ComplexOxidesP11_LutetiumMagnesium, SpinelPhasesAndModuli) {
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(SPINEL, P::HEAT_CAPACITY, 1));
  EXPECT_DOUBLE_EQ(2408, run().at(SPINEL, P::SPECIFIC_HEAT, 1).getTemperature(0));
  expectSpecificHeatPerMolarMass(run(), SPINEL, 0, 1e-6);
  expectSpecificHeatPerMolarMass(run(), SPINEL, 1, 1e-4);
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY})
    EXPECT_EQ("hot-pressed", run().orientationLabel(SPINEL, p, 0, 0)) << p;
  for (int p : {P::ELASTIC_MODULUS, P::POISSONS_RATIO, P::SHEAR_MODULUS, P::BULK_MODULUS})
    EXPECT_EQ("hot-pressed", run().phaseLabel(SPINEL, p, 0)) << p;
  EXPECT_EQ("", str(run().at(SPINEL, P::POISSONS_RATIO, 0).note));
  EXPECT_NE("", str(run().at(SPINEL, P::SHEAR_MODULUS, 0).note));
  expectIsotropicModuli(run(), SPINEL, 293, 293, 1e-4);
  for (double x = 300; x <= 1600; x += 50) {
    const double a = value(SPINEL, P::THERMAL_CONDUCTIVITY, 0, 0, x) /
                     (4.184 * value(SPINEL, P::SPECIFIC_HEAT, 0, -1, x) * value(SPINEL, P::DENSITY, 0, -1, x));
    EXPECT_NEAR(1.0, value(SPINEL, P::THERMAL_DIFFUSIVITY, 0, 0, x) / a, 0.02) << x;
  }
}

// The loop pairs: heat capacities carry the molecular weight; resistivity
// twins share their curve, the spinel's noted by its accuracy, the
// ferrite's only on its conductivity.
TEST(ComplexOxidesP11_LutetiumMagnesium, LoopPairs) {
  expectHeatPairsCarryTheMolecularWeight(run(), {LUFEO3, MGCR2O4, MGFE2O4});
  for (long uid : {SPINEL, MGFE2O4}) {
    const BlockOfData& r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    FeAlloysTest::expectTwin(r, run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0), str(r.note));
  }
  EXPECT_EQ("", str(run().at(MGFE2O4, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_NE("", str(run().at(SPINEL, P::ELECTRICAL_RESISTIVITY, 0).note));
  expectSpecificHeatPerMolarMass(run(), LU_TANTALATE, 0, 1e-6);
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 974",
            str(run().at(LU_TANTALATE, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
}

// The ferrite's elastic curves from 273 K are one isotropic solid; the
// spinels' and garnet's densities follow their expansions; the titanate's
// sets all sit on orientation 0 "cubic".
TEST(ComplexOxidesP11_LutetiumMagnesium, FerriteModuliAndDensities) {
  for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS})
    EXPECT_DOUBLE_EQ(273, run().at(MGFE2O4, p, 0).getTemperature(0)) << p;
  expectIsotropicModuli(run(), MGFE2O4, 273, 1173, 0.005);
  for (long uid : {LUAG, LSO, MGCR2O4, MGFE2O4})
    expectDensityFollowsExpansion(run().at(uid, P::DENSITY, 0), run().at(uid, P::DL_L, 0), 5e-4);
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) EXPECT_EQ("cubic", run().orientationLabel(LU_TITANATE, p, 0, 0));
  expectDensityFollowsExpansion(run().at(LU_TITANATE, P::DENSITY, 0, 0), run().at(LU_TITANATE, P::DL_L, 0, 0), 2e-4);
}

}  // namespace
