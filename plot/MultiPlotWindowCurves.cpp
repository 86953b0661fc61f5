// The multi-curve plot window: check boxes, the drawn curves, highlight,
// information fields, the tree's clicks and its pop-up menu.
#include <fxkeys.h>

#include "base/Utilities_zrk1.h"
#include "catalog/UserLabels.h"
#include "plot/MultiPlotTypeWarnings.h"
#include "plot/MultiPlotWindow.h"
#include "utilities/MyError.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/TreeList_zrk1.h"

namespace {
// These numbers go to MyError as its message codes.
constexpr int POPUP_ERROR = 27, GROUP_ERROR = 30;
constexpr int MIN_WARNING_WIDTH = 10;
// onCmdRightClickTree sets one of these levels; LEVEL_NONE stays in force when the click opens no
// menu.
constexpr int LEVEL_MATERIAL = 0, LEVEL_PHASE = 1, LEVEL_NONE = 2;

// Tells updatePlotData whether the curves of this property must be classified before drawing,
// which can change the axis titles and bring up a warning. Other properties skip that step and get
// an empty warning.
bool classifiesKinds(int property) {
  switch (property) {
    case 6: case 14: case 30: case 39: case 49: case 51: return true;
    default: return false;
  }
}
}  // namespace

// The row index is stored in the item's user-data pointer, so it is cast back to an integer rather
// than followed as an address. A null item gives -1, which callers test before they index the
// tree.
int MultiPlotWindow::rowOfItem(FXTreeItem* item) const { return item ? (int)(FXival)item->getData() : -1; }

// Makes each enabled check box double as the legend for its curve. Box r takes line style r for
// the current background, so this has to run again after plotBackground changes. A disabled box
// turns gray and keeps its text.
void MultiPlotWindow::colorCheckBoxes() {
  for (int r = 0; r < tree.numTreeRows(); ++r) {
    FXCheckButton* box = checkBoxes[r];
    if (!box->isEnabled()) {
      box->setBackColor(MakePlotImage::GRAY_COLOR);
      continue;
    }
    FXColor color;
    int widthIndex, dashType;
    bool dashed;
    MakePlotImage::getPlotLineStyle(plotBackground, r, color, widthIndex, dashed, dashType);
    box->setBackColor(color);
    // The font color is derived from the line color so that the style key stays readable on it.
    box->setTextColor(ChangeWidgetColors::getFontColor(color));
    box->setText(MultiPlotCurveTree::styleKey(dashed, dashType, PlotOptions::LINE_THICKNESSES[widthIndex]));
  }
}

// Copies the tree's check state into the widgets. setCheck sends no message by default, so this
// does not re-enter onCmdIncludeDataset.
void MultiPlotWindow::syncCheckBoxes() {
  for (int r = 0; r < tree.numTreeRows(); ++r) checkBoxes[r]->setCheck(tree.isChecked(r));
}

void MultiPlotWindow::setNumCurvesLabel(int drawn) {
  FXString text;
  countLabel->setText(text.format("Number of curves = %d/%d", drawn, tree.numCurveRows()));
}

