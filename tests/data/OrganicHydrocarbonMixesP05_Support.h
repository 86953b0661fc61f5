// The organic mixtures measured along isobars, zDefineOrganicHydrocarbonMixesP05
// on, for their tests: the liquid isobars' labels and notes, the identity
// of a mixture record and of a separator record, the sets' places, the
// expansion an isobar's density line gives, one class's handbook run, and
// the one scheme of the cyclohexane mixtures' records.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/PhaseOrientationNames.h"
#include "support/DataTestSupport.h"

namespace OrganicHydrocarbonMixesTest {
namespace IsobarSeries {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The liquid phase that holds every isobar.
constexpr int LIQUID_PHASE = 1;

/// The density and the three expansion properties, which share one list
/// of isobars.
const std::vector<int> DENSITY_BASED = {P::DENSITY, P::DL_L, P::MTE, P::CTE};

/// The pressure text of an isobar in MPa ("0.1 MPa", "30 MPa").
inline std::string mpa(double p) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g MPa", p);
  return buf;
}

/// The label of an isobar: one atmosphere's own text at 0.1 MPa, the
/// pressure label of its text elsewhere.
inline std::string isobarLabel(double p) {
  return str(p == 0.1 ? PhaseOrientationNames::AT_0p1_MPa_1_ATM()
                      : UserLabels::getPressureMeasuredAtLabel(mpa(p).c_str()));
}

/// Note parts joined as the notes join them.
inline std::string joined(const std::vector<std::string>& parts) {
  std::string s;
  for (const std::string& p : parts) s += (s.empty() ? "" : ", ") + p;
  return s;
}

/// The designations of a mixture as the readers split them: one number
/// between each "/", blanks aside.
inline std::vector<std::string> designations(const Material& m, int type) {
  const std::string s = str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)type));
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t slash = s.find('/', start);
    std::string part = s.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    part.erase(0, part.find_first_not_of(' '));
    part.erase(part.find_last_not_of(' ') + 1);
    parts.push_back(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

/// What a mixture record says of itself.
struct Mixture {
  long uid;
  const char* name;
  std::vector<std::string> cas, ec;  // component by component
  double mw;                         // g/mol, as the composition prints it
};

/// Expects the mixture's identity: name, the designations of its
/// components, the C H family, the composition the builder makes of its
/// own name with the loader's atomic weights, and the molecular weight it
/// prints.
inline void expectMixtureIdentity(const Material& m, const Mixture& x) {
  EXPECT_EQ(x.uid, m.getUniqueID());
  EXPECT_EQ(x.name, str(m.getFullName()));
  EXPECT_EQ(x.cas, designations(m, 11));
  EXPECT_EQ(x.ec, designations(m, 12));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ(str(CompoStr::getCompoStrForOrganicMixesAsCompounds(ElementTest::atomicWeights(), m.getFullName())),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(x.mw, m.getMolecularWeight());
}

using OrganicHydrocarbonMixesTest::expectSeparator;

/// Expects the record's sets to be these counts per property, every one a
/// one-segment curve at an orientation of the liquid phase, orientations
/// 0 to count - 1 of each property, under the liquid's name.
inline void expectLiquidIsobarsOnly(const Material& m, const std::map<int, int>& perProperty) {
  int total = 0;
  for (const auto& pc : perProperty) total += pc.second;
  EXPECT_EQ(total, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", phase " << q << ", orientation " << r);
    EXPECT_EQ(LIQUID_PHASE, q);
    const auto it = perProperty.find(p);
    ASSERT_NE(perProperty.end(), it);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, it->second);
    EXPECT_EQ(1, d.getNumOfEqu());
  });
  for (const auto& pc : perProperty) {
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), str(DataTest::phaseLabel(m, pc.first, LIQUID_PHASE)));
    EXPECT_EQ(nullptr, DataTest::dataSet(m, pc.first, LIQUID_PHASE)) << pc.first;
    EXPECT_EQ(nullptr, DataTest::dataSet(m, pc.first, LIQUID_PHASE, pc.second)) << pc.first;
  }
}

/// What one isobar's set should hold.
struct Expected {
  double pressure;  // MPa
  std::vector<std::string> tail;  // note parts after the label
  double low, high;  // K
  double refT;
  int fit;
  std::string version;
};

