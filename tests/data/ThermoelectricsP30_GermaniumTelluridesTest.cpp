// zDefineThermoelectricsP30: GeTe with its solid and liquid heat data, four
// bulk samples and two films, Mg/Sb co-doped GeTe, the Pb and Bi2Te3
// alloys, the In and Sb2Te3 series and TAGS-85.  What could slip: the
// records' order, which records carry a molecular weight, the heat-capacity
// pairs across the 680 K transition, the diffusivities made of the
// conductivities, the expansion sample's curves, the GeTe curves shared by
// the In and Sb2Te3 series, the samples' compositions against their
// labels, which sources gave resistivities, and the versions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p30() {
  static const Thermoelectrics run(30, 30, 25, 10);
  return run;
}

const Material& record(int i) { return p30().record(i); }

const int TD = DefinePropNames::THERMAL_DIFFUSIVITY, RHO = DefinePropNames::DENSITY, DLL = DefinePropNames::DL_L,
          MTE = DefinePropNames::MTE;
const int MG = 11, IN = 48, GE = 31, SB = 50, TE = 51;

double xOfLabel(const std::string& label) { return std::atof(label.c_str() + label.find("x = ") + 4); }

TEST(ThermoelectricsP30, NineMaterialsAfterASeparator) {
  const long ids[] = {-1, 15416, 16196, 15615, 15617, 15616, 15618, 15469, 15470, 15474};
  const int sets[] = {0, 26, 25, 3, 3, 3, 3, 16, 20, 12};
  EXPECT_EQ(p30().start() + 10, p30().end());
  for (int i = 0; i < 10; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(ids[i], m.getUniqueID()) << i;
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    // GeTe and the In series are composed with their weight; the Sb2Te3
    // series has no composition of its own.
    EXPECT_EQ(i == 1 || i == 7, m.getMolecularWeight() > 0) << i;
    EXPECT_EQ(i == 0 || i == 8, str(m.getComposition()).empty()) << i;
    EXPECT_EQ(i == 1 || i == 7, !str(m.getMaterialNote()).empty()) << i;
    EXPECT_EQ(i == 1 ? 990 : 0, m.getTmp()) << i;
  }
  EXPECT_EQ(Material::BREAK_STRING, record(0).getFullName());
  EXPECT_EQ("", str(record(0).getElementFamily()));
  for (int i : {5, 6, 7, 8}) EXPECT_EQ("", str(record(i).getOtherNames())) << i;
  EXPECT_NEAR(72.59 + 127.603, record(1).getMolecularWeight(), 1e-6);
  EXPECT_EQ(compositionOf({{GE, 1}, {TE, 1}}) + ", MW = 200.193 g/mol", str(record(1).getComposition()));
}

// GeTe's heat capacity runs from 293 K across the 680 K transition to the
// melting point and on as the liquid; the specific heat is each text with
// the record's molecular weight.
TEST(ThermoelectricsP30, GeTeHeatCapacityAcrossItsTransition) {
  const Material& m = record(1);
  char mw[32];
  std::snprintf(mw, sizeof mw, " %.4f", m.getMolecularWeight());
  for (int q : {0, 1}) {
    const BlockOfData &hc = set(m, CPM, q), &cp = set(m, CP, q);
    EXPECT_EQ(q == 0 ? str(PhaseOrientationNames::SOLID_PHASE) : str(PhaseOrientationNames::LIQUID_PHASE),
              str(DataTest::phaseLabel(m, CP, q)));
    EXPECT_EQ(2 - q, hc.getNumOfEqu());
    EXPECT_EQ(m.getTmp(), hc.getTemperature(q == 0 ? 2 : 0));
    for (int i = 0; i < hc.getNumOfEqu(); ++i) EXPECT_EQ(str(hc.getEquation(i)) + mw, str(cp.getEquation(i)));
    EXPECT_EQ(str(hc.getNote()), str(cp.getNote()));
    for (double T = hc.getTemperature(0); T <= hc.getTemperature(hc.getNumOfEqu()); T += 40)
      EXPECT_NEAR(valueAt(hc, CPM, T) / m.getMolecularWeight(), valueAt(cp, CP, T), 1e-9) << q << " " << T;
  }
  EXPECT_EQ(680, set(m, CPM, 0).getTemperature(1));
  EXPECT_EQ("", str(set(m, CPM, 1).getNote()));
  // The phase index 0 is the solid at phase level and the bulk samples'
  // series at orientation level.
  EXPECT_EQ("bulk material", str(DataTest::phaseLabel(m, SEEBECK, 0)));
  EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, RHO, 0)));
}

