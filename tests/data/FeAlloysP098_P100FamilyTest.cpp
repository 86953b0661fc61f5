// The first classes of the fourth iron and steel family, zDefineFeAlloysP098
// onwards: what each appends to list box 1 (entries, materials, separators
// and the first unique ID), alone and together in load order.  Classes not
// compiled in yet are left out.
#include <gtest/gtest.h>

#include <set>

#include "data/FeAlloysTestSupport.h"

using namespace FeAlloysTest;

namespace {

struct ClassCounts {
  int part;
  int entries, materials, separators;
  long firstId;
};

const ClassCounts CLASSES[] = {
    {98, 2, 2, 0, 1004},  // 422, 422M
    {99, 1, 1, 0, 1005},  // 430
    {100, 3, 3, 0, 1006},  // 430F, 430 Ti, 431
    {101, 5, 5, 0, 1008},  // 433, 434, 436S, 439, 439HP
    {102, 7, 7, 0, 11681},  // 440A, 440B, 440C, Cronidur 30, M314, Boehler N685, N690
    {103, 5, 5, 0, 1016},  // 441, 441 HP, 443, 444, 446
    {104, 2, 1, 1, -1},  // separator, AM-350
    {105, 1, 1, 0, 1022},  // AM-355
    {106, 1, 1, 0, 1023},  // 13-8 Mo PH
    {107, 1, 1, 0, 1024},  // 14-8 Mo PH
    {108, 1, 1, 0, 1025},  // 15-5 PH
    {109, 1, 1, 0, 1026},  // 15-7 Mo PH
    {110, 1, 1, 0, 1027},  // 17-4 PH
    {111, 1, 1, 0, 1028},  // 17-7 PH
    {112, 6, 5, 1, -1},  // separator, Gall-tough to THERMAK 17
    {113, 2, 2, 0, 1031},  // Custom 450, Custom 455
    {114, 4, 4, 0, 1033},  // Custom 465, JETHETE M-152, Stainless W, 182-FM
    {115, 5, 5, 0, 1037},  // SCF 19 Max, NAS H840, NAS NM15M, NAS NM17, Datalloy 2 ESR
    {116, 6, 5, 1, 3255},  // Staballoy AG17, 15-15HS, 15-15LC, separator, Nitronic 19D, Nitronic 30
    {117, 2, 2, 0, 12299},  // Nitronic 32, Nitronic 33
    {118, 1, 1, 0, 1043},  // Nitronic 40
    {119, 1, 1, 0, 1090},  // Nitronic 50
    {120, 7, 6, 1, 1044},  // Nitronic 60, separator, SINOXX 3816 to 4748
    {121, 7, 6, 1, 11636},  // SINOXX 4871, 4875, 4913, separator, SCF 260, 21-6-9, 18-18 Plus
    {122, 4, 4, 0, 1047},  // Type 204-Cu, Pyrowear 53, Pyrowear 675, Greek Ascoloy
    {123, 8, 7, 1, 15113},  // RR2450, S04, SAF 2707 HD, SAF 3207 HD, separator, AISI 613, 650, 653
    {124, 2, 2, 0, 1053},  // V-57, W545
    {125, 4, 3, 1, 1055},  // Ni-SPAN C alloy 902, separator, 2003, 2102
    {126, 1, 1, 0, 1056},  // 2205
    {127, 3, 3, 0, 1057},  // 2304, 2315, 2330
    {128, 4, 3, 1, 1059},  // 2507, 2515, separator, Maraging 200 (C-type)
    {129, 1, 1, 0, 1062},  // Maraging 250 (C-type)
    {130, 2, 2, 0, 1063},  // Maraging 300 and 350 (C-type)
    {131, 5, 4, 1, 1065},  // Maraging 200, 250 and 300 (T-type), separator, Incoloy
    {132, 3, 3, 0, 1069},  // Incoloy 028, ASTM B625, Incoloy 330 (RA 330)
    {133, 1, 1, 0, 1072},  // Incoloy 800
    {134, 3, 3, 0, 1073},  // Incoloy 800H & 800HT, Incoloy 801, Incoloy 802
    {135, 5, 5, 0, 1076},  // Incoloy 803, 832, 840, 864, 865
    {136, 4, 4, 0, 1080},  // Incoloy 904 (904L), 25-6Mo, 25-6HN, 27-7MO
    {137, 1, 1, 0, 1084},  // Incoloy A-286
    {138, 6, 5, 1, 1081},  // Incoloy DS, Incoloy MA 956, separator, ATI JS700, Carpenter 286-LNi alloy, Discaloy
    {139, 1, 1, 0, 1088},  // Haynes 556
    {140, 2, 2, 0, 9457},  // S-590, Haynes Multimet (N-155)
    {141, 2, 1, 1, -1},  // separator, UNS S29108
    {142, 4, 4, 0, 1091},  // UNS S30415, S30600, S30601, S30615
    {143, 3, 3, 0, 1095},  // UNS S30815, S30908, S31002
    {144, 6, 6, 0, 1098},  // UNS S31050, S31254, S31266, S31500, S31725, S31726
    {145, 1, 1, 0, 1112},  // UNS S32654
    {146, 3, 3, 0, 1113},  // UNS S32760 / J93380, 7-Mo Plus, UNS S34565
    {147, 4, 4, 0, 1116},  // UNS S35315, S40977 (3Cr12), S42010, S44627 (E-BRITE)
    {148, 9, 8, 1, -1},  // separator, X46Cr13-16, 1.4418, 1.4460, 1.4520, 1.4589, 1.4872, 1.4877, 1.7224
    {149, 8, 7, 1, 1123},  // F82H, separator, 38MnVS to 25MnCrSiVB6, Fe - 3 Mn, TRIP 9Cr, TRIP/TWIP 15Cr
    {150, 20, 16, 4, 15102},  // TWIP 8 Mn to 18 Mn, A128-E2, Fe - 18 Mn - 0.3 C, Fe - 30 Mn - 5 Al - 1 C, Fe - 20 Mn - Al - C
    {151, 15, 14, 1, -1},  // separator, Fe-Mn(-C) melts, Fe - 22 Mn to Fe - 35 Mn
    {152, 26, 18, 8, -1},  // separators, Fe-Au, Fe-Co, Fe60Co20Si8B12, Fe-Cr, Fe-Cu, Fe-Co-Cu, Fe-Ir, Fe-Ni
    {153, 20, 18, 2, 16105},  // Fe - 5 Ni to Fe - 50 Ni, separators, Fe-Cu-Ni and Fe-Ni-Cr melts
    {154, 24, 19, 5, 17524},  // Fe-Ni-Cr melts, separators, Fe-Pt, Fe-Re, Fe-Rh, Fe-Ru, Fe - 1 Si to Fe - 10 Si
    {155, 17, 15, 2, 9015},  // Fe - 12 Si to Fe - 75 Si, separators, Fe-Ni-C, Fe-Ni-Si-Cr, TRIP 590
    {156, 5, 5, 0, 1130},  // TRIP 600, TRIP 700, TRIP 780, TRIP 800, TRIP 980
    {157, 8, 8, 0, 8980},  // TRIP 1000, DUAL-TEN 590, 600, 780, 800, HSLA 100, H220LAD, HSLA 280
    {158, 8, 8, 0, 1139},  // HSLA 340, H380LAD, HSLA 550, HR CP800 SF, HR CP980 SF, DP 450, DP 500, DP 550
    {159, 6, 6, 0, 1144},  // DP 590, DP 600, DP 690, DP 780, DP 800, DP 820
    {160, 6, 6, 0, 10328},  // DP 965, DP 980, QP 980 (3GAHSS), QP 1180, DQSK, EDDS
    {161, 11, 10, 1, 1151},  // DDS to 55SiCrVNb (nine grades), separator, API 5ST CT80
    {162, 4, 3, 1, -1},  // separator, S350, S420, G500
};

}  // namespace

