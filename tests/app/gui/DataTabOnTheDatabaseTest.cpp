// The data sheet's Data tab on the built-in database, as the user meets it:
// the side-by-side table of every orientation leaves the window (file and
// clipboard) and its dialog tells that table's range and step; a ZADAR
// three-column table shows each tab as room; the low-temperature warning
// comes before every output; the user-material editor's plot has no note
// of another plot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Voru.h"
#include "catalog/DefinePropNames.h"
#include "catalog/GlobalUnits.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "datasheet/IterationDialog.h"
#include "datasheet/MaterialDataForm.h"
#include "plot/PlotWindow.h"
#include "support/GuiTestSupport.h"
#include "support/MenuChoiceSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "usermats/AddMaterial.h"
#include "widgets/LowTemperatureWarning.h"
#include "app/gui/SearchTestFixture.h"

namespace {

using UO = UserOptionsEnums;
namespace MD = ModalDriver;
constexpr int COPPER = 28;
constexpr int USER_MATERIALS_TAB = 24;  ///< "Carbons, Woods, Other materials, & User Materials"

std::string dataTab(MaterialDataForm* sheet) { return sheet->getText(MaterialDataForm::DATA_TAB)->getText().text(); }

// Lines of a text.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The blank runs, in pixels, between the ink of the first text line that
// a text widget shows: what the user sees between the columns.
std::vector<int> gapsOfFirstLine(FXText* text) {
  const int top = text->getMarginTop(), height = text->getFont()->getFontHeight();
  const int width = text->getWidth() - text->getMarginLeft() - 20;  // short of the scroll bar
  const std::vector<FXColor> pixels = GuiTest::pixelsOnScreen(text, text->getMarginLeft(), top, width, height);
  std::vector<int> gaps;
  if (pixels.empty()) return gaps;
  const FXColor back = pixels[0];
  int run = -1;  // no ink seen yet
  for (int x = 0; x < width; ++x) {
    bool ink = false;
    for (int y = 0; y < height && !ink; ++y) ink = pixels[(size_t)y * width + x] != back;
    if (ink) {
      if (run > 0) gaps.push_back(run);
      run = 0;
    } else if (run >= 0) {
      ++run;
    }
  }
  return gaps;
}

// Inside the data sheet's loop: once it has moved to its place (the
// pointer's presses go where it then is).
void whenPlaced(FXTopWindow* sheet) {
  EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(sheet, [sheet] {
    return !GuiTest::app()->hasTimeout(sheet, MaterialDataForm::ID_POSITION_TIMER);
  }));
}

// A click in the middle of a button, radio or check, with the pointer.
void click(FXWindow* control) {
  ASSERT_NE(control, nullptr);
  GuiTest::clickPointer(control, control->getWidth() / 2, control->getHeight() / 2);
}

FXButton* buttonLabelled(FXWindow* within, const char* label) {
  for (FXWindow* c = within->getFirst(); c; c = c->getNext()) {
    if (FXButton* b = dynamic_cast<FXButton*>(c))
      if (b->getText() == label) return b;
    if (FXButton* b = buttonLabelled(c, label)) return b;
  }
  return nullptr;
}

// The press of a button or menu entry the user can reach: it must be
// enabled.  A button is clicked with the pointer; a menu entry is chosen
// in its menu, opened by its title, with the pointer.
void press(FXWindow* entry) {
  ASSERT_TRUE(entry->isEnabled()) << "a disabled entry";
  if (entry->isMemberOf(FXMETACLASS(FXButton))) return click(entry);
  EXPECT_EQ(MenuChoice::choose(entry), "");
}

