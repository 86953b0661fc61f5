#include "app/UIForWebUpdates.h"

#include "app/CheckWebForUpdates.h"
#include "app/CopyPasswordButton.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "base/Utilities_zrk1.h"

namespace {

constexpr int MIN_CREDENTIAL_COLUMNS = 20;
constexpr int PROMPT_BUTTON_WIDTH = 100;
constexpr int PROMPT_BUTTON_HEIGHT = 30;

FXTextField* credentialField(FXComposite* parent, int columns, FXuint extra,
                             const FXString& text) {
  FXTextField* field = new FXTextField(parent, columns, nullptr, 0,
                                       TEXTFIELD_NORMAL | LAYOUT_CENTER_Y | extra, 0, 0, 0, 0, 2,
                                       2, 2, 2);
  field->setText(text, FALSE);
  return field;
}

}  // namespace

UIForWebUpdates::UIForWebUpdates() : colors(), openPage(&Utilities_zrk1::openWebSite) {}

const char* UIForWebUpdates::title() { return "Check for update"; }

FXString UIForWebUpdates::messageText(int status) {
  switch (status) {
  case CheckWebForUpdates::NO_SOCKET: return "Connection error (0) checking for update.";
  case CheckWebForUpdates::HOST_NOT_FOUND: return "Connection error (1) checking for update.";
  case CheckWebForUpdates::NO_CONNECTION:
    return "Connection error (2) checking for update.\n\nThis may not work over a VPN connection.";
  case CheckWebForUpdates::NO_SUCCESS_REPLY: return "Read error (3) checking for update.";
  case CheckWebForUpdates::NO_NEWER_VERSION: return "You have the current version.";
  default: return "Unknown error (6) checking for update.";
  }
}

bool UIForWebUpdates::isErrorStatus(int status) {
  return status != CheckWebForUpdates::NEWER_VERSION &&
         status != CheckWebForUpdates::NO_NEWER_VERSION;
}

FXString UIForWebUpdates::promptText(double webVersion, bool withCredentialsNote) {
  FXString text;
  text.format("A new version (v%.2lf) is available.\n\nClick \"OK\" to go to the download site.\n",
              webVersion);
  if (withCredentialsNote)
    text += "\n\"OK\" will open a browser and keep this window\nopen so you can copy your "
            "credentials. \"Close\"\nwill close this window\n";
  return text;
}

int UIForWebUpdates::credentialColumns(const FXString& userName, const FXString& password) {
  const int longer = FXMAX(userName.length(), password.length()) + 2;
  return FXMAX(longer, MIN_CREDENTIAL_COLUMNS);
}

int UIForWebUpdates::messageForUpdates(FXWindow* owner, FXString url, double webVersion,
                                       FXString userName, FXString password, bool showCredentials,
                                       int status, bool notify, UIColorsStruct theme) {
  Utilities_zrk1::assignUIColorsStruct(theme, &colors);
  downloadUrl = url;
  userEmailAddress = userName;
  if (status == CheckWebForUpdates::NEWER_VERSION) {
    promptForUpdate(owner, userName, password, webVersion, showCredentials);
  } else if (notify) {
    Utilities_voru::ThemedMessageBox(
        owner, colors,
        isErrorStatus(status) ? Utilities_voru::ERROR_ICON : Utilities_voru::INFORMATION_ICON,
        MBOX_OK, title(), messageText(status));
  }
  return 1;
}

void UIForWebUpdates::promptForUpdate(FXWindow* owner, const FXString& userName,
                                      const FXString& password, double webVersion,
                                      bool showCredentials) {
  FXDialogBox dialog(owner, title(), DECOR_TITLE | DECOR_BORDER, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  FXVerticalFrame* frame =
      new FXVerticalFrame(&dialog, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  new FXLabel(frame, promptText(webVersion, showCredentials), nullptr, JUSTIFY_LEFT, 0, 0, 0, 0, 2,
              2, 2, 2);
  FXTextField* userField = nullptr;
  if (showCredentials) {
    const int columns = credentialColumns(userName, password);
    FXMatrix* block = new FXMatrix(frame, 3, MATRIX_BY_COLUMNS, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
    new FXLabel(block, "Website username:", nullptr, LAYOUT_CENTER_Y, 0, 0, 0, 0, 2, 2, 2, 2);
    userField = credentialField(block, columns, 0, userName);
    new FXFrame(block, 0);
    new FXLabel(block, "Website password:", nullptr, LAYOUT_CENTER_Y, 0, 0, 0, 0, 2, 2, 2, 2);
    credentialField(block, columns, TEXTFIELD_READONLY | TEXTFIELD_PASSWD, password);
    FXTextField* carrier = credentialField(frame, columns, 0, password);
    carrier->hide();
    CopyPasswordButton* copy = new CopyPasswordButton(block, carrier);
    if (password.empty()) copy->disable();
    new FXLabel(frame, "", nullptr, JUSTIFY_LEFT, 0, 0, 0, 0, 2, 2, 2, 2);
  }
  FXHorizontalFrame* buttons =
      new FXHorizontalFrame(frame, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  const FXuint buttonOptions =
      FRAME_RAISED | FRAME_THICK | LAYOUT_CENTER_X | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT;
  new FXButton(buttons, "OK", nullptr, &dialog, FXDialogBox::ID_ACCEPT, buttonOptions, 0, 0,
               PROMPT_BUTTON_WIDTH, PROMPT_BUTTON_HEIGHT, 4, 4, 4, 4);
  new FXButton(buttons, "Close", nullptr, &dialog, FXDialogBox::ID_CANCEL, buttonOptions, 0, 0,
               PROMPT_BUTTON_WIDTH, PROMPT_BUTTON_HEIGHT, 4, 4, 4, 4);
  ChangeWidgetColors::changeWidgetColors(&dialog, colors);

  // With credentials the prompt comes back after each OK, so the user can go
  // on copying them into the page the browser shows.
  while (dialog.execute(PLACEMENT_OWNER)) {
    if (userField) userEmailAddress = userField->getText();
    onCmdOpenWebSite();
    if (!showCredentials) break;
  }
}

void UIForWebUpdates::onCmdOpenWebSite() {
  if (openPage) openPage(downloadUrl);
}
