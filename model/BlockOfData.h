// One data set: a piecewise equation over n segments with n + 1 break
// points, its equation type, reference temperature, note and reference
// texts, up to three optional test values, the tested composition,
// Larson-Miller information, its identifier and its version history.
#pragma once

#include "catalog/EquationTypeEnums.h"
#include "model/Composition.h"
#include "model/DataSetIdentifier.h"
#include "model/LMP_info.h"
#include "model/OptionalLMP_info.h"
#include "model/PooledNode.h"
#include "model/SegmentTexts.h"
#include "model/SegmentView.h"
#include "model/SharedText.h"
#include "base/FoxCompat.h"

class BlockOfData : public PooledNode<BlockOfData> {
public:
  /// Most segments a data set holds; longer input is cut to this many.
  static constexpr int MAX_SEGMENTS = 20;

  int numOfEqu;
  bool singlePointData;  ///< one room-temperature value (read with isSinglePointData())
  bool isUserMat;
  double refTemperatureK;
  double RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz;  ///< first extra value
  double trueStrainAtOnsetOfNecking_eNStrainRate;                  ///< second extra value
  double KtForFatigue;
  SegmentView<double> temperatures;   ///< n + 1 break points
  SegmentView<SharedText> equations;  ///< n segment texts
  SharedText note;
  SharedText reference;
  DataSetIdentifier datasetUniqueIdentifier;
  SharedText addEditHistoryVersion;
  Composition composition;
  EquationTypeEnums::EquationFitTypes equationType;

  BlockOfData();
  BlockOfData(FXString note, FXString reference, Composition composition, double refTemperatureK,
              int n, const double* x, EquationTypeEnums::EquationFitTypes type,
              const FXString* equations, LMP_info lmp, double extra1, double extra2, double Kt,
              FXString identifier, FXString history, bool isSinglePointData, bool isUserMat);
  BlockOfData(FXString note, FXString reference, Composition composition, double refTemperatureK,
              int n, const double* x, EquationTypeEnums::EquationFitTypes type,
              const FXString* equations, double extra1, double extra2, double Kt,
              FXString identifier, FXString history, bool isSinglePointData, bool isUserMat);
  BlockOfData(const BlockOfData& other);
  BlockOfData& operator=(const BlockOfData& other);
  ~BlockOfData() { releaseSegments(); }

  void makeBlockOfData(FXString note, FXString reference, Composition composition,
                       double refTemperatureK, int n, const double* x,
                       EquationTypeEnums::EquationFitTypes type, const FXString* equations,
                       LMP_info lmp, double extra1, double extra2, double Kt, FXString identifier,
                       FXString history, bool isSinglePointData, bool isUserMat);

  /// A new data set that shares the caller's note, reference, composition,
  /// history and (as `equations` says) segment texts and takes over the
  /// identifier (left empty); the break points are copied.  The data-entry
  /// operations use it, so that a text handed to many data sets is held
  /// once.
  static BlockOfData* takeOver(const SharedText& note, const SharedText& reference,
                               const Composition& composition, double refTemperatureK, int n,
                               const double* x, EquationTypeEnums::EquationFitTypes type,
                               SegmentTexts equations, const LMP_info& lmp, double extra1,
                               double extra2, double Kt, DataSetIdentifier& identifier,
                               const SharedText& history, bool isSinglePointData, bool isUserMat);

  /// The same for a single room-temperature value: one segment over the
  /// break points 293.15 and 293.15 whose text is the value in the form
  /// "%.<decimals>E"; Kt and the second extra value are not given.  For the
  /// mean coefficient of thermal expansion the reference temperature is
  /// 293.15 and extra1 is dropped.
  static BlockOfData* takeOverSingleValue(const SharedText& note, const SharedText& reference,
                                          const Composition& composition, double value,
                                          int decimals, int propertyId, double extra1,
                                          const LMP_info& lmp, DataSetIdentifier& identifier,
                                          const SharedText& history, bool isUserMat);

  void copy(const BlockOfData& other);
  /// Resets every member but the composition to its initial value.
  void zeroLocals();

  int getNumOfEqu() const { return numOfEqu; }
  EquationTypeEnums::EquationFitTypes getEquationType() const { return equationType; }
  bool getIsUserMat() const { return isUserMat; }
  bool isSinglePointData() const { return singlePointData; }
  double getRefTemperatureK() const { return refTemperatureK; }
  double getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() const {
    return RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz;
  }
  double getTrueStrainAtOnsetOfNecking_eNStrainRate() const {
    return trueStrainAtOnsetOfNecking_eNStrainRate;
  }
  double getKtForFatigue() const { return KtForFatigue; }
  FXString getReference() const { return reference; }
  FXString getDatasetUniqueIdentifierStr() const { return datasetUniqueIdentifier.str(); }
  FXString getAddEditHistoryVersionStr() const { return addEditHistoryVersion; }
  FXString getComposition() const { return composition.composition; }
  int getLMP_MinT() const { return getLMP_info().minT; }
  int getLMP_MaxT() const { return getLMP_info().maxT; }
  double getLMP_Constant() const { return getLMP_info().constant; }
  const LMP_info& getLMP_info() const { return lmp_.get(); }

  /// The stored note; a single value's note ends in "room temperature value".
  FXString getNote() const;
  /// Segment text i, or "" outside 0 to n - 1.
  FXString getEquation(int i) const;
  /// Break point i, or 0 outside 0 to n.
  double getTemperature(int i) const;
  /// The last version number of the history, 0 when there is none.
  int getLastAddEditHistoryVersion() const { return lastAddEditHistoryVersion(addEditHistoryVersion); }
  /// The same of a history text (blank-separated versions).
  static int lastAddEditHistoryVersion(const FXString& history);

private:
  OptionalLMP_info lmp_;  ///< given for the creep master curves only
  struct Blank {};
  explicit BlockOfData(Blank);
  void setSegments(int n, const double* x, SegmentTexts equations);
  void releaseSegments();
  void setTexts(const SharedText& note, const SharedText& reference, const Composition& composition,
                DataSetIdentifier& identifier, const SharedText& history);
  void setValues(double refTemperatureK, EquationTypeEnums::EquationFitTypes type,
                 const LMP_info& lmp, double extra1, double extra2, double Kt,
                 bool isSinglePointData, bool isUserMat);
};
