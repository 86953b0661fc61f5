// The recently used list and the multi-plot set file, without a display.
#include <gtest/gtest.h>

#include <string>

#include "app/MultiPlotSetFile.h"
#include "app/RecentlyUsedList.h"
#include "app/SaltMixtureName.h"

namespace {

// Goes through a C string, so the result ends at the first 0 byte; the texts compared in these
// tests hold none.
std::string str(const FXString& s) { return s.text(); }

// Two parallel arrays: the same slot in both belongs to one material, and slot 0 is the newest.
// add(3) enters "M3 (UNS)" for display and "M3" as the plain name.
struct Recent {
  FXString display[RecentlyUsedList::NUM_ENTRIES], plain[RecentlyUsedList::NUM_ENTRIES];
  void add(int i) {
    RecentlyUsedList::add(display, plain, "M" + FXStringVal(i) + " (UNS)", "M" + FXStringVal(i));
  }
};

TEST(RecentlyUsedListTest, SixteenthMaterialDropsTheOldest) {
  Recent r;
  // Sixteen materials for fifteen places: entry k ends up with M(16-k), so entry 0 holds M16 and
  // entry 14 holds M2.
  for (int i = 1; i <= 16; ++i) r.add(i);
  EXPECT_EQ(str(r.plain[0]), "M16");
  EXPECT_EQ(str(r.display[0]), "M16 (UNS)");
  EXPECT_EQ(str(r.plain[14]), "M2");  // M1 is gone
}

TEST(RecentlyUsedListTest, AMaterialAlreadyListedMovesToTheTopAndTheRestKeepTheirPlaces) {
  Recent r;
  for (int i = 15; i >= 1; --i) r.add(i);  // entry k holds M(k+1)
  // M6 leaves entry 5 for the top. M1 to M5 move from entries 0-4 to 1-5 and fill the gap, while
  // M7 to M15 stay in entries 6-14. No material is dropped.
  r.add(6);                                // entry 5
  EXPECT_EQ(str(r.plain[0]), "M6");
  EXPECT_EQ(str(r.plain[1]), "M1");
  EXPECT_EQ(str(r.plain[5]), "M5");
  EXPECT_EQ(str(r.plain[6]), "M7");
  EXPECT_EQ(str(r.plain[14]), "M15");
}

TEST(RecentlyUsedListTest, RemovingAndClearing) {
  Recent r;
  r.add(1);
  r.add(2);
  // M2 was added last and is entry 0. Removing it moves M1 up and leaves entry 1 free, in both
  // arrays.
  RecentlyUsedList::remove(r.display, r.plain, 0);
  EXPECT_EQ(str(r.plain[0]), "M1");
  EXPECT_TRUE(r.plain[1].empty());
  RecentlyUsedList::remove(r.display, r.plain, 14);  // a free entry: the list stays the same
  EXPECT_EQ(str(r.plain[0]), "M1");
  EXPECT_FALSE(RecentlyUsedList::empty(r.display));
  RecentlyUsedList::clear(r.display, r.plain);
  EXPECT_TRUE(RecentlyUsedList::empty(r.display));
}

// Materials named "Mat 0" ... with their display names.
FXArray<Material> materials(int n) {
  FXArray<Material> all;
  for (int i = 0; i < n; ++i) {
    Material m;
    m.setFullName("Mat " + FXStringVal(i));
    // The display name is made longer than the full name, so that a lookup by "Mat 0" can be told
    // from one by "Mat 0 (UNS X0)".
    m.setDisplayName("Mat " + FXStringVal(i) + " (UNS X" + FXStringVal(i) + ")");
    all.append(m);
  }
  return all;
}

MultiPlotSetFile::Lookup lookupIn(const FXArray<Material>& all) { return MultiPlotSetFile::displayNameLookup(all); }

// Splits at each newline and keeps empty pieces. "995\n" holds one newline and gives two lines,
// "995" and "", so the reader also meets the empty line after a closing newline.
FXArray<FXString> linesOf(const FXString& text) {
  FXArray<FXString> lines;
  const FXint n = text.contains('\n') + 1;
  for (FXint i = 0; i < n; ++i) lines.append(text.section('\n', i));
  return lines;
}

TEST(MultiPlotSetFileTest, StartsWithTheVersionAndNamesEachMemberAfterItsTag) {
  FXArray<Material> set = materials(2);
  EXPECT_EQ(str(MultiPlotSetFile::write(set)), "995\n<mat>Mat 0 (UNS X0)\n<mat>Mat 1 (UNS X1)\n");
  // An empty set still writes the version line.
  EXPECT_EQ(str(MultiPlotSetFile::write(FXArray<Material>())), "995\n");
  // The catalog has one material more than the set. The numbers found are indices into this
  // catalog, not places in the file.
  const FXArray<Material> all = materials(3);
  const MultiPlotSetFile::ReadResult r =
      MultiPlotSetFile::read(linesOf(MultiPlotSetFile::write(set)), lookupIn(all));
  EXPECT_EQ(r.versionTimes100, 995);
  EXPECT_EQ(r.found, (std::vector<long>{0, 1}));
  EXPECT_TRUE(MultiPlotSetFile::notAddedMessage(r).empty());
}

TEST(MultiPlotSetFileTest, EightyKnownNamesLoadSeventyFiveAndTheSeventySixthIsListedWithTheLimit) {
  const FXArray<Material> all = materials(80);
  // Mat 0 to Mat 74 fill the 75 places. Mat 75 is the first too many and the only one listed; Mat
  // 76 to Mat 79 go unreported.
  const MultiPlotSetFile::ReadResult r =
      MultiPlotSetFile::read(linesOf(MultiPlotSetFile::write(all)), lookupIn(all));
  ASSERT_EQ(r.found.size(), 75u);
  EXPECT_EQ(r.found.back(), 74);
  EXPECT_TRUE(r.limitReached);
  ASSERT_EQ(r.notAdded.size(), 1u);
  EXPECT_EQ(str(r.notAdded[0]), "Mat 75 (UNS X75)");
  EXPECT_EQ(str(MultiPlotSetFile::notAddedMessage(r)),
            "These materials were not added:\n\nMat 75 (UNS X75)\n\n(Sometimes the material name "
            "changes, you can only have 75 materials)");
}

TEST(MultiPlotSetFileTest, AnEmptyLineStopsTheReading) {
  const FXArray<Material> all = materials(3);
  // A line of blanks counts as empty. Mat 1 behind it is neither found nor listed as not added,
  // although the catalog has it.
  const FXString text = "995\n<mat>Mat 0 (UNS X0)\n   \n<mat>Mat 1 (UNS X1)\n";
  const MultiPlotSetFile::ReadResult r = MultiPlotSetFile::read(linesOf(text), lookupIn(all));
  EXPECT_EQ(r.found, std::vector<long>{0});
  EXPECT_TRUE(r.notAdded.empty());
  // A line without ">" ends it as well.
  EXPECT_EQ(MultiPlotSetFile::read(linesOf("995\nMat 0 (UNS X0)\n"), lookupIn(all)).found.size(), 0u);
}

TEST(MultiPlotSetFileTest, RepeatsCountOnceAndUnknownNamesAreListedWithoutTheLimit) {
  const FXArray<Material> all = materials(3);
  // " Gone " is listed without its blanks, the second Mat 2 is passed over in silence, and the
  // last name needs no newline. The result keeps the order of the file: 2, then 0.
  const FXString text =
      "995\n<mat>Mat 2 (UNS X2)\n<mat> Gone \n<mat>Mat 2 (UNS X2)\n<mat>Mat 0 (UNS X0)";
  const MultiPlotSetFile::ReadResult r = MultiPlotSetFile::read(linesOf(text), lookupIn(all));
  EXPECT_EQ(r.found, (std::vector<long>{2, 0}));
  EXPECT_FALSE(r.limitReached);
  EXPECT_EQ(str(MultiPlotSetFile::notAddedMessage(r)),
            "These materials were not added:\n\nGone\n\n(Sometimes the material name changes)");
}

TEST(MultiPlotSetFileTest, NamesOfOldVersionsTakeTodaysCompositionUnits) {
  FXArray<Material> all = materials(1);
  // The catalog writes "mol %" with a blank, both files below write "mol%". Version 960 has its
  // name converted and finds the material; version 995 is compared as it stands and finds none.
  all[0].setDisplayName("LiF - NaF 60-40 (mol %)");
  const FXArray<FXString> old = linesOf("960\n<mat>LiF - NaF 60-40 (mol%)\n");
  EXPECT_EQ(MultiPlotSetFile::read(old, lookupIn(all)).found, std::vector<long>{0});
  const FXArray<FXString> today = linesOf("995\n<mat>LiF - NaF 60-40 (mol%)\n");
  EXPECT_TRUE(MultiPlotSetFile::read(today, lookupIn(all)).found.empty());
}

TEST(MultiPlotSetFileTest, TheLookupFindsTheFirstMaterialOfADisplayName) {
  FXArray<Material> all = materials(4);
  // Materials 1 and 3 now share a display name, and the lookup must answer with the lower index,
  // 1.
  all[3].setDisplayName(all[1].getDisplayName());
  // An empty display name is a key like the others: looking up "" gives 2, not -1.
  all[2].setDisplayName("");
  const MultiPlotSetFile::Lookup lookup = MultiPlotSetFile::displayNameLookup(all);
  all.clear();  // the lookup keeps its own index
  EXPECT_EQ(lookup("Mat 1 (UNS X1)"), 1);
  EXPECT_EQ(lookup("Mat 0 (UNS X0)"), 0);
  // "Mat 0" is the full name of a material, and full names are not searched.
  EXPECT_EQ(lookup("Mat 0"), -1);
  EXPECT_EQ(lookup(""), 2);
  EXPECT_EQ(lookup("Gone"), -1);
  // A 0 byte in a name of the file ends it, as in every comparison of texts.
  EXPECT_EQ(lookup(FXString("Mat 0 (UNS X0)\0tail", 19)), 0);
}

// A file of many unknown names lists those that fit and counts the rest.
TEST(MultiPlotSetFileTest, TheMessageListsTheNamesThatFitAndCountsTheRest) {
  MultiPlotSetFile::ReadResult r;
  for (int i = 1; i <= 5; ++i) r.notAdded.push_back("Gone " + FXStringVal(i));
  // Five names with room for two: the first two are listed and 5 - 2 = 3 are counted.
  EXPECT_EQ(str(MultiPlotSetFile::notAddedMessage(r, 2)),
            "These materials were not added:\n\nGone 1\nGone 2\n...and 3 more\n\n(Sometimes the material name "
            "changes)");
  // When the names just fit there is no counting line, and the text equals that of the default
  // limit.
  EXPECT_EQ(str(MultiPlotSetFile::notAddedMessage(r, 5)), str(MultiPlotSetFile::notAddedMessage(r)));
  // Room for no name is treated as room for one. The heading with its two newlines is 33
  // characters long, so the list starts at position 33.
  EXPECT_EQ(str(MultiPlotSetFile::notAddedMessage(r, 0)).find("Gone 1\n...and 4 more\n"), 33u);
  // Two thirds of a 1000-pixel screen in lines of 15 pixels; never none.
  EXPECT_EQ(MultiPlotSetFile::namesThatFit(1000, 15), 44);
  // A line height of 0 counts as 1 and does not divide by zero: 1000 * 2 / 3 = 666 in whole
  // numbers.
  EXPECT_EQ(MultiPlotSetFile::namesThatFit(1000, 0), 666);
  // 20 * 2 / 3 = 13 pixels hold no line of 15, and the result is raised to 1.
  EXPECT_EQ(MultiPlotSetFile::namesThatFit(20, 15), 1);
}

TEST(MultiPlotSetFileTest, ANameLongerThanItsRoomIsCutBetweenCharacters) {
  MultiPlotSetFile::ReadResult r;
  // With room for four characters the first name becomes "Twel...". The second has five characters
  // of two bytes each and is cut after eight bytes, not after four. "Four" fits exactly and gets
  // no dots.
  r.notAdded = {"Twelve chars", "\xC3\xA6\xC3\xA6\xC3\xA6\xC3\xA6\xC3\xA6", "Four"};
  EXPECT_EQ(str(MultiPlotSetFile::notAddedMessage(r, 3, 4)),
            "These materials were not added:\n\nTwel...\n\xC3\xA6\xC3\xA6\xC3\xA6\xC3\xA6...\nFour\n\n"
            "(Sometimes the material name changes)");
  // Two thirds of a 1600-pixel screen in letters 12 pixels wide; never fewer than ten.
  EXPECT_EQ(MultiPlotSetFile::charactersThatFit(1600, 12), 88);
  // 100 * 2 / 3 = 66 pixels hold 5 letters of 12, which is raised to ten.
  EXPECT_EQ(MultiPlotSetFile::charactersThatFit(100, 12), 10);
  EXPECT_EQ(MultiPlotSetFile::charactersThatFit(1600, 0), 1066);
}

TEST(SaltMixtureNameTest, OneComponentPerPartOfTheName) {
  // The composition in brackets yields no component. The leading number of "2 KCl" goes, while the
  // 2 inside "MgCl2" belongs to the formula and stays. An empty name gives an empty list.
  struct Case {
    const char* name;
    std::vector<std::string> words;
  } cases[] = {
      {"LiF - NaF - KF (46.5-11.5-42 mol%)", {"LiF", "NaF", "KF"}},
      {"NaF - KF (40-60 mol%)", {"NaF", "KF"}},
      {"NaCl", {"NaCl"}},
      {"2 KCl - MgCl2", {"KCl", "MgCl2"}},  // digits before a letter are skipped
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words;
    for (const FXString& w : SaltMixtureName::components(c.name)) words.push_back(w.text());
    EXPECT_EQ(words, c.words) << c.name;
  }
}

}  // namespace
