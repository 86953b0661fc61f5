// Reads the zone fields of the editor's data-set form into the stored
// equation texts and zone bounds, with the editor's checks and messages.
#pragma once

#include "base/TypedNumber.h"
#include "usermats/UserMatEditorNumbers.h"
#include "usermats/UserMatForm.h"

class UserMatZones {
public:
  /// The field a refusal names; a coefficient's is C0_FIELD + its power
  /// (of a fixed type, so that every power's value is one of the type's).
  enum Field : int { NO_FIELD, MIN_FIELD, MAX_FIELD, C0_FIELD };
  static Field coefficientField(int power) { return (Field)(C0_FIELD + power); }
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
  /// A bound and a coefficient are the whole of their fields read by the
  /// checked reader, or, given what a load put into the fields (`loaded`),
  /// the stored number of a field that still shows it (a coefficient's
  /// only while the form keeps the loaded set's equation type); the ranges
  /// and the non-zero coefficient apply to numbers typed, not to stored
  /// ones left as loaded.
  static Result getEquations(UserMatForm& form, const UserMatEditorNumbers* loaded = nullptr);
  /// The number at the start of a field, 0 when it has none.
  static double leadingNumber(const FXString& text);

  /// A typed text read as the plot of x-y pairs reads a cell, the number
  /// at its start (0 when it has none), by the checked reader: what that
  /// refuses there (a hexadecimal number, "nan", "inf") is NOT_A_NUMBER,
  /// and a number too large for a double TOO_LARGE, so that no value the
  /// data cannot hold is drawn.
  enum Reading { READ, NOT_A_NUMBER, TOO_LARGE };
  static Reading readTyped(const FXString& text, double* value);
  /// A number field of the form (a coefficient, the reference temperature,
  /// the metadata) read whole by the checked reader, blanks around it
  /// allowed: an empty field is 0; a text with anything after its number
  /// ("12abc", "1e", "5 6") is NOT_A_NUMBER, as are "inf", "nan" and a
  /// hexadecimal number, so that no field stores a number other than the
  /// one it shows.
  static Reading readWhole(const FXString& text, double* value);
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
  static bool readBounds(const UserMatForm& form, int zone, const UserMatEditorNumbers* loaded, double* min,
                         double* max, Result* r);
  /// A bound field: its stored number while it shows what the load put
  /// there (kept), else read as readBound reads it.
  static TypedNumber::Verdict readBoundField(const UserMatEditorNumbers::Field* loaded, const FXString& text,
                                             double* value, bool* kept);
  /// Whether the load filled zone `zone` of the form's kind of entry.
  static bool zoneLoaded(const UserMatForm& form, const UserMatEditorNumbers* loaded, int zone);
  /// What the load put behind coefficient `power` of a zone (a room-temperature
  /// value's C0: its table cell); null when nothing was loaded.
  static const UserMatEditorNumbers::Field* loadedCoefficient(const UserMatForm& form,
                                                              const UserMatEditorNumbers* loaded, int zone,
                                                              int power);
  /// "The minimum temperature must be a number." and "... is too large.";
  /// empty for the other verdicts.
  static FXString boundRefusal(TypedNumber::Verdict verdict, const char* name);
};
