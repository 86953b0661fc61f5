// The polycyclic hydrocarbons and the alcohols from
// zDefineOrganicsHydrocarbonsP042 on, for their tests: the class of the 23
// ring hydrocarbons loaded alone, its records' molar masses as the atomic
// weights give them, the line's classes loaded together for the handbook
// checks, and methanol's class (zDefineOrganicsHydrocarbonsP043) loaded
// alone with the slots of its sets.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"

namespace OrganicsHydrocarbonsTest {
namespace Polycyclic {

/// The first and the last class of the line.
constexpr int FIRST = 42;
constexpr int LAST = 46;

/// The ring hydrocarbons' class, loaded alone at index 40.
constexpr int RECORDS = 23;
inline const Fluids &run() { return classRun(FIRST, 40, RECORDS); }

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family &handbook() { return lineHandbook(FIRST, LAST); }

/// The molar mass of CcHh from the element records' weights (g/mol), not
/// rounded as the composition prints it.
inline double molarMass(int carbons, int hydrogens) {
  return carbons * ElementTest::atomicWeights()[5] + hydrogens * ElementTest::atomicWeights()[0];
}

/// The two cage hydrocarbons, the only records with a solid, a liquid and
/// an ideal gas.
constexpr long CAGE_C11H14 = 18442;
constexpr long CAGE_C14H16 = 18443;

}  // namespace Polycyclic
}  // namespace OrganicsHydrocarbonsTest

namespace OrganicsHydrocarbonsTest {
namespace Methanol {

constexpr long UID = 2125;

/// The class loaded alone at index 40: a separator, then methanol.
inline const Fluids &run() { return classRun(43, 40, 2); }

/// The phases of methanol's sets: the fluid isobars, the saturated liquid
/// and the saturated vapour.
constexpr int ISOBAR_PHASE = 1;
constexpr int SAT_LIQUID_PHASE = 2;
constexpr int SAT_VAPOR_PHASE = 3;

/// A phase-level set of methanol.
inline const BlockOfData &set(int property, int phase) { return run().at(UID, property, phase); }

}  // namespace Methanol
}  // namespace OrganicsHydrocarbonsTest
