/*
 * Fills the option record with its defaults and copies it member by member. The constructors and
 * assignment forms all end in setDefaults(), in the copy() that takes a reference, or in both.
 * setDefaults() also counts its assignments in numMembers, and copy() checks that count against
 * NUM_MEMBERS. The status flag starts true, is taken over from the source of a copy, and turns
 * false when a copied string does not compare equal or the count is off. A new member therefore
 * needs its declaration, a default with its increment, a line in copy() and a higher NUM_MEMBERS
 * together.
 */
#include "plot/PlotOptions.h"

PlotOptions::PlotOptions() { setDefaults(); }

// Running the default constructor first gives numMembers its count; copy() tests that count but
// does not transfer it.
PlotOptions::PlotOptions(const PlotOptions& other) : PlotOptions() { copy(other); }

PlotOptions::~PlotOptions() {}

// The 46 assignments that carry a ++numMembers bring the counter from 0 to NUM_MEMBERS. Adding
// such a pair while NUM_MEMBERS stays at 46 makes the next copy() end with status false.
void PlotOptions::setDefaults() {
  status = true;
  // Restarting from 0 lets this run again on a record in use; otherwise a second call would leave
  // the count at 92.
  numMembers = 0;
  logAxisWithBase10 = true;                                  ++numMembers;
  y_axisStartsAtZero = false;                                ++numMembers;
  y_axisRunsZeroToOne = false;                               ++numMembers;
  y_axisStrainAsPercent = true;                              ++numMembers;
  logX10xGridSpacing = false;                                ++numMembers;
  x_axisPlotCreepStrengthStressRuptureAsLog = true;          ++numMembers;
  y_axisPlotCreepStrengthStressRuptureAsLog = false;         ++numMembers;
  showTemperatureScale2ndXaxisOnArrheniusPlots = true;       ++numMembers;
  temperatureScale2ndXaxisOnArrheniusPlotsAlwaysCorF = true; ++numMembers;
  include_mm_mm_in_SSC_plots = true;                         ++numMembers;
  automaticAxisNumberFormats = false;                        ++numMembers;
  forceZeroTickOnYAxis = true;                               ++numMembers;
  invertedYaxisScale = false;                                ++numMembers;
  useCommaInsteadOfDotForDecimalPoint = false;               ++numMembers;
  showPlotAxisScaleTypesOnToolbar = true;                    ++numMembers;
  rawDataPointsAdded = false;                                ++numMembers;
  displayRawDataPoints = false;                              ++numMembers;
  x_axisSignificantFigsInPlot = 2;                           ++numMembers;
  y_axisSignificantFigsInPlot = 2;                           ++numMembers;
  // This lies above the 5e9 limit from which the value means none, so a fresh record carries no
  // necking strain.
  trueStrainAtOnsetOfNecking = 1e10;                         ++numMembers;
  showCurrentPointSymbol = true;                             ++numMembers;
  blackAndWhitePlot = false;                                 ++numMembers;
  showPlotGridLines = true;                                  ++numMembers;
  showRoomTempMarker = false;                                ++numMembers;
  showDataPointValuesInPlot = true;                          ++numMembers;
  mousewheelChangesXaxisPlot = false;                        ++numMembers;
  dashedGridLines = true;                                    ++numMembers;
  drawLogGridLinesInsidePlot = true;                         ++numMembers;
  drawTrueStrainAtOnsetOfNeckingMarkOnPlot = true;           ++numMembers;
  dataPlotFontSize = 12;                                     ++numMembers;
  // This is an index, not a factor: 0 selects the first entry of IMAGE_SCALE_FACTORS, which is 1.
  imageOutputScaleFactorIndex = 0;                           ++numMembers;
  userPlotWidth = 630;                                       ++numMembers;
  userPlotHeight = 440;                                      ++numMembers;
  plotNote = FXString();                                     ++numMembers;
  plotFilePath = FXString();                                 ++numMembers;
  x_axisScaling = AXIS_DEFAULT;                              ++numMembers;
  y_axisScaling = AXIS_DEFAULT;                              ++numMembers;
  // At 0, PlotScales applies its own rules for the axis type; a type in x_axisScaling or
  // y_axisScaling counts as the user's choice when the matching setting is 1.
  x_axisSettings = 0;                                        ++numMembers;
  y_axisSettings = 0;                                        ++numMembers;
  x_axisNumberFormat = 0;                                    ++numMembers;
  y_axisNumberFormat = 0;                                    ++numMembers;
  plotLineColor = 0;                                         ++numMembers;
  // An index into LINE_THICKNESSES: 1 is "Medium", 2 pixels wide before image scaling.
  plotLineThickness = 1;                                     ++numMembers;
  plotNotePosition = NOTE_AUTOMATIC;                         ++numMembers;
  plotBackgroundColor = 0;                                   ++numMembers;
  temperatureUnits = 0;                                      ++numMembers;
}

PlotOptions& PlotOptions::operator=(const PlotOptions& other) {
  if (this != &other) copy(other);
  return *this;
}

