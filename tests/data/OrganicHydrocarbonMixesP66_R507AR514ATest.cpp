// The refrigerant blends R-507A and R-514A (zDefineOrganicHydrocarbonMixesP66):
// the two records and their identities; R-507A's 35 density and 35
// viscosity isobars of the fluid under their labels, notes and ranges, in
// the order of their pressures; R-514A's saturated phases at phase level,
// below its critical point, the liquid's expansion following its density.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicHydrocarbonMixesP65_Support.h"
#include "notes/ReferencesChemours.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicHydrocarbonMixesTest::Refrigerants;

constexpr int FLUID = 1, SATURATED_LIQUID = 1, SATURATED_VAPOR = 2;

const char* PRESSURES[] = {"0.2", "0.5", "1",  "1.5", "2",  "2.5", "3",  "3.5", "4",  "4.5", "5",  "5.5",
                           "6",   "7",   "8",  "9",   "10", "11",  "12", "14",  "16", "18",  "20", "22",
                           "24",  "26",  "28", "30",  "35", "40",  "45", "50",  "55", "60",  "65"};

std::string standard(const Material& m, int type) {
  return str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)type));
}

TEST(OrganicHydrocarbonMixesP66_R507AR514A, TwoRecordsAndTheirIdentities) {
  EXPECT_EQ(nextRun().start() + 2, nextRun().end());
  const Material& a = nextRun().record(0);
  const Material& b = nextRun().record(1);
  EXPECT_EQ(R507A, a.getUniqueID());
  EXPECT_EQ(R514A, b.getUniqueID());
  EXPECT_EQ(70, DataTest::countDataSets(a));
  EXPECT_EQ(4, DataTest::countDataSets(b));
  EXPECT_EQ(0, singleValues(a) + singleValues(b));

  EXPECT_EQ("R-507A (R-143a/R-125)", str(a.getFullName()));
  EXPECT_EQ("420-46-2 / 354-33-6", standard(a, 11));
  EXPECT_EQ("206-996-5 / 206-557-8", standard(a, 12));
  EXPECT_EQ("C2H3F3 C2HF5", str(a.getOtherNames()));
  EXPECT_EQ("C H F", str(a.getElementFamily()));
  EXPECT_EQ("", str(a.getMaterialNote()));
  EXPECT_EQ(0, a.getTbp());

  EXPECT_EQ("R-514A (HFO-1336mzz-Z/trans-1,2-dichloroethylene)", str(b.getFullName()));
  EXPECT_EQ("692-49-9 / 156-60-5", standard(b, 11));
  EXPECT_EQ("700-651-7 / 205-860-2", standard(b, 12));
  EXPECT_EQ("Opteon XP30 refrigerant t-DCE", str(b.getOtherNames()));
  EXPECT_EQ("C H F Cl", str(b.getElementFamily()));
  EXPECT_EQ("critical point: $$451.3K$$ and SS(3.52 MPa)SS", str(b.getMaterialNote()));
  EXPECT_NEAR(302.25, b.getTbp(), 1e-9);
}

// The compositions from the weight percentages: the mean molecular weights
// of the molar masses the element records give.
TEST(OrganicHydrocarbonMixesP66_R507AR514A, CompositionsFromTheWeightPercentages) {
  const double* w = ElementTest::atomicWeights();
  const double c = w[5], h = w[0], f = w[8], cl = w[16];
  const Material& a = nextRun().record(0);
  EXPECT_EQ("50 CC(C2H3F3)CC, 50 CC(C2HF5)CC (wt %) or 58.82 CC(C2H3F3)CC, 41.18 CC(C2HF5)CC (mol %), "
            "MW = 98.86 g/mol",
            str(a.getComposition()));
  EXPECT_NEAR(100 / (50 / (2 * c + 3 * h + 3 * f) + 50 / (2 * c + h + 5 * f)), a.getMolecularWeight(), 0.006);
  const Material& b = nextRun().record(1);
  EXPECT_EQ("74.7 CC(C4H2F6)CC, 25.3 CC(C2H2Cl2)CC (wt %) or 63.57 CC(C4H2F6)CC, 36.43 CC(C2H2Cl2)CC (mol %), "
            "MW = 139.60 g/mol",
            str(b.getComposition()));
  EXPECT_NEAR(100 / (74.7 / (4 * c + 2 * h + 6 * f) + 25.3 / (2 * c + 2 * h + 2 * cl)), b.getMolecularWeight(), 0.006);
}

