// The acid and cresol mixtures from zDefineOrganicHydrocarbonMixesP49 on,
// for their tests: the classes loaded together for the handbook checks, the
// six curves every composition holds (density, dL/L, CTE, MTE, viscosity,
// surface tension) with their layout, notes and references, the expansion
// each density gives, the pure liquids on their shared curves and the
// records with their mole fractions.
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
#include "data/OrganicHydrocarbonMixesTestSupport.h"
#include "model/NoteAndReference.h"
#include "notes/CommonData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/References.h"
#include "notes/ReferencesGovernment.h"

namespace OrganicHydrocarbonMixesTest {
namespace AcidCresol {

using Binary::compositionOfLabel;
using Binary::LIQUID;
using Binary::mixtureLabel;
using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The first and the last class of the line.
constexpr int FIRST = 49;
constexpr int LAST = 51;

/// A record's compositions: pure cresol, nine mixtures, pure acid.
constexpr int COMPOSITIONS = 11;

/// The six curves of a composition in their stored order.
const std::vector<int> SIX = {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY, P::SURFACE_TENSION};

/// The line's classes that have landed, loaded together in room for 200 records with
/// the atomic weights, records looked up by unique ID.
inline const HandbookCheck::Family& handbook() {
  static const std::unique_ptr<HandbookCheck::Family> f = landedLine(FIRST, LAST, 200);
  return *f;
}

/// The note pieces: the pressure, the extension of a curve measured from
/// 25 C down to 20 C, the expansion calculated from the density.
inline std::string atmospheric() { return str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()); }
inline std::string extrapolated() { return str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C); }
inline std::string fromDensity() { return atmospheric() + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY); }
/// The 2013 acid and cresol study, every mixture's reference.
inline std::string study() { return str(References::ACIDS_WITH_CRESOLS_JSC_2013); }

/// A record of the line: its unique ID, the label format of its mixtures
/// (mol % of the acid first), its pure liquids' labels, the fit type of its
/// mixtures' viscosity, the acid's mol % in its nine mixtures and the one
/// mixture labelled to one decimal with its format (none: 0).
struct Record {
  long uid;
  const char* format;
  const char* pureCresol;
  const char* pureAcid;
  int viscoFit;
  std::vector<double> molPctAcid;
  int oneDecimal = 0;
  const char* oneDecimalFormat = nullptr;
};

/// The label of composition `o` of the record: the pure cresol's formula at
/// 0, the acid's at 10, between them the mixture's from the format.
inline std::string label(const Record& r, int o) {
  if (o == 0) return r.pureCresol;
  if (o == COMPOSITIONS - 1) return r.pureAcid;
  const double a = r.molPctAcid[o - 1];
  return mixtureLabel(o == r.oneDecimal ? r.oneDecimalFormat : r.format, a, 100 - a);
}

/// Expects a record to hold nothing but the six curves of each of its
/// eleven compositions at orientations 0 to 10 of the liquid: no single
/// value, no phase-level set, no further property and nothing of its own
/// beyond its identity (no composition, note, other name or molecular
/// weight).
inline void expectRecordSets(const Material& m) {
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_DOUBLE_EQ(0, m.getMolecularWeight());
  EXPECT_EQ(6 * COMPOSITIONS, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const bool held = std::find(SIX.begin(), SIX.end(), p) != SIX.end();
    EXPECT_EQ(held ? COMPOSITIONS : 0, countSets(m, p).curves) << p;
    if (!held) continue;
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, LIQUID, -1)) << p;
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, LIQUID, COMPOSITIONS)) << p;
  }
}

using OrganicHydrocarbonMixesTest::expectSeparator;

