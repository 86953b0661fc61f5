// The records both sides kept unchanged (matched through longest common
// subsequences with the base) split the lists into stretches.  In each
// stretch the result takes what both sides put there; a base record one
// side removed is gone unless the other side changed it.  A record removed
// in one place and put in another is a move, not a change: a move gives
// way to the other side's change of the record.  The order comes last:
// where the two sides order two materials differently, the side that
// changed their order from the base's has its way, and what one side alone
// put in follows the material it was put after (or stays first, or last).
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
  const std::vector<std::string>* mineTexts;
  const std::vector<std::string>* theirTexts;
  Ids base, mine, theirs;
  Ids mineOfBase, theirsOfBase, baseOfMine, baseOfTheirs;
  Ids mineMovedFrom, theirsMovedFrom;
  /// For each base record, the record of mine moved from it, or -1.
  Ids mineMovedTo;
  std::vector<char> movedByMe, movedByThem;
  /// For each record a side put in, the base record it is a changed version of, or -1.
  Ids mineChangedFrom, theirsChangedFrom;
};

/// One stretch between two records both sides kept (or an end).
struct Stretch {
  int baseFrom, baseTo, mineFrom, mineTo, theirsFrom, theirsTo;
};

std::vector<Stretch> stretchesOf(const Lists& l) {
  std::vector<Stretch> stretches;
  Stretch s{0, 0, 0, 0, 0, 0};
  for (int i = 0; i <= (int)l.base.size(); ++i) {
    const bool end = i == (int)l.base.size();
    if (!end && (l.mineOfBase[i] < 0 || l.theirsOfBase[i] < 0)) continue;
    s.baseTo = i;
    s.mineTo = end ? (int)l.mine.size() : l.mineOfBase[i];
    s.theirsTo = end ? (int)l.theirs.size() : l.theirsOfBase[i];
    stretches.push_back(s);
    s = Stretch{i + 1, 0, s.mineTo + 1, 0, s.theirsTo + 1, 0};
  }
  return stretches;
}

/// Which of the new records of one side, those from `from` to `to`, are
/// changed versions of the base records from `baseFrom` to `baseTo` it
/// removed (and did not move): each new record is matched with the first
/// such record of the same material no other change of that side took.
void pairChanges(Lists& l, M::Side side, const M::SameMaterial& sameMaterial, int from, int to, int baseFrom,
                 int baseTo, std::vector<char>& taken) {
  const bool mine = side == M::MINE;
  const Ids& ofBase = mine ? l.mineOfBase : l.theirsOfBase;
  const Ids& baseOf = mine ? l.baseOfMine : l.baseOfTheirs;
  const Ids& movedFrom = mine ? l.mineMovedFrom : l.theirsMovedFrom;
  const std::vector<char>& moved = mine ? l.movedByMe : l.movedByThem;
  Ids& changedFrom = mine ? l.mineChangedFrom : l.theirsChangedFrom;
  for (int j = from; j < to; ++j) {
    if (baseOf[j] >= 0 || movedFrom[j] >= 0 || changedFrom[j] >= 0) continue;
    for (int k = baseFrom; k < baseTo; ++k) {
      if (ofBase[k] >= 0 || moved[k] || taken[(size_t)k] || !sameMaterial(k, side, j)) continue;
      taken[(size_t)k] = 1;
      changedFrom[j] = k;
      break;
    }
  }
}

/// The changed versions of each side: first among the same neighbours (the
/// stretch), then, for a side that changed a material and moved it or its
/// neighbours, anywhere in the list.
void findChanges(Lists& l, const std::vector<Stretch>& stretches, const M::SameMaterial& sameMaterial) {
  for (M::Side side : {M::MINE, M::THEIRS}) {
    const bool mine = side == M::MINE;
    std::vector<char> taken(l.base.size(), 0);
    for (const Stretch& s : stretches)
      pairChanges(l, side, sameMaterial, mine ? s.mineFrom : s.theirsFrom, mine ? s.mineTo : s.theirsTo, s.baseFrom,
                  s.baseTo, taken);
    pairChanges(l, side, sameMaterial, 0, (int)(mine ? l.mine : l.theirs).size(), 0, (int)l.base.size(), taken);
  }
}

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

