// The polyol ester and small amine class (zDefineOrganicsHydrocarbonsP063),
// for its tests: the class loaded alone, the handbook run of the class, the
// ester's isobar families (their pressures, ranges, notes, reference
// temperatures and fits) and the checks an isobar is held to; what an amine
// record says of itself, the texts of its sets and the relations its
// derived sets hold.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/IntermetallicsTestSupport.h"
#include "data/OrganicsHydrocarbonsP060_Support.h"
#include "data/OrganicsHydrocarbonsP066_Support.h"
#include "notes/References.h"

namespace OrganicsHydrocarbonsTest {
namespace p063 {

/// The records the class appends: the ester, the separator and the eight
/// amines.
constexpr int RECORDS = 10;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(63, 40, RECORDS); }

/// The class's handbook run (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(63, 63); }

constexpr long POE9 = 17853;
constexpr int POE_LIQUID = 1;

/// One isobar family of the ester: its property, pressures (MPa texts,
/// orientation 0 the one-atmosphere condition), the range of each
/// orientation, what the note adds after the label, the reference
/// temperature and the fit.
struct Series {
  int property;
  std::vector<std::string> pressures;
  std::vector<std::vector<double>> ranges;
  std::string tail;
  double refT;
  EquationTypeEnums::EquationFitTypes fit;
};

/// The label of orientation o of a family: one atmosphere at 0, else the
/// pressure label of its pressure text.
inline std::string isobarLabel(const Series& s, int o) {
  return o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                : str(UserLabels::getPressureMeasuredAtLabel((s.pressures[o] + " MPa").c_str()));
}

/// The pressure of orientation o of a family, MPa.
inline double pressureOf(const Series& s, int o) { return std::stod(s.pressures[o]); }

/// Expects every orientation of a family: its identifier, the liquid's phase
/// label, its label, the label and the family's tail as its note, the
/// report as reference, reference temperature, fit, version 990 and
/// breakpoints; and no orientation past the last nor a phase-level set.
inline void expectSeries(const Series& s) {
  SCOPED_TRACE(s.property);
  for (size_t o = 0; o < s.pressures.size(); ++o) {
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    const BlockOfData& d = run().at(POE9, s.property, POE_LIQUID, (int)o);
    EXPECT_EQ(std::to_string(POE9) + "|" + std::to_string(s.property) + "|1|" + std::to_string(o),
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(POE9, s.property, POE_LIQUID));
    EXPECT_EQ(isobarLabel(s, (int)o), run().orientationLabel(POE9, s.property, POE_LIQUID, (int)o));
    EXPECT_EQ(isobarLabel(s, (int)o) + s.tail, str(d.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::NIST_8263_2019), str(d.getReference()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.fit, d.getEquationType());
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.ranges[o]);
  }
  EXPECT_EQ(nullptr, run().find(POE9, s.property, POE_LIQUID, (int)s.pressures.size()));
  EXPECT_EQ(nullptr, run().find(POE9, s.property, POE_LIQUID));
}

/// The value of orientation o of a property of the ester at T.
inline double isobarAt(int property, int o, double T) {
  return valueAt(run().at(POE9, property, POE_LIQUID, o), property, T);
}

/// Expects the supplied sets of the records `only` to run the handbook way:
/// liquid densities (the saturated vapour's rise), conductivities,
/// diffusivities, bulk moduli, surface tensions and viscosities fall as
/// they warm, the expansion, vapour pressures and heat capacities rise.
inline void expectSuppliedTrends(const std::vector<long>& only) {
  using namespace HandbookCheck::Shorthand;
  using namespace OrganicsHydrocarbonsTest::Shorthand;
  handbook().forEachSuppliedCurve({RHO}, [&](const Material& m, int p, int phase, int o, const BlockOfData& d) {
    if (std::find(only.begin(), only.end(), m.getUniqueID()) == only.end()) return;
    const bool vapour = str(DataTest::phaseLabel(m, p, phase)) == str(PhaseOrientationNames::SATURATED_VAPOR_PHASE);
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 1; k <= 100; ++k) {
      const double a = valueAt(d, p, lo + (hi - lo) * (k - 1) / 100), b = valueAt(d, p, lo + (hi - lo) * k / 100);
      EXPECT_TRUE(vapour ? b > a : b < a) << m.getUniqueID() << " phase " << phase << " orientation " << o << " at "
                                          << lo + (hi - lo) * k / 100 << " K";
    }
  });
  handbook().expectTrend(K, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DIF, -1, 0, 1e4, {}, only);
  handbook().expectTrend(B, -1, 0, 1e4, {}, only);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, only);
  handbook().expectTrend(ST, -1, 0, 1e4, {}, only);
  handbook().expectTrend(VP, +1, 0, 1e4, {}, only);
  handbook().expectTrend(HC, +1, 0, 1e4, {}, only);
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, only);
}

