// The Hoya fluorophosphate and phosphate crowns FCD100 to FCD515
// (zDefineGlassesP020): the four full records with their data sets by
// number, the relations of the room-temperature values, the expansion
// groups, the melts (two glasses have none), the index at eleven
// temperatures and ten wavelengths, and the transmission curves.
#include <string>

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
  static const Glasses glasses(20, 20, 40, 4);
  return glasses;
}

const long FCD100 = 14137, FCD500 = 17338, FCD505 = 14140, FCD515 = 14141;

const CountRow ROWS[] = {
    {FCD100, "Hoya FCD100", 28, 7}, {FCD500, "Hoya FCD500", 29, 7},
    {FCD505, "Hoya FCD505", 28, 7}, {FCD515, "Hoya FCD515", 28, 7},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;  // 0: the file gives none
  double tg, k, cpJ, dif, rho;
  double visHi;
  int transmissionSegments[3];  // 10, 5 and 2 mm; 0: none
};
const HoyaRow HOYA[] = {
    {FCD100, "437-951", 0, 0, 0, 677.15, 0.00867, 0.696, 0.0035289, 3.53, 0, {8, 7, 5}},
    {FCD500, "554-718", 380, 394, 503, 670.15, 0.00697, 0.563, 0.003382541, 3.660002, 776.16, {9, 8, 6}},
    {FCD505, "593-686", 556, 573, 641, 854.15, 0.00629, 0.514, 0.0029137, 4.20, 914.16, {10, 10, 0}},
    {FCD515, "593-686", 0, 0, 0, 813.15, 0.00626, 0.505, 0.0030015, 4.13, 0, {10, 10, 8}},
};

TEST(GlassesP020_Hoya, AppendsFourGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(113, total.curves);
  EXPECT_EQ(28, total.singles);
  EXPECT_EQ(str(g().byId(FCD505).getOtherNames()), str(g().byId(FCD515).getOtherNames()));
  EXPECT_EQ("554-718", str(g().byId(FCD500).getOtherNames()));
}

// FCD500 comes from the 2021 file with "984" throughout; its bulk modulus
// is E G / (3 (3 G - E)) of its moduli.
TEST(GlassesP020_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  const FXString file2021(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021);
  for (const HoyaRow& r : HOYA) {
    if (r.uid == FCD500) {
      expectHoyaRecordOf(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho,
                         file2021, "984", file2021, true);
    } else {
      expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho, false);
    }
  }
  EXPECT_EQ("glass code: 437-951", str(g().byId(FCD100).getMaterialNote()));
  DataTest::forEachDataSet(g().byId(FCD500), [&](int prop, int phase, int orientation, const BlockOfData& set) {
    EXPECT_EQ(str(file2021), str(set.getReference())) << prop << " " << phase << " " << orientation;
    EXPECT_EQ("984", str(set.getAddEditHistoryVersionStr())) << prop << " " << phase << " " << orientation;
  });
}

// FCD500's and FCD505's fourth-degree densities follow the room-temperature
// density carried along dL/L only to 2e-4 and 3e-4 (the file's own).
TEST(GlassesP020_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    const bool quartic = r.uid == FCD500 || r.uid == FCD505;
    expectFullExpansion(g(), r.uid, r.rho, 573.16, 2e-8, quartic ? 3.5e-4 : 2e-6);
    if (r.strain == 0) {
      EXPECT_EQ(nullptr, g().find(r.uid, P::VISCOSITY, 1));
    } else {
      expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, r.uid == FCD500 ? "984" : "944");
    }
  }
  for (long uid : {FCD500, FCD505})
    EXPECT_NE(std::string::npos, str(g().at(uid, P::DENSITY, 0).getEquation(0)).find("x4 ")) << uid;
}

TEST(GlassesP020_Hoya, RefractiveIndex) {
  for (const HoyaRow& r : HOYA) expectFullIndex(g(), r.uid, r.code, 1e-6);
  // FCD500's 20 C curve has two zones, split at 706 nm, and its curves
  // against temperature are cubics.
  const BlockOfData& n20 = g().at(FCD500, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
  EXPECT_EQ(2, n20.getNumOfEqu());
  EXPECT_EQ(706, n20.getTemperature(1));
  for (int o = 0; o < 10; ++o) {
    const std::string nt = str(g().at(FCD500, P::REFRACTIVE_INDEX_VS_T, 0, o).getEquation(0));
    EXPECT_NE(std::string::npos, nt.find("x3 ")) << o;
    EXPECT_EQ(std::string::npos, nt.find("x4")) << o;
  }
  // FCD505 and FCD515 share their index, text for text.
  DataTest::forEachDataSet(g().byId(FCD505), [&](int prop, int phase, int orientation, const BlockOfData& set) {
    if (prop != P::REFRACTIVE_INDEX_VS_WL && prop != P::REFRACTIVE_INDEX_VS_T) return;
    EXPECT_EQ(str(set.getEquation(0)), str(g().at(FCD515, prop, phase, orientation).getEquation(0)))
        << prop << " " << orientation;
  });
}

TEST(GlassesP020_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      if (r.transmissionSegments[q] == 0) {
        EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, q, 0));
        continue;
      }
      const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      expectHoyaTransmission(g(), r.uid, q, t.getTemperature(t.getNumOfEqu()), 1e-6);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ("0.000000000E+00", str(t.getEquation(0)));
    }
  }
  EXPECT_EQ(2500, g().at(FCD100, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(8));
  EXPECT_EQ(1550, g().at(FCD500, P::TRANSMISSION_VS_WL, 0, 0).getTemperature(9));
}

}  // namespace
