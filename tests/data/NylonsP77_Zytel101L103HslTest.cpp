// Zytel 101L and Zytel 103HSL (zDefineNylonsPolyamidesP77): counts and
// version codes, the data they share with Zytel 101 and 101F and with each
// other, the expansion with the density of its weighted average, the melt
// data from the melting point in two shapes of tree, the resistivities and
// 103HSL's creep at 125 C.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP76_Support.h"

namespace {

using namespace NylonsP76Test;
using P = DefinePropNames;

// Zytel 101 and 101F (zDefineNylonsPolyamidesP76) come along for the data
// the grades share.
const Nylons& run() {
  static const Nylons n(76, 77, 4, 5);
  return n;
}

constexpr long Z101 = 1998, Z101F = 9812, Z101L = 1999, Z103HSL = 2000;

TEST(NylonsP77_Zytel101L103Hsl, AppendsTheGrades) {
  const Nylons part(77, 77, 4, 2);
  expectRecordCounts(part, {{Z101L, 26, 14}, {Z103HSL, 27, 14}}, 81);
  for (long uid : {Z101L, Z103HSL}) {
    EXPECT_EQ(535.15, run().byId(uid).getTmp()) << uid;
    EXPECT_EQ(36, (int)run().byId(uid).getGenericPolymerType()) << uid;
  }
  DataTest::forEachDataSet(run().byId(Z101L), [&](int p, int q, int o, const BlockOfData& d) {
    std::string want = "948";
    if (p == P::SURFACE_ELECTRICAL_RESISTIVITY) want = "992";
    if (p == P::ELASTIC_MODULUS || p == P::SHEAR_MODULUS || p == P::BULK_MODULUS) want = "948 992";
    if ((p == P::SPECIFIC_HEAT || p == P::THERMAL_CONDUCTIVITY || p == P::THERMAL_DIFFUSIVITY) && q == 0)
      want = "948 990";
    EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << o;
  });
  expectVersions(run(), Z103HSL, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  // The tensile, dielectric and creep curves.
  EXPECT_EQ(20, expectTestedAtTheirLabelTemperature(part, {Z101L, Z103HSL}));
  EXPECT_EQ(0u, str(run().at(Z101L, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1).note).rfind("minimum value, ", 0));
  EXPECT_EQ("50% RH, IEC(60093)IEC", str(run().at(Z103HSL, P::SURFACE_ELECTRICAL_RESISTIVITY, 1, -1).note));
}

// Zytel 101L holds Zytel 101's strength, yield, elongation, tensile and
// flexural sets and Zytel 101F's permittivity; both grades hold the same
// tensile curves and expansion sets; the liquid density of 101L is an
// orientation's, that of 103HSL the phase's, both from the melting point.
TEST(NylonsP77_Zytel101L103Hsl, SharedData) {
  const struct {
    int property, phase, orientation;
  } withZytel101[] = {{P::ULTIMATE_TENSILE_STRENGTH, 0, -1},
                      {P::ULTIMATE_TENSILE_STRENGTH, 1, -1},
                      {P::YIELD_STRENGTH, 0, -1},
                      {P::YIELD_STRENGTH, 1, -1},
                      {P::PERCENT_ELONGATION, 0, 0},
                      {P::ENG_STRESS_ENG_STRAIN, 0, 0},
                      {P::ENG_STRESS_ENG_STRAIN, 1, 0},
                      {P::ENG_STRESS_ENG_STRAIN, 2, 0},
                      {P::FLEXURAL_MODULUS, 0, -1},
                      {P::FLEXURAL_MODULUS, 1, -1},
                      {P::FLEXURAL_MODULUS, 2, -1}};
  for (const auto& s : withZytel101) {
    expectSameCurve(run(), Z101L, Z101, s.property, s.phase, s.orientation);
    if (s.property == P::ENG_STRESS_ENG_STRAIN) expectSameCurve(run(), Z103HSL, Z101, s.property, s.phase, 0);
  }
  for (int q : {0, 1}) expectSameCurve(run(), Z101L, Z101F, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, q, 0);
  for (int p : {P::DL_L, P::MTE, P::CTE})
    for (int o = 0; o < 3; ++o) expectSameCurve(run(), Z103HSL, Z101L, p, 0, o);
  expectSameCurve(run(), Z103HSL, Z101L, P::DENSITY, 0, 0);
  const BlockOfData& melt101L = run().at(Z101L, P::DENSITY, 1, 0);
  const BlockOfData& melt103 = run().at(Z103HSL, P::DENSITY, 1, -1);
  EXPECT_EQ(nullptr, run().find(Z101L, P::DENSITY, 1, -1));
  EXPECT_EQ(nullptr, run().find(Z103HSL, P::DENSITY, 1, 0));
  for (const BlockOfData* d : {&melt101L, &melt103}) {
    EXPECT_EQ(535.15, d->getTemperature(0));
    EXPECT_NEAR(545.15, d->getTemperature(1), 1e-9);
  }
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY})
    EXPECT_EQ(535.15, run().at(Z103HSL, p, 1, -1).getTemperature(0)) << p;
}

