// The recently used materials at the top of the Materials menu and the
// multi-plot material set: its menu listing, every command that changes
// it, its set files and the multi-material plot dialog.
#include "app/Voru.h"

#include "app/MultiPlotSetFile.h"
#include "app/RecentlyUsedList.h"
#include "app/SaltMixtureName.h"
#include "base/AtomicFileWriter.h"
#include "base/Utilities_zrk1.h"
#include "datasheet/TemperatureFieldText.h"
#include "plot/MultiMaterialsPropertyPlots.h"
#include "plot/MultiPlotWindow.h"
#include "usermats/ReorderUserMats.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/MenuEntryText.h"

namespace {

const int MAX_SET = VoruConstants::MAX_MULTI_PLOT_MATERIALS;
const char* const SET_NAME = MultiPlotWindow::MULTI_PLOT_CONTROL_NAME;
// addListRowsToMultiPlot tells the commands apart by these IDs. The first stops after the current
// row. The other runs on down the list and also keeps the name of the last row it visits. An ID
// between them runs on without keeping a name.
const int ID_ADD_SELECTED = Voru::ID_ADD_MATERIALS_TO_MULTI_PLOT_FIRST;
const int ID_ADD_WITH_PURE_SALTS = Voru::ID_ADD_MATERIALS_TO_MULTI_PLOT_FIRST + 2;

// The format must hold exactly one %s, since the set name is the single argument passed.
FXString withSetName(const char* format) {
  FXString text;
  text.format(format, SET_NAME);
  return text;
}

} // namespace

// ---- the recently used list ------------------------------------------------------------

void Voru::addMatToRecentlyUsedList(bool add, long index) {
  // With add false, or with an index outside the array, nothing is added and the call just brings
  // the menu in line with the settings. Removing and clearing entries rely on this.
  if (add && index >= 0 && index < materialsArray.no())
    RecentlyUsedList::add(settings.recentlyUsedMatsDisplayStr, settings.recentlyUsedMatsSearchStr,
                          getDisplayName(index), materialsArray[(FXint)index].getFullNamePlainText());
  for (int k = 0; k < RecentlyUsedList::NUM_ENTRIES; ++k) {
    FXMenuCommand* entry = recentMaterialEntries[k];
    // A slot may have no menu command, so the loop skips nulls instead of assuming that the whole
    // menu exists.
    if (!entry) continue;
    const FXString& name = settings.recentlyUsedMatsDisplayStr[k];
    entry->setText(MenuEntryText::of(getApp(), getApp()->getNormalFont(), "", name));
    if (name.empty())
      entry->hide();
    else
      entry->show();
  }
  // Entries have been shown and hidden above, so the menu has to work out its size again.
  if (materialsMenu) materialsMenu->recalc();
}

// The argument is a slot number in the list, not a material index. The display and search strings
// are removed together because both arrays are read by the same slot.
void Voru::removeMatFromRecentlyUsedList(int entry) {
  RecentlyUsedList::remove(settings.recentlyUsedMatsDisplayStr, settings.recentlyUsedMatsSearchStr,
                           entry);
  addMatToRecentlyUsedList(false, 0);
}

// Linear search in which the first match wins and -1 means not found. Display names change with
// the Unicode and show-standard settings, so a stored display name can stop matching after a
// settings change, while a stored plain name is unaffected by them.
long Voru::findMaterialByName(const FXString& name) const {
  for (long i = 0; i < materialsArray.no(); ++i)
    if (materialsArray[(FXint)i].getFullNamePlainText() == name || getDisplayName(i) == name)
      return i;
  return -1;
}

