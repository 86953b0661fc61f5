/*
 * Checks the string helpers of UserLabelsText against fixed expectations and, for searching and
 * number formatting, against FXString::find and printf as references. The tests call the static
 * functions directly and share no state, so their order does not matter. The formatting test adds
 * long generated sweeps to a table of awkward values and compares texts, not numbers, so a changed
 * sign, digit or exponent width fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "catalog/UserLabelsText.h"

TEST(UserLabelsText, LeadingNumbers) {
  struct Case {
    const char* text;
    double value;
  };
  // Reading stops at the first character that cannot continue the number: "1e" keeps 1 because no
  // digit follows the e, "0x10" ends at the x and "+7,5" at the comma. The word "inf" gives 0,
  // unlike strtod, which would accept it.
  const Case cases[] = {{"1.5 mm", 1.5},   {"  -2.5e3 x", -2500.0}, {".5", 0.5},   {"1e", 1.0},
                        {"2010F", 2010.0}, {"inch", 0.0},           {"nano", 0.0}, {"inf", 0.0},
                        {"0x10", 0.0},     {"", 0.0},               {"-", 0.0},    {"+7,5", 7.0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(UserLabelsText::leadingNumber(c.text), c.value) << c.text;
}

// Where a text is found as FXString::find finds it: from a place on, up to
// the last place the text fits, past a NUL of the text.
TEST(UserLabelsText, FindsFromAPlaceAsFindDoes) {
  // The explicit length of 8 keeps what follows the NUL at place 2; from the bare literal the
  // string would end there. The last place a two-letter text fits is 8 - 2 = 6.
  const FXString text("ab\0abcab", 8);
  struct Case {
    const char* sub;
    FXint from;
    FXint at;
  };
  const Case cases[] = {{"ab", 0, 0},  {"ab", 1, 3}, {"ab", 4, 6},  {"ab", 7, -1}, {"abc", 0, 3}, {"cab", 0, 5},
                        {"cab", 6, -1}, {"b", 7, 7},  {"b", 8, -1},  {"ab", 10, -1}, {"ab", -1, -1}, {"", 0, -1},
                        {"x", 0, -1},  {"abcabx", 0, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(UserLabelsText::findFrom(text, FXString(c.sub), c.from), c.at) << c.sub << " from " << c.from;
    if (c.from >= 0 && c.from <= text.length()) {
      EXPECT_EQ(UserLabelsText::findFrom(text, FXString(c.sub), c.from), text.find(c.sub, c.from)) << c.sub;
    }
  }
  EXPECT_TRUE(UserLabelsText::holds(text, "bca"));
  EXPECT_FALSE(UserLabelsText::holds(text, "ba"));
  EXPECT_FALSE(UserLabelsText::holds(FXString(), "a"));
}

TEST(UserLabelsText, CountsDoNotOverlap) {
  // The count resumes behind each match: in "$$$" the match at 0 leaves one sign over, in "$$$$"
  // matches stand at 0 and 2.
  EXPECT_EQ(UserLabelsText::countOf("$$$", "$$"), 1);
  EXPECT_EQ(UserLabelsText::countOf("$$$$", "$$"), 2);
  EXPECT_EQ(UserLabelsText::countOf("abc", ""), 0);
}

TEST(UserLabelsText, PairsRenderInOrderAndIdenticalPairsOneByOne) {
  int calls = 0;
  auto render = [&calls](const FXString& inner) {
    ++calls;
    return "<" + inner + ">";
  };
  EXPECT_STREQ(UserLabelsText::replacePairs("a L(1)R L(1)R L(2)R", "L(", ")R", render).text(),
               "a <1> <1> <2>");
  EXPECT_EQ(calls, 3);
  // Two openers against one closer leave the whole text alone, the complete first pair included.
  EXPECT_STREQ(UserLabelsText::replacePairs("L(1)R L(2", "L(", ")R", render).text(), "L(1)R L(2");
  // With the last argument true nothing is rendered here, where one pair opens the text and the
  // other follows an x; in the next case both follow a blank and are rendered.
  EXPECT_STREQ(UserLabelsText::replacePairs("L(1)R xL(2)R", "L(", ")R", render, true).text(),
               "L(1)R xL(2)R");
  EXPECT_STREQ(UserLabelsText::replacePairs("a L(1)R b L(2)R", "L(", ")R", render, true).text(),
               "a <1> b <2>");
}

TEST(UserLabelsText, NumberTexts) {
  EXPECT_STREQ(UserLabelsText::removeTrailingZeros("12.500").text(), "12.5");
  EXPECT_STREQ(UserLabelsText::removeTrailingZeros("100.000").text(), "100");
  EXPECT_STREQ(UserLabelsText::removeTrailingZeros("100").text(), "100");
  EXPECT_STREQ(UserLabelsText::fixed(2, 3.14159).text(), "3.14");
  EXPECT_STREQ(UserLabelsText::utf8(0x1D67).text(), "\xE1\xB5\xA7");
  EXPECT_STREQ(UserLabelsText::joined({"UTS", " = ", "", "450.00"}).text(), "UTS = 450.00");
  EXPECT_TRUE(UserLabelsText::joined({}).empty());
}

TEST(UserLabelsText, FixedAndScientificWriteWhatPrintfWrites) {
  // Ties of the decimal rounding, values the binary form holds a little
  // below or above, huge, tiny, negative and not finite values.
  const double values[] = {0.0, -0.0, 0.5, 1.5, 2.5, 0.125, 0.375, 1.005, 2.675, 450.0, 800.5, 19.95, 19.5,
                           -3.14159, 1e-7, 123456789.125, 1e22, 1.7976931348623157e308, 5e-324,
                           std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::nan("")};
  for (double v : values)
    for (int d = -1; d <= 12; ++d) {
      char expected[400];
      // A negative digit count must act as 0, whereas printf would take a negative precision as
      // missing and write six decimals.
      std::snprintf(expected, sizeof expected, "%.*lf", d < 0 ? 0 : d, v);
      EXPECT_STREQ(UserLabelsText::fixed(d, v).text(), expected) << v << " " << d;
    }
  // Whole numbers: the halves between them (ties to even), "-0" of small
  // negatives, and the largest values a whole number is written for
  // without printf.
  const double wholes[] = {-0.4, -0.5, -1.5, -2.5, 3.5, 4.5, 0.49999999999999994, -273.15, 1e15 - 0.5,
                           999999999999999.4, 1e15, 1e15 + 2, -1e15, 4503599627370495.5, 9.2233720368547758e18};
  for (double v : wholes) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.0lf", v);
    EXPECT_STREQ(UserLabelsText::fixed(0, v).text(), expected) << v;
  }
  for (int i = 0; i < 40000; ++i) {
    // i = 20050 gives exactly 2.5, which ties to "2"; i = 20030 gives 1.5 + 1e-12, which goes up
    // to "2"; i = 20010 gives 0.5 - 1e-12, which falls to "0".
    const double v = (i - 20000) * 0.05 + (i % 3 - 1) * 1e-12;  // halves and their neighbours
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.0lf", v);
    ASSERT_STREQ(UserLabelsText::fixed(0, v).text(), expected) << v;
  }
  for (double v : values)
    for (int d = -1; d <= 8; ++d) {
      char expected[400];
      std::snprintf(expected, sizeof expected, "%.*le", d < 0 ? 0 : d, v);
      EXPECT_STREQ(UserLabelsText::scientific(d, v).text(), expected) << v << " " << d;
    }
  for (int i = 1; i < 20000; ++i) {
    const double v = (i % 2 ? 1 : -1) * std::pow(10.0, i % 41 - 20) * (1.0 + i * 0.00025);  // tens' powers and ties
    char expected[64];
    for (int d : {1, 2}) {
      std::snprintf(expected, sizeof expected, "%.*le", d, v);
      ASSERT_STREQ(UserLabelsText::scientific(d, v).text(), expected) << v;
    }
  }
  for (int i = 0; i < 20000; ++i) {
    // The small term moves values off the tie: i = 1 gives -49.994999999, written "-49.99".
    const double v = (i - 10000) * 0.005 + i * 1e-9;  // hundredths and their neighbours
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.2lf", v);
    ASSERT_STREQ(UserLabelsText::fixed(2, v).text(), expected) << v;
  }
}
