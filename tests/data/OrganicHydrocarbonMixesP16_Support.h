// The hydrocarbon mixtures of the 1985 transport-property measurements from
// zDefineOrganicHydrocarbonMixesP16 (iso-octane and n-octane) on, for their
// tests: the separator and identity each record shows, the labels, notes and
// shared items of their liquid isobars, the expansion each density isobar
// gives, and the line's classes loaded together for the handbook checks.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/OrganicHydrocarbonMixesTestSupport.h"
#include "model/BlockOfData.h"
#include "model/CompoStr.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "support/DataTestSupport.h"

namespace OrganicHydrocarbonMixesTest {
namespace Mixes {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The first of these classes.
constexpr int FIRST = 16;

/// The last class of the line.
constexpr int LAST = 21;

/// The liquid phase of these records' isobars.
constexpr int LIQUID_PHASE = 1;

/// The density and the three expansion sets calculated from it.
constexpr int DENSITY_LIKE[] = {P::DENSITY, P::DL_L, P::CTE, P::MTE};

/// The pressure text of an isobar given in MPa ("0.1 MPa", "15 MPa").
inline std::string mpa(double p) {
  std::string s = std::to_string(p);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s + " MPa";
}

/// The label of a liquid isobar: one atmosphere's own text at 0.1 MPa, the
/// pressure label of its text elsewhere.
inline std::string isobarLabel(double p) {
  return str(p == 0.1 ? PhaseOrientationNames::AT_0p1_MPa_1_ATM()
                      : UserLabels::getPressureMeasuredAtLabel(mpa(p).c_str()));
}

/// The note of an isobar: its label, then ", " and the extrapolation from
/// 25 C where `extrapolated`, then ", " and the derivation where `derived`.
inline std::string isobarNote(double p, bool extrapolated, bool derived) {
  return isobarLabel(p) + (extrapolated ? ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) : "") +
         (derived ? ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) : "");
}

/// Expects entry `index` of the run to be a separator of the C H group: no
/// unique ID and no data.
template <class Run>
inline void expectSeparator(const Run& run, int index) {
  const Material& s = run.record(index);
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(0, DataTest::countDataSets(s));
}

/// What a mixture's record says of itself.
struct MixIdentity {
  long uid;
  const char* name;
  FXString cas, ec;  // the joined numbers of both components
  double mw;         // g/mol, as the composition prints it
  const char* otherNames = "";
};

