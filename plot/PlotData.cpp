/*
 * Holds one curve as its own copy of the points, together with facts worked out from them once:
 * the Y extremes and whether each axis could be logarithmic. The constructors that take points all
 * pass through setData, which replaces the whole content, while the copy constructor and
 * assignment share copy. The derived values are not refreshed when the public arrays are changed
 * directly, so new points should come in through setData.
 */
#include "plot/PlotData.h"

// The initial values in the class stand here, so the curve index and material id are -1, unlike
// the constructor from two arrays, which sets them to 0.
PlotData::PlotData() {}

PlotData::PlotData(const FXArray<double>& x, const FXArray<double>& y) {
  setData(0, 0, 0, 0, 0, x, y, false, "", "", "", "", "", "", "");
}

// Without a drawPoints argument the curve is drawn as a line only.
PlotData::PlotData(FXlong curveIndex, FXlong materialUniqueID, int listBoxIndex, int phaseIndex,
                   int orientationIndex, const FXArray<double>& x, const FXArray<double>& y) {
  setData(curveIndex, materialUniqueID, listBoxIndex, phaseIndex, orientationIndex, x, y, false, "", "", "", "",
          "", "", "");
}

PlotData::PlotData(FXlong curveIndex, FXlong materialUniqueID, int listBoxIndex, int phaseIndex,
                   int orientationIndex, const FXArray<double>& x, const FXArray<double>& y,
                   const FXString& materialName, const FXString& materialNamePlainText, const FXString& phaseName,
                   const FXString& orientationName, const FXString& reference, const FXString& composition,
                   const FXString& note) {
  setData(curveIndex, materialUniqueID, listBoxIndex, phaseIndex, orientationIndex, x, y, false, materialName,
          materialNamePlainText, phaseName, orientationName, reference, composition, note);
}

PlotData::PlotData(FXlong curveIndex, FXlong materialUniqueID, int listBoxIndex, int phaseIndex,
                   int orientationIndex, const FXArray<double>& x, const FXArray<double>& y, bool drawPoints,
                   const FXString& materialName, const FXString& materialNamePlainText, const FXString& phaseName,
                   const FXString& orientationName, const FXString& reference, const FXString& composition,
                   const FXString& note) {
  setData(curveIndex, materialUniqueID, listBoxIndex, phaseIndex, orientationIndex, x, y, drawPoints,
          materialName, materialNamePlainText, phaseName, orientationName, reference, composition, note);
}

// The members have their initial values before copy runs, so clearing the arrays there is
// harmless.
PlotData::PlotData(const PlotData& other) { copy(other); }

PlotData::~PlotData() {}

// An object may be filled again with this. The arrays passed in must not be its own X and Y,
// because those are emptied before the points are read.
void PlotData::setData(FXlong curveIndex_, FXlong materialUniqueID_, int listBoxIndex_, int phaseIndex_,
                       int orientationIndex_, const FXArray<double>& x, const FXArray<double>& y,
                       bool drawPoints_, const FXString& materialName_, const FXString& materialNamePlainText_,
                       const FXString& phaseName_, const FXString& orientationName_, const FXString& reference_,
                       const FXString& composition_, const FXString& note_) {
  // X alone decides the count, so surplus Y values are ignored.
  numPoints = x.no();
  curveIndex = curveIndex_;
  materialUniqueID = materialUniqueID_;
  listBoxIndex = listBoxIndex_;
  phaseIndex = phaseIndex_;
  orientationIndex = orientationIndex_;
  materialName = materialName_;
  materialNamePlainText = materialNamePlainText_;
  phaseName = phaseName_;
  orientationName = orientationName_;
  reference = reference_;
  composition = composition_;
  note = note_;
  // Refilling turns the line back on, even if setDrawLine had switched it off.
  drawLine = true;
  drawPoints = drawPoints_;
  allowLogX = true;
  allowLogY = true;
  X.clear();
  Y.clear();
  // The extremes start beyond any expected value so that the first point replaces both. A curve
  // without points keeps them, and its minimum is then above its maximum.
  minY = 1e100;
  maxY = -1e100;
  for (FXlong i = 0; i < numPoints; ++i) {
    // A caller that hands fewer Y than X values gets zeros, never a read
    // past its array.
    const double xi = x[(FXint)i];
    // The filler zero counts like a real value: X of 1, 2, 3 with Y of 5, 7 stores 5, 7, 0, so
    // minY becomes 0 and allowLogY false.
    const double yi = i < y.no() ? y[(FXint)i] : 0.0;
    X.append(xi);
    Y.append(yi);
    // One value at or below zero rules out a logarithmic axis for the whole curve, as it has no
    // logarithm. A NaN fails these comparisons and so changes neither the flags nor the extremes.
    if (xi <= 0.0) allowLogX = false;
    if (yi <= 0.0) allowLogY = false;
    if (yi < minY) minY = yi;
    if (yi > maxY) maxY = yi;
  }
}

PlotData& PlotData::operator=(const PlotData& other) {
  // Without this test, assigning a curve to itself would lose its points, because copy clears the
  // arrays before it reads the other's.
  if (this != &other) copy(other);
  return *this;
}

// Members are copied by hand, so a new one must be added here or copies will silently lack it.
void PlotData::copy(const PlotData& other) {
  numPoints = other.numPoints;
  curveIndex = other.curveIndex;
  materialUniqueID = other.materialUniqueID;
  listBoxIndex = other.listBoxIndex;
  phaseIndex = other.phaseIndex;
  orientationIndex = other.orientationIndex;
  materialName = other.materialName;
  materialNamePlainText = other.materialNamePlainText;
  phaseName = other.phaseName;
  orientationName = other.orientationName;
  reference = other.reference;
  composition = other.composition;
  note = other.note;
  // Flags and extremes are taken over rather than worked out again, and both drawing switches keep
  // the other curve's state.
  allowLogX = other.allowLogX;
  allowLogY = other.allowLogY;
  drawPoints = other.drawPoints;
  drawLine = other.drawLine;
  minY = other.minY;
  maxY = other.maxY;
  X.clear();
  Y.clear();
  // Each array is copied by its own length, not by numPoints, so the copy matches the source's
  // arrays as they are.
  for (FXint i = 0; i < other.X.no(); ++i) X.append(other.X[i]);
  for (FXint i = 0; i < other.Y.no(); ++i) Y.append(other.Y[i]);
}
