// A data set of one room-temperature value plotted from the data sheet: the
// plot window opens on it and shows the point, as it does for a curve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "datasheet/MaterialDataForm.h"
#include "datasheet/PlotWindowOpener.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "plot/MakePlotImage.h"
#include "plot/PlotWindow.h"
#include "support/DataTestSupport.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "tests/datasheet/gui/DataSheetFixture.h"

namespace {

using P = DefinePropNames;

// The cobalt irons of the built-in data, Hiperco 50 alloy among them.
const Material* builtInMaterial(const char* fullName) {
  static FXArray<Material> materials;
  static long loaded = DataTest::load(materials, {"zDefineMagneticAlloysP05"});
  for (long i = 0; i < loaded; ++i)
    if (materials[i].getFullName() == fullName) return &materials[i];
  return nullptr;
}

// The phase whose data set is one room-temperature value (the sheet
// shows it as "(RT) solid").
int roomTemperaturePhase(const Material& m, int property) {
  const Property* p = m.getProperty(property);
  for (int q = 0; p && q < DataSheetSelection::NUM_PHASES; ++q)
    if (p->getPhase(q) && p->getPhase(q)->isSinglePointData() && p->getPhase(q)->getName() == "solid") return q;
  return -1;
}

class OnePointPlot : public DataSheetFixture {
protected:
  OnePointPlot() { launcher = &plotWindows; }
  PlotWindowOpener plotWindows;
};

}  // namespace

TEST_F(OnePointPlot, ARoomTemperatureValueOpensItsPlotWindowWithThePointDrawn) {
  const Material* hiperco = builtInMaterial("Hiperco 50 alloy");
  ASSERT_NE(hiperco, nullptr);
  const int phase = roomTemperaturePhase(*hiperco, P::ELECTRICAL_RESISTIVITY);
  ASSERT_GE(phase, 0);
  options.iMaterialProperty = P::ELECTRICAL_RESISTIVITY;
  options.iPhaseToGetDataFor = phase;
  options.iOrientationToGetDataFor = -1;
  output.showLowTemperatureDataWarning = false;
  MaterialDataForm* sheet = openSheet(*hiperco);
  bool opened = false;
  ModalDriver::expect("PlotWindow", [&](FXTopWindow* modal) {
    opened = true;
    PlotWindow* window = static_cast<PlotWindow*>(modal);
    MakePlotImage* r = window->getRenderer();
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window, [&]() { return r && r->plotHasBeenMade(); }));
    GuiTest::screenshotWhenAsked("plot_one_room_temperature_value.png");
    const PlotScales& s = r->getScales();
    ASSERT_EQ(s.curves.size(), 1u);
    ASSERT_EQ(s.curves[0].numPoints, 1);
    // The point lies inside the axes, which stand around it.
    double x0, x1, y0, y1, left, right, bottom, top;
    r->getAxisMinMax(x0, x1, y0, y1);
    r->getDrawingParameters(left, right, bottom, top);
    const double x = s.curves[0].plottedX[0], y = s.curves[0].plottedY[0];
    EXPECT_LT(x0, x);
    EXPECT_LT(x, x1);
    EXPECT_LT(y0, y);
    EXPECT_LT(y, y1);
    // On the screen, a dot of the data line's colour marks it.
    const int px = (int)(left + (x - x0) * (right - left) / (x1 - x0));
    const int py = (int)(bottom - (y - y0) * (bottom - top) / (y1 - y0));
    EXPECT_EQ(GuiTest::pixelOnScreen(window->getCanvas(), px, py), r->getDataLineColor()) << px << ", " << py;
    EXPECT_EQ(GuiTest::pixelOnScreen(window->getCanvas(), px + 20, py), FXRGB(255, 255, 255));
    ModalDriver::cancel(modal);
  });
  sheet->handle(sheet->getPlotButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_PLOT), nullptr);
  EXPECT_TRUE(opened);
  EXPECT_EQ(ModalDriver::pending(), 0);
  delete sheet;
}
