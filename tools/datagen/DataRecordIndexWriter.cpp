#include "DataRecordIndexWriter.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <sstream>
#include <unordered_map>

#include "DataGenOutput.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/FormattedEquation.h"
#include "catalog/UserLabels.h"
#include "data/DataBlobFormat.h"
#include "data/DataRecordFields.h"
#include "model/DataSetOrder.h"
#include "data/DataSetWriter.h"
#include "data/ElementWeights.h"
#include "data/RecordIndex.h"
#include "data/RecordIndexFormat.h"
#include "model/DataSetIdentifier.h"
#include "model/Material.h"
#include "model/MaterialDisplayName.h"
#include "model/MaterialNames.h"
#include "model/NoteAndReference.h"
#include "model/SearchNormalForm.h"

namespace F = RecordIndexFormat;

namespace {

static_assert(F::MAX_TERMS == EquationSegment::MAX_NUMBERS, "a segment holds the numbers a text reads");
static_assert(F::SEGMENT_HEADER_BYTES == 3 + F::MAX_TERMS + 2, "status, count, constants, powers, spare");
static_assert(F::NUM_PROPERTIES == Material::NUM_PROPERTIES, "one start per property");
static_assert(F::NUM_ATOMIC_WEIGHTS == ElementWeights::COUNT, "the weights the loader hands");

// The text area: each distinct text once, after its length, 4-aligned.
class Texts {
public:
  Texts() : area_(8, '\0') {}
  std::uint32_t add(const char* text, std::size_t length) {
    if (length == 0) return 0;
    std::string key(text, length);
    auto found = offsets_.find(key);
    if (found != offsets_.end()) return found->second;
    const std::uint32_t n = (std::uint32_t)length;
    area_.append(reinterpret_cast<const char*>(&n), sizeof n);
    const std::uint32_t at = (std::uint32_t)area_.size();
    area_.append(key);
    area_.push_back('\0');
    while (area_.size() % 4) area_.push_back('\0');
    offsets_.emplace(std::move(key), at);
    return at;
  }
  std::uint32_t add(const FXString& text) { return add(text.text(), (std::size_t)text.length()); }
  std::uint32_t add(const std::string& text) { return add(text.data(), text.size()); }
  const std::string& area() const { return area_; }

private:
  std::string area_;
  std::unordered_map<std::string, std::uint32_t> offsets_;
};

const bool NO_STANDARDS[MaterialStandardsEnums::NUM_STANDARDS] = {};

// Where each record's statements lie in its class's table, as the writer
// reports them.
struct RecordStatements {
  std::vector<F::Statement> sets;  ///< its data-set statements, in table order
  bool idAfterSets = false;        ///< its unique ID is set after one of them
};
std::vector<RecordStatements>* observedRecords = nullptr;
int uniqueIdField = -1;

void observeStatement(long index, std::uint8_t statement, std::uint32_t begin, std::uint32_t end, int field) {
  if (!observedRecords || index < 0) return;
  if ((std::size_t)index >= observedRecords->size()) observedRecords->resize((std::size_t)index + 1);
  RecordStatements& r = (*observedRecords)[(std::size_t)index];
  if (statement == DataBlobFormat::CURVE || statement == DataBlobFormat::SINGLE) r.sets.push_back(F::Statement{begin, end});
  if (statement == DataBlobFormat::FIELD && field == uniqueIdField && !r.sets.empty()) r.idAfterSets = true;
}

std::uint32_t le32(const std::vector<std::uint8_t>& t, std::size_t at) {
  return (std::uint32_t)t[at] | (std::uint32_t)t[at + 1] << 8 | (std::uint32_t)t[at + 2] << 16 |
         (std::uint32_t)t[at + 3] << 24;
}

// A data set as the searches read it, its numbers and segments not yet
// placed in their areas.
struct PendingSet {
  F::Set set;
  F::SetLabels labels;
  std::vector<double> numbers;        ///< reference temperature, first extra value, break points
  std::vector<std::string> segments;  ///< each segment's bytes in the segment area
};

struct Index {
  std::vector<F::Class> classes;
  std::vector<F::Record> records;
  std::vector<PendingSet> sets[F::NUM_PROPERTIES];
  std::vector<std::uint32_t> starts[F::NUM_PROPERTIES];
  std::vector<std::uint32_t> segmentIds;
  std::string segments;  ///< the segment area
  std::uint32_t segmentCount = 0;
  std::unordered_map<std::string, std::uint32_t> segmentOf;
  std::vector<F::Reference> references;
  std::unordered_map<std::string, std::uint32_t> referenceOf;
  std::vector<std::uint32_t> recordReferences;
  std::vector<F::Statement> statements;
  std::vector<std::uint32_t> offsets;
  std::vector<double> numbers;
  std::unordered_map<std::string, std::uint32_t> numbersOf;
  Texts texts;

