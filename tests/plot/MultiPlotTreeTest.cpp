// The multi-curve window's tree without widgets: rows from the curve list,
// the 200-curve limit, check all, group commands, the highlighted curve
// drawn last, and the warnings of curves of mixed kinds.
#include <gtest/gtest.h>

#include "plot/MakePlotImage.h"
#include "plot/MultiPlotCurveTree.h"
#include "plot/MultiPlotTypeWarnings.h"
#include "plot/PlotTestCurves.h"

using PlotTest::values;
using Tree = MultiPlotCurveTree;

namespace {

// Each set has two points and curve index 0. An orientation below 0 leaves the orientation name
// empty and makes a curve that belongs to the phase itself. The note is free text here, and the
// warning tests put the kind of stress, strain or transmission into it.
PlotData dataSet(FXlong material, int phase, int orientation, const FXString& note = "") {
  return PlotData(0, material, 0, phase, orientation, values({300, 400}), values({1, 2}), false, "Mat",
                  "Mat", "phase", orientation < 0 ? "" : "orientation", "ref", "", note);
}

// Gives each material one phase-level curve, with ids 0 to n-1, so curve i belongs to material i.
// With two or more materials each takes two tree rows, a material row and the row of its curve:
// curve i sits on row 2i + 1, and 250 materials fill 500 rows.
FXArray<PlotData> manyMaterials(int n) {
  FXArray<PlotData> a;
  for (int i = 0; i < n; ++i) a.append(dataSet(i, 0, -1));
  return a;
}

}  // namespace

// A single material gets no row of its own. Phase 0 has a curve and fills one row. Phase 1 has
// only orientations, so it needs a head row above its three curves: 1 + 1 + 3 = 5.
TEST(MultiPlotTree, PhaseLevelSetAndThreeOrientationsGiveFiveRows) {
  FXArray<PlotData> c;
  c.append(dataSet(7, 0, -1));
  for (int o = 0; o < 3; ++o) c.append(dataSet(7, 1, o));
  Tree t(c);
  EXPECT_EQ(t.numMaterials(), 1);
  EXPECT_FALSE(t.multipleMaterials());
  ASSERT_EQ(t.numTreeRows(), 5);
  EXPECT_EQ(t.numCurveRows(), 4);
  EXPECT_EQ(t.row(0).kind, Tree::CURVE_ROW);
  EXPECT_EQ(t.row(0).curve, 0);
  EXPECT_EQ(t.row(1).kind, Tree::PHASE_HEAD_ROW);
  // A head row has no curve behind it, which -1 marks.
  EXPECT_EQ(t.row(1).curve, -1);
  for (int r = 2; r < 5; ++r) {
    EXPECT_EQ(t.row(r).kind, Tree::CURVE_ROW);
    EXPECT_EQ(t.row(r).parent, 1);
    EXPECT_EQ(t.row(r).level, 1);
  }
  ASSERT_EQ(t.phaseHeadRows().size(), 1u);
  EXPECT_EQ(t.phaseHeadRows()[0], 1);
  EXPECT_TRUE(t.materialHeadRows().empty());
  // The drawn curves carry their rows as style indices: 0, 2, 3, 4.
  t.checkAll();
  // dataSet gives every curve index 0, so the numbers checked below can only come from rebuild.
  // Row 1 is the phase head, hence the gap between 0 and 2.
  const Tree::Drawn d = t.rebuild();
  ASSERT_EQ(d.curves.no(), 4);
  const FXlong styles[] = {0, 2, 3, 4};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.curves[i].curveIndex, styles[i]);
}

TEST(MultiPlotTree, TwoMaterialsGetMaterialRows) {
  FXArray<PlotData> c;
  c.append(dataSet(1, 0, -1));
  c.append(dataSet(1, 1, 0));
  c.append(dataSet(2, 0, -1));
  Tree t(c);
  EXPECT_TRUE(t.multipleMaterials());
  ASSERT_EQ(t.numTreeRows(), 6);  // material, phase, phase, orientation, material, phase
  EXPECT_EQ(t.row(0).kind, Tree::MATERIAL_ROW);
  EXPECT_EQ(t.row(4).kind, Tree::MATERIAL_ROW);
  EXPECT_EQ(t.numCurveRows(), 3);
  ASSERT_EQ(t.materialHeadRows().size(), 2u);
  EXPECT_EQ(t.materialHeadRows()[1], 4);
  // A material's group ends just before the next material row, here 4 - 1 = 3. The last group ends
  // with the tree, at row 5.
  EXPECT_EQ(t.lastRowOfGroup(0), 3);
  EXPECT_EQ(t.lastRowOfGroup(4), 5);
}

