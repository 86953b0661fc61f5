// The binary liquid mixtures at atmospheric pressure from
// zDefineOrganicHydrocarbonMixesP45 on, for their tests: the classes loaded
// together for the handbook checks, the layout of a composition's curves
// (density, dL/L, CTE, MTE and viscosity, the acid and cresol mixtures'
// surface tension too), the expansion each mixture's density gives, the
// pure liquids on their catalogue curves and the mixtures' labels.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP37_Support.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace OrganicHydrocarbonMixesTest {
namespace AtmosphericMixtures {

using Binary::FIVE;
using Binary::LIQUID;
using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The first and the last class of the line.
constexpr int FIRST = 45;
constexpr int LAST = 48;

/// The six curves of an acid and cresol composition in their stored order.
const std::vector<int> SIX = {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY, P::SURFACE_TENSION};

/// The line's classes that have landed, loaded together in room for 200 records with
/// the atomic weights, records looked up by unique ID.
inline const HandbookCheck::Family& handbook() {
  static const std::unique_ptr<HandbookCheck::Family> f = landedLine(FIRST, LAST, 200);
  return *f;
}

/// The condition every curve but the surface tension notes, and the note of
/// the expansion calculated from the density.
inline std::string atmospheric() { return str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()); }
inline std::string expansionNote() {
  return atmospheric() + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
}

/// Expects a mixture record of `n` compositions to hold nothing but the
/// curves `props` of each at orientations 0 to n - 1 of the liquid: no
/// single value, no phase-level set, no further property and nothing of its
/// own beyond its identity (no composition, note, other names or molecular
/// weight).
inline void expectRecordSets(const Material& m, int n, const std::vector<int>& props) {
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_DOUBLE_EQ(0, m.getMolecularWeight());
  EXPECT_EQ((int)props.size() * n, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const bool held = std::find(props.begin(), props.end(), p) != props.end();
    EXPECT_EQ(held ? n : 0, countSets(m, p).curves) << p;
    if (!held) continue;
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, LIQUID, -1)) << p;
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, LIQUID, n)) << p;
  }
}

using OrganicHydrocarbonMixesTest::expectSeparator;

/// How the curves of one mixture lie: from `x0` to `x1` K, the dL/L and MTE
/// referred to `refT`, the viscosity of fit `viscoFit` (9, the Arrhenius
/// form, unless given), every set citing `ref` in version 990.
struct MixtureLayout {
  double x0, x1, refT;
  std::string ref;
  int viscoFit = 9;
};

/// Expects the curves `props` of mixture `o` to carry its label and the
/// composition text made of it, one segment over the layout's range, its
/// reference temperatures, fits, citation and version, the condition noted
/// on the density and the viscosity, the expansion noted as calculated from
/// the density and the surface tension with no note.
template <class Run>
inline void expectMixtureLayout(const Run& run, long uid, int o, const std::string& label, const MixtureLayout& l,
                                const std::vector<int>& props = FIVE) {
  for (int p : props) {
    SCOPED_TRACE(testing::Message() << "orientation " << o << ", property " << p);
    const BlockOfData& d = run.at(uid, p, LIQUID, o);
    EXPECT_EQ(label, run.orientationLabel(uid, p, LIQUID, o));
    EXPECT_EQ(Binary::compositionOfLabel(label), str(d.getComposition()));
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(l.x0, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(l.x1, d.getTemperature(1));
    EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? l.refT : 0, d.getRefTemperatureK());
    EXPECT_EQ(p == P::VISCOSITY ? l.viscoFit : 0, (int)d.getEquationType());
    EXPECT_EQ(l.ref, str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    const bool expansion = p == P::DL_L || p == P::CTE || p == P::MTE;
    EXPECT_EQ(p == P::SURFACE_TENSION ? "" : expansion ? expansionNote() : atmospheric(), str(d.getNote()));
  }
}

/// Expects the expansion of mixture `o` to follow its density: dL/L zero
/// at its reference temperature Tref (within 5e-11) and within
/// `densityTolerance` of (rho(Tref) / rho(T))^(1/3) - 1, the CTE its slope,
/// the MTE the mean slope (dL/L(T) - dL/L(Tref)) / (T - Tref) within
/// `mteTolerance` (relative) and at Tref the CTE.
template <class Run>
inline void expectExpansionOfDensity(const Run& run, long uid, int o, double mteTolerance,
                                     double densityTolerance = 2e-9) {
  SCOPED_TRACE(testing::Message() << "orientation " << o);
  const BlockOfData& rho = run.at(uid, P::DENSITY, LIQUID, o);
  const BlockOfData& dll = run.at(uid, P::DL_L, LIQUID, o);
  const BlockOfData& cte = run.at(uid, P::CTE, LIQUID, o);
  const BlockOfData& mte = run.at(uid, P::MTE, LIQUID, o);
  const double ref = dll.getRefTemperatureK(), high = rho.getTemperature(1);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, ref), 5e-11);
  const double c0 = valueAt(cte, P::CTE, ref);
  EXPECT_NEAR(c0, valueAt(mte, P::MTE, ref), mteTolerance * c0);
  for (int k = 1; k <= 20; ++k) {
    const double T = ref + (high - ref) * k / 20;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(std::cbrt(valueAt(rho, P::DENSITY, ref) / valueAt(rho, P::DENSITY, T)) - 1, d, densityTolerance);
    const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-7 * slope);
    const double mean = (d - valueAt(dll, P::DL_L, ref)) / (T - ref);
    EXPECT_NEAR(mean, valueAt(mte, P::MTE, T), mteTolerance * mean);
  }
}

