// n-Hexane (zDefineOrganicsHydrocarbonsP010): the record's identity, its
// saturated-vapour density on phase 4 and its liquid isobars of 0.1 MPa to
// 250 MPa, each set at its orientation under its label, note, reference,
// reference temperature, range and version code, the notes splitting at the
// 65/70 MPa seam, and the expansion each isobar's density gives (the given
// dL/L of 70 MPa on parting from it, the source's own).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP008_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long HEXANE = 2111;
constexpr int VAPOUR = 4;  // every saturated-vapour set of this record
const Fluids& run() { return classRun(10, 40, 1); }
const BlockOfData& isobar(int property, int o) { return run().at(HEXANE, property, LIQUID_PHASE, o); }

// The isobars' pressure texts: one atmosphere, 10 MPa to 100 MPa by 5 MPa,
// 110 MPa to 250 MPa by 10 MPa (those of n-pentane).
std::string pressure(int o) {
  if (o == 0) return "0.1 MPa";
  return std::to_string(o <= 19 ? 5 + 5 * o : 100 + 10 * (o - 19)) + " MPa";
}
constexpr int ISOBARS = 35;
constexpr int LAST_DERIVED = 12;  // 65 MPa: the last isobar noted as calculated from the density

double top(int o) { return o == 0 ? 336 : o <= 9 ? 448.16 : o <= LAST_DERIVED ? 423.16 : 348.16; }
double bottom(int o) { return o == 0 ? 273 : 293; }

const int GROUPS[] = {P::DENSITY, P::DL_L, P::MTE, P::CTE};

TEST(OrganicsHydrocarbonsP010_Hexane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  expectFluidIdentity(
      m, {HEXANE, "CC(C6H14)CC (n-hexane)", "110-54-3", "203-777-6", 6, 14, 507.4, 3.01, 0, 0, 133.6, 341.9, 86.18});
  EXPECT_EQ("n-C6H14", str(m.getOtherNames()));
  EXPECT_EQ(std::string::npos, str(m.getMaterialNote()).find("triple"));
  const std::map<int, int> perProperty = {{P::DENSITY, ISOBARS + 1},
                                          {P::DL_L, ISOBARS},
                                          {P::MTE, ISOBARS},
                                          {P::CTE, ISOBARS},
                                          {P::VISCOSITY, 23},
                                          {P::THERMAL_CONDUCTIVITY, 20},
                                          {P::HEAT_CAPACITY, 2},
                                          {P::SPECIFIC_HEAT, 2},
                                          {P::THERMAL_DIFFUSIVITY, 1},
                                          {P::BULK_MODULUS, 1},
                                          {P::SURFACE_TENSION, 1},
                                          {P::VAPOR_PRESSURE, 1},
                                          {P::REFRACTIVE_INDEX_VS_T, 1}};
  EXPECT_EQ(193, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
}

// The saturated vapour on phase 4, from the database, its two segments
// meeting at 305 K, as the database gives them, though their coefficients
// look like lb/ft^3: 0.036 at 293 K and 0.43 at 373 K, near the liquid.
// No other state of the four groups.
TEST(OrganicsHydrocarbonsP010_Hexane, TheSaturatedVapourAsTheDatabaseGivesIt) {
  const BlockOfData& vapour = run().at(HEXANE, P::DENSITY, VAPOUR);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(HEXANE, P::DENSITY, VAPOUR));
  EXPECT_EQ("", str(vapour.getNote()));
  EXPECT_EQ("990", str(vapour.getAddEditHistoryVersionStr()));
  expectBreakpoints(vapour, {255, 305, 373.16});
  EXPECT_NEAR(0.00537641, valueAt(vapour, P::DENSITY, 255), 1e-8);
  EXPECT_NEAR(0.0575048, valueAt(vapour, P::DENSITY, 304.9999), 1e-6);
  EXPECT_NEAR(0.0575048, valueAt(vapour, P::DENSITY, 305.0001), 1e-6);
  EXPECT_NEAR(0.428357, valueAt(vapour, P::DENSITY, 373.16), 1e-5);
  EXPECT_GT(valueAt(vapour, P::DENSITY, 336), 0.2 * valueAt(isobar(P::DENSITY, 0), P::DENSITY, 336));
  const std::string database = str(vapour.getReference());
  EXPECT_EQ(0u, database.find(str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP)));
  EXPECT_GT(database.size(), ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP.length());
  for (int p : GROUPS) {
    EXPECT_EQ(nullptr, run().find(HEXANE, p, LIQUID_PHASE)) << p;
    for (int q : {0, 2, 3, 5}) EXPECT_EQ(nullptr, run().find(HEXANE, p, q)) << p << " on " << q;
    if (p != P::DENSITY) { EXPECT_EQ(nullptr, run().find(HEXANE, p, VAPOUR)) << p; }
  }
}

