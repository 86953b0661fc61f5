// The organic compound classes: each appends its records in load order,
// materials and separators as counted here, and no further class of the
// family is registered without a row in this table.
#include <gtest/gtest.h>

#include <string>

#include "data/FamilyCountTable.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

// Class part, records, of which separators, data sets, and the first
// record's unique ID (-1 for a separator).
// clang-format off
const FamilyCountTable::ClassRow LANDED[] = {
    // P000 so far: the methane record's identity, its liquid isobars of
    // 0.05 MPa to 4.55 MPa (orientations 1 to 23 of density, dL/L, CTE and
    // MTE: 92 sets) and its phase-level density family (the saturated vapour
    // and liquid densities, the saturated liquid's dL/L, CTE and MTE, the
    // ideal-gas density: 6 sets) and its fluid density isobars of 0.01 MPa
    // to 200 MPa (orientations 0 to 56: 57 sets), its thermal conductivity
    // (the solid, dilute gas, saturated liquid and vapour and the fluid
    // isobars 0 to 56: 61 sets), the phase-level pairs of its heat capacity
    // and specific heat (the solid, gas, saturated liquid and vapour: 8
    // sets), its viscosity (the saturated liquid, gas and saturated vapour
    // and the fluid isobars 0 to 56: 60 sets) and its closing vapour
    // pressure and surface tension (2 sets); the heat-capacity and
    // specific-heat fluid isobars and the diffusivity group are to come.
    {0, 1, 0, 286, 2102},
    // P001 so far: the ethane record's identity, its phase-level density
    // family (the ideal-gas and saturated-vapour densities, the saturated
    // liquid's density, dL/L, CTE and MTE: 6 sets) and its liquid isobars of
    // 0.01 MPa to 4.85 MPa (orientations 0 to 23 of density, dL/L, MTE and
    // CTE: 96 sets) and its fluid density isobars of 0.01 MPa to 70 MPa
    // (orientations 0 to 48: 49 sets); the heat-capacity, conductivity,
    // diffusivity, viscosity, vapour-pressure and surface-tension groups
    // are to come.
    {1, 1, 0, 151, 2105},
    // P002 and later
    {2, 1, 0, 405, 2107},
    {3, 2, 0, 20, 2106},
    {4, 1, 0, 392, 2108},
    // P005 so far: the n-butane record's identity, its phase-level density
    // family (the ideal gas, the saturated liquid with its dL/L, MTE and CTE,
    // the saturated vapour: 6 sets) and its liquid isobars of 0.01 MPa to 3.7
    // MPa (orientations 0 to 20 of density, dL/L, CTE and MTE: 84 sets); the
    // fluid density isobars, conductivity, heat-capacity, specific-heat,
    // diffusivity, viscosity, vapour-pressure and surface-tension groups are
    // to come.
    {5, 1, 0, 90, 2109},
    {6, 1, 0, 191, 17588},
    {7, 1, 0, 63, 17140},

    // P008 and later
    {8, 1, 0, 219, 2110},
    {9, 1, 0, 222, 2117},
    {10, 1, 0, 193, 2111},

    // P011 and later
    {11, 1, 0, 263, 17729},
    {12, 1, 0, 144, 17730},
    {13, 4, 0, 107, 17583},
    {14, 2, 0, 122, 17983},

    // P015 and later
    {15, 1, 0, 118, 17116},
    {16, 18, 0, 120, 17721},
    {17, 1, 0, 172, 2114},
    {18, 7, 0, 84, 18465},
    // P019 so far: the decane isomers 2-methylnonane and 2,3-dimethyloctane
    // (a single density and the refractive index each); n-undecane,
    // n-dodecane, n-tridecane, n-tetradecane and n-pentadecane are to come.
    {19, 2, 0, 4, 18498},

    // P020 and later

    // P023 and later

    // P025 and later
};
// clang-format on

std::string className(int part) { return classNames(part, part)[0]; }

TEST(OrganicsHydrocarbonsFamily, TheLandedClassesAreTheRegisteredOnes) {
  FamilyCountTable::expectLandedAreRegistered(FamilyCountTable::rowsOf(LANDED), className);
}

// Each class's own test holds its records' identity; here the classes load
// together, one after the other.
TEST(OrganicsHydrocarbonsFamily, ClassesAppendTheirRecordsInLoadOrder) {
  FamilyCountTable::expectAppendInLoadOrder(FamilyCountTable::rowsOf(LANDED), className, ElementTest::atomicWeights());
}

}  // namespace
