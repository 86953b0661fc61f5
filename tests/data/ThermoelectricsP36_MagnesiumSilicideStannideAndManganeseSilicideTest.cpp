// zDefineThermoelectricsP36: its opening separator, Bi-doped
// Mg2Si0.55Sn0.4Ge0.05 at four Bi contents, a separator,
// Mn2.7Cr0.3Si4Al2 undoped and with In for Al, a third separator and the
// higher manganese silicides MnSi1.72 to MnSi1.75.  What could slip: the
// separators' empty tags, each sample's Bi in its label's formula and its
// composition, the one density the study gives for all, the In taken from
// the Al, the phase-level undoped samples, which sources gave
// conductivities, the signs, the versions, the silicides' Cr on top of
// their formulas, MnSi1.73's phases by property, its one thermal
// conductivity of the milled samples, its axes' expansion and the density
// made of it, its specific heat from its molecular weight, and the samples
// two records share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p36() { return classRun(36, 10); }

const Material& record(int i) { return p36().record(i); }

const int AL = 12, MG = 11, SI = 13, CR = 23, MN = 24, GE = 31, IN = 48, SN = 49;
const int RHO = DefinePropNames::DENSITY, DLL = DefinePropNames::DL_L, MTE = DefinePropNames::MTE,
          CTE = DefinePropNames::CTE, DIF = DefinePropNames::THERMAL_DIFFUSIVITY;

// The higher manganese silicides follow the third separator; MnSi1.73 is
// the second of them.
const Material& mnSi173() { return record(6); }

TEST(ThermoelectricsP36, SeparatorsAndRecords) {
  EXPECT_EQ(p36().start() + 10, p36().end());
  for (int i : {0, 2, 4}) {
    const Material& s = record(i);
    EXPECT_EQ(-1, s.getUniqueID()) << i;
    EXPECT_EQ(Material::BREAK_STRING, s.getFullName()) << i;
    EXPECT_TRUE(str(s.getElementFamily()).empty()) << i;
    EXPECT_EQ(0, DataTest::countDataSets(s)) << i;
  }
  const Material& mn = record(3);
  EXPECT_EQ(15487, mn.getUniqueID());
  EXPECT_EQ(36, DataTest::countDataSets(mn));
  EXPECT_EQ(compositionOf({{MN, 2.7}, {CR, 0.3}, {SI, 4}, {AL, 2}}), str(mn.getComposition()));
  EXPECT_FALSE(str(mn.getMaterialNote()).empty());
  const Material& m = record(1);
  EXPECT_EQ(18925, m.getUniqueID());
  EXPECT_EQ(20, DataTest::countDataSets(m));
  EXPECT_EQ(compositionOf({{MG, 2}, {SI, 0.55}, {SN, 0.4}, {GE, 0.05}}), str(m.getComposition()));
  EXPECT_EQ(0, m.getMolecularWeight());
  EXPECT_EQ(0, m.getTmp());
}

// Every set of a sample is composed with the formula of its label, the Bi
// taken from the silicon; the four densities are one value.
TEST(ThermoelectricsP36, SamplesByTheirFormulas) {
  const Material& m = record(1);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    const std::string label = str(DataTest::orientationLabel(m, p, q, o));
    EXPECT_EQ(0, o) << p << " " << q;
    EXPECT_EQ(compositionOfLabel(label), str(d.getComposition())) << label;
    EXPECT_NEAR(0.55, amountIn(label, "Si") + amountIn(label, "Bi"), 1e-12) << label;
    EXPECT_NEAR(amountIn(label, "Bi"), amountIn(str(DataTest::phaseLabel(m, p, q)), "x = "), 1e-12) << label;
    EXPECT_EQ(994, d.getLastAddEditHistoryVersion()) << p << " " << q;
  });
  const BlockOfData& first = set(m, RHO, 0, 0);
  for (int q = 0; q < 4; ++q) {
    const BlockOfData& d = set(m, RHO, q, 0);
    EXPECT_TRUE(d.isSinglePointData()) << q;
    EXPECT_EQ(valueAt(first, RHO, 293.15), valueAt(d, RHO, 293.15)) << q;
    EXPECT_EQ(str(first.getNote()), str(d.getNote())) << q;
  }
}

