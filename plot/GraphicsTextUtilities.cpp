// Measuring and drawing marked-up plot texts with a normal and a small font.
#include "plot/GraphicsTextUtilities.h"

#include "widgets/FallbackFont.h"

// The device contexts of one visual share a graphics context, and closing
// one puts it back to the defaults: a context drawn with around another's
// lifetime takes its own settings again.
void GraphicsTextUtilities::reapplyState(FXDC& dc) {
  // The dash pattern is copied out first, at most 32 bytes of it, because getDashPattern points
  // into dc itself and setDashes writes there.
  FXchar dashes[32];
  FXuint length = dc.getDashLength();
  if (length > sizeof dashes) length = sizeof dashes;
  for (FXuint i = 0; i < length; ++i) dashes[i] = dc.getDashPattern()[i];
  // Each setter is handed the value dc already holds. Nothing changes in dc's own record, but the
  // call sends the setting to the shared graphics context again.
  dc.setForeground(dc.getForeground());
  dc.setBackground(dc.getBackground());
  dc.setFunction(dc.getFunction());
  dc.setLineWidth(dc.getLineWidth());
  dc.setLineCap(dc.getLineCap());
  dc.setLineJoin(dc.getLineJoin());
  if (length > 0) dc.setDashes(dc.getDashOffset(), dashes, length);
  dc.setLineStyle(dc.getLineStyle());
  if (dc.getFont()) dc.setFont(dc.getFont());
}

// The new font keeps the face of `like` but is upright and of normal width, whatever the slant and
// set width there. Size is in tenths of a point. The caller owns the font and deletes it.
FXFont* GraphicsTextUtilities::makeFont(FXApp* app, const FXFontDesc& like, int size, FXuint weight) {
  FXFontDesc desc = like;
  desc.size = (FXushort)size;
  desc.weight = (FXushort)weight;
  desc.slant = FXFont::Straight;
  desc.setwidth = FXFont::NonExpanded;
  return FallbackFont::make(app, desc);
}

// Adds up the widths of the parts, each measured in the font drawText would pick, so the sum is
// the distance drawText advances. The depths report the furthest level met on each side, 0 to 2;
// the image version of drawText sizes its picture from them.
int GraphicsTextUtilities::getEntireTextWidth(FXFont* normal, FXFont* small, int count, const FXString* parts,
                                              const TEXT_POSITION* levels, int& subscriptDepth,
                                              int& superscriptDepth) {
  subscriptDepth = 0;
  superscriptDepth = 0;
  int width = 0;
  for (int i = 0; i < count; ++i) {
    FXFont* font = levels[i] == NORMAL ? normal : small;
    if (!parts[i].empty()) width += font->getTextWidth(parts[i]);
    // The test for less than 1 keeps a depth of 2 found in an earlier part from falling back to 1.
    if (levels[i] == SUPERSCRIPT && superscriptDepth < 1) superscriptDepth = 1;
    if (levels[i] == SUPERSCRIPT_2) superscriptDepth = 2;
    if (levels[i] == SUBSCRIPT && subscriptDepth < 1) subscriptDepth = 1;
    if (levels[i] == SUBSCRIPT_2) subscriptDepth = 2;
  }
  return width;
}

namespace {

// How far below the baseline drawText puts a part of that level.
int levelShift(FXFont* font, const FXString& part, int level) {
  // The shift factor is halved here: with a text height of 12, SUPERSCRIPT gives 12 * -1.0 * 0.5 =
  // -6, six pixels up, and SUBSCRIPT_2 gives 9 pixels down. The cast drops fractions towards zero.
  return (int)(font->getTextHeight(part) * GraphicsTextUtilities::getCharacterShiftFactor(level) * 0.5);
}

}  // namespace

// Uses the same levelShift as drawText, so a change there moves the measured box and the drawn
// text together. With ascent 10, descent 3 and a shift of -6, a raised part reaches 16 above and
// -3 below, which leaves below at 0 or at what another part needs. Without any non-empty part both
// stay 0.
void GraphicsTextUtilities::getTextReach(FXFont* normal, FXFont* small, int count, const FXString* parts,
                                         const TEXT_POSITION* levels, int& above, int& below) {
  above = below = 0;
  for (int i = 0; i < count; ++i) {
    if (parts[i].empty()) continue;
    FXFont* font = levels[i] == NORMAL ? normal : small;
    const int shift = levelShift(font, parts[i], levels[i]);
    above = FXMAX(above, font->getFontAscent() - shift);
    below = FXMAX(below, font->getFontDescent() + shift);
  }
}

