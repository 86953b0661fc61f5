// The Ultramid polyamide 6 grades B3S, B3U30G6, B3UG4 and B3UGM210
// (zDefineNylonsPolyamidesP58): counts and metadata, B3S's values by
// moisture state (its conditioned modulus noted by its own state), tensile
// curves and specific volume, the electrical pairs with their labels, and
// the expansion sets with their densities.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(58, 58, 4, 4);
  return n;
}

constexpr long B3S = 3296, B3U30G6 = 11843, B3UG4 = 11842, B3UGM210 = 11845;

TEST(NylonsP58_Ultramid, AppendsTheFourGrades) {
  expectRecordCounts(run(), {{B3S, 9, 18}, {B3U30G6, 10, 16}, {B3UG4, 10, 16}, {B3UGM210, 10, 15}}, 104);
  expectGradeMetadata(run(), {{B3S, 0, 493.15, 0, 30, true},
                              {B3U30G6, 0, 493.15, 30, 30, true},
                              {B3UG4, 0, 493.15, 20, 30, true},
                              {B3UGM210, 0, 493.15, 60, 30, true}});
  for (long uid : {B3S, B3U30G6, B3UG4, B3UGM210}) {
    SCOPED_TRACE(uid);
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), uid, 0, o);
    EXPECT_EQ(uid == B3S ? "dry" : "conditioned", run().phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ(uid == B3S, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1) != nullptr);
  }
}