/// A pure liquid on its catalogue curves: its orientation, label, the
/// equations in the order of the curves, the density group's range
/// (density and expansion) and that of the further curves (viscosity,
/// surface tension), its citations (the density group's and the further
/// curves') and the version codes of density, expansion and viscosity.
struct Pure {
  int o;
  const char* label;
  std::vector<TextConstant> eqns;
  double t0, t1;
  std::vector<double> further;  // low and high bound of each curve after the MTE
  std::string ref;
  std::vector<std::string> furtherRefs;
  std::string densityVersion = "990", expansionVersion = "990", viscoVersion = "990";
};

/// Expects the pure liquid's curves `props` (in that order) to be its
/// catalogue equations over their ranges, with their citations and version
/// codes, and its composition text to be that of its formula.
template <class Run>
inline void expectPure(const Run& run, long uid, const Pure& x, const std::string& compo,
                       const std::vector<int>& props = FIVE) {
  for (size_t i = 0; i < props.size(); ++i) {
    const int p = props[i];
    SCOPED_TRACE(testing::Message() << "orientation " << x.o << ", property " << p);
    const BlockOfData& d = run.at(uid, p, LIQUID, x.o);
    EXPECT_EQ(x.label, run.orientationLabel(uid, p, LIQUID, x.o));
    EXPECT_EQ(compo, str(d.getComposition()));
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(FXString(x.eqns[i]), d.getEquation(0));
    const bool group = i < 4;
    EXPECT_DOUBLE_EQ(group ? x.t0 : x.further[2 * (i - 4)], d.getTemperature(0));
    EXPECT_DOUBLE_EQ(group ? x.t1 : x.further[2 * (i - 4) + 1], d.getTemperature(1));
    EXPECT_EQ(group ? x.ref : x.furtherRefs[i - 4], str(d.getReference()));
    const std::string version =
        p == P::DENSITY ? x.densityVersion : group ? x.expansionVersion : x.viscoVersion;
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
  }
}

/// The composition text of a pure liquid from its formula: pairs of
/// element index (atomic number - 1) and atom count.
inline std::string formulaComposition(std::vector<double> pairs) {
  int n = (int)pairs.size() / 2;
  int idx[10];
  double amt[10];
  for (int k = 0; k < n; ++k) {
    idx[k] = (int)pairs[2 * k];
    amt[k] = pairs[2 * k + 1];
  }
  return str(CompoStr::getCompoStrWithMW_from_at(ElementTest::atomicWeights(), &n, idx, amt));
}

/// The mixtures of a record as compositions by mole fraction of the first
/// compound (per cent, as passed to the label), orientations from 1.
inline std::vector<Binary::Measured> molFractions(const std::vector<double>& molPctA) {
  std::vector<Binary::Measured> m;
  for (size_t k = 0; k < molPctA.size(); ++k) m.push_back({(int)k + 1, molPctA[k], 0, 0, 0, 0});
  return m;
}