// The index must be valid: it is used below to read materialsArray without a check.
// onCmdGetRecentMat calls this with a found index only.
void Voru::openMaterialFromList(long index) {
  addMatToRecentlyUsedList(true, index);
  materialIndexToGetDataFor = index;
  setSwitcherToTabWithCurrentMaterial(index);
  highlightLastSelectedMaterial(true);
  callMaterialDataForm();
  const int tab = getCurrentTab();
  enableDisableAllUserMatMenuCommands(tab);
  // Runs the tab's own button handler, which also clears the information fields and moves the
  // focus to the quick search.
  onCmdMatTabButton(tabButtons[tab], FXSEL(SEL_COMMAND, ID_MAT_TAB_BUTTON), nullptr);
  const int box = materialsArray[(FXint)index].getListBoxIndex();
  if (box >= 0 && box < ListBoxIDs::NUM_LIST_BOXES && materialList(box)) materialList(box)->setFocus();
  setHighlightCurrentTab();
  // Needed a second time because the tab button handler has just cleared the information fields.
  // This call selects the material's row again and refills them.
  highlightLastSelectedMaterial(true);
}

// Serves both the recent entries and the multi-plot entries. The selector's ID says which group
// was used, and comparing the sender with the stored menu commands gives the slot.
long Voru::onCmdGetRecentMat(FXObject* sender, FXSelector sel, void*) {
  resetUserMatSelectionType();
  const bool recent = FXSELID(sel) == ID_GET_RECENT_MAT;
  int entry = -1;
  FXString name;
  if (recent) {
    for (int k = 0; k < RecentlyUsedList::NUM_ENTRIES && entry < 0; ++k)
      if (sender == recentMaterialEntries[k]) entry = k;
    // The search string is the plain name saved beside the caption in the same slot, so the lookup
    // does not depend on how the caption was formatted.
    if (entry >= 0) name = settings.recentlyUsedMatsSearchStr[entry];
  } else {
    for (int k = 0; k < MAX_SET && entry < 0; ++k)
      if (sender == multiPlotEntries[k]) entry = k;
    // The member's own name: the caption has "&" doubled.
    if (entry >= 0 && entry < materialsArrayForMultiPlot.no())
      name = materialsArrayForMultiPlot[entry].getDisplayName();
  }
  // The sender is none of the known entries, so there is no name to look up.
  if (entry < 0) return 1;
  const long index = findMaterialByName(name);
  if (index >= 0) {
    openMaterialFromList(index);
    return 1;
  }
  // A multi-plot member that cannot be found is just reported. The offer to remove an entry
  // applies to the recently used list.
  if (!recent) {
    Utilities_voru::ThemedMessageBox(
        this, getUIColors(), "Material not found",
        "The material was not found.\nThe name may have been changed in the database.");
    return 1;
  }
  if (Utilities_voru::ThemedMessageBox(
          this, getUIColors(), Utilities_voru::QUESTION_ICON, MBOX_YES_NO, "Material not found",
          "The material was not found.\nThe name may have been changed in the database.\nDo you "
          "want to remove it from this list?") == MBOX_CLICKED_NO)
    return 1;
  // Passes the slot found from the sender. Nothing above has changed the list, so the number still
  // points at the same entry.
  removeMatFromRecentlyUsedList(entry);
  focusQuickSearch();
  const int tab = getCurrentTab();
  enableDisableAllUserMatMenuCommands(tab);
  onCmdMatTabButton(tabButtons[tab], FXSEL(SEL_COMMAND, ID_MAT_TAB_BUTTON), nullptr);
  return 1;
}

long Voru::onCmdClearRecentMatList(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  // An empty list skips the question altogether, and the focus still returns to the quick search.
  if (!RecentlyUsedList::empty(settings.recentlyUsedMatsDisplayStr) &&
      Utilities_voru::ThemedMessageBox(this, getUIColors(), Utilities_voru::QUESTION_ICON,
                                       MBOX_YES_NO, "Clear material list",
                                       "Are you sure you want to clear the material list?") !=
          MBOX_CLICKED_NO) {
    RecentlyUsedList::clear(settings.recentlyUsedMatsDisplayStr, settings.recentlyUsedMatsSearchStr);
    // The settings are already empty here, so this call hides every entry in the menu.
    addMatToRecentlyUsedList(false, 0);
  }
  focusQuickSearch();
  return 1;
}

// ---- the multi-plot set ----------------------------------------------------------------

