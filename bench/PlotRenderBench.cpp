// Drawing a plot of 5 curves of 500 points each at 1x onto a 630 x 440
// canvas, the server's drawing included; the goal is one frame (16 ms).
// Needs an X display (DISPLAY), e.g. under xvfb-run.
#include <benchmark/benchmark.h>

#include <cmath>

#include "plot/MakePlotImage.h"

namespace {

FXApp* displayApp() {
  static FXApp* app = nullptr;
  static bool tried = false;
  if (!tried) {
    tried = true;
    static int argc = 1;
    static char name[] = "PlotRenderBench";
    static char* argv[] = {name, nullptr};
    app = new FXApp("PlotRenderBench", "VORU");
    if (!app->openDisplay()) {
      delete app;
      app = nullptr;
    } else {
      app->init(argc, argv, false);
      app->create();
    }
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
  if (!app) {
    state.SkipWithError("no X display");
    return;
  }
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
