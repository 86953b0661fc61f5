// The search results window.
#include "search/PopUpMatLists.h"

#include <fxkeys.h>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "model/Material.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/ScreenFit.h"

// Shows search hits in a list, keeps the details of the current row up to date, and closes as
// accepted when the user picks a hit or asks for a new search. The constructor builds either a
// one-column FXList or a two-column FXIconList, never both; setData() must follow to copy the hits
// in and fill the rows. Row i of the list stands for hits[i], so sorting reorders hits first and
// then refills the list. Several handlers go through onCmdSingleClickMatList(), which sets
// selectedRow and the detail fields. The outcome is read with getData() or getMultiPlotData().
FXDEFMAP(PopUpMatLists) PopUpMatListsMap[] = {
    FXMAPFUNC(SEL_CONFIGURE, PopUpMatLists::ID_LIST, PopUpMatLists::onCmdResize),
    FXMAPFUNC(SEL_COMMAND, PopUpMatLists::ID_HEADER, PopUpMatLists::onCmdClickedHeader),
    FXMAPFUNC(SEL_COMMAND, PopUpMatLists::ID_HEADER_BUTTON, PopUpMatLists::onCmdClickedHeaderButton),
    FXMAPFUNC(SEL_CLICKED, PopUpMatLists::ID_LIST, PopUpMatLists::onCmdSingleClickMatList),
    FXMAPFUNC(SEL_DOUBLECLICKED, PopUpMatLists::ID_LIST, PopUpMatLists::onCmdDoubleClickMatList),
    FXMAPFUNC(SEL_COMMAND, PopUpMatLists::ID_GOTO, PopUpMatLists::onCmdGotoMat),
    FXMAPFUNC(SEL_COMMAND, PopUpMatLists::ID_SELECT_ALL, PopUpMatLists::onCmdSelectAll),
    FXMAPFUNC(SEL_COMMAND, PopUpMatLists::ID_CLEAR_SELECTIONS, PopUpMatLists::onCmdClearSelections),
    FXMAPFUNC(SEL_COMMAND, PopUpMatLists::ID_ADD_TO_MULTI_PLOT, PopUpMatLists::onCmdAddToMultiPlotData),
    FXMAPFUNC(SEL_COMMAND, PopUpMatLists::ID_SEARCH_AGAIN, PopUpMatLists::onCmdSearchAgain),
    FXMAPFUNC(SEL_KEYPRESS, PopUpMatLists::ID_LIST, PopUpMatLists::onCmdKeyPress),
    FXMAPFUNC(SEL_COMMAND, PopUpMatLists::ID_COPY_LIST, PopUpMatLists::onCmdCopyList),
};

FXIMPLEMENT(PopUpMatLists, FXDialogBox, PopUpMatListsMap, ARRAYNUMBER(PopUpMatListsMap))

namespace {

const int MIN_COLUMN_WIDTH = 200;
const int COLUMN_PADDING = 20;
const int BUTTON_W = 140, BUTTON_H = 35;
const int TALL_WINDOW_HITS = 20;
const int MAX_REFERENCE_ROWS = 7;

// Works on a copy, so the hit itself keeps its TABs for onCmdCopyList().
FXString withoutTabs(FXString text) {
  text.substitute("\t", "");
  return text;
}

}  // namespace

