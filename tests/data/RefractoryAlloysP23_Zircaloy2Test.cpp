// Zircaloy-2 (zDefineRefractoryAlloysP23): one record of 156 curves, its
// sets where they belong, the test temperatures converted at load, the
// crystal axes that average to the polycrystal, rupture on the two master
// curves, and one creep surface per sheet and temperature: isochronous
// curves through the creep strengths of the same time, under rupture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/TempConversion.h"
#include "data/HandbookCheckSupport.h"
#include "data/RefractoryAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace RefractoryAlloysTest;
using P = DefinePropNames;

const long ZR2 = 2379;
const Alloys& a() { return zircaloy2(); }
const Material& zr2() { return a().byId(ZR2); }

// The test temperature in degrees Celsius that a label names ("tested at
// $$425C$$..."), -1 when it names none.
int celsiusIn(const std::string& label) {
  int c = -1;
  return std::sscanf(label.c_str(), "tested at $$%dC$$", &c) == 1 ? c : -1;
}

TEST(RefractoryAlloysP23_Zircaloy2, AppendsOneRecordWithItsSetsByProperty) {
  Row row = {ZR2, "Zircaloy-2", "Zr", Per::WT, {}, 0, 0, 157, 0};
  row.literal = "bal. Zr, 1.49 Sn, 0.149 Fe, 0.124 Cr, 0.058 Ni, 0.12 O max (wt %)";
  expectRecords(a(), {row});
  EXPECT_EQ("R60802", str(zr2().getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes(0))));
  const std::map<int, int> SETS = {{0, 6},  {1, 1},  {2, 1},  {3, 1},  {4, 3},   {5, 1},   {8, 6},   {9, 1},
                                   {10, 1}, {11, 1}, {13, 1}, {16, 3}, {19, 1},  {20, 5},  {22, 12}, {24, 1},
                                   {25, 3}, {27, 1}, {28, 4}, {29, 1}, {30, 43}, {39, 46}, {51, 14}};
  std::map<int, int> counted;
  DataTest::forEachDataSet(zr2(), [&](int p, int q, int o, const BlockOfData& d) {
    ++counted[p];
    const char* code = p == P::TRUE_STRESS_TRUE_STRAIN ? "978" : p == P::CREEP_RATE ? "994" : "948";
    EXPECT_EQ(code, str(d.getAddEditHistoryVersionStr())) << p << " " << q << " " << o;
  });
  EXPECT_EQ(SETS, counted);
}

// Orientations stand for a direction, a surface, a time or a temperature:
// only those given exist.
TEST(RefractoryAlloysP23_Zircaloy2, SetsExistOnlyWhereGiven) {
  auto orientations = [](int p, int q) {
    std::set<int> found;
    for (int o = 0; o < 12; ++o)
      if (a().find(ZR2, p, q, o)) found.insert(o);
    return found;
  };
  EXPECT_EQ((std::set<int>{3, 4, 5}), orientations(P::CTE, 0));
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5}), orientations(P::DL_L, 0));
  EXPECT_EQ((std::set<int>{1, 2, 3, 4}), orientations(P::NORMAL_TOTAL_EMISSIVITY, 0));
  const std::set<int> ISOCHRONOUS[] = {{0, 1, 2, 3, 4}, {1, 2, 3, 4},       {1, 2, 3, 4, 5, 6},
                                       {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4},
                                       {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5},    {1, 2, 3, 4, 5, 6}};
  for (int q = 0; q < 9; ++q) EXPECT_EQ(ISOCHRONOUS[q], orientations(P::ISOCHRONOUS_CREEP, q)) << q;
  EXPECT_EQ(nullptr, a().find(ZR2, P::ISOCHRONOUS_CREEP, 9, 1));
  EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), orientations(P::CREEP_RATE, 1));
  EXPECT_EQ((std::set<int>{0, 1, 3, 4}), orientations(P::CREEP_RATE, 2));
  // The annealed bar is not of the sheet lot; every sheet creep set is.
  const std::string lot = str(a().at(ZR2, P::STRESS_RUPTURE, 0, 0).getComposition());
  EXPECT_FALSE(lot.empty());
  for (int p : {P::STRESS_RUPTURE, P::CREEP_STRENGTH, P::ISOCHRONOUS_CREEP, P::CREEP_RATE})
    for (int q = 0; q < 12; ++q)
      for (int o = 0; o < 7; ++o)
        if (const BlockOfData* d = a().find(ZR2, p, q, o)) {
          EXPECT_EQ(p == P::CREEP_RATE && q == 2 ? "" : lot, str(d->getComposition())) << p << " " << q << " " << o;
        }
}

