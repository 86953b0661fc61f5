/*
 * Holds the data of one property: a data set, optional raw data and Larson-Miller information. The
 * setData overloads fill in defaults and pass through storeData or storeSinglePoint, which build a
 * BlockOfData with makeCurve or makeSinglePoint and put it in dataSet. deferData stores plain
 * values instead, and getDataSet turns them into a block with the same two builders. The builders
 * read lmpInfo and isUserMat at that moment, so both must be in place before a block is built.
 * Most queries are forwarded to the data set, with a fallback when there is none.
 */
#include "model/Orientation.h"

#include <cmath>
#include <new>

#include "model/NoteAndReference.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForNumberDecimals.h"

// A new orientation counts as available although it has no data yet; zeroLocals, in contrast, sets
// availability to false.
Orientation::Orientation(int id, const SharedText& text, bool userMat)
    : rawDataStored(false),
      availability(true),
      isUserMat(userMat),
      propertyId(id),
      name(text),
      rawData(nullptr),
      dataSet() {
  name.trim();
}

Orientation::~Orientation() { deleteContents(); }

Orientation& Orientation::operator=(const Orientation& other) {
  if (this != &other) copy(other);
  return *this;
}

// The pointer is reset after the delete, so a second call, for instance from the destructor, does
// no harm. rawDataStored is not touched; a caller that goes on using the object has to set it, as
// copy does.
void Orientation::deleteContents() {
  dataSet.clear();
  delete rawData;
  rawData = nullptr;
}

// rawData is set to null without being deleted. An object that owns raw data must go through
// deleteContents first, or the memory is lost.
void Orientation::zeroLocals() {
  rawDataStored = false;
  availability = false;
  isUserMat = false;
  propertyId = 0;
  name = FXString();
  userMatUnitsStr = FXString();
  rawData = nullptr;
  lmpInfo.clear();
  dataSet.clear();
}

// The self test is essential: deleteContents would otherwise destroy the source before it is read.
void Orientation::copy(const Orientation& other) {
  if (this == &other) return;
  deleteContents();
  propertyId = other.propertyId;
  availability = other.availability;
  name = other.name;
  lmpInfo = other.lmpInfo;
  userMatUnitsStr = other.userMatUnitsStr;
  rawDataStored = other.rawDataStored;
  // The source is asked through getDataSet, so values that it still holds in deferred form arrive
  // here as a finished block. A source marked unavailable passes on no data set.
  if (const BlockOfData* data = other.availability ? other.getDataSet() : nullptr) {
    dataSet.set(new (std::nothrow) BlockOfData(*data));
    if (!dataSet) return;
  }
  if (rawDataStored) {
    // A source that reports raw data but holds none gives the copy an empty RawData. If the
    // allocation fails, the flag is lowered so that it does not announce raw data that cannot be
    // had.
    rawData = other.rawData ? new (std::nothrow) RawData(*other.rawData) : new (std::nothrow) RawData();
    if (!rawData) rawDataStored = false;
  }
}

// The data set's own Larson-Miller values take precedence. Without a data set the orientation's
// are used, and these read as 0 when none were given.
int Orientation::getLMP_MinT() const { return getDataSet() ? getDataSet()->getLMP_MinT() : lmpInfo.get().minT; }
int Orientation::getLMP_MaxT() const { return getDataSet() ? getDataSet()->getLMP_MaxT() : lmpInfo.get().maxT; }
double Orientation::getLMP_Constant() const {
  return getDataSet() ? getDataSet()->getLMP_Constant() : lmpInfo.get().constant;
}

// The old raw data is deleted before the new is copied, so raw must not refer to the object held
// here. Passing the result of getRawData is fine, since that is a separate copy. The flag follows
// the outcome of the allocation.
void Orientation::setRawData(const RawData& raw) {
  delete rawData;
  rawData = new (std::nothrow) RawData(raw);
  rawDataStored = rawData != nullptr;
}

// Returns a copy, empty when there is no raw data, so the caller owns the result and cannot change
// the stored one through it.
RawData Orientation::getRawData() const { return rawData ? *rawData : RawData(); }

