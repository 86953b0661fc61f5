// Solef 31508, 60512 and 90615/2002, the Tedlar films and the PVC records
// (zDefinePVDFsP10): the thirteen records and their counts, the references
// and versions, the resistivity pairs, the Solef grades' expansion and
// thermal curves, the Tedlar films' shared modulus, the rigid PVC's
// stress-strain curves by environment and the PVC conductivity records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/PVDFsTestSupport.h"
#include "notes/ReferencesDupont.h"
#include "notes/ReferencesGovernment.h"
#include "notes/ReferencesSolvay.h"

namespace {

using namespace PVDFsTest;

constexpr long S31508 = 3187, S60512 = 3188, S90615 = 12865, TEDLAR2 = 11862, TEDLAR3 = 11863, TEDLAR4 = 11864,
               PVC = 9802;

const PVDFs& run() { return classRun(10, 13); }

const Record RECORDS[] = {
    {S31508, "Solef 31508", 245.15, 442.15, 0, 11, 10},
    {S60512, "Solef 60512", 245.15, 444.15, 0, 6, 6},
    {S90615, "Solef 90615/2002", 233.15, 444.65, 0, 5, 7},
    {-1, "-----", 0, 0, 0, 0, 0},
    {TEDLAR2, "Tedlar 2", 0, 0, 0, 3, 0},
    {TEDLAR3, "Tedlar 3 pigmented", 0, 0, 0, 3, 0},
    {TEDLAR4, "Tedlar 4", 0, 0, 0, 3, 0},
    {-1, "-----", 0, 0, 0, 0, 0},
    {PVC, "PVC", 355.15, 0, 0, 6, 2},
    {1810, "PVC (10% plasticizer)", 0, 0, 0, 1, 0},
    {1811, "PVC (40% plasticizer)", 0, 0, 0, 1, 0},
    {1812, "PVC (MW = 1000)", 0, 0, 0, 1, 0},
    {1813, "PVC (MW = 2000)", 0, 0, 0, 1, 0},
};

// The Solef grades name PVDF, the films PVF and the PVC records PVC, each
// by its own generic polymer type; the Solef grades alone carry material
// notes; the separators stand after the third and the seventh record.
TEST(PVDFsP10_Solef31508ToPvc, AppendsTheThirteenRecords) {
  expectRecords(run(), RECORDS);
  for (long uid : {S31508, S60512, S90615}) {
    expectPolymerNamed(run(), uid, "polyvinylidene fluoride (PVDF)", PVDF_TYPE);
    EXPECT_NE("", str(run().byId(uid).getMaterialNote())) << uid;
  }
  for (long uid : {TEDLAR2, TEDLAR3, TEDLAR4}) expectPolymerNamed(run(), uid, "polyvinyl fluoride (PVF)", PVF_TYPE);
  for (long uid : {1810L, 1811L, 1812L, 1813L}) expectPolymerNamed(run(), uid, "PVC (polyvinylchloride)", PVC_TYPE);
  EXPECT_EQ("PVC (polyvinylchloride)", str(run().byId(PVC).getOtherNames()));
  EXPECT_EQ(PVC_TYPE, (int)run().byId(PVC).getGenericPolymerType());
  for (long uid : {TEDLAR2, PVC, 1810L, 1813L}) EXPECT_EQ("", str(run().byId(uid).getMaterialNote())) << uid;
  for (int i : {3, 7}) {
    EXPECT_EQ(Material::BREAK_STRING, run().record(i).getFullName());
    EXPECT_EQ(0, DataTest::countDataSets(run().record(i)));
  }
  EXPECT_EQ(0.0, run().byId(1812).getMolecularWeight());
  EXPECT_EQ(0.0, run().byId(1813).getMolecularWeight());
}

// Solef 31508 cites the guide but for three data sheet values (version
// "952") and its dielectric curves (the later edition); 60512 the guide,
// 90615/2002 its data sheet but for the surface resistivity; the films the
// brochure; every surface resistivity has the version "992".
TEST(PVDFsP10_Solef31508ToPvc, ReferencesAndVersions) {
  int sheet31508 = 0;
  for (long uid : {S31508, S60512, S90615, TEDLAR2, TEDLAR3, TEDLAR4}) {
    DataTest::forEachDataSet(run().byId(uid), [&](int p, int q, int r, const BlockOfData& d) {
      SCOPED_TRACE(testing::Message() << uid << "|" << p << "|" << q << "|" << r);
      const std::string ref = str(d.getReference()), version = str(d.getAddEditHistoryVersionStr());
      if (p == P::SURFACE_ELECTRICAL_RESISTIVITY) {
        EXPECT_EQ("992", version);
        EXPECT_EQ(str(ReferencesSolvay::SOLVAY_SOLEF_PVDF_DESIGN_GUIDE_V26), ref);
        return;
      }
      if (uid == TEDLAR2 || uid == TEDLAR3 || uid == TEDLAR4) {
        EXPECT_EQ(str(ReferencesDupont::DUPONT_TEDLAR_PDF), ref);
      } else if (uid == S90615) {
        EXPECT_EQ(str(ReferencesSolvay::SOLVAY_DATA_SHEET), ref);
      } else if (p == P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY || p == P::DISSIPATION_FACTOR) {
        EXPECT_EQ(str(ReferencesSolvay::SOLVAY_SOLEF_PVDF_DESIGN_GUIDE_V27), ref);
      } else if (ref == str(ReferencesSolvay::SOLVAY_DATA_SHEET)) {
        EXPECT_EQ(S31508, uid);
        EXPECT_EQ("952", version);
        ++sheet31508;
        return;
      } else {
        EXPECT_EQ(str(ReferencesSolvay::SOLVAY_SOLEF_PVDF_DESIGN_GUIDE_V26), ref);
      }
      EXPECT_EQ(str(PhaseOrientationNames::DEFAULT_VERSION_HISTORY), version);
    });
  }
  EXPECT_EQ(3, sheet31508);
  EXPECT_EQ("988", str(run().at(PVC, P::THERMAL_DIFFUSIVITY, 0).getAddEditHistoryVersionStr()));
  EXPECT_EQ("", str(run().at(PVC, P::DENSITY, 0).note));
  EXPECT_EQ("", str(run().at(PVC, P::DENSITY, 0).getReference()));
  EXPECT_EQ(1.35, run().value(PVC, P::DENSITY, 0, -1, 293));
}

// Each Solef grade stores 1e12 twice, the conductivity reading 1e-12;
// 31508 and 60512 phase-level as the minimum, 90615/2002 under "ASTM D257"
// as the maximum.
TEST(PVDFsP10_Solef31508ToPvc, ResistivityPairs) {
  for (long uid : {S31508, S60512, S90615}) {
    const int o = uid == S90615 ? 0 : -1;
    for (int p : {P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY}) {
      const FXString wording = uid == S90615
                                   ? ConstantsForEstimatedFrom::getElectricalMaxMinNoteStr(p) + ", ASTM(D257)ASTM"
                                   : ConstantsForEstimatedFrom::getElectricalMinMaxNoteStr(p, "ASTM(D257)ASTM");
      EXPECT_EQ(str(ConstantsForEstimatedFrom::getConductivityFromResistivityNote(p, wording)),
                str(run().at(uid, p, 0, o).note))
          << uid << "|" << p;
    }
    EXPECT_EQ(1e12, run().value(uid, P::ELECTRICAL_RESISTIVITY, 0, o, 293)) << uid;
    EXPECT_NEAR(1e-12, run().value(uid, P::ELECTRICAL_CONDUCTIVITY, 0, o, 293), 1e-24) << uid;
  }
  EXPECT_EQ("ASTM D257", run().orientationLabel(S90615, P::ELECTRICAL_RESISTIVITY, 0, 0));
}

// Solef 31508: dL/L zero at 293 K, the coefficient its slope, the mean
// coefficient dL/L / (T - 293 K) within 0.5 % and dL/L the cube root of
// the density ratio within 2e-4; its conductivity Solef 1010's times 0.9 (60512's
// Solef 1010's own to 426 K); the solid's specific heat ending 6.84 K below
// the melt's, whose second piece is constant; its 23 C permittivity at 1
// kHz the 7.0 its note gives.
TEST(PVDFsP10_Solef31508ToPvc, SolefThreeOneFiveZeroEightCurves) {
  const auto v = [](int p, double t) { return run().value(S31508, p, 0, -1, t); };
  EXPECT_NEAR(0.0, v(P::DL_L, 293), 1e-6);
  const double rho293 = v(P::DENSITY, 293);
  for (double t = 303; t <= 425; t += 5) {
    const double d = v(P::DL_L, t);
    EXPECT_NEAR((v(P::DL_L, t + 0.01) - v(P::DL_L, t - 0.01)) / 0.02, v(P::CTE, t), 1e-8) << t;
    EXPECT_NEAR(d / (t - 293), v(P::MTE, t), 5e-3 * d / (t - 293)) << t;
    EXPECT_NEAR(std::cbrt(rho293 / v(P::DENSITY, t)) - 1, d, 2e-4) << t;
  }
  const PVDFs& p07 = classRun(7, 1);
  for (double t = 293; t <= 443; t += 10) {
    EXPECT_NEAR(0.9 * p07.value(3183, P::THERMAL_CONDUCTIVITY, 0, -1, t), v(P::THERMAL_CONDUCTIVITY, t), 1e-9) << t;
    if (t <= 426) {
      EXPECT_EQ(p07.value(3183, P::THERMAL_CONDUCTIVITY, 0, -1, t),
                run().value(S60512, P::THERMAL_CONDUCTIVITY, 0, -1, t))
          << t;
    }
  }
  const BlockOfData &s = run().at(S31508, P::SPECIFIC_HEAT, 0), &l = run().at(S31508, P::SPECIFIC_HEAT, 1);
  EXPECT_NEAR(6.84, l.getTemperature(0) - s.getTemperature(s.getNumOfEqu()), 1e-9);
  EXPECT_EQ(455.0, l.getTemperature(1));
  EXPECT_EQ(run().value(S31508, P::SPECIFIC_HEAT, 1, -1, 456), run().value(S31508, P::SPECIFIC_HEAT, 1, -1, 473));
  EXPECT_NE(std::string::npos,
            str(run().byId(S31508).getMaterialNote()).find(str(UserLabels::DC_single_value("1 kHz", "7.0"))));
  EXPECT_NEAR(7.0, run().value(S31508, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0, 1000), 0.01 * 7);
  EXPECT_EQ(TempConversion::convertCtoK(23), run().at(S31508, P::DISSIPATION_FACTOR, 0, 0).getRefTemperatureK());
}

// Each Solef diffusivity single value is k / (4.184 cp rho) of its
// record's own values at 293 K; 60512's moduli keep tension and
// compression apart as phases of one orientation each; 90615/2002's
// expansion lies parallel to the flow, its density phase-level at 1.78 /
// (1 + dL/L)^3 of 1.775 at 293 K, the mean and instantaneous coefficients
// the one constant.
TEST(PVDFsP10_Solef31508ToPvc, SixtyAndNinetyThousandSeriesValues) {
  for (long uid : {S60512, S90615}) {
    const double a =
        run().value(uid, P::THERMAL_CONDUCTIVITY, 0, -1, 293) /
        (4.184 * run().value(uid, P::SPECIFIC_HEAT, 0, -1, 293) * run().value(uid, P::DENSITY, 0, -1, 293));
    EXPECT_NEAR(a, run().value(uid, P::THERMAL_DIFFUSIVITY, 0, -1, 293), 2e-3 * a) << uid;
  }
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_TENSION), run().phaseLabel(S60512, P::ELASTIC_MODULUS, 0));
  EXPECT_EQ(str(ConstantsForEstimatedFrom::IN_COMPRESSION), run().phaseLabel(S60512, P::ELASTIC_MODULUS, 1));
  EXPECT_EQ(nullptr, run().find(S60512, P::ELASTIC_MODULUS, 0, 1));
  EXPECT_EQ(nullptr, run().find(S60512, P::ELASTIC_MODULUS, 1, 1));
  for (int p : {P::DL_L, P::MTE, P::CTE}) {
    EXPECT_EQ(str(ConstantsForPlasticsData::PARALLEL_TO_FLOW_DIRECTION), run().orientationLabel(S90615, p, 0, 0)) << p;
    EXPECT_EQ(nullptr, run().find(S90615, p, 0, -1)) << p;
  }
  const double rho293 = run().value(S90615, P::DENSITY, 0, -1, 293);
  for (double t = 243; t <= 323; t += 5) {
    EXPECT_EQ(1.65e-4, run().value(S90615, P::MTE, 0, 0, t));
    EXPECT_EQ(1.65e-4, run().value(S90615, P::CTE, 0, 0, t));
    EXPECT_NEAR(rho293 / std::pow(1 + run().value(S90615, P::DL_L, 0, 0, t), 3),
                run().value(S90615, P::DENSITY, 0, -1, t), 1e-4)
        << t;
  }
  EXPECT_NEAR(0.0, run().value(S90615, P::DL_L, 0, 0, 293), 1e-12);
}

