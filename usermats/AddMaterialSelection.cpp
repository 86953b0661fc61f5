// The editor's choice of the data set to edit: property, phase and
// orientation radios, the user's names of phases and orientations, the
// colours of radios that hold data and the guard against unsaved changes.
#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "model/DataSetOrder.h"
#include "usermats/AddMaterial.h"
#include "usermats/ReadWriteUserMats.h"
#include "usermats/UserMatEquationTypes.h"
#include "usermats/UserMatPropertyLabels.h"
#include "utilities/Utilities_voru.h"
#include "widgets/ChangeWidgetColors.h"
#include "widgets/ComboBox_zrk1.h"

namespace {

const char* const SAVE_DATASET_STR =
    "The current dataset has not yet been saved, do you want to continue without saving?\n\n"
    "Click \"No\" then use the \"Save dataset\" button to save this data.";
constexpr int MAX_LABEL_LENGTH = 30;
const FXColor MISSING_UNITS_COLOR = FoxCompat::fromARGB(0xFFFF0000);
const FXColor MISSING_UNITS_COLOR_AGAIN = FoxCompat::fromARGB(0xFF820000);

template <int N>
int indexOf(FXRadioButton* const (&radios)[N], FXObject* sender) {
  for (int i = 0; i < N; ++i)
    if (radios[i] == sender) return i;
  return -1;
}

template <int N>
int firstChecked(FXRadioButton* const (&radios)[N]) {
  for (int i = 0; i < N; ++i)
    if (radios[i]->getCheck()) return i;
  return -1;
}

}  // namespace

FXColor AddMaterial::normalBackground() const { return equationFormLabel->getBackColor(); }

bool AddMaterial::hasAnyDataChanged() const { return form().hasAnyDataChanged(snapshot); }

/// True when the selection may change: nothing unsaved, or the user lets it go.
bool AddMaterial::unsavedDataGuard() {
  if (!dataSetPending || !hasAnyDataChanged()) return true;
  return Utilities_voru::ThemedMessageBox(this, uiColors, Utilities_voru::QUESTION_ICON, MBOX_YES_NO,
                                          "Save data", SAVE_DATASET_STR) != MBOX_CLICKED_NO;
}

void AddMaterial::setPhase(int phase) {
  for (int q = 0; q < NUM_PHASES; ++q) phaseRadioButtons[q]->setCheck(q == phase);
  highlightAvailableOrientations();
}

void AddMaterial::setOrientation(int orientation) {
  for (int o = 0; o < NUM_ORIENTATIONS; ++o) orientationRadioButtons[o]->setCheck(o == orientation);
}

void AddMaterial::setPropertyRadioButtons() {
  for (int p = 0; p < NUM_PROPERTIES; ++p) propertyRadioButtons[p]->setCheck(p == selection.property);
}

void AddMaterial::setPhaseRadioButtons() {
  for (int q = 0; q < NUM_PHASES; ++q) phaseRadioButtons[q]->setCheck(q == selection.phase);
}

void AddMaterial::setOrientationRadioButtons() { setOrientation(selection.orientation); }

void AddMaterial::resetPhaseLabels() {
  for (FXRadioButton* radio : phaseRadioButtons) {
    radio->setCheck(false);
    radio->setText(DEFAULT_PHASE_ORIENT_NAME);
  }
}

void AddMaterial::resetOrientationLabels() {
  for (FXRadioButton* radio : orientationRadioButtons) {
    radio->setCheck(false);
    radio->setText(DEFAULT_PHASE_ORIENT_NAME);
  }
}

