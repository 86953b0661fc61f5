// Ti Grade 2 (zDefineTiAlloysP01): the record, the commercially pure block
// it shares with grade 1, the resistivity pair and its tensile, stress-strain
// and S-N data sets.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/TiAlloysP01_Support.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long UID = 2832;
const Titanium& ti() { return grade2(); }

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

TEST(TiAlloysP01_Grade2, AppendsOneRecordAtTheIndex) {
  EXPECT_EQ(ti().start() + 1, ti().end());
  EXPECT_EQ(-1, ti().materials()[(FXint)ti().end()].getUniqueID());  // nothing written past it
  const Material& m = ti().record(0);
  expectIdentity(m, UID, "Ti Grade 2", "AWS A5.16-70 Ti40 Timetal 50A Ti120",
                 "bal. Ti, 0.03 N max, 0.1 C max, (0.01-0.0125) H max, 0.25 O max, 0.3 Fe max (wt %)", 0.0, 1940.15);
  expectDesignations(m, {{0, "R50400"},
                         {1, "3.7035"},
                         {2, "Ti-P02"},
                         {3, "TP340H"},
                         {4, "B265 / B337 / B338 / B348 / B363 / B367 / B381 / B861 / B862 / F67"},
                         {7, "4902 / 4941 / 4942 / 4951"},
                         {9, "TA-2"}});
  EXPECT_EQ(102, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// Per property: the phases with a phase-level set and the number of
// orientation sets of each phase, besides the block's 19 sets.
TEST(TiAlloysP01_Grade2, SetsByPropertyPhaseAndOrientation) {
  int total = 0;
  for (const BlockSet& s : commercialPureBlock()) total += ti().find(UID, s.property, s.phase, s.orientation) != nullptr;
  EXPECT_EQ(19, total);
  EXPECT_EQ(nullptr, ti().find(UID, P::CTE, 0));
  total += expectPhaseRows(ti(), UID, {
      {P::ELECTRICAL_RESISTIVITY, 0, true, 0}, {P::ELECTRICAL_CONDUCTIVITY, 0, true, 0},
      // Tensile data: phases 0, 1 and 6 at phase level, the others by strain rate.
      {P::ULTIMATE_TENSILE_STRENGTH, 0, true, 0}, {P::ULTIMATE_TENSILE_STRENGTH, 1, true, 0},
      {P::ULTIMATE_TENSILE_STRENGTH, 2, false, 1}, {P::ULTIMATE_TENSILE_STRENGTH, 3, false, 1},
      {P::ULTIMATE_TENSILE_STRENGTH, 4, false, 1}, {P::ULTIMATE_TENSILE_STRENGTH, 5, false, 3},
      {P::ULTIMATE_TENSILE_STRENGTH, 6, true, 0},
      {P::YIELD_STRENGTH, 0, true, 0}, {P::YIELD_STRENGTH, 1, true, 0},
      {P::YIELD_STRENGTH, 2, false, 1}, {P::YIELD_STRENGTH, 3, false, 1},
      {P::YIELD_STRENGTH, 4, false, 1}, {P::YIELD_STRENGTH, 5, false, 3},
      {P::YIELD_STRENGTH, 6, true, 0},
      {P::PERCENT_ELONGATION, 0, true, 0}, {P::PERCENT_ELONGATION, 1, true, 0},
      {P::PERCENT_ELONGATION, 2, false, 1}, {P::PERCENT_ELONGATION, 3, false, 0},
      {P::PERCENT_ELONGATION, 4, false, 1}, {P::PERCENT_ELONGATION, 5, false, 3},
      {P::PERCENT_ELONGATION, 6, true, 0},
      {P::TRUE_STRESS_TRUE_STRAIN, 0, false, 5}, {P::TRUE_STRESS_TRUE_STRAIN, 1, false, 6},
      {P::TRUE_STRESS_TRUE_STRAIN, 2, false, 5}, {P::TRUE_STRESS_TRUE_STRAIN, 3, false, 8},
      {P::TRUE_STRESS_TRUE_STRAIN, 4, false, 6}, {P::TRUE_STRESS_TRUE_STRAIN, 5, false, 8},
      {P::FATIGUE_S_N_CURVE, 0, false, 2}, {P::FATIGUE_S_N_CURVE, 1, false, 3},
      {P::FATIGUE_S_N_CURVE, 2, false, 2}, {P::FATIGUE_S_N_CURVE, 3, false, 10},
  });
  EXPECT_EQ(102, total);  // no set outside the table
  EXPECT_EQ(nullptr, ti().find(UID, P::ULTIMATE_TENSILE_STRENGTH, 7));
  EXPECT_EQ(nullptr, ti().find(UID, P::FATIGUE_S_N_CURVE, 4, 0));
}

// The block is grade 1's, set for set, from the same shared definitions;
// only the solid expansion pair has its own notes and (for the linear
// expansion) its own precision of the same coefficients.
TEST(TiAlloysP01_Grade2, TheCommercialPureBlockIsGradeOnes) {
  const auto& block = commercialPureBlock();
  for (size_t i = 0; i < block.size(); ++i) {
    const BlockSet& s = block[i];
    SCOPED_TRACE(testing::Message() << s.property << "|" << s.phase << "|" << s.orientation);
    const BlockOfData& mine = ti().at(UID, s.property, s.phase, s.orientation);
    const BlockOfData& first = grade1().at(2831, s.property, s.phase, s.orientation);
    if (i >= 2) {
      expectSameSet(first, mine);
      continue;
    }
    EXPECT_EQ(str(first.getReference()), str(mine.getReference()));
    ASSERT_EQ(first.getNumOfEqu(), mine.getNumOfEqu());
    for (int k = 0; k <= mine.getNumOfEqu(); ++k) EXPECT_EQ(first.getTemperature(k), mine.getTemperature(k));
    for (double x = 0; x <= 1144; x += 13) EXPECT_NEAR(valueAt(first, s.property, x), valueAt(mine, s.property, x), 2e-9);
    EXPECT_NE(str(first.note), str(mine.note));
  }
  EXPECT_NE(ti().at(UID, P::DL_L, 0).getEquation(0), grade1().at(2831, P::DL_L, 0).getEquation(0));
  EXPECT_EQ(ti().at(UID, P::MTE, 0).getEquation(0), grade1().at(2831, P::MTE, 0).getEquation(0));
  EXPECT_EQ("", str(ti().at(UID, P::DL_L, 0).note));
  EXPECT_EQ("2832|0|1|-1", str(ti().at(UID, P::DL_L, 1).getDatasetUniqueIdentifierStr()));
}

// One equation stored twice: the conductivity is the reciprocal of the
// resistivity curve.
TEST(TiAlloysP01_Grade2, ResistivityAndConductivityAreOneCurve) {
  const BlockOfData& rho = ti().at(UID, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma = ti().at(UID, P::ELECTRICAL_CONDUCTIVITY, 0);
  FeAlloysTest::expectTwin(rho, sigma, "");
  EXPECT_EQ("2832|2|0|-1", str(rho.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("2832|10|0|-1", str(sigma.getDatasetUniqueIdentifierStr()));
  EXPECT_NEAR(4.477e-7, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293), 1e-10);
  EXPECT_NEAR(1.000e-6, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 592), 1e-9);
  EXPECT_NEAR(2.234e6, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 293), 1e3);
  EXPECT_NEAR(9.998e5, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 592), 1e2);
}

// Test temperatures given in degrees Celsius are kelvin after loading; the
// tensile sets over temperature have none.
TEST(TiAlloysP01_Grade2, ReferenceTemperatures) {
  const struct {
    int property, phase, orientation;
    double kelvin;
  } rows[] = {
      {P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 77.15},  {P::TRUE_STRESS_TRUE_STRAIN, 0, 3, 296.15},
      {P::TRUE_STRESS_TRUE_STRAIN, 1, 2, 243.15}, {P::TRUE_STRESS_TRUE_STRAIN, 1, 5, 423.15},
      {P::TRUE_STRESS_TRUE_STRAIN, 2, 4, 293.15}, {P::TRUE_STRESS_TRUE_STRAIN, 3, 7, 773.15},
      {P::TRUE_STRESS_TRUE_STRAIN, 4, 5, 573.15}, {P::TRUE_STRESS_TRUE_STRAIN, 5, 0, 298.15},
      {P::FATIGUE_S_N_CURVE, 0, 0, 293.15},       {P::FATIGUE_S_N_CURVE, 3, 9, 293.15},
      {P::ULTIMATE_TENSILE_STRENGTH, 2, 0, 0},    {P::PERCENT_ELONGATION, 6, -1, 0},
      {P::ELECTRICAL_CONDUCTIVITY, 0, -1, 0},
  };
  for (const auto& r : rows)
    EXPECT_NEAR(r.kelvin, ti().at(UID, r.property, r.phase, r.orientation).getRefTemperatureK(), 1e-9)
        << r.property << "|" << r.phase << "|" << r.orientation;
  int curves = 0;
  DataTest::forEachDataSet(ti().byId(UID), [&](int p, int, int, const BlockOfData& d) {
    if (p != P::TRUE_STRESS_TRUE_STRAIN && p != P::FATIGUE_S_N_CURVE) return;
    ++curves;
    EXPECT_GE(d.getRefTemperatureK(), 77.15 - 1e-9);
    EXPECT_LE(d.getRefTemperatureK(), 773.15 + 1e-9);
    if (p == P::TRUE_STRESS_TRUE_STRAIN) {
      EXPECT_EQ(0.0, d.getTemperature(0));  // from strain 0
    }
  });
  EXPECT_EQ(38 + 17, curves);
}

// Strain rates, necking strains and the fatigue metadata where the sets
// carry them; Kt 3 for the notched S-N curves only.
TEST(TiAlloysP01_Grade2, MetadataCarryTheSourcesValues) {
  const struct {
    int property, phase, orientation;
    double extra1, extra2, kt;
  } rows[] = {
      {P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 1e10, 1e10, 1e10}, {P::YIELD_STRENGTH, 6, -1, 1e10, 1e10, 1e10},
      {P::ULTIMATE_TENSILE_STRENGTH, 2, 0, 2.5e-5, 1e10, 1.0}, {P::YIELD_STRENGTH, 3, 0, 1.67e-4, 1e10, 1.0},
      {P::PERCENT_ELONGATION, 4, 0, 0.001, 1e10, 1.0},         {P::PERCENT_ELONGATION, 5, 1, 0.005, 1e10, 1.0},
      {P::ULTIMATE_TENSILE_STRENGTH, 5, 2, 0.01, 1e10, 1.0},
      {P::TRUE_STRESS_TRUE_STRAIN, 0, 0, 1.67e-4, 0.398, 1e10}, {P::TRUE_STRESS_TRUE_STRAIN, 0, 4, 1.67e-4, 0.119, 1e10},
      {P::TRUE_STRESS_TRUE_STRAIN, 1, 0, 1.67e-4, 0.1675, 1e10}, {P::TRUE_STRESS_TRUE_STRAIN, 1, 5, 1.67e-4, 0.121, 1e10},
      {P::TRUE_STRESS_TRUE_STRAIN, 2, 0, 1e-4, 1e10, 1.0},      {P::TRUE_STRESS_TRUE_STRAIN, 2, 4, 0.01, 1e10, 1.0},
      {P::TRUE_STRESS_TRUE_STRAIN, 3, 7, 0.001, 1e10, 1.0},     {P::TRUE_STRESS_TRUE_STRAIN, 4, 0, 0.005, 1e10, 1.0},
      {P::TRUE_STRESS_TRUE_STRAIN, 5, 3, 0.01, 1e10, 1.0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.property << "|" << r.phase << "|" << r.orientation);
    FeAlloysTest::expectExtras(ti().at(UID, r.property, r.phase, r.orientation), r.extra1, r.extra2, r.kt);
  }
  const int orientations[] = {2, 3, 2, 10};
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < orientations[q]; ++o) {
      SCOPED_TRACE(testing::Message() << "S-N " << q << "|" << o);
      FeAlloysTest::expectExtras(ti().at(UID, P::FATIGUE_S_N_CURVE, q, o), -1, 1e10, q == 3 && o >= 5 ? 3.0 : 1.0);
      EXPECT_EQ(q == 0 ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN : EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X,
                ti().at(UID, P::FATIGUE_S_N_CURVE, q, o).getEquationType());
    }
}

