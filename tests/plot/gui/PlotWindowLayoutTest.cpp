// The single-curve plot window on a 1600 x 1000 screen: its panes open
// clear of their titles, its smallest size still shows every menu, the
// axis-type buttons and the read-out, "Resize image" refuses what the
// screen cannot show, the axis-type buttons keep round ticks and say why
// a log axis is refused, and no two tick labels run into each other.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plot/PlotTestCurves.h"
#include "plot/PlotWindow.h"
#include "plot/PlotWindowCommon.h"
#include "support/DialogTestActions.h"
#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "utilities/Utilities_voru.h"
#include "widgets/MenuItemButtons.h"

namespace {

constexpr int THERMAL_CONDUCTIVITY = 1, MAGNETIC_FLUX_DENSITY_B = 23;
constexpr int POLYNOMIAL = 0, LOG_LOG = 3, ARRHENIUS = 9;
constexpr int CELSIUS = 1;
const UIColorsStruct THEME = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(90, 90, 90),
                              FXRGB(250, 250, 250), FXRGB(220, 255, 220)};

struct Rect {
  int x, y, w, h;
};
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
Rect onScreen(FXWindow* w) {
  FXint x = 0, y = 0;
  w->translateCoordinatesTo(x, y, w->getRoot(), 0, 0);
  return Rect{x, y, w->getWidth(), w->getHeight()};
}

// A plot window opened where a data sheet in the middle of the screen puts
// it: its menu bar some 360 pixels down.
struct PlotOnScreen {
  FXMainWindow* owner = GuiTest::openOwnerWindow(0, 0, 100, 100);
  PlotOptions options;
  OutputOptions output;
  std::unique_ptr<PlotWindow> window;

  PlotOnScreen(const FXArray<double>& x, const FXArray<double>& y, int equationType = POLYNOMIAL, int units = 0,
         int left = 485, int top = 334, int width = 630, int height = 440, int property = THERMAL_CONDUCTIVITY) {
    options.showDataPointValuesInPlot = true;
    options.temperatureUnits = units;
    window.reset(new PlotWindow(owner, x, y, "Test alloy", "solid", "", "", equationType, property,
                                THEME, true, ProgramOSTypes::THIS_PLATFORM, &options, &output));
    window->setData(false, "/tmp");
    window->create();
    window->position(left, top, width, height);
    window->show();
    GuiTest::runEventsFor(400);
  }
  ~PlotOnScreen() {
    window.reset();
    delete owner;
  }
  FXWindow* menuBar() const { return window->getFirst(); }
  std::vector<FXMenuTitle*> titles() const {
    std::vector<FXMenuTitle*> list;
    for (FXWindow* c = menuBar()->getFirst(); c; c = c->getNext())
      if (c->isMemberOf(FXMETACLASS(FXMenuTitle))) list.push_back(static_cast<FXMenuTitle*>(c));
    return list;
  }
  FXMenuTitle* title(const std::string& text) const {
    for (FXMenuTitle* t : titles())
      if (std::string(t->getText().text()).compare(0, text.size(), text) == 0) return t;
    return nullptr;
  }
  void command(FXSelector id) { window->handle(window.get(), FXSEL(SEL_COMMAND, id), nullptr); }
  /// The item of Options > Font size with this caption.
  FXRadioButton* fontSizeItem(const std::string& caption) const {
    FXRadioButton* found = nullptr;
    std::function<void(FXWindow*)> visit = [&](FXWindow* p) {
      for (FXWindow* c = p->getFirst(); c && !found; c = c->getNext()) {
        if (FXMenuCascade* cascade = dynamic_cast<FXMenuCascade*>(c)) {
          if (std::string(cascade->getText().text()).compare(0, 9, "Font size") == 0) visit(cascade->getMenu());
        } else if (c->isMemberOf(FXMETACLASS(FXRadioButton)) && caption == static_cast<FXLabel*>(c)->getText().text()) {
          found = static_cast<FXRadioButton*>(c);
        }
        visit(c);
      }
    };
    visit(title("Options")->getMenu());
    return found;
  }
};

