// The Search/Report window's data exchange: restoring and saving its state
// in the options record, Search and Report mode, enabling and highlighting
// the fields, units and the help text.
#include <algorithm>

#include "catalog/DefinePropNames.h"
#include "catalog/GlobalUnits.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsNamesEnums.h"
#include "dialogs/RadeVovurezod.h"
#include "datasheet/TemperatureFieldText.h"
#include "dialogs/UnitsWindow.h"
#include "search/SearchReport.h"
#include "search/SearchReportEngine.h"
#include "search/SearchSettingsText.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/HelpWindow.h"
#include "widgets/HighLightWidgets.h"
#include "widgets/ScreenFit.h"

namespace {

// Background of a condition field that applies to the ticked properties; timeTempCyclesEnable
// gives the others the plain widget colour, so the two backgrounds tell them apart.
const FXColor ENABLED_CONDITION = FXRGB(255, 255, 0);
const FXColor WARNING_BACK = FXRGB(200, 200, 0);
// A kept width or height of 299 or less counts as unusable: setData then puts 300 for the width
// and 800 for the height.
const int SMALLEST_SIDE = 299;
const int DEFAULT_DECIMALS_ITEM = 3;

void setEnabled(FXWindow* w, bool on) {
  if (on) w->enable();
  else w->disable();
}

// The pattern must hold exactly one conversion that takes a double, such as "%.0lf"; an integer
// conversion would misread the argument.
FXString format(const char* f, double v) { return FXString().format(f, v); }

// A number longer than its field shows from its start: "0.01604", not "0160497".
void showFromStart(FXTextField* field, const FXString& text) {
  // The text goes in first, since the cursor and the scroll position refer to the text the field
  // holds at that moment.
  field->setText(text);
  field->setCursorPos(0);
  field->makePositionVisible(0);
}

}  // namespace

