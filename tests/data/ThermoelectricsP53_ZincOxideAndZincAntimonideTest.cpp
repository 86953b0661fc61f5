// zDefineThermoelectricsP53: zinc oxide and zinc antimonide, each after a
// separator, every sample of a source one orientation of its phase.  What
// could slip: the identities, which sets lie at phase level and which at an
// orientation (the co-doped ceramics' orientation by Ga content, zinc
// antimonide's undoped phase 1), the expansion by axis and the density,
// heat capacity and diffusivity that go with it, the sintered samples'
// labels and notes, the tested compositions, which sources gave
// resistivities, the carriers' signs and the versions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

constexpr int RECORDS = 4;

const Thermoelectrics& p53() { return classRun(53, RECORDS); }
const Material& record(int i) { return p53().record(i); }
const Material& zno() { return record(1); }
const Material& znsb() { return record(3); }

constexpr int DLL = DefinePropNames::DL_L, MTE = DefinePropNames::MTE, RHO = DefinePropNames::DENSITY,
              DIF = DefinePropNames::THERMAL_DIFFUSIVITY;
const int ZN = 29, O = 7, AL = 12, GA = 30, SB = 50;
// Zinc oxide's phases: undoped, Al doped, co-doped with 0.02 to 0.04 Al, films.
const int UNDOPED = 0, AL_DOPED = 1, FILMS = 5;
// Zinc antimonide's phases.
const int DOPED = 0, ZNSB_UNDOPED = 1;

TEST(ThermoelectricsP53, TwoMaterialsEachAfterASeparator) {
  expectRecords(p53(), {-1, 15526, -1, 15495}, {0, 78, 0, 14});
  for (int i : {0, 2}) EXPECT_EQ("", str(record(i).getComposition()));
  EXPECT_EQ("Zn O", str(zno().getElementFamily()));
  EXPECT_EQ("Zn Sb", str(znsb().getElementFamily()));
  const int other[] = {O, SB};
  for (int i = 0; i < 2; ++i) {
    const Material& m = record(1 + 2 * i);
    EXPECT_EQ(0u, str(m.getOtherNames()).find("thermoelectric")) << i;
    EXPECT_NEAR(atomicWeights()[ZN] + atomicWeights()[other[i]], m.getMolecularWeight(), 0.01) << i;
    const std::string compo = compositionOf({{ZN, 1}, {other[i], 1}});
    EXPECT_EQ(0u, str(m.getComposition()).find(compo.substr(0, compo.find(" (wt %)")))) << i;
    EXPECT_EQ("", str(m.getMaterialNote()));
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_FALSE(d.isSinglePointData()) << p << " " << q << " " << o;
    });
  }
}

