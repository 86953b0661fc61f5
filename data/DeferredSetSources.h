// The compiled tables the loader has deferred data sets of, and the reading
// of those sets when they are first used (the reader DeferredDataSet calls).
// Each class the loader writes is one source: its table, the atomic weights
// it was handed and the texts its table gives beforehand for them.  A
// source's table reader and text evaluator are made when one of its sets is
// first read and then kept, so that a text a class uses more than once is
// one shared text in every set built from it, as in the sets built at load.
// Sources stay to the end of the program, as the tables do.  The pages of
// a table compiled into the program are resident only while it is read.
#pragma once

#include <cstdint>
#include <vector>

#include "model/DeferredDataSet.h"

class Material;

class DeferredSetSources {
 public:
  /// Registers the table a class is being written from and the weights it
  /// is handed (null: none; copied); returns the source's number.
  static std::uint32_t add(const unsigned char* begin, const unsigned char* end, const char* className,
                           const double* atomicWeights);
  /// Text `text` of the source reads as string `string` of its table (see
  /// DataExpressionEvaluator::useString).
  static void useString(std::uint32_t source, std::uint32_t text, std::uint32_t string);
  /// The values of the data set whose statement stands at offset of the
  /// source's table; false for an unknown source.
  static bool read(std::uint32_t source, std::uint32_t offset, DeferredDataSet::Values& out);
  /// Builds the data tree of a record written from the source, from the
  /// set statements its compiled record entry lists (the tree builder of
  /// Material::deferTree).
  static void buildTree(Material& material, int source, int compiledRecord);
  /// The number of sources registered so far.
  static std::uint32_t count();
  /// Marks the sources from `first` on as tables compiled into the program,
  /// which lie in its read-only data, and hands their memory pages back to
  /// the system: every page a table touches, as nothing in those pages is
  /// ever written and the system reads a page again from the program file
  /// when it is next read.  The loader calls it after each class, and the
  /// pages go back every few MB of tables read, so that the load holds a
  /// few classes' tables at a time; the trees built later from marked
  /// tables give the pages back every few trees (those of the tables and of
  /// the part of the index the trees are built from), with whatever the
  /// data sets of the records opened since have read of them.
  static void releasePages(std::uint32_t first);
  /// Hands the pages of the installed compiled record index back the same
  /// way, once a load has read it; the searches read them again.
  static void releaseIndexPages();
  /// The pages of the installed index resident in this process now, one
  /// flag a page (empty when the system does not say).
  static std::vector<bool> residentIndexPages();
  /// Hands back the pages of the installed index that `kept`
  /// (residentIndexPages) does not mark, all of them when it is empty: a
  /// pass over the whole index (the listings) leaves resident what was
  /// resident before it, what the searches read among it.
  static void releaseIndexPagesBut(const std::vector<bool>& kept);
};
