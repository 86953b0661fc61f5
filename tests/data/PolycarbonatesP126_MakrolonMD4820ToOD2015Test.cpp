// Covestro's Makrolon MD4820 and MD4821, a separator, MR6005 HF, a
// separator and OD2015 (zDefinePolycarbonatesP126): counts, identities,
// single values, sources, expansion and density lines, and OD2015's
// dielectric, optical, melt and isobar curves.
#include <gtest/gtest.h>

#include <string>

#include "data/PolycarbonatesP119_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MD4820 = 13894, MD4821 = 13895, MR6005HF = 13896, OD2015 = 13694, LED2045 = 13696, MD4810 = 13893;

const Polycarbonates& only() {
  static const Polycarbonates n(126, 126, 4, 6);
  return n;
}

// With the classes of Makrolon LED2045, whose melts and isobars OD2015's
// sheet repeats, and of MD4810.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{121, 125, 126}, 2, 15);
  return n;
}

// Two grades, a separator, a grade, a separator and OD2015, whose unique ID
// lies below those of the three grades before it.
TEST(PolycarbonatesP126_MakrolonMD4820ToOD2015, AppendsFourGradesAndTwoSeparators) {
  // clang-format off
  expectRecordCounts(only(), {{MD4820, 10, 6},
                              {MD4821, 10, 5},
                              {-1, 0, 0},
                              {MR6005HF, 10, 6},
                              {-1, 0, 0},
                              {OD2015, 26, 11}});
  // clang-format on
  for (int i : {2, 4}) {
    const Material& separator = only().record(i);
    EXPECT_EQ("C", str(separator.getElementFamily()));
    EXPECT_TRUE(str(separator.getMaterialNote()).empty());
    EXPECT_EQ(0u, propertyCount(separator));
  }
  EXPECT_LT(only().record(5).getUniqueID(), only().record(0).getUniqueID());
  const struct {
    long uid;
    const char *name, *standard, *composition;
    double filler, tg;
  } grades[] = {{MD4820, "Makrolon MD4820", "PC-I-GF20", "20% glass fiber reinforced, impact modified, PC", 20, 0},
                {MD4821, "Makrolon MD4821", "PC-I-GF20", "20% glass fiber reinforced, impact modified, PC", 20, 0},
                {MR6005HF, "Makrolon MR6005 HF", "PC-IFR", "impact modified, unfilled, PC", 0, 0},
                {OD2015, "Makrolon OD2015", "PC", "unfilled PC", 0, 418.15}};
  for (const auto& g : grades) {
    SCOPED_TRACE(g.uid);
    const Material& m = only().byId(g.uid);
    EXPECT_EQ(g.name, str(m.getFullName()));
    EXPECT_EQ(g.standard, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)2)));
    EXPECT_EQ(g.composition, str(m.getComposition()));
    EXPECT_EQ(g.filler, m.getFillerContentWtPct());
    EXPECT_NEAR(g.tg, m.getTg(), 1e-9);
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ(0.0, m.getMolecularWeight());
    EXPECT_EQ("C", str(m.getElementFamily()));
    const std::string other = str(m.getOtherNames());
    EXPECT_NE(std::string::npos, other.find("polycarbonate PC")) << other;
  }
  EXPECT_EQ(str(only().byId(MD4820).getOtherNames()), str(only().byId(MD4821).getOtherNames()));
  EXPECT_EQ(0u, str(only().byId(MD4820).getOtherNames()).find("impact modified 20% glass fiber"));
  EXPECT_EQ(0u, str(only().byId(MR6005HF).getOtherNames()).find("impact modified "));
  expectRatedNotes(only(), {{MR6005HF, "V-0", "1.5-3", "", 0, 136}, {OD2015, "V-2", "0.71", "0.71 mm", 125, 145}});
  for (long uid : {MD4820, MD4821}) {
    EXPECT_EQ(0u, str(only().byId(uid).getMaterialNote()).find("Vicat softening temperature (50N) = $$14")) << uid;
  }
  EXPECT_NE(str(only().byId(MD4820).getMaterialNote()), str(only().byId(MD4821).getMaterialNote()));
  EXPECT_NE(std::string::npos, str(only().byId(OD2015).getMaterialNote()).find(", breakdown strength (LL(1 mm)LL)"));
}

