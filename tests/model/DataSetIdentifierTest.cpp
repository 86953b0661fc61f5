// Data-set identifiers kept as their four numbers read as the text they
// stand for, at the edges of every field and beyond them.
#include <gtest/gtest.h>

#include "model/DataSetIdentifier.h"

namespace {

struct Case {
  long uniqueID;
  int property, phase, orientation;
  const char* text;
};

const Case CASES[] = {
    {832, 3, 0, -1, "832|3|0|-1"},
    {-1, 0, 0, 0, "-1|0|0|0"},
    {0, 51, 85, 63, "0|51|85|63"},
    {17935, 12, 1, 2, "17935|12|1|2"},
    {4398046511102L, 63, 127, 126, "4398046511102|63|127|126"},  // the largest packed
    {4398046511103L, 1, 1, 1, "4398046511103|1|1|1"},            // kept as text from here on
    {-2, 1, 1, 1, "-2|1|1|1"},
    {5, 64, 1, 1, "5|64|1|1"},
    {5, 1, 128, 1, "5|1|128|1"},
    {5, 1, 1, 127, "5|1|1|127"},
    {5, 1, 1, -2, "5|1|1|-2"},
    {5, -1, -1, -1, "5|-1|-1|-1"},
};

TEST(DataSetIdentifier, ReadsAsTheTextOfItsNumbers) {
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.text);
    const DataSetIdentifier id = DataSetIdentifier::of(c.uniqueID, c.property, c.phase, c.orientation);
    EXPECT_STREQ(id.str().text(), c.text);
    EXPECT_STREQ(DataSetIdentifier::text(c.uniqueID, c.property, c.phase, c.orientation).text(), c.text);
    EXPECT_FALSE(id.empty());
  }
}

TEST(DataSetIdentifier, CopiesTakesAndTextsReplaceTheIdentifier) {
  DataSetIdentifier a = DataSetIdentifier::of(9, 0, 1, -1), b(a), c, given("user|1");
  EXPECT_TRUE(c.empty());
  EXPECT_STREQ(b.str().text(), "9|0|1|-1");
  c.take(a);
  EXPECT_TRUE(a.empty());
  EXPECT_STREQ(a.str().text(), "");
  EXPECT_STREQ(c.str().text(), "9|0|1|-1");
  c = FXString("edited");
  EXPECT_STREQ(c.str().text(), "edited");
  b.take(given);
  EXPECT_STREQ(b.str().text(), "user|1");
  EXPECT_TRUE(given.empty());
  // Texts are copied apart; an identifier may be given its own text.
  DataSetIdentifier d(b), e;
  e = d;
  b = FXString("changed");
  d = d;
  d = FXString(d.str());
  e = DataSetIdentifier::of(1, 2, 3, 4);
  EXPECT_STREQ(d.str().text(), "user|1");
  EXPECT_STREQ(b.str().text(), "changed");
  EXPECT_STREQ(e.str().text(), "1|2|3|4");
  e = FXString();
  EXPECT_TRUE(e.empty());
  d.take(d);
  EXPECT_STREQ(d.str().text(), "user|1");
}

}  // namespace
