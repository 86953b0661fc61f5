// The right-click menus of the element buttons, the material lists and the
// tab buttons, and the commands of those menus that copy texts to the
// clipboard.
#include "app/Voru.h"

#include "utilities/Utilities_voru.h"
#include "catalog/DefinePropNames.h"
#include "data/RecordIndex.h"
#include "model/CompoStr.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/MenuEntryText.h"

namespace {

// Both ends are inclusive: the menu entry that takes in the pure salts can be enabled only for
// list boxes 85 to 89.
const int FIRST_SALT_MIXTURES_LIST_BOX = 85;
const int LAST_SALT_MIXTURES_LIST_BOX = 89;
const int PROPERTY_COLUMNS = 5;
const int TAB_MENU_ROWS = 26;
// The entries send these ids to the main window, so each needs a matching entry in its message map
// for a click to have an effect.
const int ID_ADD_SELECTED_TO_MULTI_PLOT = 941;
const int ID_ADD_UP_TO_BREAK_TO_MULTI_PLOT = 942;
const int ID_ADD_UP_TO_BREAK_WITH_SALTS_TO_MULTI_PLOT = 943;
// Offsets below 104 copy the plain name and offsets from 104 up copy it in quotation marks. Offset
// 3 is element 3 unquoted, and offset 107 is element 107 - 104 = 3 quoted.
const int COPY_QUOTED_ELEMENT_NAME_OFFSET = 104; // 574 = 470 + 104

// The format must contain exactly one %s and no other conversion, because a is the only argument
// supplied.
FXString formatted(const char* format, const FXString& a) {
  FXString text;
  text.format(format, a.text());
  return text;
}

} // namespace

// ---- the pane ----------------------------------------------------------------------------------

void Voru::cleanUpPopUpPane() {
  // Calling this with no pane does nothing. Deleting a FOX window deletes its children too, which
  // is why menu entries are created with new and never deleted singly. The pointer is cleared so
  // that later tests of popUpPane stay valid.
  if (!popUpPane) return;
  popUpPane->destroy();
  delete popUpPane;
  popUpPane = nullptr;
}

// At most one context menu exists at a time: building a new one removes the one before it.
void Voru::newPopUpPane() {
  cleanUpPopUpPane();
  popUpPane = new FXMenuPane(this);
}

void Voru::addDismissEntry() {
  new FXMenuSeparator(popUpPane);
  // The entry has no target and no id, so choosing it just closes the menu.
  new FXMenuCommand(popUpPane, "Dismiss");
}

// Shows the pane at a screen position and waits until it closes.  The
// commands of the pane run while it closes; the pane itself lives on until
// the next menu is built.
void Voru::showPopUpPane(FXint rootX, FXint rootY) {
  // The order matters: the dismiss entry is added before the colouring so that it is coloured too,
  // and create must run before popup because a FOX window needs its server-side resources before
  // it can be shown.
  addDismissEntry();
  ChangeWidgetColors::changeWidgetColors(popUpPane, getUIColors());
  popUpPane->create();
  popUpPane->popup(nullptr, rootX, rootY);
  // This blocks until the menu is gone, so code after a call to showPopUpPane runs once the user
  // has chosen or dismissed.
  getApp()->runModalWhileShown(popUpPane);
}

// ---- element buttons
// -----------------------------------------------------------------------------

