// User x-y density tables in the multi-material plot, the way a user gets
// there: two user materials, one typed in kelvin and g/cm^3 and one in
// Fahrenheit and lbm/in^3, and a built-in room-temperature value added by
// the lists' right-click menus, Multi-plot > Open Multi-plot window,
// Density, Multi-plot, every press through the display server.  Each user
// curve is drawn where its typed values lie (the kelvin table of 7.8 to
// 7.5 g/cm^3 was once drawn near 300, then near 900).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/Voru.h"
#include "catalog/DefinePropNames.h"
#include "catalog/ListBoxIDs.h"
#include "catalog/UnitsDefinitions.h"
#include "plot/MultiMaterialsPropertyPlots.h"
#include "plot/MultiPlotWindow.h"
#include "support/GuiTestSupport.h"
#include "support/MenuChoiceSupport.h"
#include "support/ModalDriverSupport.h"
#include "support/SmallDatabaseSupport.h"
#include "tests/usermats/EditorDataSetKinds.h"

namespace {

namespace MD = ModalDriver;
namespace K = EditorDataSetKinds;

/// How far from where its value lies a curve may be drawn (pixels): its
/// line width and the rounding of both ends of a segment.
constexpr int DRAWN_WITHIN = 3;

// The first widget below `root` of the class whose text starts with `start`.
template <class Widget>
Widget* findLabelled(FXWindow* root, const std::string& start) {
  for (FXWindow* w = root->getFirst(); w; w = w->getNext()) {
    if (w->isMemberOf(FXMETACLASS(Widget))) {
      Widget* labelled = static_cast<Widget*>(w);
      if (std::string(labelled->getText().text()).compare(0, start.size(), start) == 0) return labelled;
    }
    if (Widget* below = findLabelled<Widget>(w, start)) return below;
  }
  return nullptr;
}

// "Add ... to multi-material plot" chosen in the right-click menu of a row.
void addToMultiPlot(Voru* window, FXList* list, int row) {
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(list));
  const std::string name = list->getItemText(row).text();
  const int y = row * list->getItemHeight(0) + list->getItemHeight(row) / 2;
  const std::string choice = MenuChoice::chooseInPopup(
      [list, y] {
        GuiTest::pressPointer(list, 20, y, 3);
        GuiTest::releasePointer(list, 20, y, 3);
      },
      [&]() -> FXWindow* {
        FXMenuPane* pane = window->getPopUpPane();
        if (!pane || !pane->shown()) return nullptr;
        return findLabelled<FXMenuCommand>(pane, "Add \"" + name + "\" to multi-material plot");
      });
  EXPECT_EQ(choice, "") << name;
}

void showTab(Voru* window, int tab) {
  FXButton* button = window->getTabButton(tab);
  GuiTest::clickPointer(button, button->getWidth() / 2, button->getHeight() / 2);
}

// The canvas pixel of a plotted value, by the renderer's frame and axes.
struct Frame {
  double left = 0, right = 0, bottom = 0, top = 0, xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  bool xLog = false, yLog = false;

  explicit Frame(const MakePlotImage& r) {
    r.getDrawingParameters(left, right, bottom, top);
    r.getAxisMinMax(xMin, xMax, yMin, yMax);
    r.getAxisTypes(xLog, yLog);
  }
  int column(double x) const {
    const double u = xLog ? std::log10(x) : x;
    return (int)std::lround(left + (u - xMin) / (xMax - xMin) * (right - left));
  }
  int row(double y) const {
    const double u = yLog ? std::log10(y) : y;
    return (int)std::lround(bottom - (u - yMin) / (yMax - yMin) * (bottom - top));
  }
};

// The row nearest `want` of a pixel of the colour in the frame's column at x,
// or a far one when the column holds none.
int nearestRowOfColour(FXCanvas* canvas, const Frame& f, int x, FXColor colour, int want) {
  const int top = (int)f.top, height = (int)(f.bottom - f.top) + 1;
  const std::vector<FXColor> pixels = GuiTest::pixelsOnScreen(canvas, x - 1, top, 3, height);
  int nearest = -100000;
  for (int i = 0; i < (int)pixels.size(); ++i)
    if ((pixels[i] & 0xffffff) == (colour & 0xffffff) && std::abs(top + i / 3 - want) < std::abs(nearest - want))
      nearest = top + i / 3;
  return nearest;
}

}  // namespace

