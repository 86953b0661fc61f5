// The separator and the unfilled polyimide Vespel SP-1
// (zDefineNylonsPolyamidesP69): counts and metadata, what the phase and
// orientation indices mean property by property, the moduli made of E and
// v, the expansion made of the handbook's dL/L with the mended note, the
// test temperatures converted at load, and the S-N, isochronous and
// creep-strength families running the right way.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP47_Support.h"

namespace {

using namespace NylonsP47Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(69, 69, 4, 2);
  return n;
}

constexpr long SP1 = 2098;

// Orientation indices of the machined and the direct-formed parts.
constexpr int MACHINED = 0, DIRECT_FORMED = 1;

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
  const double v = valueOf(run(), SP1, P::POISSONS_RATIO, 0, -1, 293.15);
  for (int o : {MACHINED, DIRECT_FORMED}) {
    SCOPED_TRACE(o);
    EXPECT_TRUE(run().at(SP1, P::ELASTIC_MODULUS, 1, o).isSinglePointData());
    EXPECT_FALSE(run().at(SP1, P::ELASTIC_MODULUS, 0, o).isSinglePointData());
    const double e = valueOf(run(), SP1, P::ELASTIC_MODULUS, 0, o, 293);
    EXPECT_NEAR(e / (2 * (1 + v)), valueOf(run(), SP1, P::SHEAR_MODULUS, 0, o, 293.15), 1e-6 * e);
    EXPECT_NEAR(e / (3 * (1 - 2 * v)), valueOf(run(), SP1, P::BULK_MODULUS, 0, o, 293.15), 1e-6 * e);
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
  double last = 1e9;
  for (int o = 0; o <= 12; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(SP1, P::FATIGUE_S_N_CURVE, 0, o);
    EXPECT_EQ(-1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(o == 0 || o == 12 ? 1e3 : 1e5, d.getTemperature(0));
    for (double n = d.getTemperature(0); n < 1e7; n *= 10)
      EXPECT_GT(valueAt(d, P::FATIGUE_S_N_CURVE, n), valueAt(d, P::FATIGUE_S_N_CURVE, n * 10)) << n;
    const double at1e6 = valueAt(d, P::FATIGUE_S_N_CURVE, 1e6);
    if (o >= 1 && o <= 11) {
      EXPECT_LT(at1e6, last);
      last = at1e6;
    }
  }
  EXPECT_EQ("machined parts, flexural fatigue", run().phaseLabel(SP1, P::FATIGUE_S_N_CURVE, 1));
  EXPECT_EQ(nullptr, run().orientation(SP1, P::FATIGUE_S_N_CURVE, 1, 1));
}

// Isochronous curves rise with strain and, at one strain, fall with time;
// their extra number is the time, and only 1,000 h is written with a
// separator.  Creep strengths fall with time, carry their strain level, and
// at 300 C only the 1.5 and 2 % levels lack a 100 C curve.
TEST(NylonsP69_VespelSp1, CreepFamilies) {
  const double hours[2][7] = {{1, 3, 10, 30, 100, 300, 1000}, {1, 3, 10, 30, 100, 300, 600}};
  for (int q = 0; q < 2; ++q) {
    double last = 1e9;
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << q << " orientation " << o);
      const BlockOfData& d = run().at(SP1, P::ISOCHRONOUS_CREEP, q, o);
      EXPECT_EQ(hours[q][o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0, d.getTemperature(0));
      const double top = d.getTemperature(1);
      for (int k = 1; k <= 10; ++k)
        EXPECT_GT(valueAt(d, P::ISOCHRONOUS_CREEP, top * k / 10), valueAt(d, P::ISOCHRONOUS_CREEP, top * (k - 1) / 10));
      const double at = valueAt(d, P::ISOCHRONOUS_CREEP, 0.007);
      EXPECT_LT(at, last);
      last = at;
    }
  }
  EXPECT_EQ("1,000 h", run().orientationLabel(SP1, P::ISOCHRONOUS_CREEP, 0, 6));
  EXPECT_EQ("600 h", run().orientationLabel(SP1, P::ISOCHRONOUS_CREEP, 1, 6));
  const double levels[] = {0.5, 0.75, 1, 1.5, 2};
  for (int q = 0; q < 5; ++q) {
    for (int o = 0; o < 2; ++o) {
      SCOPED_TRACE(testing::Message() << "level " << levels[q] << " orientation " << o);
      const BlockOfData* d = run().find(SP1, P::CREEP_STRENGTH, q, o);
      if (q >= 3 && o == 0) {
        EXPECT_EQ(nullptr, d);
        continue;
      }
      ASSERT_NE(nullptr, d);
      EXPECT_EQ(levels[q], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_GT(valueAt(*d, P::CREEP_STRENGTH, d->getTemperature(0)),
                valueAt(*d, P::CREEP_STRENGTH, d->getTemperature(1)));
    }
  }
}

// Tensile and compressive curves start at zero stress and rise over their
// range; the machined tensile curves carry the D1708 strain rate, the
// direct-formed ones none; both dielectric curves are continuous at 1 kHz.
TEST(NylonsP69_VespelSp1, StressStrainAndDielectrics) {
  for (int p : {P::ENG_STRESS_ENG_STRAIN, P::COMP_ENG_STRESS_ENG_STRAIN}) {
    for (int q = 0; q < 2; ++q) {
      for (int o = 0; o < 2; ++o) {
        const BlockOfData* d = run().find(SP1, p, q, o);
        if (!d) continue;
        SCOPED_TRACE(testing::Message() << p << " phase " << q << " orientation " << o);
        EXPECT_EQ(0.0, valueAt(*d, p, 0));
        const double top = d->getTemperature(1);
        for (int k = 1; k <= 20; ++k) EXPECT_GT(valueAt(*d, p, top * k / 20), valueAt(*d, p, top * (k - 1) / 20));
      }
    }
  }
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(
        0.0022,
        run().at(SP1, P::ENG_STRESS_ENG_STRAIN, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(
        1e10,
        run().at(SP1, P::ENG_STRESS_ENG_STRAIN, 1, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(std::string::npos, str(run().at(SP1, P::ENG_STRESS_ENG_STRAIN, 1, o).note).find("strain rate"));
  }
  EXPECT_EQ(nullptr, run().find(SP1, P::COMP_ENG_STRESS_ENG_STRAIN, 1, 1));
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    const BlockOfData& d = run().at(SP1, p, 0, 0);
    ASSERT_EQ(2, d.getNumOfEqu());
    EXPECT_NEAR(segmentValue(d, 0, 1000), segmentValue(d, 1, 1000), 1e-6 * segmentValue(d, 1, 1000)) << p;
  }
}

}  // namespace
