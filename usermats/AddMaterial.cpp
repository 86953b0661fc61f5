// The user-material editor's window: message map, layout, the calling
// interface of the main window, the user fields and the x-y table's keys.
#include "usermats/AddMaterial.h"

#include <fxkeys.h>

#include <algorithm>
#include <cstring>

#include "catalog/DefinePropNames.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserLabels.h"
#include "usermats/UserMatEquationTypes.h"
#include "usermats/UserMatPropertyLabels.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/ComboBox_zrk1.h"
#include "widgets/FittedLabel.h"
#include "widgets/LimitedText.h"
#include "widgets/RowScrollWindow.h"
#include "widgets/ScreenFit.h"

// Builds the window in which a user material is entered or edited, and routes the window's
// messages to the handlers of AddMaterial. The constructor creates the widgets pane by pane, sets
// defaults and colours them. The caller then passes in options through setData and the material
// through setMaterialToAddEdit, and reads back size and plot path with getData. The handlers work
// on the window's own materialToAddEdit, while sessionChanges keeps the starting state, so that
// Cancel can tell whether there is anything to discard. An FXMAPFUNCS entry covers a whole range
// of ids, so the ids at its two ends must stay in order in the enum.
FXDEFMAP(AddMaterial) AddMaterialMap[] = {
    FXMAPFUNC(SEL_COMMAND, FXDialogBox::ID_ACCEPT, AddMaterial::onCmdAccept),
    FXMAPFUNC(SEL_COMMAND, FXDialogBox::ID_CANCEL, AddMaterial::onCmdCancel),
    FXMAPFUNC(SEL_CLOSE, 0, AddMaterial::onCmdCancel),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_SAVE_DATA_SET, AddMaterial::onCmdSaveDataSet),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_DELETE_DATA_SET, AddMaterial::onCmdDeleteDataSet),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_SAVE_USER_FIELDS, AddMaterial::onCmdSaveUserFields),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_NUMBER_OF_USER_FIELDS, AddMaterial::onCmdNumberOfUserFields),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_PROPERTY, AddMaterial::onCmdSelectProperty),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_PHASE, AddMaterial::onCmdSelectPhase),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_ORIENTATION, AddMaterial::onCmdSelectOrientation),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_CLEAR_DATA_SET, AddMaterial::onCmdClearDataSet),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_PLOT_DATA_SET, AddMaterial::onCmdPlotDataSet),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_EQN_TYPE, AddMaterial::onCmdSelectEqnType),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_CLEAR_ORIENTATIONS, AddMaterial::onCmdClearOrientations),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_PARSE_EQUATION, AddMaterial::onCmdParseEquation),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_TABLE, AddMaterial::onCmdTable),
    FXMAPFUNC(SEL_RIGHTBUTTONRELEASE, AddMaterial::ID_TABLE, AddMaterial::onCmdTableRightButton),
    FXMAPFUNC(SEL_KEYPRESS, AddMaterial::ID_TABLE, AddMaterial::onKeyPress),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_TABLE_CLEAR_ROW, AddMaterial::onCmdTableClearRow),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_TABLE_DELETE_ROW, AddMaterial::onCmdTableDeleteRow),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_TABLE_UNDELETE_ROW, AddMaterial::onCmdTableUndeleteRow),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_TABLE_INSERT_ROW, AddMaterial::onCmdTableInsertRow),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_UNITS_COMBO, AddMaterial::onCmdUnitsCombo),
    FXMAPFUNC(SEL_COMMAND, AddMaterial::ID_SINGLE_POINT, AddMaterial::onCmdSinglePointData),
    FXMAPFUNCS(SEL_COMMAND, AddMaterial::ID_FEWER_ZONES, AddMaterial::ID_MORE_ZONES,
               AddMaterial::onCmdNumTempZones),
    FXMAPFUNCS(SEL_RIGHTBUTTONPRESS, AddMaterial::ID_PHASE, AddMaterial::ID_ORIENTATION,
               AddMaterial::onCmdPhaseOrientationLabel),
};

// Ties the map to the class for FOX. A message with no entry in the map goes on to the map of
// FXDialogBox.
FXIMPLEMENT(AddMaterial, FXDialogBox, AddMaterialMap, ARRAYNUMBER(AddMaterialMap))

