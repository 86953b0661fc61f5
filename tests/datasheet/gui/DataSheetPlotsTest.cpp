// Built-in data sets of Hiperco 50 alloy plotted from the data sheet in the
// plot window, as the user sees them: one room-temperature value opens its
// plot and shows the point; the B-H curve's axes keep a label at every tick.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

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

// A material of the built-in data: the cobalt irons (Hiperco 50 alloy
// among them) and the A182 forging steels.
const Material* builtInMaterial(const char* fullName) {
  static FXArray<Material> materials;
  static long loaded = DataTest::load(materials, {"zDefineMagneticAlloysP05", "zDefineFeAlloysP025"});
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

class DataSheetPlots : public DataSheetFixture {
protected:
  DataSheetPlots() {
    launcher = &plotWindows;
    output.showLowTemperatureDataWarning = false;
  }
  /// Plot data pressed on the sheet of the material, with the selected
  /// property, phase and orientation; `look` runs on the drawn window.
  void plot(const Material& m, const std::function<void(PlotWindow*, MakePlotImage*)>& look) {
    MaterialDataForm* sheet = openSheet(m);
    sheet->setPlotRecords(&plotOptions, nullptr);
    bool opened = false;
    ModalDriver::expect("PlotWindow", [&](FXTopWindow* modal) {
      opened = true;
      PlotWindow* window = static_cast<PlotWindow*>(modal);
      // The window makes its renderer when it first draws.
      if (GuiTest::runUntilMappedAndIdle(
              window, [window]() { return window->getRenderer() && window->getRenderer()->plotHasBeenMade(); }))
        look(window, window->getRenderer());
      else
        ADD_FAILURE() << "the plot was not drawn";
      ModalDriver::cancel(modal);
    });
    sheet->handle(sheet->getPlotButton(), FXSEL(SEL_COMMAND, MaterialDataForm::ID_PLOT), nullptr);
    EXPECT_TRUE(opened) << "no plot window";
    EXPECT_EQ(ModalDriver::pending(), 0);
    delete sheet;
  }
  PlotWindowOpener plotWindows;
  PlotOptions plotOptions;
};

}  // namespace

TEST_F(DataSheetPlots, ARoomTemperatureValueOpensItsPlotWindowWithThePointDrawn) {
  const Material* hiperco = builtInMaterial("Hiperco 50 alloy");
  ASSERT_NE(hiperco, nullptr);
  const int phase = roomTemperaturePhase(*hiperco, P::ELECTRICAL_RESISTIVITY);
  ASSERT_GE(phase, 0);
  options.iMaterialProperty = P::ELECTRICAL_RESISTIVITY;
  options.iPhaseToGetDataFor = phase;
  options.iOrientationToGetDataFor = -1;
  plot(*hiperco, [](PlotWindow* window, MakePlotImage* r) {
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
  });
}

TEST_F(DataSheetPlots, TheBHCurveKeepsBothLabelsOfItsOneDecadeAxis) {
  const Material* hiperco = builtInMaterial("Hiperco 50 alloy");
  ASSERT_NE(hiperco, nullptr);
  options.iMaterialProperty = P::MAGNETIC_FLUX_DENSITY_B;
  options.iPhaseToGetDataFor = 0;
  options.iOrientationToGetDataFor = 0;
  plot(*hiperco, [](PlotWindow*, MakePlotImage* r) {
    GuiTest::screenshotWhenAsked("plot_hiperco_b_h.png");
    std::vector<std::string> y, x;
    for (const MakePlotImage::DrawnLabel& l : r->getDrawnLabels()) {
      if (l.axis == 1) y.push_back(l.text.text());
      if (l.axis == 0) x.push_back(l.text.text());
    }
    // A logarithmic flux density over one decade, from 10^0 to 10^1 T,
    // against a field over three, 10^2 to 10^5 A/m.
    bool xLog = false, yLog = false;
    r->getAxisTypes(xLog, yLog);
    EXPECT_TRUE(xLog && yLog);
    EXPECT_EQ(y, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(x, (std::vector<std::string>{"2", "3", "4", "5"}));
    // The lowest Y label and the first X label, where the axes meet, both
    // drawn and apart.
    const std::vector<MakePlotImage::DrawnLabel>& drawn = r->getDrawnLabels();
    const MakePlotImage::DrawnLabel *lowest = nullptr, *first = nullptr;
    for (const MakePlotImage::DrawnLabel& l : drawn) {
      if (l.axis == 1 && !lowest) lowest = &l;
      if (l.axis == 0 && !first) first = &l;
    }
    ASSERT_TRUE(lowest && first);
    EXPECT_LE(lowest->y + lowest->height, first->y) << "10^0 over 10^2";
  });
}

