// Axis options between the dialog's controls and the plot options record.
#include "plot/PlotAxisOptionsState.h"

namespace {
// Both arguments are references into the options record, so a correction made here also stays in
// the record.
void clampAxis(int& scaling, int& figures) {
  // The cast turns a negative scaling into a huge number, so one comparison catches both ends: -1
  // becomes 4294967295 and is reset to 0, just as 3 is.
  if ((unsigned)scaling > 2u) scaling = 0;
  if (figures < 0 || figures > PlotAxisOptionsState::MAX_SIGNIFICANT_FIGURES)
    figures = PlotAxisOptionsState::DEFAULT_SIGNIFICANT_FIGURES;
}
}  // namespace

// The record is corrected before it is copied, so the controls and the record start out equal even
// when the user changes nothing.
void PlotAxisOptionsState::takeFrom(PlotOptions& o) {
  clampAxis(o.x_axisScaling, o.x_axisSignificantFigsInPlot);
  clampAxis(o.y_axisScaling, o.y_axisSignificantFigsInPlot);
  x.programDefaults = o.x_axisSettings == 0;
  y.programDefaults = o.y_axisSettings == 0;
  // Only format 0 reads as scientific. Another value, say 2, reads as not scientific, and writeTo
  // then stores it as 1.
  x.scientific = o.x_axisNumberFormat == 0;
  y.scientific = o.y_axisNumberFormat == 0;
  x.significantFigures = o.x_axisSignificantFigsInPlot;
  y.significantFigures = o.y_axisSignificantFigsInPlot;
  x.scaling = o.x_axisScaling;
  y.scaling = o.y_axisScaling;
  x.creepAsLog = o.x_axisPlotCreepStrengthStressRuptureAsLog;
  y.creepAsLog = o.y_axisPlotCreepStrengthStressRuptureAsLog;
  logX10xGridSpacing = o.logX10xGridSpacing;
  secondTemperatureAxis = o.showTemperatureScale2ndXaxisOnArrheniusPlots;
  secondAxisAlwaysCorF = o.temperatureScale2ndXaxisOnArrheniusPlotsAlwaysCorF;
  mmPerMmInStrainAxis = o.include_mm_mm_in_SSC_plots;
  forceZeroTickOnY = o.forceZeroTickOnYAxis;
  strainAsPercent = o.y_axisStrainAsPercent;
  yStartsAtZero = o.y_axisStartsAtZero;
  logAxisWithBase10 = o.logAxisWithBase10;
}

void PlotAxisOptionsState::writeTo(PlotOptions& o) const {
  // Settings 0 stands unless the branch below replaces it with 1, the value takeFrom reads as user
  // settings.
  o.x_axisSettings = 0;
  if (!x.programDefaults) {
    o.x_axisSettings = 1;
    o.x_axisNumberFormat = x.scientific ? 0 : 1;
    o.x_axisSignificantFigsInPlot = x.significantFigures;
    o.logX10xGridSpacing = logX10xGridSpacing;
    o.x_axisPlotCreepStrengthStressRuptureAsLog = x.creepAsLog;
    o.showTemperatureScale2ndXaxisOnArrheniusPlots = secondTemperatureAxis;
    o.x_axisScaling = x.scaling;
  }
  // The switches outside the two branches are stored whether or not an axis follows the program
  // defaults.
  o.temperatureScale2ndXaxisOnArrheniusPlotsAlwaysCorF = secondAxisAlwaysCorF;
  o.include_mm_mm_in_SSC_plots = mmPerMmInStrainAxis;
  o.forceZeroTickOnYAxis = forceZeroTickOnY;
  o.y_axisSettings = 0;
  // This is cleared outside the branch, so a later takeFrom reads false and turning the defaults
  // off again does not bring the switch back.
  o.y_axisStartsAtZero = false;
  if (!y.programDefaults) {
    o.y_axisSettings = 1;
    o.y_axisNumberFormat = y.scientific ? 0 : 1;
    o.y_axisSignificantFigsInPlot = y.significantFigures;
    o.y_axisPlotCreepStrengthStressRuptureAsLog = y.creepAsLog;
    o.y_axisScaling = y.scaling;
    o.y_axisStrainAsPercent = strainAsPercent;
    o.y_axisStartsAtZero = yStartsAtZero;
  }
  o.logAxisWithBase10 = logAxisWithBase10;
}
