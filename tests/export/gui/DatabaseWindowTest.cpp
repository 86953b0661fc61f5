// The database window as a user drives it: a fresh window, a refused file
// that leaves nothing current, and an opened Workbench file to which a
// material is appended and saved back, renumbered, without a dialog; every
// save of a created or opened database after a removal, a rename or an
// append is a whole file, and one of another program keeps every byte it
// did not change; a damaged file is reported and keeps its back-up, a
// read-only one opens again without a back-up error; the Properties column and a long
// name, and texts too long to draw; a change made after a save is not
// dropped on closing without a question; a write that fails says what the
// system said; a file on one line opens and shows its materials.
#include <gtest/gtest.h>

#include <fxkeys.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/AtomicFileWriter.h"
#include "base/Utilities_zrk1.h"
#include "export/DatabaseWindow.h"
#include "support/DialogTestActions.h"
#include "support/FileSizeLimit.h"
#include "support/GuiTestSupport.h"
#include "support/KilledSave.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "tests/export/DatabaseFileFixtures.h"
#include "tests/export/ExportFixtures.h"

using namespace ExportFixtures;

namespace {

// The main window's side of the database window messages: records them and
// hands over a material when asked to finish one.
class Owner : public FXMainWindow {
  FXDECLARE(Owner)
public:
  Owner(FXApp* app) : FXMainWindow(app, "owner", nullptr, nullptr, DECOR_ALL, 0, 0, 600, 400) {}
  long onDatabaseMessage(FXObject*, FXSelector sel, void*) {
    const int id = FXSELID(sel);
    received.push_back(id);
    if (id == DatabaseWindow::MSG_FINISH_APPEND || id == DatabaseWindow::MSG_FINISH_MATERIAL)
      window->passMaterial(material, id == DatabaseWindow::MSG_FINISH_APPEND && window->isWorkbench());
    if (id == DatabaseWindow::MSG_WORKBENCH_METADATA)
      window->pass_ZadarXML_WB_2_Meta(W::getZadarXML_WB_2_Meta(true, window->getUseOldMTERefTName()));
    return 1;
  }
  DatabaseWindow* window = nullptr;
  FXString material;
  std::vector<int> received;

protected:
  Owner() {}
};

FXDEFMAP(Owner) OwnerMap[] = {
    FXMAPFUNCS(SEL_COMMAND, 920, 927, Owner::onDatabaseMessage),
    FXMAPFUNC(SEL_COMMAND, 99, Owner::onDatabaseMessage),
};
FXIMPLEMENT(Owner, FXMainWindow, OwnerMap, ARRAYNUMBER(OwnerMap))

const UIColorsStruct COLORS = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(120, 120, 120),
                               FXRGB(250, 250, 250), FXRGB(255, 210, 80)};

std::string okBoxText;
void okBox(FXTopWindow* box) {
  okBoxText = ModalDriver::textOf(box);
  box->handle(box, FXSEL(SEL_COMMAND, FXMessageBox::ID_CLICKED_OK), nullptr);
}

}  // namespace

