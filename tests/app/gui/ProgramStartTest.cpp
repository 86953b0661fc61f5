// The real program on a display: it starts, shows its main window titled
// with the version, keeps its files in ~/VORU_WEXO and, closed by the
// window manager, writes its settings and ends with exit code 0.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/GuiTestSupport.h"
#include "support/KilledListing.h"
#include "support/KilledSave.h"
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

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Waits for the program's message box titled `title`, pictures the screen
// when asked and closes the box; false when none came up.
bool closeMessage(const char* title, const char* picture) {
  const unsigned long message = ProgramRun::findWindow(title, 30000);
  if (!message) return false;
  GuiTest::runEventsFor(300);
  GuiTest::screenshotWhenAsked(picture);
  EXPECT_TRUE(ProgramRun::requestClose(message));
  return true;
}

// Starts the program on `home` (under a file-size limit of that many bytes
// where not 0), closes its main window and answers the message of the quit
// that could not save the settings; the exit code.
int quitTellingSettingsNotSaved(const std::string& home, const char* picture, long fileSizeLimit = 0) {
  const pid_t pid = ProgramRun::start(VORU_BINARY_DIR "/voru", {}, {"HOME=" + home}, fileSizeLimit);
  if (pid <= 0) return -100;
  const unsigned long main = ProgramRun::findWindow("VORU v9.95", 30000);
  EXPECT_NE(main, 0u) << "no window titled \"VORU v9.95\"";
  if (main) {
    EXPECT_TRUE(ProgramRun::requestClose(main));
  }
  EXPECT_TRUE(closeMessage("Ini file write error", picture)) << "the settings not saved were not told";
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

// The start removes what a killed save left beside the settings, and never
// a user's own copy of the settings or the materials, whatever its name.
TEST(ProgramStart, RemovesAKilledSavesTemporaryFileAndNoFileOfTheUsers) {
  std::string home = ProgramRun::makeTempDir();
  ASSERT_FALSE(home.empty());
  const std::string folder = home + "/VORU_WEXO";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  const std::vector<std::string> own = {".user_mats.txt.backup",      ".voru.ini.backup",
                                        ".voru.ini.old.backup",       ".user_mats.txt.orig.saved1",
                                        ".user_mats_keep.txt.before", ".user_mats.txt.2026v1"};
  const timespec anHourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  for (const std::string& name : own) {
    std::ofstream(folder + "/" + name) << "my copy of " << name << "\n";
    utimensat(AT_FDCWD, (folder + "/" + name).c_str(), anHourAgo, 0);
  }
  const std::string stale = KilledSave::leaveTemporaryOf(folder + "/voru.ini");
  ASSERT_FALSE(stale.empty());
  EXPECT_EQ(runAndClose(home), 0);
  for (const std::string& name : own) EXPECT_EQ(readAll(folder + "/" + name), "my copy of " + name + "\n") << name;
  struct stat info;
  EXPECT_NE(stat((folder + "/" + stale).c_str(), &info), 0) << stale << " was left";
  EXPECT_EQ(firstLine(folder + "/voru.ini"), "<version>9.95");
}

// A listing run killed half-way left its unfinished files in the listing
// folder, and every start left them there (18 files, 2.19 MB after 15
// kills).  The start removes them as it removes those beside the settings,
// and no file of the user's there.
TEST(ProgramStart, RemovesTheUnfinishedFilesOfAListingRunKilledHalfWay) {
  const std::string home = ProgramRun::makeTempDir();
  ASSERT_FALSE(home.empty());
  const std::string folder = home + "/VORU_WEXO/mats_and_props/";
  ASSERT_EQ(mkdir((home + "/VORU_WEXO").c_str(), 0700), 0);
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  const std::vector<std::string> left = KilledListing::leaveUnfinishedFiles(folder);
  ASSERT_FALSE(left.empty()) << "the run was not caught half-way";
  const std::string own = folder + ".changes_v9.95.txt.before";
  KilledListing::leaveOwnFile(own, "my copy\n");
  EXPECT_EQ(runAndClose(home), 0);
  for (const std::string& name : left) {
    struct stat info;
    EXPECT_NE(stat((folder + name).c_str(), &info), 0) << name << " was left";
  }
  EXPECT_EQ(readAll(own), "my copy\n");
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

// Under a file-size limit too small for the settings ("ulimit -f 4": 4 KB,
// and the settings take about 8), closing the program once ended it at the
// write with the limit's signal, no message and a temporary file left.  Now
// the write fails as on a full disk: the message, the old settings whole,
// nothing left beside them, and the program ends normally.
TEST(ProgramStart, SettingsBeyondTheFileSizeLimitAreRefusedAndTheOldOnesKept) {
  const std::string home = ProgramRun::makeTempDir();
  ASSERT_FALSE(home.empty());
  const std::string folder = home + "/VORU_WEXO";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  const std::string old = "<version>9.95\n<showToolbar>1\n";
  std::ofstream(folder + "/voru.ini", std::ios::binary) << old;
  const long FOUR_KB = 4 * 1024;
  EXPECT_EQ(quitTellingSettingsNotSaved(home, "program_settings_beyond_the_file_size_limit.png", FOUR_KB), 0)
      << "the program did not end normally";
  EXPECT_EQ(readAll(folder + "/voru.ini"), old);
  for (const std::string& name : KilledSave::namesIn(folder))
    EXPECT_FALSE(AtomicFileWriter::isTemporaryName(name.c_str())) << name << " was left";
}

// A folder in the place of the user-material file is no missing file: the
// start says the file cannot be read, and why, and nothing of the run
// writes over it; the folder and what it holds stay as they were.
TEST(ProgramStart, AFolderNamedLikeTheUserFileIsReportedAndLeftAsItIs) {
  const std::string home = ProgramRun::makeTempDir();
  ASSERT_FALSE(home.empty());
  const std::string folder = home + "/VORU_WEXO/user_mats.txt";
  ASSERT_EQ(mkdir((home + "/VORU_WEXO").c_str(), 0700), 0);
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  std::ofstream(folder + "/kept.txt") << "the user's own\n";
  const pid_t pid = ProgramRun::start(VORU_BINARY_DIR "/voru", {}, {"HOME=" + home});
  ASSERT_GT(pid, 0);
  const unsigned long main = ProgramRun::findWindow("VORU v9.95", 30000);
  EXPECT_NE(main, 0u);
  EXPECT_TRUE(closeMessage("User material error", "program_user_file_is_a_folder.png"))
      << "the unreadable file was not reported";
  if (main) {
    EXPECT_TRUE(ProgramRun::requestClose(main));
  }
  EXPECT_EQ(ProgramRun::waitExit(pid, 30000), 0);
  struct stat info;
  ASSERT_EQ(lstat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(readAll(folder + "/kept.txt"), "the user's own\n");
  EXPECT_EQ(firstLine(home + "/VORU_WEXO/voru.ini"), "<version>9.95");
}

// Settings that are there but do not read (here a file larger than any
// the program reads: sparse, it takes no room on the disk) are not replaced
// by the defaults at the quit: the user is told, and the file stays as it was.
TEST(ProgramStart, SettingsThatDoNotReadAreNotWrittenOverAtTheQuit) {
  const std::string home = ProgramRun::makeTempDir();
  ASSERT_FALSE(home.empty());
  const std::string folder = home + "/VORU_WEXO";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  const off_t TOO_LARGE = 0x80000000LL;
  const int fd = open((folder + "/voru.ini").c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, TOO_LARGE), 0);
  close(fd);
  EXPECT_EQ(quitTellingSettingsNotSaved(home, "program_settings_that_do_not_read.png"), 0);
  struct stat info;
  ASSERT_EQ(stat((folder + "/voru.ini").c_str(), &info), 0);
  EXPECT_EQ(info.st_size, TOO_LARGE) << "the settings file was replaced";
}

}  // namespace
