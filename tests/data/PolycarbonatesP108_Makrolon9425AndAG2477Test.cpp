// Covestro's flame-retardant Makrolon 9425 of 20 % glass fibre, the
// separator and the UV-stabilised Makrolon AG2477 (zDefinePolycarbonatesP108):
// counts, identity, 9425's sheet of 9125's lines with the flexural
// strength's slipped decimal point mended, its strength and elongation lines
// and tensile curves to fracture up to 140 C, its melts about the sheet's at
// 260 C and its isobars about the sheet's at 0.1 MPa; AG2477's sheet and the
// spectra of its eight colour shades.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M8025 = 13687, M8325 = 13834, M9125 = 13692, M9425 = 13693, AG2477 = 13836,
               AG2477DQ = 13837;

// With the classes of Makrolon 2805 MAS145, 8025, 8325 and 9125.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 104, 105, 106, 108}, 8, 15);
  return n;
}

// A flame-retardant PC grade of 20 % glass fibre named, designated and
// composed as 9125, rated V-2/V-0 at 0.5/1.5 mm, of 146 C and 36 kV/mm,
// without a glass transition: 7 single values and 33 curves; then the
// separator, tagged "C", AG2477 of 6 single values and 18 curves and AG2477
// DQ of 6 and 16.
TEST(PolycarbonatesP108_Makrolon9425AndAG2477, AppendsAFlameRetardantGrade) {
  const Polycarbonates only(108, 108, 8, 4);
  expectRecordCounts(only, {{M9425, 33, 7}, {-1, 0, 0}, {AG2477, 18, 6}, {AG2477DQ, 16, 6}});
  EXPECT_EQ("C", str(only.record(1).getElementFamily()));
  const Material &m = run().byId(M9425), &gf20 = run().byId(M9125);
  EXPECT_EQ(20.0, m.getFillerContentWtPct());
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  EXPECT_EQ(str(gf20.getOtherNames()), str(m.getOtherNames()));
  EXPECT_EQ(str(gf20.getComposition()), str(m.getComposition()));
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  EXPECT_EQ(str(gf20.getMaterialStandard(iso)), str(m.getMaterialStandard(iso)));
  std::string note = noteWithVicat(gf20, 146);
  note.replace(note.find("V-0/V-2 (1.5/0.36)"), 18, "V-2/V-0 (0.5/1.5)");
  EXPECT_EQ(note, str(m.getMaterialNote()));
}

