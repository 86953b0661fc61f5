// The record of one material: identity, names, designations, composition,
// classification, characteristic temperatures, notes, user fields and one
// property slot per property id, each the root of the material's tree of
// phases, orientations and data sets.
//
// Records live in FXArray<Material>, which moves them bitwise: the record
// holds only toolkit strings, plain values and owned raw pointers.  Copies
// (constructor, operator=, copy) are deep.
#pragma once

#include <cstdint>

#include "catalog/EquationTypeEnums.h"
#include "model/Composition.h"
#include "model/FatigueMetaData.h"
#include "model/GenericPolymerTypes.h"
#include "model/LMP_info.h"
#include "catalog/MaterialStandardsEnums.h"
#include "model/MaterialTypes.h"
#include "model/Property.h"
#include "model/RawData.h"
#include "model/SegmentTexts.h"
#include "model/StressStrainMetaData.h"
#include "base/TextConstant.h"
#include "base/FoxCompat.h"

class Material {
public:
  static constexpr int NUM_PROPERTIES = 52;
  static constexpr int MAX_USER_FIELDS = 25;

  static constexpr TextConstant BREAK_STRING{"-----"};  ///< full name of a separator record
  static constexpr double UNDEFINED_FILLER_CONTENT_WT_PCT = -1.0;
  static constexpr double ZERO_FILLER_CUTOFF = 0.001;

  bool isUserMat;
  bool userMatUnitsOK;
  int elementPhase;  ///< elements: 0 solid, 1 liquid, 2 gas at room temperature
  int numberOfUserFields;
  int listBoxIndex;
  long matArrayIndex;
  long uniqueID;
  double molecularWeight;
  double Tg;
  double Tmp;
  double Tbp;
  double Tliq;
  double Tsol;
  double fillerContentWtPct;
  FXString fullName;
  FXString fullNamePlainText;
  FXString displayName;
  FXString otherNames;
  FXString elementFamily;
  FXString composition;
  FXString materialNote;
  FXString unicodeName;
  FXString userMatPropsWithoutUnits;
  FXString chemicalCompoundName;
  FXString standards[MaterialStandardsEnums::NUM_STANDARDS];
  /// MAX_USER_FIELDS texts once one is set (user materials), else null:
  /// the built-in records, a whole database of them, have none.
  FXString* userFields;
  MaterialTypes::MatType materialType;
  GenericPolymerTypes::PolymerTypes genericPolymerType;
  /// The record's entry in the compiled record index of the built-in
  /// database (data/RecordIndex.h), -1 for none.
  int compiledRecord;
  /// The compiled table the record's data tree is still to be built from
  /// (a deferred source, see buildTree), -1 once it stands.
  mutable int treeSource;

  Material();
  Material(const Material& other);
  Material& operator=(const Material& other);
  ~Material();
  void copy(const Material& other);
  void zeroLocals();

  /// The entry of the compiled record index that describes this record, -1
  /// for none.  The data writer sets it once it has written a built-in
  /// record; every setter of what the entry describes (names, designations,
  /// note, composition, compound name, unique ID, the data tree) drops it,
  /// and copies have none.  The names the loader derives (plain-text and
  /// Unicode) are set from the entry itself.
  int getCompiledRecord() const { return compiledRecord; }
  void setCompiledRecord(int record) { compiledRecord = record; }

  /// Whether the full name without its outer white space is BREAK_STRING.
  bool isSeparator() const;

  /// Builds a record's data tree from the compiled table it was written
  /// from (source) and its compiled record entry; the data writer installs
  /// it.
  typedef void (*TreeBuilder)(Material& material, int source, int compiledRecord);
  static void setTreeBuilder(TreeBuilder builder);
  /// The built-in loader leaves the data tree of a linked record to be built
  /// when it is first read (getProperty and every reader and setter of the
  /// tree build it first).  Only with a tree builder installed.
  void deferTree(int source);
  /// Whether the data tree is still to be built.
  bool hasDeferredTree() const { return treeSource >= 0; }
  /// The compiled table a deferred tree is to be built from; -1 when none
  /// is deferred.
  int deferredTreeSource() const { return treeSource; }
  /// Drops a tree that a read built from the compiled table `source` (what
  /// deferredTreeSource gave before that read) and defers it again, as the
  /// load left it: a pass over many records keeps none of the trees it had
  /// to build (TransientTree).  Nothing, unless the record is still linked
  /// (then nothing has changed its tree since it was built) and a tree
  /// builder is installed.
  void deferTreeAgain(int source) const;

