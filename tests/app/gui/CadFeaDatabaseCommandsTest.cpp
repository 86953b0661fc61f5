// The CAD/FEA database commands of the main window as a user runs them: a
// SOLIDWORKS database of two materials built through the database window
// and the data sheet, a ZADAR Classic file written from the data sheet,
// and the ways these fail (unwritable file, unreadable file, cancelled
// dialogs and prompts).
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Voru.h"
#include "base/AtomicFileWriter.h"
#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "data/DataClassRegistry.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UnitsNamesEnums.h"
#include "datasheet/MaterialDataForm.h"
#include "dialogs/UnitGroups.h"
#include "dialogs/UnitsWindow.h"
#include "export/DatabaseWindow.h"
#include "export/MultiplePropOutput.h"
#include "export/SolidWorksColorWindow.h"
#include "export/XmlMaterialsDatabase.h"
#include "export/ZadarClassicFile.h"
#include "search/SearchReport.h"
#include "catalog/ListBoxIDs.h"
#include "support/DialogTestActions.h"
#include "support/FileSizeLimit.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "widgets/FittedLabel.h"
#include "widgets/MenuTitleWin10Style.h"
#include "app/gui/SearchTestFixture.h"
#include "tests/usermats/UserMatFileFixtures.h"

namespace {

using namespace SmallDatabase;
namespace MD = ModalDriver;
using DW = DatabaseWindow;
using DP = DefinePropNames;

constexpr int DATABASE_MENU_TITLE = 6;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A file in a folder no one may write, whatever the user (tests may run as
// root): the kernel's process folder.
std::string unwritableFile(const char* name) { return std::string("/proc/") + name; }

// The data sheet that comes up next presses its Display, from its own loop,
// where the driver answers the property selection it opens, and closes.
void expectTheSheetToDisplay() {
  MD::expect("MaterialDataForm", [](FXTopWindow* sheet) {
    GuiTest::runLater(20, [sheet] {
      auto* form = static_cast<MaterialDataForm*>(sheet);
      form->handle(form->getDisplayButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_DISPLAY), nullptr);
      MD::cancel(sheet);
    });
  });
}

std::string lastBoxText;
void okBox(FXTopWindow* box) {
  lastBoxText = MD::textOf(box);
  box->handle(box, FXSEL(SEL_COMMAND, FXMessageBox::ID_CLICKED_OK), nullptr);
}

class CadFeaDatabaseCommands : public SearchTest::MainWindowOnSmallDatabase {
protected:
  void SetUp() override {
    SearchTest::MainWindowOnSmallDatabase::SetUp();
    dir = ProgramRun::makeTempDir();
    lastBoxText.clear();
  }
  void TearDown() override {
    SearchTest::MainWindowOnSmallDatabase::TearDown();
    __global_unitsIndexClass.setDefaults();  // the units a test chose
    __global_unitsIndexClass.saveUnits();
  }
  FXMenuCommand* command(const char* text) { return findCommand(window->getSolidWorksZadarMenu(), text); }
  FXCheckButton* nameCheck() { return findCheck(window->getSolidWorksZadarMenu(), "Use database material name"); }
  bool enabled(const char* text) { return command(text)->isEnabled() == TRUE; }
  FXColor titleColor() { return window->getMenuTitle(DATABASE_MENU_TITLE)->getBackColor(); }
  // Clicks the menu's "FLOW-3D solids..." format; false when there is none.
  bool chooseFlow3DSolids() {
    for (FXWindow* w = window->getSolidWorksZadarMenu()->getFirst(); w; w = w->getNext())
      if (w->isMemberOf(FXMETACLASS(FXRadioButton)) &&
          FXString(static_cast<FXRadioButton*>(w)->getText()).find("FLOW-3D solids") == 0) {
        DialogTestActions::click(static_cast<FXRadioButton*>(w));
        return true;
      }
    return false;
  }

  // Opens the data sheet of Steel A (the material of the fixture with data)
  // and writes its density and conductivity into the open database; the
  // `messages` the write shows are answered and their texts kept in `shown`.
  void writeSteelAFromTheDataSheet(const char* expectedTitle, int messages = 0, std::string* shown = nullptr,
                                   std::string* writtenLine = nullptr) {
    writeFromTheDataSheet(TAB_IRON, IRON, {DP::DENSITY, DP::THERMAL_CONDUCTIVITY}, expectedTitle, messages, shown,
                          writtenLine);
  }
  // The same for the first material of list box `listBox` on tab `tab` and
  // the properties `included`.
  void writeFromTheDataSheet(int tab, int listBox, const std::vector<int>& included, const char* expectedTitle,
                             int messages = 0, std::string* shown = nullptr, std::string* writtenLine = nullptr) {
    std::string title;
    // The sheet's Display runs from the sheet's own loop, where the driver
    // answers the property selection it opens.
    expectTheSheetToDisplay();
    MD::expect("MultiplePropOutput", [&](FXTopWindow* d) {
      title = d->getTitle().text();
      auto* dialog = static_cast<MultiplePropOutput*>(d);
      for (int property : included) DialogTestActions::click(dialog->getInclude(property));
      for (int i = 0; i < messages; ++i)
        MD::expect("FXMessageBox", [shown](FXTopWindow* box) {
          *shown += MD::textOf(box) + "\n";
          MD::accept(box);
        });
      DialogTestActions::send(dialog, MultiplePropOutput::ID_WRITE);
      if (writtenLine) *writtenLine = dialog->getWrittenLabel()->getFullText().text();
      DialogTestActions::send(dialog, MultiplePropOutput::ID_CLOSE);
    });
    window->onCmdMatTabButton(window->getTabButton(tab), FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON), nullptr);
    FXList* list = window->getMatList(listBox);
    list->setCurrentItem(0);
    list->selectItem(0);
    window->handle(list, FXSEL(SEL_DOUBLECLICKED, Voru::ID_MAT_LIST), (void*)(FXival)0);
    EXPECT_EQ(title, expectedTitle);
  }

  // The database window's "Start Mat": the main window asks for the name
  // and the colour of the new material.
  void startSolidWorksMaterial(DatabaseWindow* dw, const char* name) {
    MD::expect("FXInputDialog", [name](FXTopWindow* m) {
      static_cast<FXInputDialog*>(m)->setText(name);
      MD::accept(m);
    });
    MD::expect("SolidWorksColorWindow", [](FXTopWindow* m) { MD::cancel(m); });
    DialogTestActions::send(dw, DW::ID_START);
    EXPECT_TRUE(window->isDatabaseMaterialStarted());
    EXPECT_TRUE(dw->getButton(DW::ID_FINISH_MAT)->isEnabled());
  }

