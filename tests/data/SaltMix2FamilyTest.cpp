// The binary salt mixture classes landed so far: what each appends (a table
// of counts, one row per class; a class registered without a row fails),
// the run loaded in load order right after the polyatomic salts into list
// box 85, unique IDs once each, and every record through the family checks.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/SaltMix2TestSupport.h"
#include "loader/LoadOrder.h"

using namespace SaltMix2Test;

namespace {

/// What a class appends: records, separators among them, data sets, and the
/// unique IDs of its first and last material.
struct ClassCounts {
  int part;
  long records, separators, sets, firstId, lastId;
};

const ClassCounts LANDED[] = {
    {0, 11, 0, 72, 6017, 6023},
    {1, 23, 3, 60, 6024, 3562},
    {2, 23, 4, 59, 3563, 8519},
    {3, 16, 2, 66, 6037, 3570},
    {4, 23, 3, 61, -1, 6058},
    {5, 21, 4, 59, 6059, 6693},
    {6, 12, 0, 72, 3584, 3592},
    {7, 17, 2, 60, -1, 3608},
    {8, 21, 3, 61, 3609, 3611},
    {9, 15, 2, 75, 6073, 6077},
    {10, 14, 1, 64, 6078, 3617},
    {11, 11, 2, 69, 6087, 3621},
    {12, 10, 0, 70, 3622, 3627},
    {13, 15, 2, 63, 6709, 3638},
    {14, 20, 4, 64, 3639, 3649},
    {15, 13, 1, 70, 3650, 6715},
    {16, 12, 0, 72, 3658, 6723},
    {17, 11, 1, 68, 6724, 3669},
    {18, 17, 2, 66, 3670, 8530},
    {19, 10, 0, 70, 3675, 3682},
    {20, 11, 0, 71, 3683, 3688},
    {21, 13, 1, 72, 6737, 3694},
    {22, 10, 1, 72, 3695, 8533},
    {23, 11, 1, 72, 3702, 3709},
    {24, 12, 1, 68, 3710, 8534},
    {25, 11, 1, 73, 3720, 3727},
    {26, 10, 1, 68, 3728, 3735},
    {27, 10, 0, 70, 3736, 8542},
    {28, 18, 2, 64, 6743, 6748},
    {29, 16, 2, 67, 6749, 3748},
    {30, 14, 3, 72, 3749, 6758},
    {31, 18, 2, 68, -1, 6768},
    {32, 19, 4, 63, 6769, 6777},
    {33, 10, 0, 70, 3768, 3775},
    {34, 11, 0, 69, 3776, 3784},
    {35, 17, 3, 65, 8552, 6787},
    {36, 18, 0, 72, 8554, 3799},
    {37, 18, 3, 66, -1, 3818},
    {38, 22, 2, 65, 3819, 6822},
    {39, 27, 5, 71, -1, 3829},
    {40, 24, 1, 126, 3830, 18309},
    {41, 12, 0, 99, 6097, 3842},
    {42, 19, 4, 70, 8583, 6840},
    {43, 23, 6, 67, -1, 6102},
    {44, 17, 1, 76, 3871, 6851},
    {45, 33, 7, 50, 6852, 8645},
    {46, 41, 7, 63, 4027, 3878},
    {47, 14, 1, 66, 3879, 3912},
    {48, 24, 4, 58, 3913, 6105},
    {49, 9, 0, 72, 3889, 3892},
    {50, 9, 0, 72, 6109, 6112},
    {51, 13, 1, 66, 3897, 3906},
    {52, 22, 3, 54, -1, 3915},
    {53, 15, 1, 64, 6881, 6141},
    {54, 11, 1, 80, -1, 3923},
    {55, 11, 1, 77, 6144, 3928},
    {56, 9, 0, 72, 3929, 3937},
    {57, 22, 3, 60, 6890, 6904},
    {58, 21, 3, 56, 3940, 6164},
    {59, 29, 5, 46, -1, 3953},
    {60, 20, 3, 59, 6150, 6911},
    {61, 27, 2, 55, 6912, 3963},
    {62, 10, 0, 70, 3964, 3970},
    {63, 10, 0, 70, 8595, 6940},
    {64, 21, 2, 64, 8596, 6955},
    {65, 25, 1, 64, 8600, 6973},
    {66, 20, 3, 66, 6974, 3980},
    {67, 26, 5, 52, 3981, 6986},
    {68, 20, 2, 64, 6987, 6999},
    {69, 20, 2, 64, 7000, 8613},
    {70, 9, 0, 72, 7012, 6192},
    {71, 19, 1, 57, 7018, 4005},
    {72, 11, 0, 74, 4006, 8632},
    {73, 30, 4, 57, 4012, 7042},
    {74, 18, 2, 62, 7043, 7053},
    {75, 17, 3, 67, -1, 6205},
    {76, 15, 2, 63, 7056, 4043},
    {77, 17, 0, 116, 18328, 7061},
    {78, 17, 2, 59, 6208, 4089},
    {79, 17, 1, 117, 4090, 7062},
    {80, 17, 2, 73, 6213, 4111},
    {81, 15, 0, 126, 18241, 8668},
    {82, 15, 1, 81, 4114, 4122},
    {83, 11, 1, 70, -1, 7069},
    {84, 13, 1, 70, 4126, 4134},
    {85, 17, 4, 66, 4135, 4143},
    {86, 18, 3, 56, 4144, 4152},
    {87, 11, 4, 35, 4153, 7083},
    {88, 30, 4, 55, 7085, 4160},
    {89, 15, 1, 63, 4161, 4170},
    {90, 14, 0, 66, 6226, 6231},
    {91, 19, 2, 59, 6232, 4189},
    {92, 9, 0, 72, 6234, 4193},
    {93, 21, 2, 51, 6238, 4202},
    {94, 12, 1, 71, 4203, 6256},
    {95, 12, 1, 71, 6257, 7119},
    {96, 18, 2, 62, 4213, 7125},
    {97, 21, 3, 54, 7126, 4230},
    {98, 14, 1, 64, 4231, 4239},
    {99, 15, 2, 63, -1, 4249},
    {100, 12, 0, 63, 8705, 6264},
    {101, 11, 1, 65, -1, 7132},
    {102, 9, 0, 70, 6267, 8713},
    {103, 16, 3, 68, 7135, 6271},
    {104, 17, 2, 64, 8718, 7137},
    {105, 9, 0, 72, 4267, 8725},
    {106, 13, 1, 68, 6279, 4274},
    {107, 13, 1, 68, 4275, 4281},
    {108, 15, 1, 62, 7146, 4293},
    {109, 19, 3, 62, -1, 4307},
    {110, 13, 1, 68, 7150, 4313},
    {111, 23, 2, 59, -1, 7168},
    {112, 11, 0, 73, 7169, 7174},
    {113, 12, 0, 72, 4318, 6294},
    {114, 28, 2, 58, -1, 6299},
    {115, 22, 1, 61, 7198, 7211},
    {116, 23, 1, 60, 6307, 7226},
    {117, 28, 3, 54, 7227, 4328},
    {118, 15, 3, 66, 4329, 4341},
    {119, 23, 3, 60, 4342, 8735},
    {120, 26, 3, 49, 7260, 4347},
    {121, 28, 4, 60, 6316, 7278},
    {122, 28, 4, 53, 7279, 4350},
    {123, 12, 1, 72, 4351, 4358},
    {124, 25, 4, 60, 6327, 4361},
    {125, 10, 1, 72, -1, 7316},
    {126, 11, 1, 76, 4367, 4372},
    {127, 9, 0, 72, 8521, 7323},
    {128, 20, 3, 60, 4377, 4385},
    {129, 19, 2, 65, 4386, 4392},
    {130, 13, 1, 72, -1, 4396},
    {131, 25, 4, 62, 4397, 4401},
    {132, 11, 0, 66, 4402, 4406},
    {133, 13, 0, 65, 7357, 8762},
    {134, 16, 3, 66, -1, 4424},
    {135, 20, 2, 60, -1, 7373},
    {136, 16, 2, 68, -1, 7379},
    {137, 14, 1, 70, 4439, 7384},
    {138, 25, 3, 62, -1, 4449},
    {139, 17, 2, 66, -1, 4454},
    {140, 10, 1, 72, 4455, 4462},
    {141, 13, 1, 65, 4463, 4472},
    {142, 29, 8, 54, 4473, 4479},
    {143, 17, 2, 60, 4480, 4494},
    {144, 16, 1, 64, 4495, 7426},
    {145, 12, 0, 72, 4506, 4513},
    {146, 26, 3, 60, -1, 7450},
    {147, 26, 2, 57, 8769, 7467},
    {148, 30, 4, 60, -1, 7495},
    {149, 26, 4, 64, -1, 7514},
    {150, 13, 1, 68, 4522, 4528},
    {151, 28, 3, 62, 7522, 7546},
    {152, 28, 1, 58, 4530, 7572},
    {153, 32, 3, 58, 7573, 7601},
    {154, 30, 2, 56, 7602, 7629},
    {155, 30, 2, 56, 7630, 7657},
    {156, 29, 1, 56, 7658, 7685},
    {157, 32, 4, 56, -1, 7716},
    {158, 16, 2, 61, 7717, 6353},
    {159, 12, 1, 72, 4545, 4553},
    {160, 15, 3, 66, 4554, 7719},
    {161, 21, 3, 66, 4565, 4569},
    {162, 12, 0, 72, 7727, 4577},
    {163, 22, 3, 63, 7731, 7739},
    {164, 15, 1, 68, 7740, 4584},
    {165, 16, 1, 64, 4585, 4597},

    // P166 and later
    {166, 12, 1, 66, -1, 7758},
    {167, 7, 1, 32, 4601, 7760},
    {168, 16, 2, 68, 7762, 4614},
    {169, 16, 2, 60, 4615, 4631},
    {170, 15, 1, 57, 4632, 4644},
    {171, 11, 1, 65, 4645, 4652},
    {172, 10, 1, 71, 7773, 6372},
    {173, 10, 0, 70, 4659, 7777},
    {174, 11, 1, 70, 6376, 6380},
    {175, 10, 0, 77, 4666, 6385},
    {176, 22, 2, 51, 6386, 6397},
    {177, 16, 2, 78, 6398, 4693},

    // P178 and later
    {178, 9, 0, 77, 6404, 8780},
    {179, 10, 0, 89, 4696, 18324},
    {180, 14, 1, 86, 6409, 4704},
    {181, 13, 1, 65, 4705, 4753},
    {182, 17, 2, 69, -1, 4713},
    {183, 10, 1, 70, 4714, 6420},
    {184, 13, 1, 66, 4729, 4740},
    {185, 24, 3, 54, 4741, 8788},
    {186, 13, 1, 70, 8789, 4755},
    {187, 12, 0, 71, 7804, 7807},
    {188, 14, 1, 67, 8798, 4759},

    // P189 and later
    {189, 15, 1, 70, 6430, 7820},
    {190, 25, 3, 74, 6434, 7836},
    {191, 15, 2, 71, 7837, 7844},
    {192, 12, 0, 72, 4771, 4778},
    {193, 13, 1, 75, 7849, 4784},
    {194, 13, 1, 72, 8921, 4788},
    {195, 10, 0, 75, 7859, 7856},
    {196, 10, 0, 71, 8801, 4795},
    {197, 11, 0, 68, 7862, 4799},
    {198, 12, 1, 65, 4800, 4810},
    {199, 14, 2, 67, 4811, 8808},

    // P200 and later
    {200, 15, 2, 65, 4818, 4826},
    {201, 16, 3, 70, 4827, 7871},
    {202, 13, 1, 72, 4837, 4845},
    {203, 12, 1, 74, 4846, 4852},
    {204, 17, 3, 65, 6447, 4861},
    {205, 15, 2, 77, 4862, 4873},
    {206, 14, 2, 72, 4874, 4885},
    {207, 16, 2, 68, -1, 7886},
    {208, 19, 3, 68, 4892, 7894},
    {209, 13, 1, 68, 4900, 4910},
    {210, 14, 2, 72, 4911, 4922},
    {211, 18, 2, 63, 4923, 4933},

    // P212 and later
    {212, 17, 2, 61, 4934, 4948},
    {213, 12, 1, 70, 4949, 4956},
    {214, 19, 1, 89, 7906, 18385},
    {215, 21, 2, 70, 4966, 7912},
    {216, 24, 2, 58, 7913, 4986},
    {217, 14, 1, 64, 4987, 4999},
    {218, 10, 1, 71, 5000, 5007},
    {219, 14, 2, 74, 5008, 7929},
    {220, 19, 1, 107, 5016, 18394},

    // P221 and later
    {221, 11, 1, 79, 5027, 5033},
    {222, 13, 1, 78, 5034, 5043},
    {223, 11, 1, 72, 5044, 7935},
    {224, 9, 0, 72, 5049, 5053},
    {225, 12, 1, 66, 7939, 8815},
    {226, 13, 2, 70, 5058, 5067},
    {227, 14, 1, 64, 5068, 5081},
    {228, 27, 3, 42, -1, 6470},
    {229, 16, 2, 64, -1, 5098},
    {230, 15, 2, 61, -1, 6477},

    {231, 14, 2, 59, 5105, 7944},
    {232, 12, 0, 74, 7945, 5120},

    // P233 and later
    {233, 20, 3, 56, -1, 5133},
    {234, 18, 1, 122, 5134, 6486},
    {235, 28, 3, 128, 7955, 7962},
    {236, 39, 4, 125, 6490, 7980},
    {237, 43, 6, 89, 7981, 6518},
    {238, 29, 5, 54, -1, 8020},

    {239, 17, 3, 68, 8021, 5145},
    {240, 14, 2, 75, 6522, 5153},
    {241, 9, 0, 72, 5154, 5159},

    // P242 and later
    {242, 19, 2, 55, 5160, 5163},
    {243, 14, 1, 67, 5164, 8032},
    {244, 13, 2, 69, 5175, 8036},
    {245, 10, 0, 70, 5183, 8041},
    {246, 11, 1, 70, 5188, 5195},
    {247, 15, 2, 71, 5196, 5206},
    {248, 18, 2, 67, -1, 5214},
    {249, 13, 2, 73, -1, 5223},
    {250, 19, 4, 64, 8055, 5229},
    {251, 12, 1, 69, 5230, 8067},

    // P252 and later
    {252, 16, 3, 66, -1, 5246},
    {253, 11, 1, 66, -1, 5250},
    {254, 10, 0, 75, 8839, 8842},
    {255, 16, 2, 66, -1, 6541},
    {256, 23, 4, 60, -1, 8082},
    {257, 17, 2, 68, -1, 5272},

    // P258 and later
    {258, 13, 0, 65, 5273, 5279},
    {259, 11, 1, 64, 5280, 8094},
    {260, 15, 3, 66, 8853, 8097},
    {261, 21, 1, 55, 8098, 8117},
    {262, 7, 2, 35, -1, 5295},
    {263, 14, 2, 77, 5296, 5304},

    // P264 and later
    {264, 14, 1, 82, 8120, 5310},
    {265, 17, 2, 87, 8124, 5315},
    {266, 12, 1, 67, 5316, 6549},
    {267, 14, 2, 73, 8131, 8134},
    {268, 17, 2, 66, 5331, 8142},

    // P269 and later
    {269, 25, 2, 60, 8143, 5345},
    {270, 15, 2, 66, 5346, 8160},
    {271, 15, 2, 69, 8161, 5360},
    {272, 11, 0, 68, 6550, 5366},
    {273, 29, 5, 93, 6551, 18285},

    // P274 and later
    {274, 19, 1, 139, 18286, 5385},
    {275, 11, 1, 71, 5386, 6563},
    {276, 16, 4, 73, 5394, 8169},
    {277, 28, 4, 49, -1, 6574},
    {278, 28, 5, 52, 6575, 5409},
    {279, 11, 1, 69, 5410, 5419},

    // P280 and later
    {280, 13, 1, 82, -1, 5424},
    {281, 14, 1, 76, 8195, 5433},
    {282, 13, 2, 68, 5434, 6587},
    {283, 11, 0, 92, 5441, 5445},
    {284, 23, 2, 57, 6592, 8201},

    // P285 and later
    {285, 19, 2, 66, -1, 5454},
    {286, 13, 1, 69, 5455, 5461},
    {287, 18, 2, 63, 6608, 6011},
    {288, 13, 2, 64, 6012, 5471},
    {289, 19, 2, 66, 5472, 8233},
    {290, 22, 3, 59, 8234, 5486},

    // P291 and later
    {291, 14, 3, 61, 5487, 5498},
    {292, 10, 0, 70, 5499, 8246},
    {293, 16, 2, 60, 5505, 5517},
    {294, 20, 3, 54, 5518, 5526},
    {295, 12, 0, 72, 5527, 5533},
    {296, 20, 2, 58, 8268, 8283},

    // P297 and later
    {297, 19, 3, 61, 5537, 8290},
    {298, 12, 1, 69, 8291, 5550},
    {299, 11, 1, 70, 6621, 5554},
    {300, 17, 2, 68, 5555, 5563},
    {301, 13, 1, 70, 5564, 5574},

    // P302 and later
    {302, 15, 2, 62, 5575, 5587},
    {303, 11, 0, 70, 5588, 8877},
    {304, 10, 0, 68, 8882, 8308},
    {305, 20, 3, 61, 5598, 5604},
    {306, 18, 4, 58, 5605, 5617},
    {307, 15, 3, 70, 5618, 5627},

    // P308 and later
    {308, 17, 2, 65, 5628, 6626},
    {309, 14, 1, 66, -1, 8331},
    {310, 13, 2, 78, -1, 5651},
    {311, 22, 3, 58, 5652, 5654},
    {312, 12, 0, 72, 5655, 5666},
    {313, 13, 1, 72, -1, 5678},
    {314, 16, 2, 60, 8335, 5692},
    {315, 12, 0, 68, 5693, 8351},
    {316, 15, 2, 66, -1, 5712},
    {317, 16, 2, 60, 5713, 5721},
    {318, 13, 2, 70, -1, 8362},
    {319, 14, 1, 66, 8363, 5735},

    // P320 and later
    {320, 12, 1, 68, 5736, 8885},
    {321, 22, 4, 55, 8367, 5755},
    {322, 17, 1, 61, 5756, 8898},
    {323, 15, 2, 61, 5762, 8372},
    {324, 12, 0, 72, 5770, 8381},
    {325, 14, 2, 63, 5776, 5783},
    {326, 15, 1, 62, 6635, 8385},
    {327, 11, 0, 69, 8386, 8393},
    {328, 11, 1, 70, 5790, 5798},
    {329, 10, 1, 69, 5799, 5807},
    {330, 22, 2, 58, 6641, 8409},
    {331, 27, 6, 53, 8410, 5818},

    // P332 and later
    {332, 13, 1, 64, 5819, 5827},
    {333, 12, 1, 65, 5828, 5837},
    {334, 8, 0, 64, 5838, 5845},
    {335, 13, 2, 62, 5846, 8904},
    {336, 12, 1, 69, 8435, 8439},
    {337, 17, 1, 67, 8440, 5879},
    {338, 10, 0, 70, 8451, 6660},
    {339, 12, 1, 68, 8453, 5888},
    {340, 21, 3, 64, 8457, 5894},
    {341, 12, 2, 67, 5895, 5904},
    {342, 19, 4, 59, -1, 8472},
    {343, 23, 2, 56, 8473, 5923},

    // P344 and later
    {344, 16, 3, 64, 5924, 5932},
    {345, 13, 1, 70, 8493, 5941},
    {346, 10, 0, 70, 8496, 5949},
    {347, 12, 1, 70, 5950, 5954},
    {348, 16, 2, 58, 5955, 5969},
    {349, 13, 0, 71, 8910, 8916},
    {350, 15, 1, 72, 5976, 5987},
    {351, 15, 2, 60, -1, 6000},
    {352, 9, 1, 40, 6001, 8510},
    {353, 11, 1, 30, 6006, 6671},
};
constexpr int NUM_LANDED = sizeof LANDED / sizeof LANDED[0];

/// The classes the table names, in its order (parts still to come left
/// out).
std::vector<std::string> landedClasses() {
  std::vector<std::string> names;
  for (const ClassCounts& c : LANDED) names.push_back(classNames(c.part, c.part)[0]);
  return names;
}

const Mixtures& landed() {
  static const Mixtures m(landedClasses(), 12);
  return m;
}

// Classes loaded on their own append `entries` records, `separators` of
// them separators and the rest materials.
void expectEntries(const Mixtures& loaded, long entries, long separators) {
  long seen = 0;
  for (long i = 0; i < loaded.count(); ++i)
    if (isSeparator(loaded.record(i))) ++seen;
  EXPECT_EQ(entries, loaded.count());
  EXPECT_EQ(separators, seen);
}

}  // namespace

