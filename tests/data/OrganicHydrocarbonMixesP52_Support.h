// The binary liquid mixtures from zDefineOrganicHydrocarbonMixesP52 on, for
// their tests: the classes loaded together for the handbook checks, the
// curves every composition of a record holds with their layout (one
// segment, version 990, each set carrying its composition's text), the
// notes they are made of, the expansion each density gives, and per record
// its unique ID, label format and mole fractions.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/OrganicHydrocarbonMixesP37_Support.h"
#include "data/OrganicHydrocarbonMixesP45_Support.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesThermo.h"

namespace OrganicHydrocarbonMixesTest {
namespace Series {

using Binary::compositionOfLabel;
using Binary::mixtureLabel;
using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The first and the last class of the line.
constexpr int FIRST = 52;
constexpr int LAST = 55;

/// The one phase of these records: the liquid.
constexpr int LIQUID = 1;

/// The curves of a composition of the acid and cresol records, of the
/// 2-ethylhexanol records with expansion, in their stored order.
const std::vector<int> SIX = {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY, P::SURFACE_TENSION};
const std::vector<int> FIVE = {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY};

/// The line's classes that have landed, loaded together in room for 300 records with
/// the atomic weights, records looked up by unique ID.
inline const HandbookCheck::Family& handbook() {
  static const std::unique_ptr<HandbookCheck::Family> f = landedLine(FIRST, LAST, 300);
  return *f;
}

/// Expects the line's supplied curves (density, expansion, viscosity,
/// refractive index) to stay positive, and those of the `records` to thin,
/// expand, flow more easily and bend light less as they warm, `supplied` of
/// them.
inline void expectSuppliedCurvesRunTheHandbookWay(const std::vector<long>& records, int supplied) {
  using namespace HandbookCheck::Shorthand;
  constexpr int VIS = P::VISCOSITY, RI = P::REFRACTIVE_INDEX_VS_T;
  handbook().expectNonNegative({RHO, DLL, CTE, MTE, VIS, RI});
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, records);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, records);
  handbook().expectTrend(CTE, +1, 0, 1e4, {}, records);
  handbook().expectTrend(MTE, +1, 0, 1e4, {}, records);
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, records);
  handbook().expectTrend(RI, -1, 0, 1e4, {}, records);
  int n = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS, RI}, [&](const Material& m, int, int, int,
                                                                    const BlockOfData&) {
    if (std::find(records.begin(), records.end(), m.getUniqueID()) != records.end()) ++n;
  });
  EXPECT_EQ(supplied, n);
}

/// The notes the sets are made of: the pressure alone, or the pressure and
/// a second text joined with ", ".
inline std::string atmospheric() { return str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()); }
inline std::string atmosphericAnd(const FXString& more) { return atmospheric() + ", " + str(more); }
inline std::string calculated() { return atmosphericAnd(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY); }

using OrganicHydrocarbonMixesTest::expectSeparator;

/// The record checks of the atmospheric mixtures: identity and curves.
using OrganicHydrocarbonMixesTest::expectIdentity;
using AtmosphericMixtures::expectRecordSets;

/// The label of composition `o` of a record of `n` compositions: the pure
/// second liquid's formula at 0, the first's at n - 1, between them the
/// mixture's label printed from `format` with the mol % of the first as
/// `molPctA[o - 1]` gives it.
inline std::string compositionLabel(int o, int n, const char* pureB, const char* pureA, const char* format,
                                    const std::vector<double>& molPctA) {
  if (o == 0) return pureB;
  if (o == n - 1) return pureA;
  return mixtureLabel(format, molPctA[o - 1], 100 - molPctA[o - 1]);
}

/// What one set of a composition is: its range, reference temperature and
/// fit type.
struct Layout {
  double x0, x1;
  double refT;
  int fit;
  const char* version = "990";
};

