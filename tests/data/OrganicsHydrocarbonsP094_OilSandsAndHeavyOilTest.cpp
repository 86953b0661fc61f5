// The oil sands and the crude heavy oil (zDefineOrganicsHydrocarbonsP094):
// the four sands' density and conductivity; the heavy oil and its three
// water-in-oil emulsions at atmospheric pressure, their density, the
// expansion calculated from it, the viscosity, and each emulsion's tested
// composition built on the record's own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/OrganicsHydrocarbonsP093_Support.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p093;

const Fluids& r() { return nextRun(); }

// Name and bitumen (wt %) of each sand, its mixture the conductivity's note names.
const struct {
  const char* name;
  const char* bitumen;
  const char* mixture;
} SANDS[] = {{"Oil sands (7.5% bitumen)", "7.5", "artificial"},
             {"Oil sands (12.1% bitumen)", "12.1", "artificial"},
             {"Oil sands (15.5% bitumen)", "15.5", "natural"},
             {"Oil sands (18% bitumen)", "18", "natural"}};

// The same density, with no note or reference, and the conductivity from
// 293 K to 393.16 K, noted with the mixture, in the default version.
TEST(OrganicsHydrocarbonsP094_OilSandsAndHeavyOil, TheOilSands) {
  const std::string ref = str(r().at(OIL_SANDS[0], P::THERMAL_CONDUCTIVITY, 0).getReference());
  EXPECT_NE(std::string::npos, ref.find("v59, No. 3, p461 (1981)"));
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(SANDS[i].name);
    const Material& m = r().record(9 + i);
    EXPECT_EQ(OIL_SANDS[i], m.getUniqueID());
    EXPECT_EQ(SANDS[i].name, str(m.getFullName()));
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(std::string("bal. sand, ") + SANDS[i].bitumen + " bitumen (wt %)", str(m.getComposition()));
    EXPECT_EQ(1, countSets(m).curves);
    EXPECT_EQ(1, countSets(m).singles);
    const BlockOfData& rho = r().at(OIL_SANDS[i], P::DENSITY, 0);
    EXPECT_NEAR(2.05, valueAt(rho, P::DENSITY, 293), 1e-12);
    EXPECT_EQ("room temperature value", str(rho.getNote()));
    EXPECT_EQ("", str(rho.getReference()));
    const BlockOfData& k = r().at(OIL_SANDS[i], P::THERMAL_CONDUCTIVITY, 0);
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), r().phaseLabel(OIL_SANDS[i], P::THERMAL_CONDUCTIVITY, 0));
    EXPECT_EQ(std::string("Athabasca oil sands, ") + SANDS[i].mixture +
                  " mixture, estimated uncertainty of +13.5% to -5.5%",
              str(k.getNote()));
    EXPECT_EQ(ref, str(k.getReference()));
    EXPECT_DOUBLE_EQ(0, k.getRefTemperatureK());
    expectBreakpoints(k, {293, 393.16});
    for (const BlockOfData* d : {&rho, &k})
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), str(d->getAddEditHistoryVersionStr()));
  }
}

// The quoted quintic of the 7.5 % sand: 0.009770 W/(cm-K) at 300 K and
// 0.005249 at 373 K.  Every sand conducts less when warmer; at room
// temperature less the more bitumen it holds, and so at every temperature
// within the artificial and within the natural mixtures.
TEST(OrganicsHydrocarbonsP094_OilSandsAndHeavyOil, TheSandsConductLessWhenWarmerAndRicher) {
  const auto k = [](int i, double T) {
    return valueAt(r().at(OIL_SANDS[i], P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY, T);
  };
  EXPECT_NEAR(0.009770, k(0, 300), 1e-6);
  EXPECT_NEAR(0.005249, k(0, 373), 1e-6);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    expectFalls(r().at(OIL_SANDS[i], P::THERMAL_CONDUCTIVITY, 0), P::THERMAL_CONDUCTIVITY);
    if (i > 0) { EXPECT_LT(k(i, 293), k(i - 1, 293)); }
    if (i % 2 == 1) {
      for (double T : {293.0, 340.0, 393.0}) EXPECT_LT(k(i, T), k(i - 1, T)) << T;
    }
  }
}

const char* const WATER[] = {"no added water, ", "90 oil, 10 water (wt %), ", "80 oil, 20 water (wt %), ",
                             "70 oil, 30 water (wt %), "};

const BlockOfData& heavy(int property, int o) { return r().at(HEAVY_OIL, property, 1, o); }

