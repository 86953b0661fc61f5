// Polystyrene and the non-reinforced NORYL 731, 731F, 731S and 7310: the
// records, polystyrene's composition from the atomic weights, its
// calorimetry with the step at the glass transition, its ultrasonic moduli
// and thin-film dielectric lines; the NORYL data sheet's tensile and
// flexural values, expansion by flow direction with the density along it,
// 7310's resistivity pair and dielectric lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/PPE_PSsTestSupport.h"
#include "model/CompoStr.h"
#include "notes/ConstantsForData.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/References.h"
#include "notes/ReferencesSabic.h"

namespace {

using namespace PPE_PSsTest;

constexpr long PS = 1798, N731 = 12130, N731F = 12131, N731S = 12132, N7310 = 12133;

const PPE_PSs& run() { return classRun(0, 6); }

// clang-format off
const Record RECORDS[] = {
    {PS, "Polystyrene (CC(C8H8)CC)", 373.15, 513, 0, 11, 1},
    {-1, "-----", 0, 0, 0, 0, 0},
    {N731, "NORYL 731", 0, 0, 0, 10, 5},
    {N731F, "NORYL 731F", 0, 0, 0, 10, 5},
    {N731S, "NORYL 731S", 0, 0, 0, 10, 5},
    {N7310, "NORYL 7310", 0, 0, 0, 12, 8},
};
// clang-format on

TEST(PPE_PSsP00, RecordsInAppendOrder) {
  expectRecords(run(), RECORDS);
  const Material& ps = run().byId(PS);
  EXPECT_EQ(PS_TYPE, (int)ps.getGenericPolymerType());
  EXPECT_EQ("PS", str(ps.getOtherNames()));
  EXPECT_EQ("", str(ps.getMaterialNote()));
  for (long uid : {N731, N731F, N731S, N7310}) {
    EXPECT_EQ("non-reinforced PPE/PS blend", str(run().byId(uid).getComposition())) << uid;
  }
}

// The composition of the repeat unit C8H8 from the atomic weights the loader
// hands on (carbon 12.011, hydrogen 1.0079): MW 104.15 g/mol.
TEST(PPE_PSsP00, PolystyreneCompositionFromTheAtomicWeights) {
  const Material& ps = run().byId(PS);
  int count = 2, elements[10] = {5, 0};
  double atoms[10] = {8, 8};
  EXPECT_EQ(str(CompoStr::getCompoStrWithMW_from_at(ElementTest::atomicWeights(), &count, elements, atoms)),
            str(ps.getComposition()));
  EXPECT_NEAR(104.15, ps.getMolecularWeight(), 1e-9);
  const std::string c = str(ps.getComposition());
  EXPECT_NE(std::string::npos, c.find("MW = 104.15 g/mol")) << c;
  EXPECT_NE(std::string::npos, c.find("50 C, 50 H (at %)")) << c;
}

// Other atomic weights give another composition and molecular weight; the
// stored specific heat stays that of 104.15 g/mol.
TEST(PPE_PSsP00, PolystyreneCompositionFollowsTheWeights) {
  std::vector<double> weights(ElementTest::atomicWeights(), ElementTest::atomicWeights() + 103);
  weights[5] = 13.0;
  FXArray<Material> m;
  const long end = DataTest::load(m, {className(0)}, 3, 20, weights.data());
  ASSERT_EQ(9, end);
  EXPECT_NEAR(8 * 13.0 + 8 * weights[0], m[3].getMolecularWeight(), 0.01);
  EXPECT_NE(str(run().byId(PS).getComposition()), str(m[3].getComposition()));
  const BlockOfData* cp = DataTest::dataSet(m[3], P::SPECIFIC_HEAT, 1);
  ASSERT_NE(nullptr, cp);
  EXPECT_EQ(str(run().at(PS, P::SPECIFIC_HEAT, 1).getEquation(3)), str(cp->getEquation(3)));
}

// The density is the one single value, an approximate 1 g/cm3 citing
// nothing; the melt's conductivity alone carries version 982; heat
// capacity, specific heat and surface tension stand at the liquid phase.
TEST(PPE_PSsP00, PolystyreneSetsByPhaseAndVersion) {
  const BlockOfData& rho = run().at(PS, P::DENSITY, 0);
  EXPECT_TRUE(rho.isSinglePointData());
  EXPECT_EQ(1.0, valueAt(rho, P::DENSITY, 293.15));
  EXPECT_EQ("approximate value", str(rho.note));
  EXPECT_EQ("", str(rho.getReference()));
  const std::string def = str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY);
  int sets = 0;
  DataTest::forEachDataSet(run().byId(PS), [&](int p, int q, int r, const BlockOfData& d) {
    ++sets;
    EXPECT_EQ(p == P::THERMAL_CONDUCTIVITY ? "982" : def, str(d.getAddEditHistoryVersionStr())) << p;
    const bool liquid = p == P::HEAT_CAPACITY || p == P::SPECIFIC_HEAT || p == P::SURFACE_TENSION;
    EXPECT_EQ(liquid ? 1 : 0, q) << p;
    if (liquid) {
      EXPECT_EQ(str(PhaseOrientationNames::LIQUID_PHASE), run().phaseLabel(PS, p, q)) << p;
    }
    const bool film = p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR;
    EXPECT_EQ(film ? 0 : -1, r) << p;
    EXPECT_EQ(film ? TempConversion::convertCtoK(23) : 0.0, d.getRefTemperatureK()) << p;
  });
  EXPECT_EQ(12, sets);
  // The conductivity's note keeps the source's spelling ("smaple").
  EXPECT_EQ(0u, str(run().at(PS, P::THERMAL_CONDUCTIVITY, 0).note).find("smaple"));
}

