/*
 * Builds the message for a failed database output from the format, the database kind and the step.
 */
#include "datasheet/DatabaseOutputLauncher.h"

#include "catalog/UserOptionsEnums.h"
#include "datasheet/DataSheetSelection.h"

FXString DatabaseOutputLauncher::errorMessage(int format, int database, int step) {
  using UO = UserOptionsEnums;
  // This text stays for a format that is not a database format. The two known ZADAR XML kinds must
  // be tested before the bare format, which would otherwise catch them too.
  const char* what = "Unknown database type error";
  if (format == UO::SOLIDWORKS_XML_FORMAT)
    what = "SolidWorks XML error";
  else if (format == UO::ZADAR_XML_FORMAT && database == DataSheetSelection::ZADAR_WB_12_DB)
    what = "ZADAR XML 12+ error";
  else if (format == UO::ZADAR_XML_FORMAT && database == DataSheetSelection::ZADAR_WB_10_11_DB)
    what = "ZADAR XML 10/11 error";
  else if (format == UO::ZADAR_XML_FORMAT)
    what = "ZADAR XML x error";
  else if (format == UO::FLOW_3D_FORMAT)
    what = "FLOW-3D error";
  else if (format == UO::ZADAR_CLASSIC_FORMAT)
    what = "ZADAR Classic error";
  FXString s;
  s.format("%s (%d)", what, step);
  return s;
}
