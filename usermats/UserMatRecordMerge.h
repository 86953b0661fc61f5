// Three-way merge of the records of the user-material file: the list as
// this program read it (base), as it would write it now (mine) and as
// another program on the same home folder wrote it since (theirs).  Each
// record is a material's whole text, so a changed material is a record
// removed and another put in its place; the caller tells which new record
// is a changed version of which old one.  The result holds every change of
// both sides, each material where its side put it (a new one beside the
// material it was put after); where both changed the same material,
// neither change is dropped without a word.
#pragma once

#include <functional>
#include <string>
#include <vector>

class UserMatRecordMerge {
public:
  enum Side { THEIRS, MINE };
  /// One record of the result: taken from theirs or from mine, by index.
  struct Pick {
    Side side;
    int index;
    bool operator==(const Pick& o) const { return side == o.side && index == o.index; }
  };
  enum ConflictKind {
    CHANGED_IN_BOTH,  ///< both changed it: both new versions are kept
    KEPT_THEIRS,      ///< deleted or moved here, changed there: their version is kept
    KEPT_MINE,        ///< changed here, deleted or moved there: this version is kept
    DELETED_THERE,    ///< moved here, deleted there: it stays deleted
  };
  /// A record of the base that both sides changed or removed.
  struct Conflict {
    ConflictKind kind;
    int baseIndex;
    bool operator==(const Conflict& o) const { return kind == o.kind && baseIndex == o.baseIndex; }
  };
  /// Whether record `index` of `side`, one that side put in, is the base
  /// record `baseIndex` changed (the same material, edited), not a new one.
  typedef std::function<bool(int baseIndex, Side side, int index)> SameMaterial;

  UserMatRecordMerge() {}
  ~UserMatRecordMerge() {}

  static void merge(const std::vector<std::string>& base, const std::vector<std::string>& mine,
                    const std::vector<std::string>& theirs, const SameMaterial& sameMaterial,
                    std::vector<Pick>* merged, std::vector<Conflict>* conflicts);

  /// For each record of a, the index of the record of b it is matched
  /// with in a longest common subsequence, or -1.
  static std::vector<int> commonSubsequence(const std::vector<int>& a, const std::vector<int>& b);
};
