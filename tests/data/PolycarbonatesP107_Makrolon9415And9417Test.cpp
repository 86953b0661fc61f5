// Covestro's flame-retardant Makrolon 9415 and 9417 of 10 % glass fibre
// (zDefinePolycarbonatesP107): counts, identity, the one sheet both grades
// carry, its yield lines and tensile curves to yield at 5 mm/min, its melts
// from 8025's and its smoothed isobars about the sheet's first segment at
// 160 MPa.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M8025 = 13687, M9125 = 13692, M9415 = 13690, M9417 = 13691;

// With the classes of Makrolon 2805 MAS145, 8025 and 9125.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 104, 106, 107}, 8, 11);
  return n;
}

// Two grades and no separator, each of 9 single values and 32 curves.
TEST(PolycarbonatesP107_Makrolon9415And9417, AppendsTwoGrades) {
  const Polycarbonates only(107, 107, 8, 2);
  expectRecordCounts(only, {{M9415, 32, 9}, {M9417, 32, 9}});
  EXPECT_NE(nullptr, only.find(M9415, P::ENG_STRESS_ENG_STRAIN, 0, 7));
  EXPECT_NE(nullptr, only.find(M9417, P::SPECIFIC_VOLUME, 5));
  EXPECT_EQ(nullptr, only.find(M9417, P::SPECIFIC_VOLUME, 6));
}

// A flame-retardant PC grade of 10 % glass fibre named, designated and
// composed as 9125 but for its fibre, rated V-0/V-2 at 1.5/0.75 mm, of 145
// C and 36 kV/mm, without a glass transition; 9417 as 9415 but rated V-0 at
// 1.5 mm and of 143 C.
TEST(PolycarbonatesP107_Makrolon9415And9417, Identity) {
  const Material &m = run().byId(M9415), &twin = run().byId(M9417), &gf20 = run().byId(M9125);
  const auto ten = [](std::string text) {
    text.replace(text.find("20"), 2, "10");
    return text;
  };
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  for (const Material* g : {&m, &twin}) {
    SCOPED_TRACE(g->getUniqueID());
    EXPECT_EQ(10.0, g->getFillerContentWtPct());
    EXPECT_EQ(0.0, g->getTg());
    EXPECT_EQ(45, (int)g->getGenericPolymerType());
    EXPECT_EQ("C", str(g->getElementFamily()));
    EXPECT_EQ(ten(str(gf20.getOtherNames())), str(g->getOtherNames()));
    EXPECT_EQ(ten(str(gf20.getComposition())), str(g->getComposition()));
    EXPECT_EQ(ten(str(gf20.getMaterialStandard(iso))), str(g->getMaterialStandard(iso)));
  }
  std::string note = str(gf20.getMaterialNote());
  note.replace(note.find("(1.5/0.36)"), 10, "(1.5/0.75)");
  EXPECT_EQ(note, str(m.getMaterialNote()));
  note = noteWithVicat(m, 143);
  note.replace(note.find("V-0/V-2 (1.5/0.75)"), 18, "V-0 (1.5)");
  EXPECT_EQ(note, str(twin.getMaterialNote()));
}

