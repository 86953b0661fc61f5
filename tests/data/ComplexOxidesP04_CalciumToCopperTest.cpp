// The niobium gallium garnet to the copper ferrite (zDefineComplexOxidesP04):
// the record table with its five separators, the garnet's melt, the heat
// capacity pairs, the resistivity twins, the crystal axes of the silicate
// and the antimonate, the cerium zirconate's low-temperature curve, the
// ceria-gadolinia diffusivities and the delafossite's refractive index.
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

constexpr long CNGG = 514, CTGS = 15369, CDFE2O4 = 515, CE2ZR2O7 = 516, COFE2O4 = 524, CO2V2O7 = 15186, CRSBO4 = 525,
               CUALO2 = 9782, CUFE2O4 = 9261;
constexpr long MIXES[] = {17225, 17226, 17227};
const Oxides& run() { return classRun(4, 150, 27); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

TEST(ComplexOxidesP04_CalciumToCopper, RecordsInOrder) {
  const int separators[] = {2, 5, 15, 21, 23};
  const MaterialRow materials[] = {
      {0, CNGG, "CC(Ca3Nb1.5Ga3.5O12)CC", "Ca Nb Ga O", formula({{19, 3}, {40, 1.5}, {30, 3.5}, {7, 12}}), 10, 0},
      {1, CTGS, "CC(Ca3TaGa3Si2O14)CC", "Ca Ta Ga Si O", formula({{19, 3}, {72, 1}, {30, 3}, {13, 2}, {7, 14}}), 10, 0},
      {3, CDFE2O4, "CC(CdFe2O4)CC", "Cd Fe O", formula({{47, 1}, {25, 2}, {7, 4}}), 4, 4},
      {4, 15854, "CC(CdSiO3)CC", "Cd Si O", formula({{47, 1}, {13, 1}, {7, 3}}), 2, 0},
      {6, CE2ZR2O7, "CC(Ce2Zr2O7)CC", "Ce Zr O", formula({{57, 2}, {39, 2}, {7, 7}}), 2, 1},
      {7, 517, "CC(Ce0.05Gd0.95O1.525)CC", "Ce Gd O", atomic({{57, 0.05}, {63, 0.95}, {7, 1.525}}), 3, 0},
      {8, 518, "CC(Ce0.1Gd0.9O1.55)CC", "Ce Gd O", atomic({{57, 0.1}, {63, 0.9}, {7, 1.55}}), 3, 0},
      {9, 519, "CC(Ce0.2Gd0.8O1.6)CC", "Ce Gd O", atomic({{57, 0.2}, {63, 0.8}, {7, 1.6}}), 3, 0},
      {10, 520, "CC(Ce0.3Gd0.7O1.65)CC", "Ce Gd O", atomic({{57, 0.3}, {63, 0.7}, {7, 1.65}}), 3, 0},
      {11, 521, "CC(Ce0.4Gd0.6O1.7)CC", "Ce Gd O", atomic({{57, 0.4}, {63, 0.6}, {7, 1.7}}), 3, 0},
      {12, MIXES[0], "85 CC(CeO2)CC - 15 CC(Gd2O3)CC (wt %)", "Ce Gd O",
       compounds("85 CC(CeO2)CC - 15 CC(Gd2O3)CC (wt %)"), 3, 1},
      {13, MIXES[1], "90 CC(CeO2)CC - 10 CC(Gd2O3)CC (wt %)", "Ce Gd O",
       compounds("90 CC(CeO2)CC - 10 CC(Gd2O3)CC (wt %)"), 3, 1},
      {14, MIXES[2], "95 CC(CeO2)CC - 5 CC(Gd2O3)CC (wt %)", "Ce Gd O",
       compounds("95 CC(CeO2)CC - 5 CC(Gd2O3)CC (wt %)"), 3, 1},
      {16, 522, "CC(CoAl2O4)CC", "Co Al O", formula({{26, 1}, {12, 2}, {7, 4}}), 4, 0},
      {17, 523, "CC(CoCr2O4)CC", "Co Cr O", formula({{26, 1}, {23, 2}, {7, 4}}), 4, 0},
      {18, COFE2O4, "CC(CoFe2O4)CC", "Co Fe O", formula({{26, 1}, {25, 2}, {7, 4}}), 8, 0},
      {19, 9263, "CC(Co2SiO4)CC", "Co Si O", formula({{26, 2}, {13, 1}, {7, 4}}), 2, 1},
      {20, CO2V2O7, "CC(Co2V2O7)CC", "Co V O", formula({{26, 2}, {22, 2}, {7, 7}}), 2, 0},
      {22, CRSBO4, "CC(CrSbO4)CC", "Cr Sb O", formula({{23, 1}, {50, 1}, {7, 4}}), 10, 1},
      {24, CUALO2, "CC(CuAlO2)CC", "Cu Al O", formula({{28, 1}, {12, 1}, {7, 2}}), 5, 1},
      {25, 15874, "CC(CuCr2O4)CC", "Cu Cr O", formula({{28, 1}, {23, 2}, {7, 4}}), 2, 0},
      {26, CUFE2O4, "CC(CuFe2O4)CC", "Cu Fe O", formula({{28, 1}, {25, 2}, {7, 4}}), 4, 1},
  };
  expectRecords(run(), separators, materials);
  // The mixtures' compositions are read from their names: each carries a
  // mean molecular weight.
  for (long uid : MIXES) EXPECT_GT(run().byId(uid).getMolecularWeight(), 170.0) << uid;
}

// The garnet alone has a melt (every other set is of phase 0): phase 1 from its melting point, dL/L and MTE
// referred to that point, zero there, and its density following the melt's
// expansion as the solid's follows the solid's.
TEST(ComplexOxidesP04_CalciumToCopper, GarnetMelt) {
  for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
    const BlockOfData& d = run().at(CNGG, p, 1);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(CNGG, p, 1)) << p;
    EXPECT_DOUBLE_EQ(1703, d.getTemperature(0)) << p;
    EXPECT_DOUBLE_EQ(1903.16, d.getTemperature(1)) << p;
    EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 1703 : 0, d.getRefTemperatureK()) << p;
  }
  EXPECT_NEAR(0, value(CNGG, P::DL_L, 1, -1, 1703), 1e-9);
  const double rho0 = value(CNGG, P::DENSITY, 1, -1, 1703);
  for (double x = 1703; x <= 1903; x += 25)
    EXPECT_NEAR(1.0, value(CNGG, P::DENSITY, 1, -1, x) * std::pow(1 + value(CNGG, P::DL_L, 1, -1, x), 3) / rho0, 1e-4)
        << x;
  // The melt is lighter than the solid at the melting point.
  EXPECT_LT(rho0, value(CNGG, P::DENSITY, 0, -1, 1703));
  expectDensityFollowsExpansion(run().at(CNGG, P::DENSITY, 0), run().at(CNGG, P::DL_L, 0), 1e-4);
  for (int i = 1; i < run().count(); ++i)
    DataTest::forEachDataSet(run().record(i), [&](int p, int q, int, const BlockOfData&) {
      EXPECT_EQ(0, q) << run().record(i).getUniqueID() << " " << p;
    });
}

