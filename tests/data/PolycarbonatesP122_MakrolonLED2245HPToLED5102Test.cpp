// Covestro's Makrolon LED2245 HP, LED2245 RE, LED2643 and LED5102
// (zDefinePolycarbonatesP122): counts, identities, notes, the sheet the two
// LED2245 variants share, single values, sources, expansion, density and
// dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long HP = 13881, RE = 13882, LED2643 = 13917, LED5102 = 13883;

const Polycarbonates& run() {
  static const Polycarbonates n(122, 122, 3, 4);
  return n;
}

// Four PC grades and no separator, their IDs not ascending; LED5102 alone
// has no glass transition.
TEST(PolycarbonatesP122_MakrolonLED2245HPToLED5102, AppendsFourGrades) {
  // clang-format off
  expectRecordCounts(run(), {{HP, 12, 12},
                             {RE, 12, 12},
                             {LED2643, 12, 5},
                             {LED5102, 10, 8}});
  // clang-format on
  expectDesignatedPCGrades(run(), {418.15, 418.15, 419.15, 0});
  const Material& hp = run().byId(HP);
  for (long uid : {RE, LED2643, LED5102}) {
    EXPECT_EQ(str(hp.getOtherNames()), str(run().byId(uid).getOtherNames())) << uid;
  }
  EXPECT_EQ(str(hp.getComposition()), str(run().byId(LED2643).getComposition()));
  EXPECT_EQ(0u, str(run().byId(LED5102).getComposition()).find("UV-stabilized"));
  EXPECT_EQ("Makrolon LED2245 HP", str(hp.getFullName()));
  EXPECT_EQ("Makrolon LED5102", str(run().byId(LED5102).getFullName()));
  expectRatedNotes(run(), {{RE, "V-2/HB", "0.75/2.9", "1.5 mm", 125, 145}, {LED5102, "V-2", "0.75", "", 0, 143}});
  EXPECT_EQ(str(hp.getMaterialNote()), str(run().byId(LED2643).getMaterialNote()));
  EXPECT_EQ(0u, str(hp.getMaterialNote()).find("Vicat softening temperature (50N) = $$145C$$"));
}

// LED2245 HP and RE hold one sheet; the single values of the others, and
// the sets each lacks.
TEST(PolycarbonatesP122_MakrolonLED2245HPToLED5102, SheetsAndSingleValues) {
  expectSetsOf(run().byId(HP), run().byId(RE));
  // clang-format off
  expectSingleValues(run(), {
      {HP, P::ELASTIC_MODULUS, 0, 2.35}, {HP, P::YIELD_STRENGTH, 0, 63},
      {HP, P::PERCENT_ELONGATION, 0, 125}, {HP, P::PERCENT_ELONGATION, 1, 6},
      {HP, P::FLEXURAL_MODULUS, 0, 2.35}, {HP, P::FLEXURAL_STRENGTH, 0, 97},
      {HP, P::FLEXURAL_STRENGTH, 1, 73}, {HP, P::THERMAL_CONDUCTIVITY, 0, 0.002},
      {HP, P::REFRACTIVE_INDEX_VS_T, 0, 1.584},
      {LED2643, P::ELASTIC_MODULUS, 0, 2.35}, {LED2643, P::YIELD_STRENGTH, 0, 63},
      {LED2643, P::PERCENT_ELONGATION, 0, 130}, {LED2643, P::PERCENT_ELONGATION, 1, 6},
      {LED2643, P::REFRACTIVE_INDEX_VS_T, 0, 1.586},
      {LED5102, P::ELASTIC_MODULUS, 0, 2.4}, {LED5102, P::YIELD_STRENGTH, 0, 63},
      {LED5102, P::PERCENT_ELONGATION, 0, 120}, {LED5102, P::PERCENT_ELONGATION, 1, 6},
      {LED5102, P::FLEXURAL_MODULUS, 0, 2.35}, {LED5102, P::FLEXURAL_STRENGTH, 0, 98},
      {LED5102, P::FLEXURAL_STRENGTH, 1, 73}, {LED5102, P::REFRACTIVE_INDEX_VS_T, 0, 1.585}});
  // clang-format on
  EXPECT_EQ(1e16, valueOf(run(), HP, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ("13881|50|0|-1", str(run().at(HP, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
  expectResistivityPair(run(), HP, 0, 1e14);
  for (long uid : {HP, LED2643, LED5102}) {
    expectBreakElongationIsMinimum(run(), uid, false);
    EXPECT_NEAR(
        589.26,
        run().at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
        1e-12);
  }
  expectNoSets(run().byId(LED2643), {P::SURFACE_ELECTRICAL_RESISTIVITY, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH,
                                     P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY});
  expectNoSets(run().byId(LED5102),
               {P::SURFACE_ELECTRICAL_RESISTIVITY, P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY,
                P::ELECTRICAL_CONDUCTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
}

// LED2643 cites the product range in every set, the others the data sheet
// (the surface resistivity with the history 992).
TEST(PolycarbonatesP122_MakrolonLED2245HPToLED5102, Sources) {
  expectMakrolonSheetSources(run(), HP, {HP, RE, LED5102});
  const std::string range = referenceOf(run(), LED2643, P::ELASTIC_MODULUS, 0);
  EXPECT_NE(referenceOf(run(), HP, P::ELASTIC_MODULUS, 0), range);
  DataTest::forEachDataSet(run().byId(LED2643), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(range, str(d.getReference())) << p;
    EXPECT_EQ("944", str(d.getAddEditHistoryVersionStr())) << p;
  });
}

// 6.5e-5 1/K in every direction, the density lines of 1.19 and (LED2643)
// 1.20 g/cm3; the dielectric lines through 3.1 and 3.0, 0.0005 and 0.0095,
// giving 3.05 and 0.005 at 10 kHz.
TEST(PolycarbonatesP122_MakrolonLED2245HPToLED5102, ExpansionAndDielectricLines) {
  const struct {
    long uid;
    double density, at293, at328;
  } grades[] = {{HP, 1.19, 1.190012, 1.181834},
                {RE, 1.19, 1.190012, 1.181834},
                {LED2643, 1.20, 1.200012, 1.191765},
                {LED5102, 1.19, 1.190012, 1.181834}};
  for (const auto& g : grades) {
    expectDataSheetExpansion(run(), g.uid, g.density, 1.2e-4);
    EXPECT_NEAR(g.at293, valueOf(run(), g.uid, P::DENSITY, 0, -1, 293), 5e-7) << g.uid;
    EXPECT_NEAR(g.at328, valueOf(run(), g.uid, P::DENSITY, 0, -1, 328.16), 5e-7) << g.uid;
    EXPECT_NEAR(6.5e-5, valueOf(run(), g.uid, P::MTE, 0, 0, 300), 1e-15) << g.uid;
  }
  expectDataSheetElectrical(run(), {HP, 1e14, 3.1, 3.0, 5e-4, 9.5e-3});
  for (long uid : {HP, LED2643}) {
    for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
      EXPECT_EQ(str(run().at(HP, p, 0, 0).getEquation(0)), str(run().at(uid, p, 0, 0).getEquation(0))) << uid;
      EXPECT_NEAR(296.15, run().at(uid, p, 0, 0).getRefTemperatureK(), 1e-9) << uid;
    }
    EXPECT_NEAR(3.05, valueOf(run(), uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4), 1e-8);
    EXPECT_NEAR(5e-3, valueOf(run(), uid, P::DISSIPATION_FACTOR, 0, 0, 1e4), 1e-9);
  }
}

}  // namespace
