// The editor's data-set form: its texts read into and shown from a
// UserMatForm, the equation-type and zone controls, the units boxes, and
// the save, delete and clear commands.
#include <algorithm>

#include "catalog/DefinePropNames.h"
#include "usermats/AddMaterial.h"
#include "usermats/UserMatEquationTypes.h"
#include "usermats/UserMatPropertyLabels.h"
#include "usermats/UserMatZones.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ComboBox_zrk1.h"

namespace {
constexpr int TABLE_COLUMN_WIDTH = 280;
}  // namespace

UserMatSelection AddMaterial::currentSelection() const {
  UserMatSelection at = selection;
  if (at.phase >= 0 && at.phase < NUM_PHASES) at.phaseName = phaseRadioButtons[at.phase]->getText();
  if (at.orientation >= 0 && at.orientation < NUM_ORIENTATIONS)
    at.orientationName = orientationRadioButtons[at.orientation]->getText();
  return at;
}

UserMatForm AddMaterial::form() const {
  UserMatForm f;
  f.roomTemperature = singlePointCheck->getCheck();
  for (int k = 0; k < NUM_UNIT_FAMILIES; ++k) f.unitsItems[k] = unitsCombos[k]->getCurrentItem();
  f.userFields = userFieldTexts();
  f.eqnType = eqnType;
  f.name = nameText->getText();
  f.reference = referenceText->getText();
  f.note = noteText->getText();
  f.referenceTemperature = referenceTemperatureField->getText();
  f.metaData = metaDataField->getText();
  f.zoneCount = numberOfEquationsField->getText();
  for (int z = 0; z < MAX_ZONES; ++z) {
    f.zoneMin[z] = zoneMinFields[z]->getText();
    f.zoneMax[z] = zoneMaxFields[z]->getText();
    for (int p = 0; p < NUM_COEFFICIENTS; ++p) f.coefficients[z][p] = zoneCoefficientFields[z][p]->getText();
  }
  f.table = tableRows();
  f.xHeading = xHeading;
  return f;
}

void AddMaterial::showForm(const UserMatForm& f) {
  referenceText->setText(f.reference);
  noteText->setText(f.note);
  referenceTemperatureField->setText(f.referenceTemperature);
  metaDataField->setText(f.metaData);
  numTempZones = FoxCompat::toInt(f.zoneCount);
  for (int z = 0; z < MAX_ZONES; ++z) {
    zoneMinFields[z]->setText(f.zoneMin[z]);
    zoneMaxFields[z]->setText(f.zoneMax[z]);
    for (int p = 0; p < NUM_COEFFICIENTS; ++p) zoneCoefficientFields[z][p]->setText(f.coefficients[z][p]);
  }
  putTableRows(f.table);
  applyZoneCount();
}

void AddMaterial::fillFormWithZeroData() {
  UserMatForm f = form();
  f.clearDataSet();
  referenceTemperatureField->setText(f.referenceTemperature);
  metaDataField->setText(FXString());
  numTempZones = 1;
  for (int z = 0; z < MAX_ZONES; ++z) {
    zoneMinFields[z]->setText(FXString());
    zoneMaxFields[z]->setText(FXString());
    for (int p = 0; p < NUM_COEFFICIENTS; ++p) zoneCoefficientFields[z][p]->setText(FXString());
  }
  putTableRows(f.table);
  applyZoneCount();
}

long AddMaterial::onCmdClearDataSet(FXObject*, FXSelector, void*) {
  fillFormWithZeroData();
  return 1;
}

void AddMaterial::copyExistingData() { snapshot = form(); }

void AddMaterial::fillFormWithExistingData() {
  fillFormWithZeroData();
  copyExistingData();
  clearOrientationsButton->enable();
  UserMatForm f = form();
  const UserMatDataSet::LoadResult r =
      UserMatDataSet::load(materialToAddEdit, selection, formatting, f, units);
  if (!r.found && r.message.empty()) {
    const Property* property = materialToAddEdit.getAvailableProperty(selection.property)
                                   ? materialToAddEdit.getProperty(selection.property)
                                   : nullptr;
    if (!property || !property->getPhase(selection.phase))
      for (FXRadioButton* radio : orientationRadioButtons) radio->setCheck(false);
    return;
  }
  eqnType = f.eqnType;
  setEqnType();
  singlePointCheck->setCheck(f.roomTemperature);
  updateUIForSinglePointData();
  showForm(f);
  setListBoxes();
  setToolTips();
  setTableHeadings();
  showPropertyCaptions();
  if (!r.message.empty()) message(r.title, r.message);
  if (!r.found) return;
  highlightAvailableProperties();
  setUpEqnTermsVisibility();
  clearOrientationsButton->disable();
  markPhaseOrientationLabelForMissingUnits(r.unitsText);
  if (singlePointCheck->getCheck()) unitsGroups[UserMatUnitsChoice::TEMPERATURE]->hide();
}

