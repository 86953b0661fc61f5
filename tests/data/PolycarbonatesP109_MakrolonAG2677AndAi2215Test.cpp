// Covestro's UV-stabilised Makrolon AG2677 and AG2677 RE, the separator and
// the unfilled Makrolon Ai2215 (zDefinePolycarbonatesP109): counts,
// identity, the sheet of AG2677 with Makrolon 2807's yield lines, tensile
// curves and isobars, 2605's melts and AG2477's shade spectra, AG2677 RE's
// sheet with its yield values, and Ai2215's short sheet.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long M2605 = 13667, MAS145 = 13811, AG2477 = 13836, AG2677 = 13838, AG2677RE = 13839, AI2215 = 13840;

// With the classes of Makrolon 2605, 2807 and 2805 MAS145, and AG2477.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{86, 91, 108, 109}, 8, 13);
  return n;
}

// Two grades, the separator, tagged "C", and Ai2215.
TEST(PolycarbonatesP109_MakrolonAG2677AndAi2215, AppendsFourRecords) {
  const Polycarbonates only(109, 109, 8, 4);
  expectRecordCounts(only, {{AG2677, 41, 10}, {AG2677RE, 12, 12}, {-1, 0, 0}, {AI2215, 10, 7}});
  EXPECT_EQ("C", str(only.record(2).getElementFamily()));
}

// UV-stabilised PC grades named and designated as Makrolon 2805 MAS145,
// their composition its after "UV-stabilized, ", rated as it at 0.75/2.5 mm
// but of the Vicat temperature 143 C, a glass transition of 144 C; Ai2215
// named and composed as MAS145, its note the Vicat temperature of 145 C
// alone, without a glass transition.
TEST(PolycarbonatesP109_MakrolonAG2677AndAi2215, Identity) {
  const Material& pc = run().byId(MAS145);
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  for (long uid : {AG2677, AG2677RE, AI2215}) {
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(pc.getOtherNames()), str(m.getOtherNames()));
    EXPECT_EQ(str(pc.getMaterialStandard(iso)), str(m.getMaterialStandard(iso)));
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getFillerContentWtPct());
    EXPECT_EQ(uid == AI2215 ? 0.0 : 417.15, m.getTg());
    if (uid == AI2215) {
      EXPECT_EQ(str(pc.getComposition()), str(m.getComposition()));
      EXPECT_EQ(noteWithVicat(run().byId(AG2477), 145), str(m.getMaterialNote()));
    } else {
      EXPECT_EQ("UV-stabilized, " + str(pc.getComposition()), str(m.getComposition()));
      EXPECT_EQ(noteWithVicat(pc, 143), str(m.getMaterialNote()));
    }
  }
}

// AG2677's sheet: 2.4 GPa, 120 % at break, the flexural values 2.4 GPa, 98
// and 74 MPa, the index 1.586, 0.002 W/cm-K and Makrolon 2407 RE's lines;
// AG2677 RE's the same with 67 MPa at yield at 6.1 %, its other sets
// AG2677's.
TEST(PolycarbonatesP109_MakrolonAG2677AndAi2215, SheetValues) {
  expectSheetValues(run(), {{AG2677, 2.4, 0, 120, 0, 2.4, 98, 74, 1.586, false},
                            {AG2677RE, 2.4, 67, 120, 6.1, 2.4, 98, 74, 1.586, false}});
  for (long uid : {AG2677, AG2677RE}) expectMakrolon6p5Sheet(run(), uid);
  expectSetsOf(run().byId(AG2677), run().byId(AG2677RE), {{P::YIELD_STRENGTH, 0}, {P::PERCENT_ELONGATION, 1}});
  expectNoSets(run().byId(AG2677RE),
               {P::ENG_STRESS_ENG_STRAIN, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME, P::TRANSMISSION_VS_WL});
  expectMakrolonSheetSources(run(), MAS145, {AG2677, AG2677RE}, {P::TRANSMISSION_VS_WL});
}

