// The data sheet's door to the export property selection: in a database
// output format its Display command runs MultiplePropOutput for the shown
// material.  The main window owns one, keeps its setup up to date while a
// database is open, and hands it to each data sheet.
#pragma once

#include "datasheet/DatabaseOutputLauncher.h"
#include "export/MultiplePropOutput.h"

class ExportDatabaseLauncher : public DatabaseOutputLauncher {
public:
  /// The main window's values handed to every dialog run.
  MultiplePropOutput::Setup setup;
  OutputOptions::Formatting formatting;
  bool unicodeSymbols = true;

  void addMaterial(FXTopWindow* owner, const Material& material, int outputFormat, int databaseFormat,
                   UIColorsStruct colors, int* step) override;
};
