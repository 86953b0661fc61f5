// Typed numbers against the range of their setting: overflowing, undefined
// and partial numbers never pass as values.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "base/TypedNumber.h"

namespace {

// Runs typed texts through a reader for doubles and one for whole numbers, and compares the
// verdict and the value with a table. Both readers may write their output only when they accept,
// so each row first sets it to -42 and expects that back after a refusal. parse and accepts are
// also tested alone: the first turns text into a double without a range, the second holds a
// finished double against one, both ends included.
std::string manyDigits(int n) { return std::string((size_t)n, '9'); }

// A typed text, the reader's verdict and the value it reads when it takes it.
template <typename Value>
struct Case {
  std::string text;
  TypedNumber::Verdict verdict;
  // Compared only in accepted rows; the 0 in a refused row is a filler.
  Value value;
};

}  // namespace

TEST(TypedNumber, TextsAgainstARange) {
  // The ends lie inside a double's reach, so 1e301 is a finite number out of range while 1e999
  // overflows; both have to come out as TOO_HIGH.
  const TypedNumber::Range range{-1e300, 1e300};
  // The whole text must be a decimal number, with blanks around it allowed. strtod alone would
  // read "0x10" as 16 and " -0X1p3" as -8, so hexadecimal needs its own refusal. "inf" counts as a
  // number above the range, "nan" as none.
  const Case<double> cases[] = {
      {"12.5", TypedNumber::ACCEPTED, 12.5},
      {"  -3e2 ", TypedNumber::ACCEPTED, -300.0},
      {"1e300", TypedNumber::ACCEPTED, 1e300},
      {"1e301", TypedNumber::TOO_HIGH, 0},
      {"1e999", TypedNumber::TOO_HIGH, 0},
      {"-1e999", TypedNumber::TOO_LOW, 0},
      {manyDigits(10000), TypedNumber::TOO_HIGH, 0},
      {"-" + manyDigits(10000), TypedNumber::TOO_LOW, 0},
      {"0." + std::string(10000, '0') + "1", TypedNumber::ACCEPTED, 0.0},  // below a double's reach
      {"inf", TypedNumber::TOO_HIGH, 0},
      {"nan", TypedNumber::NOT_A_NUMBER, 0},
      {"", TypedNumber::NOT_A_NUMBER, 0},
      {"   ", TypedNumber::NOT_A_NUMBER, 0},
      {"-", TypedNumber::NOT_A_NUMBER, 0},
      {".", TypedNumber::NOT_A_NUMBER, 0},
      {"1,5", TypedNumber::NOT_A_NUMBER, 0},
      {"7x", TypedNumber::NOT_A_NUMBER, 0},
      {"0x10", TypedNumber::NOT_A_NUMBER, 0},
      {" -0X1p3", TypedNumber::NOT_A_NUMBER, 0},
  };
  for (const auto& c : cases) {
    double value = -42.0;
    const TypedNumber::Verdict verdict = TypedNumber::read(c.text.c_str(), range, &value);
    EXPECT_EQ(verdict, c.verdict) << c.text.substr(0, 20);
    if (c.verdict == TypedNumber::ACCEPTED) EXPECT_DOUBLE_EQ(value, c.value) << c.text.substr(0, 20);
    else EXPECT_DOUBLE_EQ(value, -42.0) << "a refused text leaves the value alone";
  }
}

TEST(TypedNumber, ParseKeepsTheSignOfAnOverflow) {
  double v = 0;
  ASSERT_TRUE(TypedNumber::parse("1e999", &v));
  EXPECT_TRUE(std::isinf(v) && v > 0);
  ASSERT_TRUE(TypedNumber::parse("-1e999", &v));
  EXPECT_TRUE(std::isinf(v) && v < 0);
  EXPECT_FALSE(TypedNumber::parse("+", &v));
  // Unlike read, a failed parse does write its output: v held minus infinity before this call.
  EXPECT_TRUE(std::isnan(v));
}

