// Checks that the aluminium alloy classes from zDefineAlAlloysP50 on share:
// a Larson-Miller master curve as its record and range give it, a
// product's stress-rupture curves lying on it, a rotating-beam S-N curve
// at R = -1, and the creep-strength levels and isochronous curves of a
// casting temper at its test temperatures.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
#include "data/FunctionsForDataInput.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace AlAlloysTest {

/// Expects a master curve to carry the Larson-Miller record and range of
/// `c`, the reference temperature 0 and the equation type of the parameter.
inline void expectMasterCurve(const BlockOfData& master, const CreepMaster& c) {
  EXPECT_EQ(c.constant, master.getLMP_Constant());
  EXPECT_EQ(c.minT, master.getLMP_MinT());
  EXPECT_EQ(c.maxT, master.getLMP_MaxT());
  EXPECT_EQ(c.spread, master.getLMP_info().percentSpread);
  EXPECT_EQ(c.x0, master.getTemperature(0));
  EXPECT_EQ(c.x1, lastBreakpoint(master));
  EXPECT_EQ(0.0, master.getRefTemperatureK());
  EXPECT_EQ(6, (int)master.getEquationType());
}

/// Expects the stress-rupture curves of phase `q` at the test temperatures
/// `kelvin` (orientations 0 on, each over its own hours) to carry the note
/// `note` and the ln-ln form and, but those of the orientations in `own`
/// (the source's own curves), to lie within 0.1% on the master curve, the
/// orientation after them, at their Larson-Miller parameter.
inline void expectRuptureCurvesOnMaster(const Material& m, int q, const std::vector<double>& kelvin,
                                        const std::string& note, std::initializer_list<int> own) {
  constexpr int SR = DefinePropNames::STRESS_RUPTURE;
  const int n = (int)kelvin.size();
  const BlockOfData* master = DataTest::dataSet(m, SR, q, n);
  ASSERT_TRUE(master) << q;
  EXPECT_EQ(str(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE), str(DataTest::orientationLabel(m, SR, q, n)));
  EXPECT_EQ(note, str(master->getNote()));
  for (int o = 0; o < n; ++o) {
    SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
    const BlockOfData* d = DataTest::dataSet(m, SR, q, o);
    ASSERT_TRUE(d);
    EXPECT_EQ(kelvin[o], d->getRefTemperatureK());
    EXPECT_EQ(note, str(d->getNote()));
    EXPECT_EQ(3, (int)d->getEquationType());
    if (std::find(own.begin(), own.end(), o) != own.end()) continue;
    for (double h = d->getTemperature(0); h <= lastBreakpoint(*d) * 1.0001; h *= std::sqrt(10.0)) {
      const double v = valueAt(*d, SR, h);
      EXPECT_NEAR(valueAt(*master, SR, LarsonMillerCheck::parameter(kelvin[o], master->getLMP_Constant(), h)), v,
                  1e-3 * v)
          << "at " << h;
    }
  }
}

/// Expects the stress-rupture curves of phase `q` at the test temperatures
/// `kelvin` (orientations 0 on), from `first` h to 1000 h in ln-ln form, to
/// carry the note `note` and, but those of the orientations in `own` (the
/// source's own curves), to lie within 0.1% on the master curve, the
/// orientation after them, at their Larson-Miller parameter.
inline void expectRupturePhaseOnMaster(const Material& m, int q, const std::vector<double>& kelvin,
                                       const std::string& note, double first, std::initializer_list<int> own) {
  constexpr int SR = DefinePropNames::STRESS_RUPTURE;
  for (int o = 0; o < (int)kelvin.size(); ++o) {
    const BlockOfData* d = DataTest::dataSet(m, SR, q, o);
    ASSERT_TRUE(d) << q << "|" << o;
    EXPECT_EQ(first, d->getTemperature(0)) << q << "|" << o;
    EXPECT_EQ(1000.0, lastBreakpoint(*d)) << q << "|" << o;
  }
  expectRuptureCurvesOnMaster(m, q, kelvin, note, own);
}

/// Expects a record to hold only curves, none a single value, all in the
/// default version history; returns the number of them at phase level.
inline int expectDefaultCurvesOnly(const Material& m) {
  int phaseLevel = 0;
  DataTest::forEachDataSet(m, [&](int p, int, int o, const BlockOfData& d) {
    EXPECT_FALSE(d.isSinglePointData()) << p;
    EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr())) << p;
    phaseLevel += o < 0;
  });
  return phaseLevel;
}

