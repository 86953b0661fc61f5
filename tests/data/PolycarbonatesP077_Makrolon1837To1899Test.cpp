// Covestro's unfilled Makrolon 1837, 1837 MAS081 and 1899
// (zDefinePolycarbonatesP077): counts, identities, their sheets' values and
// sources, expansion, density and dielectric lines, the tensile curves at
// 23 C and the melts of 1837 and 1899.
#include <gtest/gtest.h>

#include "data/PolycarbonatesTestSupport.h"
#include "notes/ConstantsForPlasticsData.h"

namespace {

using namespace PolycarbonatesTest;
using P = DefinePropNames;

constexpr long M1248 = 13789, M1804 = 13790, M1837 = 13685, MAS081 = 13791, M1899 = 13792;

// From the class of Makrolon 1248 on.
const Polycarbonates& run() {
  static const Polycarbonates n(75, 77, 8, 11);
  return n;
}

// Three designated PC grades, no separator; only 1837 with a glass
// transition, none filled.
TEST(PolycarbonatesP077_Makrolon1837To1899, AppendsThreeGrades) {
  const Polycarbonates only(77, 77, 8, 3);
  // clang-format off
  expectRecordCounts(only, {{M1837,  17, 12},
                            {MAS081, 12, 11},
                            {M1899,  15,  7}});
  // clang-format on
  expectDesignatedPCGrades(only, {416.15, 0, 0});
  EXPECT_EQ(str(only.record(0).getComposition()), str(only.record(1).getComposition()));
  expectNoSets(only.record(1), {P::APPARENT_VISCOSITY, P::ENG_STRESS_ENG_STRAIN, P::REFRACTIVE_INDEX_VS_T});
  expectNoSets(only.record(2), {P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY,
                                P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR,
                                P::REFRACTIVE_INDEX_VS_T, P::SURFACE_ELECTRICAL_RESISTIVITY});
}

// The sheets' single values; 1837's elongation at break no minimum, its
// variant's and 1899's a minimum; 1837's index worded and placed as
// 1248's.  The surface resistivities cite the Makroblend product range
// with the history 992, every other set the data sheet with 944.
TEST(PolycarbonatesP077_Makrolon1837To1899, TheSheetsValuesAndSources) {
  // clang-format off
  expectSingleValues(run(), {
      {M1837, P::SURFACE_ELECTRICAL_RESISTIVITY, -1, 1e16},
      {M1837, P::ELASTIC_MODULUS, 0, 2.2},   {M1837, P::YIELD_STRENGTH, 0, 58},
      {M1837, P::PERCENT_ELONGATION, 0, 120}, {M1837, P::PERCENT_ELONGATION, 1, 5.7},
      {M1837, P::FLEXURAL_MODULUS, 0, 2.2},  {M1837, P::FLEXURAL_STRENGTH, 0, 86}, {M1837, P::FLEXURAL_STRENGTH, 1, 68},
      {M1837, P::REFRACTIVE_INDEX_VS_T, 0, 1.586}, {M1837, P::THERMAL_CONDUCTIVITY, 0, 0.002},
      {MAS081, P::PERCENT_ELONGATION, 0, 50},
      {M1899, P::ELASTIC_MODULUS, 0, 2.6},   {M1899, P::YIELD_STRENGTH, 0, 68},
      {M1899, P::PERCENT_ELONGATION, 0, 50}, {M1899, P::PERCENT_ELONGATION, 1, 4.8},
      {M1899, P::FLEXURAL_MODULUS, 0, 2.6},  {M1899, P::FLEXURAL_STRENGTH, 0, 100}, {M1899, P::FLEXURAL_STRENGTH, 1, 82}});
  // clang-format on
  expectBreakElongationIsMinimum(run(), M1837, false);
  expectBreakElongationIsMinimum(run(), MAS081, true);
  expectBreakElongationIsMinimum(run(), M1899, true);
  EXPECT_EQ(str(run().at(M1804, P::PERCENT_ELONGATION, 0, 0).getNote()),
            str(run().at(MAS081, P::PERCENT_ELONGATION, 0, 0).getNote()));
  const BlockOfData &index = run().at(M1837, P::REFRACTIVE_INDEX_VS_T, 0, 0),
                    &model = run().at(M1248, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ(str(model.getNote()), str(index.getNote()));
  EXPECT_EQ(589.26, index.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  // The variant holds 1837's sets but for its elongation at break; 1899's
  // are worded as 1804's but for its curves of its own.
  expectSetsOf(run().byId(M1837), run().byId(MAS081), {{P::PERCENT_ELONGATION, 0}});
  expectWordedAs(run().byId(M1804), run().byId(M1899),
                 {{P::ENG_STRESS_ENG_STRAIN, 0},
                  {P::APPARENT_VISCOSITY, 0},
                  {P::APPARENT_VISCOSITY, 1},
                  {P::APPARENT_VISCOSITY, 2},
                  {P::APPARENT_VISCOSITY, 3}});
  expectMakrolonSheetSources(run(), M1248, {M1837, MAS081, M1899});
}

// The resistivity pairs worded as 1248's; 7.0e-5 1/K in every direction,
// with the density lines of 1.19 g/cm3 (1837 and its variant) and 1.20
// (1899), each the density less its relative volume expansion; the
// dielectric lines through the values at 100 Hz and 1 MHz.
TEST(PolycarbonatesP077_Makrolon1837To1899, ResistivitiesExpansionAndDielectricLines) {
  for (long uid : {M1837, MAS081}) {
    expectDataSheetElectrical(run(), {uid, 1e14, 3.2, 3.1, 0.0014, 0.0125});
    EXPECT_NEAR(3.15, valueOf(run(), uid, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1e4), 1e-8);
    for (int p : {(int)P::ELECTRICAL_RESISTIVITY, (int)P::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ(str(run().at(M1248, p, 0, 0).getNote()), str(run().at(uid, p, 0, 0).getNote())) << uid << " " << p;
  }
  const struct {
    long uid;
    double density, at293, at328;
  } lines[] = {
      {M1837, 1.19, 1.190014, 1.181205}, {MAS081, 1.19, 1.190014, 1.181205}, {M1899, 1.20, 1.200014, 1.191131}};
  for (const auto& g : lines) {
    SCOPED_TRACE(g.uid);
    expectExpansionTriple(run(), g.uid, g.density, 6e-5, 293, 328.16);
    EXPECT_NEAR(2.4612e-3, valueOf(run(), g.uid, P::DL_L, 0, 2, 328.16), 1e-12);
    EXPECT_NEAR(g.at293, valueOf(run(), g.uid, P::DENSITY, 0, -1, 293), 5e-7);
    EXPECT_NEAR(g.at328, valueOf(run(), g.uid, P::DENSITY, 0, -1, 328.16), 5e-7);
    for (double t = 293; t <= 328.16; t += 5) {
      const double v = 1 + valueOf(run(), g.uid, P::DL_L, 0, 2, t);
      EXPECT_NEAR(g.density * (2 - v * v * v), valueOf(run(), g.uid, P::DENSITY, 0, -1, t), 2e-5) << t;
    }
  }
}

// The tensile curves at 23 C drawn to yield, at 50 mm/min, start at zero
// with about the tensile modulus, their segments meet, and they peak at
// about the yield strength and the elongation at yield, easing a little
// past it to their end; both are noted as one.
TEST(PolycarbonatesP077_Makrolon1837To1899, TensileCurvesAt23C) {
  expectCurveThroughStatedStresses(run(), {M1837, 0.0376, 54.6327, 0.06, 57.6587});
  expectCurveThroughStatedStresses(run(), {M1899, 0.0316, 62.1532, 0.0503, 68.4503});
  const struct {
    long uid;
    double peak, atStrain, modulus;
  } curves[] = {{M1837, 58.07, 0.0534, 2200}, {M1899, 68.57, 0.0480, 2600}};
  for (const auto& c : curves) {
    SCOPED_TRACE(c.uid);
    const BlockOfData& d = run().at(c.uid, P::ENG_STRESS_ENG_STRAIN, 0, 0);
    EXPECT_EQ(0.0, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 0));
    EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_NEAR(c.modulus, valueAt(d, P::ENG_STRESS_ENG_STRAIN, 1e-6) / 1e-6, 0.02 * c.modulus);
    const double end = d.getTemperature(2);
    double best = 0, at = 0;
    for (int k = 1; k <= 2000; ++k) {
      const double e = end * k / 2000, v = valueAt(d, P::ENG_STRESS_ENG_STRAIN, e);
      if (v > best) {
        EXPECT_GT(v, 0.0);
        best = v;
        at = e;
      }
    }
    EXPECT_NEAR(c.peak, best, 0.005);
    EXPECT_NEAR(c.atStrain, at, 1e-4);
    EXPECT_NEAR(valueOf(run(), c.uid, P::YIELD_STRENGTH, 0, 0, 293.15), best, 0.01 * best);
    EXPECT_NEAR(valueOf(run(), c.uid, P::PERCENT_ELONGATION, 0, 1, 293.15), 100 * at, 0.5);
    EXPECT_LT(best - valueAt(d, P::ENG_STRESS_ENG_STRAIN, end), 0.5);
  }
  // Rising to the peak, 1899's without a dip.
  const BlockOfData& own = run().at(M1899, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  for (double e = 0.0005; e <= 0.048; e += 0.0005)
    EXPECT_GT(valueAt(own, P::ENG_STRESS_ENG_STRAIN, e), valueAt(own, P::ENG_STRESS_ENG_STRAIN, e - 0.0005)) << e;
  EXPECT_EQ(str(run().at(M1837, P::ENG_STRESS_ENG_STRAIN, 0, 0).getNote()), str(own.getNote()));
}

// 1837's melts at 260 to 320 C and 1899's at 240 to 300 C, without a note,
// thin with shear rate and temperature through the sheets' viscosities.
TEST(PolycarbonatesP077_Makrolon1837To1899, MeltsThin) {
  const double m1837[4][3] = {
      {1228.2, 409.0, 28.80}, {572.5, 285.2, 24.17}, {298.4, 192.0, 20.68}, {168.8, 128.2, 17.91}};
  const double m1899[4][3] = {
      {1632, 424.3, 31.63}, {730.9, 299.1, 25.38}, {367.3, 205.2, 21.03}, {200.4, 138.5, 17.72}};
  expectNotelessMeltsThin(run(), M1837, m1837, 2e-4, 533.15, 20);
  expectNotelessMeltsThin(run(), M1899, m1899, 1e-5, 513.15, 20);
}

}  // namespace
