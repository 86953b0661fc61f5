// Dropped data sets through the real editor from the User Materials menu,
// its radios and buttons pressed through the display server: a drop or a
// delete loses only that data set, new or edited, and the file after a
// restart holds every other set without a write error; a phase's own data
// set goes behind orientations only when the user says so; a file that
// cannot be written keeps the user's material in the list.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/Voru.h"
#include "catalog/ListBoxIDs.h"
#include "support/FileSizeLimit.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "tests/app/gui/UserMatEditorHand.h"
#include "tests/app/gui/UserMatWindowFixture.h"
#include "tests/usermats/UserMatFileFixtures.h"
#include "usermats/AddMaterial.h"

namespace {

using namespace SmallDatabase;
constexpr int CONDUCTIVITY = 1, DENSITY = 24;

/// What the user does in the editor, with the pointer and the keys, and
/// the entries these tests make.
class Hand : public UserMatEditorHand::Hand {
public:
  using UserMatEditorHand::Hand::Hand;
  /// Typed and saved: thermal conductivity on "solid" / "longitudinal" and
  /// density on "solid".
  void typeConductivityAndDensity() {
    editor->getNameText()->setText("My alloy");
    property(CONDUCTIVITY);
    name(editor->getPhaseRadio(0), "solid");
    name(editor->getOrientationRadio(0), "longitudinal");
    orientation(0);
    rows({{"300", "10"}, {"400", "12"}});
    press("Save dataset");
    property(DENSITY);
    name(editor->getPhaseRadio(0), "solid");
    rows({{"300", "7.8"}, {"400", "7.79"}});
    press("Save dataset");
  }
  /// Typed and saved: thermal conductivity of "My alloy" on "solid", the
  /// phase's own set.
  void typeSolidsOwnConductivity() {
    editor->getNameText()->setText("My alloy");
    property(CONDUCTIVITY);
    name(editor->getPhaseRadio(0), "solid");
    rows({{"300", "10"}, {"400", "12"}});
    press("Save dataset");
  }
  /// "Clear current dataset", then "Save dataset", on the set shown.
  void clearAndSave() {
    press("Clear current dataset");
    press("Save dataset");
  }
  /// What the user sees of a property radio: whether it is drawn highlighted.
  bool drawnHighlighted(int p) {
    GuiTest::runEventsFor(50);
    const FXColor highlight = highlightColor();
    return GuiTest::countPixels(editor->getPropertyRadio(p), highlight) > 0;
  }

private:
  FXColor highlightColor() const {
    for (int p = 0; p < AddMaterial::NUM_PROPERTIES; ++p)
      if (editor->getMaterialToAddEdit().getAvailableProperty(p)) return editor->getPropertyRadio(p)->getBackColor();
    return 0;
  }
};

// Every test also proves that no write error, nor any other box, came up
// unasked (the fixture's tear-down).
class UserMatDroppedSets : public UserMatWindowTest {
protected:
  /// Edits user material `row` at once from the list with `hand`.
  void edit(int row, std::function<void(Hand&)> hand) {
    showUserTab();
    userList()->setCurrentItem(row);
    userList()->selectItem(row);
    ModalDriver::expect("AddMaterial", [hand](FXTopWindow* w) {
      Hand h(w);
      hand(h);
    });
    send(Voru::ID_EDIT_USER_MATERIAL_DIRECT);
  }
  /// The material after a restart, as the file gave it back.
  const Material& userMaterial(int row) { return window->getMaterials()[(FXint)(window->getLastBuiltInIndex() + 1 + row)]; }
  static FXString equationAt(const Material& m, int p, int q, int o) {
    const Phase* phase = m.getAvailableProperty(p) ? m.getProperty(p)->getPhase(q) : nullptr;
    if (!phase) return "none";
    const Orientation* orientation = o >= 0 ? phase->getOrientation(o) : nullptr;
    if (o >= 0 && !orientation) return "none";
    return o >= 0 ? orientation->getEquation(0) : phase->getEquation(0);
  }
};

}  // namespace

