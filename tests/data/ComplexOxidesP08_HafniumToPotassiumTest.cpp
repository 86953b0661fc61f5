// The hafnium, holmium and potassium complex oxides
// (zDefineComplexOxidesP08): the record table opening with a separator and
// its four composition builders, hafnium titanate's axes, the hafnia
// mixtures' moduli, and the potassium compounds' loop-made heat pairs with
// their polymorphs and melt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ComplexOxidesTestSupport.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ComplexOxidesTest;
using P = DefinePropNames;

constexpr long HFTIO4 = 550, HFSN = 551, HF_ER = 552, HOAG = 559, HO_TANTALATE = 560, HO_TITANATE = 9380,
               FELDSPAR = 15912, DISILICATE = 15918;
constexpr long MIXTURES[] = {552, 553, 554, 555, 556, 557, 558};
constexpr long POTASSIUM[] = {15908, 15910, 15911, FELDSPAR, 15917, DISILICATE};
const Oxides& run() { return classRun(8, 350, 21); }
double value(long uid, int p, int q, int o, double x) { return run().value(uid, p, q, o, x); }

std::string mixtureFamily(const char* rareEarth) {
  return std::string("Hf O ") + rareEarth + " " + str(CompoStr::COMPLEX_OXIDES_FAMILY);
}

TEST(ComplexOxidesP08_HafniumToPotassium, RecordsInOrder) {
  const int separators[] = {0, 10, 14};
  const MaterialRow materials[] = {
      {1, HFTIO4, "CC(HfTiO4)CC", "Hf Ti O", formula({{71, 1}, {21, 1}, {7, 4}}), 13, 0},
      {2, HFSN, "CC(Hf0.75Sn0.25O2)CC", "Hf Sn O", atomic({{71, 0.75}, {49, 0.25}, {7, 2}}), 4, 0},
      {3, HF_ER, "CC(80 HfO2 - 20 Er2O3)CC (mol %)", mixtureFamily("Er"), compounds("CC(80 HfO2 - 20 Er2O3)CC (mol %)"),
       7, 0},
      {4, 553, "CC(67 HfO2 - 33 Er2O3)CC (mol %)", mixtureFamily("Er"),
       compoundsAndAtoms("CC(67 HfO2 - 33 Er2O3)CC (mol %)", {{71, 67}, {7, 233}, {67, 66}}), 1, 0},
      {5, 554, "CC(80 HfO2 - 20 Y2O3)CC (mol %)", mixtureFamily("Y"),
       compoundsAndAtoms("CC(80 HfO2 - 20 Y2O3)CC (mol %)", {{71, 80}, {7, 220}, {38, 40}}), 1, 0},
      {6, 555, "CC(90 HfO2 - 10 Gd2O3)CC (mol %)", mixtureFamily("Gd"),
       compoundsAndAtoms("CC(90 HfO2 - 10 Gd2O3)CC (mol %)", {{71, 90}, {7, 210}, {63, 20}}), 1, 0},
      {7, 556, "CC(80 HfO2 - 20 Gd2O3)CC (mol %)", mixtureFamily("Gd"),
       compoundsAndAtoms("CC(80 HfO2 - 20 Gd2O3)CC (mol %)", {{71, 80}, {7, 220}, {63, 40}}), 1, 0},
      {8, 557, "CC(67 HfO2 - 33 Gd2O3)CC (mol %)", mixtureFamily("Gd"),
       compoundsAndAtoms("CC(67 HfO2 - 33 Gd2O3)CC (mol %)", {{71, 67}, {7, 233}, {63, 66}}), 1, 0},
      {9, 558, "CC(60 HfO2 - 40 Gd2O3)CC (mol %)", mixtureFamily("Gd"),
       compoundsAndAtoms("CC(60 HfO2 - 40 Gd2O3)CC (mol %)", {{71, 60}, {7, 240}, {63, 80}}), 1, 0},
      {11, HOAG, "CC(Ho3Al5O12)CC", "Ho Al O", formula({{66, 3}, {12, 5}, {7, 12}}), 5, 0},
      {12, HO_TANTALATE, "CC(Ho3TaO7)CC", "Ho Ta O", formula({{66, 3}, {72, 1}, {7, 7}}), 2, 1},
      {13, HO_TITANATE, "CC(Ho2TiO5)CC", "Ho Ti O", formula({{66, 2}, {21, 1}, {7, 5}}), 4, 0},
      {15, 15908, "CC(KAlO2)CC", "K Al O", formula({{18, 1}, {12, 1}, {7, 2}}), 2, 0},
      {16, 15910, "CC(KAlSiO4)CC", "K Al Si O", formula({{18, 1}, {12, 1}, {13, 1}, {7, 4}}), 2, 0},
      {17, 15911, "CC(KAlSi2O6)CC", "K Al Si O", formula({{18, 1}, {12, 1}, {13, 2}, {7, 6}}), 2, 0},
      {18, FELDSPAR, "CC(KAlSi3O8)CC", "K Al Si O", formula({{18, 1}, {12, 1}, {13, 3}, {7, 8}}), 6, 0},
      {19, 15917, "CC(K2SiO3)CC", "K Si O", formula({{18, 2}, {13, 1}, {7, 3}}), 2, 0, 1249},
      {20, DISILICATE, "CC(K2Si2O5)CC", "K Si O", formula({{18, 2}, {13, 2}, {7, 5}}), 6, 0, 1318},
  };
  expectRecords(run(), separators, materials);
}

