// Only the program's first thread, the one that runs the window, is the
// window thread; a guarded part reached from another stops the program,
// naming the call, in every build the tests run.
#include <gtest/gtest.h>

#include <thread>

#include "base/WindowThread.h"

namespace {

TEST(WindowThread, OnlyTheFirstThreadIsTheWindowsThread) {
  EXPECT_TRUE(WindowThread::isCurrent());
  bool other = true;
  std::thread([&] { other = WindowThread::isCurrent(); }).join();
  EXPECT_FALSE(other);
  EXPECT_TRUE(WindowThread::isCurrent());  // asked again, the answer stands
}

TEST(WindowThreadDeathTest, AnotherThreadThatReachesAGuardedPartStopsTheProgramNamingIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  WindowThread::guard("Guarded::part");  // the window thread goes on
  EXPECT_DEATH(std::thread([] { WindowThread::guard("Guarded::part"); }).join(),
               "VORU: Guarded::part was called from a thread other than the window's");
}

}  // namespace
