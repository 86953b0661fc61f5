// The records of zDefineOrganicsHydrocarbonsP036: nine alkyl cycloalkanes,
// a separator and o-xylene, their identity (designations, other names,
// composition with the molecular weight, points in kelvin or converted from
// Celsius), their sets per property, the room-temperature densities, the
// vapour pressures with their labels, notes, references and ranges, and
// the refractive-index blocks of the 1950 measurements.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/OrganicsHydrocarbonsP036_Support.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Cycloalkanes;
using Liquids::LIQUID_PHASE;

constexpr int SEPARATOR = 9;
constexpr long PROPYLCYCLOHEXANE = 17847;
constexpr long O_XYLENE = 2120;

// Per material: identity, the room-temperature density (0: none) with its
// reference and version, the vapour pressure's label, whether its note
// repeats it, its reference, breakpoints and version, and whether the
// record has the refractive-index block.
struct Row : HydrocarbonIdentity {
  double Tmp, Tbp;
  double density;
  FXString densityRef;
  const char* densityVersion;
  FXString vpLabel;
  bool vpNoted;
  FXString vpRef;
  std::vector<double> vpX;
  const char* vpVersion;
  bool index;
};

const Row& row(int k) {
  const FXString SAT = PhaseOrientationNames::SATURATED_LIQUID_PHASE, LIQ = PhaseOrientationNames::LIQUID_PHASE;
  const FXString VP83 = ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983;
  static const Row ROWS[] = {
      {18474, "CC(C8H16)CC (1,trans-2,cis-4-trimethylcyclopentane)", "16883-48-0", "",
       "cis,trans,cis-1,2,4-trimethylcyclopentane", 8, 16, 142.15, 382.45, 0.74, "", "990", SAT, false,
       ReferencesGovernment::JRNBS_V43_1949, {306, 383.4}, "992", true},
      {18065, "CC(C9H18)CC (isopropylcyclohexane)", "696-29-7", "211-792-4", "normanthane", 9, 18, 205.5, 429, 0.8,
       "https://pubchem.ncbi.nlm.nih.gov/compound/Isopropylcyclohexane", "990", LIQ, false, VP83, {343, 428}, "990", true},
      {PROPYLCYCLOHEXANE, "CC(C9H18)CC (n-propylcyclohexane)", "1678-92-8", "216-836-6", "", 9, 18, 178.25, 429.85, 0,
       "", "", SAT, true, VP83, {313, 459}, "990", true},
      {18066, "CC(C9H18)CC (cis-3-ethyl-1-methylcyclohexane)", "19489-10-2", "", "", 9, 18, 205.5, 429, 0.78, "", "990",
       SAT, true, VP83, {348, 464}, "990", false},
      {18067, "CC(C9H18)CC (1,1,3-trimethylcyclohexane)", "3073-66-3", "221-347-6", "", 9, 18, 0, 410.15, 0.78, "",
       "990", LIQ, false, VP83, {328, 410}, "990", true},
      {18069, "CC(C10H20)CC (isobutylcyclohexane)", "1678-98-4", "216-839-2", "", 10, 20, 178.15, 444.15, 0.8, "", "990",
       LIQ, false, VP83, {343, 429}, "990", true},
      {18068, "CC(C10H20)CC (n-butylcyclohexane)", "1678-93-9", "216-837-1", "", 10, 20, 198.45, 454.05, 0.8, "", "990",
       SAT, true, VP83, {332, 484.3}, "990", true},
      {18070, "CC(C10H20)CC (sec-butylcyclohexane)", "7058-01-7", "230-342-8", "", 10, 20, 189.15, 453.15, 0.81, "",
       "990", LIQ, false, VP83, {376, 453}, "990", true},
      {18071, "CC(C10H20)CC (tert-butylcyclohexane)", "3178-22-1", "221-652-4", "", 10, 20, 232.15, 445.15, 0.81, "",
       "990", LIQ, false, VP83, {357, 445}, "990", true},
      {O_XYLENE, "CC(C8H10)CC (o-xylene)", "95-47-6", "202-422-2",
       "C6H4(CH3)2 xylol 2-methyltoluene 1,2-dimethylbenzene", 8, 10, 247.95, 417.55, 0.88,
       ReferencesGovernment::JRNBS_V36_1946, "948", SAT, false, VP83, {253.2, 404, 631.6}, "990", true},
  };
  return ROWS[k];
}
constexpr int MATERIALS = 10;