long AddMaterial::onCmdSelectProperty(FXObject* sender, FXSelector, void*) {
  if (!unsavedDataGuard()) {
    setPropertyRadioButtons();
    return 1;
  }
  dataSetPending = true;
  saveDataSetButton->enable();
  deleteDataSetButton->enable();
  fillFormWithZeroData();
  singlePointCheck->setCheck(false);
  if (eqnType == UserMatForm::NO_EQUATION_TYPE) eqnType = EquationTypeEnums::X_Y_PAIR_USER_DATA;
  setEqnType();
  resetPhaseLabels();
  selection.phase = 0;
  phaseRadioButtons[0]->setCheck(true);
  resetOrientationLabels();
  selection.orientation = -1;
  const int p = indexOf(propertyRadioButtons, sender);
  selection.property = p < 0 ? UserMatSelection::NO_PROPERTY : p;
  setPropertyRadioButtons();
  if (p < 0) return 1;
  const bool available = materialToAddEdit.getAvailableProperty(p);
  if (available) {
    const Property* property = materialToAddEdit.getProperty(p);
    for (int q = 0; q < NUM_PHASES; ++q) {
      const Phase* phase = property->getPhase(q);
      if (!phase) continue;
      selection.phase = q;
      setPhase(q);
      phaseRadioButtons[q]->setText(FoxCompat::labelText(UserLabels::getLabel(formatting, phase->getName())));
      for (int o = 0; o < NUM_ORIENTATIONS; ++o) {
        const Orientation* orientation = phase->getOrientation(o);
        if (!orientation) continue;
        selection.orientation = o;
        setOrientation(o);
        orientationRadioButtons[o]->setText(FoxCompat::labelText(UserLabels::getLabel(formatting, orientation->getName())));
      }
    }
    // A phase holding its own data set shows it, whatever orientation an earlier phase left.
    selection.orientation =
        UserMatDataSet::orientationToShow(materialToAddEdit, p, selection.phase, selection.orientation);
    setOrientation(selection.orientation);
  } else if (mode == UserOptionsEnums::EDIT_MATERIAL) {
    fillFormWithZeroData();
  }
  singlePointCheck->setCheck(false);
  if (DefinePropNames::propertySupportsSinglePointData(p)) singlePointCheck->enable();
  else singlePointCheck->disable();
  const FXString caption = UserMatPropertyLabels::metaDataCaption(p);
  if (DefinePropNames::userMatHasMetaData(p)) {
    metaDataLabel->setText(caption);
    metaDataRow->show();
  } else {
    metaDataRow->hide();
  }
  metaDataRow->recalc();
  if (p == DefinePropNames::ISOCHRONOUS_CREEP && eqnType != EquationTypeEnums::POLYNOMINAL &&
      eqnType != EquationTypeEnums::X_Y_PAIR_USER_DATA) {
    eqnType = EquationTypeEnums::POLYNOMINAL;
    setEqnType();
  }
  showUnitBoxesFor(p);
  showPropertyCaptions();
  if (DefinePropNames::hasReferenceTemp(p)) {
    referenceTemperatureRow->show();
    referenceTemperatureField->enable();
  } else {
    referenceTemperatureField->disable();
  }
  setCurveFitRadioButtons();
  updateUIForSinglePointData();
  setTableHeadings();
  highlightAvailablePhases();
  highlightAvailableOrientations();
  if (available) fillFormWithExistingData();
  copyExistingData();
  recalc();
  return 1;
}

void AddMaterial::showUnitBoxesFor(int p) {
  for (FXGroupBox* group : unitsGroups) group->hide();
  if (DefinePropNames::isPropTemperatureDependent(p) && !singlePointCheck->getCheck())
    unitsGroups[UserMatUnitsChoice::TEMPERATURE]->show();
  const int family = UserMatUnitsChoice::familyOf(p);
  if (family >= 0) unitsGroups[family]->show();
  if (p == 23 || p == 7 || p == 15) unitsGroups[UserMatUnitsChoice::MAGNETIC_FIELD]->show();
  if (p == 31 || p == 43 || p == 44) unitsGroups[UserMatUnitsChoice::MAGNETIC_FLUX]->show();
  for (FXGroupBox* group : unitsGroups) group->recalc();
}

void AddMaterial::showPropertyCaptions() {
  const int p = selection.property;
  const UserMatPropertyLabels::ZoneCaptions captions = UserMatPropertyLabels::zoneCaptions(p);
  for (int z = 0; z < MAX_ZONES; ++z) {
    FXString caption;
    zoneGroups[z]->setText(caption.format(captions.zone, z + 1));
    zoneMinLabels[z]->setText(captions.minimum);
    zoneMaxLabels[z]->setText(captions.maximum);
  }
  unitsLabel->setText(UserMatPropertyLabels::unitsSentence(p, units));
}

long AddMaterial::onCmdSelectPhase(FXObject* sender, FXSelector, void*) {
  if (firstChecked(propertyRadioButtons) < 0) {
    message("Phase error", "You must select a property before you can select a phase.");
    for (FXRadioButton* radio : phaseRadioButtons) radio->setCheck(false);
    return 1;
  }
  if (!unsavedDataGuard()) {
    setPhaseRadioButtons();
    return 1;
  }
  dataSetPending = true;
  resetOrientationLabels();
  const int q = indexOf(phaseRadioButtons, sender);
  if (q >= 0) selection.phase = q;
  setPhase(selection.phase);
  const Property* property = materialToAddEdit.getAvailableProperty(selection.property)
                                 ? materialToAddEdit.getProperty(selection.property)
                                 : nullptr;
  const Phase* phase = property ? property->getPhase(selection.phase) : nullptr;
  if (phase)
    for (int o = 0; o < NUM_ORIENTATIONS; ++o)
      if (const Orientation* orientation = phase->getOrientation(o)) {
        selection.orientation = o;
        setOrientation(o);
        orientationRadioButtons[o]->setText(FoxCompat::labelText(orientation->getName()));
      }
  selection.orientation =
      UserMatDataSet::orientationToShow(materialToAddEdit, selection.property, selection.phase, selection.orientation);
  fillFormWithExistingData();
  setOrientationRadioButtons();
  highlightAvailableOrientations();
  copyExistingData();
  return 1;
}

