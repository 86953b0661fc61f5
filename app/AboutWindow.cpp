#include "app/AboutWindow.h"

#include <ctime>

#include "utilities/SplashLogo.h"
#include "widgets/ChangeWidgetColors.h"
#include "base/Utilities_zrk1.h"

FXDEFMAP(AboutWindow) AboutWindowMap[] = {
    FXMAPFUNC(SEL_CLOSE, 0, AboutWindow::onCmdClose),
};
FXIMPLEMENT(AboutWindow, FXDialogBox, AboutWindowMap, ARRAYNUMBER(AboutWindowMap))

namespace {

constexpr int LOGO_VIEW_START_SIZE = 200;  // until the logo is in place
constexpr int NOTICE_LOGO_GAP = 16;        // keeps the long toolkit line off the logo
constexpr FXuint TEXT_LABEL = JUSTIFY_LEFT | ICON_BEFORE_TEXT | LAYOUT_FILL_X;
constexpr FXuint RULE = SEPARATOR_LINE | LAYOUT_FILL_X;

}  // namespace

AboutWindow::AboutWindow()
    : logoPixels(nullptr),
      logoImage(nullptr),
      logoView(nullptr),
      uiColors(),
      titleLabel(nullptr),
      noticeLabel(nullptr),
      directoryLabel(nullptr) {}

AboutWindow::AboutWindow(FXTopWindow* owner, UIColorsStruct colors)
    : FXDialogBox(owner, "About VORU",
                  DECOR_TITLE | DECOR_CLOSE | DECOR_BORDER | DECOR_SHRINKABLE | DECOR_STRETCHABLE,
                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      logoPixels(nullptr),
      logoImage(nullptr),
      logoView(nullptr),
      uiColors(),
      titleLabel(nullptr),
      noticeLabel(nullptr),
      directoryLabel(nullptr) {
  setIcon(owner->getIcon());
  FXVerticalFrame* frame = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0, 0, 0, 10,
                                               10, 10, 10, 0, 0);
  titleLabel = new FXLabel(frame, "", nullptr, TEXT_LABEL, 0, 0, 0, 0, 2, 2, 2, 2);
  new FXHorizontalSeparator(frame, RULE, 0, 0, 0, 0, 1, 1, 0, 0);
  FXHorizontalFrame* noticeRow =
      new FXHorizontalFrame(frame, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 10, 10, NOTICE_LOGO_GAP, 0);
  noticeLabel = new FXLabel(noticeRow, "", nullptr, TEXT_LABEL, 0, 0, 0, 0, 2, 2, 2, 2);
  logoView = new FXImageView(noticeRow, nullptr, nullptr, 0,
                             LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT | LAYOUT_CENTER_X |
                                 LAYOUT_CENTER_Y | HSCROLLING_OFF | VSCROLLING_OFF,
                             0, 0, LOGO_VIEW_START_SIZE, LOGO_VIEW_START_SIZE);
  directoryLabel = new FXLabel(frame, "", nullptr, JUSTIFY_LEFT | LAYOUT_FILL_X, 0, 0, 0, 0, 2, 2,
                               2, 2);
  new FXHorizontalSeparator(frame, RULE, 0, 0, 0, 0, 1, 1, 0, 0);
  new FXLabel(frame, " ", nullptr, ICON_BEFORE_TEXT, 0, 0, 0, 0, 2, 2, 2, 2);
  new FXButton(frame, "OK", nullptr, this, FXDialogBox::ID_CANCEL,
               BUTTON_INITIAL | BUTTON_DEFAULT | FRAME_RAISED | FRAME_THICK | LAYOUT_CENTER_X, 0, 0,
               0, 0, 32, 32, 2, 2);
  Utilities_zrk1::assignUIColorsStruct(colors, &uiColors);
  ChangeWidgetColors::changeWidgetColors(this, uiColors);
  setUp();
}

// The logo's white field takes the notice label's (themed) background, so
// the logo sits on the window.
void AboutWindow::setUp() {
  const FXColor key = noticeLabel->getBackColor();
  logoView->setWidth(SplashLogo::SIZE);
  logoView->setHeight(SplashLogo::SIZE);
  logoPixels = new FXColor[SplashLogo::NUM_PIXELS];
  SplashLogo::toPixels(SplashLogo::bytes(), key, logoPixels);
  // The image refers to the pixels without owning them (no IMAGE_OWNED).
  logoImage = new FXImage(getApp(), logoPixels, IMAGE_KEEP | IMAGE_SHMI | IMAGE_SHMP,
                          SplashLogo::SIZE, SplashLogo::SIZE);
  logoImage->create();
  logoView->setImage(logoImage);
}

AboutWindow::~AboutWindow() {
  if (logoView) logoView->setImage(nullptr);
  if (logoImage) {
    logoImage->destroy();
    delete logoImage;
    logoImage = nullptr;
  }
  delete[] logoPixels;
  logoPixels = nullptr;
}

FXString AboutWindow::toolkitLine() {
  FXString line;
  line.format("\nThis software uses the FOX Toolkit Library (%s) (v%d.%d.%d).",
              "http://www.fox-toolkit.org", (int)fxversion[0], (int)fxversion[1],
              (int)fxversion[2]);
  return line;
}

FXString AboutWindow::noticeText(int year, const FXString& webSite,
                                 const FXString& supportAddress) {
  FXString notice;
  notice.format("\nCopyright (c) 2009-%d WEXO Software, Inc.", year);
  if (!webSite.empty()) notice += "\nweb site: " + webSite;
  if (!supportAddress.empty()) notice += "\ne-mail: " + supportAddress;
  notice += "\n";
  notice += toolkitLine();
  return notice;
}

FXString AboutWindow::directoryText(bool useLocalFile, const FXString& userMatFilePath,
                                    const FXString& textFileDirectory,
                                    const FXString& settingsFilePath,
                                    const FXString& remoteFolder) {
  FXString text = "\nDirectory information:\n";
  text += "\n" + FXPath::name(settingsFilePath) + " directory: " +
          FXPath::directory(settingsFilePath);
  text += "\n\n" + FXPath::name(userMatFilePath) + " directory: ";
  if (useLocalFile)
    text += "local\n(" + userMatFilePath + ")";
  else if (!remoteFolder.empty())
    text += "remote\n(" + remoteFolder + ")";
  else
    text += "remote: not defined";
  text += "\n\nText file directory: " + textFileDirectory + "\n";
  return text;
}

void AboutWindow::setData(bool useLocalFile, FXString userMatFilePath, FXString title,
                          FXString textFileDirectory, FXString settingsFilePath,
                          FXString remoteFolder, FXString supportAddress, FXString webSite) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  titleLabel->setText(title);
  noticeLabel->setText(noticeText(local.tm_year + 1900, webSite, supportAddress));
  directoryLabel->setText(FoxCompat::labelText(
      directoryText(useLocalFile, userMatFilePath, textFileDirectory, settingsFilePath, remoteFolder)));
}

long AboutWindow::onCmdClose(FXObject*, FXSelector, void*) {
  handle(this, FXSEL(SEL_COMMAND, FXDialogBox::ID_CANCEL), nullptr);
  return 1;
}