// The specific heat is the heat capacity over 104.15 g/mol, segment by
// segment; both start at 0 K, are continuous at 2 and 31 K and step up at
// the glass transition, 373 K: about 39.02 to 46.38 cal/mol-K.
TEST(PPE_PSsP00, PolystyreneCalorimetryStepsAtTheGlassTransition) {
  const BlockOfData &hc = run().at(PS, P::HEAT_CAPACITY, 1), &cp = run().at(PS, P::SPECIFIC_HEAT, 1);
  const double bounds[] = {0, 2, 31, 373, 600};
  for (const BlockOfData* d : {&hc, &cp}) {
    ASSERT_EQ(4, d->getNumOfEqu());
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(bounds[k], d->getTemperature(k)) << k;
  }
  for (double t = 0.5; t <= 600; t += 7.5) {
    EXPECT_NEAR(valueAt(hc, P::HEAT_CAPACITY, t) / 104.15, valueAt(cp, P::SPECIFIC_HEAT, t),
                1e-6 * valueAt(cp, P::SPECIFIC_HEAT, t) + 1e-12)
        << t;
  }
  const auto segment = [&](const BlockOfData& d, int k, double t) {
    return DataTest::polynomialValue(d.getEquation(k), t);
  };
  for (int k : {1, 2}) {
    EXPECT_NEAR(segment(hc, k - 1, bounds[k]), segment(hc, k, bounds[k]), 1e-3) << bounds[k];
  }
  EXPECT_NEAR(39.02, segment(hc, 2, 373), 0.01);
  EXPECT_NEAR(46.38, segment(hc, 3, 373), 0.01);
  EXPECT_NEAR(0.3746, segment(cp, 2, 373), 1e-4);
  EXPECT_NEAR(0.4453, segment(cp, 3, 373), 1e-4);
  EXPECT_EQ(str(hc.note), str(cp.note));
  EXPECT_EQ(str(hc.getReference()), str(cp.getReference()));
  EXPECT_EQ("amorphous, glass " + str(ConstantsForDiscontinuities::TRANSITION) + " near $$373K$$", str(hc.note));
}