// ---- equation types and zones ----------------------------------------------------------------

void AddMaterial::setCurveFitRadioButtons() {
  for (int r = 0; r < UserMatEquationTypes::NUM_RADIOS; ++r) {
    if (UserMatEquationTypes::isAllowed(selection.property, UserMatEquationTypes::TYPE_OF_RADIO[r]))
      eqnTypeRadios[r]->enable();
    else
      eqnTypeRadios[r]->disable();
  }
  const int current = UserMatEquationTypes::radioOfType(eqnType);
  if (current >= 0 && !eqnTypeRadios[current]->isEnabled()) {
    eqnType = EquationTypeEnums::X_Y_PAIR_USER_DATA;
    setEqnType();
  }
}

long AddMaterial::onCmdSelectEqnType(FXObject* sender, FXSelector, void*) {
  int radio = -1;
  for (int r = 0; r < UserMatEquationTypes::NUM_RADIOS; ++r)
    if (eqnTypeRadios[r] == sender) radio = r;
  if (selection.property == UserMatSelection::NO_PROPERTY || radio < 0) {
    if (radio >= 0)
      message("Property error", "You must select a property before you can select an equation type.");
    for (int r = 0; r < UserMatEquationTypes::NUM_RADIOS; ++r)
      eqnTypeRadios[r]->setCheck(UserMatEquationTypes::TYPE_OF_RADIO[r] == eqnType);
    return 1;
  }
  eqnType = UserMatEquationTypes::TYPE_OF_RADIO[radio];
  // Coefficients are always entered in the stored units.
  if (eqnType != EquationTypeEnums::X_Y_PAIR_USER_DATA) {
    setDefaultUnitsAndBoxes();
    setToolTips();
    showPropertyCaptions();
  }
  setEqnType();
  return 1;
}

void AddMaterial::setEqnType() {
  moreZonesArrow->enable();
  fewerZonesArrow->enable();
  const bool single = singlePointCheck->getCheck();
  for (int r = 0; r < UserMatEquationTypes::NUM_RADIOS; ++r)
    eqnTypeRadios[r]->setCheck(UserMatEquationTypes::TYPE_OF_RADIO[r] == eqnType);
  if (eqnType == EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS) {
    moreZonesArrow->disable();
    fewerZonesArrow->disable();
    numTempZones = 1;
    applyZoneCount();
  }
  equationFormLabel->setText(UserMatEquationTypes::formText(
      eqnType, single, UserMatEquationTypes::variableOf(selection.property)));
  if (eqnType == EquationTypeEnums::X_Y_PAIR_USER_DATA) {
    numberOfEquationsRow->hide();
    zonesScrollWindow->hide();
    tablePane->show();
    unitsLabel->hide();
  } else {
    numberOfEquationsRow->show();
    zonesScrollWindow->show();
    tablePane->hide();
    for (FXButton* button : parseEquationButtons) {
      if (UserMatEquationTypes::parseButtonEnabled(eqnType)) button->enable();
      else button->disable();
    }
    unitsLabel->show();
  }
  // Laid out again where they are: the split stays where the user left it.
  zonesScrollWindow->recalc();
  tablePane->recalc();
  setUpEqnTermsVisibility();
  recalc();
}

void AddMaterial::setUpEqnTermsVisibility() {
  for (int z = 0; z < MAX_ZONES; ++z)
    for (int p = 0; p < NUM_COEFFICIENTS; ++p) {
      FXTextField* field = zoneCoefficientFields[z][p];
      if (UserMatEquationTypes::coefficientUsed(eqnType, z, p)) {
        field->enable();
      } else {
        field->disable();
        field->setText(FXString());
      }
    }
}

void AddMaterial::applyZoneCount() {
  numTempZones = std::min(std::max(numTempZones, 0), MAX_ZONES);
  numberOfEquationsField->setText(FXStringVal(numTempZones));
  for (int z = 0; z < MAX_ZONES; ++z) {
    if (z < numTempZones) {
      zoneGroups[z]->enable();
      zoneGroups[z]->show();
    } else {
      zoneGroups[z]->disable();
      zoneGroups[z]->hide();
    }
    if (z > 0) {
      // A later zone starts where the one before ends.
      zoneMinFields[z]->setEditable(false);
      zoneMinFields[z]->disable();
    }
  }
  for (FXGroupBox* group : zoneGroups) group->recalc();
  setUpEqnTermsVisibility();
}