long Voru::onCmdElementRightClick(FXObject*, FXSelector sel, void* ptr) {
  // The old menu goes first, so it is removed even when the event is then rejected by the check
  // below.
  cleanUpPopUpPane();
  const int element = FXSELID(sel) - ID_ELEMENT_FIRST;
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  if (!isElementIndex(element) || !event) return 1;
  const FXString name = materialsArray[element].getDisplayName();
  newPopUpPane();
  // Each entry carries its element in its id, as a base plus the element index, and the handler
  // subtracts the same base. The id ranges must therefore be wide enough not to overlap.
  new FXMenuCommand(popUpPane, formatted("Copy element name to clipboard \"%s\"", name),
                    icons[ICON_COPY], this, ID_COPY_ELEMENT_NAME_FIRST + element);
  FXString list = formatted("List materials with \"%s\" as a major component", name);
  // Excluded materials are named in the entry only when there are some, so the user can see that
  // the list will be restricted.
  const FXString excluded = getExcludedMatsList();
  if (!excluded.empty()) list += formatted(" (exclude %s)", excluded);
  new FXMenuCommand(popUpPane, list, nullptr, this, ID_ELEMENT_MATERIALS_FIRST + element);
  FXString add;
  add.format("Add \"%s\" to multi-material plot (%d/%d)", name.text(),
             materialsArrayForMultiPlot.no(), VoruConstants::MAX_MULTI_PLOT_MATERIALS);
  new FXMenuCommand(popUpPane, add, icons[ICON_ADD], this,
                    ID_ADD_ELEMENT_TO_MULTI_PLOT_FIRST + element);
  // Without a table of weights the entry shows zero, and onCmdElementAtomicWeight then copies
  // nothing.
  const double weight = atomicWeights ? atomicWeights[element] : 0.0;
  FXString copyWeight;
  copyWeight.format("Copy atomic weight to clipboard (%.*lf)",
                    CompoStr::getNDForElementAtomicMass(weight), weight);
  new FXMenuCommand(popUpPane, copyWeight, nullptr, this, ID_ELEMENT_ATOMIC_WEIGHT_FIRST + element);
  showPopUpPane(event->root_x, event->root_y);
  return 1;
}

// ---- material lists
// --------------------------------------------------------------------------------

