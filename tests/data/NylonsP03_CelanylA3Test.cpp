// The Celanyl A3 PA66 grades (zDefineNylonsPolyamidesP03): the separator and
// seven records, the sets each carries, the resistivity and conductivity
// pair, the expansion of the flow directions with their weighted average and
// the tensile curves' test temperatures converted at load.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace NylonsTest;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(3, 3, 90, 8);
  return n;
}

double at(long uid, int property, int phase, int orientation, double x) {
  return valueAt(run().at(uid, property, phase, orientation), property, x);
}

TEST(NylonsP03_CelanylA3, AppendsASeparatorAndSevenGrades) {
  EXPECT_EQ(run().start() + 8, run().end());
  EXPECT_EQ(-1, run().materials()[(FXint)run().end()].getUniqueID());
  expectSeparator(run().record(0));
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(13200 + i, run().record(i).getUniqueID()) << i;
}

TEST(NylonsP03_CelanylA3, RecordsCarryTheirIdentity) {
  const Identity rows[] = {
      {13201, "Celanyl A3 GF33 TM02 BK 9005/1", "33% glass reinforced nylon PA66 Omnilon",
       "33% glass reinforced, black, PA66", {}, 323.15, 0, 33, 36, ""},
      {13202, "Celanyl A3 H BK 9005", "black, unfilled, nylon PA66", "black, unfilled, PA66", {}, 0, 538.15, 0, 36, ""},
      {13203, "Celanyl A3 H J20 BK 9005/C/UV", "black, unfilled, nylon PA66 Nilamid", "black, unfilled, PA66", {}, 0,
       538.15, 0, 36, ""},
      {13204, "Celanyl A3 H NC 1102/1", "unfilled lunbricated, nylon PA66 Omnilon", "unfilled, lunbricated, PA66", {},
       0, 538.15, 0, 36, "UL 94: V-2 (0.8)"},
      {13205, "Celanyl A3 HH GCF2010 BK 9005/1", "30% glass fiber carbon fiber reinforced, nylon PA66 Omnilon",
       "30% glass/carbon fiber reinforced, PA66", {}, 0, 0, 30, 36, ""},
      {13206, "Celanyl A3 HH GF15 BK 9005/2", "15% glass fiber reinforced, nylon PA66 nylfor nero VW50133 VW50127",
       "15% glass fiber reinforced, black, PA66", {}, 0, 0, 15, 36, "UL 94: HB (1.6)"},
      {13207, "Celanyl A3 HH GF30 BK 9005/H", "30% glass fiber reinforced, nylon PA66 Nilamid",
       "30% glass fiber reinforced, black, PA66", {}, 0, 538.15, 30, 36, "UL 94: HB (0.8-3.2)"},
  };
  for (const Identity& id : rows) {
    SCOPED_TRACE(id.fullName);
    expectIdentity(run().byId(id.uid), id);
  }
}

// Curves and single values per grade, the loop pair counted twice; no set
// replaced another and no phase holds both a phase-level set and orientations.
TEST(NylonsP03_CelanylA3, SetCounts) {
  const std::vector<SetCountRow> rows = {{13201, 12, 6, 3}, {13202, 1, 4, 1}, {13203, 7, 7, 0}, {13204, 5, 19, 3},
              {13205, 1, 9, 1},  {13206, 1, 8, 1}, {13207, 18, 12, 14}};
  EXPECT_EQ(110, expectSetCounts(run(), rows));
}

// The shear and bulk moduli are E / (2 (1 + v)) and E / (3 (1 - 2 v)) of the
// same moisture state, the single values stored to seven digits.
TEST(NylonsP03_CelanylA3, ElasticConstantsFollowEAndV) {
  const struct {
    long uid;
    int orientation;
  } rows[] = {{13201, 0}, {13204, 0}, {13204, 1}, {13205, 0}, {13207, 0}, {13207, 1}};
  for (const auto& r : rows) {
    expectModuliFollowEAndV(run(), r.uid, r.orientation, r.orientation);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), run().phaseLabel(r.uid, P::BULK_MODULUS, 0));
  }
}

