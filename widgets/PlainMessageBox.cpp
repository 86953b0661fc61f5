/*
 * Shows a modal message box and waits for the answer. Both public calls go through run(), which
 * makes the texts drawable, fits the message to the screen, applies a complete theme and executes
 * the box. The box is centred over its owner, or on the screen when there is none.
 */
#include "widgets/PlainMessageBox.h"

#include <memory>

#include "widgets/ChangeWidgetColors.h"
#include "widgets/ScreenTextFit.h"
#include "widgets/WidgetIcons.h"

namespace {

const FXuint DECORATIONS = DECOR_TITLE | DECOR_BORDER | DECOR_MENU;

FXuint run(FXApp* app, FXWindow* owner, const FXString& caption, const FXString& text,
           const unsigned char* iconGif, FXuint buttons, const UIColorsStruct& colors) {
  // The box gets only a plain pointer to the icon, so the icon is declared first and outlives it.
  std::unique_ptr<FXIcon> icon(WidgetIcons::make(app, iconGif));
  // Lines a screen holds, whatever the text quotes.
  const FXString title = FoxCompat::drawableText(caption),
                 message = FoxCompat::labelText(ScreenTextFit::fit(app, app->getNormalFont(), FoxCompat::drawableText(text)));
  std::unique_ptr<FXMessageBox> box(
      owner ? new FXMessageBox(owner, title, message, icon.get(), buttons | DECORATIONS)
            : new FXMessageBox(app, title, message, icon.get(), buttons | DECORATIONS));
  if (PlainMessageBox::hasTheme(colors)) ChangeWidgetColors::changeWidgetColors(box.get(), colors);
  const FXuint answer = box->execute(owner ? PLACEMENT_OWNER : PLACEMENT_SCREEN);
  box.reset();
  return answer;
}

}  // namespace

bool PlainMessageBox::hasTheme(const UIColorsStruct& colors) {
  // Zero means not set, and one unset colour turns the theme off. Black made with FXRGB still
  // counts as set, because its alpha bits are not zero.
  return colors.windowBackgroundColor && colors.widgetBackgroundColor && colors.widgetShadowColor &&
         colors.widgetHiliteColor;
}

void PlainMessageBox::information(FXWindow* owner, const FXString& caption, const FXString& text,
                                  const UIColorsStruct& colors) {
  FXApp* app = owner ? owner->getApp() : FXApp::instance();
  run(app, owner, caption, text, WidgetIcons::INFO_ICON, MBOX_OK, colors);
}

bool PlainMessageBox::question(FXApp* app, FXWindow* owner, const FXString& caption,
                               const FXString& text, const UIColorsStruct& colors) {
  // A given `app` wins, then the owner's, then the global instance.
  if (!app) app = owner ? owner->getApp() : FXApp::instance();
  // Any answer other than the Yes button counts as No.
  return run(app, owner, caption, text, WidgetIcons::QUESTION_ICON, MBOX_YES_NO, colors) ==
         MBOX_CLICKED_YES;
}
