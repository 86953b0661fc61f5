// The yttria-stabilised crystals, the niobia- and tantala-co-doped zirconias
// and zirconia-praseodymia (zDefineComplexOxidesP21): the record table with
// its three separators and mol % compositions, the crystals' axes as one
// set of compliances, the 24 mol % crystal's isotropic moduli and density,
// the co-doped bodies' diffusivity from their conduction and heat, and the
// histories.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long Y11 = 671, Y12 = 672, Y24 = 675, NB10 = 677, TA9 = 681;
const Oxides& run() { return classRun(21, 1400, 16); }
double value(long uid, int p, int o, double x) { return run().value(uid, p, 0, o, x); }

// Element indices (atomic number - 1).
constexpr int O = 7, Y = 38, ZR = 39, NB = 40, PR = 58, TA = 72;

TEST(ComplexOxidesP21_CodopedZirconias, RecordsInOrder) {
  const int separators[] = {5, 9, 14};
  const std::string zrY = "Zr O Y " + str(CompoStr::COMPLEX_OXIDES_FAMILY);
  const std::string zrNb = "Zr Nb Y O " + str(CompoStr::COMPLEX_OXIDES_FAMILY);
  const std::string zrTa = "Zr Ta Y O " + str(CompoStr::COMPLEX_OXIDES_FAMILY);
  const std::string zrPr = "Zr O Pr " + str(CompoStr::COMPLEX_OXIDES_FAMILY);
  const char* y[] = {"89 CC(ZrO2)CC - 11 CC(Y2O3)CC (mol %)", "88 CC(ZrO2)CC - 12 CC(Y2O3)CC (mol %)",
                     "84 CC(ZrO2)CC - 16 CC(Y2O3)CC (mol %)", "82 CC(ZrO2)CC - 18 CC(Y2O3)CC (mol %)",
                     "76 CC(ZrO2)CC - 24 CC(Y2O3)CC (mol %)"};
  const char* nb[] = {"86.5 CC(ZrO2)CC - 4.5 CC(Nb2O5)CC - 9 CC(Y2O3)CC (mol %)",
                      "80 CC(ZrO2)CC - 10 CC(Nb2O5)CC - 10 CC(Y2O3)CC (mol %)",
                      "80.5 CC(ZrO2)CC - 7.5 CC(Nb2O5)CC - 12 CC(Y2O3)CC (mol %)"};
  const char* ta[] = {"86.6 CC(ZrO2)CC - 4.4 CC(Ta2O5)CC - 9 CC(Y2O3)CC (mol %)",
                      "85.6 CC(ZrO2)CC - 5.4 CC(Ta2O5)CC - 9 CC(Y2O3)CC (mol %)",
                      "81 CC(ZrO2)CC - 9 CC(Ta2O5)CC - 10 CC(Y2O3)CC (mol %)",
                      "80.5 CC(ZrO2)CC - 7.5 CC(Ta2O5)CC - 12 CC(Y2O3)CC (mol %)"};
  const char* pr = "66.7 CC(ZrO2)CC - 33.3 CC(Pr6O11)CC (mol %)";
  // Atoms: the mole per cents of the name times the atoms of each oxide.
  const MaterialRow materials[] = {
      {0, Y11, y[0], zrY, compoundsAndAtoms(y[0], {{ZR, 89}, {O, 211}, {Y, 22}}), 10, 1},
      {1, Y12, y[1], zrY, compoundsAndAtoms(y[1], {{ZR, 88}, {O, 212}, {Y, 24}}), 10, 1},
      {2, 673, y[2], zrY, compoundsAndAtoms(y[2], {{ZR, 84}, {O, 216}, {Y, 32}}), 10, 1},
      {3, 674, y[3], zrY, compoundsAndAtoms(y[3], {{ZR, 82}, {O, 218}, {Y, 36}}), 10, 1},
      {4, Y24, y[4], zrY, compoundsAndAtoms(y[4], {{ZR, 76}, {O, 224}, {Y, 48}}), 8, 0},
      {6, 676, nb[0], zrNb, compoundsAndAtoms(nb[0], {{ZR, 86.5}, {O, 222.5}, {NB, 9}, {Y, 18}}), 2, 0},
      {7, NB10, nb[1], zrNb, compoundsAndAtoms(nb[1], {{ZR, 80}, {O, 240}, {NB, 20}, {Y, 20}}), 3, 1},
      {8, 678, nb[2], zrNb, compoundsAndAtoms(nb[2], {{ZR, 80.5}, {O, 234.5}, {NB, 15}, {Y, 24}}), 3, 0},
      {10, 679, ta[0], zrTa, compoundsAndAtoms(ta[0], {{ZR, 86.6}, {O, 222.2}, {TA, 8.8}, {Y, 18}}), 3, 0},
      {11, 680, ta[1], zrTa, compoundsAndAtoms(ta[1], {{ZR, 85.6}, {O, 225.2}, {TA, 10.8}, {Y, 18}}), 3, 0},
      {12, TA9, ta[2], zrTa, compoundsAndAtoms(ta[2], {{ZR, 81}, {O, 237}, {TA, 18}, {Y, 20}}), 3, 1},
      {13, 682, ta[3], zrTa, compoundsAndAtoms(ta[3], {{ZR, 80.5}, {O, 234.5}, {TA, 15}, {Y, 24}}), 3, 0},
      {15, 683, pr, zrPr, compoundsAndAtoms(pr, {{ZR, 66.7}, {O, 499.7}, {PR, 199.8}}), 4, 0},
  };
  expectRecords(run(), separators, materials);
  for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 15})
    EXPECT_EQ(i <= 4 ? "PSZ" : "", str(run().record(i).getOtherNames())) << i;
  for (long uid : {Y11, NB10, TA9}) {
    const BlockOfData& rho = run().at(uid, P::DENSITY, 0);
    EXPECT_TRUE(rho.isSinglePointData()) << uid;
    EXPECT_EQ("", str(rho.getReference())) << uid;
  }
}

