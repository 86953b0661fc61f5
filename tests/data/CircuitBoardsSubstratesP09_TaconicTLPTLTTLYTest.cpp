// The TACONIC TLP, TLT and TLY laminates (zDefineCircuitBoardsSubstratesP10):
// records and separators, the family's relations, the series records'
// values, the TLY series' values after exposure and elastic constants,
// the mended TLT conductivity and the dielectric curves of the grades and
// of TLY-5A by direction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP09_Support.h"

namespace {

using namespace cb09;

constexpr long TLP = 10366, TLP5A = 10352, TLT = 10367, TLT0 = 10353, TLT6 = 10357, TLT7 = 10356, TLT8 = 10355,
               TLT9 = 10354, TLY = 10369, TLY5A = 10361;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR,
              SR = P::SURFACE_ELECTRICAL_RESISTIVITY;

const Run& run() { return classRun(10, 13); }

// clang-format off
const Record RECORDS[] = {
    {-1,    "-----",              0, 0, 0, 0,  0},
    {TLP,   "TACONIC TLP series", 0, 0, 0, 9,  6},
    {TLP5A, "TACONIC TLP-5A",     0, 0, 0, 2,  4},
    {-1,    "-----",              0, 0, 0, 0,  0},
    {TLT,   "TACONIC TLT series", 0, 0, 0, 11, 6},
    {TLT0,  "TACONIC TLT-0",      0, 0, 0, 1,  4},
    {TLT6,  "TACONIC TLT-6",      0, 0, 0, 1,  4},
    {TLT7,  "TACONIC TLT-7",      0, 0, 0, 1,  4},
    {TLT8,  "TACONIC TLT-8",      0, 0, 0, 1,  4},
    {TLT9,  "TACONIC TLT-9",      0, 0, 0, 2,  4},
    {-1,    "-----",              0, 0, 0, 0,  0},
    {TLY,   "TACONIC TLY series", 0, 0, 0, 10, 13},
    {TLY5A, "TACONIC TLY-5A",     0, 0, 0, 6,  0},
};
// clang-format on

const std::string& agc() {
  static const std::string s = str(ReferencesCircuitBoardsSubstrates::AGC_MULTI_MATERIAL_DATASHEET);
  return s;
}

// Thirteen records, each line opened by a separator; every laminate of one
// composition; the TLT records carry the UL rating alone, TLP-5A and
// TLY-5A no note.
TEST(CircuitBoardsSubstratesP09_TaconicTLPTLTTLY, AppendsTenLaminatesInThreeLines) {
  expectRecords(run(), RECORDS);
  for (const Record& r : RECORDS)
    if (r.uid != -1) { EXPECT_EQ(str(run().byId(TLP).getComposition()), str(run().byId(r.uid).getComposition())) << r.uid; }
  for (long uid : {TLT, TLT0, TLT6, TLT7, TLT8, TLT9})
    EXPECT_EQ(str(UserLabels::getULFlammability("V-0")), str(run().byId(uid).getMaterialNote())) << uid;
  for (long uid : {TLP5A, TLY5A}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  EXPECT_EQ(0u, str(run().byId(TLP).getMaterialNote()).find("at 10 GHz: Dk "));
  EXPECT_EQ(0u, str(run().byId(TLY).getMaterialNote()).find(str(UserLabels::getULFlammability("V-0")) + ", "));
}

// Every laminate but TLY-5A cites the sheet; TLY-5A's six curves cite one
// technical paper of the maker.
TEST(CircuitBoardsSubstratesP09_TaconicTLPTLTTLY, KeepTheFamilysRelations) {
  for (const Record& r : RECORDS)
    if (r.uid != -1 && r.uid != TLY5A)
      expectLaminateRelations(run(), r.uid, ReferencesCircuitBoardsSubstrates::AGC_MULTI_MATERIAL_DATASHEET);
  const FXString paper = run().at(TLY5A, DK, 0, 0).getReference();
  expectLaminateRelations(run(), TLY5A, paper);
  EXPECT_NE(agc(), str(paper));
  EXPECT_NE(std::string::npos, str(paper).find("TLY-5A"));
}

// The resistivities and conductivities by line: the series values repeat
// on their grades; the TLY series' after exposure at orientation level.
TEST(CircuitBoardsSubstratesP09_TaconicTLPTLTTLY, Resistivities) {
  const struct {
    long uid;
    double surface, volume;
  } values[] = {{TLP, 1e13, 1e11},    {TLP5A, 1e13, 1e11},  {TLT, 7.2e12, 1.7e13}, {TLT0, 7.2e12, 1.7e13},
                {TLT6, 7.2e12, 1.7e13}, {TLT7, 7.2e12, 1.7e13}, {TLT8, 7.2e12, 1.7e13}, {TLT9, 7.2e12, 1.7e13}};
  for (const auto& v : values) {
    SCOPED_TRACE(v.uid);
    expectSingle(run(), v.uid, SR, 0, -1, v.surface);
    EXPECT_EQ(str(run().at(TLP, SR, 0).note), str(run().at(v.uid, SR, 0).note));
    PolymerGradesTest::expectResistivityPairOf(run(), v.uid, v.volume, -1);
    EXPECT_EQ(nullptr, run().find(v.uid, P::ELECTRICAL_RESISTIVITY, 0, 0));
  }
  // after high temperature (0) and humidity (1) exposure, each noted by its label
  for (int q = 0; q < 2; ++q) {
    expectSingle(run(), TLY, SR, q, -1, 1e14);
    EXPECT_EQ(run().phaseLabel(TLY, SR, q) + ", " + str(run().at(TLP, SR, 0).note), str(run().at(TLY, SR, q).note));
  }
  EXPECT_NE(run().phaseLabel(TLY, SR, 0), run().phaseLabel(TLY, SR, 1));
  const double volume[] = {1e14, 1e13};
  for (int o = 0; o < 2; ++o) {
    PolymerGradesTest::expectResistivityPairOf(run(), TLY, volume[o], o);
    EXPECT_EQ(run().orientationLabel(TLY, P::ELECTRICAL_RESISTIVITY, 0, o),
              str(run().at(TLY, P::ELECTRICAL_RESISTIVITY, 0, o).note));
  }
  EXPECT_EQ(nullptr, run().find(TLY, P::ELECTRICAL_RESISTIVITY, 0, -1));
  EXPECT_EQ(nullptr, run().find(TLY5A, P::ELECTRICAL_RESISTIVITY, 0, -1));
}

// The TLT line's conductivity is stored as 0.00184 W/(cm K), its sheet's
// 0.0184 a decimal slip (see the data file): in the PTFE laminates' range
// and the same on the series and every grade.
TEST(CircuitBoardsSubstratesP09_TaconicTLPTLTTLY, ConductivityAndStrengths) {
  for (long uid : {TLT, TLT0, TLT6, TLT7, TLT8, TLT9}) {
    EXPECT_EQ("", str(expectSingle(run(), uid, P::THERMAL_CONDUCTIVITY, 0, -1, 0.00184).note));
    EXPECT_GT(0.003, run().value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15)) << uid;
  }
  for (long uid : {TLP, TLP5A, TLY}) expectSingle(run(), uid, P::THERMAL_CONDUCTIVITY, 0, -1, 0.0022);
  expectFlexuralKsi(run(), TLT, 23, 19, minimumHead(), TLY);
  EXPECT_NEAR(158.585, run().value(TLT, P::FLEXURAL_STRENGTH, 0, -1, 293.15), 1e-12);
  expectFlexuralKsi(run(), TLP, 83 / 6.895, 69 / 6.895, minimumHead(), TLT);
  expectFlexuralKsi(run(), TLY, 96.91 / 6.895, 89.32 / 6.895, "", TLT);
  for (long uid : {TLP5A, TLT0, TLT9, TLY5A}) EXPECT_EQ(nullptr, run().find(uid, P::FLEXURAL_STRENGTH, 0)) << uid;
}

// The TLY series' elastic constants in the machine direction: the
// shear and bulk moduli agree with E / (2 (1 + v)) and E / (3 (1 - 2 v)) to
// the sheet's rounding; its density falls from 2.19 g/cm3 at 293 K with
// the volume expansion of its three directions.
TEST(CircuitBoardsSubstratesP09_TaconicTLPTLTTLY, TLYSeriesElasticConstantsAndDensity) {
  const double e = run().value(TLY, P::ELASTIC_MODULUS, 0, 0, 293.15), v = run().value(TLY, P::POISSONS_RATIO, 0, 0, 293.15);
  EXPECT_EQ(9.7, e);
  EXPECT_EQ(0.21, v);
  EXPECT_NEAR(e / (2 * (1 + v)), run().value(TLY, P::SHEAR_MODULUS, 0, 0, 293.15), 0.01);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), run().value(TLY, P::BULK_MODULUS, 0, 0, 293.15), 0.1);
  const std::string md = run().orientationLabel(TLY, P::ELASTIC_MODULUS, 0, 0);
  EXPECT_EQ(run().phaseLabel(TLY, P::FLEXURAL_STRENGTH, 0), md);
  for (int p : {P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS}) {
    EXPECT_EQ(md, run().orientationLabel(TLY, p, 0, 0)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(TLY, p, 0)) << p;
    EXPECT_TRUE(run().at(TLY, p, 0, 0).isSinglePointData()) << p;
  }
  const BlockOfData& rho = run().at(TLY, P::DENSITY, 0);
  EXPECT_FALSE(rho.isSinglePointData());
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L), str(rho.note));
  EXPECT_EQ(293.0, rho.getTemperature(0));
  EXPECT_EQ(533.16, rho.getTemperature(1));
  EXPECT_EQ(0.0, rho.getRefTemperatureK());
  EXPECT_NEAR(2.19, run().value(TLY, P::DENSITY, 0, -1, 293), 1e-5);
  for (double t : {350.0, 450.0, 533.16}) {
    double grown = 1;
    for (int o = 0; o < 3; ++o) grown *= 1 + run().value(TLY, P::DL_L, 0, o, t);
    EXPECT_NEAR(2.19 / grown, run().value(TLY, P::DENSITY, 0, -1, t), 2e-3) << t;
  }
}