// getDataSet may return null, so this getter and those after it test it before use. Their
// fallbacks are false, 0, empty text or NO_DATA_SET.
bool Orientation::isSinglePointData() const { return getDataSet() && getDataSet()->isSinglePointData(); }
int Orientation::getNumEquation() const { return getDataSet() ? getDataSet()->getNumOfEqu() : 0; }
EquationTypeEnums::EquationFitTypes Orientation::getEquationType() const {
  return getDataSet() ? getDataSet()->getEquationType() : EquationTypeEnums::NO_DATA_SET;
}
FXString Orientation::getEquation(int i) const { return getDataSet() ? getDataSet()->getEquation(i) : FXString(); }
double Orientation::getTemperature(int i) const { return getDataSet() ? getDataSet()->getTemperature(i) : 0.0; }
double Orientation::getRefTemperatureK() const { return getDataSet() ? getDataSet()->getRefTemperatureK() : 0.0; }
// The fallback is UNKNOWN_VALUE and not 0, because 0 can be a real value here, such as a stress
// ratio of 0.
double Orientation::getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() const {
  return getDataSet() ? getDataSet()->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()
                 : ConstantsForCreepFatigueData::UNKNOWN_VALUE;
}
// Drops the sign, which marks a strain that is merely typical: -0.15 is returned as 0.15. Code
// that needs the distinction has to read the value from the data set, as addStrainRateClauses
// does.
double Orientation::getTrueStrainAtOnsetOfNecking_eNStrainRate() const {
  return getDataSet() ? std::fabs(getDataSet()->getTrueStrainAtOnsetOfNecking_eNStrainRate())
                 : ConstantsForCreepFatigueData::UNKNOWN_VALUE;
}
// The sign is dropped here as well, whereas creepFatigueClause hands the signed value to
// KtAsTextForNote.
double Orientation::getKtForFatigue() const {
  return getDataSet() ? std::fabs(getDataSet()->getKtForFatigue()) : ConstantsForCreepFatigueData::UNKNOWN_VALUE;
}
FXString Orientation::getComposition() const { return getDataSet() ? getDataSet()->getComposition() : FXString(); }
FXString Orientation::getDatasetUniqueIdentifierStr() const {
  return getDataSet() ? getDataSet()->getDatasetUniqueIdentifierStr() : FXString();
}
FXString Orientation::getAddEditHistoryVersionStr() const {
  return getDataSet() ? getDataSet()->getAddEditHistoryVersionStr() : FXString();
}
int Orientation::getLastAddEditHistoryVersion() const {
  return getDataSet() ? getDataSet()->getLastAddEditHistoryVersion() : 0;
}

void Orientation::replaceDataSet(BlockOfData* data) { dataSet.set(data); }

void Orientation::deferData(DeferredDataSet* set) { dataSet.defer(set); }

// The lambda builds the block from deferred values. It captures this because the builders also
// need the orientation's propertyId, lmpInfo and isUserMat, which are thus read when the block is
// made and not when deferData is called. v.single decides between a single value and a curve.
const BlockOfData* Orientation::getDataSet() const {
  return dataSet.get([this](const DeferredDataSet::Values& v, DataSetIdentifier& id) {
    const Composition composition(0, v.composition);
    if (v.single) return makeSinglePoint(v.note, v.reference, composition, v.value, v.extra1, id, v.history);
    return makeCurve(v.note, v.reference, composition, v.refTemperatureK, v.n, v.type, v.x, v.equations, v.extra1,
                     v.extra2, v.Kt, id, v.history);
  });
}

void Orientation::storeData(const SharedText& note, const SharedText& reference,
                            const Composition& composition, double refTemperatureK, int n,
                            EquationTypeEnums::EquationFitTypes type, const double* x,
                            SegmentTexts equations, double extra1, double extra2, double Kt,
                            DataSetIdentifier identifier, const SharedText& history) {
  // The old set is given up before the new one is built, so the two need not exist side by side.
  // The arguments must therefore not point into the old set. The identifier was taken by value
  // because makeCurve wants a modifiable object.
  replaceDataSet(nullptr);
  replaceDataSet(makeCurve(note, reference, composition, refTemperatureK, n, type, x, equations, extra1, extra2, Kt,
                           identifier, history));
}

void Orientation::storeSinglePoint(const SharedText& note, const SharedText& reference,
                                   const Composition& composition, double value, double extra1,
                                   DataSetIdentifier identifier, const SharedText& history) {
  // Same order as in storeData, with the same condition on the arguments.
  replaceDataSet(nullptr);
  replaceDataSet(makeSinglePoint(note, reference, composition, value, extra1, identifier, history));
}

// The false before isUserMat is the single-point flag, the position in which makeBlockOfData
// passes its caller's choice.
BlockOfData* Orientation::makeCurve(const SharedText& note, const SharedText& reference,
                                    const Composition& composition, double refTemperatureK, int n,
                                    EquationTypeEnums::EquationFitTypes type, const double* x,
                                    SegmentTexts equations, double extra1, double extra2, double Kt,
                                    DataSetIdentifier& identifier, const SharedText& history) const {
  return BlockOfData::takeOver(note, reference, composition, refTemperatureK, n, x, type, equations, lmpInfo.get(),
                               extra1, extra2, Kt, identifier, history, false, isUserMat);
}

// A bare value takes the place of the ranges and equations. propertyId and the number of decimals
// go along with it, which makeCurve does not need.
BlockOfData* Orientation::makeSinglePoint(const SharedText& note, const SharedText& reference,
                                          const Composition& composition, double value, double extra1,
                                          DataSetIdentifier& identifier, const SharedText& history) const {
  return BlockOfData::takeOverSingleValue(note, reference, composition, value,
                                          ConstantsForNumberDecimals::VALUES_DECIMALS, propertyId, extra1,
                                          lmpInfo.get(), identifier, history, isUserMat);
}

