// Covestro's flame-retardant Makrolon 2665 and 2665 MAS071
// (zDefinePolycarbonatesP089): counts, identities, and the sheets they share
// with Makrolon 2605 and 2605 RE.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M2605 = 13667, M2605RE = 13806, M2665 = 13672, MAS071 = 13810;

// With the class of Makrolon 2605 and 2605 RE.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{86, 89}, 8, 4);
  return n;
}

// Two flame-retardant PC grades, no separator, of one composition, note and
// glass transition of 144 C; only 2665 is designated PC-FR.
TEST(PolycarbonatesP089_Makrolon2665AndMAS071, AppendsTwoGrades) {
  const Polycarbonates only(89, 89, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M2665,  33, 10},
                            {MAS071, 12, 12}});
  // clang-format on
  expectDesignatedPCGrades(only, {417.15, 417.15});
  const Material &grade = only.record(0), &variant = only.record(1);
  EXPECT_EQ("flame retardant, unfilled, PC", str(grade.getComposition()));
  expectTwinOfOneNote(only, {19, 16}, true);
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  EXPECT_EQ("PC-FR", str(grade.getMaterialStandard(iso)));
  EXPECT_EQ("PC", str(variant.getMaterialStandard(iso)));
  EXPECT_NE(str(grade.getOtherNames()), str(variant.getOtherNames()));
}

// 2665 holds 2605's sets, curves included, but for its elongation at break,
// its flexural modulus, of 2605's value cited from the data sheet, and its
// index; MAS071 holds 2605 RE's sets but for its index.  Every set cites
// the data sheet with the history 944, the surface resistivities with 992.
TEST(PolycarbonatesP089_Makrolon2665AndMAS071, SheetsOf2605And2605RE) {
  expectSetsOfApartFrom(run().byId(M2605), run().byId(M2665),
                        {P::PERCENT_ELONGATION, P::FLEXURAL_MODULUS, P::REFRACTIVE_INDEX_VS_T});
  expectSameValues(run().byId(M2605), run().byId(M2665), {P::PERCENT_ELONGATION, P::REFRACTIVE_INDEX_VS_T});
  expectSetsOf(run().byId(M2605RE), run().byId(MAS071), {{P::REFRACTIVE_INDEX_VS_T, 0}});
  // clang-format off
  expectSingleValues(run(), {
      {M2665, P::PERCENT_ELONGATION, 0, 130},     {M2665, P::FLEXURAL_MODULUS, 0, 2.4},
      {M2665, P::REFRACTIVE_INDEX_VS_T, 0, 1.586}, {MAS071, P::REFRACTIVE_INDEX_VS_T, 0, 1.586},
      {MAS071, P::YIELD_STRENGTH, 0, 66},         {MAS071, P::PERCENT_ELONGATION, 0, 50},
      {MAS071, P::PERCENT_ELONGATION, 1, 6.1}});
  // clang-format on
  expectBreakElongationIsMinimum(run(), M2665, false);
  expectBreakElongationIsMinimum(run(), MAS071, true);
  expectMakrolonSheetSources(run(), M2605RE, {M2665, MAS071});
  for (long uid : {M2665, MAS071}) expectMakrolon6p5Sheet(run(), uid);
}

// 2665's curves are 2605's: its tensile family, every curve from zero, the
// one at 90 C of three segments ending at 3.43 %.
TEST(PolycarbonatesP089_Makrolon2665AndMAS071, CurvesOf2605) {
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(M2665, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(o == 6 ? 3 : 2, d.getNumOfEqu());
    EXPECT_NEAR(0.01, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12);
  }
  EXPECT_EQ(0.0343, run().at(M2665, P::ENG_STRESS_ENG_STRAIN, 0, 6).getTemperature(3));
  expectYieldFamily(run(),
                    {M2665, {88.7433, 81.17, 73.36, 64.62, 59.3, 52.93, 43.87, 37.83}, 0.02, 0.4, 1600, 3, 2400});
  const double melts[4][3] = {
      {1750.3, 528.0, 29.97}, {744.2, 363.3, 25.89}, {357.3, 234.4, 22.7}, {191.2, 148.8, 20.04}};
  expectNotelessMeltsThin(run(), M2665, melts, 2e-4, 533.15, 20);
  for (int k = 0; k < 7; ++k) {
    FeAlloysTest::expectSameCurve(run().at(M2605, P::SPECIFIC_VOLUME, k), run().at(M2665, P::SPECIFIC_VOLUME, k));
  }
}

}  // namespace
