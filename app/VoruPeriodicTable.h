// The arrangement of the periodic table on the first page of the main
// window: an 18-column grid of element cells, header and filler labels and
// the three phase-legend cells, and the two f-block rows laid over its
// bottom.  Pure description; the main window turns it into widgets.
#pragma once

#include "base/FoxCompat.h"

class VoruPeriodicTable {
public:
  static constexpr int NUM_COLUMNS = 18;
  static constexpr int NUM_LABELS = 98;
  static constexpr int NUM_F_BLOCK_COLUMNS = 14;
  static constexpr int NUM_F_BLOCK_CELLS = 28;
  /// Cells of the main grid: ten rows, the last one 11 cells long.
  static constexpr int NUM_GRID_CELLS = 9 * NUM_COLUMNS + 11;

  enum CellKind { ELEMENT_CELL, LABEL_CELL, LEGEND_CELL };
  /// The three legend cells, in grid order.
  enum LegendPhase { LEGEND_SOLID = 0, LEGEND_LIQUID = 1, LEGEND_GAS = 2 };

  struct Cell {
    CellKind kind;
    int element;  ///< element index (atomic number - 1) of an element cell, else -1
    int label;    ///< label number 0 to 97 of a label or legend cell, else -1
    int legend;   ///< LegendPhase of a legend cell, else -1
  };

  /// The cells of the main grid row by row, left to right.  The standard
  /// layout puts La and Ac under Y, the alternate one Lu and Lr.
  static void gridCells(bool alternate, Cell cells[NUM_GRID_CELLS]);

  /// Element indices of the f-block grid: its first row, then its second.
  static void fBlockElements(bool alternate, int elements[NUM_F_BLOCK_CELLS]);

  /// Text of a filler or header label (most are empty).
  static FXString labelText(int label);

  /// The group (1 to 18) a header label names, or 0 for other labels.
  static int labelGroup(int label);

  /// Tool tip of a group-number label.
  static FXString groupToolTip(int group);

  /// Button text of an element in the main grid: symbol, line break and
  /// atomic number, padded with a blank on each side below 10.
  static FXString elementLabel(int element);

  /// Button text of an element in the f-block grid.
  static FXString fBlockLabel(int element);

  /// The legend captions "Solid", "Liquid", "Gas".
  static FXString legendText(int legend);

  struct Box {
    int x, y, width, height;
  };
  /// Where the f-block grid lies over the main grid (in the page's
  /// coordinates), from the size of one element cell: over the bottom two
  /// cell heights, from half-way into the fourth column, 14 cells wide.
  /// A grid not laid out yet counts its cells 30 pixels square.
  static Box fBlockBox(const Box& grid, int cellWidth, int cellHeight);
};
