// The thiols, sulfides and thiophenes of zDefineOrganicsHydrocarbonsP089:
// the separator and the seventeen records with their identity, the C H S
// composition of each formula with its molecular weight, the points given
// in degrees Celsius stored in kelvin; the version of each record's sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP089_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p089;
using p085::Row;

constexpr int C = 5, H = 0, S = 15;
// g/mol, as the compositions print them.
constexpr double MW_C2H4S = 60.11, MW_C2H6S_PRINTED = 62.13, MW_C3H6S = 74.14,
                 MW_C3H8S_PRINTED = 76.16, MW_C4H4S = 84.14, MW_C4H8S = 88.17,
                 MW_C4H10S_PRINTED = 90.183, MW_C5H6S = 98.16,
                 MW_C5H10S = 102.194, MW_C5H12S_PRINTED = 104.21;

// Eighteen records, the separator first: unique ID -1, the break name, the
// C H family and no property; the unique IDs do not follow the records.
TEST(OrganicsHydrocarbonsP089_SulfurCompounds, TheRecordsInOrder) {
  ASSERT_EQ(run().start() + RECORDS, run().end());
  EXPECT_EQ(1, run().separators());
  for (int i = 0; i < RECORDS; ++i)
    EXPECT_EQ(UIDS[i], run().record(i).getUniqueID()) << i;
  const Material &s = run().record(0);
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ(0, countSets(s).curves + countSets(s).singles);
}