class DataTabOnTheDatabase : public SearchTest::MainWindowOnTheDatabase {
protected:
  DataTabOnTheDatabase() : MainWindowOnTheDatabase("zDefineElementsP10") {}  // copper
  void openCopper(const ModalDriver::Action& onSheet) {
    MD::expect("MaterialDataForm", [onSheet](FXTopWindow* modal) {
      whenPlaced(modal);
      onSheet(modal);
      MD::cancel(modal);
    });
    click(window->getElementButton(COPPER));
    EXPECT_EQ(MD::pending(), 0);
  }
  static void choose(MaterialDataForm* sheet, int format, int property) {
    GuiTest::clickPointer(sheet->getFormatButton(format), 4, 4);
    click(sheet->getPropertyButton(property));
    ASSERT_TRUE(sheet->getFormatButton(format)->getCheck());
    ASSERT_TRUE(sheet->getPropertyButton(property)->getCheck());
  }
  static void showDataTab(MaterialDataForm* sheet) {
    static_cast<FXTabBook*>(sheet->getTab(MaterialDataForm::DATA_TAB)->getParent())
        ->setCurrent(MaterialDataForm::DATA_TAB);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
  }
};

}  // namespace

// ZADAR "3 column" (T, E and v parted by tabs) in Fahrenheit: the tabs show
// as room of two blanks at least between the columns, also after the
// shortest temperature ("7.53" stood against its value as "68.00" did in
// "68.002.0000e+02   0.330"), and the copy holds the tabs themselves.
TEST_F(DataTabOnTheDatabase, ZadarThreeColumnsShowEveryTabAsRoomAndCopyTheTabs) {
  __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY, UnitsNamesEnums::FAHRENHEIT);
  openCopper([](FXTopWindow* modal) {
    auto* sheet = static_cast<MaterialDataForm*>(modal);
    choose(sheet, UO::ZADAR_FORMAT, DefinePropNames::ELASTIC_MODULUS);
    if (!sheet->getThreeColumnCheck()->getCheck()) click(sheet->getThreeColumnCheck());
    ASSERT_TRUE(sheet->getThreeColumnCheck()->getCheck());
    MD::expect("IterationDialog", MD::accept);
    press(sheet->getDisplayButton());
    showDataTab(sheet);
    const std::string text = dataTab(sheet);
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_GE(lines.size(), 2u) << text;
    // The line whose temperature is shortest comes to the top.
    size_t shortest = 0, at = 0, start = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      ASSERT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 2) << lines[i];
      if (lines[i].find('\t') < lines[shortest].find('\t')) shortest = i, at = start;
      start += lines[i].size() + 1;
    }
    FXText* shown = sheet->getText(MaterialDataForm::DATA_TAB);
    shown->setTopLine((FXint)at);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
    GuiTest::screenshotWhenAsked("zadar_three_columns.png");
    const int blank = shown->getFont()->getTextWidth(" ", 1);
    const std::vector<int> gaps = gapsOfFirstLine(shown);
    int columnGaps = 0;
    for (int gap : gaps) columnGaps += gap >= 2 * blank;
    EXPECT_EQ(columnGaps, 2) << lines[shortest] << ": blank " << blank
                             << " px, the gaps seen: " << ::testing::PrintToString(gaps);
    press(sheet->getCopyCommand(MaterialDataForm::DATA_TAB));
    EXPECT_EQ(GuiTest::clipboardThroughServer(), text);
  });
}

// Display twice, copper's thermal conductivity in the Data format: the
// warning comes before each output while its option stays on.
TEST_F(DataTabOnTheDatabase, LowTemperatureWarningBeforeEveryOutput) {
  int warnings = 0;
  openCopper([&](FXTopWindow* modal) {
    auto* sheet = static_cast<MaterialDataForm*>(modal);
    choose(sheet, UO::DATA_FORMAT, DefinePropNames::THERMAL_CONDUCTIVITY);
    ASSERT_FALSE(sheet->getSingleTemperatureCheck()->getCheck());
    for (int display = 1; display <= 2; ++display) {
      MD::expect("LowTemperatureWarning", [&](FXTopWindow* warning) {
        ++warnings;
        EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(warning));
        GuiTest::screenshotWhenAsked(("low_temperature_warning_" + std::to_string(display) + ".png").c_str());
        EXPECT_FALSE(static_cast<LowTemperatureWarning*>(warning)->getCheckButton()->getCheck());
        click(buttonLabelled(warning, "Close"));
        EXPECT_FALSE(warning->shown()) << "its Close button left it open";
        if (warning->shown()) MD::accept(warning);
      });
      MD::expect("IterationDialog", MD::accept);
      press(sheet->getDisplayButton());
      EXPECT_EQ(warnings, display);
      EXPECT_FALSE(dataTab(sheet).empty());
      EXPECT_EQ(MD::pending(), 0);
    }
  });
  EXPECT_EQ(warnings, 2);
}

