// The colour dialog: layout, live preview, schemes, random sets and theme files.
#include "dialogs/ColorWindow.h"

#include "base/AtomicFileWriter.h"
#include "utilities/Utilities_voru.h"
#include "dialogs/ColorThemeFile.h"
#include "dialogs/DialogIcons.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/MenuTitleWin10Style.h"
#include "base/Utilities_zrk1.h"
#include "widgets/WidgetIcons.h"

// clang-format off
FXDEFMAP(ColorWindow) ColorWindowMap[] = {
    FXMAPFUNC(SEL_CLOSE, 0, ColorWindow::onCmdCancel),
    FXMAPFUNC(SEL_COMMAND, FXDialogBox::ID_CANCEL, ColorWindow::onCmdCancel),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_CANCEL_BUTTON, ColorWindow::onCmdCancel),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_OK_BUTTON, ColorWindow::onCmdOK),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_HIGHLIGHT_COLORS, ColorWindow::onCmdHighlightColors),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_DEFAULT_GAS, ColorWindow::onCmdDefaultGas),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_DEFAULT_LIQUID, ColorWindow::onCmdDefaultLiquid),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_DEFAULT_SOLID, ColorWindow::onCmdDefaultSolid),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_DEFAULT_HIGHLIGHTS, ColorWindow::onCmdDefaultHighlights),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_CUSTOM_WINDOW_COLORS, ColorWindow::onCmdCustomWindowColors),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_SHOW_OTHER_TAB_TYPE, ColorWindow::onCmdShowOtherTabType),
    FXMAPFUNCS(SEL_COMMAND, ColorWindow::ID_SYSTEM_COLORS, ColorWindow::ID_COLOR_BUTTONS_LAST,
               ColorWindow::onCmdColorButtons),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_PREVIOUS_RANDOM, ColorWindow::onCmdPreviousRandomColor),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_NEXT_RANDOM, ColorWindow::onCmdNextRandomColor),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_SWITCH_COLORS, ColorWindow::onCmdSwitchColors),
    FXMAPFUNCS(SEL_COMMAND, ColorWindow::ID_ELEMENT_PRESET_FIRST, ColorWindow::ID_ELEMENT_PRESET_LAST,
               ColorWindow::onCmdElementColors),
    FXMAPFUNCS(SEL_COMMAND, ColorWindow::ID_WELL_FIRST, ColorWindow::ID_WELL_LAST,
               ColorWindow::onCmdColorWell),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_READ_THEME, ColorWindow::onCmdReadTheme),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_SAVE_THEME, ColorWindow::onCmdSaveTheme),
    FXMAPFUNC(SEL_COMMAND, ColorWindow::ID_DEFAULTS, ColorWindow::onCmdDefaults),
};
// clang-format on

FXIMPLEMENT(ColorWindow, FXDialogBox, ColorWindowMap, ARRAYNUMBER(ColorWindowMap))

namespace {

using W = ColorSchemes;

// Only a first filling for the wells; setData gives them their real colours.
const FXColor WHITE = FXRGB(255, 255, 255);
const int EXAMPLE_FIELD_COLUMNS = 17;
const FXuint GROUP_STYLE = GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X;
const FXuint SCHEME_BUTTON_STYLE = BUTTON_NORMAL | LAYOUT_FILL_X | LAYOUT_FILL_COLUMN;
/// The main window's tab of the periodic table and its first list-box tab.
const int ELEMENTS_TAB = 0;
// The tab onCmdShowOtherTabType turns to when the periodic table is showing.
const int FIRST_LIST_TAB = 1;

}  // namespace

