// The user-material editor as a user meets it: its first state, an x-y data
// set typed and saved, the question before unsaved entries are dropped,
// fitted equations with the parse box, and an edited material's user fields.
#include <fxkeys.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/FormattedEquation.h"
#include "catalog/UserLabels.h"
#include "support/GuiTestSupport.h"
#include "support/DialogTestActions.h"
#include "support/ModalDriverSupport.h"
#include "usermats/AddMaterial.h"
#include "usermats/UserMatEquationTypes.h"
#include "widgets/RowScrollWindow.h"
#include "widgets/ComboBox_zrk1.h"
#include "support/ServerWheel.h"  // last: Xlib's names would clash with the others

namespace {

const UIColorsStruct COLORS = {FXRGB(236, 233, 216), FXRGB(255, 255, 255), FXRGB(128, 128, 128),
                               FXRGB(250, 250, 250), FXRGB(255, 220, 120)};
constexpr int CONDUCTIVITY = 1, DENSITY = 24, HEAT_CAPACITY = 17, RESISTIVITY = 2;

class Editor : public ::testing::Test {
protected:
  void SetUp() override {
    ModalDriver::reset();
    owner = GuiTest::openOwnerWindow(0, 0, 1280, 960);
  }
  void TearDown() override {
    delete dialog;
    delete owner;
    GuiTest::runEventsFor(30);
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
  }
  void open(UserOptionsEnums::WhatToDoTypes mode, const Material& material = Material()) {
    dialog = new AddMaterial(owner, mode, COLORS, false);
    dialog->create();
    dialog->setData(1250, 940, false, 10, 11, 0, 1, "", "/tmp", "help@example.org",
                    OutputOptions::Formatting(), nullptr);
    dialog->setMaterialToAddEdit(material);
    dialog->show(PLACEMENT_OWNER);
    GuiTest::runEventsFor(50);
  }
  // A radio clicked with the pointer (`id`, its message, says which kind).
  void choose(FXRadioButton* radio, int id) {
    ASSERT_EQ(radio->getSelector(), (FXSelector)id);
    GuiTest::runUntilMappedAndIdle(dialog);
    GuiTest::clickPointer(radio, radio->getWidth() / 2, radio->getHeight() / 2);
  }
  // A phase or orientation radio clicked with the right button: its label box.
  void rightClick(FXRadioButton* radio) {
    GuiTest::runUntilMappedAndIdle(dialog);
    const int x = radio->getWidth() / 2, y = radio->getHeight() / 2;
    GuiTest::pressPointer(radio, x, y, 3);
    GuiTest::releasePointer(radio, x, y, 3);
  }
  void property(int p) { choose(dialog->getPropertyRadio(p), AddMaterial::ID_PROPERTY); }
  void eqnType(int radio) { choose(dialog->getEqnTypeRadio(radio), AddMaterial::ID_EQN_TYPE); }
  void cell(int r, int c, const char* text) { dialog->getDataTable()->setItemText(r, c, text); }
  void send(int id, FXObject* sender = nullptr) {
    dialog->handle(sender ? sender : dialog, FXSEL(SEL_COMMAND, id), nullptr);
  }
  std::string cellText(int r, int c) { return dialog->getDataTable()->getItemText(r, c).text(); }
  /// A conductivity data set of two x-y rows, typed and saved.
  void saveTwoConductivityRows() {
    property(CONDUCTIVITY);
    cell(0, 0, "300");
    cell(0, 1, "10");
    cell(1, 0, "400");
    cell(1, 1, "12");
    send(AddMaterial::ID_SAVE_DATA_SET);
  }

  FXMainWindow* owner = nullptr;
  AddMaterial* dialog = nullptr;
};

}  // namespace

TEST_F(Editor, AddModeStartsEmptyWithOnlyTheTextsUsable) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  EXPECT_STREQ(dialog->getTitle().text(), "Add a new user material");
  EXPECT_TRUE(dialog->getNameText()->getText().empty());
  EXPECT_EQ(dialog->getUserFieldTable()->getNumRows(), 1);
  EXPECT_STREQ(dialog->getNumberOfEquationsField()->getText().text(), "1");
  EXPECT_FALSE(dialog->getOkButton()->isEnabled());
  EXPECT_FALSE(dialog->getSaveDataSetButton()->isEnabled());
  for (int p : {7, 10, 15}) EXPECT_FALSE(dialog->getPropertyRadio(p)->isEnabled()) << p;
  EXPECT_STREQ(dialog->getPropertyRadio(4)->getTipText().text(), "MPa");
  EXPECT_STREQ(dialog->getPropertyRadio(18)->getTipText().text(), "mm Hg");
  // An equation type needs a property first.
  std::string shown;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    shown = ModalDriver::textOf(box);
    ModalDriver::accept(box);
  });
  eqnType(UserMatEquationTypes::POLYNOMIAL);
  EXPECT_NE(shown.find("You must select a property before you can select an equation type."),
            std::string::npos);
  GuiTest::runEventsFor(100);
  GuiTest::screenshotWhenAsked("add_material_empty.png");
}

TEST_F(Editor, AnXyDataSetIsSavedAndShownAgain) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  dialog->getNameText()->setText("My alloy");
  property(CONDUCTIVITY);
  EXPECT_EQ(dialog->getCurrentPhase(), 0);
  EXPECT_EQ(dialog->getEqnType(), 5);
  EXPECT_STREQ(dialog->getDataTable()->getColumnText(0).text(), "T (Kelvin)");
  cell(0, 0, "300");
  cell(0, 1, "10");
  cell(1, 0, "400");
  cell(1, 1, "12");
  cell(2, 0, "500");
  cell(2, 1, "16");
  GuiTest::runEventsFor(100);
  GuiTest::screenshotWhenAsked("add_material_xy_pairs.png");
  send(AddMaterial::ID_SAVE_DATA_SET);
  EXPECT_TRUE(dialog->getOkButton()->isEnabled());
  Material saved = dialog->getMaterialToAddEdit();
  ASSERT_TRUE(saved.getAvailableProperty(CONDUCTIVITY));
  EXPECT_STREQ(saved.getFullName().text(), "My alloy");
  EXPECT_EQ(saved.getProperty(CONDUCTIVITY)->getPhase(0)->getNumEquation(), 2);
  EXPECT_EQ(dialog->getPropertyRadio(CONDUCTIVITY)->getBackColor(), COLORS.highlight_color);
  // Away and back: the saved rows come back as stored, and nothing is asked.
  property(DENSITY);
  EXPECT_EQ(cellText(0, 0), "");
  property(CONDUCTIVITY);
  EXPECT_EQ(cellText(0, 0), "300.00");
  EXPECT_EQ(cellText(2, 1), "1.600000e+01");
  EXPECT_FALSE(dialog->hasAnyDataChanged());
  // Delete: the property has no data left.
  ModalDriver::expect("FXMessageBox", [](FXTopWindow* box) { ModalDriver::clickYes(box); });
  send(AddMaterial::ID_DELETE_DATA_SET);
  EXPECT_FALSE(dialog->getMaterialToAddEdit().getAvailableProperty(CONDUCTIVITY));
}

