// The LOCTITE silicones of zDefineElastomersP06: the silver-filled ABLESTIK
// adhesives, the ECCOBOND die- and lid-attach adhesives and the SI compounds
// behind their four separators; the conductive grades' resistivity, SI
// 5404's resistivity per cure, the curves through the glass transition, the
// dielectric lines, and the grades that share one data sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/ElastomersTestSupport.h"

namespace {

using namespace ElastomersTest;

constexpr int RECORDS = 17;
constexpr int RES = P::ELECTRICAL_RESISTIVITY, COND = P::ELECTRICAL_CONDUCTIVITY;

const Elastomers& run() { return classRun(6, 21, RECORDS); }

// The unique ID of each position (-1 for a separator).
const std::vector<long> IDS = {-1,    11131, 11323, 11324, 11325, -1,    11335, -1,   11340,
                               11341, -1,    11392, 11060, 11393, 11395, 11065, 11066};

// Each record is a silicone; the silver-filled grades add silver to their
// family tag and give their loading, the others give none (0); the glass
// transitions are the Celsius values plus 273.15 as computed in doubles.
TEST(ElastomersP06_LoctiteSilicones, AppendsSeventeenRecordsInOrder) {
  const struct {
    long uid;
    const char* family;
    double filler, tgC;
  } records[] = {{11131, "C Ag", 77, -45}, {11323, "C Ag", 88, 0}, {11324, "C Ag", 88, 0}, {11325, "C Ag", 84, 0},
                 {11335, "Ag C", 73, -45}, {11340, "C", 0, 49},    {11341, "C", 60, -15},  {11392, "C", 0, 0},
                 {11060, "C", 0, 0},       {11393, "C", 0, -45},   {11395, "C", 0, -40},   {11065, "C", 0, -57},
                 {11066, "C", 0, -57}};
  int r = 0;
  expectRecords(run(), IDS, [&](const Material& m) {
    EXPECT_EQ(records[r].uid, m.getUniqueID());
    EXPECT_EQ(records[r].family, str(m.getElementFamily()));
    EXPECT_EQ(91, (int)m.getGenericPolymerType());
    EXPECT_NEAR(records[r].filler, m.getFillerContentWtPct(), Material::ZERO_FILLER_CUTOFF);
    if (records[r].tgC != 0) {
      EXPECT_EQ(records[r].tgC + 273.15, m.getTg());
    } else {
      EXPECT_FALSE(m.getTg() > 0);
    }
    ++r;
  });
  EXPECT_EQ(13, r);
  EXPECT_EQ("LOCTITE 5620", str(run().byId(11395).getOtherNames()));
}

// The silver-filled grades conduct (a few micro-ohm-m); the others insulate;
// each value is stored again as conductivity, which shows its reciprocal.
TEST(ElastomersP06_LoctiteSilicones, ResistivityStoredAsConductivity) {
  for (long uid : {11131L, 11323L, 11324L, 11325L, 11335L}) {
    EXPECT_EQ(1, expectConductivityMirrorsResistivity(run().byId(uid))) << uid;
    EXPECT_LT(valueOf(run(), uid, RES, 0, -1, 296), 1e-5) << uid;
    EXPECT_GT(valueOf(run(), uid, COND, 0, -1, 296), 1e5) << uid;
  }
  for (long uid : {11392L, 11060L, 11393L, 11065L, 11066L}) {
    EXPECT_EQ(1, expectConductivityMirrorsResistivity(run().byId(uid))) << uid;
    EXPECT_EQ("IEC(60093)IEC", givenNote(run().at(uid, RES, 0))) << uid;
  }
  EXPECT_EQ("", givenNote(run().at(11131, RES, 0)));
  EXPECT_EQ(RECIPROCAL, givenNote(run().at(11131, COND, 0)));
  for (long uid : {11340L, 11341L}) EXPECT_EQ(0, expectConductivityMirrorsResistivity(run().byId(uid))) << uid;
}

// SI 5404 gives its resistivity per cure at orientations 0 to 3 (no phase-
// level value), 21 sets in all; its humid-aged phase 1 keeps its label.
TEST(ElastomersP06_LoctiteSilicones, Si5404ResistivityPerCure) {
  const Material& m = run().byId(11395);
  EXPECT_EQ(4, expectConductivityMirrorsResistivity(m));
  EXPECT_EQ(nullptr, run().find(11395, RES, 0));
  const char* cures[] = {"cured at $$50C$$", "cured at $$100C$$", "cured 1 h at $$130C$$",
                         "cured 1 h at $$130C$$, after 1 week at $$85C$$ and 85% relative humidity"};
  const double rho[] = {6.4e9, 1.1e9, 2.9e12, 3.2e12};
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(cures[o], run().orientationLabel(11395, RES, 0, o)) << o;
    EXPECT_NEAR(rho[o], valueOf(run(), 11395, RES, 0, o, 296), 1e-6 * rho[o]) << o;
  }
  EXPECT_EQ("cured at $$50C$$, calculated as the reciprocal of the resistivity",
            givenNote(run().at(11395, COND, 0, 0)));
  EXPECT_EQ(21, countSets(m).curves + countSets(m).singles);
  EXPECT_EQ("cured 1 h at $$130C$$, after 1 week at $$85C$$ and 85% humidity",
            run().phaseLabel(11395, P::SURFACE_ELECTRICAL_RESISTIVITY, 1));
}

