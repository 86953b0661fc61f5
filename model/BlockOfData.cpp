/*
 * Holds one data set of a material: its texts, composition, parameters and the equation segments
 * with their break points. The filling constructors, makeBlockOfData and takeOver all pass through
 * setTexts, setValues and setSegments, while copy assigns the texts directly and shares the other
 * two. setSegments and releaseSegments manage a single memory block into which both equations and
 * temperatures point, so these two and numOfEqu must change together.
 */
#include "model/BlockOfData.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "catalog/DefinePropNames.h"
#include "model/ScientificText.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForSinglePointData.h"

// The other constructors delegate here first, so that the setters work on initialised members.
BlockOfData::BlockOfData(Blank)
    : numOfEqu(0),
      singlePointData(false),
      isUserMat(false),
      refTemperatureK(0.0),
      RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(ConstantsForCreepFatigueData::UNKNOWN_VALUE),
      trueStrainAtOnsetOfNecking_eNStrainRate(ConstantsForCreepFatigueData::UNKNOWN_VALUE),
      KtForFatigue(ConstantsForCreepFatigueData::SMOOTH_UNNOTCHED_FATIGUE_KT),
      equationType(EquationTypeEnums::POLYNOMINAL) {}

BlockOfData::BlockOfData() : BlockOfData(Blank()) {
  datasetUniqueIdentifier = ConstantsForData::DATASET_UNIQUE_IDENTIFIER_FOR_USER_MATS;
  addEditHistoryVersion = ConstantsForData::ADD_EDIT_HISTORY_VERSION_FOR_USER_MATS;
}

BlockOfData::BlockOfData(FXString note, FXString reference, Composition composition,
                         double refTemperatureK, int n, const double* x,
                         EquationTypeEnums::EquationFitTypes type, const FXString* equations,
                         LMP_info lmp, double extra1, double extra2, double Kt,
                         FXString identifier, FXString history, bool isSinglePointData,
                         bool isUserMat)
    : BlockOfData(Blank()) {
  // A named local, because setTexts takes the identifier by non-const reference. The text
  // parameters arrive by value, so adopt works on this call's own strings.
  DataSetIdentifier id(identifier);
  setTexts(SharedText::adopt(note), SharedText::adopt(reference), composition, id,
           SharedText::adopt(history));
  setValues(refTemperatureK, type, lmp, extra1, extra2, Kt, isSinglePointData, isUserMat);
  setSegments(n, x, equations);
}

BlockOfData::BlockOfData(FXString note, FXString reference, Composition composition,
                         double refTemperatureK, int n, const double* x,
                         EquationTypeEnums::EquationFitTypes type, const FXString* equations,
                         double extra1, double extra2, double Kt, FXString identifier,
                         FXString history, bool isSinglePointData, bool isUserMat)
    : BlockOfData(Blank()) {
  DataSetIdentifier id(identifier);
  setTexts(SharedText::adopt(note), SharedText::adopt(reference), composition, id,
           SharedText::adopt(history));
  setValues(refTemperatureK, type, LMP_info(), extra1, extra2, Kt, isSinglePointData, isUserMat);
  setSegments(n, x, equations);
}

BlockOfData::BlockOfData(const BlockOfData& other) : BlockOfData(Blank()) { copy(other); }

BlockOfData& BlockOfData::operator=(const BlockOfData& other) {
  if (this != &other) copy(other);
  return *this;
}

void BlockOfData::makeBlockOfData(FXString note, FXString reference, Composition composition,
                                  double refTemperatureK, int n, const double* x,
                                  EquationTypeEnums::EquationFitTypes type,
                                  const FXString* equations, LMP_info lmp, double extra1,
                                  double extra2, double Kt, FXString identifier, FXString history,
                                  bool isSinglePointData, bool isUserMat) {
  DataSetIdentifier id(identifier);
  setTexts(SharedText::adopt(note), SharedText::adopt(reference), composition, id,
           SharedText::adopt(history));
  setValues(refTemperatureK, type, lmp, extra1, extra2, Kt, isSinglePointData, isUserMat);
  setSegments(n, x, equations);
}

