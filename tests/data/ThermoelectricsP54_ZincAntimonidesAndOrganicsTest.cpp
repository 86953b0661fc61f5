// zDefineThermoelectricsP54, the family's last class: beta-Zn4Sb3 plain,
// Na and Mg doped and with SiC whiskers, a separator, and three organic
// charge-transfer compounds.  What could slip: the identities and which
// records take a composition, the expansion by axis and the density made
// of it, the plain compound's curves stored again as the composites' 0 vol %
// samples, the labels swapped between the conductivity and the other
// transport sets, the doped samples' labels, tested compositions and
// stated carriers, the averages, which sources gave resistivities, the
// single values and the versions.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForDiscontinuities.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

constexpr int RECORDS = 7;

const Thermoelectrics& p54() { return classRun(54, RECORDS); }
const Material& record(int i) { return p54().record(i); }
const Material& plain() { return record(0); }
const Material& doped() { return record(1); }
const Material& composites() { return record(2); }

constexpr int DLL = DefinePropNames::DL_L, MTE = DefinePropNames::MTE, RHO = DefinePropNames::DENSITY;
const int ZN = 29, SB = 50;

TEST(ThermoelectricsP54, SixMaterialsAndASeparator) {
  expectRecords(p54(), {15627, 14625, 15628, -1, 15521, 15522, 15523}, {20, 26, 40, 0, 4, 4, 4});
  int singles = 0;
  const std::string compo = str(plain().getComposition());
  for (int i = 0; i < RECORDS; ++i) {
    const Material& m = record(i);
    EXPECT_EQ(i < 3 ? compo : "", str(m.getComposition())) << i;
    EXPECT_EQ(i < 3 ? 4 * atomicWeights()[ZN] + 3 * atomicWeights()[SB] : 0, m.getMolecularWeight()) << i;
    EXPECT_EQ(i < 2, !str(m.getMaterialNote()).empty()) << i;
    if (i != 3) {
      EXPECT_EQ(0u, str(m.getOtherNames()).find("thermoelectric")) << i;
    }
    DataTest::forEachDataSet(m, [&](int, int, int, const BlockOfData& d) { singles += d.isSinglePointData(); });
  }
  EXPECT_NEAR(4 * atomicWeights()[ZN] + 3 * atomicWeights()[SB], plain().getMolecularWeight(), 0.01);
  EXPECT_EQ(0u, str(plain().getMaterialNote()).find(str(ConstantsForDiscontinuities::PHASE_CHANGE)));
  EXPECT_EQ(4, singles);
}

// Zn4Sb3's expansion by axis from the lattice parameters: dL/L zero at
// 293 K, the polycrystal (2 a + c) / 3, the mean coefficient
// dL/L / (T - 293 K), and the density the 293 K density over (1 + dL/L)^3,
// closely in the upper segment.
TEST(ThermoelectricsP54, ExpansionAndTheDensityMadeOfIt) {
  const Material& m = plain();
  const FXString axes[] = {PhaseOrientationNames::POLYCRYSTAL(), PhaseOrientationNames::A_AXIS(),
                           PhaseOrientationNames::C_AXIS()};
  const BlockOfData& rho = set(m, RHO, 0);
  const double rho293 = valueAt(rho, RHO, 293);
  for (int o = 0; o < 3; ++o) {
    const BlockOfData &e = set(m, DLL, 0, o), &mean = set(m, MTE, 0, o);
    EXPECT_EQ(str(axes[o]), str(DataTest::orientationLabel(m, DLL, 0, o)));
    EXPECT_EQ(str(axes[o]), str(DataTest::orientationLabel(m, MTE, 0, o)));
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, DLL, 0)));
    EXPECT_NEAR(0, valueAt(e, DLL, 293), 2e-6) << o;
    EXPECT_EQ(293, e.getRefTemperatureK());
    EXPECT_EQ(293, mean.getRefTemperatureK());
    for (double T : {80.0, 150.0, 250.0})
      EXPECT_NEAR(valueAt(e, DLL, T) / (T - 293), valueAt(mean, MTE, T), 0.015 * valueAt(mean, MTE, T)) << o << T;
  }
  for (double T : {80.0, 150.0, 250.0, 300.0}) {
    const double a = valueAt(set(m, DLL, 0, 1), DLL, T), c = valueAt(set(m, DLL, 0, 2), DLL, T);
    const double poly = valueAt(set(m, DLL, 0, 0), DLL, T);
    EXPECT_NEAR((2 * a + c) / 3, poly, 1e-8) << T;
    EXPECT_NEAR(rho293 / std::pow(1 + poly, 3), valueAt(rho, RHO, T), T > 230 ? 1e-3 : 0.01 * rho293) << T;
  }
  EXPECT_EQ(0, rho.getRefTemperatureK());
  const std::string structure = str(set(m, DLL, 0, 0).getReference());
  EXPECT_EQ(0u, str(rho.getReference()).find(structure + str(NoteAndReference::getReferenceSeparator())));
  EXPECT_EQ(str(set(doped(), RHO, 0, 0).getReference()),
            str(rho.getReference()).substr(structure.size() + str(NoteAndReference::getReferenceSeparator()).size()));
}

