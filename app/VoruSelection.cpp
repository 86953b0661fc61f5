// The current material of the main window: choosing it in the lists and
// the periodic table, showing it, switching tabs, hover feedback, the names
// in the lists and the tool tips of the periodic table.
#include "app/Voru.h"

#include "app/PeriodicTablePage.h"
#include "app/VoruInfoTexts.h"
#include "app/VoruListNavigation.h"
#include "catalog/OutputOptions.h"
#include "data/RecordIndex.h"
#include "model/MaterialDisplayName.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/Win10StyleColors.h"

#include <fxkeys.h>

namespace {

const int CARBONS_LIST_BOX = 15;
// Elements are counted from zero, so carbon with atomic number 6 is element 5.
const int CARBON_ELEMENT = 5;
const int USER_MATERIALS_TAB = 24;

// A text field scrolls to the end of a new text; the information fields
// show their beginning, where the first designations and elements stand.
void showFromStart(FXTextField* field, const FXString& text) {
  field->setText(FoxCompat::drawableText(text));
  // The cursor goes to the start first; with it left at the end, the field could scroll back
  // there.
  field->setCursorPos(0);
  field->makePositionVisible(0);
}

}  // namespace

// Reports tab 0, the periodic table, as long as the switcher has not been created.
int Voru::getCurrentTab() const { return tabSwitcher ? tabSwitcher->getCurrent() : 0; }

// Reads matLists directly, so looking up a sender does not fill lists that have yet to be shown.
// Empty slots are skipped, which keeps a null sender from matching one.
int Voru::findMatList(FXObject* sender) const {
  for (int i = 0; i < ListBoxIDs::NUM_LIST_BOXES; ++i)
    if (matLists[i] && matLists[i] == sender) return i;
  return -1;
}

int Voru::findTabButton(FXObject* sender) const {
  for (int t = 0; t < TabIDs::NUM_TABS; ++t)
    if (tabButtons[t] && tabButtons[t] == sender) return t;
  return -1;
}

// True when list box 0 covers exactly the indices 0 to NUM_ELEMENTS - 1 and the array is at least
// that long. Only then can an element number be used as a material index.
bool Voru::elementTableComplete() const {
  const ListBoxStruct& elements = _listBoxDefinition[0];
  return elements.firstIndex == 0 && elements.lastIndex == Elements::NUM_ELEMENTS - 1 &&
         materialsArray.no() >= Elements::NUM_ELEMENTS;
}

// The check to make before a material index is used on elementButtons, or an element number on
// materialsArray.
bool Voru::isElementIndex(long index) const {
  return index >= 0 && index < Elements::NUM_ELEMENTS && elementTableComplete();
}

// ---- information texts --------------------------------------------------------

FXString Voru::getAvailablePropertyStr(long index) const {
  // Unlike the other text getters, which return an empty text for a bad index, this one returns a
  // word that can be shown.
  if (index < 0 || index >= materialsArray.no()) return "none";
  return VoruInfoTexts::getAvailablePropertyStr(materialsArray[(FXint)index]);
}

FXString Voru::getCompositionStr(long index) const {
  if (index < 0 || index >= materialsArray.no()) return "";
  return VoruInfoTexts::getCompositionStr(materialsArray[(FXint)index], settings.useUnicodeSymbols);
}

FXString Voru::getMatNoteForSearchAndDisplay(UserLabels::Encoding encoding, long index) const {
  if (index < 0 || index >= materialsArray.no()) return "";
  // The check box may not exist yet; designations are then left out.
  const bool withDesignations =
      showAllDesignationsInNoteCheck && showAllDesignationsInNoteCheck->getCheck();
  return VoruInfoTexts::getMatNote(materialsArray[(FXint)index], labelEncoding, encoding,
                                   outputOptions->formatting, withDesignations);
}

FXString Voru::getDisplayName(long index) const {
  if (index < 0 || index >= materialsArray.no()) return "";
  return VoruInfoTexts::getDisplayName(materialsArray[(FXint)index], settings.useUnicodeSymbols,
                                       settings.showStandardInName);
}

FXString Voru::getMaterialStandards(long index) const {
  if (index < 0 || index >= materialsArray.no()) return "";
  return VoruInfoTexts::getMaterialStandards(materialsArray[(FXint)index]);
}