// The record, the 19 sets of its four orientations (no viscosity for the
// 30 % emulsion), their labels, notes, citation and version; only the 30 %
// emulsion's density is extrapolated from 30 C.
TEST(OrganicsHydrocarbonsP094_OilSandsAndHeavyOil, TheHeavyOilAndItsEmulsions) {
  const Material& m = r().record(13);
  EXPECT_EQ(HEAVY_OIL, m.getUniqueID());
  EXPECT_EQ("Crude heavy oil", str(m.getFullName()));
  EXPECT_EQ("Ashalchinskaya Tatarstan Russian", str(m.getOtherNames()));
  EXPECT_EQ("C", str(m.getElementFamily()));
  EXPECT_EQ("28.78 resin, 3.98 saturate, 45.8 aromatics, 6.52 asphaltene, 4.71 sulfur, 0.4 water (wt %)",
            str(m.getComposition()));
  EXPECT_EQ(0, m.getMolecularWeight());
  EXPECT_EQ(19, countSets(m).curves);
  EXPECT_EQ(0, countSets(m).singles);
  const std::string atm = str(PhaseOrientationNames::AT_0p1_MPa_1_ATM());
  const std::string cfd = atm + ", " + str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY);
  const std::string ref = str(heavy(P::DENSITY, 0).getReference());
  EXPECT_NE(std::string::npos, ref.find("International Journal of Thermophysics, v44, No. 1, article 7 (2023)"));
  DataTest::forEachDataSet(m, [&](int p, int phase, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << o);
    EXPECT_EQ(1, phase);
    EXPECT_EQ(WATER[o] + atm, r().orientationLabel(HEAVY_OIL, p, 1, o));
    EXPECT_EQ(ref, str(d.getReference()));
    EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, d.getRefTemperatureK());
    expectBreakpoints(d, {293, p == P::VISCOSITY ? 343.16 : 366.16});
    EXPECT_EQ(p == P::VISCOSITY ? 9 : 0, (int)d.getEquationType());
    const std::string note = p == P::DENSITY ? (o == 3 ? atm + ", " + str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C) : atm)
                             : p == P::VISCOSITY ? atm + ", Brookfield viscometer"
                                                 : cfd;
    EXPECT_EQ(note, str(d.getNote()));
  });
  EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), r().phaseLabel(HEAVY_OIL, P::DENSITY, 1));
  EXPECT_EQ(nullptr, r().find(HEAVY_OIL, P::VISCOSITY, 1, 3));
  EXPECT_EQ(nullptr, r().find(HEAVY_OIL, P::DENSITY, 1, 4));
}

// The oil's sets carry no tested composition; each emulsion's embeds the
// record's composition exactly as stored.
TEST(OrganicsHydrocarbonsP094_OilSandsAndHeavyOil, TheEmulsionsCompositionsEmbedTheOils) {
  const std::string c = str(r().record(13).getComposition());
  const char* const parts[][2] = {{"90", "10"}, {"80", "20"}, {"70", "30"}};
  int with = 0;
  DataTest::forEachDataSet(r().record(13), [&](int p, int, int o, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << p << "|" << o);
    const std::string text = str(d.composition.getComposition());
    if (o == 0) {
      EXPECT_EQ("", text);
      return;
    }
    ++with;
    EXPECT_EQ(0, d.composition.getCode());
    EXPECT_EQ(std::string(parts[o - 1][0]) + " wt% oil (" + c + ") with " + parts[o - 1][1] + " wt% water", text);
  });
  EXPECT_EQ(14, with);
}

// The quoted density of the oil, 0.96611 g/cm^3 at 293.15 K, and of the 10 %
// emulsion, 1.151467 - 0.000627 x 320 = 0.95093 at 320 K; the quoted
// viscosity, exp(2.113e6 / T^2 - 6343 / T - 1.825), 3.125 Pa-s at 293 K.
// Each orientation's dL/L, CTE and mean CTE follow its density; the
// emulsions are denser and more viscous the more water they hold.
TEST(OrganicsHydrocarbonsP094_OilSandsAndHeavyOil, DensityExpansionAndViscosity) {
  EXPECT_NEAR(0.96611, valueAt(heavy(P::DENSITY, 0), P::DENSITY, 293.15), 1e-5);
  EXPECT_NEAR(0.95093, valueAt(heavy(P::DENSITY, 1), P::DENSITY, 320), 1e-5);
  EXPECT_NEAR(3.125, valueAt(heavy(P::VISCOSITY, 0), P::VISCOSITY, 293), 1e-3);
  for (int o = 0; o < 4; ++o) {
    SCOPED_TRACE(o);
    expectExpansionOfDensity(heavy(P::DENSITY, o), heavy(P::DL_L, o), heavy(P::CTE, o), heavy(P::MTE, o),
                             {300, 320, 345, 366}, 2e-3);
    expectFalls(heavy(P::DENSITY, o), P::DENSITY);
    if (o > 0) {
      EXPECT_GT(valueAt(heavy(P::DENSITY, o), P::DENSITY, 293), valueAt(heavy(P::DENSITY, o - 1), P::DENSITY, 293));
    }
    if (o > 0 && o < 3) {
      for (double T : {293.0, 343.0})
        EXPECT_GT(valueAt(heavy(P::VISCOSITY, o), P::VISCOSITY, T), valueAt(heavy(P::VISCOSITY, o - 1), P::VISCOSITY, T));
    }
  }
}

}  // namespace
