// The lead-free tin solders (zDefineSoldersEtcP03): the separator that opens
// the group and the four materials in load order, the sets each holds, the
// strain-rate numbering of the SAC305 wire and tin-silver data, the expansion
// taken from one named source for both tin-silver grades, and the rupture
// curves with their Larson-Miller master curve.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/SoldersTestSupport.h"
#include "model/Orientation.h"
#include "notes/ConstantsForCreepFatigueData.h"

namespace {

using namespace SoldersTest;
using P = DefinePropNames;

const Solders& s() { return leadFree(); }

constexpr int AG = 46, CU = 28, SB = 50;

TEST(SoldersP03_LeadFree, ASeparatorThenFourMaterials) {
  EXPECT_EQ(s().start() + 5, s().end());
  EXPECT_EQ(-1, s().materials()[(FXint)s().end()].getUniqueID());
  expectSeparator(s().record(0), "");
  const struct {
    long uid;
    const char* name;
    std::vector<Amount> composition;
    const char* uns;
    const char* note;
    double tsol, tliq;
    int curves, singles;
  } rows[] = {
      {2744, "Sn - 2.5 Ag - 0.8 Cu - 0.5 Sb (wt %) (Castin)", {{SN, 96.2}, {AG, 2.5}, {CU, 0.8}, {SB, 0.5}}, "", "", 0, 0, 6, 0},
      {14610, "Sn - 3 Ag - 0.5 Cu (wt %) (SAC305)", {{SN, 96.5}, {AG, 3}, {CU, 0.5}}, "", "", 0, 488.15, 20, 1},
      {2745, "Sn - 3.5 Ag (wt %)", {{SN, 96.5}, {AG, 3.5}}, "L13965", "eutectic composition", 494.15, 494.15, 45, 0},
      {2746, "Sn - 4 Ag (wt %)", {{SN, 96}, {AG, 4}}, "", "", 494.15, 503.15, 19, 0},
  };
  int curves = 0;
  for (int i = 0; i < 4; ++i) {
    const auto& r = rows[i];
    SCOPED_TRACE(r.name);
    const Material& m = s().record(i + 1);
    EXPECT_EQ(r.uid, m.getUniqueID());
    EXPECT_EQ(r.name, str(m.getFullName()));
    EXPECT_EQ("Sn", str(m.getElementFamily()));
    EXPECT_EQ(byWeight(r.composition), str(m.getComposition()));
    EXPECT_EQ(r.uns, str(m.getMaterialStandard(MaterialStandardsEnums::UNS)));
    EXPECT_EQ(r.note, str(m.getMaterialNote()));
    EXPECT_EQ(r.tsol, m.getTsol());
    EXPECT_EQ(r.tliq, m.getTliq());
    EXPECT_EQ(r.curves, countSets(m).curves);
    EXPECT_EQ(r.singles, countSets(m).singles);
    curves += countSets(m).curves;
  }
  EXPECT_EQ(90, curves);
}

TEST(SoldersP03_LeadFree, TheWireDensityIsASingleValue) {
  const BlockOfData& d = s().at(14610, P::DENSITY, 0);
  EXPECT_TRUE(d.isSinglePointData());
  EXPECT_NEAR(7.35, DataChecker::value(d, P::DENSITY, 293.15), 1e-9);
  EXPECT_EQ("14610|24|0|-1", str(d.getDatasetUniqueIdentifierStr()));
}

// The wire's strength, yield and elongation: one orientation per strain
// rate, the rate as metadata; its stress-strain curves take the rate as
// phase instead.
TEST(SoldersP03_LeadFree, WireRatesNumberTheOrientations) {
  const char* const labels[] = {"1.5^-5", "1.5^-4", "1.5^-3", "1.5^-2", "1.5^-1"};
  const double rates[] = {1.5e-5, 1.5e-4, 1.5e-3, 1.5e-2, 0.15};
  for (int o = 0; o < 5; ++o) {
    for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::YIELD_STRENGTH, P::PERCENT_ELONGATION}) {
      EXPECT_EQ(std::string("EE(") + labels[o] + ")EE/s strain rate", s().orientationLabel(14610, p, 0, o));
      EXPECT_EQ(rates[o], s().at(14610, p, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    }
    EXPECT_EQ(std::string("LL(2 mm)LL diameter solder wire, EE(") + labels[o] + ")EE/s strain rate",
              s().phaseLabel(14610, P::TRUE_STRESS_TRUE_STRAIN, o));
    EXPECT_DOUBLE_EQ(298.15, s().at(14610, P::TRUE_STRESS_TRUE_STRAIN, o, 0).getRefTemperatureK());
  }
  EXPECT_EQ("LL(2 mm)LL diameter solder wire", s().phaseLabel(14610, P::ULTIMATE_TENSILE_STRENGTH, 0));
}

// Four segments; the last is a constant from 423 K on.
TEST(SoldersP03_LeadFree, TheWireTensileCurveEndsInAConstant) {
  const BlockOfData& d = s().at(14610, P::ULTIMATE_TENSILE_STRENGTH, 0, 1);
  ASSERT_EQ(4, d.getNumOfEqu());
  const double x[] = {293, 323, 373, 423, 473.16};
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(x[k], d.getTemperature(k));
  EXPECT_EQ(std::string::npos, str(d.getEquation(3)).find('x'));
  EXPECT_DOUBLE_EQ(DataChecker::value(d, P::ULTIMATE_TENSILE_STRENGTH, 430), DataChecker::value(d, P::ULTIMATE_TENSILE_STRENGTH, 470));
}

// The solid expansion of both tin-silver grades is one named source's, on
// its named range, measured on one tested alloy.
TEST(SoldersP03_LeadFree, BothTinSilverGradesShareTheNamedExpansion) {
  for (int p : {P::DL_L, P::CTE, P::MTE, P::DENSITY}) {
    SCOPED_TRACE(p);
    const BlockOfData& a = s().at(2745, p, 0);
    const BlockOfData& b = s().at(2746, p, 0);
    EXPECT_EQ(a.getEquation(0), b.getEquation(0));
    EXPECT_EQ(223, a.getTemperature(0));
    EXPECT_EQ(473.16, a.getTemperature(1));
    EXPECT_EQ(a.getTemperature(1), b.getTemperature(1));
    EXPECT_EQ(byWeight({{SN, 95.5}, {AG, 3.9}, {CU, 0.6}}), str(a.getComposition()));
    EXPECT_EQ(a.getComposition(), b.getComposition());
  }
  EXPECT_EQ(293, s().at(2745, P::DL_L, 0).getRefTemperatureK());
  EXPECT_EQ(507, s().at(2745, P::DL_L, 1).getRefTemperatureK());
  EXPECT_EQ(523, s().at(2746, P::MTE, 1).getRefTemperatureK());
  EXPECT_EQ(byWeight({{SN, 96.24}, {AG, 3.45}, {CU, 0.31}}), str(s().at(2746, P::DENSITY, 1).getComposition()));
  EXPECT_EQ(byWeight({{SN, 96.54}, {AG, 3.46}}), str(s().at(2746, P::VISCOSITY, 1).getComposition()));
}

TEST(SoldersP03_LeadFree, ConductivityIsTheResistivityCurveInBothPhases) {
  for (long uid : {2745L, 2746L})
    for (int q : {0, 1}) {
      const BlockOfData& rho = s().at(uid, P::ELECTRICAL_RESISTIVITY, q);
      const BlockOfData& sigma = s().at(uid, P::ELECTRICAL_CONDUCTIVITY, q);
      EXPECT_EQ(rho.getEquation(0), sigma.getEquation(0)) << uid << " " << q;
      const double T = rho.getTemperature(0);
      EXPECT_NEAR(1.0, DataChecker::value(sigma, P::ELECTRICAL_CONDUCTIVITY, T) * DataChecker::value(rho, P::ELECTRICAL_RESISTIVITY, T), 1e-9);
    }
}

// Cast tin-silver tensile sets are stored in the order 2, 3, 1, 0 of their
// rates; the extruded bar has one.
TEST(SoldersP03_LeadFree, CastTinSilverRatesAndTheExtrudedBar) {
  const double rates[] = {1e-5, 1e-4, 0.001, 0.01};
  for (int o = 0; o < 4; ++o) {
    EXPECT_EQ(rates[o], s().at(2745, P::ULTIMATE_TENSILE_STRENGTH, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(rates[o], s().at(2745, P::YIELD_STRENGTH, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  }
  EXPECT_EQ("extruded bar", s().phaseLabel(2745, P::ULTIMATE_TENSILE_STRENGTH, 1));
  EXPECT_TRUE(s().find(2745, P::ULTIMATE_TENSILE_STRENGTH, 1, 0));
  EXPECT_FALSE(s().find(2745, P::ULTIMATE_TENSILE_STRENGTH, 1, 1));
  for (int q = 0; q < 4; ++q) {
    EXPECT_DOUBLE_EQ(298.15, s().at(2745, P::TRUE_STRESS_TRUE_STRAIN, q, 0).getRefTemperatureK());
    EXPECT_DOUBLE_EQ(353.15, s().at(2745, P::TRUE_STRESS_TRUE_STRAIN, q, 1).getRefTemperatureK());
  }
}

// The timed rupture curves follow the master curve: along an isotherm the
// master curve's stress at LMP = T (5 + log10 t) / 1000 is the timed curve's.
TEST(SoldersP03_LeadFree, RuptureCurvesAgreeWithTheirMasterCurve) {
  const BlockOfData& master = s().at(2745, P::STRESS_RUPTURE, 0, 3);
  EXPECT_EQ("2745|22|0|3", str(master.getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(ConstantsForCreepFatigueData::MASTER_CURVE_TITLE.text(), s().orientationLabel(2745, P::STRESS_RUPTURE, 0, 3));
  EXPECT_EQ(EquationTypeEnums::LMP, master.getEquationType());
  const Orientation* mo = s().orientation(2745, P::STRESS_RUPTURE, 0, 3);
  ASSERT_TRUE(mo);
  EXPECT_EQ(5.0, mo->getLMP_Constant());
  EXPECT_EQ(293, mo->getLMP_MinT());
  EXPECT_EQ(384, mo->getLMP_MaxT());
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& d = s().at(2745, P::STRESS_RUPTURE, 0, o);
    EXPECT_EQ("2745|22|0|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
    const double T = d.getRefTemperatureK();
    for (double t : {d.getTemperature(0), 100.0, d.getTemperature(1)}) {
      const double lmp = T * (5 + std::log10(t)) / 1000;
      if (lmp < master.getTemperature(0) || lmp > master.getTemperature(1)) continue;
      EXPECT_NEAR(DataChecker::value(master, P::STRESS_RUPTURE, lmp), DataChecker::value(d, P::STRESS_RUPTURE, t),
                  0.06 * DataChecker::value(d, P::STRESS_RUPTURE, t)) << o << " at " << t << " h";
    }
  }
}

}  // namespace
