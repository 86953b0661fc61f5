// The prompt for a constant Poisson's ratio, opened when an elastic modulus
// is exported without a usable database Poisson's ratio.  The caller shows
// it again, from the value read, until getData reports a valid value.
#pragma once

#include "base/FoxCompat.h"
#include "base/UIColorsStruct.h"

class ConstantPoissonsRatio : public FXDialogBox {
  FXDECLARE(ConstantPoissonsRatio)

public:
  static constexpr double LOWEST = 0.001;
  static constexpr double HIGHEST = 0.5;
  enum { ID_VALUE = FXDialogBox::ID_LAST, ID_PASTE, ID_CLEAR, ID_LAST };

  /// format: WriteXMLDatabases::FEA_DatabaseFormatTypes (Workbench has its
  /// own explanation).
  ConstantPoissonsRatio(FXTopWindow* owner, int format, UIColorsStruct colors);
  ~ConstantPoissonsRatio() override;

  /// Shows the value as "%.3lf".
  void setData(double value);
  /// Whether the last value check passed, and the field read as a number
  /// (through the checked reader; the value shown by setData when the field
  /// holds no finite number, so that the prompt shown again starts from it).
  void getData(bool* ok, double* value) const;

  /// The check of a typed value, read by the checked reader: a number from
  /// LOWEST to HIGHEST, both included.
  static bool isValidRatio(const FXString& text, double* value);
  static FXString explanation(int format);

  long onCmdCheckValue(FXObject*, FXSelector, void*);
  long onCmdTextFieldRightClick(FXObject*, FXSelector, void*);
  long onCmdPaste(FXObject*, FXSelector, void*);
  long onCmdClear(FXObject*, FXSelector, void*);

  FXTextField* getField() const { return field; }

protected:
  ConstantPoissonsRatio() {}

private:
  void cleanUpPopUpPane();

  FXTextField* field = nullptr;
  FXMenuPane* popUp = nullptr;
  UIColorsStruct colors{};
  bool ok = true;
  double shown = 0.0;  ///< the value setData put into the field
};