/// Expects the identity of a mixture record.
inline void expectIdentity(const Material& m, long uid, const char* name, const char* cas, const char* ec) {
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ(cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H O", str(m.getElementFamily()));
}

/// Expects the six curves of mixture `o` of the record: its label and the
/// composition text made of that label, one segment from 293 K to
/// 318.16 K, the reference temperature 293 K for dL/L and MTE (0
/// otherwise), the record's fit type for the viscosity (polynomials
/// otherwise), version 990, the 2013 study as reference, the density and
/// viscosity noted at atmospheric pressure and extended down to 20 C, the
/// expansion as calculated from the density and the surface tension by its
/// extension alone.
template <class Run>
inline void expectMixtureLayout(const Run& run, const Record& r, int o) {
  const std::string lab = label(r, o);
  const std::string compo = compositionOfLabel(lab);
  for (int p : SIX) {
    SCOPED_TRACE(testing::Message() << "orientation " << o << ", property " << p);
    const BlockOfData& d = run.at(r.uid, p, LIQUID, o);
    EXPECT_EQ(lab, run.orientationLabel(r.uid, p, LIQUID, o));
    EXPECT_EQ(compo, str(d.getComposition()));
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_DOUBLE_EQ(293, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(318.16, d.getTemperature(1));
    EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    EXPECT_EQ(p == P::VISCOSITY ? r.viscoFit : 0, (int)d.getEquationType());
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(study(), str(d.getReference()));
    const std::string note = p == P::DENSITY || p == P::VISCOSITY ? atmospheric() + ", " + extrapolated()
                             : p == P::SURFACE_TENSION             ? extrapolated()
                                                                   : fromDensity();
    EXPECT_EQ(note, str(d.getNote()));
  }
}

/// Expects the expansion of composition `o` to follow its density from the
/// reference temperature T0 of its dL/L: dL/L zero at T0 and
/// (rho(T0) / rho(T))^(1/3) - 1 within `tolerance` over the range, the CTE
/// its slope, the MTE its secant from T0, and CTE and MTE alike at T0.
template <class Run>
inline void expectExpansionOfDensity(const Run& run, long uid, int o, double tolerance = 5e-9) {
  SCOPED_TRACE(testing::Message() << "orientation " << o);
  const BlockOfData& rho = run.at(uid, P::DENSITY, LIQUID, o);
  const BlockOfData& dll = run.at(uid, P::DL_L, LIQUID, o);
  const BlockOfData& cte = run.at(uid, P::CTE, LIQUID, o);
  const BlockOfData& mte = run.at(uid, P::MTE, LIQUID, o);
  const double T0 = dll.getRefTemperatureK();
  EXPECT_DOUBLE_EQ(T0, mte.getRefTemperatureK());
  const double low = dll.getTemperature(0), high = dll.getTemperature(1);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, T0), 1e-11);
  const double c0 = valueAt(cte, P::CTE, T0);
  EXPECT_NEAR(c0, valueAt(mte, P::MTE, T0), 1e-6 * c0);
  for (int k = 0; k <= 20; ++k) {
    const double T = low + (high - low) * k / 20;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(std::cbrt(valueAt(rho, P::DENSITY, T0) / valueAt(rho, P::DENSITY, T)) - 1, d, tolerance);
    const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * slope);
    if (std::fabs(T - T0) > 1) { EXPECT_NEAR(d / (T - T0), valueAt(mte, P::MTE, T), 1e-6 * d / (T - T0)); }
  }
}

/// A pure liquid on its shared curves: its label, its six equations, the
/// bounds of its density-based sets, its viscosity and its surface tension,
/// the reference temperature of its expansion and the fit type of its
/// viscosity.
struct PureLiquid {
  const char* label;
  TextConstant eqns[6];
  double t0, t1, v0, v1, s0, s1;
  double refT;
  int viscoFit;
};

