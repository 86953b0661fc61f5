// The C7 hydrocarbons from zDefineOrganicsHydrocarbonsP025 (cycloheptene
// and bicyclo[2.2.1]heptane) on, for their tests: the classes loaded
// together for the handbook checks, and the isobar table of
// 2,2,3-trimethylbutane (zDefineOrganicsHydrocarbonsP026) with its
// record loaded alone.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP011_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace C7 {

/// The first of these classes.
constexpr int FIRST = 25;

/// The last class of the line: the two C7H12 records and triptane.
constexpr int LAST = 26;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

}  // namespace C7
}  // namespace OrganicsHydrocarbonsTest

namespace OrganicsHydrocarbonsTest {
namespace Triptane {

constexpr long UID = 17783;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(26, 40, 1); }

/// The 48 pressures of the isobar table in bar; up to 750 bar (orientation
/// 41) the isobars run from 293 K and are extrapolated from 25 C, from
/// 800 bar on from 333 K; all end at 353.15 K.
constexpr int BARS[] = {1,   3,   5,   7,   10,  20,  30,  40,  50,  60,  70,  80,  90,   100,  110, 120,
                        130, 140, 150, 160, 170, 180, 190, 200, 220, 240, 260, 280,  300,  325, 350, 375,
                        400, 425, 450, 475, 500, 550, 600, 650, 700, 750, 800, 850,  900,  950, 1000, 1100};
constexpr int ISOBARS = sizeof(BARS) / sizeof(BARS[0]);
constexpr int LAST_EXTRAPOLATED = 41;

inline bool extrapolated(int o) { return o <= LAST_EXTRAPOLATED; }

/// The table's entry o: pressure, first and last breakpoint.
inline Branched::Isobar entry(int o) { return {BARS[o], extrapolated(o) ? 293.0 : 333.0, 353.15}; }

/// The label of entry o.
inline std::string label(int o) {
  return str(UserLabels::getPressureMeasuredAtLabel(Branched::pressureOf(entry(o)).c_str()));
}

/// A liquid isobar of the record.
inline const BlockOfData& isobar(int property, int o) { return run().at(UID, property, Liquids::LIQUID_PHASE, o); }

}  // namespace Triptane
}  // namespace OrganicsHydrocarbonsTest
