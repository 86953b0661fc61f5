// Covestro's Makrolon LQ3187 RE, LTG2623, M204 LF, M410 GF and M420 GF
// with two separators (zDefinePolycarbonatesP124): counts, identities,
// single values, sources, expansion and density lines, dielectric lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long LQ3187RE = 13885, LTG2623 = 13918, M204LF = 13886, M410GF = 13887, M420GF = 13888, LQ3187 = 13884;

const Polycarbonates& only() {
  static const Polycarbonates n(124, 124, 7, 7);
  return n;
}

// With the class of Makrolon LQ3187, whose sheet LQ3187 RE repeats.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{123, 124}, 3, 10);
  return n;
}

// A grade, a separator, a grade, a separator and three grades; the unique
// IDs out of step with the order of appending.
TEST(PolycarbonatesP124_MakrolonLQ3187REToM420GF, AppendsFiveGradesAndTwoSeparators) {
  // clang-format off
  expectRecordCounts(only(), {{LQ3187RE, 12, 12},
                              {-1, 0, 0},
                              {LTG2623, 12, 8},
                              {-1, 0, 0},
                              {M204LF, 10, 6},
                              {M410GF, 10, 6},
                              {M420GF, 10, 6}});
  // clang-format on
  for (size_t i : {1u, 3u}) {
    const Material& separator = only().record(i);
    EXPECT_EQ("C", str(separator.getElementFamily()));
    EXPECT_TRUE(str(separator.getMaterialNote()).empty());
    EXPECT_EQ(-1, separator.getUniqueID());
  }
  const struct {
    long uid;
    const char *name, *standard;
    double filler, tg;
  } grades[] = {{LQ3187RE, "Makrolon LQ3187 RE", "PC", 0, 418.15},
                {LTG2623, "Makrolon LTG2623", "PC", 0, 420.15},
                {M204LF, "Makrolon M204 LF", "PC", 0, 0},
                {M410GF, "Makrolon M410 GF", "PC-GF10", 10, 0},
                {M420GF, "Makrolon M420 GF", "PC-GF20", 20, 0}};
  for (const auto& g : grades) {
    const Material& m = only().byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    EXPECT_EQ(g.standard, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_NEAR(g.tg, m.getTg(), 1e-9) << g.uid;
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_EQ("C", str(m.getElementFamily()));
    const std::string composition = str(m.getComposition()), other = str(m.getOtherNames());
    EXPECT_EQ(composition.size() - 2, composition.find("PC")) << composition;
    EXPECT_EQ(other.size() - 16, other.find("polycarbonate PC")) << other;
    if (g.filler > 0) {
      EXPECT_EQ(g.filler, m.getFillerContentWtPct()) << g.uid;
      EXPECT_EQ(0u, composition.find(std::to_string((int)g.filler) + "% glass fiber")) << composition;
      EXPECT_EQ(0u, other.find(composition.substr(0, composition.size() - 4))) << other;
    } else {
      EXPECT_EQ(0.0, m.getFillerContentWtPct()) << g.uid;
    }
  }
  expectRatedNotes(only(), {{M204LF, "V-2", "1.5", "", 0, 142}, {M420GF, "V-1", "3", "", 0, 148}});
  EXPECT_EQ(0u, str(only().byId(LQ3187RE).getComposition()).find("UV-stabilize, unfilled"));
  EXPECT_EQ(str(run().byId(LQ3187).getMaterialNote()), str(only().byId(LQ3187RE).getMaterialNote()));
  EXPECT_EQ(0u, str(only().byId(M410GF).getMaterialNote()).find("Vicat softening temperature (50N) = $$147C$$"));
  const std::string ltg = str(only().byId(LTG2623).getMaterialNote());
  EXPECT_EQ(0u, ltg.find("Vicat softening temperature (50N) = $$145C$$")) << ltg;
}

// The single values; M204 LF's elongation at break a minimum; the two
// optical grades hold the resistivity pair labelled "IEC 60093".
TEST(PolycarbonatesP124_MakrolonLQ3187REToM420GF, SingleValues) {
  // clang-format off
  expectSingleValues(only(), {
      {LQ3187RE, P::ELASTIC_MODULUS, 0, 2.4}, {LQ3187RE, P::YIELD_STRENGTH, 0, 66},
      {LQ3187RE, P::PERCENT_ELONGATION, 0, 120}, {LQ3187RE, P::PERCENT_ELONGATION, 1, 6.2},
      {LQ3187RE, P::FLEXURAL_MODULUS, 0, 2.4}, {LQ3187RE, P::FLEXURAL_STRENGTH, 0, 98},
      {LQ3187RE, P::FLEXURAL_STRENGTH, 1, 74}, {LQ3187RE, P::THERMAL_CONDUCTIVITY, 0, 0.002},
      {LQ3187RE, P::REFRACTIVE_INDEX_VS_T, 0, 1.586},
      {LTG2623, P::ELASTIC_MODULUS, 0, 2.35}, {LTG2623, P::YIELD_STRENGTH, 0, 65},
      {LTG2623, P::PERCENT_ELONGATION, 0, 120}, {LTG2623, P::PERCENT_ELONGATION, 1, 6.3},
      {LTG2623, P::REFRACTIVE_INDEX_VS_T, 0, 1.587},
      {M204LF, P::ELASTIC_MODULUS, 0, 2.35}, {M204LF, P::YIELD_STRENGTH, 0, 62},
      {M204LF, P::PERCENT_ELONGATION, 0, 50}, {M204LF, P::PERCENT_ELONGATION, 1, 5.8},
      {M204LF, P::FLEXURAL_MODULUS, 0, 2.35}, {M204LF, P::FLEXURAL_STRENGTH, 0, 94},
      {M410GF, P::ELASTIC_MODULUS, 0, 3.8}, {M410GF, P::YIELD_STRENGTH, 0, 80},
      {M410GF, P::PERCENT_ELONGATION, 0, 4.9}, {M410GF, P::PERCENT_ELONGATION, 1, 3.8},
      {M410GF, P::FLEXURAL_MODULUS, 0, 3.9}, {M410GF, P::FLEXURAL_STRENGTH, 0, 134},
      {M420GF, P::ELASTIC_MODULUS, 0, 5.8}, {M420GF, P::YIELD_STRENGTH, 0, 105},
      {M420GF, P::PERCENT_ELONGATION, 0, 3.3}, {M420GF, P::PERCENT_ELONGATION, 1, 3},
      {M420GF, P::FLEXURAL_MODULUS, 0, 6}, {M420GF, P::FLEXURAL_STRENGTH, 0, 172}});
  // clang-format on
  for (long uid : {LQ3187RE, LTG2623}) {
    EXPECT_EQ(1e16, valueOf(only(), uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15)) << uid;
    expectResistivityPair(only(), uid, 0, 1e14);
    EXPECT_EQ("IEC 60093", str(DataTest::orientationLabel(only().byId(uid), P::ELECTRICAL_RESISTIVITY, 0, 0)));
  }
  for (long uid : {LQ3187RE, LTG2623, M204LF, M410GF, M420GF})
    expectBreakElongationIsMinimum(only(), uid, uid == M204LF);
  expectNoSets(only().byId(LTG2623), {P::FLEXURAL_MODULUS, P::FLEXURAL_STRENGTH, P::THERMAL_CONDUCTIVITY});
  for (long uid : {M204LF, M410GF, M420GF}) {
    expectNoSets(only().byId(uid), {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY,
                                    P::REFRACTIVE_INDEX_VS_T, P::DISSIPATION_FACTOR});
  }
  EXPECT_EQ("13885|50|0|-1",
            str(only().at(LQ3187RE, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("13918|24|0|-1", str(only().at(LTG2623, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

// LQ3187 RE and the M grades cite the data sheet throughout; LTG2623 the
// data sheet for its surface resistivity alone, the product range else.
TEST(PolycarbonatesP124_MakrolonLQ3187REToM420GF, Sources) {
  expectMakrolonSheetSources(only(), LQ3187RE, {LQ3187RE, M204LF, M410GF, M420GF});
  expectMakrolonSheetSources(only(), LTG2623, {LTG2623});
  EXPECT_EQ(referenceOf(only(), LQ3187RE, P::SURFACE_ELECTRICAL_RESISTIVITY),
            referenceOf(only(), LTG2623, P::SURFACE_ELECTRICAL_RESISTIVITY));
  EXPECT_NE(referenceOf(only(), LQ3187RE, P::ELASTIC_MODULUS, 0), referenceOf(only(), LTG2623, P::ELASTIC_MODULUS, 0));
}

// LQ3187 RE repeats LQ3187's sheet but for its density line and
// dissipation factor, and holds no melts or isobars.
TEST(PolycarbonatesP124_MakrolonLQ3187REToM420GF, LQ3187RERepeatsLQ3187) {
  expectSameValues(run().byId(LQ3187), run().byId(LQ3187RE),
                   {P::DENSITY, P::DISSIPATION_FACTOR, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME,
                    P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY});
  expectNoSets(only().byId(LQ3187RE), {P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
}

// 6.5e-5 1/K in every direction for the unfilled grades, 4.0e-5 for M410 GF
// and 3.0e-5 along with 4.0e-5 across the flow for M420 GF, whose weighted
// average lies a third of the way from the transverse value; each density
// line gives its sheet's density at 293 K; the permittivity from 3.1 to 3.0
// and the dissipation factor from 0.0005 to 0.0095 (LQ3187 RE) or 0.009.
TEST(PolycarbonatesP124_MakrolonLQ3187REToM420GF, ExpansionDensityAndDielectricLines) {
  expectFlowExpansions(only(), LQ3187RE,
                       {{LQ3187RE, 1.20, 6.5e-5, 6.5e-5},
                        {LTG2623, 1.20, 6.5e-5, 6.5e-5},
                        {M204LF, 1.19, 6.5e-5, 6.5e-5},
                        {M410GF, 1.27, 4e-5, 4e-5},
                        {M420GF, 1.34, 3e-5, 4e-5}});
  for (long uid : {LQ3187RE, LTG2623, M204LF, M410GF, M420GF}) {
    EXPECT_EQ(std::to_string(uid) + "|24|0|-1", str(only().at(uid, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(0.0, only().at(uid, P::CTE, 0, 2).getRefTemperatureK()) << uid;
    EXPECT_EQ(293.0, only().at(uid, P::MTE, 0, 2).getRefTemperatureK()) << uid;
    EXPECT_EQ(293.0, only().at(uid, P::DL_L, 0, 2).getRefTemperatureK()) << uid;
  }
  const double weighted = valueOf(only(), M420GF, P::MTE, 0, 2, 310);
  EXPECT_NEAR(4e-5 - (4e-5 - 3e-5) / 3, weighted, 1e-13);
  expectDataSheetElectrical(only(), {LQ3187RE, 1e14, 3.1, 3.0, 5e-4, 9.5e-3});
  expectDataSheetElectrical(only(), {LTG2623, 1e14, 3.1, 3.0, 5e-4, 9e-3});
  EXPECT_NEAR(296.15, only().at(LTG2623, P::DISSIPATION_FACTOR, 0, 0).getRefTemperatureK(), 1e-9);
}

}  // namespace
