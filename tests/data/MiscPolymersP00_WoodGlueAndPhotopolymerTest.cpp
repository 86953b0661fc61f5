// The polyvinyl acetate wood glue and the Bayfol HX200 photopolymer
// (zDefineMiscPolymersP02), the last class of the miscellaneous polymers:
// records, the glue's pressure-volume-temperature data by pressure (as
// orientations of density and expansion, as phases of the specific
// volume), its film and storage-modulus curves, and the photopolymer's
// expansion and refractive indices by wavelength.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "catalog/TempConversion.h"
#include "catalog/UserLabels.h"
#include "data/MiscPolymersP00_Support.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForRefractiveIndexData.h"
#include "notes/PhaseOrientationNames.h"
#include "notes/ReferencesCovestro.h"

namespace {

using namespace MiscPolymersP00Test;

constexpr long GLUE = 14681, HX200 = 15188;
constexpr double NO_FILLER = 0;
constexpr int SV = P::SPECIFIC_VOLUME, RIT = P::REFRACTIVE_INDEX_VS_T;
const double PRESSURES[] = {0.1, 10, 20, 30, 40, 50, 60, 70, 80};

const Run& run() { return classRun(2, 2); }

// clang-format off
const Record RECORDS[] = {
    {GLUE,  "Polyvinyl acetate (wood glue)", 0, 0, NO_FILLER, 38, 0},
    {HX200, "Bayfol HX200 photopolymer",     0, 0, NO_FILLER, 5,  4},
};
// clang-format on

TEST(MiscPolymersP00_WoodGlueAndPhotopolymer, AppendsTwoMaterials) {
  expectRecords(run(), RECORDS);
  EXPECT_EQ(385.15, run().byId(GLUE).getTbp());
  EXPECT_EQ(86, (int)run().byId(GLUE).getGenericPolymerType());
  EXPECT_EQ(0, (int)run().byId(HX200).getGenericPolymerType());
  EXPECT_EQ("", str(run().byId(HX200).getOtherNames()));
  for (long uid : {GLUE, HX200}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
}

// Each pressure: the orientation of density, dL/L and the mean
// coefficient (labelled in "MPa"), the phase of the specific volume
// (labelled in "MPA", the pressure its extra number); the notes name the
// transition temperature, the expansion's the density it comes from; the
// specific volume about the reciprocal of the density; denser and less
// voluminous with pressure.
TEST(MiscPolymersP00_WoodGlueAndPhotopolymer, PressureVolumeTemperatureByPressure) {
  const std::string fromDensity = str(ConstantsForEstimatedFrom::CALCULATED_FROM_DENSITY) + ", ";
  EXPECT_EQ(str(PhaseOrientationNames::AT_0p1_MPa_1_ATM()), run().orientationLabel(GLUE, P::DENSITY, 0, 0));
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    const double p = PRESSURES[k];
    const std::string label = run().orientationLabel(GLUE, P::DENSITY, 0, k);
    if (k > 0) {
      char want[32];
      std::snprintf(want, sizeof want, "at SS(%g MPa)SS", p);
      EXPECT_EQ(want, label);
    }
    const std::string density = str(run().at(GLUE, P::DENSITY, 0, k).note);
    EXPECT_EQ(label + ", " + str(UserLabels::Tg_str) + " = $$", density.substr(0, label.size() + 9));
    for (int q : {P::DL_L, P::MTE}) {
      EXPECT_EQ(label, run().orientationLabel(GLUE, q, 0, k)) << q;
      EXPECT_EQ(fromDensity + density, str(run().at(GLUE, q, 0, k).note)) << q;
      EXPECT_EQ(293.0, run().at(GLUE, q, 0, k).getRefTemperatureK()) << q;
    }
    EXPECT_EQ("over the solid and liquid range", run().phaseLabel(GLUE, P::DENSITY, 0));
    const BlockOfData& v = run().at(GLUE, SV, k);
    EXPECT_EQ("tested at " + str(UserLabels::getSpecificVolumeLabel(p)), run().phaseLabel(GLUE, SV, k));
    EXPECT_EQ(p, v.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(density.substr(label.size() + 2), str(v.note));
    for (int q : {(int)P::DENSITY, SV}) {
      const BlockOfData& d = q == SV ? v : run().at(GLUE, q, 0, k);
      ASSERT_EQ(3, d.getNumOfEqu()) << q;
      EXPECT_EQ(243.0, d.getTemperature(0)) << q;
      EXPECT_EQ(373.16, d.getTemperature(3)) << q;
    }
    EXPECT_EQ(nullptr, run().find(GLUE, SV, k, 0));
    for (double t : {250.0, 300.0, 330.0, 370.0}) {
      const double rho = run().value(GLUE, P::DENSITY, 0, k, t), vol = run().value(GLUE, SV, k, -1, t);
      EXPECT_NEAR(1.0, rho * vol, 2e-3) << t;
      if (k > 0) {
        EXPECT_GT(rho, run().value(GLUE, P::DENSITY, 0, k - 1, t)) << t;
        EXPECT_LT(vol, run().value(GLUE, SV, k - 1, -1, t)) << t;
      }
    }
  }
  EXPECT_EQ(nullptr, run().find(GLUE, P::DENSITY, 0, 9));
  EXPECT_EQ(nullptr, run().find(GLUE, SV, 9));
  EXPECT_EQ(nullptr, run().find(GLUE, P::DENSITY, 1, 0));
}

// The film's curve at 20 C, speed 0.1 mm/min, strain rate unknown, from
// zero stress at zero strain; the storage modulus in ln of GPa to 70 C.
TEST(MiscPolymersP00_WoodGlueAndPhotopolymer, FilmAndStorageModulus) {
  const BlockOfData& s = run().at(GLUE, P::ENG_STRESS_ENG_STRAIN, 0, 0);
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(0.1)), run().phaseLabel(GLUE, P::ENG_STRESS_ENG_STRAIN, 0));
  EXPECT_EQ("tested at $$20C$$, " + str(ConstantsForPlasticsData::TESTED_TO_BREAK),
            run().orientationLabel(GLUE, P::ENG_STRESS_ENG_STRAIN, 0, 0));
  EXPECT_EQ(TempConversion::convertCtoK(20), s.getRefTemperatureK());
  EXPECT_EQ(1e10, s.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  const double x[] = {0, 0.15, 0.65, 1.54};
  ASSERT_EQ(3, s.getNumOfEqu());
  for (int j = 0; j < 4; ++j) EXPECT_EQ(x[j], s.getTemperature(j));
  EXPECT_EQ(0.0, run().value(GLUE, P::ENG_STRESS_ENG_STRAIN, 0, 0, 0.0));
  const BlockOfData& e = run().at(GLUE, P::ELASTIC_MODULUS, 0);
  EXPECT_EQ(str(ConstantsForPlasticsData::STORAGE_MODULUS), run().phaseLabel(GLUE, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(8, e.getEquationType());
  EXPECT_EQ(343.16, e.getTemperature(3));
  EXPECT_EQ(nullptr, run().find(GLUE, P::ELASTIC_MODULUS, 0, 0));
}

// The photopolymer: "958" throughout; dL/L zero at 293 K, its mean
// coefficient and coefficient one text; the indices by wavelength, 637 nm
// as curves, 589.26 nm as single values labelled with one decimal.
TEST(MiscPolymersP00_WoodGlueAndPhotopolymer, PhotopolymerExpansionAndIndices) {
  DataTest::forEachDataSet(run().byId(HX200), [&](int p, int, int, const BlockOfData& d) {
    EXPECT_EQ("958", str(d.getAddEditHistoryVersionStr())) << p;
  });
  EXPECT_NEAR(0.0, run().value(HX200, P::DL_L, 0, 0, 293), 1e-9);
  EXPECT_EQ(str(run().at(HX200, P::MTE, 0, 0).getEquation(0)), str(run().at(HX200, P::CTE, 0, 0).getEquation(0)));
  for (double t : {320.0, 443.16})
    EXPECT_NEAR(run().value(HX200, P::MTE, 0, 0, t) * (t - 293), run().value(HX200, P::DL_L, 0, 0, t), 1e-9) << t;
  const std::string air = str(ConstantsForRefractiveIndexData::MEASURED_IN_AIR);
  EXPECT_EQ(air, run().phaseLabel(HX200, RIT, 0));
  for (int o = 0; o < 5; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(HX200, RIT, 0, o);
    const std::string label = run().orientationLabel(HX200, RIT, 0, o), note = str(d.note);
    EXPECT_EQ(o >= 2, d.isSinglePointData());
    EXPECT_EQ(o < 2 ? 637.0 : 589.26, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(0u, label.find(o < 2 ? "measured at 637 nm, " : "measured at 589.3 nm, "));
    EXPECT_EQ(air, note.substr(note.size() - air.size()));
    EXPECT_EQ(o < 2 ? "" : str(ReferencesCovestro::COVESTRO_DATASHEET), o < 2 ? "" : str(d.getReference()));
  }
  EXPECT_EQ(nullptr, run().find(HX200, RIT, 0, 5));
  EXPECT_GT(run().value(HX200, RIT, 0, 3, 293.15), run().value(HX200, RIT, 0, 2, 293.15));
}

}  // namespace
