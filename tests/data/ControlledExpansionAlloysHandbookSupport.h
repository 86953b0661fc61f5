// The handbook audits of the controlled-expansion alloy classes: one loaded
// run per class, looked up by unique ID, and the check of a class's table
// of cases.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>

#include "data/ControlledExpansionAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace ControlledExpansionAlloysTest {

/// 1 J/g-K in cal/g-K.
constexpr double J = 0.2390057361376673;

/// The class of the part, loaded once for its handbook audit.
inline const HandbookCheck::Family& handbookFamily(int part) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> runs;
  std::unique_ptr<HandbookCheck::Family>& run = runs[part];
  if (!run) run.reset(new HandbookCheck::Family(classNames(part, part), 20, HandbookCheck::Family::BY_UNIQUE_ID));
  return *run;
}

/// Expects every case of the class's table to agree with the handbook.
template <std::size_t N>
void expectHandbookCases(int part, const HandbookCheck::Case (&cases)[N]) {
  EXPECT_EQ((int)N, handbookFamily(part).expectAgreeing(cases));
}

}  // namespace ControlledExpansionAlloysTest