  // A segment's bytes in the segment area: its text read into numbers.
  static std::string segmentBytes(int property, int type, const FXString& text) {
    const EquationSegment read = FormattedEquation::readSegment(property, type, text);
    std::string bytes(F::SEGMENT_HEADER_BYTES, '\0');
    bytes[0] = (char)read.status;
    bytes[1] = (char)read.count;
    bytes[2] = (char)read.constants;
    for (int k = 0; k < F::MAX_TERMS; ++k) bytes[3 + k] = (char)read.powers[k];
    bytes.append(reinterpret_cast<const char*>(read.numbers), sizeof(double) * read.count);
    return bytes;
  }

  // The offset of a segment in the segment area, placed when it is new.
  std::uint32_t segmentAt(const std::string& bytes) {
    auto found = segmentOf.find(bytes);
    if (found != segmentOf.end()) return found->second;
    const std::uint32_t at = (std::uint32_t)segments.size();
    segments += bytes;
    while (segments.size() % 4) segments.push_back('\0');
    ++segmentCount;
    return segmentOf[bytes] = at;
  }

  // The index of a run of numbers, shared by every set with the same ones.
  std::uint32_t numbersAt(const std::vector<double>& run) {
    std::string key(reinterpret_cast<const char*>(run.data()), sizeof(double) * run.size());
    auto found = numbersOf.find(key);
    if (found != numbersOf.end()) return found->second;
    const std::uint32_t at = (std::uint32_t)numbers.size();
    numbers.insert(numbers.end(), run.begin(), run.end());
    return numbersOf[key] = at;
  }

  std::uint32_t reference(const FXString& stored) {
    std::string key(stored.text(), (std::size_t)stored.length());
    auto found = referenceOf.find(key);
    if (found != referenceOf.end()) return found->second;
    const UserLabels::Encoding plain = UserLabels::PLAIN_TEXT_ENCODING;
    F::Reference r;
    r.stored = texts.add(stored);
    r.titled = texts.add(NoteAndReference::getReference(stored, true, false, plain));
    r.titledQuoted = texts.add(NoteAndReference::getReference(stored, true, true, plain));
    r.untitled = texts.add(NoteAndReference::getReference(stored, false, false, plain));
    r.normalTitled = texts.add(SearchNormalForm::convert(NoteAndReference::getReference(stored, true, false, plain), false, false));
    r.normalUntitled =
        texts.add(SearchNormalForm::convert(NoteAndReference::getReference(stored, false, false, plain), false, false));
    references.push_back(r);
    return referenceOf[key] = (std::uint32_t)(references.size() - 1);
  }