// Returns a new object that the caller must own, or null when memory runs out; in that case
// identifier has not been touched yet.
BlockOfData* BlockOfData::takeOver(const SharedText& note, const SharedText& reference,
                                   const Composition& composition, double refTemperatureK, int n,
                                   const double* x, EquationTypeEnums::EquationFitTypes type,
                                   SegmentTexts equations, const LMP_info& lmp, double extra1,
                                   double extra2, double Kt, DataSetIdentifier& identifier,
                                   const SharedText& history, bool isSinglePointData,
                                   bool isUserMat) {
  BlockOfData* data = new (std::nothrow) BlockOfData(Blank());
  if (!data) return nullptr;
  data->setTexts(note, reference, composition, identifier, history);
  data->setValues(refTemperatureK, type, lmp, extra1, extra2, Kt, isSinglePointData, isUserMat);
  data->setSegments(n, x, equations);
  return data;
}

// Stores a single number as a one-segment polynomial whose equation text is the formatted value,
// so it can be read like any other data set.
BlockOfData* BlockOfData::takeOverSingleValue(const SharedText& note, const SharedText& reference,
                                              const Composition& composition, double value,
                                              int decimals, int propertyId, double extra1,
                                              const LMP_info& lmp, DataSetIdentifier& identifier,
                                              const SharedText& history, bool isUserMat) {
  const double roomT = ConstantsForSinglePointData::SINGLE_POINT_DATA_TEMPERATURE;
  // One segment needs two break points; both are the same temperature because the value holds at
  // that point only.
  const double x[2] = {roomT, roomT};
  // For this property the reference temperature is set to roomT and extra1 is replaced by
  // UNKNOWN_VALUE. Other properties get 0.0 and keep extra1.
  const bool meanCTE = propertyId == DefinePropNames::MTE;
  FXString text = ScientificText::format(value, decimals);
  const SharedText valueText = SharedText::adopt(text);
  return takeOver(note, reference, composition, meanCTE ? roomT : 0.0, 1, x,
                  EquationTypeEnums::POLYNOMINAL, &valueText, lmp,
                  meanCTE ? ConstantsForCreepFatigueData::UNKNOWN_VALUE : extra1,
                  ConstantsForCreepFatigueData::UNKNOWN_VALUE,
                  ConstantsForCreepFatigueData::UNKNOWN_VALUE, identifier, history, true,
                  isUserMat);
}

// Only the note and the reference are trimmed; the history is stored as given.
void BlockOfData::setTexts(const SharedText& noteText, const SharedText& referenceText,
                           const Composition& compo, DataSetIdentifier& identifier,
                           const SharedText& history) {
  note = noteText;
  note.trim();
  reference = referenceText;
  reference.trim();
  composition = compo;
  datasetUniqueIdentifier.take(identifier);
  addEditHistoryVersion = history;
}

void BlockOfData::setValues(double refT, EquationTypeEnums::EquationFitTypes type,
                            const LMP_info& lmp, double extra1, double extra2, double Kt,
                            bool isSinglePoint, bool userMat) {
  refTemperatureK = refT;
  equationType = type;
  lmp_.set(lmp);
  RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz = extra1;
  trueStrainAtOnsetOfNecking_eNStrainRate = extra2;
  KtForFatigue = Kt;
  singlePointData = isSinglePoint;
  isUserMat = userMat;
}

namespace {

// The segment texts and break points of one data set lie in one block:
// n texts, then n + 1 points.  Blocks of the common small sizes come from
// per-size node blocks, as the data sets themselves do.
constexpr int POOLED_SEGMENTS = 4;

// For n = 2 this is two texts plus three doubles, since n segments have n + 1 break points.
std::size_t segmentBytes(int n) { return sizeof(SharedText) * n + sizeof(double) * (n + 1); }

// Creates the pool for a size on first use. n must be 1 to POOLED_SEGMENTS, as it indexes the
// array directly; after a failed allocation the next call tries again.
NodeBlocks* segmentBlocks(int n) {
  static NodeBlocks* made[POOLED_SEGMENTS + 1] = {};
  if (!made[n]) made[n] = new (std::nothrow) NodeBlocks(segmentBytes(n));
  return made[n];
}

void* takeSegmentBlock(int n) {
  if (n > POOLED_SEGMENTS) return std::malloc(segmentBytes(n));
  NodeBlocks* blocks = segmentBlocks(n);
  return blocks ? blocks->take() : nullptr;
}

// n must be the value the block was taken with, because it alone decides between free and the pool
// of that size.
void giveSegmentBlock(void* block, int n) {
  if (n > POOLED_SEGMENTS)
    std::free(block);
  else
    segmentBlocks(n)->give(block);
}

}  // namespace