// The series' expansion: one segment from 293 K to 100 C (TLP, TLT) or
// 260 C (TLY); the TLT Z note lacks the spread of its X and Y notes.
TEST(CircuitBoardsSubstratesP09_TaconicTLPTLTTLY, SeriesExpansion) {
  const struct {
    long uid;
    double end, a[3];
  } lines[] = {{TLP, 373.16, {2e-5, 2e-5, 2.8e-4}}, {TLT, 373.16, {2.2e-5, 2.2e-5, 2.15e-4}}, {TLY, 533.16, {2.6e-5, 1.5e-5, 2.17e-4}}};
  for (const auto& l : lines)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << l.uid << " " << o);
      const BlockOfData& d = run().at(l.uid, P::DL_L, 0, o);
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(293.0, d.getTemperature(0));
      EXPECT_EQ(l.end, d.getTemperature(1));
      EXPECT_NEAR(l.a[o], run().value(l.uid, P::MTE, 0, o, 300), 1e-12);
      EXPECT_NEAR(l.a[o] * (l.end - 293), run().value(l.uid, P::DL_L, 0, o, l.end), 1e-10);
    }
  for (int o = 0; o < 2; ++o) EXPECT_NE(std::string::npos, str(run().at(TLT, P::MTE, 0, o).note).find("5%")) << o;
  EXPECT_EQ("limited data, " + boardDirection(2), str(run().at(TLT, P::MTE, 0, 2).note));
  for (long uid : {TLP5A, TLT0, TLT9, TLY5A}) EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 0)) << uid;
}

