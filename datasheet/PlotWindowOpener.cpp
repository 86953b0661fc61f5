/*
 * Takes both kinds of plot window through the same sequence: construct, hand over the data,
 * execute, then read the settings back into the caller's objects. Each window belongs to a
 * unique_ptr, so it lives until its function returns, after the results have been fetched.
 */
#include "datasheet/PlotWindowOpener.h"

#include <memory>

#include "plot/MultiPlotWindow.h"
#include "plot/PlotWindow.h"

void PlotWindowOpener::runSingleCurve(FXTopWindow* owner, const SingleCurve& curve,
                                      UIColorsStruct colors, int osType, PlotOptions* plot,
                                      OutputOptions* output) {
  std::unique_ptr<PlotWindow> window(new PlotWindow(
      owner, curve.x, curve.y, curve.materialName, curve.phaseName, curve.orientationName,
      curve.dataSetNote, curve.equationType, curve.property, colors, curve.arrheniusAllowed,
      static_cast<ProgramOSTypes::OS_TYPE>(osType), plot, output));
  // Without the flag, rawX and rawY are ignored whatever they hold.
  if (curve.withRawPoints) window->setRawDataPoints(curve.rawX, curve.rawY);
  window->setData(curve.useUnicode, curve.userDirectory, curve.xAxisLabel, curve.yAxisLabel);
  window->execute(PLACEMENT_OWNER);
  // execute blocks until the window closes, and its result is not looked at, so the settings are
  // copied back however the user left it.
  window->getData(plot);
}

void PlotWindowOpener::runMultiCurve(FXTopWindow* owner, const FXArray<PlotData>& curves,
                                     const MultiCurve& about, UIColorsStruct colors, int osType,
                                     const OutputOptions& output, const PlotOptions& plot,
                                     MultiMaterialsPropertyPlotsOptions* multiOptions,
                                     int* imageScaleIndex) {
  std::unique_ptr<MultiPlotWindow> window(new MultiPlotWindow(
      owner, curves, about.property, about.useUnicode,
      static_cast<ProgramOSTypes::OS_TYPE>(osType), output, plot, colors, about.supportAddress));
  window->setData(multiOptions, FXPath::directory(about.lastOutputFileName), about.lastEquationType);
  window->execute(PLACEMENT_OWNER);
  window->getData(multiOptions, imageScaleIndex);
}
