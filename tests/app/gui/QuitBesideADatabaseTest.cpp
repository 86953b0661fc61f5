// Every way out of the program beside a CAD/FEA database, each taken
// through the display server: File > Exit, the main window's close box and
// the data sheet's "Exit program".  An opened SOLIDWORKS or Workbench file
// with a removal or a rename not yet saved is asked about as the database
// window's own Close asks it (No stays, the edit kept; Yes ends the
// program and leaves the file as it was); an open ZADAR Classic or FLOW-3D
// database refuses the quit with its message.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/Voru.h"
#include "base/AtomicFileWriter.h"
#include "datasheet/MaterialDataForm.h"
#include "export/DatabaseWindow.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/MenuChoiceSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "tests/export/DatabaseFileFixtures.h"

namespace {

using namespace SmallDatabase;
namespace MD = ModalDriver;
using DW = DatabaseWindow;

enum Format { SOLIDWORKS, WORKBENCH, CLASSIC, FLOW_3D };
enum WayOut { FILE_EXIT, CLOSE_BOX, SHEET_EXIT };
const char* const FORMAT_NAMES[] = {"solidworks", "workbench", "classic", "flow3d"};
const char* const WAY_NAMES[] = {"file-exit", "close-box", "sheet-exit"};

// What the event loop returns when the program did not end.
constexpr int STAYED = 7;
constexpr int ANSWER_LIMIT_MS = 5000;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The box that comes up next: its title and texts as the user reads them,
// once it has drawn, and the answer given by the button `answer`.
struct Box {
  std::string title, text;
};
void expectBox(Box* seen, FXuint answer, const std::string& picture) {
  MD::expect("FXMessageBox", [seen, answer, picture](FXTopWindow* box) {
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(box));
    GuiTest::screenshotWhenAsked(picture.c_str());
    seen->title = box->getTitle().text();
    seen->text = MD::textOf(box);
    box->handle(box, FXSEL(SEL_COMMAND, answer), nullptr);
  });
}

// The main window on the small database in a fresh home, for one way out
// beside one database; every box that comes up must have been expected.
class ProgramBesideADatabase {
public:
  ProgramBesideADatabase() {
    MD::reset();
    window = openWindow();
    dir = ProgramRun::makeTempDir();
  }
  ~ProgramBesideADatabase() {
    EXPECT_EQ(MD::pending(), 0);
    EXPECT_EQ(MD::unexpected(), 0);
    delete window;
    GuiTest::runEventsFor(30);
  }

  bool settingsWritten() const { return access(home.iniPath().c_str(), F_OK) == 0; }
  DatabaseWindow* databaseWindow() const { return window->getDatabaseWindow(); }

  void choose(const char* text) {
    FXMenuCommand* item = findCommand(window->getSolidWorksZadarMenu(), text);
    ASSERT_NE(item, nullptr) << text;
    item->getTarget()->handle(item, FXSEL(SEL_COMMAND, item->getSelector()), nullptr);
  }

  // An opened file of three materials in the database window with a
  // removal (row 2) or a rename (row 1) not yet saved; the path of the file.
  std::string openAndChange(bool workbench, bool rename) {
    choose(workbench ? "Create/Edit an ZADAR Workbench 12+ (MatML 3.1) database..."
                     : "Create/Edit a SOLIDWORKS XML database...");
    DatabaseWindow* dw = databaseWindow();
    const std::string path = dir + (workbench ? "/three.xml" : "/three.sldmat");
    EXPECT_TRUE(AtomicFileWriter::writeFile(path.c_str(), DatabaseFileFixtures::file(workbench).c_str()));
    MD::expect("FXFileDialog", [path](FXTopWindow* m) { MD::chooseFile(m, path); });
    DialogTestActions::send(dw, DW::ID_OPEN);
    EXPECT_EQ(dw->getDatabase().count(), 3);
    if (rename) {
      dw->clickCell(0, 0);
      MD::expect("FXInputDialog", [](FXTopWindow* m) {
        static_cast<FXInputDialog*>(m)->setText("Renamed");
        MD::accept(m);
      });
      DialogTestActions::send(dw, DW::ID_RENAME);
    } else {
      dw->clickCell(1, 1);
      DialogTestActions::send(dw, DW::ID_REMOVE);
    }
    EXPECT_EQ(dw->getDatabase().count(), rename ? 3 : 2);
    EXPECT_EQ(MD::pending(), 0);
    return path;
  }
  void startClassicFile() {
    const std::string path = dir + "/mat.SI_MPL";
    MD::expect("FXFileDialog", [path](FXTopWindow* m) { MD::chooseFile(m, path); });
    MD::expect("FXInputDialog", [](FXTopWindow* m) {
      static_cast<FXInputDialog*>(m)->setText("7");
      MD::accept(m);
    });
    choose("Create a new ZADAR/FLOW-3D database...");
  }
  void startFlow3DDatabase() {
    FXMenuPane* menu = window->getSolidWorksZadarMenu();
    for (FXWindow* w = menu->getFirst(); w; w = w->getNext())
      if (w->isMemberOf(FXMETACLASS(FXRadioButton)) &&
          FXString(static_cast<FXRadioButton*>(w)->getText()).find("FLOW-3D solids") == 0) {
        EXPECT_EQ(MenuChoice::choose(w), "");
        EXPECT_EQ(MenuChoice::closeMenu(menu), "");
      }
    MD::expect("Flow3Dunits", [](FXTopWindow* m) { MD::cancel(m); });
    choose("Create a new ZADAR/FLOW-3D database...");
  }

