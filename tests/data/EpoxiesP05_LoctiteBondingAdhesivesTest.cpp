// The LOCTITE bonding adhesives of zDefineEpoxiesP05: the cyanoacrylate
// 4311, the silane-modified polymer 5572 and the epoxy coating 5980-1 E & C,
// the LOCTITE AA acrylics 3038 to 3922 and the epoxy LOCTITE ABLESTIK 8-2,
// in three groups: the records in order with their identities, the
// resistivity pairs, the expansions split at Tg and the dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/EpoxiesTestSupport.h"

namespace {

using namespace EpoxiesTest;

const Epoxies& run() { return classRun(5, 41, 13); }

TEST(EpoxiesP05_LoctiteBondingAdhesives, ThirteenRecordsInThreeGroups) {
  expectRecordOrder(run(), {10967, 10968, 11381, -1, 11068, 11382, 11383, 11384, 11385, 11386, 11387, -1, 11012});
  expectCurvesAndSingles(run(), 36, 54);
  const Identity rows[] = {
      {10967, 0, 375.15, EP_TYPE, 8},       {10968, 0, 0, MSP_TYPE, 6},          {11381, 0, 418.15, EP_TYPE, 9},
      {11068, 0, 330.15, ACRYLIC_TYPE, 8},  {11382, 0, 0, ACRYLIC_TYPE, 9},      {11383, 0, 0, ACRYLIC_TYPE, 9},
      {11384, 0, 304.15, ACRYLIC_TYPE, 12}, {11385, 0, 323.15, ACRYLIC_TYPE, 7}, {11386, 0, 309.15, ACRYLIC_TYPE, 8},
      {11387, 0, 348.15, ACRYLIC_TYPE, 7},  {11012, 0, 365.15, EP_TYPE, 7},
  };
  expectIdentities(run(), rows);
  // The AA acrylics carry their plain LOCTITE names; 5980-1 E & C its
  // former trade name; 4311, 5572 and ABLESTIK 8-2 none.
  for (long uid : {11068L, 11382L, 11383L, 11384L, 11385L, 11386L, 11387L}) {
    const Material& m = run().byId(uid);
    EXPECT_EQ(str(m.getFullName()).replace(0, 11, "LOCTITE "), str(m.getOtherNames())) << uid;
  }
  EXPECT_NE("", str(run().byId(11381).getOtherNames()));
  for (long uid : {10967L, 10968L, 11012L}) {
    EXPECT_EQ("", str(run().byId(uid).getOtherNames())) << uid;
  }
  // ABLESTIK 8-2 gives its dielectric values at 1 kHz in its note only.
  EXPECT_NE(std::string::npos, str(run().byId(11012).getMaterialNote()).find("at 1 kHz: Dk = 5.9"));
  EXPECT_EQ(nullptr, run().find(11012, DK, 0, 0));
}

TEST(EpoxiesP05_LoctiteBondingAdhesives, IdentityTensileValuesAndExpansion) {
  expectLimitedExpansion(run(), 10967);
  const BlockOfData& rho = run().at(10967, P::DENSITY, 0);
  EXPECT_GT(valueAt(rho, P::DENSITY, 293), valueAt(rho, P::DENSITY, 365));
  EXPECT_EQ(365.0, rho.getTemperature(1));
  for (int p : {(int)P::ULTIMATE_TENSILE_STRENGTH, (int)P::ELASTIC_MODULUS}) {
    EXPECT_EQ("ISO 527", run().phaseLabel(10967, p, 0)) << p;
  }
  // AA 3038 alone is tested to ISO 527-2, the others to ISO 527-3, all
  // under the label "ISO 527".
  for (long uid : {10967L, 10968L, 11068L, 11382L, 11383L, 11384L, 11385L, 11386L, 11387L}) {
    SCOPED_TRACE(uid);
    const std::string note = str(run().at(uid, P::PERCENT_ELONGATION, 0, 0).getNote());
    EXPECT_EQ(0u, note.find(uid == 11068 ? "ISO(527-2)ISO" : "ISO(527-3)ISO"));
    EXPECT_EQ("ISO 527", run().phaseLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0));
  }
}

