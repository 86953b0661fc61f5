// The fluorides from aluminium to caesium (zDefineSaltsFluoridesP00): the
// records in order with their data-set counts, the record checks of every
// salt, the solid densities from the expansion, the diffusivities and
// elastic constants from their sets, and calcium fluoride's refractive
// index by temperature and by wavelength.
#include <gtest/gtest.h>

#include <cmath>

#include "data/SaltsFluoridesP00_Support.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "catalog/UserLabels.h"

namespace {

using namespace fluorides00;

constexpr long ALF3 = 9323, AGF = 6704, BAF2 = 2452, BEF2 = 3996, CAF2 = 2453, CDF2 = 3243, CEF3 = 4332, CSF = 3486;
constexpr int RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
constexpr int RIT = DefinePropNames::REFRACTIVE_INDEX_VS_T;

const Mixtures& p00() { return classRun(0); }
double at(long uid, int p, int q, double x, int o = -1) { return fluorides00::at(p00(), uid, p, q, x, o); }

}  // namespace

TEST(SaltsFluoridesP00, RecordsInOrderWithTheirSets) {
  const Mixtures& r = p00();
  ASSERT_EQ(8, r.count());
  const long ids[] = {ALF3, AGF, BAF2, BEF2, CAF2, CDF2, CEF3, CSF};
  const int sets[] = {4, 3, 25, 7, 57, 2, 7, 17};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(ids[i], r.record(i).getUniqueID()) << i;
    EXPECT_FALSE(isSeparator(r.record(i)));
    EXPECT_EQ(sets[i], DataTest::countDataSets(r.record(i))) << i;
  }
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
}

TEST(SaltsFluoridesP00, EverySaltPassesTheRecordChecks) {
  for (long i = 0; i < p00().count(); ++i) expectSaltRecord(p00().record(i));
}

// Cerium trifluoride melts at 1437 C and has no boiling point; its heat
// capacity runs past the melting point and its specific heat is the heat
// capacity per gram.  Aluminium trifluoride has no boiling point either.
// Calcium fluoride's note is its dielectric constant at 1 MHz.
TEST(SaltsFluoridesP00, IdentityParticulars) {
  const Material& ce = p00().byId(CEF3);
  EXPECT_NEAR(1710.15, ce.getTmp(), 1e-9);
  EXPECT_EQ(0.0, ce.getTbp());
  EXPECT_EQ(0.0, p00().byId(ALF3).getTbp());
  EXPECT_GT(high(p00().at(CEF3, HCAP, SOLID)), ce.getTmp());
  for (double T : {293.0, 1000.0, 1732.16})
    EXPECT_NEAR(at(CEF3, HCAP, SOLID, T) / ce.getMolecularWeight(), at(CEF3, SPH, SOLID, T), 1e-9) << T;
  EXPECT_EQ(str(UserLabels::DC_single_value("1 MHz", "6.76")), str(p00().byId(CAF2).getMaterialNote()));
  for (long uid : {ALF3, AGF, BAF2, BEF2, CDF2, CEF3, CSF}) EXPECT_EQ("", str(p00().byId(uid).getMaterialNote())) << uid;
  // Cadmium fluoride's density: a single value at orientation level.
  EXPECT_EQ(nullptr, p00().find(CDF2, RHO, SOLID));
  const BlockOfData& cubic = p00().at(CDF2, RHO, SOLID, 0);
  EXPECT_TRUE(cubic.isSinglePointData());
  EXPECT_EQ(0u, str(cubic.getNote()).find("cubic"));
  EXPECT_EQ("cubic", str(p00().orientation(CDF2, RHO, SOLID, 0)->getName()));
  // Aluminium trifluoride's vapour pressure lies over the entire range.
  EXPECT_NE(nullptr, p00().find(ALF3, VP, SOLID));
  EXPECT_EQ(nullptr, p00().find(ALF3, VP, LIQUID));
}

