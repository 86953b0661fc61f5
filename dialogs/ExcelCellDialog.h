// The modal "Excel cell warning" dialog, shown before an equation is written
// as a spreadsheet formula: the cell that holds the formula's input (or the
// time and temperature cells of a Larson-Miller formula) and the list and
// decimal symbols.  The symbols go into the ExcelOptions record at once; the
// cells only through getData after OK.
#pragma once

#include "catalog/EquationTypeEnums.h"
#include "dialogs/ExcelOptions.h"
#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class SelectionHighlighter;

class ExcelCellDialog : public FXDialogBox {
  FXDECLARE(ExcelCellDialog)

protected:
  ExcelCellDialog() {}

public:
  enum {
    ID_CELL_FIELD = FXDialogBox::ID_LAST + 1,
    ID_OK,
    ID_ADJACENT_COLUMNS,
    ID_SYMBOL_RADIO,
    ID_CANCEL_DIALOG,
    ID_LAST
  };

  ExcelCellDialog(FXTopWindow* owner, EquationTypeEnums::EquationFitTypes equationType,
                  int property, UIColorsStruct colors, ExcelOptions* options, bool twoCells);
  virtual ~ExcelCellDialog();

  void setData(bool useColors, bool useBoldFont);
  /// Stores the cells, upper case and trimmed, in the record.
  void getData(ExcelOptions* options);

  long onFocusIn(FXObject*, FXSelector, void*);
  long onCmdKeyPress(FXObject*, FXSelector, void*);
  long onCmdReturnKey(FXObject*, FXSelector, void*);
  long onCmdTextFieldRightClick(FXObject*, FXSelector, void*);
  long onCmdRadioButtonOptions(FXObject*, FXSelector, void*);
  long onCmdVerifyValue(FXObject*, FXSelector, void*);
  long onCmdAdjacentColumns(FXObject*, FXSelector, void*);
  long onCmdCancel(FXObject*, FXSelector, void*);

  // For the window tests.
  FXTextField* getCellField(int i) const { return cellFields[i]; }
  FXCheckButton* getAdjacentCheck() const { return adjacentCheck; }
  FXRadioButton* getDecimalRadio(int value) const { return decimalRadios[value]; }
  FXRadioButton* getListRadio(int value) const { return listRadios[value]; }
  FXButton* getOKButton() const { return okButton; }

private:
  void setRadioButtons();
  void setAdjacentColumns();
  bool checkExcelColumns(const FXString& firstCell);
  bool checkExcelSymbols();
  void handleF4KeyForExcel(int field);
  void markInvalid(FXTextField* field);
  void showError(const FXString& text);
  void cleanUpPopUpPane();
  void updateHighlightSelections();
  FXString trimmedText(int field) const;
  int fieldOf(FXObject* sender) const;

  ExcelOptions* options = nullptr;
  bool twoCells = false;
  int f4Presses[2] = {0, 0};
  FXTextField* cellFields[2] = {};
  FXCheckButton* adjacentCheck = nullptr;
  FXRadioButton* decimalRadios[2] = {};  ///< "." and ","
  FXRadioButton* listRadios[2] = {};     ///< "," and ";"
  FXButton* okButton = nullptr;
  SelectionHighlighter* highlighter = nullptr;
  FXMenuPane* popUpPane = nullptr;
  UIColorsStruct colors{};
};
