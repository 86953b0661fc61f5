// The graphite grades of zDefineCarbonsP04 onwards, for their tests: the
// family's class names, runs and record check (from the family header), the
// checks of a graphite grade and of its grain directions (with the grain,
// across it and their weighted average) and of the relations its sets
// follow.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/CarbidesTestSupport.h"
#include "data/CarbonsTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/Material.h"
#include "notes/ConstantsForCarbons.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "support/DataTestSupport.h"

namespace cb04 {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using P = DefinePropNames;

/// The family's class names and runs (see CarbonsTest).
using CarbonsTest::classNames;
using CarbonsTest::Carbons;

/// The family's check of one record (see CarbonsTest).
using CarbonsTest::expectCarbonRecord;

/// Expects a graphite grade of 99 % carbon or more: element family "C", the
/// composition "> 99 C (wt %)" and so no molecular weight.
inline void expectGraphite(const Material& m, long uid, const std::string& name, const std::string& note) {
  expectCarbonRecord(m, false);
  EXPECT_EQ(uid, m.getUniqueID());
  EXPECT_EQ(name, str(m.getFullName()));
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ("> 99 C (wt %)", str(m.getComposition()));
  EXPECT_EQ(0.0, m.getMolecularWeight());
  EXPECT_EQ(note, str(m.getMaterialNote()));
}

/// The direction text a note of a grain orientation begins with.
inline std::string directionText(const std::string& orientationLabel) {
  if (orientationLabel == str(ConstantsForCarbons::WEIGHTED_AVERAGE))
    return str(ConstantsForCarbons::WEIGHTED_AVE_OF_GRAIN_AND_CROSS_GRAIN);
  return orientationLabel;
}

/// Expects every orientation set of the record to be a grain direction whose
/// note begins with its direction text and holds the record's sample text;
/// the phase-level sets name the sample too.  A conductivity note ends with
/// the reciprocal wording, a resistivity note does not.  The properties in
/// `otherSource` come from another sample report and are left out.
inline void expectGrainNotes(const Material& m, const std::string& sample, const std::vector<int>& otherSource = {}) {
  const std::string with = str(ConstantsForCarbons::WITH_GRAIN), across = str(ConstantsForCarbons::CROSS_GRAIN),
                    average = str(ConstantsForCarbons::WEIGHTED_AVERAGE),
                    reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
    for (int o : otherSource)
      if (o == p) return;
    SCOPED_TRACE(str(m.getFullName()) + " property " + std::to_string(p) + " orientation " + std::to_string(r));
    const std::string note = str(d.note);
    EXPECT_NE(std::string::npos, note.find(sample)) << note;
    if (r < 0) return;
    const std::string label = str(DataTest::orientationLabel(m, p, q, r));
    EXPECT_TRUE(label == with || label == across || label == average) << label;
    EXPECT_EQ(0u, note.find(directionText(label))) << note;
    const bool endsReciprocal = note.size() > reciprocal.size() &&
                                note.compare(note.size() - reciprocal.size(), reciprocal.size(), reciprocal) == 0;
    EXPECT_EQ(p == P::ELECTRICAL_CONDUCTIVITY, endsReciprocal) << note;
  });
}

/// The orientation of a phase that carries a label (-1 when none does).
inline int orientationOf(const Material& m, int property, int phase, const std::string& label) {
  for (int r = 0; r < 64; ++r)
    if (DataTest::orientation(m, property, phase, r) && str(DataTest::orientationLabel(m, property, phase, r)) == label)
      return r;
  return -1;
}

/// Expects the weighted-average set of a property to be (with + 2 x across)
/// / 3 over the range the three share, within `tolerance` of the average.
inline void expectWeightedAverage(const Material& m, int property, double tolerance = 0.02) {
  const int w = orientationOf(m, property, 0, str(ConstantsForCarbons::WITH_GRAIN));
  const int a = orientationOf(m, property, 0, str(ConstantsForCarbons::CROSS_GRAIN));
  const int v = orientationOf(m, property, 0, str(ConstantsForCarbons::WEIGHTED_AVERAGE));
  ASSERT_TRUE(w >= 0 && a >= 0 && v >= 0) << str(m.getFullName()) << " property " << property;
  const BlockOfData& dw = *DataTest::dataSet(m, property, 0, w);
  const BlockOfData& da = *DataTest::dataSet(m, property, 0, a);
  const BlockOfData& dv = *DataTest::dataSet(m, property, 0, v);
  auto hi = [](const BlockOfData& d) { return d.getTemperature(d.getNumOfEqu()); };
  const double lo = std::fmax(dv.getTemperature(0), 293.0) + 30, top = std::fmin(hi(dv), std::fmin(hi(dw), hi(da)));
  double scale = 0;
  for (int k = 0; k <= 40; ++k) scale = std::fmax(scale, std::fabs(valueAt(dv, property, lo + (top - lo) * k / 40)));
  for (int k = 0; k <= 40; ++k) {
    const double x = lo + (top - lo) * k / 40;
    const double expected = (valueAt(dw, property, x) + 2 * valueAt(da, property, x)) / 3;
    EXPECT_NEAR(expected, valueAt(dv, property, x), tolerance * scale)
        << str(m.getFullName()) << " property " << property << " at " << x;
  }
}

/// Expects the phase-level density to be its 293 K value over the cube of
/// 1 + dL/L of the given expansion set, within 0.2 %.
inline void expectDensityFromExpansion(const BlockOfData& density, const BlockOfData& dll) {
  const double rho293 = valueAt(density, P::DENSITY, 293.0);
  const double lo = std::fmax(density.getTemperature(0), dll.getTemperature(0));
  const double hi = std::fmin(density.getTemperature(density.getNumOfEqu()), dll.getTemperature(dll.getNumOfEqu()));
  for (int k = 0; k <= 20; ++k) {
    const double x = lo + (hi - lo) * k / 20;
    EXPECT_NEAR(rho293 / std::pow(1 + valueAt(dll, P::DL_L, x), 3), valueAt(density, P::DENSITY, x), 2e-3 * rho293)
        << x;
  }
}

