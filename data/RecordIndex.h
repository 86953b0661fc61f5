// The compiled record index of the built-in database as the lists and the
// searches read it: a linked record's names and list texts, its fields in
// search normal form, which properties it offers and which of them hold
// curves, its data sets in the order the searches visit them (DataSetOrder)
// with their numbers and references, and every distinct reference as shown
// and in normal form.  How the index is laid out stays in the data layer
// (RecordIndexFormat.h): nothing above it reads the layout itself.
//
// A record is found from its material (of): only a record the data writer
// linked to its entry and that nothing has changed since has one.  The
// readers are inline: the searches read the index for every material.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/FoxCompat.h"
#include "catalog/EquationSegment.h"
#include "catalog/OutputOptions.h"
#include "data/CompiledRecords.h"
#include "model/Material.h"

class RecordIndex {
public:
  /// A text of the index, read in place.
  struct Text {
    const char* chars;
    std::uint32_t length;

    bool operator==(const FXString& s) const {
      return (FXint)length == s.length() && std::memcmp(chars, s.text(), length) == 0;
    }
    bool operator!=(const FXString& s) const { return !(*this == s); }
    FXString str() const { return FXString(chars, (FXint)length); }
  };

  /// The fields the text search reads, in normal form, in the order it
  /// joins them (SearchText::haystack), which is also their order in the
  /// index (RecordIndexFormat::Record::pieces).
  enum Field {
    NAME,          ///< the plain name
    DESIGNATIONS,  ///< every designation, each followed by a blank
    OTHER_NAMES,
    COMPOUND,      ///< the chemical compound name
    NOTE,          ///< the material note
    COMPOSITION,
    NUM_FIELDS
  };

  /// One data set of a record: its place, kind, numbers and the equation of
  /// each segment read into numbers by the data compiler.
  class Set {
  public:
    int phase() const { return set_->phase; }
    int orientation() const { return set_->orientation; }  ///< -1 at phase level
    bool isSingleValue() const { return (set_->flags & RecordIndexFormat::SINGLE_VALUE) != 0; }
    int segmentCount() const { return set_->n; }
    int equationType() const { return set_->type; }  ///< EquationTypeEnums::EquationFitTypes
    double referenceTemperatureK() const { return CompiledRecords::numbers(*set_)[0]; }
    /// Strain rate, R ratio, wavelength, ...: the data set's first extra value.
    double firstExtra() const { return CompiledRecords::numbers(*set_)[1]; }
    /// segmentCount() + 1 break points.
    const double* breakPoints() const { return CompiledRecords::numbers(*set_) + 2; }
    EquationSegment segment(int zone) const { return CompiledRecords::segment(*set_, zone); }
    /// Its reference (RecordIndex::reference).
    std::uint32_t reference() const { return set_->reference; }
    /// Its place among all sets of the index (0 to setCount() - 1).
    std::uint32_t number() const { return CompiledRecords::setNumber(*set_); }
    /// The names of its phase and (empty at phase level) its orientation,
    /// as its tree holds them.
    Text phaseName() const { return text(CompiledRecords::labels(*set_).phaseName); }
    Text orientationName() const { return text(CompiledRecords::labels(*set_).orientationName); }
    /// An orientation's Larson-Miller data: the whole kelvin of its lowest
    /// and highest temperature (Orientation::getLMP_MinT, getLMP_MaxT); 0
    /// for any other set.
    int lmpMinT() const { return CompiledRecords::labels(*set_).lmpMinT; }
    int lmpMaxT() const { return CompiledRecords::labels(*set_).lmpMaxT; }
    /// The versions (times 100) in which it was added or edited, blank
    /// separated (BlockOfData::getAddEditHistoryVersionStr).
    Text history() const { return text(CompiledRecords::labels(*set_).history); }
    /// The names of its phase and orientation as the property listings show
    /// them: UserLabels::getLabel in plain text with listedNameFormatting,
    /// rendered by the data compiler.
    Text listedPhaseName() const { return text(CompiledRecords::labels(*set_).listedPhaseName); }
    Text listedOrientationName() const { return text(CompiledRecords::labels(*set_).listedOrientationName); }

  private:
    friend class RecordIndex;
    explicit Set(const CompiledRecords::Set* set) : set_(set) {}
    const CompiledRecords::Set* set_;
  };

  /// Data sets one after another.
  class Sets {
  public:
    class iterator {
    public:
      Set operator*() const { return Set(at_); }
      iterator& operator++() {
        ++at_;
        return *this;
      }
      bool operator!=(const iterator& o) const { return at_ != o.at_; }

