/*
 * Builds the iteration dialog and moves its choices between the widgets and an IterationOptions
 * record owned by the caller. The constructor parses the ranges, creates the widgets for all
 * formats (except the Abaqus output checks) and hides what the chosen format has no use for, so
 * later code asks a widget whether it is shown. setData fills the widgets from the record and
 * keeps the pointer; some handlers write through it at once, the rest waits for getData. The
 * limits, stepping and storing of the increment are left to the rules member, and onCmdOK lets the
 * dialog close only when the visible entries pass.
 */
#include "datasheet/IterationDialog.h"

#include <cmath>
#include <cstdio>

#include "catalog/GlobalUnits.h"
#include "utilities/Utilities_voru.h"
#include "catalog/DataSeparators.h"
#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsDefinitions.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserLabels.h"
#include "base/TypedNumber.h"
#include "datasheet/ThemeHighlighting.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/HighLightWidgets.h"

namespace {

using UO = UserOptionsEnums;

// A strain rate this large is the data model's "not given".
constexpr double UNKNOWN_STRAIN_RATE = 5e9;
// Last index of the 54-entry slots array in buildBottom; the two must change together.
constexpr int STRAIN_RATE_SLOT = 53;
constexpr int ELASTIC_MODULUS = 3;

// The position in this array is the separator value: button i sets separator to i, and getData
// casts that to DataSeperatorTypes. The captions must therefore stay in the order of that enum.
const char* const SEPARATOR_CAPTIONS[4] = {"Spaces", "Comma ( , )", "Semi-colon ( ; )",
                                           "Tab (MS Excel)"};

}  // namespace

// The FXMAPFUNCS entries cover ranges of ids, so the ids between both ends must stay consecutive
// in the header's enum. The four separator buttons share one id, as do the two order and the two
// decimal buttons; their handlers tell them apart by sender.
FXDEFMAP(IterationDialog) IterationDialogMap[] = {
    FXMAPFUNC(SEL_COMMAND, IterationDialog::ID_OK, IterationDialog::onCmdOK),
    FXMAPFUNC(SEL_COMMAND, IterationDialog::ID_SEPARATOR, IterationDialog::onCmdSeparator),
    FXMAPFUNC(SEL_COMMAND, IterationDialog::ID_ORDER, IterationDialog::onCmdOrder),
    FXMAPFUNC(SEL_COMMAND, IterationDialog::ID_DECIMAL, IterationDialog::onCmdDecimal),
    FXMAPFUNC(SEL_COMMAND, IterationDialog::ID_ABAQUS_HEADERS, IterationDialog::onCmdCheck),
    FXMAPFUNC(SEL_COMMAND, IterationDialog::ID_POISSON_RANGE, IterationDialog::onCmdCheck),
    FXMAPFUNC(SEL_MOUSEWHEEL, IterationDialog::ID_INCREMENT_FIELD,
              IterationDialog::onMouseWheelIncrement),
    FXMAPFUNC(SEL_CHANGED, IterationDialog::ID_INCREMENT_FIELD,
              IterationDialog::onChangedIncrement),
    FXMAPFUNCS(SEL_COMMAND, IterationDialog::ID_INCREMENT_DOWN, IterationDialog::ID_INCREMENT_UP,
               IterationDialog::onCmdIncrementArrow),
    FXMAPFUNCS(SEL_COMMAND, IterationDialog::ID_SPECIFIER_X, IterationDialog::ID_SPECIFIER_Z,
               IterationDialog::onCmdSpecifier),
    FXMAPFUNCS(SEL_COMMAND, IterationDialog::ID_POISSON_DOWN_TENTH,
               IterationDialog::ID_POISSON_UP_HUNDREDTH, IterationDialog::onCmdPoissonArrow),
};

FXIMPLEMENT(IterationDialog, FXDialogBox, IterationDialogMap, ARRAYNUMBER(IterationDialogMap))