// The conductivity's phase and orientation labels are the Seebeck
// coefficient's swapped; the plain compound's curves of the SiC-whisker
// study are the composites' 0 vol % samples, texts and notes alike.
TEST(ThermoelectricsP54, PlainCompoundIsTheCompositesZeroVolumeSample) {
  const Material &m = plain(), &c = composites();
  EXPECT_EQ(str(DataTest::phaseLabel(m, SEEBECK, 0)), str(DataTest::orientationLabel(m, K, 0, 0)));
  EXPECT_EQ(str(DataTest::orientationLabel(m, SEEBECK, 0, 0)), str(DataTest::phaseLabel(m, K, 0)));
  for (int q = 0; q < 3; ++q) {
    for (int p : {SEEBECK, RES, COND}) {
      EXPECT_EQ(curveTexts(set(m, p, 0, q)), curveTexts(set(c, p, q, 0))) << p << " " << q;
      EXPECT_EQ(str(set(m, p, 0, q).getNote()), str(set(c, p, q, 0).getNote())) << p << " " << q;
      EXPECT_EQ(str(set(m, p, 0, q).getReference()), str(set(c, p, q, 0).getReference()));
      EXPECT_EQ(str(DataTest::orientationLabel(m, p, 0, q)).substr(0, 5),
                str(DataTest::phaseLabel(c, p, q)).substr(0, 5));
    }
  }
  EXPECT_EQ(curveTexts(set(m, K, 0, 0)), curveTexts(set(c, K, 0, 0)));
  EXPECT_EQ(str(set(m, K, 0, 0).getNote()), str(set(c, K, 0, 0).getNote()));
  // The flux-grown crystal's Seebeck coefficient and resistivity name the
  // structure study.
  EXPECT_EQ(str(set(m, DLL, 0, 0).getReference()), str(set(m, SEEBECK, 1, 0).getReference()));
  EXPECT_EQ(str(set(m, DLL, 0, 0).getReference()), str(set(m, RES, 1, 0).getReference()));
  EXPECT_EQ(4, set(m, RES, 1, 0).getTemperature(0));
}

// The doped samples: each carries its tested composition on every set,
// its label the carriers the note states, the resistivity 1 / (n e mu) of
// them; the Seebeck labels of the Mg co-doped samples say "doped", the
// others' do not.  The Zn13Sb10 crystal's composition is its formula's.
TEST(ThermoelectricsP54, DopedSamples) {
  const Material& m = doped();
  std::set<std::string> tested;
  for (int q = 0; q < 2; ++q) {
    for (int o = 0; o < (q == 0 ? 1 : 5); ++o) {
      const std::string compo = str(set(m, K, q, o).getComposition()),
                        label = str(DataTest::orientationLabel(m, K, q, o));
      tested.insert(compo);
      const std::string carriers = label.substr(label.find("carrier"));
      for (int p : {SEEBECK, RES, COND, K}) {
        const BlockOfData& d = set(m, p, q, o);
        EXPECT_EQ(compo, str(d.getComposition())) << p << " " << label;
        EXPECT_NE(std::string::npos, str(d.getNote()).find(carriers)) << p << " " << label;
        EXPECT_EQ(p == SEEBECK ? 968 : 948, d.getLastAddEditHistoryVersion()) << p;
      }
      std::string seebeck = str(DataTest::orientationLabel(m, SEEBECK, q, o));
      EXPECT_EQ(q == 1 && o > 0, seebeck.find(" doped") != std::string::npos) << seebeck;
      if (seebeck.find(" doped") != std::string::npos) seebeck.erase(seebeck.find(" doped"), 6);
      EXPECT_EQ(label, seebeck);
      EXPECT_EQ(label, str(DataTest::orientationLabel(m, RES, q, o)));
      // The composition holds the dopants the label names.
      EXPECT_NE(std::string::npos, compo.find(" Na")) << compo;
      EXPECT_EQ(label.find(" Mg") != std::string::npos, compo.find(" Mg") != std::string::npos) << compo;
    }
  }
  EXPECT_EQ(6u, tested.size());
  EXPECT_EQ(6, expectStatedCarrierResistivities(m, 0.01));
  const BlockOfData& z = set(m, SEEBECK, 2, 0);
  EXPECT_EQ(compositionOf({{ZN, 13}, {SB, 10}}), str(z.getComposition()));
  EXPECT_EQ(5, z.getTemperature(0));
  EXPECT_EQ(253, z.getTemperature(2));
  EXPECT_NE(std::string::npos, str(z.getNote()).find(str(ConstantsForDiscontinuities::PHASE_CHANGE)));
  EXPECT_NE(str(set(m, SEEBECK, 0, 0).getReference()), str(z.getReference()));
  const BlockOfData& density = set(m, RHO, 0, 0);
  EXPECT_TRUE(density.isSinglePointData());
  EXPECT_EQ(nullptr, DataTest::dataSet(m, RHO, 0, -1));
  EXPECT_NEAR(valueAt(set(plain(), RHO, 0), RHO, 293.15), valueAt(density, RHO, 293.15), 0.01);
  EXPECT_EQ(948, density.getLastAddEditHistoryVersion());
}