PlotOptions& PlotOptions::operator=(const PlotOptions* other) {
  copy(other);
  return *this;
}

void PlotOptions::copy(const PlotOptions* other) {
  // On null the record keeps its values and its status, so getStatus() does not tell that nothing
  // was copied.
  if (other) copy(*other);
}

void PlotOptions::copy_ptr_to_obj(const PlotOptions& other) { copy(other); }

int PlotOptions::imageScaleFactor() const {
  // The index is tested before the table is read, so a bad value falls back to the unscaled size;
  // index 2 gives 4.
  if (imageOutputScaleFactorIndex < 0 || imageOutputScaleFactorIndex >= NUM_IMAGE_SCALE_FACTORS) return 1;
  return IMAGE_SCALE_FACTORS[imageOutputScaleFactorIndex];
}

void PlotOptions::copy(const PlotOptions& other) {
  // Taken over first because the checks further down only ever lower it; a source whose status is
  // false hands that on.
  status = other.status;
  logAxisWithBase10 = other.logAxisWithBase10;
  y_axisStartsAtZero = other.y_axisStartsAtZero;
  y_axisRunsZeroToOne = other.y_axisRunsZeroToOne;
  y_axisStrainAsPercent = other.y_axisStrainAsPercent;
  logX10xGridSpacing = other.logX10xGridSpacing;
  x_axisPlotCreepStrengthStressRuptureAsLog = other.x_axisPlotCreepStrengthStressRuptureAsLog;
  y_axisPlotCreepStrengthStressRuptureAsLog = other.y_axisPlotCreepStrengthStressRuptureAsLog;
  showTemperatureScale2ndXaxisOnArrheniusPlots = other.showTemperatureScale2ndXaxisOnArrheniusPlots;
  temperatureScale2ndXaxisOnArrheniusPlotsAlwaysCorF =
      other.temperatureScale2ndXaxisOnArrheniusPlotsAlwaysCorF;
  include_mm_mm_in_SSC_plots = other.include_mm_mm_in_SSC_plots;
  automaticAxisNumberFormats = other.automaticAxisNumberFormats;
  forceZeroTickOnYAxis = other.forceZeroTickOnYAxis;
  invertedYaxisScale = other.invertedYaxisScale;
  useCommaInsteadOfDotForDecimalPoint = other.useCommaInsteadOfDotForDecimalPoint;
  showPlotAxisScaleTypesOnToolbar = other.showPlotAxisScaleTypesOnToolbar;
  rawDataPointsAdded = other.rawDataPointsAdded;
  displayRawDataPoints = other.displayRawDataPoints;
  x_axisSignificantFigsInPlot = other.x_axisSignificantFigsInPlot;
  y_axisSignificantFigsInPlot = other.y_axisSignificantFigsInPlot;
  trueStrainAtOnsetOfNecking = other.trueStrainAtOnsetOfNecking;
  showCurrentPointSymbol = other.showCurrentPointSymbol;
  blackAndWhitePlot = other.blackAndWhitePlot;
  showPlotGridLines = other.showPlotGridLines;
  showRoomTempMarker = other.showRoomTempMarker;
  showDataPointValuesInPlot = other.showDataPointValuesInPlot;
  mousewheelChangesXaxisPlot = other.mousewheelChangesXaxisPlot;
  dashedGridLines = other.dashedGridLines;
  drawLogGridLinesInsidePlot = other.drawLogGridLinesInsidePlot;
  drawTrueStrainAtOnsetOfNeckingMarkOnPlot = other.drawTrueStrainAtOnsetOfNeckingMarkOnPlot;
  dataPlotFontSize = other.dataPlotFontSize;
  imageOutputScaleFactorIndex = other.imageOutputScaleFactorIndex;
  userPlotWidth = other.userPlotWidth;
  userPlotHeight = other.userPlotHeight;
  plotNote = other.plotNote;
  plotFilePath = other.plotFilePath;
  // The strings are read back to confirm the copy. On a mismatch the function stops halfway: the
  // members above already hold the new values, those below keep their old ones.
  if (plotNote != other.plotNote || plotFilePath != other.plotFilePath) {
    status = false;
    return;
  }
  x_axisScaling = other.x_axisScaling;
  y_axisScaling = other.y_axisScaling;
  x_axisSettings = other.x_axisSettings;
  y_axisSettings = other.y_axisSettings;
  x_axisNumberFormat = other.x_axisNumberFormat;
  y_axisNumberFormat = other.y_axisNumberFormat;
  plotLineColor = other.plotLineColor;
  plotLineThickness = other.plotLineThickness;
  plotNotePosition = other.plotNotePosition;
  plotBackgroundColor = other.plotBackgroundColor;
  temperatureUnits = other.temperatureUnits;
  // This tests the count of the receiving record, not of the source, so it shows whether its own
  // setDefaults() matched NUM_MEMBERS.
  if (numMembers != NUM_MEMBERS) status = false;
}
