// The nylon and polyimide family, zDefineNylonsPolyamidesP00 onwards, for its
// tests: runs of its classes loaded once with the atomic weights of the
// element records, the identity of its records, the repeat-unit
// compositions and the checks of its separators and of an Aurum grade's
// expansion block.  Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/ElementTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/RecordLookups.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/CompoStr.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace NylonsTest {

using ElementTest::atomicWeights;
using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;

/// Names of the family's classes first to last ("zDefineNylonsPolyamidesP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineNylonsPolyamidesP", first, last, 2);
}

/// The family tag of every record of the family, separators included.
inline const char* family() { return "C"; }

/// The atoms of a repeat unit of carbon, hydrogen, nitrogen and oxygen.
struct RepeatUnit {
  double c, h, n, o;
};

/// The composition text a repeat unit gets from the atomic weights, its
/// molecular weight at the end.
inline std::string repeatUnitComposition(const RepeatUnit& u) {
  int elements[] = {5, 0, 6, 7};
  double atoms[] = {u.c, u.h, u.n, u.o};
  int count = 4;
  return str(CompoStr::getCompoStrWithMW_from_at(atomicWeights(), &count, elements, atoms));
}

/// The molecular weight of a repeat unit from the atomic weights.
inline double repeatUnitWeight(const RepeatUnit& u) {
  const double* w = atomicWeights();
  return u.c * w[5] + u.h * w[0] + u.n * w[6] + u.o * w[7];
}

/// What a record says of itself; the temperatures in K, 0 when not given.
struct Identity {
  long uid;
  const char* fullName;
  const char* otherNames;
  const char* composition;  // nullptr: made from the repeat unit
  RepeatUnit unit;
  double tg, tm, filler;
  int polymerType;
  const char* note;
};

/// Expects the record to carry the identity; a repeat-unit composition
/// brings its molecular weight (as the text prints it), any other none.
inline void expectIdentity(const Material& m, const Identity& id) {
  EXPECT_EQ(id.uid, m.getUniqueID());
  EXPECT_EQ(id.fullName, str(m.getFullName()));
  EXPECT_EQ(id.otherNames, str(m.getOtherNames()));
  EXPECT_EQ(family(), str(m.getElementFamily()));
  if (id.composition) {
    EXPECT_EQ(id.composition, str(m.getComposition()));
    EXPECT_EQ(0.0, m.getMolecularWeight());
  } else {
    EXPECT_EQ(repeatUnitComposition(id.unit), str(m.getComposition()));
    EXPECT_NEAR(repeatUnitWeight(id.unit), m.getMolecularWeight(), 0.01);
  }
  EXPECT_DOUBLE_EQ(id.tg, m.getTg());
  EXPECT_DOUBLE_EQ(id.tm, m.getTmp());
  EXPECT_EQ(id.filler, m.getFillerContentWtPct());
  EXPECT_EQ(id.polymerType, (int)m.getGenericPolymerType());
  EXPECT_EQ(id.note, str(m.getMaterialNote()));
}