// 9125's sheet but for 5.5 GPa in flexure and the strength at break: the
// sheet's 1350 MPa, as it gives it, ten times the strength-to-modulus
// ratio of 9125's (140 MPa at 5.6 GPa).  The expansion, density and dielectric lines,
// resistivities and surface resistivity are 9125's.
TEST(PolycarbonatesP108_Makrolon9425AndAG2477, SheetValuesAndTheSheetsFlexuralStrength) {
  const Material& m = run().byId(M9425);
  expectSetsOfApartFrom(run().byId(M9125), m,
                        {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION,
                         P::ENG_STRESS_ENG_STRAIN, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
  // clang-format off
  expectSingleValues(run(), {
      {M9425, P::ELASTIC_MODULUS, 0, 5.8}, {M9425, P::FLEXURAL_MODULUS, 0, 5.5},
      {M9425, P::FLEXURAL_STRENGTH, 0, 1350}, {M9425, P::THERMAL_CONDUCTIVITY, 0, 0.0023}});
  // clang-format on
  const double ratio = valueOf(run(), M9425, P::FLEXURAL_STRENGTH, 0, 0, 293.15) /
                       valueOf(run(), M9425, P::FLEXURAL_MODULUS, 0, 0, 293.15),
               gf20 = valueOf(run(), M9125, P::FLEXURAL_STRENGTH, 0, 0, 293.15) /
                      valueOf(run(), M9125, P::FLEXURAL_MODULUS, 0, 0, 293.15);
  EXPECT_NEAR(10 * gf20, ratio, 0.5 * gf20);
  EXPECT_EQ(str(run().at(M9125, P::FLEXURAL_STRENGTH, 0, 0).getNote()),
            str(run().at(M9425, P::FLEXURAL_STRENGTH, 0, 0).getNote()));
  EXPECT_EQ(nullptr, run().find(M9425, P::FLEXURAL_STRENGTH, 0, 1));
  expectNoSets(m, {P::YIELD_STRENGTH, P::REFRACTIVE_INDEX_VS_T});
  EXPECT_EQ(1e16, valueOf(run(), M9425, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectResistivityPair(run(), M9425, 0, 1e14);
  EXPECT_NEAR(1.0548e-3, valueOf(run(), M9425, P::DL_L, 0, 0, 328.16), 1e-10);
  EXPECT_NEAR(1.8752e-3, valueOf(run(), M9425, P::DL_L, 0, 2, 328.16), 1e-10);
  EXPECT_NEAR(1.34, valueOf(run(), M9425, P::DENSITY, 0, -1, 293), 2e-5);
  expectMakrolonSheetSources(run(), MAS145, {M9425});
}

// The strength line at 5 mm/min meets itself at 393 K and reads 96.9 MPa at
// 23 C; the nine curves to fracture, noted as 9125's, start at zero and rise
// to within 4 MPa of the strength line (the sheet's 23 C curve at 96.33 MPa)
// at 0.001 1/s, of one segment to 60 C and two from 90 C, their initial
// slopes falling with temperature from 7.09 GPa at -40 C through the sheet's
// 6.35 GPa at 23 C to 3.27 GPa at 140 C.  The elongation line, one
// quadratic on both segments, falls with temperature, within 0.13 points of
// the curves' break strains up to 120 C; at 140 C the sheet's curve breaks at
// 4.54 %, near 3 points above it.
TEST(PolycarbonatesP108_Makrolon9425AndAG2477, LinesAndTensileCurves) {
  expectSegmentsMeet(run().at(M9425, P::ULTIMATE_TENSILE_STRENGTH, 0, 0), 1e-5);
  const BlockOfData& elongation = run().at(M9425, P::PERCENT_ELONGATION, 0, 0);
  EXPECT_EQ(str(elongation.getEquation(0)), str(elongation.getEquation(1)));
  EXPECT_NEAR(96.891, valueOf(run(), M9425, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 296.15), 1e-3);
  expectTensileFamilyEndingOn(run(), M9425, 8, {}, 1e-6, P::ULTIMATE_TENSILE_STRENGTH, 0, 0.04, 0.13);
  expectModuliFallWithTemperature(run(), M9425, 9, 3000, 3, 6345.06, 1e-5);
  for (int o = 0; o < 9; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(M9425, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(o < 6 ? 1 : 2, d.getNumOfEqu());
    EXPECT_NEAR(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-15);
    EXPECT_LE(std::fabs(valueAt(d, P::ENG_STRESS_ENG_STRAIN, d.getTemperature(d.getNumOfEqu())) -
                        valueOf(run(), M9425, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, d.getRefTemperatureK())),
              4.0);
    if (o < 8) {
      EXPECT_EQ(str(run().at(M9125, P::ENG_STRESS_ENG_STRAIN, 0, o).getNote()), str(d.getNote()));
      EXPECT_EQ(run().orientationLabel(M9125, P::ENG_STRESS_ENG_STRAIN, 0, o),
                run().orientationLabel(M9425, P::ENG_STRESS_ENG_STRAIN, 0, o));
    }
  }
  EXPECT_NEAR(96.335, valueOf(run(), M9425, P::ENG_STRESS_ENG_STRAIN, 0, 3, 0.0238), 1e-3);
  expectSegmentDegrees(run().at(M9425, P::ENG_STRESS_ENG_STRAIN, 0, 6), {3, 4});
  expectSegmentDegrees(run().at(M9425, P::ENG_STRESS_ENG_STRAIN, 0, 8), {2, 3});
  EXPECT_NEAR(413.15, run().at(M9425, P::ENG_STRESS_ENG_STRAIN, 0, 8).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(1.66, valueOf(run(), M9425, P::PERCENT_ELONGATION, 0, 0, 413.15), 0.01);
  EXPECT_LT(valueOf(run(), M9425, P::PERCENT_ELONGATION, 0, 0, 413.16),
            valueOf(run(), M9425, P::PERCENT_ELONGATION, 0, 0, 393.15));
}

// The melts thin with shear rate and temperature: the sheet's at 260 C
// through 3890, 678 and 77 Pa-s, the others 0.951 of 8025's at every rate.
TEST(PolycarbonatesP108_Makrolon9425AndAG2477, Melts) {
  const double shift = valueOf(run(), M9425, P::APPARENT_VISCOSITY, 1, 0, 1300) /
                       valueOf(run(), M8025, P::APPARENT_VISCOSITY, 1, 0, 1300);
  EXPECT_NEAR(0.9506, shift, 1e-4);
  expectMeltsAt(run(), M9425, M8025, shift, 1, 1e-6);
  EXPECT_NEAR(3889.7, valueOf(run(), M9425, P::APPARENT_VISCOSITY, 1, 0, 25), 0.1);
}

// Six isobars on 8325's breakpoints, the sheet's at 0.1 MPa starting with
// 8325's quoted glass segment, each meeting at its breakpoints, rising with
// temperature and falling with pressure, of the segment degrees of the
// sheet.
TEST(PolycarbonatesP108_Makrolon9425AndAG2477, Isobars) {
  // clang-format off
  expectIsobars(run(), M9425, {
      {0.1, {{293, 0.742614}, {568.16, 0.819829}}}, {20, {{293, 0.737073}}}, {40, {}}, {80, {}}, {120, {}},
      {160, {}}}, 2e-6);
  // clang-format on
  const std::vector<std::vector<int>> degrees = {{2, 4, 3}, {2, 4, 2}, {2, 4, 2}, {2, 4, 3}, {2, 4, 3}, {3, 4, 4}};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData &d = run().at(M9425, P::SPECIFIC_VOLUME, k), &gf20 = run().at(M8325, P::SPECIFIC_VOLUME, k);
    expectSegmentDegrees(d, degrees[(size_t)k]);
    for (int s = 0; s <= 3; ++s) EXPECT_EQ(gf20.getTemperature(s), d.getTemperature(s)) << s;
    EXPECT_EQ("", str(d.getNote()));
  }
  EXPECT_EQ(str(run().at(M8325, P::SPECIFIC_VOLUME, 0).getEquation(0)),
            str(run().at(M9425, P::SPECIFIC_VOLUME, 0).getEquation(0)));
  EXPECT_EQ(nullptr, run().find(M9425, P::SPECIFIC_VOLUME, 6));
}

// A UV-stabilised unfilled PC named and designated as Makrolon 2805 MAS145,
// its composition after "UV_stabilized, " as its sheet writes it, its
// note the Vicat temperature of 141 C alone, without a glass transition or a
// filler; 2.4 GPa, 66 MPa at yield at 6 %, 120 % at break, the flexural
// values 2.35 GPa and 98 MPa at break, 6.5e-5 1/K with the density line of
// 1.20 g/cm3; no electrical values.
TEST(PolycarbonatesP108_Makrolon9425AndAG2477, AG2477Sheet) {
  const Material &m = run().byId(AG2477), &pc = run().byId(MAS145);
  EXPECT_EQ(str(pc.getOtherNames()), str(m.getOtherNames()));
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  EXPECT_EQ(str(pc.getMaterialStandard(iso)), str(m.getMaterialStandard(iso)));
  EXPECT_EQ("UV_stabilized, " + str(pc.getComposition()), str(m.getComposition()));
  std::string vicat = noteWithVicat(run().byId(M9425), 141);
  vicat = vicat.substr(vicat.find("Vicat"));
  EXPECT_EQ(vicat.substr(0, vicat.find(", breakdown")), str(m.getMaterialNote()));
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(0.0, m.getFillerContentWtPct());
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  // clang-format off
  expectSingleValues(run(), {
      {AG2477, P::ELASTIC_MODULUS, 0, 2.4},  {AG2477, P::YIELD_STRENGTH, 0, 66},
      {AG2477, P::PERCENT_ELONGATION, 0, 120}, {AG2477, P::PERCENT_ELONGATION, 1, 6},
      {AG2477, P::FLEXURAL_MODULUS, 0, 2.35}, {AG2477, P::FLEXURAL_STRENGTH, 0, 98}});
  // clang-format on
  expectBreakElongationIsMinimum(run(), AG2477, false);
  EXPECT_EQ(str(run().at(M8325, P::YIELD_STRENGTH, 0, 0).getNote()),
            str(run().at(AG2477, P::YIELD_STRENGTH, 0, 0).getNote()));
  EXPECT_EQ(str(run().at(M8325, P::PERCENT_ELONGATION, 0, 0).getNote()),
            str(run().at(AG2477, P::PERCENT_ELONGATION, 0, 0).getNote()));
  expectExpansionTriple(run(), AG2477, 1.20, 5e-5, 293, 328.16);
  for (int o = 0; o < 3; ++o) EXPECT_NEAR(2.2854e-3, valueOf(run(), AG2477, P::DL_L, 0, o, 328.16), 1e-12) << o;
  EXPECT_NEAR(1.20, valueOf(run(), AG2477, P::DENSITY, 0, -1, 293), 2e-5);
  expectNoSets(m, {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                   P::THERMAL_CONDUCTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR});
  expectMakrolonSheetSources(run(), MAS145, {AG2477}, {P::TRANSMISSION_VS_WL});
}

// The eight shades 755305 to 755375 at 3 mm, orientations 0 to 7 of phase 1
// (none in phase 0), cited from the brochure on grades of high optical
// quality with the history 994 at 20 C, labelled and noted alike but for
// the shade: their segments meet within 5e-8 and stay fractions; at 380 nm
// they lie from 0.0015 to 0.034 and at 780 nm from 0.33 to 0.86, rising
// with the shade number there and at 600 nm.
TEST(PolycarbonatesP108_Makrolon9425AndAG2477, ShadeSpectra) {
  const int TR = P::TRANSMISSION_VS_WL;
  const int shades[] = {755305, 755315, 755325, 755335, 755345, 755355, 755365, 755375};
  const int segments[] = {10, 11, 11, 11, 11, 11, 12, 12};
  EXPECT_EQ(nullptr, run().find(AG2477, TR, 0, 0));
  EXPECT_EQ(nullptr, run().find(AG2477, TR, 1, 8));
  const BlockOfData& first = run().at(AG2477, TR, 1, 0);
  EXPECT_NE(referenceOf(run(), AG2477, P::ELASTIC_MODULUS, 0), str(first.getReference()));
  double last780 = 0, last600 = 0;
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(AG2477, TR, 1, o);
    const auto shaded = [&](std::string text) {
      text.replace(text.find("755305"), 6, std::to_string(shades[o]));
      return text;
    };
    EXPECT_EQ(shaded(str(first.getNote())), str(d.getNote()));
    EXPECT_EQ(shaded(run().orientationLabel(AG2477, TR, 1, 0)), run().orientationLabel(AG2477, TR, 1, o));
    EXPECT_EQ(str(first.getReference()), str(d.getReference()));
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-12);
    EXPECT_EQ(segments[o], d.getNumOfEqu());
    EXPECT_EQ(380, d.getTemperature(0));
    EXPECT_EQ(780, d.getTemperature(d.getNumOfEqu()));
    expectSegmentsMeet(d, 5e-8);
    for (int k = 0; k <= 400; ++k) {
      const double v = valueAt(d, TR, 380 + k);
      EXPECT_TRUE(v > 0 && v < 1) << v << " at " << 380 + k << " nm";
    }
    const double at380 = valueAt(d, TR, 380), at780 = valueAt(d, TR, 780), at600 = valueAt(d, TR, 600);
    EXPECT_GE(at380, 0.00145);
    EXPECT_LE(at380, 0.0342);
    EXPECT_GE(at780, 0.3294);
    EXPECT_LE(at780, 0.863);
    EXPECT_GT(at780, last780);
    EXPECT_GT(at600, last600);
    last780 = at780;
    last600 = at600;
  }
  EXPECT_NEAR(0.0015, valueAt(first, TR, 380), 5e-5);
  EXPECT_NEAR(0.034, valueOf(run(), AG2477, TR, 1, 7, 380), 5e-4);
  EXPECT_NEAR(0.33, valueAt(first, TR, 780), 1e-3);
  EXPECT_NEAR(0.86, valueOf(run(), AG2477, TR, 1, 7, 780), 3e-3);
  // The degrees of the brochure: quadratic eighth segment of 755305, second
  // and ninth of 755315, cubic ninth of 755335, quadratic fourth and cubic
  // tenth of 755365, quadratic tenth of 755375.
  expectSegmentDegrees(first, {4, 4, 4, 4, 4, 4, 4, 2, 4, 4});
  expectSegmentDegrees(run().at(AG2477, TR, 1, 1), {4, 2, 4, 4, 4, 4, 4, 4, 2, 4, 4});
  expectSegmentDegrees(run().at(AG2477, TR, 1, 3), {4, 4, 4, 4, 4, 4, 4, 4, 3, 4, 4});
  expectSegmentDegrees(run().at(AG2477, TR, 1, 6), {4, 4, 4, 2, 4, 4, 4, 4, 4, 3, 4, 4});
  expectSegmentDegrees(run().at(AG2477, TR, 1, 7), {4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 4, 4});
}

// AG2477 DQ is AG2477 of the same sheet, all its names, note and sets but
// the spectra: six shades 028305 to 028355 at 3 mm, noted without the
// AG2477/AG2677 remark, of the brochure's breakpoints and quartic segments,
// clear behind the UV edge (below 0.04 at 380 nm, 0.89 at 780 nm), rising
// over the whole range and yellowing at 420 nm as the shade number rises.
TEST(PolycarbonatesP108_Makrolon9425AndAG2477, AG2477DQShadeSpectra) {
  const int TR = P::TRANSMISSION_VS_WL;
  const Material &dq = run().byId(AG2477DQ), &ag = run().byId(AG2477);
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  EXPECT_EQ(str(ag.getOtherNames()), str(dq.getOtherNames()));
  EXPECT_EQ(str(ag.getMaterialStandard(iso)), str(dq.getMaterialStandard(iso)));
  EXPECT_EQ(str(ag.getComposition()), str(dq.getComposition()));
  EXPECT_EQ(str(ag.getMaterialNote()), str(dq.getMaterialNote()));
  EXPECT_EQ(0.0, dq.getTg());
  EXPECT_EQ(0.0, dq.getFillerContentWtPct());
  EXPECT_EQ(45, (int)dq.getGenericPolymerType());
  expectSetsOfApartFrom(ag, dq, {TR});
  struct Shade {
    int shade;
    std::vector<double> x;
  };
  const Shade shades[] = {
      {28305, {380, 395.9, 413.9, 440.1, 591.1, 780}}, {28315, {380, 400.8, 427.4, 493.1, 612.7, 780}},
      {28325, {380, 401.2, 418.5, 497, 633.7, 780}},   {28335, {380, 402, 423.1, 521.9, 608.7, 780}},
      {28345, {380, 401.5, 425.1, 523.9, 649.1, 780}}, {28355, {380, 409.5, 422.8, 453.2, 534.5, 597.5, 658.3, 780}}};
  EXPECT_EQ(nullptr, run().find(AG2477DQ, TR, 0, 0));
  EXPECT_EQ(nullptr, run().find(AG2477DQ, TR, 1, 6));
  const BlockOfData& ag0 = run().at(AG2477, TR, 1, 0);
  std::string agNote = str(ag0.getNote());
  agNote.replace(agNote.find("755305"), 6, "028305");
  agNote.erase(agNote.find("same data given"), agNote.find("external") - agNote.find("same data given"));
  std::string agLabel = run().orientationLabel(AG2477, TR, 1, 0);
  agLabel.replace(agLabel.find("755305"), 6, "028305");
  double last420 = 1;
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(AG2477DQ, TR, 1, o);
    const auto shaded = [&](std::string text) {
      text.replace(text.find("028305"), 6, "0" + std::to_string(shades[o].shade));
      return text;
    };
    EXPECT_EQ(shaded(agNote), str(d.getNote()));
    EXPECT_EQ(shaded(agLabel), run().orientationLabel(AG2477DQ, TR, 1, o));
    EXPECT_EQ(run().phaseLabel(AG2477, TR, 1), run().phaseLabel(AG2477DQ, TR, 1));
    EXPECT_EQ(str(ag0.getReference()), str(d.getReference()));
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-12);
    ASSERT_EQ((int)shades[o].x.size() - 1, d.getNumOfEqu());
    for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(shades[o].x[(size_t)k], d.getTemperature(k)) << k;
    expectSegmentDegrees(d, std::vector<int>((size_t)d.getNumOfEqu(), 4));
    expectSegmentsMeet(d, 5e-8);
    double before = 0;
    for (int k = 0; k <= 400; ++k) {
      const double v = valueAt(d, TR, 380 + k);
      EXPECT_TRUE(v > 0 && v < 0.9 && v > before - 1e-5) << v << " at " << 380 + k << " nm";
      before = v;
    }
    EXPECT_TRUE(valueAt(d, TR, 380) > 0.015 && valueAt(d, TR, 380) < 0.04) << valueAt(d, TR, 380);
    EXPECT_NEAR(0.89, valueAt(d, TR, 780), 1e-3);
    EXPECT_NEAR(0.89, valueAt(d, TR, 600), 3e-3);
    EXPECT_LT(valueAt(d, TR, 420), last420);
    last420 = valueAt(d, TR, 420);
  }
}

}  // namespace
