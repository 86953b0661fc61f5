// What the data sheet hands to the plot windows, and the one door through
// which it opens them.  The sheet collects the curves; whoever builds the
// sheet gives it a launcher that runs the single-curve and the multi-curve
// window modally over the sheet.
#pragma once

#include "catalog/OutputOptions.h"
#include "plot/MultiMaterialsPropertyPlotsOptions.h"
#include "plot/PlotData.h"
#include "plot/PlotOptions.h"
#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class PlotWindowLauncher {
public:
  /// The curve of one data set, sampled in display units.
  struct SingleCurve {
    FXArray<double> x, y;
    FXString materialName;  ///< plain full name, or the Unicode name when symbols are on
    FXString phaseName, orientationName, dataSetNote;
    int equationType = 0;
    int property = 0;
    bool arrheniusAllowed = false;  ///< the property's x is temperature
    bool withRawPoints = false;     ///< rawX and rawY are shown as points
    FXArray<double> rawX, rawY;
    bool useUnicode = false;
    FXString userDirectory;
    /// Axis titles in place of the ones the property gives; empty keeps those.
    FXString xAxisLabel, yAxisLabel;
  };
  /// Every curve of the material for one property.
  struct MultiCurve {
    int property = 0;
    int lastEquationType = 0;
    FXString lastOutputFileName;
    FXString supportAddress;
    bool useUnicode = false;
  };

  virtual ~PlotWindowLauncher() {}
  /// Runs the single-curve window; it edits *plot in place (plotFilePath
  /// comes back with the path the user saved to).
  virtual void runSingleCurve(FXTopWindow* owner, const SingleCurve& curve, UIColorsStruct colors,
                              int osType, PlotOptions* plot, OutputOptions* output) = 0;
  /// Runs the multi-curve window, also when fewer than two curves came.
  virtual void runMultiCurve(FXTopWindow* owner, const FXArray<PlotData>& curves,
                             const MultiCurve& about, UIColorsStruct colors, int osType,
                             const OutputOptions& output, const PlotOptions& plot,
                             MultiMaterialsPropertyPlotsOptions* multiOptions,
                             int* imageScaleIndex) = 0;
};
