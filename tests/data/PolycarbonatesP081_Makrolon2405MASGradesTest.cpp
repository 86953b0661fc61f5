// Covestro's unfilled Makrolon 2405 MAS048, MAS056 and the impact-modified
// MAS057 (zDefinePolycarbonatesP081): counts, identities, and their sheets:
// MAS048 of Makrolon 2258's, MAS056 and MAS057 of one of their own.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M1248 = 13789, M2258 = 13795, MAS048 = 13796, MAS056 = 13797, MAS057 = 13798;

// From the class of Makrolon 1248 on.
const Polycarbonates& run() {
  static const Polycarbonates n(75, 81, 8, 21);
  return n;
}

// Three designated PC grades, no separator; only MAS048 with a glass
// transition and a refractive index.
TEST(PolycarbonatesP081_Makrolon2405MASGrades, AppendsThreeGrades) {
  const Polycarbonates only(81, 81, 8, 3);
  // clang-format off
  expectRecordCounts(only, {{MAS048, 12, 12},
                            {MAS056, 12, 11},
                            {MAS057, 12, 11}});
  // clang-format on
  expectDesignatedPCGrades(only, {417.15, 0, 0});
  EXPECT_EQ(str(only.record(0).getComposition()), str(only.record(1).getComposition()));
  EXPECT_NE(str(only.record(1).getComposition()), str(only.record(2).getComposition()));
  for (int i : {1, 2}) expectNoSets(only.record(i), {P::REFRACTIVE_INDEX_VS_T});
}

// MAS048 holds Makrolon 2258's single values, expansion and dielectric
// lines; MAS057 holds MAS056's sets, worded as MAS048's, with a yield of 62
// MPa at 5.8 %, 2.4 GPa in flexure with 93 and 72 MPa and the dissipation
// factor 0.001 to 0.011.  Every set cites the data sheet with 944 but for
// the surface resistivities.
TEST(PolycarbonatesP081_Makrolon2405MASGrades, TheSheets) {
  expectSetsOf(run().byId(M2258), run().byId(MAS048));
  expectSetsOf(run().byId(MAS056), run().byId(MAS057));
  expectWordedAs(run().byId(MAS048), run().byId(MAS056));
  // clang-format off
  expectSingleValues(run(), {
      {MAS056, P::ELASTIC_MODULUS, 0, 2.4},   {MAS056, P::YIELD_STRENGTH, 0, 62},
      {MAS056, P::PERCENT_ELONGATION, 0, 50}, {MAS056, P::PERCENT_ELONGATION, 1, 5.8},
      {MAS056, P::FLEXURAL_MODULUS, 0, 2.4},  {MAS056, P::FLEXURAL_STRENGTH, 0, 93}, {MAS056, P::FLEXURAL_STRENGTH, 1, 72},
      {MAS056, P::THERMAL_CONDUCTIVITY, 0, 0.002}, {MAS048, P::REFRACTIVE_INDEX_VS_T, 0, 1.586}});
  // clang-format on
  for (long uid : {MAS048, MAS056, MAS057}) expectBreakElongationIsMinimum(run(), uid, true);
  expectMakrolonSheetSources(run(), M1248, {MAS048, MAS056, MAS057});
}

// The resistivity pairs; 6.5e-5 1/K with the density line of 1.20 g/cm3;
// the dielectric lines through the values at 100 Hz and 1 MHz.
TEST(PolycarbonatesP081_Makrolon2405MASGrades, ResistivitiesExpansionAndDielectricLines) {
  expectDataSheetElectrical(run(), {MAS048, 1e14, 3.1, 3.0, 5e-4, 9e-3});
  for (long uid : {MAS056, MAS057}) expectDataSheetElectrical(run(), {uid, 1e14, 3.1, 3.0, 1e-3, 0.011});
  for (long uid : {MAS048, MAS056, MAS057}) {
    SCOPED_TRACE(uid);
    expectExpansionTriple(run(), uid, 1.20, 5e-5, 293, 328.16);
    EXPECT_NEAR(2.2854e-3, valueOf(run(), uid, P::DL_L, 0, 2, 328.16), 1e-12);
    EXPECT_NEAR(1.20001, valueOf(run(), uid, P::DENSITY, 0, -1, 293), 5e-6);
  }
}

}  // namespace
