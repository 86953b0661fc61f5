// Haynes 25 (zDefineCobaltAlloysP02): creep strength of the maker's sheet
// and of the 1965 report's bar with their Larson-Miller master curves, and
// the minimum creep rates with their measured points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "data/CobaltAlloysP02_Support.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForDiscontinuities.h"

namespace {

using namespace Haynes25Test;

// Per phase: the master curve's orientation, its information and range,
// the strain of the label and the version history.
struct CreepPhase {
  int master;
  ElementTest::Lmp lmp;
  double first, last, strain;
  const char* version;
};
const CreepPhase PHASES[] = {{7, {20, 921, 1256, 5}, 19.38, 28.82, 0.5, "948"},
                             {7, {20, 921, 1256, 6}, 19.38, 28.82, 1, "948"},
                             {5, {21, 921, 1173, 9}, 21.441, 24.926, 0.1, "948 982"},
                             {5, {19.5, 921, 1256, 16}, 20.513, 27.818, 0.5, "948 982"},
                             {5, {20.4, 921, 1256, 20}, 20.349, 29.296, 1, "948 982"}};

TEST(CobaltAlloysP02_Creep, PhasesShareLabelNoteStrainLotAndVersion) {
  const Material& m = haynes25().byId(H25);
  const std::string lot = str(set(CRS, 2, 0).getComposition());
  EXPECT_FALSE(lot.empty());
  for (int phase = 0; phase < 5; ++phase) {
    SCOPED_TRACE(phase);
    const CreepPhase& c = PHASES[phase];
    expectOrientationSets(CRS, phase, c.master + 1);
    const std::string label = str(DataTest::phaseLabel(m, CRS, phase));
    EXPECT_EQ(c.strain, std::stod(label));
    EXPECT_NE(std::string::npos, label.find(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_LABEL)));
    const std::string note = str(set(CRS, phase, 0).getNote());
    EXPECT_EQ(0u, note.find(str(ConstantsForCreepFatigueData::PLASTIC_STRAIN_CREEP_NOTE)));
    for (int o = 0; o <= c.master; ++o) {
      const BlockOfData& d = set(CRS, phase, o);
      EXPECT_EQ(note, str(d.getNote())) << o;
      EXPECT_EQ(c.strain, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
      EXPECT_EQ(phase >= 2 ? lot : "", str(d.getComposition())) << o;
      EXPECT_EQ(c.version, str(d.getAddEditHistoryVersionStr())) << o;
    }
    const BlockOfData& master = set(CRS, phase, c.master);
    FeAlloysTest::expectMasterCurve(&master, haynes25().orientation(H25, CRS, phase, c.master), c.lmp, c.first, c.last);
    EXPECT_EQ(str(ConstantsForCreepFatigueData::LARSON_MILLER_CREEP_STRENGTH_REFERENCE), str(master.getReference()));
  }
  EXPECT_NEAR(435.1, at(CRS, 0, 19.38, 7), 0.1);
  EXPECT_NEAR(17.8, at(CRS, 0, 28.82, 7), 0.1);
}

// The sheet's curves return the data sheet's stresses at 10, 100 and
// 1,000 h; the test temperatures are converted at load.
TEST(CobaltAlloysP02_Creep, SheetCurvesReturnTheStatedStresses) {
  const double STRESS[2][7][3] = {
      {{425, 330, 230}, {295, 205, 145}, {195, 135, 100}, {130, 97, 70}, {94, 68, 48}, {67, 47, 31}, {47, 31, 18}},
      {{490, 370, 270}, {340, 210, 160}, {220, 150, 110}, {140, 105, 85}, {105, 83, 61}, {83, 61, 39}, {61, 39, 21}}};
  for (int phase = 0; phase < 2; ++phase)
    for (int o = 0; o < 7; ++o) {
      SCOPED_TRACE(testing::Message() << phase << " " << o);
      const BlockOfData& d = set(CRS, phase, o);
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, d.getEquationType());
      EXPECT_DOUBLE_EQ(fToK(1200 + 100 * o), d.getRefTemperatureK());
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(STRESS[phase][o][k], valueAt(d, CRS, std::pow(10.0, k + 1)), 1e-3) << k;
    }
}

// The bar's straight lines in ln-ln lie on their phase's master curve within
// its spread; the 1650 F sets carry 1172 K as given.
TEST(CobaltAlloysP02_Creep, BarCurvesFollowTheirMasterCurve) {
  const double F[] = {1200, 1350, 1500, 1650, 1800};
  EXPECT_NEAR(196.8, at(CRS, 2, 180, 0), 0.1);
  for (int phase = 2; phase < 5; ++phase) {
    const CreepPhase& c = PHASES[phase];
    const BlockOfData& master = set(CRS, phase, c.master);
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << phase << " " << o);
      const BlockOfData& d = set(CRS, phase, o);
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, d.getEquationType());
      const double T = o == 3 ? 1172 : fToK(F[o]);
      EXPECT_DOUBLE_EQ(T, d.getRefTemperatureK());
      for (int end = 0; end < 2; ++end) {
        const double t = d.getTemperature(end), lmp = fToK(F[o]) * (c.lmp.c + std::log10(t)) / 1000;
        if (lmp < c.first || lmp > c.last) continue;  // phase 2's 1800 F set lies past its master curve
        const double onMaster = valueAt(master, CRS, lmp);
        EXPECT_NEAR(onMaster, valueAt(d, CRS, t), 0.01 * c.lmp.spread * onMaster) << t;
      }
    }
  }
}