// Every creep and flow set at a test temperature stores the label's
// Celsius value converted; the extra value is the strain of a creep
// strength and the hours of an isochronous curve ("1,000 h" is 1000).
TEST(RefractoryAlloysP23_Zircaloy2, TestTemperaturesAreConvertedAtLoad) {
  int sets = 0;
  DataTest::forEachDataSet(zr2(), [&](int p, int q, int o, const BlockOfData& d) {
    const std::set<int> AT_TEST_TEMPERATURES = {P::TRUE_STRESS_TRUE_STRAIN, P::STRESS_RUPTURE, P::CREEP_STRENGTH,
                                                P::ISOCHRONOUS_CREEP, P::CREEP_RATE};
    if (!AT_TEST_TEMPERATURES.count(p)) return;
    SCOPED_TRACE(testing::Message() << p << " " << q << " " << o);
    const std::string phase = a().phaseLabel(ZR2, p, q), orient = a().orientationLabel(ZR2, p, q, o);
    const double extra = d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
    if (orient == str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE)) {
      EXPECT_EQ(0.0, d.getRefTemperatureK());
      return;
    }
    const int c = celsiusIn(p == P::ISOCHRONOUS_CREEP ? phase : orient);
    ASSERT_GT(c, 0);
    EXPECT_EQ(TempConversion::convertCtoK(c), d.getRefTemperatureK());
    if (p == P::CREEP_STRENGTH) {
      EXPECT_EQ(std::stod(phase), extra);
    }
    if (p == P::STRESS_RUPTURE || p == P::CREEP_RATE) {
      EXPECT_EQ(1e10, extra);
    }
    if (p == P::ISOCHRONOUS_CREEP) {
      std::string hours = orient;
      hours.erase(std::remove(hours.begin(), hours.end(), ','), hours.end());
      EXPECT_EQ(std::stod(hours), extra);
      EXPECT_EQ(0.0, DataChecker::value(d, p, 0));
    }
    ++sets;
  });
  EXPECT_EQ(3 + 10 + 43 + 46 + 14, sets);
  EXPECT_EQ("1,000 h", a().orientationLabel(ZR2, P::ISOCHRONOUS_CREEP, 2, 6));
}

// Every isochronous curve rises with strain from the origin, every creep
// strength falls with time and stays positive.
TEST(RefractoryAlloysP23_Zircaloy2, CreepCurvesRunTheRightWay) {
  int curves = 0;
  DataTest::forEachDataSet(zr2(), [&](int p, int q, int o, const BlockOfData& d) {
    if (p != P::ISOCHRONOUS_CREEP && p != P::CREEP_STRENGTH) return;
    const bool strength = p == P::CREEP_STRENGTH;
    HandbookCheck::Family::expectMonotone(zr2(), p, q, o, d, strength, 0.0, NAN, strength);
    ++curves;
  });
  EXPECT_EQ(46 + 43, curves);
}

// The resistivity curve serves the conductivity, whose note says so.
TEST(RefractoryAlloysP23_Zircaloy2, ResistivityServesConductivity) {
  expectPair(zr2(), P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, 0, -1, "");
  const std::string note = str(a().at(ZR2, P::ELECTRICAL_RESISTIVITY, 0).getNote());
  EXPECT_EQ(note + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
            str(a().at(ZR2, P::ELECTRICAL_CONDUCTIVITY, 0).getNote()));
}

// Two a axes and one c axis make the polycrystal: through the alpha phase,
// the transformation and the beta phase, and so do their mean coefficients.
TEST(RefractoryAlloysP23_Zircaloy2, CrystalAxesAverageToThePolycrystal) {
  for (int p : {P::DL_L, P::MTE}) {
    for (double T = 300; T <= 1500; T += 10) {
      auto at = [&](int o) { return DataChecker::value(a().at(ZR2, p, 0, o), p, T); };
      EXPECT_NEAR(at(0), (2 * at(1) + at(2)) / 3, 1e-3 * std::fabs(at(0))) << p << " " << T;
    }
  }
  // The c axis expands most in the alpha phase, the a axis least.
  EXPECT_GT(DataChecker::value(a().at(ZR2, P::DL_L, 0, 2), P::DL_L, 1000),
            2 * DataChecker::value(a().at(ZR2, P::DL_L, 0, 1), P::DL_L, 1000));
}

// The flow curves at 350 C start at their yield strength and reach the true
// stress at uniform elongation, UTS (1 + e_u), at ln(1 + e_u) or where
// they end just before it.
TEST(RefractoryAlloysP23_Zircaloy2, FlowCurvesMeetTheirTensileValues) {
  struct Flow {
    int orientation;
    double uts, ys, uniform;
  };
  for (const Flow& f : {Flow{0, 189, 140, 6.5}, Flow{1, 186, 134, 14}, Flow{2, 202, 165, 16}}) {
    const BlockOfData& d = a().at(ZR2, P::TRUE_STRESS_TRUE_STRAIN, 0, f.orientation);
    EXPECT_NEAR(f.ys, DataChecker::value(d, P::TRUE_STRESS_TRUE_STRAIN, 0), 0.02 * f.ys) << f.orientation;
    const double eu = std::log(1 + f.uniform / 100), end = d.getTemperature(d.getNumOfEqu());
    if (eu - end > 0.01) continue;  // the 6.3e-5/s curve stops at 4 %
    EXPECT_NEAR(f.uts * (1 + f.uniform / 100), DataChecker::value(d, P::TRUE_STRESS_TRUE_STRAIN, std::fmin(eu, end)),
                0.015 * f.uts * (1 + f.uniform / 100))
        << f.orientation;
  }
}

