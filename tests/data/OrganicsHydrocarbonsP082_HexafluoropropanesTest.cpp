// The three hexafluoropropanes of zDefineOrganicsHydrocarbonsP082, HFC-236a,
// HFC-236ea and HFC-236fa (records 5 to 7): one formula, one boiling point
// and one composition text, their other names and designations (none for
// the first two); their few sets with slots, labels, notes, references,
// fits, breakpoints and version codes; each specific heat its heat
// capacity per gram.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP082_Support.h"
#include "notes/References.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p082;
using E = EquationTypeEnums::EquationFitTypes;

constexpr long HFC236A = 3430, HFC236EA = 17265, HFC236FA = 17266;

// C3H2F6: 3 x 12.011 + 2 x 1.0079 + 6 x 18.9984 = 152.0392 g/mol, printed
// 152.04.
const std::vector<IntermetallicsTest::Amount> C3H2F6 = {{5, 3}, {0, 2}, {8, 6}};
const Refrigerant HEXAFLUOROPROPANES[] = {
    {4, HFC236A, "CC(C3H2F6)CC (HFC-236a)", "", "", "1,1,1,3,3,3-hexafluoropropane R-236a Refrigerant freon", C3H2F6,
     152.04, 0, 0, 177.5, 272, 1, 0},
    {5, HFC236EA, "CC(C3H2F6)CC (HFC-236ea)", "", "",
     "1,1,1,2,3,3-hexafluoropropane R-236ea Refrigerant freon MH36 FE-36", C3H2F6, 152.04, 415.25, 3.692, 176, 272,
     3, 0},
    {6, HFC236FA, "CC(C3H2F6)CC (HFC-236fa)", "690-39-1", "425-320-1",
     "1,1,1,3,3,3-Hexafluoropropane R-236fa Refrigerant freon", C3H2F6, 152.04, 398.1, 3.219, 177, 272, 3, 0},
};

TEST(OrganicsHydrocarbonsP082_Hexafluoropropanes, TheRecords) {
  for (const Refrigerant& r : HEXAFLUOROPROPANES) expectRefrigerant(r);
  EXPECT_EQ(str(run().record(4).getComposition()), str(run().record(5).getComposition()));
  EXPECT_EQ(str(run().record(4).getComposition()), str(run().record(6).getComposition()));
}

TEST(OrganicsHydrocarbonsP082_Hexafluoropropanes, TheSetsInTheirSlots) {
  const E POLY = EquationTypeEnums::POLYNOMINAL;
  using IJTP = ReferencesInternationalJournalOfThermophysics;
  const std::string IDEAL = idealGas() + ", " + str(IJTP::IJTP_1997_SH_BASE_NOTE), R1997 = str(IJTP::IJTP_1997);
  const std::string R2001 = str(References::JCED_2001);
  expectSets(HFC236A, {{P::VAPOR_PRESSURE, 1, -1, saturatedLiquid(), "", "", str(References::FPE_2004), 0,
                        EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, {253, 396}, "908"}});
  for (long uid : {HFC236EA, HFC236FA}) {
    expectSets(uid, {
                        {P::HEAT_CAPACITY, 3, -1, idealGas(), "", IDEAL, R1997, 0, POLY, {263, 378.16}, "982"},
                        {P::SPECIFIC_HEAT, 3, -1, idealGas(), "", IDEAL, R1997, 0, POLY, {263, 378.16}, "982"},
                        {P::THERMAL_CONDUCTIVITY, 2, -1, gas(), "", "", R2001, 0, POLY, {280, 343.16}, "990"},
                    });
    Alcohols::expectSpecificHeatOf(run().at(uid, P::HEAT_CAPACITY, 3), run().at(uid, P::SPECIFIC_HEAT, 3), 152.04,
                                   1e-8);
  }
}

}  // namespace
