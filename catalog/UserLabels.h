// Label markup of stored texts and its rendering for the four output
// encodings (plain text, XML, Unicode, HTML), and the builders with which
// the data definitions write marked-up sentences.
//
// Stored texts mark what a piece of text is: "$$293.15K$$" a temperature,
// "CC(Al2O3)CC" a chemical formula, "LL(1.5 mm)LL" a length, "SS(60 ksi)SS"
// a stress, "DS(16.8 kV/mm)DS" a dielectric strength, "EE(2.5^-4)EE" a power
// of ten, "BAR(10-11)BAR" a crystal direction, "ASTM(D 638)ASTM" a test
// standard.  getLabel renders all of it; getCompoWithSubScripts only the
// formulas and unit exponents.
//
// A holder class: every member is static and there is no state.  The text
// constants are compile-time constants, safe to use from any initialiser.
#pragma once

#include "notes/TextConstant.h"
#include "widgets/FoxCompat.h"

class UserLabels {
public:
  /// Output encoding of rendered labels.
  enum Encoding {
    PLAIN_TEXT_ENCODING = 0,
    XML_ENCODING = 1,
    UNICODE_ENCODING = 2,
    HTML_ENCODING = 3
  };

  // ---- markers ----------------------------------------------------------
  static constexpr TextConstant BAR_MARKER{"BAR"};
  static constexpr TextConstant BAR_MARKER_LEFT{"BAR("};
  static constexpr TextConstant BAR_MARKER_RIGHT{")BAR"};
  static constexpr TextConstant COMPO_MARKER{"CC"};
  static constexpr TextConstant COMPO_MARKER_LEFT{"CC("};
  static constexpr TextConstant COMPO_MARKER_RIGHT{")CC"};
  static constexpr TextConstant DIELECTRIC_STRENGTH_MARKER{"DS"};
  static constexpr TextConstant DIELECTRIC_STRENGTH_MARKER_LEFT{"DS("};
  static constexpr TextConstant DIELECTRIC_STRENGTH_MARKER_RIGHT{")DS"};
  static constexpr TextConstant LENGTH_MARKER{"LL"};
  static constexpr TextConstant LENGTH_MARKER_LEFT{"LL("};
  static constexpr TextConstant LENGTH_MARKER_RIGHT{")LL"};
  static constexpr TextConstant SCI_NOTATION_MARKER{"EE"};
  static constexpr TextConstant SCI_NOTATION_MARKER_LEFT{"EE("};
  static constexpr TextConstant SCI_NOTATION_MARKER_RIGHT{")EE"};
  static constexpr TextConstant STRESS_MARKER{"SS"};
  static constexpr TextConstant STRESS_MARKER_LEFT{"SS("};
  static constexpr TextConstant STRESS_MARKER_RIGHT{")SS"};
  /// Opens and closes a temperature.
  static constexpr TextConstant TEMPERATURE_MARKER{"$$"};
  /// Separates mantissa and exponent of a power of ten.
  static constexpr char EXP_SEP_CHAR = '^';

  // ---- characteristic-temperature symbols --------------------------------
  static constexpr TextConstant Tg_str{"Tg"};
  static constexpr TextConstant Tmp_str{"Tmp"};
  static constexpr TextConstant Tsol_str{"Tsol"};
  static constexpr TextConstant Tliq_str{"Tliq"};
  static constexpr TextConstant Tbp_str{"Tbp"};
  static constexpr TextConstant Tg_str_sp{"Tg "};
  static constexpr TextConstant Tmp_str_sp{"Tmp "};
  static constexpr TextConstant Tsol_str_sp{"Tsol "};
  static constexpr TextConstant Tliq_str_sp{"Tliq "};
  static constexpr TextConstant Tbp_str_sp{"Tbp "};

