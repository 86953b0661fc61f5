// The Iupital FU grades of zDefineThermosetPolyurethanesP08 (records 4 to 10
// of the class): the records in order, identity, filler content and
// melting point, the catalogue and guide values with their version
// histories, and FU2025's expansion and the two stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/ThermosetPolyurethanesTestSupport.h"

namespace {

using namespace ThermosetPolyurethanesTest;

// The records of the class.
const int RECORDS = 15;

const Urethanes& run() { return classRun(8, 29, RECORDS); }

const int E = P::ELASTIC_MODULUS, YS = P::YIELD_STRENGTH, EL = P::PERCENT_ELONGATION, RHO = P::DENSITY;
const int FS = P::FLEXURAL_STRENGTH, FM = P::FLEXURAL_MODULUS;

const long DECK[] = {18816, 18835, 18817, 18818, 18836};
const long GUIDE[] = {3328, 3329};

TEST(ThermosetPolyurethanesP08_Iupital, FifteenRecordsInOrder) {
  expectRecordOrder(run(),
                    {9954, 9955, -1, 18816, 18835, 18817, 18818, 18836, 3328, 3329, -1, 11056, 11057, -1, 11477});
  const struct {
    long uid;
    int pct;
    int sets;
  } grades[] = {{18816, 5, 7},  {18835, 10, 5}, {18817, 15, 7}, {18818, 20, 7},
                {18836, 20, 5}, {3328, 25, 16}, {3329, 50, 7}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run().byId(g.uid);
    EXPECT_EQ("Thermoset Polyurethane TPU", str(m.getOtherNames()));
    EXPECT_EQ(std::to_string(g.pct) + "% filled, impact resistant thermoset polyurethane (TPU)",
              str(m.getComposition()));
    EXPECT_EQ((double)g.pct, m.getFillerContentWtPct());
    EXPECT_DOUBLE_EQ(166 + 273.15, m.getTmp());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(TPU_TYPE, (int)m.getGenericPolymerType());
    EXPECT_EQ(g.sets, DataTest::countDataSets(m));
  }
  EXPECT_EQ("UL 94: HB (0.8)", str(run().byId(18835).getMaterialNote()));
  EXPECT_EQ("melt flow rate of 8.6 g/10 min at $$190C$$", str(run().byId(18816).getMaterialNote()));
}

// The catalogue's grades carry 994, the guide's the default history; each
// group cites its own source.
TEST(ThermosetPolyurethanesP08_Iupital, SourcesAndVersionHistories) {
  const FXString deck = run().at(18816, YS, 0).getReference();
  for (long uid : DECK) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr())) << uid << " " << p << " " << phase << "/" << o;
      EXPECT_EQ(deck, d.getReference()) << uid << " " << p;
    });
  }
  for (long uid : GUIDE) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int phase, int o, const BlockOfData& d) {
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << uid << " " << p << " " << phase << "/" << o;
      EXPECT_NE(deck, d.getReference()) << uid << " " << p;
    });
  }
  EXPECT_EQ("", str(run().at(3329, RHO, 0).getReference()));
  EXPECT_EQ(singleNote(""), str(run().at(3329, RHO, 0).getNote()));
}

