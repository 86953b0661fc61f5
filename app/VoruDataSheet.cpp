// Opening the data sheet of the current material: after a double-click on
// a list row or a click on an element, and for the recently used entries.
#include "app/Voru.h"

#include "utilities/Utilities_voru.h"
#include "datasheet/MaterialDataForm.h"
#include "datasheet/PlotWindowOpener.h"
#include "catalog/GlobalUnits.h"
#include "export/ExportDatabaseLauncher.h"
#include "export/ZadarClassicFile.h"

// Shows the data sheet for the material at materialIndexToGetDataFor and then brings the main
// window in line with what the user changed there. Settings go in through setData and the
// launchers and come back through getData. An index below zero or past the end of materialsArray
// returns with nothing opened.
void Voru::callMaterialDataForm() {
  const long m = materialIndexToGetDataFor;
  if (m < 0 || m >= materialsArray.no()) return;
  const Material& material = materialsArray[(FXint)m];
  // Only entries after lastBuiltInIndex are checked for units. The warning does not stop the sheet
  // from opening.
  if (m > lastBuiltInIndex && !material.getUserMatUnitsOK())
    Utilities_voru::ThemedMessageBox(
        this, getUIColors(), "Warning",
        "This material has some undefined units. Edit it and reassign units for all of the x-y "
        "pair and room temperature values datasets.");

  MaterialDataFormOptions& sheetOptions = settings.materialDataFormOptions;
  // A FOX check button can also be in the MAYBE state; comparing with FALSE counts that as ticked.
  sheetOptions.showAllMatDesignationsInNote_Menu_Chk = showAllDesignationsInNoteCheck->getCheck() != FALSE;
  sheetOptions.useLinuxOSXSystemTextEditor_Chk = useSystemProgramCheck->getCheck() != FALSE;
  sheetOptions.includeArticleTitleInReference = outputOptions->includeArticleTitleInReference;
  sheetOptions.enquoteArticleTitleInReference = outputOptions->enquoteArticleTitleInReference;
  // The sheet gets a pointer to these options, so the database flags are brought up to date before
  // it is built.
  markOpenDatabaseInSheetOptions();

  // Declared outside the block so that the sheet is already destroyed when the quit command runs.
  bool exitProgram = false;
  {
    MaterialDataForm sheet(this, settings.xml_DB_Format, getUIColors(), &sheetOptions,
                           programOSType);
    sheet.setData(material, false, settings.enableHighlighting, false, settings.flow_3d_units_type,
                  settings.solidWorksTemperatureDependentData, false, lastFileWrittenType,
                  settings.solidWorksZadarXML_dt, settings.solidWorksZadarTempRange, false,
                  lastBuiltInIndex, nullptr, m, dataDirectory, settings.useBoldFontForSelectedItems,
                  settings.lastFilenamePathManuallyOpened, false,
                  VoruConstants::ERROR_E_MAIL.text(), settings.useUnicodeSymbols, outputOptions,
                  &settings.iterationOptions, unitOptions);
    sheet.setExcelOptions(&settings.excelOptions);
    sheet.setPlotRecords(&settings.plotOptions, &settings.multiMaterialsPropertyPlotsOptions);
    // Both launchers are handed over by address and must last until execute() has returned. As
    // locals of this block they do, and they are destroyed before the sheet.
    PlotWindowOpener plotWindows;
    sheet.setPlotWindowLauncher(&plotWindows);
    ExportDatabaseLauncher database;
    setUpExportLauncher(&database);
    sheet.setDatabaseOutputLauncher(&database);
    sheet.create();
    sheet.execute(PLACEMENT_OWNER);
    // Read whichever way the sheet was closed, since the result of execute() is not looked at.
    sheet.getData(&settings.useBoldFontForSelectedItems, &settings.enableHighlighting,
                  &exitProgram, &settings.lastFilenamePathManuallyOpened);
  }
  if (exitProgram) {
    onCmdQuit(this, FXSEL(SEL_COMMAND, ID_QUIT), nullptr);
  }
  setSwitcherToTabWithCurrentMaterial(m);
  materialIndexChosen = true;
  // The sheet may have changed the bold and highlighting settings, so the main window applies them
  // again.
  setColorsForHighlighting();
  setBoldForHighlighting();
  setHighlightCurrentTab();
  setElementButtonsToolTips();
  if (isElementIndex(m)) highlightLastSelectedMaterial(true);
  raiseDatabaseWindow();
}

// A database counts as open while it is being built and also while one of its types is still
// marked open, because hiding the database window clears databaseBeingBuilt but leaves the
// databaseOpen flags alone.
void Voru::markOpenDatabaseInSheetOptions() {
  MaterialDataFormOptions& sheetOptions = settings.materialDataFormOptions;
  sheetOptions.databaseOpen = databaseBeingBuilt || openDatabaseType() >= 0;
  sheetOptions.databaseMaterialOpen = databaseMaterialStarted;
}

// The export choices of the main window that every property selection
// run from the data sheet works with.
void Voru::setUpExportLauncher(ExportDatabaseLauncher* launcher) {
  // A reference, so the choices below land in the launcher itself.
  MultiplePropOutput::Setup& s = launcher->setup;
  s.flow3DUnits = settings.flow_3d_units_type;
  s.temperatureDependent = settings.solidWorksTemperatureDependentData;
  s.increment = settings.solidWorksZadarXML_dt;
  s.temperatureRange = settings.solidWorksZadarTempRange;
  s.boldHighlighting = settings.useBoldFontForSelectedItems;
  s.colorHighlighting = settings.enableHighlighting;
  s.shearAndBulk = true;
  s.options = &settings.multiplePropOutputOptions;
  s.temperatureUnit = __global_unitsIndexClass.getTemperatureUnits();
  // A ZADAR Classic material goes straight into the open file.
  s.classicFile = classicFile->isOpen() ? classicFile : nullptr;
  launcher->formatting = outputOptions->formatting;
  launcher->unicodeSymbols = settings.useUnicodeSymbols;
}