// Fills the window from the options record each time it is opened. The order matters: the record
// is brought to the selected units before a number is read from it, the rows of user properties
// exist before setDefaults walks over all rows, and the theme colours come before the highlighter
// and the condition marks that build on them.
void SearchReport::setData(const Context& c) {
  context = c;
  // Units changed while the window was closed (the main window's Units, a
  // data sheet's, a CAD/FEA database's own): the kept numbers follow first.
  SearchReportUnitChange::keepRecordIn(options, SearchReportUnitChange::selectedUnits());
  expansionAsPpmCheck->setCheck(options->mte_cte_as_PPM_Chk ? TRUE : FALSE);
  outputAsDecimalCheck->setCheck(options->searchReportValuesAsDecimals_Chk ? TRUE : FALSE);
  showCompositionCheck->setCheck(options->showMaterialCompositionInSearchReport ? TRUE : FALSE);
  multipleValuesCheck->setCheck(options->searchReportWriteMultipleValuesForAProperty ? TRUE : FALSE);
  tableRowColorsCheck->setCheck(options->searchReportTableRowColorsFollowScheme ? TRUE : FALSE);
  materialTypeChecks[0]->setText(currentListCaption(c.currentListName));
  // The kept number of decimals doubles as the list item, so only 0 to 6 are taken; a kept 9, for
  // example, selects item 3.
  const int d = options->numDecimalsForSearchReportData;
  numDecimalsListBox->setCurrentItem(d >= 0 && d <= 6 ? d : DEFAULT_DECIMALS_ITEM);
  bool checks[SearchReportRanges::NUM_CLASS_CHECKS];
  // When the kept text cannot be read, what the reader may have left in the array is wiped and
  // only the first box, the current list, stays ticked.
  if (!SearchSettingsText::readClassChecks(options->searchReportCheckedMaterialTypes, checks)) {
    for (bool& b : checks) b = false;
    checks[0] = true;
  }
  for (int i = 0; i < SearchReportRanges::NUM_CLASS_CHECKS; ++i)
    materialTypeChecks[i]->setCheck(checks[i] ? TRUE : FALSE);
  // Without the context's arrays a list box gets first 0 and last -1, a range that holds no
  // material.
  for (int i = 0; i < SearchReportRanges::NUM_LIST_BOXES; ++i) {
    listFirst[i] = c.listBoxFirstIndex ? c.listBoxFirstIndex[i] : 0;
    listLast[i] = c.listBoxLastIndex ? c.listBoxLastIndex[i] : -1;
    listType[i] = c.listBoxMaterialType ? c.listBoxMaterialType[i] : MaterialTypes::UNKNOWN;
  }
  // The user-defined properties, one row each after the database properties.
  options->userCustomPropertyNames.simplify();
  // The position in this list is the user property's own number: readQuery finds the name again by
  // subtracting NUM_DATABASE_PROPERTIES from the row.
  customNames.clear();
  if (!options->userCustomPropertyNames.empty()) {
    // After simplify() single blanks stand only between names, so one more at the end makes the
    // count of blanks equal the count of names: "a b" becomes "a b ", two blanks, sections 0 and
    // 1.
    options->userCustomPropertyNames += " ";
    const int n = options->userCustomPropertyNames.contains(' ');
    for (int i = 0; i < n; ++i) {
      FXString name = options->userCustomPropertyNames.section(' ', i);
      name.trim();
      customNames.push_back(name);
      addPropertyRow(propertyMatrix, name + " (User)", NUM_DATABASE_PROPERTIES + i);
      includeChecks.back()->setTipText("");
    }
  }
  // The slots do not follow the order of the fields: 0 temperature, 1 time, 2 cycles, 3
  // temperature range, 4 magnetic flux, 5 magnetic field, 6 shear rate, 7 frequency, 8 wavelength,
  // 9 wavelength range, 10 creep rate. The temperature is converted to the user's unit before it
  // is shown.
  const double* k = options->searchReportConstraints;
  const int tUnit = __global_unitsIndexClass.getTemperatureUnits();
  const int B = DefinePropNames::MAGNETIC_FLUX_DENSITY_B, H = DefinePropNames::MAGNETIC_FIELD_INTENSITY_H;
  // The temperature, its range and the two magnetic conditions depend on the selected units, so
  // each has a QueryNumber beside its field that can follow a change of units. The remaining
  // conditions are shown as plain text.
  showKept(temperatureField, &temperatureNumber, QueryNumber::TEMPERATURE, -1,
           TempConversion::getUserTemp(tUnit, k[0]), "%.0lf");
  showKept(temperatureRangeField, &rangeNumber, QueryNumber::TEMPERATURE_RANGE, -1, k[3], "%.0lf");
  // Small times get more decimals: 100 shows as "100", 5 as "5.0" and 0.25 as "0.25". Exactly 1
  // falls in the last case and shows as "1.00".
  timeField->setText(format(k[1] > 10 ? "%.0lf" : (k[1] > 1 ? "%.1lf" : "%.2lf"), k[1]));
  // Up to 1000 cycles are written out in full; 20000 shows as "2.0e+04".
  cyclesField->setText(format(k[2] > 1000 ? "%.1le" : "%.0lf", k[2]));
  showKept(magneticFluxField, &fluxNumber, QueryNumber::PROPERTY_VALUE, B, k[4], "%.1lf");
  showKept(magneticFieldField, &fieldNumber, QueryNumber::PROPERTY_VALUE, H, k[5], "%.0lf");
  shearRateField->setText(format("%.0lf", k[6]));
  creepRateField->setText(format("%.2le", k[10]));
  frequencyField->setText(format("%.2le", k[7]));
  wavelengthField->setText(format("%.0lf", k[8]));
  wavelengthRangeField->setText(format("%.0lf", k[9]));
  setDefaults();
  if (options->searchReportWidth <= SMALLEST_SIDE) options->searchReportWidth = 300;
  if (options->searchReportHeight <= SMALLEST_SIDE) options->searchReportHeight = 800;
  // A splitter position below 1 means none was kept, and the upper part gets two thirds of the
  // height, which has just been corrected: 800 gives 533.
  const int split = options->searchReportSplitter >= 1 ? options->searchReportSplitter
                                                       : options->searchReportHeight * 2 / 3;
  splitter->setSplit(0, split);
  splitToCheck = true;
  ScreenFit::resizeWithin(this, options->searchReportWidth, options->searchReportHeight);
  ChangeWidgetColors::changeWidgetColors(this, colors);
  for (FXMenuPane* p : menuPanes) ChangeWidgetColors::changeWidgetColors(p, colors);
  // The highlighter is made at the first opening and only updated at later ones. It takes its
  // plain colour from the button, so the theme must already have been applied to the window.
  if (highlighter)
    highlighter->updateColorsAndFonts(c.useColorsForHighlighting, c.useBoldFont,
                                      gotoMaterialButton->getBackColor(), colors.highlight_color,
                                      getApp()->getNormalFont(), boldFont);
  else
    highlighter = new HighLightWidgets(c.useColorsForHighlighting, c.useBoldFont,
                                       gotoMaterialButton->getBackColor(), colors.highlight_color,
                                       getApp()->getNormalFont(), boldFont);
  setTableRowColors();
  setIncludeMaterialType();
  // The theme has just recoloured the condition fields: mark again the ones that apply.
  timeTempCyclesEnable();
  highlightChecked();
  setInputFieldTextColor();
  // Set after the theme has coloured the window, so that the label ends up with its own warning
  // colour.
  windowSizeWarningLabel->setBackColor(WARNING_BACK);
}

