// Texts a user types: spreadsheet cell references, data-set identifiers in
// the quick-search field, lists of numbers, web addresses in references, and
// the numbers of the options dialogs' fields (out-of-range value, increment,
// temperatures), which must never pass as infinite or outside their range.
#include <cmath>

#include "base/TypedNumber.h"
#include "catalog/UnitsNamesEnums.h"
#include "datasheet/IterationIncrementRules.h"
#include "datasheet/TemperatureFieldText.h"
#include "dialogs/OutputOptionsRules.h"
#include "utilities/Utilities_voru.h"
#include "base/EquationGrammar.h"
#include "fuzz/FuzzInput.h"
#include "base/Utilities_zrk1.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  const bool keepDollar = in.choice(2) == 1;
  const FXString text = in.rest();

  const int column = Utilities_zrk1::getExcelColumn(text);
  FuzzInput::fault(column < 0);
  Utilities_zrk1::getExcelRow(text, keepDollar);
  if (Utilities_zrk1::isValidExcelCell(text) && column > 0) Utilities_zrk1::excelColumnNames(column);

  Utilities_voru::isStringValidUniqueID(text, 21947);
  const int MAX_NUMBERS = 8;
  double numbers[MAX_NUMBERS];
  const int read = EquationGrammar::scanNumbers(text.text(), numbers, MAX_NUMBERS);
  FuzzInput::fault(read < 0 || read > MAX_NUMBERS);

  double value = 0.0;
  if (OutputOptionsRules::readUndefinedValue(text, &value))
    FuzzInput::fault(!TypedNumber::accepts(value, OutputOptions::UNDEFINED_VALUE_RANGE));
  const IterationIncrementRules temperature(1, 0, 300.0, 1300.0, 1.0, UnitsNamesEnums::CELSIUS);
  const double increment = IterationIncrementRules::readValue(text);
  const int verdict = temperature.checkValue(increment, 5);
  FuzzInput::fault(verdict == 0 && !(increment >= temperature.minimum() && std::isfinite(increment)));
  FuzzInput::fault(std::isinf(increment) && increment > 0 && verdict != 1);
  temperature.shrunkIncrementNote(increment, true);
  for (int from = 0; from < UnitsNamesEnums::NUM_TEMPERATURE_UNITS; ++from) {
    const FXString shown = TemperatureFieldText::convert(text, from, (from + 1) % 4);
    double converted = 0.0;
    FuzzInput::fault(shown != text && !(TypedNumber::parse(shown, &converted) && std::isfinite(converted)));
  }

  Utilities_zrk1::isWebAddress(text);
  for (int position : {-1, 0, text.length() / 2, text.length(), text.length() + 1}) {
    const FXString link = Utilities_voru::getURLFromReference(text, position);
    FuzzInput::fault(link.length() > text.length());
    // A link ends before the punctuation of the sentence around it.
    const FXchar last = link.length() > 0 ? link[link.length() - 1] : 'x';
    FuzzInput::fault(last == ',' || last == ';' || last == '.' || last == '"' || last == '\'');
  }
  return 0;
}
