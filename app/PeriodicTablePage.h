// The first page of the main window's switcher: the periodic table's grid
// filling the page and the two f-block rows laid over its bottom.  Every
// layout of the page places the f-block again from the grid as it is then,
// so that the rows follow the grid when the page is shown, the window
// changes size or the program font changes.
#pragma once

#include "base/FoxCompat.h"

class PeriodicTablePage : public FXVerticalFrame {
  FXDECLARE(PeriodicTablePage)

protected:
  PeriodicTablePage() {}

public:
  explicit PeriodicTablePage(FXComposite* parent);
  virtual ~PeriodicTablePage() {}

  /// The grid, the f-block grid over it and one element cell of the grid,
  /// whose size every cell has.
  void setParts(FXMatrix* grid, FXMatrix* fBlock, FXWindow* cell);

  virtual void create();
  virtual FXint getDefaultWidth();
  virtual FXint getDefaultHeight();
  virtual void layout();

private:
  FXMatrix* grid = nullptr;
  FXMatrix* fBlock = nullptr;
  FXWindow* cell = nullptr;
};
