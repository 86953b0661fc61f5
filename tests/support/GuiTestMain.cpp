// main() of the window test programs: one FXApp for all tests, opened on the
// display that with_display.sh provides.
#include <gtest/gtest.h>

#include "support/GuiTestSupport.h"

namespace GuiTest {
extern FXApp* g_app;
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display: the check of a program's parts lists
  // them where there is none.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  FXApp application("VORU-test", "WEXO Software, Inc.");
  application.init(argc, argv);
  application.create();
  GuiTest::g_app = &application;
  int rc = RUN_ALL_TESTS();
  GuiTest::g_app = nullptr;
  return rc;
}
