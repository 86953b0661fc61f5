// The precious metal alloy family, zDefinePreciousMetalAlloysP00 onwards,
// for its tests: a run of its classes loaded away from index 0 with the
// atomic weights, the record table each class is held to (identity,
// solidus and liquidus, numbers of curves and single values), the pairs
// its resistivity and conductivity sets form, and the relations its
// expansion sets keep with the density and the linear expansion.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"
#include "data/HighEntropyAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/References.h"
#include "support/DataTestSupport.h"

namespace PreciousMetalAlloysTest {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::sameCurve;
using FeAlloysTest::valueAt;
using HighEntropyAlloysTest::expectSeparator;
using P = DefinePropNames;

/// Names of the family's classes first to last ("zDefinePreciousMetalAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefinePreciousMetalAlloysP", first, last, 2);
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Alloys : public WeightedClassRun {
 public:
  Alloys(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The handbook audit of the classes first to last (room for `records`),
/// records looked up by unique ID.
inline HandbookCheck::Family handbookFamily(int first, int last, long records) {
  return HandbookCheck::Family(classNames(first, last), records + 10, HandbookCheck::Family::BY_UNIQUE_ID,
                               ElementTest::atomicWeights());
}

/// Expects every case to agree with its handbook value (and to find its set).
template <size_t N>
void expectHandbookCases(const HandbookCheck::Family& family, const HandbookCheck::Case (&cases)[N]) {
  EXPECT_EQ((int)N, family.expectAgreeing(cases));
}

/// One record of a class in append order; a separator (unique ID -1) holds
/// its name and element family only.
struct Entry {
  long uid;
  const char* fullName;
  const char* family;
  double solidusK = 0, liquidusK = 0;  // 0: not set
  int curves = 0, singles = 0;
  bool noted = false;  // has a material note (its class test checks it)
  const char* otherNames = "";
  double meltingK = 0;  // 0: not set
};

/// Expects the run to hold exactly the entries, in order, every alloy with
/// a composition text in weight and atom per cent (a compound's with its
/// formula weight after them), and nothing after them.
inline void expectEntries(const Alloys& run, const std::vector<Entry>& entries) {
  EXPECT_EQ(run.start() + (long)entries.size(), run.end());
  EXPECT_EQ(-1, run.materials()[(FXint)run.end()].getUniqueID());
  size_t slot = 0;
  for (const Entry& e : entries) {
    const Material& m = run.record((int)slot);
    SCOPED_TRACE(testing::Message() << "slot +" << slot++ << " " << e.fullName);
    if (e.uid == -1) {
      expectSeparator(m, e.family);
      continue;
    }
    // The names and the note's presence, then the temperatures and the
    // numbers of sets, each as one row.
    using Names = std::tuple<long, std::string, std::string, std::string, bool>;
    EXPECT_EQ(Names(e.uid, e.fullName, e.family, e.otherNames, e.noted),
              Names(m.getUniqueID(), str(m.getFullName()), str(m.getElementFamily()), str(m.getOtherNames()),
                    !str(m.getMaterialNote()).empty()));
    using Numbers = std::tuple<double, double, double, int, int>;
    EXPECT_EQ(Numbers(e.meltingK, e.solidusK, e.liquidusK, e.curves, e.singles),
              Numbers(m.getTmp(), m.getTsol(), m.getTliq(), countSets(m).curves, countSets(m).singles));
    const std::string text = str(m.getComposition());
    const size_t weightPart = text.find(" (wt %) or "), atomPart = text.rfind("(at %)");
    EXPECT_NE(std::string::npos, weightPart) << text;
    // A compound's text ends in its formula weight, any other's in (at %).
    const size_t end = text.find(" g/mol") == std::string::npos ? text.size() : text.rfind(", MW = ");
    EXPECT_EQ(end - 6, atomPart) << text;
  }
}

/// Expects the resistivity set of the record at (phase, orientation) to be
/// followed by its conductivity pair: the same curve, reference, version,
/// labels and measured-on batch, the note the resistivity's with the
/// reciprocal's words after it, and values the reciprocal at 21 points.
inline void expectConductivityPair(const Alloys& run, long uid, int phase = 0, int orientation = -1) {
  SCOPED_TRACE(testing::Message() << uid << " phase " << phase << " orientation " << orientation);
  const BlockOfData* res = run.find(uid, P::ELECTRICAL_RESISTIVITY, phase, orientation);
  const BlockOfData* cond = run.find(uid, P::ELECTRICAL_CONDUCTIVITY, phase, orientation);
  ASSERT_NE(nullptr, res);
  ASSERT_NE(nullptr, cond);
  EXPECT_TRUE(sameCurve(*res, *cond));
  EXPECT_EQ(str(res->getReference()), str(cond->getReference()));
  EXPECT_EQ(str(res->getAddEditHistoryVersionStr()), str(cond->getAddEditHistoryVersionStr()));
  EXPECT_EQ(str(res->getComposition()), str(cond->getComposition()));
  EXPECT_EQ(run.phaseLabel(uid, P::ELECTRICAL_RESISTIVITY, phase),
            run.phaseLabel(uid, P::ELECTRICAL_CONDUCTIVITY, phase));
  if (orientation >= 0) {
    EXPECT_EQ(run.orientationLabel(uid, P::ELECTRICAL_RESISTIVITY, phase, orientation),
              run.orientationLabel(uid, P::ELECTRICAL_CONDUCTIVITY, phase, orientation));
  }
  const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
  const std::string note = str(res->getNote());
  EXPECT_EQ(note.empty() ? reciprocal : note + ", " + reciprocal, str(cond->getNote()));
  const double lo = res->getTemperature(0), hi = res->getTemperature(res->getNumOfEqu());
  for (int i = 0; i <= 20; ++i) {
    const double T = lo + (hi - lo) * i / 20;
    EXPECT_GT(valueAt(*res, P::ELECTRICAL_RESISTIVITY, T), 0) << T;
    EXPECT_NEAR(1.0, valueAt(*res, P::ELECTRICAL_RESISTIVITY, T) * valueAt(*cond, P::ELECTRICAL_CONDUCTIVITY, T), 1e-9)
        << T;
  }
}

/// Expects the expansion of the record's phase to follow from its linear
/// expansion, zero at its reference temperature t0: the mean coefficient
/// its quotient by T - t0, the coefficient its slope, and (where `density`)
/// the density the one at t0 over the cube of 1 + dL/L, each within
/// `tolerance` of its own value at 20 temperatures of the range.
inline void expectExpansionFromDlL(const Alloys& run, long uid, int phase, double tolerance, bool density) {
  SCOPED_TRACE(testing::Message() << uid << " phase " << phase);
  const BlockOfData& dll = run.at(uid, P::DL_L, phase);
  const BlockOfData& mte = run.at(uid, P::MTE, phase);
  const BlockOfData& cte = run.at(uid, P::CTE, phase);
  const double t0 = dll.getRefTemperatureK();
  EXPECT_EQ(t0, mte.getRefTemperatureK());
  EXPECT_EQ(0, cte.getRefTemperatureK());
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, t0), 1e-5);
  const double lo = dll.getTemperature(0), hi = dll.getTemperature(dll.getNumOfEqu());
  for (int p : {P::MTE, P::CTE}) {
    const BlockOfData& d = run.at(uid, p, phase);
    EXPECT_EQ(lo, d.getTemperature(0)) << p;
    EXPECT_EQ(hi, d.getTemperature(d.getNumOfEqu())) << p;
  }
  const BlockOfData& rho = run.at(uid, P::DENSITY, phase);
  for (int i = 1; i <= 20; ++i) {
    const double T = lo + (hi - lo) * i / 20;
    const double e = valueAt(dll, P::DL_L, T);
    EXPECT_NEAR(e / (T - t0), valueAt(mte, P::MTE, T), tolerance * valueAt(mte, P::MTE, T)) << T;
    const double slope = (valueAt(dll, P::DL_L, T) - valueAt(dll, P::DL_L, T - 0.5)) / 0.5;
    EXPECT_NEAR(slope, valueAt(cte, P::CTE, T - 0.25), tolerance * slope) << T;
    if (density) {
      EXPECT_NEAR(valueAt(rho, P::DENSITY, t0) / std::pow(1 + e, 3), valueAt(rho, P::DENSITY, T),
                  tolerance * valueAt(rho, P::DENSITY, T))
          << T;
    }
  }
}

/// Expects the record's thermal conductivity to be the disordered alloy's
/// (orientation 0 of the solid) with the 1978 review's base note naming
/// the residual resistivity (uohm-cm), which its resistivity shows at 1 K
/// within 5 %.
inline void expectResidualResistivityNoted(const Alloys& run, long uid, double residual) {
  SCOPED_TRACE(uid);
  EXPECT_EQ(nullptr, run.find(uid, P::THERMAL_CONDUCTIVITY, 0));
  const BlockOfData& k = run.at(uid, P::THERMAL_CONDUCTIVITY, 0, 0);
  EXPECT_EQ("disordered", run.orientationLabel(uid, P::THERMAL_CONDUCTIVITY, 0, 0));
  const std::string note = str(k.getNote());
  EXPECT_EQ(0u, note.find(str(References::TEN_BINARY_ALLOYS_TC_JPCRD_1978_BASE_NOTE)));
  std::ostringstream number;
  number << "residual resistivity = EE(" << residual << "^-6)EE ohm-cm";
  EXPECT_NE(std::string::npos, note.find(number.str())) << note;
  EXPECT_NEAR(residual * 1e-8, valueAt(run.at(uid, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 1),
              0.05 * residual * 1e-8);
}

}  // namespace PreciousMetalAlloysTest
