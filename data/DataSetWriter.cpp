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
bool copiesTexts = false;
bool defersSets = true;

void observe(long index, const DataSetStatement::Place& place) {
  if (observer) observer(index, place.property, place.phase, place.orientation, place.flags & HINTS);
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
  DataBlobReader in(begin, end, className);
  DataExpressionEvaluator ev(in, copiesTexts, atomicWeights);
  WorkArea work;
  work.defers = defersSets && !copiesTexts;
  if (work.defers) work.source = DeferredSetSources::add(begin, end, className, atomicWeights);
  // The class's records in the compiled record index, when it describes
  // this very table written with these weights: each record is linked to
  // its entry once it is written.
  std::uint32_t compiledCount = 0;
  const std::uint32_t compiledFirst =
      CompiledRecords::firstRecordOf(className, (std::size_t)(end - begin), atomicWeights, &compiledCount);
  std::uint32_t written = 0;
  auto link = [&](Material* record) {
    if (record && compiledFirst != RecordIndexFormat::NONE && written < compiledCount)
      record->setCompiledRecord((int)(compiledFirst + written));
    ++written;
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
    if (statement == WEIGHTED) {
      readWeightedTexts(in, ev, atomicWeights, work);
      continue;
    }
    if (statement == RECORD) {
      if (*index < 0 || *index >= materials.no()) in.fail("more records than the material array holds");
      if (current) link(current);
      current = &materials[(FXint)*index];
      ++*index;
      continue;
    }
    if (!current) in.fail("data before the first record");
    if (statement == FIELD) {
      const DataRecordFields::Field* f = DataRecordFields::field(in.u16());
      if (!f) in.fail("unknown record field");
      args.clear();
      for (const char* s = f->signature; *s; ++s) {
        if (args.full()) in.fail("too many arguments");
        if (*s == 's') args.addText(ev.text(in));
        else args.addNumber(ev.number(in));
      }
      f->set(*current, args);
    } else if (statement == CURVE || statement == SINGLE) {
      writeDataSet(in, ev, *current, *index - 1, work, statement, at);
    } else {
      in.fail("unknown statement");
    }
  }
}

void DataSetWriter::setObserver(Observer o) { observer = o; }

void DataSetWriter::setCopiesTexts(bool copies) { copiesTexts = copies; }

void DataSetWriter::setDefersSets(bool defers) { defersSets = defers; }