void Voru::updateMultiPlotMenuListing() {
  // Has to run after each change of the set: captions, the member count and the enabled state of
  // the commands are all derived here from the current size.
  const int size = materialsArrayForMultiPlot.no();
  for (int i = 0; i < MAX_SET; ++i) {
    FXMenuCommand* entry = multiPlotEntries[i];
    if (!entry) continue;
    if (i < size) {
      entry->setText(
          MenuEntryText::of(getApp(), getApp()->getNormalFont(), "", materialsArrayForMultiPlot[i].getDisplayName()));
      entry->show();
    } else {
      entry->setText(Material::BREAK_STRING);
      entry->hide();
    }
    entry->recalc();
  }
  if (clearMultiPlotCommand) {
    FXString caption;
    // The caption ends with members and limit, so with three members it closes with "(3/" followed
    // by MAX_SET and a bracket.
    caption.format("%s (%ld/%d)", withSetName("Clear all %s materials").text(), (long)size, MAX_SET);
    clearMultiPlotCommand->setText(caption);
    clearMultiPlotCommand->enable();
    if (size < 1) clearMultiPlotCommand->disable();
  }
  // All three start disabled and are enabled again by size. One member is enough for saving, while
  // plotting and reordering need two. With one member, therefore, only saving is available.
  openMultiPlotWindowCommand->disable();
  reorderMultiPlotCommand->disable();
  saveMultiPlotFileCommand->disable();
  if (size >= 1) saveMultiPlotFileCommand->enable();
  if (size >= 2) {
    openMultiPlotWindowCommand->enable();
    reorderMultiPlotCommand->enable();
  }
}

void Voru::showMultiPlotFull() {
  FXString text;
  text.format("You can only add %d materials to the %s materials.", MAX_SET, SET_NAME);
  Utilities_voru::ThemedMessageBox(this, getUIColors(), SET_NAME, text);
}

// The duplicate test for list rows and pure salts. It compares full plain names, which the display
// settings do not alter.
bool Voru::multiPlotHasPlainName(const FXString& plainName) const {
  for (FXint k = 0; k < materialsArrayForMultiPlot.no(); ++k)
    if (materialsArrayForMultiPlot[k].getFullNamePlainText() == plainName) return true;
  return false;
}

long Voru::onCmdAddElementToMultiPlotWindow(FXObject*, FXSelector sel, void*) {
  // The offset from the first ID is the element's number and also its index in materialsArray.
  // isElementIndex confirms that the element table really fills the start of the array.
  const int element = FXSELID(sel) - ID_ADD_ELEMENT_TO_MULTI_PLOT_FIRST;
  if (!isElementIndex(element)) return 1;
  const Material& m = materialsArray[element];
  if (m.getDisplayName() == Material::BREAK_STRING.text()) {
    updateMultiPlotMenuListing();
    return 1;
  }
  // An element already in the set is left out silently. This comes before the size test, so
  // choosing a present member again does not bring up the "full" message.
  for (FXint k = 0; k < materialsArrayForMultiPlot.no(); ++k)
    if (materialsArrayForMultiPlot[k].getDisplayName() == m.getDisplayName()) return 1;
  if (materialsArrayForMultiPlot.no() >= MAX_SET) {
    showMultiPlotFull();
    return 1;
  }
  materialsArrayForMultiPlot.append(m);
  updateMultiPlotMenuListing();
  return 1;
}