/// Expects composition `o` of the record to be the pure liquid on its
/// shared curves, each set with its composition text (the surface tension
/// with `stComposition`), version 990.
template <class Run>
inline void expectSharedPure(const Run& run, long uid, int o, const PureLiquid& pure, const std::string& compo,
                             const std::string& stComposition) {
  for (size_t i = 0; i < SIX.size(); ++i) {
    const int p = SIX[i];
    SCOPED_TRACE(testing::Message() << "orientation " << o << ", property " << p);
    const BlockOfData& d = run.at(uid, p, LIQUID, o);
    EXPECT_EQ(pure.label, run.orientationLabel(uid, p, LIQUID, o));
    EXPECT_EQ(p == P::SURFACE_TENSION ? stComposition : compo, str(d.getComposition()));
    ASSERT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(FXString(pure.eqns[i]), d.getEquation(0));
    const double lo = p == P::VISCOSITY ? pure.v0 : p == P::SURFACE_TENSION ? pure.s0 : pure.t0;
    const double hi = p == P::VISCOSITY ? pure.v1 : p == P::SURFACE_TENSION ? pure.s1 : pure.t1;
    EXPECT_DOUBLE_EQ(lo, d.getTemperature(0));
    EXPECT_DOUBLE_EQ(hi, d.getTemperature(1));
    EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? pure.refT : 0, d.getRefTemperatureK());
    EXPECT_EQ(p == P::VISCOSITY ? pure.viscoFit : 0, (int)d.getEquationType());
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
  }
}

/// Expects the notes and references of composition `o`'s six curves, in the
/// order of SIX.
template <class Run>
inline void expectNotesAndReferences(const Run& run, long uid, int o, const std::vector<std::string>& notes,
                                     const std::vector<std::string>& refs) {
  for (size_t i = 0; i < SIX.size(); ++i) {
    const BlockOfData& d = run.at(uid, SIX[i], LIQUID, o);
    EXPECT_EQ(notes[i], str(d.getNote())) << "orientation " << o << ", property " << SIX[i];
    EXPECT_EQ(refs[i], str(d.getReference())) << "orientation " << o << ", property " << SIX[i];
  }
}

/// Expects composition `o` of two records to hold the same six curves:
/// label, composition, note, reference, bounds, reference temperature, fit
/// type and equation.
template <class RunA, class RunB>
inline void expectSameComposition(const RunA& a, long uidA, const RunB& b, long uidB, int o) {
  for (int p : SIX) {
    SCOPED_TRACE(testing::Message() << "orientation " << o << ", property " << p);
    const BlockOfData& x = a.at(uidA, p, LIQUID, o);
    const BlockOfData& y = b.at(uidB, p, LIQUID, o);
    EXPECT_EQ(a.orientationLabel(uidA, p, LIQUID, o), b.orientationLabel(uidB, p, LIQUID, o));
    EXPECT_EQ(str(x.getComposition()), str(y.getComposition()));
    EXPECT_EQ(str(x.getNote()), str(y.getNote()));
    EXPECT_EQ(str(x.getReference()), str(y.getReference()));
    EXPECT_EQ(x.getEquation(0), y.getEquation(0));
    EXPECT_DOUBLE_EQ(x.getTemperature(0), y.getTemperature(0));
    EXPECT_DOUBLE_EQ(x.getTemperature(1), y.getTemperature(1));
    EXPECT_DOUBLE_EQ(x.getRefTemperatureK(), y.getRefTemperatureK());
    EXPECT_EQ((int)x.getEquationType(), (int)y.getEquationType());
  }
}

/// Expects each mixture of the record at `T` to lie between the two pure
/// liquids (orientations 0 and 10) in viscosity and surface tension, and to
/// be denser than their ideal mixture at its mole fraction (the acid and the
/// cresol contract on mixing) by less than `excess` (relative); molar masses
/// of the acid and the cresol in g/mol.  Where the two pure densities lie
/// close, the mixtures come out denser than either.
template <class Run>
inline void expectMixturesOfThePureLiquids(const Run& run, const Record& r, double mAcid, double mCresol, double T,
                                           double excess) {
  const auto at = [&](int p, int o) { return valueAt(run.at(r.uid, p, LIQUID, o), p, T); };
  for (int o = 1; o < COMPOSITIONS - 1; ++o) {
    SCOPED_TRACE(testing::Message() << r.uid << ", orientation " << o);
    for (int p : {P::VISCOSITY, P::SURFACE_TENSION}) {
      EXPECT_LT(at(p, o), std::fmax(at(p, 0), at(p, COMPOSITIONS - 1))) << p;
      EXPECT_GT(at(p, o), std::fmin(at(p, 0), at(p, COMPOSITIONS - 1))) << p;
    }
    const double ideal = Binary::idealMixtureDensity(r.molPctAcid[o - 1] / 100, mAcid, at(P::DENSITY, COMPOSITIONS - 1),
                                                     mCresol, at(P::DENSITY, 0));
    EXPECT_GT(at(P::DENSITY, o), ideal);
    EXPECT_LT(at(P::DENSITY, o), (1 + excess) * ideal);
  }
}