// One call in a loop: the same stored number under resistivity and
// conductivity, read back as its reciprocal for the conductivity.
TEST(NylonsP03_CelanylA3, ResistivityAndConductivityPair) {
  const BlockOfData& rho = run().at(13203, P::ELECTRICAL_RESISTIVITY, 0, 0);
  const BlockOfData& sigma = run().at(13203, P::ELECTRICAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0)));
  EXPECT_DOUBLE_EQ(1e13, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293.15));
  EXPECT_DOUBLE_EQ(1e-13, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 293.15));
  EXPECT_EQ("IEC(62631-3-1)IEC", str(rho.note));
  EXPECT_EQ("IEC(62631-3-1)IEC, calculated as the reciprocal of the resistivity", str(sigma.note));
  EXPECT_EQ(run().orientationLabel(13203, P::ELECTRICAL_RESISTIVITY, 0, 0),
            run().orientationLabel(13203, P::ELECTRICAL_CONDUCTIVITY, 0, 0));
}

// The weighted average (orientation 2) is (parallel + 2 transverse) / 3 of
// the two directions on the same breakpoints; dL/L is zero at 293 K; the
// density follows the weighted dL/L; the kelvin literals stand as written.
TEST(NylonsP03_CelanylA3, ExpansionAndDensity) {
  const struct {
    long uid;
    double top;
    int mteSegments;
  } rows[] = {{13201, 433.16, 3}, {13203, 373.16, 2}};
  for (const auto& r : rows) {
    for (int p : {P::DL_L, P::MTE}) {
      SCOPED_TRACE(testing::Message() << r.uid << " " << p);
      const BlockOfData& w = run().at(r.uid, p, 0, 2);
      EXPECT_EQ(p == P::MTE ? r.mteSegments : 2, w.getNumOfEqu());
      EXPECT_EQ(r.top, w.getTemperature(w.getNumOfEqu()));
      for (int o = 0; o < 3; ++o) {
        EXPECT_EQ(293, run().at(r.uid, p, 0, o).getRefTemperatureK());
        EXPECT_EQ(w.getNumOfEqu(), run().at(r.uid, p, 0, o).getNumOfEqu());
      }
      const double lo = w.getTemperature(0);
      for (double x = lo; x <= r.top; x += 10) {
        const double par = at(r.uid, p, 0, 0, x), tr = at(r.uid, p, 0, 1, x), ave = at(r.uid, p, 0, 2, x);
        EXPECT_NEAR((par + 2 * tr) / 3, ave, 1e-4 * std::fabs(ave) + 1e-9) << x;
      }
    }
    for (int o = 0; o < 3; ++o) EXPECT_NEAR(0.0, at(r.uid, P::DL_L, 0, o, 293), 1e-7) << o;
    EXPECT_EQ(nullptr, run().find(r.uid, P::CTE, 0, 0));
    EXPECT_EQ(str(ConstantsForPlasticsData::WEIGHTED_AVE_EXPANSION), run().orientationLabel(r.uid, P::MTE, 0, 2));
    const double rho0 = at(r.uid, P::DENSITY, 0, -1, 293);
    for (double x = 253; x <= r.top; x += 10)
      EXPECT_NEAR(rho0 / std::pow(1 + at(r.uid, P::DL_L, 0, 2, x), 3), at(r.uid, P::DENSITY, 0, -1, x), 2e-3) << x;
  }
  // The parallel direction runs below the transverse one (the fibres lie
  // along the flow).
  EXPECT_LT(at(13201, P::MTE, 0, 0, 300), at(13201, P::MTE, 0, 1, 300));
}

