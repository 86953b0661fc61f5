// Rules of the plot window that need no display: which tick labels are
// drawn so that none run into another, where crowded ones go, and how
// large the window and its canvas may be.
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

// Every k-th label so that none runs into the next kept; and where the
// labels are dealt in turn over lines instead (two staggered rows under the
// X axis, two columns beside the Y axis), the fewest lines in which none
// meets the next of its own line.
TEST(PlotLabelSpacing, EveryKthLabelSoThatNoneRunIntoAnother) {
  struct Case {
    const char* what;
    std::vector<Span> spans;
    int gap;
    size_t step, lines;
  };
  const Case cases[] = {
      {"wide apart", centredOn({0, 100, 200, 300}, 40), 5, 1, 1},
      {"touching needs the gap", centredOn({0, 40, 80, 120}, 40), 1, 2, 2},
      {"every third", centredOn({0, 30, 60, 90, 120, 150, 180}, 70), 4, 3, 3},
      // The Arrhenius temperature axis over 1 to 1700 K: from the cold end
      // at the right, the hot labels crowd into the first pixels.
      {"crowded hot end", centredOn({600, 60, 6, 3}, 24), 6, 2, 2},
      {"one label", centredOn({10}, 30), 5, 1, 1},
      {"none", {}, 5, 1, 1},
      {"none fit beside another", centredOn({0, 1, 2}, 50), 5, 3, 3},
      {"neighbours meet", centredOn({0, 40, 80, 120}, 50), 5, 2, 2},
      {"every third apart", centredOn({0, 40, 80, 120}, 90), 5, 3, 3},
      {"one wide label among narrow ones", {{0, 30}, {35, 100}, {90, 120}, {150, 180}}, 5, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t k = PlotLabelSpacing::labelStep(c.spans, c.gap);
    EXPECT_EQ(k, c.step);
    for (size_t i = k; i < c.spans.size(); i += k)
      EXPECT_TRUE(PlotLabelSpacing::apart(c.spans[i - k], c.spans[i], c.gap)) << i;
    const size_t n = PlotLabelSpacing::linesNeeded(c.spans, c.gap);
    EXPECT_EQ(n, c.lines);
    for (size_t i = n; i < c.spans.size(); ++i)
      EXPECT_TRUE(PlotLabelSpacing::apart(c.spans[i - n], c.spans[i], c.gap)) << i;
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

// An axis whose labels cannot all stand apart keeps evenly spaced ones and
// always its first and its last: before, the last went whenever the step
// did not divide the count, and with no two apart only the first stayed.
TEST(PlotLabelSpacing, AnAxisKeepsItsFirstAndLastLabelWhereNotAllFit) {
  struct Case {
    const char* what;
    std::vector<Span> spans;
    int gap;
    std::vector<size_t> kept;
  };
  const Case cases[] = {
      {"all fit", centredOn({0, 100, 200, 300}, 40), 5, {0, 1, 2, 3}},
      {"every other, the last among them", centredOn({0, 40, 80, 120, 160}, 50), 5, {0, 2, 4}},
      {"every other, the last after them", centredOn({0, 40, 80, 120, 160, 200}, 50), 5, {0, 2, 5}},
      {"the one before the last gives way", centredOn({0, 40, 80, 120, 160, 200, 240}, 90), 5, {0, 3, 6}},
      {"every third and the last", centredOn({0, 30, 60, 90, 120, 150, 180, 210}, 70), 4, {0, 3, 7}},
      {"only the ends stand apart", centredOn({0, 10, 20, 100}, 30), 5, {0, 3}},
      {"not even the ends: both stay", centredOn({0, 5}, 30), 5, {0, 1}},
      // Temperatures from the cold end at the right: the hottest stays.
      {"crowded hot end", centredOn({600, 60, 6, 3}, 24), 6, {0, 3}},
      {"one label", centredOn({10}, 30), 5, {0}},
      {"none", {}, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<size_t> kept = PlotLabelSpacing::keptLabels(c.spans, c.gap);
    EXPECT_EQ(kept, c.kept);
    if (kept.size() > 2) {
      for (size_t i = 1; i < kept.size(); ++i)
        EXPECT_TRUE(PlotLabelSpacing::apart(c.spans[kept[i - 1]], c.spans[kept[i]], c.gap)) << kept[i];
    }
  }
}

// Two end labels that run into each other move apart, each half the way
// where it has the room, the other taking what one cannot; the room runs to
// a limit or to the nearest label or title in the same columns.
TEST(PlotLabelSpacing, EndLabelsMoveApartIntoTheRoomAroundThem) {
  using Box = PlotLabelSpacing::Box;
  struct Spread {
    const char* what;
    Span earlier, later;
    int roomBack, roomOn, gap, back, on;
  };
  const Spread spreads[] = {
      {"apart already", {0, 10}, {20, 30}, 50, 50, 2, 0, 0},
      {"half each", {0, 40}, {30, 70}, 50, 50, 2, 6, 6},
      {"an odd pixel goes on", {0, 40}, {31, 71}, 50, 50, 2, 5, 6},
      {"no room back", {0, 40}, {30, 70}, 0, 50, 2, 0, 12},
      {"little room on", {0, 40}, {30, 70}, 50, 3, 2, 9, 3},
      {"not room enough", {0, 40}, {30, 70}, 4, 3, 2, 4, 3},
  };
  for (const Spread& c : spreads) {
    SCOPED_TRACE(c.what);
    const PlotLabelSpacing::Moves m = PlotLabelSpacing::spread(c.earlier, c.later, c.roomBack, c.roomOn, c.gap);
    EXPECT_EQ(m.back, c.back);
    EXPECT_EQ(m.on, c.on);
  }
  struct Room {
    const char* what;
    Box box;
    std::vector<Box> obstacles;
    int limit, below;
  };
  const Room rooms[] = {
      {"to the limit", {10, 100, 40, 20}, {}, 200, 80},
      {"to a label below in its columns", {10, 100, 40, 20}, {{30, 150, 40, 20}}, 200, 28},
      {"beside it, no matter", {10, 100, 40, 20}, {{60, 130, 40, 20}}, 200, 80},
      {"above it, no matter", {10, 100, 40, 20}, {{10, 40, 40, 20}}, 200, 80},
      {"already meeting: none", {10, 100, 40, 20}, {{10, 110, 40, 20}}, 200, 0},
      {"past the limit: none", {10, 100, 40, 20}, {}, 110, 0},
  };
  for (const Room& c : rooms) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlotLabelSpacing::roomBelow(c.box, c.obstacles, c.limit, 2), c.below);
    // The same seen from below, upside down.
    std::vector<Box> flipped;
    for (const Box& o : c.obstacles) flipped.push_back({o.x, -(o.y + o.height), o.width, o.height});
    EXPECT_EQ(PlotLabelSpacing::roomAbove({c.box.x, -(c.box.y + c.box.height), c.box.width, c.box.height}, flipped,
                                          -c.limit, 2),
              c.below);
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
