// The remote user-material folder as "Set remote user_mats.txt file..."
// takes it from the file chosen, and the test that keeps the data
// directory, the local file's folder, from being a remote one.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "app/RemoteUserMatFolder.h"
#include "support/ProgramRunSupport.h"

namespace {
const char* const FILE_NAME = "user_mats.txt";
}  // namespace

// The data directory ends in "/", a folder the file dialog gives does not:
// the two texts named one folder and were taken for two, so that the local
// file was read as a remote one, every editing command off.
TEST(RemoteUserMatFolder, OneFolderWhateverItsPathLooksLike) {
  const std::string home = ProgramRun::makeTempDir();
  const std::string data = home + "/VORU_WEXO";
  const std::string other = home + "/remote";
  ASSERT_EQ(mkdir(data.c_str(), 0700), 0);
  ASSERT_EQ(mkdir(other.c_str(), 0700), 0);
  ASSERT_EQ(symlink(data.c_str(), (home + "/link").c_str()), 0);
  const struct {
    std::string a, b;
    bool same;
  } cases[] = {
      {data + "/", data, true},
      {data, data + "/", true},
      {data + "//", data, true},
      {data + "/.", data + "/", true},
      {other + "/../VORU_WEXO", data + "/", true},
      {home + "/link", data + "/", true},       // a link to it
      {home + "/link/", data, true},
      {other, data + "/", false},
      {other + "/", other, true},
      {home + "/gone/", home + "/gone", true},  // no longer there: the texts compared
      {home + "/gone", home + "/gone2", false},
      {data + "x", data, false},
      {"", data, false},
      {"", "", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RemoteUserMatFolder::sameFolder(c.a.c_str(), c.b.c_str()), c.same) << c.a << " ~ " << c.b;
}

// The file chosen names the folder kept, with no closing "/"; only a file of
// the name the program reads from a remote folder is taken.
TEST(RemoteUserMatFolder, TheFileChosenNamesTheFolder) {
  const std::string home = ProgramRun::makeTempDir();
  const std::string data = home + "/VORU_WEXO/";
  ASSERT_EQ(mkdir(data.c_str(), 0700), 0);
  typedef RemoteUserMatFolder R;
  const struct {
    std::string chosen;
    R::Verdict verdict;
    std::string folder;
  } cases[] = {
      {home + "/shared/user_mats.txt", R::TAKEN, home + "/shared"},
      {home + "//shared/./user_mats.txt", R::TAKEN, home + "/shared"},
      {home + "/a/../shared/user_mats.txt", R::TAKEN, home + "/shared"},
      {"/user_mats.txt", R::TAKEN, "/"},
      {data + "user_mats.txt", R::LOCAL_FILE, home + "/VORU_WEXO"},
      {home + "/VORU_WEXO/./user_mats.txt", R::LOCAL_FILE, home + "/VORU_WEXO"},
      {home + "/shared/other.txt", R::NOT_USER_MATS, ""},
      {home + "/shared/User_Mats.txt", R::NOT_USER_MATS, ""},
      {home + "/shared/user_mats.txt.bak", R::NOT_USER_MATS, ""},
      {home + "/shared/", R::NOT_USER_MATS, ""},
      {"", R::NOT_USER_MATS, ""},
  };
  for (const auto& c : cases) {
    FXString folder = "unchanged";
    EXPECT_EQ(R::choose(c.chosen.c_str(), FILE_NAME, data.c_str(), &folder), c.verdict) << c.chosen;
    EXPECT_STREQ(folder.text(), c.verdict == R::NOT_USER_MATS ? "unchanged" : c.folder.c_str()) << c.chosen;
  }
  const std::string message = R::refusal((home + "/shared/other.txt").c_str(), FILE_NAME).text();
  EXPECT_NE(message.find("The remote file must be named user_mats.txt"), std::string::npos) << message;
  EXPECT_NE(message.find("other.txt\" is not taken"), std::string::npos) << message;
}
