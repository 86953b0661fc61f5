// Dropping, deleting and storing data sets in the user-material editor's
// logic, then the material handed back at OK, written and read back: a drop
// or a delete removes that data set and no other, and what the file holds is
// what the material holds (DataSetOrder).
#include <gtest/gtest.h>

#include <string>

#include "base/EquationGrammar.h"
#include "tests/usermats/UserMatEditorSession.h"

namespace {

using UserMatEditorSession::Session;
using UserMatEditorSession::Sets;
using UserMatEditorSession::setsOf;
constexpr int CONDUCTIVITY = 1, DENSITY = 24;

}  // namespace

TEST(DroppedDataSets, ADropOrDeleteRemovesThatSetAndNoOther) {
  // Each: a material typed in one session, one set dropped or deleted; the
  // sets the file gives back.
  enum Way { CLEARED_TABLE, DELETED };
  struct Case {
    const char* what;
    int phase, orientation;
    Way way;
    Sets left;
  } cases[] = {
      {"the orientation's set, cleared", 0, 0, CLEARED_TABLE,
       {{{CONDUCTIVITY, 1, -1}, "liquid set"}, {{DENSITY, 0, -1}, "density set"}}},
      {"the orientation's set, deleted", 0, 0, DELETED,
       {{{CONDUCTIVITY, 1, -1}, "liquid set"}, {{DENSITY, 0, -1}, "density set"}}},
      {"the liquid's own set, cleared", 1, -1, CLEARED_TABLE,
       {{{CONDUCTIVITY, 0, 0}, "longitudinal set"}, {{DENSITY, 0, -1}, "density set"}}},
      {"the liquid's own set, deleted", 1, -1, DELETED,
       {{{CONDUCTIVITY, 0, 0}, "longitudinal set"}, {{DENSITY, 0, -1}, "density set"}}},
  };
  for (const Case& c : cases) {
    Session s;
    ASSERT_TRUE(s.store(CONDUCTIVITY, 0, 0, "longitudinal set").stored);
    ASSERT_TRUE(s.store(CONDUCTIVITY, 1, -1, "liquid set").stored);
    ASSERT_TRUE(s.store(DENSITY, 0, -1, "density set").stored);
    if (c.way == CLEARED_TABLE) {
      const UserMatDataSet::SaveResult r = s.clearAndSave(CONDUCTIVITY, c.phase, c.orientation);
      EXPECT_TRUE(r.dropped) << c.what;
      EXPECT_TRUE(r.message.empty()) << c.what << ": " << r.message.text();  // no "at least 2 rows"
    } else {
      s.remove(CONDUCTIVITY, c.phase, c.orientation);
    }
    EXPECT_EQ(setsOf(s.ok()), c.left) << c.what;
  }
}

TEST(DroppedDataSets, APropertyWithNoSetLeftIsNotAvailableAndTheRestIsWritten) {
  Session s;
  ASSERT_TRUE(s.store(CONDUCTIVITY, 0, 0, "longitudinal set").stored);
  ASSERT_TRUE(s.store(DENSITY, 0, -1, "density set").stored);
  EXPECT_TRUE(s.clearAndSave(CONDUCTIVITY, 0, 0).dropped);
  EXPECT_FALSE(s.material.getAvailableProperty(CONDUCTIVITY));
  const Sets left = {{{DENSITY, 0, -1}, "density set"}};
  EXPECT_EQ(setsOf(s.material), left);
  EXPECT_EQ(setsOf(s.ok()), left);
  // A second session on the material as read back: the same drop of a
  // fitted set (no zones) and an unrelated change are both kept.
  Session edit(s.ok());
  ASSERT_TRUE(edit.store(CONDUCTIVITY, 0, 0, "new longitudinal set").stored);
  ASSERT_TRUE(edit.store(DENSITY, 0, -1, "changed density set").stored);
  edit.form.eqnType = EquationTypeEnums::POLYNOMINAL;
  edit.form.zoneCount = "0";
  EXPECT_TRUE(UserMatDataSet::save(edit.form, edit.at(CONDUCTIVITY, 0, 0), edit.units, OutputOptions::Formatting(),
                                   edit.material, 7)
                  .dropped);
  EXPECT_EQ(setsOf(edit.ok()), (Sets{{{DENSITY, 0, -1}, "changed density set"}}));
}

