// The time-stamped back-ups of the user-material file: their names, and the
// pruning that keeps the newest ten and nothing of the user's.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/UserMatBackups.h"
#include "support/ProgramRunSupport.h"

namespace {

std::string backupOf(int year) { return "user_mats_" + std::to_string(year) + "_12_17_22_15_20.txt"; }

bool exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

TEST(UserMatBackups, NamesCarryTheLocalTime) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 17;
  t.tm_hour = 22;
  t.tm_min = 15;
  t.tm_sec = 20;
  EXPECT_STREQ(UserMatBackups::nameFor(t).text(), "user_mats_2026_12_17_22_15_20.txt");
  EXPECT_TRUE(UserMatBackups::isBackupName(UserMatBackups::nameFor(t)));
  for (const char* name : {"user_mats.txt", "user_mats_keep.txt", "user_mats_2026_12_17_22_15_2.txt",
                           "user_mats_2026-12-17_22_15_20.txt", "user_mats_2026_12_17_22_15_20.txt.bak",
                           "my_user_mats_2026_12_17_22_15_20.txt", "user_mats_2026_12_17_22_15_2x.txt",
                           ".user_mats_2026_12_17_22_15_20.txt.voru-unfinished-save-Ab3dE9", ""})
    EXPECT_FALSE(UserMatBackups::isBackupName(name)) << name;
}

class Pruning : public ::testing::Test {
protected:
  void SetUp() override {
    dir = ProgramRun::makeTempDir();
    for (int year = 2001; year <= 2012; ++year) put(backupOf(year));
    for (const std::string& name : own) put(name);
    mkdir((dir + "/" + backupOf(1990)).c_str(), 0700);  // a folder of that name is no back-up
  }
  void put(const std::string& name) const { std::ofstream(dir + "/" + name) << "materials"; }
  std::vector<int> yearsLeft() const {
    std::vector<int> years;
    for (int year = 1999; year <= 2012; ++year)
      if (exists(dir + "/" + backupOf(year))) years.push_back(year);
    return years;
  }
  void expectOwnKept() const {
    for (const std::string& name : own) EXPECT_TRUE(exists(dir + "/" + name)) << name;
    EXPECT_TRUE(exists(dir + "/" + backupOf(1990)));
  }
  std::string dir;
  const std::vector<std::string> own = {"user_mats.txt", "user_mats_keep.txt", "user_mats_2001.txt",
                                        "notes_2001_12_17_22_15_20.txt"};
};

TEST_F(Pruning, TheNewestTenStay) {
  EXPECT_EQ(UserMatBackups::prune(dir.c_str(), backupOf(2012).c_str()), 2);
  EXPECT_EQ(yearsLeft(), (std::vector<int>{2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2012}));
  expectOwnKept();
  EXPECT_EQ(UserMatBackups::prune(dir.c_str(), backupOf(2012).c_str()), 0);  // ten are no more than ten
}

// With the clock set back, the back-up just taken has the oldest name: it
// stays all the same, with the nine newest beside it.
TEST_F(Pruning, TheBackUpJustTakenAlwaysStays) {
  put(backupOf(1999));
  EXPECT_EQ(UserMatBackups::prune(dir.c_str(), backupOf(1999).c_str()), 3);
  EXPECT_EQ(yearsLeft(), (std::vector<int>{1999, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2012}));
  expectOwnKept();
}

}  // namespace
