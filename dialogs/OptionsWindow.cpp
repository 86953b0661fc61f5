// The output options dialog: layout, filling from the record and the handlers.
#include "dialogs/OptionsWindow.h"

#include <initializer_list>

#include "catalog/DataSeparators.h"
#include "catalog/UserLabels.h"
#include "dialogs/DialogIcons.h"
#include "dialogs/OutputOptionsRules.h"
#include "dialogs/SelectionHighlighter.h"
#include "widgets/ChangeWidgetColors.h"
#include "base/UnicodeXmlHTMLSpecialChars.h"
#include "widgets/WidgetIcons.h"

// clang-format off
FXDEFMAP(OptionsWindow) OptionsWindowMap[] = {
    FXMAPFUNC(SEL_CLOSE, 0, OptionsWindow::onCmdVerifyValue),
    FXMAPFUNC(SEL_COMMAND, OptionsWindow::ID_VERIFY_VALUE, OptionsWindow::onCmdVerifyValue),
    FXMAPFUNC(SEL_COMMAND, OptionsWindow::ID_RESET_DIRECTORY, OptionsWindow::onCmdResetDirectory),
    FXMAPFUNC(SEL_COMMAND, OptionsWindow::ID_CHECK_BOX, OptionsWindow::onCmdCheckBoxOptions),
    FXMAPFUNC(SEL_COMMAND, OptionsWindow::ID_C_CPP_COMMENT, OptionsWindow::onCmdCCppCommentSymbols),
    FXMAPFUNC(SEL_COMMAND, OptionsWindow::ID_FORTRAN_COMMENT, OptionsWindow::onCmdFortranCommentSymbols),
    FXMAPFUNC(SEL_COMMAND, OptionsWindow::ID_OUTPUT_TYPE, OptionsWindow::onCmdOutputType),
    FXMAPFUNC(SEL_COMMAND, OptionsWindow::ID_FILE_NAMING, OptionsWindow::onCmdFileNamingOrderType),
    FXMAPFUNC(SEL_COMMAND, OptionsWindow::ID_LMP_INPUT, OptionsWindow::onCmdLMPInputType),
    FXMAPFUNC(SEL_COMMAND, OptionsWindow::ID_OUT_OF_RANGE, OptionsWindow::onCmdOutOfRangeType),
    FXMAPFUNCS(SEL_COMMAND, OptionsWindow::ID_DATA_SEPARATOR_FIRST,
               OptionsWindow::ID_DATA_SEPARATOR_FIRST + 3, OptionsWindow::onCmdDataSeparatorType),
    FXMAPFUNCS(SEL_COMMAND, OptionsWindow::ID_TEMPERATURE_LABEL_FIRST,
               OptionsWindow::ID_TEMPERATURE_LABEL_FIRST + 7, OptionsWindow::onCmdTemperatureLabelType),
    FXMAPFUNCS(SEL_COMMAND, OptionsWindow::ID_LENGTH_LABEL_FIRST,
               OptionsWindow::ID_LENGTH_LABEL_FIRST + 3, OptionsWindow::onCmdLengthLabelType),
    FXMAPFUNCS(SEL_COMMAND, OptionsWindow::ID_STRESS_LABEL_FIRST,
               OptionsWindow::ID_STRESS_LABEL_FIRST + 3, OptionsWindow::onCmdStressLabelType),
    FXMAPFUNCS(SEL_COMMAND, OptionsWindow::ID_POWER_OF_TEN_FIRST,
               OptionsWindow::ID_POWER_OF_TEN_FIRST + 3, OptionsWindow::onCmdPowerOfTenLabelType),
};
// clang-format on

FXIMPLEMENT(OptionsWindow, FXDialogBox, OptionsWindowMap, ARRAYNUMBER(OptionsWindowMap))

