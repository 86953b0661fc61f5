// Silicon core irons B, C, A-FM and B-FM and, after a separator, the 430F
// solenoid-quality stainless steel (zDefineMagneticAlloysP15): the six
// records, the sources and versions of every set, the resistivity twins,
// the DC magnetisation groups by anneal and by hardness, the expansion
// blocks and the stainless steel's physical data.
#include <gtest/gtest.h>

#include <string>

#include "catalog/DefinePropNames.h"
#include "data/DataChecker.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using namespace MagneticAlloysTest;
using P = DefinePropNames;

// Loaded away from 0 and from the other classes' runs.
const MagneticAlloys& m() {
  static const MagneticAlloys run(15, 15, 310, 6);
  return run;
}

constexpr long IRON_B = 3113, IRON_C = 1651, IRON_AFM = 3112, IRON_BFM = 3114, SS430F = 1652;
const long IRONS[] = {IRON_B, IRON_C, IRON_AFM, IRON_BFM};

TEST(MagneticAlloysP15_SiliconCoreIrons, AppendsSixRecordsWithOneSeparator) {
  EXPECT_EQ(m().start() + 6, m().end());
  SoldersTest::expectSeparator(m().record(4), "");
  expectIdentityRows(
      m(), {
               {IRON_B, "Silicon core iron B", "magnetic", "Fe", "bal. Fe, 2.5 Si, 0.15 Mn, 0.03 C (wt %)", "",
                "Curie point near $$1470F$$", 20, 7},
               {IRON_C, "Silicon core iron C", "magnetic", "Fe", "bal. Fe, 4 Si, 0.15 Mn, 0.03 C (wt %)", "",
                "Curie point near $$1450F$$", 16, 7},
               {IRON_AFM, "Silicon core iron A-FM", "magnetic", "Fe",
                "bal. Fe, 1 Si, 0.18 P, 0.15 Mn, 0.04 C max (wt %)", "", "Curie point near $$1490F$$", 20, 7},
               {IRON_BFM, "Silicon core iron B-FM", "magnetic", "Fe", "bal. Fe, 2.5 Si, 0.4 Mn, 0.12 P, 0.03 C (wt %)",
                "", "Curie point near $$1470F$$", 20, 7},
           });
  expectIdentityRows(m(),
                     {{SS430F, "Carpenter Stainless Type 430F solenoid quality", "magnetic", "Fe",
                       "bal. Fe, (17.25-18.25) Cr, (0.3-0.7) Si, (0.25-0.4) S, 0.6 Ni max, 0.8 Mn max, 0.5 Mo max, "
                       "0.03 P, 0.06 C max (wt %)",
                       "S43020", "Curie point near $$1240F$$", 20, 8}},
                     5);
  // The designations as the getter shows them (underscores as blanks, no
  // blank inside a JIS name).
  const Material& ss = m().byId(SS430F);
  EXPECT_EQ("1.4104", str(ss.getMaterialStandard(MaterialStandardsEnums::WNR)));
  EXPECT_EQ("X14CrMoS17", str(ss.getMaterialStandard(MaterialStandardsEnums::ISO_EN_DIN)));
  EXPECT_EQ("SUS430F", str(ss.getMaterialStandard(MaterialStandardsEnums::JIS)));
  const char* astm[] = {"A867 Alloy 2", "A867 Alloy 3", "A867", "A867 Alloy 2F"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(astm[i], str(m().byId(IRONS[i]).getMaterialStandard(MaterialStandardsEnums::ASTM)));
}

TEST(MagneticAlloysP15_SiliconCoreIrons, SourcesAndVersions) {
  // The paper book's values are release 974 and the data sheet's 948: the
  // bar values of every record and the expansion of B, A-FM and B-FM come
  // from the book; Silicon core iron C takes its expansion from the sheet.
  const std::string book = str(m().at(IRON_B, P::ULTIMATE_TENSILE_STRENGTH, 0, 0).getReference());
  const std::string sheet = str(m().at(IRON_B, P::ELECTRICAL_RESISTIVITY, 0).getReference());
  const struct {
    long uid;
    int fromBook;
  } rows[] = {{IRON_B, 9}, {IRON_C, 5}, {IRON_AFM, 9}, {IRON_BFM, 9}};
  for (const auto& r : rows) {
    int fromBook = 0;
    DataTest::forEachDataSet(m().byId(r.uid), [&](int, int, int, const BlockOfData& d) {
      SCOPED_TRACE(str(d.getDatasetUniqueIdentifierStr()));
      const bool isBook = str(d.getReference()) == book;
      fromBook += isBook;
      EXPECT_TRUE(isBook || str(d.getReference()) == sheet);
      EXPECT_EQ(isBook ? "974" : "948", str(d.getAddEditHistoryVersionStr()));
    });
    EXPECT_EQ(r.fromBook, fromBook) << r.uid;
  }
  // The stainless steel: its bar values from the book, the melt emissivity
  // release 976, the diffusivity citing how it was found.
  DataTest::forEachDataSet(m().byId(SS430F), [&](int p, int, int, const BlockOfData& d) {
    SCOPED_TRACE(str(d.getDatasetUniqueIdentifierStr()));
    const bool bar = p == P::ULTIMATE_TENSILE_STRENGTH || p == P::YIELD_STRENGTH || p == P::PERCENT_ELONGATION;
    const char* version = bar ? "974" : p == P::NORMAL_TOTAL_EMISSIVITY ? "976" : "948";
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr()));
    if (bar) {
      EXPECT_EQ(book, str(d.getReference()));
    }
  });
  EXPECT_EQ("see the references for the thermal conductivity, specific heat, and density",
            str(m().at(SS430F, P::THERMAL_DIFFUSIVITY, 0, 0).getReference()));
}