// Both bulk samples' diffusivities and conductivities are k = 4.184 cp
// rho D with the solid's specific heat and 6.14 g/cm^3, within 1.5 %.
TEST(ThermoelectricsP30, DiffusivitiesFollowTheConductivities) {
  const Material& m = record(1);
  const BlockOfData& cp = set(m, CP, 0);
  const double rho = valueAt(set(m, RHO, 0), RHO, 293.15);
  for (int o : {0, 1}) {
    const BlockOfData &k = set(m, K, 0, o), &d = set(m, TD, 0, o);
    EXPECT_EQ(k.getTemperature(k.getNumOfEqu()), d.getTemperature(d.getNumOfEqu()));
    for (double T = 295; T < d.getTemperature(d.getNumOfEqu()); T += 7) {
      EXPECT_NEAR(valueAt(k, K, T) / (4.184 * valueAt(cp, CP, T) * rho), valueAt(d, TD, T), 0.015 * valueAt(d, TD, T))
          << o << " " << T;
    }
  }
}

// The x = 0.1 sample's expansion from 293 K, its mean coefficient and the
// density made of it fit together; the mean coefficient's segment to 568 K
// rounds the expansion's steeper stretch from 558 K (within 1.5 %).
TEST(ThermoelectricsP30, ExpansionOfTheMgSbSample) {
  const Material& m = record(2);
  const BlockOfData &dll = set(m, DLL, 3, 0), &mte = set(m, MTE, 3, 0), &rho = set(m, RHO, 3, 0);
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(293, mte.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dll, DLL, 293), 1e-9);
  for (double T = 320; T <= 783; T += 11) {
    EXPECT_NEAR(valueAt(dll, DLL, T) / (T - 293), valueAt(mte, MTE, T), 0.015 * valueAt(mte, MTE, T)) << T;
    EXPECT_NEAR(valueAt(rho, RHO, 293) / std::pow(1 + valueAt(dll, DLL, T), 3), valueAt(rho, RHO, T), 3e-4) << T;
  }
  for (int q = 0; q < 3; ++q) {
    EXPECT_TRUE(set(m, RHO, q, 0).isSinglePointData()) << q;
    EXPECT_TRUE(set(m, MTE, q, 0).isSinglePointData()) << q;
  }
}

// The In and Sb2Te3 series' x = 0 are the GeTe samples of their studies.
TEST(ThermoelectricsP30, SeriesShareTheirStudiesGeTe) {
  const Material &gete = record(1), &in = record(7), &sb2te3 = record(8);
  for (int p : {SEEBECK, K, RES, COND}) {
    const BlockOfData &a = set(gete, p, 0, 0), &b = set(in, p, 0);
    EXPECT_EQ(curveTexts(a), curveTexts(b)) << p;
    EXPECT_EQ(str(a.getNote()), str(b.getNote())) << p;
    EXPECT_EQ(str(a.getReference()), str(b.getReference())) << p;
    EXPECT_EQ("", str(b.getComposition())) << p;
    const BlockOfData &c = set(gete, p, 0, 1), &d = set(sb2te3, p, 0, 0);
    EXPECT_EQ(curveTexts(c), curveTexts(d)) << p;
    EXPECT_EQ(str(c.getNote()), str(d.getNote())) << p;
    EXPECT_EQ(compositionOf({{GE, 1}, {TE, 1}}), str(d.getComposition())) << p;
  }
}

