// The composition half of the search dialog: bases, the 8 addition rows,
// the item pane, the row and range menus, clear and undo, and the
// composition "Search".
#include <algorithm>
#include <cmath>

#include "search/SearchByTextComposition.h"

#include "base/TypedNumber.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/HighLightWidgets.h"
#include "widgets/RowScrollWindow.h"

namespace {

const int MIN_MAX_COLUMNS = 12;
const int ADDITION_WIDTH = 86, ADDITION_HEIGHT = 30;
const double WHEEL_STEP = 0.5;
// Limits only what the mouse wheel can reach; a larger value can still be typed.
const double WHEEL_MAX = 90.0;
const int BASE_LINE = 11;  ///< bases per visual line: 6 in one grid, 5 in the other

// Makes the caption of the first, empty entry in the glass and salt panes: dashes(3) gives "---".
FXString dashes(int n) {
  FXString s;
  for (int i = 0; i < n; ++i) s += '-';
  return s;
}

}  // namespace

// Creates the rows, base buttons and option boxes that the other composition methods use without a
// null test, so it has to run before any of them.
void SearchByTextComposition::buildCompositionHalf(FXComposite* parent) {
  compositionHalf = new FXVerticalFrame(parent, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  new FXLabel(compositionHalf,
              "Composition search for metal alloys, glasses or salts (click on the \"Addition\" "
              "buttons to select an element/oxide/salt)\nChecking the \"Exclude\" option will only "
              "find materials without this addition at any level.",
              nullptr, JUSTIFY_LEFT);
  FXHorizontalFrame* bases = new FXHorizontalFrame(compositionHalf, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  FXMatrix* six = new FXMatrix(bases, 6, MATRIX_BY_COLUMNS);
  FXVerticalFrame* right = new FXVerticalFrame(bases, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  FXMatrix* five = new FXMatrix(right, 5, MATRIX_BY_COLUMNS);
  for (int b = 0; b < CompositionTables::NUM_BASES; ++b) {
    // Splits each line of 11 bases over the two grids: 0 to 5 go left, 6 to 10 right, and 11 % 11
    // = 0 starts the next line on the left. The last base is the exception and goes below the
    // right grid.
    FXComposite* into = b == CompositionTables::NUM_BASES - 1 ? (FXComposite*)right
                        : (b % BASE_LINE < 6)                ? (FXComposite*)six
                                                             : (FXComposite*)five;
    baseRadios[b] = new FXRadioButton(into, CompositionTables::baseCaption(b), this, ID_BASE);
  }
  FXHorizontalFrame* options = new FXHorizontalFrame(compositionHalf);
  complexOxideCheck = new FXCheckButton(
      options, FXString().format("Include complex oxides in \"%s\" search", CompositionTables::GLASSES_STR),
      this, ID_SEARCH_OPTION_CHECK);
  // The doubled %% comes out of format as one per cent sign. The doubled && is for FOX, which
  // takes a single & in a caption as the mark of a hot key.
  molPctCheck = new FXCheckButton(
      options, FXString().format("Use mol%% for \"%s\" && \"%s\"", CompositionTables::SALTS_STR,
                                 CompositionTables::GLASSES_STR),
      this, ID_MOL_PCT);
  fillerCheck = new FXCheckButton(options, "Include polymers with unknown filler loadings", this,
                                  ID_SEARCH_OPTION_CHECK);
  FXHorizontalFrame* line = new FXHorizontalFrame(compositionHalf, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (int r = 0; r < NUM_ROWS; ++r) {
    FXGroupBox* g = new FXGroupBox(line, FXString().format("Addition #%d", r + 1),
                                   GROUPBOX_TITLE_CENTER | FRAME_GROOVE);
    Row& row = rows[r];
    // The fixed size keeps the row of group boxes from changing width when a longer or shorter
    // name is chosen.
    row.addButton = new FXButton(g, CompositionQuery::NO_ELEMENT_STR, nullptr, this, ID_ADDITION_FIRST + r,
                                 BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT | LAYOUT_CENTER_X,
                                 0, 0, ADDITION_WIDTH, ADDITION_HEIGHT);
    row.minLabel = new FXLabel(g, "min (wt %)");
    row.minField = new FXTextField(g, MIN_MAX_COLUMNS, this, ID_MIN_MAX_FIELD,
                                   TEXTFIELD_REAL | FRAME_SUNKEN | FRAME_THICK);
    row.maxLabel = new FXLabel(g, "max (wt %)");
    row.maxField = new FXTextField(g, MIN_MAX_COLUMNS, this, ID_MIN_MAX_FIELD,
                                   TEXTFIELD_REAL | FRAME_SUNKEN | FRAME_THICK);
    row.excludeCheck = new FXCheckButton(g, "Exclude", this, ID_EXCLUDE_FIRST + r);
  }
  FXHorizontalFrame* buttons = new FXHorizontalFrame(compositionHalf, LAYOUT_CENTER_X | PACK_UNIFORM_WIDTH);
  compoSearchButton = new FXButton(buttons, "Search", nullptr, this, ID_SEARCH_COMPO, BUTTON_NORMAL | BUTTON_DEFAULT);
  new FXButton(buttons, "Clear all\tClear the addition selections and the min/max values.", nullptr,
               this, ID_CLEAR_COMPO, BUTTON_NORMAL);
  undoClearButton = new FXButton(buttons, "Undo clear all", nullptr, this, ID_UNDO_CLEAR_COMPO, BUTTON_NORMAL);
  // Nothing has been cleared yet; clearRows(true) enables the button.
  undoClearButton->disable();
  new FXButton(buttons, "Close", nullptr, this, ID_CANCEL, BUTTON_NORMAL);
  // Shows the preset base. setCheck sends no command by default, so onCmdAlloyType does not run
  // here.
  for (int b = 0; b < CompositionTables::NUM_BASES; ++b)
    baseRadios[b]->setCheck(b == currentBase ? TRUE : FALSE);
}

// Puts the composition markers round a glass or salt name when subscripts are on; the no-element
// text and other classes' names are converted without them. The result is for display: with
// subscripts on it may differ from the plain name, so it must not be used as search text.
FXString SearchByTextComposition::getButtonText(const FXString& name) const {
  FXString text = name;
  const CompositionTables::BaseClass c = currentClass();
  if ((c == CompositionTables::GLASS || c == CompositionTables::SALT) && subscripts &&
      name != CompositionQuery::NO_ELEMENT_STR)
    text = FXString(UserLabels::COMPO_MARKER_LEFT) + name + FXString(UserLabels::COMPO_MARKER_RIGHT);
  return UserLabels::getCompoWithSubScripts(encoding, text);
}

// Gives the plain name for the query. The caption will do as long as it carries no subscripts;
// otherwise the name comes from the item table, through the row's index.
FXString SearchByTextComposition::getSearchText(int row) const {
  if (row < 0 || row >= NUM_ROWS) return CompositionQuery::NO_ELEMENT_STR;
  const CompositionTables::BaseClass c = currentClass();
  if ((c == CompositionTables::GLASS || c == CompositionTables::SALT) && subscripts) {
    const int item = rows[row].item;
    if (item >= 0 && item < CompositionTables::getNumItems(c)) return CompositionTables::items(c)[item];
  }
  // Trims a copy, so the button keeps its caption.
  FXString caption = rows[row].addButton->getText();
  return caption.trim();
}

double SearchByTextComposition::getMinMax(int row, bool minimum) const {
  if (row < 0 || row >= NUM_ROWS) return CompositionQuery::EMPTY_VALUE;
  // The filled-polymer base's filler content is given in whole per cent.
  const bool whole = row == 0 && currentClass() == CompositionTables::FILLED_POLYMER;
  // Disabling a field keeps its text, so an excluded row's limits are still read here. The exclude
  // flag travels beside them in the query row.
  return CompositionQuery::readLimitField((minimum ? rows[row].minField : rows[row].maxField)->getText(), whole);
}

// Passes all rows to CompositionQuery::build, including those the class does not use, and leaves
// the judgement to it. showErrors decides only whether a message appears; the return value is the
// same either way.
bool SearchByTextComposition::getAndCheckCompoSearchStr(FXString* query, bool showErrors) {
  CompositionQuery::Row r[NUM_ROWS];
  for (int i = 0; i < NUM_ROWS; ++i) {
    r[i].searchText = getSearchText(i);
    r[i].minimum = getMinMax(i, true);
    r[i].maximum = getMinMax(i, false);
    r[i].exclude = rows[i].excludeCheck->getCheck() == TRUE;
  }
  // The build works from the button's caption, not from the base's index, so rewording a caption
  // also changes what the query is built from.
  const FXString caption = baseRadios[currentBase]->getText();
  int failing = -1;
  const CompositionQuery::BuildResult result =
      CompositionQuery::build(caption, r, NUM_ROWS, query, &failing);
  if (result != CompositionQuery::BUILT && showErrors)
    showMessage(CompositionQuery::buildMessageTitle(result),
                CompositionQuery::buildMessage(result, CompositionQuery::baseWord(caption), failing));
  return result == CompositionQuery::BUILT;
}

// Derives the captions from the rows' items. It has to follow each change of class or direct write
// to item, or the buttons would show names from the old state.
void SearchByTextComposition::assignAlloyingElmButtonText() {
  const CompositionTables::BaseClass c = currentClass();
  const int count = CompositionTables::getNumItems(c);
  const char* const* items = CompositionTables::items(c);
  for (int r = 0; r < NUM_ROWS; ++r) {
    // An index left over from a longer table falls back to the first entry: 45 becomes 0 in a
    // table of 20.
    if (rows[r].item < 0 || rows[r].item >= count) rows[r].item = 0;
    rows[r].addButton->setText(getButtonText(items[rows[r].item]));
    // In the filled-polymer class only the first row carries an item.
    if (c == CompositionTables::FILLED_POLYMER && r > 0)
      rows[r].addButton->setText(CompositionQuery::NO_ELEMENT_STR);
  }
}

// Brings the rows into line with the current class and the mol % box: which controls are enabled,
// the unit labels, the number style of the first row and, last, the captions. It can be run again
// at any time, as it works from the present state alone.
void SearchByTextComposition::setSearchUnits() {
  const CompositionTables::BaseClass c = currentClass();
  // The mol % box counts for glasses and salts only; for other classes the labels say wt % even
  // while it is checked.
  const bool mol = (c == CompositionTables::GLASS || c == CompositionTables::SALT) &&
                   molPctCheck->getCheck() == TRUE;
  for (int r = 0; r < NUM_ROWS; ++r) {
    Row& row = rows[r];
    const bool used = r < CompositionTables::rowsInUse(c);
    FXWindow* all[] = {row.addButton, row.minField, row.maxField, row.excludeCheck};
    for (FXWindow* w : all) {
      if (used) w->enable();
      else w->disable();
    }
    row.minLabel->setText(mol ? "min (mol %)" : "min (wt %)");
    row.maxLabel->setText(mol ? "max (mol %)" : "max (wt %)");
    if (c == CompositionTables::FILLED_POLYMER) {
      // Must come after the loop above, which has just enabled these two for the row in use. A
      // filled polymer's item is fixed, so there is nothing to pick or exclude.
      row.addButton->disable();
      row.excludeCheck->disable();
      if (r == 0) {
        for (FXTextField* f : {row.minField, row.maxField}) {
          // Every key kept: the toolkit's integer filter made 1e999 1999;
          // the search refuses what is no whole number.
          f->setTextStyle((f->getTextStyle() & ~TEXTFIELD_REAL) | TypedNumber::INTEGER_FIELD_STYLE);
          // An empty field is left empty, since it means no limit; converting it would put a
          // number there.
          if (!f->getText().empty()) f->setText(FXString().format("%d", FoxCompat::toInt(f->getText())));
        }
      }
    } else if (r == 0) {
      // Only the first row ever changes its number style, so only it needs the real-number style
      // back when the class changes.
      for (FXTextField* f : {row.minField, row.maxField})
        f->setTextStyle(f->getTextStyle() | TEXTFIELD_REAL);
    }
    // The loop above has enabled the limit fields again. Without this, a click on the mol % box
    // would reopen the limits of an excluded row.
    if (used && row.excludeCheck->getCheck()) applyExcludeRule(r);
  }
  assignAlloyingElmButtonText();
}

// Applies currentBase, which the caller must have set. The rows are cleared when the class changes
// or force is set; moving between two bases of one class keeps items and limits.
void SearchByTextComposition::setAlloyType(bool force) {
  // The radio buttons sit in three different parent windows, so the rule that just one is checked
  // is kept here by hand.
  for (int b = 0; b < CompositionTables::NUM_BASES; ++b)
    baseRadios[b]->setCheck(b == currentBase ? TRUE : FALSE);
  const CompositionTables::BaseClass now = currentClass();
  const CompositionTables::BaseClass before = CompositionTables::baseClass(previousBase);
  // Must precede the update of previousBase, on which the comparison rests, and setSearchUnits:
  // clearing enables the limit fields of each row, and setSearchUnits then disables those the
  // class does not use.
  if (force || now != before) clearRows(false);
  previousBase = currentBase;
  setSearchUnits();
  highlight();
}

// An excluded addition may not be present at any level, so its limits have no meaning and their
// fields are closed. Their text stays and is usable again once the mark is removed. The method
// does not ask whether the class uses the row.
void SearchByTextComposition::applyExcludeRule(int r) {
  if (r < 0 || r >= NUM_ROWS) return;
  const bool excluded = rows[r].excludeCheck->getCheck() == TRUE;
  for (FXTextField* f : {rows[r].minField, rows[r].maxField}) {
    if (excluded) f->disable();
    else f->enable();
  }
}

void SearchByTextComposition::clearRows(bool fromButton) {
  bool anything = false;
  for (const Row& row : rows)
    anything = anything || !row.minField->getText().empty() || !row.maxField->getText().empty() ||
               row.excludeCheck->getCheck();
  // The snapshot is taken only if some limit or exclude mark is set. Clearing limits of 5 and 10
  // and then clearing again thus leaves 5 and 10 in the undo rows instead of overwriting them with
  // blanks.
  if (anything)
    for (int r = 0; r < NUM_ROWS; ++r)
      undo[r] = {rows[r].minField->getText(), rows[r].maxField->getText(),
                 rows[r].excludeCheck->getCheck() == TRUE, rows[r].item};
  for (int r = 0; r < NUM_ROWS; ++r) {
    rows[r].item = 0;
    rows[r].minField->setText("");
    rows[r].maxField->setText("");
    rows[r].excludeCheck->setCheck(FALSE);
    // Has to follow setCheck, as it reads the mark; it opens the limit fields of a row that was
    // excluded.
    applyExcludeRule(r);
  }
  assignAlloyingElmButtonText();
  // A clear caused by a change of base does not enable the button.
  if (fromButton) undoClearButton->enable();
}

// Colours the open pane. For salts, neighbours with the same leading symbol share a background and
// the colour flips where the symbol changes: symbols Na, Na, K give window, window, alternate. The
// bands thus depend on the order of the salt table.
void SearchByTextComposition::setAlloyingElementHighlights() {
  if (!itemPane) return;
  if (highlighter) highlighter->highLightWidgets(itemPane);
  if (currentClass() != CompositionTables::SALT || !useColors) return;
  FXColor running = colors.windowBackgroundColor;
  const int count = CompositionTables::NUM_SALT_ITEMS;
  for (int i = 0; i < count; ++i) {
    // The pane of ranges also lives in itemPane but has no radio buttons, so there each slot is
    // null.
    if (!itemRadios[i]) continue;
    if (i > 0 && CompositionTables::leadingSymbol(CompositionTables::ALLOYING_SALT_STR[i]) !=
                     CompositionTables::leadingSymbol(CompositionTables::ALLOYING_SALT_STR[i - 1]))
      running = running == colors.windowBackgroundColor ? alternateColor : colors.windowBackgroundColor;
    itemRadios[i]->setBackColor(itemRadios[i]->getCheck() ? colors.highlight_color : running);
  }
}

// Expects a pane already filled with its children, and returns only after the pane has been
// closed.
void SearchByTextComposition::popUpAtPointer(FXPopup* pane, bool atDialogCorner) {
  ChangeWidgetColors::changeWidgetColors(pane, colors);
  pane->create();
  // Comes after changeWidgetColors, which would otherwise paint over the bands and the highlight.
  if (pane == itemPane) setAlloyingElementHighlights();
  FXint x = 0, y = 0;
  FXuint buttons = 0;
  getRoot()->getCursorPosition(x, y, buttons);
  // The salt pane is too large to open at the pointer.
  if (atDialogCorner) {
    x = getX();
    y = getY();
  }
  // No larger than the screen: a pane taller than it scrolls down, its
  // scroll bar beside its items, one wider sideways, the bar below them.
  FXWindow* root = getRoot();
  const int bar = getApp()->getScrollBarSize();
  int width = pane->getDefaultWidth(), height = pane->getDefaultHeight();
  // With a bar of 15 on a 1920 x 1080 screen, a pane of 300 x 1200 opens at 315 x 1080, and one of
  // 2000 x 500 at 1920 x 515. The width test follows the first addition because the vertical bar
  // alone can push a pane over the screen's width.
  if (height > root->getHeight()) width += bar;
  if (width > root->getWidth()) {
    width = root->getWidth();
    height += bar;
  }
  height = std::min(height, root->getHeight());
  pane->popup(nullptr, x, y, width, height);
  // Blocks until the pane is popped down. The pane is not deleted here but at the next
  // deletePanes, so a handler can close it without destroying the button whose message it is
  // handling.
  getApp()->runModalWhileShown(pane);
}

// Must run before a new pane is made, as the members hold one pane each. Deleting a pane also
// deletes its child widgets, hence the radio pointers are reset with it.
void SearchByTextComposition::deletePanes() {
  delete itemPane;
  itemPane = nullptr;
  for (FXRadioButton*& r : itemRadios) r = nullptr;
  delete menuPane;
  menuPane = nullptr;
}

int SearchByTextComposition::rowOfField(FXObject* sender) const {
  for (int r = 0; r < NUM_ROWS; ++r)
    if (sender == rows[r].minField || sender == rows[r].maxField) return r;
  return -1;
}

// An index out of range is ignored without a message. The row's limits and exclude mark are left
// as they are.
void SearchByTextComposition::chooseItem(int row, int item) {
  if (row < 0 || row >= NUM_ROWS) return;
  if (item < 0 || item >= CompositionTables::getNumItems(currentClass())) return;
  rows[row].item = item;
  rows[row].addButton->setText(getButtonText(CompositionTables::items(currentClass())[item]));
}

long SearchByTextComposition::onCmdAlloyType(FXObject* sender, FXSelector, void*) {
  // Stands if the sender is none of the base buttons, so such a call selects base 0.
  currentBase = 0;
  for (int b = 0; b < CompositionTables::NUM_BASES; ++b)
    if (sender == baseRadios[b]) currentBase = b;
  setAlloyType(false);
  return 1;
}

// Changes the labels, not the numbers: a limit of 5 under wt % is still 5 under mol %.
long SearchByTextComposition::onCmdUseWtPctForSalts(FXObject*, FXSelector, void*) {
  setSearchUnits();
  highlight();
  return 1;
}

long SearchByTextComposition::onCmdAlloyingElementTypeLeftClick(FXObject*, FXSelector sel, void* ptr) {
  const FXEvent* e = (const FXEvent*)ptr;
  const CompositionTables::BaseClass c = currentClass();
  // A filled polymer has no items to choose from, and a press that turned into a drag is not a
  // click. The test of e allows a call without an event.
  if (c == CompositionTables::FILLED_POLYMER || (e && e->moved)) return 0;
  const int row = FXSELID(sel) - ID_ADDITION_FIRST;
  deletePanes();
  openRow = row;
  itemPane = new FXPopup(this);
  // As large as its items where the screen has room; on a smaller screen,
  // or at a larger font, they scroll (popUpAtPointer).
  RowScrollWindow* itemScroll = new RowScrollWindow(itemPane, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  itemScroll->setAsksForContentWidth(true);
  itemScroll->setAsksForContentHeight(true);
  // Salt columns are equally wide with no gap between them; other classes get 2 pixels between
  // columns.
  FXMatrix* grid = new FXMatrix(itemScroll, CompositionTables::itemColumns(c),
                                MATRIX_BY_COLUMNS | (c == CompositionTables::SALT ? PACK_UNIFORM_WIDTH : 0),
                                0, 0, 0, 0, 2, 2, 2, 2, c == CompositionTables::SALT ? 0 : 2, 1);
  const int count = CompositionTables::getNumItems(c);
  const char* const* items = CompositionTables::items(c);
  for (int i = 0; i < count; ++i) {
    FXString name = items[i];
    // Only the pane shows dashes for the first entry. When it is chosen, chooseItem puts the
    // table's own text on the button.
    if (i == 0 && c == CompositionTables::GLASS) name = dashes(6);
    if (i == 0 && c == CompositionTables::SALT) name = dashes(14);
    itemRadios[i] = new FXRadioButton(grid, getButtonText(name), this, ID_ITEM_FIRST + i);
    itemRadios[i]->setCheck(i == rows[row].item ? TRUE : FALSE);
  }
  // The distance from one item row to the next: a button 20 pixels high with a spacing of 1 gives
  // 21. It reads the first radio button, so a class's table needs at least one entry.
  itemScroll->setRowHeight(itemRadios[0]->getDefaultHeight() + grid->getVSpacing());
  new FXButton(itemPane, "Close", nullptr, this, ID_CLOSE_PANE, BUTTON_NORMAL | LAYOUT_CENTER_X);
  // The button leaves its own release to this handler, so it would stay drawn pressed.
  rows[row].addButton->setState(STATE_UP);
  popUpAtPointer(itemPane, c == CompositionTables::SALT);
  return 1;
}

// Writes the choice to openRow, set when the pane was opened, because the item's ID says nothing
// about the row.
long SearchByTextComposition::onCmdAlloyingElement(FXObject*, FXSelector sel, void*) {
  const int item = FXSELID(sel) - ID_ITEM_FIRST;
  if (openRow < 0 || item >= CompositionTables::getNumItems(currentClass())) return 1;
  chooseItem(openRow, item);
  // Unchecks the previous choice by hand, before the highlights are set from the check marks.
  for (int i = 0; i < CompositionTables::NUM_SALT_ITEMS; ++i)
    if (itemRadios[i]) itemRadios[i]->setCheck(i == item ? TRUE : FALSE);
  setAlloyingElementHighlights();
  // Ends the modal wait in popUpAtPointer, which then returns to the click handler that opened the
  // pane.
  if (itemPane) itemPane->popdown();
  return 1;
}

long SearchByTextComposition::onCmdClosePane(FXObject*, FXSelector, void*) {
  if (itemPane && itemPane->shown()) itemPane->popdown();
  if (menuPane && menuPane->shown()) menuPane->popdown();
  return 1;
}

// Builds the menu for one addition button. The row is coded into the commands' IDs, so openRow is
// neither needed nor changed.
long SearchByTextComposition::onCmdAlloyingElementTypeRightClick(FXObject*, FXSelector sel, void* ptr) {
  const FXEvent* e = (const FXEvent*)ptr;
  if (e && e->moved) return 0;
  const int row = FXSELID(sel) - ID_ADDITION_FIRST;
  deletePanes();
  FXMenuPane* pane = new FXMenuPane(this);
  menuPane = pane;
  new FXMenuCommand(pane, "Reset", nullptr, this, ID_RESET_FIRST + row);
  new FXMenuCommand(pane, "Reset && Clear", nullptr, this, ID_RESET_CLEAR_FIRST + row);
  if (currentClass() == CompositionTables::SALT) {
    new FXMenuSeparator(pane);
    new FXMenuCommand(pane, "Enter salt name (e.g. NaCl)", nullptr, this, ID_SALT_NAME_FIRST + row);
  }
  new FXMenuSeparator(pane);
  // Has no target; choosing it just closes the menu.
  new FXMenuCommand(pane, "Cancel");
  popUpAtPointer(pane, false);
  return 1;
}

long SearchByTextComposition::onCmdResetAlloyingElement(FXObject*, FXSelector sel, void*) {
  const int id = FXSELID(sel);
  // Two blocks of IDs share this handler: ID_RESET_CLEAR_FIRST + 2 gives clear and row 2,
  // ID_RESET_FIRST + 2 gives row 2 alone. Neither touches the exclude mark.
  const bool clear = id >= ID_RESET_CLEAR_FIRST;
  const int row = id - (clear ? ID_RESET_CLEAR_FIRST : ID_RESET_FIRST);
  chooseItem(row, 0);
  if (clear) {
    rows[row].minField->setText("");
    rows[row].maxField->setText("");
  }
  return 1;
}

long SearchByTextComposition::onCmdEnterSaltName(FXObject*, FXSelector sel, void*) {
  const int row = FXSELID(sel) - ID_SALT_NAME_FIRST;
  // Lives on the stack and owns its field and buttons, so the field can still be read after
  // execute returns.
  FXDialogBox ask(this, "Enter the salt name", DECOR_TITLE | DECOR_BORDER | DECOR_CLOSE);
  // Enter in the field sends the same command as the OK button.
  FXTextField* field = new FXTextField(&ask, 30, &ask, FXDialogBox::ID_ACCEPT,
                                       TEXTFIELD_ENTER_ONLY | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X);
  field->setText(lastSaltNotFound);
  FXHorizontalFrame* buttons = new FXHorizontalFrame(&ask, LAYOUT_CENTER_X);
  const FXuint fixed = BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT;
  new FXButton(buttons, "Cancel", nullptr, &ask, FXDialogBox::ID_CANCEL, fixed, 0, 0, 100, 30);
  new FXButton(buttons, "OK", nullptr, &ask, FXDialogBox::ID_ACCEPT, fixed, 0, 0, 100, 30);
  ChangeWidgetColors::changeWidgetColors(&ask, colors);
  ask.create();
  field->setFocus();
  // Cancel and an empty name both end here without a message and leave the row alone.
  if (ask.execute(PLACEMENT_OWNER) && !field->getText().empty()) enterSaltName(row, field->getText());
  return 1;
}

void SearchByTextComposition::enterSaltName(int row, const FXString& typed) {
  // The index belongs to the salt table, while chooseItem checks it against the current class. The
  // method is therefore meant for a salt base, the only one whose menu offers it.
  const int salt = CompositionTables::findSalt(typed);
  if (salt >= 0) {
    chooseItem(row, salt);
    lastSaltNotFound = FXString();
    return;
  }
  lastSaltNotFound = typed;
  showMessage("Salt not found",
              FXString().format("The salt name you entered \"%s\" was not found, try again or pick "
                                "from the list.",
                                typed.text()));
}

long SearchByTextComposition::onCmdAlloyingElementMinMaxRightClick(FXObject* sender, FXSelector, void* ptr) {
  const int row = rowOfField(sender);
  const FXEvent* e = (const FXEvent*)ptr;
  if (row < 0) return 0;
  // Returning 1 after a drag ends the handling of the message here, without a pane.
  if (e && e->moved) return 1;
  deletePanes();
  openRow = row;
  FXPopup* pane = new FXPopup(this);
  menuPane = nullptr;
  // Kept in itemPane so that the range handler can pop it down. deletePanes has just reset the
  // radio pointers, so the highlighting finds no items in it.
  itemPane = pane;
  FXMatrix* grid = new FXMatrix(pane, 4, MATRIX_BY_COLUMNS | PACK_UNIFORM_WIDTH);
  for (int i = 0; i < CompositionTables::NUM_RANGES - 1; ++i)
    new FXButton(grid, CompositionTables::COMPOSITION_RANGE_STR[i], nullptr, this, ID_RANGE_FIRST + i);
  // Goes to the range handler as the last entry, which pops the pane down whether or not the entry
  // yields a range.
  new FXButton(pane, "Close", nullptr, this, ID_RANGE_LAST, BUTTON_NORMAL | LAYOUT_CENTER_X);
  popUpAtPointer(pane, false);
  return 1;
}

long SearchByTextComposition::onCmdPredefinedCompoSearchRanges(FXObject*, FXSelector sel, void*) {
  const int entry = FXSELID(sel) - ID_RANGE_FIRST;
  FXString lo, hi;
  // The fields are written only when the entry splits into two limits; otherwise they keep their
  // text.
  if (openRow >= 0 && CompositionTables::splitRange(entry, &lo, &hi)) {
    rows[openRow].minField->setText(lo);
    rows[openRow].maxField->setText(hi);
  }
  if (itemPane) itemPane->popdown();
  return 1;
}

// Steps a limit by the wheel. In steps of 0.5, "4.2" turned up gives "4.70" and an empty field
// "0.50"; filled polymers step by 1, so "12" gives "13".
long SearchByTextComposition::onMouseWheelMinMaxTextFields(FXObject* sender, FXSelector, void* ptr) {
  FXTextField* field = dynamic_cast<FXTextField*>(sender);
  const FXEvent* e = (const FXEvent*)ptr;
  if (!field || !e) return 0;
  const bool whole = currentClass() == CompositionTables::FILLED_POLYMER;
  const double step = whole ? 1.0 : WHEEL_STEP;
  double v = 0;  // also for a field that holds no number
  if (!TypedNumber::parse(FXString(field->getText()).trim(), &v) || !std::isfinite(v)) v = 0;
  v += e->code > 0 ? step : -step;
  // Holds the result in 0 to 90: 89.8 turned up gives 90.00, 0.2 turned down 0.00. A typed 95 also
  // drops to 90.00 at the first turn, in either direction.
  v = std::min(WHEEL_MAX, std::max(0.0, v));
  field->setText(FXString().format("%.*lf", whole ? 0 : 2, v));
  return 1;
}

long SearchByTextComposition::onCmdExcludeAlloyingElement(FXObject*, FXSelector sel, void*) {
  const int row = FXSELID(sel) - ID_EXCLUDE_FIRST;
  if (row < CompositionTables::getNumItems(currentClass())) applyExcludeRule(row);
  highlight();
  return 1;
}

long SearchByTextComposition::onCmdClearCompo(FXObject*, FXSelector, void*) {
  clearRows(true);
  return 1;
}

// Restores the last snapshot. The mark is set before applyExcludeRule reads it, and the captions
// follow once the items are back.
long SearchByTextComposition::onCmdUndoClearCompo(FXObject*, FXSelector, void*) {
  for (int r = 0; r < NUM_ROWS; ++r) {
    rows[r].minField->setText(undo[r].minText);
    rows[r].maxField->setText(undo[r].maxText);
    rows[r].excludeCheck->setCheck(undo[r].exclude ? TRUE : FALSE);
    rows[r].item = undo[r].item;
    applyExcludeRule(r);
  }
  assignAlloyingElmButtonText();
  // One undo per clear; the button waits for the next "Clear all".
  undoClearButton->disable();
  return 1;
}

long SearchByTextComposition::onCmdSearchCompo(FXObject*, FXSelector, void*) {
  FXString query;
  // The message about a faulty row has already been shown, so the dialog simply stays open.
  if (!getAndCheckCompoSearchStr(&query, true)) return 1;
  const int count = CompositionTables::getNumItems(currentClass());
  if (count >= 2) {
    bool duplicate = false;
    // Starts at 1 because entry 0 is the unset state, which several rows may share.
    for (int item = 1; item < count; ++item) {
      int uses = 0;
      // If rows 0 and 3 both hold item 5, uses reaches 2 and the search is refused. The loop runs
      // on, so each repeated item brings its own message.
      for (const Row& row : rows) uses += row.item == item ? 1 : 0;
      if (uses > 1) {
        showMessage("Alloy error", "You cannot pick the same element more than once.");
        duplicate = true;
      }
    }
    if (duplicate) return 1;
  }
  // Set before the accept, which ends the dialog's modal run and hands control back to the caller.
  textMode = false;
  // Sends the command an OK button would, so the base class closes the dialog as accepted.
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}
