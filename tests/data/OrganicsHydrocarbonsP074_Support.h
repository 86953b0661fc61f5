// The nitro-aromatics, amides, amino acids and polypeptides of
// zDefineOrganicsHydrocarbonsP074, for their tests: the class loaded alone
// and in its own handbook run, the identity of a compound of carbon,
// hydrogen, nitrogen and oxygen, the separators, and the ideal gas's heat
// capacity and specific heat of the 2002 TRC tables.
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsHandbookSupport.h"
#include "data/OrganicsHydrocarbonsP047_Support.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace OrganicsHydrocarbonsTest {
namespace p074 {

/// The phase slots of the class's sets.
constexpr int SOLID = 0;
constexpr int LIQUID = 1;
constexpr int IDEAL_GAS = 2;

/// The records the class appends.
constexpr int RECORDS = 31;

/// The class loaded alone at index 40.
inline const Fluids& run() { return classRun(74, 40, RECORDS); }

/// The class's handbook run of its own.
inline const HandbookCheck::Family& handbook() { return lineHandbook(74, 74); }

/// zDefineOrganicsHydrocarbonsP075 loaded alone at index 40 (its 13
/// records) and in its own handbook run.
constexpr int RECORDS_75 = 13;
inline const Fluids& run75() { return classRun(75, 40, RECORDS_75); }
inline const HandbookCheck::Family& handbook75() { return lineHandbook(75, 75); }

/// zDefineOrganicsHydrocarbonsP076 loaded alone at index 40 (its 23
/// records) and in its own handbook run.
constexpr int RECORDS_76 = 23;
inline const Fluids& run76() { return classRun(76, 40, RECORDS_76); }
inline const HandbookCheck::Family& handbook76() { return lineHandbook(76, 76); }

/// What a compound's record says of itself; the atoms are (element index,
/// count) pairs in the order the composition lists them.
struct Identity {
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* otherNames;
  const char* family;
  std::vector<IntermetallicsTest::Amount> atoms;
  double Tmp, Tbp;  // K, 0: not given
  double mw;        // g/mol, as the composition prints it
  int dataSets;
};

/// Element indices of the compositions.
constexpr int H = 0, C = 5, N = 6, O = 7, Cl = 16, Br = 34;

/// Expects the record's identity: name, designations, other names, family,
/// the composition the builder makes of the atoms with the molecular weight
/// it prints, no material note, the two points and the number of sets.
inline void expectIdentity(const Material& m, const Identity& a) {
  SCOPED_TRACE(a.name);
  EXPECT_EQ(a.uid, m.getUniqueID());
  EXPECT_EQ(a.name, str(m.getFullName()));
  EXPECT_EQ(a.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ(a.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ(a.otherNames, str(m.getOtherNames()));
  EXPECT_EQ(a.family, str(m.getElementFamily()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, a.atoms), str(m.getComposition()));
  EXPECT_DOUBLE_EQ(a.mw, m.getMolecularWeight());
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_NEAR(a.Tmp, m.getTmp(), 1e-9);
  EXPECT_NEAR(a.Tbp, m.getTbp(), 1e-9);
  EXPECT_EQ(a.dataSets, countSets(m).all());
}

/// Expects a separator record: the break string, no unique ID, the group
/// tag `family` and no data.
inline void expectSeparator(const Material& m, const char* family) {
  EXPECT_EQ(str(Material::BREAK_STRING), str(m.getFullName()));
  EXPECT_EQ(-1, m.getUniqueID());
  EXPECT_EQ(family, str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getComposition()));
  EXPECT_EQ(0, countSets(m).all());
}

/// Expects a heat capacity and its specific heat at phase `phase` to share
/// note, reference, version and breakpoints, to meet at every inner
/// breakpoint, and their quotient to be the molar mass `mass` within 1e-6.
inline void expectHeatCapacityPair(const Fluids& run, long uid, int phase, double mass) {
  SCOPED_TRACE(uid);
  const BlockOfData& hc = run.at(uid, P::HEAT_CAPACITY, phase);
  const BlockOfData& cp = run.at(uid, P::SPECIFIC_HEAT, phase);
  EXPECT_EQ(str(hc.getNote()), str(cp.getNote()));
  EXPECT_EQ(str(hc.getReference()), str(cp.getReference()));
  EXPECT_EQ(str(hc.getAddEditHistoryVersionStr()), str(cp.getAddEditHistoryVersionStr()));
  ASSERT_EQ(hc.getNumOfEqu(), cp.getNumOfEqu());
  for (int i = 0; i <= hc.getNumOfEqu(); ++i) EXPECT_DOUBLE_EQ(hc.getTemperature(i), cp.getTemperature(i));
  for (int i = 1; i < hc.getNumOfEqu(); ++i) {
    const double x = hc.getTemperature(i);
    for (const auto* d : {&hc, &cp}) {
      const int p = d == &hc ? P::HEAT_CAPACITY : P::SPECIFIC_HEAT;
      EXPECT_NEAR(valueAt(*d, p, x - 1e-9), valueAt(*d, p, x + 1e-9), 1e-6 * valueAt(*d, p, x)) << x;
    }
  }
  const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
  for (int k = 0; k <= 20; ++k) {
    const double T = lo + (hi - lo) * k / 20;
    EXPECT_NEAR(mass, valueAt(hc, P::HEAT_CAPACITY, T) / valueAt(cp, P::SPECIFIC_HEAT, T), 1e-6 * mass) << T;
  }
}

/// Expects the ideal gas's heat capacity and specific heat of the 2002 TRC
/// tables at phase 2: label, no note, the tables as reference, version
/// 990, breakpoints 50, 500 and 1500 K, the segments meeting at 500 K, both
/// rising, and their quotient the molar mass `mass` within 1e-6.
inline void expectIdealGasPair(const Fluids& run, long uid, double mass) {
  SCOPED_TRACE(uid);
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) {
    const BlockOfData& d = run.at(uid, p, IDEAL_GAS);
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run.phaseLabel(uid, p, IDEAL_GAS));
    EXPECT_EQ("", str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_88_2002), str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
    expectBreakpoints(d, {50, 500, 1500});
    const double below = valueAt(d, p, 500 - 1e-9), above = valueAt(d, p, 500 + 1e-9);
    EXPECT_NEAR(below, above, 1e-6 * above);
    double last = 0;
    for (double T = 50; T <= 1500; T += 25) {
      const double v = valueAt(d, p, T);
      EXPECT_GT(v, last) << T;
      last = v;
    }
  }
  const BlockOfData& hc = run.at(uid, P::HEAT_CAPACITY, IDEAL_GAS);
  const BlockOfData& cp = run.at(uid, P::SPECIFIC_HEAT, IDEAL_GAS);
  for (double T : {50.0, 298.15, 500.0, 1000.0, 1500.0})
    EXPECT_NEAR(mass, valueAt(hc, P::HEAT_CAPACITY, T) / valueAt(cp, P::SPECIFIC_HEAT, T), 1e-6 * mass) << T;
}

/// The reference of a compound's entry `entry` of the hazardous chemicals
/// database.
inline std::string cameo(int entry) {
  return str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) + "https://cameochemicals.noaa.gov/chemical/" +
         std::to_string(entry);
}

/// The unique IDs of the class's materials.
inline std::vector<long> uids() {
  std::vector<long> ids;
  for (long i = 0; i < run().end() - run().start(); ++i)
    if (run().record(i).getUniqueID() != -1) ids.push_back(run().record(i).getUniqueID());
  return ids;
}

}  // namespace p074
}  // namespace OrganicsHydrocarbonsTest
