/*
 * Walks a window tree depth first and replaces the text of matching widgets in place, with the
 * catalogue doing the conversion; the UnitsNamesEnums form forwards to the same walk.
 */
#include "widgets/UnitNameWidgets.h"

#include <cstring>

#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserLabelsUnitNames.h"

void UnitNameWidgets::replaceASCIIWithUnicodeInUnitNames(FXWindow* window) {
  if (!window) return;
  const char* name = window->getClassName();
  // FXRadioButton derives from FXLabel, so one cast serves both; FXGroupBox does not and needs its
  // own branch.
  if (!std::strcmp(name, "FXLabel") || !std::strcmp(name, "FXRadioButton")) {
    FXLabel* label = static_cast<FXLabel*>(window);
    label->setText(UserLabelsUnitNames::replaceASCIIWithUnicodeInUnitNames(label->getText()));
  } else if (!std::strcmp(name, "FXGroupBox")) {
    FXGroupBox* box = static_cast<FXGroupBox*>(window);
    box->setText(UserLabelsUnitNames::replaceASCIIWithUnicodeInUnitNames(box->getText()));
  }
  for (FXWindow* child = window->getFirst(); child; child = child->getNext())
    replaceASCIIWithUnicodeInUnitNames(child);
}

// The window form of the catalogue's unit-name rendering lives here, with
// the widgets it walks.
void UnitsNamesEnums::replaceASCIIWithUnicodeInUnitNames(FXWindow* window) {
  UnitNameWidgets::replaceASCIIWithUnicodeInUnitNames(window);
}