TEST(DatabaseWindow, OpenRefuseAppendAndSave) {
  ModalDriver::reset();
  const std::string dir = ProgramRun::makeTempDir();
  Owner* owner = new Owner(GuiTest::app());
  owner->create();
  owner->show(PLACEMENT_SCREEN);
  DatabaseWindow* window = new DatabaseWindow(GuiTest::app(), owner, 1, "9", "95");
  owner->window = window;
  window->create();
  window->setData(dir.c_str(), 10, true, 0, 3.0, false, false, COLORS, true, true, 1000, 600);
  window->show(PLACEMENT_SCREEN);
  GuiTest::runEventsFor(200);

  // A fresh window.
  EXPECT_STREQ(window->getCountLabel()->getText().text(), "0 materials in database");
  EXPECT_STREQ(window->getRemoveLabel()->getText().text(), "Number of materials to remove: 0");
  EXPECT_FALSE(window->getButton(DatabaseWindow::ID_DISPLAY)->isEnabled());
  EXPECT_FALSE(window->getButton(DatabaseWindow::ID_REMOVE)->isEnabled());
  EXPECT_FALSE(window->getButton(DatabaseWindow::ID_RENAME)->isEnabled());
  EXPECT_FALSE(window->getButton(DatabaseWindow::ID_CANCEL)->isEnabled());
  EXPECT_STREQ(window->getButton(DatabaseWindow::ID_START)->getText().text(), "Start DB");
  FXString d;
  bool dependent = false, useName = true, units = true;
  int range = -1, w = 0, h = 0;
  double increment = 0;
  window->getData(&d, &dependent, &range, &increment, &useName, &units, &w, &h);
  EXPECT_EQ(increment, 1.0);  // 3 is within 0.1 of no entry
  EXPECT_TRUE(dependent);
  EXPECT_EQ(range, 0);
  GuiTest::screenshotWhenAsked("database-window-fresh.png");

  // A file this program wrote, with one material.
  XmlMaterialsDatabase made(true);
  ASSERT_TRUE(made.add(workbenchMaterial("1", {DENSITY, MODULUS}), false));
  made.metadataSection = W::getZadarXML_WB_2_Meta(true, false);
  const FXString good = made.compose(true, {}, "9", "95");
  const std::string goodPath = dir + "/steel.xml";
  ASSERT_TRUE(AtomicFileWriter::writeFile(goodPath.c_str(), good));
  FXString old = good;
  old.substitute("21.2.0.240", "19.2.0.0", true);
  const std::string oldPath = dir + "/old.xml";
  ASSERT_TRUE(AtomicFileWriter::writeFile(oldPath.c_str(), old));

  // The refused file: a message, and no current file afterwards.
  ModalDriver::expect("FXFileDialog", [&](FXTopWindow* m) { ModalDriver::chooseFile(m, oldPath); });
  ModalDriver::expect("FXMessageBox", okBox);
  DialogTestActions::send(window, DatabaseWindow::ID_OPEN);
  EXPECT_NE(okBoxText.find("older unsupported XML format (v19.2.0.0)"), std::string::npos);
  EXPECT_TRUE(window->getOpenedFile().empty());
  EXPECT_TRUE(window->getCurrentFile().empty());
  EXPECT_FALSE(window->getButton(DatabaseWindow::ID_APPEND)->isEnabled());
  EXPECT_FALSE(FXStat::exists((dir + "/old_bak.xml").c_str()));  // only a file that reads is backed up

  // The good file opens silently into the table.
  ModalDriver::expect("FXFileDialog", [&](FXTopWindow* m) { ModalDriver::chooseFile(m, goodPath); });
  DialogTestActions::send(window, DatabaseWindow::ID_OPEN);
  EXPECT_STREQ(window->getCurrentFile().text(), goodPath.c_str());
  EXPECT_STREQ(window->getCountLabel()->getText().text(), "1 materials in database\n\"steel.xml\"");
  EXPECT_STREQ(window->getTable()->getItemText(0, 0).text(), "1");
  EXPECT_TRUE(window->getButton(DatabaseWindow::ID_APPEND)->isEnabled());

  // Remove marks: an empty row takes none, a second click takes it back.
  window->clickCell(5, 1);
  EXPECT_FALSE(window->isRemoveFlagged(5));
  window->clickCell(0, 1);
  EXPECT_TRUE(window->isRemoveFlagged(0));
  EXPECT_STREQ(window->getRemoveLabel()->getText().text(), "Number of materials to remove: 1");
  window->clickCell(0, 1);
  EXPECT_FALSE(window->isRemoveFlagged(0));

  // Rename the material "1": only its name changes ("pa1" stays).
  window->clickCell(0, 0);
  ASSERT_TRUE(window->getButton(DatabaseWindow::ID_RENAME)->isEnabled());
  ModalDriver::expect("FXInputDialog", [](FXTopWindow* m) {
    static_cast<FXInputDialog*>(m)->setText("Steel & more");
    ModalDriver::accept(m);
  });
  DialogTestActions::send(window, DatabaseWindow::ID_RENAME);
  EXPECT_STREQ(window->getTable()->getItemText(0, 0).text(), "Steel & more");
  EXPECT_GE(window->getDatabase().materials[0].text.find("parameter=\"pa1\""), 0);

  // Append a material with specific heat, which the file's metadata lacks.
  owner->material = workbenchMaterial("Appended", {DENSITY, SPECIFIC_HEAT});
  DialogTestActions::send(window, DatabaseWindow::ID_APPEND);
  EXPECT_TRUE(window->getButton(DatabaseWindow::ID_FINISH_APPEND)->isEnabled());
  GuiTest::runEventsFor(300);
  GuiTest::screenshotWhenAsked("database-window-append.png");
  DialogTestActions::send(window, DatabaseWindow::ID_FINISH_APPEND);
  EXPECT_EQ(window->getDatabase().count(), 2);
  EXPECT_STREQ(window->getTable()->getItemText(1, 0).text(), "Appended");
  XmlMaterialsDatabase saved(true);
  ASSERT_TRUE(saved.read(goodPath.c_str()));
  ASSERT_EQ(saved.count(), 2);
  EXPECT_STREQ(saved.materials[0].name.text(), "Steel &amp; more");
  EXPECT_TRUE(saved.metadataDefined[4]);  // specific heat now defined
  const pid_t lint = ProgramRun::start("/usr/bin/xmllint", {"--noout", goodPath}, {});
  EXPECT_EQ(ProgramRun::waitExit(lint, 20000), 0);
  window->getTable()->setCurrentItem(0, 1);
  window->clickCell(1, 2);  // a Display mark
  GuiTest::runEventsFor(300);
  GuiTest::screenshotWhenAsked("database-window-saved.png");

  owner->received.clear();
  DialogTestActions::send(window, DatabaseWindow::ID_CLOSE);
  EXPECT_EQ(owner->received, (std::vector<int>{920, 926, 921, 99}));
  EXPECT_FALSE(window->shown());
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  delete window;
  delete owner;
  GuiTest::runEventsFor(30);
}