TEST(SaltMix2Family, TheLandedClassesAreTheRegisteredOnes) {
  for (int i = 0; i < NUM_LANDED; ++i) {
    if (i > 0) {
      EXPECT_LT(LANDED[i - 1].part, LANDED[i].part);
    }
    EXPECT_TRUE(DataTest::isRegistered(classNames(LANDED[i].part, LANDED[i].part)[0]));
  }
  EXPECT_EQ(landedClasses(), registeredClasses()) << "add the class to LANDED";
}

TEST(SaltMix2Family, EachClassAppendsItsCounts) {
  for (const ClassCounts& c : LANDED) {
    SCOPED_TRACE(testing::Message() << classNames(c.part, c.part)[0]);
    const Mixtures one(c.part, c.part, 5);
    ASSERT_EQ(c.records, one.count());
    long separators = 0, sets = 0, lastId = -1;
    for (long i = 0; i < one.count(); ++i) {
      const Material& m = one.record(i);
      if (isSeparator(m)) ++separators;
      else lastId = m.getUniqueID();
      sets += DataTest::countDataSets(m);
    }
    EXPECT_EQ(c.separators, separators);
    EXPECT_EQ(c.sets, sets);
    EXPECT_EQ(c.firstId, one.record(0).getUniqueID());
    EXPECT_EQ(c.lastId, lastId);
  }
}