TEST_F(UserMatDroppedSets, ANewMaterialLosesOnlyTheDroppedOrientationSet) {
  bool highlightedBefore = false, highlightedAfter = true, densityHighlighted = false;
  ModalDriver::expect("AddMaterial", [&](FXTopWindow* w) {
    Hand h(w);
    h.typeConductivityAndDensity();
    h.property(CONDUCTIVITY);
    EXPECT_STREQ(h.editor->getOrientationRadio(0)->getText().text(), "longitudinal");
    h.orientation(0);
    highlightedBefore = h.drawnHighlighted(CONDUCTIVITY);
    h.clearAndSave();  // no "at least 2 rows"
    highlightedAfter = h.drawnHighlighted(CONDUCTIVITY);
    densityHighlighted = h.drawnHighlighted(DENSITY);
    GuiTest::screenshotWhenAsked("user_material_orientation_set_dropped.png");
    h.press("OK");  // nothing left unsaved: no question
  });
  send(Voru::ID_ADD_USER_MATERIAL);
  EXPECT_TRUE(highlightedBefore);
  EXPECT_FALSE(highlightedAfter);
  EXPECT_TRUE(densityHighlighted);
  ASSERT_EQ(userList()->getNumItems(), 1);

  restart();
  ASSERT_EQ(userList()->getNumItems(), 1);
  EXPECT_STREQ(userList()->getItemText(0).text(), "My alloy");
  const Material& m = userMaterial(0);
  EXPECT_FALSE(m.getAvailableProperty(CONDUCTIVITY));
  ASSERT_TRUE(m.getAvailableProperty(DENSITY));
  EXPECT_STREQ(m.getProperty(DENSITY)->getPhase(0)->getName().text(), "solid");
  EXPECT_EQ(readAll(filePath()).find("TCC"), std::string::npos) << readAll(filePath());
}

TEST_F(UserMatDroppedSets, AnEditKeepsEveryChangeButTheDroppedSet) {
  ModalDriver::expect("AddMaterial", [](FXTopWindow* w) {
    Hand h(w);
    h.typeConductivityAndDensity();
    h.press("OK");
  });
  send(Voru::ID_ADD_USER_MATERIAL);
  restart();
  const FXString densityBefore = equationAt(userMaterial(0), DENSITY, 0, -1);
  edit(0, [](Hand& h) {
    h.property(DENSITY);
    h.rows({{"300", "7.8"}, {"400", "7.7"}});  // an unrelated change
    h.press("Save dataset");
    h.property(CONDUCTIVITY);
    h.orientation(0);
    h.clearAndSave();
    h.press("OK");
  });
  restart();
  ASSERT_EQ(userList()->getNumItems(), 1);
  const Material& m = userMaterial(0);
  EXPECT_FALSE(m.getAvailableProperty(CONDUCTIVITY));
  ASSERT_TRUE(m.getAvailableProperty(DENSITY));
  EXPECT_STRNE(equationAt(m, DENSITY, 0, -1).text(), densityBefore.text());
  EXPECT_NE(readAll(filePath()).find("4.00000000000e+02, 7.70000000000e+00"), std::string::npos)
      << readAll(filePath());
}

TEST_F(UserMatDroppedSets, APhasesOwnSetIsKeptOrDroppedAsTheUserSays) {
  std::string asked;
  ModalDriver::expect("AddMaterial", [&](FXTopWindow* w) {
    Hand h(w);
    h.typeSolidsOwnConductivity();
    h.name(h.editor->getOrientationRadio(0), "longitudinal");
    h.orientation(0);
    h.rows({{"300", "20"}, {"400", "22"}});
    ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
      asked = ModalDriver::textOf(box);
      GuiTest::screenshotWhenAsked("user_material_phase_set_question.png");
      ModalDriver::clickNo(box);
    });
    h.press("Save dataset");
    // Kept: the set goes to another phase, then is dropped there.
    h.name(h.editor->getPhaseRadio(1), "liquid");
    ModalDriver::expect("FXMessageBox", [](FXTopWindow* box) { ModalDriver::clickYes(box); });  // leave the rows
    h.phase(1);
    h.name(h.editor->getOrientationRadio(0), "longitudinal");
    h.orientation(0);
    h.rows({{"300", "20"}, {"400", "22"}});
    h.press("Save dataset");
    h.clearAndSave();
    h.press("OK");
  });
  send(Voru::ID_ADD_USER_MATERIAL);
  EXPECT_NE(asked.find("The phase \"solid\" holds a dataset of its own."), std::string::npos) << asked;
  EXPECT_NE(asked.find("Click \"Yes\" to save this dataset and drop the phase's own dataset"), std::string::npos);
  restart();
  {
    const Material& m = userMaterial(0);
    ASSERT_TRUE(m.getAvailableProperty(CONDUCTIVITY));
    EXPECT_STREQ(m.getProperty(CONDUCTIVITY)->getPhase(0)->getName().text(), "solid");
    EXPECT_FALSE(m.getProperty(CONDUCTIVITY)->getPhase(0)->hasOrientationEntries());
    EXPECT_EQ(m.getProperty(CONDUCTIVITY)->getPhase(1), nullptr);
  }
  // Now the user lets it go for an orientation set.
  edit(0, [](Hand& h) {
    h.property(CONDUCTIVITY);
    h.name(h.editor->getOrientationRadio(0), "longitudinal");
    h.orientation(0);
    h.rows({{"300", "20"}, {"400", "22"}});
    ModalDriver::expect("FXMessageBox", [](FXTopWindow* box) { ModalDriver::clickYes(box); });
    h.press("Save dataset");
    h.press("OK");
  });
  restart();
  const Material& m = userMaterial(0);
  ASSERT_TRUE(m.getAvailableProperty(CONDUCTIVITY));
  const Phase* solid = m.getProperty(CONDUCTIVITY)->getPhase(0);
  ASSERT_NE(solid, nullptr);
  ASSERT_NE(solid->getOrientation(0), nullptr);
  EXPECT_STREQ(solid->getOrientation(0)->getName().text(), "longitudinal");
  EXPECT_EQ(solid->getDataSet(), nullptr);
}

