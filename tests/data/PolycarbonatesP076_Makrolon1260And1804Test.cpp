// Covestro's unfilled Makrolon 1260 and 1804 (zDefinePolycarbonatesP076):
// counts, identities, their sheets' values and sources, expansion, density
// and dielectric lines, and 1260's yield lines, tensile curves, melts and
// isobars.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M1248 = 13789, M1260 = 13684, M1804 = 13790;

// From the class of Makrolon 1248 on.
const Polycarbonates& run() {
  static const Polycarbonates n(75, 76, 8, 8);
  return n;
}

// Two designated PC grades, no separator; only 1804 with a glass
// transition, neither filled.
TEST(PolycarbonatesP076_Makrolon1260And1804, AppendsTwoGrades) {
  const Polycarbonates only(76, 76, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M1260, 32, 9},
                            {M1804, 12, 12}});
  // clang-format on
  expectDesignatedPCGrades(only, {0, 421.15});
}

// The sheets' single values; 1260's elongation at break no minimum and
// without a yield value, 1804's a minimum, worded as 1248's; 1804's index
// worded and placed as 1248's.  The surface resistivities cite the
// Makroblend product range with the history 992, every other set the data
// sheet with 944.
TEST(PolycarbonatesP076_Makrolon1260And1804, TheSheetsValuesAndSources) {
  // clang-format off
  expectSingleValues(run(), {
      {M1260, P::ELASTIC_MODULUS, 0, 2.35},  {M1260, P::PERCENT_ELONGATION, 0, 100},
      {M1260, P::FLEXURAL_MODULUS, 0, 2.35}, {M1260, P::FLEXURAL_STRENGTH, 0, 93}, {M1260, P::FLEXURAL_STRENGTH, 1, 72},
      {M1260, P::THERMAL_CONDUCTIVITY, 0, 0.002},
      {M1804, P::ELASTIC_MODULUS, 0, 2.4},   {M1804, P::YIELD_STRENGTH, 0, 65},
      {M1804, P::PERCENT_ELONGATION, 0, 50}, {M1804, P::PERCENT_ELONGATION, 1, 6.2},
      {M1804, P::FLEXURAL_MODULUS, 0, 2.4},  {M1804, P::FLEXURAL_STRENGTH, 0, 96}, {M1804, P::FLEXURAL_STRENGTH, 1, 72},
      {M1804, P::THERMAL_CONDUCTIVITY, 0, 0.002}, {M1804, P::REFRACTIVE_INDEX_VS_T, 0, 1.587}});
  // clang-format on
  expectBreakElongationIsMinimum(run(), M1260, false);
  expectBreakElongationIsMinimum(run(), M1804, true);
  EXPECT_FALSE(run().at(M1260, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
  EXPECT_EQ(str(run().at(M1248, P::PERCENT_ELONGATION, 0, 0).getNote()),
            str(run().at(M1804, P::PERCENT_ELONGATION, 0, 0).getNote()));
  const BlockOfData &index = run().at(M1804, P::REFRACTIVE_INDEX_VS_T, 0, 0),
                    &model = run().at(M1248, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ(str(model.getNote()), str(index.getNote()));
  EXPECT_EQ(model.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
            index.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  expectMakrolonSheetSources(run(), M1248, {M1260, M1804});
}

// The resistivity pairs worded as 1248's; 1260's expansion of 7.0e-5 1/K
// and 1804's of 6.5e-5, each with the density line of 1.20 g/cm3; the
// dielectric lines through the values at 100 Hz and 1 MHz.
TEST(PolycarbonatesP076_Makrolon1260And1804, ResistivitiesExpansionAndDielectricLines) {
  expectDataSheetElectrical(run(), {M1260, 1e14, 3.1, 3.0, 0.001, 0.01});
  expectDataSheetElectrical(run(), {M1804, 1e14, 3.1, 3.0, 0.0008, 0.0095});
  for (long uid : {M1260, M1804})
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ(str(run().at(M1248, p, 0, 0).getNote()), str(run().at(uid, p, 0, 0).getNote())) << uid << " " << p;
  expectExpansionTriple(run(), M1260, 1.20, 6e-5, 293, 328.16);
  expectExpansionTriple(run(), M1804, 1.20, 5e-5, 293, 328.16);
  EXPECT_NEAR(2.4612e-3, valueOf(run(), M1260, P::DL_L, 0, 2, 328.16), 1e-12);
  EXPECT_NEAR(2.2854e-3, valueOf(run(), M1804, P::DL_L, 0, 2, 328.16), 1e-12);
  EXPECT_NEAR(1.19113, valueOf(run(), M1260, P::DENSITY, 0, -1, 328.16), 5e-6);
  EXPECT_NEAR(1.19176, valueOf(run(), M1804, P::DENSITY, 0, -1, 328.16), 5e-6);
}

// 1260's yield lines from 233 to 393.16 K; its tensile curves at 50 mm/min
// from -40 to 120 C start at zero, rise to their ends on the yield lines (the
// sheet's curve at -40 C easing by 0.12 MPa past its peak) and soften with
// temperature, the one at 23 C starting at the tensile modulus.
TEST(PolycarbonatesP076_Makrolon1260And1804, M1260sYieldLinesAndTensileCurves) {
  EXPECT_NEAR(61.83, valueOf(run(), M1260, P::YIELD_STRENGTH, 0, 0, 296.15), 5e-3);
  EXPECT_NEAR(5.557, valueOf(run(), M1260, P::PERCENT_ELONGATION, 0, 1, 296.15), 5e-4);
  const BlockOfData& coldest = run().at(M1260, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_NEAR(56.871, DataTest::polynomialValue(coldest.getEquation(0), 0.0285), 5e-4);
  EXPECT_NEAR(56.871, DataTest::polynomialValue(coldest.getEquation(1), 0.0285), 5e-4);
  EXPECT_NEAR(81.733, DataTest::polynomialValue(coldest.getEquation(1), 0.072), 5e-4);
  EXPECT_NEAR(81.733, DataTest::polynomialValue(coldest.getEquation(2), 0.072), 5e-4);
  EXPECT_NEAR(81.943, valueAt(coldest, P::ENG_STRESS_ENG_STRAIN, 0.0834), 5e-4);
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = run().at(M1260, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
        << o;
    EXPECT_EQ(3, d.getNumOfEqu()) << o;
  }
  expectTensileFamilyOnYieldLines(run(), M1260, 8, {}, 0.15, 0.025, 1.0);
  expectModuliFallWithTemperature(run(), M1260, 8, 1500, 3, 2350, 0.01);
}

// 1260's melts without a note thin with shear rate and temperature; its
// isobars are 1248's.
TEST(PolycarbonatesP076_Makrolon1260And1804, M1260sMeltsAndIsobars) {
  const double melts[3][3] = {{288.97, 164.53, 24.614}, {150.77, 104.41, 18.606}, {86.391, 66.237, 14.438}};
  expectNotelessMeltsThin(run(), M1260, melts, 5e-4, 553.15, 20);
  expectIsobarsOf(run(), M1248, M1260);
  EXPECT_NEAR(0.97302, valueOf(run(), M1260, P::SPECIFIC_VOLUME, 0, -1, 593.16), 5e-6);
  EXPECT_EQ(200.0, run().at(M1260, P::SPECIFIC_VOLUME, 6).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
