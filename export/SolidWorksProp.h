// One property of the database material being built for a CAD/FEA export,
// already in the target's units, temperature scale and names: the tabulator
// fills it, the format writers turn it into text.  __global_solidWorksZadarXML_PropArray
// holds the 54 records (0-51 by property id, 52 the temperature unit of a
// FLOW-3D export, 53 spare) of the one material being collected.
#pragma once

#include "catalog/EquationTypeEnums.h"
#include "base/FoxCompat.h"

class SolidWorksProp {
public:
  /// Entries of the export array.
  static constexpr int NUM_ENTRIES = 54;
  static constexpr int TEMPERATURE_ENTRY = 52;
  static constexpr double UNKNOWN_RRATIO = 1e10;

  SolidWorksProp();
  SolidWorksProp(const SolidWorksProp& other) : SolidWorksProp() { copy(other); }
  ~SolidWorksProp();
  SolidWorksProp& operator=(const SolidWorksProp& other);

  /// Forgets the data and the texts; materialIndex and RT_userTemp stay.
  void clear();
  void copy(const SolidWorksProp& other);
  /// Sets the point count and reallocates both arrays, all points 0.
  void setArraySize(int n);
  void dimArrays();

  void setProp(bool on) { prop = on; }
  bool getProp() const { return prop; }
  void setTempDependent(bool on) { tempDependent = on; }
  bool getTempDependent() const { return tempDependent; }
  void setUnitsType(int t) { unitsType = t; }
  int getUnitsType() const { return unitsType; }
  void setCurveID(int id) { curveID = id; }
  int getCurveID() const { return curveID; }
  int getArraySize() const { return arraySize; }
  void setMaterialIndex(long i) { materialIndex = i; }
  long getMaterialIndex() const { return materialIndex; }
  void setRTvalue(double v) { RTvalue = v; }
  double getRTvalue() const { return RTvalue; }
  void setMTErefT_userTemp(double t) { MTErefT_userTemp = t; }
  double getMTErefT_userTemp() const { return MTErefT_userTemp; }
  void setRratio(double r) { Rratio = r; }
  double getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz() const { return Rratio; }
  void setRT_userTemp(double t) { RT_userTemp = t; }
  double get_setRT_userTemp() const { return RT_userTemp; }
  void setTemperature(int i, double t) { temperatures[i] = t; }
  double getTemperature(int i) const { return temperatures[i]; }
  void setValue(int i, double v) { values[i] = v; }
  double getValue(int i) const { return values[i]; }

  void setShortName(FXString s) { shortName = s.trim(); }
  FXString getShortName() const { return shortName; }
  void setLongName(FXString s) { longName = s.trim(); }
  FXString getLongName() const { return longName; }
  void setUnitsStr(FXString s) { unitsStr = s.trim(); }
  FXString getUnitsStr() const { return unitsStr; }
  void setNote(FXString s) { note = s.trim(); }
  FXString getNote() const { return note; }
  void setReference(FXString s) { reference = s.trim(); }
  FXString getReference() const { return reference; }
  void setXYZStr(FXString s) { XYZStr = s.trim(); }
  FXString getXYZStr() const { return XYZStr; }
  void setIndependentUnitsStr(const FXString& s) { independentUnitsStr = s; }
  FXString getIndependentUnitsStr() const { return independentUnitsStr; }
  void setMaterialDisplayName(const FXString& s) { materialDisplayName = s; }
  FXString getMaterialDisplayName() const { return materialDisplayName; }
  void setPropertyComposition(FXString s) { propertyComposition = s.trim(); }
  FXString getPropertyComposition() const { return propertyComposition; }
  void setMainComposition(FXString s) { mainComposition = s.trim(); }
  FXString getMainComposition() const { return mainComposition; }
  void setEquationTypeForCurve(EquationTypeEnums::EquationFitTypes t) { equationTypeForCurve = t; }
  EquationTypeEnums::EquationFitTypes getEquationTypeForCurve() const { return equationTypeForCurve; }

private:
  void freeArrays();

  bool prop;
  bool tempDependent;
  int unitsType;
  int curveID;
  int arraySize;
  long materialIndex;
  double RTvalue;
  double MTErefT_userTemp;
  double Rratio;
  double RT_userTemp;
  double* temperatures;
  double* values;
  FXString shortName;
  FXString longName;
  FXString unitsStr;
  FXString note;
  FXString reference;
  FXString XYZStr;
  FXString independentUnitsStr;
  FXString materialDisplayName;
  FXString propertyComposition;
  FXString mainComposition;
  EquationTypeEnums::EquationFitTypes equationTypeForCurve;
};

/// The database material being built (see above).
extern SolidWorksProp __global_solidWorksZadarXML_PropArray[SolidWorksProp::NUM_ENTRIES];
