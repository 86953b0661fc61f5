// The binary salt mixtures as the loader places them: the classes up to
// zDefine2SaltMixP087 fill the list box "Salts (binary mixtures; Ag-CaF)"
// (85), the next ones, from zDefine2SaltMixP088 on, the list box of the
// calcium nitrite melts on (86); every landed mixture and separator lies in
// its box as a salt mixture, and the compositions were made with the
// element records' atomic weights.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/ListBoxIDs.h"
#include "data/SaltMix2TestSupport.h"
#include "support/DataTestSupport.h"

using namespace SaltMix2Test;

namespace {

constexpr int BINARY_MIXTURES_BOX = 85;
constexpr int LAST_PART_OF_FIRST_BOX = 87;

const MaterialDatabase& database() { return DataTest::wholeDatabase(); }

/// Expects the box to hold exactly the records of the landed classes
/// `first` to `last` (those registered), in order, as salt mixtures.
void expectBoxHolds(int boxId, int first, int last) {
  SCOPED_TRACE(testing::Message() << "list box " << boxId);
  const MaterialDatabase& db = database();
  const MaterialDatabase::ListBoxRange& box = db.listBoxes[boxId];
  const Mixtures landed(DataTest::registeredOnly(classNames(first, last)));
  ASSERT_EQ(landed.count(), box.lastIndex - box.firstIndex + 1);
  EXPECT_EQ(MaterialTypes::SALT_MIXTURES, box.type);
  int materials = 0;
  for (long i = 0; i < landed.count(); ++i) {
    const Material& m = db.materials[(FXint)(box.firstIndex + i)];
    SCOPED_TRACE(str(m.getFullName()));
    EXPECT_EQ(landed.record(i).getUniqueID(), m.getUniqueID());
    EXPECT_EQ(str(landed.record(i).getComposition()), str(m.getComposition()));
    EXPECT_EQ(boxId, m.getListBoxIndex());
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

}  // namespace

TEST(SaltMix2ListBox, TheFirstClassesFillBox85AsSaltMixtures) {
  expectBoxHolds(BINARY_MIXTURES_BOX, 0, LAST_PART_OF_FIRST_BOX);
}

TEST(SaltMix2ListBox, TheCalciumNitriteMeltsOnFillBox86AsSaltMixtures) {
  ASSERT_GT(registeredParts(), LAST_PART_OF_FIRST_BOX + 1);
  expectBoxHolds(ListBoxIDs::SALTS_LIST_BOX_B, LAST_PART_OF_FIRST_BOX + 1, 167);
}

// Box 85 ends with the separator before the calcium nitrite melts; box 86
// opens right after it with the first of them, under its own title.
TEST(SaltMix2ListBox, TheCalciumNitriteMeltsOpenTheNextBox) {
  const MaterialDatabase& db = database();
  const MaterialDatabase::ListBoxRange& first = db.listBoxes[BINARY_MIXTURES_BOX];
  const MaterialDatabase::ListBoxRange& next = db.listBoxes[ListBoxIDs::SALTS_LIST_BOX_B];
  EXPECT_EQ(first.lastIndex + 1, next.firstIndex);
  EXPECT_TRUE(isSeparator(db.materials[(FXint)first.lastIndex]));
  const Material& opening = db.materials[(FXint)next.firstIndex];
  EXPECT_FALSE(isSeparator(opening));
  EXPECT_EQ(7085, opening.getUniqueID());
  EXPECT_EQ(ListBoxIDs::SALTS_LIST_BOX_B, opening.getListBoxIndex());
  EXPECT_EQ(BINARY_MIXTURES_BOX, db.materials[(FXint)first.lastIndex].getListBoxIndex());
  const Mixtures opener(LAST_PART_OF_FIRST_BOX + 1, LAST_PART_OF_FIRST_BOX + 1);
  EXPECT_EQ(opener.record(0).getUniqueID(), opening.getUniqueID());
}

// Box 86 closes with the separator that ends zDefine2SaltMixP167, after the
// last zinc sulfate melt; box 87 opens right after it with the first
// formate melt of zDefine2SaltMixP168, under its own title.
TEST(SaltMix2ListBox, TheFormateMeltsOpenBox87) {
  ASSERT_TRUE(DataTest::isRegistered(classNames(167, 167)[0]));
  const MaterialDatabase& db = database();
  const MaterialDatabase::ListBoxRange& box86 = db.listBoxes[ListBoxIDs::SALTS_LIST_BOX_B];
  const Mixtures closing(167, 167);
  const Material& last = db.materials[(FXint)box86.lastIndex];
  EXPECT_TRUE(isSeparator(last));
  EXPECT_EQ(str(closing.record(closing.count() - 1).getElementFamily()), str(last.getElementFamily()));
  EXPECT_EQ(closing.record(closing.count() - 2).getUniqueID(), db.materials[(FXint)box86.lastIndex - 1].getUniqueID());
  EXPECT_EQ(ListBoxIDs::SALTS_LIST_BOX_B, last.getListBoxIndex());
  if (!DataTest::isRegistered(classNames(168, 168)[0])) return;
  const MaterialDatabase::ListBoxRange& box87 = db.listBoxes[ListBoxIDs::SALTS_LIST_BOX_C];
  EXPECT_EQ(box86.lastIndex + 1, box87.firstIndex);
  const Material& opening = db.materials[(FXint)box87.firstIndex];
  EXPECT_EQ(Mixtures(168, 168).record(0).getUniqueID(), opening.getUniqueID());
  EXPECT_FALSE(isSeparator(opening));
  EXPECT_EQ(ListBoxIDs::SALTS_LIST_BOX_C, opening.getListBoxIndex());
  EXPECT_EQ(MaterialTypes::SALT_MIXTURES, box87.type);
}