TEST_F(Editor, UnsavedEntriesAreDroppedOnlyWhenTheUserSaysSo) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  dialog->getNameText()->setText("Guarded");
  property(CONDUCTIVITY);
  cell(0, 0, "300");
  cell(0, 1, "10");
  EXPECT_TRUE(dialog->hasAnyDataChanged());
  std::string asked;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    asked = ModalDriver::textOf(box);
    ModalDriver::clickNo(box);
  });
  property(DENSITY);
  EXPECT_NE(asked.find("The current dataset has not yet been saved"), std::string::npos) << asked;
  EXPECT_TRUE(dialog->getPropertyRadio(CONDUCTIVITY)->getCheck());
  EXPECT_FALSE(dialog->getPropertyRadio(DENSITY)->getCheck());
  EXPECT_EQ(dialog->getCurrentProperty(), CONDUCTIVITY);
  EXPECT_EQ(cellText(0, 0), "300");
  ModalDriver::expect("FXMessageBox", [](FXTopWindow* box) { ModalDriver::clickYes(box); });
  property(DENSITY);
  EXPECT_EQ(dialog->getCurrentProperty(), DENSITY);
  EXPECT_EQ(cellText(0, 0), "");
  EXPECT_FALSE(dialog->getMaterialToAddEdit().getAvailableProperty(CONDUCTIVITY));
}

TEST_F(Editor, FittedEquationsWithTheParseBox) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  dialog->getNameText()->setText("Fitted");
  property(CONDUCTIVITY);
  eqnType(UserMatEquationTypes::POLYNOMIAL);
  EXPECT_TRUE(dialog->getZoneMinField(0)->shown());
  dialog->getZoneMinField(0)->setText("300");
  dialog->getZoneMaxField(0)->setText("900");
  ModalDriver::expect("FXInputDialog", [](FXTopWindow* w) {
    static_cast<FXInputDialog*>(w)->setText(
        "9.663075E-12x3 - 1.136227E-08x2 + 1.617317E-05x - 4.006362E-03");
    ModalDriver::accept(w);
  });
  send(AddMaterial::ID_PARSE_EQUATION, dialog->getParseEquationButton(0));
  EXPECT_STREQ(dialog->getCoefficientField(0, 3)->getText().text(), "9.663075E-12");
  EXPECT_STREQ(dialog->getCoefficientField(0, 0)->getText().text(), "-4.006362E-03");
  EXPECT_TRUE(dialog->getCoefficientField(0, 6)->getText().empty());
  std::string refused;
  ModalDriver::expect("FXInputDialog", [](FXTopWindow* w) {
    static_cast<FXInputDialog*>(w)->setText("2x + 3x");
    ModalDriver::accept(w);
  });
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    refused = ModalDriver::textOf(box);
    ModalDriver::accept(box);
  });
  send(AddMaterial::ID_PARSE_EQUATION, dialog->getParseEquationButton(0));
  EXPECT_NE(refused.find("more than 1 term with a power of 1"), std::string::npos) << refused;
  EXPECT_NE(refused.find("help@example.org"), std::string::npos);
  EXPECT_STREQ(dialog->getCoefficientField(0, 3)->getText().text(), "9.663075E-12");
  GuiTest::runEventsFor(100);
  GuiTest::screenshotWhenAsked("add_material_polynomial.png");
  send(AddMaterial::ID_SAVE_DATA_SET);
  ASSERT_TRUE(dialog->getMaterialToAddEdit().getAvailableProperty(CONDUCTIVITY));
  EXPECT_EQ(dialog->getMaterialToAddEdit().getProperty(CONDUCTIVITY)->getPhase(0)->getEquationType(), 0);

  // Arrhenius: one zone, C0 and C1 only; polynomial again opens all seven.
  property(RESISTIVITY);
  eqnType(UserMatEquationTypes::ARRHENIUS);
  EXPECT_FALSE(dialog->getCoefficientField(0, 2)->isEnabled());
  EXPECT_TRUE(dialog->getCoefficientField(0, 1)->isEnabled());
  EXPECT_STREQ(dialog->getNumberOfEquationsField()->getText().text(), "1");
  eqnType(UserMatEquationTypes::POLYNOMIAL);
  EXPECT_TRUE(dialog->getCoefficientField(0, 6)->isEnabled());
  // Heat capacity offers its own form.
  property(HEAT_CAPACITY);
  EXPECT_TRUE(dialog->getEqnTypeRadio(UserMatEquationTypes::HEAT_CAPACITY)->isEnabled());
  EXPECT_FALSE(dialog->getEqnTypeRadio(UserMatEquationTypes::VAPOR_PRESSURE)->isEnabled());
}

// A zone bound typed as the user types it is taken whole or refused with
// its field's message, the field given the focus and nothing stored ("abc",
// "12abc", "1e" and an empty field were stored as 0 K).
TEST_F(Editor, ZoneBoundsThatAreNoNumberAreRefusedWhenTheDataSetIsSaved) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  dialog->getNameText()->setText("Bounded");
  property(CONDUCTIVITY);
  eqnType(UserMatEquationTypes::POLYNOMIAL);
  dialog->getCoefficientField(0, 0)->setText("1.5");
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
  const std::string minimum = "The minimum temperature must be a number.",
                    maximum = "The maximum temperature must be a number.";
  const struct {
    const char *min, *max;
    std::string message;
  } cases[] = {{"abc", "900", minimum}, {"12abc", "900", minimum}, {"1e", "900", minimum}, {"", "900", minimum},
               {"300", "12abc", maximum}, {"300", "", maximum}, {"300", "1e", maximum}};
  FXButton* save = dialog->getSaveDataSetButton();
  for (const auto& c : cases) {
    dialog->getZoneMinField(0)->setText(c.min);
    dialog->getZoneMaxField(0)->setText(c.max);
    std::string title, text;
    ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
      title = box->getTitle().text();
      text = ModalDriver::textOf(box);
      if (std::string(c.min) == "12abc") {
        GuiTest::runUntilMappedAndIdle(box);
        GuiTest::screenshotWhenAsked("add_material_bound_12abc_refused.png");
      }
      ModalDriver::accept(box);
    });
    GuiTest::clickAt(save, save->getWidth() / 2, save->getHeight() / 2);
    GuiTest::runEventsFor(30);
    EXPECT_EQ(title, "Input error") << c.min << " to " << c.max;
    EXPECT_NE(text.find(c.message), std::string::npos) << c.min << " to " << c.max << ": " << text;
    FXTextField* refused = c.message == minimum ? dialog->getZoneMinField(0) : dialog->getZoneMaxField(0);
    EXPECT_TRUE(refused->hasFocus()) << c.min << " to " << c.max;
    EXPECT_FALSE(dialog->getMaterialToAddEdit().getAvailableProperty(CONDUCTIVITY)) << c.min << " to " << c.max;
  }
  dialog->getZoneMinField(0)->setText(" 300 ");
  dialog->getZoneMaxField(0)->setText("9e2");
  GuiTest::clickAt(save, save->getWidth() / 2, save->getHeight() / 2);
  GuiTest::runEventsFor(30);
  const Material saved = dialog->getMaterialToAddEdit();
  ASSERT_TRUE(saved.getAvailableProperty(CONDUCTIVITY));
  EXPECT_EQ(saved.getProperty(CONDUCTIVITY)->getPhase(0)->getTemperature(0), 300);
  EXPECT_EQ(saved.getProperty(CONDUCTIVITY)->getPhase(0)->getTemperature(1), 900);
}

