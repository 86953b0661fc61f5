// Small materials for the export tests, with the data sets the formats
// write, and the helpers that tabulate them into a local export array.
#pragma once

#include <string>
#include <vector>

#include "catalog/EquationTypeEnums.h"
#include "catalog/UserOptionsEnums.h"
#include "export/SolidWorksProp.h"
#include "export/WriteXMLDatabases.h"
#include "export/ZadarSolidWorksData.h"
#include "model/Material.h"

namespace ExportFixtures {

using E = EquationTypeEnums;
using W = WriteXMLDatabases;
using UO = UserOptionsEnums;

constexpr int CONDUCTIVITY = 1;
constexpr int MODULUS = 3;
constexpr int STRESS_STRAIN = 4;
constexpr int MEAN_EXPANSION = 8;
constexpr int SPECIFIC_HEAT = 9;
constexpr int POISSON = 19;
constexpr int DENSITY = 24;

/// A name that holds every character XML and CSV must escape, and a note
/// that tries to end an XML comment, a FLOW-3D comment and a solver line.
inline const char* trickyName() { return "R&D <steel> \"A\" 'B', 50% & more;"; }
inline const char* trickyNote() {
  return "test -- note --> with */ end\n/CLEAR\r\nMPDEL, ALL, 1\x01; and &nbsp; &deg; &#0;";
}

/// One data set over [lo, hi] given by its zone texts in storage units.
inline void addSet(Material* m, int property, double lo, double hi, const char* equation,
                   int phase = 0, const char* note = "", const char* reference = "") {
  const double x[2] = {lo, hi};
  const FXString eq[1] = {equation};
  m->setData(property, phase, phase == 0 ? "solid" : "liquid", note, reference, 293.15, 1,
             E::POLYNOMINAL, x, eq, "");
}

/// A steel: conductivity 0.5 W/(cm K) at 200-1000 K, density 7.85 g/cm^3,
/// modulus 200 GPa at 293-1200 K (stored in GPa), Poisson's ratio 0.3 at
/// 293-800 K, specific heat 0.11 cal/(g K), mean expansion 1.2e-5 /K.
inline Material steel(const char* name = "Steel 4340", const char* note = "") {
  Material m;
  m.setFullName(name);
  m.setFullNamePlainText(name);
  m.setDisplayName(name);
  m.setComposition("Fe bal., C 0.4 (wt %)");
  m.setMatArrayIndex(500);
  addSet(&m, CONDUCTIVITY, 200.0, 1000.0, "5.0E-01", 0, note, "Handbook of steels, 1990");
  addSet(&m, DENSITY, 200.0, 1000.0, "7.85E+00", 0, note);
  addSet(&m, MODULUS, 293.0, 1200.0, "2.0E+02", 0, note);
  addSet(&m, POISSON, 293.0, 800.0, "3.0E-01");
  addSet(&m, SPECIFIC_HEAT, 200.0, 1000.0, "1.1E-01");
  addSet(&m, MEAN_EXPANSION, 293.0, 900.0, "1.2E-05");
  return m;
}

/// Tabulates one property with the format's usual choices into records.
inline void tabulate(const Material& m, int format, int outputFormat, int property,
                     SolidWorksProp* records, bool temperatureDependent = true,
                     double increment = 5.0, FXString* name = nullptr) {
  ZadarSolidWorksData t(records);
  t.setData(format, OutputOptions::Formatting());
  ZadarSolidWorksData::Request r;
  r.temperatureDependent = temperatureDependent;
  r.outputFormat = outputFormat;
  r.property = property;
  r.increment = increment;
  r.databaseMaterialName = name;
  r.shearAndBulk = true;
  t.getData(m, r);
}

/// The Workbench material element of steel() under a name, with the
/// given properties tabulated.
inline FXString workbenchMaterial(const char* name, std::initializer_list<int> properties) {
  const Material m = steel(name);
  std::vector<SolidWorksProp> records(SolidWorksProp::NUM_ENTRIES);
  for (int p : properties) tabulate(m, W::ZADAR_WB_12_DB, UO::ZADAR_XML_FORMAT, p, records.data());
  bool written[13] = {};
  FXString messages;
  return W::get_Zadar_WB2_material(name, written, records.data(), true, &messages);
}

/// The SOLIDWORKS material element of steel() under a name, with the
/// given properties tabulated.
inline FXString solidWorksMaterial(const char* name,
                                   std::initializer_list<int> properties = {CONDUCTIVITY, DENSITY, MODULUS}) {
  const Material m = steel(name);
  std::vector<SolidWorksProp> records(SolidWorksProp::NUM_ENTRIES);
  for (int p : properties) tabulate(m, W::SOLIDWORKS_DB, UO::SOLIDWORKS_XML_FORMAT, p, records.data());
  return W::writeDataToSolidWorksXMLdatabase(name, 0xff102030, records.data());
}

}  // namespace ExportFixtures