TEST(MagneticAlloysP15_SiliconCoreIrons, ResistivityTwins) {
  const struct {
    long uid;
    double rho;
  } rows[] = {{IRON_B, 4e-7}, {IRON_C, 5.8e-7}, {IRON_AFM, 2.5e-7}, {IRON_BFM, 4e-7}, {SS430F, 6e-7}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.uid);
    const BlockOfData& rho = m().at(r.uid, P::ELECTRICAL_RESISTIVITY, 0);
    const BlockOfData& sigma = m().at(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0);
    FeAlloysTest::expectTwin(rho, sigma, "");
    EXPECT_EQ("solid", m().phaseLabel(r.uid, P::ELECTRICAL_CONDUCTIVITY, 0));
    EXPECT_EQ(r.rho, DataTest::curveValue(rho, 293.15));
    EXPECT_NEAR(1 / r.rho, DataChecker::value(sigma, P::ELECTRICAL_CONDUCTIVITY, 293.15), 1);
  }
}

TEST(MagneticAlloysP15_SiliconCoreIrons, BarValuesByCondition) {
  // Orientation 0 is the bar as delivered, 1 after the magnetic anneal; the
  // irons give their elongation after the anneal only, the stainless steel
  // in both conditions.
  EXPECT_EQ("unannealed", m().orientationLabel(IRON_C, P::ULTIMATE_TENSILE_STRENGTH, 0, 0));
  EXPECT_EQ("CC(H2)CC annealed", m().orientationLabel(SS430F, P::YIELD_STRENGTH, 0, 1));
  for (long uid : IRONS) {
    SCOPED_TRACE(uid);
    EXPECT_EQ("LL(0.375 inch)LL diameter bar", m().phaseLabel(uid, P::YIELD_STRENGTH, 0));
    EXPECT_EQ(nullptr, m().find(uid, P::PERCENT_ELONGATION, 0, 0));
    const std::string uts = str(m().at(uid, P::ULTIMATE_TENSILE_STRENGTH, 0, 1).note);
    EXPECT_EQ(uts + ", 0.2% offset", str(m().at(uid, P::YIELD_STRENGTH, 0, 1).note));
    EXPECT_EQ(uts + ", in 4D", str(m().at(uid, P::PERCENT_ELONGATION, 0, 1).note));
    EXPECT_NE(std::string::npos, uts.find("$$1550F$$ for 4 h"));
  }
  for (int o = 0; o < 2; ++o) {
    const std::string note = str(m().at(SS430F, P::ULTIMATE_TENSILE_STRENGTH, 0, o).note);
    EXPECT_EQ(note, str(m().at(SS430F, P::YIELD_STRENGTH, 0, o).note));
    EXPECT_EQ(note, str(m().at(SS430F, P::PERCENT_ELONGATION, 0, o).note));
  }
  // The free-machining 1 % silicon iron softens most in the anneal.
  EXPECT_EQ(262, DataTest::curveValue(m().at(IRON_AFM, P::YIELD_STRENGTH, 0, 1), 293.15));
  EXPECT_EQ(621, DataTest::curveValue(m().at(IRON_AFM, P::YIELD_STRENGTH, 0, 0), 293.15));
}