// The note field is filled with Unicode text regardless of the useUnicodeSymbols setting, which
// the results list does follow.
void Voru::fillMaterialNote(long index) {
  showFromStart(materialNoteField, getMatNoteForSearchAndDisplay(UserLabels::UNICODE_ENCODING, index));
}

void Voru::fillInformationFields(long index) {
  showFromStart(availablePropertiesField, getAvailablePropertyStr(index));
  showFromStart(compositionField, getCompositionStr(index));
  fillMaterialNote(index);
}

void Voru::clearInformationFields() {
  availablePropertiesField->setText("");
  compositionField->setText("");
  materialNoteField->setText("");
}

void Voru::recalcInformationFields() {
  availablePropertiesField->recalc();
  compositionField->recalc();
  materialNoteField->recalc();
}

// ---- the lists ------------------------------------------------------------------

long Voru::onCmdClickMatList(FXObject* sender, FXSelector, void*) {
  const int i = findMatList(sender);
  if (i >= 0) {
    // Remembered even if the list turns out to be empty, because the multi-plot commands work on
    // the current list.
    currentListBoxIndex = i;
    const FXList* list = materialList(i);
    const int row = list->getCurrentItem();
    if (list->getNumItems() == 0 || row < 0) {
      clearInformationFields();
    } else {
      // A row is an offset into the list's block of the array: row 4 of a list starting at 200 is
      // material 204. This holds because fillList appends one item for each material, in order.
      materialIndexToGetDataFor = _listBoxDefinition[i].firstIndex + row;
      fillInformationFields(materialIndexToGetDataFor);
    }
  }
  recalcInformationFields();
  return 1;
}

// Up and Down move within a list; Left, Right and Tab move between the lists of a tab. Returning 0
// leaves the key to FOX's normal handling, as on the periodic table, where tab is 0.
long Voru::onCmdKeyPressList(FXObject* sender, FXSelector, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  const int tab = getCurrentTab();
  if (!event || tab == 0) return 0;
  const FXuint key = event->code;
  if (key == KEY_Up || key == KEY_Down) {
    const int i = findMatList(sender);
    if (i < 0) return 0;
    FXList* list = materialList(i);
    const int row = VoruListNavigation::nextRow(list->getCurrentItem(), list->getNumItems(),
                                                key == KEY_Up);
    if (row >= 0) {
      // FALSE suppresses the list's own notification, so the click handler is called directly
      // below and the information fields are updated once.
      list->setCurrentItem(row, FALSE);
      list->selectItem(row, FALSE);
      list->makeItemVisible(row);
      onCmdClickMatList(list, FXSEL(SEL_CLICKED, ID_MAT_LIST), (void*)(FXival)row);
    }
    return 1;
  }
  // Shift+Tab arrives as ISO_Left_Tab from most keyboards.
  const bool backTab = key == KEY_ISO_Left_Tab || (key == KEY_Tab && (event->state & SHIFTMASK));
  if (key != KEY_Left && key != KEY_Right && key != KEY_Tab && key != KEY_ISO_Left_Tab) return 0;
  const TabIDs::TabStruct& t = tabs[tab];
  // The tab's count is capped at the size of its ID array, so the loop below cannot read past it.
  const int k = FXMIN(t.numListBoxes, TabIDs::MAX_LIST_BOXES_PER_TAB);
  if (k <= 0) return 0;
  int position = -1;
  for (int p = 0; p < k && position < 0; ++p) {
    const FXList* list = materialList(t.listBoxIds[p]);
    if (list && list->hasFocus()) position = p;
  }
  // No list of this tab has the focus, so there is no starting point to move from.
  if (position < 0) return 0;
  FXList* from = materialList(t.listBoxIds[position]);
  // The row is deselected on leaving, so that the list with the focus is the one showing a
  // selection.
  if (from->getCurrentItem() >= 0) from->deselectItem(from->getCurrentItem(), FALSE);
  // Right and plain Tab go forward. Left, Shift+Tab and ISO_Left_Tab go back.
  const bool forward = key == KEY_Right || (key == KEY_Tab && !backTab);
  FXList* to = materialList(t.listBoxIds[VoruListNavigation::nextList(position, k, forward)]);
  to->setFocus();
  if (to->getNumItems() > 0) {
    to->setCurrentItem(0, FALSE);
    to->selectItem(0, FALSE);
    to->makeItemVisible(0);
  }
  // Also called for an empty list, where it clears the information fields left over from the
  // previous one.
  onCmdClickMatList(to, FXSEL(SEL_CLICKED, ID_MAT_LIST), nullptr);
  return 1;
}

