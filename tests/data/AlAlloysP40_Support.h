// Checks that the aluminium alloy classes from zDefineAlAlloysP40 on share:
// an expansion group and its relations, and strengths after holds of
// 10 h, 1000 h and 10,000 h.  Header only: the test folder builds its
// *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/AlAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"

namespace AlAlloysTest {

/// Expects a record's expansion group on `first` K to `last` K: dL/L zero
/// at 293 K, its reference temperature and the mean coefficient's 293 K,
/// the mean coefficient dL/L over (T - 293 K), the coefficient its slope and
/// the density `density` g/cm3 over (1 + dL/L)^3.
inline void expectExpansionGroup(const Material& m, double first, double last, double density) {
  const BlockOfData *dll = DataTest::dataSet(m, DLL, 0, -1), *mte = DataTest::dataSet(m, MTE, 0, -1),
                    *cte = DataTest::dataSet(m, CTE, 0, -1), *rho = DataTest::dataSet(m, RHO, 0, -1);
  ASSERT_TRUE(dll && mte && cte && rho);
  for (const BlockOfData* d : {dll, mte, cte, rho}) {
    EXPECT_EQ(first, d->getTemperature(0));
    EXPECT_EQ(last, lastBreakpoint(*d));
  }
  EXPECT_EQ(293.0, dll->getRefTemperatureK());
  EXPECT_EQ(293.0, mte->getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(*dll, DLL, 293), 1e-9);
  for (int s = 0; s <= 40; ++s) {
    const double t = first + (last - first) * s / 40, e = valueAt(*dll, DLL, t);
    EXPECT_NEAR(density / std::pow(1 + e, 3), valueAt(*rho, RHO, t), 1e-5) << t;
    EXPECT_NEAR((valueAt(*dll, DLL, t + 0.5) - valueAt(*dll, DLL, t - 0.5)), valueAt(*cte, CTE, t), 1e-9) << t;
    if (std::fabs(t - 293) > 5) {
      EXPECT_NEAR(e / (t - 293), valueAt(*mte, MTE, t), 1e-9) << t;
    }
  }
}

/// Expects a temper's tensile and yield strength after holds (phase 0,
/// named `temper`): orientations 0 to 2 for 10 h, 1000 h and 10,000 h with
/// their labels and notes, from 77 K to `last10` K after 10 h and to
/// `lastLonger` K after the longer holds, each joined, and the longer hold
/// weaker at `weaker` K.
inline void expectStrengthAfterHolds(const Material& m, const std::string& temper, double last10, double lastLonger,
                                     std::initializer_list<double> weaker) {
  constexpr int UTS = DefinePropNames::ULTIMATE_TENSILE_STRENGTH, YS = DefinePropNames::YIELD_STRENGTH;
  const char* holds[] = {"10 h hold", "1000 h hold", "10,000 h hold"};
  const char* noted[] = {"10 h", "1,000 h", "10,000 h"};
  for (int p : {UTS, YS}) {
    EXPECT_EQ(temper, str(DataTest::phaseLabel(m, p, 0)));
    EXPECT_EQ(3, orientations(m, p, 0));
    const BlockOfData* d[3];
    for (int o = 0; o < 3; ++o) {
      d[o] = DataTest::dataSet(m, p, 0, o);
      ASSERT_TRUE(d[o]) << p << "|" << o;
      EXPECT_EQ(std::to_string(m.getUniqueID()) + "|" + std::to_string(p) + "|0|" + std::to_string(o),
                str(d[o]->getDatasetUniqueIdentifierStr()));
      EXPECT_EQ(holds[o], str(DataTest::orientationLabel(m, p, 0, o)));
      EXPECT_EQ(temper + ", value after hold of " + noted[o] + (p == YS ? ", 0.2% offset" : ""), str(d[o]->getNote()));
      EXPECT_EQ(77.0, d[o]->getTemperature(0));
      EXPECT_EQ(o == 0 ? last10 : lastLonger, lastBreakpoint(*d[o]));
      expectPiecesJoin(*d[o], p, 0.01);
    }
    for (double t : weaker) {
      EXPECT_GT(valueAt(*d[0], p, t), valueAt(*d[1], p, t)) << p << " at " << t;
      EXPECT_GT(valueAt(*d[1], p, t), valueAt(*d[2], p, t)) << p << " at " << t;
    }
  }
}

}  // namespace AlAlloysTest
