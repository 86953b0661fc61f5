// Covestro's unfilled Makrolon 3208, 3258 and 3638, a separator, the
// flame-retardant Makrolon 6165 X and its variant 6165 X RE
// (zDefinePolycarbonatesP098): counts, identities, the short sheets of the
// 3200 and 3600 grades, the sheet of the 6165 X grades and 6165 X's melts.
#include <gtest/gtest.h>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M3156 = 13823, M3208 = 13826, M3258 = 13827, M3638 = 13828, M6165X = 13675,
               M6165XRE = 13832;

// With the classes of Makrolon 2805 MAS145, 2807 and 3156.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 97, 98}, 8, 12);
  return n;
}

// Five PC grades and a separator tagged "C" between the 3000 grades and
// the 6165 X grades: the 3000 grades unrated, of 150, 147 and 152 C, their
// notes the Vicat temperature alone; 6165 X flame retardant, designated
// PC-FR, and 6165 X RE rated V-0 at 1.2 mm, both without a glass
// transition, 6165 X RE's note 6165 X's after the rating.
TEST(PolycarbonatesP098_Makrolon3208To6165XRE, AppendsFiveGradesAndASeparator) {
  const Polycarbonates only(98, 98, 8, 6);
  // clang-format off
  expectRecordCounts(only, {{M3208, 10, 9},
                            {M3258, 10, 9},
                            {M3638, 10, 8},
                            {-1, 0, 0},
                            {M6165X, 15, 8},
                            {M6165XRE, 11, 8}});
  // clang-format on
  EXPECT_EQ("C", str(only.record(3).getElementFamily()));
  const double tg[] = {423.15, 420.15, 425.15, 0, 0, 0};
  const int vicat[] = {150, 148, 150};
  const Polycarbonates m3158(97, 97, 8, 2);
  for (int i : {0, 1, 2, 4, 5}) {
    const Material& m = only.record(i);
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(tg[i], m.getTg());
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    if (i < 3) {
      EXPECT_EQ(noteWithVicat(m3158.record(1), vicat[i]), str(m.getMaterialNote()));
    }
  }
  const Material &fr = only.record(4), &re = only.record(5);
  EXPECT_EQ("UL 94: V-0 (1.2), " + str(fr.getMaterialNote()), str(re.getMaterialNote()));
  EXPECT_EQ("flame retardant, " + str(re.getComposition()), str(fr.getComposition()));
  EXPECT_EQ(str(re.getOtherNames()) + " Exolon", str(fr.getOtherNames()));
  EXPECT_EQ("PC-FR", str(fr.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  for (int i : {0, 1, 2, 5}) {
    EXPECT_EQ(str(run().byId(MAS145).getComposition()), str(only.record(i).getComposition())) << i;
    EXPECT_EQ("PC", str(only.record(i).getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2))) << i;
  }
}

// The 3000 grades hold 3156's tensile, flexural, conductivity and expansion
// sets with values of their own, 3208 and 3258 the index 1.587, 3638 none
// and 7.0e-5 1/K, whose dL/L reaches 2.4612e-3 at 328.16 K.  Every set cites
// the data sheet with the history 944.
TEST(PolycarbonatesP098_Makrolon3208To6165XRE, ShortSheets) {
  const std::vector<std::pair<int, int>> values = {
      {P::ELASTIC_MODULUS, 0},   {P::YIELD_STRENGTH, 0},    {P::PERCENT_ELONGATION, 1},   {P::FLEXURAL_MODULUS, 0},
      {P::FLEXURAL_STRENGTH, 0}, {P::FLEXURAL_STRENGTH, 1}, {P::REFRACTIVE_INDEX_VS_T, 0}};
  expectSetsOf(run().byId(M3156), run().byId(M3208), values);
  expectSetsOf(run().byId(M3208), run().byId(M3258), {values.begin(), values.end() - 1});
  expectSetsOfApartFrom(run().byId(M3208), run().byId(M3638),
                        {P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::FLEXURAL_MODULUS,
                         P::FLEXURAL_STRENGTH, P::DL_L, P::MTE, P::CTE, P::DENSITY});
  expectNoSets(run().byId(M3638), {P::REFRACTIVE_INDEX_VS_T});
  // clang-format off
  const SingleValue sheets[][7] = {
      {{M3208, P::ELASTIC_MODULUS, 0, 2.35}, {M3208, P::YIELD_STRENGTH, 0, 65}, {M3208, P::PERCENT_ELONGATION, 1, 6.3},
       {M3208, P::FLEXURAL_MODULUS, 0, 2.35}, {M3208, P::FLEXURAL_STRENGTH, 0, 95},
       {M3208, P::FLEXURAL_STRENGTH, 1, 72}, {M3208, P::REFRACTIVE_INDEX_VS_T, 0, 1.587}},
      {{M3258, P::ELASTIC_MODULUS, 0, 2.4}, {M3258, P::YIELD_STRENGTH, 0, 68}, {M3258, P::PERCENT_ELONGATION, 1, 6.2},
       {M3258, P::FLEXURAL_MODULUS, 0, 2.4}, {M3258, P::FLEXURAL_STRENGTH, 0, 96},
       {M3258, P::FLEXURAL_STRENGTH, 1, 73}, {M3258, P::REFRACTIVE_INDEX_VS_T, 0, 1.587}},
      {{M3638, P::ELASTIC_MODULUS, 0, 2.3}, {M3638, P::YIELD_STRENGTH, 0, 64}, {M3638, P::PERCENT_ELONGATION, 1, 6.6},
       {M3638, P::FLEXURAL_MODULUS, 0, 2.3}, {M3638, P::FLEXURAL_STRENGTH, 0, 94},
       {M3638, P::FLEXURAL_STRENGTH, 1, 70}, {M3638, P::PERCENT_ELONGATION, 0, 50}}};
  // clang-format on
  for (const auto& sheet : sheets) expectSingleValues(run(), {std::begin(sheet), std::end(sheet)});
  for (long uid : {M3208, M3258, M3638}) {
    expectBreakElongationIsMinimum(run(), uid, true);
  }
  expectExpansionTriple(run(), M3208, 1.20, 5e-5, 293, 328.16);
  expectExpansionTriple(run(), M3638, 1.20, 6e-5, 293, 328.16);
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(2.2854e-3, valueOf(run(), M3258, P::DL_L, 0, o, 328.16), 1e-12) << o;
    EXPECT_NEAR(2.4612e-3, valueOf(run(), M3638, P::DL_L, 0, o, 328.16), 1e-12) << o;
  }
  EXPECT_NEAR(1.2, valueOf(run(), M3638, P::DENSITY, 0, -1, 293), 5e-5);
  expectMakrolonSheetSources(run(), MAS145, {M3208, M3258, M3638});
}