TEST(FeAlloysP098_P100, EachClassAppendsItsEntries) {
  for (const ClassCounts& c : CLASSES) {
    const std::string name = classNames(c.part, c.part)[0];
    if (!DataTest::isRegistered(name)) continue;
    SCOPED_TRACE(name);
    expectAppends({c.part, c.entries, c.firstId}, 60, 100, [&](const FXArray<Material>& m) {
      int materials = 0, separators = 0;
      countEntries(m, 60, 60 + c.entries, materials, separators);
      EXPECT_EQ(c.materials, materials);
      EXPECT_EQ(c.separators, separators);
    });
  }
}

TEST(FeAlloysP098_P100, TogetherInLoadOrder) {
  std::vector<std::string> family;
  int entries = 0, materials = 0;
  for (const ClassCounts& c : CLASSES) {
    const std::string name = classNames(c.part, c.part)[0];
    if (!DataTest::isRegistered(name)) continue;
    family.push_back(name);
    entries += c.entries;
    materials += c.materials;
  }
  ASSERT_FALSE(family.empty());
  FXArray<Material> m;
  const long start = 700, end = DataTest::load(m, family, start, start + 400);
  ASSERT_EQ(start + entries, end);
  int counted = 0, separators = 0;
  countEntries(m, start, end, counted, separators);
  EXPECT_EQ(materials, counted);
  std::set<long> ids;
  for (long i = start; i < end; ++i)
    if (m[(FXint)i].getUniqueID() > 0) {
      EXPECT_TRUE(ids.insert(m[(FXint)i].getUniqueID()).second);
    }
  EXPECT_EQ(-1, m[(FXint)end].getUniqueID());  // nothing written past the last entry
}