// Rebuilds the list of drawn curves from the tree and passes it on to the renderer. If the tree
// refuses because there are too many curves, the method returns early, and the warning, the count
// label and the renderer's data stay as they were.
void MultiPlotWindow::updatePlotData() {
  MultiPlotCurveTree::Drawn drawn = tree.rebuild();
  if (drawn.refused) {
    // The message box appears once the canvas has a width, so a refusal before layout passes
    // silently.
    if (plotCanvas->getWidth() > 0) {
      FXString text;
      Utilities_voru::ThemedMessageBox(
          this, colors, "Too many curves!!!",
          text.format("Are you crazy? You can only plot %d curves at once.", MultiPlotCurveTree::MAX_DRAWN_CURVES));
    }
    return;
  }
  FXString warning;
  if (classifiesKinds(property) && plotImage) {
    FXString xTitle, yTitle;
    MakePlotImage::getPlotAxisLabels(property, useUnicodeSymbols, unitIndices, " ", " ", " ", xTitle, yTitle);
    const MultiPlotTypeWarnings::Result r = MultiPlotTypeWarnings::classify(property, drawn.curves, yTitle);
    // An empty title means that classify has no replacement, and the renderer's own axis label is
    // then left alone.
    if (!r.xTitle.empty()) plotImage->forceXAxisLabel(r.xTitle);
    if (!r.yTitle.empty()) plotImage->forceYAxisLabel(r.yTitle);
    warning = r.warning;
  }
  // The label is made as wide as the longest of the three possible warnings plus four spaces,
  // whichever one is showing. With text widths of 180, 240 and 210 pixels it becomes 240, so its
  // width does not depend on the current text.
  int width = MIN_WARNING_WIDTH;
  for (const char* w : {MultiPlotTypeWarnings::STRAIN_WARNING, MultiPlotTypeWarnings::STRESS_WARNING,
                        MultiPlotTypeWarnings::TRANSMISSION_WARNING}) {
    const int textWidth = boldFont->getTextWidth(FXString(w) + "    ");
    if (textWidth > width) width = textWidth;
  }
  warningLabel->setWidth(width);
  warningLabel->setText(warning);
  warningLabel->getParent()->recalc();
  setNumCurvesLabel(drawn.curves.no());
  // Unchanged curves are not sent again; callers that need a repaint ask the canvas for it
  // themselves.
  if (plotImage && drawn.changed) plotImage->passXYData(drawn.curves);
}

// The highlight is stored in the tree first, because updatePlotData reads the curves back from
// there. A curve of -1 stands for no particular curve.
void MultiPlotWindow::highlightPlotCurve(bool on, int curve) {
  tree.highlight(curve, on, checkHighlight->getCheck());
  updatePlotData();
  plotCanvas->update();
}

void MultiPlotWindow::clearInfoTextFields() {
  materialField->setText("");
  noteBox->setText("");
  referenceField->setText("");
}

// An index outside the tree's curves leaves the fields untouched, so callers clear them
// beforehand. The composition, when there is one, goes in front of the note, separated by a comma.
void MultiPlotWindow::updateInfoTextFields(int curve) {
  if (curve < 0 || curve >= tree.numCurves()) return;
  const PlotData& c = tree.curve(curve);
  const UserLabels::Encoding e = encoding();
  materialField->setText(FoxCompat::drawableText(UserLabels::getCompoWithSubScripts(e, c.getMaterialName())));
  const FXString note = c.getComposition().empty() ? c.getNote() : c.getComposition() + ", " + c.getNote();
  noteBox->setText(UserLabels::getLabel(e, outputOptions.formatting, note));
  referenceField->setText(UserLabels::getLabel(e, outputOptions.formatting, c.getReference()));
  // The search is done on an upper-case copy, so "http" and "HTTP" both bring up the link tip.
  // Without a match the tip is emptied, which removes the one left by the previous curve.
  const FXString upper = FoxCompat::upperAscii(c.getReference());
  referenceField->setTipText(upper.find("HTTP") >= 0 ? FXString(UserLabels::FOLLOW_DOI_LINK.text()) : FXString());
}

// Finds the row by comparing the sender with each box, then lets the tree accept or refuse the
// change. A refused check is taken back on the widget, so box and tree agree again.
long MultiPlotWindow::onCmdIncludeDataset(FXObject* sender, FXSelector, void*) {
  int row = -1;
  for (int r = 0; r < tree.numTreeRows(); ++r)
    if (checkBoxes[r] == sender) row = r;
  if (row < 0) return 1;
  const bool on = checkBoxes[row]->getCheck();
  if (!tree.setChecked(row, on)) {
    checkBoxes[row]->setCheck(false);
    if (plotCanvas->getWidth() > 0) {
      FXString text;
      Utilities_voru::ThemedMessageBox(
          this, colors, "Too many curves!!!",
          text.format("Are you crazy? You can only plot %d curves at once.", MultiPlotCurveTree::MAX_DRAWN_CURVES));
    }
    return 1;
  }
  clearInfoTextFields();
  int curve = -1;
  if (on) {
    curve = tree.row(row).curve;
    // The tree selection follows the box just checked. The current item is set as well because
    // onCmdHighlightSelectedCurve and the click handler read that, not the selection.
    treeList->killSelection();
    treeList->selectItem(items[row]);
    treeList->setCurrentItem(items[row]);
    if (curve < 0) return 1;
    updateInfoTextFields(curve);
  }
  highlightPlotCurve(on, curve);
  return 1;
}

