#include "dialogs/OutputOptionsRules.h"

#include <cmath>

#include "catalog/TempConversion.h"
#include "catalog/UnitsNamesEnums.h"

namespace {

int inRangeOr(int value, int last, int fallback) {
  return value >= 0 && value <= last ? value : fallback;
}

// The example temperatures of the captions.
const double ROOM_C = 20.0;
const double ROOM_K = 293.0;
const double ROOM_F = 68.0;
const double ROOM_R = 528.0;

}  // namespace

int OutputOptionsRules::cCppCommentSymbol(int value) { return value != 0 ? 1 : 0; }
int OutputOptionsRules::fortranCommentSymbol(int value) { return inRangeOr(value, 1, 2); }
int OutputOptionsRules::binaryChoice(int value) { return value != 0 ? 1 : 0; }
int OutputOptionsRules::dataSeparator(int value) { return inRangeOr(value, 3, 0); }
int OutputOptionsRules::powerOfTen(int value) { return inRangeOr(value, 3, 0); }
int OutputOptionsRules::stressOrder(int value) { return inRangeOr(value, 3, 0); }
int OutputOptionsRules::lengthOrder(int value) { return inRangeOr(value, 3, 0); }
int OutputOptionsRules::temperatureLabels(int value) { return inRangeOr(value, 7, 2); }

void OutputOptionsRules::normalize(OutputOptions& o) {
  o.c_cpp_comment_symbol = cCppCommentSymbol(o.c_cpp_comment_symbol);
  o.fortran_comment_symbol = fortranCommentSymbol(o.fortran_comment_symbol);
  o.function_or_subroutine = binaryChoice(o.function_or_subroutine);
  o.dataSeparatorSymbol = dataSeparator(o.dataSeparatorSymbol);
  o.matNameOrPropertyFirst = binaryChoice(o.matNameOrPropertyFirst);
  o.lmpGroupArgumentType = binaryChoice(o.lmpGroupArgumentType);
  o.outOfRangeValueType = binaryChoice(o.outOfRangeValueType);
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

FXString OutputOptionsRules::formatUndefinedValue(double value) {
  const double magnitude = std::fabs(value);
  FXString text;
  if (magnitude > 1000.0 || magnitude < 0.0001)
    text.format("%.4le", value);
  else
    text.format("%.4f", value);
  return text;
}

FXString OutputOptionsRules::temperatureLabelCaption(int value, bool unicode) {
  const char* const gap = "   ";
  FXString text;
  switch (value) {
    case 0:
      text.format("C or F%s-->%s %.0lf C or %.0lf F", gap, gap, ROOM_C,
                  TempConversion::convertCtoF(ROOM_C));
      break;
    case 1: text = "Current unit only (C, K, F or R)"; break;
    case 2:
      text.format("C and F%s-->%s %.0lf C (%.0lf F)", gap, gap, ROOM_C,
                  TempConversion::convertCtoF(ROOM_C));
      break;
    case 3:
      text.format("C and K%s-->%s %.0lf C (%.0lf K)", gap, gap, ROOM_C,
                  TempConversion::convertCtoK(ROOM_C));
      break;
    case 4:
      text.format("K and C%s-->%s %.0lf K (%.0lf C)", gap, gap, ROOM_K,
                  TempConversion::convertKtoC(ROOM_K));
      break;
    case 5:
      text.format("F and C%s-->%s %.0lf F (%.0lf C)", gap, gap, ROOM_F,
                  TempConversion::convertFtoC(ROOM_F));
      break;
    case 6:
      text.format("F and R%s-->%s %.0lf F (%.0lf R)", gap, gap, ROOM_F,
                  TempConversion::convertFtoR(ROOM_F));
      break;
    case 7:
      text.format("R and F%s-->%s %.0lf R (%.0lf F)", gap, gap, ROOM_R,
                  TempConversion::convertRtoF(ROOM_R));
      break;
    default: text = "unknown"; break;
  }
  if (unicode) {
    // "Current" starts with a C that must not get a degree sign.
    text.substitute("Current", "Zurrent", true);
    text = UnitsNamesEnums::addDegreeSymbolTemperatureLabels(text);
    text.trim();
    text.substitute("Zurrent", "Current", true);
  }
  return text + " ";
}
