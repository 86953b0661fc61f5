// The epoxy classes from zDefineEpoxiesP45 on, for their tests: their
// registered run loaded for the handbook audits, and the checks of the sets
// their sources share (the volume resistivity stored as resistivity and as
// conductivity, plainly or as a bound, of a source's own version code).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/EpoxiesP20_Support.h"
#include "data/HandbookCheckSupport.h"
#include "data/WeightedClassRun.h"

namespace EpoxiesP45Test {

using namespace EpoxiesP20Test;

/// The version code of the LORD data sheets' sets.
constexpr const char* LORD_VERSION = "932";

/// The registered classes from P45 to the last of them landed one after
/// the other, in load order.
inline std::vector<std::string> registeredFromP45() {
  int last = 45;
  while (DataTest::isRegistered(classNames(last + 1, last + 1)[0])) ++last;
  return classNames(45, last);
}

/// Those classes loaded once for the handbook audits, with the atomic
/// weights, records looked up by unique ID (the family's earlier classes
/// land apart).
inline const HandbookCheck::Family& fromP45() {
  static const HandbookCheck::Family f(registeredFromP45(), 200, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

/// Expects the volume resistivity of each material stored twice, as
/// resistivity and as conductivity: the same data (the conductivity read as
/// the reciprocal), reference, phase and `version`; the resistivity's note
/// "minimum value" where the source gives a bound (`bounds`), else none; the
/// conductivity's note the matching "maximum value" and the reciprocal
/// named.
inline void expectPairs(const Epoxies& run, const std::vector<long>& uids, const std::string& version,
                        const std::vector<long>& bounds = {}) {
  const std::string reciprocal = "calculated as the reciprocal of the resistivity";
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const bool bound = std::find(bounds.begin(), bounds.end(), uid) != bounds.end();
    const struct {
      int property;
      std::string note;
    } passes[] = {{P::ELECTRICAL_RESISTIVITY, bound ? "minimum value" : ""},
                  {P::ELECTRICAL_CONDUCTIVITY, bound ? "maximum value, " + reciprocal : reciprocal}};
    const BlockOfData& first = run.at(uid, passes[0].property, 0);
    for (const auto& pass : passes) {
      const BlockOfData& d = run.at(uid, pass.property, 0);
      EXPECT_TRUE(sameCurve(first, d)) << pass.property;
      EXPECT_EQ(str(first.getReference()), str(d.getReference())) << pass.property;
      EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << pass.property;
      EXPECT_EQ(singleNote(pass.note), str(d.getNote())) << pass.property;
    }
    const double rho = valueAt(first, P::ELECTRICAL_RESISTIVITY, 293.15);
    EXPECT_GT(rho, 0);
    EXPECT_DOUBLE_EQ(1 / rho, valueOf(run, uid, P::ELECTRICAL_CONDUCTIVITY, 0, -1, 293.15));
  }
}

/// A trend a handbook audit expects of the supplied curves of a property:
/// falling (direction -1) or rising (+1) with temperature (or frequency),
/// no sample coming back past the best so far by more than `slack` of it.
struct Trend {
  int property, direction;
  double slack;
};

/// Expects the supplied curves of the `positive` properties non-negative
/// over their whole range, and those of the records `only` to follow the
/// trends.
inline void expectSuppliedTrends(const std::vector<int>& positive, const std::vector<Trend>& trends,
                                 const std::vector<long>& only) {
  fromP45().expectNonNegative(positive);
  for (const Trend& t : trends) fromP45().expectTrend(t.property, t.direction, t.slack, 1e13, {}, only);
}

}  // namespace EpoxiesP45Test