/// Expects each mixture of a record of `n` compositions to lie between the
/// two pure liquids (orientations 0 and n - 1) in viscosity at `T`, and in
/// density within `excess` (relative) of their ideal mixture at the mole
/// fraction `measured` gives (molar masses mA of the first, mB of the
/// second, in g/mol): for liquids whose pure densities lie too close
/// together for the mixtures' to stay between them.
template <class Run>
inline void expectMixturesNearIdeal(const Run& run, long uid, int n, const std::vector<Binary::Measured>& measured,
                                    double mA, double mB, double T, double excess) {
  const auto at = [&](int p, int o) { return valueAt(run.at(uid, p, LIQUID, o), p, T); };
  for (int o = 1; o < n - 1; ++o) {
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    EXPECT_LT(at(P::VISCOSITY, o), std::fmax(at(P::VISCOSITY, 0), at(P::VISCOSITY, n - 1)));
    EXPECT_GT(at(P::VISCOSITY, o), std::fmin(at(P::VISCOSITY, 0), at(P::VISCOSITY, n - 1)));
    const double ideal =
        Binary::idealMixtureDensity(measured[o - 1].molPctA / 100, mA, at(P::DENSITY, n - 1), mB, at(P::DENSITY, 0));
    EXPECT_NEAR(ideal, at(P::DENSITY, o), excess * ideal);
  }
}

/// Pure o-toluidine, the last composition (orientation 11) of the
/// o-toluidine - 1-alkanol records, on the catalogue's curves of the 2024
/// study, and its composition text.
inline Pure oToluidine() {
  using R = ReferencesInternationalJournalOfThermophysics;
  const std::string ref = str(R::O_TOLUIDINE_ALKANOLS_IJTP_2024);
  return {11,
          "CC(C7H9N)CC",
          {R::O_TOLUIDINE_LIQUID_1_ATM_EQN_DENSITY, R::O_TOLUIDINE_LIQUID_1_ATM_EQN_DL_L,
           R::O_TOLUIDINE_LIQUID_1_ATM_EQN_CTE, R::O_TOLUIDINE_LIQUID_1_ATM_EQN_MTE,
           R::O_TOLUIDINE_LIQUID_1_ATM_EQN_VISCO},
          R::O_TOLUIDINE_LIQUID_1_ATM_T0,
          R::O_TOLUIDINE_LIQUID_1_ATM_T1,
          {R::O_TOLUIDINE_LIQUID_1_ATM_T0, R::O_TOLUIDINE_LIQUID_1_ATM_T1},
          ref,
          {ref}};
}
inline std::string oToluidineComposition() { return formulaComposition({5, 7, 0, 9, 6, 1}); }

}  // namespace AtmosphericMixtures
}  // namespace OrganicHydrocarbonMixesTest

// Propyl propanoate and n-octane (zDefineOrganicHydrocarbonMixesP45, its
// first record): the record, its label format and its mixtures.
namespace OrganicHydrocarbonMixesTest {
namespace PropylPropanoateOctane {

constexpr long UID = 17791;
constexpr int COMPOSITIONS = 11;
/// The mixtures' labels, mol % of propyl propanoate first.
constexpr const char* FORMAT = "%.0lf CC(C6H12O2)CC, %.0lf CC(C8H18)CC (mol %%)";
/// The mol % of propyl propanoate of the nine mixtures.
const std::vector<double> MOL_PCT = {10.15, 19.94, 29.83, 40.48, 50, 59.8, 70.06, 79.92, 90.87};

}  // namespace PropylPropanoateOctane
}  // namespace OrganicHydrocarbonMixesTest

// o-Toluidine and 1-propanol (zDefineOrganicHydrocarbonMixesP45, after its
// separator): the record, its label format and its mixtures.
namespace OrganicHydrocarbonMixesTest {
namespace ToluidinePropanol {

constexpr long UID = 17792;
constexpr int COMPOSITIONS = 12;
/// The mixtures' labels, mol % of o-toluidine first.
constexpr const char* FORMAT = "%.0lf CC(C7H9N)CC, %.0lf CC(C3H8O)CC (mol %%)";
/// The mol % of o-toluidine of the ten mixtures.
const std::vector<double> MOL_PCT = {8.63, 17.16, 25.32, 35.28, 45.41, 55.23, 65.44, 75.28, 85.63, 95.12};

}  // namespace ToluidinePropanol
}  // namespace OrganicHydrocarbonMixesTest