long Voru::onCmdDoubleClickMatList(FXObject* sender, FXSelector sel, void* ptr) {
  // Handled as a click first, so that the current list and the information fields belong to the
  // row that was double-clicked.
  onCmdClickMatList(sender, sel, ptr);
  if (currentListBoxIndex < 0 || currentListBoxIndex >= ListBoxIDs::NUM_LIST_BOXES) return 1;
  const FXList* list = materialList(currentListBoxIndex);
  if (list->getCurrentItem() < 0) {
    enableDisableAllUserMatMenuCommands(getCurrentTab());
    return 1;
  }
  const long index = _listBoxDefinition[currentListBoxIndex].firstIndex + list->getCurrentItem();
  materialIndexToGetDataFor = index;
  // A user-material command waiting for a choice takes this double-click as its answer, and no
  // data sheet is opened.
  if (runPendingUserMatCommand(index)) {
    enableDisableAllUserMatMenuCommands(getCurrentTab());
    return 1;
  }
  // Break rows are separators without data, so they are neither opened nor added to the recently
  // used list.
  if (index >= 0 && index < materialsArray.no() &&
      materialsArray[(FXint)index].getDisplayName() != Material::BREAK_STRING.text()) {
    addMatToRecentlyUsedList(true, index);
    callMaterialDataForm();
    // When the database window is showing, the selection and the focus are left alone.
    if (!databaseWindowShown()) {
      highlightLastSelectedMaterial(true);
      const int box = materialsArray[(FXint)index].getListBoxIndex();
      if (box >= 0 && box < ListBoxIDs::NUM_LIST_BOXES && materialList(box)) materialList(box)->setFocus();
    }
  }
  enableDisableAllUserMatMenuCommands(getCurrentTab());
  return 1;
}

// ---- the periodic table -----------------------------------------------------------

long Voru::onCmdElementClick(FXObject*, FXSelector sel, void*) {
  const int element = FXSELID(sel) - ID_ELEMENT_FIRST;
  if (element < 0 || element >= Elements::NUM_ELEMENTS) return 1;
  if (element == CARBON_ELEMENT) {
    // Carbon stands for the whole Carbons list: show it instead of a sheet.
    int tab = -1;
    // Finds the tab that contains the Carbons list. The inner limit guards the fixed-size ID
    // array.
    for (int t = 0; t < TabIDs::NUM_TABS; ++t)
      for (int k = 0; k < tabs[t].numListBoxes && k < TabIDs::MAX_LIST_BOXES_PER_TAB; ++k)
        if (tabs[t].listBoxIds[k] == CARBONS_LIST_BOX) tab = t;
    if (tab < 0) return 1;
    // Goes through the button handler so that the switch has the same effects as a click on the
    // tab.
    onCmdMatTabButton(tabButtons[tab], FXSEL(SEL_COMMAND, ID_MAT_TAB_BUTTON), nullptr);
    FXList* list = materialList(CARBONS_LIST_BOX);
    int selected = -1;
    for (int r = 0; r < list->getNumItems() && selected < 0; ++r)
      if (list->isItemSelected(r)) selected = r;
    if (selected >= 0) {
      // Scrolls four rows past the selection so that some of what follows is visible. In a list of
      // 10 rows, a selection at 3 brings row 7 into view, while at 7 there is no row 11 and the
      // selection itself is used.
      list->makeItemVisible(selected + 4 < list->getNumItems() ? selected + 4 : selected);
    } else if (list->getNumItems() > 0) {
      list->setCurrentItem(0, FALSE);
      list->selectItem(0, FALSE);
    }
    focusQuickSearch();
    return 1;
  }
  // Without a complete element table this number could point to some other material, so no sheet
  // is opened.
  if (!isElementIndex(element)) {
    focusQuickSearch();
    return 1;
  }
  materialIndexToGetDataFor = element;
  // As with a double-click in a list, a pending copy uses up the click and the data sheet stays
  // closed.
  if (copyPendingMaterialToUserMaterials()) {
    enableDisableAllUserMatMenuCommands(getCurrentTab());
    return 1;
  }
  addMatToRecentlyUsedList(true, element);
  callMaterialDataForm();
  focusQuickSearch();
  return 1;
}

