// The multi-curve plot window on the test display: a five-material plot
// with its tree and coloured check boxes, the 201st check refused with its
// message, check all on many curves, and the phase and orientation rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "plot/MultiPlotWindow.h"
#include "plot/PlotTestCurves.h"
#include "support/GuiTestSupport.h"
#include "utilities/Utilities_voru.h"
#include "support/ModalDriverSupport.h"
#include "support/ProgramRunSupport.h"
#include "widgets/TreeList_zrk1.h"

using PlotTest::samplePoints;

namespace {

// Runs a MultiPlotWindow on a display and sends it the messages its widgets would send, then
// checks that the curve tree, the check boxes, the labels and the saved file agree. Window shows
// the dialog with curves made by materialCurve() and runs events until it is laid out. Tree rows
// and check boxes share one row index, which the tests use to go from one to the other. A test
// that expects a modal box registers its handler with ModalDriver before sending the message,
// because the box opens and closes inside that handle() call.
constexpr int THERMAL_CONDUCTIVITY = 1;
const UIColorsStruct THEME = {FXRGB(230, 230, 230), FXRGB(255, 255, 255), FXRGB(90, 90, 90),
                              FXRGB(250, 250, 250), FXRGB(220, 255, 220)};

// Makes a straight line that has the value k300 at x = 300. Copper, with 400 and a slope of -0.06,
// would reach 400 - 0.06 * 900 = 346 at x = 1200. A negative orientation stands for none and
// leaves the orientation's name empty.
PlotData materialCurve(FXlong id, const char* name, int phase, int orientation, double k300, double slope) {
  const FXArray<double> x = samplePoints(300, 1200, 40, false);
  FXArray<double> y;
  for (FXint i = 0; i < x.no(); ++i) y.append(k300 + slope * (x[i] - 300));
  return PlotData(0, id, 0, phase, orientation, x, y, false, name, name, "solid",
                  orientation < 0 ? "" : "longitudinal", "A handbook, http://example.org/handbook", "", "annealed");
}

// Keeps the owner, the options record and the plot window together for one test. The window is
// given a pointer to the record, so the record has to stay alive as long as the window is in use.
struct Window {
  FXMainWindow* owner = GuiTest::openOwnerWindow(0, 0, 100, 100);
  MultiMaterialsPropertyPlotsOptions record;
  std::unique_ptr<MultiPlotWindow> window;

  explicit Window(const FXArray<PlotData>& curves, bool checkAll = true, const char* directory = "/tmp") {
    // Set before setData() hands the record over, so that loading the curves already follows it.
    record.checkAllWhenLoadingMultiPlot = checkAll;
    window.reset(new MultiPlotWindow(owner, curves, THERMAL_CONDUCTIVITY, false, ProgramOSTypes::THIS_PLATFORM,
                                     OutputOptions(), PlotOptions(), THEME, ""));
    window->setData(&record, directory, 0);
    window->create();
    window->position(40, 40, record.multiPlotWidth, record.multiPlotHeight);
    window->show();
    // Lets layout and painting happen before a test reads box positions or the renderer.
    GuiTest::runEventsFor(500);
  }
  ~Window() {
    // The plot window must go while its owner still exists. Left to the unique_ptr's own
    // destructor, it would be deleted after this body, when the owner is already gone.
    window.reset();
    delete owner;
  }
};

FXArray<PlotData> fiveMaterials() {
  FXArray<PlotData> c;
  c.append(materialCurve(10, "Copper", 0, -1, 400, -0.06));
  c.append(materialCurve(11, "Aluminium", 0, -1, 237, -0.03));
  c.append(materialCurve(12, "Iron", 0, -1, 80, -0.04));
  c.append(materialCurve(13, "Nickel", 0, -1, 90, -0.02));
  c.append(materialCurve(14, "Titanium", 0, -1, 22, 0.005));
  return c;
}

}  // namespace

