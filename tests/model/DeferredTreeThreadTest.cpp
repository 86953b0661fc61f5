// A deferred data tree is built in place under no lock: a thread other than
// the window's that reaches one stops the program, in every build the
// tests run.
#include <gtest/gtest.h>

#include <thread>

#include "base/WindowThread.h"
#include "model/Material.h"

namespace {

TEST(DeferredTreeThread, TheWindowThreadIsTheFirstThreadAlone) {
  EXPECT_TRUE(WindowThread::isCurrent());
  bool other = true;
  std::thread([&other] { other = WindowThread::isCurrent(); }).join();
  EXPECT_FALSE(other);
}

void buildNothing(Material&, int, int) {}

TEST(DeferredTreeThreadDeathTest, ATreeBuiltOffTheWindowThreadStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Material::setTreeBuilder(&buildNothing);
  Material m;
  m.setCompiledRecord(0);
  m.deferTree(0);
  EXPECT_DEATH(std::thread([&] { m.getAvailableProperty(0); }).join(),
               "Material::buildTree was called from a thread other than the window's");
  m.getAvailableProperty(0);  // the window thread builds it
  EXPECT_FALSE(m.hasDeferredTree());
  Material::setTreeBuilder(nullptr);
}

}  // namespace
