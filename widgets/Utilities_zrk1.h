// Static helpers of the widget library: text sections, character classes,
// number texts, spreadsheet cell references, colour texts and widget
// positions.  The class keeps no state.
#pragma once

#include "widgets/FoxCompat.h"
#include "widgets/UIColorsStruct.h"

class Utilities_zrk1 {
 public:
  Utilities_zrk1() {}
  ~Utilities_zrk1() {}

  // ---- texts and numbers ------------------------------------------------

  /// Section n (from 1) of a text whose sections are split by `separator`;
  /// the text may begin or end with the separator.  Empty when there is no
  /// such section.
  static FXString getStringSection(int n, const FXString& separator, const FXString& text);

  /// ASCII digit '0' to '9'.
  static bool characterIsANumber(char c);
  /// ASCII letter 'A' to 'Z' or 'a' to 'z'.
  static bool characterIsALetter(char c);

  /// Decimal text with ',' between groups of three digits: 1234567 -> 1,234,567.
  static FXString AddCommas(int value);
  /// Settings-file boolean: true only for 1.
  static bool intToBool(int value);
  static bool isEven(int value);
  /// x rounded to n decimals, then moved half a unit of the n-th decimal
  /// away from zero (never nearer to zero than x); x itself for n < 0.
  static double roundToDecimals(int n, double x);
  /// Upper-cases every lower-case ASCII letter that starts the text or
  /// follows a blank, '(', '-' or '/'.
  static FXString capitalizationFirstLetterOfEachWord(FXString text);

  // ---- spreadsheet cell references ---------------------------------------

  /// Column letters of a 1-based column number: 1 -> A, 27 -> AA, 16384 -> XFD.
  static FXString excelColumnNames(int column);
  /// 1-based column number of the letters a reference starts with, 0 if none.
  static int getExcelColumn(const FXString& cell);
  /// Row digits at the end of a reference (with its '$' when keepDollar).
  static FXString getExcelRow(const FXString& cell, bool keepDollar);
  /// Letters then digits, each optionally preceded by one '$' (B12, $B$12).
  static bool isValidExcelCell(const FXString& cell);
  /// Integer power; 0 for a negative exponent.
  static int pow_i(int base, int exponent);

  // ---- colours and positions --------------------------------------------

  /// Two upper-case hexadecimal digits of a value 0-255 (clamped).
  static FXString intToHex(int value);
  /// Six upper-case hexadecimal digits, red first: "RRGGBB".
  static FXString convertRGBtoHexColor(FXColor color);
  /// Position of a window relative to the inside of its top-level window.
  static int getWidget_X_InRoot(FXWindow* window);
  static int getWidget_Y_InRoot(FXWindow* window);

  // ---- theme -------------------------------------------------------------

  /// Copies the five theme colours into *destination.
  static void assignUIColorsStruct(UIColorsStruct source, UIColorsStruct* destination);
  /// Sets `font` on the labels, lists, text fields, buttons and menu
  /// captions of the tree of `window` and lays them out again.
  static void updateUIFont(FXWindow* window, FXFont* font);
};
