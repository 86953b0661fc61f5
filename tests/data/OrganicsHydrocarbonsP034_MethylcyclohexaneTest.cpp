// Methylcyclohexane, the fifth record of zDefineOrganicsHydrocarbonsP034:
// identity, the liquid isobars of the 2010 jet-fuel report at 0.5, 10, 25
// and 40 MPa (density, and the dL/L, CTE and MTE calculated from it), the
// bulk modulus and viscosity at one atmosphere, the vapour pressure and
// the sodium-line index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP030_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;

constexpr long MCH = 17846;
const Fluids& run() { return classRun(34, 40, 7); }

const char* const PRESSURES[] = {"0.5 MPa", "10 MPa", "25 MPa", "40 MPa"};
std::string label(int o) { return str(UserLabels::getPressureMeasuredAtLabel(PRESSURES[o])); }
double at(int p, int o, double T) { return valueAt(run().at(MCH, p, 1, o), p, T); }

// The fifth record: C7H14 of the C H family, its points in Celsius; 20
// curves and no single value.
TEST(OrganicsHydrocarbonsP034_Methylcyclohexane, Identity) {
  const Material& m = run().record(4);
  EXPECT_EQ(MCH, m.getUniqueID());
  EXPECT_EQ("CC(C7H14)CC (methylcyclohexane)", str(m.getFullName()));
  EXPECT_EQ("108-87-2", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
  EXPECT_EQ("203-624-3", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)12)));
  EXPECT_EQ("", str(m.getOtherNames()));
  EXPECT_EQ("C H", str(m.getElementFamily()));
  EXPECT_DOUBLE_EQ(98.19, m.getMolecularWeight());
  EXPECT_NEAR(146.55, m.getTmp(), 1e-9);
  EXPECT_NEAR(374.05, m.getTbp(), 1e-9);
  EXPECT_EQ(20, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
}

// The isobars property by property under their pressure's label, the
// report's, version 990; 0.5 MPa to 430 K, the others to 470 K; each
// pressure's expansion that of its density (dL/L within 1.4e-4 at 0.5
// MPa and 1.2e-5 elsewhere, zero at 293 K, the CTE its slope, the MTE its
// mean within 0.05 %).
TEST(OrganicsHydrocarbonsP034_Methylcyclohexane, TheIsobars) {
  for (int p : {P::DENSITY, P::DL_L, P::CTE, P::MTE})
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << p << " at " << PRESSURES[o]);
      const BlockOfData& d = run().at(MCH, p, 1, o);
      EXPECT_EQ(label(o), run().orientationLabel(MCH, p, 1, o));
      EXPECT_EQ(p == P::DENSITY ? label(o) : label(o) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY),
                str(d.getNote()));
      EXPECT_EQ(str(ReferencesGovernment::NIST_6659_2010), str(d.getReference()));
      EXPECT_EQ("990", str(d.getAddEditHistoryVersionStr()));
      EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
      expectBreakpoints(d, {270, o == 0 ? 430.0 : 470.0});
    }
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(PRESSURES[o]);
    const BlockOfData& rho = run().at(MCH, P::DENSITY, 1, o);
    const double hi = o == 0 ? 430 : 470;
    EXPECT_NEAR(0, at(P::DL_L, o, 293), 1e-11);
    for (int k = 0; k <= 40; ++k) {
      const double T = 270 + (hi - 270) * k / 40;
      EXPECT_NEAR(dLLFromDensity(rho, 293, T), at(P::DL_L, o, T), o == 0 ? 1.4e-4 : 1.2e-5) << T;
      if (std::fabs(T - 293) > 1) {
        EXPECT_NEAR(dLLFromDensity(rho, 293, T) / (T - 293), at(P::MTE, o, T), 5e-4 * at(P::MTE, o, T)) << T;
      }
      const double h = 0.01;
      const double slope = (at(P::DL_L, o, T + h) - at(P::DL_L, o, T - h)) / (2 * h);
      EXPECT_NEAR(slope, at(P::CTE, o, T), 1e-6 * slope) << T;
    }
    EXPECT_NEAR(at(P::CTE, o, 293), at(P::MTE, o, 293), 6e-4 * at(P::CTE, o, 293));
  }
  // Denser with pressure at 298 K; 0.76996 g/cm^3 at 0.5 MPa and 293.15 K;
  // the 10 MPa dL/L 0.052438 at 430 K.
  for (int o = 1; o < 4; ++o) EXPECT_GT(at(P::DENSITY, o, 298.15), at(P::DENSITY, o - 1, 298.15)) << o;
  EXPECT_NEAR(0.76996, at(P::DENSITY, 0, 293.15), 1e-5);
  EXPECT_NEAR(0.052438, at(P::DL_L, 1, 430), 1e-6);
  EXPECT_EQ("17846|24|1|0", str(run().at(MCH, P::DENSITY, 1, 0).getDatasetUniqueIdentifierStr()));
}

