// Two VORU windows in two processes on one home folder, each changing the
// user materials through its own menu commands: A adds Balsa, B adds
// Beech, A copies a built-in material, each renames one, both rename the
// same one.  No change is lost, and the window that found the other's
// changes says so and shows them.  Each process is this test program run
// again as one instance (UserMatTwoInstances.Instance), driven through
// command files in a folder of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Voru.h"
#include "catalog/ListBoxIDs.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "usermats/AddMaterial.h"

namespace {

using namespace SmallDatabase;
constexpr int CONDUCTIVITY = 1;
constexpr const char* INSTANCE_FOLDER = "VORU_TEST_INSTANCE_DIR";
/// More message boxes than any one command shows.
constexpr int MESSAGES_ANSWERED = 6;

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
    for (int last = 0;;) {
      GuiTest::runEventsFor(20);
      const std::vector<std::string> command = linesOf(readAll(folder + "/command"));
      if (command.size() < 2 || std::atoi(command[0].c_str()) <= last) continue;
      last = std::atoi(command[0].c_str());
      if (command[1] == "quit") return;
      run(command);
      report(last);
    }
  }

private:
  FXList* userList() { return window->getMatList(ListBoxIDs::USER_MATERIALS_LIST_BOX); }
  void send(int id) { window->handle(window, FXSEL(SEL_COMMAND, id), nullptr); }

  void run(const std::vector<std::string>& command) {
    shown.clear();
    ModalDriver::reset();
    const std::string& verb = command[1];
    if (verb == "add") add(command[2]);
    else if (verb == "copy") copy(command[2]);
    else if (verb == "rename") rename(command[2], command[3]);
    ModalDriver::reset();
  }

  /// The message boxes a command shows, answered with OK (after the
  /// editor's own action, when it opens one: the driver runs them in order).
  void answerMessages() {
    for (int k = 0; k < MESSAGES_ANSWERED; ++k)
      ModalDriver::expect("FXMessageBox", [this](FXTopWindow* box) {
        const std::string text = ModalDriver::textOf(box);
        if (text.find("another VORU") != std::string::npos) {
          GuiTest::runEventsFor(100);
          GuiTest::screenshotWhenAsked(text.find("both versions") != std::string::npos
                                           ? "user_materials_changed_in_both_windows.png"
                                           : "user_materials_merged_from_another_window.png");
        }
        shown.push_back(text);
        ModalDriver::accept(box);
      });
  }

  void add(const std::string& name) {
    ModalDriver::expect("AddMaterial", [name](FXTopWindow* w) {
      AddMaterial* editor = static_cast<AddMaterial*>(w);
      editor->getNameText()->setText(name.c_str());
      FXRadioButton* radio = editor->getPropertyRadio(CONDUCTIVITY);
      radio->setCheck(true);
      editor->handle(radio, FXSEL(SEL_COMMAND, AddMaterial::ID_PROPERTY), (void*)(FXival)1);
      editor->getDataTable()->setItemText(0, 0, "300");
      editor->getDataTable()->setItemText(0, 1, "10");
      editor->getDataTable()->setItemText(1, 0, "400");
      editor->getDataTable()->setItemText(1, 1, "12");
      editor->handle(editor, FXSEL(SEL_COMMAND, AddMaterial::ID_SAVE_DATA_SET), nullptr);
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

  void rename(const std::string& from, const std::string& to) {
    window->onCmdMatTabButton(window->getTabButton(TAB_CARBONS), FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON),
                              nullptr);
    GuiTest::runEventsFor(30);
    FXint row = userList()->getNumItems() - 1;
    while (row >= 0 && userList()->getItemText(row) != from.c_str()) --row;
    if (row < 0) return;
    userList()->setCurrentItem(row);
    userList()->selectItem(row);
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
  Voru* window;
  std::vector<std::string> shown;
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
    for (int k = 0; k < 2; ++k) {
      folders[k] = ProgramRun::makeTempDir();
      pids[k] = ProgramRun::start(self, {"--gtest_filter=UserMatTwoInstances.Instance"},
                                  {"HOME=" + home.path(), std::string(INSTANCE_FOLDER) + "=" + folders[k]});
      ASSERT_GT(pids[k], 0);
    }
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(waitFor(k, 0)) << "instance " << k << " did not start\n" << logOf(k);
  }
  void TearDown() override {
    for (int k = 0; k < 2; ++k) {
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
    const int n = ++sequence;
    writeWhole(folders[k] + "/command", std::to_string(n) + "\n" + verb + "\n" + a + "\n" + b + "\n");
    Reply reply;
    EXPECT_TRUE(waitFor(k, n)) << verb << " " << a << " was not done\n" << logOf(k);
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
  static bool saysMerged(const Reply& r) {
    for (const std::string& m : r.messages)
      if (m.find("was changed by another VORU or program since this one read it") != std::string::npos) return true;
    return false;
  }

  TemporaryHome home;
  std::string folders[2];
  pid_t pids[2] = {-1, -1};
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
  EXPECT_NE(r.messages[0].find("\"Steel A - copy\" was changed in both: both versions are kept."), std::string::npos)
      << r.messages[0];
  EXPECT_EQ(namesInFile(), (Names{"Balsa wood", "Beech wood", "Steel X", "Steel Y"}));
  EXPECT_EQ(r.rows, namesInFile());
  // A shows the file as it is at its next change.
  r = tell(A, "rename", "Balsa wood", "Balsa");
  EXPECT_TRUE(saysMerged(r));
  EXPECT_EQ(r.rows, (Names{"Balsa", "Beech wood", "Steel X", "Steel Y"}));
}