// The 11 to 18 mol % crystals: orientation 1 is "<100> axis", 2 "<111>
// axis" and 0 the polycrystal (the bulk modulus has only that one).  The
// axes are one cubic crystal: S11 = 1/E<100>, S44 = 1/G<100> and S11 - S12
// - S44/2 = 3/2 (S11 - 1/E<111>) give G<111> and both Poisson's ratios
// (-S'12/S'11); the polycrystal's G lies between the crystal's Reuss and
// Voigt bounds, and its v and B follow from its E and G as for an isotropic
// body, B near the crystal's (C11 + 2 C12) / 3.
TEST(ComplexOxidesP21_CodopedZirconias, CrystalAxesAreOneCubicCrystal) {
  for (long uid = Y11; uid <= 674; ++uid) {
    for (int p : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO}) {
      EXPECT_EQ("<100> axis", run().orientationLabel(uid, p, 0, 1)) << uid << " " << p;
      EXPECT_EQ("<111> axis", run().orientationLabel(uid, p, 0, 2)) << uid << " " << p;
      EXPECT_EQ(str(PhaseOrientationNames::POLYCRYSTAL()), run().orientationLabel(uid, p, 0, 0)) << uid << " " << p;
    }
    EXPECT_EQ(nullptr, run().find(uid, P::BULK_MODULUS, 0, 1)) << uid;
    for (double x = 293; x <= 973; x += 40) {
      const double s11 = 1 / value(uid, P::ELASTIC_MODULUS, 1, x), s44 = 1 / value(uid, P::SHEAR_MODULUS, 1, x);
      const double s0 = 1.5 * (s11 - 1 / value(uid, P::ELASTIC_MODULUS, 2, x)), s12 = s11 - s0 - s44 / 2;
      EXPECT_NEAR(1.0, value(uid, P::SHEAR_MODULUS, 2, x) * (s44 + 4 * s0 / 3), 0.005) << uid << " at " << x;
      EXPECT_NEAR(-s12 / s11, value(uid, P::POISSONS_RATIO, 1, x), 0.005) << uid << " at " << x;
      EXPECT_NEAR(-(s12 + s0 / 3) / (s11 - 2 * s0 / 3), value(uid, P::POISSONS_RATIO, 2, x), 0.005)
          << uid << " at " << x;
      const double voigt = (1 / (s11 - s12) + 3 / s44) / 5, reuss = 5 / (4 * (s11 - s12) + 3 * s44);
      const double e = value(uid, P::ELASTIC_MODULUS, 0, x), g = value(uid, P::SHEAR_MODULUS, 0, x);
      EXPECT_LT(reuss, g) << uid << " at " << x;
      EXPECT_GT(voigt, g) << uid << " at " << x;
      EXPECT_NEAR(e / (2 * g) - 1, value(uid, P::POISSONS_RATIO, 0, x), 0.003) << uid << " at " << x;
      EXPECT_NEAR(1.0, e * g / (3 * (3 * g - e)) / value(uid, P::BULK_MODULUS, 0, x), 0.01) << uid << " at " << x;
      EXPECT_NEAR(1.0, 1 / (3 * (s11 + 2 * s12)) / value(uid, P::BULK_MODULUS, 0, x), 0.05) << uid << " at " << x;
    }
  }
}