// Phase 1 is liquid and 2 is gas; any other value gets the solid colour. The legend buttons use
// the same numbering.
FXColor Voru::getElementColor(int phase) const {
  switch (phase) {
    case 1: return settings.liquid_elm_color;
    case 2: return settings.gas_elm_color;
    default: return settings.solid_elm_color;
  }
}

// Borrows the normal font from a button that is not under the mouse: button 2, or button 1 when
// button 2 is the one being reset. Taking the button's own font would return the bold one set on
// entry.
FXFont* Voru::normalFontOfElementButtons(int except) const {
  const int donor = except == 2 ? 1 : 2;
  return elementButtons[donor] ? elementButtons[donor]->getFont() : getApp()->getNormalFont();
}

long Voru::onEnterElement(FXObject*, FXSelector sel, void*) {
  const int element = FXSELID(sel) - ID_ELEMENT_FIRST;
  // Hover feedback is switched off as a whole while there is no bold font, on entering as well as
  // on leaving.
  if (!boldFont || element < 0 || element >= Elements::NUM_ELEMENTS) return 1;
  elementButtons[element]->setFont(boldFont);
  elementButtons[element]->setBackColor(
      Win10StyleColors::getEnterColor(getElementColor(elementPhases[element])));
  return 1;
}

long Voru::onLeaveElement(FXObject*, FXSelector sel, void*) {
  const int element = FXSELID(sel) - ID_ELEMENT_FIRST;
  if (!boldFont || element < 0 || element >= Elements::NUM_ELEMENTS) return 1;
  elementButtons[element]->setFont(normalFontOfElementButtons(element));
  elementButtons[element]->setBackColor(getElementColor(elementPhases[element]));
  // The phase colour just set has wiped the mark on the current element, so it has to be drawn
  // again.
  if (materialIndexToGetDataFor == element) highlightLastSelectedMaterial(true);
  return 1;
}

long Voru::onEnterPhaseColor(FXObject* sender, FXSelector, void*) {
  for (int phase = 0; phase < 3 && boldFont; ++phase)
    if (phaseColorButtons[phase] == sender) {
      phaseColorButtons[phase]->setFont(boldFont);
      phaseColorButtons[phase]->setBackColor(
          Win10StyleColors::getEnterColor(getElementColor(phase)));
    }
  return 1;
}

long Voru::onLeavePhaseColor(FXObject* sender, FXSelector, void*) {
  for (int phase = 0; phase < 3 && boldFont; ++phase)
    if (phaseColorButtons[phase] == sender) {
      // -1 names no element button, so the font comes from button 2.
      phaseColorButtons[phase]->setFont(normalFontOfElementButtons(-1));
      phaseColorButtons[phase]->setBackColor(getElementColor(phase));
    }
  return 1;
}

// ---- tabs ---------------------------------------------------------------------------

long Voru::onCmdMatTabButton(FXObject* sender, FXSelector, void*) {
  const int tab = findTabButton(sender);
  // An unknown or null sender switches no tab. onCmdChangeTabFromColorWindow relies on this for
  // tab numbers out of range.
  if (tab < 0) {
    setShowAvailablePropCompositionMaterialNote();
    focusQuickSearch();
    return 1;
  }
  showTab(tab);
  clearInformationFields();
  setHighlightCurrentTab();
  enableDisableAllUserMatMenuCommands(tab);
  recalcInformationFields();
  setShowAvailablePropCompositionMaterialNote();
  if (tab == 0) {
    // No real size equals -1, so the next update sees a change and lays out the f-block again.
    rememberedWidth = -1;
    rememberedHeight = -1;
    sizeOtherEls(false);
  }
  focusQuickSearch();
  return 1;
}

long Voru::onCmdChangeTabFromColorWindow(FXObject*, FXSelector sel, void* ptr) {
  const int tab = FXSELID(sel) - ID_CHANGE_TAB_FROM_COLOR_WINDOW_FIRST;
  // The range is checked before the array is read; a bad number becomes null, which the tab
  // handler accepts.
  FXObject* button = tab >= 0 && tab < TabIDs::NUM_TABS ? tabButtons[tab] : nullptr;
  return onCmdMatTabButton(button, FXSEL(SEL_COMMAND, ID_MAT_TAB_BUTTON), ptr);
}