  // Options > Units of the main window, the temperature unit chosen.
  void chooseTemperatureUnit(int unit) {
    MD::expect("UnitsWindow", [unit](FXTopWindow* modal) {
      auto* units = static_cast<UnitsWindow*>(modal);
      DialogTestActions::click(units->getMethodRadio(UnitGroups::INDIVIDUAL_UNITS));
      DialogTestActions::click(units->getUnitRadio(UnitGroups::TEMPERATURE, unit));
      MD::accept(modal);
    });
    SearchTest::choose(findCommand(window->getOptionsMenu(), "Units..."));
    ASSERT_EQ(__global_unitsIndexClass.getTemperatureUnits(), unit);
  }
  // The "at T = " field of a data sheet as it comes up, with its unit.
  static std::string shownTemperature(FXTopWindow* modal, const char* picture) {
    auto* sheet = static_cast<MaterialDataForm*>(modal);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
    GuiTest::screenshotWhenAsked(picture);
    return std::string(sheet->getSingleTemperatureField()->getText().text()) + " " +
           sheet->getSingleTemperatureUnit()->getText().text();
  }
  // Steel A's data sheet opened from its list; the "at T = " it shows.
  std::string steelASheetTemperature(const char* picture) {
    std::string shown;
    MD::expect("MaterialDataForm", [&](FXTopWindow* modal) {
      shown = shownTemperature(modal, picture);
      MD::cancel(modal);
    });
    window->onCmdMatTabButton(window->getTabButton(TAB_IRON), FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON), nullptr);
    FXList* list = window->getMatList(IRON);
    list->setCurrentItem(0);
    list->selectItem(0);
    window->handle(list, FXSEL(SEL_DOUBLECLICKED, Voru::ID_MAT_LIST), (void*)(FXival)0);
    EXPECT_EQ(MD::pending(), 0);
    return shown;
  }

  DatabaseWindow* openSolidWorksDatabaseWindow() {
    SearchTest::choose(command("Create/Edit a SOLIDWORKS XML database..."));
    DatabaseWindow* dw = window->getDatabaseWindow();
    EXPECT_NE(dw, nullptr);
    EXPECT_TRUE(dw && dw->shown());
    return dw;
  }

  std::string dir;
};

}  // namespace

TEST_F(CadFeaDatabaseCommands, SolidWorksDatabaseWithTwoMaterialsIsWrittenAndReadsBack) {
  EXPECT_TRUE(nameCheck()->getCheck());
  clickCheck(nameCheck());  // each material is named by the user
  EXPECT_FALSE(window->getSettings().useSolidWorksZadarMatNameFromVORU);
  EXPECT_FALSE(window->getDatabaseWindowButton()->isEnabled());

  DatabaseWindow* dw = openSolidWorksDatabaseWindow();
  ASSERT_NE(dw, nullptr);
  EXPECT_TRUE(window->isDatabaseBeingBuilt());
  EXPECT_TRUE(window->getDatabaseWindowButton()->isEnabled());
  EXPECT_FALSE(window->getMenuTitle(DATABASE_MENU_TITLE)->isEnabled());  // the window's commands rule
  GuiTest::runEventsFor(200);
  GuiTest::screenshotWhenAsked("cadfea-database-window-empty.png");

  DialogTestActions::send(dw, DW::ID_START);  // "Start DB"
  const char* const names[2] = {"Steel A annealed", "Steel A & hardened"};
  for (const char* name : names) {
    startSolidWorksMaterial(dw, name);
    EXPECT_TRUE(window->isDatabaseOpen(Voru::SOLIDWORKS_DATABASE));
    writeSteelAFromTheDataSheet("Select properties to write to SOLIDWORKS database file");
    DialogTestActions::send(dw, DW::ID_FINISH_MAT);
    EXPECT_FALSE(window->isDatabaseMaterialStarted());
  }
  ASSERT_EQ(dw->getDatabase().count(), 2);
  EXPECT_STREQ(dw->getTable()->getItemText(1, 0).text(), "Steel A & hardened");
  // The "DB" button brings the window back in front of the main window.
  window->handle(window->getDatabaseWindowButton(), FXSEL(SEL_COMMAND, Voru::ID_RAISE_DATABASE_WINDOW), nullptr);
  EXPECT_TRUE(dw->shown());
  GuiTest::runEventsFor(300);
  window->recalc();
  window->layout();
  window->update();
  dw->update();
  GuiTest::runEventsFor(300);
  window->repaint();
  dw->repaint();
  GuiTest::runEventsFor(300);
  GuiTest::screenshotWhenAsked("cadfea-database-window-two-materials.png");

  const std::string path = dir + "/two.sldmat";
  MD::expect("FXFileDialog", [&](FXTopWindow* m) { MD::chooseFile(m, path); });
  DialogTestActions::send(dw, DW::ID_SAVE);
  XmlMaterialsDatabase back(false);
  ASSERT_TRUE(back.read(path.c_str()));
  ASSERT_EQ(back.count(), 2);
  EXPECT_STREQ(back.materials[0].name.text(), "Steel A annealed");
  EXPECT_STREQ(back.materials[1].name.text(), "Steel A &amp; hardened");
  EXPECT_FALSE(back.materials[0].properties.empty());
  EXPECT_STREQ(back.materials[0].properties.text(), back.materials[1].properties.text());

  // Closing the window hands its settings back and frees the menu.
  DialogTestActions::send(dw, DW::ID_CLOSE);
  EXPECT_FALSE(dw->shown());
  EXPECT_FALSE(window->isDatabaseBeingBuilt());
  EXPECT_FALSE(window->isDatabaseOpen(Voru::SOLIDWORKS_DATABASE));
  EXPECT_FALSE(window->getDatabaseWindowButton()->isEnabled());
  EXPECT_TRUE(window->getMenuTitle(DATABASE_MENU_TITLE)->isEnabled());
  EXPECT_TRUE(enabled("Create/Edit a SOLIDWORKS XML database..."));
  EXPECT_TRUE(enabled("Create a new ZADAR/FLOW-3D database..."));
  EXPECT_FALSE(enabled("Close database"));
}

TEST_F(CadFeaDatabaseCommands, WorkbenchDatabaseMaterialIsWrittenWithItsMetadata) {
  clickCheck(nameCheck());
  SearchTest::choose(command("Create/Edit an ZADAR Workbench 12+ (MatML 3.1) database..."));
  DatabaseWindow* dw = window->getDatabaseWindow();
  ASSERT_NE(dw, nullptr);
  EXPECT_TRUE(dw->isWorkbench());
  DialogTestActions::send(dw, DW::ID_START);
  MD::expect("FXInputDialog", [](FXTopWindow* m) {  // no colour prompt for Workbench
    static_cast<FXInputDialog*>(m)->setText("Steel A");
    MD::accept(m);
  });
  DialogTestActions::send(dw, DW::ID_START);
  EXPECT_TRUE(window->isDatabaseOpen(Voru::ZADAR_XML_DATABASE));
  EXPECT_EQ(window->getSettings().xml_DB_Format, 3);
  writeSteelAFromTheDataSheet("Select properties to write to ZADAR WorkBench 12+ database file");
  DialogTestActions::send(dw, DW::ID_FINISH_MAT);
  ASSERT_EQ(dw->getDatabase().count(), 1);

  // Closing the database from the main window asks first; Cancel keeps it open.
  MD::expect("FXMessageBox", [](FXTopWindow* m) { MD::cancel(m); });
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_CLOSE_SOLIDWORKS_ZADAR_DB), nullptr);
  EXPECT_TRUE(window->isDatabaseOpen(Voru::ZADAR_XML_DATABASE));
  EXPECT_EQ(window->getSettings().xml_DB_Format, 3);
  EXPECT_FALSE(window->getDatabaseWindowButton()->isEnabled());

  const std::string path = dir + "/bench.xml";
  MD::expect("FXFileDialog", [&](FXTopWindow* m) { MD::chooseFile(m, path); });
  DialogTestActions::send(dw, DW::ID_SAVE);
  XmlMaterialsDatabase back(true);
  ASSERT_TRUE(back.read(path.c_str()));
  ASSERT_EQ(back.count(), 1);
  EXPECT_STREQ(back.materials[0].name.text(), "Steel A");
  EXPECT_NE(readFile(path).find("21.2.0.240"), std::string::npos);
  DialogTestActions::send(dw, DW::ID_CLOSE);
  EXPECT_FALSE(window->isDatabaseOpen(Voru::ZADAR_XML_DATABASE));
}

