// Covestro's flame-retardant Makrolon 6717, a separator and the glass-fibre
// Makrolon 8025 (zDefinePolycarbonatesP104): counts, identities, 6717's
// sheet, its one tensile curve after the sheet's first segment, 2605's melts
// and 2807's isobars; 8025's sheet, its tensile curves at 5 mm/min, melts and
// isobars.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M2605 = 13667, M6265X = 13676, M6717 = 13683, M8025 = 13687;

// With the classes of Makrolon 2605, 2805 MAS145, 2807 and 6265 X.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{86, 91, 99, 104}, 8, 10);
  return n;
}

// A flame-retardant PC grade of 146 C, named, designated and composed as
// 6265 X, rated V-0 at 2 mm with a Vicat temperature of 146 C, a separator
// tagged "C", then 8025 of 20 % glass fibre without a glass transition,
// rated V-2/V-1 at 1.5/6 mm, of 146 C and 36 kV/mm.
TEST(PolycarbonatesP104_Makrolon6717And8025, AppendsTwoGradesAndASeparator) {
  const Polycarbonates only(104, 104, 8, 3);
  // clang-format off
  expectRecordCounts(only, {{M6717, 24, 12},
                            {-1, 0, 0},
                            {M8025, 33, 9}});
  // clang-format on
  const Material& gf = only.record(2);
  EXPECT_EQ(20.0, gf.getFillerContentWtPct());
  EXPECT_EQ(0.0, gf.getTg());
  EXPECT_EQ(45, (int)gf.getGenericPolymerType());
  EXPECT_EQ("20% glass fiber reinforced polycarbonate PC Exolon", str(gf.getOtherNames()));
  EXPECT_EQ("PC-GF20", str(gf.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  EXPECT_EQ("20% glass fiber reinforced PC", str(gf.getComposition()));
  std::string gfNote = noteWithVicat(run().byId(M6265X), 146);
  gfNote.replace(gfNote.find("V-0 (1.2)"), 9, "V-2/V-1 (1.5/6)");
  gfNote.replace(gfNote.find("DS(34 kV/mm)DS"), 14, "DS(36 kV/mm)DS");
  EXPECT_EQ(gfNote, str(gf.getMaterialNote()));
  EXPECT_EQ("C", str(only.record(1).getElementFamily()));
  expectDesignatedPCGrades(only, {419.15});
  const Material &m = only.record(0), &model = run().byId(M6265X);
  std::string note = noteWithVicat(model, 146);
  note.replace(note.find("V-0 (1.2)"), 9, "V-0 (2)");
  EXPECT_EQ(note, str(m.getMaterialNote()));
  EXPECT_EQ(str(model.getOtherNames()), str(m.getOtherNames()));
  EXPECT_EQ(str(model.getComposition()), str(m.getComposition()));
  EXPECT_EQ("PC-FR", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
}

// 6717's sheet: 2.4 GPa, a yield of 67 MPa at 6.4 %, 105 % at break, the
// flexural values 2.4 GPa, 98 and 75 MPa, the index 1.586, 7.0e-5 1/K with
// the density line of 1.20 g/cm3 and a dissipation factor rising from 0.001
// at 100 Hz to 0.009 at 1 MHz.  Every set cites the data sheet with the
// history 944, the surface resistivity with 992.
TEST(PolycarbonatesP104_Makrolon6717And8025, SheetValues) {
  expectSheetValues(run(), {{M6717, 2.4, 67, 105, 6.4, 2.4, 98, 75, 1.586, false}});
  expectDataSheetElectrical(run(), {M6717, 1e14, 3.1, 3.0, 1e-3, 9e-3});
  expectExpansionTriple(run(), M6717, 1.20, 6e-5, 293, 328.16);
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(2.4612e-3, valueOf(run(), M6717, P::DL_L, 0, o, 328.16), 1e-12) << o;
  }
  expectMakrolonSheetSources(run(), MAS145, {M6717, M8025});
}

// 8025's sheet: 4 GPa, 6.5 % at break at 5 mm/min without the humidity, the
// flexural values 3.7 GPa, 100 and 95 MPa, 0.0023 W/cm-K, no yield values
// or index, 4.5e-5 1/K along and 5.5e-5 across the flow, their weighted
// average 5.17e-5 with the density line of 1.34 g/cm3, a permittivity of 3.3
// at every frequency and 6717's dissipation factor.
TEST(PolycarbonatesP104_Makrolon6717And8025, SheetOf8025) {
  // clang-format off
  expectSingleValues(run(), {
      {M8025, P::ELASTIC_MODULUS, 0, 4},     {M8025, P::PERCENT_ELONGATION, 0, 6.5},
      {M8025, P::FLEXURAL_MODULUS, 0, 3.7},  {M8025, P::FLEXURAL_STRENGTH, 0, 100},
      {M8025, P::FLEXURAL_STRENGTH, 1, 95},  {M8025, P::THERMAL_CONDUCTIVITY, 0, 0.0023}});
  // clang-format on
  const std::string atBreak = str(run().at(M8025, P::PERCENT_ELONGATION, 0, 0).getNote());
  EXPECT_EQ(std::string::npos, atBreak.find("humidity")) << atBreak;
  EXPECT_EQ(std::string::npos, atBreak.find("minimum")) << atBreak;
  EXPECT_NE(std::string::npos, atBreak.find("5 mm/min"));
  expectNoSets(run().byId(M8025), {P::REFRACTIVE_INDEX_VS_T});
  EXPECT_FALSE(run().at(M8025, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
  expectResistivityPair(run(), M8025, 0, 1e14);
  EXPECT_NEAR(4.5e-5, valueOf(run(), M8025, P::MTE, 0, 0, 310), 1e-15);
  EXPECT_NEAR(5.5e-5, valueOf(run(), M8025, P::MTE, 0, 1, 310), 1e-15);
  expectExpansionTriple(run(), M8025, 1.34, 1e-4, 293, 328.16);
  for (double f : {100.0, 1e4, 1e6}) {
    EXPECT_NEAR(3.3, valueOf(run(), M8025, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f), 1e-12) << f;
  }
  FeAlloysTest::expectSameCurve(run().at(M6717, P::DISSIPATION_FACTOR, 0, 0),
                                run().at(M8025, P::DISSIPATION_FACTOR, 0, 0));
}

// 8025's yield lines at 5 mm/min run from 233 to 413.16 K, 51.37 MPa and 3.78
// % at 296.15 K; its nine tensile curves from -40 to 140 C, at the strain
// rate of 5 mm/min, rise from zero to the yield lines, their initial slopes
// falling from 4.47 to 3.13 GPa, the tensile modulus at 23 C.
TEST(PolycarbonatesP104_Makrolon6717And8025, TensileCurvesOf8025) {
  EXPECT_NEAR(51.371, valueOf(run(), M8025, P::YIELD_STRENGTH, 0, 0, 296.15), 5e-3);
  EXPECT_NEAR(3.779, valueOf(run(), M8025, P::PERCENT_ELONGATION, 0, 1, 296.15), 5e-3);
  EXPECT_EQ(413.16, run().at(M8025, P::YIELD_STRENGTH, 0, 0).getTemperature(1));
  expectYieldFamily(run(), {M8025,
                            {70.1749, 63.982, 57.997, 51.371, 46.6502, 41.2885, 33.6354, 26.4499, 21.9193},
                            1e-4,
                            0.55,
                            3000,
                            3,
                            4000});
  for (int o = 0; o < 9; ++o) {
    const BlockOfData& d = run().at(M8025, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_NEAR(0.001, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e-15) << o;
    expectSegmentDegrees(d, {4, 4, 4});
  }
}

// 8025's melts thin with shear rate and temperature through 2367, 713 and
// 40.5 Pa-s at 260 C and lie above 6265 X's; its isobars from 0.1 to 160 MPa
// run from 1/1.34 cm3/g at 293 K and 0.1 MPa, rise with temperature and fall
// with pressure.
TEST(PolycarbonatesP104_Makrolon6717And8025, MeltsAndIsobarsOf8025) {
  const double melts[4][3] = {
      {2367.4, 713.14, 40.47}, {1049.1, 488.64, 35.655}, {482.49, 304.6, 31.182}, {231.88, 177.17, 26.789}};
  expectNotelessMeltsThin(run(), M8025, melts, 1e-4, 533.15, 20);
  for (int o = 0; o < 4; ++o) {
    for (double rate : {25.0, 1300.0, 50000.0}) {
      EXPECT_GT(valueOf(run(), M8025, P::APPARENT_VISCOSITY, 1, o, rate),
                valueOf(run(), M6265X, P::APPARENT_VISCOSITY, 1, o, rate))
          << o << " at " << rate;
    }
  }
  // clang-format off
  expectIsobars(run(), M8025, {{0.1, {{293, 0.74626}, {568.16, 0.85044}}}, {20, {{293, 0.74067}, {568.16, 0.84063}}},
                               {40, {{293, 0.73449}, {568.16, 0.81747}}}, {80, {{293, 0.72254}, {568.16, 0.79744}}},
                               {120, {{293, 0.71020}, {568.16, 0.77088}}}, {160, {{293, 0.69995}, {568.16, 0.75833}}}},
                1e-8);
  // clang-format on
  EXPECT_NEAR(1 / valueOf(run(), M8025, P::DENSITY, 0, -1, 293), valueOf(run(), M8025, P::SPECIFIC_VOLUME, 0, -1, 293),
              1e-5);
  EXPECT_EQ(nullptr, run().find(M8025, P::SPECIFIC_VOLUME, 6, -1));
}

// The 23 C curve starts with the sheet's segment, 2.33 GPa at zero and
// 61.96 MPa at 3.93 %, and rises to the sheet's yield of 67 MPa at 6.25 %,
// its segments meeting with one slope.  The melts are Makrolon 2605's, the
// isobars 2807's.
TEST(PolycarbonatesP104_Makrolon6717And8025, TensileCurveMeltsAndIsobars) {
  const BlockOfData& d = run().at(M6717, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(61.961, DataTest::polynomialValue(d.getEquation(0), 0.0393), 1e-3);
  expectTensileFamilyEndingOn(run(), M6717, 1, {67}, 1e-9, P::YIELD_STRENGTH, 1, 1e-6, 0.16, 1e-6);
  const double h = 1e-7, x = d.getTemperature(1);
  EXPECT_NEAR((DataTest::polynomialValue(d.getEquation(0), x) - DataTest::polynomialValue(d.getEquation(0), x - h)) / h,
              (DataTest::polynomialValue(d.getEquation(1), x + h) - DataTest::polynomialValue(d.getEquation(1), x)) / h,
              0.05);
  for (int o = 0; o < 4; ++o) {
    FeAlloysTest::expectSameCurve(run().at(M2605, P::APPARENT_VISCOSITY, 1, o),
                                  run().at(M6717, P::APPARENT_VISCOSITY, 1, o));
  }
  for (int k = 0; k < 7; ++k) {
    FeAlloysTest::expectSameCurve(run().at(M2807, P::SPECIFIC_VOLUME, k), run().at(M6717, P::SPECIFIC_VOLUME, k));
  }
}

}  // namespace
