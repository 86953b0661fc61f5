// Covestro's glass-fibre-reinforced Makrolon M430 GF, M810 GF, M820 GF and
// M830 GF, a separator and the impact-modified MD4810
// (zDefinePolycarbonatesP125): counts, identities, single values, sources,
// expansion and density lines.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long M430GF = 13889, M810GF = 13890, M820GF = 13891, M830GF = 13892, MD4810 = 13893, M420GF = 13888;

const Polycarbonates& only() {
  static const Polycarbonates n(125, 125, 5, 6);
  return n;
}

// With the class of Makrolon M420 GF, whose expansion M820 GF's sheet gives.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{124, 125}, 2, 13);
  return n;
}

// Four grades, a separator and a fifth grade, in the order of their unique
// IDs; the designation, composition, other names and filler content of each
// name the same glass-fibre content.
TEST(PolycarbonatesP125_MakrolonM430GFToMD4810, AppendsFourGradesASeparatorAndAFifth) {
  // clang-format off
  expectRecordCounts(only(), {{M430GF, 10, 5},
                              {M810GF, 10, 6},
                              {M820GF, 10, 6},
                              {M830GF, 10, 5},
                              {-1, 0, 0},
                              {MD4810, 10, 9}});
  // clang-format on
  const Material& separator = only().record(4);
  EXPECT_EQ("C", str(separator.getElementFamily()));
  EXPECT_TRUE(str(separator.getMaterialNote()).empty());
  EXPECT_TRUE(str(separator.getComposition()).empty());
  const struct {
    long uid;
    const char *name, *standard;
    int filler, vicat;
  } grades[] = {{M430GF, "Makrolon M430 GF", "PC-GF30", 30, 149},
                {M810GF, "Makrolon M810 GF", "PC-GF10", 10, 149},
                {M820GF, "Makrolon M820 GF", "PC-GF20", 20, 150},
                {M830GF, "Makrolon M830 GF", "PC-GF30", 30, 151},
                {MD4810, "Makrolon MD4810", "PC-I-GF10", 10, 141}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = only().byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    const std::string standard = str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2));
    EXPECT_EQ(g.standard, standard);
    EXPECT_EQ(standard.size() - 2, standard.find(std::to_string(g.filler)));
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getTg());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(g.filler, m.getFillerContentWtPct());
    const std::string composition = str(m.getComposition()), other = str(m.getOtherNames()),
                      fibre = std::to_string(g.filler) + "% glass fiber reinforced";
    EXPECT_EQ(0u, composition.find(fibre + ", ")) << composition;
    EXPECT_EQ(composition.size() - 2, composition.find("PC")) << composition;
    EXPECT_NE(std::string::npos, other.find(fibre + " polycarbonate PC")) << other;
    EXPECT_EQ(other.size() - 16, other.find("polycarbonate PC")) << other;
    const std::string vicat = "Vicat softening temperature (50N) = $$" + std::to_string(g.vicat) + "C$$";
    EXPECT_EQ(str(m.getMaterialNote()).size() - vicat.size(), str(m.getMaterialNote()).find(vicat));
  }
  expectRatedNotes(only(), {{M820GF, "V-2/V-1", "1.5/3", "", 0, 150}});
  EXPECT_EQ(0u, str(only().byId(M430GF).getMaterialNote()).find("Vicat"));
  EXPECT_NE(std::string::npos, str(only().byId(MD4810).getComposition()).find("impact modified"));
  EXPECT_EQ(0u, str(only().byId(MD4810).getOtherNames()).find("impact modified "));
}