TEST(MultiPlotWindowGui, FiveMaterialsAreDrawnWithTheirTree) {
  Window w(fiveMaterials());
  const MultiPlotCurveTree& t = w.window->curveTree();
  EXPECT_EQ(t.numMaterials(), 5);
  // Five material rows, each with one curve row below it.
  EXPECT_EQ(t.numTreeRows(), 10);
  EXPECT_EQ(t.numCurveRows(), 5);
  EXPECT_EQ(t.checkedCount(), 5);
  EXPECT_STREQ(w.window->getCountLabel()->getText().text(), "Number of curves = 5/5");
  // Fatal, because the next line uses the pointer.
  ASSERT_TRUE(w.window->getRenderer());
  EXPECT_TRUE(w.window->getRenderer()->hasPlotDataBeenDefined());
  // Each curve row's box wears its curve's colour; material rows hide theirs.
  for (int r = 0; r < t.numTreeRows(); ++r) {
    FXCheckButton* box = w.window->checkBox(r);
    if (t.row(r).kind != MultiPlotCurveTree::CURVE_ROW) {
      EXPECT_FALSE(box->shown());
      continue;
    }
    FXColor color;
    int width, dashType;
    bool dashed;
    // The style is looked up by tree row, not by curve number. With a material row ahead of each
    // curve, the curves here use styles 1, 3, 5, 7 and 9.
    MakePlotImage::getPlotLineStyle(MakePlotImage::WHITE_COLOR, r, color, width, dashed, dashType);
    EXPECT_EQ(box->getBackColor(), color) << r;
    EXPECT_TRUE(box->getCheck());
    // The box sits level with its tree row.
    EXPECT_EQ(w.window->getTree()->getItemAt(20, box->getY() + box->getHeight() / 2), w.window->itemOfRow(r)) << r;
  }
  GuiTest::screenshotWhenAsked("multi_plot_five_materials.png");
}

TEST(MultiPlotWindowGui, OneMaterialWithPhaseAndOrientations) {
  FXArray<PlotData> c;
  c.append(materialCurve(20, "Zinc", 0, -1, 116, -0.02));
  // The same id as the curve above keeps these under one material; they differ only in phase,
  // orientation and values.
  for (int o = 0; o < 3; ++o) c.append(materialCurve(20, "Zinc", 1, o, 100 + 10 * o, -0.02));
  Window w(c);
  const MultiPlotCurveTree& t = w.window->curveTree();
  // Four curve rows and one heading at row 1, whose box is hidden. A single material gets no row
  // of its own; its name is looked for in the window title instead.
  EXPECT_EQ(t.numTreeRows(), 5);
  EXPECT_EQ(t.numCurveRows(), 4);
  EXPECT_FALSE(w.window->checkBox(1)->shown());
  EXPECT_NE(FXString(w.window->getTitle()).find("Zinc"), -1);
  GuiTest::screenshotWhenAsked("multi_plot_one_material.png");
}

TEST(MultiPlotWindowGui, TheTwoHundredFirstBoxIsRefusedWithAMessage) {
  FXArray<PlotData> c;
  for (int i = 0; i < 201; ++i) c.append(materialCurve(100 + i, "Alloy", 0, -1, 50 + i * 0.5, -0.01));
  // Loaded without checking all, so the 200 checked curves below come from the ID_CHECK_ALL
  // command.
  Window w(c, false);
  const MultiPlotCurveTree& t = w.window->curveTree();
  // Check all takes the first 200 curve rows.
  w.window->handle(w.window.get(), FXSEL(SEL_COMMAND, MultiPlotWindow::ID_CHECK_ALL), nullptr);
  EXPECT_EQ(t.checkedCount(), 200);
  // Curves count from 0, so 200 is the 201st, the first one beyond the limit.
  const int last = t.rowOfCurve(200);
  EXPECT_FALSE(w.window->checkBox(last)->getCheck());
  ModalDriver::reset();
  std::string shown;
  ModalDriver::expect("FXMessageBox", [&](FXTopWindow* m) {
    shown = ModalDriver::textOf(m);
    ModalDriver::accept(m);
  });
  FXCheckButton* box = w.window->checkBox(last);
  // A FOX check button changes its own state before it notifies its target. The test does the
  // same, so the window has to take the check back when it refuses.
  box->setCheck(true);
  w.window->handle(box, FXSEL(SEL_COMMAND, MultiPlotWindow::ID_INCLUDE_DATASET), (void*)(FXuval)1);
  EXPECT_NE(shown.find("You can only plot 200 curves at once."), std::string::npos) << shown;
  EXPECT_FALSE(box->getCheck());
  EXPECT_EQ(t.checkedCount(), 200);
  EXPECT_EQ(ModalDriver::unexpected(), 0);
}

