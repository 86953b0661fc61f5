/*
 * Keeps the program's own names for the properties in one constant table whose position is the
 * property id, so a lookup is a range check and an index. Inserting, removing or moving a row
 * would therefore shift the meaning of the ids after it, including those that
 * PropertyExportNameTable spells out. Null entries stand for a fallback that the caller applies,
 * since row() hands the entries out as they are. The strings are literals and live as long as the
 * program.
 */
#include "catalog/PropertyNameTable.h"

namespace {

// The y axis of the fatigue S-N, rupture, creep strength, creep modulus, isochronous and
// creep-rate rows, whose long names describe the curve and not the plotted quantity.
const char* const SS = "Stress";
// Is the y axis of the B-H curve and the x axis of the H-B curve; the permeability, core loss and
// exciting power rows also plot against it.
const char* const MFD = "Magnetic Flux Density";
// Takes the opposite places: x axis of the B-H curve, y axis of the H-B curve.
const char* const MFI = "Magnetic Field Intensity";

// The columns can't be derived from one another. The user-material id often differs from the short
// symbol ("TC" and "TCC", "S" and "SBC"), and symbols such as "%El" can't stand in a C or Fortran
// name, so the code prefix is separate: "percent_elong_". Rows with variable "t" usually leave the
// x axis null for "Temperature", but stress rupture and the two creep rows with "t" name "Time".
// Titles repeat: rows 6, 22, 39 and 51 are all "Stress", so a title does not identify a property.
// With too few rows the rest would be filled with null pointers without a compile error.
const PropertyNameTable::Row ROWS[PropertyNameTable::NUM_ROWS] = {
    // short, long, medium, title, user-material id, code prefix, variable, y axis, x axis
    {"DLL", "Linear thermal expansion (dL/L)", "Linear expansion (dL/L)", "Linear Expansion (dL/L)", "DLL", "dl_l_", "t", nullptr, nullptr},
    {"TC", "Thermal conductivity", nullptr, "Thermal Conductivity", "TCC", "tc_", "t", nullptr, nullptr},
    {"RHO", "Electrical resistivity", nullptr, "Electrical Resistivity", "RHO", "elect_rho_", "t", nullptr, nullptr},
    {"E", "Elastic/Young's modulus", "Elastic modulus", "Elastic Modulus", "EMM", "E_mod_", "t", nullptr, nullptr},
    {"SSC", "True stress-strain curve (tension)", "True stress-strain (tension)", "True Stress (tension)", "SSC", "ssc_", "s", "True Stress", "True Strain"},
    {"UTS", "Tensile strength", nullptr, "Tensile Strength", "UTS", "uts_", "t", nullptr, nullptr},
    {"FSN", "Fatigue S-N curve", "Fatigue (S-N)", "Stress", "FATIGUE", "fsn_", "c", SS, "Cycles"},
    {"RPB", "Relative permeability", nullptr, "Relative Permeability", "RPB", "rel_permeab_", "h", nullptr, MFD},
    {"MTE", "Mean coefficient of thermal expansion", "Mean CTE", "Mean CTE", "MEANTCE", "mte_", "t", nullptr, nullptr},
    {"SH", "Specific heat", nullptr, "Specific Heat", "SHH", "spec_heat_", "t", nullptr, nullptr},
    {"SIGMA", "Electrical conductivity", nullptr, "Electrical Conductivity", "SIGMA", "elect_cond_", "t", nullptr, nullptr},
    {"G", "Shear modulus", nullptr, "Shear Modulus", "SMM", "G_mod_", "t", nullptr, nullptr},
    {"SSCC", "True stress-strain curve (compression)", "True stress-strain (compression)", "True Stress (compression)", "SSCC", "sscc_", "s", "True Stress", "True Strain"},
    {"YS", "Yield strength (tension)", nullptr, "Yield Strength (tension)", "YSS", "ys_", "t", nullptr, nullptr},
    {"FEN", "Fatigue e-N curve", "Fatigue (e-N)", "Strain", "FEN", "fen_", "c", "Strain", "Cycles"},
    {"AP", "Absolute permeability", nullptr, "Absolute Permeability", "AP", "ap_", "h", nullptr, MFD},
    {"CTE", "Coefficient of thermal expansion", "Thermal expansion", "Thermal Expansion", "CTE", "cte_", "t", nullptr, nullptr},
    {"HC", "Heat capacity", "Heat capacity, Cp", "Heat Capacity, Cp", "HCC", "heat_cap_", "t", nullptr, nullptr},
    {"VP", "Vapor pressure", nullptr, "Vapor Pressure", "VPP", "vp_", "t", nullptr, nullptr},
    {"v", "Poisson's ratio", nullptr, "Poisson's Ratio", "PRR", "poisson_", "t", nullptr, nullptr},
    {"HE", "Hemispherical total emissivity", nullptr, "Hemispherical Total Emissivity", "HEE", "hemi_emiss_", "t", nullptr, nullptr},
    {"YSC", "Yield strength (compression)", nullptr, "Yield Strength (compression)", "YSSC", "ysc_", "t", nullptr, nullptr},
    {"SR", "Stress rupture", nullptr, "Stress", "STRRUP", "sr_", "t", SS, "Time"},
    {"BH", "B-H curve", "Magnetization (B-H)", "Magnetic Flux Density", "BHC", "bh_", "h", MFD, MFI},
    {"D", "Density", nullptr, "Density", "DEN", "density_", "t", nullptr, nullptr},
    {"TD", "Thermal diffusivity", nullptr, "Thermal Diffusivity", "TDD", "td_", "t", nullptr, nullptr},
    {"Vis", "Viscosity", nullptr, "Viscosity", "VIS", "visco_", "t", nullptr, nullptr},
    {"K", "Bulk modulus", nullptr, "Bulk Modulus", "BMM", "K_mod_", "t", nullptr, nullptr},
    {"NE", "Normal total emissivity", nullptr, "Normal Total Emissivity", "NEE", "norm_emiss_", "t", nullptr, nullptr},
    {"%El", "Elongation", nullptr, "Elongation", "ELL", "percent_elong_", "t", nullptr, nullptr},
    {"CRS", "Creep strength", nullptr, "Creep Strength", "CREEPSTR", "crs_", "t", SS, "Time"},
    {"HB", "H-B curve", "Magnetization (H-B)", "Magnetic Field Intensity", "HBC", "hb_", "b", MFI, MFD},
    {"FM", "Flexural modulus", nullptr, "Flexural Modulus", "FLM", "F_mod_", "t", nullptr, nullptr},
    {"FS", "Flexural strength", nullptr, "Flexural Strength", "FLS", "fls_", "t", nullptr, nullptr},
    {"AV", "Apparent viscosity", nullptr, "Apparent Viscosity", "AV", "app_visco_", "s", nullptr, "Shear rate"},
    {"ESSC", "Engineering stress-strain curve (tension)", "Engg. stress-strain (tension)", "Engineering Stress (tension)", "ESSC", "essc_", "s", "engineering stress", "engineering strain"},
    {"ESSCC", "Engineering stress-strain curve (compression)", "Engg. stress-strain (compression)", "Engineering Stress (compression)", "ECSSC", "esscc_", "s", "engineering stress", "engineering strain"},
    {"CRM", "Creep modulus", nullptr, "Creep Modulus", "CREEPMODSTR", "crm_", "t", SS, "Time"},
    {"ST", "Surface tension", nullptr, "Surface Tension", "ST", "surf_tension_", "t", nullptr, nullptr},
    {"IC", "Isochronous creep", nullptr, "Stress", "IC", "isochronous_creep_", "s", SS, "Strain"},
    {"SV", "Specific volume", nullptr, "Specific Volume", "SV", "spec_vol_", "t", nullptr, nullptr},
    {"DCRPT", "Relative permittivity", nullptr, "Relative Permittivity", "DCRPT", "rel_permitt_", "f", nullptr, "Frequency"},
    {"DF", "Dissipation factor", nullptr, "Dissipation Factor", "DF", "diss_fact_", "f", nullptr, "Frequency"},
    {"CL", "Core loss", "Magnetic core loss", "Core Loss", "CL", "cl_", "b", "Core Loss", MFD},
    {"EP", "Exciting Power", "Magnetic exciting power", "Exciting Power", "EP", "ep_", "b", nullptr, MFD},
    {"RIW", "Refractive index vs WL", nullptr, "Refractive Index", "RIW", "ri_wl_", "wl", "Refractive index", "Wave Length (nm)"},
    {"RIT", "Refractive index vs T", nullptr, "Refractive Index", "RIT", "ri_t_", "t", nullptr, nullptr},
    {"UCS", "Compressive strength", nullptr, "Compressive Strength", "UCS", "ucs_", "t", nullptr, nullptr},
    {"S", "Seebeck coefficient", nullptr, "Seebeck Coefficient", "SBC", "seebeck_", "t", nullptr, nullptr},
    {"TWL", "Transmission vs WL", nullptr, "Transmission", "TWL", "t_wl_", "wl", nullptr, "Wave Length (nm)"},
    {"SRHO", "Surface electrical resistivity", nullptr, "Surface Electrical Resistivity", "SRHO", "surf_elect_rho_", "t", nullptr, nullptr},
    {"CRR", "Stress vs Creep rate", nullptr, "Stress", "CREEPRATE", "crr_", "cr", SS, "Creep Rate"},
};

}  // namespace

// Row 1 shows the fallbacks at work: medium name and both axes are null, so the caller uses
// "Thermal conductivity" for the name and the y axis, and "Temperature" for the x axis.
const PropertyNameTable::Row* PropertyNameTable::row(int property) {
  // Both ends are tested because property is signed; -1 and 52 give nullptr, so the result must be
  // checked before use.
  if (property < 0 || property >= NUM_ROWS) return nullptr;
  // Points into the constant table: the caller neither owns nor frees it, and two calls with the
  // same id give the same address.
  return &ROWS[property];
}