/// Drops from mine the changes theirs made as well: the same new text put
/// in for the same base record.  Marks those base records.
void dropSameChanges(const Lists& l, const Ids& theirs, Ids* mine, std::vector<char>* sameChange) {
  Ids kept;
  for (int j : *mine) {
    const int k = l.mineChangedFrom[j];
    bool same = false;
    for (int p : theirs) same |= k >= 0 && l.theirsChangedFrom[p] == k && (*l.theirTexts)[p] == (*l.mineTexts)[j];
    if (same) (*sameChange)[k] = 1;
    else kept.push_back(j);
  }
  *mine = kept;
}

bool changedIn(const Ids& picked, const Ids& changedFrom, int k) {
  for (int j : picked)
    if (changedFrom[j] == k) return true;
  return false;
}

/// The word for a base record both sides removed: what the result keeps of
/// it, and who did what.  A record both moved is only placed, and one both
/// deleted, or deleted here and moved there, is gone with nothing to say.
void classify(const Lists& l, int k, const Ids& mine, const Ids& theirs, const std::vector<char>& sameChange,
              std::vector<M::Conflict>* conflicts) {
  if (sameChange[k]) return;  // both made this change
  const bool mineChanged = changedIn(mine, l.mineChangedFrom, k);
  const bool theirsChanged = changedIn(theirs, l.theirsChangedFrom, k);
  if (mineChanged && theirsChanged) conflicts->push_back({M::CHANGED_IN_BOTH, k});
  else if (mineChanged) conflicts->push_back({M::KEPT_MINE, k});
  else if (theirsChanged) conflicts->push_back({M::KEPT_THEIRS, k});
  else if (l.movedByMe[k] && !l.movedByThem[k]) conflicts->push_back({M::DELETED_THERE, k});
}

/// A record of the result, with the base record it stands for and its
/// places in mine and in theirs (-1 where that side has no such record, or
/// where its place gives way: a changed version is where its side put it).
struct Placed {
  M::Pick pick;
  int base, mine, theirs;
};

Placed placedTheirs(const Lists& l, int p) {
  const int moved = l.theirsMovedFrom[p], changed = l.theirsChangedFrom[p];
  if (moved >= 0)
    return {{M::THEIRS, p}, moved, l.mineOfBase[moved] >= 0 ? l.mineOfBase[moved] : l.mineMovedTo[moved], p};
  if (changed >= 0) return {{M::THEIRS, p}, changed, l.mineOfBase[changed], p};
  return {{M::THEIRS, p}, -1, -1, p};
}

Placed placedMine(const Lists& l, int j) {
  const int from = l.mineMovedFrom[j] >= 0 ? l.mineMovedFrom[j] : l.mineChangedFrom[j];
  return {{M::MINE, j}, from, j, from >= 0 ? l.theirsOfBase[from] : -1};
}

/// What both sides put in and keep, over the whole list (a changed version
/// may stand in another stretch than its base record), the word for each
/// base record both removed, and each record with its places.
void mergeStretches(const Lists& l, const std::vector<Stretch>& stretches, std::vector<Placed>* placed,
                    std::vector<M::Conflict>* conflicts) {
  Ids mine, theirs;
  for (const Stretch& s : stretches) keptInsertions(l, s, &mine, &theirs);
  std::vector<char> sameChange(l.base.size(), 0);
  dropSameChanges(l, theirs, &mine, &sameChange);
  for (int k = 0; k < (int)l.base.size(); ++k)
    if (l.mineOfBase[k] < 0 && l.theirsOfBase[k] < 0) classify(l, k, mine, theirs, sameChange, conflicts);
  for (int p : theirs) placed->push_back(placedTheirs(l, p));
  for (int j : mine) placed->push_back(placedMine(l, j));
  for (const Stretch& s : stretches)
    if (s.baseTo < (int)l.base.size()) placed->push_back({{M::THEIRS, s.theirsTo}, s.baseTo, s.mineTo, s.theirsTo});
}

/// One side's records of the result in its order: those the other side
/// holds too (shared), and the runs of its own between them.
struct SideOrder {
  Ids shared, first, last;
  std::vector<Ids> after;  ///< by record of the result: the run that follows it
};

