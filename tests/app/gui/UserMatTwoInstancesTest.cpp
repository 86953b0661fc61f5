// VORU windows in processes of their own on one home folder, each changing
// the user materials through its own menu commands and editor: adds,
// copies, renames, data sets changed, deletes, spacers and a new order,
// one window's editor open while another saves, or holds the folder lock
// past the wait.  No change is lost, nothing is said saved that was not,
// and the window that found the others' changes says so and shows them.
// Each process is this test program run again as one instance
// (UserMatTwoInstances.Instance), driven through command files in a folder
// of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/UserMatFileSync.h"
#include "app/Voru.h"
#include "base/FolderLock.h"
#include "catalog/ListBoxIDs.h"
#include "support/GuiTestSupport.h"
#include "support/LocklessFolders.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "tests/app/gui/UserMatEditorSteps.h"
#include "tests/usermats/UserMatFileFixtures.h"
#include "usermats/AddMaterial.h"
#include "usermats/ReorderUserMats.h"

namespace {

using namespace SmallDatabase;
using UserMatEditorSteps::CONDUCTIVITY;
constexpr const char* INSTANCE_FOLDER = "VORU_TEST_INSTANCE_DIR";
/// More message boxes than any one command shows.
constexpr int MESSAGES_ANSWERED = 6;
/// What the question asked while another VORU keeps the folder locked says.
constexpr const char* LOCKED_QUESTION = "locked for more than";

std::string dataFolder() { return std::string(std::getenv("HOME")) + "/VORU_WEXO"; }

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// Written whole or not at all: the other process never reads half of it.
void writeWhole(const std::string& path, const std::string& text) {
  std::ofstream(path + ".part", std::ios::binary) << text;
  std::rename((path + ".part").c_str(), path.c_str());
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// ---- one instance: a window that carries out the commands it is sent ----------------------

class Instance {
public:
  explicit Instance(const std::string& folder) : folder(folder), window(openWindow()) {}
  ~Instance() {
    delete window;
    GuiTest::runEventsFor(50);
  }

  /// Carries out commands until told to stop.
  void serve() {
    report(0);
    for (;;) {
      const std::vector<std::string> command = nextCommand();
      if (command[1] == "quit") return;
      run(command);
      report(last);
    }
  }

  /// Waits for the next command, the window drawing meanwhile.
  std::vector<std::string> nextCommand() {
    for (;;) {
      GuiTest::runEventsFor(20);
      const std::vector<std::string> command = linesOf(readAll(folder + "/command"));
      if (command.size() < 2 || std::atoi(command[0].c_str()) <= last) continue;
      last = std::atoi(command[0].c_str());
      return command;
    }
  }

private:
  FXList* userList() { return window->getMatList(ListBoxIDs::USER_MATERIALS_LIST_BOX); }
  void send(int id) { window->handle(window, FXSEL(SEL_COMMAND, id), nullptr); }

  void run(const std::vector<std::string>& command) {
    shown.clear();
    // How the question of a save that found the folder locked is answered: "yes" waits again.
    lockAnswer = command.size() > 3 ? command[3] : "";
    ModalDriver::reset();
    const std::string& verb = command[1];
    if (verb == "add") add(command[2]);
    else if (verb == "copy") copy(command[2]);
    else if (verb == "rename") rename(command[2], command[3]);
    else if (verb == "value") setValue(command[2], command[3]);
    else if (verb == "delete") remove(command[2]);
    else if (verb == "spacer") spacer(command[2], command[3] == "after");
    else if (verb == "moveup") moveUp(command[2]);
    else if (verb == "holdrename") holdRename(command[2], command[3]);
    else if (verb == "hold") heldLock.reset(new FolderLock(dataFolder().c_str()));
    else if (verb == "letgo") letGo(command[2]);
    ModalDriver::reset();
  }

  /// The message boxes a command shows, answered with OK (after the
  /// editor's own action, when it opens one: the driver runs them in order).
  void answerMessages() {
    for (int k = 0; k < MESSAGES_ANSWERED; ++k)
      ModalDriver::expect("FXMessageBox", [this](FXTopWindow* box) {
        const std::string text = ModalDriver::textOf(box);
        if (text.find(LOCKED_QUESTION) != std::string::npos) {
          shown.push_back(text);
          answerLockedQuestion(box);
          return;
        }
        if (text.find("cannot be locked") != std::string::npos)
          picture(box, "user_materials_folder_takes_no_lock.png");
        if (text.find("another VORU") != std::string::npos)
          picture(box, text.find("both versions") != std::string::npos ? "user_materials_changed_in_both_windows.png"
                       : text.find("was deleted") != std::string::npos
                           ? "user_materials_deleted_in_another_window.png"
                           : "user_materials_merged_from_another_window.png");
        shown.push_back(text);
        ModalDriver::accept(box);
      });
  }

  /// The windows of all instances share the display, one over the other:
  /// the picture shows this one's window behind its message.
  void picture(FXTopWindow* box, const char* name) {
    window->raise();
    box->raise();
    GuiTest::runUntilMappedAndIdle(box);
    GuiTest::screenshotWhenAsked(name);
  }

  /// Told by a file, so the test can let the other instance go on while
  /// this one waits again; then the answer pressed on the box's button.
  void answerLockedQuestion(FXTopWindow* box) {
    picture(box, lockAnswer == "yes" ? "user_materials_locked_wait_again.png" : "user_materials_locked_not_saved.png");
    writeWhole(folder + "/asked", std::to_string(++asked) + "\n");
    const char* caption = lockAnswer == "yes" ? "Yes" : "No";
    FXWindow* button = buttonOf(box, caption);
    if (button) GuiTest::clickPointer(button, button->getWidth() / 2, button->getHeight() / 2);
    if (box->shown()) {
      shown.push_back(std::string("no button ") + caption + " pressed");
      ModalDriver::cancel(box);
    }
  }
  static FXWindow* buttonOf(FXWindow* parent, const std::string& caption) {
    for (FXWindow* child = parent->getFirst(); child; child = child->getNext()) {
      if (child->isMemberOf(FXMETACLASS(FXButton))) {
        FXString text = static_cast<FXButton*>(child)->getText();
        text.substitute("&", "");
        if (text == caption.c_str()) return child;
      }
      if (FXWindow* found = buttonOf(child, caption)) return found;
    }
    return nullptr;
  }

  /// The save this instance stalled in goes on: the list it prepared (the
  /// file as it read it, with `name` added) written, the lock let go.
  void letGo(const std::string& name) {
    const FXString path = (dataFolder() + "/user_mats.txt").c_str();
    FXArray<Material> list;
    UserMatFileSync::materialsOf(UserMatFileSync::bytesOf(path), &list);
    list.append(UserMatFileFixtures::sample(name.c_str(), "", "", "solid"));
    FXString error;
    if (!ReadWriteUserMats::writeUserMats("user_mats.txt", list, OutputOptions::Formatting(), dataFolder().c_str(),
                                          "version", "9", "95", &error))
      shown.push_back("not written: " + std::string(error.text()));
    heldLock.reset();
  }

  void add(const std::string& name) {
    ModalDriver::expect("AddMaterial", [name](FXTopWindow* w) {
      AddMaterial* editor = static_cast<AddMaterial*>(w);
      editor->getNameText()->setText(name.c_str());
      UserMatEditorSteps::saveConductivity(editor);
      ModalDriver::accept(w);
    });
    answerMessages();
    send(Voru::ID_ADD_USER_MATERIAL);
  }

  /// The copy command, then a double-click on the built-in material.
  void copy(const std::string& name) {
    answerMessages();
    send(Voru::ID_COPY_MAT_TO_USER_MATS);
    const FXArray<Material>& materials = window->getMaterials();
    for (long i = 0; i <= window->getLastBuiltInIndex(); ++i) {
      if (materials[(FXint)i].getFullName() != name.c_str()) continue;
      const int box = materials[(FXint)i].getListBoxIndex();
      FXList* list = window->getMatList(box);
      const int row = (int)(i - window->getListBoxDefinition(box).firstIndex);
      list->setCurrentItem(row);
      list->selectItem(row);
      window->handle(list, FXSEL(SEL_DOUBLECLICKED, Voru::ID_MAT_LIST), (void*)(FXival)row);
      return;
    }
  }

  /// The user tab shown and the row of that name picked; false, reported
  /// as a message, when no row has it.
  bool pick(const std::string& name) {
    window->onCmdMatTabButton(window->getTabButton(TAB_CARBONS), FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON),
                              nullptr);
    GuiTest::runEventsFor(30);
    FXint row = userList()->getNumItems() - 1;
    while (row >= 0 && userList()->getItemText(row) != name.c_str()) --row;
    if (row < 0) shown.push_back("no row " + name);
    if (row < 0) return false;
    userList()->setCurrentItem(row);
    userList()->selectItem(row);
    return true;
  }

  /// The first value of the conductivity set edited in the editor, saved, OK.
  void setValue(const std::string& name, const std::string& value) {
    if (!pick(name)) return;
    ModalDriver::expect("AddMaterial", [value](FXTopWindow* w) {
      AddMaterial* editor = static_cast<AddMaterial*>(w);
      FXRadioButton* radio = editor->getPropertyRadio(CONDUCTIVITY);
      radio->setCheck(true);
      editor->handle(radio, FXSEL(SEL_COMMAND, AddMaterial::ID_PROPERTY), (void*)(FXival)1);
      editor->getDataTable()->setItemText(0, 1, value.c_str());
      editor->handle(editor, FXSEL(SEL_COMMAND, AddMaterial::ID_SAVE_DATA_SET), nullptr);
      ModalDriver::accept(w);
    });
    answerMessages();
    send(Voru::ID_EDIT_USER_MATERIAL_DIRECT);
  }

  void remove(const std::string& name) {
    if (!pick(name)) return;
    answerMessages();
    send(Voru::ID_DELETE_MATERIAL_DIRECT);
  }

  void spacer(const std::string& name, bool after) {
    if (!pick(name)) return;
    answerMessages();
    send(after ? Voru::ID_INSERT_SPACER_AFTER : Voru::ID_INSERT_SPACER_BEFORE);
  }

  void moveUp(const std::string& name) {
    ModalDriver::expect("ReorderUserMats", [name](FXTopWindow* w) {
      ReorderUserMats* dialog = static_cast<ReorderUserMats*>(w);
      FXList* list = dialog->getList();
      for (FXint row = 0; row < list->getNumItems(); ++row) {
        if (list->getItemText(row) != name.c_str()) continue;
        list->setCurrentItem(row);
        list->selectItem(row);
        dialog->handle(dialog, FXSEL(SEL_COMMAND, ReorderUserMats::ID_MOVE_UP), nullptr);
        break;
      }
      ModalDriver::accept(w);
    });
    answerMessages();
    send(Voru::ID_REORDER_USER_MATS);
  }

  /// The editor opened on the material and left open (reported done) until
  /// the next command, then renamed and closed with OK.
  void holdRename(const std::string& from, const std::string& to) {
    if (!pick(from)) return;
    ModalDriver::expect("AddMaterial", [this, to](FXTopWindow* w) {
      report(last);
      nextCommand();
      static_cast<AddMaterial*>(w)->getNameText()->setText(to.c_str());
      ModalDriver::accept(w);
    });
    answerMessages();
    send(Voru::ID_EDIT_USER_MATERIAL_DIRECT);
  }

  void rename(const std::string& from, const std::string& to) {
    if (!pick(from)) return;
    ModalDriver::expect("AddMaterial", [to](FXTopWindow* w) {
      static_cast<AddMaterial*>(w)->getNameText()->setText(to.c_str());
      ModalDriver::accept(w);
    });
    answerMessages();
    send(Voru::ID_EDIT_USER_MATERIAL_DIRECT);
  }

  /// The messages the command showed and the list as the window shows it.
  void report(int done) {
    std::string text = std::to_string(done) + "\n";
    for (std::string message : shown) {
      for (char& c : message)
        if (c == '\n') c = '|';
      text += "message " + message + "\n";
    }
    for (FXint i = 0; i < userList()->getNumItems(); ++i)
      text += "row " + std::string(userList()->getItemText(i).text()) + "\n";
    writeWhole(folder + "/done", text);
  }

  std::string folder;
  int last = 0;
  Voru* window;
  std::vector<std::string> shown;
  std::string lockAnswer;
  int asked = 0;
  std::unique_ptr<FolderLock> heldLock;  ///< "hold": this instance stalled inside a save
};

// ---- the test: two windows, commands in turn -------------------------------------------------

class UserMatTwoWindows : public ::testing::Test {
protected:
  struct Reply {
    std::vector<std::string> messages, rows;
  };

