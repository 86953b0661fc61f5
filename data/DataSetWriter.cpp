#include "data/DataSetWriter.h"

#include <cstring>
#include <vector>

#include "data/DataBlobFormat.h"
#include "data/CompiledRecords.h"
#include "data/DataBlobReader.h"
#include "data/DataExpressionEvaluator.h"
#include "data/DataRecordFields.h"
#include "data/DataSetStatement.h"
#include "data/DeferredSetSources.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"

using namespace DataBlobFormat;

namespace {

const double NOT_GIVEN = ConstantsForCreepFatigueData::UNKNOWN_VALUE;
const double SMOOTH_KT = ConstantsForCreepFatigueData::SMOOTH_UNNOTCHED_FATIGUE_KT;
const std::uint32_t HINTS = CHECK_ALLOW_STEP | CHECK_NO_RELATION | CHECK_QUOTED;
DataSetWriter::Observer observer = nullptr;
DataSetWriter::StatementObserver statementObserver = nullptr;
bool copiesTexts = false;
bool defersSets = true;

void observe(long index, const DataSetStatement::Place& place) {
  if (observer && index >= 0) observer(index, place.property, place.phase, place.orientation, place.flags & HINTS);
}

// What one class's data sets are read into, reused from set to set; the
// texts are handed to the model, which shares them: a text the class uses
// more than once is not copied at all.
struct WorkArea {
  DataSetStatement::Place place;
  DeferredDataSet::Values values;
  DataSetStatement::Extras extras;
  std::uint32_t source = 0;
  bool defers = false;
};

// A curve the class builds at once, its values read.
void writeCurve(Material& m, const WorkArea& w) {
  const DataSetStatement::Place& h = w.place;
  const DeferredDataSet::Values& v = w.values;
  const bool atOrientation = (h.flags & HAS_ORIENTATION) != 0;
  const Composition composition(0, v.composition);
  // The Larson-Miller and raw-point forms give the set no second extra
  // value and a smooth Kt; the raw-point form no first extra value either.
  double extra1 = v.extra1, extra2 = v.extra2, kt = v.Kt;
  LMP_info info;
  const LMP_info* lmpInfo = nullptr;
  RawData points;
  const RawData* rawData = nullptr;
  const double* lmp = w.extras.lmp;
  if (atOrientation && (h.flags & HAS_LMP)) {
    info = LMP_info(lmp[0], (int)lmp[1], (int)lmp[2], (int)lmp[3]);
    lmpInfo = &info;
    extra2 = NOT_GIVEN;
    kt = SMOOTH_KT;
  } else if (atOrientation && (h.flags & HAS_RAW)) {
    points = RawData(w.extras.raw);
    rawData = &points;
    extra1 = extra2 = NOT_GIVEN;
    kt = SMOOTH_KT;
  }
  m.takeData(h.property, h.phase, h.orientation, h.phaseLabel, h.orientationLabel, v.note, v.reference,
             composition, v.refTemperatureK, v.n, v.type, v.x, v.equations, extra1, extra2, kt, lmpInfo, rawData,
             v.history);
}

void writeSingle(Material& m, const WorkArea& w) {
  const DataSetStatement::Place& h = w.place;
  const DeferredDataSet::Values& v = w.values;
  const Composition composition(0, v.composition);
  m.takeSinglePointRTData(h.property, h.phase, h.orientation, h.phaseLabel, h.orientationLabel, v.note,
                          v.reference, composition, v.value, v.extra1, v.history);
}

// A data set statement (its tag at offset `at`): built at once, or passed
// over and left to be built from the table when it is first read.
void writeDataSet(DataBlobReader& in, DataExpressionEvaluator& ev, Material& m, long index, WorkArea& w,
                  std::uint8_t statement, std::uint32_t at) {
  const DataSetStatement::Place& h = w.place;
  DataSetStatement::readPlace(in, ev, w.place, true);
  const bool deferred = w.defers && DataSetStatement::deferrable(h.flags);
  DataSetStatement::readValues(in, ev, statement, h, !deferred, w.values, deferred ? nullptr : &w.extras);
  observe(index, h);
  if (deferred)
    m.takeDeferredData(h.property, h.phase, h.orientation, h.phaseLabel, h.orientationLabel, w.source, at);
  else if (w.values.single)
    writeSingle(m, w);
  else
    writeCurve(m, w);
}

// The texts worked out beforehand for a set of atomic weights: they are
// used when the class has just these weights, and skipped otherwise.
void readWeightedTexts(DataBlobReader& in, DataExpressionEvaluator& ev, const double* atomicWeights,
                       const WorkArea& w) {
  bool same = atomicWeights != nullptr;
  for (int j = 0; j < NUM_ATOMIC_WEIGHTS; ++j) {
    const double w = in.f64();
    if (same && std::memcmp(&w, &atomicWeights[j], sizeof w) != 0) same = false;
  }
  const std::uint32_t count = in.u32();
  if (count > in.textCount()) in.fail("more weighted texts than texts");
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t text = in.u32();
    const std::uint32_t string = in.u32();
    if (!same) continue;
    ev.useString(text, string);
    if (w.defers) DeferredSetSources::useString(w.source, text, string);
  }
}

}  // namespace

