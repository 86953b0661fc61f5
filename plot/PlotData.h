// One curve handed to the plot renderer: its points, the data set it came
// from, the texts the multi-curve window shows about it, and two drawing flags.
#pragma once

#include "base/FoxCompat.h"

class PlotData {
public:
  PlotData();
  /// A curve with all identities 0.
  PlotData(const FXArray<double>& x, const FXArray<double>& y);
  PlotData(FXlong curveIndex, FXlong materialUniqueID, int listBoxIndex, int phaseIndex, int orientationIndex,
           const FXArray<double>& x, const FXArray<double>& y);
  PlotData(FXlong curveIndex, FXlong materialUniqueID, int listBoxIndex, int phaseIndex, int orientationIndex,
           const FXArray<double>& x, const FXArray<double>& y, const FXString& materialName,
           const FXString& materialNamePlainText, const FXString& phaseName, const FXString& orientationName,
           const FXString& reference, const FXString& composition, const FXString& note);
  PlotData(FXlong curveIndex, FXlong materialUniqueID, int listBoxIndex, int phaseIndex, int orientationIndex,
           const FXArray<double>& x, const FXArray<double>& y, bool drawPoints, const FXString& materialName,
           const FXString& materialNamePlainText, const FXString& phaseName, const FXString& orientationName,
           const FXString& reference, const FXString& composition, const FXString& note);
  PlotData(const PlotData& other);
  virtual ~PlotData();

  /// Takes the points (as many as X holds; Y must hold at least as many,
  /// missing Y values count as 0) and the identities and texts.
  void setData(FXlong curveIndex, FXlong materialUniqueID, int listBoxIndex, int phaseIndex,
               int orientationIndex, const FXArray<double>& x, const FXArray<double>& y, bool drawPoints,
               const FXString& materialName, const FXString& materialNamePlainText, const FXString& phaseName,
               const FXString& orientationName, const FXString& reference, const FXString& composition,
               const FXString& note);
  void copy(const PlotData& other);
  PlotData& operator=(const PlotData& other);

  FXString getMaterialName() const { return materialName; }
  FXString getMaterialNamePlainText() const { return materialNamePlainText; }
  FXString getPhaseName() const { return phaseName; }
  FXString getOrientationName() const { return orientationName; }
  FXString getReference() const { return reference; }
  FXString getComposition() const { return composition; }
  FXString getNote() const { return note; }
  bool getAllowLogX() const { return allowLogX; }
  bool getAllowLogY() const { return allowLogY; }
  bool getDrawPoints() const { return drawPoints; }
  bool getDrawLine() const { return drawLine; }
  double getMinY() const { return minY; }
  double getMaxY() const { return maxY; }
  FXlong getMaterialUniqueID() const { return materialUniqueID; }
  int getPhaseIndex() const { return phaseIndex; }
  int getOrientationIndex() const { return orientationIndex; }
  int getListBoxIndex() const { return listBoxIndex; }
  void setDrawPoints(bool on) { drawPoints = on; }
  void setDrawLine(bool on) { drawLine = on; }

private:
  bool allowLogX = true;
  bool allowLogY = true;
  bool drawPoints = false;
  bool drawLine = true;
  double minY = 1e100;
  double maxY = -1e100;
  FXString reference;
  FXString composition;
  FXString note;
  FXString materialName;
  FXString materialNamePlainText;
  FXString phaseName;
  FXString orientationName;
  FXlong materialUniqueID = -1;
  int phaseIndex = -1;
  int orientationIndex = -1;
  int listBoxIndex = 0;

public:
  // The renderer reads these directly; X and Y always hold numPoints values.
  FXlong numPoints = 0;
  FXlong curveIndex = -1;
  FXArray<double> X;
  FXArray<double> Y;
};