TEST(TypedNumber, StoredValuesAgainstARange) {
  const TypedNumber::Range range{-0.99, 0.49};
  EXPECT_TRUE(TypedNumber::accepts(0.33, range));
  EXPECT_TRUE(TypedNumber::accepts(-0.99, range));
  EXPECT_TRUE(TypedNumber::accepts(0.49, range));
  EXPECT_FALSE(TypedNumber::accepts(0.5, range));
  EXPECT_FALSE(TypedNumber::accepts(INFINITY, range));
  // Comparisons with NaN are false, so a test for "below the low end or above the high end" would
  // let it through.
  EXPECT_FALSE(TypedNumber::accepts(NAN, range));
}

TEST(TypedNumber, WholeNumbersAgainstARange) {
  const TypedNumber::IntegerRange range{1, 30000};
  // The spelling decides, not the value: "12.0" and "1e3" are whole numbers but are refused.
  // Digits too many for a long still get a range verdict, chosen by their sign.
  const Case<long> cases[] = {
      {"1999", TypedNumber::ACCEPTED, 1999},
      {"  +42 ", TypedNumber::ACCEPTED, 42},
      {"30000", TypedNumber::ACCEPTED, 30000},
      {"1", TypedNumber::ACCEPTED, 1},
      {"30001", TypedNumber::TOO_HIGH, 0},
      {"0", TypedNumber::TOO_LOW, 0},
      {"-7", TypedNumber::TOO_LOW, 0},
      {"1e999", TypedNumber::NOT_A_NUMBER, 0},  // not 1999, as a field that drops the e would have it
      {"-1e999", TypedNumber::NOT_A_NUMBER, 0},
      {"1e3", TypedNumber::NOT_A_NUMBER, 0},
      {"12.0", TypedNumber::NOT_A_NUMBER, 0},
      {"12abc", TypedNumber::NOT_A_NUMBER, 0},
      {"1 2", TypedNumber::NOT_A_NUMBER, 0},
      {"nan", TypedNumber::NOT_A_NUMBER, 0},
      {"", TypedNumber::NOT_A_NUMBER, 0},
      {" ", TypedNumber::NOT_A_NUMBER, 0},
      {"-", TypedNumber::NOT_A_NUMBER, 0},
      {"0x10", TypedNumber::NOT_A_NUMBER, 0},
      {manyDigits(10000), TypedNumber::TOO_HIGH, 0},
      {"-" + manyDigits(10000), TypedNumber::TOO_LOW, 0},
      {"9223372036854775808", TypedNumber::TOO_HIGH, 0},  // one past a 64-bit long
  };
  for (const auto& c : cases) {
    long value = -42;
    const TypedNumber::Verdict verdict = TypedNumber::readInteger(c.text.c_str(), range, &value);
    EXPECT_EQ(verdict, c.verdict) << c.text.substr(0, 20);
    EXPECT_EQ(value, c.verdict == TypedNumber::ACCEPTED ? c.value : -42) << c.text.substr(0, 20);
  }
}

TEST(TypedNumber, WholeNumbersReachTheEndsOfALong) {
  const TypedNumber::IntegerRange all{LONG_MIN, LONG_MAX};
  long v = 0;
  EXPECT_EQ(TypedNumber::readInteger(std::to_string(LONG_MAX).c_str(), all, &v), TypedNumber::ACCEPTED);
  EXPECT_EQ(v, LONG_MAX);
  EXPECT_EQ(TypedNumber::readInteger(std::to_string(LONG_MIN).c_str(), all, &v), TypedNumber::ACCEPTED);
  EXPECT_EQ(v, LONG_MIN);
  // The added 0 makes the number ten times too large for a long. A result clamped to LONG_MIN
  // would lie within this range, so the overflow has to be noticed apart from the range check.
  EXPECT_EQ(TypedNumber::readInteger((std::to_string(LONG_MIN) + "0").c_str(), all, &v), TypedNumber::TOO_LOW);
}
