// Texts a user types: spreadsheet cell references, data-set identifiers in
// the quick-search field, lists of numbers, and web addresses in references.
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

  Utilities_zrk1::isWebAddress(text);
  for (int position : {-1, 0, text.length() / 2, text.length(), text.length() + 1}) {
    const FXString link = Utilities_voru::getURLFromReference(text, position);
    FuzzInput::fault(link.length() > text.length());
  }
  return 0;
}
