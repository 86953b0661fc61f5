// The chromium-manganese-nitrogen stainless steels of zDefineFeAlloysP116
// onwards (Staballoy AG17 to the SINOXX grades), for their tests: each class
// loaded once on its own, with the unique IDs of its records.  Header only.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "data/FeAlloysP110_Support.h"
#include "notes/CommonData.h"
#include "support/LarsonMillerCheck.h"

namespace FeAlloysP116Test {

using namespace FeAlloysP110Test;

/// zDefineFeAlloysP116: Staballoy AG17, 15-15HS, 15-15LC, the separator,
/// Nitronic 19D and Nitronic 30.
inline const Steels& staballoyToNitronic30() {
  static const Steels s(116, 116, 6700, 6);
  return s;
}

constexpr long STABALLOY = 3255, HS15_15 = 8944, LC15_15 = 1041, NITRONIC19D = 10320, NITRONIC30 = 1042;

/// zDefineFeAlloysP117: Nitronic 32 and Nitronic 33.
inline const Steels& nitronic32And33() {
  static const Steels s(117, 117, 6800, 2);
  return s;
}

constexpr long NITRONIC32 = 12299, NITRONIC33 = 10318;

/// zDefineFeAlloysP118: Nitronic 40.
inline const Steels& nitronic40() {
  static const Steels s(118, 118, 7000, 1);
  return s;
}

constexpr long NITRONIC40 = 1043;

/// zDefineFeAlloysP119: Nitronic 50.
inline const Steels& nitronic50() {
  static const Steels s(119, 119, 7100, 1);
  return s;
}

constexpr long NITRONIC50 = 1090;

/// zDefineFeAlloysP120: Nitronic 60, the separator and SINOXX 3816, 4120,
/// 4580, 4747 and 4748.
inline const Steels& nitronic60AndSinoxx() {
  static const Steels s(120, 120, 7200, 7);
  return s;
}

constexpr long NITRONIC60 = 1044, SINOXX3816 = 11632, SINOXX4120 = 11686, SINOXX4580 = 11683, SINOXX4747 = 11682,
               SINOXX4748 = 11689;

/// zDefineFeAlloysP121: SINOXX 4871, 4875 and 4913, the separator, SCF 260
/// alloy, 21-6-9 and 18-18 Plus.
inline const Steels& sinoxxValveSteelsTo18_18Plus() {
  static const Steels s(121, 121, 7300, 7);
  return s;
}

constexpr long SINOXX4871 = 11636, SINOXX4875 = 11635, SINOXX4913 = 11687, SCF260 = 8952, CR21NI6MN9 = 1045,
               PLUS18_18 = 1046;

/// zDefineFeAlloysP122: Type 204-Cu, Pyrowear 53, Pyrowear 675 and Greek
/// Ascoloy.
inline const Steels& type204CuToGreekAscoloy() {
  static const Steels s(122, 122, 7400, 4);
  return s;
}

constexpr long T204CU = 1047, PYROWEAR53 = 3106, PYROWEAR675 = 1048, GREEK_ASCOLOY = 1049;

/// zDefineFeAlloysP123: RR2450, S04, SAF 2707 HD, SAF 3207 HD, the
/// separator, AISI 613, 16-25-6 and 17-14 CuMo.
inline const Steels& rr2450ToAisi653() {
  static const Steels s(123, 123, 7500, 8);
  return s;
}

constexpr long RR2450 = 15113, S04 = 10228, SAF2707HD = 10291, SAF3207HD = 10292, AISI613 = 1050, AISI650 = 1051,
               AISI653 = 1052;

/// zDefineFeAlloysP124: V-57 (AISI 663) and W545 (AISI 665).
inline const Steels& v57AndW545() {
  static const Steels s(124, 124, 7600, 2);
  return s;
}

constexpr long V57 = 1053, W545 = 1054;

/// zDefineFeAlloysP125: Ni-SPAN C alloy 902, the separator, 2003 and 2102.
inline const Steels& niSpanCAndLeanDuplex() {
  static const Steels s(125, 125, 7700, 4);
  return s;
}

constexpr long NISPAN_C = 1055, DUPLEX2003 = 8969, DUPLEX2102 = 8970;

/// zDefineFeAlloysP126: 2205.
inline const Steels& duplex2205() {
  static const Steels s(126, 126, 7800, 1);
  return s;
}

constexpr long DUPLEX2205 = 1056;

/// zDefineFeAlloysP127: 2304, 2315 and 2330.
inline const Steels& duplex2304AndNickelSteels() {
  static const Steels s(127, 127, 7900, 3);
  return s;
}

constexpr long DUPLEX2304 = 1057, NICKEL2315 = 1058, NICKEL2330 = 8925;

/// zDefineFeAlloysP128: 2507, 2515, the separator and Maraging 200 (C-type).
inline const Steels& duplex2507ToMaraging200() {
  static const Steels s(128, 128, 8000, 4);
  return s;
}

constexpr long DUPLEX2507 = 1059, NICKEL2515 = 1060, MARAGING200 = 1061;

/// zDefineFeAlloysP129: Maraging 250 (C-type).
inline const Steels& maraging250() {
  static const Steels s(129, 129, 8100, 1);
  return s;
}

constexpr long MARAGING250 = 1062;

/// zDefineFeAlloysP130: Maraging 300 and 350 (C-type).
inline const Steels& maraging300And350() {
  static const Steels s(130, 130, 8200, 2);
  return s;
}

constexpr long MARAGING300 = 1063, MARAGING350 = 1064;

/// zDefineFeAlloysP131: Maraging 200, 250 and 300 (T-type), the separator
/// and Incoloy.
inline const Steels& maragingTTypeAndIncoloy() {
  static const Steels s(131, 131, 8300, 5);
  return s;
}

constexpr long MARAGING200T = 1065, MARAGING250T = 1066, MARAGING300T = 1067, INCOLOY = 1068;

/// zDefineFeAlloysP132: Incoloy 028, ASTM B625 and Incoloy 330 (RA 330).
inline const Steels& incoloy028To330() {
  static const Steels s(132, 132, 8400, 3);
  return s;
}

constexpr long INCOLOY028 = 1069, ASTM_B625 = 1070, INCOLOY330 = 1071;

/// zDefineFeAlloysP133: Incoloy 800.
inline const Steels& incoloy800() {
  static const Steels s(133, 133, 8500, 1);
  return s;
}

constexpr long INCOLOY800 = 1072;

/// zDefineFeAlloysP134: Incoloy 800H & 800HT, Incoloy 801 and Incoloy 802.
inline const Steels& incoloy800HTo802() {
  static const Steels s(134, 134, 8600, 3);
  return s;
}

constexpr long INCOLOY800H = 1073, INCOLOY801 = 1074, INCOLOY802 = 1075;

/// zDefineFeAlloysP135: Incoloy 803, 832, 840, 864 and 865.
inline const Steels& incoloy803To865() {
  static const Steels s(135, 135, 8700, 5);
  return s;
}

constexpr long INCOLOY803 = 1076, INCOLOY832 = 1077, INCOLOY840 = 1078, INCOLOY864 = 1079, INCOLOY865 = 10953;

/// zDefineFeAlloysP136: Incoloy 904 (904L), 25-6Mo, 25-6HN and 27-7MO.
inline const Steels& incoloy904To27_7() {
  static const Steels s(136, 136, 8800, 4);
  return s;
}

constexpr long INCOLOY904 = 1080, INCOLOY25_6MO = 1082, INCOLOY25_6HN = 10300, INCOLOY27_7MO = 1083;

/// zDefineFeAlloysP137: Incoloy A-286.
inline const Steels& incoloyA286() {
  static const Steels s(137, 137, 8900, 1);
  return s;
}

constexpr long INCOLOY_A286 = 1084;

/// zDefineFeAlloysP138: Incoloy DS, Incoloy MA 956, the separator, ATI
/// JS700, Carpenter 286-LNi alloy and Discaloy.
inline const Steels& incoloyDSToDiscaloy() {
  static const Steels s(138, 138, 9000, 6);
  return s;
}

constexpr long INCOLOY_DS = 1081, INCOLOY_MA956 = 1085, ATI_JS700 = 11733, CARPENTER286LNI = 1086, DISCALOY = 1087;

/// zDefineFeAlloysP139: Haynes 556.
inline const Steels& haynes556() {
  static const Steels s(139, 139, 9100, 1);
  return s;
}

constexpr long HAYNES556 = 1088;

/// zDefineFeAlloysP140: S-590 and Haynes Multimet (N-155).
inline const Steels& s590AndN155() {
  static const Steels s(140, 140, 9200, 2);
  return s;
}

constexpr long S590 = 9457, N155 = 1089;

/// zDefineFeAlloysP141: the separator and UNS S29108.
inline const Steels& separatorAndS29108() {
  static const Steels s(141, 141, 9300, 2);
  return s;
}

constexpr long S29108 = 11722;

/// zDefineFeAlloysP142: UNS S30415, S30600, S30601 and S30615.
inline const Steels& siliconAusteniticSteels() {
  static const Steels s(142, 142, 9400, 4);
  return s;
}

constexpr long S30415 = 1091, S30600 = 1092, S30601 = 1093, S30615 = 1094;

/// zDefineFeAlloysP143: UNS S30815, S30908 and S31002.
inline const Steels& heatResistingAusteniticSteels() {
  static const Steels s(143, 143, 9500, 3);
  return s;
}

constexpr long S30815 = 1095, S30908 = 1096, S31002 = 1097;

/// zDefineFeAlloysP144: UNS S31050, S31254, S31266, S31500, S31725 and
/// S31726.
inline const Steels& molybdenumStainlessSteels() {
  static const Steels s(144, 144, 9600, 6);
  return s;
}

constexpr long S31050 = 1098, S31254 = 1099, S31266 = 10321, S31500 = 1100, S31725 = 8964, S31726 = 1111;

/// zDefineFeAlloysP145: UNS S32654.
inline const Steels& s32654() {
  static const Steels s(145, 145, 9700, 1);
  return s;
}

constexpr long S32654 = 1112;

/// zDefineFeAlloysP146: UNS S32760 (Zeron 100), 7-Mo Plus and UNS S34565.
inline const Steels& zeron100To4565() {
  static const Steels s(146, 146, 9800, 3);
  return s;
}

constexpr long S32760 = 1113, MO7_PLUS = 1114, S34565 = 1115;

/// zDefineFeAlloysP147: UNS S35315 (353 MA), S40977 (3Cr12), S42010 and
/// S44627 (E-BRITE).
inline const Steels& ma353ToEBrite() {
  static const Steels s(147, 147, 9900, 4);
  return s;
}

constexpr long S35315 = 1116, S40977 = 1117, S42010 = 11730, S44627 = 8971;

/// zDefineFeAlloysP148: the separator, X46Cr13-16, 1.4418, 1.4460, 1.4520,
/// 1.4589, 1.4872, 1.4877 and 1.7224.
inline const Steels& europeanNumberedSteels() {
  static const Steels s(148, 148, 10000, 9);
  return s;
}

constexpr long X46CR13_16 = 12451, W14418 = 1118, W14460 = 1119, W14520 = 1120, W14589 = 1121, W14872 = 12733,
               W14877 = 12734, W17224 = 1122;

/// zDefineFeAlloysP149: F82H, the separator, 38MnVS, 25MnCrVS, 25MnCrSiVB6,
/// Fe - 3 Mn, the TRIP 9Cr-8Ni steel and the TRIP/TWIP 15Cr-6Mn-6Ni steel.
inline const Steels& f82hToTripTwip() {
  static const Steels s(149, 149, 10100, 8);
  return s;
}

constexpr long F82H = 1123, MN38VS = 3392, MNCR25VS = 3393, MNCRSIVB25 = 3383, FE3MN = 16414, TRIP9CR = 16384,
               TRIP_TWIP15 = 3289;

/// zDefineFeAlloysP150: the TWIP and medium-manganese steels, A128-E2, the
/// Fe-18Mn-0.3C and Fe-30Mn-5Al-1C steels and the Fe-20Mn-Al-C low-density
/// steels, with four separators.
inline const Steels& twipAndLightweightSteels() {
  static const Steels s(150, 150, 10200, 20);
  return s;
}

constexpr long TWIP8MN = 15102, TWIP8MN2AL = 1179, TWIP8MN2SI = 14589, TWIP18MN = 1180, A128_E2 = 1124,
               FE18MN03C = 15098, FE30MN5AL = 18972, FE20MN10AL05C = 9439, FE20MN10AL1C = 9440, FE20MN10AL15C = 9438,
               FE20MN11AL1C = 9441, FE20MN13AL075C = 9442, FE20MN10AL5CR15C = 9443, FE20MN11AL5CR18C = 9444,
               FE20MN12AL5CR1C = 9445, FE20MN13AL5CR13C = 9446;

/// zDefineFeAlloysP151: the separator, the iron-manganese(-carbon) melts and
/// the high-manganese steels of 22 to 35 wt % Mn.
inline const Steels& ironManganeseMeltsAndSteels() {
  static const Steels s(151, 151, 10300, 15);
  return s;
}

constexpr long FE3MN_MELT = 16680, FE5MN_MELT = 16681, FE5MN15C_MELT = 16697, FE5MN42C_MELT = 16698,
               FE10MN_MELT = 16682, FE10MN16C_MELT = 16699, FE10MN41C_MELT = 16700, FE22MN = 3277, FE22MN06C = 3232,
               FE24MN = 3278, FE27MN10AL1C = 15408, FE30MN1C = 14919, FE30MN3SI3AL = 3233, FE35MN = 15092;

/// The number a tensile note gives after `name` ("YS = SS(383.00 MPa)SS"),
/// or before it ("80% elongation"); NaN, with a failure, when it has none.
inline double tensileNoteValue(const std::string& note, const std::string& name) {
  const bool percent = name.find("elongation") != std::string::npos;
  const size_t at = percent ? note.find("% " + name) : note.find(name + " = SS(");
  EXPECT_NE(std::string::npos, at) << name << " in " << note;
  if (at == std::string::npos) return NAN;
  if (!percent) return std::atof(note.c_str() + at + name.size() + 6);
  size_t from = note.rfind(' ', at);
  return std::atof(note.c_str() + (from == std::string::npos ? 0 : from + 1));
}

/// Expects a tension curve whose note states its tensile values to start at
/// the stated yield (within `tolerance` of it), to rise over its whole range
/// and to end under the tensile strength as true stress at its last strain.
inline void expectStatedTension(const BlockOfData& d, double tolerance) {
  const int p = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;
  const std::string note = d.note.text();
  const double uts = tensileNoteValue(note, "UTS"), ys = tensileNoteValue(note, "YS");
  const double end = d.getTemperature(d.getNumOfEqu());
  EXPECT_NEAR(ys, valueAt(d, p, 0), tolerance * ys);
  for (int k = 1; k <= 100; ++k) ASSERT_GT(valueAt(d, p, end * k / 100), valueAt(d, p, end * (k - 1) / 100)) << k;
  EXPECT_LT(valueAt(d, p, end), 1.02 * uts * std::exp(end));
}

/// Expects the supplied expansion of a record to be zero at 293 K, its mean
/// coefficient and slope to follow from it, and its density to be rho293
/// over its cube, at the temperatures given.
inline void expectExpansionRelations(const Steels& s, long uid, double rho293, std::initializer_list<double> at,
                                     double densityTolerance) {
  SCOPED_TRACE(uid);
  const BlockOfData& dl = s.at(uid, 0, 0, -1);
  EXPECT_NEAR(0, valueAt(dl, 0, 293), 1e-9);
  for (double t : at) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(valueAt(dl, 0, t) / (t - 293), valueAt(s.at(uid, 8, 0, -1), 8, t), 1e-9);
    EXPECT_NEAR(valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5), valueAt(s.at(uid, 16, 0, -1), 16, t), 1e-10);
    EXPECT_NEAR(rho293 / std::pow(1 + valueAt(dl, 0, t), 3), valueAt(s.at(uid, 24, 0, -1), 24, t),
                densityTolerance * rho293);
  }
}