// Pasted into the name, a text keeps as many whole characters as the
// caption says it holds; pasted into the reference, its line breaks show as
// the blanks they are stored as (they showed as ^M).
TEST_F(Editor, TheNameHoldsItsFiveHundredCharactersAndTheReferenceShowsLineBreaksAsBlanks) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  // The copy elsewhere takes the selection away; the user then selects again.
  auto pasteInto = [](FXText* box, const std::string& text, int selectedFrom = 0, int selected = 0) {
    const auto source = DialogTestActions::copyToClipboard(box, text);
    box->setFocus();
    if (selected > 0) {
      box->setSelection(selectedFrom, selected);
      box->setCursorPos(selectedFrom + selected);
    }
    DialogTestActions::pressCtrlV(box);
    GuiTest::runEventsFor(20);
  };
  auto typeInto = [](FXText* box, const char* key) {
    FXEvent press{};
    press.type = SEL_KEYPRESS;
    press.code = (FXuint)key[0];
    press.text = key;
    box->handle(box, FXSEL(SEL_KEYPRESS, 0), &press);
  };
  FXText* name = dialog->getNameText();
  pasteInto(name, std::string(10000, 'n'));
  EXPECT_EQ(name->getLength(), 500);
  typeInto(name, "z");
  EXPECT_EQ(name->getLength(), 500);
  EXPECT_EQ(name->getText().find('z'), -1);
  // Cut between whole characters: two-byte letters after 498 ASCII ones.
  name->setText("");
  const std::string e = "\xC3\xA9";
  pasteInto(name, std::string(498, 'a') + e + e + e);
  EXPECT_EQ(FoxCompat::characterCount(name->getText()), 500);
  EXPECT_EQ(name->getLength(), 498 + 4);
  EXPECT_TRUE(FoxCompat::isValidUtf8(name->getText()));
  // Selected text is replaced by what fits in its room.
  pasteInto(name, std::string(20, 'b'), 0, 10);
  EXPECT_EQ(FoxCompat::characterCount(name->getText()), 500);
  EXPECT_EQ(std::string(name->getText().left(12).text()), std::string(10, 'b') + "aa");

  FXText* reference = dialog->getReferenceText();
  pasteInto(reference, "CRC Handbook\r\n97th ed.\r\np. 12");
  EXPECT_STREQ(reference->getText().text(), "CRC Handbook  97th ed.  p. 12");
  FXEvent enter{};
  enter.type = SEL_KEYPRESS;
  enter.code = KEY_Return;
  reference->setCursorPos(reference->getLength());
  reference->handle(reference, FXSEL(SEL_KEYPRESS, 0), &enter);
  typeInto(reference, "x");
  EXPECT_STREQ(reference->getText().text(), "CRC Handbook  97th ed.  p. 12 x");
  GuiTest::runEventsFor(100);
  GuiTest::screenshotWhenAsked("add_material_name_and_reference_pasted.png");

  // What the boxes show is what is stored.
  saveTwoConductivityRows();
  const Material saved = dialog->getMaterialToAddEdit();
  ASSERT_TRUE(saved.getAvailableProperty(CONDUCTIVITY));
  EXPECT_EQ(FoxCompat::characterCount(saved.getFullName()), 500);
  EXPECT_STREQ(saved.getProperty(CONDUCTIVITY)->getPhase(0)->getReference(true, false, UserLabels::PLAIN_TEXT_ENCODING).text(),
               "CRC Handbook  97th ed.  p. 12 x");
}

TEST_F(Editor, RoomTemperatureValueAndTableKeys) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  dialog->getNameText()->setText("Single");
  property(DENSITY);
  ASSERT_TRUE(dialog->getSinglePointCheck()->isEnabled());
  dialog->getSinglePointCheck()->setCheck(true);
  send(AddMaterial::ID_SINGLE_POINT);
  EXPECT_EQ(dialog->getDataTable()->getNumRows(), 1);
  EXPECT_EQ(cellText(0, 0), "293.15");
  cell(0, 1, "7.9");
  send(AddMaterial::ID_SAVE_DATA_SET);
  EXPECT_TRUE(dialog->getMaterialToAddEdit().getProperty(DENSITY)->getPhase(0)->isSinglePointData());
  dialog->getSinglePointCheck()->setCheck(false);
  send(AddMaterial::ID_SINGLE_POINT);
  EXPECT_EQ(dialog->getDataTable()->getNumRows(), 1000);
  // Tab on the last cell goes round to the first; shift-Tab back again.
  FXTable* table = dialog->getDataTable();
  table->setCurrentItem(999, 1);
  FXEvent key{};
  key.type = SEL_KEYPRESS;
  key.code = KEY_Tab;
  dialog->handle(table, FXSEL(SEL_KEYPRESS, AddMaterial::ID_TABLE), &key);
  EXPECT_EQ(table->getCurrentRow(), 0);
  EXPECT_EQ(table->getCurrentColumn(), 0);
  key.state = SHIFTMASK;
  dialog->handle(table, FXSEL(SEL_KEYPRESS, AddMaterial::ID_TABLE), &key);
  EXPECT_EQ(table->getCurrentRow(), 999);
  EXPECT_EQ(table->getCurrentColumn(), 1);
}

TEST_F(Editor, EditModeShowsTheMaterialAndItsUserFields) {
  Material material;
  material.setIsUserMat(true);
  material.setFullName("Twelve fields");
  material.setNumberOfUserFields(12);
  for (int i = 0; i < 12; ++i) {
    FXString text;
    material.setUserField(i, text.format("field %d", i + 1));
  }
  open(UserOptionsEnums::EDIT_MATERIAL, material);
  EXPECT_STREQ(dialog->getTitle().text(), "Edit user material");
  EXPECT_STREQ(dialog->getNameText()->getText().text(), "Twelve fields");
  EXPECT_EQ(dialog->getUserFieldTable()->getNumRows(), 15);
  EXPECT_STREQ(dialog->getUserFieldTable()->getItemText(11, 0).text(), "field 12");
  EXPECT_TRUE(dialog->getUserFieldTable()->getItemText(12, 0).empty());
  EXPECT_STREQ(dialog->getNumberOfEquationsField()->getText().text(), "0");
  send(AddMaterial::ID_SAVE_USER_FIELDS);
  EXPECT_EQ(dialog->getMaterialToAddEdit().getNumberOfUserFields(), 15);
  EXPECT_TRUE(dialog->getOkButton()->isEnabled());
  // 10 to 5 and back: rows 6 to 10 are gone.
  dialog->getNumberOfUserFieldsCombo()->setCurrentItem(4);
  send(AddMaterial::ID_NUMBER_OF_USER_FIELDS);
  EXPECT_EQ(dialog->getUserFieldTable()->getNumRows(), 5);
  dialog->getNumberOfUserFieldsCombo()->setCurrentItem(9);
  send(AddMaterial::ID_NUMBER_OF_USER_FIELDS);
  EXPECT_EQ(dialog->getUserFieldTable()->getNumRows(), 10);
  EXPECT_TRUE(dialog->getUserFieldTable()->getItemText(7, 0).empty());
  EXPECT_STREQ(dialog->getUserFieldTable()->getItemText(4, 0).text(), "field 5");
}

TEST_F(Editor, PlotShowsTheSetBeingEdited) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  property(CONDUCTIVITY);
  cell(0, 0, "300");
  cell(0, 1, "10");
  std::string shown;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    shown = ModalDriver::textOf(box);
    ModalDriver::accept(box);
  });
  send(AddMaterial::ID_PLOT_DATA_SET);
  EXPECT_NE(shown.find("There are not enough data points to plot."), std::string::npos) << shown;
  cell(1, 0, "400");
  cell(1, 1, "12");
  std::string title;
  ModalDriver::expect("PlotWindow", [&](FXTopWindow* w) {
    GuiTest::runEventsFor(100);
    GuiTest::screenshotWhenAsked("add_material_plot.png");
    title = w->getTitle().text();
    ModalDriver::cancel(w);
  });
  send(AddMaterial::ID_PLOT_DATA_SET);
  EXPECT_FALSE(title.empty());
  // Plotting changes nothing: the set is still unsaved.
  EXPECT_FALSE(dialog->getMaterialToAddEdit().getAvailableProperty(CONDUCTIVITY));
}

