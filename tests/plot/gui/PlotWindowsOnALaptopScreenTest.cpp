// The plot windows and their dialogs as the program opens them on a 1366 x
// 768 screen (the ctest part plot_gui_screen1366x768): each fits the screen
// or scrolls to every control, and its closing button (or close box) shows
// and closes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/DefinePropNames.h"
#include "plot/MultiMaterialsPropertyPlots.h"
#include "plot/MultiPlotWindow.h"
#include "plot/PlotTestCurves.h"
#include "plot/PlotWindow.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ScreenReachSupport.h"
#include "support/ServerWheel.h"

using PlotTest::samplePoints;

namespace {

constexpr int THERMAL_CONDUCTIVITY = 1;
const UIColorsStruct THEME = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(90, 90, 90), FXRGB(250, 250, 250),
                              FXRGB(220, 255, 220)};

class Screen1366x768 : public ScreenReach::OnALaptopScreen {};

FXArray<PlotData> materialCurves(int count) {
  FXArray<PlotData> c;
  const FXArray<double> x = samplePoints(300, 1200, 40, false);
  for (int m = 0; m < count; ++m) {
    FXArray<double> y;
    for (FXint i = 0; i < x.no(); ++i) y.append(100 + 10 * m - 0.02 * (x[i] - 300));
    const FXString name = FXString().format("Alloy %d", m);
    c.append(PlotData(0, 10 + m, 0, 0, -1, x, y, false, name, name, "solid", "", "A handbook", "", "annealed"));
  }
  return c;
}

Material withConductivity(long id, const char* name, int secondProperty = -1) {
  const double range[2] = {300, 900};
  const FXString eq[1] = {"420 - 0.05*x"};
  Material m;
  m.setUniqueID(id);
  m.setDisplayName(name);
  for (int p : {THERMAL_CONDUCTIVITY, secondProperty})
    if (p >= 0)
      m.setData(p, 0, "solid", "", "", Composition(), 293.15, 1, EquationTypeEnums::POLYNOMINAL, range, eq, 0, "948");
  return m;
}

// The first shown radio of the window's tree whose text begins with `text`.
FXRadioButton* radioOf(FXWindow* tree, const FXString& text) {
  for (FXWindow* c = tree->getFirst(); c; c = c->getNext()) {
    if (!c->shown()) continue;
    if (c->isMemberOf(FXMETACLASS(FXRadioButton)) && static_cast<FXRadioButton*>(c)->getText().find(text) == 0)
      return static_cast<FXRadioButton*>(c);
    if (FXRadioButton* found = radioOf(c, text)) return found;
  }
  return nullptr;
}

}  // namespace

// The plot window at its first size, and the axis options, axis range and
// image size dialogs opened from it.
TEST_F(Screen1366x768, PlotWindowAndItsAxisDialogsFitTheScreen) {
  PlotOptions options;
  OutputOptions output;
  const FXArray<double> x = PlotTest::values({100, 200, 300, 400, 500, 600, 700});
  const FXArray<double> y = PlotTest::values({480, 450, 420, 400, 390, 380, 370});
  std::unique_ptr<PlotWindow> window(new PlotWindow(owner, x, y, "Copper", "solid", "", "", 0, THERMAL_CONDUCTIVITY,
                                                    THEME, true, ProgramOSTypes::THIS_PLATFORM, &options, &output));
  window->setData(false, "/tmp");
  ScreenReach::opensFitsAndCloses(
      "PlotWindow", nullptr, "plot_window_1366x768.png", [&] { window->execute(PLACEMENT_OWNER); },
      [&](FXTopWindow* w) {
        ScreenReach::opensFitsAndCloses("PlotAxisOptions", "Close", "plot_axis_options_1366x768.png", [&] {
          w->handle(w, FXSEL(SEL_COMMAND, PlotWindow::ID_AXIS_OPTIONS), nullptr);
        });
        ScreenReach::opensFitsAndCloses("PlotAxisRange", "Cancel", "plot_axis_range_1366x768.png",
                                        [&] { w->handle(w, FXSEL(SEL_COMMAND, PlotWindow::ID_SET_LIMITS), nullptr); });
        ScreenReach::opensFitsAndCloses("FXDialogBox", "Cancel", "plot_image_size_1366x768.png",
                                        [&] { w->handle(w, FXSEL(SEL_COMMAND, PlotWindow::ID_IMAGE_SIZE), nullptr); });
      });
}

