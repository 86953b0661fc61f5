// Butyronitrile, benzonitrile and hexanedinitrile
// (zDefineOrganicsHydrocarbonsP067): the class's three records, their
// identity, their sets by property and the phase-level and single sets
// (benzonitrile's isobars have their own test).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP066_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p066;

const Fluids& run() { return run67(); }

// The three records in order, with their identity: both temperatures in
// kelvin as given, butyronitrile's critical point as its note, the other
// two without one.
TEST(OrganicsHydrocarbonsP067_Nitriles, TheRecords) {
  ASSERT_EQ(run().start() + 3, run().end());
  const struct {
    long uid;
    std::string name, cas, ec, other;
    std::vector<IntermetallicsTest::Amount> formula;
    double mw, tmp, tbp;
  } RECORDS[] = {
      // 4 x 12.011 + 7 x 1.0079 + 14.0067 = 69.1060 g/mol, printed to three
      // decimals; the others to two.
      {BUTYRONITRILE, "CC(C4H7N)CC (butronitrile)", "109-74-0", "203-700-6",
       "1-Cyanopropane Propyl cyanide n-Butyronitrile butyric acid nitrile", {{5, 4}, {0, 7}, {6, 1}}, 69.106, 160,
       391},
      // 7 x 12.011 + 5 x 1.0079 + 14.0067 = 103.1232 g/mol.
      {BENZONITRILE, "CC(C7H5N)CC (benzonitrile)", "100-47-0", "202-855-7", "C6H5(CN) PhCN",
       {{5, 7}, {0, 5}, {6, 1}}, 103.12, 260, 464},
      // 6 x 12.011 + 8 x 1.0079 + 2 x 14.0067 = 108.1426 g/mol.
      {HEXANEDINITRILE, "CC(C6H8N2)CC (hexanedinitrile)", "111-69-3", "203-896-3", "Adiponitrile",
       {{5, 6}, {0, 8}, {6, 2}}, 108.14, 275, 568},
  };
  for (int i = 0; i < 3; ++i) {
    const auto& r = RECORDS[i];
    SCOPED_TRACE(r.name);
    const Material& m = run().record(i);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ(r.cas, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(r.ec, str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
    EXPECT_EQ(r.other, str(m.getOtherNames()));
    EXPECT_EQ("C H N", str(m.getElementFamily()));
    EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, r.formula),
              str(m.getComposition()));
    EXPECT_NEAR(r.mw, m.getMolecularWeight(), 1e-9);
    EXPECT_DOUBLE_EQ(r.tmp, m.getTmp());
    EXPECT_DOUBLE_EQ(r.tbp, m.getTbp());
    EXPECT_EQ(r.uid == BUTYRONITRILE ? str(UserLabels::getOrganicLiquidCriticalValuesLabel(582.2, 3.9)) : "",
              str(m.getMaterialNote()));
  }
  EXPECT_NE(std::string::npos, str(run().record(0).getMaterialNote()).find("582.2K"));
}

// The sets by property: butyronitrile's five (the density a single value),
// benzonitrile's 37 density, dL/L, CTE and MTE isobars and three
// phase-level sets, hexanedinitrile's single density and conductivity.
TEST(OrganicsHydrocarbonsP067_Nitriles, TheSetsByProperty) {
  const std::map<int, int> CURVES[] = {
      {{P::VAPOR_PRESSURE, 1}, {P::SPECIFIC_HEAT, 1}, {P::HEAT_CAPACITY, 1}, {P::SURFACE_TENSION, 1}},
      {{P::DENSITY, ISOBARS}, {P::DL_L, ISOBARS}, {P::CTE, ISOBARS}, {P::MTE, ISOBARS},
       {P::REFRACTIVE_INDEX_VS_T, 1}, {P::THERMAL_CONDUCTIVITY, 1}, {P::SURFACE_TENSION, 1}},
      {{P::THERMAL_CONDUCTIVITY, 1}},
  };
  const int SINGLES[] = {1, 0, 1}, ALL[] = {4, 151, 1};
  for (int i = 0; i < 3; ++i) {
    const Material& m = run().record(i);
    SCOPED_TRACE(m.getUniqueID());
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      const auto it = CURVES[i].find(p);
      EXPECT_EQ(it == CURVES[i].end() ? 0 : it->second, countSets(m, p).curves) << p;
    }
    EXPECT_EQ(ALL[i], countSets(m).curves);
    EXPECT_EQ(SINGLES[i], countSets(m).singles);
  }
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, run().find(BENZONITRILE, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(BENZONITRILE, p, LIQUID_PHASE, ISOBARS)) << p;
  }
  EXPECT_EQ(nullptr, run().find(BUTYRONITRILE, P::DENSITY, LIQUID_PHASE, 0));
}

