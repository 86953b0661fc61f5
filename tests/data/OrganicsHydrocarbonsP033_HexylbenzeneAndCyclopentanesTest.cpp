// zDefineOrganicsHydrocarbonsP033: hexylbenzene with its liquid isobars of
// the 2003 tables and conductivity, the C12H18 alkylbenzenes' density and
// vapour pressure, the separator that opens the alkyl cycloalkanes, and
// the alkylcyclopentanes' density, vapour pressure and refractive index;
// hexamethylbenzene's points mended to Celsius.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP030_Support.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Alkylbenzenes::expectOpticalBlock;
using Alkylbenzenes::expectReviewVaporPressure;

const Fluids& run() { return classRun(33, 40, 11); }

constexpr long HEXYL = 17697;
constexpr long HEXAMETHYL = 17110;
constexpr long METHYLCP = 18047;
constexpr long ETHYLCP = 18471;
constexpr long DIMETHYLCP = 18048;

// Per record: identity, then the number of curves and single values.
using Row = Alkylbenzenes::RecordRow;

const Row ROWS[] = {
    {HEXYL, "CC(C12H18)CC (hexylbenzene)", "1077-16-3", "214-070-7", "", 12, 18, 162.27, 212.15, 499.15, 105, 0},
    {18021, "CC(C12H18)CC (1,2-diisopropylbenzene)", "577-55-9", "246-835-6", "", 12, 18, 162.27, 216.15, 478.15, 1, 1},
    {18022, "CC(C12H18)CC (1,3-diisopropylbenzene)", "99-62-7", "202-773-1", "", 12, 18, 162.27, 210.15, 476.15, 1, 1},
    {18023, "CC(C12H18)CC (1,4-diisopropylbenzene)", "100-18-5", "202-826-9", "", 12, 18, 162.27, 256.15, 483.15, 1, 1},
    {17824, "CC(C12H18)CC (1,2,4-triethylbenzene)", "877-44-1", "212-892-0", "", 12, 18, 162.27, 195.15, 494.15, 1, 1},
    {17722, "CC(C12H18)CC (1,3,4-triethylbenzene)", "", "", "", 12, 18, 162.27, 0, 0, 1, 0},
    {HEXAMETHYL, "CC(C12H18)CC (hexamethylbenzene)", "87-85-4", "201-777-0", "1,2,3,4,5,6-Hexamethylbenzene Mellitene",
     12, 18, 162.27, 439.15, 538.15, 1, 1},
    {-1, "-----", "", "", "", 0, 0, 0, 0, 0, 0, 0},
    {METHYLCP, "CC(C6H12)CC (methylcyclopentane)", "96-37-7", "202-503-2", "", 6, 12, 84.16, 130.65, 344.95, 2, 1},
    {ETHYLCP, "CC(C7H14)CC (ethylcyclopentane)", "1640-89-7", "216-686-1", "", 7, 14, 98.19, 135.15, 376.55, 11, 1},
    {DIMETHYLCP, "CC(C7H14)CC (1,1-dimethylcyclopentane)", "1638-26-2", "216-673-0", "", 7, 14, 98.19, 203.15, 361.0,
     11, 1},
};
constexpr int RECORDS = sizeof(ROWS) / sizeof(ROWS[0]);

// Eleven records in load order, the eighth a separator of the C H family
// with nothing else; 135 curves and 8 single values.
TEST(OrganicsHydrocarbonsP033_HexylbenzeneAndCyclopentanes, IdentityAndSetsInLoadOrder) {
  Alkylbenzenes::expectRecordsInLoadOrder(run(), ROWS, 135, 8);
  if (HasFatalFailure()) return;
  EXPECT_EQ(str(Material::BREAK_STRING), str(run().record(7).getFullName()));
}