// Loaded together the classes append their records one after the other, in
// part order, with no gap and nothing written past the last.
TEST(SaltMix2Family, TheClassesLoadInOrder) {
  const Mixtures& all = landed();
  long expected = 0;
  for (const ClassCounts& c : LANDED) expected += c.records;
  ASSERT_EQ(expected, all.count());
  long at = 0;
  for (const ClassCounts& c : LANDED) {
    EXPECT_EQ(c.firstId, all.record(at).getUniqueID()) << c.part;
    at += c.records;
  }
  EXPECT_EQ(-1, all.materials()[(FXint)all.end()].getUniqueID());
}

// The two subsystems of binary mixtures, classes 0 to 101, loaded on their
// own: 1,698 entries, 188 of them separators, 1,510 materials.
TEST(SaltMix2Family, TheFirstTwoSubsystemsAppendTheirEntries) {
  ASSERT_GE(registeredParts(), 102);
  expectEntries(Mixtures(0, 101), 1698, 188);
}

// The third subsystem of binary mixtures, classes 102 to 153, loaded on its
// own: 973 entries, 102 of them separators, 871 materials.
TEST(SaltMix2Family, TheThirdSubsystemAppendsItsEntries) {
  ASSERT_GE(registeredParts(), 154);
  expectEntries(Mixtures(102, 153), 973, 102);
}