namespace {

/// A check box and the member it shows; the ZADAR boxes show the member negated.
struct CheckBoxMember {
  const char* caption;
  bool OutputOptions::*member;
  bool negated;
};

const CheckBoxMember CHECK_BOXES[OptionsWindow::NUM_CHECK_BOXES] = {
    {"Use \"NA()\" for Excel", &OutputOptions::useNAForExcelOutOfRangeValue, false},
    {"Show low temperature data warning", &OutputOptions::showLowTemperatureDataWarning, false},
    {"Write material note to subroutine", &OutputOptions::printNoteToSubroutine, false},
    {"Write property headers for Abaqus", &OutputOptions::printAbaqusHeaders, false},
    {"Include article title in the reference", &OutputOptions::includeArticleTitleInReference, false},
    {"Enquote article title in the reference", &OutputOptions::enquoteArticleTitleInReference, false},
    {"Show room temperature properties warning for ZADAR XML format",
     &OutputOptions::hideANSYSWBWarning, true},
    {"Show material ID number in ZADAR Classic data file",
     &OutputOptions::hideZadarClassicMaterialID, true},
};

const FXuint GROUP_STYLE = GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y;
const int VALUE_FIELD_COLUMNS = 15;
const FXColor INVALID_FIELD_COLOR = FXRGB(255, 0, 0);

/// The value a two-choice group stands for: 0 for its first radio.
int firstOrSecond(FXObject* sender, FXRadioButton* const* radios) {
  return sender == radios[0] ? 0 : 1;
}

}  // namespace

OptionsWindow::OptionsWindow(FXTopWindow* owner, UIColorsStruct themeColors, bool unicode,
                             OutputOptions* record)
    : FXDialogBox(owner, "Output options", DECOR_TITLE | DECOR_BORDER | DECOR_CLOSE, 0, 0, 0, 0,
                  4, 4, 4, 4, 4, 4),
      options(record), colors(themeColors), useUnicodeSymbols(unicode) {
  icon = WidgetIcons::make(getApp(), DialogIcons::OPTIONS_WINDOW);
  setIcon(icon);
  setMiniIcon(icon);
  FXVerticalFrame* frame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0,
                                               0, 0, 0, 4, 4);
  buildCommentAndFormatRow(frame);
  buildMiddleGrid(frame);
  buildLabelUnitGroups(frame);
  closeButton = new FXButton(frame, "Close", nullptr, this, ID_VERIFY_VALUE,
                             BUTTON_NORMAL | BUTTON_DEFAULT | BUTTON_INITIAL | LAYOUT_CENTER_X |
                                 LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT,
                             0, 0, 120, 30);
  ChangeWidgetColors::changeWidgetColors(this, colors);
  highlighter = new SelectionHighlighter(getApp());
  closeButton->setFocus();
}

OptionsWindow::~OptionsWindow() {
  delete highlighter;
  delete icon;
}

FXRadioButton* OptionsWindow::addRadio(FXComposite* parent, const FXString& text, int id) {
  return new FXRadioButton(parent, text, this, id, RADIOBUTTON_NORMAL);
}

FXString OptionsWindow::withArrow(FXString caption) const {
  if (useUnicodeSymbols) caption.substitute("-->", UnicodeXmlHTMLSpecialChars::UNICODE_RIGHT_ARROW, true);
  return caption;
}

