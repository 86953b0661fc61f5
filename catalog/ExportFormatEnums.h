// The export formats' unit systems and SOLIDWORKS number kinds: the catalogue
// chooses units and curve numbers by them, the CAD/FEA writers name them as
// members of WriteXMLDatabases.
#pragma once

class ExportFormatEnums {
public:
public:
  /// ZADAR Classic unit systems; the value indexes the file extensions
  /// "BIN_MPL", "BFT_MPL", "CGS_MPL", "SI_MPL" and "USER_MPL".
  enum ZadarClassicUnitsTypes : int {
    BIN_MPL = 0,   ///< imperial, inch
    BFT_MPL = 1,   ///< imperial, foot
    CGS_MPL = 2,
    SI_MPL = 3,
    USER_MPL = 4,  ///< units chosen by the user
    NUM_ZADAR_CLASSIC_UNITS_TYPES = 5
  };

  /// Units of FLOW-3D data files.
  enum Flow3DUnitsTypes : int {
    FLOW3D_SI = 0,           ///< "SI (m-kg-s)"
    FLOW3D_CGS = 1,          ///< "CGS (cm-gm-s)"
    FLOW3D_ENGINEERING = 2,  ///< "Engineering (ft-slug-s)"
    FLOW3D_USER_UNITS = 3,   ///< units chosen by the user
    NUM_FLOW3D_UNITS_TYPES = 4
  };

  /// Which SOLIDWORKS number DefinePropNames::solidWorksCurveUnitsNumber gives.
  enum SolidworksID_type : int {
    SOLIDWORKS_CURVE_ID = 0,
    SOLIDWORKS_UNITS_NUMBER = 1
  };
};
