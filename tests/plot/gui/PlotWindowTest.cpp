// The single-curve plot window on the test display: the plot survives being
// covered by another window, a click between two points shows the left
// one, the points file and the saved image, and the axis options dialog.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "plot/PlotAxisOptions.h"
#include "plot/PlotAxisRange.h"
#include "plot/PlotAxisRangeInput.h"
#include "plot/PlotTestCurves.h"
#include "plot/PlotWindow.h"
#include "plot/PlotWindowGeometry.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "utilities/Utilities_voru.h"

using PlotTest::values;

namespace {

// Builds a real plot window over seven copper-like points, or 501 in the wheel test, sends it FOX
// messages directly through handle(), and checks the renderer, the options record, the written
// files or the pixels on the screen. Fixture holds the window together with the records it is
// given pointers to. Commands that open a modal dialog do not return until it closes, so each test
// first queues callbacks with ModalDriver::expect; these run while the dialog is open, and a
// callback may queue further ones for the boxes it causes. ModalDriver keeps its queue and
// counters outside the fixture, so dialog tests start with reset().
constexpr int THERMAL_CONDUCTIVITY = 1;
constexpr int X0 = 60, Y0 = 60, W = 630, H = 440;
const UIColorsStruct THEME = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(90, 90, 90),
                              FXRGB(250, 250, 250), FXRGB(220, 255, 220)};

// The window gets raw pointers to options and output and still writes to options while it is being
// destroyed, so both records must outlive it. A test may change the records after construction,
// before it sends the command that reads them.
struct Fixture {
  FXMainWindow* owner = GuiTest::openOwnerWindow(0, 0, 100, 100);
  PlotOptions options;
  OutputOptions output;
  std::unique_ptr<PlotWindow> window;

  explicit Fixture(const FXArray<double>& x, const FXArray<double>& y) {
    options.userPlotWidth = W;
    options.userPlotHeight = H;
    options.showDataPointValuesInPlot = true;
    window.reset(new PlotWindow(owner, x, y, "Copper", "solid", "", "", 0, THERMAL_CONDUCTIVITY, THEME,
                                true, ProgramOSTypes::THIS_PLATFORM, &options, &output));
    window->setData(false, "/tmp");
    window->create();
    window->position(X0, Y0, W, H);
    window->show();
    // Showing a window only asks the server for it; the event loop has to run before the canvas is
    // mapped and painted, and the tests read pixels and axis parameters right after construction.
    GuiTest::runEventsFor(400);
  }
  ~Fixture() {
    // The plot window goes before the owner it was opened on. A test may already have reset it, in
    // which case this does nothing.
    window.reset();
    delete owner;
  }
};

// The two lists pair up by index: index 2 is 300 with 420, which the click test relies on.
FXArray<double> sevenTemperatures() { return values({100, 200, 300, 400, 500, 600, 700}); }
FXArray<double> sevenConductivities() { return values({480, 450, 420, 400, 390, 380, 370}); }

// How many pixels of the canvas, as the screen shows it, have the colour.
int pixelsOnScreen(FXCanvas* canvas, FXColor color) {
  const int w = canvas->getWidth(), h = canvas->getHeight();
  // With no pixel data passed in, IMAGE_OWNED makes the image allocate its own buffer, and
  // IMAGE_KEEP holds on to it after create(), so that restore() has somewhere to put the pixels
  // and getPixel() can read them.
  FXImage image(GuiTest::app(), nullptr, IMAGE_KEEP | IMAGE_OWNED, w, h);
  image.create();
  {
    // The inner scope ends the drawing context before the image is read back. The copy is taken
    // from the canvas on the display, not from the renderer, so parts hidden by another window do
    // not bring their curve pixels along.
    FXDCWindow dc(&image);
    dc.drawArea(canvas, 0, 0, w, h, 0, 0);
  }
  // Fetches the server's pixels into the client buffer; without it getPixel() would see the buffer
  // as it was allocated, not the copied canvas.
  image.restore();
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) n += image.getPixel(x, y) == color;
  return n;
}

