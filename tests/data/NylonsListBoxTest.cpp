// The nylon and polyimide records as the loader places them: the landed
// classes fill the list box "Nylons && PA/PI (polyamides/polyimides)" (21)
// in load order as polymers, separators included, and the repeat-unit
// compositions were made with the element records' atomic weights.
#include <string>

#include <gtest/gtest.h>

#include "data/NylonsTestSupport.h"
#include "model/MaterialTypes.h"
#include "support/DataTestSupport.h"

namespace {

using namespace NylonsTest;

constexpr int NYLONS_BOX = 21;

// The classes of the family compiled in so far, from the first.
int registeredParts() {
  int n = 0;
  while (DataTest::isRegistered(classNames(n, n)[0])) ++n;
  return n;
}

TEST(NylonsListBox, TheLandedRecordsFillBox21AsPolymers) {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  const MaterialDatabase::ListBoxRange& box = db.listBoxes[NYLONS_BOX];
  FXArray<Material> landed;
  const long end = DataTest::load(landed, classNames(0, registeredParts() - 1), 0, 2000, atomicWeights());
  ASSERT_EQ(end, box.lastIndex - box.firstIndex + 1);
  EXPECT_EQ(MaterialTypes::POLYMERS, box.type);
  int materials = 0;
  for (long i = 0; i < end; ++i) {
    const Material& m = db.materials[(FXint)(box.firstIndex + i)];
    SCOPED_TRACE(str(m.getFullName()));
    EXPECT_EQ(landed[(FXint)i].getUniqueID(), m.getUniqueID());
    EXPECT_EQ(str(landed[(FXint)i].getComposition()), str(m.getComposition()));
    EXPECT_EQ(NYLONS_BOX, m.getListBoxIndex());
    if (m.getFullName() != Material::BREAK_STRING) {
      ++materials;
      EXPECT_EQ(MaterialTypes::POLYMERS, m.getMaterialType());
    }
  }
  EXPECT_EQ(materials, box.count);
  // Nylon 6 opens the box; its repeat unit weighs 113.16 g/mol.
  EXPECT_EQ(17941, db.materials[(FXint)box.firstIndex].getUniqueID());
  EXPECT_NEAR(113.16, db.materials[(FXint)box.firstIndex].getMolecularWeight(), 0.01);
}

}  // namespace