/// Expects the phase-level diffusivity of a record to be its conductivity
/// over density times specific heat (cal converted to J), within the
/// relative tolerance, at the temperatures given.
inline void expectDiffusivityRelation(const Steels& s, long uid, std::initializer_list<double> at, double tolerance) {
  SCOPED_TRACE(uid);
  for (double t : at) {
    SCOPED_TRACE(t);
    const double expected = valueAt(s.at(uid, 1, 0, -1), 1, t) /
                            (valueAt(s.at(uid, 24, 0, -1), 24, t) * valueAt(s.at(uid, 9, 0, -1), 9, t) * 4.184);
    EXPECT_NEAR(expected, valueAt(s.at(uid, 25, 0, -1), 25, t), tolerance * expected);
  }
}

/// Expects a curve (stress over hours) to lie on its Larson-Miller master
/// curve at the temperature given (K), within the relative tolerance, at both
/// ends and the logarithmic middle of its range.
inline void expectOnMasterCurve(const BlockOfData& d, int p, const BlockOfData& master, double kelvin,
                                double tolerance) {
  LarsonMillerCheck::expectOnMaster(d, p, master, kelvin, master.getLMP_Constant(), LarsonMillerCheck::logTimes(d, 2),
                                    tolerance);
}

/// zDefineFeAlloysP152: the laboratory Fe-Au, Fe-Co, Fe-Cr, Fe-Cu, Fe-Ir and
/// Fe-Ni alloys, Fe-20Co-20Cu and the Fe60Co20Si8B12 glass, in eight groups.
inline const Steels& binaryIronAlloys() {
  static const Steels s(152, 152, 10400, 26);
  return s;
}

