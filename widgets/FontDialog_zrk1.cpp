/*
 * Wraps a FontSelector_zrk1 in a dialog and connects its buttons to the dialog's own accept and
 * cancel commands. Accepting passes through onCmdAccept(), which lets the selector take a typed
 * size first.
 */
#include "widgets/FontDialog_zrk1.h"

#include "widgets/ChangeWidgetColors.h"

FXDEFMAP(FontDialog_zrk1) FontDialog_zrk1Map[] = {
    FXMAPFUNC(SEL_COMMAND, FXDialogBox::ID_ACCEPT, FontDialog_zrk1::onCmdAccept),
};

FXIMPLEMENT(FontDialog_zrk1, FXDialogBox, FontDialog_zrk1Map, ARRAYNUMBER(FontDialog_zrk1Map))

FontDialog_zrk1::FontDialog_zrk1(FXWindow* owner, const FXString& title, FXuint options, FXint x,
                                 FXint y, FXint w, FXint h)
    : FXDialogBox(owner, title, options | DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE | DECOR_CLOSE, x,
                  y, w, h, 0, 0, 0, 0, 4, 4) {
  fontbox = new FontSelector_zrk1(this, nullptr, 0, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  fontbox->acceptButton()->setTarget(this);
  fontbox->acceptButton()->setSelector(FXDialogBox::ID_ACCEPT);
  fontbox->cancelButton()->setTarget(this);
  fontbox->cancelButton()->setSelector(FXDialogBox::ID_CANCEL);
}

void FontDialog_zrk1::setColors(const UIColorsStruct& colors) {
  ChangeWidgetColors::changeWidgetColors(this, colors);
  // The selector is also given the colours itself, besides being recoloured as a child.
  fontbox->setColors(colors);
}

void FontDialog_zrk1::save(FXStream& store) const {
  FXDialogBox::save(store);
  store << fontbox;
}

// Reads in the order save() writes: the base class, then the selector.
void FontDialog_zrk1::load(FXStream& store) {
  FXDialogBox::load(store);
  store >> fontbox;
}

void FontDialog_zrk1::hide() { FXTopWindow::hide(); }

long FontDialog_zrk1::onCmdAccept(FXObject* sender, FXSelector sel, void* ptr) {
  // Returning before the base handler, which would close the dialog, lets the user correct the
  // size.
  if (!fontbox->takeTypedSize()) return 1;
  return FXDialogBox::onCmdAccept(sender, sel, ptr);
}
