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
#include "model/CompoStr.h"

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

// Benzene with cyclohexane and with n-octane, saturated liquid
// (zDefineOrganicHydrocarbonMixesP42 after its first record): the two
// records, their label formats and the mole fractions of their mixtures.
namespace OrganicHydrocarbonMixesTest {
namespace SaturatedBenzene {

using ElementTest::str;

constexpr long WITH_CYCLOHEXANE = 17681;
constexpr long WITH_OCTANE = 17684;
constexpr const char* CYCLOHEXANE_FORMAT = "%.0lf CC(C6H6)CC, %.0lf CC(C6H12)CC (mol %%)";
constexpr const char* OCTANE_FORMAT = "%.0lf CC(C6H6)CC, %.0lf CC(C8H18)CC (mol %%)";
/// The saturated liquid of the n-octane record (its pure n-octane at
/// atmospheric pressure in phase 1).
constexpr int SATURATED_OCTANE_PHASE = 2;
/// Mole fractions of benzene: 0.2 and 0.25 the study's own texts, the
/// others supplied.
const std::vector<double> WITH_CYCLOHEXANE_X = {0.2, 0.4, 0.6, 0.8, 0.88};
const std::vector<double> WITH_OCTANE_X = {0.25, 0.5, 0.67, 0.82};
/// Molar masses (g/mol).
constexpr double M_BENZENE = 78.11, M_CYCLOHEXANE = 84.16, M_OCTANE = 114.23;

/// The record of zDefineOrganicHydrocarbonMixesP42 from its first record
/// (17652), loaded at index 40.
inline const WeightedClassRun& run() { return classRun(42, 40, 4); }

/// The composition text of a pure liquid of carbon and hydrogen.
inline std::string hydrocarbonText(double carbon, double hydrogen) {
  int count = 2;
  int elements[] = {5, 0};
  double atoms[] = {carbon, hydrogen};
  return str(CompoStr::getCompoStrWithMW_from_at(ElementTest::atomicWeights(), &count, elements, atoms));
}

/// The label of the mixture of mole fraction x of benzene.
inline std::string mixtureLabel(const char* format, double x) { return Binary::mixtureLabel(format, 100 * x, 100 * (1 - x)); }

}  // namespace SaturatedBenzene
}  // namespace OrganicHydrocarbonMixesTest

// The benzene - alkane and hexafluorobenzene mixtures of
// zDefineOrganicHydrocarbonMixesP43: the records, the saturated-liquid
// compositions and the checks their curves share.
namespace OrganicHydrocarbonMixesTest {
namespace SaturatedAromatics {

using ElementTest::str;
using P = DefinePropNames;

constexpr long WITH_DODECANE = 17685, WITH_HEXADECANE = 17686, HFB_BENZENE = 17687, HFB_TOLUENE = 17688;

/// The class: two records, a separator and two records, loaded at index 40.
inline const WeightedClassRun& run() { return classRun(43, 40, 5); }

/// A saturated-liquid composition: record, phase, orientation, its label
/// format (null for a pure liquid, whose label is `pure`), the mole
/// fraction of the first compound, its range.
struct Sample {
  long uid;
  int q, o;
  const char* format;
  double x;
  const char* pure;
  double t0, t1;
  std::string label() const { return format ? Binary::mixtureLabel(format, 100 * x, 100 * (1 - x)) : pure; }
};

constexpr const char* DODECANE_FORMAT = "%.0lf CC(C6H6)CC, %.0lf CC(C12H26)CC (mol %%)";
constexpr const char* HEXADECANE_FORMAT = "%.0lf CC(C6H6)CC, %.0lf CC(C16H34)CC (mol %%)";
constexpr const char* BENZENE_FORMAT = "%.0lf CC(C6F6)CC, %.0lf CC(C6H6)CC (mol %%)";
constexpr const char* TOLUENE_FORMAT = "%.0lf CC(C6F6)CC, %.0lf CC(C7H8)CC (mol %%)";

/// The measured mixtures, in their records' order.
inline const std::vector<Sample>& mixtures() {
  static const std::vector<Sample> all = {
      {WITH_DODECANE, 2, 0, DODECANE_FORMAT, 0.25, nullptr, 283, 393.16},
      {WITH_DODECANE, 2, 1, DODECANE_FORMAT, 0.5, nullptr, 283, 393.16},
      {WITH_DODECANE, 2, 2, DODECANE_FORMAT, 0.75, nullptr, 283, 393.16},
      {WITH_HEXADECANE, 2, 0, HEXADECANE_FORMAT, 0.12, nullptr, 283, 393.16},
      {WITH_HEXADECANE, 2, 1, HEXADECANE_FORMAT, 0.28, nullptr, 283, 393.16},
      {WITH_HEXADECANE, 2, 2, HEXADECANE_FORMAT, 0.6, nullptr, 283, 393.16},
      {WITH_HEXADECANE, 2, 3, HEXADECANE_FORMAT, 0.85, nullptr, 283, 393.16},
      {HFB_BENZENE, 1, 1, BENZENE_FORMAT, 0.1057, nullptr, 293, 393.16},
      {HFB_BENZENE, 1, 2, BENZENE_FORMAT, 0.2519, nullptr, 293, 373.16},
      {HFB_BENZENE, 1, 3, BENZENE_FORMAT, 0.5988, nullptr, 293, 373.16},
      {HFB_TOLUENE, 1, 1, TOLUENE_FORMAT, 0.2565, nullptr, 288, 383.16},
      {HFB_TOLUENE, 1, 2, TOLUENE_FORMAT, 0.5019, nullptr, 288, 383.16},
      {HFB_TOLUENE, 1, 3, TOLUENE_FORMAT, 0.7431, nullptr, 288, 383.16},
  };
  return all;
}

/// The pure liquids of the saturated phases on their shared one-segment
/// curves (pure toluene, of several segments, apart).
inline const std::vector<Sample>& pureLiquids() {
  static const std::vector<Sample> all = {
      {WITH_DODECANE, 2, 3, nullptr, 1, "CC(C6H6)CC", 283, 373},
      {WITH_HEXADECANE, 2, 4, nullptr, 1, "CC(C6H6)CC", 283, 373},
      {HFB_BENZENE, 1, 0, nullptr, 0, "CC(C6H6)CC", 283, 373},
      {HFB_BENZENE, 1, 4, nullptr, 1, "CC(C6F6)CC", 288, 393.16},
      {HFB_TOLUENE, 1, 4, nullptr, 1, "CC(C6F6)CC", 288, 393.16},
  };
  return all;
}

inline double at(const Sample& c, int p, double T) { return FeAlloysTest::valueAt(run().at(c.uid, p, c.q, c.o), p, T); }

}  // namespace SaturatedAromatics
}  // namespace OrganicHydrocarbonMixesTest

