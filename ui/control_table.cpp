/*
 * Holds the window's whole layout as one constant array and hands it out as a read-only view, so
 * that moving, recolouring or rewording a control means editing a row. Each row ties a name and a
 * pointer to the Form1Controls member for the control to its geometry, font, colour, tab position
 * and caption. The order of the rows carries meaning: a widget made later under the same parent
 * lies above the earlier ones, so the picture has to stay first, or its opaque painting would
 * cover the labels made before it. The array is a compile-time constant, so nothing has to be
 * initialised before it is read.
 */
#include "control_table.h"

namespace {

// These aliases keep a row of the table on one line, and they are constexpr because the constexpr
// array below is built from them. The picture's row carries kRegular, height 0 and kNoColour only
// to fill its columns. The edit boxes all use kRegular at 13 pixels in kGreen.
constexpr FontStyle kRegular = FontStyle::Regular;
// Style and width belong together: a label whose caption measures wider than its row's width,
// beyond the label's tolerance, is drawn condensed. A caption of 110 pixels in the 55 of Label2
// would be scaled by 55 / 110 = 0.5 if that excess passes the tolerance, so a row switched to bold
// needs its width checked again.
constexpr FontStyle kBold = FontStyle::Bold;
// Only Label20 uses this style.
constexpr FontStyle kItalic = FontStyle::Italic;

// Labels come first, edit boxes and buttons last: those two kinds always lie
// above the picture and every label. Label8 holds 48 spaces between "Пи:" and
// "П = 3,14"; the trailing spaces of Label3, Label14, Label31 and Label32 are
// part of their captions. The letters r, R, V, G and v are Latin, every other
// letter Cyrillic. A "3" or "-11" set 8 pixels higher than its neighbour is an
// exponent. The type of a row's field is the control's kind: TImage (the
// picture), TLabel, TEdit (an edit box) or QPushButton.
constexpr ControlRow kControls[] = {
     // name    field                    left top  width height font colour     style     tab     text
    {"Image1",  &Form1Controls::Image1,    0,   0,  797,   600,   0, kNoColour, kRegular, kNoTab, ""},
    {"Label1",  &Form1Controls::Label1,   48,   8,  703,    27,  23, kGreen,    kBold,    kNoTab, "Определение характеристик планеты по движению спутника"},
    {"Label2",  &Form1Controls::Label2,   16,  56,   55,    22,  19, kYellow,   kBold,    kNoTab, "Дано:"},
    {"Label3",  &Form1Controls::Label3,   16,  96,  201,    18,  16, kLime,     kRegular, kNoTab, "Радиус орбиты спутника  r:  "},
    {"Label4",  &Form1Controls::Label4,   16, 128,  136,    18,  16, kLime,     kRegular, kNoTab, "Радиус планеты R:"},
    {"Label6",  &Form1Controls::Label6,   16, 160,  155,    18,  16, kLime,     kRegular, kNoTab, "Скорость спутника V:"},
    {"Label8",  &Form1Controls::Label8,   16, 200,  274,    18,  16, kLime,     kRegular, kNoTab, "Пи:                                                П = 3,14"},
    {"Label9",  &Form1Controls::Label9,   16, 232,    4,    18,  16, kLime,     kRegular, kNoTab, ""},
    {"Label19", &Form1Controls::Label19,  16, 272,   68,    24,  21, kYellow,   kBold,    kNoTab, "Найти:"},
    {"Label20", &Form1Controls::Label20,  16, 304,  152,    19,  16, kLime,     kItalic,  kNoTab, "Массу планеты \"М\""},
    {"Label22", &Form1Controls::Label22, 392, 112,  165,    22,  19, kLime,     kRegular, kNoTab, "Задача не решена."},
    {"Label24", &Form1Controls::Label24, 392,  80,   94,    22,  19, kYellow,   kRegular, kNoTab, "Результат:"},
    {"Label26", &Form1Controls::Label26, 656,  80,  107,    22,  19, kYellow,   kBold,    kNoTab, "Подсказка:"},
    {"Label27", &Form1Controls::Label27, 632, 120,   33,    22,  19, kLime,     kBold,    kNoTab, "М ="},
    {"Label29", &Form1Controls::Label29, 424, 144,    4,    19,  16, kLime,     kBold,    kNoTab, ""},
    {"Label7",  &Form1Controls::Label7,   16, 412,  100,    24,  21, kYellow,   kBold,    kNoTab, "Решение:"},
    {"Label14", &Form1Controls::Label14,  16, 448,  407,    18,  16, kGreen,    kRegular, kNoTab, "Для начала найдем массу планеты, исходя из формулы "},
    {"Label15", &Form1Controls::Label15,  96, 480,  531,    18,  16, kGreen,    kRegular, kNoTab, "Гр. Затем найдем обьем планеты по формуле обьема шара:  v = 4/3*П*R"},
    {"Label16", &Form1Controls::Label16, 752, 480,   13,    18,  16, kGreen,    kRegular, kNoTab, "М"},
    {"Label17", &Form1Controls::Label17, 768, 472,    9,    18,  16, kGreen,    kRegular, kNoTab, "3"},
    {"Label18", &Form1Controls::Label18, 776, 480,    4,    18,  16, kGreen,    kRegular, kNoTab, "."},
    {"Label25", &Form1Controls::Label25, 752, 120,   18,    18,  16, kLime,     kRegular, kNoTab, "Гр"},
    {"Label5",  &Form1Controls::Label5,  312,  96,   13,    18,  16, kLime,     kRegular, kNoTab, "М"},
    {"Label10", &Form1Controls::Label10, 312, 128,   13,    18,  16, kLime,     kRegular, kNoTab, "М"},
    {"Label11", &Form1Controls::Label11, 312, 160,   25,    18,  16, kLime,     kRegular, kNoTab, "М/с"},
    {"Label12", &Form1Controls::Label12,  16, 336,  138,    18,  16, kLime,     kRegular, kNoTab, "Обьем планеты \"v\""},
    {"Label13", &Form1Controls::Label13,  16, 368,  238,    18,  16, kLime,     kRegular, kNoTab, "Среднюю плотность планеты \"р\""},
    {"Label21", &Form1Controls::Label21,  16, 232,  287,    18,  16, kLime,     kRegular, kNoTab, "Гравитационная постоянная G: 6,67*10"},
    {"Label23", &Form1Controls::Label23, 304, 224,   23,    18,  16, kLime,     kRegular, kNoTab, "-11"},
    {"Label28", &Form1Controls::Label28, 528, 452,  225,    18,  16, kGreen,    kRegular, kNoTab, ". Тогда масса планеты равна ="},
    {"Label30", &Form1Controls::Label30, 624, 472,    9,    18,  16, kGreen,    kRegular, kNoTab, "3"},
    {"Label31", &Form1Controls::Label31, 640, 480,   13,    18,  16, kGreen,    kRegular, kNoTab, "= "},
    {"Label32", &Form1Controls::Label32,  16, 520,  653,    18,  16, kLime,     kRegular, kNoTab, "Теперь найдем среднюю плотность планеты, являющаяся частным от деления массы на "},
    {"Label33", &Form1Controls::Label33,  16, 552,  146,    18,  16, kLime,     kRegular, kNoTab, "обьем планеты : р ="},
    {"Label34", &Form1Controls::Label34, 264, 552,    4,    18,  16, kLime,     kRegular, kNoTab, "."},
    {"Label35", &Form1Controls::Label35, 640, 168,   27,    22,  19, kLime,     kBold,    kNoTab, "v ="},
    {"Label36", &Form1Controls::Label36, 752, 168,   13,    18,  16, kLime,     kRegular, kNoTab, "М"},
    {"Label37", &Form1Controls::Label37, 768, 160,    9,    18,  16, kLime,     kRegular, kNoTab, "3"},
    {"Label38", &Form1Controls::Label38, 640, 208,   28,    22,  19, kLime,     kBold,    kNoTab, "р ="},
    {"Label39", &Form1Controls::Label39, 752, 208,   33,    18,  16, kLime,     kRegular, kNoTab, "Гр/м"},
    {"Label40", &Form1Controls::Label40, 784, 192,    9,    18,  16, kLime,     kRegular, kNoTab, "3"},
    {"Edit1",   &Form1Controls::Edit1,   224,  94,   65,    24,  13, kGreen,    kRegular, 0,      "0"},
    {"Button1", &Form1Controls::Button1, 360, 336,  145,    57,  13, kYellow,   kBold,    1,      "Вывести результат"},
    {"Edit3",   &Form1Controls::Edit3,   224, 126,   65,    24,  13, kGreen,    kRegular, 2,      "0"},
    {"Edit6",   &Form1Controls::Edit6,   680, 120,   65,    24,  13, kGreen,    kRegular, 3,      "0"},
    {"Button2", &Form1Controls::Button2, 640, 248,  145,    57,  13, kGreen,    kBold,    4,      "Вывести подсказку"},
    {"Edit4",   &Form1Controls::Edit4,   176, 552,   81,    24,  13, kGreen,    kRegular, 5,      "0"},
    {"Edit5",   &Form1Controls::Edit5,   224, 160,   65,    24,  13, kGreen,    kRegular, 6,      "0"},
    {"Edit2",   &Form1Controls::Edit2,    16, 480,   65,    24,  13, kGreen,    kRegular, 7,      "0"},
    {"Edit7",   &Form1Controls::Edit7,   664, 480,   81,    24,  13, kGreen,    kRegular, 8,      "0"},
    {"Edit8",   &Form1Controls::Edit8,   680, 168,   65,    24,  13, kGreen,    kRegular, 9,      "0"},
    {"Edit9",   &Form1Controls::Edit9,   680, 208,   65,    24,  13, kGreen,    kRegular, 10,     "0"},
};

}  // namespace

// The view points at an array of static storage duration, so it and pointers to its rows stay
// valid for the whole run. Tab positions rise from 0 at Edit1 to 10 at Edit9 without a gap, in row
// order; a control inserted between them means renumbering those after it. Each row needs a member
// of its own, since a member holds one pointer. One visible line may span several rows: Label15
// ends at 96 + 531 = 627, Label31 starts at 640, Edit7 covers 664 to 745 and Label16 starts at
// 752, so a longer caption means moving its neighbours by hand.
std::span<const ControlRow> ControlTable() { return kControls; }