// Builds the dialog from top to bottom. The order matters: the menu uses readThemeIcon, the
// example radio buttons use exampleTarget, and the default colours at the end are read from
// finished widgets.
ColorWindow::ColorWindow(FXTopWindow* ownerWindow)
    : FXDialogBox(ownerWindow, "Program colors", DECOR_TITLE | DECOR_BORDER | DECOR_CLOSE | DECOR_RESIZE,
                  0, 0, 0, 0, 4, 4, 4, 4, 4, 4),
      owner(ownerWindow) {
  windowIcon = WidgetIcons::make(getApp(), DialogIcons::COLOR_WINDOW);
  readThemeIcon = WidgetIcons::make(getApp(), DialogIcons::READ_THEME);
  setIcon(windowIcon);
  setMiniIcon(windowIcon);
  // Ties the two enabled example radio buttons to exampleChoice, so they work as a pair without a
  // handler of their own.
  exampleTarget = new FXDataTarget(exampleChoice);
  buildMenu();
  new FXHorizontalSeparator(this, SEPARATOR_GROOVE | LAYOUT_FILL_X);
  FXVerticalFrame* frame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0,
                                               0, 0, 0, 4, 4);
  buildWells(frame);
  new FXLabel(frame, "\n  (double-click on a color to change it or click a button on the right)  \n",
              nullptr, LAYOUT_CENTER_X);
  buildExamples(frame);
  buildSchemes(frame);
  FXHorizontalFrame* buttons = new FXHorizontalFrame(frame, LAYOUT_CENTER_X | PACK_UNIFORM_WIDTH,
                                                     0, 0, 0, 0, 0, 0, 0, 0, 20);
  new FXButton(buttons, "OK", nullptr, this, ID_OK_BUTTON, BUTTON_NORMAL | BUTTON_DEFAULT | BUTTON_INITIAL,
               0, 0, 0, 0, 20, 20, 4, 4);
  defaultsButton = new FXButton(buttons, "Defaults", nullptr, this, ID_DEFAULTS, BUTTON_NORMAL);
  defaultsButton->setTipText(
      "Resets the window, widgets, highlights and the gas/liquid/solid element colors to the "
      "program defaults.");
  new FXButton(buttons, "Cancel", nullptr, this, ID_CANCEL_BUTTON, BUTTON_NORMAL);
  // The toolkit's own colours, before anything is recoloured.
  defaultWindowColor = getBackColor();
  // Read from a text field, so buildExamples must have run. applyDefaultWindowColors later gives
  // this value to the widget well and to the owner.
  defaultWidgetColor = disabledTextField->getBackColor();
}

// The menu pane is a popup and no child of the dialog, and FOX widgets do not own their icons or
// targets, so these are deleted by hand. The pane goes before the icon its command shows.
ColorWindow::~ColorWindow() {
  delete fileMenu;
  delete exampleTarget;
  delete windowIcon;
  delete readThemeIcon;
}

