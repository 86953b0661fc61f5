// The "$" cycle, the next column and the stored form of a cell reference.
#include "dialogs/ExcelCellReference.h"

#include "base/Utilities_zrk1.h"

namespace {

enum DollarForm { RELATIVE = 0, ABSOLUTE = 1, ROW_ABSOLUTE = 2, COLUMN_ABSOLUTE = 3 };

}  // namespace

FXString ExcelCellReference::cycleDollarSigns(const FXString& cell, int presses) {
  if (!Utilities_zrk1::isValidExcelCell(cell)) return cell;
  FXString bare = cell;
  bare.trim();
  bare.substitute("$", "", true);
  FXint firstDigit = 0;
  while (firstDigit < bare.length() && !Utilities_zrk1::characterIsANumber(bare[firstDigit]))
    ++firstDigit;
  const FXString letters = bare.left(firstDigit);
  const FXString digits = bare.mid(firstDigit, bare.length() - firstDigit);
  switch (((presses % 4) + 4) % 4) {
    case ABSOLUTE: return "$" + letters + "$" + digits;
    case ROW_ABSOLUTE: return letters + "$" + digits;
    case COLUMN_ABSOLUTE: return "$" + letters + digits;
    default: return letters + digits;
  }
}

int ExcelCellReference::pressesForForm(const FXString& cell) {
  if (!Utilities_zrk1::isValidExcelCell(cell)) return RELATIVE;
  FXString text = cell;
  text.trim();
  const FXint dollars = text.contains('$');
  if (dollars >= 2) return ABSOLUTE;
  if (dollars == 1) return text[0] == '$' ? COLUMN_ABSOLUTE : ROW_ABSOLUTE;
  return RELATIVE;
}

FXString ExcelCellReference::nextColumn(const FXString& cell) {
  FXString text = cell;
  text.trim();
  const FXString letters =
      Utilities_zrk1::excelColumnNames(Utilities_zrk1::getExcelColumn(text) + 1);
  const FXString row = Utilities_zrk1::getExcelRow(text, true);
  return (text.length() > 0 && text[0] == '$' ? FXString("$") : FXString()) + letters + row;
}

FXString ExcelCellReference::normalized(const FXString& cell) {
  FXString text = cell;
  text.trim();
  for (FXint i = 0; i < text.length(); ++i)
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = (FXchar)(text[i] - 'a' + 'A');
  return text;
}