constexpr long FE05AU = 16378, FE8CO = 16409, FE20CO = 16988, FE30CO = 16800, FE40CO = 16801, FE50CO = 16436,
               FECOSIB_GLASS = 17536, FE10CR = 16348, FE20CR = 16349, FE40CR = 16350, FE167CU = 16379, FE20CU = 16994,
               FE40CU = 16995, FE20CO20CU = 17187, FE3IR = 16412, FE05NI = 16102, FE1NI = 16103, FE3NI = 16104;

/// zDefineFeAlloysP153: the Fe-Ni alloys from 5 to 50 wt % Ni, then after
/// separators the Fe-Cu-Ni and Fe-Ni-Cr melts.
inline const Steels& ironNickelAlloys() {
  static const Steels s(153, 153, 10500, 20);
  return s;
}

constexpr long FE5NI = 16105, FE10NI = 16106, FE15NI = 16107, FE20NI = 16108, FE25NI = 16109, FE30NI = 16110,
               FE34NI = 16435, FE35NI = 16111, FE40NI = 16112, FE45NI = 16113, FE50NI = 16114, FE65CU20NI15 = 16999,
               FE48CU20NI32 = 17000, FE72NI18CR10 = 17519, FE64NI16CR20 = 17522, FE63NI27CR10 = 17520,
               FE56NI24CR20 = 17523, FE54NI36CR10 = 17521;

