// The organic mixtures from zDefineOrganicHydrocarbonMixesP10 on, for their
// tests: the classes loaded together for the handbook checks, the identity
// every mixture record shows (CAS and EC numbers of both components, the
// C H family, the composition read from the full name with the molar mass
// it prints) and the labels and notes of their liquid isobars.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/HandbookCheckSupport.h"
#include "data/OrganicHydrocarbonMixesTestSupport.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace OrganicHydrocarbonMixesTest {
namespace Line10 {

using ElementTest::str;
using OrganicsHydrocarbonsTest::expectBreakpoints;
using OrganicsHydrocarbonsTest::valueAt;
using P = DefinePropNames;

/// The first and last classes of the line.
constexpr int FIRST = 10;
constexpr int LAST = 15;

/// The liquid phase of every set of these records.
constexpr int LIQUID_PHASE = 1;

/// The version code of every set of these records.
constexpr const char* VERSION = "982";

/// The line's classes up to the first one not registered yet, loaded once
/// into room for 60 records, records looked up by unique ID.
inline const HandbookCheck::Family& handbook() {
  static const std::unique_ptr<HandbookCheck::Family> f = landedLine(FIRST, LAST, 60);
  return *f;
}

/// Counts the supplied curves (neither quoted nor single values) of the
/// properties in the records of these unique IDs, and expects each to stay
/// above zero over its range (101 samples); a dL/L only on the side of its
/// reference temperature where it must, below zero under it.
inline int expectSuppliedOfSign(const std::vector<long>& uids, const std::vector<int>& properties) {
  int supplied = 0;
  handbook().forEachSuppliedCurve(properties, [&](const Material& m, int p, int, int o, const BlockOfData& d) {
    if (std::find(uids.begin(), uids.end(), m.getUniqueID()) == uids.end()) return;
    ++supplied;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 0; k <= 100; ++k) {
      const double T = lo + (hi - lo) * k / 100;
      const double v = DataChecker::value(d, p, T);
      const bool sound = p == P::DL_L ? v * (T - d.getRefTemperatureK()) >= -1e-10 : v > 0;
      if (!sound) {
        ADD_FAILURE() << m.getUniqueID() << ", property " << p << ", orientation " << o << ": " << v << " at " << T
                      << " K";
        break;
      }
    }
  });
  return supplied;
}

/// The pressure text of an isobar given in MPa ("0.1 MPa", "25 MPa").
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

/// What a mixture record says of itself.
struct MixtureIdentity {
  long uid;
  const char* name;
  FXString cas1, cas2, ec1, ec2;
  const char* otherNames;
  double mw;  // g/mol, as the composition prints it
};

/// Expects the record's identity: name, the components' designations
/// joined by " / ", the C H family, the composition the organic mixture
/// builder makes of the stored name and the molecular weight it prints.
inline void expectMixtureIdentity(const Material& m, const MixtureIdentity& x) {
  EXPECT_EQ(x.uid, m.getUniqueID());
  EXPECT_EQ(x.name, str(m.getFullName()));
  EXPECT_EQ(str(x.cas1) + " / " + str(x.cas2),
            str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(str(x.ec1) + " / " + str(x.ec2),
            str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  const std::string compo =
      str(CompoStr::getCompoStrForOrganicMixesAsCompounds(ElementTest::atomicWeights(), m.getFullName()));
  EXPECT_EQ(compo, str(m.getComposition()));
  EXPECT_EQ(std::string::npos, compo.find(str(CompoStr::COMPO_ERROR))) << compo;
  EXPECT_DOUBLE_EQ(x.mw, m.getMolecularWeight());
  EXPECT_EQ(x.otherNames, str(m.getOtherNames()));
  EXPECT_EQ("", str(m.getMaterialNote()));
}

using OrganicHydrocarbonMixesTest::expectSeparator;

/// Expects the expansion family of one isobar to be what its density
/// gives: dL/L zero at its reference temperature and within `dllTolerance`
/// of (rho(Tref) / rho(T))^(1/3) - 1 on [lo, hi], the CTE its slope and the
/// MTE its quotient by (T - Tref), each within 1e-8 per K, and the two
/// agreeing at Tref.
inline void expectExpansionOfDensity(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& cte,
                                     const BlockOfData& mte, double lo, double hi, double dllTolerance) {
  const double ref = dll.getRefTemperatureK();
  EXPECT_DOUBLE_EQ(ref, mte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, ref), 5e-11);
  EXPECT_NEAR(valueAt(cte, P::CTE, ref), valueAt(mte, P::MTE, ref), 1.2e-8);
  for (int k = 0; k <= 40; ++k) {
    const double T = lo + (hi - lo) * k / 40;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(OrganicsHydrocarbonsTest::dLLFromDensity(rho, ref, T), d, dllTolerance);
    const double h = 0.01;
    const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-8);
    if (std::fabs(T - ref) > 1) { EXPECT_NEAR(d / (T - ref), valueAt(mte, P::MTE, T), 1.2e-8); }
  }
}

}  // namespace Line10
}  // namespace OrganicHydrocarbonMixesTest

