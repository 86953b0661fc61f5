// Unfilled PBT of the journal article and the Celanex grades 401 AC,
// 531 HS, 733 LD, 1401 A and 1462 Z (zDefinePBTsP00): records and counts,
// the separators, identities, versions and references, the article's
// resistivity pairs, frequency curves by phase and their test
// temperatures converted at load, the expansion by flow direction and the
// density from it, the resistivity pairs of the grades and the
// stress-strain curves against the strength and elongation curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/PBTsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCelanese.h"

namespace {

using namespace PBTsTest;

constexpr long PBT = 15095, C401 = 12964, C531 = 9885, C733 = 12965, C1401 = 12966, C1462 = 12967;
constexpr int DF = P::DISSIPATION_FACTOR, DK = P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
              SS = P::ENG_STRESS_ENG_STRAIN;

const PBTs& run() { return classRun(0, 8); }

// clang-format off
const Record RECORDS[] = {
    {PBT,   "PBT",            295.15, 493.15, 0,  36, 0},
    {-1,    "-----",          0,      0,      0,  0,  0},
    {C401,  "Celanex 401 AC", 296.15, 0,      0,  10, 6},
    {C531,  "Celanex 531 HS", 0,      498.15, 30, 2,  9},
    {C733,  "Celanex 733 LD", 296.15, 0,      30, 10, 7},
    {-1,    "-----",          0,      0,      0,  0,  0},
    {C1401, "Celanex 1401 A", 0,      497.15, 0,  5,  4},
    {C1462, "Celanex 1462 Z", 333.15, 498.15, 30, 16, 3},
};
// clang-format on

TEST(PBTsP00_UnfilledPBTToCelanex1462Z, AppendsEightRecordsWithSeparatorsSecondAndSixth) {
  expectRecords(run(), RECORDS);
  for (long uid : {PBT, C401, C531, C733, C1401, C1462})
    EXPECT_EQ(PBT_TYPE, (int)run().byId(uid).getGenericPolymerType()) << uid;
  // The unfilled grades' composition is the polymer "unfilled"; the heat
  // shock grade's is its other names.
  for (long uid : {C401, C1401})
    EXPECT_EQ("unfilled, " + str(run().byId(uid).getOtherNames()), str(run().byId(uid).getComposition())) << uid;
  EXPECT_EQ(str(run().byId(C531).getOtherNames()), str(run().byId(C531).getComposition()));
  EXPECT_EQ(str(run().byId(C733).getComposition()), str(run().byId(C1462).getComposition()));
  EXPECT_EQ(str(run().byId(C401).getOtherNames()), str(run().byId(PBT).getOtherNames()));
  EXPECT_EQ(0u, str(run().byId(C1462).getMaterialNote()).find(str(UserLabels::getULFlammability("HB", "0.8"))));
  for (long uid : {C401, C1401, C531, C733})
    EXPECT_EQ(std::string::npos, str(run().byId(uid).getMaterialNote()).find("UL 94")) << uid;
}

// The article's sets carry "956", the data sheet's surface resistivity
// "992", every other set the default.
TEST(PBTsP00_UnfilledPBTToCelanex1462Z, VersionsBySource) {
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  for (long uid : {PBT, C401, C531, C733, C1401, C1462})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      const std::string want = uid == PBT ? "956" : p == P::SURFACE_ELECTRICAL_RESISTIVITY ? "992" : def;
      EXPECT_EQ(want, str(d.getAddEditHistoryVersionStr())) << uid << ", " << p << "|" << q << "|" << o;
    });
}

// 531 HS cites the polyester manual but for its surface resistivity; the
// other grades cite the data sheet throughout, the article its one
// citation.
TEST(PBTsP00_UnfilledPBTToCelanex1462Z, ReferencesBySource) {
  const std::string sheet = str(ReferencesCelanese::CELANESE_DATASHEET),
                    manual = str(ReferencesCelanese::CELANESE_POLYESTER_PROCUCTS_TECHNICAL_MANUAL_PDF);
  const std::string article = str(run().at(PBT, DF, 0, 0).getReference());
  EXPECT_NE(std::string::npos, article.find("1992"));
  for (long uid : {PBT, C401, C531, C733, C1401, C1462})
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int o, const BlockOfData& d) {
      const std::string want = uid == PBT                                              ? article
                               : uid == C531 && p != P::SURFACE_ELECTRICAL_RESISTIVITY ? manual
                                                                                       : sheet;
      EXPECT_EQ(want, str(d.getReference())) << uid << ", " << p << "|" << q << "|" << o;
    });
}