/// zDefineFeAlloysP154: two Fe-Ni-Cr melts, then after separators the Fe-Pt,
/// Fe-Re, Fe-Rh and Fe-Ru alloys and the iron-silicon alloys.
inline const Steels& ironPlatinumMetalsAndSilicon() {
  static const Steels s(154, 154, 10600, 24);
  return s;
}

constexpr long FE48NI32CR20 = 17524, FE48NI12CR40 = 17525, FE3PT = 16415, FE5PT = 16416, FE10PT = 16413, FE3RE = 16417,
               FE6RE = 16408, FE3RH = 16418, FE6RH = 16419, FE8RH = 16420, FE6RU = 16410, FE9RU = 16411, FE1SI = 1125,
               FE18SI = 1126, FE28SI = 1127, FE39SI = 1128, FE44SI = 9011, FE8SI = 9013, FE10SI = 9012;

/// zDefineFeAlloysP155: the ferrosilicons from 12 to 75 wt % Si, then after
/// separators Fe-6Ni-0.2C, Fe-11Ni-6.5Si-2.5Cr and TRIP 590.
inline const Steels& ferrosiliconsAndTrip590() {
  static const Steels s(155, 155, 10700, 17);
  return s;
}

constexpr long FE12SI = 9015, FE15SI = 9018, FE20SI = 9230, FE38SI = 9231, FE41SI = 9016, FE44SI5 = 9232, FE48SI = 9233,
               FE50SI = 9017, FE53SI = 9234, FE58SI = 9235, FE69SI = 9236, FE75SI = 9237, FE6NI02C = 16407,
               FE11NI65SI25CR = 15070, TRIP590 = 1129;