TEST(DatabaseWindow, NewSolidWorksDatabaseOfTwoMaterials) {
  ModalDriver::reset();
  const std::string dir = ProgramRun::makeTempDir();
  Owner* owner = new Owner(GuiTest::app());
  owner->create();
  DatabaseWindow* window = new DatabaseWindow(GuiTest::app(), owner, 1, "9", "95");
  owner->window = window;
  window->create();
  window->setData(dir.c_str(), DatabaseWindow::SOLIDWORKS_FORMAT, false, 1, 5.0, true, false, COLORS, true, true,
                  1000, 600);
  window->show(PLACEMENT_SCREEN);
  GuiTest::runEventsFor(100);
  FXString d;
  bool dependent = true, useName = false, units = true;
  int range = -1, w = 0, h = 0;
  double increment = 0;
  window->getData(&d, &dependent, &range, &increment, &useName, &units, &w, &h);
  EXPECT_FALSE(dependent);
  EXPECT_EQ(range, 1);
  EXPECT_EQ(increment, 5.0);
  EXPECT_TRUE(useName);

  DialogTestActions::send(window, DatabaseWindow::ID_START);
  EXPECT_STREQ(window->getButton(DatabaseWindow::ID_START)->getText().text(), "Start Mat");
  EXPECT_FALSE(window->getButton(DatabaseWindow::ID_CLOSE)->isEnabled());
  for (const char* name : {"Steel A", "Steel B"}) {
    const Material m = steel(name);
    std::vector<SolidWorksProp> records(SolidWorksProp::NUM_ENTRIES);
    tabulate(m, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, DENSITY, records.data());
    owner->material = W::writeDataToSolidWorksXMLdatabase(name, 0xff102030, records.data());
    owner->received.clear();
    DialogTestActions::send(window, DatabaseWindow::ID_START);
    EXPECT_STREQ(window->getButton(DatabaseWindow::ID_CANCEL)->getText().text(), "Cancel Mat");
    DialogTestActions::send(window, DatabaseWindow::ID_FINISH_MAT);
    EXPECT_EQ(owner->received, (std::vector<int>{924, 922}));
  }
  EXPECT_STREQ(window->getCountLabel()->getText().text(), "2 materials in database");
  EXPECT_STREQ(window->getTable()->getItemText(1, 3).text(), "DENS");
  ASSERT_TRUE(window->getButton(DatabaseWindow::ID_SAVE)->isEnabled());
  const std::string path = dir + "/new.sldmat";
  ModalDriver::expect("FXFileDialog", [&](FXTopWindow* m) { ModalDriver::chooseFile(m, path); });
  DialogTestActions::send(window, DatabaseWindow::ID_SAVE);
  EXPECT_STREQ(window->getButton(DatabaseWindow::ID_START)->getText().text(), "Start DB");
  XmlMaterialsDatabase saved(false);
  ASSERT_TRUE(saved.read(path.c_str()));
  EXPECT_EQ(saved.count(), 2);
  EXPECT_STREQ(saved.materials[1].classification.text(), "WEXO VORU Database");
  const pid_t lint = ProgramRun::start("/usr/bin/xmllint", {"--noout", path}, {});
  EXPECT_EQ(ProgramRun::waitExit(lint, 20000), 0);
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  DialogTestActions::send(window, DatabaseWindow::ID_CLOSE);
  delete window;
  delete owner;
  GuiTest::runEventsFor(30);
}

namespace {

using DW = DatabaseWindow;

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A database window and its owner on one format, driven as a user does.
struct Session {
  explicit Session(bool workbench) : dir(ProgramRun::makeTempDir()), workbench(workbench) {
    ModalDriver::reset();
    owner = new Owner(GuiTest::app());
    owner->create();
    owner->show(PLACEMENT_SCREEN);
    window = new DatabaseWindow(GuiTest::app(), owner, 1, "9", "95");
    owner->window = window;
    window->create();
    window->setData(dir.c_str(), workbench ? 10 : DW::SOLIDWORKS_FORMAT, true, 0, 5.0, true, false, COLORS, true,
                    true, 1000, 600);
    window->show(PLACEMENT_SCREEN);
    GuiTest::runEventsFor(100);
  }
  ~Session() {
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    delete window;
    delete owner;
    GuiTest::runEventsFor(30);
  }
  std::string path(const std::string& name) const { return dir + "/" + name + (workbench ? ".xml" : ".sldmat"); }
  FXString material(const char* name) const {
    return workbench ? workbenchMaterial(name, {DENSITY, CONDUCTIVITY}) : solidWorksMaterial(name);
  }
  void send(int id) { DialogTestActions::send(window, id); }
  bool enabled(int id) const { return window->getButton(id)->isEnabled() == TRUE; }
  // "Start DB", then each material through "Start Mat" and "Finish mat".
  void startNew(std::initializer_list<const char*> names) {
    send(DW::ID_START);
    for (const char* name : names) {
      owner->material = material(name);
      send(DW::ID_START);
      send(DW::ID_FINISH_MAT);
    }
  }
  // "Save DB" to a file chosen in the dialog, an existing one confirmed.
  void saveAs(const std::string& file) {
    const bool exists = FXStat::exists(file.c_str());
    ModalDriver::expect("FXFileDialog", [file](FXTopWindow* m) { ModalDriver::chooseFile(m, file); });
    if (exists) ModalDriver::expect("FXMessageBox", [](FXTopWindow* m) { ModalDriver::clickYes(m); });
    send(DW::ID_SAVE);
  }
  // "Rename" of a row to a name typed into its dialog.
  void rename(int row, const char* name) {
    window->clickCell(row, 0);
    ModalDriver::expect("FXInputDialog", [name](FXTopWindow* m) {
      static_cast<FXInputDialog*>(m)->setText(name);
      ModalDriver::accept(m);
    });
    send(DW::ID_RENAME);
  }
  // "Open existing" on a file; `message` answers the box the opening shows.
  void open(const std::string& file, ModalDriver::Action message = nullptr) {
    ModalDriver::expect("FXFileDialog", [file](FXTopWindow* m) { ModalDriver::chooseFile(m, file); });
    if (message) ModalDriver::expect("FXMessageBox", message);
    send(DW::ID_OPEN);
  }
  // A file this program wrote, of the given materials.
  void writeFile(const std::string& file, std::initializer_list<const char*> names) const {
    XmlMaterialsDatabase made(workbench);
    for (const char* name : names) EXPECT_TRUE(made.add(material(name), false));
    made.metadataSection = W::getZadarXML_WB_2_Meta(true, false);
    EXPECT_TRUE(AtomicFileWriter::writeFile(file.c_str(), made.compose(true, {}, "9", "95")));
  }
  // The names a file holds (as written), checked to be taken by xmllint and by this program.
  std::vector<std::string> namesInFile(const std::string& file) const {
    const pid_t lint = ProgramRun::start("/usr/bin/xmllint", {"--noout", file}, {});
    EXPECT_EQ(ProgramRun::waitExit(lint, 20000), 0) << file;
    XmlMaterialsDatabase back(workbench);
    EXPECT_TRUE(back.read(file.c_str())) << file;
    std::vector<std::string> names;
    for (const XmlMaterialsDatabase::Material& m : back.materials) names.push_back(m.name.text());
    return names;
  }

