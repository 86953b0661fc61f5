// Axis titles and the warning of a multi-curve plot whose curves are of
// different kinds: creep and strain-time curves by strain kind, fatigue
// curves by stress or strain kind, transmission curves by transmission
// kind, all read from the curves' notes.
#pragma once

#include "plot/PlotData.h"

class MultiPlotTypeWarnings {
public:
  static constexpr const char* STRAIN_WARNING = "Some curves have different strain types";
  static constexpr const char* STRESS_WARNING = "Some curves have different stress types";
  static constexpr const char* TRANSMISSION_WARNING = "Some curves have different transmission types";

  struct Result {
    FXString warning;  ///< empty: none
    FXString xTitle;   ///< empty: the renderer keeps its own
    FXString yTitle;   ///< empty: the renderer keeps its own
  };

  /// The titles to force and the warning for the drawn curves of the
  /// property; defaultYTitle is the property's usual Y title (its units
  /// are the text after the first "(").
  static Result classify(int property, const FXArray<PlotData>& drawn, const FXString& defaultYTitle);
  /// The S-N kind (property 6, 0 to 3) or e-N kind (property 14, 0 to 8)
  /// the note names first, -1 for none.
  static int fatigueKind(int property, const FXString& note);
};
