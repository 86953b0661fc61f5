/*
 * Builds a text editor dialog and carries out its commands. setUpForm() makes the widgets and
 * loads the first file; after that the message map brings in Open, Save and the jumps. The members
 * fileName, openFolder and saved carry the state between commands: a successful Open changes the
 * name and folder, a successful save changes the name and sets saved, and until the first such
 * save the Save command acts as Save As. Messages and dialogs use the stored colours, so these
 * have to be in place before anything can fail.
 */
#include "widgets/EditorWindow.h"

#include <memory>
#include <new>

#include "base/AtomicFileWriter.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/MenuButtonWin10Style.h"
#include "widgets/MenuTitleWin10Style.h"
#include "widgets/PlainMessageBox.h"
#include "widgets/SaveFileDialog.h"
#include "widgets/ScreenFit.h"
#include "widgets/TextFileOpener.h"
#include "base/Utilities_zrk1.h"
#include "widgets/WidgetIcons.h"

FXDEFMAP(EditorWindow) EditorWindowMap[] = {
    FXMAPFUNC(SEL_COMMAND, EditorWindow::ID_OPEN, EditorWindow::onCmdOpen),
    FXMAPFUNC(SEL_COMMAND, EditorWindow::ID_GOTO_TOP, EditorWindow::onGotoTopOfFile),
    FXMAPFUNC(SEL_COMMAND, EditorWindow::ID_GOTO_MIDDLE, EditorWindow::onGotoMiddleOfFile),
    FXMAPFUNC(SEL_COMMAND, EditorWindow::ID_GOTO_BOTTOM, EditorWindow::onGotoBottomOfFile),
    FXMAPFUNC(SEL_COMMAND, EditorWindow::ID_SAVE, EditorWindow::onCmdSave),
    FXMAPFUNC(SEL_UPDATE, EditorWindow::ID_SAVE, EditorWindow::onUpdSave),
    FXMAPFUNC(SEL_COMMAND, EditorWindow::ID_SAVEAS, EditorWindow::onCmdSaveAs),
};

FXIMPLEMENT(EditorWindow, FXDialogBox, EditorWindowMap, ARRAYNUMBER(EditorWindowMap))

namespace {

const char* const DEFAULT_PATTERNS =
    "Text files (*.txt)\nData files (*.dat)\nCSV files (*.csv)\nAll files (*.*)\n";

}  // namespace

EditorWindow::EditorWindow(FXApp* app, const FXString& name, UIColorsStruct theme)
    : FXDialogBox(app, "Simple editor", DECOR_ALL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) {
  // The colours come first, so that a read error while building is shown
  // in the theme like every other message.
  Utilities_zrk1::assignUIColorsStruct(theme, &colors);
  setUpForm(name);
  setColors();
}

// The tool bar goes before the dock site and the shell: deleting its parent would delete it too
// and leave toolBar dangling. The icon goes last, after the widgets deleted here, because windows
// do not own their icons.
EditorWindow::~EditorWindow() {
  delete fileMenu;
  delete toolBar;
  delete dockSite;
  delete toolBarShell;
  delete transparentIcon;
}

// The focus comes after the base class has created the windows; readFile() leaves it alone while
// the text has no window.
void EditorWindow::create() {
  FXDialogBox::create();
  text->setFocus();
}