// A delete that leaves the property only dropped sets leaves it no data:
// it is emptied (its radio unchecked), as a save that drops its last set
// makes it unavailable, not kept while phases stand.
TEST(DroppedDataSets, ADeleteThatLeavesOnlyDroppedSetsEmptiesTheProperty) {
  Session s;
  ASSERT_TRUE(s.store(CONDUCTIVITY, 0, 0, "longitudinal set").stored);
  ASSERT_TRUE(s.store(CONDUCTIVITY, 1, -1, "liquid set").stored);
  EXPECT_TRUE(s.clearAndSave(CONDUCTIVITY, 0, 0).dropped);
  bool phaseGone = false, propertyGone = false;
  EXPECT_EQ(UserMatDataSet::remove(s.material, s.at(CONDUCTIVITY, 1, -1), &phaseGone, &propertyGone),
            UserMatDataSet::DELETED_PHASE);
  EXPECT_TRUE(propertyGone);
  EXPECT_FALSE(s.material.getAvailableProperty(CONDUCTIVITY));
}

// Choosing a phase that holds its own data set shows that set, whatever
// orientation an earlier phase left chosen; a phase without one keeps the
// orientation chosen (a new set may go there).
TEST(DroppedDataSets, APhaseHoldingItsOwnSetIsShownAtItsOwnLevel) {
  Session s;
  ASSERT_TRUE(s.store(CONDUCTIVITY, 0, 5, "solid orientation set").stored);
  ASSERT_TRUE(s.store(CONDUCTIVITY, 2, -1, "liquid set").stored);
  EXPECT_EQ(UserMatDataSet::orientationToShow(s.material, CONDUCTIVITY, 2, 5), -1);
  EXPECT_EQ(UserMatDataSet::orientationToShow(s.material, CONDUCTIVITY, 0, 5), 5);
  EXPECT_EQ(UserMatDataSet::orientationToShow(s.material, CONDUCTIVITY, 3, 5), 5);
  EXPECT_EQ(UserMatDataSet::orientationToShow(s.material, DENSITY, 2, 5), 5);
  // Dropped, the phase's own set is not shown there.
  EXPECT_TRUE(s.clearAndSave(CONDUCTIVITY, 2, -1).dropped);
  EXPECT_EQ(UserMatDataSet::orientationToShow(s.material, CONDUCTIVITY, 2, 5), 5);
}

TEST(DroppedDataSets, ADroppedPlaceHoldsWhatIsStoredThereNext) {
  for (int orientation : {-1, 0}) {
    Session s;
    ASSERT_TRUE(s.store(CONDUCTIVITY, 0, orientation, "first").stored);
    EXPECT_TRUE(s.clearAndSave(CONDUCTIVITY, 0, orientation).dropped);
    // Nothing is held there now: a second empty save asks for rows.
    EXPECT_EQ(s.clearAndSave(CONDUCTIVITY, 0, orientation).message.find("You must enter at least 2 rows"), 0);
    ASSERT_TRUE(s.store(CONDUCTIVITY, 0, orientation, "second").stored);
    EXPECT_EQ(setsOf(s.ok()), (Sets{{{CONDUCTIVITY, 0, orientation}, "second"}})) << orientation;
  }
  // Every orientation of a phase dropped: the phase's own set stored then is its set.
  Session s;
  ASSERT_TRUE(s.store(CONDUCTIVITY, 0, 0, "longitudinal").stored);
  s.clearAndSave(CONDUCTIVITY, 0, 0);
  ASSERT_TRUE(s.store(CONDUCTIVITY, 0, -1, "own").stored);
  EXPECT_EQ(setsOf(s.ok()), (Sets{{{CONDUCTIVITY, 0, -1}, "own"}}));
}

