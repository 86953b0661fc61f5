// The fluoromethane refrigerants of zDefineOrganicsHydrocarbonsP079 (HFC-23,
// HFC-32 and HFC-41) and pentafluoroethane of zDefineOrganicsHydrocarbonsP080,
// for their tests: each class loaded on its own, their handbook audit, the unique IDs and phase slots of its records, the
// isobar tables and the relations its sets computed from other sets hold.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace OrganicsHydrocarbonsTest {
namespace p079 {

constexpr int PART = 79;
constexpr int RECORDS = 4;

/// The refrigerants' unique IDs in append order (after the separator).
constexpr long HFC_23 = 3418, HFC_32 = 3006, HFC_41 = 3009;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(PART, 40, RECORDS); }

/// The two classes loaded with their family (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(PART, PART + 1); }

/// Pentafluoroethane (HFC-125), the one record of the next class, loaded
/// alone at index 40, and its phase slots.
constexpr long HFC_125 = 3007;
inline const Fluids& hfc125Run() { return classRun(PART + 1, 40, 1); }
constexpr int R125_SOLID = 0, R125_LIQUID = 1, R125_SATURATED_LIQUID = 2, R125_GAS = 3, R125_FLUID = 4;

/// Its fluid isobars: the 18 density pressures (dL/L, CTE and MTE on the
/// first 17); the viscosity adds 2.5 MPa before them.
const char* const HFC_125_FLUID_ISOBARS[] = {"3.5 MPa", "4.5 MPa", "6 MPa",  "7.5 MPa", "9 MPa",  "10.5 MPa",
                                             "12 MPa",  "14 MPa",  "16 MPa", "18 MPa",  "20 MPa", "23 MPa",
                                             "26 MPa",  "30 MPa",  "35 MPa", "40 MPa",  "45 MPa", "50 MPa"};
const char* const HFC_125_LIQUID_ISOBARS[] = {"1.24 MPa", "5 MPa", "10 MPa", "15 MPa"};

/// HFC-23's gas conductivity isobars in bar, orientations 0 to 28.
inline std::vector<std::string> hfc23Isobars() {
  std::vector<std::string> p = {"1", "10", "15", "18", "20", "23", "25", "28"};
  for (int bar = 30; bar <= 68; bar += 2) p.push_back(std::to_string(bar));
  p.push_back("69.6");
  return p;
}

/// HFC-32's liquid isobars: density and expansion, conductivity, viscosity.
const char* const HFC_32_DENSITY_ISOBARS[] = {"2 MPa", "5 MPa", "10 MPa", "15 MPa", "20 MPa"};
const char* const HFC_32_CONDUCTIVITY_ISOBARS[] = {"1.48 MPa", "5 MPa", "10 MPa", "15 MPa", "20 MPa"};
const char* const HFC_32_VISCOSITY_ISOBARS[] = {"2.5 MPa", "5 MPa", "7.5 MPa", "10 MPa", "12.5 MPa", "15 MPa"};

/// The isobar label of a pressure text.
inline std::string at(const char* pressure) { return str(UserLabels::getPressureMeasuredAtLabel(pressure)); }

/// Expects the specific heat at `phase` (of the class `loaded`) to be the heat capacity over `mw`
/// from 100 K to 1500 K and to share its breakpoints, note, reference and
/// version.
inline void expectSpecificHeatPair(long uid, int phase, double mw, const Fluids& loaded = run()) {
  SCOPED_TRACE(uid);
  const BlockOfData& hc = loaded.at(uid, P::HEAT_CAPACITY, phase);
  const BlockOfData& sh = loaded.at(uid, P::SPECIFIC_HEAT, phase);
  ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
  for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_DOUBLE_EQ(hc.getTemperature(k), sh.getTemperature(k));
  for (double T = 100; T <= 1500; T += 50) {
    const double c = valueAt(hc, P::HEAT_CAPACITY, T) / mw;
    EXPECT_NEAR(c, valueAt(sh, P::SPECIFIC_HEAT, T), 2e-6 * c) << T << " K";
  }
  EXPECT_EQ(str(hc.getNote()), str(sh.getNote()));
  EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
  EXPECT_EQ(str(hc.getAddEditHistoryVersionStr()), str(sh.getAddEditHistoryVersionStr()));
}

/// Expects a dL/L set to follow its density from its reference temperature:
/// zero there and within `tolerance` (of the largest value) of
/// (rho(Tref) / rho(T))^(1/3) - 1 from `low` to `high`; the CTE, where
/// given, its slope; the MTE dL/L / (T - Tref) within `mteTolerance` of it
/// 25 K or more from Tref.
inline void expectExpansionFollows(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData* cte,
                                   const BlockOfData& mte, double low, double high, double tolerance,
                                   double mteTolerance) {
  const double ref = dll.getRefTemperatureK();
  EXPECT_DOUBLE_EQ(ref, mte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, ref), 1e-6);
  double largest = 0;
  for (int j = 0; j <= 40; ++j)
    largest = std::fmax(largest, std::fabs(dLLFromDensity(rho, ref, low + (high - low) * j / 40)));
  for (int j = 0; j <= 40; ++j) {
    const double T = low + (high - low) * j / 40, d = valueAt(dll, P::DL_L, T);
    SCOPED_TRACE(testing::Message() << T << " K");
    EXPECT_NEAR(dLLFromDensity(rho, ref, T), d, tolerance * largest);
    if (cte && T > low && T < high) {
      const double h = 0.01;
      const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
      EXPECT_NEAR(slope, valueAt(*cte, P::CTE, T), 1e-4 * std::fabs(slope) + 1e-9);
    }
    if (std::fabs(T - ref) >= 25) {
      EXPECT_NEAR(d / (T - ref), valueAt(mte, P::MTE, T), mteTolerance * std::fabs(d / (T - ref)));
    }
  }
}

}  // namespace p079
}  // namespace OrganicsHydrocarbonsTest
