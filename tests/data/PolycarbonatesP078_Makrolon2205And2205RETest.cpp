// Covestro's unfilled Makrolon 2205 and 2205 RE behind a separator
// (zDefinePolycarbonatesP078): counts, identities, their sheets' values and
// sources, expansion, density and dielectric lines, and 2205's yield lines,
// tensile curves, melts and isobars.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M1248 = 13789, M2205 = 13663, M2205RE = 13793;

// From the class of Makrolon 1248 on.
const Polycarbonates& run() {
  static const Polycarbonates n(75, 78, 8, 14);
  return n;
}

// A separator tagged "C" alone, then the two grades with one identity: the
// PC designation, a glass transition of 145 C, no filler.
TEST(PolycarbonatesP078_Makrolon2205And2205RE, AppendsASeparatorAndTwoGrades) {
  const Polycarbonates only(78, 78, 8, 3);
  // clang-format off
  expectRecordCounts(only, {{-1,       0,  0},
                            {M2205,   33, 10},
                            {M2205RE, 12, 12}});
  // clang-format on
  EXPECT_EQ("C", str(only.record(0).getElementFamily()));
  const Material &m = only.record(1), &re = only.record(2);
  EXPECT_EQ(418.15, m.getTg());
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
  EXPECT_FALSE(str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)).empty());
  EXPECT_EQ(str(m.getOtherNames()), str(re.getOtherNames()));
  EXPECT_EQ(str(m.getComposition()), str(re.getComposition()));
  EXPECT_EQ(str(m.getMaterialNote()), str(re.getMaterialNote()));
  EXPECT_EQ(str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)),
            str(re.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  EXPECT_EQ(m.getTg(), re.getTg());
  EXPECT_EQ((int)m.getGenericPolymerType(), (int)re.getGenericPolymerType());
}

// The sheets' single values; 2205's elongation at break no minimum, 2205
// RE's a minimum with its yield values; 2205's flexural modulus from
// another source.  The surface resistivities cite the Makroblend product
// range with the history 992, every other set the data sheet with 944.
TEST(PolycarbonatesP078_Makrolon2205And2205RE, TheSheetsValuesAndSources) {
  // clang-format off
  expectSingleValues(run(), {
      {M2205, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e16},
      {M2205, P::ELASTIC_MODULUS, 0, 2.4},      {M2205, P::PERCENT_ELONGATION, 0, 120},
      {M2205, P::FLEXURAL_MODULUS, 0, 2.35},    {M2205, P::FLEXURAL_STRENGTH, 0, 97}, {M2205, P::FLEXURAL_STRENGTH, 1, 73},
      {M2205, P::THERMAL_CONDUCTIVITY, 0, 0.002}, {M2205, P::REFRACTIVE_INDEX_VS_T, 0, 1.586},
      {M2205RE, P::YIELD_STRENGTH, 0, 65},      {M2205RE, P::PERCENT_ELONGATION, 0, 50},
      {M2205RE, P::PERCENT_ELONGATION, 1, 6}});
  // clang-format on
  expectBreakElongationIsMinimum(run(), M2205, false);
  expectBreakElongationIsMinimum(run(), M2205RE, true);
  EXPECT_EQ(str(run().at(M1248, P::PERCENT_ELONGATION, 0, 0).getNote()),
            str(run().at(M2205RE, P::PERCENT_ELONGATION, 0, 0).getNote()));
  EXPECT_EQ(str(run().at(M1248, P::REFRACTIVE_INDEX_VS_T, 0, 0).getNote()),
            str(run().at(M2205, P::REFRACTIVE_INDEX_VS_T, 0, 0).getNote()));
  // 2205 RE holds 2205's values and notes but for its yield and elongation
  // values.
  expectSameValues(run().byId(M2205), run().byId(M2205RE), {P::YIELD_STRENGTH, P::PERCENT_ELONGATION});
  expectMakrolonSheetSources(run(), M1248, {M2205RE});
  expectMakrolonSheetSources(run(), M1248, {M2205}, {P::FLEXURAL_MODULUS});
  const std::string brochure = referenceOf(run(), M2205, P::FLEXURAL_MODULUS, 0);
  EXPECT_FALSE(brochure.empty());
  EXPECT_NE(referenceOf(run(), M2205RE, P::FLEXURAL_MODULUS, 0), brochure);
}