// The grades' dielectric curves in ln f at 23 C: TLP-5A's pair, the TLT
// series' line between 1 MHz and 10 GHz, the five TLT grades' constants
// (2.45 to 2.65 at 10 GHz, in the order of their names' digits) and
// TLT-9's dissipation factor in two segments that meet at 8 GHz.
TEST(CircuitBoardsSubstratesP09_TaconicTLPTLTTLY, GradesDielectricCurves) {
  const struct {
    long uid;
    double dk10;
  } grades[] = {{TLT0, 2.45}, {TLT6, 2.65}, {TLT7, 2.60}, {TLT8, 2.55}, {TLT9, 2.50}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const BlockOfData& d = run().at(g.uid, DK, 0, 0);
    EXPECT_EQ(7, (int)d.getEquationType());
    EXPECT_EQ(1e9, d.getTemperature(0));
    EXPECT_EQ(2e10, d.getTemperature(1));
    EXPECT_NEAR(g.dk10, run().value(g.uid, DK, 0, 0, 1e10), 2e-3);
    EXPECT_EQ(run().phaseLabel(TLP5A, DK, 0), run().phaseLabel(g.uid, DK, 0));
    if (g.uid != TLT9) { EXPECT_EQ(nullptr, run().find(g.uid, DF, 0, 0)); }
  }
  const BlockOfData& df9 = run().at(TLT9, DF, 0, 0);
  ASSERT_EQ(2, df9.getNumOfEqu());
  EXPECT_EQ(7e8, df9.getTemperature(0));
  EXPECT_EQ(8e9, df9.getTemperature(1));
  EXPECT_EQ(2e10, df9.getTemperature(2));
  const double below = run().value(TLT9, DF, 0, 0, 8e9 * (1 - 1e-12)), above = run().value(TLT9, DF, 0, 0, 8e9 * (1 + 1e-12));
  EXPECT_NEAR(below, above, 1e-4 * below);
  for (int p : {DK, DF}) {
    const BlockOfData& s = run().at(TLT, p, 0, 0);
    EXPECT_EQ(1e6, s.getTemperature(0));
    EXPECT_EQ(1e10, s.getTemperature(1));
    EXPECT_EQ(str(UserLabels::limitedData("1 MHz and 10 GHz")), str(s.note).substr(str(s.note).size() - str(UserLabels::limitedData("1 MHz and 10 GHz")).size()));
    EXPECT_NE(run().phaseLabel(TLP5A, p, 0), run().phaseLabel(TLT, p, 0));
    EXPECT_EQ(7, (int)run().at(TLP5A, p, 0, 0).getEquationType());
  }
  EXPECT_NEAR(2.53 - 2.17147241e-03 * std::log(1e6), run().value(TLT, DK, 0, 0, 1e6), 1e-9);
}