namespace {

// Conversion factor for the x values, looked up under another index than the property's own: 23
// takes the factor of 31, while 31, 43 and 44 take that of 23. Other properties are left unscaled
// with 1.0.
double scaleOfMagneticX(int property) {
  UnitsDefinitions units;
  units.setAllUnits();
  if (property == 23) return units.getUnitConversionFactor(31);
  if (property == 31 || property == 43 || property == 44) return units.getUnitConversionFactor(23);
  return 1.0;
}

// The two leading numbers of a text ("%le %le"); 0 where there is none.
void leadingNumbers(const FXString& text, double* a, double* b) {
  // The first scan leaves end behind the number it read, and the second goes on from there.
  // "293.15 1273.15 text" gives a = 293.15 and b = 1273.15, and the rest is ignored.
  const char* end = nullptr;
  *a = FoxCompat::scanDouble(text.text(), &end);
  *b = FoxCompat::scanDouble(end, &end);
}

// Parses the range before the rules exist, so that the constructor can build them in its
// initialiser list. Mind the order: type comes before property here, but after it in the
// IterationIncrementRules constructor.
IterationIncrementRules rulesFor(const FXString& rangeText, int type, int property) {
  double lo = 0, hi = 0;
  leadingNumbers(rangeText, &lo, &hi);
  return IterationIncrementRules(property, type, lo, hi, scaleOfMagneticX(property),
                                 __global_unitsIndexClass.getTemperatureUnits());
}

}  // namespace