TEST(UserXYMultiPlotWalk, EachUserTableIsDrawnWhereItsTypedValuesLie) {
  SmallDatabase::TemporaryHome home;
  const std::vector<K::Kind> kinds = K::all();
  const K::Kind* tables[2] = {&kinds[0], &kinds[1]};  // "XY SI", "Eq types"
  ASSERT_EQ(tables[0]->name, "XY SI");
  ASSERT_EQ(tables[1]->name, "Eq types");
  FXArray<Material> users;
  for (const K::Kind* k : tables) users.append(K::make(*k, 20000 + users.no()));
  home.writeUserMats(UserMatFileFixtures::compose(users).text());
  MD::reset();
  Voru* window = SmallDatabase::openWindow();

  showTab(window, SmallDatabase::TAB_CARBONS);
  FXList* userList = window->getMatList(ListBoxIDs::USER_MATERIALS_LIST_BOX);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(userList));
  ASSERT_EQ(userList->getNumItems(), 2);
  addToMultiPlot(window, userList, 0);
  addToMultiPlot(window, userList, 1);
  showTab(window, SmallDatabase::TAB_IRON);
  addToMultiPlot(window, window->getMatList(SmallDatabase::IRON), 0);  // Steel A, 7.8 g/cm^3 at room temperature
  ASSERT_EQ(window->getMultiPlotMaterials().no(), 3);

  // What each user table holds, in the units the plot shows.
  UnitsDefinitions units;
  units.setAllUnits();
  const double factor = units.getUnitConversionFactor(DefinePropNames::DENSITY);
  int drawn = 0;
  MD::expect("MultiMaterialsPropertyPlots", [&](FXTopWindow* dialog) {
    auto* plots = static_cast<MultiMaterialsPropertyPlots*>(dialog);
    ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(plots));
    FXRadioButton* density = plots->propertyRadio(DefinePropNames::DENSITY);
    ASSERT_TRUE(density->isEnabled());
    GuiTest::clickPointer(density, 8, density->getHeight() / 2);
    EXPECT_TRUE(density->getCheck());
    EXPECT_STREQ(plots->getCountLabel()->getText().text(), "(3 curves available)");
    MD::expect("MultiPlotWindow", [&](FXTopWindow* modal) {
      auto* plot = static_cast<MultiPlotWindow*>(modal);
      ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(plot, [plot] {
        return plot->getRenderer() && plot->getRenderer()->hasPlotDataBeenDefined();
      }));
      GuiTest::runEventsFor(200);
      GuiTest::screenshotWhenAsked("multi_plot_user_xy_tables.png");
      const Frame frame(*plot->getRenderer());
      const MultiPlotCurveTree& tree = plot->curveTree();
      ASSERT_EQ(tree.numCurves(), 3);
      for (int c = 0; c < tree.numCurves(); ++c) {
        const PlotData& curve = tree.curve(c);
        for (const K::Kind* k : tables) {
          if (curve.getMaterialNamePlainText() != k->name.c_str()) continue;
          const FXColor colour = plot->checkBox(tree.rowOfCurve(c))->getBackColor();
          for (size_t i = 0; i < k->checkK.size(); ++i) {
            const int x = frame.column(k->checkK[i]);
            const int want = frame.row(k->storedAt[i] * factor);
            EXPECT_NEAR(nearestRowOfColour(plot->getCanvas(), frame, x, colour, want), want, DRAWN_WITHIN)
                << k->name << " at " << k->checkK[i] << " K, " << k->storedAt[i] * factor << " g/cm^3";
            ++drawn;
          }
        }
      }
      MD::cancel(modal);
    });
    GuiTest::clickPointer(findLabelled<FXButton>(plots, "Multi-plot"), 20, 10);
    MD::cancel(dialog);
  });
  FXMenuCommand* open = findLabelled<FXMenuCommand>(window->getMultiPlotMenu(), "Open ");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(MenuChoice::choose(open), "");
  EXPECT_EQ(drawn, 6);
  EXPECT_EQ(MD::pending(), 0);
  EXPECT_EQ(MD::unexpected(), 0);
  delete window;
  GuiTest::runEventsFor(50);
}