// Both grades carry the one sheet: every set of 9417 is 9415's.  3.8 GPa,
// 15 % at break at 5 mm/min (no humidity, no minimum), the flexural values
// 3.6 GPa, 105 and 95 MPa, 0.0022 W/cm-K, 1e16 ohm and 1e14 ohm-m; 4.0e-5
// 1/K along and 6.5e-5 1/K across the flow with the density line of 1.27
// g/cm3; a permittivity of 3.2 and the dissipation factor from 0.001 to
// 0.009; no index.
TEST(PolycarbonatesP107_Makrolon9415And9417, OneSheetForBoth) {
  expectSetsOf(run().byId(M9415), run().byId(M9417));
  EXPECT_EQ(countSets(run().byId(M9415)).curves, countSets(run().byId(M9417)).curves);
  // clang-format off
  expectSingleValues(run(), {
      {M9415, P::ELASTIC_MODULUS, 0, 3.8},    {M9415, P::PERCENT_ELONGATION, 0, 15},
      {M9415, P::FLEXURAL_MODULUS, 0, 3.6},   {M9415, P::FLEXURAL_STRENGTH, 0, 105},
      {M9415, P::FLEXURAL_STRENGTH, 1, 95},   {M9415, P::THERMAL_CONDUCTIVITY, 0, 0.0022}});
  // clang-format on
  EXPECT_EQ(1e16, valueOf(run(), M9415, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectBreakElongationIsMinimum(run(), M9415, false);
  // The elongation at break is noted as 8025's, at 5 mm/min without the humidity.
  EXPECT_EQ(str(run().at(M8025, P::PERCENT_ELONGATION, 0, 0).getNote()),
            str(run().at(M9415, P::PERCENT_ELONGATION, 0, 0).getNote()));
  EXPECT_TRUE(run().at(M9415, P::PERCENT_ELONGATION, 0, 0).isSinglePointData());
  EXPECT_FALSE(run().at(M9415, P::PERCENT_ELONGATION, 0, 1).isSinglePointData());
  expectNoSets(run().byId(M9415), {P::REFRACTIVE_INDEX_VS_T, P::ULTIMATE_TENSILE_STRENGTH});
  expectFlowExpansions(run(), M9125, {{M9415, 1.27, 4.0e-5, 6.5e-5}});
  EXPECT_NEAR(5.66666667e-5, valueOf(run(), M9415, P::CTE, 0, 2, 320), 1e-14);
  EXPECT_NEAR(1.27, valueOf(run(), M9415, P::DENSITY, 0, -1, 293), 1e-4);
  expectDataSheetElectrical(run(), {M9415, 1e14, 3.2, 3.2, 1e-3, 9e-3});
  expectMakrolonSheetSources(run(), MAS145, {M9415, M9417});
}

// The yield lines at 5 mm/min read 64.2 MPa and 4.52 % at 23 C; the eight
// curves drawn to yield, noted and labelled as 8025's at the same
// temperatures, start at zero, rise to the yield line at a strain within
// 0.55 points of the elongation line (the sheet ends the -20 C curve at
// 6.33 % against the line's 5.83 %), at 0.001 1/s, their initial slopes
// falling with temperature from the sheet's 4.63 GPa at -40 C through the
// tensile modulus at 23 C; the last, at 120 C, of two segments.
TEST(PolycarbonatesP107_Makrolon9415And9417, YieldLinesAndTensileCurves) {
  EXPECT_NEAR(64.233, valueOf(run(), M9415, P::YIELD_STRENGTH, 0, 0, 296.15), 1e-3);
  EXPECT_NEAR(4.524, valueOf(run(), M9415, P::PERCENT_ELONGATION, 0, 1, 296.15), 1e-3);
  expectTensileFamilyOnYieldLines(run(), M9415, 8, {}, 1e-6, 1e-5, 0.55);
  expectModuliFallWithTemperature(run(), M9415, 8, 3000, 3, 3800, 0.001);
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &d = run().at(M9415, P::ENG_STRESS_ENG_STRAIN, 0, o),
                      &gf20 = run().at(M8025, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(o == 7 ? 2 : 3, d.getNumOfEqu());
    EXPECT_NEAR(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-15);
    EXPECT_EQ(gf20.getRefTemperatureK(), d.getRefTemperatureK());
    EXPECT_EQ(str(gf20.getNote()), str(d.getNote()));
    EXPECT_EQ(run().orientationLabel(M8025, P::ENG_STRESS_ENG_STRAIN, 0, o),
              run().orientationLabel(M9415, P::ENG_STRESS_ENG_STRAIN, 0, o));
  }
  EXPECT_NEAR(4625.8, valueOf(run(), M9415, P::ENG_STRESS_ENG_STRAIN, 0, 0, 1e-7) / 1e-7, 0.1);
  expectSegmentDegrees(run().at(M9415, P::ENG_STRESS_ENG_STRAIN, 0, 0), {3, 4, 4});
}

// The melts at 260 to 320 C stand at 1.165 / 1.35 of 8025's (and 9125's) at
// every shear rate, empty-noted at their temperatures, thinning with shear
// rate and temperature: 285 Pa-s at 1000 1/s and 300 C.
TEST(PolycarbonatesP107_Makrolon9415And9417, MeltsFrom8025) {
  expectMeltsAt(run(), M9415, M8025, 1.165 / 1.35, 0, 1e-7);
  EXPECT_NEAR(284.93, valueOf(run(), M9415, P::APPARENT_VISCOSITY, 1, 2, 1000), 0.01);
}

// Six smoothed isobars, 0.1 to 160 MPa, of 1 / 1.27 cm3/g at 293 K and 0.1
// MPa, meeting at their breakpoints, rising with temperature and falling
// with pressure; the first segments at 120 and 160 MPa of fifth degree, the
// others of second; all six noted alike, unlike 9125's.
TEST(PolycarbonatesP107_Makrolon9415And9417, SmoothedIsobars) {
  // clang-format off
  expectIsobars(run(), M9415, {
      {0.1, {{293, 0.787436}, {568.16, 0.902175}}}, {20, {{293, 0.785179}, {568.16, 0.895661}}},
      {40, {{293, 0.782677}, {568.16, 0.888954}}},  {80, {{293, 0.777820}, {568.16, 0.878731}}},
      {120, {{293, 0.773006}, {568.16, 0.870987}}}, {160, {{293, 0.768819}, {568.16, 0.852192}}}}, 1e-6);
  // clang-format on
  EXPECT_NEAR(1 / 1.27, valueOf(run(), M9415, P::SPECIFIC_VOLUME, 0, -1, 293), 5e-5);
  const std::string smoothed = str(run().at(M9415, P::SPECIFIC_VOLUME, 0).getNote());
  EXPECT_FALSE(smoothed.empty());
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData& d = run().at(M9415, P::SPECIFIC_VOLUME, k);
    expectSegmentDegrees(d, {k >= 4 ? 5 : 2, 4, 3});
    EXPECT_EQ(smoothed, str(d.getNote()));
    EXPECT_EQ("", str(run().at(M9125, P::SPECIFIC_VOLUME, k).getNote()));
    EXPECT_EQ(293, d.getTemperature(0));
    EXPECT_EQ(568.16, d.getTemperature(3));
  }
}

}  // namespace
