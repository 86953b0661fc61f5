// The grades of zDefinePBTsP47, NOVADURAN 5820G30H, 5810G40 and 5820G40H,
// a separator, 5010CTN33, a separator, 5010GN1-15 AM and 5010GN1-15-8S:
// records and counts, references and versions, their single values, the
// expansion by linear mean coefficients across the glass transition, the
// densities from it and the directions they share with the grades of
// zDefinePBTsP45 and P46.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsP31_Support.h"
#include "data/PBTsNovaduranSupport.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest;
using namespace PBTsTest::Novaduran;

constexpr long G30H = 10045, G40 = 10046, G40H = 10047, CTN33 = 10062, GN1_AM = 10048, GN1_8S = 10049;
constexpr long GRADES[] = {G30H, G40, G40H, CTN33, GN1_AM, GN1_8S};

const PBTs& run() { return classRun(47, 8); }

// clang-format off
const Record RECORDS[] = {
    {G30H,   "NOVADURAN 5820G30H",      308.15, 497.15, 30, 10, 8},
    {G40,    "NOVADURAN 5810G40",       308.15, 497.15, 40, 10, 8},
    {G40H,   "NOVADURAN 5820G40H",      308.15, 497.15, 40, 10, 8},
    {-1,     "-----",                   0,      0,      0,  0,  0},
    {CTN33,  "NOVADURAN 5010CTN33",     308.15, 497.15, 33, 10, 8},
    {-1,     "-----",                   0,      0,      0,  0,  0},
    {GN1_AM, "NOVADURAN 5010GN1-15 AM", 308.15, 497.15, 15, 10, 8},
    {GN1_8S, "NOVADURAN 5010GN1-15-8S", 308.15, 497.15, 15, 10, 8},
};
// clang-format on

// Three low-warpage grades, a separator, the flame-retardant glass and
// mineral grade, a separator and two flame-retardant 15 % grades; the
// low-warpage grades give the breakdown strength at 1 and 2 mm, the
// flame-retardant ones at 1 mm only.
TEST(PBTsP47_NOVADURAN5820G30HToNOVADURAN5010GN1_15_8S, AppendsTheGradesAndSeparators) {
  expectRecords(run(), RECORDS);
  for (long uid : GRADES) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << uid;
    const bool fr = uid == CTN33 || uid == GN1_AM || uid == GN1_8S;
    EXPECT_EQ(fr, str(m.getComposition()).find("flame retardant") != std::string::npos) << uid;
    EXPECT_EQ(!fr, str(m.getComposition()).find("low warpage") != std::string::npos) << uid;
  }
  expectNote(run(), G30H, {"1 mm", "2 mm"}, "3.3", "0.017");
  expectNote(run(), G40, {"1 mm", "2 mm"}, "3.2", "0.017");
  expectNote(run(), G40H, {"1 mm", "2 mm"}, "3.3", "0.017");
  expectNote(run(), CTN33, {"1 mm"}, "3.9", "0.016");
  expectNote(run(), GN1_AM, {"1 mm"}, "3.7", "0.017");
  expectNote(run(), GN1_8S, {"1 mm"}, "3.7", "0.017");
  EXPECT_EQ(str(run().byId(GN1_AM).getMaterialNote()), str(run().byId(GN1_8S).getMaterialNote()));
}

// Every set from the properties guide, only the surface resistivity
// "992"; the flexural pair to plain ISO 178 at phase level.
TEST(PBTsP47_NOVADURAN5820G30HToNOVADURAN5010GN1_15_8S, ReferencesAndSingleValues) {
  for (long uid : GRADES) P31Line::expectReferencesByProperty(run(), uid, propertiesGuide(), {});
  // clang-format off
  for (const Singles& g : {Singles{G30H, 6e15, 10.5, P::ULTIMATE_TENSILE_STRENGTH, 145, 2, false, 210, 9.5, 6e14, false},
                              Singles{G40, 1e16, 13, P::ULTIMATE_TENSILE_STRENGTH, 130, 1, false, 195, 12, 1e14, false},
                              Singles{G40H, 9e15, 12.5, P::ULTIMATE_TENSILE_STRENGTH, 160, 2, false, 240, 11.5, 6e14, false},
                              Singles{CTN33, 1e16, 9.1, P::ULTIMATE_TENSILE_STRENGTH, 90, 2, false, 145, 8.7, 2e14, false},
                              Singles{GN1_AM, 9e15, 6.7, P::ULTIMATE_TENSILE_STRENGTH, 110, 3, false, 170, 6.2, 2e15, false},
                              Singles{GN1_8S, 6e15, 6.3, P::ULTIMATE_TENSILE_STRENGTH, 100, 3, false, 150, 5.4, 4e14, false}}) {
    expectSingleValues(run(), g);
  }
  // clang-format on
}

