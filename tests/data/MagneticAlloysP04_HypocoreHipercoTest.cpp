// The separator that opens the iron-cobalt alloys, Hypocore, Hiperco 15 and
// Hiperco 27 (zDefineMagneticAlloysP04): the four records, Hypocore's DC
// curves of two treatments (permeabilities from 0.001 A/m) and its core loss
// of five strips at four frequencies, Hiperco 15's annealed strip curves
// (permeabilities from the B-H curve's first field), and Hiperco 27's
// expansion group and core loss after its two anneals (its mended notes).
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
  static const MagneticAlloys run(4, 4, 110, 4);
  return run;
}

constexpr long HYPOCORE = 8949, HIPERCO15 = 1644, HIPERCO27 = 1645;
const double HYPOCORE_HZ[] = {60, 400, 900, 1800};

double at(long uid, int property, int phase, int orientation, double x) {
  return DataTest::curveValue(m().at(uid, property, phase, orientation), x);
}

TEST(MagneticAlloysP04_HypocoreHiperco, AppendsASeparatorAndThreeIronCobaltAlloys) {
  EXPECT_EQ(m().start() + 4, m().end());
  SoldersTest::expectSeparator(m().record(0), "");
  expectIdentityRows(
      m(),
      {
          {HYPOCORE, "Hypocore alloy", "magnetic", "Fe", "bal. Fe, 5 Co, 2.3 Si, 1 Mn, 0.3 Cr, 0.01 C (wt %)", "",
           "Curie point near $$1450F$$", 48, 4},
          {HIPERCO15, "Hiperco 15 alloy", "magnetic", "Fe",
           "bal. Fe, 15 Co, 0.6 Cr, 0.1 Ni, 0.3 Si, 2.7 Mn, 0.01 C (wt %)", "", "", 4, 1},
          {HIPERCO27, "Hiperco 27 alloy", "magnetic", "Fe",
           "bal. Fe, 27 Co, 0.6 Cr, 0.6 Ni, 0.25 Si, 0.25 Mn, 0.01 C (wt %)", "K92650", "Curie point near $$1700F$$",
           10, 4},
      },
      1);
  // The designation is stored as "A801_alloy_type_2" and read back cleaned.
  EXPECT_EQ("A801 alloy type 2", str(m().byId(HIPERCO27).getMaterialStandard(MaterialStandardsEnums::ASTM)));
  // Every set names its place, was added in release 948 and cites the
  // Carpenter data sheet, the two density single values aside (no source).
  for (int r = 1; r <= 3; ++r) {
    const Material& mat = m().record(r);
    DataTest::forEachDataSet(mat, [&](int p, int ph, int o, const BlockOfData& d) {
      SCOPED_TRACE(str(d.getDatasetUniqueIdentifierStr()));
      const bool magnetic = p == P::MAGNETIC_FLUX_DENSITY_B || p == P::ABSOLUTE_PERMEABILITY ||
                            p == P::RELATIVE_PERMEABILITY || p == P::MAGNETIC_FIELD_INTENSITY_H ||
                            p == P::MAGNETIC_CORE_LOSS;
      EXPECT_EQ(magnetic, o >= 0);
      EXPECT_EQ(std::to_string(mat.getUniqueID()) + "|" + std::to_string(p) + "|" + std::to_string(ph) + "|" +
                    std::to_string(o),
                str(d.getDatasetUniqueIdentifierStr()));
      EXPECT_EQ("948", str(d.getAddEditHistoryVersionStr()));
      const bool unsourced = p == P::DENSITY && d.isSinglePointData();
      EXPECT_EQ(unsourced ? "" : "Carpenter Technologies data sheet", str(d.getReference()));
      if (unsourced) {
        EXPECT_EQ("", str(d.note));
      }
    });
  }
  // Hiperco 15 holds only its density and its magnetisation curves.
  const Material& h15 = m().byId(HIPERCO15);
  for (int p : {P::ELASTIC_MODULUS, P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, P::DL_L})
    EXPECT_EQ(0, countSets(h15, p).all()) << p;
  EXPECT_EQ(0, countSets(m().byId(HIPERCO27), P::DENSITY).singles);
}

