/*
 * Shows a dialog that computes stress from a Larson-Miller curve for a temperature, a time or
 * both. With both inputs the result is one stress; with one, it is a table over the curve's LMP
 * range. After construction, setData must run before the form is used, as it supplies the options
 * that display reads. display checks the inputs, builds the curve and either fills the results
 * text or, in plot mode, the two plot arrays. Writing and copying take their data from that
 * results text, and getData hands the inputs and editor settings back to the caller.
 */
#include "datasheet/LMPForm.h"

#include <algorithm>
#include <cmath>

#include <fxkeys.h>

#include "base/AtomicFileWriter.h"
#include "base/FileNameRule.h"
#include "base/TypedNumber.h"
#include "catalog/GlobalUnits.h"
#include "utilities/Utilities_voru.h"
#include "catalog/DataSeparators.h"
#include "catalog/DefinePropNames.h"
#include "catalog/TempConversion.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserLabels.h"
#include "datasheet/DataFileOutput.h"
#include "datasheet/DataSheetIcons.h"
#include "datasheet/DataSheetNames.h"
#include "datasheet/IterationDialog.h"
#include "datasheet/LarsonMillerCurve.h"
#include "datasheet/LarsonMillerInputs.h"
#include "widgets/ScreenFit.h"
#include "dialogs/RadeVovurezod.h"
#include "numeric/MaterialDataFormOptions.h"
#include "notes/ConstantsForNumberDecimals.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/HelpWindow.h"
#include "base/Utilities_zrk1.h"
#include "widgets/WidgetIcons.h"

// The position is also the tab's index and its offset from ID_COPY_REFERENCE, and the first letter
// becomes the shortcut, Ctl-R or Ctl-N. A changed name or order therefore alters the Copy menu
// too.
const char* const LMPForm::TAB_NAMES[2] = {"Reference", "Note"};

namespace {
using UO = UserOptionsEnums;
using UN = UnitsNamesEnums;
// Property number under which the unit label of the stress is looked up.
constexpr int STRESS_RUPTURE = 22;
// Outside the fitted range by more than this (K) the user is warned.
constexpr double RANGE_SLACK_K = 1.0;
}  // namespace

// The ranged entries need their ids to be consecutive in the header, since an id placed between
// the two ends would be sent to the same handler. The handlers then tell the fields, tabs and
// buttons apart by the id.
FXDEFMAP(LMPForm) LMPFormMap[] = {
    FXMAPFUNC(SEL_COMMAND, LMPForm::ID_OPEN, LMPForm::onCmdOpen),
    FXMAPFUNC(SEL_COMMAND, LMPForm::ID_UNITS, LMPForm::onCmdUnits),
    FXMAPFUNC(SEL_COMMAND, LMPForm::ID_OPTIONS, LMPForm::onCmdOptions),
    FXMAPFUNC(SEL_COMMAND, LMPForm::ID_CONVERTER, LMPForm::onCmdConverter),
    FXMAPFUNC(SEL_COMMAND, LMPForm::ID_COPY_RESULTS, LMPForm::onCmdCopyResults),
    FXMAPFUNC(SEL_COMMAND, LMPForm::ID_HELP, LMPForm::onCmdHelp),
    FXMAPFUNCS(SEL_COMMAND, LMPForm::ID_COPY_REFERENCE, LMPForm::ID_COPY_NOTE, LMPForm::onCmdCopyTab),
    FXMAPFUNC(SEL_COMMAND, LMPForm::ID_DISPLAY, LMPForm::onCmdDisplay),
    FXMAPFUNC(SEL_COMMAND, LMPForm::ID_PLOT, LMPForm::onCmdPlot),
    FXMAPFUNC(SEL_COMMAND, LMPForm::ID_WRITE_APPEND, LMPForm::onCmdWriteAppend),
    FXMAPFUNCS(SEL_KEYRELEASE, LMPForm::ID_TEMPERATURE, LMPForm::ID_TIME, LMPForm::onKeyReleaseInput),
    FXMAPFUNC(SEL_ENTER, LMPForm::ID_TIME, LMPForm::onEnterTime),
    FXMAPFUNCS(SEL_COMMAND, LMPForm::ID_CLEAR_TEMPERATURE, LMPForm::ID_CLEAR_TIME, LMPForm::onCmdClear),
};

// Messages without an entry in the map go on to FXDialogBox. The Close button and menu command
// rely on this, since they send ID_CANCEL.
FXIMPLEMENT(LMPForm, FXDialogBox, LMPFormMap, ARRAYNUMBER(LMPFormMap))

