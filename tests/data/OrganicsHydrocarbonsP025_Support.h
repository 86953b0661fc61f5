// The C7 hydrocarbons from zDefineOrganicsHydrocarbonsP025 (cycloheptene
// and bicyclo[2.2.1]heptane) on, for their tests: the classes loaded
// together for the handbook checks.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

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