/// Expects the set of `property` at composition `o` to carry the label,
/// the composition text (none when `compo` is empty), one segment over the
/// layout's range, its reference temperature, fit type and version.
template <class Run>
inline void expectSetLayout(const Run& run, long uid, int property, int o, const std::string& label,
                            const std::string& compo, const Layout& l) {
  SCOPED_TRACE(testing::Message() << "orientation " << o << ", property " << property);
  const BlockOfData& d = run.at(uid, property, LIQUID, o);
  EXPECT_EQ(label, run.orientationLabel(uid, property, LIQUID, o));
  EXPECT_EQ(compo, str(d.getComposition()));
  ASSERT_EQ(1, d.getNumOfEqu());
  EXPECT_DOUBLE_EQ(l.x0, d.getTemperature(0));
  EXPECT_DOUBLE_EQ(l.x1, d.getTemperature(1));
  EXPECT_DOUBLE_EQ(l.refT, d.getRefTemperatureK());
  EXPECT_EQ(l.fit, (int)d.getEquationType());
  EXPECT_EQ(l.version, str(d.getAddEditHistoryVersionStr()));
}

/// Expects the expansion of composition `o` to follow its density from
/// 293 K to `high`: dL/L zero at 293 K within 5e-12 and (rho(293 K) /
/// rho(T))^(1/3) - 1 within `dllTolerance`, the CTE its slope, the MTE
/// dL/L / (T - 293 K) and, at 293 K, the CTE, each within `mteTolerance`
/// (relative) of it.
template <class Run>
inline void expectExpansionOfDensity(const Run& run, long uid, int o, double high, double dllTolerance,
                                     double mteTolerance) {
  SCOPED_TRACE(testing::Message() << "orientation " << o);
  const BlockOfData& rho = run.at(uid, P::DENSITY, LIQUID, o);
  const BlockOfData& dll = run.at(uid, P::DL_L, LIQUID, o);
  const BlockOfData& cte = run.at(uid, P::CTE, LIQUID, o);
  const BlockOfData& mte = run.at(uid, P::MTE, LIQUID, o);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 5e-12);
  const double c293 = valueAt(cte, P::CTE, 293);
  EXPECT_NEAR(c293, valueAt(mte, P::MTE, 293), mteTolerance * c293);
  for (int k = 1; k <= 20; ++k) {
    const double T = 293 + (high - 293) * k / 20;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(std::cbrt(valueAt(rho, P::DENSITY, 293) / valueAt(rho, P::DENSITY, T)) - 1, d, dllTolerance);
    const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * slope);
    EXPECT_NEAR(d / (T - 293), valueAt(mte, P::MTE, T), mteTolerance * d / (T - 293));
  }
}

/// Expects the curves of `properties` at composition `o` to be the shared
/// equation texts `eqns` (in the same order).
template <class Run>
inline void expectSharedTexts(const Run& run, long uid, int o, const std::vector<int>& properties,
                              const std::vector<TextConstant>& eqns) {
  ASSERT_EQ(properties.size(), eqns.size());
  for (size_t i = 0; i < properties.size(); ++i)
    EXPECT_EQ(FXString(eqns[i]), run.at(uid, properties[i], LIQUID, o).getEquation(0))
        << "orientation " << o << ", property " << properties[i];
}

/// Expects each mixture of a record of `n` compositions to lie between the
/// two pure liquids (orientations 0 and n - 1) at `T` in each of
/// `properties`.
template <class Run>
inline void expectMixturesBetween(const Run& run, long uid, int n, const std::vector<int>& properties, double T) {
  for (int p : properties) {
    const auto at = [&](int o) { return valueAt(run.at(uid, p, LIQUID, o), p, T); };
    for (int o = 1; o < n - 1; ++o) {
      EXPECT_LT(at(o), std::fmax(at(0), at(n - 1))) << "property " << p << ", orientation " << o;
      EXPECT_GT(at(o), std::fmin(at(0), at(n - 1))) << "property " << p << ", orientation " << o;
    }
  }
}

