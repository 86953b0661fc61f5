// trans-Decahydronaphthalene, the one record of
// zDefineOrganicsHydrocarbonsP041: its identity, the five liquid isobar
// families of the 2005 measurements (labels, notes, breakpoints, the
// expansion of each density), and the nine phase-level sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP040_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p040;
using Liquids::LIQUID_PHASE;

const char* const EXTRAPOLATED = ", extrapolated from the high pressure data";
const char* const RECALCULATED =
    "the compressibility values given in the reference are in error, there were recalculated from the molar volume data";

// One record, its identity and 89 curves; the molecular weight the
// rounded one of the composition text.
TEST(OrganicsHydrocarbonsP041_TransDecalin, TheRecord) {
  ASSERT_EQ(run41().start() + 1, run41().end());
  const Material& m = run41().record(0);
  EXPECT_EQ(TRANS_DECALIN, m.getUniqueID());
  EXPECT_EQ("CC(C10H18)CC (trans-decahydronaphthalene)", str(m.getFullName()));
  EXPECT_EQ("493-02-7", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("207-771-4", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("trans-decalin trans-bicyclo[4.4.0]decane trans-perhydronaphthalene", str(m.getOtherNames()));
  EXPECT_EQ("86.88 C, 13.12 H (wt %) or 35.71 C, 64.29 H (at %), MW = 138.25 g/mol", str(m.getComposition()));
  EXPECT_DOUBLE_EQ(138.25, m.getMolecularWeight());
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_EQ("", str(m.getMaterialNote()));
  EXPECT_NEAR(242.8, m.getTmp(), 1e-9);
  EXPECT_NEAR(458.15, m.getTbp(), 1e-9);
  EXPECT_EQ(89, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// The density, dL/L, CTE, MTE and bulk modulus at the sixteen pressures:
// each orientation's label and note, the one segment of 293 K to
// 446.16 K, the reference temperature, the inline 2005 citation, version
// 990; no seventeenth orientation.
TEST(OrganicsHydrocarbonsP041_TransDecalin, TheIsobarFamilies) {
  const std::string fromDensity = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string citation = str(isobar(P::DENSITY, 0).getReference());
  EXPECT_NE(std::string::npos, citation.find("trans-decahydronaphthalene up to 200 MPa and 446 K"));
  EXPECT_NE(std::string::npos, citation.find("(2005)"));
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE, P::BULK_MODULUS}) {
    SCOPED_TRACE(testing::Message() << "property " << p);
    EXPECT_EQ(nullptr, run41().find(TRANS_DECALIN, p, LIQUID_PHASE, ISOBARS));
    EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run41().phaseLabel(TRANS_DECALIN, p, LIQUID_PHASE));
    for (int o = 0; o < ISOBARS; ++o) {
      SCOPED_TRACE(PRESSURES[o]);
      const BlockOfData& d = isobar(p, o);
      EXPECT_EQ(label(o), run41().orientationLabel(TRANS_DECALIN, p, LIQUID_PHASE, o));
      std::string note = label(o);
      if (p == P::DENSITY) {
        if (o == 0) note += EXTRAPOLATED;
      } else {
        note += o == 0 ? std::string(EXTRAPOLATED) + ", " : std::string(", ");
        note += p == P::BULK_MODULUS ? std::string(RECALCULATED) : fromDensity;
      }
      EXPECT_EQ(note, str(d.getNote()));
      EXPECT_EQ(citation, str(d.getReference()));
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      expectBreakpoints(d, {293, 446.16});
    }
  }
  EXPECT_EQ("17591|24|1|0", str(isobar(P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17591|27|1|15", str(isobar(P::BULK_MODULUS, 15).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(str(UserLabels::getPressureMeasuredAtLabel("200 MPa")), label(15));
}

// Each isobar's dL/L, CTE and MTE are those of its density from 293 K; the
// one-atmosphere set is 0.86709 g/cm^3 at 293 K, 0.76128 at 446.16 K, its
// dL/L 0.04434 at 446.16 K and CTE 2.2785e-4 per K at 293 K.
TEST(OrganicsHydrocarbonsP041_TransDecalin, TheExpansionOfEachDensity) {
  for (int o = 0; o < ISOBARS; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    EXPECT_NEAR(0, valueAt(isobar(P::DL_L, o), P::DL_L, 293), 1e-10);
    expectExpansionOfDensity(isobar(P::DENSITY, o), isobar(P::DL_L, o), isobar(P::CTE, o), isobar(P::MTE, o),
                             {330, 370, 410, 446.16}, 0.01);
  }
  EXPECT_NEAR(0.86709, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 293), 1e-5);
  EXPECT_NEAR(0.76128, valueAt(isobar(P::DENSITY, 0), P::DENSITY, 446.16), 1e-5);
  EXPECT_NEAR(0.04434, valueAt(isobar(P::DL_L, 0), P::DL_L, 446.16), 1e-5);
  EXPECT_NEAR(2.2785e-4, valueAt(isobar(P::CTE, 0), P::CTE, 293), 1e-8);
  EXPECT_NEAR(1.418, valueAt(isobar(P::BULK_MODULUS, 0), P::BULK_MODULUS, 293), 1e-3);
}

// The phase-level sets: conductivity, the solid's and liquid's heat
// capacity and specific heat (the solid's ends at the melting point and
// does not join the liquid's), diffusivity, viscosity, vapour pressure and
// surface tension, each under its phase with its note, reference, fit and
// version.
TEST(OrganicsHydrocarbonsP041_TransDecalin, ThePhaseLevelSets) {
  const std::string trc = str(ReferencesThermo::TRC_TABLES_SUPPLEMENT_120_2000);
  const struct {
    int property, phase;
    std::vector<double> x;
    int fit;
    std::string note, reference, version;
  } SETS[] = {
      {P::THERMAL_CONDUCTIVITY, 1, {248, 373.16}, 0, "", str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), "988"},
      {P::HEAT_CAPACITY, 0, {10, 40, 80, 242.8}, 0, "", trc, "992"},
      {P::SPECIFIC_HEAT, 0, {10, 40, 80, 242.8}, 0, "", trc, "992"},
      {P::HEAT_CAPACITY, 1, {242.8, 350}, 0, "", trc, "992"},
      {P::SPECIFIC_HEAT, 1, {242.8, 350}, 0, "", trc, "992"},
      {P::THERMAL_DIFFUSIVITY, 1, {248, 350}, 0, str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY),
       str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), "992"},
      {P::VISCOSITY, 1, {298, 368.16}, 9, "",
       str(ReferencesInternationalJournalOfThermophysics::IJTP_TETRALIN_DECALIN_1989), "980"},
      {P::VAPOR_PRESSURE, 1, {365, 458}, 8, "", str(ReferencesThermo::PHYS_CHEM_REF_DATA_VP_1983), "990"},
      {P::SURFACE_TENSION, 1, {243, 453.16}, 0, str(ReferencesThermo::PHYS_CHEM_REF_DATA_ST_1972_CAP_RISE_METHOD),
       str(ReferencesThermo::PHYS_CHEM_REF_DATA_ST_1972), "990"},
  };
  for (const auto& s : SETS) {
    SCOPED_TRACE(testing::Message() << "property " << s.property << " phase " << s.phase);
    const BlockOfData& d = run41().at(TRANS_DECALIN, s.property, s.phase);
    EXPECT_EQ(str(s.phase == 0 ? PhaseOrientationNames::SOLID_PHASE : PhaseOrientationNames::LIQUID_PHASE),
              run41().phaseLabel(TRANS_DECALIN, s.property, s.phase));
    EXPECT_EQ(s.note, str(d.getNote()));
    EXPECT_EQ(s.reference, str(d.getReference()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_EQ(s.fit, (int)d.getEquationType());
    EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
    expectBreakpoints(d, s.x);
  }
  EXPECT_EQ("17591|1|1|-1", str(run41().at(TRANS_DECALIN, P::THERMAL_CONDUCTIVITY, 1).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("17591|17|0|-1", str(run41().at(TRANS_DECALIN, P::HEAT_CAPACITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(nullptr, run41().find(TRANS_DECALIN, P::DENSITY, 0));
  EXPECT_NEAR(39.27, valueAt(run41().at(TRANS_DECALIN, P::HEAT_CAPACITY, 0), P::HEAT_CAPACITY, 242.8), 0.01);
  EXPECT_NEAR(47.45, valueAt(run41().at(TRANS_DECALIN, P::HEAT_CAPACITY, 1), P::HEAT_CAPACITY, 242.8), 0.01);
  const BlockOfData& vis = run41().at(TRANS_DECALIN, P::VISCOSITY, 1);
  EXPECT_NEAR(1.920e-3, valueAt(vis, P::VISCOSITY, 298), 1e-6);
  EXPECT_NEAR(7.24e-4, valueAt(vis, P::VISCOSITY, 368.16), 1e-6);
  const BlockOfData& vp = run41().at(TRANS_DECALIN, P::VAPOR_PRESSURE, 1);
  EXPECT_NEAR(40.07, valueAt(vp, P::VAPOR_PRESSURE, 365), 0.01);
  EXPECT_NEAR(717.8, valueAt(vp, P::VAPOR_PRESSURE, 458), 0.1);
}

}  // namespace