/// Expects a separator record: the break name, the family tag (`tag`, where
/// a definition gives another, such as none) and nothing else.
inline void expectSeparator(const Material& m, const char* tag = family()) {
  EXPECT_TRUE(m.getFullName() == Material::BREAK_STRING) << str(m.getFullName());
  EXPECT_EQ(tag, str(m.getElementFamily()));
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0, DataTest::countDataSets(m));
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Nylons : public WeightedClassRun {
 public:
  Nylons(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The generic nylons, polyimide, polyamide 12 and the first Aurum grades
/// (zDefineNylonsPolyamidesP00), loaded at an index away from 0.
inline const Nylons& genericNylons() { static const Nylons n(0, 0, 40, 11); return n; }

/// Expects an Aurum grade's expansion block: in each of the three
/// orientations dL/L = a (T - 293), mean coefficient and coefficient a, the
/// dL/L and mean sets referred to 293 K and the coefficient to 0, from 293 K
/// to `top`; the third orientation's a is (a0 + 2 a1) / 3.  The density set
/// is the room-temperature density over (1 + dL/L)^3 of the weighted average.
template <class Run>
void expectAurumExpansion(const Run& run, long uid, double top, double a0, double a1, double density) {
  using P = DefinePropNames;
  const double a[] = {a0, a1, (a0 + 2 * a1) / 3};
  for (int o = 0; o < 3; ++o) {
    SCOPED_TRACE(testing::Message() << "orientation " << o);
    const BlockOfData& dll = run.at(uid, P::DL_L, 0, o);
    const BlockOfData& mte = run.at(uid, P::MTE, 0, o);
    const BlockOfData& cte = run.at(uid, P::CTE, 0, o);
    for (const BlockOfData* d : {&dll, &mte, &cte}) {
      EXPECT_EQ(1, d->getNumOfEqu());
      EXPECT_EQ(293, d->getTemperature(0));
      EXPECT_EQ(top, d->getTemperature(1));
      EXPECT_EQ(str(dll.getReference()), str(d->getReference()));
    }
    EXPECT_EQ(293, dll.getRefTemperatureK());
    EXPECT_EQ(293, mte.getRefTemperatureK());
    EXPECT_EQ(0, cte.getRefTemperatureK());
    EXPECT_EQ(run.orientationLabel(uid, P::DL_L, 0, o), run.orientationLabel(uid, P::MTE, 0, o));
    EXPECT_EQ(run.orientationLabel(uid, P::DL_L, 0, o), run.orientationLabel(uid, P::CTE, 0, o));
    EXPECT_NEAR(a[o], valueAt(mte, P::MTE, 350), 1e-13);
    EXPECT_NEAR(a[o], valueAt(cte, P::CTE, 350), 1e-13);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293), 1e-11);
    EXPECT_NEAR(a[o] * (top - 293), valueAt(dll, P::DL_L, top), 1e-10);
  }
  const BlockOfData& rho = run.at(uid, P::DENSITY, 0);
  EXPECT_EQ(nullptr, run.orientation(uid, P::DENSITY, 0, 0));
  EXPECT_NEAR(density, valueAt(rho, P::DENSITY, 293), 2e-5);
  for (double x = 293; x <= top; x += 10)
    EXPECT_NEAR(density / std::pow(1 + a[2] * (x - 293), 3), valueAt(rho, P::DENSITY, x), 1e-4) << x;
}

/// Expects the shear and bulk moduli of a grade's state to be E / (2 (1 + v))
/// and E / (3 (1 - 2 v)) of its elastic modulus (in `eOrientation`) and
/// Poisson's ratio at 293.15 K, v, G and K in `orientation`; the single
/// values are stored to seven digits.
template <class Run>
void expectModuliFollowEAndV(const Run& run, long uid, int eOrientation, int orientation) {
  using P = DefinePropNames;
  SCOPED_TRACE(testing::Message() << uid << " orientation " << eOrientation << " " << orientation);
  const auto at = [&](int property, int o) { return valueAt(run.at(uid, property, 0, o), property, 293.15); };
  const double e = at(P::ELASTIC_MODULUS, eOrientation), v = at(P::POISSONS_RATIO, orientation);
  EXPECT_NEAR(e / (2 * (1 + v)), at(P::SHEAR_MODULUS, orientation), 1e-6 * e);
  EXPECT_NEAR(e / (3 * (1 - 2 * v)), at(P::BULK_MODULUS, orientation), 1e-6 * e);
}

/// A grade's curves, single values and engineering stress-strain curves (-1:
/// not counted).
struct SetCountRow {
  long uid;
  int curves, singles, stressStrain;
};

/// Expects each row's counts, no phase holding both a phase-level set and
/// orientations, and `each` (when given) over every set of the row's grade;
/// returns the sets counted.
template <class Run>
int expectSetCounts(const Run& run, const std::vector<SetCountRow>& rows,
                    const std::function<void(long uid, int property, const BlockOfData&)>& each = nullptr) {
  using P = DefinePropNames;
  int total = 0;
  for (const SetCountRow& r : rows) {
    SCOPED_TRACE(r.uid);
    const auto n = countSets(run.byId(r.uid));
    EXPECT_EQ(r.curves, n.curves);
    EXPECT_EQ(r.singles, n.singles);
    if (r.stressStrain >= 0) {
      EXPECT_EQ(r.stressStrain, countSets(run.byId(r.uid), P::ENG_STRESS_ENG_STRAIN).curves);
    }
    total += n.curves + n.singles;
    DataTest::forEachDataSet(run.byId(r.uid), [&](int p, int q, int o, const BlockOfData& d) {
      if (o >= 0) {
        EXPECT_EQ(nullptr, run.find(r.uid, p, q, -1)) << p << " " << q;
      }
      if (each) each(r.uid, p, d);
    });
  }
  return total;
}

}  // namespace NylonsTest
