// Covestro's Makrolon 8035 of 30 % glass fibre (zDefinePolycarbonatesP105,
// the 20 % grade Makrolon 8325 after it not in yet): counts, identity, its
// sheet, its yield lines and tensile curves at 5 mm/min about the sheet's
// curve at 23 C and second segment at -20 C, and its melts.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M8025 = 13687, M8035 = 13688;

// With the classes of Makrolon 2805 MAS145 and 8025.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 104, 105}, 8, 7);
  return n;
}

// A PC grade of 30 % glass fibre without a glass transition, named,
// composed and designated after its fibre as 8025, rated V-1 at 1.5 mm, of
// 147 C and 36 kV/mm.
TEST(PolycarbonatesP105_Makrolon8035And8325, AppendsAGrade) {
  const Polycarbonates only(105, 105, 8, 1);
  expectRecordCounts(only, {{M8035, 26, 9}});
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

}  // namespace
