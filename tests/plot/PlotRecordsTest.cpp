// The plot option records and the curve record.
#include <gtest/gtest.h>

#include "plot/MultiMaterialsPropertyPlotsOptions.h"
#include "plot/PlotData.h"
#include "plot/PlotOptions.h"
#include "plot/PlotTestCurves.h"

using PlotTest::values;

TEST(PlotOptions, NewRecordHoldsTheDefaults) {
  const PlotOptions o;
  EXPECT_TRUE(o.getStatus());
  EXPECT_EQ(o.getNumMembers(), PlotOptions::NUM_MEMBERS);
  EXPECT_EQ(o.plotNotePosition, 5);
  EXPECT_EQ(o.trueStrainAtOnsetOfNecking, 1e10);
  EXPECT_TRUE(o.logAxisWithBase10);
  EXPECT_TRUE(o.forceZeroTickOnYAxis);
  EXPECT_FALSE(o.automaticAxisNumberFormats);
  EXPECT_EQ(o.dataPlotFontSize, 12);
  EXPECT_EQ(o.userPlotWidth, 630);
  EXPECT_EQ(o.userPlotHeight, 440);
  EXPECT_EQ(o.plotLineThickness, 1);
  EXPECT_TRUE(o.plotNote.empty());
  // The factor is looked up through imageOutputScaleFactorIndex: a new record gives 1, and index 3
  // gives 8 in the copy test below.
  EXPECT_EQ(o.imageScaleFactor(), 1);
  EXPECT_EQ(PlotOptions::PLOT_LINE_COLORS[1], FXRGB(0, 0xcd, 0));
  EXPECT_EQ(PlotOptions::LINE_THICKNESSES[3], 4);
}

// The values set here differ from the defaults, so a member left out of the copy would show up.
TEST(PlotOptions, CopiesEveryMemberAndIgnoresSelfAssignment) {
  PlotOptions a;
  a.plotNote = "Tref = 293 K";
  a.plotFilePath = "/tmp/plot_data";
  a.temperatureUnits = 3;
  a.trueStrainAtOnsetOfNecking = 0.25;
  a.imageOutputScaleFactorIndex = 3;
  a.automaticAxisNumberFormats = true;
  PlotOptions b;
  b = a;
  EXPECT_STREQ(b.plotNote.text(), "Tref = 293 K");
  EXPECT_STREQ(b.plotFilePath.text(), "/tmp/plot_data");
  EXPECT_EQ(b.temperatureUnits, 3);
  EXPECT_EQ(b.trueStrainAtOnsetOfNecking, 0.25);
  EXPECT_EQ(b.imageScaleFactor(), 8);
  EXPECT_TRUE(b.automaticAxisNumberFormats);
  EXPECT_TRUE(b.getStatus());
  // Assigning a record to itself must not clear the strings before they are read.
  b = b;
  EXPECT_STREQ(b.plotNote.text(), "Tref = 293 K");
  PlotOptions c;
  // Assignment also takes a pointer and copies the record it points to.
  c = &a;
  EXPECT_EQ(c.temperatureUnits, 3);
  c.setDefaults();
  EXPECT_EQ(c.temperatureUnits, 0);
  EXPECT_TRUE(c.plotNote.empty());
}

