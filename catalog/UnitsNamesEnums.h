// Unit families, their selectable units and the ASCII labels of the units.
//
// A unit is addressed by its position in its family's label table (its unit
// index).  Labels are plain ASCII: "micro-" for the micro prefix, "-" between
// the factors of a product, "^2" for a power, bare K, C, R and F.  The tables
// are constant-initialised, so they may be used from any start-up code.
#pragma once

#include "base/TextConstant.h"

// Ties three things together by position: a family number, a unit's enumerator and its label. The
// enums are unscoped with int values, so enumerators index arrays directly and fit the plain int
// arrays of UnitsIndexClass. Each NUM_ entry stands last in its enum and so equals the number of
// units before it. The compiler rejects a table with too many labels but not two labels in the
// wrong order.
class UnitsNamesEnums {
public:
  /// The unit families, in the order in which UnitsIndexClass holds them.
  enum UnitFamily : int {
    // Counting starts at 0 because the value is used directly as an array index. Reordering
    // families means reordering DEFAULT_UNITS and the rows in UnitsNamesEnums.cpp as well; both
    // would still compile if forgotten.
    TEMPERATURE_FAMILY = 0,
    THERMAL_CONDUCTIVITY_FAMILY,
    THERMAL_DIFFUSIVITY_FAMILY,
    SPECIFIC_HEAT_FAMILY,
    HEAT_CAPACITY_FAMILY,
    ELECTRICAL_RESISTIVITY_FAMILY,
    ELECTRICAL_CONDUCTIVITY_FAMILY,
    SURFACE_ELECTRICAL_RESISTIVITY_FAMILY,
    MODULUS_FAMILY,
    STRESS_FAMILY,
    DENSITY_FAMILY,
    VAPOR_PRESSURE_FAMILY,
    VISCOSITY_FAMILY,
    MAGNETIC_FLUX_FAMILY,
    MAGNETIC_FIELD_FAMILY,
    MAGNETIC_CORE_LOSS_FAMILY,
    MAGNETIC_EXCITING_POWER_FAMILY,
    ABSOLUTE_PERMEABILITY_FAMILY,
    SURFACE_TENSION_FAMILY,
    SEEBECK_COEFF_FAMILY,
    STRAIN_RATE_FAMILY,
    SPECIFIC_VOLUME_FAMILY,
    // Must stay last, since it sizes the arrays indexed by family. A family added without its rows
    // still compiles: its default unit becomes 0, and its table row gets a count of 0, so every
    // label reads "unknown".
    NUM_UNIT_FAMILIES  // 22
  };

  enum TemperatureUnitTypes : int { KELVIN = 0, CELSIUS, RANKINE, FAHRENHEIT, NUM_TEMPERATURE_UNITS };

  // The order follows neither size nor unit system, so use the names and not neighbouring
  // positions: W/(cm-K) is 0, while the default W/(m-K) is 2.
  enum ThermalConductivityUnitTypes : int {
    TC_W_CM_K = 0, TC_CAL_S_CM_K, TC_W_M_K, TC_MICRO_W_MM_K, TC_BTU_IN_H_FT2_F, TC_ERG_S_CM_K,
    TC_BTU_S_IN_F, TC_BTU_H_FT_F, TC_LBM_FT_S3_F, TC_LBF_S_F, TC_BTU_S_FT_F, TC_MILLI_W_MM_K,
    TC_MILLI_W_M_K, TC_MILLI_W_CM_K, TC_MILLI_CAL_S_CM_K, TC_BTU_IN_S_FT2_F, NUM_TC_UNITS
  };

  enum ThermalDiffusivityUnitTypes : int {
    TD_CM2_S = 0, TD_IN2_S, TD_CM2_H, TD_FT2_S, TD_M2_S, TD_FT2_H, TD_M2_H, TD_MM2_S, TD_IN2_H,
    TD_MM2_H, NUM_TD_UNITS
  };