// The studies gave conductivities; the Bi-doped samples, the undoped
// Mn-Cr-Si-Al and its In-substituted samples to x = 0.4 are n-type, the
// others hold both carriers: their Seebeck coefficients cross zero.
TEST(ThermoelectricsP36, PairsAndSigns) {
  for (int i : {1, 3}) {
    EXPECT_EQ(i == 1 ? 4 : 9, expectResistivityPairs(record(i), [](int, const BlockOfData&) { return false; })) << i;
  }
  EXPECT_EQ(4, expectRecordCarrierSigns(record(1)));
  EXPECT_EQ(6, expectRecordCarrierSigns(record(3)));
  const Material& m = record(3);
  for (int o = 5; o < 8; ++o) {
    const BlockOfData& s = set(m, SEEBECK, 1, o);
    EXPECT_LT(valueAt(s, SEEBECK, s.getTemperature(0)), 0) << o;
    EXPECT_GT(valueAt(s, SEEBECK, s.getTemperature(1)), 0) << o;
  }
}

// The undoped sample is written under its phase alone, without a
// composition, its pair's note without the extrapolation of its others;
// the In-substituted samples are composed with the In of their labels in
// place of Al, their pairs ending below their other curves.
TEST(ThermoelectricsP36, IndiumForAluminium) {
  const Material& m = record(3);
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(964, d.getLastAddEditHistoryVersion()) << p << " " << q << " " << o;
    EXPECT_EQ(q == 0, o < 0) << p << " " << q << " " << o;
    EXPECT_EQ(p == RES || p == COND || q == 0 ? 858.16 : 898.16, d.getTemperature(1)) << p << " " << q << " " << o;
    if (q == 0) {
      EXPECT_TRUE(str(d.getComposition()).empty()) << p;
      return;
    }
    const double in = amountIn(str(DataTest::orientationLabel(m, p, q, o)), "x = ");
    EXPECT_EQ(compositionOf({{MN, 2.7}, {CR, 0.3}, {SI, 4}, {AL, 2 - in}, {IN, in}}), str(d.getComposition()))
        << p << " " << o;
  });
  const std::string pair = str(set(m, COND, 0).getNote()), seebeck = str(set(m, SEEBECK, 0).getNote());
  EXPECT_EQ(0u, seebeck.find(pair));
  EXPECT_LT(pair.size(), seebeck.size());
  EXPECT_EQ(seebeck, str(set(m, K, 0).getNote()));
}

// The silicides: the Si of each name is within 0.01 that of the formula
// its other names give in whole atoms (Mn11Si19 is MnSi1.727), and that
// formula is the record's composition; only
// MnSi1.73 carries its molecular weight, Mn + 1.73 Si.
TEST(ThermoelectricsP36, ManganeseSilicideRecords) {
  const struct {
    long id;
    int sets;
    double mn, si;
  } rows[] = {{15635, 8, 11, 19}, {1368, 38, 1, 1.73}, {15638, 8, 15, 26}, {15636, 8, 27, 47}, {15637, 8, 4, 7}};
  for (int i = 0; i < 5; ++i) {
    const Material& m = record(5 + i);
    EXPECT_EQ(rows[i].id, m.getUniqueID()) << i;
    EXPECT_EQ(rows[i].sets, DataTest::countDataSets(m)) << i;
    EXPECT_EQ("Mn Si", str(m.getElementFamily())) << i;
    EXPECT_EQ(0u, str(m.getComposition()).find(compositionOf({{MN, rows[i].mn}, {SI, rows[i].si}}))) << i;
    const std::string other = str(m.getOtherNames());
    EXPECT_EQ(other.size() - 19, other.find(" thermoelectric HMS")) << other;
    EXPECT_NEAR(amountIn(str(m.getFullName()), "MnSi"), amountIn(other, "Si") / amountIn(other, "Mn"), 0.01) << i;
    EXPECT_EQ(rows[i].id == 1368, m.getMolecularWeight() > 0) << i;
  }
  EXPECT_NEAR(atomicWeights()[MN] + 1.73 * atomicWeights()[SI], mnSi173().getMolecularWeight(), 0.01);
}