/// zDefineFeAlloysP156: TRIP 600, 700, 780, 800 and 980.
inline const Steels& tripSheetSteels() {
  static const Steels s(156, 156, 10800, 5);
  return s;
}

constexpr long TRIP600 = 1130, TRIP700 = 1131, TRIP780 = 1132, TRIP800 = 1133, TRIP980 = 3221;

/// zDefineFeAlloysP157: TRIP 1000, DUAL-TEN 590, 600, 780 and 800, HSLA 100,
/// H220LAD and HSLA 280.
inline const Steels& tripDualPhaseAndHslaSheet() {
  static const Steels s(157, 157, 10900, 8);
  return s;
}

constexpr long TRIP1000 = 8980, DUALTEN590 = 1134, DUALTEN600 = 1135, DUALTEN780 = 1136, DUALTEN800 = 1137,
               HSLA100 = 1138, H220LAD = 12764, HSLA280 = 1141;

/// zDefineFeAlloysP158: HSLA 340, H380LAD, HSLA 550, HR CP800 SF, HR CP980
/// SF, DP 450, DP 500 and DP 550.
inline const Steels& hslaComplexAndDualPhaseSheet() {
  static const Steels s(158, 158, 11000, 8);
  return s;
}

constexpr long HSLA340 = 1139, H380LAD = 12765, HSLA550 = 1140, CP800SF = 18891, CP980SF = 18892, DP450 = 1142,
               DP500 = 1143, DP550 = 10326;

