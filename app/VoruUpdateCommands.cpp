// The main window's About command, its web-site command and the update
// check: on the user's command, and silently at start-up every 30 days.
// The check runs off the event loop (UpdateCheckWorker); the window shows
// its answer when it comes and stays usable meanwhile.
#include <cstdlib>
#include <ctime>

#include "app/AboutWindow.h"
#include "app/CheckWebForUpdates.h"
#include "app/UIForWebUpdates.h"
#include "app/UpdateCheckSchedule.h"
#include "app/UpdateCheckWorker.h"
#include "utilities/Utilities_voru.h"
#include "app/Voru.h"
#include "app/VoruDataDirectory.h"
#include "base/Utilities_zrk1.h"

namespace {

// The download area's password is a secret of the user's: it is never kept
// in the settings file, and comes from the environment when the user has set it.
constexpr const char* DOWNLOAD_PASSWORD_VARIABLE = "VORU_DOWNLOAD_PASSWORD";

FXString downloadAreaPassword() {
  const char* value = std::getenv(DOWNLOAD_PASSWORD_VARIABLE);
  return value ? FXString(value) : FXString();
}

// An address read from the settings file, as a message shows it: short enough to draw.
constexpr int SHOWN_ADDRESS_LENGTH = 200;
FXString shownAddress(const FXString& address) {
  const FXString valid = FoxCompat::validUtf8(address);
  if (valid.length() <= SHOWN_ADDRESS_LENGTH) return valid;
  return FoxCompat::utf8Prefix(valid, SHOWN_ADDRESS_LENGTH) + "...";
}

// How often the window looks whether the answer of a check has come.
constexpr long long ANSWER_LOOK_NS = 50000000LL;

double runningVersion() {
  return FoxCompat::toDouble(VoruConstants::VERSION_MAJOR) +
         0.01 * FoxCompat::toDouble(VoruConstants::VERSION_MINOR);
}

}  // namespace

long Voru::onCmdAbout(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  AboutWindow about(this, getUIColors());
  about.setData(settings.readLocalUserMatFile, getPathToRemoteUserMatCompletePathName(),
                windowTitle, settings.outputOptions.directoryForUserDataFilesStr,
                iniFilePathName, settings.pathToRemoteUserMatFile, settings.supportEmailAddress,
                settings.webSiteURL);
  about.execute(PLACEMENT_OWNER);
  return 1;
}

FXString Voru::getPathToRemoteUserMatCompletePathName() const {
  const FXString folder =
      settings.readLocalUserMatFile ? dataDirectory : settings.pathToRemoteUserMatFile;
  return VoruDataDirectory::fileIn(folder, VoruConstants::USER_MAT_FILE);
}

long Voru::onCmdOpenWebSite(FXObject*, FXSelector, void*) {
  const FXString& address = settings.webSiteURL;
  FXString why;
  if (address.empty())
    why = "No web site address is set (the <webSiteURL> line of the settings file), so no browser was opened.";
  else if (!Utilities_zrk1::isWebAddress(address))
    why.format("The web site address \"%s\" is not an http or https address, so no browser was opened.",
               shownAddress(address).text());
  else if (!Utilities_zrk1::openWebAddress(address))
    why = "No browser was opened: the desktop's opener xdg-open could not be started.";
  if (!why.empty()) Utilities_voru::ThemedMessageBox(this, getUIColors(), "Web site", why);
  return 1;
}

FXString Voru::getURLForUpdates() const {
  return settings.webSiteURL + VoruConstants::RELEASE_URL;
}

void Voru::setLastTimeUpdatesChecked(long* out) { *out = (long)std::time(nullptr); }

long Voru::onCmdCheckForUpdates(FXObject* sender, FXSelector, void*) {
  const bool notify = sender != nullptr;
  if (settings.webSiteHost.empty()) {
    // No web server is named in the settings: there is nothing to ask.
    if (notify)
      Utilities_voru::ThemedMessageBox(this, getUIColors(), Utilities_voru::ERROR_ICON, MBOX_OK,
                                       UIForWebUpdates::title(),
                                       "No web server is set for the update check.");
    return 1;
  }
  // A check under way answers this request too; from the menu it then says
  // whatever it finds.
  updateCheckNotifies = updateCheckNotifies || notify;
  if (updateCheck.busy()) return 1;
  updateCheckNotifies = notify;
  updateCheck.start(runningVersion(), settings.webSiteHost, VoruConstants::WEB_FILE_URL,
                    settings.webSitePort);
  getApp()->addTimeout(this, ID_UPDATE_CHECK_ANSWER_TIMER, FoxCompat::timeoutMs(ANSWER_LOOK_NS));
  return 1;
}

long Voru::onUpdateCheckAnswerTimer(FXObject*, FXSelector, void*) {
  UpdateCheckWorker::Answer answer;
  if (!updateCheck.takeAnswer(&answer)) {
    if (updateCheck.busy())
      getApp()->addTimeout(this, ID_UPDATE_CHECK_ANSWER_TIMER, FoxCompat::timeoutMs(ANSWER_LOOK_NS));
    return 1;
  }
  const bool notify = updateCheckNotifies;
  updateCheckNotifies = false;
  UIForWebUpdates messages;
  messages.messageForUpdates(this, getURLForUpdates(), answer.webVersion,
                             settings.usersEmailAddress_str, downloadAreaPassword(), true,
                             answer.status, notify, getUIColors());
  settings.usersEmailAddress_str = messages.getUserEmailAddress();
  if (UpdateCheckSchedule::completesCheck(answer.status))
    setLastTimeUpdatesChecked(&settings.lastTimeUpdatesChecked_secondsSince1970);
  return 1;
}

// The user's choice stamps the time, so the next start-up check comes no
// sooner than 30 days after it; the check state itself is the option.
long Voru::onCmdCheckForUpdatesEveryXDays(FXObject*, FXSelector, void*) {
  setLastTimeUpdatesChecked(&settings.lastTimeUpdatesChecked_secondsSince1970);
  return 1;
}

long Voru::onCmdCheckForUpdatesEvery30DaysTimer(FXObject*, FXSelector, void*) {
  checkForUpdatesEveryXDays(UpdateCheckSchedule::DAYS_BETWEEN_CHECKS);
  return 1;
}

void Voru::checkForUpdatesEveryXDays(int days) {
  long now = 0;
  setLastTimeUpdatesChecked(&now);
  if (UpdateCheckSchedule::isCheckDue((std::uint64_t)settings.lastTimeUpdatesChecked_secondsSince1970,
                                      (std::uint64_t)now, days))
    onCmdCheckForUpdates(nullptr, 0, nullptr);
}

long Voru::onCmdWebUpdatesStatus(FXObject*, FXSelector, void* data) {
  webUpdatesStatus = *static_cast<const int*>(data);
  return 1;
}

long Voru::onCmdWebVersionNumber(FXObject*, FXSelector, void* data) {
  webVersionNumber = *static_cast<const double*>(data);
  return 1;
}

long Voru::onCmdCheckWebUpdatesThreadEnded(FXObject*, FXSelector, void*) {
  if (webUpdatesStatus == CheckWebForUpdates::NEWER_VERSION) {
    UIForWebUpdates messages;
    messages.messageForUpdates(this, getURLForUpdates(), webVersionNumber,
                               settings.usersEmailAddress_str, downloadAreaPassword(), true,
                               webUpdatesStatus, true, getUIColors());
  }
  if (UpdateCheckSchedule::completesCheck(webUpdatesStatus))
    setLastTimeUpdatesChecked(&settings.lastTimeUpdatesChecked_secondsSince1970);
  return 1;
}