long AddMaterial::onCmdSelectOrientation(FXObject* sender, FXSelector, void*) {
  if (firstChecked(phaseRadioButtons) < 0) {
    message("Orientation error", "You must select a phase before you can select an orientation.");
    for (FXRadioButton* radio : orientationRadioButtons) radio->setCheck(false);
    return 1;
  }
  if (!unsavedDataGuard()) {
    setOrientationRadioButtons();
    return 1;
  }
  dataSetPending = true;
  const int o = indexOf(orientationRadioButtons, sender);
  if (o >= 0) selection.orientation = o;
  setOrientation(selection.orientation);
  fillFormWithExistingData();
  copyExistingData();
  return 1;
}

long AddMaterial::onCmdClearOrientations(FXObject*, FXSelector, void*) {
  selection.orientation = -1;
  fillFormWithZeroData();
  fillFormWithExistingData();
  for (FXRadioButton* radio : orientationRadioButtons) radio->setCheck(false);
  return 1;
}

long AddMaterial::onCmdPhaseOrientationLabel(FXObject* sender, FXSelector, void*) {
  FXRadioButton* radio = dynamic_cast<FXRadioButton*>(sender);
  // The radio shows the name as typed; its text reads back the same.
  if (radio) radio->setText(FoxCompat::labelText(getPhaseOrientationName(radio->getText())));
  return 1;
}

FXString AddMaterial::getPhaseOrientationName(FXString currentLabel) {
  FXString lastEntry = DEFAULT_PHASE_ORIENT_NAME;
  FXString prompt;
  prompt.format("Input text for the label (%d chars max, \" and \\ are not allowed)", MAX_LABEL_LENGTH);
  for (;;) {
    FXInputDialog dialog(this, "Label input", prompt);
    dialog.setNumColumns(MAX_LABEL_LENGTH);
    ChangeWidgetColors::changeWidgetColors(&dialog, uiColors);
    if (currentLabel != lastEntry && !lastEntry.empty()) dialog.setText(currentLabel);
    if (!dialog.execute(PLACEMENT_OWNER)) return currentLabel;
    lastEntry = UserMatEquationTypes::cleanString(dialog.getText());
    if (lastEntry.empty() || lastEntry.find('\\') >= 0) continue;
    return FoxCompat::firstCharacters(lastEntry, MAX_LABEL_LENGTH);
  }
}

// ---- colours of the radios that hold data -------------------------------------------------

void AddMaterial::highlightAvailableProperties() {
  for (int p = 0; p < NUM_PROPERTIES; ++p)
    propertyRadioButtons[p]->setBackColor(materialToAddEdit.getAvailableProperty(p)
                                              ? uiColors.highlight_color
                                              : normalBackground());
}

// Highlighted are the data sets the material holds (DataSetOrder): a
// dropped one is not, nor a phase whose sets were all dropped.
void AddMaterial::highlightAvailablePhases() {
  for (FXRadioButton* radio : phaseRadioButtons) radio->setBackColor(normalBackground());
  const int p = firstChecked(propertyRadioButtons);
  if (p < 0) return;
  DataSetOrder::walkSets(materialToAddEdit, p, [&](const DataSetOrder::Level& level) {
    phaseRadioButtons[level.phase]->setBackColor(uiColors.highlight_color);
    return true;
  });
}

void AddMaterial::highlightAvailableOrientations() {
  for (FXRadioButton* radio : orientationRadioButtons) radio->setBackColor(normalBackground());
  const int p = firstChecked(propertyRadioButtons);
  const int q = firstChecked(phaseRadioButtons);
  if (p < 0 || q < 0) return;
  DataSetOrder::walkSets(materialToAddEdit, p, [&](const DataSetOrder::Level& level) {
    if (level.phase == q && level.orientation >= 0)
      orientationRadioButtons[level.orientation]->setBackColor(uiColors.highlight_color);
    return true;
  });
}

void AddMaterial::markPhaseOrientationLabelForMissingUnits(const FXString& unitsString) {
  if (unitsString.find(ReadWriteUserMats::UNASSIGNED_UNITS.text()) < 0) return;
  FXRadioButton* radio = selection.orientation >= 0 ? orientationRadioButtons[selection.orientation]
                         : selection.phase >= 0     ? phaseRadioButtons[selection.phase]
                                                    : nullptr;
  if (!radio) return;
  radio->setBackColor(radio->getBackColor() == MISSING_UNITS_COLOR ? MISSING_UNITS_COLOR_AGAIN
                                                                   : MISSING_UNITS_COLOR);
  radio->update();
}
