// Colours, fonts and visibility of the parts of the main window.
#include "app/Voru.h"

#include "widgets/ChangeWidgetColors.h"
#include "widgets/UnicodeXmlHTMLSpecialChars.h"

UIColorsStruct Voru::getUIColors() const {
  return UIColorsStruct{windowBackgroundColor, widgetBackgroundColor, widgetShadowColor,
                        widgetHiliteColor, highlight_color};
}

void Voru::setHighlightCurrentTab() {
  const int current = getCurrentTab();
  FXFont* normalFont = getApp()->getNormalFont();
  for (int t = 0; t < TabIDs::NUM_TABS; ++t) {
    FXButton* button = tabButtons[t];
    if (!button) continue;
    const bool isCurrent = t == current;
    const FXColor back = isCurrent && enableHighlighting ? highlight_color : defaultButtonColor;
    button->setBackColor(back);
    button->setTextColor(ChangeWidgetColors::getFontColor(back));
    button->setFont(isCurrent && useBoldFontForSelectedItems && boldFont ? boldFont : normalFont);
  }
}

void Voru::setPhaseColor(int phase, FXColor color) {
  const FXColor text = ChangeWidgetColors::getFontColor(color);
  for (int i = 0; i < Elements::NUM_ELEMENTS; ++i)
    if (elementPhases[i] == phase && elementButtons[i]) {
      elementButtons[i]->setBackColor(color);
      elementButtons[i]->setTextColor(text);
    }
  if (FXButton* legend = phaseColorButtons[phase]) {
    legend->setBackColor(color);
    legend->setTextColor(text);
    legend->recalc();
  }
}

void Voru::setElementColors() {
  setPhaseColor(2, gas_elm_color);
  setPhaseColor(1, liquid_elm_color);
  setPhaseColor(0, solid_elm_color);
}

void Voru::setWidgetBackgroundColor() {
  defaultButtonColor = windowBackgroundColor;
  const UIColorsStruct colors = getUIColors();
  ChangeWidgetColors::changeWidgetColors(this, colors);
  FXWindow* const panes[] = {fileMenu,    materialsMenu,       searchMenu, optionsMenu,
                             multiPlotMenu, userMaterialsMenu, solidWorksZadarMenu, helpMenu,
                             unsMenu,     temperatureIncrementMenu, temperatureRangeMenu,
                             scrollWheelMenu, menuBar};
  for (FXWindow* pane : panes)
    if (pane) ChangeWidgetColors::changeWidgetColors(pane, colors);
}

void Voru::setShowToolbar() {
  if (showToolbar)
    toolBar->show();
  else
    toolBar->hide();
  showToolbarCheck->setCheck(showToolbar);
  toolBar->recalc();
}

void Voru::setShowInformationField(FXTextField* field, bool show) {
  if (show && getCurrentTab() != 0)
    field->show();
  else
    field->hide();
  field->recalc();
}

void Voru::setShowAvailablePropCompositionMaterialNote() {
  setShowInformationField(compositionField, showComposition);
  showCompositionCheck->setCheck(showComposition);
  setShowInformationField(availablePropertiesField, showAvailableProperty);
  showAvailablePropertyCheck->setCheck(showAvailableProperty);
  setShowInformationField(materialNoteField, showMaterialNote);
  showMaterialNoteCheck->setCheck(showMaterialNote);
  if (getCurrentTab() == 0) sizeOtherEls(true);
}

void Voru::setUseUnicodeSymbols() {
  labelEncoding = useUnicodeSymbols ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  useUnicodeCheck->setCheck(useUnicodeSymbols);
  const FXString degree = useUnicodeSymbols
                              ? FXString(UnicodeXmlHTMLSpecialChars::UNICODE_DEGREE_SYMBOL)
                              : FXString();
  temperatureRangeRadios[1]->setText("20 " + degree + "C and above");
  temperatureRangeRadios[2]->setText("20 " + degree + "C and below");
}

void Voru::setBoldForHighlighting() {
  boldForHighlightingCheck->setCheck(useBoldFontForSelectedItems);
  setHighlightCurrentTab();
}

void Voru::setHighlightingCmdLabel() {
  FXString label = "Use colors for highlighting (\"Options->Color\" menu item to set color) ";
  if (useUnicodeSymbols) label.substitute("->", UnicodeXmlHTMLSpecialChars::UNICODE_RIGHT_ARROW);
  colorsForHighlightingCheck->setText(label);
}
