// The alcohols from zDefineOrganicsHydrocarbonsP050 (the octanols) on, for
// their tests: the line's classes loaded together, the row an alcohol
// record of the 1973 review is checked by (identity, the vapour pressure's
// phase label, the heat-capacity figure), the checks every such record
// holds (one source and version code on every set, the heat capacity
// worked out from the figure and the specific heat from it and the
// record's own molecular weight) and the ends of a vapour-pressure curve.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/OrganicsHydrocarbonsP047_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace p050 {

using Alcohols::Identity;
using Alcohols::IN_AIR;
using Alcohols::LIQUID_PHASE;

/// The first of these classes and the last one of the line.
constexpr int FIRST = 50;
constexpr int LAST = 52;

/// The line's classes loaded together (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(FIRST, LAST); }

/// A record in append order: its identity, whether its vapour pressure is
/// labelled by the saturated liquid, the 1973 review's heat-capacity figure
/// (0: the record has none), whether all its sets are the review's (a
/// record with sets of other sources has its own checks) and its element
/// family.
struct Row {
  int position;
  Identity id;
  bool saturated;
  double heatCapacityFigure;  // cal/(mol K), before the 273 K to 298 K ratio
  bool reviewOnly = true;
  const char* family = "C H O";
};

/// Expects the identity of an alcohol record that names its element family
/// `family` (the C9 records mostly "H C O").
inline void expectIdentityIn(const Material& m, const Identity& a, const char* family) {
  EXPECT_EQ(family, str(m.getElementFamily()));
  Material same = m;
  same.setElementFamily("C H O");
  Alcohols::expectIdentity(same, a);
}

/// Expects a record as its row says: the identity with its family; for a record of the 1973
/// review alone also every set of that review with version 992, the vapour
/// pressure at the liquid slot under its label and every other liquid set
/// labelled "liquid", the heat capacity the figure times the review's ratio
/// and the specific heat that over the record's molecular weight, or
/// neither.
inline void expectReviewRecord(const Fluids& run, const Row& r) {
  SCOPED_TRACE(r.id.name);
  const Material& m = run.record(r.position);
  expectIdentityIn(m, r.id, r.family);
  if (!r.reviewOnly) return;
  DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << phase << "|" << o);
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1973), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(p == P::REFRACTIVE_INDEX_VS_T || p == P::REFRACTIVE_INDEX_VS_WL ? IN_AIR : LIQUID_PHASE, phase);
    if (phase == LIQUID_PHASE) {
      EXPECT_EQ(str(p == P::VAPOR_PRESSURE && r.saturated ? PhaseOrientationNames::SATURATED_LIQUID_PHASE
                                                          : PhaseOrientationNames::LIQUID_PHASE),
                run.phaseLabel(r.id.uid, p, phase));
    }
  });
  if (r.heatCapacityFigure == 0) {
    EXPECT_EQ(nullptr, run.find(r.id.uid, P::HEAT_CAPACITY, LIQUID_PHASE));
    EXPECT_EQ(nullptr, run.find(r.id.uid, P::SPECIFIC_HEAT, LIQUID_PHASE));
    return;
  }
  const BlockOfData& hc = run.at(r.id.uid, P::HEAT_CAPACITY, LIQUID_PHASE);
  const BlockOfData& sh = run.at(r.id.uid, P::SPECIFIC_HEAT, LIQUID_PHASE);
  EXPECT_TRUE(hc.isSinglePointData());
  EXPECT_TRUE(sh.isSinglePointData());
  const double cp = r.heatCapacityFigure * ReferencesThermo::PHYS_CHEM_REF_DATA_1973_Cp_273_298_RATIO;
  // A single value is stored as its text of nine digits.
  EXPECT_NEAR(cp, valueAt(hc, P::HEAT_CAPACITY, 293.15), 5e-9 * cp);
  EXPECT_NEAR(cp / m.getMolecularWeight(), valueAt(sh, P::SPECIFIC_HEAT, 293.15), 5e-9 * cp / m.getMolecularWeight());
}