TEST(ThermosetPolyurethanesP08_Iupital, CatalogueValues) {
  const SheetValue values[] = {
      {18816, RHO, 0, -1, 1.4}, {18816, E, 0, -1, 2.422},  {18816, YS, 0, -1, 57},    {18816, EL, 0, 0, 8.2},
      {18816, EL, 0, 1, 35},    {18816, FS, 0, -1, 78},    {18816, FM, 0, -1, 2.215}, {18835, YS, 0, -1, 51},
      {18835, EL, 0, 1, 26},    {18817, RHO, 0, -1, 1.37}, {18817, EL, 0, 0, 9.4},    {18818, E, 0, -1, 1.67},
      {18818, EL, 0, 1, 100},   {18836, FM, 0, -1, 1.7},   {3328, E, 0, -1, 1.6},     {3328, EL, 0, 0, 100},
      {3328, FS, 0, -1, 48},    {3329, YS, 0, -1, 24},     {3329, EL, 0, 0, 200},     {3329, RHO, 0, -1, 1.29},
  };
  expectSheetValues(run(), values);
  for (long uid : {18835L, 18836L}) {
    EXPECT_EQ(nullptr, run().find(uid, RHO, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, E, 0)) << uid;
  }
  // At yield in orientation 0 and at break in 1, but at break in 0 where no
  // yield is given; the minimum values say so.
  EXPECT_EQ("at yield", run().orientationLabel(18816, EL, 0, 0));
  EXPECT_EQ("at break", run().orientationLabel(18816, EL, 0, 1));
  EXPECT_EQ("at break", run().orientationLabel(3328, EL, 0, 0));
  EXPECT_EQ(nullptr, run().find(3328, EL, 0, 1));
  EXPECT_EQ(str(run().at(3328, EL, 0, 0).getNote()), str(run().at(18818, EL, 0, 1).getNote()));
  EXPECT_EQ(0u, str(run().at(3329, EL, 0, 0).getNote()).find("minimum value, ISO(527)ISO, at break"));
  EXPECT_EQ("ISO 1183", run().phaseLabel(18816, RHO, 0));
  EXPECT_EQ("ISO 178", run().phaseLabel(18816, FS, 0));
}

// FU2025: one coefficient for both flow directions and their weighted
// average, dL/L through zero at 293 K, the density falling from the guide's
// value.
TEST(ThermosetPolyurethanesP08_Iupital, FU2025Expansion) {
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    for (int p : {(int)P::MTE, (int)P::CTE, (int)P::DL_L}) {
      const BlockOfData& d = run().at(3328, p, 0, o);
      EXPECT_TRUE(sameCurve(d, run().at(3328, p, 0, 0))) << p;
      EXPECT_EQ(p == P::CTE ? 0.0 : 293.0, d.getRefTemperatureK()) << p;
      EXPECT_EQ(363.16, d.getTemperature(1)) << p;
    }
    EXPECT_NEAR(1.2e-4, valueOf(run(), 3328, P::MTE, 0, o, 320), 1e-12);
    EXPECT_NEAR(0.0, valueOf(run(), 3328, P::DL_L, 0, o, 293), 1e-9);
  }
  EXPECT_EQ("weighted average", run().orientationLabel(3328, P::MTE, 0, 2));
  EXPECT_NE(std::string::npos, str(run().at(3328, P::MTE, 0, 1).getNote()).find("same data given for both directions"));
  EXPECT_GT(valueOf(run(), 3328, RHO, 0, -1, 300), valueOf(run(), 3328, RHO, 0, -1, 360));
}

// The two stress-strain curves at 23 C to ASTM D638, stopped before
// fracture at 100 % strain, each reaching its grade's yield strength.
TEST(ThermosetPolyurethanesP08_Iupital, StressStrainCurves) {
  const int SS = P::ENG_STRESS_ENG_STRAIN;
  for (long uid : GUIDE) {
    SCOPED_TRACE(uid);
    const BlockOfData& d = run().at(uid, SS, 0, 0);
    EXPECT_EQ("ASTM D638", run().phaseLabel(uid, SS, 0));
    EXPECT_EQ("tested at $$23C$$, test stopped before fracture", run().orientationLabel(uid, SS, 0, 0));
    EXPECT_EQ(23 + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(0.008, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(1.0, d.getTemperature(2));
    EXPECT_NEAR(0.0, valueAt(d, SS, 0), 1e-12);
    double peak = 0;
    for (double e = 0; e <= 1.0; e += 0.005) peak = std::max(peak, valueAt(d, SS, e));
    EXPECT_NEAR(valueOf(run(), uid, YS, 0, -1, 296), peak, 0.06 * peak);
  }
  EXPECT_EQ(run().at(3328, SS, 0, 0).getNote(), run().at(3329, SS, 0, 0).getNote());
}

}  // namespace
