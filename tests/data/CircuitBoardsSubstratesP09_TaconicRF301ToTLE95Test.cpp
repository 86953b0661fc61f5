// The TACONIC laminates RF-301, TLA-6, TLC series, TLE series and TLE-95
// (zDefineCircuitBoardsSubstratesP09): records and separators, the
// family's relations, the single values, the two-segment Z expansion and
// the dielectric curves against frequency.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/UserLabels.h"
#include "data/CircuitBoardsSubstratesP09_Support.h"

namespace {

using namespace cb09;

constexpr long RF301 = 10338, TLA6 = 10358, TLC = 10364, TLE = 10365, TLE95 = 10359;
constexpr int DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, DF = P::DISSIPATION_FACTOR;

const Run& run() { return classRun(9, 8); }

// clang-format off
const Record RECORDS[] = {
    {RF301, "TACONIC RF-301",     0, 0, 0, 11, 6},
    {-1,    "-----",              0, 0, 0, 0,  0},
    {TLA6,  "TACONIC TLA-6",      0, 0, 0, 11, 6},
    {-1,    "-----",              0, 0, 0, 0,  0},
    {TLC,   "TACONIC TLC series", 0, 0, 0, 9,  6},
    {-1,    "-----",              0, 0, 0, 0,  0},
    {TLE,   "TACONIC TLE series", 0, 0, 0, 9,  4},
    {TLE95, "TACONIC TLE-95",     0, 0, 0, 11, 6},
};
// clang-format on

// Eight records, separators at slots 1, 3 and 5; TLE series and TLE-95
// follow each other.  Every note opens with the UL 94 rating.
TEST(CircuitBoardsSubstratesP09_TaconicRF301ToTLE95, AppendsFiveLaminatesAndThreeSeparators) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(3, run().separators());
  const std::string ul = str(UserLabels::getULFlammability("V-0"));
  for (long uid : {RF301, TLA6}) EXPECT_EQ(ul, str(run().byId(uid).getMaterialNote())) << uid;
  for (long uid : {TLC, TLE, TLE95}) {
    const std::string note = str(run().byId(uid).getMaterialNote());
    EXPECT_EQ(0u, note.find(ul + ", ")) << note;
    EXPECT_NE(std::string::npos, note.find("at 10 GHz: Dk ")) << note;
  }
  EXPECT_EQ(str(run().byId(TLA6).getComposition()), str(run().byId(TLE95).getComposition()));
}

TEST(CircuitBoardsSubstratesP09_TaconicRF301ToTLE95, KeepTheFamilysRelations) {
  expectRunRelations(run(), ReferencesCircuitBoardsSubstrates::AGC_MULTI_MATERIAL_DATASHEET);
}

