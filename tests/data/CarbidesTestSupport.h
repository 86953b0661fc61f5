// The carbide family, zDefineCarbidesP00 onwards, for its tests: a run of
// its classes loaded once with the atomic weights of the element records,
// its records and data sets by unique ID, and the identity checks of a
// compound's record and of a separator (the simple oxides' checks: both
// families are compounds made from atoms per formula unit).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/BoridesTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/SimpleOxidesTestSupport.h"
#include "data/WeightedClassRun.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "support/DataTestSupport.h"

namespace CarbidesTest {

using ElementTest::atomicWeights;
using ElementTest::str;
using SimpleOxidesTest::expectIdentity;
using SimpleOxidesTest::expectSeparator;

/// Names of the family's classes first to last ("zDefineCarbidesP00" ...).
inline std::vector<std::string> classNames(int first, int last) { return DataTest::range("zDefineCarbidesP", first, last, 2); }

/// A run of the family's classes, first to last (see WeightedClassRun).
class Carbides : public WeightedClassRun {
 public:
  Carbides(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// Expects the run to hold exactly `records` records (the record after
/// them untouched), separators tagged "C" at the 1-based positions given,
/// and the materials of the rows with their unique IDs and set counts, which
/// add up to the class's curves and single values.
inline void expectRecords(const Carbides& run, int records, const std::vector<int>& separators,
                          const std::vector<BoridesTest::MaterialRow>& rows, int curves, int singles) {
  std::vector<std::pair<int, const char*>> tagged;
  for (int pos : separators) tagged.push_back({pos, "C"});
  BoridesTest::expectRecords(run, records, tagged, rows, curves, singles);
}

/// Expects a resistivity and conductivity pair written by one call site:
/// the same texts and range, the same reference, and the note of the
/// derived member the stored member's note followed by how it is derived.
inline void expectResistivityPair(const BlockOfData& resistivity, const BlockOfData& conductivity,
                                  bool storesConductivity) {
  EXPECT_TRUE(FeAlloysTest::sameCurve(resistivity, conductivity));
  EXPECT_EQ(str(resistivity.getReference()), str(conductivity.getReference()));
  const std::string stored = str((storesConductivity ? conductivity : resistivity).note);
  const std::string tail = str(storesConductivity ? ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_CONDUCTIVITY
                                                  : ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  EXPECT_EQ(stored.empty() ? tail : stored + ", " + tail, str((storesConductivity ? resistivity : conductivity).note));
}

/// Expects a specific-heat curve stored beside its heat-capacity curve as
/// the heat capacity divided by the record's molecular weight: the same
/// range, breakpoints and note, and the ratio of the two the molecular
/// weight over the whole range.
inline void expectSpecificHeatOfCurve(const Material& m, const BlockOfData& hc, const BlockOfData& sh) {
  ASSERT_EQ(hc.getNumOfEqu(), sh.getNumOfEqu()) << str(m.getFullName());
  EXPECT_EQ(hc.getEquationType(), sh.getEquationType());
  for (int k = 0; k <= hc.getNumOfEqu(); ++k) EXPECT_EQ(hc.getTemperature(k), sh.getTemperature(k));
  EXPECT_EQ(str(hc.note), str(sh.note));
  const double mw = m.getMolecularWeight(), lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
  for (int i = 0; i <= 8; ++i) {
    const double x = lo + (hi - lo) * (0.01 + 0.98 * i / 8);
    EXPECT_NEAR(mw, FeAlloysTest::valueAt(hc, DefinePropNames::HEAT_CAPACITY, x) /
                        FeAlloysTest::valueAt(sh, DefinePropNames::SPECIFIC_HEAT, x), 2e-3 * mw) << x;
  }
}

/// A set's version code and range as its class writes them.
struct VersionAndRange {
  long uid;
  int property, phase, orientation;
  std::string version;
  double from, to;
};

/// Expects each set of the rows to carry its version code and to run from
/// its first to its last breakpoint.
inline void expectVersionsAndRanges(const Carbides& run, const std::vector<VersionAndRange>& sets) {
  for (const VersionAndRange& s : sets) {
    SCOPED_TRACE(std::to_string(s.uid) + " " + std::to_string(s.property));
    const BlockOfData& d = run.at(s.uid, s.property, s.phase, s.orientation);
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(s.from, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(s.to, d.getTemperature(d.getNumOfEqu()));
  }
}

/// The aluminium to lanthanum carbides (zDefineCarbidesP00), loaded at an
/// index away from 0.
inline const Carbides& aluminiumToLanthanum() { static const Carbides c(0, 0, 60, 28); return c; }

}  // namespace CarbidesTest
