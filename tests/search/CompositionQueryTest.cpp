// The composition query string: building and checking it from the rows,
// parsing it back, and the year test of the reference search.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "search/CompositionQuery.h"

namespace {

using Q = CompositionQuery;

// Builds query text from element rows, reads such text back, and checks which inputs are refused.
// The helper below gives a full set of rows named "--", the mark of an unfilled row, and a test
// overwrites the few it needs. Q::build returns a result code, writes the query and reports the
// index of the failing row, which buildMessage turns into text for the user. The parsing tests
// start from literal strings instead, and the reference year tests use neither rows nor queries.
std::vector<Q::Row> emptyRows() { return std::vector<Q::Row>(Q::MAX_ROWS, Q::Row{"--"}); }

TEST(CompositionQuery, NickelExampleIsWrittenExactly) {
  auto rows = emptyRows();
  rows[0] = {"Cr", 15, 25, false};
  rows[1] = {"Mo", Q::EMPTY_VALUE, Q::EMPTY_VALUE, true};
  FXString query;
  ASSERT_EQ(Q::build("Ni-base", rows.data(), 8, &query), Q::BUILT);
  // The base is the caption up to its hyphen. Each row then gives its name, minimum and maximum
  // with four decimals, and 1 if it is excluded.
  std::string expected = "Ni|Cr 15.0000 25.0000 0 |Mo -10.0000 -10.0000 1 |";
  // Two of the eight rows are filled, so six unfilled sections follow; they are written out, not
  // dropped.
  for (int i = 0; i < 6; ++i) expected += "-- -10.0000 -10.0000 0 |";
  EXPECT_EQ(std::string(query.text()), expected);
  EXPECT_EQ(Q::getNumElements(query), 8);
  // Mo has no limits either, but a section counts as empty by its name "--", so only six count.
  EXPECT_EQ(Q::countEmptySections(query), 6);
}

TEST(CompositionQuery, MinimumAboveMaximumIsSwapped) {
  auto rows = emptyRows();
  rows[0] = {"Cr", 20, 16, false};
  FXString query;
  ASSERT_EQ(Q::build("Fe-base", rows.data(), 8, &query), Q::BUILT);
  // The text before the second bar is the base and the first row: 20 and 16 come out as 16 and 20.
  EXPECT_EQ(std::string(query.before('|', 2).text()), "Fe|Cr 16.0000 20.0000 0 ");
}

TEST(CompositionQuery, BoundsHoldTheirTolerances) {
  struct Case {
    double lo, hi;
    bool exclude;
    Q::BuildResult expected;
  } cases[] = {
      {-1e-7, 100.0000009, false, Q::BUILT},         // within the tolerances
      {-2e-6, 50, false, Q::MIN_MAX_OUT_OF_RANGE},    // below -1e-6
      {0, 100.000002, false, Q::MIN_MAX_OUT_OF_RANGE},
      {Q::EMPTY_VALUE, 10, false, Q::MIN_MAX_OUT_OF_RANGE},  // an empty field counts as -10
      {Q::EMPTY_VALUE, Q::EMPTY_VALUE, true, Q::BUILT},      // excluded rows are not tested
  };
  for (const Case& c : cases) {
    auto rows = emptyRows();
    rows[2] = {"Ni", c.lo, c.hi, c.exclude};
    // The old text lets the test see that a refused build empties the query and does not just
    // leave it alone.
    FXString query = "old";
    int failing = -2;
    EXPECT_EQ(Q::build("Fe-base", rows.data(), 8, &query, &failing), c.expected) << c.lo << " " << c.hi;
    if (c.expected != Q::BUILT) {
      EXPECT_TRUE(query.empty());
      EXPECT_EQ(failing, 2);
      // The failing index counts from 0 and the message from 1, so row 2 is reported as #3.
      EXPECT_EQ(std::string(Q::buildMessage(c.expected, "Fe", failing).text()),
                "Check your min/max compositions for addition #3.");
    }
  }
}

TEST(CompositionQuery, BaseElementIsRefusedEvenInAnExcludedRow) {
  auto rows = emptyRows();
  rows[0] = {"Cr", 10, 20, false};
  // The row has no limits and is excluded, yet its name equals the base word "Fe", and that alone
  // refuses the query. Row 0 is valid, so the failure cannot come from it.
  rows[4] = {"Fe", Q::EMPTY_VALUE, Q::EMPTY_VALUE, true};
  FXString query;
  int failing = -1;
  EXPECT_EQ(Q::build("Fe-base", rows.data(), 8, &query, &failing), Q::MAIN_ELEMENT_PICKED);
  EXPECT_EQ(failing, 4);
  EXPECT_EQ(std::string(Q::buildMessage(Q::MAIN_ELEMENT_PICKED, "Fe", failing).text()),
            "You cannot pick the main element as an alloying element, deselect \"Fe\" in #5.");
  EXPECT_EQ(std::string(Q::buildMessageTitle(Q::MAIN_ELEMENT_PICKED).text()), "Alloy error");
}

TEST(CompositionQuery, NoFilledRowIsRefused) {
  auto rows = emptyRows();
  FXString query;
  EXPECT_EQ(Q::build("Glasses", rows.data(), 8, &query), Q::NO_ELEMENT_PICKED);
  EXPECT_EQ(std::string(Q::buildMessageTitle(Q::NO_ELEMENT_PICKED).text()), "Composition error");
}

TEST(CompositionQuery, BaseWords) {
  EXPECT_EQ(std::string(Q::baseWord("Fe-base").text()), "Fe");
  EXPECT_EQ(std::string(Q::baseWord("Filled polymers").text()), "Filled");
  // Outer blanks are dropped before the word is cut; otherwise the leading blank would end the
  // word at once.
  EXPECT_EQ(std::string(Q::baseWord(" Glasses ").text()), "Glasses");
}

TEST(CompositionQuery, KeepEmptyPacksOnlyWhenAsked) {
  const FXString query =
      "Ni|-- -10.0000 -10.0000 0 |Cr 15.0000 25.0000 0 |-- -10.0000 -10.0000 0 |Mo -10.0000 "
      "-10.0000 1 |";
  FXString names[8];
  double mins[8], maxs[8];
  bool ex[8];
  // Without the empty sections, the filled ones move to the front of the arrays: Cr from section 1
  // lands at index 0 and Mo from section 3 at index 1. The result is the number of entries filled.
  ASSERT_EQ(Q::getElementsAndRanges(false, query, 8, names, mins, maxs, ex), 2);
  EXPECT_EQ(std::string(names[0].text()), "Cr");
  EXPECT_DOUBLE_EQ(mins[0], 15);
  EXPECT_DOUBLE_EQ(maxs[0], 25);
  EXPECT_FALSE(ex[0]);
  EXPECT_EQ(std::string(names[1].text()), "Mo");
  EXPECT_TRUE(ex[1]);
  // With empty sections kept, an array index is again the section's place in the query, so Mo is
  // back at 3.
  ASSERT_EQ(Q::getElementsAndRanges(true, query, 8, names, mins, maxs, ex), 4);
  EXPECT_EQ(std::string(names[0].text()), "--");
  EXPECT_EQ(std::string(names[1].text()), "Cr");
  EXPECT_EQ(std::string(names[3].text()), "Mo");
}

TEST(CompositionQuery, ArraysAreFilledOnlyToTheirCapacity) {
  FXString query = "Fe|";
  for (int i = 0; i < 12; ++i) query += "Cr 1.0000 2.0000 0 |";
  FXString names[3];
  double mins[3], maxs[3];
  bool ex[3];
  // Twelve sections are in the text, but the count stops at 8.
  EXPECT_EQ(Q::getNumElements(query), 8);
  // The arrays hold three entries, so the capacity passed in must stop the parsing; a fourth write
  // would run past their ends.
  EXPECT_EQ(Q::getElementsAndRanges(false, query, 3, names, mins, maxs, ex), 3);
  EXPECT_EQ(Q::getElementsAndRanges(false, "Fe", 3, names, mins, maxs, ex), 0);
  // Text without a bar has no element list at all, which is told apart from a count by -1.
  EXPECT_EQ(Q::getNumElements("Fe"), -1);
}

TEST(CompositionQuery, LimitFields) {
  // A blank field means no limit and reads as -10, while text that is no number reads as 0.
  EXPECT_DOUBLE_EQ(Q::readLimitField("  "), -10.0);
  EXPECT_DOUBLE_EQ(Q::readLimitField(" 12.5 "), 12.5);
  EXPECT_DOUBLE_EQ(Q::readLimitField("abc"), 0.0);
}

// Typed limits no range takes: a number too large for a double (it was read
// as 0, a limit nobody typed) and, in a whole-number field (the filled
// polymers' filler), any text that is no whole number.  The query refuses
// them with the message of the row, also in an excluded row.
TEST(CompositionQuery, LimitsThatAreNoNumberAreRefused) {
  // Ten thousand nines are far beyond the largest double, about 1.8e308, just as 1e999 is.
  const std::string digits(10000, '9');
  EXPECT_TRUE(std::isinf(Q::readLimitField("1e999")));
  EXPECT_TRUE(std::isinf(Q::readLimitField(digits.c_str())));
  EXPECT_TRUE(std::isinf(Q::readLimitField("-1e999")));
  // The second argument asks for a whole number. The text decides, not the value: "1e3" is refused
  // although it equals 1000.
  for (const char* notWhole : {"1e999", "1e3", "12.5", "12abc", "nan"})
    EXPECT_TRUE(std::isnan(Q::readLimitField(notWhole, true))) << notWhole;
  EXPECT_DOUBLE_EQ(Q::readLimitField(" 12 ", true), 12.0);
  EXPECT_DOUBLE_EQ(Q::readLimitField(" ", true), Q::EMPTY_VALUE);
  // Excluded rows skip the range test, as BoundsHoldTheirTolerances shows, but a limit that is
  // infinite or NaN is refused in them too.
  for (bool exclude : {false, true})
    for (double bad : {(double)INFINITY, -(double)INFINITY, (double)NAN}) {
      auto rows = emptyRows();
      rows[0] = {"Cr", 10, 20, false};
      rows[2] = {"Ni", 5, bad, exclude};
      FXString query = "old";
      int failing = -2;
      EXPECT_EQ(Q::build("Fe-base", rows.data(), 8, &query, &failing), Q::MIN_MAX_OUT_OF_RANGE) << bad << exclude;
      EXPECT_EQ(failing, 2);
      EXPECT_TRUE(query.empty());
    }
}

TEST(ReferenceYears, PiecesEndAtTheirYear) {
  // This splits into a piece ending at 1995 and one ending at 2010; the rest after the last year
  // belongs to no piece.
  const FXString ref = "Smith, steels (1995) Jones, alloys (2010) Brown, after";
  struct Case {
    // The flags say whether the from and to years count; a limit whose flag is false is passed as
    // 0 here.
    bool start, end;
    int from, to;
    const char* text;
    bool expected;
  } cases[] = {
      {true, false, 2000, 0, "Smith", false},  // Smith's work is of 1995
      {true, false, 2000, 0, "Jones", true},
      {false, true, 0, 2000, "Smith", true},
      {true, true, 1990, 1999, "alloys", false},
      {true, true, 2005, 2015, "alloys", true},
      {false, false, 0, 0, "Smith", false},    // no limit given: no year passes
      {true, false, 1800, 0, "Brown", false},  // text after the last year is never searched
      {true, false, 1800, 0, "", true},        // an empty text is in every piece
  };
  // The year and the text must match in the same piece: for 1990 to 1999 the Smith piece has the
  // right year, but "alloys" stands only in the piece of 2010.
  for (const Case& c : cases)
    EXPECT_EQ(Q::getYearFromReference(ref, c.start, c.end, c.from, c.to, c.text), c.expected)
        << c.text << " " << c.from << "-" << c.to;
}

TEST(ReferenceYears, ThreeThousandTenIsNoYearAndTwentyPiecesAtMost) {
  // With no upper limit, 3010 would pass the test from 1800 on if it were read as a year.
  EXPECT_FALSE(Q::getYearFromReference("work (3010) more", true, false, 1800, 0, "work"));
  // An empty text is found in every piece, so the refusal shows that an unfinished year makes no
  // piece.
  EXPECT_FALSE(Q::getYearFromReference("(199", true, false, 1800, 0, ""));
  FXString many;
  // These fill the twenty pieces that are searched, so the work of 2001 added next is the
  // twenty-first and is not found.
  for (int i = 0; i < 20; ++i) many += "a (1990) ";
  many += "late (2001) ";
  EXPECT_FALSE(Q::getYearFromReference(many, true, false, 2000, 0, "late"));
  EXPECT_TRUE(Q::getYearFromReference(many, true, false, 1980, 0, "a"));
}

}  // namespace