// Binary mode keeps the bytes as written, which the BMP header and the newline count need. A file
// that cannot be opened gives an empty string, so the callers' content checks fail.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(PlotWindowGui, PlotIsStillThereAfterAnotherWindowCoveredIt) {
  Fixture f(sevenTemperatures(), sevenConductivities());
  const FXColor red = PlotOptions::PLOT_LINE_COLORS[0];
  ASSERT_TRUE(f.window->getRenderer());
  const int before = pixelsOnScreen(f.window->getCanvas(), red);
  // Guards the later comparisons: with no curve drawn at first, 0 before and 0 after would count
  // as a plot that survived. At least 51 pixels also makes the covered limit, before / 10, 5 or
  // more.
  ASSERT_GT(before, 50);
  GuiTest::screenshotWhenAsked("plot_window_single.png");
  // Same corner as the plot window but 40 pixels larger each way, so the cover reaches past its
  // right and bottom edges.
  FXMainWindow cover(GuiTest::app(), "cover", nullptr, nullptr, DECOR_NONE, X0, Y0, W + 40, H + 40);
  cover.setBackColor(FXRGB(0, 160, 0));
  cover.create();
  cover.show();
  GuiTest::runEventsFor(300);
  EXPECT_LT(pixelsOnScreen(f.window->getCanvas(), red), before / 10);  // really covered
  cover.hide();
  GuiTest::runEventsFor(400);
  // The count must match exactly, so a partly repainted curve fails too.
  EXPECT_EQ(pixelsOnScreen(f.window->getCanvas(), red), before);
}

TEST(PlotWindowGui, ClickBetweenTheThirdAndFourthPointShowsTheThird) {
  Fixture f(sevenTemperatures(), sevenConductivities());
  MakePlotImage* r = f.window->getRenderer();
  ASSERT_TRUE(r);
  double xMin, xMax, yMin, yMax, left, right, bottom, top;
  r->getAxisMinMax(xMin, xMax, yMin, yMax);
  r->getDrawingParameters(left, right, bottom, top);
  // 390 K lies nearer the 4th point (400 K) than the 3rd (300 K).
  FXEvent event;
  // Turns 390 K into a pixel column by its share of the axis range; adding 0.5 before the cast
  // rounds to the nearest pixel. On an axis from 100 to 700 the share would be 290 / 600, about
  // 0.48 of the box width.
  event.win_x = (FXint)(left + (390.0 - xMin) / (xMax - xMin) * (right - left) + 0.5);
  event.win_y = (FXint)((top + bottom) / 2);
  f.window->handle(f.window->getCanvas(), FXSEL(SEL_LEFTBUTTONPRESS, PlotWindow::ID_CANVAS), &event);
  // Indexes count from 0, so 2 is the third point, 300 K with 420. Choosing the nearest point
  // would give 3.
  EXPECT_EQ(f.window->getCurrentPointIndex(), 2);
  EXPECT_STREQ(f.window->getValuesLabel()->getText().text(),
               Utilities_voru::getStringForPlotValue(THERMAL_CONDUCTIVITY, 300, 420).text());
  // Left of the plot box nothing changes.
  event.win_x = (FXint)left - 5;
  f.window->handle(f.window->getCanvas(), FXSEL(SEL_LEFTBUTTONPRESS, PlotWindow::ID_CANVAS), &event);
  EXPECT_EQ(f.window->getCurrentPointIndex(), 2);
}

TEST(PlotWindowGui, PointsFileHasOneLinePerPoint) {
  Fixture f(sevenTemperatures(), sevenConductivities());
  const std::string dir = ProgramRun::makeTempDir();
  f.output.directoryForUserDataFilesStr = dir.c_str();
  ModalDriver::reset();
  // Queued before the command is sent, because the file dialog runs inside handle() and must be
  // answered there.
  ModalDriver::expect("FXFileDialog", [&](FXTopWindow* m) { ModalDriver::chooseFile(m, dir + "/points.txt"); });
  f.window->handle(f.window.get(), FXSEL(SEL_COMMAND, PlotWindow::ID_WRITE_POINTS), nullptr);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  const std::string text = readFile(dir + "/points.txt");
  // One line is two 12-character numbers, a tab and a newline, 26 characters in all. Finding the
  // first point here also shows that no heading precedes the data.
  EXPECT_EQ(text.substr(0, 26), "1.000000e+02\t4.800000e+02\n");
  int lines = 0;
  // Counts newlines, so seven means that the last point's line is ended as well.
  for (char c : text) lines += c == '\n';
  EXPECT_EQ(lines, 7);
  // The chosen path is also kept in the options record.
  EXPECT_STREQ(f.options.plotFilePath.text(), (dir + "/points.txt").c_str());
}

