// The octane isomers (zDefineOrganicsHydrocarbonsP016, its first fifteen
// records, 2-methylheptane to 3,4-dimethylhexane): each record's identity and its sets in call
// order, the single density with its version code, the phase-level curves
// under their phases, notes, references, ranges and codes, the specific
// heat per gram of the heat capacity, the diffusivity from the conductivity
// and specific heat with a constant density, the vapour pressure near one
// atmosphere at the boiling point, and the refractive index at the sodium
// line.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP020_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Liquids::LIQUID_PHASE;

constexpr int RECORDS = 15;  // of the class's 18
const Fluids& run() { return classRun(16, 40, 18); }

// One record: identity, the kinds of sets it has beyond the density, vapour
// pressure and refractive index, the density and its code, the caloric and
// vapour-pressure ranges and the diffusivity's constant density.
struct Isomer {
  long uid;
  const char* name;
  const char* cas;
  const char* ec;
  const char* other;
  double Tmp, Tbp;  // K; 0: none
  bool transport;   // conductivity, diffusivity and surface tension
  bool caloric;     // specific heat and heat capacity
  double density;
  const char* densityCode;
  double shLow, shHigh, vpLow, vpHigh;
  double rho;  // the diffusivity's constant density
};
const Isomer ISOMERS[] = {
    {17721, "2-methylheptane", "592-27-8", "209-747-9", "", 163, 390.8, true, true, 0.698, "990", 283, 308.16, 315, 392, 0.698},
    {17724, "3-methylheptane", "589-81-1", "209-660-6", "", 151, 392.1, true, true, 0.706, "990", 283, 308.16, 316, 393, 0.705},
    {18510, "4-methylheptane", "589-53-7", "209-650-1", "", 152.15, 390.9, false, true, 0.705, "992", 278, 318.16, 314, 392, 0},
    {18519, "3-ethyl-2-methylpentane", "609-26-7", "210-187-2", "2-Methyl-3-ethylpentane", 158.15, 388.75, false, false, 0.719, "992", 0, 0, 312, 390, 0},
    {18520, "3-ethyl-3-methylpentane", "1067-08-9", "213-923-0", "3-Methyl-3-ethylpentane", 182.15, 391.35, false, false, 0.727, "992", 0, 0, 313, 392.3, 0},
    {18521, "2,2,3-trimethylpentane", "564-02-3", "209-266-4", "", 160.65, 382.95, false, false, 0.727, "992", 0, 0, 306, 384, 0},
    {18513, "2,3,3-trimethylpentane", "560-21-4", "209-207-2", "", 172.15, 387.95, false, true, 0.726, "992", 278, 318.16, 310, 389, 0},
    {17784, "2,3,4-trimethylpentane", "565-75-3", "209-292-6", "alkane", 163.95, 386.65, true, true, 0.719, "990", 278, 318.16, 310, 388, 0.719},
    {18514, "3-ethylhexane", "619-99-8", "210-621-0", "", 0, 391.7, false, false, 0.714, "988", 0, 0, 315, 393, 0},
    {18515, "2,2-dimethylhexane", "590-73-8", "209-689-4", "", 151.95, 380, false, false, 0.695, "988", 0, 0, 305, 381, 0},
    {18516, "2,3-dimethylhexane", "584-94-1", "209-547-1", "", 0, 388.8, false, false, 0.712, "988", 0, 0, 312, 390, 0},
    {18517, "2,4-dimethylhexane", "589-43-5", "209-649-6", "", 0, 382.6, false, false, 0.7, "988", 0, 0, 307, 383.5, 0},
    {18511, "2,5-dimethylhexane", "592-13-2", "209-745-8", "", 181.75, 382.2, false, true, 0.694, "992", 278, 318.16, 307, 383.2, 0},
    {18512, "3,3-dimethylhexane", "563-16-6", "209-243-9", "", 147.05, 385.15, false, true, 0.71, "992", 278, 318.16, 308, 386, 0},
    {18518, "3,4-dimethylhexane", "583-48-2", "209-504-7", "", 0, 390.85, false, false, 0.719, "992", 0, 0, 314, 392, 0},
};
static_assert(sizeof(ISOMERS) / sizeof(ISOMERS[0]) == RECORDS, "one row per record");

const BlockOfData& set(const Isomer& r, int property, int phase = LIQUID_PHASE) {
  return run().at(r.uid, property, phase);
}

