// The Search/Report window over the whole built-in database, its units
// changed with its own Units command as the user changes them: one query
// typed once finds the same materials in every unit system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/MaterialDataForm.h"
#include "dialogs/UnitGroups.h"
#include "dialogs/UnitsWindow.h"
#include "search/SearchReport.h"
#include "search/gui/SearchReportRecords.h"
#include "support/DataTestSupport.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"

namespace {

using DialogTestActions::click;
using DP = DefinePropNames;
using G = UnitGroups;
using U = UnitsNamesEnums;

constexpr int ALL_MATERIALS = 1;
const int QUERIED[] = {DP::DENSITY, DP::THERMAL_CONDUCTIVITY, DP::ELASTIC_MODULUS};

class SearchReportUnits : public ::testing::Test, protected SearchReportRecords {
protected:
  void SetUp() override {
    ModalDriver::reset();
    unitsBefore = __global_unitsIndexClass;
    __global_unitsIndexClass.setProgramUnits();
    owner = GuiTest::openOwnerWindow(0, 0, 900, 700);
    options.searchReportCheckedMaterialTypes = "0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
    options.searchReportWindowType = SearchReportOptions::SEARCH;
    const MaterialDatabase& database = DataTest::wholeDatabase();
    window = new SearchReport(owner, "Search/Report", &database.materials, 1, 1, colors, &options, 0, 1);
    window->setData(context());
    window->create();
    window->resize(1500, 950);
    window->show(PLACEMENT_OWNER);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
  }
  void TearDown() override {
    delete window;
    EXPECT_EQ(ModalDriver::pending(), 0);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    delete owner;
    GuiTest::runEventsFor(30);
    __global_unitsIndexClass = unitsBefore;
  }

  // The tool bar's Units button clicked with the pointer; `choose` sets
  // the units in the dialog that opens, which is then closed.
  void pressUnits(const std::function<void(UnitsWindow*)>& choose) {
    FXButton* button = nullptr;
    for (FXWindow* w = window->getToolBar()->getFirst(); w; w = w->getNext())
      if (FXButton* b = dynamic_cast<FXButton*>(w))
        if (b->getTipText() == "Units") button = b;
    ASSERT_NE(button, nullptr);
    ModalDriver::expect("UnitsWindow", [&](FXTopWindow* modal) {
      UnitsWindow* dialog = static_cast<UnitsWindow*>(modal);
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(dialog));
      choose(dialog);
      ModalDriver::accept(modal);
    });
    press(button);
    EXPECT_EQ(ModalDriver::pending(), 0);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
  }
  // A click in the middle of a button, check or radio, with the pointer.
  static void press(FXWindow* control) {
    GuiTest::clickPointer(control, control->getWidth() / 2, control->getHeight() / 2);
  }
  static void choose(FXWindow* radio) { press(radio); }
  // A check ticked with the pointer, unless it is ticked already.
  static void tick(FXCheckButton* check) {
    if (!check->getCheck()) press(check);
  }
  static void system(UnitsWindow* d, int system) {
    choose(d->getMethodRadio(G::CONSISTENT_UNITS));
    choose(d->getSystemRadio(system));
  }

  // All materials at 26.85 C (300 K): at most 5 g/cm3, conducting at
  // least 100 W/(m-K), with a modulus of at least 50 GPa.
  void typeQueryInSI() {
    tick(window->getMaterialTypeCheck(ALL_MATERIALS));
    for (int p : QUERIED) tick(window->getIncludeCheck(p));
    ASSERT_TRUE(window->getMaterialTypeCheck(ALL_MATERIALS)->getCheck());
    for (int p : QUERIED) ASSERT_TRUE(window->getIncludeCheck(p)->getCheck()) << p;
    DialogTestActions::typeKeys(window->getTemperatureField(), "26.85");
    DialogTestActions::typeKeys(window->getTemperatureRangeField(), "10");
    DialogTestActions::typeKeys(window->getUpperField(DP::DENSITY), "5000");
    DialogTestActions::typeKeys(window->getLowerField(DP::THERMAL_CONDUCTIVITY), "100");
    DialogTestActions::typeKeys(window->getLowerField(DP::ELASTIC_MODULUS), "5e10");
  }