TEST_F(Editor, TableRowCommandsWithOneUndo) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  property(CONDUCTIVITY);
  FXTable* table = dialog->getDataTable();
  for (int r = 0; r < 3; ++r) {
    FXString x;
    cell(r, 0, x.format("%d", 300 + 100 * r).text());
    cell(r, 1, "1");
  }
  auto selectRow = [&](int r) {
    table->setCurrentItem(r, 0);
    table->selectRange(r, r, 0, 1);
  };
  selectRow(1);
  send(AddMaterial::ID_TABLE_DELETE_ROW);
  EXPECT_EQ(cellText(1, 0), "500");
  send(AddMaterial::ID_TABLE_UNDELETE_ROW);
  EXPECT_EQ(cellText(1, 0), "400");
  EXPECT_EQ(cellText(2, 0), "500");
  selectRow(0);
  send(AddMaterial::ID_TABLE_CLEAR_ROW);
  EXPECT_EQ(cellText(0, 0), "");
  EXPECT_EQ(cellText(1, 0), "400");
  send(AddMaterial::ID_TABLE_UNDELETE_ROW);
  EXPECT_EQ(cellText(0, 0), "300");
  // Insert without the menu's items inserts above the selected row.
  selectRow(0);
  send(AddMaterial::ID_TABLE_INSERT_ROW);
  EXPECT_EQ(cellText(0, 0), "");
  EXPECT_EQ(cellText(1, 0), "300");
  // A selection over two rows does nothing.
  table->selectRange(1, 2, 0, 1);
  send(AddMaterial::ID_TABLE_DELETE_ROW);
  EXPECT_EQ(cellText(1, 0), "300");
}

TEST_F(Editor, NamedPhaseAndOrientationAreStoredWithTheDataSet) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  dialog->getNameText()->setText("Oriented");
  property(CONDUCTIVITY);
  // A label with a backslash is asked for again; a quote becomes an apostrophe.
  ModalDriver::expect("FXInputDialog", [](FXTopWindow* w) {
    static_cast<FXInputDialog*>(w)->setText("bad\\name");
    ModalDriver::accept(w);
  });
  ModalDriver::expect("FXInputDialog", [](FXTopWindow* w) {
    static_cast<FXInputDialog*>(w)->setText("  cold \"rolled\" sheet and a very long tail of words  ");
    ModalDriver::accept(w);
  });
  rightClick(dialog->getPhaseRadio(2));
  EXPECT_STREQ(dialog->getPhaseRadio(2)->getText().text(), "cold 'rolled' sheet and a very");
  choose(dialog->getPhaseRadio(2), AddMaterial::ID_PHASE);
  ModalDriver::expect("FXInputDialog", [](FXTopWindow* w) {
    static_cast<FXInputDialog*>(w)->setText("rolled & transverse");  // "&" is no shortcut mark
    ModalDriver::accept(w);
  });
  rightClick(dialog->getOrientationRadio(4));
  choose(dialog->getOrientationRadio(4), AddMaterial::ID_ORIENTATION);
  EXPECT_EQ(dialog->getCurrentOrientation(), 4);
  cell(0, 0, "300");
  cell(0, 1, "10");
  cell(1, 0, "400");
  cell(1, 1, "12");
  send(AddMaterial::ID_SAVE_DATA_SET);
  const Material saved = dialog->getMaterialToAddEdit();
  const Phase* phase = saved.getProperty(CONDUCTIVITY)->getPhase(2);
  ASSERT_NE(phase, nullptr);
  EXPECT_STREQ(phase->getName().text(), "cold 'rolled' sheet and a very");
  ASSERT_NE(phase->getOrientation(4), nullptr);
  EXPECT_STREQ(phase->getOrientation(4)->getName().text(), "rolled & transverse");
  // Choosing the property again finds phase 2 and orientation 4.
  property(DENSITY);
  property(CONDUCTIVITY);
  EXPECT_TRUE(dialog->getPhaseRadio(2)->getCheck());
  EXPECT_TRUE(dialog->getOrientationRadio(4)->getCheck());
  EXPECT_STREQ(dialog->getOrientationRadio(4)->getText().text(), "rolled & transverse");
  EXPECT_EQ(cellText(1, 0), "400.00");
  // "Clear orientations" shows the phase's own (empty) data set.
  send(AddMaterial::ID_CLEAR_ORIENTATIONS);
  EXPECT_EQ(dialog->getCurrentOrientation(), -1);
  EXPECT_EQ(cellText(0, 0), "");
  EXPECT_FALSE(dialog->getOrientationRadio(4)->getCheck());
}

TEST_F(Editor, ALongLabelKeepsItsFirstThirtyWholeCharacters) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  property(CONDUCTIVITY);
  const std::string e = "\xC3\xA9", degree = "\xC2\xB0";
  const struct {
    std::string typed, kept;
  } cases[] = {
      {std::string(29, 'x') + e + "tail", std::string(29, 'x') + e},  // the 30th character has two bytes
      {"annealed 1100 " + degree + "C, cooled in air at 50 " + degree + "C/h",
       "annealed 1100 " + degree + "C, cooled in ai"},  // 30 characters, 31 bytes
      {"Gl" + e + "hzustand", "Gl" + e + "hzustand"},
  };
  for (const auto& c : cases) {
    ModalDriver::expect("FXInputDialog", [&](FXTopWindow* w) {
      static_cast<FXInputDialog*>(w)->setText(FXString(c.typed.c_str()));
      ModalDriver::accept(w);
    });
    rightClick(dialog->getPhaseRadio(3));
    EXPECT_EQ(std::string(dialog->getPhaseRadio(3)->getText().text()), c.kept) << c.typed;
  }
}

TEST_F(Editor, OkKeepsTheNameAndAsksBeforeUnsavedEntriesGo) {
  Material material;
  material.setIsUserMat(true);
  material.setFullName("Old name");
  open(UserOptionsEnums::EDIT_MATERIAL, material);
  dialog->getNameText()->setText("New \"name\"");
  send(AddMaterial::ID_SAVE_USER_FIELDS);
  property(CONDUCTIVITY);
  cell(0, 0, "300");
  cell(0, 1, "10");
  ModalDriver::expect("FXMessageBox", [](FXTopWindow* box) { ModalDriver::clickNo(box); });
  send(FXDialogBox::ID_ACCEPT);
  EXPECT_TRUE(dialog->shown());
  EXPECT_STREQ(dialog->getMaterialToAddEdit().getFullName().text(), "Old name");
  ModalDriver::expect("FXMessageBox", [](FXTopWindow* box) { ModalDriver::clickYes(box); });
  send(FXDialogBox::ID_ACCEPT);
  EXPECT_STREQ(dialog->getMaterialToAddEdit().getFullName().text(), "New 'name'");
}

