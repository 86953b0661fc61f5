// Isopentane (zDefineOrganicsHydrocarbonsP007): the record's identity (no
// critical-values note), its liquid isobars of 50 MPa to 400 MPa (density,
// dL/L, MTE and CTE, each at its orientation under its label, note,
// reference, reference temperature, range and version code, and the
// expansion each isobar's density gives), the conductivity at one
// atmosphere and on the isobars one orientation higher, and the vapour
// pressure and refractive index.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP005_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using LightLine::LIQUID_PHASE;

constexpr long ISOPENTANE = 17140;
const Fluids& run() { return classRun(7, 40, 1); }
const BlockOfData& isobar(int property, int o) { return run().at(ISOPENTANE, property, LIQUID_PHASE, o); }

// The isobars' pressures in MPa: by 25 up to 250, then by 50.
const int MPA[] = {50, 75, 100, 125, 150, 175, 200, 225, 250, 300, 350, 400};
constexpr int COUNT = sizeof(MPA) / sizeof(MPA[0]);
constexpr int LAST_DERIVED_NOTE = 9;  // 300 MPa: from 350 MPa on the notes name the pressure alone

std::string pressure(int o) { return std::to_string(MPA[o]) + " MPa"; }
std::string measured(int o) { return "measured at " + str(UserLabels::getPressureMeasuredAtLabel(pressure(o).c_str())).substr(3); }

const int VOLUMETRIC[] = {P::DENSITY, P::DL_L, P::MTE, P::CTE};

TEST(OrganicsHydrocarbonsP007_Isopentane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(ISOPENTANE, m.getUniqueID());
  EXPECT_EQ("CC(C5H12)CC (isopentane)", str(m.getFullName()));
  EXPECT_EQ("78-78-4", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("201-142-8", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ("methylbutane 2-methylbutane i-C5H12 i-pentane", str(m.getOtherNames()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 5}, {0, 12}}),
            str(m.getComposition()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_DOUBLE_EQ(114, m.getTmp());
  EXPECT_DOUBLE_EQ(301, m.getTbp());
  const std::map<int, int> perProperty = {{P::DENSITY, COUNT},
                                          {P::DL_L, COUNT},
                                          {P::MTE, COUNT},
                                          {P::CTE, COUNT},
                                          {P::THERMAL_CONDUCTIVITY, COUNT + 1},
                                          {P::VAPOR_PRESSURE, 1},
                                          {P::REFRACTIVE_INDEX_VS_T, 1}};
  EXPECT_EQ(63, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
}

// Every volumetric isobar lies at its orientation under the label of its
// pressure, 307 K to 355.16 K, citing the 1991 measurements, version 982;
// the density notes name the pressure, the expansion notes add the
// derivation up to 300 MPa; dL/L and MTE from 307 K.
TEST(OrganicsHydrocarbonsP007_Isopentane, IsobarsAtTheirOrientationsLabelsNotesAndRanges) {
  const std::string cited = str(isobar(P::DENSITY, 0).getReference());
  EXPECT_NE(std::string::npos, cited.find("1991")) << cited;
  EXPECT_NE(std::string::npos, cited.find("TT(")) << cited;
  for (int p : VOLUMETRIC) {
    EXPECT_EQ(nullptr, run().find(ISOPENTANE, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(ISOPENTANE, p, LIQUID_PHASE, COUNT)) << p;
    for (int o = 0; o < COUNT; ++o) {
      SCOPED_TRACE(testing::Message() << pressure(o) << ", property " << p);
      const BlockOfData& d = isobar(p, o);
      EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel(pressure(o).c_str())),
                run().orientationLabel(ISOPENTANE, p, LIQUID_PHASE, o));
      const std::string derived = p != P::DENSITY && o <= LAST_DERIVED_NOTE
                                      ? ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY)
                                      : "";
      EXPECT_EQ(measured(o) + " pressure" + derived, str(d.getNote()));
      EXPECT_EQ(cited, str(d.getReference()));
      EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 307 : 0, d.getRefTemperatureK());
      expectBreakpoints(d, {307, 355.16});
    }
  }
}

// Each isobar's dL/L follows its density (within 2.5e-5), zero at 307 K;
// the CTE is its slope, the MTE its mean; denser with pressure, thinner as
// it warms.
TEST(OrganicsHydrocarbonsP007_Isopentane, TheExpansionOfEachIsobarsDensity) {
  for (int o = 0; o < COUNT; ++o) {
    SCOPED_TRACE(pressure(o));
    LightLine::expectIsobarExpansion(isobar(P::DENSITY, o), isobar(P::DL_L, o), isobar(P::CTE, o),
                                     isobar(P::MTE, o), 2.5e-5, 0.01);
    for (double T : {307.0, 330.0, 355.16}) {
      if (o > 0) { EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T)); }
      if (T > 307) { EXPECT_LT(valueAt(isobar(P::DENSITY, o), P::DENSITY, T), valueAt(isobar(P::DENSITY, o), P::DENSITY, 307)); }
    }
  }
  EXPECT_NEAR(0.65656, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 307), 5e-6);
  EXPECT_NEAR(0.61856, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 355.16), 5e-6);
  EXPECT_NEAR(0.78249, valueAt(isobar(P::DENSITY, COUNT - 1), P::DENSITY, 307), 5e-5);
}

