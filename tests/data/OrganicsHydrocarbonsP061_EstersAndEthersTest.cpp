// The ester, carbonate, ether and cresol class (zDefineOrganicsHydrocarbonsP061):
// the records in append order with the class's data sets counted by
// property, the butanoates', propanoates' and fatty-acid esters' identity,
// the room-temperature densities as they are stored with their web pages,
// the handbook conductivities, ethyl stearate's heat capacities with their
// specific heats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP060_Support.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Alcohols;
using OrganicsHydrocarbonsTest::p060::Row;
namespace p060 = OrganicsHydrocarbonsTest::p060;

constexpr int SOLID = 0, LIQ = 1;
constexpr long ETHYL_STEARATE = 17647, BUTYL_OLEATE = 17564;

const Fluids& run() { return p060::p061Run(); }

#define ESTER(formula, name) "CC(" formula ")CC (" name ")"
const Row ROWS[] = {
    {0, {17698, ESTER("C10H20O2", "hexyl butanoate"), "2639-63-6", "220-136-6", "Butanoic acid hexyl ester n-Hexyl butyrate", 10, 20, 2, 195.15, 0, 172.27, 2}},
    {1, {17667, ESTER("C11H22O2", "heptyl butanoate"), "5870-93-9", "227-526-5", "Heptyl butyrate", 11, 22, 2, 223, 380, 186.29, 2}, "H C O"},
    {2, {17740, ESTER("C12H24O2", "octyl butanoate"), "110-39-4", "203-762-4", "Octyl butyrate", 12, 24, 2, 217, 497, 200.32, 2}},
    {4, {17763, ESTER("C6H12O2", "propyl propanoate"), "106-36-5", "203-389-7", "n-propyl propionate", 6, 12, 2, 197, 396, 116.16, 7}},
    {5, {17566, ESTER("C7H14O2", "butyl propanoate"), "590-01-2", "209-669-5", "", 7, 14, 2, 184, 420, 130.19, 2}},
    {6, {17741, ESTER("C11H22O2", "octyl propanoate"), "142-60-9", "205-548-6", "Octyl propionate", 11, 22, 2, 230, 501, 186.29, 2}},
    {7, {ETHYL_STEARATE, ESTER("C20H40O2", "ethyl stearate"), "111-61-5", "203-887-4", "", 20, 40, 2, 306.9, 487, 312.53, 5}},
    {8, {17565, ESTER("C20H40O2", "butyl palmitate"), "111-06-8", "203-829-8", "", 20, 40, 2, 293.15, 443.15, 312.53, 2}},
    // The melting point of -55 C plus 273.15 as the double sum gives it.
    {9, {BUTYL_OLEATE, ESTER("C22H42O2", "butyl oleate"), "142-77-8", "205-559-6", "", 22, 42, 2, -55 + 273.15, 546.15, 338.57, 2}},
    {10, {17567, ESTER("C22H44O2", "butyl stearate"), "123-95-5", "204-666-5", "", 22, 44, 2, 293.15, 616.15, 340.59, 2}},
};
#undef ESTER

TEST(OrganicsHydrocarbonsP061_EstersAndEthers, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + p060::P061_RECORDS, run().end());
  for (const Row& r : ROWS) p060::expectRecord(run(), r);
  p060::expectSeparator(run(), 3, "");
  EXPECT_EQ(-78 + 273.15, run().record(0).getTmp());
  EXPECT_EQ(-55 + 273.15, run().record(9).getTmp());
  EXPECT_DOUBLE_EQ(0, run().record(0).getTbp());
}

// The class's sets by property, curves and room-temperature values; 21
// curves at orientation level (propyl propanoate's 5, dimethyl carbonate's
// 16), all others at phase level; the separators, at 3, 11, 14, 17, 19, 22
// and 26, the two before methyl methacrylate and the methoxy ethers tagged
// C H.
TEST(OrganicsHydrocarbonsP061_EstersAndEthers, TheClassesSetsByProperty) {
  struct Count {
    int property, curves, singles;
  };
  const Count COUNTS[] = {{P::DENSITY, 11, 15},       {P::THERMAL_CONDUCTIVITY, 16, 2}, {P::DL_L, 11, 0},
                          {P::CTE, 11, 0},            {P::MTE, 11, 0},                  {P::SURFACE_TENSION, 10, 0},
                          {P::HEAT_CAPACITY, 7, 0},   {P::SPECIFIC_HEAT, 7, 0},         {P::VAPOR_PRESSURE, 6, 0},
                          {P::VISCOSITY, 6, 0},       {P::REFRACTIVE_INDEX_VS_T, 1, 0}};
  int curves = 0, singles = 0, oriented = 0;
  for (const Count& c : COUNTS) {
    SCOPED_TRACE(c.property);
    int cv = 0, sg = 0;
    for (int i = 0; i < p060::P061_RECORDS; ++i)
      DataTest::forEachDataSet(run().record(i), [&](int p, int, int o, const BlockOfData& d) {
        if (p != c.property) return;
        (d.isSinglePointData() ? sg : cv) += 1;
        if (o >= 0) ++oriented;
      });
    EXPECT_EQ(c.curves, cv);
    EXPECT_EQ(c.singles, sg);
    curves += cv;
    singles += sg;
  }
  EXPECT_EQ(97, curves);
  EXPECT_EQ(17, singles);
  EXPECT_EQ(21, oriented);
  for (int position : {3, 11, 14, 22, 26}) p060::expectSeparator(run(), position, "");
  for (int position : {17, 19}) p060::expectSeparator(run(), position, "C H");
}