// The four ultrasonic curves at 1 MHz share their note and citation and run
// from 293 to 413.16 K, Poisson's ratio and the bulk modulus in two
// segments continuous at 403 and 377 K; E = 2G(1 + nu) holds to a few per
// cent along them.
TEST(PPE_PSsP00, PolystyreneUltrasonicModuli) {
  const int props[] = {P::ELASTIC_MODULUS, P::SHEAR_MODULUS, P::POISSONS_RATIO, P::BULK_MODULUS};
  const double inner[] = {0, 0, 403, 377};
  const BlockOfData& e = run().at(PS, P::ELASTIC_MODULUS, 0);
  for (int k = 0; k < 4; ++k) {
    const BlockOfData& d = run().at(PS, props[k], 0);
    EXPECT_EQ(str(e.note), str(d.note)) << props[k];
    EXPECT_EQ(str(e.getReference()), str(d.getReference())) << props[k];
    EXPECT_EQ(293.0, d.getTemperature(0)) << props[k];
    EXPECT_EQ(413.16, d.getTemperature(d.getNumOfEqu())) << props[k];
    EXPECT_EQ(inner[k] > 0 ? 2 : 1, d.getNumOfEqu()) << props[k];
    if (inner[k] > 0) {
      EXPECT_EQ(inner[k], d.getTemperature(1)) << props[k];
      EXPECT_NEAR(DataTest::polynomialValue(d.getEquation(0), inner[k]),
                  DataTest::polynomialValue(d.getEquation(1), inner[k]), 0.01)
          << props[k];
    }
  }
  EXPECT_EQ("ultrasonic measurements at 1 MHz", str(e.note));
  for (double t = 293; t <= 373; t += 10) {
    const double E = run().value(PS, P::ELASTIC_MODULUS, 0, -1, t), G = run().value(PS, P::SHEAR_MODULUS, 0, -1, t),
                 nu = run().value(PS, P::POISSONS_RATIO, 0, -1, t);
    EXPECT_NEAR(E, 2 * G * (1 + nu), 0.03 * E) << t;
  }
}

// The thin film's lines from 0.1 to 2 THz, polynomials in the frequency
// (not in its logarithm), the surface tension of the melt from 393 to
// 453.16 K and the diffusivity from 295 to 377 K.
TEST(PPE_PSsP00, PolystyreneFilmMeltAndDiffusivityRanges) {
  for (int p : {P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, P::DISSIPATION_FACTOR}) {
    const BlockOfData& d = run().at(PS, p, 0, 0);
    EXPECT_EQ(0, (int)d.getEquationType()) << p;
    EXPECT_EQ(1e11, d.getTemperature(0)) << p;
    EXPECT_EQ(2e12, d.getTemperature(1)) << p;
    EXPECT_EQ("220 micron thick film", run().phaseLabel(PS, p, 0)) << p;
    EXPECT_EQ("tested at $$23C$$", run().orientationLabel(PS, p, 0, 0)) << p;
    EXPECT_EQ(str(References::JIMW_2019_LOW_LOSS_POLYMERS), str(d.getReference())) << p;
  }
  EXPECT_EQ(str(run().at(PS, P::DISSIPATION_FACTOR, 0, 0).note),
            str(run().at(PS, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0).note));
  const struct {
    int p, q;
    double lo, hi;
  } ranges[] = {{P::SURFACE_TENSION, 1, 393, 453.16},
                {P::THERMAL_DIFFUSIVITY, 0, 295, 377},
                {P::THERMAL_CONDUCTIVITY, 0, 308, 513.16}};
  for (const auto& r : ranges) {
    const BlockOfData& d = run().at(PS, r.p, r.q);
    EXPECT_EQ(r.lo, d.getTemperature(0)) << r.p;
    EXPECT_EQ(r.hi, d.getTemperature(1)) << r.p;
  }
  EXPECT_EQ(str(ConstantsForData::FOR_AN_INERT_ATMOSPHERE), str(run().at(PS, P::SURFACE_TENSION, 1).note));
}

