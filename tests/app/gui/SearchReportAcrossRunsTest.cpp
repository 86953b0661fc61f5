// The Search/Report query across runs of the program: the settings file
// keeps its numbers in the units it names, whatever units the window last
// showed them in, and a CAD/FEA database that forces its own units when
// the window first opens in a run gets them converted from the file's.  The
// units a database window forces are never the ones the file keeps.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Voru.h"
#include "catalog/DefinePropNames.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UnitsNamesEnums.h"
#include "dialogs/UnitGroups.h"
#include "dialogs/UnitsWindow.h"
#include "export/DatabaseWindow.h"
#include "search/SearchReport.h"
#include "search/SearchSettingsText.h"
#include "support/GuiTestSupport.h"
#include "support/MenuChoiceSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "app/gui/SearchTestFixture.h"

namespace {

using namespace SmallDatabase;
namespace MD = ModalDriver;
using DP = DefinePropNames;
using G = UnitGroups;
using U = UnitsNamesEnums;

constexpr int DENSITY_G_CM3 = 0, DENSITY_KG_M3 = 6;
using DW = DatabaseWindow;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The value of a key of a settings file ("" when it has none).
std::string valueOf(const std::string& text, const std::string& key) {
  const std::string start = "\n<" + key + ">";
  const size_t at = ("\n" + text).find(start);
  if (at == std::string::npos) return "";
  const size_t from = at + start.size() - 1;
  return text.substr(from, text.find_first_of("\r\n", from) - from);
}

// A settings file in these units, whose Search/Report query has density
// (included) at most `upperDensity` and the range `range`.
std::string settingsWith(int temperatureUnit, int densityUnit, const char* upperDensity, const char* range) {
  std::vector<SearchSettingsText::PropertyState> states(SearchSettingsText::NUM_PROPERTIES);
  states[DP::DENSITY] = {true, false, "", upperDensity};
  return "<version>9.95\n<uic_TemperatureUnitIndex>" + std::to_string(temperatureUnit) +
         "\n<uic_DensityUnitIndex>" + std::to_string(densityUnit) + "\n<searchSettingsStr>" +
         SearchSettingsText::writeProperties(states).text() + "\n<searchReport_3>" + range + "\n";
}

std::string upperDensityIn(const std::string& settings) {
  std::vector<SearchSettingsText::PropertyState> states;
  bool limits = false;
  EXPECT_TRUE(SearchSettingsText::readProperties(valueOf(settings, "searchSettingsStr").c_str(), &states, &limits));
  return states.size() > DP::DENSITY ? states[DP::DENSITY].upper.text() : "";
}

void quit(Voru* window) {
  GuiTest::runLater(50, [window] { window->handle(window, FXSEL(SEL_COMMAND, Voru::ID_QUIT), nullptr); });
  EXPECT_EQ(GuiTest::app()->run(), 0);
}

void press(FXWindow* control) { GuiTest::clickPointer(control, control->getWidth() / 2, control->getHeight() / 2); }

// What the Search/Report window opened from the main window shows: the
// density caption, its upper limit and the temperature range.
struct Shown {
  std::string caption, upperDensity, range;
};
Shown openSearchReport(Voru* window) {
  Shown shown;
  MD::expect("SearchReport", [&shown](FXTopWindow* modal) {
    auto* report = static_cast<SearchReport*>(modal);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(report));
    shown = {report->getPropertyGroupBox(DP::DENSITY)->getText().text(),
             report->getUpperField(DP::DENSITY)->getText().text(),
             report->getTemperatureRangeField()->getText().text()};
    GuiTest::screenshotWhenAsked("search_report_across_runs.png");
    MD::cancel(modal);
  });
  SearchTest::choose(findCommand(window->getSearchMenu(), "Search/Report"));
  EXPECT_EQ(MD::pending(), 0);
  return shown;
}

// The settings file written at quit names the temperature unit and g/cm3
// and holds the query in them, the density at most 5 and the range as
// `writtenRange`; the next run's window shows that as `range`.
void expectTheQueryInGramsPerCm3(const TemporaryHome& home, int temperatureUnit, const char* writtenRange,
                                 const char* range) {
  const std::string written = readAll(home.iniPath());
  EXPECT_EQ(valueOf(written, "uic_TemperatureUnitIndex"), std::to_string(temperatureUnit));
  EXPECT_EQ(valueOf(written, "uic_DensityUnitIndex"), std::to_string(DENSITY_G_CM3));
  EXPECT_EQ(upperDensityIn(written), "5");
  EXPECT_EQ(valueOf(written, "searchReport_3"), writtenRange);

  Voru* window = openWindow();
  const Shown next = openSearchReport(window);
  EXPECT_EQ(next.caption, "Density (g/cm\u00b3)");
  EXPECT_EQ(next.upperDensity, "5");
  EXPECT_EQ(next.range, range);
  delete window;
  GuiTest::runEventsFor(50);
}

class SearchReportAcrossRuns : public ::testing::Test {
protected:
  void SetUp() override { MD::reset(); }
  void TearDown() override {
    EXPECT_EQ(MD::pending(), 0);
    EXPECT_EQ(MD::unexpected(), 0);
    __global_unitsIndexClass.setDefaults();
    __global_unitsIndexClass.saveUnits();
  }
  TemporaryHome home;
};

