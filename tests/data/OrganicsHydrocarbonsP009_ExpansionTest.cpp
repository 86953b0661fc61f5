// Cyclohexane (zDefineOrganicsHydrocarbonsP009): the dL/L, CTE and MTE of
// the liquid isobars, each beside the density of its isobar (label, note,
// reference, range and version code), dL/L and MTE from 350 K, the CTE the
// slope of the dL/L, the MTE close to its mean but at 1700 and 1800 bar;
// and the saturated liquid's density and expansion from 293 K.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP008_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace Cyclohexane;
using Liquids::LIQUID_PHASE;

const int EXPANSION[] = {P::DL_L, P::CTE, P::MTE};
constexpr double REFERENCE = 350;

// Temperatures across an isobar's range, its ends included.
std::vector<double> across(int o, int n = 12) {
  std::vector<double> t;
  for (int k = 0; k <= n; ++k) t.push_back(ISOBARS[o].low + (ISOBARS[o].high - ISOBARS[o].low) * k / n);
  return t;
}

// The three expansion groups lie on the density's orientations with its
// label, note, reference, range and version; dL/L and MTE report 350 K,
// the CTE 0; nothing at phase level of the liquid.
TEST(OrganicsHydrocarbonsP009_Expansion, IsobarsBesideTheirDensity) {
  for (int p : EXPANSION) {
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(UID, p, LIQUID_PHASE, COUNT)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(UID, p, LIQUID_PHASE)) << p;
    for (int o = 0; o < COUNT; ++o) {
      SCOPED_TRACE(testing::Message() << "property " << p << " at " << pressure(o));
      const BlockOfData& d = isobar(p, o);
      const BlockOfData& rho = isobar(P::DENSITY, o);
      EXPECT_EQ(run().orientationLabel(UID, P::DENSITY, LIQUID_PHASE, o),
                run().orientationLabel(UID, p, LIQUID_PHASE, o));
      EXPECT_EQ(str(rho.getNote()), str(d.getNote()));
      EXPECT_EQ(str(rho.getReference()), str(d.getReference()));
      EXPECT_EQ("982 992", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::CTE ? 0 : REFERENCE, d.getRefTemperatureK());
      EXPECT_EQ(0, (int)d.getEquationType());
      expectBreakpoints(d, {ISOBARS[o].low, ISOBARS[o].high});
    }
  }
}

// dL/L is zero at 350 K and follows (rho(350 K) / rho)^(1/3) - 1 of its
// isobar's density within 6e-4; the CTE is its slope; up to 1600 bar the
// MTE stays within 2.4 % of dL/L / (T - 350 K) (at 350 K itself: the CTE).
TEST(OrganicsHydrocarbonsP009_Expansion, TheExpansionFollowsTheDensity) {
  for (int o = 0; o < COUNT; ++o) {
    SCOPED_TRACE(pressure(o));
    const BlockOfData& dll = isobar(P::DL_L, o);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, REFERENCE), 1e-9);
    for (double T : across(o)) {
      SCOPED_TRACE(testing::Message() << T << " K");
      EXPECT_NEAR(dLLFromDensity(isobar(P::DENSITY, o), REFERENCE, T), valueAt(dll, P::DL_L, T), 6e-4);
      const double h = 0.01;
      const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
      EXPECT_NEAR(slope, valueAt(isobar(P::CTE, o), P::CTE, T), 1e-6 * std::fabs(slope));
      if (ISOBARS[o].bar > 1600) continue;
      const double mean = std::fabs(T - REFERENCE) < 1e-9 ? slope : valueAt(dll, P::DL_L, T) / (T - REFERENCE);
      EXPECT_NEAR(mean, valueAt(isobar(P::MTE, o), P::MTE, T), 0.024 * mean);
    }
  }
}

