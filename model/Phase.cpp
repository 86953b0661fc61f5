#include "model/Phase.h"

#include <cmath>
#include <new>

#include "model/NoteAndReference.h"
#include "model/TextTrim.h"
#include "notes/ConstantsForCreepFatigueData.h"

Phase::Phase(int id, bool userMat)
    : availability(true),
      hasOrientations(false),
      isUserMat(userMat),
      propertyId(id),
      phaseData() {}

Phase::Phase(int id, const SharedText& phaseName, int orientation,
             const SharedText& orientationName, bool userMat)
    : Phase(id, userMat) {
  setName(phaseName);
  addOrientation(orientation, orientationName, userMat);
}

Phase::~Phase() {
  deleteOrientations();
}

Phase& Phase::operator=(const Phase& other) {
  if (this != &other) copy(other);
  return *this;
}

void Phase::deleteOrientations() {
  for (int j = 0; j < orientations.used(); ++j) delete orientations.get(j);
  orientations.clear();
}

void Phase::deleteOrientation(int j) {
  delete orientations.get(j);
  orientations.set(j, nullptr);
}

void Phase::zeroLocals() {
  availability = false;
  hasOrientations = false;
  isUserMat = false;
  propertyId = 0;
  name = SharedText();
  userMatUnitsStr = FXString();
  phaseData.clear();
  orientations.clear();
}

void Phase::copy(const Phase& other) {
  if (this == &other) return;
  deleteOrientations();
  phaseData.clear();
  availability = other.availability;
  name = other.name;
  propertyId = other.propertyId;
  hasOrientations = other.hasOrientations;
  isUserMat = other.isUserMat;
  userMatUnitsStr = other.userMatUnitsStr;
  const BlockOfData* data = other.availability ? other.getDataSet() : nullptr;
  if (data) phaseData.set(new (std::nothrow) BlockOfData(*data));
}

void Phase::setName(const SharedText& text) {
  // Most entries repeat the name the phase already has: keep it then.
  if (text == name && !TextTrim::hasOuterBlanks(text)) return;
  name = text;
  name.trim();
}

void Phase::addOrientation(int orientation, const SharedText& orientationName, bool userMat) {
  if (!orientations.isValidIndex(orientation)) return;
  availability = true;
  isUserMat = userMat;
  Orientation* existing = orientations.get(orientation);
  if (!existing) {
    Orientation* made = new (std::nothrow) Orientation(propertyId, orientationName, isUserMat);
    if (!made) return;
    if (!orientations.set(orientation, made)) {
      delete made;
      return;
    }
    hasOrientations = true;
  } else if (userMat) {
    existing->setName(orientationName);
    existing->name.trim();
  }
}

bool Phase::hasOrientationEntries() const {
  for (int j = 0; j < orientations.used(); ++j)
    if (orientations.get(j)) return true;
  return false;
}

bool Phase::isSinglePointData() const { return getDataSet() && getDataSet()->isSinglePointData(); }
int Phase::getNumEquation() const { return getDataSet() ? getDataSet()->getNumOfEqu() : 0; }
EquationTypeEnums::EquationFitTypes Phase::getEquationType() const {
  return getDataSet() ? getDataSet()->getEquationType() : EquationTypeEnums::NO_DATA_SET;
}
FXString Phase::getEquation(int i) const { return getDataSet() ? getDataSet()->getEquation(i) : FXString(); }
double Phase::getTemperature(int i) const { return getDataSet() ? getDataSet()->getTemperature(i) : 0.0; }
double Phase::getRefTemperatureK() const { return getDataSet() ? getDataSet()->getRefTemperatureK() : 0.0; }
double Phase::getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() const {
  return getDataSet() ? getDataSet()->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() : 0.0;
}
double Phase::getTrueStrainAtOnsetOfNecking_eNStrainRate() const {
  return getDataSet() ? std::fabs(getDataSet()->getTrueStrainAtOnsetOfNecking_eNStrainRate()) : 0.0;
}
FXString Phase::getComposition() const { return getDataSet() ? getDataSet()->getComposition() : FXString(); }
FXString Phase::getDatasetUniqueIdentifierStr() const {
  return getDataSet() ? getDataSet()->getDatasetUniqueIdentifierStr() : FXString();
}
FXString Phase::getAddEditHistoryVersionStr() const {
  return getDataSet() ? getDataSet()->getAddEditHistoryVersionStr() : FXString();
}
int Phase::getLastAddEditHistoryVersion() const {
  return getDataSet() ? getDataSet()->getLastAddEditHistoryVersion() : 0;
}