// Every isobar under its pressure label and the paper's note and citation;
// up to 3.5 MPa from 340 K, from 4 MPa on from 300 K, to 420 K but from
// 55 MPa on to 390 K.
TEST(OrganicHydrocarbonMixesP66_R507AR514A, TheIsobarsOfR507A) {
  const std::string ref = str(ReferencesGovernment::R410A_R507A_VISCOSITY_2004);
  for (int p : {P::DENSITY, P::VISCOSITY}) {
    const std::string base = p == P::DENSITY ? "calculated by the author" : "measured in a torsional crystal viscometer";
    const IsobarFamily f{R507A, p, FLUID, "fluid", ref, "990", EquationTypeEnums::POLYNOMINAL,
                         [&](int o) { return pressureLabel(std::string(PRESSURES[o]) + " MPa") + ", " + base; }};
    EXPECT_EQ("fluid", nextRun().phaseLabel(R507A, p, FLUID));
    for (int o = 0; o < 35; ++o) {
      SCOPED_TRACE(testing::Message() << "property " << p << " orientation " << o);
      expectIsobarIdentity(nextRun(), f, o, std::string(PRESSURES[o]) + " MPa");
      const BlockOfData& d = nextRun().at(R507A, p, FLUID, o);
      EXPECT_EQ(o <= 7 ? 340 : 300, d.getTemperature(0));
      EXPECT_EQ(o >= 32 ? 390 : 420, d.getTemperature(d.getNumOfEqu()));
    }
    EXPECT_EQ(nullptr, DataTest::orientation(nextRun().record(0), p, FLUID, 35));
  }
  EXPECT_EQ("at SS(6 MPa)SS", nextRun().orientationLabel(R507A, P::VISCOSITY, FLUID, 12));
  EXPECT_EQ("at SS(65 MPa)SS, measured in a torsional crystal viscometer",
            str(nextRun().at(R507A, P::VISCOSITY, FLUID, 34).getNote()));
  EXPECT_EQ("at SS(0.2 MPa)SS, calculated by the author", str(nextRun().at(R507A, P::DENSITY, FLUID, 0).getNote()));
}

// More pressure, a denser fluid at every temperature; more pressure, a
// more viscous one, but at 420 K, where the three lowest isobars are a
// nearly ideal gas, the author's values at 0.5 and 1 MPa lie 3 % below the
// 0.2 MPa one.
TEST(OrganicHydrocarbonMixesP66_R507AR514A, TheFluidInTheOrderOfItsPressures) {
  expectOrderedByPressure(nextRun(), R507A, P::DENSITY, FLUID, 35, +1, {300, 320, 340, 360, 390, 420});
  expectOrderedByPressure(nextRun(), R507A, P::VISCOSITY, FLUID, 35, +1, {300, 320, 340, 360, 390});
  expectOrderedByPressure(nextRun(), R507A, P::VISCOSITY, FLUID, 35, +1, {420}, 2);
  const auto at420 = [](int o) { return valueAt(nextRun().at(R507A, P::VISCOSITY, FLUID, o), P::VISCOSITY, 420); };
  EXPECT_NEAR(0.97, at420(1) / at420(0), 0.01);
  EXPECT_NEAR(0.97, at420(2) / at420(0), 0.01);
}

