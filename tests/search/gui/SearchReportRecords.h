// The option records a Search/Report window edits, as the main window hands
// them over, for the window tests.
#pragma once

#include "catalog/OutputOptions.h"
#include "catalog/UnitOptions.h"
#include "numeric/IterationOptions.h"
#include "numeric/MaterialDataFormOptions.h"
#include "search/SearchReport.h"
#include "search/SearchReportOptions.h"

struct SearchReportRecords {
  SearchReportOptions options;
  MaterialDataFormOptions form;
  OutputOptions output;
  IterationOptions iteration;
  UnitOptions units;

  /// What setData takes: these records, the rest as the window's defaults.
  SearchReport::Context context() {
    SearchReport::Context c;
    c.materialDataFormOptions = &form;
    c.outputOptions = &output;
    c.iterationOptions = &iteration;
    c.unitOptions = &units;
    return c;
  }
};