// Hafnium titanate: orientation 0 is the polycrystal for its expansion and
// "triclinic" for its density; the polycrystal is the mean of the axes and
// the quoted density follows it.
TEST(ComplexOxidesP08_HafniumToPotassium, HafniumTitanateAxes) {
  EXPECT_EQ("triclinic", run().orientationLabel(HFTIO4, P::DENSITY, 0, 0));
  const std::string axes[] = {str(PhaseOrientationNames::POLYCRYSTAL()), str(PhaseOrientationNames::A_AXIS()),
                              str(PhaseOrientationNames::B_AXIS()), str(PhaseOrientationNames::C_AXIS())};
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    for (int o = 0; o < 4; ++o) EXPECT_EQ(axes[o], run().orientationLabel(HFTIO4, p, 0, o)) << p << " " << o;
    for (double x = 300; x <= 1120; x += 60) {
      double mean = 0;
      for (int o = 1; o <= 3; ++o) mean += value(HFTIO4, p, 0, o, x) / 3;
      EXPECT_NEAR(mean, value(HFTIO4, p, 0, 0, x), 1e-6 * std::fabs(mean) + 1e-12) << p << " " << x;
    }
  }
  expectDensityFollowsExpansion(run().at(HFTIO4, P::DENSITY, 0, 0), run().at(HFTIO4, P::DL_L, 0, 0), 3e-4);
  expectDensityFollowsExpansion(run().at(HFSN, P::DENSITY, 0), run().at(HFSN, P::DL_L, 0), 2e-4);
}

// The hafnia mixtures share one reference; 80 HfO2 - 20 Er2O3 has the four
// moduli of one isotropic solid; the moduli soften with temperature, the
// 80 HfO2 - 20 Gd2O3 set breaking at 873 K and the 67 HfO2 - 33 Gd2O3 set in
// one segment.
TEST(ComplexOxidesP08_HafniumToPotassium, HafniaMixtureModuli) {
  const std::string ref = str(run().at(HF_ER, P::ELASTIC_MODULUS, 0).reference);
  for (long uid : MIXTURES) {
    const BlockOfData& e = run().at(uid, P::ELASTIC_MODULUS, 0);
    EXPECT_EQ(ref, str(e.reference)) << uid;
    EXPECT_EQ(uid == 557 ? 1 : 2, e.getNumOfEqu()) << uid;
    if (uid != 557) {
      EXPECT_DOUBLE_EQ(uid == 556 ? 873 : 773, e.getTemperature(1)) << uid;
    }
    EXPECT_LT(value(uid, P::ELASTIC_MODULUS, 0, -1, 1273), value(uid, P::ELASTIC_MODULUS, 0, -1, 293)) << uid;
  }
  expectIsotropicModuli(run(), HF_ER, 293, 1773, 0.025);
}

