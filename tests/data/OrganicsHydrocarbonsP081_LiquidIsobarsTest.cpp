// HFC-134a's liquid isobars (zDefineOrganicsHydrocarbonsP081, phase 1),
// 2 MPa to 30 MPa from 213 K: the density of the 1992 viscometry and the
// dL/L, MTE and CTE that follow from it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP081_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p081;

// (rho(293 K) / rho(T))^(1/3) - 1 of isobar o's density, and its slope.
double dll(int o, double T) { return dLLFromDensity(liquid(P::DENSITY, o), LIQUID_REF, T); }
double dllSlope(int o, double T) { return (dll(o, T + 0.01) - dll(o, T - 0.01)) / 0.02; }

// Every set: its slot, the liquid label, the isobar label as orientation
// label and as the whole note, the one citation of the 1992 viscometry,
// fit, reference temperature, version, range and degree.
TEST(OrganicsHydrocarbonsP081_LiquidIsobars, TheIsobarsAndTheirTexts) {
  const std::string citation = str(liquid(P::DENSITY, 0).getReference());
  EXPECT_NE(std::string::npos, citation.find("International Journal of Thermophysics"));
  EXPECT_NE(std::string::npos, citation.find("1992"));
  EXPECT_NE(std::string::npos, citation.find("viscosity"));
  EXPECT_EQ(std::string::npos, citation.find("|||"));
  for (int o = 0; o < LIQUID_ISOBARS_COUNT; ++o) {
    const LiquidIsobar& i = LIQUID_ISOBARS[o];
    const struct {
      int property, degree;
      double refT;
    } families[] = {{P::DENSITY, i.density, 0}, {P::DL_L, i.dll, LIQUID_REF}, {P::MTE, i.mte, LIQUID_REF}, {P::CTE, i.cte, 0}};
    for (const auto& f : families) {
      SCOPED_TRACE(testing::Message() << f.property << " at " << i.pressure);
      const BlockOfData& d = liquid(f.property, o);
      EXPECT_EQ("3008|" + std::to_string(f.property) + "|1|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(UID, f.property, LIQUID_PHASE));
      EXPECT_EQ(liquidLabel(o), run().orientationLabel(UID, f.property, LIQUID_PHASE, o));
      EXPECT_EQ(liquidLabel(o), str(d.getNote()));
      EXPECT_EQ(citation, str(d.getReference()));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      EXPECT_DOUBLE_EQ(f.refT, d.getRefTemperatureK());
      EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
      expectBreakpoints(d, {LIQUID_LOW, i.high});
      EXPECT_EQ(f.degree, degreeOf(d));
    }
  }
  EXPECT_EQ("at SS(2 MPa)SS", liquidLabel(0));
}

// The 2 MPa liquid: 1.47395 g/cm^3 at 213 K and 1.21263 at 298.16 K.  Every
// density falls with temperature and rises with pressure; the 5 MPa
// isobar lies 0.0235 g/cm^3 (1.9 %) above the 2 MPa one at 293 K, about
// what the liquid's compressibility near 6e-3 g/cm^3 per MPa gives; at
// 423.16 K, above the critical point, the 10 MPa fluid is near 0.61 g/cm^3
// and the 30 MPa one near 1.09.
TEST(OrganicsHydrocarbonsP081_LiquidIsobars, TheDensities) {
  EXPECT_NEAR(1.47395, valueAt(liquid(P::DENSITY, 0), P::DENSITY, 213), 5e-6);
  EXPECT_NEAR(1.21263, valueAt(liquid(P::DENSITY, 0), P::DENSITY, 298.16), 5e-6);
  for (int o = 0; o < LIQUID_ISOBARS_COUNT; ++o) {
    SCOPED_TRACE(LIQUID_ISOBARS[o].pressure);
    const BlockOfData& rho = liquid(P::DENSITY, o);
    double before = 10;
    for (int j = 0; j <= 40; ++j) {
      const double T = LIQUID_LOW + (LIQUID_ISOBARS[o].high - LIQUID_LOW) * j / 40, v = valueAt(rho, P::DENSITY, T);
      EXPECT_LT(v, before) << T;
      if (o > 0 && T <= LIQUID_ISOBARS[o - 1].high) { EXPECT_GT(v, valueAt(liquid(P::DENSITY, o - 1), P::DENSITY, T)) << T; }
      before = v;
    }
  }
  const double gap = valueAt(liquid(P::DENSITY, 1), P::DENSITY, 293) - valueAt(liquid(P::DENSITY, 0), P::DENSITY, 293);
  EXPECT_NEAR(0.0235, gap, 2e-3);
  EXPECT_NEAR(0.61, valueAt(liquid(P::DENSITY, 2), P::DENSITY, 423.16), 0.04);
  EXPECT_NEAR(1.09, valueAt(liquid(P::DENSITY, 6), P::DENSITY, 423.16), 0.04);
}

// Every dL/L is zero at 293 K and follows (rho(293 K) / rho(T))^(1/3) - 1 of
// its density within 1e-4 at 2 MPa and 5 MPa and, where a cubic or quartic
// cannot follow the fall towards 423 K, within 1.3e-2 at 10 MPa and
// 2.3e-3 from 15 MPa (the fits' own deviations), rising with temperature;
// the MTE is the dL/L over T - 293 K (from 5 MPa within 0.1 %), within 0.5 % of that function at
// 2 MPa and 5 MPa.
TEST(OrganicsHydrocarbonsP081_LiquidIsobars, TheDlLAndMteFollowTheDensity) {
  const double dllTolerance[] = {1e-4, 1e-4, 1.3e-2, 2.3e-3, 2.3e-3, 2.3e-3, 2.3e-3};
  for (int o = 0; o < LIQUID_ISOBARS_COUNT; ++o) {
    SCOPED_TRACE(LIQUID_ISOBARS[o].pressure);
    const BlockOfData &dl = liquid(P::DL_L, o), &mte = liquid(P::MTE, o);
    EXPECT_NEAR(0, valueAt(dl, P::DL_L, LIQUID_REF), 5e-10);
    double before = -1;
    for (int j = 0; j <= 40; ++j) {
      const double T = LIQUID_LOW + (LIQUID_ISOBARS[o].high - LIQUID_LOW) * j / 40, v = valueAt(dl, P::DL_L, T);
      EXPECT_NEAR(dll(o, T), v, dllTolerance[o]) << T;
      EXPECT_GT(v, before) << T;
      before = v;
      if (std::fabs(T - LIQUID_REF) < 3) continue;
      const double mean = v / (T - LIQUID_REF);
      if (o > 0) { EXPECT_NEAR(mean, valueAt(mte, P::MTE, T), 1e-3 * mean) << T; }
      if (o < 2) { EXPECT_NEAR(dll(o, T) / (T - LIQUID_REF), valueAt(mte, P::MTE, T), 5e-3 * mean) << T; }
    }
  }
}

// The CTE is the slope of the dL/L: term by term at 2 MPa, 5 MPa and
// 15 MPa and written as a cubic at 10 MPa; from 20 MPa a quadratic of its
// own within 1.5 % of the slope's largest value.  At 2 MPa and 5 MPa it
// follows the slope of (rho(293 K) / rho(T))^(1/3) - 1 within 1.2 %.
// Every CTE is positive.
TEST(OrganicsHydrocarbonsP081_LiquidIsobars, TheCteIsTheSlope) {
  for (int o = 0; o < LIQUID_ISOBARS_COUNT; ++o) {
    SCOPED_TRACE(LIQUID_ISOBARS[o].pressure);
    const BlockOfData &cte = liquid(P::CTE, o), &dl = liquid(P::DL_L, o);
    const double largest = std::fmax(valueAt(cte, P::CTE, LIQUID_LOW), valueAt(cte, P::CTE, LIQUID_ISOBARS[o].high));
    for (int j = 0; j <= 40; ++j) {
      const double T = LIQUID_LOW + 0.01 + (LIQUID_ISOBARS[o].high - LIQUID_LOW - 0.02) * j / 40, c = valueAt(cte, P::CTE, T);
      const double slope = (valueAt(dl, P::DL_L, T + 0.01) - valueAt(dl, P::DL_L, T - 0.01)) / 0.02;
      EXPECT_GT(c, 0) << T;
      EXPECT_NEAR(slope, c, (o < 4 ? 1e-5 : 1.5e-2) * largest) << T;
      if (o < 2) { EXPECT_NEAR(dllSlope(o, T), c, 1.2e-2 * c) << T; }
    }
  }
  // The 2 MPa liquid's CTE near 9.84e-4 /K at 293 K, a third of its volume
  // expansion; the compressed liquid expands less at 293 K, but for the
  // 10 MPa cubic, which bends low there (3.8e-4 /K against 4.5e-4 at
  // 15 MPa: the fit's own deviation).
  EXPECT_NEAR(9.84e-4, valueAt(liquid(P::CTE, 0), P::CTE, 293), 1e-6);
  const int order[] = {0, 1, 3, 4, 5, 6};
  for (int k = 1; k < 6; ++k)
    EXPECT_LT(valueAt(liquid(P::CTE, order[k]), P::CTE, 293), valueAt(liquid(P::CTE, order[k - 1]), P::CTE, 293)) << order[k];
  EXPECT_LT(valueAt(liquid(P::CTE, 2), P::CTE, 293), valueAt(liquid(P::CTE, 1), P::CTE, 293));
}

}  // namespace