/// Expects every curve of the record, the sources' own included, to run the
/// handbook way over its whole range (201 samples): density, viscosity and
/// surface tension falling as the liquid warms, dL/L, CTE and MTE rising,
/// and none but the dL/L (below its reference temperature) under zero.
template <class Run>
inline void expectEveryCurveRunsTheHandbookWay(const Run& run, long uid) {
  for (int o = 0; o < COMPOSITIONS; ++o) {
    for (int p : SIX) {
      const BlockOfData& d = run.at(uid, p, LIQUID, o);
      const int direction = p == P::DL_L || p == P::CTE || p == P::MTE ? +1 : -1;
      const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
      double before = valueAt(d, p, lo);
      for (int k = 1; k <= 200; ++k) {
        const double T = lo + (hi - lo) * k / 200;
        const double v = valueAt(d, p, T);
        if (direction * (v - before) <= 0 || (p != P::DL_L && v <= 0)) {
          ADD_FAILURE() << uid << ", orientation " << o << ", property " << p << ": " << v << " at " << T
                        << " K after " << before;
          break;
        }
        before = v;
      }
    }
  }
}

/// The pure liquids of the line.
inline const PureLiquid& pCresol() {
  static const PureLiquid p = {"CC(C7H8O)CC",
                               {CommonData::P_CRESOL_DENSITY_EQN, CommonData::P_CRESOL_DL_L_EQN,
                                CommonData::P_CRESOL_CTE_EQN, CommonData::P_CRESOL_MTE_EQN,
                                CommonData::P_CRESOL_VISCO_EQN, CommonData::P_CRESOL_ST_EQN},
                               CommonData::P_CRESOL_DENSITY_T0, CommonData::P_CRESOL_DENSITY_T1,
                               CommonData::P_CRESOL_VISCO_T0, CommonData::P_CRESOL_VISCO_T1,
                               CommonData::P_CRESOL_ST_T0, CommonData::P_CRESOL_ST_T1,
                               298, 9};
  return p;
}
inline const PureLiquid& oCresol() {
  static const PureLiquid p = {"CC(C7H8O)CC",
                               {CommonData::O_CRESOL_DENSITY_EQN, CommonData::O_CRESOL_DL_L_EQN,
                                CommonData::O_CRESOL_CTE_EQN, CommonData::O_CRESOL_MTE_EQN,
                                CommonData::O_CRESOL_VISCO_EQN, CommonData::O_CRESOL_ST_EQN},
                               CommonData::O_CRESOL_DENSITY_T0, CommonData::O_CRESOL_DENSITY_T1,
                               CommonData::O_CRESOL_VISCO_T0, CommonData::O_CRESOL_VISCO_T1,
                               CommonData::O_CRESOL_ST_T0, CommonData::O_CRESOL_ST_T1,
                               298, 0};
  return p;
}
inline const PureLiquid& mCresol() {
  static const PureLiquid p = {"CC(C7H8O)CC",
                               {CommonData::M_CRESOL_DENSITY_EQN, CommonData::M_CRESOL_DL_L_EQN,
                                CommonData::M_CRESOL_CTE_EQN, CommonData::M_CRESOL_MTE_EQN,
                                CommonData::M_CRESOL_VISCO_EQN, CommonData::M_CRESOL_ST_EQN},
                               CommonData::M_CRESOL_DENSITY_T0, CommonData::M_CRESOL_DENSITY_T1,
                               CommonData::M_CRESOL_VISCO_T0, CommonData::M_CRESOL_VISCO_T1,
                               CommonData::M_CRESOL_ST_T0, CommonData::M_CRESOL_ST_T1,
                               293, 9};
  return p;
}
inline const PureLiquid& aceticAcid() {
  static const PureLiquid p = {"CC(C2H4O2)CC",
                               {CommonData::ACETIC_ACID_DENSITY_EQN, CommonData::ACETIC_ACID_DL_L_EQN,
                                CommonData::ACETIC_ACID_CTE_EQN, CommonData::ACETIC_ACID_MTE_EQN,
                                CommonData::ACETIC_ACID_VISCO_EQN, CommonData::ACETIC_ACID_ST_EQN},
                               CommonData::ACETIC_ACID_DENSITY_T0, CommonData::ACETIC_ACID_DENSITY_T1,
                               CommonData::ACETIC_ACID_VISCO_T0, CommonData::ACETIC_ACID_VISCO_T1,
                               CommonData::ACETIC_ACID_ST_T0, CommonData::ACETIC_ACID_ST_T1,
                               293, 9};
  return p;
}
inline const PureLiquid& butyricAcid() {
  static const PureLiquid p = {"CC(C4H8O2)CC",
                               {CommonData::BUTYRIC_ACID_DENSITY_EQN, CommonData::BUTYRIC_ACID_DL_L_EQN,
                                CommonData::BUTYRIC_ACID_CTE_EQN, CommonData::BUTYRIC_ACID_MTE_EQN,
                                CommonData::BUTYRIC_ACID_VISCO_EQN, CommonData::BUTYRIC_ACID_ST_EQN},
                               CommonData::BUTYRIC_ACID_DENSITY_T0, CommonData::BUTYRIC_ACID_DENSITY_T1,
                               CommonData::BUTYRIC_ACID_VISCO_T0, CommonData::BUTYRIC_ACID_VISCO_T1,
                               CommonData::BUTYRIC_ACID_ST_T0, CommonData::BUTYRIC_ACID_ST_T1,
                               293, 0};
  return p;
}
inline const PureLiquid& propanoicAcid() {
  static const PureLiquid p = {"CC(C3H6O2)CC",
                               {CommonData::PROPANOIC_ACID_DENSITY_EQN, CommonData::PROPANOIC_ACID_DL_L_EQN,
                                CommonData::PROPANOIC_ACID_CTE_EQN, CommonData::PROPANOIC_ACID_MTE_EQN,
                                CommonData::PROPANOIC_ACID_VISCO_EQN, CommonData::PROPANOIC_ACID_ST_EQN},
                               CommonData::PROPANOIC_ACID_DENSITY_T0, CommonData::PROPANOIC_ACID_DENSITY_T1,
                               CommonData::PROPANOIC_ACID_VISCO_T0, CommonData::PROPANOIC_ACID_VISCO_T1,
                               CommonData::PROPANOIC_ACID_ST_T0, CommonData::PROPANOIC_ACID_ST_T1,
                               293, 0};
  return p;
}

