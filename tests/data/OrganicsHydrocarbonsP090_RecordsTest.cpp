// The sulfides, thiophenes and organometallics of
// zDefineOrganicsHydrocarbonsP090: the thirty-five records in order with
// the three separators that set nothing but their name, each material's
// identity (the composition of its formula with the molecular weight, the
// points given in degrees Celsius stored in kelvin, trimethyl gallium's
// critical point), the mended boiling point of 1-naphthalenethiol and the
// version of each record's sets.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP090_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p090;
using p085::Row;

constexpr int C = 5, H = 0, N = 6, O = 7, S = 15, CU = 28, GA = 30;

// Thirty-five records; the separators at offsets 29, 31 and 33 have unique
// ID -1, the break name, no element family and no property; the unique IDs
// do not follow the records.
TEST(OrganicsHydrocarbonsP090_Records, TheRecordsInOrder) {
  ASSERT_EQ(run().start() + RECORDS, run().end());
  EXPECT_EQ(3, run().separators());
  for (int i = 0; i < RECORDS; ++i)
    EXPECT_EQ(UIDS[i], run().record(i).getUniqueID()) << i;
  for (int i : {29, 31, 33}) {
    const Material &s = run().record(i);
    EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName())) << i;
    EXPECT_EQ("", str(s.getElementFamily())) << i;
    EXPECT_EQ(0, countSets(s).curves + countSets(s).singles) << i;
  }
}