// R-514A: four phase-level sets, none with a note, all to 451.16 K below
// the critical point; the liquid over twice as dense as the vapour up to
// 443 K, the vapour growing denser and the liquid lighter as they warm.
TEST(OrganicHydrocarbonMixesP66_R507AR514A, TheSaturatedPhasesOfR514A) {
  struct Row {
    int property, phase;
    const char* label;
    double refT;
    EquationTypeEnums::EquationFitTypes type;
    int segments;
  };
  const Row rows[] = {{P::DENSITY, SATURATED_VAPOR, "saturated vapor", 0, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, 5},
                      {P::DENSITY, SATURATED_LIQUID, "saturated liquid", 0, EquationTypeEnums::POLYNOMINAL, 4},
                      {P::DL_L, SATURATED_LIQUID, "saturated liquid", 293, EquationTypeEnums::POLYNOMINAL, 4},
                      {P::MTE, SATURATED_LIQUID, "saturated liquid", 293, EquationTypeEnums::POLYNOMINAL, 4}};
  const std::string ref = str(ReferencesChemours::R_514A_OPTEON_XP30_C_10872_PDF);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "property " << r.property << " phase " << r.phase);
    const BlockOfData& d = nextRun().at(R514A, r.property, r.phase);
    EXPECT_EQ("17988|" + std::to_string(r.property) + "|" + std::to_string(r.phase) + "|-1",
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(r.label, nextRun().phaseLabel(R514A, r.property, r.phase));
    EXPECT_EQ("", str(d.getNote()));
    EXPECT_EQ(ref, str(d.getReference()));
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(r.refT, d.getRefTemperatureK());
    EXPECT_EQ(r.type, d.getEquationType());
    ASSERT_EQ(r.segments, d.getNumOfEqu());
    EXPECT_EQ(203, d.getTemperature(0));
    EXPECT_EQ(451.16, d.getTemperature(r.segments));
    EXPECT_LT(d.getTemperature(r.segments), 451.27);
  }
  const BlockOfData& liquid = nextRun().at(R514A, P::DENSITY, SATURATED_LIQUID);
  const BlockOfData& vapor = nextRun().at(R514A, P::DENSITY, SATURATED_VAPOR);
  for (double T = 203; T <= 443; T += 5) {
    EXPECT_GT(valueAt(liquid, P::DENSITY, T), 2 * valueAt(vapor, P::DENSITY, T)) << T;
    EXPECT_GT(valueAt(vapor, P::DENSITY, T + 3), valueAt(vapor, P::DENSITY, T)) << T;
    EXPECT_LT(valueAt(liquid, P::DENSITY, T + 3), valueAt(liquid, P::DENSITY, T)) << T;
  }
}

// The liquid's dL/L is (rho(293 K)/rho(T))^(1/3) - 1 of its density and its
// MTE dL/L over (T - 293 K), up to 443 K, short of the near-critical
// segments.
TEST(OrganicHydrocarbonMixesP66_R507AR514A, TheLiquidsExpansionFollowsItsDensity) {
  const BlockOfData& rho = nextRun().at(R514A, P::DENSITY, SATURATED_LIQUID);
  const BlockOfData& dll = nextRun().at(R514A, P::DL_L, SATURATED_LIQUID);
  const BlockOfData& mte = nextRun().at(R514A, P::MTE, SATURATED_LIQUID);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-9);
  const double rho293 = valueAt(rho, P::DENSITY, 293);
  for (double T = 203; T <= 443; T += 6) {
    const double expected = std::cbrt(rho293 / valueAt(rho, P::DENSITY, T)) - 1;
    EXPECT_NEAR(expected, valueAt(dll, P::DL_L, T), 0.003 * std::fabs(expected) + 1e-4) << T;
    if (std::fabs(T - 293) > 5) {
      EXPECT_NEAR(valueAt(dll, P::DL_L, T) / (T - 293), valueAt(mte, P::MTE, T), 0.01 * valueAt(mte, P::MTE, T)) << T;
    }
  }
}

}  // namespace