  // One data set as the searches and the listings read it.
  PendingSet set(const DataSetOrder::Level& l, const BlockOfData& d) {
    const int property = l.property, phase = l.phase, orientation = l.orientation;
    PendingSet p;
    F::Set& s = p.set;
    std::memset(&s, 0, sizeof s);
    std::memset(&p.labels, 0, sizeof p.labels);
    const OutputOptions::Formatting listed = RecordIndex::listedNameFormatting();
    p.labels.phaseName = texts.add(l.phaseNode->getName());
    p.labels.listedPhaseName = texts.add(UserLabels::getLabel(listed, l.phaseNode->getName()));
    p.labels.history = texts.add(d.getAddEditHistoryVersionStr());
    if (const Orientation* o = l.orientationNode) {
      p.labels.orientationName = texts.add(o->getName());
      p.labels.listedOrientationName = texts.add(UserLabels::getLabel(listed, o->getName()));
      if (o->getEquationType() == EquationTypeEnums::LMP) {
        p.labels.lmpMinT = o->getLMP_MinT();
        p.labels.lmpMaxT = o->getLMP_MaxT();
      }
    }
    s.phase = (std::uint8_t)phase;
    s.orientation = (std::int8_t)orientation;
    s.flags = d.isSinglePointData() ? F::SINGLE_VALUE : 0;
    const int n = d.numOfEqu;
    const bool usable = n >= 1 && n <= BlockOfData::MAX_SEGMENTS;
    s.n = (std::uint8_t)(usable ? n : 0);
    s.type = (std::uint8_t)d.equationType;
    p.numbers = {d.refTemperatureK, d.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz};
    for (int i = 0; usable && i <= n; ++i) p.numbers.push_back(d.getTemperature(i));
    for (int zone = 0; usable && zone < n; ++zone) {
      p.segments.push_back(segmentBytes(property, d.equationType, d.getEquation(zone)));
    }
    s.reference = reference(d.getReference());
    return p;
  }

  // The sets of a record in the order the searches visit them; false when
  // its tree is not one a list of sets can stand for.  *idsOfRecord: every
  // set's identifier is the one the record's unique ID gives it.
  bool setsOf(const Material& m, std::vector<std::pair<int, PendingSet>>& out, bool* idsOfRecord) {
    *idsOfRecord = true;
    return DataSetOrder::walk(m, [&](const DataSetOrder::Level& l) {
      const BlockOfData* d = l.dataSet();
      if (!d) return false;
      if (d->getDatasetUniqueIdentifierStr() != DataSetIdentifier::text(m.getUniqueID(), l.property, l.phase, l.orientation))
        *idsOfRecord = false;
      out.emplace_back(l.property, set(l, *d));
      return true;
    });
  }

  // Where the pools of a table lie (see DataBlobFormat.h).
  void layout(const std::vector<std::uint8_t>& t, F::Class& c) {
    std::size_t at = 4;
    c.stringCount = le32(t, at);
    at += 4;
    c.strings = (std::uint32_t)offsets.size();
    for (std::uint32_t i = 0; i < c.stringCount; ++i) {
      offsets.push_back((std::uint32_t)at);
      at += 4 + le32(t, at) + 1;
    }
    c.nameCount = le32(t, at);
    c.namesAt = (std::uint32_t)(at + 4);
    at += 4 + 4 * (std::size_t)c.nameCount;
    c.textCount = le32(t, at);
    at += 4;
    c.texts = (std::uint32_t)offsets.size();
    for (std::uint32_t i = 0; i < c.textCount; ++i) {
      offsets.push_back((std::uint32_t)at);
      at += 4 + 1 + le32(t, at);
    }
    c.codeAt = (std::uint32_t)at;
  }