  // MG in a name means megagram, as the label "mJ/(Mg-K)" shows. That equals mJ per tonne, so
  // entries 6 and 10 are two spellings of one size.
  enum SpecificHeatUnitTypes : int {
    SH_CAL_G_K = 0, SH_BTU_LBM_F, SH_J_G_K, SH_BTU_IN_LBF_S2_F, SH_J_KG_K, SH_BTU_FT_LBF_S2_F,
    SH_MILLI_J_T_K, SH_LBF_FT_LBM_F, SH_IN2_S2_F, SH_FT2_S2_F, SH_MILLI_J_MG_K, NUM_SH_UNITS
  };

  // HC_CP_R differs in kind from the others: it is the heat capacity divided by the gas constant,
  // a pure number. About 8.314 J/(mol-K) corresponds to 1.
  enum HeatCapacityUnitTypes : int {
    HC_CAL_MOL_K = 0, HC_J_MOL_K, HC_BTU_MOL_F, HC_MILLI_J_MOL_K, HC_CP_R, NUM_HC_UNITS
  };

  // Shares its positions with the conductivity enum, so a unit inserted here needs its reciprocal
  // at the same position there.
  enum ElectricResistivityUnitTypes : int {
    ER_OHM_M = 0, ER_OHM_FT, ER_OHM_CM, ER_OHM_IN, ER_OHM_MM, ER_OHM_CMIL_IN, ER_MICRO_OHM_M,
    ER_OHM_CMIL_FT, ER_MICRO_OHM_CM, ER_MICRO_OHM_IN, ER_MEGA_OHM_CM, ER_MEGA_OHM_M,
    ER_MILLI_OHM_M, ER_MILLI_OHM_CM, ER_MICRO_OHM_MM, NUM_ER_UNITS
  };

  /// Entry i is the reciprocal of resistivity entry i.
  enum ElectricConductivityUnitTypes : int {
    // For example, entry 6 pairs MS/m with micro-ohm-m, and entry 10 pairs micro-S/cm with
    // Mohm-cm: the prefix inverts along with the unit.
    EC_S_M = 0, EC_S_FT, EC_S_CM, EC_S_IN, EC_S_MM, EC_IN_OHM_CMIL, EC_MEGA_S_M, EC_FT_OHM_CMIL,
    EC_MEGA_S_CM, EC_MEGA_S_IN, EC_MICRO_S_CM, EC_MICRO_S_M, EC_KILO_S_M, EC_KILO_S_CM,
    EC_MEGA_S_MM, NUM_EC_UNITS
  };

  enum SurfaceElectricResistivityUnitTypes : int {
    SER_MICRO_OHM = 0, SER_MILLI_OHM, SER_OHM, SER_MEGA_OHM, NUM_SER_UNITS
  };

  enum ModulusUnitTypes : int {
    MOD_TPA = 0, MOD_MSI, MOD_GPA, MOD_KSI, MOD_MPA, MOD_PSI, MOD_KPA, MOD_PA, MOD_DYN_CM2,
    MOD_KGF_MM2, MOD_KGF_CM2, MOD_LBF_FT2, MOD_KBAR, MOD_BAR, NUM_MODULUS_UNITS
  };

  // Same order and labels as the modulus enum, but a separate family with its own selection: the
  // defaults are MPa (4) here and GPa (2) there.
  enum StressUnitTypes : int {
    STRESS_TPA = 0, STRESS_MSI, STRESS_GPA, STRESS_KSI, STRESS_MPA, STRESS_PSI, STRESS_KPA,
    STRESS_PA, STRESS_DYN_CM2, STRESS_KGF_MM2, STRESS_KGF_CM2, STRESS_LBF_FT2, STRESS_KBAR,
    STRESS_BAR, NUM_STRESS_UNITS
  };

  // Shares its positions with the specific volume enum, so the two must change together. DEN_G_L
  // and DEN_KG_M3 are equal in size.
  enum DensityUnitTypes : int {
    DEN_G_CM3 = 0, DEN_LBM_IN3, DEN_SLUG_FT3, DEN_KG_CM3, DEN_LBM_FT3, DEN_SLUG_IN3, DEN_KG_M3,
    DEN_KG_MM3, DEN_LBF_S2_IN4, DEN_G_MM3, DEN_MG_MM3, DEN_G_L, NUM_DENSITY_UNITS
  };

