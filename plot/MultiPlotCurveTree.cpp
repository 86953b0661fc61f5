// The multi-curve tree's rows, checks, highlight and drawn list.
#include "plot/MultiPlotCurveTree.h"

#include "plot/MakePlotImage.h"

MultiPlotCurveTree::MultiPlotCurveTree(const FXArray<PlotData>& curves) {
  plotData.no(curves.no());
  for (FXint i = 0; i < curves.no(); ++i) plotData[i] = curves[i];
  // The rows must exist before resetChecks, which sizes the check vectors by them.
  build();
  resetChecks();
}

void MultiPlotCurveTree::build() {
  // Materials are counted ahead of the rows because multipleMaterials() decides whether material
  // rows exist and how deep the phases sit. A run of equal ids counts once, so 5, 5, 7 give 2;
  // curves of one material must therefore arrive together.
  FXlong previousId = -1;
  for (FXint j = 0; j < plotData.no(); ++j) {
    if (plotData[j].getMaterialUniqueID() != previousId || j == 0) ++materials;
    previousId = plotData[j].getMaterialUniqueID();
  }
  FXlong materialId = -1;
  int phaseIndex = -1;
  int materialRow = -1, phaseRow = -1;
  for (FXint j = 0; j < plotData.no(); ++j) {
    const PlotData& c = plotData[j];
    if (c.getMaterialUniqueID() != materialId || j == 0) {
      materialId = c.getMaterialUniqueID();
      if (multipleMaterials()) {
        Row r;
        r.kind = MATERIAL_ROW;
        r.text = c.getMaterialName();
        materialRow = (int)rowList.size();
        materialRows.push_back(materialRow);
        rowList.push_back(r);
      }
      phaseIndex = -1;
      phaseRow = -1;
    }
    bool phaseIsNew = false;
    // phaseRow < 0 forces a new row for a material's first curve, even if its phase index equals
    // the -1 set at the reset.
    if (c.getPhaseIndex() != phaseIndex || phaseRow < 0) {
      Row r;
      r.kind = PHASE_HEAD_ROW;
      r.isPhase = true;
      r.level = multipleMaterials() ? 1 : 0;
      r.parent = multipleMaterials() ? materialRow : -1;
      r.text = c.getPhaseName();
      phaseRow = (int)rowList.size();
      rowList.push_back(r);
      phaseIsNew = true;
    }
    // Orientation index -1 means the curve belongs to the phase itself, so the phase's own row
    // becomes the curve row instead of getting a child.
    if (c.getOrientationIndex() == -1) {
      rowList[phaseRow].kind = CURVE_ROW;
      rowList[phaseRow].curve = j;
    } else {
      Row r;
      r.kind = CURVE_ROW;
      r.level = rowList[phaseRow].level + 1;
      r.parent = phaseRow;
      r.curve = j;
      r.text = c.getOrientationName();
      // A phase enters phaseRows only when an orientation's curve opened its row, and only once,
      // since later orientations find phaseIsNew false.
      if (phaseIsNew) phaseRows.push_back(phaseRow);
      rowList.push_back(r);
    }
    phaseIndex = c.getPhaseIndex();
  }
  for (const Row& r : rowList)
    if (r.kind == CURVE_ROW) ++curveRows;
}

int MultiPlotCurveTree::rowOfCurve(int curve) const {
  for (int i = 0; i < numTreeRows(); ++i)
    if (rowList[i].curve == curve && curve >= 0) return i;
  return -1;
}

// Rows are stored parent first, so a group is the run of deeper levels after its head: with levels
// 0, 1, 2, 2, 1 the group of row 1 ends at row 3. A head without children is its own last row.
int MultiPlotCurveTree::lastRowOfGroup(int headRow) const {
  if (headRow < 0 || headRow >= numTreeRows()) return -1;
  const int level = rowList[headRow].level;
  int last = headRow;
  for (int i = headRow + 1; i < numTreeRows() && rowList[i].level > level; ++i) last = i;
  return last;
}

void MultiPlotCurveTree::resetChecks() {
  checked.assign(rowList.size(), false);
  // Starts as the opposite of checked, so the first accepted rebuild sees each unchecked curve row
  // as changed and brings the two in step.
  wasChecked.assign(rowList.size(), true);
  highlighted.assign(plotData.no(), false);
  for (FXint i = 0; i < plotData.no(); ++i) highlighted[i] = plotData[i].getDrawPoints();
  wasHighlighted = highlighted;
  firstRebuild = true;
}

int MultiPlotCurveTree::checkedCount() const {
  int n = 0;
  for (int i = 0; i < numTreeRows(); ++i)
    if (checked[i] && rowList[i].kind == CURVE_ROW) ++n;
  return n;
}

