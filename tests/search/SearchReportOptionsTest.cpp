// The Search/Report options record: defaults, copies and the check of the
// member count.
#include <gtest/gtest.h>

#include "search/SearchReportOptions.h"

// Gives the tests write access to the member count, so that one of them can put a record into the
// state getStatus() reports as false.
class SearchReportOptionsTestAccess {
public:
  static void breakCount(SearchReportOptions& o) { o.numMembers = 3; }
};

namespace {

TEST(SearchReportOptions, DefaultsAndCount) {
  SearchReportOptions o;
  EXPECT_TRUE(o.getStatus());
  EXPECT_EQ(o.getNumMembers(), SearchReportOptions::NUM_MEMBERS);
  EXPECT_EQ(o.searchReportWindowType, 0);
  EXPECT_EQ(o.searchReportWidth, 1000);
  EXPECT_EQ(o.searchReportHeight, 800);
  EXPECT_EQ(o.searchReportSplitter, 600);
  EXPECT_EQ(o.numDecimalsForSearchReportData, 4);
  EXPECT_TRUE(o.searchReportTableRowColorsFollowScheme);
  EXPECT_DOUBLE_EQ(o.searchReportConstraints[0], 293.0);
  // The comparison allows four units in the last place, not a fixed tolerance, so a default of 0
  // would fail here.
  EXPECT_DOUBLE_EQ(o.searchReportConstraints[10], 1.0e-58);
  EXPECT_EQ(std::string(FXString().format("%.2le", o.searchReportConstraints[10]).text()), "1.00e-58");
}

TEST(SearchReportOptions, CopiesEveryMemberAndChecksTheTargetsCount) {
  SearchReportOptions a;
  a.searchReportWindowType = 1;
  a.searchReportConstraints[3] = 25;
  a.searchSettingsStr = "10Z z z";
  // The blanks at both ends are part of the value and must survive the copy.
  a.userCustomPropertyNames = " HARDNESS ";
  SearchReportOptions b;
  b = a;
  EXPECT_TRUE(b.getStatus());
  EXPECT_EQ(b.searchReportWindowType, 1);
  EXPECT_DOUBLE_EQ(b.searchReportConstraints[3], 25);
  EXPECT_EQ(std::string(b.searchSettingsStr.text()), "10Z z z");
  EXPECT_EQ(std::string(b.userCustomPropertyNames.text()), " HARDNESS ");
  SearchReportOptions broken;
  SearchReportOptionsTestAccess::breakCount(broken);
  // The status goes by the target's count, as the source is intact. The members are copied all the
  // same: the window type becomes 1, not the default 0.
  broken.copy(&a);
  EXPECT_FALSE(broken.getStatus());
  EXPECT_EQ(broken.searchReportWindowType, 1);
  // A null source is accepted and leaves the status true.
  b.copy(static_cast<const SearchReportOptions*>(nullptr));
  EXPECT_TRUE(b.getStatus());
}

}  // namespace