// The 6165 X grades share one sheet but for the elongation at break, 120 %
// for 6165 X and a minimum of 50 % for 6165 X RE: the surface resistivity,
// 2.35 GPa, a yield of 65 MPa at 6.0 %, the resistivities, 6.5e-5 1/K with
// the density line of 1.20 g/cm3 and a permittivity of 3.1 at 100 Hz and
// 3.0 at 1 MHz; no flexural values, index or dissipation factor.
TEST(PolycarbonatesP098_Makrolon3208To6165XRE, SheetOf6165X) {
  expectSetsOf(run().byId(M6165X), run().byId(M6165XRE), {{P::PERCENT_ELONGATION, 0}});
  expectNoSets(run().byId(M6165XRE), {P::APPARENT_VISCOSITY});
  for (long uid : {M6165X, M6165XRE}) {
    SCOPED_TRACE(uid);
    expectNoSets(run().byId(uid),
                 {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::REFRACTIVE_INDEX_VS_T, P::DISSIPATION_FACTOR});
    expectSingleValues(run(), {{uid, P::ELASTIC_MODULUS, 0, 2.35},
                               {uid, P::YIELD_STRENGTH, 0, 65},
                               {uid, P::PERCENT_ELONGATION, 1, 6.0},
                               {uid, P::THERMAL_CONDUCTIVITY, 0, 0.002}});
    EXPECT_EQ(1e16, valueOf(run(), uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
    expectResistivityPair(run(), uid, 0, 1e14);
    EXPECT_NEAR(3.1, valueOf(run(), uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-8);
    EXPECT_NEAR(3.0, valueOf(run(), uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-8);
    expectExpansionTriple(run(), uid, 1.20, 5e-5, 293, 328.16);
  }
  expectSingleValues(run(), {{M6165X, P::PERCENT_ELONGATION, 0, 120}, {M6165XRE, P::PERCENT_ELONGATION, 0, 50}});
  expectBreakElongationIsMinimum(run(), M6165X, false);
  expectBreakElongationIsMinimum(run(), M6165XRE, true);
  FeAlloysTest::expectSameCurve(run().at(MAS145, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0),
                                run().at(M6165X, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
  expectMakrolonSheetSources(run(), MAS145, {M6165X, M6165XRE});
}

// 6165 X's melts, quartic segments in ln-ln, give 811.3, 360.3 and 26.83
// Pa-s at 260 C and 99.25, 84.91 and 16.44 Pa-s at 320 C, thin with shear
// rate and temperature, meet at 1300 1/s and lie below 2807's.
TEST(PolycarbonatesP098_Makrolon3208To6165XRE, Melts) {
  const double melts[4][3] = {
      {811.26, 360.33, 26.833}, {358.49, 227.16, 22.509}, {179.37, 137.76, 19.236}, {99.246, 84.909, 16.435}};
  expectNotelessMeltsThin(run(), M6165X, melts, 1e-4, 533.15, 20);
  for (int o = 0; o < 4; ++o) {
    expectSegmentDegrees(run().at(M6165X, P::APPARENT_VISCOSITY, 1, o), {4, 4});
    for (double rate : {25.0, 1300.0, 50000.0}) {
      EXPECT_LT(valueOf(run(), M6165X, P::APPARENT_VISCOSITY, 1, o, rate),
                valueOf(run(), M2807, P::APPARENT_VISCOSITY, 1, o, rate))
          << o << " at " << rate;
    }
  }
}

}  // namespace
