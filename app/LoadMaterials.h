// The start-up loader as the program runs it: the splash screen shows the
// progress of the database loader while it fills the material array.
#pragma once

#include "app/SplashProgress.h"
#include "base/FoxCompat.h"
#include "loader/DatabaseLoader.h"

class LoadMaterials {
public:
  /// Stores what the splash needs; builds no window yet.  The splash is
  /// shown only when showSplash is nonzero, and is centred on the saved
  /// main-window rectangle once loading begins.
  LoadMaterials(FXApp* app, unsigned char showSplash, int mainWindowX, int mainWindowY,
                int mainWindowWidth, int mainWindowHeight, long expectedCount,
                FXString versionMajor, FXString versionMinor);

  /// Closes the splash screen.
  ~LoadMaterials();

  /// Number of list boxes that the database fills (the user-material list,
  /// id 100, is filled elsewhere).
  static constexpr int NUM_DATABASE_LIST_BOXES = MaterialDatabase::NUM_DATABASE_LIST_BOXES;

  /// Loads the database behind the splash screen (see DatabaseLoader::load;
  /// `definitions` gives each list box's class) and closes the splash's
  /// progress with the finished state.
  MaterialDatabase loadMaterialData(const ListBoxStruct* definitions);

  /// The title of a list box followed by its number of materials: "Iron alloys (642)".
  static FXString getCountLabelText(const FXString& title, int count);

  typedef DatabaseLoader::ClassLookup ClassLookup;

  /// Loads from another load order and class source (for tests).
  void setDataSource(const LoadOrderFamily* families, int numFamilies, ClassLookup lookup);

  /// Builds, shows and first draws the splash (when it is wanted).
  void runSplashScreen();

  /// Progress update: shows percent (capped at 100) when more than 100 ms
  /// of processor time have passed since the last redraw.
  void splashScreenAnimationTimer(long percent);

  /// With done false the progress update; with done true the finished state.
  void splashScreenAnimationTimer(bool done, long percent);

  /// Releases the splash window, its fonts and its image; safe to repeat.
  void cleanUpSplashScreen();

  /// Replaces the processor clock that paces the redraws (for tests).
  void setProcessorClock(SplashProgress::ProcessorClock clock) {
    progress.setProcessorClock(clock);
  }

  /// The splash window, or null when none is shown.
  FXMainWindow* getSplashWindow() const { return splashWindow; }

  /// The text of the loading line, empty when no splash is shown.
  FXString getLoadingLineText() const;

private:
  LoadMaterials(const LoadMaterials&) = delete;
  LoadMaterials& operator=(const LoadMaterials&) = delete;

  void redrawSplash();
  void pumpSplashEvents();

  DatabaseLoader loader;
  unsigned char showSplash;
  int mainWindowWidth;
  int mainWindowHeight;
  int mainWindowX;
  int mainWindowY;
  SplashProgress progress;
  FXApp* app;
  FXString loadingText;
  FXString versionText;
  bool centerSplashScreen;
  FXMainWindow* splashWindow;
  FXFont* largeFont;
  FXFont* smallFont;
  FXColor* splashPixels;
  FXImage* splashImage;
  FXLabel* loadingLabel;
  FXLabel* rightVersionLabel;
  FXLabel* leftVersionLabel;
  FXImageView* logoView;
  FXHorizontalFrame* topRowFrame;
  FXVerticalFrame* outerFrame;
  FXVerticalFrame* middleFrame;
  FXVerticalFrame* innerFrame;
  FXVerticalFrame* lowerFrame;
};
