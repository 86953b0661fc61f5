// The alcohols from zDefineOrganicsHydrocarbonsP047 (the pentanols,
// cyclohexanol and the hexanols) on, for their tests: the class loaded
// alone, the identity an alcohol record shows (formula and common name,
// CAS and EC numbers, the C H O family, the composition with the molecular
// weight, melting and boiling point) and the relations its derived sets
// hold.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace OrganicsHydrocarbonsTest {
namespace Alcohols {

/// The first of these classes and the last one of the line.
constexpr int FIRST = 47;
constexpr int LAST = 49;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// The phase slots of an alcohol record: the refractive index in air, the
/// liquid (with the saturated liquid's vapour pressure) and the ideal gas.
constexpr int IN_AIR = 0;
constexpr int LIQUID_PHASE = 1;
constexpr int IDEAL_GAS = 2;

/// What an alcohol record says of itself; a point of 0 is not set.
struct Identity {
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* otherNames;
  double carbons, hydrogens, oxygens;
  double Tmp, Tbp;  // K
  double mw;        // g/mol, as the composition prints it
  int dataSets;
};

/// Expects the record's identity: name, designations, other names, the C H O
/// family, the composition the builder makes of the formula with the
/// molecular weight it prints, and the two points.
inline void expectIdentity(const Material& m, const Identity& a) {
  EXPECT_EQ(a.uid, m.getUniqueID());
  EXPECT_EQ(a.name, str(m.getFullName()));
  EXPECT_EQ(a.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(a.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(a.otherNames, str(m.getOtherNames()));
  EXPECT_EQ("C H O", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW,
                                              {{5, a.carbons}, {0, a.hydrogens}, {7, a.oxygens}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(a.mw, m.getMolecularWeight());
  EXPECT_NEAR(a.Tmp, m.getTmp(), 1e-9);
  EXPECT_NEAR(a.Tbp, m.getTbp(), 1e-9);
  EXPECT_EQ(a.dataSets, countSets(m).all());
}

/// The temperatures `n` + 1 evenly over a set's range.
inline std::vector<double> overRange(const BlockOfData& d, int n = 20) {
  const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
  std::vector<double> t;
  for (int k = 0; k <= n; ++k) t.push_back(lo + (hi - lo) * k / n);
  return t;
}

/// Expects the specific heat to be the heat capacity over `mw` across the
/// heat capacity's range, within `tolerance` (relative).
inline void expectSpecificHeatOf(const BlockOfData& hc, const BlockOfData& sh, double mw, double tolerance) {
  ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu());
  for (double T : overRange(hc)) {
    const double c = valueAt(hc, P::HEAT_CAPACITY, T) / mw;
    EXPECT_NEAR(c, valueAt(sh, P::SPECIFIC_HEAT, T), tolerance * c) << T << " K";
  }
}

/// Expects the diffusivity to be conductivity / (density x specific heat x
/// 4.184) across its range, within `tolerance` (relative).
inline void expectDiffusivityOf(const BlockOfData& td, const BlockOfData& k, const BlockOfData& rho,
                                const BlockOfData& sh, double tolerance) {
  for (double T : overRange(td)) {
    const double a = valueAt(k, P::THERMAL_CONDUCTIVITY, T) /
                     (valueAt(rho, P::DENSITY, T) * valueAt(sh, P::SPECIFIC_HEAT, T) * 4.184);
    EXPECT_NEAR(a, valueAt(td, P::THERMAL_DIFFUSIVITY, T), tolerance * a) << T << " K";
  }
}

/// Expects dL/L to be (rho(293 K) / rho(T))^(1/3) - 1 within `dllTolerance` and zero
/// at 293 K within `zero`, the CTE its slope, the MTE dL/L / (T - 293 K)
/// within `mteTolerance` (relative).
inline void expectExpansion(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& cte, const BlockOfData& mte,
                     double dllTolerance, double mteTolerance, double zero) {
  EXPECT_DOUBLE_EQ(293, dll.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293, mte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), zero);
  for (double T : overRange(rho)) {
    if (std::fabs(T - 293) < 0.5) continue;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), d, dllTolerance);
    const double h = 0.01;
    const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * std::fabs(slope));
    EXPECT_NEAR(d / (T - 293), valueAt(mte, P::MTE, T), mteTolerance * std::fabs(d / (T - 293)));
  }
}

}  // namespace Alcohols
}  // namespace OrganicsHydrocarbonsTest