// The 12 mol % crystal's polycrystal modulus is the 11 mol % crystal's text
// while its axes differ; the densities fall with yttria.
TEST(ComplexOxidesP21_CodopedZirconias, TwelveMolePerCentSharesItsPolycrystalModulus) {
  FeAlloysTest::expectSameCurve(run().at(Y11, P::ELASTIC_MODULUS, 0, 0), run().at(Y12, P::ELASTIC_MODULUS, 0, 0));
  for (int o : {1, 2})
    EXPECT_NE(str(run().at(Y11, P::ELASTIC_MODULUS, 0, o).getEquation(0)),
              str(run().at(Y12, P::ELASTIC_MODULUS, 0, o).getEquation(0)))
        << o;
  for (long uid = Y11; uid < 674; ++uid)
    EXPECT_GT(value(uid, P::DENSITY, -1, 293.15), value(uid + 1, P::DENSITY, -1, 293.15)) << uid;
}

// The 24 mol % crystal: an isotropic body whose density follows its
// expansion, and no single density value.
TEST(ComplexOxidesP21_CodopedZirconias, TwentyFourMolePerCentCrystal) {
  expectIsotropicModuli(run(), Y24, 293, 1400.16, 0.025);
  expectDensityFollowsExpansion(run().at(Y24, P::DENSITY, 0), run().at(Y24, P::DL_L, 0), 3e-4);
  EXPECT_FALSE(run().at(Y24, P::DENSITY, 0).isSinglePointData());
}

// The co-doped bodies' diffusivity is k / (4.184 rho cp) with one density
// over the range: the record's own where it has one, one of a sintered
// zirconia otherwise.  The 10 mol % niobia body files its conduction under
// its sintered sample, the diffusivity ending a zone earlier.
TEST(ComplexOxidesP21_CodopedZirconias, DiffusivityFollowsConductionAndHeat) {
  const struct {
    long uid;
    int orientation;
    double density;  // 0: the record has none
  } bodies[] = {{NB10, 0, 5.95}, {678, -1, 0}, {679, -1, 0}, {680, -1, 0}, {TA9, -1, 6.67}, {682, -1, 0}};
  for (const auto& b : bodies) {
    const BlockOfData& dif = run().at(b.uid, P::THERMAL_DIFFUSIVITY, 0, b.orientation);
    const double hi = dif.getTemperature(dif.getNumOfEqu());
    auto density = [&](double x) {
      return value(b.uid, P::THERMAL_CONDUCTIVITY, b.orientation, x) /
             (4.184 * value(b.uid, P::SPECIFIC_HEAT, -1, x) * value(b.uid, P::THERMAL_DIFFUSIVITY, b.orientation, x));
    };
    const double rho = b.density > 0 ? b.density : density(293);
    EXPECT_GT(rho, 5.8) << b.uid;
    EXPECT_LT(rho, 6.8) << b.uid;
    for (double x = 293; x <= hi; x += 40) EXPECT_NEAR(1.0, density(x) / rho, 0.015) << b.uid << " at " << x;
  }
  EXPECT_EQ("sintered, 92.5% dense", run().orientationLabel(NB10, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("sintered, 92.5% dense", run().orientationLabel(NB10, P::THERMAL_DIFFUSIVITY, 0, 0));
  EXPECT_DOUBLE_EQ(1073.16, run().at(NB10, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(1));
  EXPECT_DOUBLE_EQ(973.16, run().at(NB10, P::THERMAL_DIFFUSIVITY, 0, 0).getTemperature(1));
}

// Every set of the class carries the default history.
TEST(ComplexOxidesP21_CodopedZirconias, VersionHistories) {
  const std::string byDefault = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  expectHistories(run(), 16, [&](long, int, int, int) { return byDefault; });
}

}  // namespace