// TLY-5A by direction: warp (0), fill (1) and through the block (2), lines
// in the frequency; the Z curves end at 20 GHz, the others at 23 GHz, and
// the constant and loss are lowest through the thickness.
TEST(CircuitBoardsSubstratesP09_TaconicTLPTLTTLY, TLY5ADielectricByDirection) {
  for (int p : {DK, DF})
    for (int q = 0; q < 3; ++q) {
      SCOPED_TRACE(testing::Message() << p << "|" << q);
      const BlockOfData& d = run().at(TLY5A, p, q, 0);
      EXPECT_EQ(0, (int)d.getEquationType());
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(2e9, d.getTemperature(0));
      EXPECT_EQ(q == 2 ? 2e10 : 2.3e10, d.getTemperature(1));
      EXPECT_EQ(run().phaseLabel(TLY5A, DK, q), run().phaseLabel(TLY5A, DF, q));
      EXPECT_EQ(str(run().at(TLY5A, DK, q, 0).note), str(d.note));
      if (q < 2) { EXPECT_GT(run().value(TLY5A, p, q, 0, 1e10), run().value(TLY5A, p, 2, 0, 1e10)); }
    }
  EXPECT_EQ(6, DataTest::countDataSets(run().byId(TLY5A)));
  EXPECT_NEAR(2.2, run().value(TLY5A, DK, 2, 0, 1e10), 0.03);
}

}  // namespace
