/*
 * Holds the options of the material data form, from window geometry and display switches to the
 * selected property and output format, with their defaults and copying. The default constructor
 * fills and counts the fields; the copy constructor and both assignments then rely on the copy
 * that takes a reference. GetNumericData works on such a copy and reads the property and format
 * from it.
 */
#include "numeric/MaterialDataFormOptions.h"

// The increments must add up to NUM_MEMBERS. A field added without its increment, or without
// raising that constant, makes the next copy into the object report a false status.
MaterialDataFormOptions::MaterialDataFormOptions() : status(true), numMembers(0) {
  // GetNumericData compares this with ABAQUS_FORMAT to decide on headers and the extra strain rate
  // and temperature columns.
  equationOutputFormat = 0;                          ++numMembers;
  zadar3ColumnChecked = false;                       ++numMembers;
  // Property number that steers the numeric output: it selects the increment, the zone tolerance
  // and the unit factors.
  iMaterialProperty = 0;                             ++numMembers;
  materialDataFormWidth = 1200;                      ++numMembers;
  materialDataFormHeight = 800;                      ++numMembers;
  materialDataFormLeft = 100;                        ++numMembers;
  materialDataFormTop = 100;                         ++numMembers;
  editorWindowWidth = 600;                           ++numMembers;
  editorWindowHeight = 800;                          ++numMembers;
  show_consistentUnits_Btn = true;                   ++numMembers;
  showMatWindowToolbar = true;                       ++numMembers;
  singleTemperatureUnitsChk = false;                 ++numMembers;
  // Kept as text, like the two LMP entries below, so copy checks it together with the other
  // strings.
  singleTemperatureUnitsStr = "293";                 ++numMembers;
  LMPTempStr = FXString();                           ++numMembers;
  LMPTimeStr = FXString();                           ++numMembers;
  copyNoteAsPlainText = true;                        ++numMembers;
  iPhaseToGetDataFor = 0;                            ++numMembers;
  iOrientationToGetDataFor = 0;                      ++numMembers;
  autoCopyDataToClipBoardOnMaterialDataForm = false; ++numMembers;
  whichTabToStartWith = 0;                           ++numMembers;
  enableColorTabsOfMaterialDataForm = true;          ++numMembers;
  autoSwitchToTabIndex = 0;                          ++numMembers;
  showUnitsInPropLabels = true;                      ++numMembers;
  databaseMaterialOpen = false;                      ++numMembers;
  databaseOpen = false;                              ++numMembers;
  zadarFormatsOffered = false;                       ++numMembers;
  showAllMatDesignationsInNote_Menu_Chk = true;      ++numMembers;
  useLinuxOSXSystemTextEditor_Chk = true;            ++numMembers;
  includeArticleTitleInReference = true;             ++numMembers;
  enquoteArticleTitleInReference = false;            ++numMembers;
  supportAddress = FXString();                       ++numMembers;
}

// Delegates to the default constructor so that numMembers is already counted when copy tests it;
// copy does not transfer the count.
MaterialDataFormOptions::MaterialDataFormOptions(const MaterialDataFormOptions& other)
    : MaterialDataFormOptions() {
  copy(other);
}

MaterialDataFormOptions& MaterialDataFormOptions::operator=(const MaterialDataFormOptions& other) {
  if (this != &other) copy(other);
  return *this;
}

// A null pointer or the object's own address leaves the record unchanged, because the pointer form
// of copy filters both.
MaterialDataFormOptions& MaterialDataFormOptions::operator=(const MaterialDataFormOptions* other) {
  copy(other);
  return *this;
}

void MaterialDataFormOptions::copy(const MaterialDataFormOptions* other) {
  if (other && other != this) copy(*other);
}

// Fields are assigned one by one, so one left out here would silently keep the target's old value.
void MaterialDataFormOptions::copy(const MaterialDataFormOptions& other) {
  // The source's status comes first; the two checks further down can turn it false but not back to
  // true.
  status = other.status;
  equationOutputFormat = other.equationOutputFormat;
  zadar3ColumnChecked = other.zadar3ColumnChecked;
  iMaterialProperty = other.iMaterialProperty;
  materialDataFormWidth = other.materialDataFormWidth;
  materialDataFormHeight = other.materialDataFormHeight;
  materialDataFormLeft = other.materialDataFormLeft;
  materialDataFormTop = other.materialDataFormTop;
  editorWindowWidth = other.editorWindowWidth;
  editorWindowHeight = other.editorWindowHeight;
  show_consistentUnits_Btn = other.show_consistentUnits_Btn;
  showMatWindowToolbar = other.showMatWindowToolbar;
  singleTemperatureUnitsChk = other.singleTemperatureUnitsChk;
  singleTemperatureUnitsStr = other.singleTemperatureUnitsStr;
  LMPTempStr = other.LMPTempStr;
  LMPTimeStr = other.LMPTimeStr;
  // Copied ahead of its place in the constructor's order because the comparison that follows reads
  // it. Moving it below would compare the old text and report a failure.
  supportAddress = other.supportAddress;
  // Compares the strings after assignment, so a text that was not taken over marks the copy as
  // failed. A new string field belongs in this test too.
  if (singleTemperatureUnitsStr != other.singleTemperatureUnitsStr ||
      LMPTempStr != other.LMPTempStr || LMPTimeStr != other.LMPTimeStr ||
      supportAddress != other.supportAddress)
    status = false;
  copyNoteAsPlainText = other.copyNoteAsPlainText;
  iPhaseToGetDataFor = other.iPhaseToGetDataFor;
  iOrientationToGetDataFor = other.iOrientationToGetDataFor;
  autoCopyDataToClipBoardOnMaterialDataForm = other.autoCopyDataToClipBoardOnMaterialDataForm;
  whichTabToStartWith = other.whichTabToStartWith;
  enableColorTabsOfMaterialDataForm = other.enableColorTabsOfMaterialDataForm;
  autoSwitchToTabIndex = other.autoSwitchToTabIndex;
  showUnitsInPropLabels = other.showUnitsInPropLabels;
  databaseMaterialOpen = other.databaseMaterialOpen;
  databaseOpen = other.databaseOpen;
  zadarFormatsOffered = other.zadarFormatsOffered;
  showAllMatDesignationsInNote_Menu_Chk = other.showAllMatDesignationsInNote_Menu_Chk;
  useLinuxOSXSystemTextEditor_Chk = other.useLinuxOSXSystemTextEditor_Chk;
  includeArticleTitleInReference = other.includeArticleTitleInReference;
  enquoteArticleTitleInReference = other.enquoteArticleTitleInReference;
  // Tests this object's own count, not the source's, so it reveals a constructor and constant that
  // disagree. The fields are copied all the same; only the status changes.
  if (numMembers != NUM_MEMBERS) status = false;
}
