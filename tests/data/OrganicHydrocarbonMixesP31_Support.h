// The organic mixtures measured under pressure (zDefineOrganicHydrocarbonMixesP31):
// the class loaded alone, its records' unique IDs and names, the labels of
// their liquid isobars and the pressures of each property's isobars.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/HandbookCheckSupport.h"
#include "data/OrganicHydrocarbonMixesTestSupport.h"
#include "data/OrganicsHydrocarbonsTestSupport.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace OrganicHydrocarbonMixesTest {

/// The handbook run of one class of the line, loaded once (room for 200
/// records), records looked up by unique ID.
inline const HandbookCheck::Family& lineHandbook(int part) {
  return classHandbook(part);
}

/// Expects every set of a class, all of them its sources' own (none
/// supplied), to stay positive (dL/L apart, below its reference
/// temperature) and run the handbook way over its whole range: the liquid
/// thins and flows more easily as it warms, and expands more; `sets` in all.
inline void expectEverySetRunsTheHandbookWay(const HandbookCheck::Family& f, int sets) {
  using P = DefinePropNames;
  int supplied = 0;
  f.forEachSuppliedCurve({P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY},
                         [&](const Material&, int, int, int, const BlockOfData&) { ++supplied; });
  EXPECT_EQ(0, supplied);
  int seen = 0;
  for (long i = 0; i < f.size(); ++i) {
    const Material& m = f.materials()[(FXint)i];
    DataTest::forEachDataSet(m, [&](int p, int, int o, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << m.getUniqueID() << " " << p << " " << o);
      ++seen;
      const double direction = p == P::DENSITY || p == P::VISCOSITY ? -1 : 1;
      const double lo = d.getTemperature(0), hi = d.getTemperature(1);
      double last = FeAlloysTest::valueAt(d, p, lo);
      for (int k = 1; k <= 100; ++k) {
        const double v = FeAlloysTest::valueAt(d, p, lo + (hi - lo) * k / 100);
        if (p != P::DL_L) {
          EXPECT_GT(v, 0) << k;
        }
        EXPECT_GT(direction * (v - last), 0) << k;
        last = v;
      }
    });
  }
  EXPECT_EQ(sets, seen);
}

/// A compound of a mixture: its formula and the atoms of its elements
/// (element index, atoms in the formula).
struct Compound {
  const char* formula;
  std::vector<std::pair<int, int>> atoms;
  double molarMass() const {
    double m = 0;
    for (const auto& a : atoms) m += a.second * ElementTest::atomicWeights()[a.first];
    return m;
  }
};

/// Expects the composition text of `pct` mol % of a with b: each compound's
/// weight per cent from the molar masses of the element records, the mole
/// percentages as given, and the mean molecular weight.
inline void expectMixtureComposition(const std::string& text, const Compound& a, int pct, const Compound& b) {
  const double ma = pct * a.molarMass(), mb = (100 - pct) * b.molarMass();
  const std::string A = std::string("CC(") + a.formula + ")CC", B = std::string("CC(") + b.formula + ")CC";
  const size_t comma = text.find(" " + A + ", ");
  ASSERT_NE(std::string::npos, comma) << text;
  EXPECT_NEAR(100 * ma / (ma + mb), std::stod(text.substr(0, comma)), 0.006) << text;
  const std::string moles =
      " or " + std::to_string(pct) + " " + A + ", " + std::to_string(100 - pct) + " " + B + " (mol %), MW = ";
  const size_t at = text.find(moles);
  ASSERT_NE(std::string::npos, at) << text;
  EXPECT_NEAR((ma + mb) / 100, std::stod(text.substr(at + moles.size())), 0.006) << text;
}

/// Expects the composition text read from a mixture label of `pa` mol %
/// of a with b (the label's own percentages, whole or with one decimal):
/// the label's percentages, and the mean molecular weight of those.
inline void expectCompositionOfLabel(const std::string& text, const std::string& label, const Compound& a, double pa,
                                     const Compound& b) {
  const std::string moles = " or " + label + ", MW = ";
  const size_t at = text.find(moles);
  ASSERT_NE(std::string::npos, at) << text;
  EXPECT_NEAR((pa * a.molarMass() + (100 - pa) * b.molarMass()) / 100, std::stod(text.substr(at + moles.size())), 0.006)
      << text;
}

