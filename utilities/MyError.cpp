/*
 * Builds a resizable dialog around one read-only text, the report of an internal error. The
 * constructor lays out the widgets and then fills the text from getReportText, which is static and
 * so gives the same report without a dialog. That function turns the material, property, phase and
 * orientation numbers into names, and MyErrorString sets them into the body. Names that cannot be
 * found stay "null", so a report comes out even for a null material.
 */
#include "utilities/MyError.h"

#include "utilities/MyErrorString.h"
#include "catalog/DefinePropNames.h"
#include "model/Material.h"

FXIMPLEMENT(MyError, FXDialogBox, nullptr, 0)

MyError::MyError(FXTopWindow* owner, FXString message, int errorNumber, const Material* material,
                 int property, int phase, int orientation,
                 UserOptionsEnums::EquationOutputFormatTypes format, FXString detail,
                 long lastBuiltInIndex, FXString supportAddress)
    : FXDialogBox(owner, FXString(), DECOR_TITLE | DECOR_BORDER | DECOR_RESIZE) {
  if (owner) setIcon(owner->getIcon());
  FXString title;
  title.format("Error %d", errorNumber);
  setTitle(title);

  FXVerticalFrame* content = new FXVerticalFrame(this, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXVerticalFrame* textFrame =
      new FXVerticalFrame(content, FRAME_GROOVE | LAYOUT_FILL_X | LAYOUT_FILL_Y);
  FXText* report = new FXText(textFrame, nullptr, 0, LAYOUT_FILL_X | LAYOUT_FILL_Y);
  report->setEditable(false);
  FXHorizontalFrame* buttons = new FXHorizontalFrame(content, LAYOUT_CENTER_X);
  // ID_ACCEPT goes to the dialog itself, whose FXDialogBox base ends the modal run; that is why
  // the class needs no message map of its own.
  new FXButton(buttons, "Close", nullptr, this, ID_ACCEPT,
               BUTTON_NORMAL | LAYOUT_FIX_WIDTH | LAYOUT_FIX_HEIGHT, 0, 0, 120, 30);

  report->setText(getReportText(message, errorNumber, material, property, phase, orientation,
                                format, detail, lastBuiltInIndex, supportAddress));
  setWidth(700);
  setHeight(500);
}

MyError::~MyError() {}

FXString MyError::getReportText(FXString message, int errorNumber, const Material* material,
                                int property, int phase, int orientation,
                                UserOptionsEnums::EquationOutputFormatTypes format,
                                FXString detail, long lastBuiltInIndex,
                                FXString supportAddress) {
  FXString materialName = "null", phaseName = "null", orientationName = "null";
  FXString identifier;
  bool userMaterial = false;
  if (material) {
    materialName = material->getFullName();
    // The comparison is strict: a material at lastBuiltInIndex itself still counts as built in.
    userMaterial = material->getMatArrayIndex() > lastBuiltInIndex;
    // The order of the tests matters: the property is asked for only when the material has it, and
    // the phase only when its number is in range. Otherwise ph is null and the phase and
    // orientation stay "null".
    const Phase* ph = (material->getAvailableProperty(property) && phase >= 0 &&
                       phase < Property::MAX_PHASES)
                          ? material->getProperty(property)->getPhase(phase)
                          : nullptr;
    if (ph) {
      phaseName = ph->getName();
      // A negative orientation takes the identifier from the phase and leaves the orientation name
      // "null". One at or above MAX_ORIENTATIONS, or one the phase lacks, leaves the identifier
      // empty.
      if (orientation < 0) {
        identifier = ph->getDatasetUniqueIdentifierStr();
      } else if (orientation < Phase::MAX_ORIENTATIONS) {
        if (const Orientation* o = ph->getOrientation(orientation)) {
          orientationName = o->getName();
          identifier = o->getDatasetUniqueIdentifierStr();
        }
      }
    }
  }
  const FXString propertyName = DefinePropNames::propName(DefinePropNames::MEDIUM_NAME, property);
  // The body begins with two newlines, so the tag stands alone on the first line.
  return "Linux: VORU" +
         MyErrorString().getErrorStr(message, errorNumber, userMaterial, identifier, format,
                                     materialName, propertyName, phaseName, orientationName,
                                     detail) +
         "\n" + "\nPlease copy this message and e-mail it to: " + supportAddress +
         " with the subject \"VORU error\"";
}
