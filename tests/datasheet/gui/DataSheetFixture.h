// A data sheet of its own over a plain owner window, with the option
// records it edits; what the window tests of the sheet start from.
#pragma once

#include "catalog/DefinePropNames.h"
#include "datasheet/MaterialDataForm.h"
#include "datasheet/PlotWindowLauncher.h"
#include "tests/datasheet/gui/OwnerWindowFixture.h"

class DataSheetFixture : public OwnerWindowFixture {
protected:
  /// Built, handed the material and shown over the owner.
  MaterialDataForm* openSheet(const Material& m, long index = 10, bool fromSearchReport = false) {
    MaterialDataForm* sheet = new MaterialDataForm(owner, databaseFormat, colors, &options, 1);
    if (launcher) sheet->setPlotWindowLauncher(launcher);
    sheet->setData(m, fromSearchReport, true, false, 0, false, false, 3, 5.0, 0, presetUnits, 1000,
                   nullptr, index, "/tmp", false, "", false, supportAddress, useUnicode, &output,
                   &iteration, &units);
    sheet->create();
    sheet->show(PLACEMENT_OWNER);
    GuiTest::runEventsFor(150);
    return sheet;
  }
  /// The options of a sheet that opens at this size on the first phase and
  /// orientation of stress rupture.
  void onStressRupture(int width, int height) {
    options.materialDataFormWidth = width;
    options.materialDataFormHeight = height;
    options.iMaterialProperty = DefinePropNames::STRESS_RUPTURE;
    options.iPhaseToGetDataFor = 0;
    options.iOrientationToGetDataFor = 0;
  }
  MaterialDataFormOptions options;
  OutputOptions output;
  IterationOptions iteration;
  UnitOptions units;
  int databaseFormat = DataSheetSelection::NO_DATABASE;
  bool presetUnits = false;
  bool useUnicode = false;
  FXString supportAddress;
  PlotWindowLauncher* launcher = nullptr;
};