// The canvas as the server shows it.
struct ScreenPicture {
  FXImage image;
  explicit ScreenPicture(FXWindow* canvas)
      : image(GuiTest::app(), nullptr, IMAGE_KEEP | IMAGE_OWNED, canvas->getWidth(), canvas->getHeight()) {
    image.create();
    {
      FXDCWindow dc(&image);
      dc.drawArea(canvas, 0, 0, canvas->getWidth(), canvas->getHeight(), 0, 0);
    }
    image.restore();
  }
  bool dark(int x, int y) {
    const FXColor c = image.getPixel(x, y);
    return FXREDVAL(c) + FXGREENVAL(c) + FXBLUEVAL(c) < 3 * 128;
  }
  int darkIn(const Rect& r) {
    int n = 0;
    for (int y = FXMAX(r.y, 0); y < FXMIN(r.y + r.h, image.getHeight()); ++y)
      for (int x = FXMAX(r.x, 0); x < FXMIN(r.x + r.w, image.getWidth()); ++x) n += dark(x, y);
    return n;
  }
};

FXArray<double> celsiusTemperatures() { return PlotTest::samplePoints(-273.15, 1426.85, 60, false); }
FXArray<double> conductivities(const FXArray<double>& t) {
  FXArray<double> y;
  for (FXint i = 0; i < t.no(); ++i) y.append(400 - 0.1 * t[i]);
  return y;
}

void expectTheTestScreen() {
  ASSERT_EQ(GuiTest::app()->getRootWindow()->getWidth(), 1600);
  ASSERT_EQ(GuiTest::app()->getRootWindow()->getHeight(), 1000);
}

// Every label of the last drawing stands clear of every other.
void expectNoLabelsOverlap(const MakePlotImage* r) {
  const std::vector<MakePlotImage::DrawnLabel>& labels = r->getDrawnLabels();
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const MakePlotImage::DrawnLabel &a = labels[i], &b = labels[j];
      EXPECT_FALSE(overlap({a.x, a.y, a.width, a.height}, {b.x, b.y, b.width, b.height}))
          << a.axis << " \"" << a.text.text() << "\" and " << b.axis << " \"" << b.text.text() << "\"";
    }
}

std::vector<std::string> xLabels(const MakePlotImage* r) {
  std::vector<std::string> texts;
  for (const MakePlotImage::DrawnLabel& l : r->getDrawnLabels())
    if (l.axis == 0) texts.push_back(l.text.text());
  return texts;
}

}  // namespace

TEST(PlotWindowLayout, EveryPaneOpensClearOfItsTitle) {
  expectTheTestScreen();
  PlotOnScreen w(PlotTest::values({300, 500, 700}), PlotTest::values({400, 390, 370}));
  const int screenHeight = w.window->getRoot()->getHeight();
  ASSERT_EQ(w.titles().size(), 4u);
  for (FXMenuTitle* t : w.titles()) {
    SCOPED_TRACE(t->getText().text());
    t->handle(t, FXSEL(SEL_COMMAND, FXWindow::ID_POST), nullptr);
    GuiTest::runEventsFor(150);
    FXPopup* pane = t->getMenu();
    ASSERT_TRUE(pane->shown());
    const Rect title = onScreen(t), box = onScreen(pane);
    EXPECT_FALSE(overlap(title, box));
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.y + box.h, screenHeight);
    if (std::string(t->getText().text()) == "Options") {
      // Below its title, whole: in two columns it is short enough.
      EXPECT_EQ(box.y, title.y + title.h);
      GuiTest::screenshotWhenAsked("plot_window_options_pane.png");
    }
    t->handle(t, FXSEL(SEL_COMMAND, FXWindow::ID_UNPOST), nullptr);
    GuiTest::runEventsFor(50);
  }
  // Low on the screen the pane opens above its title.
  w.window->move(485, 700);
  GuiTest::runEventsFor(200);
  FXMenuTitle* options = w.title("Options");
  options->handle(options, FXSEL(SEL_COMMAND, FXWindow::ID_POST), nullptr);
  GuiTest::runEventsFor(150);
  const Rect title = onScreen(options), box = onScreen(options->getMenu());
  EXPECT_EQ(box.y + box.h, title.y);
  options->handle(options, FXSEL(SEL_COMMAND, FXWindow::ID_UNPOST), nullptr);
  GuiTest::runEventsFor(50);
}