// The article's DC resistivity after 1, 10 and 60 minutes is stored alike
// as conductivity, the conductivity's note the base text and the
// resistivity's the builder's; the longer the charging, the higher the
// apparent resistivity, falling with temperature after 10 and 60 minutes.
TEST(PBTsP00_UnfilledPBTToCelanex1462Z, ArticleResistivityRisesWithTheChargingTime) {
  const char* times[] = {"1 minute", "10 minutes", "60 minutes"};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData &r = run().at(PBT, P::ELECTRICAL_RESISTIVITY, 0, o),
                      &c = run().at(PBT, P::ELECTRICAL_CONDUCTIVITY, 0, o);
    const std::string label = std::string("DC field, ") + times[o] + " after voltage applied";
    EXPECT_EQ(label, run().orientationLabel(PBT, P::ELECTRICAL_RESISTIVITY, 0, o));
    EXPECT_EQ(label, run().orientationLabel(PBT, P::ELECTRICAL_CONDUCTIVITY, 0, o));
    EXPECT_EQ("ASTM(D150)ASTM, " + label, str(c.note));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getResistivityFromConductivityNote(P::ELECTRICAL_RESISTIVITY, c.note)),
              str(r.note));
    EXPECT_EQ(8, r.getEquationType());
    ASSERT_EQ(r.getNumOfEqu(), c.getNumOfEqu());
    for (int i = 0; i < r.getNumOfEqu(); ++i) EXPECT_EQ(str(r.getEquation(i)), str(c.getEquation(i)));
    for (int i = 0; i <= r.getNumOfEqu(); ++i) EXPECT_EQ(r.getTemperature(i), c.getTemperature(i));
    EXPECT_EQ(0.0, r.getRefTemperatureK());
    for (double T : {200.0, 300.0, 400.0})
      EXPECT_NEAR(
          1.0,
          run().value(PBT, P::ELECTRICAL_RESISTIVITY, 0, o, T) * run().value(PBT, P::ELECTRICAL_CONDUCTIVITY, 0, o, T),
          1e-9);
  }
  for (double T = 197; T <= 403; T += 2) {
    const double r1 = run().value(PBT, P::ELECTRICAL_RESISTIVITY, 0, 0, T),
                 r10 = run().value(PBT, P::ELECTRICAL_RESISTIVITY, 0, 1, T),
                 r60 = run().value(PBT, P::ELECTRICAL_RESISTIVITY, 0, 2, T);
    EXPECT_GT(r10, r1) << T;
    EXPECT_GT(r60, r10) << T;
    if (T > 197) {
      EXPECT_LT(r10, run().value(PBT, P::ELECTRICAL_RESISTIVITY, 0, 1, T - 2) * 1.001) << T;
      EXPECT_LT(r60, run().value(PBT, P::ELECTRICAL_RESISTIVITY, 0, 2, T - 2) * 1.001) << T;
    }
  }
}

// The breakpoints of the article's frequency and temperature curves, as
// its tables give them.
struct Breaks {
  int property, phase, orientation;
  std::vector<double> x;
};

