/*
 * Checks that TextConstant joins with literals, FXString and its own kind to give the expected
 * characters, also in a string built before the tests run.
 */
#include <gtest/gtest.h>

#include "base/TextConstant.h"

namespace {
struct Holder {
  static constexpr TextConstant FIRST{"with grain"};
  static constexpr TextConstant SECOND{"across grain"};
};
// Built by another initialiser: constant initialisation makes this safe.
const FXString joinedAtStartUp = "calculated from the " + Holder::FIRST + " and " + Holder::SECOND;
}  // namespace

TEST(TextConstant, JoinsLikeAnFXString) {
  EXPECT_STREQ(joinedAtStartUp.text(), "calculated from the with grain and across grain");
  FXString s = Holder::FIRST;
  // Joining adds no separator, so the words run together unless the caller supplies a space.
  s += Holder::SECOND;
  EXPECT_STREQ(s.text(), "with grainacross grain");
  // The terminating zero is not counted: 4 + 1 + 5 = 10.
  EXPECT_EQ(Holder::FIRST.length(), 10);
  EXPECT_TRUE(FXString("with grain") == Holder::FIRST);
  EXPECT_STREQ((Holder::FIRST + Holder::SECOND).text(), "with grainacross grain");
  FXString t("x");
  EXPECT_STREQ((t + Holder::SECOND).text(), "xacross grain");
}