// The single values; MD4821 breaks without a yield; OD2015 holds its
// flexural strength at 3.5 % strain, the through-plane conductivity and the
// resistivity pair.
TEST(PolycarbonatesP126_MakrolonMD4820ToOD2015, SingleValues) {
  // clang-format off
  expectSingleValues(only(), {
      {MD4820, P::ELASTIC_MODULUS, 0, 5.7}, {MD4820, P::YIELD_STRENGTH, 0, 82},
      {MD4820, P::PERCENT_ELONGATION, 0, 2.8}, {MD4820, P::PERCENT_ELONGATION, 1, 2.4},
      {MD4820, P::FLEXURAL_MODULUS, 0, 5.43}, {MD4820, P::FLEXURAL_STRENGTH, 0, 137},
      {MD4821, P::ELASTIC_MODULUS, 0, 6.1}, {MD4821, P::ULTIMATE_TENSILE_STRENGTH, 0, 98},
      {MD4821, P::PERCENT_ELONGATION, 0, 3}, {MD4821, P::FLEXURAL_MODULUS, 0, 5.64},
      {MD4821, P::FLEXURAL_STRENGTH, 0, 158},
      {MR6005HF, P::ELASTIC_MODULUS, 0, 2.35}, {MR6005HF, P::YIELD_STRENGTH, 0, 60},
      {MR6005HF, P::PERCENT_ELONGATION, 0, 80}, {MR6005HF, P::PERCENT_ELONGATION, 1, 5.6},
      {MR6005HF, P::FLEXURAL_MODULUS, 0, 2.3}, {MR6005HF, P::FLEXURAL_STRENGTH, 0, 93},
      {OD2015, P::ELASTIC_MODULUS, 0, 2.35}, {OD2015, P::YIELD_STRENGTH, 0, 63},
      {OD2015, P::PERCENT_ELONGATION, 0, 100}, {OD2015, P::PERCENT_ELONGATION, 1, 5.9},
      {OD2015, P::FLEXURAL_MODULUS, 0, 2.35}, {OD2015, P::FLEXURAL_STRENGTH, 0, 97},
      {OD2015, P::FLEXURAL_STRENGTH, 1, 72}, {OD2015, P::THERMAL_CONDUCTIVITY, 0, 0.002}});
  // clang-format on
  expectNoSets(only().byId(MD4821), {P::YIELD_STRENGTH});
  EXPECT_EQ(1, countSets(only().byId(MD4821), P::PERCENT_ELONGATION).singles);
  EXPECT_EQ("at break", str(DataTest::orientationLabel(only().byId(MD4821), P::PERCENT_ELONGATION, 0, 0)));
  for (long uid : {MD4820, MR6005HF, OD2015}) {
    EXPECT_EQ("at yield", str(DataTest::orientationLabel(only().byId(uid), P::PERCENT_ELONGATION, 0, 1))) << uid;
  }
  for (long uid : {MD4820, MD4821, MR6005HF}) {
    expectNoSets(only().byId(uid), {P::SURFACE_ELECTRICAL_RESISTIVITY, P::ELECTRICAL_RESISTIVITY,
                                    P::THERMAL_CONDUCTIVITY, P::APPARENT_VISCOSITY, P::SPECIFIC_VOLUME});
    expectBreakElongationIsMinimum(only(), uid, false);
  }
  EXPECT_EQ(1e16, valueOf(only(), OD2015, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
  EXPECT_EQ("13694|2|0|0", str(only().at(OD2015, P::ELECTRICAL_RESISTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("13694|10|0|0", str(only().at(OD2015, P::ELECTRICAL_CONDUCTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("13694|40|6|-1", str(only().at(OD2015, P::SPECIFIC_VOLUME, 6).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("through-plane", str(DataTest::orientationLabel(only().byId(OD2015), P::THERMAL_CONDUCTIVITY, 0, 0)));
}

// The three data-sheet grades cite the sheet throughout; OD2015 its
// surface resistivity, flexural strengths, conductivity, melts and isobars,
// the brochure else, with the history 992 for the surface resistivity and
// 994 for the transmission curves.
TEST(PolycarbonatesP126_MakrolonMD4820ToOD2015, Sources) {
  expectMakrolonSheetSources(run(), MD4810, {MD4820, MD4821, MR6005HF});
  const std::string sheet = referenceOf(only(), MD4820, P::ELASTIC_MODULUS, 0),
                    brochure = referenceOf(only(), OD2015, P::ELASTIC_MODULUS, 0);
  EXPECT_NE(sheet, brochure);
  int fromSheet = 0;
  DataTest::forEachDataSet(only().byId(OD2015), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", phase " << q << ", orientation " << r);
    const bool onSheet = p == P::SURFACE_ELECTRICAL_RESISTIVITY || p == P::FLEXURAL_STRENGTH ||
                         p == P::THERMAL_CONDUCTIVITY || p == P::APPARENT_VISCOSITY || p == P::SPECIFIC_VOLUME;
    fromSheet += onSheet ? 1 : 0;
    EXPECT_EQ(onSheet ? sheet : brochure, str(d.getReference()));
    const char* version = p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : p == P::TRANSMISSION_VS_WL ? "994" : "944";
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
  });
  EXPECT_EQ(15, fromSheet);
}

// The mean coefficients along and across the flow, the density lines
// through the sheets' densities at 293 K (to 1.8e-5) and 0.17 to 0.29 %
// steeper than -3 a rho of the weighted average a; OD2015's dielectric
// lines through 3.1 and 3.0, 0.0005 and 0.0095.
TEST(PolycarbonatesP126_MakrolonMD4820ToOD2015, ExpansionDensityAndDielectricLines) {
  expectFlowExpansions(only(), MD4820,
                       {{MD4820, 1.33, 2.7e-5, 7e-5},
                        {MD4821, 1.31, 2.3e-5, 5.8e-5},
                        {MR6005HF, 1.20, 7.8e-5, 7.8e-5},
                        {OD2015, 1.19, 6.5e-5, 6.5e-5}});
  const struct {
    long uid;
    double density;
  } densities[] = {{MD4820, 1.33}, {MD4821, 1.31}, {MR6005HF, 1.20}, {OD2015, 1.19}};
  for (const auto& g : densities) {
    SCOPED_TRACE(g.uid);
    const double at293 = valueOf(only(), g.uid, P::DENSITY, 0, -1, 293),
                 slope = (valueOf(only(), g.uid, P::DENSITY, 0, -1, 328.16) - at293) / 35.16,
                 expansion = -3 * valueOf(only(), g.uid, P::MTE, 0, 2, 310) * g.density;
    EXPECT_NEAR(g.density, at293, 1.8e-5);
    EXPECT_GE(slope / expansion, 1.0017 - 1e-5);
    EXPECT_LE(slope / expansion, 1.0029 + 1e-5);
  }
  for (long uid : {MR6005HF, OD2015}) {
    for (int p : {(int)P::DL_L, (int)P::MTE, (int)P::CTE}) {
      EXPECT_EQ(str(only().at(uid, p, 0, 0).getEquation(0)), str(only().at(uid, p, 0, 2).getEquation(0))) << uid;
    }
  }
  expectDataSheetElectrical(only(), {OD2015, 1e14, 3.1, 3.0, 5e-4, 9.5e-3});
  EXPECT_NEAR(1e-14, valueOf(only(), OD2015, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-20);
  for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
    EXPECT_NEAR(296.15, only().at(OD2015, p, 0, 0).getRefTemperatureK(), 1e-9);
  }
}

// The refractive index from 400 to 700 nm at 23 C; the transmission of a 1
// mm piece in 18 segments and of a 4 mm piece in 20, the most a set takes,
// through the brochure's values at their breakpoints, within (0, 1), its
// segments of degree 4 but the quoted fifth- and third-degree ones, meeting
// to 1e-7 and 1e-6.
TEST(PolycarbonatesP126_MakrolonMD4820ToOD2015, RefractiveIndexAndTransmission) {
  const BlockOfData& index = only().at(OD2015, P::REFRACTIVE_INDEX_VS_WL, 0, 0);
  EXPECT_EQ(400.0, index.getTemperature(0));
  EXPECT_EQ(700.0, index.getTemperature(1));
  EXPECT_NEAR(296.15, index.getRefTemperatureK(), 1e-9);
  EXPECT_EQ("measured in air", str(DataTest::phaseLabel(only().byId(OD2015), P::REFRACTIVE_INDEX_VS_WL, 0)));
  const struct {
    int phase, segments;
    double tolerance;
    std::vector<int> degrees;
    std::vector<std::pair<int, double>> stated;
  } pieces[] = {{0, 18, 1e-7, std::vector<int>(18, 4), {{0, 0.4232}, {4, 0.9023}, {11, 0.4164}, {18, 0.6713}}},
                {1,
                 20,
                 1e-6,
                 {4, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 4},
                 {{0, 0.0811}, {3, 0.9015}, {13, 0.2090}, {20, 0.3255}}}};
  for (const auto& piece : pieces) {
    SCOPED_TRACE(piece.phase);
    const BlockOfData& d = only().at(OD2015, P::TRANSMISSION_VS_WL, piece.phase, 0);
    ASSERT_EQ(piece.segments, d.getNumOfEqu());
    EXPECT_EQ(300.0, d.getTemperature(0));
    EXPECT_EQ(2100.0, d.getTemperature(piece.segments));
    EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
    expectSegmentDegrees(d, piece.degrees);
    expectSegmentsMeet(d, piece.tolerance);
    for (const auto& s : piece.stated) {
      EXPECT_NEAR(s.second, valueAt(d, P::TRANSMISSION_VS_WL, d.getTemperature(s.first)), 5e-5) << s.first;
    }
    for (int k = 0; k < piece.segments; ++k) {
      for (int i = 0; i <= 20; ++i) {
        const double x = d.getTemperature(k) + (d.getTemperature(k + 1) - d.getTemperature(k)) * i / 20,
                     t = valueAt(d, P::TRANSMISSION_VS_WL, x);
        EXPECT_GT(t, 0) << x;
        EXPECT_LT(t, 0.92) << x;
      }
    }
    EXPECT_EQ(str(DataTest::orientationLabel(only().byId(OD2015), P::TRANSMISSION_VS_WL, 0, 0)),
              str(DataTest::orientationLabel(only().byId(OD2015), P::TRANSMISSION_VS_WL, piece.phase, 0)));
  }
  const std::string thin = str(DataTest::phaseLabel(only().byId(OD2015), P::TRANSMISSION_VS_WL, 0)),
                    thick = str(DataTest::phaseLabel(only().byId(OD2015), P::TRANSMISSION_VS_WL, 1));
  EXPECT_NE(std::string::npos, thin.find("1 mm")) << thin;
  EXPECT_NE(std::string::npos, thick.find("4 mm")) << thick;
  EXPECT_EQ(0u, str(only().at(OD2015, P::TRANSMISSION_VS_WL, 1, 0).getNote()).find(thick + ", "));
  EXPECT_EQ(std::string::npos,
            str(DataTest::orientationLabel(only().byId(OD2015), P::TRANSMISSION_VS_WL, 0, 0)).find("neutral"));
}

// OD2015's melts at 260 to 320 C, at the liquid phase alone, and its seven
// isobars are LED2045's; each melt's reference temperature is its own.
TEST(PolycarbonatesP126_MakrolonMD4820ToOD2015, MeltsAndIsobarsAreLED2045s) {
  EXPECT_EQ(0, countSets(only().byId(OD2015), P::APPARENT_VISCOSITY).singles);
  EXPECT_EQ(nullptr, DataTest::dataSet(only().byId(OD2015), P::APPARENT_VISCOSITY, 0, 0));
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& melt = run().at(OD2015, P::APPARENT_VISCOSITY, 1, o);
    FeAlloysTest::expectSameCurve(run().at(LED2045, P::APPARENT_VISCOSITY, 1, o), melt);
    EXPECT_NEAR(533.15 + 20 * o, melt.getRefTemperatureK(), 1e-9);
    EXPECT_TRUE(str(melt.getNote()).empty());
  }
  for (int phase = 0; phase < 7; ++phase) {
    SCOPED_TRACE(phase);
    const BlockOfData& isobar = run().at(OD2015, P::SPECIFIC_VOLUME, phase);
    FeAlloysTest::expectSameCurve(run().at(LED2045, P::SPECIFIC_VOLUME, phase), isobar);
    EXPECT_EQ(run().at(LED2045, P::SPECIFIC_VOLUME, phase).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              isobar.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_EQ(200.0,
            only().at(OD2015, P::SPECIFIC_VOLUME, 6).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
}

}  // namespace