/// zDefineFeAlloysP159: DP 590, DP 600, DP 690, DP 780, DP 800 and DP 820.
inline const Steels& dualPhaseSheet() {
  static const Steels s(159, 159, 11100, 6);
  return s;
}

constexpr long DP590 = 1144, DP600 = 1145, DP690 = 10327, DP780 = 1146, DP800 = 1147, DP820 = 15103;

/// zDefineFeAlloysP160: DP 965, DP 980, QP 980 (3GAHSS), QP 1180, DQSK and
/// EDDS.
inline const Steels& dualPhaseQuenchPartitionAndDrawingSheet() {
  static const Steels s(160, 160, 11200, 6);
  return s;
}

constexpr long DP965 = 10328, DP980 = 1148, QP980 = 9447, QP1180 = 15071, DQSK = 1149, EDDS = 1150;

/// zDefineFeAlloysP161: DDS, DS Type B, SAE 9254, FB 590, FB 780, S700,
/// 800DH, 980 XG3, 55SiCrVNb, the separator and API 5ST CT80.
inline const Steels& drawingBainiteStructuralAndSpringSteels() {
  static const Steels s(161, 161, 11300, 11);
  return s;
}

constexpr long DDS = 1151, DS_TYPE_B = 1152, SAE9254 = 18894, FB590 = 10206, FB780 = 10207, S700 = 15115, DH800 = 15081,
               XG3_980 = 10212, SICRVNB55 = 10219, CT80 = 9663;

/// zDefineFeAlloysP162: the separator, S350, S420 and G500.
inline const Steels& structuralSheetSteels() {
  static const Steels s(162, 162, 11400, 4);
  return s;
}

constexpr long S350 = 10322, S420 = 10323, G500 = 10324;

/// Expects a record to carry the shared steel elastic group unchanged: the
/// catalogue's E, G, Poisson's ratio and bulk-modulus equations on 4, 300,
/// 1050 and 1500 K, one note for the first three and the bulk modulus's
/// raised by 6 %, one reference and the default history.
inline void expectSteelElasticGroup(const Steels& s, long uid) {
  SCOPED_TRACE(uid);
  const struct {
    int property;
    TextConstant eq[3];
  } group[] = {{3, {CommonData::EQN_E_0, CommonData::EQN_E_1, CommonData::EQN_E_2}},
               {11, {CommonData::EQN_G_0, CommonData::EQN_G_1, CommonData::EQN_G_2}},
               {19, {CommonData::EQN_v_0, CommonData::EQN_v_1, CommonData::EQN_v_2}},
               {27, {CommonData::EQN_B_0, CommonData::EQN_B_1, CommonData::EQN_B_2}}};
  const BlockOfData& e = s.at(uid, 3, 0, -1);
  EXPECT_EQ(0u, std::string(e.note.text()).find("approximate values for plain carbon and low alloy steels"));
  for (const auto& g : group) {
    const BlockOfData& d = s.at(uid, g.property, 0, -1);
    ASSERT_EQ(3, d.getNumOfEqu()) << g.property;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(FXString(g.eq[k]), d.getEquation(k)) << g.property;
    const double x[] = {4, 300, 1050, 1500};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(x[k], d.getTemperature(k)) << g.property;
    EXPECT_EQ(std::string(e.note.text()) +
                  (g.property == 27 ? " and were increased by 6% to match the high temperature values" : ""),
              d.note.text())
        << g.property;
    EXPECT_EQ(std::string(e.reference.text()), d.reference.text()) << g.property;
    EXPECT_EQ(0, d.getRefTemperatureK()) << g.property;
    EXPECT_EQ(std::string("948"), d.getAddEditHistoryVersionStr().text()) << g.property;
  }
}

