// The CAD/FEA menu of the main window: the export settings it shows and
// their handlers, and how its items and title follow the database being
// built.  The rules themselves are CadFeaMenuRules.
#include "app/Voru.h"

#include "app/CadFeaMenuRules.h"
#include "app/VoruConstants.h"
#include "export/DatabaseWindow.h"
#include "export/WriteXMLDatabases.h"
#include "widgets/MenuTitleWin10Style.h"

namespace {

constexpr int DATABASE_MENU_TITLE = 6;  // "SOLIDWORKS/ZADAR/FLOW-3D" in the menu bar

// Accepts null, so the menu can be updated without first asking whether each item exists.
void enableIf(FXWindow* window, bool enable) {
  if (!window) return;
  if (enable) window->enable();
  else window->disable();
}

// Returns the position of the sender among the widgets, or -1 if it is none of them. Handlers use
// this to turn a clicked radio into an index.
int senderIndex(FXObject* sender, FXWindow* const* windows, int count) {
  for (int i = 0; i < count; ++i)
    if (sender == windows[i]) return i;
  return -1;
}

}  // namespace

long Voru::onCmdSolidWorksTemperatureData(FXObject* sender, FXSelector, void* data) {
  resetUserMatSelectionType();
  // Only the first radio means temperature-dependent data; any other sender switches it off.
  settings.solidWorksTemperatureDependentData = sender == temperatureDataRadios[0];
  setSolidWorksTemperatureData();
  showDatabaseMenuAgain(sender, data);
  return 1;
}

long Voru::onCmdSolidWorksZadarTempInc(FXObject* sender, FXSelector, void* data) {
  resetUserMatSelectionType();
  const int i = senderIndex(sender, (FXWindow* const*)temperatureIncrementRadios,
                            VoruConstants::NUM_TEMP_INC_SOLIDWORKS_ZADAR);
  // A sender that is none of the radios leaves the stored increment unchanged, and the display is
  // simply refreshed.
  if (i >= 0) settings.solidWorksZadarXML_dt = VoruConstants::TEMP_INC_SOLIDWORKS_ZADAR[i];
  setSolidWorksZadarTempInc();
  showDatabaseMenuAgain(sender, data);
  return 1;
}

long Voru::onCmdSolidWorksZadarTempRange(FXObject* sender, FXSelector, void* data) {
  resetUserMatSelectionType();
  const int i = senderIndex(sender, (FXWindow* const*)temperatureRangeRadios, 3);
  // The second and third radio store their own index, 1 or 2. The first radio and an unknown
  // sender, 0 and -1, both give ALL_TEMPERATURES.
  settings.solidWorksZadarTempRange = i > 0 ? i : WriteXMLDatabases::ALL_TEMPERATURES;
  setSolidWorksZadarTempRange();
  showDatabaseMenuAgain(sender, data);
  return 1;
}

long Voru::onCmdXML_DB_Format(FXObject* sender, FXSelector, void* data) {
  resetUserMatSelectionType();
  settings.xml_DB_Format = CadFeaMenuRules::formatOfRadio(
      senderIndex(sender, (FXWindow* const*)databaseFormatRadios, CadFeaMenuRules::NUM_FLOW_3D_RADIOS));
  // Does more than tick a radio: the format also decides which other settings can be chosen, and
  // it can reset the temperature settings.
  setXML_DB_Format();
  showDatabaseMenuAgain(sender, data);
  return 1;
}

long Voru::onCmdSetSolidMatNameMethod(FXObject* sender, FXSelector, void* data) {
  resetUserMatSelectionType();
  // Any other sender changes nothing and only gets the menu shown again.
  if (sender && sender == useDatabaseMatNameCheck) {
    settings.useSolidWorksZadarMatNameFromVORU = useDatabaseMatNameCheck->getCheck() != FALSE;
    // Closing a database takes the window's choices back: its check must
    // not hand back one the user has changed here since.
    if (databaseWindow) databaseWindow->setUseDatabaseMatName(settings.useSolidWorksZadarMatNameFromVORU);
  }
  showDatabaseMenuAgain(sender, data);
  return 1;
}

void Voru::showDatabaseMenuAgain(FXObject* sender, void* data) {
  // The pane unposts itself before its item's command arrives, so it is
  // posted again once the click has been handled.
  if (sender || data) getApp()->addChore(this, ID_SHOW_DATABASE_MENU_AGAIN);
}

// Runs once the application is idle after the click. By then the handler may have disabled the
// title or the main window may be hidden, and in that case the menu stays closed.
long Voru::onChoreShowDatabaseMenuAgain(FXObject*, FXSelector, void*) {
  MenuTitleWin10Style* title = menuTitles[DATABASE_MENU_TITLE];
  if (title && title->isEnabled() && shown()) title->handle(this, FXSEL(SEL_COMMAND, FXWindow::ID_POST), nullptr);
  return 1;
}

// The colour prompt sends every change of its colour well.
long Voru::onCmdSetSolidWorksColor(FXObject*, FXSelector, void* ptr) {
  // The pointer argument carries the colour value itself, not an address, so it goes through an
  // integer of pointer width before being narrowed to a colour.
  solidWorksMaterialColor = FoxCompat::toARGB((FXColor)(FXuval)ptr);
  return 1;
}

