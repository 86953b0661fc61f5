// The three-way merge of user-material records: every change of both sides
// kept, each material where its side put it, and a word for each material
// both changed.  Records are written as one letter each, a letter with
// digits being a changed version of the letter's material ("b1" is b
// edited).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "usermats/UserMatRecordMerge.h"

namespace {

typedef UserMatRecordMerge M;

std::vector<std::string> records(const std::string& letters) {
  std::vector<std::string> out;
  for (char c : letters) {
    if (std::isdigit((unsigned char)c) && !out.empty()) out.back() += c;
    else out.push_back(std::string(1, c));
  }
  return out;
}

/// A record is a changed version of a base record of its letter.
M::SameMaterial byLetter(const std::vector<std::string>& base, const std::vector<std::string>& mine,
                         const std::vector<std::string>& theirs) {
  return [&base, &mine, &theirs](int k, M::Side side, int j) {
    return base[(size_t)k][0] == (side == M::MINE ? mine : theirs)[(size_t)j][0];
  };
}

/// The merged records as letters.
std::string merged(const std::string& baseText, const std::string& mineText, const std::string& theirText,
                   std::vector<M::Conflict>* conflicts) {
  const std::vector<std::string> base = records(baseText), mine = records(mineText), theirs = records(theirText);
  std::vector<M::Pick> picks;
  M::merge(base, mine, theirs, byLetter(base, mine, theirs), &picks, conflicts);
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
    {"a rename here, another there", "ab", "a1b", "ab1", "a1b1", {}},
    {"the same material renamed in both", "ab", "a1b", "a2b", "a2a1b", {{M::CHANGED_IN_BOTH, 0}}},
    {"deleted here, changed there", "abc", "ac", "ab1c", "ab1c", {{M::KEPT_THEIRS, 1}}},
    {"changed here, deleted there", "abc", "ab1c", "ac", "ab1c", {{M::KEPT_MINE, 1}}},
    {"changed here and one added, deleted there", "ab", "ab1N", "a", "ab1N", {{M::KEPT_MINE, 1}}},
    {"deleted in both", "abc", "ac", "ac", "ac", {}},
    {"deleted in both, one added here", "ab", "aN", "a", "aN", {}},
    {"deleted in both, one added there", "ab", "b", "Nb", "Nb", {}},
    {"the same change in both", "abc", "ab1c", "ab1c", "ab1c", {}},
    {"deleted here, another deleted there", "abcd", "acd", "abd", "ad", {}},
    {"reordered here, one added there", "abc", "cab", "abcd", "cabd", {}},
    {"moved here, changed there", "abc", "cab", "abc1", "abc1", {{M::KEPT_THEIRS, 2}}},
    {"moved here, deleted there", "abc", "cab", "ab", "ab", {{M::DELETED_THERE, 2}}},
    {"changed here, moved there", "abc", "abc1", "cab", "abc1", {{M::KEPT_MINE, 2}}},
    {"one moved here, another there", "abc", "cab", "bca", "cba", {}},
    // Both moved d; only this side's move changed its order against a.
    {"the same moved in both", "abcd", "dabc", "adbc", "dabc", {}},
    {"reversed here, the first moved last there", "abc", "cba", "bca", "cba", {}},
    {"spacers put in at two places", "a-b", "-a-b", "a-b-", "-a-b-", {}},
    {"a spacer put before a material changed there", "abc", "a-bc", "ab1c", "a-b1c", {}},
    {"a spacer put after a material changed there", "abc", "ab-c", "ab1c", "ab1-c", {}},
    {"a spacer put after a material there, that material moved first here", "wxcz", "cwxz", "wxc-z", "c-wxz", {}},
    {"the same material copied in both", "a", "aX", "aX", "aXX", {}},
    {"a spacer deleted here, one added there", "a-b-c", "a-bc", "a-b-c-", "a-bc-", {}},
    // Found by the fuzz target: each side kept one of two spacers, matched
    // once to the first, once to the second, and the result held none.
    {"one of two spacers kept by both", "a--", "aX-", "a-Z", "aX-Z", {}},
    // A changed version its side also moved stands among other neighbours
    // than its material did: it is still that material changed.
    {"moved here, moved and changed there", "ab", "ba", "ba2", "ba2", {{M::KEPT_THEIRS, 0}}},
    {"changed and moved here, deleted there", "ab", "b1a", "a", "b1a", {{M::KEPT_MINE, 1}}},
    {"deleted here, changed and moved there", "ab", "a", "b2a", "b2a", {{M::KEPT_THEIRS, 1}}},
    {"changed here, changed and moved there", "ab", "ab1", "b2aX", "b2aXb1", {{M::CHANGED_IN_BOTH, 1}}},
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

namespace {

/// A record is a changed version of the base record its text starts with
/// ("material 7 changed here" of "material 7").
M::SameMaterial renamesOf(const std::vector<std::string>& base, const std::vector<std::string>& mine,
                          const std::vector<std::string>& theirs) {
  return [&base, &mine, &theirs](int k, M::Side side, int j) {
    const std::string& record = (side == M::MINE ? mine : theirs)[(size_t)j];
    return record.rfind(base[(size_t)k] + " ", 0) == 0;
  };
}

}  // namespace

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
  M::merge(base, mine, theirs, renamesOf(base, mine, theirs), &picks, &conflicts);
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
    M::merge(base, mine, theirs, renamesOf(base, mine, theirs), &picks, &conflicts);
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

// One side reorders the materials, the other puts new ones in among them
// (a spacer after a material, a copy before the last): the result has the
// reordered side's order, each new material right after the one it was put
// after, several there in the order they were put in.
TEST(UserMatRecordMerge, ANewMaterialFollowsTheOneItWasPutAfter) {
  std::mt19937 random(146);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    const int n = 2 + (int)(random() % 9);
    std::vector<std::string> base;
    for (int i = 0; i < n; ++i) base.push_back("material " + std::to_string(i));
    std::vector<std::string> reordered = base;
    std::shuffle(reordered.begin(), reordered.end(), random);
    // New records after materials 0 to n - 2: one put after the last would
    // be one added at the end, and stays last.
    std::vector<std::vector<std::string>> after((size_t)n);
    std::vector<std::string> added;
    for (int k = 0, count = 1 + (int)(random() % 3); k < count; ++k)
      after[random() % (size_t)(n - 1)].push_back("new " + std::to_string(k));
    std::vector<std::string> expected;
    for (int i = 0; i < n; ++i) {
      added.push_back(base[(size_t)i]);
      added.insert(added.end(), after[(size_t)i].begin(), after[(size_t)i].end());
    }
    for (const std::string& record : reordered) {
      expected.push_back(record);
      const std::vector<std::string>& put = after[(size_t)std::stoi(record.substr(9))];
      expected.insert(expected.end(), put.begin(), put.end());
    }
    for (bool reorderedHere : {true, false}) {
      SCOPED_TRACE(reorderedHere ? "reordered here" : "reordered there");
      const std::vector<std::string>& mine = reorderedHere ? reordered : added;
      const std::vector<std::string>& theirs = reorderedHere ? added : reordered;
      std::vector<M::Pick> picks;
      std::vector<M::Conflict> conflicts;
      M::merge(base, mine, theirs, renamesOf(base, mine, theirs), &picks, &conflicts);
      std::vector<std::string> got;
      for (const M::Pick& p : picks) got.push_back((p.side == M::MINE ? mine : theirs)[(size_t)p.index]);
      EXPECT_EQ(got, expected);
      EXPECT_TRUE(conflicts.empty());
    }
  }
}

namespace {

/// One side's edits of the materials "a", "b", ... at random: each deleted,
/// changed (its letter followed by `digit`) or moved, or left alone, and a
/// few new ones (from `newLetter` on) put in anywhere.
std::string edited(const std::string& base, char newLetter, char digit, std::mt19937& random) {
  std::vector<std::string> list, moved;
  for (char c : base) {
    switch (random() % 8) {
      case 0: break;
      case 1: list.push_back(std::string(1, c) + digit); break;
      case 2: moved.push_back(std::string(1, c)); break;
      default: list.push_back(std::string(1, c));
    }
  }
  for (const std::string& record : moved) list.insert(list.begin() + (long)(random() % (list.size() + 1)), record);
  for (int k = 0, added = (int)(random() % 3); k < added; ++k)
    list.insert(list.begin() + (long)(random() % (list.size() + 1)), std::string(1, (char)(newLetter + k)));
  std::string text;
  for (const std::string& record : list) text += record;
  return text;
}

bool holds(const std::vector<std::string>& list, const std::string& record) {
  return std::find(list.begin(), list.end(), record) != list.end();
}

}  // namespace

// Both sides delete, change and move the same materials (a program whose
// saves were refused keeps several changes in its list, the other may have
// saved many times): each change of both is kept, and the message names a
// material only for what the sides did to it, and names each one changed
// in both, or changed in one and deleted in the other.
TEST(UserMatRecordMerge, TheWordForEachMaterialSaysWhatEachSideDidToIt) {
  std::mt19937 random(1462);
  for (int round = 0; round < 3000; ++round) {
    const std::string baseText = std::string("abcdef").substr(0, 1 + random() % 6);
    const std::string mineText = edited(baseText, 'N', '1', random), theirText = edited(baseText, 'X', '2', random);
    SCOPED_TRACE(baseText + " / " + mineText + " / " + theirText);
    std::vector<M::Conflict> conflicts;
    const std::vector<std::string> got = records(merged(baseText, mineText, theirText, &conflicts));
    const std::vector<std::string> mine = records(mineText), theirs = records(theirText);
    for (char c : baseText) {
      const std::string kept(1, c), changedHere = kept + "1", changedThere = kept + "2";
      SCOPED_TRACE(kept);
      const bool here = holds(mine, changedHere), there = holds(theirs, changedThere);
      const bool keptHere = holds(mine, kept), keptThere = holds(theirs, kept);
      EXPECT_TRUE(!here || holds(got, changedHere));
      EXPECT_TRUE(!there || holds(got, changedThere));
      std::set<M::ConflictKind> said;
      for (const M::Conflict& conflict : conflicts)
        if (baseText[(size_t)conflict.baseIndex] == c) said.insert(conflict.kind);
      EXPECT_EQ(said.count(M::CHANGED_IN_BOTH) == 1, here && there);
      EXPECT_TRUE(!said.count(M::KEPT_MINE) || (here && !there));
      EXPECT_TRUE(!said.count(M::KEPT_THEIRS) || (there && !here));
      EXPECT_TRUE(!said.count(M::DELETED_THERE) || (keptHere && !keptThere && !there));
      // Changed in one, deleted in the other: said.
      EXPECT_TRUE(!(here && !there && !keptThere) || said.count(M::KEPT_MINE));
      EXPECT_TRUE(!(there && !here && !keptHere) || said.count(M::KEPT_THEIRS));
    }
  }
}
