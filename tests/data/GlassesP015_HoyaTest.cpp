// The Hoya optical glasses E-FD10 to E-FD15L (zDefineGlassesP015): the five
// records with their data sets by number, the relations of the
// room-temperature values, the expansion groups, the melts, the index curves
// (the two "L" glasses' at eleven temperatures and ten wavelengths) and the
// transmission curves.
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
  static const Glasses glasses(15, 15, 40, 5);
  return glasses;
}

const long FD10L = 15027, FD15L = 15025;

const CountRow ROWS[] = {
    {14115, "Hoya E-FD10", 10, 7}, {FD10L, "Hoya E-FD10L", 29, 7}, {14116, "Hoya E-FD13", 10, 3},
    {14117, "Hoya E-FD15", 10, 7}, {FD15L, "Hoya E-FD15L", 29, 7},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;
  double visHi;
  bool full() const { return uid == FD10L || uid == FD15L; }
};
const HoyaRow HOYA[] = {
    {14115, "728-283", 565, 583, 681, 865.15, 0.00993, 0.68, 0.0047567, 3.07, 954},
    {FD10L, "728-283", 579, 600, 690, 879.15, 0.00886, 0.551, 0.0053421, 3.01, 963.16},
    {14116, "741-278", 572, 588, 686, 870.15, 0.00965, 0.689, 0.0045035, 3.11, 959},
    {14117, "699-301", 566, 585, 685, 866.15, 0.00973, 0.671, 0.0049155, 2.95, 958},
    {FD15L, "699-301", 562, 588, 675, 876.15, 0.00932, 0.683, 0.0046414, 2.94, 948.16},
};

TEST(GlassesP015_Hoya, AppendsFiveGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(88, total.curves);
  EXPECT_EQ(31, total.singles);
  EXPECT_EQ(nullptr, g().find(14116, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(g().byId(14115).getOtherNames(), g().byId(FD10L).getOtherNames());
  // E-FD15L's other names add K-CD300 to its namesake's.
  EXPECT_NE(g().byId(14117).getOtherNames(), g().byId(FD15L).getOtherNames());
  EXPECT_EQ("15025|45|0|3", str(g().at(FD15L, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getDatasetUniqueIdentifierStr()));
}

TEST(GlassesP015_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA)
    expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho, r.full());

  EXPECT_NEAR(0.13169216061185468, DataChecker::value(g().at(FD10L, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

TEST(GlassesP015_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    if (!r.full()) {
      expectHoyaExpansion(g(), r.uid, 243, r.rho, 5e-6, 1e-11);
      EXPECT_EQ("limited data", str(g().at(r.uid, P::MTE, 0).getNote()));
    }
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, r.full() ? "952" : "944");
  }
  expectFullExpansion(g(), FD10L, 3.01);
  expectFullExpansion(g(), FD15L, 2.94);
}

TEST(GlassesP015_Hoya, RefractiveIndexOfTheBasicRecords) {
  for (const HoyaRow& r : HOYA) {
    if (!r.full()) expectBasicIndex(g(), r.uid, r.code);
  }
}

// The "L" glasses: their index at eleven temperatures and ten wavelengths.
TEST(GlassesP015_Hoya, RefractiveIndexOfTheFullRecord) {
  expectFullIndex(g(), FD10L, "728-283", 7e-5);
  expectFullIndex(g(), FD15L, "699-301", 7e-5);
}

TEST(GlassesP015_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    for (int q = 0; q < 3; ++q) expectHoyaTransmission(g(), r.uid, q, r.full() ? 2500 : 1550, 1e-6);
  }
  // Residues of the maker's fit, stored as written rather than as zero.
  EXPECT_EQ("4.440892099E-16", str(g().at(14115, P::TRANSMISSION_VS_WL, 1, 0).getEquation(0)));
  EXPECT_EQ("1.421085472E-14", str(g().at(FD10L, P::TRANSMISSION_VS_WL, 2, 0).getEquation(0)));
  EXPECT_EQ(290, g().at(FD10L, P::TRANSMISSION_VS_WL, 1, 0).getTemperature(0));
  EXPECT_EQ(11, g().at(FD15L, P::TRANSMISSION_VS_WL, 1, 0).getNumOfEqu());
}

}  // namespace
