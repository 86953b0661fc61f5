// The records of zDefineOrganicsHydrocarbonsP038 after the
// alkylnaphthalenes: two separators, the dienes and the branched butanes;
// their identity, the ideal gas's heat pairs, 1,3-butadiene's states (its
// solid specific heat the heat capacity over the molar mass), the vapour
// pressures under their labels and the dimethylbutanes' sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP036_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::Cycloalkanes;
using Liquids::LIQUID_PHASE;

constexpr int IDEAL_GAS = 2;
constexpr long BUTADIENE = 18522;

// Per material after the alkylnaphthalenes: its position in the class,
// identity, the molecular weight its composition prints, its curves and
// single values, and the room-temperature density with its reference and
// version.
struct Row : RecordPlace, HydrocarbonIdentity {
  double mw, Tmp, Tbp;
  int curves, singles;
  double density;
  const char* densityRef;
  const char* densityVersion;
};

const std::vector<Row>& rows() {
  static const std::string JRNBS36 = str(ReferencesGovernment::JRNBS_V36_1946);
  static const std::vector<Row> ROWS = {
      {10, 17977, "CC(C4H4)CC (1,3-cyclobutadiene)", "1120-53-2", "", "Annulene", 4, 4, 52.08, 0, 275, 2, 1, 0.733,
       "https://en.wikipedia.org/wiki/Cyclobutene", "990"},
      {11, 17556, "CC(C4H6)CC (1,2-butadiene)", "590-19-2", "209-674-2", "buta-1,2-diene", 4, 6, 54.09, 137.3, 284, 1, 1,
       0.676, "https://en.wikipedia.org/wiki/1,2-Butadiene", "988"},
      {12, 18522, "CC(C4H6)CC (1,3-butadiene)", "106-99-0", "203-450-8", "buta-1,3-diene", 4, 6, 54.09, 164.2, 269.15,
       14, 0, 0, "", ""},
      {13, 17978, "CC(C6H8)CC (1,3-cyclohexadiene)", "592-57-4", "209-764-1",
       "Cyclohexa-1,3-diene 1,2-Dihydrobenzene 1,3-CHD", 6, 8, 80.13, 184.15, 354.15, 3, 1, 0.84,
       "https://pubchem.ncbi.nlm.nih.gov/compound/1,3-Cyclohexadiene", "990"},
      {14, 17979, "CC(C6H8)CC (1,4-cyclohexadiene)", "628-41-1", "211-043-1",
       "Cyclohexa-1,3-diene 1,2-Dihydrobenzene 1,3-CHD", 6, 8, 80.13, 223, 355, 3, 1, 0.85,
       "https://en.wikipedia.org/wiki/Cyclohexa-1,4-diene", "990"},
      {15, 17982, "CC(C7H8)CC (1,3,5-cycloheptatriene)", "544-25-2", "208-866-3",
       "Tropilidene CHT Cyclohepta-1,3,5-triene", 7, 8, 92.14, 193, 389, 2, 1, 0.89,
       "https://en.wikipedia.org/wiki/Cycloheptatriene", "990"},
      {16, 17981, "CC(C7H10)CC (1,3-cycloheptadiene)", "4054-38-0", "223-762-8", "Cyclohepta-1,3-diene", 7, 10, 94.156,
       163, 394, 2, 1, 0.87, "https://en.wikipedia.org/wiki/1,3-Cycloheptadiene", "990"},
      {18, 18046, "CC(C5H10)CC (1-methylcyclobutane)", "598-61-8", "", "neohexane", 5, 10, 70.134, 138.15, 309.45, 1, 1,
       0.69, "", "988"},
      {19, 17613, "CC(C6H14)CC (2,2-dimethylbutane)", "75-83-2", "200-906-8", "neohexane", 6, 14, 86.18, 173, 322.9, 4,
       1, 0.649, JRNBS36.c_str(), "988"},
      {20, 17614, "CC(C6H14)CC (2,3-dimethylbutane)", "79-29-8", "201-193-6", "", 6, 14, 86.18, 145, 331.2, 4, 1, 0.662,
       JRNBS36.c_str(), "988"},
  };
  return ROWS;
}

