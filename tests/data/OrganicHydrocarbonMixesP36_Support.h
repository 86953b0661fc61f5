// N-ethylaniline and bromobenzene (zDefineOrganicHydrocarbonMixesP36), for
// its tests: the class loaded alone (its separator and its record), the
// record, its label format and the mole fractions of its mixtures; the
// curve checks are those of the binary mixtures from
// zDefineOrganicHydrocarbonMixesP37 on.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP31_Support.h"
#include "data/OrganicHydrocarbonMixesP37_Support.h"

namespace OrganicHydrocarbonMixesTest {
namespace EthylanilineBromobenzene {

constexpr long UID = 17634;
constexpr int COMPOSITIONS = 15;
/// The mixtures' labels, mol % of N-ethylaniline first.
constexpr const char* FORMAT = "%.0lf CC(C8H11N)CC, %.0lf CC(C6H5Br)CC (mol %%)";
/// Molar masses (g/mol) of N-ethylaniline and bromobenzene.
constexpr double M_ETHYLANILINE = 121.18;
constexpr double M_BROMOBENZENE = 157.01;

/// The thirteen mixtures by their mol % of N-ethylaniline as the study
/// gives it (mole fractions only).
const std::vector<Binary::Measured> MIXTURES = {
    {1, 7.14, 0, 0, 0, 0},   {2, 12.64, 0, 0, 0, 0},  {3, 19.65, 0, 0, 0, 0},  {4, 26.05, 0, 0, 0, 0},
    {5, 33.65, 0, 0, 0, 0},  {6, 39.56, 0, 0, 0, 0},  {7, 49.58, 0, 0, 0, 0},  {8, 56.06, 0, 0, 0, 0},
    {9, 64.29, 0, 0, 0, 0},  {10, 71.52, 0, 0, 0, 0}, {11, 78.25, 0, 0, 0, 0}, {12, 86.28, 0, 0, 0, 0},
    {13, 92.05, 0, 0, 0, 0},
};

/// The separator and the record, loaded at index 40.
inline const WeightedClassRun& run() { return classRun(36, 40, 2); }

/// The label of composition `o`: the pure liquids' formulas at 0 and 14,
/// the mixtures' printed from FORMAT.
inline std::string label(int o) {
  return Binary::compositionLabel(o, COMPOSITIONS, "CC(C6H5Br)CC", "CC(C8H11N)CC", FORMAT, MIXTURES);
}

}  // namespace EthylanilineBromobenzene
}  // namespace OrganicHydrocarbonMixesTest
