// The organic compound classes against well-established values: one class
// loaded for the handbook checks, its records looked up by unique ID, and
// the short names of the fluid properties their tables use.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <map>
#include <memory>

#include "catalog/DefinePropNames.h"
#include "data/HandbookCheckSupport.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"

namespace OrganicsHydrocarbonsTest {

/// The family's class `part` alone, loaded once at index 30.
inline const HandbookCheck::Family& handbookClass(int part) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> loaded;
  std::unique_ptr<HandbookCheck::Family>& f = loaded[part];
  if (!f)
    f.reset(new HandbookCheck::Family(classNames(part, part), 30, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  return *f;
}

/// Short names of the properties beyond HandbookCheck::Shorthand's.
namespace Shorthand {
constexpr int HC = DefinePropNames::HEAT_CAPACITY;
constexpr int VIS = DefinePropNames::VISCOSITY;
constexpr int VP = DefinePropNames::VAPOR_PRESSURE;
constexpr int ST = DefinePropNames::SURFACE_TENSION;
}  // namespace Shorthand

}  // namespace OrganicsHydrocarbonsTest