// The limit counts checked curves, not rows. A refused check returns false and leaves both the box
// and the count as they were.
TEST(MultiPlotTree, TheTwoHundredFirstCheckIsRefusedExactly) {
  Tree t(manyMaterials(250));
  const int offset = 1;  // material row first, then its phase row holds the curve
  auto curveRow = [&](int i) { return t.rowOfCurve(i); };
  ASSERT_EQ(curveRow(0), offset);
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(t.setChecked(curveRow(i), true)) << i;
  EXPECT_EQ(t.checkedCount(), 200);
  EXPECT_FALSE(t.setChecked(curveRow(200), true));
  EXPECT_FALSE(t.isChecked(curveRow(200)));
  EXPECT_EQ(t.checkedCount(), 200);
  // Unchecking frees one place, so the curve that was just refused now fits as number 200.
  EXPECT_TRUE(t.setChecked(curveRow(5), false));
  EXPECT_TRUE(t.setChecked(curveRow(200), true));
  EXPECT_FALSE(t.setChecked(0, true));  // a head row has no box
}

TEST(MultiPlotTree, CheckAllOnTwoHundredFiftyRowsChecksTheFirstTwoHundred) {
  Tree t(manyMaterials(250));
  // Curve 240 lies beyond the first 200. checkAll has to clear it, since keeping it would either
  // pass the limit or push out curve 199.
  t.setChecked(t.rowOfCurve(240), true);
  EXPECT_EQ(t.checkAll(), 200);
  EXPECT_EQ(t.checkedCount(), 200);
  EXPECT_TRUE(t.isChecked(t.rowOfCurve(199)));
  EXPECT_FALSE(t.isChecked(t.rowOfCurve(200)));
  EXPECT_FALSE(t.isChecked(t.rowOfCurve(240)));
  const Tree::Drawn d = t.rebuild();
  // Exactly 200 curves are still drawn; the refusal starts at 201.
  EXPECT_FALSE(d.refused);
  EXPECT_EQ(d.curves.no(), 200);
  t.uncheckAll();
  EXPECT_EQ(t.checkedCount(), 0);
}

// setGroup may pass the limit that setChecked enforces. The rebuild is what stops the drawing
// then, by returning refused.
TEST(MultiPlotTree, GroupCommandsPastTheLimitDrawNothingNew) {
  Tree t(manyMaterials(250));
  t.checkAll();
  ASSERT_EQ(t.rebuild().curves.no(), 200);
  FXString detail;
  // Check the last material's rows too: 201 checked, the rebuild refuses.
  const int lastMaterial = t.materialHeadRows().back();
  // The first two numbers are the first and last row of the group, the next two the range the
  // command may touch, with its end left out. Rows 498 and 499 hold the one curve of material 249,
  // which checkAll left unchecked, so 200 becomes 201.
  ASSERT_TRUE(t.setGroup(Tree::CHECK_GROUP, lastMaterial, t.numTreeRows() - 1, 0, t.numTreeRows(), detail));
  EXPECT_EQ(t.checkedCount(), 201);
  EXPECT_TRUE(t.rebuild().refused);
  // Unchecking a box always works and lowers the count back to the limit.
  EXPECT_TRUE(t.setChecked(t.rowOfCurve(0), false));
  const Tree::Drawn d = t.rebuild();
  EXPECT_FALSE(d.refused);
  EXPECT_EQ(d.curves.no(), 200);
  // A first row of -1 is no row of the tree. The command fails and puts the offending number into
  // detail.
  EXPECT_FALSE(t.setGroup(Tree::CHECK_GROUP, -1, 3, 0, t.numTreeRows(), detail));
  EXPECT_STREQ(detail.text(), "(MPCC-3: -1)");
}

TEST(MultiPlotTree, UncheckAllButInTheSecondMaterial) {
  FXArray<PlotData> c;
  c.append(dataSet(1, 0, -1));
  c.append(dataSet(2, 0, -1));
  for (int o = 0; o < 2; ++o) c.append(dataSet(2, 1, o));
  Tree t(c);
  // Rows: 0 material 1, 1 phase (curve), 2 material 2, 3 phase (curve),
  // 4 phase head, 5 and 6 orientations.
  ASSERT_EQ(t.numTreeRows(), 7);
  t.checkAll();
  // Row 5 is unchecked beforehand, so the command must check the rows of its group as well as
  // uncheck the others.
  t.setChecked(5, false);
  FXString detail;
  // The range 2 to 7 covers the second material only, which is why row 1 keeps its check.
  ASSERT_TRUE(t.setGroup(Tree::UNCHECK_ALL_BUT_GROUP, 5, 6, 2, 7, detail));
  EXPECT_TRUE(t.isChecked(1));   // first material untouched
  EXPECT_FALSE(t.isChecked(3));  // the rest of the material unchecked
  EXPECT_TRUE(t.isChecked(5));
  EXPECT_TRUE(t.isChecked(6));
}