// The Cr-doped study's records: the undoped sample at phase level without a
// composition, the doped one composed with the Cr on top of its label's
// formula for the Seebeck coefficient and thermal conductivity but not for
// the pair, all p-type to 823.16 K; the study gave conductivities.
TEST(ThermoelectricsP36, CrDopedSilicides) {
  for (int i : {5, 7, 8, 9}) {
    const Material& m = record(i);
    EXPECT_EQ(2, expectResistivityPairs(m, [](int, const BlockOfData&) { return false; })) << i;
    EXPECT_EQ(2, expectRecordCarrierSigns(m)) << i;
    DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
      EXPECT_EQ(q == 0, o < 0) << i << " " << p << " " << q;
      EXPECT_EQ(968, d.getLastAddEditHistoryVersion()) << i << " " << p;
      EXPECT_EQ(293, d.getTemperature(0)) << i << " " << p;
      EXPECT_EQ(823.16, d.getTemperature(1)) << i << " " << p;
      const bool composed = q == 1 && (p == SEEBECK || p == K);
      EXPECT_EQ(composed ? compositionOfLabel(str(DataTest::orientationLabel(m, p, q, o))) : std::string(),
                str(d.getComposition()))
          << i << " " << p << " " << q;
    });
    const std::string label = str(DataTest::orientationLabel(m, SEEBECK, 1, 0));
    EXPECT_NEAR(amountIn(str(m.getFullName()), "MnSi"), amountIn(label, "MnSi"), 1e-12) << label;
    EXPECT_NEAR(0.01, amountIn(label, "Cr"), 1e-12) << label;
  }
}

// The Cr-doped study's undoped MnSi1.73 is MnSi1.73's hot-pressed phase 3
// as well: the same curves, notes and references, from one place.
TEST(ThermoelectricsP36, SampleOfBothManganeseSilicide173Records) {
  for (int p : {SEEBECK, K, RES, COND}) {
    const BlockOfData &all = set(mnSi173(), p, 3), &cr = set(record(7), p, 0);
    EXPECT_EQ(curveTexts(cr), curveTexts(all)) << p;
    EXPECT_EQ(str(cr.getNote()), str(all.getNote())) << p;
    EXPECT_EQ(str(cr.getReference()), str(all.getReference())) << p;
  }
}

// MnSi1.73's phase 0 is the solid for the compound's data, the arc melted
// sample from 348 K for the transport and the average for the diffusivity.
// Its milled samples have one thermal conductivity, under index 0 with the
// label and the note, less its extrapolation, of the sample milled at
// 400 rpm for 1 h, whose other sets are under index 1.  The Seebeck
// coefficient has no average; the averaged pair ends below the averaged
// thermal conductivity.  The studies of phases 0 and 1 gave resistivities.
TEST(ThermoelectricsP36, PhasesOfManganeseSilicide173) {
  const Material& m = mnSi173();
  for (int p : {DLL, CTE, MTE, RHO, CPM, CP}) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, p, 0))) << p;
  }
  for (int p : {SEEBECK, K, RES, COND}) {
    EXPECT_EQ(str(DataTest::phaseLabel(m, SEEBECK, 0)), str(DataTest::phaseLabel(m, p, 0))) << p;
    EXPECT_EQ(348, set(m, p, 0, 0).getTemperature(0)) << p;
  }
  EXPECT_EQ(str(DataTest::phaseLabel(m, K, 4)), str(DataTest::phaseLabel(m, DIF, 0)));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, SEEBECK, 4, -1));
  EXPECT_EQ(nullptr, DataTest::dataSet(m, K, 1, 1));
  EXPECT_EQ(str(DataTest::orientationLabel(m, SEEBECK, 1, 1)), str(DataTest::orientationLabel(m, K, 1, 0)));
  EXPECT_EQ(str(set(m, K, 1, 0).getNote()) + ", " + str(ConstantsForEstimatedFrom::EXTRAP_60C_TO_20C),
            str(set(m, SEEBECK, 1, 1).getNote()));
  EXPECT_LT(set(m, RES, 4).getTemperature(1), set(m, K, 4).getTemperature(1));
  EXPECT_EQ(7, expectResistivityPairs(m, [](int q, const BlockOfData&) { return q <= 1; }));
  EXPECT_EQ(6, expectRecordCarrierSigns(m));
}