namespace {

// The user-material editor over the main window, a thermal-conductivity
// curve of two points in its table, plotted: the plot's drawing as the
// server shows it.
std::vector<FXColor> userMaterialPlot(Voru* window, const char* picture) {
  std::vector<FXColor> drawn;
  MD::expect("AddMaterial", [&](FXTopWindow* modal) {
    auto* editor = static_cast<AddMaterial*>(modal);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(modal));
    click(editor->getPropertyRadio(DefinePropNames::THERMAL_CONDUCTIVITY));
    FXTable* table = editor->getDataTable();
    table->setItemText(0, 0, "300");
    table->setItemText(0, 1, "10");
    table->setItemText(1, 0, "400");
    table->setItemText(1, 1, "12");
    MD::expect("PlotWindow", [&](FXTopWindow* plot) {
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(plot));
      GuiTest::runEventsFor(200);
      GuiTest::screenshotWhenAsked(picture);
      FXWindow* canvas = static_cast<PlotWindow*>(plot)->getCanvas();
      drawn = GuiTest::pixelsOnScreen(canvas, 0, 0, canvas->getWidth(), canvas->getHeight());
      MD::cancel(plot);
    });
    click(buttonLabelled(editor, "     Plot current dataset     "));
    MD::cancel(modal);
  });
  // The command is there to choose on the tab that lists the user materials.
  click(window->getTabButton(USER_MATERIALS_TAB));
  press(SmallDatabase::findCommand(window->getUserMaterialsMenu(), "Add new material..."));
  return drawn;
}

}  // namespace

// The editor's plot is drawn the same after a plot of the data sheet: it
// showed that plot's note ("20 C (68 F) (8.3 x 10^-4/s strain rate)") as
// its own.
TEST_F(DataTabOnTheDatabase, UserMaterialPlotShowsNoNoteOfAnotherPlot) {
  const std::vector<FXColor> before = userMaterialPlot(window, "user_material_plot_first.png");
  ASSERT_FALSE(before.empty());
  openCopper([](FXTopWindow* modal) {
    auto* sheet = static_cast<MaterialDataForm*>(modal);
    click(sheet->getPropertyButton(DefinePropNames::TRUE_STRESS_TRUE_STRAIN));
    MD::expect("PlotWindow", [](FXTopWindow* plot) {
      EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(plot));
      GuiTest::screenshotWhenAsked("copper_stress_strain_plot.png");
      MD::cancel(plot);
    });
    press(sheet->getPlotButton());
  });
  ASSERT_FALSE(window->getSettings().plotOptions.plotNote.empty()) << "the sheet's plot left no note";
  const std::vector<FXColor> after = userMaterialPlot(window, "user_material_plot_after_the_sheet.png");
  ASSERT_EQ(after.size(), before.size());
  size_t differing = 0;
  for (size_t i = 0; i < after.size(); ++i) differing += after[i] != before[i];
  EXPECT_EQ(differing, 0u);
}

