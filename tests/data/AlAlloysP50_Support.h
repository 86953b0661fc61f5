// Checks that the aluminium alloy classes from zDefineAlAlloysP50 on share:
// a Larson-Miller master curve as its record and range give it, a
// product's stress-rupture curves lying on it, and a rotating-beam S-N
// curve at R = -1.  Header only: the test folder builds its *Test.cpp
// files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/AlAlloysP40_Support.h"
#include "data/AlAlloysTestSupport.h"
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
/// `kelvin` (orientations 0 on), from `first` h to 1000 h in ln-ln form, to
/// carry the note `note` and, but those of the orientations in `own` (the
/// source's own curves), to lie within 0.1% on the master curve, the
/// orientation after them, at their Larson-Miller parameter.
inline void expectRupturePhaseOnMaster(const Material& m, int q, const std::vector<double>& kelvin,
                                       const std::string& note, double first, std::initializer_list<int> own) {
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
    EXPECT_EQ(first, d->getTemperature(0));
    EXPECT_EQ(1000.0, lastBreakpoint(*d));
    if (std::find(own.begin(), own.end(), o) != own.end()) continue;
    for (double h = first; h <= 1000.0 * 1.0001; h *= std::sqrt(10.0)) {
      const double v = valueAt(*d, SR, h);
      EXPECT_NEAR(valueAt(*master, SR, LarsonMillerCheck::parameter(kelvin[o], master->getLMP_Constant(), h)), v,
                  1e-3 * v)
          << "at " << h;
    }
  }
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