// The fourth subsystem of binary mixtures, classes 154 to 205, loaded on its
// own: 793 entries, 71 of them separators, 722 materials.
TEST(SaltMix2Family, TheFourthSubsystemAppendsItsEntries) {
  ASSERT_GE(registeredParts(), 206);
  expectEntries(Mixtures(154, 205), 793, 71);
}

// The fifth subsystem of binary mixtures, classes 206 to 251, loaded on its
// own: 772 entries, 85 of them separators, 687 materials.
TEST(SaltMix2Family, TheFifthSubsystemAppendsItsEntries) {
  ASSERT_GE(registeredParts(), 252);
  expectEntries(Mixtures(206, 251), 772, 85);
}

// The sixth subsystem of binary mixtures, classes 252 to 301, loaded on its
// own: 798 entries, 92 of them separators, 706 materials.
TEST(SaltMix2Family, TheSixthSubsystemAppendsItsEntries) {
  ASSERT_GE(registeredParts(), 302);
  expectEntries(Mixtures(252, 301), 798, 92);
}

TEST(SaltMix2Family, UniqueIdsAreDistinct) {
  const Mixtures& all = landed();
  std::set<long> seen;
  for (long i = 0; i < all.count(); ++i) {
    const long id = all.record(i).getUniqueID();
    if (id >= 0) {
      EXPECT_TRUE(seen.insert(id).second) << "unique ID " << id << " twice";
    }
  }
}

