// The units dialog: layout, the three modes and the write-back.
#include "dialogs/UnitsWindow.h"

#include <initializer_list>

#include "catalog/GlobalUnits.h"
#include "catalog/UnitsNamesEnums.h"
#include "dialogs/DialogIcons.h"
#include "dialogs/SelectionHighlighter.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/ScreenFit.h"
#include "widgets/WidgetIcons.h"

// clang-format off
FXDEFMAP(UnitsWindow) UnitsWindowMap[] = {
    FXMAPFUNCS(SEL_COMMAND, UnitsWindow::ID_METHOD_FIRST, UnitsWindow::ID_METHOD_LAST,
               UnitsWindow::onCmdUnitsSelectionType),
    FXMAPFUNCS(SEL_COMMAND, UnitsWindow::ID_FIRST + (81 - 62), UnitsWindow::ID_UNITS_LAST,
               UnitsWindow::onCmdGroupUnits),
    FXMAPFUNCS(SEL_COMMAND, UnitsWindow::ID_FIRST + (71 - 62), UnitsWindow::ID_FIRST + (80 - 62),
               UnitsWindow::onCmdConsistentUnits),
    FXMAPFUNC(SEL_COMMAND, UnitsWindow::ID_SHOW_UNITS_CHECK, UnitsWindow::onCmdCheckBox),
    FXMAPFUNC(SEL_TIMEOUT, UnitsWindow::ID_RESIZE_TIMER, UnitsWindow::onCmdResizeUnitsGroupBox),
};
// clang-format on

FXIMPLEMENT(UnitsWindow, FXDialogBox, UnitsWindowMap, ARRAYNUMBER(UnitsWindowMap))

namespace {

using G = UnitGroups;

// Shows the unit selection as groups of radio buttons, set in one of three modes: unit by unit, by
// a consistent system, or by a preset. run builds the window, loads the caller's record, blocks
// until the dialog closes and then writes the result back. A system or preset changes the shared
// selection at once and is then read into groupIndices, from which the radios are checked. A click
// on a single unit changes only groupIndices until the write-back. The radio arrays are indexed by
// method, system, or group and unit, and the handlers rely on that.
const FXuint GROUP_STYLE = GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y;
// Only a starting value; the timer handler replaces it with a width measured from the groups.
const int INITIAL_TOP_ROW_WIDTH = 1000;
const long long RESIZE_DELAY_NS = 500000LL;
/// Rows of the grid of unit groups, filled column by column.
const int GROUP_GRID_ROWS = 7;

}  // namespace