TEST_F(CadFeaDatabaseCommands, WithTheNameCheckOnNoNameIsAskedAndTheColourIsTaken) {
  EXPECT_TRUE(nameCheck()->getCheck());
  DatabaseWindow* dw = openSolidWorksDatabaseWindow();
  ASSERT_NE(dw, nullptr);
  DialogTestActions::send(dw, DW::ID_START);
  MD::expect("SolidWorksColorWindow", [](FXTopWindow* m) {
    DialogTestActions::pickColor(static_cast<SolidWorksColorWindow*>(m)->getWell(), FXRGB(10, 20, 30));
    MD::cancel(m);
  });
  DialogTestActions::send(dw, DW::ID_START);
  EXPECT_TRUE(window->isDatabaseMaterialStarted());
  EXPECT_TRUE(window->getSettings().multiplePropOutputOptions.databaseMaterialName.empty());
  EXPECT_EQ(window->getSolidWorksMaterialColor(), 0xff0a141eu);
  // The material is named after the data sheet's material when it is written.
  writeSteelAFromTheDataSheet("Select properties to write to SOLIDWORKS database file");
  DialogTestActions::send(dw, DW::ID_FINISH_MAT);
  ASSERT_EQ(dw->getDatabase().count(), 1);
  EXPECT_STREQ(dw->getDatabase().materials[0].name.text(), "Steel A");
  MD::expect("FXMessageBox", [](FXTopWindow* m) { MD::clickYes(m); });
  DialogTestActions::send(dw, DW::ID_CLOSE);
}

TEST_F(CadFeaDatabaseCommands, SolidWorksErrorPathsLeaveNothingHalfDone) {
  clickCheck(nameCheck());
  DatabaseWindow* dw = openSolidWorksDatabaseWindow();
  ASSERT_NE(dw, nullptr);

  // A file that does not read: a message, and nothing current to save over.
  const std::string corrupt = dir + "/broken.sldmat";
  ASSERT_TRUE(AtomicFileWriter::writeFile(corrupt.c_str(), "<?xml version=\"1.0\"?>\n<mstns:materials\n\x01garbage"));
  MD::expect("FXFileDialog", [&](FXTopWindow* m) { MD::chooseFile(m, corrupt); });
  MD::expect("FXMessageBox", okBox);
  DialogTestActions::send(dw, DW::ID_OPEN);
  EXPECT_FALSE(lastBoxText.empty());
  EXPECT_TRUE(dw->getCurrentFile().empty());
  EXPECT_EQ(dw->getDatabase().count(), 0);

  // A cancelled name prompt starts no material.
  DialogTestActions::send(dw, DW::ID_START);
  MD::expect("FXInputDialog", [](FXTopWindow* m) { MD::cancel(m); });
  MD::expect("FXMessageBox", okBox);
  DialogTestActions::send(dw, DW::ID_START);
  EXPECT_NE(lastBoxText.find("A new material will not be created."), std::string::npos);
  EXPECT_FALSE(window->isDatabaseMaterialStarted());
  EXPECT_FALSE(dw->getButton(DW::ID_FINISH_MAT)->isEnabled());

  // A blank name is refused and asked again.
  MD::expect("FXInputDialog", [](FXTopWindow* m) {
    static_cast<FXInputDialog*>(m)->setText("   ");
    MD::accept(m);
  });
  MD::expect("FXMessageBox", okBox);
  MD::expect("FXInputDialog", [](FXTopWindow* m) {
    static_cast<FXInputDialog*>(m)->setText("Steel A");
    MD::accept(m);
  });
  MD::expect("SolidWorksColorWindow", [](FXTopWindow* m) { MD::cancel(m); });
  DialogTestActions::send(dw, DW::ID_START);
  EXPECT_NE(lastBoxText.find("The name you entered \"   \" is invalid. (1)"), std::string::npos);
  writeSteelAFromTheDataSheet("Select properties to write to SOLIDWORKS database file");
  DialogTestActions::send(dw, DW::ID_FINISH_MAT);
  ASSERT_EQ(dw->getDatabase().count(), 1);

  // A file that cannot be written: the box says so, and nothing is left behind.
  const std::string unwritable = unwritableFile("db.sldmat");
  MD::expect("FXFileDialog", [&](FXTopWindow* m) { MD::chooseFile(m, unwritable); });
  MD::expect("FXMessageBox", okBox);
  DialogTestActions::send(dw, DW::ID_SAVE);
  EXPECT_NE(lastBoxText.find("Make sure your have write permissions"), std::string::npos) << lastBoxText;
  struct stat st;
  EXPECT_NE(stat(unwritable.c_str(), &st), 0);

  // Leaving without saving asks first; "Yes" drops the database.
  MD::expect("FXMessageBox", [](FXTopWindow* m) { MD::clickYes(m); });
  DialogTestActions::send(dw, DW::ID_CLOSE);
  EXPECT_FALSE(window->isDatabaseOpen(Voru::SOLIDWORKS_DATABASE));
  EXPECT_FALSE(window->isDatabaseBeingBuilt());
}

TEST_F(CadFeaDatabaseCommands, ZadarClassicFileIsWrittenFromTheDataSheet) {
  const std::string typed = dir + "/mat.txt";
  MD::expect("FXFileDialog", [&](FXTopWindow* m) {
    auto* dialog = static_cast<FXFileDialog*>(m);
    for (int i = 0; i < dialog->getNumPatterns(); ++i)
      if (FXString(dialog->getPatternText(i)).find("BIN_MPL") >= 0) dialog->setCurrentPattern(i);
    MD::chooseFile(m, typed);
  });
  std::string prompt;
  MD::expect("FXInputDialog", [&](FXTopWindow* m) {
    prompt = MD::textOf(m);
    static_cast<FXInputDialog*>(m)->setText("12");
    MD::accept(m);
  });
  SearchTest::choose(command("Create a new ZADAR/FLOW-3D database..."));
  const std::string path = dir + "/mat.BIN_MPL";
  ASSERT_TRUE(window->isDatabaseOpen(Voru::ZADAR_CLASSIC_DATABASE));
  EXPECT_STREQ(window->getDatabaseFileName().text(), "mat.BIN_MPL");
  EXPECT_EQ(prompt.find("have been used"), std::string::npos);
  EXPECT_STREQ(window->getUsedZadarClassicMaterialIds().text(), "12");
  EXPECT_STREQ(window->getSettings().lastUsedZadarClassicExt.text(), "BIN_MPL");
  EXPECT_TRUE(window->isDatabaseBeingBuilt());
  EXPECT_TRUE(window->getDatabaseWindowButton()->isEnabled());
  EXPECT_FALSE(enabled("Create a new ZADAR/FLOW-3D database..."));
  EXPECT_TRUE(enabled("Close database"));
  EXPECT_EQ(titleColor(), FXRGB(0, 255, 0));
  EXPECT_NE(readFile(path).find("_MATL=12\n"), std::string::npos);

  writeSteelAFromTheDataSheet("Select properties to write to ZADAR Classic database file");
  const std::string written = readFile(path);
  EXPECT_NE(written.find("MPDATA"), std::string::npos) << written;

  SearchTest::choose(command("Close database"));
  EXPECT_FALSE(window->isDatabaseOpen(Voru::ZADAR_CLASSIC_DATABASE));
  EXPECT_FALSE(window->isDatabaseBeingBuilt());
  const std::string closed = readFile(path);
  ASSERT_GE(closed.size(), 4u);
  EXPECT_EQ(closed.substr(closed.size() - 4), "/GO\n");
  EXPECT_TRUE(enabled("Create a new ZADAR/FLOW-3D database..."));
  EXPECT_FALSE(enabled("Close database"));

  // The next file offers the imperial-inch pattern first and lists the number used.
  std::string firstPattern;
  MD::expect("FXFileDialog", [&](FXTopWindow* m) {
    firstPattern = static_cast<FXFileDialog*>(m)->getPatternText(0).text();
    MD::chooseFile(m, dir + "/second");
  });
  MD::expect("FXInputDialog", [&](FXTopWindow* m) {
    prompt = MD::textOf(m);
    MD::cancel(m);
  });
  SearchTest::choose(command("Create a new ZADAR/FLOW-3D database..."));
  EXPECT_NE(firstPattern.find("BIN_MPL"), std::string::npos) << firstPattern;
  EXPECT_NE(prompt.find("(the following numbers have been used: 12)"), std::string::npos) << prompt;
  // Cancelling the number writes the runtime-variable line and hides the prompt from now on.
  EXPECT_TRUE(window->getSettings().outputOptions.hideZadarClassicMaterialID);
  EXPECT_NE(readFile(dir + "/second.BIN_MPL").find("/COM, _MATL IS THE ZADAR SPECIFIC VARIABLE"),
            std::string::npos);
  SearchTest::choose(command("Close database"));
}