TEST_F(Editor, UnitBoxesChangeLabelsHeadingsAndTheStoredUnits) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  dialog->getNameText()->setText("Expansion");
  property(16);  // mean coefficient of expansion
  ComboBox_zrk1* scale = dialog->getUnitsCombo(UserMatUnitsChoice::TEMPERATURE);
  ASSERT_TRUE(scale->shown());
  scale->setCurrentItem(3);  // Fahrenheit
  dialog->handle(scale, FXSEL(SEL_COMMAND, AddMaterial::ID_UNITS_COMBO), nullptr);
  EXPECT_STREQ(dialog->getPropertyRadio(16)->getTipText().text(), "1/F");
  EXPECT_STREQ(dialog->getDataTable()->getColumnText(0).text(), "T (Fahrenheit)");
  cell(0, 0, "70");
  cell(0, 1, "9e-6");
  cell(1, 0, "200");
  cell(1, 1, "10e-6");
  send(AddMaterial::ID_SAVE_DATA_SET);
  const Material saved = dialog->getMaterialToAddEdit();
  const Phase* phase = saved.getProperty(16)->getPhase(0);
  ASSERT_NE(phase, nullptr);
  EXPECT_STREQ(phase->getUserMatUnitsStr().text(), "T_F 5.555555556e-01");
}

// The surface resistivity has no units box: it is typed, stored and shown
// on the data sheet in ohm, and its heading and tip say so.
TEST_F(Editor, TheSurfaceResistivityIsHeadedWithTheUnitItIsStoredIn) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  dialog->getNameText()->setText("Sheet");
  property(DefinePropNames::SURFACE_ELECTRICAL_RESISTIVITY);
  GuiTest::runUntilMappedAndIdle(dialog);
  GuiTest::screenshotWhenAsked("add_material_surface_resistivity.png");
  EXPECT_STREQ(dialog->getDataTable()->getColumnText(1).text(), "Surface electrical resistivity (ohm)");
  EXPECT_STREQ(dialog->getPropertyRadio(DefinePropNames::SURFACE_ELECTRICAL_RESISTIVITY)->getTipText().text(),
               "ohm");
}

TEST_F(Editor, ADataSetWithoutUnitsIsShownAndMarked) {
  Material material;
  material.setIsUserMat(true);
  material.setFullName("Old file");
  const double x[2] = {300, 400};
  const FXString xy[1] = {"4.00000000E+02 + 1.20000000E+01 + 3.00000000E+02 + 1.00000000E+01 + "
                          "2.00000000E-02x + 4.00000000E+00"};
  material.setData(CONDUCTIVITY, 0, "solid", "", "", 293.0, 1, EquationTypeEnums::X_Y_PAIR_USER_DATA,
                   x, xy, "100");
  material.getProperty(CONDUCTIVITY)->getPhase(0)->setUserMatUnitsStr("T_K UNASSIGNED");
  material.setUserMatUnitsOK(false);
  std::string warned, unitsMessage;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    warned = ModalDriver::textOf(box);
    ModalDriver::accept(box);
  });
  open(UserOptionsEnums::EDIT_MATERIAL, material);
  EXPECT_NE(warned.find("This material has some undefined units."), std::string::npos) << warned;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    unitsMessage = ModalDriver::textOf(box);
    ModalDriver::accept(box);
  });
  property(CONDUCTIVITY);
  EXPECT_NE(unitsMessage.find("Units not found - select new units."), std::string::npos) << unitsMessage;
  EXPECT_EQ(cellText(0, 0), "300.00");
  EXPECT_EQ(cellText(1, 1), "1.200000e+01");
  EXPECT_EQ(dialog->getPhaseRadio(0)->getBackColor(), FXRGB(255, 0, 0));
  // Saved again, the set carries the units of the boxes.
  send(AddMaterial::ID_SAVE_DATA_SET);
  EXPECT_STREQ(dialog->getMaterialToAddEdit().getProperty(CONDUCTIVITY)->getPhase(0)->getUserMatUnitsStr().text(),
               "T_K 1.000000000e+00");
}

TEST_F(Editor, ThePropertyGridStaysStillWhenAPropertyBringsAnotherEquationType) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  dialog->getNameText()->setText("Two kinds of set");
  saveTwoConductivityRows();
  property(RESISTIVITY);
  eqnType(UserMatEquationTypes::LN_X_LN_Y);  // the widest form: exp(C6*ln(T)^6 + ... + C0)
  dialog->getZoneMinField(0)->setText("300");
  dialog->getZoneMaxField(0)->setText("900");
  dialog->getCoefficientField(0, 0)->setText("-18");
  send(AddMaterial::ID_SAVE_DATA_SET);
  ASSERT_TRUE(dialog->getMaterialToAddEdit().getAvailableProperty(RESISTIVITY));
  // Where the property radios and the equation radios are, as the user aims at them.
  auto where = [&]() {
    std::vector<int> at;
    for (FXWindow* w : {(FXWindow*)dialog->getPropertyRadio(DENSITY), (FXWindow*)dialog->getPropertyRadio(HEAT_CAPACITY),
                        (FXWindow*)dialog->getEqnTypeRadio(UserMatEquationTypes::POLYNOMIAL)}) {
      FXint x = 0, y = 0;
      w->translateCoordinatesTo(x, y, dialog, 0, 0);
      at.push_back(x);
      at.push_back(y);
    }
    return at;
  };
  property(CONDUCTIVITY);  // the x-y pairs come back
  GuiTest::runEventsFor(100);
  ASSERT_EQ(dialog->getEqnType(), EquationTypeEnums::X_Y_PAIR_USER_DATA);
  const std::vector<int> withPairs = where();
  GuiTest::screenshotWhenAsked("add_material_grid_xy_pairs.png");
  property(RESISTIVITY);  // the fitted equation comes back
  GuiTest::runEventsFor(100);
  ASSERT_EQ(dialog->getEqnType(), EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN);
  EXPECT_EQ(where(), withPairs);
  GuiTest::screenshotWhenAsked("add_material_grid_ln_ln.png");
}

TEST_F(Editor, ChangesOfPropertyAndEquationTypeLeaveTheUpperPaneItsSize) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
  int width = 0, height = 0, split = 0;
  FXString path;
  dialog->getData(&width, &height, &split, &path);
  const int opened = split;
  ASSERT_GT(opened, 0);
  // Whether a widget of the lower pane shows there, whole rows and all.
  auto onScreen = [&](FXWindow* w) {
    for (FXWindow* up = w; up != dialog; up = up->getParent())
      if (!up->shown()) return false;
    FXint x = 0, y = 0;
    w->translateCoordinatesTo(x, y, dialog, 0, 0);
    return w->getWidth() > 0 && w->getHeight() > 0 && y >= opened && y < dialog->getHeight();
  };
  const int types[] = {UserMatEquationTypes::POLYNOMIAL, UserMatEquationTypes::XY_PAIRS,
                       UserMatEquationTypes::LN_X_LN_Y, UserMatEquationTypes::XY_PAIRS};
  for (int change = 0; change < 20; ++change) {
    if (change % 2 == 0) property(change % 4 == 0 ? CONDUCTIVITY : RESISTIVITY);
    else eqnType(types[(change / 2) % 4]);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
    // The table of x-y pairs, or the zones of an equation, fill the lower pane.
    const bool pairs = dialog->getEqnType() == EquationTypeEnums::X_Y_PAIR_USER_DATA;
    EXPECT_EQ(onScreen(dialog->getDataTable()), pairs) << "after change " << change + 1;
    EXPECT_EQ(onScreen(dialog->getZoneMinField(0)), !pairs) << "after change " << change + 1;
    dialog->getData(&width, &height, &split, &path);
    EXPECT_EQ(split, opened) << "after change " << change + 1;
  }
  GuiTest::screenshotWhenAsked("add_material_after_20_changes.png");
}

