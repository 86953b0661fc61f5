// The filled Vespel S-line polyimides SP-211, SP-221, SP-262, SP-2515 and
// SP-3 (zDefineNylonsPolyamidesP72): counts and metadata, SP-211's expansion
// shared with Vespel SP-1 and its direct-formed parts against the machined
// ones, the thermal values made of one another, the densities made of the
// expansion, and the places of the moduli.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP69_Support.h"

namespace {

using namespace NylonsP69Test;
using P = DefinePropNames;

// Vespel SP-1 to this class, for the sets SP-211 shares with SP-1.
const Nylons& run() {
  static const Nylons n(69, 72, 4, 10);
  return n;
}

constexpr long SP1 = 2098, SP211 = 2101, SP221 = 9398, SP262 = 9396, SP2515 = 11888, SP3 = 9397;

TEST(NylonsP72_VespelSpFilled, AppendsTheGrades) {
  const Nylons only(72, 72, 4, 5);
  expectRecordCounts(only, {{SP211, 26, 5}, {SP221, 6, 3}, {SP262, 17, 0}, {SP2515, 7, 3}, {SP3, 6, 4}}, 77);
  const std::pair<long, double> fillers[] = {{SP211, 25}, {SP221, 55}, {SP262, 63}, {SP2515, -1}, {SP3, 15}};
  for (const auto& f : fillers) {
    const Material& m = only.byId(f.first);
    EXPECT_EQ(f.second, m.getFillerContentWtPct()) << f.first;
    EXPECT_EQ(POLYIMIDE, (int)m.getGenericPolymerType()) << f.first;
    EXPECT_EQ(0.0, m.getMolecularWeight()) << f.first;
    EXPECT_EQ(0.0, m.getTmp()) << f.first;
    expectVersions(only, f.first, "948");
  }
  EXPECT_EQ(6, expectTestedAtTheirLabelTemperature(only, {SP211, SP221, SP262, SP2515, SP3}));
}

// SP-211's expansion is Vespel SP-1's, text for text; its machined density
// follows that dL/L; its direct-formed parts are as much softer in tension
// as in compression, weaker in every test, and each tensile curve tested to
// fracture ends at the elongation at break and near the tensile strength.
TEST(NylonsP72_VespelSpFilled, Sp211) {
  for (int p : {P::DL_L, P::CTE, P::MTE})
    for (int o = 0; o < 3; ++o) expectSameCurve(run(), SP211, SP1, p, 0, o);
  expectDensityFollowsDlL(run(), SP211, run().at(SP211, P::DENSITY, 0, MACHINED), MACHINED, 573.16, 1e-4);
  EXPECT_TRUE(run().at(SP211, P::DENSITY, 0, DIRECT_FORMED).isSinglePointData());
  EXPECT_EQ(283, run().at(SP211, P::DL_L, 0, MACHINED).getTemperature(0));
  EXPECT_EQ(293, run().at(SP211, P::DL_L, 0, 2).getTemperature(0));
  const double compression = valueOf(run(), SP211, P::ELASTIC_MODULUS, 1, DIRECT_FORMED, 293.15) /
                             valueOf(run(), SP211, P::ELASTIC_MODULUS, 1, MACHINED, 293.15);
  EXPECT_NEAR(compression,
              valueOf(run(), SP211, P::ELASTIC_MODULUS, 0, DIRECT_FORMED, 400) /
                  valueOf(run(), SP211, P::ELASTIC_MODULUS, 0, MACHINED, 400),
              1e-5);
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    for (double t : {296.0, 533.0}) {
      EXPECT_LT(valueOf(run(), SP211, p, 0, DIRECT_FORMED, t), valueOf(run(), SP211, p, 0, MACHINED, t)) << p;
      EXPECT_LT(valueOf(run(), SP211, p, 0, MACHINED, t + 1), valueOf(run(), SP211, p, 0, MACHINED, t)) << p;
    }
  }
  expectTensileCurvesEndAtBreak(run(), SP211, 0.02);
  EXPECT_EQ(nullptr, run().find(SP211, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 1));
  expectStressStrainCurvesRise(run(), SP211);
}

