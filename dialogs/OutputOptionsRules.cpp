// Radio values, the out-of-range value's text and the temperature captions.
#include "dialogs/OutputOptionsRules.h"

#include <cmath>

#include "catalog/TempConversion.h"
#include "catalog/UnitsNamesEnums.h"
#include "base/TypedNumber.h"

namespace {

// Both ends are inclusive: last is the highest accepted value, not a count. The fallback is
// returned unchecked, so it may lie above last.
int inRangeOr(int value, int last, int fallback) {
  return value >= 0 && value <= last ? value : fallback;
}

// The example temperatures of the captions.
const double ROOM_C = 20.0;
// Whole degrees are enough because the captions print no decimals: 293 K is 19.85 C and shows as
// 20, and 528 R is about 68.3 F and shows as 68.
const double ROOM_K = 293.0;
const double ROOM_F = 68.0;
const double ROOM_R = 528.0;

}  // namespace

int OutputOptionsRules::cCppCommentSymbol(int value) { return value != 0 ? 1 : 0; }
// Choice 2 is valid but gets through as the fallback: 0 and 1 are kept, while 2, 7 and -1 all give
// 2.
int OutputOptionsRules::fortranCommentSymbol(int value) { return inRangeOr(value, 1, 2); }
int OutputOptionsRules::binaryChoice(int value) { return value != 0 ? 1 : 0; }
int OutputOptionsRules::dataSeparator(int value) { return inRangeOr(value, 3, 0); }
int OutputOptionsRules::powerOfTen(int value) { return inRangeOr(value, 3, 0); }
int OutputOptionsRules::stressOrder(int value) { return inRangeOr(value, 3, 0); }
int OutputOptionsRules::lengthOrder(int value) { return inRangeOr(value, 3, 0); }
int OutputOptionsRules::temperatureLabels(int value) { return inRangeOr(value, 7, 2); }
// A refused value is replaced by the default, not clamped to the nearer end of the range.
double OutputOptionsRules::undefinedValue(double value) {
  return TypedNumber::accepts(value, OutputOptions::UNDEFINED_VALUE_RANGE)
             ? value
             : OutputOptions::DEFAULT_UNDEFINED_VALUE;
}

// Works in place. The helpers take and return plain int, so each enum field is cast back only
// after its number has been checked.
void OutputOptionsRules::normalize(OutputOptions& o) {
  o.c_cpp_comment_symbol = cCppCommentSymbol(o.c_cpp_comment_symbol);
  o.fortran_comment_symbol = fortranCommentSymbol(o.fortran_comment_symbol);
  o.function_or_subroutine = binaryChoice(o.function_or_subroutine);
  o.dataSeparatorSymbol = dataSeparator(o.dataSeparatorSymbol);
  o.matNameOrPropertyFirst = binaryChoice(o.matNameOrPropertyFirst);
  o.lmpGroupArgumentType = binaryChoice(o.lmpGroupArgumentType);
  o.outOfRangeValueType = binaryChoice(o.outOfRangeValueType);
  o.undefinedValue = undefinedValue(o.undefinedValue);
  OutputOptions::Formatting& f = o.formatting;
  f.tempUnitsToUseInLabels =
      (UserOptionsEnums::TemperatureLabelUnits)temperatureLabels(f.tempUnitsToUseInLabels);
  f.outputOrderTypeForLabelsNoteInchMM =
      (UserOptionsEnums::LengthOrder)lengthOrder(f.outputOrderTypeForLabelsNoteInchMM);
  f.outputOrderTypeForLabelsNoteStress =
      (UserOptionsEnums::StressOrder)stressOrder(f.outputOrderTypeForLabelsNoteStress);
  f.powerOfTenTypeForLabelsNotes =
      (UserOptionsEnums::PowerOfTenType)powerOfTen(f.powerOfTenTypeForLabelsNotes);
}

bool OutputOptionsRules::readUndefinedValue(const FXString& text, double* value) {
  return TypedNumber::read(text, OutputOptions::UNDEFINED_VALUE_RANGE, value) ==
         TypedNumber::ACCEPTED;
}

FXString OutputOptionsRules::formatUndefinedValue(double value) {
  const double magnitude = std::fabs(value);
  FXString text;
  // The sign survives because only the test uses the magnitude: -9999 gives "-9.9990e+03", 1000
  // still gives "1000.0000" and 0 gives "0.0000e+00". Four decimals can round the stored number,
  // as 0.00016 becomes "0.0002".
  if (magnitude > 1000.0 || magnitude < 0.0001)
    text.format("%.4le", value);
  else
    text.format("%.4f", value);
  return text;
}

FXString OutputOptionsRules::temperatureLabelCaption(int value, bool unicode) {
  // Each caption shows a room temperature and its value in the second unit.
  struct Caption {
    // The arguments are passed as gap, gap, example, converted value, so every format must take
    // two strings and then two doubles.
    const char* format;  // "%s" is the gap before and after the arrow
    double example;
    double (*second)(double);
  };
  // Indexed by the label value, so the order of rows matters. The null row holds the place of
  // CURRENT_UNIT_ONLY and must never be formatted; the test for that value therefore comes before
  // the lookup.
  static const Caption CAPTIONS[] = {
      {"C or F%s-->%s %.0lf C or %.0lf F", ROOM_C, TempConversion::convertCtoF},
      {nullptr, 0, nullptr},
      {"C and F%s-->%s %.0lf C (%.0lf F)", ROOM_C, TempConversion::convertCtoF},
      {"C and K%s-->%s %.0lf C (%.0lf K)", ROOM_C, TempConversion::convertCtoK},
      {"K and C%s-->%s %.0lf K (%.0lf C)", ROOM_K, TempConversion::convertKtoC},
      {"F and C%s-->%s %.0lf F (%.0lf C)", ROOM_F, TempConversion::convertFtoC},
      {"F and R%s-->%s %.0lf F (%.0lf R)", ROOM_F, TempConversion::convertFtoR},
      {"R and F%s-->%s %.0lf R (%.0lf F)", ROOM_R, TempConversion::convertRtoF},
  };
  const char* const gap = "   ";
  FXString text;
  if (value == UserOptionsEnums::CURRENT_UNIT_ONLY) {
    text = "Current unit only (C, K, F or R)";
  } else if (value >= 0 && value < UserOptionsEnums::NUM_TEMPERATURE_LABEL_UNITS) {
    const Caption& c = CAPTIONS[value];
    // Value 3, for instance, converts 20 C to 293.15 K and ends in "20 C (293 K)".
    text.format(c.format, gap, gap, c.example, c.second(c.example));
  } else {
    text = "unknown";
  }
  if (unicode) {
    // "Current" starts with a C that must not get a degree sign.
    text.substitute("Current", "Zurrent", true);
    text = UnitsNamesEnums::addDegreeSymbolTemperatureLabels(text);
    text.trim();
    text.substitute("Zurrent", "Current", true);
  }
  // The Unicode branch has trimmed its text and the plain captions have no trailing blank, so
  // exactly one blank ends the result either way.
  return text + " ";
}