  void SetUp() override {
    char self[4096] = {0};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    for (int k = 0; k < INSTANCES; ++k) {
      folders[k] = ProgramRun::makeTempDir();
      std::vector<std::string> environment = {"HOME=" + home.path(),
                                              std::string(INSTANCE_FOLDER) + "=" + folders[k]};
      if (withoutLocks) environment.push_back(std::string(LocklessFolders::VARIABLE) + "=1");
      pids[k] = ProgramRun::start(self, {"--gtest_filter=UserMatTwoInstances.Instance"}, environment);
      ASSERT_GT(pids[k], 0);
    }
    for (int k = 0; k < INSTANCES; ++k) ASSERT_TRUE(waitFor(k, 0)) << "instance " << k << " did not start\n" << logOf(k);
  }
  void TearDown() override {
    for (int k = 0; k < INSTANCES; ++k) {
      if (pids[k] <= 0) continue;
      writeWhole(folders[k] + "/command", std::to_string(++sequence) + "\nquit\n");
      EXPECT_EQ(ProgramRun::waitExit(pids[k], 30000), 0) << logOf(k);
    }
  }

  std::string logOf(int k) const { return readAll(folders[k] + "/log"); }
  bool waitFor(int k, int done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until) {
      const std::vector<std::string> lines = linesOf(readAll(folders[k] + "/done"));
      if (!lines.empty() && std::atoi(lines[0].c_str()) == done) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  /// Sends a command to instance k (0 is A, 1 is B) and waits until it is done.
  Reply tell(int k, const std::string& verb, const std::string& a, const std::string& b = "") {
    const int n = post(k, verb, a, b);
    return replyOf(k, n, verb + " " + a);
  }
  /// Sends a command without waiting; its number.
  int post(int k, const std::string& verb, const std::string& a, const std::string& b = "") {
    const int n = ++sequence;
    writeWhole(folders[k] + "/command", std::to_string(n) + "\n" + verb + "\n" + a + "\n" + b + "\n");
    return n;
  }
  /// Waits until instance k has asked the question of a save that found
  /// the folder locked `times` times.
  bool askedLocked(int k, int times) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until) {
      if (std::atoi(readAll(folders[k] + "/asked").c_str()) >= times) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  Reply replyOf(int k, int n, const std::string& what) {
    Reply reply;
    EXPECT_TRUE(waitFor(k, n)) << what << " was not done\n" << logOf(k);
    for (const std::string& line : linesOf(readAll(folders[k] + "/done"))) {
      if (line.rfind("message ", 0) == 0) reply.messages.push_back(line.substr(8));
      if (line.rfind("row ", 0) == 0) reply.rows.push_back(line.substr(4));
    }
    return reply;
  }
  std::string fileText() const { return readAll(home.path() + "/VORU_WEXO/user_mats.txt"); }
  /// The names of the file's records, in order.
  std::vector<std::string> namesInFile() const {
    const std::vector<std::string> lines = linesOf(fileText());
    std::vector<std::string> names;
    for (size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i] == "\"##############################\"") names.push_back(lines[i + 1].substr(1, lines[i + 1].size() - 2));
    return names;
  }
  /// Each record's name and the value of its first point ("" for a spacer).
  std::vector<std::string> firstValuesInFile() const {
    const std::vector<std::string> lines = linesOf(fileText());
    std::vector<std::string> values;
    std::string name;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i] == "\"##############################\"") {
        name = lines[i + 1].substr(1, lines[i + 1].size() - 2);
        if (name == "-----") values.push_back(name);
        continue;
      }
      const size_t comma = lines[i].find(", ");
      if (name.empty() || name == "-----" || lines[i][0] == '"' || comma == std::string::npos) continue;
      values.push_back(name + " " + std::to_string((int)std::strtod(lines[i].c_str() + comma + 2, nullptr)));
      name.clear();
    }
    return values;
  }
  static bool says(const Reply& r, const std::string& text) {
    for (const std::string& m : r.messages)
      if (m.find(text) != std::string::npos) return true;
    return false;
  }
  static bool saysMerged(const Reply& r) {
    for (const std::string& m : r.messages)
      if (m.find("was changed by another VORU or program since this one read it") != std::string::npos) return true;
    return false;
  }

  TemporaryHome home;
  bool withoutLocks = false;  ///< the instances' folders take no lock
  static constexpr int INSTANCES = 3;
  std::string folders[INSTANCES];
  pid_t pids[INSTANCES] = {-1, -1, -1};
  int sequence = 0;
};