// The quoted curves give the source's values: the hot-rolled plate's
// fatigue limit, the average rotating-beam limit and the 100 C flow curve.
TEST(TiAlloysP01_Grade2, QuotedCurvesGiveTheSourcesValues) {
  const BlockOfData& plate = ti().at(UID, P::FATIGUE_S_N_CURVE, 0, 0);
  EXPECT_NEAR(181.0, valueAt(plate, P::FATIGUE_S_N_CURVE, 5e6), 0.1);
  EXPECT_NEAR(181.0, valueAt(plate, P::FATIGUE_S_N_CURVE, 4106000 * 0.999), 0.2);
  const BlockOfData& average = ti().at(UID, P::FATIGUE_S_N_CURVE, 3, 4);
  EXPECT_NEAR(363.0, valueAt(average, P::FATIGUE_S_N_CURVE, 454000 * 0.999), 0.1);
  EXPECT_NEAR(363.0, valueAt(average, P::FATIGUE_S_N_CURVE, 1e7), 1e-6);
  const BlockOfData& hot = ti().at(UID, P::TRUE_STRESS_TRUE_STRAIN, 0, 4);
  EXPECT_EQ(3, hot.getNumOfEqu());
  EXPECT_NEAR(286.832, valueAt(hot, P::TRUE_STRESS_TRUE_STRAIN, 0), 1e-3);
  // The elongation of the tube at 0.005/s meets itself at both inner breaks.
  const BlockOfData& el = ti().at(UID, P::PERCENT_ELONGATION, 5, 1);
  for (int k = 1; k <= 2; ++k) {
    const double x = el.getTemperature(k);
    EXPECT_NEAR(valueAt(el, P::PERCENT_ELONGATION, x - 1e-6), valueAt(el, P::PERCENT_ELONGATION, x + 1e-6), 0.05);
  }
}

