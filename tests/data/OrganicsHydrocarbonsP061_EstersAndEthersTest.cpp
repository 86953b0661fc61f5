// The ester, carbonate, ether and cresol class (zDefineOrganicsHydrocarbonsP061),
// the butanoates so far: the records in append order, each ester's
// identity, the room-temperature densities as they are stored with their
// web pages, the handbook conductivities.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP060_Support.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Alcohols;
using OrganicsHydrocarbonsTest::p060::Row;
namespace p060 = OrganicsHydrocarbonsTest::p060;

constexpr int RECORDS = 7;
constexpr int LIQ = 1;

/// The class loaded alone at index 40.
const Fluids& run() { return classRun(61, 40, RECORDS); }

#define ESTER(formula, name) "CC(" formula ")CC (" name ")"
const Row ROWS[] = {
    {0, {17698, ESTER("C10H20O2", "hexyl butanoate"), "2639-63-6", "220-136-6", "Butanoic acid hexyl ester n-Hexyl butyrate", 10, 20, 2, 195.15, 0, 172.27, 2}},
    {1, {17667, ESTER("C11H22O2", "heptyl butanoate"), "5870-93-9", "227-526-5", "Heptyl butyrate", 11, 22, 2, 223, 380, 186.29, 2}, "H C O"},
    {2, {17740, ESTER("C12H24O2", "octyl butanoate"), "110-39-4", "203-762-4", "Octyl butyrate", 12, 24, 2, 217, 497, 200.32, 2}},
    {4, {17763, ESTER("C6H12O2", "propyl propanoate"), "106-36-5", "203-389-7", "n-propyl propionate", 6, 12, 2, 197, 396, 116.16, 7}},
    {5, {17566, ESTER("C7H14O2", "butyl propanoate"), "590-01-2", "209-669-5", "", 7, 14, 2, 184, 420, 130.19, 2}},
    {6, {17741, ESTER("C11H22O2", "octyl propanoate"), "142-60-9", "205-548-6", "Octyl propionate", 11, 22, 2, 230, 501, 186.29, 2}},
};
#undef ESTER

TEST(OrganicsHydrocarbonsP061_EstersAndEthers, TheRecordsInAppendOrder) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  for (const Row& r : ROWS) p060::expectRecord(run(), r);
  p060::expectSeparator(run(), 3, "");
}

// The densities as written with their pages and versions; the
// conductivities the 2021 handbook's, hexyl and octyl butanoate's carried
// from 25 C down to 20 C.
TEST(OrganicsHydrocarbonsP061_EstersAndEthers, TheDensitiesAndConductivities) {
  struct Set {
    long uid;
    double density;
    const char* page;
    const char* densityVersion;
    bool extrapolated;
    const char* conductivityVersion;
  };
  const Set SETS[] = {{17698, 0.865, "sigmaaldrich.com/US/en/product/mm/814992", "988", true, "990"},
                      {17667, 0.87, "pubchem.ncbi.nlm.nih.gov/compound/Heptyl-butyrate", "988", false, "988"},
                      {17740, 0.855, "pubchem.ncbi.nlm.nih.gov/compound/Octyl-butyrate", "990", true, "990"},
                      {17566, 0.875, "", "988", false, "988"},
                      {17741, 0.87, "pubchem.ncbi.nlm.nih.gov/compound/Octyl-propionate", "990", true, "990"}};
  for (const Set& s : SETS) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& rho = run().at(s.uid, P::DENSITY, LIQ);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(s.density, valueAt(rho, P::DENSITY, 293.15));
    EXPECT_EQ(*s.page ? std::string(s.page) : p060::databasePage("2741"), str(rho.getReference()));
    EXPECT_EQ(s.densityVersion, str(rho.getAddEditHistoryVersionStr()));
    const BlockOfData& k = run().at(s.uid, P::THERMAL_CONDUCTIVITY, LIQ);
    expectBreakpoints(k, {293, 373.16});
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
    EXPECT_EQ(s.extrapolated ? str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) : "", str(k.getNote()));
    EXPECT_EQ(s.conductivityVersion, str(k.getAddEditHistoryVersionStr()));
  }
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
