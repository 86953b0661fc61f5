// The first chloride part (zDefineSaltsChloridesP00): the separator after
// the bromides, then aluminum to cerium chloride.  Records and set counts,
// the crystal forms of aluminum and barium chloride, silver chloride's
// solid expansion, its conductivity under pressure and its elastic
// constants, boron chloride's gas, barium chloride's expansion notes and
// vapour pressure, and the melts' diffusivities.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/SaltsChloridesP00_Support.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesSalts.h"

namespace {

using namespace SaltsChloridesP00;

constexpr long ALCL3 = 3435, AGCL = 2445, BCL3 = 2154, BACL2 = 3436, BECL2 = 3990, BICL3 = 3456, CACL2 = 3437,
               CDCL2 = 3457, CECL3 = 3459;

const Salts& p00() {
  static const Salts s = chlorides(0, 10);
  return s;
}

double at(const BlockOfData& d, int p, double T) { return valueAt(d, p, T); }

}  // namespace

TEST(SaltsChloridesP00, SeparatorThenRecordsWithTheirSets) {
  const Salts& r = p00();
  EXPECT_EQ(r.start() + 10, r.end());
  const Material& separator = r.record(0);
  EXPECT_TRUE(SaltsTest::isSeparator(separator));
  EXPECT_EQ(-1, separator.getUniqueID());
  EXPECT_EQ("", str(separator.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(separator));
  const struct {
    long uid;
    int curves, singles;
    double tmp, tbp;
  } rows[] = {{ALCL3, 13, 2, 465.65, 0},    {AGCL, 29, 0, 728.15, 0},    {BCL3, 5, 0, 0, 285.65},
              {BACL2, 15, 2, 1235.15, 1835}, {BECL2, 7, 1, 672, 755},      {BICL3, 9, 1, 500, 720},
              {CACL2, 15, 0, 1055.15, 2208}, {CDCL2, 11, 0, 841.15, 1237}, {CECL3, 6, 1, 1090, 2000}};
  for (int i = 0; i < 9; ++i) {
    const Material& m = r.record(i + 1);
    SCOPED_TRACE(str(m.getFullName()));
    EXPECT_EQ(rows[i].uid, m.getUniqueID());
    EXPECT_EQ(rows[i].curves, FeAlloysTest::countSets(m).curves);
    EXPECT_EQ(rows[i].singles, FeAlloysTest::countSets(m).singles);
    EXPECT_NEAR(rows[i].tmp, m.getTmp(), 1e-9);
    EXPECT_EQ(rows[i].tbp, m.getTbp());
  }
  EXPECT_EQ("boron trichloride", str(r.byId(BCL3).getOtherNames()));
  EXPECT_EQ("critical point: $$451.9K$$ and SS(3.87 MPa)SS", str(r.byId(BCL3).getMaterialNote()));
}

// Aluminum chloride's two crystal forms are single densities at
// orientations of the solid; its vapour pressure lies over the solid and
// the melt under "entire range", rising through the triple point.
TEST(SaltsChloridesP00, AluminumChlorideFormsAndVapourPressure) {
  const Salts& r = p00();
  EXPECT_EQ("anhydrous", r.orientationLabel(ALCL3, P::DENSITY, 0, 0));
  EXPECT_EQ("hexahydrate", r.orientationLabel(ALCL3, P::DENSITY, 0, 1));
  EXPECT_NEAR(2.48, at(r.at(ALCL3, P::DENSITY, 0, 0), P::DENSITY, 293.15), 1e-9);
  EXPECT_NEAR(2.398, at(r.at(ALCL3, P::DENSITY, 0, 1), P::DENSITY, 293.15), 1e-9);
  EXPECT_EQ(PhaseOrientationNames::ENTIRE_RANGE_VP.text(), r.phaseLabel(ALCL3, P::VAPOR_PRESSURE, 0));
  const BlockOfData& vp = r.at(ALCL3, P::VAPOR_PRESSURE, 0);
  EXPECT_LT(vp.getTemperature(0), r.byId(ALCL3).getTmp());
  // About an atmosphere of sublimation at 453 K, twice that at the triple
  // point.
  EXPECT_NEAR(760, at(vp, P::VAPOR_PRESSURE, 453), 0.25 * 760);
  EXPECT_NEAR(1750, at(vp, P::VAPOR_PRESSURE, 465.6), 0.2 * 1750);
}

// Silver chloride's solid: dL/L zero at 293 K, the mean coefficient
// (dL/L) / (T - 293), the coefficient its slope, the density 5.56 g/cm3
// over (1 + dL/L)^3; the heat capacities stored before the specific heats.
TEST(SaltsChloridesP00, SilverChlorideSolidExpansion) {
  const Salts& r = p00();
  const BlockOfData& dll = r.at(AGCL, P::DL_L, 0);
  EXPECT_NEAR(0.0, at(dll, P::DL_L, 293), 1e-9);
  for (double T = 130; T <= 710; T += 40) {
    SCOPED_TRACE(T);
    const double e = at(dll, P::DL_L, T);
    if (std::fabs(T - 293) > 1) { EXPECT_NEAR(e / (T - 293), at(r.at(AGCL, P::MTE, 0), P::MTE, T), 1e-9); }
    const double slope = at(dll, P::DL_L, T + 0.5) - at(dll, P::DL_L, T - 0.5);
    EXPECT_NEAR(slope, at(r.at(AGCL, P::CTE, 0), P::CTE, T), 1e-9);
    EXPECT_NEAR(5.56 / std::pow(1 + e, 3), at(r.at(AGCL, P::DENSITY, 0), P::DENSITY, T), 1e-4);
  }
  SaltsTest::expectSpecificHeatsPerGram(r.byId(AGCL));
}

// The conductivity at atmospheric pressure and at 0.5 to 2 GPa, rising with
// pressure; the pressure sets' notes say they rest on two temperatures.
TEST(SaltsChloridesP00, SilverChlorideConductivityUnderPressure) {
  const Salts& r = p00();
  EXPECT_EQ(nullptr, r.find(AGCL, P::THERMAL_CONDUCTIVITY, 0));
  for (double T : {240.0, 270.0, 296.0}) {
    double before = 0;
    for (int o = 0; o < 5; ++o) {
      const BlockOfData& d = r.at(AGCL, P::THERMAL_CONDUCTIVITY, 0, o);
      const double k = at(d, P::THERMAL_CONDUCTIVITY, T);
      EXPECT_GT(k, before) << o << " at " << T;
      before = k;
      if (o > 0) {
        EXPECT_NE(std::string::npos, str(d.getNote()).find("data given at $$238K$$ and $$296K$$ and was interpolated"));
        EXPECT_EQ("980", str(d.getAddEditHistoryVersionStr()));
      }
    }
  }
}

// The elastic constants from 0 K: flat at the lowest temperatures, softening
// above; Poisson's ratio E / 2G - 1 of the others.
TEST(SaltsChloridesP00, SilverChlorideElasticConstants) {
  const Salts& r = p00();
  for (double T = 0; T <= 300; T += 20) {
    const double E = at(r.at(AGCL, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, T);
    const double G = at(r.at(AGCL, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T);
    EXPECT_NEAR(E / (2 * G) - 1, at(r.at(AGCL, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T), 2e-3) << T;
  }
  const BlockOfData& e = r.at(AGCL, P::ELASTIC_MODULUS, 0);
  EXPECT_NEAR(at(e, P::ELASTIC_MODULUS, 0), at(e, P::ELASTIC_MODULUS, 5), 0.002 * at(e, P::ELASTIC_MODULUS, 0));
  EXPECT_GT(at(e, P::ELASTIC_MODULUS, 100), at(e, P::ELASTIC_MODULUS, 300));
  EXPECT_NEAR(297.05, r.at(AGCL, P::REFRACTIVE_INDEX_VS_WL, 0).getRefTemperatureK(), 1e-9);
}

// Boron chloride's sets all lie at phase 2: the gas, and the ideal gas for
// its heat capacity; its vapour pressure reaches an atmosphere at the
// boiling point.
TEST(SaltsChloridesP00, BoronChlorideGas) {
  const Salts& r = p00();
  DataTest::forEachDataSet(r.byId(BCL3), [](int, int q, int, const BlockOfData&) { EXPECT_EQ(2, q); });
  EXPECT_EQ(PhaseOrientationNames::IDEAL_GAS.text(), r.phaseLabel(BCL3, P::HEAT_CAPACITY, 2));
  EXPECT_EQ(PhaseOrientationNames::GAS_PHASE.text(), r.phaseLabel(BCL3, P::VISCOSITY, 2));
  EXPECT_NEAR(760, at(r.at(BCL3, P::VAPOR_PRESSURE, 2), P::VAPOR_PRESSURE, 285.65), 0.05 * 760);
}

// Barium chloride's expansion keeps the density's remark in front of its
// note and follows the density as the others' do; its vapour pressure lies
// at phase 0, labelled "liquid".
TEST(SaltsChloridesP00, BariumChlorideExpansionAndVapourPressure) {
  const Salts& r = p00();
  const BlockOfData& rho = r.at(BACL2, P::DENSITY, 1);
  for (int p : {P::DL_L, P::MTE, P::CTE})
    EXPECT_EQ("average of 4 datasets, calculated from the density", str(r.at(BACL2, p, 1).getNote())) << p;
  const BlockOfData& dll = r.at(BACL2, P::DL_L, 1);
  for (double T = 1000; T <= 1354; T += 50) {
    const double e = std::cbrt(at(rho, P::DENSITY, 980) / at(rho, P::DENSITY, T)) - 1;
    EXPECT_NEAR(e, at(dll, P::DL_L, T), 1e-3 * e) << T;
    EXPECT_NEAR(e / (T - 980), at(r.at(BACL2, P::MTE, 1), P::MTE, T), 1e-3 * e / (T - 980)) << T;
    const double slope = at(dll, P::DL_L, T + 0.5) - at(dll, P::DL_L, T - 0.5);
    EXPECT_NEAR(slope, at(r.at(BACL2, P::CTE, 1), P::CTE, T), 1e-3 * slope) << T;
  }
  EXPECT_EQ("3436|18|0|-1", str(r.at(BACL2, P::VAPOR_PRESSURE, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ(PhaseOrientationNames::LIQUID_PHASE.text(), r.phaseLabel(BACL2, P::VAPOR_PRESSURE, 0));
  EXPECT_EQ("990", str(r.at(BACL2, P::VAPOR_PRESSURE, 0).getAddEditHistoryVersionStr()));
}

// The melts' diffusivities are k / (4.184 cp rho) of their own conductivity,
// specific heat and density (barium chloride's quoted, its heat capacity
// taken to agree), within 1 %.
TEST(SaltsChloridesP00, MeltDiffusivitiesFromTheirSets) {
  const Salts& r = p00();
  for (long uid : {BACL2, CACL2}) {
    const BlockOfData& a = r.at(uid, P::THERMAL_DIFFUSIVITY, 1);
    for (int i = 0; i <= 10; ++i) {
      const double T = a.getTemperature(0) + (a.getTemperature(1) - a.getTemperature(0)) * i / 10;
      const double expected = at(r.at(uid, P::THERMAL_CONDUCTIVITY, 1), P::THERMAL_CONDUCTIVITY, T) /
                              (4.184 * at(r.at(uid, P::SPECIFIC_HEAT, 1), P::SPECIFIC_HEAT, T) *
                               at(r.at(uid, P::DENSITY, 1), P::DENSITY, T));
      EXPECT_NEAR(expected, at(a, P::THERMAL_DIFFUSIVITY, T), 0.01 * expected) << uid << " at " << T;
    }
  }
  EXPECT_EQ(str(ReferencesSalts::NSRDS_NBS_61_PT_2_1979.str()), str(r.at(CACL2, P::THERMAL_DIFFUSIVITY, 1).getReference()));
}

TEST(SaltsChloridesP00, FamilyRecordChecks) {
  const Salts& r = p00();
  for (int i = 0; i < 10; ++i) SaltsTest::expectSaltRecord(r.record(i), {BACL2});
}
