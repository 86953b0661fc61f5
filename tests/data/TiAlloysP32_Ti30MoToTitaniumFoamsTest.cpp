// zDefineTiAlloysP32: Ti - 30 Mo, the Ti-Sn and Ti-Zr series, the gamma
// titanium aluminides, the Ti-V series, Ti37Zr42Ni21 and the freeze cast
// foams: the records and separators and the keys of their data sets, the
// version codes and reference temperatures, the built compositions, the
// resistivities stored twice, Ti - 30 Mo's conditions and creep rates, the
// aluminide's thermal data held together and the foams' strengths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/DefinePropNames.h"
#include "data/TiAlloysTestSupport.h"
#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"

namespace {

using namespace TiAlloysTest;
using P = DefinePropNames;
using FeAlloysTest::valueAt;

constexpr long TI30MO = 18991, TNB = 9535, TITA = 9536, TIZRNI = 17399;
const long TISN[] = {9053, 9054, 9055, 9056, 9057}, TIZR[] = {9058, 9059, 9060}, TIV[] = {16203, 16204, 16205};
const long FOAMS[] = {15089, 15090, 15091};
const Titanium& ti() { return classRun(32, 96, 25); }

// The class's records: see RecordRow.
const RecordRow ROWS[] = {
    {-1, "-----", "Ti", "", "", 0, 0, 0, 0},
    {TI30MO, "Ti - 30 Mo (wt %)", "Ti", "", "70 Ti, 30 Mo (wt %) or ", 2037.15, 2148.15, 28, 1},
    {-1, "-----", "Ti", "", "", 0, 0, 0, 0},
    {9053, "Ti - 2 Sn (wt %)", "Ti", "", "98 Ti, 2 Sn (wt %) or ", 1933.15, 1937.15, 2, 1},
    {9054, "Ti - 3 Sn (wt %)", "Ti", "", "97 Ti, 3 Sn (wt %) or ", 1932.15, 1936.15, 2, 1},
    {9055, "Ti - 5 Sn (wt %)", "Ti", "", "95 Ti, 5 Sn (wt %) or ", 1931.15, 1935.15, 2, 1},
    {9056, "Ti - 6 Sn (wt %)", "Ti", "", "94 Ti, 6 Sn (wt %) or ", 1930.65, 1934.65, 2, 1},
    {9057, "Ti - 8 Sn (wt %)", "Ti", "", "92 Ti, 8 Sn (wt %) or ", 1930.15, 1934.15, 2, 1},
    {-1, "-----", "Ti", "", "", 0, 0, 0, 0},
    {9058, "Ti - 10 Zr (wt %)", "Ti", "", "90 Ti, 10 Zr (wt %) or ", 1915.15, 1922.15, 6, 1},
    {9059, "Ti - 30 Zr (wt %)", "Ti", "", "70 Ti, 30 Zr (wt %) or ", 1860.15, 1871.15, 6, 1},
    {9060, "Ti - 50 Zr (wt %)", "Ti Zr", "", "50 Ti, 50 Zr (wt %) or ", 1827.15, 1838.15, 6, 1},
    {-1, "-----", "Ti", "", "", 0, 0, 0, 0},
    {TNB, "Ti - 30 Al - 18 Nb (wt %)", "Ti", "TiAl TiAlNb", "52 Ti, 30 Al, 18 Nb (wt %) or ", 0, 0, 14, 0},
    {TITA, "Ti - 25 Al - 30 Ta (wt %)", "Ti", "", "45 Ti, 25 Al, 30 Ta (wt %) or ", 0, 0, 1, 0},
    {-1, "-----", "Ti", "", "", 0, 0, 0, 0},
    {16203, "Ti - 13.2 V (wt %)", "Ti", "", "86.8 Ti, 13.2 V (wt %) or ", 1910, 1913, 1, 0},
    {16204, "Ti - 26.2 V (wt %)", "Ti", "", "73.8 Ti, 26.2 V (wt %) or ", 1890, 1893, 1, 0},
    {16205, "Ti - 32.4 V (wt %)", "Ti", "", "67.6 Ti, 32.4 V (wt %) or ", 1880, 1881, 1, 0},
    {-1, "-----", "Ti", "", "", 0, 0, 0, 0},
    {TIZRNI, "CC(Ti37Zr42Ni21)CC", "Ti Zr Ni", "Quasicrystals Zr42Ti37Ni21", "", 0, 1071, 2, 2},
    {-1, "-----", "Ti", "", "", 0, 0, 0, 0},
    {15089, "freeze cast Ti foam (51% porosity)", "Ti", "", "bal. Ti (wt %)", 0, 0, 1, 4},
    {15090, "freeze cast Ti foam (63% porosity)", "Ti", "", "bal. Ti (wt %)", 0, 0, 3, 4},
    {15091, "freeze cast Ti foam (68% porosity)", "Ti", "", "bal. Ti (wt %)", 0, 0, 1, 4},
};

TEST(TiAlloysP32, AppendsEighteenMaterialsAndSevenSeparators) {
  expectRecordRows(ti(), ROWS);
  for (int i = 0; i < 25; ++i) {
    expectDesignations(ti().record(i), {});
    if (i != 20) {
      EXPECT_EQ(0, ti().record(i).getMolecularWeight()) << i;
    }
  }
  // The quasicrystal alloy's composition carries its molar mass.
  const Material& tizrni = ti().record(20);
  EXPECT_NE(std::string::npos, str(tizrni.getComposition()).find("37 Ti, 42 Zr, 21 Ni (at %), MW = "));
  EXPECT_NEAR(0.37 * 47.867 + 0.42 * 91.224 + 0.21 * 58.693, tizrni.getMolecularWeight() / 100, 0.01);
}

TEST(TiAlloysP32, SetsByPropertyPhaseAndOrientation) {
  const std::vector<int> none, one{0};
  std::vector<RecordSlots> rows;
  rows.push_back({TI30MO, P::DENSITY, 0, true, none});
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION})
    for (int ph = 0; ph < 5; ++ph) rows.push_back({TI30MO, p, ph, true, none});
  for (int ph = 0; ph < 6; ++ph) rows.push_back({TI30MO, P::ELASTIC_MODULUS, ph, true, none});
  for (int ph = 0; ph < 4; ++ph) rows.push_back({TI30MO, P::STRESS_RUPTURE, ph, ph > 0, ph == 0 ? one : none});
  for (int ph = 0; ph < 3; ++ph) rows.push_back({TI30MO, P::CREEP_RATE, ph, false, one});
  for (long uid : TISN)
    for (int p : {P::DENSITY, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
      rows.push_back({uid, p, 0, true, none});
  for (long uid : TIZR)
    for (int p : {P::DENSITY, P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS,
                  P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY})
      rows.push_back({uid, p, 0, true, none});
  for (int p : {P::MTE, P::DL_L, P::DENSITY, P::CTE})
    for (int ph = 0; ph < 2; ++ph) rows.push_back({TNB, p, ph, true, none});
  for (int p : {P::SPECIFIC_HEAT, P::THERMAL_DIFFUSIVITY, P::THERMAL_CONDUCTIVITY, P::ELECTRICAL_RESISTIVITY,
                P::ELECTRICAL_CONDUCTIVITY})
    rows.push_back({TNB, p, 0, true, none});
  rows.push_back({TNB, P::SURFACE_TENSION, 1, true, none});
  rows.push_back({TITA, P::SURFACE_TENSION, 1, true, none});
  for (long uid : TIV) rows.push_back({uid, P::SURFACE_TENSION, 1, true, none});
  for (int ph = 0; ph < 2; ++ph) rows.push_back({TIZRNI, P::DENSITY, ph, true, none});
  for (int p : {P::VISCOSITY, P::SURFACE_TENSION}) rows.push_back({TIZRNI, p, 1, true, none});
  for (long uid : FOAMS) {
    for (int p : {P::DENSITY, P::ELASTIC_MODULUS, P::COMPRESSIVE_STRENGTH, P::COMP_YIELD_STRENGTH})
      rows.push_back({uid, p, 0, true, none});
    for (int ph = 0; ph < 3; ++ph)
      rows.push_back({uid, P::COMP_TRUE_STRESS_STRAIN, ph, false, ph == 0 || uid == FOAMS[1] ? one : none});
  }
  EXPECT_EQ(104, expectSetSlots(ti(), 0, rows));
}

// "994" on Ti - 30 Mo, "982" on the aluminide's project data, "974" on the
// Ti-V surface tensions, "988" on Ti37Zr42Ni21 and "956" on the foams, the
// usual code elsewhere; the test temperatures of the labels, converted from
// F or C at load, Ti - 30 Mo's phase-level rupture curves at 1000 F as
// well, and the aluminide's liquid expansion referred to 1846 K.
TEST(TiAlloysP32, VersionsAndReferenceTemperatures) {
  const int tested = expectVersionsAndTestedLabels(
      ti(), ROWS,
      [](long uid, int p, int, int) -> std::string {
        if (uid == TI30MO) return "994";
        if (uid == TNB) return p == P::SURFACE_TENSION ? "948" : "982";
        if (uid == TIV[0] || uid == TIV[1] || uid == TIV[2]) return "974";
        if (uid == TIZRNI) return "988";
        return uid >= FOAMS[0] && uid <= FOAMS[2] ? "956" : "948";
      },
      [](long uid, int p, int q, const BlockOfData&) {
        if (uid == TI30MO && p == P::STRESS_RUPTURE) return (1000 - 32) / 1.8 + 273.15;
        if (uid == TNB && (p == P::DL_L || p == P::MTE)) return q == 1 ? 1846.0 : 293.0;
        return -1.0;
      });
  EXPECT_EQ(9, tested);
  EXPECT_NEAR(810.9277777777778, ti().at(TI30MO, P::STRESS_RUPTURE, 1).getRefTemperatureK(), 1e-9);
}

// The resistivities stored twice: each conductivity the resistivity's
// curve with the reciprocal remark.
TEST(TiAlloysP32, ResistivitiesStoredTwice) {
  std::vector<long> uids(std::begin(TISN), std::end(TISN));
  uids.insert(uids.end(), std::begin(TIZR), std::end(TIZR));
  uids.push_back(TNB);
  for (long uid : uids) {
    SCOPED_TRACE(uid);
    const BlockOfData& rho = ti().at(uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& sigma = ti().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    FeAlloysTest::expectSameCurve(rho, sigma);
    const std::string reciprocal = str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY);
    EXPECT_EQ(str(rho.note).empty() ? reciprocal : str(rho.note) + ", " + reciprocal, str(sigma.note));
  }
  for (long uid : TISN) EXPECT_EQ("", str(ti().at(uid, P::DENSITY, 0).getReference()));
}

// Ti - 30 Mo: the tested batch on every curve, the strain rate on the
// tensile sets; yield below tensile strength in each condition, the cold
// worked bar above the as-forged one; the creep-rate lines over their
// points.
TEST(TiAlloysP32, Ti30MoConditionsAndCreepRates) {
  const int UTS = P::ULTIMATE_TENSILE_STRENGTH, YS = P::YIELD_STRENGTH;
  const std::string batch = "70.42 Ti, 29.58 Mo (wt %) or ";
  int tested = 0;
  DataTest::forEachDataSet(ti().byId(TI30MO), [&](int p, int, int, const BlockOfData& d) {
    if (d.isSinglePointData()) return;
    ++tested;
    EXPECT_EQ(0u, str(d.getComposition()).find(batch)) << p << ": " << str(d.getComposition());
    const bool tensile = p == UTS || p == YS || p == P::PERCENT_ELONGATION;
    EXPECT_EQ(tensile ? 0.000833 : ConstantsForCreepFatigueData::UNKNOWN_VALUE,
              d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz())
        << p;
  });
  EXPECT_EQ(28, tested);
  for (double T = 588; T <= 811; T += 22.3) {
    for (int ph = 0; ph < 5; ++ph)
      EXPECT_LT(valueAt(ti().at(TI30MO, YS, ph), YS, T), valueAt(ti().at(TI30MO, UTS, ph), UTS, T)) << ph << " " << T;
    EXPECT_GT(valueAt(ti().at(TI30MO, UTS, 4), UTS, T), valueAt(ti().at(TI30MO, UTS, 0), UTS, T)) << T;
  }
  expectCreepRateLineFitsItsPoints(ti(), TI30MO, 0, 3, 0);
  expectCreepRateLineFitsItsPoints(ti(), TI30MO, 0, 2, 1);
  expectCreepRateLineFitsItsPoints(ti(), TI30MO, 0, 5, 2);
}

// The aluminide: dL/L the quoted mean coefficient times the rise, the
// coefficient its slope, the density from dL/L; the liquid's expansion
// from its density; the conductivity 4.184 cp density diffusivity.
TEST(TiAlloysP32, AluminideThermalDataHoldTogether) {
  for (double T = 300; T <= 1573; T += 19.7) {
    const double e = valueAt(ti().at(TNB, P::DL_L, 0), P::DL_L, T);
    EXPECT_NEAR(valueAt(ti().at(TNB, P::MTE, 0), P::MTE, T) * (T - 293), e, 2e-7) << T;
    EXPECT_NEAR(4.15 / std::pow(1 + e, 3), valueAt(ti().at(TNB, P::DENSITY, 0), P::DENSITY, T), 0.001) << T;
    if (T <= 1173) {
      const double slope = (valueAt(ti().at(TNB, P::DL_L, 0), P::DL_L, T + 0.01) -
                            valueAt(ti().at(TNB, P::DL_L, 0), P::DL_L, T - 0.01)) /
                           0.02;
      EXPECT_NEAR(slope, valueAt(ti().at(TNB, P::CTE, 0), P::CTE, T), 1e-4 * slope) << T;
    }
  }
  const BlockOfData& liquid = ti().at(TNB, P::DENSITY, 1);
  for (double T = 1583; T <= 1948; T += 18.25) {
    const double e = valueAt(ti().at(TNB, P::DL_L, 1), P::DL_L, T);
    EXPECT_NEAR(std::cbrt(valueAt(liquid, P::DENSITY, 1846) / valueAt(liquid, P::DENSITY, T)) - 1, e, 1e-6) << T;
  }
  for (double T = 673; T <= 1573; T += 45) {
    const double k = 4.184 * valueAt(ti().at(TNB, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, T) *
                     valueAt(ti().at(TNB, P::DENSITY, 0), P::DENSITY, T) *
                     valueAt(ti().at(TNB, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, T);
    EXPECT_NEAR(k, valueAt(ti().at(TNB, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T), 0.002 * k) << T;
  }
  EXPECT_EQ("", str(ti().at(TNB, P::SURFACE_TENSION, 1).getComposition()));
  EXPECT_NE(std::string::npos, str(ti().at(TNB, P::MTE, 0).getComposition()).find(" Ti, 45.5 Al, 8 Nb (at %)"));
}

// The foams: strength and modulus falling with the porosity, the first
// curve's note opening with the strengths the foam's single values store,
// every curve at the rate its phase names.
TEST(TiAlloysP32, FoamsByPorosity) {
  for (int i = 1; i < 3; ++i)
    for (int p : {P::DENSITY, P::ELASTIC_MODULUS, P::COMPRESSIVE_STRENGTH, P::COMP_YIELD_STRENGTH})
      EXPECT_LT(valueAt(ti().at(FOAMS[i], p, 0), p, 293.15), valueAt(ti().at(FOAMS[i - 1], p, 0), p, 293.15)) << i;
  const double rates[] = {0.001, 0.01, 0.5};
  for (long uid : FOAMS) {
    const std::string note = str(ti().at(uid, P::COMP_TRUE_STRESS_STRAIN, 0, 0).note);
    EXPECT_NEAR(valueAt(ti().at(uid, P::COMPRESSIVE_STRENGTH, 0), P::COMPRESSIVE_STRENGTH, 293.15),
                noteValue(note, "UTS"), 1e-9);
    EXPECT_NEAR(valueAt(ti().at(uid, P::COMP_YIELD_STRENGTH, 0), P::COMP_YIELD_STRENGTH, 293.15), noteValue(note, "YS"),
                1e-9);
    for (int ph = 0; ph < 3; ++ph) {
      const BlockOfData* d = ti().find(uid, P::COMP_TRUE_STRESS_STRAIN, ph, 0);
      if (d) {
        EXPECT_EQ(rates[ph], d->getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      }
    }
  }
}

}  // namespace
