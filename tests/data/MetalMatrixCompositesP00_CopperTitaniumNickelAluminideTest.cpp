// SUPREMEX 225XF, the copper, titanium, Ti3Al panel, NiAl-AlN and W-ZrC
// composites (zDefineMetalMatrixCompositesP02): seven groups behind six
// separators, the mended SUPREMEX 225XF expansion coefficient, the
// expansion relations of the copper composites and the compositions built
// for the NiAl-AlN records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/MetalMatrixCompositesP00_Support.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForSinglePointData.h"

namespace {

using namespace mmc00;

const Composites& composites() {
  static const Composites c(2, 2, 25, 29);
  return c;
}

constexpr long XF225 = 15087, CU_FIBER = 1670, CU_GRAPHITE10 = 15192, CU_GRAPHITE90 = 15193, CU_CNT = 15584,
               TI_TIC = 1673, W_ZRC = 1681;

}  // namespace

TEST(MetalMatrixCompositesP02, SevenGroupsBehindSixSeparators) {
  const Composites& r = composites();
  EXPECT_EQ(r.start() + 29, r.end());
  EXPECT_EQ(-1, r.materials()[(FXint)r.end()].getUniqueID());
  const long ids[] = {XF225, -1,   CU_FIBER, CU_GRAPHITE10, CU_GRAPHITE90, -1,   CU_CNT, -1,   17493, 17494,
                      17495, 17496, 17497,   1671,          1672,          1673, -1,     1674, 1675,  1676,
                      1677,  -1,    9664,    1678,          1679,          1680, 817,    -1,   W_ZRC};
  const int sets[] = {22, 0, 2, 3, 3, 0, 16, 0, 1, 2, 1, 2, 2, 2, 2, 2, 0, 1, 1, 1, 1, 0, 2, 2, 2, 2, 2, 0, 3};
  for (int i = 0; i < 29; ++i) {
    const Material& m = r.record(i);
    if (ids[i] == -1) {
      expectBareSeparator(m);
      continue;
    }
    EXPECT_EQ(sets[i], countSets(m).all()) << ids[i];
    if (ids[i] == CU_CNT) {
      EXPECT_EQ(CU_CNT, m.getUniqueID());
      EXPECT_EQ("", str(m.getComposition()));
      EXPECT_EQ(0.0, m.getMolecularWeight());
    } else if (ids[i] != XF225) {
      const bool nickelAluminide = str(m.getFullName()).find("NiAl") == 0;
      expectCompositeRecord(m, ids[i], str(m.getFullName()), nickelAluminide ? "Ni" : str(m.getElementFamily()), nickelAluminide);
      EXPECT_EQ(ids[i], m.getUniqueID());
    }
  }
  EXPECT_EQ("SUPREMEX 225XF", str(r.record(0).getFullName()));
  EXPECT_FALSE(str(r.byId(XF225).getMaterialNote()).empty());
  EXPECT_EQ("W - 30 ZrC (vol %)", str(r.record(28).getFullName()));
  EXPECT_EQ("1681|24|0|-1", str(r.at(W_ZRC, P::DENSITY, 0).getDatasetUniqueIdentifierStr()));
  EXPECT_EQ("1670|3|1|0", str(r.at(CU_FIBER, P::ELASTIC_MODULUS, 1, 0).getDatasetUniqueIdentifierStr()));
}

// The NiAl-AlN compositions open with their volume-percent text and carry
// the molecular weight of NiAl with the AlN the name gives, falling as the
// lighter AlN rises.
TEST(MetalMatrixCompositesP02, NickelAluminideCompositions) {
  const Composites& r = composites();
  const long ids[] = {9664, 1678, 1679, 1680, 817};
  const char* lead[] = {"1", "5", "10", "20", "30"};
  const double nickel[] = {98.85, 94.27, 88.62, 77.59, 66.88};
  const double* w = ElementTest::atomicWeights();
  double last = 1e9;
  for (int i = 0; i < 5; ++i) {
    const Material& m = r.byId(ids[i]);
    EXPECT_EQ(0u, str(m.getComposition()).find(std::string("bal. NiAl, ") + lead[i] + " AlN (vol %) or ")) << ids[i];
    const double x = nickel[i] / 100;
    const double mw = x * (w[27] + w[12]) + (1 - x) * (w[12] + w[6]);
    EXPECT_NEAR(mw, m.getMolecularWeight(), 0.01) << ids[i];
    EXPECT_LT(m.getMolecularWeight(), last);
    last = m.getMolecularWeight();
    EXPECT_EQ("Ni", str(m.getElementFamily()));
  }
}