TEST_F(CadFeaDatabaseCommands, ZadarClassicRefusesAPropertyTheFileHasAlreadyByName) {
  MD::expect("FXFileDialog", [&](FXTopWindow* m) { MD::chooseFile(m, dir + "/twice.SI_MPL"); });
  MD::expect("FXInputDialog", [](FXTopWindow* m) {
    static_cast<FXInputDialog*>(m)->setText("7");
    MD::accept(m);
  });
  SearchTest::choose(command("Create a new ZADAR/FLOW-3D database..."));
  ASSERT_TRUE(window->isDatabaseOpen(Voru::ZADAR_CLASSIC_DATABASE));
  const std::string path = dir + "/twice.SI_MPL";
  writeSteelAFromTheDataSheet("Select properties to write to ZADAR Classic database file");
  const std::string first = readFile(path);
  ASSERT_NE(first.find("MPDATA, DENS, _MATL"), std::string::npos) << first;
  // The next material into the same file: its density and conductivity
  // would repeat the file's, and each is refused by name.
  std::string shown, line;
  writeSteelAFromTheDataSheet("Select properties to write to ZADAR Classic database file", 2, &shown, &line);
  for (const char* label : {"DENS", "KXX"})
    EXPECT_NE(shown.find(std::string("This property (") + label +
                         ") has already been added to this database and duplicate entries are not allowed."),
              std::string::npos)
        << shown;
  EXPECT_EQ(readFile(path), first);
  // The line under the properties says so too.
  EXPECT_EQ(line, "No property data were written: the database file holds Thermal conductivity (KXX), "
                  "Density (DENS) already.");
  SearchTest::choose(command("Close database"));
}

// The ZADAR Classic material number typed as a user types it, one entry
// after another into the prompt that comes back after each refusal: every
// key is kept (1e999 was taken as 1999 and written "_MATL=1999"), what is no
// whole number from 1 to 30000 is refused with its message, and 12 is taken.
TEST_F(CadFeaDatabaseCommands, ZadarClassicMaterialNumberRefusesWhatIsNoWholeNumberOfItsRange) {
  const std::string digits(10000, '9');
  const std::vector<std::string> refused = {"1e999", "-1e999", "1e301", "nan", "", "12abc", "0", digits, "30001"};
  MD::expect("FXFileDialog", [&](FXTopWindow* m) {
    auto* dialog = static_cast<FXFileDialog*>(m);
    for (int i = 0; i < dialog->getNumPatterns(); ++i)
      if (FXString(dialog->getPatternText(i)).find("BIN_MPL") >= 0) dialog->setCurrentPattern(i);
    MD::chooseFile(m, dir + "/typed");
  });
  std::vector<std::string> shown, said;
  std::function<void(size_t)> answer = [&](size_t k) {
    MD::expect("FXInputDialog", [&, k](FXTopWindow* m) {
      FXTextField* field = nullptr;
      std::function<void(FXWindow*)> find = [&](FXWindow* w) {
        for (FXWindow* c = w->getFirst(); c && !field; c = c->getNext()) {
          field = dynamic_cast<FXTextField*>(c);
          if (!field) find(c);
        }
      };
      find(m);
      ASSERT_NE(field, nullptr);
      const std::string typed = k < refused.size() ? refused[k] : "12";
      DialogTestActions::typeKeys(field, typed);
      shown.push_back(field->getText().text());
      if (k < refused.size()) {
        MD::expect("FXMessageBox", [&](FXTopWindow* box) {
          said.push_back(MD::textOf(box));
          MD::accept(box);
        });
        answer(k + 1);
      }
      MD::accept(m);
    });
  };
  answer(0);
  SearchTest::choose(command("Create a new ZADAR/FLOW-3D database..."));
  EXPECT_EQ(MD::pending(), 0);
  std::vector<std::string> typed = refused;
  typed.push_back("12");
  EXPECT_EQ(shown, typed);
  ASSERT_EQ(said.size(), refused.size());
  for (size_t k = 0; k < said.size(); ++k)
    EXPECT_NE(said[k].find("The material ID number must be a whole number from 1 to 30000."), std::string::npos)
        << refused[k].substr(0, 12) << ": " << said[k];
  EXPECT_NE(readFile(dir + "/typed.BIN_MPL").find("_MATL=12\n"), std::string::npos);
  EXPECT_STREQ(window->getUsedZadarClassicMaterialIds().text(), "12");
  EXPECT_FALSE(window->getSettings().outputOptions.hideZadarClassicMaterialID);
  SearchTest::choose(command("Close database"));
}

