// The data sheet opened from the main window: a double-click on a list row,
// a click on an element, and the sheet's exit button.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "app/Voru.h"
#include "catalog/DefinePropNames.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "data/DataClassRegistry.h"
#include "datasheet/MaterialDataForm.h"
#include "dialogs/UnitGroups.h"
#include "dialogs/UnitsWindow.h"
#include "model/Elements.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "app/gui/SearchTestFixture.h"

namespace {

using namespace SmallDatabase;
constexpr long STEEL_A = 103;

void doubleClickRow(Voru* window, int listBox, int row) {
  window->onCmdMatTabButton(window->getTabButton(TAB_IRON),
                            FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON), nullptr);
  FXList* list = window->getMatList(listBox);
  list->setCurrentItem(row);
  list->selectItem(row);
  window->handle(list, FXSEL(SEL_DOUBLECLICKED, Voru::ID_MAT_LIST), (void*)(FXival)row);
}

}  // namespace

TEST(DataSheetFromMainWindow, DoubleClickOpensTheSheetOfThatMaterial) {
  TemporaryHome home;
  ModalDriver::reset();
  Voru* window = openWindow();
  std::string title;
  bool exitEnabled = false;
  ModalDriver::expect("MaterialDataForm", [&](FXTopWindow* sheet) {
    title = sheet->getTitle().text();
    exitEnabled = static_cast<MaterialDataForm*>(sheet)->getExitButton()->isEnabled();
    GuiTest::runEventsFor(300);
    GuiTest::screenshotWhenAsked("datasheet_from_main_window.png");
    ModalDriver::cancel(sheet);
  });
  doubleClickRow(window, IRON, 0);
  EXPECT_EQ(title, "Steel A");
  EXPECT_TRUE(exitEnabled);
  EXPECT_EQ(window->getMaterialIndexToGetDataFor(), STEEL_A);  // the current material survives
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  delete window;
  GuiTest::runEventsFor(30);
}

TEST(DataSheetFromMainWindow, ExitButtonQuitsTheProgram) {
  TemporaryHome home;
  ModalDriver::reset();
  Voru* window = openWindow();
  ModalDriver::expect("MaterialDataForm", [&](FXTopWindow* sheet) {
    sheet->handle(sheet, FXSEL(SEL_COMMAND, MaterialDataForm::ID_EXIT_PROGRAM), nullptr);
  });
  GuiTest::runLater(50, [&] { doubleClickRow(window, IRON, 0); });
  EXPECT_EQ(GuiTest::app()->run(), 0);  // the main window's quit ended the program
  EXPECT_EQ(access(home.iniPath().c_str(), F_OK), 0);  // and wrote the settings
  EXPECT_EQ(ModalDriver::pending(), 0);
  delete window;
  GuiTest::runEventsFor(30);
}

TEST(DataSheetFromMainWindow, ClickOnTheLastElementOpensItsSheet) {
  TemporaryHome home;
  ModalDriver::reset();
  Voru* window = openWindow();
  std::string title;
  ModalDriver::expect("MaterialDataForm", [&](FXTopWindow* sheet) {
    title = sheet->getTitle().text();
    ModalDriver::cancel(sheet);
  });
  const int last = Elements::NUM_ELEMENTS - 1;
  window->handle(window->getElementButton(last),
                 FXSEL(SEL_COMMAND, Voru::ID_ELEMENT_FIRST + last), nullptr);
  EXPECT_EQ(title, "Element Lr");
  EXPECT_EQ(window->getMaterialIndexToGetDataFor(), last);
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  delete window;
  GuiTest::runEventsFor(30);
}

