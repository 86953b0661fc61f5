// The grades of zDefinePBTsP45, NOVADURAN 5010G30EF, 5010G30TZ, 5010G30 X4
// and 5010G45, a separator, 5010GT15 and 5010GT30: records and counts,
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

constexpr long G30EF = 12649, G30TZ = 10039, G30X4 = 10035, G45 = 10034, GT15 = 10036, GT30 = 10037;
constexpr long GRADES[] = {G30EF, G30TZ, G30X4, G45, GT15, GT30};

const PBTs& run() { return classRun(45, 7); }

// clang-format off
const Record RECORDS[] = {
    {G30EF, "NOVADURAN 5010G30EF", 308.15, 497.15, 30, 10, 8},
    {G30TZ, "NOVADURAN 5010G30TZ", 308.15, 497.15, 30, 10, 8},
    {G30X4, "NOVADURAN 5010G30 X4", 308.15, 497.15, 30, 10, 8},
    {G45,   "NOVADURAN 5010G45",   308.15, 497.15, 45, 10, 8},
    {-1,    "-----",               0,      0,      0,  0,  0},
    {GT15,  "NOVADURAN 5010GT15",  308.15, 497.15, 15, 10, 8},
    {GT30,  "NOVADURAN 5010GT30",  308.15, 497.15, 30, 10, 8},
};
// clang-format on

// Four 30 and 45 % glass-fibre grades, the separator, two toughened ones;
// every grade's note gives the breakdown strength at 1 and 2 mm and ends
// with its permittivity and dissipation factor at 1 MHz.
TEST(PBTsP45_NOVADURAN5010G30EFToNOVADURAN5010GT30, AppendsTheGradesAndSeparator) {
  expectRecords(run(), RECORDS);
  for (long uid : GRADES) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(PBT_TYPE, (int)m.getGenericPolymerType()) << uid;
    EXPECT_NE(std::string::npos, str(m.getComposition()).find("glass fiber reinforced PBT")) << uid;
    EXPECT_NE(std::string::npos, str(m.getOtherNames()).find("PBT (polybutylene terephthalate)")) << uid;
    if (uid == GT15) {
      expectNote(run(), uid, {"1 mm", "2 mm"}, "3.2", "0.02");
    } else {
      expectNote(run(), uid, {"1 mm", "2 mm"}, "3.4", "0.016");
    }
  }
  EXPECT_EQ(str(run().byId(G30TZ).getMaterialNote()), str(run().byId(GT30).getMaterialNote()));
}

// 5010G30EF cites the data sheet throughout, 5010G30TZ the properties
// guide but for its surface resistivity (the data sheet's), the others the
// guide; only the surface resistivity carries "992".  5010G30EF and
// 5010GT15 give the flexural pair at 2 mm/min, the others to plain ISO 178.
TEST(PBTsP45_NOVADURAN5010G30EFToNOVADURAN5010GT30, ReferencesAndSingleValues) {
  P31Line::expectReferencesByProperty(run(), G30EF, dataSheet(), {});
  P31Line::expectReferencesByProperty(run(), G30TZ, propertiesGuide(),
                                      {{P::SURFACE_ELECTRICAL_RESISTIVITY, dataSheet()}});
  for (long uid : {G30X4, G45, GT15, GT30}) P31Line::expectReferencesByProperty(run(), uid, propertiesGuide(), {});
  // clang-format off
  for (const Singles& g : {Singles{G30EF, 1e15, 9.1, P::ULTIMATE_TENSILE_STRENGTH, 140, 3, false, 205, 8.6, 1e14, true},
                              Singles{G30TZ, 1e15, 8.7, P::ULTIMATE_TENSILE_STRENGTH, 115, 4, false, 180, 8, 3e13, false},
                              Singles{G30X4, 4e15, 9.7, P::ULTIMATE_TENSILE_STRENGTH, 150, 3, false, 220, 9.1, 6e14, false},
                              Singles{G45, 5e16, 15, P::ULTIMATE_TENSILE_STRENGTH, 165, 2, false, 260, 14.5, 2e14, false},
                              Singles{GT15, 3e15, 5.2, P::ULTIMATE_TENSILE_STRENGTH, 85, 3, false, 135, 5, 4e13, true},
                              Singles{GT30, 3e15, 9, P::ULTIMATE_TENSILE_STRENGTH, 110, 4, false, 180, 8.6, 4e14, false}}) {
    expectSingleValues(run(), g);
  }
  // clang-format on
}

// Every grade's expansion from 243 to 393.16 K; in the flow direction a
// constant 2.0e-5 1/K (1.0e-5 for the 45 % grade), but for 5010G30EF, whose
// data sheet gives a mean coefficient falling from 2.33e-5 at 243 K to
// 2.029680e-5 at 393.16 K, its CTE falling alike.
TEST(PBTsP45_NOVADURAN5010G30EFToNOVADURAN5010GT30, Expansion) {
  for (long uid : GRADES) expectExpansion(run(), uid);
  for (long uid : {G30TZ, G30X4, GT15, GT30}) expectConstantMte(run(), uid, 0, 2e-5);
  expectConstantMte(run(), G45, 0, 1e-5);
  auto v = [](int p, double T) { return run().value(G30EF, p, 0, 0, T); };
  EXPECT_NEAR(2.33e-5, v(P::MTE, ReferencesMitsubishi::NOVADURAN_PBT_MIN_T), 1e-15);
  EXPECT_NEAR(2.029680e-5, v(P::MTE, ReferencesMitsubishi::NOVADURAN_PBT_MAX_T), 1e-15);
  EXPECT_GT(v(P::CTE, ReferencesMitsubishi::NOVADURAN_PBT_MIN_T), v(P::CTE, ReferencesMitsubishi::NOVADURAN_PBT_MAX_T));
}

// The densities: 1.50, 1.50, 1.53, 1.67, 1.40 and 1.51 g/cm3 at 293 K,
// each within 1.5e-4 of it over (1 + dL/L)^3 of the weighted average.
TEST(PBTsP45_NOVADURAN5010G30EFToNOVADURAN5010GT30, Density) {
  const double rho[] = {1.50, 1.50, 1.53, 1.67, 1.40, 1.51};
  for (int i = 0; i < 6; ++i) expectDensity(run(), GRADES[i], rho[i], 1.5e-4, 2e-5);
}

// 5010G30 X4 and 5010GT15 share all nine expansion curves; 5010G30TZ,
// 5010G30 X4, 5010GT15 and 5010GT30 the flow direction; 5010GT30 the
// direction across the flow with the UL-HB grade 5010R3-2 of
// zDefinePBTsP40.  No two grades share a density.
TEST(PBTsP45_NOVADURAN5010G30EFToNOVADURAN5010GT30, SharedCurves) {
  expectSharedDirections(run(), G30X4, run(), GT15, {0, 1, 2});
  for (long uid : {G30X4, GT15, GT30}) expectSharedDirections(run(), G30TZ, run(), uid, {0});
  expectSharedDirections(run(), GT30, classRun(40, 5), 10022, {1});
  for (long a : GRADES)
    for (long b : GRADES)
      if (a < b) {
        EXPECT_NE(str(run().at(a, P::DENSITY, 0).getEquation(0)), str(run().at(b, P::DENSITY, 0).getEquation(0)))
            << a << " " << b;
      }
}

}  // namespace