/// Expects the set at orientation o of the property to be the isobar:
/// label, note, reference, range, reference temperature, fit and version.
inline void expectIsobar(const Material& m, int property, int o, const Expected& e, const std::string& reference) {
  SCOPED_TRACE(testing::Message() << "property " << property << ", orientation " << o << " (" << mpa(e.pressure)
                                  << ")");
  const BlockOfData* d = DataTest::dataSet(m, property, LIQUID_PHASE, o);
  ASSERT_NE(nullptr, d);
  const std::string label = isobarLabel(e.pressure);
  EXPECT_EQ(label, str(DataTest::orientationLabel(m, property, LIQUID_PHASE, o)));
  std::vector<std::string> parts = {label};
  parts.insert(parts.end(), e.tail.begin(), e.tail.end());
  EXPECT_EQ(joined(parts), str(d->getNote()));
  EXPECT_EQ(reference, str(d->getReference()));
  EXPECT_DOUBLE_EQ(e.low, d->getTemperature(0));
  EXPECT_DOUBLE_EQ(e.high, d->getTemperature(1));
  EXPECT_DOUBLE_EQ(e.refT, d->getRefTemperatureK());
  EXPECT_EQ(e.fit, (int)d->getEquationType());
  EXPECT_EQ(e.version, str(d->getAddEditHistoryVersionStr()));
}

/// The dL/L a density line gives from Tref to T: (rho(Tref) / rho(T))^(1/3) - 1.
inline double dLLFromDensity(const BlockOfData& rho, double Tref, double T) {
  return std::cbrt(valueAt(rho, P::DENSITY, Tref) / valueAt(rho, P::DENSITY, T)) - 1;
}

/// Expects the dL/L of an isobar to be zero at its reference temperature
/// and within `tolerance` of what its density gives over the whole range,
/// and the CTE to be its slope.
inline void expectExpansionOfDensity(const BlockOfData& rho, const BlockOfData& dll, const BlockOfData& cte,
                                     double tolerance) {
  const double ref = dll.getRefTemperatureK();
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, ref), 5e-12);
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(1);
  for (int k = 0; k <= 20; ++k) {
    const double T = lo + (hi - lo) * k / 20;
    EXPECT_NEAR(dLLFromDensity(rho, ref, T), valueAt(dll, P::DL_L, T), tolerance) << T;
    const double h = 0.01;
    const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-7 * slope) << T;
  }
}

/// The handbook run of one class of the line, records looked up by unique
/// ID: a class's audit samples its own records.
inline const HandbookCheck::Family& handbook(int part) {
  return classHandbook(part);
}

/// Expects the supplied isobars of one class of the line to stay positive
/// (dL/L apart), grow lighter and thinner and expand more as they warm, and
/// `supplied` of its records' sets to be supplied.
inline void expectSuppliedIsobarsRunTheHandbookWay(int part, int supplied) {
  using namespace HandbookCheck::Shorthand;
  constexpr int VIS = P::VISCOSITY;
  handbook(part).expectNonNegative({RHO, CTE, MTE, VIS});
  for (int p : {RHO, VIS}) handbook(part).expectTrend(p, -1, 0, 1e4);
  for (int p : {DLL, CTE, MTE}) handbook(part).expectTrend(p, +1, 0, 1e4);
  int n = 0;
  handbook(part).forEachSuppliedCurve({RHO, DLL, CTE, MTE, VIS},
                                      [&](const Material&, int, int, int, const BlockOfData&) { ++n; });
  EXPECT_EQ(supplied, n);
}

}  // namespace IsobarSeries
}  // namespace OrganicHydrocarbonMixesTest