// Tedlar 2 and 4 share one modulus curve, note and breakpoints, its first
// piece the constant to 343 K; their strength and elongation curves differ;
// Tedlar 3 pigmented has its own modulus without the remark.
TEST(PVDFsP10_Solef31508ToPvc, TedlarFilms) {
  const BlockOfData &e2 = run().at(TEDLAR2, P::ELASTIC_MODULUS, 0), &e4 = run().at(TEDLAR4, P::ELASTIC_MODULUS, 0),
                    &e3 = run().at(TEDLAR3, P::ELASTIC_MODULUS, 0);
  EXPECT_EQ(str(e2.note), str(e4.note));
  EXPECT_EQ(3, e2.getNumOfEqu());
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(e2.getTemperature(k), e4.getTemperature(k)) << k;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(str(e2.getEquation(k)), str(e4.getEquation(k))) << k;
  EXPECT_EQ(343.0, e2.getTemperature(1));
  EXPECT_EQ(run().value(TEDLAR2, P::ELASTIC_MODULUS, 0, -1, 273), run().value(TEDLAR2, P::ELASTIC_MODULUS, 0, -1, 340));
  EXPECT_NE(str(e2.note), str(e3.note));
  EXPECT_EQ(0, str(e2.note).find(str(e3.note)));
  EXPECT_EQ(2, e3.getNumOfEqu());
  for (int p : {P::ULTIMATE_TENSILE_STRENGTH, P::PERCENT_ELONGATION}) {
    const int o = p == P::PERCENT_ELONGATION ? 0 : -1;
    EXPECT_NE(run().value(TEDLAR2, p, 0, o, 296), run().value(TEDLAR4, p, 0, o, 296)) << p;
    for (long uid : {TEDLAR2, TEDLAR3, TEDLAR4}) {
      EXPECT_EQ(573.16, run().at(uid, p, 0, o).getTemperature(1)) << uid << "|" << p;
    }
  }
  for (double t = 273; t <= 573; t += 10) {
    EXPECT_NEAR(1.05 * run().value(TEDLAR2, P::ELASTIC_MODULUS, 0, -1, t),
                run().value(TEDLAR3, P::ELASTIC_MODULUS, 0, -1, t),
                0.06 * run().value(TEDLAR2, P::ELASTIC_MODULUS, 0, -1, t))
        << t;
  }
}