// Here y is the baseline of the NORMAL parts. The letters take dc's foreground, and dc is left
// with the font of the last part drawn, so a caller that needs its own font sets it again.
void GraphicsTextUtilities::drawText(FXDC& dc, FXFont* normal, FXFont* small, int count, const FXString* parts,
                                     const TEXT_POSITION* levels, int x, int y) {
  for (int i = 0; i < count; ++i) {
    if (parts[i].empty()) continue;
    FXFont* font = levels[i] == NORMAL ? normal : small;
    dc.setFont(font);
    dc.drawText(x, y + levelShift(font, parts[i], levels[i]), FoxCompat::drawableText(parts[i]));
    x += font->getTextWidth(parts[i]);
  }
}

// The colour given becomes dc's background during the drawing; the letters keep dc's foreground.
// Does nothing when dc has no font, since both fonts are derived from it.
void GraphicsTextUtilities::drawText(FXDC& dc, FXApp* app, FXColor color, int count, const FXString* parts,
                                     const TEXT_POSITION* levels, int x, int y, int width, ALIGNMENT alignment) {
  FXFont* current = dc.getFont();
  if (!current || count < 1) return;
  FXFontDesc desc;
  current->getFontDesc(desc);
  FXFont* normal = makeFont(app, desc, desc.size, desc.weight);
  FXFont* small = makeFont(app, desc, getSubscriptSuperFontSize(desc.size), desc.weight);
  const FXColor background = dc.getBackground();
  dc.setBackground(color);
  int sub = 0, sup = 0;
  const int textWidth = getEntireTextWidth(normal, small, count, parts, levels, sub, sup);
  // With x = 100, width = 200 and a text 60 wide, the start is 100 + 100 - 30 = 170.
  if (alignment == CENTERED) x = x + width / 2 - textWidth / 2;
  else if (alignment == RIGHT) x = width - textWidth;
  if (x < 0) x = 0;
  drawText(dc, normal, small, count, parts, levels, x, y);
  // dc still points at one of the two fonts made above, so the old font goes back before they are
  // deleted.
  dc.setFont(current);
  dc.setBackground(background);
  delete normal;
  delete small;
}

void GraphicsTextUtilities::drawText(FXDC& dc, FXApp* app, FXColor color, int count, const FXString* parts,
                                     const TEXT_POSITION* levels, int x, int y) {
  drawText(dc, app, color, count, parts, levels, x, y, 0, LEFT);
}