// Adds the current row of the current list and, depending on the ID, the rows after it. False
// means that no valid list is current. Having no row, or a full set, still counts as handled.
bool Voru::addListRowsToMultiPlot(int id) {
  // Cleared before any early return, so that the pure-salt command cannot pick up a name from an
  // earlier run.
  lastMultiPlotSaltName = FXString();
  if (currentListBoxIndex < 0 || currentListBoxIndex >= ListBoxIDs::NUM_LIST_BOXES) return false;
  const FXList* list = materialList(currentListBoxIndex);
  const int row = list ? list->getCurrentItem() : -1;
  if (row < 0) return true;
  if (materialsArrayForMultiPlot.no() >= MAX_SET) {
    showMultiPlotFull();
    return true;
  }
  const ListBoxStruct& box = _listBoxDefinition[currentListBoxIndex];
  // List rows follow the array order, so row 3 of a list with firstIndex 100 starts at material
  // 103. The second bound protects against a block reaching past the loaded materials.
  for (long i = box.firstIndex + row; i <= box.lastIndex && i < materialsArray.no(); ++i) {
    const Material& m = materialsArray[(FXint)i];
    const FXString plain = m.getFullNamePlainText();
    // A break row closes a group of related materials, and the run must not continue into the next
    // group.
    if (plain == Material::BREAK_STRING.text()) break;
    // A duplicate is passed over without ending the run, so the rows after it are still added.
    if (!multiPlotHasPlainName(plain)) materialsArrayForMultiPlot.append(m);
    // Recorded even when the row was already in the set, because the caller needs the name of the
    // last salt in the group, not of the last one added.
    if (id == ID_ADD_WITH_PURE_SALTS) lastMultiPlotSaltName = plain;
    if (id == ID_ADD_SELECTED) break;
    // The message appears when the set fills up with rows left in the list. If the final row takes
    // the last free place, there is nothing to report.
    if (materialsArrayForMultiPlot.no() >= MAX_SET && i < box.lastIndex) {
      updateMultiPlotMenuListing();
      showMultiPlotFull();
      return true;
    }
  }
  updateMultiPlotMenuListing();
  return true;
}

// A zero result tells FOX that the message was not handled, which happens when no list is current.
long Voru::onCmdAddMaterialsToMultiPlotWindow(FXObject*, FXSelector sel, void*) {
  return addListRowsToMultiPlot(FXSELID(sel)) ? 1 : 0;
}

long Voru::onCmdAddMaterialsAndPureSaltsToMultiPlotWindow(FXObject*, FXSelector, void*) {
  addListRowsToMultiPlot(ID_ADD_WITH_PURE_SALTS);
  // The name is empty when no list or row was current or the first row was a break. In those cases
  // there is no mixture to take apart.
  if (materialsArrayForMultiPlot.no() >= MAX_SET || lastMultiPlotSaltName.empty()) return 1;
  const std::vector<FXString> words = SaltMixtureName::components(lastMultiPlotSaltName);
  bool secondMatched = false;
  for (size_t w = 0; w < words.size(); ++w) {
    bool matched = false;
    for (long i = 0; i < materialsArray.no(); ++i) {
      const Material& m = materialsArray[(FXint)i];
      if (m.getFullNamePlainText() != words[w]) continue;
      // Tested on a word's first match, so a full set stops the command at the next component that
      // exists in the database.
      if (!matched && materialsArrayForMultiPlot.no() >= MAX_SET) {
        showMultiPlotFull();
        updateMultiPlotMenuListing();
        return 1;
      }
      matched = true;
      // matched is already set, so a component that is in the set beforehand counts as found
      // without being added twice.
      if (!multiPlotHasPlainName(words[w])) {
        materialsArrayForMultiPlot.append(m);
        break;
      }
    }
    // Word 1 is the second component; the reordering below depends on it having been found.
    if (w == 1) secondMatched = matched;
  }
  const int size = materialsArrayForMultiPlot.no();
  // With components A and B both just appended, the set M1, M2, A, B becomes B, M1, M2, A. Other
  // numbers of components keep the order in which they were added.
  if (words.size() == 2 && secondMatched && size > 1) {
    // A two-component system reads: second component, mixtures, first component.
    Material last = materialsArrayForMultiPlot[size - 1];
    // The member was copied above before being erased, so it can be inserted at the front without
    // the set growing.
    materialsArrayForMultiPlot.erase(size - 1);
    materialsArrayForMultiPlot.insert(0, last);
  }
  updateMultiPlotMenuListing();
  return 1;
}

