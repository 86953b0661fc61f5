// The availability cascade of the data sheet: property -> phase ->
// orientation, narrowed by the output format.
#include <gtest/gtest.h>

#include "catalog/UserOptionsEnums.h"
#include "datasheet/DataSheetSelection.h"
#include "support/EmptyLevels.h"

namespace {

using O = UserOptionsEnums;
using S = DataSheetSelection;

const double X[2] = {300.0, 800.0};
const FXString EQ[1] = {"1.0E+00"};

// Elastic modulus (3) in phases 0 and 2; stress rupture (22) in phase 1 with
// orientations 0 and 3; electrical resistivity (5) in phase 0.
Material sample() {
  Material m;
  m.setData(3, 0, "solid", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, X, EQ, "");
  m.setData(3, 2, "liquid", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, X, EQ, "");
  m.setData(22, 1, 0, "aged", "L", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, X, EQ, "");
  m.setData(22, 1, 3, "aged", "T", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, X, EQ, "");
  m.setData(5, 0, "solid", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, X, EQ, "");
  return m;
}

MaterialDataFormOptions choice(int format, int property, int phase, int orientation) {
  MaterialDataFormOptions o;
  o.equationOutputFormat = format;
  o.iMaterialProperty = property;
  o.iPhaseToGetDataFor = phase;
  o.iOrientationToGetDataFor = orientation;
  return o;
}

}  // namespace

TEST(DataSheetSelection, HighestIndicesCoverEveryAvailableProperty) {
  const Material m = sample();
  S s(&m);
  EXPECT_EQ(s.getHighestPhase(), 2);
  EXPECT_EQ(s.getHighestOrientation(), 3);

  Material flat;
  flat.setData(3, 0, "solid", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, X, EQ, "");
  S f(&flat);
  EXPECT_EQ(f.getHighestOrientation(), -1);  // no orientation group at all
  Material none;
  EXPECT_EQ(S(&none).getHighestPhase(), 0);
}

TEST(DataSheetSelection, CascadeKeepsAvailableChoicesAndReplacesMissingOnes) {
  struct Case {
    int property, phase, orientation;
    int wantProperty, wantPhase, wantOrientation;
  };
  const Case cases[] = {
      {3, 2, 0, 3, 2, 0},    // all there
      {3, 1, 0, 3, 0, 0},    // a phase the property lacks: its lowest phase
      {40, 0, 0, 3, 0, 0},   // a property the material lacks: the lowest id
      {22, 0, 2, 22, 1, 0},  // phase and orientation both replaced
      {22, 1, 3, 22, 1, 3},
      {3, 85, 63, 3, 0, 0},  // above the highest indices
  };
  const Material m = sample();
  for (const Case& c : cases) {
    MaterialDataFormOptions o = choice(O::DATA_FORMAT, c.property, c.phase, c.orientation);
    S s(&m);
    s.setAvailableProperties(&o, S::NO_DATABASE);
    EXPECT_TRUE(s.isPropertySelected());
    EXPECT_EQ(o.iMaterialProperty, c.wantProperty) << c.property;
    EXPECT_EQ(o.iPhaseToGetDataFor, c.wantPhase) << c.property << "/" << c.phase;
    EXPECT_EQ(o.iOrientationToGetDataFor, c.wantOrientation) << c.property;
  }
}

TEST(DataSheetSelection, PhasesAndOrientationsOfTheChosenProperty) {
  const Material m = sample();
  MaterialDataFormOptions o = choice(O::DATA_FORMAT, 22, 1, 0);
  S s(&m);
  s.setAvailableProperties(&o, S::NO_DATABASE);
  EXPECT_EQ(s.getNumAvailablePhases(), 1);
  EXPECT_TRUE(s.isPhaseEnabled(1));
  EXPECT_FALSE(s.isPhaseEnabled(0));
  EXPECT_TRUE(s.phaseHasOrientations());
  EXPECT_EQ(s.getNumAvailableOrientations(), 2);
  EXPECT_TRUE(s.isOrientationEnabled(3));
  EXPECT_FALSE(s.isOrientationEnabled(1));
  ASSERT_TRUE(s.selectedOrientation(o));

  o.iMaterialProperty = 3;
  s.setAvailablePhases(&o, true);
  EXPECT_FALSE(s.phaseHasOrientations());
  EXPECT_FALSE(s.selectedOrientation(o));  // the phase's own data set is used
  EXPECT_TRUE(s.selectedPhase(o));
}

TEST(DataSheetSelection, AbaqusNarrowingCanLeaveNothingToPlotOrDisplay) {
  Material m;
  m.setData(5, 0, "solid", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, X, EQ, "");
  m.setData(22, 0, "solid", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, X, EQ, "");
  MaterialDataFormOptions o = choice(O::ABAQUS_FORMAT, 22, 0, 0);
  S s(&m);
  s.setAvailableProperties(&o, S::NO_DATABASE);
  EXPECT_FALSE(s.anyPropertyEnabled());  // Plot and Display are disabled then
  EXPECT_FALSE(s.isPropertySelected());
  EXPECT_EQ(o.iMaterialProperty, 22);    // the choice waits for another format

  const Material full = sample();
  S t(&full);
  t.setAvailableProperties(&o, S::NO_DATABASE);
  EXPECT_EQ(o.iMaterialProperty, 3);
  EXPECT_FALSE(t.isPropertyEnabled(5));
  EXPECT_FALSE(t.isPropertyEnabled(22));
}

