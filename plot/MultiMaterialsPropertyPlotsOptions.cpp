/*
 * Sets the opening defaults of the multi-curve window, copies them between records and corrects
 * sizes that do not fit. Copying by constructor, assignment or non-null pointer ends in the copy
 * that takes a reference, so a new option needs a line there as well as in the default
 * constructor. The member count taken while setting defaults is checked on each such copy, and a
 * mismatch shows in the status. The window limits are not applied by construction or copying; they
 * need a call of their own.
 */
#include "plot/MultiMaterialsPropertyPlotsOptions.h"

// Each default is paired with an increment, so the count ends at 10, equal to NUM_MEMBERS; a new
// option must raise both.
MultiMaterialsPropertyPlotsOptions::MultiMaterialsPropertyPlotsOptions() : status(true), numMembers(0) {
  expandAllInTreeView = true;             ++numMembers;
  checkAllWhenLoadingMultiPlot = true;    ++numMembers;
  highlightSelectedCurve = true;          ++numMembers;
  multiPlotWidth = 1300;                  ++numMembers;
  multiPlotHeight = 800;                  ++numMembers;
  multiPlotLeft = 100;                    ++numMembers;
  multiPlotTop = 10;                      ++numMembers;
  multiPlotLeftRightSplitterWidth = 300;  ++numMembers;
  multiPlotPlotSplitterHeight = 530;      ++numMembers;
  multiPlotPlotBackgroundColor = 2;       ++numMembers;
}

MultiMaterialsPropertyPlotsOptions::MultiMaterialsPropertyPlotsOptions(
    const MultiMaterialsPropertyPlotsOptions& other)
    : MultiMaterialsPropertyPlotsOptions() {
  // The default constructor has to run first, because copy tests numMembers but does not copy it.
  copy(other);
}

MultiMaterialsPropertyPlotsOptions& MultiMaterialsPropertyPlotsOptions::operator=(
    const MultiMaterialsPropertyPlotsOptions& other) {
  if (this != &other) copy(other);
  return *this;
}

MultiMaterialsPropertyPlotsOptions& MultiMaterialsPropertyPlotsOptions::operator=(
    const MultiMaterialsPropertyPlotsOptions* other) {
  copy(other);
  return *this;
}

void MultiMaterialsPropertyPlotsOptions::copy(const MultiMaterialsPropertyPlotsOptions* other) {
  if (other) copy(*other);
}

void MultiMaterialsPropertyPlotsOptions::copy_ptr_to_obj(const MultiMaterialsPropertyPlotsOptions& other) {
  copy(other);
}

void MultiMaterialsPropertyPlotsOptions::copy(const MultiMaterialsPropertyPlotsOptions& other) {
  status = other.status;
  expandAllInTreeView = other.expandAllInTreeView;
  checkAllWhenLoadingMultiPlot = other.checkAllWhenLoadingMultiPlot;
  highlightSelectedCurve = other.highlightSelectedCurve;
  multiPlotWidth = other.multiPlotWidth;
  multiPlotHeight = other.multiPlotHeight;
  multiPlotLeft = other.multiPlotLeft;
  multiPlotTop = other.multiPlotTop;
  multiPlotLeftRightSplitterWidth = other.multiPlotLeftRightSplitterWidth;
  multiPlotPlotSplitterHeight = other.multiPlotPlotSplitterHeight;
  multiPlotPlotBackgroundColor = other.multiPlotPlotBackgroundColor;
  // status was taken from other above; this test can only turn it false, never back to true.
  if (numMembers != NUM_MEMBERS) status = false;
}

void MultiMaterialsPropertyPlotsOptions::applyWindowLimits() {
  if (multiPlotWidth < MIN_WIDTH) multiPlotWidth = MIN_WIDTH;
  if (multiPlotHeight < MIN_HEIGHT) multiPlotHeight = MIN_HEIGHT;
  // The window sizes are raised first, so the splitters are measured against the final ones: width
  // 500 with splitter 700 becomes 600 and 300. A splitter equal to its span stays.
  if (multiPlotLeftRightSplitterWidth > multiPlotWidth) multiPlotLeftRightSplitterWidth = multiPlotWidth / 2;
  if (multiPlotPlotSplitterHeight > multiPlotHeight) multiPlotPlotSplitterHeight = multiPlotHeight / 2;
}