  void addRecord(Material& m, const RecordStatements& where) {
    // Named as the loader names it.
    m.setFullNamePlainText(MaterialNames::plainName(m));
    const FXString unicode = MaterialNames::unicodeName(m);
    if (!unicode.empty()) m.setUnicodeName(unicode);
    F::Record r;
    std::memset(&r, 0, sizeof r);
    r.plainName = texts.add(m.getFullNamePlainText());
    r.unicodeName = texts.add(unicode);
    r.listPlain = texts.add(UserLabels::getCompoWithSubScripts(UserLabels::PLAIN_TEXT_ENCODING,
                                                               MaterialDisplayName::of(m, false, NO_STANDARDS)));
    r.listUnicode = texts.add(UserLabels::getCompoWithSubScripts(UserLabels::UNICODE_ENCODING,
                                                                 MaterialDisplayName::of(m, true, NO_STANDARDS)));
    r.pieces[RecordIndex::NAME] = texts.add(SearchNormalForm::convert(m.getFullNamePlainText(), false, false));
    r.pieces[RecordIndex::DESIGNATIONS] = texts.add(SearchNormalForm::designations(m));
    r.pieces[RecordIndex::OTHER_NAMES] = texts.add(SearchNormalForm::otherNames(m));
    r.pieces[RecordIndex::COMPOUND] = texts.add(SearchNormalForm::compoundName(m));
    r.pieces[RecordIndex::NOTE] = texts.add(SearchNormalForm::note(m));
    r.pieces[RecordIndex::COMPOSITION] = texts.add(SearchNormalForm::composition(m));
    if (m.isSeparator()) r.flags |= F::SEPARATOR;
    for (int p = 0; p < F::NUM_PROPERTIES; ++p) starts[p].push_back((std::uint32_t)sets[p].size());
    std::vector<std::pair<int, PendingSet>> found;
    r.firstStatement = (std::uint32_t)statements.size();
    r.statementCount = (std::uint32_t)where.sets.size();
    statements.insert(statements.end(), where.sets.begin(), where.sets.end());
    if (!where.idAfterSets && !where.sets.empty()) r.flags |= F::TREE_DEFERRED;
    for (int p = 0; p < F::NUM_PROPERTIES; ++p) {
      if (m.getAvailableProperty(p)) r.properties |= std::uint64_t(1) << p;
      if (m.anyCurveData(p)) r.curves |= std::uint64_t(1) << p;
    }
    bool idsOfRecord = false;
    if (setsOf(m, found, &idsOfRecord)) {
      r.flags |= F::SETS_INDEXED;
      if (idsOfRecord) r.flags |= F::SET_IDS_OF_RECORD;
      r.firstReference = (std::uint32_t)recordReferences.size();
      r.referenceCount = (std::uint32_t)found.size();
      for (auto& s : found) {
        recordReferences.push_back(F::referenceEntry((std::uint32_t)s.first, s.second.set.reference));
        sets[s.first].push_back(std::move(s.second));
      }
    }
    records.push_back(r);
  }

  template <class T>
  static void append(std::vector<std::uint8_t>& out, const T* items, std::size_t n, std::uint32_t* offset) {
    while (out.size() % 8) out.push_back(0);
    *offset = (std::uint32_t)out.size();
    const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(items);
    out.insert(out.end(), bytes, bytes + n * sizeof(T));
  }

  std::vector<std::uint8_t> blob(const double* weights) {
    F::Header h;
    std::memset(&h, 0, sizeof h);
    h.magic = F::MAGIC;
    h.structureSizes = F::structureSizes();
    h.classCount = (std::uint32_t)classes.size();
    h.recordCount = (std::uint32_t)records.size();
    // Property by property, so that a search of a few properties reads their
    // sets, numbers and segments where they lie together.
    std::vector<F::Set> allSets;
    std::vector<F::SetLabels> allLabels;
    std::vector<std::uint32_t> allStarts;
    for (int p = 0; p < F::NUM_PROPERTIES; ++p) {
      const std::uint32_t base = (std::uint32_t)allSets.size();
      for (std::uint32_t s : starts[p]) allStarts.push_back(base + s);
      for (PendingSet& pending : sets[p]) {
        F::Set s = pending.set;
        s.numbers = numbersAt(pending.numbers);
        s.segmentIds = (std::uint32_t)segmentIds.size();
        for (const std::string& bytes : pending.segments) segmentIds.push_back(segmentAt(bytes));
        allSets.push_back(s);
        allLabels.push_back(pending.labels);
      }
      allStarts.push_back((std::uint32_t)allSets.size());
    }
    h.setCount = (std::uint32_t)allSets.size();
    h.segmentCount = segmentCount;
    h.segmentBytes = (std::uint32_t)segments.size();
    h.referenceCount = (std::uint32_t)references.size();
    std::vector<std::uint8_t> out(sizeof h, 0);
    append(out, classes.data(), classes.size(), &h.classes);
    append(out, records.data(), records.size(), &h.records);
    append(out, allStarts.data(), allStarts.size(), &h.starts);
    append(out, allSets.data(), allSets.size(), &h.sets);
    append(out, allLabels.data(), allLabels.size(), &h.setLabels);
    append(out, segmentIds.data(), segmentIds.size(), &h.segmentIds);
    append(out, segments.data(), segments.size(), &h.segments);
    append(out, references.data(), references.size(), &h.references);
    append(out, recordReferences.data(), recordReferences.size(), &h.recordReferences);
    append(out, statements.data(), statements.size(), &h.statements);
    append(out, offsets.data(), offsets.size(), &h.offsets);
    append(out, numbers.data(), numbers.size(), &h.numbers);
    append(out, texts.area().data(), texts.area().size(), &h.texts);
    append(out, weights, (std::size_t)F::NUM_ATOMIC_WEIGHTS, &h.weights);
    h.bytes = (std::uint32_t)out.size();
    std::memcpy(out.data(), &h, sizeof h);
    return out;
  }
};

// FNV-1a: the source that embeds the index carries it, so that a compiler
// cache sees a changed index as a changed source (as for the class tables).
std::uint64_t digest(const std::vector<std::uint8_t>& blob) {
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint8_t b : blob) h = (h ^ b) * 1099511628211ull;
  return h;
}

}  // namespace

