// How the multi-curve plot window opens: size, place, splitters, background,
// and whether curves are checked and highlighted.
//
// A plain option record owned by the main window; member names are the
// settings-file keys of the main window's value group.
#pragma once

class MultiMaterialsPropertyPlotsOptions {
public:
  static constexpr int NUM_MEMBERS = 10;
  /// Smallest window the multi-curve window opens at.
  static constexpr int MIN_WIDTH = 600;
  static constexpr int MIN_HEIGHT = 400;

  MultiMaterialsPropertyPlotsOptions();
  MultiMaterialsPropertyPlotsOptions(const MultiMaterialsPropertyPlotsOptions& other);
  ~MultiMaterialsPropertyPlotsOptions() {}

  MultiMaterialsPropertyPlotsOptions& operator=(const MultiMaterialsPropertyPlotsOptions& other);
  /// Copies from a pointer without the self test; a null pointer copies nothing.
  MultiMaterialsPropertyPlotsOptions& operator=(const MultiMaterialsPropertyPlotsOptions* other);
  void copy(const MultiMaterialsPropertyPlotsOptions& other);
  void copy(const MultiMaterialsPropertyPlotsOptions* other);
  void copy_ptr_to_obj(const MultiMaterialsPropertyPlotsOptions& other);

  bool getStatus() const { return status; }
  int getNumMembers() const { return numMembers; }

  /// The values the window enforces when it opens, written back here: at
  /// least 600 x 400, and a splitter larger than its span becomes half of it.
  void applyWindowLimits();

  bool expandAllInTreeView;
  bool checkAllWhenLoadingMultiPlot;
  bool highlightSelectedCurve;
  int multiPlotWidth;
  int multiPlotHeight;
  int multiPlotLeft;
  int multiPlotTop;
  int multiPlotLeftRightSplitterWidth;
  int multiPlotPlotSplitterHeight;
  int multiPlotPlotBackgroundColor;  ///< 0 white, 1 black, 2 (and anything else) gray

private:
  bool status;
  int numMembers;
};