/// Expects a record's shear and bulk modulus to be E / (2 (1 + v)) and
/// E / (3 (1 - 2 v)) of its modulus and Poisson's ratio from 0 K to 500 C,
/// each within `tolerance` of itself.
inline void expectModuliRelated(const Material& m, double tolerance) {
  const BlockOfData *e = DataTest::dataSet(m, E, 0, -1), *nu = DataTest::dataSet(m, NU, 0, -1),
                    *g = DataTest::dataSet(m, G, 0, -1), *b = DataTest::dataSet(m, B, 0, -1);
  ASSERT_TRUE(e && nu && g && b);
  for (int s = 0; s <= 20; ++s) {
    const double t = 773.16 * s / 20, y = valueAt(*e, E, t), v = valueAt(*nu, NU, t);
    const double shear = valueAt(*g, G, t), bulk = valueAt(*b, B, t);
    EXPECT_NEAR(y / (2 * (1 + v)), shear, tolerance * shear) << t;
    EXPECT_NEAR(y / (3 * (1 - 2 * v)), bulk, tolerance * bulk) << t;
  }
}

/// Expects a casting's expansion group of phase 0 on 293 K to `last` K (at
/// phase level, or at `orientation` where it is 0 or more): dL/L zero at
/// 293 K, the reference temperature of it and of the mean coefficient; at
/// 21 temperatures the coefficient the slope of dL/L and the mean
/// coefficient dL/L over (T - 293 K), within 1e-9, and the density
/// `density` g/cm3 over (1 + dL/L)^3 within `densityTolerance`.
inline void expectCastExpansion(const Material& m, double last, double density, double densityTolerance,
                                int orientation = -1) {
  const BlockOfData* sets[4];
  const int properties[] = {DLL, CTE, MTE, RHO};
  for (int k = 0; k < 4; ++k) {
    sets[k] = DataTest::dataSet(m, properties[k], 0, orientation);
    ASSERT_TRUE(sets[k]) << properties[k];
    EXPECT_EQ(293.0, sets[k]->getTemperature(0)) << properties[k];
    EXPECT_EQ(last, lastBreakpoint(*sets[k])) << properties[k];
    EXPECT_EQ(k == 0 || k == 2 ? 293.0 : 0.0, sets[k]->getRefTemperatureK()) << properties[k];
  }
  EXPECT_NEAR(0.0, valueAt(*sets[0], DLL, 293), 1e-9);
  for (int s = 0; s <= 20; ++s) {
    const double t = 293 + (last - 293) * s / 20, e = valueAt(*sets[0], DLL, t);
    EXPECT_NEAR(valueAt(*sets[0], DLL, t + 0.5) - valueAt(*sets[0], DLL, t - 0.5), valueAt(*sets[1], CTE, t), 1e-9)
        << t;
    if (s > 0) {
      EXPECT_NEAR(e / (t - 293), valueAt(*sets[2], MTE, t), 1e-9) << t;
    }
    EXPECT_NEAR(density / std::pow(1 + e, 3), valueAt(*sets[3], RHO, t), densityTolerance) << t;
  }
}

/// The text of a duration as the isochronous labels and notes write it
/// ("0.1", "10", "1,000").
inline std::string hoursText(double hours) {
  if (hours >= 1000) return str(FunctionsForDataInput::getValueAsStringWithCommas(hours));
  std::ostringstream s;
  s << hours;
  return s.str();
}

