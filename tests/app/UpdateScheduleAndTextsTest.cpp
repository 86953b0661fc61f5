// The 30-day schedule of the start-up check, and the texts and sizes of the
// update messages and the About window, without a display.
#include <gtest/gtest.h>

#include <string>

#include "app/AboutWindow.h"
#include "app/UIForWebUpdates.h"
#include "app/UpdateCheckSchedule.h"

namespace {

// Checks when the start-up check is due and what the update messages and the About window say, by
// passing fixed values to static functions and comparing what they return. Time, year, paths and
// addresses are all arguments, so neither the real clock nor the user's files affect the results.
// The status numbers of a finished check are used twice: they decide whether its time is recorded
// and which message is shown. The constant is in seconds, 30 * 86400 = 2592000.
constexpr std::uint64_t THIRTY_DAYS = 2592000;

TEST(UpdateCheckSchedule, MoreThanThirtyDaysStartsACheck) {
  struct Case {
    std::uint64_t last, now;
    bool due;
  };
  // The times are unsigned, so with the last check 1000 seconds in the future a plain now - last
  // would wrap to a huge number and look overdue; that row has to give false. A last time of 0
  // needs no special case, being far more than 30 days before t.
  const std::uint64_t t = 1700000000;
  const Case cases[] = {
      {t, t + THIRTY_DAYS, false},      // exactly 30 days
      {t, t + THIRTY_DAYS + 1, true},   // one second more
      {t, t, false},
      {t + 1000, t, false},             // the clock was set back
      {t + 1000, t + 1000 + THIRTY_DAYS + 1, true},
      {0, t, true},                     // never checked
  };
  for (const Case& c : cases)
    EXPECT_EQ(UpdateCheckSchedule::isCheckDue(c.last, c.now, 30), c.due) << c.last << " " << c.now;
}

TEST(UpdateCheckSchedule, OnlyAnAnswerStampsTheTime) {
  // Runs past both ends of the known statuses, so that an unknown one does not count as a finished
  // check and put off the next by 30 days.
  for (int status = -1; status <= 7; ++status)
    EXPECT_EQ(UpdateCheckSchedule::completesCheck(status), status == 4 || status == 5) << status;
}

TEST(UpdateMessages, EachStatusHasItsText) {
  EXPECT_STREQ(UIForWebUpdates::messageText(0).text(), "Connection error (0) checking for update.");
  EXPECT_STREQ(UIForWebUpdates::messageText(1).text(), "Connection error (1) checking for update.");
  EXPECT_STREQ(UIForWebUpdates::messageText(2).text(),
               "Connection error (2) checking for update.\n\nThis may not work over a VPN "
               "connection.");
  EXPECT_STREQ(UIForWebUpdates::messageText(3).text(), "Read error (3) checking for update.");
  EXPECT_STREQ(UIForWebUpdates::messageText(5).text(), "You have the current version.");
  // Statuses without a text of their own all show 6, whatever their number, so -1 and 7 read the
  // same.
  for (int status : {6, 7, -1})
    EXPECT_STREQ(UIForWebUpdates::messageText(status).text(),
                 "Unknown error (6) checking for update.");
  EXPECT_FALSE(UIForWebUpdates::isErrorStatus(5));
  EXPECT_TRUE(UIForWebUpdates::isErrorStatus(3));
}

TEST(UpdateMessages, PromptShowsTheVersionWithTwoDecimals) {
  // 9.956 has to be rounded to 9.96, not cut to 9.95. The second argument decides whether the
  // sentence about credentials is added.
  const std::string newer = UIForWebUpdates::promptText(9.956, false).text();
  EXPECT_NE(newer.find("A new version (v9.96) is available."), std::string::npos);
  EXPECT_EQ(newer.find("credentials"), std::string::npos);
  EXPECT_NE(std::string(UIForWebUpdates::promptText(10, true).text()).find("(v10.00)"),
            std::string::npos);
  EXPECT_NE(std::string(UIForWebUpdates::promptText(10, true).text()).find("copy your credentials"),
            std::string::npos);
}

TEST(UpdateMessages, CredentialFieldsFitTheLongerTextAndAreAtLeast20Wide) {
  // The width is the longer text plus 2, but at least 20: 30 + 2 = 32, while 12 + 2 = 14 is raised
  // to 20.
  EXPECT_EQ(UIForWebUpdates::credentialColumns(FXString('u', 30), FXString('p', 20)), 32);
  EXPECT_EQ(UIForWebUpdates::credentialColumns(FXString('u', 5), FXString('p', 12)), 20);
  EXPECT_EQ(UIForWebUpdates::credentialColumns("", ""), 20);
}

TEST(AboutTexts, ToolkitLineNamesTheToolkitTheProgramRunsWith) {
  const std::string line = AboutWindow::toolkitLine().text();
  // fxversion comes from the FOX library the program is running with, so a version number typed
  // into the text would fail here once the library changes.
  const std::string running = "(v" + std::to_string(fxversion[0]) + "." +
                              std::to_string(fxversion[1]) + "." + std::to_string(fxversion[2]) +
                              ").";
  EXPECT_NE(line.find(running), std::string::npos) << line;
  EXPECT_NE(line.find("(v1.6."), std::string::npos) << line;
  EXPECT_EQ(line.find("1.7.50"), std::string::npos);
}

TEST(AboutTexts, NoticeEndsItsYearsWithTheYearGivenAndLeavesOutUnsetLines) {
  // The search starts at the dash, so only the end of the range of years is tied to the argument.
  const std::string full = AboutWindow::noticeText(2031, "https://web.example", "help@example").text();
  EXPECT_NE(full.find("-2031 WEXO Software, Inc."), std::string::npos);
  EXPECT_NE(full.find("\nweb site: https://web.example\ne-mail: help@example\n"), std::string::npos);
  const std::string bare = AboutWindow::noticeText(2031, "", "").text();
  // An empty address drops its whole line, label included.
  EXPECT_EQ(bare.find("web site:"), std::string::npos);
  EXPECT_EQ(bare.find("e-mail:"), std::string::npos);
  EXPECT_NE(bare.find("FOX Toolkit"), std::string::npos);
}

TEST(AboutTexts, UserMaterialLineFollowsTheFileInUse) {
  struct Case {
    bool local;
    const char* remote;
    const char* expected;
  };
  // A local directory wins even when a remote one is set, as in the first row; the remote path
  // matters only when local is false, and an empty one is reported as not defined.
  const Case cases[] = {
      {true, "/net/share", "user_mats.txt directory: local\n(/home/u/VORU_WEXO/user_mats.txt)\n"},
      {false, "", "user_mats.txt directory: remote: not defined\n"},
      {false, "/net/share", "user_mats.txt directory: remote\n(/net/share)\n"},
  };
  for (const Case& c : cases) {
    const std::string text =
        AboutWindow::directoryText(c.local, "/home/u/VORU_WEXO/user_mats.txt", "/home/u/texts",
                                   "/home/u/VORU_WEXO/voru.ini", c.remote)
            .text();
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    // The directory shown is the path of the ini file with the file name cut off.
    EXPECT_NE(text.find("\nvoru.ini directory: /home/u/VORU_WEXO\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\nText file directory: /home/u/texts\n"), std::string::npos) << text;
  }
}

}  // namespace
