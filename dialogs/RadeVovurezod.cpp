// The temperature converter dialog.
#include "dialogs/RadeVovurezod.h"

// clang-format off
FXDEFMAP(RadeVovurezod) RadeVovurezodMap[] = {
    FXMAPFUNC(SEL_COMMAND, RadeVovurezod::ID_CLEAR_ALL, RadeVovurezod::onCmdClearAll),
    FXMAPFUNCS(SEL_COMMAND, RadeVovurezod::ID_KELVIN, RadeVovurezod::ID_RANKINE,
               RadeVovurezod::onCmdConvertTemps),
};
// clang-format on

FXIMPLEMENT(RadeVovurezod, FXDialogBox, RadeVovurezodMap, ARRAYNUMBER(RadeVovurezodMap))

namespace {

const int FIELD_COLUMNS = 15;

}  // namespace

RadeVovurezod::RadeVovurezod(FXWindow* owner)
    : FXDialogBox(owner, "TC", DECOR_TITLE | DECOR_MINIMIZE | DECOR_CLOSE, 10, 10, 0, 0, 0, 0, 0,
                  0, 0, 0) {
  FXVerticalFrame* frame =
      new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 10, 10, 4, 4);
  // Screen order: Fahrenheit, Celsius, Rankine, kelvin.
  const TemperatureConverter::Scale rows[] = {TemperatureConverter::FAHRENHEIT,
                                              TemperatureConverter::CELSIUS,
                                              TemperatureConverter::RANKINE,
                                              TemperatureConverter::KELVIN};
  const char* const names[TemperatureConverter::NUM_SCALES] = {"K", "C", "F", "R"};
  for (TemperatureConverter::Scale scale : rows) {
    FXHorizontalFrame* row = new FXHorizontalFrame(frame, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
    fields[scale] = new FXTextField(row, FIELD_COLUMNS, this, ID_KELVIN + scale,
                                    TEXTFIELD_REAL | FRAME_SUNKEN | FRAME_THICK);
    fields[scale]->setJustify(JUSTIFY_CENTER_X);  // the constructor cannot centre
    labels[scale] = new FXLabel(row, names[scale], nullptr, LAYOUT_CENTER_Y);
  }
  new FXButton(frame, "Clear", nullptr, this, ID_CLEAR_ALL, BUTTON_NORMAL | LAYOUT_CENTER_X);
}

void RadeVovurezod::create() {
  FXDialogBox::create();
  fields[TemperatureConverter::FAHRENHEIT]->setFocus();
}

long RadeVovurezod::onCmdConvertTemps(FXObject*, FXSelector sel, void*) {
  const int id = FXSELID(sel);
  if (id < ID_KELVIN || id > ID_RANKINE) return 1;
  const TemperatureConverter::Scale from = (TemperatureConverter::Scale)(id - ID_KELVIN);
  const double value = FoxCompat::toDouble(fields[from]->getText());
  double values[TemperatureConverter::NUM_SCALES];
  if (!TemperatureConverter::convert(from, value, values)) return 1;
  for (int s = 0; s < TemperatureConverter::NUM_SCALES; ++s)
    fields[s]->setText(TemperatureConverter::formatValue(values[s]));
  return 1;
}

long RadeVovurezod::onCmdClearAll(FXObject*, FXSelector, void*) {
  for (FXTextField* field : fields) field->setText("");
  return 1;
}
