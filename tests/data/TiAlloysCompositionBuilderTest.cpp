// The composition builder the titanium moduli use: element and atom per
// cent pairs made into a composition text with the class's atomic weights.
#include <string>

#include <gtest/gtest.h>

#include "data/DataBuilderArgs.h"
#include "data/FunctionsForDataInput.h"
#include "data/TiAlloysTestSupport.h"
#include "model/CompoStr.h"

namespace {

using TiAlloysTest::str;

DataBuilderArgs pairs(const double* weights, std::initializer_list<double> values) {
  DataBuilderArgs a;
  a.setAtomicWeights(weights);
  for (double v : values) a.addNumber(v);
  return a;
}

TEST(TiAlloysCompositionBuilder, GivesTheTextOfTheAtomicWeights) {
  const double* w = TiAlloysTest::atomicWeights();
  int count = 3;
  int elements[] = {21, 12, 22};
  double atoms[] = {0, 10.2, 3.6};
  const std::string expected = str(CompoStr::getCompoStr_from_at(w, &count, elements, atoms));
  EXPECT_EQ(expected, str(FunctionsForDataInput::getCompoStrFromAtomicPercent(pairs(w, {21, 0, 12, 10.2, 22, 3.6}))));
  EXPECT_NE(std::string::npos, expected.find("(wt %)"));
  EXPECT_NE(std::string::npos, expected.find("(at %)"));
}

// A class that takes no atomic weights, or a list the builder cannot use,
// gives the error text rather than a made-up composition.
TEST(TiAlloysCompositionBuilder, WithoutWeightsOrElementsItGivesTheErrorText) {
  const std::string error = str(CompoStr::COMPO_ERROR);
  EXPECT_EQ(error, str(FunctionsForDataInput::getCompoStrFromAtomicPercent(pairs(nullptr, {21, 0, 12, 10.2}))));
  EXPECT_EQ(error, str(FunctionsForDataInput::getCompoStrFromAtomicPercent(pairs(TiAlloysTest::atomicWeights(), {}))));
  EXPECT_EQ(error,
            str(FunctionsForDataInput::getCompoStrFromAtomicPercent(pairs(TiAlloysTest::atomicWeights(), {21, 0, 500, 1}))));
}

// Eight elements take sixteen arguments; the argument store holds ten pairs.
TEST(TiAlloysCompositionBuilder, ArgumentsHoldTenPairs) {
  DataBuilderArgs a;
  for (int i = 0; i < 20; ++i) a.addNumber(i);
  EXPECT_TRUE(a.full());
  EXPECT_EQ(20, a.count());
  EXPECT_EQ(19, a.integer(19));
}

}  // namespace
