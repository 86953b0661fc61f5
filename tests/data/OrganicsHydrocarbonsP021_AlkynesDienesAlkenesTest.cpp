// The C4 to C6 alkynes, dienes and alkenes (zDefineOrganicsHydrocarbonsP021):
// identity, the separator before 1-pentene, the single densities, the
// vapour pressure under its phase, 1-pentene's sets of the chemical
// database (one reference text) with the expansion its density gives, and
// the refractive-index runs: each orientation under its temperature or
// wavelength, the curves between the given ones consistent with them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP020_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Liquids::LIQUID_PHASE;

const Fluids& run() { return classRun(21, 40, 14); }

constexpr long PENTADIENE_12 = 18456, PENTADIENE_14 = 18459, CYCLOPENTADIENE = 18072, CYCLOPENTENE = 17589;
constexpr long PENTENE = 17749, METHYLPENTENE = 18500;

TEST(OrganicsHydrocarbonsP021_AlkynesDienesAlkenes, IdentityDensitiesAndCounts) {
  EXPECT_EQ(run().start() + 14, run().end());
  struct Row {
    long uid;
    const char* name;
    const char* otherNames;
    const char* cas;
    const char* ec;
    double carbons, hydrogens;
    double Tmp, Tbp;
    double rho;  // the single density, 0 where there is none
    const char* rhoVersion;
    int curves;
  };
  const Row ROWS[] = {
      {17568, "CC(C4H6)CC (2-butyne)", "Crotonylene Dimethylacetylene But-2-yne", "503-17-3", "207-962-2", 4, 6, 241, 300, 0.69, "988", 1},
      {18072, "CC(C5H6)CC (1,3-cyclopentadiene)", "Pyropentylene", "26912-33-4", "208-835-4", 5, 6, 183.15, 314.15, 0.8, "988", 1},
      {18456, "CC(C5H8)CC (1,2-pentadiene)", "ethyl allene Penta-1,2-diene", "591-95-7", "209-737-4", 5, 8, 136.15, 318, 0.693, "992", 11},
      {18457, "CC(C5H8)CC (1,cis-3-pentadiene)", "", "1574-41-0", "216-401-0", 5, 8, 133.15, 317.2, 0.691, "992", 11},
      {18458, "CC(C5H8)CC (1,trans-3-pentadiene)", "", "2004-70-8", "217-909-5", 5, 8, 186.15, 315.2, 0.676, "992", 11},
      {18459, "CC(C5H8)CC (1,4-pentadiene)", "penta-1,4-diene", "591-93-5", "209-736-9", 5, 8, 125.15, 299.1, 0.66, "992", 2},
      {18460, "CC(C5H8)CC (2,3-pentadiene)", "penta-2,3-diene", "591-96-8", "", 5, 8, 147.15, 321.4, 0.695, "992", 11},
      {17589, "CC(C5H8)CC (cyclopentene)", "", "142-29-0", "205-532-9", 5, 8, 138, 317.5, 0.772, "988", 15},
      {17716, "CC(C5H8)CC (isoprene)", "2-methyl-1,3-butadiene", "78-79-5", "201-143-3", 5, 8, 127.15, 307.2, 0.681, "992", 12},
      {17752, "CC(C5H8)CC (1-pentyne)", "pent-1-yne Propylacetylene", "627-19-0", "210-987-1", 5, 8, 168, 313.3, 0.69, "990", 1},
      {17749, "CC(C5H10)CC (1-pentene)", "amylene propylethylene", "109-67-1", "203-694-5", 5, 10, 108, 303, 0, "", 23},
      {18500, "CC(C6H12)CC (4-methyl-1-pentene)", "4-Methylpent-1-ene", "691-37-2", "211-720-1", 6, 12, 119.25, 327.05, 0.664, "992", 1},
      {17673, "CC(C6H12)CC (1-hexene)", "alpha-hexene dialene 6", "592-41-6", "209-753-1", 6, 12, 133, 336.7, 0.673, "982", 13},
  };
  const int POSITIONS[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
  for (int k = 0; k < 13; ++k) {
    const Row& r = ROWS[k];
    SCOPED_TRACE(r.name);
    const Material& m = run().record(POSITIONS[k]);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.otherNames, str(m.getOtherNames()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, r.carbons}, {0, r.hydrogens}}),
              str(m.getComposition()));
    EXPECT_EQ("", str(m.getMaterialNote()));
    // Celsius converted at load where the record gives it.
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.rho > 0 ? 1 : 0, countSets(m).singles);
    if (r.rho == 0) continue;
    const BlockOfData& d = run().at(r.uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(r.rho, valueAt(d, P::DENSITY, 293.15), 1e-12);
    EXPECT_EQ(r.rhoVersion, str(d.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_V45_1950), str(run().at(PENTADIENE_12, P::DENSITY, LIQUID_PHASE).getReference()));
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_1950), str(run().at(METHYLPENTENE, P::DENSITY, LIQUID_PHASE).getReference()));
  EXPECT_EQ("17568|24|1|-1", str(run().at(17568, P::DENSITY, LIQUID_PHASE).getDatasetUniqueIdentifierStr()));
  const Material& s = run().record(10);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ("-----", str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ("", str(s.getComposition()));
  EXPECT_EQ(0, countSets(s).curves + countSets(s).singles);
}

