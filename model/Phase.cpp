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
      phaseData(nullptr) {}

Phase::Phase(int id, const SharedText& phaseName, int orientation,
             const SharedText& orientationName, bool userMat)
    : Phase(id, userMat) {
  setName(phaseName);
  addOrientation(orientation, orientationName, userMat);
}

Phase::~Phase() {
  deleteOrientations();
  delete phaseData;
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
  phaseData = nullptr;
  orientations.clear();
}

void Phase::copy(const Phase& other) {
  if (this == &other) return;
  deleteOrientations();
  delete phaseData;
  phaseData = nullptr;
  availability = other.availability;
  name = other.name;
  propertyId = other.propertyId;
  hasOrientations = other.hasOrientations;
  isUserMat = other.isUserMat;
  userMatUnitsStr = other.userMatUnitsStr;
  if (other.availability && other.phaseData)
    phaseData = new (std::nothrow) BlockOfData(*other.phaseData);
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

bool Phase::isSinglePointData() const { return phaseData && phaseData->isSinglePointData(); }
int Phase::getNumEquation() const { return phaseData ? phaseData->getNumOfEqu() : 0; }
EquationTypeEnums::EquationFitTypes Phase::getEquationType() const {
  return phaseData ? phaseData->getEquationType() : EquationTypeEnums::NO_DATA_SET;
}
FXString Phase::getEquation(int i) const { return phaseData ? phaseData->getEquation(i) : FXString(); }
double Phase::getTemperature(int i) const { return phaseData ? phaseData->getTemperature(i) : 0.0; }
double Phase::getRefTemperatureK() const { return phaseData ? phaseData->getRefTemperatureK() : 0.0; }
double Phase::getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() const {
  return phaseData ? phaseData->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() : 0.0;
}
double Phase::getTrueStrainAtOnsetOfNecking_eNStrainRate() const {
  return phaseData ? std::fabs(phaseData->getTrueStrainAtOnsetOfNecking_eNStrainRate()) : 0.0;
}
FXString Phase::getComposition() const { return phaseData ? phaseData->getComposition() : FXString(); }
FXString Phase::getDatasetUniqueIdentifierStr() const {
  return phaseData ? phaseData->getDatasetUniqueIdentifierStr() : FXString();
}
FXString Phase::getAddEditHistoryVersionStr() const {
  return phaseData ? phaseData->getAddEditHistoryVersionStr() : FXString();
}
int Phase::getLastAddEditHistoryVersion() const {
  return phaseData ? phaseData->getLastAddEditHistoryVersion() : 0;
}

void Phase::replaceDataSet(BlockOfData* data) {
  delete phaseData;
  phaseData = data;
}

void Phase::storeData(const SharedText& note, const SharedText& reference,
                      const Composition& composition, double refTemperatureK, int n,
                      EquationTypeEnums::EquationFitTypes type, const double* x,
                      SegmentTexts equations, double extra1, double extra2, DataSetIdentifier identifier,
                      const SharedText& history) {
  replaceDataSet(nullptr);
  replaceDataSet(BlockOfData::takeOver(note, reference, composition, refTemperatureK, n, x, type,
                                       equations, LMP_info(), extra1, extra2,
                                       ConstantsForCreepFatigueData::UNKNOWN_VALUE, identifier,
                                       history, false, isUserMat));
}

void Phase::storeSinglePoint(const SharedText& note, const SharedText& reference,
                             const Composition& composition, double value, double extra1,
                             DataSetIdentifier identifier, const SharedText& history) {
  replaceDataSet(nullptr);
  replaceDataSet(BlockOfData::takeOverSingleValue(note, reference, composition, value, 8,
                                                  propertyId, extra1, LMP_info(), identifier,
                                                  history, isUserMat));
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
  return NoteAndReference::getNote(phaseData, LMP_info(), propertyId, Tg, Tmp, Tsol, Tliq, Tbp, extraText,
                                   showTestTemperature);
}

FXString Phase::getReference(bool showTitles, bool quoteTitles, UserLabels::Encoding encoding) const {
  return NoteAndReference::getReference(phaseData, showTitles, quoteTitles, encoding);
}
