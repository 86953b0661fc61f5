// The separator and the two C5 alcohols that end
// zDefineOrganicsHydrocarbonsP046: isoamyl alcohol's identity, its
// saturated liquid and vapour, expansion, heat capacities, diffusivity,
// database reference and refractive index; sec-isoamyl alcohol's single
// values and liquid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP045_Support.h"
#include "model/NoteAndReference.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p045;

constexpr int SATURATED_VAPOR = 2, SATURATED_VAPOR_DENSITY = 3;

std::string database() {
  return str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP) +
         "https://cameochemicals.noaa.gov/chemical/3659";
}

TEST(OrganicsHydrocarbonsP046_AmylAlcohols, TheSeparatorAndTheRecords) {
  EXPECT_EQ(run46().start() + 6, run46().end());
  const Material& s = run46().record(3);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(str(Material::BREAK_STRING), str(s.getFullName()));
  EXPECT_EQ("C H", str(s.getElementFamily()));
  EXPECT_EQ(0, countSets(s).all());
  Alcohols::expectIdentity(run46().record(4),
                           {17965, "CC(C5H12O)CC (isoamyl alcohol)", "123-51-3", "204-633-5",
                            "Isopentyl alcohol Isopentanol Isobutylcarbinol 3-Methylbutan-1-ol 3-Methyl-1-butanol "
                            "3-Methylbutanol",
                            5, 12, 1, 156, 405, 88.15, 24});
  EXPECT_EQ("critical point: $$580.1K$$", str(run46().record(4).getMaterialNote()));
  Alcohols::expectIdentity(run46().record(5),
                           {18604, "CC(C5H12O)CC (sec-isoamyl alcohol)", "598-75-4", "209-950-2",
                            "3-Methyl-2-butanol 3-Methylbutan-2-ol 2-butanol-3-Methyl", 5, 12, 1, 0, 385.15, 88.15, 7});
  EXPECT_EQ("", str(run46().record(5).getMaterialNote()));
}

// Density at the saturated liquid (phase 1) and vapour (phase 3) only, the
// vapour the ideal gas at the vapour pressure within 3e-3; the expansion
// of the saturated liquid's density; the vapour pressure at phase 2,
// named and noted "saturated vapor".
TEST(OrganicsHydrocarbonsP046_AmylAlcohols, IsoamylSaturationSets) {
  const Material& m = run46().byId(ISOAMYL);
  for (int phase : {0, 2}) EXPECT_EQ(nullptr, DataTest::dataSet(m, P::DENSITY, phase)) << phase;
  const BlockOfData& liquid = run46().at(ISOAMYL, P::DENSITY, LIQUID_PHASE);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE), run46().phaseLabel(ISOAMYL, P::DENSITY, LIQUID_PHASE));
  const BlockOfData& vapour = run46().at(ISOAMYL, P::DENSITY, SATURATED_VAPOR_DENSITY);
  expectBreakpoints(vapour, {277, 300, 333, 373.16});
  const BlockOfData& vp = run46().at(ISOAMYL, P::VAPOR_PRESSURE, SATURATED_VAPOR);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE),
            run46().phaseLabel(ISOAMYL, P::VAPOR_PRESSURE, SATURATED_VAPOR));
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_VAPOR_PHASE), str(vp.getNote()));
  for (double T : Alcohols::overRange(vapour)) {
    const double ideal = valueAt(vp, P::VAPOR_PRESSURE, T) * 133.322 * 88.1492 / (8.314462 * T) / 1e6;
    EXPECT_NEAR(ideal, valueAt(vapour, P::DENSITY, T), 3e-3 * ideal) << T << " K";
  }
  Alcohols::expectExpansion(liquid, run46().at(ISOAMYL, P::DL_L, LIQUID_PHASE),
                            run46().at(ISOAMYL, P::CTE, LIQUID_PHASE), run46().at(ISOAMYL, P::MTE, LIQUID_PHASE), 3e-5,
                            1e-3, 1e-9);
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
            str(run46().at(ISOAMYL, P::MTE, LIQUID_PHASE).getNote()));
}