// The resistivity pairs; 6.5e-5 1/K in every direction with the density line
// of 1.19 g/cm3; the dielectric lines through the values at 100 Hz and 1 MHz.
TEST(PolycarbonatesP078_Makrolon2205And2205RE, ResistivitiesExpansionAndDielectricLines) {
  for (long uid : {M2205, M2205RE}) {
    SCOPED_TRACE(uid);
    expectDataSheetElectrical(run(), {uid, 1e14, 3.1, 3.0, 5e-4, 9e-3});
    expectExpansionTriple(run(), uid, 1.19, 4.5e-5, 293, 328.16);
    EXPECT_NEAR(2.2854e-3, valueOf(run(), uid, P::DL_L, 0, 0, 328.16), 1e-12);
    EXPECT_NEAR(1.190012, valueOf(run(), uid, P::DENSITY, 0, -1, 293), 5e-7);
    EXPECT_NEAR(1.181834, valueOf(run(), uid, P::DENSITY, 0, -1, 328.16), 5e-7);
  }
}

// 2205's yield lines from 233 to 393.16 K; its tensile curves at 50 mm/min
// from -40 to 120 C start at zero, rise to their ends at the sheet's yield
// points near the yield lines and soften with temperature, the one at 23 C
// starting at the tensile modulus.
TEST(PolycarbonatesP078_Makrolon2205And2205RE, M2205sYieldLinesAndTensileCurves) {
  EXPECT_NEAR(87.37, valueOf(run(), M2205, P::YIELD_STRENGTH, 0, 0, 233), 5e-3);
  EXPECT_NEAR(64.01, valueOf(run(), M2205, P::YIELD_STRENGTH, 0, 0, 296.15), 5e-3);
  EXPECT_NEAR(40.20, valueOf(run(), M2205, P::YIELD_STRENGTH, 0, 0, 393.16), 5e-3);
  EXPECT_NEAR(5.54, valueOf(run(), M2205, P::PERCENT_ELONGATION, 0, 1, 296.15), 5e-3);
  const BlockOfData& coldest = run().at(M2205, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_NEAR(77.28, DataTest::polynomialValue(coldest.getEquation(0), 0.0474), 5e-3);
  EXPECT_NEAR(77.28, DataTest::polynomialValue(coldest.getEquation(1), 0.0474), 5e-3);
  const double knees[8][2] = {{0.0474, 77.28}, {0.0316, 60.00}, {0.029, 55.35},  {0.0286, 51.89},
                              {0.027, 48.07},  {0.021, 39.29},  {0.0123, 23.79}, {0.019, 30.22}};
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = run().at(M2205, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
        << o;
    EXPECT_EQ(o == 6 ? 3 : 2, d.getNumOfEqu()) << o;
    EXPECT_NEAR(knees[o][1], valueAt(d, P::ENG_STRESS_ENG_STRAIN, knees[o][0]), 5e-3) << o;
  }
  EXPECT_NEAR(41.97, valueOf(run(), M2205, P::ENG_STRESS_ENG_STRAIN, 0, 6, 0.025), 5e-3);
  expectYieldFamily(run(),
                    {M2205, {87.55, 78.58, 72.42, 64.11, 59.17, 53.18, 45.48, 40.66}, 0.015, 0.5, 1500, 3, 2400});
}

// 2205's melts without a note thin with shear rate and temperature through
// the sheet's viscosities, the one at 320 C in three segments; its isobars
// are 1248's.
TEST(PolycarbonatesP078_Makrolon2205And2205RE, M2205sMeltsAndIsobars) {
  const double melts[4][3] = {
      {562.9, 302.1, 19.07}, {254.2, 182.0, 17.50}, {128.1, 106.8, 15.88}, {71.76, 64.54, 14.13}};
  expectNotelessMeltsThin(run(), M2205, melts, 2e-4, 533.15, 20);
  const BlockOfData& hottest = run().at(M2205, P::APPARENT_VISCOSITY, 1, 3);
  ASSERT_EQ(3, hottest.getNumOfEqu());
  EXPECT_NEAR(70.81, valueAt(hottest, P::APPARENT_VISCOSITY, 180 * (1 - 1e-9)), 1e-5 * 70.81);
  EXPECT_NEAR(70.81, valueAt(hottest, P::APPARENT_VISCOSITY, 180 * (1 + 1e-9)), 1e-5 * 70.81);
  expectIsobarsOf(run(), M1248, M2205);
  EXPECT_NEAR(0.8340, valueOf(run(), M2205, P::SPECIFIC_VOLUME, 0, -1, 303), 5e-5);
  EXPECT_NEAR(0.9730, valueOf(run(), M2205, P::SPECIFIC_VOLUME, 0, -1, 593.16), 5e-5);
}

}  // namespace
