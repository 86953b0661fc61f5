/*
 * Makes each changed query number as a new object: other text in the field starts a fresh typed
 * number, while a change of units returns a copy that keeps its typed text and units as the base
 * of the next conversion.
 */
#include "search/QueryNumber.h"

QueryNumber::QueryNumber(Kind kind, int property, const ShownNumber& typed, const Units& units)
    : kind(kind), property(property), typed(typed), typedUnits(units), now(typed) {}

QueryNumber QueryNumber::inField(const FXString& text, const Units& captions) const {
  return text == now.text() ? *this : retyped(text, captions);
}

QueryNumber QueryNumber::retyped(const FXString& text, const Units& captions) const {
  return QueryNumber(kind, property, ShownNumber::typed(text), captions);
}

QueryNumber QueryNumber::shownIn(const Units& units) const {
  QueryNumber shown = *this;
  // A temperature unit below 0 marks a number not yet tied to units, so it takes these without a
  // conversion.
  if (typedUnits.temperature < 0) {
    // Typed before any caption named a unit: in the first units it shows in.
    shown.typedUnits = units;
    return shown;
  }
  const SearchReportUnitChange change(typedUnits, units);
  switch (kind) {
    case TEMPERATURE: shown.now = change.temperature(typed); break;
    case TEMPERATURE_RANGE: shown.now = change.temperatureRange(typed); break;
    case PROPERTY_VALUE: shown.now = change.inUnitOf(property, typed); break;
  }
  return shown;
}