// o-Toluidine with 1-butanol and with 1-pentanol
// (zDefineOrganicHydrocarbonMixesP46) and with 1-hexanol
// (zDefineOrganicHydrocarbonMixesP47): the records, their label formats
// and the mole fractions of their mixtures.
namespace OrganicHydrocarbonMixesTest {
namespace ToluidineAlkanols {

constexpr long BUTANOL_UID = 17793;
constexpr long PENTANOL_UID = 17794;
constexpr long HEXANOL_UID = 17795;
constexpr int COMPOSITIONS = 12;
/// The mixtures' labels, mol % of o-toluidine first.
constexpr const char* BUTANOL_FORMAT = "%.0lf CC(C7H9N)CC, %.0lf CC(C4H10O)CC (mol %%)";
constexpr const char* PENTANOL_FORMAT = "%.0lf CC(C7H9N)CC, %.0lf CC(C5H12O)CC (mol %%)";
constexpr const char* HEXANOL_FORMAT = "%.0lf CC(C7H9N)CC, %.0lf CC(C6H14O)CC (mol %%)";
/// The mol % of o-toluidine of the ten mixtures with 1-butanol and with
/// 1-pentanol (the same in both), and with 1-hexanol.
const std::vector<double> MOL_PCT = {8.91, 17.25, 25.16, 35.62, 45.36, 55.08, 65.14, 75.21, 85.12, 95.03};
const std::vector<double> HEXANOL_MOL_PCT = {7.98, 16.63, 25.36, 35.33, 45.28, 55.16, 65.07, 75.22, 85.41, 95.33};

}  // namespace ToluidineAlkanols
}  // namespace OrganicHydrocarbonMixesTest

// Acetic acid with o-cresol and with m-cresol
// (zDefineOrganicHydrocarbonMixesP48, after its separator): the records,
// their label format, the mole fractions of their mixtures and pure acetic
// acid.
#include "notes/CommonData.h"

namespace OrganicHydrocarbonMixesTest {
namespace AceticAcidCresols {

constexpr long O_CRESOL_UID = 17799;
constexpr long M_CRESOL_UID = 17803;
constexpr int COMPOSITIONS = 11;
/// The mixtures' labels, mol % of acetic acid first (the same formula for
/// both cresols).
constexpr const char* FORMAT = "%.0lf CC(C2H4O2)CC, %.0lf CC(C7H8O)CC (mol %%)";
/// The mol % of acetic acid of the nine mixtures of each record.
const std::vector<double> O_CRESOL_MOL_PCT = {16.7, 31.09, 43.61, 54.61, 64.34, 73.02, 80.81, 87.83, 94.2};
const std::vector<double> M_CRESOL_MOL_PCT = {16.84, 31.3, 43.85, 54.85, 64.57, 73.21, 80.96, 87.94, 94.25};

/// Pure acetic acid, the last composition of both records, on its catalogue
/// curves: its density group cited by `ref`, its viscosity and surface
/// tension by `furtherRefs`.
inline AtmosphericMixtures::Pure aceticAcid(const std::string& ref, const std::vector<std::string>& furtherRefs) {
  return AtmosphericMixtures::Pure{
      COMPOSITIONS - 1,
      "CC(C2H4O2)CC",
      {CommonData::ACETIC_ACID_DENSITY_EQN, CommonData::ACETIC_ACID_DL_L_EQN, CommonData::ACETIC_ACID_CTE_EQN,
       CommonData::ACETIC_ACID_MTE_EQN, CommonData::ACETIC_ACID_VISCO_EQN, CommonData::ACETIC_ACID_ST_EQN},
      CommonData::ACETIC_ACID_DENSITY_T0,
      CommonData::ACETIC_ACID_DENSITY_T1,
      {CommonData::ACETIC_ACID_VISCO_T0, CommonData::ACETIC_ACID_VISCO_T1, CommonData::ACETIC_ACID_ST_T0,
       CommonData::ACETIC_ACID_ST_T1},
      ref,
      furtherRefs};
}

}  // namespace AceticAcidCresols
}  // namespace OrganicHydrocarbonMixesTest