  // Identity and classification.
  void setUniqueID(long id) {
    unlink();
    uniqueID = id;
  }
  long getUniqueID() const { return uniqueID; }
  long getMatUniqueID() const { return uniqueID; }
  void setMatArrayIndex(long index) { matArrayIndex = index; }
  long getMatArrayIndex() const { return matArrayIndex; }
  void setListBoxIndex(int index) { listBoxIndex = index; }
  int getListBoxIndex() const { return listBoxIndex; }
  void setIsUserMat(bool user) { isUserMat = user; }  ///< before any data set is added
  bool getIsUserMat() const { return isUserMat; }
  void setUserMatUnitsOK(bool ok) { userMatUnitsOK = ok; }
  bool getUserMatUnitsOK() const { return userMatUnitsOK; }
  void setUserMatPropsWithoutUnits(FXString text) { userMatPropsWithoutUnits.adopt(text); }
  FXString getUserMatPropsWithoutUnits() const { return userMatPropsWithoutUnits; }
  void setMaterialType(MaterialTypes::MatType type) { materialType = type; }
  MaterialTypes::MatType getMaterialType() const { return materialType; }
  void setGenericPolymerType(GenericPolymerTypes::PolymerTypes type) { genericPolymerType = type; }
  GenericPolymerTypes::PolymerTypes getGenericPolymerType() const { return genericPolymerType; }
  void setElementPhase(int phase) { elementPhase = phase; }
  int getElementPhase() const { return elementPhase; }

  // Molecular weight (g/mol; 0 not given).
  void setMolecularWeight(double mw) { molecularWeight = mw; }
  double getMolecularWeight() const { return molecularWeight; }
  /// " %.4lf" of the molecular weight: a blank, then four decimals.
  FXString getMolecularWeightStr() const;

  // Characteristic temperatures in kelvin (0 not given); the C forms take
  // degrees Celsius.
  void setTg(double t) { Tg = t; }
  void setTgC(double t) { Tg = t + 273.15; }
  double getTg() const { return Tg; }
  void setTmp(double t) { Tmp = t; }
  void setTmpC(double t) { Tmp = t + 273.15; }
  double getTmp() const { return Tmp; }
  void setTbp(double t) { Tbp = t; }
  void setTbpC(double t) { Tbp = t + 273.15; }
  double getTbp() const { return Tbp; }
  void setTliq(double t) { Tliq = t; }
  double getTliq() const { return Tliq; }
  void setTsol(double t) { Tsol = t; }
  double getTsol() const { return Tsol; }
  void setTsolTliq(double solidus, double liquidus) {
    Tsol = solidus;
    Tliq = liquidus;
  }
  void setTsolTliqC(double solidus, double liquidus) { setTsolTliq(solidus + 273.15, liquidus + 273.15); }

  // Filler content of a filled polymer, weight per cent (0 unfilled, -1 not given).
  void setFillerContentWtPct(double pct) { fillerContentWtPct = pct; }
  double getFillerContentWtPct() const { return fillerContentWtPct; }
  static bool fillerContentIsUndefined(double pct);
  static bool fillerContentIsZero(double pct);

