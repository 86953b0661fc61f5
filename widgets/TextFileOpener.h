// Opens text files with the desktop's programs or in the built-in editor.
#pragma once

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class TextFileOpener {
 public:
  TextFileOpener() {}
  ~TextFileOpener() {}

  /// gedit (or xdg-open for an image) when useSystemPrograms is set; a text
  /// file goes to the built-in editor otherwise or when gedit cannot be
  /// started.  An image is not opened without the system programs.
  static void openWithoutPrompt(FXTopWindow* owner, bool isImage, const FXString& path,
                                bool useSystemPrograms, const FXString& patterns,
                                const UIColorsStruct& colors, int* width, int* height);
  /// Runs the built-in editor on `path`; *width, *height in and out.
  static void openInEditor(FXTopWindow* owner, const FXString& patterns, const FXString& path,
                           const UIColorsStruct& colors, int* width, int* height);
  /// The "Open File" dialog, then openWithoutPrompt on the chosen file.
  static void askAndOpen(FXTopWindow* owner, const FXString& patterns, const UIColorsStruct& colors,
                         const FXString& defaultDirectory, FXString* path, bool useSystemPrograms,
                         int* width, int* height);

  /// Index of the first pattern line (ended by a line feed) whose single
  /// extension equals `extension` (case counts), or -1.
  static FXint findPattern(const FXString& patterns, const FXString& extension);
  /// True for the picture extensions bmp, jpg, jpeg and png (any case).
  static bool isImageFile(const FXString& path);
};