// Zinc oxide's undoped phase: density, conductivity, heat capacity, specific
// heat and diffusivity at phase level, the expansion by axis at
// orientations 0 to 2 (polycrystal, a-axis, c-axis), the sintered samples'
// transport at orientations 0 to 4; the co-doped ceramics at their Ga
// content in hundredths less one.
TEST(ThermoelectricsP53, PhasesAndOrientations) {
  const Material& m = zno();
  for (int p : {RHO, K, CPM, CP, DIF}) {
    EXPECT_NE(nullptr, DataTest::dataSet(m, p, UNDOPED, -1)) << p;
    EXPECT_EQ(nullptr, DataTest::dataSet(m, p, UNDOPED, 0)) << p;
  }
  const FXString axes[] = {PhaseOrientationNames::POLYCRYSTAL(), PhaseOrientationNames::A_AXIS(),
                           PhaseOrientationNames::C_AXIS()};
  for (int p : {DLL, MTE}) {
    EXPECT_EQ(3, countSetsOf(m, p));
    for (int o = 0; o < 3; ++o) EXPECT_EQ(str(axes[o]), str(DataTest::orientationLabel(m, p, UNDOPED, o))) << p;
  }
  for (int p : {SEEBECK, RES, COND}) {
    EXPECT_EQ(19, countSetsOf(m, p)) << p;
    for (int o = 0; o < 5; ++o) {
      const std::string label = str(DataTest::orientationLabel(m, p, UNDOPED, o));
      EXPECT_EQ(0u, label.find(str(PhaseOrientationNames::SPARK_PLASMA_SINTERED()))) << label;
    }
  }
  EXPECT_EQ(nullptr, DataTest::dataSet(m, K, UNDOPED, 0));
  int coDoped = 0;
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    if (q < 2 || q > 4) return;
    ++coDoped;
    const std::string label = str(DataTest::orientationLabel(m, p, q, o));
    EXPECT_EQ(o + 1, (int)(100 * std::atof(label.c_str()) + 0.5)) << label;
    EXPECT_NEAR(0.01 * q, amountIn(label, "ZnAl"), 1e-9) << label;
    EXPECT_NE(std::string::npos, str(DataTest::phaseLabel(m, p, q)).find(label.substr(label.find("ZnAl") + 4, 4)));
    EXPECT_EQ(str(DataTest::dataSet(m, SEEBECK, q, o)->getNote()),
              str(p == RES ? DataTest::dataSet(m, COND, q, o)->getNote() : d.getNote()));
  });
  EXPECT_EQ(9 * 4, coDoped);
  EXPECT_EQ(nullptr, DataTest::dataSet(m, SEEBECK, 4, 0));
  EXPECT_NE(nullptr, DataTest::dataSet(m, SEEBECK, 4, 1));
  EXPECT_EQ(11, countSetsOf(m, K));

  const Material& z = znsb();
  for (int p : {RES, COND}) EXPECT_NE(nullptr, DataTest::dataSet(z, p, ZNSB_UNDOPED, -1)) << p;
  for (int o = 0; o < 6; ++o) {
    EXPECT_NE(nullptr, DataTest::dataSet(z, K, DOPED, o)) << o;
    for (int p : {SEEBECK, RES, COND}) EXPECT_EQ(o < 2, DataTest::dataSet(z, p, DOPED, o) != nullptr) << p << " " << o;
  }
}

// The expansion by axis from the lattice parameters: dL/L zero at 293 K,
// the mean coefficient dL/L / (T - 293 K), the polycrystal near
// (2 a + c) / 3, and the density the 293 K density over (1 + dL/L)^3.
TEST(ThermoelectricsP53, ExpansionAndTheDensityMadeOfIt) {
  const Material& m = zno();
  const BlockOfData& rho = set(m, RHO, UNDOPED);
  const double rho293 = valueAt(rho, RHO, 293);
  for (int o = 0; o < 3; ++o) {
    const BlockOfData &e = set(m, DLL, UNDOPED, o), &mean = set(m, MTE, UNDOPED, o);
    EXPECT_NEAR(0, valueAt(e, DLL, 293), 1e-7) << o;
    EXPECT_EQ(293, e.getRefTemperatureK());
    EXPECT_EQ(293, mean.getRefTemperatureK());
    EXPECT_EQ(e.getTemperature(0), rho.getTemperature(0));
    EXPECT_EQ(e.getTemperature(e.getNumOfEqu()), rho.getTemperature(rho.getNumOfEqu()));
    EXPECT_EQ(str(e.getNote()), str(mean.getNote()));
    EXPECT_NE(std::string::npos, str(e.getNote()).find(str(DataTest::orientationLabel(m, DLL, UNDOPED, o))));
    for (double T : {100.0, 500.0, 1000.0, 2000.0})
      EXPECT_NEAR(valueAt(e, DLL, T) / (T - 293), valueAt(mean, MTE, T), 0.01 * valueAt(mean, MTE, T)) << o << " " << T;
  }
  for (double T : {500.0, 1000.0, 2000.0}) {
    const double a = valueAt(set(m, DLL, UNDOPED, 1), DLL, T), c = valueAt(set(m, DLL, UNDOPED, 2), DLL, T);
    const double poly = valueAt(set(m, DLL, UNDOPED, 0), DLL, T);
    EXPECT_NEAR((2 * a + c) / 3, poly, 0.03 * poly) << T;
    EXPECT_NEAR(rho293 / std::pow(1 + poly, 3), valueAt(rho, RHO, T), 1e-3) << T;
  }
  EXPECT_EQ(0, rho.getRefTemperatureK());
  EXPECT_EQ(str(set(m, DLL, UNDOPED, 0).getReference()), str(rho.getReference()));
}