TEST_F(CadFeaDatabaseCommands, ZadarClassicErrorPaths) {
  // Cancelling the file dialog builds nothing.
  MD::expect("FXFileDialog", [](FXTopWindow* m) { MD::cancel(m); });
  SearchTest::choose(command("Create a new ZADAR/FLOW-3D database..."));
  EXPECT_FALSE(window->isDatabaseBeingBuilt());
  EXPECT_FALSE(window->getDatabaseWindowButton()->isEnabled());
  for (int type = 0; type < Voru::NUM_DATABASE_TYPES; ++type)
    EXPECT_FALSE(window->isDatabaseOpen((Voru::OpenDatabaseType)type));
  EXPECT_TRUE(enabled("Create a new ZADAR/FLOW-3D database..."));

  // A folder that cannot take the file: the box names it, nothing is open.
  const std::string unwritable = unwritableFile("mat");
  MD::expect("FXFileDialog", [&](FXTopWindow* m) { MD::chooseFile(m, unwritable); });
  MD::expect("FXMessageBox", okBox);
  SearchTest::choose(command("Create a new ZADAR/FLOW-3D database..."));
  EXPECT_NE(lastBoxText.find("Make sure your have write permissions to the directory"), std::string::npos)
      << lastBoxText;
  EXPECT_NE(lastBoxText.find("(1)"), std::string::npos);
  EXPECT_FALSE(window->isDatabaseOpen(Voru::ZADAR_CLASSIC_DATABASE));
  EXPECT_FALSE(window->isDatabaseBeingBuilt());
  EXPECT_FALSE(enabled("Close database"));

  // An existing file is replaced only after "Yes"; "No" asks for another name.
  const std::string existing = dir + "/kept.SI_MPL";
  ASSERT_TRUE(AtomicFileWriter::writeFile(existing.c_str(), "keep me"));
  MD::expect("FXFileDialog", [&](FXTopWindow* m) { MD::chooseFile(m, existing); });
  MD::expect("FXMessageBox", [](FXTopWindow* m) { MD::clickNo(m); });
  MD::expect("FXFileDialog", [](FXTopWindow* m) { MD::cancel(m); });
  SearchTest::choose(command("Create a new ZADAR/FLOW-3D database..."));
  EXPECT_EQ(readFile(existing), "keep me");
  EXPECT_FALSE(window->isDatabaseBeingBuilt());
}

TEST_F(CadFeaDatabaseCommands, MenuSettingsAndPicture) {
  FXMenuPane* menu = window->getSolidWorksZadarMenu();
  // The CSV radio: range reset to all temperatures, its cascade disabled.
  FXRadioButton* csv = nullptr;
  for (FXWindow* w = menu->getFirst(); w; w = w->getNext())
    if (w->isMemberOf(FXMETACLASS(FXRadioButton)) &&
        FXString(static_cast<FXRadioButton*>(w)->getText()) == "FLOW-3D format (*.csv)")
      csv = static_cast<FXRadioButton*>(w);
  ASSERT_NE(csv, nullptr);
  DialogTestActions::click(csv);
  EXPECT_EQ(window->getSettings().xml_DB_Format, 6);
  EXPECT_EQ(window->getSettings().solidWorksZadarTempRange, 0);
  EXPECT_TRUE(window->getSettings().solidWorksTemperatureDependentData);

  // A FLOW-3D database starts without a file and turns the title green.
  MD::expect("Flow3Dunits", [](FXTopWindow* m) { MD::cancel(m); });
  SearchTest::choose(command("Create a new ZADAR/FLOW-3D database..."));
  EXPECT_TRUE(window->isDatabaseOpen(Voru::FLOW_3D_DATABASE));
  EXPECT_FALSE(csv->isEnabled());
  EXPECT_EQ(titleColor(), FXRGB(0, 255, 0));
  menu->popup(nullptr, window->getX() + 300, window->getY() + 40);
  GuiTest::runEventsFor(300);
  GuiTest::screenshotWhenAsked("cadfea-menu-flow3d-open.png");
  menu->popdown();
  // Nothing selected in the export array: no file, and the database closes.
  MD::expect("FXMessageBox", okBox);
  SearchTest::choose(command("Close database"));
  EXPECT_NE(lastBoxText.find("There is no data to write."), std::string::npos);
  EXPECT_FALSE(window->isDatabaseOpen(Voru::FLOW_3D_DATABASE));
  EXPECT_TRUE(csv->isEnabled());
  EXPECT_TRUE(csv->getCheck());  // the format stays chosen
}

TEST_F(CadFeaDatabaseCommands, Flow3DSolidsFileIsChosenAndWrittenWhenTheDatabaseCloses) {
  ASSERT_TRUE(chooseFlow3DSolids());
  MD::expect("Flow3Dunits", [](FXTopWindow* m) { MD::cancel(m); });
  SearchTest::choose(command("Create a new ZADAR/FLOW-3D database..."));
  ASSERT_TRUE(window->isDatabaseOpen(Voru::FLOW_3D_DATABASE));
  writeSteelAFromTheDataSheet("Select properties to write to FLOW-3D database file");

  // The materials folder is missing: the user has it made, then picks the file.
  const std::string folder = window->getFlow3DMaterialsDirectory().text();
  std::string offered;
  MD::expect("FXMessageBox", okBox);
  MD::expect("FXMessageBox", [](FXTopWindow* m) { MD::clickYes(m); });
  MD::expect("FXFileDialog", [&](FXTopWindow* m) {
    offered = FXPath::name(static_cast<FXFileDialog*>(m)->getFilename()).text();
    MD::accept(m);
  });
  SearchTest::choose(command("Close database"));
  EXPECT_NE(lastBoxText.find("does not exist"), std::string::npos) << lastBoxText;
  EXPECT_EQ(offered, "Steel_A.f3d_dbs");
  const std::string text = readFile(folder + "/Steel_A.f3d_dbs");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.substr(0, 8), "Steel A\n");
  EXPECT_FALSE(window->isDatabaseOpen(Voru::FLOW_3D_DATABASE));
  EXPECT_FALSE(window->isDatabaseBeingBuilt());
}

// A FLOW-3D material of a 2,000-character name is offered a file name the
// folder takes, and is written; a write that fails says why and keeps the
// database open with what was collected, so that it can be written elsewhere
// and the data sheet still adds to it.
TEST_F(CadFeaDatabaseCommands, Flow3DOfALongNameIsOfferedANameTheFolderTakesAndAFailedWriteKeepsTheDatabase) {
  std::string name;
  for (int i = 0; i < 1000; ++i) name += i % 2 ? "a" : "\xc3\xa4";  // 1,500 bytes of letters...
  name += std::string(500, 'b');                                      // ...and 500 more
  FXArray<Material> list;
  list.append(UserMatFileFixtures::sample(name.c_str(), "", "", "solid"));
  home.writeUserMats(UserMatFileFixtures::compose(list).text());
  delete window;
  window = openWindow();
  ASSERT_TRUE(chooseFlow3DSolids());
  MD::expect("Flow3Dunits", [](FXTopWindow* m) { MD::cancel(m); });
  SearchTest::choose(command("Create a new ZADAR/FLOW-3D database..."));
  writeFromTheDataSheet(TAB_CARBONS, ListBoxIDs::USER_MATERIALS_LIST_BOX, {DP::THERMAL_CONDUCTIVITY},
                        "Select properties to write to FLOW-3D database file");
  const std::string folder = window->getFlow3DMaterialsDirectory().text();
  for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
    mkdir(folder.substr(0, slash).c_str(), 0700);
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0) << folder;

  // The first write fails: the disk is full.
  std::string offered;
  MD::expect("FXFileDialog", [&](FXTopWindow* m) {
    offered = FXPath::name(static_cast<FXFileDialog*>(m)->getFilename()).text();
    MD::accept(m);
  });
  MD::expect("FXMessageBox", okBox);
  {
    FileSizeLimit full(64);
    SearchTest::choose(command("Close database"));
  }
  EXPECT_LE(offered.size(), 255u);
  EXPECT_GE(offered.size(), 250u);
  EXPECT_EQ(offered.substr(offered.size() - 8), ".f3d_dbs");
  EXPECT_EQ(name.compare(0, 20, offered, 0, 20), 0) << offered;
  EXPECT_NE(lastBoxText.find("File too large"), std::string::npos) << lastBoxText;
  EXPECT_NE(lastBoxText.find("The database is still open"), std::string::npos) << lastBoxText;
  EXPECT_EQ(lastBoxText.find("permissions"), std::string::npos) << lastBoxText;
  EXPECT_TRUE(window->isDatabaseOpen(Voru::FLOW_3D_DATABASE));
  EXPECT_TRUE(window->isDatabaseBeingBuilt());
  EXPECT_TRUE(enabled("Close database"));
  std::ifstream none(folder + "/" + offered);
  EXPECT_FALSE(none.good());
  // Open as it was: the data sheet still writes into it, here Steel A's density.
  writeSteelAFromTheDataSheet("Select properties to write to FLOW-3D database file");

  // Closed again: the same name is offered, and the file is written.
  MD::expect("FXFileDialog", [&](FXTopWindow* m) {
    offered = FXPath::name(static_cast<FXFileDialog*>(m)->getFilename()).text();
    MD::accept(m);
  });
  SearchTest::choose(command("Close database"));
  const std::string text = readFile(folder + "/" + offered);
  ASSERT_FALSE(text.empty()) << offered;
  EXPECT_EQ(text.substr(0, 20), name.substr(0, 20));
  EXPECT_NE(text.find("#rhobs\n"), std::string::npos) << text;  // Steel A's density, written after the failure
  EXPECT_FALSE(window->isDatabaseOpen(Voru::FLOW_3D_DATABASE));
  EXPECT_FALSE(window->isDatabaseBeingBuilt());
}