/// Expects each mixture's density at `T` within `excess` (relative) of the
/// ideal mixture of the two pure liquids at its mole fraction (molar masses
/// mA of the first, mB of the second, in g/mol).
template <class Run>
inline void expectNearIdealDensity(const Run& run, long uid, const std::vector<double>& molPctA, double mA,
                                   double mB, double T, double excess) {
  const int n = (int)molPctA.size() + 2;
  const auto at = [&](int o) { return valueAt(run.at(uid, P::DENSITY, LIQUID, o), P::DENSITY, T); };
  for (int o = 1; o < n - 1; ++o) {
    const double ideal = Binary::idealMixtureDensity(molPctA[o - 1] / 100, mA, at(n - 1), mB, at(0));
    EXPECT_NEAR(ideal, at(o), excess * ideal) << "orientation " << o;
  }
}


/// The bounds of a pure liquid's shared curves: its density and expansion,
/// its viscosity.
struct SharedBounds {
  double t0, t1;
  double v0, v1;
};

/// Expects the five curves of every composition of a record of the 2020
/// 2-ethylhexanol study with expansion (`label` gives the labels): the pure
/// second liquid on `pureB`'s bounds, its density and viscosity noted by
/// the pressure, its expansion calculated from the density; the mixtures
/// from 293 K to 313.16 K, their density and viscosity extrapolated from
/// 30 C; pure 2-ethylhexanol's density and expansion from 273 K to
/// 373.16 K after the 1973 alcohol tables, noted by the pressure alone, its
/// viscosity from the study, extrapolated like the mixtures'.  The dL/L
/// and MTE are from 293 K, the viscosity in the Arrhenius form, every
/// other set cites the study, and each composition's sets carry one
/// composition text (the mixtures' made from their labels).  A record
/// that names the study and the tables by other names of the catalogue
/// gives their texts as `study` and `tables`.
template <class Run, class Label>
inline void expectEthylhexanolStudyLayout(const Run& run, long uid, int n, Label label, const SharedBounds& pureB,
                                          std::string study = "", std::string tables = "") {
  if (study.empty()) study = str(References::ETHYLHEXANOL_BINARY_MIXTURES_SN_2020);
  if (tables.empty()) tables = str(ReferencesThermo::ALIPHATIC_ALCOHOLS_PHYS_CHEM_REF_DATA_1973);
  const std::string e30 = atmosphericAnd(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  const SharedBounds mixture = {293, 313.16, 293, 313.16};
  const SharedBounds pureA = {CommonData::ETHYLHEXANOL_2_DENSITY_T0, CommonData::ETHYLHEXANOL_2_DENSITY_T1,
                              CommonData::ETHYLHEXANOL_2_VISCO_T0, CommonData::ETHYLHEXANOL_2_VISCO_T1};
  for (int o = 0; o < n; ++o) {
    const bool first = o == 0, last = o == n - 1;
    const SharedBounds& b = first ? pureB : last ? pureA : mixture;
    const std::string compo = str(run.at(uid, P::DENSITY, LIQUID, o).getComposition());
    EXPECT_FALSE(compo.empty()) << o;
    if (!first && !last) {
      EXPECT_EQ(compositionOfLabel(label(o)), compo) << o;
    }
    const std::string measured = first ? atmospheric() : last ? atmospheric() : e30;
    const std::string expansion = last ? atmospheric() : calculated();
    const std::vector<std::string> notes = {measured, expansion, expansion, expansion, first ? atmospheric() : e30};
    for (size_t i = 0; i < FIVE.size(); ++i) {
      const int p = FIVE[i];
      const bool visco = p == P::VISCOSITY;
      const double refT = p == P::DL_L || p == P::MTE ? 293 : 0;
      expectSetLayout(run, uid, p, o, label(o), compo,
                      {visco ? b.v0 : b.t0, visco ? b.v1 : b.t1, refT, visco ? 9 : 0});
      const BlockOfData& d = run.at(uid, p, LIQUID, o);
      EXPECT_EQ(notes[i], str(d.getNote())) << o << " " << p;
      EXPECT_EQ(last && !visco ? tables : study, str(d.getReference())) << o << " " << p;
    }
  }
}

/// Expects composition 10 of a 2-ethylhexanol record to be pure
/// 2-ethylhexanol on its shared curves.
template <class Run>
inline void expectPureEthylhexanol(const Run& run, long uid) {
  expectSharedTexts(run, uid, 10, FIVE,
                    {CommonData::ETHYLHEXANOL_2_DENSITY_EQN, CommonData::ETHYLHEXANOL_2_DL_L_EQN,
                     CommonData::ETHYLHEXANOL_2_CTE_EQN, CommonData::ETHYLHEXANOL_2_MTE_EQN,
                     CommonData::ETHYLHEXANOL_2_VISCO_EQN});
}

/// The curves of a composition of the 2-chloroaniline and butanol records
/// in their stored order.
const std::vector<int> FIVE_WITH_INDEX = {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::REFRACTIVE_INDEX_VS_T};

/// A pure butanol of those records: the bounds of its density and
/// expansion and of its refractive index, the version of its density and
/// expansion, and the references of the two.
struct PureButanol {
  double t0, t1, r0, r1;
  const char* version;
  std::string densityRef, indexRef;
};

/// Expects the five curves of every composition of a record of the 2015
/// study of 2-chloroaniline with the butanols (`label` gives the labels):
/// the pure butanol at 0 as `butanol` says, its density noted by the
/// pressure alone; the mixtures' density and expansion from 293 K to
/// 313.16 K and pure 2-chloroaniline's to 318.15 K (after the 2020
/// 2-ethylhexanol study), both extrapolated from 30 C; every refractive
/// index measured in air at 589.26 nm from 303 K to 313.16 K (the
/// butanol's on its own bounds), its phase named by the liquid and the
/// wavelength; the dL/L and MTE from 293 K, every fit a polynomial, every
/// other set citing the 2015 study and each composition's sets carrying
/// one composition text (the mixtures' made from their labels).
template <class Run, class Label>
inline void expectChloroanilineButanolLayout(const Run& run, long uid, int n, Label label, const PureButanol& butanol) {
  const std::string study = str(References::JSC_2015_CHLOROANILINE_BUTANOLS);
  const std::string e30 = atmosphericAnd(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  const std::string riPhase =
      str(PhaseOrientationNames::LIQUID_PHASE) + ", " +
      str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(
          ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM));
  for (int o = 0; o < n; ++o) {
    const bool first = o == 0, last = o == n - 1;
    const std::string compo = str(run.at(uid, P::DENSITY, LIQUID, o).getComposition());
    EXPECT_FALSE(compo.empty()) << o;
    if (!first && !last) {
      EXPECT_EQ(compositionOfLabel(label(o)), compo) << o;
    }
    for (int p : FIVE_WITH_INDEX) {
      const bool index = p == P::REFRACTIVE_INDEX_VS_T;
      const double refT = p == P::DL_L || p == P::MTE ? 293 : 0;
      Layout l = {293, 313.16, refT, 0};
      if (index) l.x0 = 303;
      if (first) l = index ? Layout{butanol.r0, butanol.r1, refT, 0} : Layout{butanol.t0, butanol.t1, refT, 0, butanol.version};
      if (last && index) l = {CommonData::CHLOROANILINE_2_LIQUID_RI_T0, CommonData::CHLOROANILINE_2_LIQUID_RI_T1, 0, 0};
      if (last && !index) l = {CommonData::CHLOROANILINE_2_LIQUID_T0, CommonData::CHLOROANILINE_2_LIQUID_T1, refT, 0};
      expectSetLayout(run, uid, p, o, label(o), compo, l);
      const BlockOfData& d = run.at(uid, p, LIQUID, o);
      const std::string note = index                ? str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR)
                               : p != P::DENSITY    ? calculated()
                               : first              ? atmospheric()
                                                    : e30;
      EXPECT_EQ(note, str(d.getNote())) << o << " " << p;
      const std::string ref = first ? (index ? butanol.indexRef : butanol.densityRef)
                              : last && !index ? str(References::SN_2020)
                                               : study;
      EXPECT_EQ(ref, str(d.getReference())) << o << " " << p;
      EXPECT_EQ(index ? riPhase : str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, p, LIQUID)) << p;
      if (index) {
        EXPECT_DOUBLE_EQ(589.26, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << o;
      }
    }
  }
}