namespace {

// In pixels, for width and height alike: setData raises smaller stored sizes to this.
constexpr int MIN_WINDOW_SIZE = 300;
// A stored splitter position must be above this to be used again. At 400 or less, setData falls
// back to two thirds of the window height.
constexpr int LOWEST_KEPT_SPLITTER = 400;
// Used for the caption and the column width of the user-field table; setUpUserFieldTable does not
// cut longer texts to it.
constexpr int MAX_USER_FIELD_CHARACTERS = 256;
constexpr int MAX_NAME_CHARACTERS = 500;  ///< "(500 char max)"
// Lowest heights in pixels. buildUpperPane raises them when the two-line caption beside the field
// needs more room.
const int TEXT_HEIGHTS[3] = {40, 80, 80};  ///< name, reference, note
constexpr int CAPTION_WIDTH = 110;  ///< of the captions beside them, at the usual font
constexpr int RADIO_ROWS = 8;  ///< of the phase and orientation radios: 11 and 8 columns
constexpr int PROPERTY_COLUMNS = 4;  ///< leaves the equation box beside them in a 1200 wide window
/// C6 to C3 on one row, C2 to C0 beneath them: seven fields, each wide
/// enough for the numbers it shows, are all in view in a 1200 wide window.
constexpr int COEFFICIENTS_PER_ROW = 4;
/// The widest coefficient the editor shows ("%.12le" of a negative number
/// with a three-digit exponent): a field holds it whole, its start and its
/// exponent in view.
constexpr const char* WIDEST_COEFFICIENT = "-8.888888888888e-888";
// A lower bound for the field width, used when the measured width of the widest coefficient comes
// to fewer columns.
constexpr int FEWEST_COEFFICIENT_COLUMNS = 19;
constexpr int COEFFICIENT_PAIR_SPACING = 16;
// Must stay in ascending order, since fillInUserFields looks for the smallest count that is large
// enough. The last entry has to be no less than the 25 to which that method limits the number of
// fields.
const int USER_FIELD_COUNTS[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25};
constexpr int NUM_USER_FIELD_COUNTS = sizeof(USER_FIELD_COUNTS) / sizeof(USER_FIELD_COUNTS[0]);

/// Caption and unit labels of each units box, in family order.
struct UnitFamily {
  // Title of the group box drawn around the units box.
  const char* caption;
  // First entry of a table with at least count labels. The position of a label in it is also its
  // item number in the combo box and the unit number given to UserMatUnitsChoice.
  const TextConstant* labels;
  int count;
};
typedef UnitsNamesEnums N;
// The row number is the family number: fixEquationBoxSize casts it to UserMatUnitsChoice::Family,
// and unitsGroups and unitsCombos use the same index. A row moved here would pair a caption with
// the units of another family.
const UnitFamily UNIT_FAMILIES[UserMatUnitsChoice::NUM_FAMILIES] = {
    {"Temperature scale", N::TEMPERATURE_LABELS, N::NUM_TEMPERATURE_UNITS},
    {"Stress units", N::STRESS_LABELS, N::NUM_STRESS_UNITS},
    {"Modulus units", N::MODULUS_LABELS, N::NUM_MODULUS_UNITS},
    {"Thermal conductivity units", N::THERMAL_CONDUCTIVITY_LABELS, N::NUM_TC_UNITS},
    {"Thermal diffusivity units", N::THERMAL_DIFFUSIVITY_LABELS, N::NUM_TD_UNITS},
    {"Specific heat units", N::SPECIFIC_HEAT_LABELS, N::NUM_SH_UNITS},
    {"Heat capacity units", N::HEAT_CAPACITY_LABELS, N::NUM_HC_UNITS},
    {"Density units", N::DENSITY_LABELS, N::NUM_DENSITY_UNITS},
    {"Specific volume units", N::SPECIFIC_VOLUME_LABELS, N::NUM_SV_UNITS},
    {"Vapor pressure units", N::VAPOR_PRESSURE_LABELS, N::NUM_VP_UNITS},
    {"Viscosity units", N::VISCOSITY_LABELS, N::NUM_VISCOSITY_UNITS},
    {"Electrical resistivity units", N::ELECTRICAL_RESISITIVITY_LABELS, N::NUM_ER_UNITS},
    {"Electrical conductivity units", N::ELECTRICAL_CONDUCTIVITY_LABELS, N::NUM_EC_UNITS},
    {"Surface tension units", N::SURFACE_TENSION_LABELS, N::NUM_ST_UNITS},
    {"Magnetic flux density units", N::MAGNETIC_FLUX_LABELS, N::NUM_FLUX_UNITS},
    {"Magnetic field intensity units", N::MAGNETIC_FIELD_LABELS, N::NUM_FIELD_UNITS},
    {"Magnetic core loss units", N::MAGNETIC_CORE_LOSS_LABELS, N::NUM_CL_UNITS},
    {"Magnetic exciting power units", N::MAGNETIC_EXCITING_POWER_LABELS, N::NUM_EP_UNITS},
    {"Seebeck coefficient units", N::SEEBECK_COEFF_LABELS, N::NUM_SEEBECK_UNITS},
};
/// Surface tension is shown after the magnetic families.
const int UNIT_BOX_ORDER[UserMatUnitsChoice::NUM_FAMILIES] = {0,  1,  2,  3,  4,  5,  6,  7,  8, 9,
                                                              10, 11, 12, 14, 15, 16, 17, 13, 18};

}  // namespace

