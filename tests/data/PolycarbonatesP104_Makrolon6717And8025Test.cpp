// Covestro's flame-retardant Makrolon 6717 and a separator
// (zDefinePolycarbonatesP104, the glass-fibre Makrolon 8025 after the
// separator not in yet): counts, 6717's identity and sheet, its one tensile
// curve after the sheet's first segment, 2605's melts and 2807's isobars.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, M2605 = 13667, M6265X = 13676, M6717 = 13683;

// With the classes of Makrolon 2605, 2805 MAS145, 2807 and 6265 X.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{86, 91, 99, 104}, 8, 9);
  return n;
}

// A flame-retardant PC grade of 146 C, named, designated and composed as
// 6265 X, rated V-0 at 2 mm with a Vicat temperature of 146 C, then a
// separator tagged "C".
TEST(PolycarbonatesP104_Makrolon6717And8025, AppendsAGradeAndASeparator) {
  const Polycarbonates only(104, 104, 8, 2);
  // clang-format off
  expectRecordCounts(only, {{M6717, 24, 12},
                            {-1, 0, 0}});
  // clang-format on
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
  expectMakrolonSheetSources(run(), MAS145, {M6717});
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
