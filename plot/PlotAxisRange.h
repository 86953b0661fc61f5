// The "Set plot axis range" dialog: the minimum and maximum of the X and Y
// axes typed in; OK refuses a minimum at or above its maximum.
#pragma once

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"
#include "plot/PlotAxisRangeInput.h"

class PlotAxisRange : public FXDialogBox {
  FXDECLARE(PlotAxisRange)
protected:
  PlotAxisRange() {}

public:
  enum {
    ID_OK = FXDialogBox::ID_LAST + 1,
    ID_MIN_X,
    ID_MAX_X,
    ID_MIN_Y,
    ID_MAX_Y,
    ID_LAST
  };

  PlotAxisRange(FXTopWindow* owner, UIColorsStruct colors);
  virtual ~PlotAxisRange() {}
  /// Creates the dialog with the keyboard focus in the min X field.
  virtual void create();

  /// The limits shown; a field left empty keeps its shown limit.
  void setData(const FXString& minX, const FXString& maxX, const FXString& minY, const FXString& maxY);
  /// What the X and the Y axis can draw (any finite limits until set).
  void setAxes(const PlotAxisRangeInput::Axis& x, const PlotAxisRangeInput::Axis& y);
  /// Each field whose trimmed text is not empty, read as a number; the
  /// others leave their output alone.
  void getData(double* minX, double* maxX, double* minY, double* maxY) const;
  FXTextField* field(int i) const { return fields[i]; }

  long onCmdOK(FXObject*, FXSelector, void*);
  long onKeyPress(FXObject*, FXSelector, void*);

private:
  static constexpr int NUM_FIELDS = 4;
  FXTextField* fields[NUM_FIELDS] = {};
  FXString shownTexts[NUM_FIELDS];
  PlotAxisRangeInput::Axis axes[2] = {{{-PlotAxisRangeInput::LARGEST_LIMIT, PlotAxisRangeInput::LARGEST_LIMIT}, 0.0},
                                      {{-PlotAxisRangeInput::LARGEST_LIMIT, PlotAxisRangeInput::LARGEST_LIMIT}, 0.0}};
  UIColorsStruct colors{};
};