  // ---- words of the label builders ---------------------------------------
  static constexpr TextConstant UL_94{"UL 94: "};
  static constexpr TextConstant UL_RTIe{"RTIe (d = "};
  static constexpr TextConstant DIM_TO_str{" to "};
  static constexpr TextConstant DIM_x_str{" x "};
  static constexpr TextConstant CROSS_HEAD_SPEED{" cross-head speed"};
  static constexpr TextConstant CROSS_HEAD_SPEED_UNITS_MM_MIN{"mm/min"};
  static constexpr TextConstant CROSS_HEAD_SPEED_UNITS_M_S{"m/s"};
  static constexpr TextConstant FATIGUE_R_STR{"R ="};
  static constexpr TextConstant FATIGUE_KT_STR{"Kt ="};
  static constexpr TextConstant FOLLOW_DOI_LINK{
      "To open a web browser to the reference link first click anywhere in the link text then "
      "press the right mouse button."};
  /// Smallest |exponent| that strain rates are written with a power of ten.
  static constexpr int MIN_MAX_EXPONENT_FOR_STRAIN_RATE = 3;

  // ---- marker texts for writers -------------------------------------------
  /// "$$" and "K$$": a kelvin value between them is a temperature.
  static const FXString& getTemperatureSymbol_left();
  static const FXString& getTemperatureSymbol_right();
  /// ";deg;" (a blank and a degree sign) and ";deg_ns;" (the sign alone).
  static const FXString& getDegreeSymbolLeadingSpace();
  static const FXString& getDegreeSymbolNoSpace();

  // ---- chemical formulas, crystal directions, subscripts -------------------
  /// Formula step: "CC(...)CC" pairs rendered with subscripts; plain text
  /// only loses the markers.
  static FXString convert_compo_Strings(Encoding encoding, FXString text);
  /// One formula without markers, for encodings 1 to 3.
  static FXString convertSingle_CC_ChemicalName(Encoding encoding, FXString formula);
  /// Crystal-direction step: "-1" and "-2" of "BAR(...)BAR" get overbars.
  static FXString convertCrystallographicString(Encoding encoding, FXString text);
  /// Characteristic-temperature step: 'Tmp ', 'Tsol ' (and in HTML 'Tg ',
  /// 'Tliq ', 'Tbp ') written with subscripts.
  static FXString convertTgTmpTbStrings(Encoding encoding, FXString text);

  static FXString getEncodingForSubScriptInteger(Encoding encoding, unsigned char c);
  static FXString getEncodingForSubScript_a(Encoding encoding);
  static FXString getEncodingForSubScript_l(Encoding encoding);
  static FXString getEncodingForSubScript_m(Encoding encoding);
  static FXString getEncodingForSubScript_n(Encoding encoding);
  static FXString getEncodingForSubScript_o(Encoding encoding);
  static FXString getEncodingForSubScript_p(Encoding encoding);
  static FXString getEncodingForSubScript_s(Encoding encoding);
  static FXString getEncodingForSubScript_t(Encoding encoding);
  static FXString getEncodingForSubScript_v(Encoding encoding);
  static FXString getEncodingForSubScript_x(Encoding encoding);
  static FXString getEncodingForSubScript_y(Encoding encoding);
  static FXString getEncodingForCrystallographicOverline(Encoding encoding);

  // ---- test standards, superscripts, special symbols ----------------------
  /// Test-standard step: "ASTM(E111)ASTM" becomes 'measured in accordance
  /// with ASTM E111'; likewise ISO, IEC, DIN, JIS and IPC650 (IPC-650).
  static FXString convertTestingStandardsString(FXString text);
  /// "ASTM(" ... for the standards 0 to 5; empty outside that range.
  static FXString getStandardsSymbol_left(int i);
  static FXString getStandardsSymbol_right(int i);
  /// Unit-exponent step: "cm^3" and the like with superscript digits.
  static FXString convert_cm2_cm3_Strings(Encoding encoding, FXString text);
  /// Special-symbol step: subscripted symbols ("Ms = "), "uohm-", ">=",
  /// "<=", "+/-" and line breaks in the forms of the encoding.
  static FXString convertForWebOrUnicode(Encoding encoding, FXString text);
  /// Degree-token step: ";deg;" and ";deg_ns;".
  static FXString convertTemperatureIncrement(Encoding encoding, FXString text);
  static FXString getEncodingForSuperScriptInteger(Encoding encoding, unsigned char c);
  /// The Unicode form of a property caption (Cp, e-N, WL, dL).
  static FXString getUnicodePropertyRadioButton(int property, FXString caption);
  /// The special-character sample of the font dialog (40 characters).
  static FXString getUnicodeStringForFontDialog(Encoding encoding);

  UserLabels() {}
  ~UserLabels() {}
};