namespace {

// 2-methylpentane's liquid, whose linear-expansion isobars run over
// different ranges (273 K to 333.15 K ... 470 K).
class OrientationsOnTheDatabase : public SearchTest::MainWindowOnTheDatabase {
protected:
  OrientationsOnTheDatabase() : MainWindowOnTheDatabase("zDefineOrganicsHydrocarbonsP011") {}
  void openSheet(const ModalDriver::Action& onSheet) {
    MD::expect("PopUpMatLists", [](FXTopWindow* modal) { SearchTest::gotoRow(modal, "C6H14 (2-methylpentane)"); });
    MD::expect("MaterialDataForm", [onSheet](FXTopWindow* modal) {
      whenPlaced(modal);
      onSheet(modal);
      MD::cancel(modal);
    });
    SearchTest::quickSearch(window, "2-methylpentane");
    EXPECT_EQ(MD::pending(), 0);
  }
};

struct DialogSays {
  std::string range, note;
  double increment = 0;
};

// The iteration dialog of "Output all orientations data...", read and
// accepted.
ModalDriver::Action readAndAccept(DialogSays* says) {
  return [says](FXTopWindow* modal) {
    auto* dialog = static_cast<IterationDialog*>(modal);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(modal));
    GuiTest::screenshotWhenAsked("all_orientations_iteration_dialog.png");
    const std::string all = MD::textOf(modal);
    const size_t at = all.find("Available temperature range:");
    if (at != std::string::npos) says->range = all.substr(at, all.find('\n', all.find('\n', at) + 1) - at);
    if (dialog->getShrunkIncrementNote()->shown()) says->note = dialog->getShrunkIncrementNote()->getText().text();
    says->increment = FoxCompat::toDouble(dialog->getIncrementField()->getText());
    MD::accept(modal);
  };
}

}  // namespace

// The side-by-side table of every isobar: its dialog says the range and
// step the table has, and the table leaves the window by every way a
// displayed one does: the copy button, each Copy entry, the automatic copy
// and the two file buttons.
TEST_F(OrientationsOnTheDatabase, AllOrientationsTableIsToldAndLeavesTheWindow) {
  __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY, UnitsNamesEnums::CELSIUS);
  const std::string folder = ProgramRun::makeTempDir();
  openSheet([&](FXTopWindow* modal) {
    auto* sheet = static_cast<MaterialDataForm*>(modal);
    GuiTest::clickPointer(sheet->getFormatButton(UO::DATA_FORMAT), 4, 4);
    click(sheet->getPropertyButton(DefinePropNames::DL_L));
    FXCheckButton* autoCopy = sheet->getAutoCopyCheck();
    if (!autoCopy->getCheck()) {
      press(autoCopy);
      EXPECT_EQ(MenuChoice::closeMenu(static_cast<FXPopup*>(autoCopy->getParent())), "");
    }
    ASSERT_TRUE(autoCopy->getCheck());
    DialogSays says;
    MD::expect("IterationDialog", readAndAccept(&says));
    press(sheet->getAllOrientationsCommand());
    ASSERT_EQ(MD::pending(), 0);
    static_cast<FXTabBook*>(sheet->getTab(MaterialDataForm::DATA_TAB)->getParent())
        ->setCurrent(MaterialDataForm::DATA_TAB);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
    GuiTest::screenshotWhenAsked("all_orientations_table.png");
    const std::string table = dataTab(sheet);
    const std::vector<std::string> rows = linesOf(table);
    ASSERT_GE(rows.size(), 3u) << table;

    // The table's first column: the widest isobar, from 273 K to 470 K.
    double first = 0, second = 0, last = 0;
    ASSERT_EQ(std::sscanf(rows[0].c_str(), "%lf", &first), 1);
    ASSERT_EQ(std::sscanf(rows[1].c_str(), "%lf", &second), 1);
    ASSERT_EQ(std::sscanf(rows.back().c_str(), "%lf", &last), 1);
    EXPECT_NEAR(first, -0.15, 1e-9);
    EXPECT_NEAR(last, 196.85, 1e-9);
    const std::string degree = u8"\u00B0";
    EXPECT_EQ(says.range, "Available temperature range:\n0 " + degree + "C to 197 " + degree + "C");
    EXPECT_NEAR(second - first, says.increment, 0.005) << "the step the dialog showed";
    EXPECT_EQ(says.note, "") << "it tells of a step the table is not written in";

    // The automatic copy, then the button and each Copy entry.
    EXPECT_EQ(GuiTest::clipboardThroughServer(), table);
    const std::vector<FXWindow*> copies = {sheet->getToolBarCopyButton(), sheet->getCopyCommand(MaterialDataForm::DATA_TAB)};
    for (FXWindow* copy : copies) {
      press(sheet->getCopyCommand(MaterialDataForm::REFERENCE_TAB));  // something else on the clipboard first
      EXPECT_NE(GuiTest::clipboardThroughServer(), table);
      press(copy);
      EXPECT_EQ(GuiTest::clipboardThroughServer(), table) << copy->getClassName();
    }
    press(sheet->getCopyCommand(MaterialDataForm::REFERENCE_TAB));
    EXPECT_EQ(GuiTest::clipboardThroughServer(), sheet->getText(MaterialDataForm::REFERENCE_TAB)->getText().text());

    // Write to file, then Append to file.
    const std::string path = folder + "/isobars.voru";
    for (FXButton* button : {sheet->getWriteButton(), sheet->getAppendButton()}) {
      MD::expect("FXFileDialog", [path](FXTopWindow* d) { MD::chooseFile(d, path); });
      press(button);
      EXPECT_EQ(MD::pending(), 0);
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), table + "\n\n\n" + table);
  });
}