// The single densities at 293.15 K, of the database, version 988: 0.7936
// g/cm^3 for butyronitrile, 0.965 for hexanedinitrile.
TEST(OrganicsHydrocarbonsP067_Nitriles, TheSingleDensities) {
  const struct {
    long uid;
    double value;
    std::string page;
  } SINGLE[] = {{BUTYRONITRILE, 0.7936, "/chemical/2752"}, {HEXANEDINITRILE, 0.965, "/chemical/2309"}};
  for (const auto& s : SINGLE) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& d = run().at(s.uid, P::DENSITY, LIQUID_PHASE);
    EXPECT_EQ(std::to_string(s.uid) + "|24|1|-1", str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(s.uid, P::DENSITY, LIQUID_PHASE));
    // No note of its own: the single value's note alone.
    EXPECT_EQ(str(ConstantsForSinglePointData::RT_VALUE_NOTE_STRING), str(d.getNote()));
    EXPECT_EQ(databaseReference(s.page), str(d.getReference()));
    EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {293.15, 293.15});
    EXPECT_DOUBLE_EQ(s.value, valueAt(d, P::DENSITY, 293.15));
  }
}

// The phase-level curves: slot, phase name (butyronitrile's phase 2 the
// saturated vapour, phase 3 the ideal gas; benzonitrile's index named with
// its wavelength), note, reference, fit, reference temperature 0, version
// and range.
TEST(OrganicsHydrocarbonsP067_Nitriles, ThePhaseLevelCurves) {
  const std::string LIQUID = str(PhaseOrientationNames::LIQUID_PHASE), GAS = str(PhaseOrientationNames::IDEAL_GAS);
  const std::string VAPOR = str(PhaseOrientationNames::SATURATED_VAPOR_PHASE);
  const std::string BUTYRO = databaseReference("/chemical/2752");
  const std::string ST_1972 = str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972);
  const std::string HANDBOOK = str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021);
  const double NA = ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM;
  const struct {
    long uid;
    int property, phase;
    std::string label, note, ref;
    EquationTypeEnums::EquationFitTypes fit;
    std::string version;
    std::vector<double> x;
  } SETS[] = {
      {BUTYRONITRILE, P::VAPOR_PRESSURE, 2, VAPOR, VAPOR, BUTYRO, EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, "990",
       {255, 377.41}},
      {BUTYRONITRILE, P::SPECIFIC_HEAT, 3, GAS, GAS, BUTYRO, EquationTypeEnums::POLYNOMINAL, "990", {255, 589.61}},
      {BUTYRONITRILE, P::HEAT_CAPACITY, 3, GAS, GAS, BUTYRO, EquationTypeEnums::POLYNOMINAL, "990", {255, 589.61}},
      {BUTYRONITRILE, P::SURFACE_TENSION, 1, LIQUID, "", ST_1972, EquationTypeEnums::POLYNOMINAL, "990", {273, 363.16}},
      {BENZONITRILE, P::REFRACTIVE_INDEX_VS_T, 1,
       LIQUID + ", " + str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(NA)),
       str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) + ", " + str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR),
       str(References::JICS_2012), EquationTypeEnums::POLYNOMINAL, "990", {293, 313.16}},
      {BENZONITRILE, P::THERMAL_CONDUCTIVITY, 1, LIQUID, "", HANDBOOK, EquationTypeEnums::POLYNOMINAL, "988",
       {293, 373.16}},
      {BENZONITRILE, P::SURFACE_TENSION, 1, LIQUID, str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD),
       ST_1972, EquationTypeEnums::POLYNOMINAL, "990", {288, 363.16}},
      {HEXANEDINITRILE, P::THERMAL_CONDUCTIVITY, 1, LIQUID, "", HANDBOOK, EquationTypeEnums::POLYNOMINAL, "988",
       {293, 323.16}},
  };
  for (const auto& s : SETS) {
    SCOPED_TRACE(testing::Message() << s.uid << " property " << s.property);
    const BlockOfData& d = run().at(s.uid, s.property, s.phase);
    EXPECT_EQ(std::to_string(s.uid) + "|" + std::to_string(s.property) + "|" + std::to_string(s.phase) + "|-1",
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(s.label, run().phaseLabel(s.uid, s.property, s.phase));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.ref, str(d.getReference()));
    EXPECT_EQ(s.fit, d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, s.x);
  }
  const BlockOfData& index = run().at(BENZONITRILE, P::REFRACTIVE_INDEX_VS_T, 1);
  EXPECT_DOUBLE_EQ(NA, index.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NE(std::string::npos, run().phaseLabel(BENZONITRILE, P::REFRACTIVE_INDEX_VS_T, 1).find("589.3 nm"));
}

