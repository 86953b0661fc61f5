// Rules of the plot window that need no display: which tick labels are
// drawn so that none run into another, and how large the window and its
// canvas may be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/PlotLabelSpacing.h"
#include "plot/PlotWindowGeometry.h"

namespace {

using Span = PlotLabelSpacing::Span;

// Labels `width` pixels wide centred on ticks at these pixels.
std::vector<Span> centredOn(std::initializer_list<int> ticks, int width) {
  std::vector<Span> spans;
  for (int x : ticks) spans.push_back({x - width / 2, x - width / 2 + width});
  return spans;
}

}  // namespace

TEST(PlotLabelSpacing, EveryKthLabelSoThatNoneRunIntoAnother) {
  struct Case {
    const char* what;
    std::vector<Span> spans;
    int gap;
    size_t step;
  };
  const Case cases[] = {
      {"wide apart", centredOn({0, 100, 200, 300}, 40), 5, 1},
      {"touching needs the gap", centredOn({0, 40, 80, 120}, 40), 1, 2},
      {"every third", centredOn({0, 30, 60, 90, 120, 150, 180}, 70), 4, 3},
      // The Arrhenius temperature axis over 1 to 1700 K: from the cold end
      // at the right, the hot labels crowd into the first pixels.
      {"crowded hot end", centredOn({600, 60, 6, 3}, 24), 6, 2},
      {"one label", centredOn({10}, 30), 5, 1},
      {"none", {}, 5, 1},
      {"none fit beside another", centredOn({0, 1, 2}, 50), 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t k = PlotLabelSpacing::labelStep(c.spans, c.gap);
    EXPECT_EQ(k, c.step);
    for (size_t i = k; i < c.spans.size(); i += k)
      EXPECT_TRUE(PlotLabelSpacing::apart(c.spans[i - k], c.spans[i], c.gap)) << i;
  }
}

// Where the axes meet: the first X label moves below the lowest Y label
// when the two share columns, by just enough for the gap.
TEST(PlotLabelSpacing, TheFirstXLabelDropsBelowTheLowestYLabelItWouldMeet) {
  using Box = PlotLabelSpacing::Box;
  struct Case {
    const char* what;
    Box lowestY, firstX;
    int gap, drop;
  };
  const Case cases[] = {
      {"apart", {10, 100, 30, 20}, {35, 125, 20, 20}, 1, 0},
      {"just apart", {10, 100, 30, 20}, {35, 121, 20, 20}, 1, 0},
      {"touching", {10, 100, 30, 20}, {35, 120, 20, 20}, 1, 1},
      {"a raised exponent over the Y label", {10, 100, 30, 30}, {35, 118, 24, 30}, 2, 14},
      {"side by side", {10, 100, 30, 20}, {40, 105, 20, 20}, 1, 0},
      {"an empty label", {10, 100, 0, 20}, {5, 105, 20, 20}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int drop = PlotLabelSpacing::dropToClear(c.lowestY, c.firstX, c.gap);
    EXPECT_EQ(drop, c.drop);
    if (drop > 0) {
      EXPECT_EQ(c.firstX.y + drop, c.lowestY.y + c.lowestY.height + c.gap);
    }
  }
}

TEST(PlotWindowGeometry, WindowOpensWithinTheScreenAndNoSmallerThanItsMenus) {
  using G = PlotWindowGeometry;
  const G::Size screen{1600, 1000}, smallest{556, 94};
  struct Case {
    G::Size wanted, got;
  };
  const Case cases[] = {
      {{630, 440}, {630, 440}},
      {{400, 400}, {556, 400}},      // below the menus' width
      {{16384, 16384}, {1584, 952}},  // a size from the settings file
  };
  for (const Case& c : cases) {
    const G::Size s = G::fitted(c.wanted, smallest, screen);
    EXPECT_EQ(s.width, c.got.width) << c.wanted.width;
    EXPECT_EQ(s.height, c.got.height) << c.wanted.height;
  }
}

TEST(PlotWindowGeometry, ResizeImageIsBoundedByTheScreenAndTheSavedPicture) {
  using G = PlotWindowGeometry;
  const G::Size chrome{0, 60};  // menu bar and read-out above the canvas
  const G::Size largest = G::largestCanvas({1600, 1000}, chrome, 8);
  EXPECT_EQ(largest.width, 1600 - G::FRAME_ALLOWANCE_WIDTH);
  EXPECT_EQ(largest.height, 1000 - G::FRAME_ALLOWANCE_HEIGHT - 60);
  EXPECT_TRUE(G::canvasSizeAllowed({630, 400}, largest));
  EXPECT_TRUE(G::canvasSizeAllowed(largest, largest));
  EXPECT_FALSE(G::canvasSizeAllowed({99999, 99999}, largest));
  EXPECT_FALSE(G::canvasSizeAllowed({largest.width + 1, 100}, largest));
  EXPECT_FALSE(G::canvasSizeAllowed({100, largest.height + 1}, largest));
  // On a very large screen the picture saved at 8x bounds the canvas.
  const G::Size wall = G::largestCanvas({40000, 40000}, chrome, 8);
  EXPECT_LE(wall.width * 8, G::MAX_SAVED_SIDE);
  EXPECT_LE(wall.height * 8, G::MAX_SAVED_SIDE);
  EXPECT_LE((double)wall.width * wall.height * 64, G::MAX_SAVED_PIXELS);
  EXPECT_GT(wall.width, 2000);
  const std::string message = G::tooLargeMessage(largest).text();
  EXPECT_NE(message.find("at most 1584 x 892 pixels"), std::string::npos) << message;
}

// The sizes typed into "Resize image", each side in turn, the other one
// good: whole pixels only (1e999 was taken as 1999), a side below the
// window's smallest canvas raised to it (a width of 0 made the window 50
// pixels wide and hid every menu for good), beyond the largest refused.
TEST(PlotWindowGeometry, TypedImageSizesAreWholePixelsNeverBelowTheWindowsSmallestCanvas) {
  using G = PlotWindowGeometry;
  const G::Size chrome{0, 60};
  const G::Size smallest = G::smallestCanvas({556, 110}, chrome, 50);
  EXPECT_EQ(smallest.width, 556);
  EXPECT_EQ(smallest.height, 50);
  EXPECT_EQ(G::smallestCanvas({30, 70}, chrome, 50).height, 50);
  const G::Size largest{1584, 892};
  const std::string TOO_LARGE = G::tooLargeMessage(largest).text(), NOT_WHOLE = G::NOT_WHOLE_PIXELS;
  const std::string digits(10000, '9');
  struct Case {
    std::string typed;
    int width, height;  // the canvas taken, 0 for a refusal
    std::string says;
  } cases[] = {
      {"1e999", 0, 0, NOT_WHOLE}, {"-1e999", 0, 0, NOT_WHOLE},   {"1e301", 0, 0, NOT_WHOLE},
      {"nan", 0, 0, NOT_WHOLE},   {"", 0, 0, NOT_WHOLE},         {"12abc", 0, 0, NOT_WHOLE},
      {"0", 556, 50, ""},         {digits, 0, 0, TOO_LARGE},     {"-" + digits, 556, 50, ""},
      {"20", 556, 50, ""},        {" 600 ", 600, 600, ""},       {"1584", 1584, 0, ""},
      {"1585", 0, 0, TOO_LARGE},  {"892", 892, 892, ""},
  };
  for (const Case& c : cases) {
    for (int side = 0; side < 2; ++side) {
      const std::string what = (side ? "H " : "W ") + c.typed.substr(0, 12);
      const int expected = side ? c.height : c.width;
      const bool taken = c.says.empty() && expected > 0;
      G::Size size{-1, -1};
      FXString refusal;
      const FXString good = "600";
      const bool read = side ? G::readCanvasSize(good, c.typed.c_str(), smallest, largest, &size, &refusal)
                             : G::readCanvasSize(c.typed.c_str(), good, smallest, largest, &size, &refusal);
      if (!c.says.empty()) {
        EXPECT_FALSE(read) << what;
        EXPECT_EQ(std::string(refusal.text()), c.says) << what;
      } else if (taken) {
        ASSERT_TRUE(read) << what << ": " << refusal.text();
        EXPECT_EQ(side ? size.height : size.width, expected) << what;
        EXPECT_EQ(side ? size.width : size.height, 600) << what;
      } else {
        EXPECT_FALSE(read) << what;  // beyond the largest height
        EXPECT_EQ(std::string(refusal.text()), TOO_LARGE) << what;
      }
    }
  }
}