// Hexylbenzene's isobars: the 2003 tables' fields, each pressure's
// expansion that of its density (within 1e-8), the 30 bar MTE a line; the
// density at 293 K from 0.86031 to 0.88332 g/cm^3 (at 350 K from 0.81864
// to 0.84748); its conductivity the handbook's, version 990.
TEST(OrganicsHydrocarbonsP033_HexylbenzeneAndCyclopentanes, HexylbenzenesIsobars) {
  Alkylbenzenes::expectTablesIsobarFields(run(), HEXYL);
  Alkylbenzenes::expectTablesIsobarExpansion(run(), HEXYL, 5e-12, 1e-8, 1e-5);
  const auto at = [](int p, int o, double T) { return valueAt(run().at(HEXYL, p, 1, o), p, T); };
  EXPECT_NEAR(0.86031, at(P::DENSITY, 0, 293), 1e-5);
  EXPECT_NEAR(0.88332, at(P::DENSITY, 25, 293), 1e-5);
  EXPECT_NEAR(0.81864, at(P::DENSITY, 0, 350), 1e-5);
  EXPECT_NEAR(0.84748, at(P::DENSITY, 25, 350), 1e-5);
  // The MTE is the dL/L over (T - 293 K) within 2e-6 of it; the tables'
  // own 400 bar pair parts by up to 4.2e-6 just above 293 K.
  for (int o = 0; o < Alkylbenzenes::TABLES_ISOBARS; ++o)
    for (int k = 1; k <= 19; ++k) {
      const double T = 293 + 3 * k, within = o == 25 ? 5e-6 : 2e-6;
      EXPECT_NEAR(at(P::DL_L, o, T) / (T - 293), at(P::MTE, o, T), within * at(P::MTE, o, T)) << o << " " << T;
    }
  EXPECT_EQ(1, run().at(HEXYL, P::MTE, 1, 5).getNumOfEqu());
  EXPECT_EQ("17697|24|1|25", str(run().at(HEXYL, P::DENSITY, 1, 25).getDatasetUniqueIdentifierStr()));
  const BlockOfData& k = run().at(HEXYL, P::THERMAL_CONDUCTIVITY, 1);
  EXPECT_EQ("17697|1|1|-1", str(k.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
  EXPECT_EQ("990", str(k.getAddEditHistoryVersionStr()));
  expectBreakpoints(k, {248, 373.16});
  for (int p : {P::VAPOR_PRESSURE, P::REFRACTIVE_INDEX_VS_T, P::REFRACTIVE_INDEX_VS_WL})
    EXPECT_EQ(0, countSets(run().byId(HEXYL), p).all()) << p;
}

// The C12H18 records' densities and vapour pressures: on the liquid's
// phase 1 under the liquid's name, one segment each, rising; except
// hexamethylbenzene's, both on phase 0 (the solid's density and the
// saturated liquid's curve).
TEST(OrganicsHydrocarbonsP033_HexylbenzeneAndCyclopentanes, TheC12H18Records) {
  struct Set {
    long uid;
    double density;
    const char* referenceEnd;
    std::vector<double> x;
  };
  const Set SETS[] = {
      {18021, 0.87, "/compound/11345", {313.15, 478.15}},
      {18022, 0.86, "/compound/7450", {308, 476.15}},
      {18023, 0.86, "/compound/7486", {393.5, 483}},
      {17824, 0.87, "/US/en/product/aldrich/358762", {319, 491.15}},
      {17722, 0, "", {321, 491}},
      {HEXAMETHYL, 1.06, "/wiki/Hexamethylbenzene", {303, 343}},
  };
  for (const Set& s : SETS) {
    SCOPED_TRACE(s.uid);
    const int phase = s.uid == HEXAMETHYL ? 0 : 1;
    if (s.density > 0) {
      const BlockOfData& d = run().at(s.uid, P::DENSITY, phase);
      EXPECT_TRUE(d.isSinglePointData());
      EXPECT_NEAR(s.density, valueAt(d, P::DENSITY, 293.15), 1e-12);
      const std::string ref = str(d.getReference()), end = s.referenceEnd;
      ASSERT_GE(ref.size(), end.size());
      EXPECT_EQ(end, ref.substr(ref.size() - end.size()));
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      EXPECT_EQ(str(phase == 0 ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
                run().phaseLabel(s.uid, P::DENSITY, phase));
    } else {
      EXPECT_EQ(0, countSets(run().byId(s.uid), P::DENSITY).all());
    }
    const BlockOfData& vp = run().at(s.uid, P::VAPOR_PRESSURE, phase);
    EXPECT_EQ(str(phase == 0 ? PhaseOrientationNames::SATURATED_LIQUID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              run().phaseLabel(s.uid, P::VAPOR_PRESSURE, phase));
    EXPECT_EQ("", str(vp.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(vp.getReference()));
    EXPECT_EQ("990", str(vp.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
    expectBreakpoints(vp, s.x);
    for (int k = 1; k <= 50; ++k)
      EXPECT_GT(valueAt(vp, P::VAPOR_PRESSURE, s.x[0] + (s.x[1] - s.x[0]) * k / 50),
                valueAt(vp, P::VAPOR_PRESSURE, s.x[0] + (s.x[1] - s.x[0]) * (k - 1) / 50));
  }
  EXPECT_EQ("17110|24|0|-1", str(run().at(HEXAMETHYL, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17110|18|0|-1", str(run().at(HEXAMETHYL, P::VAPOR_PRESSURE, 0).getDatasetUniqueIdentifierStr()));
}

// Mended: hexamethylbenzene's melting and boiling points are the Celsius
// values 166 and 265 (the crystal of its own room-temperature density and
// vapour pressure), not kelvin: its vapour-pressure range lies below the
// melting point.
TEST(OrganicsHydrocarbonsP033_HexylbenzeneAndCyclopentanes, HexamethylbenzenesPointsAreCelsius) {
  const Material& m = run().byId(HEXAMETHYL);
  EXPECT_DOUBLE_EQ(166 + 273.15, m.getTmp());
  EXPECT_DOUBLE_EQ(265 + 273.15, m.getTbp());
  const BlockOfData& vp = run().at(HEXAMETHYL, P::VAPOR_PRESSURE, 0);
  EXPECT_GT(m.getTmp(), vp.getTemperature(1));
  EXPECT_LT(valueAt(vp, P::VAPOR_PRESSURE, 343), 760);
}

// The alkylcyclopentanes: densities on the liquid's phase (versions 992,
// 900 and 990), the review's saturation curves (ethylcyclopentane's
// version 992), methylcyclopentane's sodium-line index of the 1946
// measurements and the other two's optical blocks.
TEST(OrganicsHydrocarbonsP033_HexylbenzeneAndCyclopentanes, TheAlkylcyclopentanes) {
  struct Set {
    long uid;
    double density;
    const char* densityVersion;
    std::vector<double> x;
  };
  const Set SETS[] = {{METHYLCP, 0.749, "992", {183, 314, 513.15}},
                      {ETHYLCP, 0.76, "900", {273, 389, 563}},
                      {DIMETHYLCP, 0.75, "990", {213, 433.15}}};
  for (const Set& s : SETS) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& d = run().at(s.uid, P::DENSITY, 1);
    EXPECT_NEAR(s.density, valueAt(d, P::DENSITY, 293.15), 1e-12);
    EXPECT_EQ(s.densityVersion, str(d.getAddEditHistoryVersionStr()));
    const BlockOfData& vp = run().at(s.uid, P::VAPOR_PRESSURE, 1);
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run().phaseLabel(s.uid, P::VAPOR_PRESSURE, 1));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), str(vp.getReference()));
    EXPECT_EQ(s.uid == ETHYLCP ? "992" : "990", str(vp.getAddEditHistoryVersionStr()));
    expectBreakpoints(vp, s.x);
    if (s.x.size() == 3) {
      const double below = valueAt(vp, P::VAPOR_PRESSURE, s.x[1] - 1e-12),
                   above = valueAt(vp, P::VAPOR_PRESSURE, s.x[1] + 1e-12);
      EXPECT_NEAR(below, above, 1e-9 * above);
    }
  }
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_V36_1946), str(run().at(METHYLCP, P::DENSITY, 1).getReference()));
  EXPECT_NE(std::string::npos, str(run().at(ETHYLCP, P::DENSITY, 1).getReference()).find("/aldrich/110752"));
  EXPECT_EQ("", str(run().at(DIMETHYLCP, P::DENSITY, 1).getReference()));
  // Methylcyclopentane's one index set.
  const int RT = P::REFRACTIVE_INDEX_VS_T;
  const BlockOfData& nD = run().at(METHYLCP, RT, 0, 0);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(589.26)),
            run().orientationLabel(METHYLCP, RT, 0, 0));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(nD.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_V36_1946), str(nD.getReference()));
  EXPECT_DOUBLE_EQ(589.26, nD.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ("992", str(nD.getAddEditHistoryVersionStr()));
  expectBreakpoints(nD, {293, 298.16});
  const Material& mcp = run().byId(METHYLCP);
  EXPECT_EQ(1, countSets(mcp, RT).all() + countSets(mcp, P::REFRACTIVE_INDEX_VS_WL).all());
  for (long uid : {ETHYLCP, DIMETHYLCP}) {
    SCOPED_TRACE(uid);
    expectOpticalBlock(run(), uid, 1e-5);
  }
  for (int k = 0; k < RECORDS; ++k) {
    const Material& m = run().record(k);
    if (m.getUniqueID() == ETHYLCP || m.getUniqueID() == DIMETHYLCP) {
      EXPECT_EQ("992", str(run().at(m.getUniqueID(), RT, 0, 6).getAddEditHistoryVersionStr()));
    }
  }
}

}  // namespace
