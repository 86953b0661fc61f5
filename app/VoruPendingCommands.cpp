// The commands and hooks of the main window whose windows and subsystems
// are still to be built.  The menus and buttons are all in place and send
// their messages; each group below is the one place its subsystem fills.
#include "app/Voru.h"

// ---- command groups -------------------------------------------------------------------

// Open file, units, output options, temperature converter, font, colours
// (and their live previews), About.
long Voru::onCmdPendingDialog(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  focusQuickSearch();
  return 1;
}

// The check items and sub-menu of the Options menu that change the look
// of the main window.
long Voru::onCmdPendingViewCommand(FXObject*, FXSelector, void*) {
  focusQuickSearch();
  return 1;
}

// Search by name, composition and designation, the Search/Report window,
// the quick search and its history, exclusions, element and property lists.
long Voru::onCmdPendingSearch(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  focusQuickSearch();
  return 1;
}

// The User Materials menu and the user-material error timer.
long Voru::onCmdPendingUserMaterials(FXObject*, FXSelector, void*) {
  focusQuickSearch();
  return 1;
}

// The multi-plot material set and window.
long Voru::onCmdPendingMultiPlot(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  focusQuickSearch();
  return 1;
}

// The recently used materials and the listing and changes files.
long Voru::onCmdPendingMaterialLists(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  focusQuickSearch();
  return 1;
}

// The SOLIDWORKS/ZADAR menu, the "DB" button and the messages of the
// CAD/FEA database window.
long Voru::onCmdPendingExport(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  focusQuickSearch();
  return 1;
}

// The web site, the update check (menu and the 30-day start-up timer).
// Nothing here goes to the network yet.
long Voru::onCmdPendingUpdateCheck(FXObject*, FXSelector, void*) {
  focusQuickSearch();
  return 1;
}

// Entries of the right-click menus of the lists, tabs and elements.
long Voru::onCmdPendingContextMenu(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  focusQuickSearch();
  return 1;
}

// ---- hooks ----------------------------------------------------------------------------------

// The material data sheet: shown for the current material after a
// double-click on a list row or a click on an element.
void Voru::callMaterialDataForm() {}

// The recently used materials of the Materials menu.
void Voru::addMatToRecentlyUsedList(bool, long) {}

// The user-material file: appends the user materials after the database
// and fills the User materials list (id 100).
void Voru::readUserMatFile(bool) {}

// The Multi-plot menu: the entries of the current set (empty for now).
void Voru::updateMultiPlotMenuListing() {
  for (FXMenuCommand* entry : multiPlotEntries) entry->hide();
  openMultiPlotWindowCommand->disable();
  reorderMultiPlotCommand->disable();
  saveMultiPlotFileCommand->disable();
}

// Rebuilds the multi-plot set from the names kept in the settings.
void Voru::rememberSavedMultiPlotMats() {}

// The non-modal CAD/FEA database window.
void Voru::raiseDatabaseWindow() {}

bool Voru::databaseWindowShown() const { return false; }

// A waiting "Copy material to User Materials" command takes the material
// just chosen; true when it did.
bool Voru::copyPendingMaterialToUserMaterials() { return false; }

// A waiting copy, edit or delete command of the User Materials menu takes
// the double-clicked material; true when one did.
bool Voru::runPendingUserMatCommand(long) { return copyPendingMaterialToUserMaterials(); }

// Enables the User Materials menu entries that fit the tab shown.
void Voru::enableDisableAllUserMatMenuCommands(int) {}

void Voru::resetUserMatSelectionType() {
  pendingUserMatCommand = 3;
  copyMatToUserMatPending = false;
  enableDisableAllUserMatMenuCommands(getCurrentTab());
}

// The label before the quick-search field names the excluded classes.
void Voru::setQuickSearchLabel() { quickSearchLabel->setText("Quick search"); }

void Voru::focusQuickSearch() { quickSearchField->setFocus(); }