FXString SearchReport::currentListCaption(const FXString& listName) const {
  // A long list name goes on a line of its own rather than widen the group
  // beyond its widest class, which would push it out of the window.
  const FXFont* font = materialTypeChecks[0]->getFont();
  // Text with n line breaks has n + 1 sections, hence the "<=" in the loop; a caption on one line
  // is measured once.
  auto widestLine = [&](const FXString& text) {
    int widest = 0;
    for (int i = 0; i <= text.contains('\n'); ++i) widest = std::max(widest, font->getTextWidth(text.section('\n', i)));
    return widest;
  };
  const FXString caption = FXString().format("Current list only (%s)", listName.text());
  // Box 15 serves as the yardstick: a caption no wider than its widest line stays on one line.
  if (widestLine(caption) <= widestLine(materialTypeChecks[15]->getText())) return caption;
  return FXString().format("Current list only\n(%s)", listName.text());
}

// Writes the window's state back to the options record; each of the three outputs may be null and
// is then left out. The condition values are not saved here, as SearchReportEngine::validate
// writes them when a query is checked. Only the database properties' rows are kept, not those of
// the user properties.
void SearchReport::getData(long* gotoIndex, bool* useBoldFont, FXString* lastFilePath) {
  if (gotoIndex) *gotoIndex = gotoMaterialIndex;
  if (useBoldFont) *useBoldFont = context.useBoldFont;
  if (lastFilePath) *lastFilePath = context.lastFilePath;
  options->searchReportWidth = getWidth();
  options->searchReportHeight = getHeight();
  options->searchReportSplitter = splitter->getSplit(0);
  options->mte_cte_as_PPM_Chk = expansionAsPpmCheck->getCheck() == TRUE;
  options->searchReportValuesAsDecimals_Chk = outputAsDecimalCheck->getCheck() == TRUE;
  options->searchReportWriteMultipleValuesForAProperty = multipleValuesCheck->getCheck() == TRUE;
  // These two last beyond the window as the user would expect.
  options->showMaterialCompositionInSearchReport = showCompositionCheck->getCheck() == TRUE;
  options->numDecimalsForSearchReportData = numDecimalsListBox->getCurrentItem();
  bool checks[SearchReportRanges::NUM_CLASS_CHECKS];
  for (int i = 0; i < SearchReportRanges::NUM_CLASS_CHECKS; ++i)
    checks[i] = materialTypeChecks[i]->getCheck() == TRUE;
  options->searchReportCheckedMaterialTypes = SearchSettingsText::writeClassChecks(checks);
  // The limits are gathered once, so that the settings text and the typed limits below are made
  // from the same field texts.
  std::vector<SearchSettingsText::PropertyState> states(NUM_DATABASE_PROPERTIES);
  for (int i = 0; i < NUM_DATABASE_PROPERTIES; ++i)
    states[i] = {includeChecks[i]->getCheck() == TRUE, optionalChecks[i]->getCheck() == TRUE,
                 lowerLimitFields[i]->getText(), upperLimitFields[i]->getText()};
  options->searchSettingsStr = SearchSettingsText::writeProperties(states);
  // The units whose captions stand beside the limits are recorded first, because the loop below
  // interprets the limit texts in them.
  options->keptUnits = {captionTemperatureUnit, units};
  for (int i = 0; i < NUM_DATABASE_PROPERTIES; ++i) {
    options->typedLimit(i, false) = lowerNumbers[i].inField(states[i].lower, options->keptUnits);
    options->typedLimit(i, true) = upperNumbers[i].inField(states[i].upper, options->keptUnits);
  }
}