/// The composition texts of the pure liquids as the builder makes them.
constexpr const char* CRESOL_COMPOSITION =
    "77.75 C, 7.46 H, 14.8 O (wt %) or 43.75 C, 50 H, 6.25 O (at %), MW = 108.14 g/mol";
constexpr const char* BUTYRIC_ACID_COMPOSITION =
    "54.53 C, 9.15 H, 36.32 O (wt %) or 28.57 C, 57.14 H, 14.29 O (at %), MW = 88.106 g/mol";

/// The database page of butyric acid that its pure sets cite after the
/// 2013 study.
inline std::string butyricAcidReference() {
  return study() + str(NoteAndReference::getReferenceSeparator()) +
         str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov/chemical/2749";
}

}  // namespace AcidCresol
}  // namespace OrganicHydrocarbonMixesTest

// Acetic acid and p-cresol (zDefineOrganicHydrocarbonMixesP49, its first
// record).
namespace OrganicHydrocarbonMixesTest {
namespace AceticAcidPCresol {

inline const AcidCresol::Record& record() {
  static const AcidCresol::Record r = {17806, "%.0lf CC(C2H4O2)CC, %.0lf CC(C7H8O)CC (mol %%)", "CC(C7H8O)CC",
                                       "CC(C2H4O2)CC", 9,
                                       {16.82, 31.28, 43.83, 54.83, 64.54, 73.2, 80.94, 87.92, 94.25}};
  return r;
}

}  // namespace AceticAcidPCresol
}  // namespace OrganicHydrocarbonMixesTest

