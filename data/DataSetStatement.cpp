/*
 * Reads one data-set statement from the table: readPlace takes the flags and the position, then
 * readValues takes what follows. The flags decide which optional values are present, so the two
 * must run in this order on the same reader, and each read must follow the order of the table.
 * Where texts are not wanted their indices are still consumed, so the reader ends at the same
 * offset in both modes. Indices and counts out of range fail the table.
 */
#include "data/DataSetStatement.h"

#include "data/DataBlobFormat.h"
#include "notes/ConstantsForCreepFatigueData.h"

using namespace DataBlobFormat;

namespace {

const double NOT_GIVEN = ConstantsForCreepFatigueData::UNKNOWN_VALUE;
const double SMOOTH_KT = ConstantsForCreepFatigueData::SMOOTH_UNNOTCHED_FATIGUE_KT;

int checkedIndex(DataBlobReader& in, double v, int last, const char* what) {
  if (!(v >= 0 && v <= last) || v != (double)(int)v) in.fail(what);
  return (int)v;
}

// The text whose index stands next, or (not evaluating) its index checked.
void text(DataBlobReader& in, DataExpressionEvaluator& ev, bool evaluate, SharedText& out) {
  if (evaluate) {
    out = ev.sharedText(in);
  } else if (in.u32() >= in.textCount()) {
    in.fail("text index out of range");
  }
}

// The texts every set's values begin with.
void readLeadingTexts(DataBlobReader& in, DataExpressionEvaluator& ev, std::uint32_t flags, bool texts,
                      DeferredDataSet::Values& out) {
  text(in, ev, texts, out.note);
  text(in, ev, texts, out.reference);
  // The values are reused from set to set, so a set without a composition must clear the one left
  // by the set before.
  if (flags & HAS_COMPOSITION)
    text(in, ev, texts, out.composition);
  else if (texts)
    out.composition = SharedText();
}

void readCurve(DataBlobReader& in, DataExpressionEvaluator& ev, std::uint32_t flags, bool texts,
               DeferredDataSet::Values& out, DataSetStatement::Extras* extras) {
  out.single = false;
  readLeadingTexts(in, ev, flags, texts, out);
  out.refTemperatureK = ev.number(in);
  out.type = (EquationTypeEnums::EquationFitTypes)checkedIndex(in, ev.number(in), 9, "equation type out of range");
  const int n = in.u8();
  // Checked before n bounds the writes into x and equations.
  if (n < 1 || n > BlockOfData::MAX_SEGMENTS) in.fail("segment count out of range");
  out.n = n;
  // Segments share their bounds, so there is one more bound than segments: n = 2 reads x[0] to
  // x[2] and two equations.
  for (int i = 0; i <= n; ++i) out.x[i] = ev.number(in);
  for (int i = 0; i < n; ++i) text(in, ev, texts, out.equations[i]);
  const bool atOrientation = (flags & HAS_ORIENTATION) != 0;
  out.extra1 = (flags & HAS_EXTRA1) ? ev.number(in) : NOT_GIVEN;
  out.extra2 = (flags & HAS_EXTRA2) ? ev.number(in) : NOT_GIVEN;
  // Without a Kt of its own, a set at an orientation counts as smooth, and one at phase level gets
  // the not-given value.
  out.Kt = (flags & HAS_KT) ? ev.number(in) : (atOrientation ? SMOOTH_KT : NOT_GIVEN);
  // The fatigue and stress-strain groups overwrite the three values set above; stress-strain also
  // takes back the smooth default of Kt.
  if (flags & HAS_FATIGUE) {
    out.extra1 = ev.number(in);
    out.extra2 = ev.number(in);
    out.Kt = ev.number(in);
  }
  if (flags & HAS_STRESS_STRAIN) {
    out.extra1 = ev.number(in);
    out.extra2 = ev.number(in);
    out.Kt = NOT_GIVEN;
  }
  if (flags & HAS_LMP)
    for (int i = 0; i < 4; ++i) {
      // Read even without extras, because the reader has to move past the four numbers.
      const double v = ev.number(in);
      if (extras) extras->lmp[i] = v;
    }
  if (flags & HAS_RAW) {
    const std::uint32_t count = in.u32();
    if (count > 100000) in.fail("raw point count out of range");
    // The extras are reused too; without this the points of an earlier curve would stay in front.
    if (extras) extras->raw.clear();
    SharedText skipped;
    for (std::uint32_t i = 0; i < count; ++i) {
      if (extras && texts)
        extras->raw.push_back(ev.text(in));
      else
        text(in, ev, false, skipped);
    }
  }
  text(in, ev, texts, out.history);
}

// Sets only the fields a single point has. The curve fields, extra2 and Kt keep what they held
// before, so users of the values must look at single first.
void readSingle(DataBlobReader& in, DataExpressionEvaluator& ev, std::uint32_t flags, bool texts,
                DeferredDataSet::Values& out) {
  out.single = true;
  readLeadingTexts(in, ev, flags, texts, out);
  out.value = ev.number(in);
  out.extra1 = (flags & HAS_EXTRA1) ? ev.number(in) : NOT_GIVEN;
  text(in, ev, texts, out.history);
}

}  // namespace

// Either flag alone rules deferring out: the writer passes no extras for a deferred set, so these
// numbers and points would be dropped.
bool DataSetStatement::deferrable(std::uint32_t flags) { return (flags & (HAS_LMP | HAS_RAW)) == 0; }

void DataSetStatement::readPlace(DataBlobReader& in, DataExpressionEvaluator& ev, Place& place, bool labels) {
  place.flags = in.u32();
  place.property = checkedIndex(in, ev.number(in), 51, "property id out of range");
  place.phase = checkedIndex(in, ev.number(in), 85, "phase index out of range");
  text(in, ev, labels, place.phaseLabel);
  // Reset first, since the place is reused and a set at phase level would otherwise keep the
  // orientation of the set before.
  place.orientation = -1;
  place.orientationLabel = SharedText();
  if (place.flags & HAS_ORIENTATION) {
    place.orientation = checkedIndex(in, ev.number(in), 63, "orientation index out of range");
    text(in, ev, labels, place.orientationLabel);
  }
}

// The caller has already read the statement tag, and the reader must stand just behind the place.
void DataSetStatement::readValues(DataBlobReader& in, DataExpressionEvaluator& ev, std::uint8_t statement,
                                  const Place& place, bool texts, DeferredDataSet::Values& out, Extras* extras) {
  if (statement == CURVE)
    readCurve(in, ev, place.flags, texts, out, extras);
  else if (statement == SINGLE)
    readSingle(in, ev, place.flags, texts, out);
  else
    in.fail("no data set statement");
}