TEST(DataSheetSelection, DatabaseFormatsTakeTheWritersProperties) {
  const Material m = sample();
  MaterialDataFormOptions o = choice(O::FLOW_3D_FORMAT, 3, 0, 0);
  S s(&m);
  s.setAvailableProperties(&o, S::NO_DATABASE);
  EXPECT_FALSE(s.anyPropertyEnabled());
  s.setAvailableProperties(&o, S::FLOW3D_SOLIDS_DB);
  EXPECT_TRUE(s.isPropertyEnabled(3));
  EXPECT_FALSE(s.isPropertyEnabled(22));
  EXPECT_TRUE(S::formatAllowsProperty(O::FLOW_3D_FORMAT, S::FLOW3D_FLUIDS_DB, 26));
  EXPECT_FALSE(S::formatAllowsProperty(O::FLOW_3D_FORMAT, S::FLOW3D_SOLIDS_DB, 26));
  EXPECT_TRUE(S::formatAllowsProperty(O::ZADAR_XML_FORMAT, S::ZADAR_WB_10_11_DB, 12));
  EXPECT_FALSE(S::formatAllowsProperty(O::ZADAR_XML_FORMAT, S::ZADAR_WB_12_DB, 12));
  EXPECT_TRUE(S::formatAllowsProperty(O::C_CPP_FORMAT, S::NO_DATABASE, 51));
}

TEST(DataSheetSelection, DamagedStoredChoiceIsClamped) {
  MaterialDataFormOptions o = choice(-3, 52, 86, -1);
  S::clampChoice(&o);
  EXPECT_EQ(o.equationOutputFormat, 0);
  EXPECT_EQ(o.iMaterialProperty, 0);
  EXPECT_EQ(o.iPhaseToGetDataFor, 0);
  EXPECT_EQ(o.iOrientationToGetDataFor, 0);

  o = choice(O::ZADAR_XML_FORMAT, 3, 0, 0);
  S::clampChoice(&o);
  EXPECT_EQ(o.equationOutputFormat, O::DATA_FORMAT);
  o = choice(O::ZADAR_XML_FORMAT, 3, 0, 0);
  o.databaseMaterialOpen = true;
  S::clampChoice(&o);
  EXPECT_EQ(o.equationOutputFormat, O::ZADAR_XML_FORMAT);

  EXPECT_TRUE(S::exitAllowed(O::DATA_FORMAT, false));
  EXPECT_FALSE(S::exitAllowed(O::DATA_FORMAT, true));
  EXPECT_FALSE(S::exitAllowed(O::SOLIDWORKS_XML_FORMAT, false));
}

// A place of the tree without a data set is no phase or orientation to
// show: the sheet offers the sets the one rule gives (DataSetOrder).
TEST(DataSheetSelection, PlacesWithoutADataSetAreNotOffered) {
  Material m;
  EmptyLevels::fill(m);
  S s(&m);
  EXPECT_EQ(s.getHighestPhase(), 1);
  EXPECT_EQ(s.getHighestOrientation(), 0);
  MaterialDataFormOptions o = choice(O::DATA_FORMAT, EmptyLevels::PROPERTY, 0, 1);
  s.setAvailableProperties(&o, S::NO_DATABASE);
  EXPECT_TRUE(s.isPhaseEnabled(0));
  EXPECT_TRUE(s.isPhaseEnabled(1));
  EXPECT_FALSE(s.isPhaseEnabled(2));
  EXPECT_EQ(s.getNumAvailablePhases(), 2);
  EXPECT_TRUE(s.isOrientationEnabled(0));
  EXPECT_FALSE(s.isOrientationEnabled(1));
  EXPECT_EQ(s.getNumAvailableOrientations(), 1);
  EXPECT_EQ(o.iOrientationToGetDataFor, 0);  // the empty place chosen before gives way
}

// The all-orientations table takes the orientations the sheet offers, by
// the one rule: one the user dropped (kept stored, marked not available) and
// a place without a data set give no table, nor does a room-temperature value.
TEST(DataSheetSelection, AllOrientationsAreThoseThePhaseGives) {
  Material m;
  EmptyLevels::fill(m);  // solid: orientation 0 a curve, orientation 1 a place alone
  const int p = EmptyLevels::PROPERTY;
  m.setData(p, 0, 2, "solid", "dropped", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, X, EQ, "100");
  m.getProperty(p)->getPhase(0)->getOrientation(2)->setAvailability(false);
  m.setSinglePointRTData(p, 0, 3, "solid", "single", "", "", 1.5, "100");
  m.setData(p, 0, 5, "solid", "kept", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, X, EQ, "100");
  const S s(&m);
  MaterialDataFormOptions o = choice(O::DATA_FORMAT, p, 0, 0);
  EXPECT_EQ(s.orientationsWithCurves(o), (std::vector<int>{0, 5}));
  o.iPhaseToGetDataFor = 1;  // the liquid's own set: no orientation
  EXPECT_TRUE(s.orientationsWithCurves(o).empty());
  o.iPhaseToGetDataFor = 2;  // no data at all
  EXPECT_TRUE(s.orientationsWithCurves(o).empty());
}
