// The Hostaform grades of zDefineAcetalsP49 for their tests: the handbook
// run of that class alone, the sources and versions of its data sheets,
// and two records of one data sheet compared set by set.  The layouts of
// the Hostaform data sheets come from AcetalsHostaformSupport.h and the
// glass-reinforced line's support.  Header only: the test folder builds
// its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "data/AcetalsHostaformSupport.h"
#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace AcetalsTest {
// This line's helpers keep names of their own at link time (other acetal
// test supports define helpers of the same names).
inline namespace P49Line {

/// The class of the C 52021, CP15X and EC140CF10 grades.
constexpr int HOSTAFORM_C52021_PART = 49;

/// The handbook run of that class alone, records by unique ID, made once
/// (the classes after it belong to other grades).
inline const HandbookCheck::Family& c52021Family() { return classFamily(HOSTAFORM_C52021_PART); }

/// Expects every data set of the run to cite the Celanese data sheet under
/// the version "944", but the surface resistivities ("992").
inline void expectC52021Sources(const Run& run) { HostaformSheets::expectSources(run); }

/// How two records' data sets at one slot may differ: given the property,
/// the first record's orientation label and note, returns the second's
/// label and note as they must read.
using Relabel = std::function<std::pair<std::string, std::string>(int, const std::string&, const std::string&)>;

/// Expects `other`'s data sets to be `uid`'s slot by slot, the same set
/// count, phase labels, reference temperatures, fit types, extra values,
/// breakpoints and texts; the orientation labels and notes those of `uid`
/// as `relabel` turns them.
inline void expectSameSheet(const Run& run, long uid, long other, const Relabel& relabel) {
  int mine = 0, theirs = 0;
  DataTest::forEachDataSet(run.byId(uid), [&](int, int, int, const BlockOfData&) { ++mine; });
  DataTest::forEachDataSet(run.byId(other), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << other << ": " << p << "|" << q << "|" << r);
    ++theirs;
    const BlockOfData& a = run.at(uid, p, q, r);
    EXPECT_EQ(run.phaseLabel(uid, p, q), run.phaseLabel(other, p, q));
    const std::pair<std::string, std::string> want =
        relabel(p, r >= 0 ? run.orientationLabel(uid, p, q, r) : std::string(), str(a.note));
    if (r >= 0) {
      EXPECT_EQ(want.first, run.orientationLabel(other, p, q, r));
    }
    EXPECT_EQ(want.second, str(d.note));
    EXPECT_EQ(a.getRefTemperatureK(), d.getRefTemperatureK());
    EXPECT_EQ(a.getEquationType(), d.getEquationType());
    EXPECT_EQ(a.isSinglePointData(), d.isSinglePointData());
    EXPECT_EQ(a.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    ASSERT_EQ(a.getNumOfEqu(), d.getNumOfEqu());
    for (int k = 0; k < d.getNumOfEqu(); ++k) {
      EXPECT_EQ(str(a.getEquation(k)), str(d.getEquation(k))) << k;
    }
    for (int k = 0; k <= d.getNumOfEqu(); ++k) {
      EXPECT_EQ(a.getTemperature(k), d.getTemperature(k)) << k;
    }
  });
  EXPECT_EQ(mine, theirs);
}

}  // namespace P49Line
}  // namespace AcetalsTest
