// The settings texts of the Search/Report window and the material ranges of
// its class checks.
#include <gtest/gtest.h>

#include <string>

#include "search/SearchReportRanges.h"
#include "search/SearchSettingsText.h"

namespace {

using S = SearchSettingsText;
using R = SearchReportRanges;

// Each property writes two flag digits first, include then optional, so the 52 properties fill
// positions 0 to 103 and the separator Z stands at 104. Two limits per property follow, each with
// one blank before it, which makes 104 blanks. That count holds only because " 10 " is trimmed
// before it is written. An empty limit becomes z, and reading turns it back into an empty text.
TEST(SearchSettingsText, PropertiesRoundTripWithEmptyFieldsAsZ) {
  std::vector<S::PropertyState> states(S::NUM_PROPERTIES);
  states[0] = {true, false, " 10 ", ""};
  states[51] = {true, true, "", "7.5"};
  const FXString text = S::writeProperties(states);
  EXPECT_EQ(text.find('Z'), 104);
  EXPECT_EQ(text.contains(' '), 104);
  EXPECT_EQ(std::string(text.left(4).text()), "1000");
  EXPECT_EQ(std::string(text.right(6).text()), " z 7.5");
  std::vector<S::PropertyState> back;
  bool limits = false;
  ASSERT_TRUE(S::readProperties(text, &back, &limits));
  EXPECT_TRUE(limits);
  EXPECT_TRUE(back[0].include);
  EXPECT_EQ(std::string(back[0].lower.text()), "10");
  EXPECT_TRUE(back[0].upper.empty());
  EXPECT_TRUE(back[51].optional);
  EXPECT_EQ(std::string(back[51].upper.text()), "7.5");
}

TEST(SearchSettingsText, DamagedTextsRestoreWhatTheyCan) {
  std::vector<S::PropertyState> back;
  bool limits = true;
  // The flag for limits starts as true so that the next check proves a refused text resets it.
  EXPECT_FALSE(S::readProperties("11Z z z", &back, &limits));  // separator not at 104
  EXPECT_FALSE(limits);
  FXString flagsOnly;
  // The 52 pairs put Z exactly at 104, so the text is accepted although its limits end after the
  // first property. The flags are restored all the same.
  for (int i = 0; i < 52; ++i) flagsOnly += "10";
  flagsOnly += "Z 1 2";
  ASSERT_TRUE(S::readProperties(flagsOnly, &back, &limits));
  EXPECT_FALSE(limits);
  EXPECT_TRUE(back[5].include);
}

TEST(SearchSettingsText, ClassChecks) {
  bool checks[S::NUM_CLASS_CHECKS] = {};
  checks[0] = checks[17] = true;
  const FXString text = S::writeClassChecks(checks);
  EXPECT_EQ(text.length(), 36);
  bool back[S::NUM_CLASS_CHECKS];
  ASSERT_TRUE(S::readClassChecks(text, back));
  EXPECT_TRUE(back[0]);
  EXPECT_TRUE(back[17]);
  EXPECT_FALSE(back[1]);
  EXPECT_FALSE(S::readClassChecks("", back));
  EXPECT_FALSE(S::readClassChecks("0 0 x", back));
}

TEST(SearchReportRanges, ChecksBecomeListBoxRanges) {
  long first[R::NUM_LIST_BOXES] = {}, last[R::NUM_LIST_BOXES];
  MaterialTypes::MatType type[R::NUM_LIST_BOXES];
  for (int i = 0; i < R::NUM_LIST_BOXES; ++i) {
    // Box i covers 1000 + 10 * i up to nine more, so an expected pair tells its box: {1030, 1039}
    // is box 3.
    first[i] = 1000 + 10 * i;
    last[i] = first[i] + 9;
    type[i] = MaterialTypes::OTHERS;
  }
  type[3] = MaterialTypes::METAL_ALLOYS;
  type[7] = MaterialTypes::SALT_MIXTURES;
  type[8] = MaterialTypes::SALT_NON_MIXTURES;
  type[9] = MaterialTypes::METAL_ALLOYS;
  const R::ListBoxes boxes{first, last, type};
  bool checks[R::NUM_CLASS_CHECKS] = {};
  checks[R::SALTS] = checks[R::METAL_ALLOYS] = true;
  using Ranges = std::vector<std::pair<long, long>>;
  // Metal alloys come before salts whatever the list order.
  EXPECT_EQ(R::ranges(checks, boxes, 5000, 1, 3),
            (Ranges{{1030, 1039}, {1090, 1099}, {1070, 1079}, {1080, 1089}}));
  // The salts and alloys checks are still set here, so this shows that the check for all materials
  // overrides them.
  checks[R::ALL_MATERIALS] = true;
  EXPECT_EQ(R::ranges(checks, boxes, 5000, 1, 3), (Ranges{{0, 4999}}));
  bool current[R::NUM_CLASS_CHECKS] = {};
  current[R::CURRENT_LIST] = true;
  EXPECT_EQ(R::ranges(current, boxes, 5000, 2, 4), (Ranges{{1040, 1049}}));
  EXPECT_EQ(R::ranges(current, boxes, 5000, 0, 4), (Ranges{{0, 102}}));  // the periodic table
  EXPECT_EQ(R::ranges(current, boxes, 5000, 2, 101), (Ranges{{0, 102}}));  // no such list box
  // The range ends on the last index of box 100, which is 1000 + 10 * 100 + 9 = 2009.
  EXPECT_TRUE(R::endsWithUserMaterials({{0, last[100]}}, boxes));
}

}  // namespace
