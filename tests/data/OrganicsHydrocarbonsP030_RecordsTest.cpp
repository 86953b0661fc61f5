// The records of zDefineOrganicsHydrocarbonsP030, the ethyltoluenes, the
// bicyclic C9H16 and the C10H14 alkylbenzenes: identity (Celsius points
// converted at load), the sets each record holds and the single densities
// at room temperature.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP030_Support.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

const Fluids& run() { return classRun(30, 40, 16); }

// Per record: identity, then the number of curves and single values.
using Row = Alkylbenzenes::RecordRow;

const Row ROWS[] = {
    {17996, "CC(C9H12)CC (1-ethyl-3-methylbenzene)", "620-14-4", "210-626-8",
     "3-Ethyltoluene m-ethyltoluene m-Methylethylbenzene 1-methyl-3-ethylbenzene", 9, 12, 120.19, 0, 434.45, 11, 0},
    {17782, "CC(C9H12)CC (1-ethyl-4-methylbenzene)", "622-96-8", "210-761-2",
     "4-Ethyltoluene p-ethyltoluene p-Methylethylbenzene 1-methyl-4-ethylbenzene", 9, 12, 120.19, 0, 435.15, 11, 1},
    {18431, "CC(C9H16)CC (1,4-dimethylbicyclo[2.2.1]heptane)", "20454-81-3", "", "1,4-dimethyl-Norbornane", 9, 16,
     124.23, 0, 0, 2, 0},
    {18432, "CC(C9H16)CC (endo,endo-2,3-dimethylbicyclo[2.2.1]heptane)", "", "", "", 9, 16, 124.23, 0, 0, 2, 0},
    {18433, "CC(C9H16)CC (exo,exo-2,3-dimethylbicyclo[2.2.1]heptane)", "", "", "", 9, 16, 124.23, 0, 0, 2, 0},
    {18434, "CC(C9H16)CC (trans-2,3-dimethylbicyclo[2.2.1]heptane)", "20558-16-1", "", "", 9, 16, 124.23, 0, 0, 2,
     0},
    {18435, "CC(C9H16)CC (7,7-dimethylbicyclo[2,2.1]heptane)", "2034-53-9", "", "Apocamphane", 9, 16, 124.23, 0, 0,
     2, 0},
    {18437, "CC(C9H16)CC (cis-bicyclo[4.3.0]nonane)", "4551-51-3", "679-906-9",
     "cis-hexahydroindan cis-hydrindan cis-perhydroindene", 9, 16, 124.23, 236.5, 0, 6, 1},
    {18438, "CC(C9H16)CC (trans-bicyclo[4.3.0]nonane)", "3296-50-2", "",
     "trans-octahydro-1H-indene trans-hexahydroindan trans-perhydroindene trans-hydrindane trans-hydrindan", 9, 16,
     124.23, 213.9, 432.15, 4, 1},
    {17999, "CC(C10H14)CC (1-methyl-2-propylbenzene)", "1074-17-5", "214-037-7", "2-Propyltoluene o-Propyltoluene", 10,
     14, 134.22, 212.85, 458.15, 1, 1},
    {18003, "CC(C10H14)CC (1-methyl-3-propylbenzene)", "1074-43-7", "214-040-3", "3-Propyltoluene m-Propyltoluene", 10,
     14, 134.22, 212.85, 458.15, 1, 0},
    {18000, "CC(C10H14)CC (1-methyl-4-propylbenzene)", "1074-55-1", "214-044-5", "4-Propyltoluene p-Propyltoluene", 10,
     14, 134.22, 0, 0, 1, 0},
    {18001, "CC(C10H14)CC (1-methyl-2-isopropylbenzene)", "527-84-4", "208-426-0",
     "o-Cymene o-Cymol o-Isopropyltoluene 1-Isopropyl-2-methylbenzene 1-Methyl-2-isopropylbenzene 2-Isopropyltoluene",
     10, 14, 134.22, 201.65, 451.15, 1, 1},
    {18002, "CC(C10H14)CC (1-methyl-3-isopropylbenzene)", "535-77-3", "208-617-9",
     "m-Cymene m-Cymol m-Isopropyltoluene 1-Isopropyl-3-methylbenzene 1-Methyl-3-isopropylbenzene 3-Isopropyltoluene",
     10, 14, 134.22, 209.35, 448.15, 1, 1},
    {17709, "CC(C10H14)CC (1-methyl-4-isopropylbenzene)", "99-87-6", "202-796-7",
     "p-Cymene p-Cymol p-Isopropyltoluene 1-Isopropyl-4-methylbenzene 1-Methyl-4-isopropylbenzene 4-Isopropyltoluene",
     10, 14, 134.22, 205, 450, 3, 1},
    {17998, "CC(C10H14)CC (isobutylbenzene)", "538-93-2", "208-706-2", "", 10, 14, 134.22, 222, 443, 11, 1},
};

