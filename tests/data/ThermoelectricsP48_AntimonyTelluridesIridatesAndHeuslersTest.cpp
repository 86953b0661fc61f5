// zDefineThermoelectricsP48: antimony telluride (plain, rare-earth doped and
// mixed with bismuth telluride), the tin phosphide bromide clathrates,
// strontium iridate and its substituted forms, the La-doped double
// perovskite Sr2FeMoO6 and TiFe2Sn with Re, each group after a separator.
// What could slip: the separators and identities (the order of the setters,
// which records take a molecular weight, the composition texts' element
// order and suffix), the expansion by axis and the density made of it, the
// specific heat and diffusivity made of other sets, phase indices counted
// per property, reference temperatures, the tested compositions, which
// sources gave resistivities, the signs and versions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p48() { return classRun(48, 21); }
const Material& record(int i) { return p48().record(i); }

constexpr int DLL = DefinePropNames::DL_L, MTE = DefinePropNames::MTE, CTE = DefinePropNames::CTE,
              RHO = DefinePropNames::DENSITY, DIF = DefinePropNames::THERMAL_DIFFUSIVITY,
              RI = DefinePropNames::REFRACTIVE_INDEX_VS_WL;
const int SB = 50, TE = 51, BI = 82, TI = 21, FE = 25, SN = 49, RE = 74;
const int SB2TE3 = 1, DOPED = 2, MIXED = 3, SR2IRO4 = 8, PEROVSKITE = 14, HEUSLER = 16;

TEST(ThermoelectricsP48, SixteenMaterialsAfterFiveSeparators) {
  EXPECT_EQ(p48().start() + 21, p48().end());
  const long ids[] = {-1,    15566, 14622, 17369, -1, 15582, 15583, -1,    15607, 15611, 15610,
                      15609, 15608, -1,    17234, -1, 18964, 18965, 18966, 18967, 18968};
  const int sets[] = {0, 55, 6, 4, 0, 3, 3, 0, 6, 3, 3, 3, 3, 0, 16, 0, 5, 5, 5, 5, 5};
  const char* const others[] = {"thermoelectric clathrate", "thermoelectric", "double Perovskite",
                                "thermoelectric heusler"};
  for (int i = 0; i < 21; ++i) {
    const Material& m = record(i);
    const bool separator = ids[i] < 0;
    EXPECT_EQ(ids[i], m.getUniqueID());
    EXPECT_EQ(sets[i], DataTest::countDataSets(m)) << i;
    EXPECT_EQ(separator, str(m.getFullName()) == str(Material::BREAK_STRING)) << i;
    EXPECT_EQ(separator, str(m.getComposition()).empty()) << i;
    EXPECT_EQ(separator, str(m.getElementFamily()).empty()) << i;
    const std::string other = i < 4 || separator ? "" : others[i < 7 ? 0 : i < 13 ? 1 : i < 15 ? 2 : 3];
    EXPECT_EQ(other, str(m.getOtherNames())) << i;
    const bool withWeight = i == SB2TE3 || i == DOPED || i == 6 || i == SR2IRO4 || i == PEROVSKITE || i == HEUSLER;
    EXPECT_EQ(withWeight, m.getMolecularWeight() > 0) << i;
  }
  EXPECT_NEAR(2 * atomicWeights()[SB] + 3 * atomicWeights()[TE], record(SB2TE3).getMolecularWeight(), 1e-3);
  for (int i : {SB2TE3, DOPED}) EXPECT_EQ(893.15, record(i).getTmp());
  EXPECT_EQ("space group = I41/acd", str(record(SR2IRO4).getMaterialNote()));
  EXPECT_EQ("", str(record(9).getMaterialNote()));
}

// The mixture's text is the composition with its impurity remark; the
// compositions keep their inputs' element order, which in the Heuslers
// follows the formula only for TiFe1.94Re0.06Sn.
TEST(ThermoelectricsP48, CompositionTextsKeepTheirElementOrder) {
  const std::string mixed = str(record(MIXED).getComposition());
  EXPECT_EQ(compositionOf({{SB, 148}, {TE, 300}, {BI, 52}}) + " with an unspecified impurity", mixed);
  for (int i = 9; i <= 12; ++i)
    EXPECT_EQ(compositionOfLabel(str(record(i).getFullName())), str(record(i).getComposition()));
  const double re[] = {0.02, 0.04, 0.06, 0.2};
  for (int k = 0; k < 4; ++k) {
    const Material& m = record(HEUSLER + 1 + k);
    const std::string inOrder = compositionOf({{TI, 1}, {FE, 2 - re[k]}, {RE, re[k]}, {SN, 1}});
    const std::string snFirst = compositionOf({{TI, 1}, {FE, 2 - re[k]}, {SN, 1}, {RE, re[k]}});
    EXPECT_EQ(k == 2 ? inOrder : snFirst, str(m.getComposition())) << k;
  }
}

