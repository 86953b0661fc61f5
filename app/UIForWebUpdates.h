// What the user sees of an update check: a themed message for each way a
// check can end (only when the user asked for it), and for a newer version
// the prompt that opens the download page and offers the download area's
// user name and password for copying.
#pragma once

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class UIForWebUpdates {
public:
  /// Opens the download page; the desktop's browser unless a test sets another.
  using PageOpener = void (*)(const FXString& address);

  UIForWebUpdates();
  ~UIForWebUpdates() {}

  /// Shows the message of `status` (only with `notify`) or, for a newer
  /// version, the prompt (always).  Returns 1 when the box or prompt has
  /// been closed, at once when nothing is shown.
  int messageForUpdates(FXWindow* owner, FXString downloadUrl, double webVersion, FXString userName,
                        FXString password, bool showCredentials, int status, bool notify,
                        UIColorsStruct colors);
  /// The user name handed in, or the one in the prompt at its last OK.
  FXString getUserEmailAddress() const { return userEmailAddress; }

  void setPageOpener(PageOpener opener) { openPage = opener; }

  // ---- texts and sizes, without a display ----------------------------------
  /// The caption of every box and of the prompt.
  static const char* title();
  /// The message of a status other than 4; statuses outside 0 to 6 read as 6.
  static FXString messageText(int status);
  /// Status 5 is good news; every other status but 4 is an error.
  static bool isErrorStatus(int status);
  static FXString promptText(double webVersion, bool withCredentialsNote);
  /// Columns of both credential fields: the longer text plus 2, at least 20.
  static int credentialColumns(const FXString& userName, const FXString& password);

private:
  void promptForUpdate(FXWindow* owner, const FXString& userName, const FXString& password,
                       double webVersion, bool showCredentials);
  void onCmdOpenWebSite();

  UIColorsStruct colors;
  FXString downloadUrl;
  FXString userEmailAddress;
  PageOpener openPage;
};