// Here the caller decides whether the equations count as a single point; the setData overloads go
// through makeCurve, which fixes that flag to false.
void Orientation::makeBlockOfData(FXString note, FXString reference, Composition composition,
                                  double refTemperatureK, int n,
                                  EquationTypeEnums::EquationFitTypes type, const double* x,
                                  const FXString* equations, double extra1, double extra2,
                                  double Kt, FXString identifier, FXString history,
                                  bool isSinglePointData) {
  replaceDataSet(nullptr);
  DataSetIdentifier id(identifier);
  replaceDataSet(BlockOfData::takeOver(note, reference, composition, refTemperatureK, n, x, type,
                                       equations, lmpInfo.get(), extra1, extra2, Kt, id, history,
                                       isSinglePointData, isUserMat));
}

// The full form, in which the caller supplies both extra values and Kt. What the extras mean
// depends on the property.
void Orientation::setData(FXString note, FXString reference, Composition composition,
                          double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
                          const double* x, const FXString* equations, double extra1, double extra2,
                          double Kt, FXString identifier, FXString history) {
  storeData(note, reference, composition, refTemperatureK, n, type, x, equations, extra1, extra2,
            Kt, identifier, history);
}

// For data without test conditions: both extras are marked unknown and Kt is that of a smooth
// specimen. The note of a yield strength stored this way uses the wording for an unknown strain
// rate.
void Orientation::setData(FXString note, FXString reference, Composition composition,
                          double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
                          const double* x, const FXString* equations, FXString identifier,
                          FXString history) {
  storeData(note, reference, composition, refTemperatureK, n, type, x, equations,
            ConstantsForCreepFatigueData::UNKNOWN_VALUE, ConstantsForCreepFatigueData::UNKNOWN_VALUE,
            ConstantsForCreepFatigueData::SMOOTH_UNNOTCHED_FATIGUE_KT, identifier, history);
}

// As above, but with a default-constructed Composition in place of a given one.
void Orientation::setData(FXString note, FXString reference, double refTemperatureK, int n,
                          EquationTypeEnums::EquationFitTypes type, const double* x,
                          const FXString* equations, FXString identifier, FXString history) {
  Composition none;
  storeData(note, reference, none, refTemperatureK, n, type, x, equations,
            ConstantsForCreepFatigueData::UNKNOWN_VALUE, ConstantsForCreepFatigueData::UNKNOWN_VALUE,
            ConstantsForCreepFatigueData::SMOOTH_UNNOTCHED_FATIGUE_KT, identifier, history);
}

void Orientation::setData(FXString note, FXString reference, Composition composition,
                          double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
                          const double* x, const FXString* equations, const RawData& raw,
                          FXString identifier, FXString history) {
  // storeData replaces the data set alone, so the raw data set here survives it. For the same
  // reason the overloads without a raw argument leave earlier raw data in place.
  setRawData(raw);
  storeData(note, reference, composition, refTemperatureK, n, type, x, equations,
            ConstantsForCreepFatigueData::UNKNOWN_VALUE, ConstantsForCreepFatigueData::UNKNOWN_VALUE,
            ConstantsForCreepFatigueData::SMOOTH_UNNOTCHED_FATIGUE_KT, identifier, history);
}

// Combines the two variants above: raw data is kept, and the composition is a default-constructed
// one.
void Orientation::setData(FXString note, FXString reference, double refTemperatureK, int n,
                          EquationTypeEnums::EquationFitTypes type, const double* x,
                          const FXString* equations, const RawData& raw, FXString identifier,
                          FXString history) {
  Composition none;
  setRawData(raw);
  storeData(note, reference, none, refTemperatureK, n, type, x, equations,
            ConstantsForCreepFatigueData::UNKNOWN_VALUE, ConstantsForCreepFatigueData::UNKNOWN_VALUE,
            ConstantsForCreepFatigueData::SMOOTH_UNNOTCHED_FATIGUE_KT, identifier, history);
}

// Takes no reference temperature, equation type or Kt; apart from the texts and the composition,
// the value and extra1 are what describes the point.
void Orientation::setSinglePointRTData(FXString note, FXString reference, Composition composition,
                                       double value, double extra1, FXString identifier,
                                       FXString history) {
  storeSinglePoint(note, reference, composition, value, extra1, identifier, history);
}

// Shorthand that shows the test temperature.
FXString Orientation::getNote(double Tg, double Tmp, double Tsol, double Tliq, double Tbp,
                              FXString extraText) const {
  return getNote(Tg, Tmp, Tsol, Tliq, Tbp, extraText, true);
}

// Passes the orientation's own lmpInfo, not values read back from the data set. With no data set
// the result is empty, even if extraText is not.
FXString Orientation::getNote(double Tg, double Tmp, double Tsol, double Tliq, double Tbp,
                              FXString extraText, bool showTestTemperature) const {
  return NoteAndReference::getNote(getDataSet(), lmpInfo.get(), propertyId, Tg, Tmp, Tsol, Tliq, Tbp, extraText,
                                   showTestTemperature);
}

// A null data set is handled by the called function, which then returns empty text.
FXString Orientation::getReference(bool showTitles, bool quoteTitles, UserLabels::Encoding encoding) const {
  return NoteAndReference::getReference(getDataSet(), showTitles, quoteTitles, encoding);
}
