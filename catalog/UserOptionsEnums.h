// The values of the user's output, unit and label options.
#pragma once

#include "base/TextConstant.h"

class UserOptionsEnums {
public:
  /// Output format of the data sheet.
  enum EquationOutputFormatTypes : int {
    EXCEL_FORMAT = 0,          ///< "Excel"
    C_CPP_FORMAT = 1,          ///< "C/C++"
    FORTRAN_FORMAT = 2,        ///< "Fortran"
    C_SHARP_FORMAT = 3,        ///< "C#"
    PYTHON_FORMAT = 4,         ///< "Python"
    DATA_FORMAT = 5,           ///< "Data"
    RAW_DATA_FORMAT = 6,       ///< "Raw data"
    FLOW_3D_FORMAT = 7,        ///< "FLOW-3D"
    ABAQUS_FORMAT = 8,         ///< "Abaqus"
    ZADAR_FORMAT = 9,          ///< "ZADAR"
    ZADAR_XML_FORMAT = 10,     ///< "ZADAR (XML)"
    ZADAR_CLASSIC_FORMAT = 11, ///< "ZADAR (classic)"
    SOLIDWORKS_XML_FORMAT = 12,///< "SOLIDWORKS (XML)"
    NUM_EQUATION_OUTPUT_FORMATS = 13
  };

  /// Consistent unit systems of the units dialog.
  enum ConsistentUnitsTypes : int {
    M_KG_S_J_K = 0, M_KG_S_J_C, MM_G_S_J_K, MM_G_S_J_C, MM_T_S_MJ_K, MM_T_S_MJ_C,
    INCH_LB_S_BTU_R, INCH_LB_S_BTU_F, FT_LB_S_BTU_R, FT_LB_S_BTU_F,
    NUM_CONSISTENT_UNITS_TYPES = 10
  };

  /// Temperatures in labels and notes: the first unit, then the second in
  /// parentheses.
  enum TemperatureLabelUnits : int {
    C_OR_F = 0,            ///< "C or F"
    CURRENT_UNIT_ONLY = 1, ///< "Current unit only (C, K, F or R)"
    C_AND_F = 2,
    C_AND_K = 3,
    K_AND_C = 4,
    F_AND_C = 5,
    F_AND_R = 6,
    R_AND_F = 7,
    NUM_TEMPERATURE_LABEL_UNITS = 8
  };

  /// Lengths in labels (4 is not used).
  enum LengthOrder : int {
    MM_AND_INCH = 0, ONLY_MM = 1, INCH_AND_MM = 2, ONLY_INCH = 3, AS_ENTERED_IN_DATABASE = 5
  };

  /// Stresses and dielectric strengths in labels.
  enum StressOrder : int { MPA_AND_KSI = 0, KSI_AND_MPA = 1, ONLY_MPA = 2, ONLY_KSI = 3 };

  /// Numbers in scientific notation in labels.
  enum PowerOfTenType : int {
    TIMES_TEN_SUPERSCRIPT = 0,        ///< mantissa, x10, superscript exponent
    LOWER_CASE_E = 1,                 ///< mantissa, e, exponent
    UPPER_CASE_E = 2,                 ///< mantissa, E, exponent
    BLANK_TIMES_TEN_SUPERSCRIPT = 3   ///< mantissa, blank, x 10, superscript exponent
  };

  /// Column separator of the "Data" output format.
  enum DataSeperatorTypes : int {
    SPACES_SEPARATOR = 0, COMMA_SEPARATOR = 1, SEMICOLON_SEPARATOR = 2, TAB_SEPARATOR = 3,
    NUM_DATA_SEPARATORS = 4
  };

  /// Mode of the user-material dialog.
  enum WhatToDoTypes : int { ADD_NEW_MATERIAL = 0, EDIT_MATERIAL = 1 };

  /// Captions of the four data separators.
  static constexpr TextConstant DATA_SEPARATOR_LABELS[NUM_DATA_SEPARATORS] = {
      "Spaces", "Comma (,)", "Semi-colon (;)", "Tab (MS Excel)"};
};
