// The numbers of the export prompts and the database window, read by the
// checked reader: the constant Poisson's ratio typed, the entries of the
// temperature-increment list.
#include <gtest/gtest.h>

#include "export/ConstantPoissonsRatio.h"
#include "export/DatabaseWindow.h"

// 0.001 to 0.5, both ends included; "0x1p-2" had been taken as 0.25, and
// "0.3abc" refused only by the flag of a reader of its own.
TEST(TypedExportNumbers, ConstantPoissonsRatioIsANumberFromAThousandthToAHalf) {
  const struct {
    const char* text;
    bool valid;
    double value;
  } cases[] = {
      {"", false, 0},      {"-", false, 0},     {".", false, 0},        {"+007", false, 0},
      {"2.5", false, 0},   {"0x1p-2", false, 0}, {"1e999", false, 0},   {"nan", false, 0},
      {"12abc", false, 0}, {"0.3abc", false, 0}, {"inf", false, 0},     {"-0.3", false, 0},
      {"0.0005", false, 0}, {"0.51", false, 0},  {"0.33", true, 0.33},  {" 0.3 ", true, 0.3},
      {"+0.25", true, 0.25}, {"0.001", true, 0.001}, {"0.5", true, 0.5}, {"5e-1", true, 0.5},
  };
  for (const auto& c : cases) {
    double value = -1.0;
    EXPECT_EQ(ConstantPoissonsRatio::isValidRatio(c.text, &value), c.valid) << "'" << c.text << "'";
    if (c.valid) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
}

// The list's own entries read as their numbers; a text that is no
// increment of the list gives the default, never 0.
TEST(TypedExportNumbers, DatabaseIncrementEntriesReadAsTheirNumbers) {
  const struct {
    const char* text;
    double increment;
  } cases[] = {
      {" 1", 1},    {" 2", 2},      {" 5", 5},     {" 10", 10},    {"10", 10},    {"", 5},
      {"-", 5},     {".", 5},       {"+007", 7},   {"2.5", 2.5},   {"0x1p-2", 5}, {"1e999", 5},
      {"nan", 5},   {"12abc", 5},   {"0", 5},      {"0.5", 5},     {"11", 5},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(DatabaseWindow::incrementOf(c.text), c.increment) << "'" << c.text << "'";
}
