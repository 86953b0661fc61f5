// The fixed tables of the composition search: sizes, base classes, salt
// names and the predefined ranges.
#include <gtest/gtest.h>

#include <string>

#include "search/CompositionTables.h"

namespace {

using C = CompositionTables;

// Looks up bases, salts and ranges in the fixed tables and checks sizes and end entries, so that
// an entry added or lost shows up.
TEST(CompositionTables, ClassesAndTheirItems) {
  struct Case {
    const char* base;
    C::BaseClass cls;
    int items, rows;
  } cases[] = {{"Fe", C::METAL, 50, 8}, {"Glasses", C::GLASS, 28, 4}, {"Salts", C::SALT, 241, 4},
               {"Filled", C::FILLED_POLYMER, 1, 1}};
  for (const Case& c : cases) {
    const int b = C::findBase(c.base);
    // A base that is not found gives a negative index, which must not reach baseClass.
    ASSERT_GE(b, 0) << c.base;
    EXPECT_EQ(C::baseClass(b), c.cls) << c.base;
    EXPECT_EQ(C::getNumItems(c.cls), c.items);
    EXPECT_EQ(C::rowsInUse(c.cls), c.rows);
  }
  EXPECT_EQ(C::findBase("Fe"), C::FE_BASE);
  EXPECT_EQ(std::string(C::baseCaption(C::FE_BASE).text()), "Fe-base");
  EXPECT_EQ(std::string(C::baseCaption(C::findBase("Salts")).text()), "Salts");
  // The last entry checks that the item count and the table end together.
  EXPECT_EQ(std::string(C::ALLOYING_SALT_STR[C::NUM_SALT_ITEMS - 1]), "ZrO2");
}

TEST(CompositionTables, SaltNamesIgnoreLetterCase) {
  EXPECT_EQ(std::string(C::ALLOYING_SALT_STR[C::findSalt("nacl")]), "NaCl");
  EXPECT_EQ(std::string(C::ALLOYING_SALT_STR[C::findSalt("NaI")]), "NaI");
  EXPECT_EQ(C::findSalt("XyZ"), -1);
  // Blank text matches no salt.
  EXPECT_EQ(C::findSalt("  "), -1);
  // The symbol takes a second letter only if it is lower case: "Ag" from AgBr, but "K" from KCl.
  EXPECT_EQ(std::string(C::leadingSymbol("AgBr").text()), "Ag");
  EXPECT_EQ(std::string(C::leadingSymbol("KCl").text()), "K");
}

TEST(CompositionTables, PredefinedRanges) {
  FXString lo, hi;
  // The limits come back as text, and an index that holds no range returns false.
  ASSERT_TRUE(C::splitRange(24, &lo, &hi));
  EXPECT_EQ(std::string(lo.text()), "0.1");
  EXPECT_EQ(std::string(hi.text()), "99.9");
  EXPECT_FALSE(C::splitRange(25, &lo, &hi));  // "Close"
  EXPECT_FALSE(C::splitRange(-1, &lo, &hi));
}

}  // namespace