long MultiPlotWindow::onCmdCheckAllUncheckAll(FXObject* sender, FXSelector sel, void*) {
  clearInfoTextFields();
  if (FXSELID(sel) == ID_CHECK_ALL) tree.checkAll();
  else tree.uncheckAll();
  syncCheckBoxes();
  updatePlotData();
  // The delayed replot is requested for calls that come from a widget; a call with a null sender
  // just updates the data.
  if (sender) getApp()->addTimeout(this, ID_REPLOT_TIMER, FoxCompat::timeoutMs(TIMER_DELAY));
  return 1;
}

// Applies one group command to a range of rows. On failure the tree supplies the detail text, the
// error dialog shows it, and the boxes and the plot are left as they are.
void MultiPlotWindow::setChildChecks(MultiPlotCurveTree::GroupCommand command, int first, int last) {
  FXString detail;
  if (!tree.setGroup(command, first, last, firstScopeRow, endScopeRow, detail)) {
    if (tree.numMaterials() == 1 && tree.numCurves() > 0) detail = tree.curve(0).getMaterialName() + " " + detail;
    MyError error(this, MULTI_PLOT_CONTROL_NAME, GROUP_ERROR, nullptr, property, 0, 0,
                  (UserOptionsEnums::EquationOutputFormatTypes)0, detail, 0, errorReportAddress);
    ChangeWidgetColors::changeWidgetColors(&error, colors);
    error.execute(PLACEMENT_OWNER);
    return;
  }
  syncCheckBoxes();
  updatePlotData();
  plotCanvas->update();
}

long MultiPlotWindow::onCmdCheckChildrenUncheckChildren(FXObject*, FXSelector sel, void*) {
  // The command is the distance of the message ID from ID_GROUP_CHECK, so the four group IDs must
  // stay consecutive and in the order of the GroupCommand enum.
  setChildChecks((MultiPlotCurveTree::GroupCommand)(FXSELID(sel) - ID_GROUP_CHECK), firstPopUpRow, lastPopUpRow);
  return 1;
}

long MultiPlotWindow::onCmdTreeSingleClick(FXObject*, FXSelector, void*) {
  clearInfoTextFields();
  FXTreeItem* item = treeList->getCurrentItem();
  const int row = rowOfItem(item);
  const int curve = row >= 0 ? tree.row(row).curve : -1;
  if (curve >= 0) updateInfoTextFields(curve);
  highlightPlotCurve(item && item->isSelected(), curve);
  return 1;
}

// Handles the up and down keys by selecting the current item and treating it as a click. Other
// keys return 0, which tells FOX that they were not handled here.
long MultiPlotWindow::onCmdTreeKeyPress(FXObject*, FXSelector, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  FXTreeItem* item = treeList->getCurrentItem();
  if (!item || (event->code != KEY_Up && event->code != KEY_Down)) return 0;
  treeList->killSelection();
  treeList->selectItem(item);
  return onCmdTreeSingleClick(nullptr, 0, nullptr);
}

long MultiPlotWindow::onCmdDoubleClickedTree(FXObject*, FXSelector, void*) { return 1; }

// With the highlight box off, or no usable row, this passes -1 to clear the highlight.
long MultiPlotWindow::onCmdHighlightSelectedCurve(FXObject*, FXSelector, void*) {
  FXTreeItem* item = treeList->getCurrentItem();
  const int row = rowOfItem(item);
  if (checkHighlight->getCheck() && item && row >= 0) highlightPlotCurve(item->isSelected(), tree.row(row).curve);
  else highlightPlotCurve(false, -1);
  return 1;
}

