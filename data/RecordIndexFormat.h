// The compiled record index: what the data compiler works out once for every
// record of the built-in database, so that the program need not work it out
// at every start or search.  tools/datagen writes every class's records with
// the program's own writer and walks them as the program would; the program
// links each record it loads to its entry (DataSetWriter, CompiledRecords).
//
// Per record: its plain and Unicode names and its list texts (names with
// subscripts), the search normal forms of the fields the text search reads,
// and its data sets in the order the searches visit them.  Per data set: its
// place, break points, equation type, reference temperature, first extra
// value, its reference and each segment's equation text read into numbers;
// apart from those, the names of its phase and orientation, its
// Larson-Miller temperatures and its add/edit history, which only the
// listings and the changes files read, and the names as the property
// listings show them.
//
// The index is one blob of fixed-layout structures, written and read by the
// same build on the same machine (native byte order and alignment, checked
// by the magic and the structure sizes in the header).  Texts are
// NUL-terminated, each after its 32-bit length, at offsets into the text
// area; offset 0 is the empty text.  This header depends on nothing but the
// standard library.
#pragma once

#include <cstdint>

namespace RecordIndexFormat {

constexpr std::uint32_t MAGIC = 0x32495256u;  // "VRI2"
constexpr std::uint32_t NONE = 0xffffffffu;
constexpr int NUM_PROPERTIES = 52;
constexpr int NUM_ATOMIC_WEIGHTS = 103;
/// Numbers of a segment: the terms of a polynomial or the numbers of a
/// vapour-pressure or heat-capacity text (EquationSegment::MAX_NUMBERS).
constexpr int MAX_TERMS = 7;

/// The search normal forms of a record's fields (Record::pieces), in the
/// order the text search joins them: that of RecordIndex::Field, which
/// names them.
constexpr int NUM_PIECES = 6;

/// The weights a class was written with.
enum Weights : std::uint32_t {
  NO_WEIGHTS = 0,        ///< the class takes none
  ZERO_WEIGHTS = 1,      ///< the element classes: all zero
  ELEMENT_WEIGHTS = 2,   ///< the weights derived from the element records (Header::weights)
};

struct Header {
  std::uint32_t magic;
  std::uint32_t bytes;  ///< of the whole index
  std::uint32_t structureSizes;  ///< sizeof Class, Record, Set and Header + Reference, one byte each
  std::uint32_t classCount, recordCount, setCount, segmentCount, referenceCount;
  std::uint32_t segmentBytes;
  // Byte offsets of the areas, which lie in the index in this order.
  std::uint32_t classes;    ///< Class[classCount], by class name
  std::uint32_t records;    ///< Record[recordCount], class by class
  std::uint32_t starts;     ///< u32[NUM_PROPERTIES][recordCount + 1]: first set of (property, record)
  std::uint32_t sets;       ///< Set[setCount], property by property, then record by record
  std::uint32_t setLabels;  ///< SetLabels[setCount], in the order of the sets
  std::uint32_t segmentIds; ///< u32 per segment of a set: its offset in the segment area
  std::uint32_t segments;   ///< the segment area
  std::uint32_t references; ///< Reference[referenceCount], each distinct one once
  std::uint32_t recordReferences;  ///< u32 referenceEntry per set, record by record
  std::uint32_t statements;  ///< Statement per data-set statement, class by class in table order
  std::uint32_t offsets;     ///< u32: the string and text entry offsets of the classes' tables
  std::uint32_t numbers;    ///< double: per set the reference temperature, the first extra value, the break points
  std::uint32_t texts;      ///< the text area
  std::uint32_t weights;    ///< double[NUM_ATOMIC_WEIGHTS]: the weights ELEMENT_WEIGHTS means
};

struct Class {
  std::uint32_t name;        ///< text
  std::uint32_t tableBytes;  ///< size of its compiled table
  std::uint32_t firstRecord;
  std::uint32_t recordCount;
  std::uint32_t weights;     ///< Weights
  // Where the pools of its table lie (DataBlobReader::Layout): the offsets
  // of its strings' and texts' entries (the first of stringCount and
  // textCount in Header::offsets), of its name pool and of its code.
  std::uint32_t stringCount, strings;
  std::uint32_t textCount, texts;
  std::uint32_t nameCount, namesAt;
  std::uint32_t codeAt;
};

/// A data-set statement of a table: from its tag to the next statement.
struct Statement {
  std::uint32_t begin;
  std::uint32_t end;
};

enum RecordFlags : std::uint32_t {
  /// The searches may read the record's data sets here: its data tree has
  /// exactly the sets listed (DataSetOrder), every one of them with data.
  SETS_INDEXED = 1u << 0,
  /// A separator record (its full name is the separator name).
  SEPARATOR = 1u << 1,
  /// The loader may leave the record's data tree to be built when it is
  /// first read, from its set statements (Record::firstStatement): nothing
  /// the record's other statements set changes what they write.
  TREE_DEFERRED = 1u << 2,
  /// Every listed set's identifier is the record's unique ID, the set's
  /// property, phase and orientation (DataSetIdentifier::of).
  SET_IDS_OF_RECORD = 1u << 3,
};

struct Record {
  std::uint32_t plainName;    ///< text: the full name without markup
  std::uint32_t unicodeName;  ///< text; empty when the record has none
  std::uint32_t listPlain;    ///< text: the list text with plain-text labels
  std::uint32_t listUnicode;  ///< text: with Unicode labels and the Unicode name
  std::uint32_t pieces[NUM_PIECES];  ///< texts in normal form
  std::uint32_t flags;
  std::uint32_t firstReference;  ///< its sets' references, in the order of its sets (Header::recordReferences)
  std::uint32_t referenceCount;  ///< one per set
  std::uint32_t firstStatement;  ///< its set statements in table order (Header::statements)
  std::uint32_t statementCount;
  std::uint32_t spare;
  std::uint64_t properties;  ///< bit p: the record offers property p (Material::getAvailableProperty)
  std::uint64_t curves;      ///< bit p: property p holds curve data (Material::anyCurveData)
};

/// An entry of the record references: the property of a set and its Reference.
constexpr std::uint32_t referenceEntry(std::uint32_t property, std::uint32_t reference) {
  return property << 24 | reference;
}
constexpr std::uint32_t entryProperty(std::uint32_t entry) { return entry >> 24; }
constexpr std::uint32_t entryReference(std::uint32_t entry) { return entry & 0xffffffu; }

enum SetFlags : std::uint8_t {
  SINGLE_VALUE = 1u << 0,  ///< a single room-temperature value
};

struct Set {
  std::uint8_t phase;
  std::int8_t orientation;  ///< -1 at phase level
  std::uint8_t flags;       ///< SetFlags
  std::uint8_t n;           ///< segments
  std::uint8_t type;        ///< EquationTypeEnums::EquationFitTypes
  std::uint8_t spare[3];
  std::uint32_t numbers;    ///< first of its n + 3 numbers (sets with the same numbers share them)
  std::uint32_t segmentIds; ///< first of its n segment ids
  std::uint32_t reference;  ///< its Reference
};

/// What the listings read of a set besides its Set: the names of its phase
/// and orientation as its tree holds them (texts; the orientation's empty
/// at phase level), for an orientation's Larson-Miller data the whole
/// kelvin of its lowest and highest temperature (0 otherwise), the
/// versions in which the set was added or edited (a text, as its tree
/// holds it), and the two names as the property listings show them, their
/// label markup rendered (texts).
struct SetLabels {
  std::uint32_t phaseName;
  std::uint32_t orientationName;
  std::int32_t lmpMinT;
  std::int32_t lmpMaxT;
  std::uint32_t history;
  std::uint32_t listedPhaseName;
  std::uint32_t listedOrientationName;
};

/// One segment's equation text as read for a property and type, all that
/// the value at any x needs (EquationSegment), at a 4-aligned offset of the
/// segment area, each distinct one once: status, count, constants and the
/// seven powers (one byte each), two spare bytes, then `count` numbers.
constexpr int SEGMENT_HEADER_BYTES = 12;

/// A reference as stored, as shown in plain text with titles, quoted and
/// not, and without titles, and the search normal forms (lower case, no
/// years kept) with titles and without.
struct Reference {
  std::uint32_t stored;
  std::uint32_t titled;
  std::uint32_t titledQuoted;
  std::uint32_t untitled;
  std::uint32_t normalTitled;
  std::uint32_t normalUntitled;
};

constexpr std::uint32_t structureSizes() {
  return (std::uint32_t)sizeof(Class) | (std::uint32_t)sizeof(Record) << 8 | (std::uint32_t)sizeof(Set) << 16 |
         ((std::uint32_t)(sizeof(Header) + sizeof(Reference)) & 0xff) << 24;
}

}  // namespace RecordIndexFormat