// The single values; M430 GF breaks without a yield, M830 GF gives its
// elongation at yield alone, each at the first orientation; MD4810 alone
// holds the resistivities.
TEST(PolycarbonatesP125_MakrolonM430GFToMD4810, SingleValues) {
  // clang-format off
  expectSingleValues(only(), {
      {M430GF, P::ELASTIC_MODULUS, 0, 8}, {M430GF, P::ULTIMATE_TENSILE_STRENGTH, 0, 128},
      {M430GF, P::PERCENT_ELONGATION, 0, 2.8}, {M430GF, P::FLEXURAL_MODULUS, 0, 8.1},
      {M430GF, P::FLEXURAL_STRENGTH, 0, 197},
      {M810GF, P::ELASTIC_MODULUS, 0, 3.6}, {M810GF, P::YIELD_STRENGTH, 0, 77},
      {M810GF, P::PERCENT_ELONGATION, 0, 5.7}, {M810GF, P::PERCENT_ELONGATION, 1, 4.1},
      {M810GF, P::FLEXURAL_MODULUS, 0, 3.8}, {M810GF, P::FLEXURAL_STRENGTH, 0, 130},
      {M820GF, P::ELASTIC_MODULUS, 0, 5.8}, {M820GF, P::YIELD_STRENGTH, 0, 91},
      {M820GF, P::PERCENT_ELONGATION, 0, 4}, {M820GF, P::PERCENT_ELONGATION, 1, 3},
      {M820GF, P::FLEXURAL_MODULUS, 0, 5.7}, {M820GF, P::FLEXURAL_STRENGTH, 0, 155},
      {M830GF, P::ELASTIC_MODULUS, 0, 7.8}, {M830GF, P::YIELD_STRENGTH, 0, 121},
      {M830GF, P::PERCENT_ELONGATION, 0, 3.3}, {M830GF, P::FLEXURAL_MODULUS, 0, 7.8},
      {M830GF, P::FLEXURAL_STRENGTH, 0, 195},
      {MD4810, P::ELASTIC_MODULUS, 0, 2.45}, {MD4810, P::YIELD_STRENGTH, 0, 50},
      {MD4810, P::PERCENT_ELONGATION, 0, 13}, {MD4810, P::PERCENT_ELONGATION, 1, 4.4},
      {MD4810, P::FLEXURAL_MODULUS, 0, 3.4}, {MD4810, P::FLEXURAL_STRENGTH, 0, 89}});
  // clang-format on
  const std::string atBreak = str(DataTest::orientationLabel(only().byId(M430GF), P::PERCENT_ELONGATION, 0, 0)),
                    atYield = str(DataTest::orientationLabel(only().byId(M830GF), P::PERCENT_ELONGATION, 0, 0));
  EXPECT_EQ("at break", atBreak);
  EXPECT_EQ("at yield", atYield);
  EXPECT_EQ(0u, str(only().at(M830GF, P::PERCENT_ELONGATION, 0, 0).getNote()).find(atYield + ", 50 mm/min"));
  for (long uid : {M810GF, M820GF, MD4810}) {
    EXPECT_EQ(atBreak, str(DataTest::orientationLabel(only().byId(uid), P::PERCENT_ELONGATION, 0, 0))) << uid;
    EXPECT_EQ(atYield, str(DataTest::orientationLabel(only().byId(uid), P::PERCENT_ELONGATION, 0, 1))) << uid;
  }
  expectNoSets(only().byId(M430GF), {P::YIELD_STRENGTH});
  for (long uid : {M810GF, M820GF, M830GF, MD4810}) expectNoSets(only().byId(uid), {P::ULTIMATE_TENSILE_STRENGTH});
  for (long uid : {M430GF, M810GF, M820GF, M830GF}) {
    expectNoSets(only().byId(uid), {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY,
                                    P::ELECTRICAL_CONDUCTIVITY, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY});
  }
  for (long uid : {M430GF, M810GF, M820GF, M830GF, MD4810}) expectBreakElongationIsMinimum(only(), uid, false);
  EXPECT_EQ(1e16, valueOf(only(), MD4810, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ("50% relative humidity",
            str(DataTest::phaseLabel(only().byId(MD4810), P::SURFACE_ELECTRICAL_RESISTIVITY, 0)));
  EXPECT_EQ("13893|50|0|-1",
            str(only().at(MD4810, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
  expectResistivityPair(only(), MD4810, 0, 1e16);
  EXPECT_EQ("IEC 60093", str(DataTest::orientationLabel(only().byId(MD4810), P::ELECTRICAL_RESISTIVITY, 0, 0)));
}

// Every set cites the data sheet with the history 944 but MD4810's surface
// resistivity, the one set of 992.
TEST(PolycarbonatesP125_MakrolonM430GFToMD4810, Sources) {
  expectMakrolonSheetSources(only(), MD4810, {M430GF, M810GF, M820GF, M830GF, MD4810});
  EXPECT_EQ(referenceOf(only(), MD4810, P::SURFACE_ELECTRICAL_RESISTIVITY),
            referenceOf(only(), M430GF, P::ELASTIC_MODULUS, 0));
}

// The mean coefficients along and across the flow with the weighted
// average a third of the way from the transverse value, the density lines
// through the sheets' densities at 293 K (to 1.1e-5) falling with
// temperature; M430 GF and M830 GF share their expansion and density texts,
// M820 GF those of M420 GF, its transverse mean coefficient's note alone
// saying more than M810 GF's.
TEST(PolycarbonatesP125_MakrolonM430GFToMD4810, ExpansionAndDensityLines) {
  expectFlowExpansions(
      only(), M810GF,
      {{M430GF, 1.42, 2e-5, 4e-5}, {M810GF, 1.27, 4e-5, 4e-5}, {M830GF, 1.42, 2e-5, 4e-5}, {MD4810, 1.25, 4e-5, 7e-5}});
  expectDataSheetExpansion(only(), M820GF, 1.34, 1.2e-4);
  const struct {
    long uid;
    double density;
  } densities[] = {{M430GF, 1.42}, {M810GF, 1.27}, {M820GF, 1.34}, {M830GF, 1.42}, {MD4810, 1.25}};
  for (const auto& g : densities) {
    EXPECT_NEAR(g.density, valueOf(only(), g.uid, P::DENSITY, 0, -1, 293), 1.1e-5) << g.uid;
    EXPECT_LT(valueOf(only(), g.uid, P::DENSITY, 0, -1, 328.16), valueOf(only(), g.uid, P::DENSITY, 0, -1, 293));
    EXPECT_NEAR(valueOf(only(), g.uid, P::MTE, 0, 0, 310) + 2 * valueOf(only(), g.uid, P::MTE, 0, 1, 310),
                3 * valueOf(only(), g.uid, P::MTE, 0, 2, 310), 3e-13)
        << g.uid;
  }
  const std::vector<std::pair<int, int>> flexural = {{P::ELASTIC_MODULUS, 0},  {P::ULTIMATE_TENSILE_STRENGTH, 0},
                                                     {P::YIELD_STRENGTH, 0},   {P::PERCENT_ELONGATION, 0},
                                                     {P::FLEXURAL_MODULUS, 0}, {P::FLEXURAL_STRENGTH, 0}};
  for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE, (int)P::DENSITY}) {
    for (int o : p == P::DENSITY ? std::vector<int>{-1} : std::vector<int>{0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "property " << p << ", orientation " << o);
      EXPECT_EQ(str(only().at(M430GF, p, 0, o).getEquation(0)), str(only().at(M830GF, p, 0, o).getEquation(0)));
      EXPECT_EQ(str(run().at(M420GF, p, 0, o).getEquation(0)), str(run().at(M820GF, p, 0, o).getEquation(0)));
      const std::string note = str(only().at(M820GF, p, 0, o).getNote()),
                        plain = str(only().at(M810GF, p, 0, o).getNote());
      if (p == P::MTE && o == 1) {
        EXPECT_EQ(0u, note.find(plain + ", ")) << note;
        EXPECT_GT(note.size(), plain.size() + 40);
      } else {
        EXPECT_EQ(plain, note);
      }
    }
  }
  for (const auto& x : flexural) {
    const BlockOfData* a = DataTest::dataSet(only().byId(M430GF), x.first, 0, x.second);
    const BlockOfData* b = DataTest::dataSet(only().byId(M830GF), x.first, 0, x.second);
    if (a != nullptr && b != nullptr) {
      EXPECT_NE(str(a->getEquation(0)), str(b->getEquation(0))) << x.first;
    }
  }
}

}  // namespace
