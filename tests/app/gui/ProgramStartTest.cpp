// The real program starts on a display, shows its main window and ends with
// exit code 0 when the window is closed.
#include <gtest/gtest.h>

#include "support/ProgramRunSupport.h"

TEST(ProgramStart, ShowsMainWindowAndQuitsOnClose) {
  std::string home = ProgramRun::makeTempDir();
  ASSERT_FALSE(home.empty());
  pid_t pid = ProgramRun::start(VORU_BINARY_DIR "/voru", {}, {"HOME=" + home});
  ASSERT_GT(pid, 0);
  unsigned long w = ProgramRun::findWindow("VORU v9.95", 20000);
  ASSERT_NE(w, 0u) << "no window titled \"VORU v9.95\"";
  ASSERT_TRUE(ProgramRun::requestClose(w));
  EXPECT_EQ(ProgramRun::waitExit(pid, 20000), 0);
}
