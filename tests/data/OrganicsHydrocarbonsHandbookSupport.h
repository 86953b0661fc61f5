// The organic compound classes against well-established values: the short
// names of the fluid properties their tables of cases use, beside those of
// the shared handbook-check support.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"

namespace OrganicsHydrocarbonsTest {
namespace Shorthand {
constexpr int HC = DefinePropNames::HEAT_CAPACITY;
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int VP = DefinePropNames::VAPOR_PRESSURE;
constexpr int ST = DefinePropNames::SURFACE_TENSION;
}  // namespace Shorthand
}  // namespace OrganicsHydrocarbonsTest