// The surface and volume resistivities, the conductivity (RF-301's of the
// unclad laminate at orientation level) and the flexural strengths stored
// in MPa from the sheets' ksi.
TEST(CircuitBoardsSubstratesP09_TaconicRF301ToTLE95, SingleValues) {
  const std::string solid = str(PhaseOrientationNames::SOLID_PHASE);
  const struct {
    long uid;
    double surface, k, volume;
  } values[] = {{RF301, 1e14, 0.0023, 1e13},
                {TLA6, 1e13, 0.0022, 1e11},
                {TLC, 1e13, 0.0024, 1e11},
                {TLE, 1e13, 0.002, 1e11},
                {TLE95, 1e13, 0.002, 1e11}};
  for (const auto& v : values) {
    SCOPED_TRACE(v.uid);
    const BlockOfData& s = expectSingle(run(), v.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, v.surface);
    EXPECT_EQ(str(run().at(RF301, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note), str(s.note));
    EXPECT_EQ(solid, run().phaseLabel(v.uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    PolymerGradesTest::expectResistivityPairOf(run(), v.uid, v.volume, -1);
    EXPECT_EQ("", str(run().at(v.uid, P::ELECTRICAL_RESISTIVITY, 0).note));
    EXPECT_EQ(solid, run().phaseLabel(v.uid, P::THERMAL_CONDUCTIVITY, 0));
    if (v.uid == RF301) {
      const BlockOfData& k = expectSingle(run(), v.uid, P::THERMAL_CONDUCTIVITY, 0, 0, v.k);
      EXPECT_EQ(str(k.note), run().orientationLabel(v.uid, P::THERMAL_CONDUCTIVITY, 0, 0));
      EXPECT_EQ(nullptr, run().find(v.uid, P::THERMAL_CONDUCTIVITY, 0, -1));
    } else {
      EXPECT_EQ("", str(expectSingle(run(), v.uid, P::THERMAL_CONDUCTIVITY, 0, -1, v.k).note));
      EXPECT_EQ(nullptr, run().find(v.uid, P::THERMAL_CONDUCTIVITY, 0, 0));
    }
  }
  EXPECT_EQ(75.845, run().value(RF301, P::FLEXURAL_STRENGTH, 0, -1, 293.15));
  expectFlexuralKsi(run(), RF301, 11, 8.5, "", TLA6);
  expectFlexuralKsi(run(), TLA6, 13, 12, "", RF301);
  expectFlexuralKsi(run(), TLC, 40, 35, minimumHead(), RF301);
  expectFlexuralKsi(run(), TLE95, 35, 30, minimumHead(), TLC);
  EXPECT_EQ(nullptr, run().find(TLE, P::FLEXURAL_STRENGTH, 0));
}

// The X and Y lines end at 150 C for RF-301 and TLA-6 and at 100 C for the
// TLC and TLE lines; RF-301 and TLA-6 carry a one-segment Z line as well.
TEST(CircuitBoardsSubstratesP09_TaconicRF301ToTLE95, OneSegmentExpansion) {
  const struct {
    long uid;
    double end;
    int directions;
    double a[3];
  } lines[] = {{RF301, 423.16, 3, {1.7e-5, 2e-5, 1.5e-4}},
               {TLA6, 423.16, 3, {1.05e-5, 1.05e-5, 1.375e-4}},
               {TLC, 373.16, 2, {1.05e-5, 1.05e-5, 0}},
               {TLE, 373.16, 2, {9e-6, 1.2e-5, 0}},
               {TLE95, 373.16, 2, {9e-6, 1.2e-5, 0}}};
  for (const auto& l : lines)
    for (int o = 0; o < l.directions; ++o) {
      SCOPED_TRACE(testing::Message() << l.uid << " " << o);
      const BlockOfData& d = run().at(l.uid, P::DL_L, 0, o);
      ASSERT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(293.0, d.getTemperature(0));
      EXPECT_EQ(l.end, d.getTemperature(1));
      EXPECT_NEAR(l.a[o], run().value(l.uid, P::CTE, 0, o, 350), 1e-12);
      EXPECT_NEAR(l.a[o] * (l.end - 293), run().value(l.uid, P::DL_L, 0, o, l.end), 1e-10);
    }
  // The spread of TLA-6's data and RF-301's extrapolation below 50 C are noted.
  EXPECT_NE(std::string::npos, str(run().at(TLA6, P::MTE, 0, 0).note).find("15%"));
  EXPECT_NE(std::string::npos, str(run().at(TLA6, P::MTE, 0, 2).note).find("10%"));
  EXPECT_NE(std::string::npos,
            str(run().at(RF301, P::MTE, 0, 1).note).find(str(ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C)));
  EXPECT_EQ("limited data, " + boardDirection(0), str(run().at(TLC, P::MTE, 0, 0).note));
}

// The TLC and TLE Z expansion: dL/L and its mean coefficient in two
// segments that join at 443 K (TLC) or 461 K (TLE), the coefficient one
// segment of its own; TLE series and TLE-95 share every text.
TEST(CircuitBoardsSubstratesP09_TaconicRF301ToTLE95, TwoSegmentZExpansion) {
  const struct {
    long uid;
    double at, dll, mte, cteEnd;
  } z[] = {{TLC, 443, 0.009465, 6.3102e-05, 443.16}, {TLE, 461, 0.010575, 6.2949e-05, 461}, {TLE95, 461, 0.010575, 6.2949e-05, 461}};
  for (const auto& c : z) {
    SCOPED_TRACE(c.uid);
    for (int p : {P::DL_L, P::MTE}) {
      const BlockOfData& d = run().at(c.uid, p, 0, 2);
      ASSERT_EQ(2, d.getNumOfEqu());
      EXPECT_EQ(273.0, d.getTemperature(0));
      EXPECT_EQ(c.at, d.getTemperature(1));
      EXPECT_EQ(523.16, d.getTemperature(2));
      const double below = run().value(c.uid, p, 0, 2, c.at - 1e-9), above = run().value(c.uid, p, 0, 2, c.at + 1e-9);
      EXPECT_NEAR(below, above, 1e-8 * std::fabs(below));
      EXPECT_NEAR(p == P::DL_L ? c.dll : c.mte, below, p == P::DL_L ? 1e-6 : 1e-9);
    }
    const BlockOfData& cte = run().at(c.uid, P::CTE, 0, 2);
    ASSERT_EQ(1, cte.getNumOfEqu());
    EXPECT_EQ(293.0, cte.getTemperature(0));
    EXPECT_EQ(c.cteEnd, cte.getTemperature(1));
    // the mean coefficient is dL/L over T - 293 K, as closely as the
    // sheet's two fits agree
    EXPECT_NEAR(run().value(c.uid, P::DL_L, 0, 2, 500) / 207, run().value(c.uid, P::MTE, 0, 2, 500), 1e-7);
    EXPECT_EQ(boardDirection(2), str(run().at(c.uid, P::DL_L, 0, 2).note));
    const std::string derived = boardDirection(2) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L);
    EXPECT_EQ(derived, str(run().at(c.uid, P::MTE, 0, 2).note));
    EXPECT_EQ(derived, str(cte.note));
  }
  for (int p : {P::DL_L, P::MTE, P::CTE})
    for (int o = 0; o < 3; ++o) {
      const BlockOfData &a = run().at(TLE, p, 0, o), &b = run().at(TLE95, p, 0, o);
      ASSERT_EQ(a.getNumOfEqu(), b.getNumOfEqu());
      for (int k = 0; k < a.getNumOfEqu(); ++k) EXPECT_EQ(str(a.getEquation(k)), str(b.getEquation(k))) << p << o;
    }
}

// The dielectric curves at 23 C: RF-301's constant (of the 0.02 inch
// laminate) and dissipation factor over different ranges and phase
// labels, TLA-6's in the frequency and TLE-95's in its logarithm, whose
// segments meet.  TLC and TLE series have none.
TEST(CircuitBoardsSubstratesP09_TaconicRF301ToTLE95, DielectricCurves) {
  const BlockOfData &rfDk = run().at(RF301, DK, 0, 0), &rfDf = run().at(RF301, DF, 0, 0);
  EXPECT_EQ(1.9e9, rfDk.getTemperature(0));
  EXPECT_EQ(1e10, rfDk.getTemperature(1));
  EXPECT_EQ(2.6e7, rfDf.getTemperature(0));
  EXPECT_EQ(1.2e10, rfDf.getTemperature(1));
  EXPECT_EQ(7, (int)rfDk.getEquationType());
  EXPECT_EQ(0, (int)rfDf.getEquationType());
  EXPECT_NE(run().phaseLabel(RF301, DK, 0), run().phaseLabel(RF301, DF, 0));
  EXPECT_EQ(str(rfDk.note), str(rfDf.note));
  EXPECT_EQ(296.15, rfDk.getRefTemperatureK());
  EXPECT_EQ(23.0, testedAtCelsius(run().orientationLabel(RF301, DK, 0, 0)));
  for (int p : {DK, DF}) {
    EXPECT_EQ(0, (int)run().at(TLA6, p, 0, 0).getEquationType());
    EXPECT_EQ(7, (int)run().at(TLE95, p, 0, 0).getEquationType());
    EXPECT_EQ(nullptr, run().find(TLC, p, 0, 0));
    EXPECT_EQ(nullptr, run().find(TLE, p, 0, 0));
    EXPECT_EQ(nullptr, run().find(RF301, p, 0, 1));
  }
  EXPECT_NEAR(2.62, run().value(TLA6, DK, 0, 0, 5e9), 1e-12);
  const struct {
    int p;
    double f, v, tolerance;
  } joins[] = {{DK, 3.7e9, 2.9563, 1e-4}, {DK, 6e9, 2.9615, 1e-4}, {DF, 9e9, 0.002589, 1e-6}};
  for (const auto& j : joins) {
    SCOPED_TRACE(j.f);
    const double below = run().value(TLE95, j.p, 0, 0, j.f * (1 - 1e-12)),
                 above = run().value(TLE95, j.p, 0, 0, j.f * (1 + 1e-12));
    EXPECT_NEAR(j.v, below, j.tolerance);
    EXPECT_NEAR(below, above, 1e-5 * below);
  }
  EXPECT_NEAR(2.963, run().value(TLE95, DK, 0, 0, 1e10), 1e-3);
  EXPECT_NEAR(0.00276, run().value(TLE95, DF, 0, 0, 1e10), 1e-5);
}

}  // namespace
