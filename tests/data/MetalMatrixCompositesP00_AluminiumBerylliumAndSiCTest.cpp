// The aluminium-beryllium and SiC-particle aluminium composites
// (zDefineMetalMatrixCompositesP00): records and set counts, the AlBeMet
// expansion, conductivity and master curves, the Beralcast moduli and
// low-temperature curves, and the Duralcan expansion quartets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/MaterialStandardsEnums.h"
#include "data/MetalMatrixCompositesP00_Support.h"
#include "model/Material.h"
#include "catalog/UserLabels.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace mmc00;

const Composites& composites() {
  static const Composites c(0, 0, 25, 8);
  return c;
}

constexpr long ALBEMET = 1659, BERALCAST = 3018, SIC10 = 1660, SIC20 = 1661, SIC30 = 1662, SIC40 = 1663, AL6061 = 1664;

}  // namespace

TEST(MetalMatrixCompositesP00, RecordsAndSets) {
  const Composites& r = composites();
  EXPECT_EQ(r.start() + 8, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  expectBareSeparator(r.record(2));
  const struct {
    int at;
    long uid;
    const char* name;
    const char* family;
    int curves, singles;
  } rows[] = {{0, ALBEMET, "AlBeMet 162", "Be", 41, 7},
              {1, BERALCAST, "Beralcast 363", "Be", 11, 7},
              {3, SIC10, "A359 Al - 10 vol % SiC", "Al Si C", 4, 0},
              {4, SIC20, "A359 Al - 20 vol % SiC", "Al Si C", 4, 0},
              {5, SIC30, "A360 Al - 30 vol % SiC", "Al Si C", 4, 0},
              {6, SIC40, "A359 Al - 40 vol % SiC", "Al Si C", 4, 0},
              {7, AL6061, "6061 Al - 20 vol % SiC", "Al Si C", 1, 1}};
  for (const auto& row : rows) {
    const Material& m = r.record(row.at);
    expectCompositeRecord(m, row.uid, row.name, row.family);
    EXPECT_EQ(row.curves, countSets(m).curves) << row.name;
    EXPECT_EQ(row.singles, countSets(m).singles) << row.name;
  }
  EXPECT_EQ("AM162", str(r.byId(ALBEMET).getOtherNames()));
  EXPECT_EQ("7911 / 7912 / 7913", str(r.byId(ALBEMET).getMaterialStandard(MaterialStandardsEnums::AMS)));
  EXPECT_EQ("", str(r.byId(BERALCAST).getMaterialStandard(MaterialStandardsEnums::AMS)));
  // AlBeMet's single values carry their own version, its curves the
  // default; every Beralcast set its own.
  DataTest::forEachDataSet(r.byId(ALBEMET), [](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ(d.isSinglePointData() ? "974" : "948", str(d.getAddEditHistoryVersionStr())) << p;
  });
  DataTest::forEachDataSet(r.byId(BERALCAST),
                           [](int p, int, int, const BlockOfData& d) { EXPECT_EQ("950", str(d.getAddEditHistoryVersionStr())) << p; });
}

// The expansion of extrusions: dL/L and the CTE from the mean coefficient
// (thermal curves longitudinal at orientation 1, transverse at 0); the
// density follows the longitudinal expansion within 3E-05 g/cm3.
TEST(MetalMatrixCompositesP00, AlBeMetExpansionAndDensity) {
  const Composites& r = composites();
  for (int o : {0, 1})
    expectExpansionFromMean(r.at(ALBEMET, P::DL_L, 0, o), r.at(ALBEMET, P::CTE, 0, o), r.at(ALBEMET, P::MTE, 0, o), 293.0);
  EXPECT_EQ("longitudinal", r.orientationLabel(ALBEMET, P::DL_L, 0, 1));
  EXPECT_EQ("transverse", r.orientationLabel(ALBEMET, P::THERMAL_CONDUCTIVITY, 0, 0));
  EXPECT_EQ("annealed, longitudinal", r.orientationLabel(ALBEMET, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ("1659|24|0|-1", str(r.at(ALBEMET, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1659|0|0|1", str(r.at(ALBEMET, P::DL_L, 0, 1).getDatasetUniqueIdentifierStr()));
  expectDensityFromExpansion(r.at(ALBEMET, P::DENSITY, 0), r.at(ALBEMET, P::DL_L, 0, 1), 293.0, 1e-4);
  // The resistivity and its conductivity twin store one value.
  const BlockOfData& rho = r.at(ALBEMET, P::ELECTRICAL_RESISTIVITY, 0);
  const BlockOfData& sigma = r.at(ALBEMET, P::ELECTRICAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(rho.getEquation(0)), str(sigma.getEquation(0)));
  EXPECT_DOUBLE_EQ(3.5e-08, valueAt(rho, P::ELECTRICAL_RESISTIVITY, 293.15));
  EXPECT_NEAR(2.857e7, valueAt(sigma, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1e4);
  EXPECT_EQ("", str(rho.note));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(sigma.note));
}

// Shear and bulk moduli from E and v: AlBeMet's from its modulus near room
// temperature and v = 0.168, Beralcast's from 202 GPa and 0.2.
TEST(MetalMatrixCompositesP00, ModuliFromEAndV) {
  const Composites& r = composites();
  const auto single = [&](long uid, int p) { return valueAt(r.at(uid, p, 0), p, 293.15); };
  expectModuliFromEAndV(single(ALBEMET, P::SHEAR_MODULUS), single(ALBEMET, P::BULK_MODULUS),
                        valueAt(r.at(ALBEMET, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 293.0),
                        single(ALBEMET, P::POISSONS_RATIO), 1e-3);
  expectModuliFromEAndV(single(BERALCAST, P::SHEAR_MODULUS), single(BERALCAST, P::BULK_MODULUS),
                        single(BERALCAST, P::ELASTIC_MODULUS), single(BERALCAST, P::POISSONS_RATIO), 1e-8);
  for (long uid : {ALBEMET, BERALCAST})
    for (int p : {P::SHEAR_MODULUS, P::BULK_MODULUS})
      EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V), str(r.at(uid, p, 0).note)) << uid << " " << p;
}

// The sources' multi-segment fits join; the extrusion S-N curves turn
// constant from 6E+06 cycles; the master curves hold their isotherms within
// their spreads (5 % rupture, 10 % creep strength at 0.5 %).
TEST(MetalMatrixCompositesP00, AlBeMetSegmentsAndMasterCurves) {
  const Composites& r = composites();
  DataTest::forEachDataSet(r.byId(ALBEMET), [&](int p, int q, int o, const BlockOfData& d) {
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, p, x * (1 - 1e-9)), valueAt(d, p, x * (1 + 1e-9)), 1e-6 * std::fabs(valueAt(d, p, x)))
          << p << "|" << q << "|" << o << " at " << x;
    }
  });
  EXPECT_NEAR(209.0, valueAt(r.at(ALBEMET, P::FATIGUE_S_N_CURVE, 0, 0), P::FATIGUE_S_N_CURVE, 5e7), 1e-9);
  EXPECT_NEAR(166.9, valueAt(r.at(ALBEMET, P::FATIGUE_S_N_CURVE, 1, 0), P::FATIGUE_S_N_CURVE, 1e8), 1e-9);
  EXPECT_EQ(6e6, r.at(ALBEMET, P::FATIGUE_S_N_CURVE, 0, 0).getTemperature(1));
  for (int p : {P::STRESS_RUPTURE, P::CREEP_STRENGTH}) {
    std::vector<const BlockOfData*> isotherms;
    for (int o = 0; o < 3; ++o) isotherms.push_back(&r.at(ALBEMET, p, 0, o));
    const BlockOfData& master = r.at(ALBEMET, p, 0, 3);
    expectMasterCurve(master, isotherms, p, p == P::STRESS_RUPTURE ? 0.05 : 0.10);
    const double strain = p == P::CREEP_STRENGTH ? 0.5 : 1e10;
    for (const BlockOfData* d : isotherms) EXPECT_EQ(strain, d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(strain, master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_NEAR(477.594, r.at(ALBEMET, P::STRESS_RUPTURE, 0, 0).getRefTemperatureK(), 1e-3);
  EXPECT_NEAR(699.817, r.at(ALBEMET, P::CREEP_STRENGTH, 0, 2).getRefTemperatureK(), 1e-3);
  // Notched sheet: Kt 3 and R 0.1; smooth sheet Kt 1.
  EXPECT_EQ(3.0, r.at(ALBEMET, P::FATIGUE_S_N_CURVE, 3, 1).getKtForFatigue());
  EXPECT_EQ(0.1, r.at(ALBEMET, P::FATIGUE_S_N_CURVE, 3, 1).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_EQ(1.0, r.at(ALBEMET, P::FATIGUE_S_N_CURVE, 2, 1).getKtForFatigue());
}

// Beralcast: the cryogenic true stress-strain curves at their converted
// test temperatures (down to 20.372 K), strength rising as it cools; the
// fatigue note opens with the room-temperature strengths.
TEST(MetalMatrixCompositesP00, BeralcastCurves) {
  const Composites& r = composites();
  const double tested[] = {294.261, 199.817, 77.594, 20.372};
  double last = 0;
  for (int o = 0; o < 4; ++o) {
    const BlockOfData& d = r.at(BERALCAST, P::TRUE_STRESS_TRUE_STRAIN, 0, o);
    EXPECT_NEAR(tested[o], d.getRefTemperatureK(), 1e-3) << o;
    EXPECT_EQ(1e10, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    const double start = valueAt(d, P::TRUE_STRESS_TRUE_STRAIN, 0.0);
    EXPECT_GT(start, last) << o;
    last = start;
  }
  const std::string note = str(r.at(BERALCAST, P::FATIGUE_S_N_CURVE, 0, 0).note);
  EXPECT_EQ(0u, note.find(std::string("investment cast and HIPed, ") + str(UserLabels::UTS_et_al_MPa_at_RT(276, 220))));
  EXPECT_EQ(note.size() - 14, note.rfind("maximum stress"));
  EXPECT_EQ(-1.0, r.at(BERALCAST, P::FATIGUE_S_N_CURVE, 0, 2).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  EXPECT_NEAR(505.372, r.at(BERALCAST, P::FATIGUE_S_N_CURVE, 0, 2).getRefTemperatureK(), 1e-3);
  // The yield strength stays under the tensile strength from 20 K up.
  for (double T : {20.0, 100.0, 293.0, 383.0})
    EXPECT_LT(valueAt(r.at(BERALCAST, P::YIELD_STRENGTH, 0), P::YIELD_STRENGTH, T),
              valueAt(r.at(BERALCAST, P::ULTIMATE_TENSILE_STRENGTH, 0), P::ULTIMATE_TENSILE_STRENGTH, T))
        << T;
}

// The SiC-particle composites: dL/L and CTE from the mean coefficient, the
// density from dL/L (within the 2E-04 g/cm3 of its cubic fit); more SiC,
// less expansion.
TEST(MetalMatrixCompositesP00, DuralcanExpansion) {
  const Composites& r = composites();
  double last = 1;
  for (long uid : {SIC10, SIC20, SIC30, SIC40}) {
    SCOPED_TRACE(uid);
    expectExpansionFromMean(r.at(uid, P::DL_L, 0), r.at(uid, P::CTE, 0), r.at(uid, P::MTE, 0), 293.0);
    expectDensityFromExpansion(r.at(uid, P::DENSITY, 0), r.at(uid, P::DL_L, 0), 293.0, 3e-4);
    const double dll = valueAt(r.at(uid, P::DL_L, 0), P::DL_L, 623.16);
    EXPECT_LT(dll, last);
    last = dll;
    EXPECT_EQ(623.16, r.at(uid, P::MTE, 0).getTemperature(1));
  }
  EXPECT_EQ("", str(r.at(AL6061, P::DENSITY, 0).getReference()));
  EXPECT_EQ(str(r.at(AL6061, P::DENSITY, 0).note), str(r.at(AL6061, P::ELASTIC_MODULUS, 0).note));
}