// The densities as written with their pages and versions (butyl oleate's
// without a source); the conductivities the 2021 handbook's, hexyl and
// octyl butanoate's and octyl propanoate's carried from 25 C down to 20 C.
TEST(OrganicsHydrocarbonsP061_EstersAndEthers, TheDensitiesAndConductivities) {
  struct Set {
    long uid;
    double density;
    const char* page;  // "": the hazard database's page 2741; nullptr: none
    const char* densityVersion;
    bool extrapolated;
    const char* conductivityVersion;
  };
  const Set SETS[] = {{17698, 0.865, "https://sigmaaldrich.com/US/en/product/mm/814992", "988", true, "990"},
                      {17667, 0.87, "https://pubchem.ncbi.nlm.nih.gov/compound/Heptyl-butyrate", "988", false, "988"},
                      {17740, 0.855, "https://pubchem.ncbi.nlm.nih.gov/compound/Octyl-butyrate", "990", true, "990"},
                      {17566, 0.875, "", "988", false, "988"},
                      {17741, 0.87, "https://pubchem.ncbi.nlm.nih.gov/compound/Octyl-propionate", "990", true, "990"},
                      {17565, 0.86, "https://en.wikipedia.org/wiki/2-Butanol", "988", false, "988"},
                      {BUTYL_OLEATE, 0.885, nullptr, "988", false, "988"},
                      {17567, 0.86, "https://sigmaaldrich.com/US/en/product/aldrich/85720", "988", false, "988"}};
  for (const Set& s : SETS) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& rho = run().at(s.uid, P::DENSITY, LIQ);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(s.density, valueAt(rho, P::DENSITY, 293.15));
    EXPECT_EQ(!s.page ? "" : *s.page ? std::string(s.page) : p060::databasePage("2741"), str(rho.getReference()));
    EXPECT_EQ(s.densityVersion, str(rho.getAddEditHistoryVersionStr()));
    const BlockOfData& k = run().at(s.uid, P::THERMAL_CONDUCTIVITY, LIQ);
    expectBreakpoints(k, {293, 373.16});
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
    EXPECT_EQ(s.extrapolated ? str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) : "", str(k.getNote()));
    EXPECT_EQ(s.conductivityVersion, str(k.getAddEditHistoryVersionStr()));
  }
  const BlockOfData& stearate = run().at(ETHYL_STEARATE, P::DENSITY, LIQ);
  EXPECT_TRUE(stearate.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.89, valueAt(stearate, P::DENSITY, 293.15));
  EXPECT_EQ("https://pubchem.ncbi.nlm.nih.gov/compound/Ethyl-stearate#section=Physical-Description", str(stearate.getReference()));
  EXPECT_EQ(nullptr, run().find(ETHYL_STEARATE, P::THERMAL_CONDUCTIVITY, LIQ));
}

// Ethyl stearate's 2011 heat capacities: the crystal's five segments from
// 5 K to the melting point, where the liquid's begins, each with its
// specific heat over the record's own molecular weight; the liquid holds
// more heat than the crystal at the melting point.
TEST(OrganicsHydrocarbonsP061_EstersAndEthers, EthylStearatesHeatCapacities) {
  const double mw = run().record(7).getMolecularWeight();
  const double Tm = run().record(7).getTmp();
  struct Phase {
    int phase;
    std::vector<double> x;
  };
  const Phase PHASES[] = {{SOLID, {5, 40, 70, 95, 140, Tm}}, {LIQ, {Tm, 370.16}}};
  for (const Phase& ph : PHASES) {
    SCOPED_TRACE(ph.phase);
    const BlockOfData& hc = run().at(ETHYL_STEARATE, P::HEAT_CAPACITY, ph.phase);
    expectBreakpoints(hc, ph.x);
    EXPECT_EQ(str(ReferencesThermo::RJPCA_2011), str(hc.getReference()));
    EXPECT_EQ("", str(hc.getNote()));
    EXPECT_EQ("988", str(hc.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(ph.phase == SOLID ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              run().phaseLabel(ETHYL_STEARATE, P::HEAT_CAPACITY, ph.phase));
    expectSpecificHeatOf(hc, run().at(ETHYL_STEARATE, P::SPECIFIC_HEAT, ph.phase), mw, 1e-7);
  }
  EXPECT_GT(valueAt(run().at(ETHYL_STEARATE, P::HEAT_CAPACITY, LIQ), P::HEAT_CAPACITY, Tm),
            valueAt(run().at(ETHYL_STEARATE, P::HEAT_CAPACITY, SOLID), P::HEAT_CAPACITY, Tm));
}

}  // namespace

// Propyl propanoate's 2018 one-atmosphere liquid sets are the catalogue's
// equations on its range, at orientation 0.
TEST(OrganicsHydrocarbonsP061_EstersAndEthers, PropylPropanoateTakesTheCataloguesEquations) {
  const long uid = 17763;
  const int properties[] = {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::VISCOSITY};
  for (int p : properties) {
    SCOPED_TRACE(p);
    const BlockOfData* d = DataTest::dataSet(run().record(4), p, LIQ, 0);
    ASSERT_NE(nullptr, d);
    expectBreakpoints(*d, {278, 323.16});
    EXPECT_EQ(str(References::PCL_2018), str(d->getReference()));
    EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d->getRefTemperatureK());
  }
  EXPECT_TRUE(run().at(uid, P::THERMAL_CONDUCTIVITY, LIQ).isSinglePointData());
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972), str(run().at(uid, P::SURFACE_TENSION, LIQ).getReference()));
}