TEST(MagneticAlloysP15_SiliconCoreIrons, DcMagnetisationGroupsByAnneal) {
  const struct {
    long uid;
    int phases;
    int firstAnneal;
    const char* gas;
  } irons[] = {{IRON_B, 4, 1350, "CC(H2)CC"},
               {IRON_C, 3, 1550, "CC(H2)CC"},
               {IRON_AFM, 4, 1350, "dry CC(H2)CC"},
               {IRON_BFM, 4, 1350, "CC(H2)CC"}};
  for (const auto& r : irons) {
    double lastAt60 = 0;
    EXPECT_EQ(nullptr, m().find(r.uid, P::MAGNETIC_FLUX_DENSITY_B, r.phases, 0)) << r.uid;
    for (int q = 0; q < r.phases; ++q) {
      const Slot slot = {r.uid, q, 0, DC};
      const std::string anneal = std::to_string(r.firstAnneal + 200 * q);
      const std::string base = expectMagnetisationSlot(m(), slot);
      EXPECT_EQ("annealed 2 h at $$" + anneal + "F$$ in " + r.gas + ", furnace cooled, measured with a DC field", base);
      EXPECT_EQ("annealed at $$" + anneal + "F$$", m().phaseLabel(r.uid, P::MAGNETIC_FLUX_DENSITY_B, q));
      EXPECT_EQ("tested at $$20C$$", m().orientationLabel(r.uid, P::MAGNETIC_FLUX_DENSITY_B, q, 0));
      expectHBReadsBHBack(m(), slot, 0.05);
      // The H-B curve spans the flux densities at the ends of the B-H curve.
      const BlockOfData& b = m().at(r.uid, P::MAGNETIC_FLUX_DENSITY_B, q, 0);
      const BlockOfData& h = m().at(r.uid, P::MAGNETIC_FIELD_INTENSITY_H, q, 0);
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_LN_LN, b.getEquationType());
      EXPECT_EQ(r.uid == IRON_AFM && q == 0 ? 4 : 3, b.getNumOfEqu());
      EXPECT_EQ(3, h.getNumOfEqu());
      const double bottom = DataTest::curveValue(b, b.getTemperature(0));
      EXPECT_NEAR(h.getTemperature(0), bottom, 0.05 * bottom) << q;
      const double top = DataTest::curveValue(b, b.getTemperature(b.getNumOfEqu()));
      EXPECT_NEAR(h.getTemperature(h.getNumOfEqu()), top, 0.01 * top) << q;
      // A higher anneal gives a softer iron: more flux density at 60 A/m.
      const double at60 = DataTest::curveValue(b, 60);
      EXPECT_GT(at60, lastAt60) << r.uid << ", phase " << q;
      lastAt60 = at60;
    }
  }
}

TEST(MagneticAlloysP15_SiliconCoreIrons, DcMagnetisationGroupsByHardness) {
  const char* ranges[] = {"75 to 82", "82 to 91"};
  double at300[2] = {0, 0};
  for (int o = 0; o < 2; ++o) {
    const std::string range = ranges[o];
    const std::string hbNote = "LL(0.375 inch to 0.625 inch)LL diameter bar, mill annealed, hardness HRB range " +
                               range + ", measured with a DC field";
    Slot slot = {SS430F, 0, o, DC};
    slot.hbNote = hbNote.c_str();
    const std::string base = expectMagnetisationSlot(m(), slot);
    // The softer bar's B-H note names its hardness without "range".
    EXPECT_EQ(o == 0 ? "LL(0.375 inch to 0.625 inch)LL diameter bar, mill annealed, hardness HRB 75 to 82, measured "
                       "with a DC field"
                     : hbNote,
              base);
    EXPECT_EQ("tested at $$20C$$, HRB " + range, m().orientationLabel(SS430F, P::MAGNETIC_FLUX_DENSITY_B, 0, o));
    EXPECT_EQ("mill annealed bar", m().phaseLabel(SS430F, P::MAGNETIC_FIELD_INTENSITY_H, 0));
    expectHBReadsBHBack(m(), slot, 0.06);
    const BlockOfData& b = m().at(SS430F, P::MAGNETIC_FLUX_DENSITY_B, 0, o);
    const BlockOfData& h = m().at(SS430F, P::MAGNETIC_FIELD_INTENSITY_H, 0, o);
    EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, b.getEquationType());
    EXPECT_EQ(4, h.getNumOfEqu());
    EXPECT_EQ(0.2, h.getTemperature(0));
    EXPECT_EQ(1.32, h.getTemperature(4));
    EXPECT_NEAR(0.2, DataTest::curveValue(b, b.getTemperature(0)), 0.002);
    at300[o] = DataTest::curveValue(b, 300);
  }
  // The harder bar needs more field for the same flux density.
  EXPECT_GT(at300[0], at300[1]);
}

