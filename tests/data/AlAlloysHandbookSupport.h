// The aluminium alloy classes as their handbook audits load them: one class
// on its own, its records looked up by unique ID, loaded once per run.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <map>
#include <memory>

#include "data/AlAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace AlAlloysTest {

/// The class zDefineAlAlloysP<part> for HandbookCheck (20 spare records).
inline const HandbookCheck::Family& handbookClass(int part) {
  static std::map<int, std::unique_ptr<HandbookCheck::Family>> loaded;
  auto& f = loaded[part];
  if (!f) f.reset(new HandbookCheck::Family(classNames(part, part), 20, HandbookCheck::Family::BY_UNIQUE_ID));
  return *f;
}

}  // namespace AlAlloysTest