// The samples carry their labels' x: Ge0.95-xMg0.05SbxTe, Ge1-xInxTe and
// (GeTe)1-x(Sb2Te3)x; the x = 0 samples of the first two carry none.
TEST(ThermoelectricsP30, SeriesCompositionsFollowTheirLabels) {
  int carried = 0;
  for (int i : {2, 7, 8})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      const double x = xOfLabel(str(DataTest::phaseLabel(record(i), p, q)));
      std::string expected;
      if (i == 2) expected = compositionOf({{GE, 0.95 - x}, {MG, 0.05}, {TE, 1}, {SB, x}});
      if (i == 7) expected = compositionOf({{IN, x}, {GE, 1 - x}, {TE, 1}});
      if (i == 8) expected = compositionOf({{GE, 1 - x}, {TE, 1 + 2 * x}, {SB, 2 * x}});
      if (x == 0) expected = i == 8 ? compositionOf({{GE, 1}, {TE, 1}}) : "";
      EXPECT_EQ(expected, str(d.getComposition())) << i << " " << p << " " << q << " " << o;
      carried += !expected.empty();
    });
  EXPECT_EQ(15 + 12 + 19, carried);
}

// The layered compounds' study and the epitaxial film gave resistivities,
// the others conductivities; every Seebeck curve is p-type; the Mg/Sb
// samples' resistivities are 1 / (n e mu) of their stated carriers.
TEST(ThermoelectricsP30, PairsSignsAndCarriers) {
  const std::string layered = str(set(record(1), SEEBECK, 0, 2).getReference()),
                    epitaxial = str(set(record(1), RES, 1, 0).getReference());
  int pairs = 0, signs = 0;
  for (int i = 1; i < 10; ++i) {
    pairs += expectResistivityPairs(record(i), [&](int, const BlockOfData& r) {
      const std::string ref = str(r.getReference());
      return ref == layered || ref == epitaxial;
    });
    signs += expectRecordCarrierSigns(record(i));
  }
  EXPECT_EQ(26, pairs);
  EXPECT_EQ(24, signs);
  EXPECT_EQ(4, expectStatedCarrierResistivities(record(2), 0.02));
  // Only the amorphous film's resistivity is a logarithmic fit.
  for (int i = 1; i < 10; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      if (d.isSinglePointData()) return;
      const bool heat = p == CPM || p == CP, film = i == 1 && q == 1 && o == 1;
      EXPECT_EQ(heat   ? EquationTypeEnums::HEAT_CAPACITY
                : film ? EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y
                       : EquationTypeEnums::POLYNOMINAL,
                d.getEquationType())
          << i << " " << p << " " << q << " " << o;
    });
}

// GeTe's bulk samples are labelled by source ("... et al."), the alloys'
// and TAGS-85's by their carriers; TAGS-85 cites one study throughout.
TEST(ThermoelectricsP30, SampleLabels) {
  for (int o = 0; o < 4; ++o) {
    const std::string label = str(DataTest::orientationLabel(record(1), SEEBECK, 0, o));
    EXPECT_EQ(label.size() - 7, label.rfind(" et al.")) << label;
  }
  for (int i : {3, 4, 5, 6, 9})
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(0u, str(DataTest::orientationLabel(record(i), p, q, o)).find("carrier concentration = ")) << i;
      EXPECT_EQ(str(set(record(i), SEEBECK, 0, 0).getReference()), str(d.getReference())) << i;
    });
  EXPECT_NE("", str(set(record(9), SEEBECK, 0, 0).getReference()));
}

// Versions: GeTe's 964 but the expansion (974), the heat data (970), the
// (Pb,Sn,Ge)Te study's sample (968) and the epitaxial film (962); the
// Mg/Sb series 974, the alloys and TAGS-85 968, the In and Sb2Te3 series
// 964.
TEST(ThermoelectricsP30, Versions) {
  const int byRecord[] = {0, 964, 974, 968, 968, 968, 968, 964, 964, 968};
  for (int i = 1; i < 10; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      int expected = byRecord[i];
      if (i == 1 && p == MTE) expected = 974;
      if (i == 1 && (p == CPM || p == CP)) expected = 970;
      if (i == 1 && q == 0 && o == 3) expected = 968;
      if (i == 1 && q == 1 && o == 0) expected = 962;
      EXPECT_EQ(expected, d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
    });
}

}  // namespace
