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

#include <cstddef>

#include "catalog/OutputOptions.h"
#include "catalog/UnitsNamesEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "base/TextConstant.h"
#include "base/FoxCompat.h"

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

  // ---- rendering ----------------------------------------------------------
  /// All markup of the text rendered for the encoding.  With
  /// skipUnitConversions only unit exponents, formulas and temperatures are
  /// rendered.  Temperatures follow the program-wide temperature unit.
  static FXString getLabel(Encoding encoding, OutputOptions::Formatting formatting, FXString text,
                           bool skipUnitConversions);
  static FXString getLabel(Encoding encoding, OutputOptions::Formatting formatting, FXString text);
  /// Plain text.
  static FXString getLabel(OutputOptions::Formatting formatting, FXString text);
  /// Whether getLabel in plain text hands these characters back as they
  /// are: they hold none of the markup its steps know.
  static bool plainTextUnchanged(const char* text, std::size_t length);
  /// Only unit exponents and chemical formulas (names, compositions, references).
  static FXString getCompoWithSubScripts(Encoding encoding, FXString text);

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
  /// Scientific-notation step: "EE(2.5^-6)EE" in the power-of-ten style.
  static FXString convertScientificNotationString(Encoding encoding,
                                                  UserOptionsEnums::PowerOfTenType type, FXString text);
  /// Caption of a power-of-ten choice: EE(1^6)EE rendered, and a blank.
  static FXString getLabelsPowerOfTenNames(Encoding encoding, UserOptionsEnums::PowerOfTenType type);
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

  // ---- lengths, stresses, dielectric strengths, temperatures -----------------
  /// Every "LL(...)LL" in the length order (mm, inch, cm; ranges with " to ",
  /// two dimensions with " x ", three separated by commas).
  static FXString convertLengthString(UserOptionsEnums::LengthOrder order, FXString text);
  /// Every "SS(...)SS" (MPa, GPa, kPa, Pa, ksi, psi, Msi, atm, bar).
  static FXString convertStressString(UserOptionsEnums::StressOrder order, FXString text);
  /// Every " DS(...)DS" (kV/mm, V/mil, kV/mil); the marker must follow a blank.
  static FXString convertDielectricStrengthString(UserOptionsEnums::StressOrder order, FXString text);
  /// Every "$$...$$" temperature; more than 30 or an odd number of markers
  /// only lose their markers.
  static FXString convertTemperatureString(Encoding encoding, UserOptionsEnums::TemperatureLabelUnits option,
                                           UnitsNamesEnums::TemperatureUnitTypes selected, FXString text);

  static FXString getLS(UserOptionsEnums::LengthOrder order, FXString length);
  static FXString getLS(UserOptionsEnums::LengthOrder order, FXString first, FXString second);
  static FXString getLS(UserOptionsEnums::LengthOrder order, FXString first, FXString second,
                        FXString third);
  static FXString getLS_Order(UserOptionsEnums::LengthOrder order, bool givenInInches, FXString us,
                              FXString metric);
  static FXString getStressString(UserOptionsEnums::StressOrder order, FXString text);
  static FXString getDS(UserOptionsEnums::StressOrder order, FXString text);

  /// Primary temperature unit of labels for the option and the selected unit.
  static UnitsNamesEnums::TemperatureUnitTypes setLocalTempUnits(
      UserOptionsEnums::TemperatureLabelUnits option, UnitsNamesEnums::TemperatureUnitTypes selected);
  /// 'C', 'F', 'R', or 'K' for every other value.
  static char temperatureLabel(UnitsNamesEnums::TemperatureUnitTypes unit);

  /// Captions of the options dialog.
  static FXString getLabelsNoteLengthOrderNames(UserOptionsEnums::LengthOrder order);
  static FXString getLabelsNoteStressOrderNames(UserOptionsEnums::StressOrder order);

  // ---- lengths, stresses and dielectric strengths: number helpers -----------
  /// The leading number of the text before its first 'i' (inch), 'm' (mm)
  /// or 'c' (cm), converted: times 25.4, divided by 25.4, divided by 2.54.
  static double get_mm_from_inch_str(FXString text);
  static double get_inch_from_mm_str(FXString text);
  static double get_inch_from_cm_str(FXString text);
  /// Decimals of a converted length: 0 above 100 ... 7 above 0.00001, else 0.
  static int getNdForLength(double x);
  /// x with getNdForLength decimals (one more when asked), zero decimals dropped.
  static FXString getLengthRemoveZeros(double value, bool oneMoreDecimal);
  static FXString getLengthRemoveZeros(double value);
  /// Decimals (0 to 3) of a stress value, without a trailing zero.
  static int getNdForStress(double x);
  static bool isEven(int n);

  // ---- builders: tensile-property summaries --------------------------------
  // Strength and yield are written as stress markup with two decimals; a
  // value at or below 1e-6 is left out (the short forms pass 5e-7).
  static FXString get_UTS_YS_Elongation_str(bool compressive, FXString unit, double strength,
                                            double yield, double elongation,
                                            double uniformElongation);
  /// "at $$T$$: " of a temperature text such as "25C" or "4K".
  static FXString UTS_T_str(FXString temperature);
  /// "at room temperature: " for 20 C, 68 F or another letter, else "at $$25C$$: ".
  static FXString UTS_T_str(int temperature, char unitLetter);
  static FXString UTS_et_al_MPa(double strength, double yield);
  static FXString UTS_et_al_MPa_at_T(FXString temperature, double strength, double yield,
                                     double elongation = NOT_GIVEN,
                                     double uniformElongation = NOT_GIVEN);
  static FXString UTS_et_al_MPa_at_T(int temperatureC, double strength, double yield,
                                     double elongation = NOT_GIVEN,
                                     double uniformElongation = NOT_GIVEN);
  static FXString UTS_et_al_ksi_at_T(FXString temperature, double strength, double yield,
                                     double elongation, double uniformElongation = NOT_GIVEN);
  static FXString UTS_et_al_ksi_at_T(int temperatureF, double strength, double yield,
                                     double elongation = NOT_GIVEN);
  static FXString UTS_et_al_MPa_at_RT(double strength, double yield, double elongation = NOT_GIVEN,
                                      double uniformElongation = NOT_GIVEN);
  static FXString UTS_et_al_ksi_at_RT(double strength, double yield, double elongation = NOT_GIVEN,
                                      double uniformElongation = NOT_GIVEN);
  static FXString UCS_et_al_MPa_at_RT(double strength, double yield, double elongation);
  static FXString UCS_et_al_MPa_at_T(int temperatureC, double strength, double yield,
                                     double elongation);

  // ---- builders: stress and pressure labels ---------------------------------
  /// "SS(10.0000, MPA)SS" followed by the suffix.
  static FXString getCreepModulusLabel(double stressMPa, FXString suffix);
  /// "pressure = SS(10 MPA)SS".
  static FXString getSpecificVolumeLabel(double pressureMPa);
  /// "at SS(1 MPa)SS" of the text "1 MPa".
  static FXString getPressureMeasuredAtLabel(FXString pressure);

  // ---- builders: R ratio and Kt (above 5e9: undefined) -----------------------
  static FXString R_RatioAsText(double R);
  static FXString R_RatioAsTextForNote(double R);
  static FXString KtAsText(double Kt);
  /// "smooth Kt = 1", or for a Kt above 1 "notched Kt = 2.5".
  static FXString KtAsTextForNote(double Kt);

  // ---- builders: frequencies ---------------------------------------------
  /// Magnetic test frequencies: 50 Hz, 2.5 kHz, 1 MHz.
  static FXString getMagneticFrequencyWithUnitsAsText(double frequencyHz);
  /// Hz, kHz, MHz, GHz or THz with one decimal, ".0" removed.
  static FXString Hz_str(double frequencyHz);

  // ---- builders: dielectric constant and dissipation factor ------------------
  /// "Dk = 3.5", or "Dk < 3.5" when the value holds "<".
  static FXString get_DC_str(FXString value);
  static FXString get_DF_str(FXString value);
  static FXString DC_single_value_no_Hz(FXString dk);
  static FXString DC_DF_no_Hz_single_value(FXString dk, FXString df);
  static FXString DC_single_value(FXString frequency, FXString dk);
  static FXString DF_single_value(FXString frequency, FXString df);
  static FXString DC_DF_single_value(FXString frequency, FXString dk, FXString df);
  /// Thermal coefficient of the dielectric constant between two Celsius temperatures.
  static FXString DC_TCEr(int t1C, int t2C, FXString value);

  // ---- builders: UL 94 flammability ----------------------------------------
  static FXString getULFlammability(FXString rating);
  static FXString getULFlammability(FXString rating, FXString ratingThickness);
  static FXString getULFlammability(FXString rtiThickness, int rtiTemperatureC);
  static FXString getULFlammability(FXString rating, FXString ratingThickness, FXString rtiThickness,
                                    int rtiTemperatureC);

  // ---- builders: material standards ---------------------------------------
  /// "UNS S30400, WNR 1.4301" of the 13 designations in the order of
  /// MaterialStandardsEnums (empty ones left out).
  static FXString getMatStandardsStr(const FXString* designations);

  // ---- builders: cross-head speed ------------------------------------------
  /// Decimals (0 to 4) that write x without a trailing zero.
  static int displayDecimals(double x);
  static FXString getCrossHeadSpeedLabel(int speedMmMin);
  static FXString getCrossHeadSpeedLabel(double speedMmMin);
  static FXString getCrossHeadSpeedNote(int speedMmMin);
  static FXString getCrossHeadSpeedNote(double speedMmMin);
  static FXString getCrossHeadSpeedMetersSecondLabel(int speed);
  static FXString getCrossHeadSpeedMetersSecondLabel(double speed);
  static FXString getCrossHeadSpeedMetersSecondNote(int speed);
  static FXString getCrossHeadSpeedMetersSecondNote(double speed);

  // ---- builders: glasses, liquids, printed parts ---------------------------
  /// Strain, annealing, softening and working point in Celsius (0 or less: left out).
  static FXString getGlassCriticalTempsC(int strain, int annealing, int softening, int working = 0);
  /// Critical point (K, MPa) and triple point (K, kPa); 0 or less: left out.
  static FXString getOrganicLiquidCriticalValuesLabel(double criticalT, double criticalP = 0,
                                                      double tripleT = 0, double tripleP = 0);
  /// Laser powder-bed fusion parameters; a negative preheat says "not preheated".
  static FXString getLPDF(int laserPowerW, int scanSpeedMmS, int layerThicknessMicrons,
                          int hatchSpacingMicrons, int spotSizeMicrons, int rotationDegrees,
                          int substratePreheatC);

  // ---- builders: powers of ten and strain rates ------------------------------
  /// "EE(1.5^-3)EE".
  static FXString getPowerOfTenString(FXString mantissa, int exponent);
  /// A plain number when |exponent| < minExponent, else power-of-ten markup;
  /// 5e9 or more: "unknown strain rate".
  static FXString getScientificNotationStr(double value, int minExponent);

  // ---- builders: interpolated data ------------------------------------------
  /// "data given at <text> and was interpolated between these values".
  static FXString limitedData(FXString text);
  static const FXString& get_data_only_at_left_marker();
  static const FXString& get_data_only_at_right_marker();

  /// What the short tensile forms pass for a value they lack.
  static constexpr double NOT_GIVEN = 5e-7;

  UserLabels() {}
  ~UserLabels() {}

private:
  // The steps of getLabel, each changing the text in place: a text that
  // holds none of a step's markup passes it without a copy (the convert
  // functions above are these, on a copy).
  static void lengthsIn(UserOptionsEnums::LengthOrder order, FXString& text);
  static void stressesIn(UserOptionsEnums::StressOrder order, FXString& text);
  static void dielectricStrengthsIn(UserOptionsEnums::StressOrder order, FXString& text);
  static void powersOfTenIn(Encoding encoding, UserOptionsEnums::PowerOfTenType type, FXString& text);
  static void standardsIn(FXString& text);
  static void symbolsIn(Encoding encoding, FXString& text);
  static void degreeTokensIn(Encoding encoding, FXString& text);
  static void characteristicTemperaturesIn(Encoding encoding, FXString& text);
  static void crystalDirectionsIn(Encoding encoding, FXString& text);
  static void unitExponentsIn(Encoding encoding, FXString& text);
  static void formulasIn(Encoding encoding, FXString& text);
  static void temperaturesIn(Encoding encoding, UserOptionsEnums::TemperatureLabelUnits option,
                             UnitsNamesEnums::TemperatureUnitTypes selected, FXString& text);
};
