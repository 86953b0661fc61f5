// Hexafluorobenzene (zDefineOrganicsHydrocarbonsP078): its record, the
// handbook's conductivity and the 1985 refractive index with its
// wavelength, the 1981 liquid's density isobars with the expansion of each
// (zero at 348 K, the saturated liquid's at 293 K) and its viscosity
// isobars; density and viscosity rise with pressure.
#include <gtest/gtest.h>

#include <string>

#include "data/OrganicsHydrocarbonsP011_Support.h"
#include "data/OrganicsHydrocarbonsP077_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/ReferencesInternationalJournalOfThermophysics.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p077::c6f6Label;
using OrganicsHydrocarbonsTest::p077::run078;

constexpr long C6F6 = 17668;
constexpr int LIQUID = 1;

/// The pressure of density orientation `o` (-1: the saturated liquid).
int densityMpa(int o) { return o < 7 ? p077::C6F6_DENSITY_MPA[o] : -1; }
int viscosityMpa(int o) { return o < 26 ? p077::C6F6_VISCOSITY_MPA[o] : -1; }

TEST(OrganicsHydrocarbonsP078_Hexafluorobenzene, TheRecordAndItsSingleValues) {
  const Material& m = run078().record(7);
  EXPECT_EQ(C6F6, m.getUniqueID());
  EXPECT_EQ("CC(C6F6)CC (hexafluorobenzene)", str(m.getFullName()));
  EXPECT_EQ("392-56-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("206-876-2", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("Perfluorobenzene", str(m.getOtherNames()));
  EXPECT_EQ("38.73 C, 61.27 F (wt %) or 50 C, 50 F (at %), MW = 186.06 g/mol", str(m.getComposition()));
  EXPECT_NEAR(186.06, m.getMolecularWeight(), 0.005);
  EXPECT_DOUBLE_EQ(278, m.getTmp());
  EXPECT_DOUBLE_EQ(353, m.getTbp());
  EXPECT_EQ(59, countSets(m).curves);
  EXPECT_EQ(2, countSets(m).singles);
  const BlockOfData& k = run078().at(C6F6, P::THERMAL_CONDUCTIVITY, LIQUID);
  EXPECT_TRUE(k.isSinglePointData());
  EXPECT_DOUBLE_EQ(0.00083, valueAt(k, P::THERMAL_CONDUCTIVITY, 293.15));
  EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
  EXPECT_EQ("990", str(k.getAddEditHistoryVersionStr()));
  const BlockOfData& n = run078().at(C6F6, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_TRUE(n.isSinglePointData());
  EXPECT_EQ("1.375020E+00", str(n.getEquation(0)));
  EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_DOUBLE_EQ(587.6, n.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), run078().phaseLabel(C6F6, P::REFRACTIVE_INDEX_VS_T, 0));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(587.6)),
            run078().orientationLabel(C6F6, P::REFRACTIVE_INDEX_VS_T, 0, 0));
  EXPECT_EQ(0u, str(n.getNote()).find(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR)));
  EXPECT_EQ("17668|46|0|0", str(n.getDatasetUniqueIdentifierStr()));
}

