// The glass-fibre PC+SAN blends Bayblend T88 GF-10 HI, T88 GF-20, T88 GF-20
// HI and T88 GF-30 (zDefinePolycarbonatesP021): counts, filler, the
// data-sheet sets, the tensile curves to fracture of T88 GF-20 and GF-30 on
// their strength and elongation values, and the melts.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(21, 21, 8, 4);
  return n;
}

TEST(PolycarbonatesP021_BayblendT88GlassFibre, AppendsFourGrades) {
  expectRecordCounts(run(), {{13778, 12, 7}, {13632, 27, 4}, {13779, 10, 4}, {13633, 16, 6}});
  expectDataSheetGrades(run(), {{13778, 1.220, false, 10, 49},
                                {13632, 1.290, false, 20, 49},
                                {13779, 1.285, true, 20, 49},
                                {13633, 1.375, false, 30, 49}});
  for (const DataSheetElectrical& g : {DataSheetElectrical{13778, 1e14, 3.3, 3.2, 0.0031, 0.0127},
                                       DataSheetElectrical{13632, 1e14, 3.3, 3.2, 0.0025, 0.0085},
                                       DataSheetElectrical{13633, 1e14, 3.6, 3.4, 0.0030, 0.0085}})
    expectDataSheetElectrical(run(), g);
  expectNoSets(run().byId(13779),
               {P::ELECTRICAL_RESISTIVITY, P::ULTIMATE_TENSILE_STRENGTH, P::ELECTRICAL_CONDUCTIVITY,
                P::APPARENT_VISCOSITY, P::ENG_STRESS_ENG_STRAIN, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
                P::DISSIPATION_FACTOR, P::SURFACE_ELECTRICAL_RESISTIVITY});
}

// The curves at 5 mm/min end at fracture on the tensile-strength line (the
// quoted plateau at 80 C 3 % above it) at a strain near the
// elongation-at-break line (0.63 points past it at 120 C) and start with
// moduli that fall with temperature; GF-30's ends on its stated values.
TEST(PolycarbonatesP021_BayblendT88GlassFibre, TensileCurvesToFracture) {
  expectSegmentsMeet(run().at(13632, P::ULTIMATE_TENSILE_STRENGTH, 0, 0), 1e-3);
  expectSegmentsMeet(run().at(13632, P::PERCENT_ELONGATION, 0, 0), 1e-4);
  expectTensileFamilyEndingOn(run(), 13632, 10,
                              {144.303, 137.134, 130.499, 121.717, 113.250, 99.848, 83.849, 70.290, 56.738, 17.099},
                              1e-6, P::ULTIMATE_TENSILE_STRENGTH, 0, 0.035, 0.65);
  expectModuliFallWithTemperature(run(), 13632, 10, 1500, 3, 7200, 0.001);
  expectTensileFamilyEndingOn(run(), 13633, 1, {135.0}, 1e-6, P::ULTIMATE_TENSILE_STRENGTH, 0, 1e-6, 0.15);
  expectModuliFallWithTemperature(run(), 13633, 1, 9000, 0, 10000, 0.001);
}

TEST(PolycarbonatesP021_BayblendT88GlassFibre, Melts) {
  const double gf20[3][3] = {{2568, 253.7, 23.63}, {1801, 200.6, 18.92}, {1248, 160.4, 15.39}};
  expectMeltsThin(run(), 13632, gf20, 1e-3);
  const double gf30[3][3] = {{3082, 304.4, 28.35}, {2161, 240.8, 22.71}, {1497, 192.5, 18.47}};
  expectMeltsThin(run(), 13633, gf30, 1e-3);
}

}  // namespace
