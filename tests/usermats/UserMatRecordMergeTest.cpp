// The three-way merge of user-material records: every change of both sides
// kept, in the order the lists give, and a word for each material both
// changed.  Records are written as one letter each.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "usermats/UserMatRecordMerge.h"

namespace {

typedef UserMatRecordMerge M;

std::vector<std::string> records(const std::string& letters) {
  std::vector<std::string> out;
  for (char c : letters) out.push_back(std::string(1, c));
  return out;
}

/// The merged records as letters.
std::string merged(const std::string& base, const std::string& mine, const std::string& theirs,
                   std::vector<M::Conflict>* conflicts) {
  std::vector<M::Pick> picks;
  M::merge(records(base), records(mine), records(theirs), &picks, conflicts);
  std::string out;
  for (const M::Pick& p : picks) out += (p.side == M::MINE ? mine : theirs)[(size_t)p.index];
  return out;
}

struct Case {
  const char* what;
  const char* base;
  const char* mine;
  const char* theirs;
  const char* merged;
  std::vector<M::Conflict> conflicts;
};

const Case CASES[] = {
    {"unchanged", "abc", "abc", "abc", "abc", {}},
    {"a copy here, another there, both on an empty file", "", "E", "L", "LE", {}},
    {"a copy here after one there", "L", "LA", "LE", "LEA", {}},
    {"a rename here, another there", "ab", "Xb", "aY", "XY", {}},
    {"the same material renamed in both", "ab", "Xb", "Yb", "YXb", {{M::CHANGED_IN_BOTH, 0}}},
    {"deleted here, changed there", "abc", "ac", "aYc", "aYc", {{M::KEPT_THEIRS, 1}}},
    {"changed here, deleted there", "abc", "aXc", "ac", "aXc", {{M::KEPT_MINE, 1}}},
    {"deleted in both", "abc", "ac", "ac", "ac", {}},
    {"the same change in both", "abc", "aXc", "aXc", "aXc", {}},
    {"deleted here, another deleted there", "abcd", "acd", "abd", "ad", {}},
    {"reordered here, one added there", "abc", "cab", "abcd", "cabd", {}},
    {"moved here, changed there", "abc", "cab", "abZ", "abZ", {{M::KEPT_THEIRS, 2}}},
    {"moved here, deleted there", "abc", "cab", "ab", "ab", {{M::DELETED_THERE, 2}}},
    {"changed here, moved there", "abc", "abZ", "cab", "abZ", {{M::KEPT_MINE, 2}}},
    {"one moved here, another there", "abc", "cab", "bca", "cba", {}},
    {"the same moved in both", "abcd", "dabc", "adbc", "adbc", {{M::KEPT_THEIRS, 3}}},
    {"spacers put in at two places", "a-b", "-a-b", "a-b-", "-a-b-", {}},
    {"a spacer put before a material changed there", "abc", "a-bc", "aXc", "a-Xc", {}},
    {"a spacer put after a material changed there", "abc", "ab-c", "aXc", "aX-c", {}},
    {"the same material copied in both", "a", "aX", "aX", "aXX", {}},
    {"a spacer deleted here, one added there", "a-b-c", "a-bc", "a-b-c-", "a-bc-", {}},
    // Found by the fuzz target: each side kept one of two spacers, matched
    // once to the first, once to the second, and the result held none.
    {"one of two spacers kept by both", "a--", "aX-", "a-Z", "aX-Z", {{M::KEPT_THEIRS, 2}}},
};

}  // namespace

TEST(UserMatRecordMerge, KeepsTheChangesOfBothSides) {
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.what);
    std::vector<M::Conflict> conflicts;
    EXPECT_EQ(merged(c.base, c.mine, c.theirs, &conflicts), c.merged);
    EXPECT_EQ(conflicts, c.conflicts);
  }
}

