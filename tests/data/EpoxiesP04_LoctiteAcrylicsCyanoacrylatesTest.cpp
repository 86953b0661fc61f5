// The LOCTITE surface-mount epoxies 3627 and 3629 C, the acrylics 3705 to
// 3924 and the cyanoacrylates 4306, 4061 and 4307 (zDefineEpoxiesP04): the
// records in order with their identities, the resistivity pairs (as cured
// and after a week at 85 C on 3873), the expansions and the dielectric
// lines at 23 C.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(4, 31, 10); }

TEST(EpoxiesP04_LoctiteAcrylicsCyanoacrylates, AppendsTenMaterialsInOrder) {
  expectRecordOrder(run(), {10963, 10434, 10438, 10969, 11379, 10964, 10970, 10965, 11059, 10966});
  expectCurvesAndSingles(run(), 38, 55);
  const Identity rows[] = {
      {10963, 0, 378.15, EP_TYPE, 10},
      {10434, 0, 393.15, EP_TYPE, 4},
      {10438, 0, 273.15 - 39, ACRYLATE_TYPE, 13},
      {10969, 0, 0, ACRYLIC_TYPE, 8},
      {11379, 0, 322.15, ACRYLIC_TYPE, 15},
      {10964, 0, 0, ACRYLIC_TYPE, 9},
      {10970, 0, 334.15, ACRYLIC_TYPE, 7},
      {10965, 0, 389.15, 0, 8},
      {11059, 0, 393.15, 0, 11},
      {10966, 0, 387.15, 0, 8},
  };
  expectIdentities(run(), rows);
  // 3705's Tg is -39 C converted in double precision, one unit in the last
  // place below the literal 234.15.
  EXPECT_EQ(273.15 - 39, run().byId(10438).getTg());
  EXPECT_NE(234.15, run().byId(10438).getTg());
  // Only 3751, 3873 (an acrylic named "epoxy") and 3924 carry other names.
  for (int i = 0; i < 10; ++i) {
    const Material& m = run().record(i);
    const long uid = m.getUniqueID();
    const bool named = uid == 10969 || uid == 11379 || uid == 10970;
    EXPECT_EQ(named, !str(m.getOtherNames()).empty()) << uid;
  }
  EXPECT_EQ("epoxy", str(run().byId(11379).getOtherNames()));
  EXPECT_EQ(str(run().byId(10965).getComposition()), str(run().byId(10966).getComposition()));
  EXPECT_EQ(str(run().byId(10965).getMaterialNote()), str(run().byId(10966).getMaterialNote()));
}

