// The asphalt (tar) electronic potting compounds
// (zDefineOrganicsHydrocarbonsP094): unfilled, API 1075 and AP2000, their
// records, the expansion and density calculated from the dL/L, the storage
// modulus under its own phase label, the conductivities in W/(cm-K) and
// AP2000's diffusivity from its conductivity, specific heat and density.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP093_Support.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p093;

const Fluids& r() { return nextRun(); }

const std::string POTTING = "electronic potting material from Asphalt Products, Inc. in Harlingen, TX";

// Record (position in the class's run), unique ID, name, composition, sets,
// end of the expansion range.
const struct {
  int record;
  long uid;
  const char* name;
  const char* composition;
  int curves, singles;
  double hi;
} COMPOUNDS[] = {
    {6, ASPHALT, "asphalt (tar)", "unfilled asphalt (tar)", 5, 1, 338.16},
    {7, API_1075, "API 1075 asphalt (tar)",
     "bal. asphalt (tar), (70-80) sand, (5-8) ethylene bis-stearamide (wt %)", 5, 0, 333.16},
    {8, AP2000, "AP2000 asphalt (tar)", "bal. asphalt (tar), (55-60) sand, (5-8) ethylene bis-stearamide (wt %)", 7,
     2, 338.16},
};

// The three records, AP2000 with the class's only material note.
TEST(OrganicsHydrocarbonsP094_AsphaltPotting, TheRecords) {
  for (const auto& c : COMPOUNDS) {
    SCOPED_TRACE(c.name);
    const Material& m = r().record(c.record);
    EXPECT_EQ(c.uid, m.getUniqueID());
    EXPECT_EQ(c.name, str(m.getFullName()));
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(c.composition, str(m.getComposition()));
    EXPECT_EQ(0, m.getMolecularWeight());
    EXPECT_EQ(c.curves, countSets(m).curves);
    EXPECT_EQ(c.singles, countSets(m).singles);
  }
  for (int i = 0; i < NEXT_RECORDS; ++i)
    EXPECT_EQ(i == 8 ? "Dk = 3 to 3.4 over the range of 50 kHz to 1 GHz" : "",
              str(r().record(i).getMaterialNote()))
        << i;
}

// Every set at phase 0 with the one citation and the default version; the
// storage modulus labelled and noted with the storage-modulus text, every
// other set solid and noted with the potting text, the calculated ones
// saying from what.
TEST(OrganicsHydrocarbonsP094_AsphaltPotting, LabelsNotesAndReferences) {
  const std::string storage = str(ConstantsForPlasticsData::STORAGE_MODULUS);
  const std::string fromDLL = POTTING + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L);
  for (const auto& c : COMPOUNDS) {
    SCOPED_TRACE(c.name);
    DataTest::forEachDataSet(r().byId(c.uid), [&](int p, int phase, int o, const BlockOfData& d) {
      SCOPED_TRACE(p);
      EXPECT_EQ(0, phase);
      EXPECT_EQ(-1, o);
      EXPECT_EQ(str(References::ZRK_PC_POTTING_MATS_2003), str(d.getReference()));
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(p == P::ELASTIC_MODULUS ? storage : str(PhaseOrientationNames::SOLID_PHASE),
                r().phaseLabel(c.uid, p, 0));
    });
    EXPECT_EQ(storage + ", measured by DMA, " + POTTING, str(r().at(c.uid, P::ELASTIC_MODULUS, 0).getNote()));
    EXPECT_EQ(POTTING, str(r().at(c.uid, P::DL_L, 0).getNote()));
    EXPECT_EQ(fromDLL, str(r().at(c.uid, P::MTE, 0).getNote()));
    EXPECT_EQ(fromDLL, str(r().at(c.uid, P::CTE, 0).getNote()));
    EXPECT_EQ(POTTING + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_RT_DENSITY_AND_DL_L),
              str(r().at(c.uid, P::DENSITY, 0).getNote()));
  }
  EXPECT_EQ(POTTING + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY) + ", " +
                str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING),
            str(r().at(AP2000, P::THERMAL_DIFFUSIVITY, 0).getNote()));
}

