// Covestro's unfilled Makrolon 2407, 2407 MAS056 and 2407 RE
// (zDefinePolycarbonatesP082): counts, identities, their sheets' values and
// sources, 2407's transmission of color shade 970401 at 1 mm and the curves
// of Makrolon 2405's sheet it holds.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M2405 = 13665, M2405MAS056 = 13797, M2407 = 13666, MAS056 = 13799, M2407RE = 13800;

// From the class of Makrolon 2258 and 2405 on.
const Polycarbonates& run() {
  static const Polycarbonates n(80, 82, 8, 8);
  return n;
}

// Three PC grades, no separator; 2407 and 2407 RE with a glass transition
// of 143 C.  Of the five spectra of 2407's optical brochure the one of
// color shade 970401 at 1 mm is stored: the brochure gives the others by
// their breakpoints alone.
TEST(PolycarbonatesP082_Makrolon2407Grades, AppendsThreeGrades) {
  const Polycarbonates only(82, 82, 8, 3);
  // clang-format off
  expectRecordCounts(only, {{M2407,   34, 10},
                            {MAS056,  12, 11},
                            {M2407RE, 12, 12}});
  // clang-format on
  expectDesignatedPCGrades(only, {416.15, 0, 416.15});
  EXPECT_EQ(str(only.record(0).getMaterialNote()), str(only.record(2).getMaterialNote()));
  EXPECT_EQ(1, countSets(only.record(0), P::TRANSMISSION_VS_WL).curves);
  for (int i : {1, 2}) expectNoSets(only.record(i), {P::TRANSMISSION_VS_WL, P::ENG_STRESS_ENG_STRAIN});
  expectNoSets(only.record(1), {P::REFRACTIVE_INDEX_VS_T});
}

// 2407 holds the sets of 2405's sheet but for its surface resistivity,
// elongation at break, flexural strengths, index, spectrum and melt at
// 260 C; 2407 MAS056 the values and notes of 2405 MAS056's sheet; 2407 RE
// is worded as 2407 but for its yield values.  Every set cites the data
// sheet, the surface resistivities with the history 992, but for 2407's
// flexural modulus and spectrum, from the optical brochure.
TEST(PolycarbonatesP082_Makrolon2407Grades, TheSheets) {
  expectSetsOfApartFrom(run().byId(M2405), run().byId(M2407),
                        {P::SURFACE_ELECTRICAL_RESISTIVITY, P::PERCENT_ELONGATION, P::FLEXURAL_STRENGTH,
                         P::REFRACTIVE_INDEX_VS_T, P::TRANSMISSION_VS_WL, P::APPARENT_VISCOSITY});
  for (int o = 1; o < 4; ++o) {
    SCOPED_TRACE(o);
    FeAlloysTest::expectSameCurve(run().at(M2405, P::APPARENT_VISCOSITY, 1, o),
                                  run().at(M2407, P::APPARENT_VISCOSITY, 1, o));
  }
  expectSameValues(run().byId(M2405MAS056), run().byId(MAS056));
  expectWordedAs(
      run().byId(M2407), run().byId(M2407RE),
      {{P::YIELD_STRENGTH, 0}, {P::PERCENT_ELONGATION, 0}, {P::PERCENT_ELONGATION, 1}, {P::FLEXURAL_MODULUS, 0}});
  // clang-format off
  expectSingleValues(run(), {
      {M2407, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e16}, {M2407, P::PERCENT_ELONGATION, 0, 120},
      {M2407, P::FLEXURAL_STRENGTH, 0, 98},  {M2407, P::FLEXURAL_STRENGTH, 1, 74},
      {M2407, P::REFRACTIVE_INDEX_VS_T, 0, 1.584},
      {M2407RE, P::YIELD_STRENGTH, 0, 66},   {M2407RE, P::PERCENT_ELONGATION, 0, 50},
      {M2407RE, P::PERCENT_ELONGATION, 1, 6}, {M2407RE, P::FLEXURAL_MODULUS, 0, 2.35},
      {M2407RE, P::FLEXURAL_STRENGTH, 0, 98}, {M2407RE, P::REFRACTIVE_INDEX_VS_T, 0, 1.584}});
  // clang-format on
  expectBreakElongationIsMinimum(run(), M2407, false);
  expectBreakElongationIsMinimum(run(), M2407RE, true);
  EXPECT_EQ(referenceOf(run(), M2407, P::ELASTIC_MODULUS, 0),
            referenceOf(run(), M2407, P::SURFACE_ELECTRICAL_RESISTIVITY));
  EXPECT_NE(referenceOf(run(), M2405, P::SURFACE_ELECTRICAL_RESISTIVITY),
            referenceOf(run(), M2407, P::SURFACE_ELECTRICAL_RESISTIVITY));
  expectMakrolonSheetSources(run(), M2407, {MAS056, M2407RE});
  expectMakrolonSheetSources(run(), M2407, {M2407}, {P::FLEXURAL_MODULUS, P::TRANSMISSION_VS_WL});
}