// Barium and calcium fluoride: the solid density is the room-temperature
// density over (1 + dL/L)^3, the diffusivities k / (4.184 rho c) of the
// same phase (the liquid density and constant specific heat carried on),
// the elastic constants related as an isotropic solid's; the vapours' heat
// capacities in two segments split at 1000 K.
TEST(SaltsFluoridesP00, BariumAndCalciumFluorideRelations) {
  const struct {
    long uid;
    double rho293;
    double k0, k1;
  } salts[] = {{BAF2, 4.880, 1600, 2473.16}, {CAF2, 3.180, 1700, 2500.16}};
  for (const auto& s : salts) {
    SCOPED_TRACE(s.uid);
    EXPECT_EQ(nullptr, p00().find(s.uid, RHO, SOLID, 0));
    const BlockOfData& rho = p00().at(s.uid, RHO, SOLID);
    EXPECT_FALSE(rho.isSinglePointData());
    for (int k = 0; k <= 10; ++k) {
      const double T = low(rho) + (high(rho) - low(rho)) * k / 10;
      EXPECT_NEAR(s.rho293 / std::pow(1 + at(s.uid, DLL, SOLID, T), 3), at(s.uid, RHO, SOLID, T), 5e-4 * s.rho293) << T;
    }
    const BlockOfData& liquidRho = p00().at(s.uid, RHO, LIQUID);
    const double c = valueAt(p00().at(s.uid, SPH, LIQUID), SPH, low(p00().at(s.uid, SPH, LIQUID)));
    for (double T : {s.k0, (s.k0 + s.k1) / 2, s.k1}) {
      const double rhoT = valueAt(liquidRho, RHO, low(liquidRho)) +
                          (T - low(liquidRho)) * (valueAt(liquidRho, RHO, high(liquidRho)) - valueAt(liquidRho, RHO, low(liquidRho))) /
                              (high(liquidRho) - low(liquidRho));
      const double a = at(s.uid, TC, LIQUID, T) / (4.184 * rhoT * c);
      EXPECT_NEAR(a, at(s.uid, DIFFUSIVITY, LIQUID, T), 1e-3 * a) << T;
    }
    const BlockOfData& solidA = p00().at(s.uid, DIFFUSIVITY, SOLID);
    for (int k = 0; k <= 4; ++k) {
      const double T = low(solidA) + (high(solidA) - low(solidA)) * k / 4;
      const double a = at(s.uid, TC, SOLID, T) / (4.184 * at(s.uid, RHO, SOLID, T) * at(s.uid, SPH, SOLID, T));
      EXPECT_NEAR(a, at(s.uid, DIFFUSIVITY, SOLID, T), 1.3e-2 * a) << T;
    }
    for (double T : {4.0, 150.0, 300.0}) {
      const double K = at(s.uid, DefinePropNames::BULK_MODULUS, SOLID, T);
      const double G = at(s.uid, DefinePropNames::SHEAR_MODULUS, SOLID, T);
      const double E = at(s.uid, DefinePropNames::ELASTIC_MODULUS, SOLID, T);
      EXPECT_NEAR(9 * K * G / (3 * K + G), E, 1e-3 * E) << T;
      EXPECT_NEAR(E / (2 * G) - 1, at(s.uid, DefinePropNames::POISSONS_RATIO, SOLID, T), 1e-3) << T;
    }
    const BlockOfData& gas = p00().at(s.uid, HCAP, GAS);
    EXPECT_EQ(2, gas.getNumOfEqu());
    EXPECT_EQ(1000, gas.getTemperature(1));
    EXPECT_EQ(5000, high(gas));
  }
  // The liquid diffusivities run past the density lines.
  EXPECT_GT(high(p00().at(BAF2, DIFFUSIVITY, LIQUID)), high(p00().at(BAF2, RHO, LIQUID)));
  EXPECT_GT(high(p00().at(CSF, DIFFUSIVITY, LIQUID)), high(p00().at(CSF, RHO, LIQUID)));
}

