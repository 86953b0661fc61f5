// The Vespel TP grades TP-8212, TP-8311, TP-8395 and TP-8549
// (zDefineNylonsPolyamidesP74): counts, fillers and version codes, the
// resistivity pairs, the moduli made of E and v (TP-8395's mended,
// TP-8212's the handbook's own), TP-8212's diffusivity, and the tensile
// and compressive curves against the grades' strengths.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP69_Support.h"

namespace {

using namespace NylonsP69Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(74, 74, 4, 4);
  return n;
}

constexpr long TP8212 = 9402, TP8311 = 9404, TP8395 = 9401, TP8549 = 9405;
constexpr long GRADES[] = {TP8212, TP8311, TP8395, TP8549};

TEST(NylonsP74_VespelTp, AppendsTheGrades) {
  expectRecordCounts(run(), {{TP8212, 15, 9}, {TP8311, 15, 7}, {TP8395, 13, 7}, {TP8549, 15, 7}}, 88);
  const std::pair<long, double> fillers[] = {{TP8212, 30}, {TP8311, 10}, {TP8549, 30}};
  for (const auto& f : fillers) EXPECT_EQ(f.second, run().byId(f.first).getFillerContentWtPct()) << f.first;
  EXPECT_TRUE(Material::fillerContentIsUndefined(run().byId(TP8395).getFillerContentWtPct()));
  for (long uid : GRADES) {
    EXPECT_EQ(POLYIMIDE, (int)run().byId(uid).getGenericPolymerType()) << uid;
    expectTpVersions(run(), uid);
  }
  EXPECT_EQ("", str(run().byId(TP8311).getMaterialNote()));
  // Tensile, compressive and dielectric curves, and TP-8395's fatigue.
  EXPECT_EQ(35, expectTestedAtTheirLabelTemperature(run(), {TP8212, TP8311, TP8395, TP8549}));
  for (long uid : {TP8311, TP8395, TP8549}) EXPECT_EQ(nullptr, run().find(uid, P::THERMAL_CONDUCTIVITY, 0, -1)) << uid;
  EXPECT_EQ(nullptr, run().find(TP8395, P::FLEXURAL_MODULUS, 0, -1));
  for (long uid : {TP8212, TP8311, TP8549}) EXPECT_EQ(nullptr, run().find(uid, P::FATIGUE_S_N_CURVE, 0, 0)) << uid;
  EXPECT_EQ(-1,
            run().at(TP8395, P::FATIGUE_S_N_CURVE, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The curve at 23 C is the first compressive one where there is none at 0 C.
  EXPECT_EQ(0u, run().orientationLabel(TP8212, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0).rfind("tested at $$23C$$, ", 0));
  EXPECT_EQ(273.15, run().at(TP8311, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0).getRefTemperatureK());
  EXPECT_EQ("2.000000000E+00", str(run().at(TP8311, P::PERCENT_ELONGATION, 0, 0).getEquation(1)));
}

TEST(NylonsP74_VespelTp, ResistivityPairs) {
  const std::pair<long, double> values[] = {{TP8212, 9.1e14}, {TP8311, 1.3e13}, {TP8395, 8.7e15}, {TP8549, 1.2e5}};
  for (const auto& v : values) {
    expectResistivityPair(run(), v.first, 0, -1);
    EXPECT_NEAR(1 / v.second, valueOf(run(), v.first, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-6 / v.second);
  }
}

// Shear and bulk moduli are E / (2 (1 + v)) and E / (3 (1 - 2 v)) of the
// tensile modulus at 293 K, TP-8395's made so in place of the handbook's
// pair of a 1.12 GPa modulus; TP-8212's pair is the handbook's, that of 7.36
// GPa against its own 10.2 GPa, and agrees with itself; its diffusivity is
// k / (4.184 cp rho).
TEST(NylonsP74_VespelTp, ModuliAndThermalValues) {
  const std::pair<long, double> ratios[] = {{TP8311, 0.43}, {TP8395, 0.29}, {TP8549, 0.48}};
  for (const auto& r : ratios) expectModuliFromTensionCurve(run(), r.first, {-1}, r.second);
  const double g = valueOf(run(), TP8212, P::SHEAR_MODULUS, 0, -1, 293.15);
  EXPECT_NEAR(2 * g * 1.3 / (3 * 0.4), valueOf(run(), TP8212, P::BULK_MODULUS, 0, -1, 293.15), 1e-6);
  EXPECT_NEAR(10.2, valueOf(run(), TP8212, P::ELASTIC_MODULUS, 0, -1, 293), 1e-9);
  const double a = valueOf(run(), TP8212, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15) /
                   (4.184 * valueOf(run(), TP8212, P::SPECIFIC_HEAT, 0, -1, 293.15) *
                    valueOf(run(), TP8212, P::DENSITY, 0, -1, 293.15));
  EXPECT_NEAR(a, valueOf(run(), TP8212, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-4 * a);
}

// Every tensile curve starts at zero and ends at or under the tensile
// strength of its temperature, the carbon-fibre grades' at it from 23 C on
// (TP-8311's at -40 C breaks at 1.2 %, under it); every supplied compressive curve yields under the compressive
// strength of its temperature; all carry their strain rates.
TEST(NylonsP74_VespelTp, StressStrainCurves) {
  const double kelvin[] = {233.15, 296.15, 373.15, 423.15};
  for (long uid : GRADES) {
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " tensile " << o);
      const BlockOfData& d = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      EXPECT_EQ(0.008, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
      const double top = d.getTemperature(1), end = valueAt(d, P::ENG_STRESS_ENG_STRAIN, top);
      const double uts = valueOf(run(), uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, kelvin[o]);
      EXPECT_LT(end, uts * 1.001);
      if ((uid == TP8311 || uid == TP8549) && o > 0) {
        EXPECT_NEAR(uts, end, 1e-3 * uts);
      }
    }
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* d = run().find(uid, P::COMP_ENG_STRESS_ENG_STRAIN, 0, o);
      if (!d) continue;
      SCOPED_TRACE(testing::Message() << uid << " compressive " << o);
      EXPECT_EQ(0.0004, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const double t = d->getRefTemperatureK(), x1 = d->getTemperature(1);
      if (t >= d->getTemperature(0) && t >= 293 && !(uid == TP8549 && o == 0)) {
        EXPECT_LT(valueAt(*d, P::COMP_ENG_STRESS_ENG_STRAIN, x1),
                  valueOf(run(), uid, P::COMPRESSIVE_STRENGTH, 0, -1, t));
      }
    }
  }
}

}  // namespace
