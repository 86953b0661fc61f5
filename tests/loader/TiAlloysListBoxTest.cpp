// The titanium records as the loader places them: the first of them opens
// the list box "Titanium alloys" right after the magnesium box, and the
// compositions made with the atomic weights get the element records' weights.
#include <string>

#include <gtest/gtest.h>

#include "catalog/ListBoxIDs.h"
#include "support/DataTestSupport.h"
#include "model/BlockOfData.h"
#include "model/CompoStr.h"
#include "model/Material.h"
#include "model/Phase.h"
#include "model/Property.h"

namespace {

constexpr int MAGNESIUM_BOX = 6, TITANIUM_BOX = 7;

const MaterialDatabase& database() { return DataTest::wholeDatabase(); }

TEST(TiAlloysListBox, GradeOneOpensTheTitaniumBox) {
  const MaterialDatabase& db = database();
  const long first = db.listBoxes[TITANIUM_BOX].firstIndex;
  ASSERT_GE(first, 0);
  ASSERT_LT(first, db.materials.no());
  EXPECT_EQ(first - 1, db.listBoxes[MAGNESIUM_BOX].lastIndex);
  const Material& m = db.materials[(FXint)first];
  EXPECT_STREQ("Ti Grade 1", m.getFullName().text());
  EXPECT_EQ(2831, m.getUniqueID());
  EXPECT_GE(db.listBoxes[TITANIUM_BOX].lastIndex, first);
}

TEST(TiAlloysListBox, ModulusCompositionUsesTheElementWeights) {
  const MaterialDatabase& db = database();
  const Material& m = db.materials[(FXint)db.listBoxes[TITANIUM_BOX].firstIndex];
  const Property* e = m.getProperty(3);  // elastic modulus
  ASSERT_NE(nullptr, e);
  ASSERT_NE(nullptr, e->getPhase(0));
  ASSERT_NE(nullptr, e->getPhase(0)->getDataSet());
  const std::string text = e->getPhase(0)->getDataSet()->getComposition().text();
  EXPECT_NE(std::string(CompoStr::COMPO_ERROR.text()), text);
  EXPECT_NE(std::string::npos, text.find(" or "));
}

}  // namespace
