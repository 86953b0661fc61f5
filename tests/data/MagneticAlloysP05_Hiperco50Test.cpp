// Hiperco 50, Hiperco 50A and Hiperco 50 HS (zDefineMagneticAlloysP05): the
// three records, their tensile tables, their one expansion group, the DC
// curves of each place (permeabilities from the B-H curve's first field,
// the H-B curves of their own fit), the core loss by strip and frequency,
// and the sources and versions the sets carry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/MagneticAlloysTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  static const MagneticAlloys run(5, 5, 130, 3);
  return run;
}

constexpr long HIPERCO50 = 1646, HIPERCO50A = 1647, HIPERCO50HS = 1648;
const long ALL[] = {HIPERCO50, HIPERCO50A, HIPERCO50HS};
const std::string BOOK = "TT(Magnetic Alloys)TT, Carpenter Specialty Alloys, 12-97/1M (1997)";
const std::string SHEET = "Carpenter Technologies data sheet";

double at(long uid, int property, int phase, int orientation, double x) {
  return DataTest::curveValue(m().at(uid, property, phase, orientation), x);
}

TEST(MagneticAlloysP05_Hiperco50, AppendsThreeCobaltIronsAndNoSeparator) {
  EXPECT_EQ(m().start() + 3, m().end());
  const char* note = "Curie point near $$1720F$$";
  expectIdentityRows(m(),
                     {
                         {HIPERCO50, "Hiperco 50 alloy", "magnetic MIL-A-47182", "Fe Co",
                          "49 Fe, 48.75 Co, 1.9 V, 0.05 Nb 0.05 Si, 0.05 Mn, 0.01 C (wt %)", "R30005", note, 32, 19},
                         {HIPERCO50A, "Hiperco 50A alloy", "magnetic MIL-A-47182 Permendur", "Fe Co",
                          "49 Fe, 48.75 Co, 2 V, 0.05 Si, 0.05 Mn, 0.004 C (wt %)", "R30005", note, 26, 10},
                         {HIPERCO50HS, "Hiperco 50 HS alloy", "magnetic MIL-A-47182", "Fe Co",
                          "49 Fe, 48.75 Co, 1.9 V, 0.3 Nb, 0.05 Si, 0.05 Mn, 0.01 C (wt %)", "R30005", note, 31, 34},
                     });
  EXPECT_EQ("A801 alloy type 1 / A801 alloy type 2",
            str(m().byId(HIPERCO50A).getMaterialStandard(MaterialStandardsEnums::ASTM)));
}

// Every curve cites the data sheet with release 948 but two H-B curves
// ("934 950"); a single value cites the data sheet with 948 or the book
// with 974, and Hiperco 50 HS's room-temperature values are the book's.
TEST(MagneticAlloysP05_Hiperco50, SourcesAndVersions) {
  int olderHB = 0;
  for (long uid : ALL) {
    DataTest::forEachDataSet(m().byId(uid), [&](int p, int, int, const BlockOfData& d) {
      const std::string id = str(d.getDatasetUniqueIdentifierStr());
      SCOPED_TRACE(id);
      const std::string version = str(d.getAddEditHistoryVersionStr());
      if (!d.isSinglePointData()) {
        EXPECT_EQ(SHEET, str(d.getReference()));
        const bool older = id == "1646|31|0|0" || id == "1647|31|1|0";
        EXPECT_EQ(older ? "934 950" : "948", version);
        olderHB += older;
        return;
      }
      const bool tensile = p == P::ULTIMATE_TENSILE_STRENGTH || p == P::YIELD_STRENGTH || p == P::PERCENT_ELONGATION;
      EXPECT_EQ(tensile || uid == HIPERCO50HS ? BOOK : SHEET, str(d.getReference()));
      EXPECT_EQ(str(d.getReference()) == BOOK ? "974" : "948", version);
    });
  }
  EXPECT_EQ(2, olderHB);
}