// The heat capacity and specific heat share one fit (the specific heat the
// heat capacity over the molecular weight) and carry no note; the
// diffusivity is the conductivity over 4.184 cp and the density.
TEST(ThermoelectricsP53, HeatCapacityAndDiffusivity) {
  const Material& m = zno();
  const BlockOfData &cpm = set(m, CPM, UNDOPED), &cp = set(m, CP, UNDOPED), &dif = set(m, DIF, UNDOPED);
  for (double T : {40.0, 300.0, 1000.0, 1900.0})
    EXPECT_NEAR(valueAt(cpm, CPM, T), valueAt(cp, CP, T) * m.getMolecularWeight(), 1e-3 * valueAt(cpm, CPM, T)) << T;
  EXPECT_EQ("", str(cpm.getNote()));
  EXPECT_EQ("", str(cp.getNote()));
  EXPECT_EQ(str(cpm.getReference()), str(cp.getReference()));
  for (double T : {300.0, 500.0, 700.0}) {
    const double expected =
        valueAt(set(m, K, UNDOPED), K, T) / (4.184 * valueAt(cp, CP, T) * valueAt(set(m, RHO, UNDOPED), RHO, T));
    EXPECT_NEAR(expected, valueAt(dif, DIF, T), 0.02 * expected) << T;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY), str(dif.getReference()));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_FROM_TC_SH_DENSITY), str(dif.getNote()));
}

// Each sintered sample's note goes on with the sintering temperature and
// density its label ends with; the co-doped ceramics carry their formula's
// composition with Zn the balance, the films ZnAl0.02O's.
TEST(ThermoelectricsP53, SampleNotesAndTestedCompositions) {
  const Material& m = zno();
  for (int o = 0; o < 5; ++o) {
    const std::string label = str(DataTest::orientationLabel(m, SEEBECK, UNDOPED, o));
    const std::string tail = label.substr(label.find(" $$")) + ", ";
    for (int p : {SEEBECK, RES, COND}) {
      EXPECT_NE(std::string::npos, str(set(m, p, UNDOPED, o).getNote()).find(tail)) << p << " " << label;
      EXPECT_EQ(label, str(DataTest::orientationLabel(m, p, UNDOPED, o)));
      EXPECT_EQ(str(set(m, SEEBECK, UNDOPED, 0).getReference()), str(set(m, p, UNDOPED, o).getReference()));
    }
  }
  const std::string films = compositionOf({{ZN, 0.98}, {AL, 0.02}, {O, 1}});
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    const std::string tested = str(d.getComposition());
    if (q == UNDOPED || q == AL_DOPED) {
      EXPECT_EQ("", tested) << p << " " << q;
    } else if (q == FILMS) {
      EXPECT_EQ(films, tested) << p << " " << o;
      const std::string label = str(DataTest::orientationLabel(m, p, q, o));
      EXPECT_NE(std::string::npos, str(d.getNote()).find(", " + label + ", ")) << label;
      EXPECT_NE(std::string::npos, str(d.getNote()).find(str(ConstantsForEstimatedFrom::EXTRAP_30C_TO_20C)));
    } else {
      const std::string label = str(DataTest::orientationLabel(m, p, q, o));
      const double al = amountIn(label, "ZnAl"), ga = std::atof(label.c_str());
      EXPECT_EQ(compositionOf({{ZN, 1 - al - ga}, {AL, al}, {GA, ga}, {O, 1}}), tested) << label;
    }
  });
  EXPECT_NE(films, str(set(m, SEEBECK, 4, 1).getComposition()));
}