// Meant to run once, from the constructor: another call would add a second set of widgets and
// overwrite the pointers the destructor deletes. Widgets are packed in the order they are made, so
// the menu bar takes the top, the dock site the strip under it, and the text frame the rest.
void EditorWindow::setUpForm(const FXString& name) {
  transparentIcon = WidgetIcons::make(getApp(), WidgetIcons::TRANSPARENT_1X1);
  transparentIcon->create();
  setIcon(transparentIcon);
  setMiniIcon(transparentIcon);

  patterns.append(DEFAULT_PATTERNS);

  FXMenuBar* menuBar = new FXMenuBar(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  fileMenu = new FXMenuPane(this);
  new FXMenuCommand(fileMenu, "Open", nullptr, this, ID_OPEN);
  new FXMenuCommand(fileMenu, "&Save", nullptr, this, ID_SAVE);
  new FXMenuSeparator(fileMenu);
  new FXMenuCommand(fileMenu, "Quit", nullptr, this, FXDialogBox::ID_CANCEL);
  new MenuTitleWin10Style(menuBar, "File", nullptr, fileMenu);

  toolBarShell = new FXToolBarShell(this, FRAME_SUNKEN | FRAME_THICK, 0, 0, 0, 0, 4, 4);
  dockSite = new FXDockSite(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  toolBar = new FXToolBar(dockSite, toolBarShell, LAYOUT_DOCK_NEXT | LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  const FXuint buttonStyle = BUTTON_TOOLBAR | FRAME_RAISED;
  new MenuButtonWin10Style(toolBar, "Top", nullptr, this, ID_GOTO_TOP, buttonStyle, 0, 0, 0, 0, 6, 6, 6, 6);
  new MenuButtonWin10Style(toolBar, "Middle", nullptr, this, ID_GOTO_MIDDLE, buttonStyle, 0, 0, 0, 0, 6, 6, 6, 6);
  new MenuButtonWin10Style(toolBar, "Bottom", nullptr, this, ID_GOTO_BOTTOM, buttonStyle, 0, 0, 0, 0, 6, 6, 6, 6);

  FXVerticalFrame* frame =
      new FXVerticalFrame(this, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  text = new FXText(frame, this, ID_TEXT, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  text->setBarColumns(6);
  text->setMarginLeft(4);

  // The name is kept even if the load below fails, so a file that does not exist yet still gives
  // the window its title and the save dialog its suggestion.
  fileName = name;
  setTitle(FXPath::name(fileName));
  openFolder = FXPath::directory(fileName);
  // Makes the first Save ask for a name, even when the file was loaded without trouble.
  saved = false;

  readFile(fileName);  // a missing or empty file gives an empty editor
  resize(400, 600);
}

// Reads the whole file into a string before touching the widget, so a failed read leaves the old
// text in place. It does not set fileName: setUpForm() does so beforehand, onCmdOpen() after a
// true result.
bool EditorWindow::readFile(const FXString& name) {
  // An empty file counts as not loaded, so choosing one in the Open dialog keeps the old text and
  // ends in the message there.
  if (name.empty() || FXStat::size(name) <= 0) return false;
  FXString contents;
  if (!Utilities_zrk1::readFile(name, contents)) {
    showError("Error loading file", FXStringFormat("Unable to open file (3): %s", name.text()));
    return false;
  }
  text->setText(contents, FALSE);
  text->setCursorRow(0);
  text->setCursorColumn(0);
  if (text->id()) text->setFocus();  // before the window exists, create() does it
  text->recalc();
  return true;
}

// The steps are open, write, commit, and the first failure ends the save. fileName, the title and
// saved change after the commit alone, so a failed save leaves the editor tied to the file it had
// before.
bool EditorWindow::saveFile(const FXString& name) {
  FXTRACE((100, "saveFile(%s)\n", name.text()));
  AtomicFileWriter writer(name);
  if (!writer.open()) {
    showError("Error saving file",
              AtomicFileWriter::failureText(writer.errorNumber(),
                                            FXStringFormat("Unable to open file (4): %s", name.text()), "file", name));
    return false;
  }
  const FXint length = text->getLength();
  // An empty text needs no buffer, so write() then gets a null pointer with length 0. The nothrow
  // form returns null when memory runs out, which turns that case into a message instead of an
  // exception.
  std::unique_ptr<char[]> buffer(length > 0 ? new (std::nothrow) char[length] : nullptr);
  if (length > 0 && !buffer) {
    showError("Error saving file", FXStringFormat("File is too big (5): %s", name.text()));
    return false;
  }
  getApp()->beginWaitCursor();
  if (length > 0) text->getText(buffer.get(), length);
  // commit() is skipped when write() fails; either failure leads to the one message below.
  const bool written = writer.write(buffer.get(), length) && writer.commit();
  buffer.reset();
  getApp()->endWaitCursor();
  if (!written) {
    // The file is replaced only once whole: nothing was cut short.
    showError("Error saving file",
              AtomicFileWriter::failureText(writer.errorNumber(),
                                            FXStringFormat("File truncated (6):\n\n\"%s\"", name.text()), "file",
                                            name));
    return false;
  }
  saved = true;
  fileName = name;
  setTitle(FXPath::name(fileName));
  return true;
}

void EditorWindow::setPatternsList(const FXString& list) { patterns = list; }

void EditorWindow::setData(int width, int height) { ScreenFit::resizeWithin(this, width, height); }

// Either pointer may be null when the caller wants just the other value.
void EditorWindow::getData(int* width, int* height) {
  if (width) *width = getWidth();
  if (height) *height = getHeight();
}

// Without a theme the toolkit's own colours stay.
void EditorWindow::setColors() {
  if (!PlainMessageBox::hasTheme(colors)) return;
  ChangeWidgetColors::changeWidgetColors(this, colors);
  ChangeWidgetColors::changeWidgetColors(fileMenu, colors);  // a popup: not in the window's tree
}

void EditorWindow::showError(const FXString& caption, const FXString& message) {
  PlainMessageBox::information(this, caption, message, colors);
}

// True means go ahead: at once when nothing exists at the path, otherwise as the user answers.
bool EditorWindow::confirmOverwrite(const FXString& path) {
  if (!FXStat::exists(path)) return true;
  return PlainMessageBox::question(getApp(), nullptr, "Overwrite",
                                   FXStringFormat("Overwrite existing file: %s?", path.text()), colors);
}

long EditorWindow::onCmdOpen(FXObject*, FXSelector, void*) {
  FXFileDialog dialog(this, "Open Document", 0, 0, 0, 500, 300);
  dialog.setIcon(transparentIcon);
  dialog.setSelectMode(SELECTFILE_EXISTING);
  dialog.setPatternList(patterns);
  dialog.setDirectory(openFolder);
  if (!fileName.empty()) {
    const FXint pattern = TextFileOpener::findPattern(patterns, FXPath::extension(fileName));
    // No match gives a negative index; the first pattern is then chosen.
    dialog.setCurrentPattern(pattern < 0 ? 0 : pattern);
  }
  // The dialog is made anew for each command, after setColors() has run, so it has to be coloured
  // here.
  if (PlainMessageBox::hasTheme(colors)) ChangeWidgetColors::changeWidgetColors(&dialog, colors);
  if (!dialog.execute(PLACEMENT_OWNER)) return 1;

  getApp()->beginWaitCursor();
  const FXString chosen = dialog.getFilename();
  const bool read = readFile(chosen);
  // Reached on success and failure alike: wait cursor calls nest, and a missing end would leave
  // the cursor waiting.
  getApp()->endWaitCursor();
  if (read) {
    // Only a file that was actually loaded becomes the current one, so a
    // later Save never writes the old text over a file that failed to open.
    fileName = chosen;
    setTitle(FXPath::name(fileName));
    openFolder = FXPath::directory(chosen);
  } else {
    showError("Error opening file", FXStringFormat("Unable to open file (2): %s", chosen.text()));
  }
  return 1;
}

// Once a save has succeeded, later ones go to the same name but still ask while that file exists.
// The result of saveFile() is not needed here, since it reports its own failures.
long EditorWindow::onCmdSave(FXObject* sender, FXSelector sel, void* ptr) {
  if (!saved) return onCmdSaveAs(sender, sel, ptr);
  if (!confirmOverwrite(fileName)) return 1;
  saveFile(fileName);
  return 1;
}

// Handles the update without telling the sender to enable or disable itself, so Save keeps the
// state it has.
long EditorWindow::onUpdSave(FXObject*, FXSelector, void*) { return 1; }

// Asked again, as every save dialog asks, until the name is one a folder
// takes or the user cancels.
long EditorWindow::onCmdSaveAs(FXObject*, FXSelector, void*) {
  FXString chosen;
  for (;;) {
    // Each round makes a new dialog that starts from the editor's current name, not from the one
    // just refused.
    FXFileDialog dialog(this, "Save Document", 0, 0, 0, 500, 300);
    dialog.setIcon(transparentIcon);
    dialog.setSelectMode(SELECTFILE_ANY);
    dialog.setFilename(fileName);
    if (PlainMessageBox::hasTheme(colors)) ChangeWidgetColors::changeWidgetColors(&dialog, colors);
    if (!dialog.execute(PLACEMENT_OWNER)) return 1;
    chosen = dialog.getFilename();
    // The last part of the path alone is checked; an empty answer means the name is accepted.
    const FXString refused = SaveFileDialog::refusal(FXPath::name(chosen));
    if (refused.empty()) break;
    showError(SaveFileDialog::REFUSAL_TITLE, refused);
  }
  // Declining to overwrite ends the command; the dialog does not come back.
  if (!confirmOverwrite(chosen)) return 1;
  saveFile(chosen);
  return 1;
}

long EditorWindow::onGotoTopOfFile(FXObject*, FXSelector, void*) {
  text->makePositionVisible(0);
  text->setCursorPos(0);
  return 1;
}

// Centres the middle row by making the rows half a page above and below it visible first. With
// 1000 rows, a widget 600 high and a font 15 high, a page is 40 rows, so the cursor visits rows
// 480 and 520 and rests on 500. With 10 rows the two stops are limited to 0 and 9, and it rests on
// 5.
long EditorWindow::onGotoMiddleOfFile(FXObject*, FXSelector, void*) {
  const FXint rows = text->getNumRows();
  const FXint middle = rows / 2;
  // At least 1, because the next line divides by it.
  const FXint fontHeight = FXMAX(text->getFont()->getFontHeight(), 1);
  const FXint halfPage = (text->getHeight() / fontHeight) / 2;
  text->setCursorColumn(0);
  text->recalc();
  text->setCursorRow(FXMAX(middle - halfPage, 0));
  text->makePositionVisible(text->getCursorPos());
  text->recalc();
  text->setCursorRow(middle + halfPage < rows ? middle + halfPage : rows - 1);
  text->makePositionVisible(text->getCursorPos());
  text->recalc();
  text->setCursorRow(middle);
  text->recalc();
  return 1;
}

long EditorWindow::onGotoBottomOfFile(FXObject*, FXSelector, void*) {
  const FXint length = text->getLength();
  text->makePositionVisible(length);
  text->setCursorPos(length);
  // Leaves the cursor at the start of the last row; if the text ends in a newline, that is the
  // empty row after it.
  text->setCursorColumn(0);
  return 1;
}
