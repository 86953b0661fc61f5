// Static helpers of the widget library: text sections, character classes,
// number texts, spreadsheet cell references, colour texts, widget
// positions, the theme, file names, reading text files, the save dialog,
// pictures, the clipboard, web pages and opening text files.  The class
// keeps no state.  The members that need windows (widget positions, the
// program font and everything from the save dialog on) are defined in the
// window layer, widgets/Utilities_zrk1Windows.cpp.
#pragma once

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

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
  /// 1-based column number of the letters a reference starts with, 0 if
  /// none or more than six (ZZZZZZ, 321272406, is the largest read).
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

  // ---- file names and text files ----------------------------------------

  /// The characters a file name may not hold: \ : / * ? " < > | and tab.
  static const char illegalCharFilenameArray[];
  static const int numIllegalCharFilenameArray;

  /// Encoding found at the start of a file.
  enum FileUTFtypes {
    FILE_PLAIN = 0,     // no mark: 8-bit or UTF-8, taken as it is
    FILE_UTF8 = 1,      // EF BB BF
    FILE_UTF16_LE = 2,  // FF FE (not followed by 00 00)
    FILE_UTF16_BE = 3,  // FE FF
    FILE_UTF32_LE = 4,  // FF FE 00 00
    FILE_UTF32_BE = 5,  // 00 00 FE FF
  };

  /// False when the trimmed name is empty or holds an illegal character.
  static bool isFilenameLegal(const FXString& name);
  /// True when non-empty and made of ASCII letters, digits and '_' only.
  static bool isFileExtensionLegal(const FXString& extension);
  /// Extension (without dot) of a one-wildcard pattern line such as
  /// "Text files (*.txt)"; empty for "(*.*)", "(*)" or several wildcards.
  static FXString getFileExtensionFromPattern(const FXString& pattern);
  /// Encoding named by the first four bytes of a file.
  static void getFileFormat(unsigned char b0, unsigned char b1, unsigned char b2, unsigned char b3,
                            FileUTFtypes* type);

  /// Reads a whole text file as UTF-8 (UTF-16 and UTF-32 with a mark are
  /// converted; the mark itself is dropped; CR LF becomes LF).
  /// *takenAsIs tells that the bytes were not converted.  False, with an
  /// empty text, for an empty path or a missing, empty or unreadable file.
  static bool readFile(const FXString& path, FXString& text, bool* takenAsIs);
  static bool readFile(const FXString& path, FXString& text);
  /// The same text split into lines at `separator` (CRs removed); the array
  /// gets exactly one entry per line, and is left alone on failure.
  static bool readFile(const FXString& path, char separator, FXArray<FXString>* lines,
                       bool* takenAsIs);
  static bool readFile(const FXString& path, FXArray<FXString>* lines);
  static bool readFile(const FXString& path, FXArray<FXString>* lines, bool* takenAsIs);
  /// Separators in the buffer, plus one when it does not end with one.
  static int getNumberOfLinesInCharBuffer(int length, const char* buffer, char separator);
  /// Appends the bytes of the buffer to parts[0], parts[1], ... moving on at
  /// each separator (which starts the next part) and stopping at maxParts.
  static void convertCharBufferToStringArray(int length, const char* buffer, char separator,
                                             int maxParts, FXString* parts);

  // ---- dialogs, pictures, the clipboard and other programs ---------------

  /// The save dialog of every window that writes a file: asks until the
  /// user cancels (false) or picks a legal name, which gets the extension
  /// of the selected pattern and is confirmed when it exists (true).  The
  /// dialog is recoloured when all four colours are non-zero.
  static bool saveFile(FXTopWindow* owner, const FXString& title, const FXString& patterns,
                       const FXString& initialName, const FXString& directory, FXString* path,
                       bool mustExist, FXColor windowBack, FXColor widgetBack, FXColor shadow,
                       FXColor hilite);
  static bool saveFile(FXTopWindow* owner, const FXString& title, const FXString& patterns,
                       const FXString& initialName, const FXString& directory, FXString* path,
                       bool mustExist, UIColorsStruct colors);
  /// Writes the picture of a window or image as a Windows BMP file.
  static bool saveImageToFile(FXApp* app, FXDrawable* drawable, const FXString& path);
  /// Puts a copy of the picture on the system clipboard (as image/bmp).
  static bool copyToClipboard(FXApp* app, FXImage* image);
  /// True for an http:// or https:// address.
  static bool isWebAddress(const FXString& address);
  /// Hands a web address to the desktop opener xdg-open without waiting;
  /// anything but an http or https address is ignored.
  static void openWebSite(const FXString& address);
  /// The same; false when the address is not an http or https address or
  /// the opener could not be started.
  static bool openWebAddress(const FXString& address);
  /// Hands an existing file to the desktop opener xdg-open (its absolute
  /// path as the one argument, no shell) without waiting; false when there
  /// is no such file or the opener could not be started.
  static bool openFileWithDesktop(const FXString& path);
  /// Spreadsheet files are not opened by the program; always true.
  static bool openExcelxlsFile(const FXString& path);

  // ---- opening text files ----------------------------------------------

  /// Opens a file with the desktop's programs (xdg-open for an image,
  /// gedit for text) when useSystemPrograms is set; a text file goes to the
  /// built-in editor otherwise or when gedit cannot be started.
  static void openFileWithoutPrompt(FXTopWindow* owner, bool isImage, const FXString& path,
                                    bool useSystemPrograms, const FXString& patterns,
                                    UIColorsStruct colors, int* width, int* height);
  /// Runs the built-in editor on a file; *width and *height are its size,
  /// read before and written back after.
  static void openEditorWindow(FXTopWindow* owner, const FXString& patterns, const FXString& path,
                               UIColorsStruct colors, int* width, int* height);
  /// Asks for a file with an Open dialog and opens it as above; *path is
  /// the starting point and receives the chosen file.
  static void openFileInTextEditor(FXTopWindow* owner, const FXString& patterns, FXColor windowBack,
                                   FXColor widgetBack, FXColor shadow, FXColor hilite,
                                   const FXString& defaultDirectory, FXString* path,
                                   bool useSystemPrograms, int* width, int* height);
  static void openFileInTextEditor(FXTopWindow* owner, const FXString& patterns,
                                   UIColorsStruct colors, const FXString& defaultDirectory,
                                   FXString* path, bool useSystemPrograms, int* width, int* height);
};