// Butyric acid and o-cresol (zDefineOrganicHydrocarbonMixesP49, after its
// separator).
namespace OrganicHydrocarbonMixesTest {
namespace ButyricAcidOCresol {

inline const AcidCresol::Record& record() {
  static const AcidCresol::Record r = {17802, "%.0lf CC(C4H8O2)CC, %.0lf CC(C7H8O)CC (mol %%)", "CC(C7H8O)CC",
                                       "CC(C4H8O2)CC", 0,
                                       {11.04, 21.83, 32.37, 42.68, 52.76, 62.62, 72.27, 81.71, 90.95}};
  return r;
}

}  // namespace ButyricAcidOCresol
}  // namespace OrganicHydrocarbonMixesTest

// Butyric acid and m-cresol (zDefineOrganicHydrocarbonMixesP50, its first
// record).
namespace OrganicHydrocarbonMixesTest {
namespace ButyricAcidMCresol {

inline const AcidCresol::Record& record() {
  static const AcidCresol::Record r = {17805, ButyricAcidOCresol::record().format, "CC(C7H8O)CC", "CC(C4H8O2)CC", 9,
                                       {11.19, 22.09, 31.91, 43.06, 53.14, 62.98, 72.57, 81.94, 91.08}};
  return r;
}

}  // namespace ButyricAcidMCresol
}  // namespace OrganicHydrocarbonMixesTest

// Butyric acid and p-cresol (zDefineOrganicHydrocarbonMixesP50, its second
// record).
namespace OrganicHydrocarbonMixesTest {
namespace ButyricAcidPCresol {

inline const AcidCresol::Record& record() {
  static const AcidCresol::Record r = {17808, ButyricAcidOCresol::record().format, "CC(C7H8O)CC", "CC(C4H8O2)CC", 9,
                                       {11.19, 22.08, 32.7, 43.05, 53.13, 62.97, 72.57, 81.93, 91.07}};
  return r;
}

}  // namespace ButyricAcidPCresol
}  // namespace OrganicHydrocarbonMixesTest

// Propanoic acid and o-cresol (zDefineOrganicHydrocarbonMixesP51, after its
// separator); its 84.5/15.5 mixture is labelled to one decimal.
namespace OrganicHydrocarbonMixesTest {
namespace PropanoicAcidOCresol {

/// The label format of the one-decimal mixture, orientation 8.
constexpr const char* FORMAT_8 = "%.1lf CC(C3H6O2)CC, %.1lf CC(C7H8O)CC (mol %%)";

inline const AcidCresol::Record& record() {
  static const AcidCresol::Record r = {17800, "%.0lf CC(C3H6O2)CC, %.0lf CC(C7H8O)CC (mol %%)", "CC(C7H8O)CC",
                                       "CC(C3H6O2)CC", 0,
                                       {13.15, 25.42, 36.88, 47.61, 57.68, 67.16, 76.08, 84.5, 92.46},
                                       8,
                                       FORMAT_8};
  return r;
}

}  // namespace PropanoicAcidOCresol
}  // namespace OrganicHydrocarbonMixesTest

// Propanoic acid and m-cresol (zDefineOrganicHydrocarbonMixesP51, its second
// record).
namespace OrganicHydrocarbonMixesTest {
namespace PropanoicAcidMCresol {

inline const AcidCresol::Record& record() {
  static const AcidCresol::Record r = {17804, PropanoicAcidOCresol::record().format, "CC(C7H8O)CC", "CC(C3H6O2)CC", 9,
                                       {13.45, 25.91, 37.47, 48.25, 58.31, 67.72, 76.54, 84.83, 92.64}};
  return r;
}

}  // namespace PropanoicAcidMCresol
}  // namespace OrganicHydrocarbonMixesTest
