// The binary salt mixtures as the loader places them: the first of them
// opens the list box "Salts (binary mixtures; Ag-CaF)" (85), every landed
// mixture and separator lies in it as a salt mixture, and the compositions
// were made with the element records' atomic weights.
#include <string>

#include <gtest/gtest.h>

#include "catalog/ListBoxIDs.h"
#include "data/SaltMix2TestSupport.h"
#include "support/DataTestSupport.h"

using namespace SaltMix2Test;

namespace {

constexpr int BINARY_MIXTURES_BOX = 85;

const MaterialDatabase& database() { return DataTest::wholeDatabase(); }

}  // namespace

TEST(SaltMix2ListBox, TheLandedMixturesFillBox85AsSaltMixtures) {
  const MaterialDatabase& db = database();
  const MaterialDatabase::ListBoxRange& box = db.listBoxes[BINARY_MIXTURES_BOX];
  const Mixtures landed(0, registeredParts() - 1);
  ASSERT_EQ(landed.count(), box.lastIndex - box.firstIndex + 1);
  EXPECT_EQ(MaterialTypes::SALT_MIXTURES, box.type);
  int materials = 0;
  for (long i = 0; i < landed.count(); ++i) {
    const Material& m = db.materials[(FXint)(box.firstIndex + i)];
    SCOPED_TRACE(str(m.getFullName()));
    EXPECT_EQ(landed.record(i).getUniqueID(), m.getUniqueID());
    EXPECT_EQ(str(landed.record(i).getComposition()), str(m.getComposition()));
    EXPECT_EQ(BINARY_MIXTURES_BOX, m.getListBoxIndex());
    EXPECT_EQ(MaterialTypes::SALT_MIXTURES, m.getMaterialType());
    if (!isSeparator(m)) {
      ++materials;
      // A name without " (mol %)" has a composition of the atoms alone and
      // no molecular weight.
      if (saltsOf(str(m.getFullName())).empty()) {
        EXPECT_EQ(0.0, m.getMolecularWeight());
      } else {
        EXPECT_GT(m.getMolecularWeight(), 0);
      }
    }
  }
  EXPECT_EQ(materials, box.count);
}

// The classes from part 88 on open list box 86, in part order, whatever
// parts are still to come between them.
TEST(SaltMix2ListBox, TheLandedMixturesFromPart88OnFillBox86) {
  const MaterialDatabase& db = database();
  const MaterialDatabase::ListBoxRange& box = db.listBoxes[BINARY_MIXTURES_BOX + 1];
  const Mixtures landed(DataTest::registeredOnly(classNames(88, 167)));
  ASSERT_GT(landed.count(), 0);
  ASSERT_EQ(landed.count(), box.lastIndex - box.firstIndex + 1);
  EXPECT_EQ(MaterialTypes::SALT_MIXTURES, box.type);
  for (long i = 0; i < landed.count(); ++i) {
    const Material& m = db.materials[(FXint)(box.firstIndex + i)];
    SCOPED_TRACE(str(m.getFullName()));
    EXPECT_EQ(landed.record(i).getUniqueID(), m.getUniqueID());
    EXPECT_EQ(str(landed.record(i).getFullName()), str(m.getFullName()));
    EXPECT_EQ(BINARY_MIXTURES_BOX + 1, m.getListBoxIndex());
  }
}