TEST(MultiPlotWindowGui, PointerReadOutUsesTheCanvasPixels) {
  Window w(fiveMaterials());
  MakePlotImage* r = w.window->getRenderer();
  double left, right, bottom, top, xMin, xMax, yMin, yMax;
  r->getDrawingParameters(left, right, bottom, top);
  r->getAxisMinMax(xMin, xMax, yMin, yMax);
  FXLabel* values = nullptr;
  // The read-out label is found as a sibling of the warning label; if several labels qualify, the
  // last one is kept.
  for (FXWindow* c = w.window->getWarningLabel()->getParent()->getFirst(); c; c = c->getNext())
    if (c->isMemberOf(FXMETACLASS(FXLabel)) && c != w.window->getWarningLabel()) values = (FXLabel*)c;
  ASSERT_TRUE(values);
  FXEvent event;
  // At the lower left corner of the plot box the expected values are simply the two axis minimums.
  event.win_x = (FXint)left;
  event.win_y = (FXint)bottom;
  w.window->handle(w.window->getCanvas(), FXSEL(SEL_MOTION, MultiPlotWindow::ID_CANVAS), &event);
  EXPECT_STREQ(values->getText().text(), Utilities_voru::getStringForPlotValue(1, xMin, yMin).text());
  // Three pixels left of the box the pointer is outside the plot, and the read-out must return to
  // its text without values.
  event.win_x = (FXint)left - 3;
  w.window->handle(w.window->getCanvas(), FXSEL(SEL_MOTION, MultiPlotWindow::ID_CANVAS), &event);
  EXPECT_STREQ(values->getText().text(), Utilities_voru::getStringForPlotValue().text());
}

// The picture of one material's plot is offered a name of the folder it is
// saved in, whatever the material's name ("Steel A/B" offered "B", "x/.."
// opened the folder above), and it is saved there.
TEST(MultiPlotWindowGui, ThePictureOfferedIsANameOfItsFolder) {
  // A slash or a line break becomes an underscore, and the dots at the end of "x/.." are dropped.
  // The name of 300 letters is cut to 251, which with ".bmp" makes 255, the usual limit for a file
  // name on Linux.
  const struct {
    std::string name;
    std::string offered;
  } cases[] = {
      {"Steel A/B", "Steel A_B"},
      {"x/..", "x_"},
      {"Steel\nA", "Steel_A"},
      {std::string(300, 'n'), std::string(251, 'n')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.substr(0, 20));
    // Each case asks for its own folder, so a picture saved by an earlier case cannot satisfy the
    // check.
    const std::string dir = ProgramRun::makeTempDir();
    FXArray<PlotData> curves;
    curves.append(materialCurve(30, c.name.c_str(), 0, -1, 50, -0.01));
    Window w(curves, true, dir.c_str());
    ModalDriver::reset();
    std::string offered, shownIn;
    ModalDriver::expect("FXFileDialog", [&](FXTopWindow* m) {
      auto* dialog = static_cast<FXFileDialog*>(m);
      // Read before accepting, while the dialog still shows what it offered.
      offered = FXPath::name(dialog->getFilename()).text();
      shownIn = dialog->getDirectory().text();
      ModalDriver::accept(m);
    });
    w.window->handle(w.window.get(), FXSEL(SEL_COMMAND, MultiPlotWindow::ID_SAVE_PLOT), nullptr);
    const std::string picture = dir + "/" + c.offered + ".bmp";
    // Events keep running until the picture exists, since it may be written only after handle()
    // has returned.
    GuiTest::runUntilMappedAndIdle(w.window.get(), [&] { return FXStat::isFile(picture.c_str()); });
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(shownIn, dir);
    EXPECT_TRUE(FXStat::isFile(picture.c_str()));
    EXPECT_EQ(ModalDriver::unexpected(), 0);
  }
}