// Specific heat = heat capacity / 88.1492 g/mol in the liquid and the
// ideal gas; the diffusivity is the conductivity over the saturated
// liquid's density, the specific heat and 4.184; the database reference,
// one text, cited alone or after the 2021 handbook.
TEST(OrganicsHydrocarbonsP046_AmylAlcohols, IsoamylHeatAndTransport) {
  for (int phase : {LIQUID_PHASE, Alcohols::IDEAL_GAS}) {
    SCOPED_TRACE(phase);
    Alcohols::expectSpecificHeatOf(run46().at(ISOAMYL, P::HEAT_CAPACITY, phase),
                                   run46().at(ISOAMYL, P::SPECIFIC_HEAT, phase), 88.1492, 1e-7);
    EXPECT_EQ(database(), str(run46().at(ISOAMYL, P::HEAT_CAPACITY, phase).getReference()));
  }
  EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS),
            str(run46().at(ISOAMYL, P::HEAT_CAPACITY, Alcohols::IDEAL_GAS).getNote()));
  const BlockOfData& k = run46().at(ISOAMYL, P::THERMAL_CONDUCTIVITY, LIQUID_PHASE);
  EXPECT_EQ(
      str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021) + str(NoteAndReference::getReferenceSeparator()) + database(),
      str(k.getReference()));
  Alcohols::expectDiffusivityOf(run46().at(ISOAMYL, P::THERMAL_DIFFUSIVITY, LIQUID_PHASE), k,
                                run46().at(ISOAMYL, P::DENSITY, LIQUID_PHASE),
                                run46().at(ISOAMYL, P::SPECIFIC_HEAT, LIQUID_PHASE), 1e-4);
  for (int p : {P::VISCOSITY, P::SPECIFIC_HEAT})
    EXPECT_EQ(database(), str(run46().at(ISOAMYL, p, LIQUID_PHASE).getReference())) << p;
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS,
            run46().at(ISOAMYL, P::VISCOSITY, LIQUID_PHASE).getEquationType());
}

// Two test temperatures against wavelength, eight lines against
// temperature, the sodium line from 283 K to 303.15 K, the others from 288
// K to 293.15 K.
TEST(OrganicsHydrocarbonsP046_AmylAlcohols, IsoamylRefractiveIndex) {
  expectIndexLines(run46(), ISOAMYL, 1e-4, {15, 20});
  for (int o = 0; o < 8; ++o)
    expectBreakpoints(run46().at(ISOAMYL, P::REFRACTIVE_INDEX_VS_T, IN_AIR, o),
                      {o == 2 ? 283.0 : 288.0, o == 2 ? 303.15 : 293.15});
}

// The estimated heat capacity and its specific heat are single values of
// the liquid; the density's expansion; the vapour pressure.
TEST(OrganicsHydrocarbonsP046_AmylAlcohols, SecIsoamyl) {
  EXPECT_EQ(2, countSets(run46().byId(SEC_ISOAMYL)).singles);
  const BlockOfData& hc = run46().at(SEC_ISOAMYL, P::HEAT_CAPACITY, LIQUID_PHASE);
  const BlockOfData& sh = run46().at(SEC_ISOAMYL, P::SPECIFIC_HEAT, LIQUID_PHASE);
  for (const BlockOfData* d : {&hc, &sh}) {
    EXPECT_TRUE(d->isSinglePointData());
    EXPECT_EQ(0u, str(d->getNote()).find("value reported as being estimated"));
  }
  EXPECT_DOUBLE_EQ(55, valueAt(hc, P::HEAT_CAPACITY, 293.15));
  EXPECT_NEAR(55 / 88.149, valueAt(sh, P::SPECIFIC_HEAT, 293.15), 1e-9);
  Alcohols::expectExpansion(
      run46().at(SEC_ISOAMYL, P::DENSITY, LIQUID_PHASE), run46().at(SEC_ISOAMYL, P::DL_L, LIQUID_PHASE),
      run46().at(SEC_ISOAMYL, P::CTE, LIQUID_PHASE), run46().at(SEC_ISOAMYL, P::MTE, LIQUID_PHASE), 1e-5, 1e-3, 1e-9);
  EXPECT_EQ(str(PhaseOrientationNames::SATURATED_LIQUID_PHASE),
            run46().phaseLabel(SEC_ISOAMYL, P::VAPOR_PRESSURE, LIQUID_PHASE));
}

}  // namespace