// The separators at positions 10 and 18 of the class (entries 9 and 17).
TEST(OrganicsHydrocarbonsP038_DienesAndButanes, TwoSeparators) {
  for (int k : {9, 17}) {
    const Material& s = run38().record(k);
    EXPECT_EQ(-1, s.getUniqueID()) << k;
    EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName())) << k;
    EXPECT_EQ("C H", str(s.getElementFamily())) << k;
    EXPECT_EQ("", str(s.getComposition())) << k;
    EXPECT_EQ(0, countSets(s).curves + countSets(s).singles) << k;
  }
}

// Identity of each record (points given in Celsius converted at load, none
// where none is given), the number of sets and the room-temperature
// density on the liquid's phase.
TEST(OrganicsHydrocarbonsP038_DienesAndButanes, TheRecords) {
  int curves = 0, singles = 0;
  for (const Row& r : rows()) {
    SCOPED_TRACE(r.name);
    const Material& m = run38().record(r.position);
    expectHydrocarbonIdentity(m, r);
    EXPECT_DOUBLE_EQ(r.mw, m.getMolecularWeight());
    EXPECT_EQ("", str(m.getMaterialNote()));
    EXPECT_NEAR(r.Tmp, m.getTmp(), 1e-9);
    EXPECT_NEAR(r.Tbp, m.getTbp(), 1e-9);
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
    curves += countSets(m).curves;
    singles += countSets(m).singles;
    if (r.singles == 0) {
      EXPECT_EQ(nullptr, run38().find(r.uid, P::DENSITY, LIQUID_PHASE));
      continue;
    }
    const BlockOfData& rho = run38().at(r.uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(r.density, valueAt(rho, P::DENSITY, 298.15));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run38().phaseLabel(r.uid, P::DENSITY, LIQUID_PHASE));
    EXPECT_EQ("", std::string(rho.note.text()));
    EXPECT_EQ(r.densityRef, str(rho.getReference()));
    EXPECT_EQ(r.densityVersion, str(rho.getAddEditHistoryVersionStr()));
  }
  EXPECT_EQ(45 - 9, curves);
  EXPECT_EQ(18 - 9, singles);
}

// The five ring records' ideal gas at 1 bar of the 1986 tables: the heat
// capacity and the specific heat over 100 K to 1500 K in two pieces, the
// one the other times the record's molecular weight, rising throughout.
TEST(OrganicsHydrocarbonsP038_DienesAndButanes, IdealGasPairs) {
  const std::vector<long> RINGS = {17977, 17978, 17979, 17982, 17981};
  int pairs = 0;
  for (const Row& r : rows()) {
    if (std::find(RINGS.begin(), RINGS.end(), r.uid) == RINGS.end()) {
      // 1,3-butadiene's phase 2 is its saturated liquid.
      if (r.uid != BUTADIENE) {
        EXPECT_EQ(nullptr, run38().find(r.uid, P::HEAT_CAPACITY, IDEAL_GAS)) << r.name;
      }
      continue;
    }
    ++pairs;
    SCOPED_TRACE(r.name);
    const BlockOfData& hc = run38().at(r.uid, P::HEAT_CAPACITY, IDEAL_GAS);
    const BlockOfData& cp = run38().at(r.uid, P::SPECIFIC_HEAT, IDEAL_GAS);
    for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT})
      EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run38().phaseLabel(r.uid, p, IDEAL_GAS));
    for (const BlockOfData* d : {&hc, &cp}) {
      EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986_BASE_NOTE), str(d->getNote()));
      EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_Cp_1986), str(d->getReference()));
      EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
      expectBreakpoints(*d, {100, 700, 1500});
    }
    const double mw = run38().record(r.position).getMolecularWeight();
    for (double T = 100; T <= 1500; T += 50) {
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T), mw * valueAt(cp, P::SPECIFIC_HEAT, T),
                  1e-6 * valueAt(hc, P::HEAT_CAPACITY, T))
          << T;
      if (T < 1500) {
        EXPECT_LT(valueAt(hc, P::HEAT_CAPACITY, T), valueAt(hc, P::HEAT_CAPACITY, T + 50)) << T;
      }
    }
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, 700 - 1e-9), valueAt(hc, P::HEAT_CAPACITY, 700 + 1e-9), 1e-6);
  }
  EXPECT_EQ(5, pairs);
}

