// Zytel HTN51G45HSL and HTNFR51G35L (zDefinePolyphthalamidesP12): the two
// records that close the polyphthalamide list box and their counts, the
// modulus in tension and compression, the elastic constants from E and v,
// the expansion and densities, the flame-retardant grade's resistivity
// pair and surface resistivity, and the dielectric lines by test
// temperature converted at load.
#include <gtest/gtest.h>

#include <string>

#include "data/PolyphthalamidesTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace PolyphthalamidesTest;

constexpr long G45 = 2020, FR35 = 2021;

const Polyphthalamides& run() { return classRun(12, 2); }

const Record RECORDS[] = {{G45, "Zytel HTN51G45HSL", 0, 0, 45, 10, 3},
                          {FR35, "Zytel HTNFR51G35L", 414.15, 573.15, 35, 21, 6}};

// No separator: both continue the group of the Zytel grade before them.
// Only the flame-retardant grade's surface resistivity carries release 992.
TEST(PolyphthalamidesP12_ZytelHTN51G45HTNFR51G35, AppendsTwoRecords) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ("", str(run().byId(G45).getMaterialNote()));
  PolyarylamidesTest::expectVersionsOf(run(), 0, [](int) { return "948"; });
  PolyarylamidesTest::expectVersionsOf(run(), 1,
                                       [](int p) { return p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "948"; });
}

// Tension at orientation 0 and compression at 1, whichever is written
// first; G and K from one modulus, the tension modulus at 23 C to 1 %.
TEST(PolyphthalamidesP12_ZytelHTN51G45HTNFR51G35, ModulusByLoadingModeAndTheElasticConstants) {
  for (long uid : {G45, FR35}) {
    SCOPED_TRACE(uid);
    EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION), run().orientationLabel(uid, P::ELASTIC_MODULUS, 0, 0));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION), run().orientationLabel(uid, P::ELASTIC_MODULUS, 0, 1));
    EXPECT_EQ(450.0, run().at(uid, P::ELASTIC_MODULUS, 0, 1).getTemperature(1));
    EXPECT_GT(run().value(uid, P::ELASTIC_MODULUS, 0, 0, 296), run().value(uid, P::ELASTIC_MODULUS, 0, 1, 296));
    const double v = run().value(uid, P::POISSONS_RATIO, 0, -1, 293.15),
                 fromG = 2 * (1 + v) * run().value(uid, P::SHEAR_MODULUS, 0, -1, 293.15),
                 fromK = 3 * (1 - 2 * v) * run().value(uid, P::BULK_MODULUS, 0, -1, 293.15);
    EXPECT_NEAR(fromG, fromK, 1e-6);
    EXPECT_NEAR(run().value(uid, P::ELASTIC_MODULUS, 0, 0, 296), fromG, 0.01 * fromG);
  }
  EXPECT_EQ(str(run().at(G45, P::SHEAR_MODULUS, 0).getReference()),
            str(run().at(FR35, P::BULK_MODULUS, 0).getReference()));
}

// dL/L zero at 293 K with its mean coefficient and coefficient; the
// density of the 45 % grade at orientation "NC010" of the solid, that of
// the flame-retardant grade at phase level under "NC010".
TEST(PolyphthalamidesP12_ZytelHTN51G45HTNFR51G35, ExpansionAndDensities) {
  for (long uid : {G45, FR35}) {
    PolyarylamidesTest::expectExpansionRelations(run(), uid, 0, 233, 398.16, 1e-10);
    EXPECT_NEAR(0.0, run().value(uid, P::DL_L, 0, 0, 293), 1e-10) << uid;
  }
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(G45, P::DENSITY, 0));
  EXPECT_EQ("NC010", run().orientationLabel(G45, P::DENSITY, 0, 0));
  EXPECT_EQ(nullptr, run().find(G45, P::DENSITY, 0));
  EXPECT_EQ("NC010", run().phaseLabel(FR35, P::DENSITY, 0));
  EXPECT_EQ(nullptr, run().find(FR35, P::DENSITY, 0, 0));
  EXPECT_NEAR(1.58, run().value(G45, P::DENSITY, 0, 0, 293), 1e-3);
  EXPECT_NEAR(1.65, run().value(FR35, P::DENSITY, 0, -1, 293), 1e-3);
}

