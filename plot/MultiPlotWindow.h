// The "Multi-curve plot" window: one property's curves of many data sets
// (materials, their phases and orientations) in one plot, a tree beside it
// whose check boxes, coloured like the curves, choose the drawn curves (at
// most 200), the selected curve's name, note and reference below, axis
// types, Y-axis options, and the plot saved as an image.
//
// Callers: construct with the curves, setData, execute, getData.
#pragma once

#include <vector>

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"
#include "catalog/OutputOptions.h"
#include "catalog/ProgramOSTypes.h"
#include "catalog/UserLabels.h"
#include "plot/MakePlotImage.h"
#include "plot/MultiMaterialsPropertyPlotsOptions.h"
#include "plot/MultiPlotCurveTree.h"
#include "plot/PlotData.h"
#include "plot/PlotOptions.h"

// Joins three parts: a curve tree without widgets that knows what is checked and highlighted, the
// FOX widgets that show it, and a renderer that draws the chosen curves. User actions arrive as
// messages at the onCmd handlers, which work on these parts through the private helpers. The
// constructor builds the widgets, but the renderer appears only with setData, so setData has to
// come before the window is shown. Row numbers of the curve tree are the common key to items and
// check boxes.
class TreeList_zrk1;

class MultiPlotWindow : public FXDialogBox {
  FXDECLARE(MultiPlotWindow)
protected:
  // FOX needs a constructor without arguments for a class declared with FXDECLARE. The curve tree
  // has none of its own, so it is given an empty list.
  MultiPlotWindow() : tree(FXArray<PlotData>()) {}

public:
  static constexpr const char* MULTI_PLOT_CONTROL_NAME = "Multi-plot";
  static constexpr const char* SHORT_DASH_SYMBOL = "d";
  static constexpr const char* LONG_DASH_SYMBOL = "D";
  /// Replot delay after check all or uncheck all: 100 ms.
  static constexpr long long TIMER_DELAY = 100000000;
  /// Image save delay after its file dialog: 500 ms.
  static constexpr long long SAVE_DELAY = 500000000;
  // Sizes both the button array and the table of captions, so the two grow together.
  static constexpr int NUM_AXIS_BUTTONS = 6;

  enum {
    // Starts above the ids of the base class, whose handlers would otherwise receive this window's
    // messages.
    ID_CANVAS = FXDialogBox::ID_LAST + 1,
    ID_REPLOT,
    ID_SAVE_PLOT,
    ID_SAVE_TIMER,
    ID_COPY_PLOT,
    ID_SPLITTER,
    ID_REPLOT_TIMER,
    ID_PROGRAM_DEFAULTS,
    // The three background ids must stay together, since the message map covers them as one range
    // from black to gray.
    ID_BACKGROUND_BLACK,
    ID_BACKGROUND_WHITE,
    ID_BACKGROUND_GRAY,
    ID_HIGHLIGHT,
    ID_Y_STARTS_AT_ZERO,
    ID_Y_ZERO_TO_ONE,
    ID_SHOW_VALUES,
    ID_INVERT_Y,
    ID_REFERENCE,
    // These four follow the order of MultiPlotCurveTree::GroupCommand, and the map treats them as
    // one range.
    ID_GROUP_CHECK,
    ID_GROUP_UNCHECK,
    ID_GROUP_CHECK_ALL_BUT,
    ID_GROUP_UNCHECK_ALL_BUT,
    ID_SCALE_FIRST,
    // Reserves one id per scale factor. With 3 factors the last id is the first plus 2, and the
    // axis ids start right after it.
    ID_SCALE_LAST = ID_SCALE_FIRST + PlotOptions::NUM_IMAGE_SCALE_FACTORS - 1,
    // From here to ID_ARRHENIUS the order is that of the axis buttons, whose ids are counted from
    // this one.
    ID_LINEAR_LINEAR,
    ID_LINEAR_LOG,
    ID_LOG_LINEAR,
    ID_LOG_LOG,
    ID_ARRHENIUS,
    ID_TREE,
    ID_EXPAND_ALL,
    ID_COLLAPSE_ALL,
    ID_CHECK_ALL,
    ID_UNCHECK_ALL,
    ID_INCLUDE_DATASET,
    // Hides the base class's ID_LAST, so a derived window can number its own ids from here.
    ID_LAST
  };

