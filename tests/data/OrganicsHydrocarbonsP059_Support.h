// The furans, ring ethers, dioxane and levulinates of
// zDefineOrganicsHydrocarbonsP059, for their tests: the class loaded on its
// own, its handbook audit, the unique IDs of its materials, the sources its
// sets cite and the relations its sets computed from other sets hold.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP056_Support.h"
#include "notes/References.h"

namespace OrganicsHydrocarbonsTest {
namespace p059 {

using Alcohols::Identity;

constexpr int PART = 59;
constexpr int RECORDS = 12;

/// The compounds' unique IDs in append order.
constexpr long DIHYDROFURAN = 17933, THF = 17111, METHYLFURAN = 18173, METHYL_THF = 18174, BENZOFURAN = 18175,
               ETHYLOXIRANE = 17931, DIOXANE = 17622, FURFURAL = 17656, FURFURYL_ALCOHOL = 17655,
               ETHYL_LEVULINATE = 17658, BUTYL_LEVULINATE = 17659;

/// The phase slots of these records: the solid, the liquid (with every
/// vapour pressure), the saturated liquid's density or the ideal gas, and
/// the saturated vapour.
constexpr int AT_SOLID = 0, AT_LIQUID = 1, AT_SATURATED_LIQUID = 2, AT_IDEAL_GAS = 2, AT_SATURATED_VAPOUR = 4;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(PART, 40, RECORDS); }

/// The class loaded with its family (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(PART, PART); }

/// The CAMEO Chemicals reference of record `record`, the prefix before its
/// address.
inline std::string cameo(int record) { return p057::cameo(record); }

/// The liquid's label of the refractive-index sets: the liquid and the
/// sodium D line.
inline std::string sodiumLineLiquid() {
  return str(PhaseOrientationNames::LIQUID_PHASE) + ", " +
         str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(
             ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM));
}

/// Expects the density set at `phase` and its dL/L, CTE and MTE to hold
/// the relations (dL/L within 3e-07 of the density's and zero at 293 K,
/// the CTE its slope, the MTE within 1e-04 of dL/L / (T - 293 K)), the
/// three to share the density's breakpoints, phase label and reference and
/// carry the note calculated from the density.
inline void expectExpansionOf(long uid, int phase) {
  SCOPED_TRACE(testing::Message() << uid << " phase " << phase);
  const Fluids& r = run();
  const BlockOfData& rho = r.at(uid, P::DENSITY, phase);
  Alcohols::expectExpansion(rho, r.at(uid, P::DL_L, phase), r.at(uid, P::CTE, phase), r.at(uid, P::MTE, phase), 3e-7,
                            1e-4, 1e-9);
  EXPECT_DOUBLE_EQ(0, r.at(uid, P::CTE, phase).getRefTemperatureK());
  for (int p : {P::DL_L, P::CTE, P::MTE}) {
    const BlockOfData& d = r.at(uid, p, phase);
    expectBreakpoints(d, {rho.getTemperature(0), rho.getTemperature(1)});
    EXPECT_EQ(r.phaseLabel(uid, P::DENSITY, phase), r.phaseLabel(uid, p, phase)) << p;
    EXPECT_EQ(str(rho.getReference()), str(d.getReference())) << p;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(d.getNote())) << p;
    EXPECT_EQ(str(rho.getAddEditHistoryVersionStr()), str(d.getAddEditHistoryVersionStr())) << p;
  }
}

/// Expects the specific heat at `phase` (orientation `o`, -1 for the phase
/// level) to be the heat capacity over `mw` and to share its breakpoints,
/// note and reference.
inline void expectSpecificHeatPair(long uid, int phase, double mw, double tolerance, int o = -1) {
  SCOPED_TRACE(testing::Message() << uid << " phase " << phase);
  const BlockOfData& hc = o < 0 ? run().at(uid, P::HEAT_CAPACITY, phase) : run().at(uid, P::HEAT_CAPACITY, phase, o);
  const BlockOfData& sh = o < 0 ? run().at(uid, P::SPECIFIC_HEAT, phase) : run().at(uid, P::SPECIFIC_HEAT, phase, o);
  Alcohols::expectSpecificHeatOf(hc, sh, mw, tolerance);
  std::vector<double> x;
  for (int i = 0; i <= hc.getNumOfEqu(); ++i) x.push_back(hc.getTemperature(i));
  expectBreakpoints(sh, x);
  EXPECT_EQ(str(hc.getNote()), str(sh.getNote()));
  EXPECT_EQ(str(hc.getReference()), str(sh.getReference()));
}

/// Expects the liquid's diffusivity to be k / (rho cp 4.184) of the
/// liquid's conductivity and specific heat and the saturated liquid's
/// density, within `tolerance`, with the notes of a calculated set.
inline void expectDiffusivityOfSaturatedLiquid(long uid, double tolerance) {
  SCOPED_TRACE(uid);
  const BlockOfData& a = run().at(uid, P::THERMAL_DIFFUSIVITY, AT_LIQUID);
  Alcohols::expectDiffusivityOf(a, run().at(uid, P::THERMAL_CONDUCTIVITY, AT_LIQUID), run().at(uid, P::DENSITY, AT_SATURATED_LIQUID),
                                run().at(uid, P::SPECIFIC_HEAT, AT_LIQUID), tolerance);
  EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, AT_LIQUID));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(a.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(a.getReference()));
}

}  // namespace p059
}  // namespace OrganicsHydrocarbonsTest
