// The LOCTITE ABLESTIK epoxies of zDefineEpoxiesP06: silver-filled
// assembly and die-attach adhesives, black assembly epoxies, encapsulants
// and blue surface-mount and screen-printing adhesives: the records in
// order with their identities, the resistivity pairs (single values and
// lines falling with temperature), the silver grades' resistivities, the
// expansions split at Tg and the dielectric lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(6, 41, 13); }

const std::vector<long> SILVER = {11162, 11163, 10971, 11170, 11171};

TEST(EpoxiesP06_LoctiteAblestikEpoxies, ThirteenEpoxiesInOrder) {
  expectRecordOrder(run(), {11162, 11163, 11164, 11165, 11166, 11167, 11168, 11169, 10971, 11170, 11171, 11172, 10972});
  expectCurvesAndSingles(run(), 38, 46);
  const double none = Material::UNDEFINED_FILLER_CONTENT_WT_PCT;
  const Identity rows[] = {
      {11162, none, 330.15, EP_TYPE, 4},
      {11163, none, 320.15, EP_TYPE, 4},
      {11164, 0, 341.15, EP_TYPE, 7},
      {11165, 0, 311.15, EP_TYPE, 7},
      {11166, 0, 294.15, EP_TYPE, 7},
      {11167, 0, 310.15, EP_TYPE, 10},
      {11168, 0, 0, EP_TYPE, 10},
      {11169, 0, 0, EP_TYPE, 4},
      {10971, none, 353.15, EP_TYPE, 8},
      {11170, none, 353.15, EP_TYPE, 8},
      {11171, 65, 240 + 273.15, EP_TYPE, 7},
      {11172, 0, 200 + 273.15, EP_TYPE, 4},
      {10972, 0, 353.15, EP_TYPE, 4},
  };
  expectIdentities(run(), rows);
  // The silver grades alone are of the family "C Ag"; 71-1 S sets none.
  for (int i = 0; i < 13; ++i) {
    const Material& m = run().record(i);
    const long uid = m.getUniqueID();
    const bool silver = std::find(SILVER.begin(), SILVER.end(), uid) != SILVER.end();
    EXPECT_EQ(silver ? "C Ag" : uid == 11172 ? "" : "C", str(m.getElementFamily())) << uid;
    EXPECT_EQ(uid == 11172, !str(m.getOtherNames()).empty()) << uid;
  }
  EXPECT_NE(
      std::string::npos,
      str(run().byId(11171).getComposition()).find(str(ConstantsForEstimatedFrom::FILLED_MATS_ESTIMATED_LOADING)));
  // The encapsulants 51 W 1 and 55 CAT 9 have no Tg and no Tg warning.
  for (long uid : {11168L, 11169L}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(std::string::npos, str(d.getNote()).find(str(ConstantsForPlasticsData::TG_WARNING))) << uid << " " << p;
    });
  }
  // The uncured density at phase 1 beside the cured one (records 3 to 10).
  for (long uid : {11164L, 11165L, 11166L, 11167L, 11168L, 11169L, 10971L, 11170L}) {
    EXPECT_GT(valueOf(run(), uid, P::DENSITY, 0, -1, 293), 0.98 * valueOf(run(), uid, P::DENSITY, 1, -1, 293)) << uid;
  }
  EXPECT_EQ(nullptr, run().find(11171, P::DENSITY, 1));
}

