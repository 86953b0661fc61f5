/*
 * Shows a modal-style prompt with a row of radio buttons and holds the chosen unit system in
 * value. The constructor settles the starting choice through startValue, a click changes value in
 * onCmdUnitsCheck, and setRadio then redraws the buttons from it. The caller collects the number
 * with getData.
 */
#include "export/Flow3Dunits.h"

#include "export/WriteXMLDatabases.h"

FXDEFMAP(Flow3Dunits) Flow3DunitsMap[] = {
    FXMAPFUNC(SEL_COMMAND, Flow3Dunits::ID_UNITS, Flow3Dunits::onCmdUnitsCheck),
    FXMAPFUNC(SEL_COMMAND, Flow3Dunits::ID_OK, Flow3Dunits::onCmdClose),
};

FXIMPLEMENT(Flow3Dunits, FXDialogBox, Flow3DunitsMap, ARRAYNUMBER(Flow3DunitsMap))

int Flow3Dunits::startValue(int units, bool allowUserSelected) {
  if (units == WriteXMLDatabases::FLOW3D_USER_UNITS && !allowUserSelected) return WriteXMLDatabases::FLOW3D_SI;
  // With four units, -1 and 4 both fall back to SI.
  return units >= 0 && units < NUM_UNITS ? units : WriteXMLDatabases::FLOW3D_SI;
}

Flow3Dunits::Flow3Dunits(FXTopWindow* owner, int units, bool allowUserSelected)
    : FXDialogBox(owner, "Units for the data file", DECOR_TITLE | DECOR_BORDER),
      value(startValue(units, allowUserSelected)) {
  FXVerticalFrame* frame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXGroupBox* group = new FXGroupBox(frame, "Property units", GROUPBOX_TITLE_LEFT | FRAME_GROOVE | LAYOUT_FILL_X);
  FXHorizontalFrame* row = new FXHorizontalFrame(group, LAYOUT_FILL_X);
  static const char* const NAMES[NUM_UNITS] = {"SI (m-kg-s)", "CGS (cm-gm-s)", "Engineering (ft-slug-s)",
                                               "User selected"};
  for (int i = 0; i < NUM_UNITS; ++i) {
    FXLabel* spacer = i > 0 ? new FXLabel(row, "   ") : nullptr;
    // The buttons share one target and ID, so the handler tells them apart by sender; the index i
    // doubles as the unit value.
    radios[i] = new FXRadioButton(row, NAMES[i], this, ID_UNITS);
    if (i == WriteXMLDatabases::FLOW3D_USER_UNITS && !allowUserSelected) {
      // Hidden rather than left out, so setRadio finds no null entry in radios.
      radios[i]->hide();
      spacer->hide();
    }
  }
  new FXButton(frame, "OK", nullptr, this, ID_OK,
               BUTTON_NORMAL | BUTTON_INITIAL | LAYOUT_CENTER_X | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, 120, 30);
  setRadio();
}

void Flow3Dunits::setRadio() {
  // Only the button whose index equals value is checked; the others are cleared.
  for (int i = 0; i < NUM_UNITS; ++i) radios[i]->setCheck(i == value);
}

long Flow3Dunits::onCmdUnitsCheck(FXObject* sender, FXSelector, void*) {
  // SI stands if the sender matches no button.
  value = WriteXMLDatabases::FLOW3D_SI;
  for (int i = 0; i < NUM_UNITS; ++i)
    if (sender == radios[i]) value = i;
  setRadio();
  return 1;
}

long Flow3Dunits::onCmdClose(FXObject*, FXSelector, void*) {
  // The caller reads the choice however the dialog ends.
  handle(this, FXSEL(SEL_COMMAND, ID_CANCEL), nullptr);
  return 1;
}
