// The generic polycarbonate, Lexan 101 and the Apec grades
// (zDefinePolycarbonatesP000): counts and separators, the relations the
// literature and data-sheet sets keep (Poisson's ratio and bulk modulus from
// E and G, Lexan's expansion group, the Apec expansion and density), the
// shared Apec sets, and Apec 1695's tensile family against its yield lines,
// its melts and refractive indices.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PolycarbonatesTestSupport.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

const Polycarbonates& run() {
  static const Polycarbonates n(0, 0, 6, 5);
  return n;
}

double at(long uid, int p, int phase, int orientation, double x) {
  return valueOf(run(), uid, p, phase, orientation, x);
}

TEST(PolycarbonatesP000_GenericLexanApec, AppendsFiveRecords) {
  expectRecordCounts(run(), {{1792, 8, 1}, {1794, 4, 0}, {-1, 0, 0}, {13713, 12, 9}, {13615, 29, 7}});
  EXPECT_DOUBLE_EQ(433.15, run().byId(1794).getTg());
  EXPECT_EQ("", str(run().at(1792, P::DENSITY, 0).note));
  EXPECT_EQ("", str(run().at(1792, P::DENSITY, 0).getReference()));
  EXPECT_NEAR(1e-15, at(13713, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-21);
}

// Poisson's ratio is E / (2 G) - 1 of the stored moduli; the bulk modulus
// E G / (3 (3 G - E)) within 0.05 % from 180 K up (below, the source's own
// quartic lies under it).
TEST(PolycarbonatesP000_GenericLexanApec, LiteratureModuliKeepTheirRelations) {
  for (double t = 68; t <= 434; t += 6) {
    const double e = at(1792, P::ELASTIC_MODULUS, 0, -1, t), g = at(1792, P::SHEAR_MODULUS, 0, -1, t);
    EXPECT_NEAR(e / (2 * g) - 1, at(1792, P::POISSONS_RATIO, 0, -1, t), 1.2e-4) << t;
    if (t >= 180) {
      const double k = e * g / (3 * (3 * g - e));
      EXPECT_NEAR(k, at(1792, P::BULK_MODULUS, 0, -1, t), 5e-4 * k) << t;
    }
  }
}

// Lexan's coefficient is the slope of its measured dL/L, the mean
// coefficient dL/L / (T - 293) and the density 1.2 / (1 + dL/L)^3.
TEST(PolycarbonatesP000_GenericLexanApec, LexanExpansionGroup) {
  for (double t = 295; t <= 373.16; t += 3) {
    const double d = at(1794, P::DL_L, 0, -1, t), h = 0.01;
    EXPECT_NEAR((at(1794, P::DL_L, 0, -1, t + h) - at(1794, P::DL_L, 0, -1, t - h)) / (2 * h),
                at(1794, P::CTE, 0, -1, t), 1e-10)
        << t;
    EXPECT_NEAR(d / (t - 293), at(1794, P::MTE, 0, -1, t), 1e-10) << t;
    EXPECT_NEAR(1.2 / ((1 + d) * (1 + d) * (1 + d)), at(1794, P::DENSITY, 0, -1, t), 1e-7) << t;
  }
}

// Both Apec grades carry the data sheet's expansion, density and dielectric
// sets, one set of texts, the density within 4.5e-5 of 1.18 g/cm3 carried
// along the expansion.
TEST(PolycarbonatesP000_GenericLexanApec, ApecSharedSets) {
  for (long uid : {13713L, 13615L}) expectDataSheetExpansion(run(), uid, 1.18, 4.5e-5);
  for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
    EXPECT_EQ(str(run().at(13713, p, 0, 0).getEquation(0)), str(run().at(13615, p, 0, 0).getEquation(0)));
  }
  EXPECT_NEAR(3.00, at(13713, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 100), 1e-9);
  EXPECT_NEAR(2.90, at(13713, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e6), 1e-9);
}

// Each tensile curve starts at zero and rises to the yield the data sheet
// gives at its temperature: its last strain within 0.4 percentage points of
// the elongation-at-yield line, its last stress within 3 % of the yield
// strength line, its segments meeting.
TEST(PolycarbonatesP000_GenericLexanApec, TensileFamilyMeetsTheYieldLines) {
  expectTensileFamilyOnYieldLines(run(), 13615, 10);
}

// The 340 and 360 C melts share one pair of texts through the stated
// values; the refractive indices against wavelength and temperature agree
// at the sodium line and 23 C; the specific heat runs through its stated
// ends.
TEST(PolycarbonatesP000_GenericLexanApec, MeltsIndicesAndSpecificHeat) {
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(str(run().at(13615, P::APPARENT_VISCOSITY, 1, 1).getEquation(s)),
              str(run().at(13615, P::APPARENT_VISCOSITY, 1, 2).getEquation(s)));
  }
  const double rates[] = {25, 1300, 50000}, stated[] = {178.2, 127.2, 18.27};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(stated[k], at(13615, P::APPARENT_VISCOSITY, 1, 1, rates[k]), 5e-4 * stated[k]) << rates[k];
  }
  EXPECT_EQ(633.15, run().at(13615, P::APPARENT_VISCOSITY, 1, 2).getRefTemperatureK());
  EXPECT_NEAR(at(13615, P::REFRACTIVE_INDEX_VS_WL, 0, 0, 589.26), at(13615, P::REFRACTIVE_INDEX_VS_T, 0, 0, 296.15),
              0.002);
  EXPECT_NEAR(0.2833, at(1792, P::SPECIFIC_HEAT, 0, -1, 293), 5e-5);
  EXPECT_NEAR(0.4868, at(1792, P::SPECIFIC_HEAT, 0, -1, 573.16), 5e-5);
}

}  // namespace