/// What an amine record says of itself; a point of 0 is not set, a
/// critical temperature of 0 means no note.
struct Amine {
  int position;
  long uid;
  std::string name, cas, ec, other;
  std::vector<IntermetallicsTest::Amount> formula;
  double mw;        // g/mol, as the composition prints it
  double Tmp, Tbp;  // K
  double Tc, Pc;    // K, MPa
  int curves, singles;
};

/// Expects the amine's record: identity, the C H N family, the composition
/// the builder makes of its formula with the molecular weight it prints,
/// the critical-point note, the two points and its count of sets.
inline void expectAmine(const Amine& a) {
  SCOPED_TRACE(a.name);
  const Material& m = run().record(a.position);
  EXPECT_EQ(a.uid, m.getUniqueID());
  EXPECT_EQ(a.name, str(m.getFullName()));
  EXPECT_EQ(a.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(a.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(a.other, str(m.getOtherNames()));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, a.formula), str(m.getComposition()));
  EXPECT_NEAR(a.mw, m.getMolecularWeight(), 1e-9);
  EXPECT_EQ(a.Tc == 0 ? "" : str(UserLabels::getOrganicLiquidCriticalValuesLabel(a.Tc, a.Pc)), str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(a.Tmp, m.getTmp());
  EXPECT_DOUBLE_EQ(a.Tbp, m.getTbp());
  EXPECT_EQ(a.curves, countSets(m).curves);
  EXPECT_EQ(a.singles, countSets(m).singles);
}

/// The texts of the 1990 review of the nitrogen compounds, of its saturated
/// liquid and of the derivation from its density.
inline std::string review1990() { return str(ReferencesThermo::PHYS_CHEM_REF_DATA_1990_NITROGEN_COMPOUNDS); }
inline std::string saturatedLiquid() { return str(PhaseOrientationNames::SATURATED_LIQUID_PHASE); }
inline std::string fromDensity() { return str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY); }

/// What differs between the sets an amine takes from the 1990 review: the
/// phase of its density family and that family's breakpoints, the solid's
/// breakpoints and note, the saturated liquid's heat range, the ideal
/// gas's breakpoints and the vapour pressure's.
struct ReviewAmine {
  int densityPhase;
  std::vector<double> density, solid;
  std::string solidNote;
  std::vector<double> liquidHeat, idealGas, vapor;
};

/// The review's sets of an amine (p066::RingSet), in their order: the
/// density family, the heat capacities and specific heats of the solid,
/// the saturated liquid and the ideal gas, the vapour pressure.
inline std::vector<p066::RingSet> reviewSets(const ReviewAmine& a) {
  const EquationTypeEnums::EquationFitTypes POLY = EquationTypeEnums::POLYNOMINAL;
  const std::string SAT = saturatedLiquid(), R = review1990(), SOLID = str(PhaseOrientationNames::SOLID_PHASE);
  const std::string GAS = str(PhaseOrientationNames::IDEAL_GAS);
  const int d = a.densityPhase;
  return {
      {P::DENSITY, d, -1, SAT, "", R, 0, POLY, a.density},
      {P::DL_L, d, -1, SAT, fromDensity(), R, 293, POLY, a.density},
      {P::CTE, d, -1, SAT, fromDensity(), R, 0, POLY, a.density},
      {P::MTE, d, -1, SAT, fromDensity(), R, 293, POLY, a.density},
      {P::HEAT_CAPACITY, 0, -1, SOLID, a.solidNote, R, 0, POLY, a.solid},
      {P::HEAT_CAPACITY, 1, -1, SAT, "", R, 0, POLY, a.liquidHeat},
      {P::SPECIFIC_HEAT, 0, -1, SOLID, a.solidNote, R, 0, POLY, a.solid},
      {P::SPECIFIC_HEAT, 1, -1, SAT, "", R, 0, POLY, a.liquidHeat},
      {P::HEAT_CAPACITY, 2, 0, GAS, GAS, R, 0, POLY, a.idealGas},
      {P::SPECIFIC_HEAT, 2, 0, GAS, GAS, R, 0, POLY, a.idealGas},
      {P::VAPOR_PRESSURE, 1, -1, SAT, "", R, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, a.vapor},
  };
}