TEST(PlotWindowLayout, SmallestSizeShowsEveryMenuButtonAndTheReadOut) {
  expectTheTestScreen();
  PlotOnScreen w(PlotTest::values({300, 500, 700, 900}), PlotTest::values({123456.7, 98765.4, 87654.3, 76543.2}));
  // The window manager is told the smallest size: the size that shows it all.
  XSizeHints hints;
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints((Display*)GuiTest::app()->getDisplay(), (Window)w.window->id(), &hints, &supplied));
  ASSERT_TRUE(hints.flags & PMinSize);
  EXPECT_EQ(hints.min_width, w.window->getDefaultWidth());
  EXPECT_EQ(hints.min_height, w.window->getDefaultHeight());
  EXPECT_LE(w.window->getDefaultWidth(), 630);  // the default width fits it all
  for (const int width : {630, w.window->getDefaultWidth()}) {
    SCOPED_TRACE(width);
    w.window->resize(width, w.window->getDefaultHeight());
    GuiTest::runEventsFor(300);
    FXWindow* bar = w.menuBar();
    for (FXWindow* c = bar->getFirst(); c; c = c->getNext()) {
      EXPECT_TRUE(c->shown());
      EXPECT_LE(c->getX() + c->getWidth(), bar->getWidth());
      for (FXWindow* button = c->getFirst(); button; button = button->getNext())  // the axis-type buttons
        EXPECT_LE(c->getX() + button->getX() + button->getWidth(), bar->getWidth());
    }
    EXPECT_GE(w.window->getCanvas()->getHeight(), PlotWindow::MIN_CANVAS_SIZE);
    // A long read-out shows whole.
    const FXString shown = Utilities_voru::getStringForPlotValue(THERMAL_CONDUCTIVITY, -1234.5, -1.234e-308);
    w.window->getValuesLabel()->setText(shown);
    GuiTest::runEventsFor(100);
    FXLabel* label = w.window->getValuesLabel();
    EXPECT_GE(label->getWidth(), label->getFont()->getTextWidth(shown) + label->getPadLeft() + label->getPadRight());
    EXPECT_GE(label->getX(), 0);
    EXPECT_LE(label->getParent()->getX() + label->getX() + label->getWidth(), w.window->getWidth());
  }
  GuiTest::screenshotWhenAsked("plot_window_smallest.png");
}

TEST(PlotWindowLayout, ResizeImageRefusesAPictureTheScreenCannotShow) {
  expectTheTestScreen();
  PlotOnScreen w(PlotTest::values({300, 500, 700}), PlotTest::values({400, 390, 370}));
  const int width = w.window->getCanvas()->getWidth(), height = w.window->getCanvas()->getHeight();
  std::string refusal;
  int dialogs = 0;
  ModalDriver::reset();
  ModalDriver::expect("FXDialogBox", [&](FXTopWindow* m) {
    ++dialogs;
    DialogTestActions::typeIntoFields(m, {"99999", "99999"});
    ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
      refusal = ModalDriver::textOf(box);
      GuiTest::runEventsFor(200);
      GuiTest::screenshotWhenAsked("plot_window_resize_refused.png");
      ModalDriver::accept(box);
    });
    // Asked again with what was typed: given up.
    ModalDriver::expect("FXDialogBox", [&](FXTopWindow* again) {
      ++dialogs;
      ModalDriver::cancel(again);
    });
    ModalDriver::accept(m);
  });
  w.command(PlotWindow::ID_IMAGE_SIZE);
  GuiTest::runEventsFor(300);
  EXPECT_EQ(dialogs, 2);
  EXPECT_NE(refusal.find("The image can be at most"), std::string::npos) << refusal;
  EXPECT_EQ(w.window->getCanvas()->getWidth(), width);
  EXPECT_EQ(w.window->getCanvas()->getHeight(), height);
  EXPECT_LE(w.window->getWidth(), 1600);
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
}