// AG2677's yield lines, tensile curves (ending at 88.74 to 37.83 MPa,
// within 0.65 MPa of the yield line, the sheet's falling by up to 0.01 MPa
// before) and seven isobars (0.834 to 0.763 cm3/g at 303 K) are 2807's, its
// melts 2605's (1750, 528 and 30.0 Pa-s at 260 C), and its eight shade
// spectra AG2477's, noted alike.
TEST(PolycarbonatesP109_MakrolonAG2677AndAi2215, CurvesOfTheSheet) {
  expectCurvesOf2807(run(), AG2677, M2605);
  expectTensileFamilyOnYieldLines(run(), AG2677, 8, {88.74, 81.17, 73.36, 64.62, 59.30, 52.93, 43.87, 37.83}, 0.01,
                                  0.0172, 0.4);
  EXPECT_NEAR(1750, valueOf(run(), AG2677, P::APPARENT_VISCOSITY, 1, 0, 25), 5);
  EXPECT_NEAR(528, valueOf(run(), AG2677, P::APPARENT_VISCOSITY, 1, 0, 1300), 1);
  EXPECT_NEAR(30.0, valueOf(run(), AG2677, P::APPARENT_VISCOSITY, 1, 0, 50000), 0.1);
  EXPECT_NEAR(0.834, valueOf(run(), AG2677, P::SPECIFIC_VOLUME, 0, -1, 303), 5e-4);
  EXPECT_NEAR(0.763, valueOf(run(), AG2677, P::SPECIFIC_VOLUME, 6, -1, 303), 5e-4);
  EXPECT_EQ(nullptr, run().find(AG2677, P::APPARENT_VISCOSITY, 0, 0));
  EXPECT_EQ(nullptr, run().find(AG2677, P::TRANSMISSION_VS_WL, 0, 0));
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &d = run().at(AG2677, P::TRANSMISSION_VS_WL, 1, o),
                      &same = run().at(AG2477, P::TRANSMISSION_VS_WL, 1, o);
    FeAlloysTest::expectSameCurve(same, d);
    EXPECT_EQ(str(same.getNote()), str(d.getNote()));
    EXPECT_EQ(str(same.getReference()), str(d.getReference()));
  }
}

// Ai2215: 2.35 GPa, 63 MPa at yield at 6 %, 125 % at break, the flexural
// values 2.34 GPa, 97 and 73 MPa, 6.5e-5 1/K with the density line of 1.19
// g/cm3; no electrical, thermal or optical values.
TEST(PolycarbonatesP109_MakrolonAG2677AndAi2215, Ai2215ShortSheet) {
  // clang-format off
  expectSingleValues(run(), {
      {AI2215, P::ELASTIC_MODULUS, 0, 2.35},   {AI2215, P::YIELD_STRENGTH, 0, 63},
      {AI2215, P::PERCENT_ELONGATION, 0, 125}, {AI2215, P::PERCENT_ELONGATION, 1, 6},
      {AI2215, P::FLEXURAL_MODULUS, 0, 2.34},  {AI2215, P::FLEXURAL_STRENGTH, 0, 97},
      {AI2215, P::FLEXURAL_STRENGTH, 1, 73}});
  // clang-format on
  expectBreakElongationIsMinimum(run(), AI2215, false);
  expectExpansionTriple(run(), AI2215, 1.19, 5e-5, 293, 328.16);
  EXPECT_NEAR(1.19001, valueOf(run(), AI2215, P::DENSITY, 0, -1, 293), 1e-5);
  EXPECT_NEAR(1.18183, valueOf(run(), AI2215, P::DENSITY, 0, -1, 328.16), 1e-5);
  expectNoSets(run().byId(AI2215), {P::SURFACE_ELECTRICAL_RESISTIVITY, P::THERMAL_CONDUCTIVITY,
                                    P::REFRACTIVE_INDEX_VS_T, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                                    P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
  expectWordedAs(run().byId(AG2677RE), run().byId(AI2215));
}

}  // namespace