  std::string dir;
  bool workbench;
  Owner* owner = nullptr;
  DatabaseWindow* window = nullptr;
};

}  // namespace

TEST(DatabaseWindow, EverySaveOfEveryStateIsAWholeFile) {
  enum Origin { CREATED, OPENED };
  enum Change { REMOVE, RENAME, APPEND };
  using Names = std::vector<std::string>;
  const Names both = {"First", "Second"}, removed = {"First"}, renamed = {"Renamed &amp; more", "Second"},
              appended = {"First", "Second", "Third"};
  struct Case {
    Origin origin;
    Change change;
    bool sameFile;  ///< saved over the file it came from, else to another
    Names names;
  };
  // A created database takes an append once its file is opened; the save
  // that ends an append always goes to the opened file.
  const Case cases[] = {
      {CREATED, REMOVE, false, removed}, {CREATED, REMOVE, true, removed}, {CREATED, RENAME, false, renamed},
      {CREATED, RENAME, true, renamed},  {CREATED, APPEND, true, appended}, {OPENED, REMOVE, false, removed},
      {OPENED, REMOVE, true, removed},   {OPENED, RENAME, false, renamed},  {OPENED, RENAME, true, renamed},
      {OPENED, APPEND, true, appended},
  };
  for (bool workbench : {false, true}) {
    Session s(workbench);
    int n = 0;
    for (const Case& c : cases) {
      const std::string label = std::string(workbench ? "Workbench " : "SOLIDWORKS ") +
                                (c.origin == CREATED ? "created, " : "opened, ") +
                                (c.change == REMOVE ? "remove, " : c.change == RENAME ? "rename, " : "append, ") +
                                (c.sameFile ? "saved over itself" : "saved as another file");
      const std::string a = s.path("a" + std::to_string(n)), b = s.path("b" + std::to_string(n));
      ++n;
      if (c.origin == CREATED) {
        s.startNew({"First", "Second"});
        s.saveAs(a);
        EXPECT_EQ(s.namesInFile(a), both) << label;
        EXPECT_FALSE(s.enabled(DW::ID_SAVE)) << label;
        if (c.change == APPEND) s.open(a);
      } else {
        s.writeFile(a, {"First", "Second"});
        s.open(a);
      }
      if (c.change == REMOVE) {
        s.window->clickCell(1, 1);
        s.send(DW::ID_REMOVE);
      } else if (c.change == RENAME) {
        s.rename(0, "Renamed & more");
      } else {
        s.owner->material = s.material("Third");
        s.send(DW::ID_APPEND);
        s.send(DW::ID_FINISH_APPEND);
      }
      if (c.change != APPEND) {
        EXPECT_TRUE(s.enabled(DW::ID_SAVE)) << label;  // every change can be saved
        if (!workbench && c.origin == CREATED && c.change == RENAME && c.sameFile) {
          s.window->raise();  // "Start Mat" raised the main window
          GuiTest::runEventsFor(200);
          GuiTest::screenshotWhenAsked("database-window-renamed-after-save.png");
        }
        s.saveAs(c.sameFile ? a : b);
      }
      EXPECT_EQ(s.namesInFile(c.sameFile ? a : b), c.names) << label;
      EXPECT_FALSE(s.enabled(DW::ID_SAVE)) << label;
      if (!workbench && c.origin == CREATED && c.change == REMOVE && !c.sameFile) {
        s.window->raise();
        GuiTest::runEventsFor(200);
        GuiTest::screenshotWhenAsked("database-window-reduced-and-saved.png");
      }
      s.send(DW::ID_CLOSE);  // saved: no question
      EXPECT_FALSE(s.window->shown()) << label;
      s.window->show(PLACEMENT_SCREEN);
    }
  }
}

