// The modal "Units" dialog: one unit per family ("Individual units") or one
// of ten consistent systems ("Consistent units").  A system's units reach
// the program-wide unit selection at once; getData writes back what the
// radios show.  The caller's UnitOptions record is edited in place.
#pragma once

#include "catalog/UnitOptions.h"
#include "catalog/UnitsIndexClass.h"
#include "dialogs/UnitGroups.h"
#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"
#include "widgets/RowScrollWindow.h"

class SelectionHighlighter;

class UnitsWindow : public FXDialogBox {
  FXDECLARE(UnitsWindow)

protected:
  UnitsWindow() {}

public:
  /// Ids are numbered as in UnitGroups, from 62 for "Individual units".
  enum {
    ID_FIRST = FXDialogBox::ID_LAST,
    ID_METHOD_FIRST = ID_FIRST,                 ///< + UnitGroups::Method
    ID_METHOD_LAST = ID_METHOD_FIRST + UnitGroups::NUM_METHODS - 1,
    ID_UNITS_LAST = ID_FIRST + (245 - 62),      ///< the unit radios end with Seebeck's range
    ID_RESIZE_TIMER = ID_FIRST + (246 - 62),
    ID_SHOW_UNITS_CHECK = ID_FIRST + (247 - 62),
    ID_LAST
  };
  /// 1 enables, 0 disables.
  enum EnableDisbale { DISABLE = 0, ENABLE = 1 };

  UnitsWindow(FXTopWindow* owner, UIColorsStruct colors);
  virtual ~UnitsWindow();

  /// Shown within the screen: where the screen is too low, the groups
  /// scroll and the Close button stands below them.
  void show(FXuint placement) override;
  using FXDialogBox::show;

  void setData(bool showUnitsInPropLabels, bool useColors, bool presetsEnabled, bool useBoldFont,
               bool useUnicodeSymbols, UnitOptions* options);
  /// The show-units check into *showUnits; the chosen units into the
  /// program-wide unit selection.
  void getData(bool* showUnits);
  /// The whole round of a window's units command: the dialog on the screen's
  /// centre with these choices, then, whatever ended it, *showUnits and the
  /// program-wide unit selection taken from it.
  static void run(FXTopWindow* owner, UIColorsStruct colors, bool* showUnits, bool useColors,
                  bool presetsEnabled, bool useBoldFont, bool useUnicodeSymbols,
                  UnitOptions* options);

  /// The dialog's id of a number of the unit tables (62 and up).
  static int idOf(int number) { return ID_FIRST + (number - 62); }

  long onCmdUnitsSelectionType(FXObject*, FXSelector, void*);
  long onCmdConsistentUnits(FXObject*, FXSelector, void*);
  /// Every group's unit radios: the group follows from the id.
  long onCmdGroupUnits(FXObject*, FXSelector, void*);
  long onCmdCheckBox(FXObject*, FXSelector, void*);
  long onCmdResizeUnitsGroupBox(FXObject*, FXSelector, void*);

  // For the window tests.
  FXRadioButton* getMethodRadio(int method) const { return methodRadios[method]; }
  FXRadioButton* getSystemRadio(int system) const { return systemRadios[system]; }
  FXRadioButton* getUnitRadio(int group, int unitIndex) const { return unitRadios[group][unitIndex]; }
  FXCheckButton* getShowUnitsCheck() const { return showUnitsCheck; }
  FXWindow* getPresetRow() const { return presetRow; }
  RowScrollWindow* getGroupsScroll() const { return groupsScroll; }
  FXButton* getCloseButton() const { return closeButton; }
  int getGroupIndex(int group) const { return groupIndices[group]; }

private:
  void buildTopRow(FXComposite* parent);
  void buildGroups(FXComposite* parent);
  void fitToScreen();
  FXGroupBox* buildGroup(FXComposite* parent, int group);

  void setDefaults(bool presetsEnabled);
  void updateTargets();
  void setGroupOption(int group);
  void setIndividualUnits();
  void setPresetUnits(int method);
  void setConsistentUnits();
  void setConsistentUnits(EnableDisbale flag);
  void setConsistentUnits(int system);
  void checkMethod(int method);
  void enableDisableConsistentUnits(EnableDisbale flag);
  void enableDisableAllUnits(EnableDisbale flag);
  void updateHighlightSelections();

  UnitsIndexClass* units = nullptr;
  UnitOptions* options = nullptr;
  bool showUnits = true;
  int groupIndices[UnitGroups::NUM_GROUPS] = {};
  FXRadioButton* methodRadios[UnitGroups::NUM_METHODS] = {};
  FXRadioButton* systemRadios[UnitGroups::NUM_SYSTEMS] = {};
  FXRadioButton* unitRadios[UnitGroups::NUM_GROUPS][UnitGroups::MAX_CHOICES] = {};
  FXGroupBox* groupBoxes[UnitGroups::NUM_GROUPS] = {};
  FXCheckButton* showUnitsCheck = nullptr;
  FXHorizontalFrame* topRow = nullptr;
  RowScrollWindow* groupsScroll = nullptr;
  FXHorizontalFrame* closeRow = nullptr;  ///< holds the Close button where the groups scroll
  FXButton* closeButton = nullptr;
  FXWindow* presetRow = nullptr;
  SelectionHighlighter* highlighter = nullptr;
  FXIcon* icon = nullptr;
  UIColorsStruct colors{};
};
