// The Hoya optical glasses E-FD2 to E-FD8 (zDefineGlassesP014): the six
// records with their data sets by number, the relations of the
// room-temperature values, the expansion groups, the melts (E-FD2's a cubic
// under the 2017 file with its own version), the index curves (E-FD4L's at
// eleven temperatures and ten wavelengths) and the transmission curves.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ReferencesGlasses.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(14, 14, 40, 6);
  return glasses;
}

const long FD4L = 15029;

const CountRow ROWS[] = {
    {14119, "Hoya E-FD2", 10, 3}, {14120, "Hoya E-FD4", 10, 7}, {FD4L, "Hoya E-FD4L", 29, 7},
    {14121, "Hoya E-FD5", 10, 7}, {14122, "Hoya E-FD7", 9, 7},  {14123, "Hoya E-FD8", 10, 7},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;
  bool thin;  // has a 2 mm transmission curve
  double visHi;
  const char* visVersion;
};
const HoyaRow HOYA[] = {
    {14119, "648-338", 555, 565, 677, 847.15, 0.00986, 0.717, 0.0049645, 2.77, true, 950.16, "952"},
    {14120, "755-275", 583, 602, 697, 881.15, 0.00943, 0.627, 0.0046563, 3.23, true, 970, "944"},
    {FD4L, "755-275", 594, 613, 700, 891.15, 0.00919, 0.629, 0.004609, 3.17, true, 973.16, "952"},
    {14121, "673-322", 557, 570, 678, 853.15, 0.0103, 0.721, 0.0049261, 2.90, true, 951, "944"},
    {14122, "640-346", 543, 561, 677, 843.15, 0.00988, 0.725, 0.0049555, 2.75, false, 950, "944"},
    {14123, "689-312", 545, 566, 665, 847.15, 0.00987, 0.708, 0.0046938, 2.97, true, 938, "944"},
};

TEST(GlassesP014_Hoya, AppendsSixGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(78, total.curves);
  EXPECT_EQ(38, total.singles);
  EXPECT_EQ(nullptr, g().find(14119, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(g().byId(14120).getOtherNames(), g().byId(FD4L).getOtherNames());
  EXPECT_EQ("15029|45|0|3", str(g().at(FD4L, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14119|26|1|-1", str(g().at(14119, P::VISCOSITY, 1).getDatasetUniqueIdentifierStr()));
}

TEST(GlassesP014_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA)
    expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho, r.uid == FD4L);

  EXPECT_NEAR(0.1498565965583174, DataChecker::value(g().at(14120, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

TEST(GlassesP014_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    if (r.uid != FD4L) {
      expectHoyaExpansion(g(), r.uid, 243, r.rho, 5e-6, 1e-11);
      EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote()));
    }
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, r.visVersion);
  }
  EXPECT_EQ(str(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2017), str(g().at(14119, P::VISCOSITY, 1).getReference()));
  expectFullExpansion(g(), FD4L, 3.17);
}

TEST(GlassesP014_Hoya, RefractiveIndexOfTheBasicRecords) {
  for (const HoyaRow& r : HOYA) {
    if (r.uid != FD4L) expectBasicIndex(g(), r.uid, r.code);
  }
}

// E-FD4L: its index at eleven temperatures and ten wavelengths; the file's
// own 20 C zones meet only within 7e-5.
TEST(GlassesP014_Hoya, RefractiveIndexOfTheFullRecord) {
  expectFullIndex(g(), FD4L, "755-275", 7e-5);
}

TEST(GlassesP014_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    EXPECT_EQ(r.thin, g().find(r.uid, P::TRANSMISSION_VS_WL, 2, 0) != nullptr) << r.uid;
    for (int q = 0; q < (r.thin ? 3 : 2); ++q) expectHoyaTransmission(g(), r.uid, q, r.uid == FD4L ? 2500 : 1550, 1e-6);
  }
  // Residues of the maker's fit, stored as written rather than as zero.
  EXPECT_EQ("2.220446049E-16", str(g().at(14119, P::TRANSMISSION_VS_WL, 1, 0).getEquation(0)));
  EXPECT_EQ("1.421085472E-14", str(g().at(14123, P::TRANSMISSION_VS_WL, 2, 0).getEquation(0)));
  EXPECT_EQ(11, g().at(FD4L, P::TRANSMISSION_VS_WL, 0, 0).getNumOfEqu());
}

}  // namespace
