// Every key of the settings file with each value a hand or a damaged disk
// may leave there: the program starts whatever the value, in one process,
// and shows its main window in a font the window system made.
#include <gtest/gtest.h>

#include <string>

#include "app/SettingsKeyTable.h"
#include "app/Voru.h"
#include "support/GuiTestSupport.h"
#include "support/SmallDatabaseSupport.h"

namespace {

using namespace SmallDatabase;

struct HostileValue {
  const char* kind;
  std::string text;
};

// The window is up once it is mapped and has placed itself where the file
// said (the timer that applies the saved geometry has run).
bool started(Voru* window) {
  FXApp* app = GuiTest::app();
  const FXuint limit = 10000, step = 1;
  for (FXuint waited = 0; waited < limit; waited += step) {
    app->runWhileEvents();
    app->flush(true);
    if (GuiTest::isViewable(window) && !app->hasTimeout(window, Voru::ID_MAIN_WINDOW_POSITION_TIMER)) return true;
    FXThread::sleep(step * 1000000LL);
  }
  return false;
}

class SettingsKeysStart : public ::testing::TestWithParam<HostileValue> {};

TEST_P(SettingsKeysStart, EveryKeyWithTheValueStarts) {
  const HostileValue& value = GetParam();
  for (int row = 0; row < SettingsKeyTable::count(); ++row) {
    const std::string key = SettingsKeyTable::key(row).key;
    SCOPED_TRACE(key + value.text.substr(0, 20) + " (" + value.kind + ")");
    TemporaryHome home;
    home.writeIni(key == "<version>" ? key + value.text + "\n" : "<version>9.95\n" + key + value.text + "\n");
    Voru* window = nullptr;
    try {
      window = new Voru(GuiTest::app(), source());
      window->create();
    } catch (const FXException& e) {
      ADD_FAILURE() << "the start ended with " << e.what();
      continue;
    }
    EXPECT_TRUE(started(window));
    EXPECT_STREQ(window->getTitle().text(), "VORU v9.95");
    EXPECT_NE(GuiTest::app()->getNormalFont()->id(), 0u) << "no program font";
    delete window;
  }
}

// Text a number may be given as, and the numbers a whole number, a size or
// an index may not hold: each kind of value runs as a part of its own.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsKeysStart,
                         ::testing::Values(HostileValue{"empty", ""}, HostileValue{"blank", " "},
                                           HostileValue{"bracketed", " [x]"},
                                           HostileValue{"not a number", "12abc"}),
                         [](const auto& info) { return std::to_string(info.index); });
INSTANTIATE_TEST_SUITE_P(Numbers, SettingsKeysStart,
                         ::testing::Values(HostileValue{"very long", std::string(8000, '9')},
                                           HostileValue{"negative", "-1"},
                                           HostileValue{"below every whole number", "-2147483649"}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
