// Aluminium alloy 2024: stress rupture by temper with its master curves and
// the curves worked out from them, creep strength by temper and strain level
// (slots, master curves, the levels' order), the isochronous curves with
// their times, labels, notes and the creep strengths they take, and stress
// over the minimum creep rate with its measured points.
#include <gtest/gtest.h>

#include <string>

#include "data/AlAlloysP10_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "data/ElementTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

using namespace AlAlloy2024;
using AlAlloysTest::valueAt;

namespace {

// A master curve: its key, Larson-Miller information and breakpoints.
struct Master {
  int property, phase, orientation;
  ElementTest::Lmp lmp;
  std::vector<double> breakpoints;
};

const Master MASTERS[] = {
    {SR, 0, 8, {18, 373, 589, 15}, {6.34, 12.37}},       {SR, 1, 6, {21, 297, 589, 15}, {5.93, 10.35, 14.13}},
    {SR, 2, 8, {17, 297, 589, 15}, {4.74, 8.23, 11.78}}, {SR, 4, 2, {20, 422, 478, 5}, {8.01, 10.99}},
    {SR, 5, 7, {20, 298, 589, 5}, {5.66, 9.63, 13.55}},  {CS, 0, 5, {13, 297, 589, 20}, {3.56, 8.84}},
    {CS, 1, 6, {17.5, 297, 589, 15}, {4.9, 11.49}},      {CS, 2, 6, {16, 422, 589, 20}, {6.33, 11.19}},
    {CS, 3, 6, {16, 422, 589, 20}, {6.33, 11.19}},       {CS, 4, 6, {15, 422, 589, 15}, {5.9, 9.42}},
    {CS, 5, 6, {20, 297, 589, 15}, {5.64, 12.96}},       {CS, 6, 6, {23, 297, 589, 10}, {6.53, 15.31}},
    {CS, 7, 6, {23, 297, 589, 20}, {6.53, 15.31}},       {CS, 8, 6, {18.5, 297, 589, 20}, {5.19, 11.49}},
    {CS, 9, 6, {20.5, 297, 589, 10}, {5.79, 13.25}},     {CS, 10, 6, {23, 297, 589, 20}, {6.53, 15.31}},
    {CS, 11, 6, {23, 297, 589, 20}, {6.53, 15.31}},      {CS, 12, 8, {13.5, 422, 645, 20}, {5.27, 9.99}},
    {CS, 13, 8, {13.5, 373, 645, 20}, {4.66, 9.99}},     {CS, 14, 8, {14.5, 373, 645, 20}, {5.03, 11.28}},
    {CS, 15, 8, {14.5, 373, 645, 20}, {5.03, 11.28}},    {CS, 20, 2, {24, 422, 478, 10}, {9.7, 12.9}},
    {CS, 21, 2, {18.5, 422, 478, 10}, {7.38, 10.27}},    {CS, 22, 2, {18.5, 422, 478, 10}, {7.38, 10.27}},
    {CS, 23, 2, {21, 422, 478, 10}, {8.44, 11.47}},
};

bool isMaster(int property, int phase, int orientation) {
  for (const Master& m : MASTERS)
    if (m.property == property && m.phase == phase && m.orientation == orientation) return true;
  return false;
}

// The curves of a phase whose values are its master curve at their test
// temperature (the others of the phase are the source's own).
void expectCurvesFollowMaster(int property, int phase, int masterOrientation, const std::vector<int>& curves,
                              double tolerance) {
  const BlockOfData& m = set(property, phase, masterOrientation);
  for (int o : curves) {
    const BlockOfData& d = set(property, phase, o);
    for (int k = 0; k <= 8; ++k) {
      const double t = d.getTemperature(0) * std::pow(d.getTemperature(1) / d.getTemperature(0), k / 8.0);
      EXPECT_NEAR(1.0, valueAt(d, property, t) / masterValue(m, property, d.getRefTemperatureK(), t), tolerance)
          << property << "|" << phase << "|" << o << " at " << t << " h";
    }
  }
}

// The isochronous curves the source quotes, and the T3 curve at 400 F and
// 0.1 h, which takes the 268.91 MPa at 0.1% the source states (the other
// worked-out ones take the creep strengths exactly).
bool given(int phase, int orientation) {
  const int keys[][2] = {{0, 0}, {1, 5}, {11, 0}, {17, 0}, {19, 5}, {25, 0}, {33, 3}, {1, 0}};
  for (const auto& k : keys)
    if (k[0] == phase && k[1] == orientation) return true;
  return false;
}

}  // namespace