  // Names and texts; the trimmed ones drop leading and trailing white space.
  void setFullName(FXString name);  ///< trimmed
  FXString getFullName() const { return fullName; }
  void setFullNamePlainText(FXString name) { fullNamePlainText.adopt(name); }
  FXString getFullNamePlainText() const { return fullNamePlainText; }
  void setDisplayName(FXString name);  ///< trimmed
  const FXString& getDisplayName() const { return displayName; }
  void setOtherNames(FXString names) {
    unlink();
    otherNames.adopt(names);
  }
  FXString getOtherNames() const { return otherNames; }
  void setUnicodeName(FXString name) { unicodeName.adopt(name); }
  FXString getUnicodeName() const { return unicodeName; }
  void setElementFamily(FXString family);  ///< trimmed
  FXString getElementFamily() const { return elementFamily; }
  /// Trimmed; also sets the molecular weight from the text ("MW = ... g/mol"),
  /// to 0 when the text holds none.
  void setComposition(FXString text);
  FXString getComposition() const { return composition; }
  void setChemicalCompoundName(FXString name);  ///< trimmed
  FXString getChemicalCompoundName() const { return chemicalCompoundName; }
  void setMaterialNote(FXString note);  ///< trimmed
  FXString getMaterialNote() const { return materialNote; }

  /// The molecular weight written between "MW =" and "g/mol", or 0.
  static double getMolecularWeightFromCompoString(const FXString& text);