// Replaces all segments. x must hold n + 1 values. With no usable input, or when no block can be
// had, the old segments still go and the data set ends up with none.
void BlockOfData::setSegments(int n, const double* x, SegmentTexts segments) {
  // A larger n keeps the first MAX_SEGMENTS texts and one more point than that, so texts and
  // points still match.
  if (n > MAX_SEGMENTS) n = MAX_SEGMENTS;
  void* block = (n > 0 && x && !segments.empty()) ? takeSegmentBlock(n) : nullptr;
  SharedText* texts = static_cast<SharedText*>(block);
  double* points = block ? reinterpret_cast<double*>(texts + n) : nullptr;
  // Filled before the old block goes: x or the texts may lie in it.
  for (int i = 0; block && i < n; ++i) segments.store(i, *new (texts + i) SharedText());
  if (block) std::copy(x, x + n + 1, points);
  releaseSegments();
  if (!block) return;
  equations.point(texts, n);
  temperatures.point(points, n + 1);
  numOfEqu = n;
}

// The texts were built with placement new, so their destructors are called by hand before the
// block goes back. The block starts with the texts, hence equations.data() is its address. A
// second call finds n = 0 and frees nothing.
void BlockOfData::releaseSegments() {
  const int n = equations.no();
  if (n > 0) {
    for (int i = 0; i < n; ++i) equations[i].~SharedText();
    giveSegmentBlock(equations.data(), n);
  }
  equations.point(nullptr, 0);
  temperatures.point(nullptr, 0);
  numOfEqu = 0;
}

void BlockOfData::copy(const BlockOfData& other) {
  if (this == &other) return;
  setValues(other.refTemperatureK, other.equationType, other.getLMP_info(),
            other.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz,
            other.trueStrainAtOnsetOfNecking_eNStrainRate, other.KtForFatigue,
            other.singlePointData, other.isUserMat);
  note = other.note;
  reference = other.reference;
  datasetUniqueIdentifier = other.datasetUniqueIdentifier;
  addEditHistoryVersion = other.addEditHistoryVersion;
  composition = other.composition;
  const int n = other.numOfEqu;
  // Copies segments only if the source really has n texts and n + 1 points; otherwise this object
  // is left without segments.
  if (n > 0 && other.temperatures.no() >= n + 1 && other.equations.no() >= n) {
    setSegments(n, other.temperatures.data(), other.equations.data());
  } else {
    setSegments(0, nullptr, nullptr);
  }
}

// Resets everything except the composition; the identifier and history become those of user
// materials, as in the default constructor.
void BlockOfData::zeroLocals() {
  const Composition keep = composition;
  *this = BlockOfData();
  composition = keep;
}

// The suffix is added on reading and never stored. The search keeps it from appearing twice, and
// an empty note gives the suffix without a leading comma.
FXString BlockOfData::getNote() const {
  if (!singlePointData) return note;
  const FXString suffix = ConstantsForSinglePointData::RT_VALUE_NOTE_STRING;
  if (note.find(suffix) >= 0) return note;
  if (note.empty()) return suffix;
  return note + ", " + suffix;
}

FXString BlockOfData::getEquation(int i) const {
  if (i < 0 || i >= numOfEqu || i >= equations.no()) return FXString();
  return equations[i];
}

// i may equal numOfEqu: with two segments, 0 to 2 are valid. Any other index gives 0.0, which
// looks like a real value.
double BlockOfData::getTemperature(int i) const {
  if (i < 0 || i > numOfEqu || i >= temperatures.no()) return 0.0;
  return temperatures[i];
}

// Reads the last blank-separated word as a number: in "3 7 12" the last blank is at 3 and the
// length is 6, so the right 2 characters give 12. Without a blank the whole text is converted.
int BlockOfData::lastAddEditHistoryVersion(const FXString& history) {
  const FXint blank = history.rfind(' ');
  const FXString last = blank < 0 ? history : history.right(history.length() - blank - 1);
  return FoxCompat::toInt(last);
}
