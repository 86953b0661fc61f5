// A separator and Covestro's Makrolon LQ2647 and LQ3187
// (zDefinePolycarbonatesP123): counts, identities, single values, sources,
// expansion and dielectric lines, LQ2647's yield lines and tensile curves,
// the melts and the isobars the LED grades share.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long LQ2647 = 13695, LQ3187 = 13884, LED2045 = 13696;

// With the class of Makrolon LED2045, whose isobars these grades share.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{121, 123}, 2, 6);
  return n;
}

const Polycarbonates& only() {
  static const Polycarbonates n(123, 123, 7, 3);
  return n;
}

// A separator, then the two grades; LQ3187 alone is designated, LQ2647
// alone rated.
TEST(PolycarbonatesP123_MakrolonLQ2647AndLQ3187, AppendsASeparatorAndTwoGrades) {
  // clang-format off
  expectRecordCounts(only(), {{-1, 0, 0},
                              {LQ2647, 33, 10},
                              {LQ3187, 23, 12}});
  // clang-format on
  const Material& separator = only().record(0);
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_TRUE(str(separator.getOtherNames()).empty());
  const Material &a = only().byId(LQ2647), &b = only().byId(LQ3187);
  EXPECT_EQ("Makrolon LQ2647", str(a.getFullName()));
  EXPECT_EQ("Makrolon LQ3187", str(b.getFullName()));
  EXPECT_NEAR(417.15, a.getTg(), 1e-9);
  EXPECT_NEAR(418.15, b.getTg(), 1e-9);
  for (const Material* m : {&a, &b}) {
    EXPECT_EQ(45, (int)m->getGenericPolymerType());
    EXPECT_EQ(0.0, m->getFillerContentWtPct());
    EXPECT_EQ(0.0, m->getMolecularWeight());
    EXPECT_EQ(0u, str(m->getComposition()).find("UV-stabilized, unfilled"));
  }
  EXPECT_TRUE(str(a.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)).empty());
  EXPECT_EQ("PC", str(b.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
  EXPECT_NE(str(a.getOtherNames()), str(b.getOtherNames()));
  expectRatedNotes(only(), {{LQ2647, "V-2/HB", "0.75/2.5", "1.5 mm", 125, 143}});
  const std::string note = str(b.getMaterialNote());
  EXPECT_EQ(0u, note.find("Vicat softening temperature (50N) = $$146C$$")) << note;
}

// The single values; LQ3187 holds its yield as values, LQ2647 as lines;
// the resistivity pair labelled and cited apart.
TEST(PolycarbonatesP123_MakrolonLQ2647AndLQ3187, SingleValues) {
  // clang-format off
  expectSingleValues(only(), {
      {LQ2647, P::ELASTIC_MODULUS, 0, 2.4}, {LQ2647, P::PERCENT_ELONGATION, 0, 130},
      {LQ2647, P::FLEXURAL_MODULUS, 0, 2.4}, {LQ2647, P::FLEXURAL_STRENGTH, 0, 98},
      {LQ2647, P::FLEXURAL_STRENGTH, 1, 74}, {LQ2647, P::THERMAL_CONDUCTIVITY, 0, 0.002},
      {LQ2647, P::REFRACTIVE_INDEX_VS_T, 0, 1.586},
      {LQ3187, P::ELASTIC_MODULUS, 0, 2.4}, {LQ3187, P::YIELD_STRENGTH, 0, 66},
      {LQ3187, P::PERCENT_ELONGATION, 0, 120}, {LQ3187, P::PERCENT_ELONGATION, 1, 6.2},
      {LQ3187, P::FLEXURAL_MODULUS, 0, 2.4}, {LQ3187, P::FLEXURAL_STRENGTH, 0, 98},
      {LQ3187, P::FLEXURAL_STRENGTH, 1, 74}, {LQ3187, P::THERMAL_CONDUCTIVITY, 0, 0.002},
      {LQ3187, P::REFRACTIVE_INDEX_VS_T, 0, 1.586}});
  // clang-format on
  for (long uid : {LQ2647, LQ3187}) {
    EXPECT_EQ(1e16, valueOf(only(), uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
    expectResistivityPair(only(), uid, 0, 1e14);
    expectBreakElongationIsMinimum(only(), uid, false);
  }
  EXPECT_FALSE(only().at(LQ2647, P::YIELD_STRENGTH, 0, 0).isSinglePointData());
  EXPECT_FALSE(only().at(LQ2647, P::PERCENT_ELONGATION, 0, 1).isSinglePointData());
  EXPECT_EQ("IEC 60093", str(DataTest::orientationLabel(only().byId(LQ2647), P::ELECTRICAL_CONDUCTIVITY, 0, 0)));
  EXPECT_EQ(str(DataTest::phaseLabel(only().byId(LQ3187), P::SURFACE_ELECTRICAL_RESISTIVITY, 0)),
            str(DataTest::orientationLabel(only().byId(LQ3187), P::ELECTRICAL_CONDUCTIVITY, 0, 0)));
  expectNoSets(only().byId(LQ3187), {P::ENG_STRESS_ENG_STRAIN});
  EXPECT_EQ("13695|35|0|7", str(only().at(LQ2647, P::ENG_STRESS_ENG_STRAIN, 0, 7).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("13884|40|6|-1", str(only().at(LQ3187, P::SPECIFIC_VOLUME, 6).getDatasetUniqueIdentifierStr()));
}

// LQ3187 cites the data sheet throughout; LQ2647 the brochure for its
// modulus, elongation, flexural modulus, resistivities, expansion, density
// and dielectric lines, the sheet for the rest.
TEST(PolycarbonatesP123_MakrolonLQ2647AndLQ3187, Sources) {
  expectMakrolonSheetSources(only(), LQ3187, {LQ3187});
  const std::string sheet = referenceOf(only(), LQ3187, P::ELASTIC_MODULUS, 0),
                    brochure = referenceOf(only(), LQ2647, P::ELASTIC_MODULUS, 0);
  EXPECT_NE(sheet, brochure);
  const std::vector<int> fromBrochure = {P::ELASTIC_MODULUS,
                                         P::FLEXURAL_MODULUS,
                                         P::ELECTRICAL_RESISTIVITY,
                                         P::ELECTRICAL_CONDUCTIVITY,
                                         P::DL_L,
                                         P::MTE,
                                         P::CTE,
                                         P::DENSITY,
                                         P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
                                         P::DISSIPATION_FACTOR};
  DataTest::forEachDataSet(only().byId(LQ2647), [&](int p, int, int r, const BlockOfData& d) {
    const bool brochureSet = std::find(fromBrochure.begin(), fromBrochure.end(), p) != fromBrochure.end() ||
                             (p == P::PERCENT_ELONGATION && r == 0);
    EXPECT_EQ(brochureSet ? brochure : sheet, str(d.getReference())) << p << ", " << r;
    EXPECT_EQ(p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : "944", str(d.getAddEditHistoryVersionStr())) << p;
  });
}

// 6.5e-5 1/K in every direction with the density lines of 1.20 (LQ2647) and
// 1.19 g/cm3; the permittivity from 3.1 to 3.0, the dissipation factor from
// 0.0005 to 0.009 (LQ2647) or 0.0095.
TEST(PolycarbonatesP123_MakrolonLQ2647AndLQ3187, ExpansionAndDielectricLines) {
  const struct {
    long uid;
    double density, at293, at328, df1M;
  } grades[] = {{LQ2647, 1.20, 1.20001, 1.19176, 9e-3}, {LQ3187, 1.19, 1.19001, 1.18183, 9.5e-3}};
  for (const auto& g : grades) {
    expectDataSheetExpansion(only(), g.uid, g.density, 1.2e-4);
    EXPECT_NEAR(g.at293, valueOf(only(), g.uid, P::DENSITY, 0, -1, 293), 5e-6) << g.uid;
    EXPECT_NEAR(g.at328, valueOf(only(), g.uid, P::DENSITY, 0, -1, 328.16), 5e-6) << g.uid;
    expectDataSheetElectrical(only(), {g.uid, 1e14, 3.1, 3.0, 5e-4, g.df1M});
  }
}

// LQ2647's tensile curves start at zero, meet at their breakpoints and end
// within 1.5 % of its yield line (SS at 23 C: 64.622 MPa at 6.07 %, the
// line 64.753 MPa and 5.92 %).
TEST(PolycarbonatesP123_MakrolonLQ2647AndLQ3187, TensileCurvesEndOnTheYieldLines) {
  expectTensileFamilyOnYieldLines(only(), LQ2647, 8, {}, 0.05, 0.015, 0.5);
  EXPECT_NEAR(78.831, valueOf(only(), LQ2647, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.0489), 5e-4);
  EXPECT_NEAR(64.622, valueOf(only(), LQ2647, P::ENG_STRESS_ENG_STRAIN, 0, 3, 0.0607), 5e-4);
  EXPECT_NEAR(64.753, valueOf(only(), LQ2647, P::YIELD_STRENGTH, 0, 0, 296.15), 5e-4);
  EXPECT_NEAR(5.92, valueOf(only(), LQ2647, P::PERCENT_ELONGATION, 0, 1, 296.15), 5e-3);
  EXPECT_EQ(3, only().at(LQ2647, P::ENG_STRESS_ENG_STRAIN, 0, 6).getNumOfEqu());
}

// The melts thin with shear rate and temperature (at 260 C 1750.3 to 29.97
// Pa-s for LQ2647, 3471.1 to 38.18 for LQ3187, meeting at 1300 1/s at
// 527.99 and 719.07); both grades hold LED2045's isobars.
TEST(PolycarbonatesP123_MakrolonLQ2647AndLQ3187, MeltsAndIsobars) {
  const double lq2647[] = {1750.3, 527.99, 29.97}, lq3187[] = {3471.1, 719.07, 38.18};
  const double rates[] = {25, 1300, 50000};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(lq2647[k], valueOf(run(), LQ2647, P::APPARENT_VISCOSITY, 1, 0, rates[k]), 5e-4 * lq2647[k]);
    EXPECT_NEAR(lq3187[k], valueOf(run(), LQ3187, P::APPARENT_VISCOSITY, 1, 0, rates[k]), 5e-4 * lq3187[k]);
  }
  for (long uid : {LQ2647, LQ3187}) {
    for (int o = 0; o < 4; ++o) {
      const BlockOfData& d = run().at(uid, P::APPARENT_VISCOSITY, 1, o);
      EXPECT_NEAR(533.15 + 20 * o, d.getRefTemperatureK(), 1e-9);
      EXPECT_EQ("", str(d.getNote()));
      for (double r = 25; r < 50000; r *= 1.25) {
        const double v = valueAt(d, P::APPARENT_VISCOSITY, r);
        EXPECT_GT(v, valueAt(d, P::APPARENT_VISCOSITY, r * 1.25)) << uid << " " << o << " at " << r;
        if (o > 0) {
          EXPECT_LT(v, valueOf(run(), uid, P::APPARENT_VISCOSITY, 1, o - 1, r)) << uid << " " << o << " at " << r;
        }
      }
    }
    for (int k = 0; k < 7; ++k) {
      FeAlloysTest::expectSameCurve(run().at(LED2045, P::SPECIFIC_VOLUME, k), run().at(uid, P::SPECIFIC_VOLUME, k));
    }
  }
  EXPECT_NEAR(0.86348, valueOf(run(), LQ2647, P::SPECIFIC_VOLUME, 0, -1, 410), 5e-6);
  EXPECT_NEAR(0.97302, valueOf(run(), LQ2647, P::SPECIFIC_VOLUME, 0, -1, 593.16), 5e-6);
}

}  // namespace
