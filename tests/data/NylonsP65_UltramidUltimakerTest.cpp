// The polyamide 6T/6 Ultramid T KR 4355 G7, 4355 G10, 4357 G6 and 4365 G5,
// the separator and the printed UltiMaker PA transparent
// (zDefineNylonsPolyamidesP65): counts and metadata, the grades named
// polyamides where their source says polyimide, the electrical pairs with
// 4355 G10's bounds, 4365 G5's expansion ranges, and the printed filament's
// directions, their average and the phases its sets sit in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(65, 65, 4, 6);
  return n;
}

constexpr long G7 = 11831, G10 = 11832, G6 = 11833, G5 = 11846, PA = 15594;

// The study's density (g/cm3) and specific heat (J/g-K) of the printed parts.
constexpr double PRINTED_DENSITY = 1.103, PRINTED_CP = 1.89;

TEST(NylonsP65_UltramidUltimaker, AppendsTheGradesTheSeparatorAndTheFilament) {
  expectRecordCounts(run(), {{G7, 10, 15}, {G10, 10, 15}, {G6, 10, 15}, {G5, 10, 13}, {-1, 0, 0}, {PA, 13, 9}}, 120);
  expectGradeMetadata(run(), {{G7, 0, 568.15, 35, 33, true},
                              {G10, 0, 558.15, 50, 33, true},
                              {G6, 0, 568.15, 30, 33, true},
                              {G5, 0, 568.15, 25, 33, true}});
  for (long uid : {G7, G10, G6, G5}) {
    SCOPED_TRACE(uid);
    EXPECT_NE(std::string::npos, str(run().byId(uid).getComposition()).find("polyamide 6T/6"));
    EXPECT_EQ("conditioned", run().phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  }
  expectNamedPolyamide(run(), G5);
  const Material& pa = run().byId(PA);
  EXPECT_EQ("", str(pa.getComposition()));
  EXPECT_EQ(Material().getFillerContentWtPct(), pa.getFillerContentWtPct());
  EXPECT_EQ(0.0, pa.getTmp());
  EXPECT_EQ(27, (int)pa.getGenericPolymerType());
  EXPECT_EQ("", str(pa.getMaterialNote()));
  expectVersions(run(), PA, "968");
}

// 4355 G10's resistivities are bounds: the minimum for the resistivity and
// the surface, the maximum for the conductivity made of the same numbers;
// the others' pairs carry the reciprocal remark, 4365 G5's wet state moist.
TEST(NylonsP65_UltramidUltimaker, ElectricalPairs) {
  for (long uid : {G7, G6, G5})
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), uid, 0, o);
  EXPECT_EQ("moist", run().orientationLabel(G5, P::ELECTRICAL_CONDUCTIVITY, 0, 1));
  EXPECT_EQ(0u, str(run().at(G10, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).note).find("minimum value, conditioned"));
  const double values[] = {1e15, 1e14};
  for (int o = 0; o < 2; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& r = run().at(G10, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& c = run().at(G10, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    EXPECT_EQ(0u, str(r.note).find("minimum value, "));
    EXPECT_EQ(0u, str(c.note).find("maximum value, "));
    EXPECT_EQ(str(r.note).substr(15), str(c.note).substr(15));
    EXPECT_NEAR(1.0, valueAt(r, P::ELECTRICAL_RESISTIVITY, 293.15) / values[o], 1e-9);
    EXPECT_NEAR(1.0, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293.15) * values[o], 1e-9);
  }
}