// Each material's identity: the Celsius points stored plus 273.15, no
// points for the trans dimethylthiolane, a boiling point alone for
// 2-ethylthiophene and thioanisole, a melting point alone for copper(II)
// acetylacetonate; the other names stored as given (an empty text for
// 2-ethylthiophene, a trailing blank for cyclohexanethiol, none for
// 2,5-dimethylthiophene and thioanisole).
TEST(OrganicsHydrocarbonsP090_Records, TheIdentities) {
  // clang-format off
  const Row ROWS[] = {
      {0, ETHYL_PROPYL_SULFIDE, "CC(C5H12S)CC (ethyl propyl sulfide)", "4110-50-3", "223-890-4", "C H S", "3-Thiahexane ethyl n-propyl sulfide SDS", {{C, 5}, {H, 12}, {S, 1}}, 156.1, 391.15, 104.21, 5, 1},
      {1, ETHYL_ISOPROPYL_SULFIDE, "CC(C5H12S)CC (2-ethylsulfanylpropane)", "5145-99-3", "225-917-5", "C H S", "2-methyl-3-thiapentane ethyl isopropyl sulphide", {{C, 5}, {H, 12}, {S, 1}}, 190.9, 380.15, 104.21, 5, 1},
      {2, SEC_BUTYL_METHYL_SULFIDE, "CC(C5H12S)CC (2-methylsulfanylbutane)", "10359-64-5", "", "C H S", "3-methyl-2-thiapentane 2-(Methylthio)butane sec-butyl methyl sulfide", {{C, 5}, {H, 12}, {S, 1}}, 168.15, 385.15, 104.21, 1, 1},
      {3, ISOBUTYL_METHYL_SULFIDE, "CC(C5H12S)CC (2-methyl-1-methylsulfanylpropane)", "5008-69-5", "", "C H S", "4-Methyl-2-thiapentane", {{C, 5}, {H, 12}, {S, 1}}, 168.15, 385.15, 104.21, 1, 1},
      {4, TERT_BUTYL_METHYL_SULFIDE, "CC(C5H12S)CC (2-methyl-2-methylsulfanylpropane)", "6163-64-0", "628-781-9", "C H S", "3,3-Dimethyl-2-thiabutane methyl t-butyl sulfide tert-Butyl Methyl Sulfide", {{C, 5}, {H, 12}, {S, 1}}, 191.15, 372.05, 104.21, 1, 1},
      {5, BENZENETHIOL, "CC(C6H6S)CC (benzenethiol)", "108-98-5", "203-635-3", "C H S", "Thiophenol phenylthiol Phenyl mercaptan Mercaptobenzene", {{C, 6}, {H, 6}, {S, 1}}, 258, 441, 110.17, 4, 1},
      {6, DIMETHYLTHIOPHENE, "CC(C6H8S)CC (2,5-dimethylthiophene)", "638-02-8", "211-313-9", "C H S", "", {{C, 6}, {H, 8}, {S, 1}}, 210.15, 408.15, 112.19, 1, 1},
      {7, ETHYLTHIOPHENE, "CC(C6H8S)CC (2-ethylthiophene)", "872-55-9", "212-830-2", "C H S", "", {{C, 6}, {H, 8}, {S, 1}}, 0, 406.15, 112.19, 1, 1},
      {8, CYCLOHEXANETHIOL, "CC(C6H12S)CC (cyclohexanthiol)", "1569-69-3", "216-378-7", "C H S", "Cyclohexyl mercaptan ", {{C, 6}, {H, 12}, {S, 1}}, 155.15, 431.15, 116.22, 1, 1},
      {9, CIS_DIMETHYLTHIOLANE, "CC(C6H12S)CC (2,cis-5-dimethylthiacyclopentane)", "5161-13-7", "", "C H S", "2,5-dimethylthiacyclopentane", {{C, 6}, {H, 12}, {S, 1}}, 184.15, 415.15, 116.22, 1, 1},
      {10, TRANS_DIMETHYLTHIOLANE, "CC(C6H12S)CC (2,trans-5-dimethylthiacyclopentane)", "", "", "C H S", "2,5-dimethylthiacyclopentane", {{C, 6}, {H, 12}, {S, 1}}, 0, 0, 116.22, 1, 1},
      {11, METHYLTHIANE_2, "CC(C6H12S)CC (2-methylthiane)", "5161-16-0", "", "C H S", "2-Methyltetrahydro-2H-thiopyrane 2-methylthiacyclohexane tetrahydro-2-methyl-2H-thiopyran", {{C, 6}, {H, 12}, {S, 1}}, 248, 406, 116.22, 1, 1},
      {12, METHYLTHIANE_3, "CC(C6H12S)CC (3-methylthiane)", "5258-50-4", "", "C H S", "3-Methyltetrahydro-2H-thiopyrane 3-methylthiacyclohexane tetrahydro-3-methyl-2H-thiopyran", {{C, 6}, {H, 12}, {S, 1}}, 248, 404, 116.22, 1, 1},
      {13, METHYLTHIANE_4, "CC(C6H12S)CC (4-methylthiane)", "5161-17-1", "", "C H S", "4-Methyltetrahydro-2H-thiopyrane 4-methylthiacyclohexane tetrahydro-4-methyl-2H-thiopyran", {{C, 6}, {H, 12}, {S, 1}}, 252, 432, 116.22, 1, 1},
      {14, METHYL_PENTYL_SULFIDE, "CC(C6H14S)CC (1-methylsulfanylpentane)", "1741-83-9", "672-714-6", "C H S", "2-Thiaheptane Amylmethyl sulfide Methylamyl sulfide", {{C, 6}, {H, 14}, {S, 1}}, 179.15, 418.15, 118.24, 1, 1},
      {15, BUTYL_ETHYL_SULFIDE, "CC(C6H14S)CC (1-ethylsulfanylbutane)", "638-46-0", "677-954-5", "C H S", "3-thiaheptane Butyl ethyl sulfide n-Butyl ethyl sulfide", {{C, 6}, {H, 14}, {S, 1}}, 178.15, 417.15, 118.24, 1, 1},
      {16, DIPROPYL_SULFIDE, "CC(C6H14S)CC (dipropyl sulfide)", "111-47-7", "203-873-8", "C H S", "4-thiaheptane", {{C, 6}, {H, 14}, {S, 1}}, 170.5, 416.15, 118.24, 5, 1},
      {17, ISOPROPYL_PROPYL_SULFIDE, "CC(C6H14S)CC (isopropyl n-propyl sulphide)", "5008-73-1", "", "C H S", "2-methyl-3-thiahexane Isopropyl n-propyl sulphide 1-(isopropylsulfanyl)propane 1-(propan-2-ylsulfanyl)propane 1-[(1-methylethyl)thio]propane Propyl isopropyl sulfide Isopropylpropyl sulfide", {{C, 6}, {H, 14}, {S, 1}}, 176.15, 405.15, 118.24, 1, 1},
      {18, SEC_BUTYL_ETHYL_SULFIDE, "CC(C6H14S)CC (2-ethylsulfanylbutane)", "5008-72-0", "225-685-5", "C H S", "4-methyl-3-thiahexane 2-(Ethylthio)butane s-butyl ethyl sulfide sec-Butyl ethyl sulfide", {{C, 6}, {H, 14}, {S, 1}}, 176.15, 406.75, 118.24, 1, 1},
      {19, ISOBUTYL_ETHYL_SULFIDE, "CC(C6H14S)CC (1-ethylsulfanyl-2-methylpropane)", "1613-45-2", "", "C H S", "5-Methyl-3-thiahexane 2-Methylpropyl ethyl sulfide 1-(Ethylsulfanyl)-2-methylpropane Ethyl isobutyl thioether Ethyl isobutyl sulfide", {{C, 6}, {H, 14}, {S, 1}}, 176.15, 407.35, 118.24, 1, 1},
      {20, TERT_BUTYL_ETHYL_SULFIDE, "CC(C6H14S)CC (tert-butyl ethyl sulfide)", "14290-92-7", "", "C H S", "2,2-Dimethyl-3-thiapentane 2-(ethylthio)-2-methylpropane 1-(tert-Butylthio)ethane", {{C, 6}, {H, 14}, {S, 1}}, 184.15, 393.15, 118.24, 1, 1},
      {21, DIISOPROPYL_SULFIDE, "CC(C6H14S)CC (2-propan-2-ylsulfanylpropane)", "625-80-9", "210-911-7", "C H S", "2,4-Dimethyl-3-thiapentane Diisopropyl sulfide Isopropyl sulphide 2,2'-thiodipropane", {{C, 6}, {H, 14}, {S, 1}}, 195.1, 393.15, 118.24, 5, 1},
      {22, THIOCRESOL_2, "CC(C7H8S)CC (2-methylbenzenthiol)", "137-06-4", "205-276-8", "C H S", "2-Thiocresol o-Toluenethiol 2-Methylthiophenol", {{C, 7}, {H, 8}, {S, 1}}, 288.15, 468.15, 124.2, 1, 1},
      {23, THIOCRESOL_3, "CC(C7H8S)CC (3-methylbenzenthiol)", "108-40-7", "203-578-4", "C H S", "3-Thiocresol m-Toluenethiol 3-Methylthiophenol", {{C, 7}, {H, 8}, {S, 1}}, 289.15, 469.15, 124.2, 1, 1},
      {24, THIOCRESOL_4, "CC(C7H8S)CC (4-methylbenzenthiol)", "106-45-6", "203-399-1", "C H S", "4-Thiocresol p-Toluenethiol 4-Methylthiophenol", {{C, 7}, {H, 8}, {S, 1}}, 315.15, 468.15, 124.2, 1, 1},
      {25, THIOANISOLE, "CC(C7H8S)CC (1-thiaethylbenzene)", "", "", "C H S", "", {{C, 7}, {H, 8}, {S, 1}}, 0, 462.15, 124.2, 1, 1},
      {26, NAPHTHALENETHIOL_1, "CC(C10H8S)CC (1-naphthalenethiol)", "529-36-2", "208-462-7", "C H S", "1-Thionaphthol 1-Mercaptonaphthalene naphthalene-1-thiol", {{C, 10}, {H, 8}, {S, 1}}, 288.15, 558.15, 160.23, 1, 1},
      {27, NAPHTHALENETHIOL_2, "CC(C10H8S)CC (2-naphthalenethiol)", "91-60-1", "202-082-5", "C H S", "2-Thionaphthol 2-Mercaptonaphthalene naphthalene-2-thiol", {{C, 10}, {H, 8}, {S, 1}}, 354.15, 560.15, 160.23, 1, 0},
      {28, DIBENZOTHIOPHENE, "CC(C12H8S)CC (dibenzothiophene)", "132-65-0", "205-072-9", "C H S", "Diphenylene sulfide 9-Thiafluorene alpha-Thiafluorene DBT", {{C, 12}, {H, 8}, {S, 1}}, 373.15, 605.15, 184.26, 1, 1},
      {30, ALLYL_ISOTHIOCYANATE, "CC(C4H5NS)CC (allyl isothiocyanate)", "57-06-7", "200-309-2", "C H N S", "3-Isothiocyanatoprop-1-ene Synthetic mustard oil", {{C, 4}, {H, 5}, {N, 1}, {S, 1}}, 193, 424, 99.15, 1, 1},
      {32, COPPER_ACETYLACETONATE, "CC(Cu(O2C5H7)2)CC", "13395-16-9", "236-477-9", "Cu O C H", "Copper(II) acetylacetonate Copper acetylacetonate Copper II acetylacetonate C10H14CuO4 CuO4C10H14", {{CU, 1}, {O, 4}, {C, 10}, {H, 14}}, 554, 0, 261.76, 18, 1},
      {34, TRIMETHYL_GALLIUM, "CC(Ga(CH3)3)CC (trimethyl gallium)", "1445-79-0", "215-897-6", "Ga C H", "Me3Ga TMG TMGa GaC3H9 C3H9Ga", {{C, 3}, {H, 9}, {GA, 1}}, 258, 328.8, 114.82, 3, 0, {510, 4.04}},
  };
  // clang-format on
  for (const Row &r : ROWS)
    p085::expectRecord(run(), r);
}

