// The real program on a display: it starts, shows its main window titled
// with the version, keeps its files in ~/VORU_WEXO and, closed by the
// window manager, writes its settings and ends with exit code 0.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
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

// A user-material file with a name far longer than the file allows once
// ended the program at every start (the window system refused to draw the
// name).  Now the program starts, says the file is damaged, leaves it as it
// is, and ends normally.
TEST(ProgramStart, AUserFileWithAnOverlongNameStartsAndIsReportedDamaged) {
  std::string home = ProgramRun::makeTempDir();
  ASSERT_FALSE(home.empty());
  ASSERT_EQ(mkdir((home + "/VORU_WEXO").c_str(), 0700), 0);
  const std::string file = home + "/VORU_WEXO/user_mats.txt";
  const std::string text = "version 9 95\n\"##############################\"\n\"" + std::string(300000, 'N') +
                           "\"\n1\n\"\"\n\"not used\"\n\"\"\n\"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\"\n";
  std::ofstream(file, std::ios::binary) << text;
  pid_t pid = ProgramRun::start(VORU_BINARY_DIR "/voru", {}, {"HOME=" + home});
  ASSERT_GT(pid, 0);
  const unsigned long main = ProgramRun::findWindow("VORU v9.95", 30000);
  EXPECT_NE(main, 0u);
  const unsigned long message = ProgramRun::findWindow("User material error", 30000);
  EXPECT_NE(message, 0u) << "the damage was not reported";
  if (message) {
    EXPECT_TRUE(ProgramRun::requestClose(message));
  }
  if (main) {
    EXPECT_TRUE(ProgramRun::requestClose(main));
  }
  EXPECT_EQ(ProgramRun::waitExit(pid, 30000), 0);
  std::ifstream in(file, std::ios::binary);
  const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(after == text) << "the damaged file was changed";
}

}  // namespace