namespace Pressurised {

using ElementTest::str;
using FeAlloysTest::countSets;
using FeAlloysTest::valueAt;
using OrganicsHydrocarbonsTest::expectBreakpoints;
using OrganicsHydrocarbonsTest::expectExpansionOfDensity;
using P = DefinePropNames;

constexpr int PART = 31;
constexpr int RECORDS = 6;
constexpr int LIQUID_PHASE = 1;

/// The benzene + hexafluorobenzene mixture and the three dimethyl carbonate
/// + n-heptane mixtures.
constexpr long BENZENE_MIX = 17669;
constexpr long CARBONATE_MIXES[] = {17839, 17840, 17841};

/// The class loaded alone at index 40.
inline const Mixtures& run() { return classRun(PART, 40, RECORDS); }

/// A liquid set of a record at an orientation of its property.
inline const BlockOfData& isobar(long uid, int property, int o) { return run().at(uid, property, LIQUID_PHASE, o); }

/// The density and the three expansion quantities, in the order the records
/// hold them.
constexpr int DENSITY_LIKE[] = {P::DENSITY, P::DL_L, P::CTE, P::MTE};

/// Whether a property is one of the expansion quantities calculated from the
/// density.
inline bool isExpansion(int p) { return p == P::DL_L || p == P::CTE || p == P::MTE; }

/// The label of a liquid isobar: one atmosphere's own text at 0.1 MPa, the
/// pressure label of its text elsewhere.
inline std::string isobarLabel(double mpa) {
  if (mpa == 0.1) return str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  return str(UserLabels::getPressureMeasuredAtLabel((std::to_string((int)mpa) + " MPa").c_str()));
}

/// The note of an isobar: its label, the derivation on the expansion sets.
inline std::string isobarNote(double mpa, int p) {
  return isobarLabel(mpa) + (isExpansion(p) ? ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) : "");
}

/// The benzene mixture's density and expansion isobars, and its viscosity
/// isobars (MPa), orientation by orientation; from 100 MPa on they start at
/// 348 K, below it at 323 K, all end at 373.16 K.
const std::vector<double> BENZENE_DENSITY_MPA = {0.1, 25, 50, 75, 100, 150};
const std::vector<double> BENZENE_VISCOSITY_MPA = {0.1, 5,  10, 15, 20, 25, 30, 35,  40,  45, 50,
                                                   60,  70, 80, 90, 100, 110, 120, 130, 140, 150};
inline double benzeneLow(double mpa) { return mpa < 100 ? 323 : 348; }

/// The carbonate mixtures' isobars (MPa) and the end of each record's 1 MPa
/// isobar (the others end at 470 K); their first breakpoint.
const std::vector<double> CARBONATE_MPA = {1, 15, 30, 50};
constexpr double CARBONATE_FIRST_END[] = {450, 410, 430};
constexpr double CARBONATE_LOW[] = {270, 290, 290};

}  // namespace Pressurised

// The triethylamine composition series of the 1992 article (classes from
// zDefineOrganicHydrocarbonMixesP32 on): one composition per orientation,
// from the pure second compound to pure triethylamine, at one atmosphere.
namespace Triethylamine {

using Pressurised::expectBreakpoints;
using Pressurised::expectExpansionOfDensity;
using Pressurised::str;
using Pressurised::valueAt;
using P = DefinePropNames;

constexpr int LIQUID_PHASE = 1;

/// The five sets of one composition, in the order the records hold them.
constexpr int FIVE[] = {P::DENSITY, P::DL_L, P::MTE, P::CTE, P::VISCOSITY};

/// Triethylamine, the normal alkane of `carbons` carbons (isooctane has
/// the formula of n-octane) and n-butylamine.
inline Compound triethylamine() { return {"C6H15N", {{5, 6}, {0, 15}, {6, 1}}}; }
inline Compound alkane(int carbons) {
  static const char* formulas[] = {"", "", "", "", "C4H10", "C5H12", "C6H14", "C7H16", "C8H18"};
  return {formulas[carbons], {{5, carbons}, {0, 2 * carbons + 2}}};
}
inline Compound butylamine() { return {"C4H11N", {{5, 4}, {0, 11}, {6, 1}}}; }

/// The orientation label of `pct` mol % triethylamine with b, as a series
/// prints it; the pure compounds under their formulas.  Where both
/// compounds share a formula, `name` (b's name in words) tells them apart:
/// after each pure formula and at the end of each mixture label.
inline std::string labelWith(int pct, const Compound& b, const char* name = nullptr) {
  const std::string B = std::string("CC(") + b.formula + ")CC";
  if (pct == 0) return name ? B + " (" + name + ")" : B;
  if (pct == 100) return name ? "CC(C6H15N)CC (triethylamine)" : "CC(C6H15N)CC";
  return std::to_string(pct) + " CC(C6H15N)CC, " + std::to_string(100 - pct) + " " + B + " (mol %)" +
         (name ? std::string(" (triethylamine/") + name + ")" : "");
}
inline Compound hexylamine() { return {"C6H15N", {{5, 6}, {0, 15}, {6, 1}}}; }

/// Expects the composition text of a series' data set: a mixture's
/// compounds in weight and mole per cent, a pure compound's atoms with its
/// molecular weight.
inline void expectCompositionWith(const std::string& text, int pct, const Compound& b) {
  if (pct > 0 && pct < 100) return expectMixtureComposition(text, triethylamine(), pct, b);
  const Compound c = pct == 0 ? b : triethylamine();
  std::vector<IntermetallicsTest::Amount> amounts;
  for (const auto& a : c.atoms) amounts.push_back({a.first, (double)a.second});
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, amounts), text);
}