// The expansion by axis fits together: dL/L zero at its reference
// temperature, the mean coefficient dL/L / (T - 293 K), the coefficient its
// slope, the polycrystal the mean of two a-axes and a c-axis, and the
// density the room temperature density over (1 + dL/L)^3.
TEST(ThermoelectricsP48, Sb2Te3ExpansionAndDensityFitTogether) {
  const Material& m = record(SB2TE3);
  const double rho293 = valueAt(set(m, RHO, 0), RHO, 293);
  for (int o = 0; o < 3; ++o) {
    EXPECT_NEAR(0, valueAt(set(m, DLL, 0, o), DLL, 293), 1e-10) << o;
    EXPECT_EQ(293, set(m, DLL, 0, o).getRefTemperatureK());
    EXPECT_EQ(293, set(m, MTE, 0, o).getRefTemperatureK());
    EXPECT_EQ(0, set(m, CTE, 0, o).getRefTemperatureK());
  }
  for (double T : {10.0, 100.0, 200.0, 280.0}) {
    for (int o = 0; o < 3; ++o) {
      const BlockOfData& e = set(m, DLL, 0, o);
      EXPECT_NEAR(valueAt(e, DLL, T) / (T - 293), valueAt(set(m, MTE, 0, o), MTE, T), 1e-9) << o << " " << T;
      const double slope = (valueAt(e, DLL, T + 0.01) - valueAt(e, DLL, T - 0.01)) / 0.02;
      EXPECT_NEAR(slope, valueAt(set(m, CTE, 0, o), CTE, T), 1e-10) << o << " " << T;
    }
    const double a = valueAt(set(m, DLL, 0, 1), DLL, T), c = valueAt(set(m, DLL, 0, 2), DLL, T);
    EXPECT_NEAR((2 * a + c) / 3, valueAt(set(m, DLL, 0, 0), DLL, T), 1e-9) << T;
    EXPECT_NEAR(rho293 / std::pow(1 + valueAt(set(m, DLL, 0, 0), DLL, T), 3), valueAt(set(m, RHO, 0), RHO, T), 1e-3)
        << T;
  }
}

// The specific heats are the heat capacities over the molecular weight; the
// films' diffusivities their conductivities over 4.184 cp and the
// compound's room temperature density.
TEST(ThermoelectricsP48, SpecificHeatsAndDiffusivitiesComeFromTheirSets) {
  for (int i : {SB2TE3, SR2IRO4}) {
    const Material& m = record(i);
    const BlockOfData &cpm = set(m, CPM, 0), &cp = set(m, CP, 0);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, cp.getEquationType());
    for (int j = 0; j <= 4; ++j) {
      const double T = cp.getTemperature(0) + (cp.getTemperature(cp.getNumOfEqu()) - cp.getTemperature(0)) * j / 4;
      EXPECT_NEAR(valueAt(cpm, CPM, T), valueAt(cp, CP, T) * m.getMolecularWeight(), 1e-4 * valueAt(cpm, CPM, T))
          << i << " " << T;
    }
  }
  const Material& m = record(SB2TE3);
  const double rho = valueAt(set(m, RHO, 0), RHO, 293);
  for (int o = 0; o < 2; ++o)
    for (double T : {293.0, 400.0, 523.16}) {
      const double k = valueAt(set(m, K, 0, o), K, T), cp = valueAt(set(m, CP, 0), CP, T);
      EXPECT_NEAR(k / (4.184 * cp * rho), valueAt(set(m, DIF, 0, o), DIF, T), 1e-3 * k / (4.184 * cp * rho)) << o;
      EXPECT_EQ(str(DataTest::orientationLabel(m, K, 0, o)), str(DataTest::orientationLabel(m, DIF, 0, o)));
      EXPECT_EQ(str(ConstantsForEstimatedFrom::SEE_REFERENCES_FOR_TC_SH_DENSITY),
                str(set(m, DIF, 0, o).getReference()));
    }
}