// Each record's identity; the Celsius points stored plus 273.15, no
// melting point for thiacyclobutane and cyclopentanethiol, ethanethiol's
// note its critical point.
TEST(OrganicsHydrocarbonsP089_SulfurCompounds, TheIdentities) {
  // clang-format off
  const Row ROWS[] = {
      {1, THIIRANE, "CC(C2H4S)CC (thiacyclopropane)", "420-12-2", "206-993-9", "C H S", "thiirane Ethylene sulphide", {{C, 2}, {H, 4}, {S, 1}}, 164.15, 330.15, MW_C2H4S, 1, 1},
      {2, ETHANETHIOL, "CC(C2H6S)CC (ethanethiol)", "75-08-1", "200-837-3", "C H S", "Ethyl mercaptan Mercaptoethane Ethyl sulfhydrate ethyl hydrosulfide ethyl thioalcohol thioethanol thioethyl alcohol", {{C, 2}, {H, 6}, {S, 1}}, 126, 307.6, MW_C2H6S_PRINTED, 14, 0, {499.2, 5.5}},
      {3, DIMETHYL_SULFIDE, "CC(C2H6S)CC (dimethyl sulfide)", "75-18-3", "200-846-2", "C H S", "2-Thiapropane DMS", {{C, 2}, {H, 6}, {S, 1}}, 175.15, 311.15, MW_C2H6S_PRINTED, 5, 1},
      {4, THIETANE, "CC(C3H6S)CC (thiacyclobutane)", "287-27-4", "206-015-0", "C H S", "Thietane Trimethylene sulfide", {{C, 3}, {H, 6}, {S, 1}}, 0, 367, MW_C3H6S, 1, 1},
      {5, METHYLTHIOETHANE, "CC(C3H8S)CC (methylthioethane)", "624-89-5", "210-868-4", "C H S", "2-thiabutane", {{C, 3}, {H, 8}, {S, 1}}, 167.3, 339.75, MW_C3H8S_PRINTED, 5, 1},
      {6, THIOPHENE, "CC(C4H4S)CC (thiophene)", "110-02-1", "203-729-4", "C H S", "Thiofuran Thiole Thiacyclopentadiene", {{C, 4}, {H, 4}, {S, 1}}, 235, 358, MW_C4H4S, 3, 1},
      {7, THIOLANE, "CC(C4H8S)CC (tetrahydrothiophene)", "110-01-0", "203-728-9", "C H S", "Thiolane Thiophane Thiacyclopentane", {{C, 4}, {H, 8}, {S, 1}}, 176.95, 393.15, MW_C4H8S, 1, 1},
      {8, METHYL_PROPYL_SULFIDE, "CC(C4H10S)CC (1-methylsulfanylpropane)", "3877-15-4", "223-403-5", "C H S", "2-thiapentane Methyl propyl sulphide Methyl n-propyl sulfide", {{C, 4}, {H, 10}, {S, 1}}, 160.2, 369.15, MW_C4H10S_PRINTED, 5, 1},
      {9, DIETHYL_SULFIDE, "CC(C4H10S)CC (ethylsulfanylethane)", "352-93-2", "206-526-9", "C H S", "3-thiapentane Diethyl sulfide Ethyl sulfide ethylsulfanylethane Ethyl thioether", {{C, 4}, {H, 10}, {S, 1}}, 169.2, 365.15, MW_C4H10S_PRINTED, 5, 1},
      {10, ISOPROPYL_METHYL_SULFIDE, "CC(C4H10S)CC (isopropyl methyl sulfide)", "1551-21-9", "678-559-0", "C H S", "3-methyl-2-thiabutane", {{C, 4}, {H, 10}, {S, 1}}, 171.7, 358.15, MW_C4H10S_PRINTED, 5, 1},
      {11, METHYLTHIOPHENE_2, "CC(C5H6S)CC (2-methylthiophene)", "554-14-3", "209-063-0", "C H S", "alpha-Methylthiophene", {{C, 5}, {H, 6}, {S, 1}}, 209.75, 385.15, MW_C5H6S, 1, 1},
      {12, METHYLTHIOPHENE_3, "CC(C5H6S)CC (3-methylthiophene)", "616-44-4", "210-482-6", "C H S", "3-Thiotolene", {{C, 5}, {H, 6}, {S, 1}}, 204.15, 388.15, MW_C5H6S, 1, 1},
      {13, CYCLOPENTANETHIOL, "CC(C5H10S)CC (cyclopentanethiol)", "1679-07-8", "216-841-3", "C H S", "Cyclopentylthiol Mercaptocyclopentane Cyclopentyl mercaptan", {{C, 5}, {H, 10}, {S, 1}}, 0, 403.15, MW_C5H10S, 1, 1},
      {14, METHYLTHIOLANE_2, "CC(C5H10S)CC (2-methylthiacyclopentane)", "1795-09-1", "217-270-2", "C H S", "2-Methylthiolane 2-Methylthiophane", {{C, 5}, {H, 10}, {S, 1}}, 172.15, 405.15, MW_C5H10S, 1, 1},
      {15, METHYLTHIOLANE_3, "CC(C5H10S)CC (3-methylthiacyclopentane)", "4740-00-5", "859-683-6", "C H S", "3-Methylthiolane 3-Methyltetrahydrothiophene", {{C, 5}, {H, 10}, {S, 1}}, 191.95, 411.15, MW_C5H10S, 1, 1},
      {16, THIANE, "CC(C5H10S)CC (thiacyclohexane)", "1613-51-0", "216-561-1", "C H S", "pentamethylene sulfide thiane tetrahydrothiopyran tetrahydro-2H-thiopyran", {{C, 5}, {H, 10}, {S, 1}}, 286.15, 414.15, MW_C5H10S, 1, 1},
      {17, BUTYL_METHYL_SULFIDE, "CC(C5H12S)CC (butyl methyl sulfide)", "628-29-5", "211-034-2", "C H S", "2-Thiahexane n-Butyl methyl sulfide", {{C, 5}, {H, 12}, {S, 1}}, 175.3, 396.15, MW_C5H12S_PRINTED, 5, 1},
  };
  // clang-format on
  for (const Row &r : ROWS)
    p085::expectRecord(run(), r);
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(499.2, 5.5)),
            str(run().record(2).getMaterialNote()));
}

// Every set of the six open-chain sulfides with heat capacities carries
// version 992, every set of the other eleven 990.
TEST(OrganicsHydrocarbonsP089_SulfurCompounds, TheVersionOfEachRecordsSets) {
  const std::vector<long> SULFIDES = {
      DIMETHYL_SULFIDE, METHYLTHIOETHANE,         METHYL_PROPYL_SULFIDE,
      DIETHYL_SULFIDE,  ISOPROPYL_METHYL_SULFIDE, BUTYL_METHYL_SULFIDE};
  for (int i = 1; i < RECORDS; ++i) {
    const long uid = UIDS[i];
    const bool sulfide =
        std::find(SULFIDES.begin(), SULFIDES.end(), uid) != SULFIDES.end();
    int sets = 0;
    DataTest::forEachDataSet(run().record(i), [&](int, int, int,
                                                  const BlockOfData &d) {
      ++sets;
      EXPECT_EQ(sulfide ? "992" : "990", str(d.getAddEditHistoryVersionStr()))
          << uid;
    });
    EXPECT_GT(sets, 0) << uid;
  }
}

} // namespace