// The flame-retardant grade: 1e14 ohm-m stored alike as conductivity,
// 1e13 ohm surface resistivity, the tensile strength constant to 23 C and
// its flexural curves dry as molded and at 50 % RH.
TEST(PolyphthalamidesP12_ZytelHTN51G45HTNFR51G35, FlameRetardantGradeResistivityAndStrengths) {
  expectResistivityPair(run(), FR35, 1e14, 0);
  EXPECT_EQ(1e14, run().value(FR35, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15));
  EXPECT_EQ(str(run().at(FR35, P::ELECTRICAL_RESISTIVITY, 0, 0).note),
            str(run().at(FR35, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ(1e13, run().value(FR35, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, 0, 293.15));
  EXPECT_EQ(nullptr, run().find(G45, P::ELECTRICAL_RESISTIVITY, 0, 0));
  const BlockOfData& uts = run().at(FR35, P::ULTIMATE_TENSILE_STRENGTH, 0, 0);
  EXPECT_EQ(3, uts.getNumOfEqu());
  EXPECT_EQ(296.0, uts.getTemperature(1));
  EXPECT_EQ(165.0, run().value(FR35, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 250));
  EXPECT_NEAR(165.0, run().value(FR35, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 296.001), 0.1);
  EXPECT_EQ("50% RH", run().orientationLabel(FR35, P::FLEXURAL_STRENGTH, 0, 1));
  EXPECT_EQ(473.16, run().at(FR35, P::FLEXURAL_MODULUS, 0, 0).getTemperature(2));
  EXPECT_EQ(nullptr, run().find(G45, P::FLEXURAL_STRENGTH, 0, 0));
}

// 1 kHz to 1 MHz against ln(frequency): the 45 % grade's constant lines at
// 23 C; the flame-retardant grade at 23 to 200 C, each test temperature
// converted at load, its permittivity rising with temperature.
TEST(PolyphthalamidesP12_ZytelHTN51G45HTNFR51G35, DielectricLinesByTestTemperature) {
  const int dk = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, df = P::DISSIPATION_FACTOR;
  for (double hz : {1e3, 1e4, 1e6}) {
    EXPECT_NEAR(4.5, run().value(G45, dk, 0, 0, hz), 1e-9);
    EXPECT_NEAR(0.012, run().value(G45, df, 0, 0, hz), 1e-12);
  }
  EXPECT_EQ(nullptr, run().find(G45, dk, 0, 1));
  const double celsius[] = {23, 100, 150, 175, 200};
  for (int o = 0; o < 5; ++o)
    for (int p : {dk, df}) {
      SCOPED_TRACE(testing::Message() << o << " " << p);
      const BlockOfData& d = run().at(FR35, p, 0, o);
      EXPECT_NEAR(celsius[o] + 273.15, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
      EXPECT_EQ(str(run().at(FR35, dk, 0, 0).note), str(d.note));
      EXPECT_EQ(run().orientationLabel(FR35, dk, 0, o), run().orientationLabel(FR35, df, 0, o));
      if (o > 0) {
        EXPECT_GT(run().value(FR35, dk, 0, o, 1e3), run().value(FR35, dk, 0, o - 1, 1e3));
      }
    }
  EXPECT_NEAR(4.3, run().value(FR35, dk, 0, 0, 1e3), 1e-6);
  EXPECT_NEAR(4.0, run().value(FR35, dk, 0, 0, 1e6), 1e-6);
  EXPECT_NEAR(73, run().value(FR35, dk, 0, 4, 1e3), 1e-4);
  EXPECT_NEAR(7.8, run().value(FR35, dk, 0, 4, 1e6), 1e-4);
  EXPECT_NEAR(0.01, run().value(FR35, df, 0, 1, 1e3), 1e-8);
  EXPECT_NEAR(0.02, run().value(FR35, df, 0, 1, 1e6), 1e-8);
  EXPECT_NE(str(run().at(G45, dk, 0, 0).note), str(run().at(FR35, dk, 0, 0).note));
}

}  // namespace