namespace {

constexpr int LIQUID = 1;  ///< the phase of the isobars

// The Data format and the density of the liquid, whose isobars run over
// different ranges.
void chooseLiquidDensity(MaterialDataForm* sheet) {
  GuiTest::clickPointer(sheet->getFormatButton(UO::DATA_FORMAT), 4, 4);
  click(sheet->getPropertyButton(DefinePropNames::DENSITY));
  click(sheet->getPhaseButton(LIQUID));
  ASSERT_TRUE(sheet->getPhaseButton(LIQUID)->getCheck());
}

// The sheet's "Data" tab brought forward and drawn.
void showDataTabOf(MaterialDataForm* sheet) {
  static_cast<FXTabBook*>(sheet->getTab(MaterialDataForm::DATA_TAB)->getParent())
      ->setCurrent(MaterialDataForm::DATA_TAB);
  EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(sheet));
}

// The iteration dialog with an increment typed into it, accepted with its
// OK button.
ModalDriver::Action typeIncrementAndAccept(const char* increment) {
  return [increment](FXTopWindow* modal) {
    auto* dialog = static_cast<IterationDialog*>(modal);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(modal));
    FXTextField* field = dialog->getIncrementField();
    field->setText("");
    field->setFocus();
    ASSERT_TRUE(GuiTest::typeText(field, increment));
    ASSERT_STREQ(field->getText().text(), increment);
    EXPECT_TRUE(GuiTest::runUntilMappedAndIdle(modal));
    click(buttonLabelled(dialog, "OK"));
  };
}

// The temperatures of one column block of a side-by-side table: a block is
// a line and a separator, or two separators where it has no line left, so
// that its temperature is field 2 k of a row cut at the separator.
std::vector<double> blockTemperatures(const std::vector<std::string>& rows, size_t block, const std::string& sep) {
  std::vector<double> t;
  for (const std::string& row : rows) {
    std::vector<std::string> fields;
    for (size_t at = 0, next; at < row.size(); at = next + sep.size()) {
      next = row.find(sep, at);
      if (next == std::string::npos) next = row.size();
      fields.push_back(row.substr(at, next - at));
    }
    if (fields.size() > 2 * block && !fields[2 * block].empty()) t.push_back(std::atof(fields[2 * block].c_str()));
  }
  return t;
}

// Every step of a table's temperatures but the last is the increment, and
// the last is no longer: each point of the grid the dialog tells is
// written below the top, then the top.
void expectEveryStepOfTheGrid(const std::vector<double>& t, double increment, const std::string& what) {
  ASSERT_GE(t.size(), 2u) << what;
  const double printed = 0.006;  // two decimals on each side of a step
  for (size_t i = 1; i + 1 < t.size(); ++i)
    EXPECT_NEAR(t[i] - t[i - 1], increment, printed) << what << ": " << t[i - 1] << " -> " << t[i];
  const double last = t.back() - t[t.size() - 2];
  EXPECT_GT(last, 0.0) << what;
  EXPECT_LE(last, increment + printed) << what << ": " << t[t.size() - 2] << " -> " << t.back();
}

}  // namespace

