// Every kind of data set the user-material editor makes, each saved by the
// editor's own logic into a user material of its own: x-y tables and
// room-temperature values typed in SI and in other units on each of the
// four temperature scales, a fitted equation of every type the editor
// offers, and an elastic modulus with the Poisson's ratio, shear and bulk
// modulus that go with it, at a phase and at an orientation.  Each kind
// names three temperatures (K) inside its range where tests read it back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/EquationTypeEnums.h"
#include "catalog/UnitsDefinitions.h"
#include "model/Material.h"
#include "tests/usermats/UserMatFileFixtures.h"
#include "usermats/UserMatDataSet.h"

namespace EditorDataSetKinds {

typedef EquationTypeEnums E;
typedef DefinePropNames P;

/// Items of the editor's temperature box.
enum Scale { KELVIN = 0, CELSIUS = 1, RANKINE = 2, FAHRENHEIT = 3 };

/// One fitted zone as typed: its bounds (K) and C0 upwards.
struct Zone {
  const char* min;
  const char* max;
  std::vector<const char*> coefficients;
};

/// One data set as the user enters it.
struct Entry {
  int property = 0;
  int type = E::X_Y_PAIR_USER_DATA;
  bool roomTemperature = false;
  int scale = KELVIN;
  int unitItem = 0;  ///< item of the property's units box (x-y and room-temperature values)
  std::vector<std::pair<const char*, const char*>> rows;  ///< the table as typed
  std::vector<Zone> zones;
  int orientation = -1;
  const char* referenceTemperature = "293";  ///< as typed, in kelvin
  const char* metaData = nullptr;            ///< as typed, for the properties that store one
};

/// A user material of one or more data sets; the first is the one read.
struct Kind {
  std::string name;
  std::vector<Entry> entries;
  std::vector<double> checkK;  ///< where the first set is read back
  /// The first set's value at each temperature in its own storage unit,
  /// worked out from what was typed (empty: not worked out here).
  std::vector<double> storedAt;
};

inline Entry table(int property, int scale, int unitItem, std::vector<std::pair<const char*, const char*>> rows) {
  Entry e;
  e.property = property;
  e.scale = scale;
  e.unitItem = unitItem;
  e.rows = rows;
  return e;
}

inline Entry roomValue(int property, int unitItem, const char* value) {
  Entry e = table(property, KELVIN, unitItem, {{"293.15", value}});
  e.roomTemperature = true;
  return e;
}

inline Entry fitted(int property, int type, std::vector<Zone> zones) {
  Entry e;
  e.property = property;
  e.type = type;
  e.zones = zones;
  return e;
}

inline Entry atOrientation(Entry e, int orientation) {
  e.orientation = orientation;
  return e;
}

/// A value typed in unit item `unitItem` of the property, in its storage unit.
inline double stored(int property, int unitItem, double typed) {
  return typed / UnitsDefinitions().getLocalUnitConversionFactor(property, unitItem);
}

inline double kelvin(int scale, double t) {
  switch (scale) {
    case CELSIUS: return t + 273.15;
    case RANKINE: return t * 5.0 / 9.0;
    case FAHRENHEIT: return (t - 32.0) * 5.0 / 9.0 + 273.15;
    default: return t;
  }
}

/// The editor's kinds of data set.
inline std::vector<Kind> all() {
  const int DENSITY = P::DENSITY, CONDUCTIVITY = P::THERMAL_CONDUCTIVITY, SPECIFIC_HEAT = P::SPECIFIC_HEAT;
  // Items of the units boxes: g/cm^3 0, lbm/in^3 1; W/(m-K) 2, Btu/(h-ft-F) 7;
  // Btu/(lbm-F) 1; GPa 2, Msi 1.
  std::vector<Kind> kinds = {
      {"XY SI", {table(DENSITY, KELVIN, 0, {{"300", "7.8"}, {"400", "7.6"}, {"500", "7.5"}})},
       {300, 400, 450}, {7.8, 7.6, 7.55}},
      {"Eq types", {table(DENSITY, FAHRENHEIT, 1, {{"80", "0.16"}, {"260", "0.158"}, {"440", "0.155"}})},
       {kelvin(FAHRENHEIT, 80), kelvin(FAHRENHEIT, 260), kelvin(FAHRENHEIT, 440)},
       {stored(DENSITY, 1, 0.16), stored(DENSITY, 1, 0.158), stored(DENSITY, 1, 0.155)}},
      {"XY Celsius", {table(CONDUCTIVITY, CELSIUS, 2, {{"20", "50"}, {"220", "45"}, {"520", "40"}})},
       {kelvin(CELSIUS, 20), kelvin(CELSIUS, 120), kelvin(CELSIUS, 520)},
       {stored(CONDUCTIVITY, 2, 50), stored(CONDUCTIVITY, 2, 47.5), stored(CONDUCTIVITY, 2, 40)}},
      {"XY Rankine", {table(SPECIFIC_HEAT, RANKINE, 1, {{"540", "0.11"}, {"900", "0.12"}, {"1440", "0.135"}})},
       {300, 500, 700}, {stored(SPECIFIC_HEAT, 1, 0.11), stored(SPECIFIC_HEAT, 1, 0.12), stored(SPECIFIC_HEAT, 1, 0.13)}},
      {"RT SI", {roomValue(DENSITY, 0, "7.85")}, {293.15}, {7.85}},
      {"RT other units", {roomValue(CONDUCTIVITY, 7, "30")}, {293.15}, {stored(CONDUCTIVITY, 7, 30)}},
      {"Polynomial",
       {fitted(CONDUCTIVITY, E::POLYNOMINAL, {{"300", "600", {"0.6", "-2e-4"}}, {"600", "900", {"0.54", "-1e-4"}}})},
       {350, 600, 850}, {0.53, 0.48, 0.455}},
      {"ln-ln", {fitted(CONDUCTIVITY, E::POLYNOMINAL_FIT_OF_LN_LN, {{"300", "900", {"1.0", "-0.3"}}})},
       {320, 500, 880}, {}},
      {"ln x", {fitted(SPECIFIC_HEAT, E::POLYNOMINAL_FIT_OF_LN_X, {{"300", "1000", {"-0.2", "0.05"}}})},
       {310, 650, 990}, {}},
      {"ln y", {fitted(DENSITY, E::POLYNOMINAL_FIT_OF_LN_Y, {{"300", "900", {"2.05", "-5e-5"}}})},
       {300, 620, 900}, {}},
      {"Vapour pressure",
       {fitted(P::VAPOR_PRESSURE, E::VAPOR_PRESSURE, {{"300", "600", {"-3000", "0", "0", "8", "0"}}})},
       {310, 400, 590}, {}},
      {"Heat capacity",
       {fitted(P::HEAT_CAPACITY, E::HEAT_CAPACITY, {{"300", "1000", {"5", "1e-3", "-1e5", "1e-7"}}})},
       {300, 640, 1000}, {}},
      {"Arrhenius resistivity",
       {fitted(P::ELECTRICAL_RESISTIVITY, E::POLYNOMINAL_FIT_OF_ARRHENIUS, {{"300", "900", {"-16", "-200"}}})},
       {300, 555, 900}, {}},
      {"Arrhenius viscosity",
       {fitted(P::VISCOSITY, E::POLYNOMINAL_FIT_OF_ARRHENIUS, {{"300", "500", {"-7", "2000"}}})},
       {305, 400, 495}, {}},
      // The modulus of ZADAR's Workbench and Classic files takes the
      // Poisson's ratio, shear and bulk modulus of its place.
      {"Modulus with companions",
       {table(P::ELASTIC_MODULUS, FAHRENHEIT, 1, {{"-99.67", "29"}, {"620.33", "26.1"}, {"1340.33", "21.75"}}),
        table(P::POISSONS_RATIO, KELVIN, 0, {{"200", "0.25"}, {"600", "0.35"}, {"1000", "0.45"}}),
        table(P::SHEAR_MODULUS, KELVIN, 2, {{"200", "80"}, {"1000", "60"}}),
        table(P::BULK_MODULUS, CELSIUS, 2, {{"-73.15", "160"}, {"726.85", "150"}})},
       {250, 600, 950},
       {stored(P::ELASTIC_MODULUS, 1, 28.6375), stored(P::ELASTIC_MODULUS, 1, 26.1),
        stored(P::ELASTIC_MODULUS, 1, 22.29375)}},
      {"Companions at an orientation",
       {atOrientation(table(P::ELASTIC_MODULUS, KELVIN, 2, {{"200", "200"}, {"1000", "150"}}), 1),
        atOrientation(table(P::POISSONS_RATIO, KELVIN, 0, {{"200", "0.25"}, {"600", "0.35"}, {"1000", "0.45"}}), 1)},
       {250, 600, 950}, {196.875, 175, 153.125}},
  };
  return kinds;
}

/// Where an entry is saved: phase 0 ("solid"), at its orientation
/// ("longitudinal") or the phase's own set.
inline UserMatSelection placeOf(const Entry& e) {
  UserMatSelection at;
  at.property = e.property;
  at.phase = 0;
  at.orientation = e.orientation;
  at.phaseName = "solid";
  at.orientationName = e.orientation < 0 ? "" : "longitudinal";
  return at;
}

/// The material of a kind, each set saved as "Save dataset" saves it with
/// the kind's units chosen, and its place in the material array.
inline Material make(const Kind& kind, long index) {
  Material m;
  m.setIsUserMat(true);
  for (const Entry& e : kind.entries) {
    UserMatForm form;
    form.name = kind.name.c_str();
    form.eqnType = e.type;
    form.roomTemperature = e.roomTemperature;
    form.referenceTemperature = e.referenceTemperature;
    if (e.metaData) form.metaData = e.metaData;
    // Checked, "Room temperature value" leaves the table one row.
    if (e.roomTemperature) form.table.assign(1, UserMatForm::Row());
    for (size_t r = 0; r < e.rows.size(); ++r) form.table[r] = {e.rows[r].first, e.rows[r].second};
    if (!e.zones.empty()) form.zoneCount = FXString().format("%d", (int)e.zones.size());
    for (size_t z = 0; z < e.zones.size(); ++z) {
      form.zoneMin[z] = e.zones[z].min;
      form.zoneMax[z] = e.zones[z].max;
      for (size_t c = 0; c < e.zones[z].coefficients.size(); ++c) form.coefficients[z][c] = e.zones[z].coefficients[c];
    }
    UserMatUnitsChoice units;
    units.choose(UserMatUnitsChoice::TEMPERATURE, e.scale);
    const int family = UserMatUnitsChoice::familyOf(e.property);
    if (family >= 0) units.choose((UserMatUnitsChoice::Family)family, e.unitItem);
    // What the units boxes show, as the editor keeps them.
    for (int f = 0; f < UserMatUnitsChoice::NUM_FAMILIES; ++f)
      form.unitsItems[f] = units.shownItem((UserMatUnitsChoice::Family)f);
    const UserMatDataSet::SaveResult saved =
        UserMatDataSet::save(form, placeOf(e), units, OutputOptions::Formatting(), m, index);
    EXPECT_TRUE(saved.stored) << kind.name << ": " << saved.message.text();
  }
  m.setDisplayName(m.getFullName());
  m.setMatArrayIndex(index);
  return m;
}

/// The user-material file of a material made of a kind as a file written
/// with twelve figures holds it: its x-y points as typed, where the
/// editor's own segment texts keep nine figures of them.
inline FXString fileWithTypedFigures(const Kind& kind, const Material& m) {
  const auto printed = [](const char* format, double v) {
    FXString text;
    return text.format(format, v);
  };
  FXArray<Material> list;
  list.append(m);
  FXString file = UserMatFileFixtures::compose(list);
  for (const Entry& e : kind.entries)
    for (size_t r = 0; !e.roomTemperature && r < e.rows.size(); ++r)
      for (const char* cell : {e.rows[r].first, e.rows[r].second}) {
        const double typed = FoxCompat::toDouble(cell);
        const double nine = FoxCompat::toDouble(printed("%.8le", typed));
        file.substitute(printed("%.11le", nine), printed("%.11le", typed));
        EXPECT_NE(file.find(printed("%.11le", typed)), -1) << kind.name << ": " << cell;
      }
  return file;
}

/// The material as the next start reads it back from user_mats.txt.
inline Material throughFile(const Material& m) {
  FXArray<Material> list;
  list.append(m);
  const UserMatFileFixtures::ReadResult r = UserMatFileFixtures::read(UserMatFileFixtures::compose(list),
                                                                      m.getMatArrayIndex());
  EXPECT_TRUE(r.ok && !r.unitsMissing) << r.problems.text();
  if (r.materials.no() != 1) return Material();
  Material back = r.materials[0];
  back.setDisplayName(back.getFullName());
  back.setMatArrayIndex(m.getMatArrayIndex());
  return back;
}

}  // namespace EditorDataSetKinds