// Every grade's expansion from 243 to 393.16 K; in the flow direction a
// constant 2.0e-5 1/K (5820G30H), 1.0e-5 (5810G40, 5820G40H), 3.0e-5
// (5010GN1-15 AM) or 4.0e-5 (5010GN1-15-8S), but for 5010CTN33, whose mean
// coefficient there rises from 1.9e-5 at 243 K to 2.9010667e-5 at
// 393.16 K.
TEST(PBTsP47_NOVADURAN5820G30HToNOVADURAN5010GN1_15_8S, Expansion) {
  for (long uid : GRADES) expectExpansion(run(), uid);
  expectConstantMte(run(), G30H, 0, 2e-5);
  for (long uid : {G40, G40H}) expectConstantMte(run(), uid, 0, 1e-5);
  expectConstantMte(run(), GN1_AM, 0, 3e-5);
  expectConstantMte(run(), GN1_8S, 0, 4e-5);
  EXPECT_NEAR(1.9e-5, run().value(CTN33, P::MTE, 0, 0, ReferencesMitsubishi::NOVADURAN_PBT_MIN_T), 1e-13);
  EXPECT_NEAR(2.9010667e-5, run().value(CTN33, P::MTE, 0, 0, ReferencesMitsubishi::NOVADURAN_PBT_MAX_T), 1e-12);
}

// The densities: 1.50, 1.53, 1.58, 1.71, 1.54 and 1.52 g/cm3 at 293 K,
// each within 1.5e-4 of it over (1 + dL/L)^3 of the weighted average.
TEST(PBTsP47_NOVADURAN5820G30HToNOVADURAN5010GN1_15_8S, Density) {
  const double rho[] = {1.50, 1.53, 1.58, 1.71, 1.54, 1.52};
  for (int i = 0; i < 6; ++i) expectDensity(run(), GRADES[i], rho[i], 1.5e-4, 2e-5);
}

// 5820G30H gives all nine expansion curves of 5010G30 X4, 5820G40H those
// of 5010G45 (zDefinePBTsP45), 5810G40 those of 5710F40 (zDefinePBTsP46);
// 5810G40 and 5820G40H share the flow direction, 5010CTN33 the direction
// across the flow with 5710G30S2, 5010GN1-15 AM the flow direction with
// 5810G15.  No two grades of the class share a density.
TEST(PBTsP47_NOVADURAN5820G30HToNOVADURAN5010GN1_15_8S, SharedCurves) {
  const PBTs &p45 = classRun(45, 7), &p46 = classRun(46, 7);
  expectSharedDirections(run(), G30H, p45, 10035, {0, 1, 2});
  expectSharedDirections(run(), G40H, p45, 10034, {0, 1, 2});
  expectSharedDirections(run(), G40, p46, 10042, {0, 1, 2});
  expectSharedDirections(run(), G40, run(), G40H, {0});
  expectSharedDirections(run(), CTN33, p46, 10041, {1});
  expectSharedDirections(run(), GN1_AM, p46, 10043, {0});
  for (long a : GRADES)
    for (long b : GRADES)
      if (a < b) {
        EXPECT_NE(str(run().at(a, P::DENSITY, 0).getEquation(0)), str(run().at(b, P::DENSITY, 0).getEquation(0)))
            << a << " " << b;
      }
}

}  // namespace