TEST(MagneticAlloysP05_Hiperco50, TensileTablesByTreatment) {
  // Hiperco 50's cold-drawn values lie at phase level, Hiperco 50A's at an
  // orientation of its strip phase.
  EXPECT_EQ(1345, at(HIPERCO50, P::ULTIMATE_TENSILE_STRENGTH, 0, -1, 293.15));
  EXPECT_EQ(1276, at(HIPERCO50A, P::YIELD_STRENGTH, 0, 0, 293.15));
  EXPECT_EQ("as cold-drawn", m().orientationLabel(HIPERCO50A, P::YIELD_STRENGTH, 0, 0));
  EXPECT_EQ("LL(0.006 inch)LL strip, annealed $$1400F$$ for 2 h, cooled at 180;deg_ns;F/h (100;deg_ns;C/h)",
            str(m().at(HIPERCO50, P::YIELD_STRENGTH, 1, 0).note));
  EXPECT_EQ("strip, CC(H2)CC annealed at $$1550F$$ for 2 h, cooled at 200;deg_ns;F/h (110;deg_ns;C/h)",
            str(m().at(HIPERCO50A, P::PERCENT_ELONGATION, 0, 1).note));
  // Every annealed yield strength stays below its tensile strength, and the
  // thicker strip of each anneal is the stronger.
  for (int phase = 1; phase <= 2; ++phase) {
    for (int o = 0; o < 2; ++o) {
      EXPECT_LT(at(HIPERCO50, P::YIELD_STRENGTH, phase, o, 293.15),
                at(HIPERCO50, P::ULTIMATE_TENSILE_STRENGTH, phase, o, 293.15));
    }
    EXPECT_GT(at(HIPERCO50, P::YIELD_STRENGTH, phase, 1, 293.15), at(HIPERCO50, P::YIELD_STRENGTH, phase, 0, 293.15));
  }
  // Hiperco 50 HS by anneal: ten temperatures and times, each with its
  // three values; the yield strength falls as the anneal grows.
  EXPECT_EQ("effect of tempering temperature on room temperature value",
            m().phaseLabel(HIPERCO50HS, P::YIELD_STRENGTH, 0));
  for (int o = 0; o < 10; ++o) {
    const std::string label = m().orientationLabel(HIPERCO50HS, P::YIELD_STRENGTH, 0, o);
    const std::string head =
        "LL(0.006 inch)LL thick strip annealed at " + label + " in dry CC(H2)CC, cooled at 100;deg;C/h (180;deg;F/h)";
    EXPECT_EQ(head, str(m().at(HIPERCO50HS, P::ULTIMATE_TENSILE_STRENGTH, 0, o).note));
    EXPECT_EQ(head + ", 0.2% offset", str(m().at(HIPERCO50HS, P::YIELD_STRENGTH, 0, o).note));
    EXPECT_EQ(head + ", in LL(2 inch)LL", str(m().at(HIPERCO50HS, P::PERCENT_ELONGATION, 0, o).note));
    EXPECT_LT(at(HIPERCO50HS, P::YIELD_STRENGTH, 0, o, 293.15),
              at(HIPERCO50HS, P::ULTIMATE_TENSILE_STRENGTH, 0, o, 293.15));
    if (o > 0) {
      EXPECT_LE(at(HIPERCO50HS, P::YIELD_STRENGTH, 0, o, 293.15), at(HIPERCO50HS, P::YIELD_STRENGTH, 0, o - 1, 293.15));
    }
  }
  EXPECT_EQ("$$800C$$ for 4 h", m().orientationLabel(HIPERCO50HS, P::ULTIMATE_TENSILE_STRENGTH, 0, 9));
}