// The multi-curve window opened at its stored 1300 x 800.
TEST_F(Screen1366x768, MultiCurvePlotFitsTheScreen) {
  MultiMaterialsPropertyPlotsOptions record;
  std::unique_ptr<MultiPlotWindow> window(new MultiPlotWindow(owner, materialCurves(30), THERMAL_CONDUCTIVITY, false,
                                                              ProgramOSTypes::THIS_PLATFORM, OutputOptions(),
                                                              PlotOptions(), THEME, ""));
  window->setData(&record, "/tmp", 0);
  ScreenReach::opensFitsAndCloses("MultiPlotWindow", "Close", "multi_plot_window_1366x768.png",
                                  [&] { window->execute(PLACEMENT_OWNER); });
}

TEST_F(Screen1366x768, MultiPlotDialogFitsTheScreen) {
  FXArray<Material> set;
  set.append(withConductivity(1, "Copper"));
  set.append(withConductivity(2, "Silver"));
  MaterialDataFormOptions form;
  MultiMaterialsPropertyPlots dialog(owner, THEME, ProgramOSTypes::THIS_PLATFORM, "");
  MultiMaterialsPropertyPlotsOptions record;
  UnitOptions units;
  dialog.setData(set, false, false, false, false, &units, &record, PlotOptions(), IterationOptions(), &form, 100);
  ScreenReach::opensFitsAndCloses("MultiMaterialsPropertyPlots", "Close", "multi_plot_dialog_1366x768.png",
                                  [&] { dialog.execute(PLACEMENT_OWNER); });
}

// At a 12-point program font the dialog's five columns of properties were
// wider than the screen: narrowed to it, the last column stood past its
// edge.  They scroll sideways under the wheel, and a property of that
// column is chosen with a click.
TEST_F(Screen1366x768, MultiPlotDialogAtALargeFontScrollsToEveryProperty) {
  ASSERT_TRUE(ServerWheel::available(GuiTest::app())) << "the X server takes no XTEST input";
  ScreenReach::ProgramFont large(12);
  // The first property of the last column of five.
  const int lastColumn = DefinePropNames::propertyOrderInUI[4];
  FXArray<Material> set;
  set.append(withConductivity(1, "Copper", lastColumn));
  set.append(withConductivity(2, "Silver", lastColumn));
  MaterialDataFormOptions form;
  form.iMaterialProperty = THERMAL_CONDUCTIVITY;
  MultiMaterialsPropertyPlots dialog(owner, THEME, ProgramOSTypes::THIS_PLATFORM, "");
  MultiMaterialsPropertyPlotsOptions record;
  UnitOptions units;
  dialog.setData(set, false, false, false, false, &units, &record, PlotOptions(), IterationOptions(), &form, 100);
  bool shown = false;
  ScreenReach::opensFitsAndCloses(
      "MultiMaterialsPropertyPlots", "Close", "multi_plot_dialog_12pt_1366x768.png",
      [&] { dialog.execute(PLACEMENT_OWNER); },
      [&](FXTopWindow* w) {
        FXRadioButton* radio = radioOf(w, DefinePropNames::propName(4, lastColumn));
        ASSERT_NE(radio, nullptr);
        EXPECT_FALSE(radio->getCheck());
        EXPECT_FALSE(ScreenReach::showsWhole(radio));
        shown = ScreenReach::wheelIntoView(static_cast<FXScrollWindow*>(radio->getParent()->getParent()), radio);
        GuiTest::screenshotWhenAsked("multi_plot_dialog_12pt_1366x768_scrolled.png");
        if (shown) GuiTest::clickPointer(radio, radio->getWidth() / 2, radio->getHeight() / 2);
        GuiTest::runEventsFor(50);
      });
  EXPECT_TRUE(shown);
  EXPECT_EQ(form.iMaterialProperty, lastColumn);
}
