// The one place where VORU adapts itself to FOX 1.6.
//
// Always include this header instead of <fx.h>.
//  - Colours: FOX 1.6 keeps red in the low byte of an FXColor.  Colours that
//    are written down as 0xAARRGGBB literals are turned into FXColor with
//    fromARGB(); channels are read with FXREDVAL/FXGREENVAL/FXBLUEVAL.
//  - Timers: FXApp::addTimeout takes milliseconds; delays are written in
//    nanoseconds and converted with timeoutMs() (at least 1 ms).
//  - Arrays: FXArray is not part of <fx.h> in 1.6; it is included here.  It
//    moves its elements bitwise, so what it holds keeps no self-pointers
//    (FXString, FXArray, plain values, raw pointers, std::vector only).
//  - Numbers: FXString has no toInt/toDouble; toDouble()/toInt() parse in
//    the C locale whatever the user's locale is.
//  - Text: FXString::upper/lower and the UTF-16 codec read past ill-formed
//    UTF-8 or an unpaired surrogate; text changes case only through
//    upperCase()/lowerCase() (letters) or upperAscii()/lowerAscii()
//    (positions kept), and is decoded by TextFileReader, never by the codec.
//  - Widgets: text of any length from outside goes to the window system
//    through drawableText(), which cuts it to what a screen can show; into
//    a label, button, check, radio, menu entry, tab or message box through
//    labelText(), since those take "&" as the mark of a shortcut key and a
//    tab as the start of their tip.
//  - Wheel: FOX 1.6 takes the button events off a disabled window but
//    keeps them in its do-not-propagate mask, so the X server drops a wheel
//    turned over a disabled control, or over a frame (which FOX never
//    enables), instead of passing it to the scrolling pane around it; a
//    pane takes those with takeWheelOverDisabledChildren().
//  - Scroll areas: FOX 1.6's viewport of a scroll area is the whole area,
//    the scroll bars it lays over the content included; what shows of the
//    content is shownWidth()/shownHeight().
//  - Fonts: FOX 1.6 throws from FXFont::create when a face names no family
//    ("", " ", "[x]": only a foundry), which nothing the program does can
//    mend once thrown; a font made from a description that came from outside
//    is created through createFont(), which makes it in another face instead.
//  - Strings in place: an FXString is one pointer to its characters, which
//    follow their length (an int) and end in a NUL; StringInPlace reads
//    characters stored in that layout elsewhere as an FXString, uncopied.
#pragma once

#include <new>
#include <string>
#include <fx.h>
#include <FXElement.h>
#include <FXArray.h>

