// zDefineFeAlloysP116: Staballoy AG17, 15-15HS, 15-15LC, the separator,
// Nitronic 19D and Nitronic 30.  The records and their sets, the identifiers
// of the odd phases and orientations, the ksi and Fahrenheit values
// converted at load, the labels joined from the fatigue kinds and the
// tensile label builder, the fatigue and stress-strain metadata, and the
// supplied expansion and tensile curves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "data/FeAlloysP116_Support.h"

using namespace FeAlloysP116Test;

namespace {

const Steels& s() { return staballoyToNitronic30(); }

}  // namespace

TEST(FeAlloysP116, AppendsItsRecords) {
  expectRows(
      s(), 116,
      {{STABALLOY, "Staballoy AG17", {}, "", "bal. Fe, 20 Mn, 17 Cr, 0.5 N, 0.3 Si, 0.03 C, 0.05 Mo (wt %)", 1, 4, 0, 0},
       {HS15_15, "15-15HS", {}, "",
        "bal. Fe, (18-21) Cr, (16-19) Mn, 3 Ni max, (0.5-3) Mo, (0.5-0.8) N, 0.04 C max, 1 Si max, 0.05 P max, 0.05 S "
        "max (wt %)",
        6, 0, 0, 0},
       {LC15_15, "15-15LC", {{0, "S21300"}}, "",
        "bal. Fe, (16-21) Cr, (15-19) Mn, 3 Ni max, (0.5-3) Mo, (0.2-0.8) N, 0.04 C max, 1 Si max, 0.05 P max, 0.05 S "
        "max (wt %)",
        7, 0, 0, 0},
       SEPARATOR,
       {NITRONIC19D, "Nitronic 19D", {}, "duplex", "bal. Fe, 20 Cr, 5 Mn, 1.6 Ni, 0.4 Si, 0.3 Cu, 0.02 C, 0.13 N (wt %)",
        15, 21, 0, 0},
       {NITRONIC30, "Nitronic 30", {{0, "S20400"}}, "",
        "bal. Fe, (15-17) Cr, (7-9) Mn, (1.5-3) Ni, 0.03 C max, (0.15-0.3) N, 1 Cu max, 1 Si max, 0.04 P max, 0.03 S max "
        "(wt %)",
        15, 27, 0, 0}});
  const Material& sep = s().record(3);
  EXPECT_EQ("Fe", str(sep.getElementFamily()));
  EXPECT_EQ("", str(sep.getComposition()));
  EXPECT_EQ("", str(sep.getOtherNames()));
  EXPECT_EQ(0, countSets(sep).all());
  // the melt's emissivity is the one set with another history
  s().expectVersionCounts(96, {{"976", 1}});
  EXPECT_EQ("976", str(s().at(LC15_15, 28, 1, -1).getAddEditHistoryVersionStr()));
}

TEST(FeAlloysP116, IdentifiersPhasesAndOrientations) {
  const std::set<std::string> ids = identifiers(s());
  EXPECT_EQ(96u, ids.size());
  for (const char* id : {"3255|5|0|0", "3255|24|0|-1", "1041|28|1|-1", "10320|5|1|6", "1042|6|2|0", "1042|22|0|0",
                         "8944|6|0|0", "10320|14|0|1", "10320|4|0|0", "1042|29|2|3"})
    EXPECT_EQ(1u, ids.count(id)) << id;
  EXPECT_EQ(nullptr, s().find(LC15_15, 28, 0, -1));  // the solid's emissivity stays empty
  EXPECT_EQ("liquid", s().phaseLabel(LC15_15, 28, 1));
  // one phase index, a condition of its own for each property
  EXPECT_EQ("cold-rolled, annealed", s().phaseLabel(NITRONIC19D, 22, 0));
  EXPECT_EQ("cold-rolled, annealed LL(0.875 inch)LL plate", s().phaseLabel(NITRONIC19D, 5, 0));
  EXPECT_EQ("effect of cold work on room temperature value", s().phaseLabel(NITRONIC19D, 13, 1));
  EXPECT_EQ("effect of cold working at room temperature", s().phaseLabel(NITRONIC30, 13, 1));
  EXPECT_EQ("quarter hard plate", s().phaseLabel(NITRONIC30, 29, 2));
  for (int p : {5, 13, 29}) {
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5, 6}), orientations(s(), NITRONIC19D, p, 1)) << p;
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), orientations(s(), NITRONIC30, p, 1)) << p;
    EXPECT_EQ((std::set<int>{0, 1, 2, 3}), orientations(s(), NITRONIC30, p, 2)) << p;
    EXPECT_EQ((std::set<int>{0, 1}), orientations(s(), NITRONIC30, p, 0)) << p;
  }
  EXPECT_EQ("57.8% cold work", s().orientationLabel(NITRONIC19D, 5, 1, 6));
  EXPECT_EQ("LL(0.25 inch)LL, transverse", s().orientationLabel(NITRONIC30, 5, 2, 3));
}

