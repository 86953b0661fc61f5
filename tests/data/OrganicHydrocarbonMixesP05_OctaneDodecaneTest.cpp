// The equimolar n-octane/n-dodecane mixture (zDefineOrganicHydrocarbonMixesP05):
// the separator record before it, the record's identity and its liquid
// isobars of the 1981 measurements, each set at its orientation under its
// label, note, range, reference temperature and version code (the density
// and expansion on 11 isobars up to 500 MPa, the viscosity on 59), the
// ranges starting higher with pressure, the expansion each density line
// gives from 348 K, and the compression and thickening with pressure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP05_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicHydrocarbonMixesTest;
using namespace OrganicHydrocarbonMixesTest::IsobarSeries;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long MIXTURE = 17679;
const Mixtures& run() { return classRun(5, 40, 2); }
const Material& mixture() { return run().record(1); }
const BlockOfData& isobar(int property, int o) { return run().at(MIXTURE, property, LIQUID_PHASE, o); }

// The density-based isobars and the viscosity's own, in MPa.
const std::vector<double> DENSITY_PRESSURES = {0.1, 30, 70, 100, 150, 200, 250, 300, 350, 425, 500};
double viscosityPressure(int o) { return o == 0 ? 0.1 : o <= 16 ? 5.0 * o : 80.0 + 10 * (o - 16); }
constexpr int VISCOSITY_ISOBARS = 59;

// The lower end of the ranges: from 293 K, then higher as the liquid
// would freeze (the mean expansion of the lowest isobars from 298 K).
double densityLow(int o) { return o <= 2 ? 293 : o <= 5 ? 323 : 348; }
double mteLow(int o) { return o <= 2 ? 298 : densityLow(o); }
double viscosityLow(int o) { return o <= 32 ? 293 : o <= 48 ? 323 : 348; }
constexpr double TOP = 373.16;

const std::string EXTRAPOLATED = str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
const std::string DERIVED = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);

TEST(OrganicHydrocarbonMixesP05_OctaneDodecane, TheSeparatorThenTheRecord) {
  EXPECT_EQ(run().start() + 2, run().end());
  expectSeparator(run().record(0));
  expectMixtureIdentity(mixture(), {MIXTURE,
                                    "50 CC(C8H18)CC - 50 CC(C12H26)CC (mol %) (n-octane/n-dodecane)",
                                    {"111-65-9", "112-40-3"},
                                    {"203-892-1", "203-967-9"},
                                    142.28});
  // 40.14 and 59.86 wt % of the 50 and 50 mol %.
  EXPECT_EQ(0u, str(mixture().getComposition()).find("40.14 CC(C8H18)CC, 59.86 CC(C12H26)CC (wt %)"));
  expectLiquidIsobarsOnly(mixture(), {{P::DENSITY, 11}, {P::DL_L, 11}, {P::CTE, 11}, {P::MTE, 11}, {P::VISCOSITY, 59}});
  EXPECT_EQ(103, DataTest::countDataSets(mixture()));
}

// The density group and the three calculated from it share the 11
// isobars; the notes name the extrapolation from 25 C up to 70 MPa (last,
// after the derivation); dL/L and MTE from 348 K; version 988, with the
// default history first in the expansion of one atmosphere.
TEST(OrganicHydrocarbonMixesP05_OctaneDodecane, DensityBasedIsobarsAtTheirOrientations) {
  for (int p : DENSITY_BASED) {
    for (int o = 0; o < (int)DENSITY_PRESSURES.size(); ++o) {
      std::vector<std::string> tail;
      if (p != P::DENSITY) tail.push_back(DERIVED);
      if (o <= 2) tail.push_back(EXTRAPOLATED);
      const std::string version =
          p != P::DENSITY && o == 0 ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988" : "988";
      expectIsobar(mixture(), p, o,
                   {DENSITY_PRESSURES[o], tail, p == P::MTE ? mteLow(o) : densityLow(o), TOP,
                    p == P::DL_L || p == P::MTE ? 348.0 : 0.0, 0, version},
                   str(IJTP::IJTP_III_1981));
      EXPECT_EQ(988, isobar(p, o).getLastAddEditHistoryVersion());
    }
  }
}

// The viscosity's 59 isobars, ln(Pa-s) in 1/T: the extrapolation up to
// 240 MPa, from 323 K at 250 MPa and from 348 K at 410 MPa; quadratics up
// to 400 MPa, lines above.
TEST(OrganicHydrocarbonMixesP05_OctaneDodecane, ViscosityIsobarsAtTheirOrientations) {
  for (int o = 0; o < VISCOSITY_ISOBARS; ++o) {
    const double p = viscosityPressure(o);
    expectIsobar(mixture(), P::VISCOSITY, o,
                 {p, o <= 32 ? std::vector<std::string>{EXTRAPOLATED} : std::vector<std::string>{}, viscosityLow(o),
                  TOP, 0, 9, "988"},
                 str(IJTP::IJTP_III_1981));
    const std::string text = str(isobar(P::VISCOSITY, o).getEquation(0));
    EXPECT_EQ(o <= 48, text.find("x2") != std::string::npos) << p;
  }
  EXPECT_DOUBLE_EQ(240, viscosityPressure(32));
  EXPECT_DOUBLE_EQ(410, viscosityPressure(49));
  EXPECT_DOUBLE_EQ(500, viscosityPressure(VISCOSITY_ISOBARS - 1));
  // Orientation 10: 500 MPa of the density, 50 MPa of the viscosity.
  EXPECT_EQ(isobarLabel(500), run().orientationLabel(MIXTURE, P::DENSITY, LIQUID_PHASE, 10));
  EXPECT_EQ(isobarLabel(50), run().orientationLabel(MIXTURE, P::VISCOSITY, LIQUID_PHASE, 10));
}