// The supplied stress-strain curves pass through the lot's yield and
// tensile strengths: true stress at the necking strain is the tensile
// strength times exp(strain), and it lies above the yield strength.
TEST(TiAlloysP01_Grade2, StressStrainCurvesMeetTheTensileCurves) {
  const struct {
    int phase, orientation, tensilePhase;
  } rows[] = {{0, 0, 0}, {0, 3, 0}, {1, 0, 1}, {1, 3, 1}, {1, 5, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.phase << "|" << r.orientation);
    const BlockOfData& ss = ti().at(UID, P::TRUE_STRESS_TRUE_STRAIN, r.phase, r.orientation);
    const double T = ss.getRefTemperatureK();
    const double necking = ss.getTrueStrainAtOnsetOfNecking_eNStrainRate();
    const double uts = valueAt(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, r.tensilePhase), P::ULTIMATE_TENSILE_STRENGTH, T);
    const double ys = valueAt(ti().at(UID, P::YIELD_STRENGTH, r.tensilePhase), P::YIELD_STRENGTH, T);
    EXPECT_NEAR(uts * std::exp(necking), valueAt(ss, P::TRUE_STRESS_TRUE_STRAIN, necking), 0.03 * uts);
    EXPECT_NEAR(0.82 * ys, valueAt(ss, P::TRUE_STRESS_TRUE_STRAIN, 0), 0.03 * ys);
  }
  // The tube at 0.001/s ends at its tensile strength.
  const BlockOfData& tube = ti().at(UID, P::TRUE_STRESS_TRUE_STRAIN, 3, 0);
  const double end = tube.getTemperature(tube.getNumOfEqu());
  const double uts = valueAt(ti().at(UID, P::ULTIMATE_TENSILE_STRENGTH, 5, 0), P::ULTIMATE_TENSILE_STRENGTH,
                             tube.getRefTemperatureK());
  EXPECT_NEAR(uts * std::exp(end), valueAt(tube, P::TRUE_STRESS_TRUE_STRAIN, end), 0.03 * uts);
}