// Single values as stored, the ksi products exact, the values kept where
// they do not fall with cold work.
TEST(FeAlloysP116, SingleValues) {
  const struct {
    long uid;
    int property, phase, orientation;
    double value;
  } values[] = {
      {STABALLOY, 5, 0, 0, 150 * 6.895},  {STABALLOY, 13, 0, 0, 140 * 6.895}, {STABALLOY, 29, 0, 0, 18},
      {STABALLOY, 24, 0, -1, 7.6},        {NITRONIC19D, 5, 1, 6, 1186},       {NITRONIC19D, 13, 1, 0, 437},
      {NITRONIC19D, 29, 1, 5, 5},         {NITRONIC19D, 29, 1, 6, 6},         {NITRONIC30, 5, 1, 4, 1467},
      {NITRONIC30, 13, 1, 2, 779},        {NITRONIC30, 29, 2, 3, 29.6},       {NITRONIC30, 13, 2, 1, 768},
  };
  for (const auto& v : values) {
    SCOPED_TRACE(testing::Message() << v.uid << "|" << v.property << "|" << v.phase << "|" << v.orientation);
    const BlockOfData& d = s().at(v.uid, v.property, v.phase, v.orientation);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_DOUBLE_EQ(v.value, valueAt(d, v.property, 293.15));
  }
  EXPECT_EQ(1034.25, valueAt(s().at(STABALLOY, 5, 0, 0), 5, 293.15));
  EXPECT_EQ(965.3, valueAt(s().at(STABALLOY, 13, 0, 0), 13, 293.15));
  const BlockOfData& rho = s().at(STABALLOY, 24, 0, -1);
  EXPECT_EQ("estimated value", str(rho.note));
  EXPECT_EQ("", str(rho.reference));
}

TEST(FeAlloysP116, TestTemperaturesAndMetadata) {
  const double unknown = 1e10;
  const ReferenceTemperature temperatures[] = {
      {STABALLOY, 6, 0, 0, 293.15},         {HS15_15, 0, 0, -1, 293},           {HS15_15, 24, 0, -1, 0},
      {LC15_15, 8, 0, -1, 293},             {LC15_15, 16, 0, -1, 0},            {NITRONIC19D, 22, 0, 0, fahrenheit(1500)},
      {NITRONIC19D, 14, 0, 0, fahrenheit(1600)}, {NITRONIC19D, 14, 0, 1, fahrenheit(1800)}, {NITRONIC19D, 4, 0, 0, 293.15},
      {NITRONIC30, 22, 0, 0, fahrenheit(1200)}, {NITRONIC30, 6, 2, 0, 293.15},   {NITRONIC30, 8, 0, -1, 293},
      {NITRONIC30, 5, 0, 1, 0},
  };
  for (const auto& t : temperatures) s().expectReferenceTemperature(t);
  const Extras extras[] = {
      {STABALLOY, 6, 0, 0, -1, unknown, 1},    {HS15_15, 6, 0, 0, -1, unknown, 1},     {LC15_15, 6, 0, 0, -1, unknown, 1},
      {NITRONIC19D, 6, 0, 0, -1, unknown, 1},  {NITRONIC19D, 14, 0, 0, -1, unknown, 1}, {NITRONIC19D, 14, 0, 1, -1, unknown, 1},
      {NITRONIC19D, 4, 0, 0, 0.000833, unknown, 1}, {NITRONIC30, 6, 0, 0, 0.1, unknown, 1}, {NITRONIC30, 6, 1, 0, 0.5, unknown, 1},
      {NITRONIC30, 6, 1, 1, -1, unknown, 1},   {NITRONIC30, 6, 2, 0, 0.1, unknown, 3},
  };
  for (const auto& e : extras) s().expectExtras(e);
  EXPECT_EQ("bal. Fe, 16.44 Cr, 0.144 C, 0.41 Mn, 1.82 Ni, 0.45 Si, 0.018 P, 0.022 S (wt %)",
            str(s().at(LC15_15, 28, 1, -1).getComposition()));
}