long Voru::onCmdRightClickMatList(FXObject* sender, FXSelector, void* ptr) {
  const int box = findMatList(sender);
  // A sender that is not one of the material lists only gives the focus back to the quick search.
  if (box < 0) {
    focusQuickSearch();
    return 1;
  }
  currentListBoxIndex = box;
  FXList* list = materialList(box);
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  // The menu acts on the row it was opened on: that row is chosen first,
  // as a left click chooses it (a drag with the right button scrolls).
  const int pointed = event && !event->moved ? list->getItemAt(event->win_x, event->win_y) : -1;
  // The index is -1 when there is no event, when the pointer was dragged or when it is not over a
  // row. The current selection is then left alone.
  if (pointed >= 0) {
    list->setCurrentItem(pointed);
    list->selectItem(pointed);
    // The click handler is called directly, with the row number in the pointer argument as a FOX
    // list sends it, so the right click goes through the same steps as a left click.
    onCmdClickMatList(sender, FXSEL(SEL_CLICKED, ID_MAT_LIST), (void*)(FXival)pointed);
  }
  // A list without a current row falls back to its first one, so row stays negative only when the
  // list is empty.
  if (list->getCurrentItem() < 0 && list->getNumItems() > 0) list->setCurrentItem(0);
  const int row = list->getCurrentItem();
  if (row >= 0) list->selectItem(row);
  const FXString text = row >= 0 ? list->getItemText(row) : FXString();

  // While an edit or delete of a user material is pending, no menu opens. The test comes after the
  // row has been chosen, so the selection has already moved by the time the message appears.
  if (box == ListBoxIDs::USER_MATERIALS_LIST_BOX &&
      userMatCommand.anythingPending()) {
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "User material",
                                     "You must complete or cancel your edit/delete command first.");
    focusQuickSearch();
    return 1;
  }
  // A drag with the right button and an empty list end here without a menu.
  if (!event || row < 0 || event->moved) return 1;

  newPopUpPane();
  // The row's name, quoted in an entry no wider than the screen: a user
  // material's own (its row shows it cut at the length a list draws).
  FXString name = text;
  // Rows map to materials by adding the first index of the list: with firstIndex 1000, row 4 is
  // material 1004. The name is replaced only if the result lies within the array.
  const long index = _listBoxDefinition[box].firstIndex + row;
  if (box == ListBoxIDs::USER_MATERIALS_LIST_BOX && index >= 0 && index < materialsArray.no())
    name = materialsArray[(FXint)index].getFullName();
  // For a row without text the quoted part is dropped, so the entry reads "Edit material" rather
  // than "Edit material ()".
  auto quoting = [&](const char* before, const char* open, const FXString& after) {
    return text.empty() ? FXString(before)
                        : MenuEntryText::of(getApp(), getApp()->getNormalFont(), FXString(before) + open, name, after);
  };
  // The editing commands are offered only for the user materials list and only while the local
  // user material file is switched on.
  if (box == ListBoxIDs::USER_MATERIALS_LIST_BOX && useLocalUserMatFileCheck->getCheck()) {
    new FXMenuCommand(popUpPane, quoting("Edit material", " (", ")"), icons[ICON_EDIT], this,
                      ID_EDIT_USER_MATERIAL_DIRECT);
    new FXMenuSeparator(popUpPane);
    new FXMenuCommand(popUpPane, quoting("Delete material", " (", ")"), icons[ICON_CLEAR], this,
                      ID_DELETE_MATERIAL_DIRECT);
    new FXMenuSeparator(popUpPane);
    new FXMenuCommand(popUpPane, "Reorder the materials", nullptr, this, ID_REORDER_USER_MATS);
    new FXMenuSeparator(popUpPane);
    new FXMenuCommand(popUpPane, quoting("Insert spacer before selection", " (", ")"),
                      icons[ICON_SPACER_BEFORE], this, ID_INSERT_SPACER_BEFORE);
    new FXMenuCommand(popUpPane, quoting("Insert spacer after selection", " (", ")"),
                      icons[ICON_SPACER_AFTER], this, ID_INSERT_SPACER_AFTER);
    new FXMenuSeparator(popUpPane);
    new FXMenuSeparator(popUpPane);
  }
  new FXMenuCommand(popUpPane, quoting("Copy material name to clipboard", " \"", "\""), icons[ICON_COPY], this,
                    ID_COPY_MAT_NAME);
  new FXMenuSeparator(popUpPane);

  const int size = materialsArrayForMultiPlot.no();
  const int most = VoruConstants::MAX_MULTI_PLOT_MATERIALS;
  // Break rows and blank rows are not materials and cannot be added. The limit is 75: with 74
  // materials in the set one more is allowed, with 75 the entry is disabled. The test uses the row
  // text, not the longer name.
  const bool canAdd = !text.empty() && text != Material::BREAK_STRING.text() && size < most;
  FXString label;
  // Holding Ctrl during the right click replaces the single-material entry with the two that add
  // everything up to the next break.
  if (event->state & CONTROLMASK) {
    label.format("Add all materials up to the next break to multi-material plot (%d/%d)", size,
                 most);
    FXMenuCommand* upToBreak = new FXMenuCommand(popUpPane, label, icons[ICON_ADD], this,
                                                 ID_ADD_UP_TO_BREAK_TO_MULTI_PLOT);
    label.format("Add all materials up to the next break to multi-material plot (including the "
                 "pure salts) (%d/%d)",
                 size, most);
    FXMenuCommand* withSalts = new FXMenuCommand(popUpPane, label, icons[ICON_ADD], this,
                                                 ID_ADD_UP_TO_BREAK_WITH_SALTS_TO_MULTI_PLOT);
    if (!canAdd) upToBreak->disable();
    // The second entry needs both a row that can be added and a list box within the salt mixtures
    // range.
    if (!canAdd || box < FIRST_SALT_MIXTURES_LIST_BOX || box > LAST_SALT_MIXTURES_LIST_BOX)
      withSalts->disable();
  } else {
    label.format("\" to multi-material plot (%d/%d)", size, most);
    const FXString caption = MenuEntryText::of(getApp(), getApp()->getNormalFont(), "Add \"", name, label);
    FXMenuCommand* add = new FXMenuCommand(popUpPane, caption, icons[ICON_ADD], this, ID_ADD_SELECTED_TO_MULTI_PLOT);
    if (!canAdd) add->disable();
  }

  new FXMenuSeparator(popUpPane);
  const ListBoxStruct& def = _listBoxDefinition[box];
  FXMenuCommand* filled =
      new FXMenuCommand(popUpPane, "List filled materials", nullptr, this, ID_LIST_FILLED_POLYMERS);
  FXMenuCommand* unfilled = new FXMenuCommand(popUpPane, "List unfilled materials", nullptr, this,
                                              ID_LIST_UNFILLED_POLYMERS);
  // The two entries stay visible but disabled for other material types, so the menu keeps the same
  // layout for every list.
  if (def.type != MaterialTypes::POLYMERS) {
    filled->disable();
    unfilled->disable();
  }
  new FXMenuSeparator(popUpPane);
  FXMenuCaption* searching = new FXMenuCaption(
      popUpPane, "Searching: " + UserLabels::getCompoWithSubScripts(labelEncoding, def.title));
  if (boldFont) searching->setFont(boldFont);
  new FXMenuSeparator(popUpPane);
  new FXMenuCommand(popUpPane, "Quick search...", icons[ICON_FIND], this,
                    ID_QUICK_SEARCH_FROM_LIST_BOX);
  new FXMenuSeparator(popUpPane);
  new FXMenuCaption(popUpPane, "Click the property to search for, or \"Dismiss\" to close this");
  new FXMenuSeparator(popUpPane);

  // This must be set before the menu is shown, because the commands run while showPopUpPane is
  // still waiting and the copy commands read it to find their list.
  popUpListBoxIndex = box;
  // With a fixed number of columns FOX fills the grid row by row, so the sixth property starts the
  // second row.
  FXMatrix* grid = new FXMatrix(popUpPane, PROPERTY_COLUMNS, MATRIX_BY_COLUMNS);
  for (int property : DefinePropNames::propertyOrderInUI) {
    FXString name = DefinePropNames::propName(4, property);
    if (settings.useUnicodeSymbols)
      name = UserLabels::getUnicodePropertyRadioButton(property, name);
    // The property number travels in the id, so the order of display can change without affecting
    // what an entry searches for.
    FXMenuCommand* entry =
        new FXMenuCommand(grid, name, nullptr, this, ID_POPUP_PROPERTIES_FIRST + property);
    bool available = false;
    // The range includes lastIndex and is cut off at the end of the array. The scan stops at the
    // first material that offers the property, so only a property that none of them has costs a
    // full pass.
    for (long i = def.firstIndex; i <= def.lastIndex && i < materialsArray.no() && !available; ++i)
      available = i >= 0 && RecordIndex::offers(materialsArray[(FXint)i], property);  // no tree built
    if (!available) entry->disable();
  }
  showPopUpPane(event->root_x, event->root_y);
  // Reached after the menu has closed, so the focus is not taken away from the open menu.
  focusQuickSearch();
  return 1;
}