void Voru::setSwitcherToTabWithCurrentMaterial(long index) {
  if (index >= 0 && index < materialsArray.no()) {
    const int box = materialsArray[(FXint)index].getListBoxIndex();
    // The list box stored in the material leads to the tab. A box out of range leaves the current
    // tab showing.
    if (box >= 0 && box < ListBoxIDs::NUM_LIST_BOXES) showTab(_listBoxDefinition[box].tabIndex);
  }
  setShowAvailablePropCompositionMaterialNote();
}

// ---- showing the current material -----------------------------------------------------

void Voru::showMaterialInList(int box, long index) {
  FXList* list = materialList(box);
  // The focus moves even if the list is empty, before the early return.
  list->setFocus();
  const int rows = list->getNumItems();
  if (rows == 0) return;
  const ListBoxStruct& def = _listBoxDefinition[box];
  // Row 0 is the fallback when the index lies outside this list's block or beyond its filled rows.
  int row = 0;
  if (index >= def.firstIndex && index <= def.lastIndex && index - def.firstIndex < rows)
    row = (int)(index - def.firstIndex);
  list->setCurrentItem(row, FALSE);
  list->selectItem(row, FALSE);
  list->makeItemVisible(row);
  if (row != 0 && row != rows - 1) {
    // Centre the row in the list.
    const int h = list->getItemHeight(0);
    // Ten rows are assumed while the list has no usable height. At a height of 200 with items of
    // 20, visible is 10 and half is 5.
    const int visible = (h < 1 || list->getHeight() < 2) ? 10 : list->getHeight() / h;
    const int half = visible / 2;
    // Bringing the rows half a page above and below into view centres the one between them: for
    // row 30 and half 5 these are rows 25 and 35. Both are clamped to the list.
    list->makeItemVisible(FXMAX(row - half, 0));
    list->makeItemVisible(FXMIN(row + half, rows - 1));
    // The scrolling above may have pushed the row itself out of a very small list.
    if (!list->isItemVisible(row)) list->makeItemVisible(row);
  }
  list->recalc();
}

void Voru::highlightLastSelectedMaterial(bool recolorElements) {
  // The main window takes the focus first; for a material in a list, showMaterialInList then
  // passes it to that list.
  setFocus();
  const long index = materialIndexToGetDataFor;
  if (index < 0 || index >= materialsArray.no()) return;
  setSwitcherToTabWithCurrentMaterial(index);
  const int box = materialsArray[(FXint)index].getListBoxIndex();
  if (box == 0) {
    // Before a material has been chosen the index is just a starting value, so no element is
    // marked. The element table must also be complete for the index to fit a button.
    if (!materialIndexChosen || !isElementIndex(index)) return;
    // The mark is the average of the three legend colours, taken channel by channel: reds of 255,
    // 200 and 100 add up to 555 and give 185. It follows the user's colours without a setting of
    // its own.
    FXuint red = 0, green = 0, blue = 0;
    for (FXButton* legend : phaseColorButtons) {
      red += FXREDVAL(legend->getBackColor());
      green += FXGREENVAL(legend->getBackColor());
      blue += FXBLUEVAL(legend->getBackColor());
    }
    // Repaints all elements to remove the previous mark, so it has to come before the new one is
    // set.
    if (recolorElements) setElementColors();
    elementButtons[index]->setBackColor(FXRGB(red / 3, green / 3, blue / 3));
    elementButtons[index]->recalc();
  } else if (box > 0 && box < ListBoxIDs::NUM_LIST_BOXES && materialList(box)) {
    showMaterialInList(box, index);
    const FXList* list = materialList(box);
    // Uses the row the list really shows, not the index, because showMaterialInList may have
    // fallen back to row 0.
    if (list->getCurrentItem() >= 0)
      fillInformationFields(_listBoxDefinition[box].firstIndex + list->getCurrentItem());
    setShowAvailablePropCompositionMaterialNote();
    recalcInformationFields();
    if (box == ListBoxIDs::USER_MATERIALS_LIST_BOX)
      enableDisableAllUserMatMenuCommands(USER_MATERIALS_TAB);
  }
  setHighlightCurrentTab();
}

// ---- names, tool tips, titles ---------------------------------------------------------