TEST(PBTsP00_UnfilledPBTToCelanex1462Z, ArticleCurvesHaveTheirBreakpoints) {
  const double dk[] = {0.2, 160000};
  const Breaks cases[] = {
      {P::ELECTRICAL_RESISTIVITY, 0, 0, {197, 277, 323, 403}},
      {P::ELECTRICAL_RESISTIVITY, 0, 1, {197, 313, 324, 352, 385, 403}},
      {P::ELECTRICAL_RESISTIVITY, 0, 2, {197, 283, 352, 377.6, 385, 403}},
      {DF, 0, 0, {1.67e-06, 3e-05, 0.000836}},
      {DF, 0, 1, {1.67e-06, 5e-05, 0.0003, 0.0337}},
      {DF, 0, 2, {1.71e-05, 0.000413, 0.002, 0.071}},
      {DF, 0, 3, {1.67e-05, 4.2e-05, 0.00531, 0.0737}},
      {DF, 0, 4, {1.71e-06, 0.0002, 0.0194, 0.0723}},
      {DF, 1, 0, {0.2, 20, 160000}},
      {DF, 1, 1, {0.2, 20, 160000}},
      {DF, 1, 2, {0.2, 1600, 160000}},
      {DF, 1, 3, {0.2, 20, 160000}},
      {DF, 1, 4, {0.2, 1600, 160000}},
      {DF, 1, 5, {0.2, 1600, 160000}},
      {DF, 1, 6, {0.2, 1600, 160000}},
      {DF, 1, 7, {0.2, 160000}},
      {DF, 1, 8, {0.2, 2, 160000}},
      {DF, 1, 9, {2, 1600, 160000}},
      {DF, 1, 10, {20, 160000}},
      {DF, 2, 0, {0.0001, 0.01, 1000, 100000}},
      {DF, 2, 1, {0.0001, 0.01, 1000, 100000}},
      {DF, 2, 2, {0.0001, 0.01, 1000, 100000}},
      {DK, 0, 1, {0.2, 16000, 160000}},
      {DK, 0, 5, {0.2, 1600, 160000}},
  };
  for (const Breaks& b : cases) {
    SCOPED_TRACE(testing::Message() << b.property << "|" << b.phase << "|" << b.orientation);
    const BlockOfData& d = run().at(PBT, b.property, b.phase, b.orientation);
    ASSERT_EQ((int)b.x.size() - 1, d.getNumOfEqu());
    for (std::size_t i = 0; i < b.x.size(); ++i) EXPECT_EQ(b.x[i], d.getTemperature((int)i)) << i;
  }
  for (int o : {0, 2, 3, 4, 6, 7, 8, 9, 10}) {
    const BlockOfData& d = run().at(PBT, DK, 0, o);
    ASSERT_EQ(1, d.getNumOfEqu()) << o;
    EXPECT_EQ(dk[0], d.getTemperature(0)) << o;
    EXPECT_EQ(dk[1], d.getTemperature(1)) << o;
  }
}