// Record k of the class: the separator sits before o-xylene.
const Material& material(int k) { return run().record(k < SEPARATOR ? k : k + 1); }

// The sets each record carries beyond its density, vapour pressure and
// index block.
const std::map<long, std::map<int, int>> FURTHER = {
    {PROPYLCYCLOHEXANE,
     {{P::DENSITY, 4}, {P::DL_L, 4}, {P::CTE, 4}, {P::MTE, 4}, {P::BULK_MODULUS, 1}, {P::VISCOSITY, 1}}},
    {O_XYLENE, {{P::THERMAL_CONDUCTIVITY, 7}, {P::VISCOSITY, 1}, {P::SURFACE_TENSION, 1}}},
};

// Eleven entries from the index passed in; the separator is the name and
// the C H family alone.
TEST(OrganicsHydrocarbonsP036_Alkylcycloalkanes, ElevenEntriesWithTheSeparatorBeforeOXylene) {
  ASSERT_EQ(run().start() + 11, run().end());
  const Material& s = run().record(SEPARATOR);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("-----", str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ("", str(s.getComposition()));
  EXPECT_EQ(0, countSets(s).curves + countSets(s).singles);
  EXPECT_EQ(O_XYLENE, run().record(10).getUniqueID());
}

// Identity of each material: designations (no EC number for two), other
// names of three, composition with the molecular weight of the formula,
// melting point (none for 1,1,3-trimethylcyclohexane) and boiling point,
// the Celsius ones converted at load, no note.
TEST(OrganicsHydrocarbonsP036_Alkylcycloalkanes, TheMaterialsIdentity) {
  for (int k = 0; k < MATERIALS; ++k) {
    const Row& r = row(k);
    SCOPED_TRACE(r.name);
    const Material& m = material(k);
    expectHydrocarbonIdentity(m, r);
    EXPECT_NEAR(12.011 * r.carbons + 1.0079 * r.hydrogens, m.getMolecularWeight(), 0.01);
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
  }
}

// Per record one density (a single value, but four isobars for
// n-propylcyclohexane), one vapour pressure and the ten index sets (none
// for cis-3-ethyl-1-methylcyclohexane), then its further sets: 136 in all.
TEST(OrganicsHydrocarbonsP036_Alkylcycloalkanes, TheSetsOfEachRecord) {
  int all = 0;
  for (int k = 0; k < MATERIALS; ++k) {
    const Row& r = row(k);
    SCOPED_TRACE(r.name);
    const Material& m = material(k);
    std::map<int, int> curves = {{P::VAPOR_PRESSURE, 1}};
    if (r.index) curves[P::REFRACTIVE_INDEX_VS_WL] = 3, curves[P::REFRACTIVE_INDEX_VS_T] = 7;
    const auto further = FURTHER.find(r.uid);
    if (further != FURTHER.end())
      for (const auto& sets : further->second) curves[sets.first] += sets.second;
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      const auto it = curves.find(p);
      EXPECT_EQ(it == curves.end() ? 0 : it->second, countSets(m, p).curves) << p;
    }
    EXPECT_EQ(r.density > 0 ? 1 : 0, countSets(m).singles);
    all += countSets(m).curves + countSets(m).singles;
  }
  EXPECT_EQ(136, all);
}

// The room-temperature density: phase 1 of the liquid, no note, the
// record's reference and version.
TEST(OrganicsHydrocarbonsP036_Alkylcycloalkanes, RoomTemperatureDensities) {
  for (int k = 0; k < MATERIALS; ++k) {
    const Row& r = row(k);
    if (r.density == 0) continue;
    SCOPED_TRACE(r.name);
    const BlockOfData* d = DataTest::dataSet(material(k), P::DENSITY, LIQUID_PHASE);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(r.uid, P::DENSITY, LIQUID_PHASE));
    EXPECT_DOUBLE_EQ(r.density, valueAt(*d, P::DENSITY, 298.15));
    EXPECT_TRUE(d->isSinglePointData());
    // The stored note is empty (the data sheet shows the single value's own).
    EXPECT_EQ("", std::string(d->note.text()));
    EXPECT_EQ(str(r.densityRef), str(d->getReference()));
    EXPECT_EQ(r.densityVersion, str(d->getAddEditHistoryVersionStr()));
    EXPECT_EQ(std::to_string(r.uid) + "|24|1|-1", str(d->getDatasetUniqueIdentifierStr()));
  }
}

