// The magnesium records as the loader places them: AE42 opens the list box
// "Magnesium alloys" right after the copper box, and the box holds the
// family's separators in their places.
#include <gtest/gtest.h>

#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace {

constexpr int COPPER_BOX = 3, MAGNESIUM_BOX = 6;

TEST(MgAlloysListBox, AE42OpensTheMagnesiumBox) {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  const long first = db.listBoxes[MAGNESIUM_BOX].firstIndex;
  ASSERT_GE(first, 0);
  ASSERT_LT(first + 5, db.materials.no());
  EXPECT_EQ(first - 1, db.listBoxes[COPPER_BOX].lastIndex);
  EXPECT_GE(db.listBoxes[MAGNESIUM_BOX].lastIndex, first + 5);
  const Material& m = db.materials[(FXint)first];
  EXPECT_STREQ("AE42", m.getFullName().text());
  EXPECT_EQ(17391, m.getUniqueID());
  EXPECT_EQ(Material::BREAK_STRING, db.materials[(FXint)(first + 2)].getFullName());
  EXPECT_EQ(3140, db.materials[(FXint)(first + 5)].getUniqueID());
}

}  // namespace
