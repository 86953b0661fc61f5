// The dialog that reports an internal inconsistency met while evaluating,
// plotting, tabulating, searching or saving data: what went wrong, where in
// the program and where in the database, as a text the user can copy and
// send to support.
#pragma once

#include "catalog/UserOptionsEnums.h"
#include "base/FoxCompat.h"

class Material;

class MyError : public FXDialogBox {
  FXDECLARE(MyError)
protected:
  MyError() {}

public:
  /// Builds the whole dialog, titled "Error <errorNumber>"; the caller
  /// recolours it and runs it with execute.  material may be null; an
  /// orientation below 0 names the phase-level data set.  A material whose
  /// array index is above lastBuiltInIndex is a user material.
  MyError(FXTopWindow* owner, FXString message, int errorNumber, const Material* material,
          int property, int phase, int orientation,
          UserOptionsEnums::EquationOutputFormatTypes format, FXString detail,
          long lastBuiltInIndex, FXString supportAddress);
  virtual ~MyError();

  /// The report the dialog shows.
  static FXString getReportText(FXString message, int errorNumber, const Material* material,
                                int property, int phase, int orientation,
                                UserOptionsEnums::EquationOutputFormatTypes format,
                                FXString detail, long lastBuiltInIndex, FXString supportAddress);

private:
  MyError(const MyError&) = delete;
  MyError& operator=(const MyError&) = delete;
};