    private:
      friend class Sets;
      explicit iterator(const CompiledRecords::Set* at) : at_(at) {}
      const CompiledRecords::Set* at_;
    };
    iterator begin() const { return iterator(begin_); }
    iterator end() const { return iterator(end_); }
    std::size_t size() const { return (std::size_t)(end_ - begin_); }
    bool empty() const { return begin_ == end_; }
    Set operator[](std::size_t k) const { return Set(begin_ + k); }

  private:
    friend class RecordIndex;
    Sets(const CompiledRecords::Set* begin, const CompiledRecords::Set* end) : begin_(begin), end_(end) {}
    const CompiledRecords::Set* begin_;
    const CompiledRecords::Set* end_;
  };

  /// Where the data sets of one property lie among all the sets of the
  /// index: the numbers first to first + count - 1, every record's sets of
  /// the property among them, one record's after another's without a gap.
  /// What is kept per set of a property is kept at the set's place.
  struct SetRange {
    std::uint32_t first;
    std::uint32_t count;
    /// Whether the set is one of the range's.
    bool holds(const Set& set) const { return set.number() - first < count; }
    /// The set's place in the range, 0 to count - 1 (when it holds the set).
    std::uint32_t place(const Set& set) const { return set.number() - first; }
  };

  /// A literature reference as stored, as shown in plain text and in search
  /// normal form (lower case, no years kept).
  class Reference {
  public:
    Text stored() const { return text(r_->stored); }
    /// With titles, quoted or not, or without titles (quoted makes no
    /// difference then).
    Text shown(bool titles, bool quoted) const {
      return text(!titles ? r_->untitled : quoted ? r_->titledQuoted : r_->titled);
    }
    /// The normal form of the text shown with titles (unquoted) or without.
    Text normalForm(bool titles) const { return text(titles ? r_->normalTitled : r_->normalUntitled); }

  private:
    friend class RecordIndex;
    explicit Reference(const CompiledRecords::Reference* r) : r_(r) {}
    const CompiledRecords::Reference* r_;
  };

  /// The property and the reference of one of a record's data sets.
  struct ReferenceOfSet {
    int property;
    std::uint32_t reference;
  };

  /// A record's entry; false when the material has none.
  class Record {
  public:
    Record() = default;
    explicit operator bool() const { return entry_ != nullptr; }

    Text plainName() const { return text(entry_->plainName); }
    Text unicodeName() const { return text(entry_->unicodeName); }  ///< empty when it has none
    /// The list text, names with subscripts, with plain-text or Unicode
    /// labels (and the Unicode name).
    Text listText(bool unicode) const { return text(unicode ? entry_->listUnicode : entry_->listPlain); }
    Text field(Field f) const { return text(entry_->pieces[f]); }

    bool isSeparator() const { return has(RecordIndexFormat::SEPARATOR); }
    /// Whether its data sets are listed here: every set of its tree, each
    /// with data.
    bool setsIndexed() const { return has(RecordIndexFormat::SETS_INDEXED); }
    /// Whether the loader leaves its tree to be built when first read.
    bool treeDeferred() const { return has(RecordIndexFormat::TREE_DEFERRED); }
    /// Whether each listed set's identifier is DataSetIdentifier::of(the
    /// record's unique ID, its property, phase, orientation).
    bool setIdsOfRecord() const { return has(RecordIndexFormat::SET_IDS_OF_RECORD); }

    /// Material::getAvailableProperty of the record.
    bool hasProperty(int property) const { return bit(entry_->properties, property); }
    /// Material::anyCurveData of the record.
    bool hasCurveData(int property) const { return bit(entry_->curves, property); }

    /// The data sets of one of its properties, in order (none for an id
    /// outside 0 to 51).
    Sets sets(int property) const {
      if (property < 0 || property >= RecordIndexFormat::NUM_PROPERTIES) return Sets(nullptr, nullptr);
      const CompiledRecords::Sets s = CompiledRecords::sets(property, number_);
      return Sets(s.begin, s.end);
    }
    /// Its data sets of every property.
    std::uint32_t setCount() const { return entry_->referenceCount; }
    /// The property and reference of its k-th data set, property by property.
    ReferenceOfSet referenceOfSet(std::uint32_t k) const {
      const std::uint32_t e = CompiledRecords::references(*entry_)[k];
      return ReferenceOfSet{(int)RecordIndexFormat::entryProperty(e), RecordIndexFormat::entryReference(e)};
    }
    /// Its place in the index.
    std::uint32_t number() const { return number_; }