// Every damage a readable file can take is reported, names the file and
// where it is, and leaves the good back-up and no current file.
TEST(DatabaseWindow, ADamagedFileIsReportedAndKeepsItsGoodBackUp) {
  for (bool workbench : {false, true}) {
    Session s(workbench);
    const std::string file = s.path("lab"), backUp = s.dir + (workbench ? "/lab_bak.xml" : "/lab_bak.sldmat");
    const std::string good = DatabaseFileFixtures::file(workbench);
    std::ofstream(file, std::ios::binary) << good;
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    s.open(file);
    EXPECT_EQ(s.window->getDatabase().count(), 3);
    EXPECT_EQ(bytesOf(backUp), good);
    struct stat st;
    ASSERT_EQ(stat(backUp.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);  // the mode of the file it copies
    s.send(DW::ID_CLOSE);
    s.window->show(PLACEMENT_SCREEN);

    for (const DatabaseFileFixtures::Damage& d : DatabaseFileFixtures::damages(workbench)) {
      SCOPED_TRACE(std::string(workbench ? "Workbench, " : "SOLIDWORKS, ") + d.name);
      std::ofstream(file, std::ios::binary | std::ios::trunc) << d.text;
      std::string shown;
      s.open(file, [&](FXTopWindow* box) {
        EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(box));
        shown = ModalDriver::textOf(box);
        if (!workbench && d.line > 0 && d.foundOnItsLine) GuiTest::screenshotWhenAsked("database-window-damaged.png");
        box->handle(box, FXSEL(SEL_COMMAND, FXMessageBox::ID_CLICKED_OK), nullptr);
      });
      EXPECT_NE(shown.find(file), std::string::npos) << shown;
      EXPECT_NE(shown.find(d.line > 0 ? FXStringFormat("is damaged at line %d", d.line).text() : "Some XML is missing"),
                std::string::npos)
          << shown;
      EXPECT_TRUE(s.window->getCurrentFile().empty());
      EXPECT_FALSE(s.enabled(DW::ID_APPEND));
      EXPECT_EQ(s.window->getDatabase().count(), 0);
      EXPECT_TRUE(bytesOf(backUp) == good);  // byte for byte the copy of the good file
      s.send(DW::ID_CLOSE);
      s.window->show(PLACEMENT_SCREEN);
    }
  }
}

// Saving an opened file over itself after a rename keeps every other byte
// of it: the comments and the elements of other programs.
TEST(DatabaseWindow, SavingAnOpenedFileKeepsEveryOtherByte) {
  for (bool workbench : {false, true}) {
    Session s(workbench);
    const std::string file = s.path("kept");
    std::string expected = DatabaseFileFixtures::file(workbench);
    std::ofstream(file, std::ios::binary) << expected;
    s.open(file);
    s.rename(1, "Beta & more");
    s.saveAs(file);
    const std::string from = workbench ? "<Name>Beta</Name>" : "<material name=\"Beta\">";
    expected.replace(expected.find(from), from.size(),
                     workbench ? "<Name>Beta &amp; more</Name>" : "<material name=\"Beta &amp; more\">");
    EXPECT_EQ(DatabaseFileFixtures::difference(bytesOf(file), expected), "");
    EXPECT_EQ(s.namesInFile(file), (std::vector<std::string>{"Alpha", "Beta &amp; more", "Gamma"}));
    s.send(DW::ID_CLOSE);
  }
}

