// The direct-formed Vespel ST grades ST-2010 and ST-2030 and the Vespel TP
// grades TP-8054 and TP-8130 (zDefineNylonsPolyamidesP73): counts, places
// and version codes, the resistivity pairs, the ST grades' expansion and
// density, the TP grades' moduli made of E and v (TP-8054's mended), the
// diffusivity made of k, cp and rho, and the tensile, compressive and
// fatigue curves against the grades' strengths.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP69_Support.h"

namespace {

using namespace NylonsP69Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(73, 73, 4, 6);
  return n;
}

constexpr long ST2010 = 9399, ST2030 = 9412, TP8054 = 9400, TP8130 = 9403;

TEST(NylonsP73_VespelStTp, AppendsTheGrades) {
  expectRecordCounts(run(), {{-1, 0, 0}, {ST2010, 10, 6}, {ST2030, 8, 7}, {-1, 0, 0}, {TP8054, 16, 9}, {TP8130, 16, 7}},
                     79);
  const std::pair<long, double> fillers[] = {{ST2010, 10}, {ST2030, 30}, {TP8054, 0}, {TP8130, 30}};
  for (const auto& f : fillers) {
    const Material& m = run().byId(f.first);
    EXPECT_EQ(f.second, m.getFillerContentWtPct()) << f.first;
    EXPECT_EQ(POLYIMIDE, (int)m.getGenericPolymerType()) << f.first;
    EXPECT_EQ(0.0, m.getTg()) << f.first;
  }
  EXPECT_FALSE(Material::fillerContentIsUndefined(run().byId(TP8054).getFillerContentWtPct()));
  EXPECT_EQ("", str(run().byId(ST2030).getMaterialNote()));
  EXPECT_EQ("", str(run().byId(TP8130).getMaterialNote()));
  for (long uid : {ST2010, ST2030}) expectVersions(run(), uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  for (long uid : {TP8054, TP8130}) expectTpVersions(run(), uid);
  // The compression and dielectric curves of the ST grades, and the TP
  // grades' fatigue, tensile, compressive and dielectric curves.
  EXPECT_EQ(24, expectTestedAtTheirLabelTemperature(run(), {ST2010, ST2030, TP8054, TP8130}));
  EXPECT_EQ("conditioned", run().phaseLabel(ST2010, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("solid", run().phaseLabel(TP8130, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("in compression", run().orientationLabel(ST2030, P::ELASTIC_MODULUS, 0, 1));
  EXPECT_TRUE(run().at(ST2030, P::PERCENT_ELONGATION, 0, 0).isSinglePointData());
  for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::SPECIFIC_HEAT})
    EXPECT_EQ(nullptr, run().find(TP8130, p, 0, -1)) << p;
  for (long uid : {TP8054, TP8130}) EXPECT_EQ(nullptr, run().find(uid, P::DL_L, 0, 0)) << uid;
  EXPECT_EQ(nullptr, run().find(ST2030, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0));
}

// One value stored twice per grade, the conductivity's note the
// resistivity's with the reciprocal remark.
TEST(NylonsP73_VespelStTp, ResistivityPairs) {
  const std::pair<long, double> values[] = {{ST2010, 3.2e14}, {ST2030, 4.8e5}, {TP8054, 5e15}, {TP8130, 14000}};
  for (const auto& v : values) {
    expectResistivityPair(run(), v.first, 0, -1);
    EXPECT_NEAR(v.second, valueOf(run(), v.first, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e-6 * v.second);
    EXPECT_NEAR(1 / v.second, valueOf(run(), v.first, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15), 1e-6 / v.second);
  }
  EXPECT_EQ("direct-formed parts", run().phaseLabel(ST2010, P::ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("solid", run().phaseLabel(TP8054, P::ELECTRICAL_CONDUCTIVITY, 0));
}

// The ST grades' one coefficient with dL/L made of it, the densities
// following that dL/L (ST-2010's is the handbook's), the permittivity and
// dissipation factor joined at 10 kHz, and the grade with more graphite the
// more polar.
TEST(NylonsP73_VespelStTp, StExpansionAndDielectrics) {
  for (long uid : {ST2010, ST2030}) {
    SCOPED_TRACE(uid);
    expectExpansionFollowsDlL(run(), uid, {0, 0, 0, 0}, 1e-6);
    expectDensityFollowsDlL(run(), uid, run().at(uid, P::DENSITY, 0, 0), 0, 533.16, 2e-5);
    for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      ASSERT_EQ(2, d.getNumOfEqu()) << p;
      EXPECT_NEAR(segmentValue(d, 0, 1e4), segmentValue(d, 1, 1e4), 1e-6 * segmentValue(d, 1, 1e4)) << p;
    }
  }
  EXPECT_NEAR(1.38, valueOf(run(), ST2010, P::DENSITY, 0, 0, 293), 1e-5);
  for (double f : {100.0, 1e4, 1e6})
    EXPECT_GT(valueOf(run(), ST2030, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f),
              valueOf(run(), ST2010, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, f))
        << f;
  const BlockOfData& c = run().at(ST2010, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_EQ(0, str(c.note).rfind("direct-formed parts, direct-formed parts, ", 0));
  EXPECT_EQ(0.0004, c.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

// Shear and bulk moduli are E / (2 (1 + v)) and E / (3 (1 - 2 v)) of the
// tensile-modulus line at 293 K: TP-8130's as the handbook gives them,
// TP-8054's made so in place of the handbook's quarter-size pair; TP-8054's
// diffusivity is k / (4.184 cp rho) and its specific heat continuous.
TEST(NylonsP73_VespelStTp, TpModuliAndThermalValues) {
  expectModuliFromTensionCurve(run(), TP8054, {-1}, 0.34);
  expectModuliFromTensionCurve(run(), TP8130, {-1}, 0.45);
  EXPECT_NEAR(1.2, valueOf(run(), TP8054, P::SHEAR_MODULUS, 0, -1, 293.15), 1e-9);
  EXPECT_NEAR(3.35, valueOf(run(), TP8054, P::BULK_MODULUS, 0, -1, 293.15), 1e-9);
  const double a = valueOf(run(), TP8054, P::THERMAL_CONDUCTIVITY, 0, -1, 293.15) /
                   (4.184 * valueOf(run(), TP8054, P::SPECIFIC_HEAT, 0, -1, 293.15) *
                    valueOf(run(), TP8054, P::DENSITY, 0, -1, 293.15));
  EXPECT_NEAR(a, valueOf(run(), TP8054, P::THERMAL_DIFFUSIVITY, 0, -1, 293.15), 1e-4 * a);
  const BlockOfData& cp = run().at(TP8054, P::SPECIFIC_HEAT, 0);
  EXPECT_NEAR(segmentValue(cp, 0, 373), segmentValue(cp, 1, 373), 1e-7);
}

// Every curve starts at zero stress and rises; TP-8054's breaks at its
// elongation at -40 C, TP-8130's end at its tensile strength of their
// temperature and near its 1 % elongation, and each compressive curve stays
// under the compressive strength; the strain rates are stored even where
// the note leaves them out.
TEST(NylonsP73_VespelStTp, TpStressStrainCurves) {
  const double celsius[] = {-40, 23, 100, 150};
  for (long uid : {TP8054, TP8130}) {
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << uid << " tensile " << o);
      const BlockOfData& d = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      EXPECT_EQ(0.008, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
      const double top = d.getTemperature(d.getNumOfEqu()), t = celsius[o] + 273.15;
      if (uid == TP8130) {
        const double uts = valueOf(run(), uid, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, t);
        EXPECT_NEAR(uts, valueAt(d, P::ENG_STRESS_ENG_STRAIN, top), 0.01 * uts);
        EXPECT_NEAR(valueOf(run(), uid, P::PERCENT_ELONGATION, 0, 0, t), 100 * top, 0.25);
      } else if (o == 0) {
        EXPECT_NEAR(valueOf(run(), uid, P::PERCENT_ELONGATION, 0, 0, t), 100 * top, 0.1);
      }
    }
    for (int o = 0; o < 3; ++o) {
      const BlockOfData* d = run().find(uid, P::COMP_ENG_STRESS_ENG_STRAIN, 0, o);
      if (!d) continue;
      SCOPED_TRACE(testing::Message() << uid << " compressive " << o);
      EXPECT_EQ(0.0004, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      const double x1 = d->getTemperature(1), t = d->getRefTemperatureK();
      for (int k = 1; k <= 20; ++k)
        EXPECT_GT(valueAt(*d, P::COMP_ENG_STRESS_ENG_STRAIN, x1 * k / 20),
                  valueAt(*d, P::COMP_ENG_STRESS_ENG_STRAIN, x1 * (k - 1) / 20));
      if (t >= 273) {
        EXPECT_LT(valueAt(*d, P::COMP_ENG_STRESS_ENG_STRAIN, x1),
                  valueOf(run(), uid, P::COMPRESSIVE_STRENGTH, 0, -1, t));
      }
    }
  }
  EXPECT_EQ(std::string::npos, str(run().at(TP8054, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 1).note).find("strain rate"));
  EXPECT_EQ(nullptr, run().find(TP8054, P::COMP_ENG_STRESS_ENG_STRAIN, 0, 2));
}

// Both S-N curves are fully reversed and fall with the cycles; TP-8130's
// is TP-8054's in the ratio of their flexural strengths at 23 C (a straight
// line in ln N through its scaled ends, so within 2 % between them).
TEST(NylonsP73_VespelStTp, FatigueCurves) {
  for (long uid : {TP8054, TP8130}) {
    const BlockOfData& d = run().at(uid, P::FATIGUE_S_N_CURVE, 0, 0);
    EXPECT_EQ(-1, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << uid;
    EXPECT_GT(valueAt(d, P::FATIGUE_S_N_CURVE, d.getTemperature(0)),
              valueAt(d, P::FATIGUE_S_N_CURVE, d.getTemperature(1)))
        << uid;
  }
  const double ratio = valueOf(run(), TP8130, P::FLEXURAL_STRENGTH, 0, -1, 296.15) /
                       valueOf(run(), TP8054, P::FLEXURAL_STRENGTH, 0, -1, 296.15);
  for (double n : {6e5, 1e6, 1.3e6}) {
    const double scaled = ratio * valueOf(run(), TP8054, P::FATIGUE_S_N_CURVE, 0, 0, n);
    EXPECT_NEAR(scaled, valueOf(run(), TP8130, P::FATIGUE_S_N_CURVE, 0, 0, n), 0.02 * scaled) << n;
  }
}

}  // namespace