TEST(PlotWindowGui, SavedImageIsDrawnAtTheScaleAndTheScreenKeepsItsPlot) {
  Fixture f(sevenTemperatures(), sevenConductivities());
  const std::string dir = ProgramRun::makeTempDir();
  f.options.imageOutputScaleFactorIndex = 1;  // 2x
  ModalDriver::reset();
  ModalDriver::expect("FXFileDialog", [&](FXTopWindow* m) { ModalDriver::chooseFile(m, dir + "/plot.bmp"); });
  f.window->handle(f.window.get(), FXSEL(SEL_COMMAND, PlotWindow::ID_SAVE_PLOT), nullptr);
  GuiTest::runEventsFor(300);
  const std::string bmp = readFile(dir + "/plot.bmp");
  // A BMP file's two headers take 54 bytes, so a larger file has pixel data too, and the reads at
  // 18 and 22 below stay inside the string.
  ASSERT_GT(bmp.size(), 54u);
  // Puts a 4-byte little-endian number together from the header: bytes E8 03 00 00 give 232 + 3 *
  // 256 = 1000. Going through unsigned char keeps bytes above 127 from turning negative.
  const auto field = [&](size_t at) {
    const unsigned char* u = (const unsigned char*)bmp.data() + at;
    return (int)(u[0] | (u[1] << 8) | (u[2] << 16) | (u[3] << 24));
  };
  EXPECT_EQ(field(18), 2 * f.window->getCanvas()->getWidth());
  // The sign of a BMP height only tells the row order, top-down when negative, so the size is
  // compared without it.
  EXPECT_EQ(std::abs(field(22)), 2 * f.window->getCanvas()->getHeight());
  // Saving at twice the size must not leave the canvas blank or without its curve.
  EXPECT_GT(pixelsOnScreen(f.window->getCanvas(), PlotOptions::PLOT_LINE_COLORS[0]), 50);
}

TEST(PlotWindowGui, AxisOptionsOnAnArrheniusPlotFallBackToProgramDecides) {
  Fixture f(sevenTemperatures(), sevenConductivities());
  // Set directly in the record, after the window was built, so only opening the dialog can correct
  // these two values.
  f.options.x_axisScaling = PlotOptions::AXIS_ARRHENIUS;
  f.options.x_axisSignificantFigsInPlot = 9;
  ModalDriver::reset();
  ModalDriver::expect("PlotAxisOptions", [&](FXTopWindow* m) {
    // These checks run while the dialog is open, so they show that the record was already changed
    // by then: the significant figures went from 9 to 2.
    EXPECT_EQ(f.options.x_axisScaling, 0);
    EXPECT_EQ(f.options.x_axisSignificantFigsInPlot, 2);
    // Ticking "Show log axis with base 10" writes the record at once.
    PlotAxisOptions* d = static_cast<PlotAxisOptions*>(m);
    // Flips the current state, so the record has to change whatever its default is. In FOX
    // setCheck() does not notify the target by default, hence the explicit command message below.
    d->logBase10Check()->setCheck(!f.options.logAxisWithBase10);
    const bool wanted = d->logBase10Check()->getCheck();
    d->handle(d->logBase10Check(), FXSEL(SEL_COMMAND, PlotAxisOptions::ID_OPTION), nullptr);
    EXPECT_EQ(f.options.logAxisWithBase10, wanted);
    ModalDriver::accept(m);
  });
  f.window->handle(f.window.get(), FXSEL(SEL_COMMAND, PlotWindow::ID_AXIS_OPTIONS), nullptr);
  // Nothing left in the queue means the dialog did open; otherwise the checks inside the callback
  // would have been skipped unnoticed.
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
}