/// Expects composition 10 of a 2-chloroaniline record to be pure
/// 2-chloroaniline on its shared curves.
template <class Run>
inline void expectPureChloroaniline(const Run& run, long uid) {
  expectSharedTexts(run, uid, 10, FIVE_WITH_INDEX,
                    {CommonData::CHLOROANILINE_2_LIQUID_EQN_DENSITY, CommonData::CHLOROANILINE_2_LIQUID_EQN_DL_L,
                     CommonData::CHLOROANILINE_2_LIQUID_EQN_CTE, CommonData::CHLOROANILINE_2_LIQUID_EQN_MTE,
                     CommonData::CHLOROANILINE_2_LIQUID_RI_EQN});
}

/// Expects the density and the refractive index of a chloroaniline-butanol
/// record of `n` compositions to rise with the chloroaniline at 303.15 K
/// and 313.15 K, and to fall as the liquids warm.
template <class Run>
inline void expectDensityAndIndexRiseWithTheChloroaniline(const Run& run, long uid, int n) {
  const auto at = [&](int p, int o, double T) { return valueAt(run.at(uid, p, LIQUID, o), p, T); };
  for (int p : {P::DENSITY, P::REFRACTIVE_INDEX_VS_T}) {
    for (int o = 0; o < n; ++o) {
      if (o > 0) {
        for (double T : {303.15, 313.15}) EXPECT_GT(at(p, o, T), at(p, o - 1, T)) << p << " " << o << " " << T;
      }
      EXPECT_LT(at(p, o, 313.15), at(p, o, 303.15)) << p << " " << o;
    }
  }
}

