// How large the program font may be on this screen: as large as keeps the
// tallest of the main window's menus within the screen's height.
#include "app/Voru.h"

#include "app/ProgramFontFit.h"
#include "widgets/FallbackFont.h"
#include "widgets/FontSelector_zrk1.h"

FXushort Voru::largestFontSizeForScreen(const FXFontDesc& face) {
  const int lineHeight = getApp()->getNormalFont()->getFontHeight();
  // The menus whose length the user's data do not change.
  FXMenuPane* const panes[] = {fileMenu,          materialsMenu,       searchMenu, optionsMenu,
                               userMaterialsMenu, solidWorksZadarMenu, helpMenu};
  ProgramFontFit::TallestMenu tallest{0, 0};
  for (FXMenuPane* pane : panes) {
    if (!pane || pane->getDefaultHeight() <= tallest.height) continue;
    tallest = {pane->getDefaultHeight(), 0};
    for (FXWindow* item = pane->getFirst(); item; item = item->getNext())
      if (item->shown() && item->getDefaultHeight() >= lineHeight) ++tallest.textLines;
  }
  auto lineHeightOf = [&](FXushort tenths) {
    FXFontDesc desc = face;
    desc.size = tenths;
    FXFont font(getApp(), desc);
    FallbackFont::create(&font);
    return font.getFontHeight();
  };
  return ProgramFontFit::largestSize(tallest, lineHeight, getRoot()->getHeight(), FontSelector_zrk1::SMALLEST_SIZE,
                                     FontSelector_zrk1::LARGEST_SIZE, lineHeightOf);
}