TEST(PlotWindowGui, ArrheniusIsPutBackToLinearWhenTheWindowCloses) {
  Fixture f(sevenTemperatures(), sevenConductivities());
  f.window->handle(f.window.get(), FXSEL(SEL_COMMAND, PlotWindow::ID_ARRHENIUS), nullptr);
  EXPECT_EQ(f.options.x_axisScaling, PlotOptions::AXIS_ARRHENIUS);
  // Stores the window's present size in the options record, which the next line compares with the
  // real width.
  f.window->getData(nullptr);
  EXPECT_EQ(f.options.userPlotWidth, f.window->getWidth());
  // Destroys the window early, since the scaling is put back during destruction. The record
  // belongs to the fixture and can still be read afterwards.
  f.window.reset();
  EXPECT_EQ(f.options.x_axisScaling, PlotOptions::AXIS_LINEAR);
  EXPECT_EQ(f.options.x_axisSettings, 1);
}

TEST(PlotWindowGui, AxisRangeRefusesMinimumAtMaximumThenTakesGoodLimits) {
  Fixture f(sevenTemperatures(), sevenConductivities());
  ModalDriver::reset();
  bool stayedOpen = false;
  std::string refusal;
  ModalDriver::expect("PlotAxisRange", [&](FXTopWindow* m) {
    PlotAxisRange* d = static_cast<PlotAxisRange*>(m);
    d->field(0)->setText("10");
    d->field(1)->setText("10");
    // Queued from inside the outer callback, because the message box opens during the OK message
    // that follows, while the range dialog is still running.
    ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
      refusal = ModalDriver::textOf(box);
      ModalDriver::accept(box);
    });
    d->handle(d, FXSEL(SEL_COMMAND, PlotAxisRange::ID_OK), nullptr);
    // Read between the two OK messages: the first must leave the dialog open for the corrected
    // limits typed next.
    stayedOpen = d->shown();
    d->field(0)->setText("200");
    d->field(1)->setText("600");
    d->field(2)->setText("");  // left empty: the shown limit stays
    d->handle(d, FXSEL(SEL_COMMAND, PlotAxisRange::ID_OK), nullptr);
  });
  double yMinBefore, yMaxBefore, unused;
  // Taken before the command, as the Y limits to compare with once the dialog has closed.
  f.window->getRenderer()->getAxisMinMax(unused, unused, yMinBefore, yMaxBefore);
  f.window->handle(f.window.get(), FXSEL(SEL_COMMAND, PlotWindow::ID_SET_LIMITS), nullptr);
  EXPECT_NE(refusal.find("Check your min/max X values."), std::string::npos) << refusal;
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
  double xMin, xMax, yMin, yMax;
  f.window->getRenderer()->getAxisMinMax(xMin, xMax, yMin, yMax);
  // The axis may extend beyond the typed limits, so they are checked as bounds, not for equality.
  // The data spans 100 to 700, that is 600, so a span below 600 shows that the range did narrow.
  EXPECT_LE(xMin, 200);
  EXPECT_GE(xMax, 600);
  EXPECT_LT(xMax - xMin, 600);
  EXPECT_LE(yMin, yMinBefore + 1e-9);
}