/// Expects a record to carry the 1025-steel thermal block unchanged: dL/L,
/// CTE, mean coefficient and density of 1025 steel on their own breakpoints,
/// the notes saying so, one two-part reference, the history `version` (the
/// default unless the record says otherwise) and the mean coefficient times
/// (T - 293 K) giving dL/L.
inline void expectC1025ThermalBlock(const Steels& s, long uid, const std::string& version = "948") {
  SCOPED_TRACE(uid);
  const std::string mte = "same data as 1025 steel",
                    fromMte = mte + ", calculated from the mean coefficient of thermal expansion";
  const struct {
    int property;
    double first, last, refT;
    int segments;
    std::string note;
  } block[] = {{0, 0, 1144, 293, 5, fromMte},
               {16, 293, 1065, 0, 1, fromMte},
               {8, 0, 1144, 293, 4, mte},
               {24, 0, 1144, 0, 4, "calculated from the linear expansion and the room temperature density"}};
  const std::string reference = str(s.at(uid, 0, 0, -1).reference);
  EXPECT_NE(std::string::npos, reference.find(", p2-9|||"));
  for (const auto& b : block) {
    const BlockOfData& d = s.at(uid, b.property, 0, -1);
    EXPECT_EQ(b.segments, d.getNumOfEqu()) << b.property;
    EXPECT_EQ(b.first, d.getTemperature(0)) << b.property;
    EXPECT_EQ(b.last, d.getTemperature(d.getNumOfEqu())) << b.property;
    EXPECT_EQ(b.refT, d.getRefTemperatureK()) << b.property;
    EXPECT_EQ(b.note, str(d.note)) << b.property;
    EXPECT_EQ(reference, str(d.reference)) << b.property;
    EXPECT_EQ(version, str(d.getAddEditHistoryVersionStr())) << b.property;
  }
  EXPECT_EQ(FXString("3.918919000E-07x - 2.029891578E-03"), s.at(uid, 0, 0, -1).getEquation(0));
  for (double t : {100.0, 400.0, 900.0})
    EXPECT_NEAR(valueAt(s.at(uid, 0, 0, -1), 0, t), valueAt(s.at(uid, 8, 0, -1), 8, t) * (t - 293), 2e-5) << t;
}

/// Expects a melt's expansion to follow its density: dL/L and the mean
/// coefficient referred to t1, where dL/L vanishes, dL/L = (rho(t1)/rho)^(1/3)
/// - 1 within `tolerance`, the mean coefficient times (T - t1) dL/L and the
/// CTE its slope, all on the density's range and with its tested lot.
inline void expectMeltExpansion(const Steels& s, long uid, double t1, double tolerance) {
  SCOPED_TRACE(uid);
  const int liquid = 1;
  const BlockOfData &dl = s.at(uid, 0, liquid, -1), &rho = s.at(uid, 24, liquid, -1);
  const double t2 = rho.getTemperature(1);
  EXPECT_EQ(t1, rho.getTemperature(0));
  for (int p : {0, 8, 16}) {
    EXPECT_EQ(t1, s.at(uid, p, liquid, -1).getTemperature(0)) << p;
    EXPECT_EQ(t2, s.at(uid, p, liquid, -1).getTemperature(1)) << p;
    EXPECT_EQ(std::string(rho.getComposition().text()), s.at(uid, p, liquid, -1).getComposition().text()) << p;
  }
  EXPECT_EQ(t1, dl.getRefTemperatureK());
  EXPECT_EQ(t1, s.at(uid, 8, liquid, -1).getRefTemperatureK());
  EXPECT_EQ(0, s.at(uid, 16, liquid, -1).getRefTemperatureK());
  EXPECT_EQ(0, rho.getRefTemperatureK());
  EXPECT_NEAR(0, valueAt(dl, 0, t1), 1e-7);
  for (double t = t1 + 5; t <= t2; t += (t2 - t1) / 8) {
    EXPECT_NEAR(std::cbrt(valueAt(rho, 24, t1) / valueAt(rho, 24, t)) - 1, valueAt(dl, 0, t), tolerance) << t;
    EXPECT_NEAR(valueAt(dl, 0, t), valueAt(s.at(uid, 8, liquid, -1), 8, t) * (t - t1), 3e-6) << t;
    EXPECT_NEAR(valueAt(dl, 0, t + 0.5) - valueAt(dl, 0, t - 0.5), valueAt(s.at(uid, 16, liquid, -1), 16, t), 1e-9)
        << t;
  }
}

/// Expects the Poisson's ratio and bulk modulus of a place to follow its E and
/// G, nu = E/(2G) - 1 within `nuTolerance` and K = EG/(3(3G - E)) within
/// `kRelative`, at the temperatures given.
inline void expectPoissonAndBulkFromEG(const Steels& s, long uid, int phase, int orientation,
                                       std::initializer_list<double> at, double nuTolerance, double kRelative) {
  for (double t : at) {
    const double e = valueAt(s.at(uid, 3, phase, orientation), 3, t),
                 g = valueAt(s.at(uid, 11, phase, orientation), 11, t);
    EXPECT_NEAR(e / (2 * g) - 1, valueAt(s.at(uid, 19, phase, orientation), 19, t), nuTolerance) << uid << " at " << t;
    const double k = e * g / (3 * (3 * g - e));
    EXPECT_NEAR(k, valueAt(s.at(uid, 27, phase, orientation), 27, t), kRelative * k) << uid << " at " << t;
  }
}

