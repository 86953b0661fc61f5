// Iso-octane (zDefineOrganicsHydrocarbonsP015): the record's identity and
// counts, its twelve density, expansion and conductivity isobars and 53
// viscosity isobars, each at its orientation under its label, note,
// reference, reference temperature, range and version code, the expansion
// each isobar's density gives, the specific heat per gram of the heat
// capacity, and the phase-level sets, vapour pressure and refractive index.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP020_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using Alkanes::mpa;
using Alkanes::TWELVE;
using Alkanes::VISCOSITY_ISOBARS;
using Alkanes::viscosityPressure;
using Liquids::LIQUID_PHASE;
using IJTP = ReferencesInternationalJournalOfThermophysics;

constexpr long ISO_OCTANE = 17116;
const Fluids& run() { return classRun(15, 40, 1); }
const BlockOfData& isobar(int property, int o) { return run().at(ISO_OCTANE, property, LIQUID_PHASE, o); }

const int DENSITY_LIKE[] = {P::DENSITY, P::DL_L, P::MTE, P::CTE};

TEST(OrganicsHydrocarbonsP015_IsoOctane, TheRecordAndItsCounts) {
  EXPECT_EQ(run().start() + 1, run().end());
  const Material& m = run().record(0);
  EXPECT_EQ(ISO_OCTANE, m.getUniqueID());
  EXPECT_EQ("CC(C8H18)CC (iso-octane)", str(m.getFullName()));
  EXPECT_EQ("540-84-1", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("208-759-1 / 247-861-0 / 921-678-2 / 695-043-0",
            str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ("2,2,4-Trimethylpentane i-octane i-C8H18", str(m.getOtherNames()));
  EXPECT_EQ(IntermetallicsTest::compositionOf(IntermetallicsTest::Compo::WITH_MW, {{5, 8}, {0, 18}}),
            str(m.getComposition()));
  EXPECT_DOUBLE_EQ(114.23, m.getMolecularWeight());
  EXPECT_EQ("", str(m.getMaterialNote()));
  // Given in kelvin: nothing converted.
  EXPECT_DOUBLE_EQ(165.77, m.getTmp());
  EXPECT_DOUBLE_EQ(372.45, m.getTbp());
  const std::map<int, int> perProperty = {{P::DENSITY, 12},
                                          {P::DL_L, 12},
                                          {P::MTE, 12},
                                          {P::CTE, 12},
                                          {P::THERMAL_CONDUCTIVITY, 12},
                                          {P::VISCOSITY, 53},
                                          {P::SPECIFIC_HEAT, 1},
                                          {P::HEAT_CAPACITY, 1},
                                          {P::THERMAL_DIFFUSIVITY, 1},
                                          {P::VAPOR_PRESSURE, 1},
                                          {P::REFRACTIVE_INDEX_VS_T, 1}};
  EXPECT_EQ(118, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const auto it = perProperty.find(p);
    EXPECT_EQ(it == perProperty.end() ? 0 : it->second, countSets(m, p).curves) << p;
  }
  // Every curve is one segment.
  int sets = 0;
  DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
    ++sets;
    EXPECT_EQ(1, d.getNumOfEqu()) << p;
  });
  EXPECT_EQ(118, sets);
}

// The density and its expansion: one atmosphere from the record's own
// citation, the pressures above from the 1990 measurements; the derived
// sets add the derivation to the note; dL/L and MTE from 293 K.
TEST(OrganicsHydrocarbonsP015_IsoOctane, DensityAndExpansionIsobars) {
  const std::string own = str(isobar(P::DENSITY, 0).getReference());
  EXPECT_NE(std::string::npos, own.find("2,2,4-trimethylpentane")) << own;
  EXPECT_NE(std::string::npos, own.find("(1990)")) << own;
  const std::string derived = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int p : DENSITY_LIKE) {
    EXPECT_EQ(nullptr, run().find(ISO_OCTANE, p, LIQUID_PHASE)) << p;
    EXPECT_EQ(nullptr, run().find(ISO_OCTANE, p, LIQUID_PHASE, 12)) << p;
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(ISO_OCTANE, p, LIQUID_PHASE));
    for (int o = 0; o < 12; ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << mpa(TWELVE[o]));
      const BlockOfData& d = isobar(p, o);
      EXPECT_EQ(Liquids::isobarLabel(mpa(TWELVE[o])), run().orientationLabel(ISO_OCTANE, p, LIQUID_PHASE, o));
      const std::string head = o == 0 ? str(PhaseOrientationNames::AT_0p1_MPa_1_ATM())
                                      : "measured at SS(" + mpa(TWELVE[o]) + ")SS pressure";
      EXPECT_EQ(head + (p == P::DENSITY ? "" : derived), str(d.getNote()));
      EXPECT_EQ(o == 0 ? own : str(IJTP::IJTP_1990_TC_HYDROCARBON_MIXTURES_400_MPA), str(d.getReference()));
      EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      EXPECT_EQ(0, (int)d.getEquationType());
      expectBreakpoints(d, {278, 338.16});
    }
  }
}

