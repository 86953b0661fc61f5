/*
 * Answers which names a data file may use and what each one stands for. The constructor fills the
 * setter, named-value and builder tables by expanding two .def lists, and readNamesFile then adds
 * a catalogue's names to the same maps. Lookups only read these tables, so load the names before
 * parsing. Property names come from a fixed array, and fit types are passed on to EquationGrammar.
 */
#include "DataNameTable.h"

#include "base/EquationGrammar.h"

#include <fstream>
#include <sstream>

namespace {

// A name's position is its property id, so "DENSITY" gives 24. Inserting or reordering entries
// renumbers the ones behind them, and the size is repeated as the loop bound in propertyId.
const char* const PROPERTY_IDS[52] = {
    "DL_L", "THERMAL_CONDUCTIVITY", "ELECTRICAL_RESISTIVITY", "ELASTIC_MODULUS",
    "TRUE_STRESS_TRUE_STRAIN", "ULTIMATE_TENSILE_STRENGTH", "FATIGUE_S_N_CURVE",
    "RELATIVE_PERMEABILITY", "MTE", "SPECIFIC_HEAT", "ELECTRICAL_CONDUCTIVITY",
    "SHEAR_MODULUS", "COMP_TRUE_STRESS_STRAIN", "YIELD_STRENGTH", "FATIGUE_E_N_CURVE",
    "ABSOLUTE_PERMEABILITY", "CTE", "HEAT_CAPACITY", "VAPOR_PRESSURE", "POISSONS_RATIO",
    "HEMI_TOTAL_EMISSIVITY", "COMP_YIELD_STRENGTH", "STRESS_RUPTURE",
    "MAGNETIC_FLUX_DENSITY_B", "DENSITY", "THERMAL_DIFFUSIVITY", "VISCOSITY",
    "BULK_MODULUS", "NORMAL_TOTAL_EMISSIVITY", "PERCENT_ELONGATION", "CREEP_STRENGTH",
    "MAGNETIC_FIELD_INTENSITY_H", "FLEXURAL_MODULUS", "FLEXURAL_STRENGTH",
    "APPARENT_VISCOSITY", "ENG_STRESS_ENG_STRAIN", "COMP_ENG_STRESS_ENG_STRAIN",
    "CREEP_MODULUS_PLASTICS", "SURFACE_TENSION", "ISOCHRONOUS_CREEP", "SPECIFIC_VOLUME",
    "DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY", "DISSIPATION_FACTOR",
    "MAGNETIC_CORE_LOSS", "MAGNETIC_EXCITING_POWER", "REFRACTIVE_INDEX_VS_WL",
    "REFRACTIVE_INDEX_VS_T", "COMPRESSIVE_STRENGTH", "SEEBECK_COEFF",
    "TRANSMISSION_VS_WL", "SURFACE_ELECTRICAL_RESISTIVITY", "CREEP_RATE",
};

}  // namespace

DataNameTable::DataNameTable() {
  // The same tables the program's data writer is built from; here only the
  // names and signatures are taken.
#define VORU_DATA_FIELD(name, sig, ...) fields_.push_back({#name, sig});
#include "data/DataRecordFields.def"
#undef VORU_DATA_FIELD
// Here the name is used as a map key as it stands, while the setter names above are turned into
// strings with #.
#define VORU_DATA_TEXT(name, ...) named_[name] = 't';
#define VORU_DATA_NUMBER(name, ...) named_[name] = 'n';
#define VORU_DATA_TEXT_BUILDER(name, sig, ...) builders_[name].push_back({sig, true});
#define VORU_DATA_NUMBER_BUILDER(name, sig, ...) builders_[name].push_back({sig, false});
#include "data/DataNames.def"
#undef VORU_DATA_TEXT
#undef VORU_DATA_NUMBER
#undef VORU_DATA_TEXT_BUILDER
#undef VORU_DATA_NUMBER_BUILDER
}

bool DataNameTable::readNamesFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read names list " + path;
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    // Cutting the comment first leaves a comment-only line without a name, so it is skipped like a
    // blank one.
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    std::string name, kind;
    if (!(fields >> name)) continue;
    fields >> kind;
    // Assignment lets a later line replace an earlier kind. A name without a kind falls through to
    // text.
    if (kind == "double" || kind == "int" || kind == "char") named_[name] = 'n';
    else if (kind == "accessor") builders_[name].push_back({"", true});
    else if (kind == "function" || kind == "type") continue;  // builders come from DataNames.def
    else named_[name] = 't';
  }
  return true;
}

// The first match in .def order wins. Check for -1 before calling fieldSignature, which indexes
// without a range test.
int DataNameTable::fieldIndex(const std::string& name) const {
  for (size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i].first == name) return (int)i;
  return -1;
}

int DataNameTable::propertyId(const std::string& name) const {
  for (int i = 0; i < 52; ++i)
    if (name == PROPERTY_IDS[i]) return i;
  return -1;
}

int DataNameTable::fitType(const std::string& name) const { return EquationGrammar::fitTypeOf(name); }

// Builders are not consulted, so a name listed only as an accessor gives 0 here.
char DataNameTable::namedKind(const std::string& name) const {
  auto it = named_.find(name);
  if (it != named_.end()) return it->second;
  return 0;
}

// The pointer refers into this table's own map, so it must not outlive the table.
const std::vector<DataNameTable::Builder>* DataNameTable::builders(const std::string& name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}