typedef std::vector<std::string> Names;

}  // namespace

// One of the two programs of the test below; alone it does nothing.
TEST(UserMatTwoInstances, Instance) {
  const char* folder = std::getenv(INSTANCE_FOLDER);
  if (!folder) GTEST_SKIP() << "one of the two programs of UserMatTwoWindows";
  ASSERT_TRUE(std::freopen((std::string(folder) + "/log").c_str(), "w", stdout));
  Instance(folder).serve();
}

TEST_F(UserMatTwoWindows, NoChangeOfEitherIsLost) {
  const int A = 0, B = 1;
  Reply r = tell(A, "add", "Balsa");
  EXPECT_FALSE(saysMerged(r));
  r = tell(B, "add", "Beech");
  EXPECT_TRUE(saysMerged(r));
  EXPECT_EQ(r.rows, (Names{"Balsa", "Beech"}));
  r = tell(A, "copy", "Steel A");
  EXPECT_TRUE(saysMerged(r));
  EXPECT_NE(r.messages.back().find("\"Steel A\" was successfully copied."), std::string::npos) << r.messages.back();
  EXPECT_EQ(namesInFile(), (Names{"Balsa", "Beech", "Steel A - copy"}));
  EXPECT_EQ(r.rows, namesInFile());

  r = tell(A, "rename", "Balsa", "Balsa wood");
  EXPECT_FALSE(saysMerged(r));
  r = tell(B, "rename", "Beech", "Beech wood");
  EXPECT_TRUE(saysMerged(r));
  EXPECT_EQ(namesInFile(), (Names{"Balsa wood", "Beech wood", "Steel A - copy"}));
  EXPECT_EQ(r.rows, namesInFile());

  // The same material renamed in both: both names are kept, and said.
  r = tell(A, "rename", "Steel A - copy", "Steel X");
  EXPECT_TRUE(saysMerged(r));  // B renamed Beech since
  r = tell(B, "rename", "Steel A - copy", "Steel Y");
  ASSERT_TRUE(saysMerged(r));
  // A's version (the other VORU's to B) stands first, as the message says.
  EXPECT_NE(r.messages[0].find("\"Steel A - copy\" was changed in both: both versions are kept, the other "
                               "VORU's first, then yours."),
            std::string::npos)
      << r.messages[0];
  EXPECT_EQ(namesInFile(), (Names{"Balsa wood", "Beech wood", "Steel X", "Steel Y"}));
  EXPECT_EQ(r.rows, namesInFile());
  // A shows the file as it is at its next change.
  r = tell(A, "rename", "Balsa wood", "Balsa");
  EXPECT_TRUE(saysMerged(r));
  EXPECT_EQ(r.rows, (Names{"Balsa", "Beech wood", "Steel X", "Steel Y"}));
}