  // The order differs from the stress enum although both measure pressure: Pa is 1 here and 7
  // there, so an index cannot be carried from one family to the other.
  enum VaporPressureUnitTypes : int {
    VP_ATM = 0, VP_PA, VP_DYN_CM2, VP_MM_HG, VP_IN_HG, VP_HPA, VP_KPA, VP_MPA, VP_PSI, VP_LBF_FT2,
    VP_LBM_FT_S2, VP_BAR, VP_KBAR, NUM_VP_UNITS
  };

  // Several entries are the same size under different names: Poise, g/(cm-s) and dPa-s are equal,
  // as are Pa-s and kg/(m-s). A conversion factor therefore does not identify a unit; the index
  // does.
  enum ViscosityUnitTypes : int {
    VIS_PA_S = 0, VIS_GG_M_S, VIS_CENTIPOISE, VIS_LBM_FT_H, VIS_POISE, VIS_LBM_FT_S,
    VIS_LBF_S_FT2, VIS_LBF_S_IN2, VIS_KGF_S_M2, VIS_MICRO_PA_S, VIS_G_CM_S, VIS_MILLIPOISE,
    VIS_MICROPOISE, VIS_DPA_S, VIS_KG_M_S, NUM_VISCOSITY_UNITS
  };

  enum MagneticFluxUnitTypes : int { FLUX_T = 0, FLUX_G, FLUX_KG, NUM_FLUX_UNITS };
  enum MagneticFieldUnitTypes : int { FIELD_A_M = 0, FIELD_OE, NUM_FIELD_UNITS };
  enum MagneticCoreLossUnitTypes : int { CL_W_KG = 0, CL_W_LB, CL_MILLI_W_LB, NUM_CL_UNITS };
  enum MagneticExcitingPowerUnitTypes : int { EP_VA_KG = 0, EP_VA_LB, NUM_EP_UNITS };
  enum AbsolutePermeabilityUnitTypes : int { AP_H_M = 0, NUM_AP_UNITS };

  // Entries 0 and 1 are equal in size, and so are entries 2 to 5: a value of 72 mN/m also reads 72
  // in dyn/cm, erg/cm^2 and micro-N/mm.
  enum SurfaceTensionUnitTypes : int {
    ST_N_M = 0, ST_J_M2, ST_MILLI_N_M, ST_DYN_CM, ST_ERG_CM2, ST_MICRO_N_MM, ST_N_MM, ST_LBF_IN,
    ST_LBF_FT, NUM_ST_UNITS
  };

  // A rankine step is 1/1.8 of a kelvin step, so 18 micro-V/K corresponds to 10 micro-V/R.
  enum SeebeckCoeffUnitTypes : int {
    SB_MICRO_V_K = 0, SB_V_K, SB_MICRO_V_R, SB_V_R, NUM_SEEBECK_UNITS
  };

  enum StrainRateUnitTypes : int { SR_PER_S = 0, SR_PER_MIN, SR_PER_H, NUM_STRAIN_RATE_UNITS };

  /// Entry i is the reciprocal of density entry i.
  enum SpecificVolumeUnitTypes : int {
    // For example, 8 g/cm^3 at density entry 0 corresponds to 0.125 cm^3/g at entry 0 here.
    SV_CM3_G = 0, SV_IN3_LBM, SV_FT3_SLUG, SV_CM3_KG, SV_FT3_LBM, SV_IN3_SLUG, SV_M3_KG,
    SV_MM3_KG, SV_IN4_LBF_S2, SV_MM3_G, SV_MM3_MG, SV_L_G, NUM_SV_UNITS
  };

  // Belongs to no family table, so getLabel does not return it for any family and index.
  static constexpr TextConstant UNITLESS{"unitless"};
  // No family table holds this text, so a caller of getLabel can tell it from a real unit.
  static constexpr TextConstant UNKNOWN_UNIT{"unknown"};