long AddMaterial::onCmdNumTempZones(FXObject* sender, FXSelector, void*) {
  if (sender == fewerZonesArrow) --numTempZones;
  if (sender == moreZonesArrow) ++numTempZones;
  applyZoneCount();
  return 1;
}

void AddMaterial::setTableRows(int rows) {
  dataTable->setTableSize(rows, 2);
  for (int r = 0; r < rows; ++r) dataTable->setRowText(r, FXStringVal(r + 1));
}

void AddMaterial::updateUIForSinglePointData() {
  if (!DefinePropNames::propertySupportsSinglePointData(selection.property)) {
    // The one row of a room-temperature value of the property shown before goes.
    if (dataTable->getNumRows() != UserMatForm::TABLE_ROWS) setTableRows(UserMatForm::TABLE_ROWS);
    setTableHeadings();
    return;
  }
  if (singlePointCheck->getCheck()) {
    numTempZones = 1;
    applyZoneCount();
    unitsGroups[UserMatUnitsChoice::TEMPERATURE]->hide();
    eqnType = EquationTypeEnums::X_Y_PAIR_USER_DATA;
    setEqnType();
    units.choose(UserMatUnitsChoice::TEMPERATURE, 0);
    unitsCombos[UserMatUnitsChoice::TEMPERATURE]->setCurrentItem(0);
    setTableRows(1);
    FXString x;
    dataTable->setItemText(0, 0, x.format("%.*lf", UserMatFormConstants::TEMPERATURE_DECIMALS,
                                          UserMatFormConstants::SINGLE_POINT_TEMPERATURE));
    for (FXRadioButton* radio : eqnTypeRadios) radio->disable();
  } else {
    if (DefinePropNames::isPropTemperatureDependent(selection.property))
      unitsGroups[UserMatUnitsChoice::TEMPERATURE]->show();
    setTableRows(UserMatForm::TABLE_ROWS);
  }
  setTableHeadings();
}

long AddMaterial::onCmdSinglePointData(FXObject*, FXSelector, void*) {
  setCurveFitRadioButtons();
  updateUIForSinglePointData();
  return 1;
}

void AddMaterial::setTableHeadings() {
  const int p = selection.property;
  if (DefinePropNames::isValidPropertyId(p)) {
    xHeading = UserMatPropertyLabels::xHeading(p, units, xHeading);
    dataTable->setColumnText(0, xHeading);
    dataTable->setColumnText(1, UserMatPropertyLabels::yHeading(p, units));
  }
  dataTable->setColumnJustify(0, FXHeaderItem::CENTER_X);
  dataTable->setColumnJustify(1, FXHeaderItem::CENTER_X);
  dataTable->setColumnWidth(0, singlePointCheck->getCheck() ? 0 : TABLE_COLUMN_WIDTH);
  dataTable->setColumnWidth(1, TABLE_COLUMN_WIDTH);
  dataTable->update();
}

long AddMaterial::onCmdTable(FXObject*, FXSelector, void*) {
  if (selection.property == UserMatSelection::NO_PROPERTY || selection.phase == UserMatSelection::NO_PHASE) {
    message("Property/Phase error", "You must select a property and phase before you can enter data.");
    fillFormWithZeroData();
  }
  return 1;
}

// ---- units -------------------------------------------------------------------------------------

void AddMaterial::setDefaultUnitsAndBoxes() {
  // The temperature box keeps what it shows, and the choices follow it.
  const int scale = unitsCombos[UserMatUnitsChoice::TEMPERATURE]->getCurrentItem();
  units.setDefaultUnits();
  if (scale > 0) units.choose(UserMatUnitsChoice::TEMPERATURE, scale);
  setListBoxes();
}

void AddMaterial::setListBoxes() {
  for (int k = 0; k < NUM_UNIT_FAMILIES; ++k) {
    const int item = units.shownItem((UserMatUnitsChoice::Family)k);
    if (item >= 0 && item < unitsCombos[k]->getNumItems()) unitsCombos[k]->setCurrentItem(item);
    unitsCombos[k]->update();
  }
}

long AddMaterial::onCmdUnitsCombo(FXObject* sender, FXSelector, void*) {
  for (int k = 0; k < NUM_UNIT_FAMILIES; ++k)
    if (unitsCombos[k] == sender) units.choose((UserMatUnitsChoice::Family)k, unitsCombos[k]->getCurrentItem());
  setListBoxes();
  setToolTips();
  setTableHeadings();
  showPropertyCaptions();
  return 1;
}

