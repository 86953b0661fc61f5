// The lanthanum gallates, the n-type strontium titanates and the yttrium
// chromites (zDefineFuelCellBatteryElectroMatsP09): the records, the mended
// LSGM formula, the expansion triplets' own breakpoints, the electrical
// pairs and which of them carries the reciprocal note, the tantalum lots'
// batches and the chromites' moduli from E and v.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/FuelCellBatteryElectroMatsTestSupport.h"
#include "model/Material.h"

namespace {

using namespace ElectroMatsTest;
using P = DefinePropNames;

const ElectroMats& oxides() {
  static const ElectroMats s(9, 9, 100, 23);
  return s;
}

constexpr long LSGM_9182 = 1377, LA_TITANATE = 16092, TA_TITANATE = 15614;
const long NIOBATE_TITANATES[] = {15478, 15479, 15480};

}  // namespace

TEST(FuelCellBatteryElectroMatsP09, RecordsAndSetCounts) {
  const ElectroMats& r = oxides();
  expectRecordsAndSets(r, {-1,   1377, 1378,  1379,  1380, 1381,  1382,  1383,  -1, 1384, 1385, 1386,
                           1387, -1,   16092, 15614, -1,   15478, 15479, 15480, -1, 1388, 1389},
                       {0, 3, 3, 3, 3, 3, 3, 3, 0, 3, 3, 3, 3, 0, 4, 8, 0, 4, 4, 4, 0, 5, 5});
  for (int i = 0; i < r.records(); ++i) {
    EXPECT_EQ(0.0, r.record(i).getMolecularWeight()) << i;
    if (r.record(i).getUniqueID() < 0) {
      EXPECT_EQ("O", str(r.record(i).getElementFamily())) << i;
    }
  }
}

// La0.9Sr0.1Ga0.8Mg0.2O3-d holds the oxygen its cations' charge leaves,
// 2.85 (its source writes 2.25), in its name and its composition.
TEST(FuelCellBatteryElectroMatsP09, GallateOxygenFollowsTheCharge) {
  const ElectroMats& r = oxides();
  EXPECT_EQ("CC(La0.9Sr0.1Ga0.8Mg0.2O2.85)CC", str(r.byId(LSGM_9182).getFullName()));
  const double oxygen = (3 * 0.9 + 2 * 0.1 + 3 * 0.8 + 2 * 0.2) / 2;
  EXPECT_NEAR(100 * oxygen / (0.9 + 0.1 + 0.8 + 0.2 + oxygen),
              atomicPercent(str(r.byId(LSGM_9182).getComposition()), "O"), 0.01);
}

// The mean coefficient spans the range in one segment; the iron lots'
// coefficients break where their own measurement does.
TEST(FuelCellBatteryElectroMatsP09, ExpansionTripletsKeepTheirBreakpoints) {
  const ElectroMats& r = oxides();
  for (long uid = 1377; uid <= 1387; ++uid) EXPECT_EQ(1, r.at(uid, P::MTE, 0).getNumOfEqu()) << uid;
  struct Breaks {
    long uid;
    double dll, cte;
  };
  for (const Breaks& b : {Breaks{1382, 1073, 1073}, Breaks{1384, 823, 873}, Breaks{1385, 823, 823},
                          Breaks{1386, 873, 923}, Breaks{1387, 823, 923}}) {
    EXPECT_EQ(b.dll, r.at(b.uid, P::DL_L, 0).getTemperature(1)) << b.uid;
    EXPECT_EQ(b.cte, r.at(b.uid, P::CTE, 0).getTemperature(1)) << b.uid;
  }
}

