#include "app/CadFeaMenuRules.h"

#include <cmath>

#include "app/VoruConstants.h"
#include "base/FileNameRule.h"
#include "base/TypedNumber.h"
#include "base/Utilities_zrk1.h"
#include "export/WriteXMLDatabases.h"

using W = WriteXMLDatabases;

CadFeaMenuRules::MenuState CadFeaMenuRules::menuState(bool classicOrFlow3D, bool xml) {
  MenuState s;
  if (!classicOrFlow3D && !xml) return s;
  s.createItems = false;
  s.closeDatabase = true;
  s.createMaterial = xml && !classicOrFlow3D;
  s.flow3DRadios = false;
  s.tinted = true;
  s.tint = classicOrFlow3D ? GREEN_TINT : YELLOW_TINT;
  return s;
}

CadFeaMenuRules::FormatDisplay CadFeaMenuRules::formatDisplay(int format) {
  FormatDisplay d;
  switch (format) {
    case W::SOLIDWORKS_DB:
      d.nameCheckShowsSetting = true;
      break;
    case W::ZADAR_WB_12_DB:
      d.temperatureDataRadios = false;
      break;
    case W::FLOW_3D_DBS:
    case W::FLOW_3D_DBF:
    case W::FLOW_3D_CSV:
      d.flow3DRadio = format - W::FLOW_3D_DBS;
      d.temperatureDataRadios = false;
      d.rangeCascade = false;
      d.rangeToAllTemperatures = true;
      break;
    default:  // ZADAR Classic
      d.nameCheck = false;
      d.temperatureDataRadios = false;
      d.rangeCascade = false;
      d.rangeToAllTemperatures = true;
      break;
  }
  return d;
}

int CadFeaMenuRules::createFormat(const bool flow3DChecked[NUM_FLOW_3D_RADIOS]) {
  for (int i = 0; i < NUM_FLOW_3D_RADIOS; ++i)
    if (flow3DChecked[i]) return W::FLOW_3D_DBS + i;
  return W::ZADAR_CLASSIC_DB;
}

int CadFeaMenuRules::formatOfRadio(int flow3DRadio) {
  if (flow3DRadio >= 0 && flow3DRadio < NUM_FLOW_3D_RADIOS) return W::FLOW_3D_DBS + flow3DRadio;
  return W::ZADAR_CLASSIC_DB;
}

int CadFeaMenuRules::incrementRadio(double dt, int fallback) {
  for (int i = 0; i < VoruConstants::NUM_TEMP_INC_SOLIDWORKS_ZADAR; ++i)
    if (std::fabs(dt - VoruConstants::TEMP_INC_SOLIDWORKS_ZADAR[i]) < 0.1) return i;
  return fallback;
}

FXString CadFeaMenuRules::incrementCaption(double shownValue) {
  return FXString().format("Temperature increment (%.0lf) ...", shownValue);
}

int CadFeaMenuRules::rangeRadio(int range) {
  return range == W::RT_AND_ABOVE || range == W::RT_AND_BELOW ? range : W::ALL_TEMPERATURES;
}

FXString CadFeaMenuRules::rangeCaption(int range) {
  static const char* const NAMES[3] = {"all temperatures", "20 C and above", "20 C and below"};
  return FXString().format("Temperature range (%s)...", NAMES[rangeRadio(range)]);
}

FXString CadFeaMenuRules::fileNameFor(const FXString& chosen, const FXString& patternExtension,
                                      bool blanksToUnderscores) {
  FXString base = FXPath::title(chosen);
  if (blanksToUnderscores) base.substitute(' ', '_');
  return base + patternExtension;
}

FXString CadFeaMenuRules::flow3DSuggestedName(const FXString& materialName, int format) {
  const FXString extension = format == W::FLOW_3D_CSV ? ".csv" : format == W::FLOW_3D_DBF ? ".f3d_dbf" : ".f3d_dbs";
  return FileNameRule::suggest(materialName, extension, format != W::FLOW_3D_CSV);
}

FXString CadFeaMenuRules::flow3DPattern(int format) {
  if (format == W::FLOW_3D_CSV) return "FLOW-3D (*.csv)";
  return format == W::FLOW_3D_DBF ? "FLOW-3D (*.f3d_dbf)" : "FLOW-3D (*.f3d_dbs)";
}

FXString CadFeaMenuRules::classicMaterialIdPrompt(const FXString& usedIds) {
  FXString text =
      "Input the ID number for this material (1-30000)\n(if you click cancel you may reset this "
      "option with the \"Output Options\" menu item)";
  if (!usedIds.empty()) text += FXString().format("\n(the following numbers have been used: %s)", usedIds.text());
  return text;
}

bool CadFeaMenuRules::readClassicMaterialId(const FXString& typed, int* id) {
  long value = 0;
  if (TypedNumber::readInteger(typed, {MIN_CLASSIC_MATERIAL_ID, MAX_CLASSIC_MATERIAL_ID}, &value) !=
      TypedNumber::ACCEPTED)
    return false;
  *id = (int)value;
  return true;
}

void CadFeaMenuRules::addUsedClassicMaterialId(FXString* usedIds, int id) {
  if (!usedIds->empty()) *usedIds += ", ";
  *usedIds += FXString().format("%d", id);
}