// Lists whose table would be too large are split at records found once on
// each side: a move and a change among thousands of materials still merge
// with an addition made elsewhere.
TEST(UserMatRecordMerge, LongListsMergeAsShortOnes) {
  const int n = 3000;
  std::vector<std::string> base;
  for (int i = 0; i < n; ++i) base.push_back("material " + std::to_string(i));
  std::vector<std::string> mine(base.begin() + 1, base.end());
  mine.push_back(base[0]);           // the first moved to the end
  mine[1500] = "material 1501 renamed";
  std::vector<std::string> theirs = base;
  theirs.insert(theirs.begin() + 2000, "added there");
  std::vector<M::Pick> picks;
  std::vector<M::Conflict> conflicts;
  M::merge(base, mine, theirs, &picks, &conflicts);
  std::vector<std::string> expected = mine;
  expected.insert(expected.begin() + 1999, "added there");
  std::vector<std::string> got;
  for (const M::Pick& p : picks) got.push_back(p.side == M::MINE ? mine[(size_t)p.index] : theirs[(size_t)p.index]);
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(conflicts.empty());
}

namespace {

/// One side's changes, each on a material of its own: deleted, renamed,
/// moved, or a new one put in.
std::vector<std::string> changed(const std::vector<std::string>& base, const std::vector<int>& own,
                                 const std::string& side, std::mt19937& random,
                                 std::multiset<std::string>* expected) {
  std::vector<std::string> list = base;
  std::vector<std::string> moved;
  for (int i : own) {
    const std::string record = base[(size_t)i];
    auto at = std::find(list.begin(), list.end(), record);
    switch (random() % 3) {
      case 0: list.erase(at); expected->erase(expected->find(record)); break;
      case 1:
        *at = record + " changed " + side;
        expected->erase(expected->find(record));
        expected->insert(*at);
        break;
      default: list.erase(at); moved.push_back(record); break;
    }
  }
  for (const std::string& record : moved) list.insert(list.begin() + (long)(random() % (list.size() + 1)), record);
  const int added = (int)(random() % 3);
  for (int k = 0; k < added; ++k) {
    const std::string record = "new " + side + " " + std::to_string(k);
    list.insert(list.begin() + (long)(random() % (list.size() + 1)), record);
    expected->insert(record);
  }
  return list;
}

}  // namespace

// Sides that change different materials: the result holds exactly what
// both left, the materials neither touched in their order, and no word of
// a change made in both.
TEST(UserMatRecordMerge, ChangesToDifferentMaterialsAllArrive) {
  std::mt19937 random(139);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    const int n = (int)(random() % 12);
    std::vector<std::string> base;
    for (int i = 0; i < n; ++i) base.push_back("material " + std::to_string(i));
    std::vector<int> mineOwn, theirOwn;
    std::vector<std::string> untouched;
    for (int i = 0; i < n; ++i) {
      const unsigned who = random() % 3;
      if (who == 0) mineOwn.push_back(i);
      else if (who == 1) theirOwn.push_back(i);
      else untouched.push_back(base[(size_t)i]);
    }
    std::multiset<std::string> expected(base.begin(), base.end());
    const std::vector<std::string> mine = changed(base, mineOwn, "here", random, &expected);
    const std::vector<std::string> theirs = changed(base, theirOwn, "there", random, &expected);
    std::vector<M::Pick> picks;
    std::vector<M::Conflict> conflicts;
    M::merge(base, mine, theirs, &picks, &conflicts);
    std::vector<std::string> got;
    for (const M::Pick& p : picks) got.push_back(p.side == M::MINE ? mine[(size_t)p.index] : theirs[(size_t)p.index]);
    EXPECT_EQ(std::multiset<std::string>(got.begin(), got.end()), expected);
    std::vector<std::string> stillThere;
    for (const std::string& record : got)
      if (std::find(untouched.begin(), untouched.end(), record) != untouched.end()) stillThere.push_back(record);
    EXPECT_EQ(stillThere, untouched);
    // A move among materials the other side kept reads as well as a move
    // of its neighbours, and the word may name those; but no material is
    // said to be changed in both.
    for (const M::Conflict& c : conflicts) EXPECT_NE(c.kind, M::CHANGED_IN_BOTH) << base[(size_t)c.baseIndex];
  }
}