// The vapour pressure (ln of mm Hg) is the saturated liquid's but for
// 1,3-cyclopentadiene's liquid; only cyclopentene's is noted; 1-pentene's
// in 948 992; 1,2-pentadiene near one atmosphere at its boiling point.
TEST(OrganicsHydrocarbonsP021_AlkynesDienesAlkenes, VapourPressures) {
  for (long uid : {CYCLOPENTADIENE, PENTADIENE_12, 18457L, 18458L, PENTADIENE_14, 18460L, CYCLOPENTENE, 17716L,
                   PENTENE, 17673L}) {
    SCOPED_TRACE(uid);
    const BlockOfData& vp = run().at(uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
    EXPECT_EQ(8, (int)vp.getEquationType());
    EXPECT_EQ(str(uid == CYCLOPENTADIENE ? PhaseOrientationNames::LIQUID_PHASE : PhaseOrientationNames::SATURATED_LIQUID_PHASE),
              run().phaseLabel(uid, P::VAPOR_PRESSURE, LIQUID_PHASE));
    EXPECT_EQ(uid == CYCLOPENTENE ? str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) : "", str(vp.getNote()));
    EXPECT_EQ(str(uid == CYCLOPENTADIENE || uid == CYCLOPENTENE ? ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983
                                                                 : ReferencesGovernment::JRNBS_V45_1950),
              str(vp.getReference()));
  }
  EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 992",
            str(run().at(PENTENE, P::VAPOR_PRESSURE, LIQUID_PHASE).getAddEditHistoryVersionStr()));
  const BlockOfData& vp = run().at(PENTADIENE_12, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_NEAR(std::exp(6.63298), valueAt(vp, P::VAPOR_PRESSURE, 318), 1e-2);
  EXPECT_NEAR(759.7, valueAt(vp, P::VAPOR_PRESSURE, 318), 0.1);
}

// 1-Pentene: ten sets cite the chemical database's page alone, the
// conductivity cites it with the handbook; the expansion is that of the
// liquid density from 293 K, the diffusivity noted by its derivation.
TEST(OrganicsHydrocarbonsP021_AlkynesDienesAlkenes, PenteneDatabaseSetsAndExpansion) {
  const std::string page = str(run().at(PENTENE, P::DENSITY, LIQUID_PHASE).getReference());
  EXPECT_EQ(0u, page.find(str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP)));
  EXPECT_EQ("/chemical/8976", page.substr(page.size() - 14));
  const std::vector<std::pair<int, int>> sets = {{P::DENSITY, 1},       {P::DENSITY, 3},       {P::DL_L, 1},
                                                 {P::CTE, 1},           {P::MTE, 1},           {P::SPECIFIC_HEAT, 1},
                                                 {P::HEAT_CAPACITY, 1}, {P::SPECIFIC_HEAT, 2}, {P::HEAT_CAPACITY, 2},
                                                 {P::VISCOSITY, 1}};
  for (const auto& pq : sets) {
    const BlockOfData& d = run().at(PENTENE, pq.first, pq.second);
    EXPECT_EQ(page, str(d.getReference())) << pq.first;
    EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr())) << pq.first;
  }
  EXPECT_EQ(Liquids::joined({FXString(page.c_str()), ReferencesGovernment::NIST_CRC_HANDBOOK_2021}),
            str(run().at(PENTENE, P::THERMAL_CONDUCTIVITY, 1).getReference()));
  EXPECT_EQ("17749|24|3|-1", str(run().at(PENTENE, P::DENSITY, 3).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(PENTENE, P::DENSITY, 3));
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(PENTENE, P::HEAT_CAPACITY, 2));
  const BlockOfData& dif = run().at(PENTENE, P::THERMAL_DIFFUSIVITY, 1);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(dif.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(dif.getReference()));
  const BlockOfData& rho = run().at(PENTENE, P::DENSITY, 1);
  for (int p : {P::DL_L, P::CTE, P::MTE})
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY), str(run().at(PENTENE, p, 1).getNote())) << p;
  expectExpansionOfDensity(rho, run().at(PENTENE, P::DL_L, 1), run().at(PENTENE, P::CTE, 1),
                           run().at(PENTENE, P::MTE, 1), {263, 280, 297}, 3e-3);
  for (int ph : {1, 2})
    Alkanes::expectSpecificHeatPerGram(run().at(PENTENE, P::HEAT_CAPACITY, ph), run().at(PENTENE, P::SPECIFIC_HEAT, ph),
                                       70.134, {255, 280, 300});
  const BlockOfData& vis = run().at(PENTENE, P::VISCOSITY, 1);
  EXPECT_EQ(9, (int)vis.getEquationType());
  EXPECT_NEAR(1.99123e-4, valueAt(vis, P::VISCOSITY, 293.15), 1e-9);
}