TEST_F(UserMatDroppedSets, AFileThatCannotBeWrittenKeepsTheTypedMaterialInTheList) {
  FXArray<Material> one;
  one.append(UserMatFileFixtures::sample("My steel", "a note", "my lab", "solid"));
  std::ofstream(filePath(), std::ios::binary) << UserMatFileFixtures::compose(one).text();
  restart();
  ASSERT_EQ(userList()->getNumItems(), 1);
  const std::string before = readAll(filePath());
  std::unique_ptr<FileSizeLimit> full;
  std::string title, shown;
  ModalDriver::expect("AddMaterial", [&](FXTopWindow* w) {
    Hand h(w);
    h.typeConductivityAndDensity();
    full.reset(new FileSizeLimit(64));  // the disk fills up while the user types
    ModalDriver::expectMessageBox(&title, &shown);
    h.press("OK");
  });
  send(Voru::ID_ADD_USER_MATERIAL);
  full.reset();
  EXPECT_EQ(title, "Write error");
  EXPECT_NE(shown.find("File too large"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Unknown"), std::string::npos) << shown;
  EXPECT_EQ(readAll(filePath()), before);
  ASSERT_EQ(userList()->getNumItems(), 2);
  EXPECT_STREQ(userList()->getItemText(1).text(), "My alloy");
  showUserTab();
  GuiTest::runEventsFor(100);
  GuiTest::screenshotWhenAsked("user_material_kept_after_failed_write.png");
  // With room again, an edit of it writes it, and says the material
  // added before is saved now too.
  std::string savedToo;
  edit(1, [&savedToo](Hand& h) {
    h.property(DENSITY);
    h.press("Save dataset");
    ModalDriver::expectMessageBox(nullptr, &savedToo);
    h.press("OK");
  });
  EXPECT_NE(savedToo.find("Your earlier changes to the user materials, which could not be saved then, are saved "
                          "now with this one"),
            std::string::npos)
      << savedToo;
  restart();
  ASSERT_EQ(userList()->getNumItems(), 2);
  EXPECT_STREQ(userList()->getItemText(1).text(), "My alloy");
  const Material& m = userMaterial(1);
  EXPECT_TRUE(m.getAvailableProperty(CONDUCTIVITY));
  EXPECT_TRUE(m.getAvailableProperty(DENSITY));
}

// A phase's own set dropped, then an orientation set saved there: at the
// phase level ("Clear orientations") the editor shows nothing, as the file
// holds nothing there (it showed the dropped set, which OK did not keep).
TEST_F(UserMatDroppedSets, TheEditorShowsNoDroppedSetAtThePhaseLevel) {
  FXString xShown = "not read", yShown = "not read";
  ModalDriver::expect("AddMaterial", [&](FXTopWindow* w) {
    Hand h(w);
    h.typeSolidsOwnConductivity();
    h.clearAndSave();  // the phase's own set dropped
    h.name(h.editor->getOrientationRadio(0), "longitudinal");
    h.orientation(0);
    h.rows({{"300", "20"}, {"400", "22"}});
    h.press("Save dataset");  // nothing of the phase's own left to ask about
    h.press("Clear orientations");
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(h.editor));
    xShown = h.editor->getDataTable()->getItemText(0, 0);
    yShown = h.editor->getDataTable()->getItemText(0, 1);
    GuiTest::screenshotWhenAsked("user_material_phase_level_after_drop.png");
    h.press("OK");
  });
  send(Voru::ID_ADD_USER_MATERIAL);
  EXPECT_STREQ(xShown.text(), "");
  EXPECT_STREQ(yShown.text(), "");
  restart();
  const Material& m = userMaterial(0);
  ASSERT_TRUE(m.getAvailableProperty(CONDUCTIVITY));
  const Phase* solid = m.getProperty(CONDUCTIVITY)->getPhase(0);
  ASSERT_NE(solid, nullptr);
  EXPECT_EQ(solid->getDataSet(), nullptr);
  EXPECT_STRNE(equationAt(m, CONDUCTIVITY, 0, 0).text(), "none");
}
