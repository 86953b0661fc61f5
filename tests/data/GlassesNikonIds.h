// The unique IDs of the Nikon (Hikari) glasses from zDefineGlassesP082 on,
// three a line in load order, as the classes give them.
#pragma once

namespace GlassesNikonIds {

const long KZFH6 = 13940, KZFH7 = 13941, KZFH9 = 13942;
// Not consecutive: the lanthanum flints carry IDs of their own.
const long KZFH10 = 13943, LAF01 = 14022, LAF02 = 14023;
const long LAF04 = 14024, LAF05 = 14025, LAF09 = 14026;
const long LAF010 = 14027, LAF016 = 14028, LAF016HS = 14029;
// Lower than the class loaded before.
const long LAF2 = 14019, LAF3 = 14020, LAF7 = 14021;
// The third lower than the first two.
const long LAFH3 = 14030, LAFH3HS = 14031, LAK01 = 14012;
const long LAK011 = 14017, LAK02 = 14013, LAK04 = 14014;
const long LAK06 = 14015, LAK09 = 14016, LAK10 = 14007;
const long LAK12 = 14008, LAK13 = 14009, LAK14 = 14010;
// J-LAK18 above the two after it.
const long LAK18 = 14011, LAK7 = 14003, LAK7R = 14004;
const long LAK8 = 14005, LAK9 = 14006, LASF01 = 14032;
const long LASF010 = 14039, LASF013 = 14040, LASF014 = 14041;
const long LASF015 = 14042, LASF015HS = 14043, LASF016 = 14044;
// The second below the first.
const long LASF017 = 14045, LASF02 = 14033, LASF021 = 14047;
const long LASF021HS = 14048, LASF03 = 14034, LASF05 = 14035;
const long LASF05HS = 14036, LASF08A = 14037, LASF09A = 14038;
const long LASFH13 = 14052, LASFH13HS = 14053, LASFH15 = 14054;
// The first lower than the class loaded before.
const long LASFH15HS = 14046, LASFH16 = 14055, LASFH17 = 14056;
// The second below the first.
const long LASFH17HS = 14057, LASFH2 = 14049, LASFH21 = 14058;
const long LASFH22 = 14059, LASFH23 = 14060, LASFH24 = 14061;
// The first above the two after it.
const long LASFH24HS = 14062, LASFH6 = 14050, LASFH9A = 14051;
// The first above the two after it.
const long LASKH2 = 14018, LF5 = 13972, LF6 = 13973;
// The first above the two after it.
const long LF7 = 13974, LLF1 = 13969, LLF2 = 13970;
// The first above the two after it.
const long LLF6 = 13971, PKH1 = 13926, PSK02 = 13927;
const long PSK03 = 13928, PSKH1 = 13929, PSKH4 = 13930;
const long PSKH8 = 13931, SF03 = 13994, SF03HS = 14063;
const long SF1 = 13981, SF2 = 13982, SF4 = 13983;
const long SF5 = 13984, SF6 = 13985, SF6HS = 13986;
const long SF7 = 13987, SF8 = 13988, SF10 = 13989;
const long SF11 = 13990, SF13 = 13991, SF14 = 13992;
// The second two above the first.
const long SF15 = 13993, SFH1 = 13996, SFH1HS = 13997;
const long SFH2 = 13998, SFH4 = 13999, SFH5 = 14000;
// The third below the first two.
const long SFH6 = 14001, SFH8 = 14002, SFS3 = 13995;
// Lower than the class loaded before.
const long SK2 = 13956, SK4 = 13957, SK5 = 13958;
const long SK10 = 13959, SK11 = 13960, SK12 = 13961;
const long SK14 = 13962, SK15 = 13963, SK16 = 13964;
const long SK18 = 13965, SSK1 = 13966, SSK5 = 13967;
// The second above the first; a separator between them.
const long SSK8 = 13968, QFK01AS = 14066, QFKH1S = 14067;
// Not consecutive: the next two skip seven.
const long QFKH2S = 14068, QLAF010S = 14076, QLAFPH1S = 14077;
// Lower than the class loaded before; the third skips two.
const long QLAK52S = 14074, QLAK53S = 14075, QLASF03S = 14078;
const long QLASFH11S = 14079, QLASFH12S = 14080, QLASFH58S = 14081;
const long QLASFH59S = 14082, QLASFPH2S = 14083, QLASFPH3S = 14084;
// Lower than the glass loaded before; the third skips three.
const long QPSKH1S = 14064, QPSKH2S = 14065, QPSKH4S = 14069;
// The first above the three after it.
const long QSF6S = 14073, QSK15S = 14070, QSK52S = 14071;
const long QSK55S = 14072;

}  // namespace GlassesNikonIds
