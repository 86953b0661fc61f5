// The Iupilon S-1000 variants S-1000R, S-1000U, S-1000UR and S-1000V
// (zDefinePolycarbonatesP035): counts, S-1000R without strengths, and the
// E-2000 data sheet with the resistivity source of the basic grade S-1000
// and a density line of its own fit.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long E2000R = 12669, S1000 = 9418, S1000R = 12699, S1000U = 12700;
const long VARIANTS[] = {12699, 12700, 12701, 12702};

// The class with the basic grade S-1000 before it.
const Polycarbonates& run() {
  static const Polycarbonates n(34, 35, 8, 6);
  return n;
}

// The E-2000 variants, whose E-2000R holds the data sheet.
const Polycarbonates& e2000() {
  static const Polycarbonates n(26, 26, 8, 4);
  return n;
}

TEST(PolycarbonatesP035_IupilonS1000Variants, AppendsFourGradesWithoutASeparator) {
  const Polycarbonates only(35, 35, 8, 4);
  expectRecordCounts(only, {{12699, 12, 7}, {12700, 12, 11}, {12701, 12, 11}, {12702, 12, 11}});
  expectNoSets(only.byId(S1000R),
               {P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH});
}

// One data sheet in all four (S-1000R's a part of it): E-2000R's sets but
// the resistivity pair, cited as S-1000 cites its own, and the density line.
TEST(PolycarbonatesP035_IupilonS1000Variants, TheE2000DataSheetWithTheGuidesResistivity) {
  const Material& u = run().byId(S1000U);
  const std::string guide = str(run().at(S1000, P::ELECTRICAL_RESISTIVITY, 0).getReference());
  for (long uid : VARIANTS) {
    const Material& m = run().byId(uid);
    expectSameDataSheet(u, m);
    expectSetsOfApartFrom(e2000().byId(E2000R), m, {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::DENSITY});
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY}) {
      EXPECT_EQ(guide, str(run().at(uid, p, 0).getReference())) << uid << ": " << p;
    }
    EXPECT_NE(guide, str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getReference())) << uid;
  }
  expectIupilonDataSheet(run(), {S1000R, 3e14, 3.1, 6.0e-4, 9.0e-3, 1.2});
}

// The density line is 1.20 / (1 + dL/L)^3 of the weighted average to 2e-6
// g/cm3 and 1.2000 at 293 K.
TEST(PolycarbonatesP035_IupilonS1000Variants, TheDensityLineFollowsTheExpansion) {
  for (long uid : VARIANTS) {
    SCOPED_TRACE(uid);
    EXPECT_NEAR(1.2, valueOf(run(), uid, P::DENSITY, 0, -1, 293), 5e-5);
    for (double t = 248; t <= 373.16; t += 5) {
      const double d = 1 + valueOf(run(), uid, P::DL_L, 0, 2, t);
      EXPECT_NEAR(1.2 / (d * d * d), valueOf(run(), uid, P::DENSITY, 0, -1, t), 2e-6) << t;
    }
  }
}

}  // namespace
