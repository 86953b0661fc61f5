// The Ultramid A3U41 G5 SI, A3U42G6, A3UG5, A3W and A3WG3 grades
// (zDefineNylonsPolyamidesP50): counts and metadata, the grades named
// polyamides where their source says polyimide, the electrical pairs and
// their bounds, the expansion sets with their densities, the thermal values,
// and A3WG3's shear modulus and melt viscosity.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(50, 50, 4, 5);
  return n;
}

constexpr long A3U41 = 11844, A3U42 = 11838, A3UG5 = 11837, A3W = 11806, A3WG3 = 3050;

TEST(NylonsP50_Ultramid, AppendsTheFiveGrades) {
  expectRecordCounts(run(), {{A3U41, 0, 7}, {A3U42, 10, 13}, {A3UG5, 10, 16}, {A3W, 4, 16}, {A3WG3, 12, 15}}, 103);
  expectGradeMetadata(run(), {{A3U41, 0, 533.15, 25, 32, false},
                              {A3U42, 0, 533.15, 30, 32, true},
                              {A3UG5, 0, 533.15, 25, 36, true},
                              {A3W, 0, 533.15, 0, 36, true},
                              {A3WG3, 0, 533.15, 15, 36, true}});
  EXPECT_EQ("", str(run().byId(A3U41).getMaterialNote()));
  EXPECT_NEAR(1.39, valueOf(run(), A3U41, P::DENSITY, 0, -1, 293.15), 1e-9);
  // One surface resistivity, conditioned, or both states.
  for (long uid : {A3U42, A3UG5}) {
    EXPECT_EQ("conditioned", run().phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1));
  }
  for (long uid : {A3W, A3WG3}) {
    EXPECT_EQ("dry", run().phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
    EXPECT_EQ("conditioned", run().phaseLabel(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 1));
  }
}

// The source calls some of the grades polyimides; they are polyamide 66 and
// 6/66.
TEST(NylonsP50_Ultramid, GradesAreNamedPolyamides) {
  for (long uid : {A3U41, A3U42, A3UG5, A3W, A3WG3}) expectNamedPolyamide(run(), uid);
}

// A3U42G6's resistivities are bounds, the least resistivity and the
// greatest conductivity; the others are plain pairs.
TEST(NylonsP50_Ultramid, ElectricalPairs) {
  for (int o = 0; o < 2; ++o) {
    const BlockOfData& r = run().at(A3U42, P::ELECTRICAL_RESISTIVITY, 0, o);
    const BlockOfData& c = run().at(A3U42, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    EXPECT_EQ(0u, str(r.note).find("minimum value, ")) << str(r.note);
    EXPECT_EQ(0u, str(c.note).find("maximum value, ")) << str(c.note);
    EXPECT_EQ(str(r.note).substr(15), str(c.note).substr(15));
    EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  }
  for (long uid : {A3UG5, A3W, A3WG3})
    for (int o = 0; o < 2; ++o) expectResistivityPair(run(), uid, 0, o);
}

// The sheets' densities follow the weighted dL/L from 1.45, 1.39 and 1.23
// g/cm3; A3W's straight line, from 1.13 g/cm3 with the parallel dL/L only,
// falls a little faster than that dL/L makes it (0.15 % at 55 C).
TEST(NylonsP50_Ultramid, ExpansionDensityAndThermalValues) {
  expectUltramidExpansion(run(), {A3U42, 1.45, 0, 0, 328.16}, 1e-12);
  const UltramidGrade thermal[] = {{A3UG5, 1.39, 0.0034, 1.3, 328.16}, {A3WG3, 1.23, 0.0033, 1.8, 328.16}};
  for (const UltramidGrade& g : thermal) {
    expectUltramidExpansion(run(), g, 1e-12);
    expectUltramidThermal(run(), g);
  }
  EXPECT_EQ("parallel", run().orientationLabel(A3U42, P::DL_L, 0, 0));
  EXPECT_EQ("normal", run().orientationLabel(A3UG5, P::CTE, 0, 1));
  expectExpansionFollowsDlL(run(), A3W, {0, 0, 0, 0}, 1e-5);
  EXPECT_EQ(nullptr, run().orientation(A3W, P::DL_L, 0, 1));
  for (double t = 293; t <= 328.16; t += 5) {
    const double d = valueOf(run(), A3W, P::DL_L, 0, 0, t);
    EXPECT_NEAR(1.13 / ((1 + d) * (1 + d) * (1 + d)), valueOf(run(), A3W, P::DENSITY, 0, -1, t), 2e-3) << t;
  }
  expectUltramidThermal(run(), {A3W, 1.13, 0.0033, 1.7, 328.16});
  // A3WG3's weighted average comes from the brochure, its directions from the sheet.
  EXPECT_NE(str(run().at(A3WG3, P::MTE, 0, 0).getReference()), str(run().at(A3WG3, P::MTE, 0, 2).getReference()));
}

TEST(NylonsP50_Ultramid, ShearModulusAndMeltViscosity) {
  expectValuesAt(run(), {{A3WG3, P::SHEAR_MODULUS, 0, -1, 293, 2.235, 1e-3},
                         {A3WG3, P::APPARENT_VISCOSITY, 1, 0, 100, 455.2, 0.1}});
  EXPECT_EQ(553.15, run().at(A3WG3, P::APPARENT_VISCOSITY, 1, 0).getRefTemperatureK());
  EXPECT_EQ("dry", run().phaseLabel(A3WG3, P::SHEAR_MODULUS, 0));
}

}  // namespace
