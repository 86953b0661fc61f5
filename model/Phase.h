// A phase or test condition of a property ("solid", "liquid", a temper, a
// test standard): either one phase-level data set or up to 64 orientations.
#pragma once

#include "catalog/EquationTypeEnums.h"
#include "catalog/UserLabels.h"
#include "model/BlockOfData.h"
#include "model/DataSetSlot.h"
#include "model/Orientation.h"
#include "model/PooledNode.h"
#include "model/RawData.h"
#include "model/SlotArray.h"
#include "base/FoxCompat.h"

class Phase : public PooledNode<Phase> {
public:
  static constexpr int MAX_ORIENTATIONS = 64;

  bool availability;
  /// Set when the first orientation is made and never cleared: no answer to
  /// which data sets the phase holds (hasOrientationEntries is).
  bool hasOrientations;
  bool isUserMat;
  int propertyId;
  SharedText name;  ///< copies share it
  FXString userMatUnitsStr;
  DataSetSlot phaseData;  ///< read through getDataSet(), which builds a deferred set
  typedef SlotArray<Orientation, MAX_ORIENTATIONS> SlotArrayOfOrientations;
  SlotArrayOfOrientations orientations;

  Phase(int propertyId, bool isUserMat);
  Phase(int propertyId, const SharedText& name, int orientation, const SharedText& orientationName,
        bool isUserMat);
  Phase(const Phase&) = delete;
  Phase& operator=(const Phase& other);
  ~Phase();

  /// Copies the phase itself and its phase-level data set; the orientations
  /// are copied by Property::copy.
  void copy(const Phase& other);
  void zeroLocals();

  /// Makes orientation o (0 to 63; other values are refused) if it is
  /// missing; an existing one is renamed only for a user material.
  void addOrientation(int orientation, const SharedText& orientationName, bool isUserMat);

  void setName(const SharedText& text);  ///< stored trimmed
  FXString getName() const { return name; }
  void setAvailability(bool available) { availability = available; }
  bool getAvailability() const { return availability; }
  void setUserMatUnitsStr(const FXString& units) { userMatUnitsStr = units; }
  FXString getUserMatUnitsStr() const { return userMatUnitsStr; }
  bool getDoesPhaseHaveAnyOrientations() const { return hasOrientations; }
  /// Whether any orientation slot holds an entry: then the phase's data
  /// sets are its orientations' alone, else its own (every reader asks this,
  /// through DataSetOrder).
  bool hasOrientationEntries() const;
  /// The orientation at o, or null; a const phase gives it to read only.
  const Orientation* getOrientation(int orientation) const { return orientations.get(orientation); }
  Orientation* getOrientation(int orientation) { return orientations.get(orientation); }

  bool hasRawData() const { return false; }
  RawData getRawData() const { return RawData(); }

  // Readers of the phase-level data set, with fixed answers when there is none.
  bool isSinglePointData() const;
  int getNumEquation() const;
  EquationTypeEnums::EquationFitTypes getEquationType() const;
  FXString getEquation(int i) const;
  double getTemperature(int i) const;
  double getRefTemperatureK() const;
  double getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() const;
  double getTrueStrainAtOnsetOfNecking_eNStrainRate() const;
  FXString getComposition() const;
  FXString getDatasetUniqueIdentifierStr() const;
  FXString getAddEditHistoryVersionStr() const;
  int getLastAddEditHistoryVersion() const;
  /// The display note of the data set (see NoteAndReference::getNote); ""
  /// when the level holds none.
  FXString getNote(double Tg, double Tmp, double Tsol, double Tliq, double Tbp,
                   FXString extraText) const;
  FXString getNote(double Tg, double Tmp, double Tsol, double Tliq, double Tbp, FXString extraText,
                   bool showTestTemperature) const;
  /// The shown reference of the data set ("" when the level holds none).
  FXString getReference(bool showTitles, bool quoteTitles, UserLabels::Encoding encoding) const;
  /// The phase-level data set (built now if it was deferred), or null.
  const BlockOfData* getDataSet() const;

  // Data entry: each replaces the phase-level data set.
  void setData(FXString note, FXString reference, Composition composition, double refTemperatureK,
               int n, EquationTypeEnums::EquationFitTypes type, const double* x,
               const FXString* equations, double extra1, double extra2, FXString identifier,
               FXString history);
  void setSinglePointRTData(FXString note, FXString reference, Composition composition,
                            double value, double extra1, FXString identifier, FXString history);

  /// Shares the texts (see BlockOfData::takeOver) and replaces the data set.
  void storeData(const SharedText& note, const SharedText& reference,
                 const Composition& composition, double refTemperatureK, int n,
                 EquationTypeEnums::EquationFitTypes type, const double* x, SegmentTexts equations,
                 double extra1, double extra2, DataSetIdentifier identifier, const SharedText& history);
  void storeSinglePoint(const SharedText& note, const SharedText& reference,
                        const Composition& composition, double value, double extra1,
                        DataSetIdentifier identifier, const SharedText& history);

  /// A data set of the compiled tables, built when it is first read.
  void deferData(DeferredDataSet* set);

  /// Deletes the phase-level data set (the orientations stay).
  void deleteDataSet() { replaceDataSet(nullptr); }
  /// Deletes every orientation.
  void deleteOrientations();
  /// Deletes the orientation at j.
  void deleteOrientation(int orientation);

private:
  void replaceDataSet(BlockOfData* data);
  BlockOfData* makeCurve(const SharedText& note, const SharedText& reference, const Composition& composition,
                         double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type, const double* x,
                         SegmentTexts equations, double extra1, double extra2, DataSetIdentifier& identifier,
                         const SharedText& history) const;
  BlockOfData* makeSinglePoint(const SharedText& note, const SharedText& reference, const Composition& composition,
                               double value, double extra1, DataSetIdentifier& identifier,
                               const SharedText& history) const;
};
