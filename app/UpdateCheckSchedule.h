// When the start-up update check is due, and which checks count as done:
// plain rules on seconds since 1970, shared by the main window and its tests.
#pragma once

#include <cstdint>

#include "app/CheckWebForUpdates.h"

class UpdateCheckSchedule {
public:
  static constexpr int DAYS_BETWEEN_CHECKS = 30;
  static constexpr std::uint64_t SECONDS_PER_DAY = 86400;

  /// True when more than `days` whole days have passed since `lastCheck`;
  /// exactly that many is not enough, and a time stamp in the future (the
  /// clock was set back) waits until the clock passes it by that interval.
  static bool isCheckDue(std::uint64_t lastCheck, std::uint64_t now, int days) {
    return lastCheck + (std::uint64_t)days * SECONDS_PER_DAY < now;
  }

  /// A check that got an answer (newer version or not) counts as done and
  /// moves the time stamp; a failed one is tried again at the next start.
  static bool completesCheck(int status) {
    return status == CheckWebForUpdates::NEWER_VERSION ||
           status == CheckWebForUpdates::NO_NEWER_VERSION;
  }
};
