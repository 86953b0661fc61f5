// Drawing a plot of 5 curves of 500 points each at 1x onto a 630 x 440
// canvas, the server's drawing included; the goal is one frame (16 ms).
// Needs an X display (DISPLAY), e.g. under xvfb-run; fails without one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "plot/MakePlotImage.h"

namespace {

// Opened as the window tests open theirs (FXApp::init connects to $DISPLAY);
// without a display the benchmark ends with an error instead of measuring
// nothing: FXApp::openDisplay() alone, before init, connects to none.
FXApp* displayApp() {
  static FXApp* app = nullptr;
  if (!app) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
      std::fprintf(stderr, "PlotRenderBench: no X display (DISPLAY is not set); run it under "
                           "xvfb-run or tests/support/with_display.sh\n");
      std::exit(1);
    }
    static int argc = 1;
    static char name[] = "PlotRenderBench";
    static char* argv[] = {name, nullptr};
    app = new FXApp("PlotRenderBench", "VORU");
    app->init(argc, argv);  // ends the program with a message when the display does not open
    app->create();
  }
  return app;
}

FXArray<PlotData> fiveCurves() {
  FXArray<PlotData> list;
  for (int c = 0; c < 5; ++c) {
    FXArray<double> x, y;
    for (int i = 0; i < 500; ++i) {
      const double t = 300 + 1200.0 * i / 499;
      x.append(t);
      y.append(400 - 0.1 * t + 20 * c + 5 * std::sin(t / 50));
    }
    list.append(PlotData(c, 0, 0, 0, -1, x, y));
  }
  return list;
}

void BM_PlotFiveCurves(benchmark::State& state) {
  FXApp* app = displayApp();
  FXFont font(app, "helvetica", 12);
  font.create();
  FXImage canvas(app, nullptr, 0, 630, 440);
  canvas.create();
  MakePlotImage plot(app, true, &font, "Temperature (K)", "Thermal Conductivity (W/(m-K))", 0, 1, PlotOptions());
  plot.passXYData(fiveCurves());
  for (auto _ : state) {
    plot.makePlot(&canvas, 1);
    app->flush(true);  // wait for the server to finish drawing
  }
}
BENCHMARK(BM_PlotFiveCurves)->Unit(benchmark::kMillisecond);

}  // namespace