// The sheets' densities follow the weighted dL/L; 4365 G5's directions and
// density reach 335 K and its weighted average 328.16 K; the tensile
// layout of 4365 G5 and the flexural moduli held by the phase.
TEST(NylonsP65_UltramidUltimaker, ExpansionDensityAndThermalValues) {
  expectUltramidExpansionAndThermal(run(), {{G7, 1.43, 0.0028, 1.3, 328.16},
                                            {G10, 1.62, 0.0032, 1.0, 328.16},
                                            {G6, 1.37, 0.0025, 1.4, 328.16},
                                            {G5, 1.38, 0.0031, 1.4, 335, 328.16}});
  EXPECT_NEAR(1 / 4.184, valueOf(run(), G10, P::SPECIFIC_HEAT, 0, -1, 293.15), 1e-9);
  for (long uid : {G7, G10, G6}) {
    EXPECT_EQ("ISO 178", run().phaseLabel(uid, P::FLEXURAL_MODULUS, 0)) << uid;
    EXPECT_TRUE(run().at(uid, P::FLEXURAL_MODULUS, 0).isSinglePointData()) << uid;
    EXPECT_EQ("ISO 527, at yield", run().phaseLabel(uid, P::PERCENT_ELONGATION, 0)) << uid;
  }
  EXPECT_EQ(nullptr, run().find(G5, P::FLEXURAL_MODULUS, 0));
  EXPECT_EQ(nullptr, run().find(G5, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ("ISO 527, at break", run().phaseLabel(G5, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("dry, 5 mm/min", run().orientationLabel(G5, P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ(nullptr, run().orientation(G5, P::PERCENT_ELONGATION, 0, 1));
  EXPECT_EQ("moist", run().orientationLabel(G5, P::ULTIMATE_TENSILE_STRENGTH, 0, 1));
}

// The printed filament: the specific heat and density sit in "solid", its
// measured sets in the printing phase; each direction's coefficient is the
// slope of its dL/L and its mean coefficient dL/L / (T - 293); the average
// direction takes the means of the three measured ones; the diffusivities
// follow k / (rho cp), and the density the average dL/L.
TEST(NylonsP65_UltramidUltimaker, PrintedFilamentDirections) {
  for (int p : {P::SPECIFIC_HEAT, P::DENSITY}) {
    EXPECT_EQ("solid", run().phaseLabel(PA, p, 0)) << p;
    EXPECT_EQ("fused filament fabrication", run().orientationLabel(PA, p, 0, 0)) << p;
  }
  for (int p : {P::DL_L, P::THERMAL_CONDUCTIVITY, P::MTE, P::CTE, P::THERMAL_DIFFUSIVITY})
    EXPECT_EQ("fused filament fabrication", run().phaseLabel(PA, p, 0)) << p;
  const double cp = valueOf(run(), PA, P::SPECIFIC_HEAT, 0, 0, 293.15);
  EXPECT_NEAR(PRINTED_CP / 4.184, cp, 1e-7);
  double k = 0, a = 0;
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    expectExpansionFollowsDlL(run(), PA, {0, o, o, o}, 1e-6);
    const double ko = valueOf(run(), PA, P::THERMAL_CONDUCTIVITY, 0, o, 293.15);
    const double ao = valueOf(run(), PA, P::THERMAL_DIFFUSIVITY, 0, o, 293.15);
    EXPECT_NEAR(ko / (PRINTED_DENSITY * PRINTED_CP), ao, 1e-6 * ao);
    k += ko / 3;
    a += ao / 3;
  }
  // The mean conductivity is rounded to five digits, the diffusivity to seven.
  EXPECT_NEAR(k, valueOf(run(), PA, P::THERMAL_CONDUCTIVITY, 0, 3, 293.15), 2e-5 * k);
  EXPECT_NEAR(a, valueOf(run(), PA, P::THERMAL_DIFFUSIVITY, 0, 3, 293.15), 1e-6 * a);
  // The average's mean coefficient is the study's own fit, within 1e-7 of
  // its value of the average dL/L's.
  expectExpansionFollowsDlL(run(), PA, {0, 3, 3, 3}, 1e-5);
  const BlockOfData& rho = run().at(PA, P::DENSITY, 0, 0);
  EXPECT_EQ(438.16, rho.getTemperature(1));
  for (double t = 293; t <= 438.16; t += 5) {
    SCOPED_TRACE(t);
    double mean = 0;
    for (int o = 0; o < 3; ++o) mean += valueOf(run(), PA, P::DL_L, 0, o, t) / 3;
    const double d = valueOf(run(), PA, P::DL_L, 0, 3, t);
    EXPECT_NEAR(mean, d, 1e-8);
    EXPECT_NEAR(PRINTED_DENSITY / std::pow(1 + d, 3), valueAt(rho, P::DENSITY, t), 1e-4 * PRINTED_DENSITY);
  }
}

}  // namespace
