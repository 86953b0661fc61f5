// The twelve silver nitrate classes zDefine2SaltMixP015 to P026 loaded
// together: what they append, each group of melts in rising silver nitrate
// content under its separator (the mercury(II) iodide group across four
// classes), and the densities estimated from neighbouring melts lying on
// the line between them.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/SaltMix2P015_Support.h"

using namespace SaltMix2P015Test;

namespace {

const Mixtures& run() {
  static const Mixtures m(15, 26, 4);
  return m;
}

}  // namespace

// 141 records, 10 of them separators, and 842 data sets.
TEST(SaltMix2P015Run, TheTwelveClassesAppendTheirRecords) {
  ASSERT_EQ(141, run().count());
  long separators = 0, sets = 0;
  for (long i = 0; i < run().count(); ++i) {
    if (isSeparator(run().record(i))) ++separators;
    sets += DataTest::countDataSets(run().record(i));
  }
  EXPECT_EQ(10, separators);
  EXPECT_EQ(842, sets);
}

// Between two separators the melts share their second salt and follow one
// another by rising silver nitrate content; the mercury(II) iodide group
// runs on from zDefine2SaltMixP018 to P021 with no separator of its own:
// 33 melts from 10 to 95 mol % AgNO3.
TEST(SaltMix2P015Run, EachGroupRisesInSilverNitrateUnderItsSeparator) {
  std::map<std::string, int> groupSizes;
  for (long i = 1; i < run().count(); ++i) {
    const Material& m = run().record(i);
    const Material& before = run().record(i - 1);
    if (isSeparator(m)) continue;
    if (isSeparator(before)) {
      ++groupSizes[secondSalt(m)];
      continue;
    }
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(secondSalt(before), secondSalt(m));
    EXPECT_LT(silverNitrate(before), silverNitrate(m));
    ++groupSizes[secondSalt(m)];
  }
  EXPECT_EQ(33, groupSizes["HgI2"]);
  EXPECT_EQ(4, groupSizes["HgBr2"]);
  EXPECT_EQ(12, groupSizes["KNO3"]);
}

// An estimated density is the line in mol % between the melts with a
// density next to it in its group (within the printed digits).  The
// compilation's 30 AgNO3 - 70 RbNO3 is not: 0.1 to 0.2 % below the line
// between 25 and 40 mol %, its own estimate, kept as printed.
TEST(SaltMix2P015Run, EstimatedDensitiesLieBetweenTheirNeighbours) {
  int checked = 0;
  for (long i = 0; i < run().count(); ++i) {
    const Material& m = run().record(i);
    const BlockOfData* d = DataTest::dataSet(m, RHO, LIQUID);
    if (!d || str(d->getNote()) != estimated()) continue;
    const Material* below = nullptr;
    const Material* above = nullptr;
    for (long k = i - 1; k >= 0 && !isSeparator(run().record(k)) && !below; --k)
      if (DataTest::dataSet(run().record(k), RHO, LIQUID)) below = &run().record(k);
    for (long k = i + 1; k < run().count() && !isSeparator(run().record(k)) && !above; ++k)
      if (DataTest::dataSet(run().record(k), RHO, LIQUID)) above = &run().record(k);
    SCOPED_TRACE(m.getUniqueID());
    ASSERT_TRUE(below && above);
    const double f = (silverNitrate(m) - silverNitrate(*below)) / (silverNitrate(*above) - silverNitrate(*below));
    const BlockOfData& lo = *DataTest::dataSet(*below, RHO, LIQUID);
    const BlockOfData& hi = *DataTest::dataSet(*above, RHO, LIQUID);
    for (double T : {low(*d), high(*d)}) {
      const double line = (1 - f) * valueAt(lo, RHO, T) + f * valueAt(hi, RHO, T);
      if (m.getUniqueID() == 3726) {
        EXPECT_NEAR(0.9986, valueAt(*d, RHO, T) / line, 0.0004) << T << " K";
      } else {
        EXPECT_NEAR(line, valueAt(*d, RHO, T), 5e-7 * line) << T << " K";
      }
    }
    ++checked;
  }
  EXPECT_EQ(35, checked);
}