TEST(RefractoryAlloysP23_Zircaloy2, RuptureFollowsTheMasterCurves) {
  expectFamiliesFollowMasters(a(), {{ZR2, P::STRESS_RUPTURE, 0, 5, 19, 423, 774, 10, 0.10, true},
                                    {ZR2, P::STRESS_RUPTURE, 1, 5, 20.5, 423, 774, 10, 0.01, true}});
}

// Per sheet and test temperature: each isochronous curve meets the creep
// strength of its time at that strain within 1 %; the creep strength stays
// under the rupture line of the same time.
TEST(RefractoryAlloysP23_Zircaloy2, IsochronousCurvesMeetTheCreepStrengths) {
  auto sheetOf = [](const std::string& label) { return label.substr(label.rfind(", ") + 2); };
  int compared = 0, underRupture = 0;
  for (int q = 0; q < 12; ++q) {
    for (int o = 0; o < 5; ++o) {
      const BlockOfData* c = a().find(ZR2, P::CREEP_STRENGTH, q, o);
      if (!c) continue;
      const std::string sheet = sheetOf(a().phaseLabel(ZR2, P::CREEP_STRENGTH, q));
      const int celsius = celsiusIn(a().orientationLabel(ZR2, P::CREEP_STRENGTH, q, o));
      const double strain = c->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() / 100;
      const double t0 = c->getTemperature(0), t1 = c->getTemperature(c->getNumOfEqu());
      for (int iq = 0; iq < 9; ++iq) {
        const std::string label = a().phaseLabel(ZR2, P::ISOCHRONOUS_CREEP, iq);
        if (celsiusIn(label) != celsius || sheetOf(label) != sheet) continue;
        for (int io = 0; io < 7; ++io) {
          const BlockOfData* d = a().find(ZR2, P::ISOCHRONOUS_CREEP, iq, io);
          if (!d) continue;
          const double hours = d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz();
          if (hours < t0 || hours > t1 || strain > d->getTemperature(d->getNumOfEqu())) continue;
          EXPECT_NEAR(
              1.0,
              DataChecker::value(*c, P::CREEP_STRENGTH, hours) / DataChecker::value(*d, P::ISOCHRONOUS_CREEP, strain),
              0.01)
              << q << " " << o << ": " << iq << " " << io;
          ++compared;
        }
      }
      // The rupture lines of each sheet are at 150, 230, 345, 425 and 500 C.
      const int line = (celsius > 150) + (celsius > 230) + (celsius > 345) + (celsius > 425);
      const BlockOfData& rupture = a().at(ZR2, P::STRESS_RUPTURE, sheet == "annealed sheet" ? 0 : 1, line);
      ASSERT_EQ(celsius, celsiusIn(a().orientationLabel(ZR2, P::STRESS_RUPTURE, 0, line)));
      const double r0 = std::fmax(t0, rupture.getTemperature(0));
      const double r1 = std::fmin(t1, rupture.getTemperature(rupture.getNumOfEqu()));
      for (int k = 0; k <= 20 && r1 > r0; ++k) {
        const double t = r0 * std::pow(r1 / r0, k / 20.0);
        EXPECT_LT(DataChecker::value(*c, P::CREEP_STRENGTH, t), DataChecker::value(rupture, P::STRESS_RUPTURE, t))
            << q << " " << o << " " << t << " h";
      }
      ++underRupture;
    }
  }
  EXPECT_EQ(43, underRupture);
  EXPECT_EQ(205, compared);
}

// The creep-rate curves keep their measured points and their segments meet
// at the given rates.
TEST(RefractoryAlloysP23_Zircaloy2, CreepRateCurvesMeetAtTheirBreakpoints) {
  const int POINTS[3][5] = {{10, 8, 8, 8, 9}, {9, 9, 7, 8, 8}, {3, 4, 0, 2, 4}};
  for (int q = 0; q < 3; ++q) {
    for (int o = 0; o < 5; ++o) {
      SCOPED_TRACE(testing::Message() << q << " " << o);
      const Orientation* slot = a().orientation(ZR2, P::CREEP_RATE, q, o);
      if (!POINTS[q][o]) {
        EXPECT_EQ(nullptr, slot);
        continue;
      }
      ASSERT_TRUE(slot && slot->hasRawData());
      FXArray<double> x, y;
      RawData::getData(slot->getRawData().getDataPoints(), &x, &y);
      EXPECT_EQ(POINTS[q][o], x.no());
      const BlockOfData& d = *slot->getDataSet();
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double r = d.getTemperature(k);
        FormattedEquation left, right;
        left.setEquation(1.0, P::CREEP_RATE, 0, d.getEquationType(), d.getEquation(k - 1), false, 1.0);
        right.setEquation(1.0, P::CREEP_RATE, 0, d.getEquationType(), d.getEquation(k), false, 1.0);
        EXPECT_NEAR(1.0, left.value(r) / right.value(r), 1e-6) << r;
      }
    }
  }
}

}  // namespace
