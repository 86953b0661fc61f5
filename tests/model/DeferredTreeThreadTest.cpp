// A deferred data tree is built in place under no lock: a debug build stops
// a thread other than the window's that reaches one.
#include <gtest/gtest.h>

#include <thread>

#include "base/WindowThread.h"
#include "model/Material.h"

namespace {

// What the debug builds' check asks, in every build (the check itself is
// compiled out of the others, and the test below with it): the first
// thread is the window's, any other is not.
TEST(DeferredTreeThread, TheWindowThreadIsTheFirstThreadAlone) {
  EXPECT_TRUE(WindowThread::isCurrent());
  bool other = true;
  std::thread([&other] { other = WindowThread::isCurrent(); }).join();
  EXPECT_FALSE(other);
}

#ifndef NDEBUG
void buildNothing(Material&, int, int) {}

TEST(DeferredTreeThreadDeathTest, ATreeBuiltOffTheWindowThreadStopsADebugBuild) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Material::setTreeBuilder(&buildNothing);
  Material m;
  m.setCompiledRecord(0);
  m.deferTree(0);
  EXPECT_DEATH(std::thread([&] { m.getAvailableProperty(0); }).join(), "other than the window's");
  m.getAvailableProperty(0);  // the window thread builds it
  EXPECT_FALSE(m.hasDeferredTree());
  Material::setTreeBuilder(nullptr);
}
#endif

}  // namespace
