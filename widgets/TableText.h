// A text widget for tables whose columns are parted by tabs: its tab stops
// lie as far apart as the widest cell before a tab and a gap, so that every
// tab shows as room and the columns line up in any font.  The text itself
// keeps its tabs (a copy holds them as they are).
#pragma once

#include <functional>

#include "base/FoxCompat.h"

class TableText : public FXText {
  FXDECLARE(TableText)

public:
  /// Blanks between the widest cell and the next tab stop.
  static constexpr int GAP_COLUMNS = 2;

  TableText(FXComposite* parent, FXObject* target = nullptr, FXSelector selector = 0,
            FXuint options = 0);

  /// Tab columns (each as wide as a blank) for the text: at least `fewest`,
  /// and enough that the widest cell followed by a tab, `cellWidth` wide,
  /// leaves GAP_COLUMNS blanks before the next stop.
  static int tabColumnsFor(const FXString& text, const std::function<int(const FXchar*, int)>& cellWidth,
                           int blankWidth, int fewest);

  virtual void create();
  virtual void setText(const FXchar* text, FXint n, FXbool notify = FALSE);
  virtual void setText(const FXString& text, FXbool notify = FALSE);

protected:
  TableText() {}

private:
  void fitTabStops();

  int fewestTabColumns = 8;  ///< the toolkit's own stops, for text with narrow cells
};
