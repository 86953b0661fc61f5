// Loading the database behind the splash screen.
#include "app/LoadMaterials.h"

void LoadMaterials::setDataSource(const LoadOrderFamily* families, int numFamilies,
                                  ClassLookup lookup) {
  loader.setDataSource(families, numFamilies, lookup);
}

MaterialDatabase LoadMaterials::loadMaterialData(const ListBoxStruct* definitions) {
  runSplashScreen();
  loader.setProgressListener([this](long percent) { splashScreenAnimationTimer(percent); });
  MaterialDatabase db = loader.load(definitions);
  loader.setProgressListener(nullptr);
  splashScreenAnimationTimer(true, 100L);
  return db;
}

FXString LoadMaterials::getCountLabelText(const FXString& title, int count) {
  FXString number;
  number.format(" (%d)", count);
  return title + number;
}
