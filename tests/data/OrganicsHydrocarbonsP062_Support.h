// The polyol esters of zDefineOrganicsHydrocarbonsP062 and the nitriles of
// zDefineOrganicsHydrocarbonsP065, for their tests: each class loaded alone
// and in its own handbook run, the pressure lists of their isobars, the
// label and texts an isobar carries, and the relations an expansion isobar
// family holds.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsP060_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"

namespace OrganicsHydrocarbonsTest {
namespace p062 {

/// Every set of both classes is of the liquid, at this phase slot.
constexpr int LIQUID_SLOT = 1;

/// zDefineOrganicsHydrocarbonsP062 loaded alone at index 40: the separator
/// and the two polyol esters.
constexpr long PEC5 = 17851, PEC7 = 17852;
inline const Fluids& run62() { return classRun(62, 40, 3); }

/// zDefineOrganicsHydrocarbonsP065 loaded alone at index 40: the separator,
/// acetonitrile and acrylonitrile.
constexpr long ACETONITRILE = 17157, ACRYLONITRILE = 1735;
inline const Fluids& run65() { return classRun(65, 40, 3); }

/// A class's handbook run of its own (the classes between them need not be
/// registered).
inline const HandbookCheck::Family& handbook(int part) { return lineHandbook(part, part); }

/// A list of isobar pressures, lowest first (MPa texts as the labels
/// print them): an entry's position is its orientation.
using Pressures = std::vector<std::string>;

// The polyol esters' lists: the density family of each ester, the
// tetraheptanoate's conductivity and the viscosity of both.
inline const Pressures PL5 = {"0.1", "10", "25", "35", "50"};
inline const Pressures PL6 = {"0.1", "10", "20", "30", "40", "50"};
inline const Pressures PL8 = {"0.1", "10", "20", "30", "40", "50", "60", "70"};
inline const Pressures PL28 = {"0.1", "2",  "4",  "6",  "8",  "10", "15", "20",  "25",  "30",  "35",  "40",  "45",  "50",
                               "55",  "60", "65", "70", "75", "80", "85", "90", "95", "100", "110", "120", "130", "140"};
// Acetonitrile's lists: the density family and the viscosity.
inline const Pressures PD = {"0.1", "20",  "40",  "60",  "80",  "100", "125", "150",
                             "175", "200", "250", "300", "350", "400", "450", "500"};
inline const Pressures PV = {"0.1", "5",   "10",  "20",  "30",  "40",  "50",  "60",  "70",  "80",
                             "90",  "100", "120", "140", "160", "180", "200", "220", "240", "260",
                             "280", "300", "325", "350", "375", "400", "425", "450", "475", "500"};

/// The orientation label of isobar o of a list: the one-atmosphere label
/// at orientation 0, "at" and the pressure from 1 on.
inline std::string label(const Pressures& list, int o) {
  return o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                : str(UserLabels::getPressureMeasuredAtLabel((list[o] + " MPa").c_str()));
}

/// What an isobar set carries besides its slot: note, reference, reference
/// temperature, fit, version and breakpoints.
struct IsobarTexts {
  std::string note, reference;
  double refT;
  EquationTypeEnums::EquationFitTypes fit;
  const char* version;
  double lo, hi;
};

/// Expects isobar o of a property of record `uid` at the liquid slot: the
/// liquid's phase label, orientation label `orientationLabel`, its
/// identifier, one segment and the texts.
inline void expectIsobar(const Fluids& run, long uid, int property, int o, const std::string& orientationLabel,
                         const IsobarTexts& t) {
  SCOPED_TRACE(testing::Message() << uid << "|" << property << "|" << LIQUID_SLOT << "|" << o);
  const BlockOfData* d = run.find(uid, property, LIQUID_SLOT, o);
  ASSERT_NE(nullptr, d);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(uid, property, LIQUID_SLOT));
  EXPECT_EQ(orientationLabel, run.orientationLabel(uid, property, LIQUID_SLOT, o));
  EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(property) + "|1|" + std::to_string(o),
            str(d->getDatasetUniqueIdentifierStr()));
  EXPECT_FALSE(d->isSinglePointData());
  expectBreakpoints(*d, {t.lo, t.hi});
  EXPECT_EQ(t.note, str(d->getNote()));
  EXPECT_EQ(t.reference, str(d->getReference()));
  EXPECT_DOUBLE_EQ(t.refT, d->getRefTemperatureK());
  EXPECT_EQ(t.fit, d->getEquationType());
  EXPECT_EQ(t.version, str(d->getAddEditHistoryVersionStr()));
  EXPECT_DOUBLE_EQ(1e10, d->RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
}

/// Expects the record's orientations of a property at the liquid slot to be
/// exactly 0 to count - 1, with no phase-level set beside them.
inline void expectOrientationsOnly(const Fluids& run, long uid, int property, int count) {
  SCOPED_TRACE(testing::Message() << uid << " property " << property);
  EXPECT_EQ(nullptr, run.find(uid, property, LIQUID_SLOT));
  for (int o = 0; o < count; ++o) EXPECT_NE(nullptr, run.find(uid, property, LIQUID_SLOT, o)) << o;
  EXPECT_EQ(nullptr, run.find(uid, property, LIQUID_SLOT, count));
}

/// Expects every set of a record to be of the liquid slot under the
/// liquid's label and the identifiers to be distinct; returns their count.
inline int expectLiquidSetsOnly(const Fluids& run, int position) {
  const Material& m = run.record(position);
  std::set<std::string> ids;
  int sets = 0;
  DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << phase << "|" << o);
    EXPECT_EQ(LIQUID_SLOT, phase);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), str(DataTest::phaseLabel(m, p, phase)));
    ids.insert(str(d.getDatasetUniqueIdentifierStr()));
    ++sets;
  });
  EXPECT_EQ((size_t)sets, ids.size());
  return sets;
}

