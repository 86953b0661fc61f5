// The solder and fusible-alloy family, zDefineSoldersEtcP00 onwards, for its
// tests: a run of its classes loaded once with the atomic weights of the
// element records, its records and data sets by unique ID, and the
// compositions its records are built from.  Header only: the test folder
// builds its *Test.cpp files.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ElementTestSupport.h"
#include "data/FeAlloysTestSupport.h"
#include "data/WeightedClassRun.h"
#include "model/BlockOfData.h"
#include "model/CompoStr.h"
#include "model/Material.h"
#include "support/DataTestSupport.h"

namespace SoldersTest {

using ElementTest::atomicWeights;
using ElementTest::str;
using FeAlloysTest::countSets;

/// Element indices (atomic number - 1) the solders are made of.
constexpr int SN = 49;
constexpr int PB = 81;

/// Names of the family's classes first to last ("zDefineSoldersEtcP00" ...).
inline std::vector<std::string> classNames(int first, int last) {
  return DataTest::range("zDefineSoldersEtcP", first, last, 2);
}

/// One element of a composition and its amount (0 for the first: the balance).
struct Amount {
  int element;
  double amount;
};

/// The composition text the weight- or atom-per-cent builder makes of the
/// amounts with the element records' atomic weights.
inline std::string composition(bool weightPercent, std::vector<Amount> amounts) {
  std::vector<int> elements;
  std::vector<double> values;
  for (const Amount& a : amounts) {
    elements.push_back(a.element);
    values.push_back(a.amount);
  }
  int count = (int)amounts.size();
  return str(weightPercent ? CompoStr::getCompoStr_from_wt(atomicWeights(), &count, elements.data(), values.data())
                           : CompoStr::getCompoStr_from_at(atomicWeights(), &count, elements.data(), values.data()));
}
inline std::string byWeight(std::vector<Amount> amounts) { return composition(true, std::move(amounts)); }
inline std::string byAtoms(std::vector<Amount> amounts) { return composition(false, std::move(amounts)); }

/// Expects a separator record: the break name, the element family and
/// nothing else.
inline void expectSeparator(const Material& m, const std::string& family) {
  EXPECT_TRUE(m.getFullName() == Material::BREAK_STRING) << str(m.getFullName());
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0, DataTest::countDataSets(m));
}

/// A record of a class's append-order table: a separator (unique ID -1,
/// tagged with `family`) or a material with its identity, UNS designation
/// (nullptr: not checked), solidus, liquidus and numbers of curves and
/// single values.
struct RecordRow {
  long uid;
  const char* name;
  const char* family;
  std::string composition;
  const char* uns;
  double tsol, tliq;
  int curves, singles;
};

/// The curves, single values and separators of a run's table.
struct RecordTotals {
  int curves = 0, singles = 0, separators = 0;
};

/// Expects the run's records, from its first, to be the rows in order.
inline RecordTotals expectRecordRows(const WeightedClassRun& run, const std::vector<RecordRow>& rows) {
  RecordTotals t;
  for (size_t i = 0; i < rows.size(); ++i) {
    const RecordRow& r = rows[i];
    const Material& m = run.record((long)i);
    if (r.uid < 0) {
      expectSeparator(m, r.family);
      ++t.separators;
      continue;
    }
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.family, str(m.getElementFamily()));
    EXPECT_EQ(r.composition, str(m.getComposition()));
    if (r.uns) {
      EXPECT_EQ(r.uns, str(m.getMaterialStandard(MaterialStandardsEnums::UNS)));
    }
    EXPECT_EQ(r.tsol, m.getTsol());
    EXPECT_EQ(r.tliq, m.getTliq());
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
    t.curves += countSets(m).curves;
    t.singles += countSets(m).singles;
  }
  return t;
}

/// A run of the family's classes, first to last (see WeightedClassRun).
class Solders : public WeightedClassRun {
 public:
  Solders(int first, int last, long start, int records) : WeightedClassRun(classNames(first, last), start, records) {}
};

/// The tin-lead solders 5 Sn to 55 Sn (zDefineSoldersEtcP00), loaded at an
/// index away from 0.
inline const Solders& tinLead() { static const Solders s(0, 0, 40, 12); return s; }

/// The near-eutectic 60 Sn - 40 Pb (zDefineSoldersEtcP01), loaded at an
/// index away from 0.
inline const Solders& sixtyForty() { static const Solders s(1, 1, 60, 1); return s; }

/// The eutectic 63 Sn - 37 Pb, the tin-rich tin-lead solders and three
/// ternaries (zDefineSoldersEtcP02), loaded at an index away from 0.
inline const Solders& eutectic() { static const Solders s(2, 2, 80, 13); return s; }

/// The separator and the lead-free tin solders Castin, SAC305, Sn - 3.5 Ag
/// and Sn - 4 Ag (zDefineSoldersEtcP03), loaded at an index away from 0.
inline const Solders& leadFree() { static const Solders s(3, 3, 100, 5); return s; }

/// The tin-silver-copper solders Sn - 4.3 Ag - 0.2 Cu to SAC396
/// (zDefineSoldersEtcP04), loaded at an index away from 0.
inline const Solders& tinSilverCopper() { static const Solders s(4, 4, 120, 6); return s; }

/// The lead-free tin solders SAC387 to Sn - 1 Cu, the separator and the
/// lead-bismuth eutectic (zDefineSoldersEtcP05), loaded at an index away
/// from 0.
inline const Solders& leadFreeAndLeadBismuth() { static const Solders s(5, 5, 140, 10); return s; }

}  // namespace SoldersTest
