// The pictures of the message-box icons and of the program's icon.
#include <gtest/gtest.h>

#include <vector>

#include "utilities/MessageBoxIcons.h"

namespace {

// Draws each icon into a pixel buffer of NUM_PIXELS colours supplied by the caller and checks the
// result by comparing whole pictures or single pixels. Kinds 0 to 3 have pictures; other numbers
// fall back to kind 1.
std::vector<FXColor> kind(int k) {
  std::vector<FXColor> p(MessageBoxIcons::NUM_PIXELS);
  MessageBoxIcons::drawKind(k, p.data());
  return p;
}

TEST(MessageBoxIcons, UnknownKindsShowTheInformationIcon) {
  EXPECT_EQ(kind(5), kind(1));
  EXPECT_EQ(kind(-1), kind(1));
  EXPECT_NE(kind(0), kind(1));
  EXPECT_NE(kind(2), kind(1));
  EXPECT_NE(kind(3), kind(1));
  EXPECT_NE(kind(2), kind(3));
}

TEST(MessageBoxIcons, TransparentCornersOpaqueFigure) {
  for (int k = 0; k < 4; ++k) {
    std::vector<FXColor> p = kind(k);
    EXPECT_EQ(FXALPHAVAL(p[0]), 0) << k;
    EXPECT_EQ(FXALPHAVAL(p[MessageBoxIcons::NUM_PIXELS - 1]), 0) << k;
    // Each comparison adds 0 or 1; requiring over a third of the pixels catches a picture left
    // nearly empty.
    int opaque = 0;
    for (FXColor c : p) opaque += FXALPHAVAL(c) == 255;
    EXPECT_GT(opaque, MessageBoxIcons::NUM_PIXELS / 3) << k;
  }
  std::vector<FXColor> program(MessageBoxIcons::NUM_PIXELS);
  MessageBoxIcons::drawProgramIcon(program.data());
  EXPECT_EQ(FXALPHAVAL(program[0]), 0);
  // Pixels are stored row by row, so this is row 16, column 8.
  const FXColor centre = program[16 * MessageBoxIcons::SIZE + 8];
  EXPECT_EQ(FXALPHAVAL(centre), 255);
  EXPECT_GT(FXGREENVAL(centre), FXREDVAL(centre));  // the green disc
}

}  // namespace
