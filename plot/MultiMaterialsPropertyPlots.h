// The "Multi-plot" dialog of the main window's multi-plot material set: the
// user picks one property that has more than one curve in the set, and the
// multi-curve plot window opens with one curve per data set of it.
//
// The caller keeps the selected property and the unit-label choice in the
// data sheet's options record (the main window's) and hands a pointer to it;
// the curves are sampled with the caller's iteration settings.
#pragma once

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"
#include "catalog/ProgramOSTypes.h"
#include "catalog/UnitOptions.h"
#include "model/Material.h"
#include "numeric/IterationOptions.h"
#include "numeric/MaterialDataFormOptions.h"
#include "plot/MultiMaterialsCurveCollector.h"
#include "plot/MultiMaterialsPropertyPlotsOptions.h"
#include "plot/PlotOptions.h"
#include "widgets/RowScrollWindow.h"

class HighLightWidgets;

class MultiMaterialsPropertyPlots : public FXDialogBox {
  FXDECLARE(MultiMaterialsPropertyPlots)
protected:
  MultiMaterialsPropertyPlots() {}

public:
  static constexpr int NUM_PROPERTIES = MultiMaterialsCurveCollector::NUM_PROPERTIES;
  /// A double click on a property opens its plot after 100 ms.
  static constexpr long long DOUBLE_CLICK_DELAY = 100000000;

  enum {
    ID_UNITS = FXDialogBox::ID_LAST + 1,
    ID_MULTI_PLOT,
    ID_PROPERTY,
    ID_PLOT_TIMER,
    ID_LAST
  };

  MultiMaterialsPropertyPlots(FXTopWindow* owner, UIColorsStruct colors, ProgramOSTypes::OS_TYPE osType,
                              FXString supportAddress);
  virtual ~MultiMaterialsPropertyPlots();
  /// Placed over its owner, which may leave a window nearly as wide as a
  /// small screen partly off it.
  void show(FXuint placement) override;
  using FXDialogBox::show;

  /// The materials are copied; the records behind the pointers stay the
  /// caller's and are edited in place (dataFormOptions is required).
  void setData(const FXArray<Material>& materials, bool useColorsForHighlighting, bool useBoldFont,
               bool useUnicodeSymbols, bool presetSystemsEnabled, UnitOptions* unitOptions,
               MultiMaterialsPropertyPlotsOptions* multiPlotOptions, PlotOptions plotOptions,
               IterationOptions iterationOptions, MaterialDataFormOptions* dataFormOptions, long lastDatabaseIndex);
  void getData(MultiMaterialsPropertyPlotsOptions* notRead, int* imageScaleIndex);

  // For the window tests.
  FXRadioButton* propertyRadio(int property) const { return radios[property]; }
  FXLabel* getCountLabel() const { return countLabel; }
  int curveCount(int property) const { return counts[property]; }

  long onCmdUnits(FXObject*, FXSelector, void*);
  long onCmdMultiPlot(FXObject*, FXSelector, void*);
  long onCmdSelectProperty(FXObject*, FXSelector, void*);
  long onCmdPropertyClick(FXObject*, FXSelector, void*);

private:
  void setSelectedProperty();
  void displayUnits();

  FXArray<Material> materials;
  FXString supportAddress;
  ProgramOSTypes::OS_TYPE osType = ProgramOSTypes::THIS_PLATFORM;
  bool useColorsForHighlighting = false, useBoldFont = false, useUnicodeSymbols = false, presetsEnabled = false;
  UnitOptions* unitOptions = nullptr;
  MultiMaterialsPropertyPlotsOptions* multiPlotOptions = nullptr;
  /// The selected property is its iMaterialProperty.
  MaterialDataFormOptions* dataFormOptions = nullptr;
  PlotOptions plotOptions;
  IterationOptions iterationOptions;
  long lastDatabaseIndex = 0;
  int counts[NUM_PROPERTIES] = {};
  int unitIndices[54] = {};
  UIColorsStruct colors{};
  HighLightWidgets* highlighter = nullptr;
  FXFont* boldFont = nullptr;
  FXIcon* unitsIcon = nullptr;
  FXRadioButton* radios[NUM_PROPERTIES] = {};
  FXGroupBox* propertiesBox = nullptr;
  RowScrollWindow* propertiesScroll = nullptr;
  FXLabel* countLabel = nullptr;
};
