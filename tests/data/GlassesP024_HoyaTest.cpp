// The Hoya very dense flints FDS18-W and FDS20-W (zDefineGlassesP024): the
// two full records with their data sets by number, the relations of the
// room-temperature values, the expansion groups, the melts, the index at
// eleven temperatures and ten wavelengths, the transmission curves, and
// FDS18-W beside FDS18 (zDefineGlassesP023), whose data it repeats.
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
  static const Glasses glasses(24, 24, 40, 2);
  return glasses;
}

const long FDS18W = 14149, FDS20W = 15033;

const CountRow ROWS[] = {{FDS18W, "Hoya FDS18-W", 29, 7}, {FDS20W, "Hoya FDS20-W", 29, 7}};

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif, rho;
  bool laterFile;
  double expansionHi, visHi, end;
  int transmissionSegments[3];
};
const HoyaRow HOYA[] = {
    {FDS18W, "946-180", 615, 632, 737, 910.15, 0.0102, 0.61, 0.0047639, 3.51, false, 573.16, 1010.16, 1550, {8, 8, 9}},
    {FDS20W, "870-200", 571, 588, 677, 862.15, 0.00888, 0.591, 0.0044586, 3.37, true, 573, 950, 2500, {10, 10, 11}},
};

TEST(GlassesP024_Hoya, AppendsTwoGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(58, total.curves);
  EXPECT_EQ(14, total.singles);
  EXPECT_EQ("870-200", str(g().byId(FDS20W).getOtherNames()));
}

TEST(GlassesP024_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  for (const HoyaRow& r : HOYA)
    expectHoyaRecord(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, r.rho, r.laterFile);
}

// The 2021 file ends FDS20-W's melt at its softening point + 273 K.
TEST(GlassesP024_Hoya, ExpansionDensityAndMelts) {
  for (const HoyaRow& r : HOYA) {
    expectFullExpansion(g(), r.uid, r.rho, r.expansionHi);
    expectMeltOn(g(), r.uid, r.strain, r.annealing, r.softening, r.visHi, r.laterFile ? "952" : "944");
  }
}

TEST(GlassesP024_Hoya, RefractiveIndex) {
  expectFullIndex(g(), FDS18W, "946-180", 1e-6);
  expectFullIndex(g(), FDS20W, "870-200", 1e-6);
  EXPECT_EQ(404, g().at(FDS18W, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(0));
  EXPECT_EQ(365, g().at(FDS20W, P::REFRACTIVE_INDEX_VS_WL, 0, 3).getTemperature(0));
}

TEST(GlassesP024_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA) {
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      const BlockOfData& t = g().at(r.uid, P::TRANSMISSION_VS_WL, q, 0);
      expectHoyaTransmission(g(), r.uid, q, r.end, 1e-6);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ(280, t.getTemperature(0));
    }
  }
}

// The file lists FDS18 twice: FDS18-W has FDS18's head and every data set
// but the transmission, from one block, under a unique ID of its own.
TEST(GlassesP024_Hoya, FDS18WRepeatsFDS18) {
  static const Glasses p023(23, 23, 40, 3);
  const Material& a = p023.byId(14148);
  const Material& b = g().byId(FDS18W);
  EXPECT_EQ(str(a.getOtherNames()), str(b.getOtherNames()));
  EXPECT_EQ(str(a.getMaterialNote()), str(b.getMaterialNote()));
  EXPECT_EQ(a.getTg(), b.getTg());
  int same = 0;
  DataTest::forEachDataSet(a, [&](int prop, int phase, int orientation, const BlockOfData& set) {
    const BlockOfData* twin = DataTest::dataSet(b, prop, phase, orientation);
    ASSERT_NE(nullptr, twin) << prop << " " << phase << " " << orientation;
    if (prop == P::TRANSMISSION_VS_WL) {
      EXPECT_NE(set.getTemperature(set.getNumOfEqu()), twin->getTemperature(twin->getNumOfEqu()));
      return;
    }
    ++same;
    EXPECT_EQ(set.getNumOfEqu(), twin->getNumOfEqu());
    for (int k = 0; k < set.getNumOfEqu(); ++k) EXPECT_EQ(str(set.getEquation(k)), str(twin->getEquation(k)));
    EXPECT_EQ(set.getTemperature(1), twin->getTemperature(1));
    EXPECT_EQ(str(set.getNote()), str(twin->getNote()));
  });
  EXPECT_EQ(33, same);
}

}  // namespace