void Voru::setSolidWorksTemperatureData() {
  temperatureDataRadios[0]->setCheck(settings.solidWorksTemperatureDependentData);
  temperatureDataRadios[1]->setCheck(!settings.solidWorksTemperatureDependentData);
}

// A stored increment that matches no radio stays in force while 5 is shown.
void Voru::setSolidWorksZadarTempInc() {
  const int fallback = 2;  // the 5.0 radio
  const int shown = CadFeaMenuRules::incrementRadio(settings.solidWorksZadarXML_dt, fallback);
  for (int i = 0; i < VoruConstants::NUM_TEMP_INC_SOLIDWORKS_ZADAR; ++i)
    temperatureIncrementRadios[i]->setCheck(i == shown);
  // The caption uses the increment of the ticked radio rather than the stored one, so that the two
  // agree on screen.
  if (temperatureIncrementCascade)
    temperatureIncrementCascade->setText(
        CadFeaMenuRules::incrementCaption(VoruConstants::TEMP_INC_SOLIDWORKS_ZADAR[shown]));
}

void Voru::setSolidWorksZadarTempRange() {
  const int shown = CadFeaMenuRules::rangeRadio(settings.solidWorksZadarTempRange);
  for (int i = 0; i < 3; ++i) temperatureRangeRadios[i]->setCheck(i == shown);
  if (temperatureRangeCascade)
    temperatureRangeCascade->setText(CadFeaMenuRules::rangeCaption(settings.solidWorksZadarTempRange));
}

// Shows the stored format in the menu. It also writes settings: temperature-dependent data is
// always switched on, and some formats reset the range to all temperatures. Calling it just to
// refresh the display can therefore undo a choice of the user.
void Voru::setXML_DB_Format() {
  const CadFeaMenuRules::FormatDisplay d = CadFeaMenuRules::formatDisplay(settings.xml_DB_Format);
  for (FXRadioButton* radio : temperatureDataRadios) enableIf(radio, d.temperatureDataRadios);
  enableIf(temperatureRangeCascade, d.rangeCascade);
  enableIf(useDatabaseMatNameCheck, d.nameCheck);
  // When the format does not show the setting, the tick is left as it stands and the setting is
  // not touched.
  if (d.nameCheckShowsSetting) useDatabaseMatNameCheck->setCheck(settings.useSolidWorksZadarMatNameFromVORU);
  // A flow3DRadio that matches no index unticks every radio.
  for (int i = 0; i < CadFeaMenuRules::NUM_FLOW_3D_RADIOS; ++i)
    databaseFormatRadios[i]->setCheck(i == d.flow3DRadio);
  settings.solidWorksTemperatureDependentData = true;
  if (d.rangeToAllTemperatures) settings.solidWorksZadarTempRange = WriteXMLDatabases::ALL_TEMPERATURES;
  // The two refreshes come last because they display the settings changed just above.
  setSolidWorksTemperatureData();
  setSolidWorksZadarTempRange();
}

// Sets the menu items and the title colour from the databaseOpen flags alone. Callers have to
// update those flags first, or the menu will show the previous state.
void Voru::setSolidWorksSettings() {
  // The databases fall into two groups: those whose files the main window writes, and those kept
  // by the database window. The menu rules need only know which group is open.
  const bool classicOrFlow3D = databaseOpen[ZADAR_CLASSIC_DATABASE] || databaseOpen[FLOW_3D_DATABASE];
  const bool xml = databaseOpen[SOLIDWORKS_DATABASE] || databaseOpen[ZADAR_XML_DATABASE];
  const CadFeaMenuRules::MenuState s = CadFeaMenuRules::menuState(classicOrFlow3D, xml);
  for (FXMenuCommand* command : createEditDatabaseCommands) enableIf(command, s.createItems);
  enableIf(createDatabaseCommand, s.createItems);
  enableIf(closeDatabaseCommand, s.closeDatabase);
  enableIf(beginMaterialCommand, s.createMaterial);
  enableIf(closeMaterialCommand, s.closeMaterial);
  for (FXRadioButton* radio : databaseFormatRadios) enableIf(radio, s.flow3DRadios);
  setMenuTitleTint(s.tinted, s.tint);
  // With no database open the format can be chosen again, so the settings that depend on it are
  // refreshed. While one is open they are left alone.
  if (!classicOrFlow3D && !xml) setXML_DB_Format();
}

void Voru::setMenuTitleTint(bool tinted, FXuint argb) {
  MenuTitleWin10Style* title = menuTitles[DATABASE_MENU_TITLE];
  if (!title) return;
  // An untinted title takes the background colour of the menu bar and so blends in with it.
  title->setBackColorForHighlighting(tinted ? FoxCompat::fromARGB(argb) : menuBar->getBackColor());
}

// While the database window is shown its commands take the place of the menu's.
void Voru::enableDisableDatabaseMenu() {
  // Has to run after the window is shown, as in onCmdCreateNewDB, because it asks for the window's
  // present state. A disabled title also keeps onChoreShowDatabaseMenuAgain from opening the menu.
  enableIf(menuTitles[DATABASE_MENU_TITLE], !databaseWindowShown());
}
