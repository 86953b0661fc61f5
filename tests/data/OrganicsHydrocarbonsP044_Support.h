// Ethanol, allyl alcohol and 1-propanol (zDefineOrganicsHydrocarbonsP044),
// for their tests: the class loaded alone, the slots of ethanol's sets and
// the pressures of its liquid isobars.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>

#include "data/OrganicsHydrocarbonsP042_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace p044 {

/// The class loaded alone at index 40: ethanol, allyl alcohol, 1-propanol.
constexpr int RECORDS = 3;
inline const Fluids& run() { return classRun(44, 40, RECORDS); }

constexpr long ETHANOL = 2126;
constexpr long ALLYL_ALCOHOL = 17796;
constexpr long PROPANOL_1 = 2127;

/// Ethanol's liquid (its isobars), its gas and glass slots.
constexpr int LIQUID_P = 1;
constexpr int GAS_P = 2;
constexpr int GLASS_P = 3;

/// A phase-level set of ethanol, and its liquid isobar o of a property.
inline const BlockOfData& set(int property, int phase) { return run().at(ETHANOL, property, phase); }
inline const BlockOfData& isobar(int property, int o) { return run().at(ETHANOL, property, LIQUID_P, o); }

/// The pressures of the liquid isobars, MPa: orientation 0 is one
/// atmosphere.
constexpr double PRESSURES[] = {0.1, 5, 10, 15, 20, 25};
constexpr int ISOBARS = 6;

/// The name of isobar o above one atmosphere: the pressure in the stress
/// markup ("SS(5 MPa)SS").
inline std::string pressureName(int o) { return "SS(" + std::to_string((int)PRESSURES[o]) + " MPa)SS"; }

}  // namespace p044
}  // namespace OrganicsHydrocarbonsTest
