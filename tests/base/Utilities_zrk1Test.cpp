/*
 * Checks the text, number, colour and spreadsheet-cell helpers of Utilities_zrk1 against expected
 * results. Each test stands alone and shares nothing with the others but the alias U. The
 * table-driven tests loop over local Case rows that pair an input with its result, so a new edge
 * case is one more row.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/Utilities_zrk1.h"

using U = Utilities_zrk1;

// A leading separator opens no empty section, so section 1 of "|a|b|" is "a", but a doubled one
// inside does, so section 2 of "a||c" is "". Section 0 and a section past the end give "" too.
TEST(StringSection, SectionsAreCountedFromOne) {
  struct Case { int n; const char* sep; const char* text; const char* want; };
  const Case cases[] = {
      {1, "|", "a|b|c", "a"},      {3, "|", "a|b|c", "c"},  {0, "|", "a|b|c", ""},
      {4, "|", "a|b|c", ""},       {1, "|", "|a|b|", "a"},  {2, "|", "|a|b|", "b"},
      {3, "|", "|a|b|", ""},       {2, "|", "a||c", ""},    {3, "|", "a||c", "c"},
      {2, "|||", "a|||b", "b"},    {1, ",", "", ""},        {2, ",", "a", ""},
      {1, ",", "a", "a"},          {2, "", "a", ""},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(U::getStringSection(c.n, c.sep, c.text).text(), c.want)
        << c.n << " '" << c.sep << "' '" << c.text << "'";
}

TEST(CharacterClasses, OnlyAsciiLettersAndDigits) {
  // The counter is an int because a signed char could not reach 128 and end the loop. The cast
  // reaches all 256 byte values whether char is signed or not, so bytes beyond ASCII are tested as
  // well.
  for (int c = -128; c < 128; ++c) {
    const char ch = (char)c;
    EXPECT_EQ(U::characterIsANumber(ch), ch >= '0' && ch <= '9') << c;
    EXPECT_EQ(U::characterIsALetter(ch), (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) << c;
  }
}

TEST(AddCommas, GroupsOfThreeDigits) {
  struct Case { int v; const char* want; };
  // INT_MIN has no positive counterpart in an int, so negating the value before grouping would
  // overflow. The row -999 shows that the sign does not count as a digit.
  const Case cases[] = {{0, "0"},          {999, "999"},          {1234, "1,234"},
                        {123456, "123,456"}, {1234567, "1,234,567"}, {1000000, "1,000,000"},
                        {-999, "-999"},      {-1000, "-1,000"},      {-12345, "-12,345"},
                        {INT_MIN, "-2,147,483,648"}};
  for (const Case& c : cases) EXPECT_STREQ(U::AddCommas(c.v).text(), c.want) << c.v;
}

TEST(Numbers, BooleanAndEven) {
  EXPECT_TRUE(U::intToBool(1));
  EXPECT_FALSE(U::intToBool(2));
  EXPECT_FALSE(U::intToBool(-1));
  EXPECT_FALSE(U::intToBool(0));
  EXPECT_TRUE(U::isEven(-4));
  // In C++ -3 % 2 is -1, so an oddness check that compares the remainder with 1 would get this
  // wrong.
  EXPECT_FALSE(U::isEven(-3));
  EXPECT_TRUE(U::isEven(0));
}

TEST(RoundToDecimals, NeverNearerToZeroThanTheValue) {
  struct Case { int n; double x; double want; };
  // The wanted value is x rounded to n decimals, then moved half a unit of that place away from
  // zero: 2.7 with n = 0 becomes 3, then 3.5. Zero moves to the negative side.
  const Case cases[] = {
      {1, 2.34, 2.35}, {0, 2.3, 2.5},   {0, 2.7, 3.5},   {0, -2.3, -2.5},
      {1, 0.0, -0.05}, {0, 0.0, -0.5},  {2, 0.125, 0.135}, {-1, 3.14159, 3.14159},
  };
  for (const Case& c : cases) EXPECT_NEAR(U::roundToDecimals(c.n, c.x), c.want, 1e-12) << c.n << " " << c.x;
  // The table allows 1e-12 of error; a negative n must return exactly the value passed in.
  EXPECT_EQ(U::roundToDecimals(-1, 3.14159), 3.14159);
  // Too large to scale into the integer step: returned unchanged.
  EXPECT_EQ(U::roundToDecimals(3, 1e300), 1e300);
}

TEST(Capitalization, FirstLetterOfEachWord) {
  struct Case { const char* in; const char* want; };
  // The accented row guards UTF-8 text: the "t" follows a byte above 0x7F and must not be taken
  // for the start of a word.
  const Case cases[] = {{"stress (true) vs. strain", "Stress (True) Vs. Strain"},
                        {"s-n curve", "S-N Curve"},
                        {"x/y", "X/Y"},
                        {"", ""},
                        {"\xc3\xa9t\xc3\xa9 b", "\xc3\xa9t\xc3\xa9 B"},
                        {"already Upper 2nd", "Already Upper 2nd"}};
  for (const Case& c : cases) EXPECT_STREQ(U::capitalizationFirstLetterOfEachWord(c.in).text(), c.want);
}

TEST(ExcelColumns, NamesAreBijectiveBase26) {
  struct Case { int c; const char* name; };
  // There is no zero digit, as the letters stand for 1 to 26: 703 = 1 * 676 + 1 * 26 + 1 gives
  // "AAA".
  const Case cases[] = {{1, "A"},     {26, "Z"},     {27, "AA"},     {52, "AZ"},   {702, "ZZ"},
                        {703, "AAA"}, {16384, "XFD"}, {18278, "ZZZ"}};
  for (const Case& c : cases) {
    EXPECT_STREQ(U::excelColumnNames(c.c).text(), c.name) << c.c;
    EXPECT_EQ(U::getExcelColumn(FXString(c.name) + "1"), c.c) << c.name;
  }
  EXPECT_STREQ(U::excelColumnNames(0).text(), "Z");
  // 18278 is 26 + 676 + 17576, so the loop covers every name of one to three letters. ASSERT stops
  // at the first mismatch instead of reporting thousands.
  for (int c = 1; c <= 18278; ++c) ASSERT_EQ(U::getExcelColumn(U::excelColumnNames(c) + "7"), c);
}

TEST(ExcelColumns, ColumnOfACellReference) {
  struct Case { const char* cell; int want; };
  // Six letters still count: "zzzzzz" is 26 * (26^6 - 1) / 25 = 321272406. Seven give 0, even
  // "AAAAAAA", whose number would fit an int.
  const Case cases[] = {{"B12", 2}, {"$B$12", 2}, {"AA1", 27}, {"xfd1", 16384}, {"12", 0}, {" B12", 0},
                        {"zzzzzz1", 321272406}, {"AAAAAAA1", 0}, {"$ZZZZZZZZZZ$1", 0}};
  for (const Case& c : cases) EXPECT_EQ(U::getExcelColumn(c.cell), c.want) << c.cell;
}

// The flag keeps a "$" in front of the row. Outer spaces are dropped here, while getExcelColumn
// answers 0 for " B12".
TEST(ExcelRows, RowPartOfACellReference) {
  EXPECT_STREQ(U::getExcelRow("B12", false).text(), "12");
  EXPECT_STREQ(U::getExcelRow("$B$12", false).text(), "12");
  EXPECT_STREQ(U::getExcelRow("$B$12", true).text(), "$12");
  EXPECT_STREQ(U::getExcelRow("AB", true).text(), "");
  EXPECT_STREQ(U::getExcelRow(" C7 ", false).text(), "7");
}

TEST(ExcelCells, Validity) {
  for (const char* ok : {"B12", "b12", "$B12", "B$12", "$B$12", "AA0", "  C7 "})
    EXPECT_TRUE(U::isValidExcelCell(ok)) << ok;
  for (const char* bad : {"12B", "B", "$B", "B12C", "B-12", "A$B1", "$$B12", "$B$1$2", "", "B$$12", "$12"})
    EXPECT_FALSE(U::isValidExcelCell(bad)) << bad;
}

TEST(IntegerPower, WrapsLike32BitIntegers) {
  // A negative exponent gives 0, and 2 to the 31st wraps to INT_MIN instead of saturating.
  EXPECT_EQ(U::pow_i(26, 0), 1);
  EXPECT_EQ(U::pow_i(26, 2), 676);
  EXPECT_EQ(U::pow_i(2, -1), 0);
  EXPECT_EQ(U::pow_i(2, 31), INT_MIN);
  EXPECT_EQ(U::pow_i(-3, 3), -27);
}

TEST(HexColours, RedFirstWhateverTheByteOrder) {
  EXPECT_STREQ(U::intToHex(0).text(), "00");
  EXPECT_STREQ(U::intToHex(171).text(), "AB");
  EXPECT_STREQ(U::intToHex(255).text(), "FF");
  // Colours built from an ARGB number and from separate channels must print alike, and the alpha
  // value never shows in the text.
  EXPECT_STREQ(U::convertRGBtoHexColor(FoxCompat::fromARGB(0xFF3366CC)).text(), "3366CC");
  EXPECT_STREQ(U::convertRGBtoHexColor(FoxCompat::fromARGB(0xFF0000FF)).text(), "0000FF");
  EXPECT_STREQ(U::convertRGBtoHexColor(FXRGB(255, 0, 0)).text(), "FF0000");
  EXPECT_STREQ(U::convertRGBtoHexColor(FXRGBA(1, 2, 3, 0)).text(), "010203");
}
