// A font made from a description the window system cannot make (a face
// with no family name) is made in the default face instead, at the size,
// weight and slant asked for; one it can make is made as described.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "support/GuiTestSupport.h"
#include "widgets/FallbackFont.h"

namespace {

FXFontDesc describe(const char* face, FXushort size, FXushort weight) {
  FXFontDesc desc = FallbackFont::toolkitDefault();
  std::memset(desc.face, 0, sizeof(desc.face));
  std::strncpy(desc.face, face, sizeof(desc.face) - 1);
  desc.size = size;
  desc.weight = weight;
  desc.slant = FXFont::Italic;
  return desc;
}

TEST(FallbackFont, AFaceThatNamesNoFamilyIsMadeInTheDefaultFaceAsAsked) {
  const FXFontDesc before = FallbackFont::getDefault();
  FallbackFont::setDefault(describe("DejaVu Sans", 90, FXFont::Normal));
  for (const char* face : {"", " ", "[]", " [x]", "\t[DejaVu]"}) {
    SCOPED_TRACE(std::string("face \"") + face + "\"");
    std::unique_ptr<FXFont> font(FallbackFont::make(GuiTest::app(), describe(face, 140, FXFont::Bold)));
    ASSERT_NE(font->id(), 0u);
    FXFontDesc made;
    font->getFontDesc(made);
    EXPECT_STREQ(made.face, "DejaVu Sans");
    EXPECT_EQ(made.size, 140);
    EXPECT_EQ(made.weight, FXFont::Bold);
    EXPECT_EQ(made.slant, FXFont::Italic);
    EXPECT_STREQ(FallbackFont::usable(GuiTest::app(), describe(face, 140, FXFont::Bold)).face, "DejaVu Sans");
    EXPECT_GT(font->getTextWidth("Aa", 2), 0);
  }
  // A face the system can make, or match, is left as it is.
  for (const char* face : {"Sans", "DejaVu Serif", "a face no system has"}) {
    std::unique_ptr<FXFont> font(new FXFont(GuiTest::app(), describe(face, 100, FXFont::Normal)));
    EXPECT_TRUE(FallbackFont::create(font.get())) << face;
    EXPECT_STREQ(FallbackFont::usable(GuiTest::app(), describe(face, 100, FXFont::Normal)).face, face);
  }
  FallbackFont::setDefault(before);
}

}  // namespace