// Restores the property rows and the mode from the record. The limit texts must be in their fields
// before the limit numbers are built from them, and those numbers must exist before
// updateUnitCaptions, which may convert every one of them.
void SearchReport::setDefaults() {
  MaterialDataFormOptions* form = context.materialDataFormOptions;
  // The data sheet's property falls back to 0 when its id is invalid or names a strain property,
  // whose row disableProperty keeps disabled here.
  if (form && (!DefinePropNames::isValidPropertyId(form->iMaterialProperty) ||
               DefinePropNames::isPropX_Strain(form->iMaterialProperty)))
    form->iMaterialProperty = 0;
  if (options->replaceDecimalCommaSearch) decimalCommaCheck->setCheck(TRUE);
  gotoMaterialButton->disable();
  // Only 0 and 1 are window modes; another kept value becomes 0.
  if (options->searchReportWindowType != 0 && options->searchReportWindowType != 1)
    options->searchReportWindowType = 0;
  std::vector<SearchSettingsText::PropertyState> states;
  bool limits = false;
  // If the kept text cannot be read, ticks and limits stay as the window has them. It may also be
  // readable without holding limits; then only the ticks are restored.
  if (SearchSettingsText::readProperties(options->searchSettingsStr, &states, &limits))
    for (int i = 0; i < NUM_DATABASE_PROPERTIES; ++i) {
      includeChecks[i]->setCheck(states[i].include ? TRUE : FALSE);
      optionalChecks[i]->setCheck(states[i].optional ? TRUE : FALSE);
      if (limits) {
        showLimit(lowerLimitFields[i], states[i].lower);
        showLimit(upperLimitFields[i], states[i].upper);
      }
    }
  // The record knows how its limits were typed while it shows them so.
  const SearchReportUnitChange::Units now = SearchReportUnitChange::selectedUnits();
  // Both lists are rebuilt with one entry per database property, at the same index as its limit
  // fields. User properties have none, so code that uses these lists must stop at
  // NUM_DATABASE_PROPERTIES.
  lowerNumbers.clear();
  upperNumbers.clear();
  for (int i = 0; i < NUM_DATABASE_PROPERTIES; ++i) {
    lowerNumbers.push_back(options->typedLimit(i, false).inField(lowerLimitFields[i]->getText(), now));
    upperNumbers.push_back(options->typedLimit(i, true).inField(upperLimitFields[i]->getText(), now));
  }
  setSearchReportOption();
  // updateUnitCaptions does nothing unless this flag is set, so it is raised here to have the
  // captions written at every opening.
  unitsChanged = true;
  updateUnitCaptions();
  timeTempCyclesEnable();
  highlightChecked();
}

// Brings the radio buttons and rows in line with the mode in the record. Report mode takes no
// limits, so the optional boxes and limit fields are disabled but keep their contents for a return
// to Search mode.
void SearchReport::setSearchReportOption() {
  const bool search = options->searchReportWindowType == SearchReportOptions::SEARCH;
  searchRadio->setCheck(search ? TRUE : FALSE);
  reportRadio->setCheck(search ? FALSE : TRUE);
  for (int i = 0; i < numProperties(); ++i) {
    for (FXWindow* w : {(FXWindow*)optionalChecks[i], (FXWindow*)lowerLimitFields[i], (FXWindow*)upperLimitFields[i]})
      setEnabled(w, search);
    if (search) {
      lowerLimitFields[i]->setBackColor(colors.widgetBackgroundColor);
      upperLimitFields[i]->setBackColor(colors.widgetBackgroundColor);
    }
    // Comes after the enabling above, which would otherwise open the strain rows again in Search
    // mode. User rows are skipped, since their numbers are not database property ids.
    if (i < NUM_DATABASE_PROPERTIES) disableProperty(i);
  }
  highlightChecked();
}

void SearchReport::disableProperty(int property) {
  if (!DefinePropNames::isPropX_Strain(property)) return;
  for (FXWindow* w : {(FXWindow*)propertyGroupBoxes[property], (FXWindow*)includeChecks[property],
                      (FXWindow*)optionalChecks[property], (FXWindow*)lowerLimitFields[property],
                      (FXWindow*)upperLimitFields[property]})
    w->disable();
}

// Opens the condition fields that the ticked database properties need and disables the rest, whose
// text stays. A user property opens no field. It must run again after every change of the ticks
// and after a theme has recoloured the fields.
void SearchReport::timeTempCyclesEnable() {
  std::vector<bool> included(NUM_DATABASE_PROPERTIES);
  bool notTemperatureDependent = false;
  for (int i = 0; i < NUM_DATABASE_PROPERTIES; ++i) {
    included[i] = includeChecks[i]->getCheck() == TRUE;
    // One ticked property that is not temperature dependent is enough to open the temperature
    // range field, whatever else is ticked.
    if (included[i] && !DefinePropNames::isPropTemperatureDependent(i)) notTemperatureDependent = true;
  }
  auto any = [&](std::initializer_list<int> ids) {
    for (int id : ids)
      if (included[id]) return true;
    return false;
  };
  auto mark = [&](FXTextField* f, bool on) {
    setEnabled(f, on);
    f->setBackColor(on ? ENABLED_CONDITION : colors.widgetBackgroundColor);
  };
  // The temperature applies to every query, so its field is open even with nothing ticked.
  mark(temperatureField, true);
  mark(temperatureRangeField, notTemperatureDependent);
  mark(timeField, any({22, 30, 37}));
  mark(cyclesField, any({6, 14}));
  mark(magneticFluxField, any({31, 43, 44}));
  mark(magneticFieldField, any({23, 15, 7}));
  mark(shearRateField, any({34}));
  mark(creepRateField, any({51}));
  mark(frequencyField, any({41, 42}));
  // A property can open more than one field: 46 opens both the wavelength and its range, while 45
  // and 49 open the wavelength alone.
  mark(wavelengthField, any({45, 46, 49}));
  mark(wavelengthRangeField, any({46}));
  // The text colour is derived from the background, so it is set only after all the fields have
  // been marked.
  setInputFieldTextColor();
}

