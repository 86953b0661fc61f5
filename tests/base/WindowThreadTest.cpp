// Only the program's first thread, the one that runs the window, is the
// window thread; a debug build stops where a guarded part is reached from
// another.
#include <gtest/gtest.h>

#include <thread>

#include "base/WindowThread.h"

namespace {

TEST(WindowThread, OnlyTheFirstThreadIsTheWindowsThread) {
  EXPECT_TRUE(WindowThread::isCurrent());
  bool other = true;
  std::thread([&] { other = WindowThread::isCurrent(); }).join();
  EXPECT_FALSE(other);
}

#ifndef NDEBUG
TEST(WindowThreadDeathTest, ADebugBuildStopsAnotherThreadThatReachesAGuardedPart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  WindowThread::assertCurrent();  // the window thread goes on
  EXPECT_DEATH(std::thread([] { WindowThread::assertCurrent(); }).join(), "other than the window's");
}
#endif

}  // namespace