namespace {

// The compiled entry of a built-in record named from the compiled record
// index, as the loader names a linked record; none for any other.
RecordIndex::Record namedFromIndex(const Material& m) {
  const RecordIndex::Record record = RecordIndex::of(m);
  // Both names must still equal the compiled ones. Once either differs, the compiled texts no
  // longer describe the material and the caller has to build them.
  if (!record || record.plainName() != m.getFullNamePlainText() || record.unicodeName() != m.getUnicodeName())
    return RecordIndex::Record();
  return record;
}

}  // namespace

// False means that no compiled name applies and the material is unchanged; the caller then works
// out the name itself.
bool Voru::setCompiledDisplayName(Material& m, bool unicode) {
  const RecordIndex::Record record = namedFromIndex(m);
  if (!record) return false;
  // The display name without designations (MaterialDisplayName).
  const RecordIndex::Text unicodeName = record.unicodeName();
  // A record without a Unicode name falls back to its plain name.
  m.setDisplayName((unicode && unicodeName.length > 0 ? unicodeName : record.plainName()).str());
  return true;
}

// On false the text is left untouched, and fillList builds it from the display name instead.
bool Voru::compiledListText(const Material& m, bool unicode, FXString* text) {
  const RecordIndex::Record record = namedFromIndex(m);
  if (!record) return false;
  *text = record.listText(unicode).str();
  return true;
}

void Voru::setDisplayNames() {
  // Every material's display name now; each list's items when the list is
  // first shown or used (a list is measured when it is filled), with the
  // names and encoding of this moment.
  listNames.unicode = settings.useUnicodeSymbols;
  // The settings are copied into listNames because lists may be filled much later. Every list then
  // uses the same options as the display names set here.
  listNames.encoding = labelEncoding;
  bool designations = false;
  for (int s = 0; s < MaterialStandardsEnums::NUM_STANDARDS; ++s) {
    listNames.standards[s] = settings.showStandardInName[s];
    designations = designations || listNames.standards[s];
  }
  // The names and list texts of the built-in records are compiled for the
  // names without designations, in either encoding.
  listNames.compiled = !designations && listNames.encoding == (listNames.unicode ? UserLabels::UNICODE_ENCODING
                                                                                 : UserLabels::PLAIN_TEXT_ENCODING);
  // Covers the lists filled from the database; others are not renamed or cleared here.
  for (int j = 0; j < LoadMaterials::NUM_DATABASE_LIST_BOXES; ++j) {
    FXList* list = matLists[j];
    if (!list) continue;
    const ListBoxStruct& def = _listBoxDefinition[j];
    for (long i = def.firstIndex; i <= def.lastIndex && i < materialsArray.no(); ++i) {
      Material& m = materialsArray[(FXint)i];
      // The compiled name is tried first, and the full construction runs when it is not available
      // for these options or this material.
      if (!(listNames.compiled && setCompiledDisplayName(m, listNames.unicode)))
        m.setDisplayName(MaterialDisplayName::of(m, listNames.unicode, listNames.standards));
    }
    // A list already filled is filled again at once; the others wait.
    const bool filled = listFilled[j] && list->getNumItems() > 0;
    // The items show the old names, so they are dropped and the list is marked for filling again.
    list->clearItems();
    listFilled[j] = false;
    if (filled) fillList(j);
  }
  // The tab on view needs its lists now, since no call of showTab is coming to fill them.
  fillListsOfTab(getCurrentTab());
}

void Voru::fillList(int j) {
  FXList* list = matLists[j];
  // Set before the early return, so that a list with nothing to fill from the database is not
  // tried again on each access.
  listFilled[j] = true;
  if (!list || j >= LoadMaterials::NUM_DATABASE_LIST_BOXES) return;
  const ListBoxStruct& def = _listBoxDefinition[j];
  // Each material of the block gets one item, break rows included. Skipping any would break the
  // rule that firstIndex plus row is the material index.
  for (long i = def.firstIndex; i <= def.lastIndex && i < materialsArray.no(); ++i) {
    const Material& m = materialsArray[(FXint)i];
    FXString text;
    if (!(listNames.compiled && compiledListText(m, listNames.unicode, &text)))
      text = UserLabels::getCompoWithSubScripts(listNames.encoding,
                                                MaterialDisplayName::of(m, listNames.unicode, listNames.standards));
    list->appendItem(text);
  }
}

