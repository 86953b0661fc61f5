// The quick search of the tool bar: the field and its clear button, its
// right-click menu (paste, exclusions, history), the history of the last
// 15 texts, the class exclusions and the quick search inside one list box.
#include "app/Voru.h"

#include <fxkeys.h>

#include "search/QuickSearchFromListBoxWindow.h"
#include "search/QuickSearchHistory.h"
#include "search/SearchText.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"

namespace {

// Return and keypad Enter differ only in bit 7.
const FXuint KEYPAD_BIT = 0x80;

} // namespace

// Two kinds of message arrive here. The ID_SEARCH_FROM_MENU command searches at once and does not
// read ptr, which is why the paste and history handlers can pass nullptr; with other ids ptr is
// read as a key event and only Return or Enter searches.
long Voru::onCmdSearchFromMenu(FXObject*, FXSelector sel, void* ptr) {
  if (FXSELID(sel) == ID_SEARCH_FROM_MENU) {
    quickSearch();
  } else {
    const FXEvent* event = static_cast<const FXEvent*>(ptr);
    // Clearing bit 7 folds both keys into one test: keypad Enter 0xff8d becomes 0xff0d, which is
    // KEY_Return.
    if (event && (event->code & ~KEYPAD_BIT) == KEY_Return) quickSearch();
  }
  focusQuickSearch();
  setShowAvailablePropCompositionMaterialNote();
  // The test uses the untrimmed text, so a field holding only blanks keeps its clear button
  // although quickSearch() ignores it.
  if (quickSearchField->getText().empty())
    clearQuickSearchButton->disable();
  else
    clearQuickSearchButton->enable();
  return 0;  // the field handles the key as well
}

// Works on a trimmed copy and leaves the field as typed. Blank text returns before any setting or
// offerSearchAgain is changed.
void Voru::quickSearch() {
  FXString text = quickSearchField->getText();
  text.trim();
  if (text.empty()) return;
  settings.searchAnywhereInMaterialName = true;
  offerSearchAgain = false;
  settings.textSearchType = SearchText::SEARCH_QUICK;
  // Must follow the default set above, since a text accepted as a unique ID replaces SEARCH_QUICK
  // as the search type.
  if (Utilities_voru::isStringValidUniqueID(text, materialsArray.no()))
    settings.textSearchType = MaterialStandardsEnums::SEARCH_UNIQUE_ID;
  // The -1 stands where quickSearchFromListBox() passes a list box index, and lies outside the
  // valid range 0 to NUM_LIST_BOXES - 1.
  const bool found = searchByString(-1, settings.textSearchType, true, false, text, false, 1);
  if (found && saveQuickSearchIfFoundCheck->getCheck()) addSearchTextToQuickSearchHistoryArray(text);
}

void Voru::addSearchTextToQuickSearchHistoryArray(const FXString& text) {
  QuickSearchHistory::add(settings.quickSearchHistory, text);
}

void Voru::clearQuickSearchHistory() { QuickSearchHistory::clear(settings.quickSearchHistory); }