// ---- tab buttons
// ---------------------------------------------------------------------------------------

long Voru::onCmdMatTabButtonRightClick(FXObject*, FXSelector, void*) {
  FXString titles[ListBoxIDs::NUM_LIST_BOXES];
  long indices[ListBoxIDs::NUM_LIST_BOXES];
  for (int i = 0; i < ListBoxIDs::NUM_LIST_BOXES; ++i) {
    titles[i] = _listBoxDefinition[i].title;
    // The definition's own index is kept beside its title, because after sorting the position in
    // the array no longer tells which list a title belongs to.
    indices[i] = _listBoxDefinition[i].index;
  }
  // Titles and indices must be reordered together, or an entry would open a different list from
  // the one it names.
  Utilities_voru::orderSearchResultsAlphabetically(labelEncoding, ListBoxIDs::NUM_LIST_BOXES,
                                                   titles, indices);
  newPopUpPane();
  // With a fixed number of rows FOX fills the grid column by column, so the alphabetical order
  // runs downwards and the 27th title starts the second column.
  FXMatrix* grid =
      new FXMatrix(popUpPane, TAB_MENU_ROWS, MATRIX_BY_ROWS, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  for (int i = 0; i < ListBoxIDs::NUM_LIST_BOXES; ++i)
    new FXMenuCommand(
        grid, UserLabels::getLabel(labelEncoding, outputOptions->formatting, titles[i], true),
        nullptr, this, ID_MAT_LIST_MENU_FIRST + (FXSelector)indices[i]);
  // The menu opens at the corner of the main window, not at the pointer.
  showPopUpPane(getX(), getY());
  return 1;
}

long Voru::onCmdMatList(FXObject*, FXSelector sel, void*) {
  // The offset is the index stored in the list definition and is used here as a position in that
  // table, so the two must stay equal.
  const int box = FXSELID(sel) - ID_MAT_LIST_MENU_FIRST;
  if (box >= 0 && box < ListBoxIDs::NUM_LIST_BOXES) {
    materialIndexToGetDataFor = _listBoxDefinition[box].firstIndex;
    highlightLastSelectedMaterial(true);
  }
  // The pane is only closed, not deleted: the entry that sent this command is a child of it and is
  // still in use. Closing it also ends the wait in showPopUpPane.
  if (popUpPane && popUpPane->shown()) popUpPane->popdown();
  return 1;
}

// ---- the clipboard
// ---------------------------------------------------------------------------------------

// The text goes through a hidden field, whose own copy command hands it to
// the clipboard.
void Voru::copyToClipboard(FXTextField* field, const FXString& text) {
  field->setNumColumns(text.length() + 1);
  field->setText(text);
  // ID_COPY_SEL copies the selected text only, so everything must be selected after the text is
  // set and before the command is sent.
  field->selectAll();
  field->handle(this, FXSEL(SEL_COMMAND, FXTextField::ID_COPY_SEL), nullptr);
}

long Voru::onCmdCopyElementName(FXObject*, FXSelector sel, void*) {
  const int id = FXSELID(sel) - ID_COPY_ELEMENT_NAME_FIRST;
  const bool quoted = id >= COPY_QUOTED_ELEMENT_NAME_OFFSET;
  const int element = quoted ? id - COPY_QUOTED_ELEMENT_NAME_OFFSET : id;
  // The check is made after the quoting offset has been removed, so it covers both ranges of ids
  // before the array is read.
  if (!isElementIndex(element)) return 1;
  const FXString name = materialsArray[element].getDisplayName();
  copyToClipboard(clipboardNameField, quoted ? "\"" + name + "\"" : name);
  return 1;
}

long Voru::onCmdElementAtomicWeight(FXObject*, FXSelector sel, void*) {
  const int element = FXSELID(sel) - ID_ELEMENT_ATOMIC_WEIGHT_FIRST;
  if (element < 0 || element >= Elements::NUM_ELEMENTS || !atomicWeights) return 1;
  FXString text;
  // The number is formatted afresh from the table with a fixed count of decimals, not taken from
  // the label of the menu entry.
  text.format("%.*lf", CompoStr::NUM_DECIMALS_IN_ATMOMIC_WEIGHT, atomicWeights[element]);
  copyToClipboard(clipboardWeightField, text);
  return 1;
}

long Voru::onCmdCopyMatNameFromListToClipboard(FXObject*, FXSelector sel, void*) {
  if (popUpListBoxIndex < 0 || popUpListBoxIndex >= ListBoxIDs::NUM_LIST_BOXES) return 1;
  const FXList* list = materialList(popUpListBoxIndex);
  const int row = list ? list->getCurrentItem() : -1;
  // The row may be -1 here, so the sum is not used until the check below has rejected that case.
  const long index = _listBoxDefinition[popUpListBoxIndex].firstIndex + row;
  if (row < 0 || index < 0 || index >= materialsArray.no()) return 1;
  const Material& material = materialsArray[(FXint)index];
  // The two commands share this handler and differ in more than the quotation marks: the quoted
  // one takes the full name, the other its plain-text form.
  copyToClipboard(clipboardNameField, FXSELID(sel) == ID_COPY_MAT_NAME_QUOTED
                                          ? "\"" + material.getFullName() + "\""
                                          : material.getFullNamePlainText());
  return 1;
}

long Voru::onCmdCopyMatListNamesToClipboard(FXObject*, FXSelector, void*) {
  clipboardNameField->setText("");
  if (popUpListBoxIndex < 1 || popUpListBoxIndex >= ListBoxIDs::NUM_LIST_BOXES) return 1;
  const FXList* list = materialList(popUpListBoxIndex);
  if (!list) return 1;
  FXString names;
  // The rows are copied as displayed, break rows included, and a line break follows every row, the
  // last one too.
  for (int r = 0; r < list->getNumItems(); ++r) names += list->getItemText(r) + "\n";
  copyToClipboard(clipboardNameField, names);
  return 1;
}