// Here x and y are the top left corner of the finished picture, not a baseline. The width is the
// room for alignment: along x for upright and upside-down text, along y for the quarter turns.
void GraphicsTextUtilities::drawText(FXDC& dc, FXApp* app, FXFont* normal, FXFont* small, int count,
                                     const FXString* parts, const TEXT_POSITION* levels, FXColor background,
                                     FXColor foreground, int x, int y, TEXT_ROTATION rotation, int width,
                                     ALIGNMENT alignment) {
  int sub = 0, sup = 0;
  const int w = getEntireTextWidth(normal, small, count, parts, levels, sub, sup);
  const int z = normal->getTextHeight("0");
  if (w < 1 || z < 1) return;
  int H, baseline;
  // Each depth adds half a text height to the image, and a quarter height is spare. With z = 16
  // and one raised level, k = 1.5, H = 24 + 4 = 28 and the baseline lies at 18; without levels H =
  // 20 and the baseline lies at 15.
  if (sub + sup > 0) {
    const double k = (sup + sub) * 0.5 + 1;
    H = (int)(z * k + 0.25 * z);
    baseline = (int)(H / k);
  } else {
    H = z + z / 4;
    baseline = H * 3 / 4;
  }
  if (rotation == NO_ROTATION || rotation == ROTATE_180) {
    if (alignment == CENTERED) x = x + width / 2 - w / 2;
    else if (alignment == RIGHT) x = x + width - w;
    if (x < 0) x = 0;
  } else {
    // On a vertical axis y is the lower end of the room, which extends upwards. With y = 300,
    // width = 200 and w = 80 the text starts at 300 - 100 - 40 = 160 and ends at 240, centred on
    // 200. A text longer than its room starts at the top edge.
    if (alignment == CENTERED) y = (width > 0 && width < w) ? 0 : y - width / 2 - w / 2;
    else if (alignment == RIGHT) y = y - width;
    if (y < 0) y = 0;
  }
  FXImage image(app, nullptr, IMAGE_KEEP | IMAGE_OWNED, w, H);
  image.fill(background);
  image.create();
  {
    // The block ends idc's life before dc is used again: closing idc resets the graphics context
    // they share, and reapplyState then puts dc's settings back.
    FXDCWindow idc(&image);
    idc.setForeground(foreground);
    idc.setBackground(background);
    drawText(idc, normal, small, count, parts, levels, 0, baseline);
  }
  reapplyState(dc);
  if (rotation != NO_ROTATION) {
    // The text was drawn into the window system's copy of the image. It is fetched into memory,
    // where rotate works, and sent back by render; a quarter turn swaps width and height.
    image.restore();
    image.rotate(rotation == ROTATE_MINUS_90 ? -90 : rotation == ROTATE_90 ? 90 : 180);
    image.render();
  }
  dc.drawImage(&image, x, y);
}

// Makes both fonts from dc's current one, in normal weight even where that is bold, and deletes
// them after the drawing.
void GraphicsTextUtilities::drawText(FXDC& dc, FXApp* app, int count, const FXString* parts,
                                     const TEXT_POSITION* levels, FXColor background, FXColor foreground, int x,
                                     int y, TEXT_ROTATION rotation, int width, ALIGNMENT alignment) {
  FXFont* current = dc.getFont();
  if (!current || count < 1) return;
  FXFontDesc desc;
  current->getFontDesc(desc);
  FXFont* normal = makeFont(app, desc, desc.size, FXFont::Normal);
  FXFont* small = makeFont(app, desc, getSubscriptSuperFontSize(desc.size), FXFont::Normal);
  drawText(dc, app, normal, small, count, parts, levels, background, foreground, x, y, rotation, width,
           alignment);
  delete normal;
  delete small;
  dc.setFont(current);
}

// One NORMAL part needs no small font, so the same font serves as both, and with LEFT the width of
// -1 is not used.
void GraphicsTextUtilities::drawRotatedText(FXDC& dc, FXApp* app, const FXString& text, FXColor background,
                                            FXColor foreground, int x, int y, TEXT_ROTATION rotation) {
  FXFont* font = dc.getFont();
  if (!font) return;
  const TEXT_POSITION level = NORMAL;
  drawText(dc, app, font, font, 1, &text, &level, background, foreground, x, y, rotation, -1, LEFT);
}

// Wraps at spaces and draws as it goes: a false result for lack of height comes after the earlier
// lines are already on dc, while a word wider than the box is found before anything is drawn.
bool GraphicsTextUtilities::drawTextToBox(FXDC& dc, const FXString& text, int x, int y, int width, int height,
                                          int margin, int topMargin) {
  FXFont* font = dc.getFont();
  FXString t = text;
  t.trim();
  if (t.empty()) return true;
  if (!font) return false;
  // One word more than there are spaces; two spaces in a row give an empty word between them.
  const int words = t.contains(' ') + 1;
  for (int i = 0; i < words; ++i)
    if (font->getTextWidth(t.section(' ', i)) > width) return false;
  const int lineHeight = font->getTextHeight(t);
  int lineY = y + topMargin;
  FXString line;
  for (int i = 0; i < words; ++i) {
    const FXString word = t.section(' ', i);
    if (!line.empty() &&
        (font->getTextWidth(line + word) > width - 2 * margin || word.find('\n') >= 0)) {
      line = FXString();
      lineY += lineHeight;
    }
    if (lineY > y + height - topMargin) return false;
    line += word + " ";
    // The whole line so far is drawn again with each word added, over the same place.
    dc.drawText(x + margin, lineY, FoxCompat::drawableText(line));
  }
  return true;
}
