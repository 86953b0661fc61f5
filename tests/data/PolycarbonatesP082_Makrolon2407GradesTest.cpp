// Covestro's unfilled Makrolon 2407, 2407 MAS056 and 2407 RE
// (zDefinePolycarbonatesP082): counts, identities, their sheets' values and
// sources, 2407's transmission spectra, the one quoted and the four
// supplied from it, and the curves of Makrolon 2405's sheet it holds.
#include <gtest/gtest.h>

#include <cmath>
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
// of 143 C; 2407 with the five spectra of its optical brochure.
TEST(PolycarbonatesP082_Makrolon2407Grades, AppendsThreeGrades) {
  const Polycarbonates only(82, 82, 8, 3);
  // clang-format off
  expectRecordCounts(only, {{M2407,   38, 10},
                            {MAS056,  12, 11},
                            {M2407RE, 12, 12}});
  // clang-format on
  expectDesignatedPCGrades(only, {416.15, 0, 416.15});
  EXPECT_EQ(str(only.record(0).getMaterialNote()), str(only.record(2).getMaterialNote()));
  EXPECT_EQ(5, countSets(only.record(0), P::TRANSMISSION_VS_WL).curves);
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

// The external transmission of a plate of n = 1.586 from its internal
// transmittance t, two faces reflecting R each, and back.
double external(double t) {
  const double r = std::pow(0.586 / 2.586, 2);
  return (1 - r) * (1 - r) * t / (1 - r * r * t * t);
}
double internal(double transmission) {
  const double r = std::pow(0.586 / 2.586, 2), a = r * r * transmission, b = (1 - r) * (1 - r);
  return (-b + std::sqrt(b * b + 4 * a * transmission)) / (2 * a);
}

// The four supplied spectra, (phase, orientation) = (thickness, shade):
// labelled, noted and cited as the quoted one, of its history and
// temperature, on the brochure's breakpoints, their segments meeting, each
// a fraction.  The 4 mm spectra follow their shade's 1 mm spectrum through
// Beer-Lambert, the plateau above what reflection allows kept, and lie
// under it; those of 971000 and 770359 at 1 mm are 970401's moved onto
// their breakpoints, giving its transmission at the matching ones.
TEST(PolycarbonatesP082_Makrolon2407Grades, TheSuppliedSpectra) {
  const Material& m = run().byId(M2407);
  const BlockOfData& quoted = run().at(M2407, P::TRANSMISSION_VS_WL, 0, 0);
  // clang-format off
  const struct { int phase, o; double first; int segments; } spectra[] = {
      {1, 0, 690, 13}, {0, 1, 720, 9}, {1, 1, 750, 13}, {0, 2, 400, 13}};
  // clang-format on
  const std::string tail = str(DataTest::orientationLabel(m, P::TRANSMISSION_VS_WL, 0, 0)).substr(20),
                    noteTail = str(quoted.getNote()).substr(38);
  for (const auto& s : spectra) {
    SCOPED_TRACE(testing::Message() << s.phase << ", " << s.o);
    const BlockOfData& d = run().at(M2407, P::TRANSMISSION_VS_WL, s.phase, s.o);
    EXPECT_EQ(s.segments, d.getNumOfEqu());
    EXPECT_EQ(s.first, d.getTemperature(0));
    EXPECT_EQ(1500, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(str(quoted.getReference()), str(d.getReference()));
    EXPECT_EQ(str(quoted.getAddEditHistoryVersionStr()), str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(quoted.getRefTemperatureK(), d.getRefTemperatureK());
    EXPECT_EQ(tail, str(DataTest::orientationLabel(m, P::TRANSMISSION_VS_WL, s.phase, s.o)).substr(20));
    EXPECT_EQ(noteTail, str(d.getNote()).substr(38));
    EXPECT_NE(std::string::npos, str(d.getNote()).find(s.phase == 0 ? "LL(1 mm)LL" : "LL(4 mm)LL"));
    expectSegmentsMeet(d, 1e-5);
    for (double wl = s.first; wl <= 1500; wl += 1) {
      const double t = valueAt(d, P::TRANSMISSION_VS_WL, wl);
      EXPECT_GT(t, 0.0) << wl;
      EXPECT_LT(t, 0.91) << wl;
    }
  }
  for (int o : {0, 1}) {
    SCOPED_TRACE(o);
    const BlockOfData &thin = run().at(M2407, P::TRANSMISSION_VS_WL, 0, o),
                      &thick = run().at(M2407, P::TRANSMISSION_VS_WL, 1, o);
    for (double wl = thick.getTemperature(0); wl <= 1500; wl += 2) {
      const double t1 = valueAt(thin, P::TRANSMISSION_VS_WL, wl), t = std::fmin(1.0, internal(t1));
      EXPECT_NEAR(t1 * external(std::pow(t, 4)) / external(t), valueAt(thick, P::TRANSMISSION_VS_WL, wl), 0.02) << wl;
      EXPECT_LT(valueAt(thick, P::TRANSMISSION_VS_WL, wl), t1 + 0.01) << wl;
    }
  }
  EXPECT_GT(external(1.0), 0.902);
  EXPECT_LT(external(1.0), 0.9025);
  // clang-format off
  const double matching[][3] = {{1, 720, 657},    {1, 787.7, 723.6}, {1, 853, 772.8},  {1, 1197.8, 1194.2},
                                {2, 400, 657},    {2, 517.1, 723.6}, {2, 561.3, 772.8}, {2, 1207, 1194.2},
                                {1, 1418.9, 1416.9}, {2, 1413.7, 1416.9}};
  // clang-format on
  for (const auto& w : matching) {
    EXPECT_NEAR(valueAt(quoted, P::TRANSMISSION_VS_WL, w[2]),
                valueAt(run().at(M2407, P::TRANSMISSION_VS_WL, 0, (int)w[0]), P::TRANSMISSION_VS_WL, w[1]), 0.011)
        << w[0] << " at " << w[1];
  }
}

}  // namespace
