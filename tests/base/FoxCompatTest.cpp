#include <gtest/gtest.h>

#include "base/FoxCompat.h"

TEST(FoxCompat, ArgbLiteralsMapToChannels) {
  FXColor c = FoxCompat::fromARGB(0xff102030);
  EXPECT_EQ(FXREDVAL(c), 0x10);
  EXPECT_EQ(FXGREENVAL(c), 0x20);
  EXPECT_EQ(FXBLUEVAL(c), 0x30);
  EXPECT_EQ(FXALPHAVAL(c), 0xff);
  EXPECT_EQ(FoxCompat::fromRGB(0xff0000), FXRGB(255, 0, 0));
  EXPECT_EQ(FoxCompat::toARGB(FXRGB(1, 2, 3)), 0xff010203u);
}

TEST(FoxCompat, TimeoutsAreMillisecondsAndAtLeastOne) {
  EXPECT_EQ(FoxCompat::timeoutMs(500000), 1u);     // 0.5 ms
  EXPECT_EQ(FoxCompat::timeoutMs(100000000), 100u);  // 0.1 s
}

TEST(FoxCompat, NumbersParseInTheCLocale) {
  struct Case { const char* text; double value; bool ok; };
  const Case cases[] = {
      {"1.5", 1.5, true}, {"  -2.5e3 ", -2500.0, true}, {"1,5", 1.0, false},
      {"", 0.0, false},   {"abc", 0.0, false},          {"7x", 7.0, false},
  };
  for (const Case& c : cases) {
    bool ok = !c.ok;
    EXPECT_DOUBLE_EQ(FoxCompat::toDouble(c.text, &ok), c.value) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
  }
  bool ok = false;
  EXPECT_EQ(FoxCompat::toInt("42", &ok), 42);
  EXPECT_TRUE(ok);
  EXPECT_EQ(FoxCompat::toInt("99999999999", &ok), 2147483647);
  EXPECT_FALSE(ok);
}
