// The splash screen of the start-up loader.
#include "app/LoadMaterials.h"
#include "utilities/SplashLogo.h"

// Builds, updates and removes the borderless splash window shown while the database loads.
// runSplashScreen() makes the logo image, the fonts, the nested frames and the labels, shows the
// window and asks for the first progress text. Later calls of splashScreenAnimationTimer() change
// the loading label, and an update that draws also runs the waiting events so that it reaches the
// screen. The pointers are the shared state: null means there is no splash, and
// cleanUpSplashScreen(), which the destructor calls, sets them back to null.
LoadMaterials::LoadMaterials(FXApp* app, unsigned char showSplash, int mainWindowX,
                             int mainWindowY, int mainWindowWidth, int mainWindowHeight,
                             long expectedCount, FXString versionMajor, FXString versionMinor)
    : loader(expectedCount),
      showSplash(showSplash),
      mainWindowWidth(mainWindowWidth),
      mainWindowHeight(mainWindowHeight),
      mainWindowX(mainWindowX),
      mainWindowY(mainWindowY),
      app(app),
      loadingText(" Loading database"),
      versionText("v" + versionMajor + "." + versionMinor),
      centerSplashScreen(true),
      splashWindow(nullptr),
      largeFont(nullptr),
      smallFont(nullptr),
      splashPixels(nullptr),
      splashImage(nullptr),
      loadingLabel(nullptr),
      rightVersionLabel(nullptr),
      leftVersionLabel(nullptr),
      logoView(nullptr),
      topRowFrame(nullptr),
      outerFrame(nullptr),
      middleFrame(nullptr),
      innerFrame(nullptr),
      lowerFrame(nullptr) {}

LoadMaterials::~LoadMaterials() { cleanUpSplashScreen(); }

void LoadMaterials::runSplashScreen() {
  // An existing window ends the call too, so a second call cannot overwrite the pointers and leak
  // the first set of widgets. With the splash turned off the pointers stay null, and the timer and
  // clean-up calls then do nothing.
  if (!showSplash || !app || splashWindow) return;
  splashWindow = new FXMainWindow(app, "VORU", nullptr, nullptr, DECOR_NONE, 0, 0, 0, 0, 4, 4, 4,
                                  4, 0, 0);
  const FXColor windowBackground = splashWindow->getBackColor();

  splashPixels = new FXColor[SplashLogo::NUM_PIXELS];
  // The logo is converted against the window's own background colour, so the window has to exist
  // before the pixels are made.
  SplashLogo::toPixels(SplashLogo::bytes(), windowBackground, splashPixels);
  // Without IMAGE_OWNED the image does not free the pixel array, which stays this object's to
  // delete.
  splashImage = new FXImage(app, splashPixels, IMAGE_KEEP | IMAGE_SHMI | IMAGE_SHMP,
                            SplashLogo::SIZE, SplashLogo::SIZE);
  splashImage->create();

  smallFont = new FXFont(app, "arial", 12, FXFont::Normal, FXFont::Straight,
                         FONTENCODING_DEFAULT, FXFont::NonExpanded, 0);
  smallFont->create();
  largeFont = new FXFont(app, "arial", 24, FXFont::Bold, FXFont::Straight,
                         FONTENCODING_DEFAULT, FXFont::NonExpanded, 0);
  largeFont->create();

  outerFrame = new FXVerticalFrame(splashWindow, FRAME_LINE | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0,
                                   0, 0, 0, 4, 4, 4, 4, 0, 0);
  middleFrame = new FXVerticalFrame(outerFrame, FRAME_LINE | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0,
                                    0, 0, 6, 6, 6, 6, 0, 0);
  innerFrame = new FXVerticalFrame(middleFrame, FRAME_NONE | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0);
  topRowFrame = new FXHorizontalFrame(innerFrame, FRAME_NONE | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0,
                                      0, 0, 0, 4, 4, 4, 4, 4, 4);
  // The frames show through their padding: 4 pixels of grey around the middle frame, then 6 of
  // black around the inner one.
  outerFrame->setBackColor(FoxCompat::fromARGB(0xff7d7d7d));
  middleFrame->setBackColor(FoxCompat::fromARGB(0xff000000));
  // Made after the top row because a vertical frame packs its children in the order they were
  // made: logo above, loading text below.
  lowerFrame = new FXVerticalFrame(innerFrame, FRAME_NONE | LAYOUT_FILL_X | LAYOUT_FILL_Y, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0);

  leftVersionLabel = new FXLabel(topRowFrame, versionText, nullptr, LABEL_NORMAL);
  leftVersionLabel->setPadTop(0);
  leftVersionLabel->setFont(smallFont);
  logoView = new FXImageView(topRowFrame, splashImage, nullptr, 0,
                             LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT | LAYOUT_CENTER_X |
                                 LAYOUT_CENTER_Y,
                             0, 0, SplashLogo::SIZE, SplashLogo::SIZE);
  // Same text and font as the left label, drawn in the background colour:
  // it balances the row so that the logo sits in the middle.
  rightVersionLabel = new FXLabel(topRowFrame, versionText, nullptr, LABEL_NORMAL);
  rightVersionLabel->setJustify(JUSTIFY_RIGHT);
  rightVersionLabel->setFont(smallFont);
  rightVersionLabel->setTextColor(windowBackground);
  loadingLabel = new FXLabel(lowerFrame, loadingText, nullptr, LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0,
                             0, 0);
  loadingLabel->setJustify(JUSTIFY_LEFT);
  loadingLabel->setFont(largeFont);

  // Sized for widestText(), not for the text now in the label, so that the window need not grow
  // with the percentage. The font must be created before it can measure text.
  splashWindow->resize(largeFont->getTextWidth(SplashProgress::widestText(loadingText)),
                       largeFont->getTextHeight(loadingText) + 184);
  splashWindow->create();
  splashWindow->show(PLACEMENT_SCREEN);

  progress.markRedrawn();
  // This call centres the window even when no redraw is due; the pump after it handles the events
  // of showing the window even if the call returned early.
  splashScreenAnimationTimer(0L);
  pumpSplashEvents();
}