// The loop-made heat capacities carry the molecular weight in their
// specific heats; the polynomial pairs differ by it everywhere; the garnet's
// two history codes.
TEST(ComplexOxidesP04_CalciumToCopper, HeatCapacityPairs) {
  expectHeatPairsCarryTheMolecularWeight(run(), {15854, 9263, 15874, CUFE2O4});
  for (long uid : {CNGG, CE2ZR2O7, COFE2O4}) expectSpecificHeatPerMolarMass(run(), uid, 0, 1e-6);
  const std::string history = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  EXPECT_EQ(history + " 992", str(run().at(CNGG, P::HEAT_CAPACITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ(history + " 988 992", str(run().at(CNGG, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  // The mixtures give the specific heat alone.
  for (long uid : MIXES) EXPECT_EQ(nullptr, run().find(uid, P::HEAT_CAPACITY, 0)) << uid;
}

// The cerium zirconate's curve opens at 0.42 K with seven segments: the
// magnetic tail falls to a minimum near 3 K, then the lattice rises.
TEST(ComplexOxidesP04_CalciumToCopper, CeriumZirconateFromBelowOneKelvin) {
  const BlockOfData& hc = run().at(CE2ZR2O7, P::HEAT_CAPACITY, 0);
  EXPECT_EQ(7, hc.getNumOfEqu());
  EXPECT_DOUBLE_EQ(0.42, hc.getTemperature(0));
  EXPECT_GT(value(CE2ZR2O7, P::HEAT_CAPACITY, 0, -1, 0.42), value(CE2ZR2O7, P::HEAT_CAPACITY, 0, -1, 1.47));
  double last = value(CE2ZR2O7, P::HEAT_CAPACITY, 0, -1, 5.05);
  for (double x = 6; x <= 1000; x *= 1.1) {
    const double v = value(CE2ZR2O7, P::HEAT_CAPACITY, 0, -1, x);
    EXPECT_GT(v, last) << x;
    last = v;
  }
  for (double x = 0.42; x <= 1000; x *= 1.05) EXPECT_GT(value(CE2ZR2O7, P::HEAT_CAPACITY, 0, -1, x), 0) << x;
}

// Each sintered ferrite and the delafossite write one resistivity text
// twice; the delafossite's resistivity and Seebeck coefficient share their
// sample's note.
TEST(ComplexOxidesP04_CalciumToCopper, ResistivityTwins) {
  for (long uid : {COFE2O4, CUALO2, CUFE2O4}) {
    const BlockOfData& rho = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0, 0);
    FeAlloysTest::expectTwin(rho, run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0), str(rho.note));
    EXPECT_EQ(8, rho.getEquationType()) << uid;
  }
  EXPECT_EQ(str(run().at(COFE2O4, P::ELECTRICAL_RESISTIVITY, 0, 0).note),
            str(run().at(CUFE2O4, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ(str(run().at(CUALO2, P::SEEBECK_COEFF, 0, 0).note),
            str(run().at(CUALO2, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
}

// The silicate's and the antimonate's polycrystals are the mean of their
// axes, (2a + c) / 3, and their densities follow it.
TEST(ComplexOxidesP04_CalciumToCopper, PolycrystalIsTheMeanOfTheAxes) {
  for (long uid : {CTGS, CRSBO4}) {
    const int phase = 0;
    for (int p : {P::DL_L, P::CTE, P::MTE})
      for (double x = 300; x <= 970; x += 50) {
        const double mean =
            (2 * value(uid, p, phase, 1, x) + value(uid, p, phase, 2, x)) / 3;  // a-axis twice, c-axis once
        EXPECT_NEAR(mean, value(uid, p, phase, 0, x), 1e-6 * std::fabs(mean) + 1e-12) << uid << " " << p << " " << x;
      }
    EXPECT_EQ(str(PhaseOrientationNames::A_AXIS()), run().orientationLabel(uid, P::DL_L, phase, 1));
    EXPECT_EQ(str(PhaseOrientationNames::C_AXIS()), run().orientationLabel(uid, P::DL_L, phase, 2));
    EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run().orientationLabel(uid, P::DL_L, phase, 0));
  }
  expectDensityFollowsExpansion(run().at(CTGS, P::DENSITY, 0), run().at(CTGS, P::DL_L, 0, 0), 2e-4);
  expectDensityFollowsExpansion(run().at(CRSBO4, P::DENSITY, 0, 0), run().at(CRSBO4, P::DL_L, 0, 0), 2e-4);
}

// The antimonate holds two crystal forms: a tetragonal density curve and an
// orthorhombic value under one phase, and its expansion under the literal
// phase "tetragonal"; the a-axis CTE keeps its source's two-digit mantissa
// and is still the derivative of the a-axis dL/L.
TEST(ComplexOxidesP04_CalciumToCopper, AntimonateCrystalForms) {
  EXPECT_EQ("tetragonal", run().orientationLabel(CRSBO4, P::DENSITY, 0, 0));
  EXPECT_EQ("orthorhombic", run().orientationLabel(CRSBO4, P::DENSITY, 0, 1));
  EXPECT_FALSE(run().at(CRSBO4, P::DENSITY, 0, 0).isSinglePointData());
  EXPECT_TRUE(run().at(CRSBO4, P::DENSITY, 0, 1).isSinglePointData());
  for (int p : {P::DL_L, P::CTE, P::MTE}) EXPECT_EQ("tetragonal", run().phaseLabel(CRSBO4, p, 0)) << p;
  const std::string cte = str(run().at(CRSBO4, P::CTE, 0, 1).getEquation(0));
  EXPECT_EQ(2u, cte.find('.')) << cte;
  for (double x = 320; x <= 950; x += 70) {
    const double h = 0.5;
    const double slope = (value(CRSBO4, P::DL_L, 0, 1, x + h) - value(CRSBO4, P::DL_L, 0, 1, x - h)) / (2 * h);
    EXPECT_NEAR(slope, value(CRSBO4, P::CTE, 0, 1, x), 1e-4 * slope) << x;
  }
}

// The pyrovanadate's dL/L and MTE have their own segments and no CTE.
TEST(ComplexOxidesP04_CalciumToCopper, PyrovanadateSegments) {
  EXPECT_EQ(3, run().at(CO2V2O7, P::DL_L, 0).getNumOfEqu());
  EXPECT_EQ(4, run().at(CO2V2O7, P::MTE, 0).getNumOfEqu());
  EXPECT_EQ(nullptr, run().find(CO2V2O7, P::CTE, 0));
  // Fitted apart, the two meet within a few tenths of a per cent.
  for (double x = 330; x <= 758; x += 20) {
    const double mte = value(CO2V2O7, P::MTE, 0, -1, x);
    EXPECT_NEAR(value(CO2V2O7, P::DL_L, 0, -1, x) / (x - 293), mte, 5e-3 * mte) << x;
  }
}

// Cadmium ferrite's moduli are one isotropic solid; the spinels' densities
// follow their expansion from 73 K.
TEST(ComplexOxidesP04_CalciumToCopper, SpinelModuliAndDensities) {
  expectIsotropicModuli(run(), CDFE2O4, 293, 293, 0.01);
  for (long uid : {CDFE2O4, 522L, 523L, COFE2O4}) {
    expectDensityFollowsExpansion(run().at(uid, P::DENSITY, 0), run().at(uid, P::DL_L, 0), 5e-4);
    EXPECT_DOUBLE_EQ(73, run().at(uid, P::DL_L, 0).getTemperature(0)) << uid;
  }
}

// The mixtures' diffusivity is k / (4.184 cp rho) with their constant
// density, and more gadolinia conducts less.
TEST(ComplexOxidesP04_CalciumToCopper, MixtureDiffusivities) {
  for (long uid : MIXES) {
    const double rho = value(uid, P::DENSITY, 0, -1, 293);
    for (double x = 300; x <= 868; x += 40) {
      const double a =
          value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, x) / (4.184 * value(uid, P::SPECIFIC_HEAT, 0, -1, x) * rho);
      EXPECT_NEAR(1.0, value(uid, P::THERMAL_DIFFUSIVITY, 0, -1, x) / a, 0.005) << uid << " at " << x;
    }
  }
  for (double x : {293.0, 600.0, 868.0}) {
    EXPECT_LT(value(MIXES[0], P::THERMAL_CONDUCTIVITY, 0, -1, x), value(MIXES[1], P::THERMAL_CONDUCTIVITY, 0, -1, x));
    EXPECT_LT(value(MIXES[1], P::THERMAL_CONDUCTIVITY, 0, -1, x), value(MIXES[2], P::THERMAL_CONDUCTIVITY, 0, -1, x));
  }
}

// The delafossite's refractive index runs over wavelengths in nm, tested at
// 20 C (the one converted temperature of the class), its phase labelled by
// its note.
TEST(ComplexOxidesP04_CalciumToCopper, DelafossiteRefractiveIndex) {
  const BlockOfData& n = run().at(CUALO2, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_DOUBLE_EQ(293.15, n.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(600, n.getTemperature(0));
  EXPECT_DOUBLE_EQ(1600, n.getTemperature(2));
  EXPECT_EQ(str(n.note), run().phaseLabel(CUALO2, P::REFRACTIVE_INDEX_VS_WL, 0));
  EXPECT_EQ("tested at $$20C$$", run().orientationLabel(CUALO2, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
  EXPECT_NE(std::string::npos, str(n.note).find(str(PhaseOrientationNames::C_AXIS())));
}

}  // namespace