// Three windows delete, edit a data set, insert spacers, reorder and
// rename, one while another has its editor open: each change arrives where
// it was made, and what one window changed that another had deleted or
// changed as well is kept and said.
TEST_F(UserMatTwoWindows, EveryKindOfChangeOfThreeArrives) {
  const int A = 0, B = 1, C = 2;
  for (const char* name : {"Balsa", "Beech", "Ash"}) tell(A, "add", name);
  tell(B, "add", "Oak");
  Reply r = tell(C, "add", "Pine");
  EXPECT_EQ(r.rows, (Names{"Balsa", "Beech", "Ash", "Oak", "Pine"}));

  // A data set changed in one, a spacer put before that material in another.
  tell(A, "value", "Beech", "40");
  r = tell(B, "spacer", "Beech", "before");
  EXPECT_TRUE(saysMerged(r));
  EXPECT_EQ(firstValuesInFile(), (Names{"Balsa 10", "-----", "Beech 40", "Ash 10", "Oak 10", "Pine 10"}));
  EXPECT_EQ(r.rows, namesInFile());

  // Deleted in one, moved in another: it stays deleted.
  tell(C, "delete", "Ash");
  r = tell(A, "moveup", "Ash");
  EXPECT_TRUE(saysMerged(r));
  EXPECT_EQ(namesInFile(), (Names{"Balsa", "-----", "Beech", "Oak", "Pine"}));
  EXPECT_EQ(r.rows, namesInFile());

  // Edited in a window whose editor stays open while another deletes it.
  tell(A, "holdrename", "Balsa", "Balsa wood");
  tell(C, "delete", "Balsa");
  r = tell(A, "release", "");
  EXPECT_TRUE(says(r, "\"Balsa\" was deleted or moved in the other VORU: your changed version is kept."))
      << ::testing::PrintToString(r.messages);
  EXPECT_EQ(namesInFile(), (Names{"Balsa wood", "-----", "Beech", "Oak", "Pine"}));

  // Deleted in one after another changed its data set: the change is kept.
  tell(C, "value", "Pine", "70");
  r = tell(B, "delete", "Pine");
  EXPECT_TRUE(says(r, "\"Pine\" was changed in the other VORU: it is kept as it is there."))
      << ::testing::PrintToString(r.messages);

  // Renamed in one, its data set changed in another: both versions.
  tell(B, "holdrename", "Oak", "Red oak");
  tell(C, "value", "Oak", "50");
  r = tell(B, "release", "");
  EXPECT_TRUE(says(r, "\"Oak\" was changed in both: both versions are kept, the other VORU's first, then yours."))
      << ::testing::PrintToString(r.messages);
  EXPECT_EQ(firstValuesInFile(), (Names{"Balsa wood 10", "-----", "Beech 40", "Oak 50", "Red oak 10", "Pine 70"}));
  EXPECT_EQ(r.rows, namesInFile());
}

