// The separator and the unfilled polyimide Vespel SP-1
// (zDefineNylonsPolyamidesP69): counts and metadata, what the phase and
// orientation indices mean property by property, the moduli made of E and
// v, the expansion made of the handbook's dL/L with the mended note, the
// test temperatures converted at load, and the S-N, isochronous and
// creep-strength families running the right way.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP69_Support.h"

namespace {

using namespace NylonsP69Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(69, 69, 4, 2);
  return n;
}

constexpr long SP1 = 2098;

TEST(NylonsP69_VespelSp1, AppendsTheSeparatorAndTheGrade) {
  expectRecordCounts(run(), {{-1, 0, 0}, {SP1, 67, 11}}, 78);
  expectGradeMetadata(run(), {{SP1, 0, 0, Material().getFillerContentWtPct(), POLYIMIDE, false}});
  expectResistivityPair(run(), SP1, 0, -1);
  // Every set that names its test temperature refers to it in kelvin: the
  // S-N, stress-strain, dielectric, isochronous and creep-strength curves.
  EXPECT_EQ(45, expectTestedAtTheirLabelTemperature(run(), {SP1}));
}

// Property 3 holds compression at phase 1 before tension at phase 0; the
// shear and bulk moduli of each kind of part are E / (2 (1 + v)) and
// E / (3 (1 - 2 v)) of its tensile modulus at 20 C and the Poisson's ratio.
TEST(NylonsP69_VespelSp1, ModuliByKindOfPart) {
  EXPECT_EQ("in compression", run().phaseLabel(SP1, P::ELASTIC_MODULUS, 1));
  EXPECT_EQ("in tension", run().phaseLabel(SP1, P::ELASTIC_MODULUS, 0));
  expectModuliFromTensionCurve(run(), SP1, {MACHINED, DIRECT_FORMED},
                               valueOf(run(), SP1, P::POISSONS_RATIO, 0, -1, 293.15));
  for (int o : {MACHINED, DIRECT_FORMED}) {
    EXPECT_TRUE(run().at(SP1, P::ELASTIC_MODULUS, 1, o).isSinglePointData()) << o;
    EXPECT_FALSE(run().at(SP1, P::ELASTIC_MODULUS, 0, o).isSinglePointData()) << o;
    EXPECT_EQ(run().orientationLabel(SP1, P::ULTIMATE_TENSILE_STRENGTH, 0, o),
              run().orientationLabel(SP1, P::SHEAR_MODULUS, 0, o));
  }
  EXPECT_EQ("machined parts", run().phaseLabel(SP1, P::PERCENT_ELONGATION, 0));
  EXPECT_EQ("direct-formed parts", run().phaseLabel(SP1, P::PERCENT_ELONGATION, 1));
  EXPECT_EQ("ASTM D638", run().phaseLabel(SP1, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ("NC010", run().orientationLabel(SP1, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("machined parts", run().orientationLabel(SP1, P::DENSITY, 0, 0));
  EXPECT_TRUE(run().at(SP1, P::DENSITY, 0, DIRECT_FORMED).isSinglePointData());
}

// The coefficient is the slope of the handbook's dL/L and the mean
// coefficient dL/L / (T - 293) for both kinds of part from 283 K; their
// average dL/L is the mean of theirs from 293 K, its mean coefficient the
// handbook's own within 1e-6; the machined parts' density follows their
// dL/L; that dL/L is not noted as calculated from itself.
TEST(NylonsP69_VespelSp1, ExpansionAndDensity) {
  for (int o : {MACHINED, DIRECT_FORMED}) {
    expectExpansionFollowsDlL(run(), SP1, {0, o, o, o}, 1e-6);
    EXPECT_EQ(283, run().at(SP1, P::DL_L, 0, o).getTemperature(0)) << o;
  }
  expectExpansionFollowsDlL(run(), SP1, {0, 2, 2, 2}, 1e-6);
  EXPECT_EQ(293, run().at(SP1, P::DL_L, 0, 2).getTemperature(0));
  for (double t = 293; t <= 573.16; t += 20) {
    const double mean =
        (valueOf(run(), SP1, P::DL_L, 0, MACHINED, t) + valueOf(run(), SP1, P::DL_L, 0, DIRECT_FORMED, t)) / 2;
    EXPECT_NEAR(mean, valueOf(run(), SP1, P::DL_L, 0, 2, t), 1e-9) << t;
  }
  expectDensityFollowsDlL(run(), SP1, run().at(SP1, P::DENSITY, 0, MACHINED), MACHINED, 573.16, 1e-4);
  const std::string derived = "calculated from the linear expansion";
  EXPECT_EQ(std::string::npos, str(run().at(SP1, P::DL_L, 0, MACHINED).note).find(derived));
  EXPECT_NE(std::string::npos, str(run().at(SP1, P::CTE, 0, MACHINED).note).find(derived));
  EXPECT_NE(std::string::npos, str(run().at(SP1, P::MTE, 0, MACHINED).note).find(derived));
}

// The axial S-N curves of machined parts, fully reversed, fall with the
// cycles and, at 1e6 cycles, with the test temperature from 40 to 240 C;
// the sheet's lines at 23 and 260 C reach down to 1e3 cycles.
TEST(NylonsP69_VespelSp1, FatigueFallsWithCyclesAndTemperature) {
  expectFatigueFalls(run(), SP1, 12, 1, 11);
  for (int o = 0; o <= 12; ++o)
    EXPECT_EQ(o == 0 || o == 12 ? 1e3 : 1e5, run().at(SP1, P::FATIGUE_S_N_CURVE, 0, o).getTemperature(0)) << o;
  EXPECT_EQ("machined parts, flexural fatigue", run().phaseLabel(SP1, P::FATIGUE_S_N_CURVE, 1));
  EXPECT_EQ(nullptr, run().orientation(SP1, P::FATIGUE_S_N_CURVE, 1, 1));
}

// Isochronous curves rise with strain and, at one strain, fall with time;
// their extra number is the time, and only 1,000 h is written with a
// separator.  Creep strengths fall with time, carry their strain level, and
// at 300 C only the 1.5 and 2 % levels lack a 100 C curve.
TEST(NylonsP69_VespelSp1, CreepFamilies) {
  expectIsochronousFamilies(run(), SP1, {{1, 3, 10, 30, 100, 300, 1000}, {1, 3, 10, 30, 100, 300, 600}}, 0.007);
  EXPECT_EQ("1,000 h", run().orientationLabel(SP1, P::ISOCHRONOUS_CREEP, 0, 6));
  EXPECT_EQ("600 h", run().orientationLabel(SP1, P::ISOCHRONOUS_CREEP, 1, 6));
  expectCreepStrengths(run(), SP1, {0.5, 0.75, 1, 1.5, 2}, 3);
}

// Tensile and compressive curves start at zero stress and rise over their
// range; the machined tensile curves carry the D1708 strain rate, the
// direct-formed ones none; both dielectric curves are continuous at 1 kHz.
TEST(NylonsP69_VespelSp1, StressStrainAndDielectrics) {
  expectStressStrainCurvesRise(run(), SP1);
  for (int o = 0; o < 2; ++o)
    EXPECT_EQ(std::string::npos, str(run().at(SP1, P::ENG_STRESS_ENG_STRAIN, 1, o).note).find("strain rate"));
  EXPECT_EQ(nullptr, run().find(SP1, P::COMP_ENG_STRESS_ENG_STRAIN, 1, 1));
  expectDielectricsMeetAt1kHz(run(), SP1);
}

}  // namespace
