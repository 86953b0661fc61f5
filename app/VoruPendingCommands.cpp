// The commands and hooks of the main window whose windows and subsystems
// are still to be built.  The menus and buttons are all in place and send
// their messages; each group below is the one place its subsystem fills.
#include "app/Voru.h"

// ---- command groups -------------------------------------------------------------------

// The SOLIDWORKS/ZADAR menu, the "DB" button and the messages of the
// CAD/FEA database window.
long Voru::onCmdPendingExport(FXObject*, FXSelector, void*) {
  resetUserMatSelectionType();
  focusQuickSearch();
  return 1;
}

// ---- hooks ----------------------------------------------------------------------------------

// Before the settings are written: the names of the current multi-plot set
// (their plain full names) go into settings.savedMultiPlotMatNames.  The set
// was built from the saved names at start-up, so an emptied set stays empty.
void Voru::collectMultiPlotMatNames() {
  settings.savedMultiPlotMatNames.clear();
  for (FXint i = 0; i < materialsArrayForMultiPlot.no(); ++i)
    settings.savedMultiPlotMatNames.append(materialsArrayForMultiPlot[i].getFullNamePlainText());
}

// The non-modal CAD/FEA database window.
void Voru::raiseDatabaseWindow() {}

bool Voru::databaseWindowShown() const { return false; }

// The CAD/FEA menus follow the export settings: the radio items and the
// name check here; enabled states, captions and the title tint while a
// database is open come with the database commands.
void Voru::setSolidWorksSettings() {
  useDatabaseMatNameCheck->setCheck(settings.useSolidWorksZadarMatNameFromVORU);
}

void Voru::setSolidWorksTemperatureData() {
  temperatureDataRadios[0]->setCheck(settings.solidWorksTemperatureDependentData);
  temperatureDataRadios[1]->setCheck(!settings.solidWorksTemperatureDependentData);
}

void Voru::setSolidWorksZadarTempInc() {
  for (int i = 0; i < VoruConstants::NUM_TEMP_INC_SOLIDWORKS_ZADAR; ++i)
    temperatureIncrementRadios[i]->setCheck(settings.solidWorksZadarXML_dt ==
                                            VoruConstants::TEMP_INC_SOLIDWORKS_ZADAR[i]);
}

void Voru::setSolidWorksZadarTempRange() {
  for (int i = 0; i < 3; ++i)
    temperatureRangeRadios[i]->setCheck(settings.solidWorksZadarTempRange == i);
}

void Voru::setXML_DB_Format() {
  const int formats[5] = {1, 2, 4, 5, 6};
  for (int i = 0; i < 5; ++i)
    databaseFormatRadios[i]->setCheck(settings.xml_DB_Format == formats[i]);
}

// The format of the database being built, shown while one is open.
void Voru::showCADdatabaseFormatInfo() {}

// The excluded classes in flag order: "a", "a && b", "a, b, && c".
FXString Voru::getExcludedMatsList() const {
  FXString list;
  int count = 0;
  for (int i = 0; i < MatsToExcludeEnum::NUM_GROUPS; ++i)
    if (settings.excludeFromSearch[i]) {
      if (count++) list += ", ";
      list += MatsToExcludeEnum::MAT_CLASS_LABELS[i];
    }
  if (count == 2) list.substitute(", ", " && ");
  if (count > 2) {
    const FXint last = list.rfind(',');
    list.replace(last, 1, ", &&");
  }
  return list;
}

// The label before the quick-search field names the excluded classes.
void Voru::setQuickSearchLabel() {
  const FXString excluded = getExcludedMatsList();
  quickSearchLabel->setText(excluded.empty() ? FXString("Quick search")
                                             : "Quick search (exclude " + excluded + ")");
}

void Voru::focusQuickSearch() { quickSearchField->setFocus(); }
