// The Hoya phosphate and fluorophosphate crowns FCD600 to FCD915 and the
// dense flint FD110 (zDefineGlassesP021): the five records with their data
// sets by number, the relations of the room-temperature values, the
// expansion groups, the one melt, the index curves (the crowns' at eleven
// temperatures and ten wavelengths), the transmission curves, and the three
// data files the records cite.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "notes/ReferencesGlasses.h"
#include "support/DataTestSupport.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(21, 21, 40, 5);
  return glasses;
}

const long FCD600 = 15019, FCD615 = 17346, FCD705 = 14142, FCD915 = 17347, FD110 = 14143;

const CountRow ROWS[] = {
    {FCD600, "Hoya FCD600", 28, 7}, {FCD615, "Hoya FCD615", 28, 7}, {FCD705, "Hoya FCD705", 28, 7},
    {FCD915, "Hoya FCD915", 28, 7}, {FD110, "Hoya FD110", 10, 7},
};

enum File { F2017, F2021, F2024 };
struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;  // 0: the file gives none
  double tg, k, cpJ, dif, rho;       // rho: the file's density as its curve carries it at 293 K
  File file;
  double expansionHi;
  int transmissionSegments[3];
};
const HoyaRow HOYA[] = {
    {FCD600, "594-605", 0, 0, 0, 782.15, 0.00564, 0.483, 0.002855, 4.08996, F2021, 573, {10, 10, 8}},
    {FCD615, "571-716", 0, 0, 0, 793.15, 0.00612, 0.523, 0.0028471, 4.10995, F2024, 573, {11, 8, 7}},
    {FCD705, "550-755", 0, 0, 0, 816.15, 0.00806, 0.563, 0.0035003, 4.08994, F2017, 573.16, {10, 10, 10}},
    {FCD915, "481-853", 0, 0, 0, 707.15, 0.00784, 0.701, 0.0030391, 3.68, F2024, 573, {8, 8, 5}},
    {FD110, "785-257", 566, 582, 677, 864.15, 0.0106, 0.694, 0.0047434, 3.22, F2017, 573.16, {10, 10, 7}},
};

TEST(GlassesP021_Hoya, AppendsFiveGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(122, total.curves);
  EXPECT_EQ(35, total.singles);
  for (const HoyaRow& r : HOYA)
    EXPECT_EQ(r.uid != FD110, g().find(r.uid, P::VISCOSITY, 1) == nullptr) << r.uid;
}

// FCD600 cites the 2021 file with "952", FCD615 and FCD915 the 2024 file
// with "984" in every data set, FCD705 and FD110 the 2017 file with "944"
// (FD110's melt "952"); the transmission of the others the 2021 file.
TEST(GlassesP021_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  const FXString file2024(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024);
  for (const HoyaRow& r : HOYA) {
    if (r.file == F2024) {
      expectHoyaRecordOf(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho,
                         file2024, "984", file2024);
      DataTest::forEachDataSet(g().byId(r.uid), [&](int prop, int, int orientation, const BlockOfData& set) {
        EXPECT_EQ(str(file2024), str(set.getReference())) << r.uid << " " << prop << " " << orientation;
        EXPECT_EQ("984", str(set.getAddEditHistoryVersionStr())) << r.uid << " " << prop << " " << orientation;
      });
    } else {
      expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho,
                       r.file == F2021);
    }
  }
  EXPECT_EQ("glass code: 594-605", str(g().byId(FCD600).getMaterialNote()));
}

// The 2024 file rounds FCD615's mean coefficient to 2.05e-8 of
// dL/L / (T - 293 K) (its own).
TEST(GlassesP021_Hoya, ExpansionDensityAndMelt) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    if (r.uid == FD110) {
      expectHoyaExpansion(g(), r.uid, 243, r.rho, 5e-6, 1e-11);
      EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote()));
    } else {
      expectFullExpansion(g(), r.uid, r.rho, r.expansionHi, r.uid == FCD615 ? 2.1e-8 : 2e-8);
    }
  }
  expectMeltOn(g(), FD110, 566, 582, 677, 950.16, "952");
}

// The zones of FCD600's 20 C curve (the 2021 file's) meet within 7.8e-6.
TEST(GlassesP021_Hoya, RefractiveIndex) {
  for (const HoyaRow& r : HOYA)
    if (r.uid != FD110) expectFullIndex(g(), r.uid, r.code, r.uid == FCD600 ? 8e-6 : 1e-6);
  expectBasicIndex(g(), FD110, "785-257");
  EXPECT_EQ(404, g().at(FD110, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getTemperature(0));
  // FCD915's own curves at 643.9 and 656.3 nm differ in their constants only,
  // and the longer wavelength has the lower index.
  const int NT = P::REFRACTIVE_INDEX_VS_T;
  const BlockOfData& a = g().at(FCD915, NT, 0, 7);
  const BlockOfData& b = g().at(FCD915, NT, 0, 8);
  EXPECT_NEAR(DataChecker::value(a, NT, 243) - DataChecker::value(b, NT, 243),
              DataChecker::value(a, NT, 418.16) - DataChecker::value(b, NT, 418.16), 1e-12);
  EXPECT_GT(DataChecker::value(a, NT, 293.15), DataChecker::value(b, NT, 293.15));
}

TEST(GlassesP021_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      expectHoyaTransmission(g(), r.uid, q, t.getTemperature(t.getNumOfEqu()), 1e-6);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ("0.000000000E+00", str(t.getEquation(0)));
    }
  }
}

}  // namespace
