// A number of the Search/Report query as the user typed it: its text, the
// units its caption named then, and what its field shows now.  Every change
// of units shows it converted from the typed number and units, never from
// what an earlier change showed, so that no number drifts over changes and
// the typed units show the typed text again.
#pragma once

#include "base/ShownNumber.h"
#include "search/SearchReportUnitChange.h"

class QueryNumber {
public:
  /// How the number converts: as a temperature, as the temperature range
  /// (a difference of temperatures), or by the factors of a property's unit.
  enum Kind { TEMPERATURE, TEMPERATURE_RANGE, PROPERTY_VALUE };
  using Units = SearchReportUnitChange::Units;

  /// No number yet: an empty text, in whatever units it is first shown.
  QueryNumber() = default;
  /// `typed` (a text as typed, or a kept number shown rounded) in `units`.
  QueryNumber(Kind kind, int property, const ShownNumber& typed, const Units& units);

  /// What its field shows, and the number that stands for.
  const ShownNumber& shown() const { return now; }
  const FXString& text() const { return now.text(); }

  /// The number its field stands for when it reads `text` under captions
  /// of `captions`: this one while the field shows what it was given, else
  /// the text, typed anew in those units.
  QueryNumber inField(const FXString& text, const Units& captions) const;
  /// `text` typed in place of this number under captions of `captions`.
  QueryNumber retyped(const FXString& text, const Units& captions) const;
  /// This number shown in `units`: as typed in the units typed in, else
  /// converted from the typed number.
  QueryNumber shownIn(const Units& units) const;

private:
  Kind kind = PROPERTY_VALUE;
  int property = -1;
  ShownNumber typed = ShownNumber::typed("");
  Units typedUnits{-1, UnitsDefinitions()};
  ShownNumber now = ShownNumber::typed("");
};
