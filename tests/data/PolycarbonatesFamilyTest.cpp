// The polycarbonate classes landed so far: each appends its records in load
// order, materials and separators as counted here, and no further class of
// the family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/PolycarbonatesTestSupport.h"
#include "model/Material.h"

namespace {

using namespace PolycarbonatesTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 5, 1, 70, 1792},
    {1, 3, 0, 76, 13657},
    {2, 3, 0, 89, 13659},
    {3, 2, 0, 74, 13616},
    {4, 2, 0, 70, 13618},
    {5, 3, 0, 78, 13621},
    {6, 7, 3, 72, -1},
    {7, 5, 1, 87, 13643},
    {8, 5, 0, 96, 13735},
    {9, 4, 0, 87, 13736},
    {10, 4, 0, 85, 13640},
    {11, 5, 0, 94, 13738},
    {12, 3, 0, 76, 13645},
    {13, 5, 0, 95, 13753},
    {14, 5, 0, 94, 13758},
    {15, 7, 1, 93, 13763},
    {16, 5, 1, 93, 13769},
    {17, 3, 0, 66, 13772},
    {18, 3, 0, 86, 13627},
    {19, 4, 0, 86, 13773},
    {20, 4, 0, 92, 13776},
    {21, 4, 0, 86, 13778},
    {22, 4, 0, 79, 13629},
    {23, 5, 1, 85, 13634},
    {24, 3, 1, 19, 13784},
    {25, 2, 1, 96, -1},
    {26, 4, 0, 92, 12669},
    {27, 5, 1, 92, 12673},
    {28, 5, 1, 92, -1},
    {29, 3, 0, 69, 12688},
    {30, 2, 1, 102, -1},
    {31, 4, 0, 92, 12691},
    {32, 2, 0, 46, 12695},
    {33, 2, 1, 102, -1},
    {34, 2, 1, 101, -1},
    {35, 4, 0, 88, 12699},
    {36, 5, 1, 92, 12703},
    {37, 2, 1, 104, -1},
    {38, 4, 0, 92, 12708},
    {39, 4, 1, 69, 12712},
    {40, 2, 1, 102, -1},
    {41, 4, 0, 92, 12714},
    {42, 5, 1, 92, 12718},
    {43, 8, 2, 90, -1},
    {44, 5, 1, 92, -1},
    {45, 7, 2, 107, 9986},
    {46, 5, 0, 105, 11944},
    {47, 5, 1, 90, 11949},
    {48, 5, 1, 90, 12678},
    {49, 6, 1, 99, 11935},
    {50, 6, 1, 93, 11985},
    {51, 7, 2, 89, 11953},
    {52, 5, 1, 88, 9975},
    {53, 6, 1, 99, 12682},
    {54, 6, 1, 75, 11959},
    {55, 6, 1, 80, 11956},
    {56, 7, 2, 75, 11965},
    {57, 7, 1, 90, 11971},
    {58, 7, 2, 75, 11976},
    {59, 6, 1, 94, 11981},
    {60, 4, 0, 92, 9992},
    {61, 6, 1, 91, 9990},
    {62, 7, 2, 75, -1},
    {63, 6, 1, 75, 11995},
    {64, 7, 1, 90, -1},
    {65, 7, 1, 90, 12011},
    {66, 6, 0, 86, 12017},
    {67, 6, 2, 86, -1},
    {68, 4, 0, 88, 13656},
    {69, 4, 0, 94, 13702},
    {70, 3, 0, 78, 13649},
    {71, 5, 0, 98, 13786},
    {72, 4, 0, 89, 13710},
    {73, 3, 0, 79, 13653},
    {74, 1, 0, 36, 13655},
    {75, 6, 2, 95, -1},
    {76, 2, 0, 65, 13684},
    {77, 3, 0, 74, 13685},
    {78, 3, 1, 67, -1},
    {79, 2, 0, 78, 13664},
    {80, 2, 0, 78, 13795},
    {81, 3, 0, 70, 13796},
    {82, 3, 0, 95, 13666},
    {83, 2, 0, 62, 13801},
    {84, 2, 0, 67, 13803},
    {85, 2, 0, 79, 13671},
    {86, 2, 0, 67, 13667},
    {87, 2, 0, 62, 13668},
    {88, 2, 0, 86, 13808},
    {89, 2, 0, 67, 13672},
    {90, 2, 0, 79, 13673},
    {91, 3, 0, 91, 13811},
    {92, 3, 0, 91, 13813},
    {93, 2, 0, 86, 13816},
    {94, 3, 1, 86, -1},
    {95, 2, 0, 67, 13819},
    {96, 2, 0, 67, 13821},
    {97, 3, 0, 96, 13823},
    {98, 6, 1, 98, 13826},
    {99, 2, 0, 84, 13676},
    {100, 2, 0, 70, 13829},
    {101, 2, 0, 84, 13681},
    {102, 2, 0, 66, 13831},
    {103, 2, 0, 67, 13680},
    {104, 3, 1, 78, 13683},
    {105, 2, 0, 69, 13688},
    {106, 3, 1, 73, 13835},
    {107, 2, 0, 82, 13690},
    {108, 4, 1, 86, 13693},
    {109, 4, 1, 92, 13838},
    {110, 6, 0, 112, 13841},
    {111, 7, 0, 95, 13846},
    {112, 4, 1, 83, -1},
    {113, 4, 1, 87, 13699},
    {114, 4, 0, 92, 13855},
    {115, 8, 3, 85, 13859},
    {116, 3, 0, 95, 13862},
    {117, 3, 0, 70, 13865},
    {118, 7, 1, 87, 13868},

    // P119 and later
    {119, 7, 1, 97, -1},
    {120, 5, 1, 85, 13879},
    {121, 3, 1, 83, -1},
    {122, 4, 0, 83, 13881},
    {123, 3, 1, 78, -1},
    {124, 7, 2, 92, 13885},
    {125, 6, 1, 81, 13889},
    {126, 6, 2, 84, 13894},
    {127, 3, 1, 66, -1},
    {128, 4, 0, 84, 13899},
    {129, 4, 0, 96, 13903},
    {130, 5, 1, 84, 13907},
    {131, 6, 2, 92, 13920},
    {132, 4, 0, 89, 9995},
    {133, 4, 0, 92, 12724},
    {134, 5, 1, 86, 9998},
    {135, 6, 1, 97, 10001},
    {136, 5, 0, 95, 12727},
    {137, 7, 1, 100, 10007},
    {138, 6, 1, 102, 10012},
    {139, 7, 2, 92, 12730},
    {140, 6, 1, 87, -1},
    {141, 6, 0, 90, 12097},

    // P142 and later
    {142, 5, 0, 95, 12103},
    {143, 6, 0, 88, 12108},
    {144, 5, 0, 80, 12114},
    {145, 5, 0, 79, 12119},
    {146, 4, 0, 60, 12124},
    {147, 5, 1, 83, 12128},
};