// At 1700 and 1800 bar the dL/L is a straight line and the CTE its
// constant slope, but the tables' MTE constants lie 17.8 % and 17.1 % below
// it: the source's own deviation, kept.
TEST(OrganicsHydrocarbonsP009_Expansion, TheTopIsobarsMeanCoefficientIsTheTablesOwn) {
  const double below[] = {0.178, 0.171};
  for (int o : {42, 43}) {
    SCOPED_TRACE(pressure(o));
    const double cte = valueAt(isobar(P::CTE, o), P::CTE, 350);
    for (double T : {350.0, 380.0, 410.0}) {
      EXPECT_DOUBLE_EQ(cte, valueAt(isobar(P::CTE, o), P::CTE, T));
      EXPECT_DOUBLE_EQ(valueAt(isobar(P::MTE, o), P::MTE, 350), valueAt(isobar(P::MTE, o), P::MTE, T));
      if (T > REFERENCE) { EXPECT_NEAR(cte, valueAt(isobar(P::DL_L, o), P::DL_L, T) / (T - REFERENCE), 1e-9) << T; }
    }
    EXPECT_NEAR(below[o - 42], 1 - valueAt(isobar(P::MTE, o), P::MTE, 380) / cte, 5e-4);
  }
}

// The values of the record's data sheet: dL/L at the ends of the ranges,
// CTE and MTE at one bar, across the change of form between 100 and 120
// bar, and the constants of 1800 bar.
struct Value {
  int property, orientation;
  double T, value, tolerance;
};
const Value VALUES[] = {
    {P::DL_L, 0, 290, -0.025308, 1e-6},       {P::DL_L, 43, 410, 0.012754, 1e-6},
    {P::CTE, 0, 290, 3.833697e-4, 1e-10},     {P::CTE, 0, 350, 4.634209e-4, 1e-10},
    {P::MTE, 0, 290, 4.218121e-4, 1e-10},     {P::MTE, 0, 350, 4.634558e-4, 1e-10},
    {P::CTE, 11, 290, 3.430625e-4, 1e-10},    {P::CTE, 12, 290, 3.747328e-4, 1e-10},
    {P::MTE, 11, 290, 3.863303e-4, 1e-10},    {P::MTE, 12, 290, 3.827564e-4, 1e-10},
    {P::CTE, 43, 380, 2.125743993e-4, 1e-15}, {P::MTE, 43, 380, 1.763247677e-4, 1e-15},
    {P::DENSITY, 43, 380, 0.8194, 1e-9},
};

TEST(OrganicsHydrocarbonsP009_Expansion, DataSheetValues) {
  for (const Value& v : VALUES)
    EXPECT_NEAR(v.value, valueAt(isobar(v.property, v.orientation), v.property, v.T), v.tolerance)
        << v.property << " at " << pressure(v.orientation) << ", " << v.T << " K";
}

// The saturated liquid: phase 2 of the four groups, phase level, citing the
// 1981 measurements with the tables; the expansion calculated from its
// density, zero at 293 K, the CTE its slope.
TEST(OrganicsHydrocarbonsP009_Expansion, TheSaturatedLiquid) {
  constexpr int SATURATED = 2;
  const std::string label = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const std::string reference =
      Liquids::joined({ReferencesInternationalJournalOfThermophysics::IJTP_V_1981_BENZENE_ALKANE_MIXTURES,
                       ReferencesThermo::TRC_TABLES_SUPPLEMENT_122_2001});
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = run().at(UID, p, SATURATED);
    EXPECT_EQ(nullptr, run().find(UID, p, SATURATED, 0));
    EXPECT_EQ(label, run().phaseLabel(UID, p, SATURATED));
    EXPECT_EQ(p == P::DENSITY ? label : label + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
              str(d.getNote()));
    EXPECT_EQ(reference, str(d.getReference()));
    EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    EXPECT_EQ("988 992", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {283, 520});
  }
  const BlockOfData& rho = run().at(UID, P::DENSITY, SATURATED);
  const BlockOfData& dll = run().at(UID, P::DL_L, SATURATED);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-12);
  for (double T = 283; T <= 520; T += 9.48) {
    SCOPED_TRACE(testing::Message() << T << " K");
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), valueAt(dll, P::DL_L, T), 4e-4);
    const double h = 0.01;
    const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(run().at(UID, P::CTE, SATURATED), P::CTE, T), 1e-6 * std::fabs(slope));
  }
  // Below the compressed liquid of 30 bar near the critical point, above
  // it at room temperature beside the 1 bar isobar.
  EXPECT_NEAR(valueAt(isobar(P::DENSITY, 0), P::DENSITY, 298.15), valueAt(rho, P::DENSITY, 298.15), 0.002);
  EXPECT_LT(valueAt(rho, P::DENSITY, 500), valueAt(isobar(P::DENSITY, 7), P::DENSITY, 500));
}

}  // namespace