// 5000 kg/m3 and 10 C kept; the main window's Units set g/cm3 and
// Fahrenheit while the window is closed; at quit the file names the new
// units and holds the query in them, 5 g/cm3 and 18 F, and the next run's
// window shows that (the file held 5000 "g/cm3" and 10 "F").
TEST_F(SearchReportAcrossRuns, TheSettingsFileHoldsTheQueryInTheUnitsItNames) {
  home.writeIni(settingsWith(U::CELSIUS, DENSITY_KG_M3, "5000", "10"));
  Voru* window = openWindow();
  EXPECT_EQ(openSearchReport(window).upperDensity, "5000");
  FXButton* units = nullptr;
  for (FXWindow* w = window->getToolBar()->getFirst(); w; w = w->getNext())
    if (FXButton* b = dynamic_cast<FXButton*>(w))
      if (b->getTipText() == "Units") units = b;
  ASSERT_NE(units, nullptr);
  MD::expect("UnitsWindow", [](FXTopWindow* modal) {
    auto* dialog = static_cast<UnitsWindow*>(modal);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
    press(dialog->getMethodRadio(G::INDIVIDUAL_UNITS));
    press(dialog->getUnitRadio(G::TEMPERATURE, U::FAHRENHEIT));
    press(dialog->getUnitRadio(G::DENSITY, DENSITY_G_CM3));
    MD::accept(modal);
  });
  press(units);
  ASSERT_EQ(__global_unitsIndexClass.getTemperatureUnits(), U::FAHRENHEIT);
  quit(window);
  delete window;
  GuiTest::runEventsFor(50);

  expectTheQueryInGramsPerCm3(home, U::FAHRENHEIT, "1.800000000000e+01", "18");
}

// The file holds 5 g/cm3; a ZADAR Classic database in SI units (kg/m3) is
// open when the window first opens in the run: it shows 5000 kg/m3, and
// the file keeps 5 g/cm3 once the database is closed.
TEST_F(SearchReportAcrossRuns, ACadFeaDatabaseOpenAtTheFirstOpeningGetsTheFilesNumbersInItsUnits) {
  home.writeIni(settingsWith(U::CELSIUS, DENSITY_G_CM3, "5", "10"));
  Voru* window = openWindow();
  MD::expect("FXFileDialog", [this](FXTopWindow* m) { MD::chooseFile(m, home.path() + "/forced.SI_MPL"); });
  MD::expect("FXInputDialog", [](FXTopWindow* m) { MD::cancel(m); });  // no material ID
  SearchTest::choose(findCommand(window->getSolidWorksZadarMenu(), "Create a new ZADAR/FLOW-3D database..."));
  ASSERT_TRUE(window->isDatabaseOpen(Voru::ZADAR_CLASSIC_DATABASE));
  const Shown shown = openSearchReport(window);
  EXPECT_EQ(shown.caption, "Density (kg/m\u00b3)");
  EXPECT_EQ(shown.upperDensity, "5000");
  EXPECT_EQ(shown.range, "10");
  SearchTest::choose(findCommand(window->getSolidWorksZadarMenu(), "Close database"));
  ASSERT_FALSE(window->isDatabaseOpen(Voru::ZADAR_CLASSIC_DATABASE));
  EXPECT_EQ(openSearchReport(window).upperDensity, "5");
  quit(window);
  delete window;
  GuiTest::runEventsFor(50);
  const std::string written = readAll(home.iniPath());
  EXPECT_EQ(valueOf(written, "uic_DensityUnitIndex"), "0");
  EXPECT_EQ(upperDensityIn(written), "5");
}


// Quit with the SOLIDWORKS or Workbench database window open, which shows
// the database's units in the program (kelvin or Celsius, kg/m3): with
// nothing built in it, and with a database begun and cancelled.  The file
// keeps the user's own units, Fahrenheit and g/cm3, and the Search/Report
// query in them (it kept the database's units and the query in those), and
// the next run shows them.
TEST_F(SearchReportAcrossRuns, QuitWithADatabaseWindowOpenKeepsTheUsersOwnUnits) {
  const struct {
    const char* command;
    bool beginAndCancel;
  } cases[] = {
      {"Create/Edit a SOLIDWORKS XML database...", false},
      {"Create/Edit an ZADAR Workbench 12+ (MatML 3.1) database...", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    home.writeIni(settingsWith(U::FAHRENHEIT, DENSITY_G_CM3, "5", "10"));
    Voru* window = openWindow();
    EXPECT_EQ(MenuChoice::choose(findCommand(window->getSolidWorksZadarMenu(), c.command)), "");
    DW* databases = window->getDatabaseWindow();
    ASSERT_TRUE(databases && databases->shown());
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(databases));
    GuiTest::screenshotWhenAsked("database_window_units_at_quit.png");
    if (c.beginAndCancel) {
      for (int button : {DW::ID_START, DW::ID_START}) press(databases->getButton(button));  // Start DB, Start Mat
      EXPECT_TRUE(window->isDatabaseOpen(Voru::ZADAR_XML_DATABASE));
      for (int button : {DW::ID_CANCEL, DW::ID_CANCEL}) press(databases->getButton(button));  // Cancel Mat, Cancel DB
      EXPECT_FALSE(window->isDatabaseOpen(Voru::ZADAR_XML_DATABASE));
    }
    ASSERT_NE(__global_unitsIndexClass.getTemperatureUnits(), U::FAHRENHEIT) << "the window forces no units";
    const Shown forced = openSearchReport(window);
    EXPECT_EQ(forced.caption, "Density (kg/m\u00b3)");
    EXPECT_EQ(forced.upperDensity, "5000");
    quit(window);
    delete window;
    GuiTest::runEventsFor(50);

    expectTheQueryInGramsPerCm3(home, U::FAHRENHEIT, "1.000000000000e+01", "10");
    __global_unitsIndexClass.setDefaults();
    __global_unitsIndexClass.saveUnits();
  }
}

}  // namespace