std::string className(int part) { return classNames(part, part)[0]; }

TEST(PolycarbonatesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// The first two polycarbonate subsystems, complete: P000 to P028 append 119
// records, 12 of them separators, and P029 to P059 149 records, 29 of them
// separators; 268 records, 227 materials and 41 separators together.
TEST(PolycarbonatesFamily, TheFirstTwoSubsystemsAreComplete) {
  struct Subsystem {
    int first, last;
    long records, separators;
  };
  const Subsystem subsystems[] = {{0, 28, 119, 12}, {29, 59, 149, 29}};
  long records = 0, separators = 0;
  for (const Subsystem& s : subsystems) {
    SCOPED_TRACE(s.first);
    long own = 0, breaks = 0;
    int classes = 0;
    for (const FamilyCountTable::ClassRow& c : LANDED)
      if (c.part >= s.first && c.part <= s.last) {
        ++classes;
        own += c.records;
        breaks += c.separators;
      }
    EXPECT_EQ(s.last - s.first + 1, classes);
    EXPECT_EQ(s.records, own);
    EXPECT_EQ(s.separators, breaks);
    records += own;
    separators += breaks;
  }
  EXPECT_EQ(268, records);
  EXPECT_EQ(41, separators);
  EXPECT_EQ(227, records - separators);
}

// The third polycarbonate subsystem, zDefinePolycarbonatesP060 to P090
// loaded together: 113 entries of the list box, 102 materials and 11
// separators, as the rows of the table add up.
TEST(PolycarbonatesFamily, TheThirdSubsystemIsComplete) {
  const Polycarbonates together(60, 90, 8, 113);
  long entries = 0, separators = 0;
  int classes = 0;
  for (const FamilyCountTable::ClassRow& c : LANDED)
    if (c.part >= 60 && c.part <= 90) {
      ++classes;
      entries += c.records;
      separators += c.separators;
    }
  EXPECT_EQ(31, classes);
  EXPECT_EQ(113, entries);
  EXPECT_EQ(11, separators);
  ASSERT_EQ(together.start() + 113, together.end());
  int materials = 0, breaks = 0;
  for (int i = 0; i < 113; ++i) {
    const Material& r = together.record(i);
    (r.getFullName() == Material::BREAK_STRING ? breaks : materials) += 1;
  }
  EXPECT_EQ(102, materials);
  EXPECT_EQ(11, breaks);
}

// The generic polymer type of the PC+ASA blends, named after their ASA, and
// that of a PC/PBT blend named after its PBT.
constexpr int PC_ASA_BLEND = 4, PC_PBT_BLEND = 43;

// Every material is tagged "C", every separator "C" or, in the Iupilon
// grades, "C H"; a separator carries nothing else, and every material names
// a polycarbonate type (or, for a PC+ASA or PC/PBT blend, the ASA or PBT
// type) and a composition (all but two) without a molecular weight.
TEST(PolycarbonatesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              const std::string family = str(r.getElementFamily());
                                              if (separator) {
                                                EXPECT_TRUE(family == "C" || family == "C H") << family;
                                                return;
                                              }
                                              EXPECT_EQ("C", family);
                                              const int type = (int)r.getGenericPolymerType();
                                              const bool blend = type == PC_ASA_BLEND || type == PC_PBT_BLEND;
                                              EXPECT_TRUE((type >= 45 && type <= 49) || blend) << type;
                                              // Makrolon Ai2497 ST (18840), AX ST (18842) and
                                              // the printing filament PC White 1642 (15591)
                                              // alone are given no composition.
                                              const long id = r.getUniqueID();
                                              const bool none = id == 18840 || id == 18842 || id == 15591;
                                              EXPECT_EQ(none, str(r.getComposition()).empty());
                                              EXPECT_EQ(0.0, r.getMolecularWeight());
                                            });
}