/// Expects the creep strength of phases 0 to 3 (0.1%, 0.2%, 0.5%, 1% total
/// strain) at the test temperatures `kelvin` (orientations 0 on, those a
/// level has, master curves excluded): the level's label ending in
/// `suffix`, the total-strain note ending in it, the level in percent as
/// extra value, the test temperature, stress in ln t and each curve above
/// the level below at that temperature where both are given, but where the
/// lower one is a set `own` names (phase and orientation), the source's own.
/// Returns the number of curves.
inline int expectCreepLevelsAt(const Material& m, const std::vector<double>& kelvin, const std::string& suffix,
                               std::initializer_list<std::pair<int, int>> own = {}) {
  constexpr int CS = DefinePropNames::CREEP_STRENGTH;
  const char* levels[] = {"0.1% ", "0.2% ", "0.5% ", "1% "};
  int curves = 0;
  for (int q = 0; q < 4; ++q)
    for (int o = 0; o < (int)kelvin.size(); ++o) {
      const BlockOfData* d = DataTest::dataSet(m, CS, q, o);
      if (!d) continue;
      ++curves;
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      EXPECT_EQ(levels[q] + str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_LABEL) + suffix,
                str(DataTest::phaseLabel(m, CS, q)));
      EXPECT_EQ(str(ConstantsForCreepFatigueData::TOTAL_STRAIN_CREEP_NOTE()) + suffix, str(d->getNote()));
      EXPECT_EQ(CREEP_LEVELS[q], extraOf(*d));
      EXPECT_EQ(kelvin[o], d->getRefTemperatureK());
      EXPECT_EQ(7, (int)d->getEquationType());
      const BlockOfData* lower = q > 0 ? DataTest::dataSet(m, CS, q - 1, o) : nullptr;
      bool lowerOwn = false;
      for (const auto& k : own) lowerOwn = lowerOwn || (k.first == q - 1 && k.second == o);
      if (lower && !lowerOwn) expectCreepLevelAbove(*d, *lower);
    }
  return curves;
}

/// A breakpoint of an isochronous curve at which the curve or the creep
/// strength of its strain is the source's own and the two part: the
/// curve's stress there and the level's at the curve's duration (MPa), as
/// stored.
struct SourcesOwnPoint {
  int phase, orientation;
  double strain;
  double curve, level;
};

/// The isochronous curves of a casting temper: the test temperature of
/// each phase (K), the creep-strength orientation of that temperature (-1:
/// none), the duration of each orientation (h), the note's prefix, the
/// curves (phase, orientation) that the source's next longer one crosses
/// (it lies above them at 0.1% strain and below at the end) and the
/// breakpoints where the source's own values part from their level.
struct IsochronousPlan {
  std::vector<double> kelvin;
  std::vector<int> creepOrientation;
  std::vector<double> hours;
  std::string prefix;
  std::vector<std::pair<int, int>> crossedByLonger = {};
  std::vector<SourcesOwnPoint> sourcesOwn = {};
};

/// How closely a source's own value of a plan is stated (relative).
constexpr double OWN_VALUE_DIGITS = 1e-4;