// Picks a font colour to suit each condition field's present background; call it after the
// backgrounds have changed, not before.
void SearchReport::setInputFieldTextColor() {
  for (FXTextField* f : {temperatureField, temperatureRangeField, timeField, cyclesField,
                         magneticFluxField, magneticFieldField, shearRateField, creepRateField,
                         frequencyField, wavelengthField, wavelengthRangeField})
    f->setTextColor(ChangeWidgetColors::getFontColor(f->getBackColor()));
}

// User properties count here too. With two or more ticked the box for multiple values is disabled;
// with one or none it is available.
void SearchReport::highlightChecked() {
  int ticked = 0;
  for (FXCheckButton* c : includeChecks) ticked += c->getCheck() ? 1 : 0;
  setEnabled(multipleValuesCheck, ticked < 2);
  // At the first opening setDefaults gets here before setData has made the highlighter, hence the
  // test for null.
  if (highlighter) highlighter->highLightWidgets(this);
}

// The first two boxes each exclude all the others, and the first wins if both are ticked. With
// only the second ticked, every other box is unticked and disabled; unticking it enables them all
// again, but the ticks they had before do not come back.
void SearchReport::setIncludeMaterialType() {
  const int exclusive = materialTypeChecks[0]->getCheck() ? 0 : (materialTypeChecks[1]->getCheck() ? 1 : -1);
  for (int i = 0; i < SearchReportRanges::NUM_CLASS_CHECKS; ++i) {
    if (exclusive >= 0 && i != exclusive) {
      materialTypeChecks[i]->setCheck(FALSE);
      materialTypeChecks[i]->disable();
    } else {
      materialTypeChecks[i]->enable();
    }
  }
}

bool SearchReport::anyChecked() const {
  for (FXCheckButton* c : materialTypeChecks)
    if (c->getCheck()) return true;
  return false;
}

void SearchReport::updateUnitCaptions() {
  if (unitsChanged) {
    // The old units are copied before anything is overwritten: setAllUnits replaces one part and
    // setTemperatureFieldsLabels the other, and the numbers in the fields still belong to the old
    // captions.
    const SearchReportUnitChange::Units before{captionTemperatureUnit, units};
    units.setAllUnits(unitIndexByProperty);
    for (int i = 0; i < NUM_DATABASE_PROPERTIES; ++i) {
      FXString label = UnitsDefinitions::getUnitLabel(i, unitIndexByProperty);
      if (context.useUnicodeSymbols) label = UnitsNamesEnums::replaceASCIIWithUnicodeInUnitNames(label);
      propertyGroupBoxes[i]->setText(DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, i) + " (" + label + ")");
    }
    // Also moves captionTemperatureUnit to the new unit, so it has to run before that member is
    // passed on as part of the new units.
    setTemperatureFieldsLabels();
    setMagneticFieldsLabels();
    // The first captions name the units the restored numbers were typed in;
    // after them every change of caption takes the numbers along.
    if (before.temperature >= 0) keepQueryMeaning(before, {captionTemperatureUnit, units});
  }
  unitsChanged = false;
}

// Converts the numbers in the fields so that the query means the same after a change of units.
// Each QueryNumber is first matched with its field's text in the old units, then shown in the new
// ones.
void SearchReport::keepQueryMeaning(const SearchReportUnitChange::Units& before,
                                    const SearchReportUnitChange::Units& after) {
  // A field edited since it was shown holds a number typed in the units before.
  auto follow = [&](FXTextField* field, QueryNumber* number) {
    *number = number->inField(field->getText(), before).shownIn(after);
    // Tells the caller whether the text has to be rewritten; a field whose text comes out the same
    // is left untouched.
    return number->text() != field->getText();
  };
  for (auto [field, number] : {std::make_pair(temperatureField, &temperatureNumber),
                               std::make_pair(temperatureRangeField, &rangeNumber),
                               std::make_pair(magneticFluxField, &fluxNumber),
                               std::make_pair(magneticFieldField, &fieldNumber)})
    if (follow(field, number)) showFromStart(field, number->text());
  for (int i = 0; i < NUM_DATABASE_PROPERTIES; ++i) {
    if (follow(lowerLimitFields[i], &lowerNumbers[i])) showLimit(lowerLimitFields[i], lowerNumbers[i].text());
    if (follow(upperLimitFields[i], &upperNumbers[i])) showLimit(upperLimitFields[i], upperNumbers[i].text());
  }
  // And the conditions the next opening shows, until a search keeps new ones.
  SearchReportUnitChange(before, after).followInRecord(options);
}

