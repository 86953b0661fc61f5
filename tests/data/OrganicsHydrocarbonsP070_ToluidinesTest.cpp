// The toluidines (zDefineOrganicsHydrocarbonsP070, records 20 to 22): their
// identity, their sets and the relations between them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP066_Support.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

const Fluids& run() { return run70(); }

constexpr double MOLAR_MASS = 107.1548;

const NitrogenIdentity RECORDS[] = {
    {O_TOLUIDINE, "CC(C7H9N)CC (o-toluidine)", "95-53-4", "202-429-0", "ortho-toluidine 2-methylaniline o-tolylamine",
     7, 9, 1, 707, 4.37, 257, 473},
    {M_TOLUIDINE, "CC(C7H9N)CC (m-toluidine)", "108-44-1", "203-583-1", "meta-toluidine 3-methylaniline m-tolylamine",
     7, 9, 1, 707, 4.28, 243, 477},
    {P_TOLUIDINE, "CC(C7H9N)CC (p-toluidine)", "106-49-0", "203-403-1", "4-methylbenzenamine p-aminotoluene", 7, 9, 1,
     706, 4.48, 317.7, 474},
};

// The toluidines close the class.
TEST(OrganicsHydrocarbonsP070_Toluidines, TheRecords) {
  ASSERT_EQ(run().start() + P070_RECORDS, run().end());
  for (int i = 0; i < 3; ++i) expectNitrogenIdentity(run().record(19 + i), RECORDS[i]);
}

const std::string LIQUID = str(PhaseOrientationNames::LIQUID_PHASE);
const std::string SAT = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
const std::string FROM_DENSITY = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
const std::string ARTICLE = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1990);
const auto POLY = EquationTypeEnums::POLYNOMINAL;
const auto ARRHENIUS = EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS;

// What differs between the toluidines' eight sets of the 1990 article and
// the surface tension: the saturated liquid's breakpoints (the density's,
// the dL/L's), the reference temperature, the vapour pressure's and the
// surface tension's breakpoints and the surface tension's note.
struct Toluidine {
  std::vector<double> a, b;
  double refT;
  std::vector<double> c, t;
  std::string surfaceNote;
};

std::vector<RingSet> articleSets(const Toluidine& k) {
  const std::string GAS = str(PhaseOrientationNames::IDEAL_GAS);
  const std::vector<double> GAS_RANGE = {10, 400, 1500};
  return {
      {P::DENSITY, 2, -1, SAT, "", ARTICLE, 0, POLY, k.a},
      {P::DL_L, 2, -1, SAT, FROM_DENSITY, ARTICLE, k.refT, POLY, k.b},
      {P::CTE, 2, -1, SAT, FROM_DENSITY, ARTICLE, 0, POLY, k.a},
      {P::MTE, 2, -1, SAT, FROM_DENSITY, ARTICLE, k.refT, POLY, k.b},
      {P::HEAT_CAPACITY, 2, 0, GAS, GAS, ARTICLE, 0, POLY, GAS_RANGE},
      {P::SPECIFIC_HEAT, 2, 0, GAS, GAS, ARTICLE, 0, POLY, GAS_RANGE},
      {P::VAPOR_PRESSURE, 1, -1, SAT, "", ARTICLE, 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, k.c},
      {P::SURFACE_TENSION, 1, -1, LIQUID, k.surfaceNote, str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), 0, POLY, k.t},
  };
}

const std::string CAPILLARY = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_DIFF_CAP_RISE_METHOD);
const Toluidine O = {{257, 620, 690}, {257, 630, 690}, 293, {257, 428, 707}, {273, 363.16}, ""};
const Toluidine M = {{242, 620, 680}, {242, 620, 680}, 293, {243, 455, 707}, {293, 363.16}, CAPILLARY};
const Toluidine PARA = {{317, 610, 690}, {317, 610, 690}, 317, {317.7, 480, 706}, {323, 373.16}, CAPILLARY};

// The liquid's five sets of a mixtures study: o-toluidine's at one
// atmosphere (orientation 0), m-toluidine's phase-level.
std::vector<RingSet> liquidSets(int o, const std::string& ref, const std::vector<double>& x,
                                const std::string& densityNote, const std::string& expansionNote) {
  return {
      {P::DENSITY, 1, o, LIQUID, densityNote, ref, 0, POLY, x},
      {P::DL_L, 1, o, LIQUID, expansionNote, ref, 293, POLY, x},
      {P::CTE, 1, o, LIQUID, expansionNote, ref, 0, POLY, x},
      {P::MTE, 1, o, LIQUID, expansionNote, ref, 293, POLY, x},
      {P::VISCOSITY, 1, o, LIQUID, densityNote, ref, 0, ARRHENIUS, x},
  };
}