/// Expects the expansion family of each pressure of a list to follow its
/// density isobar (see Alcohols::expectExpansion): dL/L within
/// `dllTolerance` of the density's, the CTE its slope, the MTE dL/L / (T -
/// 293 K) within `mteTolerance`; and the compressed liquid to be denser and
/// to expand less at the top of the range at each higher pressure.
inline void expectExpansionIsobars(const Fluids& run, long uid, const Pressures& list, double dllTolerance,
                                   double mteTolerance) {
  for (int o = 0; o < (int)list.size(); ++o) {
    SCOPED_TRACE(testing::Message() << uid << " at " << list[o] << " MPa");
    const BlockOfData& rho = run.at(uid, P::DENSITY, LIQUID_SLOT, o);
    Alcohols::expectExpansion(rho, run.at(uid, P::DL_L, LIQUID_SLOT, o), run.at(uid, P::CTE, LIQUID_SLOT, o),
                              run.at(uid, P::MTE, LIQUID_SLOT, o), dllTolerance, mteTolerance, 1e-10);
    if (o == 0) continue;
    const BlockOfData& before = run.at(uid, P::DENSITY, LIQUID_SLOT, o - 1);
    const double hi = rho.getTemperature(1);
    for (double T : {rho.getTemperature(0), 293.0, hi})
      EXPECT_GT(valueAt(rho, P::DENSITY, T), valueAt(before, P::DENSITY, T)) << T << " K";
    EXPECT_LT(valueAt(run.at(uid, P::DL_L, LIQUID_SLOT, o), P::DL_L, hi),
              valueAt(run.at(uid, P::DL_L, LIQUID_SLOT, o - 1), P::DL_L, hi));
  }
}

/// Expects each isobar of a property to lie above the one of the pressure
/// before over their common range (the viscosity and conductivity of a
/// compressed liquid).
inline void expectRisingWithPressure(const Fluids& run, long uid, int property, int count) {
  for (int o = 1; o < count; ++o) {
    const BlockOfData& d = run.at(uid, property, LIQUID_SLOT, o), &before = run.at(uid, property, LIQUID_SLOT, o - 1);
    const double lo = std::max(d.getTemperature(0), before.getTemperature(0)),
                 hi = std::min(d.getTemperature(1), before.getTemperature(1));
    for (int j = 0; j <= 10; ++j) {
      const double T = lo + (hi - lo) * j / 10;
      EXPECT_GT(valueAt(d, property, T), valueAt(before, property, T)) << uid << " " << property << " " << o << " at "
                                                                        << T << " K";
    }
  }
}

/// Expects the supplied sets of a class's records to run the handbook way
/// (see p060::expectSuppliedTrends) and its densities to fall, its
/// diffusivities and bulk moduli too, its expansion coefficients to rise
/// with temperature.
inline void expectSuppliedTrends(int part, const std::vector<long>& only) {
  using namespace HandbookCheck::Shorthand;
  using namespace OrganicsHydrocarbonsTest::Shorthand;
  const HandbookCheck::Family& h = handbook(part);
  for (int p : {DLL, CTE, MTE, VP, HC}) h.expectTrend(p, +1, 0, 1e4, {}, only);
  for (int p : {RHO, K, DIF, B, ST, VIS}) h.expectTrend(p, -1, 0, 1e4, {}, only);
}

}  // namespace p062
}  // namespace OrganicsHydrocarbonsTest