// One handler serves all the fields that keep a QueryNumber: the sender is compared with each
// field, and only the matching number is updated from the new text.
long SearchReport::onChangedQueryNumber(FXObject* sender, FXSelector, void*) {
  // What is typed is read in the units the captions name at that moment, since those are what the
  // user sees beside the field.
  const SearchReportUnitChange::Units captions{captionTemperatureUnit, units};
  auto retype = [&](FXTextField* field, QueryNumber* number) {
    if (sender == field) *number = number->retyped(field->getText(), captions);
  };
  retype(temperatureField, &temperatureNumber);
  retype(temperatureRangeField, &rangeNumber);
  retype(magneticFluxField, &fluxNumber);
  retype(magneticFieldField, &fieldNumber);
  // The test of the list's size keeps the loop within bounds while the limit numbers have not been
  // filled by setDefaults.
  for (int i = 0; i < NUM_DATABASE_PROPERTIES && i < (int)lowerNumbers.size(); ++i) {
    retype(lowerLimitFields[i], &lowerNumbers[i]);
    retype(upperLimitFields[i], &upperNumbers[i]);
  }
  return 1;
}

// Keeps the full value while the field shows it rounded: 20.4 with "%.0lf" reads "20", yet an
// unedited field still means 20.4. The field gets the number's own text, so a later comparison
// with the field can tell whether the user edited it.
void SearchReport::showKept(FXTextField* field, QueryNumber* number, QueryNumber::Kind kind, int property,
                            double value, const char* format) {
  *number = QueryNumber(kind, property, ShownNumber::rounded(value, FXString().format(format, value)),
                        SearchReportUnitChange::selectedUnits());
  field->setText(number->text());
}

void SearchReport::showLimit(FXTextField* field, const FXString& text) {
  // The field is made as wide as its text, but no narrower than LIMIT_COLUMNS and no wider than
  // LONGEST_CONVERTED_LIMIT; longer text shows from its start. A shorter text later narrows the
  // field again.
  const int columns = FXCLAMP(LIMIT_COLUMNS, text.length(), LONGEST_CONVERTED_LIMIT);
  if (columns != field->getNumColumns()) {
    field->setNumColumns(columns);
    field->recalc();  // the toolkit lays out only the field itself
  }
  showFromStart(field, text);
}

void SearchReport::setTemperatureFieldsLabels() {
  int unit = __global_unitsIndexClass.getTemperatureUnits();
  // An index outside the table of labels is replaced by 0 before it is used or remembered, so
  // captionTemperatureUnit is a valid index from here on.
  if (unit < 0 || unit >= UnitsNamesEnums::NUM_TEMPERATURE_UNITS) unit = 0;
  captionTemperatureUnit = unit;
  // Only the first character of the unit's label goes into the captions.
  FXString text = FXString(UnitsNamesEnums::TEMPERATURE_LABELS[unit]).left(1);
  text.trim();
  temperatureLabel->setText(FXString().format("Temperature (%s)  ", text.text()));
  temperatureRangeLabel->setText(FXString().format("Temperature range (%s)  ", text.text()));
}

void SearchReport::setMagneticFieldsLabels() {
  const FXString unitB = UnitsDefinitions::getUnitLabel(DefinePropNames::MAGNETIC_FLUX_DENSITY_B, unitIndexByProperty);
  const FXString unitH = UnitsDefinitions::getUnitLabel(DefinePropNames::MAGNETIC_FIELD_INTENSITY_H, unitIndexByProperty);
  magneticFluxLabel->setText(FXString().format("Magnetic flux - B (%s) ", unitB.text()));
  magneticFieldLabel->setText(FXString().format("Magnetic field - H (%s) ", unitH.text()));
}

// Besides refreshing the marks, this keeps the data sheet's property in step. Ticking a property
// selects it there; unticking one selects the lowest that is still ticked, so with 5 and 9 ticked,
// unticking 5 selects 9. With none left, or for a user property, the selection stays.
long SearchReport::onCmdPropertyCheck(FXObject* sender, FXSelector, void*) {
  for (int i = 0; i < numProperties(); ++i) {
    if (sender != includeChecks[i]) continue;
    lowerLimitFields[i]->setBackColor(colors.widgetBackgroundColor);
    upperLimitFields[i]->setBackColor(colors.widgetBackgroundColor);
    MaterialDataFormOptions* form = context.materialDataFormOptions;
    if (i < NUM_DATABASE_PROPERTIES && form) {
      if (includeChecks[i]->getCheck()) {
        form->iMaterialProperty = i;
      } else {
        for (int j = 0; j < NUM_DATABASE_PROPERTIES; ++j)
          if (includeChecks[j]->getCheck()) {
            form->iMaterialProperty = j;
            break;
          }
      }
    }
  }
  timeTempCyclesEnable();
  highlightChecked();
  return 1;
}

