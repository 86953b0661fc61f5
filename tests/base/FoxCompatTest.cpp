#include <gtest/gtest.h>

#include <string>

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

namespace {
std::string bytesOf(const FXString& s) { return std::string(s.text(), (size_t)s.length()); }
const std::string FFFD = "\xEF\xBF\xBD";
}  // namespace

TEST(FoxCompat, Utf8IsCheckedCharacterByCharacter) {
  struct Case { std::string bytes; int length; };
  const Case cases[] = {
      {"A", 1},          {"\xC3\xA9", 2},         {"\xE2\x82\xAC", 3},    {"\xF0\x9F\x98\x80", 4},
      {"\xFF", 0},       {"\xE9", 0},             {"\xF0", 0},            {"\xC0\xAF", 0},  // overlong
      {"\xE0\x80\xAF", 0}, {"\xED\xA0\x80", 0},   {"\xF4\x90\x80\x80", 0},  // surrogate, beyond U+10FFFF
      {"\xE2\x82", 0},   {"\x80", 0},             {std::string("\0", 1), 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FoxCompat::utf8CharLength(c.bytes.data(), (int)c.bytes.size()), c.length) << c.bytes;
  EXPECT_EQ(FoxCompat::utf8CharLength("\xC3\xA9", 1), 0);  // cut off by the end of the text
  EXPECT_TRUE(FoxCompat::isValidUtf8("Fe \xC3\xA9 \xF0\x9F\x98\x80"));
  EXPECT_FALSE(FoxCompat::isValidUtf8("SS(1 \xFF)SS"));
}

TEST(FoxCompat, TextsAreCutBetweenWholeCharacters) {
  struct Case { std::string text; int count, keep; std::string kept; };
  const Case cases[] = {
      {"Fe-Ni", 5, 3, "Fe-"},
      {"Fe-Ni", 5, 9, "Fe-Ni"},
      {"\xC3\xA9t\xC3\xA9", 3, 1, "\xC3\xA9"},             // two bytes, one character
      {"\xC3\xA9t\xC3\xA9", 3, 2, "\xC3\xA9t"},
      {"\xF0\x9F\x98\x80x", 2, 1, "\xF0\x9F\x98\x80"},   // four bytes, one character
      {"a\xFF\xC3", 3, 2, "a\xFF"},                         // a stray byte counts as one
      {"\xE2\x82\xAC\xE2\x82", 3, 1, "\xE2\x82\xAC"},   // a character cut off by the end
      {"abc", 3, 0, ""},
      {"", 0, 4, ""},
  };
  for (const Case& c : cases) {
    const FXString text(c.text.data(), (FXint)c.text.size());
    EXPECT_EQ(FoxCompat::characterCount(text), c.count) << c.text;
    EXPECT_EQ(bytesOf(FoxCompat::firstCharacters(text, c.keep)), c.kept) << c.text << " " << c.keep;
  }
}

TEST(FoxCompat, LowerCaseIsSafeOnAnyBytes) {
  struct Case { std::string text, lower, ascii; };
  const Case cases[] = {
      {"<NAME>\xF0", "<name>" + FFFD, "<name>\xF0"},  // a database line cut in a character
      {"UTF-16\xC3", "utf-16" + FFFD, "utf-16\xC3"},
      {"\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", "\xC3\x89t\xC3\x89"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const FXString text(c.text.data(), (FXint)c.text.size());
    EXPECT_EQ(bytesOf(FoxCompat::lowerCase(text)), c.lower) << c.text;
    EXPECT_EQ(bytesOf(FoxCompat::lowerAscii(text)), c.ascii) << c.text;
  }
}

// The toolkit's upper() reads past a lead byte without its continuation
// bytes; these texts are what labels, identifiers and file names can hold.
TEST(FoxCompat, UpperCaseIsSafeOnAnyBytes) {
  struct Case { std::string text, upper, ascii; };
  const Case cases[] = {
      {"SS(1 \xFF)SS", "SS(1 " + FFFD + ")SS", "SS(1 \xFF)SS"},
      {"mpa\xE9", "MPA" + FFFD, "MPA\xE9"},
      {"x\xF0", "X" + FFFD, "X\xF0"},
      {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", "\xC3\xA9T\xC3\xA9"},
      {"\xC4\xB1 http", "I HTTP", "\xC4\xB1 HTTP"},  // dotless i: shorter in upper case
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const FXString text(c.text.data(), (FXint)c.text.size());
    EXPECT_EQ(bytesOf(FoxCompat::upperCase(text)), c.upper) << c.text;
    EXPECT_EQ(bytesOf(FoxCompat::upperAscii(text)), c.ascii) << c.text;
    EXPECT_EQ(bytesOf(FoxCompat::validUtf8(text)).find('\xFF'), std::string::npos);
  }
  std::string all;
  FoxCompat::appendUtf8(all, 0x41);
  FoxCompat::appendUtf8(all, 0xD800);
  FoxCompat::appendUtf8(all, 0x110000);
  FoxCompat::appendUtf8(all, 0x1F600);
  EXPECT_EQ(all, "A" + FFFD + FFFD + "\xF0\x9F\x98\x80");
}

// A label takes "&" for the mark of a shortcut key and a tab for the start
// of its tip: a name such as "R&D" would show as "RD".
TEST(FoxCompat, LabelTextKeepsAmpersandsAndTabsFromTheToolkit) {
  const struct {
    const char* outside;
    const char* label;
  } cases[] = {
      {"Steel 304", "Steel 304"},
      {"R&D", "R&&D"},
      {"& &amp;lt;", "&& &&amp;lt;"},
      {"&&", "&&&&"},
      {"name\tnot a tip", "name not a tip"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_STREQ(FoxCompat::labelText(c.outside).text(), c.label) << c.outside;
  // Cut as drawableText cuts.
  EXPECT_EQ(FoxCompat::labelText(FXString('&', 300000)),
            FXString('&', 2 * FoxCompat::MAX_DRAWN_LINE_CHARACTERS) + "...");
}

// What reaches the window system: a line far longer than a screen makes the
// X server refuse the request that draws it, and the program ends.
TEST(FoxCompat, DrawableTextIsCutToWhatAScreenShows) {
  const int most = FoxCompat::MAX_DRAWN_LINE_CHARACTERS;
  const FXString fine = "Steel \xC3\xA9 AISI 304\nsecond line";
  EXPECT_EQ(FoxCompat::drawableText(fine), fine);
  EXPECT_EQ(FoxCompat::drawableText(FXString('x', most)), FXString('x', most));

  const FXString huge('n', 300000);
  const FXString drawn = FoxCompat::drawableText(huge);
  EXPECT_EQ(drawn, FXString('n', most) + "...");

  // Cut by characters, never inside one; every line on its own.
  std::string wide;
  for (int i = 0; i < most + 10; ++i) wide += "\xE2\x82\xAC";
  const FXString lines = FXString(wide.c_str()) + "\nshort\n" + FXString('y', most + 1);
  const std::string cut = bytesOf(FoxCompat::drawableText(lines));
  std::string euros;
  for (int i = 0; i < most; ++i) euros += "\xE2\x82\xAC";
  EXPECT_EQ(cut, euros + "...\nshort\n" + std::string(most, 'y') + "...");
  EXPECT_TRUE(FoxCompat::isValidUtf8(FoxCompat::drawableText("cut \xF0")));

  // A text of more lines than a screen holds.
  FXString many;
  for (int i = 0; i < 3 * FoxCompat::MAX_DRAWN_LINES; ++i) many += "line\n";
  const FXString shown = FoxCompat::drawableText(many);
  EXPECT_EQ(shown.contains('\n'), FoxCompat::MAX_DRAWN_LINES);
  EXPECT_EQ(bytesOf(shown).substr(bytesOf(shown).size() - 4), "\n...");
}