// Calcium fluoride's index in vacuum, by test temperature against
// wavelength (12 orientations) and by wavelength against temperature (16,
// each carrying its wavelength): one set of measurements along both axes.
TEST(SaltsFluoridesP00, CalciumFluorideRefractiveIndexBothWays) {
  const double temperatures[] = {30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 250, 295};
  const int wavelengths[] = {400, 500, 600, 700, 800, 900, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500};
  for (int k = 0; k < 12; ++k) {
    const BlockOfData& d = p00().at(CAF2, RI, SOLID, k);
    EXPECT_EQ(temperatures[k], d.getRefTemperatureK());
    for (int j = 0; j < 16; ++j) {
      const BlockOfData& t = p00().at(CAF2, RIT, SOLID, j);
      EXPECT_NEAR(valueAt(d, RI, wavelengths[j]), valueAt(t, RIT, temperatures[k]), 1e-4)
          << temperatures[k] << " K, " << wavelengths[j] << " nm";
      if (k == 0) {
        EXPECT_EQ(wavelengths[j], t.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(str(ConstantsForRefractiveIndexData::getRIwavelengthLabelNote(wavelengths[j])),
                  str(p00().orientation(CAF2, RIT, SOLID, j)->getName()));
      }
    }
  }
  EXPECT_NEAR(1.44398, at(CAF2, RI, SOLID, 400, 0), 2e-5);
  EXPECT_NEAR(1.44401, at(CAF2, RIT, SOLID, 30, 0), 2e-5);
  EXPECT_EQ(nullptr, p00().find(CAF2, RI, SOLID, 12));
  EXPECT_EQ(nullptr, p00().find(CAF2, RIT, SOLID, 16));
  EXPECT_NE(nullptr, p00().find(CAF2, RI, LIQUID, 1));
  EXPECT_EQ(nullptr, p00().find(CAF2, RI, LIQUID, 2));
  EXPECT_NE(nullptr, p00().find(CAF2, RI, GAS, 0));
  EXPECT_EQ(nullptr, p00().find(CAF2, RI, GAS, 1));
  EXPECT_NEAR(298.15, p00().at(CAF2, RI, LIQUID, 1).getRefTemperatureK(), 1e-9);
  // The index falls with temperature at every wavelength.
  for (int j = 0; j < 16; ++j) EXPECT_GT(at(CAF2, RIT, SOLID, 30, j), at(CAF2, RIT, SOLID, 295.16, j)) << j;
}

// The phase-level indices carry their test condition as phase label; the
// caesium fluoride index has ten segments, which meet; barium fluoride's
// transmission lies between 0 and 1.
TEST(SaltsFluoridesP00, IndicesAndTransmission) {
  EXPECT_NEAR(298.15, p00().at(BAF2, RI, SOLID).getRefTemperatureK(), 1e-9);
  const BlockOfData& cs = p00().at(CSF, RI, SOLID);
  ASSERT_EQ(10, cs.getNumOfEqu());
  for (int i = 1; i < 10; ++i) {
    const double x = cs.getTemperature(i);
    EXPECT_NEAR(valueAt(cs, RI, x - 1e-6), valueAt(cs, RI, x + 1e-6), 1e-4) << x;
  }
  constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;
  const BlockOfData& t = p00().at(BAF2, TR, SOLID, 0);
  EXPECT_NEAR(293.15, t.getRefTemperatureK(), 1e-9);
  for (double nm = 1000; nm <= 14000; nm += 250) {
    EXPECT_GE(valueAt(t, TR, nm), -0.01) << nm;
    EXPECT_LE(valueAt(t, TR, nm), 1.0) << nm;
  }
  // The caesium fluoride pair: the resistivity itself as a cubic of T,
  // noted with its method.
  EXPECT_EQ(0, p00().at(CSF, RES, LIQUID).getEquationType());
  EXPECT_EQ("classical AC technique", str(p00().at(CSF, SIGMA, LIQUID).getNote()));
}