TEST(MagneticAlloysP04_HypocoreHiperco, HypocoreDcCurvesOfBothTreatments) {
  for (int phase = 0; phase < 2; ++phase) {
    const Slot s = {HYPOCORE, phase, 0, DC, 20, 0.001};
    const std::string base = expectMagnetisationSlot(m(), s);
    EXPECT_NE(std::string::npos, base.find(phase == 0 ? "full anneal at $$2150F$$" : "stress relieved at $$850F$$"));
    EXPECT_EQ(0, m().at(HYPOCORE, P::MAGNETIC_FLUX_DENSITY_B, phase, 0).getTemperature(0));
    EXPECT_NEAR(0, at(HYPOCORE, P::MAGNETIC_FLUX_DENSITY_B, phase, 0, 0), 1e-12);
    expectHBReadsBHBack(m(), s, 0.05, 8, 2);
  }
  EXPECT_EQ("full anneal", m().phaseLabel(HYPOCORE, P::MAGNETIC_FIELD_INTENSITY_H, 0));
  EXPECT_EQ("stress relieved", m().phaseLabel(HYPOCORE, P::MAGNETIC_FIELD_INTENSITY_H, 1));
  // The stress-relieved strip needs more field for the same flux density up
  // to the knee and reaches its H vs B curve's flux densities at the B vs H
  // curve's breakpoints; both meet near 1.42 T at 400 A/m.
  for (double H : {5.0, 10.0, 20.0, 28.14, 40.0, 53.79, 100.0}) {
    EXPECT_LT(at(HYPOCORE, P::MAGNETIC_FLUX_DENSITY_B, 1, 0, H), at(HYPOCORE, P::MAGNETIC_FLUX_DENSITY_B, 0, 0, H))
        << H;
  }
  const BlockOfData& hb = m().at(HYPOCORE, P::MAGNETIC_FIELD_INTENSITY_H, 1, 0);
  const BlockOfData& bh = m().at(HYPOCORE, P::MAGNETIC_FLUX_DENSITY_B, 1, 0);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(hb.getTemperature(k), DataTest::curveValue(bh, bh.getTemperature(k)), 0.01);
  EXPECT_NEAR(1.42, at(HYPOCORE, P::MAGNETIC_FLUX_DENSITY_B, 0, 0, 400), 0.01);
}

TEST(MagneticAlloysP04_HypocoreHiperco, HypocoreCoreLossByStripAndFrequency) {
  for (int phase = 0; phase < 10; ++phase) {
    const bool stressRelieved = phase % 2 == 1;
    const std::string label = m().phaseLabel(HYPOCORE, P::MAGNETIC_CORE_LOSS, phase);
    EXPECT_NE(std::string::npos,
              label.find(stressRelieved ? "thick strip, stress relieved" : "thick strip, full anneal"));
    double last = 0;
    for (int o = 0; o < 4; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << phase << ", orientation " << o);
      const BlockOfData& d = m().at(HYPOCORE, P::MAGNETIC_CORE_LOSS, phase, o);
      EXPECT_EQ(HYPOCORE_HZ[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(293.15, d.getRefTemperatureK());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_Y, d.getEquationType());
      EXPECT_EQ(0.5, d.getTemperature(0));
      EXPECT_EQ(phase >= 8 && o == 3 ? 1.5 : 2.0, d.getTemperature(1));
      // The note is the strip's label, its treatment and the cooling rate;
      // the source names 850 C here and 850 F in the DC notes.
      EXPECT_EQ(label + (stressRelieved ? " at $$850C$$" : " at $$2150F$$") +
                    " for 4 h, cooled at 200;deg;F/h (111;deg;C/h), AC core loss",
                str(d.getNote()));
      EXPECT_EQ("tested at $$20C$$, " + std::string(o == 3 ? "1.8 kHz" : std::to_string((int)HYPOCORE_HZ[o]) + " Hz"),
                m().orientationLabel(HYPOCORE, P::MAGNETIC_CORE_LOSS, phase, o));
      // At 1 T the loss rises with the frequency, and per cycle too (the
      // eddy-current part), with the strip's thickness and after the
      // stress relief.
      const double w = DataTest::curveValue(d, 1.0);
      EXPECT_GT(w / HYPOCORE_HZ[o], last / (o ? HYPOCORE_HZ[o - 1] : 1));
      last = w;
      if (phase >= 2) {
        EXPECT_GT(w, at(HYPOCORE, P::MAGNETIC_CORE_LOSS, phase - 2, o, 1.0));
      }
      if (stressRelieved) {
        EXPECT_GT(w, at(HYPOCORE, P::MAGNETIC_CORE_LOSS, phase - 1, o, 1.0));
      }
    }
  }
  // The quoted curve of the thinnest annealed strip at 60 Hz.
  EXPECT_NEAR(0.775, at(HYPOCORE, P::MAGNETIC_CORE_LOSS, 0, 0, 1.0), 1e-3);
  EXPECT_NEAR(1.959, at(HYPOCORE, P::MAGNETIC_CORE_LOSS, 0, 0, 2.0), 1e-3);
}

TEST(MagneticAlloysP04_HypocoreHiperco, Hiperco15StripCurvesStartWhereTheirBHCurveDoes) {
  const Slot s = {HIPERCO15, 0, 0, DC};
  const std::string base = expectMagnetisationSlot(m(), s);
  EXPECT_EQ(
      "LL(0.014 inch)LL strip after $$2155F$$ for 6 h, cooled to room temperature at 83;deg;C/h, measured with a "
      "DC field",
      base);
  EXPECT_EQ(158, m().at(HIPERCO15, P::RELATIVE_PERMEABILITY, 0, 0).getTemperature(0));
  expectHBReadsBHBack(m(), s, 0.08);
  // The H vs B curve runs between the B vs H curve's values at its ends.
  EXPECT_NEAR(0.2, at(HIPERCO15, P::MAGNETIC_FLUX_DENSITY_B, 0, 0, 158), 0.01);
  EXPECT_NEAR(2.05, at(HIPERCO15, P::MAGNETIC_FLUX_DENSITY_B, 0, 0, 14071), 0.015);
}