// "Output all orientations data..." of the density isobars in Fahrenheit,
// increment 10 F: each block ran 10 F apart up to its last step before its
// top and then jumped onto the top (121.73 -> 140.00, a step of 18.27: the
// point 131.73 of the grid the dialog told was not written).  Now every
// point of the grid is written, then the top; the blocks stay side by side.
TEST_F(OrientationsOnTheDatabase, AllOrientationsTablesHoldEveryPointOfTheGridAndThenTheirTop) {
  __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY, UnitsNamesEnums::FAHRENHEIT);
  openSheet([&](FXTopWindow* modal) {
    auto* sheet = static_cast<MaterialDataForm*>(modal);
    chooseLiquidDensity(sheet);
    MD::expect("IterationDialog", typeIncrementAndAccept("10"));
    press(sheet->getAllOrientationsCommand());
    ASSERT_EQ(MD::pending(), 0);
    const std::string table = dataTab(sheet);
    const std::vector<std::string> rows = linesOf(table);
    // The rows of 121.73, 131.73 and 140.00 in sight.
    FXText* shown = sheet->getText(MaterialDataForm::DATA_TAB);
    const size_t row8 = table.find("\n101.73");
    shown->setTopLine(row8 == std::string::npos ? 0 : (FXint)row8 + 1);
    showDataTabOf(sheet);
    GuiTest::screenshotWhenAsked("all_orientations_every_point_of_the_grid.png");
    const std::string sep = "   ";
    std::vector<double> tops;
    for (size_t block = 0;; ++block) {
      const std::vector<double> t = blockTemperatures(rows, block, sep);
      if (t.empty()) break;
      expectEveryStepOfTheGrid(t, 10.0, "block " + std::to_string(block));
      tops.push_back(t.back());
    }
    ASSERT_GE(tops.size(), 6u);
    for (double top : {140.00, 170.33, 242.33, 278.33, 296.33, 386.33})
      EXPECT_NE(std::find(tops.begin(), tops.end(), top), tops.end()) << "no block ends at " << top;
  });
}

// The Display of one isobar with an increment of 1 F, which gives the
// table its steps (more than the hundred rows a table has at least): it
// ended 138.73 -> 140.00 for the grid's 139.73.
TEST_F(OrientationsOnTheDatabase, DisplayWithAnIncrementHoldsEveryPointOfTheGridAndThenTheTop) {
  __global_unitsIndexClass.setUnitIndex(UnitsNamesEnums::TEMPERATURE_FAMILY, UnitsNamesEnums::FAHRENHEIT);
  openSheet([&](FXTopWindow* modal) {
    auto* sheet = static_cast<MaterialDataForm*>(modal);
    chooseLiquidDensity(sheet);
    click(sheet->getOrientationButton(0));  // 1 bar
    ASSERT_TRUE(sheet->getOrientationButton(0)->getCheck());
    MD::expect("IterationDialog", typeIncrementAndAccept("1"));
    press(sheet->getDisplayButton());
    ASSERT_EQ(MD::pending(), 0);
    const std::string text = dataTab(sheet);
    FXText* shown = sheet->getText(MaterialDataForm::DATA_TAB);
    shown->setTopLine(shown->getLength());  // the top of the table in sight
    showDataTabOf(sheet);
    GuiTest::screenshotWhenAsked("display_every_point_of_the_grid.png");
    std::vector<double> t;
    for (const std::string& line : linesOf(text)) t.push_back(std::atof(line.c_str()));
    ASSERT_GT(t.size(), 100u) << text;
    EXPECT_NEAR(t.front(), 31.73, 1e-9);
    EXPECT_NEAR(t.back(), 140.00, 1e-9);
    EXPECT_NEAR(t[t.size() - 2], 139.73, 1e-9);
    expectEveryStepOfTheGrid(t, 1.0, "1 bar");
  });
}
