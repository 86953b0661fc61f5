/*
 * Holds the export names of the properties in one constant table and finds a row by property id.
 * The unit columns for Workbench are XML fragments, put together at compile time from the two
 * macros below. Ids without an export name are left out, so a row's position is not its id and the
 * lookup has to compare ids. Callers must allow for two kinds of null: no row at all, and a row
 * with an empty column.
 */
#include "catalog/PropertyExportNameTable.h"

// Relies on the joining of adjacent string literals, so u must be a literal, not a variable.
#define VORU_UNIT(u) "<Unit>" u "</Unit>"
// The factor of -1 is the unit's exponent, which puts it in the denominator.
#define VORU_PER_UNIT(u) "<Unit factor=\"-1\">" u "</Unit>"

namespace {

const char* const PA_XML = VORU_UNIT("Pa");

// Workbench 10/11 unit elements, one per line.
const char* const CONDUCTIVITY_XML = VORU_UNIT("W") "\n" VORU_PER_UNIT("m") "\n" VORU_PER_UNIT("C");
// Reads as J/(kg C): one plain unit followed by two with exponent -1.
const char* const SPECIFIC_HEAT_XML = VORU_UNIT("J") "\n" VORU_PER_UNIT("kg") "\n" VORU_PER_UNIT("C");
// A power is written by repeating the element, so three "m" entries give kg/m^3.
const char* const DENSITY_XML =
    VORU_UNIT("kg") "\n" VORU_PER_UNIT("m") "\n" VORU_PER_UNIT("m") "\n" VORU_PER_UNIT("m");
// Has no numerator unit: the expansion coefficient is 1/C.
const char* const EXPANSION_XML = VORU_PER_UNIT("C");
// The ohm metre in base units, kg m^3/(s^3 A^2), hence three "m", three "sec" and two "A". Unlike
// the other fragments it brings its own Units element around the list.
const char* const RESISTIVITY_XML =
    "<Units>\n" VORU_UNIT("m") "\n" VORU_UNIT("m") "\n" VORU_UNIT("m") "\n" VORU_UNIT("kg") "\n"
    VORU_PER_UNIT("sec") "\n" VORU_PER_UNIT("sec") "\n" VORU_PER_UNIT("sec") "\n"
    VORU_PER_UNIT("A") "\n" VORU_PER_UNIT("A") "\n</Units>";
// Marks a pure number, as for Poisson's ratio, where a null column would mean that there is no
// such entry.
const char* const UNITLESS_XML = "<Unitless/>";

// Serves as both SOLIDWORKS name and id of the tension and compression curves, properties 4 and
// 12.
const char* const STRESS_STRAIN = "Stress Strain";

// The ids are the row numbers of PropertyNameTable: 1 is thermal conductivity, 24 density. Columns
// are filled by position, so each row must keep the order of Row's fields. In the Classic
// components the leading digit is the number of labels after it, as in "3 KXX KYY KZZ" or "1
// DENS", and must change with them.
const PropertyExportNameTable::Row ROWS[] = {
    // id, SOLIDWORKS name, SOLIDWORKS id, Workbench name, Workbench units, Classic label,
    // Classic components, MatML units, FLOW-3D fluids, solids, CSV
    {0, nullptr, nullptr, nullptr, nullptr, "THSX", nullptr, nullptr, nullptr, nullptr, nullptr},
    {1, "Thermal conductivity", "KX", "Thermal Conductivity", CONDUCTIVITY_XML, "KXX", "3 KXX KYY KZZ", "W m^-1 K^-1", "thc", "kobs", "thermal conductivity"},
    {2, nullptr, nullptr, "Resistivity", RESISTIVITY_XML, "RSVX", "3 RSVX RSVY RSVZ", "ohm m", nullptr, nullptr, nullptr},
    {3, "Elastic modulus", "EX", "Young's Modulus", PA_XML, "EX", "3 EX EY EZ", "Pa", "elastmodts", "elastmod", "elastic modulus"},
    {4, STRESS_STRAIN, STRESS_STRAIN, "Stress", PA_XML, nullptr, nullptr, "Pa", nullptr, nullptr, nullptr},
    {5, "Tensile strength", "SIGXT", "Tensile Ultimate Strength", PA_XML, nullptr, nullptr, "Pa", nullptr, nullptr, nullptr},
    {6, "SN", "SN", "SN curve", nullptr, nullptr, nullptr, "Pa", nullptr, nullptr, nullptr},
    {7, nullptr, nullptr, "Relative permeability", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {8, "Thermal expansion coefficient", "ALPX", "Thermal Expansion", EXPANSION_XML, "ALPX", "3 ALPX ALPY ALPZ", "C^-1", nullptr, nullptr, nullptr},
    {9, "Specific heat", "C", "Specific Heat", SPECIFIC_HEAT_XML, "C", "1 C", "J kg^-1 K^-1", "cv", "cobs", "specific heat"},
    {11, "Shear modulus", "GXY", nullptr, PA_XML, "GXY", "3 GXY GYZ GXZ", "Pa", "shrmodts", "shrmod", "shear modulus"},
    {12, STRESS_STRAIN, STRESS_STRAIN, "Stress", PA_XML, nullptr, nullptr, "Pa", nullptr, nullptr, nullptr},
    {13, "Yield strength", "SIGYLD", "Tensile Yield Strength", PA_XML, nullptr, nullptr, "Pa", nullptr, nullptr, nullptr},
    {14, "EN", "EN", "EN curve", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {16, nullptr, nullptr, nullptr, nullptr, "CTEX", nullptr, nullptr, nullptr, nullptr, nullptr},
    {19, "Poissons ratio", "NUXY", "Poisson's Ratio", UNITLESS_XML, "PRXY", "3 PRXY PRYZ PRXZ", "", "poissonrts", "poissonr", "Poisson ratio"},
    {20, nullptr, nullptr, nullptr, nullptr, "EMIS", "1 EMIS", nullptr, nullptr, nullptr, nullptr},
    {21, nullptr, nullptr, "Compression Yield Strength", PA_XML, nullptr, nullptr, "Pa", nullptr, nullptr, nullptr},
    {23, nullptr, nullptr, "B-H curve", nullptr, nullptr, nullptr, "m A^-1", nullptr, nullptr, nullptr},
    {24, "Mass density", "DENS", "Density", DENSITY_XML, "DENS", "1 DENS", "kg m^-3", "rhof", "rhobs", "density"},
    {26, nullptr, nullptr, nullptr, nullptr, "VISC", "1 VISC", nullptr, "mut", nullptr, nullptr},
    {27, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "blkmodts", "blkmod", "bulk modulus"},
    {35, nullptr, nullptr, "Stress", PA_XML, nullptr, nullptr, "Pa", nullptr, nullptr, nullptr},
    {36, nullptr, nullptr, "Stress", PA_XML, nullptr, nullptr, "Pa", nullptr, nullptr, nullptr},
    {47, "Compressive strength", "SIGXT", "Compressive Strength", PA_XML, nullptr, nullptr, "Pa", nullptr, nullptr, nullptr},
    {50, nullptr, nullptr, "Surface_Resistivity", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

// Searches from the top and returns the first match; id 10, for example, has no row and gives
// nullptr. The pointer refers to the constant table, so it stays valid and must not be freed.
const PropertyExportNameTable::Row* PropertyExportNameTable::row(int property) {
  for (const Row& r : ROWS)
    if (r.property == property) return &r;
  return nullptr;
}