long Voru::onCmdClearMultiPlotMats(FXObject*, FXSelector, void*) {
  FXString text;
  text.format("Are you sure you want to clear the %s materials?", SET_NAME);
  if (Utilities_voru::ThemedMessageBox(this, getUIColors(), Utilities_voru::QUESTION_ICON,
                                       MBOX_YES_NO, "Clear materials", text) == MBOX_CLICKED_YES) {
    materialsArrayForMultiPlot.clear();
    updateMultiPlotMenuListing();
  }
  return 1;
}

long Voru::onCmdReorderDeleteMultiPlotMats(FXObject*, FXSelector, void*) {
  const int size = materialsArrayForMultiPlot.no();
  if (size < 2) return 1;
  FXArray<FXString> names;
  for (int i = 0; i < size; ++i) names.append(materialsArrayForMultiPlot[i].getDisplayName());
  // The dialog receives this buffer as a bare pointer for input and output, so it needs one
  // element for each name.
  std::vector<long> numbers((size_t)size, 0);
  const UIColorsStruct colors = getUIColors();
  ReorderUserMats dialog(this, withSetName("Reorder/delete %s materials"), true,
                         colors.windowBackgroundColor, colors.widgetBackgroundColor);
  dialog.setData(names, numbers.data());
  if (!dialog.execute(PLACEMENT_OWNER)) return 1;
  FXArray<FXString> kept;
  dialog.getData(&kept, numbers.data());
  // The remaining names are stored in the settings in their new order, and the set is then rebuilt
  // from them, so the two agree.
  settings.savedMultiPlotMatNames = kept;
  if (kept.no() == 0) {
    // Every member deleted: the set is empty, not left as it was.
    materialsArrayForMultiPlot.clear();
    updateMultiPlotMenuListing();
    return 1;
  }
  updateSavedMultiPlotMats();
  return 1;
}

// Rebuilds the set from the saved names in their saved order. Names that no longer match a
// material are dropped, so the set can end up shorter than the list.
void Voru::updateSavedMultiPlotMats() {
  const FXArray<FXString>& names = settings.savedMultiPlotMatNames;
  // An empty list leaves the present set as it is. That is why the reorder command handles the
  // deletion of all members itself.
  if (names.no() == 0) return;
  materialsArrayForMultiPlot.clear();
  for (FXint n = 0; n < names.no() && n < MAX_SET; ++n) {
    const long index = findMaterialByName(names[n]);
    if (index >= 0) materialsArrayForMultiPlot.append(materialsArray[(FXint)index]);
  }
  updateMultiPlotMenuListing();
}

// Restores the saved set when the user's option asks for it and there is something saved;
// otherwise the set is not touched.
void Voru::rememberSavedMultiPlotMats() {
  if (settings.saveMultiPlotMats_Chk && settings.savedMultiPlotMatNames.no() > 0)
    updateSavedMultiPlotMats();
}

long Voru::onCmdOpenMultiPlotWindow(FXObject*, FXSelector, void*) {
  int imageScale = settings.plotOptions.imageOutputScaleFactorIndex;
  // Its units dialog leaves the data sheet's "at T = " at its temperature.
  markOpenDatabaseInSheetOptions();
  // Read before the dialog can change the unit, so that followUnitChange has the old unit to
  // compare with afterwards.
  const int temperatureUnit = TemperatureFieldText::keptUnit(settings.materialDataFormOptions);
  {
    MultiMaterialsPropertyPlots dialog(this, getUIColors(), ProgramOSTypes::THIS_PLATFORM,
                                       VoruConstants::ERROR_E_MAIL.text());
    // The options passed by pointer are the settings' own, so the dialog works on them directly.
    dialog.setData(materialsArrayForMultiPlot, settings.enableHighlighting,
                   settings.useBoldFontForSelectedItems, settings.useUnicodeSymbols, false,
                   unitOptions, &settings.multiMaterialsPropertyPlotsOptions, settings.plotOptions,
                   settings.iterationOptions, &settings.materialDataFormOptions, lastBuiltInIndex);
    dialog.execute(PLACEMENT_OWNER);
    // Fetched regardless of how the dialog was closed, so the plot options are kept in either
    // case.
    dialog.getData(&settings.multiMaterialsPropertyPlotsOptions, &imageScale);
  }
  TemperatureFieldText::followUnitChange(&settings.materialDataFormOptions, temperatureUnit);
  settings.plotOptions.imageOutputScaleFactorIndex = imageScale;
  return 1;
}