/// Expects every curve of the listed properties to meet itself at its inner
/// breakpoints, within the tolerance relative to its value there.
inline void expectSegmentsMeet(const Steels& s, std::initializer_list<int> properties, double tolerance) {
  s.forEachSet([&](const Material& m, int p, int, int, const BlockOfData& d) {
    if (std::find(properties.begin(), properties.end(), p) == properties.end()) return;
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k), v = valueAt(d, p, x);
      EXPECT_NEAR(valueAt(d, p, x - 1e-9), valueAt(d, p, x + 1e-9), tolerance * std::fabs(v))
          << m.getUniqueID() << "|" << p << " at " << x;
    }
  });
}

/// A rupture or creep family of phase 0: its test temperatures every `step`
/// Celsius from `firstCelsius`, closed by its master curve at orientation
/// `master`, with the Larson-Miller constant and the temperature range of the
/// master curve's record.
struct MasterFamily {
  long uid;
  int property, master;
  double c, lowK, highK, firstCelsius, step, spread;
};

/// Expects a family's master curve to carry its record, and each curve of the
/// family its test temperature, to weaken with temperature and to meet the
/// master curve at both ends of its time range within the spread.
inline void expectFamilyOnMaster(const Steels& s, const MasterFamily& f) {
  SCOPED_TRACE(testing::Message() << f.uid << "|" << f.property);
  const BlockOfData& master = s.at(f.uid, f.property, 0, f.master);
  EXPECT_EQ(f.c, master.getLMP_Constant());
  EXPECT_EQ(f.lowK, master.getLMP_MinT());
  EXPECT_EQ(f.highK, master.getLMP_MaxT());
  EXPECT_EQ(0, master.getRefTemperatureK());
  const double extra = f.property == DefinePropNames::CREEP_STRENGTH ? 1.0 : 1e10;
  EXPECT_EQ(extra, master.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
  for (int o = 0; o < f.master; ++o) {
    SCOPED_TRACE(o);
    const BlockOfData& d = s.at(f.uid, f.property, 0, o);
    const double kelvin = d.getRefTemperatureK();
    EXPECT_NEAR(f.firstCelsius + f.step * o + 273.15, kelvin, 1e-9);
    EXPECT_EQ(extra, d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    LarsonMillerCheck::expectOnMaster(d, f.property, master, kelvin, f.c, {d.getTemperature(0), d.getTemperature(1)},
                                      f.spread, LarsonMillerCheck::RelativeTo::CURVE);
    if (o > 0) {
      const double t = std::sqrt(d.getTemperature(0) * d.getTemperature(1));
      EXPECT_LT(valueAt(d, f.property, t), valueAt(s.at(f.uid, f.property, 0, o - 1), f.property, t));
    }
  }
}

/// Expects every stress-strain curve of `property` to start at zero strain
/// and never to fall over its range, sampled in 40 steps (a yield plateau
/// may stay flat), ending above its start; a curve of a test at 20 C to hold
/// 293.15 K unless `anyTestTemperature`.
inline void expectStressStrainRises(const Steels& s, int property, bool anyTestTemperature = false) {
  s.forEachSet([&](const Material& m, int p, int q, int o, const BlockOfData& d) {
    if (p != property) return;
    SCOPED_TRACE(std::to_string(m.getUniqueID()) + "|" + std::to_string(q) + "|" + std::to_string(o));
    EXPECT_EQ(0, d.getTemperature(0));
    if (!anyTestTemperature) {
      EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-9);
    }
    const double end = d.getTemperature(d.getNumOfEqu());
    for (double e = 0; e + end / 40 <= end; e += end / 40)
      EXPECT_LE(valueAt(d, p, e), valueAt(d, p, e + end / 40)) << e;
    EXPECT_LT(valueAt(d, p, 0), valueAt(d, p, end));
  });
}

/// Expects segment `segment` of a set to be flat (the same value at both of
/// its breakpoints).
inline void expectFlatSegment(const BlockOfData& d, int property, int segment) {
  const double lo = d.getTemperature(segment), hi = d.getTemperature(segment + 1);
  EXPECT_EQ(valueAt(d, property, lo + 1e-9 * (hi - lo)), valueAt(d, property, hi - 1e-9 * (hi - lo)))
      << "segment " << segment;
}

}  // namespace FeAlloysP116Test