/// Expects the 9/91 mixture of a chloroaniline-butanol record as the study
/// gives it: `rho` g/cm^3 at 293 K and the refractive index `nD` at 303 K
/// (within 5e-5), its CTE and MTE at 293 K within `cteMte` of each other.
template <class Run>
inline void expectTheStudysMixture(const Run& run, long uid, double rho, double nD, double cteMte) {
  const auto at = [&](int p, double T) { return valueAt(run.at(uid, p, LIQUID, 1), p, T); };
  EXPECT_NEAR(rho, at(P::DENSITY, 293), 5e-5);
  EXPECT_NEAR(nD, at(P::REFRACTIVE_INDEX_VS_T, 303), 5e-5);
  EXPECT_NEAR(at(P::CTE, 293), at(P::MTE, 293), cteMte);
}

/// Expects every mixture of a chloroaniline-butanol record of `n`
/// compositions to expand as its density gives up to 313.16 K (dL/L within
/// `dll`, MTE within 1e-4 of the quotient), and the pure butanol's dL/L to
/// be negative at 280 K and zero at 293 K (within `zero`).
template <class Run>
inline void expectExpansionOfEachDensity(const Run& run, long uid, int n, double dll, double zero) {
  for (int o = 1; o < n - 1; ++o) expectExpansionOfDensity(run, uid, o, 313.16, dll, 1e-4);
  const BlockOfData& butanol = run.at(uid, P::DL_L, LIQUID, 0);
  EXPECT_LT(valueAt(butanol, P::DL_L, 280), 0);
  EXPECT_NEAR(0, valueAt(butanol, P::DL_L, 293), zero);
}

}  // namespace Series
}  // namespace OrganicHydrocarbonMixesTest

// Propanoic acid and p-cresol (zDefineOrganicHydrocarbonMixesP52, its first
// record): the record, its label format and the mole fractions of its
// mixtures.
namespace OrganicHydrocarbonMixesTest {
namespace PropanoicAcidPCresol {

constexpr long UID = 17807;
constexpr int COMPOSITIONS = 11;
/// The mixtures' labels, mol % of propanoic acid first.
constexpr const char* FORMAT = "%.0lf CC(C3H6O2)CC, %.0lf CC(C7H8O)CC (mol %%)";
/// The mol % of propanoic acid of the nine mixtures.
const std::vector<double> MOL_PCT_A = {13.44, 25.89, 37.45, 48.23, 58.28, 67.7, 76.53, 84.82, 92.63};

inline std::string label(int o) {
  return Series::compositionLabel(o, COMPOSITIONS, "CC(C7H8O)CC", "CC(C3H6O2)CC", FORMAT, MOL_PCT_A);
}

}  // namespace PropanoicAcidPCresol
}  // namespace OrganicHydrocarbonMixesTest