// The limits dialog with limits typed as a user types them into the max X
// and the max Y field, the dialog opened anew for each: what the field shows
// and what OK says.  1e301 was taken: the X labels became a row of zeros
// running off the window, frame and curve vanished, and the dialog opened
// again showed a 300-digit number.  Then limits the axes can draw are taken,
// the frame and every label stay inside the plot, and the dialog shows them
// again in the axes' own formats.
TEST(PlotWindowGui, TypedLimitsTheAxesCannotDrawAreRefusedAndShownAgainInTheAxisFormats) {
  Fixture f(sevenTemperatures(), sevenConductivities());
  ModalDriver::reset();
  // Ten thousand nines are a well-formed number but far beyond the range of a double, so this
  // tries overflow without an exponent.
  const std::string digits(10000, '9');
  const std::string X = "Check your min/max X values.", Y = "Check your min/max Y values.";
  const std::string X_LIMITS = X + "\nThe X axis can show limits from -1e+15 to 1e+15, at least 1e-12 apart.";
  const std::string Y_LIMITS = Y + "\nThe Y axis can show limits from -1e+15 to 1e+15, at least 1e-12 apart.";
  const std::string TAKEN;  // no message: the field's limit stays and the dialog closes
  // Here `shown` is the field's text after the keys, which can differ from `typed`: the field
  // drops the letters of "12abc" and keeps "12", and it keeps nothing of "nan", which then acts
  // like an empty field. `says` is the expected message, empty when OK should close the dialog.
  struct Case {
    int field;
    std::string typed, shown, says;
  } cases[] = {
      {PlotAxisRangeInput::MAX_X, "1e999", "1e999", X_LIMITS}, {PlotAxisRangeInput::MAX_X, "-1e999", "-1e999", X_LIMITS},
      {PlotAxisRangeInput::MAX_X, "1e301", "1e301", X_LIMITS}, {PlotAxisRangeInput::MAX_X, "nan", "", TAKEN},
      {PlotAxisRangeInput::MAX_X, "", "", TAKEN},              {PlotAxisRangeInput::MAX_X, "12abc", "12", X},
      {PlotAxisRangeInput::MAX_X, "0", "0", X},                {PlotAxisRangeInput::MAX_X, digits, digits, X_LIMITS},
      {PlotAxisRangeInput::MAX_Y, "1e999", "1e999", Y_LIMITS}, {PlotAxisRangeInput::MAX_Y, "-1e999", "-1e999", Y_LIMITS},
      {PlotAxisRangeInput::MAX_Y, "1e301", "1e301", Y_LIMITS}, {PlotAxisRangeInput::MAX_Y, "nan", "", TAKEN},
      {PlotAxisRangeInput::MAX_Y, "", "", TAKEN},              {PlotAxisRangeInput::MAX_Y, "12abc", "12", Y},
      {PlotAxisRangeInput::MAX_Y, "0", "0", Y},                {PlotAxisRangeInput::MAX_Y, digits, digits, Y_LIMITS},
  };
  for (const Case& c : cases) {
    // Labels failures by field and input, cut to 12 characters so that the 10000-digit case does
    // not flood the output.
    const std::string what = std::to_string(c.field) + " " + c.typed.substr(0, 12);
    std::string shown, said = "(nothing)";
    bool closed = false;
    ModalDriver::expect("PlotAxisRange", [&](FXTopWindow* m) {
      PlotAxisRange* d = static_cast<PlotAxisRange*>(m);
      DialogTestActions::typeKeys(d->field(c.field), c.typed);
      shown = d->field(c.field)->getText().text();
      // A box is expected only for refused input. One that opened for an accepted value would
      // count as unexpected and fail the last check of the test.
      if (!c.says.empty())
        ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
          said = ModalDriver::textOf(box);
          ModalDriver::accept(box);
        });
      d->handle(d, FXSEL(SEL_COMMAND, PlotAxisRange::ID_OK), nullptr);
      closed = !d->shown();
      // After a refusal the dialog is still running, and the command sent below returns only once
      // it is closed.
      if (!closed) ModalDriver::cancel(m);
    });
    f.window->handle(f.window.get(), FXSEL(SEL_COMMAND, PlotWindow::ID_SET_LIMITS), nullptr);
    EXPECT_EQ(shown, c.shown) << what;
    if (c.says.empty()) EXPECT_TRUE(closed) << what;
    else EXPECT_NE(said.find("\n" + c.says + "\n"), std::string::npos) << what << ": " << said;
    // Also catches a refusal whose message box never came, before its leftover callback could
    // answer a later case.
    EXPECT_EQ(ModalDriver::pending(), 0) << what;
  }

  ModalDriver::expect("PlotAxisRange", [&](FXTopWindow* m) {
    PlotAxisRange* d = static_cast<PlotAxisRange*>(m);
    // The widest limits both ways: the first label, under the frame's left
    // edge, started off the picture and lost its minus sign.
    DialogTestActions::typeKeys(d->field(PlotAxisRangeInput::MIN_X), "-1e15");
    DialogTestActions::typeKeys(d->field(PlotAxisRangeInput::MAX_X), "1e15");
    d->handle(d, FXSEL(SEL_COMMAND, PlotAxisRange::ID_OK), nullptr);
  });
  f.window->handle(f.window.get(), FXSEL(SEL_COMMAND, PlotWindow::ID_SET_LIMITS), nullptr);
  PlotWindow* w = f.window.get();
  // The plot for the new limits is drawn from the event loop, so the frame and labels are read
  // only once a renderer exists and reports its plot as made.
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(w, [w] { return w->getRenderer() && w->getRenderer()->plotHasBeenMade(); }));
  MakePlotImage* r = w->getRenderer();
  GuiTest::screenshotWhenAsked("plot_limits_largest_x.png");
  double left, right, bottom, top;
  r->getDrawingParameters(left, right, bottom, top);
  // Long labels such as those for 1e15 need margins, but the frame must keep over half the canvas:
  // more than 300 pixels of a 600-pixel canvas.
  EXPECT_GT(right - left, f.window->getCanvas()->getWidth() / 2) << "the frame keeps its width";
  for (const MakePlotImage::DrawnLabel& label : r->getDrawnLabels()) {
    EXPECT_GE(label.x, 0) << label.text.text();
    EXPECT_LE(label.x + label.width, f.window->getCanvas()->getWidth()) << label.text.text();
  }
  double xMin, xMax, yMin, yMax;
  r->getAxisMinMax(xMin, xMax, yMin, yMax);
  FXString xFormat, yFormat;
  r->getAxisLabelFormats(xFormat, yFormat);
  std::string shownMax;
  // Opens the dialog again only to read the field, then cancels so that the limits stay as they
  // are.
  ModalDriver::expect("PlotAxisRange", [&](FXTopWindow* m) {
    shownMax = static_cast<PlotAxisRange*>(m)->field(PlotAxisRangeInput::MAX_X)->getText().text();
    ModalDriver::cancel(m);
  });
  f.window->handle(f.window.get(), FXSEL(SEL_COMMAND, PlotWindow::ID_SET_LIMITS), nullptr);
  // The expected text is built from the renderer's own label format and axis maximum, so the test
  // holds if the axis rounds the limit.
  EXPECT_EQ(shownMax, PlotScales::formatValue(xFormat, xMax).text());
  EXPECT_LE(shownMax.size(), 20u) << shownMax;
  EXPECT_EQ(ModalDriver::unexpected(), 0);
}

