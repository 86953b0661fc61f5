// Reads the zone fields of the editor's data-set form into the stored
// equation texts and zone bounds, with the editor's checks and messages.
#pragma once

#include "base/TypedNumber.h"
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
  /// A bound is the whole of its field read by the checked reader (a
  /// coefficient the number at its start).
  static Result getEquations(UserMatForm& form);
  /// The number at the start of a field, 0 when it has none.
  static double leadingNumber(const FXString& text);

  /// A typed field read as the editor reads it, the number at its start (0
  /// when it has none), by the checked reader: what that refuses there (a
  /// hexadecimal number, "nan", "inf") is NOT_A_NUMBER, and a number too
  /// large for a double TOO_LARGE, so that no value the data cannot hold
  /// is stored.
  enum Reading { READ, NOT_A_NUMBER, TOO_LARGE };
  static Reading readTyped(const FXString& text, double* value);
  /// The message of a field that did not read ("The minimum temperature
  /// must be a number."); `name` is the field's name in it.
  static FXString refusal(Reading reading, const FXString& name);

private:
  /// Whether the form holds one room-temperature value, its temperature
  /// and value in the table's one row.
  static bool isRoomTemperatureValue(const UserMatForm& form);
  /// A bound's field as a finite number; a word that reads as infinite
  /// ("inf") is no number.
  static TypedNumber::Verdict readBound(const FXString& text, double* value);
  /// The two bounds of a zone, or the refusal of the first that does not
  /// read into *r; a room-temperature value has no maximum.
  static bool readBounds(const UserMatForm& form, int zone, double* min, double* max, Result* r);
  /// "The minimum temperature must be a number." and "... is too large.";
  /// empty for the other verdicts.
  static FXString boundRefusal(TypedNumber::Verdict verdict, const char* name);
};