TEST(MagneticAlloysP15_SiliconCoreIrons, ExpansionBlocks) {
  const struct {
    long uid;
    double from, to, density;
  } rows[] = {{IRON_B, 293, 673.16, 7.65},
              {IRON_C, 293, 973.16, 7.60},
              {IRON_AFM, 293, 673.16, 7.10},
              {IRON_BFM, 293, 673.16, 7.35},
              {SS430F, 273, 1088.71, 7.965}};
  for (const auto& r : rows) expectExpansionBlock(m(), r.uid, r.from, r.to, r.density);
  // B and B-FM share their expansion; only the densities differ.
  for (int p : {P::DL_L, P::MTE, P::CTE}) EXPECT_TRUE(sameCurve(m().at(IRON_B, p, 0), m().at(IRON_BFM, p, 0))) << p;
  EXPECT_NE(str(m().at(IRON_B, P::DENSITY, 0).getEquation(0)), str(m().at(IRON_BFM, P::DENSITY, 0).getEquation(0)));
  EXPECT_EQ("interpolated between $$20C$$ and $$100C$$", str(m().at(IRON_C, P::MTE, 0).getNote()));
  EXPECT_EQ("annealed, same data as 430", str(m().at(SS430F, P::MTE, 0).getNote()));
}

TEST(MagneticAlloysP15_SiliconCoreIrons, StainlessPhysicalData) {
  // The melt emissivity of the tested lot, on the liquid phase.
  const BlockOfData& ne = m().at(SS430F, P::NORMAL_TOTAL_EMISSIVITY, 1);
  EXPECT_EQ("liquid", m().phaseLabel(SS430F, P::NORMAL_TOTAL_EMISSIVITY, 1));
  EXPECT_EQ("bal. Fe, 16.27 Cr, 0.067 C, 0.47 Mn, 0.4 Ni, 0.34 Si, 0.012 P, 0.018 S (wt %)", str(ne.getComposition()));
  EXPECT_NEAR(0.5895, DataTest::curveValue(ne, 1783), 1e-4);
  EXPECT_NEAR(0.7004, DataTest::curveValue(ne, 1922), 1e-4);
  // Conductivity and diffusivity at orientation level, the diffusivity k
  // over 4.184 rho cp of the record's own curves.
  EXPECT_EQ("annealed", m().orientationLabel(SS430F, P::THERMAL_DIFFUSIVITY, 0, 0));
  expectDiffusivityFromOwnCurves(m(), SS430F, 293, 1023.16, 0.02);
  // The values the source gives at 293 K.
  const struct {
    int property, orientation;
    double value;
  } at293[] = {{P::THERMAL_CONDUCTIVITY, 0, 0.2381}, {P::SPECIFIC_HEAT, -1, 0.1096},
               {P::THERMAL_DIFFUSIVITY, 0, 0.0651},  {P::ELASTIC_MODULUS, -1, 218.7},
               {P::SHEAR_MODULUS, -1, 84.49},        {P::POISSONS_RATIO, -1, 0.294},
               {P::BULK_MODULUS, -1, 177.5}};
  for (const auto& r : at293)
    EXPECT_NEAR(r.value, DataTest::curveValue(m().at(SS430F, r.property, 0, r.orientation), 293), 0.002 * r.value)
        << r.property;
  // Poisson's ratio follows from the moduli over the whole range.
  for (double T = 293; T <= 1173.16; T += 110) {
    const double E = DataTest::curveValue(m().at(SS430F, P::ELASTIC_MODULUS, 0), T);
    const double G = DataTest::curveValue(m().at(SS430F, P::SHEAR_MODULUS, 0), T);
    EXPECT_NEAR(E / (2 * G) - 1, DataTest::curveValue(m().at(SS430F, P::POISSONS_RATIO, 0), T), 0.001) << T;
  }
}

}  // namespace
