// The prompt for the unit system of a new FLOW-3D data file; "User selected"
// is offered for the CSV format only.
#pragma once

#include "base/FoxCompat.h"

class Flow3Dunits : public FXDialogBox {
  FXDECLARE(Flow3Dunits)

public:
  enum { ID_UNITS = FXDialogBox::ID_LAST, ID_OK, ID_LAST };

  /// units: WriteXMLDatabases::Flow3DUnitsTypes.
  Flow3Dunits(FXTopWindow* owner, int units, bool allowUserSelected);
  void getData(int* units) const { *units = value; }

  /// The value a prompt starts from: user units become SI where they are
  /// not offered, and anything unknown is SI.
  static int startValue(int units, bool allowUserSelected);

  long onCmdUnitsCheck(FXObject*, FXSelector, void*);
  long onCmdClose(FXObject*, FXSelector, void*);

  FXRadioButton* getRadio(int units) const { return radios[units]; }

protected:
  Flow3Dunits() {}

private:
  static constexpr int NUM_UNITS = 4;
  void setRadio();

  FXRadioButton* radios[NUM_UNITS] = {};
  int value = 0;
};
