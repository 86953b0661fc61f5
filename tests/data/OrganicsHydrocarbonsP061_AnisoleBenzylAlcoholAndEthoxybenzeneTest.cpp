// Anisole, benzyl alcohol and ethoxybenzene of zDefineOrganicsHydrocarbonsP061:
// the records after their separator; the ethers' room-temperature
// densities with their encyclopedia pages and the handbook conductivities;
// anisole's vapour pressure of the plain liquid and surface tension; benzyl
// alcohol's 2012 sets (the catalogue's equations, the density carried down
// to 20 C with its scatter noted) and its refractive index of the sodium D
// line, the only set of the class with a wavelength.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/OrganicsHydrocarbonsP060_Support.h"
#include "notes/CommonData.h"
#include "notes/References.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using OrganicsHydrocarbonsTest::p060::Row;
namespace p060 = OrganicsHydrocarbonsTest::p060;

constexpr long ANISOLE = 1730, BENZYL_ALCOHOL = 1724, ETHOXYBENZENE = 17611;
constexpr int LIQ = 1;

const Fluids& run() { return p060::p061Run(); }

const Row ROWS[] = {
    {27, {ANISOLE, "CC(C7H8O)CC (anisole)", "100-66-3", "202-876-1", "methoxybenzene CH3OC6H5", 7, 8, 1, 236, 427, 108.14, 4}},
    {28, {BENZYL_ALCOHOL, "CC(C7H8O)CC (benzyl alcohol)", "100-51-6", "202-859-9", "C6H5CH2OH BnOH Cresol Toluenol Hydroxytoluene Phenylcarbinol Benzenemethanol Benzyl hydroxide Phenylmethanol", 7, 8, 1, 258, 478, 108.14, 7}},
    {29, {ETHOXYBENZENE, "CC(C8H10O)CC (ethoxybenzene)", "103-73-1", "203-139-7", "Ethyl phenyl ether phenetole", 8, 10, 1, 243, 443, 122.17, 2}},
};

TEST(OrganicsHydrocarbonsP061_AnisoleBenzylAlcoholAndEthoxybenzene, TheRecordsAfterTheirSeparator) {
  p060::expectSeparator(run(), 26, "");
  for (const Row& r : ROWS) p060::expectRecord(run(), r);
}

// The ethers' densities on 293.15 K with their pages, the conductivities
// of all three on their ranges; anisole's vapour pressure, ln p against T
// of the plain liquid, and its surface tension by capillary rise.
TEST(OrganicsHydrocarbonsP061_AnisoleBenzylAlcoholAndEthoxybenzene, TheRoomTemperatureAndAnisoleSets) {
  const std::pair<long, std::pair<double, const char*>> DENSITIES[] = {
      {ANISOLE, {0.995, "https://en.wikipedia.org/wiki/Anisole"}}, {ETHOXYBENZENE, {0.967, "https://en.wikipedia.org/wiki/Ethyl_phenyl_ether"}}};
  for (const auto& d : DENSITIES) {
    SCOPED_TRACE(d.first);
    const BlockOfData& rho = run().at(d.first, P::DENSITY, LIQ);
    EXPECT_TRUE(rho.isSinglePointData());
    EXPECT_DOUBLE_EQ(d.second.first, valueAt(rho, P::DENSITY, 293.15));
    EXPECT_EQ(d.second.second, str(rho.getReference()));
    EXPECT_EQ("988", str(rho.getAddEditHistoryVersionStr()));
  }
  const std::pair<long, double> CONDUCTIVITIES[] = {{ANISOLE, 248}, {BENZYL_ALCOHOL, 293}, {ETHOXYBENZENE, 248}};
  for (const auto& c : CONDUCTIVITIES) {
    SCOPED_TRACE(c.first);
    const BlockOfData& k = run().at(c.first, P::THERMAL_CONDUCTIVITY, LIQ);
    expectBreakpoints(k, {c.second, c.first == ANISOLE ? 323.16 : 373.16});
    EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), str(k.getReference()));
    EXPECT_EQ("988", str(k.getAddEditHistoryVersionStr()));
  }
  const BlockOfData& vp = run().at(ANISOLE, P::VAPOR_PRESSURE, LIQ);
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, vp.getEquationType());
  expectBreakpoints(vp, {346, 415.5});
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(ANISOLE, P::VAPOR_PRESSURE, LIQ));
  EXPECT_EQ("", str(vp.getNote()));
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1993), str(vp.getReference()));
  const BlockOfData& st = run().at(ANISOLE, P::SURFACE_TENSION, LIQ);
  expectBreakpoints(st, {288, 363.16});
  EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_1972_CAP_RISE_METHOD), str(st.getNote()));
  EXPECT_EQ("990", str(st.getAddEditHistoryVersionStr()));
}