long Voru::onCmdSearchFromMenuRightClick(FXObject*, FXSelector, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  newPopUpPane();
  new FXMenuCommand(popUpPane, "Paste", nullptr, this, ID_SEARCH_MENU_PASTE);
  new FXMenuCommand(popUpPane, "Go", nullptr, this, ID_SEARCH_FROM_MENU);
  new FXMenuCommand(popUpPane, "Paste && Go", nullptr, this, ID_SEARCH_MENU_PASTE_AND_GO);
  new FXMenuSeparator(popUpPane);
  for (int i = 0; i < MatsToExcludeEnum::NUM_GROUPS; ++i) {
    FXMenuCheck* check = new FXMenuCheck(popUpPane, MatsToExcludeEnum::getLabel(i), this,
                                         ID_EXCLUDE_FROM_SEARCH_FIRST + i);
    check->setCheck(settings.excludeFromSearch[i]);
  }
  new FXMenuSeparator(popUpPane);
  new FXMenuCommand(popUpPane, "Clear the history", icons[ICON_CLEAR], this,
                    ID_CLEAR_QUICK_SEARCH_HISTORY);
  new FXMenuSeparator(popUpPane);
  new FXMenuCommand(popUpPane, "Dismiss");
  const int used = QuickSearchHistory::used(settings.quickSearchHistory);
  if (used > 0) {
    new FXMenuSeparator(popUpPane);
    new FXMenuSeparator(popUpPane);
    // The id carries the history index, not the caption. onCmdSearchFromHistoryList() reads the
    // text from the settings again, so k has to stay the index into quickSearchHistory.
    for (int k = 0; k < used; ++k) {
      // A history text is shown as typed, and as the field would hold it
      // (an old settings file may keep a longer one).
      new FXMenuCommand(popUpPane, FoxCompat::labelText(quickSearchField->limitedText(settings.quickSearchHistory[k])),
                        nullptr, this, ID_SEARCH_HISTORY_FIRST + k);
    }
  }
  ChangeWidgetColors::changeWidgetColors(popUpPane, getUIColors());
  popUpPane->create();
  // Without an event the menu opens at the main window's own position.
  popUpPane->popup(nullptr, event ? event->root_x : getX(), event ? event->root_y : getY());
  // Blocks until the menu is closed, so the handler returns only after that.
  getApp()->runModalWhileShown(popUpPane);
  return 1;
}

// The field's text without outer blanks; the clear button follows it.
void Voru::trimQuickSearchField() {
  FXString text = quickSearchField->getText();
  text.trim();
  quickSearchField->setText(text);
  if (text.empty())
    clearQuickSearchButton->disable();
  else
    clearQuickSearchButton->enable();
}

long Voru::onCmdSearchFromMenuPaste(FXObject*, FXSelector, void*) {
  quickSearchField->handle(this, FXSEL(SEL_COMMAND, FXTextField::ID_PASTE_SEL), nullptr);
  // Trims the whole field, not just the pasted part, and sets the clear button to match.
  trimQuickSearchField();
  return 1;
}

long Voru::onCmdSearchFromMenuPasteAndGo(FXObject*, FXSelector, void*) {
  const FXString before = quickSearchField->getText();
  // Emptied first so that the pasted text replaces the old one instead of being inserted into it.
  quickSearchField->setText("");
  onCmdSearchFromMenuPaste(this, FXSEL(SEL_COMMAND, ID_SEARCH_MENU_PASTE), nullptr);
  // Nothing usable was pasted, or only blanks that the trim removed. The old text comes back, and
  // the button is enabled again because the trim has just disabled it.
  if (quickSearchField->getText().empty()) {
    quickSearchField->setText(before);
    if (!before.empty()) clearQuickSearchButton->enable();
    return 1;
  }
  // Goes through the command handler rather than quickSearch() so that focus, note and clear
  // button are updated too.
  onCmdSearchFromMenu(this, FXSEL(SEL_COMMAND, ID_SEARCH_FROM_MENU), nullptr);
  return 1;
}

long Voru::onCmdSearchFromMenuClear(FXObject*, FXSelector, void*) {
  quickSearchField->handle(this, FXSEL(SEL_COMMAND, FXTextField::ID_DELETE_ALL), nullptr);
  clearQuickSearchButton->disable();
  return 1;
}

long Voru::onCmdClearQuickSearchHistory(FXObject*, FXSelector, void*) {
  clearQuickSearchHistory();
  return 1;
}