TEST(PlotWindowLayout, AxisTypeButtonsKeepRoundTicksAndExplainARefusedLogAxis) {
  expectTheTestScreen();
  const FXArray<double> t = celsiusTemperatures();
  PlotOnScreen w(t, conductivities(t), POLYNOMIAL, CELSIUS);
  ASSERT_TRUE(w.window->getRenderer());
  const std::vector<std::string> byDefault = xLabels(w.window->getRenderer());
  ASSERT_GE(byDefault.size(), 3u);
  w.command(PlotWindow::ID_LINEAR_LINEAR);
  const std::vector<std::string> linear = xLabels(w.window->getRenderer());
  EXPECT_EQ(linear, byDefault);
  for (const std::string& label : linear) EXPECT_EQ(label.find('E'), std::string::npos) << label;
  GuiTest::screenshotWhenAsked("plot_window_linear_celsius.png");
  // Celsius temperatures reach 0 and below: the log X axis asked for by
  // "Log-log" stays linear, and the user is told why.
  std::string why;
  ModalDriver::reset();
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* box) {
    why = ModalDriver::textOf(box);
    GuiTest::runEventsFor(200);
    GuiTest::screenshotWhenAsked("plot_window_log_refused.png");
    ModalDriver::accept(box);
  });
  w.command(PlotWindow::ID_LOG_LOG);
  EXPECT_EQ(ModalDriver::pending(), 0);
  EXPECT_NE(why.find("The X-axis stays linear"), std::string::npos) << why;
  EXPECT_NE(why.find("Temperatures in C or F"), std::string::npos) << why;
  bool xLog = true, yLog = false;
  w.window->getRenderer()->getAxisTypes(xLog, yLog);
  EXPECT_FALSE(xLog);
  EXPECT_TRUE(yLog);
  // A scale that is drawn as asked says nothing.
  w.command(PlotWindow::ID_LINEAR_LOG);
  GuiTest::runEventsFor(100);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
}

TEST(PlotWindowLayout, ArrheniusTemperatureAxisLabelsNeverOverlap) {
  expectTheTestScreen();
  const FXArray<double> x = PlotTest::samplePoints(1, 1700, 200, false);
  FXArray<double> y;
  for (FXint i = 0; i < x.no(); ++i) y.append(1e3 * std::exp(-50 / x[i]));
  for (const int size : {8, 10, 14, 20}) {
    for (const Rect& window : {Rect{485, 200, 630, 440}, Rect{485, 200, 560, 200}, Rect{100, 100, 1400, 850}}) {
      SCOPED_TRACE(testing::Message() << size << " pt, " << window.w << " x " << window.h);
      PlotOnScreen w(x, y, ARRHENIUS, 0, window.x, window.y, window.w, window.h);
      w.options.dataPlotFontSize = size;
      w.window->makePlot();
      const MakePlotImage* r = w.window->getRenderer();
      ASSERT_TRUE(r && r->getIsArrheniusPlot());
      int temperatures = 0;
      for (const MakePlotImage::DrawnLabel& l : r->getDrawnLabels()) temperatures += l.axis == 2;
      EXPECT_GE(temperatures, 2);
      expectNoLabelsOverlap(r);
      if (size == 10 && window.w == 630) GuiTest::screenshotWhenAsked("plot_window_arrhenius.png");
    }
  }
}

// The labels of an axis of the last drawing, bottom up or left to right.
std::vector<std::string> labelTexts(const MakePlotImage* r, int axis) {
  std::vector<std::string> texts;
  for (const MakePlotImage::DrawnLabel& l : r->getDrawnLabels())
    if (l.axis == axis) texts.push_back(l.text.text());
  return texts;
}

