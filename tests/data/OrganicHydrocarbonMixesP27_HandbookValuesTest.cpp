// zDefineOrganicHydrocarbonMixesP27 against well-established handbook
// values of the pure liquids: p-chlorotoluene's density at 20 C, and the
// mesitylene/toluene liquid's density at one atmosphere against the
// weight-fraction mean of its components' (mesitylene 0.8652, toluene
// 0.8669 g/cm3 at 20 C; mesitylene 0.8410 and toluene 0.8394 at 50 C).
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP26_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::Chloroanilines;

const Mixtures& run() { return classRun(27, 40, 3); }

}  // namespace

// p-Chlorotoluene 1.0697 g/cm3 at 20 C (the source's 1.0682 lies 0.14 %
// below), within 0.2 %.
TEST(OrganicHydrocarbonMixesP27_HandbookValues, ParaChlorotolueneDensity) {
  EXPECT_NEAR(1.0697, at(run(), 17576, RHO, PURE_B, 293.15), 2e-3 * 1.0697);
}

// Within 0.2 % of the 60/40 mean at 20 C and at the upper end, 50 C (the
// source's own: 0.01 % and 0.1 % below it).
TEST(OrganicHydrocarbonMixesP27_HandbookValues, MesityleneTolueneDensity) {
  const double at20 = 0.6 * 0.8652 + 0.4 * 0.8669, at50 = 0.6 * 0.8410 + 0.4 * 0.8394;
  EXPECT_NEAR(at20, at(run(), 17249, RHO, 0, 293.15), 2e-3 * at20);
  EXPECT_NEAR(at50, at(run(), 17249, RHO, 0, 323.15), 2e-3 * at50);
}