// ---- save and delete ------------------------------------------------------------------------

void AddMaterial::focusAfterRefusal(const UserMatDataSet::SaveResult& r) {
  FXWindow* field = nullptr;
  switch (r.focus) {
    case UserMatDataSet::NAME_FIELD: field = nameText; break;
    case UserMatDataSet::REFERENCE_TEMPERATURE_FIELD: field = referenceTemperatureField; break;
    case UserMatDataSet::META_DATA_FIELD: field = metaDataField; break;
    case UserMatDataSet::ZONE_FIELD:
      if (r.zone < 0 || r.zone >= MAX_ZONES) break;
      if (r.zoneField == UserMatZones::MIN_FIELD) field = zoneMinFields[r.zone];
      else if (r.zoneField == UserMatZones::MAX_FIELD) field = zoneMaxFields[r.zone];
      else if (r.zoneField >= UserMatZones::C0_FIELD && r.zoneField < UserMatZones::C0_FIELD + NUM_COEFFICIENTS)
        field = zoneCoefficientFields[r.zone][r.zoneField - UserMatZones::C0_FIELD];
      break;
    default: break;
  }
  if (field) field->setFocus();
}

long AddMaterial::onCmdSaveDataSet(FXObject*, FXSelector, void*) {
  UserMatForm f = form();
  UserMatDataSet::SaveResult r =
      UserMatDataSet::save(f, currentSelection(), units, formatting, materialToAddEdit, newUniqueID);
  // The user says whether the phase's own data set may go.
  if (!r.question.empty() &&
      Utilities_voru::ThemedMessageBox(this, uiColors, Utilities_voru::QUESTION_ICON, MBOX_YES_NO, "Save dataset",
                                       r.question) == MBOX_CLICKED_YES) {
    f = form();
    r = UserMatDataSet::save(f, currentSelection(), units, formatting, materialToAddEdit, newUniqueID, true);
  }
  for (int z = 1; z < MAX_ZONES; ++z) zoneMinFields[z]->setText(f.zoneMin[z]);
  if (r.changed) okButton->enable();
  if (!r.message.empty()) {
    message(r.title, r.message);
    focusAfterRefusal(r);
  }
  if (!r.stored && !r.dropped) {
    highlightAvailableProperties();
    return 1;
  }
  // A drop is what the user saved: nothing is left unsaved.
  dataSetPending = false;
  highlightAvailableProperties();
  highlightAvailablePhases();
  highlightAvailableOrientations();
  if (r.stored) markPhaseOrientationLabelForMissingUnits(r.unitsText);
  return 1;
}

long AddMaterial::onCmdDeleteDataSet(FXObject*, FXSelector, void*) {
  if (Utilities_voru::ThemedMessageBox(
          this, uiColors, Utilities_voru::QUESTION_ICON, MBOX_YES_NO, "Delete dataset",
          "Are you sure you want to delete this dataset?\n\nClick \"Yes\" to continue and delete "
          "this dataset.") == MBOX_CLICKED_YES) {
    setPropertyRadioButtons();
    if (materialToAddEdit.getProperty(selection.property)) {
      bool phaseDeleted = false, propertyEmptied = false;
      const UserMatDataSet::DeleteOutcome outcome =
          UserMatDataSet::remove(materialToAddEdit, selection, &phaseDeleted, &propertyEmptied);
      if (outcome == UserMatDataSet::MISSING) message("Unknown error", "Unknown error deleting a dataset (0)");
      if (outcome == UserMatDataSet::PHASE_HOLDS_ORIENTATIONS)
        message("Delete dataset", "This phase holds orientation datasets, not one of its own.\nSelect an "
                                  "orientation to delete its dataset.");
      if (outcome == UserMatDataSet::DELETED_ORIENTATION) {
        orientationRadioButtons[selection.orientation]->setCheck(false);
        orientationRadioButtons[selection.orientation]->setText(DEFAULT_PHASE_ORIENT_NAME);
      }
      if (phaseDeleted) {
        phaseRadioButtons[selection.phase]->setCheck(false);
        phaseRadioButtons[selection.phase]->setText(DEFAULT_PHASE_ORIENT_NAME);
      }
      if (propertyEmptied) propertyRadioButtons[selection.property]->setCheck(false);
    }
    UserMatDataSet::setPropertyAvailability(materialToAddEdit, selection.property);
    highlightAvailableProperties();
    highlightAvailablePhases();
    highlightAvailableOrientations();
  }
  okButton->enable();
  return 1;
}