// Worked values of the sources' texts: butyronitrile's vapour pressure
// (e to the power of its line) 1.886, 14.35 and 596.7 mm Hg at 255 K,
// 298.15 K and 377.41 K, its surface tension 0.029554, 0.027480 and
// 0.020274 N/m at 273 K, 293.15 K and 363.16 K, its ideal gas's specific
// heat 0.350591 cal/(g-K) and heat capacity 24.2279 cal/(mol-K) at 298.15
// K, the one the other times 69.106 g/mol; benzonitrile's index 1.525483 at
// 293 K, conductivity 1.492e-3 and 1.299616e-3 W/(cm-K) at 293 K and 373.16
// K, surface tension 0.03994826 N/m at 288 K; hexanedinitrile's
// conductivity 1.772e-3 W/(cm-K) at 293 K.
TEST(OrganicsHydrocarbonsP067_Nitriles, WorkedValues) {
  const struct {
    long uid;
    int property, phase;
    double T, value, tolerance;
  } VALUES[] = {
      {BUTYRONITRILE, P::VAPOR_PRESSURE, 2, 255, 1.886, 5e-4},
      {BUTYRONITRILE, P::VAPOR_PRESSURE, 2, 298.15, 14.35, 5e-3},
      {BUTYRONITRILE, P::VAPOR_PRESSURE, 2, 377.41, 596.7, 0.05},
      {BUTYRONITRILE, P::SURFACE_TENSION, 1, 273, 0.029554, 5e-7},
      {BUTYRONITRILE, P::SURFACE_TENSION, 1, 293.15, 0.027480, 5e-7},
      {BUTYRONITRILE, P::SURFACE_TENSION, 1, 363.16, 0.020274, 5e-7},
      {BUTYRONITRILE, P::SPECIFIC_HEAT, 3, 298.15, 0.350591, 5e-7},
      {BUTYRONITRILE, P::HEAT_CAPACITY, 3, 298.15, 24.2279, 5e-5},
      {BENZONITRILE, P::REFRACTIVE_INDEX_VS_T, 1, 293, 1.525483, 5e-7},
      {BENZONITRILE, P::THERMAL_CONDUCTIVITY, 1, 293, 1.492e-3, 5e-10},
      {BENZONITRILE, P::THERMAL_CONDUCTIVITY, 1, 373.16, 1.299616e-3, 5e-10},
      {BENZONITRILE, P::SURFACE_TENSION, 1, 288, 3.994826e-2, 5e-9},
      {HEXANEDINITRILE, P::THERMAL_CONDUCTIVITY, 1, 293, 1.772e-3, 5e-10},
  };
  for (const auto& v : VALUES) {
    EXPECT_NEAR(v.value, valueAt(run().at(v.uid, v.property, v.phase), v.property, v.T), v.tolerance)
        << v.uid << " property " << v.property << " at " << v.T << " K";
  }
  const BlockOfData& cp = run().at(BUTYRONITRILE, P::HEAT_CAPACITY, 3);
  const BlockOfData& sh = run().at(BUTYRONITRILE, P::SPECIFIC_HEAT, 3);
  for (double T = 255; T <= 589.61; T += 33.46) {
    EXPECT_NEAR(69.106, valueAt(cp, P::HEAT_CAPACITY, T) / valueAt(sh, P::SPECIFIC_HEAT, T), 1e-5) << T;
  }
}

}  // namespace