// The separator between polystyrene and the NORYL grades.
TEST(PPE_PSsP00, SeparatorCarriesNothingButItsNameAndTag) {
  const Material& s = run().record(1);
  EXPECT_EQ(-1, s.getUniqueID());
  EXPECT_EQ(Material::BREAK_STRING, s.getFullName());
  EXPECT_EQ("C", str(s.getElementFamily()));
  EXPECT_EQ(0, DataTest::countDataSets(s));
}

// Every set of the NORYL grades cites the data sheet with the default
// version.
TEST(PPE_PSsP00, NorylSetsCiteTheDataSheet) {
  const struct {
    long uid;
    int sets;
  } grades[] = {{N731, 15}, {N731F, 15}, {N731S, 15}, {N7310, 20}};
  for (const auto& g : grades) EXPECT_EQ(g.sets, expectAllCite(run(), g.uid, sheet()));
}

// The five values of each grade: 731 and 731F to ASTM (modulus at 50
// mm/min), 731S and 7310 to ISO.
TEST(PPE_PSsP00, NorylTensileAndFlexuralValues) {
  for (long uid : {N731, N731F}) expectSheet(run(), {uid, 58, 28.1, 2.86, 90, 2.64}, astm(), sheet());
  for (long uid : {N731S, N7310}) expectSheet(run(), {uid, 55, 30, 2.3, 75, 2.2}, iso(), sheet());
}

// 731 and 731F from -40 to 40 C, 731S and 7310 from 20 to 80 C with the
// same data in both directions; 1.06 g/cm3 at 293 K for all four.
TEST(PPE_PSsP00, NorylExpansionAndDensity) {
  const Expansion grades[] = {
      {N731, 233, 313.16, 9.18e-5, 9.54e-5, 1.06, false},
      {N731F, 233, 313.16, 9.18e-5, 9.54e-5, 1.06, false},
      {N731S, 293, 353.16, 7e-5, 7e-5, 1.06, true},
      {N7310, 293, 353.16, 7e-5, 7e-5, 1.06, true},
  };
  for (const Expansion& e : grades) expectExpansion(run(), e, "ISO(11359-2)ISO", sheet());
}

// NORYL 7310: the conductivity to ISO 8302, the volume resistivity 1e13
// ohm-m stored alike as the conductivity, and the dielectric lines, 2.70 to
// 2.60 and 0.0020 to 0.0010 from 50 Hz to 1 MHz.
TEST(PPE_PSsP00, Noryl7310ElectricalAndThermalValues) {
  const BlockOfData& k = run().at(N7310, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_TRUE(k.isSinglePointData());
  EXPECT_NEAR(0.0022, valueAt(k, P::THERMAL_CONDUCTIVITY, 293.15), 1e-12);
  EXPECT_EQ("ISO(8302)ISO", str(k.note));
  expectResistivityPair(run(), N7310, 1e13);
  expectIec60250Lines(run(), N7310, {2.70, 2.60, 0.0020, 0.0010});
}

// 731F repeats every set of 731; the notes of the pair differ by the UL
// rating alone, those of 731S and 7310 by 7310's breakdown strength, which
// 7310's note adds after 731S's.
TEST(PPE_PSsP00, NorylPairsShareTheirData) {
  EXPECT_EQ(setLines(run(), N731), setLines(run(), N731F));
  const std::string n731 = str(run().byId(N731).getMaterialNote()), n731f = str(run().byId(N731F).getMaterialNote());
  EXPECT_EQ(str(UserLabels::getULFlammability("HB", "1.47", "1.5 mm", 105)) + ", " + n731f, n731);
  EXPECT_EQ(0u, n731f.find("Vicat"));
  const std::string dcdf = str(UserLabels::DC_DF_single_value("50/60 Hz", "2.65", "0.0004"));
  EXPECT_EQ(n731f.size() - dcdf.size(), n731f.rfind(dcdf));
  const std::string n731s = str(run().byId(N731S).getMaterialNote()), n7310 = str(run().byId(N7310).getMaterialNote());
  EXPECT_EQ(0u, n7310.find(n731s + ", breakdown strength"));
}

}  // namespace