/// Expects the record's identity: name, both components' CAS and EC numbers
/// joined by " / ", the C H family, the composition the mixture builder makes
/// of the record's own full name and the molecular weight it prints.
inline void expectMixIdentity(const Material& m, const MixIdentity& f) {
  EXPECT_EQ(f.uid, m.getUniqueID());
  EXPECT_EQ(f.name, str(m.getFullName()));
  EXPECT_EQ(str(f.cas), str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(str(f.ec), str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(str(CompoStr::getCompoStrForOrganicMixesAsCompounds(ElementTest::atomicWeights(), m.getFullName())),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(f.mw, m.getMolecularWeight());
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_EQ(f.otherNames, str(m.getOtherNames()));
}

/// The measurements of the iso-octane mixtures (1985) and of the toluene
/// and n-hexane ones (1991).
inline FXString isoOctaneMixturesReference() { return ReferencesInternationalJournalOfThermophysics::IJTP_VII_1985; }
inline FXString tolueneMixturesReference() { return ReferencesInternationalJournalOfThermophysics::IJTP_VIII_1991; }

/// Expects the record's data: `density` isobars of the density, dL/L, CTE
/// and MTE, `viscosity` of the viscosity, curves of the liquid at
/// orientation level only, each identified by the record's unique ID.
inline void expectIsobarCounts(const Material& m, int density, int viscosity) {
  const std::map<int, int> perProperty = {
      {P::DENSITY, density}, {P::DL_L, density}, {P::CTE, density}, {P::MTE, density}, {P::VISCOSITY, viscosity}};
  EXPECT_EQ(4 * density + viscosity, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(LIQUID_PHASE, q) << p;
    EXPECT_GE(o, 0) << p;
    EXPECT_EQ(str(Material::returnUniquePropertyIDStr(m.getUniqueID(), p, q, o)),
              str(d.getDatasetUniqueIdentifierStr()))
        << p;
  });
}

/// Expects what every isobar of these records shares: one segment over
/// [low, high], its reference, version 988, and the fit type and reference
/// temperature of its property.
inline void expectIsobarItems(const BlockOfData& d, const FXString& ref, int fit, double refT, double low,
                              double high = 373.16) {
  ASSERT_EQ(1, d.getNumOfEqu());
  EXPECT_DOUBLE_EQ(low, d.getTemperature(0));
  EXPECT_DOUBLE_EQ(high, d.getTemperature(1));
  EXPECT_EQ(str(ref), str(d.getReference()));
  EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
  EXPECT_EQ(fit, (int)d.getEquationType());
  EXPECT_DOUBLE_EQ(refT, d.getRefTemperatureK());
}

/// The dL/L a density curve gives from T0 to T: (rho(T0) / rho(T))^(1/3) - 1.
inline double dLLFromDensity(const BlockOfData& rho, double T0, double T) {
  return std::cbrt(valueAt(rho, P::DENSITY, T0) / valueAt(rho, P::DENSITY, T)) - 1;
}

/// How close an isobar's expansion sets follow its density.
struct ExpansionTolerance {
  double dll;      // absolute, of dL/L against the density's
  double mte;      // relative, of the MTE against dL/L / (T - T0)
  double mteAtT0;  // relative, of the MTE against the CTE at T0
};

/// Expects the expansion calculated from one density isobar, referred to
/// T0: dL/L zero at T0 and the density's within tolerance over the range,
/// the CTE the slope of the stored dL/L (within the ten digits stored), the
/// MTE the mean dL/L / (T - T0) of the density and the CTE's value at T0.
inline void expectExpansionOfDensity(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& cte,
                                     const BlockOfData& mte, double T0, const ExpansionTolerance& tol) {
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, T0), 1e-10);
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(1);
  for (int k = 0; k <= 40; ++k) {
    const double T = lo + (hi - lo) * k / 40;
    SCOPED_TRACE(testing::Message() << T << " K");
    EXPECT_NEAR(dLLFromDensity(rho, T0, T), valueAt(dll, P::DL_L, T), tol.dll);
    const double h = 0.01;
    const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-6 * slope);
    if (std::fabs(T - T0) < 1e-9) continue;
    const double mean = dLLFromDensity(rho, T0, T) / (T - T0);
    EXPECT_NEAR(mean, valueAt(mte, P::MTE, T), tol.mte * mean);
  }
  EXPECT_NEAR(valueAt(cte, P::CTE, T0), valueAt(mte, P::MTE, T0), tol.mteAtT0 * valueAt(cte, P::CTE, T0));
}

/// Expects a record's density isobars at these pressures (MPa) and the
/// dL/L, CTE and MTE calculated from them, orientation by orientation: label,
/// note (extrapolated from 25 C, the expansion calculated from the
/// density), the shared items over 293 K to 373.16 K, dL/L and MTE from
/// refT, from the given reference; nothing at phase level or past the last pressure.
template <class Run>
inline void expectDensityLikeIsobars(const Run& run, long uid, const FXString& ref, const std::vector<double>& pressures,
                                     double refT) {
  for (int p : DENSITY_LIKE) {
    EXPECT_EQ(nullptr, run.find(uid, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run.find(uid, p, LIQUID_PHASE, (int)pressures.size())) << p;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, p, LIQUID_PHASE));
    for (int o = 0; o < (int)pressures.size(); ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << mpa(pressures[o]));
      const BlockOfData& d = run.at(uid, p, LIQUID_PHASE, o);
      EXPECT_EQ(isobarLabel(pressures[o]), run.orientationLabel(uid, p, LIQUID_PHASE, o));
      EXPECT_EQ(isobarNote(pressures[o], true, p != P::DENSITY), str(d.getNote()));
      expectIsobarItems(d, ref, 0, p == P::DL_L || p == P::MTE ? refT : 0, 293);
    }
  }
}

/// Expects each density isobar's expansion to be the one its density gives
/// (referred to T0), and from one isobar to the next the liquid denser and
/// expanding less at every temperature.
template <class Run>
inline void expectExpansionAndCompression(const Run& run, long uid, int isobars, double T0,
                                          const ExpansionTolerance& tol) {
  const auto at = [&](int p, int o) -> const BlockOfData& { return run.at(uid, p, LIQUID_PHASE, o); };
  for (int o = 0; o < isobars; ++o) {
    SCOPED_TRACE(testing::Message() << "density isobar " << o);
    expectExpansionOfDensity(at(P::DENSITY, o), at(P::DL_L, o), at(P::CTE, o), at(P::MTE, o), T0, tol);
    if (o == 0) continue;
    for (double T : {293.0, 333.0, 353.0, 373.16}) {
      SCOPED_TRACE(testing::Message() << T << " K");
      EXPECT_GT(valueAt(at(P::DENSITY, o), P::DENSITY, T), valueAt(at(P::DENSITY, o - 1), P::DENSITY, T));
      for (int p : {P::CTE, P::MTE}) EXPECT_LT(valueAt(at(p, o), p, T), valueAt(at(p, o - 1), p, T)) << p;
      // |dL/L| shrinks on both sides of T0.
      if (T != T0) {
        EXPECT_LT(std::fabs(valueAt(at(P::DL_L, o), P::DL_L, T)), std::fabs(valueAt(at(P::DL_L, o - 1), P::DL_L, T)));
      }
    }
  }
}

