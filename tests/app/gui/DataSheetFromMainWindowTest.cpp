// The data sheet opened from the main window: a double-click on a list row,
// a click on an element, and the sheet's exit button.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "app/Voru.h"
#include "datasheet/MaterialDataForm.h"
#include "model/Elements.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"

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
