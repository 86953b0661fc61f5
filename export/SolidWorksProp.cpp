/*
 * Manages a record that owns two parallel heap arrays, temperatures and values, both arraySize
 * long. Copying goes through clear(), which frees the old arrays, and setArraySize(), which
 * allocates new ones, so two records do not share points. A file-wide array of these records is
 * constructed at program start.
 */
#include "export/SolidWorksProp.h"

#include <new>

SolidWorksProp __global_solidWorksZadarXML_PropArray[SolidWorksProp::NUM_ENTRIES];

// The pointers must be null before clear() runs, since it deletes them. materialIndex and
// RT_userTemp get their start values here because clear() leaves them alone.
SolidWorksProp::SolidWorksProp()
    : arraySize(0), materialIndex(0), RT_userTemp(0.0), temperatures(nullptr), values(nullptr) {
  clear();
}

SolidWorksProp::~SolidWorksProp() { freeArrays(); }

SolidWorksProp& SolidWorksProp::operator=(const SolidWorksProp& other) {
  if (this != &other) copy(other);
  return *this;
}

void SolidWorksProp::freeArrays() {
  delete[] temperatures;
  delete[] values;
  temperatures = nullptr;
  values = nullptr;
}

void SolidWorksProp::clear() {
  arraySize = 0;
  curveID = 0;
  unitsType = 0;
  MTErefT_userTemp = 0.0;
  RTvalue = 0.0;
  Rratio = UNKNOWN_RRATIO;
  equationTypeForCurve = EquationTypeEnums::POLYNOMINAL;
  tempDependent = false;
  prop = false;
  shortName = longName = unitsStr = note = reference = XYZStr = "";
  independentUnitsStr = materialDisplayName = propertyComposition = mainComposition = "";
  freeArrays();
}

// The source must be another record, as operator= ensures: clear() would free the points before
// they are read.
void SolidWorksProp::copy(const SolidWorksProp& other) {
  clear();
  prop = other.prop;
  tempDependent = other.tempDependent;
  unitsType = other.unitsType;
  curveID = other.curveID;
  materialIndex = other.materialIndex;
  RTvalue = other.RTvalue;
  MTErefT_userTemp = other.MTErefT_userTemp;
  Rratio = other.Rratio;
  RT_userTemp = other.RT_userTemp;
  shortName = other.shortName;
  longName = other.longName;
  unitsStr = other.unitsStr;
  note = other.note;
  reference = other.reference;
  XYZStr = other.XYZStr;
  independentUnitsStr = other.independentUnitsStr;
  materialDisplayName = other.materialDisplayName;
  propertyComposition = other.propertyComposition;
  mainComposition = other.mainComposition;
  equationTypeForCurve = other.equationTypeForCurve;
  setArraySize(other.arraySize);
  for (int i = 0; i < arraySize; ++i) {
    temperatures[i] = other.temperatures[i];
    values[i] = other.values[i];
  }
}

void SolidWorksProp::setArraySize(int n) {
  // A negative count is refused before the old arrays are touched.
  if (n < 0) throw std::bad_array_new_length();
  arraySize = n;
  dimArrays();
}

void SolidWorksProp::dimArrays() {
  // The old points are lost, not carried over. A count of 0 still gives non-null arrays, which
  // delete[] accepts.
  freeArrays();
  temperatures = new double[arraySize]();
  values = new double[arraySize]();
}