// Each isobar lies at its orientation under its label; from 10 MPa the
// notes add the extrapolation, the expansion's up to 65 MPa (and at one
// atmosphere) the derivation; one atmosphere cites the database alone, the
// others the high-pressure measurements; ranges in four groups.
TEST(OrganicsHydrocarbonsP010_Hexane, IsobarsAtTheirOrientationsLabelsNotesAndRanges) {
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string database = str(run().at(HEXANE, P::DENSITY, VAPOUR).getReference());
  const std::string high =
      Liquids::joined({IJTP::IJTP_1992_N_ALKANES_HIGH_PRESSURE, IJTP::IJTP_2004_FIVE_HYDROCARBONS_VISCOSITY});
  for (int p : GROUPS) {
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(HEXANE, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(HEXANE, p, LIQUID_PHASE, ISOBARS)) << p;
    for (int o = 0; o < ISOBARS; ++o) {
      SCOPED_TRACE(testing::Message() << "property " << p << " at " << pressure(o));
      const BlockOfData& d = isobar(p, o);
      const std::string label = Liquids::isobarLabel(pressure(o));
      EXPECT_EQ(label, run().orientationLabel(HEXANE, p, LIQUID_PHASE, o));
      const bool expansion = p != P::DENSITY;
      EXPECT_EQ(label + (o > 0 ? extrapolated : "") + (expansion && o <= LAST_DERIVED ? derived : ""),
                str(d.getNote()));
      EXPECT_EQ(o == 0 ? database : high, str(d.getReference()));
      EXPECT_EQ(o == 0 ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) : "982",
                str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      EXPECT_EQ(0, (int)d.getEquationType());
      expectBreakpoints(d, {bottom(o), top(o)});
    }
  }
}

// dL/L is zero at 293 K; up to 65 MPa it follows the density within 7e-5
// (2.4e-5 from 10 MPa), and so do the supplied ones beyond; the given ones
// of 70 MPa and on (and at 140 MPa the given CTE) part from it by up to
// 1.85e-3, the source's own. The CTE
// is the slope of the dL/L and the MTE within 1.5 % of its mean from 293 K.
TEST(OrganicsHydrocarbonsP010_Hexane, TheExpansionOfEachIsobarsDensity) {
  double givenApart = 0;
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(pressure(o));
    const BlockOfData& rho = isobar(P::DENSITY, o);
    const BlockOfData& dll = isobar(P::DL_L, o);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 5e-11);
    // The dL/L given from 70 MPa on (at 140 MPa the given CTE's).
    const bool given = o == 13 || o == 23 || o == 24 || o == 34;
    double apart = 0;
    for (int k = 0; k <= 12; ++k) {
      const double T = bottom(o) + (top(o) - bottom(o)) * k / 12;
      SCOPED_TRACE(testing::Message() << T << " K");
      apart = std::fmax(apart, std::fabs(dLLFromDensity(rho, 293, T) - valueAt(dll, P::DL_L, T)));
      const double h = 0.01;
      const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
      EXPECT_NEAR(slope, valueAt(isobar(P::CTE, o), P::CTE, T), 1e-6 * std::fabs(slope));
      // The mean over the range, not at 293 K itself (0 / 0).
      if (std::fabs(T - 293) < 1e-9) continue;
      const double mean = valueAt(dll, P::DL_L, T) / (T - 293);
      EXPECT_NEAR(mean, valueAt(isobar(P::MTE, o), P::MTE, T), 0.015 * std::fabs(mean));
    }
    if (given) {
      givenApart = std::fmax(givenApart, apart);
    } else {
      EXPECT_LT(apart, o == 0 ? 7e-5 : o <= LAST_DERIVED ? 2.4e-5 : 1e-5) << "given " << given;
    }
  }
  EXPECT_GT(givenApart, 1.5e-3);
  EXPECT_LT(givenApart, 1.85e-3);
}

// The compressed liquid grows denser with pressure at 293 K and at the top
// of each range, across the seams of the ranges too.
TEST(OrganicsHydrocarbonsP010_Hexane, DensityRisesWithPressure) {
  for (int o = 1; o < ISOBARS; ++o) {
    SCOPED_TRACE(pressure(o));
    EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, 293), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, 293));
    if (o > 1) {
      EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, top(o)),
                valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, top(o)));
    }
  }
}

// The values of the record's data sheet at the edges of the ranges.
struct Value {
  int property, orientation;
  double T, value, tolerance;
};
const Value VALUES[] = {
    {P::DENSITY, 0, 273, 0.67860006, 1e-8},      {P::DENSITY, 0, 293, 0.659541617, 1e-9},
    {P::DENSITY, 0, 336, 0.618565965, 1e-9},     {P::DENSITY, 9, 448.16, 0.596980619, 1e-9},
    {P::DENSITY, 12, 423.16, 0.628411166, 1e-9}, {P::DENSITY, 13, 348.16, 0.677503018, 1e-9},
    {P::DL_L, 0, 273, -0.00939411645, 1e-10},    {P::DL_L, 0, 336, 0.0216787918, 1e-10},
    {P::MTE, 0, 293, 4.819229e-4, 1e-10},        {P::CTE, 0, 293, 4.795934e-4, 1e-10},
    {P::CTE, 0, 336, 5.309792e-4, 1e-10},        {P::MTE, 12, 423.16, 3.154527e-4, 1e-10},
    {P::CTE, 12, 423.16, 3.544388e-4, 1e-10},    {P::CTE, 13, 293, 1.691498e-4, 1e-10},
    {P::CTE, 13, 348.16, 3.754285e-4, 1e-10},    {P::CTE, 1, 448.16, 6.850823e-4, 1e-10},
};

TEST(OrganicsHydrocarbonsP010_Hexane, DataSheetValuesAtTheEdges) {
  for (const Value& v : VALUES)
    EXPECT_NEAR(v.value, valueAt(isobar(v.property, v.orientation), v.property, v.T), v.tolerance)
        << v.property << " at " << pressure(v.orientation) << ", " << v.T << " K";
}

}  // namespace
