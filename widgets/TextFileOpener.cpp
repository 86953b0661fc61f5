/*
 * Opens a file in a system program or in the built-in editor window. askAndOpen() lets the user
 * choose a file and hands it to openWithoutPrompt(), which tries the system program first when
 * that is allowed and turns to openInEditor() for a text when none was started.
 */
#include "widgets/TextFileOpener.h"

#include <memory>

#include "widgets/ChangeWidgetColors.h"
#include "widgets/EditorWindow.h"
#include "widgets/PlainMessageBox.h"
#include "widgets/ProgramLauncher.h"
#include "base/Utilities_zrk1.h"

void TextFileOpener::openWithoutPrompt(FXTopWindow* owner, bool isImage, const FXString& path,
                                       bool useSystemPrograms, const FXString& patterns,
                                       const UIColorsStruct& colors, int* width, int* height) {
  bool started = false;
  if (useSystemPrograms && !path.empty()) {
    // An absolute path can never be taken for an option of the program.
    started = ProgramLauncher::start(isImage ? "xdg-open" : "gedit", {FXPath::absolute(path)});
  }
  // A started program ends the matter, whether or not it manages to show the file. An image never
  // goes to the editor, so without a system program nothing opens.
  if (!isImage && !started) openInEditor(owner, patterns, path, colors, width, height);
}

void TextFileOpener::openInEditor(FXTopWindow* owner, const FXString& patterns,
                                  const FXString& path, const UIColorsStruct& colors, int* width,
                                  int* height) {
  FXApp* app = owner ? owner->getApp() : FXApp::instance();
  EditorWindow editor(app, path, colors);
  editor.setPatternsList(patterns);
  // The size goes in only when both numbers are given; it is read back below, after execute()
  // returns, while the editor still exists.
  if (width && height) editor.setData(*width, *height);
  editor.execute(PLACEMENT_OWNER);
  editor.getData(width, height);
}

void TextFileOpener::askAndOpen(FXTopWindow* owner, const FXString& patterns,
                                const UIColorsStruct& colors, const FXString& defaultDirectory,
                                FXString* path, bool useSystemPrograms, int* width, int* height) {
  FXApp* app = owner ? owner->getApp() : FXApp::instance();
  const FXString current = path ? *path : FXString();
  std::unique_ptr<FXFileDialog> dialog(new FXFileDialog(app, "Open File", 0, 0, 0, 500, 300));
  if (owner) dialog->setIcon(owner->getIcon());
  dialog->setSelectMode(SELECTFILE_EXISTING);
  if (PlainMessageBox::hasTheme(colors)) ChangeWidgetColors::changeWidgetColors(dialog.get(), colors);
  const FXString folder = FXPath::directory(current);
  // A current file without a folder, or whose folder is gone, starts the dialog in the default
  // directory.
  dialog->setDirectory(!folder.empty() && FXStat::isDirectory(folder) ? folder : defaultDirectory);
  dialog->setPatternList(patterns);
  const FXString extension = FXPath::extension(current);
  if (!extension.empty()) {
    const FXint pattern = findPattern(patterns, extension);
    if (pattern >= 0) dialog->setCurrentPattern(pattern);
  }
  if (!dialog->execute(PLACEMENT_OWNER)) return;
  const FXString chosen = dialog->getFilename();
  // Destroyed before the file opens, since the editor runs modally and the dialog would otherwise
  // live until it closes. The chosen name was copied out first.
  dialog.reset();
  openWithoutPrompt(owner, isImageFile(chosen), chosen, useSystemPrograms, patterns, colors, width,
                    height);
  // Reached only after a choice, so cancelling leaves the caller's path as it was.
  if (path) *path = chosen;
}

FXint TextFileOpener::findPattern(const FXString& patterns, const FXString& extension) {
  const FXint lines = patterns.contains('\n');
  for (FXint i = 0; i < lines; ++i) {
    const FXString line = patterns.section('\n', i);
    // The comparison heeds case, and the first match wins when two patterns share an extension.
    // The index suits setCurrentPattern() because the dialog was given the same list.
    if (Utilities_zrk1::getFileExtensionFromPattern(line) == extension) return i;
  }
  return -1;
}

bool TextFileOpener::isImageFile(const FXString& path) {
  // Upper case makes "photo.Jpg" count as an image; a name without an extension does not.
  const FXString extension = FoxCompat::upperAscii(FXPath::extension(path));
  return extension == "BMP" || extension == "JPG" || extension == "JPEG" || extension == "PNG";
}
