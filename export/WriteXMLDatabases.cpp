// The format vocabulary: property orders, the Workbench property kinds, the
// ZADAR Classic extensions and the file-dialog patterns.
#include "export/WriteXMLDatabases.h"

#include "base/FoxCompat.h"

const unsigned* WriteXMLDatabases::propertyOrder(int format, int* count) {
  switch (format) {
    case SOLIDWORKS_DB: *count = NUM_SOLIDWORKS_PROPERTY_ORDER; return SOLIDWORKS_PROPERTY_ORDER;
    case ZADAR_CLASSIC_DB: *count = NUM_ZADAR_CLASSIC_PROPERTY_ORDER; return ZADAR_CLASSIC_PROPERTY_ORDER;
    case ZADAR_WB_12_DB: *count = NUM_ZADAR_XML_WB_2_PROPERTY_ORDER; return ZADAR_XML_WB_2_PROPERTY_ORDER;
    case FLOW_3D_DBS: *count = NUM_FLOW_3D_DBS_PROPERTY_ORDER; return FLOW_3D_DBS_PROPERTY_ORDER;
    case FLOW_3D_DBF: *count = NUM_FLOW_3D_DBF_PROPERTY_ORDER; return FLOW_3D_DBF_PROPERTY_ORDER;
    case FLOW_3D_CSV: *count = NUM_FLOW_3D_CVS_PROPERTY_ORDER; return FLOW_3D_CVS_PROPERTY_ORDER;
    default: *count = 0; return nullptr;
  }
}

bool WriteXMLDatabases::formatWritesProperty(int format, int property) {
  int n = 0;
  const unsigned* order = propertyOrder(format, &n);
  for (int i = 0; i < n; ++i)
    if ((int)order[i] == property) return true;
  return false;
}

int WriteXMLDatabases::zadarClassicUnitsOfFile(const FXString& path) {
  const FXString ext = FoxCompat::upperAscii(FXPath::extension(path));
  int found = -1;
  for (int i = 0; i < NUM_ZADAR_CLASSIC_UNITS_TYPES; ++i)
    if (!ext.empty() && ext.find(ZADAR_CLASSIC_FILE_EXT[i].text()) >= 0) found = i;
  return found;
}

int WriteXMLDatabases::getPRnumForProperty(int kind) {
  static const int PR[NUM_ZADAR_XML_WB_2_PROPERTY_ORDER] = {0, 1, 2, 4, 7, 6, 8, 9, 10, 11, 12, 13, 3};
  return kind >= 0 && kind < NUM_ZADAR_XML_WB_2_PROPERTY_ORDER ? PR[kind] : -1;
}

FXString WriteXMLDatabases::getPatternsListForDatabases(int format, int lastFileWritten,
                                                        const FXString& zadarClassicExt,
                                                        const FXString& dataFileExt) {
  static const char* const CLASSIC_PATTERNS[NUM_ZADAR_CLASSIC_UNITS_TYPES] = {
      "imperial inch units (*.%s)\n", "imperial foot units (*.%s)\n",
      "centigrade-gram-seconds units (*.%s)\n", "SI units (*.%s)\n", "user units (*.%s)\n"};
  FXString classic[NUM_ZADAR_CLASSIC_UNITS_TYPES];
  for (int i = 0; i < NUM_ZADAR_CLASSIC_UNITS_TYPES; ++i)
    classic[i].format(CLASSIC_PATTERNS[i], ZADAR_CLASSIC_FILE_EXT[i].text());
  for (int i = 0; i < NUM_ZADAR_CLASSIC_UNITS_TYPES; ++i) {
    if (!zadarClassicExt.empty() && classic[i].find(zadarClassicExt) >= 0) {
      const FXString front = classic[0];
      classic[0] = classic[i];
      classic[i] = front;
    }
  }
  FXString classicList;
  for (const FXString& p : classic) classicList += p;
  if (format == ZADAR_CLASSIC_DB) return classicList;

  const FXString solids = "FLOW-3D (*.f3d_dbs)\n", fluids = "FLOW-3D (*.f3d_dbf)\n",
                 csv = "FLOW-3D (*.csv)\n";
  switch (format) {
    case SOLIDWORKS_DB: return "SolidWorks XML DB (*.sldmat)\n";
    case ZADAR_WB_10_11_DB:
    case ZADAR_WB_12_DB: return "ZADAR XML DB (*.xml)\n";
    case FLOW_3D_DBS:
    case FLOW_3D_DBF:
    case FLOW_3D_CSV:
      // Ordered by the kind started last, not by the format asked for.
      if (lastFileWritten == LAST_FLOW_3D_DBS) return solids + fluids + csv;
      if (lastFileWritten == LAST_FLOW_3D_DBF) return fluids + solids + csv;
      return csv + fluids + solids;
    default: break;
  }
  FXString general;
  general.format("VORU files (*.%s)\n", dataFileExt.text());
  return general + "Text files (*.txt)\n" + "SolidWorks XML DB (*.sldmat)\n" +
         "ZADAR XML DB (*.xml)\n" + classicList + "Bitmap images (*.bmp)\n" + "All files (*.*)\n" +
         solids + fluids + csv;
}