// A VORU stalled inside its save (stopped, or on a slow network folder)
// keeps the folder lock past the wait while another copies a material:
// the copy writes nothing and says so, and the copy stays in its list;
// asked again and told to wait, it saves once the stalled one has written
// the list it prepared and let go, and keeps that one's change too.
TEST_F(UserMatTwoWindows, ASaveWaitsForAVoruThatHoldsTheFolderLock) {
  const int A = 0, B = 1;
  tell(A, "add", "Balsa");
  tell(B, "hold", "");
  const auto started = std::chrono::steady_clock::now();
  Reply r = tell(A, "copy", "Steel A", "no");
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(FolderLock::DEFAULT_WAIT_MS));
  std::string question;
  for (const std::string& m : r.messages)
    if (m.find(LOCKED_QUESTION) != std::string::npos) question = m;
  EXPECT_NE(question.find("Another VORU on this home folder has kept the file (" + home.path() +
                          "/VORU_WEXO/user_mats.txt) locked for more than 5 s,"),
            std::string::npos)
      << question;
  EXPECT_NE(question.find("your change is not saved yet."), std::string::npos) << question;
  EXPECT_FALSE(says(r, "was successfully copied")) << ::testing::PrintToString(r.messages);
  EXPECT_EQ(r.rows, (Names{"Balsa", "Steel A - copy"}));
  EXPECT_EQ(namesInFile(), (Names{"Balsa"}));

  const int copy = post(A, "copy", "Steel A", "yes");
  ASSERT_TRUE(askedLocked(A, 2)) << logOf(A) << readAll(folders[A] + "/done");
  tell(B, "letgo", "Oak");
  r = replyOf(A, copy, "copy Steel A");
  EXPECT_TRUE(saysMerged(r)) << ::testing::PrintToString(r.messages);
  EXPECT_TRUE(says(r, "\"Steel A\" was successfully copied.")) << ::testing::PrintToString(r.messages);
  EXPECT_EQ(namesInFile(), (Names{"Balsa", "Oak", "Steel A - copy", "Steel A - copy"}));
  EXPECT_EQ(r.rows, namesInFile());
}