long SearchReport::onCmdOptionalCheck(FXObject*, FXSelector, void*) {
  highlightChecked();
  return 1;
}

long SearchReport::onCmdCheckedProgramOption(FXObject*, FXSelector, void*) {
  highlightChecked();
  return 1;
}

// The mode is stored before setSearchReportOption, which reads it from the record. The results of
// the former mode are cleared as well.
long SearchReport::onCmdSearchReportCheck(FXObject* sender, FXSelector, void*) {
  options->searchReportWindowType = sender == searchRadio ? SearchReportOptions::SEARCH : SearchReportOptions::REPORT;
  onCmdClearTable(nullptr, 0, nullptr);
  setSearchReportOption();
  return 1;
}

long SearchReport::onCmdIncludeMaterialType(FXObject*, FXSelector, void*) {
  setIncludeMaterialType();
  highlightChecked();
  return 1;
}

long SearchReport::onCmdClearSelections(FXObject*, FXSelector, void*) {
  for (FXCheckButton* c : materialTypeChecks) c->setCheck(FALSE);
  for (int i = 0; i < numProperties(); ++i) {
    includeChecks[i]->setCheck(FALSE);
    optionalChecks[i]->setCheck(FALSE);
    lowerLimitFields[i]->setText("");
    upperLimitFields[i]->setText("");
    lowerLimitFields[i]->setBackColor(colors.widgetBackgroundColor);
    upperLimitFields[i]->setBackColor(colors.widgetBackgroundColor);
  }
  // The ticks must be gone before these calls, which work from them: only the temperature field
  // stays open, and every material type box is enabled again.
  timeTempCyclesEnable();
  setIncludeMaterialType();
  highlightChecked();
  return 1;
}

long SearchReport::onCmdUnits(FXObject*, FXSelector, void*) {
  if (context.datacheckRunning) {
    message("Units", "You cannot change the units when you're running a datacheck.");
    return 1;
  }
  UnitsWindow dialog(this, colors);
  MaterialDataFormOptions* form = context.materialDataFormOptions;
  // Read before the dialog opens, because the dialog can change the selected units and
  // followUnitChange needs the former one. It is -1 when there is no data sheet record.
  const int temperatureUnit = form ? TemperatureFieldText::keptUnit(*form) : -1;
  dialog.setData(form ? form->showUnitsInPropLabels : true, context.useColorsForHighlighting,
                 context.presetSystemsEnabled, context.useBoldFont, context.useUnicodeSymbols,
                 context.unitOptions);
  dialog.execute(PLACEMENT_SCREEN);
  bool show = true;
  dialog.getData(&show);
  if (form) form->showUnitsInPropLabels = show;
  // The data sheet it opens keeps its "at T = " at its temperature.
  TemperatureFieldText::followUnitChange(form, temperatureUnit);
  // Raised however the dialog was closed, so the captions and numbers are brought up to date in
  // either case; with the same units the captions simply come out as before.
  unitsChanged = true;
  updateUnitCaptions();
  gotoMaterialButton->disable();
  return 1;
}

long SearchReport::onCmdRadeVovurezod(FXObject*, FXSelector, void*) {
  RadeVovurezod::run(this, colors);
  return 1;
}