  // Takes the way out as the user does, from the event loop, the boxes it
  // brings up expected by `expectBoxes`; what the loop returns: 0 when the
  // program ended, STAYED when it goes on.  `sheetOffersExit` tells whether
  // the data sheet had its "Exit program" to press.
  int leave(WayOut way, const std::function<void()>& expectBoxes, bool* sheetOffersExit = nullptr) {
    // The settings are written by the quit alone: what an earlier one wrote goes.
    unlink(home.iniPath().c_str());
    GuiTest::runLater(50, [=] {
      takeWayOut(way, expectBoxes, sheetOffersExit);
      if (!settingsWritten()) GuiTest::app()->exit(STAYED);
    });
    return GuiTest::app()->run();
  }

private:
  void takeWayOut(WayOut way, const std::function<void()>& expectBoxes, bool* sheetOffersExit) {
    if (way == FILE_EXIT) {
      FXMenuCommand* exitItem = findCommand(window->getFileMenu(), "Exit");
      ASSERT_NE(exitItem, nullptr);
      expectBoxes();
      const std::string went = MenuChoice::choose(exitItem);
      // The end of the program ends the menu's loops with it.
      if (!settingsWritten()) {
        EXPECT_EQ(went, "");
      }
      return;
    }
    if (way == CLOSE_BOX) {
      expectBoxes();
      ASSERT_TRUE(ProgramRun::requestClose(window->id()));
      waitForTheAnswers();
      return;
    }
    MD::expect("MaterialDataForm", [=](FXTopWindow* sheet) {
      ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
      FXButton* exitButton = static_cast<MaterialDataForm*>(sheet)->getExitButton();
      const bool offered = exitButton->isEnabled() == TRUE;
      if (sheetOffersExit) *sheetOffersExit = offered;
      if (!offered) {
        MD::cancel(sheet);
        return;
      }
      expectBoxes();
      GuiTest::clickPointer(exitButton, exitButton->getWidth() / 2, exitButton->getHeight() / 2);
    });
    window->onCmdMatTabButton(window->getTabButton(TAB_IRON), FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON), nullptr);
    FXList* list = window->getMatList(IRON);
    list->setCurrentItem(0);
    list->selectItem(0);
    window->handle(list, FXSEL(SEL_DOUBLECLICKED, Voru::ID_MAT_LIST), (void*)(FXival)0);
    waitForTheAnswers();
  }
  void waitForTheAnswers() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ANSWER_LIMIT_MS);
    while (MD::pending() > 0 && !settingsWritten() && std::chrono::steady_clock::now() < until)
      GuiTest::runEventsFor(10);
    GuiTest::runEventsFor(100);
  }

  TemporaryHome home;
  Voru* window = nullptr;
  std::string dir;
};

const char* const NOT_SAVED =
    "This database was not saved. If you continue any changes will be lost.\nDo you want to continue?";

}  // namespace

