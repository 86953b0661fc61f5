// The refractory, intermetallic, high-entropy alloy and metallic glass data
// together: every class the load order names for list boxes 17, 18, 19 and
// 95 is compiled in, and loaded in that order they append 556 entries, 458
// of them materials, each of the four families into its own list box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/WeightedClassRun.h"
#include "loader/LoadOrder.h"

namespace {

struct Box {
  int listBoxId;
  const char* prefix;
  int classes, entries, materials;
};

const Box BOXES[] = {{17, "zDefineIntermetallicsAlloysP", 9, 170, 147},
                     {18, "zDefineRefractoryAlloysP", 26, 297, 238},
                     {19, "zDefineHighEntropyEquiatomicAlloysP", 6, 62, 51},
                     {95, "zDefineMetallicGlassesP", 2, 27, 22}};

}  // namespace

TEST(RefractoryIntermetallicHighEntropyMetallicGlassData, FillTheirFourListBoxes) {
  int n = 0;
  const LoadOrderFamily* families = LoadOrder::families(n);
  int entries = 0, materials = 0;
  for (const Box& b : BOXES) {
    SCOPED_TRACE(b.prefix);
    const LoadOrderFamily* family = nullptr;
    for (int f = 0; f < n; ++f)
      if (std::string(families[f].classPrefix) == b.prefix) family = &families[f];
    ASSERT_NE(nullptr, family);
    EXPECT_EQ(b.listBoxId, family->listBoxId);
    std::vector<std::string> classes;
    for (int part = family->firstPart; part <= family->lastPart; ++part) {
      char name[LoadOrder::MAX_CLASS_NAME];
      LoadOrder::className(*family, part, name);
      EXPECT_TRUE(DataTest::isRegistered(name)) << name;
      classes.push_back(name);
    }
    EXPECT_EQ(b.classes, (int)classes.size());
    FXArray<Material> m;
    const long start = 50,
               end = DataTest::load(m, classes, start, start + b.entries + 20, ElementTest::atomicWeights());
    int own = 0;
    for (long i = start; i < end; ++i)
      if (m[(FXint)i].getUniqueID() > 0) ++own;
    EXPECT_EQ(b.entries, end - start);
    EXPECT_EQ(b.materials, own);
    entries += (int)(end - start);
    materials += own;
  }
  EXPECT_EQ(556, entries);
  EXPECT_EQ(458, materials);
}