// 1,3-Butadiene's fourteen curves: phase, breakpoints, reference
// temperature and reference of each (the vapour's heat capacity and the
// vapour pressure of the 1983 review, the rest of the 1945 calorimetry),
// all version 992.
TEST(OrganicsHydrocarbonsP038_DienesAndButanes, ButadieneStates) {
  const std::string pressure = "pressure ranged up to SS(4.3 MPa)SS";
  const std::string fromDensity = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) + ", " + pressure;
  const std::string sat = str(PhaseOrientationNames::SATURATED_LIQUID_PHASE);
  const struct {
    int property, phase;
    FXString label;
    std::string note;
    std::vector<double> x;
    double refT;
    bool review;
  } SETS[] = {
      {P::DENSITY, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE, pressure, {164.2, 298, 403, 425.15}, 0, false},
      {P::DL_L, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE, fromDensity, {164.2, 298, 403, 425.15}, 293, false},
      {P::CTE, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE, fromDensity, {164.2, 313, 403}, 0, false},
      {P::MTE, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE, fromDensity, {164.2, 298, 403, 425.15}, 293, false},
      {P::DENSITY, 4, PhaseOrientationNames::SATURATED_VAPOR_PHASE, pressure, {164.2, 245, 373, 425.15}, 0, false},
      {P::SPECIFIC_HEAT, 0, PhaseOrientationNames::SOLID_PHASE, "", {5, 35, 95, 164.2}, 0, false},
      {P::HEAT_CAPACITY, 0, PhaseOrientationNames::SOLID_PHASE, "", {5, 35, 95, 164.2}, 0, false},
      {P::SPECIFIC_HEAT, 1, PhaseOrientationNames::LIQUID_PHASE, "", {164.2, 200, 300}, 0, false},
      {P::HEAT_CAPACITY, 1, PhaseOrientationNames::LIQUID_PHASE, "", {164.2, 200, 300}, 0, false},
      {P::SPECIFIC_HEAT, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE, "", {164.2, 280, 373, 403.15}, 0, false},
      {P::HEAT_CAPACITY, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE, "", {164.2, 280, 373, 403.15}, 0, false},
      {P::SPECIFIC_HEAT, 3, PhaseOrientationNames::VAPOR_PHASE, "", {164.2, 378.15}, 0, false},
      {P::HEAT_CAPACITY, 3, PhaseOrientationNames::VAPOR_PHASE, "", {164.2, 378.15}, 0, true},
      {P::VAPOR_PRESSURE, 2, PhaseOrientationNames::SATURATED_LIQUID_PHASE, sat, {164.2, 247, 425.15}, 0, true},
  };
  const std::string citation = str(run38().at(BUTADIENE, P::DENSITY, 2).getReference());
  EXPECT_NE(std::string::npos, citation.find("1,3-butadiene"));
  EXPECT_NE(std::string::npos, citation.find("(1945)"));
  for (const auto& s : SETS) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << " phase " << s.phase);
    const BlockOfData& d = run38().at(BUTADIENE, s.property, s.phase);
    EXPECT_EQ(str(s.label), run38().phaseLabel(BUTADIENE, s.property, s.phase));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.review ? str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983) : citation, str(d.getReference()));
    EXPECT_DOUBLE_EQ(s.refT, d.getRefTemperatureK());
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(s.property == P::VAPOR_PRESSURE ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y
                                              : EquationTypeEnums::POLYNOMINAL,
              d.getEquationType());
    expectBreakpoints(d, s.x);
  }
  EXPECT_EQ("18522|24|2|-1", str(run38().at(BUTADIENE, P::DENSITY, 2).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("18522|24|4|-1", str(run38().at(BUTADIENE, P::DENSITY, 4).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, run38().find(BUTADIENE, P::DENSITY, LIQUID_PHASE));
}

// The liquid's, saturated liquid's and vapour's specific heats of
// 1,3-butadiene are their heat capacities over 54.09 g/mol; the solid's, as
// its source stores it, is the heat capacity times 4.184 over 54.09 g/mol
// (a J/(g-K) figure in a cal/(g-K) set: 1.67 at the melting point, where
// 21.59 cal/(mol-K) is 0.399 cal/(g-K)), its first segment the source's own
// text within 2e-5 of that product and the others the product.
TEST(OrganicsHydrocarbonsP038_DienesAndButanes, ButadieneSpecificHeatIsHeatCapacityOverMolarMass) {
  for (int phase : {0, 1, 2, 3}) {
    SCOPED_TRACE(phase);
    const BlockOfData& hc = run38().at(BUTADIENE, P::HEAT_CAPACITY, phase);
    const BlockOfData& cp = run38().at(BUTADIENE, P::SPECIFIC_HEAT, phase);
    const double factor = phase == 0 ? 4.184 / 54.09 : 1 / 54.09;
    const double lo = hc.getTemperature(0), hi = hc.getTemperature(hc.getNumOfEqu());
    for (int k = 0; k <= 20; ++k) {
      const double T = lo + (hi - lo) * k / 20;
      const double tolerance = phase == 0 && T < 35 ? 2e-5 : 1e-6;
      EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) * factor, valueAt(cp, P::SPECIFIC_HEAT, T),
                  tolerance * valueAt(cp, P::SPECIFIC_HEAT, T) + 1e-9)
          << T;
    }
  }
  const BlockOfData& solid = run38().at(BUTADIENE, P::SPECIFIC_HEAT, 0);
  EXPECT_NEAR(0.399 * 4.184, valueAt(solid, P::SPECIFIC_HEAT, 164.2), 0.004);
  EXPECT_NEAR(0.0356 * 4.184, valueAt(solid, P::SPECIFIC_HEAT, 20), 0.002);
  EXPECT_NEAR(valueAt(solid, P::SPECIFIC_HEAT, 35 - 1e-9), valueAt(solid, P::SPECIFIC_HEAT, 35 + 1e-9), 2e-5 * 0.4);
}

