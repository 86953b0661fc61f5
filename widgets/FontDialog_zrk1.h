// The modal dialog in which the user picks the program's font.
#pragma once

#include "widgets/FontSelector_zrk1.h"

class FontDialog_zrk1 : public FXDialogBox {
  FXDECLARE(FontDialog_zrk1)

 protected:
  FontDialog_zrk1() {}
  FontSelector_zrk1* fontbox = nullptr;

 public:
  FontDialog_zrk1(FXWindow* owner, const FXString& title, FXuint options = 0, FXint x = 0,
                  FXint y = 0, FXint w = 0, FXint h = 0);
  virtual ~FontDialog_zrk1() {}
  virtual void save(FXStream& store) const;
  virtual void load(FXStream& store);
  virtual void hide();

  /// A size typed and not entered is taken as Enter takes it first, or
  /// refused with the dialog kept open.
  long onCmdAccept(FXObject* sender, FXSelector sel, void* ptr);

  void setExampleText(const FXString& text) { fontbox->setExampleText(text); }
  void setUnicodeImage(FXIcon* icon) { fontbox->setUnicodeImage(icon); }
  void setFontDesc(const FXFontDesc& desc) { fontbox->setFontDesc(desc); }
  /// Recolours the dialog and its messages with the theme.
  void setColors(const UIColorsStruct& colors);
  /// The largest size offered, for the screen the program runs on.
  void setLargestSize(FXushort tenths) { fontbox->setLargestSize(tenths); }
  const FXFontDesc& getFontDesc() const { return fontbox->getFontDesc(); }
  FontSelector_zrk1* getFontSelector() const { return fontbox; }
};
