// A separator and Covestro's Makrolon LED2045 and LED2245
// (zDefinePolycarbonatesP121): counts, identities, notes, single values,
// the sources of each set, expansion and dielectric lines, LED2245's optical
// and tensile curves, the melts and the shared isobars.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long LED2045 = 13696, LED2245 = 13697;

const Polycarbonates& run() {
  static const Polycarbonates n(121, 121, 5, 3);
  return n;
}

// A separator, then the two grades; LED2045 alone has a glass transition
// (144 C); neither has a designation or a filler content.
TEST(PolycarbonatesP121_MakrolonLED2045AndLED2245, AppendsASeparatorAndTwoGrades) {
  // clang-format off
  expectRecordCounts(run(), {{-1, 0, 0},
                             {LED2045, 23, 12},
                             {LED2245, 39, 9}});
  // clang-format on
  EXPECT_EQ("C", str(run().record(0).getElementFamily()));
  EXPECT_TRUE(str(run().record(0).getMaterialNote()).empty());
  const Material &a = run().byId(LED2045), &b = run().byId(LED2245);
  EXPECT_EQ("Makrolon LED2045", str(a.getFullName()));
  EXPECT_EQ("Makrolon LED2245", str(b.getFullName()));
  EXPECT_NEAR(417.15, a.getTg(), 1e-9);
  EXPECT_EQ(0.0, b.getTg());
  for (const Material* m : {&a, &b}) {
    EXPECT_EQ(45, (int)m->getGenericPolymerType());
    EXPECT_EQ(0.0, m->getFillerContentWtPct());
    EXPECT_EQ(0.0, m->getMolecularWeight());
    EXPECT_TRUE(str(m->getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)).empty());
    EXPECT_EQ("C", str(m->getElementFamily()));
  }
  EXPECT_EQ(str(a.getComposition()), str(b.getComposition()));
  EXPECT_EQ(str(a.getOtherNames()), str(b.getOtherNames()));
  expectRatedNotes(
      run(), {{LED2045, "V-2", "0.71", "0.71 mm", 125, 145}, {LED2245, "V-2/HB", "0.75/2.9", "1.5 mm", 125, 145}});
}