UnitsWindow::UnitsWindow(FXTopWindow* owner, UIColorsStruct themeColors)
    : FXDialogBox(owner, "Units", DECOR_TITLE | DECOR_BORDER | DECOR_CLOSE, 0, 0, 0, 0, 4, 4, 4, 4,
                  4, 4),
      units(&__global_unitsIndexClass), colors(themeColors) {
  icon = WidgetIcons::make(getApp(), DialogIcons::UNITS_WINDOW);
  setIcon(icon);
  setMiniIcon(icon);
  // The groups scroll where the screen is too low for them (show); with
  // room, the scroll window is as large as they are and shows no bar.
  FXVerticalFrame* frame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0,
                                               0, 0, 0, 0, 4);
  groupsScroll = new RowScrollWindow(frame, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  // fitToScreen compares the dialog's default size with the screen, so that size has to take in
  // the whole content.
  groupsScroll->setAsksForContentWidth(true);
  groupsScroll->setAsksForContentHeight(true);
  FXVerticalFrame* content = new FXVerticalFrame(groupsScroll, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0,
                                                 0, 0, 0, 4, 4);
  buildTopRow(content);
  buildGroups(content);
  // Stands outside the scroll window and stays empty and hidden unless fitToScreen moves the Close
  // button into it.
  closeRow = new FXHorizontalFrame(frame, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  closeRow->hide();
  // Comes after the last widget is made, so that the call gets the complete tree, the hidden row
  // included.
  ChangeWidgetColors::changeWidgetColors(this, colors);
  highlighter = new SelectionHighlighter(getApp());
}

UnitsWindow::~UnitsWindow() {
  // A timer still pending when the dialog goes would send its message to a deleted object.
  getApp()->removeTimeout(this, ID_RESIZE_TIMER);
  delete highlighter;
  // FOX windows do not own their icons. The same icon serves as both large and mini icon, so it is
  // deleted once.
  delete icon;
}

void UnitsWindow::buildTopRow(FXComposite* parent) {
  // The row lies outside the grid of groups and cannot follow its columns, hence a fixed width
  // that the timer handler adjusts.
  topRow = new FXHorizontalFrame(parent, LAYOUT_FIX_WIDTH, 0, 0, INITIAL_TOP_ROW_WIDTH, 0, 0, 0,
                                 0, 0);
  FXGroupBox* method = new FXGroupBox(topRow, "Selection method", GROUP_STYLE);
  FXHorizontalFrame* methodRow = new FXHorizontalFrame(method, LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  FXVerticalFrame* basic = new FXVerticalFrame(methodRow, LAYOUT_CENTER_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  // The method number is at once the place in methodRadios and the offset of the message id;
  // setDefaults relies on both.
  methodRadios[G::INDIVIDUAL_UNITS] =
      new FXRadioButton(basic, "Individual units", this, ID_METHOD_FIRST + G::INDIVIDUAL_UNITS);
  methodRadios[G::CONSISTENT_UNITS] =
      new FXRadioButton(basic, "Consistent units", this, ID_METHOD_FIRST + G::CONSISTENT_UNITS);
  FXMatrix* presets = new FXMatrix(methodRow, 3, MATRIX_BY_ROWS | LAYOUT_CENTER_Y);
  // Three rows filled column by column: methods 2 to 4 stand in the first column, 5 to 7 in the
  // second.
  for (int m = G::PROGRAM_UNITS; m <= G::LAST_PRESET; ++m)
    methodRadios[m] = new FXRadioButton(presets, G::PRESET_CAPTIONS[m - G::PROGRAM_UNITS], this,
                                        ID_METHOD_FIRST + m);
  presetRow = presets;
  // The radios are built even when the presets are off, so that loops over methodRadios find one
  // in every place; setData shows the row.
  presetRow->hide();

  FXGroupBox* systems = new FXGroupBox(topRow, "Groups of consistent units", GROUP_STYLE);
  FXHorizontalFrame* columns = new FXHorizontalFrame(systems, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  for (int column = 0; column < G::NUM_SYSTEMS / 2; ++column) {
    if (column > 0) new FXVerticalSeparator(columns, SEPARATOR_GROOVE | LAYOUT_FILL_Y);
    FXVerticalFrame* pair = new FXVerticalFrame(columns, LAYOUT_FILL_X, 0, 0, 0, 0, 2, 2, 0, 0);
    for (int s = 2 * column; s < 2 * column + 2; ++s)
      systemRadios[s] = new FXRadioButton(pair, G::SYSTEMS[s].caption, this,
                                          idOf(G::SYSTEMS[s].id), RADIOBUTTON_NORMAL | JUSTIFY_LEFT);
    // Two rows filled column by column put velocity above force, and gravity above stress.
    FXMatrix* labels = new FXMatrix(pair, 2, MATRIX_BY_ROWS);
    for (const char* label : G::SYSTEM_LABELS[column]) new FXLabel(labels, label, nullptr, JUSTIFY_LEFT);
  }
}

FXGroupBox* UnitsWindow::buildGroup(FXComposite* parent, int group) {
  const G::Group& g = G::GROUPS[group];
  FXGroupBox* box = new FXGroupBox(parent, g.caption, GROUP_STYLE);
  FXMatrix* grid = new FXMatrix(box, g.matrixCount, g.byRows ? MATRIX_BY_ROWS : MATRIX_BY_COLUMNS);
  for (int i = 0; i < g.numChoices; ++i) {
    // screenOrder decides only where a radio stands; its array slot and message id come from the
    // unit index. The fifth thermal conductivity radio is unit 10, kept in slot 10 with table id
    // 85 + 10 = 95. Each index below numChoices must occur once in screenOrder, since other loops
    // use every slot.
    const int unit = g.screenOrder[i];
    unitRadios[group][unit] =
        new FXRadioButton(grid, G::unitCaption(group, unit), this, idOf(g.firstId + unit));
  }
  groupBoxes[group] = box;
  return box;
}

void UnitsWindow::buildGroups(FXComposite* parent) {
  // Children fill seven rows downwards and then start the next column, so the order of creation is
  // the layout. Five groups, the stack and the magnetic box make the first column; six groups and
  // the last frame make the second. One more direct child would shift those after it.
  FXMatrix* grid = new FXMatrix(parent, GROUP_GRID_ROWS, MATRIX_BY_ROWS | LAYOUT_FILL_X);
  for (int group : {G::TEMPERATURE, G::MODULUS, G::THERMAL_DIFFUSIVITY, G::DENSITY,
                    G::ELECTRICAL_RESISTIVITY})
    buildGroup(grid, group);
  FXVerticalFrame* stack = new FXVerticalFrame(grid, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  buildGroup(stack, G::SURFACE_RESISTIVITY);
  buildGroup(stack, G::SPECIFIC_HEAT);
  FXGroupBox* magnetic = new FXGroupBox(grid, "Magnetic properties units", GROUP_STYLE);
  FXHorizontalFrame* magneticRow1 = new FXHorizontalFrame(magnetic, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  buildGroup(magneticRow1, G::MAGNETIC_FLUX);
  buildGroup(magneticRow1, G::MAGNETIC_FIELD);
  buildGroup(magneticRow1, G::MAGNETIC_EXCITING_POWER);
  FXHorizontalFrame* magneticRow2 = new FXHorizontalFrame(magnetic, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  buildGroup(magneticRow2, G::ABSOLUTE_PERMEABILITY);
  buildGroup(magneticRow2, G::MAGNETIC_CORE_LOSS);

  for (int group : {G::HEAT_CAPACITY, G::STRESS, G::SURFACE_TENSION, G::VAPOR_PRESSURE,
                    G::VISCOSITY, G::THERMAL_CONDUCTIVITY})
    buildGroup(grid, group);
  FXVerticalFrame* last = new FXVerticalFrame(grid, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  buildGroup(last, G::STRAIN_RATE);
  FXHorizontalFrame* bottom = new FXHorizontalFrame(last, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
  buildGroup(bottom, G::SEEBECK_COEFF);
  FXVerticalFrame* notes = new FXVerticalFrame(bottom, LAYOUT_CENTER_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  new FXLabel(notes, "lbm = pound mass", nullptr, JUSTIFY_LEFT);
  new FXLabel(notes, "lbf = pound force", nullptr, JUSTIFY_LEFT);
  showUnitsCheck = new FXCheckButton(notes, "Show units in property labels", this, ID_SHOW_UNITS_CHECK);
  closeButton = new FXButton(bottom, "Close", nullptr, this, FXDialogBox::ID_ACCEPT,
                             BUTTON_NORMAL | BUTTON_DEFAULT | BUTTON_INITIAL | LAYOUT_CENTER_Y |
                                 LAYOUT_RIGHT | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT,
                             0, 0, 120, 40);
}

// ---- the screen ---------------------------------------------------------------------------------

void UnitsWindow::show(FXuint placement) {
  // The size has to be settled first, because the base class places the window by its size.
  fitToScreen();
  FXDialogBox::show(placement);
}

// On a screen lower than the dialog (871 pixels high, 768 on a laptop) the
// groups scroll, the Close button below them where it always shows, and the
// dialog widens by the scroll bar so that no group is cut at the side.  On a
// screen narrower than the dialog (1090 pixels wide) the groups scroll
// sideways, Close below them the same way.
void UnitsWindow::fitToScreen() {
  // An arrow click or a wheel step moves by lines of unit radios.
  groupsScroll->setRowHeight(unitRadios[G::TEMPERATURE][0]->getDefaultHeight());
  FXWindow* root = getRoot();
  int width = getDefaultWidth(), height = getDefaultHeight();
  ScreenFit::fitSize(root->getWidth(), root->getHeight(), &width, &height);
  // fitSize may have lowered the width; a value below the default means that the groups must
  // scroll sideways.
  const bool narrow = width < getDefaultWidth();
  // With room both ways the layout of the constructor stays, with Close beside the Seebeck group.
  if (height >= getDefaultHeight() && !narrow) return;
  closeButton->reparent(closeRow);
  // FOX leaves hidden children out of the default size, so the row must be shown before the height
  // is asked for again.
  closeRow->show();
  // The row of Close and, where the groups scroll sideways, their scroll
  // bar below them take the height they need where the screen has it.
  int wanted = getDefaultHeight() + (narrow ? groupsScroll->horizontalScrollBar()->getDefaultHeight() : 0);
  int unused = 0;
  // Only the height matters in this call; the width passed is a dummy.
  ScreenFit::fitSize(0, root->getHeight(), &unused, &wanted);
  // On a low but wide screen the sum applies; on a narrow one the screen width less the margin
  // caps it.
  width = FXMIN(getDefaultWidth() + groupsScroll->verticalScrollBar()->getDefaultWidth(),
                root->getWidth() - ScreenFit::MARGIN);
  resize(width, wanted);
}

// ---- opening and closing ----------------------------------------------------------------------

void UnitsWindow::setData(bool showUnitsInPropLabels, bool useColors, bool presetsEnabled,
                          bool useBoldFont, bool useUnicodeSymbols, UnitOptions* record) {
  showUnits = showUnitsInPropLabels;
  // The record is not copied: the handlers write the chosen method and system straight into it, so
  // it must outlive the dialog.
  options = record;
  // Has to precede setDefaults, which already re-marks the buttons; without a configured
  // highlighter that would do nothing.
  highlighter->configure(useColors, useBoldFont, colors.windowBackgroundColor,
                         colors.highlight_color);
  if (useUnicodeSymbols) {
    UnitsNamesEnums::replaceASCIIWithUnicodeInUnitNames(this);
    // The preset captions name exports, not units.
    for (int m = G::PROGRAM_UNITS; m <= G::LAST_PRESET; ++m)
      methodRadios[m]->setText(G::PRESET_CAPTIONS[m - G::PROGRAM_UNITS]);
  }
  setDefaults(presetsEnabled);
  // Timers are served by the event loop, which starts only in execute, so the handler measures the
  // groups after the window is up rather than here.
  getApp()->addTimeout(this, ID_RESIZE_TIMER, FoxCompat::timeoutMs(RESIZE_DELAY_NS));
  if (presetsEnabled) presetRow->show();
  updateHighlightSelections();
}

void UnitsWindow::setDefaults(bool presetsEnabled) {
  // The clamped number goes back into the record, so the loop below checks exactly one radio, the
  // one setConsistentUnits looks for.
  options->consistentUnitsSetsIndex = G::clampConsistentSystem(options->consistentUnitsSetsIndex);
  for (int s = 0; s < G::NUM_SYSTEMS; ++s)
    systemRadios[s]->setCheck(s == options->consistentUnitsSetsIndex);
  // Clamped before the mode is opened, since individual mode copies these indices to the radios,
  // and one without a radio would leave its group unchecked.
  G::clampSelection(*units);
  const int method = G::openingMethod(options->unitsSelectIndex, presetsEnabled);
  // Opening takes the same path as a click. The handler knows the method by its sender, so the
  // radio itself must be passed.
  onCmdUnitsSelectionType(methodRadios[method], FXSEL(SEL_COMMAND, ID_METHOD_FIRST + method), nullptr);
  showUnitsCheck->setCheck(showUnits);
}

void UnitsWindow::run(FXTopWindow* owner, UIColorsStruct colors, bool* showUnits, bool useColors,
                      bool presetsEnabled, bool useBoldFont, bool useUnicodeSymbols,
                      UnitOptions* options) {
  UnitsWindow window(owner, colors);
  window.setData(*showUnits, useColors, presetsEnabled, useBoldFont, useUnicodeSymbols, options);
  window.execute(PLACEMENT_SCREEN);
  // The result of execute is not looked at: closing from the title bar keeps the choices just as
  // the Close button does.
  window.getData(showUnits);
}

void UnitsWindow::getData(bool* showUnitsInPropLabels) {
  *showUnitsInPropLabels = showUnitsCheck->getCheck() == TRUE;
  // Done in every mode. After a system or preset the indices are those read from the selection, so
  // only the mirror families can change here.
  G::writeGroups(groupIndices, *units);
}

// ---- keeping the radios in line with the selection -------------------------------------------------

void UnitsWindow::updateTargets() {
  // The selection wins: unit clicks held only in groupIndices are overwritten. It must be read
  // before the loop, which checks the radios against these indices.
  G::readGroups(*units, groupIndices);
  for (int g = 0; g < G::NUM_GROUPS; ++g) setGroupOption(g);
  updateHighlightSelections();
}

// An index that matches no radio leaves the whole group unchecked.
void UnitsWindow::setGroupOption(int group) {
  for (int unit = 0; unit < G::GROUPS[group].numChoices; ++unit)
    unitRadios[group][unit]->setCheck(unit == groupIndices[group]);
  updateHighlightSelections();
}

void UnitsWindow::checkMethod(int method) {
  // setCheck changes the mark without sending a command, so handlers can call this without being
  // called again.
  for (int m = 0; m < G::NUM_METHODS; ++m) methodRadios[m]->setCheck(m == method);
}

// Changes no unit in the selection: after a preset, the groups open for editing with the preset's
// units in place.
void UnitsWindow::setIndividualUnits() {
  checkMethod(G::INDIVIDUAL_UNITS);
  enableDisableConsistentUnits(DISABLE);
  enableDisableAllUnits(ENABLE);
  updateTargets();
}

void UnitsWindow::setPresetUnits(int method) {
  // Applied first, because updateTargets reads the new indices back from the selection.
  G::applyPresetMethod(method, *units);
  checkMethod(method);
  enableDisableConsistentUnits(DISABLE);
  enableDisableAllUnits(DISABLE);
  updateTargets();
}

void UnitsWindow::setConsistentUnits() {
  // Takes the system whose radio is checked, either the stored one or the last one clicked;
  // choosing another method leaves that mark alone.
  for (int s = 0; s < G::NUM_SYSTEMS; ++s)
    if (systemRadios[s]->getCheck()) {
      setConsistentUnits(s);
      return;
    }
}

void UnitsWindow::setConsistentUnits(EnableDisbale flag) {
  if (flag == ENABLE) setConsistentUnits();
  enableDisableConsistentUnits(flag);
}

void UnitsWindow::setConsistentUnits(int system) {
  // Stays in the record when another method is chosen later, so the next opening checks this
  // system again.
  options->consistentUnitsSetsIndex = system;
  units->setConsistentUnits(system);
  checkMethod(G::CONSISTENT_UNITS);
  updateTargets();
  enableDisableConsistentUnits(ENABLE);
  // The unit radios now only display what the system gave; as disabled radios take no clicks,
  // groupIndices keeps matching the selection.
  enableDisableAllUnits(DISABLE);
}

void UnitsWindow::enableDisableConsistentUnits(EnableDisbale flag) {
  for (FXRadioButton* radio : systemRadios) flag == ENABLE ? radio->enable() : radio->disable();
}

void UnitsWindow::enableDisableAllUnits(EnableDisbale flag) {
  for (int g = 0; g < G::NUM_GROUPS; ++g)
    for (int unit = 0; unit < G::GROUPS[g].numChoices; ++unit)
      flag == ENABLE ? unitRadios[g][unit]->enable() : unitRadios[g][unit]->disable();
}

void UnitsWindow::updateHighlightSelections() {
  // Passes the whole window, so that method and system radios and the check box are re-marked
  // along with the units.
  highlighter->apply(this);
}

// ---- handlers ---------------------------------------------------------------------------------------

long UnitsWindow::onCmdUnitsSelectionType(FXObject* sender, FXSelector, void*) {
  // Stays -1 for a sender that is no method radio, and then neither record nor units change.
  int method = -1;
  for (int m = 0; m < G::NUM_METHODS; ++m)
    if (sender == methodRadios[m]) method = m;
  if (method == G::INDIVIDUAL_UNITS) {
    options->unitsSelectIndex = G::INDIVIDUAL_UNITS;
    setIndividualUnits();
  } else if (method == G::CONSISTENT_UNITS) {
    options->unitsSelectIndex = G::CONSISTENT_UNITS;
    setConsistentUnits();
  } else if (method >= G::PROGRAM_UNITS) {
    options->unitsSelectIndex = method;
    setPresetUnits(method);
  }
  return 1;
}

long UnitsWindow::onCmdConsistentUnits(FXObject* sender, FXSelector, void*) {
  // Holds only for a sender that is no system radio; clampConsistentSystem falls back to the same
  // number.
  int system = 1;
  for (int s = 0; s < G::NUM_SYSTEMS; ++s) {
    // The radios stand in five frames of two, so this loop rather than a common parent keeps a
    // single one checked.
    if (sender == systemRadios[s])
      system = s;
    else
      systemRadios[s]->setCheck(FALSE);
  }
  systemRadios[system]->setCheck(TRUE);
  setConsistentUnits(system);
  return 1;
}

long UnitsWindow::onCmdGroupUnits(FXObject*, FXSelector sel, void*) {
  const int id = FXSELID(sel);
  for (int g = 0; g < G::NUM_GROUPS; ++g) {
    const int first = idOf(G::GROUPS[g].firstId);
    // The table ids of the groups follow on without overlap, temperature 81 to 84 and thermal
    // conductivity 85 to 100, so one group at most matches. Table id 90 is thermal conductivity
    // unit 5.
    if (id >= first && id < first + G::GROUPS[g].numChoices) {
      // The selection itself is left alone until getData writes the indices.
      groupIndices[g] = id - first;
      setGroupOption(g);
      return 1;
    }
  }
  return 1;
}

long UnitsWindow::onCmdCheckBox(FXObject*, FXSelector, void*) {
  // The state of the box is read only in getData; the click just needs its mark renewed.
  updateHighlightSelections();
  return 1;
}

// The two upper groups span both columns of the grid below.
long UnitsWindow::onCmdResizeUnitsGroupBox(FXObject*, FXSelector, void*) {
  FXGroupBox* temperature = groupBoxes[G::TEMPERATURE];
  // Temperature stands in the first grid column and thermal conductivity in the second; three
  // paddings allow for the space around them. Boxes 500 and 480 wide with a padding of 2 give 986.
  const int width = temperature->getWidth() + groupBoxes[G::THERMAL_CONDUCTIVITY]->getWidth() +
                    3 * temperature->getPadLeft();
  // A smaller sum means the boxes have no real size yet, and the row keeps its width.
  if (width > 10) {
    topRow->setWidth(width);
    // recalc only marks a layout as out of date; both the row and the dialog are marked so that
    // the new width is taken up.
    topRow->recalc();
    recalc();
  }
  return 1;
}
