// The epoxy classes from zDefineEpoxiesP45 on, for their tests: their
// registered run loaded for the handbook audits, and the checks of the sets
// their sources share (the volume resistivity stored as resistivity and as
// conductivity, plainly or as a bound, of a source's own version code).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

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
/// resistivity and as conductivity: the same number (read as its
/// reciprocal), reference, phase and `version`; the resistivity's note
/// "minimum value" where the source gives a bound (`bounds`), else none; the
/// conductivity's note the matching "maximum value" and the reciprocal
/// named.
inline void expectPairs(const Epoxies& run, const std::vector<long>& uids, const std::string& version,
                        const std::vector<long>& bounds = {}) {
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& r = run.at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& c = run.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_TRUE(sameCurve(r, c));
    const double rho = valueAt(r, P::ELECTRICAL_RESISTIVITY, 293.15);
    EXPECT_GT(rho, 0);
    EXPECT_DOUBLE_EQ(1 / rho, valueAt(c, P::ELECTRICAL_CONDUCTIVITY, 293.15));
    EXPECT_EQ(str(r.getReference()), str(c.getReference()));
    EXPECT_EQ(version, str(r.getAddEditHistoryVersionStr()));
    EXPECT_EQ(version, str(c.getAddEditHistoryVersionStr()));
    bool bound = false;
    for (long b : bounds) bound = bound || b == uid;
    const std::string reciprocal = "calculated as the reciprocal of the resistivity";
    EXPECT_EQ(singleNote(bound ? "minimum value" : ""), str(r.getNote()));
    EXPECT_EQ(singleNote(bound ? "maximum value, " + reciprocal : reciprocal), str(c.getNote()));
  }
}

}  // namespace EpoxiesP45Test
