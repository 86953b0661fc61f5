/*
 * Lays the f-block over the periodic table's grid on one page. setParts() hands over the windows
 * and asks for a new layout; layout() then fills the page with the grid and places the f-block
 * from the grid's new box and the cell size.
 */
#include "app/PeriodicTablePage.h"

#include "app/VoruPeriodicTable.h"

FXIMPLEMENT(PeriodicTablePage, FXVerticalFrame, nullptr, 0)

PeriodicTablePage::PeriodicTablePage(FXComposite* parent)
    : FXVerticalFrame(parent, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) {}

void PeriodicTablePage::setParts(FXMatrix* g, FXMatrix* f, FXWindow* c) {
  grid = g;
  fBlock = f;
  cell = c;
  recalc();
}

void PeriodicTablePage::create() {
  FXVerticalFrame::create();
  // Raised so that the overlapping grid does not hide it.
  if (fBlock) fBlock->raise();
}

// The f-block lies over the grid's own bottom rows: the page needs only
// what the grid needs.
FXint PeriodicTablePage::getDefaultWidth() {
  return grid ? grid->getDefaultWidth() : FXVerticalFrame::getDefaultWidth();
}

FXint PeriodicTablePage::getDefaultHeight() {
  return grid ? grid->getDefaultHeight() : FXVerticalFrame::getDefaultHeight();
}

void PeriodicTablePage::layout() {
  if (!grid || !fBlock || !cell) {
    FXVerticalFrame::layout();
    return;
  }
  grid->position(0, 0, getWidth(), getHeight());
  const VoruPeriodicTable::Box box = VoruPeriodicTable::fBlockBox(
      {grid->getX(), grid->getY(), grid->getWidth(), grid->getHeight()}, cell->getWidth(), cell->getHeight());
  fBlock->position(box.x, box.y, box.width, box.height);
  // The base layout is bypassed here, so the dirty mark has to be cleared by hand.
  flags &= ~FLAG_DIRTY;
}
