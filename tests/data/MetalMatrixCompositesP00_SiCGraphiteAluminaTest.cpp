// The SiC, graphite and alumina reinforced aluminium composites and the
// SUPREMEX grades (zDefineMetalMatrixCompositesP01): records and set
// counts, moduli from E and v, the SUPREMEX thermal sets, and the test
// conditions of the stress-strain curves.
#include <gtest/gtest.h>

#include <string>

#include "data/MetalMatrixCompositesP00_Support.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"
#include "notes/ConstantsForStressStrainData.h"

namespace {

using namespace mmc00;

const Composites& composites() {
  static const Composites c(1, 1, 25, 8);
  return c;
}

constexpr long AL2124 = 1665, AL7090 = 1666, AL8090 = 1667, GRAPHITE = 1668, ALUMINA = 1669, XG217 = 15085,
               XE225 = 15086;

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TEST(MetalMatrixCompositesP01, RecordsAndSets) {
  const Composites& r = composites();
  EXPECT_EQ(r.start() + 8, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  expectBareSeparator(r.record(5));
  const struct {
    int at;
    long uid;
    const char* name;
    const char* family;
    int curves, singles;
  } rows[] = {{0, AL2124, "2124 Al - 20 vol % SiC", "Al Si C", 6, 1},
              {1, AL7090, "7090 Al - 25 vol % SiC", "Al Si C", 6, 1},
              {2, AL8090, "8090 Al - 15 vol % SiC", "Al Si C", 2, 0},
              {3, GRAPHITE, "6061 Al - 43 vol % graphite", "Al C", 3, 1},
              {4, ALUMINA, "2014 Al - 15 vol % CC(Al2O3)CC", "Al", 12, 0},
              {6, XG217, "SUPREMEX 217XG", "Al", 13, 9},
              {7, XE225, "SUPREMEX 225XE", "Al", 13, 9}};
  for (const auto& row : rows) {
    const Material& m = r.record(row.at);
    if (row.uid < 15000) {
      expectCompositeRecord(m, row.uid, row.name, row.family);
    } else {
      EXPECT_EQ(row.uid, m.getUniqueID());
      EXPECT_EQ(row.family, str(m.getElementFamily()));
      EXPECT_FALSE(str(m.getMaterialNote()).empty());
      EXPECT_EQ(0.0, m.getMolecularWeight());
    }
    EXPECT_EQ(row.curves, countSets(m).curves) << row.name;
    EXPECT_EQ(row.singles, countSets(m).singles) << row.name;
    DataTest::forEachDataSet(m, [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(row.uid < 15000 ? "948" : "956", str(d.getAddEditHistoryVersionStr())) << row.name << " " << p;
    });
  }
  EXPECT_EQ("1665|24|0|-1", str(r.at(AL2124, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
}

// The shear and bulk curves of the whisker and particle composites are
// straight lines through E / (2 (1 + v)) and E / (3 (1 - 2 v)) of their
// modulus and ratio curves, within 3 % where the modulus curve bends; the
// SUPREMEX single values within their rounding.
TEST(MetalMatrixCompositesP01, ModuliFromEAndV) {
  const Composites& r = composites();
  for (long uid : {AL2124, AL7090}) {
    for (double T : {293.0, 380.0, 477.61}) {
      const double E = valueAt(r.at(uid, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, T);
      const double v = valueAt(r.at(uid, P::POISSONS_RATIO, 0), P::POISSONS_RATIO, T);
      expectModuliFromEAndV(valueAt(r.at(uid, P::SHEAR_MODULUS, 0), P::SHEAR_MODULUS, T),
                            valueAt(r.at(uid, P::BULK_MODULUS, 0), P::BULK_MODULUS, T), E, v, 0.03);
    }
    EXPECT_EQ(str(r.at(uid, P::ELASTIC_MODULUS, 0).note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_E_V),
              str(r.at(uid, P::SHEAR_MODULUS, 0).note));
  }
  for (long uid : {XG217, XE225}) {
    const auto single = [&](int p) { return valueAt(r.at(uid, p, 0), p, 293.15); };
    expectModuliFromEAndV(single(P::SHEAR_MODULUS), single(P::BULK_MODULUS), single(P::ELASTIC_MODULUS),
                          single(P::POISSONS_RATIO), 1e-3);
  }
}

// SUPREMEX: the specific heat is 0.848 J/g-K in cal/g-K, the diffusivity
// k / (rho cp); dL/L is zero at 293 K and the CTE its slope; the density
// follows dL/L and the room-temperature density.
TEST(MetalMatrixCompositesP01, SupremexThermalSets) {
  const Composites& r = composites();
  const double mean293[] = {1.700e-5, 1.610e-5};
  int i = 0;
  for (long uid : {XG217, XE225}) {
    SCOPED_TRACE(uid);
    const double cp = valueAt(r.at(uid, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15);
    EXPECT_NEAR(0.848 * ConstantsForSinglePointData::JOULES_TO_CALS, cp, 1e-9);  // stored as its text
    EXPECT_NEAR(0.2027, cp, 1e-4);
    const double k = valueAt(r.at(uid, P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, 293.15);
    const double rho = valueAt(r.at(uid, P::DENSITY, 0), P::DENSITY, 293.15);
    EXPECT_NEAR(k / (rho * cp / ConstantsForSinglePointData::JOULES_TO_CALS),
                valueAt(r.at(uid, P::THERMAL_DIFFUSIVITY, 0), P::THERMAL_DIFFUSIVITY, 293.15), 1e-3);
    const BlockOfData& dll = r.at(uid, P::DL_L, 0);
    const BlockOfData& mte = r.at(uid, P::MTE, 0);
    EXPECT_NEAR(mean293[i++], valueAt(mte, P::MTE, 293.0), 5e-9);
    EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293.0), 1e-11);
    EXPECT_EQ(293.0, dll.getRefTemperatureK());
    EXPECT_EQ(293.0, mte.getRefTemperatureK());
    for (double T : {350.0, 450.0, 573.16}) {
      EXPECT_NEAR(valueAt(mte, P::MTE, T) * (T - 293), valueAt(dll, P::DL_L, T), 0.01 * valueAt(dll, P::DL_L, T)) << T;
      EXPECT_NEAR((valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02,
                  valueAt(r.at(uid, P::CTE, 0), P::CTE, T), 1e-11)
          << T;
    }
    expectDensityFromExpansion(r.at(uid, P::DENSITY, 0), dll, 293.0, 1e-4);
  }
}

// Every curve's extra value is the strain rate its labels give and its
// reference temperature the converted test temperature; the fits join
// within 0.03 MPa at their inner breakpoints.
TEST(MetalMatrixCompositesP01, StressStrainTestConditions) {
  const Composites& r = composites();
  const double rates[] = {0.001, 0.01, 0.1, 0.01, 0.001, 0.1};
  for (int q = 0; q < 2; ++q)
    for (int o = 0; o < 6; ++o) {
      const BlockOfData& d = r.at(ALUMINA, P::TRUE_STRESS_TRUE_STRAIN, q, o);
      EXPECT_EQ(rates[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz()) << q << " " << o;
      EXPECT_EQ(o < 3 ? 573.15 : 673.15, d.getRefTemperatureK()) << q << " " << o;
      const std::string note = str(d.note);
      EXPECT_EQ(q == 0 && o == 3, !endsWith(note, str(ConstantsForStressStrainData::CONVERTED_FOM_ENGG_STRESS_STRAIN)))
          << q << " " << o;
    }
  EXPECT_TRUE(endsWith(str(r.at(ALUMINA, P::TRUE_STRESS_TRUE_STRAIN, 0, 3).note), "Duralcan"));
  for (long uid : {XG217, XE225})
    for (int q = 0; q < 3; ++q)
      for (int o = 0; o < 3; ++o) {
        const BlockOfData& d = r.at(uid, P::COMP_TRUE_STRESS_STRAIN, q, o);
        EXPECT_EQ(1000.0 * (q + 1), d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(o == 0 ? 298.15 : o == 1 ? 373.15 : 473.15, d.getRefTemperatureK());
        EXPECT_EQ(2, d.getNumOfEqu());
      }
  EXPECT_EQ(1, r.at(AL8090, P::TRUE_STRESS_TRUE_STRAIN, 1, 0).getNumOfEqu());
  EXPECT_EQ(2, r.at(AL8090, P::TRUE_STRESS_TRUE_STRAIN, 0, 0).getNumOfEqu());
  for (int i = 0; i < 8; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int o, const BlockOfData& d) {
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(k - 1), x), DataTest::polynomialValue(d.getEquation(k), x), 0.03)
            << r.record(i).getUniqueID() << "|" << p << "|" << q << "|" << o << " at " << x;
      }
    });
}