  private:
    friend class RecordIndex;
    Record(const CompiledRecords::Record* entry, std::uint32_t number) : entry_(entry), number_(number) {}
    bool has(std::uint32_t flag) const { return (entry_->flags & flag) != 0; }
    static bool bit(std::uint64_t bits, int property) {
      return property >= 0 && property < RecordIndexFormat::NUM_PROPERTIES && ((bits >> property) & 1u) != 0;
    }
    const CompiledRecords::Record* entry_ = nullptr;
    std::uint32_t number_ = 0;
  };

  /// Installs the index at begin (bytes long), once (CompiledRecords::install).
  static bool install(const unsigned char* begin, std::size_t bytes) { return CompiledRecords::install(begin, bytes); }
  static bool installed() { return CompiledRecords::installed(); }
  /// The label options the listed names are rendered with: temperatures in
  /// C and F, lengths in mm and inch, stresses in MPa and ksi, powers of
  /// ten as "x10" and a raised exponent.  No option reads the program's
  /// unit selection, so the names are the same in every run.
  static OutputOptions::Formatting listedNameFormatting() {
    OutputOptions::Formatting f;
    f.tempUnitsToUseInLabels = UserOptionsEnums::C_AND_F;
    f.outputOrderTypeForLabelsNoteInchMM = UserOptionsEnums::MM_AND_INCH;
    f.outputOrderTypeForLabelsNoteStress = UserOptionsEnums::MPA_AND_KSI;
    f.powerOfTenTypeForLabelsNotes = UserOptionsEnums::TIMES_TEN_SUPERSCRIPT;
    return f;
  }
  /// Which index is installed (null: none): what is worked out from one
  /// index holds for it alone.
  static const void* identity() { return CompiledRecords::identity(); }

  static std::uint32_t recordCount() { return CompiledRecords::recordCount(); }
  /// The data sets of every record.
  static std::uint32_t setCount() { return CompiledRecords::setCount(); }
  static std::uint32_t referenceCount() { return CompiledRecords::referenceCount(); }

  /// The entry of the material, when the data writer linked it to one and
  /// nothing has changed since.
  static Record of(const Material& m) { return entry(m.getCompiledRecord()); }
  /// Material::getAvailableProperty, from the index for a record with an
  /// entry, whose tree then stays unbuilt.
  static bool offers(const Material& m, int property) {
    const Record r = of(m);
    return r ? r.hasProperty(property) : m.getAvailableProperty(property);
  }
  /// offers of every property at once: bit p for property p.
  static std::uint64_t offeredProperties(const Material& m) {
    std::uint64_t bits = 0;
    if (const Record r = of(m)) {
      for (int p = 0; p < RecordIndexFormat::NUM_PROPERTIES; ++p) bits |= std::uint64_t(r.hasProperty(p)) << p;
      return bits;
    }
    for (int p = 0; p < RecordIndexFormat::NUM_PROPERTIES; ++p)
      if (m.getAvailableProperty(p)) bits |= std::uint64_t(1) << p;
    return bits;
  }
  /// Material::anyCurveData, the same way.
  static bool hasCurveData(const Material& m, int property) {
    const Record r = of(m);
    return r ? r.hasCurveData(property) : m.anyCurveData(property);
  }
  /// Entry r (0 to recordCount() - 1).
  static Record record(std::uint32_t r) { return entry((int)r); }
  static Reference reference(std::uint32_t i) { return Reference(&CompiledRecords::reference(i)); }
  /// The range of one property's data sets (empty for an id outside 0 to
  /// 51, or with no index installed).
  static SetRange setRange(int property) {
    if (!installed() || property < 0 || property >= RecordIndexFormat::NUM_PROPERTIES) return SetRange{0, 0};
    const CompiledRecords::SetNumbers n = CompiledRecords::setNumbers(property);
    return SetRange{n.first, n.count};
  }
  /// The data sets of one property of every record, record by record.
  static Sets allSets(int property) {
    if (!installed() || property < 0 || property >= RecordIndexFormat::NUM_PROPERTIES) return Sets(nullptr, nullptr);
    const CompiledRecords::Sets s = CompiledRecords::allSets(property);
    return Sets(s.begin, s.end);
  }

private:
  static_assert((int)NUM_FIELDS == RecordIndexFormat::NUM_PIECES, "one field per normal form of the index");
  static_assert(RecordIndexFormat::NUM_PROPERTIES == Material::NUM_PROPERTIES, "a bit per property");

  static Text text(std::uint32_t offset) {
    const CompiledRecords::Text t = CompiledRecords::text(offset);
    return Text{t.chars, t.length};
  }
  static Record entry(int link) {
    const CompiledRecords::Record* r = CompiledRecords::linked(link);
    return r ? Record(r, (std::uint32_t)link) : Record();
  }
};