void Phase::replaceDataSet(BlockOfData* data) { phaseData.set(data); }

void Phase::deferData(DeferredDataSet* set) { phaseData.defer(set); }

const BlockOfData* Phase::getDataSet() const {
  return phaseData.get([this](const DeferredDataSet::Values& v, DataSetIdentifier& id) {
    const Composition composition(0, v.composition);
    if (v.single) return makeSinglePoint(v.note, v.reference, composition, v.value, v.extra1, id, v.history);
    return makeCurve(v.note, v.reference, composition, v.refTemperatureK, v.n, v.type, v.x, v.equations, v.extra1,
                     v.extra2, id, v.history);
  });
}

void Phase::storeData(const SharedText& note, const SharedText& reference,
                      const Composition& composition, double refTemperatureK, int n,
                      EquationTypeEnums::EquationFitTypes type, const double* x,
                      SegmentTexts equations, double extra1, double extra2, DataSetIdentifier identifier,
                      const SharedText& history) {
  replaceDataSet(nullptr);
  replaceDataSet(makeCurve(note, reference, composition, refTemperatureK, n, type, x, equations, extra1, extra2,
                           identifier, history));
}

void Phase::storeSinglePoint(const SharedText& note, const SharedText& reference,
                             const Composition& composition, double value, double extra1,
                             DataSetIdentifier identifier, const SharedText& history) {
  replaceDataSet(nullptr);
  replaceDataSet(makeSinglePoint(note, reference, composition, value, extra1, identifier, history));
}

// The phase level has no Kt and no Larson-Miller information.
BlockOfData* Phase::makeCurve(const SharedText& note, const SharedText& reference, const Composition& composition,
                              double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
                              const double* x, SegmentTexts equations, double extra1, double extra2,
                              DataSetIdentifier& identifier, const SharedText& history) const {
  return BlockOfData::takeOver(note, reference, composition, refTemperatureK, n, x, type, equations, LMP_info(),
                               extra1, extra2, ConstantsForCreepFatigueData::UNKNOWN_VALUE, identifier, history,
                               false, isUserMat);
}

BlockOfData* Phase::makeSinglePoint(const SharedText& note, const SharedText& reference,
                                    const Composition& composition, double value, double extra1,
                                    DataSetIdentifier& identifier, const SharedText& history) const {
  return BlockOfData::takeOverSingleValue(note, reference, composition, value, 8, propertyId, extra1, LMP_info(),
                                          identifier, history, isUserMat);
}

void Phase::setData(FXString note, FXString reference, Composition composition,
                    double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
                    const double* x, const FXString* equations, double extra1, double extra2,
                    FXString identifier, FXString history) {
  storeData(note, reference, composition, refTemperatureK, n, type, x, equations, extra1, extra2,
            identifier, history);
}

void Phase::setSinglePointRTData(FXString note, FXString reference, Composition composition,
                                 double value, double extra1, FXString identifier,
                                 FXString history) {
  storeSinglePoint(note, reference, composition, value, extra1, identifier, history);
}

FXString Phase::getNote(double Tg, double Tmp, double Tsol, double Tliq, double Tbp,
                        FXString extraText) const {
  return getNote(Tg, Tmp, Tsol, Tliq, Tbp, extraText, true);
}

FXString Phase::getNote(double Tg, double Tmp, double Tsol, double Tliq, double Tbp,
                        FXString extraText, bool showTestTemperature) const {
  return NoteAndReference::getNote(getDataSet(), LMP_info(), propertyId, Tg, Tmp, Tsol, Tliq, Tbp, extraText,
                                   showTestTemperature);
}

FXString Phase::getReference(bool showTitles, bool quoteTitles, UserLabels::Encoding encoding) const {
  return NoteAndReference::getReference(getDataSet(), showTitles, quoteTitles, encoding);
}