// Each dL/L is the density's (rho(348 K) / rho(T))^(1/3) - 1 as a
// quadratic, zero at 348 K, the CTE its slope; the MTE a line of its own
// near dL/L / (T - 348 K) and through the CTE at 348 K.
TEST(OrganicHydrocarbonMixesP05_OctaneDodecane, TheExpansionOfEachIsobarsDensity) {
  for (int o = 0; o < (int)DENSITY_PRESSURES.size(); ++o) {
    SCOPED_TRACE(mpa(DENSITY_PRESSURES[o]));
    const BlockOfData& dll = isobar(P::DL_L, o);
    const BlockOfData& mte = isobar(P::MTE, o);
    expectExpansionOfDensity(isobar(P::DENSITY, o), dll, isobar(P::CTE, o), 6e-6);
    const double cte348 = valueAt(isobar(P::CTE, o), P::CTE, 348);
    EXPECT_NEAR(cte348, valueAt(mte, P::MTE, 348), 5e-5 * cte348);
    for (int k = 0; k <= 20; ++k) {
      const double T = mteLow(o) + (TOP - mteLow(o)) * k / 20;
      if (std::fabs(T - 348) < 1) continue;
      const double mean = valueAt(dll, P::DL_L, T) / (T - 348);
      EXPECT_NEAR(mean, valueAt(mte, P::MTE, T), 4e-4 * mean) << T;
    }
  }
}

// The source's own: its MTE line at one atmosphere is not the mean of its
// dL/L term by term (that would be the slope 2.724276e-7 and the constant
// 2.800445e-4); it is a fit of its own, 1.2 % and 0.4 % away.
TEST(OrganicHydrocarbonMixesP05_OctaneDodecane, TheOneAtmosphereMeanIsAFitOfItsOwn) {
  const BlockOfData& dll = isobar(P::DL_L, 0);
  const BlockOfData& mte = isobar(P::MTE, 0);
  // dL/L = c2 T^2 + c1 T + c0: its second difference and the CTE at 0 K.
  const double c2 = (valueAt(dll, P::DL_L, 349) + valueAt(dll, P::DL_L, 347) - 2 * valueAt(dll, P::DL_L, 348)) / 2;
  const double c1 = valueAt(isobar(P::CTE, 0), P::CTE, 0);
  const double slope = (valueAt(mte, P::MTE, 373) - valueAt(mte, P::MTE, 298)) / 75;
  EXPECT_NEAR(0.0116, slope / c2 - 1, 0.0005);
  EXPECT_NEAR(-0.0039, valueAt(mte, P::MTE, 0) / (c1 + 348 * c2) - 1, 0.0005);
}

// The liquid grows denser and thicker with pressure wherever two isobars
// overlap, and thinner and lighter as it warms.
TEST(OrganicHydrocarbonMixesP05_OctaneDodecane, CompressionAndThickeningWithPressure) {
  for (int o = 1; o < (int)DENSITY_PRESSURES.size(); ++o) {
    SCOPED_TRACE(mpa(DENSITY_PRESSURES[o]));
    for (double T : {densityLow(o), TOP})
      EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T));
    EXPECT_LT(valueAt(isobar(P::CTE, o), P::CTE, TOP), valueAt(isobar(P::CTE, o - 1), P::CTE, TOP));
  }
  for (int o = 0; o < VISCOSITY_ISOBARS; ++o) {
    SCOPED_TRACE(mpa(viscosityPressure(o)));
    const BlockOfData& v = isobar(P::VISCOSITY, o);
    EXPECT_LT(valueAt(v, P::VISCOSITY, TOP), valueAt(v, P::VISCOSITY, viscosityLow(o)));
    if (o == 0) continue;
    for (double T : {viscosityLow(o), TOP})
      EXPECT_GT(valueAt(v, P::VISCOSITY, T), valueAt(isobar(P::VISCOSITY, o - 1), P::VISCOSITY, T)) << T;
  }
}

// The data sheet's values at the ends of the given sets.
struct Value {
  int property, orientation;
  double T, value, tolerance;
};
const Value VALUES[] = {
    {P::DENSITY, 0, 293, 0.730104, 1e-6},         {P::DENSITY, 0, 373.16, 0.668144, 1e-6},
    {P::DENSITY, 10, 348, 0.869450, 1e-6},        {P::DL_L, 0, 348, 0, 5e-12},
    {P::DL_L, 0, 293, -1.979262e-2, 1e-8},        {P::DL_L, 0, 373.16, 9.603662e-3, 1e-9},
    {P::CTE, 0, 348, 3.748493e-4, 1e-10},         {P::MTE, 0, 348, 3.748680e-4, 1e-10},
    {P::VISCOSITY, 0, 293, 9.357220e-4, 1e-10},   {P::VISCOSITY, 0, 373.16, 3.705562e-4, 1e-10},
    {P::VISCOSITY, 58, 348, 8.556264e-3, 1e-9},   {P::VISCOSITY, 58, 373.16, 5.740956e-3, 1e-9},
};

TEST(OrganicHydrocarbonMixesP05_OctaneDodecane, DataSheetValuesAtTheEnds) {
  for (const Value& v : VALUES)
    EXPECT_NEAR(v.value, valueAt(isobar(v.property, v.orientation), v.property, v.T), v.tolerance)
        << v.property << " at orientation " << v.orientation << ", " << v.T << " K";
}

}  // namespace
