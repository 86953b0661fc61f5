// Vespel TP-8792, the four Xencor long-fibre polyamide 66 grades and Zytel
// 42A (zDefineNylonsPolyamidesP75): counts, places and version codes, the
// resistivity pairs, TP-8792's moduli made of E and v and its tensile and
// compressive curves against its strengths, the Xencor grades' dry curves
// over their conditioned values and their expansion, and Zytel 42A's moisture
// states, thermal values, expansion notes and density.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP69_Support.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace NylonsP69Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(75, 75, 4, 8);
  return n;
}

constexpr long TP8792 = 9406, LGF4050 = 12901, LGF4060 = 12902, LCF2030 = 12903, LGF2040 = 12904, Z42A = 11854;
constexpr long XENCOR[] = {LGF4050, LGF4060, LCF2030, LGF2040};
constexpr int PA66 = 36;

TEST(NylonsP75_VespelXencorZytel, AppendsTheGrades) {
  expectRecordCounts(run(),
                     {{TP8792, 15, 7},
                      {-1, 0, 0},
                      {LGF4050, 3, 11},
                      {LGF4060, 5, 9},
                      {LCF2030, 3, 8},
                      {LGF2040, 5, 9},
                      {-1, 0, 0},
                      {Z42A, 13, 11}},
                     99);
  const std::pair<long, double> fillers[] = {{TP8792, 30},  {LGF4050, 50}, {LGF4060, 60},
                                             {LCF2030, 30}, {LGF2040, 40}, {Z42A, 0}};
  for (const auto& f : fillers) {
    const Material& m = run().byId(f.first);
    EXPECT_EQ(f.second, m.getFillerContentWtPct()) << f.first;
    EXPECT_EQ(f.first == TP8792 ? POLYIMIDE : PA66, (int)m.getGenericPolymerType()) << f.first;
    EXPECT_EQ(f.first == Z42A ? 535.15 : 0.0, m.getTmp()) << f.first;
  }
  EXPECT_EQ("", str(run().byId(LCF2030).getMaterialNote()));
  expectTpVersions(run(), TP8792);
  for (long uid : XENCOR) expectVersions(run(), uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  expectVersions(
      run(), Z42A, "948",
      {{P::SPECIFIC_HEAT, "948 990"}, {P::THERMAL_CONDUCTIVITY, "948 990"}, {P::THERMAL_DIFFUSIVITY, "948 990"}});
  // TP-8792's tensile, compressive and dielectric curves and Zytel 42A's
  // dielectric curves.
  EXPECT_EQ(13, expectTestedAtTheirLabelTemperature(run(), {TP8792, Z42A}));
  EXPECT_EQ("", str(run().at(TP8792, P::DENSITY, 0, -1).note));
}

TEST(NylonsP75_VespelXencorZytel, ResistivityPairs) {
  const struct {
    long uid;
    int orientation;
    double value;
  } pairs[] = {{TP8792, -1, 2.1e8}, {Z42A, 0, 1e13}, {Z42A, 1, 1e11}};
  for (const auto& r : pairs) {
    SCOPED_TRACE(testing::Message() << r.uid << " orientation " << r.orientation);
    expectResistivityPair(run(), r.uid, 0, r.orientation);
    EXPECT_NEAR(r.value, valueOf(run(), r.uid, P::ELECTRICAL_RESISTIVITY, 0, r.orientation, 293.15), 1e-6 * r.value);
    EXPECT_NEAR(1 / r.value, valueOf(run(), r.uid, P::ELECTRICAL_CONDUCTIVITY, 0, r.orientation, 293.15),
                1e-6 / r.value);
  }
}

// TP-8792's shear and bulk moduli are E / (2 (1 + v)) and E / (3 (1 - 2 v))
// of its tensile modulus line at 293 K; its tensile curves start at that
// line's modulus of their temperature and end at its tensile strength there
// (the handbook's at -40 C under it), and its compressive curves rise and
// stay under its compressive strength.
TEST(NylonsP75_VespelXencorZytel, TpModuliAndStressStrainCurves) {
  expectModuliFromTensionCurve(run(), TP8792, {-1}, 0.46);
  EXPECT_EQ(4, expectTensileCurves(run(), TP8792));
  const double kelvin[] = {233.15, 296.15, 373.15, 423.15};
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(testing::Message() << "tensile " << o);
    const BlockOfData& d = run().at(TP8792, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const double top = d.getTemperature(1), end = valueAt(d, P::ENG_STRESS_ENG_STRAIN, top);
    const double uts = valueOf(run(), TP8792, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, kelvin[o]);
    EXPECT_LT(end, uts * 1.001);
    if (o > 0) {
      EXPECT_NEAR(uts, end, 1e-3 * uts);
    }
    const double e = 1000 * valueOf(run(), TP8792, P::ELASTIC_MODULUS, 0, -1, kelvin[o]);
    EXPECT_NEAR(e, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 1e-5) / 1e-5, 0.002 * e);
  }
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(testing::Message() << "compressive " << o);
    const BlockOfData& d = run().at(TP8792, P::COMP_ENG_STRESS_ENG_STRAIN, 0, o);
    EXPECT_EQ(0.0004, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0.0, valueAt(d, P::COMP_ENG_STRESS_ENG_STRAIN, 0));
    const double strength = valueOf(run(), TP8792, P::COMPRESSIVE_STRENGTH, 0, -1, d.getRefTemperatureK());
    const double top = d.getTemperature(d.getNumOfEqu());
    double last = 0;
    for (int k = 1; k <= 100; ++k) {
      const double v = valueAt(d, P::COMP_ENG_STRESS_ENG_STRAIN, top * k / 100);
      EXPECT_LT(v, strength) << k;
      // The handbook's curve at 0 C falls by 3 % past its top at 9.9 %.
      if (o > 0) {
        EXPECT_GT(v, last) << k;
      }
      last = v;
    }
  }
  // Only the curve at 23 C leaves the strain rate out of its note.
  const std::string rate = str(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE);
  for (int o = 0; o < 3; ++o)
    EXPECT_EQ(o != 1, str(run().at(TP8792, P::COMP_ENG_STRESS_ENG_STRAIN, 0, o).note).find(rate) != std::string::npos)
        << o;
}