/// Expects the isochronous curves of a plan: their labels (1,000 h with its
/// comma), durations, temperatures and notes (the prefix and the
/// interpolation note of their first breakpoint), each from zero, rising,
/// joined within `join` and above the next longer one at its temperature;
/// where `tolerance` > 0, at each breakpoint the creep strength of that
/// strain's level at its temperature and duration within `tolerance`
/// (`quotedTolerance` for the orientations `quoted` lists as phase and
/// orientation), where that curve covers the duration; at the plan's
/// source's own breakpoints instead both values as the plan states them,
/// further apart than `tolerance`.  Returns the number of curves;
/// `compared` (when given) counts the breakpoints compared.
inline int expectIsochronousCurves(const Material& m, const IsochronousPlan& p, double tolerance,
                                   std::initializer_list<std::pair<int, int>> quoted = {}, double quotedTolerance = 0,
                                   double join = 1e-6, int* compared = nullptr) {
  constexpr int CS = DefinePropNames::CREEP_STRENGTH, IC = DefinePropNames::ISOCHRONOUS_CREEP;
  int curves = 0;
  size_t ownPointsMet = 0;
  for (int q = 0; q < (int)p.kelvin.size(); ++q)
    for (int o = 0; o < (int)p.hours.size(); ++o) {
      const BlockOfData* d = DataTest::dataSet(m, IC, q, o);
      if (!d) continue;
      ++curves;
      SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
      const std::string time = hoursText(p.hours[o]);
      EXPECT_EQ(time + " h", str(DataTest::orientationLabel(m, IC, q, o)));
      EXPECT_EQ(p.hours[o], extraOf(*d));
      EXPECT_EQ(p.kelvin[q], d->getRefTemperatureK());
      EXPECT_EQ(
          p.prefix + str(FunctionsForDataInput::getTotalStrain_IC_Note_no_LMP(d->getTemperature(1), time.c_str())),
          str(d->getNote()));
      const BlockOfData* longer = nullptr;
      for (int l = (int)p.hours.size() - 1; l > o; --l)
        if (const BlockOfData* x = DataTest::dataSet(m, IC, q, l)) longer = x;
      EXPECT_EQ(0.0, valueAt(*d, IC, 0.0));
      expectPiecesJoin(*d, IC, join);
      const double end = lastBreakpoint(*d);
      for (int s = 1; s <= 100; ++s) {
        EXPECT_GT(valueAt(*d, IC, end * s / 100), valueAt(*d, IC, end * (s - 1) / 100)) << "at " << s;
      }
      bool crossed = false;
      for (const auto& k : p.crossedByLonger) crossed = crossed || (k.first == q && k.second == o);
      if (longer && crossed) {
        const double top = std::min(end, lastBreakpoint(*longer));
        EXPECT_LT(valueAt(*d, IC, 0.001), valueAt(*longer, IC, 0.001));
        EXPECT_GT(valueAt(*d, IC, top), valueAt(*longer, IC, top));
      } else if (longer) {
        const double top = std::min(end, lastBreakpoint(*longer));
        for (int s = 1; s <= 10; ++s) {
          EXPECT_GT(valueAt(*d, IC, top * s / 10), valueAt(*longer, IC, top * s / 10)) << "at " << s;
        }
      }
      if (tolerance <= 0 || p.creepOrientation[q] < 0) continue;
      bool own = false;
      for (const auto& k : quoted) own = own || (k.first == q && k.second == o);
      for (int k = 1; k <= d->getNumOfEqu(); ++k) {
        const double strain = d->getTemperature(k), v = valueAt(*d, IC, strain);
        const BlockOfData* level = DataTest::dataSet(m, CS, creepLevelOfStrain(strain), p.creepOrientation[q]);
        if (!level || p.hours[o] < level->getTemperature(0) || p.hours[o] > lastBreakpoint(*level) * 1.0001) continue;
        const double stated = valueAt(*level, CS, p.hours[o]);
        const SourcesOwnPoint* ownPoint = nullptr;
        for (const SourcesOwnPoint& s : p.sourcesOwn)
          if (s.phase == q && s.orientation == o && std::fabs(s.strain - strain) < 1e-9) ownPoint = &s;
        if (ownPoint) {
          ++ownPointsMet;
          EXPECT_NEAR(ownPoint->curve, v, OWN_VALUE_DIGITS * v) << strain;
          EXPECT_NEAR(ownPoint->level, stated, OWN_VALUE_DIGITS * stated) << strain;
          EXPECT_GT(std::fabs(stated - v), tolerance * v) << strain << ": meets its level now, compare it";
          continue;
        }
        if (compared) ++*compared;
        EXPECT_NEAR(stated, v, (own ? quotedTolerance : tolerance) * v) << strain;
      }
    }
  EXPECT_EQ(p.sourcesOwn.size(), ownPointsMet) << "a source's own breakpoint names none the curves have";
  return curves;
}

/// Expects the rotating-beam S-N curve of phase `q` and orientation `o`:
/// the maximum-stress kind ending its label and note, the endurance limit
/// `limit` its note names, test temperature `kelvin`, R = -1 and Kt 1 in
/// ln N from `first` cycles to 1E8, where it lies within `near` of the
/// limit.
inline void expectRotatingBeamCurve(const Material& m, int q, int o, double kelvin, double limit, double first,
                                    double near) {
  constexpr int FSN = DefinePropNames::FATIGUE_S_N_CURVE;
  SCOPED_TRACE(std::to_string(q) + "|" + std::to_string(o));
  const std::string kind =
      str(ConstantsForCreepFatigueData::getFatigueType(ConstantsForCreepFatigueData::SN_MAXIMUM_STRESS));
  const BlockOfData* d = DataTest::dataSet(m, FSN, q, o);
  ASSERT_TRUE(d);
  EXPECT_TRUE(endsWith(str(DataTest::orientationLabel(m, FSN, q, o)), ", R = -1, rotating beam, " + kind));
  EXPECT_TRUE(endsWith(str(d->getNote()), kind));
  EXPECT_EQ(limit, enduranceLimitOfNote(*d));
  EXPECT_EQ(kelvin, d->getRefTemperatureK());
  EXPECT_EQ(-1.0, extraOf(*d));
  EXPECT_EQ(1.0, d->KtForFatigue);
  EXPECT_EQ(7, (int)d->getEquationType());
  EXPECT_EQ(first, d->getTemperature(0));
  EXPECT_EQ(1e8, lastBreakpoint(*d));
  EXPECT_NEAR(limit, valueAt(*d, FSN, 1e8), near * limit);
}

}  // namespace AlAlloysTest
