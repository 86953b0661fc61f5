// Colours, fonts and visibility of the parts of the main window: the
// operations that apply the view settings to the widgets.
#include "app/Voru.h"

#include "widgets/ChangeWidgetColors.h"
#include "base/UnicodeXmlHTMLSpecialChars.h"

namespace {

// These values are compared with the entries of elementPhases and index phaseColorButtons, so all
// three places must keep the same numbering.
const int SOLID = 0, LIQUID = 1, GAS = 2;

} // namespace

// The colours are passed by position, so their order here must match UIColorsStruct. The struct is
// built from the settings on each call, so a changed colour has to be stored in settings before
// this is called.
UIColorsStruct Voru::getUIColors() const {
  return UIColorsStruct{settings.windowBackgroundColor, settings.widgetBackgroundColor,
                        settings.widgetShadowColor, settings.widgetHiliteColor,
                        settings.highlight_color};
}

// ---- highlighting of the current tab -----------------------------------------------------

void Voru::setHighlightCurrentTab() {
  // Every tab button is repainted, not just the new one, because the tab that was current before
  // has to lose its colour and bold font as well.
  const int current = getCurrentTab();
  FXFont* normalFont = getApp()->getNormalFont();
  for (int t = 0; t < TabIDs::NUM_TABS; ++t) {
    FXButton* button = tabButtons[t];
    if (!button) continue;
    const bool isCurrent = t == current;
    // Colour and bold font are separate settings. With highlighting off and bold on, the current
    // tab keeps defaultButtonColor and is marked by its font alone.
    const FXColor back =
        isCurrent && settings.enableHighlighting ? settings.highlight_color : defaultButtonColor;
    button->setBackColor(back);
    // The text colour is derived from the background just chosen, so it has to follow any change
    // to the rule for back.
    button->setTextColor(ChangeWidgetColors::getFontColor(back));
    // A missing bold font falls back to the normal one, so setFont never receives null from
    // boldFont.
    button->setFont(isCurrent && settings.useBoldFontForSelectedItems && boldFont ? boldFont
                                                                                  : normalFont);
  }
}

// The setting must already hold its new value: both the check mark and the tab buttons are drawn
// from it.
void Voru::setBoldForHighlighting() {
  boldForHighlightingCheck->setCheck(settings.useBoldFontForSelectedItems);
  setHighlightCurrentTab();
}

void Voru::setColorsForHighlighting() {
  colorsForHighlightingCheck->setCheck(settings.enableHighlighting);
  if (boldFont) setHighlightCurrentTab();
}

void Voru::setHighlightingCmdLabel() {
  FXString label = "Use colors for highlighting (\"Options->Color\" menu item to set color) ";
  // The text is rebuilt from the plain "->" form each time, so switching Unicode symbols off
  // brings the ASCII arrow back.
  if (settings.useUnicodeSymbols)
    label.substitute("->", UnicodeXmlHTMLSpecialChars::UNICODE_RIGHT_ARROW);
  colorsForHighlightingCheck->setText(label);
}

void Voru::setHighlightColor(FXColor color) {
  settings.highlight_color = color;
  setHighlightCurrentTab();
}

// ---- element and window colours ----------------------------------------------------------

void Voru::setPhaseColor(int phase, FXColor color) {
  // One contrasting text colour is worked out for the whole phase and shared by its element
  // buttons and its legend button.
  const FXColor text = ChangeWidgetColors::getFontColor(color);
  for (int i = 0; i < Elements::NUM_ELEMENTS; ++i)
    if (elementPhases[i] == phase && elementButtons[i]) {
      // Only buttons whose element has this phase are touched, so the three phases can be set in
      // any order without overwriting each other.
      elementButtons[i]->setBackColor(color);
      elementButtons[i]->setTextColor(text);
    }
  // The phase is used as an index without a check, so callers must pass SOLID, LIQUID or GAS.
  if (FXButton* legend = phaseColorButtons[phase]) {
    legend->setBackColor(color);
    legend->setTextColor(text);
    legend->recalc();
  }
}

void Voru::setGasColor(FXColor color) { setPhaseColor(GAS, color); }
void Voru::setLiquidColor(FXColor color) { setPhaseColor(LIQUID, color); }
void Voru::setSolidColor(FXColor color) { setPhaseColor(SOLID, color); }

void Voru::setElementColors() {
  setGasColor(settings.gas_elm_color);
  setLiquidColor(settings.liquid_elm_color);
  setSolidColor(settings.solid_elm_color);
}

void Voru::setWindowBackgroundColor() {
  ChangeWidgetColors::changeWidgetColors(this, getUIColors());
}