TEST(DroppedDataSets, APhasesOwnSetGoesBehindOrientationsOnlyWhenTheUserSaysSo) {
  Session s;
  ASSERT_TRUE(s.store(CONDUCTIVITY, 0, -1, "own set").stored);
  UserMatDataSet::SaveResult r = s.store(CONDUCTIVITY, 0, 0, "longitudinal set");
  EXPECT_FALSE(r.stored);
  EXPECT_EQ(r.question.find("The phase \"solid\" holds a dataset of its own."), 0) << r.question.text();
  EXPECT_EQ(setsOf(s.material), (Sets{{{CONDUCTIVITY, 0, -1}, "own set"}}));  // "No" keeps it
  r = s.store(CONDUCTIVITY, 0, 0, "longitudinal set", true);
  EXPECT_TRUE(r.stored);
  EXPECT_EQ(setsOf(s.ok()), (Sets{{{CONDUCTIVITY, 0, 0}, "longitudinal set"}}));
  // The other way round: the phase's own set would never be shown or written.
  r = s.store(CONDUCTIVITY, 0, -1, "own set again");
  EXPECT_FALSE(r.stored);
  EXPECT_EQ(r.message.find("The phase \"solid\" holds orientation datasets"), 0) << r.message.text();
  // Nor does a delete at the phase level take its orientations.
  EXPECT_EQ(s.remove(CONDUCTIVITY, 0, -1), UserMatDataSet::PHASE_HOLDS_ORIENTATIONS);
  EXPECT_EQ(setsOf(s.ok()), (Sets{{{CONDUCTIVITY, 0, 0}, "longitudinal set"}}));
}

// What the form shows at a place is what the material holds there: a
// phase's own set dropped before its phase took orientation sets stays in
// the data tree, behind them, but it is no set of the material's and the
// phase level shows nothing ("Clear orientations" brings it up).
TEST(DroppedDataSets, TheFormShowsNoSetTheMaterialDoesNotHold) {
  Session s;
  ASSERT_TRUE(s.store(CONDUCTIVITY, 0, -1, "own set").stored);
  ASSERT_TRUE(s.clearAndSave(CONDUCTIVITY, 0, -1).dropped);
  const UserMatDataSet::SaveResult r = s.store(CONDUCTIVITY, 0, 0, "longitudinal set");
  ASSERT_TRUE(r.stored) << r.question.text();  // nothing of the phase's own to ask about
  auto shown = [&s](int orientation) {
    UserMatForm form;
    UserMatUnitsChoice units;
    UserMatDataSet::load(s.material, s.at(CONDUCTIVITY, 0, orientation), OutputOptions::Formatting(), form, units);
    return std::string(form.reference.text()) + " | " + form.table[0][0].text();
  };
  EXPECT_EQ(shown(-1), " | ");
  EXPECT_EQ(shown(0), "longitudinal set | 300.00");
  EXPECT_EQ(setsOf(s.ok()), (Sets{{{CONDUCTIVITY, 0, 0}, "longitudinal set"}}));
}

TEST(DroppedDataSets, ARecordThatCannotBeWrittenIsNamedWithTheReason) {
  struct Case {
    const char* equation;
    EquationTypeEnums::EquationFitTypes type;
    const char* reason;
  } cases[] = {
      {"not a number", EquationTypeEnums::X_Y_PAIR_USER_DATA, "has an x-y pair that cannot be read"},
      {"1.0E+999x", EquationTypeEnums::POLYNOMINAL, "has an equation coefficient that is not a finite number"},
      {"1.0E+00", (EquationTypeEnums::EquationFitTypes)EquationGrammar::NUM_FIT_TYPES,
       "has an equation type the file cannot hold"},
  };
  for (const Case& c : cases) {
    Material bad;
    bad.setIsUserMat(true);
    bad.setFullName("Bad alloy");
    const double x[2] = {300, 400};
    const FXString equations[1] = {c.equation};
    bad.setData(CONDUCTIVITY, 0, 1, "solid", "axial", "", "", 293.0, 1, c.type, x, equations, "100");
    FXArray<Material> list;
    list.append(bad);
    FXString text, error;
    EXPECT_FALSE(ReadWriteUserMats::composeUserMats(list, OutputOptions::Formatting(), "version", "9", "95", &text,
                                                    &error)) << text.text();
    const std::string shown = error.text();
    EXPECT_EQ(shown.find("User mat write error\tThe material \"Bad alloy\" cannot be written: its Thermal "
                         "conductivity data set (phase 0 \"solid\", orientation 1 \"axial\") "),
              0u)
        << shown;
    EXPECT_NE(shown.find(c.reason), std::string::npos) << shown;
    EXPECT_NE(shown.find("The file is not changed."), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Unknown"), std::string::npos) << shown;
  }
}
