#include "app/CopyPasswordButton.h"

FXDEFMAP(CopyPasswordButton) CopyPasswordButtonMap[] = {
    FXMAPFUNC(SEL_COMMAND, CopyPasswordButton::ID_COPY, CopyPasswordButton::onCmdCopy),
};
FXIMPLEMENT(CopyPasswordButton, FXButton, CopyPasswordButtonMap,
            ARRAYNUMBER(CopyPasswordButtonMap))

CopyPasswordButton::CopyPasswordButton(FXComposite* parent, FXTextField* hiddenCarrier)
    : FXButton(parent, "Copy", nullptr, nullptr, 0, BUTTON_NORMAL | LAYOUT_CENTER_Y, 0, 0, 0, 0, 6,
               6, 2, 2),
      carrier(hiddenCarrier) {
  setTarget(this);
  setSelector(ID_COPY);
}

long CopyPasswordButton::onCmdCopy(FXObject*, FXSelector, void*) {
  carrier->selectAll();
  carrier->handle(this, FXSEL(SEL_COMMAND, FXTextField::ID_COPY_SEL), nullptr);
  return 1;
}
