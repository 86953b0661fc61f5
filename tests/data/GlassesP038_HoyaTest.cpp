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
#include "notes/ReferencesGlasses.h"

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

struct HoyaRow {
  long uid;
  const char* code;
  int strain, annealing, softening;
  double tg, k, cpJ, dif;
  bool full, of2024;
  double expansionHi, visHi, topDecade, trEnd, nd;
  int transmissionSegments[3];
};
const HoyaRow HOYA[] = {
    {TAFD35, "911-353", 657, 673, 764, 951.15, 0.00814, 0.424, 0.0038628, true, false, 573.16, 1037.16, 6.594, 2500, 1.91101, {13, 13, 14}},
    {TAFD30, "883-408", 677, 691, 788, 968.15, 0.00788, 0.391, 0.0037183, true, false, 573.16, 1061.16, 6.597, 2500, 1.88311, {14, 14, 11}},
    {TAFD32, "871-407", 688, 705, 791, 990.15, 0.00838, 0.462, 0.0037476, true, false, 573.16, 1064.16, 6.593, 2500, 1.87082, {13, 13, 11}},
};

double rhoOf(const HoyaRow& r) { return std::round(r.k / (r.cpJ * r.dif) * 1e4) / 1e4; }
double at(const BlockOfData& d, int property, double x) { return DataChecker::value(d, property, x); }
const BlockOfData& tr(long uid, int phase) { return g().at(uid, P::TRANSMISSION_VS_WL, phase, 0); }

TEST(GlassesP038_Hoya, AppendsFourGlasses) {
  const SetCounts total = expectCounts(g(), ROWS);
  EXPECT_EQ(87, total.curves);
  EXPECT_EQ(21, total.singles);
}

TEST(GlassesP038_Hoya, IdentityRoomTemperatureValuesAndCatalogue) {
  const FXString f2017(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2017);
  const FXString f2021(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2021);
  const FXString f2024(ReferencesGlasses::HOYA_OPTICAL_GLASS_EXCEL_FILE_2024);
  for (const HoyaRow& r : HOYA) {
    expectHoyaRecordOf(g(), r.uid, r.code, r.strain, r.annealing, r.softening, r.tg, r.k, r.cpJ, r.dif, rhoOf(r),
                       r.of2024 ? f2024 : f2017, r.of2024 ? "984" : "944", r.of2024 ? f2024 : f2021);
    const BlockOfData& v = g().at(r.uid, P::VISCOSITY, 1);
    EXPECT_EQ(str(r.of2024 ? f2024 : f2017), str(v.getReference())) << r.uid;
  }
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
  for (const HoyaRow& r : HOYA) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& v = g().at(r.uid, P::VISCOSITY, 1);
    EXPECT_EQ(r.strain + 273, v.getTemperature(0));
    EXPECT_EQ(r.visHi, v.getTemperature(1));
    EXPECT_NEAR(13.5, std::log10(at(v, P::VISCOSITY, r.strain + 273)), 0.005);
    EXPECT_NEAR(r.topDecade, std::log10(at(v, P::VISCOSITY, r.visHi)), 0.005);
  }
}

TEST(GlassesP038_Hoya, RefractiveIndex) {
  for (const HoyaRow& r : HOYA) {
    // TAFD35's 587.6 nm curve against temperature is the file's: 1.90 e-4
    // below its 20 C curve at 20 C.
    if (r.uid == TAFD35) expectFullIndex(g(), r.uid, r.code, 1e-6, 404, 0, 0.7, 2.5e-4, 5);
    else expectFullIndex(g(), r.uid, r.code, 1e-6);
    const BlockOfData& n20 = g().at(r.uid, P::REFRACTIVE_INDEX_VS_WL, 0, r.full ? 3 : 0);
    EXPECT_NEAR(r.nd, at(n20, P::REFRACTIVE_INDEX_VS_WL, 587.6), 5e-5) << r.uid;
  }
}

TEST(GlassesP038_Hoya, TransmissionCurves) {
  for (const HoyaRow& r : HOYA)
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << q);
      if (!r.full && q == 2) {
        EXPECT_EQ(nullptr, g().find(r.uid, P::TRANSMISSION_VS_WL, 2, 0));
        continue;
      }
      const BlockOfData& t = tr(r.uid, q);
      expectHoyaTransmission(g(), r.uid, q, r.trEnd, 1e-4);
      EXPECT_EQ(r.transmissionSegments[q], t.getNumOfEqu());
      EXPECT_EQ(0.0, at(t, P::TRANSMISSION_VS_WL, (t.getTemperature(0) + t.getTemperature(1)) / 2));
    }
  // TAFD35's 10 mm curve is the file's.
  EXPECT_NEAR(0.9936, at(tr(TAFD35, 0), P::TRANSMISSION_VS_WL, 600), 1e-4);
  EXPECT_NEAR(0.7226, at(tr(TAFD35, 0), P::TRANSMISSION_VS_WL, 2500), 1e-4);
  EXPECT_EQ(0.0, at(tr(TAFD35, 0), P::TRANSMISSION_VS_WL, 339));
}

}  // namespace
