// The check items and the scroll-wheel sub-menu of the Options menu: each
// copies its new state into the settings and applies it to the window.
#include "app/Voru.h"

namespace {

// A null item reads as off. Only FALSE counts as unchecked, so FOX's third state, MAYBE, reads as
// on.
bool checked(FXCheckButton* check) { return check && check->getCheck() != FALSE; }

} // namespace

// The check state goes into the settings before setShowToolbar() runs, because that call takes no
// argument to carry it. Returning 1 tells FOX that the message was handled.
long Voru::onCmdShowHideToolbar(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  settings.showToolbar = checked(showToolbarCheck);
  setShowToolbar();
  focusQuickSearch();
  return 1;
}

long Voru::onCmdShowHideAvailableProp_TF(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  settings.showAvailableProperty = checked(showAvailablePropertyCheck);
  setShowAvailableProp();
  focusQuickSearch();
  return 1;
}

long Voru::onCmdShowHideComposition_TF(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  settings.showComposition = checked(showCompositionCheck);
  setShowComposition();
  focusQuickSearch();
  return 1;
}

long Voru::onCmdShowHideMaterialNote_TF(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  settings.showMaterialNote = checked(showMaterialNoteCheck);
  setShowMaterialNote();
  focusQuickSearch();
  return 1;
}

// One handler serves the check items of all the standards and finds its own by comparing the
// sender with each stored pointer. Null slots are skipped, and a sender that matches none changes
// no setting, though the names are still set again.
long Voru::onCmdShowHideStandardNamesInDisplayName(FXObject* sender, FXSelector, void*) {
  resetUserMatSelectionType();
  for (int s = 0; s < MaterialStandardsEnums::NUM_STANDARDS; ++s)
    if (showStandardChecks[s] && showStandardChecks[s] == sender)
      settings.showStandardInName[s] = checked(showStandardChecks[s]);
  setShowHide_WNr_EN_DIN();
  setDisplayNames();
  focusQuickSearch();
  return 1;
}

long Voru::onCmdShowAllDesignationsInMatNote(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  if (getCurrentTab() != 0) highlightLastSelectedMaterial(true);
  focusQuickSearch();
  return 1;
}

long Voru::onCmdUseUnicodeSymbols(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  settings.useUnicodeSymbols = checked(useUnicodeCheck);
  setUseUnicodeSymbols();
  setDisplayNames();
  setHighlightingCmdLabel();
  setSaltListBoxTitles();
  // Runs after the names, label and titles are set, and is skipped on tab 0.
  if (getCurrentTab() != 0) highlightLastSelectedMaterial(true);
  focusQuickSearch();
  return 1;
}

long Voru::onCmdBoldForHighlighting(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  settings.useBoldFontForSelectedItems = checked(boldForHighlightingCheck);
  setBoldForHighlighting();
  focusQuickSearch();
  return 1;
}

long Voru::onCmdColorsForHighlighting(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  settings.enableHighlighting = checked(colorsForHighlightingCheck);
  setColorsForHighlighting();
  focusQuickSearch();
  return 1;
}

long Voru::onCmdScrollWheelLines(FXObject*, FXSelector sel, void*) {
  resetUserMatSelectionType();
  // The selector ids must stay consecutive and in line order, since the count is the offset from
  // the first id plus one: the first entry gives 1 line, and FIRST + 2 gives 3.
  settings.mouseScrollWheelLines = FXSELID(sel) - ID_SCROLL_WHEEL_LINES_FIRST + 1;
  setScrollWheel();
  focusQuickSearch();
  return 1;
}

// Smooth scrolling has no check item on this platform, so there is nothing
// to switch.
long Voru::onCmdSmoothScrolling(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  focusQuickSearch();
  return 1;
}
