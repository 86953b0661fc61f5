// The intermetallic compound family, zDefineIntermetallicsAlloysP00 onwards,
// for its tests: a run of its classes loaded with the atomic weights of the
// element records, the identity and separator checks of its record tables,
// and the two-pass pairs (resistivity and conductivity, heat capacity and
// specific heat) that must come from one curve.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/ElementTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/HighEntropyAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/CompoStr.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace IntermetallicsTest {

using ElementTest::atomicWeights;
using ElementTest::str;
using FeAlloysTest::countSets;
// A separator: the break name, the element family some classes give it,
// and nothing else, as in the high-entropy alloy family.
using HighEntropyAlloysTest::expectSeparator;

/// Names of the family's classes first to last
/// ("zDefineIntermetallicsAlloysP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineIntermetallicsAlloysP", first, last, 2);
}

/// One element of a compound and its amount (atoms of the formula or at %),
/// as the high-entropy alloy family writes it.
using HighEntropyAlloysTest::Amount;

/// How a record's composition is written: by the builder with the
/// molecular weight, by the builder without it, or as a literal.
enum class Compo { WITH_MW, AT, LITERAL };

/// The composition text the builder makes of the amounts with the atomic
/// weights of the element records.
inline std::string compositionOf(Compo kind, const std::vector<Amount>& amounts) {
  if (kind != Compo::WITH_MW) return HighEntropyAlloysTest::compositionOf(amounts);
  std::vector<int> e;
  std::vector<double> n;
  for (const Amount& x : amounts) e.push_back(x.element), n.push_back(x.atPct);
  int count = (int)e.size();
  return str(CompoStr::getCompoStrWithMW_from_at(atomicWeights(), &count, e.data(), n.data()));
}

/// What a compound's record says of itself.
struct Identity {
  long uid;
  const char* fullName;
  const char* compoundName;
  const char* otherNames;
  const char* family;
  Compo compo;
  std::vector<Amount> composition;
  double meltingK = 0;  // 0: not given
  const char* literal = "";  // the composition of a Compo::LITERAL record
};

/// Expects the record to carry the identity; the fields no record of the
/// family's tables sets stay empty.
inline void expectIdentity(const Material& m, const Identity& id) {
  EXPECT_EQ(id.uid, m.getUniqueID());
  EXPECT_EQ(id.fullName, str(m.getFullName()));
  EXPECT_EQ(id.compoundName, str(m.getChemicalCompoundName()));
  EXPECT_EQ(id.otherNames, str(m.getOtherNames()));
  EXPECT_EQ(id.family, str(m.getElementFamily()));
  const std::string compo = id.compo == Compo::LITERAL ? id.literal : compositionOf(id.compo, id.composition);
  EXPECT_EQ(compo, str(m.getComposition()));
  EXPECT_EQ(std::string::npos, compo.find(CompoStr::COMPO_ERROR.text()));
  EXPECT_DOUBLE_EQ(id.meltingK, m.getTmp());
}

/// One record of a class in append order and the sets it holds; a
/// separator has the unique ID -1 and names only its element family.
struct Row {
  Identity id;
  int curves, singles;
};

/// Expects the run to hold exactly the records of the table, each with its
/// identity and numbers of curves and single values, and the class to
/// write `curves` and `singles` in all.
template <class Run>
void expectRecords(const Run& run, const std::vector<Row>& rows, int curves, int singles) {
  EXPECT_EQ(run.start() + (long)rows.size(), run.end());
  EXPECT_EQ(-1, run.materials()[(FXint)run.end()].getUniqueID());  // nothing written past them
  FeAlloysTest::SetCounts all;
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(testing::Message() << i + 1 << " " << rows[i].id.fullName);
    const Material& m = run.record((int)i);
    const FeAlloysTest::SetCounts n = countSets(m);
    if (rows[i].id.uid == -1) expectSeparator(m, rows[i].id.family);
    else expectIdentity(m, rows[i].id);
    EXPECT_EQ(rows[i].curves, n.curves);
    EXPECT_EQ(rows[i].singles, n.singles);
    all.curves += n.curves;
    all.singles += n.singles;
  }
  EXPECT_EQ(curves, all.curves);
  EXPECT_EQ(singles, all.singles);
}