TEST(CadFeaDatabaseSettings, StoredIncrementAndFormatComeBackAfterARestart) {
  TemporaryHome home;
  MD::reset();
  home.writeIni("<version>9.95\n<solidWorksZadarXML_dt>3\n<xml_DB_Format>5\n");
  Voru* window = openWindow();
  FXMenuPane* menu = window->getSolidWorksZadarMenu();
  FXMenuCascade* increment = nullptr;
  for (FXWindow* w = menu->getFirst(); w; w = w->getNext())
    if (w->isMemberOf(FXMETACLASS(FXMenuCascade)) &&
        FXString(static_cast<FXMenuCascade*>(w)->getText()).find("Temperature increment") == 0)
      increment = static_cast<FXMenuCascade*>(w);
  ASSERT_NE(increment, nullptr);
  // 3 matches no radio: 5 is shown while exports go on using 3.
  EXPECT_STREQ(increment->getText().text(), "Temperature increment (5) ...");
  EXPECT_EQ(window->getSettings().solidWorksZadarXML_dt, 3.0);
  // The fluids format starts a FLOW-3D database without asking for a file.
  MD::expect("Flow3Dunits", [](FXTopWindow* m) { MD::cancel(m); });
  SearchTest::choose(findCommand(menu, "Create a new ZADAR/FLOW-3D database..."));
  EXPECT_EQ(window->getSettings().xml_DB_Format, 5);
  EXPECT_TRUE(window->isDatabaseOpen(Voru::FLOW_3D_DATABASE));
  EXPECT_TRUE(window->isDatabaseMaterialStarted());
  // Quitting is refused while it is open.
  MD::expect("FXMessageBox", okBox);
  window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_QUIT), nullptr);
  EXPECT_NE(lastBoxText.find("You have a FLOW-3D database open"), std::string::npos) << lastBoxText;
  MD::expect("FXMessageBox", okBox);
  SearchTest::choose(findCommand(menu, "Close database"));
  EXPECT_FALSE(window->isDatabaseOpen(Voru::FLOW_3D_DATABASE));
  EXPECT_EQ(MD::pending(), 0);
  EXPECT_EQ(MD::unexpected(), 0);
  delete window;
  GuiTest::runEventsFor(30);
}

// A setting chosen in the pane leaves the pane open for further choices;
// the same setting applied without a sender (as the settings read does)
// opens nothing.
TEST_F(CadFeaDatabaseCommands, ASettingChosenInThePaneShowsThePaneAgain) {
  FXMenuPane* menu = window->getSolidWorksZadarMenu();
  FXRadioButton* roomTemperature = nullptr;
  for (FXWindow* w = menu->getFirst(); w; w = w->getNext())
    if (w->isMemberOf(FXMETACLASS(FXRadioButton)) &&
        FXString(static_cast<FXRadioButton*>(w)->getText()) == "Room temperature data")
      roomTemperature = static_cast<FXRadioButton*>(w);
  ASSERT_NE(roomTemperature, nullptr);
  MenuTitleWin10Style* title = window->getMenuTitle(DATABASE_MENU_TITLE);
  ASSERT_EQ(title->getMenu(), menu);
  EXPECT_FALSE(menu->shown());

  DialogTestActions::click(roomTemperature);
  GuiTest::runEventsFor(200);
  EXPECT_FALSE(window->getSettings().solidWorksTemperatureDependentData);
  EXPECT_TRUE(menu->shown());
  GuiTest::screenshotWhenAsked("cadfea-menu-shown-again.png");
  title->handle(window, FXSEL(SEL_COMMAND, FXWindow::ID_UNPOST), nullptr);
  GuiTest::runEventsFor(100);
  EXPECT_FALSE(menu->shown());

  window->handle(nullptr, FXSEL(SEL_COMMAND, Voru::ID_SOLIDWORKS_TEMPERATURE_DATA), nullptr);
  GuiTest::runEventsFor(200);
  EXPECT_FALSE(menu->shown());
}

// A window closed right after a setting was chosen in its pane leaves no
// re-post pending for the next window's event loop to deliver to it.
TEST_F(CadFeaDatabaseCommands, ClosingTheWindowDropsThePanesPendingRepost) {
  clickCheck(nameCheck());
  FXApp* app = window->getApp();
  Voru* closed = window;
  ASSERT_TRUE(app->hasChore(closed, Voru::ID_SHOW_DATABASE_MENU_AGAIN));
  delete window;
  window = nullptr;
  EXPECT_FALSE(app->hasChore(closed, Voru::ID_SHOW_DATABASE_MENU_AGAIN));
}

// The "at T = " field keeps its temperature however a CAD/FEA database came
// and went: a sheet opened from Search/Report under a database's kelvin
// shows the 19.85 C kept as 293 K (it showed 19.85 K); and after a sheet
// opened under a database that is closed now, Options > Units takes
// 19.85 C to 67.73 F (it stayed 19.85 and became 19.85 F).
TEST_F(CadFeaDatabaseCommands, AtTemperatureKeepsItsTemperatureBesideADatabase) {
  const std::string celsius = u8"19.85 \u00B0C", fahrenheit = u8"67.73 \u00B0F";
  clickCheck(nameCheck());  // each material named as it starts
  chooseTemperatureUnit(UnitsNamesEnums::CELSIUS);
  EXPECT_EQ(steelASheetTemperature("at-t-in-celsius.png"), celsius);

  DatabaseWindow* dw = openSolidWorksDatabaseWindow();  // its units: kelvin
  ASSERT_NE(dw, nullptr);
  DialogTestActions::send(dw, DW::ID_START);
  startSolidWorksMaterial(dw, "Steel A");
  ASSERT_EQ(__global_unitsIndexClass.getTemperatureUnits(), UnitsNamesEnums::KELVIN);
  std::string fromReport;
  SearchTest::openSheetOfFirstReportRow([&](FXTopWindow* sheet) {
    fromReport = shownTemperature(sheet, "at-t-from-search-report-under-a-database.png");
    MD::cancel(sheet);
  });
  SearchTest::choose(findCommand(window->getSearchMenu(), "Report values..."));
  EXPECT_EQ(fromReport, "293 K");
  DialogTestActions::send(dw, DW::ID_CLOSE);
  EXPECT_EQ(steelASheetTemperature("at-t-in-celsius-after-search-report.png"), celsius);

  dw = openSolidWorksDatabaseWindow();
  ASSERT_NE(dw, nullptr);
  DialogTestActions::send(dw, DW::ID_START);
  startSolidWorksMaterial(dw, "Steel A");
  EXPECT_EQ(steelASheetTemperature("at-t-under-a-database.png"), "293 K");
  DialogTestActions::send(dw, DW::ID_CLOSE);
  ASSERT_FALSE(window->isDatabaseBeingBuilt());
  chooseTemperatureUnit(UnitsNamesEnums::FAHRENHEIT);
  EXPECT_EQ(steelASheetTemperature("at-t-in-fahrenheit-after-the-database.png"), fahrenheit);
}