std::vector<std::uint8_t> DataRecordIndexWriter::build(const std::vector<DataClassDef>& classes,
                                                       const std::vector<std::vector<std::uint8_t>>& tables,
                                                       const double* weights) {
  std::vector<std::size_t> order(classes.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return classes[a].name < classes[b].name; });
  const double none[F::NUM_ATOMIC_WEIGHTS] = {0};
  Index index;
  // The records get texts of their own: the tables here are not laid out in
  // memory as the compiled-in ones are, whose strings the program reads in
  // place.  The texts read the same either way.
  DataSetWriter::setCopiesTexts(true);
  for (int f = 0; f < DataRecordFields::count(); ++f)
    if (std::strcmp(DataRecordFields::field(f)->name, "setUniqueID") == 0) uniqueIdField = f;
  DataSetWriter::setStatementObserver(&observeStatement);
  for (std::size_t i : order) {
    const DataClassDef& def = classes[i];
    const std::vector<std::uint8_t>& t = tables[i];
    F::Class c;
    std::memset(&c, 0, sizeof c);
    c.name = index.texts.add(def.name);
    c.tableBytes = (std::uint32_t)t.size();
    c.firstRecord = (std::uint32_t)index.records.size();
    const bool element = ElementWeights::isElementClass(def.name.c_str());
    c.weights = !def.takesAtomicWeights ? F::NO_WEIGHTS : element ? F::ZERO_WEIGHTS : F::ELEMENT_WEIGHTS;
    const double* handed = !def.takesAtomicWeights ? nullptr : element ? none : weights;
    index.layout(t, c);
    FXArray<Material> records((FXint)def.records.size());
    long written = 0;
    std::vector<RecordStatements> where;
    observedRecords = &where;
    DataSetWriter::write(t.data(), t.data() + t.size(), records, &written, handed, def.name.c_str());
    observedRecords = nullptr;
    where.resize((std::size_t)written);
    for (long r = 0; r < written; ++r) index.addRecord(records[(FXint)r], where[(std::size_t)r]);
    c.recordCount = (std::uint32_t)written;
    index.classes.push_back(c);
  }
  DataSetWriter::setStatementObserver(nullptr);
  DataSetWriter::setCopiesTexts(false);
  return index.blob(weights);
}

bool DataRecordIndexWriter::write(const std::string& outDir, const std::string& binBase,
                                  const std::vector<std::uint8_t>& index, std::string& error) {
  const std::string bin = outDir + "/DataRecordIndex.bin";
  std::string named = bin;
  const std::string base = binBase.empty() || binBase.back() == '/' ? binBase : binBase + "/";
  if (!base.empty() && bin.compare(0, base.size(), base) == 0) named = bin.substr(base.size());
  const std::string sym = "voru_record_index";
  std::ostringstream c;
  c << "// Generated from the data files; do not edit.\n"
    << "// Index digest " << std::hex << digest(index) << std::dec << "\n"
    << "#include <cstddef>\n\n"
    << DataGenOutput::embedding(sym, named)
    << "const unsigned char* voruRecordIndex(std::size_t* bytes) {\n"
    << "  *bytes = (std::size_t)(" << sym << "_end - " << sym << "_begin);\n"
    << "  return " << sym << "_begin;\n}\n";
  return DataGenOutput::writeIfChanged(bin, std::string(index.begin(), index.end()), error) &&
         DataGenOutput::writeIfChanged(outDir + "/DataRecordIndex.cpp", c.str(), error);
}