void Voru::setWidgetBackgroundColor() {
  // Tab buttons that are not highlighted are painted in the window background colour. The value is
  // stored here because setHighlightCurrentTab reads it whenever it runs later.
  defaultButtonColor = settings.windowBackgroundColor;
  const UIColorsStruct colors = getUIColors();
  ChangeWidgetColors::changeWidgetColors(this, colors);
  // FOX menu panes are shell windows whose parent is the root window, not this one, so each is
  // handed over separately. A new menu pane has to be added to this list to be coloured here.
  FXWindow* const panes[] = {fileMenu,
                             materialsMenu,
                             searchMenu,
                             optionsMenu,
                             multiPlotMenu,
                             userMaterialsMenu,
                             solidWorksZadarMenu,
                             helpMenu,
                             unsMenu,
                             temperatureIncrementMenu,
                             temperatureRangeMenu,
                             scrollWheelMenu,
                             menuBar};
  for (FXWindow* pane : panes)
    if (pane) ChangeWidgetColors::changeWidgetColors(pane, colors);
}

// ---- tool bar and information fields -------------------------------------------------------

void Voru::setShowToolbar() {
  if (settings.showToolbar)
    toolBar->show();
  else
    toolBar->hide();
  showToolbarCheck->setCheck(settings.showToolbar);
  // Showing or hiding a FOX window does not redo the layout around it. The recalc marks it for a
  // new layout, so the space of the bar is claimed or given up.
  toolBar->recalc();
}

// The fields are never shown over the periodic table.
void Voru::setShowInformationField(FXTextField* field, bool show) {
  // The tab is looked up at the time of the call, so these methods have to run again after a tab
  // change for the fields to appear or vanish.
  if (show && getCurrentTab() != 0)
    field->show();
  else
    field->hide();
  field->recalc();
}

void Voru::setShowAvailableProp() {
  setShowInformationField(availablePropertiesField, settings.showAvailableProperty);
  // The check mark follows the setting, not the visibility: on tab 0 the field is hidden while its
  // menu entry stays checked.
  showAvailablePropertyCheck->setCheck(settings.showAvailableProperty);
}

void Voru::setShowComposition() {
  setShowInformationField(compositionField, settings.showComposition);
  showCompositionCheck->setCheck(settings.showComposition);
}

void Voru::setShowMaterialNote() {
  setShowInformationField(materialNoteField, settings.showMaterialNote);
  showMaterialNoteCheck->setCheck(settings.showMaterialNote);
}

void Voru::setShowAvailablePropCompositionMaterialNote() {
  setShowComposition();
  setShowAvailableProp();
  setShowMaterialNote();
  // This comes last, when the three fields have already been hidden for tab 0.
  if (getCurrentTab() == 0) sizeOtherEls(true);
}

// ---- names ------------------------------------------------------------------------------------

void Voru::setUseUnicodeSymbols() {
  // The context menus read labelEncoding while they are being built, so a menu opened after this
  // call uses the new encoding.
  labelEncoding =
      settings.useUnicodeSymbols ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  useUnicodeCheck->setCheck(settings.useUnicodeSymbols);
  const FXString degree = settings.useUnicodeSymbols
                              ? FXString(UnicodeXmlHTMLSpecialChars::UNICODE_DEGREE_SYMBOL)
                              : FXString();
  // With symbols on the text reads "20 °C and above", otherwise "20 C and above". Radio button 0
  // is left as it is.
  temperatureRangeRadios[1]->setText("20 " + degree + "C and above");
  temperatureRangeRadios[2]->setText("20 " + degree + "C and below");
}

void Voru::setShowHide_WNr_EN_DIN() {
  for (int s = 0; s < MaterialStandardsEnums::NUM_STANDARDS; ++s)
    if (settings.showStandardInName[s] && showStandardChecks[s])
      showStandardChecks[s]->setCheck(TRUE);
}

// ---- scroll wheel -------------------------------------------------------------------------------

void Voru::setScrollWheel() {
  // Accepted values are 1 to 5. Anything else, such as 0 or 7, becomes 1 and is written back, so
  // that the toolkit, the menu title and the stored setting agree.
  if (settings.mouseScrollWheelLines < 1 || settings.mouseScrollWheelLines > 5)
    settings.mouseScrollWheelLines = 1;
  getApp()->setWheelLines(settings.mouseScrollWheelLines);
  setScrollWheelMenuTitle();
}

void Voru::setScrollWheelMenuTitle() {
  FXString label;
  label.format("Number of lines on scroll wheel (%d)", settings.mouseScrollWheelLines);
  scrollWheelCascade->setText(label);
}