namespace {

// The main window on the built-in database, for its Invar.
class ClassicOnTheDatabase : public SearchTest::MainWindowOnTheDatabase {
protected:
  ClassicOnTheDatabase() : MainWindowOnTheDatabase("zDefineControlledExpansionAlloysP00") {}
};

// The status line under the properties as the user reads it, once the
// dialog has drawn it.
std::string shownStatus(MultiplePropOutput* dialog, const std::string& picture) {
  EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
  GuiTest::screenshotWhenAsked(picture.c_str());
  return dialog->getWrittenLabel()->getText().text();
}

struct RewriteCase {
  const char* name;
  std::vector<int> ticked;  ///< empty: "Select all"
};

}  // namespace

// Invar into a Classic file, then "Write data" again unchanged: every
// property the file holds is refused with its warning, those the elastic
// modulus brought along (Poisson's ratio, shear modulus) as much as the
// ticked ones, the file stays as it was byte for byte, and the status names
// only what reached the file (the Classic file has no bulk modulus).
TEST_F(ClassicOnTheDatabase, WritingTheSameMaterialAgainAddsNothingAndTheStatusSaysSo) {
  const RewriteCase cases[] = {
      {"six-ticked", {DP::THERMAL_CONDUCTIVITY, DP::ELASTIC_MODULUS, DP::MTE,
                      DP::SPECIFIC_HEAT, DP::SHEAR_MODULUS, DP::DENSITY}},
      {"all", {}},
  };
  for (const RewriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = ProgramRun::makeTempDir() + "/invar.SI_MPL";
    MD::expect("FXFileDialog", [&](FXTopWindow* m) { MD::chooseFile(m, path); });
    MD::expect("FXInputDialog", [](FXTopWindow* m) {
      static_cast<FXInputDialog*>(m)->setText("3");
      MD::accept(m);
    });
    SearchTest::choose(findCommand(window->getSolidWorksZadarMenu(), "Create a new ZADAR/FLOW-3D database..."));
    ASSERT_TRUE(window->isDatabaseOpen(Voru::ZADAR_CLASSIC_DATABASE));
    expectTheSheetToDisplay();
    std::string first, second, firstStatus, secondStatus;
    std::vector<std::string> warnings;
    MD::expect("MultiplePropOutput", [&](FXTopWindow* d) {
      auto* dialog = static_cast<MultiplePropOutput*>(d);
      if (c.ticked.empty()) DialogTestActions::send(dialog, MultiplePropOutput::ID_SELECT_ALL);
      for (int p : c.ticked) DialogTestActions::click(dialog->getInclude(p));
      DialogTestActions::send(dialog, MultiplePropOutput::ID_WRITE);
      first = readFile(path);
      firstStatus = shownStatus(dialog, std::string("classic-first-write-") + c.name + ".png");
      const int written = (int)std::count(first.begin(), first.end(), '\n');
      for (int i = 0; i < written; ++i)  // more than enough
        MD::expect("FXMessageBox", [&](FXTopWindow* box) {
          if (box->getTitle() == "Repeat property warning") warnings.push_back(MD::textOf(box));
          MD::accept(box);
        });
      DialogTestActions::send(dialog, MultiplePropOutput::ID_WRITE);
      MD::reset();
      second = readFile(path);
      secondStatus = shownStatus(dialog, std::string("classic-second-write-") + c.name + ".png");
      DialogTestActions::send(dialog, MultiplePropOutput::ID_CLOSE);
    });
    SearchTest::openSheetOf(window, "Invar");
    ASSERT_NE(first.find("/COM, MATERIAL Invar\n"), std::string::npos) << first;
    EXPECT_EQ(second, first);
    // One warning for each table of the file, PRXY among them.
    size_t tables = 0;
    for (size_t at = first.find("/COM, data is in units of"); at != std::string::npos;
         at = first.find("/COM, data is in units of", at + 1))
      ++tables;
    EXPECT_EQ(warnings.size(), tables);
    EXPECT_NE(first.find("MPDATA, PRXY, _MATL"), std::string::npos);
    bool prxyRefused = false;
    for (const std::string& w : warnings) prxyRefused = prxyRefused || w.find("(PRXY)") != std::string::npos;
    EXPECT_TRUE(prxyRefused);
    EXPECT_EQ(firstStatus.find("Written to the database file for \"Invar\": "), 0u) << firstStatus;
    EXPECT_NE(firstStatus.find("Poisson's ratio"), std::string::npos) << firstStatus;
    EXPECT_EQ(firstStatus.find("Bulk modulus"), std::string::npos) << firstStatus;
    EXPECT_EQ(secondStatus.find("No property data were written: the database file holds "), 0u) << secondStatus;
    EXPECT_EQ(secondStatus.find("Bulk modulus"), std::string::npos) << secondStatus;
    SearchTest::choose(findCommand(window->getSolidWorksZadarMenu(), "Close database"));
    EXPECT_FALSE(window->isDatabaseOpen(Voru::ZADAR_CLASSIC_DATABASE));
  }
}

