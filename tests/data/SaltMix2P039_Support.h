// The mixtures from zDefine2SaltMixP039 on (aluminium halides, alumina,
// arsenic sulfide, boron oxide and barium halides), for their tests: what
// each record holds, which sets are estimated, by which source and version,
// the sets measured on a neighbouring melt, the separators between the
// groups, the eutectic melts and a table of values worked from the texts.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/SaltMix2P027_Support.h"

namespace SaltMix2P039Test {

using namespace SaltMix2P027Test;

/// What a record holds: "D" density with its three expansion curves, "K"
/// thermal conductivity, "P" the resistivity and conductivity pair, "V"
/// viscosity, "Q" vapour pressure, "S" surface tension, "R" the solid's
/// density at room temperature, in that order; "-" for a separator.
inline std::string holdsAll(const Material& m) {
  if (isSeparator(m)) return "-";
  std::string s;
  const std::pair<int, char> letters[] = {{RHO, 'D'}, {TC, 'K'}, {RES, 'P'}, {VIS, 'V'}, {VP, 'Q'}, {ST, 'S'}};
  for (const auto& l : letters)
    if (DataTest::dataSet(m, l.first, LIQUID)) s += l.second;
  if (DataTest::dataSet(m, RHO, SOLID)) s += "R";
  return s;
}

inline void expectHoldsAll(const Mixtures& run, const std::vector<std::string>& table) {
  ASSERT_EQ((long)table.size(), run.count());
  for (long i = 0; i < run.count(); ++i)
    EXPECT_EQ(table[(size_t)i], holdsAll(run.record(i))) << "record " << i << ", " << run.record(i).getUniqueID();
}

inline bool measuredOnNeighbour(const BlockOfData& d) { return !str(d.getComposition()).empty(); }

/// Expects the liquid sets of one property (for the pair its base note, the
/// conductivity's) to be noted as estimated from the neighbouring melts on
/// exactly the records `estimatedOn`, to carry another note (a method of
/// measurement, an average) on exactly `otherNoteOn`, and no note
/// elsewhere; sets measured on a neighbouring melt are left to
/// expectMeasuredOn.
inline void expectNotedSets(const Mixtures& run, int property, const std::set<long>& estimatedOn,
                        const std::set<long>& otherNoteOn = {}) {
  std::set<long> seen;
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    const BlockOfData* d = isSeparator(m) ? nullptr : DataTest::dataSet(m, property == RES ? SIGMA : property, LIQUID);
    if (!d || measuredOnNeighbour(*d)) continue;
    const long uid = m.getUniqueID();
    const std::string note = str(d->getNote());
    SCOPED_TRACE(testing::Message() << uid << ", property " << property << ": " << note);
    seen.insert(uid);
    if (estimatedOn.count(uid)) {
      EXPECT_EQ(estimated(), note);
    } else if (otherNoteOn.count(uid)) {
      EXPECT_NE("", note);
      EXPECT_NE(estimated(), note);
    } else {
      EXPECT_EQ("", note);
    }
  }
  for (long uid : estimatedOn) EXPECT_EQ(1u, seen.count(uid)) << uid << " has no property " << property;
  for (long uid : otherNoteOn) EXPECT_EQ(1u, seen.count(uid)) << uid << " has no property " << property;
}

/// A set measured on a neighbouring melt: the record, the property (RES for
/// the pair), the mol % of the first salt of the melt measured, whether its
/// note names that melt ("data for ...") or only the method, and the mol %
/// of the second salt where the name printed does not make up 100 with the
/// first (-1 otherwise; the composition then gives both in proportion).
struct MeasuredOn {
  long uid;
  int property;
  double firstSalt;
  bool named;
  double secondSalt = -1;
};

/// Expects exactly the sets listed (both of a pair) to carry the
/// composition of a melt of the record's two salts at the mol % listed, the
/// named ones to name it in their notes; every other set carries none, and
/// each record keeps the composition of its own name.
inline void expectMeasuredOn(const Mixtures& run, const std::vector<MeasuredOn>& measured) {
  size_t expected = 0, seen = 0;
  for (const MeasuredOn& x : measured) expected += x.property == RES ? 2 : 1;
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (isSeparator(m)) continue;
    const long uid = m.getUniqueID();
    SCOPED_TRACE(uid);
    const std::vector<Salt> own = saltsOf(str(m.getFullName()));
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      const MeasuredOn* listed = nullptr;
      for (const MeasuredOn& x : measured)
        if (x.uid == uid && x.property == (p == SIGMA ? RES : p)) listed = &x;
      if (!listed) {
        EXPECT_EQ("", str(d.getComposition())) << "property " << p;
        return;
      }
      ++seen;
      const std::map<std::string, double> moles = listBefore(str(d.getComposition()), " (mol %)");
      ASSERT_EQ(2u, moles.size()) << str(d.getComposition());
      const std::vector<Salt> printed = {
          {listed->firstSalt, own.at(0).formula},
          {listed->secondSalt < 0 ? 100 - listed->firstSalt : listed->secondSalt, own.at(1).formula}};
      for (size_t k = 0; k < printed.size(); ++k) {
        double tolerance = 0;
        const double expected = molPercentAsComposed(printed, k, &tolerance);
        EXPECT_NEAR(expected, moles.at(printed[k].formula), tolerance);
      }
      if (listed->firstSalt != own.at(0).molPercent) {
        EXPECT_NE(str(m.getComposition()), str(d.getComposition()));
      }
      const std::string note = str(d.getNote());
      EXPECT_EQ(listed->named, note.rfind("data for ", 0) == 0) << note;
      if (listed->named) expectMeasuredOnNeighbour(m, d);
    });
  }
  EXPECT_EQ(expected, seen);
}