// Calls materialList for its side effect of filling; the returned pointers are not needed.
void Voru::fillListsOfTab(int tab) {
  if (tab < 0 || tab >= TabIDs::NUM_TABS) return;
  const TabIDs::TabStruct& t = tabs[tab];
  for (int p = 0; p < t.numListBoxes && p < TabIDs::MAX_LIST_BOXES_PER_TAB; ++p) materialList(t.listBoxIds[p]);
}

// The way to reach a list whose rows matter, because it fills the list on first use. Reading
// matLists directly can give an empty one. The result is null for a bad number or a list that does
// not exist.
FXList* Voru::materialList(int box) {
  if (box < 0 || box >= ListBoxIDs::NUM_LIST_BOXES) return nullptr;
  if (matLists[box] && !listFilled[box]) fillList(box);
  return matLists[box];
}

void Voru::showTab(int tab) {
  // Filled before the switch, so that the tab does not appear with empty lists.
  fillListsOfTab(tab);
  tabSwitcher->setCurrent(tab);
}

void Voru::setElementButtonsToolTips() {
  for (int label = 0; label < VoruPeriodicTable::NUM_LABELS; ++label) {
    const int group = VoruPeriodicTable::labelGroup(label);
    // Labels without a group number, and those not created, get no tip.
    if (group > 0 && periodicTableLabels[label])
      periodicTableLabels[label]->setTipText(VoruPeriodicTable::groupToolTip(group));
  }
  // Element index = array index only once the whole element table is in.
  for (int i = 0; i < Elements::NUM_ELEMENTS && elementTableComplete(); ++i)
    elementButtons[i]->setTipText(VoruInfoTexts::getElementToolTip(
        materialsArray[i], labelEncoding, outputOptions->formatting));
}

void Voru::setSaltListBoxTitles() {
  const int boxes[2] = {ListBoxIDs::SALTS_LIST_BOX_B, ListBoxIDs::SALTS_LIST_BOX_C};
  const FXString bases[2] = {ListBoxIDs::SALTS_LIST_BOX_B_BASE_TITLE,
                             ListBoxIDs::SALTS_LIST_BOX_C_BASE_TITLE};
  // The title is built from the base text and the count label's present text, so the label must
  // already exist.
  for (int i = 0; i < 2; ++i)
    if (countLabels[boxes[i]])
      showListTitle(boxes[i], VoruInfoTexts::getSaltListTitle(bases[i], countLabels[boxes[i]]->getFullText(),
                                                             labelEncoding));
}

void Voru::showListTitle(int id, const FXString& title) {
  if (!countLabels[id]) return;
  FXString shown = title;
  // Titles may carry a doubled "&", which this label would show literally: "A && B" is shown as "A
  // & B". The copy is needed because substitute changes the string in place.
  countLabels[id]->setFullText(shown.substitute("&&", "&", true));
}

// ---- the f-block and the start-up timer -----------------------------------------------

void Voru::sizeOtherEls(bool force) {
  // Off the periodic table there is nothing to arrange, unless the caller forces it.
  if (getCurrentTab() != 0 && !force) return;
  // The page places the f-block over the grid whenever it lays them out.
  periodicTablePage->recalc();
}

// Runs with the window's regular updates, so the layout is redone when the size differs from the
// remembered one and not each time.
long Voru::onCmdSizeOtherEls(FXObject* sender, FXSelector sel, void* ptr) {
  if (getCurrentTab() == 0 && (getWidth() != rememberedWidth || getHeight() != rememberedHeight))
    sizeOtherEls(false);
  rememberedWidth = getWidth();
  rememberedHeight = getHeight();
  // The base class still has to do its own update work after this handler.
  return FXMainWindow::onUpdate(sender, sel, ptr);
}

long Voru::onCmdMainWindowPosition(FXObject*, FXSelector, void*) {
  setWindowSizePosition();
  highlightLastSelectedMaterial(true);
  // On the periodic table, a run through the tab handler resets the remembered size and lays out
  // the f-block for the window's new size.
  if (getCurrentTab() == 0)
    onCmdMatTabButton(tabButtons[0], FXSEL(SEL_COMMAND, ID_MAT_TAB_BUTTON), nullptr);
  focusQuickSearch();
  delete loader;  // closes the splash screen
  loader = nullptr;
  // Asked for again because closing the splash screen can move the focus.
  focusQuickSearch();
  return 1;
}