// headers and widths may be null. Otherwise headers needs one entry for each column shown, and
// widths, read only for two columns, needs two. Copy List and the two-column header stay disabled
// until setData() brings hits.
PopUpMatLists::PopUpMatLists(FXTopWindow* owner, int columns, unsigned char, const int* widths,
                             bool searchAgainShown, bool showComposition, bool multiPlot,
                             bool byFiller, const FXString* headers, UIColorsStruct theme)
    : FXDialogBox(owner, "Search results", DECOR_TITLE | DECOR_BORDER | DECOR_CLOSE | DECOR_RESIZE,
                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      numColumns(columns > 1 ? 2 : 1),
      showSearchAgain(searchAgainShown),
      multiPlotMode(multiPlot),
      orderByFillerEnabled(byFiller),
      colors(theme) {
  if (owner && owner->getIcon()) setIcon(owner->getIcon());
  FXVerticalFrame* body = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  const FXString first = headers ? headers[0] : FXString();
  // FXList has no column header, so a flat button above it shows the title and takes the sort
  // clicks.
  if (numColumns == 1) {
    FXHorizontalFrame* strip = new FXHorizontalFrame(body, FRAME_SUNKEN | LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
    headerButton = new FXButton(strip, first, nullptr, this, ID_HEADER_BUTTON, BUTTON_TOOLBAR | JUSTIFY_LEFT | LAYOUT_FILL_X);
  }
  FXHorizontalFrame* listFrame = new FXHorizontalFrame(body, FRAME_SUNKEN | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  if (numColumns > 1) {
    twoColumnList = new FXIconList(listFrame, this, ID_LIST, ICONLIST_DETAILED | ICONLIST_BROWSESELECT | LAYOUT_FILL_X | LAYOUT_FILL_Y);
    for (int c = 0; c < 2; ++c) {
      // A given width of 150 becomes 170 and is raised to 200; 240 becomes 260. Without widths
      // both columns get 200.
      const int w = widths ? widths[c] + COLUMN_PADDING : 0;
      twoColumnList->appendHeader(headers ? headers[c] : FXString(), nullptr, w > MIN_COLUMN_WIDTH ? w : MIN_COLUMN_WIDTH);
    }
    twoColumnList->getHeader()->setTarget(this);
    twoColumnList->getHeader()->setSelector(ID_HEADER);
    twoColumnList->getHeader()->disable();
  } else {
    list = new FXList(listFrame, this, ID_LIST, (multiPlotMode ? LIST_MULTIPLESELECT : LIST_BROWSESELECT) | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  }
  propertiesField = new FXTextField(body, 10, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | LAYOUT_FILL_X);
  propertiesField->setTipText("list of available properties for the currently highlighted material");
  compositionField = new FXTextField(body, 10, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | LAYOUT_FILL_X);
  compositionField->setTipText("composition for the currently highlighted material");
  if (!showComposition) compositionField->hide();
  noteField = new FXTextField(body, 10, nullptr, 0, TEXTFIELD_READONLY | FRAME_SUNKEN | LAYOUT_FILL_X);
  noteField->setTipText("material note for the currently highlighted material");
  referenceFrame = new FXVerticalFrame(body, FRAME_SUNKEN | LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  referencePane = new FXText(referenceFrame, nullptr, 0, TEXT_READONLY | TEXT_WORDWRAP | LAYOUT_FILL_X | LAYOUT_FIX_HEIGHT, 0, 0, 0, 20, 3, 3, 2, 2);
  referencePane->setTipText("reference for the currently highlighted material, only shown if it matches the search string");
  // A hidden helper: onCmdCopyList() puts its text here to use FXText's own copy command.
  copyText = new FXText(referenceFrame, nullptr, 0, LAYOUT_FIX_HEIGHT, 0, 0, 0, 1);
  copyText->hide();
  FXHorizontalFrame* buttons = new FXHorizontalFrame(body, LAYOUT_CENTER_X, 0, 0, 0, 0, 0, 0, 4, 0);
  const FXuint fixed = BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT;
  gotoButton = new FXButton(buttons, "Goto", nullptr, this, ID_GOTO, fixed, 0, 0, BUTTON_W, BUTTON_H);
  // Outside multi-plot mode the pointers set here stay null, and the methods that use them test
  // for that.
  if (multiPlotMode) {
    new FXButton(buttons, "OK", nullptr, this, ID_ACCEPT, fixed, 0, 0, BUTTON_W, BUTTON_H);
    multiPlotButton = new FXButton(buttons, "", nullptr, this, ID_ADD_TO_MULTI_PLOT, fixed, 0, 0, 245, BUTTON_H);
    clearSelectionsButton = new FXButton(buttons, "Clear selections", nullptr, this, ID_CLEAR_SELECTIONS, fixed, 0, 0, 175, BUTTON_H);
    selectAllButton = new FXButton(buttons, "Select All", nullptr, this, ID_SELECT_ALL, fixed, 0, 0, BUTTON_W, BUTTON_H);
    // Reads "(0/0)" for now, since the limit and the current count arrive with setData().
    refreshMultiPlotCaption(currentMultiPlot);
  }
  copyListButton = new FXButton(buttons, "Copy List", nullptr, this, ID_COPY_LIST, fixed, 0, 0, BUTTON_W, BUTTON_H);
  copyListButton->disable();
  searchTextLabel = new FXLabel(buttons, " ");
  new FXButton(buttons, "Cancel", nullptr, this, ID_CANCEL, fixed, 0, 0, BUTTON_W, BUTTON_H);
  if (showSearchAgain)
    new FXButton(buttons, "Search Again", nullptr, this, ID_SEARCH_AGAIN, fixed, 0, 0, BUTTON_W, BUTTON_H);
  // The list is still empty here, so this brings Goto and the multi-plot buttons into their
  // disabled state.
  if (multiPlotMode) onCmdClearSelections(nullptr, 0, nullptr);
  ScreenFit::resizeWithin(this, multiPlotMode ? 1200 : 1000, 600);
  ChangeWidgetColors::changeWidgetColors(this, colors);
}

PopUpMatLists::~PopUpMatLists() {}

void PopUpMatLists::refreshMultiPlotCaption(int count) {
  if (multiPlotButton)
    multiPlotButton->setText(FXString().format("Add to %s (%d/%d)", MULTI_PLOT_NAME, count, maxMultiPlot));
}

// The constructor sets exactly one of list and twoColumnList, so a null list means the other one
// exists.
int PopUpMatLists::rowCount() const { return list ? list->getNumItems() : twoColumnList->getNumItems(); }

// Gives -1 when the list is empty or has no current item, so callers can test for a negative row
// before indexing hits.
int PopUpMatLists::currentRow() const {
  const int n = rowCount();
  const int c = list ? list->getCurrentItem() : twoColumnList->getCurrentItem();
  return c >= 0 && c < n ? c : -1;
}

FXString PopUpMatLists::rowText(int row) const {
  return list ? list->getItemText(row) : twoColumnList->getItemText(row);
}

// Rebuilds the rows in the order of hits, which keeps row numbers valid as indices into hits. The
// first row becomes current and selected again; any earlier selection is lost.
void PopUpMatLists::fillRows() {
  if (list) list->clearItems();
  else twoColumnList->clearItems();
  // A one-column list would draw a kept TAB as a box; the two-column list
  // splits its rows at the TAB.
  for (const SearchResults& h : hits) {
    if (list) list->appendItem(FoxCompat::drawableText(withoutTabs(h.displayText)));
    else twoColumnList->appendItem(FoxCompat::drawableText(h.displayText));
  }
  // FOX treats an item index out of range as a fatal error, so item 0 must not be touched in an
  // empty list.
  if (hits.empty()) return;
  if (list) {
    list->setCurrentItem(0);
    list->selectItem(0);
  } else {
    twoColumnList->setCurrentItem(0);
    twoColumnList->selectItem(0);
  }
}

// Call this after the constructor and before the window is run. A null array or a count of 0 or
// less leaves the list empty, Copy List disabled and the reference pane unused.
void PopUpMatLists::setData(int countLimit, int n, const SearchResults* results,
                            bool referencePaneShown, unsigned char sep, int maxPlot,
                            int currentPlot, FXString searchText,
                            OutputOptions::Formatting format) {
  numResults = n > 0 && results ? n : 0;
  separator = sep;
  formatting = format;
  maxMultiPlot = maxPlot;
  currentMultiPlot = currentPlot;
  selectedRow = -1;
  sortOrder = orderByFillerEnabled ? SearchResults::NUMERIC_ASCENDING : SearchResults::ALPHABETICAL_ASCENDING;
  // Separator rows are not materials and are taken off the number in the title. With 12 results
  // and countLimit 0, two separators give 10; with countLimit 5, only the first five rows are
  // looked at, and one separator among them gives 4.
  int counted = countLimit < 1 ? numResults : (countLimit < numResults ? countLimit : numResults);
  int found = countLimit < 1 ? numResults : countLimit;
  for (int i = 0; i < counted; ++i)
    if (results[i].displayText == Material::BREAK_STRING) --found;
  setTitle(FXString().format("Search results (%d materials found)", found));
  if (numResults > 0) {
    hits.assign(results, results + numResults);
    fillRows();
    // Only now are both numbers of the caption known.
    if (multiPlotMode) refreshMultiPlotCaption(currentMultiPlot);
    showReferencePane = referencePaneShown;
    if (!referencePaneShown) referenceFrame->hide();
    if (twoColumnList) twoColumnList->getHeader()->enable();
    copyListButton->enable();
  }
  if (numResults > TALL_WINDOW_HITS) ScreenFit::resizeWithin(this, getWidth(), 800);
  if (!searchText.empty()) searchTextLabel->setText("(Search text = \"" + FoxCompat::labelText(searchText) + "\")");
  // Fills the detail fields for the first row at once; in multi-plot mode they wait for a click.
  if (!multiPlotMode) onCmdSingleClickMatList(nullptr, 0, nullptr);
}

// Each pointer may be null if the caller does not want that value. The row is checked against
// numResults, so no selection gives a material index of -1.
void PopUpMatLists::getData(long* materialIndex, bool* again, int* property) const {
  if (materialIndex)
    *materialIndex = selectedRow >= 0 && selectedRow < numResults ? hits[selectedRow].materialIndex : -1;
  if (again) *again = searchAgain;
  if (property) *property = propertyIndex;
}

// Also called directly with null arguments by other methods, so it takes the row from the list and
// not from the message.
long PopUpMatLists::onCmdSingleClickMatList(FXObject*, FXSelector, void*) {
  selectedRow = currentRow();
  if (selectedRow >= 0 && selectedRow < (int)hits.size()) {
    // Held by reference, so whatever completeShownTexts() fills in stays with the hit. It has to
    // run before the texts below are read.
    SearchResults& h = hits[selectedRow];
    h.completeShownTexts();
    compositionField->setText(UserLabels::getLabel(UserLabels::PLAIN_TEXT_ENCODING, formatting, h.compositionText));
    noteField->setText(UserLabels::getLabel(UserLabels::PLAIN_TEXT_ENCODING, formatting, h.materialNote));
    propertiesField->setText(FoxCompat::drawableText(h.availablePropertiesText));
    if (showReferencePane) {
      // Looks for a property symbol in the note behind its first '('. The lowest property index
      // whose symbol occurs anywhere in that text wins, so the order of the properties matters.
      // Without a match propertyIndex stays as it was.
      if (h.materialNote.find('(') >= 0) {
        const FXString after = h.materialNote.after('(');
        for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p)
          if (after.find(DefinePropNames::propName(DefinePropNames::SHORT_SYMBOL, p)) >= 0) {
            propertyIndex = p;
            break;
          }
      }
      FXString collected;
      FXString refs = h.matchedReferences;
      // One more section than there are line breaks. "A\nB\nA" has three sections and collects
      // "A\nB\n", as the repeated line is dropped; empty lines are skipped too.
      for (int k = 0; k < refs.contains('\n') + 1; ++k) {
        const FXString line = refs.section('\n', k);
        if (!line.empty() && collected.find(line + "\n") < 0) collected += line + "\n";
      }
      referencePane->setText(collected);
      adjustReferenceTxHeight();
    }
  }
  setButtonStates();
  return 1;
}

// Goto needs exactly one selected hit, adding and clearing need at least one, and Select All needs
// a row that is not selected yet.
void PopUpMatLists::setButtonStates() {
  int count = 0;
  if (list) {
    for (int i = 0; i < list->getNumItems(); ++i) count += list->isItemSelected(i) ? 1 : 0;
  } else {
    // The two-column list is browse-select, so outside multi-plot mode it counts as one selection
    // without asking the list.
    count = multiPlotMode ? 0 : 1;
  }
  if (count == 1) gotoButton->enable();
  else gotoButton->disable();
  for (FXButton* b : {multiPlotButton, clearSelectionsButton}) {
    if (!b) continue;
    if (count > 0) b->enable();
    else b->disable();
  }
  if (selectAllButton) {
    if (list && count < list->getNumItems()) selectAllButton->enable();
    else selectAllButton->disable();
  }
}

// Fits the pane to its text with one spare row, within 1 to 7 rows. Two text rows count as 3; with
// a line height of 15 and top and bottom margins of 2, the height is 3 * 15 + 4 + 4 = 53. It must
// run after the text is set, since it asks the pane for its rows.
void PopUpMatLists::adjustReferenceTxHeight() {
  int rows = referencePane->getNumRows() + 1;
  rows = rows < 1 ? 1 : (rows > MAX_REFERENCE_ROWS ? MAX_REFERENCE_ROWS : rows);
  int line = getApp()->getNormalFont()->getTextHeight("0");
  if (line < 10) line = 10;
  referencePane->setHeight(rows * line + 2 * referencePane->getMarginTop() + 2 * referencePane->getMarginBottom());
  recalc();
}

long PopUpMatLists::onCmdDoubleClickMatList(FXObject*, FXSelector, void*) {
  selectedRow = currentRow();
  // A separator row stands for no material, so a double click on it leaves the window open.
  // ID_ACCEPT ends the modal loop with a true result.
  if (selectedRow >= 0 && rowText(selectedRow).trim() != Material::BREAK_STRING)
    handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

long PopUpMatLists::onCmdGotoMat(FXObject*, FXSelector, void*) {
  onCmdSingleClickMatList(nullptr, 0, nullptr);
  // The call above refreshed selectedRow; with no current row it is -1 and the window stays open.
  if (selectedRow != -1) handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

// Closes the window the same way as choosing a hit; only the searchAgain flag from getData() tells
// the two apart.
long PopUpMatLists::onCmdSearchAgain(FXObject*, FXSelector, void*) {
  searchAgain = true;
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

long PopUpMatLists::onCmdCopyList(FXObject*, FXSelector, void*) {
  // The hits as found, TABs kept, so the columns survive a paste into a sheet.
  FXString all;
  // Takes every row, selected or not, and reads hits because the one-column list has lost its
  // TABs.
  for (int i = 0; i < rowCount() && i < (int)hits.size(); ++i) all += hits[i].displayText + "\n";
  if (all.empty()) return 1;
  copyText->setText(all);
  copyText->setSelection(0, all.length());
  copyText->handle(this, FXSEL(SEL_COMMAND, FXText::ID_COPY_SEL), nullptr);
  return 1;
}

// Collects the selected hits as material indices, each followed by the separator, for instance
// "12;40;". The window stays open.
long PopUpMatLists::onCmdAddToMultiPlotData(FXObject*, FXSelector, void*) {
  if (!list) return 1;
  // Starts from the count given to setData() and an empty string on each press, so pressing twice
  // does not add the same hits twice. With a limit of 10, 8 already there and 4 selected, two are
  // taken, two are skipped and the caption shows (10/10).
  int count = currentMultiPlot, skipped = 0;
  multiPlotSelection = FXString();
  for (int i = 0; i < list->getNumItems() && i < (int)hits.size(); ++i) {
    if (!list->isItemSelected(i)) continue;
    if (count < maxMultiPlot) {
      multiPlotSelection += FXString().format("%ld%c", hits[i].materialIndex, separator);
      ++count;
    } else {
      ++skipped;
    }
  }
  if (skipped > 0)
    Utilities_voru::ThemedMessageBox(
        this, colors, MULTI_PLOT_NAME,
        FXString().format("You can only add %d materials to the %s materials. %d were skipped over.",
                          maxMultiPlot, MULTI_PLOT_NAME, skipped));
  refreshMultiPlotCaption(count);
  return 1;
}

long PopUpMatLists::onCmdSelectAll(FXObject*, FXSelector, void*) {
  if (list)
    for (int i = 0; i < list->getNumItems(); ++i) list->selectItem(i);
  // selectItem() sends no message unless asked to, so the buttons have to be updated by hand.
  setButtonStates();
  return 1;
}

long PopUpMatLists::onCmdClearSelections(FXObject*, FXSelector, void*) {
  if (list)
    for (int i = 0; i < list->getNumItems(); ++i) list->deselectItem(i);
  setButtonStates();
  return 1;
}

// Moves the row itself for Up and Down and returns 1, so that the list does not move a second
// time. Other keys return 0 and are left to the list.
long PopUpMatLists::onCmdKeyPress(FXObject*, FXSelector, void* ptr) {
  const FXEvent* e = (const FXEvent*)ptr;
  if (!e || (e->code != KEY_Up && e->code != KEY_Down)) return 0;
  const int next = currentRow() + (e->code == KEY_Up ? -1 : 1);
  // At either end the row stays put. With no current row, Down gives -1 + 1 = 0 and goes to the
  // first row, if there is one.
  if (next >= 0 && next < rowCount()) {
    if (list) {
      list->killSelection();
      list->setCurrentItem(next);
      list->selectItem(next);
      list->makeItemVisible(next);
    } else {
      twoColumnList->killSelection();
      twoColumnList->setCurrentItem(next);
      twoColumnList->selectItem(next);
      twoColumnList->makeItemVisible(next);
    }
  }
  onCmdSingleClickMatList(nullptr, 0, nullptr);
  return 1;
}

// A new width wraps the reference text differently, so its height is worked out again. Returning 0
// reports the event as not handled.
long PopUpMatLists::onCmdResize(FXObject*, FXSelector, void*) {
  adjustReferenceTxHeight();
  update();
  return 0;
}

long PopUpMatLists::onCmdClickedHeader(FXObject*, FXSelector, void* ptr) {
  // FXHeader passes the index of the clicked column in the message pointer itself.
  const int column = (int)(FXival)ptr;
  if (column == 1 && !orderByFillerEnabled) return 1;
  reorderLists(column);
  return 1;
}

long PopUpMatLists::onCmdClickedHeaderButton(FXObject*, FXSelector, void*) {
  reorderLists(0);
  return 1;
}

// Sorts hits, then refills the list and reselects its first row, so selectedRow and the detail
// fields match the new order.
void PopUpMatLists::reorderLists(int column) {
  // Keeps further header clicks out until the sort and refill are done; the last line enables it
  // again.
  if (twoColumnList) twoColumnList->getHeader()->disable();
  getApp()->beginWaitCursor();
  const bool byFiller = orderByFillerEnabled && column == 1;
  // A click on another column keeps the present order, a repeated click reverses it. With filler
  // ordering, the first click on column 1 sorts ascending and the second descending. Without it,
  // lastSortColumn starts at 0, so the first click on column 0 already turns ascending into
  // descending.
  if (column != lastSortColumn) {
    lastSortColumn = column;
  } else if (byFiller) {
    sortOrder = sortOrder == SearchResults::NUMERIC_ASCENDING ? SearchResults::NUMERIC_DESCENDING
                                                              : SearchResults::NUMERIC_ASCENDING;
  } else {
    sortOrder = sortOrder == SearchResults::ALPHABETICAL_ASCENDING ? SearchResults::ALPHABETICAL_DESCENDING
                                                                   : SearchResults::ALPHABETICAL_ASCENDING;
  }
  if (!hits.empty()) {
    if (byFiller) Utilities_voru::orderSearchResultsByFillerLoading((int)hits.size(), hits.data(), sortOrder);
    else Utilities_voru::orderSearchResultsAlphabetically((int)hits.size(), hits.data(), sortOrder);
  }
  fillRows();
  onCmdSingleClickMatList(nullptr, 0, nullptr);
  getApp()->endWaitCursor();
  if (twoColumnList) twoColumnList->getHeader()->enable();
}
