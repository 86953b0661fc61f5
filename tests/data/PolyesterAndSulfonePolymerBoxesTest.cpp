// The polyester, PET, PCT, TPC and polylactic acid list boxes and the PPS,
// PSU, PES/PESU and PPSU/PPSF boxes, each closed by its family's last class
// (the families' tests prove it), together as the loader fills them: 325
// entries, 282 materials and 43 separators.
#include <gtest/gtest.h>

#include "loader/MaterialDatabase.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace {

// "Polyesters", "PLA", "PET", "PCT", "TPC", "PSU", "PES/PESU", "PPS" and
// "PPSU/PPSF".
constexpr int BOXES[] = {24, 27, 45, 46, 47, 62, 63, 64, 65};

TEST(PolyesterAndSulfonePolymerBoxes, TogetherHold325EntriesOf282Materials) {
  const MaterialDatabase& db = DataTest::wholeDatabase();
  long entries = 0, materials = 0, separators = 0;
  for (int b : BOXES) {
    const MaterialDatabase::ListBoxRange& box = db.listBoxes[b];
    SCOPED_TRACE(b);
    entries += box.lastIndex - box.firstIndex + 1;
    materials += box.count;
    for (long i = box.firstIndex; i <= box.lastIndex; ++i) {
      const Material& m = db.materials[(FXint)i];
      EXPECT_EQ(b, m.getListBoxIndex()) << i;
      if (m.getFullName() == Material::BREAK_STRING) ++separators;
    }
  }
  EXPECT_EQ(325, entries);
  EXPECT_EQ(282, materials);
  EXPECT_EQ(43, separators);
}

}  // namespace