// The B-H curve of a cobalt iron (a flux density over one decade against a
// field over three, log-log) at the largest plot font, picked from the
// Options menu.  On the default plot the Y axis showed no label at all (and
// at 48 points only 10^0): now every axis shows its first and its last
// label, whole on the screen.  With the picture made larger ("Resize
// image") they stand apart as well, every letter inside its label's box.
TEST(PlotWindowLayout, AtTheLargestFontEveryAxisShowsItsFirstAndLastLabel) {
  expectTheTestScreen();
  const FXArray<double> field = PlotTest::samplePoints(400, 16000, 200, true);
  FXArray<double> flux;
  for (FXint i = 0; i < field.no(); ++i) flux.append(2.0 + 0.3 * std::log10(field[i] / 400) / std::log10(40.0));
  PlotOnScreen w(field, flux, LOG_LOG, 0, 100, 100, 630, 440, MAGNETIC_FLUX_DENSITY_B);
  FXRadioButton* largest = w.fontSizeItem(std::to_string(PlotOptions::LARGEST_FONT_SIZE));
  ASSERT_TRUE(largest);
  DialogTestActions::click(largest);
  PlotWindow* window = w.window.get();
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window, [window] { return window->getRenderer()->plotHasBeenMade(); }));
  ASSERT_EQ(w.options.dataPlotFontSize, PlotOptions::LARGEST_FONT_SIZE);
  const MakePlotImage* r = window->getRenderer();
  std::unique_ptr<FXFont> font(PlotWindowCommon::makePlotFont(GuiTest::app(), PlotOptions::LARGEST_FONT_SIZE, 1));
  const int line = font->getTextHeight("0");
  bool xLog = false, yLog = false;
  r->getAxisTypes(xLog, yLog);
  ASSERT_TRUE(xLog && yLog);
  for (const Rect& canvas : {Rect{0, 0, 630, 396}, Rect{0, 0, 1200, 700}}) {
    SCOPED_TRACE(testing::Message() << canvas.w << " x " << canvas.h);
    if (canvas.w != window->getCanvas()->getWidth()) {
      ModalDriver::reset();
      ModalDriver::expect("FXDialogBox", [&](FXTopWindow* m) {
        DialogTestActions::typeIntoFields(m, {std::to_string(canvas.w).c_str(), std::to_string(canvas.h).c_str()});
        ModalDriver::accept(m);
      });
      w.command(PlotWindow::ID_IMAGE_SIZE);
      ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(window));
      EXPECT_EQ(ModalDriver::pending(), 0);
    }
    ASSERT_EQ(window->getCanvas()->getWidth(), canvas.w);
    ASSERT_EQ(window->getCanvas()->getHeight(), canvas.h);
    GuiTest::screenshotWhenAsked(canvas.w == 630 ? "plot_window_72pt.png" : "plot_window_72pt_large.png");
    const std::vector<std::string> y = labelTexts(r, 1), x = labelTexts(r, 0);
    ASSERT_GE(y.size(), 2u);
    ASSERT_GE(x.size(), 2u);
    EXPECT_EQ(y.front(), "0");
    EXPECT_EQ(y.back(), "1");
    EXPECT_EQ(x.front(), "2");
    EXPECT_EQ(x.back(), "5");
    // Each label's letters are on the screen, inside the picture.
    ScreenPicture shown(window->getCanvas());
    for (const MakePlotImage::DrawnLabel& l : r->getDrawnLabels()) {
      EXPECT_GE(l.x, 0) << l.text.text();
      EXPECT_GE(l.y, 0) << l.text.text();
      EXPECT_LE(l.x + l.width, canvas.w) << l.text.text();
      EXPECT_LE(l.y + l.height, canvas.h) << l.text.text();
      EXPECT_GT(shown.darkIn({l.x, l.y, l.width, l.height}), 100) << l.text.text();
    }
    if (canvas.w == 630) continue;  // too small for them to stand apart
    expectNoLabelsOverlap(r);
    // Left of the frame, beside the Y title, nothing dark stands outside
    // the labels' boxes: the boxes hold the letters, so boxes apart are
    // letters apart.
    double left, right, bottom, top;
    r->getDrawingParameters(left, right, bottom, top);
    int stray = 0;

    for (int py = 0; py < (int)bottom + line / 4; ++py)
      for (int px = line * 5 / 4; px < (int)left - 5; ++px) {
        if (!shown.dark(px, py)) continue;
        bool inside = false;
        for (const MakePlotImage::DrawnLabel& l : r->getDrawnLabels())
          inside = inside || (px >= l.x && px < l.x + l.width && py >= l.y && py < l.y + l.height);
        stray += !inside;

      }
    EXPECT_EQ(stray, 0);
  }
}

TEST(PlotWindowLayout, CheckAndRadioItemsStandInOneColumn) {
  PlotOnScreen w(PlotTest::values({300, 500, 700}), PlotTest::values({400, 390, 370}));
  int items = 0;
  for (FXMenuTitle* t : w.titles()) {
    std::function<void(FXWindow*)> visit = [&](FXWindow* p) {
      for (FXWindow* c = p->getFirst(); c; c = c->getNext()) {
        if (c->isMemberOf(FXMETACLASS(FXCheckButton)) || c->isMemberOf(FXMETACLASS(FXRadioButton))) {
          ++items;
          EXPECT_EQ(static_cast<FXLabel*>(c)->getJustify() & (JUSTIFY_LEFT | JUSTIFY_RIGHT), JUSTIFY_LEFT)
              << static_cast<FXLabel*>(c)->getText().text();
          EXPECT_TRUE(c->getLayoutHints() & LAYOUT_FILL_X) << static_cast<FXLabel*>(c)->getText().text();
        }
        if (FXMenuCascade* cascade = dynamic_cast<FXMenuCascade*>(c)) visit(cascade->getMenu());
        visit(c);
      }
    };
    visit(t->getMenu());
  }
  EXPECT_GT(items, 40);  // the Save, Options and cascade panes
}