// Every record is a binary mixture whose composition, molecular weight and
// element family agree with its name, with liquid data of the melt
// correlations (conductance pairs, expansion that follows the density,
// curves that run the way a melt's do), or a separator.
TEST(SaltMix2Family, EveryRecordPassesTheFamilyChecks) {
  const Mixtures& all = landed();
  for (long i = 0; i < all.count(); ++i) expectFamilyRecord(all.record(i));
}

// The loader runs the family right after the last polyatomic salt class and
// opens list box 85 with it; every landed class is registered under the
// name the load order builds.
TEST(SaltMix2Family, FollowsThePolyatomicSaltsInListBox85) {
  int n = 0;
  const LoadOrderFamily* families = LoadOrder::families(n);
  int mix = -1;
  for (int f = 0; f < n && mix < 0; ++f)
    if (std::string(families[f].classPrefix) == "zDefine2SaltMixP") mix = f;
  ASSERT_GT(mix, 0);
  EXPECT_EQ(std::string("zDefineSaltsMultiP"), families[mix - 1].classPrefix);
  EXPECT_EQ(17, families[mix - 1].lastPart);
  EXPECT_EQ(85, families[mix].listBoxId);
  EXPECT_EQ(0, families[mix].firstPart);
  EXPECT_EQ(3, families[mix].digits);
  // The calcium nitrite melts of class 88 open the next list box, 86.
  EXPECT_EQ(87, families[mix].lastPart);
  ASSERT_LT(mix + 1, n);
  EXPECT_EQ(std::string("zDefine2SaltMixP"), families[mix + 1].classPrefix);
  EXPECT_EQ(86, families[mix + 1].listBoxId);
  EXPECT_EQ(88, families[mix + 1].firstPart);
  for (const ClassCounts& c : LANDED) {
    char name[LoadOrder::MAX_CLASS_NAME];
    LoadOrder::className(families[mix], c.part, name);
    EXPECT_EQ(classNames(c.part, c.part)[0], name);
  }
}
