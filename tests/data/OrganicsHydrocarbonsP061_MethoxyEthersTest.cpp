// Dimethoxymethane and 1,2-dimethoxyethane of zDefineOrganicsHydrocarbonsP061:
// the records with the C H tag after their separator; the 2008 liquid sets
// citing one text for both, with the expansion each density gives and the
// viscosities as ln y against 1/T; dimethoxymethane's 1985 heat
// capacities of the crystal and the liquid with their specific heats, its
// vapour pressure with the database page and its surface tension.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP060_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::Alcohols::expectSpecificHeatOf;
using OrganicsHydrocarbonsTest::p060::Row;
namespace p060 = OrganicsHydrocarbonsTest::p060;

constexpr long DMM = 3192, DME = 3193;
constexpr int SOLID = 0, LIQ = 1;

const Fluids& run() { return p060::p061Run(); }

const Row ROWS[] = {
    {20, {DMM, "CC(C3H8O2)CC (dimethoxymethane)", "109-87-5", "203-714-2", "fuel additive Methylal Formal Formaldehyde dimethyl ether Formaldehyde dimethylacetal Methoxymethyl methyl ether", 3, 8, 2, 168, 315, 76.095, 11}, "C H"},
    {21, {DME, "CC(C4H10O2)CC (1,2-dimethoxyethane)", "110-71-4", "203-794-9", "fuel additive DME Dimethylglycol EC 203-794-9", 4, 10, 2, 215, 358, 90.12, 5}, "C H"},
};

TEST(OrganicsHydrocarbonsP061_MethoxyEthers, TheRecordsAfterTheirSeparator) {
  p060::expectSeparator(run(), 19, "C H");
  for (const Row& r : ROWS) p060::expectRecord(run(), r);
}

// Both records' 2008 sets cite one text, the journal's article of that
// year; the density, its expansion and the viscosity on 243 K to 373.16 K
// with their versions, the expansion the density's.
TEST(OrganicsHydrocarbonsP061_MethoxyEthers, TheMeasuredLiquidSets) {
  const std::string cited = str(run().at(DMM, P::DENSITY, LIQ).getReference());
  EXPECT_NE(std::string::npos, cited.find("International Journal of Thermophysics"));
  EXPECT_NE(std::string::npos, cited.find("(2008)"));
  for (long uid : {DMM, DME}) {
    SCOPED_TRACE(uid);
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY}) {
      SCOPED_TRACE(p);
      const BlockOfData& d = run().at(uid, p, LIQ);
      expectBreakpoints(d, {243, 373.16});
      EXPECT_EQ(cited, str(d.getReference()));
      EXPECT_EQ(p == P::VISCOSITY ? std::string("882 952") : str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY),
                str(d.getAddEditHistoryVersionStr()));
      const bool expansion = p == P::DL_L || p == P::CTE || p == P::MTE;
      EXPECT_EQ(expansion ? str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) : "", str(d.getNote()));
    }
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, run().at(uid, P::VISCOSITY, LIQ).getEquationType());
    expectExpansionOfDensity(run().at(uid, P::DENSITY, LIQ), run().at(uid, P::DL_L, LIQ), run().at(uid, P::CTE, LIQ),
                             run().at(uid, P::MTE, LIQ), {250, 320, 370}, 3e-3);
    EXPECT_DOUBLE_EQ(293, run().at(uid, P::DL_L, LIQ).getRefTemperatureK());
    EXPECT_DOUBLE_EQ(0, run().at(uid, P::CTE, LIQ).getRefTemperatureK());
  }
  EXPECT_EQ(nullptr, run().find(DME, P::HEAT_CAPACITY, LIQ));
}

// Dimethoxymethane's heat capacities: the crystal's from 10 K to the
// melting point, where the liquid's begin, each with its specific heat over
// the record's molecular weight; the vapour pressure of the plain liquid
// with the compound's database page; the surface tension by capillary rise.
TEST(OrganicsHydrocarbonsP061_MethoxyEthers, DimethoxymethanesHeatVapourAndSurface) {
  const double mw = run().record(20).getMolecularWeight();
  const double Tm = run().record(20).getTmp();
  expectBreakpoints(run().at(DMM, P::HEAT_CAPACITY, SOLID), {10, 80, Tm});
  expectBreakpoints(run().at(DMM, P::HEAT_CAPACITY, LIQ), {Tm, 310});
  for (int phase : {SOLID, LIQ}) {
    SCOPED_TRACE(phase);
    const BlockOfData& hc = run().at(DMM, P::HEAT_CAPACITY, phase);
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1985), str(hc.getReference()));
    EXPECT_EQ("990", str(hc.getAddEditHistoryVersionStr()));
    expectSpecificHeatOf(hc, run().at(DMM, P::SPECIFIC_HEAT, phase), mw, 1e-7);
  }
  EXPECT_GT(valueAt(run().at(DMM, P::HEAT_CAPACITY, LIQ), P::HEAT_CAPACITY, Tm),
            valueAt(run().at(DMM, P::HEAT_CAPACITY, SOLID), P::HEAT_CAPACITY, Tm));
  const BlockOfData& vp = run().at(DMM, P::VAPOR_PRESSURE, LIQ);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  expectBreakpoints(vp, {273, 315});
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(DMM, P::VAPOR_PRESSURE, LIQ));
  EXPECT_EQ(p060::databasePage("1079"), str(vp.getReference()));
  EXPECT_EQ("990", str(vp.getAddEditHistoryVersionStr()));
  const BlockOfData& st = run().at(DMM, P::SURFACE_TENSION, LIQ);
  expectBreakpoints(st, {288, 303.16});
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD), str(st.getNote()));
  EXPECT_EQ("988", str(st.getAddEditHistoryVersionStr()));
}

}  // namespace
