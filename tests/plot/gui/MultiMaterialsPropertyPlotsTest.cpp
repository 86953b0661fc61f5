// The multi-plot dialog on the test display: a property with two curves is
// enabled and selected, and its plot opens the multi-curve window with the
// curves the numeric engine samples under the user's iteration settings.
#include <gtest/gtest.h>

#include <functional>

#include "catalog/OutputOptions.h"
#include "numeric/GetNumericData.h"
#include "plot/MultiMaterialsPropertyPlots.h"
#include "plot/MultiPlotWindow.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"

namespace {
constexpr int CONDUCTIVITY = 1, DENSITY = 0;
const UIColorsStruct THEME = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(90, 90, 90),
                              FXRGB(250, 250, 250), FXRGB(220, 255, 220)};
const double RANGE[2] = {300, 900};
const double FALLING[2] = {900, 300};

Material withConductivity(long id, const char* name, double k, const double* bounds = RANGE) {
  FXString eq[1];
  eq[0].format("%g - 0.05*x", k);
  Material m;
  m.setUniqueID(id);
  m.setDisplayName(name);
  m.setData(CONDUCTIVITY, 0, "solid", "", "", Composition(), 293.15, 1, EquationTypeEnums::POLYNOMINAL, bounds, eq, 0,
            "948");
  return m;
}

FXArray<Material> setOf(const std::vector<Material>& list) {
  FXArray<Material> set;
  for (const Material& m : list) set.append(m);
  return set;
}

// Runs `check` on a shown dialog given the set, the iteration settings and
// the caller's data-sheet record.
void withDialog(const FXArray<Material>& set, const IterationOptions& iteration, MaterialDataFormOptions& form,
                const std::function<void(MultiMaterialsPropertyPlots&)>& check) {
  FXMainWindow* owner = GuiTest::openOwnerWindow(0, 0, 100, 100);
  {
    MultiMaterialsPropertyPlots dialog(owner, THEME, ProgramOSTypes::THIS_PLATFORM, "");
    MultiMaterialsPropertyPlotsOptions record;
    UnitOptions units;
    dialog.setData(set, false, false, false, false, &units, &record, PlotOptions(), iteration, &form, 100);
    ModalDriver::reset();
    dialog.create();
    dialog.show(PLACEMENT_SCREEN);
    GuiTest::runEventsFor(300);
    check(dialog);
  }
  delete owner;
}
}  // namespace

TEST(MultiMaterialsPropertyPlotsGui, TwoCurvesEnableThePropertyAndOpenThePlot) {
  MaterialDataFormOptions form;
  form.iMaterialProperty = DENSITY;
  form.iPhaseToGetDataFor = 3;
  form.iOrientationToGetDataFor = 2;
  // The user's increment of 1 K gives one point per kelvin.
  IterationOptions iteration;
  iteration.temperatureIncrementForData = 1.0;
  const FXArray<Material> set = setOf({withConductivity(1, "Copper", 420), withConductivity(2, "Silver", 450)});
  withDialog(set, iteration, form, [&](MultiMaterialsPropertyPlots& dialog) {
    EXPECT_EQ(form.iMaterialProperty, CONDUCTIVITY);
    EXPECT_TRUE(dialog.propertyRadio(CONDUCTIVITY)->isEnabled());
    EXPECT_FALSE(dialog.propertyRadio(DENSITY)->isEnabled());
    EXPECT_STREQ(dialog.getCountLabel()->getText().text(), "(2 curves available)");
    int rows = -1;
    std::vector<double> firstX, firstY;
    ModalDriver::expect("MultiPlotWindow", [&](FXTopWindow* m) {
      const MultiPlotCurveTree& tree = static_cast<MultiPlotWindow*>(m)->curveTree();
      rows = tree.numCurveRows();
      if (tree.numCurves() > 0)
        for (FXlong i = 0; i < tree.curve(0).numPoints; ++i) {
          firstX.push_back(tree.curve(0).X[i]);
          firstY.push_back(tree.curve(0).Y[i]);
        }
      ModalDriver::cancel(m);
    });
    GuiTest::screenshotWhenAsked("multi_plot_dialog.png");
    dialog.handle(&dialog, FXSEL(SEL_COMMAND, MultiMaterialsPropertyPlots::ID_MULTI_PLOT), nullptr);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    // The remembered phase and orientation are the caller's as before.
    EXPECT_EQ(form.iPhaseToGetDataFor, 3);
    EXPECT_EQ(form.iOrientationToGetDataFor, 2);

    // The first curve is the engine's sampling of Copper's set.
    const FXString eq[1] = {"420 - 0.05*x"};
    GetNumericData engine(OutputOptions(), iteration, form, eq, RANGE, 293.0, 1, EquationTypeEnums::POLYNOMINAL, true,
                          false, 293.0, false, FXString(), false, false, 0.33, false);
    FXArray<double> x, y;
    ASSERT_TRUE(engine.getResults(&x, &y));
    EXPECT_EQ(x.no(), 601);
    ASSERT_EQ(firstX.size(), (size_t)x.no());
    for (FXint i = 0; i < x.no(); ++i) {
      EXPECT_EQ(firstX[(size_t)i], x[i]) << i;
      EXPECT_EQ(firstY[(size_t)i], y[i]) << i;
    }
  });
}

// A set the engine cannot sample counts for the radio but gives no curve, so
// two counted sets can still end in the data error.
TEST(MultiMaterialsPropertyPlotsGui, ASetWithoutPointsLeavesOneCurveAndTheDataError) {
  MaterialDataFormOptions form;
  const FXArray<Material> set =
      setOf({withConductivity(1, "Copper", 420), withConductivity(2, "Silver", 450, FALLING)});
  withDialog(set, IterationOptions(), form, [&](MultiMaterialsPropertyPlots& dialog) {
    ASSERT_EQ(form.iMaterialProperty, CONDUCTIVITY);
    EXPECT_STREQ(dialog.getCountLabel()->getText().text(), "(2 curves available)");
    std::string message;
    ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
      message = ModalDriver::textOf(box);
      box->handle(box, FXSEL(SEL_COMMAND, FXMessageBox::ID_CLICKED_OK), nullptr);
    });
    dialog.handle(&dialog, FXSEL(SEL_COMMAND, MultiMaterialsPropertyPlots::ID_MULTI_PLOT), nullptr);
    EXPECT_NE(message.find("Only 1 dataset was found."), std::string::npos) << message;
    EXPECT_EQ(ModalDriver::unexpected(), 0);
    EXPECT_EQ(ModalDriver::pending(), 0);
  });
}
