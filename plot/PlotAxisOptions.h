// The "Axis options" dialog of the single-curve plot window: axis number
// formats, scales and switches, written into the window's plot options and
// drawn at once on every change.  There is no cancel.
#pragma once

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"
#include "plot/PlotAxisOptionsState.h"
#include "plot/PlotOptions.h"

class ComboBox_zrk1;
class PlotWindow;

class PlotAxisOptions : public FXDialogBox {
  FXDECLARE(PlotAxisOptions)
protected:
  PlotAxisOptions() {}

public:
  enum { ID_OPTION = FXDialogBox::ID_LAST + 1, ID_LAST };

  PlotAxisOptions(PlotWindow* window, UIColorsStruct colors, PlotOptions* options, bool useUnicodeSymbols);
  virtual ~PlotAxisOptions() {}

  long onCmdOtherPlotOptions(FXObject*, FXSelector, void*);

  /// The X and Y "Program defaults" checks, for the window tests.
  FXCheckButton* programDefaultsCheck(bool yAxis) const { return yAxis ? y.defaults : x.defaults; }
  FXCheckButton* logBase10Check() const { return checkLogBase10; }

private:
  struct AxisControls {
    FXCheckButton* defaults = nullptr;
    FXGroupBox* userGroup = nullptr;
    FXCheckButton* scientific = nullptr;
    FXLabel* figuresLabel = nullptr;
    ComboBox_zrk1* figures = nullptr;
    FXLabel* scaleLabel = nullptr;
    ComboBox_zrk1* scale = nullptr;
    FXCheckButton* creepAsLog = nullptr;
    FXCheckButton* extra[2] = {};  ///< X: 10x grid, 2nd axis; Y: percent, start at 0
  };

  void buildAxis(FXComposite* parent, bool yAxis, AxisControls& controls);
  FXCheckButton* addCheck(FXComposite* parent, const FXString& caption);
  void setDefaults();
  void onCmdCheckAll();
  void updateOptions();
  void readControls(PlotAxisOptionsState& state) const;

  PlotWindow* plotWindow = nullptr;
  PlotOptions* plotOptions = nullptr;
  AxisControls x, y;
  FXCheckButton* checkCorF = nullptr;
  FXCheckButton* checkMmPerMm = nullptr;
  FXCheckButton* checkZeroTick = nullptr;
  FXCheckButton* checkLogBase10 = nullptr;
};