// Benzyl alcohol's density, expansion and surface tension are the
// catalogue's equations on the catalogue's ranges; the refractive index is
// labelled by the sodium D line's wavelength, which it stores, measured in
// air.
TEST(OrganicsHydrocarbonsP061_AnisoleBenzylAlcoholAndEthoxybenzene, BenzylAlcoholsSets) {
  const std::pair<int, TextConstant> NAMED[] = {{P::DENSITY, CommonData::BENZYL_ALCOHOL_DENSITY_EQN},
                                                {P::DL_L, CommonData::BENZYL_ALCOHOL_DL_L_EQN},
                                                {P::CTE, CommonData::BENZYL_ALCOHOL_CTE_EQN},
                                                {P::MTE, CommonData::BENZYL_ALCOHOL_MTE_EQN}};
  for (const auto& n : NAMED) {
    SCOPED_TRACE(n.first);
    const BlockOfData& d = run().at(BENZYL_ALCOHOL, n.first, LIQ);
    expectBreakpoints(d, {CommonData::BENZYL_ALCOHOL_DENSITY_T0, CommonData::BENZYL_ALCOHOL_DENSITY_T1});
    EXPECT_EQ(str(n.second), str(d.getEquation(0)));
    EXPECT_EQ(str(References::JICS_2012), str(d.getReference()));
    EXPECT_EQ(n.first == P::DENSITY
                  ? str(ConstantsForEstimatedFrom::EXTRAP_25C_TO_20C) + ", significant scatter in the data"
                  : str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
              str(d.getNote()));
    EXPECT_DOUBLE_EQ(n.first == P::DL_L || n.first == P::MTE ? 293 : 0, d.getRefTemperatureK());
  }
  const BlockOfData& st = run().at(BENZYL_ALCOHOL, P::SURFACE_TENSION, LIQ);
  EXPECT_EQ(str(CommonData::BENZYL_ALCOHOL_ST_EQN), str(st.getEquation(0)));
  expectBreakpoints(st, {CommonData::BENZYL_ALCOHOL_ST_T0, CommonData::BENZYL_ALCOHOL_ST_T1});
  EXPECT_EQ("", str(st.getNote()));
  EXPECT_EQ(nullptr, run().find(BENZYL_ALCOHOL, P::VISCOSITY, LIQ));

  const BlockOfData& n = run().at(BENZYL_ALCOHOL, P::REFRACTIVE_INDEX_VS_T, LIQ);
  expectBreakpoints(n, {298, 313.16});
  EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM,
                   n.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
  EXPECT_DOUBLE_EQ(1e10, n.trueStrainAtOnsetOfNecking_eNStrainRate);
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE) + ", " +
                str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(
                    ConstantsForRefractiveIndexData::Na_nD_589p26_LINE_WAVELENGTH_NM)),
            run().phaseLabel(BENZYL_ALCOHOL, P::REFRACTIVE_INDEX_VS_T, LIQ));
  EXPECT_EQ(str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR), str(n.getNote()));
  EXPECT_EQ(str(References::JICS_2012), str(n.getReference()));
  // A clear liquid's index, falling as it warms.
  EXPECT_GT(valueAt(n, P::REFRACTIVE_INDEX_VS_T, 298), valueAt(n, P::REFRACTIVE_INDEX_VS_T, 313.16));
  EXPECT_NEAR(1.54, valueAt(n, P::REFRACTIVE_INDEX_VS_T, 298), 0.01);
}

}  // namespace