// Every potassium heat pair is one loop: the specific heat's texts are the
// heat capacity's with the molecular weight after each segment; the
// feldspar's polymorphs and the disilicate's forms and melt keep that order
// in both passes, and the melt starts at the melting point.
TEST(ComplexOxidesP08_HafniumToPotassium, PotassiumHeatPairs) {
  for (long uid : POTASSIUM) {
    const Material& m = run().byId(uid);
    int pairs = 0;
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData&) {
      if (p != P::HEAT_CAPACITY) return;
      expectHeatPairCarriesTheMolecularWeight(run(), uid, q, o);
      EXPECT_EQ("970", str(run().at(uid, P::SPECIFIC_HEAT, q, o).getAddEditHistoryVersionStr()));
      if (o >= 0) {
        EXPECT_EQ(run().orientationLabel(uid, P::HEAT_CAPACITY, q, o),
                  run().orientationLabel(uid, P::SPECIFIC_HEAT, q, o));
      }
      ++pairs;
    });
    EXPECT_EQ(uid == FELDSPAR || uid == DISILICATE ? 3 : 1, pairs) << uid;
  }
  const char* feldspars[] = {"microcline", "sanidine", "vitreous"};
  for (int o = 0; o < 3; ++o) {
    EXPECT_EQ(feldspars[o], run().orientationLabel(FELDSPAR, P::HEAT_CAPACITY, 0, o));
    EXPECT_EQ(feldspars[o], str(run().at(FELDSPAR, P::HEAT_CAPACITY, 0, o).note));
  }
  EXPECT_EQ("crystalline", run().orientationLabel(DISILICATE, P::SPECIFIC_HEAT, 0, 0));
  EXPECT_EQ("vitreous", run().orientationLabel(DISILICATE, P::SPECIFIC_HEAT, 0, 1));
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(DISILICATE, P::HEAT_CAPACITY, 1));
  EXPECT_DOUBLE_EQ(run().byId(DISILICATE).getTmp(), run().at(DISILICATE, P::HEAT_CAPACITY, 1).getTemperature(0));
  EXPECT_EQ("", str(run().at(DISILICATE, P::HEAT_CAPACITY, 1).note));
  EXPECT_EQ("", str(run().at(15917, P::SPECIFIC_HEAT, 0).note));
}

// The holmium compounds: the tantalate's only density is its orthorhombic
// value and its specific heat the heat capacity per molar mass with a second
// history code; the garnet's and titanate's densities follow their
// expansion.
TEST(ComplexOxidesP08_HafniumToPotassium, HolmiumCompounds) {
  EXPECT_TRUE(run().at(HO_TANTALATE, P::DENSITY, 0, 0).isSinglePointData());
  EXPECT_EQ("orthorhombic", run().orientationLabel(HO_TANTALATE, P::DENSITY, 0, 0));
  expectSpecificHeatPerMolarMass(run(), HO_TANTALATE, 0, 1e-6);
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 974",
            str(run().at(HO_TANTALATE, P::SPECIFIC_HEAT, 0).getAddEditHistoryVersionStr()));
  expectDensityFollowsExpansion(run().at(HOAG, P::DENSITY, 0), run().at(HOAG, P::DL_L, 0), 2e-4);
  expectDensityFollowsExpansion(run().at(HO_TITANATE, P::DENSITY, 0, 0), run().at(HO_TITANATE, P::DL_L, 0, 0), 2e-4);
  EXPECT_DOUBLE_EQ(20, run().at(HOAG, P::THERMAL_CONDUCTIVITY, 0).getTemperature(0));
}

}  // namespace