namespace {

// The main window on the built-in database.
class SheetOnTheDatabase : public SearchTest::MainWindowOnTheDatabase {
protected:
  SheetOnTheDatabase() : MainWindowOnTheDatabase("zDefineElementsP10") {}  // copper
  // Options > Units, the temperature unit chosen and the dialog closed.
  void chooseTemperatureUnit(int unit) {
    ModalDriver::expect("UnitsWindow", [unit](FXTopWindow* modal) {
      UnitsWindow* units = static_cast<UnitsWindow*>(modal);
      DialogTestActions::click(units->getMethodRadio(UnitGroups::INDIVIDUAL_UNITS));
      DialogTestActions::click(units->getUnitRadio(UnitGroups::TEMPERATURE, unit));
      ModalDriver::accept(modal);
    });
    window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_UNITS), nullptr);
    ASSERT_EQ(__global_unitsIndexClass.getTemperatureUnits(), unit);
  }
  // Copper's sheet from its element button: the linear expansion in the
  // Data format at the temperature of the "at T = " field, as the sheet
  // draws it (field, its unit and the Data tab).
  struct Shown {
    std::string temperature, unit, value;
  };
  Shown copperExpansionAtT(const char* picture, const char* typed = nullptr) {
    Shown shown;
    ModalDriver::expect("MaterialDataForm", [&](FXTopWindow* modal) {
      MaterialDataForm* sheet = static_cast<MaterialDataForm*>(modal);
      DialogTestActions::click(sheet->getFormatButton(UserOptionsEnums::DATA_FORMAT));
      DialogTestActions::click(sheet->getPropertyButton(DefinePropNames::DL_L));
      DialogTestActions::click(sheet->getSingleTemperatureCheck());
      if (typed) DialogTestActions::typeKeys(sheet->getSingleTemperatureField(), typed);
      sheet->handle(sheet->getDisplayButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_DISPLAY), nullptr);
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
      static_cast<FXTabBook*>(sheet->getTab(MaterialDataForm::DATA_TAB)->getParent())
          ->setCurrent(MaterialDataForm::DATA_TAB);
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
      GuiTest::screenshotWhenAsked(picture);
      shown = {sheet->getSingleTemperatureField()->getText().text(),
               sheet->getSingleTemperatureUnit()->getText().text(),
               sheet->getText(MaterialDataForm::DATA_TAB)->getText().text()};
      ModalDriver::cancel(modal);
    });
    const int copper = 28;
    window->handle(window->getElementButton(copper), FXSEL(SEL_COMMAND, Voru::ID_ELEMENT_FIRST + copper),
                   nullptr);
    EXPECT_EQ(ModalDriver::pending(), 0);
    return shown;
  }
};

}  // namespace

// The "at T = " temperature stays the temperature it was when the main
// window changes the unit: 500 K typed shows as 226.85 C and then as
// 440.33 F, and the value displayed at it is the value at 500 K each time
// (the number stayed and took the new unit: a value at 773 K, then at
// 226.85 F).
TEST_F(SheetOnTheDatabase, AtTemperatureKeepsItsTemperatureWhenTheMainWindowChangesTheUnit) {
  const Shown kelvin = copperExpansionAtT("copper_at_500_K.png", "500");
  EXPECT_EQ(kelvin.temperature, "500");
  EXPECT_EQ(kelvin.unit, "K");
  ASSERT_FALSE(kelvin.value.empty());
  ASSERT_EQ(kelvin.value.find('\n'), std::string::npos) << "one value, not a table: " << kelvin.value;
  const std::string degree = u8"\u00B0";
  const struct {
    int unit;
    const char* temperature;
    std::string label;
    const char* picture;
  } changes[] = {{UnitsNamesEnums::CELSIUS, "226.85", degree + "C", "copper_at_226.85_C.png"},
                 {UnitsNamesEnums::FAHRENHEIT, "440.33", degree + "F", "copper_at_440.33_F.png"}};
  for (const auto& change : changes) {
    chooseTemperatureUnit(change.unit);
    const Shown after = copperExpansionAtT(change.picture);
    EXPECT_EQ(after.temperature, change.temperature);
    EXPECT_EQ(after.unit, change.label);
    EXPECT_EQ(after.value, kelvin.value) << change.label;
  }
}