/// A viscosity isobar of a record's table: pressure (MPa) and first
/// breakpoint (K).
struct ViscosityIsobar {
  double pressure;
  double low;
};

/// The pressure in MPa of viscosity isobar o of the 58-pressure list: one
/// atmosphere, 5 to 70 MPa by 5, 80 to 500 MPa by 10.
inline double pressureOf58(int o) { return o == 0 ? 0.1 : o <= 14 ? 5.0 * o : 80.0 + 10 * (o - 15); }
constexpr int FIFTY_EIGHT = 58;

/// The 58 viscosity isobars from 293 K.
inline std::vector<ViscosityIsobar> fiftyEightFrom293() {
  std::vector<ViscosityIsobar> isobars;
  for (int o = 0; o < FIFTY_EIGHT; ++o) isobars.push_back({pressureOf58(o), 293});
  return isobars;
}

/// Expects a record's viscosity isobars (ln of Pa-s in 1/T) orientation by
/// orientation: label, note (extrapolated from 25 C up to `extrapolatedUpTo`
/// MPa, the label alone above), the shared items from the isobar's first
/// breakpoint; each thinner with warmth, and thicker than the isobar before
/// it over their common range.
template <class Run>
inline void expectViscosityIsobars(const Run& run, long uid, const FXString& ref,
                                   const std::vector<ViscosityIsobar>& isobars, double extrapolatedUpTo) {
  EXPECT_EQ(nullptr, run.find(uid, P::VISCOSITY, LIQUID_PHASE));
  EXPECT_EQ(nullptr, run.find(uid, P::VISCOSITY, LIQUID_PHASE, (int)isobars.size()));
  for (int o = 0; o < (int)isobars.size(); ++o) {
    const double pr = isobars[o].pressure, low = isobars[o].low;
    SCOPED_TRACE(mpa(pr));
    const BlockOfData& d = run.at(uid, P::VISCOSITY, LIQUID_PHASE, o);
    EXPECT_EQ(isobarLabel(pr), run.orientationLabel(uid, P::VISCOSITY, LIQUID_PHASE, o));
    EXPECT_EQ(isobarNote(pr, pr <= extrapolatedUpTo, false), str(d.getNote()));
    expectIsobarItems(d, ref, 9, 0, low);
    const double step = (373.16 - low) / 20;
    for (int k = 1; k <= 20; ++k)
      EXPECT_LT(valueAt(d, P::VISCOSITY, low + k * step), valueAt(d, P::VISCOSITY, low + (k - 1) * step)) << k;
    if (o == 0) continue;
    const BlockOfData& before = run.at(uid, P::VISCOSITY, LIQUID_PHASE, o - 1);
    for (double T : {low, (low + 373.16) / 2, 373.16})
      EXPECT_GT(valueAt(d, P::VISCOSITY, T), valueAt(before, P::VISCOSITY, T)) << T;
  }
}

/// The line's classes loaded together, parts FIRST to the last registered
/// one up to LAST, room for 60 records, looked up by unique ID.
inline const HandbookCheck::Family& handbook() {
  static const std::unique_ptr<HandbookCheck::Family> f = landedLine(FIRST, LAST, 60);
  return *f;
}

/// Expects the line's supplied curves to stay positive (dL/L apart) and
/// the supplied isobars of the mixture `mix` to thin, expand and flow more
/// easily as they warm, `supplied` of them.
inline void expectSuppliedIsobarsRunTheHandbookWay(long mix, int supplied) {
  using namespace HandbookCheck::Shorthand;
  constexpr int VIS = DefinePropNames::VISCOSITY;
  handbook().expectNonNegative({RHO, CTE, MTE, VIS});
  for (int p : {RHO, VIS}) handbook().expectTrend(p, -1, 0, 1e4, {}, {mix});
  for (int p : {DLL, CTE, MTE}) handbook().expectTrend(p, +1, 0, 1e4, {}, {mix});
  int n = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == mix) ++n;
  });
  EXPECT_EQ(supplied, n);
}

}  // namespace Mixes
}  // namespace OrganicHydrocarbonMixesTest
