// The property catalogue: the 52 property ids, every name and symbol of each
// property, the order in which properties are shown, and the families of
// behaviour each property belongs to.  Stateless; every operation is pure.
#pragma once

#include "catalog/EquationTypeEnums.h"
#include "catalog/ExportFormatEnums.h"
#include "base/TextConstant.h"

class DefinePropNames {
public:
  /// The property ids.
  enum PropertyIds : int {
    DL_L = 0,
    THERMAL_CONDUCTIVITY = 1,
    ELECTRICAL_RESISTIVITY = 2,
    ELASTIC_MODULUS = 3,
    TRUE_STRESS_TRUE_STRAIN = 4,
    ULTIMATE_TENSILE_STRENGTH = 5,
    FATIGUE_S_N_CURVE = 6,
    RELATIVE_PERMEABILITY = 7,
    MTE = 8,
    SPECIFIC_HEAT = 9,
    ELECTRICAL_CONDUCTIVITY = 10,
    SHEAR_MODULUS = 11,
    COMP_TRUE_STRESS_STRAIN = 12,
    YIELD_STRENGTH = 13,
    FATIGUE_E_N_CURVE = 14,
    ABSOLUTE_PERMEABILITY = 15,
    CTE = 16,
    HEAT_CAPACITY = 17,
    VAPOR_PRESSURE = 18,
    POISSONS_RATIO = 19,
    HEMI_TOTAL_EMISSIVITY = 20,
    COMP_YIELD_STRENGTH = 21,
    STRESS_RUPTURE = 22,
    MAGNETIC_FLUX_DENSITY_B = 23,
    DENSITY = 24,
    THERMAL_DIFFUSIVITY = 25,
    VISCOSITY = 26,
    BULK_MODULUS = 27,
    NORMAL_TOTAL_EMISSIVITY = 28,
    PERCENT_ELONGATION = 29,
    CREEP_STRENGTH = 30,
    MAGNETIC_FIELD_INTENSITY_H = 31,
    FLEXURAL_MODULUS = 32,
    FLEXURAL_STRENGTH = 33,
    APPARENT_VISCOSITY = 34,
    ENG_STRESS_ENG_STRAIN = 35,
    COMP_ENG_STRESS_ENG_STRAIN = 36,
    CREEP_MODULUS_PLASTICS = 37,
    SURFACE_TENSION = 38,
    ISOCHRONOUS_CREEP = 39,
    SPECIFIC_VOLUME = 40,
    DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY = 41,
    DISSIPATION_FACTOR = 42,
    MAGNETIC_CORE_LOSS = 43,
    MAGNETIC_EXCITING_POWER = 44,
    REFRACTIVE_INDEX_VS_WL = 45,
    REFRACTIVE_INDEX_VS_T = 46,
    COMPRESSIVE_STRENGTH = 47,
    SEEBECK_COEFF = 48,
    TRANSMISSION_VS_WL = 49,
    SURFACE_ELECTRICAL_RESISTIVITY = 50,
    CREEP_RATE = 51,
    NUM_PROPERTIES = 52
  };

  /// The kind of name asked of propName.
  enum PropertyNameType : int {
    SHORT_SYMBOL = 0,               ///< at most 5 characters
    Y_AXIS_NAME = 1,
    X_AXIS_NAME = 2,
    LONG_NAME = 3,
    MEDIUM_NAME = 4,                ///< the name shown in the user interface
    TITLE_NAME = 5,
    USER_MATS_ID = 6,               ///< key in the user-material file
    SOLIDWORKS_NAME = 7,
    SOLIDWORKS_ID = 8,
    ZADAR_WB_NAME = 9,
    ZADAR_WB_UNITS_XML = 10,
    CODE_FUNCTION_PREFIX = 12,
    ZADAR_CLASSIC_LABEL = 16,
    ZADAR_CLASSIC_COMPONENTS = 17,  ///< count of components, then their labels
    MATML_UNITS_TEXT = 18,
    FLOW3D_FLUIDS_NAME = 19,
    FLOW3D_SOLIDS_NAME = 20,
    FLOW3D_CSV_NAME = 21,
    INDEPENDENT_VARIABLE = 24       ///< variable name in generated code
  };

  static constexpr TextConstant UNKNOWN_PROPERTY_NAME{"unknown"};

  /// The order of the properties in every list, tab, menu and listing.
  static constexpr int propertyOrderInUI[NUM_PROPERTIES] = {
      0,  8,  16, 24, 34, 1,  9,  17, 25, 40, 2,  10, 50, 26, 33, 3,  11, 19,
      27, 32, 4,  12, 20, 28, 35, 5,  13, 47, 21, 29, 6,  14, 22, 30, 36, 7,
      15, 23, 31, 37, 41, 42, 43, 44, 39, 45, 46, 49, 38, 51, 48, 18};

  static bool isValidPropertyId(int property) { return property >= 0 && property < NUM_PROPERTIES; }

  /// The name of a kind (PropertyNameType) for a property.  Where there is
  /// none, and for an id outside 0-51: "unknown", except "0" for
  /// ZADAR_CLASSIC_COMPONENTS and "t" for INDEPENDENT_VARIABLE.
  static FXString propName(int kind, int property);
  /// The name of an equation type (EquationTypeEnums::EquationFitTypes);
  /// "unknown" for any other value.
  static FXString eqnTypeName(int type);
  /// Greatest length of the short symbols (5).
  static int getMaxShortNameLength();

  static bool isPropTemperatureDependent(int property);
  static bool propertySupportsSinglePointData(int property);
  static bool isPropX_Strain(int property);
  static bool isPropA_Magnetic(int property);
  static bool isPropA_Stress(int property);
  static bool propertySupportsRawData(int property);
  static bool propHasTemperatureInUnits(int property);
  static bool canPropertyBeAnArrheniusFit(int property);
  static bool userMatHasMetaData(int property);
  static bool hasReferenceTemp(int property);
  static bool printWith6DecimalsInCodeOutput(int property);

  /// Whether numeric output steps x by decades.
  static bool outputNumericDataInDecades(int type, double xmin, double xmax);
  /// Whether the plot may invert its y axis (Seebeck coefficient below zero).
  static bool allowInvertedYscale(int property, double ymin, double ymax, bool yLogScale);
  /// Whether the plot may start its linear y axis at zero.
  static bool allowZeroYscale(bool yLogScale, double ymin, double ymax);
  /// SOLIDWORKS curve id (which = 0) or units number (which = 1); -1 where
  /// there is none.
  static int solidWorksCurveUnitsNumber(int which, int property);
};
