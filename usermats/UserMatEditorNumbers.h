// The numbers of a user data set behind the number fields of the editor's
// form as loading the set fills them, and what "Save dataset" reads of a
// field: one that still shows what the load put there gives the stored
// number, however few of its digits the field shows, so that saving an
// unchanged data set changes none of its numbers; one the user changed is
// read as typed.
#pragma once

#include <array>
#include <vector>

#include "base/FoxCompat.h"
#include "usermats/UserMatForm.h"

struct UserMatEditorNumbers {
  /// A field as the load filled it.
  struct Field {
    bool filled = false;  ///< the load showed a stored number here
    FXString shown;       ///< the text it showed
    double stored = 0;    ///< the number behind the text
    /// The stored number, while the field shows exactly what the load put there.
    bool keeps(const FXString& text, double* value) const;
  };

  Field referenceTemperature, metaData;
  Field zoneMin[UserMatForm::MAX_ZONES], zoneMax[UserMatForm::MAX_ZONES];
  Field coefficients[UserMatForm::MAX_ZONES][UserMatForm::NUM_COEFFICIENTS];
  std::vector<std::array<Field, 2>> table;  ///< the x-y points, or the room-temperature value's row

  /// The data set loaded, as stored.
  int eqnType = UserMatForm::NO_EQUATION_TYPE;
  bool roomTemperature = false;
  FXString unitsText;
  /// The units text of the units the load chose from it (empty when it
  /// found none): the same text, unless no unit has its factors exactly.
  FXString unitsShown;
  std::vector<FXString> equations;  ///< its zone or segment texts
  std::vector<double> bounds;
  double value = 0;  ///< a room-temperature value, in stored units

  /// The row of the loaded table whose cell in `column` showed `text`: `row`
  /// itself where it did, else the one row that did (the table's row
  /// commands move rows); -1 where none did, or rows of other numbers did.
  int loadedRowShowing(size_t row, int column, const FXString& text) const;

  /// Puts a stored number into a form field as text, and notes both.
  static void show(FXString& formField, Field& field, const FXString& text, double stored);

  /// Whether zone h still shows every coefficient of the stored zone text
  /// of an equation of the form's type: that text stands then, as written.
  bool keepsZoneText(const UserMatForm& form, int zone) const;
  /// Whether the units chosen (their text `chosen`) are still those the
  /// load chose, from a units text of factors no unit has exactly (one
  /// another program wrote): that text then stands for them, so that the
  /// numbers of the set keep their meaning.  Never a text the reader made up.
  bool keepsUnitsText(const FXString& chosen) const;
  /// Whether the form holds x-y points of a stored x-y table in the same
  /// units (a table read with default units: in those).
  bool samePoints(const UserMatForm& form, const FXString& units) const;
  /// Whether the form holds the stored room-temperature value in the same units.
  bool sameValue(const UserMatForm& form, const FXString& units) const;
};