/// Expects the diffusivity to be k / (4.184 cp density) over its range.
inline void expectDiffusivityFromConductivity(const BlockOfData& diffusivity, const BlockOfData& k,
                                              const BlockOfData& cp, const BlockOfData& density,
                                              double tolerance = 0.03) {
  const double lo = diffusivity.getTemperature(0), hi = diffusivity.getTemperature(diffusivity.getNumOfEqu());
  for (int i = 0; i <= 30; ++i) {
    const double x = lo + (hi - lo) * i / 30;
    const double expected = valueAt(k, P::THERMAL_CONDUCTIVITY, x) /
                            (4.184 * valueAt(cp, P::SPECIFIC_HEAT, x) * valueAt(density, P::DENSITY, x));
    EXPECT_NEAR(expected, valueAt(diffusivity, P::THERMAL_DIFFUSIVITY, x), tolerance * expected) << x;
  }
}

/// Expects a resistivity and its conductivity twin at each orientation
/// label the resistivity has (phase level when it has none).
inline void expectResistivityPairs(const Material& m) {
  const Phase* ph = DataTest::phase(m, P::ELECTRICAL_RESISTIVITY, 0);
  ASSERT_NE(nullptr, ph) << str(m.getFullName());
  if (ph->getDataSet()) {
    CarbidesTest::expectResistivityPair(*ph->getDataSet(), *DataTest::dataSet(m, P::ELECTRICAL_CONDUCTIVITY, 0),
                                        false);
  }
  for (int r = 0; r < 64; ++r) {
    const BlockOfData* rho = DataTest::dataSet(m, P::ELECTRICAL_RESISTIVITY, 0, r);
    if (!rho) continue;
    const BlockOfData* sigma = DataTest::dataSet(m, P::ELECTRICAL_CONDUCTIVITY, 0, r);
    ASSERT_NE(nullptr, sigma) << r;
    EXPECT_EQ(str(DataTest::orientationLabel(m, P::ELECTRICAL_RESISTIVITY, 0, r)),
              str(DataTest::orientationLabel(m, P::ELECTRICAL_CONDUCTIVITY, 0, r)));
    CarbidesTest::expectResistivityPair(*rho, *sigma, false);
  }
}

/// The graphites of zDefineCarbonsP04, loaded at an index away from 0.
inline const Carbons& graphitesP04() { static const Carbons c(4, 4, 40, 5); return c; }

/// The graphites and fullerites of zDefineCarbonsP06, loaded at an index
/// away from 0.
inline const Carbons& graphitesP06() { static const Carbons c(6, 6, 55, 10); return c; }

/// Expects a fullerite's elastic constants: v = E / (2 G) - 1 and
/// B = E G / (3 (3 G - E)) over the range of the moduli.
inline void expectElasticConstantsFromEAndG(const Material& m) {
  const BlockOfData* e = DataTest::dataSet(m, P::ELASTIC_MODULUS, 0);
  const BlockOfData* g = DataTest::dataSet(m, P::SHEAR_MODULUS, 0);
  const BlockOfData* v = DataTest::dataSet(m, P::POISSONS_RATIO, 0);
  const BlockOfData* b = DataTest::dataSet(m, P::BULK_MODULUS, 0);
  ASSERT_TRUE(e && g && v && b) << str(m.getFullName());
  const double lo = e->getTemperature(0), hi = e->getTemperature(1);
  for (int k = 0; k <= 10; ++k) {
    const double x = lo + (hi - lo) * k / 10;
    const double E = valueAt(*e, P::ELASTIC_MODULUS, x), G = valueAt(*g, P::SHEAR_MODULUS, x);
    EXPECT_NEAR(E / (2 * G) - 1, valueAt(*v, P::POISSONS_RATIO, x), 1e-3) << str(m.getFullName()) << " " << x;
    EXPECT_NEAR(E * G / (3 * (3 * G - E)), valueAt(*b, P::BULK_MODULUS, x), 0.01 * E) << str(m.getFullName()) << " " << x;
  }
}

/// The cokes, coal, charcoals, anthracites and paste of zDefineCarbonsP07,
/// loaded at an index away from 0.
inline const Carbons& cokesP07() { static const Carbons c(7, 7, 45, 19); return c; }

/// Expects every conductivity set of the record to give the reciprocal of
/// its resistivity twin across the range.
inline void expectConductivityIsReciprocal(const Material& m) {
  DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& sigma) {
    if (p != P::ELECTRICAL_CONDUCTIVITY) return;
    const BlockOfData* rho = DataTest::dataSet(m, P::ELECTRICAL_RESISTIVITY, q, r);
    ASSERT_NE(nullptr, rho) << str(m.getFullName());
    const double lo = sigma.getTemperature(0), hi = sigma.getTemperature(sigma.getNumOfEqu());
    for (int k = 0; k <= 10; ++k) {
      const double x = lo + (hi - lo) * k / 10;
      const double res = valueAt(*rho, P::ELECTRICAL_RESISTIVITY, x);
      EXPECT_NEAR(1 / res, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, x), 1e-9 / res) << str(m.getFullName()) << " " << x;
    }
  });
}

/// The graphites of zDefineCarbonsP05, loaded at an index away from 0.
inline const Carbons& graphitesP05() { static const Carbons c(5, 5, 70, 5); return c; }

}  // namespace cb04
