// Covestro's Makrolon 8345 of 35 % glass fibre (zDefinePolycarbonatesP106,
// the separator and the flame-retardant Makrolon 9125 after it not in yet):
// counts, identity, its sheet with the elongation at yield in a phase of its
// own, its strength and elongation lines and tensile curves to fracture at a
// speed not given, and its melts about the sheet's first segment at 280 C.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M8035 = 13688, M8345 = 13835;

// With the classes of Makrolon 2805 MAS145 and 8035.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 105, 106}, 8, 6);
  return n;
}

// A PC grade of 35 % glass fibre designated with 8035's text, named and
// composed as 8035 but for its fibre, rated V-1/V-0 at 1.5/3 mm, of 148 C
// and 36 kV/mm, without a glass transition.
TEST(PolycarbonatesP106_Makrolon8345And9125, AppendsAGrade) {
  const Polycarbonates only(106, 106, 8, 1);
  expectRecordCounts(only, {{M8345, 25, 9}});
  const Material &m = only.record(0), &gf30 = run().byId(M8035);
  EXPECT_EQ(35.0, m.getFillerContentWtPct());
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  const auto thirtyFive = [](std::string text) {
    text.replace(text.find("30"), 2, "35");
    return text;
  };
  EXPECT_EQ(thirtyFive(str(gf30.getOtherNames())), str(m.getOtherNames()));
  EXPECT_EQ(thirtyFive(str(gf30.getComposition())), str(m.getComposition()));
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  EXPECT_EQ(str(gf30.getMaterialStandard(iso)), str(m.getMaterialStandard(iso)));
  std::string note = noteWithVicat(gf30, 148);
  note.replace(note.find("V-1 (1.5)"), 9, "V-1/V-0 (1.5/3)");
  EXPECT_EQ(note, str(m.getMaterialNote()));
}

// 8345's sheet: 9.4 GPa, 113 MPa at yield and 1.9 % at yield at 50 mm/min,
// the latter in phase 1 of its own, the flexural values 8.6 GPa and 170 MPa
// at break only, 0.0024 W/cm-K, 2.0e-5 1/K in every direction with the
// density line of 1.48 g/cm3, a permittivity of 3.6 and 8025's dissipation
// factor from 0.001 to 0.009; no index, no isobars.
TEST(PolycarbonatesP106_Makrolon8345And9125, SheetValues) {
  // clang-format off
  expectSingleValues(run(), {
      {M8345, P::ELASTIC_MODULUS, 0, 9.4},  {M8345, P::YIELD_STRENGTH, 0, 113},
      {M8345, P::FLEXURAL_MODULUS, 0, 8.6}, {M8345, P::FLEXURAL_STRENGTH, 0, 170},
      {M8345, P::THERMAL_CONDUCTIVITY, 0, 0.0024}});
  // clang-format on
  EXPECT_EQ(1.9, valueOf(run(), M8345, P::PERCENT_ELONGATION, 1, 0, 293.15));
  EXPECT_TRUE(run().at(M8345, P::PERCENT_ELONGATION, 1, 0).isSinglePointData());
  EXPECT_FALSE(run().at(M8345, P::PERCENT_ELONGATION, 0, 0).isSinglePointData());
  EXPECT_EQ(nullptr, run().find(M8345, P::PERCENT_ELONGATION, 0, 1));
  EXPECT_EQ(nullptr, run().find(M8345, P::FLEXURAL_STRENGTH, 0, 1));
  expectNoSets(run().byId(M8345), {P::SPECIFIC_VOLUME, P::REFRACTIVE_INDEX_VS_T});
  EXPECT_EQ(1e16, valueOf(run(), M8345, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  expectResistivityPair(run(), M8345, 0, 1e14);
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(2.0e-5, valueOf(run(), M8345, P::MTE, 0, o, 310), 1e-15) << o;
  }
  // The sheet's density line falls by 2.08e-4 g/cm3-K, more than the 8.9e-5
  // of its expansion.
  expectExpansionTriple(run(), M8345, 1.48, 5e-3, 293, 328.16);
  EXPECT_NEAR(1.48, valueOf(run(), M8345, P::DENSITY, 0, -1, 293), 1e-4);
  EXPECT_NEAR(3.6, valueOf(run(), M8345, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4), 1e-12);
  EXPECT_NEAR(1e-3, valueOf(run(), M8345, P::DISSIPATION_FACTOR, 0, 0, 100), 1e-9);
  EXPECT_NEAR(9e-3, valueOf(run(), M8345, P::DISSIPATION_FACTOR, 0, 0, 1e6), 1e-9);
  expectMakrolonSheetSources(run(), MAS145, {M8345});
}

// The strength line at a speed not given reads 126.4 MPa at 23 C and the
// elongation line 2.21 %; the eight curves to fracture start at zero, rise
// to the strength line (the quoted one at -40 C within 1 %) at a strain
// within half a point of the elongation line, at the strain rate of 0.008 1/s, their initial slopes
// falling from 10.64 GPa at -40 C to 7.70 GPa at 120 C.
TEST(PolycarbonatesP106_Makrolon8345And9125, LinesAndTensileCurves) {
  EXPECT_NEAR(126.36, valueOf(run(), M8345, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 296.15), 0.01);
  EXPECT_NEAR(2.212, valueOf(run(), M8345, P::PERCENT_ELONGATION, 0, 0, 296.15), 0.001);
  expectTensileFamilyEndingOn(run(), M8345, 8, {}, 1e-9, P::ULTIMATE_TENSILE_STRENGTH, 0, 0.01, 0.5);
  double previous = 1e9;
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(M8345, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_NEAR(0.008, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-15);
    EXPECT_EQ(o == 0 ? 1 : 2, d.getNumOfEqu());
    expectSegmentsMeet(d, 1e-6);
    const double slope = valueAt(d, P::ENG_STRESS_ENG_STRAIN, 1e-7) / 1e-7;
    EXPECT_LT(slope, previous);
    previous = slope;
  }
}

// The melts at 280 to 320 C thin with shear rate and temperature, through
// 2162, 565 and 41.2 Pa-s at 280 C; at 300 and 320 C they run 2.4 % below
// 8035's.
TEST(PolycarbonatesP106_Makrolon8345And9125, Melts) {
  EXPECT_EQ(nullptr, run().find(M8345, P::APPARENT_VISCOSITY, 1, 3));
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(M8345, P::APPARENT_VISCOSITY, 1, o);
    EXPECT_NEAR(553.15 + 20 * o, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ("", str(d.getNote()));
    double last = 1e30;
    for (int k = 0; k <= 200; ++k) {
      const double v = valueAt(d, P::APPARENT_VISCOSITY, 25 * std::pow(2000.0, k / 200.0));
      EXPECT_LT(v, last) << k;
      last = v;
    }
    if (o > 0) {
      EXPECT_LT(valueAt(d, P::APPARENT_VISCOSITY, 1000), valueOf(run(), M8345, P::APPARENT_VISCOSITY, 1, o - 1, 1000));
      EXPECT_NEAR(
          0.9757,
          valueAt(d, P::APPARENT_VISCOSITY, 1000) / valueOf(run(), M8035, P::APPARENT_VISCOSITY, 1, o + 1, 1000), 1e-4);
    }
  }
  EXPECT_NEAR(2162.5, valueOf(run(), M8345, P::APPARENT_VISCOSITY, 1, 0, 25), 0.1);
  EXPECT_NEAR(565.04, valueOf(run(), M8345, P::APPARENT_VISCOSITY, 1, 0, 1300), 0.01);
}

}  // namespace