void DataSetWriter::write(const unsigned char* begin, const unsigned char* end, FXArray<Material>& materials,
                          long* index, const double* atomicWeights, const char* className) {
  // The pools as the compiled record index finds them, or walked.
  DataBlobReader::Layout layout;
  const std::size_t bytes = (std::size_t)(end - begin);
  const DataBlobReader table = CompiledRecords::layoutOf(className, bytes, &layout)
                                   ? DataBlobReader(begin, end, className, layout)
                                   : DataBlobReader(begin, end, className);
  DataExpressionEvaluator ev(table, copiesTexts, atomicWeights);
  DataBlobReader in = table.at(table.offset());  // at the code
  WorkArea work;
  work.defers = defersSets && !copiesTexts;
  if (work.defers) work.source = DeferredSetSources::add(begin, end, className, atomicWeights);
  // The class's records in the compiled record index, when it describes
  // this very table written with these weights: each record is linked to
  // its entry once it is written, and the tree of a record the index marks
  // is left to be built when first read (its set statements are passed
  // over where the index says they lie).
  std::uint32_t compiledCount = 0;
  const std::uint32_t compiledFirst = CompiledRecords::firstRecordOf(className, bytes, atomicWeights, &compiledCount);
  const bool treesDeferred = work.defers && !observer && !statementObserver && compiledFirst != RecordIndexFormat::NONE;
  std::uint32_t written = 0;
  const CompiledRecords::Record* compiled = nullptr;  // of the current record
  std::uint32_t skipped = 0;                            // of its set statements
  auto link = [&](Material* record) {
    if (record && compiled) {
      record->setCompiledRecord((int)(compiledFirst + written));
      if (skipped > 0) record->deferTree((int)work.source);
    }
    ++written;
  };
  auto next = [&]() {
    compiled = compiledFirst != RecordIndexFormat::NONE && written < compiledCount
                   ? &CompiledRecords::record(compiledFirst + written)
                   : nullptr;
    skipped = 0;
  };
  Material* current = nullptr;
  DataBuilderArgs args;
  for (;;) {
    const std::uint32_t at = in.offset();
    std::uint8_t statement = in.u8();
    if (statement == END) {
      if (current) link(current);
      break;
    }
    int field = -1;
    if (statement == WEIGHTED) {
      readWeightedTexts(in, ev, atomicWeights, work);
    } else if (statement == RECORD) {
      if (*index < 0 || *index >= materials.no()) in.fail("more records than the material array holds");
      if (current) link(current);
      current = &materials[(FXint)*index];
      ++*index;
      next();
    } else if (!current) {
      in.fail("data before the first record");
    } else if (statement == FIELD) {
      field = in.u16();
      const DataRecordFields::Field* f = DataRecordFields::field(field);
      if (!f) in.fail("unknown record field");
      args.clear();
      for (const char* s = f->signature; *s; ++s) {
        if (args.full()) in.fail("too many arguments");
        if (*s == 's') args.addText(ev.text(in));
        else args.addNumber(ev.number(in));
      }
      f->set(*current, args);
    } else if (statement == CURVE || statement == SINGLE) {
      if (treesDeferred && compiled && (compiled->flags & RecordIndexFormat::TREE_DEFERRED)) {
        if (skipped >= compiled->statementCount || CompiledRecords::statements(*compiled)[skipped].begin != at)
          in.fail("the compiled record index does not match the table");
        in = table.at(CompiledRecords::statements(*compiled)[skipped++].end);
        continue;
      }
      writeDataSet(in, ev, *current, *index - 1, work, statement, at);
    } else {
      in.fail("unknown statement");
    }
    if (statementObserver) statementObserver(current ? *index - 1 : -1, statement, at, in.offset(), field);
  }
}

void DataSetWriter::writeSet(DataBlobReader& in, DataExpressionEvaluator& ev, Material& m, std::uint8_t statement,
                             std::uint32_t at, std::uint32_t source) {
  WorkArea work;
  work.defers = true;
  work.source = source;
  writeDataSet(in, ev, m, -1, work, statement, at);
}

void DataSetWriter::setStatementObserver(StatementObserver o) { statementObserver = o; }

void DataSetWriter::setObserver(Observer o) { observer = o; }

void DataSetWriter::setCopiesTexts(bool copies) { copiesTexts = copies; }

void DataSetWriter::setDefersSets(bool defers) { defersSets = defers; }