TEST(MagneticAlloysP04_HypocoreHiperco, Hiperco27ExpansionGroupAndResistivity) {
  const BlockOfData& dll = m().at(HIPERCO27, P::DL_L, 0);
  const BlockOfData& cte = m().at(HIPERCO27, P::CTE, 0);
  const BlockOfData& mte = m().at(HIPERCO27, P::MTE, 0);
  const BlockOfData& rho = m().at(HIPERCO27, P::DENSITY, 0);
  EXPECT_EQ(293, dll.getRefTemperatureK());
  EXPECT_EQ(293, mte.getRefTemperatureK());
  EXPECT_EQ(0, cte.getRefTemperatureK());
  EXPECT_EQ(0, rho.getRefTemperatureK());
  EXPECT_NEAR(0, DataChecker::value(dll, P::DL_L, 293), 1e-9);
  const double rho293 = DataChecker::value(rho, P::DENSITY, 293);
  for (double T = 313; T <= 811; T += 50) {
    const double e = DataChecker::value(dll, P::DL_L, T);
    EXPECT_NEAR(e / (T - 293), DataChecker::value(mte, P::MTE, T), 1e-12) << T;
    EXPECT_NEAR(DataChecker::value(dll, P::DL_L, T + 0.5) - DataChecker::value(dll, P::DL_L, T - 0.5),
                DataChecker::value(cte, P::CTE, T), 1e-10)
        << T;
    EXPECT_NEAR(rho293, DataChecker::value(rho, P::DENSITY, T) * std::pow(1 + e, 3), 1e-6 * rho293) << T;
  }
  EXPECT_EQ("interpolated between $$20C$$ and $$200C$$", str(mte.getNote()));
  EXPECT_EQ(str(mte.getNote()) + ", calculated from the mean coefficient of thermal expansion", str(dll.getNote()));
  EXPECT_EQ(str(dll.getNote()), str(cte.getNote()));
  for (long uid : {HIPERCO27, HYPOCORE}) {
    FeAlloysTest::expectTwin(m().at(uid, P::ELECTRICAL_RESISTIVITY, 0), m().at(uid, P::ELECTRICAL_CONDUCTIVITY, 0), "");
  }
  EXPECT_EQ(1.9e-7, DataTest::curveValue(m().at(HIPERCO27, P::ELECTRICAL_RESISTIVITY, 0), 293.15));
  EXPECT_EQ(5.2e-7, DataTest::curveValue(m().at(HYPOCORE, P::ELECTRICAL_RESISTIVITY, 0), 293.15));
}

TEST(MagneticAlloysP04_HypocoreHiperco, Hiperco27CoreLossAfterEachAnneal) {
  const char* const strength[] = {"UTS = SS(77.00 ksi)SS, YS = SS(42.00 ksi)SS, 6.5% elongation",
                                  "UTS = SS(92.00 ksi)SS, YS = SS(54.00 ksi)SS, 16% elongation"};
  const double hz[] = {60, 200, 400};
  for (int phase = 0; phase < 2; ++phase) {
    const std::string label = m().phaseLabel(HIPERCO27, P::MAGNETIC_CORE_LOSS, phase);
    EXPECT_EQ(phase == 0 ? "standard magnetic anneal" : "standard mechanical anneal", label);
    for (int o = 0; o < 3; ++o) {
      SCOPED_TRACE(testing::Message() << "phase " << phase << ", orientation " << o);
      const BlockOfData& d = m().at(HIPERCO27, P::MAGNETIC_CORE_LOSS, phase, o);
      // Each note names its own anneal (the source's mechanical-anneal
      // notes named the magnetic one) and ends in that anneal's strength.
      EXPECT_EQ("LL(0.4 mm)LL thick strip, " + label + ", AC core loss, at room temperature: " + strength[phase],
                str(d.getNote()));
      EXPECT_EQ(hz[o], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
      EXPECT_EQ(1, d.getTemperature(0));
      EXPECT_EQ(1.9, d.getTemperature(1));
      for (double B = 1; B <= 1.9; B += 0.15) {
        if (phase == 1) {
          EXPECT_GT(DataTest::curveValue(d, B), at(HIPERCO27, P::MAGNETIC_CORE_LOSS, 0, o, B)) << B;
        }
        if (o > 0) {
          EXPECT_GT(DataTest::curveValue(d, B), at(HIPERCO27, P::MAGNETIC_CORE_LOSS, phase, o - 1, B)) << B;
        }
      }
    }
  }
}

}  // namespace
