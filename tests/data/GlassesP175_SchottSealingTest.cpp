// The Schott sealing glasses of zDefineGlassesP175: notes of their dielectric values and critical temperatures, the
// moduli tied to E and Poisson's ratio (as curves to above Tg for the molybdenum sealing glasses 8252 and 8253, with
// their oxide analysis), expansion groups of one mean CTE or in zones through the transformation range, the density
// through the expansion, the resistivity stored with its reciprocal and the melts through the points the notes name.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP167_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

const long S8248 = 14733, S8250 = 10644, S8252 = 1434, S8253 = 1435, S8261 = 14734, S8270 = 14759, S8326 = 10639,
           S8330 = 14693;
const long ALL[] = {S8248, S8250, S8252, S8253, S8261, S8270, S8326, S8330};
const long ONE_MEAN_CTE[] = {S8248, S8261, S8270, S8326};
const long ZONED[] = {S8250, S8252, S8253, S8330};

const Glasses& classP175() { return oharaClass(175, 8); }

// clang-format off
const CountRow ROWS[] = {
    {S8248, "Schott 8248", 7, 6}, {S8250, "Schott 8250", 7, 6}, {S8252, "Schott 8252", 8, 2},
    {S8253, "Schott 8253", 10, 2}, {S8261, "Schott 8261", 5, 6}, {S8270, "Schott 8270", 7, 6},
    {S8326, "Schott 8326", 7, 6}, {S8330, "Schott 8330", 7, 6}};
// clang-format on

double at(long uid, int p, double T) { return nikonValue(classP175(), uid, p, 0, -1, T); }

