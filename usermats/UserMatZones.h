// Reads the zone fields of the editor's data-set form into the stored
// equation texts and zone bounds, with the editor's checks and messages.
#pragma once

#include "usermats/UserMatForm.h"

class UserMatZones {
public:
  enum Field { NO_FIELD, MIN_FIELD, MAX_FIELD, C0_FIELD };
  struct Result {
    bool ok = false;
    FXString message;  ///< titled "Input error"
    Field field = NO_FIELD;
    int zone = 0;      ///< of the field to focus
    int n = 0;
    FXString equations[UserMatForm::MAX_ZONES];
    double bounds[UserMatForm::MAX_ZONES + 1] = {};
  };
  /// The form's later minimum fields take the previous zone's maximum, and
  /// a room-temperature value is copied from the table into zone 1 first.
  static Result getEquations(UserMatForm& form);
  /// The number at the start of a field, 0 when it has none.
  static double leadingNumber(const FXString& text);
};
