// Printed numbers without the sign of a negative zero, in any format.
#include <gtest/gtest.h>

#include "base/ConvertedNumberText.h"

// Compares a table of printed texts with what withoutNegativeZero makes of them: the minus goes
// only when the text as a whole is a zero, so "-0.01", "-" and "-0 C" keep it.
TEST(ConvertedNumberText, ANegativeZeroLosesItsSignAndNothingElseChanges) {
  const struct {
    const char* printed;
    const char* shown;
  } cases[] = {
      {"-0", "0"},           {"-0.00", "0.00"},     {"-0,00", "0,00"},   {"-0.0E+00", "0.0E+00"},
      {"-0.01", "-0.01"},    {"-1e-300", "-1e-300"}, {"-1", "-1"},       {"0", "0"},
      {"-", "-"},            {"-.", "-."},           {"-0 C", "-0 C"},   {"", ""},
  };
  for (const auto& c : cases) EXPECT_STREQ(ConvertedNumberText::withoutNegativeZero(c.printed).text(), c.shown) << c.printed;
}