// The volume resistivity is stored as resistivity and conductivity; 3873
// holds it as cured and after a week at 85 C, whose note names no standard,
// and its surface resistivity after that week at phase 1.
TEST(EpoxiesP04_LoctiteAcrylicsCyanoacrylates, ResistivityPairs) {
  expectResistivityPairs(run(), {10963, 10438, 10969, 10964, 11059});
  EXPECT_DOUBLE_EQ(1 / 6.2e14, valueOf(run(), 10963, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
  for (int o : {0, 1}) {
    SCOPED_TRACE(o);
    const BlockOfData& r = run().at(11379, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& c = run().at(11379, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    EXPECT_TRUE(sameCurve(r, c));
    EXPECT_EQ(run().orientationLabel(11379, P::ELECTRICAL_RESISTIVITY, 0, o),
              run().orientationLabel(11379, P::ELECTRICAL_CONDUCTIVITY, 0, o));
    EXPECT_EQ(run().phaseLabel(11379, P::SURFACE_ELECTRICAL_RESISTIVITY, o),
              run().orientationLabel(11379, P::ELECTRICAL_RESISTIVITY, 0, o));
    EXPECT_EQ(o == 0, str(r.getNote()).find("IEC(60093)IEC") != std::string::npos);
    EXPECT_EQ(SURFACE_VERSION,
              str(run().at(11379, P::SURFACE_ELECTRICAL_RESISTIVITY, o).getAddEditHistoryVersionStr()));
  }
  EXPECT_GT(valueOf(run(), 11379, P::ELECTRICAL_RESISTIVITY, 0, 0, 293.15),
            valueOf(run(), 11379, P::ELECTRICAL_RESISTIVITY, 0, 1, 293.15));
  EXPECT_EQ(nullptr, run().find(11379, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ(nullptr, run().find(10969, P::DENSITY, 0));
  EXPECT_EQ(nullptr, run().find(10969, P::DENSITY, 1));
  // The room-temperature conductivities of 3627, 3873 and 4061 are set
  // without a note (3705's names its standard).
  const std::string plain = str(run().at(10963, P::THERMAL_CONDUCTIVITY, 0).getNote());
  for (long uid : {11379L, 11059L}) {
    EXPECT_EQ(plain, str(run().at(uid, P::THERMAL_CONDUCTIVITY, 0).getNote())) << uid;
  }
  EXPECT_EQ(std::string::npos, plain.find("ASTM"));
  EXPECT_NE(std::string::npos, str(run().at(10438, P::THERMAL_CONDUCTIVITY, 0).getNote()).find("ASTM(E1530)ASTM"));
}

// The cured density falls as the material warms and expands; the
// one-coefficient expansions hold dL/L, CTE and MTE together, dL/L is zero
// at 293 K and continuous, and the split ones meet at Tg.
TEST(EpoxiesP04_LoctiteAcrylicsCyanoacrylates, Expansion) {
  for (long uid : {11379L, 10965L, 11059L, 10966L}) expectLimitedExpansion(run(), uid);
  for (long uid : {10963L, 10434L, 10438L, 11379L, 10970L, 10965L, 11059L, 10966L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = run().at(uid, P::DENSITY, 0);
    const double hi = rho.getTemperature(rho.getNumOfEqu());
    EXPECT_GT(valueAt(rho, P::DENSITY, 293), valueAt(rho, P::DENSITY, hi));
    const BlockOfData& dll = run().at(uid, P::DL_L, 0);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-6);
    for (int i = 1; i < dll.getNumOfEqu(); ++i) {
      const double t = dll.getTemperature(i);
      EXPECT_NEAR(valueAt(dll, P::DL_L, t - 1e-6), valueAt(dll, P::DL_L, t + 1e-6), 1e-6) << t;
    }
  }
  // The split expansions' breakpoint is the record's Tg.
  for (long uid : {10963L, 10434L, 10970L}) {
    EXPECT_NEAR(run().byId(uid).getTg(), run().at(uid, P::DL_L, 0).getTemperature(1), 0.2) << uid;
  }
}

// The dielectric lines are taken at 23 C; a record's two lines share their
// note and range (4061's dissipation factor is a maximum, so noted).
TEST(EpoxiesP04_LoctiteAcrylicsCyanoacrylates, DielectricLines) {
  for (long uid : {10963L, 10438L, 10969L, 10964L, 11059L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dk = run().at(uid, DK, 0, 0);
    const BlockOfData& df = run().at(uid, DF, 0, 0);
    for (const BlockOfData* d : {&dk, &df}) {
      EXPECT_EQ(23 + 273.15, d->getRefTemperatureK());
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(uid, d == &dk ? DK : DF, 0, 0));
    }
    EXPECT_EQ(dk.getTemperature(0), df.getTemperature(0));
    EXPECT_EQ(dk.getTemperature(dk.getNumOfEqu()), df.getTemperature(df.getNumOfEqu()));
    if (uid != 11059) {
      EXPECT_EQ(str(dk.getNote()), str(df.getNote()));
    }
    const double lo = dk.getTemperature(0), hi = dk.getTemperature(dk.getNumOfEqu());
    EXPECT_GT(valueAt(dk, DK, lo), 2);
    // 4061's sheet gives a permittivity rising from 2.65 at 100 Hz to 2.75
    // at 1 kHz: the sheet's own, kept.
    if (uid != 11059) {
      EXPECT_GE(valueAt(dk, DK, lo), valueAt(dk, DK, hi));
    }
    EXPECT_GT(valueAt(df, DF, hi), 0);
  }
  EXPECT_NE(std::string::npos, str(run().at(11059, DF, 0, 0).getNote()).find("maximum value"));
  EXPECT_EQ(nullptr, run().find(10434, DK, 0, 0));
}

}  // namespace