// The text fields of a dialog, in tree order.
std::vector<FXTextField*> textFields(FXWindow* window) {
  std::vector<FXTextField*> out;
  // A std::function, because the lambda has to call itself by name.
  std::function<void(FXWindow*)> visit = [&](FXWindow* parent) {
    for (FXWindow* c = parent->getFirst(); c; c = c->getNext()) {
      if (FXTextField* f = dynamic_cast<FXTextField*>(c)) out.push_back(f);
      visit(c);
    }
  };
  visit(window);
  return out;
}

// "Resize image" with the width typed as a user types it, H 300: what the
// field shows, and either the message and the dialog again with what was
// typed, or the canvas made.  1e999 was taken as 1999 (the field dropped
// the e), and W 0 or 20 made the window 50 pixels wide, below its smallest
// size, with every menu, Image size among them, hidden for good.
TEST(PlotWindowGui, ResizeImageTakesWholePixelsAndNeverMakesTheWindowSmallerThanItsMenus) {
  Fixture f(sevenTemperatures(), sevenConductivities());
  ModalDriver::reset();
  // The window's default width less what the window takes beside the canvas. With a default of
  // 500, a window of 630 and a canvas of 610, that is 500 - 20 = 480.
  const int smallestWidth = f.window->getDefaultWidth() - (f.window->getWidth() - f.window->getCanvas()->getWidth());
  // Makes sure that the menus, not the general canvas minimum, set the limit tested here;
  // otherwise the cases for 0 and 20 would prove nothing about the menus.
  ASSERT_GT(smallestWidth, PlotWindow::MIN_CANVAS_SIZE);
  const std::string digits(10000, '9');
  const std::string NOT_WHOLE = PlotWindowGeometry::NOT_WHOLE_PIXELS, TOO_LARGE = "The image can be at most";
  struct Case {
    std::string typed;
    int width;  // the canvas made, 0 when refused
    std::string says;
  } cases[] = {
      {"1e999", 0, NOT_WHOLE}, {"-1e999", 0, NOT_WHOLE},      {"1e301", 0, NOT_WHOLE}, {"nan", 0, NOT_WHOLE},
      {"", 0, NOT_WHOLE},      {"12abc", 0, NOT_WHOLE},       {digits, 0, TOO_LARGE},  {"0", smallestWidth, ""},
      {"20", smallestWidth, ""}, {"700", 700, ""},
  };
  for (const Case& c : cases) {
    const std::string what = c.typed.substr(0, 12);
    std::string shown, said, keptOnReturn;
    ModalDriver::expect("FXDialogBox", [&](FXTopWindow* m) {
      const std::vector<FXTextField*> fields = textFields(m);
      ASSERT_EQ(fields.size(), 2u);
      DialogTestActions::typeKeys(fields[0], c.typed);
      DialogTestActions::typeKeys(fields[1], "300");
      shown = fields[0]->getText().text();
      if (!c.says.empty()) {
        // Both follow-up dialogs are queued before the accept below, which sets them off: first
        // the message, then the size dialog again. That one is cancelled, which ends the command
        // without resizing.
        ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
          said = ModalDriver::textOf(box);
          ModalDriver::accept(box);
        });
        ModalDriver::expect("FXDialogBox", [&](FXTopWindow* again) {
          keptOnReturn = textFields(again)[0]->getText().text();
          ModalDriver::cancel(again);
        });
      }
      ModalDriver::accept(m);
    });
    // Measured anew for each case, as a refused size must leave the canvas at its present width.
    const int before = f.window->getCanvas()->getWidth();
    f.window->handle(f.window.get(), FXSEL(SEL_COMMAND, PlotWindow::ID_IMAGE_SIZE), nullptr);
    // The new size takes effect through the event loop, so the widths are read only after the
    // window has settled.
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(f.window.get()));
    // Unlike the axis limit fields, this one filters nothing: "12abc" stays whole and is refused
    // on OK.
    EXPECT_EQ(shown, c.typed) << what << ": the field keeps every key";
    EXPECT_EQ(ModalDriver::pending(), 0) << what;
    if (!c.says.empty()) {
      EXPECT_NE(said.find(c.says), std::string::npos) << what << ": " << said;
      EXPECT_EQ(keptOnReturn, c.typed) << what;
      EXPECT_EQ(f.window->getCanvas()->getWidth(), before) << what;
      continue;
    }
    EXPECT_EQ(f.window->getCanvas()->getWidth(), c.width) << what;
    EXPECT_EQ(f.window->getCanvas()->getHeight(), 300) << what;
    EXPECT_GE(f.window->getWidth(), f.window->getDefaultWidth()) << what << ": every menu shows";
  }
  GuiTest::screenshotWhenAsked("plot_resized_to_its_smallest.png");
  EXPECT_EQ(ModalDriver::unexpected(), 0);
}