// Five pairs name IEC 60093, 5980-1 E & C's its minimum; the surface
// resistivities carry their own version code.  5572's 3.4e8 ohm-cm, the
// sheet's value for a black filled sealant, lies far below the acrylics'.
TEST(EpoxiesP05_LoctiteBondingAdhesives, ResistivityPairs) {
  const std::vector<long> pairs = {10968, 11381, 11382, 11383, 11384, 11012};
  expectResistivityPairs(run(), pairs);
  for (long uid : pairs) {
    const std::string note = str(run().at(uid, P::ELECTRICAL_RESISTIVITY, 0).getNote());
    EXPECT_EQ(uid == 11381, note.find(str(ConstantsForEstimatedFrom::MINIMUM_VALUE)) != std::string::npos) << uid;
    EXPECT_EQ(uid != 11381, note.find("IEC(60093)IEC") != std::string::npos) << uid;
  }
  for (long uid : {10968L, 11382L, 11383L, 11384L}) {
    EXPECT_EQ(SURFACE_VERSION, str(run().at(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getAddEditHistoryVersionStr()))
        << uid;
  }
  const double msp = valueOf(run(), 10968, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15);
  EXPECT_GT(msp, 1e8);
  EXPECT_LT(msp, 1e9);
  for (long uid : {11382L, 11383L, 11384L}) {
    EXPECT_GT(valueOf(run(), uid, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e4 * msp) << uid;
  }
}

// The expansions of one coefficient hold dL/L, CTE and MTE together; the
// split ones break at Tg, dL/L continuous there and the mean coefficient
// equal to the slope below Tg, rising above it.  The cured density falls as
// the material warms.
TEST(EpoxiesP05_LoctiteBondingAdhesives, Expansion) {
  for (long uid : {10967L, 11381L, 11386L}) expectLimitedExpansion(run(), uid);
  EXPECT_EQ(0u, str(run().at(11381, P::DL_L, 0).getNote()).find("limited data, cured material, +/- 10% spread"));
  EXPECT_EQ(std::string::npos, str(run().at(11381, P::MTE, 0).getNote()).find("cured"));
  for (long uid : {11068L, 11384L, 11385L, 11387L, 11012L}) expectTgSplitExpansion(run(), uid);
  // AA 3038's sets say its data above and below Tg are reversed.
  for (int p : {(int)P::DENSITY, (int)P::DL_L, (int)P::MTE}) {
    EXPECT_NE(std::string::npos,
              str(run().at(11068, p, 0).getNote()).find(str(ConstantsForPlasticsData::DATA_ABOVE_BELOW_TG_REVERSED)))
        << p;
  }
}

// The dielectric lines are taken at 23 C; 5572 has a permittivity line and
// no dissipation factor, every other record both on one range and note.
TEST(EpoxiesP05_LoctiteBondingAdhesives, DielectricLines) {
  EXPECT_EQ(nullptr, run().find(10968, DF, 0, 0));
  const BlockOfData& msp = run().at(10968, DK, 0, 0);
  EXPECT_EQ(23 + 273.15, msp.getRefTemperatureK());
  EXPECT_GT(valueAt(msp, DK, 1e3), valueAt(msp, DK, 1e6));
  for (long uid : {11381L, 11382L, 11383L, 11384L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& dk = run().at(uid, DK, 0, 0);
    const BlockOfData& df = run().at(uid, DF, 0, 0);
    EXPECT_EQ(str(dk.getNote()), str(df.getNote()));
    EXPECT_EQ(run().phaseLabel(uid, DK, 0), run().phaseLabel(uid, DF, 0));
    const double lo = dk.getTemperature(0), hi = dk.getTemperature(dk.getNumOfEqu());
    EXPECT_EQ(lo, df.getTemperature(0));
    EXPECT_EQ(hi, df.getTemperature(df.getNumOfEqu()));
    for (const BlockOfData* d : {&dk, &df}) {
      EXPECT_EQ(23 + 273.15, d->getRefTemperatureK());
      EXPECT_EQ("tested at $$23C$$", run().orientationLabel(uid, d == &dk ? DK : DF, 0, 0));
    }
    EXPECT_GT(valueAt(dk, DK, lo), valueAt(dk, DK, hi));
    EXPECT_GT(valueAt(df, DF, hi), 0);
  }
  EXPECT_EQ("ASTM D150", run().phaseLabel(11381, DK, 0));
}

}  // namespace
