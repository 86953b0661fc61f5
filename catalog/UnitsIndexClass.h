// The selected unit of every unit family.
//
// One program-wide record holds the user's choice and a second one the units
// forced while a FLOW-3D or ZADAR Classic database is built (catalog/GlobalUnits).
// The constructor is constexpr so that those records are ready before any
// start-up code runs.
#pragma once

#include "catalog/UnitsNamesEnums.h"

class UnitsIndexClass {
public:
  static constexpr int NUM_FAMILIES = UnitsNamesEnums::NUM_UNIT_FAMILIES;

  /// The units a new record selects, in family order.
  static constexpr int DEFAULT_UNITS[NUM_FAMILIES] = {
      UnitsNamesEnums::KELVIN,        UnitsNamesEnums::TC_W_M_K,      UnitsNamesEnums::TD_M2_S,
      UnitsNamesEnums::SH_J_KG_K,     UnitsNamesEnums::HC_J_MOL_K,    UnitsNamesEnums::ER_OHM_M,
      UnitsNamesEnums::EC_S_M,        UnitsNamesEnums::SER_OHM,       UnitsNamesEnums::MOD_GPA,
      UnitsNamesEnums::STRESS_MPA,    UnitsNamesEnums::DEN_G_CM3,     UnitsNamesEnums::VP_PA,
      UnitsNamesEnums::VIS_POISE,     UnitsNamesEnums::FLUX_T,        UnitsNamesEnums::FIELD_A_M,
      UnitsNamesEnums::CL_W_KG,       UnitsNamesEnums::EP_VA_KG,      UnitsNamesEnums::AP_H_M,
      UnitsNamesEnums::ST_N_M,        UnitsNamesEnums::SB_MICRO_V_K,  UnitsNamesEnums::SR_PER_S,
      UnitsNamesEnums::SV_CM3_G};

  constexpr UnitsIndexClass()
      : status(true), numFamilies(NUM_FAMILIES), savedUnits{}, userSelectedUnits(false),
        currentUnits{} {
    for (int i = 0; i < NUM_FAMILIES; ++i) currentUnits[i] = DEFAULT_UNITS[i];
  }
  UnitsIndexClass(const UnitsIndexClass& other);
  UnitsIndexClass& operator=(const UnitsIndexClass& other);

  /// Takes over status, user-selected flag and the current units; the saved
  /// selection stays.
  void copy(const UnitsIndexClass& other);

  void setDefaults();
  void saveUnits();
  void restoreUnits();
  /// Every family in its storage unit; the user-selected flag stays.
  void setProgramUnits();
  /// One of the ten consistent systems (UserOptionsEnums::ConsistentUnitsTypes);
  /// another value only clears the user-selected flag.
  void setConsistentUnits(int system);
  /// The units of the XML exports; Celsius for format 10 (ZADAR (XML)).
  void setXMLUnits(int equationOutputFormat);
  /// ExportFormatEnums::ZadarClassicUnitsTypes; USER_MPL only sets the flag.
  void setZadarClassicUnits(int type);
  /// ExportFormatEnums::Flow3DUnitsTypes; the user's own units only set the flag.
  void setFlow_3D_units(int type);

  bool getStatus() const { return status; }
  int getNumFamilies() const { return numFamilies; }
  bool getUserSelectedUnits() const { return userSelectedUnits; }

  /// Current unit index of a family; -1 for a value that is no family.
  int getUnitIndex(int family) const;
  /// Sets the current unit of a family; a value that is no family is ignored.
  /// The index itself is kept as given: conversions answer 0 / "unknown" for
  /// an index outside the family's table.
  void setUnitIndex(int family, int unitIndex);
  /// Unit index the last saveUnits stored; -1 for a value that is no family.
  int getSavedUnitIndex(int family) const;
  UnitsNamesEnums::TemperatureUnitTypes getTemperatureUnits() const;

  /// Key under which the settings file keeps a family's selection; empty for
  /// the families that are not stored (Seebeck coefficient, specific volume).
  static const char* getSettingsKey(int family);

private:
  static bool isFamily(int family) { return family >= 0 && family < NUM_FAMILIES; }
  /// Applies a preset table; entries of -1 keep the current unit.
  void applyPreset(const int* units);
  void checkFamilyCount();

  bool status;
  int numFamilies;
  int savedUnits[NUM_FAMILIES];
  bool userSelectedUnits;
  int currentUnits[NUM_FAMILIES];
};