  // Designations, stored unchanged and read back cleaned for display; a type
  // outside 0 to 12 is ignored (reads give "").
  void setMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes type, FXString text);
  FXString getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes type) const;
  FXString getMaterialStandard(MaterialStandardsEnums::MaterialStandardsTypes type, bool sorted) const;
  void getAllMaterialStandards(FXString out[MaterialStandardsEnums::NUM_STANDARDS], bool sorted) const;
  /// Display form of a designation: blanks removed, " (close)" kept apart,
  /// parts between "/" sorted (sorted) or spaced " / ", "&&" as "&", "_" as blank.
  static FXString cleanUpStandardStr(FXString text, bool sorted);

  // User fields: 1 to 25 in use; indices outside the fields in use are ignored.
  void setNumberOfUserFields(int n);
  int getNumberOfUserFields() const { return numberOfUserFields; }
  void setUserField(int i, FXString text);
  FXString getUserField(int i) const;

  // The property tree.
  /// True when the id is 0 to 51 and the material offers data for it.
  bool getAvailableProperty(int propertyId) const;
  /// The property at id, or null (also outside 0 to 51).  A const record
  /// gives its tree to read only: every change goes through a record that
  /// may change, which drops its link to the compiled record index.
  const Property* getProperty(int propertyId) const;
  /// The property at id for change: the tree is then no longer the one
  /// compiled, and the record's link to the index is dropped.
  Property* getProperty(int propertyId);
  /// Whether the property holds curve data rather than only single values.
  bool anyCurveData(int propertyId) const;

  /// Makes (available) or deletes (not available) the path of property id,
  /// phase (0 to 85) and orientation (0 to 63, or -1 for the phase level),
  /// renaming the phase.  Indices out of range change nothing.
  void setAvailableProperty(int propertyId, bool available, int phase, int orientation,
                            const SharedText& phaseName, const SharedText& orientationName);
  void setAvailableProperty(int propertyId, bool available, int phase, const SharedText& phaseName);
  void setAvailableProperty(int propertyId, int phase, const SharedText& phaseName);
  void setAvailableProperty(int propertyId, int phase, int orientation, const SharedText& phaseName,
                            const SharedText& orientationName);

  /// The data-set identifier "uniqueID|property|phase|orientation".
  static FXString returnUniquePropertyIDStr(long uniqueID, int propertyId, int phase,
                                            int orientation);

  // Data entry.  Each call makes the place of the data set if it is missing,
  // renames the phase and replaces the data set there.  Out-of-range ids and
  // indices store nothing.  x holds n + 1 break points, equations n texts.

  // Phase-level curves.
  void setData(int propertyId, int phase, FXString phaseName, FXString note, FXString reference,
               Composition composition, double refTemperatureK, int n,
               EquationTypeEnums::EquationFitTypes type, const double* x, const FXString* equations,
               double extra1, double extra2, FXString history);
  void setData(int propertyId, int phase, FXString phaseName, FXString note, FXString reference,
               Composition composition, double refTemperatureK, int n,
               EquationTypeEnums::EquationFitTypes type, const double* x, const FXString* equations,
               double extra1, FXString history);
  void setData(int propertyId, int phase, FXString phaseName, FXString note, FXString reference,
               Composition composition, double refTemperatureK, int n,
               EquationTypeEnums::EquationFitTypes type, const double* x, const FXString* equations,
               FXString history);
  void setData(int propertyId, int phase, FXString phaseName, FXString note, FXString reference,
               double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
               const double* x, const FXString* equations, double extra1, FXString history);
  void setData(int propertyId, int phase, FXString phaseName, FXString note, FXString reference,
               double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
               const double* x, const FXString* equations, FXString history);

  // Orientation-level curves.
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, Composition composition,
               double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
               const double* x, const FXString* equations, double extra1, double extra2, double Kt,
               FXString history);
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, Composition composition,
               double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
               const double* x, const FXString* equations, double extra1, FXString history);
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, Composition composition,
               double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
               const double* x, const FXString* equations, FXString history);
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, double refTemperatureK,
               int n, EquationTypeEnums::EquationFitTypes type, const double* x,
               const FXString* equations, double extra1, FXString history);
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, double refTemperatureK,
               int n, EquationTypeEnums::EquationFitTypes type, const double* x,
               const FXString* equations, FXString history);
  // Fatigue: extra1 = R ratio, extra2 = e-N strain rate, Kt from the record.
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, Composition composition,
               double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
               const double* x, const FXString* equations, const FatigueMetaData& fatigue,
               FXString history);
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, double refTemperatureK,
               int n, EquationTypeEnums::EquationFitTypes type, const double* x,
               const FXString* equations, const FatigueMetaData& fatigue, FXString history);
  // Stress-strain: extra1 = strain rate, extra2 = true strain at necking, no Kt.
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, Composition composition,
               double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
               const double* x, const FXString* equations, const StressStrainMetaData& stressStrain,
               FXString history);
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, double refTemperatureK,
               int n, EquationTypeEnums::EquationFitTypes type, const double* x,
               const FXString* equations, const StressStrainMetaData& stressStrain,
               FXString history);
  // Larson-Miller: the orientation's own information becomes lmp first.
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, Composition composition,
               const LMP_info& lmp, double refTemperatureK, int n,
               EquationTypeEnums::EquationFitTypes type, const double* x, const FXString* equations,
               FXString history);
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, Composition composition,
               const LMP_info& lmp, double refTemperatureK, int n,
               EquationTypeEnums::EquationFitTypes type, const double* x, const FXString* equations,
               double extra1, FXString history);
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, const LMP_info& lmp,
               double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
               const double* x, const FXString* equations, FXString history);
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, const LMP_info& lmp,
               double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
               const double* x, const FXString* equations, double extra1, FXString history);
  // Raw points stored on the orientation first.
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, Composition composition,
               double refTemperatureK, int n, EquationTypeEnums::EquationFitTypes type,
               const double* x, const FXString* equations, const RawData& raw, FXString history);
  void setData(int propertyId, int phase, int orientation, FXString phaseName,
               FXString orientationName, FXString note, FXString reference, double refTemperatureK,
               int n, EquationTypeEnums::EquationFitTypes type, const double* x,
               const FXString* equations, const RawData& raw, FXString history);

  // Single room-temperature values, stored as one segment over 293.15 K.
  void setSinglePointRTData(int propertyId, int phase, FXString phaseName, FXString note,
                            FXString reference, Composition composition, double value,
                            double extra1, FXString history);
  void setSinglePointRTData(int propertyId, int phase, FXString phaseName, FXString note,
                            FXString reference, Composition composition, double value,
                            FXString history);
  void setSinglePointRTData(int propertyId, int phase, FXString phaseName, FXString note,
                            FXString reference, double value, FXString history);
  void setSinglePointRTData(int propertyId, int phase, FXString phaseName, FXString note,
                            FXString reference, double value, double extra1, FXString history);
  void setSinglePointRTData(int propertyId, int phase, int orientation, FXString phaseName,
                            FXString orientationName, FXString note, FXString reference,
                            Composition composition, double value, double extra1, FXString history);
  void setSinglePointRTData(int propertyId, int phase, int orientation, FXString phaseName,
                            FXString orientationName, FXString note, FXString reference,
                            Composition composition, double value, FXString history);
  void setSinglePointRTData(int propertyId, int phase, int orientation, FXString phaseName,
                            FXString orientationName, FXString note, FXString reference,
                            double value, FXString history);
  void setSinglePointRTData(int propertyId, int phase, int orientation, FXString phaseName,
                            FXString orientationName, FXString note, FXString reference,
                            double value, double extra1, FXString history);

  // For the built-in data loader: one data set with every value given, at
  // orientation -1 for the phase level (where Kt, lmp and raw are not used).
  // The note, reference, composition, history and segment texts are shared
  // with the caller instead of copied, the names are only read; otherwise
  // the same as the setData and setSinglePointRTData forms above.
  void takeData(int propertyId, int phase, int orientation, const SharedText& phaseName,
                const SharedText& orientationName, const SharedText& note,
                const SharedText& reference, const Composition& composition, double refTemperatureK,
                int n, EquationTypeEnums::EquationFitTypes type, const double* x,
                const SharedText* equations, double extra1, double extra2, double Kt,
                const LMP_info* lmp, const RawData* raw, const SharedText& history);
  void takeSinglePointRTData(int propertyId, int phase, int orientation,
                             const SharedText& phaseName, const SharedText& orientationName,
                             const SharedText& note, const SharedText& reference,
                             const Composition& composition, double value, double extra1,
                             const SharedText& history);
  /// The same for a data set of the compiled tables built when it is first
  /// read: the set at offset of the table registered as source (see
  /// DeferredDataSet).
  void takeDeferredData(int propertyId, int phase, int orientation, const SharedText& phaseName,
                        const SharedText& orientationName, std::uint32_t source, std::uint32_t offset);

