/*
 * Checks that the font dialog's lists and fields agree with the font description it hands back.
 * Tests reach the selector's protected widgets through panelOf and work them by sending commands
 * straight to the selector, by calling a button's target, or with typed keys and pointer clicks.
 * Sizes are in tenths of a point, so 130 is shown as 13.0. Tests that run the dialog modally queue
 * their handlers with MD::expect before execute(), which returns once the handler has closed the
 * dialog.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "support/GuiTestSupport.h"
#include "support/ModalDriverSupport.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/FontDialog_zrk1.h"
#include "widgets/WidgetIcons.h"

namespace MD = ModalDriver;

namespace {

// The panel's widgets for the tests.
struct Panel {
  // These are borrowed pointers into the dialog's widgets. They stay valid only as long as the
  // dialog they were taken from.
  FontSelector_zrk1* self;
  FXCheckButton* allfonts;
  FXList* familylist;
  FXTextField* size;
  FXList* sizelist;
  FXList* stylelist;
  FXLabel* unicodeCaption;
  FXLabel* unicodePicture;

  long handle(FXObject* sender, FXSelector sel, void* ptr) const { return self->handle(sender, sel, ptr); }
};

// Never made: it only names the selector's protected widgets, which are then
// read through member pointers, so the selector is never taken for an object
// of another type.
struct PanelAccess : FontSelector_zrk1 {
  // Protected members may be named here only through the derived class, as in &PanelAccess::size.
  // The resulting pointer still has the type of the class that declares the member, so it can be
  // applied to a plain selector without a cast.
  static Panel of(FontSelector_zrk1* s) {
    return Panel{s,
                 s->*&PanelAccess::allfonts,
                 s->*&PanelAccess::familylist,
                 s->*&PanelAccess::size,
                 s->*&PanelAccess::sizelist,
                 s->*&PanelAccess::stylelist,
                 s->*&PanelAccess::unicodeCaption,
                 s->*&PanelAccess::unicodePicture};
  }
};

Panel panelOf(FontDialog_zrk1* d) { return PanelAccess::of(d->getFontSelector()); }

// Zeroing the whole struct first gives the fields not set here a defined value. It also ends the
// face name, since at most sizeof(face) - 1 characters are copied.
FXFontDesc describe(const char* face, FXushort size, FXushort slant = FXFont::Straight) {
  FXFontDesc desc;
  std::memset(&desc, 0, sizeof(desc));
  std::strncpy(desc.face, face, sizeof(desc.face) - 1);
  desc.size = size;
  desc.weight = FXFont::Normal;
  desc.slant = slant;
  desc.encoding = FONTENCODING_DEFAULT;
  return desc;
}

// The listed face name of DejaVu Sans (the toolkit adds the foundry).
std::string dejaVuSans() {
  FXFontDesc* fonts = nullptr;
  FXuint n = 0;
  std::string face = "DejaVu Sans";
  if (FXFont::listFonts(fonts, n, "", 0, 0, 0, 0, 0)) {
    // Comparing 13 characters takes in the space and the bracket that starts the foundry, so
    // "DejaVu Sans Mono [" does not match. Without a match the plain name is returned.
    for (FXuint i = 0; i < n; ++i)
      if (std::strncmp(fonts[i].face, "DejaVu Sans [", 13) == 0) face = fonts[i].face;
    FXFREE(&fonts);
  }
  return face;
}

// A listed face that has an italic style, or "" when none has.
std::string italicFace() {
  FXFontDesc* fonts = nullptr;
  FXuint n = 0;
  std::string found;
  if (FXFont::listFonts(fonts, n, "", 0, 0, 0, 0, 0)) {
    // The outer loop stops at the first face with an italic style. Each face gets its own style
    // list, which has to be freed before the next one is asked for.
    for (FXuint i = 0; i < n && found.empty(); ++i) {
      FXFontDesc* styles = nullptr;
      FXuint m = 0;
      if (!FXFont::listFonts(styles, m, fonts[i].face, 0, 0, 0, 0, 0)) continue;
      for (FXuint k = 0; k < m; ++k)
        if (styles[k].slant == FXFont::Italic) found = fonts[i].face;
      FXFREE(&styles);
    }
    FXFREE(&fonts);
  }
  return found;
}

// The dialog is created but not shown; a test that needs it on screen shows it or runs execute()
// itself.
std::unique_ptr<FontDialog_zrk1> makeDialog() {
  auto d = std::make_unique<FontDialog_zrk1>(GuiTest::app()->getRootWindow(), "Change Font",
                                             DECOR_TITLE | DECOR_BORDER, 0, 0, 600, 380);
  d->create();
  return d;
}

}  // namespace

TEST(FontDialog, TypedSizeIsTenTimesTheNumberWithinLimits) {
  auto d = makeDialog();
  const Panel p = panelOf(d.get());
  struct Case { const char* typed; FXushort want; };
  // 7.25 gives 72.5, which is stored as 72. 3 would be 30 and is raised to the lower limit of 60,
  // while 500 would be 5000 and is cut to 720.
  for (const Case& c : {Case{"7.25", 72}, Case{"3", 60}, Case{"500", 720}, Case{"9999", 720}}) {
    // setText only changes the field; the command sent next is what makes the selector read it, as
    // Enter would.
    p.size->setText(c.typed);
    p.handle(p.size, FXSEL(SEL_COMMAND, FontSelector_zrk1::ID_SIZE_TEXT), nullptr);
    EXPECT_EQ(d->getFontDesc().size, c.want) << c.typed;
  }
  // A caller's screen shows less: the panel takes at most that, and shows
  // the size it took, on its list too.
  d->setLargestSize(160);
  p.size->setText("9999");
  p.handle(p.size, FXSEL(SEL_COMMAND, FontSelector_zrk1::ID_SIZE_TEXT), nullptr);
  EXPECT_EQ(d->getFontDesc().size, 160);
  EXPECT_STREQ(p.size->getText().text(), "16.0");
  // An item carries its size in tenths as its data pointer, hence the cast back to a number before
  // it is compared with the limit.
  for (FXint i = 0; i < p.sizelist->getNumItems(); ++i)
    EXPECT_LE((FXushort)(FXuval)p.sizelist->getItemData(i), 160) << p.sizelist->getItemText(i).text();
}

TEST(FontDialog, ScalableFaceShowsTheSelectedSizeAndSelectsTheNextListed) {
  auto d = makeDialog();
  const std::string face = dejaVuSans();
  // 13.0 is not among the listed sizes. The list moves to the next larger one, 14.0, while the
  // field and the description keep the 130 that was asked for.
  d->setFontDesc(describe(face.c_str(), 130));
  const Panel p = panelOf(d.get());
  ASSERT_GT(p.familylist->getNumItems(), 0) << "no fonts listed";
  EXPECT_EQ(d->getFontDesc().face, face);
  ASSERT_EQ(p.sizelist->getNumItems(), 15);
  EXPECT_STREQ(p.sizelist->getItemText(p.sizelist->getCurrentItem()).text(), "14.0");
  EXPECT_STREQ(p.size->getText().text(), "13.0");
  EXPECT_EQ(d->getFontDesc().size, 130);
}

TEST(FontDialog, ItalicStaysSelectedAndAllFontsIsClearedBySetFontDesc) {
  auto d = makeDialog();
  const std::string face = italicFace();
  ASSERT_FALSE(face.empty()) << "no italic font installed";
  FXFontDesc desc = describe(face.c_str(), 100, FXFont::Italic);
  // The flag is set on the way in to show that setFontDesc drops it; only the check button is
  // meant to turn it on.
  desc.flags = FontSelector_zrk1::FLAG_ALL_FONTS;
  d->setFontDesc(desc);
  const Panel p = panelOf(d.get());
  EXPECT_EQ(d->getFontDesc().slant, FXFont::Italic);
  EXPECT_STREQ(p.stylelist->getItemText(p.stylelist->getCurrentItem()).text(), "italic");
  EXPECT_EQ(d->getFontDesc().flags & FontSelector_zrk1::FLAG_ALL_FONTS, 0);
  p.allfonts->setCheck(TRUE);
  // setCheck changes the button without telling the selector, so the command is sent by hand, with
  // the new state passed as its data.
  p.handle(p.allfonts, FXSEL(SEL_COMMAND, FontSelector_zrk1::ID_ALLFONTS), (void*)(FXuval)TRUE);
  EXPECT_NE(d->getFontDesc().flags & FontSelector_zrk1::FLAG_ALL_FONTS, 0);
}

TEST(FontDialog, UnicodePictureAndItsCaption) {
  auto d = makeDialog();
  const Panel p = panelOf(d.get());
  d->setUnicodeImage(nullptr);
  EXPECT_FALSE(p.unicodeCaption->shown());
  std::unique_ptr<FXIcon> icon(WidgetIcons::make(GuiTest::app(), WidgetIcons::UNICODE_CHARACTERS));
  icon->create();
  EXPECT_EQ(icon->getWidth(), 602);
  EXPECT_EQ(icon->getHeight(), 37);
  d->setUnicodeImage(icon.get());
  EXPECT_TRUE(p.unicodeCaption->shown());
  EXPECT_EQ(p.unicodePicture->getIcon(), icon.get());
  // The icon was declared after the dialog and would be destroyed first, while the dialog still
  // refers to it. Resetting the dialog here reverses that order.
  d.reset();
}

// A picture handed to a dialog already shown, before it exists on the
// display: the dialog draws it (an icon swapped in uncreated ended the
// program at the next repaint).
TEST(FontDialog, AUnicodePictureGivenToAShownDialogIsDrawn) {
  auto d = makeDialog();
  d->show(PLACEMENT_SCREEN);
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(d.get()));
  const Panel p = panelOf(d.get());
  std::unique_ptr<FXIcon> icon(WidgetIcons::make(GuiTest::app(), WidgetIcons::UNICODE_CHARACTERS));
  // The icon is deliberately not created beforehand. The non-zero id checked further down shows
  // that handing it over to a shown dialog created it.
  d->setUnicodeImage(icon.get());
  d->resize(d->getDefaultWidth(), d->getDefaultHeight());
  ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(d.get()));
  GuiTest::screenshotWhenAsked("font_dialog_unicode_picture_given_late.png");
  EXPECT_TRUE(p.unicodeCaption->shown());
  EXPECT_EQ(p.unicodePicture->getIcon(), icon.get());
  EXPECT_NE(icon->id(), 0u) << "the picture exists on the display";
  FXint x = 0, y = 0;
  // Turns the picture's own corner (0, 0) into dialog coordinates, so y plus the picture's height
  // is its lower edge inside the dialog.
  p.unicodePicture->translateCoordinatesTo(x, y, d.get(), 0, 0);
  EXPECT_GE(p.unicodePicture->getHeight(), icon->getHeight()) << "the picture has its room";
  EXPECT_LE(y + p.unicodePicture->getHeight(), d->getHeight()) << "inside the dialog";
  d.reset();
}

TEST(FontDialog, AcceptGivesTrueCancelAndCloseGiveFalse) {
  MD::reset();
  auto d = makeDialog();
  // A click makes a button send its command to its target.
  auto click = [](FXButton* b) { b->getTarget()->handle(b, FXSEL(SEL_COMMAND, b->getSelector()), nullptr); };
  // The same dialog is run three times, and each run uses up one expectation, so each is queued
  // just before its execute().
  MD::expect("FontDialog_zrk1", [&](FXTopWindow* w) {
    click(static_cast<FontDialog_zrk1*>(w)->getFontSelector()->acceptButton());
  });
  EXPECT_TRUE(d->execute());
  MD::expect("FontDialog_zrk1", [&](FXTopWindow* w) {
    click(static_cast<FontDialog_zrk1*>(w)->getFontSelector()->cancelButton());
  });
  EXPECT_FALSE(d->execute());
  // Sends the close message that the window gets when it is closed from its title bar; it has to
  // count as a cancel.
  MD::expect("FontDialog_zrk1", [](FXTopWindow* w) { w->handle(w, FXSEL(SEL_CLOSE, 0), nullptr); });
  EXPECT_FALSE(d->execute());
  EXPECT_GE(d->getFontDesc().size, 60);
  EXPECT_EQ(MD::unexpected(), 0);
  EXPECT_EQ(MD::pending(), 0);
}

// A size typed through the keyboard and not entered: Accept takes it as
// Enter takes it.
TEST(FontDialog, AcceptTakesATypedSizeAsEnterDoes) {
  MD::reset();
  auto d = makeDialog();
  const Panel p = panelOf(d.get());
  struct Case { const char* typed; FXushort want; };
  // One dialog serves all the cases, so a typed size that was ignored would show up as the size of
  // the case before. The leading space in " 7.25" must not keep the number from being read.
  for (const Case& c : {Case{"14", 140}, Case{" 7.25", 72}, Case{"500", 720}, Case{"3", 60}}) {
    MD::expect("FontDialog_zrk1", [&](FXTopWindow* w) {
      ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(w));
      p.size->setText("");
      p.size->setFocus();
      ASSERT_TRUE(GuiTest::typeText(p.size, c.typed)) << c.typed;
      // Checks that the keys arrived before Accept is clicked, so that lost input is not mistaken
      // for a wrong size.
      ASSERT_STREQ(p.size->getText().text(), c.typed);
      ASSERT_TRUE(GuiTest::runUntilMappedAndIdle(w));
      if (c.want == 140) GuiTest::screenshotWhenAsked("font_dialog_alone_14_typed_before_accept.png");
      FXButton* accept = d->getFontSelector()->acceptButton();
      GuiTest::clickPointer(accept, accept->getWidth() / 2, accept->getHeight() / 2);
    });
    EXPECT_TRUE(d->execute(PLACEMENT_SCREEN)) << c.typed;
    EXPECT_EQ(d->getFontDesc().size, c.want) << c.typed;
    // The field shows the size that was taken and not what was typed: 7.25 becomes 72 and reads
    // "7.2", and 500 reads "72.0".
    EXPECT_STREQ(p.size->getText().text(), FXStringFormat("%.1f", c.want / 10.0).text());
  }
  EXPECT_EQ(MD::unexpected(), 0);
  EXPECT_EQ(MD::pending(), 0);
}

// Has no checks; it fills the dialog with a picture, a font, sample text and colours for the
// screenshot.
TEST(FontDialog, Screenshot) {
  const UIColorsStruct theme = {FoxCompat::fromARGB(0xFFD4D0C8), FoxCompat::fromARGB(0xFFFFFFFF),
                                FoxCompat::fromARGB(0xFF808080), FoxCompat::fromARGB(0xFFFFFFFF), 0};
  auto d = makeDialog();
  std::unique_ptr<FXIcon> icon(WidgetIcons::make(GuiTest::app(), WidgetIcons::UNICODE_CHARACTERS));
  icon->create();
  d->setUnicodeImage(icon.get());
  d->setFontDesc(describe(dejaVuSans().c_str(), 100));
  d->setExampleText("ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz\n0123456789\n\n3 Unicode characters:\n\n \xC2\xB0 \xE2\x89\xA4 \xC2\xB5");
  ChangeWidgetColors::changeWidgetColors(d.get(), theme);
  d->resize(1000, 700);
  d->move(10, 10);
  d->show();
  GuiTest::runEventsFor(500);
  GuiTest::screenshotWhenAsked("font.png");
  d->hide();
  // The dialog goes before the icon it displays, which would otherwise be destroyed first.
  d.reset();
}
