// The Hoya optical glasses E-F1 to E-FD1L (zDefineGlassesP013): the seven
// records with their data sets by number, the relations of the
// room-temperature values, the expansion groups, the melts, the index curves
// (E-FD1L's at eleven temperatures and ten wavelengths) and the transmission
// curves.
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
  static const Glasses glasses(13, 13, 40, 7);
  return glasses;
}

const long FD1L = 15026;

const CountRow ROWS[] = {
    {14109, "Hoya E-F1", 9, 7},  {14110, "Hoya E-F2", 10, 3},  {14111, "Hoya E-F3", 9, 7},    {14112, "Hoya E-F5", 10, 7},
    {14113, "Hoya E-F8", 9, 3},  {14114, "Hoya E-FD1", 10, 7}, {FD1L, "Hoya E-FD1L", 29, 7},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;
  bool thin;  // has a 2 mm transmission curve
};
const HoyaRow HOYA[] = {
    {14109, "626-357", 540, 562, 679, 842.15, 0.0109, 0.752, 0.0053684, 2.7, false},
    {14110, "620-363", 544, 569, 684, 852.15, 0.00968, 0.69, 0.0052543, 2.67, true},
    {14111, "613-370", 545, 572, 694, 854.15, 0.0102, 0.742, 0.0052071, 2.64, false},
    {14112, "603-380", 547, 573, 692, 856.15, 0.0111, 0.771, 0.0054741, 2.63, true},
    {14113, "596-392", 539, 564, 686, 847.15, 0.0102, 0.73, 0.0053331, 2.62, false},
    {14114, "717-295", 566, 583, 680, 865.15, 0.00965, 0.664, 0.0047185, 3.08, true},
    {FD1L, "717-295", 581, 601, 687, 881.15, 0.00977, 0.68, 0.0047107, 3.05, true},
};

TEST(GlassesP013_Hoya, AppendsSevenGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(86, total.curves);
  EXPECT_EQ(41, total.singles);
  for (long uid : {14110L, 14113L}) EXPECT_EQ(nullptr, g().find(uid, P::ELASTIC_MODULUS, 0)) << uid;
  EXPECT_EQ(g().byId(14114).getOtherNames(), g().byId(FD1L).getOtherNames());
  EXPECT_EQ(g().byId(14114).getMaterialNote().find("717-295"), g().byId(FD1L).getMaterialNote().find("717-295"));
  EXPECT_EQ("15026|45|0|3", str(g().at(FD1L, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14109|26|1|-1", str(g().at(14109, P::VISCOSITY, 1).getDatasetUniqueIdentifierStr()));
}

TEST(GlassesP013_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA)
    expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho, r.uid == FD1L);

  EXPECT_NEAR(0.1744741873804971, DataChecker::value(g().at(14113, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

TEST(GlassesP013_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    if (r.uid != FD1L) {
      expectHoyaExpansion(g(), r.uid, 243, r.rho, 5e-6, 1e-11);
      EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote()));
    }
    expectHoyaMelt(g(), r.uid, r.strain, r.annealing, r.softening, 1e-4, r.uid == FD1L ? "952" : "944");
  }
  expectFullExpansion(g(), FD1L, 3.05);
}

TEST(GlassesP013_Hoya, RefractiveIndexOfTheBasicRecords) {
  for (const HoyaRow& r : HOYA) {
    if (r.uid != FD1L) expectBasicIndex(g(), r.uid, r.code);
  }
}

// E-FD1L: its index at eleven temperatures and ten wavelengths; the file's
// own 20 C zones meet only within 5e-5.
TEST(GlassesP013_Hoya, RefractiveIndexOfTheFullRecord) {
  expectFullIndex(g(), FD1L, "717-295", 5e-5);
}

TEST(GlassesP013_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    EXPECT_EQ(r.thin, g().find(r.uid, P::TRANSMISSION_VS_WL, 2, 0) != nullptr) << r.uid;
    // E-F8's quoted 10 mm curve jumps by 4e-6 at 370 and 420 nm.
    for (int q = 0; q < (r.thin ? 3 : 2); ++q)
      expectHoyaTransmission(g(), r.uid, q, r.uid == FD1L ? 2500 : 1550, r.uid == 14113 && q == 0 ? 5e-6 : 1e-6);
  }
  // Residues of the maker's fit, stored as written rather than as zero.
  EXPECT_EQ("1.776356839E-15", str(g().at(14109, P::TRANSMISSION_VS_WL, 1, 0).getEquation(0)));
  EXPECT_EQ("3.552713679E-15", str(g().at(14110, P::TRANSMISSION_VS_WL, 2, 0).getEquation(0)));
  EXPECT_EQ("7.105427358E-15", str(g().at(14112, P::TRANSMISSION_VS_WL, 2, 0).getEquation(0)));
  EXPECT_GT(DataChecker::value(g().at(14114, P::TRANSMISSION_VS_WL, 0, 0), P::TRANSMISSION_VS_WL, 300), 0.0);
  EXPECT_EQ(9, g().at(FD1L, P::TRANSMISSION_VS_WL, 2, 0).getNumOfEqu());
}

}  // namespace