// The ECCOBOND adhesives through their glass transitions: dL/L continuous at
// the knee and zero at 293 K, the mean coefficient continuous, the moduli
// falling with temperature.
TEST(ElastomersP06_LoctiteSilicones, CurvesThroughTheGlassTransition) {
  for (long uid : {11340L, 11341L}) {
    SCOPED_TRACE(uid);
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::DENSITY}) {
      const BlockOfData* d = run().find(uid, p, 0);
      if (!d) continue;
      for (int k = 1; k < d->getNumOfEqu(); ++k) {
        const double x = d->getTemperature(k);
        EXPECT_NEAR(DataTest::polynomialValue(d->getEquation(k - 1), x),
                    DataTest::polynomialValue(d->getEquation(k), x),
                    2e-6 * std::fabs(DataTest::polynomialValue(d->getEquation(k), x)) + 1e-9)
            << p << " at " << x;
      }
    }
    EXPECT_NEAR(0.0, valueOf(run(), uid, P::DL_L, 0, -1, 293), 1e-9);
  }
  EXPECT_EQ(3, run().at(11340, P::MTE, 0).getNumOfEqu());
  EXPECT_EQ("3.90000000E-05", str(run().at(11340, P::MTE, 0).getEquation(0)));
  EXPECT_EQ(4, countSets(run().byId(11341)).curves);
  EXPECT_EQ(0, countSets(run().byId(11341)).singles);
  const struct {
    long uid;
    int property;
  } moduli[] = {{11340, P::FLEXURAL_MODULUS}, {11341, P::ELASTIC_MODULUS}};
  for (const auto& e : moduli) {
    const BlockOfData& d = run().at(e.uid, e.property, 0);
    EXPECT_GT(valueAt(d, e.property, 208), valueAt(d, e.property, 298)) << e.uid;
    EXPECT_GT(valueAt(d, e.property, 298), valueAt(d, e.property, 423.16)) << e.uid;
    EXPECT_GT(valueAt(d, e.property, 423.16), 0.0) << e.uid;
  }
}

// The IEC 60250 lines pass through the data sheets' values.
TEST(ElastomersP06_LoctiteSilicones, DielectricLines) {
  expectDielectricLine(run().at(11392, DK, 0, 0), DK, {100, 1e5}, {3.179, 3.179});
  expectDielectricLine(run().at(11060, DK, 0, 0), DK, {100, 1e5}, {2.90, 2.88});
  expectDielectricLine(run().at(11060, DF, 0, 0), DF, {100, 1e5}, {0.002, 0.003});
  expectDielectricLine(run().at(11393, DK, 0, 0), DK, {100, 1000, 1e6}, {2.9, 3.15, 3.19});
  expectDielectricLine(run().at(11393, DF, 0, 0), DF, {100, 1000, 1e6}, {0.006, 0.003, 0.009});
  expectDielectricLine(run().at(11395, DK, 0, 0), DK, {100, 1000, 1e6}, {6.3, 5.8, 5.4});
  expectDielectricLine(run().at(11395, DK, 1, 0), DK, {100, 1000, 1e6}, {5.75, 5.6, 5.4});
  EXPECT_EQ("IEC 60250", run().phaseLabel(11392, DF, 0));
  EXPECT_NEAR(296.15, run().at(11340, DK, 0, 0).getRefTemperatureK(), 1e-9);
  EXPECT_EQ(1e9, run().at(11340, DK, 0, 0).getTemperature(1));
}

// Two grades each share one data sheet: every set the same; three surface
// resistivities alone carry the newer version code.
TEST(ElastomersP06_LoctiteSilicones, SharedDataSheetsAndVersions) {
  const long pairs[][2] = {{11323, 11324}, {11065, 11066}};
  for (const auto& pair : pairs) {
    int sets = 0;
    DataTest::forEachDataSet(run().byId(pair[0]), [&](int p, int q, int o, const BlockOfData& d) {
      ++sets;
      const BlockOfData* twin = DataTest::dataSet(run().byId(pair[1]), p, q, o);
      ASSERT_NE(nullptr, twin) << p;
      EXPECT_TRUE(sameCurve(d, *twin)) << p;
      EXPECT_EQ(d.getNote(), twin->getNote()) << p;
    });
    EXPECT_EQ(countSets(run().byId(pair[1])).curves + countSets(run().byId(pair[1])).singles, sets);
  }
  EXPECT_EQ(3, expectVersionOnlyOn(run(), "992", P::SURFACE_ELECTRICAL_RESISTIVITY));
}

}  // namespace
