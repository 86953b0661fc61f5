// The main-window commands that open a dialog: units, output options, the
// colours with their live preview, the font, the temperature converter and
// the opening of a file.
// Each dialog lives on the handler's stack (the font dialog on the heap),
// edits or returns its values, and the window then brings itself in line.
#include "app/Voru.h"

#include "catalog/GlobalUnits.h"
#include "utilities/Utilities_voru.h"
#include "app/VoruConstants.h"
#include "dialogs/ColorWindow.h"
#include "dialogs/OptionsWindow.h"
#include "dialogs/RadeVovurezod.h"
#include "datasheet/TemperatureFieldText.h"
#include "dialogs/UnitsWindow.h"
#include "widgets/FallbackFont.h"
#include "widgets/FontDialog_zrk1.h"
#include "base/Utilities_zrk1.h"
#include "widgets/WidgetIcons.h"

// The colour dialog sends these ids by number.
static_assert((int)ColorWindow::PREVIEW_WINDOW_BACKGROUND == (int)Voru::ID_COLORS_WINDOW_BACKGROUND, "");
static_assert((int)ColorWindow::PREVIEW_SOLID == (int)Voru::ID_COLORS_LAST, "");
static_assert((int)ColorWindow::PREVIEW_SHOW_TAB_FIRST ==
                  (int)Voru::ID_CHANGE_TAB_FROM_COLOR_WINDOW_FIRST, "");

namespace {

const int FONT_DIALOG_WIDTH = 1000;
const int FONT_DIALOG_HEIGHT = 700;

/// The kinds of file the program writes and the user may open again, the
/// data-sheet files first.
FXString openFilePatterns(const FXString& zadarClassicExtension) {
  return "VORU data files (*.voru)\nText files (*.txt)\nXML files (*.xml)\nZADAR Classic files (*." +
         zadarClassicExtension + ")\nBitmap files (*.bmp)\nAll Files (*)";
}

}  // namespace

long Voru::onCmdUnits(FXObject*, FXSelector, void*) {
  if (openDatabaseType() >= 0) {
    Utilities_voru::ThemedMessageBox(this, getUIColors(), "Units",
                                     "You cannot change the units once you've starting building a "
                                     "database.");
    focusQuickSearch();
    return 1;
  }
  resetUserMatSelectionType();
  bool& showUnits = settings.materialDataFormOptions.showUnitsInPropLabels;
  markOpenDatabaseInSheetOptions();
  const int temperatureUnit = TemperatureFieldText::keptUnit(settings.materialDataFormOptions);
  {
    UnitsWindow dialog(this, getUIColors());
    dialog.setData(showUnits, settings.enableHighlighting, false,
                   settings.useBoldFontForSelectedItems, settings.useUnicodeSymbols, unitOptions);
    dialog.execute(PLACEMENT_SCREEN);
    dialog.getData(&showUnits);  // whatever button ended the dialog
  }
  // The data sheet's "at T = " stays at its temperature.
  TemperatureFieldText::followUnitChange(&settings.materialDataFormOptions, temperatureUnit);
  setHighlightCurrentTab();
  setElementButtonsToolTips();
  setHighlightingCmdLabel();
  settings.plotOptions.temperatureUnits = __global_unitsIndexClass.getTemperatureUnits();
  focusQuickSearch();
  return 1;
}

long Voru::onCmdOptions(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  {
    OptionsWindow dialog(this, getUIColors(), settings.useUnicodeSymbols, outputOptions);
    dialog.setData(dataDirectory, settings.useBoldFontForSelectedItems, settings.enableHighlighting);
    dialog.execute(PLACEMENT_SCREEN);
  }
  // The file opened last moves with the text-file folder.
  FXString& lastOpened = settings.lastFilenamePathManuallyOpened;
  const FXString& folder = outputOptions->directoryForUserDataFilesStr;
  const FXString name = FXPath::name(lastOpened);
  if (FXPath::directory(lastOpened) != folder && !folder.empty() && !name.empty())
    lastOpened = folder + PATHSEPSTRING + name;
  setHighlightCurrentTab();
  highlightLastSelectedMaterial(true);
  setElementButtonsToolTips();
  focusQuickSearch();
  return 1;
}

long Voru::onCmdColorWindow(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  const int openingTab = getCurrentTab();
  {
    ColorWindow dialog(this);
    FXString version;
    version.format("%s.%s", VoruConstants::VERSION_MAJOR.text(), VoruConstants::VERSION_MINOR.text());
    dialog.setData(settings.solid_elm_color, settings.liquid_elm_color, settings.gas_elm_color,
                   settings.highlight_color, settings.windowBackgroundColor,
                   settings.widgetBackgroundColor, settings.enableHighlighting, version,
                   outputOptions->directoryForUserDataFilesStr, dataDirectory, openingTab);
    if (dialog.execute(PLACEMENT_SCREEN)) {
      dialog.getData(&settings.solid_elm_color, &settings.liquid_elm_color, &settings.gas_elm_color,
                     &settings.highlight_color, &settings.windowBackgroundColor,
                     &settings.widgetBackgroundColor, &settings.widgetShadowColor,
                     &settings.widgetHiliteColor, &settings.enableHighlighting);
      setColorsForHighlighting();
      setWidgetBackgroundColor();
      setElementColors();
      setHighlightCurrentTab();
      highlightLastSelectedMaterial(true);
    }
  }
  // The dialog may have shown another tab to preview its colours.
  if (getCurrentTab() != openingTab)
    onCmdMatTabButton(tabButtons[openingTab], FXSEL(SEL_COMMAND, ID_MAT_TAB_BUTTON), nullptr);
  focusQuickSearch();
  return 1;
}