// The phase and orientation each grade files its moduli under.
TEST(NylonsP72_VespelSpFilled, ModuliPlaces) {
  EXPECT_EQ("in tension", run().phaseLabel(SP211, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("in compression", run().phaseLabel(SP211, P::ELASTIC_MODULUS, 1));
  EXPECT_TRUE(run().at(SP211, P::ELASTIC_MODULUS, 1, 1).isSinglePointData());
  EXPECT_EQ("in compression", run().phaseLabel(SP221, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(nullptr, run().orientation(SP221, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ("direct-formed", run().phaseLabel(SP2515, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ("in tension", run().orientationLabel(SP2515, P::ELASTIC_MODULUS, 0, 0));
  EXPECT_EQ("in compression", run().orientationLabel(SP2515, P::ELASTIC_MODULUS, 0, 1));
  EXPECT_EQ("in compression", run().phaseLabel(SP3, P::ELASTIC_MODULUS, 0));
  // Each grade's compressive modulus lies below its tensile one where both
  // are given, and every modulus falls with temperature.
  EXPECT_LT(valueOf(run(), SP262, P::ELASTIC_MODULUS, 1, -1, 296.15),
            valueOf(run(), SP262, P::ELASTIC_MODULUS, 0, -1, 296.15));
  EXPECT_LT(valueOf(run(), SP2515, P::ELASTIC_MODULUS, 0, 1, 296.15),
            valueOf(run(), SP2515, P::ELASTIC_MODULUS, 0, 0, 296.15));
}

// SP-262's diffusivity is k / (4.184 cp rho) of its conductivity, specific
// heat and density over their common range, and SP-2515's single values
// the same at room temperature; the phase-level singles keep eight decimals.
TEST(NylonsP72_VespelSpFilled, ThermalValuesAgree) {
  for (double t = 293; t <= 313.16; t += 2) {
    const double a =
        valueOf(run(), SP262, P::THERMAL_CONDUCTIVITY, 0, -1, t) /
        (4.184 * valueOf(run(), SP262, P::SPECIFIC_HEAT, 0, -1, t) * valueOf(run(), SP262, P::DENSITY, 0, -1, t));
    EXPECT_NEAR(a, valueOf(run(), SP262, P::THERMAL_DIFFUSIVITY, 0, -1, t), 2e-3 * a) << t;
  }
  const double cp = valueOf(run(), SP2515, P::SPECIFIC_HEAT, 0, -1, 293.15);
  EXPECT_NEAR(0.895 / 4.184, cp, 1e-9);
  EXPECT_EQ("2.13910134E-01", str(run().at(SP2515, P::SPECIFIC_HEAT, 0).getEquation(0)));
  EXPECT_EQ("1.32790000E-02", str(run().at(SP2515, P::THERMAL_DIFFUSIVITY, 0).getEquation(0)));
  EXPECT_EQ("1.73000000E+00", str(run().at(SP2515, P::DENSITY, 0).getEquation(0)));
  EXPECT_EQ("4.000000E+00", str(run().at(SP3, P::PERCENT_ELONGATION, 0, 0).getEquation(0)));
  const double a = valueOf(run(), SP2515, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15) / (4.184 * cp * 1.73);
  EXPECT_NEAR(a, valueOf(run(), SP2515, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-4 * a);
  EXPECT_EQ("", str(run().at(SP221, P::DENSITY, 0).note));
  EXPECT_EQ("", str(run().at(SP262, P::SPECIFIC_HEAT, 0).note));
  EXPECT_EQ("", str(run().at(SP262, P::THERMAL_CONDUCTIVITY, 0).note));
}

// Each "limited data" direction is one coefficient with dL/L made of it;
// SP-262's weighted average is (2 parallel + perpendicular) / 3 and its
// density follows it; SP-3's density follows its dL/L and its flexural
// modulus is SP-1's line.
TEST(NylonsP72_VespelSpFilled, ExpansionAndDensity) {
  expectExpansionFollowsDlL(run(), SP221, {0, 0, 0, 0}, 1e-6);
  expectPressureWeightedExpansion(run(), SP262);
  expectDensityFollowsDlL(run(), SP262, run().at(SP262, P::DENSITY, 0), 2, 473.16, 1e-5);
  expectExpansionFollowsDlL(run(), SP3, {0, 0, 0, 0}, 1e-6);
  expectDensityFollowsDlL(run(), SP3, run().at(SP3, P::DENSITY, 0, 0), 0, 533.16, 2e-5);
  for (long uid : {SP221, SP262, SP3}) {
    EXPECT_EQ(293, run().at(uid, P::MTE, 0, 0).getRefTemperatureK()) << uid;
    EXPECT_EQ(0, run().at(uid, P::CTE, 0, 0).getRefTemperatureK()) << uid;
  }
  EXPECT_EQ(str(run().at(SP1, P::FLEXURAL_MODULUS, 0, 0).getEquation(0)),
            str(run().at(SP3, P::FLEXURAL_MODULUS, 0, 0).getEquation(0)));
}

}  // namespace