// The steps depend on each other: rules come first because titles, labels and tips ask them for
// texts, and the build methods must all have run before applyFormatVisibility, which touches
// widgets from each of them.
IterationDialog::IterationDialog(FXWindow* owner, FXString rangeText, FXString abaqusText,
                                 EquationTypeEnums::EquationFitTypes type, bool hideIncrement,
                                 FXString xLabel, bool threeColumns,
                                 UserOptionsEnums::EquationOutputFormatTypes outputFormat,
                                 int prop, UIColorsStruct themeColors, bool useUnicode)
    : FXDialogBox(owner, "Iteration control", DECOR_TITLE | DECOR_BORDER | DECOR_CLOSE, 0, 0, 0,
                  0, 10, 10, 10, 10, 6, 6),
      rules(rulesFor(rangeText, type, prop)),
      property(prop),
      format(outputFormat),
      zadarThreeColumns(threeColumns),
      colors(themeColors) {
  // Must come before buildBottom, which prints both numbers in its captions and disables the
  // strain rate check according to the second.
  leadingNumbers(abaqusText, &testTemperatureK, &strainRate);
  setTitle(FXString().format("%s iteration control", rules.xName().text()));
  if (format == UO::RAW_DATA_FORMAT)
    setTitle(FXString().format("%s output format options", rules.xName().text()));

  FXHorizontalFrame* columns = new FXHorizontalFrame(this, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  buildLeftColumn(new FXVerticalFrame(columns, LAYOUT_FILL_Y), hideIncrement);
  buildRightColumn(new FXVerticalFrame(columns, LAYOUT_FILL_Y), xLabel, hideIncrement);
  buildBottom(this);
  applyFormatVisibility();
  useUnicodeSymbols = useUnicode;

  // setData does not touch these two, so the dialog opens with material number 1 and the first
  // specifier whatever the record holds. One specifier has to be checked because getData stores
  // the caption of the checked one.
  materialNumberField->setText("1");
  specifierRadios[0]->setCheck(TRUE);
  // Runs once the child widgets exist, since it is handed the dialog as a whole.
  ChangeWidgetColors::changeWidgetColors(this, colors);
  boldFont = Utilities_voru::getBoldFont(getApp());
  okButton->setFocus();
}

// The dialog owns the highlighter and the bold font; the child widgets are deleted by the FOX
// parent window. The highlighter is still null if setData was never called, which delete accepts.
IterationDialog::~IterationDialog() {
  delete highlighter;
  delete boldFont;
}

// With hideIncrement the row is created and then hidden rather than left out, so setData, getData
// and the handlers can use its pointers without null tests.
void IterationDialog::buildLeftColumn(FXComposite* parent, bool hideIncrement) {
  iterationsGroup = new FXGroupBox(parent, FXString().format("%s iterations", rules.xName().text()),
                                   GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  incrementRow = new FXHorizontalFrame(iterationsGroup, LAYOUT_FILL_X);
  // Used as a format string, not as a finished caption: the x name goes in for %s.
  const char* unitWord = rules.perDecade() ? "%s\nincrements/decade" : "%s\nincrement";
  new FXLabel(incrementRow, FXString().format(unitWord, rules.xName().text()));
  incrementField = new FXTextField(incrementRow, 10, this, ID_INCREMENT_FIELD,
                                   TEXTFIELD_REAL | TEXTFIELD_NORMAL | JUSTIFY_RIGHT);
  incrementField->setTipText(rules.formatValue(rules.minimum()) + " - " +
                             rules.formatValue(rules.maximum()));
  FXVerticalFrame* arrows = new FXVerticalFrame(incrementRow, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  incrementUp = new FXArrowButton(arrows, this, ID_INCREMENT_UP, ARROW_UP | FRAME_RAISED);
  incrementDown = new FXArrowButton(arrows, this, ID_INCREMENT_DOWN, ARROW_DOWN | FRAME_RAISED);
  rangeLabel = new FXLabel(iterationsGroup, rules.rangeText(false), nullptr, JUSTIFY_LEFT);
  // Starts empty and hidden, the state refreshShrunkNote takes as "no note"; it can then return
  // early until there is something to show.
  shrunkNote = new FXLabel(iterationsGroup, "", nullptr, JUSTIFY_LEFT);
  shrunkNote->hide();
  if (hideIncrement) incrementRow->hide();

  sampleGroup = new FXGroupBox(parent, "Sample output",
                               GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  sampleLabel = new FXLabel(sampleGroup, "", nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X);
}

// Creates the four groups for every format; applyFormatVisibility and setData decide later which
// stay visible.
void IterationDialog::buildRightColumn(FXComposite* parent, const FXString& xLabel,
                                       bool hideIncrement) {
  poissonGroup = new FXGroupBox(parent, "Poisson's ratio",
                                GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXHorizontalFrame* row = new FXHorizontalFrame(poissonGroup, LAYOUT_FILL_X);
  new FXLabel(row, "Constant value for  \nPoisson's ratio");
  // Read-only, so the value changes only through the arrows and setData and needs no check in
  // onCmdOK.
  poissonField = new FXTextField(row, 10, nullptr, 0,
                                 TEXTFIELD_READONLY | TEXTFIELD_NORMAL | JUSTIFY_RIGHT);
  FXVerticalFrame* tenth = new FXVerticalFrame(row, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXArrowButton(tenth, this, ID_POISSON_UP_TENTH, ARROW_UP | FRAME_RAISED);
  new FXArrowButton(tenth, this, ID_POISSON_DOWN_TENTH, ARROW_DOWN | FRAME_RAISED);
  FXVerticalFrame* hundredth = new FXVerticalFrame(row, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXArrowButton(hundredth, this, ID_POISSON_UP_HUNDREDTH, ARROW_UP | FRAME_RAISED);
  new FXArrowButton(hundredth, this, ID_POISSON_DOWN_HUNDREDTH, ARROW_DOWN | FRAME_RAISED);

  separatorGroup = new FXGroupBox(parent, "Data separator",
                                  GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXMatrix* grid = new FXMatrix(separatorGroup, 2, MATRIX_BY_COLUMNS);
  for (int i = 0; i < 4; ++i)
    separatorRadios[i] = new FXRadioButton(grid, SEPARATOR_CAPTIONS[i], this, ID_SEPARATOR);

  decimalGroup = new FXGroupBox(parent, "Decimal symbol",
                                GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXHorizontalFrame* decimals = new FXHorizontalFrame(decimalGroup);
  decimalRadios[0] = new FXRadioButton(decimals, "Decimal ( . )", this, ID_DECIMAL);
  decimalRadios[1] = new FXRadioButton(decimals, "Comma ( , )", this, ID_DECIMAL);

  orderGroup = new FXGroupBox(parent, "Order of data output",
                              GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXHorizontalFrame* order = new FXHorizontalFrame(orderGroup);
  const FXString xName = hideIncrement && !xLabel.empty() ? xLabel : rules.xName();
  // Properties 45 and 46 get a fixed y name here instead of the one from the property table.
  const FXString yName = (property == 45 || property == 46)
                             ? FXString("Refractive index")
                             : DefinePropNames::propName(DefinePropNames::Y_AXIS_NAME, property);
  orderRadios[0] = new FXRadioButton(order, FXString().format("%s first     ", xName.text()), this,
                                     ID_ORDER);
  orderRadios[1] = new FXRadioButton(order, FXString().format("%s first     ", yName.text()), this,
                                     ID_ORDER);
}

void IterationDialog::buildBottom(FXComposite* parent) {
  // temperatureCheck and strainRateCheck exist only when this is true and are null otherwise, so
  // setData and getData test the flag before they touch them.
  abaqusOutputChecks = format == UO::ABAQUS_FORMAT && DefinePropNames::isPropX_Strain(property);
  if (abaqusOutputChecks) {
    const int unit = __global_unitsIndexClass.getTemperatureUnits();
    abaqusOutputGroup = new FXGroupBox(parent, "Output",
                                       GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
    // The test temperature is held in kelvin and converted for the caption only: with Celsius as
    // the user's unit, 293.15 K is printed as 20, without decimals.
    temperatureCheck = new FXCheckButton(
        abaqusOutputGroup,
        FXString().format("Include test temperature in output (%.0lf %c)",
                          TempConversion::getUserTemp(unit, testTemperatureK),
                          UserLabels::temperatureLabel((UnitsNamesEnums::TemperatureUnitTypes)unit)));
    int slots[54] = {};
    UnitsDefinitions units;
    units.setAllUnits(slots);
    FXString rateUnit = UnitsDefinitions::getUnitLabel(STRAIN_RATE_SLOT, slots);
    // Drops the first character of a unit label longer than two characters; shorter labels are
    // kept whole.
    if (rateUnit.length() > 2) rateUnit.erase(0, 1);
    // A rate of exactly 5e9 already counts as unknown. A missing number was read as 0 and counts
    // as known, so the caption then shows 0.000e+00.
    const bool known = strainRate < UNKNOWN_STRAIN_RATE;
    strainRateCheck = new FXCheckButton(
        abaqusOutputGroup,
        known ? FXString().format("Include strain rate in output (%.3le %s)", strainRate,
                                  rateUnit.text())
              : FXString().format("Include strain rate in output (unknown %s)", rateUnit.text()));
    // Disabling also tells setData to leave the check alone, so a choice remembered in the record
    // cannot tick it; getData then stores false.
    if (!known) {
      strainRateCheck->setCheck(FALSE);
      strainRateCheck->disable();
    }
  }
  abaqusHeadersCheck = new FXCheckButton(
      parent, "\nPrint property headers for Abaqus\n(do not check if importing file in CAE)\n",
      this, ID_ABAQUS_HEADERS);
  specifierGroup = new FXGroupBox(parent, "Property specifier",
                                  GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXHorizontalFrame* specifiers = new FXHorizontalFrame(specifierGroup);
  const char* const names[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    // The id is ID_SPECIFIER_X plus the index, which onCmdSpecifier subtracts again to find the
    // button.
    specifierRadios[i] = new FXRadioButton(specifiers, names[i], this, ID_SPECIFIER_X + i);
    specifierRadios[i]->disable();
  }
  if (format == UO::ZADAR_FORMAT) {
    // "3 EX EY EZ": a count, then the component names.
    const FXString components =
        DefinePropNames::propName(DefinePropNames::ZADAR_CLASSIC_COMPONENTS, property);
    // The first word is the count, so name i is word i + 1: "3 EX EY EZ" gives 3, then EX, EY and
    // EZ for buttons 0 to 2. A smaller count leaves the remaining buttons disabled, and the bound
    // of 3 protects the array from a larger one. The caption set here is the text getData stores
    // as the specifier.
    const int count = FoxCompat::toInt(components.section(' ', 0));
    for (int i = 0; i < count && i < 3; ++i) {
      specifierRadios[i]->setText(components.section(' ', i + 1));
      specifierRadios[i]->enable();
    }
  }
  poissonRangeCheck = new FXCheckButton(parent,
                                        "Use this temperature range for the Poisson's\n"
                                        "ratio (out of range values will be set to the\n"
                                        "closest known value).",
                                        this, ID_POISSON_RANGE);
  materialNumberRow = new FXHorizontalFrame(parent, LAYOUT_FILL_X);
  new FXLabel(materialNumberRow, "Material number");
  materialNumberField = new FXTextField(materialNumberRow, 10, nullptr, 0,
                                        TypedNumber::INTEGER_FIELD_STYLE | TEXTFIELD_NORMAL | JUSTIFY_RIGHT);
  okButton = new FXButton(parent, "OK", nullptr, this, ID_OK,
                          BUTTON_NORMAL | BUTTON_INITIAL | BUTTON_DEFAULT | LAYOUT_CENTER_X |
                              LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT,
                          0, 0, 120, 30);
}

// Hides by format what buildLeftColumn, buildRightColumn and buildBottom created. It never shows
// anything, so it relies on freshly built widgets. The visibility left here also decides what
// onCmdOK checks: a hidden material number or separator group is not validated.
void IterationDialog::applyFormatVisibility() {
  const bool tableGroups = format != UO::ABAQUS_FORMAT && format != UO::ZADAR_FORMAT &&
                           format != UO::ZADAR_XML_FORMAT;
  if (!tableGroups) {
    separatorGroup->hide();
    decimalGroup->hide();
    orderGroup->hide();
    sampleGroup->hide();
  }
  if (format != UO::ABAQUS_FORMAT) abaqusHeadersCheck->hide();
  // For this format the Poisson range check is kept only for property 3, and the material number
  // and specifier only without the three-column layout. Other formats lose all three.
  if (format == UO::ZADAR_FORMAT) {
    if (property != ELASTIC_MODULUS) poissonRangeCheck->hide();
    if (zadarThreeColumns) {
      materialNumberRow->hide();
      specifierGroup->hide();
    }
  } else {
    poissonRangeCheck->hide();
    materialNumberRow->hide();
    specifierGroup->hide();
  }
  // Raw data has no increment to choose and no sample, but the separator, decimal and order groups
  // stay, as this format counts among the table formats above.
  if (format == UO::RAW_DATA_FORMAT) {
    iterationsGroup->hide();
    sampleGroup->hide();
  }
}

// The record is kept by pointer, not copied: it must outlive the dialog's use and may change
// before OK. The order matters below, as the sample reads the record and the note depends on which
// widgets are still shown and enabled.
void IterationDialog::setData(bool printAbaqusHeaders, bool poissonsAvailable,
                              UserOptionsEnums::DataSeperatorTypes sep, bool hideIterations,
                              bool disableIncrement, bool bold, bool colour,
                              IterationOptions* record) {
  options = record;
  abaqusHeadersCheck->setCheck(printAbaqusHeaders);
  poissonsRatioAvailable = poissonsAvailable;
  boldHighlighting = bold;
  colorHighlighting = colour;
  // An unacceptable ratio is replaced in the record itself, not just in the field, so the caller
  // sees the default even if the dialog is cancelled.
  if (!TypedNumber::accepts(options->constantPoissonsRatio, IterationOptions::POISSONS_RATIO_RANGE))
    options->constantPoissonsRatio = IterationOptions::DEFAULT_POISSONS_RATIO;
  poissonField->setText(FXString().format("%.2f", options->constantPoissonsRatio));
  // A value outside 0 to 3 falls back to the tab, which also keeps it a valid index for the radio
  // buttons.
  separator = (sep >= 0 && sep < 4) ? (int)sep : (int)UO::TAB_SEPARATOR;
  checkOnly(separatorRadios, 4, separator);
  // Only 1 selects the second button; anything else in the record is shown as the first. The same
  // holds for the order below.
  checkOnly(decimalRadios, 2, options->decimalSeparatorDataOutputFormat == 1 ? 1 : 0);
  checkOnly(orderRadios, 2, options->propertyOrTemperatureFirst == 1 ? 1 : 0);
  if (abaqusOutputChecks) {
    temperatureCheck->setCheck(options->abaqusStressStrainOutputTemperature);
    if (strainRateCheck->isEnabled())
      strainRateCheck->setCheck(options->abaqusStressStrainOutputStrainRate);
  }
  // The field and tableIndex are set from the same value, so that the first arrow click steps on
  // from what is shown.
  const double shown = rules.shownValue(*options);
  tableIndex = rules.tableIndexOf(shown);
  incrementField->setText(rules.formatValue(shown));

  // A constant ratio is asked for only where the property is 3, no ratio data is available, and
  // the format is Abaqus or three-column ZADAR.
  const bool poissonShown = property == ELASTIC_MODULUS && !poissonsRatioAvailable &&
                            (format == UO::ABAQUS_FORMAT ||
                             (format == UO::ZADAR_FORMAT && zadarThreeColumns));
  if (poissonShown) poissonGroup->show(); else poissonGroup->hide();
  refreshSample();
  if (hideIterations) {
    iterationsGroup->hide();
  } else if (disableIncrement) {
    incrementField->disable();
    incrementUp->disable();
    incrementDown->disable();
  }
  // Has to follow the hiding and disabling above: incrementUsed looks at both, and an unused
  // increment must show no note.
  refreshShrunkNote();
  // Takes the address of the pointer so that it can set the highlighter; highlight does nothing
  // while that is null.
  ThemeHighlighting::prepare(&highlighter, colorHighlighting, boldHighlighting, colors,
                             getApp()->getNormalFont(), boldFont);
  highlight();
}

// Meant for after an accepted dialog, when onCmdOK has checked the entries. Without a record only
// the two output arguments are filled.
void IterationDialog::getData(bool* printAbaqusHeaders,
                              UserOptionsEnums::DataSeperatorTypes* sep) {
  *printAbaqusHeaders = abaqusHeadersCheck->getCheck() == TRUE;
  *sep = (UserOptionsEnums::DataSeperatorTypes)separator;
  if (!options) return;
  // As typed: OK refuses what is no whole number from 1 up.
  options->zadarMaterialNumber = materialNumberField->getText().trim();
  // Stores the caption, such as EX, rather than an index.
  for (FXRadioButton* r : specifierRadios)
    if (r->getCheck()) options->zadarPropertySpecifier = r->getText();
  if (abaqusOutputChecks) {
    options->abaqusStressStrainOutputTemperature = temperatureCheck->getCheck() == TRUE;
    options->abaqusStressStrainOutputStrainRate = strainRateCheck->getCheck() == TRUE;
  }
  // A hidden increment leaves the record's value untouched. Unlike incrementUsed, this does not
  // ask whether the field is enabled, so the text of a visible but disabled field is stored too.
  if (!iterationsGroup->shown() || !incrementRow->shown()) return;
  const double v = fieldValue();
  // Text that gives no finite number is skipped, and the record keeps its former increment.
  if (std::isfinite(v)) rules.store(options, v);
}

// Changes when an increment counts as giving too few rows, so the note is worked out anew.
void IterationDialog::keepFewRows(double lo, double hi) {
  rules.keepFewRows(lo, hi);
  refreshShrunkNote();
}

// shown() reports a widget's own flag and not that of its parents, so the group and the row are
// both asked. For the same reason the answer is already right in setData, before the dialog is on
// screen.
bool IterationDialog::incrementUsed() const {
  return iterationsGroup->shown() && incrementRow->shown() && incrementField->isEnabled();
}

// The result can be non-finite, so callers test it or pass it to the rules' own check.
double IterationDialog::fieldValue() const {
  return IterationIncrementRules::readValue(incrementField->getText());
}

// The table keeps at least its hundred rows: the user learns here, before
// OK, that a larger increment is not the one the table is written with.
void IterationDialog::refreshShrunkNote() {
  const FXString note =
      incrementUsed() ? rules.shrunkIncrementNote(fieldValue(), useUnicodeSymbols) : FXString();
  // Returns when text and visibility already fit, which spares a layout and resize on each
  // keystroke.
  if (note == shrunkNote->getText() && (shrunkNote->shown() != 0) == !note.empty()) return;
  shrunkNote->setText(note);
  if (note.empty()) shrunkNote->hide(); else shrunkNote->show();
  // The dialog has a fixed size: it grows or shrinks with the note.
  if (shown()) resize(getDefaultWidth(), getDefaultHeight());
}

// FOX sends this for the user's edits, not for a plain setText; code that sets the field therefore
// calls refreshShrunkNote itself.
long IterationDialog::onChangedIncrement(FXObject*, FXSelector, void*) {
  refreshShrunkNote();
  return 1;
}

// Sets every button of the group, so a chosen index outside 0 to n - 1 would clear them all.
void IterationDialog::checkOnly(FXRadioButton* const* group, int n, int chosen) {
  for (int i = 0; i < n; ++i) group[i]->setCheck(i == chosen);
}

// Also rewrites the range label, because its numbers follow the decimal symbol as well. Without a
// record the first decimal and order choices are assumed.
void IterationDialog::refreshSample() {
  const bool comma = options && options->decimalSeparatorDataOutputFormat == 1;
  const bool valueFirst = options && options->propertyOrTemperatureFirst == 1;
  sampleLabel->setText(IterationIncrementRules::sampleOutput(
      property, DataSeparators::getSeparator(separator), valueFirst, comma));
  FXString range = rules.rangeText(comma);
  // Temperature ranges carry the degree sign with Unicode symbols.
  if (useUnicodeSymbols && rules.member() == IterationIncrementRules::TEMPERATURE_INCREMENT)
    range = UnitsNamesEnums::addDegreeSymbolTemperatureLabels(range);
  rangeLabel->setText(range);
}

void IterationDialog::highlight() {
  if (highlighter) highlighter->highLightWidgets(this);
}

// Checks the increment, then the material number, then the separators, and stops at the first
// refusal. Returning 1 without sending ID_ACCEPT keeps the dialog open with the other entries as
// they were.
long IterationDialog::onCmdOK(FXObject*, FXSelector, void*) {
  if (incrementUsed()) {
    const double v = fieldValue();
    const int check = rules.checkValue(v, format);
    if (check != IterationIncrementRules::ACCEPTED) {
      Utilities_voru::ThemedMessageBox(this, colors, "Increment range error", rules.refusal(check));
      // The rules decide what the field holds after a refusal; the note must follow, as setText
      // alone does not trigger it.
      incrementField->setText(rules.shownAfterRefusal(check, incrementField->getText()));
      refreshShrunkNote();
      return 1;
    }
  }
  // number is needed only for the call: the check is what counts, and getData later takes the
  // typed text.
  long number = 0;
  const TypedNumber::IntegerRange numbers = IterationOptions::ZADAR_MATERIAL_NUMBER_RANGE;
  if (materialNumberRow->shown() &&
      TypedNumber::readInteger(materialNumberField->getText(), numbers, &number) != TypedNumber::ACCEPTED) {
    Utilities_voru::ThemedMessageBox(
        this, colors, "Material number error",
        FXString().format("The material number must be a whole number from %ld to %ld.", numbers.lowest,
                          numbers.highest));
    return 1;
  }
  const bool comma = options && options->decimalSeparatorDataOutputFormat == 1;
  // A comma for both would make "1,5,2,5" ambiguous. The test is skipped when the separator group
  // is hidden, since the user could not resolve a clash carried over from earlier settings.
  if (separator == UO::COMMA_SEPARATOR && comma && separatorGroup->shown()) {
    Utilities_voru::ThemedMessageBox(
        this, colors, "Selection error",
        "You can't select the comma for both the data separator symbols and the decimal symbol.");
    return 1;
  }
  // FXDialogBox handles ID_ACCEPT by ending the modal loop with a nonzero result, upon which the
  // caller can call getData.
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

// The choice stays in the separator member until getData, so a cancelled dialog does not pass it
// on. An unknown sender leaves it unchanged.
long IterationDialog::onCmdSeparator(FXObject* sender, FXSelector, void*) {
  for (int i = 0; i < 4; ++i)
    if (sender == separatorRadios[i]) separator = i;
  checkOnly(separatorRadios, 4, separator);
  refreshSample();
  highlight();
  return 1;
}

long IterationDialog::onCmdOrder(FXObject* sender, FXSelector, void*) {
  const int chosen = sender == orderRadios[1] ? 1 : 0;
  // Goes straight to the record, where refreshSample reads it; cancelling does not take it back.
  if (options) options->propertyOrTemperatureFirst = chosen;
  checkOnly(orderRadios, 2, chosen);
  refreshSample();
  highlight();
  return 1;
}

long IterationDialog::onCmdDecimal(FXObject* sender, FXSelector, void*) {
  const int chosen = sender == decimalRadios[1] ? 1 : 0;
  // Has to be stored before refreshSample, which takes the decimal symbol for sample and range
  // from the record.
  if (options) options->decimalSeparatorDataOutputFormat = chosen;
  checkOnly(decimalRadios, 2, chosen);
  refreshSample();
  highlight();
  return 1;
}

long IterationDialog::onCmdCheck(FXObject*, FXSelector, void*) {
  highlight();
  return 1;
}

// Steps from the value in the field, typed or not; if that is unreadable, from the maximum.
// stepArrow gets tableIndex by address so that it can keep the position for the next click. Only
// FXSELID of the selector is used, which lets the mouse wheel call this handler too.
long IterationDialog::onCmdIncrementArrow(FXObject*, FXSelector sel, void*) {
  const bool up = FXSELID(sel) == ID_INCREMENT_UP;
  double shown = fieldValue();
  if (!std::isfinite(shown)) shown = rules.maximum();
  const double v = rules.stepArrow(&tableIndex, up, shown);
  incrementField->setText(rules.formatValue(v));
  refreshShrunkNote();
  // The per-decade arrows store at once.
  if (rules.perDecade() && options) rules.store(options, v);
  return 1;
}

// Turns a wheel event into an arrow click by building the matching selector. A negative code, such
// as -120, counts as up; a positive one, or no event, as down.
long IterationDialog::onMouseWheelIncrement(FXObject* sender, FXSelector, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  const int id = event && event->code < 0 ? ID_INCREMENT_UP : ID_INCREMENT_DOWN;
  return onCmdIncrementArrow(sender, FXSEL(SEL_COMMAND, id), nullptr);
}

long IterationDialog::onCmdSpecifier(FXObject*, FXSelector sel, void*) {
  zadarOrientation = FXSELID(sel) - ID_SPECIFIER_X;
  checkOnly(specifierRadios, 3, zadarOrientation);
  return 1;
}

// The step is applied to the text shown, with the stored ratio handed along, and the result goes
// to both record and field. Each click thus takes effect at once, and cancelling keeps it.
long IterationDialog::onCmdPoissonArrow(FXObject*, FXSelector sel, void*) {
  if (!options) return 1;
  double step = 0;
  switch (FXSELID(sel)) {
    case ID_POISSON_UP_TENTH: step = 0.1; break;
    case ID_POISSON_DOWN_TENTH: step = -0.1; break;
    case ID_POISSON_UP_HUNDREDTH: step = 0.01; break;
    // Stands for ID_POISSON_DOWN_HUNDREDTH, the only other id the message map sends here.
    default: step = -0.01; break;
  }
  options->constantPoissonsRatio = IterationIncrementRules::steppedPoissonsRatio(
      poissonField->getText(), options->constantPoissonsRatio, step);
  poissonField->setText(FXString().format("%.2f", options->constantPoissonsRatio));
  return 1;
}