LMPForm::LMPForm(FXWindow* owner, const Orientation* set, FXString formTitle, LMP_info info,
                 int prop, UIColorsStruct theme, int platform, OutputOptions* output)
    : FXDialogBox(owner, FoxCompat::drawableText(formTitle), DECOR_ALL, 0, 0, 800, 700, 0, 0, 0, 0, 0, 0),
      dataSet(set),
      property(prop),
      lmp(info),
      outputOptions(output),
      colors(theme),
      osType(platform),
      title(formTitle) {
  // The order fixes the icon indexes used in buildMenus: 0 open, 1 save, 2 units, 3 output
  // options, 4 converter, 5 copy. The icons must exist before the menus and buttons that receive
  // them.
  const unsigned char* pictures[6] = {DataSheetIcons::OPEN_FILE, DataSheetIcons::SAVE_FILE,
                                      DataSheetIcons::UNITS, DataSheetIcons::OUTPUT_OPTIONS,
                                      DataSheetIcons::TEMPERATURE_CONVERTER, DataSheetIcons::COPY};
  for (int i = 0; i < 6; ++i) icons[i] = WidgetIcons::make(getApp(), pictures[i]);
  buildMenus();
  buildBody();
  ChangeWidgetColors::changeWidgetColors(this, colors);
  // Menu panes are popup windows owned by the dialog but not among its child widgets, so colouring
  // the dialog does not reach them.
  for (FXMenuPane* pane : menus) ChangeWidgetColors::changeWidgetColors(pane, colors);
}

LMPForm::~LMPForm() {
  // FOX deletes the child widgets along with the dialog, but not the popup panes or the icons,
  // which several widgets share, so these are released here.
  for (FXMenuPane* pane : menus) delete pane;
  for (FXIcon* icon : icons) delete icon;
}

void LMPForm::buildMenus() {
  menuBar = new FXMenuBar(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X);
  // The shortcuts and most underlined letters appear on this platform value alone; the other
  // captions are plain, apart from those of Units and Output options.
  const bool keys = osType == 0;
  menus[0] = new FXMenuPane(this);
  new FXMenuCommand(menus[0], "Open file...", icons[0], this, ID_OPEN);
  new FXMenuSeparator(menus[0]);
  // Save and append send the same id, and the toolbar-style buttons in buildBody do as well. The
  // pointers are kept because onCmdWriteAppend tells the two actions apart by the sender.
  saveCommand = new FXMenuCommand(menus[0], "Save file...", icons[1], this, ID_WRITE_APPEND);
  appendCommand = new FXMenuCommand(menus[0], "Append to existing file...", nullptr, this,
                                    ID_WRITE_APPEND);
  new FXMenuSeparator(menus[0]);
  new FXMenuCommand(menus[0], "Close", nullptr, this, ID_CANCEL);
  new FXMenuTitle(menuBar, "File", nullptr, menus[0]);

  menus[1] = new FXMenuPane(this);
  new FXMenuCommand(menus[1], keys ? "&Units...\tCtl-U" : "&Units...", icons[2], this, ID_UNITS);
  new FXMenuCommand(menus[1], keys ? "&Output options...\tCtl-O" : "&Output options...", icons[3],
                    this, ID_OPTIONS);
  if (osType == 0 || osType == 1) {
    new FXMenuSeparator(menus[1]);
    new FXMenuCommand(menus[1], "Show the temperature converter", icons[4], this, ID_CONVERTER);
  }
  new FXMenuTitle(menuBar, "Options", nullptr, menus[1]);

  menus[2] = new FXMenuPane(this);
  for (int t = 0; t < 2; ++t) {
    FXString caption;
    // In a FOX menu caption the part after the tab is the shortcut, so the first tab gives "Copy
    // from the "&Reference" tab" with Ctl-R.
    if (keys) caption.format("Copy from the \"&%s\" tab\tCtl-%c", TAB_NAMES[t], TAB_NAMES[t][0]);
    else caption.format("Copy from the \"%s\" tab", TAB_NAMES[t]);
    // onCmdCopyTab subtracts ID_COPY_REFERENCE again to get the tab index.
    new FXMenuCommand(menus[2], caption, icons[5], this, ID_COPY_REFERENCE + t);
  }
  new FXMenuCommand(menus[2], keys ? "Copy the &Data\tCtl-D" : "Copy the data", icons[5], this,
                    ID_COPY_RESULTS);
  new FXMenuTitle(menuBar, "Copy", nullptr, menus[2]);

  menus[3] = new FXMenuPane(this);
  new FXMenuCommand(menus[3], "Help", nullptr, this, ID_HELP);
  new FXMenuTitle(menuBar, "Help", nullptr, menus[3]);

  FXHorizontalFrame* tools = new FXHorizontalFrame(this, LAYOUT_SIDE_TOP | LAYOUT_FILL_X | FRAME_RAISED);
  const FXuint style = BUTTON_TOOLBAR | FRAME_RAISED;
  // A button's text before the tab character is its label and the text after it the tip, so this
  // button shows only its icon.
  new FXButton(tools, "\tOpen text file", icons[0], this, ID_OPEN, style);
  new FXButton(tools, "\tUnits", icons[2], this, ID_UNITS, style);
  new FXButton(tools, "\tOutput options", icons[3], this, ID_OPTIONS, style);
  if (osType == 0) new FXButton(tools, "\tTemperature converter", icons[4], this, ID_CONVERTER, style);
  new FXButton(tools, "R\tCopy results", icons[5], this, ID_COPY_RESULTS, style);
  new FXButton(tools, "?\tHelp", nullptr, this, ID_HELP, style);
}

