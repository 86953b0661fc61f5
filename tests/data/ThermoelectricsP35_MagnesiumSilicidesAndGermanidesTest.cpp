// zDefineThermoelectricsP35: Li-doped Mg2Si0.2Sn0.8, the separator tagged Si,
// Mg2Si doped and as the compound, a separator without a tag, Ag- and
// Bi-doped Mg2Si0.6Ge0.4 and undoped and Sb-doped Mg2Si0.5Ge0.5.  What could
// slip: the separators' tags, which source gave which half of each pair,
// each property's own label for the Li-doped 1 at% sample, phase 0 standing
// for the undoped sample in one property and the solid in another, the
// melt's heat data, the reference temperatures, the germanium of the
// Mg2Si0.6Ge0.4 samples, the phase-level undoped Mg2Si0.5Ge0.5 and the
// versions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/ThermoelectricsTestSupport.h"
#include "model/Material.h"
#include "notes/PhaseOrientationNames.h"

namespace {

using namespace ThermoelectricsTest;

const Thermoelectrics& p35() { return classRun(35, 6); }

const Material& record(int i) { return p35().record(i); }
const Material& mg2si() { return record(2); }
const Material& mg2sige() { return record(4); }
const Material& mg2sige05() { return record(5); }

const int LI = 2, MG = 11, SI = 13, GE = 31, AG = 46, SN = 49, SB = 50, BI = 82;
const int RHO = DefinePropNames::DENSITY, DLL = DefinePropNames::DL_L, MTE = DefinePropNames::MTE,
          CTE = DefinePropNames::CTE;

TEST(ThermoelectricsP35, RecordsAndSeparators) {
  EXPECT_EQ(p35().start() + 6, p35().end());
  struct Row {
    int at;
    long id;
    int sets;
    const char* family;
  };
  const Row rows[] = {{0, 15450, 6, "Mg Si Sn"}, {1, -1, 0, "Si"},          {2, 2607, 40, "Mg Si"}, {3, -1, 0, ""},
                      {4, 1350, 8, "Mg Si Ge"},  {5, 15446, 20, "Mg Si Ge"}};
  for (const Row& r : rows) {
    const Material& m = record(r.at);
    EXPECT_EQ(r.id, m.getUniqueID()) << r.at;
    EXPECT_EQ(r.sets, DataTest::countDataSets(m)) << r.at;
    EXPECT_EQ(r.family, str(m.getElementFamily())) << r.at;
    EXPECT_EQ(r.id < 0, m.getFullName() == Material::BREAK_STRING) << r.at;
    // Only Mg2Si carries its molecular weight, for its specific heat, and
    // its melting point; it alone has no other names.
    EXPECT_EQ(r.at == 2, m.getMolecularWeight() > 0) << r.at;
    EXPECT_EQ(r.at == 2 ? 1375 : 0, m.getTmp()) << r.at;
    if (r.id > 0) {
      EXPECT_EQ(r.at == 2 ? "" : "thermoelectric", str(m.getOtherNames())) << r.at;
    }
  }
  EXPECT_EQ(compositionOf({{MG, 2}, {SI, 0.2}, {SN, 0.8}}), str(record(0).getComposition()));
  EXPECT_EQ(compositionOf({{MG, 2}, {SI, 0.6}, {GE, 0.4}}), str(mg2sige().getComposition()));
  EXPECT_EQ(compositionOf({{MG, 2}, {SI, 0.5}, {GE, 0.5}}), str(mg2sige05().getComposition()));
  EXPECT_NEAR(2 * 24.305 + 28.0855, mg2si().getMolecularWeight(), 0.01);
}

// Which source gave the resistivity: the Mg2Si study of Ag and Bi (phases 2
// and 3 of Mg2Si, both of Mg2Si0.6Ge0.4) and the silicon-grade study (phase
// 1); the others gave conductivities.
TEST(ThermoelectricsP35, PairsAndSigns) {
  const int pairs[] = {2, 6, 2, 5};
  const int records[] = {0, 2, 4, 5};
  for (int i = 0; i < 4; ++i) {
    const Material& m = record(records[i]);
    EXPECT_EQ(pairs[i],
              expectResistivityPairs(
                  m, [&](int q, const BlockOfData&) { return &m == &mg2sige() || (&m == &mg2si() && q > 0); }))
        << i;
  }
  EXPECT_EQ(2, expectRecordCarrierSigns(record(0)));
  EXPECT_EQ(6, expectRecordCarrierSigns(mg2si()));
  EXPECT_EQ(2, expectRecordCarrierSigns(mg2sige()));
  EXPECT_EQ(5, expectRecordCarrierSigns(mg2sige05()));
}

// The 1 at% sample's pair is labelled by other carriers than its Seebeck
// coefficient, while all its notes name the Seebeck coefficient's; every
// set of a sample is composed with the label's Li.
TEST(ThermoelectricsP35, EachPropertyLabelsItsSample) {
  const Material& m = record(0);
  const std::string seebeck = str(DataTest::orientationLabel(m, SEEBECK, 0, 0));
  const std::string pair = str(DataTest::orientationLabel(m, RES, 0, 0));
  EXPECT_NE(seebeck, pair);
  EXPECT_EQ(seebeck.substr(0, 10), pair.substr(0, 10));
  EXPECT_EQ(pair, str(DataTest::orientationLabel(m, COND, 0, 0)));
  const std::string carriers = seebeck.substr(10);
  for (int p : {SEEBECK, RES, COND}) {
    EXPECT_NE(std::string::npos, str(set(m, p, 0, 0).getNote()).find(carriers)) << p;
    EXPECT_EQ(std::string::npos, str(set(m, p, 0, 0).getNote()).find(pair.substr(10))) << p;
  }
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    const std::string label = str(DataTest::orientationLabel(m, p, q, o));
    EXPECT_EQ("Li doped", str(DataTest::phaseLabel(m, p, q)));
    const double li = std::atof(label.c_str()) / 100;
    EXPECT_EQ(compositionOf({{MG, 2}, {LI, li}, {SI, 0.2}, {SN, 0.8}}), str(d.getComposition())) << label;
    EXPECT_EQ(964, d.getLastAddEditHistoryVersion()) << p << " " << o;
  });
}

