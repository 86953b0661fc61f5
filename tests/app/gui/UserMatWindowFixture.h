// The main window on a home folder of its own, for the window tests of the
// User Materials menu and its file: its user list, its commands, a restart,
// and no message box left unanswered or come up unasked.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/Voru.h"
#include "catalog/ListBoxIDs.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"

/// A home folder with its program folder, and the window a test opens on it.
class UserMatHomeTest : public ::testing::Test {
protected:
  void SetUp() override {
    ModalDriver::reset();
    mkdir(dataDir().c_str(), 0700);
  }
  void TearDown() override {
    delete window;
    GuiTest::runEventsFor(50);
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
  }
  std::string dataDir() const { return home.path() + "/VORU_WEXO"; }
  std::string filePath() const { return dataDir() + "/user_mats.txt"; }
  FXList* userList() { return window->getMatList(ListBoxIDs::USER_MATERIALS_LIST_BOX); }
  static std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  SmallDatabase::TemporaryHome home;
  Voru* window = nullptr;
};

/// The window opened on the home as each test starts.
class UserMatWindowTest : public UserMatHomeTest {
protected:
  void SetUp() override {
    UserMatHomeTest::SetUp();
    window = SmallDatabase::openWindow();
  }
  void send(int id) { window->handle(window, FXSEL(SEL_COMMAND, id), nullptr); }
  void restart() {
    delete window;
    GuiTest::runEventsFor(50);
    window = SmallDatabase::openWindow();
  }
  void showUserTab() {
    window->onCmdMatTabButton(window->getTabButton(SmallDatabase::TAB_CARBONS),
                              FXSEL(SEL_COMMAND, Voru::ID_MAT_TAB_BUTTON), nullptr);
    GuiTest::runEventsFor(30);
  }
};
