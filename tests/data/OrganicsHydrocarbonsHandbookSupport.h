// The organic compound classes against well-established values: the short
// names of the fluid properties their tables of cases use, beside those of
// the shared handbook-check support.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <map>
#include <memory>
#include <utility>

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

/// The handbook run of one line of classes, parts `first` to `last` up to
/// the first one not registered yet, loaded once at index 30, records
/// looked up by unique ID: a line's audits sample its own records only.
inline const HandbookCheck::Family& lineHandbook(int first, int last) {
  static std::map<std::pair<int, int>, std::unique_ptr<HandbookCheck::Family>> families;
  std::unique_ptr<HandbookCheck::Family>& f = families[{first, last}];
  if (!f) {
    int end = first;
    while (end < last && DataTest::isRegistered(classNames(end + 1, end + 1)[0])) ++end;
    f.reset(new HandbookCheck::Family(classNames(first, end), 200, HandbookCheck::Family::BY_UNIQUE_ID,
                                      ElementTest::atomicWeights()));
  }
  return *f;
}

}  // namespace OrganicsHydrocarbonsTest
