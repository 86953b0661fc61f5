// How the CAD/FEA menu follows the database being built, and the names and
// texts its commands work out: plain data and functions, so that the rules
// are read and tested without a display.  The main window applies them.
#pragma once

#include "base/FoxCompat.h"

class CadFeaMenuRules {
public:
  /// Title tints, 0xAARRGGBB.
  static constexpr FXuint GREEN_TINT = 0xff00ff00;
  static constexpr FXuint YELLOW_TINT = 0xffffff00;
  /// The colour a new SOLIDWORKS material starts with.
  static constexpr FXuint START_MATERIAL_COLOR = 0xffff00ff;
  static constexpr int NUM_FLOW_3D_RADIOS = 3;  ///< solids, fluids, CSV
  static constexpr int MIN_CLASSIC_MATERIAL_ID = 1;
  static constexpr int MAX_CLASSIC_MATERIAL_ID = 30000;

  /// Enabled items and the title tint of the menu in one state.
  struct MenuState {
    bool createItems = true;  ///< the two create/edit items and "Create a new ZADAR/FLOW-3D database..."
    bool closeDatabase = false;
    bool createMaterial = false;
    bool closeMaterial = false;
    bool flow3DRadios = true;
    bool tinted = false;
    FXuint tint = 0;  ///< when tinted
  };
  /// classicOrFlow3D: a ZADAR Classic or FLOW-3D database is open; xml: a
  /// SOLIDWORKS or Workbench database of the database window is open.
  static MenuState menuState(bool classicOrFlow3D, bool xml);

  /// What the format display enables and checks.
  struct FormatDisplay {
    bool temperatureDataRadios = true;
    bool rangeCascade = true;
    bool nameCheck = true;
    bool nameCheckShowsSetting = false;  ///< the check is set from the setting
    int flow3DRadio = -1;                ///< the FLOW-3D radio checked, -1 none
    bool rangeToAllTemperatures = false;
  };
  static FormatDisplay formatDisplay(int format);

  /// The format a new ZADAR/FLOW-3D database gets: the first FLOW-3D radio
  /// checked (solids, fluids, CSV), else ZADAR Classic.
  static int createFormat(const bool flow3DChecked[NUM_FLOW_3D_RADIOS]);
  /// The format a radio of the menu selects (-1: any other sender).
  static int formatOfRadio(int flow3DRadio);

  /// The increment radio within 0.1 of dt, else `fallback`.
  static int incrementRadio(double dt, int fallback);
  static FXString incrementCaption(double shownValue);
  /// The range radio of a setting (all temperatures for an unknown value).
  static int rangeRadio(int range);
  static FXString rangeCaption(int range);

  /// The file name (no folder) a dialog answer becomes: its own name
  /// without folder and extension, blanks turned into "_" when asked, plus
  /// the extension of the chosen pattern (".SI_MPL").
  static FXString fileNameFor(const FXString& chosen, const FXString& patternExtension,
                              bool blanksToUnderscores);
  /// The file name offered for a FLOW-3D material: its name made a file
  /// name by FileNameRule (blanks "_" but in CSV), with the format's
  /// extension; empty when nothing of the name is left.
  static FXString flow3DSuggestedName(const FXString& materialName, int format);
  /// "FLOW-3D (*.f3d_dbs)" and the like.
  static FXString flow3DPattern(int format);

  /// The text of the ZADAR Classic material-number prompt.
  static FXString classicMaterialIdPrompt(const FXString& usedIds);
  /// The material number typed into that prompt, when it is a whole number
  /// from 1 to 30000 (the toolkit's integer field made 1e999 the 1999 of
  /// "_MATL=1999"); false for any other text, which the prompt refuses
  /// with CLASSIC_MATERIAL_ID_REFUSAL.
  static bool readClassicMaterialId(const FXString& typed, int* id);
  static constexpr const char* CLASSIC_MATERIAL_ID_REFUSAL =
      "The material ID number must be a whole number from 1 to 30000.";
  /// Adds a number to the ", " list of numbers used in this run.
  static void addUsedClassicMaterialId(FXString* usedIds, int id);

  CadFeaMenuRules() = delete;
};