// The frequency curves by phase: their phase labels, every orientation of
// a phase of one note, tested at the temperature its label names
// (converted at load), 5, 11 and 3 dissipation orientations and 11
// permittivity ones; the AC loss noted as the permittivity; the
// permittivity has a set at 92 C and none at 130 C, the AC loss the
// reverse.
TEST(PBTsP00_UnfilledPBTToCelanex1462Z, ArticleFrequencyCurvesByPhaseAndTemperature) {
  struct Phase {
    int property, phase, orientations;
    const char* label;
  };
  const Phase phases[] = {
      {DF, 0, 5, "ultra-low frequency, DC"},
      {DF, 1, 11, "medium frequency, AC"},
      {DF, 2, 3, "effect of moisture"},
      {DK, 0, 11, "medium frequency, AC"},
  };
  for (const Phase& ph : phases) {
    SCOPED_TRACE(testing::Message() << ph.property << "|" << ph.phase);
    EXPECT_EQ(ph.label, run().phaseLabel(PBT, ph.property, ph.phase));
    EXPECT_EQ(nullptr, run().find(PBT, ph.property, ph.phase, ph.orientations));
    const std::string first = str(run().at(PBT, ph.property, ph.phase, 0).note);
    for (int o = 0; o < ph.orientations; ++o) {
      const BlockOfData& d = run().at(PBT, ph.property, ph.phase, o);
      const std::string label = run().orientationLabel(PBT, ph.property, ph.phase, o);
      ASSERT_EQ(0u, label.find("tested at $$")) << label;
      const double celsius = std::stod(label.substr(12));
      EXPECT_EQ(TempConversion::convertCtoK(celsius), d.getRefTemperatureK()) << label;
      EXPECT_EQ(7, d.getEquationType()) << label;
      if (ph.phase < 2) {
        EXPECT_EQ(first, str(d.note)) << label;
      } else {
        EXPECT_EQ(25.0, celsius);
        // "tested at $$25C$$, 0.13 wt% moisture" is noted "0.13 wt% moisture, limited data".
        EXPECT_EQ(label.substr(19) + ", limited data", str(d.note));
      }
    }
  }
  EXPECT_EQ(str(run().at(PBT, DK, 0, 0).note), str(run().at(PBT, DF, 1, 0).note));
  EXPECT_NE(std::string::npos, str(run().at(PBT, DF, 0, 0).note).find("Hamon"));
  EXPECT_EQ(nullptr, run().find(PBT, DF, 3));
  EXPECT_EQ(nullptr, run().find(PBT, DK, 1));
  EXPECT_EQ("tested at $$92C$$", run().orientationLabel(PBT, DK, 0, 9));
  EXPECT_EQ("tested at $$105C$$", run().orientationLabel(PBT, DK, 0, 10));
  EXPECT_EQ("tested at $$130C$$", run().orientationLabel(PBT, DF, 1, 10));
  EXPECT_EQ("tested at $$105C$$", run().orientationLabel(PBT, DF, 1, 9));
  EXPECT_EQ("15095|42|1|10", str(run().at(PBT, DF, 1, 10).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("15095|10|0|2", str(run().at(PBT, P::ELECTRICAL_CONDUCTIVITY, 0, 2).getDatasetUniqueIdentifierStr()));
}

// The frequency of the Hamon curves' interfacial loss peak, where the
// curve reaches its peak within its range.
double peakFrequency(const BlockOfData& d) {
  const double lo = std::log(d.getTemperature(0)), hi = std::log(d.getTemperature(d.getNumOfEqu()));
  double best = lo, top = -1;
  for (int k = 0; k <= 400; ++k) {
    const double x = lo + (hi - lo) * k / 400, v = DataChecker::value(d, DF, std::exp(x));
    if (v > top) {
      top = v;
      best = x;
    }
  }
  return std::exp(best);
}

// The ultra-low frequency loss peak moves to higher frequencies as the
// temperature rises (it lies at 3.5e-6 Hz at 66 C); the absorbed water
// raises the loss at 25 C at every frequency.
TEST(PBTsP00_UnfilledPBTToCelanex1462Z, LossPeaksShiftAndMoistureRaisesTheLoss) {
  double last = 0;
  for (int o = 0; o < 5; ++o) {
    const double f = peakFrequency(run().at(PBT, DF, 0, o));
    EXPECT_GT(f, 3 * last) << o;
    last = f;
  }
  EXPECT_NEAR(3.5e-6, peakFrequency(run().at(PBT, DF, 0, 0)), 1e-6);
  for (double f = 1e-4; f <= 1e5; f *= 3) {
    const double dry = run().value(PBT, DF, 2, 0, f), wet = run().value(PBT, DF, 2, 1, f),
                 wetter = run().value(PBT, DF, 2, 2, f);
    EXPECT_GT(wet, dry) << f;
    EXPECT_GT(wetter, wet) << f;
  }
}

// At 1 kHz the permittivity rises with the test temperature from -50 C on,
// as the alpha relaxation and the interfacial polarisation add to it.
TEST(PBTsP00_UnfilledPBTToCelanex1462Z, PermittivityRisesWithTemperature) {
  for (int o = 3; o < 11; ++o) EXPECT_GT(run().value(PBT, DK, 0, o, 1000), run().value(PBT, DK, 0, o - 1, 1000)) << o;
}

// The grades' expansion: one mean coefficient per direction, its weighted
// average (parallel + 2 transverse) / 3, 733 LD's parallel direction over
// the ISO 10350 range and its others from -40 to 100 C, 1401 A's parallel
// direction alone; the density from it.
TEST(PBTsP00_UnfilledPBTToCelanex1462Z, ExpansionByFlowDirectionAndDensity) {
  const double lo = ConstantsForPlasticsData::ISO_10350_MIN_T, hi = ConstantsForPlasticsData::ISO_10350_MAX_T;
  expectConstantDirection(run(), C733, 0, lo, hi, 2.3e-5, true);
  expectConstantDirection(run(), C733, 1, 233, 373.16, 1.13e-4, true);
  expectConstantDirection(run(), C733, 2, 233, 373.16, 8.3e-5, true);
  expectConstantDirection(run(), C1401, 0, lo, hi, 1.1e-4, true);
  EXPECT_EQ(nullptr, run().find(C1401, P::DL_L, 0, 1));
  EXPECT_EQ(nullptr, run().find(C1401, P::DL_L, 0, 2));
  expectConstantDirection(run(), C1462, 0, lo, hi, 2.3e-5, true);
  expectConstantDirection(run(), C1462, 1, lo, hi, 1.4e-4, true);
  expectConstantDirection(run(), C1462, 2, lo, hi, 1.01e-4, true);
  expectWeightedAverage(run(), C733, {300, 320});
  expectWeightedAverage(run(), C1462, {300, 320});
  expectDensityFromExpansion(run(), C401, 1.30, 2);
  expectDensityFromExpansion(run(), C733, 1.43, 2);
  expectDensityFromExpansion(run(), C1401, 1.31, 0);
  expectDensityFromExpansion(run(), C1462, 1.52, 2);
  EXPECT_EQ("12964|24|0|-1", str(run().at(C401, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

// Celanex 401 AC's expansion from -40 to 150 C: no CTE; dL/L in two
// segments meeting at 23 C, the first zero at 293 K; the mean coefficient
// in four, dL/L / (T - 293) away from room temperature; the weighted
// average throughout; only the parallel dL/L warns of the glass transition.
TEST(PBTsP00_UnfilledPBTToCelanex1462Z, Celanex401ACExpansionOverTheGlassTransition) {
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(nullptr, run().find(C401, P::CTE, 0, o));
    const BlockOfData &dll = run().at(C401, P::DL_L, 0, o), &mte = run().at(C401, P::MTE, 0, o);
    ASSERT_EQ(2, dll.getNumOfEqu());
    ASSERT_EQ(4, mte.getNumOfEqu());
    EXPECT_EQ(TempConversion::convertCtoK(23), dll.getTemperature(1));
    EXPECT_EQ(TempConversion::convertCtoK(23), mte.getTemperature(1));
    EXPECT_EQ(423.16, dll.getTemperature(2));
    EXPECT_EQ(306.0, mte.getTemperature(2));
    EXPECT_EQ(356.0, mte.getTemperature(3));
    EXPECT_NEAR(0.0, run().value(C401, P::DL_L, 0, o, 293), 1e-8);
    for (double T : {233.0, 260.0, 350.0, 380.0, 423.0}) {
      const double mean = run().value(C401, P::MTE, 0, o, T);
      EXPECT_NEAR(mean, run().value(C401, P::DL_L, 0, o, T) / (T - 293), 0.02 * mean) << T;
    }
    const std::string warning = str(ConstantsForPlasticsData::TG_WARNING), note = str(dll.note);
    EXPECT_EQ(o == 0, note.size() > warning.size() && note.rfind(warning) == note.size() - warning.size());
  }
  expectWeightedAverage(run(), C401, {240, 300, 330, 400});
  EXPECT_EQ(str(run().at(C401, P::MTE, 0, 2).note), str(ConstantsForPlasticsData::WEIGHTED_AVE_FLOW_XFLOW_EXPANSION));
}

// The resistivity pairs: 531 HS's the manual's value at phase level, 733
// LD's the data sheet's at orientation 0 named after IEC 62631-3-1; 531 HS
// also gives its surface resistivity and a density with no note.
TEST(PBTsP00_UnfilledPBTToCelanex1462Z, GradeResistivityPairs) {
  PolymerGradesTest::expectResistivityPairOf(run(), C531, 1.9e13, -1);
  PolymerGradesTest::expectResistivityPairOf(run(), C733, 1e14, 0);
  EXPECT_EQ("IEC 62631-3-1", run().orientationLabel(C733, P::ELECTRICAL_RESISTIVITY, 0, 0));
  EXPECT_EQ("IEC(62631-3-1)IEC", str(run().at(C733, P::ELECTRICAL_RESISTIVITY, 0, 0).note));
  EXPECT_EQ("IEC(60093)IEC", str(run().at(C531, P::ELECTRICAL_RESISTIVITY, 0).note));
  EXPECT_EQ("12965|2|0|0", str(run().at(C733, P::ELECTRICAL_RESISTIVITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("9885|50|0|-1", str(run().at(C531, P::SURFACE_ELECTRICAL_RESISTIVITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(8.9e15, run().value(C531, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1, 293.15), 1e9);
  EXPECT_EQ("", str(run().at(C531, P::DENSITY, 0).note));
  EXPECT_NEAR(1.47, run().value(C531, P::DENSITY, 0, -1, 293.15), 1e-9);
  expectDielectricAt23C(run(), C531, 2.8, 3.0, 0.001, 0.013);
  EXPECT_EQ(7, run().at(C531, DK, 0, 0).getEquationType());
  EXPECT_EQ(3, run().at(C531, DF, 0, 0).getEquationType());
}

// The tensile values: the unfilled grades' elongations at break and at
// yield at 50 mm/min, 401 AC's strength and 1401 A's yield strength there;
// the glass grades' strength and elongation at break at 5 mm/min, the notes'
// orders as the sheets give them.
TEST(PBTsP00_UnfilledPBTToCelanex1462Z, TensileValuesAtTheirSpeeds) {
  const std::string at50 = str(UserLabels::getCrossHeadSpeedLabel(50)),
                    at5 = str(UserLabels::getCrossHeadSpeedLabel(5));
  EXPECT_EQ(at50, run().orientationLabel(C401, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ(at50, run().orientationLabel(C1401, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ(nullptr, run().find(C1401, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  for (long uid : {C531, C733}) EXPECT_EQ(at5, run().orientationLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 0)) << uid;
  for (long uid : {C401, C1401}) {
    EXPECT_EQ("ISO 527, " + at50, run().phaseLabel(uid, P::PERCENT_ELONGATION, 0)) << uid;
    EXPECT_EQ(str(ConstantsForPlasticsData::AT_YIELD), run().orientationLabel(uid, P::PERCENT_ELONGATION, 0, 1));
    EXPECT_NEAR(10, run().value(uid, P::PERCENT_ELONGATION, 0, 1, 293.15), 1e-9) << uid;
  }
  for (long uid : {C531, C733}) {
    EXPECT_EQ("ISO 527, " + at5, run().phaseLabel(uid, P::PERCENT_ELONGATION, 0)) << uid;
    EXPECT_EQ(nullptr, run().find(uid, P::PERCENT_ELONGATION, 0, 1)) << uid;
    const std::string note = str(run().at(uid, P::PERCENT_ELONGATION, 0, 0).note),
                      atBreak = str(ConstantsForPlasticsData::AT_BREAK);
    EXPECT_EQ(note.size() - atBreak.size(), note.rfind(atBreak)) << uid;
  }
  // Only 401 AC's elongation at break is a minimum value.
  const std::string minimum = str(ConstantsForEstimatedFrom::MINIMUM_VALUE);
  EXPECT_NE(std::string::npos, str(run().at(C401, P::PERCENT_ELONGATION, 0, 0).note).find(minimum));
  const std::string atBreak = str(ConstantsForPlasticsData::AT_BREAK);
  EXPECT_EQ(str(run().at(C401, P::PERCENT_ELONGATION, 0, 0).note),
            atBreak + ", " + minimum + str(run().at(C1401, P::PERCENT_ELONGATION, 0, 0).note).substr(atBreak.size()));
  EXPECT_EQ(0u, str(run().at(C531, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).note).find("ISO(527)ISO, "));
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedNote(5)) + ", ISO(527)ISO",
            str(run().at(C733, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).note));
}

// The stress-strain curves: 401 AC's at 50 mm/min from -30 to 85 C, 1401
// A's at 23 C, its note 401 AC's without the leading standard, 1462 Z's at
// 5 mm/min from -40 to 100 C, each of those ending at the strength and
// elongation at break of 1462 Z's curves at its test temperature.
TEST(PBTsP00_UnfilledPBTToCelanex1462Z, StressStrainCurvesMeetTheStrengthCurves) {
  const double c401[] = {-30, 23, 85}, c1401[] = {23}, c1462[] = {-40, 23, 80, 100};
  const double at50 = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_50_MM_MIN,
               at5 = ConstantsForPlasticsData::APPROXIMATE_STRAIN_RATE_ISO_527_5_MM_MIN;
  expectStressStrainAtSpeed(run(), C401, 50, at50, c401);
  expectStressStrainAtSpeed(run(), C1401, 50, at50, c1401);
  expectStressStrainAtSpeed(run(), C1462, 5, at5, c1462);
  const std::string n401 = str(run().at(C401, SS, 0, 1).note), lead = "ISO(527)ISO, ";
  ASSERT_EQ(0u, n401.find(lead));
  EXPECT_EQ(n401.substr(lead.size()), str(run().at(C1401, SS, 0, 0).note));
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(C1462, SS, 0, o);
    const double T = d.getRefTemperatureK(), end = d.getTemperature(d.getNumOfEqu());
    const double uts = run().value(C1462, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, T);
    EXPECT_NEAR(uts, run().value(C1462, SS, 0, o, end), 0.01 * uts);
    EXPECT_NEAR(run().value(C1462, P::PERCENT_ELONGATION, 0, 0, T), 100 * end, 0.02 * 100 * end);
  }
  EXPECT_EQ("12967|35|0|3", str(run().at(C1462, SS, 0, 3).getDatasetUniqueIdentifierStr()));
  // The strength falls and the elongation at break grows with temperature.
  for (double T = 243; T <= 373; T += 10) {
    EXPECT_LT(run().value(C1462, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, T),
              run().value(C1462, P::ULTIMATE_TENSILE_STRENGTH, 0, 0, T - 10));
    EXPECT_GT(run().value(C1462, P::PERCENT_ELONGATION, 0, 0, T),
              run().value(C1462, P::PERCENT_ELONGATION, 0, 0, T - 10));
  }
}

}  // namespace
