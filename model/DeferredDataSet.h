// A data set of the compiled tables that is built when it is first read:
// where its statement stands in its class's table, and its identifier.  The
// built-in database defers most of its data sets so, that the start-up makes
// a node of 16 bytes for each instead of the data set, its break points and
// its texts; the data sheet, the plots and the searches build the sets they
// read (see DataSetSlot).  Only the compiled tables' reader knows how to read
// a statement: it installs itself with setReader().
#pragma once

#include <cstdint>

#include "catalog/EquationTypeEnums.h"
#include "model/BlockOfData.h"
#include "model/DataSetIdentifier.h"
#include "model/PooledNode.h"
#include "model/SharedText.h"

class DeferredDataSet : public PooledNode<DeferredDataSet> {
 public:
  /// What a deferred data set holds, read back from its table: a curve, or
  /// a single room-temperature value (single; value).
  struct Values {
    bool single = false;
    SharedText note, reference, composition, history;
    double refTemperatureK = 0, value = 0, extra1 = 0, extra2 = 0, Kt = 0;
    EquationTypeEnums::EquationFitTypes type = EquationTypeEnums::POLYNOMINAL;
    int n = 0;
    double x[BlockOfData::MAX_SEGMENTS + 1];
    SharedText equations[BlockOfData::MAX_SEGMENTS];
  };
  /// Reads the statement at offset of the table registered as source.
  typedef bool (*Reader)(std::uint32_t source, std::uint32_t offset, Values& out);
  static void setReader(Reader reader);

  DeferredDataSet(std::uint32_t source, std::uint32_t offset, const DataSetIdentifier& identifier)
      : source_(source), offset_(offset), identifier_(identifier) {}

  /// The set's values; false when no reader is installed.
  bool read(Values& out) const;
  const DataSetIdentifier& identifier() const { return identifier_; }

 private:
  std::uint32_t source_;
  std::uint32_t offset_;
  DataSetIdentifier identifier_;
};