// Each density isobar and its dL/L, CTE and MTE: the label, the note
// (extrapolated to 20 C to 50 MPa, the expansion's calculated from the
// density), the 1981 reference, the range, the reference temperature and
// version; the expansion follows the density.
TEST(OrganicsHydrocarbonsP078_Hexafluorobenzene, TheDensityIsobarsAndTheirExpansion) {
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  const std::string calculated = ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
    EXPECT_EQ(nullptr, run078().find(C6F6, p, LIQUID, p077::C6F6_DENSITY_ISOBARS)) << p;
    EXPECT_EQ(nullptr, run078().find(C6F6, p, LIQUID)) << p;
  }
  for (int o = 0; o < p077::C6F6_DENSITY_ISOBARS; ++o) {
    const int mpa = densityMpa(o);
    SCOPED_TRACE(c6f6Label(mpa));
    const double low = mpa < 0 ? 288 : mpa <= 50 ? 293 : mpa <= 100 ? 323 : 348, high = mpa < 0 ? 393.16 : 373.16;
    const std::string note = c6f6Label(mpa) + (mpa >= 0 && mpa <= 50 ? extrapolated : "");
    for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE}) {
      const BlockOfData& d = run078().at(C6F6, p, LIQUID, o);
      EXPECT_EQ(c6f6Label(mpa), run078().orientationLabel(C6F6, p, LIQUID, o)) << p;
      EXPECT_EQ(note + (p == P::DENSITY ? "" : calculated), str(d.getNote())) << p;
      EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P223_1981), str(d.getReference())) << p;
      EXPECT_EQ(o == 0 && p != P::DENSITY ? str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY) + " 988" : "988",
                str(d.getAddEditHistoryVersionStr()))
          << p;
      expectBreakpoints(d, {low, high});
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? (mpa < 0 ? 293 : 348) : 0, d.getRefTemperatureK()) << p;
    }
    Branched::expectIsobarExpansion(run078().at(C6F6, P::DENSITY, LIQUID, o), run078().at(C6F6, P::DL_L, LIQUID, o),
                                    run078().at(C6F6, P::CTE, LIQUID, o), run078().at(C6F6, P::MTE, LIQUID, o), 2e-4, 2e-3);
  }
  // Zero at 348 K although the range starts at 293 K.
  EXPECT_NEAR(-0.02754, valueAt(run078().at(C6F6, P::DL_L, LIQUID, 0), P::DL_L, 293), 5e-5);
  // The liquid denser under pressure, thinning as it warms.
  for (int o = 1; o < 7; ++o) {
    const BlockOfData& d = run078().at(C6F6, P::DENSITY, LIQUID, o);
    const BlockOfData& below = run078().at(C6F6, P::DENSITY, LIQUID, o - 1);
    for (double T : {d.getTemperature(0), 373.16}) EXPECT_GT(valueAt(d, P::DENSITY, T), valueAt(below, P::DENSITY, T)) << o << " " << T;
    EXPECT_LT(valueAt(d, P::DENSITY, 373.16), valueAt(d, P::DENSITY, d.getTemperature(0))) << o;
  }
}

// The viscosity isobars: Arrhenius lines under their labels, none at 55 MPa,
// the saturated liquid last; more viscous under pressure, less as they warm.
TEST(OrganicsHydrocarbonsP078_Hexafluorobenzene, TheViscosityIsobars) {
  EXPECT_EQ(nullptr, run078().find(C6F6, P::VISCOSITY, LIQUID, p077::C6F6_VISCOSITY_ISOBARS));
  EXPECT_EQ(c6f6Label(50), run078().orientationLabel(C6F6, P::VISCOSITY, LIQUID, 10));
  EXPECT_EQ(c6f6Label(60), run078().orientationLabel(C6F6, P::VISCOSITY, LIQUID, 11));
  EXPECT_EQ("17668|26|1|26", str(run078().at(C6F6, P::VISCOSITY, LIQUID, 26).getDatasetUniqueIdentifierStr()));
  const std::string extrapolated = ", " + str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C);
  for (int o = 0; o < p077::C6F6_VISCOSITY_ISOBARS; ++o) {
    const int mpa = viscosityMpa(o);
    SCOPED_TRACE(c6f6Label(mpa));
    const BlockOfData& eta = run078().at(C6F6, P::VISCOSITY, LIQUID, o);
    EXPECT_EQ(c6f6Label(mpa), run078().orientationLabel(C6F6, P::VISCOSITY, LIQUID, o));
    EXPECT_EQ(c6f6Label(mpa) + (mpa >= 0 && mpa <= 60 ? extrapolated : ""), str(eta.getNote()));
    EXPECT_EQ(9, eta.getEquationType());
    EXPECT_EQ("988", str(eta.getAddEditHistoryVersionStr()));
    EXPECT_EQ(str(ReferencesInternationalJournalOfThermophysics::IJTP_P223_1981), str(eta.getReference()));
    const double low = mpa < 0 ? 288 : mpa <= 60 ? 293 : mpa <= 120 ? 323 : 343;
    expectBreakpoints(eta, {low, mpa < 0 ? 393.16 : 373.16});
    EXPECT_LT(valueAt(eta, P::VISCOSITY, 373.16), valueAt(eta, P::VISCOSITY, low));
    if (o > 0 && o < 26) {
      for (double T : {low, 373.16})
        EXPECT_GT(valueAt(eta, P::VISCOSITY, T), valueAt(run078().at(C6F6, P::VISCOSITY, LIQUID, o - 1), P::VISCOSITY, T)) << T;
    }
  }
  // The saturated liquid and one atmosphere agree where both lie.
  EXPECT_NEAR(valueAt(run078().at(C6F6, P::VISCOSITY, LIQUID, 0), P::VISCOSITY, 330),
              valueAt(run078().at(C6F6, P::VISCOSITY, LIQUID, 26), P::VISCOSITY, 330), 0.02e-3);
}

}  // namespace