  // "Get results", then the names of the rows found (in their order).
  std::vector<std::string> results() { return results(window, 1); }
  // The same in a window, with the first `columns` cells of each row.
  static std::vector<std::string> results(SearchReport* shown, int columns) {
    press(buttonLabelled(shown, "Get results"));
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(shown));
    FXTable* t = shown->getResultsTable();
    std::vector<std::string> rows;
    for (int r = 1; r < t->getNumRows() && !t->getItemText(r, 0).empty(); ++r) {
      std::string row = t->getItemText(r, 0).text();
      for (int c = 1; c < columns && c < t->getNumColumns(); ++c) row += std::string(" | ") + t->getItemText(r, c).text();
      rows.push_back(row);
    }
    return rows;
  }
  static FXButton* buttonLabelled(FXWindow* within, const char* label) {
    for (FXWindow* c = within->getFirst(); c; c = c->getNext()) {
      if (FXButton* b = dynamic_cast<FXButton*>(c))
        if (b->getText() == label) return b;
      if (FXButton* b = buttonLabelled(c, label)) return b;
    }
    return nullptr;
  }
  // The window closed and opened again on its options record, as the main
  // window does it.
  SearchReport* reopened() {
    long index = 0;
    bool bold = false;
    FXString last;
    window->getData(&index, &bold, &last);
    auto* again = new SearchReport(owner, "Search/Report", &DataTest::wholeDatabase().materials, 1, 1, colors,
                                   &options, 0, 1);
    again->setData(context());
    again->create();
    again->resize(1500, 950);
    again->show(PLACEMENT_OWNER);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(again));
    return again;
  }
  std::string text(FXTextField* field) { return field->getText().text(); }
  std::string caption(FXLabel* label) { return label->getText().text(); }

  UnitsIndexClass unitsBefore;
  UIColorsStruct colors = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(120, 120, 120),
                           FXRGB(250, 250, 250), FXRGB(255, 210, 80)};
  FXMainWindow* owner = nullptr;
  SearchReport* window = nullptr;
};

// Light, conducting and stiff at 300 K, asked in SI with degrees Celsius;
// the same materials in English units with Fahrenheit and in cgs units with
// kelvin (each typed number converted when its caption changed: nothing
// retyped), and the same again back in SI.
TEST_F(SearchReportUnits, OneQueryFindsTheSameMaterialsInEveryUnitSystem) {
  pressUnits([](UnitsWindow* d) { system(d, UserOptionsEnums::M_KG_S_J_C); });
  ASSERT_EQ(caption(window->getTemperatureLabel()), "Temperature (C)  ");
  ASSERT_EQ(std::string(window->getPropertyGroupBox(DP::DENSITY)->getText().text()), "Density (kg/m^3)");
  typeQueryInSI();
  const std::vector<std::string> inSI = results();
  ASSERT_GE(inSI.size(), 10u) << "a query that finds little proves little";
  GuiTest::screenshotWhenAsked("search_report_units_si_c.png");

  pressUnits([](UnitsWindow* d) { system(d, UserOptionsEnums::FT_LB_S_BTU_F); });
  EXPECT_EQ(caption(window->getTemperatureLabel()), "Temperature (F)  ");
  EXPECT_EQ(text(window->getTemperatureField()), "80.33");
  EXPECT_EQ(text(window->getTemperatureRangeField()), "18");
  EXPECT_EQ(text(window->getLowerField(DP::DENSITY)), "");
  EXPECT_EQ(text(window->getUpperField(DP::DENSITY)), "9.7016");  // slug/ft^3
  EXPECT_EQ(results(), inSI);
  GuiTest::screenshotWhenAsked("search_report_units_english_f.png");

  pressUnits([](UnitsWindow* d) {
    choose(d->getMethodRadio(G::INDIVIDUAL_UNITS));
    choose(d->getUnitRadio(G::TEMPERATURE, U::KELVIN));
    choose(d->getUnitRadio(G::DENSITY, 0));               // g/cm^3
    choose(d->getUnitRadio(G::THERMAL_CONDUCTIVITY, 5));  // erg/(s-cm-K)
    choose(d->getUnitRadio(G::MODULUS, 8));               // dyn/cm^2
  });
  EXPECT_EQ(caption(window->getTemperatureLabel()), "Temperature (K)  ");
  EXPECT_EQ(text(window->getTemperatureField()), "300");
  EXPECT_EQ(text(window->getTemperatureRangeField()), "10");
  EXPECT_EQ(text(window->getUpperField(DP::DENSITY)), "5");
  EXPECT_EQ(text(window->getLowerField(DP::THERMAL_CONDUCTIVITY)), "1e+07");
  EXPECT_EQ(text(window->getLowerField(DP::ELASTIC_MODULUS)), "5e+11");
  EXPECT_EQ(results(), inSI);
  GuiTest::screenshotWhenAsked("search_report_units_cgs_k.png");

  pressUnits([](UnitsWindow* d) { system(d, UserOptionsEnums::M_KG_S_J_C); });
  EXPECT_EQ(text(window->getTemperatureField()), "26.85");
  EXPECT_EQ(text(window->getUpperField(DP::DENSITY)), "5000");
  EXPECT_EQ(text(window->getLowerField(DP::THERMAL_CONDUCTIVITY)), "100");
  EXPECT_EQ(text(window->getLowerField(DP::ELASTIC_MODULUS)), "5e10");  // as typed
  EXPECT_EQ(results(), inSI);

  // Left in Fahrenheit without another search: opened again, the window
  // shows the same query in Fahrenheit (the range the last search kept too).
  pressUnits([](UnitsWindow* d) { system(d, UserOptionsEnums::FT_LB_S_BTU_F); });
  long index = 0;
  bool bold = false;
  FXString last;
  window->getData(&index, &bold, &last);
  SearchReport again(owner, "Search/Report", &DataTest::wholeDatabase().materials, 1, 1, colors, &options, 0, 1);
  again.setData(context());
  EXPECT_EQ(text(again.getTemperatureField()), "80");  // kept in kelvin, shown as "%.0lf"
  EXPECT_EQ(text(again.getTemperatureRangeField()), "18");
  EXPECT_EQ(text(again.getUpperField(DP::DENSITY)), text(window->getUpperField(DP::DENSITY)));
}