void LoadMaterials::splashScreenAnimationTimer(long percent) {
  splashScreenAnimationTimer(false, percent);
}

void LoadMaterials::splashScreenAnimationTimer(bool done, long percent) {
  if (!loadingLabel) return;
  // The closing text skips the redraw check, so it appears however recently the label was drawn.
  if (done) {
    loadingLabel->setText(SplashProgress::doneText(loadingText));
    loadingLabel->repaint();
    loadingLabel->recalc();
    pumpSplashEvents();
    return;
  }
  const bool redraw = progress.redrawDue();
  // Done once: moves the window from where show() placed it to the middle of the main window's
  // rectangle. Later calls leave its position alone.
  if (centerSplashScreen) {
    splashWindow->position(
        SplashProgress::centredEdge(mainWindowX, mainWindowWidth, splashWindow->getWidth()),
        SplashProgress::centredEdge(mainWindowY, mainWindowHeight, splashWindow->getHeight()),
        splashWindow->getWidth(), splashWindow->getHeight());
    centerSplashScreen = false;
  }
  // A percentage that comes too soon is dropped, not stored; the next call that is due shows its
  // own.
  if (!redraw) return;
  loadingLabel->setText(SplashProgress::progressText(loadingText, percent));
  redrawSplash();
  pumpSplashEvents();
  progress.markRedrawn();
}

void LoadMaterials::redrawSplash() {
  FXWindow* const widgets[] = {loadingLabel, leftVersionLabel, rightVersionLabel,
                               logoView,     lowerFrame,       topRowFrame,
                               innerFrame,   middleFrame,      outerFrame};
  for (FXWindow* w : widgets) {
    // repaint() draws at once, while recalc() only marks the layout for later, so the caller has
    // to pump events afterwards.
    w->repaint();
    w->recalc();
  }
}

void LoadMaterials::pumpSplashEvents() {
  // Handles the events already waiting and returns when none is left, without entering the main
  // event loop. A splash window exists only if app was not null, so app needs no test.
  if (splashWindow) app->runModalWhileEvents(splashWindow);
}

FXString LoadMaterials::getLoadingLineText() const {
  return loadingLabel ? loadingLabel->getText() : FXString();
}

// Each pointer is tested before use and then set to null, so a second call, such as the
// destructor's after an earlier one, does nothing.
void LoadMaterials::cleanUpSplashScreen() {
  if (smallFont) {
    smallFont->destroy();
    delete smallFont;
    smallFont = nullptr;
  }
  if (largeFont) {
    largeFont->destroy();
    delete largeFont;
    largeFont = nullptr;
  }
  if (splashPixels) {
    delete[] splashPixels;
    splashPixels = nullptr;
  }
  if (splashImage) {
    splashImage->destroy();
    delete splashImage;
    splashImage = nullptr;
  }
  // The widgets belong to the splash window, which deletes them as it closes.
  loadingLabel = nullptr;
  rightVersionLabel = leftVersionLabel = nullptr;
  logoView = nullptr;
  topRowFrame = nullptr;
  outerFrame = middleFrame = innerFrame = lowerFrame = nullptr;
  if (splashWindow) {
    // false closes the window without notifying a target. Closing also deletes the window, so the
    // pointer is only dropped here.
    splashWindow->close(false);
    splashWindow = nullptr;
  }
}