// 2-Ethylhexanol and benzyl chloride (zDefineOrganicHydrocarbonMixesP52,
// after the separator): the record, its label format and the mole
// fractions of its mixtures.
namespace OrganicHydrocarbonMixesTest {
namespace EthylhexanolBenzylChloride {

constexpr long UID = 17816;
constexpr int COMPOSITIONS = 11;
/// The mixtures' labels, mol % of 2-ethylhexanol first.
constexpr const char* FORMAT = "%.0lf CC(C8H18O)CC, %.0lf CC(C7H7Cl)CC (mol %%)";
/// The mol % of 2-ethylhexanol of the nine mixtures.
const std::vector<double> MOL_PCT_A = {9.05, 18.96, 25.77, 34.23, 43.51, 52.96, 62.29, 72.01, 83.12};

inline std::string label(int o) {
  return Series::compositionLabel(o, COMPOSITIONS, "CC(C7H7Cl)CC", "CC(C8H18O)CC", FORMAT, MOL_PCT_A);
}

}  // namespace EthylhexanolBenzylChloride
}  // namespace OrganicHydrocarbonMixesTest

// 2-Ethylhexanol and m-toluidine (zDefineOrganicHydrocarbonMixesP53, its
// first record): the record, its label format and the mole fractions of
// its mixtures.
namespace OrganicHydrocarbonMixesTest {
namespace EthylhexanolToluidine {

constexpr long UID = 17811;
constexpr int COMPOSITIONS = 11;
/// The mixtures' labels, mol % of 2-ethylhexanol first.
constexpr const char* FORMAT = "%.0lf CC(C8H18O)CC, %.0lf CC(C7H9N)CC (mol %%)";
/// The mol % of 2-ethylhexanol of the nine mixtures.
const std::vector<double> MOL_PCT_A = {9.51, 16.16, 24.17, 34.03, 43.88, 53.89, 62.81, 73.41, 83.47};

inline std::string label(int o) {
  return Series::compositionLabel(o, COMPOSITIONS, "CC(C7H9N)CC", "CC(C8H18O)CC", FORMAT, MOL_PCT_A);
}

}  // namespace EthylhexanolToluidine
}  // namespace OrganicHydrocarbonMixesTest

// 2-Ethylhexanol and 3-methoxyaniline (zDefineOrganicHydrocarbonMixesP53,
// after the m-toluidine record): the record, its label format and the mole
// fractions of its mixtures.
namespace OrganicHydrocarbonMixesTest {
namespace EthylhexanolMethoxyaniline {

constexpr long UID = 17814;
constexpr int COMPOSITIONS = 11;
/// The mixtures' labels, mol % of 2-ethylhexanol first.
constexpr const char* FORMAT = "%.0lf CC(C8H18O)CC, %.0lf CC(C7H9NO)CC (mol %%)";
/// The mol % of 2-ethylhexanol of the nine mixtures.
const std::vector<double> MOL_PCT_A = {9.81, 17.89, 25.87, 35.69, 44.12, 53.09, 63.99, 74.58, 84.98};

inline std::string label(int o) {
  return Series::compositionLabel(o, COMPOSITIONS, "CC(C7H9NO)CC", "CC(C8H18O)CC", FORMAT, MOL_PCT_A);
}

}  // namespace EthylhexanolMethoxyaniline
}  // namespace OrganicHydrocarbonMixesTest

