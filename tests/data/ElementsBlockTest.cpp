// The whole element block: after the last element class the table holds the
// 103 elements at index = atomic number - 1.  Runs once every element class
// is part of the program.
#include <gtest/gtest.h>

#include <set>

#include "data/ElementTestSupport.h"
#include "model/Elements.h"

namespace {

TEST(ElementsBlock, HoldsTheHundredAndThreeElementsInOrder) {
  const std::vector<std::string> classes = ElementTest::classNames(0, ElementTest::NUM_CLASSES - 1);
  for (const std::string& c : classes)
    if (!DataTest::isRegistered(c)) GTEST_SKIP() << c << " is not part of the program yet";

  FXArray<Material> m;
  ASSERT_EQ(103, DataTest::load(m, classes, 0, 110));
  std::set<long> ids;
  for (int i = 0; i < 103; ++i) {
    SCOPED_TRACE(testing::Message() << "index " << i);
    EXPECT_FALSE(m[i].getFullName().empty());
    EXPECT_GT(m[i].getMolecularWeight(), 0.0);
    // The symbol leads the other names (aluminium adds its other spelling).
    const FXString symbol = Elements::ELEMENT_SYMBOLS[i];
    EXPECT_EQ(symbol, m[i].getOtherNames().left(symbol.length()));
    if (m[i].getUniqueID() != -1) {
      EXPECT_TRUE(ids.insert(m[i].getUniqueID()).second) << m[i].getUniqueID();
    }
  }
  EXPECT_EQ(102u, ids.size());
  EXPECT_EQ(FXString("Carbon"), m[5].getFullName());
  EXPECT_EQ(-1, m[5].getUniqueID());
  EXPECT_EQ(142, m[100].getUniqueID());
  EXPECT_EQ(837, m[101].getUniqueID());
  EXPECT_EQ(852, m[102].getUniqueID());
  // Nothing is written past the last element.
  EXPECT_EQ(-1, m[103].getUniqueID());
  EXPECT_TRUE(m[103].getFullName().empty());
}

}  // namespace
