/*
 * Checks a table of chemical symbols and the two ways into it: findSymbol goes from a text to its
 * slot, and getSymbol from a slot to its text. A slot is the atomic number minus one, so Fe,
 * number 26, sits in slot 25.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "model/Elements.h"

TEST(Elements, SymbolsAreIndexedByAtomicNumberMinusOne) {
  EXPECT_STREQ(Elements::ELEMENT_SYMBOLS[0].text(), "H");
  EXPECT_STREQ(Elements::ELEMENT_SYMBOLS[5].text(), "C");
  EXPECT_STREQ(Elements::ELEMENT_SYMBOLS[25].text(), "Fe");
  EXPECT_STREQ(Elements::ELEMENT_SYMBOLS[78].text(), "Au");
  EXPECT_STREQ(Elements::ELEMENT_SYMBOLS[91].text(), "U");
  EXPECT_STREQ(Elements::ELEMENT_SYMBOLS[102].text(), "Lr");
}

TEST(Elements, EverySymbolIsWellFormedAndUnique) {
  std::set<std::string> seen;
  for (int i = 0; i < Elements::NUM_ELEMENTS; ++i) {
    const char* s = Elements::ELEMENT_SYMBOLS[i].text();
    const int n = Elements::ELEMENT_SYMBOLS[i].length();
    ASSERT_TRUE(n == 1 || n == 2) << i;
    EXPECT_TRUE(std::isupper((unsigned char)s[0])) << s;
    if (n == 2) {
      EXPECT_TRUE(std::islower((unsigned char)s[1])) << s;
    }
    // The second member of insert's result is false when the symbol was already in the set.
    EXPECT_TRUE(seen.insert(s).second) << s;
  }
}

TEST(Elements, LookupIsExactAndCheckedIndicesAnswerEmpty) {
  EXPECT_EQ(Elements::findSymbol("Fe"), 25);
  EXPECT_EQ(Elements::findSymbol("C"), 5);
  // "Co" begins with "C", so a prefix match would wrongly answer 5.
  EXPECT_EQ(Elements::findSymbol("Co"), 26);
  EXPECT_EQ(Elements::findSymbol("fe"), -1);
  EXPECT_EQ(Elements::findSymbol("Xx"), -1);
  EXPECT_EQ(Elements::findSymbol(""), -1);
  EXPECT_STREQ(Elements::getSymbol(102).text(), "Lr");
  EXPECT_STREQ(Elements::getSymbol(103).text(), "");
  EXPECT_STREQ(Elements::getSymbol(-1).text(), "");
}
