// The program's way from the data sheet to its plot windows: the single-curve
// window and the multi-curve window, each made on the heap, run modally over
// the sheet and deleted right after.
#pragma once

#include "datasheet/PlotWindowLauncher.h"

class PlotWindowOpener : public PlotWindowLauncher {
public:
  void runSingleCurve(FXTopWindow* owner, const SingleCurve& curve, UIColorsStruct colors,
                      int osType, PlotOptions* plot, OutputOptions* output) override;
  void runMultiCurve(FXTopWindow* owner, const FXArray<PlotData>& curves, const MultiCurve& about,
                     UIColorsStruct colors, int osType, const OutputOptions& output,
                     const PlotOptions& plot, MultiMaterialsPropertyPlotsOptions* multiOptions,
                     int* imageScaleIndex) override;
};