// Every record stores its volume resistivity twice; 16-1 and the three 45
// LV formulations give it as a maximum, 51 W 1 and 55 CAT 9 as lines
// falling with temperature.  The silver grades' values, 5e-5 to 5e-4
// ohm-cm, lie far above that of bulk silver (1.59e-6 ohm-cm): 56 C CAT 9,
// 56 C CAT 27-1 and 71-1 are stored at 100 times their sheets' ohm-m
// figures.
TEST(EpoxiesP06_LoctiteAblestikEpoxies, ResistivityPairs) {
  // The sheets' room-temperature conductivities are stored without a note.
  for (long uid : {11164L, 11165L, 11166L, 10971L, 11170L}) {
    EXPECT_EQ("", std::string(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).note.text())) << uid;
  }
  for (int p : {(int)P::ELASTIC_MODULUS, (int)P::FLEXURAL_STRENGTH}) {
    EXPECT_EQ("", std::string(run().at(11167, p, 0).note.text())) << p;
  }
  expectResistivityPairs(run(),
                         {11162, 11163, 11164, 11165, 11166, 11167, 11168, 11169, 10971, 11170, 11171, 11172, 10972});
  for (long uid : {11162L, 11164L, 11165L, 11166L}) {
    SCOPED_TRACE(uid);
    EXPECT_NE(std::string::npos, str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote())
                                     .find(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(2))));
    EXPECT_NE(std::string::npos, str(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).getNote())
                                     .find(str(ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(10))));
  }
  for (long uid : SILVER) expectMetalFilledResistivity(run(), uid, 1.59e-8);
  EXPECT_DOUBLE_EQ(4e-6, valueOf(run(), 10971, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(2e-6, valueOf(run(), 11170, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_DOUBLE_EQ(1.3e-6, valueOf(run(), 11171, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  for (long uid : {11168L, 11169L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& r = run().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    EXPECT_EQ(293.0, r.getTemperature(0));
    const double hi = r.getTemperature(1);
    EXPECT_GT(valueAt(r, P::ELECTRICAL_RESISTIVITY, 293), 10 * valueAt(r, P::ELECTRICAL_RESISTIVITY, hi));
    EXPECT_GT(valueAt(r, P::ELECTRICAL_RESISTIVITY, hi), 1e8);
  }
  EXPECT_EQ(SURFACE_VERSION, str(run().at(11167, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()));
}

// The split expansions break at Tg; 45 W 1 and 71-1 have one coefficient.
// 71-1's modulus falls from -65 to 250 C.
TEST(EpoxiesP06_LoctiteAblestikEpoxies, ExpansionAndModulus) {
  for (long uid : {11162L, 11163L, 11164L, 11165L, 11166L, 10971L, 11170L, 11172L, 10972L}) {
    expectTgSplitExpansion(run(), uid);
  }
  for (long uid : {11167L, 11171L}) expectLimitedExpansion(run(), uid);
  EXPECT_EQ(6, run().at(11166, P::MTE, 0).getNumOfEqu() + 1);
  EXPECT_EQ(0.0, run().at(11171, P::ELASTIC_MODULUS, 0).getRefTemperatureK());
  expectFallingCurve(run(), 11171, P::ELASTIC_MODULUS);
}

// 51 W 1's dielectric lines, to ASTM D150 at 23 C, share their note and
// range; its dissipation factor has its minimum at 1 kHz.
TEST(EpoxiesP06_LoctiteAblestikEpoxies, DielectricLines) {
  const BlockOfData& dk = run().at(11168, DK, 0, 0);
  const BlockOfData& df = run().at(11168, DF, 0, 0);
  for (const BlockOfData* d : {&dk, &df}) {
    EXPECT_EQ(23 + 273.15, d->getRefTemperatureK());
    EXPECT_EQ(10.0, d->getTemperature(0));
    EXPECT_EQ(1e6, d->getTemperature(d->getNumOfEqu()));
  }
  EXPECT_EQ(str(dk.getNote()), str(df.getNote()));
  EXPECT_EQ("ASTM D150", run().phaseLabel(11168, DK, 0));
  EXPECT_EQ("tested at $$23C$$", run().orientationLabel(11168, DF, 0, 0));
  EXPECT_GT(valueAt(dk, DK, 10), valueAt(dk, DK, 1e6));
  EXPECT_LT(valueAt(df, DF, 1e3), valueAt(df, DF, 10));
  EXPECT_LT(valueAt(df, DF, 1e3), valueAt(df, DF, 1e6));
  EXPECT_NEAR(valueAt(df, DF, 1e3 - 1e-3), valueAt(df, DF, 1e3 + 1e-3), 1e-6);
}

}  // namespace