/// The note of a composition's set of property p at one atmosphere: the
/// extrapolation from 30 C to 20 C (on the density where `extrapolated`),
/// the derivation on the expansion sets, the viscometer.
inline std::string p817Note(int p, bool extrapolated) {
  std::string note = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  if (p != P::VISCOSITY && (p != P::DENSITY || extrapolated))
    note += ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C);
  if (Pressurised::isExpansion(p)) note += ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  return note + ", " + str(ReferencesInternationalJournalOfThermophysics::IJTP_P817_1992_VISCO_BASE_NOTE);
}

/// A triethylamine series of one record: its unique ID, the second
/// compound's name (as the full name ends) and formula, the CAS and EC
/// designations, the other names and the printed mole per cent of
/// triethylamine of each orientation.
struct Series {
  long uid;
  const char* name;
  Compound second;
  const char* cas;
  const char* ec;
  const char* otherNames;
  std::vector<int> pct;
  bool named = false;  // the labels end with the names in words
};

/// Expects the record of a series: its identity, no composition of its
/// own, five sets per composition, each one segment of the liquid.
inline void expectSeriesRecord(const Material& m, const Series& s) {
  SCOPED_TRACE(s.name);
  EXPECT_EQ(s.uid, m.getUniqueID());
  EXPECT_EQ(std::string("CC(C6H15N)CC - CC(") + s.second.formula + ")CC " + str(PhaseOrientationNames::MIXTURES) +
                " (triethylamine/" + s.name + ")",
            str(m.getFullName()));
  EXPECT_EQ(s.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(s.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(s.otherNames, str(m.getOtherNames()));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  // The compositions are the data sets'; the record has none.
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_DOUBLE_EQ(0, m.getMolecularWeight());
  const int n = (int)s.pct.size();
  EXPECT_EQ(5 * n, FeAlloysTest::countSets(m).curves);
  EXPECT_EQ(0, FeAlloysTest::countSets(m).singles);
  for (int p : FIVE) EXPECT_EQ(n, FeAlloysTest::countSets(m, p).curves) << p;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(LIQUID_PHASE, q) << p;
    EXPECT_LE(0, o) << p;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
  });
}

/// Expects every composition's five sets of a series: its label and
/// composition, the note of each (no extrapolation on the density of
/// orientation 6, as the article gives it), the article, dL/L and MTE from
/// 293 K, the viscosity from 303 K, version 982; nothing past the last.
inline void expectSeriesCompositions(const Mixtures& run, const Series& s) {
  for (int o = 0; o < (int)s.pct.size(); ++o) {
    for (int p : FIVE) {
      SCOPED_TRACE(testing::Message() << s.name << " " << s.pct[o] << " mol % " << p);
      const BlockOfData& d = run.at(s.uid, p, LIQUID_PHASE, o);
      EXPECT_EQ(labelWith(s.pct[o], s.second, s.named ? s.name : nullptr), run.orientationLabel(s.uid, p, LIQUID_PHASE, o));
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run.phaseLabel(s.uid, p, LIQUID_PHASE));
      expectCompositionWith(str(d.composition.getComposition()), s.pct[o], s.second);
      EXPECT_EQ(p817Note(p, o != 6), str(d.getNote()));
      EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P817_1992), str(d.getReference()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      EXPECT_EQ(p == P::VISCOSITY ? 9 : 0, (int)d.getEquationType());
      expectBreakpoints(d, {p == P::VISCOSITY ? 303.0 : 293.0, 313.16});
      EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    }
  }
  for (int p : FIVE) {
    EXPECT_EQ(nullptr, run.find(s.uid, p, LIQUID_PHASE, (int)s.pct.size())) << p;
    EXPECT_EQ(nullptr, run.find(s.uid, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run.find(s.uid, p, 0)) << p;
  }
}

/// Expects of every composition of a series: dL/L zero at 293 K, the CTE
/// its slope term by term (twice the x2 and once the x coefficient), each
/// expansion the one its density gives, the MTE its mean from 293 K.
inline void expectSeriesExpansion(const Mixtures& run, const Series& s) {
  for (int o = 0; o < (int)s.pct.size(); ++o) {
    SCOPED_TRACE(testing::Message() << s.name << " " << s.pct[o] << " mol %");
    const BlockOfData& dll = run.at(s.uid, P::DL_L, LIQUID_PHASE, o);
    const BlockOfData& cte = run.at(s.uid, P::CTE, LIQUID_PHASE, o);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 5e-12);
    for (double T : {295.0, 305.0, 313.16}) {
      const double h = 0.5;
      const double slope = (valueAt(dll, P::DL_L, T + h) - valueAt(dll, P::DL_L, T - h)) / (2 * h);
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), 1e-12) << T;
    }
    expectExpansionOfDensity(run.at(s.uid, P::DENSITY, LIQUID_PHASE, o), dll, cte,
                             run.at(s.uid, P::MTE, LIQUID_PHASE, o), {295, 300, 305, 313.16}, 0.005);
  }
}

