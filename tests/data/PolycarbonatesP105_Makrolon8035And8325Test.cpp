// Covestro's Makrolon 8035 of 30 % and 8325 of 20 % glass fibre
// (zDefinePolycarbonatesP105): counts, identity, their sheets, 8035's yield
// lines and tensile curves at 5 mm/min about the sheet's curve at 23 C and
// second segment at -20 C, its melts; 8325's tensile curve at 50 mm/min, its
// melts and its isobars about the sheet's first segment at 0.1 MPa.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M6717 = 13683, M8025 = 13687, M8035 = 13688, M8325 = 13834;

// With the classes of Makrolon 2805 MAS145, 6717 and 8025.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 104, 105}, 8, 8);
  return n;
}

// A PC grade of 30 % glass fibre without a glass transition, named,
// composed and designated after its fibre as 8025, rated V-1 at 1.5 mm, of
// 147 C and 36 kV/mm.
TEST(PolycarbonatesP105_Makrolon8035And8325, AppendsAGrade) {
  const Polycarbonates only(105, 105, 8, 2);
  expectRecordCounts(only, {{M8035, 26, 9}, {M8325, 23, 11}});
  const Material &m = only.record(0), &gf20 = run().byId(M8025);
  EXPECT_EQ(30.0, m.getFillerContentWtPct());
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  const auto thirty = [](std::string text) {
    text.replace(text.find("20"), 2, "30");
    return text;
  };
  EXPECT_EQ(thirty(str(gf20.getOtherNames())), str(m.getOtherNames()));
  EXPECT_EQ(thirty(str(gf20.getComposition())), str(m.getComposition()));
  EXPECT_EQ("PC-GF30", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  std::string note = noteWithVicat(gf20, 147);
  note.replace(note.find("V-2/V-1 (1.5/6)"), 15, "V-1 (1.5)");
  EXPECT_EQ(note, str(m.getMaterialNote()));
}

// 8035's sheet holds 8025's sets but for its values: 5.1 GPa, 3.5 % at
// break at 5 mm/min, the flexural values 4.7 GPa, 105 and 100 MPa, 0.0024
// W/cm-K, 3.5e-5 1/K along and 5.5e-5 across the flow with the density line
// of 1.42 g/cm3, a permittivity of 3.5 and a dissipation factor from 0.0015
// to 0.009; no isobars.  Every set cites the data sheet with the history
// 944, the surface resistivity with 992.
TEST(PolycarbonatesP105_Makrolon8035And8325, SheetValues) {
  expectWordedAs(run().byId(M8025), run().byId(M8035));
  // clang-format off
  expectSingleValues(run(), {
      {M8035, P::ELASTIC_MODULUS, 0, 5.1},   {M8035, P::PERCENT_ELONGATION, 0, 3.5},
      {M8035, P::FLEXURAL_MODULUS, 0, 4.7},  {M8035, P::FLEXURAL_STRENGTH, 0, 105},
      {M8035, P::FLEXURAL_STRENGTH, 1, 100}, {M8035, P::THERMAL_CONDUCTIVITY, 0, 0.0024}});
  // clang-format on
  expectNoSets(run().byId(M8035), {P::SPECIFIC_VOLUME, P::REFRACTIVE_INDEX_VS_T});
  expectResistivityPair(run(), M8035, 0, 1e14);
  EXPECT_NEAR(3.5e-5, valueOf(run(), M8035, P::MTE, 0, 0, 310), 1e-15);
  EXPECT_NEAR(5.5e-5, valueOf(run(), M8035, P::MTE, 0, 1, 310), 1e-15);
  expectExpansionTriple(run(), M8035, 1.42, 1e-4, 293, 328.16);
  EXPECT_NEAR(3.5, valueOf(run(), M8035, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4), 1e-12);
  EXPECT_NEAR(1.5e-3, valueOf(run(), M8035, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9);
  EXPECT_NEAR(9e-3, valueOf(run(), M8035, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
  expectMakrolonSheetSources(run(), MAS145, {M8035});
}

// The yield lines at 5 mm/min give 54.51 MPa and 1.98 % at 296.15 K.  The
// sheet's 23 C curve ends at 53.55 MPa, still rising; its -20 C second
// segment, of the sixth degree, ends at 66.16 MPa.  Every curve rises from
// zero at the strain rate of 5 mm/min, the others level at the yield line,
// the initial slopes falling from 6.40 GPa at -40 C to 4.69 GPa at 120 C.
TEST(PolycarbonatesP105_Makrolon8035And8325, YieldLinesAndTensileCurves) {
  EXPECT_NEAR(54.505, valueOf(run(), M8035, P::YIELD_STRENGTH, 0, 0, 296.15), 5e-3);
  const double ends[] = {71.2028, 66.1574, 60.6399, 53.5464, 49.9429, 44.5441, 36.383, 28.1465};
  double previous = 1e9;
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(M8035, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_NEAR(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-15);
    const double end = d.getTemperature(2);
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
    double last = 0;
    for (int k = 1; k <= 400; ++k) {
      const double v = valueAt(d, P::ENG_STRESS_ENG_STRAIN, end * k / 400);
      EXPECT_GE(v, last - 1e-9) << k;
      last = v;
    }
    EXPECT_NEAR(ends[o], last, 1e-3);
    if (o != 1 && o != 3) {
      EXPECT_NEAR(valueOf(run(), M8035, P::YIELD_STRENGTH, 0, 0, d.getRefTemperatureK()), last, 1e-3);
    }
    expectSegmentsMeet(d, 1e-6);
    const double slope = valueAt(d, P::ENG_STRESS_ENG_STRAIN, 1e-7) / 1e-7;
    EXPECT_LT(slope, previous);
    previous = slope;
  }
  EXPECT_NEAR(6395, valueAt(run().at(M8035, P::ENG_STRESS_ENG_STRAIN, 0, 0), P::ENG_STRESS_ENG_STRAIN, 1e-7) / 1e-7, 1);
  expectSegmentDegrees(run().at(M8035, P::ENG_STRESS_ENG_STRAIN, 0, 1), {4, 6});
}

// The melts thin with shear rate and temperature through 2806, 845 and 48.0
// Pa-s at 260 C, above 8025's of less fibre; their segments meet with one
// slope.
TEST(PolycarbonatesP105_Makrolon8035And8325, Melts) {
  const double melts[4][3] = {
      {2805.8, 845.2, 47.964}, {1243.4, 579.13, 42.258}, {571.84, 361.01, 36.957}, {274.82, 209.98, 31.75}};
  expectNotelessMeltsThin(run(), M8035, melts, 1e-4, 533.15, 20);
  for (int o = 0; o < 4; ++o) {
    for (double rate : {25.0, 1300.0, 50000.0}) {
      EXPECT_GT(valueOf(run(), M8035, P::APPARENT_VISCOSITY, 1, o, rate),
                valueOf(run(), M8025, P::APPARENT_VISCOSITY, 1, o, rate))
          << o << " at " << rate;
    }
  }
}

// 8325 of 20 % glass fibre is named, composed and filled as 8025 but
// designated with 8035's text; rated V-2/V-0 at 1.5/3 mm, of 149 C and 36
// kV/mm, without a glass transition.
TEST(PolycarbonatesP105_Makrolon8035And8325, AppendsA20PercentGrade) {
  const Material &m = run().byId(M8325), &gf20 = run().byId(M8025);
  EXPECT_EQ(str(gf20.getOtherNames()), str(m.getOtherNames()));
  EXPECT_EQ(str(gf20.getComposition()), str(m.getComposition()));
  EXPECT_EQ(20.0, m.getFillerContentWtPct());
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  EXPECT_EQ(str(run().byId(M8035).getMaterialStandard(iso)), str(m.getMaterialStandard(iso)));
  EXPECT_NE(str(gf20.getMaterialStandard(iso)), str(m.getMaterialStandard(iso)));
  std::string note = noteWithVicat(gf20, 149);
  note.replace(note.find("V-2/V-1 (1.5/6)"), 15, "V-2/V-0 (1.5/3)");
  EXPECT_EQ(note, str(m.getMaterialNote()));
}

// 8325's sheet is worded as 6717's, of a yield at 50 mm/min: 5.8 GPa, 99
// MPa at 3.3 %, 4.4 % at break, the flexural values 5.3 GPa, 150 and 145
// MPa, 0.0023 W/cm-K, 3.0e-5 1/K along and 6.5e-5 across the flow with the
// density line of 1.34 g/cm3, and 8025's dielectric lines of 3.3 and from
// 0.001 to 0.009.
TEST(PolycarbonatesP105_Makrolon8035And8325, SheetOf8325) {
  expectWordedAs(run().byId(M6717), run().byId(M8325), {{P::THERMAL_CONDUCTIVITY, 0}});
  // clang-format off
  expectSingleValues(run(), {
      {M8325, P::ELASTIC_MODULUS, 0, 5.8},   {M8325, P::YIELD_STRENGTH, 0, 99},
      {M8325, P::PERCENT_ELONGATION, 0, 4.4}, {M8325, P::PERCENT_ELONGATION, 1, 3.3},
      {M8325, P::FLEXURAL_MODULUS, 0, 5.3},  {M8325, P::FLEXURAL_STRENGTH, 0, 150},
      {M8325, P::FLEXURAL_STRENGTH, 1, 145}, {M8325, P::THERMAL_CONDUCTIVITY, 0, 0.0023}});
  // clang-format on
  EXPECT_TRUE(run().at(M8325, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
  expectNoSets(run().byId(M8325), {P::REFRACTIVE_INDEX_VS_T});
  EXPECT_EQ(1e16, valueOf(run(), M8325, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectResistivityPair(run(), M8325, 0, 1e14);
  EXPECT_NEAR(3.0e-5, valueOf(run(), M8325, P::MTE, 0, 0, 310), 1e-15);
  EXPECT_NEAR(6.5e-5, valueOf(run(), M8325, P::MTE, 0, 1, 310), 1e-15);
  expectExpansionTriple(run(), M8325, 1.34, 1e-4, 293, 328.16);
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    FeAlloysTest::expectSameCurve(run().at(M8025, p, 0, 0), run().at(M8325, p, 0, 0));
  }
  EXPECT_NEAR(1e-3, valueOf(run(), M8325, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9);
  EXPECT_NEAR(9e-3, valueOf(run(), M8325, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
  expectMakrolonSheetSources(run(), MAS145, {M8325});
}

// The single tensile curve at 23 C and 50 mm/min, of two quartics, starts at
// zero with the modulus of 5.8 GPa and rises to the yield of 99 MPa at 3.53
// %, near the sheet's 3.3 %, at the strain rate of 50 mm/min; its segments
// meet with one slope.
TEST(PolycarbonatesP105_Makrolon8035And8325, TensileCurveOf8325) {
  const BlockOfData& d = run().at(M8325, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_EQ(nullptr, run().find(M8325, P::ENG_STRESS_ENG_STRAIN, 0, 1));
  EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(0.01, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-15);
  expectTensileFamilyEndingOn(run(), M8325, 1, {99}, 1e-9, P::YIELD_STRENGTH, 1, 1e-6, 0.25, 1e-6);
  expectSegmentDegrees(d, {4, 4});
  expectSegmentsMeet(d, 1e-6);
  EXPECT_NEAR(5800, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 1e-7) / 1e-7, 1);
}

// 8325's melts are 8025's; its isobars from 0.1 to 160 MPa lie on 8025's
// breakpoints, start from the sheet's first segment at 0.1 MPa, 1/1.3466
// cm3/g at 293 K and a quarter of 8025's rise in the glass, rise with
// temperature and fall with pressure, their middle segments quartics.
TEST(PolycarbonatesP105_Makrolon8035And8325, MeltsAndIsobarsOf8325) {
  for (int o = 0; o < 4; ++o) {
    FeAlloysTest::expectSameCurve(run().at(M8025, P::APPARENT_VISCOSITY, 1, o),
                                  run().at(M8325, P::APPARENT_VISCOSITY, 1, o));
  }
  // clang-format off
  expectIsobars(run(), M8325, {{0.1, {{293, 0.742614}, {568.16, 0.827713}}}, {20, {{293, 0.737046}, {568.16, 0.818967}}},
                               {40, {{293, 0.730893}, {568.16, 0.798986}}}, {80, {{293, 0.719003}, {568.16, 0.779222}}},
                               {120, {{293, 0.706732}, {568.16, 0.750840}}}, {160, {{293, 0.696529}, {568.16, 0.736342}}}},
                1e-8);
  // clang-format on
  EXPECT_EQ(nullptr, run().find(M8325, P::SPECIFIC_VOLUME, 6, -1));
  const int outer[6] = {3, 2, 2, 3, 2, 2};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData &d = run().at(M8325, P::SPECIFIC_VOLUME, k), &gf20 = run().at(M8025, P::SPECIFIC_VOLUME, k);
    for (int s = 0; s <= 3; ++s) {
      EXPECT_EQ(gf20.getTemperature(s), d.getTemperature(s));
    }
    expectSegmentDegrees(d, {2, 4, outer[k]});
    EXPECT_LT(valueAt(d, P::SPECIFIC_VOLUME, 293), valueAt(gf20, P::SPECIFIC_VOLUME, 293));
  }
  const auto rise = [](const BlockOfData& d) {
    return valueAt(d, P::SPECIFIC_VOLUME, 398) - valueAt(d, P::SPECIFIC_VOLUME, 293);
  };
  EXPECT_NEAR(0.25, rise(run().at(M8325, P::SPECIFIC_VOLUME, 0)) / rise(run().at(M8025, P::SPECIFIC_VOLUME, 0)), 0.01);
}

}  // namespace
