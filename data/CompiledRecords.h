// The compiled record index of the built-in database (RecordIndexFormat.h)
// in its own layout, as the data layer reads it: the index the build embeds
// is installed here, the writer links every record it writes from a
// compiled table to its entry (Material::getCompiledRecord) and finds where
// the record's set statements lie, and deferred trees are built from them.
// Everything above the data layer reads the index through RecordIndex,
// which knows its layout from here.  The index is read in place and never
// written; its readers are inline.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "catalog/EquationSegment.h"
#include "data/DataBlobReader.h"
#include "data/RecordIndexFormat.h"

class CompiledRecords {
public:
  typedef RecordIndexFormat::Record Record;
  typedef RecordIndexFormat::Set Set;
  typedef RecordIndexFormat::Reference Reference;

  /// Installs the index at begin (bytes long), once: records link to it and
  /// deferred trees are built from it until the program ends.  False when
  /// the bytes are no index of this build, or another index is installed.
  static bool install(const unsigned char* begin, std::size_t bytes);
  static bool installed() { return index_.header != nullptr; }
  /// Which index is installed (null: none): what is worked out from one
  /// index holds for it alone.
  static const void* identity() { return index_.header; }
  /// The installed index's bytes, or null.
  static const unsigned char* installedBytes(std::size_t* bytes) {
    *bytes = index_.header ? index_.header->bytes : 0;
    return reinterpret_cast<const unsigned char*>(index_.header);
  }

  /// Where the index holds what only the building of deferred trees and
  /// sets reads, the records' set statements and the tables' pools: bytes
  /// [*begin, *end), both null when no index is installed.
  static void treeArea(const unsigned char** begin, const unsigned char** end);

  /// The first record of the class in the index, when the class's table is
  /// tableBytes long and it is handed exactly the weights it was compiled
  /// with (null: none); *count is its number of records.  NONE otherwise.
  static std::uint32_t firstRecordOf(const char* className, std::size_t tableBytes, const double* weights,
                                     std::uint32_t* count);

  /// Where the pools of the class's table lie, when the index describes a
  /// table of that size (as firstRecordOf, without the weights).
  static bool layoutOf(const char* className, std::size_t tableBytes, DataBlobReader::Layout* layout);

  /// A record's data-set statements, in table order.
  static const RecordIndexFormat::Statement* statements(const Record& r) { return index_.statements + r.firstStatement; }

  static std::uint32_t recordCount() { return index_.header ? index_.header->recordCount : 0; }
  static const Record& record(std::uint32_t r) { return index_.records[r]; }
  /// The entry of a material's link (Material::getCompiledRecord), or null.
  static const Record* linked(int link) {
    return link >= 0 && (std::uint32_t)link < recordCount() ? &index_.records[link] : nullptr;
  }

  /// A text of the index; offset 0 is the empty text.
  struct Text {
    const char* chars;
    std::uint32_t length;
  };
  static Text text(std::uint32_t offset) {
    if (offset == 0) return Text{"", 0};
    std::uint32_t length;
    std::memcpy(&length, index_.texts + offset - sizeof length, sizeof length);
    return Text{index_.texts + offset, length};
  }

  /// The sets of a record's property, in the order the searches visit them.
  struct Sets {
    const Set* begin;
    const Set* end;
  };
  static Sets sets(int property, std::uint32_t record) {
    const std::uint32_t* starts = index_.starts + (std::size_t)property * (index_.header->recordCount + 1);
    return Sets{index_.sets + starts[record], index_.sets + starts[record + 1]};
  }
  /// The numbers of a property's sets: they lie together, record by
  /// record, from the first set of its first record to the last of its last
  /// (RecordIndexFormat::Header::sets, starts).
  struct SetNumbers {
    std::uint32_t first;
    std::uint32_t count;
  };
  static SetNumbers setNumbers(int property) {
    const std::uint32_t records = index_.header->recordCount;
    const std::uint32_t* starts = index_.starts + (std::size_t)property * (records + 1);
    return SetNumbers{starts[0], starts[records] - starts[0]};
  }
  /// The sets of a property of every record, record by record.
  static Sets allSets(int property) {
    const std::uint32_t records = index_.header->recordCount;
    const std::uint32_t* starts = index_.starts + (std::size_t)property * (records + 1);
    return Sets{index_.sets + starts[0], index_.sets + starts[records]};
  }
  static std::uint32_t setCount() { return index_.header ? index_.header->setCount : 0; }
  /// A set's place among the sets of the index.
  static std::uint32_t setNumber(const Set& set) { return (std::uint32_t)(&set - index_.sets); }
  /// The names and Larson-Miller temperatures of a set (RecordIndexFormat::SetLabels).
  static const RecordIndexFormat::SetLabels& labels(const Set& set) { return index_.setLabels[setNumber(set)]; }
  /// A set's reference temperature, first extra value and n + 1 break points.
  static const double* numbers(const Set& set) { return index_.numbers + set.numbers; }
  /// The equation of a set's segment, read into numbers by the data compiler.
  static EquationSegment segment(const Set& set, int zone) {
    const unsigned char* at = index_.segments + index_.segmentIds[set.segmentIds + (std::uint32_t)zone];
    EquationSegment s;
    s.status = (EquationSegment::Status)at[0];
    s.count = at[1] <= EquationSegment::MAX_NUMBERS ? at[1] : 0;
    s.constants = at[2];
    std::memcpy(s.powers, at + 3, sizeof s.powers);
    // One number at a time: a copy of a varying length is slow to start.
    for (int k = 0; k < s.count; ++k)
      std::memcpy(&s.numbers[k], at + RecordIndexFormat::SEGMENT_HEADER_BYTES + sizeof(double) * k, sizeof(double));
    return s;
  }

  static std::uint32_t referenceCount() { return index_.header ? index_.header->referenceCount : 0; }
  static const Reference& reference(std::uint32_t i) { return index_.references[i]; }
  /// A record's references, one entry per set (RecordIndexFormat::referenceEntry),
  /// in the order of its sets.
  static const std::uint32_t* references(const Record& r) { return index_.recordReferences + r.firstReference; }

private:
  struct Index {
    const RecordIndexFormat::Header* header = nullptr;
    const RecordIndexFormat::Class* classes = nullptr;
    const Record* records = nullptr;
    const std::uint32_t* starts = nullptr;
    const Set* sets = nullptr;
    const RecordIndexFormat::SetLabels* setLabels = nullptr;
    const std::uint32_t* segmentIds = nullptr;
    const unsigned char* segments = nullptr;
    const Reference* references = nullptr;
    const std::uint32_t* recordReferences = nullptr;
    const double* numbers = nullptr;
    const char* texts = nullptr;
    const double* weights = nullptr;
    const RecordIndexFormat::Statement* statements = nullptr;
    const std::uint32_t* offsets = nullptr;
  };
  static Index index_;
  static const RecordIndexFormat::Class* findClass(const char* className);
};