// Each direction's coefficient follows its dL/L, the weighted average is
// (parallel + 2 transverse) / 3, and the density is 1.14 g/cm3 over the
// cube of 1 + its dL/L; the melt's diffusivity is k / (4.184 cp rho); the
// resistivity pairs hold one value.
TEST(NylonsP77_Zytel101L103Hsl, ExpansionThermalAndElectricalValues) {
  for (long uid : {Z101L, Z103HSL}) {
    for (int o = 0; o < 3; ++o) expectExpansionFollowsDlL(run(), uid, {0, o, o, o}, 1e-6);
    const double a0 = valueOf(run(), uid, P::MTE, 0, 0, 300), a1 = valueOf(run(), uid, P::MTE, 0, 1, 300);
    EXPECT_NEAR((a0 + 2 * a1) / 3, valueOf(run(), uid, P::MTE, 0, 2, 300), 1e-12);
    const BlockOfData& rho = run().at(uid, P::DENSITY, 0, 0);
    EXPECT_NEAR(1.14, valueAt(rho, P::DENSITY, 293), 1e-4);
    expectDensityFollowsDlL(run(), uid, rho, 2, 328.16, 1e-4);
  }
  const double t = 540;
  const double a =
      valueOf(run(), Z103HSL, P::THERMAL_CONDUCTIVITY, 1, -1, t) /
      (4.184 * valueOf(run(), Z103HSL, P::SPECIFIC_HEAT, 1, -1, t) * valueOf(run(), Z103HSL, P::DENSITY, 1, -1, t));
  EXPECT_NEAR(a, valueOf(run(), Z103HSL, P::THERMAL_DIFFUSIVITY, 1, -1, t), 1e-4 * a);
  EXPECT_NEAR(1.68 / 4.184, valueOf(run(), Z101L, P::SPECIFIC_HEAT, 0, 0, 293.15), 1e-7);
  const struct {
    long uid;
    int orientation;
    double value;
  } pairs[] = {{Z101L, 0, 1e12}, {Z101L, 1, 1e10}, {Z103HSL, 0, 1e13}, {Z103HSL, 1, 1e10}};
  for (const auto& r : pairs) {
    expectResistivityPair(run(), r.uid, 0, r.orientation);
    EXPECT_EQ(r.value, valueOf(run(), r.uid, P::ELECTRICAL_RESISTIVITY, 0, r.orientation, 293.15)) << r.uid;
  }
}

// Zytel 103HSL at 125 C: the isochronous curves rise with strain, fall with
// time at a strain and give at 0.5 % the guide's creep strength there; the
// creep strengths fall with time, grow with the strain and are, within 3 %,
// the stress of the isochronous curves at their strain.
TEST(NylonsP77_Zytel101L103Hsl, CreepAt125C) {
  EXPECT_EQ(10, expectCreepFamily(run(), {Z103HSL, 0, 0, {0.1, 1, 100, 2000}, 0.03}));
  for (int o = 0; o < 4; ++o) EXPECT_EQ(398.15, run().at(Z103HSL, P::ISOCHRONOUS_CREEP, 0, o).getRefTemperatureK());
  EXPECT_EQ("2,000 h", run().orientationLabel(Z103HSL, P::ISOCHRONOUS_CREEP, 0, 3));
  EXPECT_EQ("0.1 h", run().orientationLabel(Z103HSL, P::ISOCHRONOUS_CREEP, 0, 0));
}

}  // namespace