// The classes `first` to `last` loaded on their own: `entries` entries of
// the list box, `separators` of them separators and the rest materials, as
// the rows of the table add up.
void expectLoadedAlone(int first, int last, long entries, long separators) {
  long rowEntries = 0, rowSeparators = 0;
  int classes = 0;
  for (const FamilyCountTable::ClassRow& c : LANDED)
    if (c.part >= first && c.part <= last) {
      ++classes;
      rowEntries += c.records;
      rowSeparators += c.separators;
    }
  EXPECT_EQ(last - first + 1, classes);
  EXPECT_EQ(entries, rowEntries);
  EXPECT_EQ(separators, rowSeparators);
  const Polycarbonates alone(first, last, 8, (int)entries);
  ASSERT_EQ(alone.start() + entries, alone.end());
  long breaks = 0;
  for (int i = 0; i < (int)entries; ++i) breaks += alone.record(i).getFullName() == Material::BREAK_STRING ? 1 : 0;
  EXPECT_EQ(separators, breaks);
}

// The Makrolon classes zDefinePolycarbonatesP091 to P118: 98 entries, 86
// materials and 12 separators.
TEST(PolycarbonatesFamily, TheClassesFromP091ToP118LoadOnTheirOwn) { expectLoadedAlone(91, 118, 98, 12); }

// The classes zDefinePolycarbonatesP119 to P147, the family's last: 149
// entries, 128 materials and 21 separators; with P091 to P118, 247 entries,
// 214 materials and 33 separators.
TEST(PolycarbonatesFamily, TheClassesFromP119ToP147LoadOnTheirOwn) { expectLoadedAlone(119, 147, 149, 21); }

}  // namespace
