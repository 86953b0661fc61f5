// A small modal text editor: shows a text file, opens another one, saves
// under the same or another name, and jumps to the top, middle or bottom.
#pragma once

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class EditorWindow : public FXDialogBox {
  FXDECLARE(EditorWindow)

 protected:
  EditorWindow() {}

 public:
  enum {
    ID_OPEN = FXDialogBox::ID_LAST + 2,
    ID_SAVE,
    ID_SAVEAS,
    ID_UNUSED,
    ID_TEXT,
    ID_GOTO_TOP,
    ID_GOTO_MIDDLE,
    ID_GOTO_BOTTOM,
    ID_LAST
  };

  EditorWindow(FXApp* app, const FXString& fileName, UIColorsStruct colors);
  virtual ~EditorWindow();
  /// Creates the window and gives the text the keyboard focus.
  virtual void create();

  void setUpForm(const FXString& fileName);
  /// Loads a file into the text; false (with a message) when it cannot be
  /// read, and false without one for a missing or empty file.
  bool readFile(const FXString& fileName);
  /// Writes the text to the file through a temporary file in its folder.
  bool saveFile(const FXString& fileName);
  void setPatternsList(const FXString& patterns);
  /// The size the window was kept at, within the screen.
  void setData(int width, int height);
  void getData(int* width, int* height);
  void setColors();

  const FXString& getFileName() const { return fileName; }
  const FXString& getOpenFolder() const { return openFolder; }
  const FXString& getPatternsList() const { return patterns; }
  bool isSaved() const { return saved; }
  FXText* getTextWidget() const { return text; }
  FXMenuPane* getFileMenu() const { return fileMenu; }

  long onCmdOpen(FXObject* sender, FXSelector sel, void* ptr);
  long onCmdSave(FXObject* sender, FXSelector sel, void* ptr);
  long onUpdSave(FXObject* sender, FXSelector sel, void* ptr);
  long onCmdSaveAs(FXObject* sender, FXSelector sel, void* ptr);
  long onGotoTopOfFile(FXObject* sender, FXSelector sel, void* ptr);
  long onGotoMiddleOfFile(FXObject* sender, FXSelector sel, void* ptr);
  long onGotoBottomOfFile(FXObject* sender, FXSelector sel, void* ptr);

 private:
  void showError(const FXString& caption, const FXString& message);
  bool confirmOverwrite(const FXString& path);

  FXString fileName;
  FXString openFolder;
  FXString patterns;
  bool saved = false;
  UIColorsStruct colors = {0, 0, 0, 0, 0};
  FXMenuPane* fileMenu = nullptr;
  FXDockSite* dockSite = nullptr;
  FXToolBarShell* toolBarShell = nullptr;
  FXToolBar* toolBar = nullptr;
  FXText* text = nullptr;
  FXIcon* transparentIcon = nullptr;
};