// Typed numbers drifted as the units changed (100 W/(m-K) typed in SI,
// then in-lb-s, then ft-lb-s, then SI read 100.0006), and a converted number
// longer than its field showed cut (5 g/cm3 read "0.000467" in English).
// Each change now shows the numbers converted from the ones typed, whole,
// and the units typed in show the texts typed.
TEST_F(SearchReportUnits, TypedNumbersComeBackAsTypedAndShowWhole) {
  pressUnits([](UnitsWindow* d) { system(d, UserOptionsEnums::M_KG_S_J_C); });
  tick(window->getIncludeCheck(DP::THERMAL_CONDUCTIVITY));
  DialogTestActions::typeKeys(window->getLowerField(DP::THERMAL_CONDUCTIVITY), "100");
  DialogTestActions::typeKeys(window->getMagneticFluxField(), "1.5");
  for (int s : {UserOptionsEnums::INCH_LB_S_BTU_F, UserOptionsEnums::FT_LB_S_BTU_F, UserOptionsEnums::M_KG_S_J_C})
    pressUnits([s](UnitsWindow* d) { system(d, s); });
  EXPECT_EQ(text(window->getLowerField(DP::THERMAL_CONDUCTIVITY)), "100");
  EXPECT_EQ(text(window->getMagneticFluxField()), "1.5");

  pressUnits([](UnitsWindow* d) {
    choose(d->getMethodRadio(G::INDIVIDUAL_UNITS));
    choose(d->getUnitRadio(G::DENSITY, U::DEN_G_CM3));
  });
  tick(window->getIncludeCheck(DP::DENSITY));
  FXTextField* density = window->getUpperField(DP::DENSITY);
  DialogTestActions::typeKeys(density, "5");
  pressUnits([](UnitsWindow* d) { system(d, UserOptionsEnums::INCH_LB_S_BTU_F); });
  ASSERT_EQ(std::string(window->getPropertyGroupBox(DP::DENSITY)->getText().text()), "Density (lbf-s^2/in^4)");
  EXPECT_EQ(text(density), "0.000467863");
  GuiTest::screenshotWhenAsked("search_report_density_in_lbf_s2_in4.png");
  EXPECT_TRUE(density->isPosVisible(0) && density->isPosVisible(density->getText().length()))
      << "the number shows cut";
  // A number typed there is typed in those units: it comes back as typed there.
  DialogTestActions::typeKeys(density, "0.0004");
  pressUnits([](UnitsWindow* d) {
    choose(d->getMethodRadio(G::INDIVIDUAL_UNITS));
    choose(d->getUnitRadio(G::DENSITY, U::DEN_G_CM3));
  });
  EXPECT_EQ(text(density), "4.27476");
  pressUnits([](UnitsWindow* d) { system(d, UserOptionsEnums::INCH_LB_S_BTU_F); });
  EXPECT_EQ(text(density), "0.0004");
}