  // Curves and options are taken by value, so the window works on its own copies.
  MultiPlotWindow(FXTopWindow* owner, FXArray<PlotData> curves, int property, bool useUnicodeSymbols,
                  ProgramOSTypes::OS_TYPE osType, OutputOptions outputOptions, PlotOptions plotOptions,
                  UIColorsStruct colors, FXString supportAddress);
  virtual ~MultiPlotWindow();
  /// Creates the window and gives each check box the height of its tree row.
  virtual void create();

  // A null record is allowed; the window then uses its own. A record that is passed must stay
  // alive as long as the window may write to it.
  void setData(MultiMaterialsPropertyPlotsOptions* options, const FXString& saveDirectory, int equationType);
  void getData(MultiMaterialsPropertyPlotsOptions* notUsed, int* imageScaleIndex);

  // For the window tests.
  const MultiPlotCurveTree& curveTree() const { return tree; }
  // No range check: the row must be below the tree's row count. Head rows have a box as well,
  // hidden and disabled.
  FXCheckButton* checkBox(int row) const { return checkBoxes[row]; }
  FXCanvas* getCanvas() const { return plotCanvas; }
  // Null until the first setData.
  MakePlotImage* getRenderer() const { return plotImage; }
  FXLabel* getWarningLabel() const { return warningLabel; }
  FXLabel* getCountLabel() const { return countLabel; }
  TreeList_zrk1* getTree() const { return treeList; }
  FXTreeItem* itemOfRow(int row) const { return items[row]; }

  // All handlers have the signature FOX demands, and by its convention a result of 1 means the
  // message was handled.
  long onCmdPlot(FXObject*, FXSelector, void*);
  long onCmdExpandCollapseAll(FXObject*, FXSelector, void*);
  long onCmdCheckAllUncheckAll(FXObject*, FXSelector, void*);
  long onCmdCheckChildrenUncheckChildren(FXObject*, FXSelector, void*);
  long onCmdImageOutputScaleFactor(FXObject*, FXSelector, void*);
  long onCmdAxesType(FXObject*, FXSelector, void*);
  long onCmdPlotBackground(FXObject*, FXSelector, void*);
  long onCmdIncludeDataset(FXObject*, FXSelector, void*);
  long onCmdProgramDefaults(FXObject*, FXSelector, void*);
  long onCmdHighlightSelectedCurve(FXObject*, FXSelector, void*);
  long onCmdShowPlotValues(FXObject*, FXSelector, void*);
  long onCmdYaxisOption(FXObject*, FXSelector, void*);
  long onCmdOpenWebSite(FXObject*, FXSelector, void*);
  long onCmdImageMotion(FXObject*, FXSelector, void*);
  long onCmdWritePlotFile(FXObject*, FXSelector, void*);
  long onCmdCopyToClipboard(FXObject*, FXSelector, void*);
  long onCmdCopyPlot(FXObject*, FXSelector, void*);
  long onCmdTreeKeyPress(FXObject*, FXSelector, void*);
  long onCmdTreeSingleClick(FXObject*, FXSelector, void*);
  long onCmdDoubleClickedTree(FXObject*, FXSelector, void*);
  long onCmdRightClickTree(FXObject*, FXSelector, void*);

private:
  void buildMenus();
  void buildTreePane(FXComposite* parent);
  void buildControls(FXComposite* parent);
  void definePlotOptionsLocalDefaultSettings();
  void disableAxisButtonsByData();
  void colorCheckBoxes();
  void syncCheckBoxes();
  void updatePlotData();
  void highlightPlotCurve(bool on, int curve);
  void updateInfoTextFields(int curve);
  void clearInfoTextFields();
  void setChildChecks(MultiPlotCurveTree::GroupCommand command, int first, int last);
  void setInvertZeroYaxisChecks();
  void setPlotBackground();
  void setImageOutputScaleFactor();
  void setCursorType();
  void showPlotValue(FXint x, FXint y);
  FXString getTitleStr() const;
  void setDefaultPlotSplitterHeight();
  void makeHighResolutionImage(bool toFile);
  void updateFont(int scale);
  void setNumCurvesLabel(int drawn);
  void expandCollapseAll(bool expand);
  void handToRenderer();
  int rowOfItem(FXTreeItem* item) const;
  UserLabels::Encoding encoding() const;

