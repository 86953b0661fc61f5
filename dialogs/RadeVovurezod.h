// A small dialog that converts a temperature between kelvin, Celsius,
// Fahrenheit and Rankine ("TC").  Enter in a field, or leaving a changed
// field, fills the other three.  Every temperature-converter command of the
// program (main window, data sheet, Larson-Miller form, Search/Report)
// opens it through run().
#pragma once

#include "dialogs/TemperatureConverter.h"
#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class RadeVovurezod : public FXDialogBox {
  FXDECLARE(RadeVovurezod)

protected:
  RadeVovurezod() {}

public:
  enum {
    ID_KELVIN = FXDialogBox::ID_LAST + 1,  // the four fields, in the order of
    ID_CELSIUS,                            // TemperatureConverter::Scale
    ID_FAHRENHEIT,
    ID_RANKINE,
    ID_CLEAR_ALL,
    ID_LAST
  };

  explicit RadeVovurezod(FXWindow* owner);
  virtual ~RadeVovurezod() {}
  /// Runs the converter modally over the owner, in the owner's colours.
  static void run(FXWindow* owner, const UIColorsStruct& colors);
  /// Also gives the Fahrenheit field the keyboard focus (a text field takes
  /// it only once it exists on the display).
  virtual void create();

  long onCmdConvertTemps(FXObject* sender, FXSelector sel, void* ptr);
  long onCmdClearAll(FXObject* sender, FXSelector sel, void* ptr);

  FXTextField* getField(TemperatureConverter::Scale scale) const { return fields[scale]; }

private:
  FXColor fieldBackground = 0;  ///< a field's colour while it holds no refused text
  FXTextField* fields[TemperatureConverter::NUM_SCALES] = {};
  FXLabel* labels[TemperatureConverter::NUM_SCALES] = {};
};