// The undoped sample's room-temperature values: n-type, the conductivity
// 7000 S/m its source gave shown from the one stored resistivity; the
// label names the source by the journal and year its reference gives.
TEST(ThermoelectricsP35, UndopedMagnesiumSilicideValues) {
  const BlockOfData &s = set(mg2si(), SEEBECK, 0, 0), &r = set(mg2si(), RES, 0, 0), &c = set(mg2si(), COND, 0, 0);
  for (const BlockOfData* d : {&s, &r, &c}) EXPECT_TRUE(d->isSinglePointData());
  EXPECT_LT(valueAt(s, SEEBECK, 293.15), 0);
  EXPECT_NEAR(7000, valueAt(c, COND, 293.15), 0.01);
  EXPECT_EQ(str(r.getEquation(0)), str(c.getEquation(0)));
  const std::string label = str(DataTest::orientationLabel(mg2si(), SEEBECK, 0, 0));
  EXPECT_EQ(std::string::npos, label.find("et al."));
  const std::string ref = str(s.getReference());
  ASSERT_GT(ref.size(), label.size() + 2);
  EXPECT_EQ(", " + label, ref.substr(ref.size() - label.size() - 2));
  for (int p : {RES, COND}) EXPECT_EQ(label, str(DataTest::orientationLabel(mg2si(), p, 0, 0))) << p;
}

// Phase 0 is the undoped sample for the Seebeck coefficient and the pair
// but the solid for the compound's data; the doped samples keep phases 1 to
// 3 in every property, with the silicon-grade study's Sb, the Ag or the Bi
// of their labels, and the two studies' versions.
TEST(ThermoelectricsP35, PhasesOfMagnesiumSilicide) {
  const Material& m = mg2si();
  for (int p : {SEEBECK, RES, COND}) EXPECT_EQ("undoped", str(DataTest::phaseLabel(m, p, 0))) << p;
  for (int p : {K, RHO, DLL, MTE, CPM, CP}) {
    EXPECT_EQ(str(PhaseOrientationNames::SOLID_PHASE), str(DataTest::phaseLabel(m, p, 0))) << p;
  }
  EXPECT_EQ(str(set(m, K, 0, 0).getNote()), str(DataTest::orientationLabel(m, K, 0, 0)));
  const char* const doped[] = {"Sb doped", "Ag doped", "Bi doped"};
  const int dopant[] = {SB, AG, BI};
  const double amount[] = {0.008, 0.02, 0.02};
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    if (q == 0 || p == RHO || p == DLL || p == MTE || p == CTE || p == CPM || p == CP) return;
    EXPECT_EQ(doped[q - 1], str(DataTest::phaseLabel(m, p, q))) << p << " " << q;
    EXPECT_EQ(compositionOf({{MG, 2}, {SI, 1 - amount[q - 1]}, {dopant[q - 1], amount[q - 1]}}),
              str(d.getComposition()))
        << p << " " << q << " " << o;
    EXPECT_EQ(q == 1 ? 964 : 968, d.getLastAddEditHistoryVersion()) << p << " " << q;
  });
  // The Ag- and Bi-doped samples' Seebeck curves start above their others.
  for (int q : {2, 3}) {
    EXPECT_EQ(340, set(m, SEEBECK, q, 0).getTemperature(0)) << q;
    EXPECT_EQ(293, set(m, K, q, 0).getTemperature(0)) << q;
  }
}

