// The glass classes landed so far: each appends its records in load order,
// materials and separators as counted here, every record in a glass family
// ("... GLASSES"), and no further class of the family is registered without
// a row in this table.
#include <string>

#include <gtest/gtest.h>

#include "data/FamilyCountTable.h"
#include "data/GlassesTestSupport.h"
#include "data/SubsystemListBoxes.h"
#include "model/Material.h"

namespace {

using namespace GlassesTest;

// Class number, records, of which separators, data sets (-1: not counted)
// and the first record's unique ID.
const FamilyCountTable::ClassRow LANDED[] = {
    {0, 11, 1, -1, 1407},
    {1, 7, 0, -1, 1412},
    {2, 16, 0, -1, 10597},
    {3, 14, 0, -1, 14971},
    {4, 7, 0, -1, 1419},
    {5, 7, 1, -1, 1405},
    {6, 18, 2, -1, 14985},
    {7, 25, 1, -1, 14995},
    {8, 5, 0, -1, 1414},
    {9, 5, 1, -1, -1},
    {10, 6, 1, -1, -1},
    {11, 8, 0, -1, 14090},
    {12, 10, 1, -1, 14118},
    {13, 7, 0, -1, 14109},
    {14, 6, 0, -1, 14119},
    {15, 5, 0, -1, 14115},
    {16, 3, 0, -1, 15024},
    {17, 6, 0, -1, 14126},
    {18, 6, 1, -1, 14131},
    {19, 3, 0, -1, 14139},
    {20, 4, 0, -1, 14137},
    {21, 5, 0, -1, 15019},
    {22, 4, 0, -1, 14144},
    {23, 3, 0, -1, 14147},
    {24, 2, 0, -1, 14149},
    {25, 4, 0, -1, 14150},
    {26, 4, 0, -1, 14151},
    {27, 8, 1, -1, 14154},
    {28, 2, 0, -1, 14158},
    {29, 9, 1, -1, 14164},
    {30, 4, 0, -1, 14170},
    {31, 2, 0, -1, 14174},
    {32, 4, 0, -1, 17353},
    {33, 5, 1, -1, 15028},
    {34, 7, 1, 155, 14178},
    {35, 4, 0, 124, 17355},
    {36, 6, 1, 140, 14186},
    {37, 4, 0, 144, 14200},
    {38, 3, 0, 108, 14193},
    {39, 3, 0, 108, 17358},
    {40, 4, 0, 144, 14196},
    {41, 2, 0, 72, 14198},
    {42, 1, 0, 36, 14201},
    {43, 4, 1, 108, -1},
    {44, 4, 1, 108, -1},
    {45, 4, 1, 105, -1},
    {46, 4, 1, 108, -1},
    {47, 3, 1, 72, -1},
    {48, 4, 1, 108, -1},
    {49, 4, 1, 108, -1},
    {50, 3, 1, 34, -1},
    {51, 4, 1, 108, -1},
    {52, 11, 4, 119, -1},
    {53, 4, 1, 89, 15023},
    {54, 2, 0, 72, 14235},
    {55, 7, 2, 85, -1},
    {56, 6, 2, 87, -1},
    {57, 8, 2, 102, -1},
    {58, 4, 1, 108, -1},
    {59, 10, 3, 138, -1},
    {60, 7, 2, 139, -1},
    {61, 8, 3, 142, 14263},
    {62, 13, 4, 145, 14265},
    {63, 23, 4, 122, 14273},
    {64, 16, 2, 70, 14463},
    {65, 26, 4, 68, -1},
    {66, 19, 1, 72, 14564},
    {67, 15, 0, 75, 14502},
    {68, 16, 1, 75, -1},
    {69, 20, 2, 66, 14529},
    {70, 26, 6, 54, -1},
    {71, 22, 4, 54, -1},
    {72, 4, 1, 83, -1},
    {73, 3, 0, 83, 13949},
    {74, 3, 0, 84, 13933},
    {75, 3, 0, 84, 13945},
    {76, 3, 0, 84, 13954},
    {77, 3, 0, 84, 13975},
    {78, 3, 0, 83, 13978},
    {79, 3, 0, 84, 13923},
    {80, 3, 0, 84, 13925},
    {81, 3, 0, 84, 13944},
    {82, 3, 0, 84, 13940},
    {83, 3, 0, 84, 13943},
    {84, 3, 0, 82, 14024},
    {85, 3, 0, 84, 14027},
    {86, 3, 0, 83, 14019},
    {87, 3, 0, 84, 14030},
    {88, 3, 0, 83, 14017},
    {89, 3, 0, 83, 14015},
    {90, 3, 0, 84, 14008},
    {91, 3, 0, 84, 14011},
    {92, 3, 0, 83, 14005},
    {93, 3, 0, 84, 14039},
    {94, 3, 0, 84, 14042},
    {95, 3, 0, 84, 14045},
    {96, 3, 0, 84, 14048},
    {97, 3, 0, 84, 14036},
    {98, 3, 0, 84, 14052},
    {99, 3, 0, 84, 14046},
    {100, 3, 0, 84, 14057},
    {101, 3, 0, 84, 14059},
    {102, 3, 0, 84, 14062},
    {103, 3, 0, 84, 14018},
    {104, 3, 0, 84, 13974},
    {105, 3, 0, 84, 13971},
    {106, 3, 0, 84, 13928},
    {107, 3, 0, 82, 13931},
    {108, 3, 0, 84, 13981},
    {109, 3, 0, 84, 13984},
    {110, 3, 0, 84, 13987},
    {111, 3, 0, 84, 13990},
    {112, 3, 0, 84, 13993},
    {113, 3, 0, 84, 13998},
    {114, 3, 0, 84, 14001},
    {115, 3, 0, 84, 13956},
    {116, 3, 0, 84, 13959},
    {117, 2, 0, 56, 13962},
    {118, 2, 0, 56, 13964},
    {119, 5, 1, 107, 13966},
    {120, 4, 0, 108, 14067},
    {121, 4, 0, 108, 14074},
    {122, 4, 0, 108, 14080},
    {123, 4, 0, 108, 14084},
    {124, 4, 0, 108, 14073},
    {125, 2, 1, 24, -1},
    {126, 2, 0, 48, 10792},
    {127, 3, 0, 72, 10794},
    {128, 4, 0, 95, 10797},
    {129, 3, 0, 72, 10801},
    {130, 4, 0, 96, 10804},
    {131, 4, 1, 74, 10808},
    {132, 4, 0, 100, 10811},
    {133, 3, 0, 75, 10815},
    {134, 4, 0, 100, 10818},
    {135, 3, 0, 75, 10822},
    {136, 4, 0, 100, 10825},
    {137, 4, 0, 100, 10829},
    {138, 4, 0, 96, 10833},
    {139, 4, 0, 97, 10837},
    {140, 4, 0, 98, 10841},
    {141, 4, 0, 99, 10845},
    {142, 4, 0, 99, 10849},
    {143, 4, 0, 100, 10853},
    {144, 3, 0, 75, 10857},
    {145, 4, 0, 99, 10860},
    {146, 4, 0, 99, 10864},
    {147, 3, 0, 75, 10868},
    {148, 4, 0, 100, 10871},
    {149, 3, 0, 75, 10875},
    {150, 4, 0, 99, 10878},
    {151, 3, 0, 74, 10882},
    {152, 4, 0, 98, 10885},
    {153, 3, 0, 75, 10889},
    {154, 4, 0, 100, 10892},
    {155, 3, 0, 75, 10896},
    {156, 4, 0, 100, 10899},
    {157, 4, 0, 97, 10903},
    {158, 4, 0, 100, 10907},
    {159, 4, 0, 98, 10911},
    {160, 4, 0, 99, 10915},
    {161, 3, 0, 74, 10919},
    {162, 4, 0, 100, 10922},
    {163, 3, 0, 75, 10926},
    {164, 4, 0, 100, 10929},
    {165, 3, 0, 75, 10933},
    {166, 4, 0, 100, 10936},
    {167, 3, 0, 75, 10940},
    {168, 4, 0, 100, 10943},
    {169, 5, 1, 42, -1},
    {170, 4, 1, 24, -1},
    {171, 21, 2, 64, -1},
    {172, 16, 3, 82, -1},
    {173, 12, 0, 79, 14772},
    {174, 12, 0, 92, 14776},
    {175, 8, 0, 98, 14733},
    {176, 8, 0, 97, 10640},
    {177, 10, 0, 93, 14738},
    {178, 12, 0, 77, 14701},
    {179, 9, 0, 90, 14745},
    {180, 6, 0, 64, 14750},
    {181, 7, 2, 83, 14762},
    {182, 5, 0, 103, 10718},
    {183, 7, 2, 83, -1},
    {184, 5, 0, 94, 10785},
    {185, 4, 0, 84, 10786},
    {186, 5, 1, 84, -1},
    {187, 5, 0, 103, 13720},
    {188, 5, 0, 99, 10685},
    {189, 5, 0, 95, 10669},

    // P190 and later
    {190, 5, 0, 103, 13721},
    {191, 5, 0, 97, 10724},
    {192, 5, 0, 103, 10727},
    {193, 5, 0, 105, 10703},
    {194, 5, 0, 101, 10708},
    {195, 5, 0, 100, 10712},
    {196, 5, 0, 105, 10735},
    {197, 4, 0, 82, 10740},
    {198, 5, 0, 100, 10743},
    {199, 4, 0, 84, 10668},
    {200, 5, 0, 105, 10750},
    {201, 4, 0, 84, 10754},
    {202, 5, 0, 101, 10758},
    {203, 4, 0, 82, 10761},
    {204, 5, 0, 103, 10688},
    {205, 5, 0, 100, 10691},
    {206, 5, 0, 98, 10700},
    {207, 5, 0, 96, 10778},

    // P208 and later
    {208, 6, 1, 101, 10780},
    {209, 4, 0, 84, 10713},
    {210, 4, 0, 80, 10787},
    {211, 5, 0, 99, 10765},
    {212, 5, 1, 84, -1},
    {213, 5, 0, 93, 10770},
    {214, 5, 0, 95, 10773},
    {215, 7, 1, 93, 13731},
    {216, 10, 1, 106, -1},
    {217, 10, 1, 120, 10627},
    {218, 10, 2, 99, 10660},
    {219, 10, 3, 89, 1424},

    // P220 and later
    {220, 15, 1, 90, 14798},
    {221, 9, 1, 109, -1},
    {222, 9, 0, 137, 14286},
    {223, 7, 0, 116, 14293},
    {224, 7, 0, 110, 14300},

    // P225 and later
    {225, 8, 0, 109, 14307},
    {226, 8, 0, 112, 14315},
    {227, 8, 0, 106, 14323},
    {228, 8, 0, 112, 14331},
    {229, 8, 0, 112, 14339},
    {230, 7, 0, 119, 14347},
    {231, 7, 0, 119, 14354},
    {232, 9, 0, 146, 14361},
    {233, 8, 0, 112, 14367},

    // P234 and later
    {234, 7, 0, 95, 14378},
    {235, 8, 0, 112, 14382},
    {236, 8, 0, 124, 14390},
    {237, 7, 0, 110, 14397},
    {238, 7, 0, 113, 14404},
    {239, 3, 0, 51, 14410},

    // P240 and later
    {240, 11, 4, 73, -1},
    {241, 6, 1, 51, -1},
    {242, 28, 4, 106, -1},
    {243, 22, 3, 42, 1464},
    {244, 33, 2, 71, -1},

    // P245 and later
    {245, 34, 4, 126, -1},

    // P246 and later
    {246, 52, 7, 105, 1511},
    {247, 18, 6, 67, -1},
    {248, 14, 4, 66, -1},
    {249, 8, 2, 36, -1},
};

std::string className(int part) { return classNames(part, part)[0]; }

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(GlassesFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// The first three glass subsystems, P000 to P084, loaded in one run: 606
// entries, 534 materials and 72 separators (later classes do not count).
TEST(GlassesFamily, TheFirstThreeSubsystemsAppendTheirEntries) {
  SubsystemListBoxes::expectClassesAppend(classNames(0, 84), 606, 534, 72);
}

// The glass data of the next three subsystems, P085 to P189, loaded in one
// run: 454 entries, 439 materials and 15 separators.
TEST(GlassesFamily, TheNextThreeSubsystemsAppendTheirEntries) {
  SubsystemListBoxes::expectClassesAppend(classNames(85, 189), 454, 439, 15);
}

// The glass data of the last two subsystems, P190 to P249, loaded in one
// run: 551 entries, 502 materials and 49 separators.
TEST(GlassesFamily, TheLastTwoSubsystemsAppendTheirEntries) {
  SubsystemListBoxes::expectClassesAppend(classNames(190, 249), 551, 502, 49);
}

// The list box "Glasses" (94) of P000 to P249 holds 1475 materials and 136
// separators; the landed classes count no more, and the loaded box what they
// count.
const FamilyCountTable::ListBoxTotals GLASSES_BOX = {94, 249, 1475, 136};

TEST(GlassesFamily, TheLandedClassesFillTheListBox) {
  FamilyCountTable::expectListBoxClosedBy(FamilyCountTable::rowsOf(LANDED), className, GLASSES_BOX);
}

TEST(GlassesFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, atomicWeights(),
                                            [](const Material& r, bool separator) {
                                              // Separators carry the bare "Si" or "O" or, from the window
                                              // glasses of zDefineGlassesP245 on, no tag; Schott N-FK5
                                              // (zDefineGlassesP189) and the Eastman Kodak glasses (1450 to
                                              // 1453, zDefineGlassesP242) carry no family, the SiOC glasses
                                              // (zDefineGlassesP249) the bare "Si O C".
                                              const std::string family = str(r.getElementFamily());
                                              const long id = r.getUniqueID();
                                              const bool kodak = id >= 1450 && id <= 1453;
                                              const bool sioc = !separator && family == "Si O C";
                                              const bool unfamilied = (id == 10662 || kodak) && family.empty();
                                              const bool bare = family == "Si" || family == "O" || family.empty();
                                              const bool tagged = separator && bare;
                                              EXPECT_TRUE(endsWith(family, " GLASSES") || tagged || unfamilied ||
                                                          sioc)
                                                  << str(r.getFullName());
                                            });
}

}  // namespace
