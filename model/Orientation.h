// An orientation or sub-condition of a phase (a crystal axis, a test
// direction, a product form): one data set, its own Larson-Miller
// information and, optionally, measured raw points.
#pragma once

#include "catalog/EquationTypeEnums.h"
#include "catalog/UserLabels.h"
#include "model/BlockOfData.h"
#include "model/DataSetSlot.h"
#include "model/LMP_info.h"
#include "model/OptionalLMP_info.h"
#include "model/PooledNode.h"
#include "model/RawData.h"
#include "base/FoxCompat.h"

class Orientation : public PooledNode<Orientation> {
public:
  bool rawDataStored;  ///< raw points are stored (read with hasRawData())
  bool availability;
  bool isUserMat;
  int propertyId;
  SharedText name;  ///< copies share it
  FXString userMatUnitsStr;

private:
  /// Read with getRawData and replaced with setRawData, never reached
  /// otherwise: a const orientation's points stay as they are.
  RawData* rawData;

public:
  OptionalLMP_info lmpInfo;
  DataSetSlot dataSet;  ///< read through getDataSet(), which builds a deferred set

  Orientation(int propertyId, const SharedText& name, bool isUserMat);
  Orientation(const Orientation&) = delete;
  Orientation& operator=(const Orientation& other);
  ~Orientation();

  void copy(const Orientation& other);
  void zeroLocals();

  void setName(const SharedText& text) { name = text; }
  FXString getName() const { return name; }
  void setAvailability(bool available) { availability = available; }
  bool getAvailability() const { return availability; }
  void setUserMatUnitsStr(const FXString& units) { userMatUnitsStr = units; }
  FXString getUserMatUnitsStr() const { return userMatUnitsStr; }

  void setLMP_info(const LMP_info& lmp) { lmpInfo.set(lmp); }
  LMP_info getLMP_info() const { return lmpInfo.get(); }
  // From the data set's Larson-Miller information when there is a data set.
  int getLMP_MinT() const;
  int getLMP_MaxT() const;
  double getLMP_Constant() const;

  /// Replaces the stored raw points by a copy of the argument.
  void setRawData(const RawData& raw);
  bool hasRawData() const { return rawDataStored; }
  /// A copy of the raw points (empty when none are stored).
  RawData getRawData() const;

  // Readers of the data set, with fixed answers when there is none.
  bool isSinglePointData() const;
  int getNumEquation() const;
  EquationTypeEnums::EquationFitTypes getEquationType() const;
  FXString getEquation(int i) const;
  double getTemperature(int i) const;
  double getRefTemperatureK() const;
  double getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() const;
  double getTrueStrainAtOnsetOfNecking_eNStrainRate() const;
  double getKtForFatigue() const;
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
  /// The data set (built now if it was deferred), or null.
  const BlockOfData* getDataSet() const;
  /// A data set of the compiled tables, built when it is first read.
  void deferData(DeferredDataSet* set);

  // Data entry: each replaces the data set.
  void makeBlockOfData(FXString note, FXString reference, Composition composition,
                       double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
                       const double* x, const FXString* equations, double extra1, double extra2,
                       double Kt, FXString identifier, FXString history, bool isSinglePointData);
  void setData(FXString note, FXString reference, Composition composition, double refTemperatureK,
               int n, EquationTypeEnums::EquationFitTypes type, const double* x,
               const FXString* equations, double extra1, double extra2, double Kt,
               FXString identifier, FXString history);
  void setData(FXString note, FXString reference, Composition composition, double refTemperatureK,
               int n, EquationTypeEnums::EquationFitTypes type, const double* x,
               const FXString* equations, FXString identifier, FXString history);
  void setData(FXString note, FXString reference, double refTemperatureK, int n,
               EquationTypeEnums::EquationFitTypes type, const double* x,
               const FXString* equations, FXString identifier, FXString history);
  void setData(FXString note, FXString reference, Composition composition, double refTemperatureK,
               int n, EquationTypeEnums::EquationFitTypes type, const double* x,
               const FXString* equations, const RawData& raw, FXString identifier,
               FXString history);
  void setData(FXString note, FXString reference, double refTemperatureK, int n,
               EquationTypeEnums::EquationFitTypes type, const double* x,
               const FXString* equations, const RawData& raw, FXString identifier,
               FXString history);
  void setSinglePointRTData(FXString note, FXString reference, Composition composition,
                            double value, double extra1, FXString identifier, FXString history);

  /// Shares the texts (see BlockOfData::takeOver) and replaces the data set.
  void storeData(const SharedText& note, const SharedText& reference,
                 const Composition& composition, double refTemperatureK, int n,
                 EquationTypeEnums::EquationFitTypes type, const double* x, SegmentTexts equations,
                 double extra1, double extra2, double Kt, DataSetIdentifier identifier,
                 const SharedText& history);
  void storeSinglePoint(const SharedText& note, const SharedText& reference,
                        const Composition& composition, double value, double extra1,
                        DataSetIdentifier identifier, const SharedText& history);

private:
  void replaceDataSet(BlockOfData* data);
  BlockOfData* makeCurve(const SharedText& note, const SharedText& reference, const Composition& composition,
                         double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type, const double* x,
                         SegmentTexts equations, double extra1, double extra2, double Kt,
                         DataSetIdentifier& identifier, const SharedText& history) const;
  BlockOfData* makeSinglePoint(const SharedText& note, const SharedText& reference, const Composition& composition,
                               double value, double extra1, DataSetIdentifier& identifier,
                               const SharedText& history) const;
  void deleteContents();
};