// Phase and orientation indices count within each property: the sintered
// compound is phase 1 of the conductivity but phase 2 of the transport
// sets, and orientation 3 of the films is the as-deposited film of the pair
// but the annealed film of the Seebeck coefficient.
TEST(ThermoelectricsP48, Sb2Te3PhasesCountPerProperty) {
  const Material& m = record(SB2TE3);
  for (int p : {RES, COND, SEEBECK}) {
    EXPECT_EQ("nanostructured", str(DataTest::phaseLabel(m, p, 2))) << p;
    for (int o = 0; o < 2; ++o)
      EXPECT_EQ(str(DataTest::orientationLabel(m, K, 1, o)), str(DataTest::orientationLabel(m, p, 2, o))) << p;
  }
  EXPECT_EQ("nanostructured", str(DataTest::phaseLabel(m, K, 1)));
  EXPECT_EQ(str(DataTest::orientationLabel(m, RES, 0, 3)), str(DataTest::orientationLabel(m, SEEBECK, 0, 2)));
  EXPECT_EQ(str(DataTest::orientationLabel(m, RES, 0, 4)), str(DataTest::orientationLabel(m, SEEBECK, 0, 3)));
  EXPECT_EQ(str(DataTest::orientationLabel(m, RES, 0, 6)), str(DataTest::orientationLabel(m, SEEBECK, 0, 4)));
  for (int o = 0; o < 2; ++o) {
    EXPECT_EQ(str(DataTest::orientationLabel(m, K, 0, o)), str(DataTest::orientationLabel(m, RES, 0, o + 1)));
    EXPECT_EQ(str(DataTest::orientationLabel(m, K, 0, o)), str(DataTest::orientationLabel(m, DIF, 0, o)));
  }
  // The refractive indices are against wavelength, at 20 C.
  for (int q = 0; q < 2; ++q) {
    const BlockOfData& n = set(m, RI, q, 0);
    EXPECT_NEAR(293.15, n.getRefTemperatureK(), 1e-9);
    EXPECT_EQ(q == 0 ? 404 : 380, n.getTemperature(0));
    EXPECT_EQ(q == 0 ? 740 : 800, n.getTemperature(n.getNumOfEqu()));
  }
}

// The doped compounds, the perovskite's La levels and the Heuslers carry
// their tested compositions; the perovskite's single values on phase 1 too.
TEST(ThermoelectricsP48, TestedCompositions) {
  const Material& doped = record(DOPED);
  const char* const dopants[] = {"Lu", "Er", "Ho"};
  for (int q = 0; q < 3; ++q) {
    const std::string label = str(DataTest::orientationLabel(doped, RES, q, 0));
    const double x = std::atof(label.c_str());
    const std::string tested = compositionOf({{elementIndex(dopants[q]), x}, {SB, 2 - x}, {TE, 3}});
    for (int p : {RES, COND}) EXPECT_EQ(tested, str(set(doped, p, q, 0).getComposition())) << q;
    EXPECT_EQ(std::string(dopants[q]) + " doped", str(DataTest::phaseLabel(doped, RES, q)));
  }
  const Material& dp = record(PEROVSKITE);
  int tested = 0;
  DataTest::forEachDataSet(dp, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(q == 0 ? "undoped" : "La doped", str(DataTest::phaseLabel(dp, p, q)));
    if (q == 0) {
      EXPECT_EQ("", str(d.getComposition())) << p;
      return;
    }
    const std::string label = str(DataTest::orientationLabel(dp, p, q, o));
    EXPECT_NEAR(0.1 * (o + 1), amountIn(label, "x = "), 1e-12);
    EXPECT_EQ(compositionOfLabel(label), str(d.getComposition())) << label;
    ++tested;
  });
  EXPECT_EQ(12, tested);
  // Titanium is the balance to 100 at %.
  const double fe[] = {49.2, 48.35, 47.38, 46.88, 47}, sn[] = {24.35, 23.2, 24.24, 24.61, 23.72},
               re[] = {0, 2.23, 1.81, 1.88, 2.03};
  for (int k = 0; k < 5; ++k) {
    const Material& m = record(HEUSLER + k);
    std::vector<std::pair<int, double>> amounts = {{TI, 0}, {FE, fe[k]}, {SN, sn[k]}};
    if (k > 0) amounts.push_back({RE, re[k]});
    for (int p : {RES, COND}) EXPECT_EQ(compositionOf(amounts), str(set(m, p, 0, 0).getComposition())) << k;
    for (int p : {SEEBECK, K}) EXPECT_EQ("", str(set(m, p, 0, 0).getComposition())) << k;
  }
  EXPECT_NE(std::string::npos, str(set(record(HEUSLER), RES, 0, 0).getComposition()).find("26.45 Ti"));
}

