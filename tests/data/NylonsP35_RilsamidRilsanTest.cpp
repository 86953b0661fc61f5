// The Rilsamid polyamide 12 grades AMNO TLD, AMVO TLD, AZM 23 Black T6LD,
// AZM 30 Black T6LD and AZM 30 0 TLD and, after a separator, the Rilsan
// grades AESN P20 TL, AESN P302 TL, AESN P40 TL and AMN G8 TLD
// (zDefineNylonsPolyamidesP35): set counts and metadata, resistivity,
// dielectric and melt curves, tensile curves rising to the tensile strength
// over temperature, and the shear moduli of the glass-fibre and Rilsan
// grades.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/NylonsP28_Support.h"

namespace {

using namespace NylonsP28Test;
using P = DefinePropNames;

const Nylons& run() {
  static const Nylons n(35, 35, 3, 10);
  return n;
}

double at(const BlockOfData& d, int p, double x) { return valueAt(d, p, x); }

TEST(NylonsP35_RilsamidRilsan, AppendsNineGradesAndASeparator) {
  expectRecordCounts(run(), {{11772, 5, 8}, {11773, 6, 8}, {11774, 11, 5}, {11775, 11, 8}, {11776, 5, 8}, {-1, 0, 0},
                             {2069, 1, 1}, {2070, 1, 1}, {2071, 1, 1}, {2072, 1, 6}},
                     88);
  const struct {
    long uid;
    double tm, filler;
    int type;
    bool note;
  } grades[] = {{11772, 451.15, 0, 29, true}, {11773, 451.15, 0, 29, true}, {11774, 452.15, 23, 29, true},
                {11775, 456.15, 30, 29, true}, {11776, 452.15, 30, 29, true}, {2069, 0, 0, 29, false},
                {2070, 0, 0, 28, false},        {2071, 0, 0, 28, false},        {2072, 459.15, -1, 28, false}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = run().byId(g.uid);
    EXPECT_DOUBLE_EQ(g.tm, m.getTmp());
    EXPECT_EQ(g.filler, m.getFillerContentWtPct());
    EXPECT_EQ(g.type, (int)m.getGenericPolymerType());
    EXPECT_EQ(g.note, !str(m.getMaterialNote()).empty());
    if (g.uid > 10000) expectVersions(run(), g.uid, "948", {{P::SURFACE_ELECTRICAL_RESISTIVITY, "992"}});
  }
  // AZM 30 Black T6LD's other names are AZM 23's, as the sheet gives them.
  EXPECT_EQ(str(run().byId(11774).getOtherNames()), str(run().byId(11775).getOtherNames()));
  EXPECT_EQ(34, expectTestedAtTheirLabelTemperature(run(), {11772, 11773, 11774, 11775, 11776}));
}

TEST(NylonsP35_RilsamidRilsan, ResistivityAndDielectricCurves) {
  for (long uid : {11772L, 11773L, 11775L, 11776L}) {
    expectResistivityPair(run(), uid, 0, 0);
    EXPECT_NEAR(uid < 11774 ? 1e-12 : 1e-11,
                at(run().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0), P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e-24)
        << uid;
  }
  EXPECT_EQ(0, countSets(run().byId(11774), P::ELECTRICAL_RESISTIVITY).singles);
  EXPECT_EQ(0, countSets(run().byId(11773), P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY).curves);
  expectRenyDielectrics(run(), {{11772, 0, 4.0, 3.0, 0.0779, 0.0290}});
  const auto dk = [](long uid) { return run().at(uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0); };
  EXPECT_EQ(str(dk(11772).getEquation(0)), str(dk(11775).getEquation(0)));
  EXPECT_EQ(5.0, at(dk(11774), P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e4));
  EXPECT_EQ(4.0, at(dk(11776), P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 1e4));
  // Dry as molded for AMNO and AZM 23, conditioned for the 30 % grades; the
  // glass-filled grades lose less than the unfilled polymer.
  EXPECT_EQ(str(dk(11772).note), str(dk(11774).note));
  EXPECT_EQ(str(dk(11775).note), str(dk(11776).note));
  EXPECT_NE(str(dk(11772).note), str(dk(11775).note));
  for (long uid : {11774L, 11775L, 11776L}) {
    const BlockOfData& df = run().at(uid, P::DISSIPATION_FACTOR, 0, 0);
    EXPECT_EQ(str(dk(uid).note), str(df.note));
    for (double f : {100.0, 1e6})
      EXPECT_LT(at(df, P::DISSIPATION_FACTOR, f), at(run().at(11772, P::DISSIPATION_FACTOR, 0, 0), P::DISSIPATION_FACTOR, f));
  }
}

// Melts thin with shear rate and temperature; AMNO TLD's 190 C curve is the
// sheet's; the glass fibres thicken the melt above the unfilled one's.
TEST(NylonsP35_RilsamidRilsan, MeltViscosity) {
  for (long uid : {11772L, 11773L, 11774L, 11775L, 11776L}) expectMeltThins(run(), uid, 3);
  expectValuesAt(run(), {{11772, P::APPARENT_VISCOSITY, 1, 0, 12, 595.7, 0.1},
                         {11772, P::APPARENT_VISCOSITY, 1, 0, 172, 527.2, 0.1},
                         {11772, P::APPARENT_VISCOSITY, 1, 0, 1960, 216.0, 0.1}});
  for (double rate : {200.0, 1000.0, 3000.0}) {
    EXPECT_GT(at(run().at(11774, P::APPARENT_VISCOSITY, 1, 0), P::APPARENT_VISCOSITY, rate),
              at(run().at(11773, P::APPARENT_VISCOSITY, 1, 1), P::APPARENT_VISCOSITY, rate))
        << rate;
  }
}

// The tensile curves rise from the origin; the glass-fibre grades' curves
// end at the tensile strength their curve over temperature gives at the
// test temperature, the 30 % grade's above the 23 % grade's.
TEST(NylonsP35_RilsamidRilsan, TensileCurvesAndStrength) {
  EXPECT_EQ(3, expectTensileCurves(run(), 11773));
  EXPECT_EQ(4, expectTensileCurves(run(), 11774));
  EXPECT_EQ(4, expectTensileCurves(run(), 11775));
  expectValuesAt(run(), {{11773, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0.0548, 31.18, 0.01},
                         {11773, P::ENG_STRESS_ENG_STRAIN, 0, 1, 0.159, 34.71, 0.01},
                         {11774, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 243, 141.0, 0.05},
                         {11774, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 333, 62.9, 0.05},
                         {11774, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 373.16, 52.2, 0.05}});
  for (long uid : {11774L, 11775L}) {
    const BlockOfData& uts = run().at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0);
    EXPECT_EQ(1e10, uts.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& ss = run().at(uid, P::ENG_STRESS_ENG_STRAIN, 0, o);
      const double top = at(uts, P::ULTIMATE_TENSILE_STRENGTH, ss.getRefTemperatureK());
      EXPECT_NEAR(top, at(ss, P::ENG_STRESS_ENG_STRAIN, ss.getTemperature(2)), 1e-3 * top) << uid << " " << o;
    }
  }
  for (double t = 243; t <= 373; t += 10) {
    EXPECT_GT(at(run().at(11775, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, t),
              at(run().at(11774, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, t));
  }
  EXPECT_EQ(0, countSets(run().byId(11776), P::ENG_STRESS_ENG_STRAIN).curves);
}

// Dynamic shear moduli: the glass-fibre grades' from the sheets, the Rilsan
// grades' from the bulletin (AESN P20 TL's quoted), the plasticised P302
// and P40 below P20 and the graphite-filled G8 above it.
TEST(NylonsP35_RilsamidRilsan, ShearModuli) {
  expectValuesAt(run(), {{11774, P::SHEAR_MODULUS, 0, 0, 233, 1.418, 0.005},
                         {11774, P::SHEAR_MODULUS, 0, 0, 428.16, 0.274, 0.002},
                         {11775, P::SHEAR_MODULUS, 0, 0, 233, 0.820, 0.005},
                         {11775, P::SHEAR_MODULUS, 0, 0, 438.16, 0.0992, 0.001}});
  const std::string bulletin = str(run().at(2069, P::DENSITY, 0).getReference());
  for (long uid : {2069L, 2070L, 2071L, 2072L}) {
    const BlockOfData& g = run().at(uid, P::SHEAR_MODULUS, 0, 0);
    EXPECT_EQ(228, g.getTemperature(0)) << uid;
    EXPECT_EQ(423.16, g.getTemperature(3)) << uid;
    EXPECT_EQ(bulletin, str(g.getReference())) << uid;
    EXPECT_EQ(bulletin, str(run().at(uid, P::DENSITY, 0).getReference())) << uid;
    for (int k = 1; k < 3; ++k) {
      const double x = g.getTemperature(k);
      EXPECT_NEAR(segmentValue(g, k - 1, x), segmentValue(g, k, x), 1e-3 * segmentValue(g, k, x)) << uid << " at " << x;
    }
  }
  const auto g296 = [](long uid) { return at(run().at(uid, P::SHEAR_MODULUS, 0, 0), P::SHEAR_MODULUS, 296); };
  EXPECT_LT(g296(2071), g296(2070));
  EXPECT_LT(g296(2070), g296(2069));
  EXPECT_GT(g296(2072), g296(2069));
}

// AMN G8 TLD's sheet values: the tensile ones under the cross-head speed in
// the phase, with the strain rate of that speed as the test-condition
// number; the flexural modulus carries none.
TEST(NylonsP35_RilsamidRilsan, GraphiteFilledValues) {
  const struct {
    int property, orientation;
    double rate;
  } values[] = {{P::PERCENT_ELONGATION, 0, 0.01},
                {P::PERCENT_ELONGATION, 1, 0.01},
                {P::YIELD_STRENGTH, 0, 0.01},
                {P::ELASTIC_MODULUS, 0, 0.0002},
                {P::FLEXURAL_MODULUS, 0, 1e10}};
  for (const auto& v : values) {
    const BlockOfData& d = run().at(2072, v.property, 0, v.orientation);
    EXPECT_EQ(v.rate, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << v.property;
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr())) << v.property;
    EXPECT_NE(str(run().at(2072, P::DENSITY, 0).getReference()), str(d.getReference())) << v.property;
  }
  EXPECT_EQ(run().phaseLabel(2072, P::PERCENT_ELONGATION, 0), run().phaseLabel(2072, P::YIELD_STRENGTH, 0));
  EXPECT_NE(run().phaseLabel(2072, P::ELASTIC_MODULUS, 0), run().phaseLabel(2072, P::YIELD_STRENGTH, 0));
  EXPECT_LT(at(run().at(2072, P::PERCENT_ELONGATION, 0, 0), P::PERCENT_ELONGATION, 293.15),
            at(run().at(2072, P::PERCENT_ELONGATION, 0, 1), P::PERCENT_ELONGATION, 293.15));
}

}  // namespace
