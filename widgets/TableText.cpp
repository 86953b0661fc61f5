/*
 * Derives the distance of the tab stops from the text: create() and both forms of setText() end in
 * fitTabStops(), which measures cells in the widget's font and lets tabColumnsFor() turn the
 * widest into columns. A text set before the font exists is measured by create().
 */
#include "widgets/TableText.h"

#include <algorithm>

FXIMPLEMENT(TableText, FXText, nullptr, 0)

TableText::TableText(FXComposite* parent, FXObject* target, FXSelector selector, FXuint options)
    : FXText(parent, target, selector, options) {
  // Read before any fitting, so that a later text with narrow cells returns to this distance.
  fewestTabColumns = getTabColumns();
}

int TableText::tabColumnsFor(const FXString& text, const std::function<int(const FXchar*, int)>& cellWidth,
                             int blankWidth, int fewest) {
  if (blankWidth < 1) return fewest;
  int widest = -1;
  const FXchar* s = text.text();
  const int n = text.length();
  int cellStart = 0;
  for (int i = 0; i < n; ++i) {
    if (s[i] == '\n') {
      cellStart = i + 1;
    } else if (s[i] == '\t') {
      // Only a cell ended by a tab counts; the last one on a line has no stop to reach.
      widest = std::max(widest, cellWidth(s + cellStart, i - cellStart));
      cellStart = i + 1;
    }
  }
  if (widest < 0) return fewest;
  // Rounded up: 50 pixels with blanks of 6 take 9 columns, and 11 with the gap.
  const int columns = (widest + blankWidth - 1) / blankWidth + GAP_COLUMNS;
  return std::max(fewest, columns);
}

void TableText::create() {
  FXText::create();
  fitTabStops();
}

void TableText::setText(const FXchar* text, FXint n, FXbool notify) {
  FXText::setText(text, n, notify);
  fitTabStops();
}

void TableText::setText(const FXString& text, FXbool notify) { setText(text.text(), text.length(), notify); }

// Measured as the widget lays its text out: character by character.
void TableText::fitTabStops() {
  FXFont* shown = getFont();
  if (!shown || !shown->id()) return;  // measured once the font exists
  int asciiWidths[128];
  std::fill(asciiWidths, asciiWidths + 128, -1);
  auto cellWidth = [&](const FXchar* cell, int length) {
    int width = 0;
    for (int i = 0; i < length;) {
      const unsigned char c = (unsigned char)cell[i];
      if (c < 128) {
        if (asciiWidths[c] < 0) asciiWidths[c] = shown->getCharWidth(c);
        width += asciiWidths[c];
        ++i;
      } else {
        // At least one byte, or the loop would not advance.
        const int k = std::max(1, FoxCompat::utf8CharLength(cell + i, length - i));
        width += shown->getTextWidth(cell + i, k);
        i += k;
      }
    }
    return width;
  };
  const int columns = tabColumnsFor(getText(), cellWidth, shown->getTextWidth(" ", 1), fewestTabColumns);
  if (columns != getTabColumns()) setTabColumns(columns);
}