TEST(OrganicsHydrocarbonsP016_OctaneIsomers, IdentityAndCountsOfEachRecord) {
  ASSERT_EQ(run().start() + 18, run().end());
  int curves = 0;
  for (int k = 0; k < RECORDS; ++k) {
    const Isomer& r = ISOMERS[k];
    SCOPED_TRACE(r.name);
    const Material& m = run().record(k);
    expectHydrocarbonIdentity(m, r.uid, std::string("CC(C8H18)CC (") + r.name + ")", r.cas, r.ec, r.other, 8, 18);
    EXPECT_DOUBLE_EQ(114.23, m.getMolecularWeight());
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    const int expected = 2 + (r.transport ? 3 : 0) + (r.caloric ? 2 : 0);
    EXPECT_EQ(expected, countSets(m).curves);
    EXPECT_EQ(1, countSets(m).singles);
    std::map<int, int> perProperty = {{P::DENSITY, 1}, {P::VAPOR_PRESSURE, 1}, {P::REFRACTIVE_INDEX_VS_T, 1}};
    if (r.transport)
      for (int p : {P::THERMAL_CONDUCTIVITY, P::THERMAL_DIFFUSIVITY, P::SURFACE_TENSION}) perProperty[p] = 1;
    if (r.caloric)
      for (int p : {P::SPECIFIC_HEAT, P::HEAT_CAPACITY}) perProperty[p] = 1;
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      const auto it = perProperty.find(p);
      EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves + countSets(m, p).singles) << p;
    }
    curves += countSets(m).curves;
  }
  EXPECT_EQ(53, curves);
}

// The single density at room temperature with its code; the curves at
// phase level, each under its phase, note, reference, range and code.
TEST(OrganicsHydrocarbonsP016_OctaneIsomers, SetsUnderTheirPhasesNotesReferencesAndCodes) {
  const std::string liquid = str(PhaseOrientationNames::LIQUID_PHASE);
  const std::string caloricRef = str(ReferencesGovernment::JRNBS_1947_HEAT_OF_VAPORIZATION_HEAT_CAPACITY_HYDROCARBONS);
  for (const Isomer& r : ISOMERS) {
    SCOPED_TRACE(r.name);
    const BlockOfData& d = set(r, P::DENSITY);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_NEAR(r.density, valueAt(d, P::DENSITY, 293.15), 1e-12);
    // No note of its own: the words every single value's note ends in.
    EXPECT_EQ("room temperature value", str(d.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V36_1946_PURIFICATION_PROPERTIES_HYDROCARBONS), str(d.getReference()));
    EXPECT_EQ(r.densityCode, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(liquid, run().phaseLabel(r.uid, P::DENSITY, LIQUID_PHASE));
    if (r.transport) {
      const BlockOfData& tc = set(r, P::THERMAL_CONDUCTIVITY);
      EXPECT_EQ("", str(tc.getNote()));
      EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_TC_LIQUIDS), str(tc.getReference()));
      EXPECT_EQ("990", str(tc.getAddEditHistoryVersionStr()));
      expectBreakpoints(tc, {248, 373.16});
      const BlockOfData& td = set(r, P::THERMAL_DIFFUSIVITY);
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_CONSTANT_DENSITY), str(td.getNote()));
      EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(td.getReference()));
      EXPECT_EQ("992", str(td.getAddEditHistoryVersionStr()));
      expectBreakpoints(td, {r.shLow, r.shHigh});
      const BlockOfData& st = set(r, P::SURFACE_TENSION);
      EXPECT_EQ(r.uid == 17784 ? ""
                               : str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_SURFACE_TENSION_PURE_LIQUIDS_MAX_BUBBLE_PRESS_METHOD),
                str(st.getNote()));
      EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_SURFACE_TENSION_PURE_LIQUIDS), str(st.getReference()));
      EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
      expectBreakpoints(st, {283, 373.16});
    }
    if (r.caloric) {
      for (int p : {P::SPECIFIC_HEAT, P::HEAT_CAPACITY}) {
        const BlockOfData& c = set(r, p);
        EXPECT_EQ("", str(c.getNote()));
        EXPECT_EQ(caloricRef, str(c.getReference()));
        EXPECT_EQ("992", str(c.getAddEditHistoryVersionStr()));
        expectBreakpoints(c, {r.shLow, r.shHigh});
      }
    }
    const BlockOfData& vp = set(r, P::VAPOR_PRESSURE, GAS);
    EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(r.uid, P::VAPOR_PRESSURE, GAS));
    EXPECT_EQ("", str(vp.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_1945_VAPOR_PRESSURES_BOILING_POINTS_HYDROCARBONS), str(vp.getReference()));
    EXPECT_EQ(8, (int)vp.getEquationType());
    EXPECT_EQ("992", str(vp.getAddEditHistoryVersionStr()));
    expectBreakpoints(vp, {r.vpLow, r.vpHigh});
    const BlockOfData& ri = run().at(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), run().phaseLabel(r.uid, P::REFRACTIVE_INDEX_VS_T, 0));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(589.26)),
              run().orientationLabel(r.uid, P::REFRACTIVE_INDEX_VS_T, 0, 0));
    EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(ri.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V36_1946_PURIFICATION_PROPERTIES_HYDROCARBONS), str(ri.getReference()));
    EXPECT_DOUBLE_EQ(589.26, ri.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("992", str(ri.getAddEditHistoryVersionStr()));
    expectBreakpoints(ri, {293, 298.16});
    // Every set but the density's at phase level, every curve from 0 K on.
    DataTest::forEachDataSet(run().record(&r - ISOMERS), [&](int p, int, int o, const BlockOfData& s) {
      EXPECT_EQ(p == P::REFRACTIVE_INDEX_VS_T ? 0 : -1, o) << p;
      EXPECT_DOUBLE_EQ(0, s.getRefTemperatureK()) << p;
      EXPECT_EQ(1, s.getNumOfEqu()) << p;
    });
  }
}