// The preview carries the colour itself in the data.  Element colours are
// only painted: they are kept when the colour dialog ends with OK.
long Voru::onCmdColors(FXObject*, FXSelector sel, void* ptr) {
  resetUserMatSelectionType();
  const FXColor color = (FXColor)(FXuval)ptr;
  const int id = FXSELID(sel);
  switch (id) {
    case ColorWindow::PREVIEW_WINDOW_BACKGROUND:
      settings.windowBackgroundColor = color;
      setWindowBackgroundColor();
      break;
    case ColorWindow::PREVIEW_WIDGET_BACKGROUND: {
      // Recolouring the tree repaints the element buttons too; they keep
      // the element colours being previewed.
      FXColor previewed[3];
      for (int phase = 0; phase < 3; ++phase) previewed[phase] = phaseColorButtons[phase]->getBackColor();
      settings.widgetBackgroundColor = color;
      setWidgetBackgroundColor();
      for (int phase = 0; phase < 3; ++phase) setPhaseColor(phase, previewed[phase]);
      if (isElementIndex(materialIndexToGetDataFor)) highlightLastSelectedMaterial(false);
      break;
    }
    case ColorWindow::PREVIEW_HIGHLIGHT: setHighlightColor(color); break;
    case ColorWindow::PREVIEW_GAS: setGasColor(color); break;
    case ColorWindow::PREVIEW_LIQUID: setLiquidColor(color); break;
    case ColorWindow::PREVIEW_SOLID: setSolidColor(color); break;
    default: break;
  }
  focusQuickSearch();
  if (id >= ColorWindow::PREVIEW_GAS && id <= ColorWindow::PREVIEW_SOLID &&
      isElementIndex(materialIndexToGetDataFor))
    highlightLastSelectedMaterial(false);
  return 1;
}

long Voru::onCmdFont(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  FXFontDesc description;
  elementButtons[0]->getFont()->getFontDesc(description);
  FontDialog_zrk1* dialog =
      new FontDialog_zrk1(this, "Change Font", DECOR_TITLE | DECOR_BORDER, 0, 0, 600, 380);
  dialog->setWidth(FONT_DIALOG_WIDTH);
  dialog->setHeight(FONT_DIALOG_HEIGHT);
  dialog->setFontDesc(description);
  dialog->setLargestSize(largestFontSizeForScreen(description));
  dialog->setIcon(icons[ICON_FONT]);
  FXIcon* unicodeImage = WidgetIcons::make(getApp(), WidgetIcons::UNICODE_CHARACTERS);
  dialog->setUnicodeImage(unicodeImage);
  dialog->setExampleText("ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz\n0123456789" +
                         UserLabels::getUnicodeStringForFontDialog(UserLabels::UNICODE_ENCODING));
  dialog->setColors(getUIColors());
  // At a large program font its buttons and captions need more than its
  // usual size: it grows to them, within the screen.
  dialog->resize(FXMIN(FXMAX(FONT_DIALOG_WIDTH, dialog->getDefaultWidth()), getRoot()->getWidth()),
                 FXMIN(FXMAX(FONT_DIALOG_HEIGHT, dialog->getDefaultHeight()), getRoot()->getHeight()));
  if (dialog->execute(PLACEMENT_OWNER)) {
    // A face the system lists but cannot make is kept as the one made instead.
    description = FallbackFont::usable(getApp(), dialog->getFontDesc());
    // Another face may stand taller at the same size.
    const FXushort largest = largestFontSizeForScreen(description);
    if (description.size > largest) {
      description.size = largest;
      FXString text;
      text.format("At a larger size the menus would not fit on the screen: the font is set to %.1f points.",
                  largest / 10.0);
      Utilities_voru::ThemedMessageBox(this, getUIColors(), "Font size", text);
    }
    FXFont* font = getApp()->getNormalFont();
    font->destroy();
    font->setFontDesc(description);
    FallbackFont::create(font);
    if (boldFont) boldFont->destroy();
    delete boldFont;
    boldFont = Utilities_voru::getBoldFont(getApp());
    updateUIFont();
  }
  delete dialog;
  delete unicodeImage;
  settings.programFontDescription = description;
  setHighlightCurrentTab();
  focusQuickSearch();
  return 1;
}

// The converter runs in the program itself: no separate program is started.
long Voru::onCmdRadeVovurezod(FXObject*, FXSelector, void*) {
  RadeVovurezod::run(this, getUIColors());
  focusQuickSearch();
  return 1;
}

long Voru::onCmdOpen(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  const UIColorsStruct colors = getUIColors();
  Utilities_zrk1::openFileInTextEditor(this, openFilePatterns(settings.lastUsedZadarClassicExt), colors,
                                       outputOptions->directoryForUserDataFilesStr,
                                       &settings.lastFilenamePathManuallyOpened,
                                       useSystemProgramCheck->getCheck() == TRUE,
                                       &settings.materialDataFormOptions.editorWindowWidth,
                                       &settings.materialDataFormOptions.editorWindowHeight);
  focusQuickSearch();
  return 1;
}
