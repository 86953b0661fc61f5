// The temperature converter dialog.
#include "dialogs/RadeVovurezod.h"

#include "base/TypedNumber.h"
#include "widgets/ChangeWidgetColors.h"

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
// A typed number out of the converter's reach is marked as the options
// dialogs mark a refused field.
const FXColor REFUSED_FIELD_COLOR = FXRGB(255, 0, 0);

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
  // Indexed by scale value, not by screen position, so this order must follow the Scale enum.
  const char* const names[TemperatureConverter::NUM_SCALES] = {"K", "C", "F", "R"};
  for (TemperatureConverter::Scale scale : rows) {
    FXHorizontalFrame* row = new FXHorizontalFrame(frame, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0);
    // The scale is added to ID_KELVIN, which lets the handler recover it from the selector. Fields
    // and labels are likewise stored by scale, whatever row they appear in.
    fields[scale] = new FXTextField(row, FIELD_COLUMNS, this, ID_KELVIN + scale,
                                    TEXTFIELD_REAL | FRAME_SUNKEN | FRAME_THICK);
    fields[scale]->setJustify(JUSTIFY_CENTER_X);  // the constructor cannot centre
    labels[scale] = new FXLabel(row, names[scale], nullptr, LAYOUT_CENTER_Y);
  }
  new FXButton(frame, "Clear", nullptr, this, ID_CLEAR_ALL, BUTTON_NORMAL | LAYOUT_CENTER_X);
}

// Colours are applied before the modal loop starts, so the background saved later by the first
// conversion is already the themed one.
void RadeVovurezod::run(FXWindow* owner, const UIColorsStruct& colors) {
  RadeVovurezod dialog(owner);
  ChangeWidgetColors::changeWidgetColors(&dialog, colors);
  dialog.execute(PLACEMENT_DEFAULT);
}

void RadeVovurezod::create() {
  // The base class creates the windows first, so that the field exists on screen when it is given
  // the focus.
  FXDialogBox::create();
  fields[TemperatureConverter::FAHRENHEIT]->setFocus();
}

// FOX sends this command on Enter and also when an edited field loses the focus, since the fields
// are not made with TEXTFIELD_ENTER_ONLY.
long RadeVovurezod::onCmdConvertTemps(FXObject*, FXSelector sel, void*) {
  const int id = FXSELID(sel);
  if (id < ID_KELVIN || id > ID_RANKINE) return 1;
  const TemperatureConverter::Scale from = (TemperatureConverter::Scale)(id - ID_KELVIN);
  // Zero means no colour is saved yet. The colour has to be taken before any field is marked, or
  // red would be kept as the normal background.
  if (!fieldBackground) fieldBackground = fields[from]->getBackColor();
  // All fields are reset because the one marked earlier need not be the one now being converted.
  for (FXTextField* field : fields) field->setBackColor(fieldBackground);
  // An empty field counts as 0 in its own scale.
  const FXString typed = FXString(fields[from]->getText()).trim();
  double value = 0.0;
  if (!typed.empty() &&
      TypedNumber::read(typed, TemperatureConverter::TYPED_RANGE, &value) != TypedNumber::ACCEPTED) {
    fields[from]->setBackColor(REFUSED_FIELD_COLOR);
    // The refused text stays for correction, and the other fields keep their previous numbers.
    return 1;
  }
  double values[TemperatureConverter::NUM_SCALES];
  if (!TemperatureConverter::convert(from, value, values)) return 1;
  // The source field is rewritten too, so the typed text takes on the common format. setText does
  // not notify the target by default, so this starts no further conversion.
  for (int s = 0; s < TemperatureConverter::NUM_SCALES; ++s)
    fields[s]->setText(TemperatureConverter::formatValue(values[s]));
  return 1;
}

long RadeVovurezod::onCmdClearAll(FXObject*, FXSelector, void*) {
  for (FXTextField* field : fields) {
    field->setText("");
    // Before the first conversion no colour is saved, but no field has been marked either, so
    // there is nothing to restore.
    if (fieldBackground) field->setBackColor(fieldBackground);
  }
  return 1;
}