// The stated relations: heat capacity = specific heat x 114.23 g/mol, the
// diffusivity k / (rho cp 4.184) with the constant density of its note,
// the vapour pressure near one atmosphere at the boiling point and near
// 47 mm Hg and 784 mm Hg at the ends of its range.
TEST(OrganicsHydrocarbonsP016_OctaneIsomers, CaloricDiffusivityAndVapourPressureRelations) {
  for (const Isomer& r : ISOMERS) {
    SCOPED_TRACE(r.name);
    if (r.caloric) {
      for (double T : {r.shLow, 298.15, r.shHigh}) {
        const double sh = valueAt(set(r, P::SPECIFIC_HEAT), P::SPECIFIC_HEAT, T);
        EXPECT_NEAR(sh * 114.23, valueAt(set(r, P::HEAT_CAPACITY), P::HEAT_CAPACITY, T), 1e-6 * sh * 114.23) << T;
        if (!r.transport) continue;
        const double k = valueAt(set(r, P::THERMAL_CONDUCTIVITY), P::THERMAL_CONDUCTIVITY, T);
        EXPECT_NEAR(k / (r.rho * sh * 4.184), valueAt(set(r, P::THERMAL_DIFFUSIVITY), P::THERMAL_DIFFUSIVITY, T),
                    2e-3 * k / (r.rho * sh * 4.184))
            << T;
      }
    }
    const BlockOfData& vp = set(r, P::VAPOR_PRESSURE, GAS);
    const double atBoiling = valueAt(vp, P::VAPOR_PRESSURE, r.Tbp);
    EXPECT_GE(atBoiling, 758.8);
    EXPECT_LE(atBoiling, 761.0);
    const double low = valueAt(vp, P::VAPOR_PRESSURE, r.vpLow), high = valueAt(vp, P::VAPOR_PRESSURE, r.vpHigh);
    EXPECT_GE(low, 45.9);
    EXPECT_LE(low, 48.4);
    EXPECT_GE(high, 778.7);
    EXPECT_LE(high, 789.7);
  }
  // 2-methylheptane, given: 760.02 mm Hg at 390.8 K, 48.19 at 315 K.
  EXPECT_NEAR(760.02, valueAt(set(ISOMERS[0], P::VAPOR_PRESSURE, GAS), P::VAPOR_PRESSURE, 390.8), 0.01);
  EXPECT_NEAR(48.19, valueAt(set(ISOMERS[0], P::VAPOR_PRESSURE, GAS), P::VAPOR_PRESSURE, 315), 0.01);
  EXPECT_NEAR(1.39494, valueAt(run().at(17721, P::REFRACTIVE_INDEX_VS_T, 0, 0), P::REFRACTIVE_INDEX_VS_T, 293), 1e-5);
  EXPECT_NEAR(7.4027e-4, valueAt(set(ISOMERS[0], P::THERMAL_DIFFUSIVITY), P::THERMAL_DIFFUSIVITY, 298.15), 1e-8);
}

}  // namespace
