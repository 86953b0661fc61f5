// The potassium chloride melts of zDefine2SaltMixP178 on (magnesium
// chloride first), for their tests: the sets of the 1981 energy-storage
// compilation beside the 1988 correlations, and the molten salts' density
// lines and conductances the handbook audit holds the melts to.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/SaltMix2P166_Support.h"

namespace SaltMix2P178Test {

using namespace SaltMix2P166Test;

/// Expects the thermal conductivities and vapour pressures of the run to be
/// the 1981 compilation's on exactly the records listed: its reference and
/// version code, a line of T for the conductivity and an Arrhenius line for
/// the pressure, every set of one property noted with one text, the two
/// properties' notes differing (an uncertainty; for the pressure also the
/// method).
inline void expect1981Sets(const Mixtures& run, const std::set<long>& conductivityOn,
                           const std::set<long>& pressureOn) {
  const std::pair<int, const std::set<long>*> kinds[] = {{TC, &conductivityOn}, {VP, &pressureOn}};
  std::map<int, std::set<std::string>> notes;
  for (const auto& kind : kinds) {
    std::set<long> seen;
    for (long i = 0; i < run.count(); ++i) {
      const Material& m = run.record(i);
      const BlockOfData* d = isSeparator(m) ? nullptr : DataTest::dataSet(m, kind.first, LIQUID);
      if (!d) continue;
      SCOPED_TRACE(testing::Message() << m.getUniqueID() << ", property " << kind.first);
      seen.insert(m.getUniqueID());
      EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_4_1981.text(), str(d->getReference()));
      EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
      EXPECT_EQ(kind.first == TC ? EquationTypeEnums::POLYNOMINAL : EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS,
                d->getEquationType());
      EXPECT_EQ(1, degreeOf(*d));
      notes[kind.first].insert(str(d->getNote()));
    }
    EXPECT_EQ(*kind.second, seen) << "property " << kind.first;
  }
  for (const auto& n : notes) {
    EXPECT_EQ(1u, n.second.size()) << "property " << n.first;
    EXPECT_EQ(0u, n.second.count("")) << "property " << n.first;
  }
  if (notes[TC].size() == 1 && notes[VP].size() == 1) {
    EXPECT_NE(*notes[TC].begin(), *notes[VP].begin());
  }
}

/// Expects the heat capacities of the run to be the 1981 compilation's on
/// exactly the records listed, each with its specific heat: a constant of
/// its reference and version code on one range below the record's melting
/// point, both sets noted with one uncertainty and measured on one
/// neighbouring melt.
inline void expect1981HeatCapacities(const Mixtures& run, const std::set<long>& on) {
  std::set<long> seen;
  std::set<std::string> notes;
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    const BlockOfData* hc = isSeparator(m) ? nullptr : DataTest::dataSet(m, HCAP, LIQUID);
    if (!hc) continue;
    SCOPED_TRACE(m.getUniqueID());
    seen.insert(m.getUniqueID());
    const BlockOfData& sh = run.at(m.getUniqueID(), SPH, LIQUID);
    for (const BlockOfData* d : {hc, &sh}) {
      EXPECT_EQ(ReferencesSalts::NSRDS_61_PT_4_1981.text(), str(d->getReference()));
      EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d->getEquationType());
      EXPECT_EQ(0, degreeOf(*d));
      EXPECT_NE("", str(d->getComposition()));
      EXPECT_NE(str(m.getComposition()), str(d->getComposition()));
      notes.insert(str(d->getNote()));
    }
    EXPECT_EQ(str(hc->getNote()), str(sh.getNote()));
    if (m.getTmp() > 0) {
      EXPECT_LT(high(*hc), m.getTmp());
    }
  }
  EXPECT_EQ(on, seen);
  EXPECT_EQ(0u, notes.count(""));
}

/// Expects every thermal conductivity and heat capacity of the run to lie below its record's
/// density range and every vapour pressure above it.
inline void expect1981SetsOutsideTheDensityRanges(const Mixtures& run) {
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    const BlockOfData* rho = isSeparator(m) ? nullptr : DataTest::dataSet(m, RHO, LIQUID);
    if (!rho) continue;
    if (const BlockOfData* k = DataTest::dataSet(m, TC, LIQUID)) {
      EXPECT_LT(high(*k), low(*rho)) << m.getUniqueID();
    }
    if (const BlockOfData* q = DataTest::dataSet(m, VP, LIQUID)) {
      EXPECT_GT(low(*q), high(*rho)) << m.getUniqueID();
    }
    if (const BlockOfData* c = DataTest::dataSet(m, HCAP, LIQUID)) {
      EXPECT_LT(high(*c), low(*rho)) << m.getUniqueID();
    }
  }
}

/// Expects a melt the later revision added to carry that revision's version
/// on every set and its expansion noted as calculated from its estimated
/// density.
inline void expectRevisedMelt(const Mixtures& run, long uid) {
  SCOPED_TRACE(uid);
  DataTest::forEachDataSet(run.byId(uid), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr())) << p;
  });
  for (int p : {DLL, MTE, CTE}) {
    EXPECT_EQ(std::string(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY.text()) + ", " + estimated(),
              str(run.at(uid, p, LIQUID).getNote()))
        << p;
  }
}

