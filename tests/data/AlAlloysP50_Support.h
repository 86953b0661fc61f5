// Checks that the aluminium alloy classes from zDefineAlAlloysP50 on share:
// a Larson-Miller master curve as its record and range give it, and a
// rotating-beam S-N curve at R = -1.  Header only: the test folder builds
// its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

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