// A file declared ISO-8859-1 shows its names as the characters its bytes
// are in that encoding, and a name typed in goes into the file in it.
TEST(DatabaseWindow, ALatin1FileShowsAndTakesItsNamesInItsEncoding) {
  for (bool workbench : {false, true}) {
    Session s(workbench);
    const std::string file = s.path("latin");
    std::string text = DatabaseFileFixtures::file(workbench);
    const std::string declared = workbench ? "encoding=\"UTF-8\"" : "encoding=\"utf-8\"";
    text.replace(text.find(declared), declared.size(), "encoding=\"ISO-8859-1\"");
    const std::string alpha = workbench ? "<Name>Alpha</Name>" : "name=\"Alpha\"";
    text.replace(text.find(alpha), alpha.size(), workbench ? "<Name>Alph\xE9</Name>" : "name=\"Alph\xE9\"");
    std::ofstream(file, std::ios::binary) << text;
    s.open(file);
    ASSERT_EQ(s.window->getDatabase().count(), 3);
    EXPECT_STREQ(s.window->getTable()->getItemText(0, 0).text(), "Alph\xC3\xA9");
    s.rename(1, "St\xC3\xA4hl");
    EXPECT_STREQ(s.window->getTable()->getItemText(1, 0).text(), "St\xC3\xA4hl");
    s.window->raise();
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(s.window));
    if (!workbench) GuiTest::screenshotWhenAsked("database-window-latin1-names.png");
    s.saveAs(file);
    const std::string saved = bytesOf(file);
    EXPECT_NE(saved.find(workbench ? "<Name>St\xE4hl</Name>" : "name=\"St\xE4hl\""), std::string::npos);
    EXPECT_NE(saved.find(workbench ? "<Name>Alph\xE9</Name>" : "name=\"Alph\xE9\""), std::string::npos);

    // A material with a character Latin-1 cannot hold in a comment: told, not added, nothing written.
    s.open(file);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(s.window));  // drawn again where the file dialog was
    FXString material = s.material("Zinc");
    const FXint comment = material.find("<!-- ");
    ASSERT_GE(comment, 0);
    material.insert(comment + 5, "\xC5\x81 ");
    s.owner->material = material;
    std::string shown;
    ModalDriver::expect("FXMessageBox", [&shown, workbench](FXTopWindow* box) {
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(box));
      shown = ModalDriver::textOf(box);
      if (!workbench) GuiTest::screenshotWhenAsked("database-window-latin1-refused.png");
      box->handle(box, FXSEL(SEL_COMMAND, FXMessageBox::ID_CLICKED_OK), nullptr);
    });
    s.send(DW::ID_APPEND);
    s.send(DW::ID_FINISH_APPEND);
    EXPECT_NE(shown.find("\"\xC5\x81\" (U+0141) in a comment"), std::string::npos) << shown;
    EXPECT_NE(shown.find("ISO-8859-1"), std::string::npos) << shown;
    EXPECT_EQ(s.window->getDatabase().count(), 3);
    EXPECT_TRUE(bytesOf(file) == saved);
    // An append ended counts as a change to be saved.
    ModalDriver::expect("FXMessageBox", [](FXTopWindow* m) { ModalDriver::clickYes(m); });
    s.send(DW::ID_CLOSE);
  }
}

TEST(DatabaseWindow, PropertiesListAlikeAddedAndOpened) {
  for (bool workbench : {false, true}) {
    Session s(workbench);
    s.startNew({"First"});
    const FXString added = s.window->getTable()->getItemText(0, 3);
    EXPECT_FALSE(added.empty());
    const std::string file = s.path("listed");
    s.saveAs(file);
    s.open(file);
    EXPECT_STREQ(s.window->getTable()->getItemText(0, 3).text(), added.text()) << workbench;
    s.send(DW::ID_CLOSE);
  }
}

TEST(DatabaseWindow, ALongNameLeavesTheMarksInView) {
  Session s(false);
  std::string name;
  while (name.size() < 2000) name += "Steel 4340 quenched and tempered ";
  name.resize(2000);
  s.startNew({name.c_str()});
  s.window->raise();
  GuiTest::runEventsFor(200);
  FXTable* table = s.window->getTable();
  EXPECT_STREQ(table->getItemText(0, 0).text(), name.c_str());  // the whole name is kept
  // The Material, Remove and Display columns fit the table beside the row numbers.
  EXPECT_LE(table->getRowHeaderWidth() + table->getColumnWidth(0) + table->getColumnWidth(1) +
                table->getColumnWidth(2),
            table->getWidth());
  GuiTest::screenshotWhenAsked("database-window-long-name.png");
  ModalDriver::expect("FXMessageBox", [](FXTopWindow* m) { ModalDriver::clickYes(m); });
  s.send(DW::ID_CANCEL);
  s.send(DW::ID_CLOSE);
}

TEST(DatabaseWindow, AChangeAfterASaveIsNotDroppedWithoutAsking) {
  Session s(true);
  s.startNew({"First", "Second"});
  const std::string file = s.path("kept");
  s.saveAs(file);
  s.window->clickCell(1, 1);
  s.send(DW::ID_REMOVE);
  std::string asked;
  ModalDriver::expect("FXMessageBox", [&asked](FXTopWindow* m) {
    asked = m->getTitle().text();
    ModalDriver::clickNo(m);
  });
  s.send(DW::ID_CLOSE);
  EXPECT_EQ(asked, "Database not saved");
  EXPECT_TRUE(s.window->shown());
  EXPECT_EQ(s.window->getDatabase().count(), 1);
  s.saveAs(file);
  EXPECT_EQ(s.namesInFile(file), std::vector<std::string>{"First"});
  s.send(DW::ID_CLOSE);
  EXPECT_FALSE(s.window->shown());
}

// The back-up of a read-only database is read only too: opening the file
// again finds that copy already made, and says nothing of a back-up error.
TEST(DatabaseWindow, AReadOnlyDatabaseOpensAgainWithoutABackUpError) {
  Session s(false);
  const std::string file = s.path("shared"), backUp = s.dir + "/shared_bak.sldmat";
  s.writeFile(file, {"First"});
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    s.open(file);  // no message box expected
    EXPECT_EQ(s.window->getDatabase().count(), 1);
    EXPECT_EQ(bytesOf(backUp), bytesOf(file));
    s.send(DW::ID_CLOSE);
    s.window->show(PLACEMENT_SCREEN);
  }
  chmod(file.c_str(), 0644);
  chmod(backUp.c_str(), 0644);
}