void ColorWindow::buildMenu() {
  menuBar = new FXMenuBar(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  fileMenu = new FXMenuPane(this);
  new FXMenuCommand(fileMenu, "Read theme...", readThemeIcon, this, ID_READ_THEME);
  new FXMenuSeparator(fileMenu);
  new FXMenuCommand(fileMenu, "Save theme...", nullptr, this, ID_SAVE_THEME);
  new FXMenuSeparator(fileMenu);
  // Uses the toolkit's cancel id, which the message map sends to onCmdCancel, so quitting from the
  // menu also takes the preview back.
  new FXMenuCommand(fileMenu, "Quit", nullptr, this, FXDialogBox::ID_CANCEL);
  new MenuTitleWin10Style(menuBar, "File", nullptr, fileMenu, 0);
}

void ColorWindow::buildWells(FXComposite* parent) {
  FXHorizontalFrame* row = new FXHorizontalFrame(parent, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  // The matrix fills row by row with four cells to a row, that is two pairs of caption and well.
  // The order of the addWell and addDefault calls below is therefore the layout.
  FXMatrix* grid = new FXMatrix(row, 4, MATRIX_BY_COLUMNS | LAYOUT_CENTER_Y);
  auto addWell = [&](W::Well w, const char* caption) {
    new FXLabel(grid, caption, nullptr, JUSTIFY_RIGHT | LAYOUT_FILL_X | LAYOUT_CENTER_Y);
    // The window well alone goes without the opaque-only flag, so its colour may carry an alpha
    // value.
    const FXuint opaque = w == W::WINDOW_WELL ? 0 : COLORWELL_OPAQUEONLY;
    wells[w] = new FXColorWell(grid, WHITE, this, ID_WELL_FIRST + w,
                               COLORWELL_NORMAL | opaque | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0,
                               0, 48, 32);
  };
  auto addDefault = [&](int id) {
    // An empty cell in the caption column, so that the button lands under its well and not under
    // the caption.
    new FXLabel(grid, "");
    new FXButton(grid, "Default", nullptr, this, id, BUTTON_NORMAL | LAYOUT_CENTER_X);
  };
  addWell(W::WINDOW_WELL, "Window");
  addWell(W::WIDGET_WELL, "Widgets\n(controls)");
  addWell(W::GAS_WELL, "Gas\nelements");
  addWell(W::LIQUID_WELL, "Liquid\nelements");
  addDefault(ID_DEFAULT_GAS);
  addDefault(ID_DEFAULT_LIQUID);
  addWell(W::SOLID_WELL, "Solid\nelements");
  addWell(W::HIGHLIGHT_WELL, "Highlights");
  addDefault(ID_DEFAULT_SOLID);
  new FXLabel(grid, "");
  // The highlight cell holds a button and the check box, so it is built by hand instead of with
  // addDefault; the empty label before it takes the caption column in the same way.
  FXVerticalFrame* highlightColumn = new FXVerticalFrame(grid, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2);
  new FXButton(highlightColumn, "Default", nullptr, this, ID_DEFAULT_HIGHLIGHTS,
               BUTTON_NORMAL | LAYOUT_CENTER_X);
  new FXLabel(highlightColumn, "");
  highlightCheck = new FXCheckButton(highlightColumn, "Enable\nhighlighting", this,
                                     ID_HIGHLIGHT_COLORS, CHECKBUTTON_NORMAL | JUSTIFY_LEFT);

  new FXLabel(row, "                  ");
  FXVerticalFrame* right = new FXVerticalFrame(row, LAYOUT_CENTER_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  FXGroupBox* presets = new FXGroupBox(right, "Element colors", GROUP_STYLE);
  FXVerticalFrame* presetColumn =
      new FXVerticalFrame(presets, LAYOUT_FILL_X | PACK_UNIFORM_WIDTH, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXButton(presetColumn, " Switch colors ", nullptr, this, ID_SWITCH_COLORS, BUTTON_NORMAL);
  for (int n = 1; n <= W::NUM_ELEMENT_PRESETS; ++n) {
    FXString caption;
    caption.format("Colors #%d", n);
    // Captions count from 1 and ids from 0: "Colors #1" sends ID_ELEMENT_PRESET_FIRST, which
    // onCmdElementColors turns back into index 0.
    new FXButton(presetColumn, caption, nullptr, this, ID_ELEMENT_PRESET_FIRST + n - 1, BUTTON_NORMAL);
  }
  new FXLabel(right, "");
  new FXButton(right, "Show other\ntab type", nullptr, this, ID_SHOW_OTHER_TAB_TYPE,
               BUTTON_NORMAL | LAYOUT_FILL_X);
}

void ColorWindow::buildExamples(FXComposite* parent) {
  FXGroupBox* examples = new FXGroupBox(parent, "Examples", GROUP_STYLE);
  FXMatrix* grid = new FXMatrix(examples, 3, MATRIX_BY_COLUMNS | LAYOUT_FILL_X);
  // FXDataTarget stores the offset from ID_OPTION, here 1 or 2, in exampleChoice and checks the
  // button whose offset equals the stored value.
  new FXRadioButton(grid, "Enabled control #1", exampleTarget, FXDataTarget::ID_OPTION + 1);
  // Kept in a member because updateColors reads its background to choose a text colour for the
  // highlight check box.
  secondExampleRadio =
      new FXRadioButton(grid, "Enabled control #2", exampleTarget, FXDataTarget::ID_OPTION + 2);
  (new FXRadioButton(grid, "Disabled control"))->disable();
  new FXCheckButton(grid, "Enabled");
  (new FXCheckButton(grid, "Disabled"))->disable();
  // Fills the third cell of the second row, so that the text fields start a row of their own.
  new FXLabel(grid, "");
  FXTextField* enabled = new FXTextField(grid, EXAMPLE_FIELD_COLUMNS, nullptr, 0,
                                         TEXTFIELD_NORMAL);
  enabled->setText("enabled textbox");
  // Kept in a member because the constructor takes the default widget colour from it.
  disabledTextField = new FXTextField(grid, EXAMPLE_FIELD_COLUMNS, nullptr, 0, TEXTFIELD_NORMAL);
  disabledTextField->setText("disabled textbox");
  disabledTextField->disable();
}

void ColorWindow::buildSchemes(FXComposite* parent) {
  FXGroupBox* schemes = new FXGroupBox(parent, "Schemes", GROUP_STYLE);
  FXMatrix* grid =
      new FXMatrix(schemes, 4, MATRIX_BY_COLUMNS | LAYOUT_FILL_X | PACK_UNIFORM_WIDTH);
  // Screen order by scheme index (-1 "System Colors").
  const int order[] = {-1, 0, 1, 3, 4, 5, 2, 6, 7, 8, 9, 10};
  // The id follows the scheme index and not the screen position: the fourth button is index 3,
  // "Blue", while "Tan", index 2, comes seventh. A scheme added to SCHEMES gets no button until
  // its index is listed here.
  for (int scheme : order) {
    const FXString caption = scheme < 0 ? FXString("System Colors")
                                        : FXString(W::SCHEMES[scheme].caption);
    new FXButton(grid, caption, nullptr, this, scheme < 0 ? ID_SYSTEM_COLORS : ID_SCHEME_FIRST + scheme,
                 SCHEME_BUTTON_STYLE);
  }
  FXHorizontalFrame* random =
      new FXHorizontalFrame(schemes, LAYOUT_FILL_X | PACK_UNIFORM_WIDTH, 0, 0, 0, 0, 0, 0, 4, 0);
  previousRandomButton = new FXButton(random, "Previous Random", nullptr, this, ID_PREVIOUS_RANDOM,
                                      BUTTON_NORMAL | LAYOUT_FILL_X);
  new FXButton(random, "Random", nullptr, this, ID_RANDOM, BUTTON_NORMAL | LAYOUT_FILL_X);
  nextRandomButton = new FXButton(random, "Next Random", nullptr, this, ID_NEXT_RANDOM,
                                  BUTTON_NORMAL | LAYOUT_FILL_X);
  // There is no random set to step to until one has been drawn.
  previousRandomButton->disable();
  nextRandomButton->disable();
}

// ---- data exchange ----------------------------------------------------------------------------

void ColorWindow::setData(FXColor solid, FXColor liquid, FXColor gas, FXColor highlight,
                          FXColor window, FXColor widget, bool highlighting,
                          const FXString& versionText, const FXString& textDirectory,
                          const FXString& dataDir, int currentTab) {
  // The parameters come in another order than the wells, so they are sorted into well order here;
  // openingColors and the loop below rely on that order.
  const FXColor opening[W::NUM_WELLS] = {window, widget, gas, liquid, solid, highlight};
  for (int w = 0; w < W::NUM_WELLS; ++w) {
    // Kept unchanged while the dialog is used, since onCmdCancel sends these colours back to the
    // owner.
    openingColors[w] = opening[w];
    setWell((W::Well)w, opening[w]);
  }
  version = versionText;
  textFileDirectory = textDirectory;
  dataDirectory = dataDir;
  // openingTab stays fixed as the tab to return to, while shownTab follows what the preview shows.
  openingTab = shownTab = currentTab;
  ChangeWidgetColors::changeWidgetColors(this, window, widget, defaultsButton->getShadowColor(),
                                         defaultsButton->getHiliteColor());
  // setCheck sends no message by itself, so onCmdHighlightColors does not run and the well has to
  // be enabled or disabled here.
  highlightCheck->setCheck(highlighting);
  if (highlighting)
    wells[W::HIGHLIGHT_WELL]->enable();
  else
    wells[W::HIGHLIGHT_WELL]->disable();
  updateColors(window, widget);
}

void ColorWindow::getData(FXColor* solid, FXColor* liquid, FXColor* gas, FXColor* highlight,
                          FXColor* window, FXColor* widget, FXColor* shadow, FXColor* hilite,
                          bool* highlighting) const {
  *solid = well(W::SOLID_WELL);
  *liquid = well(W::LIQUID_WELL);
  *gas = well(W::GAS_WELL);
  *highlight = well(W::HIGHLIGHT_WELL);
  *window = well(W::WINDOW_WELL);
  *widget = well(W::WIDGET_WELL);
  *shadow = defaultsButton->getShadowColor();
  *hilite = defaultsButton->getHiliteColor();
  *highlighting = highlightingOn();
}

// ---- preview and recolouring -------------------------------------------------------------------

void ColorWindow::send(int id, FXColor color) {
  // The colour travels in the pointer argument itself, not behind an address, so the receiver has
  // to cast the pointer back to a number. handle is a direct call: the owner has dealt with the
  // message when send returns. Without an owner nothing is sent.
  if (owner) owner->handle(this, FXSEL(SEL_COMMAND, id), (void*)(FXuval)color);
}

void ColorWindow::updateTabInMainWindow(int tab) {
  // The tab number is part of the message id, so tab 1 is sent as PREVIEW_SHOW_TAB_FIRST + 1 and
  // the data pointer stays null.
  if (owner) owner->handle(this, FXSEL(SEL_COMMAND, PREVIEW_SHOW_TAB_FIRST + tab), nullptr);
}

void ColorWindow::setColorWellTipText() {
  for (FXColorWell* w : wells) {
    // The tip shows red, green and blue only; an alpha value in the window well does not appear in
    // it.
    const FXColor c = w->getRGBA();
    FXString tip;
    tip.format("RGB = %d %d %d", FXREDVAL(c), FXGREENVAL(c), FXBLUEVAL(c));
    w->setTipText(tip);
  }
}

// Recolours this dialog and its menu and sends nothing to the owner; callers that change the
// preview send those messages themselves. The colours are passed in, while the highlight is still
// taken from its well.
void ColorWindow::updateColors(FXColor window, FXColor widget) {
  const FXColor shadow = defaultsButton->getShadowColor();
  const FXColor hilite = defaultsButton->getHiliteColor();
  ChangeWidgetColors::changeWidgetColors(this, window, widget, shadow, hilite);
  // The pane is a popup outside the dialog's child tree, so the call above does not reach it.
  ChangeWidgetColors::changeWidgetColors(fileMenu, window, widget, shadow, hilite);
  if (highlightingOn()) {
    const FXColor highlight = well(W::HIGHLIGHT_WELL);
    // The check box serves as a sample of the highlight colour. This comes after the general
    // recolouring, which goes through the whole dialog and could paint over it.
    highlightCheck->setBackColor(highlight);
    highlightCheck->setTextColor(ChangeWidgetColors::getFontColor(highlight));
  } else {
    // With highlighting off there is no sample to show, so the text is chosen to contrast with the
    // background of an ordinary enabled control.
    highlightCheck->setTextColor(ChangeWidgetColors::getFontColor(secondExampleRadio->getBackColor()));
  }
  setColorWellTipText();
}

// For callers that have already put the new colours into the wells.
void ColorWindow::updateColors() { updateColors(well(W::WINDOW_WELL), well(W::WIDGET_WELL)); }

// A new window colour recolours the owner's whole tree, element buttons
// included, so the element colours follow it.
void ColorWindow::windowBackgroundColor() {
  highlightCheck->setBoxColor(well(W::WINDOW_WELL));
  updateColors();
  send(PREVIEW_WINDOW_BACKGROUND, well(W::WINDOW_WELL));
  send(PREVIEW_GAS, well(W::GAS_WELL));
  send(PREVIEW_LIQUID, well(W::LIQUID_WELL));
  send(PREVIEW_SOLID, well(W::SOLID_WELL));
}

void ColorWindow::widgetBackgroundColor() {
  // Where this runs together with windowBackgroundColor it comes second, so the box ends up in the
  // widget colour.
  highlightCheck->setBoxColor(well(W::WIDGET_WELL));
  updateColors();
  send(PREVIEW_WIDGET_BACKGROUND, well(W::WIDGET_WELL));
}

// The common path of named schemes, random sets and theme files: it fills the wells, sends the
// preview to the owner and then recolours the dialog. The colours must be in well order.
void ColorWindow::setScheme(const FXColor colors[W::NUM_WELLS]) {
  // Stops at the solid well, index 4. The highlight, index 5, is taken over only while
  // highlighting is on; otherwise its well keeps the colour it had.
  for (int w = W::WINDOW_WELL; w <= W::SOLID_WELL; ++w) setWell((W::Well)w, colors[w]);
  if (highlightingOn()) {
    setWell(W::HIGHLIGHT_WELL, colors[W::HIGHLIGHT_WELL]);
    send(PREVIEW_HIGHLIGHT, colors[W::HIGHLIGHT_WELL]);
  }
  // Window and widget colours go before the element colours, because the owner's recolouring for a
  // new window colour includes the element buttons.
  send(PREVIEW_WINDOW_BACKGROUND, colors[W::WINDOW_WELL]);
  send(PREVIEW_WIDGET_BACKGROUND, colors[W::WIDGET_WELL]);
  send(PREVIEW_SOLID, colors[W::SOLID_WELL]);
  send(PREVIEW_GAS, colors[W::GAS_WELL]);
  send(PREVIEW_LIQUID, colors[W::LIQUID_WELL]);
  updateTabInMainWindow(openingTab);
  // Reads the window and widget colours from the wells, so it has to follow the setWell calls
  // above.
  updateColors();
}

// Takes window and widgets back to the colours read in the constructor. The element and highlight
// wells keep their values, which is why "System Colors" changes less than a named scheme does.
void ColorWindow::applyDefaultWindowColors() {
  setWell(W::WINDOW_WELL, defaultWindowColor);
  setWell(W::WIDGET_WELL, defaultWidgetColor);
  send(PREVIEW_WINDOW_BACKGROUND, defaultWindowColor);
  send(PREVIEW_WIDGET_BACKGROUND, defaultWidgetColor);
  updateColors(defaultWindowColor, defaultWidgetColor);
}

// Enables both buttons and then disables the one with nothing left on its side, so the result does
// not depend on their earlier state. Call it after moving in the history.
void ColorWindow::togglePreviousNextRandomButtons() {
  previousRandomButton->enable();
  nextRandomButton->enable();
  if (!randomHistory.hasNewer()) nextRandomButton->disable();
  if (!randomHistory.hasOlder()) previousRandomButton->disable();
}

// ---- handlers -----------------------------------------------------------------------------------

long ColorWindow::onCmdCancel(FXObject* sender, FXSelector sel, void* ptr) {
  // Undoes the live preview: the owner has been recoloured with every try, so it gets the opening
  // colours back before the dialog closes. The window colour goes first and the element colours
  // last, as in setScheme. Escape, the close button and the menu's Quit end here too.
  send(PREVIEW_WINDOW_BACKGROUND, openingColors[W::WINDOW_WELL]);
  send(PREVIEW_WIDGET_BACKGROUND, openingColors[W::WIDGET_WELL]);
  send(PREVIEW_HIGHLIGHT, openingColors[W::HIGHLIGHT_WELL]);
  send(PREVIEW_GAS, openingColors[W::GAS_WELL]);
  send(PREVIEW_LIQUID, openingColors[W::LIQUID_WELL]);
  send(PREVIEW_SOLID, openingColors[W::SOLID_WELL]);
  FXDialogBox::onCmdCancel(sender, sel, ptr);
  return 1;
}

long ColorWindow::onCmdOK(FXObject* sender, FXSelector sel, void* ptr) {
  // Nothing is sent, since the owner already shows the chosen colours from the preview; getData
  // reads them from the wells.
  FXDialogBox::onCmdAccept(sender, sel, ptr);
  return 1;
}

long ColorWindow::onCmdColorWell(FXObject* sender, FXSelector, void*) {
  // The wells are told apart by the sender's address and not by message id, so the wells array
  // must hold the widgets that send here.
  if (sender == wells[W::GAS_WELL] || sender == wells[W::LIQUID_WELL] ||
      sender == wells[W::SOLID_WELL]) {
    // Turns the preview to the periodic table, where element colours can be seen; the other wells
    // go back to the tab the dialog opened with.
    shownTab = ELEMENTS_TAB;
    const int id = sender == wells[W::GAS_WELL]      ? PREVIEW_GAS
                   : sender == wells[W::LIQUID_WELL] ? PREVIEW_LIQUID
                                                     : PREVIEW_SOLID;
    send(id, static_cast<FXColorWell*>(sender)->getRGBA());
    // Sends the window colour and then all three element colours again.
    windowBackgroundColor();
  } else if (sender == wells[W::HIGHLIGHT_WELL]) {
    shownTab = openingTab;
    send(PREVIEW_HIGHLIGHT, well(W::HIGHLIGHT_WELL));
  } else if (sender == wells[W::WINDOW_WELL]) {
    shownTab = openingTab;
    windowBackgroundColor();
    // The window message recolours the owner's whole tree, so the widget colour has to be sent
    // again after it.
    widgetBackgroundColor();
  } else if (sender == wells[W::WIDGET_WELL]) {
    shownTab = openingTab;
    widgetBackgroundColor();
  }
  updateTabInMainWindow(shownTab);
  setColorWellTipText();
  updateColors();
  return 1;
}

long ColorWindow::onCmdColorButtons(FXObject*, FXSelector sel, void*) {
  const int id = FXSELID(sel);
  if (id == ID_SYSTEM_COLORS) {
    applyDefaultWindowColors();
  } else if (id >= ID_SCHEME_FIRST && id < ID_SCHEME_FIRST + W::NUM_SCHEMES) {
    FXColor colors[W::NUM_WELLS];
    // The distance from ID_SCHEME_FIRST is the table index: the id ID_SCHEME_FIRST + 2 gives "Tan"
    // with element preset 5.
    W::schemeColors(W::SCHEMES[id - ID_SCHEME_FIRST], colors);
    setScheme(colors);
  } else if (id == ID_RANDOM) {
    FXColor colors[W::NUM_WELLS];
    randomHistory.draw(colors);
    // Recorded so that the previous and next buttons can bring this set back without drawing
    // again.
    randomHistory.push(colors);
    previousRandomButton->enable();
    setScheme(colors);
  }
  return 1;
}

long ColorWindow::onCmdPreviousRandomColor(FXObject*, FXSelector, void*) {
  randomHistory.older();
  // Comes after the step, so that the buttons describe the new position. Stepping only reads the
  // history; no set is added.
  togglePreviousNextRandomButtons();
  setScheme(randomHistory.current());
  return 1;
}

long ColorWindow::onCmdNextRandomColor(FXObject*, FXSelector, void*) {
  randomHistory.newer();
  togglePreviousNextRandomButtons();
  setScheme(randomHistory.current());
  return 1;
}

long ColorWindow::onCmdElementColors(FXObject*, FXSelector sel, void*) {
  // "Colors #3" arrives here as index 2, the third entry of each table.
  const int preset = FXSELID(sel) - ID_ELEMENT_PRESET_FIRST;
  if (preset < 0 || preset >= W::NUM_ELEMENT_PRESETS) return 1;
  setWell(W::GAS_WELL, W::GAS_COLORS[preset]);
  send(PREVIEW_GAS, W::GAS_COLORS[preset]);
  setWell(W::LIQUID_WELL, W::LIQUID_COLORS[preset]);
  send(PREVIEW_LIQUID, W::LIQUID_COLORS[preset]);
  setWell(W::SOLID_WELL, W::SOLID_COLORS[preset]);
  send(PREVIEW_SOLID, W::SOLID_COLORS[preset]);
  // The element colours appear nowhere else in this dialog, so new tips are enough and no
  // recolouring is needed.
  setColorWellTipText();
  return 1;
}

long ColorWindow::onCmdDefaultGas(FXObject*, FXSelector, void*) {
  setWell(W::GAS_WELL, W::DEFAULT_GAS);
  // The owner is told separately from the well, and only about gas; the other element colours stay
  // as they are.
  send(PREVIEW_GAS, W::DEFAULT_GAS);
  setColorWellTipText();
  return 1;
}

long ColorWindow::onCmdDefaultLiquid(FXObject*, FXSelector, void*) {
  setWell(W::LIQUID_WELL, W::DEFAULT_LIQUID);
  send(PREVIEW_LIQUID, W::DEFAULT_LIQUID);
  setColorWellTipText();
  return 1;
}

long ColorWindow::onCmdDefaultSolid(FXObject*, FXSelector, void*) {
  setWell(W::SOLID_WELL, W::DEFAULT_SOLID);
  send(PREVIEW_SOLID, W::DEFAULT_SOLID);
  setColorWellTipText();
  return 1;
}

long ColorWindow::onCmdDefaultHighlights(FXObject*, FXSelector, void*) {
  setWell(W::HIGHLIGHT_WELL, W::DEFAULT_HIGHLIGHT);
  // With highlighting off only the well changes. The owner gets this colour when the check box is
  // ticked and onCmdHighlightColors reads the well.
  if (highlightingOn()) send(PREVIEW_HIGHLIGHT, W::DEFAULT_HIGHLIGHT);
  setColorWellTipText();
  return 1;
}

long ColorWindow::onCmdDefaults(FXObject* sender, FXSelector sel, void* ptr) {
  onCmdDefaultGas(sender, sel, ptr);
  onCmdDefaultLiquid(sender, sel, ptr);
  onCmdDefaultSolid(sender, sel, ptr);
  onCmdDefaultHighlights(sender, sel, ptr);
  // Its updateColors also paints the check box in the default highlight set just before, if
  // highlighting is on. Whether highlighting is on is not reset.
  applyDefaultWindowColors();
  return 1;
}

long ColorWindow::onCmdSwitchColors(FXObject*, FXSelector, void*) {
  // Saved first, because the next line overwrites the window well.
  const FXColor window = well(W::WINDOW_WELL);
  setWell(W::WINDOW_WELL, well(W::WIDGET_WELL));
  setWell(W::WIDGET_WELL, window);
  // Window before widgets, since the owner's recolouring for the window colour covers the widgets
  // too.
  windowBackgroundColor();
  widgetBackgroundColor();
  return 1;
}

// Switched off, highlighting takes the window colour, so that it vanishes
// from the preview.
long ColorWindow::onCmdHighlightColors(FXObject*, FXSelector, void*) {
  FXColor color;
  if (highlightingOn()) {
    wells[W::HIGHLIGHT_WELL]->enable();
    color = well(W::HIGHLIGHT_WELL);
  } else {
    // The disabled well keeps its colour, so ticking the box again brings the same highlight back.
    wells[W::HIGHLIGHT_WELL]->disable();
    color = well(W::WINDOW_WELL);
  }
  send(PREVIEW_HIGHLIGHT, color);
  // updateColors gives the box the highlight background only while highlighting is on, so the
  // background is set here for both cases.
  highlightCheck->setBackColor(color);
  updateColors();
  return 1;
}

long ColorWindow::onCmdShowOtherTabType(FXObject*, FXSelector, void*) {
  // Any list tab leads to the periodic table, and the periodic table to the first list tab: from
  // tab 3 the button goes to 0, then to 1, then to 0 again.
  shownTab = shownTab == ELEMENTS_TAB ? FIRST_LIST_TAB : ELEMENTS_TAB;
  updateTabInMainWindow(shownTab);
  return 1;
}

long ColorWindow::onCmdCustomWindowColors(FXObject*, FXSelector, void*) {
  // Applies what the two wells hold at this moment, window first, without changing their colours.
  windowBackgroundColor();
  widgetBackgroundColor();
  wells[W::WINDOW_WELL]->enable();
  wells[W::WIDGET_WELL]->enable();
  return 1;
}

// ---- theme files --------------------------------------------------------------------------------

void ColorWindow::themedError(const FXString& title, const FXString& text) {
  // Built from the wells, so the message box appears in the colours being tried out and not in
  // those the dialog opened with.
  const UIColorsStruct colors{well(W::WINDOW_WELL), well(W::WIDGET_WELL),
                              defaultsButton->getShadowColor(), defaultsButton->getHiliteColor(), 0};
  Utilities_voru::ThemedMessageBox(this, colors, title, text);
}

long ColorWindow::onCmdSaveTheme(FXObject*, FXSelector, void*) {
  FXString patterns;
  patterns.format("Color theme (*.%s)", ColorThemeFile::THEME_FILE_EXT);
  const FXString initialName = FXString("colors.") + ColorThemeFile::THEME_FILE_EXT;
  // The remembered directory may be gone by now; the data directory then takes its place.
  if (!FXStat::isDirectory(textFileDirectory)) textFileDirectory = dataDirectory;
  FXString path;
  if (!Utilities_zrk1::saveFile(this, "Save theme as", patterns, initialName, textFileDirectory,
                                &path, false, well(W::WINDOW_WELL), well(W::WIDGET_WELL),
                                defaultsButton->getShadowColor(), defaultsButton->getHiliteColor()))
    return 1;
  // Remembered before writing, so the next file dialog starts here even if the write fails.
  textFileDirectory = FXPath::directory(path);
  FXColor colors[W::NUM_WELLS];
  // Well order is also the order of the colour lines in the file, and NUM_WELLS has to stay equal
  // to ColorThemeFile::NUM_COLORS. The highlight is saved even while highlighting is off.
  for (int w = 0; w < W::NUM_WELLS; ++w) colors[w] = well((W::Well)w);
  int errorNumber = 0;
  if (!ColorThemeFile::write(path, version, colors, &errorNumber)) {
    FXString text;
    text.format("Make sure your have write permissions to the directory \"%s\"\nand that the "
                "\"%s\" file is not read only.",
                textFileDirectory.text(), FXPath::name(path).text());
    // The permission hint is handed over together with the error number, and failureText makes the
    // message from both.
    themedError("Write error", AtomicFileWriter::failureText(errorNumber, text, "theme file", path));
  }
  return 1;
}

long ColorWindow::onCmdReadTheme(FXObject*, FXSelector, void*) {
  FXFileDialog dialog(this, "Open theme file", DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE, 0, 0, 500, 300);
  dialog.setSelectMode(SELECTFILE_EXISTING);
  dialog.setDirectory(textFileDirectory);
  dialog.setPatternList(FXString("*.") + ColorThemeFile::THEME_FILE_EXT);
  ChangeWidgetColors::changeWidgetColors(&dialog, well(W::WINDOW_WELL), well(W::WIDGET_WELL),
                                         defaultsButton->getShadowColor(),
                                         defaultsButton->getHiliteColor());
  // A cancelled dialog leaves the colours and the remembered directory as they were.
  if (!dialog.execute(PLACEMENT_OWNER)) return 1;
  getApp()->beginWaitCursor();
  // Kept even if the file turns out to be unreadable, so a second attempt starts in the same
  // place.
  textFileDirectory = dialog.getDirectory();
  const bool opened = readThemeFile(dialog.getFilename());
  getApp()->endWaitCursor();
  // Reached only for a file that could not be opened or read; readThemeFile reports malformed
  // content itself.
  if (!opened) themedError("User file error", "The file could not be read.");
  return 1;
}

bool ColorWindow::readThemeFile(const FXString& path) {
  // Left unset here, because read fills the array only for READ_OK and only that case uses it.
  FXColor colors[W::NUM_WELLS];
  switch (ColorThemeFile::read(path, colors)) {
    case ColorThemeFile::CANNOT_OPEN: return false;
    case ColorThemeFile::MALFORMED: {
      FXMessageBox box(this, "File error", "Problem reaing file.", nullptr,
                       MBOX_OK | DECOR_TITLE | DECOR_BORDER);
      box.execute(PLACEMENT_OWNER);
      // True means that the caller has nothing more to report: the file was opened, and the user
      // has just seen the message.
      return true;
    }
    // READ_OK is the one result left. The theme then takes the same path as a named scheme, so its
    // highlight colour is taken over only while highlighting is on.
    default: setScheme(colors); return true;
  }
}
