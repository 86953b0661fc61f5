// The start-up loader: shows the splash screen with the loading progress
// while it fills the material array from the built-in data definitions.
#pragma once

#include "app/ListBoxStruct.h"
#include "app/LoadOrder.h"
#include "app/SplashProgress.h"
#include "data/DataClassRegistry.h"
#include "model/MaterialTypes.h"
#include "widgets/FoxCompat.h"

class Material;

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
  static constexpr int NUM_DATABASE_LIST_BOXES = 100;

  /// Fills the empty material array from the data definitions in the load
  /// order behind the splash screen, derives the atomic weights and phases
  /// of the elements, records the index range and material count of list
  /// boxes 0 to 99 and names every entry.  Outputs: atomicWeights and
  /// elementPhases (103 each), lastDatabaseIndex, and for list boxes 0 to
  /// 99 firstIndices, lastIndices, listBoxTypes and the title with the
  /// count on countLabels; any of the arrays may be null.
  void loadMaterialData(ListBoxStruct* listBoxes, FXArray<Material>& materials,
                        double* atomicWeights, int* elementPhases, long* lastDatabaseIndex,
                        long* firstIndices, long* lastIndices,
                        MaterialTypes::MatType* listBoxTypes, FXLabel** countLabels);

  /// The title of a list box followed by its number of materials: "Iron alloys (642)".
  static FXString getCountLabelText(const FXString& title, int count);

  /// Finds a data-definition class by name; null when it is not compiled in.
  typedef DataClassRegistry::AssignFunction (*ClassLookup)(const char* className);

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

  void reportProgress(long entriesWritten);
  void runClass(const LoadOrderFamily& family, int part, FXArray<Material>& materials,
                long* count, const double* atomicWeights);
  static void deriveElementValues(FXArray<Material>& materials, long numEntries,
                                  double* atomicWeights, int* elementPhases);
  static void nameEntries(ListBoxStruct& listBox, int listBoxId, FXArray<Material>& materials);

  unsigned char showSplash;
  int mainWindowWidth;
  int mainWindowHeight;
  int mainWindowX;
  int mainWindowY;
  long expectedCount;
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

  const LoadOrderFamily* loadOrder;
  int numLoadOrderFamilies;
  ClassLookup findClass;
};