// Zinc antimonide's doped samples carry the composition their label names
// (2.5 ZnSn: Zn and Sn added together), the 5% Cd, 2% Sn sample extrapolated
// from 40 C and the others from 50 C; the undoped phase none.
TEST(ThermoelectricsP53, ZincAntimonideSamples) {
  const Material& m = znsb();
  for (int o = 0; o < 6; ++o) {
    const std::string label = str(DataTest::orientationLabel(m, K, DOPED, o));
    std::vector<std::pair<int, double>> amounts = {{ZN, 1}, {SB, 1}};
    if (label.find('%') == std::string::npos) {
      const double x = std::atof(label.c_str()) / 100;
      amounts = {{ZN, 1 + x}, {SB, 1}, {elementIndex("Sn"), x}};
    }
    for (size_t at = label.find('%'); at != std::string::npos; at = label.find('%', at + 1)) {
      const size_t begin = label.rfind(' ', at) == std::string::npos ? 0 : label.rfind(' ', at) + 1;
      amounts.push_back({elementIndex(label.substr(at + 2, 2)), std::atof(label.c_str() + begin) / 100});
    }
    const std::string extrap =
        str(o == 0 ? ConstantsForEstimatedFrom::EXTRAP_40C_TO_20C : ConstantsForEstimatedFrom::EXTRAP_50C_TO_20C);
    DataTest::forEachDataSet(m, [&](int p, int q, int r, const BlockOfData& d) {
      if (q != DOPED || r != o) return;
      EXPECT_EQ(compositionOf(amounts), str(d.getComposition())) << label;
      EXPECT_NE(std::string::npos, str(d.getNote()).find(extrap)) << label << " " << p;
      EXPECT_EQ(label, str(DataTest::orientationLabel(m, p, q, r)));
    });
  }
  for (int p : {RES, COND}) {
    const BlockOfData& d = set(m, p, ZNSB_UNDOPED);
    EXPECT_EQ("", str(d.getComposition()));
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS, d.getEquationType());
    EXPECT_EQ(str(set(m, K, DOPED, 0).getReference()), str(d.getReference()));
  }
}

// The sintered samples and the ceramics gave conductivities, the films and
// zinc antimonide resistivities; the sintered samples' first two and the
// ceramics with 0.04 and 0.05 Ga are fits of ln y.  Zinc oxide is n-type,
// zinc antimonide p-type; the versions.
TEST(ThermoelectricsP53, PairsSignsAndVersions) {
  EXPECT_EQ(19, expectResistivityPairs(zno(), [](int q, const BlockOfData&) { return q == FILMS; }));
  EXPECT_EQ(3, expectResistivityPairs(znsb(), [](int, const BlockOfData&) { return true; }));
  EXPECT_EQ(19, expectRecordCarrierSigns(zno()));
  EXPECT_EQ(2, expectRecordCarrierSigns(znsb()));
  int logarithms = 0;
  DataTest::forEachDataSet(zno(), [&](int p, int q, int o, const BlockOfData& d) {
    logarithms += d.getEquationType() == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y;
    const bool first = q == UNDOPED && (o < 0 || p == DLL || p == MTE);
    EXPECT_EQ(first ? 948 : 968, d.getLastAddEditHistoryVersion()) << p << " " << q << " " << o;
    EXPECT_EQ(p == DLL || p == MTE ? 293 : 0, d.getRefTemperatureK()) << p;
  });
  EXPECT_EQ(2 * 4, logarithms);
  DataTest::forEachDataSet(
      znsb(), [](int p, int, int, const BlockOfData& d) { EXPECT_EQ(968, d.getLastAddEditHistoryVersion()) << p; });
}

}  // namespace