// A density is a one-segment set at 293.15 K with an empty note; the
// Heuslers' other sets are orientation 0, labelled by the density.
TEST(ThermoelectricsP48, HeuslerDensitiesAndLabels) {
  for (int k = 0; k < 5; ++k) {
    const Material& m = record(HEUSLER + k);
    const BlockOfData& d = set(m, RHO, 0);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(1, d.getNumOfEqu());
    EXPECT_EQ(293.15, d.getTemperature(0));
    EXPECT_EQ(293.15, d.getTemperature(1));
    // The model shows its remark after the empty note.
    EXPECT_EQ("room temperature value", str(d.getNote()));
    const std::string dense = str(DataTest::orientationLabel(m, SEEBECK, 0, 0));
    EXPECT_EQ(" dense", dense.substr(dense.size() - 6));
    EXPECT_NE(std::string::npos, str(set(m, K, 0, 0).getNote()).find(dense.substr(0, dense.size() - 6)));
    for (int p : {RES, COND, K}) EXPECT_EQ(dense, str(DataTest::orientationLabel(m, p, 0, 0)));
  }
  EXPECT_EQ(7, set(record(20), RES, 0, 0).getNumOfEqu());
  EXPECT_EQ(923.15, set(record(20), RES, 0, 0).getTemperature(7));
  EXPECT_EQ(6, set(record(19), RES, 0, 0).getNumOfEqu());
}

// Which sources gave resistivities: the MBE film, the self-flux crystals,
// the doped compounds, the iridates, the perovskite and the Heuslers; the
// other films, the sintered compound, the mixture and the clathrates gave
// conductivities.  The signs follow the carriers each note names.
TEST(ThermoelectricsP48, PairsAndSigns) {
  const int records[] = {SB2TE3, MIXED, 5, 6, 8, 9, 10, 11, 12, PEROVSKITE, 16, 17, 18, 19, 20};
  const int pairs[] = {13, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1};
  const int signs[] = {9, 1, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1};
  for (int k = 0; k < 15; ++k) {
    const int i = records[k];
    const Material& m = record(i);
    const auto gaveResistivity = [&](int q, const BlockOfData& d) {
      if (i == SB2TE3) return q == 1 || &d == &set(m, RES, 0, 0);
      return i != MIXED && i != 5 && i != 6;
    };
    EXPECT_EQ(pairs[k], expectResistivityPairs(m, gaveResistivity)) << i;
    EXPECT_EQ(signs[k], expectRecordCarrierSigns(m)) << i;
  }
  // The doped compounds' resistivities have no note at all, their
  // conductivities the reciprocal text alone.
  for (int q = 0; q < 3; ++q) {
    const BlockOfData &r = set(record(DOPED), RES, q, 0), &c = set(record(DOPED), COND, q, 0);
    EXPECT_EQ("", str(r.getNote()));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::CALCULATED_AS_1_OVER_THE_RESISTIVITY), str(c.getNote()));
    EXPECT_EQ(curveTexts(r), curveTexts(c));
  }
  // The films with stated carriers: 1 / (n e mu) at room temperature.
  EXPECT_EQ(2, expectStatedCarrierResistivities(record(SB2TE3), 0.05));
}

TEST(ThermoelectricsP48, VersionsAndFitTypes) {
  const int versions[] = {0, 0, 964, 988, 0, 966, 966, 0, 968, 968, 968, 968, 968, 0, 982, 0, 994, 994, 994, 994, 994};
  int logFits = 0;
  for (int i = 2; i < 21; ++i)
    DataTest::forEachDataSet(record(i), [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(versions[i], d.getLastAddEditHistoryVersion()) << i << " " << p << " " << q << " " << o;
      logFits += d.getEquationType() == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y;
      EXPECT_EQ(0, d.getRefTemperatureK());
    });
  // The clathrates' and iridates' resistivity pairs are fits of ln y.
  EXPECT_EQ(2 * 7, logFits);
  int sb2te3Versions[1000] = {}, sb2te3LogFits = 0;
  DataTest::forEachDataSet(record(SB2TE3), [&](int, int, int, const BlockOfData& d) {
    ++sb2te3Versions[d.getLastAddEditHistoryVersion()];
    sb2te3LogFits += d.getEquationType() == EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y;
  });
  EXPECT_EQ(2, sb2te3LogFits);
  EXPECT_EQ(17, sb2te3Versions[948]);
  EXPECT_EQ(20, sb2te3Versions[962]);
  EXPECT_EQ(14, sb2te3Versions[964]);
  EXPECT_EQ(4, sb2te3Versions[968]);
}

}  // namespace