// The tensile curves: phase the moisture state and speed, orientation the
// test temperature in rising order, its Celsius value converted at load.
TEST(NylonsP03_CelanylA3, StressStrainCurves) {
  const struct {
    long uid;
    int phase, orientation, celsius, speed;
    bool toBreak;
    double end;
  } rows[] = {{13201, 0, 0, 23, 5, true, 0.023},    {13201, 0, 2, 180, 5, true, 0.063},
              {13202, 0, 0, 23, 50, true, 0.19},    {13204, 0, 1, 60, 50, false, 0.305},
              {13204, 1, 0, 23, 50, false, 0.49},   {13205, 0, 0, 23, 5, true, 0.023},
              {13206, 0, 0, 23, 5, true, 0.0255},   {13207, 0, 0, -30, 5, true, 0.027},
              {13207, 0, 6, 180, 5, true, 0.078},   {13207, 1, 1, 0, 5, true, 0.045},
              {13207, 1, 6, 180, 5, true, 0.074}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.uid << " " << r.phase << " " << r.orientation);
    const BlockOfData& d = run().at(r.uid, P::ENG_STRESS_ENG_STRAIN, r.phase, r.orientation);
    EXPECT_DOUBLE_EQ(r.celsius + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(r.end, d.getTemperature(d.getNumOfEqu()));
    EXPECT_EQ(r.speed == 5 ? 0.001 : 0.01, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
    EXPECT_EQ("tested at $$" + std::to_string(r.celsius) + "C$$, " +
                  (r.toBreak ? "tested to fracture" : "test stopped before fracture"),
              run().orientationLabel(r.uid, P::ENG_STRESS_ENG_STRAIN, r.phase, r.orientation));
    EXPECT_EQ(std::string(r.phase ? "conditioned" : "dry") + ", " + std::to_string(r.speed) + " mm/min",
              run().phaseLabel(r.uid, P::ENG_STRESS_ENG_STRAIN, r.phase));
    // Inner breakpoints join the segments.
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      const double left = DataTest::polynomialValue(d.getEquation(k - 1), x);
      EXPECT_NEAR(left, DataTest::polynomialValue(d.getEquation(k), x), 0.02 * std::fabs(left)) << k;
    }
  }
  EXPECT_EQ("dry, ISO(527)ISO, 50 mm/min cross-head speed, tested to fracture, strain rate is approximated",
            str(run().at(13202, P::ENG_STRESS_ENG_STRAIN, 0, 0).note));
  // 13207 is tested at seven temperatures in both states.
  EXPECT_EQ(nullptr, run().find(13207, P::ENG_STRESS_ENG_STRAIN, 0, 7));
  EXPECT_NE(nullptr, run().find(13207, P::ENG_STRESS_ENG_STRAIN, 1, 6));
}

// 13204 has at-break and at-yield elongation, so the moisture state moves to
// the phase; its ASTM flexural values stand at phase level of phase 1.
TEST(NylonsP03_CelanylA3, Grade13204PhasesAndOrientations) {
  EXPECT_EQ("ISO 527, dry, 50 mm/min", run().phaseLabel(13204, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("ISO 527, conditioned, 50 mm/min", run().phaseLabel(13204, P::PERCENT_ELONGATION, 1));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_BREAK), run().orientationLabel(13204, P::PERCENT_ELONGATION, 1, 0));
  EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(13204, P::PERCENT_ELONGATION, 1, 1));
  for (int p : {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    EXPECT_NE(nullptr, run().find(13204, p, 0, 0));
    EXPECT_NE(nullptr, run().find(13204, p, 0, 1));
    EXPECT_NE(nullptr, run().find(13204, p, 1, -1));
    EXPECT_EQ("ASTM D790", run().phaseLabel(13204, p, 1));
  }
  // The dry yield strength and yield elongation are lines from 23 C to 60 C.
  const BlockOfData& ys = run().at(13204, P::YIELD_STRENGTH, 0, 0);
  EXPECT_EQ(293, ys.getTemperature(0));
  EXPECT_EQ(333.16, ys.getTemperature(1));
  EXPECT_GT(at(13204, P::YIELD_STRENGTH, 0, 0, 296), at(13204, P::YIELD_STRENGTH, 0, 1, 296));
  // 13207's conditioned yield strength sits at orientation 0, so labelled.
  EXPECT_EQ("conditioned", run().orientationLabel(13207, P::YIELD_STRENGTH, 0, 0));
}

}  // namespace