  // Holds the state of the checks; the check boxes on screen only mirror it.
  MultiPlotCurveTree tree;
  MakePlotImage* plotImage = nullptr;
  PlotOptions plotOptions;
  OutputOptions outputOptions;
  // Not owned. It points to the caller's record or to ownOptions below, and is null before
  // setData.
  MultiMaterialsPropertyPlotsOptions* multiPlotOptions = nullptr;
  MultiMaterialsPropertyPlotsOptions ownOptions;
  int property = 0;
  bool useUnicodeSymbols = false;
  ProgramOSTypes::OS_TYPE osType = ProgramOSTypes::THIS_PLATFORM;
  int equationType = 0;
  FXString saveDirectory;
  FXString errorReportAddress;
  // Filled once by the constructor and read when the axis titles are made.
  int unitIndices[54] = {};
  FXColor plotBackground = MakePlotImage::WHITE_COLOR;
  // -1 stands for no row, and a scope from 0 to 0 is empty because its end is exclusive.
  int popUpLevel = 2, firstPopUpRow = -1, lastPopUpRow = -1, firstScopeRow = 0, endScopeRow = 0;
  // The window owns the fonts, icons and cursors from here on and deletes them in its destructor;
  // FOX does not do so for them.
  FXFont* plotFont = nullptr;
  FXFont* boldFont = nullptr;
  FXIcon* saveIcon = nullptr;
  FXIcon* copyIcon = nullptr;
  FXCursor* crossCursor = nullptr;
  FXCursor* arrowCursor = nullptr;
  UIColorsStruct colors{};

  // Owned as well, since menu panes are not deleted together with the dialog's child widgets.
  std::vector<FXMenuPane*> panes;
  FXMenuPane* popUpPane = nullptr;
  FXMenuTitle* saveTitle = nullptr;
  std::vector<FXRadioButton*> scaleRadios;
  // By slot: 0 white, 1 black, 2 gray.
  FXRadioButton* backgroundRadios[3] = {};
  FXCheckButton* checkShowValues = nullptr;
  FXLabel* warningLabel = nullptr;
  FXLabel* valuesLabel = nullptr;
  FXSplitter* leftRightSplitter = nullptr;
  FXSplitter* plotSplitter = nullptr;
  FXVerticalFrame* checkColumn = nullptr;
  TreeList_zrk1* treeList = nullptr;
  // One entry per tree row, in step with items below; adding to one without the other would pair
  // boxes with the wrong items.
  std::vector<FXCheckButton*> checkBoxes;
  std::vector<FXTreeItem*> items;
  FXCanvas* plotCanvas = nullptr;
  FXTextField* materialField = nullptr;
  FXText* noteBox = nullptr;
  FXTextField* referenceField = nullptr;
  FXLabel* countLabel = nullptr;
  FXCheckButton* checkAutoCheckAll = nullptr;
  // Slot 0 is the default button; the rest follow the axis ids.
  FXButton* axisButtons[NUM_AXIS_BUTTONS] = {};
  FXCheckButton* checkStartsAtZero = nullptr;
  FXCheckButton* checkZeroToOne = nullptr;
  FXCheckButton* checkInvert = nullptr;
  FXCheckButton* checkHighlight = nullptr;
};
