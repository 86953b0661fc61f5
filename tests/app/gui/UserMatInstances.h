// VORU windows in processes of their own on one home folder, for the tests
// of two or three programs changing the user materials: each process is the
// window test program run again as one instance (UserMatTwoInstances.Instance),
// a window that carries out the commands a test sends it through files in a
// folder of its own (menu commands, the editor, a hold of the folder lock,
// a way out of the program) and answers the boxes they bring up.
#pragma once

#include <fxkeys.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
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
#include "datasheet/MaterialDataForm.h"
#include "support/GuiTestSupport.h"
#include "support/MenuChoiceSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "tests/app/gui/UserMatEditorSteps.h"
#include "tests/usermats/UserMatFileFixtures.h"
#include "usermats/AddMaterial.h"
#include "usermats/ReorderUserMats.h"

namespace UserMatInstances {

using namespace SmallDatabase;
using UserMatEditorSteps::CONDUCTIVITY;
constexpr const char* INSTANCE_FOLDER = "VORU_TEST_INSTANCE_DIR";
/// More message boxes than any one command shows.
constexpr int MESSAGES_ANSWERED = 6;
/// What the question asked while another VORU keeps the folder locked says.
constexpr const char* LOCKED_QUESTION = "locked for more than";
/// How long a box or a close request may take to be answered or come back.
constexpr int ANSWER_LIMIT_MS = 5000;
/// What the question asked on the way out of a list holding unsaved changes says.
constexpr const char* NOT_SAVED_QUESTION = "not saved in the file";

inline std::string dataFolder() { return std::string(std::getenv("HOME")) + "/VORU_WEXO"; }

inline std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// Written whole or not at all: the other process never reads half of it.
inline void writeWhole(const std::string& path, const std::string& text) {
  std::ofstream(path + ".part", std::ios::binary) << text;
  std::rename((path + ".part").c_str(), path.c_str());
}

inline std::vector<std::string> linesOf(const std::string& text) {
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

  /// Carries out commands until told to stop, or until the program ended
  /// by a way out the user took.
  void serve() {
    report(0);
    for (;;) {
      const std::vector<std::string> command = nextCommand();
      if (command[1] == "quit") return;
      run(command);
      report(last);
      if (ended) return;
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
    // How the question of a save that found the folder locked is answered:
    // "yes" waits again, "no", "escape" or "closebox" (its close box); the
    // command's second argument, or a line "lock=" for a command that has
    // one of its own.  How the question of a way out of unsaved changes is
    // answered, by a line "notsaved=": "save", "dontsave", "cancel",
    // "escape" or "closebox".
    lockAnswer = command.size() > 3 && command[3].find('=') == std::string::npos ? command[3] : "";
    notSavedAnswer.clear();
    for (const std::string& line : command) {
      if (line.rfind("lock=", 0) == 0) lockAnswer = line.substr(5);
      if (line.rfind("notsaved=", 0) == 0) notSavedAnswer = line.substr(9);
    }
    lockAsked = 0;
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
    else if (verb == "leave") leave(command[2]);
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
        if (text.find(NOT_SAVED_QUESTION) != std::string::npos) {
          shown.push_back(std::string(box->getTitle().text()) + "\n" + text);
          answerNotSavedQuestion(box);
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
  /// this one waits again; then the answer given as the user gives it.  A
  /// command asked again after an answer that was not "yes" is answered No.
  void answerLockedQuestion(FXTopWindow* box) {
    picture(box, lockAnswer == "yes" ? "user_materials_locked_wait_again.png" : "user_materials_locked_not_saved.png");
    writeWhole(folder + "/asked", std::to_string(++asked) + "\n");
    answer(box, ++lockAsked > 1 && lockAnswer != "yes" ? "no" : lockAnswer);
  }
  void answerNotSavedQuestion(FXTopWindow* box) {
    picture(box, ("user_materials_not_saved_" + notSavedAnswer + ".png").c_str());
    answer(box, notSavedAnswer);
  }
  /// A button clicked by its caption ("dontsave" is "Don't Save"), Escape
  /// pressed, or the box's close box clicked, each through the display
  /// server; a box still open afterwards is cancelled, and said.
  void answer(FXTopWindow* box, const std::string& how) {
    if (how == "escape") {
      if (!GuiTest::pressKey(box, KEY_Escape)) shown.push_back("no Escape key");
    } else if (how == "closebox") {
      GuiTest::clickCloseBox(box);
    } else {
      std::string caption = how == "dontsave" ? "Don't Save" : how;
      caption[0] = (char)std::toupper((unsigned char)caption[0]);
      FXWindow* button = buttonOf(box, caption);
      if (button) GuiTest::clickPointer(button, button->getWidth() / 2, button->getHeight() / 2);
    }
    // The window manager's close request may take a moment to come back.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ANSWER_LIMIT_MS);
    while (box->shown() && std::chrono::steady_clock::now() < until) GuiTest::runEventsFor(20);
    if (box->shown()) {
      shown.push_back("the box stayed open after " + how);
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
  /// file as it read it, with `name` added) written, the lock let go; with
  /// no name, the lock let go and nothing written.
  void letGo(const std::string& name) {
    if (name.empty()) {
      heldLock.reset();
      return;
    }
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

  /// A way out of the list taken as the user takes it: "file-exit", the
  /// main window's "close-box", the data sheet's "sheet-exit", or "switch"
  /// (the "Use local" check of the User Materials menu clicked).  The
  /// program ended when it wrote its settings, as only its end does.
  void leave(const std::string& way) {
    const std::string settings = dataFolder() + "/voru.ini";
    unlink(settings.c_str());
    if (way == "sheet-exit") {
      ModalDriver::expect("MaterialDataForm", [this](FXTopWindow* sheet) {
        GuiTest::runUntilMappedAndIdle(sheet);
        FXButton* exitButton = static_cast<MaterialDataForm*>(sheet)->getExitButton();
        if (!exitButton->isEnabled()) shown.push_back("the data sheet offers no Exit program");
        GuiTest::clickPointer(exitButton, exitButton->getWidth() / 2, exitButton->getHeight() / 2);
        if (sheet->shown()) ModalDriver::cancel(sheet);
      });
    }
    answerMessages();
    if (way == "file-exit") {
      MenuChoice::choose(findCommand(window->getFileMenu(), "Exit"));
    } else if (way == "close-box") {
      // Handled once it comes back from the server: the quit, with every
      // box it asks, has run when a box was answered or the program ended.
      GuiTest::clickCloseBox(window);
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ANSWER_LIMIT_MS);
      while (shown.empty() && access(settings.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < until)
        GuiTest::runEventsFor(20);
    } else if (way == "sheet-exit") {
      window->onCmdMatTabButton(window->getTabButton(TAB_IRON), FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON), nullptr);
      FXList* list = window->getMatList(IRON);
      list->setCurrentItem(0);
      list->selectItem(0);
      window->handle(list, FXSEL(SEL_DOUBLECLICKED, Voru::ID_MAT_LIST), (void*)(FXival)0);
    } else if (way == "switch") {
      FXCheckButton* useLocal = findCheck(window->getUserMaterialsMenu(), "Use local");
      const std::string went = MenuChoice::choose(useLocal);
      if (!went.empty()) shown.push_back("Use local: " + went);
      MenuChoice::closeMenu(window->getUserMaterialsMenu());
    }
    GuiTest::runEventsFor(200);
    ended = access(settings.c_str(), F_OK) == 0;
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
    if (FXCheckButton* useLocal = findCheck(window->getUserMaterialsMenu(), "Use local"))
      text += useLocal->getCheck() ? "local file\n" : "remote file\n";
    if (ended) text += "ended\n";
    writeWhole(folder + "/done", text);
  }

  std::string folder;
  int last = 0;
  Voru* window;
  std::vector<std::string> shown;
  std::string lockAnswer, notSavedAnswer;
  int asked = 0;      ///< questions of a locked folder, all commands
  int lockAsked = 0;  ///< the same, this command
  bool ended = false;
  std::unique_ptr<FolderLock> heldLock;  ///< "hold": this instance stalled inside a save
};

// ---- the test: two windows, commands in turn -------------------------------------------------

class UserMatTwoWindows : public ::testing::Test {
protected:
  struct Reply {
    std::vector<std::string> messages, rows;
    bool localFile = true;  ///< the "Use local" check is set
    bool ended = false;     ///< the program ended
  };

  void SetUp() override {
    char self[4096] = {0};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    for (int k = 0; k < INSTANCES; ++k) {
      folders[k] = ProgramRun::makeTempDir();
      std::vector<std::string> environment = {"HOME=" + home.path(),
                                              std::string(INSTANCE_FOLDER) + "=" + folders[k]};
      environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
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
  Reply tell(int k, const std::string& verb, const std::string& a, const std::string& b = "",
             const std::string& c = "") {
    const int n = post(k, verb, a, b, c);
    return replyOf(k, n, verb + " " + a);
  }
  /// Sends a command without waiting; its number.
  int post(int k, const std::string& verb, const std::string& a, const std::string& b = "",
           const std::string& c = "") {
    const int n = ++sequence;
    writeWhole(folders[k] + "/command", std::to_string(n) + "\n" + verb + "\n" + a + "\n" + b + "\n" + c + "\n");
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
      if (line == "remote file") reply.localFile = false;
      if (line == "ended") reply.ended = true;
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
  std::vector<std::string> extraEnvironment;  ///< for every instance ("NAME=value")
  static constexpr int INSTANCES = 3;
  std::string folders[INSTANCES];
  pid_t pids[INSTANCES] = {-1, -1, -1};
  int sequence = 0;
};

typedef std::vector<std::string> Names;

}  // namespace UserMatInstances
