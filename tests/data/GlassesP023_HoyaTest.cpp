// The Hoya dense flint FD60-W and the very dense flints FDS16-W and FDS18
// (zDefineGlassesP023): the three full records with their data sets by
// number, the relations of the room-temperature values, the expansion
// groups, the melts, the index at eleven temperatures and ten wavelengths,
// the transmission curves, and FD60-W beside FD60, whose data it repeats.
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "support/DataTestSupport.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(23, 23, 40, 3);
  return glasses;
}

const long FD60W = 14147, FDS16W = 14161, FDS18 = 14148;

// The unique IDs do not rise in load order.
const CountRow ROWS[] = {
    {FD60W, "Hoya FD60-W", 29, 7}, {FDS16W, "Hoya FDS16-W", 29, 7}, {FDS18, "Hoya FDS18", 29, 7},
};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;
  const char* visVersion;
  double visHi, least;  // least: what the 10 mm curve passes at 600 nm at the least
  int transmissionSegments[3];
};
const HoyaRow HOYA[] = {
    {FD60W, "805-255", 563, 586, 676, 865.15, 0.011, 0.636, 0.0051475, 3.36, "952", 949.16, 0.99, {10, 9, 10}},
    {FDS16W, "986-165", 624, 649, 752, 931.15, 0.00961, 0.564, 0.0048133, 3.54, "944", 1025.16, 0.98, {14, 13, 10}},
    {FDS18, "946-180", 615, 632, 737, 910.15, 0.0102, 0.61, 0.0047639, 3.51, "944", 1010.16, 0.99, {12, 12, 13}},
};

TEST(GlassesP023_Hoya, AppendsThreeGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(87, total.curves);
  EXPECT_EQ(21, total.singles);
  EXPECT_EQ("14147|45|0|3", str(g().at(FD60W, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14147|46|0|0", str(g().at(FD60W, P::REFRACTIVE_INDEX_VS_T, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14147|49|2|0", str(g().at(FD60W, P::TRANSMISSION_VS_WL, 2, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("14147|26|1|-1", str(g().at(FD60W, P::VISCOSITY, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("986-165", str(g().byId(FDS16W).getOtherNames()));
}

TEST(GlassesP023_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA)
    expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho, false);
}

TEST(GlassesP023_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    expectFullExpansion(g(), r.uid, r.rho, 573.16);
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, r.visVersion);
  }
}

// FD60-W's own 404.7 nm curve lies 1.1e-4 above its 20 C curve at 20 C (the
// file's own).
TEST(GlassesP023_Hoya, RefractiveIndex) {
  expectFullIndex(g(), FD60W, "805-255", 1e-6, 404, 0, 0.7, 1.2e-4, 0);
  expectFullIndex(g(), FDS16W, "986-165", 1e-6);
  expectFullIndex(g(), FDS18, "946-180", 1e-6);
  for (const HoyaRow& r : HOYA) {
    EXPECT_EQ(404, g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(0)) << r.uid;
    EXPECT_EQ("measured at 587.6 nm", g().orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 5)) << r.uid;
  }
}

TEST(GlassesP023_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      expectHoyaTransmission(g(), r.uid, q, 2500, 1e-6, r.least);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ(280, t.getTemperature(0));
    }
  }
  const BlockOfData& fd60w = g().at(FD60W, P::TRANSMISSION_VS_WL, 0, 0);
  EXPECT_EQ(350, fd60w.getTemperature(1));
  EXPECT_EQ(360, fd60w.getTemperature(2));
}

// FD60-W repeats FD60's room-temperature values, expansion group, melt and
// the first zone of its 20 C curve (zDefineGlassesP022), each a copy of its
// own; its curves against temperature start from the file's 404.7 nm curve.
TEST(GlassesP023_Hoya, FD60WRepeatsTheDataOfFD60) {
  static const Glasses p022(22, 22, 40, 4);
  const long FD60 = 14146;
  for (int prop : {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS,
                   P::THERMAL_CONDUCTIVITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::DL_L, P::MTE, P::CTE,
                   P::DENSITY}) {
    EXPECT_EQ(str(p022.at(FD60, prop, 0).getEquation(0)), str(g().at(FD60W, prop, 0).getEquation(0))) << prop;
    EXPECT_EQ(p022.at(FD60, prop, 0).getTemperature(1), g().at(FD60W, prop, 0).getTemperature(1)) << prop;
  }
  EXPECT_EQ(str(p022.at(FD60, P::VISCOSITY, 1).getEquation(0)), str(g().at(FD60W, P::VISCOSITY, 1).getEquation(0)));
  const BlockOfData& a = p022.at(FD60, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
  const BlockOfData& b = g().at(FD60W, P::REFRACTIVE_INDEX_VS_WL, 0, 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << k;
  EXPECT_EQ("944", str(p022.at(FD60, P::VISCOSITY, 1).getAddEditHistoryVersionStr()));
  EXPECT_EQ("952", str(g().at(FD60W, P::VISCOSITY, 1).getAddEditHistoryVersionStr()));
}

}  // namespace