std::vector<RingSet> joined(std::vector<RingSet> a, const std::vector<RingSet>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// o- and m-toluidine: the liquid's conductivity of the 2021 handbook, the
// mixtures studies' five liquid sets and the article's eight; p-toluidine
// the article's eight alone.
TEST(OrganicsHydrocarbonsP070_Toluidines, TheSets) {
  const std::string HANDBOOK = str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021);
  expectRoomValues(run(), {{O_TOLUIDINE, P::THERMAL_CONDUCTIVITY, 1, LIQUID, 0.00162, HANDBOOK},
                           {M_TOLUIDINE, P::THERMAL_CONDUCTIVITY, 1, LIQUID, 0.00161, HANDBOOK}});
  const std::string ATM = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  expectRecordSets(run(), O_TOLUIDINE,
                   joined(liquidSets(0, str(ReferencesInternationalJournalOfThermophysics::O_TOLUIDINE_ALKANOLS_IJTP_2024),
                                     {293, 323.16}, ATM, ATM + ", " + FROM_DENSITY),
                          articleSets(O)),
                   1);
  expectRecordSets(run(), M_TOLUIDINE,
                   joined(liquidSets(-1, str(References::SN_2020), {293, 313.16},
                                     str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C), FROM_DENSITY),
                          articleSets(M)),
                   1);
  expectRecordSets(run(), P_TOLUIDINE, articleSets(PARA), 0);
  EXPECT_EQ("17713|24|1|0", str(run().at(O_TOLUIDINE, P::DENSITY, 1, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17713|24|2|-1", str(run().at(O_TOLUIDINE, P::DENSITY, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17714|24|1|-1", str(run().at(M_TOLUIDINE, P::DENSITY, 1).getDatasetUniqueIdentifierStr()));
}

// The saturated liquids' expansion follows the density (the dL/L within
// 2e-3, zero at its reference temperature; the MTE within 1 % of the
// dL/L over T - T0; the CTE the slope of the dL/L, within 3.5 % on
// o-toluidine's upper segment, which spans both dL/L segments); the ideal
// gases' specific heats the heat capacities over the molar mass; every
// two-segment curve meeting itself within 0.2 parts per million.
TEST(OrganicsHydrocarbonsP070_Toluidines, TheSetsHoldTheirRelations) {
  const struct {
    long uid;
    const Toluidine& k;
  } ALL[] = {{O_TOLUIDINE, O}, {M_TOLUIDINE, M}, {P_TOLUIDINE, PARA}};
  for (const auto& t : ALL) {
    SCOPED_TRACE(t.uid);
    const BlockOfData& rho = run().at(t.uid, P::DENSITY, 2);
    const BlockOfData& dll = run().at(t.uid, P::DL_L, 2);
    const BlockOfData& cte = run().at(t.uid, P::CTE, 2);
    const BlockOfData& mte = run().at(t.uid, P::MTE, 2);
    EXPECT_NEAR(0, valueAt(dll, P::DL_L, t.k.refT), 1e-11);
    const double low = t.k.a.front(), high = t.k.a.back();
    for (int j = 0; j <= 100; ++j) {
      const double T = low + 0.05 + (high - low - 0.1) * j / 100, d = valueAt(dll, P::DL_L, T);
      EXPECT_NEAR(dLLFromDensity(rho, t.k.refT, T), d, 2e-3) << T;
      if (std::fabs(T - t.k.refT) > 1) {
        EXPECT_NEAR(d / (T - t.k.refT), valueAt(mte, P::MTE, T), 0.01 * std::fabs(d / (T - t.k.refT))) << T;
      }
      const double slope = (valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, valueAt(cte, P::CTE, T), (T > t.k.a[1] && t.uid == O_TOLUIDINE ? 0.035 : 1e-5) * slope)
          << T;
    }
    for (double T = 10; T <= 1500; T += 29.8) {
      EXPECT_NEAR(MOLAR_MASS,
                  valueAt(run().at(t.uid, P::HEAT_CAPACITY, 2, 0), P::HEAT_CAPACITY, T) /
                      valueAt(run().at(t.uid, P::SPECIFIC_HEAT, 2, 0), P::SPECIFIC_HEAT, T),
                  1e-6 * MOLAR_MASS)
          << T;
    }
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) expectSegmentsMeet(run().at(t.uid, p, 2), p, 2e-7);
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT}) expectSegmentsMeet(run().at(t.uid, p, 2, 0), p, 2e-7);
    expectSegmentsMeet(run().at(t.uid, P::VAPOR_PRESSURE, 1), P::VAPOR_PRESSURE, 2e-7);
  }
}

// Worked values: o-toluidine's liquid 0.99839 g/cm^3 and 0.004328 Pa-s at
// 293.15 K, its dL/L zero at 293 K; its saturated liquid 0.99903 g/cm^3
// there and 0.65641 g/cm^3 from both segments at 620 K; m-toluidine's
// liquid 0.98879 g/cm^3 and 0.003872 Pa-s at 293.15 K; p-toluidine's dL/L
// zero at 317 K.
TEST(OrganicsHydrocarbonsP070_Toluidines, WorkedValues) {
  EXPECT_NEAR(0.99839, valueAt(run().at(O_TOLUIDINE, P::DENSITY, 1, 0), P::DENSITY, 293.15), 5e-6);
  EXPECT_NEAR(0.004328, valueAt(run().at(O_TOLUIDINE, P::VISCOSITY, 1, 0), P::VISCOSITY, 293.15), 5e-7);
  EXPECT_NEAR(0, valueAt(run().at(O_TOLUIDINE, P::DL_L, 1, 0), P::DL_L, 293), 1e-11);
  const BlockOfData& sat = run().at(O_TOLUIDINE, P::DENSITY, 2);
  EXPECT_NEAR(0.99903, valueAt(sat, P::DENSITY, 293.15), 5e-6);
  EXPECT_NEAR(0.65641, valueAt(sat, P::DENSITY, 620 - 1e-7), 5e-6);
  EXPECT_NEAR(0.65641, valueAt(sat, P::DENSITY, 620 + 1e-7), 5e-6);
  EXPECT_NEAR(0.98879, valueAt(run().at(M_TOLUIDINE, P::DENSITY, 1), P::DENSITY, 293.15), 5e-6);
  EXPECT_NEAR(0.003872, valueAt(run().at(M_TOLUIDINE, P::VISCOSITY, 1), P::VISCOSITY, 293.15), 5e-7);
  EXPECT_NEAR(0, valueAt(run().at(P_TOLUIDINE, P::DL_L, 2), P::DL_L, 317), 1e-11);
}

}  // namespace