// The saturated liquid's dL/L and MTE are those of its density from
// 293 K; the quoted CTE follows the slope of that dL/L within 5 % below
// 403 K.
TEST(OrganicsHydrocarbonsP038_DienesAndButanes, ButadieneExpansionOfTheDensity) {
  const BlockOfData& rho = run38().at(BUTADIENE, P::DENSITY, 2);
  const BlockOfData& dll = run38().at(BUTADIENE, P::DL_L, 2);
  const BlockOfData& cte = run38().at(BUTADIENE, P::CTE, 2);
  const BlockOfData& mte = run38().at(BUTADIENE, P::MTE, 2);
  EXPECT_NEAR(0, valueAt(dll, P::DL_L, 293), 1e-12);
  expectExpansionOfDensity(rho, dll, cte, mte, {180, 220, 260, 330, 370, 395}, 0.05);
  for (double T : {164.2, 250.0, 330.0, 400.0, 420.0}) {
    EXPECT_NEAR(dLLFromDensity(rho, 293, T), valueAt(dll, P::DL_L, T), 2.1e-3) << T;
    EXPECT_NEAR(dLLFromDensity(rho, 293, T) / (T - 293), valueAt(mte, P::MTE, T),
                0.006 * valueAt(mte, P::MTE, T))
        << T;
  }
}

