// The aluminium-magnesium-silicon alloy 6101 behind its separator: the
// record, the expansion block and the family's elastic constants, tensile
// and yield strength of five tempers after a 10,000 h hold, stress rupture
// with a master curve per temper, and the creep strength and isochronous
// creep of its tempers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "support/LarsonMillerCheck.h"

using namespace AlAlloysTest;

namespace {

constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

/// The separator and alloy 6101 (unique ID 74), loaded on their own at
/// index 900.
const SingleAlloy& p39() {
  static const SingleAlloy s(39, 900, 74);
  return s;
}
const Material& alloy() { return p39().record(); }
const BlockOfData& at(int property, int phase, int orientation = -1) { return p39().set(property, phase, orientation); }
std::string phaseName(int property, int phase) { return p39().phaseName(property, phase); }
std::string orientationName(int property, int phase, int orientation) {
  return p39().orientationName(property, phase, orientation);
}
double F(double fahrenheit) { return TempConversion::convertFtoK(fahrenheit); }
double C(double celsius) { return TempConversion::convertCtoK(celsius); }

const char* TEMPERS[] = {"T6 temper", "T61 temper", "T63 temper", "T64 temper", "T8 temper"};

/// The test temperatures of the rupture curves and of most creep curves.
const double KELVIN[] = {F(75), C(100), F(300), F(350), F(400)};
const char* KELVIN_LABELS[] = {"tested at $$75F$$", "tested at $$100C$$", "tested at $$300F$$", "tested at $$350F$$",
                               "tested at $$400F$$"};

/// The durations 0.1 h to 1,000 h of the isochronous curves given directly,
/// and their labels.
const double HOURS[] = {0.1, 1, 10, 100, 1000};
const char* HOUR_LABELS[] = {"0.1 h", "1 h", "10 h", "100 h", "1,000 h"};

/// A creep-strength master curve: its place, constant, range and spread
/// (per cent).
struct Master {
  int phase, orientation;
  double constant, x0, x1;
  int spread;
};

/// Expects a master curve's orientation, range, constant, fitted
/// temperatures and the phase's label, note and level.
void expectMaster(const Master& m, const char* temper) {
  const BlockOfData& d = at(CS, m.phase, m.orientation);
  EXPECT_EQ("Master curve (LMP)", orientationName(CS, m.phase, m.orientation));
  EXPECT_EQ("calculated from the creep strength data", str(d.getReference()));
  EXPECT_EQ(6, (int)d.getEquationType());
  EXPECT_EQ(0.0, d.getRefTemperatureK());
  EXPECT_EQ(m.constant, d.getLMP_Constant()) << m.phase;
  EXPECT_EQ(297, d.getLMP_MinT());
  EXPECT_EQ(478, d.getLMP_MaxT());
  EXPECT_EQ(m.spread, d.getLMP_info().getPercentSpread()) << m.phase;
  EXPECT_EQ(m.x0, d.getTemperature(0)) << m.phase;
  EXPECT_EQ(m.x1, lastBreakpoint(d)) << m.phase;
  EXPECT_EQ(str(at(CS, m.phase, 0).getNote()), str(d.getNote()));
  EXPECT_EQ(extraOf(at(CS, m.phase, 0)), extraOf(d));
  EXPECT_EQ(std::string("total (plastic + elastic) strain, ") + temper, str(d.getNote()));
}

/// Expects the creep-strength curves of a temper (phases `first` to
/// `first` + 3, orientations at `kelvin`, last breakpoints `ends`): the
/// level's label, strain, note and reference temperature, each level above
/// the one below at every temperature.
void expectCreepLevels(int first, const char* temper, const std::vector<double>& kelvin,
                       const std::vector<std::vector<double>>& ends) {
  const char* prefixes[] = {"0.1% ", "0.2% ", "0.5% ", "1% "};
  for (int l = 0; l < 4; ++l) {
    const int q = first + l;
    EXPECT_EQ(std::string(prefixes[l]) + "total strain, " + temper, phaseName(CS, q));
    for (size_t o = 0; o < kelvin.size(); ++o) {
      const BlockOfData& d = at(CS, q, (int)o);
      EXPECT_EQ(kelvin[o], d.getRefTemperatureK()) << q << "|" << o;
      EXPECT_EQ(CREEP_LEVELS[l], extraOf(d));
      EXPECT_EQ(7, (int)d.getEquationType());
      EXPECT_EQ(1, d.getNumOfEqu());
      EXPECT_EQ(0.1, d.getTemperature(0));
      EXPECT_EQ(ends[l][o], lastBreakpoint(d)) << q << "|" << o;
      EXPECT_EQ(std::string("total (plastic + elastic) strain, ") + temper, str(d.getNote()));
      if (l > 0) expectCreepLevelAbove(d, at(CS, q - 1, (int)o));
    }
  }
}

/// Expects the isochronous curves of one temperature given directly
/// (phase `q`, `durations` of them from 0.1 h): their labels, durations,
/// temperature and note, the shape, and that each lies below the one of
/// the shorter time at every breakpoint.
void expectDirectIsochronous(int q, const char* temper, double kelvin, int durations) {
  EXPECT_EQ(durations, orientations(alloy(), IC, q)) << q;
  for (int o = 0; o < durations; ++o) {
    const BlockOfData& d = at(IC, q, o);
    EXPECT_EQ(HOUR_LABELS[o], orientationName(IC, q, o));
    EXPECT_EQ(HOURS[o], extraOf(d));
    EXPECT_EQ(kelvin, d.getRefTemperatureK());
    EXPECT_EQ(0u, str(d.getNote()).find(std::string(temper) + ", the data between 0 and EE("));
    EXPECT_NE(std::string::npos, str(d.getNote()).find(", data for " + std::string(HOUR_LABELS[o]) + ", total"));
    expectIsochronousShape(d, nullptr);
    if (o == 0) continue;
    const BlockOfData& shorter = at(IC, q, o - 1);
    for (int k = 1; k <= d.getNumOfEqu(); ++k) {
      const double strain = d.getTemperature(k);
      EXPECT_LT(valueAt(d, IC, strain), valueAt(shorter, IC, strain)) << q << "|" << o << " at " << strain;
    }
  }
}

/// Expects an isochronous curve to pass at each breakpoint through the
/// creep strength of that level (phase `first` + level, orientation `o`)
/// at its duration, from level `fromLevel` on.
void expectIsochronousOnCreep(const BlockOfData& d, int first, int o, int fromLevel = 0) {
  for (int k = 1; k <= d.getNumOfEqu(); ++k) {
    const double strain = d.getTemperature(k);
    if (creepLevelOfStrain(strain) < fromLevel) continue;
    const BlockOfData& creep = at(CS, first + creepLevelOfStrain(strain), o);
    const double v = valueAt(d, IC, strain);
    EXPECT_NEAR(valueAt(creep, CS, extraOf(d)), v, 1e-4 * v) << extraOf(d) << " h at " << strain;
  }
}

}  // namespace