// The source gives 1-naphthalenethiol's boiling point as 131 C, below the
// range of its own vapour pressure; stored is the normal boiling point,
// 285 C, at which its vapour pressure is one atmosphere, as its 2-isomer's
// is at its 287 C.
TEST(OrganicsHydrocarbonsP090_Records, TheNaphthalenethiolsBoilAtOneAtmosphere) {
  for (long uid : {NAPHTHALENETHIOL_1, NAPHTHALENETHIOL_2}) {
    const Material &m = run().byId(uid);
    const BlockOfData &vp = run().at(uid, P::VAPOR_PRESSURE, LIQUID_SLOT);
    EXPECT_GT(m.getTbp(), vp.getTemperature(0)) << uid;
    EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, m.getTbp()), 760 * 0.01) << uid;
  }
  EXPECT_NEAR(558.15, run().byId(NAPHTHALENETHIOL_1).getTbp(), 1e-9);
}

// The thirteen sulfides of the TRC tables carry version 992, the other
// sulfur records and allyl isothiocyanate 990, the two organometallics
// the default.
TEST(OrganicsHydrocarbonsP090_Records, TheVersionOfEachRecordsSets) {
  for (int i = 0; i < RECORDS; ++i) {
    const long uid = UIDS[i];
    if (uid < 0) continue;
    const std::string version =
        uid >= 18413 ? "992"
        : uid == COPPER_ACETYLACETONATE || uid == TRIMETHYL_GALLIUM
            ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY)
            : "990";
    int sets = 0;
    DataTest::forEachDataSet(run().record(i), [&](int, int, int, const BlockOfData &d) {
      ++sets;
      EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << uid;
    });
    EXPECT_GT(sets, 0) << uid;
  }
}

} // namespace