// The composites: phases by route, orientations by whisker content, which
// each note after the 0 vol % sample's names; the average phase the mean
// of the two routes; the whiskers raise the Seebeck coefficient and the
// resistivity and lower the thermal conductivity.
TEST(ThermoelectricsP54, CompositesByRouteAndWhiskerContent) {
  const Material& m = composites();
  for (int p : {SEEBECK, RES, COND}) {
    EXPECT_EQ(12, countSetsOf(m, p)) << p;
    for (int o = 0; o < 4; ++o) {
      const std::string label = str(DataTest::orientationLabel(m, p, 0, o));
      for (int q = 0; q < 3; ++q) {
        EXPECT_EQ(label, str(DataTest::orientationLabel(m, p, q, o)));
        EXPECT_EQ(o > 0, str(set(m, p, q, o).getNote()).find(", " + label) != std::string::npos) << label;
      }
      for (double T : {300.0, 450.0, 650.0}) {
        if (p == COND) continue;
        const double mean = (valueAt(set(m, p, 0, o), p, T) + valueAt(set(m, p, 1, o), p, T)) / 2;
        EXPECT_NEAR(mean, valueAt(set(m, p, 2, o), p, T), 0.01 * std::fabs(mean)) << p << " " << o << " " << T;
      }
      if (o > 0) {
        EXPECT_GT(valueAt(set(m, p == COND ? RES : p, 0, o), p == COND ? RES : p, 400),
                  valueAt(set(m, p == COND ? RES : p, 0, o - 1), p == COND ? RES : p, 400));
        EXPECT_LT(valueAt(set(m, K, 0, o), K, 400), valueAt(set(m, K, 0, o - 1), K, 400)) << o;
      }
    }
  }
  EXPECT_EQ(4, countSetsOf(m, K));
  EXPECT_EQ(623.16, set(m, K, 0, 0).getTemperature(1));
  EXPECT_EQ(673.16, set(m, K, 0, 3).getTemperature(1));
}

// The organic compounds: phase-level sets in phase "solid", a single
// thermal conductivity at room temperature, the resistivity as its
// logarithm from conductivities, the Seebeck coefficient changing sign as
// the note's both carrier types say.
TEST(ThermoelectricsP54, OrganicChargeTransferCompounds) {
  for (int i = 4; i < RECORDS; ++i) {
    const Material& m = record(i);
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(0, q);
      EXPECT_EQ(-1, o);
      EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, p, q)));
      EXPECT_EQ(p == K, d.isSinglePointData()) << p;
      EXPECT_EQ(968, d.getLastAddEditHistoryVersion());
      EXPECT_EQ(str(set(record(4), K, 0).getReference()), str(d.getReference()));
    });
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, set(m, RES, 0).getEquationType());
    const BlockOfData& s = set(m, SEEBECK, 0);
    EXPECT_LT(valueAt(s, SEEBECK, s.getTemperature(0)) * valueAt(s, SEEBECK, s.getTemperature(s.getNumOfEqu())), 0)
        << i;
    EXPECT_EQ(0, expectRecordCarrierSigns(m));
    EXPECT_EQ(str(set(m, K, 0).getNote()).substr(0, str(s.getNote()).size()), str(s.getNote()));
  }
  EXPECT_GT(valueAt(set(record(4), K, 0), K, 293.15), valueAt(set(record(6), K, 0), K, 293.15));
}

// The SiC-whisker and structure studies gave resistivities, the doped
// samples' and organics' studies conductivities; Zn4Sb3 is p-type.
TEST(ThermoelectricsP54, PairsAndSigns) {
  EXPECT_EQ(4, expectResistivityPairs(plain(), [](int, const BlockOfData&) { return true; }));
  EXPECT_EQ(6, expectResistivityPairs(doped(), [](int, const BlockOfData&) { return false; }));
  EXPECT_EQ(12, expectResistivityPairs(composites(), [](int, const BlockOfData&) { return true; }));
  for (int i = 4; i < RECORDS; ++i)
    EXPECT_EQ(1, expectResistivityPairs(record(i), [](int, const BlockOfData&) { return false; })) << i;
  EXPECT_EQ(4, expectRecordCarrierSigns(plain()));
  EXPECT_EQ(7, expectRecordCarrierSigns(doped()));
  EXPECT_EQ(12, expectRecordCarrierSigns(composites()));
  for (int i = 0; i < 3; ++i) {
    DataTest::forEachDataSet(record(i), [&](int p, int, int, const BlockOfData& d) {
      EXPECT_EQ(i == 1 && p != SEEBECK ? 948 : 968, d.getLastAddEditHistoryVersion()) << i << " " << p;
      EXPECT_EQ(p == DLL || p == MTE ? 293 : 0, d.getRefTemperatureK()) << i << " " << p;
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType()) << i << " " << p;
    });
  }
}

}  // namespace