// The resistivity pairs, their orientation named by the standard where
// 2405's names the humidity; 6.5e-5 1/K with the density line of 1.20
// g/cm3; the dielectric lines; 2407's melt at 260 C through 2405's
// viscosities, its tensile curves at -40 and 23 C and its isobar at
// 0.1 MPa.
TEST(PolycarbonatesP082_Makrolon2407Grades, TheSheetsValues) {
  const std::string humid = str(DataTest::orientationLabel(run().byId(M2405), P::ELECTRICAL_RESISTIVITY, 0, 0));
  for (long uid : {M2407, MAS056, M2407RE}) {
    SCOPED_TRACE(uid);
    const bool ofMas = uid == MAS056;
    expectDataSheetElectrical(run(), {uid, 1e14, 3.1, 3.0, ofMas ? 1e-3 : 5e-4, ofMas ? 0.011 : 9e-3});
    EXPECT_NE(humid, str(DataTest::orientationLabel(run().byId(uid), P::ELECTRICAL_RESISTIVITY, 0, 0)));
    EXPECT_EQ(str(DataTest::orientationLabel(run().byId(M2407), P::ELECTRICAL_CONDUCTIVITY, 0, 0)),
              str(DataTest::orientationLabel(run().byId(uid), P::ELECTRICAL_CONDUCTIVITY, 0, 0)));
    expectExpansionTriple(run(), uid, 1.20, 5e-5, 293, 328.16);
    EXPECT_NEAR(1.200012, valueOf(run(), uid, P::DENSITY, 0, -1, 293), 5e-7);
    EXPECT_NEAR(1.191765, valueOf(run(), uid, P::DENSITY, 0, -1, 328.16), 5e-7);
  }
  const double melt[3][2] = {{25, 1132.6}, {1300, 451.3}, {50000, 26.65}};
  for (const auto& m : melt) {
    EXPECT_NEAR(m[1], valueOf(run(), M2407, P::APPARENT_VISCOSITY, 1, 0, m[0]), 2e-4 * m[1]) << m[0];
  }
  EXPECT_NEAR(75.44, valueOf(run(), M2407, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.0468), 5e-3);
  EXPECT_NEAR(86.88, valueOf(run(), M2407, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.084), 5e-3);
  EXPECT_NEAR(51.91, valueOf(run(), M2407, P::ENG_STRESS_ENG_STRAIN, 0, 3, 0.0292), 5e-3);
  EXPECT_NEAR(63.3622391, valueOf(run(), M2407, P::ENG_STRESS_ENG_STRAIN, 0, 3, 0.058), 1e-9);
  EXPECT_NEAR(0.83403, valueOf(run(), M2407, P::SPECIFIC_VOLUME, 0, -1, 303), 5e-6);
  EXPECT_NEAR(0.97302, valueOf(run(), M2407, P::SPECIFIC_VOLUME, 0, -1, 593.16), 5e-6);
}

// The spectrum of color shade 970401 at 1 mm and 20 C from 657 to 1500 nm:
// its segments meet, it stays a fraction, rises from 0.011 to its plateau
// near 0.91 by 942 nm and ends at 0.895.
TEST(PolycarbonatesP082_Makrolon2407Grades, TheSpectrum) {
  const BlockOfData& d = run().at(M2407, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
  EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
  expectSegmentsMeet(d, 1e-4);
  EXPECT_NEAR(0.01108, valueAt(d, P::TRANSMISSION_VS_WL, 657), 5e-6);
  EXPECT_NEAR(0.9072, valueAt(d, P::TRANSMISSION_VS_WL, 941.7), 5e-5);
  EXPECT_NEAR(0.89473, valueAt(d, P::TRANSMISSION_VS_WL, 1500), 5e-6);
  for (double wl = 657; wl <= 1500; wl += 1) {
    const double t = valueAt(d, P::TRANSMISSION_VS_WL, wl);
    EXPECT_GE(t, 0.0) << wl;
    EXPECT_LE(t, 1.0) << wl;
  }
}

}  // namespace
