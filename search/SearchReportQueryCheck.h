// The checks of a Search/Report query before its run: a property must be
// included, the limits must be pairs of numbers in order, and every
// condition field the included properties need must hold a number the field
// can take (E7 to E18, in order).  The engine runs them first
// (SearchReportEngine::validate); no widgets.
#pragma once

#include "search/SearchReportEngine.h"
#include "search/SearchReportOptions.h"
#include "search/SearchReportQuery.h"

class SearchReportQueryCheck {
public:
  /// Whether the query needs the temperature range: an included property
  /// that is not temperature dependent is taken near its reference
  /// temperature (the window offers the field for these).
  static bool needsTemperatureRange(const SearchReportQuery& query);

  /// Checks the query and writes the condition values into
  /// options->searchReportConstraints (a scratch record when options is
  /// null).  Failures are appended to table->failures: a condition the
  /// query needs refuses an empty field, a text that is no number, a number
  /// beyond what the field holds (too high) and a value below the check's
  /// lowest; 0 K and below is no temperature.  The limits were read into
  /// table->badLimitStandard, badLimitCustom and limitNotANumber before.
  static void validate(const SearchReportQuery& query, SearchReportOptions* options, SearchReportEngine::Table* table);
};