/// Expects the stored sets of a run to carry these version codes, this many
/// each, and these references (by their source's short name; "2013 report"
/// for the national-laboratory report), this many each.
inline void expectVersionsAndSources(const Mixtures& run, const std::map<std::string, int>& versions,
                                     const std::map<std::string, int>& sources) {
  const std::map<std::string, std::string> shortNames = {
      {ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text(), "1988"},
      {ReferencesSalts::NSRDS_61_PT_4_1981.text(), "1981"},
      {std::string(ReferencesSalts::NSRDS_61_PT_4_1981.text()) + NoteAndReference::getReferenceSeparator().text() +
           ReferencesSalts::SEMSC_2014_TC_ERROR.text(),
       "1981+2014"},
      {ReferencesSalts::ET_AL_NSRDS_61_PT_4_1981.text(), "1981 with its authors"},
      {std::string(ReferencesSalts::ET_AL_NSRDS_61_PT_4_1981.text()) +
           NoteAndReference::getReferenceSeparator().text() + ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text(),
       "1981 with its authors+1988"},
      {ReferencesSalts::ET_AL_NSRDS_61_PT_2_1979.text(), "1979 with its authors"},
      {ReferencesSalts::PHYS_CHEM_REF_DATA_V5_Pt_2_1983.text(), "1983"},
      {std::string(ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text()) + NoteAndReference::getReferenceSeparator().text() +
           ReferencesSalts::PHYS_CHEM_REF_DATA_1988.text(),
       "1988+1988"},
      {ReferencesSalts::ZINC_BORATES_SURFACE_TENSION_1949.text(), "1949"}};
  std::map<std::string, int> v, s;
  for (long i = 0; i < run.count(); ++i)
    DataTest::forEachDataSet(run.record(i), [&](int, int, int, const BlockOfData& d) {
      ++v[str(d.getAddEditHistoryVersionStr())];
      const auto it = shortNames.find(str(d.getReference()));
      ++s[it != shortNames.end() ? it->second : fromReport2013(str(d.getReference())) ? "2013 report" : str(d.getReference())];
    });
  EXPECT_EQ(versions, v);
  EXPECT_EQ(sources, s);
}

/// Expects a separator before every change of the salt pair within a run
/// and none inside a group, each separator's element family to start with
/// the SALTS tag and to name the two salts of the records on both sides,
/// except the separators at `ownTexts`, whose texts are the compilation's
/// own (a formula cut short, or the tag alone).
inline void expectSeparatorsBetweenGroups(const Mixtures& run, const std::set<long>& ownTexts = {}) {
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (isSeparator(m)) {
      std::istringstream in(str(m.getElementFamily()));
      std::string tag;
      in >> tag;
      EXPECT_EQ(CompoStr::SALTS_FAMILY.text(), tag) << i;
      if (ownTexts.count(i)) continue;
      std::set<std::string> named;
      for (std::string w; in >> w;) named.insert(w);
      SCOPED_TRACE(str(m.getElementFamily()));
      for (long k : {i - 1, i + 1}) {
        if (k < 0 || k >= run.count()) continue;
        EXPECT_EQ(1u, named.count(firstSalt(run.record(k)))) << firstSalt(run.record(k));
        EXPECT_EQ(1u, named.count(secondSalt(run.record(k)))) << secondSalt(run.record(k));
      }
      continue;
    }
    if (i == 0 || isSeparator(run.record(i - 1))) continue;
    SCOPED_TRACE(m.getUniqueID());
    EXPECT_EQ(firstSalt(run.record(i - 1)), firstSalt(m));
    EXPECT_EQ(secondSalt(run.record(i - 1)), secondSalt(m));
  }
}

/// Expects the records listed to be eutectic melts melting at the given
/// temperature (degrees Celsius, stored in kelvin) and every other record
/// of the run to carry no melting point.
inline void expectEutectics(const Mixtures& run, const std::map<long, double>& celsius) {
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    const auto it = celsius.find(m.getUniqueID());
    SCOPED_TRACE(m.getUniqueID());
    if (isSeparator(m) || it == celsius.end()) {
      EXPECT_EQ(0.0, m.getTmp());
      continue;
    }
    EXPECT_NEAR(it->second + 273.15, m.getTmp(), 1e-9);
    EXPECT_EQ(eutecticNote(), str(m.getMaterialNote()));
  }
}

/// A value worked out from a set's text by hand: the record, property,
/// phase, temperature (K), value in the storage unit and relative tolerance
/// (the digits the value was worked to).
struct Worked {
  long uid;
  int property;
  int phase;
  double T;
  double value;
  double tolerance;
};

inline void expectWorkedValues(const Mixtures& run, const std::vector<Worked>& worked) {
  for (const Worked& w : worked) {
    const BlockOfData& d = run.at(w.uid, w.property, w.phase);
    EXPECT_NEAR(w.value, valueAt(d, w.property, w.T), w.tolerance * w.value)
        << w.uid << ", property " << w.property << " at " << w.T << " K";
  }
}

/// The checks every class of these mixtures shares: each record's
/// expansion as the compilation computed it from its density, within the
/// bounds it states (dL/L 0 at x0 within 5e-10, 6e-4 of the cube-root
/// relation, the mean coefficient within 4.1e-4).  The printed coefficient
/// is the dL/L's derivative term by term except on `printedApart`.
inline void expectExpansionAsPrinted(const Mixtures& run, const std::set<long>& printedApart = {}) {
  for (long i = 0; i < run.count(); ++i) {
    const Material& m = run.record(i);
    if (!isSeparator(m))
      expectExpansionAsComputed(m, printedApart.count(m.getUniqueID()) > 0, 5e-10, 6e-4, 4.1e-4);
  }
}

}  // namespace SaltMix2P039Test
