// Covestro's flame-retardant Makrolon 6485 and 6487
// (zDefinePolycarbonatesP101): counts, identities, the one sheet of both
// but for five values, its yield lines and tensile curves fitted after the
// sheet's first segment at 23 C, its melts and 2807's isobars.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M6265X = 13676, M6485 = 13681, M6487 = 13682;

// With the classes of Makrolon 2805 MAS145, 2807 and 6265 X.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 99, 101}, 8, 7);
  return n;
}

// Two flame-retardant PC grades of 142 and 141 C, named, designated and
// composed as 6265 X: 6485 rated V-0/V-1 at 1.5/0.75 mm with a Vicat
// temperature of 144 C, 6487 V-0 at 1.5 mm with 141 C.
TEST(PolycarbonatesP101_Makrolon6485And6487, AppendsTwoGrades) {
  const Polycarbonates only(101, 101, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M6485, 33, 9},
                            {M6487, 33, 9}});
  // clang-format on
  expectDesignatedPCGrades(only, {415.15, 414.15});
  const std::string rated[] = {"V-0/V-1 (1.5/0.75)", "V-0 (1.5)"};
  const int vicat[] = {144, 141};
  const Material& model = run().byId(M6265X);
  for (int i = 0; i < 2; ++i) {
    const Material& m = only.record(i);
    std::string note = noteWithVicat(model, vicat[i]);
    note.replace(note.find("V-0 (1.2)"), 9, rated[i]);
    EXPECT_EQ(note, str(m.getMaterialNote())) << i;
    EXPECT_EQ(str(model.getOtherNames()), str(m.getOtherNames())) << i;
    EXPECT_EQ(str(model.getComposition()), str(m.getComposition())) << i;
    EXPECT_EQ("PC-FR", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2))) << i;
  }
}

// Both hold 6265 X's single values and lines but for their own moduli,
// elongations at break and flexural strengths; 6487 holds 6485's but for
// those.  Every set cites the data sheet with the history 944, the surface
// resistivities with 992.
TEST(PolycarbonatesP101_Makrolon6485And6487, SheetValues) {
  const std::vector<std::pair<int, int>> values = {{P::ELASTIC_MODULUS, 0},
                                                   {P::PERCENT_ELONGATION, 0},
                                                   {P::FLEXURAL_MODULUS, 0},
                                                   {P::FLEXURAL_STRENGTH, 0},
                                                   {P::FLEXURAL_STRENGTH, 1}};
  expectSetsOf(run().byId(M6485), run().byId(M6487), values);
  expectSameValues(run().byId(M6265X), run().byId(M6485),
                   {P::PERCENT_ELONGATION, P::FLEXURAL_STRENGTH, P::YIELD_STRENGTH, P::ENG_STRESS_ENG_STRAIN,
                    P::APPARENT_VISCOSITY});
  // clang-format off
  expectSingleValues(run(), {
      {M6485, P::ELASTIC_MODULUS, 0, 2.4},   {M6485, P::PERCENT_ELONGATION, 0, 120},
      {M6485, P::FLEXURAL_MODULUS, 0, 2.4},  {M6485, P::FLEXURAL_STRENGTH, 0, 98},
      {M6485, P::FLEXURAL_STRENGTH, 1, 74},  {M6487, P::ELASTIC_MODULUS, 0, 2.45},
      {M6487, P::PERCENT_ELONGATION, 0, 115}, {M6487, P::FLEXURAL_MODULUS, 0, 2.45},
      {M6487, P::FLEXURAL_STRENGTH, 0, 99},  {M6487, P::FLEXURAL_STRENGTH, 1, 75}});
  // clang-format on
  for (long uid : {M6485, M6487}) {
    expectBreakElongationIsMinimum(run(), uid, false);
    expect6p5SheetLines(run(), {uid, 1e14, 3.1, 3.0, 8e-4, 9e-3}, 1.20, 5e-5, 1.200012, 1.191765);
  }
  expectMakrolonSheetSources(run(), MAS145, {M6485, M6487});
}

// The yield lines give 64.26 MPa and 6.00 % at 296.15 K.  The 23 C curve
// starts with the sheet's segment, 2.64 GPa at zero and 51.92 MPa at 2.92 %;
// the 90 C curve holds the sheet's 43.20 MPa from 3.26 % on; every curve
// rises from zero to its yield, on the yield line within 2 %, the initial
// slope falling from 2.92 to 2.21 GPa.
TEST(PolycarbonatesP101_Makrolon6485And6487, YieldLinesAndTensileCurves) {
  EXPECT_NEAR(64.26, valueOf(run(), M6485, P::YIELD_STRENGTH, 0, 0, 296.15), 5e-3);
  EXPECT_NEAR(6.00, valueOf(run(), M6485, P::PERCENT_ELONGATION, 0, 1, 296.15), 5e-3);
  const BlockOfData& room = run().at(M6485, P::ENG_STRESS_ENG_STRAIN, 0, 3);
  EXPECT_NEAR(51.918, DataTest::polynomialValue(room.getEquation(0), 0.0292), 1e-3);
  EXPECT_EQ("4.31973730E+01", str(run().at(M6485, P::ENG_STRESS_ENG_STRAIN, 0, 6).getEquation(2)));
  expectYieldFamily(
      run(),
      {M6485, {89.1218, 80.6164, 72.6813, 64.2611, 58.5222, 52.2981, 43.1974, 37.048}, 0.02, 0.45, 2200, 3, 2642.68});
  const std::vector<std::vector<int>> degrees = {{4, 4},    {4, 4}, {4, 4, 4}, {3, 4},
                                                 {4, 4, 4}, {4, 4}, {4, 4, 0}, {4, 4}};
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(M6485, P::ENG_STRESS_ENG_STRAIN, 0, o);
    expectSegmentDegrees(d, degrees[o]);
    EXPECT_NEAR(0.01, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12);
    FeAlloysTest::expectSameCurve(d, run().at(M6487, P::ENG_STRESS_ENG_STRAIN, 0, o));
  }
}

// The melts thin with shear rate and temperature through 2335, 600.4 and
// 29.7 Pa-s at 260 C, the first segment the sheet's, and 233, 169 and 21.2
// Pa-s at 320 C; their segments meet with one slope.  The isobars are
// 2807's.
TEST(PolycarbonatesP101_Makrolon6485And6487, MeltsAndIsobars) {
  const double melts[4][3] = {
      {2334.8, 600.4, 29.717}, {1050.6, 429.64, 26.885}, {484.89, 280.56, 24.019}, {233.38, 169.04, 21.158}};
  expectNotelessMeltsThin(run(), M6485, melts, 1e-4, 533.15, 20);
  for (int k = 0; k < 7; ++k) {
    FeAlloysTest::expectSameCurve(run().at(M2807, P::SPECIFIC_VOLUME, k), run().at(M6485, P::SPECIFIC_VOLUME, k));
  }
}

}  // namespace
