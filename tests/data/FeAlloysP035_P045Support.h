// The creep-resisting Cr-Mo steels from zDefineFeAlloysP035 on, for their
// tests: the run of classes compiled in so far, loaded once.
#pragma once

#include "data/FeAlloysTestSupport.h"

namespace FeAlloysTest {

/// The last class of the run that is compiled in; the records it and the
/// classes before it append.
constexpr int lastCreepSteelClass = 45;
constexpr int creepSteelRecords = 44;

/// 2.25 Cr - 1 Mo and the steels after it (zDefineFeAlloysP035 on).
inline const Steels& creepSteels() {
  static const Steels s(35, lastCreepSteelClass, 1800, creepSteelRecords);
  return s;
}

}  // namespace FeAlloysTest