// At one atmosphere (orientation 0 of their own): the bulk modulus,
// 1.1295 GPa at 298.15 K, and the viscosity exp(1192.146168 / T -
// 11.28887912) Pa-s, from the kinematic viscosity; the review's vapour
// pressure, its segments meeting at 315 K (99.2077 mm Hg), 762.6 mm Hg at
// the stored boiling point; the sodium-line index 1.423050 at 293 K.
TEST(OrganicsHydrocarbonsP034_Methylcyclohexane, TheOneAtmosphereSets) {
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const BlockOfData& b = run().at(MCH, P::BULK_MODULUS, 1, 0);
  EXPECT_EQ(atm, run().orientationLabel(MCH, P::BULK_MODULUS, 1, 0));
  EXPECT_EQ(atm, str(b.getNote()));
  expectBreakpoints(b, {278, 343.16});
  EXPECT_NEAR(1.1295, valueAt(b, P::BULK_MODULUS, 298.15), 1e-4);
  const BlockOfData& v = run().at(MCH, P::VISCOSITY, 1, 0);
  EXPECT_EQ(atm, run().orientationLabel(MCH, P::VISCOSITY, 1, 0));
  EXPECT_EQ(atm + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_KINEMATIC_VISCOSITY), str(v.getNote()));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, v.getEquationType());
  expectBreakpoints(v, {293, 363.16});
  EXPECT_NEAR(7.3171e-4, valueAt(v, P::VISCOSITY, 293), 1e-8);
  EXPECT_NEAR(3.3340e-4, valueAt(v, P::VISCOSITY, 363.16), 1e-8);
  for (const BlockOfData* d : {&b, &v}) {
    EXPECT_EQ(str(ReferencesGovernment::NIST_6659_2010), str(d->getReference()));
    EXPECT_EQ("990", str(d->getAddEditHistoryVersionStr()));
  }
  Alkylbenzenes::expectReviewVaporPressure(run(), MCH, {203, 315, 563});
  const BlockOfData& vp = run().at(MCH, P::VAPOR_PRESSURE, 1);
  EXPECT_NEAR(99.2077, valueAt(vp, P::VAPOR_PRESSURE, 315 - 1e-12), 1e-4);
  EXPECT_NEAR(99.2077, valueAt(vp, P::VAPOR_PRESSURE, 315 + 1e-12), 1e-4);
  EXPECT_NEAR(762.6, valueAt(vp, P::VAPOR_PRESSURE, 374.05), 0.05);
  const BlockOfData& nD = run().at(MCH, P::REFRACTIVE_INDEX_VS_T, 0, 0);
  EXPECT_EQ(str(ReferencesGovernment::JRNBS_V36_1946), str(nD.getReference()));
  EXPECT_DOUBLE_EQ(589.26, nD.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  expectBreakpoints(nD, {293, 298.16});
  EXPECT_NEAR(1.423050, valueAt(nD, P::REFRACTIVE_INDEX_VS_T, 293), 1e-6);
}

}  // namespace