long MultiPlotWindow::onCmdRightClickTree(FXObject*, FXSelector, void* ptr) {
  // The level and range are reset before the early returns, so a click that opens no menu leaves
  // no range from an earlier one.
  popUpLevel = LEVEL_NONE;
  firstPopUpRow = lastPopUpRow = -1;
  FXTreeItem* item = treeList->getCurrentItem();
  if (!item) return 1;
  const int row = rowOfItem(item);
  // The scope starts as the whole tree, with endScopeRow one past the last row. setChildChecks
  // hands it to the tree along with the selected range.
  firstScopeRow = 0;
  endScopeRow = tree.numTreeRows();
  const MultiPlotCurveTree::Row& r = tree.row(row);
  const std::vector<int>& materials = tree.materialHeadRows();
  // Relies on the head rows being in ascending order. With heads at 0, 7 and 15, a search after 7
  // gives 15, and a search after 15 gives -1 because no material follows.
  auto nextMaterialRow = [&](int after) {
    for (int m : materials)
      if (m > after) return m;
    return -1;
  };
  if (r.kind == MultiPlotCurveTree::MATERIAL_ROW) {
    popUpLevel = LEVEL_MATERIAL;
    firstPopUpRow = row;
    const int next = nextMaterialRow(row);
    lastPopUpRow = next < 0 ? tree.numTreeRows() - 1 : next;
  } else if (r.kind == MultiPlotCurveTree::PHASE_HEAD_ROW) {
    popUpLevel = LEVEL_PHASE;
    firstPopUpRow = row + 1;
    lastPopUpRow = tree.lastRowOfGroup(row);
    // With several materials, a phase command is confined to its own material. If the parent head
    // is row 7 and the next head is row 15, the scope runs from 7 up to but not including 15.
    if (tree.multipleMaterials()) {
      firstScopeRow = r.parent;
      const int next = nextMaterialRow(r.parent);
      endScopeRow = next < 0 ? tree.numTreeRows() : next;
    }
  } else {
    return 1;
  }
  // The pane from the last right click is kept until here, then replaced, because its captions
  // depend on the clicked item.
  delete popUpPane;
  popUpPane = new FXMenuPane(this);
  new FXMenuCaption(popUpPane, "Active selection: " + item->getText());
  new FXMenuSeparator(popUpPane);
  FXString suffix;
  if (popUpLevel == LEVEL_MATERIAL) suffix = " curves in this material";
  else if (tree.multipleMaterials()) suffix = " curves in this level";
  new FXMenuCommand(popUpPane, "Check all" + suffix, nullptr, this, ID_GROUP_CHECK);
  new FXMenuCommand(popUpPane, "Uncheck all" + suffix, nullptr, this, ID_GROUP_UNCHECK);
  new FXMenuSeparator(popUpPane);
  new FXMenuCommand(popUpPane, "Check all but these" + suffix, nullptr, this, ID_GROUP_CHECK_ALL_BUT);
  new FXMenuCommand(popUpPane, "Uncheck all but these" + suffix, nullptr, this, ID_GROUP_UNCHECK_ALL_BUT);
  new FXMenuSeparator(popUpPane);
  new FXMenuCommand(popUpPane, "Dismiss");
  ChangeWidgetColors::changeWidgetColors(popUpPane, colors);
  // The main window already exists on screen, so a pane built later needs its own create call
  // before it can pop up.
  popUpPane->create();
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  popUpPane->popup(nullptr, event ? event->root_x : 0, event ? event->root_y : 0);
  getApp()->runModalWhileShown(popUpPane);
  return 1;
}

void MultiPlotWindow::expandCollapseAll(bool expand) {
  for (FXTreeItem* item : items) {
    if (expand) treeList->expandTree(item, true);
    else treeList->collapseTree(item, true);
  }
}

long MultiPlotWindow::onCmdExpandCollapseAll(FXObject*, FXSelector sel, void*) {
  expandCollapseAll(FXSELID(sel) == ID_EXPAND_ALL);
  return 1;
}

// The cursor position picks the link out of the reference text; a position without a link does
// nothing.
long MultiPlotWindow::onCmdOpenWebSite(FXObject*, FXSelector, void*) {
  const FXint p = referenceField->getCursorPos();
  if (p < 0) return 1;
  const FXString link = Utilities_voru::getURLFromReference(referenceField->getText(), p);
  if (link.empty()) return 1;
  getApp()->beginWaitCursor();
  Utilities_zrk1::openWebSite(link);
  getApp()->endWaitCursor();
  return 1;
}
