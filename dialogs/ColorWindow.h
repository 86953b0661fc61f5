// The modal "Program colors" dialog: window and widget background, the gas,
// liquid and solid element colours, and the highlight colour with its
// switch.  Every change is previewed at once in the owner (the main window)
// through command messages that carry the colour in their data; a cancel
// sends the opening colours back.  Offers the defaults, named schemes,
// element presets, random colours with a history, and theme files.
#pragma once

#include "dialogs/ColorSchemes.h"
#include "dialogs/RandomColorHistory.h"
#include "base/FoxCompat.h"

class ColorWindow : public FXDialogBox {
  FXDECLARE(ColorWindow)

protected:
  ColorWindow() {}

public:
  /// Dialog ids; the first few follow the toolkit dialog's own.
  enum {
    ID_HIGHLIGHT_COLORS = FXDialogBox::ID_LAST + 1,
    ID_DEFAULT_GAS,
    ID_DEFAULT_LIQUID,
    ID_DEFAULT_SOLID,
    ID_DEFAULT_HIGHLIGHTS,
    ID_CUSTOM_WINDOW_COLORS,  ///< no control sends it
    ID_SHOW_OTHER_TAB_TYPE,
    ID_SYSTEM_COLORS,                     ///< the scheme buttons: "System Colors",
    ID_SCHEME_FIRST,                      ///< then ColorSchemes::SCHEMES in order,
    ID_RANDOM = ID_SCHEME_FIRST + ColorSchemes::NUM_SCHEMES,  ///< then "Random"
    ID_COLOR_BUTTONS_LAST = ID_RANDOM + 1,
    ID_PREVIOUS_RANDOM,
    ID_NEXT_RANDOM,
    ID_SWITCH_COLORS,
    ID_ELEMENT_PRESET_FIRST,  ///< + preset number - 1
    ID_ELEMENT_PRESET_LAST = ID_ELEMENT_PRESET_FIRST + 50,
    ID_WELL_FIRST,            ///< + ColorSchemes::Well
    ID_WELL_LAST = ID_WELL_FIRST + ColorSchemes::NUM_WELLS - 1,
    ID_READ_THEME,
    ID_SAVE_THEME,
    ID_DEFAULTS,
    ID_CANCEL_BUTTON,
    ID_OK_BUTTON,
    ID_LAST
  };

  /// The owner's command ids the preview sends (the colour is the data).
  enum PreviewMessage {
    PREVIEW_WINDOW_BACKGROUND = 782,
    PREVIEW_WIDGET_BACKGROUND = 783,
    PREVIEW_HIGHLIGHT = 784,
    PREVIEW_GAS = 785,
    PREVIEW_LIQUID = 786,
    PREVIEW_SOLID = 787,
    PREVIEW_SHOW_TAB_FIRST = 949  ///< + tab: show that tab of the main window
  };

  explicit ColorWindow(FXTopWindow* owner);
  virtual ~ColorWindow();

  void setData(FXColor solid, FXColor liquid, FXColor gas, FXColor highlight, FXColor window,
               FXColor widget, bool highlighting, const FXString& version,
               const FXString& textFileDirectory, const FXString& dataDirectory, int currentTab);
  void getData(FXColor* solid, FXColor* liquid, FXColor* gas, FXColor* highlight, FXColor* window,
               FXColor* widget, FXColor* shadow, FXColor* hilite, bool* highlighting) const;

  long onCmdCancel(FXObject*, FXSelector, void*);
  long onCmdOK(FXObject*, FXSelector, void*);
  long onCmdHighlightColors(FXObject*, FXSelector, void*);
  long onCmdDefaultGas(FXObject*, FXSelector, void*);
  long onCmdDefaultLiquid(FXObject*, FXSelector, void*);
  long onCmdDefaultSolid(FXObject*, FXSelector, void*);
  long onCmdDefaultHighlights(FXObject*, FXSelector, void*);
  long onCmdCustomWindowColors(FXObject*, FXSelector, void*);
  long onCmdShowOtherTabType(FXObject*, FXSelector, void*);
  long onCmdColorButtons(FXObject*, FXSelector, void*);
  long onCmdPreviousRandomColor(FXObject*, FXSelector, void*);
  long onCmdNextRandomColor(FXObject*, FXSelector, void*);
  long onCmdSwitchColors(FXObject*, FXSelector, void*);
  long onCmdElementColors(FXObject*, FXSelector, void*);
  long onCmdColorWell(FXObject*, FXSelector, void*);
  long onCmdReadTheme(FXObject*, FXSelector, void*);
  long onCmdSaveTheme(FXObject*, FXSelector, void*);
  long onCmdDefaults(FXObject*, FXSelector, void*);

  /// Applies a theme file's colours; false when it cannot be opened.  A
  /// malformed file is told in a plain message box and changes nothing.
  bool readThemeFile(const FXString& path);

  // For the window tests.
  FXColorWell* getWell(ColorSchemes::Well well) const { return wells[well]; }
  FXCheckButton* getHighlightCheck() const { return highlightCheck; }
  FXButton* getPreviousRandomButton() const { return previousRandomButton; }
  FXButton* getNextRandomButton() const { return nextRandomButton; }
  int getShownTab() const { return shownTab; }
  const FXString& getTextFileDirectory() const { return textFileDirectory; }

private:
  void buildMenu();
  void buildWells(FXComposite* parent);
  void buildExamples(FXComposite* parent);
  void buildSchemes(FXComposite* parent);

  FXColor well(ColorSchemes::Well w) const { return wells[w]->getRGBA(); }
  void setWell(ColorSchemes::Well w, FXColor color) { wells[w]->setRGBA(color, FALSE); }
  void send(int id, FXColor color);
  void updateTabInMainWindow(int tab);
  void setColorWellTipText();
  void updateColors(FXColor window, FXColor widget);
  void updateColors();
  void windowBackgroundColor();
  void widgetBackgroundColor();
  void setScheme(const FXColor colors[ColorSchemes::NUM_WELLS]);
  void applyDefaultWindowColors();
  void togglePreviousNextRandomButtons();
  bool highlightingOn() const { return highlightCheck->getCheck() == TRUE; }
  void themedError(const FXString& title, const FXString& text);

  FXTopWindow* owner = nullptr;
  FXColorWell* wells[ColorSchemes::NUM_WELLS] = {};
  FXCheckButton* highlightCheck = nullptr;
  FXButton* previousRandomButton = nullptr;
  FXButton* nextRandomButton = nullptr;
  FXButton* defaultsButton = nullptr;
  FXRadioButton* secondExampleRadio = nullptr;
  FXTextField* disabledTextField = nullptr;
  FXColor openingColors[ColorSchemes::NUM_WELLS] = {};
  FXColor defaultWindowColor = 0;
  FXColor defaultWidgetColor = 0;
  RandomColorHistory randomHistory;
  int openingTab = 0;
  int shownTab = 0;
  FXString version;
  FXString textFileDirectory;
  FXString dataDirectory;
  FXint exampleChoice = 0;
  FXDataTarget* exampleTarget = nullptr;
  FXMenuBar* menuBar = nullptr;
  FXMenuPane* fileMenu = nullptr;
  FXIcon* windowIcon = nullptr;
  FXIcon* readThemeIcon = nullptr;
};