// B3S: the moduli and yield strengths dry as moulded and conditioned, each
// noted by its state; the elongations at break and yield by state in two
// phases, the conditioned break a minimum; its resistivity pair labelled dry
// as moulded but noted dry.
TEST(NylonsP58_Ultramid, B3SValuesByState) {
  EXPECT_EQ("DAM", run().orientationLabel(B3S, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ("conditioned, ISO(527)ISO", str(run().at(B3S, P::ELASTIC_MODULUS, 0, 1).note));
  EXPECT_EQ("conditioned", run().orientationLabel(B3S, P::YIELD_STRENGTH, 0, 1));
  EXPECT_EQ("ISO 527, DAM, 50 mm/min", run().phaseLabel(B3S, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("ISO 527, conditioned, 50 mm/min", run().phaseLabel(B3S, P::PERCENT_ELONGATION, 1));
  for (int q = 0; q < 2; ++q) {
    EXPECT_EQ("at break", run().orientationLabel(B3S, P::PERCENT_ELONGATION, q, 0));
    EXPECT_EQ("at yield", run().orientationLabel(B3S, P::PERCENT_ELONGATION, q, 1));
    // A polyamide yields before it breaks; conditioning stretches both.
    EXPECT_GT(valueOf(run(), B3S, P::PERCENT_ELONGATION, q, 0, 293.15),
              valueOf(run(), B3S, P::PERCENT_ELONGATION, q, 1, 293.15));
    EXPECT_LT(valueOf(run(), B3S, P::PERCENT_ELONGATION, 0, q, 293.15),
              valueOf(run(), B3S, P::PERCENT_ELONGATION, 1, q, 293.15));
  }
  EXPECT_NE(std::string::npos, str(run().at(B3S, P::PERCENT_ELONGATION, 1, 0).note).find("minimum value"));
  EXPECT_EQ("DAM", run().orientationLabel(B3S, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ("dry, IEC(60093)IEC", str(run().at(B3S, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ("", str(run().at(B3S, P::SPECIFIC_HEAT, 0).note));
}

// B3S's dry tensile curves at 2 mm/min stop at 3 %, lower at each warmer
// test, through the values the brochure reads at 3 %; its isobar at 0.1 MPa
// (from the later brochure) starts within 2 % of 1 / 1.13 cm3/g and rises,
// continuous through the melting.
TEST(NylonsP58_Ultramid, B3STensileCurvesAndIsobar) {
  EXPECT_EQ(4, expectTensileCurves(run(), B3S));
  const double temps[] = {-20, 23, 60, 100}, at3[] = {91.1, 73.1, 33.8, 15.5};
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = run().at(B3S, P::ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_DOUBLE_EQ(temps[o] + 273.15, d.getRefTemperatureK());
    EXPECT_EQ(0.0004, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(at3[o], valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0.03), 0.1) << o;
    if (o == 0) continue;
    for (double e = 0.003; e <= 0.03; e += 0.003)
      EXPECT_LT(valueAt(d, P::ENG_STRESS_ENG_STRAIN, e), valueOf(run(), B3S, P::ENG_STRESS_ENG_STRAIN, 0, o - 1, e))
          << o << " at " << e;
  }
  EXPECT_EQ(253.14999999999998, run().at(B3S, P::ENG_STRESS_ENG_STRAIN, 0, 0).getRefTemperatureK());
  const BlockOfData& sv = run().at(B3S, P::SPECIFIC_VOLUME, 0);
  EXPECT_EQ(0.1, sv.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(1 / 1.13, valueAt(sv, P::SPECIFIC_VOLUME, 293), 0.02 / 1.13);
  for (int k = 1; k < 3; ++k) {
    const double x = sv.getTemperature(k);
    EXPECT_NEAR(segmentValue(sv, k - 1, x), segmentValue(sv, k, x), 5e-5) << x;
  }
  for (double t = 298; t <= 573.16; t += 5)
    EXPECT_GT(valueAt(sv, P::SPECIFIC_VOLUME, t), valueAt(sv, P::SPECIFIC_VOLUME, t - 5)) << t;
}

// B3U30G6's pair is labelled conditioned and noted moist, by IEC
// 62631-3-1; B3UG4 and B3UGM210 moist; B3UGM210 gives its flexural modulus
// dry only.
TEST(NylonsP58_Ultramid, FlameRetardantGradesPairsAndFlexure) {
  EXPECT_EQ("conditioned", run().orientationLabel(B3U30G6, P::ELECTRICAL_RESISTIVITY, 0, 1));
  EXPECT_EQ("moist, IEC(62631-3-1)IEC", str(run().at(B3U30G6, P::ELECTRICAL_RESISTIVITY, 0, 1).note));
  for (long uid : {B3UG4, B3UGM210}) EXPECT_EQ("moist", run().orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, 0, 1));
  expectValuesAt(run(), {{B3U30G6, P::ELECTRICAL_RESISTIVITY, 0, 1, 293.15, 1e9, 1e3},
                         {B3UG4, P::ELECTRICAL_RESISTIVITY, 0, 1, 293.15, 1e11, 1e5}});
  for (long uid : {B3U30G6, B3UG4}) {
    EXPECT_LT(valueOf(run(), uid, P::FLEXURAL_MODULUS, 0, 1, 293.15),
              valueOf(run(), uid, P::FLEXURAL_MODULUS, 0, 0, 293.15))
        << uid;
  }
  EXPECT_NE(nullptr, run().find(B3UGM210, P::FLEXURAL_MODULUS, 0, 0));
  EXPECT_EQ(nullptr, run().find(B3UGM210, P::FLEXURAL_MODULUS, 0, 1));
}

// B3S expands along the flow only with the sheet's straight density line;
// the others "parallel" and "normal" with their weighted averages, the
// sheets' densities following them; every diffusivity follows the
// conductivity, specific heat and density.
TEST(NylonsP58_Ultramid, ExpansionDensityAndThermalValues) {
  expectExpansionFollowsDlL(run(), B3S, {0, 0, 0, 0}, 1e-5);
  EXPECT_EQ(nullptr, run().find(B3S, P::DL_L, 0, 1));
  const BlockOfData& rho = run().at(B3S, P::DENSITY, 0);
  for (double t = 293; t <= 328.16; t += 5) {
    const double d = valueOf(run(), B3S, P::DL_L, 0, 0, t);
    EXPECT_NEAR(1.13 / std::pow(1 + d, 3), valueAt(rho, P::DENSITY, t), 2e-3) << t;
  }
  const double cp = valueOf(run(), B3S, P::SPECIFIC_HEAT, 0, -1, 293.15);
  EXPECT_NEAR(1.7 / 4.184, cp, 1e-9);
  EXPECT_NEAR(0.0033 / (1.13 * 1.7), valueOf(run(), B3S, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-6);
  expectUltramidExpansionAndThermal(
      run(),
      {{B3U30G6, 1.44, 0.0028, 1.2, 328.16}, {B3UG4, 1.31, 0.004, 1.3, 328.16}, {B3UGM210, 1.67, 0.01, 1.4, 328.16}});
  for (long uid : {B3U30G6, B3UG4, B3UGM210}) {
    EXPECT_EQ("parallel", run().orientationLabel(uid, P::DL_L, 0, 0)) << uid;
    EXPECT_EQ("normal", run().orientationLabel(uid, P::DL_L, 0, 1)) << uid;
  }
}

}  // namespace