// The order of the steps matters. The panes and buttons have to exist before setDefaults, which
// writes to their widgets, and uiColors has to be set before it as well, because
// setUpUserFieldTable reads the colours. changeWidgetColors comes last, when the whole widget tree
// is there to be coloured. The start of sessionChanges here records the blank material;
// setMaterialToAddEdit starts it again with the real one.
AddMaterial::AddMaterial(FXTopWindow* owner, UserOptionsEnums::WhatToDoTypes whatToDo,
                         UIColorsStruct colors, bool unicode)
    : FXDialogBox(owner,
                  whatToDo == UserOptionsEnums::ADD_NEW_MATERIAL ? "Add a new user material"
                                                                 : "Edit user material",
                  DECOR_TITLE | DECOR_BORDER | DECOR_CLOSE | DECOR_RESIZE, 0, 0, 900, 700, 0, 0, 0,
                  0, 0, 0),
      useUnicodeSymbols(unicode),
      mode(whatToDo) {
  if (owner) setIcon(owner->getIcon());
  FXVerticalFrame* frame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  splitter = new FXSplitter(frame, SPLITTER_VERTICAL | SPLITTER_TRACKING | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  splitter->setBackColor(FoxCompat::fromARGB(0xFFC8C8C8));
  FXVerticalFrame* upper = new FXVerticalFrame(splitter, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  buildUpperPane(upper);
  FXVerticalFrame* lower = new FXVerticalFrame(splitter, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  buildLowerPane(lower);
  buildButtons(frame);
  uiColors = colors;
  setDefaults();
  sessionChanges.start(materialToAddEdit, formatting);
  // Both dataset buttons start greyed out, as no dataset is selected yet.
  saveDataSetButton->disable();
  deleteDataSetButton->disable();
  ChangeWidgetColors::changeWidgetColors(this, uiColors);
}

AddMaterial::~AddMaterial() {}

// Fills the scrolling upper half. Its column holds the three texts beside the equation box, then
// the properties beside the user fields, then the phase and orientation radios. buildPropertyBox
// must run before the row height is set at the end, because that height is measured on the first
// property radio.
void AddMaterial::buildUpperPane(FXComposite* pane) {
  upperScroll = new RowScrollWindow(pane, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXVerticalFrame* column = new FXVerticalFrame(upperScroll, LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 0);
  // The texts beside the equation box (at its full width), then the
  // properties beside the user fields.
  FXHorizontalFrame* top = new FXHorizontalFrame(column, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  FXVerticalFrame* texts = new FXVerticalFrame(top, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  const char* captions[3] = {"Material name:\n(500 char max) ", "Reference:\n(500 char max) ",
                             "Note:\n(500 char max) "};
  // Addresses of the three members, so that one loop can create them; each is filled in by the
  // assignment through fields[i].
  FXText** fields[3] = {&nameText, &referenceText, &noteText};
  // The name holds what its caption says; a reference is stored on one
  // line, so a pasted line break shows as the blank it becomes.
  const int limits[3] = {MAX_NAME_CHARACTERS, LimitedText::NO_LIMIT, LimitedText::NO_LIMIT};
  const LimitedText::LineBreaks breaks[3] = {LimitedText::KEEPS_LINE_BREAKS, LimitedText::LINE_BREAKS_AS_BLANKS,
                                             LimitedText::KEEPS_LINE_BREAKS};
  for (int i = 0; i < 3; ++i) {
    FXHorizontalFrame* row = new FXHorizontalFrame(texts, LAYOUT_FILL_X);
    // A column of captions, each of two lines, and fields no lower than
    // them: at a large font they grow with it.
    FXLabel* caption = new FXLabel(row, captions[i], nullptr, JUSTIFY_LEFT | LAYOUT_FIX_WIDTH, 0, 0, CAPTION_WIDTH, 0);
    // With LAYOUT_FIX_WIDTH the label keeps the width set here rather than its default one, so a
    // caption wider than 110 pixels has to be given its room explicitly.
    caption->setWidth(std::max(CAPTION_WIDTH, caption->getDefaultWidth()));
    FXPacker* box = new FXPacker(row, FRAME_SUNKEN | FRAME_THICK | LAYOUT_FILL_X | LAYOUT_FIX_HEIGHT,
                                 0, 0, 0, TEXT_HEIGHTS[i], 0, 0, 0, 0);
    // The box holds the caption's height plus its own top and bottom border. With a caption 46
    // high and a border of 2, the name box becomes 50 rather than 40, while the other two stay at
    // 80.
    box->setHeight(std::max(TEXT_HEIGHTS[i], caption->getDefaultHeight() + 2 * box->getBorderWidth()));
    *fields[i] = new LimitedText(box, limits[i], breaks[i], nullptr, 0,
                                 LAYOUT_FILL_X | LAYOUT_FILL_Y | (i ? TEXT_WORDWRAP : 0));
  }
  buildEquationBox(top);
  fixEquationBoxSize();
  FXHorizontalFrame* boxes = new FXHorizontalFrame(column, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  buildPropertyBox(boxes);
  buildUserFieldsBox(boxes);
  // The radios scroll with the rest: a short window still reaches them all.
  buildPhaseAndOrientationBoxes(column);
  // A wheel notch or an arrow click moves the pane by rows of property radios.
  const FXMatrix* rows = static_cast<const FXMatrix*>(propertyRadioButtons[0]->getParent());
  // One row is a radio button plus the gap the matrix leaves below it, so a scroll step brings the
  // next row to the place of the last one.
  upperScroll->setRowHeight(propertyRadioButtons[0]->getDefaultHeight() + rows->getVSpacing());
}

// The loop runs in display order but stores each button under its property id, so
// propertyRadioButtons[id] is right wherever the button is shown. propertyOrderInUI therefore has
// to name each id once: an id left out would have no button, and setToolTips goes through all of
// them.
void AddMaterial::buildPropertyBox(FXComposite* row) {
  FXGroupBox* group = new FXGroupBox(row, "Properties", GROUPBOX_TITLE_LEFT | FRAME_GROOVE);
  FXMatrix* matrix = new FXMatrix(group, PROPERTY_COLUMNS, MATRIX_BY_COLUMNS);
  for (int k = 0; k < NUM_PROPERTIES; ++k) {
    const int id = DefinePropNames::propertyOrderInUI[k];
    FXString text = DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, id);
    if (useUnicodeSymbols) text = UserLabels::getUnicodePropertyRadioButton(id, text);
    // All the property radios send the same ID_PROPERTY, so the message id alone does not tell
    // which one was clicked.
    propertyRadioButtons[id] = new FXRadioButton(matrix, text, this, ID_PROPERTY);
  }
}

// Creates every row the box can ever show, even those that suit only some properties or equation
// types. fixEquationBoxSize relies on this to measure the box at its fullest, and later changes
// only show, hide or reword rows.
void AddMaterial::buildEquationBox(FXComposite* row) {
  equationGroup = new FXGroupBox(row, "Equation definition", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_Y);
  FXVerticalFrame* column = new FXVerticalFrame(equationGroup, LAYOUT_FILL_X);
  FXMatrix* matrix = new FXMatrix(column, 4, MATRIX_BY_ROWS);
  for (int r = 0; r < UserMatEquationTypes::NUM_RADIOS; ++r)
    eqnTypeRadios[r] = new FXRadioButton(matrix, UserMatEquationTypes::RADIO_LABELS[r], this, ID_EQN_TYPE);
  singlePointCheck = new FXCheckButton(column, "Room temperature value", this, ID_SINGLE_POINT);
  // Stays greyed out until other code enables it. While it is checked, onKeyPress leaves the keys
  // of the table alone.
  singlePointCheck->disable();
  equationFormLabel = new FXLabel(column,
                                  "The equation must be in the following form:\nC6*T^6 + C5*T^5 + "
                                  "C4*T^4 + C3*T^3 + C2*T^2 + C1*T + C0",
                                  nullptr, JUSTIFY_LEFT);
  unitsLabel = new FXLabel(column, "T is Kelvin and the property is in units of", nullptr, JUSTIFY_LEFT);
  referenceTemperatureRow = new FXHorizontalFrame(column);
  new FXLabel(referenceTemperatureRow, "Reference temperature (K)", nullptr, JUSTIFY_LEFT);
  referenceTemperatureField = new FXTextField(referenceTemperatureRow, 10);
  metaDataRow = new FXHorizontalFrame(column);
  metaDataLabel = new FXLabel(metaDataRow, "Isochronous Creep time (h)", nullptr, JUSTIFY_LEFT);
  metaDataField = new FXTextField(metaDataRow, 10);
  numberOfEquationsRow = new FXHorizontalFrame(column);
  new FXLabel(numberOfEquationsRow, "Number of equations", nullptr, JUSTIFY_LEFT);
  // Read-only: the user changes the count with the two arrows beside it, and both arrows arrive at
  // onCmdNumTempZones through one range entry in the map.
  numberOfEquationsField = new FXTextField(numberOfEquationsRow, 5, nullptr, 0,
                                           TEXTFIELD_READONLY | FRAME_SUNKEN | FRAME_THICK);
  FXVerticalFrame* arrows = new FXVerticalFrame(numberOfEquationsRow, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  moreZonesArrow = new FXArrowButton(arrows, this, ID_MORE_ZONES,
                                     ARROW_UP | FRAME_RAISED | LAYOUT_FIX_WIDTH, 0, 0, 20, 0);
  fewerZonesArrow = new FXArrowButton(arrows, this, ID_FEWER_ZONES,
                                      ARROW_DOWN | FRAME_RAISED | LAYOUT_FIX_WIDTH, 0, 0, 20, 0);
}

// Puts the longest texts into the labels for a moment, shows all optional rows, fixes the group at
// the size it then asks for, and puts everything back. It has to run after buildEquationBox and
// needs no units boxes, since it reads the unit labels straight from UNIT_FAMILIES.
void AddMaterial::fixEquationBoxSize() {
  // The box keeps the size of the most it can hold: a property or an
  // equation type that changes its texts or rows would otherwise move the
  // radios beside it and the property grid below, and the next click would
  // land in another field.
  const FXFont* font = equationFormLabel->getFont();
  // Width of the widest line of a text. contains counts the line breaks, so a text with one break
  // is measured as sections 0 and 1, and a text without any as section 0 alone.
  auto width = [&](const FXString& text) {
    int widest = 0;
    for (int i = 0; i <= text.contains('\n'); ++i) widest = std::max(widest, font->getTextWidth(text.section('\n', i)));
    return widest;
  };
  // On equal widths the first text wins; an empty list gives an empty string.
  auto widestOf = [&](const std::vector<FXString>& texts) {
    FXString widest;
    for (const FXString& t : texts)
      if (width(t) > width(widest)) widest = t;
    return widest;
  };
  // A choice of units made only for measuring: each family is set to its widest label, so that the
  // sentences built from it below are as long as any the user's own choice can produce.
  UserMatUnitsChoice longestUnits;
  for (int k = 0; k < UserMatUnitsChoice::NUM_FAMILIES; ++k) {
    int longest = 0;
    // Starts at 1 because label 0 is the first candidate.
    for (int u = 1; u < UNIT_FAMILIES[k].count; ++u)
      if (width(UNIT_FAMILIES[k].labels[u].str()) > width(UNIT_FAMILIES[k].labels[longest].str())) longest = u;
    longestUnits.choose((UserMatUnitsChoice::Family)k, longest);
  }
  std::vector<FXString> sentences, captions;
  for (int p = 0; p < NUM_PROPERTIES; ++p) {
    sentences.push_back(UserMatPropertyLabels::unitsSentence(p, longestUnits));
    captions.push_back(UserMatPropertyLabels::metaDataCaption(p));
  }
  // The current texts are saved before the labels are overwritten, and restored once the size has
  // been taken.
  const FXString form = equationFormLabel->getText(), units = unitsLabel->getText(), caption = metaDataLabel->getText();
  equationFormLabel->setText(widestOf(UserMatEquationTypes::allFormTexts()));
  unitsLabel->setText(widestOf(sentences));
  metaDataLabel->setText(widestOf(captions));
  FXWindow* rows[] = {unitsLabel, referenceTemperatureRow, metaDataRow, numberOfEquationsRow};
  bool shown[4];
  for (int i = 0; i < 4; ++i) {
    shown[i] = rows[i]->shown();
    // FOX leaves hidden children out of a default size, so the optional rows must be visible while
    // the group is measured. Their former state is kept in shown.
    rows[i]->show();
  }
  // The fixed-size hints make the parent's layout use the width and height set next. Without them
  // it would ask for the default size again each time a text or row changes.
  equationGroup->setLayoutHints(equationGroup->getLayoutHints() | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT);
  equationGroup->setWidth(equationGroup->getDefaultWidth());
  equationGroup->setHeight(equationGroup->getDefaultHeight());
  for (int i = 0; i < 4; ++i)
    if (!shown[i]) rows[i]->hide();
  equationFormLabel->setText(form);
  unitsLabel->setText(units);
  metaDataLabel->setText(caption);
}

// Builds the count box and an empty table. The rows come later from setUpUserFieldTable, which
// reads the number out of the count box, so the box needs its items and a current item by then.
void AddMaterial::buildUserFieldsBox(FXComposite* row) {
  FXGroupBox* group = new FXGroupBox(row, "User fields",
                                     GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // The caption takes the lines the room beside the properties gives it,
  // so that the table beneath it is as wide as that room and not cut.
  FittedLabel* caption = new FittedLabel(group, 2);
  caption->setFullText("(for more details see Working_with_User_Materials.pdf)");
  FXHorizontalFrame* countRow = new FXHorizontalFrame(group);
  new FXLabel(countRow, "# User fields", nullptr, JUSTIFY_LEFT);
  numberOfUserFieldsCombo = new ComboBox_zrk1(countRow, 5, this, ID_NUMBER_OF_USER_FIELDS,
                                              COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
  for (int count : USER_FIELD_COUNTS) {
    FXString item;
    // The blanks around the number are only for looks; readers of the text trim it before turning
    // it into a number.
    numberOfUserFieldsCombo->appendItem(item.format("  %d  ", count));
  }
  numberOfUserFieldsCombo->setNumVisible(NUM_USER_FIELD_COUNTS);
  userFieldTable = new FXTable(group, nullptr, 0, LAYOUT_FILL_X | LAYOUT_FILL_Y);
}

// The radios are stored by phase and orientation number, and all start with the same default
// label. A right click on one reaches onCmdPhaseOrientationLabel through the range entry in the
// message map.
void AddMaterial::buildPhaseAndOrientationBoxes(FXComposite* pane) {
  phaseGroup = new FXGroupBox(pane, "Phase/Condition", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  // By rows, the matrix fills each column downwards before it starts the next. With 8 rows, radio
  // 10 stands in the third row of the second column.
  FXMatrix* phases = new FXMatrix(phaseGroup, RADIO_ROWS, MATRIX_BY_ROWS);
  for (int q = 0; q < NUM_PHASES; ++q) {
    phaseRadioButtons[q] = new FXRadioButton(phases, DEFAULT_PHASE_ORIENT_NAME, this, ID_PHASE);
    phaseRadioButtons[q]->setTipText("right-click on a label to change it");
  }
  orientationGroup = new FXGroupBox(pane, "Orientation/Condition",
                                    GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXHorizontalFrame* row = new FXHorizontalFrame(orientationGroup, LAYOUT_FILL_X);
  FXMatrix* orientations = new FXMatrix(row, RADIO_ROWS, MATRIX_BY_ROWS);
  for (int o = 0; o < NUM_ORIENTATIONS; ++o) {
    orientationRadioButtons[o] = new FXRadioButton(orientations, DEFAULT_PHASE_ORIENT_NAME, this, ID_ORIENTATION);
    orientationRadioButtons[o]->setTipText("right-click on a label to change it");
  }
  clearOrientationsButton = new FXButton(row, "Clear orientations", nullptr, this, ID_CLEAR_ORIENTATIONS,
                                         BUTTON_NORMAL | LAYOUT_CENTER_Y);
}

// Puts two alternative views into the same pane: the temperature zones for equations, and the x-y
// table with its units boxes. Both start hidden, so neither shows until other code calls for one.
void AddMaterial::buildLowerPane(FXComposite* pane) {
  zonesScrollWindow = new FXScrollWindow(pane, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXVerticalFrame* zonesFrame = new FXVerticalFrame(zonesScrollWindow, LAYOUT_FILL_X);
  buildZones(zonesFrame);
  zonesScrollWindow->hide();
  // 660 pixels for the table column and 300 for the units boxes beside it. The table column
  // repeats the 660, so the two numbers have to be changed together.
  tablePane = new FXVerticalFrame(pane, LAYOUT_FILL_Y | LAYOUT_FIX_WIDTH, 0, 0, 660 + 300, 0);
  FXHorizontalFrame* row = new FXHorizontalFrame(tablePane, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXVerticalFrame* tableColumn = new FXVerticalFrame(row, LAYOUT_FILL_Y | LAYOUT_FIX_WIDTH, 0, 0, 660, 0);
  // The window is the table's target, so FOX offers key presses to onKeyPress before the table
  // handles them itself.
  dataTable = new FXTable(tableColumn, this, ID_TABLE, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  dataTable->setRowHeaderWidth(50);
  // Two columns, x and y. onKeyPress counts on exactly columns 0 and 1 when it moves the current
  // cell.
  dataTable->setTableSize(UserMatForm::TABLE_ROWS, 2);
  dataTable->setVisibleRows(4);
  dataTable->setVisibleColumns(2);
  FXScrollWindow* unitsScroll = new FXScrollWindow(row, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXVerticalFrame* unitsColumn = new FXVerticalFrame(unitsScroll, LAYOUT_FILL_X);
  // Only the order on screen follows UNIT_BOX_ORDER. The widgets are stored by family, so the
  // surface tension box is unitsCombos[13] although it is the last but one shown. Each family has
  // to occur once in the order, or its pointers would stay unset.
  for (int k : UNIT_BOX_ORDER) {
    const UnitFamily& family = UNIT_FAMILIES[k];
    unitsGroups[k] = new FXGroupBox(unitsColumn, family.caption, GROUPBOX_TITLE_LEFT | FRAME_GROOVE);
    unitsCombos[k] = new ComboBox_zrk1(unitsGroups[k], 25, this, ID_UNITS_COMBO,
                                       COMBOBOX_STATIC | FRAME_SUNKEN | FRAME_THICK);
    for (int u = 0; u < family.count; ++u) unitsCombos[k]->appendItem(family.labels[u].str());
    unitsCombos[k]->setNumVisible(family.count);
  }
  tablePane->hide();
}

// Creates the widgets of all MAX_ZONES zones at once; a change in the number of zones needs no new
// widgets.
void AddMaterial::buildZones(FXComposite* frame) {
  // A field's columns are of the digit's width; a sign and a point are narrower.
  const FXFont* font = getApp()->getNormalFont();
  // At least 1, because it is the divisor below.
  const int digit = std::max(1, font->getTextWidth("8", 1));
  const int widest = font->getTextWidth(WIDEST_COEFFICIENT, (FXuint)strlen(WIDEST_COEFFICIENT));
  // Whole columns that fit the text, plus one. A text 150 wide with digits of 8 gives 158 / 8 = 19
  // columns, which hold 152; one of exactly 152 gives 20, one to spare.
  const int columns = std::max(FEWEST_COEFFICIENT_COLUMNS, (widest + digit) / digit);
  for (int z = 0; z < MAX_ZONES; ++z) {
    FXString caption;
    zoneGroups[z] = new FXGroupBox(frame, caption.format("Temperature zone %d", z + 1),
                                   GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
    FXVerticalFrame* column = new FXVerticalFrame(zoneGroups[z], LAYOUT_FILL_X);
    FXHorizontalFrame* bounds = new FXHorizontalFrame(column);
    zoneMinLabels[z] = new FXLabel(bounds, "Minimum temperature (K)", nullptr, JUSTIFY_LEFT);
    zoneMinFields[z] = new FXTextField(bounds, 19);
    zoneMaxLabels[z] = new FXLabel(bounds, "  Maximum temperature (K)", nullptr, JUSTIFY_LEFT);
    zoneMaxFields[z] = new FXTextField(bounds, 19);
    new FXLabel(bounds, "                        ");
    parseEquationButtons[z] = new FXButton(bounds, "  Parse equation  ", nullptr, this, ID_PARSE_EQUATION);
    // Each label beside its field, the pairs set apart from each other.
    FXMatrix* coefficients = new FXMatrix(column, COEFFICIENTS_PER_ROW, MATRIX_BY_COLUMNS, 0, 0, 0, 0, 0, 0, 0, 0,
                                          COEFFICIENT_PAIR_SPACING, DEFAULT_SPACING);
    // Runs from the highest power down, and the matrix fills row by row, so C6 comes first on
    // screen. The second index is still the power itself: zoneCoefficientFields[z][0] is C0.
    for (int power = NUM_COEFFICIENTS - 1; power >= 0; --power) {
      FXHorizontalFrame* pair = new FXHorizontalFrame(coefficients, 0, 0, 0, 0, 0, 0, 0, 0, 0);
      FXString label;
      zoneCoefficientLabels[z][power] =
          new FXLabel(pair, label.format("C%d", power), nullptr, LABEL_NORMAL | LAYOUT_CENTER_Y);
      zoneCoefficientFields[z][power] = new FXTextField(pair, columns);
    }
  }
}

// The row's default width is the lowest width setData gives the window before fitting it to the
// screen, so a button added here widens the window too.
void AddMaterial::buildButtons(FXComposite* frame) {
  FXHorizontalFrame* row = new FXHorizontalFrame(frame, LAYOUT_FILL_X, 0, 0, 0, 0, 8, 8, 8, 8);
  okButton = new FXButton(row, "     OK     ", nullptr, this, ID_ACCEPT);
  okButton->setTipText("Exit this window and save changes");
  saveDataSetButton = new FXButton(row, "     Save dataset     ", nullptr, this, ID_SAVE_DATA_SET);
  deleteDataSetButton = new FXButton(row, "     Delete dataset     ", nullptr, this, ID_DELETE_DATA_SET);
  new FXButton(row, "     Save user fields     ", nullptr, this, ID_SAVE_USER_FIELDS);
  new FXButton(row, "     Plot current dataset     ", nullptr, this, ID_PLOT_DATA_SET);
  FXButton* clear = new FXButton(row, "     Clear current dataset     ", nullptr, this, ID_CLEAR_DATA_SET);
  clear->setTipText("Clears current dataset\nwill delete this property if new data is not added");
  cancelButton = new FXButton(row, "     Cancel     ", nullptr, this, ID_CANCEL);
  cancelButton->setTipText("Exit this window and do not save changes");
}

// The count box must have its current item before setUpUserFieldTable reads it, and numTempZones
// must be set before applyZoneCount. A new material starts with one zone; an edited one starts
// with none.
void AddMaterial::setDefaults() {
  selection = UserMatSelection();
  eqnType = UserMatForm::NO_EQUATION_TYPE;
  numTempZones = mode == UserOptionsEnums::ADD_NEW_MATERIAL ? 1 : 0;
  applyZoneCount();
  // saveUserFields enables it once something has been stored in the material.
  okButton->disable();
  referenceTemperatureField->setText("293.0");
  setDefaultUnitsAndBoxes();
  setToolTips();
  // User materials hold no data for these three.
  for (int id : {10, 15, 7}) propertyRadioButtons[id]->disable();
  numberOfUserFieldsCombo->setCurrentItem(0);
  setUpUserFieldTable();
  metaDataRow->hide();
}

// The tips hold the unit labels as they are at the time of the call, so this has to be called
// again whenever units changes.
void AddMaterial::setToolTips() {
  for (int id = 0; id < NUM_PROPERTIES; ++id) propertyRadioButtons[id]->setTipText(units.unitLabel(id));
}

// Takes over the caller's settings and sizes the window. It belongs before setMaterialToAddEdit,
// which hands the formatting stored here to sessionChanges.
void AddMaterial::setData(int width, int height, bool check, long lastBuiltIn, long uniqueID,
                          int splitterPosition, int os, FXString plotPath, FXString directory,
                          FXString address, OutputOptions::Formatting format, PlotOptions* plot) {
  dataCheck = check;
  lastBuiltInIndex = lastBuiltIn;
  newUniqueID = uniqueID;
  osType = os;
  plotFilePath = plotPath;
  dataDirectory = directory;
  errorReportAddress = address;
  formatting = format;
  plotOptions = plot;
  // No narrower than its row of buttons (wider at a large font than the
  // first width), so that OK and Cancel show whole where the screen has room.
  const int buttons = cancelButton->getParent()->getDefaultWidth();
  ScreenFit::resizeWithin(this, std::max({width, MIN_WINDOW_SIZE, buttons}), std::max(height, MIN_WINDOW_SIZE));
  // Comes after the resize because the fallback uses the new height: at a height of 700 the upper
  // pane gets 466 pixels.
  splitter->setSplit(0, splitterPosition > LOWEST_KEPT_SPLITTER ? splitterPosition : 2 * getHeight() / 3);
}

// Hands back what the caller may want to keep for the next setData. All four pointers are written
// without a check, so none may be null.
void AddMaterial::getData(int* width, int* height, int* splitterPosition, FXString* path) const {
  *width = getWidth();
  *height = getHeight();
  *splitterPosition = splitter->getSplit(0);
  *path = plotFilePath;
}

// Works on a copy, since the material is passed by value. It is marked as a user material before
// sessionChanges starts, so that the mark itself does not count as a change. A new material gets
// only an empty user-field table; an edited one brings its name and fields.
void AddMaterial::setMaterialToAddEdit(Material material) {
  materialToAddEdit = material;
  materialToAddEdit.setIsUserMat(true);
  sessionChanges.start(materialToAddEdit, formatting);
  if (mode == UserOptionsEnums::EDIT_MATERIAL) {
    nameText->setText(materialToAddEdit.getFullName());
    fillInUserFields();
  } else {
    setUpUserFieldTable();
  }
  if (!materialToAddEdit.getUserMatUnitsOK())
    message("Warning",
            "This material has some undefined units.\n"
            "Click on a property/phase/orientation and the label will be highlighted if the units "
            "need to be checked.\n"
            "Edit it and reassign units for all of the x-y pair and room temperature values "
            "datasets, then Save it.\n\nCheck these properties: " +
                materialToAddEdit.getUserMatPropsWithoutUnits());
}

void AddMaterial::message(const FXString& title, const FXString& text) {
  Utilities_voru::ThemedMessageBox(this, uiColors, title, text);
}

// Returning 1 without calling the base class keeps the window open, as when unsavedDataGuard says
// no. An empty name is ignored and the stored one stays.
long AddMaterial::onCmdAccept(FXObject* sender, FXSelector sel, void* ptr) {
  if (!unsavedDataGuard()) return 1;
  // A name typed after the last save is the user's too.
  const FXString name = UserMatEquationTypes::cleanString(nameText->getText());
  if (!name.empty() && name != materialToAddEdit.getFullName()) {
    materialToAddEdit.setFullName(name);
    materialToAddEdit.setFullNamePlainText(name);
    // Emptied because it would still spell the former name.
    materialToAddEdit.setUnicodeName(FXString());
  }
  return FXDialogBox::onCmdAccept(sender, sel, ptr);
}

long AddMaterial::onCmdCancel(FXObject* sender, FXSelector sel, void* ptr) {
  // The question appears only if the material differs from its starting state. Closing the window
  // by its title bar comes through here as well, by the SEL_CLOSE entry in the map.
  if (sessionChanges.holdsChanges(materialToAddEdit) &&
      Utilities_voru::ThemedMessageBox(this, uiColors, Utilities_voru::QUESTION_ICON, MBOX_YES_NO, "Discard changes",
                                       "Discard the changes made in this window?") == MBOX_CLICKED_NO)
    return 1;
  return FXDialogBox::onCmdCancel(sender, sel, ptr);
}

// ---- user fields ----------------------------------------------------------------------

std::vector<FXString> AddMaterial::userFieldTexts() const {
  std::vector<FXString> texts;
  // Takes every row, blank ones too, so the number of texts equals the number of rows.
  for (int r = 0; r < userFieldTable->getNumRows(); ++r) texts.push_back(userFieldTable->getItemText(r, 0));
  return texts;
}

// Makes the table anew with as many rows as the count box says, and at least one. setTableSize
// discards the cell texts, so callers that want to keep them must read them first and write them
// back.
void AddMaterial::setUpUserFieldTable() {
  // trim changes the string it is called on, hence the copy: "  5  " becomes 5.
  const int count = std::max(1, FoxCompat::toInt(FXString(numberOfUserFieldsCombo->getText()).trim()));
  FXFont* font = getApp()->getNormalFont();
  userFieldTable->setRowHeaderWidth(30);
  userFieldTable->setTableSize(count, 1);
  userFieldTable->setVisibleColumns(1);
  FXString caption;
  userFieldTable->setColumnText(0, caption.format("Up to %d characters per line", MAX_USER_FIELD_CHARACTERS));
  userFieldTable->setColumnWidth(0, font->getTextWidth(FXString('0', MAX_USER_FIELD_CHARACTERS)));
  for (int r = 0; r < count; ++r) {
    userFieldTable->setRowHeight(r, font->getTextHeight("0") + 8);
    userFieldTable->setRowText(r, FXStringVal(r + 1));
    userFieldTable->setItemJustify(r, 0, FXTableItem::LEFT);
  }
  // In FOX these colours are chosen by odd or even row and column, so the two calls stripe the
  // rows of the single column.
  userFieldTable->setCellColor(0, 0, uiColors.widgetBackgroundColor);
  userFieldTable->setCellColor(1, 0, uiColors.windowBackgroundColor);
  userFieldTable->setTextColor(ChangeWidgetColors::getFontColor(uiColors.widgetBackgroundColor));
}

long AddMaterial::onCmdNumberOfUserFields(FXObject*, FXSelector, void*) {
  const int count = FoxCompat::toInt(FXString(numberOfUserFieldsCombo->getText()).trim());
  if (count < 1) return 1;
  // Read before the table is made anew. Going from 3 rows to 5 keeps all three texts and adds two
  // blank rows; going from 5 to 3 keeps the first three.
  const std::vector<FXString> kept = userFieldTexts();
  setUpUserFieldTable();
  for (int r = 0; r < (int)kept.size() && r < userFieldTable->getNumRows(); ++r)
    userFieldTable->setItemText(r, 0, kept[r]);
  ChangeWidgetColors::changeWidgetColors(this, uiColors);
  return 1;
}

// Shows the material's fields in a table of one of the offered sizes, which can be larger than the
// number of fields.
void AddMaterial::fillInUserFields() {
  const int n = std::min(std::max(materialToAddEdit.getNumberOfUserFields(), 1), 25);
  int item = NUM_USER_FIELD_COUNTS - 1;
  // Going downwards, the last match is the smallest count that is large enough. For 12 fields, 25,
  // 20 and 15 match in turn and 10 does not, so the table gets 15 rows.
  for (int i = NUM_USER_FIELD_COUNTS - 1; i >= 0; --i)
    if (USER_FIELD_COUNTS[i] >= n) item = i;
  numberOfUserFieldsCombo->setCurrentItem(item);
  setUpUserFieldTable();
  // n is at least 1 even for a material without fields; the second test then prevents a read of
  // field 0.
  for (int r = 0; r < n && r < materialToAddEdit.getNumberOfUserFields(); ++r)
    userFieldTable->setItemText(r, 0, materialToAddEdit.getUserField(r));
  highlightAvailableProperties();
}

void AddMaterial::saveUserFields() {
  const std::vector<FXString> texts = userFieldTexts();
  // The number stored is the number of rows in the table, so trailing blank rows are saved as
  // empty fields. It is set before the fields are written.
  materialToAddEdit.setNumberOfUserFields((int)texts.size());
  for (size_t r = 0; r < texts.size(); ++r) materialToAddEdit.setUserField((int)r, texts[r]);
  okButton->enable();
}

long AddMaterial::onCmdSaveUserFields(FXObject*, FXSelector, void*) {
  saveUserFields();
  return 1;
}

// ---- keys of the x-y table --------------------------------------------------------------

long AddMaterial::onKeyPress(FXObject*, FXSelector, void* ptr) {
  const FXEvent* event = static_cast<const FXEvent*>(ptr);
  const FXuint key = event->code;
  const bool moves = key == KEY_Tab || key == KEY_Return || key == KEY_KP_Tab ||
                     key == KEY_KP_Enter || key == KEY_ISO_Left_Tab;
  if (singlePointCheck->getCheck() || !moves) return 0;
  const int rows = dataTable->getNumRows();
  // FOX gives -1 when there is no current cell; the move then starts from the first one.
  int r = std::max(0, dataTable->getCurrentRow());
  int c = std::max(0, dataTable->getCurrentColumn());
  // Shift reverses the direction. ISO_Left_Tab is what X11 sends for Shift+Tab, so it counts as
  // backwards by itself.
  if (!(event->state & SHIFTMASK) && key != KEY_ISO_Left_Tab) {
    // Forwards: x to y, then to x of the next row, and from the last cell round to the first.
    if (c == 0) c = 1;
    else if (r + 1 < rows) { c = 0; ++r; }
    else { c = 0; r = 0; }
  } else {
    // Backwards: y to x, then to y of the row above, and from the first cell round to y of the
    // last row.
    if (c == 1) c = 0;
    else if (r > 0) { c = 1; --r; }
    else { c = 1; r = rows - 1; }
  }
  // The current item, the selection and the visible part are separate in FXTable, so each has to
  // be moved to the new cell.
  dataTable->setCurrentItem(r, c, TRUE);
  dataTable->selectRange(r, r, c, c, TRUE);
  dataTable->makePositionVisible(r, c);
  return 1;
}
