// The PC+ABS blends Bayblend T50 PG, T50 XF and T65 AT
// (zDefinePolycarbonatesP017): counts, the data-sheet sets, and T50 XF's
// tensile family on its yield lines from -40 to 100 C and its melts.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(17, 17, 8, 3);
  return n;
}

TEST(PolycarbonatesP017_BayblendT50ToT65, AppendsThreeGrades) {
  expectRecordCounts(run(), {{13772, 12, 7}, {13623, 25, 5}, {13626, 10, 7}});
  expectDataSheetGrades(run(), {{13772, 1.10, true}, {13623, 1.11, true}, {13626, 1.13, true}});
  for (const DataSheetElectrical& g : {DataSheetElectrical{13772, 1e16, 2.5, 2.9, 0.003, 0.011},
                                       DataSheetElectrical{13623, 1e17, 3.1, 3.0, 0.0025, 0.009}})
    expectDataSheetElectrical(run(), g);
  EXPECT_NEAR(1e-13, valueOf(run(), 13626, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-19);
  expectNoSets(run().byId(13626), {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR,
                                   P::APPARENT_VISCOSITY, P::ENG_STRESS_ENG_STRAIN});
  EXPECT_EQ(0, str(run().byId(13772).getMaterialNote()).find("Vicat softening temperature"));
}

// T50 XF's yield lines meet at 353 K; its curves end on them at their
// temperature (the quoted one at 23 C 0.7 % below it; the level ends run up
// to 0.72 points of strain past the elongation-at-yield line) and start with
// moduli that fall with temperature.  Its melts thin with shear rate and
// temperature.
TEST(PolycarbonatesP017_BayblendT50ToT65, T50XFTensileFamilyAndMelts) {
  expectSegmentsMeet(run().at(13623, P::YIELD_STRENGTH, 0, 0), 1e-3);
  expectTensileFamilyOnYieldLines(run(), 13623, 8, {72.829, 64.908, 57.522, 49.322, 44.351, 38.566, 33.285, 20.044},
                                  1e-6, 0.01, 0.75);
  expectModuliFallWithTemperature(run(), 13623, 8, 1000, 3, 2259, 0.001);
  const double stated[3][3] = {{1663, 213.1, 19.58}, {1064.6, 167.1, 15.81}, {675.1, 131.4, 12.95}};
  expectMeltsThin(run(), 13623, stated, 1e-3);
}

}  // namespace