// From 263 K, dL/L zero at 293 K, the CTE its slope and the mean CTE
// dL/L / (T - 293 K); the density 293 K's divided by (1 + dL/L)^3.
TEST(OrganicsHydrocarbonsP094_AsphaltPotting, ExpansionAndDensityFollowTheDLL) {
  for (const auto& c : COMPOUNDS) {
    SCOPED_TRACE(c.name);
    const BlockOfData& rho = r().at(c.uid, P::DENSITY, 0);
    const BlockOfData& dll = r().at(c.uid, P::DL_L, 0);
    for (int p : {P::DL_L, P::MTE, P::CTE, P::DENSITY}) {
      const BlockOfData& d = r().at(c.uid, p, 0);
      expectBreakpoints(d, {263, c.hi});
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK()) << p;
    }
    expectExpansionOfDensity(rho, dll, r().at(c.uid, P::CTE, 0), r().at(c.uid, P::MTE, 0), {265, 280, 310, 330},
                             2e-3);
  }
}

// The source's conductivities 0.16 and 0.62 are W/(m-K), stored in
// W/(cm-K); AP2000's diffusivity, k / (4.184 cp density), moves with its
// conductivity: 0.0062 / (4.184 x 0.2243 x 1.60) = 0.00413 cm^2/s.
TEST(OrganicsHydrocarbonsP094_AsphaltPotting, ConductivitiesAndTheDiffusivity) {
  const BlockOfData& k = r().at(AP2000, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_NEAR(0.0016, valueAt(r().at(ASPHALT, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293), 1e-12);
  EXPECT_NEAR(0.0062, valueAt(k, P::THERMAL_CONDUCTIVITY, 293), 1e-12);
  const double D = valueAt(r().at(AP2000, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293);
  EXPECT_NEAR(0.00412895, D, 1e-10);
  const double cp = valueAt(r().at(AP2000, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293);
  const double rho = valueAt(r().at(AP2000, P::DENSITY, 0), P::DENSITY, 293);
  EXPECT_NEAR(D, valueAt(k, P::THERMAL_CONDUCTIVITY, 293) / (4.184 * cp * rho), 1e-4 * D);
  expectBreakpoints(r().at(AP2000, P::SPECIFIC_HEAT, 0), {293, 573.16});
}

// The storage modulus in three quartics, the unfilled compound's quoted: at
// 220 K 0.364 GPa, at 290 K 0.136 GPa, glassy 0.4 GPa falling to 0.017 GPa
// at 307 K.  The sand stiffens the filled compounds' glass, API 1075 (more
// sand) the most.  AP2000's melt viscosity: 78.500 - 173.000 + 95.576 =
// 1.075 Pa-s at 443 K.
TEST(OrganicsHydrocarbonsP094_AsphaltPotting, StorageModulusAndMeltViscosity) {
  const BlockOfData& e = r().at(ASPHALT, P::ELASTIC_MODULUS, 0);
  expectBreakpoints(e, {193, 259, 273, 307});
  expectBreakpoints(r().at(API_1075, P::ELASTIC_MODULUS, 0), {197, 253, 281, 347});
  expectBreakpoints(r().at(AP2000, P::ELASTIC_MODULUS, 0), {175, 257, 279, 317});
  EXPECT_NEAR(0.3644, valueAt(e, P::ELASTIC_MODULUS, 220), 1e-4);
  EXPECT_NEAR(0.1360, valueAt(e, P::ELASTIC_MODULUS, 290), 1e-4);
  const auto E = [](long uid, double T) { return valueAt(r().at(uid, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, T); };
  EXPECT_GT(E(API_1075, 230), E(AP2000, 230));
  EXPECT_GT(E(AP2000, 230), E(ASPHALT, 230));
  for (long uid : {API_1075, AP2000}) {
    SCOPED_TRACE(uid);
    expectFalls(r().at(uid, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 80, 0.002);
    EXPECT_LT(E(uid, r().at(uid, P::ELASTIC_MODULUS, 0).getTemperature(3)), 0.05);
  }
  const BlockOfData& v = r().at(AP2000, P::VISCOSITY, 0);
  expectBreakpoints(v, {433, 453.16});
  EXPECT_NEAR(1.0754, valueAt(v, P::VISCOSITY, 443), 1e-4);
}

}  // namespace