// The vapour pressures under their labels: the saturated liquid for
// 1,3-cyclohexadiene (also its note, like 1,3-butadiene's), the liquid for
// 1,4-cyclohexadiene and methylcyclobutane on phase 1 of the 1983 review;
// the dimethylbutanes' saturated vapour on phase 2 of the 1945 measurements.
TEST(OrganicsHydrocarbonsP038_DienesAndButanes, VapourPressures) {
  const struct {
    long uid;
    int phase;
    FXString label;
    bool noted;
    std::vector<double> x;
    std::string version;
  } VP[] = {
      {17978, 1, PhaseOrientationNames::SATURATED_LIQUID_PHASE, true, {303, 363.16}, "990"},
      {17979, 1, PhaseOrientationNames::LIQUID_PHASE, false, {304, 322.2}, "990"},
      {18046, 1, PhaseOrientationNames::LIQUID_PHASE, false, {177, 277.6}, "990"},
      {17613, 2, PhaseOrientationNames::SATURATED_VAPOR_PHASE, false, {288, 323.7}, "992"},
      {17614, 2, PhaseOrientationNames::SATURATED_VAPOR_PHASE, false, {287.5, 332}, "992"},
  };
  for (const auto& v : VP) {
    SCOPED_TRACE(v.uid);
    const BlockOfData& d = run38().at(v.uid, P::VAPOR_PRESSURE, v.phase);
    EXPECT_EQ(str(v.label), run38().phaseLabel(v.uid, P::VAPOR_PRESSURE, v.phase));
    EXPECT_EQ(v.noted ? str(PhaseOrientationNames::SATURATED_LIQUID_PHASE) : "", str(d.getNote()));
    EXPECT_EQ(str(v.phase == 1 ? ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983 : ReferencesGovernment::JRNBS_1945),
              str(d.getReference()));
    EXPECT_EQ(v.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
    expectBreakpoints(d, v.x);
    for (double T = v.x.front(); T + 5 <= v.x.back(); T += 5)
      EXPECT_GT(valueAt(d, P::VAPOR_PRESSURE, T + 5), valueAt(d, P::VAPOR_PRESSURE, T)) << T;
  }
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), str(run38().at(BUTADIENE, P::VAPOR_PRESSURE, 2).getNote()));
}

// 1,2-Butadiene's conductivity and the dimethylbutanes' conductivity,
// surface tension and refractive index at the sodium D line (orientation
// 0 of the phase measured in air, the wavelength its extra value).
TEST(OrganicsHydrocarbonsP038_DienesAndButanes, ConductivitySurfaceTensionAndIndex) {
  const BlockOfData& k12 = run38().at(17556, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  EXPECT_EQ("", str(k12.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k12.getReference()));
  EXPECT_EQ("988", str(k12.getAddEditHistoryVersionStr()));
  expectBreakpoints(k12, {248, 273.16});
  const std::string air = str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR);
  const double D = ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM;
  const struct {
    long uid;
    FXString kLabel;
    double stHigh;
  } BUTANES[] = {{17613, PhaseOrientationNames::SATURATED_LIQUID_PHASE, 313.16},
                 {17614, PhaseOrientationNames::LIQUID_PHASE, 323.16}};
  for (const auto& b : BUTANES) {
    SCOPED_TRACE(b.uid);
    const BlockOfData& k = run38().at(b.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
    EXPECT_EQ(str(b.kLabel), run38().phaseLabel(b.uid, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE));
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021_ABOVE_BP), str(k.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
    EXPECT_EQ("988", str(k.getAddEditHistoryVersionStr()));
    expectBreakpoints(k, {248, 373.16});
    const BlockOfData& st = run38().at(b.uid, P::SURFACE_TENSION, LIQUID_PHASE);
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run38().phaseLabel(b.uid, P::SURFACE_TENSION, LIQUID_PHASE));
    EXPECT_EQ("", str(st.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_ST_1972), str(st.getReference()));
    EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
    expectBreakpoints(st, {283, b.stHigh});
    EXPECT_LT(valueAt(st, P::SURFACE_TENSION, b.stHigh), valueAt(st, P::SURFACE_TENSION, 283));
    EXPECT_EQ(nullptr, run38().find(b.uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR));
    EXPECT_EQ(nullptr, run38().find(b.uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 1));
    const BlockOfData& n = run38().at(b.uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0);
    EXPECT_EQ(air, run38().phaseLabel(b.uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR));
    EXPECT_EQ("measured at 589.3 nm", run38().orientationLabel(b.uid, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0));
    EXPECT_EQ(air, str(n.getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_V36_1946), str(n.getReference()));
    EXPECT_EQ("992", str(n.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(D, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    expectBreakpoints(n, {293, 298.16});
    EXPECT_LT(valueAt(n, P::REFRACTIVE_INDEX_VS_T, 298.16), valueAt(n, P::REFRACTIVE_INDEX_VS_T, 293));
  }
  EXPECT_EQ("17613|46|0|0", str(run38().at(17613, P::REFRACTIVE_INDEX_VS_T, IN_AIR, 0).getDatasetUniqueIdentifierStr()));
}

}  // namespace