long SearchReport::onCmdAboutSearch(FXObject*, FXSelector, void*) {
  FXString text =
      "1) You can select any number of the available properties by checking the \"include\" "
      "check box for your search.\n\n"
      "2) If you check the \"optional\" check box then if one of the selected properties is not "
      "available at the desired temperature a\"";
  // The placeholder is inserted from its constant, so the help text quotes the text of that
  // constant rather than a copy of it.
  text += SearchReport::NO_PROP_STR;
  text +=
      "\"will be printed instead of the value but this material will still be included in the "
      "results.\n\n"
      "3) If the \"optional\" check box is not checked and one of the selected properties is not "
      "available at the desired temperature this material will not be included in the "
      "results.\n\n"
      "4) If you select \"Search\" you can limit the materials returned to those with values "
      "within your search range.\n\n"
      "5) If you select \"Report\" all materials are returned with values at your specified "
      "temperature/time/cycles.\n\n"
      "6) You can leave either the lower or upper search limit box empty but not both. Leaving "
      "one of these empty has the effect of not constraining the property in the lower/upper "
      "direction.\n\n"
      "7) For the properties: stress-rupture, creep strength and fatigue (S-N) curves if the "
      "available data is within the user defined \"Temperature range\" of your search "
      "temperature this data is included in the results. You should keep the \"Temperature "
      "range\" set to 0. If you do not find enough materials increase this value until some are "
      "found.\n\n"
      "8) By default, only the materials in the list that was active when the \"search\" option "
      "was clicked will be searched. You can search all the materials in the database by "
      "clicking the \"search all material types\" option.\n\n"
      "9) You can go directly to a material in the results list by placing the cursor anywhere "
      "on the line in the results list for the material of interest and clicking the \"Go to "
      "material\" button.\n\n";
  HelpWindow help(this, "About Search/Report", text, colors);
  help.execute(PLACEMENT_OWNER);
  return 1;
}

// Collects the window's fields into a query without checking them. Limits and conditions go in as
// text, so empty or mistyped input is left to SearchReportEngine::validate.
SearchReportQuery SearchReport::readQuery() const {
  SearchReportQuery q;
  q.searchMode = options->searchReportWindowType == SearchReportOptions::SEARCH;
  for (int i = 0; i < numProperties(); ++i) {
    // Unticked rows are left out, so a position in q.standard is not a property id: with 5 and 9
    // ticked, position 1 is property 9. The engine reports bad limits by position, and these have
    // to be looked up in the query.
    if (!includeChecks[i]->getCheck()) continue;
    SearchReportQuery::Included p;
    // User properties are numbered from 0 in the query: row NUM_DATABASE_PROPERTIES + 2 gets id 2
    // and the name customNames[2].
    p.id = i < NUM_DATABASE_PROPERTIES ? i : i - NUM_DATABASE_PROPERTIES;
    p.lowerText = lowerLimitFields[i]->getText();
    p.upperText = upperLimitFields[i]->getText();
    p.optional = optionalChecks[i]->getCheck() == TRUE;
    if (i < NUM_DATABASE_PROPERTIES) {
      q.standard.push_back(p);
    } else {
      p.name = customNames[p.id];
      q.custom.push_back(p);
    }
  }
  // A condition the window shows rounded means the number it keeps, until edited.
  const SearchReportUnitChange::Units captions{captionTemperatureUnit, units};
  auto meaning = [&captions](FXTextField* field, const QueryNumber& number) {
    return number.inField(field->getText(), captions).shown().meaning();
  };
  q.temperature = meaning(temperatureField, temperatureNumber);
  q.time = timeField->getText();
  q.cycles = cyclesField->getText();
  q.temperatureRange = temperatureRangeField->getText();
  q.magneticFlux = meaning(magneticFluxField, fluxNumber);
  q.magneticField = meaning(magneticFieldField, fieldNumber);
  q.shearRate = shearRateField->getText();
  q.creepRate = creepRateField->getText();
  q.frequency = frequencyField->getText();
  q.wavelength = wavelengthField->getText();
  q.wavelengthRange = wavelengthRangeField->getText();
  q.temperatureUnit = __global_unitsIndexClass.getTemperatureUnits();
  q.expansionAsPpm = expansionAsPpmCheck->getCheck() == TRUE;
  q.outputAsDecimal = outputAsDecimalCheck->getCheck() == TRUE;
  q.multipleValues = multipleValuesCheck->getCheck() == TRUE;
  q.showComposition = showCompositionCheck->getCheck() == TRUE;
  q.decimalComma = options->replaceDecimalCommaSearch;
  const int item = numDecimalsListBox->getCurrentItem();
  // With no item selected in the list the query asks for 4 decimals.
  q.numDecimalsText = item >= 0 ? numDecimalsListBox->getItemText(item) : FXString("4");
  q.coefficientFlag = context.coefficientFlag;
  bool checks[SearchReportRanges::NUM_CLASS_CHECKS];
  for (int i = 0; i < SearchReportRanges::NUM_CLASS_CHECKS; ++i)
    checks[i] = materialTypeChecks[i]->getCheck() == TRUE;
  SearchReportRanges::ListBoxes boxes{listFirst, listLast, listType};
  // Turns the ticked types, the list boxes and the current list into material ranges; without a
  // material array the count is 0. The next line judges the finished ranges, so it has to follow.
  q.ranges = SearchReportRanges::ranges(checks, boxes, materials ? materials->no() : 0, currentTab, currentListBox);
  q.userMaterialsSearchedLast = SearchReportRanges::endsWithUserMaterials(q.ranges, boxes);
  return q;
}
