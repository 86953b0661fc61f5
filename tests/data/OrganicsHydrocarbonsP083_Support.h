// The iodo-, bromo- and chloro-compound class
// (zDefineOrganicsHydrocarbonsP083), for its tests: the class loaded alone,
// its handbook run, what a record says of itself, the slots, labels, notes,
// references, fits, breakpoints and version codes of its sets, and the
// trends its supplied sets keep.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP063_Support.h"
#include "data/OrganicsHydrocarbonsP085_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace OrganicsHydrocarbonsTest {
namespace p083 {

/// The records the class appends: the separator, the iodomethanes, the
/// iodoalkanes and iodobenzene; the separator and the two
/// bromochloromethanes; the separator and the three fluoroiodomethanes;
/// the separator, epichlorohydrin and the two chloroanilines; the separator
/// and CFC-11.
constexpr int RECORDS = 26;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(83, 40, RECORDS); }

/// The class's handbook run (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(83, 83); }

constexpr long CI4 = 18445, CH2I2 = 17608, CHI3 = 18444, CH3I = 17888, C2H5I = 17703, C3H7I_1 = 17707,
               C3H7I_2 = 17708, C4H9I = 17702, C5H11I = 17706, C6H5I = 17701, C6H13I = 17704, C9H19I = 17705,
               CBRCL3 = 17895, CH2BRCL = 17889, CF3I = 17239, CHF2I = 17891, CHFI2 = 17892, ECH = 17626,
               CHLOROANILINE_2 = 17570, CHLOROANILINE_3 = 17819, CFC_11 = 16279;

/// What a record says of itself; a point of 0 is not set.
struct Row {
  int position;
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* other;
  const char* family;
  std::vector<IntermetallicsTest::Amount> formula;  // element index, atoms, in the order given
  double mw;                                        // g/mol, as the composition prints it
  double Tmp, Tbp;                                  // K
  int curves, singles;
};

/// Expects the record's identity: names, designations, family, the
/// composition the builder makes of its formula with the molecular weight
/// it prints, the two points and its count of sets; no material note
/// (trifluoroiodomethane's is checked on its own).
inline void expectRecord(const Row& r) {
  SCOPED_TRACE(r.name);
  const Material& m = run().record(r.position);
  EXPECT_EQ(r.uid, m.getUniqueID());
  EXPECT_EQ(r.name, str(m.getFullName()));
  EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(r.other, str(m.getOtherNames()));
  EXPECT_EQ(r.family, str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, r.formula), str(m.getComposition()));
  EXPECT_NEAR(r.mw, m.getMolecularWeight(), 1e-9);
  if (r.uid != CF3I) {
    EXPECT_EQ("", str(m.getMaterialNote()));
  }
  EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
  EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
  EXPECT_EQ(r.curves, countSets(m).curves);
  EXPECT_EQ(r.singles, countSets(m).singles);
}

/// One curve of a record: its slot (orientation -1 at the phase level), the
/// phase's label and the orientation's, note, reference, reference
/// temperature, fit, breakpoints and version code.
struct Set {
  int property, phase, o;
  std::string label, orientation, note, ref;
  double refT;
  EquationTypeEnums::EquationFitTypes fit;
  std::vector<double> x;
  std::string version;
};

/// Expects each set in its slot with its identifier and texts.
inline void expectSet(long uid, const Set& s) {
  SCOPED_TRACE(testing::Message() << uid << " property " << s.property << " phase " << s.phase << " orientation "
                                  << s.o);
  const BlockOfData& d = s.o < 0 ? run().at(uid, s.property, s.phase) : run().at(uid, s.property, s.phase, s.o);
  EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(s.property) + "|" + std::to_string(s.phase) + "|" +
                std::to_string(s.o),
            str(d.getDatasetUniqueIdentifierStr()));
  EXPECT_FALSE(d.isSinglePointData());
  EXPECT_EQ(s.label, run().phaseLabel(uid, s.property, s.phase));
  if (s.o >= 0) {
    EXPECT_EQ(s.orientation, run().orientationLabel(uid, s.property, s.phase, s.o));
  }
  EXPECT_EQ(s.note, str(d.getNote()));
  EXPECT_EQ(s.ref, str(d.getReference()));
  EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
  EXPECT_EQ(s.fit, d.getEquationType());
  EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
  expectBreakpoints(d, s.x);
}

/// Expects the record's sets, and the record to hold these curves alone.
inline void expectSets(long uid, const std::vector<Set>& sets) {
  for (const Set& s : sets) expectSet(uid, s);
  EXPECT_EQ((int)sets.size(), countSets(run().byId(uid)).curves);
}

/// CFC-11's isobars are held as HCFC-22's are: the one-atmosphere label,
/// the pressure labels and the expansion calculated from each density.
using p085::atm;
using p085::expectExpansionOf;

/// The texts the sets share.
inline std::string liquid() { return str(PhaseOrientationNames::LIQUID_PHASE); }
inline std::string vapour() { return str(PhaseOrientationNames::VAPOR_PHASE); }
inline std::string idealGas() { return str(PhaseOrientationNames::IDEAL_GAS); }
inline std::string fromDensity() { return str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY); }
inline std::string pressureLabel(const char* p) { return str(UserLabels::getPressureMeasuredAtLabel(p)); }

/// Expects the supplied sets to run the handbook way, sampled at 100 steps
/// over each range: the liquids' conductivities and viscosities and the
/// surface tensions fall as they warm; the heat capacities, specific heats,
/// vapour pressures and the vapour's conductivities and viscosities rise.
/// CFC-11, whose phase slots differ by property, is checked on its own.
inline void expectSuppliedTrends() {
  using namespace HandbookCheck::Shorthand;
  using namespace OrganicsHydrocarbonsTest::Shorthand;
  const std::vector<long> mine = p050::uidsOf(run());
  int sampled = 0;
  handbook().forEachSuppliedCurve({K, VIS, ST, HC, CP, VP}, [&](const Material& m, int p, int phase, int o,
                                                                const BlockOfData& d) {
    if (std::find(mine.begin(), mine.end(), m.getUniqueID()) == mine.end() || m.getUniqueID() == CFC_11) return;
    ++sampled;
    const bool rises = p == HC || p == CP || p == VP || phase == 2;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int k = 1; k <= 100; ++k) {
      const double a = valueAt(d, p, lo + (hi - lo) * (k - 1) / 100), b = valueAt(d, p, lo + (hi - lo) * k / 100);
      EXPECT_GT(a, 0) << m.getUniqueID() << " property " << p << " phase " << phase << " orientation " << o;
      EXPECT_TRUE(rises ? b > a : b < a) << m.getUniqueID() << " property " << p << " phase " << phase
                                         << " orientation " << o << " at " << lo + (hi - lo) * k / 100 << " K";
    }
  });
  // 4 heat capacities with their 4 specific heats, 8 conductivities
  // and 8 surface tensions, 4 vapour pressures, 16 isobars.
  EXPECT_EQ(44, sampled);
}

}  // namespace p083
}  // namespace OrganicsHydrocarbonsTest