// The single values; LED2045's elongation at break is a minimum, LED2245
// holds its yield values as lines against temperature.
TEST(PolycarbonatesP121_MakrolonLED2045AndLED2245, SingleValues) {
  // clang-format off
  expectSingleValues(run(), {
      {LED2045, P::ELASTIC_MODULUS, 0, 2.35}, {LED2045, P::YIELD_STRENGTH, 0, 63},
      {LED2045, P::PERCENT_ELONGATION, 0, 50}, {LED2045, P::PERCENT_ELONGATION, 1, 6},
      {LED2045, P::FLEXURAL_MODULUS, 0, 2.35}, {LED2045, P::FLEXURAL_STRENGTH, 0, 97},
      {LED2045, P::FLEXURAL_STRENGTH, 1, 72}, {LED2045, P::THERMAL_CONDUCTIVITY, 0, 0.002},
      {LED2045, P::REFRACTIVE_INDEX_VS_T, 0, 1.584},
      {LED2245, P::ELASTIC_MODULUS, 0, 2.35}, {LED2245, P::PERCENT_ELONGATION, 0, 125},
      {LED2245, P::FLEXURAL_MODULUS, 0, 2.35}, {LED2245, P::FLEXURAL_STRENGTH, 0, 97},
      {LED2245, P::FLEXURAL_STRENGTH, 1, 73}, {LED2245, P::THERMAL_CONDUCTIVITY, 0, 0.002}});
  // clang-format on
  for (long uid : {LED2045, LED2245}) {
    EXPECT_EQ(1e16, valueOf(run(), uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
    expectBreakElongationIsMinimum(run(), uid, uid == LED2045);
  }
  EXPECT_NEAR(
      589.26,
      run().at(LED2045, P::REFRACTIVE_INDEX_VS_T, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
      1e-12);
  EXPECT_FALSE(run().at(LED2245, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
  EXPECT_FALSE(run().at(LED2245, P::PERCENT_ELONGATION, 0, 1).isSinglePointData());
  expectNoSets(run().byId(LED2045), {P::ENG_STRESS_ENG_STRAIN, P::TRANSMISSION_VS_WL, P::REFRACTIVE_INDEX_VS_WL});
}

// The brochure gives the moduli, tensile values, resistivities, expansion,
// density and dielectric and optical curves; the data sheet the surface
// resistivity (992), flexural strengths, conductivity, LED2045's refractive
// index, LED2245's yield lines and tensile curves, the melts and isobars.
// The transmission curves carry the history 994, all others 944.
TEST(PolycarbonatesP121_MakrolonLED2045AndLED2245, Sources) {
  const std::string sheet = referenceOf(run(), LED2045, P::FLEXURAL_STRENGTH, 0),
                    brochure = referenceOf(run(), LED2045, P::ELASTIC_MODULUS, 0);
  EXPECT_NE(sheet, brochure);
  const std::vector<int> fromSheet = {P::SURFACE_ELECTRICAL_RESISTIVITY,
                                      P::FLEXURAL_STRENGTH,
                                      P::THERMAL_CONDUCTIVITY,
                                      P::APPARENT_VISCOSITY,
                                      P::SPECIFIC_VOLUME,
                                      P::ENG_STRESS_ENG_STRAIN};
  for (long uid : {LED2045, LED2245}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << " property " << p << ", orientation " << r);
      const bool yieldLine = !d.isSinglePointData() && (p == P::YIELD_STRENGTH || p == P::PERCENT_ELONGATION);
      const bool onSheet = std::find(fromSheet.begin(), fromSheet.end(), p) != fromSheet.end() || yieldLine ||
                           (p == P::REFRACTIVE_INDEX_VS_T && d.isSinglePointData());
      EXPECT_EQ(onSheet ? sheet : brochure, str(d.getReference()));
      const std::string version = p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992"
                                  : p == P::TRANSMISSION_VS_WL           ? "994"
                                                                         : "944";
      EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
    });
  }
}

// 6.5e-5 1/K in every direction with the density line of 1.19 g/cm3 (1.190012
// at 293 K, 1.181834 at 328.16 K); the resistivity pair of 1e14 ohm-m; the
// permittivity from 3.1 at 100 Hz to 3.0 at 1 MHz, the dissipation factor
// from 0.0005 to 0.009 (LED2045) or 0.0095 (LED2245).
TEST(PolycarbonatesP121_MakrolonLED2045AndLED2245, ExpansionAndElectricalLines) {
  for (long uid : {LED2045, LED2245}) {
    expectDataSheetExpansion(run(), uid, 1.19, 1.2e-4);
    EXPECT_NEAR(1.190012, valueOf(run(), uid, P::DENSITY, 0, -1, 293), 5e-7);
    EXPECT_NEAR(1.181834, valueOf(run(), uid, P::DENSITY, 0, -1, 328.16), 5e-7);
    expectDataSheetElectrical(run(), {uid, 1e14, 3.1, 3.0, 5e-4, uid == LED2045 ? 9e-3 : 9.5e-3});
  }
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
    for (int o = 0; o < 3; ++o) {
      FeAlloysTest::expectSameCurve(run().at(LED2045, p, 0, o), run().at(LED2245, p, 0, o));
    }
  }
  FeAlloysTest::expectSameCurve(run().at(LED2045, P::DENSITY, 0, -1), run().at(LED2245, P::DENSITY, 0, -1));
  FeAlloysTest::expectSameCurve(run().at(LED2045, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0),
                                run().at(LED2245, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0));
}

// LED2245's refractive index: 1.58409 at 589.26 nm and at 23 C on both
// curves, falling with wavelength and temperature; its transmission, a
// fraction, falls with thickness along the absorption edge and meets at its breakpoints; the 1 mm and
// 18.1 mm pieces give the brochure's values.
TEST(PolycarbonatesP121_MakrolonLED2045AndLED2245, OpticalCurves) {
  const double byWavelength = valueOf(run(), LED2245, P::REFRACTIVE_INDEX_VS_WL, 0, 0, 589.26),
               byTemperature = valueOf(run(), LED2245, P::REFRACTIVE_INDEX_VS_T, 0, 0, 296.15);
  EXPECT_NEAR(1.58409, byWavelength, 5e-6);
  EXPECT_NEAR(1.58409, byTemperature, 5e-6);
  EXPECT_NEAR(296.15, run().at(LED2245, P::REFRACTIVE_INDEX_VS_WL, 0, 0).getRefTemperatureK(), 1e-9);
  EXPECT_NEAR(
      589.26,
      run().at(LED2245, P::REFRACTIVE_INDEX_VS_T, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
      1e-12);
  for (double t = 233; t < 390; t += 5) {
    EXPECT_GT(valueOf(run(), LED2245, P::REFRACTIVE_INDEX_VS_T, 0, 0, t),
              valueOf(run(), LED2245, P::REFRACTIVE_INDEX_VS_T, 0, 0, t + 3));
  }
  for (double w = 350; w < 675; w += 5) {
    EXPECT_GT(valueOf(run(), LED2245, P::REFRACTIVE_INDEX_VS_WL, 0, 0, w),
              valueOf(run(), LED2245, P::REFRACTIVE_INDEX_VS_WL, 0, 0, w + 5));
  }
  const int segments[] = {2, 2, 4, 9};
  for (int k = 0; k < 4; ++k) {
    const BlockOfData& d = run().at(LED2245, P::TRANSMISSION_VS_WL, k, 0);
    EXPECT_EQ(segments[k], d.getNumOfEqu()) << k;
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
    expectSegmentsMeet(d, 2e-7);
    for (double w = 350; w <= 800; w += 5) {
      const double v = valueOf(run(), LED2245, P::TRANSMISSION_VS_WL, k, 0, w);
      EXPECT_GT(v, 0) << k << " at " << w;
      EXPECT_LT(v, 1) << k << " at " << w;
      // Along the absorption edge a thicker piece lets less through; in the
      // visible the brochure's 4 mm piece reads up to 0.003 above its 2 mm
      // piece, within its own scatter.
      if (k > 0 && w <= 400) {
        EXPECT_LT(v, valueOf(run(), LED2245, P::TRANSMISSION_VS_WL, k - 1, 0, w)) << k << " at " << w;
      }
    }
  }
  const struct {
    int phase;
    double nm, value;
  } worked[] = {{0, 350, 0.8260}, {0, 589.26, 0.9087}, {0, 800, 0.9166}, {3, 350, 0.0633},
                {3, 650, 0.9022}, {3, 714, 0.8942},    {3, 781, 0.9069}, {3, 800, 0.9022}};
  for (const auto& w : worked) {
    EXPECT_NEAR(w.value, valueOf(run(), LED2245, P::TRANSMISSION_VS_WL, w.phase, 0, w.nm), 5e-5)
        << w.phase << " " << w.nm;
  }
  EXPECT_EQ("9.021532382694E-01", str(run().at(LED2245, P::TRANSMISSION_VS_WL, 3, 0).getEquation(8)));
}

// LED2245's eight tensile curves from -40 to 120 C start at zero and end on
// its yield lines (within 0.7 MPa and 0.42 points of strain), at 0.01 1/s.
TEST(PolycarbonatesP121_MakrolonLED2045AndLED2245, TensileCurvesEndOnTheYieldLines) {
  expectTensileFamilyOnYieldLines(run(), LED2245, 8, {}, 0.05, 0.012, 0.43);
  EXPECT_NEAR(64.01, valueOf(run(), LED2245, P::YIELD_STRENGTH, 0, 0, 296.15), 0.005);
  EXPECT_NEAR(64.11, valueOf(run(), LED2245, P::ENG_STRESS_ENG_STRAIN, 0, 3, 0.059), 0.005);
  for (int o = 0; o < 8; ++o) {
    EXPECT_EQ(
        0.01,
        run().at(LED2245, P::ENG_STRESS_ENG_STRAIN, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

// The melts thin with shear rate and with temperature, LED2045's at 260 C
// giving 400.5, 280.3 and 34.10 Pa-s at 25, 1300 and 50000 1/s; LED2245's
// at 320 C in three segments.  Both grades share the isobars, 0.834029
// cm3/g at 0.1 MPa and 303 K.
TEST(PolycarbonatesP121_MakrolonLED2045AndLED2245, MeltsAndIsobars) {
  EXPECT_NEAR(400.5, valueOf(run(), LED2045, P::APPARENT_VISCOSITY, 1, 0, 25), 0.05);
  EXPECT_NEAR(280.3, valueOf(run(), LED2045, P::APPARENT_VISCOSITY, 1, 0, 1300), 0.05);
  EXPECT_NEAR(34.10, valueOf(run(), LED2045, P::APPARENT_VISCOSITY, 1, 0, 50000), 0.005);
  for (long uid : {LED2045, LED2245}) {
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = run().at(uid, P::APPARENT_VISCOSITY, 1, o);
      EXPECT_NEAR(533.15 + 20 * o, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ("", str(d.getNote()));
      for (double r = 25; r < 50000; r *= 1.25) {
        const double v = valueOf(run(), uid, P::APPARENT_VISCOSITY, 1, o, r);
        EXPECT_GT(v, valueOf(run(), uid, P::APPARENT_VISCOSITY, 1, o, r * 1.25)) << uid << " " << o << " at " << r;
        if (o > 0) {
          EXPECT_LT(v, valueOf(run(), uid, P::APPARENT_VISCOSITY, 1, o - 1, r)) << uid << " " << o << " at " << r;
        }
      }
    }
  }
  expectSegmentDegrees(run().at(LED2245, P::APPARENT_VISCOSITY, 1, 3), {3, 6, 4});
  std::vector<Isobar> isobars;
  for (double p : {0.1, 20.0, 40.0, 80.0, 120.0, 160.0, 200.0}) isobars.push_back({p, {}});
  isobars[0].volumes = {{303, 0.834029}};
  expectIsobars(run(), LED2045, isobars, 1e-6);
  for (int k = 0; k < 7; ++k) {
    FeAlloysTest::expectSameCurve(run().at(LED2045, P::SPECIFIC_VOLUME, k), run().at(LED2245, P::SPECIFIC_VOLUME, k));
  }
}

}  // namespace