  static constexpr TextConstant TEMPERATURE_LABELS[NUM_TEMPERATURE_UNITS] = {
      "Kelvin", "Celsius", "Rankine", "Fahrenheit"};
  // Labels joined by "or" name one unit in two ways: an erg is a g-cm^2/s^2, which makes
  // erg/(s-cm-K) the same as g-cm/(s^3-K).
  static constexpr TextConstant THERMAL_CONDUCTIVITY_LABELS[NUM_TC_UNITS] = {
      "W/(cm-K)", "cal/(s-cm-K)", "W/(m-K)", "micro-W/(mm-K)", "Btu-in/(h-ft^2-F)",
      "g-cm/(s^3-K) or erg/(s-cm-K)", "Btu/(s-in-F)", "Btu/(h-ft-F)", "lbm-ft/(s^3-F)",
      "lbf/(s-F) or slug-ft/(s^3-F)", "Btu/(s-ft-F)", "mW/(mm-K)", "mW/(m-K)", "mW/(cm-K)",
      "mcal/(s-cm-K)", "Btu-in/(s-ft^2-F)"};
  static constexpr TextConstant THERMAL_DIFFUSIVITY_LABELS[NUM_TD_UNITS] = {
      "cm^2/s", "in^2/s", "cm^2/h", "ft^2/s", "m^2/s", "ft^2/h", "m^2/h", "mm^2/s", "in^2/h",
      "mm^2/h"};
  static constexpr TextConstant SPECIFIC_HEAT_LABELS[NUM_SH_UNITS] = {
      "cal/(g-K)", "Btu/(lbm-F)", "J/(g-K)", "Btu-in/(lbf-s^2-F)", "J/(kg-K)",
      "Btu-ft/(lbf-s^2-F)", "mJ/(t-K)", "lbf-ft/(lbm-F)", "in^2/(s^2-F)",
      "ft^2/(s^2-F) or ft-lbf/(slug-F)", "mJ/(Mg-K)"};
  static constexpr TextConstant HEAT_CAPACITY_LABELS[NUM_HC_UNITS] = {
      "cal/(mol-K)", "J/(mol-K)", "Btu/(mol-F)", "mJ/(mol-K)", "Cp/R"};
  // "Mohm" is mega and "mohm" is milli, so changing or ignoring the case of these labels would
  // merge units a factor of 10^9 apart.
  static constexpr TextConstant ELECTRICAL_RESISITIVITY_LABELS[NUM_ER_UNITS] = {
      "ohm-m", "ohm-ft", "ohm-cm", "ohm-in", "ohm-mm", "ohm-circ-mil/in", "micro-ohm-m",
      "ohm-circ-mil/ft", "micro-ohm-cm", "micro-ohm-in", "Mohm-cm", "Mohm-m", "mohm-m",
      "mohm-cm", "micro-ohm-mm"};
  static constexpr TextConstant ELECTRICAL_CONDUCTIVITY_LABELS[NUM_EC_UNITS] = {
      "S/m", "S/ft", "S/cm", "S/in", "S/mm", "in/(ohm-circ-mil)", "MS/m", "ft/(ohm-circ-mil)",
      "MS/cm", "MS/in", "micro-S/cm", "micro-S/m", "kS/m", "kS/cm", "MS/mm"};
  static constexpr TextConstant SURFACE_ELECTRICAL_RESISITIVITY_LABELS[NUM_SER_UNITS] = {
      "micro-ohm", "mohm", "ohm", "Mohm"};
  static constexpr TextConstant MODULUS_LABELS[NUM_MODULUS_UNITS] = {
      "TPa", "Msi", "GPa", "ksi", "MPa", "psi", "kPa", "Pa", "dyn/cm^2", "kgf/mm^2", "kgf/cm^2",
      "lbf/ft^2", "kbar", "bar"};
  static constexpr TextConstant STRESS_LABELS[NUM_STRESS_UNITS] = {
      "TPa", "Msi", "GPa", "ksi", "MPa", "psi", "kPa", "Pa", "dyn/cm^2", "kgf/mm^2", "kgf/cm^2",
      "lbf/ft^2", "kbar", "bar"};
  // "Mg/mm^3" is megagrams; written with a small m it would mean milligrams.
  static constexpr TextConstant DENSITY_LABELS[NUM_DENSITY_UNITS] = {
      "g/cm^3", "lbm/in^3", "slug/ft^3", "kg/cm^3", "lbm/ft^3", "slug/in^3", "kg/m^3",
      "kg/mm^3", "lbf-s^2/in^4", "g/mm^3", "Mg/mm^3", "g/L"};
  static constexpr TextConstant VAPOR_PRESSURE_LABELS[NUM_VP_UNITS] = {
      "atm", "Pa", "g/(cm-s^2) or dyn/cm^2", "mm Hg", "in Hg", "hPa", "kPa", "MPa", "psi",
      "lbf/ft^2", "lbm/(ft-s^2)", "bar", "kbar"};
  static constexpr TextConstant VISCOSITY_LABELS[NUM_VISCOSITY_UNITS] = {
      "Pa-s", "Gg/(m-s)", "Centipoise (mPa-s)", "lbm/(ft-h)", "Poise", "lbm/(ft-s)",
      "lbf-s/ft^2", "lbf-s/in^2", "(kgf-s)/m^2", "micro-Pa-s", "g/(cm-s)", "millipoise",
      "micro-poise", "dPa-s", "kg/(m-s)"};
  static constexpr TextConstant MAGNETIC_FLUX_LABELS[NUM_FLUX_UNITS] = {"T", "G", "kG"};
  static constexpr TextConstant MAGNETIC_FIELD_LABELS[NUM_FIELD_UNITS] = {"A/m", "Oe"};
  static constexpr TextConstant MAGNETIC_CORE_LOSS_LABELS[NUM_CL_UNITS] = {
      "W/kg", "W/lb", "mW/lb"};
  static constexpr TextConstant MAGNETIC_EXCITING_POWER_LABELS[NUM_EP_UNITS] = {
      "VA/kg", "VA/lb"};
  /// The one unit of absolute permeability (a single text, not a table).
  static constexpr TextConstant ABSOLUTE_PERMEABILITY_LABELS{"H/m"};
  static constexpr TextConstant SURFACE_TENSION_LABELS[NUM_ST_UNITS] = {
      "N/m", "J/m^2", "mN/m", "dyn/cm", "erg/cm^2", "micro-N/mm", "N/mm", "lbf/in", "lbf/ft"};
  static constexpr TextConstant SEEBECK_COEFF_LABELS[NUM_SEEBECK_UNITS] = {
      "micro-V/K", "V/K", "micro-V/R", "V/R"};
  static constexpr TextConstant STRAIN_RATE_LABELS[NUM_STRAIN_RATE_UNITS] = {
      "1/s", "1/min", "1/h"};
  static constexpr TextConstant SPECIFIC_VOLUME_LABELS[NUM_SV_UNITS] = {
      "cm^3/g", "in^3/lbm", "ft^3/slug", "cm^3/kg", "ft^3/lbm", "in^3/slug", "m^3/kg",
      "mm^3/kg", "in^4/lbf-s^2", "mm^3/g", "mm^3/Mg", "L/g"};

  /// Number of units of a family; 0 for a value that is no family.
  static int getNumUnits(int family);
  /// Label of a unit of a family; "unknown" when the family or the index is
  /// out of range.
  static FXString getLabel(int family, int unitIndex);

  // Unit-name rendering (degree signs, micro sign, dot operator, superscripts)
  // for single texts and for the labels of a whole window.
  static FXString addDegreeSymbolTemperatureLabels(FXString text);
  static FXString addDegreeSymbolMteCteLabels(FXString text);
  // Takes its text by value and hands back the result, so the caller's string stays as it was and
  // the return value must be used. The overload for a window returns nothing.
  static FXString replaceASCIIWithUnicodeInUnitNames(FXString text);
  static FXString replaceASCIIwithUnicodeIgnoreSuperScripts(FXString text);
  static FXString replaceUnicodeDotWithASCDash(FXString text);
  /// Defined in the window layer (widgets/UnitNameWidgets.cpp).
  static void replaceASCIIWithUnicodeInUnitNames(FXWindow* window);
};