// The editor at the size and split of a first start: 1200 x 800, the
// upper pane two thirds; its upper pane and the rows of property radios.
class FirstSize : public Editor {
protected:
  void SetUp() override {
    Editor::SetUp();
    dialog = new AddMaterial(owner, UserOptionsEnums::ADD_NEW_MATERIAL, COLORS, false);
    dialog->create();
    dialog->setData(1200, 800, false, 10, 11, 0, 1, "", "/tmp", "help@example.org", OutputOptions::Formatting(),
                    nullptr);
    dialog->setMaterialToAddEdit(Material());
    dialog->show(PLACEMENT_OWNER);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
    first = last = dialog->getPropertyRadio(DefinePropNames::propertyOrderInUI[0]);
    for (FXWindow* w = first->getParent(); w && !pane; w = w->getParent()) pane = dynamic_cast<FXScrollWindow*>(w);
    ASSERT_NE(pane, nullptr);
    for (int p = 0; p < AddMaterial::NUM_PROPERTIES; ++p) {
      FXRadioButton* radio = dialog->getPropertyRadio(p);
      const int dy = radio->getY() - first->getY();
      if (dy > 0 && (pitch == 0 || dy < pitch)) pitch = dy;
      if (radio->getY() > last->getY()) last = radio;
    }
    ASSERT_GT(pitch, 0);
  }
  // Where a window is in the pane's view.
  FXPoint inView(FXWindow* w) const {
    FXint x = 0, y = 0;
    w->translateCoordinatesTo(x, y, pane, 0, 0);
    return FXPoint((FXshort)x, (FXshort)y);
  }
  int viewY(FXWindow* radio) const { return inView(radio).y; }
  bool showsWhole(FXWindow* radio) const {
    return viewY(radio) >= 0 && viewY(radio) + radio->getHeight() <= pane->getViewportHeight();
  }
  bool lastRowShows() const { return viewY(last) + last->getHeight() <= pane->getViewportHeight(); }
  // The wheel is turned over a property radio the user sees.
  FXRadioButton* radioInView() const {
    for (int p = 0; p < AddMaterial::NUM_PROPERTIES; ++p)
      if (showsWhole(dialog->getPropertyRadio(p))) return dialog->getPropertyRadio(p);
    return first;
  }
  // The property radio of row `row` (from 0) in the first column; null
  // past the rows there are.
  FXRadioButton* radioOfRow(int row) const {
    if (row < 0 || row >= PROPERTY_ROWS) return nullptr;
    return dialog->getPropertyRadio(DefinePropNames::propertyOrderInUI[row * PROPERTY_COLUMNS]);
  }

  static constexpr int PROPERTY_COLUMNS = 4;
  static constexpr int PROPERTY_ROWS = (AddMaterial::NUM_PROPERTIES + PROPERTY_COLUMNS - 1) / PROPERTY_COLUMNS;
  FXScrollWindow* pane = nullptr;
  FXRadioButton* first = nullptr;
  FXRadioButton* last = nullptr;
  int pitch = 0;  ///< of the rows of properties
};

TEST_F(FirstSize, TheUpperPaneScrollsByRowsOfProperties) {
  GuiTest::screenshotWhenAsked("add_material_default_size.png");
  // Rows of properties lie below the pane's lower edge: it has to scroll.
  ASSERT_FALSE(lastRowShows());
  EXPECT_EQ(pane->verticalScrollBar()->getLine(), pitch);

  // A wheel notch over the properties, then a click on the down arrow.  The
  // toolkit's own scroll window glides to a wheel's position on a timer:
  // the pane is given the time to get where it goes.
  GuiTest::app()->setWheelLines(1);
  const int top = pane->getYPosition();
  auto movedTo = [&](int rows) {
    GuiTest::runUntilMappedAndIdle(dialog, [&]() { return top - pane->getYPosition() == rows * pitch; }, 1000);
    return top - pane->getYPosition();
  };
  GuiTest::turnWheel(first, -1);
  EXPECT_EQ(movedTo(RowScrollWindow::FEWEST_WHEEL_ROWS), RowScrollWindow::FEWEST_WHEEL_ROWS * pitch);
  FXScrollBar* bar = pane->verticalScrollBar();
  GuiTest::clickAt(bar, bar->getWidth() / 2, bar->getHeight() - bar->getWidth() / 2);
  EXPECT_EQ(movedTo(RowScrollWindow::FEWEST_WHEEL_ROWS + 1), (RowScrollWindow::FEWEST_WHEEL_ROWS + 1) * pitch);
  GuiTest::screenshotWhenAsked("add_material_scrolled_by_rows.png");
  // A few more notches bring the last row of properties into view, whole.
  for (int notch = 0; notch < 10 && !lastRowShows(); ++notch) {
    GuiTest::turnWheel(radioInView(), -1);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
  }
  EXPECT_TRUE(lastRowShows()) << viewY(last) << " in " << pane->getViewportHeight();
  GuiTest::screenshotWhenAsked("add_material_last_properties.png");
}

// A notch the X server makes moves the pane three rows of properties, or as
// many as the user's wheel setting asks for when that is more; the toolkit's
// own ten lines, which nobody chose, moved it ten rows a notch (rows 8 to 10
// never came into view).
TEST_F(FirstSize, AWheelNotchMovesThreeRowsOrTheUsersSettingAndSkipsNoRow) {
  ASSERT_TRUE(ServerWheel::available(GuiTest::app())) << "the X server takes no XTEST input";
  const struct {
    int lines, rows;
  } cases[] = {{10, 3}, {1, 3}, {3, 3}, {4, 4}, {5, 5}};
  for (const auto& c : cases) {
    GuiTest::app()->setWheelLines(c.lines);
    pane->setPosition(0, 0);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog, [&]() { return pane->getYPosition() == 0; }));
    int lastWhole = 0;
    while (lastWhole + 1 < PROPERTY_ROWS && showsWhole(radioOfRow(lastWhole + 1))) ++lastWhole;
    // The notch is to bring rows into view that were below it.
    ASSERT_LT(lastWhole + c.rows, PROPERTY_ROWS)
        << "rows 1 to " << lastWhole + 1 << " of " << PROPERTY_ROWS << " show at first: no " << c.rows
        << " rows are left below them for a notch to bring into view";
    const int before = viewY(first);
    ASSERT_TRUE(ServerWheel::turnOver(radioInView(), true));
    GuiTest::runUntilMappedAndIdle(dialog, [&]() { return pane->getYPosition() != 0; }, 1000);
    EXPECT_EQ(before - viewY(first), c.rows * pitch) << c.lines << " wheel lines";
    // The rows that come into view are the next ones, whole.
    for (int row = lastWhole + 1; row <= lastWhole + c.rows; ++row)
      EXPECT_TRUE(showsWhole(radioOfRow(row))) << "row " << row + 1 << " at " << c.lines << " wheel lines";
    if (c.lines == 10) GuiTest::screenshotWhenAsked("add_material_one_notch.png");
  }
  // Up again by the same rows.
  ASSERT_TRUE(ServerWheel::turnOver(radioInView(), false));
  GuiTest::runUntilMappedAndIdle(dialog, [&]() { return pane->getYPosition() == 0; }, 1000);
  EXPECT_EQ(pane->getYPosition(), 0);
  GuiTest::app()->setWheelLines(1);
}

