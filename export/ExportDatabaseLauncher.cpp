/*
 * Runs the property selection dialog for one material and keeps its sheet flag and window size
 * afterwards, while step tells the caller which stage was reached.
 */
#include "export/ExportDatabaseLauncher.h"

#include <memory>

void ExportDatabaseLauncher::addMaterial(FXTopWindow* owner, const Material& material, int outputFormat,
                                         int databaseFormat, UIColorsStruct colors, int* step) {
  *step = BUILDING;
  std::unique_ptr<MultiplePropOutput> dialog(
      new MultiplePropOutput(owner, material, databaseFormat, colors, formatting, unicodeSymbols));
  *step = HANDING_OVER;
  // Works on a copy, so the output format of this run does not change the stored setup.
  MultiplePropOutput::Setup s = setup;
  s.outputFormat = outputFormat;
  dialog->setData(s);
  *step = RUNNING;
  dialog->execute(PLACEMENT_OWNER);
  *step = READING_BACK;
  int width = 0, height = 0;
  dialog->getData(&setup.sheetFlag, &width, &height);
  if (setup.options) {
    setup.options->multiplePropOutput_w = width;
    setup.options->multiplePropOutput_h = height;
  }
}