void OptionsWindow::buildCommentAndFormatRow(FXComposite* parent) {
  FXHorizontalFrame* row = new FXHorizontalFrame(parent, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  FXGroupBox* cCpp = new FXGroupBox(row, "Symbol for C/C++ comment lines", GROUP_STYLE);
  FXHorizontalFrame* cCppRow = new FXHorizontalFrame(cCpp, 0);
  cCppRadios[0] = addRadio(cCppRow, "/* */      ", ID_C_CPP_COMMENT);
  cCppRadios[1] = addRadio(cCppRow, "//", ID_C_CPP_COMMENT);
  FXGroupBox* fortran = new FXGroupBox(row, "Symbol for Fortran comment lines", GROUP_STYLE);
  FXHorizontalFrame* fortranRow = new FXHorizontalFrame(fortran, 0);
  fortranRadios[0] = addRadio(fortranRow, "C    ", ID_FORTRAN_COMMENT);
  fortranRadios[1] = addRadio(fortranRow, "!    ", ID_FORTRAN_COMMENT);
  fortranRadios[2] = addRadio(fortranRow, "*    ", ID_FORTRAN_COMMENT);
  FXGroupBox* format = new FXGroupBox(row, "Output format", GROUP_STYLE);
  FXHorizontalFrame* formatRow = new FXHorizontalFrame(format, 0);
  outputTypeRadios[0] = addRadio(formatRow, "Function    ", ID_OUTPUT_TYPE);
  outputTypeRadios[1] = addRadio(formatRow, "Subroutine", ID_OUTPUT_TYPE);
}

void OptionsWindow::buildMiddleGrid(FXComposite* parent) {
  FXMatrix* grid = new FXMatrix(parent, 2, MATRIX_BY_COLUMNS | LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0,
                                0, 4, 4);
  FXGroupBox* separator =
      new FXGroupBox(grid, "Data separator used with the \"Data\" output format", GROUP_STYLE);
  FXHorizontalFrame* separatorRow = new FXHorizontalFrame(separator, 0);
  for (int v = 0; v < UserOptionsEnums::NUM_DATA_SEPARATORS; ++v)
    separatorRadios[v] = addRadio(separatorRow, UserOptionsEnums::DATA_SEPARATOR_LABELS[v],
                                  ID_DATA_SEPARATOR_FIRST + v);
  FXGroupBox* naming = new FXGroupBox(grid, "Output file naming convention", GROUP_STYLE);
  FXHorizontalFrame* namingRow = new FXHorizontalFrame(naming, 0);
  fileNamingRadios[0] = addRadio(namingRow, "Material name first", ID_FILE_NAMING);
  fileNamingRadios[1] = addRadio(namingRow, "Property name first", ID_FILE_NAMING);

  FXVerticalFrame* left = new FXVerticalFrame(grid, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0,
                                              0, 0, 0, 4, 4);
  FXHorizontalFrame* lmpRow = new FXHorizontalFrame(left, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  FXGroupBox* lmp = new FXGroupBox(lmpRow, "Larson-Miller equations", GROUP_STYLE);
  FXVerticalFrame* lmpColumn = new FXVerticalFrame(lmp, 0);
  lmpRadios[0] = addRadio(lmpColumn, "Pass in LMP", ID_LMP_INPUT);
  lmpRadios[1] = addRadio(lmpColumn, "Pass in time and temperature", ID_LMP_INPUT);
  FXGroupBox* powerOfTen = new FXGroupBox(lmpRow, "Scientific notation format in labels & notes",
                                          GROUP_STYLE);
  FXMatrix* powerGrid = new FXMatrix(powerOfTen, 2, MATRIX_BY_ROWS);
  const UserLabels::Encoding encoding =
      useUnicodeSymbols ? UserLabels::UNICODE_ENCODING : UserLabels::PLAIN_TEXT_ENCODING;
  for (int v : {0, 3, 1, 2})
    powerOfTenRadios[v] = addRadio(
        powerGrid, UserLabels::getLabelsPowerOfTenNames(encoding, (UserOptionsEnums::PowerOfTenType)v),
        ID_POWER_OF_TEN_FIRST + v);

  FXGroupBox* outOfRange = new FXGroupBox(left, "Out-of-range value", GROUP_STYLE);
  FXHorizontalFrame* rangeRow = new FXHorizontalFrame(outOfRange, 0);
  outOfRangeRadios[0] = addRadio(rangeRow, "Fixed value", ID_OUT_OF_RANGE);
  outOfRangeRadios[1] = addRadio(rangeRow, "Closest value", ID_OUT_OF_RANGE);
  checkBoxes[0] = new FXCheckButton(rangeRow, CHECK_BOXES[0].caption, this, ID_CHECK_BOX);
  new FXLabel(outOfRange, "Value to return when outside of the range of the data", nullptr,
              JUSTIFY_LEFT);
  valueField = new FXTextField(outOfRange, VALUE_FIELD_COLUMNS, this, ID_VALUE_FIELD,
                               TEXTFIELD_REAL | FRAME_SUNKEN | FRAME_THICK);

  FXGroupBox* other = new FXGroupBox(grid, "Other options", GROUP_STYLE);
  FXVerticalFrame* otherColumn = new FXVerticalFrame(other, 0);
  for (int i = 1; i < NUM_CHECK_BOXES; ++i)
    checkBoxes[i] = new FXCheckButton(otherColumn, CHECK_BOXES[i].caption, this, ID_CHECK_BOX);
}

void OptionsWindow::buildLabelUnitGroups(FXComposite* parent) {
  FXHorizontalFrame* row = new FXHorizontalFrame(parent, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  FXGroupBox* stress = new FXGroupBox(row, "Stress units to display in labels & notes", GROUP_STYLE);
  FXMatrix* stressGrid = new FXMatrix(stress, 2, MATRIX_BY_ROWS);
  for (int v = 0; v < 4; ++v)
    stressRadios[v] = addRadio(
        stressGrid, withArrow(UserLabels::getLabelsNoteStressOrderNames((UserOptionsEnums::StressOrder)v)),
        ID_STRESS_LABEL_FIRST + v);
  FXGroupBox* length = new FXGroupBox(row, "Length units to display in labels & notes", GROUP_STYLE);
  FXMatrix* lengthGrid = new FXMatrix(length, 2, MATRIX_BY_COLUMNS);
  for (int v = 0; v < 4; ++v)
    lengthRadios[v] = addRadio(
        lengthGrid, withArrow(UserLabels::getLabelsNoteLengthOrderNames((UserOptionsEnums::LengthOrder)v)),
        ID_LENGTH_LABEL_FIRST + v);

  FXGroupBox* temperature =
      new FXGroupBox(parent, "Temperature units to display in labels & notes", GROUP_STYLE);
  FXMatrix* temperatureGrid = new FXMatrix(temperature, 4, MATRIX_BY_COLUMNS);
  for (int v : {2, 3, 6, 0, 5, 4, 7, 1})
    temperatureRadios[v] =
        addRadio(temperatureGrid, withArrow(getLabelsNoteTemperaturesOrderNames(v, useUnicodeSymbols)),
                 ID_TEMPERATURE_LABEL_FIRST + v);

  FXGroupBox* directory = new FXGroupBox(parent, "Current directory for user files", GROUP_STYLE);
  FXHorizontalFrame* directoryRow = new FXHorizontalFrame(directory, LAYOUT_FILL_X);
  directoryLabel = new FXLabel(directoryRow, "unknown", nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X | LAYOUT_CENTER_Y);
  resetButton = new FXButton(directoryRow, "Reset", nullptr, this, ID_RESET_DIRECTORY,
                             BUTTON_NORMAL | LAYOUT_RIGHT);
}

FXString OptionsWindow::getLabelsNoteTemperaturesOrderNames(int value, bool unicode) {
  return OutputOptionsRules::temperatureLabelCaption(value, unicode);
}

// ---- filling from the record ------------------------------------------------------------

void OptionsWindow::setData(const FXString& directory, bool bold, bool colours) {
  useBoldFont = bold;
  useColors = colours;
  FXString tip;
  tip.format("Reset the directory for text files to: %s", directory.text());
  resetButton->setTipText(tip);
  defaultDirectory = directory;
  directoryLabel->setText(FoxCompat::labelText(options->directoryForUserDataFilesStr));
  options->undefinedValue = OutputOptionsRules::undefinedValue(options->undefinedValue);
  valueField->setText(OutputOptionsRules::formatUndefinedValue(options->undefinedValue));
  for (int i = 0; i < NUM_CHECK_BOXES; ++i)
    checkBoxes[i]->setCheck((options->*CHECK_BOXES[i].member) != CHECK_BOXES[i].negated);

  setCCppCommentSymbols();
  setFortranCommentSymbols();
  setOutputType();
  setDataSeparatorType();
  setFileNamingOrderType();
  setLMPInputType();
  setOutOfRangeType();
  setTemperatureLabelType();
  setLengthLabelType();
  setStressLabelType();
  setPowerOfTenLabelType();

  highlighter->configure(useColors, useBoldFont, colors.windowBackgroundColor,
                         colors.highlight_color);
  highLightWidgets();
}

void OptionsWindow::selectOne(FXRadioButton* const* radios, int count, int selected) {
  for (int i = 0; i < count; ++i)
    if (radios[i]) radios[i]->setCheck(i == selected);
}

void OptionsWindow::setCCppCommentSymbols() {
  options->c_cpp_comment_symbol = OutputOptionsRules::cCppCommentSymbol(options->c_cpp_comment_symbol);
  selectOne(cCppRadios, 2, options->c_cpp_comment_symbol);
}

void OptionsWindow::setFortranCommentSymbols() {
  options->fortran_comment_symbol =
      OutputOptionsRules::fortranCommentSymbol(options->fortran_comment_symbol);
  selectOne(fortranRadios, 3, options->fortran_comment_symbol);
}

void OptionsWindow::setOutputType() {
  options->function_or_subroutine = OutputOptionsRules::binaryChoice(options->function_or_subroutine);
  selectOne(outputTypeRadios, 2, options->function_or_subroutine);
}

void OptionsWindow::setDataSeparatorType() {
  options->dataSeparatorSymbol = OutputOptionsRules::dataSeparator(options->dataSeparatorSymbol);
  selectOne(separatorRadios, 4, options->dataSeparatorSymbol);
}

void OptionsWindow::setFileNamingOrderType() {
  options->matNameOrPropertyFirst = OutputOptionsRules::binaryChoice(options->matNameOrPropertyFirst);
  selectOne(fileNamingRadios, 2, options->matNameOrPropertyFirst);
}

void OptionsWindow::setLMPInputType() {
  options->lmpGroupArgumentType = OutputOptionsRules::binaryChoice(options->lmpGroupArgumentType);
  selectOne(lmpRadios, 2, options->lmpGroupArgumentType);
}

void OptionsWindow::setOutOfRangeType() {
  options->outOfRangeValueType = OutputOptionsRules::binaryChoice(options->outOfRangeValueType);
  selectOne(outOfRangeRadios, 2, options->outOfRangeValueType);
  enableOutOfRangeValueTextField();
}

void OptionsWindow::enableOutOfRangeValueTextField() {
  if (options->outOfRangeValueType == 0)
    valueField->enable();
  else
    valueField->disable();
}

void OptionsWindow::setTemperatureLabelType() {
  OutputOptions::Formatting& f = options->formatting;
  f.tempUnitsToUseInLabels = (UserOptionsEnums::TemperatureLabelUnits)OutputOptionsRules::temperatureLabels(
      f.tempUnitsToUseInLabels);
  selectOne(temperatureRadios, 8, f.tempUnitsToUseInLabels);
}

void OptionsWindow::setLengthLabelType() {
  OutputOptions::Formatting& f = options->formatting;
  f.outputOrderTypeForLabelsNoteInchMM =
      (UserOptionsEnums::LengthOrder)OutputOptionsRules::lengthOrder(f.outputOrderTypeForLabelsNoteInchMM);
  selectOne(lengthRadios, 4, f.outputOrderTypeForLabelsNoteInchMM);
}

void OptionsWindow::setStressLabelType() {
  OutputOptions::Formatting& f = options->formatting;
  f.outputOrderTypeForLabelsNoteStress =
      (UserOptionsEnums::StressOrder)OutputOptionsRules::stressOrder(f.outputOrderTypeForLabelsNoteStress);
  selectOne(stressRadios, 4, f.outputOrderTypeForLabelsNoteStress);
}

void OptionsWindow::setPowerOfTenLabelType() {
  OutputOptions::Formatting& f = options->formatting;
  f.powerOfTenTypeForLabelsNotes =
      (UserOptionsEnums::PowerOfTenType)OutputOptionsRules::powerOfTen(f.powerOfTenTypeForLabelsNotes);
  selectOne(powerOfTenRadios, 4, f.powerOfTenTypeForLabelsNotes);
}

void OptionsWindow::highLightWidgets() {
  highlighter->apply(this);
}

// ---- handlers -------------------------------------------------------------------------------

long OptionsWindow::onCmdCheckBoxOptions(FXObject*, FXSelector, void*) {
  for (int i = 0; i < NUM_CHECK_BOXES; ++i)
    options->*CHECK_BOXES[i].member = (checkBoxes[i]->getCheck() == TRUE) != CHECK_BOXES[i].negated;
  highLightWidgets();
  return 1;
}

long OptionsWindow::onCmdCCppCommentSymbols(FXObject* sender, FXSelector, void*) {
  options->c_cpp_comment_symbol = firstOrSecond(sender, cCppRadios);
  setCCppCommentSymbols();
  highLightWidgets();
  return 1;
}

long OptionsWindow::onCmdFortranCommentSymbols(FXObject* sender, FXSelector, void*) {
  options->fortran_comment_symbol = sender == fortranRadios[0] ? 0 : sender == fortranRadios[1] ? 1 : 2;
  setFortranCommentSymbols();
  highLightWidgets();
  return 1;
}

long OptionsWindow::onCmdOutputType(FXObject* sender, FXSelector, void*) {
  options->function_or_subroutine = firstOrSecond(sender, outputTypeRadios);
  setOutputType();
  highLightWidgets();
  return 1;
}

long OptionsWindow::onCmdFileNamingOrderType(FXObject* sender, FXSelector, void*) {
  options->matNameOrPropertyFirst = firstOrSecond(sender, fileNamingRadios);
  setFileNamingOrderType();
  highLightWidgets();
  return 1;
}

long OptionsWindow::onCmdLMPInputType(FXObject* sender, FXSelector, void*) {
  options->lmpGroupArgumentType = firstOrSecond(sender, lmpRadios);
  setLMPInputType();
  highLightWidgets();
  return 1;
}

long OptionsWindow::onCmdOutOfRangeType(FXObject* sender, FXSelector, void*) {
  options->outOfRangeValueType = firstOrSecond(sender, outOfRangeRadios);
  setOutOfRangeType();
  highLightWidgets();
  return 1;
}

long OptionsWindow::onCmdDataSeparatorType(FXObject* sender, FXSelector, void*) {
  int value = UserOptionsEnums::TAB_SEPARATOR;
  for (int v = 0; v < UserOptionsEnums::NUM_DATA_SEPARATORS; ++v)
    if (sender == separatorRadios[v]) value = v;
  options->dataSeparatorSymbol = value;
  setDataSeparatorType();
  highLightWidgets();
  return 1;
}

long OptionsWindow::onCmdTemperatureLabelType(FXObject*, FXSelector sel, void*) {
  options->formatting.tempUnitsToUseInLabels = (UserOptionsEnums::TemperatureLabelUnits)
      OutputOptionsRules::temperatureLabels(FXSELID(sel) - ID_TEMPERATURE_LABEL_FIRST);
  setTemperatureLabelType();
  highLightWidgets();
  return 1;
}

long OptionsWindow::onCmdLengthLabelType(FXObject*, FXSelector sel, void*) {
  options->formatting.outputOrderTypeForLabelsNoteInchMM =
      (UserOptionsEnums::LengthOrder)OutputOptionsRules::lengthOrder(FXSELID(sel) - ID_LENGTH_LABEL_FIRST);
  setLengthLabelType();
  highLightWidgets();
  return 1;
}

long OptionsWindow::onCmdStressLabelType(FXObject*, FXSelector sel, void*) {
  options->formatting.outputOrderTypeForLabelsNoteStress =
      (UserOptionsEnums::StressOrder)OutputOptionsRules::stressOrder(FXSELID(sel) - ID_STRESS_LABEL_FIRST);
  setStressLabelType();
  highLightWidgets();
  return 1;
}

long OptionsWindow::onCmdPowerOfTenLabelType(FXObject*, FXSelector sel, void*) {
  options->formatting.powerOfTenTypeForLabelsNotes =
      (UserOptionsEnums::PowerOfTenType)OutputOptionsRules::powerOfTen(FXSELID(sel) - ID_POWER_OF_TEN_FIRST);
  setPowerOfTenLabelType();
  highLightWidgets();
  return 1;
}

long OptionsWindow::onCmdResetDirectory(FXObject*, FXSelector, void*) {
  options->directoryForUserDataFilesStr = defaultDirectory;
  directoryLabel->setText(FoxCompat::labelText(defaultDirectory));
  return 1;
}

// "Close" and the close box need a number in the field that every output
// format can write: an empty field, a lone sign or point, and a number too
// large ("1e999" would be written as "inf") turn the field red.
long OptionsWindow::onCmdVerifyValue(FXObject*, FXSelector, void*) {
  valueField->setBackColor(colors.widgetBackgroundColor);
  double value = 0.0;
  if (!OutputOptionsRules::readUndefinedValue(valueField->getText(), &value)) {
    valueField->setBackColor(INVALID_FIELD_COLOR);
    valueField->setFocus();
    return 1;
  }
  options->undefinedValue = value;
  handle(this, FXSEL(SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}