/// Expects the pairs of the records listed to carry no base note: the
/// resistivity says only that it is the reciprocal, the conductivity
/// carries no note.
inline void expectPairsWithoutABaseNote(const Mixtures& run, const std::vector<long>& uids) {
  for (long uid : uids) {
    EXPECT_EQ("", str(run.at(uid, SIGMA, LIQUID).getNote())) << uid;
    EXPECT_EQ(str(ConstantsForEstimatedFrom::getResistivityFromConductivityNote(RES)),
              str(run.at(uid, RES, LIQUID).getNote()))
        << uid;
  }
}

/// Expects the expansion of a melt whose dL/L is a quadratic: dL/L 0 at x0
/// within 1e-9 and within `dllTolerance` of (rho(x0) / rho)^(1/3) - 1, the
/// coefficient still the quadratic derivative of the cubic (within 2e-4 of
/// the relation's slope, not the quadratic's derivative) and the mean
/// coefficient a quadratic too, within 2.4e-4 of the coefficient at x0.
inline void expectQuadraticExpansion(const Mixtures& run, long uid, double dllTolerance) {
  SCOPED_TRACE(uid);
  const BlockOfData& rho = run.at(uid, RHO, LIQUID);
  const BlockOfData& dll = run.at(uid, DLL, LIQUID);
  const BlockOfData& mte = run.at(uid, MTE, LIQUID);
  const BlockOfData& cte = run.at(uid, CTE, LIQUID);
  EXPECT_EQ(2, degreeOf(dll));
  EXPECT_EQ(2, degreeOf(mte));
  EXPECT_EQ(2, degreeOf(cte));
  const double x0 = low(rho), x1 = high(rho), rho0 = valueAt(rho, RHO, x0);
  const auto expansion = [&](double T) { return std::cbrt(rho0 / valueAt(rho, RHO, T)) - 1; };
  EXPECT_NEAR(0.0, valueAt(dll, DLL, x0), 1e-9);
  EXPECT_NEAR(valueAt(cte, CTE, x0), valueAt(mte, MTE, x0), 2.4e-4 * valueAt(cte, CTE, x0));
  bool apart = false;
  for (int k = 1; k < 50; ++k) {
    const double T = x0 + (x1 - x0) * k / 50, h = 0.01;
    EXPECT_NEAR(expansion(T), valueAt(dll, DLL, T), dllTolerance) << T << " K";
    const double slope = (expansion(T + h) - expansion(T - h)) / (2 * h);
    EXPECT_NEAR(slope, valueAt(cte, CTE, T), 2e-4 * slope) << T << " K";
    const double quadratic = (valueAt(dll, DLL, T + h) - valueAt(dll, DLL, T - h)) / (2 * h);
    if (std::fabs(quadratic - valueAt(cte, CTE, T)) > 1e-9) apart = true;
  }
  EXPECT_TRUE(apart) << "the coefficient is the quadratic's derivative";
}

/// A molten salt's density line, rho = a + b T (g/cm3, T in K), from its
/// melting point (in brackets) up, extended a few tens of kelvin below it
/// within a mixture's range.
struct MeltLine {
  const char* formula;
  double a, b;
};
// KCl (1044 K) 1.51 g/cm3 at 1073 K; MgCl2 (987 K) 1.68 at 1000 K; MnCl2
// (923 K) 2.353 at its melting point, falling 4.3e-4 per K; NH4NO3
// (443 K) 1.43 at 450 K, falling 6.0e-4 per K; NaCl (1074 K) 1.56 at its
// melting point; NaBr (1020 K) 2.34 at its melting point; NaI (934 K)
// 2.741 at its melting point; Na2CO3 (1131 K)
// 1.97 at its melting point; NdCl3 (1032 K) 3.38 at its melting point,
// falling 7.7e-4 per K; PrCl3 (1059 K) 3.22 at its melting point, falling
// 7.6e-4 per K; PbCl2 (771 K) 4.80 at 873 K, falling 1.5e-3 per K.
const MeltLine MELT_LINES[] = {{"KCl", 2.1359, -5.831e-4},
                               {"MgCl2", 1.976, -3.02e-4},
                               {"MnCl2", 2.353 + 4.3e-4 * 923, -4.3e-4},
                               {"NH4NO3", 1.43 + 6.0e-4 * 450, -6.0e-4},
                               {"NaBr", 3.1748, -8.169e-4},
                               {"NaCl", 2.1389, -5.426e-4},
                               {"NaI", 3.6274, -9.491e-4},
                               {"Na2CO3", 2.4797, -4.487e-4},
                               {"NdCl3", 3.38 + 7.7e-4 * 1032, -7.7e-4},
                               {"PrCl3", 3.22 + 7.6e-4 * 1059, -7.6e-4},
                               {"PbCl2", 6.112, -1.5e-3}};

/// The density of a molten salt of MELT_LINES at T; 0 (and a failure) for
/// one without a line.
inline double meltDensity(const std::string& formula, double T) {
  for (const MeltLine& l : MELT_LINES)
    if (formula == l.formula) return l.a + l.b * T;
  ADD_FAILURE() << "no molten " << formula << " line";
  return 0;
}

/// The density of a melt of the record's two salts with their molar
/// volumes added.
inline double molarVolumesAdded(const Material& m, double T) {
  return molarVolumesAddedDensity(saltsOf(str(m.getFullName())), T, meltDensity);
}

}  // namespace SaltMix2P178Test