bool MultiPlotCurveTree::setChecked(int row, bool on) {
  if (row < 0 || row >= numTreeRows() || rowList[row].kind != CURVE_ROW) return false;
  // Only a newly checked row meets the limit; unchecking, or checking a row that is already
  // checked, still works when it is reached.
  if (on && !checked[row] && checkedCount() >= MAX_DRAWN_CURVES) return false;
  checked[row] = on;
  return true;
}

int MultiPlotCurveTree::checkAll() {
  int n = 0;
  for (int i = 0; i < numTreeRows(); ++i) {
    if (rowList[i].kind != CURVE_ROW) continue;
    // Curve rows past the limit are unchecked, even if they were checked before, so the first ones
    // in tree order remain.
    checked[i] = n < MAX_DRAWN_CURVES;
    if (checked[i]) ++n;
  }
  return n;
}

void MultiPlotCurveTree::uncheckAll() {
  for (int i = 0; i < numTreeRows(); ++i)
    if (rowList[i].kind == CURVE_ROW) checked[i] = false;
}

bool MultiPlotCurveTree::setGroup(GroupCommand command, int first, int last, int scopeFirst, int scopeEnd,
                                  FXString& detail) {
  const int rows = numTreeRows();
  FXString part;
  detail.clear();
  if (scopeFirst < 0) detail += part.format("MPCC-0: %d ", scopeFirst);
  if (scopeEnd > rows) detail += part.format("MPCC-1: %d/%d ", scopeEnd, rows);
  if (first < 0) detail += part.format("MPCC-3: %d ", first);
  if (last >= rows) detail += part.format("MPCC-4: %d/%d ", last, rows);
  // The ranges are tested before any check changes, so a refused call leaves the tree as it was.
  if (!detail.empty()) {
    detail = "(" + detail.trim() + ")";
    return false;
  }
  // The two ALL_BUT commands first give the scope the opposite value, so the group loop must come
  // last. scopeEnd is exclusive, last inclusive. MAX_DRAWN_CURVES is not applied here; rebuild
  // refuses a larger selection.
  const bool value = command == CHECK_GROUP || command == UNCHECK_ALL_BUT_GROUP;
  if (command == CHECK_ALL_BUT_GROUP || command == UNCHECK_ALL_BUT_GROUP)
    for (int i = scopeFirst; i < scopeEnd; ++i)
      if (rowList[i].kind == CURVE_ROW) checked[i] = !value;
  for (int i = first; i <= last; ++i)
    if (rowList[i].kind == CURVE_ROW) checked[i] = value;
  return true;
}

// Clears the old marks first, so at most one curve is highlighted afterwards, and none when on is
// false. The curve's draw-points flag and highlighted must change together.
void MultiPlotCurveTree::highlight(int curve, bool on, bool highlightingEnabled) {
  for (FXint i = 0; i < plotData.no(); ++i) {
    plotData[i].setDrawPoints(false);
    highlighted[i] = false;
  }
  if (highlightingEnabled && on && curve >= 0 && curve < plotData.no()) {
    plotData[curve].setDrawPoints(true);
    highlighted[curve] = true;
  }
}

MultiPlotCurveTree::Drawn MultiPlotCurveTree::rebuild() {
  Drawn d;
  // A refusal returns before firstRebuild and the remembered states are touched, so the next
  // accepted call still reports the change.
  if (checkedCount() > MAX_DRAWN_CURVES) {
    d.refused = true;
    return d;
  }
  d.changed = firstRebuild;
  firstRebuild = false;
  FXint highlightedAt = -1;
  for (int i = 0; i < numTreeRows(); ++i) {
    const int c = rowList[i].curve;
    if (checked[i] && c >= 0) {
      PlotData copy(plotData[c]);
      // Holds the tree row, not the curve number, so a drawn curve can still be traced to its row
      // after the swap below.
      copy.curveIndex = i;
      if (highlighted[c]) highlightedAt = d.curves.no();
      if (highlighted[c] != wasHighlighted[c]) d.changed = true;
      d.curves.append(copy);
    }
    if (rowList[i].kind == CURVE_ROW && wasChecked[i] != checked[i]) {
      d.changed = true;
      wasChecked[i] = checked[i];
    }
  }
  const FXint last = d.curves.no() - 1;
  // The highlighted curve trades places with the last one: curves 0, 1, 2, 3 with 1 highlighted
  // become 0, 3, 2, 1.
  if (highlightedAt >= 0 && last > 0 && highlightedAt != last) {
    PlotData moved(d.curves[highlightedAt]);
    d.curves[highlightedAt] = d.curves[last];
    d.curves[last] = moved;
  }
  wasHighlighted = highlighted;
  return d;
}

// Joins a letter and the width: width 2 gives "S2" undashed, "D2" for long dashes and "d2" for any
// other dash type.
FXString MultiPlotCurveTree::styleKey(bool dashed, int dashType, int lineWidth) {
  const char* letter = "S";
  if (dashed) letter = dashType == MakePlotImage::LONG_DASHES ? "D" : "d";
  return FXString(letter) + FXStringVal(lineWidth);
}
