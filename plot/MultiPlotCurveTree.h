// The rows of the multi-curve plot window's tree and their check boxes,
// without widgets: materials, phases and orientations grouped from the
// curve list in its order, which rows stand for a curve, which are checked
// and highlighted, and the list of curves to draw (at most 200, the
// highlighted one last so that it lies over the others).
#pragma once

#include <vector>

#include "plot/PlotData.h"

class MultiPlotCurveTree {
public:
  /// The most curves one plot draws.
  static constexpr int MAX_DRAWN_CURVES = 200;

  enum RowKind { MATERIAL_ROW = 0, PHASE_HEAD_ROW, CURVE_ROW };
  /// The group commands of the tree's pop-up menu.
  enum GroupCommand { CHECK_GROUP = 0, UNCHECK_GROUP, CHECK_ALL_BUT_GROUP, UNCHECK_ALL_BUT_GROUP };

  struct Row {
    RowKind kind = CURVE_ROW;
    int level = 0;      ///< 0 the top level of the tree
    int parent = -1;    ///< row of the parent item; -1 at the top level
    int curve = -1;     ///< curve index of a curve row, -1 for a head row
    bool isPhase = false;  ///< a phase item (a curve row when its data set is the phase's own)
    FXString text;      ///< the name as the curve gives it (material, phase or orientation)
  };

  /// What one rebuild of the drawn curves gives.
  struct Drawn {
    FXArray<PlotData> curves;  ///< in drawing order, each curveIndex set to its row
    bool refused = false;      ///< more than MAX_DRAWN_CURVES checked: nothing changed
    bool changed = false;      ///< differs from the list of the last rebuild
  };

  explicit MultiPlotCurveTree(const FXArray<PlotData>& curves);

  int numMaterials() const { return materials; }
  bool multipleMaterials() const { return materials > 1; }
  int numTreeRows() const { return (int)rowList.size(); }
  int numCurveRows() const { return curveRows; }
  int numCurves() const { return plotData.no(); }
  const Row& row(int i) const { return rowList[i]; }
  const std::vector<int>& materialHeadRows() const { return materialRows; }
  const std::vector<int>& phaseHeadRows() const { return phaseRows; }
  const PlotData& curve(int i) const { return plotData[i]; }
  /// The row of a curve, -1 for none.
  int rowOfCurve(int curve) const;
  /// Children of a head row (the rows below it up to the next item of its
  /// level or above).
  int lastRowOfGroup(int headRow) const;

  // ---- checks ---------------------------------------------------------------------
  /// Every row unchecked, and the next rebuild hands its list over.
  void resetChecks();
  bool isChecked(int row) const { return row >= 0 && row < numTreeRows() && checked[row]; }
  int checkedCount() const;
  /// Checks or unchecks one curve row.  A check that would make more than
  /// MAX_DRAWN_CURVES rows checked is refused (false); unchecking always
  /// succeeds.  Head rows are left alone.
  bool setChecked(int row, bool on);
  /// The first MAX_DRAWN_CURVES curve rows checked, the others unchecked;
  /// the number checked.
  int checkAll();
  void uncheckAll();
  /// A pop-up command on the rows first..last inside the scope
  /// [scopeFirst, scopeEnd): check or uncheck them, or for the "all but"
  /// commands give the rest of the scope the opposite state first.  False,
  /// with a detail text, when the rows lie outside the tree.
  bool setGroup(GroupCommand command, int first, int last, int scopeFirst, int scopeEnd, FXString& detail);

  // ---- highlight and drawing ------------------------------------------------------
  /// Only curve `curve` highlighted when `on` and highlighting is enabled;
  /// otherwise none.
  void highlight(int curve, bool on, bool highlightingEnabled);
  bool isHighlighted(int curve) const { return curve >= 0 && curve < numCurves() && highlighted[curve]; }
  /// The curves to draw now.  The first rebuild after resetChecks always
  /// counts as changed, so the renderer gets the list at once.
  Drawn rebuild();

  /// The key text of a check box: "S", "d" or "D" for solid, short and long
  /// dashes, then the line width.
  static FXString styleKey(bool dashed, int dashType, int lineWidth);

private:
  void build();

  FXArray<PlotData> plotData;
  std::vector<Row> rowList;
  std::vector<int> materialRows, phaseRows;
  std::vector<bool> checked, wasChecked, highlighted, wasHighlighted;
  int materials = 0;
  int curveRows = 0;
  bool firstRebuild = true;
};