// Another program writes to the opened file before the append's save: the
// save asks before it writes over that, and a no keeps the file as the
// other program left it, the append still savable; a yes writes it.
TEST(DatabaseWindow, AFileAnotherProgramChangedIsWrittenOverOnlyAfterAYes) {
  for (bool workbench : {false, true}) {
    SCOPED_TRACE(workbench);
    Session s(workbench);
    const std::string file = s.path("shared");
    s.writeFile(file, {"First"});
    s.open(file);
    s.writeFile(file, {"First", "Theirs"});
    const std::string theirs = bytesOf(file);
    std::string asked;
    ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(box));
      asked = ModalDriver::textOf(box);
      GuiTest::screenshotWhenAsked("database-window-changed-on-disk.png");
      ModalDriver::clickNo(box);
    });
    s.owner->material = s.material("Mine");
    s.send(DW::ID_APPEND);
    s.send(DW::ID_FINISH_APPEND);
    EXPECT_NE(asked.find("was changed by another program"), std::string::npos) << asked;
    EXPECT_NE(asked.find(file), std::string::npos) << asked;
    EXPECT_EQ(bytesOf(file), theirs);
    ASSERT_TRUE(s.enabled(DW::ID_SAVE));

    ModalDriver::expect("FXFileDialog", [&](FXTopWindow* m) { ModalDriver::chooseFile(m, file); });
    ModalDriver::expect("FXMessageBox", [](FXTopWindow* m) { ModalDriver::clickYes(m); });  // overwrite
    ModalDriver::expect("FXMessageBox", [](FXTopWindow* m) { ModalDriver::clickYes(m); });  // changed
    s.send(DW::ID_SAVE);
    EXPECT_EQ(s.namesInFile(file), (std::vector<std::string>{"First", "Mine"}));
    s.send(DW::ID_CLOSE);
  }
}

// A question of the window answered with Escape (or closed) is no yes:
// removing every material of an opened file and saving it asks whether to
// delete the file, and Escape keeps it.
TEST(DatabaseWindow, EscapeAtAQuestionIsNoYes) {
  Session s(false);
  const std::string file = s.path("kept");
  s.writeFile(file, {"Only"});
  const std::string before = bytesOf(file);
  s.open(file);
  s.window->clickCell(0, 1);
  s.send(DW::ID_REMOVE);
  ASSERT_EQ(s.window->getDatabase().count(), 0);
  ASSERT_TRUE(s.enabled(DW::ID_SAVE));
  std::string asked;
  ModalDriver::expect("FXFileDialog", [&](FXTopWindow* m) { ModalDriver::chooseFile(m, file); });
  ModalDriver::expect("FXMessageBox", [](FXTopWindow* m) { ModalDriver::clickYes(m); });  // overwrite
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(box));
    asked = ModalDriver::textOf(box);
    FXEvent escape{};
    escape.type = SEL_KEYPRESS;
    escape.code = KEY_Escape;
    box->handle(box, FXSEL(SEL_KEYPRESS, 0), &escape);
  });
  s.send(DW::ID_SAVE);
  EXPECT_NE(asked.find("it will be deleted"), std::string::npos) << asked;
  EXPECT_EQ(bytesOf(file), before);
  EXPECT_TRUE(s.enabled(DW::ID_SAVE));
  ModalDriver::expect("FXMessageBox", [](FXTopWindow* m) { ModalDriver::clickYes(m); });  // not saved
  s.send(DW::ID_CLOSE);
}

// A save killed half-way leaves its temporary file beside the database;
// opening a file of that folder, or saving into it, removes what such
// saves left there, and never a file of the user's.
TEST(DatabaseWindow, WhatKilledSavesLeftIsRemovedWhenTheFolderIsOpenedOrSavedInto) {
  Session s(false);
  const std::string file = s.path("lab");
  s.writeFile(file, {"First"});
  const std::vector<std::string> own = {".lab.sldmat.backup", ".lab.sldmat.Ab3dE9", "lab.sldmat.orig"};
  for (const std::string& name : own) std::ofstream(s.dir + "/" + name) << "mine";
  struct stat st;
  std::string left = KilledSave::leaveTemporaryOf(file);
  ASSERT_FALSE(left.empty());
  s.open(file);
  EXPECT_NE(stat((s.dir + "/" + left).c_str(), &st), 0) << left << " was left by the opening";

  left = KilledSave::leaveTemporaryOf(file);
  ASSERT_FALSE(left.empty());
  s.owner->material = s.material("Second");
  s.send(DW::ID_APPEND);
  s.send(DW::ID_FINISH_APPEND);  // saved into the opened file
  EXPECT_NE(stat((s.dir + "/" + left).c_str(), &st), 0) << left << " was left by the save";
  EXPECT_EQ(s.namesInFile(file), (std::vector<std::string>{"First", "Second"}));
  for (const std::string& name : own) EXPECT_EQ(bytesOf(s.dir + "/" + name), "mine") << name;
  s.send(DW::ID_CLOSE);
}