TEST(MultiPlotTree, HighlightedCurveIsDrawnLast) {
  Tree t(manyMaterials(3));
  t.checkAll();
  // This rebuild hands over the unhighlighted list, so the next one can report a change only
  // because of the highlight.
  t.rebuild();
  t.highlight(0, true, true);
  const Tree::Drawn d = t.rebuild();
  EXPECT_TRUE(d.changed);
  ASSERT_EQ(d.curves.no(), 3);
  // The highlighted curve changes places with the last one: 0, 1, 2 becomes 2, 1, 0. Moving it to
  // the end and closing the gap would give 1, 2, 0.
  EXPECT_EQ(d.curves[0].getMaterialUniqueID(), 2);
  EXPECT_EQ(d.curves[1].getMaterialUniqueID(), 1);
  EXPECT_EQ(d.curves[2].getMaterialUniqueID(), 0);
  // dataSet turns points off, so they are on here only through the highlight.
  EXPECT_TRUE(d.curves[2].getDrawPoints());
  EXPECT_FALSE(t.rebuild().changed);
  // Highlighting switched off in the window highlights nothing.
  t.highlight(1, true, false);
  EXPECT_FALSE(t.isHighlighted(1));
  EXPECT_TRUE(t.rebuild().changed);
}

TEST(MultiPlotTree, FirstRebuildAfterResetHandsItsListOver) {
  Tree t(manyMaterials(4));
  t.checkAll();
  const Tree::Drawn first = t.rebuild();
  EXPECT_TRUE(first.changed);
  EXPECT_EQ(first.curves.no(), 4);
  EXPECT_FALSE(t.rebuild().changed);
  // After a reset the next rebuild reports a change whatever it holds, so the window also learns
  // of an empty list.
  t.resetChecks();
  EXPECT_TRUE(t.rebuild().changed);  // even an empty first list is handed over
}

// The letter stands for the dash type and the number for the width. Case matters: d is short
// dashes, D is long ones.
TEST(MultiPlotTree, StyleKeys) {
  EXPECT_STREQ(Tree::styleKey(false, MakePlotImage::SOLID, 2).text(), "S2");
  EXPECT_STREQ(Tree::styleKey(true, MakePlotImage::SHORT_DASHES, 2).text(), "d2");
  EXPECT_STREQ(Tree::styleKey(true, MakePlotImage::LONG_DASHES, 3).text(), "D3");
}

TEST(MultiPlotWarnings, TransmissionStrainAndFatigueKinds) {
  FXArray<PlotData> d;
  // Makes one curve for each note; the curves differ in nothing else, so the result depends on the
  // notes alone.
  auto with = [](std::initializer_list<const char*> notes) {
    FXArray<PlotData> a;
    for (const char* n : notes) a.append(dataSet(0, 0, -1, n));
    return a;
  };
  using W = MultiPlotTypeWarnings;
  W::Result r = W::classify(49, with({"internal transmission", "external transmission"}), "");
  EXPECT_STREQ(r.yTitle.text(), "Mixed Transmission Types");
  EXPECT_STREQ(r.warning.text(), W::TRANSMISSION_WARNING);
  r = W::classify(49, with({"internal transmission"}), "");
  EXPECT_STREQ(r.yTitle.text(), "Internal Transmission");
  EXPECT_TRUE(r.warning.empty());
  // The list d stays empty. Without curves the title falls back to the internal kind.
  r = W::classify(49, d, "");
  EXPECT_STREQ(r.yTitle.text(), "Internal Transmission");
  r = W::classify(39, with({"creep strain", "creep strain"}), "");
  EXPECT_STREQ(r.xTitle.text(), "Creep Strain");
  EXPECT_TRUE(r.warning.empty());
  // One curve with an unrecognised note beside a known kind is enough to count as mixed.
  r = W::classify(39, with({"creep strain", "no kind"}), "");
  EXPECT_STREQ(r.xTitle.text(), "Strain (mixed types)");
  EXPECT_STREQ(r.warning.text(), W::STRAIN_WARNING);
  // The title passed in supplies the unit: "Stress (MPa)" becomes "Stress Amplitude (MPa)".
  r = W::classify(6, with({"stress amplitude", "stress amplitude"}), "Stress (MPa)");
  EXPECT_STREQ(r.yTitle.text(), "Stress Amplitude (MPa)");
  EXPECT_TRUE(r.warning.empty());
  r = W::classify(6, with({"stress amplitude", "nothing"}), "Stress (MPa)");
  EXPECT_STREQ(r.warning.text(), W::STRESS_WARNING);
  EXPECT_EQ(W::fatigueKind(6, "equivalent stress amplitude"), 1);
  // Property 1 has no kinds to mix, so an unknown note raises no warning.
  EXPECT_TRUE(W::classify(1, with({"x"}), "").warning.empty());
}
