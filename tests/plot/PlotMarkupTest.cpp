// Splitting plot texts into raised, lowered and normal parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/GraphicsTextUtilities.h"

namespace {

using G = GraphicsTextUtilities;

// One piece of text with its level: above 0 raised, below 0 lowered, 0 on the normal line.
struct Part {
  std::string text;
  int level;
};

// Runs the parser on arrays of exactly maxParts entries and copies out the first count of them. As
// count starts at -1, a parser that never set it would give an empty result and fail the size
// checks.
std::vector<Part> parse(const char* text, int maxParts = 20, bool* raised = nullptr) {
  std::vector<FXString> parts(maxParts);
  std::vector<G::TEXT_POSITION> levels(maxParts);
  int count = -1;
  bool exponent = false;
  G::parseStringForExponents(maxParts, text, count, levels.data(), parts.data(), exponent);
  if (raised) *raised = exponent;
  std::vector<Part> out;
  for (int i = 0; i < count; ++i) out.push_back({parts[i].text(), (int)levels[i]});
  return out;
}

// The raised flag is also expected for text that is only lowered, such as the kg<sub>f</sub> case,
// so it tells whether anything leaves the normal line.
struct MarkupCase {
  const char* text;
  std::vector<Part> parts;
  bool raised;
};

}  // namespace

TEST(PlotMarkup, PartsAndLevels) {
  // A caret raises the number after it, sign included, as one part. A tag pair gives one part for
  // each character, then an empty part at level 0 before whatever follows. Tags without a proper
  // partner stay in the text as they are.
  const MarkupCase cases[] = {
      {"W/m^2-K", {{"W/m", 0}, {"2", 1}, {"-K", 0}}, true},
      {"10^-3", {{"10", 0}, {"-3", 1}}, true},
      {"kg<sub>f</sub>", {{"kg", 0}, {"f", -1}, {"", 0}, {"", 0}}, true},
      {"kg<sub>f</sub>/mm^2", {{"kg", 0}, {"f", -1}, {"", 0}, {"/mm", 0}, {"2", 1}}, true},
      {"x<sup>ab</sup>", {{"x", 0}, {"a", 1}, {"b", 1}, {"", 0}, {"", 0}}, true},
      {"Thermal Conductivity (W/m-K)", {{"Thermal Conductivity (W/m-K)", 0}}, false},
      {"kg<sub>f/mm", {{"kg<sub>f/mm", 0}}, false},
      {"a</sup>b<sup>c<sup>", {{"a</sup>b<sup>c<sup>", 0}}, false},
      {"", {{"", 0}}, false},
  };
  for (const MarkupCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts as the opposite of the expected value, so the check fails if the parser leaves the
    // flag alone.
    bool raised = !c.raised;
    const std::vector<Part> got = parse(c.text, 20, &raised);
    ASSERT_EQ(got.size(), c.parts.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.parts[i].text) << i;
      EXPECT_EQ(got[i].level, c.parts[i].level) << i;
    }
    EXPECT_EQ(raised, c.raised);
  }
}

// Three carets against three entries: the text comes back as a single part with its carets.
TEST(PlotMarkup, AsManyCaretsAsPartsKeepsTheTextWhole) {
  const std::vector<Part> got = parse("a^1b^2c^3", 3);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].text, "a^1b^2c^3");
}

TEST(PlotMarkup, NeverWritesPastTheCallersArrays) {
  // Four raised characters need more parts than the three entries given:
  // the rest stays in the last entry, and the guard entries are untouched.
  const int maxParts = 3;
  FXString parts[maxParts + 2];
  G::TEXT_POSITION levels[maxParts + 2];
  parts[maxParts] = parts[maxParts + 1] = "guard";
  levels[maxParts] = levels[maxParts + 1] = G::SUBSCRIPT_2;
  int count = 0;
  bool raised = false;
  // Split fully, the text would need m, 2, a, b, c and d. With three entries the pieces joined
  // together must still read m2abcd, so no character is lost and no markup is left over.
  G::parseStringForExponents(maxParts, "m^2<sup>abcd</sup>", count, levels, parts, raised);
  EXPECT_LE(count, maxParts);
  EXPECT_STREQ(parts[maxParts].text(), "guard");
  EXPECT_EQ(levels[maxParts], G::SUBSCRIPT_2);
  FXString all;
  for (int i = 0; i < count; ++i) all += parts[i];
  EXPECT_STREQ(all.text(), "m2abcd");
  // With no entries at all there is nowhere to write, and count must be 0.
  G::parseStringForExponents(0, "m^2", count, levels, parts, raised);
  EXPECT_EQ(count, 0);
}

TEST(PlotMarkup, MultiByteCharactersStayWhole) {
  // A degree sign inside a superscript is one part, not two broken bytes.
  const std::vector<Part> got = parse("T<sup>\xc2\xb0</sup>C");
  ASSERT_GE(got.size(), 2u);
  EXPECT_EQ(got[1].text, "\xc2\xb0");
  EXPECT_EQ(got[1].level, 1);
}

TEST(PlotMarkup, SmallFontSizesAndShifts) {
  // Small text has three quarters of the size but not less than 6: 120 gives 90 and 8 gives 6,
  // while 6 stays 6 instead of dropping to 4.5.
  EXPECT_EQ(G::getSubscriptSuperFontSize(120), 90);
  EXPECT_EQ(G::getSubscriptSuperFontSize(6), 6);
  EXPECT_EQ(G::getSubscriptSuperFontSize(8), 6);
  // The shift has the opposite sign of the level, so raised text gets a negative one. The second
  // level shifts by 1.5 instead of 1.
  EXPECT_EQ(G::getCharacterShiftFactor(1), -1.0);
  EXPECT_EQ(G::getCharacterShiftFactor(2), -1.5);
  EXPECT_EQ(G::getCharacterShiftFactor(-1), 1.0);
  EXPECT_EQ(G::getCharacterShiftFactor(-2), 1.5);
  EXPECT_EQ(G::getCharacterShiftFactor(0), 0.0);
}
