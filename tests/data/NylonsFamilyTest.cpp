// The nylon and polyimide classes landed so far: each appends its records in
// load order, materials and separators and data sets as counted here, every
// record tagged with the family "C", and no further class of the family is
// registered without a row in this table.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/FamilyCountTable.h"
#include "data/NylonsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace NylonsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 11, 1, 105, 17941},
    {1, 4, 0, 73, 11895},
    {2, 19, 2, 87, -1},
    {3, 8, 1, 110, -1},
    {4, 10, 1, 90, 13208},
    {5, 13, 3, 88, 13217},
    {6, 7, 1, 67, -1},
    {7, 8, 0, 83, 13451},
    {8, 2, 0, 26, 13459},
    {9, 2, 1, 3, -1},
    {10, 10, 2, 64, -1},
    {11, 10, 1, 150, 13141},
    {12, 8, 1, 179, 18844},
    {13, 14, 0, 173, 13149},
    {14, 2, 0, 17, 13163},
    {15, 4, 1, 33, -1},
    {16, 10, 2, 79, -1},
    {17, 10, 2, 55, -1},
    {18, 9, 1, 100, 10417},
    {19, 4, 1, 76, 12244},
    {20, 3, 0, 88, 2024},
    {21, 6, 0, 82, 11876},
    {22, 1, 0, 97, 2031},
    {23, 15, 2, 60, -1},
    {24, 2, 0, 45, 2060},
    {25, 2, 0, 62, 2062},
    {26, 6, 0, 78, 2064},
    {27, 5, 1, 101, -1},
    {28, 5, 0, 124, 12037},
    {29, 4, 0, 90, 10014},
    {30, 5, 1, 101, 12041},
    {31, 6, 2, 97, -1},
    {32, 9, 4, 91, -1},
    {33, 4, 0, 69, 11765},
    {34, 3, 0, 79, 11769},
    {35, 10, 1, 88, 11772},
    {36, 13, 0, 71, 2073},
    {37, 1, 0, 25, 11780},
    {38, 1, 0, 55, 11781},
    {39, 1, 0, 54, 11782},
    {40, 3, 0, 66, 11783},
    {41, 6, 0, 66, 11786},
    {42, 4, 0, 73, 11788},
    {43, 4, 0, 76, 11792},
    {44, 13, 2, 85, 2088},
    {45, 12, 3, 87, 11487},
    {46, 7, 1, 101, 12872},
    {47, 3, 0, 92, 3051},
    {48, 4, 0, 107, 3065},
    {49, 2, 0, 82, 3049},
    {50, 5, 0, 103, 11844},
    {51, 3, 0, 87, 3063},
    {52, 2, 0, 39, 11812},
    {53, 1, 0, 71, 3060},
    {54, 4, 0, 105, 11813},
    {55, 6, 1, 92, 11807},
    {56, 4, 0, 102, 3057},
    {57, 5, 0, 117, 11825},
    {58, 4, 0, 104, 3296},
    {59, 4, 0, 106, 3058},
    {60, 3, 0, 86, 11818},
    {61, 5, 0, 101, 11823},
    {62, 6, 1, 82, 3054},
    {63, 4, 1, 79, -1},
    {64, 5, 1, 95, 11828},
    {65, 6, 1, 120, 11831},
    {66, 8, 2, 72, -1},
    {67, 4, 1, 80, -1},
    {68, 4, 2, 31, -1},
    {69, 2, 1, 78, -1},
    {70, 1, 0, 72, 2099},
    {71, 2, 0, 73, 2100},
    {72, 5, 0, 77, 2101},
    {73, 6, 2, 79, -1},
    {74, 4, 0, 88, 9402},
    {75, 8, 2, 99, 9406},
    {76, 3, 1, 87, -1},
    {77, 2, 0, 81, 1999},
    {78, 5, 0, 83, 2001},
    {79, 3, 0, 83, 2003},
    {80, 4, 1, 95, -1},
    {81, 5, 1, 72, 2009},
    {82, 1, 0, 24, 2013},
    {83, 2, 0, 75, 2014},
    {84, 2, 0, 28, 9408},
    {85, 1, 0, 74, 2015},
    {86, 5, 0, 86, 9410},
    {87, 16, 5, 157, 3309},
    {88, 9, 3, 151, -1},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(NylonsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// The separator before the harp strings, which close the family, is the
// one record its definition gives no family tag.
TEST(NylonsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  std::string previous;
  FamilyCountTable::expectAppendInLoadOrder(
      FamilyCountTable::rowsOf(LANDED), className, atomicWeights(), [&](const Material& r, bool separator) {
        const bool untagged = separator && previous == "Zytel ST801HS";
        previous = str(r.getFullName());
        if (separator) expectSeparator(r, untagged ? "" : family());
        if (!untagged) {
          EXPECT_EQ(family(), str(r.getElementFamily()));
        }
      });
}

// Every material names its polymer: a generic polymer type, a composition,
// and a molecular weight exactly when the composition states one.
TEST(NylonsFamily, MaterialsNameTheirPolymer) {
  FXArray<Material> m;
  const std::vector<std::string> classes = FamilyCountTable::classesOf(FamilyCountTable::rowsOf(LANDED), className);
  const long end = DataTest::load(m, classes, 0, 500, atomicWeights());
  for (long i = 0; i < end; ++i) {
    const Material& r = m[(FXint)i];
    if (r.getFullName() == Material::BREAK_STRING) continue;
    SCOPED_TRACE(str(r.getFullName()));
    EXPECT_NE(0, (int)r.getGenericPolymerType());
    const std::string composition = str(r.getComposition());
    // The UPILEX films', the printed UltiMaker filament's and the nylon harp
    // strings' definitions give no composition.
    const bool noComposition = r.getUniqueID() == 17324 || r.getUniqueID() == 17325 || r.getUniqueID() == 15594 ||
                               r.getUniqueID() == 15165;
    EXPECT_EQ(noComposition, composition.empty());
    if (composition.find("MW =") != std::string::npos) {
      EXPECT_GT(r.getMolecularWeight(), 100.0);
    } else {
      EXPECT_EQ(0.0, r.getMolecularWeight());
    }
  }
}

}  // namespace
