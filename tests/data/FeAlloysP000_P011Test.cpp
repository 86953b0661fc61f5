// The first iron and steel classes (ARMCO iron to the P355N grades): the
// records they append, the data sets the records share, the loop pairs, the
// temperatures converted when the data are loaded, the metadata, and the
// relations that the notes of derived curves state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/TempConversion.h"
#include "data/FeAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Material.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"

using namespace FeAlloysTest;

namespace {

// Every test in the file reads the classes through this one const reference, so the tests share a
// single run and none can change it for the next. Positions such as record(20) and lookups by
// unique ID both depend on which classes the run holds and in what order.
const Steels& steels = carbonSteels();

}  // namespace

// Position is part of the check: row i is compared with record i, so a record added or dropped in
// the middle makes every later row fail as well. A change in load order shows up here even if each
// record is right in itself.
TEST(FeAlloysP000_P011, AppendTheRecordsInOrder) {
  // The last number of a row is the record's count of data sets, 0 for the separator. The 36
  // counts add up to 734, the total the version test expects, so a set added to a record means a
  // change in both places. The pairs in braces are keyed by their number and need not ascend: 1006
  // lists 0, 5, 4, 6, 9.
  const RecordRow rows[] = {
    {974, "ARMCO iron", {},
     "",
     "bal. Fe, 0.025 Mn, 0.023 C, 0.020 S, 0.007 P, 0.007 Si (wt %)", 49},
    {975, "1006", {{0, "G10060"}, {5, "1006"}, {4, "A29 / A510 / A545"}, {6, "J403 / J412 / J414"}, {9, "06TIL / 05F / 08AI / 05 / ML04AI"}},
     "",
     "bal. Fe, 0.08 C max, (0.25-0.4) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 15},
    {976, "1008", {{0, "G10080"}, {1, "1.0204"}, {5, "1008"}, {4, "A108 / A510 / A519 / A545 / A549 / A575 / A576"}, {6, "J403 / J412 / J414"}, {2, "C10 / C5 / 2A"}, {3, "SWRCH8A"}, {9, "Q195-b / Q195-F / Q195-Z / 08 / 08AI / 08F / B1 / B1F / BY1 / BY1F"}},
     "040A04",
     "bal. Fe, 0.1 C max, (0.3-0.5) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 23},
    {977, "1010", {{0, "G10100"}, {1, "1.1121"}, {3, "S10C"}, {5, "1010"}, {4, "A510 / A519 / A545 / A549 / A575 / A576"}, {6, "J403 / J412 / J414"}, {7, "5040 / 5042 / 5044 / 5050 / 5053"}, {2, "C10 / CK10"}, {9, "08TIL / 08MnREL / 09OIVL / 10TIL / 10 / 10F / 10A / ML10 / ML10AI / ER 49-1 / ER 50-4"}},
     "SIQUAL 0301 Ravne C10",
     "bal. Fe, (0.08-0.13) C, (0.3-0.6) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 32},
    {978, "1015", {{0, "G10150"}, {1, "1.1141"}, {2, "C14 / Ck15 / C15 / C15E"}, {3, "S15C"}, {5, "1015"}, {4, "A510 / A519 / A545 / A549 / A576 / A659"}, {6, "J403 / J412 / J414"}, {7, "5060"}, {8, "C18RR / XC12 / XC15"}, {9, "Q235C-Z / Q235D-TZ / 15 / 15F / 15Mn / H15Mn / H15A / H15Mn / ML15"}},
     "S235JR SIQUAL 0401 Ravne C15 SIQUAL 1141 Ravne CK15 EN32B",
     "bal. Fe, (0.12-0.18) C, (0.3-0.6) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 27},
    {979, "1018", {{0, "G10180"}, {1, "1.0453"}, {5, "1018"}, {2, "C14 / CK15"}, {4, "A108 / A510 / A513 / A519 / A544 / A545 / A548 / A549 / A576 / A659"}, {6, "J403 / J412 / J414"}, {7, "5069"}, {3, "SEV 295 / SEV 345"}, {9, "712 / 5312 / D / 410"}},
     "EN32B EN2C H111 C-15Mn75",
     "bal. Fe, (0.14-0.2) C, (0.6-0.9) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 21},
    {980, "1020", {{0, "G10200"}, {1, "1.0402"}, {2, "C22 / CK22"}, {5, "1020"}, {4, "A510 / A519 / A544 / A576 / A659"}, {6, "J403 / J412 / J414"}, {7, "5032 / 5045"}, {3, "S20C / S22C / SWRCH20A"}, {9, "20 / 20G / 20F / A / 20A / ML20 / ML20AI / Q235q-C"}},
     "S20C 070M20 EN3A",
     "bal. Fe, (0.18-0.23) C, (0.3-0.6) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 55},
    {3288, "1020 + 0.23 Si", {},
     "",
     "bal. Fe, 0.2 C, 0.23 Si, 0.42 Mn, 0.025 P, 0.019 S (wt %)", 24},
    {981, "1023", {{0, "G10230"}, {1, "1.1151"}, {5, "1023"}, {4, "A510 / A575 / A576"}, {6, "J403 / J412 / J414"}, {9, "Q235A-b / Q235A-F / Q255A-Z / Q255B-b / Q255B-F / Q255B-Z / Q255B-F / Q255"}},
     "",
     "bal. Fe, (0.20-0.25) C, (0.3-0.6) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 17},
    {982, "1030", {{0, "G10300"}, {1, "1.1172"}, {2, "C30"}, {5, "1030"}, {4, "A510 / A512 / A519 / A544 / A546 / A576 / A682"}, {6, "J403 / J412 / J414"}, {8, "AF50C30 / XC32"}, {3, "S30C / SWRH32B"}, {9, "30"}},
     "C30 R30 EN5D",
     "bal. Fe, (0.28-0.34) C, (0.6-0.9) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 16},
    {983, "1035", {{0, "G10350"}, {3, "S35C / SWRH37B"}, {5, "1035"}, {4, "A510 / A519 / A544 / A545 / A546 / A576 / A682"}, {6, "J403 / J412 / J414"}, {7, "5080 / 5082"}, {2, "C35 / 35C8 / C35Mn75"}},
     "SIQUAL 0501 Ravne C35 R35",
     "bal. Fe, (0.31-0.38) C, (0.6-0.9) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 27},
    {984, "1040", {{0, "G10400"}, {1, "1.1186"}, {2, "Ck40 / CK45 / 45C8"}, {3, "G 4051 S40C / SWRH42B"}, {5, "1040"}, {4, "A29 / A108 / A449 / A510 / A519 / A546 / A576 / A682"}, {6, "J403 / J412 / J414"}},
     "EN8 080A40 R40",
     "bal. Fe, (0.37-0.44) C, (0.6-0.9) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 37},
    {9340, "10B46", {{5, "10B46"}, {6, "J403"}},
     "",
     "bal. Fe, 0.44 C, 1 Mn, 0.27 Si, 0.05 Ni, 0.08 Cr, 0.01 Cu, 0.0013 B, 0.01 Mo, 0.025 P, 0.026 S (wt %)", 19},
    {985, "1045", {{0, "G10450"}, {1, "1.1191 / 1.1192 / 1.1730"}, {3, "S45C / SWRH47B"}, {5, "1045"}, {4, "A29 / A510 / A519 / A576 / A682"}, {6, "J403 / J412 / J414"}, {2, "C45 / Ck45 / C45E / C45U / 45C8"}, {8, "XC48"}, {9, "45 / 45H"}},
     "SIQUAL 0503 Ravne SIQUAL 1191 Ravne CK45 EN43B 080A47 080A40 EN8 R45 EN43B",
     "bal. Fe, (0.43-0.5) C, (0.6-0.9) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 36},
    {986, "1065", {{0, "G10650"}, {1, "1.1230"}, {3, "S65C / SWRH67B"}, {5, "1065"}, {2, "C67 / 65C6"}, {9, "1222 / 3522 / 4357 / 711 / 3078 / 4354 / 6725 / 699 / 6819 / 65"}},
     "EN42B R65",
     "bal. Fe, (0.6-0.7) C, (0.6-0.9) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 13},
    {987, "1070", {{0, "G10700"}, {1, "1.1520"}, {5, "1070"}, {4, "A510 / A576 / A682"}, {6, "J403 / J412 / J414"}, {7, "5115"}, {3, "SWRH72B"}, {8, "C70E2U"}, {9, "70 / CRB1170 / 70-E / 70-F / 70-G"}},
     "XC70 C70U R70",
     "bal. Fe, (0.65-0.75) C, (0.6-0.9) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 25},
    {988, "1075", {{0, "G10750"}, {1, "1.0614"}, {3, "G 4801 SUP 3 / SWRH77B"}, {5, "1075"}, {9, "4357 / 4354 / 6725 / 699 / 8919 / 75"}},
     "C76D PC77 R75",
     "bal. Fe, (0.7-0.8) C, (0.4-0.7) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 32},
    {989, "1080", {{0, "G10800"}, {1, "1.1248"}, {2, "Ck75"}, {5, "1080"}, {4, "A29 / A510 / A576 / A682"}, {6, "J403 / J412 / J414"}, {7, "5110"}, {3, "SWRH82B"}, {9, "4357 / 5354 / 6725 / 699 / 8919 / 80"}},
     "PC80 PC80CR PC270K PC270KCrV R80",
     "bal. Fe, (0.75-0.88) C, (0.6-0.9) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 28},
    {990, "1086", {{0, "G10860"}, {1, "1.0628"}, {5, "1086"}, {9, "T8MnA-E / T8MnA-F / T8MnA-G / T9A-E / T9A-F / T9A-G"}},
     "",
     "bal. Fe, (0.8-0.93) C, (0.3-0.5) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 14},
    {991, "1095", {{0, "G10950"}, {1, "1.0618"}, {2, "Ck101"}, {5, "1095"}, {4, "A290 / A510 / A576 / A682"}, {6, "J403 / J412 / J414"}, {7, "5121 / 5122 / 5132 / 7304"}},
     "",
     "bal. Fe, (0.9-1.03) C, (0.3-0.5) Mn, 0.4 Si max, 0.04 P max, 0.05 S max (wt %)", 11},
    {-1, "-----", {},
     "",
     "", 0},
    {10203, "EN08", {{1, "1.0511 / 1.1186 / 1.1189"}, {8, "AF60C40 / AF60C45 / XC42HI"}, {3, "S40C"}, {9, "40"}},
     "080M40 C40 C45 Ck40 Ck45 CM40 Cm45 1039 1040 1042 1043 1045 En-8",
     "bal. Fe, (0.36-0.44) C, (0.1-0.4) Si, (0.6-1) Mn, 0.05 P max, 0.05 S max (wt %)", 30},
    {10223, "LZ45CrV", {},
     "",
     "bal. Fe, 0.44 C, 0.68 Mn, 0.25 Si, 0.08 V, 0.027 Al, 0.53 Cr, 0.2 Ni, 0.07 Cu, 0.007 P, 0.003 S (wt %)", 16},
    {10222, "LZ50", {},
     "AAR M101-90",
     "bal. Fe, 0.51 C, 0.74 Mn, 0.29 Si, 0.02 V, 0.02 Al, 0.013 Cr, 0.008 Ni, 0.006 Cu, 0.0034 N, 0.008 P, 0.002 S (wt %)", 25},
    {992, "G4802 SK5-CSP", {{3, "G 4802 SK5-CSP"}},
     "",
     "bal. Fe, (0.8-0.9) C, 0.3 Cr max, 0.35 Si max, 0.5 Mn max, 0.25 Cu max, 0.25 Ni max, 0.03 P max, 0.03 S max (wt %)", 9},
    {3143, "22MnB5", {},
     "USIBOR 1500P USIBOR 1500AS",
     "bal. Fe, (0.21-0.25) C, (1.1-1.35) Mn, (0.15-0.4) Si, (0.1-0.25) Cr, (0.015-0.045) Ti, (0.0015-0.004) B, 0.023 P max, 0.01 S max, 0.08 Al max, 0.01 N max (wt %)", 20},
    {8978, "1110", {{0, "G11090 / G11100"}, {5, "1110"}, {1, "1.0702 / 1.0703"}, {3, "SUM11 / SUM12"}},
     "",
     "bal. Fe, (0.08-0.13) C, (0.3-0.6) Mn, (0.08-0.13) S (wt %)", 12},
    {993, "1112", {{5, "1112"}},
     "",
     "bal. Fe, (0.7-1) Mn, 0.13 C max, (0.07-0.12) P max, (0.16-0.23) S (wt %)", 8},
    {10230, "1141", {{5, "1141"}, {0, "G11410"}, {8, "45MF4"}},
     "",
     "bal. Fe, (1.35-1.65) Mn, (0.37-0.45) C max, (0.08-0.13) S (wt %)", 7},
    {3270, "1144", {{5, "1144"}, {0, "G11440"}, {4, "A29 / A311 / A510"}, {9, "Y40Mn"}},
     "StressProof",
     "bal. Fe, (1.35-1.65) Mn, (0.4-0.48) C, (0.24-0.33) S (wt %)", 16},
    {10231, "1151", {{5, "1151"}, {0, "G11510"}, {1, "1.0728"}, {2, "60S20"}, {6, "J1397 / J403 / J935"}},
     "",
     "bal. Fe, (0.7-1) Mn, (0.48-0.55) C max, (0.08-0.13) S (wt %)", 7},
    {994, "1522", {{0, "G15220"}},
     "",
     "bal. Fe, (0.18-0.24) C, (1.1-1.4) Mn, 0.04 P max, 0.05 S max (wt %)", 3},
    {8940, "P355N", {{1, "1.0562"}, {3, "SM490B"}, {8, "A510AP / E355R"}, {9, "20"}},
     "A537CL1 StE355 pipeline",
     "bal. Fe, (0.9-1.7) Mn, 0.2 C max, 0.5 Si max, 0.3 Cr max, 0.025 P max, 0.02 S max, 0.02 Al max, 0.02 N max, 0.3 Cu max, 0.08 Mo max, 0.05 Nb max, 0.5 Ni max, 0.03 Ti max, 0.1 V max, 0.12 max Nb + Ti + V, 0.45 max Cr + Cu + Mo (wt %)", 13},
    {8941, "P355NH", {{1, "1.0565"}},
     "pipeline",
     "bal. Fe, (0.9-1.7) Mn, 0.2 C max, 0.5 Si max, 0.3 Cr max, 0.025 P max, 0.02 S max, 0.02 Al max, 0.02 N max, 0.3 Cu max, 0.08 Mo max, 0.05 Nb max, 0.5 Ni max, 0.03 Ti max, 0.1 V max, 0.12 max Nb + Ti + V, 0.45 max Cr + Cu + Mo (wt %)", 18},
    {8942, "P355NL1", {{1, "1.0566"}},
     "pipeline",
     "bal. Fe, (0.9-1.7) Mn, 0.18 C max, 0.5 Si max, 0.3 Cr max, 0.025 P max, 0.02 S max, 0.02 Al max, 0.02 N max, 0.3 Cu max, 0.08 Mo max, 0.05 Nb max, 0.5 Ni max, 0.03 Ti max, 0.1 V max, 0.12 max Nb + Ti + V, 0.45 max Cr + Cu + Mo (wt %)", 13},
    {8943, "P355NL2", {{1, "1.1106"}},
     "pipeline",
     "bal. Fe, (0.9-1.7) Mn, 0.18 C max, 0.5 Si max, 0.3 Cr max, 0.025 P max, 0.015 S max, 0.02 Al max, 0.02 N max, 0.3 Cu max, 0.08 Mo max, 0.05 Nb max, 0.5 Ni max, 0.03 Ti max, 0.1 V max, 0.12 max Nb + Ti + V, 0.45 max Cr + Cu + Mo (wt %)", 16},
  };
  // This has to stop the test, not merely report: the loop below takes its limit from the run but
  // indexes the local array, so with more records than the 36 rows it would read past the end of
  // rows. The cast keeps the comparison between unsigned values.
  ASSERT_EQ(sizeof rows / sizeof rows[0], (size_t)steels.records());
  for (int i = 0; i < steels.records(); ++i) expectRecord(steels.record(i), rows[i]);  // designations stored unchanged
  // Twenty grades, 974 to 991, come first, so the separator stands at index 20. Its row spells the
  // name out as dashes; comparing with the constant as well ties the record to the string that
  // other code uses to recognise a separator.
  EXPECT_EQ(str(steels.record(20).getFullName()), str(Material::BREAK_STRING));
  // The index equals the record count, so it names the first slot after the run's records. The run
  // must therefore hold at least one spare slot, which still carries the ID -1 of an unused
  // record.
  EXPECT_EQ(steels.record(steels.records()).getUniqueID(), -1);  // nothing written past the last record
}

// Each class is run by itself here, unlike in the shared run. A case holds the class's part
// number, the records it appends and the unique ID of the first one. The twelve counts add up to
// 36, as in the table of records: classes 0 to 3 append 2 + 2 + 2 + 1 = 7, so class 4 begins with
// the eighth row, 3288. Class 9 begins with the separator, hence its -1.
TEST(FeAlloysP000_P011, EachClassAdvancesTheIndexByItsRecords) {
  const ClassRun cases[] = {{0, 2, 974}, {1, 2, 976}, {2, 2, 978}, {3, 1, 980}, {4, 3, 3288}, {5, 2, 983},
                            {6, 3, 9340}, {7, 2, 987}, {8, 3, 989}, {9, 4, -1}, {10, 5, 992}, {11, 7, 3270}};
  // All classes get the same two arguments, so what a class is expected to append does not depend
  // on the records of the classes before it.
  for (const ClassRun& c : cases) expectAppends(c, 40, 60);
}

// Property 10 is the conductivity and property 2 the resistivity. Both store the same numbers, and
// the reciprocal is taken when a conductivity is read, so the test compares the stored curves
// directly and never inverts a value. It starts from each conductivity set and asks for its
// partner at the same phase and orientation.
TEST(FeAlloysP000_P011, ConductivityIsStoredAsTheResistivityCurve) {
  const std::string remark = "calculated as the reciprocal of the resistivity";
  // Counts the pairs actually compared, because a lookup that found nothing would let the loops
  // finish without one comparison.
  int pairs = 0;
  for (int i = 0; i < steels.records(); ++i) {
    const Material& m = steels.record(i);
    const Property* sigma = m.getProperty(10);
    // A record has both properties or neither. This is checked before the skip below, so a
    // resistivity without any conductivity is reported too.
    EXPECT_EQ(sigma != nullptr, m.getProperty(2) != nullptr) << str(m.getFullName());
    if (!sigma) continue;
    // All places are tried, 86 phases with 65 orientations each, where orientation -1 stands for a
    // set attached to the phase itself. Empty places give a null pointer and are passed over, so
    // the scan needs no knowledge of which phases a record uses.
    for (int ph = 0; ph < 86; ++ph)
      for (int o = -1; o < 64; ++o) {
        const BlockOfData* c = DataTest::dataSet(m, 10, ph, o);
        if (!c) continue;
        const BlockOfData* r = DataTest::dataSet(m, 2, ph, o);
        // The partner is dereferenced straight after this, so a missing one must end the test
        // here.
        ASSERT_NE(r, nullptr) << str(m.getFullName());
        ++pairs;
        // Both sets must be of the same kind before their contents are compared, since the kind of
        // the conductivity set alone picks the comparison: single values by the text of equation
        // 0, curves by sameCurve.
        EXPECT_EQ(c->isSinglePointData(), r->isSinglePointData());
        if (!c->isSinglePointData()) {
          EXPECT_TRUE(sameCurve(*c, *r)) << str(m.getFullName());
        } else {
          EXPECT_EQ(str(c->getEquation(0)), str(r->getEquation(0)));
        }
        EXPECT_EQ(str(c->reference), str(r->reference));
        // The conductivity's note is the resistivity's with the remark added. With an empty
        // resistivity note the remark stands alone, as for 975; otherwise it follows after a
        // comma, as in the note of 982 checked at the end of this test.
        EXPECT_EQ(str(c->note), reciprocalNote(str(r->note))) << str(m.getFullName());
      }
  }
  // An exact total, so a pair that is added or lost has to be acknowledged here even when all the
  // remaining pairs agree.
  EXPECT_EQ(pairs, 24);
  // orientation-level pairs live under "annealed" with no phase-level set
  for (long uid : {977L, 980L, 985L, 990L, 10223L, 10222L}) {
    // Without an orientation argument the lookup asks for the set on the phase itself. It must be
    // absent for these records, so code that reads only phase-level sets finds no resistivity for
    // them.
    EXPECT_EQ(steels.find(uid, 2, 0), nullptr) << uid;
    EXPECT_EQ(str(steels.byId(uid).getProperty(10)->getPhase(0)->getOrientation(0)->getName()), "annealed") << uid;
  }
  // The identifier is built as unique ID, property, phase and orientation with bars between them.
  // A phase-level set writes -1 as its last part, as the next check shows for 976.
  EXPECT_EQ(str(steels.at(977, 2, 0, 0).getDatasetUniqueIdentifierStr()), "977|2|0|0");
  EXPECT_EQ(str(steels.at(976, 10, 0).getDatasetUniqueIdentifierStr()), "976|10|0|-1");
  EXPECT_EQ(str(steels.at(975, 2, 0).note), "");
  EXPECT_EQ(str(steels.at(975, 10, 0).note), remark);
  EXPECT_EQ(str(steels.at(982, 10, 0).note), "calculated from the weighted average of 1023 and 1040 steels, " + remark);
}

// Property 23 holds flux density against field. Properties 15 and 7 repeat the very same curve,
// with a remark added to the note, while property 31 is the inverse relation with its own
// breakpoints. A change to one of the property 23 curves of 974 must therefore be carried into the
// other three properties.
TEST(FeAlloysP000_P011, MagnetisationCurvesAreStoredForFluxAndBothPermeabilities) {
  const char* base[3] = {
      "ASTM A-586 test, strip, actual data is shown as a range of values spread around 10% to 15% of the data reported here, measured with a DC field",
      "ASTM A-586 test, rounds & rectangles with a dimension greater than LL(1 inch)LL, actual data is shown as a range of values spread around 10% to 15% of the data reported here, measured with a DC field",
      "ASTM A-341 test, bars less than LL(1 inch)LL, actual data is shown as a range of values spread around 10% to 15% of the data reported here, measured with a DC field"};
  // The phase number doubles as the index into the base notes, so the three texts must stay in
  // phase order: strip, rounds and rectangles, bars.
  for (int ph = 0; ph < 3; ++ph) {
    const BlockOfData& b = steels.at(974, 23, ph, 0);
    EXPECT_EQ(str(b.note), base[ph]);
    EXPECT_DOUBLE_EQ(b.getRefTemperatureK(), 293.15);
    for (int p : {15, 7}) {
      const BlockOfData& q = steels.at(974, p, ph, 0);
      EXPECT_TRUE(sameCurve(b, q)) << p << "/" << ph;
      EXPECT_EQ(str(q.note), std::string(base[ph]) + ", calculated from the B v H curve");
    }
    const BlockOfData& h = steels.at(974, 31, ph, 0);
    // A curve of n equations has n + 1 breakpoints, so index getNumOfEqu() is the upper end of the
    // range. Despite the getter's name the breakpoints of this property are flux densities, and
    // all three curves end at 1.94.
    EXPECT_DOUBLE_EQ(h.getTemperature(h.getNumOfEqu()), 1.94);
  }
  EXPECT_EQ(str(steels.at(974, 31, 1, 0).note), std::string(base[1]) + ", same data as for Carpenter electrical iron");
  // the H vs B breakpoints are the flux densities of the B vs H breakpoints
  const BlockOfData& rounds = steels.at(974, 23, 1, 0);
  // Evaluating the B curve at a field of 717 has to lead back to the flux density of the matching
  // breakpoint on the inverse curve. The tolerance of 2e-3 is about 0.12% of 1.624, so the two
  // directions need to agree closely but not digit for digit.
  EXPECT_NEAR(curveValue(rounds, 717), 1.624319829, 2e-3);
  EXPECT_NEAR(curveValue(rounds, 3650), 1.910636038, 2e-3);
  EXPECT_NEAR(curveValue(steels.at(974, 23, 2, 0), 716), 1.79132402, 2e-3);
}

// Each group names properties, one orientation and the records that hold the same set there,
// always in phase 0. Values and references must match across a group. Notes are left out because
// each record words its own; the next test covers those.
TEST(FeAlloysP000_P011, SharedSetsAreTheSameInEveryRecord) {
  const std::vector<long> c1025 = {978, 979, 980, 981, 982, 983, 984, 9340, 985, 10203, 10223, 10222};
  const std::vector<long> iron = {974, 975, 976, 977, 8978};
  // Record 986 shares properties 8 and 24 with the other six but is missing from their property 0
  // group. Its polynomial there is written with more digits: the constant is -2.040017897E-03,
  // where 989 has -2.04001790E-03.
  const std::vector<long> highCarbon = {986, 987, 988, 989, 990, 991, 992};
  const std::vector<long> emissivity = {975, 976, 977, 978, 979, 980, 981, 982, 983, 984, 9340,
                                        985, 986, 987, 988, 989, 990, 991, 10203, 10223, 10222};
  // These are 29 of the 35 materials. The six left out are 3143 and 994, which have no elastic
  // constants, and the four P355 grades, which share a set of their own in another group. A new
  // record of the run belongs in one of these three cases.
  const std::vector<long> elastic = {974, 975, 976, 977, 978, 979, 980, 3288, 981, 982, 983, 984, 9340, 985, 986,
                                     987, 988, 989, 990, 991, 10203, 10223, 10222, 992, 8978, 993, 10230, 3270, 10231};
  const struct {
    std::vector<int> properties;
    int orientation;
    std::vector<long> uids;
  } groups[] = {
      {{0, 16, 8, 24}, -1, c1025},
      {{0, 16, 8, 24}, -1, iron},
      {{8, 24}, -1, highCarbon},
      {{0}, -1, {987, 988, 989, 990, 991, 992}},
      {{20}, 0, emissivity},
      {{20}, 1, emissivity},
      {{1}, -1, {974, 975}},
      {{1}, -1, {978, 979}},
      {{1, 9, 25}, -1, {984, 9340, 10203}},
      {{1, 9, 25}, -1, {985, 10223, 10222}},
      {{1, 9, 25}, -1, {976, 8978}},
      {{2, 10}, -1, {984, 10203}},
      {{2, 10}, 0, {10223, 10222}},
      {{9}, -1, {979, 980, 3288, 982, 983}},
      {{9}, -1, {977, 978, 993}},
      {{9}, -1, {990, 992}},
      {{25}, -1, {980, 3288}},
      {{1, 2, 9, 10, 25, 0, 16, 8, 24, 3, 11, 19, 27}, -1, {8940, 8941, 8942, 8943}},
      {{3, 11, 19, 27}, -1, elastic},
  };
  for (const auto& g : groups)
    for (int p : g.properties)
      for (long uid : g.uids) {
        // The first ID of a group is the yardstick for all others, so a wrong set in that one
        // record shows up as a failure of every other member. When a whole group fails, look at
        // its first record before the rest.
        const BlockOfData& first = steels.at(g.uids[0], p, 0, g.orientation);
        const BlockOfData& other = steels.at(uid, p, 0, g.orientation);
        EXPECT_TRUE(first.isSinglePointData() ? str(first.getEquation(0)) == str(other.getEquation(0)) : sameCurve(first, other))
            << "property " << p << " of " << uid << " differs from " << g.uids[0];
        EXPECT_EQ(str(first.reference), str(other.reference)) << "property " << p << " of " << uid;
      }
  // the elastic constants come from the shared plain-carbon steel equations
  EXPECT_EQ(str(steels.at(991, 3, 0).getEquation(1)), "-1.063196063E-04x2 + 3.572843823E-02x + 2.109435772E+02");
  EXPECT_EQ(str(steels.at(974, 27, 0).note),
            "approximate values for plain carbon and low alloy steels, values below $$0C$$ were average of Voigt "
            "and Reuss bounds and were increased by 6% to match the high temperature values");
  EXPECT_EQ(steels.byId(3143).getProperty(3), nullptr);  // 22MnB5 and 1522 have no elastic constants
  EXPECT_EQ(steels.byId(994).getProperty(3), nullptr);
  // One equation means two breakpoints, numbers 0 and 1, so breakpoint 1 in the next check is the
  // top of the range.
  EXPECT_EQ(steels.at(8940, 3, 0).getNumOfEqu(), 1);      // the P355 grades have their own, on 293 to 673.16 K
  EXPECT_DOUBLE_EQ(steels.at(8940, 3, 0).getTemperature(1), 673.16);
  // estimated densities
  for (long uid : {3143L, 993L, 10230L, 3270L, 10231L, 3288L, 994L}) {
    const BlockOfData& d = steels.at(uid, 24, 0);
    EXPECT_TRUE(d.isSinglePointData()) << uid;
    EXPECT_EQ(str(d.note), "estimated value");
    EXPECT_EQ(str(d.reference), "");
    // Two values are in use: 7.84 for 3288 and 994, and 7.85 for the other five records of the
    // list.
    EXPECT_DOUBLE_EQ(curveValue(d, 293.15), (uid == 3288 || uid == 994) ? 7.84 : 7.85);
  }
}

// The counterpart of the shared-set test: the curves are equal, but the note says where a record
// borrowed its data. Emissivity shows the pattern. At orientation 0 the data belong to 980, and
// 981 adds "data for 1020"; at orientation 1 they belong to 977, and 976 adds "data for 1010". A
// copied set needs its note adapted, not copied along.
TEST(FeAlloysP000_P011, NotesOfSharedSetsAreTheRecordsOwn) {
  const Noted cases[] = {
      {974, 16, 0, -1, "8% error"},
      {975, 16, 0, -1, ", same data as elemental iron"},
      {8978, 16, 0, -1, ", same data as elemental iron"},
      {975, 0, 0, -1, "same data as elemental iron, values below $$80K$$ were calculated from the Gruneisen correlation"},
      {975, 1, 0, -1, "same data as elemental iron"},
      {974, 1, 0, -1, ""},
      {979, 1, 0, -1, "same data as for 1015 steel"},
      {978, 0, 0, -1, "same data as 1025 steel, calculated from the mean coefficient of thermal expansion"},
      {10222, 8, 0, -1, "same data as 1025 steel"},
      {980, 20, 0, 0, "brightly polished then oxidized in air for 30 minutes at $$1500F$$, 2% error"},
      {981, 20, 0, 0, "brightly polished then oxidized in air for 30 minutes at $$1500F$$, 2% error, data for 1020"},
      {977, 20, 0, 1, "mirror-like finish"},
      {976, 20, 0, 1, "mirror-like finish, data for 1010"},
      {3288, 9, 0, -1, "same data as for 1020, approximate values, annealed"},
      {982, 9, 0, -1, "approximate values, annealed"},
      {9340, 25, 0, -1, "same data as 1040 steel, calculated from the thermal conductivity, specific heat, and density"},
      {10203, 9, 0, -1, "same data as for 1040, mean apparent value"},
      {10223, 25, 0, -1, "same data as 1045 steel, cold-rolled, 3% error, data between $$0C$$ and $$150C$$ was interpolated"},
      {10222, 2, 0, 0, "same data as 1045 steel, approximate values, annealed"},
      {993, 9, 0, -1, "same data as 1010"},
      {992, 9, 0, -1, "above $$20C$$ same data as 1086 steel"},
      {986, 8, 0, -1, "above $$20C$$ same data as 1080 steel, below $$20C$$ data for 1075 steel"},
      {987, 0, 0, -1, "above $$20C$$ same data as 1080 steel"},
      {989, 0, 0, -1, "below $$20C$$ data for 1075 steel"},
      {8943, 25, 0, -1, "used 622 J/(Kg-C) for the specific heat, this value is from Thyssen Krupp, calculated from the thermal conductivity, specific heat, and density"},
      {8942, 25, 0, -1, "calculated from the thermal conductivity, specific heat, and density"},
  };
  for (const Noted& c : cases) steels.expectNote(c);
}

// A case gives unique ID, property, phase, orientation and segment, then the equation as text.
// Text is compared rather than values so that the printed digits survive, trailing zeros included.
// The polynomials can still be checked by hand: segment 3 of property 0 of 974 at 293 K gives
// 0.0012983 + 0.0011966 - 0.0001530 - 0.0023419, which is zero, as an expansion referred to 293 K
// must be.
TEST(FeAlloysP000_P011, QuotedEquationsAreStoredExactly) {
  const Quoted cases[] = {
      {974, 0, 0, -1, 0, "-1.971620761E-03"},
      {974, 0, 0, -1, 3, "-6.083782000E-12x3 + 1.512293000E-08x2 + 4.083948000E-06x - 2.341855208E-03"},
      {974, 12, 0, 0, 1, "4.54839913E+01"},
      {974, 23, 0, 0, 4, "7.705762120E-13x3 - 1.414959930E-08x2 + 9.024170050E-05x + 1.726404484E+00"},
      {974, 9, 1, -1, 0, "1.969667E-01"},
      {974, 9, 0, -1, 7, "4.250001E-05x + 1.052305E-01"},
      {975, 25, 0, -1, 0, "6.130668E-13x4 - 1.631248E-09x3 + 1.667079E-06x2 - 9.794014E-04x + 3.807671E-01"},
      {976, 6, 0, 0, 1, "1.956715560E+02"},
      {977, 4, 0, 0, 2, "-1.02029665E+05x4 + 6.48209713E+04x3 - 1.73256222E+04x2 + 2.94645302E+03x + 2.65514662E+02"},
      {977, 6, 0, 0, 0, "1.911507E-03x2 - 1.751761E-01x + 7.064994E+00"},
      {978, 22, 0, 4, 0, "9.698628E-03x3 - 4.345135E-01x2 + 5.696696E+00x - 1.799119E+01"},
      {978, 4, 0, 0, 0, "3.172125684E+02"},
      {979, 14, 0, 0, 0, "-5.018833E-01x - 4.555698E-01"},
      {979, 6, 0, 0, 1, "1.500000000E+02"},
      {980, 4, 3, 0, 0, "1.02435429E+03x + 6.58984377E+02"},
      {980, 12, 0, 0, 0, "3.769231000E+02"},
      {980, 6, 0, 0, 1, "2.533154050E+02"},
      {980, 2, 0, 0, 1, "3.333333000E-16x3 - 1.562286000E-12x2 + 2.652646000E-09x - 3.624384960E-07"},
      {3288, 1, 0, -1, 0, "-8.423301E-13x4 + 2.105727E-09x3 - 2.040655E-06x2 + 5.272897E-04x + 6.113150E-01"},
      {3288, 25, 0, -1, 1, "-4.464780000E-07x2 + 1.158517000E-03x - 6.844000000E-01"},
      {981, 4, 0, 0, 0, "2.997540E+06x3 - 1.493531E+05x2 + 4.792686E+03x + 3.172133E+02"},
      {982, 14, 0, 0, 0, "-1.04804157E-05x4 + 5.32314690E-04x3 + 8.99297795E-03x2 - 5.83159916E-01x - 1.57677854E+00"},
      {983, 12, 2, 0, 2, "-6.06669476E+01x3 + 1.06661867E+02x2 - 7.88491809E+01x + 1.29447669E+02"},
      {984, 22, 0, 3, 0, "-3.693754E-02x2 + 6.829442E-01x + 3.930145E+00"},
      {984, 6, 2, 0, 1, "2.997325450E+02"},
      {9340, 4, 0, 0, 0, "8.52165913E+10x5 - 7.37625994E+09x4 + 2.52307633E+08x3 - 4.36452161E+06x2 + 4.33997616E+04x + 1.28774232E+03"},
      {985, 6, 0, 0, 1, "2.550000000E+02"},
      {986, 18, 0, -1, 0, "-2.21918999E-05x2 + 8.96650378E-02x - 9.40706555E+01"},
      {986, 0, 0, -1, 0, "8.630505000E-16x5 - 6.066442000E-13x4 + 9.133244000E-11x3 + 2.499788000E-08x2 + 6.959957000E-07x - 2.040017897E-03"},
      {987, 14, 0, 0, 0, "-6.075389E-04x3 + 3.127551E-02x2 - 6.361602E-01x - 1.451352E+00"},
      {988, 14, 0, 0, 3, "1.788199788E-03"},
      {988, 5, 0, 0, 1, "1.514563000E-02x2 - 9.035208000E+00x + 2.356011000E+03"},
      {989, 0, 0, -1, 0, "8.630505E-16x5 - 6.066442E-13x4 + 9.133244E-11x3 + 2.499788E-08x2 + 6.959957E-07x - 2.04001790E-03"},
      {989, 20, 0, 1, 0, "1.95610887E-04x + 3.98408439E-02"},
      {991, 1, 0, -1, 3, "-5.391901E-13x4 + 2.068582E-09x3 - 2.526454E-06x2 + 9.465787E-04x + 3.806813E-01"},
      {10203, 5, 0, 0, 0, "9.56354873E-02x + 8.37742645E+02"},
      {10223, 2, 0, 0, 1, "2.500000E-16x3 - 1.183321E-12x2 + 2.084840E-09x - 7.235605E-08"},
      {10222, 6, 0, 0, 0, "-4.56765224E+01x + 8.67357644E+02"},
      {992, 6, 0, 0, 1, "6.695875245E+02"},
      {3143, 4, 3, 5, 0, "4.30734966E+08x3 - 9.41254237E+06x2 + 8.54865022E+04x + 1.18434801E+03"},
      {8978, 0, 0, -1, 0, "-1.971620761E-03"},
      {993, 9, 0, -1, 1, "1.800000000E-03x - 1.542500564E+00"},
      {10230, 6, 0, 1, 1, "3.31040000E+02"},
      {3270, 14, 0, 0, 0, "6.243965E-06x5 - 1.702682E-04x4 + 1.919609E-03x3 - 1.944377E-03x2 - 4.055481E-01x - 1.984679E+00"},
      {10231, 6, 0, 1, 1, "3.77070000E+02"},
      {994, 12, 1, 0, 0, "-4.649776E+09x4 + 2.043385E+08x3 - 3.476155E+06x2 + 3.398121E+04x + 2.526178E+02"},
      {8940, 16, 0, -1, 0, "1.069161606E-08x + 8.945921270E-06"},
      {8941, 13, 0, 0, 0, "-7.55020843E-09x4 + 1.27061600E-05x3 - 7.32521440E-03x2 + 1.16179710E+00x + 3.79134297E+02"},
      {8943, 29, 0, 0, 2, "-3.54096411E-04x2 + 5.30407355E-01x - 1.61041415E+02"},
  };
  for (const Quoted& c : cases) steels.expectQuoted(c);
  // one quartic in four segments
  const BlockOfData& k1095 = steels.at(991, 1, 0);
  // The quoted cases already fix segment 3 of this curve, so equality with segment 0 fixes the
  // text of all four.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(str(k1095.getEquation(i)), str(k1095.getEquation(0)));
}

// Stored temperatures are kelvin whatever unit the source used. An expected value written through
// TempConversion shows the source's figure: 1050 F becomes 1018 x 5/9 + 273.15 = 838.71 K. For 988
// the two ways stand side by side, 77.6 K for the stress-strain set and -320 F, or 77.594 K, for
// the fatigue set, so one cannot simply replace the other.
TEST(FeAlloysP000_P011, TemperaturesAreConvertedWhenLoaded) {
  const ReferenceTemperature cases[] = {
      {974, 12, 3, 4, TempConversion::convertCtoK(1200)},
      {974, 12, 0, 0, 1273.15},
      {974, 23, 2, 0, 293.15},
      {974, 31, 0, 0, 293.15},
      {974, 0, 0, -1, 293},
      {977, 4, 0, 3, TempConversion::convertFtoK(1050)},
      {977, 6, 0, 6, TempConversion::convertFtoK(1000)},
      {978, 22, 0, 0, TempConversion::convertFtoK(850)},
      {978, 22, 0, 4, 0},
      {980, 4, 0, 0, 299.82},  // written in kelvin, not converted
      {980, 4, 2, 6, 922.05},
      {980, 12, 1, 0, 298.15},
      {984, 22, 0, 0, TempConversion::convertFtoK(700)},
      {3288, 12, 2, 3, 1273.15},
      {985, 12, 0, 3, 1553.15},
      {987, 14, 0, 1, 673.15},
      {988, 4, 0, 2, 77.6},     // the stress-strain set gives kelvin
      {988, 6, 0, 2, TempConversion::convertFtoK(-320)},
      {988, 14, 0, 3, TempConversion::convertFtoK(-423)},
      {988, 4, 0, 3, 20.4},
      {989, 4, 2, 1, TempConversion::convertFtoK(300)},
      {10222, 12, 0, 4, 1443.15},
      {3143, 4, 0, 2, 1073.15},
      {994, 12, 0, 0, 298.15},
      {8940, 0, 0, -1, 293},
  };
  for (const ReferenceTemperature& c : cases) steels.expectReferenceTemperature(c);
  // The expected number is 70 F: 38 x 5/9 + 273.15 = 294.2611..., a recurring decimal, hence a
  // comparison with a tolerance.
  EXPECT_NEAR(steels.at(977, 4, 0, 0).getRefTemperatureK(), 294.2611111, 1e-6);
}

// The three numbers after the set's address are metadata stored with it, and the first depends on
// the property. A value of 1e10 there can mark an unknown: phase 4 of property 4 of 980 has it,
// and the label of that set reads "unknown strain rate". Such a number must not enter a
// calculation as if it had been measured.
TEST(FeAlloysP000_P011, MetadataCarryTheirValues) {
  const Extras cases[] = {
      {974, 13, 0, 0, 0.00025, 1e10, 1.0},
      {974, 12, 3, 4, 1, 1e10, 1.0},
      {976, 12, 0, 0, 1e10, 1e10, 1.0},
      {978, 4, 1, 0, 0.002, 1e10, 1.0},
      {978, 12, 1, 0, 0.001, 1e10, 1.0},
      {980, 4, 4, 0, 1e10, 1e10, 1.0},
      {980, 6, 0, 0, -1, 1e10, 1.0},
      {980, 6, 0, 1, -1, 1e10, 3.9},
      {984, 6, 0, 1, 0, 1e10, 1.0},
      {984, 6, 1, 1, -1, 1e10, 2.2},
      {984, 6, 4, 0, -1, 1e10, 1.0},
      {985, 6, 1, 0, 0.1, 1e10, 1.0},
      {985, 5, 0, 0, 0.0007, 1e10, 1.0},
      {987, 14, 0, 0, -1, 0.02, 1.0},
      {987, 14, 0, 1, -1, 1e10, 1.0},
      {987, 14, 1, 1, -1, 0.0002, 1.0},
      {987, 14, 0, 6, -1, 0.002, 1.0},
      {988, 6, 1, 2, -1, 1e10, 3.2},
      {988, 6, 0, 2, -1, 1e10, 1.0},
      {988, 5, 0, 0, 0.000333, 1e10, 1.0},
      {988, 4, 0, 1, 0.00033, 1e10, 1.0},
      {989, 4, 0, 0, 1e10, 1e10, 1.0},
      {989, 4, 4, 3, 1500, 1e10, 1.0},
      {10203, 5, 0, 1, 0.15, 1e10, 1.0},
      {3288, 12, 2, 3, 0.1, 1e10, 1.0},
      {993, 4, 2, 0, 318, 1e10, 1.0},
      {3270, 14, 3, 0, -1, 1e10, 1.0},
  };
  for (const Extras& c : cases) steels.expectExtras(c);
  // A master curve pools tests from a span of temperatures, 727 to 1034 K for 978, so it has no
  // single test temperature; the set of 978 at orientation 4 has reference temperature 0 in the
  // temperature test. The constant, the span and the first and last breakpoints describe one curve
  // and have to be changed together.
  const struct {
    long uid;
    int orientation;
    double constant;
    int lowT, highT, spread;
    double first, last;
  } lmp[] = {{978, 4, 12.5, 727, 1034, 10, 10.54, 18.08}, {980, 3, 20, 727, 811, 5, 16, 20.27}, {984, 3, 20, 644, 811, 5, 14.17, 18.65}};
  for (const auto& l : lmp) {
    // The call below is not given the unique ID, so this trace is what tells a reader which of the
    // three curves failed.
    SCOPED_TRACE(l.uid);
    expectMasterCurve(steels.find(l.uid, 22, 0, l.orientation), steels.orientation(l.uid, 22, 0, l.orientation),
                      {l.constant, l.lowT, l.highT, l.spread}, l.first, l.last);
  }
  // tested compositions
  EXPECT_EQ(str(steels.at(974, 12, 2, 2).getComposition()), "bal. Fe, 0.0019 C, 0.0294 Si, 0.1298 Mn, 0.0056 P, 0.0038 S (wt %)");
  // This is the composition of the tested heat, kept on the data set apart from the grade's
  // composition on the record. The two can disagree: the heat has 0.59 C, while the record of 1065
  // states 0.6 to 0.7.
  EXPECT_EQ(str(steels.at(986, 18, 0).getComposition()), "bal. Fe, 0.59 C (wt %)");
  EXPECT_EQ(str(steels.at(987, 6, 1, 0).getComposition()), "bal. Fe, 0.5 Mn, 0.22 Si, 0.72 C, 0.22 Si, 0.01 P, 0.06 S, 0.061 Cr, 0.04 V (wt %)");
  EXPECT_EQ(str(steels.at(3270, 6, 3, 1).getComposition()), "");
  EXPECT_EQ(str(steels.at(3270, 6, 2, 1).getComposition()), "bal. Fe, 1.39 Mn, 0.2 Si, 0.43 C, 0.01 P, 0.264 S, 0.01 Ni max, 0.03 Cr, 0.01 Mo, 0.01 Cu max, 0.0059 N (wt %)");
  EXPECT_EQ(steels.find(3270, 6, 1, 1), nullptr);  // no torsion data of heat B
}

TEST(FeAlloysP000_P011, VersionHistories) {
  // The total of 734 is the sum of the data set counts in the table of records. Five sets carry a
  // version other than the common one, and the next two checks say which: one fatigue set of 985
  // and four strain-life sets of 988. The strings "994" and "974" are versions here, although
  // records with those unique IDs exist too.
  steels.expectVersionCounts(734, {{"994", 1}, {"974", 4}});
  EXPECT_EQ(str(steels.at(985, 6, 2, 0).getAddEditHistoryVersionStr()), "994");
  for (int o = 0; o < 4; ++o) EXPECT_EQ(str(steels.at(988, 14, 0, o).getAddEditHistoryVersionStr()), "974");
}

// The four grades share their physical property sets, so one loop covers them. The strength data
// differ: 8941 has property 13 and 8940 has none, which is why the later checks name single
// records.
TEST(FeAlloysP000_P011, SingleValuesOfThePressureVesselSteels) {
  for (long uid : {8940L, 8941L, 8942L, 8943L}) {
    // Conductivity, specific heat and diffusivity hang together and cannot be changed singly. The
    // specific heat of 0.110181644 cal/g-K times 4.184 is 0.461 J/g-K, and with the density of
    // about 7.82 g/cm3 that the last test reads, 0.48 / (0.461 x 7.82) gives the 0.13315 expected
    // below.
    EXPECT_DOUBLE_EQ(curveValue(steels.at(uid, 1, 0), 293.15), 0.48);
    EXPECT_EQ(str(steels.at(uid, 9, 0).getEquation(0)), "1.10181644E-01");
    EXPECT_DOUBLE_EQ(curveValue(steels.at(uid, 25, 0), 293.15), 0.13315);
    EXPECT_DOUBLE_EQ(curveValue(steels.at(uid, 2, 0), 293.15), 2.2e-07);
    EXPECT_TRUE(steels.at(uid, 10, 0).isSinglePointData());
    EXPECT_DOUBLE_EQ(steels.at(uid, 0, 0).getTemperature(1), 673.16);
  }
  const Property* ys = steels.byId(8941).getProperty(13);
  // The checks that follow dereference this pointer, so the test must end here if the property is
  // missing.
  ASSERT_NE(ys, nullptr);
  EXPECT_EQ(str(ys->getPhase(0)->getName()), "normalized");
  for (int o = 0; o < 5; ++o) EXPECT_NE(ys->getPhase(0)->getOrientation(o), nullptr);
  EXPECT_EQ(str(steels.at(8941, 13, 0, 1).note), "normalized, greater than LL(20 mm to 50 mm)LL, minimum value, 0.2% offset");
  EXPECT_EQ(steels.byId(8940).getProperty(13), nullptr);
  EXPECT_DOUBLE_EQ(steels.at(8943, 29, 0, 0).getTemperature(1), 473);
  // Segment i runs from breakpoint i to breakpoint i + 1, so 733.16 closes segment 2, the one
  // whose equation is quoted for this set in the test of quoted equations.
  EXPECT_DOUBLE_EQ(steels.at(8943, 29, 0, 0).getTemperature(3), 733.16);
}

// Notes and labels are stored with their markup, which the expected texts must repeat: $$ around
// temperatures, SS( )SS around stresses and LL( )LL around lengths. Quantities stay in the unit of
// the source, so ksi and MPa both occur, and the stresses keep two decimals even when these are
// zero, as in 723.00 MPa.
TEST(FeAlloysP000_P011, NotesAndLabelsBuiltFromTheLabelFunctions) {
  EXPECT_EQ(str(steels.at(984, 6, 1, 0).note),
            "wrought, annealed at $$1650F$$, unnotched, at room temperature: UTS = SS(81.40 ksi)SS, YS = SS(47.60 ksi)SS, 31% "
            "elongation, 8 samples, lapped surface, rotating beam at EE(^4)EE cpm (167 Hz), maximum stress");
  EXPECT_EQ(str(steels.at(984, 6, 4, 1).note),
            "cast, normalized at $$1650F$$ and tempered at $$1200F$$, at room temperature: UTS = SS(94.20 ksi)SS, YS = "
            "SS(56.00 ksi)SS, 10 samples, lapped surface, rotating beam at EE(^4)EE cpm (167 Hz), maximum stress");
  // Information is split between two places. The orientation's name carries the test conditions,
  // here temperature, stress ratio, notch and loading; the note of the same set carries the
  // condition of the steel and its strength.
  EXPECT_EQ(str(steels.byId(984).getProperty(6)->getPhase(1)->getOrientation(0)->getName()),
            "tested at $$20C$$, R = -1, unnotched, rotating beam, maximum stress");
  EXPECT_EQ(str(steels.at(983, 12, 3, 1).note),
            "heated to test temperature at 10;deg;C/s, held 3 minutes then tested, the value at 0 plastic strain was "
            "difficult to determine and is an approximate value");
  // Only a fragment is looked for, here and in the next check, so the rest of these notes may
  // change without failing this test.
  EXPECT_NE(str(steels.at(976, 6, 0, 0).note).find(" +, unnotched"), std::string::npos);
  EXPECT_NE(str(steels.at(985, 4, 3, 4).note).find("UTS = SS(723.00 MPa)SS, YS = SS(511.00 MPa)SS, 13% elongation, hardness 237 HV"),
            std::string::npos);
  EXPECT_EQ(str(steels.byId(982).getProperty(14)->getPhase(0)->getOrientation(0)->getName()),
            "tested at $$20C$$, R = -1, total strain amplitude");
  EXPECT_EQ(str(steels.at(982, 14, 0, 0).note), "total strain amplitude, cast, normalized and tempered");
  const std::string h1 = str(steels.at(988, 4, 1, 0).note);
  EXPECT_NE(h1.find("cooled down to $$779K$$ at 80;deg;C/s"), std::string::npos);
  // The ending is exactly 27 characters long, and this number has to follow any change to the
  // text. The note must be at least that long, because a shorter one would make the unsigned
  // subtraction wrap round and substr throw.
  EXPECT_EQ(h1.substr(h1.size() - 27), ", 1 mm/min cross-head speed");
  EXPECT_EQ(str(steels.byId(979).getProperty(6)->getPhase(0)->getName()), "at room temperature: UTS = SS(493.00 MPa)SS, YS = SS(370.00 MPa)SS");
  EXPECT_EQ(str(steels.at(3143, 4, 2, 0).note),
            "austenitized at $$900C$$, quenched to $$420C$$ at 30;deg;C/s, strained LL(2 mm)LL (0.041 strain, 0.4 s dwell "
            "time), quenched to room temperature at 30;deg;C/s, 100% martensite, hardness 520 HV5, 2% offset");
  // The label side of the metadata: the same set stores 1e10 as its strain rate, and the text must
  // say "unknown" rather than print that number.
  EXPECT_EQ(str(steels.byId(980).getProperty(4)->getPhase(4)->getOrientation(0)->getName()), "tested at $$20C$$, unknown strain rate");
  EXPECT_EQ(str(steels.byId(977).getProperty(5)->getPhase(0)->getName()), "annealed and as-received conditions");
}

// Diffusivity is conductivity over specific heat times density, so four separately stored sets
// have to agree. An edit to any one of them can fail this test although the set itself looks
// reasonable.
TEST(FeAlloysP000_P011, SuppliedCurvesAgreeWithTheStatedDiffusivities) {
  // The quoted diffusivities of 1006 and 1030 were calculated from the
  // conductivity, specific heat and density of their records, over the
  // range where the specific heat is given too (that of 1030 ends at
  // 848.16 K, its diffusivity at 948.16 K).
  for (long uid : {975L, 982L}) {
    // In order: diffusivity in cm2/s, conductivity in W/cm-K, specific heat in cal/g-K and density
    // in g/cm3. With these units only calories need converting.
    const BlockOfData &a = steels.at(uid, 25, 0), &k = steels.at(uid, 1, 0), &c = steels.at(uid, 9, 0), &r = steels.at(uid, 24, 0);
    const double lo = a.getTemperature(0);
    // The comparison ends where the shorter of the two curves ends, so neither is evaluated beyond
    // its data. For 982 that is the smaller of 948.16 and 848.16 K.
    const double hi = std::min(a.getTemperature(a.getNumOfEqu()), c.getTemperature(c.getNumOfEqu()));
    // Dividing by 20 with j running up to and including 20 gives 21 samples, both ends of the
    // range among them.
    for (int j = 0; j <= 20; ++j) {
      const double T = lo + (hi - lo) * j / 20;
      // The factor 4.184 turns cal/g-K into J/g-K. The allowed difference is 3% of the diffusivity
      // at the bottom of the range, one fixed width for the whole curve, so it does not shrink
      // where the diffusivity is small.
      EXPECT_NEAR(curveValue(k, T) / (4.184 * curveValue(c, T) * curveValue(r, T)), curveValue(a, T), 0.03 * curveValue(a, lo)) << uid << " at " << T;
    }
  }
  // the P355 values: 0.13315 cm2/s from 0.48 W/cm-K, 0.1102 cal/g-K and the density at 293 K
  EXPECT_NEAR(0.48 / (4.184 * 0.11018164435946462 * curveValue(steels.at(8940, 24, 0), 293.15)), 0.13315, 1e-4);
  // the P355 expansion coefficient is the derivative of its dL/L
  const BlockOfData &dl = steels.at(8940, 0, 0), &cte = steels.at(8940, 16, 0);
  // The two samples lie 1 K apart, so their difference is already the slope. The coefficient is
  // linear in temperature, which makes dL/L quadratic, and for a quadratic this centred difference
  // is exact. At 293 K the quoted equation gives 1.069e-8 x 293 + 8.946e-6 = 1.208e-5, so 1e-9
  // allows less than 0.01%. At 673.16 K the upper sample lies half a kelvin above breakpoint 1 of
  // dL/L, and curveValue must still return a value there.
  for (double T : {293.0, 450.0, 673.16})
    EXPECT_NEAR(curveValue(cte, T), curveValue(dl, T + 0.5) - curveValue(dl, T - 0.5), 1e-9);
  // the 1020 conductivity above 200 K is the 1023 curve times 1.2 at 293 K
  EXPECT_NEAR(curveValue(steels.at(980, 1, 0), 293), 1.2 * curveValue(steels.at(981, 1, 0), 293), 1e-6);
}
