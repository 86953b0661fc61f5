/*
 * Builds small data sets by hand and reads them back through their getters. Most tests go through
 * BlockOfData, whose constructor does the work: it trims texts, limits the segment count,
 * completes the note of a single value and keeps copies of the caller's arrays. The other tests
 * check number formatting, the splitting of raw point lines and the defaults of the fatigue
 * values. In these types 1e10 stands for a value that was not given.
 */
#include <gtest/gtest.h>

#include "model/BlockOfData.h"
#include "model/FatigueMetaData.h"
#include "model/LMP_info.h"
#include "model/RawData.h"

namespace {
// Segment i runs from X3[i] to X3[i+1], so three equations need four break points.
const double X3[4] = {300, 500, 800, 1000};
const FXString EQ3[3] = {"1.0 + 2.0*x", "3.0", "4.0 - 1e-3*x"};

// The reference and the composition carry outer blanks on purpose, so that a test reading them
// back also proves the trimming.
BlockOfData threeSegments(bool single = false, const char* note = "") {
  return BlockOfData(note, "  ref  ", Composition(0, " 18 Cr "), 0.0, 3, X3,
                     EquationTypeEnums::POLYNOMINAL, EQ3, 1e10, 1e10, 1.0, "7|3|0|-1", "948", single,
                     false);
}
}  // namespace

TEST(BlockOfData, NewDataSetDefaults) {
  BlockOfData b;
  EXPECT_EQ(b.getNumOfEqu(), 0);
  EXPECT_STREQ(b.getDatasetUniqueIdentifierStr().text(), "-1|-1|-1|-1");
  EXPECT_STREQ(b.getAddEditHistoryVersionStr().text(), "100");
  EXPECT_DOUBLE_EQ(b.getKtForFatigue(), 1.0);
  EXPECT_DOUBLE_EQ(b.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(), 1e10);
  EXPECT_DOUBLE_EQ(b.getTrueStrainAtOnsetOfNecking_eNStrainRate(), 1e10);
  EXPECT_EQ(b.getEquationType(), EquationTypeEnums::POLYNOMINAL);
  EXPECT_FALSE(b.isSinglePointData());
}

// Index 3 is the last break point but already one past the last equation. Reading outside either
// array gives 0 or an empty text, so callers may probe an index without checking it first.
TEST(BlockOfData, HoldsExactlyNSegmentsAndNPlusOneBreakPoints) {
  const BlockOfData b = threeSegments();
  EXPECT_EQ(b.temperatures.no(), 4);
  EXPECT_EQ(b.equations.no(), 3);
  EXPECT_DOUBLE_EQ(b.getTemperature(3), 1000);
  EXPECT_DOUBLE_EQ(b.getTemperature(4), 0);
  EXPECT_DOUBLE_EQ(b.getTemperature(-1), 0);
  EXPECT_STREQ(b.getEquation(2).text(), "4.0 - 1e-3*x");
  EXPECT_STREQ(b.getEquation(3).text(), "");
  EXPECT_STREQ(b.getEquation(-1).text(), "");
  EXPECT_STREQ(b.getReference().text(), "ref");
  EXPECT_STREQ(b.getComposition().text(), "18 Cr");
}

// 29 segments come with 30 break points. The cut has to shorten both arrays together, or the last
// equation kept would lose its upper end. A negative count is taken as no segments.
TEST(BlockOfData, MoreSegmentsThanTheLimitAreCut) {
  double x[30];
  FXString eq[29];
  for (int i = 0; i < 30; ++i) x[i] = 100 + i;
  BlockOfData b("", "", Composition(), 0, 29, x, EquationTypeEnums::POLYNOMINAL, eq, 1e10, 1e10, 1,
                "", "948", false, false);
  EXPECT_EQ(b.getNumOfEqu(), BlockOfData::MAX_SEGMENTS);
  EXPECT_EQ(b.temperatures.no(), BlockOfData::MAX_SEGMENTS + 1);
  BlockOfData none("", "", Composition(), 0, -2, x, EquationTypeEnums::POLYNOMINAL, eq, 1e10, 1e10,
                   1, "", "948", false, false);
  EXPECT_EQ(none.getNumOfEqu(), 0);
}