// Master curves: label, fit, reference temperature 0, constant, range and
// spread, breakpoints; multi-segment ones meet at their inner breakpoints.
TEST(AlAlloysP10, MasterCurves) {
  for (const Master& m : MASTERS) {
    SCOPED_TRACE(testing::Message() << m.property << "|" << m.phase << "|" << m.orientation);
    const BlockOfData* d = find(m.property, m.phase, m.orientation);
    ElementTest::expectLmp(d, DataTest::orientation(alloy(), m.property, m.phase, m.orientation), m.lmp);
    ASSERT_TRUE(d);
    ASSERT_EQ(int(m.breakpoints.size()) - 1, d->getNumOfEqu());
    for (size_t k = 0; k < m.breakpoints.size(); ++k) EXPECT_EQ(m.breakpoints[k], d->getTemperature((int)k));
    EXPECT_EQ(0.0, d->getRefTemperatureK());
    EXPECT_EQ(m.property == SR ? "calculated from the stress-rupture data" : "calculated from the creep strength data",
              str(d->getReference()));
  }
  EXPECT_NEAR(288.93, valueAt(set(SR, 1, 6), SR, 10.35), 0.01);
  EXPECT_NEAR(454.1, valueAt(set(SR, 0, 8), SR, 6.34), 0.05);
  EXPECT_NEAR(313.55, valueAt(set(CS, 20, 2), CS, 9.7), 0.01);
}

// Rupture: each phase's curves in rising test temperature, its master curve
// last; the worked-out curves follow their master curve; the T86 curves at
// the T6 temperatures are the T6 curves; T3 holds 485 MPa at 75 F.
TEST(AlAlloysP10, StressRuptureCurves) {
  const int curves[] = {8, 6, 8, 1, 2, 7};
  for (int q = 0; q < 6; ++q) {
    int n = 0;
    double lastT = 0;
    for (int o = 0; o < 9; ++o) {
      const BlockOfData* d = find(SR, q, o);
      if (!d || isMaster(SR, q, o)) continue;
      ++n;
      EXPECT_GT(d->getRefTemperatureK(), lastT) << q << "|" << o;
      lastT = d->getRefTemperatureK();
      EXPECT_DOUBLE_EQ(labelTemperature(str(DataTest::orientationLabel(alloy(), SR, q, o))), lastT);
      EXPECT_EQ(str(d->note), str(set(SR, q, 0).note));
    }
    EXPECT_EQ(curves[q], n) << q;
  }
  expectCurvesFollowMaster(SR, 0, 8, {1, 4, 5, 6, 7}, 0.005);
  expectCurvesFollowMaster(SR, 1, 6, {1, 2, 3, 4, 5}, 0.01);
  expectCurvesFollowMaster(SR, 2, 8, {1, 2, 3, 4, 5, 6, 7}, 0.01);
  expectCurvesFollowMaster(SR, 4, 2, {0, 1}, 0.005);
  const int t86[] = {0, 1, 2, 4, 5, 6}, t6[] = {0, 1, 2, 3, 4, 5};
  for (int i = 0; i < 6; ++i) AlAlloysTest::expectSameCurve(set(SR, 1, t6[i]), set(SR, 5, t86[i]));
  for (double t : {0.1, 10.0, 1000.0}) EXPECT_NEAR(485.0, valueAt(set(SR, 0, 0), SR, t), 0.05);
  EXPECT_EQ(100.0, set(SR, 0, 3).getTemperature(0));
  EXPECT_EQ("T81 & T85 tempers, less than LL(1.5 inch)LL thick", str(DataTest::phaseLabel(alloy(), SR, 2)));
  EXPECT_EQ("T81 and T85 tempers, less than LL(1.5 inch)LL thick", str(set(SR, 2, 0).note));
}

