// The rules of the text search without a display: the search normal form,
// what each search type compares, the quick-search history and the capped
// hit list with its messages.
#include <gtest/gtest.h>

#include <string>

#include "catalog/MaterialStandardsEnums.h"
#include "search/QuickSearchHistory.h"
#include "search/SearchHitList.h"
#include "search/SearchText.h"

namespace {

using Std = MaterialStandardsEnums;

std::string str(const FXString& s) { return s.text(); }

TEST(SearchNormalForm, KeepsOnlyLowerCaseLettersDigitsAndPoints) {
  struct Case {
    const char* text;
    // With years set, parentheses survive only around a year: "(1987)" keeps them, "(12)" does
    // not. Without it they are dropped everywhere.
    bool caseSensitive, years;
    const char* expected;
  } cases[] = {
      {"AISI 304-L (wrought)", false, false, "aisi304lwrought"},
      {"Type 3.04", false, false, "type3.04"},
      {"AbC", true, false, "AbC"},
      {"-----", false, false, "-----"},              // a separator name stays whole
      {"+ - * / ()", false, false, ""},              // signs only: the empty query
      {"M\xc3\xbcller \xce\xb1", false, false, "mller"},  // letters outside ASCII vanish
      {"(1987) Smith (2001)", false, true, "(1987)smith(2001)"},
      {"(1987) Smith (2001)", false, false, "1987smith2001"},
      {"f(x) (12)", false, true, "fx12"},            // not a year: no parentheses
  };
  for (const Case& c : cases)
    EXPECT_EQ(str(SearchText::convertSearchString(c.text, c.caseSensitive, c.years)), c.expected)
        << c.text;
}

// The haystack becomes "stainlesssteel304", and the query goes through the same conversion, so
// blanks and case typed by the user cannot matter. A query that converts to nothing is contained
// in every text, so callers that want no hits for it have to test for it themselves.
TEST(SearchNormalForm, BlanksAreDroppedOnBothSidesSoWordsFindTheirJoinedForm) {
  const FXString haystack = SearchText::convertSearchString("Stainless Steel 304");
  EXPECT_TRUE(SearchText::contains(haystack, SearchText::convertSearchString("stainless steel")));
  EXPECT_TRUE(SearchText::contains(haystack, SearchText::convertSearchString("stainlesssteel")));
  EXPECT_TRUE(SearchText::contains(haystack, SearchText::convertSearchString("%%")));  // empty
  EXPECT_FALSE(SearchText::contains(haystack, SearchText::convertSearchString("316")));
}

// A small array: a steel with designations, other names, a note and a
// composition, and a salt with a compound name.
struct Fixture {
  // Every field gets a word that no other field of the same material holds, so a hit in the table
  // below shows which field was searched.
  Material steel, salt;
  Fixture() {
    steel.setFullName("Steel 304");
    steel.setOtherNames("18-8 Stainless");
    steel.setMaterialNote("annealed sheet");
    // In normal form this reads "bal.fe18cr8niwt", which is why the queries "18cr" and "8ni" can
    // match across the dropped blanks and commas.
    steel.setComposition("bal. Fe, 18 Cr, 8 Ni (wt %)");
    steel.setMaterialStandard(Std::UNS, "S30400");
    steel.setMaterialStandard(Std::WNR, "1.4301");
    salt.setFullName("NaCl");
    salt.setChemicalCompoundName("Sodium chloride");
  }
};

TEST(SearchHaystack, EachTypeLooksInItsOwnFields) {
  Fixture f;
  struct Case {
    const Material* m;
    int type;
    // Passed on as the last argument of haystack(). For the quick search it decides whether the
    // composition text is searched: "18cr" is found with it and missed without it.
    bool composition;
    const char* query;
    bool found;
  } cases[] = {
      {&f.steel, Std::SEARCH_DISPLAY_NAME, false, "steel 304", true},
      {&f.steel, Std::SEARCH_DISPLAY_NAME, false, "stainless", false},  // other names: not type 0
      {&f.steel, Std::SEARCH_FIRST_STANDARD + Std::UNS, false, "s 30400", true},
      {&f.steel, Std::SEARCH_FIRST_STANDARD + Std::WNR, false, "1.4301", true},
      {&f.steel, Std::SEARCH_FIRST_STANDARD + Std::WNR, false, "s30400", false},
      {&f.steel, SearchText::SEARCH_QUICK, false, "s30400", true},
      {&f.steel, SearchText::SEARCH_QUICK, false, "18-8 stainless", true},
      {&f.steel, SearchText::SEARCH_QUICK, false, "annealed", true},
      {&f.steel, SearchText::SEARCH_QUICK, false, "18cr", false},        // composition not marked
      {&f.steel, SearchText::SEARCH_QUICK, true, "18cr", true},
      {&f.steel, Std::SEARCH_ALL_NO_REFERENCES, true, "8ni", true},      // 15 searches as 18
      {&f.salt, SearchText::SEARCH_QUICK, false, "sodium chloride", true},
      {&f.salt, Std::SEARCH_ALL_WITH_REFERENCES, false, "sodium", false},  // 17: no compound name
      {&f.steel, Std::SEARCH_ALL_WITH_REFERENCES, false, "annealed", true},
  };
  // Only the query is converted here, so haystack() has to return text that is already in normal
  // form. Otherwise "steel 304", converted to "steel304", would not be found in the name "Steel
  // 304".
  for (const Case& c : cases) {
    const FXString h = SearchText::haystack(*c.m, c.type, c.m->getFullName(), c.composition);
    EXPECT_EQ(SearchText::contains(h, SearchText::convertSearchString(c.query)), c.found)
        << "type " << c.type << " query " << c.query << " in " << h.text();
  }
  // Identifiers and references compare something else.
  EXPECT_TRUE(SearchText::haystack(f.steel, Std::SEARCH_UNIQUE_ID, "Steel 304", true).empty());
  EXPECT_TRUE(SearchText::haystack(f.steel, Std::SEARCH_REFERENCES, "Steel 304", true).empty());
  // The salt has no designation, and the display name passed in is not used as a substitute: a
  // search by standard gets an empty haystack.
  EXPECT_TRUE(SearchText::haystack(f.salt, Std::SEARCH_FIRST_STANDARD, "NaCl", true).empty());
}

TEST(QuickSearchHistoryTest, FifteenSlotsNewestFirstAndAnExistingEntryMovesToTheTop) {
  FXString h[QuickSearchHistory::NUM_ENTRIES];
  // Sixteen entries go into fifteen slots. After the loop slot i holds 15 - i, so "15" is on top
  // and "1" is last.
  for (int i = 0; i < 16; ++i) QuickSearchHistory::add(h, FXStringVal(i));
  EXPECT_EQ(QuickSearchHistory::used(h), 15);
  EXPECT_EQ(str(h[0]), "15");
  EXPECT_EQ(str(h[14]), "1");  // "0" was the oldest and is lost
  // Only the entries above the old place move down by one. Slots 0 to 4 held 15 to 11 and now fill
  // slots 1 to 5, so slot 5 reads "11", while slot 6 and those behind it keep their entries.
  QuickSearchHistory::add(h, "10");  // entry 5
  EXPECT_EQ(str(h[0]), "10");
  EXPECT_EQ(str(h[1]), "15");
  EXPECT_EQ(str(h[5]), "11");
  EXPECT_EQ(str(h[6]), "9");  // behind the old place nothing moved
  EXPECT_EQ(str(h[14]), "1");
  QuickSearchHistory::add(h, "10");  // already on top: unchanged
  EXPECT_EQ(str(h[1]), "15");
  // Entries that differ only in case are kept apart, so both spellings take a slot.
  QuickSearchHistory::add(h, "Steel");  // compared exactly: a new entry
  QuickSearchHistory::add(h, "steel");
  EXPECT_EQ(str(h[0]), "steel");
  EXPECT_EQ(str(h[1]), "Steel");
  QuickSearchHistory::clear(h);
  EXPECT_EQ(QuickSearchHistory::used(h), 0);
}

// Adding "a" again moves it and uses no further slot. With only two slots filled, the move must
// not pull an empty slot in between them.
TEST(QuickSearchHistoryTest, FreeEntriesStayBehindTheUsedOnes) {
  FXString h[QuickSearchHistory::NUM_ENTRIES];
  QuickSearchHistory::add(h, "a");
  QuickSearchHistory::add(h, "b");
  QuickSearchHistory::add(h, "a");
  EXPECT_EQ(QuickSearchHistory::used(h), 2);
  EXPECT_EQ(str(h[0]), "a");
  EXPECT_EQ(str(h[1]), "b");
}

TEST(SearchHitListTest, HoldsAtMost2000HitsAndCountsAsFullAtExactly2000) {
  SearchHitList hits;
  SearchResults hit;
  // This adds 1999 hits, one short of the limit, so that the next two calls test both sides of it:
  // the 2000th is accepted and fills the list, the 2001st is refused.
  for (int i = 0; i < SearchHitList::MAX_HITS - 1; ++i) ASSERT_TRUE(hits.add(hit));
  EXPECT_FALSE(hits.full());
  EXPECT_TRUE(hits.add(hit));
  EXPECT_TRUE(hits.full());  // the warning is due at exactly 2000 too
  // A refused hit is reported by the return value and leaves the count at 2000.
  EXPECT_FALSE(hits.add(hit));
  EXPECT_EQ(hits.count(), 2000);
}

TEST(SearchHitListTest, Messages) {
  EXPECT_EQ(str(SearchHitList::tooManyMessage(SearchHitList::TEXT_SEARCH)),
            "Too many materials were found, only the first 2000 will be displayed. (2)");
  // For the composition search only the closing parenthesis is checked, so its wording and number
  // may change without failing here.
  EXPECT_EQ(str(SearchHitList::tooManyMessage(SearchHitList::COMPOSITION_SEARCH)).back(), ')');
  EXPECT_EQ(str(SearchHitList::noHitsMessage("", false)), "No materials were found.");
  // The names of the excluded groups go into the message as they are given, between blank lines,
  // and the question about searching again comes last.
  const std::string both = str(SearchHitList::noHitsMessage("glasses, salts", true));
  EXPECT_EQ(both.find("No materials were found.\n\nThe following are excluded"), 0u);
  EXPECT_NE(both.find(":\n\nglasses, salts\n\n\"Yes\" to search again, \"No\" to quit."),
            std::string::npos);
}

}  // namespace