// Sixteen records in load order, 61 curves and 8 single values; every
// record of the C H family with the composition of its formula, and no
// note of its own.
TEST(OrganicsHydrocarbonsP030_Records, IdentityAndSetsInLoadOrder) {
  Alkylbenzenes::expectRecordsInLoadOrder(run(), ROWS, 61, 8, true);
}

// The bicycloheptanes hold only the ideal gas's heat capacity and specific
// heat, at phase 4; the identifiers name the phase and orientation.
TEST(OrganicsHydrocarbonsP030_Records, WhereTheSetsLie) {
  for (int k = 2; k <= 6; ++k) {
    const Material& m = run().record(k);
    EXPECT_EQ(2, countSets(m, P::HEAT_CAPACITY).all() + countSets(m, P::SPECIFIC_HEAT).all()) << ROWS[k].name;
    EXPECT_NE(nullptr, run().find(ROWS[k].uid, P::HEAT_CAPACITY, 4));
    EXPECT_NE(nullptr, run().find(ROWS[k].uid, P::SPECIFIC_HEAT, 4));
  }
  EXPECT_EQ("17996|18|1|-1", str(run().at(17996, P::VAPOR_PRESSURE, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17996|46|0|6", str(run().at(17996, P::REFRACTIVE_INDEX_VS_T, 0, 6).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("18437|17|0|0", str(run().at(18437, P::HEAT_CAPACITY, 0, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("18437|17|0|1", str(run().at(18437, P::HEAT_CAPACITY, 0, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("18437|17|1|-1", str(run().at(18437, P::HEAT_CAPACITY, 1).getDatasetUniqueIdentifierStr()));
}

// The single densities: the cymenes' two on the solid's phase 0 though
// they melt far below room temperature, the others on the liquid's; their
// references an article, a compound page, the hazard database's page
// joined to its citation, or none.
TEST(OrganicsHydrocarbonsP030_Records, TheSingleDensities) {
  const std::string cameo = str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP);
  struct Density {
    long uid;
    int phase;
    double value;
    const char* referenceEnd;
    const char* version;
  };
  const Density DENSITIES[] = {
      {17782, 1, 0.861, "/wiki/4-Ethyltoluene", "990"},    {18437, 1, 0.86, "", "992"},
      {18438, 1, 0.86, "", "992"},                         {17999, 1, 0.88, "", "990"},
      {18001, 0, 0.877, "/compound/o-cymene", "990"},      {18002, 0, 0.86, "/compound/m-cymene", "990"},
      {17709, 1, 0.857, "/chemical/3065", "990"},          {17998, 1, 0.853, "/wiki/Isobutylbenzene", "988"},
  };
  for (const Density& e : DENSITIES) {
    SCOPED_TRACE(e.uid);
    const BlockOfData& d = run().at(e.uid, P::DENSITY, e.phase);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ("", std::string(d.note.text()));
    EXPECT_EQ(str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING), str(d.getNote()));
    EXPECT_EQ(str(e.phase == 0 ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              run().phaseLabel(e.uid, P::DENSITY, e.phase));
    EXPECT_EQ(nullptr, run().find(e.uid, P::DENSITY, 1 - e.phase));
    EXPECT_NEAR(e.value, valueAt(d, P::DENSITY, 293.15), 1e-12);
    const std::string ref = str(d.getReference());
    const std::string end = e.referenceEnd;
    if (end.empty()) {
      EXPECT_EQ("", ref);
    } else {
      ASSERT_GE(ref.size(), end.size());
      EXPECT_EQ(end, ref.substr(ref.size() - end.size()));
    }
    EXPECT_EQ(e.version, str(d.getAddEditHistoryVersionStr()));
  }
  // The hazard database's page follows its citation head directly.
  const std::string pCymene = str(run().at(17709, P::DENSITY, 1).getReference());
  EXPECT_EQ(cameo, pCymene.substr(0, cameo.size()));
  EXPECT_EQ("https://cameochemicals.noaa.gov/chemical/3065", pCymene.substr(cameo.size()));
}

}  // namespace