TEST(MultiMaterialsPropertyPlotsOptions, DefaultsCopiesAndWindowLimits) {
  MultiMaterialsPropertyPlotsOptions o;
  EXPECT_TRUE(o.getStatus());
  // Three switches and seven numbers, the ones checked below. A new member has to be counted here
  // too.
  EXPECT_EQ(o.getNumMembers(), 10);
  EXPECT_TRUE(o.expandAllInTreeView && o.checkAllWhenLoadingMultiPlot && o.highlightSelectedCurve);
  EXPECT_EQ(o.multiPlotWidth, 1300);
  EXPECT_EQ(o.multiPlotHeight, 800);
  EXPECT_EQ(o.multiPlotLeft, 100);
  EXPECT_EQ(o.multiPlotTop, 10);
  EXPECT_EQ(o.multiPlotLeftRightSplitterWidth, 300);
  EXPECT_EQ(o.multiPlotPlotSplitterHeight, 530);
  EXPECT_EQ(o.multiPlotPlotBackgroundColor, 2);
  o.multiPlotWidth = 500;
  o.multiPlotLeftRightSplitterWidth = 400;
  MultiMaterialsPropertyPlotsOptions p;
  p = o;
  p = p;
  EXPECT_EQ(p.multiPlotWidth, 500);
  // Width 500 is raised to the minimum of 600. The splitter at 400 still lies inside the window
  // and stays, although it is past the middle.
  p.applyWindowLimits();
  EXPECT_EQ(p.multiPlotWidth, 600);
  EXPECT_EQ(p.multiPlotLeftRightSplitterWidth, 400);
  p.multiPlotWidth = 700;
  p.multiPlotLeftRightSplitterWidth = 900;
  p.multiPlotHeight = 100;
  p.multiPlotPlotSplitterHeight = 530;
  // A splitter outside the window goes to the middle: 900 in a width of 700 becomes 350. The
  // height is raised from 100 to 400 first, so its splitter at 530 lands on 200 and not on 50.
  p.applyWindowLimits();
  EXPECT_EQ(p.multiPlotWidth, 700);
  EXPECT_EQ(p.multiPlotLeftRightSplitterWidth, 350);
  EXPECT_EQ(p.multiPlotHeight, 400);
  EXPECT_EQ(p.multiPlotPlotSplitterHeight, 200);
}

TEST(PlotData, PointsFlagsAndIdentities) {
  // A single 0 in X rules out a logarithmic X axis, while Y is judged on its own values. This
  // short constructor sets all identities to 0.
  PlotData zero(values({0}), values({3}));
  EXPECT_FALSE(zero.getAllowLogX());
  EXPECT_TRUE(zero.getAllowLogY());
  EXPECT_EQ(zero.getMinY(), zero.getMaxY());
  EXPECT_EQ(zero.curveIndex, 0);
  EXPECT_EQ(zero.getMaterialUniqueID(), 0);
  EXPECT_EQ(zero.getPhaseIndex(), 0);
  EXPECT_EQ(zero.getOrientationIndex(), 0);

  // A record made without data has -1 in its identities, which keeps it apart from curve, material
  // or phase 0.
  const PlotData fresh;
  EXPECT_EQ(fresh.curveIndex, -1);
  EXPECT_EQ(fresh.getMaterialUniqueID(), -1);
  EXPECT_EQ(fresh.getPhaseIndex(), -1);
  EXPECT_EQ(fresh.getOrientationIndex(), -1);

  PlotData empty(values({}), values({}));
  // Without points the limits keep their starting values, with the minimum above the maximum. Code
  // that reads them must check for points first. No value speaks against a logarithmic axis, so
  // both flags stay on.
  EXPECT_EQ(empty.getMinY(), 1e100);
  EXPECT_EQ(empty.getMaxY(), -1e100);
  EXPECT_TRUE(empty.getAllowLogX() && empty.getAllowLogY());

  // Fewer Y than X values: the record still holds as many of each.
  PlotData shortY(values({1, 2, 3}), values({5}));
  EXPECT_EQ(shortY.numPoints, 3);
  EXPECT_EQ(shortY.Y.no(), 3);
  // The one given Y value, 5, would allow a logarithmic axis. The values filled in for the two
  // missing ones rule it out.
  EXPECT_FALSE(shortY.getAllowLogY());

  PlotData named(7, 42, 3, 1, 2, values({1, 2}), values({-1, 4}), true, "Cu<sub>x</sub>", "Cux", "solid", "", "ref",
                 "Cu 99.9", "note");
  EXPECT_TRUE(named.getDrawPoints());
  EXPECT_TRUE(named.getDrawLine());
  // The Y value -1 is enough to rule out the logarithmic axis, although 4 is positive.
  EXPECT_FALSE(named.getAllowLogY());
  EXPECT_EQ(named.getMinY(), -1);
  EXPECT_EQ(named.getMaxY(), 4);
  PlotData copy;
  copy = named;
  // The arrays must survive self-assignment too; the point counts and values are checked after it.
  copy = copy;
  EXPECT_EQ(copy.curveIndex, 7);
  EXPECT_EQ(copy.getMaterialUniqueID(), 42);
  EXPECT_STREQ(copy.getMaterialNamePlainText().text(), "Cux");
  EXPECT_EQ(copy.X.no(), 2);
  EXPECT_EQ(copy.Y[1], 4);
  EXPECT_TRUE(copy.getDrawPoints());
}