// Creep strength: every set carries its level as extra value and the
// total-strain note; the slots a level lacks stay empty; the curves of the
// levels whose master curve is the source's follow it.
TEST(AlAlloysP10, CreepStrengthSlotsAndLevels) {
  const double levels[] = {0.1, 0.2, 0.5, 1.0};
  int n = 0;
  for (int q = 0; q < 28; ++q)
    for (int o = 0; o < 9; ++o) {
      const BlockOfData* d = find(CS, q, o);
      if (!d) continue;
      ++n;
      EXPECT_EQ(levels[q % 4], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << "|" << o;
      EXPECT_EQ(0u, str(d->note).find("total (plastic + elastic) strain, "));
      if (!isMaster(CS, q, o)) {
        EXPECT_EQ(0.1, d->getTemperature(0));
        EXPECT_DOUBLE_EQ(labelTemperature(str(DataTest::orientationLabel(alloy(), CS, q, o))), d->getRefTemperatureK());
      }
    }
  EXPECT_EQ(158, n);
  for (int q : {2, 3}) EXPECT_EQ(nullptr, find(CS, q, 0));
  for (int o : {0, 1}) EXPECT_EQ(nullptr, find(CS, 4, o));
  EXPECT_EQ(nullptr, find(CS, 12, 0));
  EXPECT_EQ("tested at $$400F$$", str(DataTest::orientationLabel(alloy(), CS, 0, 1)));
  EXPECT_EQ("tested at $$300F$$", str(DataTest::orientationLabel(alloy(), CS, 1, 1)));
  expectCurvesFollowMaster(CS, 0, 5, {1, 2, 3, 4}, 0.01);
  expectCurvesFollowMaster(CS, 8, 6, {1, 2, 3, 4, 5}, 0.01);
  expectCurvesFollowMaster(CS, 12, 8, {2, 3, 4, 5, 6, 7}, 0.01);
  for (int q : {20, 21, 23}) expectCurvesFollowMaster(CS, q, 2, {0, 1}, 0.02);
  EXPECT_NEAR(344.356, valueAt(set(CS, 16, 0), CS, 1.0), 1e-6);
  EXPECT_NEAR(406.8, valueAt(set(CS, 8, 0), CS, 0.1), 0.05);
}

// Within a temper and test temperature a higher strain level takes a higher
// stress wherever both levels have a curve (the worked-out levels keep the
// order of the source's).
TEST(AlAlloysP10, HigherStrainLevelsTakeHigherStresses) {
  const char* suffixes[] = {", T3 temper",
                            ", T4 temper",
                            ", T6 temper",
                            ", T81 & T85 tempers",
                            ", T852 temper, forgings, LL(1 inch)LL",
                            ", T852 temper, forgings, LL(3 inch)LL",
                            ", T86 temper"};
  const char* levelText[] = {"0.1% ", "0.2% ", "0.5% ", "1% "};
  int compared = 0;
  for (const char* suffix : suffixes)
    for (int l = 0; l + 1 < 4; ++l) {
      const int lo = creepPhase(levelText[l], suffix), hi = creepPhase(levelText[l + 1], suffix);
      ASSERT_GE(lo, 0) << suffix;
      ASSERT_GE(hi, 0) << suffix;
      for (int o = 0; o < 9; ++o) {
        const BlockOfData* d = find(CS, lo, o);
        if (!d || isMaster(CS, lo, o)) continue;
        const std::string label = str(DataTest::orientationLabel(alloy(), CS, lo, o));
        for (int k = 0; k <= 12; ++k) {
          const double t = 0.1 * std::pow(d->getTemperature(d->getNumOfEqu()) / 0.1, k / 12.0);
          const BlockOfData* e = creepCurveAt(hi, label, t);
          if (!e) continue;
          ++compared;
          EXPECT_LT(valueAt(*d, CS, t), valueAt(*e, CS, t)) << suffix << " " << levelText[l] << label << " at " << t;
        }
      }
    }
  EXPECT_GT(compared, 500);
}

// Isochronous curves: from 0 MPa at zero strain to 1% strain; the time in the
// label, the note and the extra value alike; the note names the set's own
// lowest strain and, for the thicker T852 forgings, the master curves; the
// worked-out curves take at their breakpoints the creep strength of that
// level's curve at their temperature and time, where the curve reaches it.
TEST(AlAlloysP10, IsochronousCurves) {
  const double hours[] = {0.1, 1, 10, 100, 1000, 10000};
  const double hours3in[] = {0.1, 1, 10, 30, 100, 300, 1000, 3000, 10000};
  const char* levelText[] = {"0.1% ", "0.2% ", "0.5% ", "1% "};
  int n = 0, taken = 0;
  for (int q = 0; q < 36; ++q) {
    const std::string phase = str(DataTest::phaseLabel(alloy(), IC, q));
    const bool thick = AlAlloysTest::endsWith(phase, "LL(3 inch)LL");
    const std::string suffix = phase.substr(phase.find("total strain") + 12);
    const std::string label = phase.substr(0, phase.find(", "));
    for (int o = 0; o < 9; ++o) {
      const BlockOfData* d = find(IC, q, o);
      if (!d) continue;
      ++n;
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const double h = thick ? hours3in[o] : hours[o];
      EXPECT_EQ(h, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_DOUBLE_EQ(labelTemperature(phase), d->getRefTemperatureK());
      const std::string time = str(DataTest::orientationLabel(alloy(), IC, q, o));
      EXPECT_EQ(h >= 1000 ? FunctionsForDataInput::getValueAsStringWithCommas(h).text() + std::string(" h") : time,
                time);
      const int segments = d->getNumOfEqu();
      EXPECT_EQ(0.0, valueAt(*d, IC, 0.0));
      EXPECT_EQ(0.01, d->getTemperature(segments));
      const std::string note = str(d->note);
      EXPECT_TRUE(AlAlloysTest::endsWith(note, "data for " + time + ", total (plastic + elastic) strain")) << note;
      const double first = d->getTemperature(1);
      EXPECT_NE(std::string::npos,
                note.find(first == 0.001 ? "EE(1^-3)EE" : (first == 0.002 ? "EE(2^-3)EE" : "EE(5^-3)EE")));
      EXPECT_EQ(thick, note.find("calculated from") != std::string::npos);
      if (thick) continue;
      for (int k = 1; k <= segments; ++k) {
        const double strain = d->getTemperature(k);
        const int level = strain == 0.001 ? 0 : (strain == 0.002 ? 1 : (strain == 0.005 ? 2 : 3));
        const BlockOfData* c = creepCurveAt(creepPhase(levelText[level], suffix), label, h);
        if (!c) continue;
        ++taken;
        const double s = valueAt(*c, CS, h);
        if (std::fabs(valueAt(*d, IC, strain) - s) > 1e-6 * s) {
          EXPECT_TRUE(given(q, o)) << "strain " << strain << ": " << valueAt(*d, IC, strain) << " against " << s;
        }
      }
    }
  }
  EXPECT_EQ(182, n);
  EXPECT_GT(taken, 400);
  EXPECT_NEAR(268.91, valueAt(set(IC, 1, 0), IC, 0.001), 0.01);
  EXPECT_NEAR(365.44, valueAt(set(IC, 25, 0), IC, 0.001), 0.01);
  EXPECT_EQ(nullptr, find(IC, 29, 3));
}

// Stress over the minimum creep rate: the measured points as given, in their
// order, within the curve's range; the two-segment curves meet.
TEST(AlAlloysP10, CreepRateCurvesAndTheirPoints) {
  const int points[2][3] = {{10, 11, 8}, {10, 11, 8}};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << q << "|" << o);
      const Orientation* r = DataTest::orientation(alloy(), CRR, q, o);
      ASSERT_TRUE(r && r->hasRawData());
      const std::vector<FXString> raw = r->getRawData().getDataPoints();
      ASSERT_EQ(points[q][o], (int)raw.size());
      const BlockOfData& d = set(CRR, q, o);
      for (const FXString& p : raw) {
        const double rate = std::stod(str(p));
        EXPECT_GE(rate, d.getTemperature(0) * 0.999);
        EXPECT_LE(rate, d.getTemperature(d.getNumOfEqu()) * 1.001);
      }
    }
  EXPECT_EQ("1.111111E-08 344.8", str(DataTest::orientation(alloy(), CRR, 0, 0)->getRawData().getDataPoints()[5]));
  EXPECT_EQ("3.750000E-09 103.4", str(DataTest::orientation(alloy(), CRR, 1, 1)->getRawData().getDataPoints()[2]));
  EXPECT_NEAR(325.80, valueAt(set(CRR, 0, 0), CRR, 2.163985749674e-09), 0.01);
  EXPECT_NEAR(347.50, valueAt(set(CRR, 1, 0), CRR, 2.603299222952e-09), 0.01);
}
