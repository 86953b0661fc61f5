// Nitrobenzene (zDefineOrganicsHydrocarbonsP073), for its tests: the class
// loaded alone, the pressures of its liquid isobars and the slot, labels
// and texts every isobar carries.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP071_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesThermo.h"

namespace OrganicsHydrocarbonsTest {
namespace p073 {

constexpr long UID = 17734;

/// The class loaded for the handbook audit (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(73, 73); }

/// The class loaded alone at index 40: nitrobenzene, its one record.
inline const Fluids& run() { return classRun(73, 40, 1); }

/// The phase of the liquid isobars.
constexpr int LIQUID_PHASE = 1;

/// The pressures of the isobars, lowest first: an entry's position is its
/// orientation in each of the four isobar families.
constexpr const char* PRESSURES[] = {
    "0.1 MPa",  "0.2 MPa", "0.5 MPa",  "0.7 MPa", "1 MPa",    "2 MPa",  "3 MPa",  "4 MPa",  "5 MPa",  "6 MPa",
    "7 MPa",    "8 MPa",   "9 MPa",    "10 MPa",  "11 MPa",   "12 MPa", "13 MPa", "14 MPa", "15 MPa", "16 MPa",
    "17 MPa",   "18 MPa",  "19 MPa",   "20 MPa",  "21 MPa",   "22 MPa", "23 MPa", "24 MPa", "25 MPa", "26 MPa",
    "27 MPa",   "28 MPa",  "29 MPa",   "30 MPa",  "32.5 MPa", "35 MPa", "37.5 MPa", "40 MPa", "42.5 MPa", "45 MPa",
    "47.5 MPa", "50 MPa",  "55 MPa",   "60 MPa",  "65 MPa",   "70 MPa", "75 MPa", "80 MPa", "85 MPa", "90 MPa",
    "95 MPa",   "100 MPa"};
constexpr int ISOBARS = sizeof(PRESSURES) / sizeof(PRESSURES[0]);

/// The first isobar whose note carries the tables' 25 C values to 20 C
/// (35 MPa).
constexpr int FIRST_EXTRAPOLATED = 35;

/// The range of every isobar and the reference temperature of the dL/L
/// and MTE, K.
constexpr double LOW = 293, HIGH = 358.15, T0 = 293;

/// The label of isobar o: "at " and its pressure in the stress markup.
inline std::string label(int o) { return str(UserLabels::getPressureMeasuredAtLabel(PRESSURES[o])); }

/// The note of isobar o: its label, from 35 MPa on followed by the
/// carrying of the tables' 25 C values to 20 C.
inline std::string note(int o) {
  return o < FIRST_EXTRAPOLATED ? label(o) : label(o) + ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
}

/// Isobar o of a property.
inline const BlockOfData& isobar(int property, int o) { return run().at(UID, property, LIQUID_PHASE, o); }

/// A phase-level set of the record.
inline const BlockOfData& set(int property, int phase) { return run().at(UID, property, phase); }

/// A property's value on isobar o at T.
inline double isobarAt(int property, int o, double T) { return valueAt(isobar(property, o), property, T); }

/// Expects isobar o of a property to carry its slot, label, note, the
/// tables' reference, fit, reference temperature, version and range.
inline void expectIsobar(int property, int o, double refT) {
  SCOPED_TRACE(testing::Message() << "property " << property << " at " << PRESSURES[o]);
  expectTablesIsobar(run(), UID, property, LIQUID_PHASE, o, label(o), note(o), refT, LOW, HIGH);
}

}  // namespace p073
}  // namespace OrganicsHydrocarbonsTest