// The removal or rename of an opened file: every way out asks; No keeps
// the program, the window and the edit, Yes ends the program with the file
// unchanged (Exit had ended it at once, the edit lost without a word).
TEST(QuitBesideADatabase, AnOpenedFilesUnsavedEditIsAskedAboutByEveryWayOut) {
  for (Format format : {SOLIDWORKS, WORKBENCH})
    for (WayOut way : {FILE_EXIT, CLOSE_BOX, SHEET_EXIT}) {
      const bool rename = (format + way) % 2 == 1;
      const std::string name = std::string(FORMAT_NAMES[format]) + "-" + WAY_NAMES[way];
      SCOPED_TRACE(name + (rename ? " after a rename" : " after a removal"));
      ProgramBesideADatabase program;
      const std::string path = program.openAndChange(format == WORKBENCH, rename);
      const std::string before = readFile(path);
      DatabaseWindow* dw = program.databaseWindow();

      Box asked;
      EXPECT_EQ(program.leave(way, [&] { expectBox(&asked, FXMessageBox::ID_CLICKED_NO, "quit-asks-" + name + ".png"); }),
                STAYED);
      EXPECT_EQ(asked.title, "Database not saved");
      EXPECT_NE(asked.text.find(NOT_SAVED), std::string::npos) << asked.text;
      EXPECT_NE(asked.text.find("\nYes"), std::string::npos) << asked.text;
      EXPECT_NE(asked.text.find("\nNo"), std::string::npos) << asked.text;
      EXPECT_FALSE(program.settingsWritten());
      EXPECT_TRUE(dw->shown());
      EXPECT_EQ(dw->getDatabase().count(), rename ? 3 : 2);
      EXPECT_STREQ(dw->getTable()->getItemText(rename ? 0 : 1, 0).text(), rename ? "Renamed" : "Gamma");
      EXPECT_EQ(readFile(path), before);

      Box again;
      EXPECT_EQ(program.leave(way, [&] { expectBox(&again, FXMessageBox::ID_CLICKED_YES, ""); }), 0);
      EXPECT_EQ(again.title, "Database not saved");
      EXPECT_TRUE(program.settingsWritten());
      EXPECT_EQ(readFile(path), before);
    }
}

// Once the removal is saved nothing is left to ask about: every way out
// ends the program at once.
TEST(QuitBesideADatabase, ASavedEditEndsTheProgramWithoutAQuestion) {
  for (WayOut way : {FILE_EXIT, CLOSE_BOX, SHEET_EXIT}) {
    SCOPED_TRACE(WAY_NAMES[way]);
    ProgramBesideADatabase program;
    const std::string path = program.openAndChange(false, false) + ".saved.sldmat";
    MD::expect("FXFileDialog", [path](FXTopWindow* m) { MD::chooseFile(m, path); });
    DialogTestActions::send(program.databaseWindow(), DW::ID_SAVE);
    ASSERT_EQ(MD::pending(), 0);
    EXPECT_FALSE(program.databaseWindow()->holdsUnsavedChanges());
    EXPECT_EQ(program.leave(way, [] {}), 0);
    EXPECT_TRUE(program.settingsWritten());
  }
}

// An open ZADAR Classic or FLOW-3D database: every way out that the program
// offers is refused with its message (the data sheet offers no "Exit
// program" while it adds to such a database).
TEST(QuitBesideADatabase, AnOpenClassicOrFlow3DDatabaseRefusesEveryWayOut) {
  for (Format format : {CLASSIC, FLOW_3D})
    for (WayOut way : {FILE_EXIT, CLOSE_BOX, SHEET_EXIT}) {
      const std::string name = std::string(FORMAT_NAMES[format]) + "-" + WAY_NAMES[way];
      SCOPED_TRACE(name);
      ProgramBesideADatabase program;
      if (format == CLASSIC) program.startClassicFile();
      else program.startFlow3DDatabase();
      ASSERT_EQ(MD::pending(), 0);
      Box refused;
      bool offered = true;
      EXPECT_EQ(program.leave(way,
                              [&] { expectBox(&refused, FXMessageBox::ID_CLICKED_OK, "quit-refused-" + name + ".png"); },
                              &offered),
                STAYED);
      EXPECT_FALSE(program.settingsWritten());
      if (way == SHEET_EXIT && !offered) continue;
      const std::string kind = format == CLASSIC ? "ZADAR Classic" : "FLOW-3D";
      EXPECT_EQ(refused.title, kind + " database error");
      EXPECT_NE(refused.text.find("You have a " + kind + " database open - You must close it before exiting."),
                std::string::npos)
          << refused.text;
    }
}
