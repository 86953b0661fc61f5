// The grades of zDefinePBTsP46, NOVADURAN 5010GT15 X and 5308F20, a
// separator, 5710G30S2, 5710F40, 5810G15 and 5810G30: records and counts,
// references and versions, their single values, the expansion by linear
// mean coefficients across the glass transition, the densities from it and
// the directions the grades share.
#include <gtest/gtest.h>

#include <string>

#include "data/PBTsP31_Support.h"
#include "data/PBTsNovaduranSupport.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest;
using namespace PBTsTest::Novaduran;

constexpr long GT15X = 10038, F20 = 10040, G30S2 = 10041, F40 = 10042, G15 = 10043, G30 = 10044;
constexpr long GRADES[] = {GT15X, F20, G30S2, F40, G15, G30};

const PBTs& run() { return classRun(46, 7); }

// clang-format off
const Record RECORDS[] = {
    {GT15X, "NOVADURAN 5010GT15 X", 308.15, 497.15, 15, 10, 8},
    {F20,   "NOVADURAN 5308F20",    308.15, 0,      20, 10, 8},
    {-1,    "-----",                0,      0,      0,  0,  0},
    {G30S2, "NOVADURAN 5710G30S2",  308.15, 497.15, 30, 10, 8},
    {F40,   "NOVADURAN 5710F40",    308.15, 497.15, 40, 10, 8},
    {G15,   "NOVADURAN 5810G15",    308.15, 497.15, 15, 10, 8},
    {G30,   "NOVADURAN 5810G30",    308.15, 497.15, 30, 10, 8},
};
// clang-format on

// Two grades, the separator, four low-warpage ones; 5308F20 sets no
// melting point (0) and gives no breakdown strength, its note the
// permittivity and dissipation factor alone; 5810G15 gives the strength at
// 2 mm only.
TEST(PBTsP46_NOVADURAN5010GT15XToNOVADURAN5810G30, AppendsTheGradesAndSeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : GRADES) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << uid;
    EXPECT_NE(std::string::npos, str(m.getComposition()).find(" reinforced PBT")) << uid;
    EXPECT_EQ(uid >= G30S2, str(m.getComposition()).find("low warpage") != std::string::npos) << uid;
  }
  expectNote(run(), GT15X, {"1 mm", "2 mm"}, "3.2", "0.02");
  expectNote(run(), F20, {}, "3.3", "0.014");
  expectNote(run(), G30S2, {"1 mm", "2 mm"}, "3.4", "0.02");
  expectNote(run(), F40, {"1 mm", "2 mm"}, "3.4", "0.02");
  expectNote(run(), G15, {"2 mm"}, "3.2", "0.017");
  expectNote(run(), G30, {"1 mm", "2 mm"}, "3.2", "0.017");
  EXPECT_EQ(str(run().byId(G30S2).getMaterialNote()), str(run().byId(F40).getMaterialNote()));
}

// Every set from the properties guide, only the surface resistivity
// "992"; the flexural pair of every grade to plain ISO 178 at phase level.
TEST(PBTsP46_NOVADURAN5010GT15XToNOVADURAN5810G30, ReferencesAndSingleValues) {
  for (long uid : GRADES) P31Line::expectReferencesByProperty(run(), uid, propertiesGuide(), {});
  // clang-format off
  for (const Singles& g : {Singles{GT15X, 3e15, 4.1, P::ULTIMATE_TENSILE_STRENGTH, 85, 5, false, 130, 4, 4e13, false},
                              Singles{F20, 3e15, 5.2, P::ULTIMATE_TENSILE_STRENGTH, 58, 2, false, 100, 5, 3e14, false},
                              Singles{G30S2, 3e15, 10.5, P::ULTIMATE_TENSILE_STRENGTH, 130, 2, false, 190, 9, 9e14, false},
                              Singles{F40, 2e16, 11.3, P::ULTIMATE_TENSILE_STRENGTH, 110, 2, false, 167, 10.4, 5e14, false},
                              Singles{G15, 1e16, 5.5, P::ULTIMATE_TENSILE_STRENGTH, 90, 3, false, 135, 5.3, 2e15, false},
                              Singles{G30, 7e15, 9.4, P::ULTIMATE_TENSILE_STRENGTH, 120, 2, false, 185, 9, 2e15, false}}) {
    expectSingleValues(run(), g);
  }
  // clang-format on
}

// Every grade's expansion from 243 to 393.16 K; in the flow direction a
// constant 3.0e-5 1/K (5010GT15 X, 5810G15), 1.0e-5 (5710G30S2, 5710F40)
// or 2.0e-5 (5810G30), but for 5308F20, whose mean coefficient there rises
// with the slope of the one across the flow, its CTE from 3.7e-5 at 243 K
// to 9.7064e-5 at 393.16 K.
TEST(PBTsP46_NOVADURAN5010GT15XToNOVADURAN5810G30, Expansion) {
  for (long uid : GRADES) expectExpansion(run(), uid);
  for (long uid : {GT15X, G15}) expectConstantMte(run(), uid, 0, 3e-5);
  for (long uid : {G30S2, F40}) expectConstantMte(run(), uid, 0, 1e-5);
  expectConstantMte(run(), G30, 0, 2e-5);
  auto v = [](int p, int o, double T) { return run().value(F20, p, 0, o, T); };
  const double lo = ReferencesMitsubishi::NOVADURAN_PBT_MIN_T, hi = ReferencesMitsubishi::NOVADURAN_PBT_MAX_T;
  EXPECT_NEAR(3.7e-5, v(P::CTE, 0, lo), 1e-14);
  EXPECT_NEAR(9.7064e-5, v(P::CTE, 0, hi), 1e-14);
  EXPECT_NEAR(v(P::MTE, 1, hi) - v(P::MTE, 1, lo), v(P::MTE, 0, hi) - v(P::MTE, 0, lo), 1e-14);
  EXPECT_GT(v(P::MTE, 0, hi), v(P::MTE, 0, lo));
}

// The densities: 1.39, 1.49, 1.51, 1.57, 1.29 and 1.44 g/cm3 at 293 K,
// each within 1e-4 of it over (1 + dL/L)^3 of the weighted average.
TEST(PBTsP46_NOVADURAN5010GT15XToNOVADURAN5810G30, Density) {
  const double rho[] = {1.39, 1.49, 1.51, 1.57, 1.29, 1.44};
  for (int i = 0; i < 6; ++i) expectDensity(run(), GRADES[i], rho[i], 1e-4, 2e-5);
}

// 5010GT15 X and 5810G15 share the flow direction, and so do 5710G30S2 and
// 5710F40; 5810G30 shares it with the 30 % grades of zDefinePBTsP45
// (5010G30TZ).  No two grades share a density.
TEST(PBTsP46_NOVADURAN5010GT15XToNOVADURAN5810G30, SharedCurves) {
  expectSharedDirections(run(), GT15X, run(), G15, {0});
  expectSharedDirections(run(), G30S2, run(), F40, {0});
  expectSharedDirections(run(), G30, classRun(45, 7), 10039, {0});
  for (long a : GRADES)
    for (long b : GRADES)
      if (a < b) {
        EXPECT_NE(str(run().at(a, P::DENSITY, 0).getEquation(0)), str(run().at(b, P::DENSITY, 0).getEquation(0)))
            << a << " " << b;
      }
}

}  // namespace
