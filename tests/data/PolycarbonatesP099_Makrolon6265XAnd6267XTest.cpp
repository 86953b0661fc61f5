// Covestro's flame-retardant Makrolon 6265 X and 6267 X
// (zDefinePolycarbonatesP099): counts, identities, the one sheet of both
// but for three values, its yield lines and tensile curves fitted after the
// sheet's first segment at -40 C, its melts and 2807's isobars.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M2865 = 13674, M6265X = 13676, M6267X = 13677;

// With the classes of Makrolon 2805 MAS145, 2807 and 2865.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 93, 99}, 8, 7);
  return n;
}

// Two flame-retardant PC grades without a glass transition, rated V-0 at
// 1.2 and 1.5 mm, of 145 and 142 C, named, designated and composed as
// Makrolon 2865.
TEST(PolycarbonatesP099_Makrolon6265XAnd6267X, AppendsTwoGrades) {
  const Polycarbonates only(99, 99, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M6265X, 33, 9},
                            {M6267X, 33, 9}});
  // clang-format on
  expectDesignatedPCGrades(only, {0, 0});
  const std::string rated[] = {"V-0 (1.2)", "V-0 (1.5)"};
  const int vicat[] = {145, 142};
  const Material& model = run().byId(M2865);
  for (int i = 0; i < 2; ++i) {
    const Material& m = only.record(i);
    std::string note = noteWithVicat(run().byId(MAS145), vicat[i]);
    note.replace(note.find("V-2/HB (0.75/2.5)"), 17, rated[i]);
    EXPECT_EQ(note, str(m.getMaterialNote())) << i;
    EXPECT_EQ(str(model.getOtherNames()), str(m.getOtherNames())) << i;
    EXPECT_EQ(str(model.getComposition()), str(m.getComposition())) << i;
    EXPECT_EQ(str(model.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)),
              str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)))
        << i;
  }
}

// Both hold one sheet but for 6267 X's tensile modulus and flexural
// strengths: 120 % at break, no minimum, no refractive index or yield
// values, 6.5e-5 1/K with the density line of 1.20 g/cm3 and a dissipation
// factor rising from 0.0008 at 100 Hz to 0.009 at 1 MHz.  Every set cites the
// data sheet with the history 944, the surface resistivities with 992.
TEST(PolycarbonatesP099_Makrolon6265XAnd6267X, SheetValues) {
  expectSetsOf(run().byId(M6265X), run().byId(M6267X),
               {{P::ELASTIC_MODULUS, 0}, {P::FLEXURAL_STRENGTH, 0}, {P::FLEXURAL_STRENGTH, 1}});
  // clang-format off
  expectSingleValues(run(), {
      {M6265X, P::ELASTIC_MODULUS, 0, 2.4},   {M6265X, P::PERCENT_ELONGATION, 0, 120},
      {M6265X, P::FLEXURAL_MODULUS, 0, 2.4},  {M6265X, P::FLEXURAL_STRENGTH, 0, 96},
      {M6265X, P::FLEXURAL_STRENGTH, 1, 73},  {M6265X, P::THERMAL_CONDUCTIVITY, 0, 0.002},
      {M6267X, P::ELASTIC_MODULUS, 0, 2.45},  {M6267X, P::FLEXURAL_STRENGTH, 0, 97},
      {M6267X, P::FLEXURAL_STRENGTH, 1, 74}});
  // clang-format on
  for (long uid : {M6265X, M6267X}) {
    SCOPED_TRACE(uid);
    expectNoSets(run().byId(uid), {P::REFRACTIVE_INDEX_VS_T});
    EXPECT_FALSE(run().at(uid, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
    expectBreakElongationIsMinimum(run(), uid, false);
    EXPECT_EQ(1e16, valueOf(run(), uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    expect6p5SheetLines(run(), {uid, 1e14, 3.1, 3.0, 8e-4, 9e-3}, 1.20, 5e-5, 1.200012, 1.191765);
  }
  expectMakrolonSheetSources(run(), MAS145, {M6265X, M6267X});
}

// The yield lines give 86.01, 63.50 and 37.74 MPa at 233, 296.15 and 393.16
// K.  The -40 C curve starts with the sheet's segment, 2.68 GPa at zero and
// 70.26 MPa at 4.13 %; every curve rises from zero to the yield line at its
// temperature, its initial slope falling from 2.68 to 1.97 GPa, 2.4 GPa (the
// tensile modulus) at 23 C.
TEST(PolycarbonatesP099_Makrolon6265XAnd6267X, YieldLinesAndTensileCurves) {
  const double lines[][3] = {{233, 86.007, 8.245}, {296.15, 63.503, 5.917}, {393.16, 37.735, 2.487}};
  for (const auto& l : lines) {
    EXPECT_NEAR(l[1], valueOf(run(), M6265X, P::YIELD_STRENGTH, 0, 0, l[0]), 5e-3) << l[0];
    EXPECT_NEAR(l[2], valueOf(run(), M6265X, P::PERCENT_ELONGATION, 0, 1, l[0]), 5e-3) << l[0];
  }
  const BlockOfData& cold = run().at(M6265X, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_NEAR(70.2565, DataTest::polynomialValue(cold.getEquation(0), 0.0413), 1e-4);
  EXPECT_NEAR(2681.03, valueAt(cold, P::ENG_STRESS_ENG_STRAIN, 1e-7) / 1e-7, 0.05);
  expectYieldFamily(
      run(),
      {M6265X, {85.9484, 78.3357, 71.1763, 63.5033, 58.2172, 52.4174, 44.5676, 37.7374}, 1e-4, 0.5, 1950, 3, 2400});
  for (int o = 0; o < 8; ++o) {
    const BlockOfData& d = run().at(M6265X, P::ENG_STRESS_ENG_STRAIN, 0, o);
    expectSegmentDegrees(d, {4, 4});
    EXPECT_NEAR(0.01, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-12) << o;
  }
}

// The melts thin with shear rate and temperature through about 1754, 528
// and 30 Pa-s at 260 C and 172, 131 and 19.8 Pa-s at 320 C, where a third
// segment starts at 54 1/s; their segments meet with one slope.  The
// isobars are 2807's.
TEST(PolycarbonatesP099_Makrolon6265XAnd6267X, MeltsAndIsobars) {
  const double melts[4][3] = {
      {1753.6, 528.25, 29.978}, {777.14, 361.96, 26.411}, {357.4, 225.63, 23.098}, {171.77, 131.24, 19.844}};
  expectNotelessMeltsThin(run(), M6265X, melts, 1e-4, 533.15, 20);
  const BlockOfData& hot = run().at(M6265X, P::APPARENT_VISCOSITY, 1, 3);
  expectSegmentDegrees(hot, {2, 4, 4});
  EXPECT_EQ(54, hot.getTemperature(1));
  EXPECT_NEAR(valueAt(hot, P::APPARENT_VISCOSITY, 54 * (1 - 1e-9)),
              valueAt(hot, P::APPARENT_VISCOSITY, 54 * (1 + 1e-9)), 1e-3);
  for (int k = 0; k < 7; ++k) {
    FeAlloysTest::expectSameCurve(run().at(M2807, P::SPECIFIC_VOLUME, k), run().at(M6265X, P::SPECIFIC_VOLUME, k));
  }
}

}  // namespace