// The pane is as wide as the window: the user-field table beside the
// properties ends inside it, its caption on the lines that room gives it
// (the table was cut at the window's right edge, under a scroll bar).
TEST_F(FirstSize, TheUserFieldTableEndsInsideTheWindow) {
  FXTable* table = dialog->getUserFieldTable();
  GuiTest::screenshotWhenAsked("add_material_user_fields_whole.png");
  EXPECT_LE(pane->getContentWidth(), pane->getViewportWidth());
  EXPECT_FALSE(pane->horizontalScrollBar()->shown());
  EXPECT_GE(inView(table).x, 0);
  EXPECT_LE(inView(table).x + table->getWidth(), pane->getViewportWidth());
  EXPECT_GE(table->getWidth(), 200);  // room for the user's lines
  for (int p = 0; p < AddMaterial::NUM_PROPERTIES; ++p) {
    FXRadioButton* radio = dialog->getPropertyRadio(p);
    EXPECT_LE(inView(radio).x + radio->getWidth(), inView(table).x) << radio->getText().text();
  }
  // The caption above the table, whole on its lines.
  FXLabel* caption = dynamic_cast<FXLabel*>(table->getParent()->getFirst());
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->getText().find("..."), -1) << caption->getText().text();
  FXString joined = caption->getText();
  joined.substitute('\n', ' ');
  EXPECT_STREQ(joined.text(), "(for more details see Working_with_User_Materials.pdf)");
  EXPECT_LE(caption->getFont()->getTextWidth(caption->getText().section('\n', 0)), caption->getWidth());
  EXPECT_LE(inView(caption).x + caption->getWidth(), pane->getViewportWidth());
}

// Each coefficient, the reference temperature and the metadata are their
// fields read whole, as the zone bounds are: a text with anything after its
// number is refused with the field's name, the field given the focus and
// nothing stored ("12abc" had been stored as 12, "1e" as 1, "5 6" as 5).
TEST_F(Editor, TypedNumbersThatAreNoNumberAreRefusedWithTheFieldsName) {
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  dialog->getNameText()->setText("Typed");
  FXButton* save = dialog->getSaveDataSetButton();
  struct Case {
    FXTextField* field;
    const char* typed;
    std::string message;
  };
  // Typed into its field, saved: refused, the field focused, nothing stored.
  auto refused = [&](const Case& c, int p) {
    const FXString before = c.field->getText();
    c.field->setText("");
    c.field->setFocus();
    ASSERT_TRUE(GuiTest::typeText(c.field, c.typed)) << c.typed;
    ASSERT_STREQ(c.field->getText().text(), c.typed);
    std::string title, text;
    ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
      title = box->getTitle().text();
      text = ModalDriver::textOf(box);
      if (std::string(c.typed) == "12abc" && p == CONDUCTIVITY) {
        GuiTest::runUntilMappedAndIdle(box);
        GuiTest::screenshotWhenAsked("add_material_coefficient_12abc_refused.png");
      }
      ModalDriver::accept(box);
    });
    dialog->getNameText()->setFocus();
    GuiTest::clickAt(save, save->getWidth() / 2, save->getHeight() / 2);
    GuiTest::runEventsFor(30);
    EXPECT_EQ(title, "Input error") << c.typed;
    EXPECT_NE(text.find(c.message), std::string::npos) << c.typed << ": " << text;
    EXPECT_TRUE(c.field->hasFocus()) << c.typed;
    EXPECT_FALSE(dialog->getMaterialToAddEdit().getAvailableProperty(p)) << c.typed;
    c.field->setText(before);
  };

  property(CONDUCTIVITY);
  eqnType(UserMatEquationTypes::POLYNOMIAL);
  // Two zones: a refusal names the zone too.
  FXArrowButton* more = dialog->getMoreZonesArrow();
  GuiTest::clickAt(more, more->getWidth() / 2, more->getHeight() / 2);
  ASSERT_STREQ(dialog->getNumberOfEquationsField()->getText().text(), "2");
  dialog->getZoneMinField(0)->setText("300");
  dialog->getZoneMaxField(0)->setText("600");
  dialog->getZoneMaxField(1)->setText("900");
  dialog->getCoefficientField(0, 0)->setText("1.5");
  dialog->getCoefficientField(1, 0)->setText("2.5");
  const Case coefficients[] = {
      {dialog->getCoefficientField(0, 3), "12abc", "The coefficient C3 of zone 1 must be a number."},
      {dialog->getCoefficientField(0, 0), "5 6", "The coefficient C0 of zone 1 must be a number."},
      {dialog->getCoefficientField(1, 6), "1e", "The coefficient C6 of zone 2 must be a number."},
      {dialog->getCoefficientField(1, 1), "1e999", "The coefficient C1 of zone 2 is too large."},
  };
  for (const Case& c : coefficients) refused(c, CONDUCTIVITY);
  // Blanks around a number are no part of it.
  dialog->getCoefficientField(0, 3)->setText(" 2e-3 ");
  GuiTest::clickAt(save, save->getWidth() / 2, save->getHeight() / 2);
  GuiTest::runEventsFor(30);
  const Material saved = dialog->getMaterialToAddEdit();
  ASSERT_TRUE(saved.getAvailableProperty(CONDUCTIVITY));
  EXPECT_NE(saved.getProperty(CONDUCTIVITY)->getPhase(0)->getEquation(0).find("2.000000000000E-03"), -1)
      << saved.getProperty(CONDUCTIVITY)->getPhase(0)->getEquation(0).text();

  // Isochronous creep has a reference temperature and a creep time.
  property(39);
  cell(0, 0, "0.1");
  cell(0, 1, "1");
  cell(1, 0, "0.2");
  cell(1, 1, "2");
  dialog->getMetaDataField()->setText("100");
  ASSERT_TRUE(GuiTest::isViewable(dialog->getMetaDataField()));
  const Case fields[] = {
      {dialog->getReferenceTemperatureField(), "293K", "The reference temperature must be a number."},
      {dialog->getReferenceTemperatureField(), "2 93", "The reference temperature must be a number."},
      {dialog->getMetaDataField(), "12abc", "The creep time must be a number."},
      {dialog->getMetaDataField(), "1e", "The creep time must be a number."},
  };
  for (const Case& c : fields) refused(c, 39);
}

