// Steps the user takes in the user-material editor, shared by the window
// tests of the main window's User Materials commands.
#pragma once

#include "support/GuiTestSupport.h"
#include "usermats/AddMaterial.h"

namespace UserMatEditorSteps {

constexpr int CONDUCTIVITY = 1;

/// The property's radio checked and its message sent, as a click does.
inline void chooseProperty(AddMaterial* editor, int property) {
  FXRadioButton* radio = editor->getPropertyRadio(property);
  radio->setCheck(true);
  editor->handle(radio, FXSEL(SEL_COMMAND, AddMaterial::ID_PROPERTY), (void*)(FXival)1);
}

/// Thermal conductivity chosen, 10 at 300 K and 12 at 400 K typed into the
/// table of the phase shown, and "Save dataset".
inline void saveConductivity(AddMaterial* editor) {
  chooseProperty(editor, CONDUCTIVITY);
  const char* cells[2][2] = {{"300", "10"}, {"400", "12"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) editor->getDataTable()->setItemText(r, c, cells[r][c]);
  editor->handle(editor, FXSEL(SEL_COMMAND, AddMaterial::ID_SAVE_DATA_SET), nullptr);
}

}  // namespace UserMatEditorSteps