// Labels and notes joined at load from the fatigue kinds, the expansion
// note and the tensile label builder.
TEST(FeAlloysP116, JoinedLabelsAndNotes) {
  EXPECT_EQ("tested at $$1600F$$, R = -1, axial, total strain amplitude", s().orientationLabel(NITRONIC19D, 14, 0, 0));
  EXPECT_EQ("tested at $$20C$$, R = -1, rotating beam, maximum stress", s().orientationLabel(STABALLOY, 6, 0, 0));
  const std::string sn = str(s().at(NITRONIC30, 6, 0, 0).note);
  EXPECT_NE(std::string::npos,
            sn.find(", at room temperature: UTS = SS(119.00 ksi)SS, YS = SS(59.30 ksi)SS, 53% elongation, hardness"));
  EXPECT_EQ(", maximum stress", sn.substr(sn.size() - 16));
  EXPECT_NE(std::string::npos, str(s().at(NITRONIC19D, 4, 0, 0).note)
                                   .find("UTS = SS(103.60 ksi)SS, YS = SS(70.20 ksi)SS, 34% elongation, hardness Rb 95, "
                                         "values were converted"));
  EXPECT_NE(std::string::npos, str(s().at(NITRONIC19D, 6, 0, 0).note).find("SS(73.70 ksi)SS, 32% elongation"));
  EXPECT_NE(std::string::npos, str(s().at(NITRONIC30, 6, 1, 0).note).find("SS(54.60 ksi)SS, 52% elongation"));
  for (long uid : {HS15_15, LC15_15}) {
    EXPECT_EQ(str(s().at(uid, 0, 0, -1).note), str(s().at(uid, 16, 0, -1).note));
    EXPECT_EQ("interpolated between $$20C$$ and $$100C$$, calculated from the mean coefficient of thermal expansion",
              str(s().at(uid, 0, 0, -1).note));
  }
  EXPECT_EQ("measured on heating, calculated from the linear expansion", str(s().at(NITRONIC19D, 8, 0, -1).note));
}

// The curves at their ends and break points: the fatigue curves' segments
// meet, the stress-strain curve starts at its yield.
TEST(FeAlloysP116, CurvesAtTheirBreakPoints) {
  EXPECT_NEAR(501.8, valueAt(s().at(STABALLOY, 6, 0, 0), 6, 964000), 0.1);
  EXPECT_NEAR(482.7, valueAt(s().at(STABALLOY, 6, 0, 0), 6, 1e8), 0.1);
  EXPECT_EQ(516.40896, valueAt(s().at(HS15_15, 6, 0, 0), 6, 5e7));
  const BlockOfData& ss = s().at(NITRONIC19D, 4, 0, 0);
  EXPECT_EQ(0, ss.getTemperature(0));
  EXPECT_NEAR(487.1, valueAt(ss, 4, 0), 0.05);
  EXPECT_NEAR(695.5, valueAt(ss, 4, 0.054), 0.1);
  const BlockOfData& e = s().at(LC15_15, 28, 1, -1);
  EXPECT_NEAR(0.557, valueAt(e, 28, 1783), 5e-4);
  EXPECT_NEAR(0.667, valueAt(e, 28, 1922), 5e-4);
  EXPECT_NEAR(235.2235818, valueAt(s().at(NITRONIC30, 6, 2, 0), 6, 1e7), 1e-6);
}

// The curves the makers' sheets leave out.
TEST(FeAlloysP116, SuppliedCurves) {
  // Nitronic 30: the coefficients follow the quoted expansion, the density
  // 7.862 g/cm^3 over its cube
  expectExpansionRelations(s(), NITRONIC30, 7.862, {400.0, 700.0, 1100.0}, 1e-4);
  // Nitronic 19D: the transverse hot tensile curves are the longitudinal ones
  for (int p : {5, 13, 29}) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(sameCurve(s().at(NITRONIC19D, p, 0, 0), s().at(NITRONIC19D, p, 0, 1)));
    std::string note = str(s().at(NITRONIC19D, p, 0, 0).note);
    note.replace(note.find("longitudinal"), 12, "transverse");
    EXPECT_EQ(note, str(s().at(NITRONIC19D, p, 0, 1).note));
  }
  EXPECT_NE(std::string::npos, str(s().at(NITRONIC19D, 13, 0, 1).note).find("transverse direction, 0.2% offset"));
  // Nitronic 30 annealed sheet and plate at room temperature near the
  // maker's single values and falling to 811 K
  const struct {
    int property, orientation;
    double at293, at811;
  } tensile[] = {{5, 0, 834, 590}, {13, 0, 376, 205}, {29, 0, 52, 37},
                 {5, 1, 820, 580}, {13, 1, 409, 224}, {29, 1, 53, 38}};
  for (const auto& t : tensile) {
    SCOPED_TRACE(testing::Message() << t.property << " " << t.orientation);
    const BlockOfData& d = s().at(NITRONIC30, t.property, 0, t.orientation);
    EXPECT_NEAR(t.at293, valueAt(d, t.property, 293), 0.01 * t.at293);
    EXPECT_NEAR(t.at811, valueAt(d, t.property, 811), 0.01 * t.at811);
  }
  // 15-15LC conducts a little less than 15-15HS, and more as it warms
  const BlockOfData& k = s().at(LC15_15, 1, 0, -1);
  EXPECT_LT(valueAt(k, 1, 293), valueAt(s().at(HS15_15, 1, 0, -1), 1, 293));
  EXPECT_LT(valueAt(k, 1, 293), valueAt(k, 1, 673));
}
