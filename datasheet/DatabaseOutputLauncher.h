// The door from the data sheet to the multiple-property output dialog of
// the CAD/FEA export (which lives in the layer above the sheet): in the
// database formats the Display command adds the shown material to the open
// database through it instead of displaying text.
#pragma once

#include "model/Material.h"
#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class DatabaseOutputLauncher {
public:
  /// The steps of a run, named in the error message when one throws.
  enum Step { BEFORE_WAIT_CURSOR = -1, BUILDING = 0, HANDING_OVER = 1, RUNNING = 2, READING_BACK = 3 };

  virtual ~DatabaseOutputLauncher() {}
  /// Builds, runs and reads back the dialog for a copy of the material;
  /// *step is kept up to date so that a failure can say where it came.  The
  /// launcher ends its own wait cursor also when it throws.
  virtual void addMaterial(FXTopWindow* owner, const Material& material, int outputFormat,
                           int databaseFormat, UIColorsStruct colors, int* step) = 0;

  /// "SolidWorks XML error (2)" and the like: the message of a failure in
  /// an output format (7, 10, 11 or 12) and database kind at a step.
  static FXString errorMessage(int outputFormat, int databaseFormat, int step);
};
