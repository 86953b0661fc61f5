// Covestro's Makrolon 8345 of 35 % glass fibre, the separator and the
// flame-retardant Makrolon 9125 of 20 % (zDefinePolycarbonatesP106): counts,
// identity, 8345's sheet with the elongation at yield in a phase of its own,
// 9125's sheet of 8325's sets without yield values, their strength and
// elongation lines and tensile curves to fracture, and 8345's melts about the
// sheet's first segment at 280 C.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M8035 = 13688, M8325 = 13834, M8345 = 13835, M9125 = 13692;

// With the classes of Makrolon 2805 MAS145, 8035 and 8325.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 105, 106}, 8, 8);
  return n;
}

// A PC grade of 35 % glass fibre designated with 8035's text, named and
// composed as 8035 but for its fibre, rated V-1/V-0 at 1.5/3 mm, of 148 C
// and 36 kV/mm, without a glass transition; then the separator.
TEST(PolycarbonatesP106_Makrolon8345And9125, AppendsAGrade) {
  const Polycarbonates only(106, 106, 8, 3);
  expectRecordCounts(only, {{M8345, 25, 9}, {-1, 0, 0}, {M9125, 32, 7}});
  EXPECT_EQ("C", str(only.record(1).getElementFamily()));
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

// A flame-retardant PC grade of 20 % glass fibre named as 8325, composed as
// it but flame retardant, rated V-0/V-2 at 1.5/0.36 mm, of 145 C and 36
// kV/mm, without a glass transition.
TEST(PolycarbonatesP106_Makrolon8345And9125, AppendsAFlameRetardantGrade) {
  const Material &m = run().byId(M9125), &gf20 = run().byId(M8325);
  EXPECT_EQ(20.0, m.getFillerContentWtPct());
  EXPECT_EQ(0.0, m.getTg());
  EXPECT_EQ(45, (int)m.getGenericPolymerType());
  EXPECT_EQ(str(gf20.getOtherNames()), str(m.getOtherNames()));
  std::string composition = str(gf20.getComposition());
  composition.insert(composition.find(" PC"), ", flame retardant,");
  EXPECT_EQ(composition, str(m.getComposition()));
  // Designated "PC-GF20 FR"; the getter returns the standard without spaces.
  EXPECT_EQ("PC-GF20FR", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  std::string note = noteWithVicat(gf20, 145);
  note.replace(note.find("V-2/V-0 (1.5/3)"), 15, "V-0/V-2 (1.5/0.36)");
  EXPECT_EQ(note, str(m.getMaterialNote()));
}

// 9125's sheet holds 8325's sets but for its tensile and flexural ones: 5.8
// GPa, the flexural values 5.6 GPa and 140 MPa at break only, no yield
// values; its expansion, density, dielectric lines, melts (260 to 320 C) and
// isobars (0.1 to 160 MPa) are 8325's.
TEST(PolycarbonatesP106_Makrolon8345And9125, FlameRetardantSheetValues) {
  const Material& m = run().byId(M9125);
  expectSetsOfApartFrom(run().byId(M8325), m,
                        {P::ELASTIC_MODULUS, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::ULTIMATE_TENSILE_STRENGTH,
                         P::PERCENT_ELONGATION, P::ENG_STRESS_ENG_STRAIN});
  // clang-format off
  expectSingleValues(run(), {
      {M9125, P::ELASTIC_MODULUS, 0, 5.8}, {M9125, P::FLEXURAL_MODULUS, 0, 5.6},
      {M9125, P::FLEXURAL_STRENGTH, 0, 140}});
  // clang-format on
  EXPECT_EQ(nullptr, run().find(M9125, P::FLEXURAL_STRENGTH, 0, 1));
  EXPECT_EQ(nullptr, run().find(M9125, P::PERCENT_ELONGATION, 0, 1));
  EXPECT_EQ(nullptr, run().find(M9125, P::PERCENT_ELONGATION, 1, 0));
  expectNoSets(m, {P::YIELD_STRENGTH, P::REFRACTIVE_INDEX_VS_T});
  EXPECT_EQ(6, countSets(m, P::SPECIFIC_VOLUME).curves);
  EXPECT_EQ(4, countSets(m, P::APPARENT_VISCOSITY).curves);
  EXPECT_NEAR(3.0e-5, valueOf(run(), M9125, P::MTE, 0, 0, 310), 1e-15);
  EXPECT_NEAR(1.34, valueOf(run(), M9125, P::DENSITY, 0, -1, 293), 1e-3);
  expectMakrolonSheetSources(run(), MAS145, {M9125});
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

// 8345's strength line at a speed not given reads 126.4 MPa at 23 C and its
// elongation line 2.21 %, 9125's at 5 mm/min 84.2 MPa and 2.11 %; the eight
// curves of each to fracture start at zero, rise to the strength line (the
// quoted one at -40 C within 1 %) at a strain within half a point of the
// elongation line, at the strain rate of the speed (0.008 1/s for one not
// given, 0.001 1/s at 5 mm/min), their initial slopes falling with
// temperature, from 10.64 and 6.72 GPa at -40 C to 7.70 and 4.75 GPa at 120
// C.
TEST(PolycarbonatesP106_Makrolon8345And9125, LinesAndTensileCurves) {
  struct Grade {
    long uid;
    double strength, elongation, rate;
  };
  for (const Grade& g : {Grade{M8345, 126.36, 2.212, 0.008}, Grade{M9125, 84.17, 2.111, 0.001}}) {
    SCOPED_TRACE(g.uid);
    EXPECT_NEAR(g.strength, valueOf(run(), g.uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, 296.15), 0.01);
    EXPECT_NEAR(g.elongation, valueOf(run(), g.uid, P::PERCENT_ELONGATION, 0, 0, 296.15), 0.001);
    expectTensileFamilyEndingOn(run(), g.uid, 8, {}, 1e-9, P::ULTIMATE_TENSILE_STRENGTH, 0, 0.01, 0.5);
    double previous = 1e9;
    for (int o = 0; o < 8; ++o) {
      SCOPED_TRACE(o);
      const BlockOfData& d = run().at(g.uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      EXPECT_NEAR(g.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-15);
      EXPECT_EQ(o == 0 ? 1 : 2, d.getNumOfEqu());
      expectSegmentsMeet(d, 1e-6);
      const double slope = valueAt(d, P::ENG_STRESS_ENG_STRAIN, 1e-7) / 1e-7;
      EXPECT_LT(slope, previous);
      previous = slope;
    }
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