void LMPForm::buildBody() {
  // The fixed height leaves the rest of the window to the results text, which fills what remains
  // when the dialog grows.
  FXHorizontalFrame* top = new FXHorizontalFrame(this, LAYOUT_FILL_X | LAYOUT_FIX_HEIGHT, 0, 0, 0, 220);
  tabBook = new FXTabBook(top, nullptr, 0, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  for (int t = 0; t < 2; ++t) {
    // FXTabBook pairs its children by order, each tab item with the page created right after it,
    // so these two must stay in sequence.
    new FXTabItem(tabBook, TAB_NAMES[t]);
    FXVerticalFrame* page = new FXVerticalFrame(tabBook, FRAME_THICK | FRAME_RAISED);
    tabTexts[t] = new FXText(page, nullptr, 0, TEXT_READONLY | TEXT_WORDWRAP | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  }
  // Opens on the Note tab, index 1.
  tabBook->setCurrent(1);
  FXVerticalFrame* buttons = new FXVerticalFrame(top, LAYOUT_FILL_Y);
  const FXuint style = BUTTON_NORMAL | LAYOUT_FILL_X;
  displayButton = new FXButton(buttons, "Display data", nullptr, this, ID_DISPLAY, style);
  new FXButton(buttons, "Plot data", nullptr, this, ID_PLOT, style);
  writeButton = new FXButton(buttons, " Write \n to file \tWrite the data to a new file", nullptr,
                             this, ID_WRITE_APPEND, style);
  appendButton = new FXButton(buttons, " Append \n to file \tWrite the data to the end of an existing file",
                              nullptr, this, ID_WRITE_APPEND, style);
  // Nothing has been computed yet. display enables both file buttons only once it has put a result
  // into the text.
  writeButton->disable();
  appendButton->disable();
  FXButton* close = new FXButton(buttons, "Close", nullptr, this, ID_CANCEL,
                                 style | BUTTON_DEFAULT | BUTTON_INITIAL);

  inputsBox = new FXGroupBox(this, "Inputs", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXHorizontalFrame* row = new FXHorizontalFrame(inputsBox, LAYOUT_FILL_X);
  temperatureLabel = new FXLabel(row, "Temperature (K)");
  // The field accepts only characters of a real number, but an incomplete number can still be
  // typed, so the text is parsed again when it is used.
  temperatureField = new FXTextField(row, 10, this, ID_TEMPERATURE, TEXTFIELD_REAL | TEXTFIELD_NORMAL);
  clearTemperature = new FXButton(row, "X\tClear the temperature", nullptr, this, ID_CLEAR_TEMPERATURE);
  clearTemperature->disable();
  new FXLabel(row, "     ");
  new FXLabel(row, "Time (h)");
  timeField = new FXTextField(row, 14, this, ID_TIME, TEXTFIELD_REAL | TEXTFIELD_NORMAL);
  clearTime = new FXButton(row, "X\tClear the time", nullptr, this, ID_CLEAR_TIME);
  clearTime->disable();
  new FXLabel(row, "     ");
  // Written once, since the constant belongs to the LMP data given to the constructor.
  new FXLabel(row, FXString().format("(LMP C = %s)", lmp.getConstantStr().text()));
  new FXLabel(row, "     ");
  new FXLabel(row, "     ");
  stressLabel = new FXLabel(row, "Stress is in ");
  results = new FXText(this, nullptr, 0, TEXT_READONLY | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  close->setFocus();
}

void LMPForm::setData(bool showUnits, FXString savedTemperature, FXString savedTime, bool colour,
                      bool eqnFlag, bool preset, UserOptionsEnums::EquationOutputFormatTypes format,
                      FXString dir, double Tg, double Tmp, double Tsol, double Tliq, double Tbp,
                      bool bold, double creep, int width, int height, FXString lastPath,
                      bool systemEditor, FXString note, FXString creepType, bool unicode,
                      PlotOptions* plot, IterationOptions* iteration, UnitOptions* unitRecord) {
  showUnitsInLabels = showUnits;
  colorHighlighting = colour;
  equationFlag = eqnFlag;
  presetUnitSystems = preset;
  outputFormat = format;
  directory = dir;
  // The order matters: rebuildLabels passes these five to getNote by index.
  const double temperatures[5] = {Tg, Tmp, Tsol, Tliq, Tbp};
  for (int i = 0; i < 5; ++i) characteristic[i] = temperatures[i];
  boldHighlighting = bold;
  creepValue = creep;
  editorWidth = width;
  editorHeight = height;
  lastFilePath = lastPath;
  useSystemTextEditor = systemEditor;
  materialNote = note;
  creepStrainType = creepType;
  useUnicode = unicode;
  // Without plot options from the caller the form uses its own. There is no such substitute for
  // the iteration options, which display reads, so that pointer must be valid. The records are
  // kept by pointer and must outlive the form's use of them.
  plotOptions = plot ? plot : &ownPlotOptions;
  iterationOptions = iteration;
  unitOptions = unitRecord;

  // The saved inputs come back when they still make sense.
  double hours = 0.0, kelvin = 0.0;
  // The time returns exactly as it was typed, while zero, negative and infinite values are
  // dropped.
  if (TypedNumber::parse(FXString(savedTime).trim(), &hours) && hours > 0 && std::isfinite(hours))
    timeField->setText(FXString(savedTime).trim());
  const bool temperature = TypedNumber::parse(FXString(savedTemperature).trim(), &kelvin);
  // The saved temperature is in kelvin, whatever unit was in use when it was typed, so it is
  // converted to the form's present unit. If the parse failed, this value goes unused, because the
  // next condition tests the parse first.
  const double shown = TempConversion::getUserTemp(formUnit(), kelvin);
  if (temperature && kelvin > 0 && std::isfinite(shown))
    temperatureField->setText(FXString().format("%.0lf", shown));
  plotMode = false;
  // The plot takes the program-wide unit here, whereas the form's own labels use formUnit, which
  // also considers the output options.
  plotOptions->temperatureUnits = __global_unitsIndexClass.getTemperatureUnits();
  // Must follow the assignments and the field texts above, since the labels use the note, the
  // characteristic temperatures and the encoding, and the time tip reads the temperature field.
  rebuildLabels();
  // Setting a field's text from code releases no key, so onKeyReleaseInput does not run and the
  // clear buttons are set by hand.
  if (temperatureField->getText().empty()) clearTemperature->disable(); else clearTemperature->enable();
  if (timeField->getText().empty()) clearTime->disable(); else clearTime->enable();
  // No narrower than its inputs (wider at a large font than its first
  // width), so that the stress unit at their end shows where the screen
  // has room.
  ScreenFit::resizeWithin(this, std::max(getWidth(), inputsBox->getDefaultWidth()), getHeight());
}

void LMPForm::getData(bool* showUnits, FXString* temperature, FXString* time, int* width,
                      int* height, FXString* lastPath) {
  *showUnits = showUnitsInLabels;
  // Read without reporting, so an unreadable temperature is handed back as an empty text and no
  // message appears. The result is in kelvin with one decimal, the form setData expects.
  double kelvin = 0;
  *temperature = readTemperatureK(&kelvin, false) ? FXString().format("%.1lf", kelvin) : FXString();
  *time = timeField->getText();
  *width = editorWidth;
  *height = editorHeight;
  *lastPath = lastFilePath;
}

// Combines the unit chosen for labels with the program-wide one. Labels, field, messages and
// computed temperatures must all go through this method; otherwise a number could be shown with
// the wrong unit.
int LMPForm::formUnit() const {
  return UserLabels::setLocalTempUnits(outputOptions->formatting.tempUnitsToUseInLabels,
                                       __global_unitsIndexClass.getTemperatureUnits());
}

char LMPForm::unitLetter() const {
  return UserLabels::temperatureLabel((UN::TemperatureUnitTypes)formUnit());
}

void LMPForm::rebuildLabels() {
  units.setAllUnits(unitIndexes);
  const int unit = formUnit();
  FXString label = FXString().format("Temperature (%c)", unitLetter());
  FXString tip = FXString().format("enter the temperature (%.0lf %c to %.0lf %c)",
                                   TempConversion::getUserTemp(unit, lmp.getMinT()), unitLetter(),
                                   TempConversion::getUserTemp(unit, lmp.getMaxT()), unitLetter());
  if (useUnicode) {
    label = UN::addDegreeSymbolTemperatureLabels(label);
    tip = UN::addDegreeSymbolTemperatureLabels(tip);
    // Closes up a blank left after the opening parenthesis once the degree sign has been added.
    label.substitute("( ", "(", true);
  }
  temperatureLabel->setText(label);
  temperatureField->setTipText(tip);
  // The label depends on unitIndexes, so setAllUnits has to come first.
  stressLabel->setText("Stress is in " + UnitsDefinitions::getUnitLabel(STRESS_RUPTURE, unitIndexes));
  const UserLabels::Encoding enc = useUnicode ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  // Without a data set the two tabs keep their text.
  if (dataSet) {
    tabTexts[0]->setText(UserLabels::getLabel(
        outputOptions->formatting,
        dataSet->getReference(outputOptions->includeArticleTitleInReference,
                              outputOptions->enquoteArticleTitleInReference, enc)));
    tabTexts[1]->setText(UserLabels::getLabel(
        enc, outputOptions->formatting,
        dataSet->getNote(characteristic[0], characteristic[1], characteristic[2],
                         characteristic[3], characteristic[4], materialNote)));
  }
  // Comes last because the limits of the time tip depend on the temperature field and on the unit
  // it is read in.
  setTimeToolTip();
}

void LMPForm::setTimeToolTip() {
  if (!dataSet || dataSet->getNumEquation() < 1) return;
  // Despite its name, getTemperature gives the bounds of the zones in LMP here. With n equations
  // there are n + 1 bounds, so index n is the upper end of the last zone.
  const double lo = dataSet->getTemperature(0);
  const double hi = dataSet->getTemperature(dataSet->getNumEquation());
  double kelvin = 0;
  // By the relation LMP = T (C + log10 t), time falls as temperature rises, so the shortest time
  // pairs the lowest LMP with the highest temperature, and the longest the reverse. With C = 20,
  // an LMP of 20000 gives 1 h at 1000 K but 100000 h at 800 K.
  double ta = lmp.getMaxT(), tb = lmp.getMinT();
  // A readable temperature replaces both fitted limits, so the tip then gives the times for that
  // temperature alone.
  if (readTemperatureK(&kelvin, false)) ta = tb = kelvin;
  double shortest = 0, longest = 0;
  // If no time can be found, the range is left open on that side: the shortest is raised to the
  // limit below, and the longest is shown as infinite.
  if (!LarsonMillerCurve::timeFor(lo, ta, lmp.getConstant(), &shortest)) shortest = 0;
  if (!LarsonMillerCurve::timeFor(hi, tb, lmp.getConstant(), &longest)) longest = HUGE_VAL;
  if (shortest < LarsonMillerCurve::SHORTEST_TIME_H) shortest = LarsonMillerCurve::SHORTEST_TIME_H;
  timeField->setTipText(FXString().format("enter the time (%.2le to %.2le h)", shortest, longest));
}

// Fields holding only blanks count as empty. Both filled and both empty give the same answer, so a
// caller that needs to tell them apart, as readInputs does, must look at the fields itself.
int LMPForm::setPlotType() const {
  const bool t = !FXString(temperatureField->getText()).trim().empty();
  const bool h = !FXString(timeField->getText()).trim().empty();
  if (t && !h) return LarsonMillerCurve::TEMPERATURE_GIVEN;
  if (h && !t) return LarsonMillerCurve::TIME_GIVEN;
  return LarsonMillerCurve::BOTH_OR_NONE;
}

void LMPForm::error(const FXString& text) { Utilities_voru::ThemedMessageBox(this, colors, "Error", text); }

// With report false this neither shows a message nor touches the field, which makes it fit for use
// while the user is typing and when the form closes. With report true a good value is also put
// back without surrounding blanks.
bool LMPForm::readTemperatureK(double* kelvin, bool report) {
  const FXString typed = FXString(temperatureField->getText()).trim();
  FXString refusal;
  if (!LarsonMillerInputs::readTemperature(typed, formUnit(), unitLetter(), kelvin, &refusal)) {
    if (report) error(refusal);
    return false;
  }
  if (report) temperatureField->setText(typed);
  return true;
}

// Takes the time in hours whatever the temperature unit; the refusal text is shown only when
// report is true.
bool LMPForm::readTime(double* hours, bool report) {
  FXString refusal;
  if (!LarsonMillerInputs::readTime(timeField->getText(), hours, &refusal)) {
    if (report) error(refusal);
    return false;
  }
  return true;
}

// The checks of the inputs, each with its message; *mode from the fields.
bool LMPForm::readInputs(int* mode, double* kelvin, double* hours) {
  *mode = setPlotType();
  // Needed beside the mode, because BOTH_OR_NONE does not tell whether there is something to
  // compute.
  const bool haveT = !FXString(temperatureField->getText()).trim().empty();
  const bool haveTime = !FXString(timeField->getText()).trim().empty();
  if (!haveT && !haveTime) {
    error("You must enter temperature and/or time values. (0)");
    return false;
  }
  // The first bad input ends the check, so the user gets one message at a time.
  if (haveT && !readTemperatureK(kelvin, true)) return false;
  if (haveTime && !readTime(hours, true)) return false;
  // Placed after both reads, so a bad time does not follow a warning about the temperature. The
  // warning does not stop the calculation.
  if (haveT) warnOutsideFittedRange(*kelvin);
  // display and askIterationSettings use dataSet without testing it and rely on this check having
  // passed.
  if (!dataSet || dataSet->getNumEquation() < 1) {
    error("There is a unknown error in the number of data ranges in this equation.");
    return false;
  }
  return true;
}

// A warning only: the curve may be used outside the range it was fitted to.
void LMPForm::warnOutsideFittedRange(double kelvin) {
  // For a curve fitted from 800 K to 1000 K, 799.5 K passes silently and 798 K brings the warning.
  // The slack also covers limits copied from the field's tip, which shows them rounded to whole
  // degrees.
  if (kelvin >= lmp.getMinT() - RANGE_SLACK_K && kelvin <= lmp.getMaxT() + RANGE_SLACK_K) return;
  const int unit = formUnit();
  FXString letter(unitLetter(), 1);
  if (useUnicode) letter = UN::addDegreeSymbolTemperatureLabels(letter);
  Utilities_voru::ThemedMessageBox(
      this, colors, "Warning",
      FXString().format("Your temperature is out of the suggested range (%.0lf %s - %.0lf %s).",
                        TempConversion::getUserTemp(unit, lmp.getMinT()), letter.text(),
                        TempConversion::getUserTemp(unit, lmp.getMaxT()), letter.text()));
}

bool LMPForm::askIterationSettings(int mode) {
  const int n = dataSet->getNumEquation();
  const int d = ConstantsForNumberDecimals::NUM_DECIMALS_IN_LMP;
  // The LMP range is passed as text, the lowest and highest bound with a blank between them. The
  // name handed over is that of the computed quantity: "Time" when the temperature is given.
  IterationDialog dialog(this,
                         FXString().format("%.*lf %.*lf", d, dataSet->getTemperature(0), d,
                                           dataSet->getTemperature(n)),
                         "", EquationTypeEnums::LMP, true,
                         mode == LarsonMillerCurve::TEMPERATURE_GIVEN ? "Time" : "Temperature",
                         false, (UO::EquationOutputFormatTypes)outputFormat, property, colors,
                         useUnicode);
  dialog.setData(outputOptions->printAbaqusHeaders, false,
                 (UO::DataSeperatorTypes)outputOptions->dataSeparatorSymbol, false, false,
                 boldHighlighting, colorHighlighting, iterationOptions);
  // Cancelling returns before the output options are touched, and display then stops with no
  // results shown.
  if (!dialog.execute(PLACEMENT_OWNER)) return false;
  // The two output options live outside the iteration record, so they are fetched and stored
  // separately.
  bool headers = false;
  UO::DataSeperatorTypes separator = UO::SPACES_SEPARATOR;
  dialog.getData(&headers, &separator);
  outputOptions->printAbaqusHeaders = headers;
  outputOptions->dataSeparatorSymbol = separator;
  return true;
}

bool LMPForm::display(bool askIterationSettings) {
  // The file buttons write the results shown: none are shown until this
  // display gives some.
  results->setText("");
  writeButton->disable();
  appendButton->disable();
  // Emptied before the inputs are checked, so a failed run leaves no earlier curve behind and a
  // good one does not add to it.
  if (plotMode) {
    plotX.clear();
    plotY.clear();
  }
  int mode = LarsonMillerCurve::BOTH_OR_NONE;
  double kelvin = 0, hours = 0;
  if (!readInputs(&mode, &kelvin, &hours)) return false;
  // The settings concern tables, so they are not asked for a single stress or for a plot. The
  // parameter has the same name as the method, hence the "this->".
  if (!plotMode && mode != LarsonMillerCurve::BOTH_OR_NONE && askIterationSettings &&
      !this->askIterationSettings(mode))
    return false;
  const int n = dataSet->getNumEquation();
  double bounds[LarsonMillerCurve::MAX_ZONES + 1];
  FXString equations[LarsonMillerCurve::MAX_ZONES];
  // The local arrays have a fixed size, so zones beyond MAX_ZONES are left out.
  const int zones = n > LarsonMillerCurve::MAX_ZONES ? LarsonMillerCurve::MAX_ZONES : n;
  // There is one bound more than there are zones: 3 zones need bounds 0 to 3, which is why this
  // loop includes its end and the next does not.
  for (int i = 0; i <= zones; ++i) bounds[i] = dataSet->getTemperature(i);
  for (int i = 0; i < zones; ++i) equations[i] = dataSet->getEquation(i);
  // Done on each display, before the conversion factor and the correction are read from units.
  units.setAllUnits(unitIndexes);
  const LarsonMillerCurve curve(bounds, equations, zones, lmp.getConstant(), property, outputFormat,
                                equationFlag, units.getUnitConversionFactor(property),
                                units.getIndependentUnitsCorrection(property));
  const bool comma = iterationOptions->decimalSeparatorDataOutputFormat == 1;
  FXString text;
  // readInputs has already refused two empty fields, so this mode now means that both values are
  // present.
  if (mode == LarsonMillerCurve::BOTH_OR_NONE) {
    double value = 0, stress = 0;
    const auto placement = curve.stressFor(kelvin, hours, &value, &stress);
    // A point off the curve ends here with the reason, leaving the results empty and the file
    // buttons disabled.
    if (placement != LarsonMillerCurve::ON_CURVE) {
      error(LarsonMillerCurve::placementMessage(placement));
      return false;
    }
    text.format("%.*le", ConstantsForNumberDecimals::VALUES_DECIMALS, stress);
    if (comma) text.substitute(".", ",", true);
  } else {
    // The given value is in kelvin or hours, according to the mode. The cast holds because
    // BOTH_OR_NONE went to the other branch.
    const auto rows = curve.sweep((LarsonMillerCurve::Mode)mode,
                                  mode == LarsonMillerCurve::TEMPERATURE_GIVEN ? kelvin : hours,
                                  formUnit());
    // Plot mode ends with the arrays filled, while the results text stays empty and the file
    // buttons disabled.
    if (plotMode) {
      // An empty curve is the plot command's to report.
      for (const LarsonMillerCurve::Row& row : rows) {
        plotX.append(row.x);
        plotY.append(row.stress);
      }
      return true;
    }
    // No row, whether no sample lies on the curve or every one gives a time
    // of a minute or less or no temperature (C + log10 t not above 0).
    if (rows.empty()) {
      error("Your values are out of range.");
      return false;
    }
    text = LarsonMillerCurve::formatRows(rows, DataSeparators::getSeparator(outputOptions->dataSeparatorSymbol),
                                         iterationOptions->propertyOrTemperatureFirst == 1, comma);
  }
  results->setText(text);
  // Only a finished result reaches this point; an earlier return leaves the buttons disabled by
  // the lines at the top.
  writeButton->enable();
  appendButton->enable();
  return true;
}

long LMPForm::onCmdDisplay(FXObject*, FXSelector, void*) {
  display(true);
  return 1;
}

// The input becomes part of the name, so tables for different inputs get different names: 500 in
// Celsius adds "_500C" and 100 hours "_100h". With both fields filled the time is used.
// toIdentifier runs last, over the whole name.
FXString LMPForm::subFunctionName(bool plotting) const {
  const FXString prefix = DefinePropNames::propName(DefinePropNames::CODE_FUNCTION_PREFIX, property);
  FXString input;
  if (setPlotType() == LarsonMillerCurve::TEMPERATURE_GIVEN)
    input = FXString(temperatureField->getText()).trim() + FXString(unitLetter(), 1);
  else
    input = FXString(timeField->getText()).trim() + "h";
  const FXString name = outputOptions->matNameOrPropertyFirst ? prefix + title : title + "_" + prefix;
  return DataSheetNames::toIdentifier(name + "_" + input + (plotting ? "_plot" : ""));
}

long LMPForm::onCmdWriteAppend(FXObject* sender, FXSelector, void*) {
  // Takes the text as displayed, so later changes to inputs or options do not reach the file until
  // the data is displayed again.
  const FXString text = results->getText();
  if (text.empty()) {
    Utilities_voru::ThemedMessageBox(this, colors, "Data error",
                                     "You must first display the data by clicking the \"Display data\" button.");
    return 1;
  }
  // The id is the same for both actions, so the sender decides. A new widget for either must be
  // added to these comparisons.
  const bool append = sender == appendButton || sender == appendCommand;
  const bool writeSender = sender == writeButton || sender == saveCommand;
  // Appending proposes the last file used, if there is one. Saving, or a first append, proposes a
  // name built from the property, title and input.
  const FXString proposed =
      !lastFilePath.empty() && !writeSender
          ? FXPath::name(lastFilePath)
          : FileNameRule::suggestTitle(subFunctionName(false),
                                       FXString(".") + MaterialDataFormOptions::VORU_DATA_FILE_EXTENSION.text());
  const FXString patterns =
      FXString().format("VORU data (*.%s)", MaterialDataFormOptions::VORU_DATA_FILE_EXTENSION.text());
  FXString path;
  if (!Utilities_zrk1::saveFile(this, append ? "Append to" : "Save as", patterns, proposed,
                                directory, &path, append, colors))
    return 1;
  // Set before writing, so the path is remembered even if the write fails.
  lastFilePath = path;
  getApp()->beginWaitCursor();
  int errorNumber = 0;
  // errorNumber is filled for the failure message below; the wait cursor is ended before that
  // message opens.
  const bool written =
      DataFileOutput::write(path, text, append, DataFileOutput::appendSeparator(false), &errorNumber);
  getApp()->endWaitCursor();
  if (!written)
    Utilities_voru::ThemedMessageBox(
        this, colors, "File write error",
        AtomicFileWriter::failureText(
            errorNumber, "Cannot open file for writing\n\nYou may not have write permissions for this directory. (0)",
            "data file", path));
  return 1;
}

long LMPForm::onCmdOpen(FXObject*, FXSelector, void*) {
  const FXString ext = MaterialDataFormOptions::VORU_DATA_FILE_EXTENSION.text();
  const FXString patterns = "VORU files (*." + ext + ")\nText files (*.txt)\nAll files (*)";
  // Works on the form's own last path and editor size, which getData later returns to the caller.
  Utilities_zrk1::openFileInTextEditor(this, patterns, colors, directory, &lastFilePath,
                                       useSystemTextEditor, &editorWidth, &editorHeight);
  tabBook->setFocus();
  return 1;
}

long LMPForm::onCmdConverter(FXObject*, FXSelector, void*) {
  RadeVovurezod::run(this, colors);
  tabBook->setFocus();
  return 1;
}

long LMPForm::onCmdCopyResults(FXObject*, FXSelector, void*) {
  // The text widget copies its selection, so the whole text is selected first and then sent the
  // widget's own copy command.
  results->setSelection(0, results->getLength());
  results->handle(this, FXSEL(SEL_COMMAND, FXText::ID_COPY_SEL), nullptr);
  tabBook->setFocus();
  return 1;
}

long LMPForm::onCmdCopyTab(FXObject*, FXSelector sel, void*) {
  const int t = FXSELID(sel) - ID_COPY_REFERENCE;
  // Brings the copied tab to the front, so the user sees the text that was selected.
  tabBook->setCurrent(t);
  tabTexts[t]->setSelection(0, tabTexts[t]->getLength());
  tabTexts[t]->handle(this, FXSEL(SEL_COMMAND, FXText::ID_COPY_SEL), nullptr);
  tabBook->setFocus();
  return 1;
}

long LMPForm::onCmdHelp(FXObject*, FXSelector, void*) {
  const FXString ending = "and the minimum and maximum values of the LMP for the dataset.\n\n";
  FXString text =
      "- If you enter both a temperature and a time the corresponding stress will be calculated. "
      "You will not be able to make a plot since only one value is calculated.\n\n";
  text += "- If you enter only a temperature the corresponding times will be calculated and can by "
          "plotted. The range of the times are determined by the temperature " + ending;
  text += "- If you enter only a time the corresponding temperatures will be calculated and can by "
          "plotted. The range of the temperatures are determined by the time " + ending;
  text += "- You can click in the temperature or time input boxes and a pop-up and show you the "
          "approximate range of acceptable values.\n\n";
  // The count is taken from the curve's constant, so the help follows a change to the number of
  // samples.
  text += FXString().format("- The results will be calculated at %d increments over the range of the LMP.\n\n",
                            LarsonMillerCurve::NUM_SAMPLES);
  text += "- The time or temperature for the data is displayed on the plot, this can be turned on or "
          "off using the \"Plot Options\" menu.\n\n";
  text += "- Use your judgment when extrapolating far outside of the range of the experimental data.\n\n";
  HelpWindow help(this, "About LMP", text, colors);
  help.execute(PLACEMENT_OWNER);
  tabBook->setFocus();
  return 1;
}

// The field has taken the key already; its own handling goes on (0).
long LMPForm::onKeyReleaseInput(FXObject*, FXSelector sel, void* ptr) {
  // The mapped id range covers just the two fields, so whatever is not the temperature is the
  // time.
  FXTextField* field = FXSELID(sel) == ID_TEMPERATURE ? temperatureField : timeField;
  FXButton* clear = field == temperatureField ? clearTemperature : clearTime;
  if (field->getText().empty()) clear->disable(); else clear->enable();
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  // Enter starts a plot only when exactly one field is filled, because two values give a single
  // stress and no curve.
  if (event && (event->code == KEY_Return || event->code == KEY_KP_Enter) &&
      setPlotType() != LarsonMillerCurve::BOTH_OR_NONE)
    onCmdPlot(this, FXSEL(SEL_COMMAND, ID_PLOT), nullptr);
  // Only the temperature affects the range of times in the tip.
  if (field == temperatureField) setTimeToolTip();
  return 0;
}

long LMPForm::onEnterTime(FXObject*, FXSelector, void*) {
  // Refreshes the tip as the pointer enters the field. This covers a temperature changed without a
  // key, for example by its clear button. Returning 0 lets the field go on with its own handling.
  setTimeToolTip();
  return 0;
}

long LMPForm::onCmdClear(FXObject*, FXSelector sel, void*) {
  FXTextField* field = FXSELID(sel) == ID_CLEAR_TEMPERATURE ? temperatureField : timeField;
  FXButton* clear = field == temperatureField ? clearTemperature : clearTime;
  field->setText("");
  field->setFocus();
  // Emptying the field from code sends no key release, so the button is disabled here.
  clear->disable();
  return 1;
}
