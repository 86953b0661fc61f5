/*
 * Composes the body of the error report from texts already resolved by the caller; it looks
 * nothing up and keeps no state.
 */
#include "utilities/MyErrorString.h"

FXString MyErrorString::getErrorStr(FXString message, int errorNumber, bool userMaterial,
                                    FXString datasetIdentifier,
                                    UserOptionsEnums::EquationOutputFormatTypes format,
                                    FXString materialName, FXString propertyName,
                                    FXString phaseName, FXString orientationName,
                                    FXString detail) const {
  FXString where;
  where.format(" (E%d)\n\n", errorNumber);
  FXString location;
  // The format is printf-like, so strings go in as text() pointers. The detail gets a line of its
  // own, and the identifier follows, indented by three spaces.
  location.format(
      "Material: \"%s\" %s\nProperty: \"%s\"\nPhase: \"%s\"\nOrientation: \"%s\"\n[format=%d]\n%s\n"
      "   %s\n",
      materialName.text(), userMaterial ? "(a user mat)" : "", propertyName.text(),
      phaseName.text(), orientationName.text(), (int)format, detail.text(),
      datasetIdentifier.text());
  // The message is joined on, not used as a format, so a percent sign in it stays as it is.
  return "\n\n" + message + where + location;
}
