// Texts with raised and lowered parts (exponents, subscripts, degree signs):
// split into parts with levels, measured and drawn with a normal and a
// smaller font, straight or rotated through an image.
//
// A marked-up text is two parallel arrays owned by the caller, parts and
// levels, plus a count; the parser never writes more entries than asked.
#pragma once

#include "base/FoxCompat.h"

class GraphicsTextUtilities {
public:
  enum TEXT_POSITION { SUBSCRIPT_2 = -2, SUBSCRIPT = -1, NORMAL = 0, SUPERSCRIPT = 1, SUPERSCRIPT_2 = 2 };
  enum TEXT_ROTATION { NO_ROTATION = 0, ROTATE_MINUS_90 = 1, ROTATE_90 = 2, ROTATE_180 = 3 };
  enum ALIGNMENT { CENTERED = 0, LEFT = 1, RIGHT = 2 };

  static constexpr const char* SUB_START = "<sub>";
  static constexpr const char* SUB_END = "</sub>";
  static constexpr const char* SUP_START = "<sup>";
  static constexpr const char* SUP_END = "</sup>";

  GraphicsTextUtilities() {}
  ~GraphicsTextUtilities() {}

  /// Size of the small font (tenths of a point): three quarters, but never 5 or less.
  static int getSubscriptSuperFontSize(int size);
  /// Vertical shift of a level in text heights (device y grows downwards).
  static double getCharacterShiftFactor(int level);

  /// Splits text at carets and balanced tag pairs into at most maxParts
  /// parts; a text that needs more keeps the rest in the last part.
  static void parseStringForExponents(int maxParts, const FXString& text, int& count, TEXT_POSITION* levels,
                                      FXString* parts, bool& hasExponent);

  static int getEntireTextWidth(FXFont* normal, FXFont* small, int count, const FXString* parts,
                                const TEXT_POSITION* levels, int& subscriptDepth, int& superscriptDepth);
  /// How far the parts reach above and below the baseline where drawText
  /// puts them: each font's ascent and descent, moved with its level.
  static void getTextReach(FXFont* normal, FXFont* small, int count, const FXString* parts,
                           const TEXT_POSITION* levels, int& above, int& below);
  /// Draws the parts left to right from x, each in its font and at its height.
  static void drawText(FXDC& dc, FXFont* normal, FXFont* small, int count, const FXString* parts,
                       const TEXT_POSITION* levels, int x, int y);
  /// Draws with fonts made from the device context's font, aligned in width.
  static void drawText(FXDC& dc, FXApp* app, FXColor color, int count, const FXString* parts,
                       const TEXT_POSITION* levels, int x, int y, int width, ALIGNMENT alignment);
  static void drawText(FXDC& dc, FXApp* app, FXColor color, int count, const FXString* parts,
                       const TEXT_POSITION* levels, int x, int y);
  /// Draws through an image, rotated as asked (the vertical Y-axis title).
  static void drawText(FXDC& dc, FXApp* app, FXFont* normal, FXFont* small, int count, const FXString* parts,
                       const TEXT_POSITION* levels, FXColor background, FXColor foreground, int x, int y,
                       TEXT_ROTATION rotation, int width, ALIGNMENT alignment);
  static void drawText(FXDC& dc, FXApp* app, int count, const FXString* parts, const TEXT_POSITION* levels,
                       FXColor background, FXColor foreground, int x, int y, TEXT_ROTATION rotation, int width,
                       ALIGNMENT alignment);
  static void drawRotatedText(FXDC& dc, FXApp* app, const FXString& text, FXColor background,
                              FXColor foreground, int x, int y, TEXT_ROTATION rotation);
  /// Word-wrapped text in a box; false when a word or the text does not fit.
  static bool drawTextToBox(FXDC& dc, const FXString& text, int x, int y, int width, int height, int margin,
                            int topMargin);

  /// Sets every setting of dc again on the graphics context it shares.
  static void reapplyState(FXDC& dc);

private:
  static FXFont* makeFont(FXApp* app, const FXFontDesc& like, int size, FXuint weight);
};