long Voru::onCmdSaveMultiPlotMatsFile(FXObject*, FXSelector, void*) {
  // The file text is built before the path is asked for; cancelling simply discards it.
  const FXString text = MultiPlotSetFile::write(materialsArrayForMultiPlot);
  FXString patterns, path;
  patterns.format("%s (*.%s)", SET_NAME, VoruConstants::MULTI_MAT_FILE_EXT.text());
  if (!Utilities_zrk1::saveFile(this, withSetName("Save %s materials"), patterns, SET_NAME,
                                outputOptions->directoryForUserDataFilesStr, &path, false,
                                getUIColors()))
    return 1;
  int errorNumber = 0;
  // errorNumber is passed on so that the message can be chosen by the cause of the failure.
  if (AtomicFileWriter::writeFile(path, text, AtomicFileWriter::KEEP_MODE, &errorNumber)) return 1;
  // Permissions are named only where they are the cause; a full disk is
  // said as the system said it.
  Utilities_voru::ThemedMessageBox(
      this, getUIColors(), "File write error",
      AtomicFileWriter::failureText(
          errorNumber, "Cannot open file for writing\n\nYou may not have write permissions for this directory. (3)",
          withSetName("%s materials file"), path));
  return 1;
}

long Voru::onCmdOpenMultiPlotMatsFile(FXObject*, FXSelector, void*) {
  FXFileDialog dialog(this, withSetName("Open %s materials file"), DECOR_ALL, 0, 0, 500, 300);
  dialog.setSelectMode(SELECTFILE_EXISTING);
  dialog.setPatternList(FXString("*.") + VoruConstants::MULTI_MAT_FILE_EXT.text());
  if (!outputOptions->directoryForUserDataFilesStr.empty())
    dialog.setDirectory(outputOptions->directoryForUserDataFilesStr);
  ChangeWidgetColors::changeWidgetColors(&dialog, getUIColors());
  if (!dialog.execute(PLACEMENT_OWNER)) return 1;
  getApp()->beginWaitCursor();
  // Remembered before the file is read, so the next file dialog starts in this directory even if
  // reading fails.
  outputOptions->directoryForUserDataFilesStr = dialog.getDirectory();
  FXArray<FXString> lines;
  if (!Utilities_zrk1::readFile(dialog.getFilename(), &lines)) {
    // The wait cursor has to end on this path as well, and before the message box opens.
    getApp()->endWaitCursor();
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "User file error",
                                     "The file could not be read.");
    return 1;
  }
  const MultiPlotSetFile::ReadResult result =
      MultiPlotSetFile::read(lines, MultiPlotSetFile::displayNameLookup(materialsArray));
  // The set is replaced once at least one name was found. A file without a match leaves the
  // current set in place and leads to the message below.
  if (!result.found.empty()) {
    materialsArrayForMultiPlot.clear();
    for (long index : result.found) materialsArrayForMultiPlot.append(materialsArray[(FXint)index]);
    updateMultiPlotMenuListing();
  }
  getApp()->endWaitCursor();
  // However many names the file held, and however long, the box keeps to the screen.
  FXFont* font = getApp()->getNormalFont();
  // The limits come from the screen height divided among text lines and from the width of a "W", a
  // wide letter, so the estimate stays on the cautious side.
  const FXString message = MultiPlotSetFile::notAddedMessage(
      result, MultiPlotSetFile::namesThatFit(getApp()->getRootWindow()->getHeight(), font->getFontHeight()),
      MultiPlotSetFile::charactersThatFit(getApp()->getRootWindow()->getWidth(), font->getTextWidth("W", 1)));
  if (!message.empty())
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "Materials not found", message);
  return 1;
}
