// The real program on a display: it starts, shows its main window titled
// with the version, keeps its files in ~/VORU_WEXO and, closed by the
// window manager, writes its settings and ends with exit code 0.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "support/ProgramRunSupport.h"

namespace {

std::string firstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// Starts the program with HOME set to `home`, closes its main window and
// returns the exit code.
int runAndClose(const std::string& home) {
  pid_t pid = ProgramRun::start(VORU_BINARY_DIR "/voru", {}, {"HOME=" + home});
  if (pid <= 0) return -100;
  unsigned long w = ProgramRun::findWindow("VORU v9.95", 30000);
  EXPECT_NE(w, 0u) << "no window titled \"VORU v9.95\"";
  if (w) {
    EXPECT_TRUE(ProgramRun::requestClose(w));
  }
  return ProgramRun::waitExit(pid, 30000);
}

TEST(ProgramStart, ShowsMainWindowAndQuitsOnClose) {
  std::string home = ProgramRun::makeTempDir();
  ASSERT_FALSE(home.empty());
  EXPECT_EQ(runAndClose(home), 0);
  struct stat info;
  ASSERT_EQ(stat((home + "/VORU_WEXO").c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(firstLine(home + "/VORU_WEXO/voru.ini"), "<version>9.95");
}

TEST(ProgramStart, PlainFileNamedLikeTheDataFolderMakesItUseHome) {
  std::string home = ProgramRun::makeTempDir();
  ASSERT_FALSE(home.empty());
  std::ofstream(home + "/VORU_WEXO") << "a file, not a folder\n";
  EXPECT_EQ(runAndClose(home), 0);
  EXPECT_EQ(firstLine(home + "/voru.ini"), "<version>9.95");
  EXPECT_EQ(firstLine(home + "/VORU_WEXO"), "a file, not a folder");
}

}  // namespace
