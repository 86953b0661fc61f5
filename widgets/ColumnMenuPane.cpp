/*
 * Arranges the children of a menu pane in columns. startColumn() adds a vertical separator as an
 * ordinary child and remembers it; measureColumns() walks the child list and cuts it at those
 * separators. The default sizes and layout() measure afresh on each call, so items shown or hidden
 * in between are accounted for.
 */
#include "widgets/ColumnMenuPane.h"

#include <algorithm>

namespace {
// Room on either side of the line between two columns.
constexpr FXint LINE_PADDING = 3;
}  // namespace

FXIMPLEMENT(ColumnMenuPane, FXMenuPane, nullptr, 0)

ColumnMenuPane::ColumnMenuPane(FXWindow* owner, FXuint options) : FXMenuPane(owner, options) {}

void ColumnMenuPane::startColumn() {
  columnLines.push_back(new FXVerticalSeparator(this, SEPARATOR_GROOVE | LAYOUT_FILL_Y, 0, 0, 0, 0, LINE_PADDING,
                                                LINE_PADDING, 0, 0));
}

bool ColumnMenuPane::isColumnLine(FXWindow* w) const {
  return std::find(columnLines.begin(), columnLines.end(), w) != columnLines.end();
}

// Items 80 and 120 wide, a line, then an item 60 wide, all 20 high, give columns of 120 x 40 and
// 60 x 20. A pane without lines, or without items, still yields one column, so back() is valid
// here.
std::vector<ColumnMenuPane::Column> ColumnMenuPane::measureColumns() {
  std::vector<Column> columns;
  columns.push_back(Column{getFirst(), nullptr, 0, 0});
  for (FXWindow* w = getFirst(); w; w = w->getNext()) {
    if (isColumnLine(w)) {
      columns.back().end = w;
      columns.push_back(Column{w->getNext(), nullptr, 0, 0});
      continue;
    }
    if (!w->shown()) continue;
    Column& c = columns.back();
    c.width = FXMAX(c.width, w->getDefaultWidth());
    c.height += w->getDefaultHeight();
  }
  return columns;
}

FXint ColumnMenuPane::getDefaultWidth() {
  FXint width = 0;
  for (const Column& c : measureColumns()) width += c.width + (c.end ? c.end->getDefaultWidth() : 0);
  return width + 2 * border;
}

FXint ColumnMenuPane::getDefaultHeight() {
  FXint height = 0;
  for (const Column& c : measureColumns()) height = FXMAX(height, c.height);
  return height + 2 * border;
}

void ColumnMenuPane::layout() {
  const std::vector<Column> columns = measureColumns();
  const FXint innerHeight = getHeight() - 2 * border;
  FXint x = border;
  for (size_t i = 0; i < columns.size(); ++i) {
    const Column& c = columns[i];
    // The last column takes what the pane has beyond the columns' needs.
    FXint width = c.width;
    // In a pane 300 wide with a border of 2, a last column starting at 200 has 98 left: one that
    // needs 60 gets 98, one that needs 120 keeps 120.
    if (i + 1 == columns.size()) width = FXMAX(width, getWidth() - border - x);
    FXint y = border;
    for (FXWindow* w = c.first; w && w != c.end; w = w->getNext()) {
      if (!w->shown()) continue;
      const FXint h = w->getDefaultHeight();
      w->position(x, y, width, h);
      y += h;
    }
    x += width;
    if (c.end) {
      const FXint lineWidth = c.end->getDefaultWidth();
      c.end->position(x, border, lineWidth, innerHeight);
      x += lineWidth;
    }
  }
  flags &= ~FLAG_DIRTY;
}