// At one temperature and time the bar needs more stress for more strain:
// 0.1% below 0.5% below 1%, wherever the three curves overlap.
TEST(CobaltAlloysP02_Creep, BarStrengthRisesWithStrain) {
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    double lo = 0, hi = 1e9;
    for (int phase = 2; phase < 5; ++phase) {
      const BlockOfData& d = set(CRS, phase, o);
      lo = std::max(lo, d.getTemperature(0));
      hi = std::min(hi, d.getTemperature(1));
    }
    ASSERT_LT(lo, hi);
    for (int k = 0; k <= 10; ++k) {
      const double t = lo * std::pow(hi / lo, k / 10.0);
      EXPECT_LT(at(CRS, 2, t, o), at(CRS, 3, t, o)) << t;
      EXPECT_LT(at(CRS, 3, t, o), at(CRS, 4, t, o)) << t;
    }
  }
}

TEST(CobaltAlloysP02_Creep, CreepRatesWithTheirMeasuredPoints) {
  const int POINTS[] = {13, 12, 12, 12, 11, 18};
  const double F[] = {1200, 1350, 1500, 1650, 1800, 2000};
  EXPECT_EQ(6, orientationSets(CRR, 0));
  EXPECT_EQ(nullptr, haynes25().find(H25, CRR, 1, 0));
  const std::string bar = str(set(CRR, 0, 0).getNote());
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = set(CRR, 0, o);
    EXPECT_DOUBLE_EQ(fToK(F[o]), d.getRefTemperatureK());
    EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ("", str(d.getComposition()));
    const Orientation* orientation = haynes25().orientation(H25, CRR, 0, o);
    ASSERT_TRUE(orientation && orientation->hasRawData());
    const std::vector<FXString> points = orientation->getRawData().getDataPoints();
    EXPECT_EQ(POINTS[o], (int)points.size());
    FXArray<double> x, y;
    RawData::getData(points, &x, &y);
    for (int i = 0; i < x.no(); ++i) {
      if (i > 0) {
        EXPECT_LE(x[i - 1], x[i]) << i;
      }
      // Measured points scatter about the fitted lines (the 1800 F line
      // starts 22% above its first point).
      EXPECT_NEAR(y[i], valueAt(d, CRR, x[i]), 0.25 * y[i]) << i;
    }
    if (o < 5) {
      EXPECT_EQ(bar.size(), str(d.getNote()).size() - str(d.getNote()).find(bar)) << o;
    }
  }
  EXPECT_EQ(str(ConstantsForCreepFatigueData::MINIMUM_CREEP_RATE), str(set(CRR, 0, 5).getNote()));
  EXPECT_EQ(0u, str(set(CRR, 0, 2).getNote()).find(str(ConstantsForDiscontinuities::DISCONTINUITY) + " "));
  // Two tests share a creep rate at 1200 F, 1650 F and 2000 F: both points
  // stay, side by side (the 1200 F pair in the report's order), and no
  // other set holds two points at one rate.
  const int SHARED_AT[] = {10, -1, -1, 8, -1, 3};
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    FXArray<double> x, y;
    RawData::getData(haynes25().orientation(H25, CRR, 0, o)->getRawData().getDataPoints(), &x, &y);
    ASSERT_EQ(POINTS[o], x.no());
    std::vector<int> shared;
    for (int i = 1; i < x.no(); ++i)
      if (x[i - 1] == x[i]) shared.push_back(i - 1);
    EXPECT_EQ(SHARED_AT[o] < 0 ? std::vector<int>() : std::vector<int>{SHARED_AT[o]}, shared);
    if (SHARED_AT[o] >= 0) {
      EXPECT_NE(y[SHARED_AT[o]], y[SHARED_AT[o] + 1]);
    }
  }
  FXArray<double> x, y;
  RawData::getData(haynes25().orientation(H25, CRR, 0, 0)->getRawData().getDataPoints(), &x, &y);
  EXPECT_GT(y[10], y[11]);
  // The 1650 F lines cross at their inner breakpoint; the 1500 F lines step.
  const BlockOfData& c1650 = set(CRR, 0, 3);
  EXPECT_NEAR(111.3, value(c1650, CRR, 0, 1.096463358198E-06), 0.05);
  EXPECT_NEAR(111.3, value(c1650, CRR, 1, 1.096463358198E-06), 0.05);
  expectSegmentsMeet(set(CRR, 0, 4), CRR, 1e-6);
  const BlockOfData& c1500 = set(CRR, 0, 2);
  EXPECT_NEAR(162.2, value(c1500, CRR, 0, 3.7E-07), 0.1);
  EXPECT_NEAR(181.8, value(c1500, CRR, 1, 3.7E-07), 0.1);
}

}  // namespace