namespace {

class UserMatTwoWindowsWithoutLocks : public UserMatTwoWindows {
protected:
  UserMatTwoWindowsWithoutLocks() { withoutLocks = true; }
};

}  // namespace

// On a folder that takes no lock each window saves all the same, says once
// that two programs there are unsafe, and still finds the other's changes.
TEST_F(UserMatTwoWindowsWithoutLocks, EachSaysOnceThatTwoProgramsAreUnsafe) {
  const int A = 0, B = 1;
  const std::string unsafe = "two VORU programs on this home folder are unsafe";
  Reply r = tell(A, "add", "Balsa");
  ASSERT_TRUE(says(r, unsafe)) << ::testing::PrintToString(r.messages);
  EXPECT_TRUE(says(r, "The folder (" + home.path() + "/VORU_WEXO) cannot be locked: " + std::strerror(ENOLCK) + "."))
      << ::testing::PrintToString(r.messages);
  r = tell(B, "add", "Beech");
  EXPECT_TRUE(says(r, unsafe)) << ::testing::PrintToString(r.messages);
  EXPECT_TRUE(saysMerged(r));
  r = tell(A, "add", "Ash");
  EXPECT_FALSE(says(r, unsafe)) << ::testing::PrintToString(r.messages);
  EXPECT_TRUE(saysMerged(r));
  EXPECT_EQ(namesInFile(), (Names{"Balsa", "Beech", "Ash"}));
  EXPECT_EQ(r.rows, namesInFile());
}
