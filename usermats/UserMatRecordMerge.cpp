// The records both sides kept unchanged (matched through longest common
// subsequences with the base) split the lists into stretches.  In each
// stretch the result takes what both sides put there, in the order of
// their places among the base records, theirs first at one place; a base
// record one side removed is gone unless the other side changed it.  A record removed in one place and put in another is a move,
// not a change: a move gives way to the other side's change of the record.
#include "usermats/UserMatRecordMerge.h"

#include <algorithm>
#include <map>

namespace {

typedef UserMatRecordMerge M;
typedef std::vector<int> Ids;

/// Longest common subsequences are found exactly while their table has at
/// most this many cells (16 MB); a longer stretch is first split at the
/// records that occur once on each side.
constexpr size_t MAX_TABLE_CELLS = (size_t)1 << 22;

/// A record's identity: its text and which of the list's records of that
/// text it is.  Two spacers are told apart so, the same way on both sides,
/// and a record all three lists hold cannot be matched to the first of two
/// on one side and to the second on the other, and so be lost.
typedef std::map<std::pair<std::string, int>, int> Identities;

Ids idsOf(const std::vector<std::string>& texts, Identities& known) {
  std::map<std::string, int> seen;
  Ids ids;
  for (const std::string& text : texts) {
    const std::pair<std::string, int> key(text, seen[text]++);
    ids.push_back(known.emplace(key, (int)known.size()).first->second);
  }
  return ids;
}

void matchByTable(const Ids& a, const Ids& b, int aFrom, int aTo, int bFrom, int bTo, Ids& match) {
  const int n = aTo - aFrom, m = bTo - bFrom;
  std::vector<unsigned> length((size_t)(n + 1) * (m + 1), 0);
  auto at = [m, &length](int i, int j) -> unsigned& { return length[(size_t)i * (m + 1) + j]; };
  for (int i = n - 1; i >= 0; --i)
    for (int j = m - 1; j >= 0; --j)
      at(i, j) = a[aFrom + i] == b[bFrom + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
  for (int i = 0, j = 0; i < n && j < m;) {
    if (a[aFrom + i] == b[bFrom + j]) {
      match[aFrom + i++] = bFrom + j++;
    } else if (at(i + 1, j) >= at(i, j + 1)) {
      ++i;
    } else {
      ++j;
    }
  }
}

/// Records found once in each stretch, as (position in a, position in b),
/// the longest chain of them in the same order on both sides.
std::vector<std::pair<int, int>> uniqueAnchors(const Ids& a, const Ids& b, int aFrom, int aTo, int bFrom,
                                               int bTo) {
  std::map<int, std::pair<int, int>> seenA, seenB;  // id: count, last position
  for (int i = aFrom; i < aTo; ++i) seenA[a[i]] = {seenA[a[i]].first + 1, i};
  for (int j = bFrom; j < bTo; ++j) seenB[b[j]] = {seenB[b[j]].first + 1, j};
  std::vector<std::pair<int, int>> pairs;
  for (const auto& entry : seenA) {
    const auto other = seenB.find(entry.first);
    if (entry.second.first == 1 && other != seenB.end() && other->second.first == 1)
      pairs.push_back({entry.second.second, other->second.second});
  }
  std::sort(pairs.begin(), pairs.end());
  // Longest increasing run of b positions: patience piles with back links.
  std::vector<int> pileTops, before(pairs.size(), -1);
  for (int k = 0; k < (int)pairs.size(); ++k) {
    auto pile = std::lower_bound(pileTops.begin(), pileTops.end(), k,
                                 [&pairs](int top, int x) { return pairs[top].second < pairs[x].second; });
    if (pile != pileTops.begin()) before[k] = *(pile - 1);
    if (pile == pileTops.end()) pileTops.push_back(k);
    else *pile = k;
  }
  std::vector<std::pair<int, int>> chain;
  for (int k = pileTops.empty() ? -1 : pileTops.back(); k >= 0; k = before[k]) chain.push_back(pairs[k]);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

void matchStretch(const Ids& a, const Ids& b, int aFrom, int aTo, int bFrom, int bTo, Ids& match) {
  while (aFrom < aTo && bFrom < bTo && a[aFrom] == b[bFrom]) match[aFrom++] = bFrom++;
  while (aFrom < aTo && bFrom < bTo && a[aTo - 1] == b[bTo - 1]) match[--aTo] = --bTo;
  if (aFrom == aTo || bFrom == bTo) return;
  if ((size_t)(aTo - aFrom + 1) * (size_t)(bTo - bFrom + 1) <= MAX_TABLE_CELLS) {
    matchByTable(a, b, aFrom, aTo, bFrom, bTo, match);
    return;
  }
  for (const auto& anchor : uniqueAnchors(a, b, aFrom, aTo, bFrom, bTo)) {
    matchStretch(a, b, aFrom, anchor.first, bFrom, anchor.second, match);
    match[anchor.first] = anchor.second;
    aFrom = anchor.first + 1;
    bFrom = anchor.second + 1;
  }
  matchStretch(a, b, aFrom, aTo, bFrom, bTo, match);
}

Ids inverse(const Ids& match, size_t size) {
  Ids back(size, -1);
  for (int i = 0; i < (int)match.size(); ++i)
    if (match[i] >= 0) back[match[i]] = i;
  return back;
}

/// For each record one side put in, the base record it was moved from
/// (one that side removed, of the same text), or -1.
Ids movesOf(const Ids& base, const Ids& removedWhere, const Ids& side, const Ids& baseOfSide) {
  std::map<int, std::vector<int>> removed;  // id: base positions, last first
  for (int i = (int)base.size() - 1; i >= 0; --i)
    if (removedWhere[i] < 0) removed[base[i]].push_back(i);
  Ids from(side.size(), -1);
  for (int j = 0; j < (int)side.size(); ++j) {
    if (baseOfSide[j] >= 0) continue;
    std::vector<int>& left = removed[side[j]];
    if (left.empty()) continue;
    from[j] = left.back();
    left.pop_back();
  }
  return from;
}

std::vector<char> movedFlags(const Ids& from, size_t baseSize) {
  std::vector<char> moved(baseSize, 0);
  for (int i : from)
    if (i >= 0) moved[i] = 1;
  return moved;
}

/// The three lists and how they match.
struct Lists {
  Ids base, mine, theirs;
  Ids mineOfBase, theirsOfBase, baseOfMine, baseOfTheirs;
  Ids mineMovedFrom, theirsMovedFrom;
  std::vector<char> movedByMe, movedByThem;
};

/// One stretch between two records both sides kept (or an end).
struct Stretch {
  int baseFrom, baseTo, mineFrom, mineTo, theirsFrom, theirsTo;
};

/// What each side put into the stretch and keeps: a record the other side
/// removed in its place stays removed, a move gives way to a change there.
void keptInsertions(const Lists& l, const Stretch& s, Ids* mine, Ids* theirs) {
  for (int p = s.theirsFrom; p < s.theirsTo; ++p) {
    const int from = l.theirsMovedFrom[p];
    if (l.baseOfTheirs[p] >= 0 || (from >= 0 && l.mineOfBase[from] < 0 && !l.movedByMe[from])) continue;
    theirs->push_back(p);
  }
  for (int j = s.mineFrom; j < s.mineTo; ++j) {
    const int from = l.mineMovedFrom[j];
    if (l.baseOfMine[j] >= 0 || (from >= 0 && l.theirsOfBase[from] < 0)) continue;
    mine->push_back(j);
  }
}

/// Drops from mine the new records theirs holds too: the same change made
/// on both sides.  The number dropped.
int dropSameChanges(const Lists& l, const Ids& theirs, Ids* mine) {
  std::map<int, int> theirNew;
  for (int p : theirs)
    if (l.theirsMovedFrom[p] < 0) ++theirNew[l.theirs[p]];
  Ids kept;
  int dropped = 0;
  for (int j : *mine) {
    if (l.mineMovedFrom[j] < 0 && theirNew[l.mine[j]] > 0) {
      --theirNew[l.mine[j]];
      ++dropped;
    } else {
      kept.push_back(j);
    }
  }
  *mine = kept;
  return dropped;
}

int newRecords(const Ids& picked, const Ids& movedFrom) {
  int n = 0;
  for (int k : picked) n += movedFrom[k] < 0;
  return n;
}

/// The word for a base record both sides removed, in a stretch where mine
/// and theirs put in that many new records.
void classify(const Lists& l, int k, int mineNew, int theirNew, bool sameChange,
              std::vector<M::Conflict>* conflicts) {
  const bool mineEdited = !l.movedByMe[k] && mineNew > 0;
  const bool theirsEdited = !l.movedByThem[k] && theirNew > 0;
  if (!l.movedByMe[k] && !mineEdited && sameChange) return;  // both made this change
  if (mineEdited && theirsEdited) conflicts->push_back({M::CHANGED_IN_BOTH, k});
  else if (mineEdited) conflicts->push_back({M::KEPT_MINE, k});
  else if (l.movedByMe[k]) conflicts->push_back({theirsEdited || l.movedByThem[k] ? M::KEPT_THEIRS : M::DELETED_THERE, k});
  else if (theirsEdited) conflicts->push_back({M::KEPT_THEIRS, k});
}

/// Where in the base each record put in stands: after the base record
/// matched last before it on its side and before the one matched next (the
/// stretch's ends when none).
typedef std::vector<std::pair<int, int>> Places;
Places basePlaces(const Ids& picked, int from, int to, const Ids& baseOfSide, int baseFrom, int baseTo) {
  Ids next((size_t)(to - from + 1), baseTo);
  for (int at = to - 1; at >= from; --at)
    next[(size_t)(at - from)] = baseOfSide[at] >= 0 ? baseOfSide[at] : next[(size_t)(at - from + 1)];
  Places places;
  int after = baseFrom, at = from;
  for (int k : picked) {
    for (; at < k; ++at)
      if (baseOfSide[at] >= 0) after = baseOfSide[at] + 1;
    places.push_back({after, next[(size_t)(k - from + 1)]});
  }
  return places;
}

/// Both sides' records of a stretch in the base order of their places.  A
/// record put in before a base record that the other side replaced comes
/// before the replacement (a spacer put before a material renamed there
/// stays before it); records put in at one place, theirs first.
void emitInOrder(const Lists& l, const Stretch& s, const Ids& theirs, const Ids& mine,
                 std::vector<M::Pick>* merged) {
  const Places theirPlaces =
      basePlaces(theirs, s.theirsFrom, s.theirsTo, l.baseOfTheirs, s.baseFrom, s.baseTo);
  const Places minePlaces = basePlaces(mine, s.mineFrom, s.mineTo, l.baseOfMine, s.baseFrom, s.baseTo);
  size_t t = 0, m = 0;
  while (t < theirs.size() || m < mine.size()) {
    if (m == mine.size() || (t < theirs.size() && theirPlaces[t] <= minePlaces[m]))
      merged->push_back({M::THEIRS, theirs[t++]});
    else
      merged->push_back({M::MINE, mine[m++]});
  }
}

void mergeStretch(const Lists& l, const Stretch& s, std::vector<M::Pick>* merged,
                  std::vector<M::Conflict>* conflicts) {
  Ids mine, theirs;
  keptInsertions(l, s, &mine, &theirs);
  bool bothRemoved = false;
  for (int k = s.baseFrom; k < s.baseTo; ++k) bothRemoved |= l.mineOfBase[k] < 0 && l.theirsOfBase[k] < 0;
  const int same = bothRemoved ? dropSameChanges(l, theirs, &mine) : 0;
  emitInOrder(l, s, theirs, mine, merged);
  const int mineNew = newRecords(mine, l.mineMovedFrom), theirNew = newRecords(theirs, l.theirsMovedFrom);
  for (int k = s.baseFrom; k < s.baseTo; ++k)
    if (l.mineOfBase[k] < 0 && l.theirsOfBase[k] < 0) classify(l, k, mineNew, theirNew, same > 0, conflicts);
}

}  // namespace

std::vector<int> UserMatRecordMerge::commonSubsequence(const std::vector<int>& a, const std::vector<int>& b) {
  Ids match(a.size(), -1);
  matchStretch(a, b, 0, (int)a.size(), 0, (int)b.size(), match);
  return match;
}

void UserMatRecordMerge::merge(const std::vector<std::string>& base, const std::vector<std::string>& mine,
                               const std::vector<std::string>& theirs, std::vector<Pick>* merged,
                               std::vector<Conflict>* conflicts) {
  Identities known;
  Lists l;
  l.base = idsOf(base, known);
  l.mine = idsOf(mine, known);
  l.theirs = idsOf(theirs, known);
  l.mineOfBase = commonSubsequence(l.base, l.mine);
  l.theirsOfBase = commonSubsequence(l.base, l.theirs);
  l.baseOfMine = inverse(l.mineOfBase, mine.size());
  l.baseOfTheirs = inverse(l.theirsOfBase, theirs.size());
  l.mineMovedFrom = movesOf(l.base, l.mineOfBase, l.mine, l.baseOfMine);
  l.theirsMovedFrom = movesOf(l.base, l.theirsOfBase, l.theirs, l.baseOfTheirs);
  l.movedByMe = movedFlags(l.mineMovedFrom, base.size());
  l.movedByThem = movedFlags(l.theirsMovedFrom, base.size());
  merged->clear();
  conflicts->clear();
  Stretch s{0, 0, 0, 0, 0, 0};
  for (int i = 0; i <= (int)base.size(); ++i) {
    const bool end = i == (int)base.size();
    if (!end && (l.mineOfBase[i] < 0 || l.theirsOfBase[i] < 0)) continue;
    s.baseTo = i;
    s.mineTo = end ? (int)mine.size() : l.mineOfBase[i];
    s.theirsTo = end ? (int)theirs.size() : l.theirsOfBase[i];
    mergeStretch(l, s, merged, conflicts);
    if (!end) merged->push_back({THEIRS, s.theirsTo});
    s = Stretch{i + 1, 0, s.mineTo + 1, 0, s.theirsTo + 1, 0};
  }
}