// Hexafluorobenzene with p-xylene and mesitylene, propyl propanoate with
// n-heptane (zDefineOrganicHydrocarbonMixesP44): the records and their
// compositions.
namespace OrganicHydrocarbonMixesTest {
namespace FluoroaromaticsAndEster {

using SaturatedAromatics::Sample;

constexpr long HFB_XYLENE = 17689, HFB_MESITYLENE = 17690, PROPANOATE_HEPTANE = 17790;
constexpr const char* XYLENE_FORMAT = "%.0lf CC(C6F6)CC, %.0lf CC(C8H10)CC (mol %%)";
constexpr const char* MESITYLENE_FORMAT = "%.0lf CC(C6F6)CC, %.0lf CC(C9H12)CC (mol %%)";
constexpr const char* HEPTANE_FORMAT = "%.0lf CC(C6H12O2)CC, %.0lf CC(C7H16)CC (mol %%)";

/// The class: two records, a separator and a record, loaded at index 40.
inline const WeightedClassRun& run() { return classRun(44, 40, 4); }

/// The measured mixtures, in their records' order (all in phase 1).
inline const std::vector<Sample>& mixtures() {
  static const std::vector<Sample> all = [] {
    std::vector<Sample> m;
    int o = 1;
    for (double x : {0.1495, 0.3355, 0.5045, 0.7001, 0.8752}) m.push_back({HFB_XYLENE, 1, o++, XYLENE_FORMAT, x, nullptr, 293, 393.16});
    o = 1;
    for (double x : {0.2531, 0.5067, 0.6226, 0.7514})
      m.push_back({HFB_MESITYLENE, 1, o++, MESITYLENE_FORMAT, x, nullptr, 293, 393.16});
    o = 1;
    for (double x : {0.1014, 0.2016, 0.302, 0.4035, 0.5007, 0.6009, 0.7044, 0.8016, 0.9021})
      m.push_back({PROPANOATE_HEPTANE, 1, o++, HEPTANE_FORMAT, x, nullptr, 278, 323.16});
    return m;
  }();
  return all;
}

/// The pure liquids: the second compound's first, the first's last.
inline const std::vector<Sample>& pureLiquids() {
  static const std::vector<Sample> all = {
      {HFB_XYLENE, 1, 0, nullptr, 0, "CC(C8H10)CC", 293, 393.16},
      {HFB_XYLENE, 1, 6, nullptr, 1, "CC(C6F6)CC", 288, 393.16},
      {HFB_MESITYLENE, 1, 0, nullptr, 0, "CC(C9H12)CC", 293, 393.16},
      {HFB_MESITYLENE, 1, 5, nullptr, 1, "CC(C6F6)CC", 288, 393.16},
      {PROPANOATE_HEPTANE, 1, 0, nullptr, 0, "CC(C7H16)CC", 278, 323.16},
      {PROPANOATE_HEPTANE, 1, 10, nullptr, 1, "CC(C6H12O2)CC", 278, 323.16},
  };
  return all;
}

/// The value of a composition's curve of property p at T.
inline double valueOf(const Sample& c, int p, double T) {
  return FeAlloysTest::valueAt(run().at(c.uid, p, c.q, c.o), p, T);
}

}  // namespace FluoroaromaticsAndEster
}  // namespace OrganicHydrocarbonMixesTest
