// CFC-12, CFC-13 and the related halomethanes of
// zDefineOrganicsHydrocarbonsP084, for their tests: the class loaded alone,
// its handbook run, the records' unique IDs and phase slots, the pressure
// texts of CFC-12's isobars and CFC-13's bar pressures, and checks its
// series share: the labels and notes of an isobar series, the continuity
// of a piecewise set and a heat-capacity pair.  The record row, the
// expansion check and the label helpers are the next class's
// (OrganicsHydrocarbonsP085_Support.h), which this header takes over.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "data/OrganicsHydrocarbonsP085_Support.h"
#include "notes/ReferencesThermo.h"

namespace OrganicsHydrocarbonsTest {
namespace p084 {

using p085::at;
using p085::atm;
using p085::expectExpansionOf;
using p085::expectRecord;
using p085::Row;

constexpr int RECORDS = 6;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(84, 40, RECORDS); }

/// The class's handbook run (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(84, 84); }

constexpr long CFC_12 = 16280, R_12B1 = 17893, R_12B2 = 17894, CFC_13 = 16283, R_13B1 = 17141, HCFC_21 = 17035;

/// CFC-12's phase slots: the liquid and fluid isobars (and the vapour
/// pressure), the saturated liquid (and the vapour's viscosity), the
/// saturated vapour and the ideal gas of the heat capacities.
constexpr int ISOBARS = 1, SATURATED = 2, VAPOUR = 3;

/// The pressures of CFC-12's liquid density isobars, orientation 0 first.
const std::vector<const char*> LIQUID_PRESSURES = {"0.1 MPa", "5 MPa", "10 MPa", "15 MPa", "20 MPa"};

/// The pressures of CFC-12's liquid viscosity isobars from orientation 1.
const std::vector<const char*> VISCOSITY_PRESSURES = {"2.5 MPa", "5 MPa", "7.5 MPa", "10 MPa", "12.5 MPa", "15 MPa"};

/// CFC-13's gas pressures in bar, orientation 0 first.
inline std::vector<double> cfc13Bars() {
  std::vector<double> bars = {1, 10, 15, 18, 20, 23, 25, 28};
  for (int k = 0; k < 20; ++k) bars.push_back(30 + 2 * k);
  bars.push_back(69.6);
  return bars;
}

/// The orientation label of a pressure text: the one-atmosphere label at
/// 0.1 MPa, the pressure builder's elsewhere.
inline std::string labelOf(const char* pressure) { return std::string(pressure) == "0.1 MPa" ? atm() : at(pressure); }

/// Expects a piecewise set to join at its inner breakpoints to within
/// `tolerance` of its value there.
inline void expectContinuous(const BlockOfData& d, int property, double tolerance = 1e-6) {
  for (int k = 1; k < d.getNumOfEqu(); ++k) {
    const double T = d.getTemperature(k);
    SCOPED_TRACE(testing::Message() << str(d.getDatasetUniqueIdentifierStr()) << " at " << T << " K");
    const double below = valueAt(d, property, T - 1e-7), above = valueAt(d, property, T + 1e-7);
    EXPECT_NEAR(below, above, tolerance * std::fabs(above));
  }
}

/// Expects a heat capacity and its specific heat to be twins (breakpoints,
/// note, reference and version) with the specific heat the heat capacity
/// divided by `mw` to within `tolerance` over the whole range.
inline void expectHeatCapacityPair(long uid, int phase, double mw, double tolerance) {
  const BlockOfData& hc = run().at(uid, P::HEAT_CAPACITY, phase);
  const BlockOfData& cp = run().at(uid, P::SPECIFIC_HEAT, phase);
  EXPECT_EQ(str(hc.getNote()), str(cp.getNote()));
  EXPECT_EQ(str(hc.getReference()), str(cp.getReference()));
  EXPECT_EQ(str(hc.getAddEditHistoryVersionStr()), str(cp.getAddEditHistoryVersionStr()));
  ASSERT_EQ(hc.getNumOfEqu(), cp.getNumOfEqu());
  for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_DOUBLE_EQ(hc.getTemperature(k), cp.getTemperature(k));
  for (double T : Alcohols::overRange(hc))
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / mw, valueAt(cp, P::SPECIFIC_HEAT, T),
                tolerance * valueAt(cp, P::SPECIFIC_HEAT, T))
        << T;
}

/// Expects the supplied sets of the records `only` to run the handbook way:
/// liquid densities thin as they warm, the expansion, vapour pressures and
/// heat capacities rise; the conductivities and viscosities, of liquids
/// and gases alike, are checked by their own tests.
inline void expectSuppliedTrends(const std::vector<long>& only) {
  using namespace HandbookCheck::Shorthand;
  using namespace OrganicsHydrocarbonsTest::Shorthand;
  ASSERT_FALSE(only.empty());
  const std::pair<int, int> TRENDS[] = {{RHO, -1}, {DLL, +1}, {VP, +1}, {HC, +1}, {CP, +1}};
  for (const auto& t : TRENDS) handbook().expectTrend(t.first, t.second, 0, 1e4, {}, only);
}

}  // namespace p084
}  // namespace OrganicsHydrocarbonsTest
