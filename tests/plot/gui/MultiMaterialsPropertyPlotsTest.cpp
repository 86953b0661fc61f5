// The multi-plot dialog on the test display: a property with two curves is
// enabled and selected, and its plot opens the multi-curve window.
#include <gtest/gtest.h>

#include "plot/MultiMaterialsPropertyPlots.h"
#include "plot/MultiPlotWindow.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"

namespace {
constexpr int CONDUCTIVITY = 1, DENSITY = 0;
const UIColorsStruct THEME = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(90, 90, 90),
                              FXRGB(250, 250, 250), FXRGB(220, 255, 220)};

Material withConductivity(long id, const char* name, double k) {
  const double x[2] = {300, 900};
  FXString eq[1];
  eq[0].format("%g - 0.05*x", k);
  Material m;
  m.setUniqueID(id);
  m.setDisplayName(name);
  m.setData(CONDUCTIVITY, 0, "solid", "", "", Composition(), 293.15, 1, EquationTypeEnums::POLYNOMINAL, x, eq, 0,
            "948");
  return m;
}
}  // namespace

TEST(MultiMaterialsPropertyPlotsGui, TwoCurvesEnableThePropertyAndOpenThePlot) {
  FXMainWindow* owner = GuiTest::openOwnerWindow(0, 0, 100, 100);
  {
    MultiMaterialsPropertyPlots dialog(owner, THEME, ProgramOSTypes::THIS_PLATFORM, "");
    MultiMaterialsPropertyPlotsOptions record;
    UnitOptions units;
    int selected = DENSITY;
    bool showUnits = false;
    const std::vector<Material> set = {withConductivity(1, "Copper", 420), withConductivity(2, "Silver", 450)};
    dialog.setData(set, false, false, false, false, &units, &record, PlotOptions(), &selected, &showUnits, 100);
    EXPECT_EQ(selected, CONDUCTIVITY);
    EXPECT_TRUE(dialog.propertyRadio(CONDUCTIVITY)->isEnabled());
    EXPECT_FALSE(dialog.propertyRadio(DENSITY)->isEnabled());
    EXPECT_STREQ(dialog.getCountLabel()->getText().text(), "(2 curves available)");
    ModalDriver::reset();
    int rows = -1;
    ModalDriver::expect("MultiPlotWindow", [&](FXTopWindow* m) {
      rows = static_cast<MultiPlotWindow*>(m)->curveTree().numCurveRows();
      ModalDriver::cancel(m);
    });
    dialog.create();
    dialog.show(PLACEMENT_SCREEN);
    GuiTest::runEventsFor(300);
    GuiTest::screenshotWhenAsked("multi_plot_dialog.png");
    dialog.handle(&dialog, FXSEL(SEL_COMMAND, MultiMaterialsPropertyPlots::ID_MULTI_PLOT), nullptr);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
  }
  delete owner;
}