// The measured conductivity of the La- and Ta-doped titanates leaves the
// reciprocal note on their resistivity; the measured resistivity of the
// niobate-titanates leaves it on their conductivity.
TEST(FuelCellBatteryElectroMatsP09, ElectricalPairsAndTheirNotes) {
  const ElectroMats& r = oxides();
  const PairSite CONDUCTIVITY_MEASURED[] = {{LA_TITANATE, 0, -1}, {TA_TITANATE, 0, 0}, {TA_TITANATE, 0, 1}};
  for (const PairSite& q : CONDUCTIVITY_MEASURED) {
    expectPairAt(r, q);
    EXPECT_EQ(str(r.at(q.uid, P::ELECTRICAL_CONDUCTIVITY, q.phase, q.orientation).note) + byConductivity(),
              str(r.at(q.uid, P::ELECTRICAL_RESISTIVITY, q.phase, q.orientation).note));
  }
  for (long uid : NIOBATE_TITANATES) {
    expectPairAt(r, {uid, 0, -1});
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, r.at(uid, P::ELECTRICAL_RESISTIVITY, 0).getEquationType());
    EXPECT_EQ(str(r.at(uid, P::ELECTRICAL_RESISTIVITY, 0).note) + byResistivity(),
              str(r.at(uid, P::ELECTRICAL_CONDUCTIVITY, 0).note));
  }
  // The 0.1 lot's constant segment is ln(resistivity): about 0.116 ohm-m.
  EXPECT_NEAR(std::exp(-2.15602686), valueAt(r.at(15478, P::ELECTRICAL_RESISTIVITY, 0), P::ELECTRICAL_RESISTIVITY, 900),
              1e-9);
  EXPECT_NEAR(1 / std::exp(-2.15602686),
              valueAt(r.at(15478, P::ELECTRICAL_CONDUCTIVITY, 0), P::ELECTRICAL_CONDUCTIVITY, 900), 1e-6);
}

// SrTi(1-x)TaxO3 stands only at its two orientations, each set on the
// batch its label names, the record itself undoped SrTiO3; the
// niobate-titanates take a third of their niobium as lanthanum.
TEST(FuelCellBatteryElectroMatsP09, TitanateBatches) {
  const ElectroMats& r = oxides();
  EXPECT_EQ(nullptr, r.find(TA_TITANATE, P::SEEBECK_COEFF, 0));
  EXPECT_EQ("Ta doped", r.phaseLabel(TA_TITANATE, P::SEEBECK_COEFF, 0));
  EXPECT_LT(atomicPercent(str(r.byId(TA_TITANATE).getComposition()), "Ta"), 0.0);
  for (int o = 0; o < 2; ++o) {
    const double x = 0.05 * (o + 1);
    EXPECT_EQ(o == 0 ? "x = 0.05" : "x = 0.1", r.orientationLabel(TA_TITANATE, P::SEEBECK_COEFF, 0, o));
    const std::string batch = str(r.at(TA_TITANATE, P::SEEBECK_COEFF, 0, o).getComposition());
    EXPECT_NEAR(100 * x / 5, atomicPercent(batch, "Ta"), 1e-9) << batch;
    for (int p : {P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
      EXPECT_EQ(batch, str(r.at(TA_TITANATE, p, 0, o).getComposition())) << p << " " << o;
  }
  for (long uid : NIOBATE_TITANATES) {
    const std::string c = str(r.byId(uid).getComposition());
    EXPECT_NEAR(atomicPercent(c, "Nb") / 3, atomicPercent(c, "La"), 0.01) << c;
  }
}

// The yttrium chromites' shear and bulk moduli are E / (2 (1 + v)) and
// E / (3 (1 - 2v)) of their stated E and v, at their density's phase.
TEST(FuelCellBatteryElectroMatsP09, ChromiteModuliFromEAndV) {
  const ElectroMats& r = oxides();
  for (long uid : {1388L, 1389L}) {
    SCOPED_TRACE(uid);
    auto value = [&](int p) { return valueAt(r.at(uid, p, 0), p, 293.15); };
    const double e = value(P::ELASTIC_MODULUS), nu = value(P::POISSONS_RATIO);
    EXPECT_NEAR(e / (2 * (1 + nu)), value(P::SHEAR_MODULUS), 1e-8 * e);
    EXPECT_NEAR(e / (3 * (1 - 2 * nu)), value(P::BULK_MODULUS), 1e-8 * e);
    const std::string dense = r.phaseLabel(uid, P::ULTIMATE_TENSILE_STRENGTH, 0);
    EXPECT_EQ(uid == 1388 ? "96.3% dense" : "96.7% dense", dense);
    EXPECT_EQ(dense, str(r.at(uid, P::ELASTIC_MODULUS, 0).note));
    EXPECT_EQ(0u, str(r.at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0).note).find(dense + ", "));
  }
}