long Voru::onCmdExcludeIncludeInSearch(FXObject*, FXSelector sel, void*) {
  const int group = FXSELID(sel) - ID_EXCLUDE_FROM_SEARCH_FIRST;
  // Keeps the index within excludeFromSearch before it is used.
  if (group < 0 || group >= MatsToExcludeEnum::NUM_GROUPS) return 1;
  // Flips the setting without asking the menu check, which is set from this same array whenever
  // the menu is built.
  settings.excludeFromSearch[group] = !settings.excludeFromSearch[group];
  setQuickSearchLabel();
  updateExcludedTypesFromSearch();
  return 1;
}

long Voru::onCmdSearchFromHistoryList(FXObject*, FXSelector sel, void*) {
  const int entry = FXSELID(sel) - ID_SEARCH_HISTORY_FIRST;
  // The range tests must come before the empty() test, which indexes the array.
  if (entry < 0 || entry >= QuickSearchHistory::NUM_ENTRIES ||
      settings.quickSearchHistory[entry].empty())
    return 1;
  // The search reads the field, so a stored text too long for it is searched in its shortened
  // form.
  quickSearchField->setLimitedText(settings.quickSearchHistory[entry]);
  onCmdSearchFromMenu(this, FXSEL(SEL_COMMAND, ID_SEARCH_FROM_MENU), nullptr);
  return 1;
}

long Voru::onCmdClearQuickSearch(FXObject*, FXSelector, void*) {
  quickSearchField->setText("");
  focusQuickSearch();
  clearQuickSearchButton->disable();
  return 1;
}

long Voru::onCmdQuickSearchFromListBox(FXObject*, FXSelector, void*) {
  quickSearchFromListBox();
  return 1;
}

// Asks for a text and searches one list box until something is found, the dialog is cancelled, the
// text is blank or searching again is switched off. The exclusions are cleared in the shared
// settings meanwhile, so each way out of the loop is a break that reaches the restore at the end;
// a return inside would lose the user's exclusions.
void Voru::quickSearchFromListBox() {
  bool saved[MatsToExcludeEnum::NUM_GROUPS];
  for (int i = 0; i < MatsToExcludeEnum::NUM_GROUPS; ++i) {
    saved[i] = settings.excludeFromSearch[i];
    settings.excludeFromSearch[i] = false;  // a list-box search never leaves classes out
  }
  FXString text = settings.rememberLastSearchString_QuickSearchFromListBoxWindow
                      ? settings.quickSearchHistory[0]
                      : FXString();
  while (popUpListBoxIndex >= 0 && popUpListBoxIndex < ListBoxIDs::NUM_LIST_BOXES) {
    FXString title = UserLabels::getCompoWithSubScripts(labelEncoding,
                                                        _listBoxDefinition[popUpListBoxIndex].title);
    // Each pass builds a new dialog, filled with the text and the two options left by the previous
    // pass.
    QuickSearchFromListBoxWindow dialog(this, getUIColors(), text,
                                        settings.searchAgain_QuickSearchFromListBoxWindow,
                                        settings.rememberLastSearchString_QuickSearchFromListBoxWindow,
                                        title.substitute("&&", "&"));
    const bool accepted = dialog.execute(PLACEMENT_OWNER) != 0;
    // Read before the cancel test, so changes to the two options are kept even when the dialog is
    // cancelled.
    dialog.getData(&text, &settings.searchAgain_QuickSearchFromListBoxWindow,
                   &settings.rememberLastSearchString_QuickSearchFromListBoxWindow);
    if (!accepted) break;
    text.trim();
    if (text.empty()) break;
    if (searchByString(popUpListBoxIndex, MaterialStandardsEnums::SEARCH_ALL_NO_REFERENCES, true,
                       false, text, false, 1)) {
      if (saveQuickSearchIfFoundCheck->getCheck()) addSearchTextToQuickSearchHistoryArray(text);
      break;
    }
    if (!settings.searchAgain_QuickSearchFromListBoxWindow) break;
  }
  // Runs only after the searches, which have to see the cleared flags.
  for (int i = 0; i < MatsToExcludeEnum::NUM_GROUPS; ++i) settings.excludeFromSearch[i] = saved[i];
}