// A file may hold a name or a property element name far too long for the
// window system to draw (it once ended the program): the table and the
// rename dialog show them cut short, and the name given back unchanged
// stays whole.
TEST(DatabaseWindow, TextsTooLongToDrawAreShownCutShort) {
  Session s(false);
  const std::string file = s.path("long");
  const std::string name(300000, 'N');
  s.writeFile(file, {name.c_str()});
  std::string text = bytesOf(file);
  const size_t lt = text.rfind('<', text.find("displayname="));
  ASSERT_NE(lt, std::string::npos);
  const size_t blank = text.find(' ', lt);
  text.replace(lt + 1, blank - lt - 1, std::string(300000, 'P'));
  std::ofstream(file, std::ios::binary) << text;

  s.open(file);
  s.window->raise();
  GuiTest::runEventsFor(200);
  FXTable* table = s.window->getTable();
  EXPECT_EQ(table->getItemText(0, 0).length(), FoxCompat::MAX_DRAWN_LINE_CHARACTERS + 3);
  EXPECT_LE(table->getItemText(0, 3).length(), FoxCompat::MAX_DRAWN_LINE_CHARACTERS + 3);
  EXPECT_EQ(s.window->getDatabase().materials[0].properties.find(std::string(300000, 'P').c_str()), 0);

  s.window->clickCell(0, 0);
  FXint offered = 0;
  ModalDriver::expect("FXInputDialog", [&offered](FXTopWindow* m) {
    GuiTest::runEventsFor(100);  // drawn
    offered = static_cast<FXInputDialog*>(m)->getText().length();
    ModalDriver::accept(m);
  });
  s.send(DW::ID_RENAME);
  EXPECT_EQ(offered, FoxCompat::MAX_DRAWN_LINE_CHARACTERS + 3);
  EXPECT_EQ(s.window->getDatabase().materials[0].name.length(), 300000);
  EXPECT_FALSE(s.enabled(DW::ID_SAVE));  // nothing was renamed
  s.send(DW::ID_CLOSE);
}

// A save whose writing fails half-way (a full disk) says what the system
// said, not that permissions may be missing; the file stays as it was and
// the change can be saved once there is room.
TEST(DatabaseWindow, AWriteThatFailsSaysWhatHappened) {
  for (bool workbench : {false, true}) {
    SCOPED_TRACE(workbench);
    Session s(workbench);
    const std::string file = s.path("full");
    const std::string original = DatabaseFileFixtures::file(workbench);
    std::ofstream(file, std::ios::binary) << original;
    s.open(file);
    s.rename(1, "Renamed");
    auto full = std::make_unique<FileSizeLimit>(1000);
    std::string title, told;
    ModalDriver::expect("FXFileDialog", [file](FXTopWindow* m) { ModalDriver::chooseFile(m, file); });
    ModalDriver::expect("FXMessageBox", [](FXTopWindow* m) { ModalDriver::clickYes(m); });  // over the file
    ModalDriver::expect("FXMessageBox", [&](FXTopWindow* m) {
      full.reset();  // room again for the picture
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(m));
      title = m->getTitle().text();
      told = ModalDriver::textOf(m);
      GuiTest::screenshotWhenAsked("database-window-write-failed.png");
      ModalDriver::accept(m);
    });
    s.send(DW::ID_SAVE);
    full.reset();
    EXPECT_EQ(title, "Write error");
    EXPECT_NE(told.find(strerror(EFBIG)), std::string::npos) << told;
    EXPECT_NE(told.find(file), std::string::npos) << told;
    EXPECT_EQ(told.find("permissions"), std::string::npos) << told;
    EXPECT_EQ(bytesOf(file), original);
    EXPECT_TRUE(s.enabled(DW::ID_SAVE));
    s.saveAs(file);
    EXPECT_EQ(s.namesInFile(file), (std::vector<std::string>{"Alpha", "Renamed", "Gamma"}));
    s.send(DW::ID_CLOSE);
  }
}

namespace {

FXText* textIn(FXWindow* w) {
  if (w->isMemberOf(FXMETACLASS(FXText))) return static_cast<FXText*>(w);
  for (FXWindow* c = w->getFirst(); c; c = c->getNext())
    if (FXText* t = textIn(c)) return t;
  return nullptr;
}

}  // namespace

// A file written on one line opens with its materials listed, and
// "Display" shows each of them on a line of its own.
TEST(DatabaseWindow, AFileOnOneLineOpensAndShowsEachMaterialOnItsOwnLine) {
  for (bool workbench : {false, true}) {
    SCOPED_TRACE(workbench);
    Session s(workbench);
    const std::string file = s.path("one-line");
    std::string text = DatabaseFileFixtures::file(workbench);
    for (size_t at; (at = text.find('\n')) != std::string::npos;) text.erase(at, 1);
    std::ofstream(file, std::ios::binary) << text;
    s.open(file);  // no message box expected
    for (int k = 0; k < 3; ++k)
      EXPECT_STREQ(s.window->getTable()->getItemText(k, 0).text(), DatabaseFileFixtures::names()[k].c_str());
    std::string shown;
    ModalDriver::expect("FXDialogBox", [&shown](FXTopWindow* d) {
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(d));
      GuiTest::screenshotWhenAsked("database-window-one-line-display.png");
      if (FXText* t = textIn(d)) shown = t->getText().text();
      ModalDriver::accept(d);
    });
    s.send(DW::ID_DISPLAY);
    const std::string start = workbench ? "<Material>" : "<material name=";
    EXPECT_EQ(shown.find(start), 0u) << shown.substr(0, 80);
    size_t lines = 0;
    for (size_t at = 0; (at = shown.find("\n" + start, at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, 2u);  // the second and the third start a line
    s.send(DW::ID_CLOSE);
  }
}