// Notes and labels built from the label functions, joined in the order written.
TEST(TiAlloysP01_Grade2, NotesAndLabelsEndWithTheirBuiltTexts) {
  const std::string maxStress = str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const std::string atZero = str(ConstantsForStressStrainData::VALUE_AT_0_STRAIN_ESTIMATED);
  for (int o = 0; o < 5; ++o) EXPECT_TRUE(endsWith(str(ti().at(UID, P::TRUE_STRESS_TRUE_STRAIN, 0, o).note), atZero)) << o;
  for (int o = 0; o < 6; ++o) EXPECT_TRUE(endsWith(str(ti().at(UID, P::TRUE_STRESS_TRUE_STRAIN, 1, o).note), atZero)) << o;
  EXPECT_TRUE(contains(str(ti().at(UID, P::TRUE_STRESS_TRUE_STRAIN, 2, 0).note),
                       str(UserLabels::UTS_et_al_MPa_at_RT(702, 552, 27)) + ", after the test: "));
  EXPECT_TRUE(contains(str(ti().at(UID, P::TRUE_STRESS_TRUE_STRAIN, 2, 4).note),
                       str(UserLabels::UTS_et_al_MPa_at_RT(758, 554, 24)) + ", after the test: "));
  const int orientations[] = {2, 3, 2, 10};
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < orientations[q]; ++o) {
      SCOPED_TRACE(testing::Message() << "S-N " << q << "|" << o);
      EXPECT_TRUE(endsWith(str(ti().at(UID, P::FATIGUE_S_N_CURVE, q, o).note), maxStress));
      EXPECT_TRUE(endsWith(ti().orientationLabel(UID, P::FATIGUE_S_N_CURVE, q, o), ", " + maxStress));
    }
  // The plate's elongation of 41.9 % is written without decimals from 20 % up.
  const std::string plate = str(ti().at(UID, P::FATIGUE_S_N_CURVE, 0, 0).note);
  EXPECT_TRUE(contains(plate, str(UserLabels::UTS_et_al_MPa_at_RT(400, 248, 41.9))));
  EXPECT_FALSE(contains(plate, "41.9"));
  // Strengths without elongation for the annealed bars; none for the averages.
  EXPECT_TRUE(contains(str(ti().at(UID, P::FATIGUE_S_N_CURVE, 1, 0).note), str(UserLabels::UTS_et_al_MPa_at_RT(400, 285))));
  EXPECT_TRUE(contains(str(ti().at(UID, P::FATIGUE_S_N_CURVE, 3, 0).note), str(UserLabels::UTS_et_al_ksi_at_RT(63.5, 52.5, 58))));
  for (int o : {4, 9}) EXPECT_FALSE(contains(str(ti().at(UID, P::FATIGUE_S_N_CURVE, 3, o).note), "at room temperature")) << o;
  // One phase index, three labels.
  EXPECT_NE(ti().phaseLabel(UID, P::TRUE_STRESS_TRUE_STRAIN, 0), ti().phaseLabel(UID, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_NE(ti().phaseLabel(UID, P::FATIGUE_S_N_CURVE, 0), ti().phaseLabel(UID, P::ULTIMATE_TENSILE_STRENGTH, 0));
  EXPECT_EQ(ti().phaseLabel(UID, P::TRUE_STRESS_TRUE_STRAIN, 1), ti().phaseLabel(UID, P::ULTIMATE_TENSILE_STRENGTH, 1));
}

TEST(TiAlloysP01_Grade2, VersionHistories) {
  int defaults = 0;
  DataTest::forEachDataSet(ti().byId(UID), [&](int, int, int, const BlockOfData& d) {
    if (str(d.getAddEditHistoryVersionStr()) == "948") ++defaults;
  });
  EXPECT_EQ(102 - 3, defaults);  // the three liquid thermal sets of the block have their own
}

}  // namespace