// The melt's heat capacity is one constant of the heat-capacity form, its
// specific heat the same text with the record's molecular weight; the
// solid's expansion counts from 293 K, the melt's from its first
// breakpoint, the melt's CTE from none.
TEST(ThermoelectricsP35, CompoundData) {
  const Material& m = mg2si();
  const BlockOfData &hc = set(m, CPM, 1), &sh = set(m, CP, 1);
  EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, hc.getEquationType());
  EXPECT_EQ(str(hc.getEquation(0)) + str(m.getMolecularWeightStr()), str(sh.getEquation(0)));
  EXPECT_NEAR(22.5, valueAt(hc, CPM, 1600), 1e-9);
  EXPECT_EQ(m.getTmp(), hc.getTemperature(0));
  EXPECT_EQ(970, hc.getLastAddEditHistoryVersion());
  EXPECT_EQ(970, set(m, CPM, 0).getLastAddEditHistoryVersion());
  const struct {
    int p, q;
    double refT;
  } refs[] = {{DLL, 0, 293}, {MTE, 0, 293}, {DLL, 1, 1375}, {MTE, 1, 1375}, {CTE, 1, 0}, {RHO, 0, 0}};
  for (const auto& r : refs) EXPECT_EQ(r.refT, set(m, r.p, r.q).getRefTemperatureK()) << r.p << " " << r.q;
  EXPECT_NEAR(0, valueAt(set(m, DLL, 1), DLL, 1375), 1e-9);
  // The lattice note names both cited studies by their years.
  const std::string note = str(set(m, DLL, 0).getNote()), ref = str(set(m, DLL, 0).getReference());
  for (const char* year : {"2010", "2014"}) {
    EXPECT_NE(std::string::npos, note.find(year)) << year;
    EXPECT_NE(std::string::npos, ref.find(std::string("(") + year + ")")) << year;
  }
}

// Mg2Si0.6Ge0.4's samples carry their germanium, the dopant in place of
// silicon; the Mg2Si0.5Ge0.5 study's undoped sample is written under its
// phase alone, its carriers in the phase label and its notes, and the Sb
// samples carry the Sb of their labels.
TEST(ThermoelectricsP35, GermaniumAlloySamples) {
  DataTest::forEachDataSet(mg2sige(), [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(compositionOf({{MG, 2}, {SI, 0.58}, {GE, 0.4}, {q == 0 ? AG : BI, 0.02}}), str(d.getComposition()))
        << p << " " << q << " " << o;
    EXPECT_EQ(968, d.getLastAddEditHistoryVersion()) << p << " " << q;
  });
  const Material& m = mg2sige05();
  DataTest::forEachDataSet(m, [&](int p, int q, int o, const BlockOfData& d) {
    EXPECT_EQ(962, d.getLastAddEditHistoryVersion()) << p << " " << q << " " << o;
    EXPECT_EQ(323, d.getTemperature(0)) << p << " " << q << " " << o;
    EXPECT_EQ(q == 0, o < 0) << p << " " << q << " " << o;
    if (q == 0) {
      const std::string label = str(DataTest::phaseLabel(m, p, 0));
      EXPECT_TRUE(str(d.getComposition()).empty()) << p;
      EXPECT_NE(std::string::npos, str(d.getNote()).find(label.substr(label.find(", ") + 2))) << p;
    } else {
      const std::string label = str(DataTest::orientationLabel(m, p, q, o));
      EXPECT_EQ(compositionOf({{MG, 2}, {SI, 0.5}, {GE, 0.5}, {SB, std::atof(label.c_str())}}), str(d.getComposition()))
          << label;
    }
  });
}

}  // namespace