// A session that stored something asks before Cancel, Escape or the close
// box ends it: No keeps the window and what it holds, Yes leaves it without
// handing anything back (each had thrown the stored data sets away without
// a word).  A session that stored nothing, or saved what it loaded
// unchanged, leaves at once.
TEST_F(Editor, LeavingWithoutOkAsksBeforeStoredChangesAreDiscarded) {
  enum Way { CANCEL_BUTTON, ESCAPE_KEY, CLOSE_BOX };
  const char* names[] = {"Cancel", "Escape", "the close box"};
  auto leave = [&](Way way) {
    switch (way) {
      case CANCEL_BUTTON: {
        FXButton* cancel = dialog->getCancelButton();
        GuiTest::clickAt(cancel, cancel->getWidth() / 2, cancel->getHeight() / 2);
        break;
      }
      case ESCAPE_KEY: EXPECT_TRUE(GuiTest::pressKey(dialog, KEY_Escape)); break;
      case CLOSE_BOX: GuiTest::clickCloseBox(dialog); break;
    }
    GuiTest::runEventsFor(30);
  };
  for (Way way : {CANCEL_BUTTON, ESCAPE_KEY, CLOSE_BOX}) {
    SCOPED_TRACE(names[way]);
    open(UserOptionsEnums::ADD_NEW_MATERIAL);
    dialog->getNameText()->setText("Stored");
    saveTwoConductivityRows();
    ASSERT_TRUE(dialog->getMaterialToAddEdit().getAvailableProperty(CONDUCTIVITY));
    std::string asked;
    bool stayed = false;
    ModalDriver::expect("AddMaterial", [&](FXTopWindow*) {
      ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
        asked = ModalDriver::textOf(box);
        GuiTest::runUntilMappedAndIdle(box);
        if (way == ESCAPE_KEY) GuiTest::screenshotWhenAsked("add_material_discard_question.png");
        ModalDriver::clickNo(box);
      });
      leave(way);
      stayed = dialog->shown() && dialog->getMaterialToAddEdit().getAvailableProperty(CONDUCTIVITY);
      ModalDriver::expect("FXMessageBox", [](FXTopWindow* box) { ModalDriver::clickYes(box); });
      leave(way);
    });
    EXPECT_EQ(dialog->execute(PLACEMENT_OWNER), 0);
    EXPECT_NE(asked.find("Discard the changes made in this window?"), std::string::npos) << asked;
    EXPECT_TRUE(stayed);
    EXPECT_EQ(ModalDriver::pending(), 0);
    delete dialog;
    dialog = nullptr;
  }

  // Nothing stored: typed rows alone go without a question.
  open(UserOptionsEnums::ADD_NEW_MATERIAL);
  property(CONDUCTIVITY);
  cell(0, 0, "300");
  ModalDriver::expect("AddMaterial", [&](FXTopWindow*) { leave(ESCAPE_KEY); });
  EXPECT_EQ(dialog->execute(PLACEMENT_OWNER), 0);
  delete dialog;
  dialog = nullptr;

  // A data set loaded and saved again unchanged, and the user fields saved
  // as they were, change nothing OK would hand back.
  Material material;
  material.setIsUserMat(true);
  material.setFullName("Loaded");
  material.setNumberOfUserFields(1);
  material.setUserField(0, "hardness: 50 HRC");
  const double x[2] = {300, 400};
  const FXString xy[1] = {"4.00000000E+02 + 1.20000000E+01 + 3.00000000E+02 + 1.00000000E+01 + "
                          "2.00000000E-02x + 4.00000000E+00"};
  material.setData(CONDUCTIVITY, 0, "solid", "", "", 293.0, 1, EquationTypeEnums::X_Y_PAIR_USER_DATA, x, xy, "100");
  material.getProperty(CONDUCTIVITY)->getPhase(0)->setUserMatUnitsStr("T_K 1.000000000e+00");
  open(UserOptionsEnums::EDIT_MATERIAL, material);
  property(CONDUCTIVITY);
  ASSERT_EQ(cellText(1, 0), "400.00");
  send(AddMaterial::ID_SAVE_DATA_SET);
  send(AddMaterial::ID_SAVE_USER_FIELDS);
  ASSERT_TRUE(dialog->getOkButton()->isEnabled());
  ModalDriver::expect("AddMaterial", [&](FXTopWindow*) { leave(CANCEL_BUTTON); });
  EXPECT_EQ(dialog->execute(PLACEMENT_OWNER), 0);
}

// The coefficients of a data set loaded show whole, sign and exponent, in
// fields the first-start window has in view: -2.204816017000e-05 had shown
// as ".204816017000e-05", 9.1e-05 as ".100000000000e-05".
TEST_F(FirstSize, EachCoefficientShowsWhole) {
  delete dialog;
  Material material;
  material.setIsUserMat(true);
  material.setFullName("Wide numbers");
  const double bounds[3] = {300, 600, 900};
  // The widest texts: a sign, and exponents of two and three digits.
  const double first[7] = {-2.204816017e-05, 9.1e-05, -1.234567890123e-99, 1.5e200, -6.02e23, 7, -8.888888888888e88};
  const double second[7] = {-1.000000000001e-100, 2, 0, 0, 0, 0, 0};
  const FXString equations[2] = {FormattedEquation::formatUserMat(first, EquationTypeEnums::POLYNOMINAL),
                                 FormattedEquation::formatUserMat(second, EquationTypeEnums::POLYNOMINAL)};
  material.setData(CONDUCTIVITY, 0, "solid", "", "", 293.0, 2, EquationTypeEnums::POLYNOMINAL, bounds, equations,
                   "100");
  dialog = new AddMaterial(owner, UserOptionsEnums::EDIT_MATERIAL, COLORS, false);
  dialog->create();
  dialog->setData(1200, 800, false, 10, 11, 0, 1, "", "/tmp", "help@example.org", OutputOptions::Formatting(),
                  nullptr);
  dialog->setMaterialToAddEdit(material);
  dialog->show(PLACEMENT_OWNER);
  property(CONDUCTIVITY);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
  ASSERT_STREQ(dialog->getCoefficientField(0, 0)->getText().text(), "-2.204816017000e-05");
  ASSERT_STREQ(dialog->getCoefficientField(0, 1)->getText().text(), "9.100000000000e-05");
  FXScrollWindow* zones = nullptr;
  for (FXWindow* w = dialog->getCoefficientField(0, 0)->getParent(); w && !zones; w = w->getParent())
    zones = dynamic_cast<FXScrollWindow*>(w);
  ASSERT_NE(zones, nullptr);
  EXPECT_FALSE(zones->horizontalScrollBar()->shown());
  int shown = 0;
  for (int z = 0; z < 2; ++z)
    for (int power = 0; power < AddMaterial::NUM_COEFFICIENTS; ++power) {
      FXTextField* field = dialog->getCoefficientField(z, power);
      const FXString text = field->getText();
      if (text.empty()) continue;
      ++shown;
      EXPECT_TRUE(field->isPosVisible(0) && field->isPosVisible(text.length()))
          << "zone " << z + 1 << " C" << power << ": " << text.text();
      FXint x = 0, y = 0;
      field->translateCoordinatesTo(x, y, zones, 0, 0);
      EXPECT_GE(x, 0) << "C" << power;
      EXPECT_LE(x + field->getWidth(), zones->getViewportWidth()) << "zone " << z + 1 << " C" << power;
    }
  EXPECT_EQ(shown, 9);
  GuiTest::screenshotWhenAsked("add_material_coefficients_whole.png");
}

// A coefficient the parse box takes as typed may be longer than its field
// (a fit pasted with twenty digits): the field shows its start, the sign
// and the first digits, where it had shown its end alone (C2 read
// "8901234567890123E-05", its sign and first digits out of view).
TEST_F(FirstSize, AParsedCoefficientLongerThanItsFieldShowsItsStart) {
  const char* typed = "-1.2345678901234567890123E-05x2 + 3.14159265358979323846x - 2.71828182845904523536";
  property(CONDUCTIVITY);
  eqnType(UserMatEquationTypes::POLYNOMIAL);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
  ModalDriver::expect("FXInputDialog", [&](FXTopWindow* w) {
    static_cast<FXInputDialog*>(w)->setText(typed);
    ModalDriver::accept(w);
  });
  FXButton* parse = dialog->getParseEquationButton(0);
  GuiTest::clickAt(parse, parse->getWidth() / 2, parse->getHeight() / 2);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
  const char* shown[3] = {"-2.71828182845904523536", "3.14159265358979323846", "-1.2345678901234567890123E-05"};
  for (int power = 0; power < 3; ++power) {
    FXTextField* field = dialog->getCoefficientField(0, power);
    ASSERT_STREQ(field->getText().text(), shown[power]);
    EXPECT_TRUE(field->isPosVisible(0) && field->isPosVisible(2)) << "C" << power << ": " << shown[power];
  }
  GuiTest::screenshotWhenAsked("add_material_parsed_coefficients_from_their_start.png");
}