// The vapour pressure at phase 1 under the record's label (the note
// repeats it for three), ln of mm Hg in T, its reference, range and
// version; one atmosphere at the boiling points of the trimethylcyclopentane
// and of o-xylene, whose two pieces meet at 404 K.
TEST(OrganicsHydrocarbonsP036_Alkylcycloalkanes, VapourPressures) {
  for (int k = 0; k < MATERIALS; ++k) {
    const Row& r = row(k);
    SCOPED_TRACE(r.name);
    const BlockOfData& d = run().at(r.uid, P::VAPOR_PRESSURE, LIQUID_PHASE);
    EXPECT_EQ(str(r.vpLabel), run().phaseLabel(r.uid, P::VAPOR_PRESSURE, LIQUID_PHASE));
    EXPECT_EQ(r.vpNoted ? str(r.vpLabel) : "", str(d.getNote()));
    EXPECT_EQ(str(r.vpRef), str(d.getReference()));
    EXPECT_EQ(r.vpVersion, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    expectBreakpoints(d, r.vpX);
  }
  EXPECT_NEAR(760.2, valueAt(run().at(18474, P::VAPOR_PRESSURE, LIQUID_PHASE), P::VAPOR_PRESSURE, 382.45), 0.1);
  const BlockOfData& xylene = run().at(O_XYLENE, P::VAPOR_PRESSURE, LIQUID_PHASE);
  EXPECT_NEAR(524.6, valueAt(xylene, P::VAPOR_PRESSURE, 404 - 1e-9), 0.1);
  EXPECT_NEAR(524.6, valueAt(xylene, P::VAPOR_PRESSURE, 404 + 1e-9), 0.1);
  EXPECT_NEAR(760.8, valueAt(xylene, P::VAPOR_PRESSURE, 417.55), 0.1);
}

// The index block of each record that has one; the 20 C red line of the
// trimethylcyclopentane on its line and of o-xylene on its quadratic.
TEST(OrganicsHydrocarbonsP036_Alkylcycloalkanes, RefractiveIndexBlocks) {
  for (int k = 0; k < MATERIALS; ++k)
    if (row(k).index) expectIndexBlock(run(), row(k).uid, 2e-5);
  EXPECT_EQ(nullptr, run().find(18066, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0));
  EXPECT_NEAR(1.40821, valueAt(run().at(18474, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0), P::REFRACTIVE_INDEX_VS_T, 293.15),
              1e-5);
  EXPECT_NEAR(1.50037,
              valueAt(run().at(O_XYLENE, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0), P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-5);
  EXPECT_EQ("measured at 501.6 nm", run().orientationLabel(O_XYLENE, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 4));
  EXPECT_EQ("2120|46|0|6", str(run().at(O_XYLENE, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 6).getDatasetUniqueIdentifierStr()));
}

// Every line's index falls with temperature, the violet ones faster, and
// at each temperature the index rises towards the violet.
TEST(OrganicsHydrocarbonsP036_Alkylcycloalkanes, IndexRisesTowardsTheVioletAndFallsWithTemperature) {
  for (int k = 0; k < MATERIALS; ++k) {
    if (!row(k).index) continue;
    const long uid = row(k).uid;
    SCOPED_TRACE(row(k).name);
    double redFall = 0;
    for (int o = 0; o < 7; ++o) {
      const BlockOfData& d = run().at(uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o);
      const double fall = valueAt(d, P::REFRACTIVE_INDEX_VS_T, 293.15) - valueAt(d, P::REFRACTIVE_INDEX_VS_T, 303.15);
      EXPECT_GT(fall, 0.004) << o;
      EXPECT_LT(fall, 0.006) << o;
      if (o == 0) {
        redFall = fall;
      } else {
        EXPECT_GT(fall, redFall - 1e-9) << o;
      }
    }
    for (int t = 0; t < 3; ++t) {
      const BlockOfData& d = run().at(uid, P::REFRACTIVE_INDEX_VS_WL, IN_AIR, t);
      for (double wl = 440; wl < 667; wl += 10)
        EXPECT_GT(valueAt(d, P::REFRACTIVE_INDEX_VS_WL, wl), valueAt(d, P::REFRACTIVE_INDEX_VS_WL, wl + 1)) << wl;
    }
  }
}

}  // namespace