namespace {

// Materials named as users and data name them, each with a conductivity:
// the small database with one more class, in list box HOSTILE_LIST.
constexpr int HOSTILE_LIST = 16;
const std::string LONG_NAME(300, 'n');
struct HostileName {
  std::string name;
  std::string offered;  ///< the FLOW-3D solids file offered for it
};
const std::vector<HostileName>& hostileNames() {
  static const std::vector<HostileName> names = {
      {"UNS C10200 (OFHC/OF)", "UNS_C10200_(OFHC_OF).f3d_dbs"},
      {"Al/SiC composite", "Al_SiC_composite.f3d_dbs"},
      {"../../x", "_._x.f3d_dbs"},
      {"x/..", "x_.f3d_dbs"},
      {"Steel\nA", "Steel_A.f3d_dbs"},
      {LONG_NAME, std::string(255 - 8, 'n') + ".f3d_dbs"},
  };
  return names;
}

void hostileMaterials(FXArray<Material>& m, long* index, const double*) {
  for (const HostileName& h : hostileNames()) {
    Material& entry = m[(FXint)*index];
    entry.setUniqueID(6000 + *index);
    entry.setFullName(h.name.c_str());
    const double x[2] = {200, 400};
    const FXString eq[1] = {"1.0"};
    entry.setData(DP::THERMAL_CONDUCTIVITY, 0, "solid", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, x, eq,
                  "");
    ++*index;
  }
}

DataClassRegistry::AssignFunction hostileLookup(const char* name) {
  if (std::string(name) == "zFixtureHostileP00") return hostileMaterials;
  return SmallDatabase::source().lookup(name);
}

const Voru::LoadSource& hostileSource() {
  static const std::vector<LoadOrderFamily> families =
      SmallDatabase::familiesWith(LoadOrderFamily{HOSTILE_LIST, "zFixtureHostileP", 0, 0, 2});
  static Voru::LoadSource source;
  source = {families.data(), (int)families.size(), hostileLookup};
  return source;
}

std::vector<std::string> entriesOf(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class CadFeaHostileNames : public ::testing::Test {
protected:
  void SetUp() override {
    MD::reset();
    window = SmallDatabase::openWindow(hostileSource());
    ASSERT_EQ(window->getMatList(HOSTILE_LIST)->getNumItems(), (int)hostileNames().size());
    folder = window->getFlow3DMaterialsDirectory().text();
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
      mkdir(folder.substr(0, slash).c_str(), 0700);
    mkdir(folder.c_str(), 0700);
    // The FLOW-3D solids format.
    for (FXWindow* w = window->getSolidWorksZadarMenu()->getFirst(); w; w = w->getNext())
      if (w->isMemberOf(FXMETACLASS(FXRadioButton)) &&
          FXString(static_cast<FXRadioButton*>(w)->getText()).find("FLOW-3D solids") == 0)
        DialogTestActions::click(static_cast<FXRadioButton*>(w));
  }
  void TearDown() override {
    EXPECT_EQ(MD::pending(), 0);
    EXPECT_EQ(MD::unexpected(), 0);
    delete window;
    GuiTest::runEventsFor(30);
  }
  void choose(const char* text) { SearchTest::choose(findCommand(window->getSolidWorksZadarMenu(), text)); }
  // A FLOW-3D database of the conductivity of the material in row `row`.
  void collectConductivityOf(int row) {
    MD::expect("Flow3Dunits", [](FXTopWindow* m) { MD::cancel(m); });
    choose("Create a new ZADAR/FLOW-3D database...");
    ASSERT_TRUE(window->isDatabaseOpen(Voru::FLOW_3D_DATABASE));
    expectTheSheetToDisplay();
    MD::expect("MultiplePropOutput", [](FXTopWindow* d) {
      auto* dialog = static_cast<MultiplePropOutput*>(d);
      DialogTestActions::click(dialog->getInclude(DP::THERMAL_CONDUCTIVITY));
      DialogTestActions::send(dialog, MultiplePropOutput::ID_WRITE);
      DialogTestActions::send(dialog, MultiplePropOutput::ID_CLOSE);
    });
    SearchTest::doubleClickRow(window, HOSTILE_LIST, row);
  }
  Voru* window = nullptr;
  std::string folder;
  SmallDatabase::TemporaryHome home;
};

}  // namespace

// The name offered for a FLOW-3D file is a name of the materials folder,
// whatever the material's name holds ("UNS C10200 (OFHC/OF)" offered
// "OF).f3d_dbf", "Al/SiC composite" a file in a folder "Al", "../../x" a
// file two folders up), and OK writes that file there and nothing else.
TEST_F(CadFeaHostileNames, TheFlow3DFileOfferedIsANameOfTheMaterialsFolder) {
  const std::string parent = folder.substr(0, folder.rfind('/'));
  const std::vector<std::string> around = entriesOf(parent), above = entriesOf(parent + "/..");
  for (size_t row = 0; row < hostileNames().size(); ++row) {
    const HostileName& h = hostileNames()[row];
    SCOPED_TRACE(h.name.substr(0, 30));
    collectConductivityOf((int)row);
    std::string offered, shownIn;
    MD::expect("FXFileDialog", [&](FXTopWindow* m) {
      auto* dialog = static_cast<FXFileDialog*>(m);
      offered = FXPath::name(dialog->getFilename()).text();
      shownIn = dialog->getDirectory().text();
      MD::accept(m);
    });
    choose("Close database");
    EXPECT_EQ(offered, h.offered);
    EXPECT_EQ(shownIn, folder);
    EXPECT_FALSE(window->isDatabaseOpen(Voru::FLOW_3D_DATABASE));
    const std::string text = readFile(folder + "/" + h.offered);
    EXPECT_NE(text.find("#kobs\n"), std::string::npos) << text.substr(0, 200);
  }
  std::vector<std::string> expected;
  for (const HostileName& h : hostileNames()) expected.push_back(h.offered);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entriesOf(folder), expected);
  EXPECT_EQ(entriesOf(parent), around);
  EXPECT_EQ(entriesOf(parent + "/.."), above);
}

// A typed name with a line break, or of 2,000 characters, is refused with
// the reason in a box the screen holds, and asked again with what was
// collected kept; a fine name then writes it (the line feed went into the
// file's name; the long name gave a 14,088-pixel box blaming permissions).
TEST_F(CadFeaHostileNames, ATypedNameNoFolderTakesIsRefusedAndAskedAgain) {
  collectConductivityOf(0);
  struct Refused {
    std::string typed;
    std::string reason;
  };
  const Refused refused[] = {
      {"two\nlines", "A file name cannot hold a line break, a tab or another control character."},
      {std::string(2000, 'w'), "A folder takes file names of at most 255 bytes, and this one has 2008."},
  };
  FXWindow* root = GuiTest::app()->getRootWindow();
  std::vector<std::string> said;
  std::vector<bool> onScreen;
  for (const Refused& r : refused) {
    MD::expect("FXFileDialog", [&, r](FXTopWindow* m) { MD::chooseFile(m, folder + "/" + r.typed); });
    MD::expect("FXMessageBox", [&](FXTopWindow* box) {
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(box));
      GuiTest::screenshotWhenAsked(said.empty() ? "flow3d-refused-line-break.png" : "flow3d-refused-long-name.png");
      said.push_back(box->getTitle().text() + std::string("|") + MD::textOf(box));
      onScreen.push_back(box->getX() >= 0 && box->getX() + box->getWidth() <= root->getWidth());
      MD::accept(box);
    });
  }
  MD::expect("FXFileDialog", [&](FXTopWindow* m) { MD::chooseFile(m, folder + "/fine"); });
  choose("Close database");
  ASSERT_EQ(said.size(), 2u);
  for (size_t k = 0; k < said.size(); ++k) {
    EXPECT_EQ(said[k].find("File name error|"), 0u) << said[k];
    EXPECT_NE(said[k].find("is invalid. (2)"), std::string::npos) << said[k];
    EXPECT_NE(said[k].find(refused[k].reason), std::string::npos) << said[k];
    EXPECT_EQ(said[k].find("permission"), std::string::npos) << said[k];
    EXPECT_TRUE(onScreen[k]) << said[k];
  }
  EXPECT_NE(said[0].find("\"two lines.f3d_dbs\""), std::string::npos) << said[0];
  EXPECT_EQ(entriesOf(folder), std::vector<std::string>{"fine.f3d_dbs"});
  EXPECT_NE(readFile(folder + "/fine.f3d_dbs").find("#kobs\n"), std::string::npos);
  EXPECT_FALSE(window->isDatabaseOpen(Voru::FLOW_3D_DATABASE));
}