// The source gives SUPREMEX 225XF the 217XG grade's CTE text; stored is the
// slope of its own linear expansion, which is zero at 293 K.
TEST(MetalMatrixCompositesP02, SupremexExpansionCoefficientIsItsOwnSlope) {
  const Composites& r = composites();
  const BlockOfData& dll = r.at(XF225, P::DL_L, 0);
  const BlockOfData& cte = r.at(XF225, P::CTE, 0);
  EXPECT_NEAR(0.0, valueAt(dll, P::DL_L, 293.0), 1e-11);
  for (double T : {293.0, 400.0, 573.16})
    EXPECT_NEAR((valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02, valueAt(cte, P::CTE, T), 1e-11)
        << T;
  EXPECT_NE("1.34160611E-08x + 1.33345831E-05", str(cte.getEquation(0)));
  expectDensityFromExpansion(r.at(XF225, P::DENSITY, 0), dll, 293.0, 1e-4);
  EXPECT_NEAR(0.848 * ConstantsForSinglePointData::JOULES_TO_CALS,
              valueAt(r.at(XF225, P::SPECIFIC_HEAT, 0), P::SPECIFIC_HEAT, 293.15), 1e-9);
  for (int q = 0; q < 3; ++q)
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& d = r.at(XF225, P::COMP_TRUE_STRESS_STRAIN, q, o);
      EXPECT_EQ(1000.0 * (q + 1), d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(o == 0 ? 298.15 : o == 1 ? 373.15 : 473.15, d.getRefTemperatureK());
      EXPECT_EQ(0.0, d.getTemperature(0));
    }
}

// The copper composites' expansion sets follow one another: the mean
// coefficient from dL/L (graphite powders), dL/L from the mean coefficient
// (nanotubes), the CTE the slope of dL/L and the density from dL/L.
TEST(MetalMatrixCompositesP02, CopperCompositeExpansion) {
  const Composites& r = composites();
  for (long uid : {CU_GRAPHITE10, CU_GRAPHITE90}) {
    expectExpansionFromMean(r.at(uid, P::DL_L, 0), r.at(uid, P::CTE, 0), r.at(uid, P::MTE, 0), 293.0);
    EXPECT_EQ(str(r.at(uid, P::DL_L, 0).note) + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DL_L),
              str(r.at(uid, P::MTE, 0).note));
  }
  for (int o : {0, 1}) {
    SCOPED_TRACE(o);
    const BlockOfData& dll = r.at(CU_CNT, P::DL_L, 0, o);
    const BlockOfData& mte = r.at(CU_CNT, P::MTE, 0, o);
    const BlockOfData& cte = r.at(CU_CNT, P::CTE, 0, o);
    for (double T : {250.0, 300.0, 400.0}) {
      EXPECT_NEAR(valueAt(mte, P::MTE, T) * (T - 293), valueAt(dll, P::DL_L, T), 3e-6) << T;
      EXPECT_NEAR((valueAt(dll, P::DL_L, T + 0.01) - valueAt(dll, P::DL_L, T - 0.01)) / 0.02, valueAt(cte, P::CTE, T), 1e-10)
          << T;
    }
    expectDensityFromExpansion(r.at(CU_CNT, P::DENSITY, 0, o), dll, 293.0, 1e-4);
    DataTest::forEachDataSet(r.byId(CU_CNT), [](int p, int, int, const BlockOfData& d) {
      EXPECT_FALSE(str(d.getComposition()).empty()) << p;
      EXPECT_EQ("966", str(d.getAddEditHistoryVersionStr())) << p;
    });
  }
  EXPECT_EQ(6.0, r.at(CU_CNT, P::THERMAL_CONDUCTIVITY, 0, 0).getTemperature(0));
}

// Every multi-segment fit joins (the Ti-6Al-4V / TiC modulus holds 106 GPa
// from 673 to 773 K); moduli fall with temperature.
TEST(MetalMatrixCompositesP02, FitsJoinAndModuliFall) {
  const Composites& r = composites();
  for (int i = 0; i < 29; ++i)
    DataTest::forEachDataSet(r.record(i), [&](int p, int q, int o, const BlockOfData& d) {
      for (int k = 1; k < d.getNumOfEqu(); ++k) {
        const double x = d.getTemperature(k);
        const double a = DataTest::polynomialValue(d.getEquation(k - 1), x), b = DataTest::polynomialValue(d.getEquation(k), x);
        EXPECT_NEAR(a, b, 0.03 + 1e-3 * std::fabs(a)) << r.record(i).getUniqueID() << "|" << p << "|" << q << "|" << o << " at " << x;
      }
      if (p == P::ELASTIC_MODULUS && !d.isSinglePointData()) {
        EXPECT_LT(valueAt(d, p, d.getTemperature(d.getNumOfEqu())), valueAt(d, p, d.getTemperature(0)))
            << r.record(i).getUniqueID();
      }
    });
  EXPECT_EQ("106.0E+00", str(r.at(TI_TIC, P::ELASTIC_MODULUS, 0).getEquation(1)));
  EXPECT_NEAR(106.0, valueAt(r.at(TI_TIC, P::ELASTIC_MODULUS, 0), P::ELASTIC_MODULUS, 720.0), 1e-9);
}
