// The branched and long-chain alkanes from zDefineOrganicsHydrocarbonsP015
// (iso-octane) on, for their tests: the classes loaded together for the
// handbook checks and the pressure lists of their isobars.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>

#include "data/OrganicsHydrocarbonsP008_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace Alkanes {

/// The first of these classes.
constexpr int FIRST = 15;

/// The last class of the line: iso-octane to the heavier n-alkanes.
constexpr int LAST = 26;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// The pressure text of an isobar given in MPa ("0.1 MPa", "25 MPa").
inline std::string mpa(double p) {
  std::string s = std::to_string(p);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s + " MPa";
}

/// The twelve density, expansion and conductivity pressures in MPa.
constexpr double TWELVE[] = {0.1, 25, 50, 75, 100, 125, 150, 200, 250, 300, 350, 400};

/// The pressure in MPa of viscosity isobar o of the 53-pressure list: one
/// atmosphere, 5 to 70 MPa by 5, 80 to 400 MPa by 10, 420 to 500 MPa by 20.
inline double viscosityPressure(int o) {
  if (o == 0) return 0.1;
  if (o <= 14) return 5.0 * o;
  if (o <= 47) return 80.0 + 10 * (o - 15);
  return 420.0 + 20 * (o - 48);
}
constexpr int VISCOSITY_ISOBARS = 53;

}  // namespace Alkanes
}  // namespace OrganicsHydrocarbonsTest

// n-Hexadecane, the n-alkanes C17 to C20 and the small unsaturated
// hydrocarbons (zDefineOrganicsHydrocarbonsP020): the class loaded alone,
// and the specific heat per gram that a heat capacity per mole gives.
namespace OrganicsHydrocarbonsTest {
namespace Alkanes {

/// The class of n-hexadecane loaded alone at index 40 (ten records).
inline const Fluids& hexadecaneClassRun() { return classRun(20, 40, 10); }

/// Expects the specific heat to be the heat capacity over the molar mass
/// `mw` (g/mol) at the temperatures, within 1e-5 (the texts' printed digits).
inline void expectSpecificHeatPerGram(const BlockOfData& hc, const BlockOfData& sh, double mw,
                                      const std::vector<double>& temperatures) {
  for (double T : temperatures) {
    const double cp = valueAt(hc, P::HEAT_CAPACITY, T) / mw;
    EXPECT_NEAR(cp, valueAt(sh, P::SPECIFIC_HEAT, T), 1e-5 * cp) << T << " K, " << mw << " g/mol";
  }
}

}  // namespace Alkanes
}  // namespace OrganicsHydrocarbonsTest
