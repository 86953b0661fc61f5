/*
 * Feeds typed polynomial texts to UserMatEquationParser::parse and compares the outcome as text:
 * seven coefficients for an accepted equation, or the exact message for a refused one. The refusal
 * test also checks the address sentence put after a message, and blank input.
 */
#include <gtest/gtest.h>

#include "usermats/UserMatEquationParser.h"

namespace {

struct Case {
  const char* typed;
  const char* c[7];  // C0 to C6 expected
};

}  // namespace

TEST(UserMatEquationParser, AcceptedTexts) {
  // A decimal comma is read as a point, so 1,5x2 gives C2 = 1.5, and a small e in an exponent
  // comes back as E. Powers that are not typed stay empty texts rather than 0.
  const Case cases[] = {
      {"9.663075E-12x3 - 1.136227E-08x2 + 1.617317E-05x - 4.006362E-03",
       {"-4.006362E-03", "1.617317E-05", "-1.136227E-08", "9.663075E-12", "", "", ""}},
      {"1,5x2+3", {"3", "", "1.5", "", "", "", ""}},
      {"5", {"5", "", "", "", "", "", ""}},
      {"x", {"", "", "", "", "", "", ""}},
      {"2x3 + 3x", {"", "3", "", "2", "", "", ""}},
      {"4x5 + 2x5", {"", "", "", "", "", "2", ""}},
      {"1.2e-3x - 2e+2", {"-2E+2", "1.2E-3", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    const UserMatEquationParser::Result r = UserMatEquationParser::parse(c.typed);
    ASSERT_TRUE(r.ok) << c.typed << ": " << r.message.text();
    for (int i = 0; i < 7; ++i) EXPECT_STREQ(r.coefficients[i].text(), c.c[i]) << c.typed << " C" << i;
  }
}

TEST(UserMatEquationParser, RefusedTexts) {
  struct Refused {
    const char* typed;
    const char* message;
  } cases[] = {
      {"2x + 3x", "There is an error in your equation - you have more than 1 term with a power of 1"},
      {"1x6 + 1x5 + 1x4 + 1x3 + 1x2 + 1x + 1", "There is an error in your equation - too many terms (7)"},
      {"1 + 2", "There is an error in your equation"},
  };
  for (const Refused& c : cases) {
    const UserMatEquationParser::Result r = UserMatEquationParser::parse(c.typed);
    EXPECT_FALSE(r.ok) << c.typed;
    EXPECT_STREQ(r.message.text(), c.message) << c.typed;
  }
  // Just the tail of the message is compared, so the error text in front may change freely.
  const FXString expected = "\n\nIf your equation looks OK to you please e-mail it to help@example.org";
  const FXString shown =
      UserMatEquationParser::messageWithAddress(UserMatEquationParser::parse("2x + 3x"), "help@example.org");
  EXPECT_STREQ(shown.right(expected.length()).text(), expected.text());
  // Blank input is refused too, but with an empty message, so a caller must test ok and not the
  // message.
  const UserMatEquationParser::Result empty = UserMatEquationParser::parse("   ");
  EXPECT_FALSE(empty.ok);
  EXPECT_TRUE(empty.message.empty());
}