// The sources whose first authors are not at hand are named in MnSi1.73's
// labels by the journal and year their references give.
TEST(ThermoelectricsP36, ManganeseSilicideLabelsNameTheirSources) {
  const Material& m = mnSi173();
  for (int q = 0; q < 4; ++q) {
    const std::string label = str(DataTest::phaseLabel(m, SEEBECK, q));
    EXPECT_EQ(std::string::npos, label.find("et al.")) << label;
    const size_t at = label.find("Journal of");
    ASSERT_NE(std::string::npos, at) << label;
    const std::string source = ", " + label.substr(at);
    for (int p : {SEEBECK, RES, COND}) {
      EXPECT_EQ(label, str(DataTest::phaseLabel(m, p, q))) << p;
      const std::string ref = str(set(m, p, q, q < 2 ? 0 : -1).getReference());
      ASSERT_GT(ref.size(), source.size()) << p << " " << q;
      EXPECT_EQ(source, ref.substr(ref.size() - source.size())) << p << " " << q;
    }
  }
}

// MnSi1.73's axes: dL/L zero at 293 K, the c axis expanding most and the
// polycrystal between, each mean coefficient dL/L / (T - 293 K) and each
// coefficient its slope; the density its 293 K value over (1 + dL/L)^3 of
// the polycrystal.
TEST(ThermoelectricsP36, ExpansionOfManganeseSilicide173) {
  const Material& m = mnSi173();
  const double rho293 = valueAt(set(m, RHO, 0), RHO, 293);
  for (int o = 0; o < 3; ++o) {
    const BlockOfData& e = set(m, DLL, 0, o);
    EXPECT_NEAR(0, valueAt(e, DLL, 293), 1e-10) << o;
    EXPECT_EQ(293, e.getRefTemperatureK()) << o;
    EXPECT_EQ(293, set(m, MTE, 0, o).getRefTemperatureK()) << o;
    EXPECT_EQ(0, set(m, CTE, 0, o).getRefTemperatureK()) << o;
    for (double T : {400.0, 800.0, 1400.16}) {
      EXPECT_NEAR(valueAt(e, DLL, T) / (T - 293), valueAt(set(m, MTE, 0, o), MTE, T), 1e-10) << o << " " << T;
      const double slope = (valueAt(e, DLL, T) - valueAt(e, DLL, T - 0.02)) / 0.02;
      EXPECT_NEAR(slope, valueAt(set(m, CTE, 0, o), CTE, T - 0.01), 1e-10) << o << " " << T;
    }
  }
  const double a = valueAt(set(m, DLL, 0, 1), DLL, 1400.16), c = valueAt(set(m, DLL, 0, 2), DLL, 1400.16);
  const double poly = valueAt(set(m, DLL, 0, 0), DLL, 1400.16);
  EXPECT_LT(a, poly);
  EXPECT_LT(poly, c);
  for (double T : {293.0, 600.0, 1000.0, 1400.16}) {
    EXPECT_NEAR(rho293 / std::pow(1 + valueAt(set(m, DLL, 0, 0), DLL, T), 3), valueAt(set(m, RHO, 0), RHO, T), 1e-4)
        << T;
  }
}

// The specific heat is the heat capacity's text with MnSi1.73's molecular
// weight; the diffusivity is the averaged thermal conductivity over the
// density and the specific heat, its segments meeting, as do those of the
// milled sample's thermal conductivity at 873 K.
TEST(ThermoelectricsP36, HeatOfManganeseSilicide173) {
  const Material& m = mnSi173();
  const BlockOfData &cpm = set(m, CPM, 0), &cp = set(m, CP, 0), &dif = set(m, DIF, 0), &k = set(m, K, 4);
  EXPECT_EQ(str(cpm.getEquation(0)) + str(m.getMolecularWeightStr()), str(cp.getEquation(0)));
  EXPECT_EQ(str(cpm.getReference()), str(cp.getReference()));
  for (double T : {293.0, 441.61, 654.71, 800.0, 993.16}) {
    const double fromK = valueAt(k, K, T) / (valueAt(set(m, RHO, 0), RHO, T) * valueAt(cp, CP, T) * 4.184);
    EXPECT_NEAR(fromK, valueAt(dif, DIF, T), 0.005 * fromK) << T;
  }
  for (const BlockOfData* d : {&dif, &set(m, K, 1, 0)}) {
    for (int i = 1; i < d->getNumOfEqu(); ++i) {
      const double x = d->getTemperature(i);
      EXPECT_NEAR(valueAt(*d, d == &dif ? DIF : K, x - 1e-7), valueAt(*d, d == &dif ? DIF : K, x + 1e-7), 1e-8) << x;
    }
  }
}

}  // namespace
