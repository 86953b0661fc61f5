#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/GuiTestSupport.h"
#include "support/ProgramRunSupport.h"
#include "widgets/ClipboardPicture.h"
#include "base/Utilities_zrk1.h"

namespace {

std::vector<unsigned char> readAll(const std::string& path) {
  std::vector<unsigned char> bytes;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return bytes;
  int c;
  while ((c = fgetc(f)) != EOF) bytes.push_back((unsigned char)c);
  fclose(f);
  return bytes;
}

unsigned le32(const std::vector<unsigned char>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | ((unsigned)b[at + 3] << 24);
}

// An image of a known size with a red square in the lower right.
FXImage* testImage(int w, int h) {
  FXImage* image = new FXImage(GuiTest::app(), nullptr, IMAGE_KEEP | IMAGE_OWNED, w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image->setPixel(x, y, x > w / 2 && y > h / 2 ? FXRGB(255, 0, 0) : FXRGB(0, 0, 255));
  image->create();
  return image;
}

}  // namespace

TEST(Pictures, BmpFileHasTheRightHeaderAndSize) {
  const std::string dir = ProgramRun::makeTempDir();
  const std::string path = dir + "/plot.bmp";
  const int w = 37, h = 21;  // an odd width needs row padding
  FXImage* image = testImage(w, h);
  ASSERT_TRUE(Utilities_zrk1::saveImageToFile(GuiTest::app(), image, path.c_str()));
  const std::vector<unsigned char> b = readAll(path);
  ASSERT_GE(b.size(), 54u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(le32(b, 2), b.size());  // file size in the header
  const unsigned infoSize = le32(b, 14);
  EXPECT_EQ(le32(b, 10), 14 + infoSize);  // pixels right after both headers
  EXPECT_EQ((int)le32(b, 18), w);
  EXPECT_EQ((int)le32(b, 22), h);
  const unsigned bits = b[28] | (b[29] << 8);
  const unsigned rowBytes = ((w * bits + 31) / 32) * 4;
  EXPECT_EQ(b.size(), 14 + infoSize + rowBytes * h);
  EXPECT_EQ(infoSize, 40u);  // BITMAPINFOHEADER
  EXPECT_EQ(le32(b, 10), 54u);
  EXPECT_EQ(bits, 24u);
  // Rows run bottom-up in blue, green, red order: the bottom-right pixel is red.
  const size_t last = 54 + (w - 1) * 3;
  EXPECT_EQ(b[last], 0);
  EXPECT_EQ(b[last + 2], 255);
  EXPECT_EQ(b[54], 255);  // bottom-left is blue
  EXPECT_FALSE(Utilities_zrk1::saveImageToFile(GuiTest::app(), image, (dir + "/none/x.bmp").c_str()));
  delete image;
  EXPECT_TRUE(ProgramRun::removeTree(dir));
}

TEST(Pictures, ClipboardOffersTheBmp) {
  FXImage* image = testImage(16, 8);
  ASSERT_TRUE(Utilities_zrk1::copyToClipboard(GuiTest::app(), image));
  ClipboardPicture* owner = ClipboardPicture::instance(GuiTest::app());
  EXPECT_TRUE(owner->hasClipboard());
  ASSERT_GE(owner->picture().length(), 54);
  EXPECT_EQ(owner->picture()[0], 'B');
  // Read back through the toolkit as another window would.
  FXMainWindow* reader = new FXMainWindow(GuiTest::app(), "clipboard reader");
  reader->create();
  FXuchar* data = nullptr;
  FXuint size = 0;
  ASSERT_TRUE(reader->getDNDData(FROM_CLIPBOARD, owner->bmpType(), data, size));
  EXPECT_EQ((int)size, owner->picture().length());
  FXFREE(&data);
  delete reader;
  delete image;
}