// Each isobar's expansion is the one its density gives (the one-atmosphere
// sets, the source's own, within the same tolerance), and the liquid
// grows denser with pressure at both ends of the range.
TEST(OrganicsHydrocarbonsP015_IsoOctane, ExpansionOfEachDensityAndCompression) {
  for (int o = 0; o < 12; ++o) {
    SCOPED_TRACE(mpa(TWELVE[o]));
    expectExpansionOfDensity(isobar(P::DENSITY, o), isobar(P::DL_L, o), isobar(P::CTE, o), isobar(P::MTE, o),
                             {278, 283, 310, 325, 338.16}, 0.02);
    if (o == 0) continue;
    for (double T : {278.0, 338.16})
      EXPECT_GT(valueAt(isobar(P::DENSITY, o), P::DENSITY, T), valueAt(isobar(P::DENSITY, o - 1), P::DENSITY, T)) << T;
    // Less expansion under pressure.
    EXPECT_LT(valueAt(isobar(P::CTE, o), P::CTE, 310), valueAt(isobar(P::CTE, o - 1), P::CTE, 310));
  }
  EXPECT_NEAR(0.691950, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293.15), 1e-6);
}

// The conductivity: one atmosphere from 248 K with the 2021 handbook beside
// the 1989 hot-wire measurements, edited in 990; 25 MPa to 400 MPa measured
// at 307 K and 337 K only, each noted by its pressure, the method and the
// two temperatures, rising with pressure.
TEST(OrganicsHydrocarbonsP015_IsoOctane, ConductivityIsobars) {
  const BlockOfData& atm = isobar(P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()), str(atm.getNote()));
  EXPECT_EQ(Liquids::joined({IJTP::IJTP_1989_TC_LIQUID_MIXTURES_ELEVATED_PRESSURE,
                             ReferencesGovernment::NIST_CRC_HANDBOOK_2021_TC_LIQUIDS}),
            str(atm.getReference()));
  EXPECT_EQ("980 990", str(atm.getAddEditHistoryVersionStr()));
  EXPECT_EQ(990, atm.getLastAddEditHistoryVersion());
  expectBreakpoints(atm, {248, 373.16});
  const std::string tail =
      "transient hot-wire method, " + str(UserLabels::limitedData("$$307K$$ and $$337K$$"));
  for (int o = 1; o < 12; ++o) {
    SCOPED_TRACE(mpa(TWELVE[o]));
    const BlockOfData& d = isobar(P::THERMAL_CONDUCTIVITY, o);
    EXPECT_EQ(Liquids::isobarLabel(mpa(TWELVE[o])),
              run().orientationLabel(ISO_OCTANE, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE, o));
    EXPECT_EQ("at SS(" + mpa(TWELVE[o]) + ")SS pressure, " + tail, str(d.getNote()));
    EXPECT_EQ(str(IJTP::IJTP_1989_TC_LIQUID_MIXTURES_ELEVATED_PRESSURE), str(d.getReference()));
    EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    expectBreakpoints(d, {307, 337.16});
    if (o > 1) {
      EXPECT_GT(valueAt(d, P::THERMAL_CONDUCTIVITY, 320),
                valueAt(isobar(P::THERMAL_CONDUCTIVITY, o - 1), P::THERMAL_CONDUCTIVITY, 320));
    }
  }
}