/// Expects the two sets of a two-pass pair to hold one curve: the same
/// breakpoints, type, reference, labels and version, and the second's
/// texts those of the first followed by `suffix` (the record's molecular
/// weight for a specific heat, nothing for a conductivity).
inline void expectPair(const Material& m, int first, int second, int phase, int orientation,
                       const std::string& suffix) {
  SCOPED_TRACE(testing::Message() << str(m.getFullName()) << " " << first << "/" << second);
  const BlockOfData* a = DataTest::dataSet(m, first, phase, orientation);
  const BlockOfData* b = DataTest::dataSet(m, second, phase, orientation);
  ASSERT_TRUE(a && b);
  ASSERT_EQ(a->getNumOfEqu(), b->getNumOfEqu());
  EXPECT_EQ(a->getEquationType(), b->getEquationType());
  for (int k = 0; k <= a->getNumOfEqu(); ++k) EXPECT_EQ(a->getTemperature(k), b->getTemperature(k));
  for (int k = 0; k < a->getNumOfEqu(); ++k) EXPECT_EQ(str(a->getEquation(k)) + suffix, str(b->getEquation(k)));
  EXPECT_EQ(str(a->getReference()), str(b->getReference()));
  EXPECT_EQ(str(a->getAddEditHistoryVersionStr()), str(b->getAddEditHistoryVersionStr()));
  EXPECT_EQ(a->getRefTemperatureK(), b->getRefTemperatureK());
  EXPECT_EQ(str(DataTest::phaseLabel(m, first, phase)), str(DataTest::phaseLabel(m, second, phase)));
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Compounds : public WeightedClassRun {
 public:
  Compounds(int first, int last, long start, int records)
      : WeightedClassRun(classNames(first, last), start, records) {}

  /// The set's value at x, as the data sheet evaluates it.
  double value(long uid, int property, int phase, double x, int orientation = -1) const {
    return DataChecker::value(at(uid, property, phase, orientation), property, x);
  }
  std::string note(long uid, int property, int phase, int orientation = -1) const {
    return str(at(uid, property, phase, orientation).getNote());
  }
  std::string reference(long uid, int property, int phase, int orientation = -1) const {
    return str(at(uid, property, phase, orientation).getReference());
  }
};

/// Expects the record `uid` of the run to carry the material note `text`
/// and every other record none.
template <class Run>
void expectOnlyMaterialNote(const Run& run, long uid, const std::string& text) {
  for (int i = 0; i < run.records(); ++i) {
    const Material& m = run.record(i);
    EXPECT_EQ(m.getUniqueID() == uid ? text : "", str(m.getMaterialNote())) << i;
  }
}

/// Expects a compound given along two axes (a-axis at orientation 1, c-axis
/// at 2, the polycrystal at 0, as a tetragonal or hexagonal cell has them)
/// to hold its polycrystal at (2a + c) / 3 in dL/L, CTE and mean
/// coefficient, from the first breakpoint of its polycrystal dL/L to the
/// last and at `inner`.
template <class Run>
void expectPolycrystalOfTwoAxes(const Run& run, long uid, double inner) {
  const BlockOfData& poly = run.at(uid, DefinePropNames::DL_L, 0, 0);
  const char* labels[] = {"polycrystal", "a-axis", "c-axis"};
  for (int p : {DefinePropNames::DL_L, DefinePropNames::CTE, DefinePropNames::MTE}) {
    for (int o = 0; o < 3; ++o) EXPECT_EQ(labels[o], run.orientationLabel(uid, p, 0, o)) << uid << " " << p;
    for (double T : {poly.getTemperature(0), inner, poly.getTemperature(poly.getNumOfEqu())}) {
      const double mean = (2 * run.value(uid, p, 0, T, 1) + run.value(uid, p, 0, T, 2)) / 3;
      EXPECT_NEAR(mean, run.value(uid, p, 0, T, 0), 1e-3 * std::fabs(mean) + 1e-12) << uid << " " << p << " " << T;
    }
  }
}

/// The aluminides (zDefineIntermetallicsAlloysP00), loaded at an index away
/// from 0.
inline const Compounds& aluminides() { static const Compounds c(0, 0, 40, 15); return c; }

/// The nickel and titanium aluminides and their neighbours
/// (zDefineIntermetallicsAlloysP01), loaded at an index away from 0.
inline const Compounds& nickelAndTitaniumAluminides() { static const Compounds c(1, 1, 60, 8); return c; }

/// The TiAl- and Ti3Al-base alloys (zDefineIntermetallicsAlloysP02), loaded
/// at an index away from 0.
inline const Compounds& titaniumAluminideAlloys() { static const Compounds c(2, 2, 80, 8); return c; }

}  // namespace IntermetallicsTest