// The data sheet of a row has a Units command of its own: what it changes
// the window follows when the sheet closes, captions and typed numbers.
TEST_F(SearchReportUnits, UnitsChangedInTheSheetOfARowAreFollowedToo) {
  pressUnits([](UnitsWindow* d) { system(d, UserOptionsEnums::M_KG_S_J_C); });
  typeQueryInSI();
  const std::vector<std::string> inSI = results();
  ASSERT_FALSE(inSI.empty());
  window->getResultsTable()->setCurrentItem(1, 0);
  window->getResultsTable()->selectRow(1);
  ModalDriver::expect("MaterialDataForm", [](FXTopWindow* sheet) {
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
    ModalDriver::expect("UnitsWindow", [](FXTopWindow* modal) {
      system(static_cast<UnitsWindow*>(modal), UserOptionsEnums::FT_LB_S_BTU_F);
      ModalDriver::accept(modal);
    });
    DialogTestActions::send(sheet, MaterialDataForm::ID_UNITS);
    ModalDriver::cancel(sheet);
  });
  DialogTestActions::send(window, SearchReport::ID_GOTO_MATERIAL);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
  EXPECT_EQ(caption(window->getTemperatureLabel()), "Temperature (F)  ");
  EXPECT_EQ(std::string(window->getPropertyGroupBox(DP::DENSITY)->getText().text()), "Density (slug/ft^3)");
  EXPECT_EQ(text(window->getTemperatureField()), "80.33");
  EXPECT_EQ(results(), inSI);
  GuiTest::screenshotWhenAsked("search_report_units_from_the_sheet.png");
}

// Units changed while the window is closed (by the main window's Units,
// which sets the program-wide selection as done here): the window opens
// with the same query in them, and it finds the same materials.
TEST_F(SearchReportUnits, UnitsChangedWhileTheWindowWasClosedAreFollowedWhenItOpens) {
  pressUnits([](UnitsWindow* d) { system(d, UserOptionsEnums::M_KG_S_J_C); });
  typeQueryInSI();
  const std::vector<std::string> inSI = results();
  ASSERT_FALSE(inSI.empty());
  long index = 0;
  bool bold = false;
  FXString last;
  window->getData(&index, &bold, &last);
  delete window;
  __global_unitsIndexClass.setConsistentUnits(UserOptionsEnums::FT_LB_S_BTU_F);
  window = new SearchReport(owner, "Search/Report", &DataTest::wholeDatabase().materials, 1, 1, colors, &options, 0, 1);
  window->setData(context());
  window->create();
  window->resize(1500, 950);
  window->show(PLACEMENT_OWNER);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
  EXPECT_EQ(caption(window->getTemperatureLabel()), "Temperature (F)  ");
  EXPECT_EQ(text(window->getTemperatureRangeField()), "18");
  EXPECT_EQ(text(window->getUpperField(DP::DENSITY)), "9.7016");
  EXPECT_EQ(text(window->getLowerField(DP::THERMAL_CONDUCTIVITY)), "0.0160497");
  // Longer than its field, it shows from its start ("0.01604", not "0160497").
  EXPECT_TRUE(window->getLowerField(DP::THERMAL_CONDUCTIVITY)->isPosVisible(0));
  DialogTestActions::typeKeys(window->getTemperatureField(), "80.33");  // shown whole as "80"
  EXPECT_EQ(results(), inSI);
  GuiTest::screenshotWhenAsked("search_report_units_reopened.png");
}

