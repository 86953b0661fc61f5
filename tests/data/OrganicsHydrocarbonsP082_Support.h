// The fluorinated refrigerant class (zDefineOrganicsHydrocarbonsP082), for
// its tests: the class loaded alone, the handbook run of the class, what a
// refrigerant record says of itself, the slots, labels, notes, references,
// fits, breakpoints and version codes of its sets, and the isobar labels.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP063_Support.h"

namespace OrganicsHydrocarbonsTest {
namespace p082 {

/// The records the class appends so far: HFC-143a, HFC-152a, HFC-161,
/// HFC-227ea, the three hexafluoropropanes, HFC-245ca, HFC-1234yf,
/// HFO-1234ze(E), HFO-1336mzz-Z and fluorobenzene.
constexpr int RECORDS = 12;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(82, 40, RECORDS); }

/// The class's handbook run (see lineHandbook).
inline const HandbookCheck::Family& handbook() { return lineHandbook(82, 82); }

/// What a refrigerant record says of itself; a point of 0 is not set.
struct Refrigerant {
  int position;
  long uid;
  std::string name, cas, ec, other;
  std::vector<IntermetallicsTest::Amount> formula;
  double mw;        // g/mol, as the composition prints it
  double Tc, Pc;    // K, MPa
  double Tmp, Tbp;  // K
  int curves, singles;
  std::string noteTail = "";  // what the note adds after the critical point
};

/// Expects the record's identity: the C H F family, the composition the
/// builder makes of its formula with the molecular weight it prints, the
/// critical-point note, the two points and its count of sets.
inline void expectRefrigerant(const Refrigerant& r) {
  SCOPED_TRACE(r.name);
  const Material& m = run().record(r.position);
  EXPECT_EQ(r.uid, m.getUniqueID());
  EXPECT_EQ(r.name, str(m.getFullName()));
  EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(r.other, str(m.getOtherNames()));
  EXPECT_EQ("C H F", str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, r.formula), str(m.getComposition()));
  EXPECT_NEAR(r.mw, m.getMolecularWeight(), 1e-9);
  EXPECT_EQ((r.Tc == 0 ? "" : str(UserLabels::getOrganicLiquidCriticalValuesLabel(r.Tc, r.Pc))) + r.noteTail,
            str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(r.Tmp, m.getTmp());
  EXPECT_DOUBLE_EQ(r.Tbp, m.getTbp());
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

/// The orientation label of an isobar: one atmosphere at "0.1 MPa", else
/// the pressure label of its pressure text.
inline std::string isobar(const std::string& p) {
  return p == "0.1 MPa" ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                        : str(UserLabels::getPressureMeasuredAtLabel(p.c_str()));
}

/// Expects each set of the record in its slot with its identifier and
/// texts, and the record to hold these curves alone.
inline void expectSets(long uid, const std::vector<Set>& sets) {
  for (const Set& s : sets) {
    SCOPED_TRACE(testing::Message() << uid << " property " << s.property << " phase " << s.phase << " orientation "
                                    << s.o);
    const BlockOfData& d = s.o < 0 ? run().at(uid, s.property, s.phase) : run().at(uid, s.property, s.phase, s.o);
    EXPECT_EQ(std::to_string(uid) + "|" + std::to_string(s.property) + "|" + std::to_string(s.phase) + "|" +
                  std::to_string(s.o),
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(s.label, run().phaseLabel(uid, s.property, s.phase));
    if (s.o >= 0) { EXPECT_EQ(s.orientation, run().orientationLabel(uid, s.property, s.phase, s.o)); }
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ(s.fit, d.getEquationType());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
  }
  EXPECT_EQ((int)sets.size(), countSets(run().byId(uid)).curves);
}

/// The texts the refrigerants' sets share.
inline std::string saturatedLiquid() { return str(PhaseOrientationNames::SATURATED_LIQUID_PHASE); }
inline std::string gas() { return str(PhaseOrientationNames::GAS_PHASE); }
inline std::string idealGas() { return str(PhaseOrientationNames::IDEAL_GAS); }
inline std::string fromDensity() { return str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY); }
inline std::string defaultVersion() { return str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY); }

/// Expects the supplied sets of the records `only` to run the handbook way,
/// sampled at 100 steps over each range: the liquids' densities,
/// conductivities, viscosities and diffusivities, the surface tensions and
/// the saturated vapour's diffusivity fall as they warm; the dL/L, the heat
/// capacities and specific heats, the gases' conductivities and viscosities
/// and the saturated vapour's density rise.
inline void expectSuppliedTrends(const std::vector<long>& only) {
  using namespace HandbookCheck::Shorthand;
  using namespace OrganicsHydrocarbonsTest::Shorthand;
  handbook().forEachSuppliedCurve(
      {RHO, DLL, K, VIS, DIF, ST, HC, CP}, [&](const Material& m, int p, int phase, int o, const BlockOfData& d) {
        if (std::find(only.begin(), only.end(), m.getUniqueID()) == only.end()) return;
        const std::string label = str(DataTest::phaseLabel(m, p, phase));
        const bool vapour = label == str(PhaseOrientationNames::SATURATED_VAPOR_PHASE);
        const bool gaseous = label == gas() || vapour;
        const bool rises = p == DLL || p == HC || p == CP || (gaseous && (p == K || p == VIS)) || (vapour && p == RHO);
        const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
        for (int k = 1; k <= 100; ++k) {
          const double a = valueAt(d, p, lo + (hi - lo) * (k - 1) / 100), b = valueAt(d, p, lo + (hi - lo) * k / 100);
          EXPECT_TRUE(rises ? b > a : b < a) << m.getUniqueID() << " property " << p << " phase " << phase
                                             << " orientation " << o << " at " << lo + (hi - lo) * k / 100 << " K";
        }
      });
}

}  // namespace p082
}  // namespace OrganicsHydrocarbonsTest