// The cyclohexane mixtures of the 1991 measurements (from
// zDefineOrganicHydrocarbonMixesP06 on): one scheme of isobars from 293 K to
// 348.16 K, version 982, dL/L and MTE from 293 K.
namespace OrganicHydrocarbonMixesTest {
namespace Cyclohexane {

using namespace IsobarSeries;
using IJTP = ReferencesInternationalJournalOfThermophysics;

/// The density-based isobars of every record, in MPa.
const std::vector<double> DENSITY_PRESSURES = {0.1, 10, 20, 30, 40, 50, 60, 80, 100, 120, 140, 150};
constexpr double TOP = 348.16;

/// What sets one record apart: its identity, the last density-based
/// isobar extrapolated from 25 C (from 50 C above), its viscosity isobars
/// and the last of them from 293 K (from 323 K above).
struct Record {
  Mixture identity;
  int last25;
  std::vector<double> viscosity;
  int last293;
};

/// The pressures of one atmosphere and then of every `step` MPa up to
/// `split`, then every `wide` MPa up to `top`.
inline std::vector<double> pressures(double step, double split, double wide, double top) {
  std::vector<double> p = {0.1};
  for (double x = step; x <= split + 1e-9; x += step) p.push_back(x);
  for (double x = split + wide; x <= top + 1e-9; x += wide) p.push_back(x);
  return p;
}

/// Expects the record's identity, its sets as the scheme places them and
/// each isobar's label, note, reference, range, reference temperature, fit
/// and version.
inline void expectRecord(const Material& m, const Record& r) {
  expectMixtureIdentity(m, r.identity);
  const int n = (int)DENSITY_PRESSURES.size();
  expectLiquidIsobarsOnly(
      m, {{P::DENSITY, n}, {P::DL_L, n}, {P::MTE, n}, {P::CTE, n}, {P::VISCOSITY, (int)r.viscosity.size()}});
  const std::string ref = str(IJTP::IJTP_P245_1991);
  for (int p : DENSITY_BASED) {
    for (int o = 0; o < n; ++o) {
      const std::string extrapolated = str(o <= r.last25 ? ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C
                                                         : ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C);
      const std::string last = str(p == P::DENSITY ? IJTP::IJTP_P245_1991_DENSITY_BASE_NOTE
                                                   : ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
      expectIsobar(m, p, o,
                   {DENSITY_PRESSURES[o], {extrapolated, last}, 293, TOP, p == P::DL_L || p == P::MTE ? 293.0 : 0.0, 0,
                    "982"},
                   ref);
    }
  }
  for (int o = 0; o < (int)r.viscosity.size(); ++o) {
    std::vector<std::string> tail;
    if (o <= r.last293) tail.push_back(str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C));
    tail.push_back(str(IJTP::IJTP_P245_1991_VISCO_BASE_NOTE));
    expectIsobar(m, P::VISCOSITY, o, {r.viscosity[o], tail, o <= r.last293 ? 293.0 : 323.0, TOP, 0, 9, "982"}, ref);
  }
  // The sound pair of methods (other names of the catalogue hold the two
  // crossed over): the burette for the density, the viscometer for the
  // viscosity.
  const std::string density = str(DataTest::dataSet(m, P::DENSITY, LIQUID_PHASE, 0)->getNote());
  const std::string viscosity = str(DataTest::dataSet(m, P::VISCOSITY, LIQUID_PHASE, 0)->getNote());
  EXPECT_NE(std::string::npos, density.find("burette")) << density;
  EXPECT_NE(std::string::npos, viscosity.find("viscometer")) << viscosity;
}

/// Expects each isobar's dL/L to be its density's from 293 K (within
/// 7e-8), the CTE its slope and the MTE its mean from 293 K, equal to the
/// CTE at 293 K; and the liquid to grow denser, expand less and thicken
/// with pressure, and to thin as it warms.
inline void expectExpansionAndCompression(const Material& m, const Record& r) {
  const int n = (int)DENSITY_PRESSURES.size();
  auto set = [&](int p, int o) -> const BlockOfData& { return *DataTest::dataSet(m, p, LIQUID_PHASE, o); };
  for (int o = 0; o < n; ++o) {
    SCOPED_TRACE(mpa(DENSITY_PRESSURES[o]));
    const BlockOfData& dll = set(P::DL_L, o);
    const BlockOfData& mte = set(P::MTE, o);
    expectExpansionOfDensity(set(P::DENSITY, o), dll, set(P::CTE, o), 7e-8);
    for (double T : {300.0, 320.0, TOP}) {
      const double mean = valueAt(dll, P::DL_L, T) / (T - 293);
      EXPECT_NEAR(mean, valueAt(mte, P::MTE, T), 1e-8 * mean) << T;
    }
    const double cte = valueAt(set(P::CTE, o), P::CTE, 293);
    EXPECT_NEAR(cte, valueAt(mte, P::MTE, 293), 1e-8 * cte);
    if (o == 0) continue;
    for (double T : {293.0, TOP}) {
      EXPECT_GT(valueAt(set(P::DENSITY, o), P::DENSITY, T), valueAt(set(P::DENSITY, o - 1), P::DENSITY, T)) << T;
      EXPECT_LT(valueAt(set(P::CTE, o), P::CTE, T), valueAt(set(P::CTE, o - 1), P::CTE, T)) << T;
    }
  }
  for (int o = 0; o < (int)r.viscosity.size(); ++o) {
    SCOPED_TRACE(mpa(r.viscosity[o]));
    const BlockOfData& v = set(P::VISCOSITY, o);
    const double low = v.getTemperature(0);
    EXPECT_LT(valueAt(v, P::VISCOSITY, TOP), valueAt(v, P::VISCOSITY, low));
    if (o == 0) continue;
    for (double T : {low, TOP})
      EXPECT_GT(valueAt(v, P::VISCOSITY, T), valueAt(set(P::VISCOSITY, o - 1), P::VISCOSITY, T)) << T;
  }
}

}  // namespace Cyclohexane
}  // namespace OrganicHydrocarbonMixesTest