SideOrder sideOrder(const std::vector<Placed>& placed, bool mine, size_t sideSize) {
  Ids bySlot(sideSize, -1);
  for (int e = 0; e < (int)placed.size(); ++e) {
    const int slot = mine ? placed[e].mine : placed[e].theirs;
    if (slot >= 0) bySlot[(size_t)slot] = e;
  }
  SideOrder order;
  order.after.resize(placed.size());
  int previous = -1;
  Ids run;
  for (int e : bySlot) {
    if (e < 0) continue;
    if (placed[e].mine < 0 || placed[e].theirs < 0) {
      run.push_back(e);
      continue;
    }
    (previous < 0 ? order.first : order.after[previous]) = run;
    run.clear();
    order.shared.push_back(e);
    previous = e;
  }
  (previous < 0 ? order.first : order.last) = run;
  return order;
}

/// The result in order: first what either side alone put first (theirs
/// before mine), then the shared records, each followed by what either side
/// alone put after it, and last what either put at its end.  Of two shared
/// records the sides order differently, the side whose order is not the
/// base's has its way.
void inOrder(const std::vector<Placed>& placed, size_t mineSize, size_t theirsSize, std::vector<M::Pick>* merged) {
  const SideOrder m = sideOrder(placed, true, mineSize), t = sideOrder(placed, false, theirsSize);
  auto emit = [&](const Ids& run) {
    for (int e : run) merged->push_back(placed[e].pick);
  };
  emit(t.first);
  emit(m.first);
  std::vector<char> done(placed.size(), 0);
  size_t im = 0, it = 0;
  for (;;) {
    while (im < m.shared.size() && done[m.shared[im]]) ++im;
    while (it < t.shared.size() && done[t.shared[it]]) ++it;
    if (im == m.shared.size() && it == t.shared.size()) break;
    int e;
    if (im == m.shared.size()) e = t.shared[it];
    else if (it == t.shared.size()) e = m.shared[im];
    else {
      const int mineNext = m.shared[im], theirNext = t.shared[it];
      // Mine puts mineNext first, theirs theirNext: the base's order is the
      // one the other side changed.
      e = placed[mineNext].base < placed[theirNext].base ? theirNext : mineNext;
    }
    done[e] = 1;
    merged->push_back(placed[e].pick);
    emit(t.after[e]);
    emit(m.after[e]);
  }
  emit(t.last);
  emit(m.last);
}

}  // namespace

std::vector<int> UserMatRecordMerge::commonSubsequence(const std::vector<int>& a, const std::vector<int>& b) {
  Ids match(a.size(), -1);
  matchStretch(a, b, 0, (int)a.size(), 0, (int)b.size(), match);
  return match;
}

void UserMatRecordMerge::merge(const std::vector<std::string>& base, const std::vector<std::string>& mine,
                               const std::vector<std::string>& theirs, const SameMaterial& sameMaterial,
                               std::vector<Pick>* merged, std::vector<Conflict>* conflicts) {
  Identities known;
  Lists l;
  l.mineTexts = &mine;
  l.theirTexts = &theirs;
  l.base = idsOf(base, known);
  l.mine = idsOf(mine, known);
  l.theirs = idsOf(theirs, known);
  l.mineOfBase = commonSubsequence(l.base, l.mine);
  l.theirsOfBase = commonSubsequence(l.base, l.theirs);
  l.baseOfMine = inverse(l.mineOfBase, mine.size());
  l.baseOfTheirs = inverse(l.theirsOfBase, theirs.size());
  l.mineMovedFrom = movesOf(l.base, l.mineOfBase, l.mine, l.baseOfMine);
  l.theirsMovedFrom = movesOf(l.base, l.theirsOfBase, l.theirs, l.baseOfTheirs);
  l.mineMovedTo = inverse(l.mineMovedFrom, base.size());
  l.movedByMe = movedFlags(l.mineMovedFrom, base.size());
  l.movedByThem = movedFlags(l.theirsMovedFrom, base.size());
  l.mineChangedFrom.assign(mine.size(), -1);
  l.theirsChangedFrom.assign(theirs.size(), -1);
  const std::vector<Stretch> stretches = stretchesOf(l);
  findChanges(l, stretches, sameMaterial);
  conflicts->clear();
  std::vector<Placed> placed;
  mergeStretches(l, stretches, &placed, conflicts);
  merged->clear();
  inOrder(placed, mine.size(), theirs.size(), merged);
}