/// The vapour pressure's breakpoints and what it gives at both ends and at
/// the boiling point, each within a range (mm Hg).
struct VapourEnds {
  long uid;
  double Tlo, Thi, Tbp;  // K
  double loMin, loMax, hiMin, hiMax, bpMin, bpMax;
};

inline void expectVapourEnds(const Fluids& run, const VapourEnds& v) {
  SCOPED_TRACE(v.uid);
  const BlockOfData& d = run.at(v.uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
  expectBreakpoints(d, {v.Tlo, v.Thi});
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
  const double lo = valueAt(d, P::VAPOR_PRESSURE, v.Tlo), hi = valueAt(d, P::VAPOR_PRESSURE, v.Thi),
               bp = valueAt(d, P::VAPOR_PRESSURE, v.Tbp);
  EXPECT_GE(lo, v.loMin);
  EXPECT_LE(lo, v.loMax);
  EXPECT_GE(hi, v.hiMin);
  EXPECT_LE(hi, v.hiMax);
  EXPECT_GE(bp, v.bpMin);
  EXPECT_LE(bp, v.bpMax);
}

/// A record's liquid density curve and the range its dL/L, CTE and MTE
/// share with it.
struct DensityRange {
  long uid;
  double lo, hi;
};

/// Expects the density, dL/L, CTE and MTE of the range's record to share
/// its breakpoints and the expansion to follow the density within
/// `dllTolerance` and `mteTolerance`.
inline void expectExpansionOnRange(const Fluids& run, const DensityRange& r, double dllTolerance,
                                   double mteTolerance) {
  SCOPED_TRACE(r.uid);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) expectBreakpoints(run.at(r.uid, p, LIQUID_PHASE), {r.lo, r.hi});
  Alcohols::expectExpansion(run.at(r.uid, P::DENSITY, LIQUID_PHASE), run.at(r.uid, P::DL_L, LIQUID_PHASE),
                            run.at(r.uid, P::CTE, LIQUID_PHASE), run.at(r.uid, P::MTE, LIQUID_PHASE), dllTolerance,
                            mteTolerance, 1e-13);
}

/// Expects each record's liquid density to be the one value at 293.15 K,
/// with no expansion beside it.
template <size_t N>
inline void expectSingleDensities(const Fluids& run, const std::pair<long, double> (&single)[N]) {
  for (const auto& d : single) {
    SCOPED_TRACE(d.first);
    const BlockOfData& rho = run.at(d.first, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(d.second, valueAt(rho, P::DENSITY, 293.15));
    for (int p : {P::DL_L, P::CTE, P::MTE}) EXPECT_EQ(nullptr, run.find(d.first, p, LIQUID_PHASE));
  }
}

/// The unique IDs of a class's materials.
inline std::vector<long> uidsOf(const Fluids& run) {
  std::vector<long> uids;
  for (long i = 0; i < run.end() - run.start(); ++i)
    if (run.record(i).getUniqueID() != -1) uids.push_back(run.record(i).getUniqueID());
  return uids;
}

/// Expects the supplied sets of the records `only` to run the handbook way:
/// liquid densities thin as they warm and the expansion grows, vapour
/// pressures rise, refractive indices fall with temperature and
/// wavelength.
inline void expectSuppliedTrends(const std::vector<long>& only) {
  using namespace HandbookCheck::Shorthand;
  const int RI = DefinePropNames::REFRACTIVE_INDEX_VS_T, RI_WL = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(DefinePropNames::VAPOR_PRESSURE, +1, 0, 1e4, {}, only);
  handbook().expectTrend(RI, -1, 0, 1e4, {}, only);
  handbook().expectTrend(RI_WL, -1, 0, 1e4, {}, only);
}

}  // namespace p050
}  // namespace OrganicsHydrocarbonsTest