TEST(GlassesP175_SchottSealing, AppendsEightGlasses) {
  const Glasses& g = classP175();
  const SetCounts total = expectCounts(g, ROWS);
  EXPECT_EQ(58, total.curves);
  EXPECT_EQ(40, total.singles);
  for (long uid : ALL) {
    SCOPED_TRACE(uid);
    const Material& m = g.byId(uid);
    EXPECT_EQ("Si GLASSES", str(m.getElementFamily()));
    EXPECT_TRUE(str(m.getOtherNames()).empty());
    EXPECT_NEAR(std::round(m.getTg() - 273.15), m.getTg() - 273.15, 1e-9);
    const std::string note = str(m.getMaterialNote());
    EXPECT_NE(std::string::npos, note.find(uid == S8326 ? "at 1 kHz: Dk = " : "at 1 MHz: Dk = "));
    EXPECT_EQ(uid == S8253, note.find("strain point") != std::string::npos);
    EXPECT_EQ(uid == S8252 || uid == S8253, m.getMolecularWeight() > 0);
    EXPECT_EQ(uid != S8252 && uid != S8261, g.find(uid, P::ELECTRICAL_RESISTIVITY, 0) != nullptr);
    DataTest::forEachDataSet(m, [&](int property, int phase, int, const BlockOfData& d) {
      EXPECT_EQ("936", str(d.getAddEditHistoryVersionStr())) << property;
      EXPECT_EQ(property == P::VISCOSITY ? 1 : 0, phase) << property;
    });
    const BlockOfData& nd = g.at(uid, P::REFRACTIVE_INDEX_VS_T, 0, 0);
    EXPECT_TRUE(nd.isSinglePointData());
    EXPECT_DOUBLE_EQ(ConstantsForRefractiveIndexData::He_nd_587p6_LINE_WAVELENGTH_NM,
                     nd.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
}

// The moduli tied to E and Poisson's ratio, as single values at 293 K to their rounding (0.05 GPa) or, for 8252 and
// 8253, as curves to above Tg
// whose Poisson's ratio and bulk modulus follow from E and G within 0.001 and 0.02 GPa, Poisson's ratio rising and
// the moduli falling as the glass warms.
TEST(GlassesP175_SchottSealing, ModuliTiedToEAndPoissonsRatio) {
  for (long uid : ALL) {
    SCOPED_TRACE(uid);
    const bool curves = uid == S8252 || uid == S8253;
    const double top = curves ? classP175().at(uid, P::ELASTIC_MODULUS, 0).getTemperature(1) : 293;
    for (double T = 293; T <= top; T += 25) {
      const double E = at(uid, P::ELASTIC_MODULUS, T), G = at(uid, P::SHEAR_MODULUS, T);
      const double v = at(uid, P::POISSONS_RATIO, T), K = at(uid, P::BULK_MODULUS, T);
      EXPECT_NEAR(E / (2 * (1 + v)), G, curves ? 0.02 : 0.05 + 1e-9) << T;
      EXPECT_NEAR(E / (3 * (1 - 2 * v)), K, curves ? 0.02 : 0.05 + 1e-9) << T;
      if (curves && T > 293) {
        EXPECT_GT(v, at(uid, P::POISSONS_RATIO, T - 25)) << T;
        EXPECT_LT(E, at(uid, P::ELASTIC_MODULUS, T - 25)) << T;
        EXPECT_LT(G, at(uid, P::SHEAR_MODULUS, T - 25)) << T;
      }
    }
  }
}

// The one-mean-CTE glasses as the other Schott glasses; the zoned ones: dL/L nought at 293 K and its zones meeting
// within 2E-08,
// the mean CTE its quotient within 2E-08/K (the first zone exact for 8252 and 8253), the CTE its slope within
// 1E-07/K, the density two decimals at 293 K through the expansion within 2E-04 g/cm^3; 8250's dL/L the one its
// data sheet's density gives; the mean CTE to 300 C the handbook's within 5 %.
TEST(GlassesP175_SchottSealing, ExpansionGroupsAndDensity) {
  const Glasses& g = classP175();
  for (long uid : ONE_MEAN_CTE) expectOneMeanCte(g, uid, 1e-11, 3e-8);
  for (long uid : ZONED) {
    SCOPED_TRACE(uid);
    const BlockOfData &dll = g.at(uid, P::DL_L, 0), &rho = g.at(uid, P::DENSITY, 0), &mte = g.at(uid, P::MTE, 0);
    expectZonesMeet(dll, P::DL_L, 2e-8);
    expectZonesMeet(mte, P::MTE, 1e-10);
    expectZonesMeet(rho, P::DENSITY, 1e-7);
    EXPECT_NEAR(0, at(uid, P::DL_L, 293), 1e-11);
    const double r293 = at(uid, P::DENSITY, 293);
    EXPECT_NEAR(std::round(100 * r293) / 100, r293, 1e-4);
    const double top = std::min(dll.getTemperature(3), rho.getTemperature(rho.getNumOfEqu()));
    for (double T = 298; T <= top; T += 2) {
      if (T <= mte.getTemperature(mte.getNumOfEqu())) {
        EXPECT_NEAR(at(uid, P::DL_L, T) / (T - 293), at(uid, P::MTE, T), 2e-8) << T;
      }
      EXPECT_NEAR(r293 / std::pow(1 + at(uid, P::DL_L, T), 3), at(uid, P::DENSITY, T), 2e-4) << T;
      const BlockOfData* cte = g.find(uid, P::CTE, 0);
      if (cte != nullptr && T <= cte->getTemperature(1) - 1) {
        EXPECT_NEAR((at(uid, P::DL_L, T + 0.5) - at(uid, P::DL_L, T - 0.5)), at(uid, P::CTE, T), 1e-7) << T;
      }
    }
  }
  // The mean CTE from 20 to 300 C: 8250 5.0, 8252 4.6, 8253 4.7 and 8330 3.3E-06/K.
  const double MEAN[][2] = {{S8250, 5.0e-6}, {S8252, 4.6e-6}, {S8253, 4.7e-6}, {S8330, 3.3e-6}};
  for (const auto& m : MEAN) EXPECT_NEAR(m[1], at((long)m[0], P::DL_L, 573) / 280, 0.05 * m[1]) << m[0];
  EXPECT_EQ(0u, str(g.at(S8326, P::MTE, 0).getNote()).find(str(g.at(S8326, P::DL_L, 0).getNote()).substr(0, 12)));
}

// The melts through the points the notes name: 8253's four by least squares within 0.02 decades, the others' three
// exactly; its range ending at 1305 C, 10 K under its note's working point.  The resistivity pairs.
TEST(GlassesP175_SchottSealing, MeltsAndResistivity) {
  const Glasses& g = classP175();
  for (long uid : ALL) {
    if (uid == S8253) continue;
    expectMeltThroughNotedPoints(g, uid, 1e-6);
  }
  const BlockOfData& melt = g.at(S8253, P::VISCOSITY, 1);
  const std::vector<int> points = criticalPointsOf(str(g.byId(S8253).getMaterialNote()));
  const double LEVELS[] = {13.5, 12.0, 6.6, 3.0};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(LEVELS[k], std::log10(DataChecker::value(melt, P::VISCOSITY, points[k] + 273.0)), 0.02) << k;
  }
  EXPECT_DOUBLE_EQ(points[3] - 10 + 273.16, melt.getTemperature(1));
  for (long uid : ALL) {
    const BlockOfData* r = g.find(uid, P::ELECTRICAL_RESISTIVITY, 0);
    if (r == nullptr) continue;
    SCOPED_TRACE(uid);
    const BlockOfData& c = g.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    EXPECT_EQ(setTexts(*r), setTexts(c));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, r->getEquationType());
    EXPECT_EQ(str(r->getNote()).empty()
                  ? str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY)
                  : str(r->getNote()) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY),
              str(c.getNote()));
    EXPECT_EQ(uid == S8326, !str(r->getNote()).empty());
    EXPECT_GT(DataChecker::value(*r, P::ELECTRICAL_RESISTIVITY, 523),
              10 * DataChecker::value(*r, P::ELECTRICAL_RESISTIVITY, 623));
  }
}

}  // namespace
