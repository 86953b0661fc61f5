// A menu pane whose items stand in columns side by side, for a menu too
// long to open beside its title on a screen of ordinary height.  The items
// stay children of the pane itself, so that commands close it, cascades
// open from it and the arrow keys walk through it as in any menu.
#pragma once

#include <vector>

#include "base/FoxCompat.h"

class ColumnMenuPane : public FXMenuPane {
  FXDECLARE(ColumnMenuPane)

protected:
  ColumnMenuPane() {}

public:
  explicit ColumnMenuPane(FXWindow* owner, FXuint options = 0);
  virtual ~ColumnMenuPane() {}

  /// The items added after this call stand in a new column, right of a
  /// line that ends the column before.
  void startColumn();

  virtual FXint getDefaultWidth();
  virtual FXint getDefaultHeight();
  virtual void layout();

private:
  struct Column {
    FXWindow* first;  ///< first item of the column
    FXWindow* end;    ///< the line after its last item, or null
    FXint width, height;
  };
  /// The columns with the sizes their shown items ask for.
  std::vector<Column> measureColumns();
  bool isColumnLine(FXWindow* w) const;

  std::vector<FXWindow*> columnLines;
};
