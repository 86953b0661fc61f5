// The client area of the main window: tab buttons over a switcher whose
// first page is the periodic table and whose other pages hold the material
// list boxes; the information fields below.
#include "app/Voru.h"

#include "app/PeriodicTablePage.h"
#include "app/VoruStackedLists.h"
#include "widgets/FittedButton.h"
#include "widgets/FittedLabel.h"

namespace {

const FXuint FILL_CELL = LAYOUT_FILL_X | LAYOUT_FILL_Y | LAYOUT_FILL_COLUMN | LAYOUT_FILL_ROW;
constexpr int LIST_TITLE_LINES = 3;  ///< a list's title and count at the largest font
const FXuint FLAT_BUTTON = BUTTON_TOOLBAR | FRAME_RAISED | JUSTIFY_CENTER_X | JUSTIFY_CENTER_Y |
                           LAYOUT_FILL_X | LAYOUT_FILL_Y;

}  // namespace

void Voru::layoutMaterialsTabs(FXVerticalFrame* frame) {
  // Each row of tabs as high as its captions need: at a large font one
  // caption of many lines leaves the other rows their own height.
  FXMatrix* tabButtonMatrix = new FXMatrix(
      frame, 5, MATRIX_BY_COLUMNS | PACK_UNIFORM_WIDTH | FRAME_SUNKEN | LAYOUT_FILL_X,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  tabSwitcher = new FXSwitcher(frame, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  // At a large font the cells may need more room than the window has: the
  // table then scrolls, and no symbol is cut.
  FXScrollWindow* tableScroll = new FXScrollWindow(tabSwitcher, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0);
  periodicTablePage = new PeriodicTablePage(tableScroll);
  layoutPeriodicTable(periodicTablePage);
  periodicTablePage->setParts(periodicTableMatrix, fBlockMatrix, elementButtons[0]->getParent());
  layoutListBoxPages(frame, tabButtonMatrix);
  tabPages[0]->hide();  // the periodic table stands for the Elements list
}

FXButton* Voru::addElementCell(FXComposite* grid, int element, const FXString& label) {
  FXVerticalFrame* cell =
      new FXVerticalFrame(grid, FRAME_LINE | FILL_CELL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  FXButton* button = new FXButton(cell, label, nullptr, this, ID_ELEMENT_FIRST + element,
                                  FLAT_BUTTON, 0, 0, 0, 0, 0, 0, 0, 0);
  elementButtons[element] = button;
  return button;
}

void Voru::layoutPeriodicTable(FXComposite* page) {
  const bool alternate = alternatePeriodicTableCheck->getCheck() != FALSE;
  periodicTableMatrix =
      new FXMatrix(page, VoruPeriodicTable::NUM_COLUMNS,
                   MATRIX_BY_COLUMNS | PACK_UNIFORM_WIDTH | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0,
                   0, 0, 0, 0, 0, 0, 0);
  VoruPeriodicTable::Cell cells[VoruPeriodicTable::NUM_GRID_CELLS];
  VoruPeriodicTable::gridCells(alternate, cells);
  for (const VoruPeriodicTable::Cell& c : cells) {
    if (c.kind == VoruPeriodicTable::ELEMENT_CELL) {
      addElementCell(periodicTableMatrix, c.element, VoruPeriodicTable::elementLabel(c.element));
    } else if (c.kind == VoruPeriodicTable::LEGEND_CELL) {
      FXVerticalFrame* cell = new FXVerticalFrame(periodicTableMatrix, FRAME_LINE | FILL_CELL, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0);
      phaseColorButtons[c.legend] =
          new FXButton(cell, VoruPeriodicTable::legendText(c.legend), nullptr, this,
                       ID_PHASE_COLOR, FLAT_BUTTON, 0, 0, 0, 0, 0, 0, 0, 0);
    } else {
      periodicTableLabels[c.label] = new FXLabel(
          periodicTableMatrix, VoruPeriodicTable::labelText(c.label), nullptr, FILL_CELL);
    }
  }
  // The f-block rows lie over the bottom of the grid; the page places
  // them whenever it lays the grid out.
  fBlockMatrix = new FXMatrix(page, VoruPeriodicTable::NUM_F_BLOCK_COLUMNS,
                              MATRIX_BY_COLUMNS | PACK_UNIFORM_WIDTH | LAYOUT_EXPLICIT, 0, 0, 0, 0,
                              0, 0, 0, 0, 0, 0);
  int fBlock[VoruPeriodicTable::NUM_F_BLOCK_CELLS];
  VoruPeriodicTable::fBlockElements(alternate, fBlock);
  for (int element : fBlock)
    addElementCell(fBlockMatrix, element, VoruPeriodicTable::fBlockLabel(element));
}

void Voru::layoutListBoxPages(FXVerticalFrame* frame, FXMatrix* tabButtonMatrix) {
  VoruStackedLists::Pair pairs[VoruStackedLists::MAX_PAIRS];
  const int numPairs = VoruStackedLists::collect(tabs, pairs);
  FXVerticalFrame* pairFrames[VoruStackedLists::MAX_PAIRS] = {};

  for (int t = 0; t < TabIDs::NUM_TABS; ++t) {
    const TabIDs::TabStruct& tab = tabs[t];
    const int k = FXMIN(FXMAX(tab.numListBoxes, 0), TabIDs::MAX_LIST_BOXES_PER_TAB);
    FXComposite* parent = t == 0 ? static_cast<FXComposite*>(frame) : tabSwitcher;
    FXMatrix* page = new FXMatrix(
        parent, FXMAX(k, 1),
        MATRIX_BY_COLUMNS | LAYOUT_FILL_X | LAYOUT_FILL_Y | (tab.useWidths ? 0 : PACK_UNIFORM_WIDTH),
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    tabPages[t] = page;
    // Written as the definitions write labels ("&&" for "&"); broken into
    // more lines when a large font leaves a line wider than the button.
    FXString caption = tab.title;
    tabButtons[t] = new FittedButton(tabButtonMatrix, caption.substitute("&&", "&", true), this, ID_MAT_TAB_BUTTON,
                                     FRAME_RAISED | JUSTIFY_CENTER_X | JUSTIFY_CENTER_Y | FILL_CELL);

    FXHorizontalFrame* columns[TabIDs::MAX_LIST_BOXES_PER_TAB] = {};
    if (tab.useWidths)
      for (int i = 0; i < k; ++i) {
        FXSpring* spring = new FXSpring(page, FILL_CELL, tab.widths[i], 0, 0, 0, 0, 0, 0, 0, 0, 0);
        columns[i] = new FXHorizontalFrame(spring, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0,
                                           0, 0, 0, 0, 0);
      }
    for (int i = 0; i < k; ++i) {
      const int id = tab.listBoxIds[i];
      if (id < 0 || id >= ListBoxIDs::NUM_LIST_BOXES || matLists[id]) continue;
      FXComposite* container = tab.useWidths ? static_cast<FXComposite*>(columns[i]) : page;
      const int upper = VoruStackedLists::find(pairs, numPairs, id, true);
      const int lower = VoruStackedLists::find(pairs, numPairs, id, false);
      if (upper >= 0) {
        pairFrames[upper] =
            new FXVerticalFrame(container, FILL_CELL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        container = pairFrames[upper];
      } else if (lower >= 0 && pairFrames[lower]) {
        container = pairFrames[lower];
      }
      listBoxPanels[id] =
          new FXVerticalFrame(container, FILL_CELL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
      countLabels[id] = new FittedLabel(listBoxPanels[id], LIST_TITLE_LINES, JUSTIFY_CENTER_X | LAYOUT_FILL_X);
      showListTitle(id, _listBoxDefinition[id].title);
      listBoxFrames[id] = new FXVerticalFrame(listBoxPanels[id],
                                              FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X |
                                                  LAYOUT_FILL_Y,
                                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
      matLists[id] = new FXList(listBoxFrames[id], this, ID_MAT_LIST,
                                LIST_SINGLESELECT | LAYOUT_FILL_X | LAYOUT_FILL_Y);
    }
  }
}

void Voru::addInformationFields(FXVerticalFrame* frame) {
  const char* const tips[3] = {"list of available properties for the currently highlighted material",
                               "composition for the currently highlighted material",
                               "material note for the currently highlighted material"};
  FXTextField** const fields[3] = {&availablePropertiesField, &compositionField,
                                   &materialNoteField};
  for (int i = 0; i < 3; ++i) {
    FXTextField* field =
        new FXTextField(frame, 10, nullptr, 0,
                        TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X, 0, 0, 0,
                        0, 4, 4, 4, 4);
    field->setTipText(tips[i]);
    field->hide();
    *fields[i] = field;
  }
  // Hidden helpers through which texts reach the clipboard.
  clipboardNameField = new FXTextField(frame, 100, nullptr, 0, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0,
                                       0, 2, 2, 2, 2);
  clipboardWeightField = new FXTextField(frame, 100, nullptr, 0, FRAME_SUNKEN | FRAME_THICK, 0, 0,
                                         0, 0, 2, 2, 2, 2);
  clipboardNameField->hide();
  clipboardWeightField->hide();
}
