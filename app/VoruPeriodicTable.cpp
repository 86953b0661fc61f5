#include "app/VoruPeriodicTable.h"

#include "model/Elements.h"

namespace {

// The grid is written down as runs: n consecutive elements starting at a
// given element index, or n consecutive labels starting at a label number.
struct Run {
  bool elements;
  int first;
  int n;
};

void append(VoruPeriodicTable::Cell* cells, int& at, const Run& run) {
  for (int i = 0; i < run.n; ++i) {
    VoruPeriodicTable::Cell& c = cells[at++];
    c.element = run.elements ? run.first + i : -1;
    c.label = run.elements ? -1 : run.first + i;
    c.legend = -1;
    c.kind = run.elements ? VoruPeriodicTable::ELEMENT_CELL : VoruPeriodicTable::LABEL_CELL;
    if (!run.elements && c.label >= 37 && c.label <= 39) {
      c.kind = VoruPeriodicTable::LEGEND_CELL;
      c.legend = c.label - 37;
    }
  }
}

}  // namespace

void VoruPeriodicTable::gridCells(bool alternate, Cell cells[NUM_GRID_CELLS]) {
  const int period6Group3 = alternate ? 70 : 56;  // Lu or La
  const int period7Group3 = alternate ? 102 : 88;  // Lr or Ac
  const Run runs[] = {
      {false, 0, 18},                                    // group numbers 1 and 18
      {true, 0, 1},   {false, 18, 16}, {true, 1, 1},     // H, labels, He
      {true, 2, 2},   {false, 34, 10}, {true, 4, 6},     // Li Be, legend row, B to Ne
      {true, 10, 2},  {false, 44, 10}, {true, 12, 6},    // Na Mg, groups 3-12, Al to Ar
      {true, 18, 18},                                    // K to Kr
      {true, 36, 18},                                    // Rb to Xe
      {true, 54, 2},  {true, period6Group3, 1}, {true, 71, 15},  // Cs Ba, La/Lu, Hf to Rn
      {true, 86, 2},  {true, period7Group3, 1}, {false, 54, 15}, // Fr Ra, Ac/Lr, fillers
      {false, 69, 18},                                   // room for the f-block
      {false, 87, 11}};
  int at = 0;
  for (const Run& run : runs) append(cells, at, run);
}

void VoruPeriodicTable::fBlockElements(bool alternate, int elements[NUM_F_BLOCK_CELLS]) {
  const int firstRow = alternate ? 56 : 57;   // La or Ce
  const int secondRow = alternate ? 88 : 89;  // Ac or Th
  for (int i = 0; i < NUM_F_BLOCK_COLUMNS; ++i) {
    elements[i] = firstRow + i;
    elements[NUM_F_BLOCK_COLUMNS + i] = secondRow + i;
  }
}

int VoruPeriodicTable::labelGroup(int label) {
  if (label == 0) return 1;
  if (label == 17) return 18;
  if (label == 18) return 2;
  if (label >= 29 && label <= 33) return label - 16;  // 13 to 17
  if (label >= 44 && label <= 53) return label - 41;  // 3 to 12
  return 0;
}

FXString VoruPeriodicTable::labelText(int label) {
  const int group = labelGroup(label);
  FXString text;
  if (label == 0 || label == 17)
    text.format("%d", group);
  else if (group > 0)
    text.format(" \n%d", group);
  else if (label == 78)
    text = " \n ";
  else if (label == 97)
    text = " ";
  return text;
}

FXString VoruPeriodicTable::groupToolTip(int group) {
  switch (group) {
    case 1: return "hydrogen and alkali metals";
    case 2: return "alkaline earth metals";
    case 11: return "transition or coinage metals";
    case 12: return "metals";
    case 13: return "boron group";
    case 14: return "carbon group";
    case 15: return "pnictogens or nitrogen group";
    case 16: return "chalcogens or oxygen family";
    case 17: return "halogens";
    case 18: return "noble gases";
    default: return group >= 3 && group <= 10 ? "transition metals" : "";
  }
}

FXString VoruPeriodicTable::elementLabel(int element) {
  FXString text;
  const int z = element + 1;
  text.format(z < 10 ? "%s\n %d " : "%s\n%d", Elements::getSymbol(element).text(), z);
  return text;
}

FXString VoruPeriodicTable::fBlockLabel(int element) {
  FXString text;
  text.format("%s\n%d", Elements::getSymbol(element).text(), element + 1);
  return text;
}

FXString VoruPeriodicTable::legendText(int legend) {
  switch (legend) {
    case LEGEND_SOLID: return "Solid";
    case LEGEND_LIQUID: return "Liquid";
    case LEGEND_GAS: return "Gas";
    default: return "";
  }
}

VoruPeriodicTable::Box VoruPeriodicTable::fBlockBox(const Box& grid, int cellWidth, int cellHeight) {
  const int unlaid = 30;
  const int w = cellWidth > 0 && cellHeight > 0 ? cellWidth : unlaid;
  const int h = cellWidth > 0 && cellHeight > 0 ? cellHeight : unlaid;
  return Box{grid.x + 7 * w / 2, grid.y + grid.height - 2 * h, NUM_F_BLOCK_COLUMNS * w, 2 * h};
}
