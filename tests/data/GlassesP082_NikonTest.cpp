// The Nikon (Hikari) special short flints and lanthanum flints from zDefineGlassesP082 on, each class loaded on its
// own: identity, the catalogue's values and expansion groups, the melts, the two index families, the transmission
// against the catalogue's values at its zones' ends, and the high-transmission melts J-LAF016HS and J-LAFH3HS as
// their glasses but for their transmission.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "data/GlassesP001_Support.h"
#include "data/GlassesP036_Support.h"
#include "data/GlassesP082_Support.h"

namespace {

using namespace GlassesTest;
using P = DefinePropNames;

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

const int PARTS[] = {82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97};
const int CLASSES = sizeof(PARTS) / sizeof(PARTS[0]);

// clang-format off
const CountRow ROWS[][3] = {
    {{KZFH6, "Nikon J-KZFH6", 21, 7}, {KZFH7, "Nikon J-KZFH7", 21, 7}, {KZFH9, "Nikon J-KZFH9", 21, 7}},
    {{KZFH10, "Nikon J-KZFH10", 21, 7}, {LAF01, "Nikon J-LAF01", 21, 7}, {LAF02, "Nikon J-LAF02", 21, 7}},
    {{LAF04, "Nikon J-LAF04", 20, 7}, {LAF05, "Nikon J-LAF05", 21, 7}, {LAF09, "Nikon J-LAF09", 20, 7}},
    {{LAF010, "Nikon J-LAF010", 21, 7}, {LAF016, "Nikon J-LAF016", 21, 7}, {LAF016HS, "Nikon J-LAF016HS", 21, 7}},
    {{LAF2, "Nikon J-LAF2", 21, 7}, {LAF3, "Nikon J-LAF3", 21, 7}, {LAF7, "Nikon J-LAF7", 20, 7}},
    {{LAFH3, "Nikon J-LAFH3", 21, 7}, {LAFH3HS, "Nikon J-LAFH3HS", 21, 7}, {LAK01, "Nikon J-LAK01", 21, 7}},
    {{LAK011, "Nikon J-LAK011", 21, 7}, {LAK02, "Nikon J-LAK02", 21, 7}, {LAK04, "Nikon J-LAK04", 20, 7}},
    {{LAK06, "Nikon J-LAK06", 20, 7}, {LAK09, "Nikon J-LAK09", 21, 7}, {LAK10, "Nikon J-LAK10", 21, 7}},
    {{LAK12, "Nikon J-LAK12", 21, 7}, {LAK13, "Nikon J-LAK13", 21, 7}, {LAK14, "Nikon J-LAK14", 21, 7}},
    {{LAK18, "Nikon J-LAK18", 21, 7}, {LAK7, "Nikon J-LAK7", 21, 7}, {LAK7R, "Nikon J-LAK7R", 21, 7}},
    {{LAK8, "Nikon J-LAK8", 21, 7}, {LAK9, "Nikon J-LAK9", 20, 7}, {LASF01, "Nikon J-LASF01", 21, 7}},
    {{LASF010, "Nikon J-LASF010", 21, 7}, {LASF013, "Nikon J-LASF013", 21, 7}, {LASF014, "Nikon J-LASF014", 21, 7}},
    {{LASF015, "Nikon J-LASF015", 21, 7}, {LASF015HS, "Nikon J-LASF015HS", 21, 7}, {LASF016, "Nikon J-LASF016", 21, 7}},
    {{LASF017, "Nikon J-LASF017", 21, 7}, {LASF02, "Nikon J-LASF02", 21, 7}, {LASF021, "Nikon J-LASF021", 21, 7}},
    {{LASF021HS, "Nikon J-LASF021HS", 21, 7}, {LASF03, "Nikon J-LASF03", 21, 7}, {LASF05, "Nikon J-LASF05", 21, 7}},
    {{LASF05HS, "Nikon J-LASF05HS", 21, 7}, {LASF08A, "Nikon J-LASF08A", 21, 7}, {LASF09A, "Nikon J-LASF09A", 21, 7}},
};

const NikonRow GLASSES[][3] = {
    {{KZFH6, "684376 688374 nikon hikari", 684376, 688374, 812.15, 3.130, 769, 1.6838},
     {KZFH7, "732462 736459 nikon hikari", 732462, 736459, 781.15, 4.070, 748, 1.7321},
     {KZFH9, "738323 743320 nikon hikari", 738323, 743320, 790.15, 3.190, 742, 1.7381}},
    {{KZFH10, "789284 795282 nikon hikari", 789284, 795282, 835.15, 3.330, 784, 1.7890},
     {LAF01, "700481 703478 nikon hikari", 700481, 703478, 930.15, 3.680, 888, 1.7000},
     {LAF02, "720436 724433 nikon hikari", 720436, 724433, 850.15, 3.880, 811, 1.7200}},
    {{LAF04, "757479 761476 nikon hikari", 757479, 761476, 921.15, 4.070, 0, 1.7570},
     {LAF05, "762401 767399 nikon hikari", 762401, 767399, 879.15, 3.940, 838, 1.7620},
     {LAF09, "697485 700482 nikon hikari", 697485, 700482, 902.15, 3.740, 0, 1.6970}},
    {{LAF010, "743493 747490 nikon hikari", 743493, 747490, 870.15, 4.150, 823, 1.7432},
     {LAF016, "801349 806347 nikon hikari", 801349, 806347, 905.15, 3.630, 861, 1.8010},
     {LAF016HS, "801349 806347 nikon hikari", 801349, 806347, 905.15, 3.630, 861, 1.8010}},
    {{LAF2, "744448 748445 nikon hikari", 744448, 748445, 893.15, 4.160, 842, 1.7440},
     {LAF3, "717480 721477 nikon hikari", 717480, 721477, 913.15, 3.930, 868, 1.7170},
     {LAF7, "750353 755350 nikon hikari", 750353, 755350, 860.15, 3.620, 0, 1.7495}},
    {{LAFH3, "795287 802285 nikon hikari", 795287, 802285, 902.15, 3.610, 861, 1.7950},
     {LAFH3HS, "795287 802285 nikon hikari", 795287, 802285, 902.15, 3.610, 861, 1.7950},
     {LAK01, "640602 643600 nikon hikari", 640602, 643600, 928.15, 3.010, 883, 1.6400}},
    {{LAK011, "741528 744525 nikon hikari", 741528, 744525, 928.15, 4.190, 882, 1.7410},
     {LAK02, "670574 673571 nikon hikari", 670574, 673571, 918.15, 3.750, 872, 1.6700},
     {LAK04, "651562 654560 nikon hikari", 651562, 654560, 920.15, 3.270, 0, 1.6510}},
    {{LAK06, "678507 681504 nikon hikari", 678507, 681504, 923.15, 3.830, 0, 1.6779},
     {LAK09, "734515 737513 nikon hikari", 734515, 737513, 913.15, 4.000, 869, 1.7340},
     {LAK10, "720503 723500 nikon hikari", 720503, 723500, 902.15, 3.740, 859, 1.7200}},
    {{LAK12, "678554 681551 nikon hikari", 678554, 681551, 913.15, 3.780, 868, 1.6779},
     {LAK13, "694532 697530 nikon hikari", 694532, 697530, 892.15, 3.690, 862, 1.6935},
     {LAK14, "697555 700553 nikon hikari", 697555, 700553, 935.15, 3.630, 892, 1.6968}},
    {{LAK18, "729546 732544 nikon hikari", 729546, 732544, 941.15, 4.170, 892, 1.729161},
     {LAK7, "652586 654583 nikon hikari", 652586, 654583, 924.15, 3.300, 879, 1.651601},
     {LAK7R, "652586 654584 nikon hikari", 652586, 654584, 923.15, 3.340, 880, 1.651601}},
    {{LAK8, "713540 716537 nikon hikari", 713540, 716537, 925.15, 3.720, 887, 1.71300},
     {LAK9, "691549 694547 nikon hikari", 691549, 694547, 931.15, 3.480, 0, 1.69100},
     {LASF01, "786442 790439 nikon hikari", 786442, 790439, 890.15, 4.250, 843, 1.78593}},
    {{LASF010, "834372 839369 nikon hikari", 834372, 839369, 901.15, 4.280, 856, 1.83408},
     {LASF013, "804396 809394 nikon hikari", 804396, 809394, 891.15, 4.200, 846, 1.80445},
     {LASF014, "788474 792471 nikon hikari", 788474, 792471, 956.15, 4.360, 916, 1.78802}},
    {{LASF015, "804466 808464 nikon hikari", 804466, 808464, 970.15, 4.570, 926, 1.80401},
     {LASF015HS, "804466 808464 nikon hikari", 804466, 808464, 970.15, 4.570, 926, 1.80401},
     {LASF016, "773496 776494 nikon hikari", 773496, 776494, 942.15, 4.260, 896, 1.77251}},
    {{LASF017, "795453 799451 nikon hikari", 795453, 799451, 933.15, 4.340, 888, 1.79502},
     {LASF02, "800421 804418 nikon hikari", 800421, 804418, 871.15, 4.510, 826, 1.79955},
     {LASF021, "850324 856321 nikon hikari", 850324, 856321, 891.15, 4.370, 850, 1.85023}},
    {{LASF021HS, "850324 856321 nikon hikari", 850324, 856321, 891.15, 4.370, 850, 1.85023},
     {LASF03, "806410 811407 nikon hikari", 806410, 811407, 893.15, 4.310, 849, 1.80615},
     {LASF05, "835427 839425 nikon hikari", 835427, 839425, 947.15, 4.790, 900, 1.83484}},
    {{LASF05HS, "835427 839425 nikon hikari", 835427, 839425, 947.15, 4.790, 900, 1.83484},
     {LASF08A, "883407 888404 nikon hikari", 883407, 888404, 973.15, 5.410, 935, 1.88303},
     {LASF09A, "816466 820464 nikon hikari", 816466, 820464, 975.15, 4.990, 932, 1.81601}},
};

const NikonCatalogueRow CATALOGUE[][3] = {
    {{KZFH6, 684376, 688374, 496, 534, 681, 3.13, 365,
      {320, 340, 370, 440, 550, 1200, 1600, 2000, 2400},
      {0.01, 0.53, 0.918, 0.9869, 0.9971, 0.9994, 0.9944, 0.9714, 0.8104},
      {2, 3, 4, 2, 2, 2, 2, 2}},
     {KZFH7, 732462, 736459, 475, 507, 631, 4.07, 365,
      {280, 290, 300, 320, 360, 400, 480, 1200, 1800, 2200, 2400},
      {0.04, 0.07, 0.24, 0.64, 0.938, 0.983, 0.9956, 0.9966, 0.9876, 0.9446, 0.8206},
      {1, 2, 2, 3, 3, 3, 2, 2, 2, 2}},
     {KZFH9, 738323, 743320, 469, 503, 636, 3.19, 365,
      {330, 350, 370, 390, 440, 550, 1200, 1600, 2000, 2400},
      {0.05, 0.67, 0.89, 0.947, 0.984, 0.9977, 0.9985, 0.9945, 0.9745, 0.8595},
      {2, 2, 2, 3, 2, 2, 2, 2, 2}}},
    {{KZFH10, 789284, 795282, 511, 546, 679, 3.33, 365,
      {340, 360, 400, 460, 600, 1200, 1600, 2000, 2400},
      {0.14, 0.74, 0.931, 0.975, 0.995, 0.9992, 0.9942, 0.9772, 0.9332},
      {2, 4, 3, 4, 3, 2, 2, 2}},
     {LAF01, 700481, 703478, 615, 650, 776, 3.68, 388,
      {330, 350, 370, 400, 440, 500, 650, 1200, 1600, 2000, 2400},
      {0.01, 0.36, 0.82, 0.966, 0.988, 0.996, 0.996, 0.995, 0.989, 0.966, 0.81},
      {2, 2, 3, 2, 3, 3, 4, 2, 2, 3}},
     {LAF02, 720436, 724433, 538, 575, 716, 3.88, 365,
      {340, 360, 380, 400, 440, 500, 650, 1200, 1600, 2000, 2400},
      {0.07, 0.65, 0.9, 0.96, 0.986, 0.995, 0.997, 0.9979, 0.9919, 0.9719, 0.8599},
      {2, 2, 2, 2, 3, 3, 4, 1, 2, 2}}},
    // No critical temperatures for J-LAF04 and J-LAF09; J-LAF04 flat from 550
    // to 700 nm.
    {{LAF04, 757479, 761476, 0, 0, 0, 4.07, 388,
      {330, 350, 380, 400, 440, 480, 550, 700, 1000, 1600, 2000, 2400},
      {0.07, 0.53, 0.919, 0.969, 0.99, 0.996, 0.999, 0.999, 0.995, 0.989, 0.957, 0.64},
      {2, 3, 2, 3, 1, 2, 0, 3, 3, 2, 3}},
     {LAF05, 762401, 767399, 565, 600, 727, 3.94, 365,
      {330, 350, 380, 400, 440, 480, 550, 800, 1000, 1600, 2000, 2400},
      {0.02, 0.55, 0.907, 0.958, 0.981, 0.989, 0.993, 0.9886, 0.9936, 0.9906, 0.9776, 0.8696},
      {2, 3, 2, 3, 1, 2, 2, 2, 2, 2, 3}},
     {LAF09, 697485, 700482, 0, 0, 0, 3.74, 388,
      {340, 360, 380, 400, 440, 480, 550, 800, 1000, 1600, 2000, 2400},
      {0.11, 0.69, 0.91, 0.962, 0.98, 0.988, 0.993, 0.9913, 0.9913, 0.9903, 0.9743, 0.8503},
      {2, 2, 2, 3, 1, 2, 2, 2, 3, 2, 3}}},
    // J-LAF010 flat from 500 to 700 nm; J-LAF016HS on J-LAF016's zones.
    {{LAF010, 743493, 747490, 550, 578, 679, 4.15, 365,
      {300, 320, 340, 370, 400, 500, 700, 1000, 1600, 2000, 2400},
      {0.04, 0.32, 0.64, 0.9109, 0.9758, 0.9979, 0.9979, 0.9959, 0.992, 0.958, 0.65},
      {2, 2, 2, 3, 4, 0, 3, 2, 2, 3}},
     {LAF016, 801349, 806347, 588, 620, 733, 3.63, 388,
      {350, 360, 380, 400, 440, 480, 550, 800, 1000, 1600, 2000, 2400},
      {0.04, 0.25, 0.73, 0.88, 0.956, 0.979, 0.995, 0.9982, 0.9982, 0.9942, 0.9722, 0.7702},
      {2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 3}},
     {LAF016HS, 801349, 806347, 588, 620, 733, 3.63, 388,
      {350, 360, 380, 400, 440, 480, 550, 800, 1000, 1600, 2000, 2400},
      {0.05, 0.31, 0.8, 0.917, 0.97, 0.985, 0.996, 0.998, 0.998, 0.99, 0.971, 0.76},
      {2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 3}}},
    // No critical temperatures for J-LAF7, and a straight zone from 1200 to
    // 1600 nm.
    {{LAF2, 744448, 748445, 569, 602, 717, 4.16, 365,
      {340, 360, 380, 400, 440, 500, 650, 1200, 1600, 2000, 2400},
      {0.08, 0.58, 0.88, 0.956, 0.986, 0.996, 0.997, 0.999, 0.993, 0.97, 0.76},
      {2, 2, 2, 2, 3, 3, 4, 2, 2, 3}},
     {LAF3, 717480, 721477, 595, 628, 746, 3.93, 365,
      {330, 350, 370, 400, 440, 500, 650, 1200, 1600, 2000, 2400},
      {0.02, 0.45, 0.86, 0.973, 0.99, 0.997, 0.998, 0.9981, 0.9931, 0.9701, 0.7701},
      {2, 2, 3, 3, 3, 3, 4, 2, 2, 3}},
     {LAF7, 750353, 755350, 0, 0, 0, 3.62, 388,
      {350, 370, 400, 440, 500, 650, 1200, 1600, 2000, 2400},
      {0.01, 0.39, 0.86, 0.962, 0.988, 0.995, 0.9992, 0.9952, 0.9672, 0.7802},
      {2, 3, 3, 3, 3, 4, 1, 2, 3}}},
    // J-LAFH3HS's zones differ from J-LAFH3's in their eighth breakpoint.
    {{LAFH3, 795287, 802285, 588, 624, 758, 3.61, 388,
      {360, 380, 400, 440, 480, 550, 800, 1000, 1600, 2000, 2400},
      {0.01, 0.36, 0.76, 0.942, 0.973, 0.992, 0.9957, 0.9977, 0.9907, 0.9767, 0.8897},
      {2, 2, 3, 2, 2, 2, 2, 3, 1, 3}},
     {LAFH3HS, 795287, 802285, 588, 624, 758, 3.61, 388,
      {360, 380, 400, 440, 480, 550, 800, 1200, 1600, 2000, 2400},
      {0.02, 0.58, 0.88, 0.96, 0.979, 0.992, 0.998, 0.999, 0.992, 0.977, 0.87},
      {2, 2, 3, 2, 2, 3, 3, 2, 2, 3}},
     {LAK01, 640602, 643600, 610, 638, 736, 3.01, 365,
      {290, 310, 330, 350, 380, 400, 440, 500, 650, 1200, 1600, 2000, 2400},
      {0.03, 0.15, 0.44, 0.74, 0.942, 0.976, 0.991, 0.997, 0.997, 0.998, 0.99, 0.955, 0.62},
      {2, 2, 2, 3, 2, 3, 3, 3, 4, 2, 2, 3}}},
    // No critical temperatures for J-LAK04.
    {{LAK011, 741528, 744525, 609, 638, 739, 4.19, 365,
      {280, 300, 320, 340, 360, 400, 460, 650, 1200, 1600, 2000, 2400},
      {0.07, 0.25, 0.5, 0.75, 0.9, 0.981, 0.995, 0.9989, 0.999, 0.994, 0.952, 0.62},
      {2, 2, 2, 2, 3, 3, 3, 4, 2, 2, 3}},
     {LAK02, 670574, 673571, 599, 629, 730, 3.75, 365,
      {280, 300, 320, 350, 380, 400, 440, 500, 650, 1200, 1600, 2000, 2400},
      {0.06, 0.25, 0.54, 0.86, 0.965, 0.981, 0.988, 0.996, 0.998, 0.997, 0.988, 0.954, 0.65},
      {2, 2, 3, 3, 2, 3, 3, 3, 4, 2, 2, 2}},
     {LAK04, 651562, 654560, 0, 0, 0, 3.27, 365,
      {290, 310, 330, 350, 380, 400, 440, 500, 650, 900, 1600, 2000, 2400},
      {0.02, 0.19, 0.57, 0.84, 0.974, 0.99, 0.996, 0.998, 0.998, 0.998, 0.992, 0.964, 0.79},
      {2, 2, 2, 3, 2, 3, 3, 3, 3, 4, 1, 2}}},
    // No critical temperatures for J-LAK06.
    {{LAK06, 678507, 681504, 0, 0, 0, 3.83, 365,
      {330, 350, 380, 400, 440, 500, 650, 1200, 1600, 2000, 2400},
      {0.01, 0.47, 0.913, 0.967, 0.987, 0.994, 0.995, 0.9962, 0.9912, 0.9732, 0.8192},
      {2, 3, 2, 3, 3, 3, 4, 2, 2, 2}},
     {LAK09, 734515, 737513, 596, 625, 727, 4.00, 365,
      {280, 300, 320, 350, 380, 400, 440, 500, 650, 1200, 1600, 2000, 2400},
      {0.03, 0.19, 0.5, 0.84, 0.961, 0.981, 0.992, 0.997, 0.998, 0.998, 0.989, 0.949, 0.6},
      {2, 2, 3, 3, 2, 3, 3, 3, 4, 2, 2, 2}},
     {LAK10, 720503, 723500, 586, 617, 726, 3.74, 365,
      {300, 330, 350, 380, 400, 440, 500, 650, 1200, 1600, 2000, 2400},
      {0.03, 0.45, 0.75, 0.9466, 0.9776, 0.9916, 0.9976, 0.9976, 0.9987, 0.9917, 0.9617, 0.7197},
      {3, 2, 3, 2, 3, 3, 3, 4, 2, 2, 3}}},
    // J-LAK12 straight from 310 to 330 nm.
    {{LAK12, 678554, 681551, 595, 624, 726, 3.78, 365,
      {290, 310, 330, 350, 380, 400, 440, 500, 650, 1200, 1600, 2000, 2400},
      {0.04, 0.24, 0.56, 0.81, 0.96, 0.982, 0.991, 0.997, 0.997, 0.997, 0.992, 0.969, 0.74},
      {2, 1, 2, 3, 2, 3, 3, 3, 4, 2, 2, 3}},
     {LAK13, 694532, 697530, 589, 611, 711, 3.69, 365,
      {280, 300, 320, 350, 380, 400, 440, 500, 650, 1200, 1600, 2000, 2400},
      {0.04, 0.17, 0.43, 0.82, 0.96, 0.982, 0.992, 0.997, 0.998, 0.999, 0.993, 0.958, 0.65},
      {2, 2, 3, 3, 2, 3, 3, 3, 4, 2, 2, 2}},
     {LAK14, 697555, 700553, 619, 645, 739, 3.63, 365,
      {280, 300, 320, 350, 380, 400, 440, 500, 650, 1200, 1600, 2000, 2400},
      {0.05, 0.17, 0.42, 0.81, 0.9537, 0.9777, 0.9907, 0.9967, 0.9987, 0.9979, 0.9919, 0.9579, 0.6099},
      {2, 2, 3, 2, 2, 3, 3, 3, 4, 2, 2, 2}}},
    // J-LAK18's curves the catalogue's own; J-LAK7 flat from 500 to 800 nm.
    {{LAK18, 729546, 732544, 619, 647, 742, 4.17, 365,
      {280, 300, 320, 350, 380, 400, 440, 500, 650, 1200, 1600, 2000, 2400},
      {0.06, 0.25, 0.52, 0.85, 0.964, 0.983, 0.993, 0.998, 0.999, 0.995943, 0.987943, 0.952943, 0.599943},
      {2, 2, 3, 3, 2, 3, 3, 3, 4, 1, 2, 2}},
     {LAK7, 652586, 654583, 606, 634, 736, 3.30, 365,
      {280, 300, 330, 350, 380, 400, 440, 500, 800, 1200, 1600, 2000, 2400},
      {0.17, 0.4, 0.77, 0.907, 0.978, 0.989, 0.994, 0.998, 0.998, 0.996, 0.99, 0.963, 0.7},
      {2, 3, 2, 3, 2, 3, 3, 0, 3, 1, 2, 2}},
     {LAK7R, 652586, 654584, 607, 637, 741, 3.34, 365,
      {280, 300, 330, 350, 380, 400, 440, 500, 800, 1200, 1600, 2000, 2400},
      {0.13, 0.42, 0.8, 0.92, 0.981, 0.99, 0.994, 0.997, 0.996898, 0.996898, 0.988898, 0.960898, 0.669898},
      {2, 3, 2, 3, 2, 3, 3, 3, 3, 1, 2, 2}}},
    // No critical temperatures for J-LAK9; J-LAK8 flat from 900 to 1200 nm and
    // J-LASF01 from 600 to 1000 nm.
    {{LAK8, 713540, 716537, 614, 641, 736, 3.72, 365,
      {280, 300, 330, 350, 380, 400, 440, 500, 900, 1200, 1600, 2000, 2400},
      {0.11, 0.29, 0.65, 0.84, 0.9607857, 0.9807857, 0.9897857, 0.9967857, 0.998712, 0.998712, 0.992712, 0.959712,
       0.629712},
      {2, 3, 2, 3, 2, 3, 3, 3, 0, 2, 2, 3}},
     {LAK9, 691549, 694547, 0, 0, 0, 3.48, 365,
      {310, 330, 350, 380, 400, 440, 500, 650, 900, 1600, 2000, 2400},
      {0.11, 0.41, 0.73, 0.937, 0.973, 0.989, 0.995, 0.993, 0.997, 0.984, 0.944, 0.6},
      {2, 2, 3, 2, 3, 3, 3, 3, 4, 2, 2}},
     {LASF01, 786442, 790439, 570, 599, 701, 4.25, 365,
      {320, 350, 380, 400, 480, 600, 1000, 1600, 2000, 2400},
      {0.08, 0.63, 0.907, 0.96, 0.993, 0.998, 0.998, 0.994, 0.966, 0.71},
      {3, 3, 2, 4, 3, 0, 3, 2, 3}}},
    // J-LASF013 flat from 700 to 1200 nm and J-LASF014 from 550 to 700 nm.
    {{LASF010, 834372, 839369, 583, 612, 718, 4.28, 365,
      {340, 360, 380, 400, 460, 550, 700, 1000, 1600, 2000, 2400},
      {0.03, 0.46, 0.82, 0.919, 0.979, 0.996, 0.999, 0.997, 0.992, 0.965, 0.72},
      {2, 2, 2, 4, 4, 3, 3, 3, 2, 3}},
     {LASF013, 804396, 809394, 573, 601, 705, 4.20, 365,
      {330, 350, 380, 400, 460, 550, 700, 1200, 1600, 2000, 2400},
      {0.03, 0.42, 0.86, 0.939, 0.985, 0.997, 0.999, 0.999, 0.99, 0.951, 0.63},
      {2, 3, 2, 4, 4, 3, 0, 2, 2, 3}},
     {LASF014, 788474, 792471, 643, 670, 767, 4.36, 365,
      {310, 330, 350, 380, 400, 460, 550, 700, 1200, 1600, 2000, 2400},
      {0.04, 0.43, 0.78, 0.946, 0.976, 0.993, 0.999, 0.999, 0.99902, 0.99202, 0.95702, 0.68002},
      {2, 2, 3, 2, 4, 4, 0, 3, 2, 2, 3}}},
    // J-LASF015HS flat from 550 to 1200 nm, J-LASF016 from 500 to 650 and 700 to
    // 1200 nm and straight between.
    {{LASF015, 804466, 808464, 653, 683, 785, 4.57, 365,
      {310, 330, 350, 380, 400, 460, 550, 700, 1000, 1600, 2000, 2400},
      {0.03, 0.39, 0.75, 0.942, 0.975, 0.992, 0.998, 0.999, 0.996, 0.993, 0.969, 0.74},
      {2, 2, 3, 2, 4, 3, 3, 3, 2, 2, 3}},
     {LASF015HS, 804466, 808464, 653, 683, 785, 4.57, 365,
      {310, 330, 350, 380, 400, 440, 550, 800, 1000, 1200, 2000, 2400},
      {0.04, 0.52, 0.83, 0.957, 0.979, 0.991, 0.9989827, 0.9989827, 0.9989827, 0.9989827, 0.9559827, 0.6999827},
      {2, 2, 3, 2, 2, 4, 0, 2, 0, 4, 3}},
     {LASF016, 773496, 776494, 623, 651, 747, 4.26, 365,
      {300, 320, 350, 380, 400, 440, 500, 650, 700, 1200, 2000, 2400},
      {0.03, 0.37, 0.82, 0.96, 0.982, 0.993, 0.998, 0.998, 0.999, 0.999, 0.951, 0.63},
      {2, 2, 3, 2, 2, 3, 0, 1, 0, 4, 3}}},
    // J-LASF017 flat from 600 to 700 nm; J-LASF021's melt rests on points its
    // note does not give, and its index at 20 C begins at 388 nm.
    {{LASF017, 795453, 799451, 615, 643, 740, 4.34, 365,
      {320, 350, 380, 400, 440, 500, 600, 700, 1000, 1600, 2000, 2400},
      {0.04, 0.61, 0.909, 0.959, 0.985, 0.996, 0.999, 0.999, 0.9969, 0.9899, 0.9599, 0.6699},
      {3, 3, 2, 2, 3, 1, 0, 1, 3, 3, 3}},
     {LASF02, 800421, 804418, 553, 580, 684, 4.51, 365,
      {330, 350, 380, 400, 480, 600, 1000, 1600, 2000, 2400},
      {0.02, 0.42, 0.89, 0.95, 0.992, 0.999, 0.99626, 0.99026, 0.96426, 0.72026},
      {2, 3, 2, 4, 3, 3, 2, 2, 3}},
     {LASF021, 850324, 856321, 577, 610, 722, 4.37, 388,
      {360, 380, 400, 420, 500, 700, 900, 1400, 2000, 2400},
      {0.04, 0.58, 0.82, 0.9, 0.978, 0.993, 0.996, 0.998, 0.965, 0.78},
      {1, 2, 2, 4, 3, 2, 3, 3, 3}, false}},
    {{LASF021HS, 850324, 856321, 577, 610, 722, 4.37, 388,
      {360, 380, 400, 420, 500, 700, 900, 1600, 2000, 2400},
      {0.12, 0.7, 0.88, 0.937, 0.983, 0.993, 0.998, 0.995965, 0.966965, 0.779965},
      {2, 2, 2, 4, 3, 2, 3, 2, 3}},
     {LASF03, 806410, 811407, 576, 604, 708, 4.31, 365,
      {330, 350, 380, 400, 480, 700, 1000, 1600, 2000, 2400},
      {0.07, 0.49, 0.86, 0.936, 0.989, 0.99892, 0.99592, 0.98892, 0.95292, 0.66992},
      {2, 3, 2, 4, 4, 2, 3, 2, 3}},
     {LASF05, 835427, 839425, 627, 658, 768, 4.79, 365,
      {320, 340, 380, 400, 460, 550, 1000, 1600, 2000, 2400},
      {0.05, 0.43, 0.904, 0.956, 0.989, 0.998, 0.996593, 0.993593, 0.972593, 0.779593},
      {2, 3, 2, 4, 4, 1, 3, 2, 3}}},
    {{LASF05HS, 835427, 839425, 627, 658, 768, 4.79, 365,
      {320, 340, 380, 400, 460, 550, 700, 1000, 1600, 2000, 2400},
      {0.1, 0.62, 0.938, 0.969, 0.991, 0.998, 0.998, 0.998, 0.99, 0.963, 0.73},
      {2, 4, 2, 4, 4, 3, 2, 3, 2, 3}},
     {LASF08A, 883407, 888404, 662, 693, 806, 5.41, 365,
      {330, 340, 380, 400, 460, 550, 700, 1000, 1600, 2000, 2400},
      {0.06, 0.3, 0.912, 0.959, 0.988, 0.998, 0.999, 0.999, 0.998, 0.977, 0.82},
      {2, 4, 2, 4, 4, 3, 3, 3, 2, 3}},
     {LASF09A, 816466, 820464, 659, 686, 786, 4.99, 365,
      {290, 310, 330, 360, 400, 460, 550, 800, 1200, 1600, 2000, 2400},
      {0.08, 0.27, 0.62, 0.89, 0.98, 0.995, 0.999, 0.99591, 0.99891, 0.99491, 0.96491, 0.71991},
      {2, 3, 2, 4, 4, 4, 3, 3, 1, 2, 3}}},
};

// Curve sets of each class (seven single values per glass besides).
const int CURVES[] = {63, 63, 61, 63, 62, 63, 62, 62, 63, 63, 62, 63, 63, 63, 63, 63};
// clang-format on

/// The class of PARTS[k], loaded on its own when first asked for.
const Glasses& g(int k) {
  static std::unique_ptr<Glasses> loaded[CLASSES];
  if (!loaded[k]) loaded[k].reset(new Glasses(PARTS[k], PARTS[k], 40, 3));
  return *loaded[k];
}

TEST(GlassesP082_Nikon, EachClassAppendsThreeGlasses) {
  for (int k = 0; k < CLASSES; ++k) {
    SCOPED_TRACE(PARTS[k]);
    const SetCounts total = expectCounts(g(k), ROWS[k]);
    EXPECT_EQ(CURVES[k], total.curves);
    EXPECT_EQ(21, total.singles);
    expectNikonGlasses(g(k), GLASSES[k]);
  }
}

// Notes (the glass codes alone where the catalogue gives no critical
// temperatures, and then no liquid phase), melts through the catalogue's
// three points, densities at 293 K and the transmissions through the
// catalogue's values at their zones' ends.
TEST(GlassesP082_Nikon, CatalogueValues) {
  for (int k = 0; k < CLASSES; ++k) expectNikonCatalogue(g(k), CATALOGUE[k]);
}

TEST(GlassesP082_Nikon, IndexAtTwentyDegrees) {
  for (int k = 0; k < CLASSES; ++k) expectNikonIndexAtTwenty(g(k), GLASSES[k]);
}

TEST(GlassesP082_Nikon, IndexFamiliesAgree) {
  for (int k = 0; k < CLASSES; ++k) {
    std::vector<std::pair<long, double>> glasses;
    // From zDefineGlassesP091 on the families meet within 3E-04.
    for (const NikonRow& r : GLASSES[k]) glasses.push_back({r.uid, PARTS[k] >= 91 ? 3e-4 : 2e-3});
    expectNikonIndexFamiliesAgree(g(k), glasses);
  }
}

// J-KZFH7 and J-KZFH9 share the catalogue's quadratic term of dL/L, and so
// the slopes of their mean and instantaneous coefficients; their linear terms
// differ by 5E-07/K.
TEST(GlassesP082_Nikon, ShortFlintsShareTheirExpansionCurvature) {
  const Glasses& p082 = g(0);
  for (int property : {P::MTE, P::CTE}) {
    const double slope7 = nikonValue(p082, KZFH7, property, 0, -1, 573) - nikonValue(p082, KZFH7, property, 0, -1, 243);
    const double slope9 = nikonValue(p082, KZFH9, property, 0, -1, 573) - nikonValue(p082, KZFH9, property, 0, -1, 243);
    EXPECT_NEAR(slope7, slope9, 1e-18) << property;
  }
  EXPECT_NEAR(5e-7, nikonValue(p082, KZFH9, P::CTE, 0, -1, 293) - nikonValue(p082, KZFH7, P::CTE, 0, -1, 293), 1e-15);
}

// The melt ends at the softening point + 273.16 K, just past its 10^6.6 Pa-s
// point.
TEST(GlassesP082_Nikon, MeltEndsJustPastTheSofteningPoint) {
  const struct {
    int part;
    long uid;
    double T, viscosity;
  } ENDS[] = {{83, KZFH10, 952.16, 3.93e6},   {85, LAF010, 952.16, 3.90e6},    {85, LAF016, 1006.16, 3.91e6},
              {87, LAFH3, 1031.16, 3.92e6},   {87, LAK01, 1009.16, 3.90e6},    {88, LAK011, 1012.16, 3.90e6},
              {89, LAK09, 1000.16, 3.90e6},   {90, LAK12, 999.16, 3.90e6},     {91, LAK18, 1015.16, 3.90e6},
              {91, LAK7, 1009.16, 3.91e6},    {92, LAK8, 1009.16, 3.90e6},     {92, LASF01, 974.16, 3.90e6},
              {93, LASF010, 991.16, 3.91e6},  {94, LASF015, 1058.16, 3.90e6},  {94, LASF016, 1020.16, 3.90e6},
              {95, LASF017, 1013.16, 3.90e6}, {95, LASF021, 995.16, 3.91e6},   {96, LASF03, 981.16, 3.91e6},
              {96, LASF05, 1041.16, 3.91e6},  {97, LASF05HS, 1041.16, 3.91e6}, {97, LASF08A, 1079.16, 3.91e6},
              {97, LASF09A, 1059.16, 3.90e6}};
  for (const auto& e : ENDS)
    EXPECT_NEAR(e.viscosity, nikonValue(g(e.part - PARTS[0]), e.uid, P::VISCOSITY, 1, -1, e.T), 0.01e6) << e.uid;
}

// A zone of degree 0 holds the catalogue's value from end to end: J-LAF04's
// 0.999, J-LAF010's 0.99793 (0.9979 to four decimals), J-LAK7's and
// J-LASF01's 0.998, J-LAK8's 0.998712, J-LASF013's and J-LASF014's 0.999,
// J-LASF015HS's 0.9989827, J-LASF016's 0.998 and 0.999 and J-LASF017's
// 0.999.
TEST(GlassesP082_Nikon, FlatTransmissionZonesHoldOneValue) {
  const struct {
    int part;
    long uid;
    double from, to, t;
  } FLAT[] = {{84, LAF04, 550, 700, 0.999},
              {85, LAF010, 500, 700, 0.9979326635},
              {91, LAK7, 510, 800, 0.9980000027},
              {92, LAK8, 910, 1200, 0.998712014},
              {92, LASF01, 610, 1000, 0.9980000292},
              {93, LASF013, 710, 1200, 0.9990000207},
              {93, LASF014, 560, 700, 0.9990000007},
              {94, LASF015HS, 560, 800, 0.9989827167},
              {94, LASF015HS, 1010, 1200, 0.9989827167},
              {94, LASF016, 510, 650, 0.9979999969},
              {94, LASF016, 710, 1200, 0.9989999969},
              {95, LASF017, 600, 700, 0.9990000059}};
  for (const auto& f : FLAT)
    for (double x = f.from; x <= f.to; x += 10)
      EXPECT_NEAR(f.t, nikonValue(g(f.part - PARTS[0]), f.uid, P::TRANSMISSION_VS_WL, 0, 0, x), 1e-10)
          << f.uid << " " << x;
}

// J-LAF016HS, J-LAFH3HS and J-LASF015HS are J-LAF016, J-LAFH3 and J-LASF015
// melted for the blue: the same record in every data set but the
// transmission, which is higher at the short wavelengths.
TEST(GlassesP082_Nikon, HighTransmissionMeltsDifferOnlyInTheirTransmission) {
  const struct {
    int part;
    long base, hs;
    std::vector<double> higherAt;
  } MELTS[] = {{85, LAF016, LAF016HS, {350, 360, 380, 400}},
               {87, LAFH3, LAFH3HS, {360, 380, 400, 440}},
               {94, LASF015, LASF015HS, {310, 330, 350, 380}}};
  for (const auto& m : MELTS) {
    SCOPED_TRACE(m.hs);
    const Glasses& c = g(m.part - PARTS[0]);
    EXPECT_EQ(28, expectSetsSameWhere(c, m.base, m.hs,
                                      [](int property, int, int) { return property != P::TRANSMISSION_VS_WL; }));
    const Material &base = c.byId(m.base), &hs = c.byId(m.hs);
    EXPECT_EQ(str(base.getOtherNames()), str(hs.getOtherNames()));
    EXPECT_EQ(str(base.getMaterialNote()), str(hs.getMaterialNote()));
    EXPECT_EQ(base.getTg(), hs.getTg());
    for (double x : m.higherAt)
      EXPECT_GT(nikonValue(c, m.hs, P::TRANSMISSION_VS_WL, 0, 0, x),
                nikonValue(c, m.base, P::TRANSMISSION_VS_WL, 0, 0, x) + 0.005)
          << x;
  }
}

// The catalogue's index at 587.6 nm at -65 and 85 C, to its four decimals,
// and rising from each test temperature to the next.
TEST(GlassesP082_Nikon, IndexAtTheEndTemperatures) {
  const struct {
    long uid;
    double at65below, at85;
  } ENDS[] = {{LAFH3, 1.7947, 1.7953}, {LAFH3HS, 1.7947, 1.7953}, {LAK01, 1.6397, 1.6402}};
  const Glasses& p087 = g(87 - PARTS[0]);
  for (const auto& e : ENDS) {
    SCOPED_TRACE(e.uid);
    EXPECT_NEAR(e.at65below, nikonValue(p087, e.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 0, 587.6), 5e-5);
    EXPECT_NEAR(e.at85, nikonValue(p087, e.uid, P::REFRACTIVE_INDEX_VS_WL, 0, 9, 587.6), 5e-5);
    for (int o = 1; o < 10; ++o)
      EXPECT_GT(nikonValue(p087, e.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o, 587.6),
                nikonValue(p087, e.uid, P::REFRACTIVE_INDEX_VS_WL, 0, o - 1, 587.6))
          << o;
  }
}

// J-LAK13's strain and annealing points lie 22 C apart: its melt, a
// quadratic in 1/T through the three points, opens upwards, and the
// viscosity still falls all the way from the strain to the softening point.
TEST(GlassesP082_Nikon, MeltOpeningUpwardsFallsWithTemperature) {
  const BlockOfData& melt = g(90 - PARTS[0]).at(LAK13, P::VISCOSITY, 1);
  EXPECT_NE('-', str(melt.getEquation(0))[0]);  // the x2 coefficient is positive
  double last = DataChecker::value(melt, P::VISCOSITY, 862);
  for (double T = 866; T <= 984; T += 4) {
    const double v = DataChecker::value(melt, P::VISCOSITY, T);
    EXPECT_LT(v, last) << T;
    last = v;
  }
}

}  // namespace