/// Expects the pure triethylamine closing two series to hold the same texts
/// and composition.
inline void expectPureTriethylamineAlike(const Mixtures& a, const Series& sa, const Mixtures& b, const Series& sb) {
  for (int p : FIVE) {
    const BlockOfData& x = a.at(sa.uid, p, LIQUID_PHASE, (int)sa.pct.size() - 1);
    const BlockOfData& y = b.at(sb.uid, p, LIQUID_PHASE, (int)sb.pct.size() - 1);
    EXPECT_EQ(str(x.getEquation(0)), str(y.getEquation(0))) << p;
    EXPECT_EQ(str(x.getNote()), str(y.getNote())) << p;
    EXPECT_EQ(str(x.composition.getComposition()), str(y.composition.getComposition())) << p;
  }
}

}  // namespace Triethylamine
// The tributylamine viscosity series of the 1992 article (classes from
// zDefineOrganicHydrocarbonMixesP34 on): nine compositions, the viscosity
// alone.
namespace Tributylamine {

using Pressurised::str;
using P = DefinePropNames;

inline Compound tributylamine() { return {"C12H27N", {{5, 12}, {0, 27}, {6, 1}}}; }

/// A series: its record, the second compound's name and formula, the
/// designations and other names, and the printed mol % of tributylamine,
/// then of b, of each mixture.
struct Series {
  long uid;
  const char* name;
  Compound second;
  const char* cas;
  const char* ec;
  const char* otherNames;
  std::vector<const char*> mixtures;
};

/// Expects the record's identity and its nine viscosity sets alone.
inline void expectRecord(const Material& m, const Series& s) {
  SCOPED_TRACE(s.name);
  EXPECT_EQ(s.uid, m.getUniqueID());
  EXPECT_EQ(std::string("CC(C12H27N)CC - CC(") + s.second.formula + ")CC " + str(PhaseOrientationNames::MIXTURES) +
                " (tributylamine/" + s.name + ")",
            str(m.getFullName()));
  EXPECT_EQ(s.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(s.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(s.otherNames, str(m.getOtherNames()));
  EXPECT_EQ("C H N", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(9, FeAlloysTest::countSets(m).curves);
  EXPECT_EQ(9, FeAlloysTest::countSets(m, P::VISCOSITY).curves);
}

/// Expects each composition's viscosity set: its label, the composition
/// read from it, the note, the article, the range from 303 K and version
/// 982; nothing past orientation 8.
inline void expectViscosities(const Mixtures& run, const Series& s) {
  const Compound& b = s.second;
  for (int o = 0; o <= 8; ++o) {
    SCOPED_TRACE(testing::Message() << s.name << " " << o);
    const BlockOfData& d = run.at(s.uid, P::VISCOSITY, Triethylamine::LIQUID_PHASE, o);
    const std::string text = str(d.composition.getComposition());
    std::string label;
    if (o == 0 || o == 8) {
      const Compound c = o == 0 ? b : tributylamine();
      label = std::string("CC(") + c.formula + ")CC";
      std::vector<IntermetallicsTest::Amount> amounts;
      for (const auto& a : c.atoms) amounts.push_back({a.first, (double)a.second});
      EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, amounts), text);
    } else {
      const char* pa = s.mixtures[2 * (o - 1)];
      label = std::string(pa) + " CC(C12H27N)CC, " + s.mixtures[2 * o - 1] + " CC(" + b.formula + ")CC (mol %)";
      expectCompositionOfLabel(text, label, tributylamine(), std::stod(pa), b);
    }
    EXPECT_EQ(label, run.orientationLabel(s.uid, P::VISCOSITY, Triethylamine::LIQUID_PHASE, o));
    EXPECT_EQ(Triethylamine::p817Note(P::VISCOSITY, true), str(d.getNote()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P817_1992), str(d.getReference()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(9, (int)d.getEquationType());
    Pressurised::expectBreakpoints(d, {303, 313.16});
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(nullptr, run.find(s.uid, P::VISCOSITY, Triethylamine::LIQUID_PHASE, 9));
  EXPECT_EQ(nullptr, run.find(s.uid, P::VISCOSITY, Triethylamine::LIQUID_PHASE));
}

}  // namespace Tributylamine
}  // namespace OrganicHydrocarbonMixesTest