// 2-Ethylhexanol and 2,6-dimethylcyclohexanone
// (zDefineOrganicHydrocarbonMixesP54, its first record): the record, its
// label format and the mole fractions of its mixtures (those of the
// 3-methoxyaniline record).
namespace OrganicHydrocarbonMixesTest {
namespace EthylhexanolDimethylcyclohexanone {

constexpr long UID = 17815;
constexpr int COMPOSITIONS = 11;
/// The mixtures' labels, mol % of 2-ethylhexanol first.
constexpr const char* FORMAT = "%.0lf CC(C8H18O)CC, %.0lf CC(C8H14O)CC (mol %%)";
/// The mol % of 2-ethylhexanol of the nine mixtures.
inline const std::vector<double>& MOL_PCT_A = EthylhexanolMethoxyaniline::MOL_PCT_A;

inline std::string label(int o) {
  return Series::compositionLabel(o, COMPOSITIONS, "CC(C8H14O)CC", "CC(C8H18O)CC", FORMAT, MOL_PCT_A);
}

}  // namespace EthylhexanolDimethylcyclohexanone
}  // namespace OrganicHydrocarbonMixesTest

// 2-Chloroaniline and 1-butanol (zDefineOrganicHydrocarbonMixesP54, after
// its separator): the record, its label format and the mole fractions of
// its mixtures.
namespace OrganicHydrocarbonMixesTest {
namespace ChloroanilineButanol1 {

constexpr long UID = 17817;
constexpr int COMPOSITIONS = 11;
/// The mixtures' labels, mol % of 2-chloroaniline first.
constexpr const char* FORMAT = "%.0lf CC(C6H6ClN)CC, %.0lf CC(C4H10O)CC (mol %%)";
/// The mole fractions of 2-chloroaniline of the nine mixtures.
const std::vector<double> X = {0.09, 0.18, 0.27, 0.37, 0.47, 0.57, 0.67, 0.78, 0.89};

/// The labels print 100 x and 100 (1 - x) as the class holds them.
inline std::string label(int o) {
  if (o == 0) return "CC(C4H10O)CC";
  if (o == COMPOSITIONS - 1) return "CC(C6H6ClN)CC";
  return Series::mixtureLabel(FORMAT, 100 * X[o - 1], 100 * (1 - X[o - 1]));
}

}  // namespace ChloroanilineButanol1
}  // namespace OrganicHydrocarbonMixesTest

// 2-Chloroaniline and 2-butanol (zDefineOrganicHydrocarbonMixesP55, its
// first record): the record and its labels, those of the 1-butanol record.
namespace OrganicHydrocarbonMixesTest {
namespace ChloroanilineButanol2 {

constexpr long UID = 17818;
using ChloroanilineButanol1::COMPOSITIONS;
using ChloroanilineButanol1::label;
using ChloroanilineButanol1::X;

}  // namespace ChloroanilineButanol2
}  // namespace OrganicHydrocarbonMixesTest

// Methyl isobutyl ketone and 3-chloroaniline
// (zDefineOrganicHydrocarbonMixesP55, after the separator): the record, its
// label formats and the mole fractions of its mixtures.
namespace OrganicHydrocarbonMixesTest {
namespace MibkChloroaniline {

constexpr long UID = 17820;
constexpr int COMPOSITIONS = 11;
/// The mixtures' labels, mol % of methyl isobutyl ketone first: the first
/// mixture's with one decimal, the others' whole.
constexpr const char* FIRST_FORMAT = "%.1lf CC(C6H12O)CC, %.1lf CC(C6H6ClN)CC (mol %%)";
constexpr const char* FORMAT = "%.0lf CC(C6H12O)CC, %.0lf CC(C6H6ClN)CC (mol %%)";
/// The mole fractions of methyl isobutyl ketone of the nine mixtures.
const std::vector<double> X = {0.085, 0.173, 0.2639, 0.358, 0.4555, 0.5565, 0.6612, 0.7699, 0.8828};

/// The labels print 100 x and 100 (1 - x) as the class holds them.
inline std::string label(int o) {
  if (o == 0) return "CC(C6H6ClN)CC";
  if (o == COMPOSITIONS - 1) return "CC(C6H12O)CC";
  return Series::mixtureLabel(o == 1 ? FIRST_FORMAT : FORMAT, 100 * X[o - 1], 100 * (1 - X[o - 1]));
}

}  // namespace MibkChloroaniline
}  // namespace OrganicHydrocarbonMixesTest
