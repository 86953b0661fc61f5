// Covestro's unfilled Makrolon 2607 and 2608 (zDefinePolycarbonatesP087):
// counts, identities, 2607's sheet and curves shared with Makrolon 2605,
// 2608's shared with Makrolon 2408.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M2408 = 13801, M2605 = 13667, M2607 = 13668, M2608 = 13807;

// With the classes of Makrolon 2408 and 2605.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{83, 86, 87}, 8, 6);
  return n;
}

// Two PC grades, no separator: 2607 rated with a glass transition of 143 C,
// 2608 without a rating or breakdown strength with one of 148 C.
TEST(PolycarbonatesP087_Makrolon2607And2608, AppendsTwoGrades) {
  const Polycarbonates only(87, 87, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M2607, 33, 10},
                            {M2608, 10,  9}});
  // clang-format on
  expectDesignatedPCGrades(only, {416.15, 421.15});
  EXPECT_EQ(19u, propertyCount(only.record(0)));
  EXPECT_EQ(11u, propertyCount(only.record(1)));
  EXPECT_EQ(0u, str(only.record(0).getMaterialNote()).find("UL 94"));
  EXPECT_EQ(std::string::npos, str(only.record(1).getMaterialNote()).find("breakdown"));
  EXPECT_EQ(str(only.record(0).getComposition()), str(only.record(1).getComposition()));
  expectNoSets(only.record(1),
               {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR, P::ENG_STRESS_ENG_STRAIN});
}

// 2607 holds 2605's sets, curves included, but for its flexural strengths
// and index, and its flexural modulus, of 2605's value, cites the data
// sheet; 2608 holds 2408's sets.  Every set cites the data sheet with the
// history 944, the surface resistivity with 992.
TEST(PolycarbonatesP087_Makrolon2607And2608, SheetsOf2605And2408) {
  expectSetsOfApartFrom(run().byId(M2605), run().byId(M2607),
                        {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::REFRACTIVE_INDEX_VS_T});
  expectSameValues(run().byId(M2605), run().byId(M2607), {P::FLEXURAL_STRENGTH, P::REFRACTIVE_INDEX_VS_T});
  expectSetsOf(run().byId(M2408), run().byId(M2608));
  // clang-format off
  expectSingleValues(run(), {
      {M2607, P::PERCENT_ELONGATION, 0, 120},    {M2607, P::FLEXURAL_MODULUS, 0, 2.4},
      {M2607, P::FLEXURAL_STRENGTH, 0, 98},      {M2607, P::FLEXURAL_STRENGTH, 1, 74},
      {M2607, P::REFRACTIVE_INDEX_VS_T, 0, 1.586},
      {M2608, P::ELASTIC_MODULUS, 0, 2.35},      {M2608, P::YIELD_STRENGTH, 0, 65},
      {M2608, P::PERCENT_ELONGATION, 0, 50},     {M2608, P::PERCENT_ELONGATION, 1, 6.3},
      {M2608, P::FLEXURAL_MODULUS, 0, 2.35},     {M2608, P::FLEXURAL_STRENGTH, 0, 96},
      {M2608, P::FLEXURAL_STRENGTH, 1, 72},      {M2608, P::REFRACTIVE_INDEX_VS_T, 0, 1.586}});
  // clang-format on
  expectBreakElongationIsMinimum(run(), M2607, false);
  expectBreakElongationIsMinimum(run(), M2608, true);
  expectMakrolonSheetSources(run(), M2605, {M2607});
  EXPECT_EQ(referenceOf(run(), M2605, P::ELASTIC_MODULUS, 0), referenceOf(run(), M2607, P::FLEXURAL_MODULUS, 0));
  for (long uid : {M2607, M2608}) {
    SCOPED_TRACE(uid);
    expectExpansionTriple(run(), uid, 1.20, 5e-5, 293, 328.16);
    EXPECT_NEAR(1.200012, valueOf(run(), uid, P::DENSITY, 0, -1, 293), 5e-7);
    EXPECT_NEAR(1.191765, valueOf(run(), uid, P::DENSITY, 0, -1, 328.16), 5e-7);
  }
  expectDataSheetElectrical(run(), {M2607, 1e14, 3.1, 3.0, 5e-4, 9e-3});
}

// 2607's curves are 2605's, their stress-strain curves starting at zero,
// every segment after the first a full quartic.
TEST(PolycarbonatesP087_Makrolon2607And2608, CurvesOf2605) {
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(M2607, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(0.0, valueOf(run(), M2607, P::ENG_STRESS_ENG_STRAIN, 0, o, 0));
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const std::string text = str(d.getEquation(k));
      EXPECT_EQ(4, segmentDegree(d, k)) << k;
      EXPECT_EQ(5, (int)std::count(text.begin(), text.end(), 'E')) << k;
    }
  }
  expectYieldFamily(run(),
                    {M2607, {88.7433, 81.17, 73.36, 64.62, 59.3, 52.93, 43.87, 37.83}, 0.02, 0.4, 1600, 3, 2400});
  EXPECT_NEAR(64.75, valueOf(run(), M2607, P::YIELD_STRENGTH, 0, 0, 296.15), 5e-3);
  EXPECT_NEAR(1750.3, valueOf(run(), M2607, P::APPARENT_VISCOSITY, 1, 0, 25), 0.1);
}

}  // namespace