// The note is trimmed before the phrase is joined with a comma, and an empty note becomes the
// phrase alone. A note that already has the phrase stays as it is, even with more text after it.
TEST(BlockOfData, SinglePointNoteEndsInRoomTemperatureValue) {
  EXPECT_STREQ(threeSegments(true, "").getNote().text(), "room temperature value");
  EXPECT_STREQ(threeSegments(true, " annealed ").getNote().text(), "annealed, room temperature value");
  EXPECT_STREQ(threeSegments(true, "room temperature value, typical").getNote().text(),
               "room temperature value, typical");
  EXPECT_STREQ(threeSegments(false, "annealed").getNote().text(), "annealed");
}

// The number after the last blank counts. "878 " therefore gives 0 and not 878, because nothing
// follows its blank. With zero segments the two arrays may be null.
TEST(BlockOfData, LastVersionOfTheHistory) {
  const struct {
    const char* history;
    int last;
  } cases[] = {{"878 988 990", 990}, {"948", 948}, {"", 0}, {"878 ", 0}, {"abc", 0}};
  for (const auto& c : cases) {
    BlockOfData b("", "", Composition(), 0, 0, nullptr, EquationTypeEnums::POLYNOMINAL, nullptr,
                  1e10, 1e10, 1, "", c.history, false, false);
    EXPECT_EQ(b.getLastAddEditHistoryVersion(), c.last) << c.history;
  }
}

TEST(BlockOfData, CopyIsIndependent) {
  BlockOfData a = threeSegments();
  BlockOfData b;
  b = a;
  a.equations[0] = "changed";
  a.temperatures[0] = 1;
  EXPECT_STREQ(b.getEquation(0).text(), "1.0 + 2.0*x");
  EXPECT_DOUBLE_EQ(b.getTemperature(0), 300);
  EXPECT_STREQ(b.getDatasetUniqueIdentifierStr().text(), "7|3|0|-1");
}

// 19.96 is the telling case: with one fixed decimal it would read 20.0.
TEST(LMP_info, ConstantWithTheDecimalsItNeeds) {
  const struct {
    double c;
    const char* text;
  } cases[] = {{20.0, "20"}, {20.5, "20.5"}, {20.25, "20.25"}, {19.96, "19.96"}};
  for (const auto& c : cases) EXPECT_STREQ(LMP_info(c.c, 0, 0, 0).getConstantStr().text(), c.text);
}

// The 99 put into x beforehand must be gone, or x would have four entries and no longer pair with
// y. A line with one number gets 0 as its y, which keeps both arrays equally long.
TEST(RawData, ParsesPointsAndClearsTheOutput) {
  std::vector<FXString> lines = {"7.722222E-10 275.8", "1.736111E-09 310.3", "42"};
  RawData raw(lines);
  EXPECT_EQ(raw.getNumDataPoints(), 3);
  FXArray<double> x, y;
  x.append(99.0);
  RawData::getData(raw.getDataPoints(), &x, &y);
  ASSERT_EQ(x.no(), 3);
  ASSERT_EQ(y.no(), 3);
  EXPECT_DOUBLE_EQ(x[0], 7.722222E-10);
  EXPECT_DOUBLE_EQ(x[1], 1.736111E-09);
  EXPECT_DOUBLE_EQ(y[0], 275.8);
  EXPECT_DOUBLE_EQ(y[1], 310.3);
  EXPECT_DOUBLE_EQ(x[2], 42);
  EXPECT_DOUBLE_EQ(y[2], 0);
}

TEST(FatigueMetaData, RatioAloneLeavesRateUnknownAndKtSmooth) {
  const FatigueMetaData f(-1.0);
  EXPECT_DOUBLE_EQ(f.getRratio(), -1.0);
  EXPECT_DOUBLE_EQ(f.get_eN_strain_rate(), 1e10);
  EXPECT_DOUBLE_EQ(f.getKt(), 1.0);
}
