// The refrigerant mixtures R-134a/R-227ea, R-410A and R-449A
// (zDefineOrganicHydrocarbonMixesP65): the five records in load order, the
// two bare separators, each mixture's identity, its composition made from
// its weight percentages with the molar masses of the element records, its
// critical-point note and its count of data sets.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicHydrocarbonMixesP65_Support.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::Refrigerants;

std::string standard(const Material& m, int type) {
  return str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)type));
}

/// The molar mass (g/mol) of a refrigerant from its carbon, hydrogen and
/// fluorine atoms and the element records' weights.
double molarMass(int c, int h, int f) {
  const double* w = ElementTest::atomicWeights();
  return c * w[5] + h * w[0] + f * w[8];
}

TEST(OrganicHydrocarbonMixesP65_Records, FiveRecordsTwoBareSeparators) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  for (int i : {0, 2}) {
    const Material& s = run().record(i);
    EXPECT_EQ("-----", str(s.getFullName())) << i;
    EXPECT_EQ(-1, s.getUniqueID()) << i;
    EXPECT_EQ("", str(s.getElementFamily())) << i;
    EXPECT_EQ(0, DataTest::countDataSets(s)) << i;
  }
  const long uids[] = {R134A_R227EA, R410A, R449A};
  const int sets[] = {16, 38, 48}, singles[] = {0, 0, 2};
  for (int k = 0; k < 3; ++k) {
    const Material& m = run().record(k == 0 ? 1 : k + 2);
    EXPECT_EQ(uids[k], m.getUniqueID());
    EXPECT_EQ("C H F", str(m.getElementFamily())) << uids[k];
    EXPECT_EQ(sets[k], DataTest::countDataSets(m)) << uids[k];
    EXPECT_EQ(singles[k], singleValues(m)) << uids[k];
  }
}

TEST(OrganicHydrocarbonMixesP65_Records, Identities) {
  const Material& a = run().byId(R134A_R227EA);
  EXPECT_EQ("69.2 CC(C2H2F4)CC - 30.8 CC(C3HF7)CC (wt %) (R-134a/R-227ea)", str(a.getFullName()));
  EXPECT_EQ("", str(a.getOtherNames()));
  EXPECT_EQ("", str(a.getMaterialNote()));
  EXPECT_EQ(0, a.getTmp());
  EXPECT_EQ(0, a.getTbp());
  EXPECT_EQ("811-97-2 / 431-89-0", standard(a, 11));
  EXPECT_EQ("212-377-0 / 207-079-2", standard(a, 12));

  const Material& b = run().byId(R410A);
  EXPECT_EQ("R-410A (R-32/R-125)", str(b.getFullName()));
  EXPECT_EQ("CH2F2 C2HF5 HFC-32 HCFC-125", str(b.getOtherNames()));
  EXPECT_EQ("75-10-5 / 354-33-6", standard(b, 11));
  EXPECT_EQ("200-839-4 / 606-795-6 / 206-557-8", standard(b, 12));
  EXPECT_NEAR(118.15, b.getTmp(), 1e-9);
  EXPECT_NEAR(224.65, b.getTbp(), 1e-9);

  const Material& c = run().byId(R449A);
  EXPECT_EQ("R-449A (R-32/R-125/R-1234yf/R-134a)", str(c.getFullName()));
  EXPECT_EQ("Opteon XP40 refrigerant HFC-32 HCFC-125 HFC-1234yf HFC-134a", str(c.getOtherNames()));
  EXPECT_EQ("75-10-5 / 354-33-6 / 754-12-1 / 811-97-2", standard(c, 11));
  EXPECT_EQ("200-839-4 / 606-795-6 / 206-557-8 / 468-710-7 / 212-377-0", standard(c, 12));
  EXPECT_EQ(0, c.getTmp());
  EXPECT_DOUBLE_EQ(227.45, c.getTbp());
  EXPECT_EQ("critical point: $$355.2K$$ and SS(4.50 MPa)SS", str(c.getMaterialNote()));
}

// R-410A's critical temperature of 72.8 C goes to the label in kelvin: the
// critical point lies above the boiling point, near the blend's 344.5 K.
TEST(OrganicHydrocarbonMixesP65_Records, TheCriticalPointOfR410AInKelvin) {
  const Material& b = run().byId(R410A);
  EXPECT_EQ(str(UserLabels::getOrganicLiquidCriticalValuesLabel(72.8 + 273.15, 4.9)), str(b.getMaterialNote()));
  const std::string note = str(b.getMaterialNote());
  const double Tc = std::stod(note.substr(note.find("$$") + 2));
  EXPECT_GT(Tc, b.getTbp());
  EXPECT_NEAR(344.5, Tc, 2);
}

// Each composition is read from its weight percentages: the mole
// percentages and mean molecular weight follow from the molar masses, and
// the first record's trailing name has no effect.
TEST(OrganicHydrocarbonMixesP65_Records, CompositionsFromTheWeightPercentages) {
  const double r134a = molarMass(2, 2, 4), r227ea = molarMass(3, 1, 7), r32 = molarMass(1, 2, 2),
               r125 = molarMass(2, 1, 5), r1234yf = molarMass(3, 2, 4);
  const Material& a = run().byId(R134A_R227EA);
  EXPECT_EQ("69.2 CC(C2H2F4)CC, 30.8 CC(C3HF7)CC (wt %) or 78.92 CC(C2H2F4)CC, 21.08 CC(C3HF7)CC (mol %), "
            "MW = 116.36 g/mol",
            str(a.getComposition()));
  EXPECT_NEAR(100 / (69.2 / r134a + 30.8 / r227ea), a.getMolecularWeight(), 0.006);
  const Material& b = run().byId(R410A);
  EXPECT_EQ("50 CC(CH2F2)CC, 50 CC(C2HF5)CC (wt %) or 69.76 CC(CH2F2)CC, 30.24 CC(C2HF5)CC (mol %), "
            "MW = 72.59 g/mol",
            str(b.getComposition()));
  EXPECT_NEAR(100 / (50 / r32 + 50 / r125), b.getMolecularWeight(), 0.006);
  const Material& c = run().byId(R449A);
  EXPECT_NEAR(100 / (24.3 / r32 + 24.7 / r125 + 25.3 / r1234yf + 25.7 / r134a), c.getMolecularWeight(), 0.006);
  const std::string compo = str(c.getComposition());
  EXPECT_EQ(0u, compo.find("24.3 CC(CH2F2)CC, 24.7 CC(C2HF5)CC, 25.3 CC(C3H2F4)CC, 25.7 CC(C2H2F4)CC (wt %) or "
                           "40.74 CC(CH2F2)CC, 17.95 CC(C2HF5)CC, 19.35 CC(C3H2F4)CC, 21.97 CC(C2H2F4)CC (mol %)"))
      << compo;
}

}  // namespace