TEST(MagneticAlloysP05_Hiperco50, OneExpansionGroupInTheThreeRecords) {
  for (int p : {P::DL_L, P::CTE, P::DENSITY, P::MTE}) {
    const BlockOfData& first = m().at(HIPERCO50, p, 0);
    EXPECT_EQ(1073.16, first.getTemperature(1)) << p;
    EXPECT_EQ(p == P::DL_L || p == P::MTE ? 293 : 0, first.getRefTemperatureK()) << p;
    for (long uid : {HIPERCO50A, HIPERCO50HS}) EXPECT_TRUE(sameCurve(first, m().at(uid, p, 0))) << uid << " " << p;
  }
  const BlockOfData& dll = m().at(HIPERCO50, P::DL_L, 0);
  const double rho293 = DataChecker::value(m().at(HIPERCO50, P::DENSITY, 0), P::DENSITY, 293);
  EXPECT_NEAR(8.12, rho293, 1e-4);
  for (double T = 313; T <= 1073; T += 60) {
    const double e = DataChecker::value(dll, P::DL_L, T);
    const double e0 = DataChecker::value(dll, P::DL_L, 293);
    EXPECT_NEAR((e - e0) / (T - 293), DataChecker::value(m().at(HIPERCO50, P::MTE, 0), P::MTE, T), 5e-12) << T;
    EXPECT_NEAR(DataChecker::value(dll, P::DL_L, T + 0.5) - DataChecker::value(dll, P::DL_L, T - 0.5),
                DataChecker::value(m().at(HIPERCO50, P::CTE, 0), P::CTE, T), 1e-11)
        << T;
    EXPECT_NEAR(rho293, DataChecker::value(m().at(HIPERCO50, P::DENSITY, 0), P::DENSITY, T) * std::pow(1 + e, 3),
                3e-4 * rho293)
        << T;
  }
  for (long uid : ALL) {
    FeAlloysTest::expectTwin(m().at(uid, P::ELECTRICAL_RESISTIVITY, 0), m().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  }
  EXPECT_EQ(4.2e-7, at(HIPERCO50HS, P::ELECTRICAL_RESISTIVITY, 0, -1, 293.15));
}

// The places of the DC curves: record, phase, orientation, fit of the B-H
// and of the H-B curve, and how near the H-B curve reads the B-H one back.
struct Place {
  long uid;
  int phase, orientation;
  EquationTypeEnums::EquationFitTypes bh, hb;
  double readBack;
};
constexpr auto LN_X = EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_X, LN_Y = EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y,
               POLY = EquationTypeEnums::POLYNOMINAL;
const Place PLACES[] = {
    {HIPERCO50, 0, 0, LN_X, LN_Y, 0.06},   {HIPERCO50, 1, 0, LN_X, LN_Y, 0.04},   {HIPERCO50, 2, 0, LN_X, LN_Y, 0.03},
    {HIPERCO50, 3, 0, LN_X, LN_Y, 0.03},   {HIPERCO50A, 0, 0, POLY, POLY, 0.09},  {HIPERCO50A, 1, 0, POLY, POLY, 0.09},
    {HIPERCO50A, 1, 1, POLY, LN_Y, 0.05},  {HIPERCO50A, 1, 2, POLY, LN_Y, 0.09},  {HIPERCO50HS, 0, 0, LN_X, LN_Y, 0.02},
    {HIPERCO50HS, 0, 1, LN_X, LN_Y, 0.02}, {HIPERCO50HS, 0, 2, LN_X, LN_Y, 0.02},
};

TEST(MagneticAlloysP05_Hiperco50, DcCurvesOfEveryPlace) {
  for (const Place& pl : PLACES) {
    const bool older =
        (pl.uid == HIPERCO50 && pl.phase == 0) || (pl.uid == HIPERCO50A && pl.orientation == 0 && pl.phase == 1);
    const Slot s = {pl.uid, pl.phase, pl.orientation, DC, 20, -1, older ? "934 950" : nullptr};
    const std::string base = expectMagnetisationSlot(m(), s, "", "", pl.bh == pl.hb);
    EXPECT_NE(std::string::npos, base.find("measured with a DC field"));
    const BlockOfData& b = m().at(pl.uid, P::MAGNETIC_FLUX_DENSITY_B, pl.phase, pl.orientation);
    const BlockOfData& h = m().at(pl.uid, P::MAGNETIC_FIELD_INTENSITY_H, pl.phase, pl.orientation);
    EXPECT_EQ(pl.bh, b.getEquationType());
    EXPECT_EQ(pl.hb, h.getEquationType());
    // The H vs B curve runs between the B vs H curve's flux densities at its
    // lowest and highest fields.
    EXPECT_NEAR(h.getTemperature(0), DataTest::curveValue(b, b.getTemperature(0)), 0.005);
    EXPECT_NEAR(h.getTemperature(h.getNumOfEqu()), DataTest::curveValue(b, b.getTemperature(b.getNumOfEqu())), 0.005);
    expectHBReadsBHBack(m(), s, pl.readBack);
  }
  // Hiperco 50's strip: the first place is the source's curve, 2.12 T at
  // 400 A/m; the mechanical anneal lowers the curve of either thickness.
  EXPECT_NEAR(2.1202, at(HIPERCO50, P::MAGNETIC_FLUX_DENSITY_B, 0, 0, 400), 1e-4);
  for (double H : {400.0, 1000.0, 4000.0}) {
    EXPECT_LT(at(HIPERCO50, P::MAGNETIC_FLUX_DENSITY_B, 1, 0, H), at(HIPERCO50, P::MAGNETIC_FLUX_DENSITY_B, 0, 0, H));
    EXPECT_LT(at(HIPERCO50, P::MAGNETIC_FLUX_DENSITY_B, 3, 0, H), at(HIPERCO50, P::MAGNETIC_FLUX_DENSITY_B, 2, 0, H));
    // The stronger the HS anneal, the lower its curve.
    EXPECT_LT(at(HIPERCO50HS, P::MAGNETIC_FLUX_DENSITY_B, 0, 2, 2 * H),
              at(HIPERCO50HS, P::MAGNETIC_FLUX_DENSITY_B, 0, 1, 2 * H));
  }
  EXPECT_EQ("tested at $$20C$$, slow cool treatment", m().orientationLabel(HIPERCO50A, P::ABSOLUTE_PERMEABILITY, 1, 2));
}

TEST(MagneticAlloysP05_Hiperco50, CoreLossByStripAndFrequency) {
  const struct {
    long uid;
    int phases;
    std::vector<double> hz;
  } records[] = {
      {HIPERCO50, 4, {60, 400, 1000}}, {HIPERCO50A, 2, {60, 400, 1000}}, {HIPERCO50HS, 3, {60, 400, 800, 1600, 4000}}};
  for (const auto& r : records) {
    for (int phase = 0; phase < r.phases; ++phase) {
      const std::string label = m().phaseLabel(r.uid, P::MAGNETIC_CORE_LOSS, phase);
      for (size_t o = 0; o < r.hz.size(); ++o) {
        SCOPED_TRACE(testing::Message() << r.uid << ", phase " << phase << ", orientation " << o);
        const BlockOfData& d = m().at(r.uid, P::MAGNETIC_CORE_LOSS, phase, (int)o);
        EXPECT_EQ(r.hz[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
        EXPECT_EQ(293.15, d.getRefTemperatureK());
        EXPECT_EQ(LN_Y, d.getEquationType());
        EXPECT_EQ(1, d.getTemperature(0));
        EXPECT_EQ(2, d.getTemperature(1));
        const std::string hz = r.hz[o] == 1000 ? "1 kHz" : std::to_string((int)r.hz[o]) + " Hz";
        EXPECT_EQ("tested at $$20C$$, " + hz, m().orientationLabel(r.uid, P::MAGNETIC_CORE_LOSS, phase, (int)o));
        if (o > 0) {
          EXPECT_GT(DataTest::curveValue(d, 1.5), at(r.uid, P::MAGNETIC_CORE_LOSS, phase, (int)o - 1, 1.5));
        }
      }
      // Strip notes: the label and the strength of its anneal; the HS rings
      // name their yield strength and test standard.
      const std::string note = str(m().at(r.uid, P::MAGNETIC_CORE_LOSS, phase, 0).getNote());
      if (r.uid == HIPERCO50HS) {
        EXPECT_EQ(label.substr(label.find(", ") + 2) + ", " + label.substr(0, label.find(", ")) +
                      ", ASTM(A596/A596M)ASTM, AC core loss",
                  note);
      } else if (r.uid == HIPERCO50A && phase == 1) {
        EXPECT_EQ(label + ", AC core loss", note);
      } else {
        EXPECT_EQ(0u, note.find(label + ", AC core loss, at room temperature: UTS = SS(")) << note;
      }
    }
  }
  EXPECT_NEAR(3.29, at(HIPERCO50, P::MAGNETIC_CORE_LOSS, 0, 0, 2), 1e-3);
  for (int o = 0; o < 3; ++o) {
    // The mechanical anneal loses more than the magnetic one, the thicker
    // strip more than the thinner, and Hiperco 50A less than Hiperco 50.
    EXPECT_GT(at(HIPERCO50, P::MAGNETIC_CORE_LOSS, 1, o, 1.5), at(HIPERCO50, P::MAGNETIC_CORE_LOSS, 0, o, 1.5));
    EXPECT_GT(at(HIPERCO50, P::MAGNETIC_CORE_LOSS, 0, o, 1.5), at(HIPERCO50, P::MAGNETIC_CORE_LOSS, 2, o, 1.5));
    EXPECT_GT(at(HIPERCO50, P::MAGNETIC_CORE_LOSS, 2, o, 1.5), at(HIPERCO50A, P::MAGNETIC_CORE_LOSS, 1, o, 1.5));
    // The stronger HS anneal loses more.
    EXPECT_GT(at(HIPERCO50HS, P::MAGNETIC_CORE_LOSS, 2, o, 1.5), at(HIPERCO50HS, P::MAGNETIC_CORE_LOSS, 1, o, 1.5));
  }
}

}  // namespace