TEST(AlAlloysP39, TheSeparatorAndTheRecordOf6101) {
  const Grades& g = p39().grades();
  ASSERT_EQ(g.start() + 2, g.end());
  expectSeparator(g.record(0));
  const Material& m = alloy();
  EXPECT_EQ(&m, &g.record(1));
  expectRecord(m, {74,
                   "6101",
                   {{0, "A96101"},
                    {2, "E-AlMgSi / E-Al1MgSi0.5 / EAlMgSi"},
                    {1, "3.2307"},
                    {3, "A6101PB / A6101SB / A6101SBC / A6101TB"}},
                   "91E",
                   str(m.getComposition()).c_str(),
                   888.15,
                   928.15,
                   347});
  EXPECT_EQ(0u, str(m.getComposition()).find("bal. Al, (0.3-0.7) Si, (0.35-0.8) Mg"));
  // clang-format off
  const PropertySets rows[] = {{DLL, 1}, {CTE, 1}, {RHO, 1}, {MTE, 1}, {E, 1}, {G, 1}, {NU, 1}, {B, 1},
                               {UTS, 5}, {YS, 5},  {SR, 30},  {CS, 108}, {IC, 191}};
  // clang-format on
  EXPECT_EQ(347, expectSetsPerProperty(m, rows));
  EXPECT_EQ("74|0|0|-1", str(at(DLL, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("74|13|3|0", str(at(YS, 3, 0).getDatasetUniqueIdentifierStr()));
}

// The handbook's expansion to 573.16 K (dL/L zero at 293 K, the coefficient
// its derivative) and the family's elastic constants of 6063.
TEST(AlAlloysP39, ExpansionAndElasticConstants) {
  EXPECT_NEAR(0.0, valueAt(at(DLL, 0), DLL, 293), 1e-10);
  for (int p : {DLL, CTE, RHO, MTE}) {
    EXPECT_EQ(223.0, at(p, 0).getTemperature(0)) << p;
    EXPECT_EQ(573.16, lastBreakpoint(at(p, 0))) << p;
  }
  for (int s = 0; s <= 35; ++s) {
    const double t = 223 + 10 * s, h = 0.5;
    const double slope = (valueAt(at(DLL, 0), DLL, t + h) - valueAt(at(DLL, 0), DLL, t - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(at(CTE, 0), CTE, t), 1e-10) << t;
  }
  const SingleAlloy alloy6063(37, 940, 71);
  for (int p : {E, G, NU, B}) {
    expectSameCurve(alloy6063.set(p, 0), at(p, 0));
    EXPECT_EQ(str(alloy6063.set(p, 0).getNote()), str(at(p, 0).getNote()));
    EXPECT_EQ(773.16, lastBreakpoint(at(p, 0)));
  }
  EXPECT_EQ(str(alloy6063.set(DLL, 0).getNote()), str(at(DLL, 0).getNote()));
  EXPECT_EQ("", str(at(MTE, 0).getNote()));
}

// Strength after a 10,000 h hold: five tempers at the same phases in both
// properties from 77 K to 643.16 K, continuous, the yield below the
// tensile strength; the tensile strengths end alike, as do the yield
// strengths of T6, T61 and T63; the flat yield of T61 and T64.
TEST(AlAlloysP39, StrengthAfterAHold) {
  for (int q = 0; q < 5; ++q) {
    for (int p : {UTS, YS}) {
      const BlockOfData& d = at(p, q, 0);
      EXPECT_EQ(TEMPERS[q], phaseName(p, q));
      EXPECT_EQ(1, orientations(alloy(), p, q));
      EXPECT_EQ("10,000 h hold", orientationName(p, q, 0));
      EXPECT_EQ(std::string(TEMPERS[q]) + ", value after hold of 10,000 h" + (p == YS ? ", 0.2% offset" : ""),
                str(d.getNote()));
      EXPECT_EQ(77.0, d.getTemperature(0));
      EXPECT_EQ(643.16, lastBreakpoint(d));
      EXPECT_EQ(0.0, d.getRefTemperatureK());
      expectPiecesJoin(d, p, 0.005);
    }
    const BlockOfData &u = at(UTS, q, 0), &y = at(YS, q, 0);
    for (int s = 0; s <= 100; ++s) {
      const double t = 77 + (643.16 - 77) * s / 100;
      EXPECT_LT(valueAt(y, YS, t), valueAt(u, UTS, t)) << q << " at " << t;
    }
    EXPECT_EQ(str(at(UTS, 0, 0).getEquation(2)), str(u.getEquation(u.getNumOfEqu() - 1))) << q;
  }
  for (int q : {1, 2}) EXPECT_EQ(str(at(YS, 0, 0).getEquation(3)), str(at(YS, q, 0).getEquation(4 - (q == 2))));
  EXPECT_EQ(str(at(YS, 0, 0).getEquation(2)), str(at(YS, 2, 0).getEquation(2)));
  EXPECT_EQ(valueAt(at(YS, 1, 0), YS, 246), valueAt(at(YS, 1, 0), YS, 372));
  EXPECT_EQ(valueAt(at(YS, 3, 0), YS, 297), valueAt(at(YS, 3, 0), YS, 422));
  EXPECT_EQ(nullptr, p39().find(UTS, 0, 1));
}

// Rupture: five tempers at five temperatures from 0.1 h to 1000 h, each
// with its master curve last, whose constant, range and temperatures the
// curves at temperature follow within 10%; the T63 curves at 300 F and
// 350 F are T6's.
TEST(AlAlloysP39, StressRupture) {
  const struct {
    double constant, x0, x1;
    int spread;
  } masters[] = {
      {20, 5.63, 10.99, 5}, {18, 5.04, 10.04, 5}, {19, 5.33, 10.51, 5}, {22, 6.22, 11.95, 5}, {20, 5.63, 10.99, 10}};
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(6, orientations(alloy(), SR, q)) << q;
    const BlockOfData& m = at(SR, q, 5);
    EXPECT_EQ("Master curve (LMP)", orientationName(SR, q, 5));
    EXPECT_EQ("calculated from the stress-rupture data", str(m.getReference()));
    EXPECT_EQ(masters[q].constant, m.getLMP_Constant());
    EXPECT_EQ(297, m.getLMP_MinT());
    EXPECT_EQ(478, m.getLMP_MaxT());
    EXPECT_EQ(masters[q].spread, m.getLMP_info().getPercentSpread());
    EXPECT_EQ(masters[q].x0, m.getTemperature(0));
    EXPECT_EQ(masters[q].x1, lastBreakpoint(m));
    EXPECT_EQ(0.0, m.getRefTemperatureK());
    EXPECT_EQ(TEMPERS[q], str(m.getNote()));
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = at(SR, q, o);
      EXPECT_EQ(KELVIN_LABELS[o], orientationName(SR, q, o));
      EXPECT_EQ(KELVIN[o], d.getRefTemperatureK());
      EXPECT_EQ(TEMPERS[q], str(d.getNote()));
      EXPECT_EQ(str(at(SR, 0, 0).getReference()), str(d.getReference()));
      EXPECT_EQ(0.1, d.getTemperature(0));
      EXPECT_EQ(1000.0, lastBreakpoint(d));
      for (int s = 0; s <= 8; ++s) {
        const double h = 0.1 * std::pow(1e4, s / 8.0), v = valueAt(d, SR, h);
        const double x = LarsonMillerCheck::parameter(KELVIN[o], masters[q].constant, h);
        EXPECT_NEAR(v, valueAt(m, SR, x), 0.1 * v) << q << "|" << o << " at " << h;
      }
    }
  }
  for (int o : {2, 3}) expectSameCurve(at(SR, 0, o), at(SR, 2, o));
}

// The T6 temper: creep strength at 75 F to 400 F with a master curve per
// level, each level above the one below and below the rupture strength
// (at 350 F the source's 1% stress after 1000 h lies just above it);
// isochronous curves after 0.1 h to 1,000 h, those at 100 C the 75 F
// curves, those from 300 F through the creep strengths of their time, the
// 1,000 h curves at 350 F and 400 F from 0.2% where the 0.1% curves stop
// at 100 h.
TEST(AlAlloysP39, CreepOfTheT6Temper) {
  const std::vector<double> full(5, 1000), shortest = {1000, 1000, 1000, 100, 100};
  expectCreepLevels(0, "T6 temper", {KELVIN[0], KELVIN[1], KELVIN[2], KELVIN[3], KELVIN[4]},
                    {shortest, full, full, full});
  const Master masters[] = {
      {0, 5, 16, 4.45, 8.6, 10}, {1, 5, 17, 4.75, 9.56, 10}, {2, 5, 20, 5.64, 10.99, 10}, {3, 5, 22, 6.23, 11.95, 5}};
  for (const Master& m : masters) {
    EXPECT_EQ(6, orientations(alloy(), CS, m.phase));
    expectMaster(m, "T6 temper");
  }
  const CreepAndRupture rupture[] = {{0, 3, 0}};
  EXPECT_EQ(20, expectRuptureAboveCreep(alloy(), rupture, {{3, 3}}));
  const double kelvin[] = {F(75), C(100), F(300), F(350), F(400)};
  for (int q = 0; q < 5; ++q) {
    EXPECT_EQ(std::string(KELVIN_LABELS[q]) + ", total strain, T6 temper", phaseName(IC, q));
    expectDirectIsochronous(q, "T6 temper", kelvin[q], 5);
  }
  for (int o = 0; o < 5; ++o) {
    ElementTest::expectSameSegments(at(IC, 0, o), at(IC, 1, o));
    EXPECT_EQ(str(at(IC, 0, o).getNote()), str(at(IC, 1, o).getNote()));
  }
  for (int q = 2; q < 5; ++q)
    for (int o = 0; o < 5; ++o) expectIsochronousOnCreep(at(IC, q, o), 0, q);
  for (int q = 3; q < 5; ++q) {
    EXPECT_EQ(3, at(IC, q, 4).getNumOfEqu());
    EXPECT_EQ(0.002, at(IC, q, 4).getTemperature(1));
    EXPECT_NE(std::string::npos, str(at(IC, q, 4).getNote()).find("EE(2^-3)EE"));
  }
  EXPECT_EQ(1000.0, extraOf(at(IC, 0, 4)));
}

// The T61 temper on the phases after T6's: creep strength at 75 F to 400 F,
// the 1% level alone with a master curve, each level above the one below
// and below the rupture strength; isochronous curves after 0.1 h to 1,000 h
// through the creep strengths of their time, the 1,000 h curves at 350 F
// and 400 F from 0.2%.
TEST(AlAlloysP39, CreepOfTheT61Temper) {
  const std::vector<double> full(5, 1000), shortest = {1000, 1000, 1000, 100, 100};
  expectCreepLevels(4, "T61 temper", {KELVIN[0], KELVIN[1], KELVIN[2], KELVIN[3], KELVIN[4]},
                    {shortest, full, full, full});
  for (int q = 4; q < 7; ++q) EXPECT_EQ(5, orientations(alloy(), CS, q)) << q;
  EXPECT_EQ(6, orientations(alloy(), CS, 7));
  expectMaster({7, 5, 18, 5.04, 10.03, 10}, "T61 temper");
  const CreepAndRupture rupture[] = {{4, 7, 1}};
  EXPECT_EQ(20, expectRuptureAboveCreep(alloy(), rupture));
  for (int i = 0; i < 5; ++i) {
    const int q = 5 + i;
    EXPECT_EQ(std::string(KELVIN_LABELS[i]) + ", total strain, T61 temper", phaseName(IC, q));
    expectDirectIsochronous(q, "T61 temper", KELVIN[i], 5);
    for (int o = 0; o < 5; ++o) expectIsochronousOnCreep(at(IC, q, o), 4, i);
  }
  for (int q : {8, 9}) {
    EXPECT_EQ(3, at(IC, q, 4).getNumOfEqu());
    EXPECT_NE(std::string::npos, str(at(IC, q, 4).getNote()).find("EE(2^-3)EE"));
  }
}

// The T63 temper: creep strength at 75 F to 400 F with a master curve per
// level (C 20), each level above the one below and below the rupture
// strength (the source's 1% master curve lies above its rupture curve at
// 350 F after about 50 h); isochronous curves from 75 F to 400 F on the
// ladder of times up to the last whose parameter stays within the 0.1%
// master curve's range, through the master curves of their levels.
TEST(AlAlloysP39, CreepOfTheT63Temper) {
  const std::vector<double> full(5, 1000), shortest = {1000, 1000, 1000, 100, 100};
  expectCreepLevels(8, "T63 temper", {KELVIN[0], KELVIN[1], KELVIN[2], KELVIN[3], KELVIN[4]},
                    {shortest, full, full, full});
  const Master masters[] = {{8, 5, 20, 5.64, 10.51, 15},
                            {9, 5, 20, 5.64, 10.99, 10},
                            {10, 5, 20, 5.64, 10.99, 10},
                            {11, 5, 20, 5.64, 10.99, 5}};
  for (const Master& m : masters) expectMaster(m, "T63 temper");
  const CreepAndRupture rupture[] = {{8, 11, 2}};
  EXPECT_EQ(20, expectRuptureAboveCreep(alloy(), rupture, {{11, 3}}));
  const std::vector<CreepRecipeBlock::Isochronous> ladder = {{F(75), 0, 12}, {C(100), 0, 12}, {F(250), 0, 12},
                                                             {F(300), 0, 9}, {F(350), 0, 6},  {F(400), 0, 4}};
  EXPECT_EQ(61, expectCreepRecipe(alloy(), {8, 10, {KELVIN[0], KELVIN[1], KELVIN[2], KELVIN[3], KELVIN[4]}, ladder}));
  for (size_t i = 0; i < ladder.size(); ++i) {
    const BlockOfData& d = at(IC, 10 + (int)i, 0);
    EXPECT_EQ(0u, str(d.getNote())
                      .find("T63 temper, calculated from the creep strength Larson-Miller parameter, "
                            "the data between 0 and EE(1^-3)EE strain"));
    const double last = LarsonMillerCheck::parameter(ladder[i].kelvin, 20, ISOCHRONOUS_LADDER[ladder[i].last]);
    EXPECT_LE(last, 10.51);
    if (ladder[i].last < 12) {
      EXPECT_GT(LarsonMillerCheck::parameter(ladder[i].kelvin, 20, ISOCHRONOUS_LADDER[ladder[i].last + 1]), 10.51);
    }
  }
  EXPECT_EQ("tested at $$250F$$, total strain, T63 temper", phaseName(IC, 12));
  EXPECT_EQ("1,000,000 h", orientationName(IC, 10, 12));
  EXPECT_EQ("300 h", orientationName(IC, 10, 5));
  EXPECT_EQ(nullptr, p39().find(IC, 15, 5));
  EXPECT_EQ(nullptr, p39().find(IC, 13, 10));
}

// The T64 temper, tested at 75 F, 100 C, 300 F and 400 F (no creep data at
// 350 F): creep strength with a master curve per level, the 0.2% one with
// C 23.5, each level above the one below and below the rupture strength;
// isochronous curves on the ladder of times of the T63 temper through the
// master curves of their levels.
TEST(AlAlloysP39, CreepOfTheT64Temper) {
  const std::vector<double> kelvin = {KELVIN[0], KELVIN[1], KELVIN[2], KELVIN[4]}, full(4, 1000),
                            shorter = {1000, 1000, 1000, 100};
  expectCreepLevels(12, "T64 temper", kelvin, {shorter, shorter, full, full});
  const Master masters[] = {{12, 4, 20, 5.64, 10.51, 10},
                            {13, 4, 23.5, 6.68, 12.18, 10},
                            {14, 4, 20, 5.64, 10.99, 10},
                            {15, 4, 20, 5.64, 10.99, 10}};
  for (const Master& m : masters) expectMaster(m, "T64 temper");
  EXPECT_EQ("tested at $$400F$$", orientationName(CS, 12, 3));
  const CreepAndRupture rupture[] = {{12, 15, 3}};
  EXPECT_EQ(16, expectRuptureAboveCreep(alloy(), rupture));
  const std::vector<CreepRecipeBlock::Isochronous> ladder = {{F(75), 0, 12}, {C(100), 0, 12}, {F(250), 0, 12},
                                                             {F(300), 0, 9}, {F(350), 0, 6},  {F(400), 0, 4}};
  EXPECT_EQ(61, expectCreepRecipe(alloy(), {12, 16, kelvin, ladder}));
  int compared = 0;
  for (size_t i = 0; i < ladder.size(); ++i)
    for (int o = 0; o <= ladder[i].last; ++o) {
      const BlockOfData& d = at(IC, 16 + (int)i, o);
      EXPECT_EQ(0u, str(d.getNote()).find("T64 temper, calculated from the creep strength Larson-Miller parameter, "));
      expectPiecesJoin(d, IC, 1e-6);
      compared += expectIsochronousOnMasters(alloy(), d, 12, 4, ladder[i].kelvin, ISOCHRONOUS_LADDER[o], 1e-7);
    }
  EXPECT_EQ(4 * 61, compared);
  EXPECT_EQ("tested at $$350F$$, total strain, T64 temper", phaseName(IC, 20));
  EXPECT_EQ(nullptr, p39().find(IC, 19, 10));
  EXPECT_EQ(nullptr, p39().find(CS, 12, 5));
}

// The T8 temper, tested at 75 F, 100 C, 300 F and 400 F: creep strength of
// four levels, the upper three with master curves of their own constants,
// the low levels ending early at the higher temperatures, each level above
// the one below and below the rupture strength; isochronous curves through
// the creep strengths of their time from the lowest level that reaches it,
// none after 1,000 h at 400 F.
TEST(AlAlloysP39, CreepOfTheT8Temper) {
  const std::vector<double> kelvin = {KELVIN[0], KELVIN[1], KELVIN[2], KELVIN[4]};
  const std::vector<std::vector<double>> ends = {
      {1000, 1000, 10, 1}, {1000, 1000, 100, 10}, {1000, 1000, 1000, 100}, {1000, 1000, 1000, 1000}};
  expectCreepLevels(16, "T8 temper", kelvin, ends);
  EXPECT_EQ(4, orientations(alloy(), CS, 16));
  const Master masters[] = {{17, 4, 14, 3.86, 7.17, 10}, {18, 4, 17, 4.75, 9.08, 10}, {19, 4, 20, 5.64, 10.99, 10}};
  for (const Master& m : masters) {
    EXPECT_EQ(5, orientations(alloy(), CS, m.phase));
    expectMaster(m, "T8 temper");
  }
  const CreepAndRupture rupture[] = {{16, 19, 4}};
  EXPECT_EQ(16, expectRuptureAboveCreep(alloy(), rupture));
  const int durations[] = {5, 5, 5, 4};
  for (int i = 0; i < 4; ++i) {
    const int q = 22 + i, o = i == 3 ? 4 : i;
    EXPECT_EQ(std::string(KELVIN_LABELS[o]) + ", total strain, T8 temper", phaseName(IC, q));
    expectDirectIsochronous(q, "T8 temper", KELVIN[o], durations[i]);
    for (int r = 0; r < durations[i]; ++r) {
      const BlockOfData& d = at(IC, q, r);
      // the source's 0.1% stresses after 0.1 h and 1 h at 75 F lie 0.9 and
      // 2.0 MPa off its 0.1% curve
      expectIsochronousOnCreep(d, 16, i, i == 0 && r < 2 ? 1 : 0);
      int first = 0;
      while (lastBreakpoint(at(CS, 16 + first, i)) < HOURS[r]) ++first;
      EXPECT_EQ(CREEP_LEVELS[first] / 100, d.getTemperature(1)) << q << "|" << r;
    }
  }
  EXPECT_EQ(nullptr, p39().find(IC, 25, 4));
  EXPECT_NE(std::string::npos, str(at(IC, 24, 4).getNote()).find("EE(5^-3)EE"));
  EXPECT_NE(std::string::npos, str(at(IC, 25, 2).getNote()).find("EE(2^-3)EE"));
}
