// What the two plot windows share.
#include "plot/PlotWindowCommon.h"

#include "base/AtomicFileWriter.h"
#include "catalog/DefinePropNames.h"
#include "utilities/Utilities_voru.h"
#include "widgets/FallbackFont.h"

// Carries out steps common to the plot windows and keeps no state: the options, widgets and
// renderer all come from the caller. Fonts and axis checks are prepared around a drawing, while an
// image goes out through saveOrCopy. saveWhenDialogIsGone writes nothing itself; it arms a timer,
// and the target's handler for that timer has to start the save.
FXFont* PlotWindowCommon::makePlotFont(FXApp* app, int points, int scale) {
  FXFontDesc desc;
  app->getNormalFont()->getFontDesc(desc);
  // Clamped before scaling, so the limits apply to the size the user chose and not to the enlarged
  // one.
  points = FXCLAMP(PlotOptions::SMALLEST_FONT_SIZE, points, PlotOptions::LARGEST_FONT_SIZE);
  // 10 points at scale 3 give 300. The field has 16 bits, so at 72 points the scale may go up to
  // 91 (65520).
  desc.size = (FXushort)(scale * points * 10);  // tenths of a point
  return FallbackFont::make(app, desc);
}

void PlotWindowCommon::saveOrCopy(FXWindow* owner, UIColorsStruct colors, MakePlotImage* renderer, int width,
                                  int height, const PlotOptions& options, bool toFile) {
  if (!renderer) return;
  const int scale = options.imageScaleFactor() < 1 ? 1 : options.imageScaleFactor();
  // Filled in by the file branch only; still 0 after a failure, it means no system reason is known
  // and the plain message is shown.
  int errorNumber = 0;
  const bool done = toFile ? renderer->saveImage(options.plotFilePath, width, height, scale, &errorNumber)
                           : renderer->copyImage(width, height, scale);
  if (done) return;
  FXString message;
  message.format("File \"%s\" could not be written, try a different name.", options.plotFilePath.text());
  // A write the system refused says why (a full disk, the file-size limit).
  if (toFile)
    Utilities_voru::ThemedMessageBox(
        owner, colors, "File error",
        errorNumber ? AtomicFileWriter::failureText(errorNumber, message, "picture", options.plotFilePath) : message);
  else
    Utilities_voru::ThemedMessageBox(owner, colors, "Clipboard error", "Unknown error when copying data to clipboard.");
}

void PlotWindowCommon::saveWhenDialogIsGone(FXApp* app, FXObject* target, FXSelector timer, long long delayNs) {
  app->flush();
  app->runWhileEvents();
  app->flush();
  app->addTimeout(target, timer, FoxCompat::timeoutMs(delayNs));
}

void PlotWindowCommon::showImageScale(PlotOptions& options, std::vector<FXRadioButton*>& radios,
                                      FXMenuTitle* saveTitle) {
  // A reference, so an index out of range is also corrected in the caller's options before it
  // selects the caption's factor.
  int& index = options.imageOutputScaleFactorIndex;
  if (index < 0 || index >= PlotOptions::NUM_IMAGE_SCALE_FACTORS) index = 0;
  for (size_t i = 0; i < radios.size(); ++i) radios[i]->setCheck((int)i == index);
  FXString caption;
  saveTitle->setText(caption.format("Save (%dx)", PlotOptions::IMAGE_SCALE_FACTORS[index]));
}

void PlotWindowCommon::enableYAxisChecks(const MakePlotImage* renderer, int property, int yScaling,
                                         FXCheckButton* invert, FXCheckButton* startsAtZero) {
  bool xLog = false, yLog = yScaling != PlotOptions::AXIS_LINEAR;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  if (renderer) {
    renderer->getAxisTypes(xLog, yLog);
    renderer->getAxisMinMax(xMin, xMax, yMin, yMax);
  }
  // Only the enabled state changes here; the tick and the stored option stay as they were.
  if (DefinePropNames::allowInvertedYscale(property, yMin, yMax, yLog)) invert->enable();
  else invert->disable();
  if (DefinePropNames::allowZeroYscale(yLog, yMin, yMax)) startsAtZero->enable();
  else startsAtZero->disable();
}
