// Message boxes and the bold font.
#include "utilities/Utilities_voru.h"

#include "utilities/MessageBoxIcons.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/FallbackFont.h"
#include "widgets/ScreenTextFit.h"

int Utilities_voru::ThemedMessageBox(FXWindow* owner, UIColorsStruct colors,
                                     MessageBoxIconTypes icon, int buttons, FXString title,
                                     FXString message) {
  FXApp* app = owner->getApp();
  FXIcon* kindIcon = MessageBoxIcons::makeKind(app, icon);
  FXIcon* programIcon = MessageBoxIcons::makeProgramIcon(app);
  // A quoted name of any length still leaves the box and its OK button on the screen.
  const FXString lines = ScreenTextFit::fit(app, app->getNormalFont(), FoxCompat::drawableText(message));
  FXMessageBox* box = new FXMessageBox(owner, FoxCompat::drawableText(title), FoxCompat::labelText(lines), kindIcon,
                                       (FXuint)buttons | DECOR_TITLE | DECOR_BORDER | DECOR_MENU);
  box->setMiniIcon(programIcon);
  ChangeWidgetColors::changeWidgetColors(box, colors);
  int answer = (int)box->execute(PLACEMENT_OWNER);
  // A close request of the window manager ends the box without a button.
  if (answer == 0) answer = MBOX_CLICKED_CANCEL;
  delete box;
  delete kindIcon;
  delete programIcon;
  return answer;
}

int Utilities_voru::ThemedMessageBox(FXWindow* owner, UIColorsStruct colors, FXString title,
                                     FXString message) {
  return ThemedMessageBox(owner, colors, INFORMATION_ICON, MBOX_OK, title, message);
}

int Utilities_voru::ThemedMessageBox(FXWindow* owner, UIColorsStruct colors, int buttons,
                                     FXString title, FXString message) {
  return ThemedMessageBox(owner, colors, INFORMATION_ICON, buttons, title, message);
}

FXFont* Utilities_voru::getBoldFont(FXApp* app) {
  FXFontDesc description;
  app->getNormalFont()->getFontDesc(description);
  description.weight = FXFont::Bold;
  return FallbackFont::make(app, description);
}