// The rigid PVC's six stress-strain curves at 23 C and 5 mm/min: each from
// zero stress at zero strain to its own end, the one after 7 days in sea
// water to fracture and the others stopped, labelled and noted by that end,
// the strain rate their extra value; the held specimens yield below the one
// kept in air.
TEST(PVDFsP10_Solef31508ToPvc, RigidPvcStressStrainByEnvironment) {
  const double ends[] = {1, 0.4, 0.6, 0.19, 0.8, 0.8};
  EXPECT_EQ(str(UserLabels::getCrossHeadSpeedLabel(5)), run().phaseLabel(PVC, P::ENG_STRESS_ENG_STRAIN, 0));
  const auto peak = [](int o) {
    double m = 0;
    for (double e = 0; e <= 0.19; e += 0.001) m = std::fmax(m, run().value(PVC, P::ENG_STRESS_ENG_STRAIN, 0, o, e));
    return m;
  };
  for (int o = 0; o < 6; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = run().at(PVC, P::ENG_STRESS_ENG_STRAIN, 0, o);
    const FXString end =
        o == 1 ? ConstantsForPlasticsData::TESTED_TO_BREAK : ConstantsForPlasticsData::NOT_TESTED_TO_BREAK;
    const std::string label = run().orientationLabel(PVC, P::ENG_STRESS_ENG_STRAIN, 0, o), note = str(d.note);
    EXPECT_EQ(0u, label.find("tested at $$23C$$ in "));
    EXPECT_EQ(str(end), label.substr(label.size() - std::min(label.size(), (std::size_t)end.length())));
    EXPECT_EQ(0u, note.find(str(UserLabels::getCrossHeadSpeedNote(5))));
    EXPECT_EQ(str(end), note.substr(note.size() - std::min(note.size(), (std::size_t)end.length())));
    EXPECT_EQ(TempConversion::convertCtoK(23), d.getRefTemperatureK());
    EXPECT_EQ(0.001667, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ(2, d.getNumOfEqu());
    EXPECT_EQ(0.0, d.getTemperature(0));
    EXPECT_EQ(ends[o], d.getTemperature(2));
    EXPECT_EQ(0.0, run().value(PVC, P::ENG_STRESS_ENG_STRAIN, 0, o, 0));
    if (o > 0) {
      EXPECT_LT(peak(o), peak(0));
    }
  }
}

// The four conductivity records hold one curve each; the two of the 1962
// article cite one text, the two of the 1960 bulletin another.
TEST(PVDFsP10_Solef31508ToPvc, PvcConductivityRecords) {
  const BlockOfData &k10 = run().at(1810, P::THERMAL_CONDUCTIVITY, 0),
                    &k40 = run().at(1811, P::THERMAL_CONDUCTIVITY, 0), &m1 = run().at(1812, P::THERMAL_CONDUCTIVITY, 0),
                    &m2 = run().at(1813, P::THERMAL_CONDUCTIVITY, 0);
  EXPECT_EQ(str(k10.getReference()), str(k40.getReference()));
  EXPECT_EQ(str(m1.getReference()), str(m2.getReference()));
  EXPECT_NE(str(k10.getReference()), str(m1.getReference()));
  EXPECT_EQ(89.0, k10.getTemperature(0));
  EXPECT_EQ(363.16, k10.getTemperature(2));
  EXPECT_EQ(94.0, k40.getTemperature(0));
  EXPECT_EQ(368.16, m1.getTemperature(2));
  EXPECT_EQ(373.16, m2.getTemperature(1));
  for (long uid : {1810L, 1811L, 1812L, 1813L}) EXPECT_EQ(1, DataTest::countDataSets(run().byId(uid))) << uid;
}

}  // namespace
