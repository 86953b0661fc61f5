#include "data/DataSetWriter.h"

#include <cstring>
#include <vector>

#include "data/DataBlobFormat.h"
#include "data/DataBlobReader.h"
#include "data/DataExpressionEvaluator.h"
#include "data/DataRecordFields.h"
#include "model/Material.h"
#include "notes/ConstantsForCreepFatigueData.h"

using namespace DataBlobFormat;

namespace {

const double NOT_GIVEN = ConstantsForCreepFatigueData::UNKNOWN_VALUE;
const double SMOOTH_KT = ConstantsForCreepFatigueData::SMOOTH_UNNOTCHED_FATIGUE_KT;
const std::uint32_t HINTS = CHECK_ALLOW_STEP | CHECK_NO_RELATION | CHECK_QUOTED;
DataSetWriter::Observer observer = nullptr;
bool copiesTexts = false;

void observe(long index, int property, int phase, int orientation, std::uint32_t flags) {
  if (observer) observer(index, property, phase, orientation, flags & HINTS);
}

// The parts every data set begins with.  The texts are handed to the model,
// which shares them: a text the class uses more than once is not copied at
// all.
struct SetHeader {
  std::uint32_t flags = 0;
  int property = 0, phase = 0, orientation = -1;
  SharedText phaseLabel, orientationLabel, note, reference, composition, version;
};

int checkedIndex(DataBlobReader& in, double v, int last, const char* what) {
  if (!(v >= 0 && v <= last) || v != (double)(int)v) in.fail(what);
  return (int)v;
}

void readHeader(DataBlobReader& in, DataExpressionEvaluator& ev, SetHeader& h) {
  h.flags = in.u32();
  h.property = checkedIndex(in, ev.number(in), 51, "property id out of range");
  h.phase = checkedIndex(in, ev.number(in), 85, "phase index out of range");
  h.phaseLabel = ev.sharedText(in);
  h.orientation = -1;
  h.orientationLabel = SharedText();
  if (h.flags & HAS_ORIENTATION) {
    h.orientation = checkedIndex(in, ev.number(in), 63, "orientation index out of range");
    h.orientationLabel = ev.sharedText(in);
  }
  h.note = ev.sharedText(in);
  h.reference = ev.sharedText(in);
  h.composition = (h.flags & HAS_COMPOSITION) ? ev.sharedText(in) : SharedText();
}

void writeCurve(DataBlobReader& in, DataExpressionEvaluator& ev, Material& m, long index, SetHeader& h,
                double* x, SharedText* eq) {
  readHeader(in, ev, h);
  double refT = ev.number(in);
  int fit = checkedIndex(in, ev.number(in), 9, "equation type out of range");
  int n = in.u8();
  if (n < 1 || n > 20) in.fail("segment count out of range");
  for (int i = 0; i <= n; ++i) x[i] = ev.number(in);
  for (int i = 0; i < n; ++i) eq[i] = ev.sharedText(in);
  const bool atOrientation = (h.flags & HAS_ORIENTATION) != 0;
  double extra1 = (h.flags & HAS_EXTRA1) ? ev.number(in) : NOT_GIVEN;
  double extra2 = (h.flags & HAS_EXTRA2) ? ev.number(in) : NOT_GIVEN;
  double kt = (h.flags & HAS_KT) ? ev.number(in) : (atOrientation ? SMOOTH_KT : NOT_GIVEN);
  if (h.flags & HAS_FATIGUE) {
    extra1 = ev.number(in);
    extra2 = ev.number(in);
    kt = ev.number(in);
  }
  if (h.flags & HAS_STRESS_STRAIN) {
    extra1 = ev.number(in);
    extra2 = ev.number(in);
    kt = NOT_GIVEN;
  }
  bool hasLmp = (h.flags & HAS_LMP) != 0;
  double lmp[4] = {0, 0, 0, 0};
  if (hasLmp)
    for (double& v : lmp) v = ev.number(in);
  std::vector<FXString> raw;
  if (h.flags & HAS_RAW) {
    std::uint32_t count = in.u32();
    if (count > 100000) in.fail("raw point count out of range");
    for (std::uint32_t i = 0; i < count; ++i) raw.push_back(ev.text(in));
  }
  h.version = ev.sharedText(in);
  observe(index, h.property, h.phase, h.orientation, h.flags);
  const Composition composition(0, h.composition);
  // The Larson-Miller and raw-point forms give the set no second extra
  // value and a smooth Kt; the raw-point form no first extra value either.
  LMP_info info;
  const LMP_info* lmpInfo = nullptr;
  RawData points;
  const RawData* rawData = nullptr;
  if (atOrientation && hasLmp) {
    info = LMP_info(lmp[0], (int)lmp[1], (int)lmp[2], (int)lmp[3]);
    lmpInfo = &info;
    extra2 = NOT_GIVEN;
    kt = SMOOTH_KT;
  } else if (atOrientation && (h.flags & HAS_RAW)) {
    points = RawData(raw);
    rawData = &points;
    extra1 = extra2 = NOT_GIVEN;
    kt = SMOOTH_KT;
  }
  m.takeData(h.property, h.phase, h.orientation, h.phaseLabel, h.orientationLabel, h.note, h.reference,
             composition, refT, n, (EquationTypeEnums::EquationFitTypes)fit, x, eq, extra1, extra2, kt, lmpInfo,
             rawData, h.version);
}

void writeSingle(DataBlobReader& in, DataExpressionEvaluator& ev, Material& m, long index, SetHeader& h) {
  readHeader(in, ev, h);
  double value = ev.number(in);
  double extra1 = (h.flags & HAS_EXTRA1) ? ev.number(in) : NOT_GIVEN;
  h.version = ev.sharedText(in);
  observe(index, h.property, h.phase, h.orientation, h.flags);
  const Composition composition(0, h.composition);
  m.takeSinglePointRTData(h.property, h.phase, h.orientation, h.phaseLabel, h.orientationLabel, h.note,
                          h.reference, composition, value, extra1, h.version);
}

// The texts worked out beforehand for a set of atomic weights: they are
// used when the class has just these weights, and skipped otherwise.
void readWeightedTexts(DataBlobReader& in, DataExpressionEvaluator& ev, const double* atomicWeights) {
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
    if (same) ev.useString(text, string);
  }
}

}  // namespace

void DataSetWriter::write(const unsigned char* begin, const unsigned char* end, FXArray<Material>& materials,
                          long* index, const double* atomicWeights, const char* className) {
  DataBlobReader in(begin, end, className);
  DataExpressionEvaluator ev(in, copiesTexts, atomicWeights);
  // Work arrays of the data sets, reused from set to set.
  double x[21];
  SharedText eq[20];
  SetHeader header;
  Material* current = nullptr;
  DataBuilderArgs args;
  for (;;) {
    std::uint8_t statement = in.u8();
    if (statement == END) break;
    if (statement == WEIGHTED) {
      readWeightedTexts(in, ev, atomicWeights);
      continue;
    }
    if (statement == RECORD) {
      if (*index < 0 || *index >= materials.no()) in.fail("more records than the material array holds");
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
    } else if (statement == CURVE) {
      writeCurve(in, ev, *current, *index - 1, header, x, eq);
    } else if (statement == SINGLE) {
      writeSingle(in, ev, *current, *index - 1, header);
    } else {
      in.fail("unknown statement");
    }
  }
}

void DataSetWriter::setObserver(Observer o) { observer = o; }

void DataSetWriter::setCopiesTexts(bool copies) { copiesTexts = copies; }
