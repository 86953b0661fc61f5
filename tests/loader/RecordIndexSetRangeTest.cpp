// The record index says where each property's data sets lie among all its
// sets: every record's sets of the property, one record's after another's,
// fill the property's range without a gap and without a set of another
// property, so that what is kept per set of a property (the values of
// Search/Report) is kept at the set's place in the range.
#include <gtest/gtest.h>

#include "data/RecordIndex.h"
#include "support/DataTestSupport.h"

namespace {

TEST(RecordIndexSetRange, EveryRecordsSetsOfAPropertyFillItsRangeInOrder) {
  ASSERT_GT(DataTest::wholeDatabase().materials.no(), 0);
  ASSERT_TRUE(RecordIndex::installed());
  std::uint32_t holding = 0;  // properties whose range holds sets
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    SCOPED_TRACE(p);
    const RecordIndex::SetRange range = RecordIndex::setRange(p);
    ASSERT_EQ(range.count, RecordIndex::allSets(p).size());
    holding += range.count > 0;
    std::uint32_t next = 0;  // the place the next set must have
    for (std::uint32_t r = 0; r < RecordIndex::recordCount(); ++r)
      for (const RecordIndex::Set s : RecordIndex::record(r).sets(p)) {
        ASSERT_TRUE(range.holds(s)) << "record " << r;
        ASSERT_EQ(range.place(s), next) << "record " << r;
        ++next;
      }
    EXPECT_EQ(next, range.count);
    // The sets of the neighbouring properties lie outside.
    for (int q : {p - 1, p + 1}) {
      const RecordIndex::Sets other = RecordIndex::allSets(q);
      if (other.empty()) continue;
      EXPECT_FALSE(range.holds(other[0])) << q;
      EXPECT_FALSE(range.holds(other[other.size() - 1])) << q;
    }
  }
  EXPECT_GT(holding, 40u);
  for (int outside : {-1, Material::NUM_PROPERTIES}) EXPECT_EQ(RecordIndex::setRange(outside).count, 0u) << outside;
}

}  // namespace