/// The gas's set of the 1973 study of the methylamines' mixtures: phase 2,
/// 293 K to `high`, the catalogue's equation `eqn`, with its note.
inline p066::RingSet gasSet1973(int property, double high, const std::string& note) {
  return {property, 2, -1, str(PhaseOrientationNames::GAS_PHASE), note, str(References::BCSJ_1973), 0,
          EquationTypeEnums::POLYNOMINAL, {293, high}};
}

/// The 1972 review's surface tension of the liquid on `range` with `note`.
inline p066::RingSet surfaceTension(const std::vector<double>& range, const std::string& note) {
  return {P::SURFACE_TENSION, 1, -1, str(PhaseOrientationNames::LIQUID_PHASE), note,
          str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), 0, EquationTypeEnums::POLYNOMINAL, range};
}

/// The note of the capillary-rise surface tensions.
inline std::string capillaryRise() { return str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD); }

/// Expects the amine's density family at `phase` to hold its relations:
/// dL/L the expansion of the density within `dll` (zero at 293 K), the CTE
/// its slope, the MTE dL/L / (T - 293 K) within `mte` (relative); and each
/// specific heat its heat capacity over the record's molecular weight.
inline void expectAmineRelations(long uid, int phase, double dll, double mte) {
  SCOPED_TRACE(uid);
  const BlockOfData &rho = run().at(uid, P::DENSITY, phase), &e = run().at(uid, P::DL_L, phase);
  const BlockOfData &cte = run().at(uid, P::CTE, phase), &mean = run().at(uid, P::MTE, phase);
  EXPECT_DOUBLE_EQ(293, e.getRefTemperatureK());
  EXPECT_DOUBLE_EQ(293, mean.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(e, P::DL_L, 293), 1e-9);
  for (double T : Alcohols::overRange(rho, 40)) {
    if (std::fabs(T - 293) < 0.5) continue;
    SCOPED_TRACE(testing::Message() << T << " K");
    const double d = valueAt(e, P::DL_L, T);
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), d, dll);
    // The slope within 2e-5 of itself: near the critical point the CTE's
    // terms cancel to a thousandth of their size.
    const double slope = (valueAt(e, P::DL_L, T + 0.01) - valueAt(e, P::DL_L, T - 0.01)) / 0.02;
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 2e-5 * std::fabs(slope));
    EXPECT_NEAR(d / (T - 293), valueAt(mean, P::MTE, T), mte * std::fabs(d / (T - 293)));
  }
  const double mw = run().byId(uid).getMolecularWeight();
  const struct {
    int phase, o;
  } HEATS[] = {{0, -1}, {1, -1}, {2, 0}};
  for (const auto& h : HEATS) {
    const BlockOfData* hc = run().find(uid, P::HEAT_CAPACITY, h.phase, h.o);
    const BlockOfData* sh = run().find(uid, P::SPECIFIC_HEAT, h.phase, h.o);
    if (!hc || !sh) continue;
    SCOPED_TRACE(h.phase);
    Alcohols::expectSpecificHeatOf(*hc, *sh, mw, 1e-8);
  }
}

}  // namespace p063
}  // namespace OrganicsHydrocarbonsTest