// The n-hexane/n-hexadecane mixtures of the 1980 viscosity measurements:
// their density and expansion isobars (dL/L and MTE from 348 K) and
// viscosity isobars.
namespace OrganicHydrocarbonMixesTest {
namespace HexaneHexadecane {

using namespace Line10;

/// A density isobar: pressure in MPa and lower breakpoint.
struct DensityIsobar {
  double p, low;
};

/// Expects the density, dL/L, CTE and MTE isobars of the record: the
/// density noted by its label alone, the expansion calculated from it from
/// 348 K (within `atmTolerance` at one atmosphere, the source's own, and
/// `tolerance` elsewhere); the one-atmosphere expansion sets carry the
/// default history before 988; to 373.16 K; denser and expanding less with
/// pressure.
inline void expectDensitySeries(const Mixtures& run, long uid, const std::vector<DensityIsobar>& isobars,
                                double atmTolerance, double tolerance) {
  const auto isobar = [&](int p, int o) -> const BlockOfData& { return run.at(uid, p, LIQUID_PHASE, o); };
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, run.find(uid, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run.find(uid, p, LIQUID_PHASE, (int)isobars.size())) << p;
    for (int o = 0; o < (int)isobars.size(); ++o) {
      SCOPED_TRACE(testing::Message() << uid << ", " << p << " at " << mpa(isobars[o].p));
      const BlockOfData& d = isobar(p, o);
      const std::string label = isobarLabel(isobars[o].p);
      EXPECT_EQ(label, run.orientationLabel(uid, p, LIQUID_PHASE, o));
      EXPECT_EQ(p == P::DENSITY ? label : label + derived, str(d.getNote()));
      const std::string history =
          p != P::DENSITY && o == 0 ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988" : std::string("988");
      EXPECT_EQ(history, str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 348 : 0, d.getRefTemperatureK());
      EXPECT_EQ(0, (int)d.getEquationType());
      expectBreakpoints(d, {isobars[o].low, 373.16});
    }
  }
  for (int o = 0; o < (int)isobars.size(); ++o) {
    SCOPED_TRACE(testing::Message() << uid << " at " << mpa(isobars[o].p));
    expectExpansionOfDensity(isobar(P::DENSITY, o), isobar(P::DL_L, o), isobar(P::CTE, o), isobar(P::MTE, o),
                             isobars[o].low, 373.16, o == 0 ? atmTolerance : tolerance);
    if (o == 0) continue;
    EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, 360), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, 360));
    EXPECT_LT(valueAt(isobar(P::CTE, o), P::CTE, 360), valueAt(isobar(P::CTE, o - 1), P::CTE, 360));
  }
}

/// A viscosity isobar: pressure in MPa, lower breakpoint, whether its note
/// carries the extrapolation from 25 C and whether it is a line in 1/T.
struct ViscosityIsobar {
  double p, low;
  bool extrapolated, line;
};

/// Expects the viscosity isobars of the record: labels, notes, version
/// 988, ln of Pa-s against 1/T to 373.16 K, no x2 term on the lines,
/// thicker with pressure and thinner with temperature.
inline void expectViscositySeries(const Mixtures& run, long uid, const std::vector<ViscosityIsobar>& isobars) {
  EXPECT_EQ(nullptr, run.find(uid, P::VISCOSITY, LIQUID_PHASE, (int)isobars.size()));
  for (int o = 0; o < (int)isobars.size(); ++o) {
    const ViscosityIsobar& v = isobars[o];
    SCOPED_TRACE(testing::Message() << uid << " at " << mpa(v.p));
    const BlockOfData& d = run.at(uid, P::VISCOSITY, LIQUID_PHASE, o);
    const std::string label = isobarLabel(v.p);
    EXPECT_EQ(label, run.orientationLabel(uid, P::VISCOSITY, LIQUID_PHASE, o));
    EXPECT_EQ(v.extrapolated ? label + ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) : label,
              str(d.getNote()));
    EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(9, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    expectBreakpoints(d, {v.low, 373.16});
    EXPECT_EQ(v.line, str(d.getEquation(0)).find("x2") == std::string::npos);
    EXPECT_GT(valueAt(d, P::VISCOSITY, 350), valueAt(d, P::VISCOSITY, 373.16));
    if (o > 0) {
      EXPECT_GT(valueAt(d, P::VISCOSITY, 360),
                valueAt(run.at(uid, P::VISCOSITY, LIQUID_PHASE, o - 1), P::VISCOSITY, 360));
    }
  }
}

}  // namespace HexaneHexadecane
}  // namespace OrganicHydrocarbonMixesTest