private:
  /// One slot per property id: the record's own block once it has a
  /// property, else a shared block of empty slots, so that a whole database
  /// of records whose data trees are not built yet pays for none.  Read
  /// through getProperty, which builds a deferred tree first.
  Property** properties;

  void buildTree() const;
  /// Drops the link to the compiled record index before a change of what
  /// its entry describes; a tree still to be built from the entry is built
  /// first, as it was compiled.
  void unlink() {
    if (treeSource >= 0) buildTree();
    compiledRecord = -1;
  }
  /// The record's own block of property slots, made when it has none; null
  /// when there is no memory for it.
  Property** ownProperties();
  void zeroValues();
  void deleteProperties();
  Phase* phasePath(int propertyId, int phase, const SharedText& phaseName);
  Orientation* orientationPath(int propertyId, int phase, int orientation,
                               const SharedText& phaseName, const SharedText& orientationName);
  void enterPhaseCurve(int propertyId, int phase, const SharedText& phaseName,
                       const SharedText& note, const SharedText& reference,
                       const Composition& composition, double refTemperatureK, int n,
                       EquationTypeEnums::EquationFitTypes type, const double* x,
                       SegmentTexts equations, double extra1, double extra2,
                       const SharedText& history);
  void enterOrientationCurve(int propertyId, int phase, int orientation,
                             const SharedText& phaseName, const SharedText& orientationName,
                             const SharedText& note, const SharedText& reference,
                             const Composition& composition, double refTemperatureK, int n,
                             EquationTypeEnums::EquationFitTypes type, const double* x,
                             SegmentTexts equations, double extra1, double extra2, double Kt,
                             const SharedText& history, const LMP_info* lmp, const RawData* raw);
  void enterPhaseSingle(int propertyId, int phase, const SharedText& phaseName,
                        const SharedText& note, const SharedText& reference,
                        const Composition& composition, double value, double extra1,
                        const SharedText& history);
  void enterOrientationSingle(int propertyId, int phase, int orientation,
                              const SharedText& phaseName, const SharedText& orientationName,
                              const SharedText& note, const SharedText& reference,
                              const Composition& composition, double value, double extra1,
                              const SharedText& history);
};
