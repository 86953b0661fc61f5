// The names of the properties in the CAD/FEA export formats (SOLIDWORKS,
// ZADAR Workbench and Classic, FLOW-3D).  Only properties with at least one
// such name have a row.
#pragma once

class PropertyExportNameTable {
public:
  /// nullptr in a column: the property has no name of that kind.
  struct Row {
    int property;
    const char* solidWorksName;
    const char* solidWorksId;
    const char* zadarWbName;
    const char* zadarWbUnitsXml;
    const char* zadarClassicLabel;
    const char* zadarClassicComponents;
    const char* matmlUnitsText;
    const char* flow3dFluidsName;
    const char* flow3dSolidsName;
    const char* flow3dCsvName;
  };

  /// The row of a property; nullptr when it has none (or is no property).
  static const Row* row(int property);
};