// Opened again in Fahrenheit, the window shows the temperature kept, 300 K,
// as the whole "80" its format gives, and still searches at 80.33 F: the
// values it finds are those it found before it closed (at 80 F they were
// others).  Typed again, the field is what it reads.
TEST_F(SearchReportUnits, AReopenedWindowSearchesAtTheTemperatureKeptNotTheOneShownRounded) {
  pressUnits([](UnitsWindow* d) { system(d, UserOptionsEnums::M_KG_S_J_C); });
  typeQueryInSI();
  pressUnits([](UnitsWindow* d) { system(d, UserOptionsEnums::FT_LB_S_BTU_F); });
  ASSERT_EQ(text(window->getTemperatureField()), "80.33");
  const std::vector<std::string> before = results(window, 4);
  ASSERT_GE(before.size(), 10u);
  SearchReport* again = reopened();
  EXPECT_EQ(text(again->getTemperatureField()), "80");
  EXPECT_EQ(results(again, 4), before);
  GuiTest::screenshotWhenAsked("search_report_reopened_at_80_f.png");
  // Back in Celsius unedited: the temperature typed, not that of 80 F.
  std::swap(window, again);
  pressUnits([](UnitsWindow* d) { system(d, UserOptionsEnums::M_KG_S_J_C); });
  EXPECT_EQ(text(window->getTemperatureField()), "26.85");
  pressUnits([](UnitsWindow* d) { system(d, UserOptionsEnums::FT_LB_S_BTU_F); });
  DialogTestActions::typeKeys(window->getTemperatureField(), "80");
  EXPECT_NE(results(window, 4), before);  // 80 F typed is 80 F
  delete again;
}

// The temperature range in whole degrees: 10 F shows as 6 C, and back in
// Fahrenheit it is 10 F again (6 C would be 11 F), in the window and in
// the record the window opens on next.
TEST_F(SearchReportUnits, TheTemperatureRangeComesBackAsItWasTyped) {
  press(window->getReportRadio());
  press(window->getIncludeCheck(DP::FATIGUE_S_N_CURVE));  // data within the range of the temperature
  ASSERT_TRUE(window->getTemperatureRangeField()->isEnabled());
  pressUnits([](UnitsWindow* d) {
    choose(d->getMethodRadio(G::INDIVIDUAL_UNITS));
    choose(d->getUnitRadio(G::TEMPERATURE, U::FAHRENHEIT));
  });
  DialogTestActions::typeKeys(window->getTemperatureRangeField(), "10");
  EXPECT_FALSE(results().empty());  // the report keeps the range it used
  pressUnits([](UnitsWindow* d) { choose(d->getUnitRadio(G::TEMPERATURE, U::CELSIUS)); });
  EXPECT_EQ(caption(window->getTemperatureLabel()), "Temperature (C)  ");
  EXPECT_EQ(text(window->getTemperatureRangeField()), "6");
  pressUnits([](UnitsWindow* d) { choose(d->getUnitRadio(G::TEMPERATURE, U::FAHRENHEIT)); });
  EXPECT_EQ(text(window->getTemperatureRangeField()), "10");
  GuiTest::screenshotWhenAsked("search_report_range_back_in_f.png");
  // Closed in Celsius, opened again in Fahrenheit.
  pressUnits([](UnitsWindow* d) { choose(d->getUnitRadio(G::TEMPERATURE, U::CELSIUS)); });
  SearchReport* again = reopened();
  delete again;
  __global_unitsIndexClass.setUnitIndex(U::TEMPERATURE_FAMILY, U::FAHRENHEIT);
  again = reopened();
  EXPECT_EQ(text(again->getTemperatureRangeField()), "10");
  delete again;
}

// B and H are typed in the units their captions name, which are those
// selected, and follow them as the limits do.
TEST_F(SearchReportUnits, TheMagneticConditionsNameTheirUnitsAndFollowThem) {
  pressUnits([](UnitsWindow* d) {
    choose(d->getMethodRadio(G::INDIVIDUAL_UNITS));
    choose(d->getUnitRadio(G::MAGNETIC_FLUX, 1));  // G
  });
  EXPECT_EQ(caption(window->getMagneticFluxLabel()), "Magnetic flux - B (G) ");
  DialogTestActions::typeKeys(window->getMagneticFluxField(), "15000");
  pressUnits([](UnitsWindow* d) { choose(d->getUnitRadio(G::MAGNETIC_FLUX, 0)); });  // T
  EXPECT_EQ(caption(window->getMagneticFluxLabel()), "Magnetic flux - B (T) ");
  EXPECT_EQ(text(window->getMagneticFluxField()), "1.5");
  GuiTest::screenshotWhenAsked("search_report_units_magnetic.png");
}

}  // namespace