TEST(PlotWindowGui, WheelBelowThePlotNarrowsTheDrawnRangeByTwoPercent) {
  FXArray<double> x, y;
  // Points 0 to 500, from 300 to 800 in steps of 1, so index steps and percentages of the span are
  // whole numbers.
  for (int i = 0; i < 501; ++i) x.append(300 + i), y.append(400 - 0.1 * i);
  Fixture f(x, y);
  f.options.mousewheelChangesXaxisPlot = true;
  MakePlotImage* r = f.window->getRenderer();
  double left, right, bottom, top;
  r->getDrawingParameters(left, right, bottom, top);
  FXEvent event;
  event.win_x = 10;  // left half: the first drawn point moves
  // Pixel rows grow downwards, so adding 5 to the frame's bottom puts the pointer below the plot,
  // over the X axis.
  event.win_y = (FXint)bottom + 5;
  event.code = 120;
  event.state = 0;
  f.window->handle(f.window->getCanvas(), FXSEL(SEL_MOUSEWHEEL, PlotWindow::ID_CANVAS), &event);
  FXlong first, last;
  r->getArrayParameters(first, last);
  EXPECT_EQ(first, 10);  // 2% of the 500-point span
  // Only the end on the pointer's side moves; the last drawn point stays at index 500.
  EXPECT_EQ(last, 500);
  // With Shift held, the same wheel step takes 10% instead of 2%, measured on the span already
  // narrowed: 500 - 10 = 490, so 49 more points go.
  event.state = SHIFTMASK;
  f.window->handle(f.window->getCanvas(), FXSEL(SEL_MOUSEWHEEL, PlotWindow::ID_CANVAS), &event);
  r->getArrayParameters(first, last);
  EXPECT_EQ(first, 10 + 49);  // 10% of the 490-point span
}