namespace FoxCompat {

/// An FXString over characters that lie elsewhere in FOX 1.6's layout: a
/// 32-bit length, the characters, a NUL (the compiled data tables store
/// their strings so).  It is read through str() and never changed or
/// destroyed as an FXString; it and the characters must outlive every reader.
class StringInPlace {
public:
  /// Whether a little-endian 32-bit length reads as FXString's length here.
  static constexpr bool AVAILABLE = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ && sizeof(FX::FXint) == 4;
  explicit StringInPlace(const char* chars) : chars_(chars) {}
  const FX::FXString& str() const { return *reinterpret_cast<const FX::FXString*>(this); }

private:
  [[maybe_unused]] const char* chars_;  // where FXString keeps its one pointer (read through str())
};
static_assert(sizeof(FX::FXString) == sizeof(const char*), "FXString is one pointer to its characters");
static_assert(sizeof(StringInPlace) == sizeof(FX::FXString), "StringInPlace is laid out as an FXString");

/// FXColor from a colour written as 0xAARRGGBB.
constexpr FX::FXColor fromARGB(FX::FXuint argb) {
  return FXRGBA((argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff,
                (argb >> 24) & 0xff);
}

/// FXColor from a colour written as 0xRRGGBB (opaque).
constexpr FX::FXColor fromRGB(FX::FXuint rgb) {
  return FXRGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

/// 0xAARRGGBB form of an FXColor, built from its channels.
constexpr FX::FXuint toARGB(FX::FXColor c) {
  return ((FX::FXuint)FXALPHAVAL(c) << 24) | ((FX::FXuint)FXREDVAL(c) << 16) |
         ((FX::FXuint)FXGREENVAL(c) << 8) | (FX::FXuint)FXBLUEVAL(c);
}

/// Milliseconds for FXApp::addTimeout from a delay in nanoseconds.
constexpr FX::FXuint timeoutMs(long long nanoseconds) {
  return nanoseconds < 1000000LL ? 1u : (FX::FXuint)(nanoseconds / 1000000LL);
}

/// C-locale number parsing.  Leading blanks are skipped; *ok (when given)
/// tells whether a number was found and the whole rest is blank.
double toDouble(const FX::FXString& text, bool* ok = nullptr);
int toInt(const FX::FXString& text, bool* ok = nullptr);
long toLong(const FX::FXString& text, bool* ok = nullptr);
/// C-locale strtod for scanning a text number by number: reads the number at
/// s (leading blanks skipped) and sets *end after it, or to s when there is
/// no number there (the result is then 0).
double scanDouble(const char* s, const char** end);

/// Asks the X server to give `pane` (created) every notch of the wheel
/// turned over it or its children that no window under the pointer takes,
/// as a disabled control or a frame: the pane then scrolls wherever the
/// pointer is.  A window that takes the wheel itself still gets it first.
void takeWheelOverDisabledChildren(FX::FXWindow* pane);

/// What shows of a scroll area's content: its viewport less the scroll bar
/// that stands over it, where one shows.
int shownWidth(FX::FXScrollArea* area);
int shownHeight(FX::FXScrollArea* area);

/// Bytes of the well-formed UTF-8 character at s, of which n bytes are
/// left; 0 when the bytes there are no character (or n < 1).
int utf8CharLength(const char* s, int n);
/// Whether every byte belongs to a well-formed UTF-8 character.
bool isValidUtf8(const FX::FXString& text);
/// The text's first `maxBytes` bytes or fewer, never ending inside a
/// character (a name or line cut to what a folder or format takes).
FX::FXString utf8Prefix(const FX::FXString& text, int maxBytes);
/// The text with each byte that belongs to no well-formed character
/// replaced by U+FFFD.
FX::FXString validUtf8(const FX::FXString& text);
/// Characters of a text: each well-formed UTF-8 character counts one, and
/// so does each byte that belongs to none.
int characterCount(const FX::FXString& text);
/// The text's first `characters` characters (counted as characterCount
/// does): a cut that falls between whole characters, never inside one.
FX::FXString firstCharacters(const FX::FXString& text, int characters);
/// Appends a code point as UTF-8; a surrogate or a value beyond U+10FFFF
/// becomes U+FFFD.
void appendUtf8(std::string& out, unsigned long codePoint);
/// Longest line, in characters, and most lines of a text handed to the
/// window system: more is wider or taller than any screen, and a line far
/// longer makes the X server refuse the request that draws it, which ends
/// the program.
const int MAX_DRAWN_LINE_CHARACTERS = 2000;
const int MAX_DRAWN_LINES = 500;
/// The text as it goes to a widget (list item, label, title, tool tip, menu
/// entry, message): made valid UTF-8, each line cut to
/// MAX_DRAWN_LINE_CHARACTERS and the text to MAX_DRAWN_LINES, a cut shown
/// by "...".  Text within the bounds comes back unchanged.
FX::FXString drawableText(const FX::FXString& text);
/// Text from outside as a label, button, check, radio, menu entry, tab
/// caption or message box shows it: drawableText() with each "&" doubled
/// (the toolkit would take it for a shortcut mark and drop it) and each tab
/// made a blank (the toolkit would take the rest for the tip).  Only for
/// those widgets: lists, tables, fields, group boxes and titles show "&" as
/// it is.
FX::FXString labelText(const FX::FXString& text);
/// The width in pixels of one line of text in `font` (created), as the
/// toolkit draws it.  FOX 1.6 sums a text's width in 16 bits: a line wider
/// than 32,767 pixels (2,000 characters at a large font) measured narrow or
/// negative, so a check of whether it fits the screen passed it whole.
/// This sums the widths of short pieces instead.
int textWidth(FX::FXFont* font, const FX::FXString& text);
/// Creates `font` on the display.  When the window system cannot make its
/// description, the font takes the face of `fallback` (keeping its own
/// size, weight and slant), and failing that the whole of `fallback`.
/// False when the font is not the one described.
bool createFont(FX::FXFont* font, const FX::FXFontDesc& fallback);
/// Upper case of every letter, of a text made valid UTF-8 first.
FX::FXString upperCase(const FX::FXString& text);
/// Lower case of every letter, of a text made valid UTF-8 first.
FX::FXString lowerCase(const FX::FXString& text);
/// Only a-z upper-cased; every other byte, and so every position, kept.
FX::FXString upperAscii(const FX::FXString& text);
/// Only A-Z lower-cased; every other byte, and so every position, kept.
FX::FXString lowerAscii(const FX::FXString& text);

}  // namespace FoxCompat