// Every index run: against wavelength from the mercury g line to the
// helium red line at 20 C, 25 C and 30 C, against temperature at the
// seven lines, each measured in air, citing the 1950 measurements, 992.
TEST(OrganicsHydrocarbonsP021_AlkynesDienesAlkenes, RefractiveIndexRuns) {
  struct Row {
    long uid;
    int wavelengthCurves, lines;
    double top;  // K, the last breakpoint of the lines
  };
  const Row ROWS[] = {{18456, 3, 7, 303.15}, {18457, 3, 7, 303.15}, {18458, 3, 7, 303.15}, {18459, 1, 0, 0},
                      {18460, 3, 7, 303.15}, {17589, 3, 7, 303.15}, {17716, 3, 7, 303.15}, {17749, 2, 7, 298.15},
                      {17673, 3, 7, 303.15}};
  int sets = 0;
  for (const Row& r : ROWS)
    sets += Alkenes::expectIndexRuns(run(), r.uid, r.wavelengthCurves, r.lines, r.top,
                                     str(ReferencesGovernment::JRNBS_V45_1950));
  EXPECT_EQ(80, sets);
  // 4-methyl-1-pentene: the sodium line of the 1950 syntheses alone.
  const BlockOfData& nD = run().at(METHYLPENTENE, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(METHYLPENTENE, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_DOUBLE_EQ(589.26, nD.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_1950), str(nD.getReference()));
  expectBreakpoints(nD, {293, 298.16});
  EXPECT_EQ(nullptr, run().find(METHYLPENTENE, P::REFRACTIVE_INDEX_VS_WL, 0, 0));
  EXPECT_EQ(nullptr, run().find(METHYLPENTENE, P::REFRACTIVE_INDEX_VS_T, 0, 1));
  EXPECT_EQ("18456|46|0|2", str(run().at(PENTADIENE_12, P::REFRACTIVE_INDEX_VS_T, 0, 2).getDatasetUniqueIdentifierStr()));
}

// Each line gives at 20 C and at its last temperature what the wavelength
// curves of those temperatures give at its wavelength; the 25 C curve lies
// halfway between the 20 C and 30 C ones.
TEST(OrganicsHydrocarbonsP021_AlkynesDienesAlkenes, IndexLinesAgreeWithTheWavelengthCurves) {
  for (long uid : {18456L, 18457L, 18458L, 18460L, 17589L, 17716L, 17673L}) Alkenes::expectLinesAgreeWithCurves(run(), uid, 3);
  Alkenes::expectLinesAgreeWithCurves(run(), PENTENE, 2);
  EXPECT_NEAR(1.42092, valueAt(run().at(PENTADIENE_12, P::REFRACTIVE_INDEX_VS_WL, 0, 0), P::REFRACTIVE_INDEX_VS_WL, 589.26),
              1e-5);
  EXPECT_NEAR(1.42091, valueAt(run().at(PENTADIENE_12, P::REFRACTIVE_INDEX_VS_T, 0, 2), P::REFRACTIVE_INDEX_VS_T, 293.15),
              1e-5);
}

}  // namespace
