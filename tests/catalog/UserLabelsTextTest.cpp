#include <gtest/gtest.h>

#include "catalog/UserLabelsText.h"

TEST(UserLabelsText, LeadingNumbers) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {{"1.5 mm", 1.5},   {"  -2.5e3 x", -2500.0}, {".5", 0.5},   {"1e", 1.0},
                        {"2010F", 2010.0}, {"inch", 0.0},           {"nano", 0.0}, {"inf", 0.0},
                        {"0x10", 0.0},     {"", 0.0},               {"-", 0.0},    {"+7,5", 7.0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(UserLabelsText::leadingNumber(c.text), c.value) << c.text;
}

TEST(UserLabelsText, CountsDoNotOverlap) {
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
  EXPECT_STREQ(UserLabelsText::replacePairs("L(1)R L(2", "L(", ")R", render).text(), "L(1)R L(2");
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
}