// The Xencor grades with a dry curve over temperature hold the conditioned
// value beside it in the same phase, under the dry curve at 23 C; LCF-2030
// gives its mechanical values at phase level; every grade's expansion along
// the flow is one coefficient with dL/L from 293 K made of it.
TEST(NylonsP75_VespelXencorZytel, XencorStatesAndExpansion) {
  for (long uid : {LGF4060, LGF2040}) {
    for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH}) {
      SCOPED_TRACE(testing::Message() << uid << " property " << p);
      const BlockOfData& dry = run().at(uid, p, 0, 0);
      const BlockOfData& conditioned = run().at(uid, p, 0, 1);
      EXPECT_FALSE(dry.isSinglePointData());
      EXPECT_TRUE(conditioned.isSinglePointData());
      EXPECT_EQ("dry", run().orientationLabel(uid, p, 0, 0));
      EXPECT_EQ("conditioned", run().orientationLabel(uid, p, 0, 1));
      EXPECT_GT(valueAt(dry, p, 296.15), valueAt(conditioned, p, 293.15));
    }
  }
  for (int p : {P::ELASTIC_MODULUS, P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH}) {
    EXPECT_TRUE(run().at(LCF2030, p, 0, -1).isSinglePointData()) << p;
    for (long uid : {LGF4050, LGF4060, LGF2040}) EXPECT_EQ(nullptr, run().find(uid, p, 0, -1)) << uid << " " << p;
  }
  EXPECT_EQ("solid", run().phaseLabel(LCF2030, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  EXPECT_EQ("dry", run().phaseLabel(LGF2040, P::SURFACE_ELECTRICAL_RESISTIVITY, 0));
  for (long uid : XENCOR) {
    expectExpansionFollowsDlL(run(), uid, {0, 0, 0, 0}, 1e-6);
    EXPECT_EQ("parallel to the flow direction", run().orientationLabel(uid, P::DL_L, 0, 0));
    EXPECT_EQ(273, run().at(uid, P::MTE, 0, 0).getTemperature(0));
  }
}

// Zytel 42A: the tensile strength at 50 % relative humidity meets the
// brochure's line at 77 C and, with the flexural modulus, stays under the
// dry as molded curve; the dielectric curves keep the moisture state in the
// phase; the diffusivity is k / (4.184 cp rho) and the density follows the
// expansion, whose notes join the two flow directions with a word.
TEST(NylonsP75_VespelXencorZytel, ZytelMoistureStatesAndThermalValues) {
  expectJoins(run(), Z42A, {{P::ULTIMATE_TENSILE_STRENGTH, 0, 1, 0, 350, 41, 1e-5}});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::FLEXURAL_MODULUS}) {
    for (double t = 233; t <= 394; t += 7) {
      EXPECT_LT(valueOf(run(), Z42A, p, 0, 1, t), valueOf(run(), Z42A, p, 0, 0, t)) << p << " at " << t;
    }
  }
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    EXPECT_EQ("DAM", run().phaseLabel(Z42A, p, 0));
    EXPECT_EQ("50% RH", run().phaseLabel(Z42A, p, 1));
    for (int q = 0; q < 2; ++q) EXPECT_EQ("tested at $$23C$$", run().orientationLabel(Z42A, p, q, 0));
  }
  const double cp = valueOf(run(), Z42A, P::SPECIFIC_HEAT, 0, 0, 293.15);
  EXPECT_NEAR(1.68 / 4.184, cp, 1e-7);
  EXPECT_EQ("4.015296E-01", str(run().at(Z42A, P::SPECIFIC_HEAT, 0, 0).getEquation(0)));
  const double rho = valueOf(run(), Z42A, P::DENSITY, 0, -1, 293.15);
  const double a = valueOf(run(), Z42A, P::THERMAL_CONDUCTIVITY, 0, 0, 293.15) / (4.184 * cp * rho);
  EXPECT_NEAR(a, valueOf(run(), Z42A, P::THERMAL_DIFFUSIVITY, 0, 0, 293.15), 1e-4 * a);
  expectExpansionFollowsDlL(run(), Z42A, {0, 0, 0, 0}, 1e-6);
  expectDensityFollowsDlL(run(), Z42A, run().at(Z42A, P::DENSITY, 0, -1), 0, 328.16, 1e-4);
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    const std::string note = str(run().at(Z42A, p, 0, 0).note);
    EXPECT_NE(std::string::npos, note.find("parallel to the flow direction and transverse to the flow direction"))
        << note;
    EXPECT_EQ(std::string::npos, note.find("|||")) << note;
  }
}

}  // namespace