// The viscosity (ln of Pa-s in 1/T) on the 53 pressures, 293 K to
// 373.16 K, noted by the label and, up to 250 MPa, the extrapolation from
// 25 C; thicker with pressure, thinner with warmth.
TEST(OrganicsHydrocarbonsP015_IsoOctane, ViscosityIsobars) {
  EXPECT_EQ(nullptr, run().find(ISO_OCTANE, P::VISCOSITY, LIQUID_PHASE, VISCOSITY_ISOBARS));
  EXPECT_DOUBLE_EQ(500, viscosityPressure(VISCOSITY_ISOBARS - 1));
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  for (int o = 0; o < VISCOSITY_ISOBARS; ++o) {
    const std::string p = mpa(viscosityPressure(o));
    SCOPED_TRACE(p);
    const BlockOfData& d = isobar(P::VISCOSITY, o);
    const std::string label = Liquids::isobarLabel(p);
    EXPECT_EQ(label, run().orientationLabel(ISO_OCTANE, P::VISCOSITY, LIQUID_PHASE, o));
    EXPECT_EQ(label + (viscosityPressure(o) <= 250 ? extrapolated : ""), str(d.getNote()));
    EXPECT_EQ(str(IJTP::IJTP_1985_TRANSPORT_NONELECTROLYTE_MIXTURES_VII), str(d.getReference()));
    EXPECT_EQ("988", str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(9, (int)d.getEquationType());
    expectBreakpoints(d, {293, 373.16});
    EXPECT_LT(valueAt(d, P::VISCOSITY, 373.16), valueAt(d, P::VISCOSITY, 293));
    if (o > 0) {
      for (double T : {293.0, 333.0, 373.16})
        EXPECT_GT(valueAt(d, P::VISCOSITY, T), valueAt(isobar(P::VISCOSITY, o - 1), P::VISCOSITY, T)) << T;
    }
  }
  EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel("25 MPa")) + extrapolated, str(isobar(P::VISCOSITY, 5).getNote()));
  EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel("260 MPa")), str(isobar(P::VISCOSITY, 33).getNote()));
  EXPECT_NEAR(4.99716e-4, valueAt(isobar(P::VISCOSITY, 0), P::VISCOSITY, 293.15), 1e-9);
}

// The specific heat is the heat capacity per gram of 114.23 g/mol; both and
// the diffusivity of the liquid at phase level, the vapour pressure of the
// saturated vapour, the refractive index at the sodium line.
TEST(OrganicsHydrocarbonsP015_IsoOctane, PhaseLevelSetsVapourPressureAndRefractiveIndex) {
  const BlockOfData& hc = run().at(ISO_OCTANE, P::HEAT_CAPACITY, LIQUID_PHASE);
  const BlockOfData& sh = run().at(ISO_OCTANE, P::SPECIFIC_HEAT, LIQUID_PHASE);
  for (const BlockOfData* d : {&hc, &sh}) {
    EXPECT_EQ("", str(d->getNote()));
    EXPECT_EQ(str(ReferencesGovernment::JRNBS_1947_HEAT_OF_VAPORIZATION_HEAT_CAPACITY_HYDROCARBONS),
              str(d->getReference()));
    expectBreakpoints(*d, {283, 308.16});
  }
  for (double T : {283.0, 293.15, 300.0, 308.16})
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, T) / 114.23, valueAt(sh, P::SPECIFIC_HEAT, T), 1e-8) << T;
  EXPECT_NEAR(0.493834, valueAt(sh, P::SPECIFIC_HEAT, 293.15), 1e-6);
  EXPECT_NEAR(56.4107, valueAt(hc, P::HEAT_CAPACITY, 293.15), 1e-4);
  const BlockOfData& dif = run().at(ISO_OCTANE, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(dif.getNote()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(dif.getReference()));
  for (int p : {P::HEAT_CAPACITY, P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY}) {
    EXPECT_EQ(nullptr, run().find(ISO_OCTANE, p, LIQUID_PHASE, 0)) << p;
    EXPECT_EQ("992", str(run().at(ISO_OCTANE, p, LIQUID_PHASE).getAddEditHistoryVersionStr())) << p;
  }
  const BlockOfData& vp = run().at(ISO_OCTANE, P::VAPOR_PRESSURE, GAS);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), run().phaseLabel(ISO_OCTANE, P::VAPOR_PRESSURE, GAS));
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_1945_VAPOR_PRESSURES_BOILING_POINTS_HYDROCARBONS), str(vp.getReference()));
  EXPECT_EQ(8, (int)vp.getEquationType());
  expectBreakpoints(vp, {297, 373.2});
  EXPECT_NEAR(761.43, valueAt(vp, P::VAPOR_PRESSURE, run().record(0).getTbp()), 0.01);
  EXPECT_NEAR(49.35, valueAt(vp, P::VAPOR_PRESSURE, 298.15), 0.01);
  const BlockOfData& ri = run().at(ISO_OCTANE, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), run().phaseLabel(ISO_OCTANE, P::REFRACTIVE_INDEX_VS_T, 0));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(589.26)),
            run().orientationLabel(ISO_OCTANE, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(ri.getNote()));
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_V36_1946_PURIFICATION_PROPERTIES_HYDROCARBONS), str(ri.getReference()));
  EXPECT_DOUBLE_EQ(589.26, ri.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_DOUBLE_EQ(0, ri.getRefTemperatureK());
  EXPECT_EQ("992", str(ri.getAddEditHistoryVersionStr()));
  expectBreakpoints(ri, {293, 298.16});
  EXPECT_NEAR(1.391377, valueAt(ri, P::REFRACTIVE_INDEX_VS_T, 293.15), 1e-6);
}

}  // namespace