// The conductivity: one atmosphere at orientation 0 (the handbook chapter,
// version 990), then the isobars one orientation higher, under the
// density's labels, by the hot-wire method: 50 MPa from the 1991
// measurements, 75 MPa on from the 1988 ones; more with pressure, less as
// the liquid warms.
TEST(OrganicsHydrocarbonsP007_Isopentane, ConductivityAtOneAtmosphereAndOnTheIsobars) {
  const BlockOfData& atm = isobar(P::THERMAL_CONDUCTIVITY, 0);
  const std::string one = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  EXPECT_EQ(one, run().orientationLabel(ISOPENTANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, 0));
  EXPECT_EQ(one + ", " + str(ReferencesGovernment::LIQUID_TC_NIST_CRC_HANDBOOK_2021_ABOVE_BP), str(atm.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::LIQUID_TC_NIST_CRC_HANDBOOK_2021), str(atm.getReference()));
  EXPECT_EQ("990", str(atm.getAddEditHistoryVersionStr()));
  expectBreakpoints(atm, {248, 373.16});
  EXPECT_NEAR(1.011e-3, valueAt(atm, P::THERMAL_CONDUCTIVITY, 300), 5e-7);
  EXPECT_EQ(nullptr, run().find(ISOPENTANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, COUNT + 1));
  for (int o = 0; o < COUNT; ++o) {
    SCOPED_TRACE(pressure(o));
    const BlockOfData& k = isobar(P::THERMAL_CONDUCTIVITY, o + 1);
    EXPECT_EQ(run().orientationLabel(ISOPENTANE, P::DENSITY, LIQUID_PHASE, o),
              run().orientationLabel(ISOPENTANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, o + 1));
    EXPECT_EQ(measured(o) + ", high-pressure transient hot-wire method", str(k.getNote()));
    EXPECT_EQ(o == 0 ? str(isobar(P::DENSITY, 0).getReference())
                     : str(ReferencesInternationalJournalOfThermophysics::ALKANES_TC_IJTP_1988),
              str(k.getReference()));
    EXPECT_EQ("982", str(k.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, k.getRefTemperatureK());
    expectBreakpoints(k, {307, 355.16});
    const BlockOfData& below = isobar(P::THERMAL_CONDUCTIVITY, o);
    for (double T : {307.0, 355.16})
      EXPECT_GT(valueAt(k, P::THERMAL_CONDUCTIVITY, T), valueAt(below, P::THERMAL_CONDUCTIVITY, T)) << T;
    EXPECT_LT(valueAt(k, P::THERMAL_CONDUCTIVITY, 355.16), valueAt(k, P::THERMAL_CONDUCTIVITY, 307));
  }
}

// The vapour pressure of the saturated vapour (phase level, ln of mm Hg in
// T, empty note) and the refractive index at the sodium line, whose label
// shows the wavelength to one decimal.
TEST(OrganicsHydrocarbonsP007_Isopentane, VapourPressureAndRefractiveIndex) {
  const BlockOfData& vp = run().at(ISOPENTANE, P::VAPOR_PRESSURE, 2);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(ISOPENTANE, P::VAPOR_PRESSURE, 2));
  EXPECT_EQ(8, (int)vp.getEquationType());
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::HYDROCARBON_VP_JRNBS_1945), str(vp.getReference()));
  EXPECT_EQ("992", str(vp.getAddEditHistoryVersionStr()));
  expectBreakpoints(vp, {289, 302});
  EXPECT_NEAR(759.95, valueAt(vp, P::VAPOR_PRESSURE, run().record(0).getTbp()), 0.01);
  EXPECT_NEAR(492.47, valueAt(vp, P::VAPOR_PRESSURE, 289), 0.01);
  const BlockOfData& ri = run().at(ISOPENTANE, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR),
            run().phaseLabel(ISOPENTANE, P::REFRACTIVE_INDEX_VS_T, 0));
  EXPECT_EQ("measured at 589.3 nm", run().orientationLabel(ISOPENTANE, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(ri.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::HYDROCARBONS_JRNBS_V36_1946), str(ri.getReference()));
  EXPECT_DOUBLE_EQ(589.26, ri.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(1.35369, valueAt(ri, P::REFRACTIVE_INDEX_VS_T, 293), 1e-5);
  EXPECT_NEAR(1.35075, valueAt(ri, P::REFRACTIVE_INDEX_VS_T, 298.16), 1e-5);
}

}  // namespace
