// The Hoya dense lanthanum flints TAFD35, TAFD30 and TAFD32
// (zDefineGlassesP038): the records with their data sets by number,
// identity, room-temperature values and the files they cite, the expansion
// groups, the melts, the index and the transmission curves, with the values
// the file's TAFD35 curves give.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/GlassesP001_Support.h"
#include "data/GlassesP010_Support.h"
#include "data/GlassesP013_Support.h"
#include "data/GlassesP036_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const Glasses& g() {
  static const Glasses glasses(38, 38, 40, 3);
  return glasses;
}

const long TAFD35 = 14193, TAFD30 = 14190, TAFD32 = 14191;

const CountRow ROWS[] = {
    {TAFD35, "Hoya TAFD35", 29, 7}, {TAFD30, "Hoya TAFD30", 29, 7}, {TAFD32, "Hoya TAFD32", 29, 7},
};

const HoyaRow HOYA[] = {
    {TAFD35, "911-353", 657, 673, 764, 951.15, 0.00814, 0.424, 0.0038628, true, false, 573.16, 1037.16, 6.594, 2500, 1.91101, {13, 13, 14}},
    {TAFD30, "883-408", 677, 691, 788, 968.15, 0.00788, 0.391, 0.0037183, true, false, 573.16, 1061.16, 6.597, 2500, 1.88311, {14, 14, 11}},
    {TAFD32, "871-407", 688, 705, 791, 990.15, 0.00838, 0.462, 0.0037476, true, false, 573.16, 1064.16, 6.593, 2500, 1.87082, {13, 13, 11}},
};

double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }
const BlockOfData& tr(long uid, int phase) { return g().at(uid, P::TRANSMISSION_VS_WL, phase, 0); }

TEST(GlassesP038_Hoya, AppendsFourGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(87, total.curves);
  EXPECT_EQ(21, total.singles);
}

TEST(GlassesP038_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  expectHoyaRows(g(), HOYA);
  EXPECT_EQ("871-407", str(g().byId(TAFD32).getOtherNames()));
  EXPECT_NEAR(0.10133843212237093, at(g().at(TAFD35, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
}

TEST(GlassesP038_Hoya, ExpansionGroupsAndMelts) {
  for (const HoyaRow& r : HOYA) expectFullExpansion(g(), r.uid, rhoOf(r), r.expansionHi, 2e-8, r.uid == TAFD35 ? 5e-6 : 2e-6);
  // TAFD35's file curves: dL/L 0.0021987 at 573.16 K, the mean coefficient
  // there and at 293 K, the density 4.970 g/cm3 at 293 K.
  EXPECT_NEAR(0.0021987, at(g().at(TAFD35, P::DL_L, 0), P::DL_L, 573.16), 1e-7);
  EXPECT_NEAR(7.848e-6, at(g().at(TAFD35, P::MTE, 0), P::MTE, 573.16), 1e-9);
  EXPECT_NEAR(6.741e-6, at(g().at(TAFD35, P::CTE, 0), P::CTE, 293), 1e-9);
  EXPECT_NEAR(4.970, at(g().at(TAFD35, P::DENSITY, 0), P::DENSITY, 293), 5e-4);
  expectHoyaMelts(g(), HOYA);
}

TEST(GlassesP038_Hoya, RefractiveIndex) {
  for (const HoyaRow& r : HOYA) {
    // TAFD35's 587.6 nm curve against temperature is the file's: 1.90 e-4
    // below its 20 C curve at 20 C.
    if (r.uid == TAFD35) expectFullIndex(g(), r.uid, r.code, 1e-6, 404, 0, 0.7, 2.5e-4, 5);
    else expectFullIndex(g(), r.uid, r.code, 1e-6);
    expectHoyaNd(g(), r);
  }
}

TEST(GlassesP038_Hoya, TransmissionCurves) {
  expectHoyaTransmissions(g(), HOYA, 1e-4);
  // TAFD35's 10 mm curve is the file's.
  EXPECT_NEAR(0.9936, at(tr(TAFD35, 0), P::TRANSMISSION_VS_WL, 600), 1e-4);
  EXPECT_NEAR(0.7226, at(tr(TAFD35, 0), P::TRANSMISSION_VS_WL, 2500), 1e-4);
  EXPECT_EQ(0.0, at(tr(TAFD35, 0), P::TRANSMISSION_VS_WL, 339));
}

}  // namespace
