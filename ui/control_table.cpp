#include "control_table.h"

#include "Unit1.h"

namespace {

constexpr FontStyle kRegular = FontStyle::Regular;
constexpr FontStyle kBold = FontStyle::Bold;
constexpr FontStyle kItalic = FontStyle::Italic;

// Labels come first, edit boxes and buttons last: those two kinds always lie
// above the picture and every label. Label8 holds 48 spaces between "Пи:" and
// "П = 3,14"; the trailing spaces of Label3, Label14, Label31 and Label32 are
// part of their captions. The letters r, R, V, G and v are Latin, every other
// letter Cyrillic. A "3" or "-11" set 8 pixels higher than its neighbour is an
// exponent.
constexpr ControlRow kControls[] = {
    // name      field          left  top width height text                   font colour  style  tab
    {"Image1", &TForm1::Image1, 0, 0, 797, 600, "", 0, kNoColour, kRegular, kNoTab},
    {"Label1", &TForm1::Label1, 48, 8, 703, 27, "Определение характеристик планеты по движению спутника", 23, kGreen, kBold, kNoTab},
    {"Label2", &TForm1::Label2, 16, 56, 55, 22, "Дано:", 19, kYellow, kBold, kNoTab},
    {"Label3", &TForm1::Label3, 16, 96, 201, 18, "Радиус орбиты спутника  r:  ", 16, kLime, kRegular, kNoTab},
    {"Label4", &TForm1::Label4, 16, 128, 136, 18, "Радиус планеты R:", 16, kLime, kRegular, kNoTab},
    {"Label6", &TForm1::Label6, 16, 160, 155, 18, "Скорость спутника V:", 16, kLime, kRegular, kNoTab},
    {"Label8", &TForm1::Label8, 16, 200, 274, 18, "Пи:                                                П = 3,14", 16, kLime, kRegular, kNoTab},
    {"Label9", &TForm1::Label9, 16, 232, 4, 18, "", 16, kLime, kRegular, kNoTab},
    {"Label19", &TForm1::Label19, 16, 272, 68, 24, "Найти:", 21, kYellow, kBold, kNoTab},
    {"Label20", &TForm1::Label20, 16, 304, 152, 19, "Массу планеты \"М\"", 16, kLime, kItalic, kNoTab},
    {"Label22", &TForm1::Label22, 392, 112, 165, 22, "Задача не решена.", 19, kLime, kRegular, kNoTab},
    {"Label24", &TForm1::Label24, 392, 80, 94, 22, "Результат:", 19, kYellow, kRegular, kNoTab},
    {"Label26", &TForm1::Label26, 656, 80, 107, 22, "Подсказка:", 19, kYellow, kBold, kNoTab},
    {"Label27", &TForm1::Label27, 632, 120, 33, 22, "М =", 19, kLime, kBold, kNoTab},
    {"Label29", &TForm1::Label29, 424, 144, 4, 19, "", 16, kLime, kBold, kNoTab},
    {"Label7", &TForm1::Label7, 16, 412, 100, 24, "Решение:", 21, kYellow, kBold, kNoTab},
    {"Label14", &TForm1::Label14, 16, 448, 407, 18, "Для начала найдем массу планеты, исходя из формулы ", 16, kGreen, kRegular, kNoTab},
    {"Label15", &TForm1::Label15, 96, 480, 531, 18, "Гр. Затем найдем обьем планеты по формуле обьема шара:  v = 4/3*П*R", 16, kGreen, kRegular, kNoTab},
    {"Label16", &TForm1::Label16, 752, 480, 13, 18, "М", 16, kGreen, kRegular, kNoTab},
    {"Label17", &TForm1::Label17, 768, 472, 9, 18, "3", 16, kGreen, kRegular, kNoTab},
    {"Label18", &TForm1::Label18, 776, 480, 4, 18, ".", 16, kGreen, kRegular, kNoTab},
    {"Label25", &TForm1::Label25, 752, 120, 18, 18, "Гр", 16, kLime, kRegular, kNoTab},
    {"Label5", &TForm1::Label5, 312, 96, 13, 18, "М", 16, kLime, kRegular, kNoTab},
    {"Label10", &TForm1::Label10, 312, 128, 13, 18, "М", 16, kLime, kRegular, kNoTab},
    {"Label11", &TForm1::Label11, 312, 160, 25, 18, "М/с", 16, kLime, kRegular, kNoTab},
    {"Label12", &TForm1::Label12, 16, 336, 138, 18, "Обьем планеты \"v\"", 16, kLime, kRegular, kNoTab},
    {"Label13", &TForm1::Label13, 16, 368, 238, 18, "Среднюю плотность планеты \"р\"", 16, kLime, kRegular, kNoTab},
    {"Label21", &TForm1::Label21, 16, 232, 287, 18, "Гравитационная постоянная G: 6,67*10", 16, kLime, kRegular, kNoTab},
    {"Label23", &TForm1::Label23, 304, 224, 23, 18, "-11", 16, kLime, kRegular, kNoTab},
    {"Label28", &TForm1::Label28, 528, 452, 225, 18, ". Тогда масса планеты равна =", 16, kGreen, kRegular, kNoTab},
    {"Label30", &TForm1::Label30, 624, 472, 9, 18, "3", 16, kGreen, kRegular, kNoTab},
    {"Label31", &TForm1::Label31, 640, 480, 13, 18, "= ", 16, kGreen, kRegular, kNoTab},
    {"Label32", &TForm1::Label32, 16, 520, 653, 18, "Теперь найдем среднюю плотность планеты, являющаяся частным от деления массы на ", 16, kLime, kRegular, kNoTab},
    {"Label33", &TForm1::Label33, 16, 552, 146, 18, "обьем планеты : р =", 16, kLime, kRegular, kNoTab},
    {"Label34", &TForm1::Label34, 264, 552, 4, 18, ".", 16, kLime, kRegular, kNoTab},
    {"Label35", &TForm1::Label35, 640, 168, 27, 22, "v =", 19, kLime, kBold, kNoTab},
    {"Label36", &TForm1::Label36, 752, 168, 13, 18, "М", 16, kLime, kRegular, kNoTab},
    {"Label37", &TForm1::Label37, 768, 160, 9, 18, "3", 16, kLime, kRegular, kNoTab},
    {"Label38", &TForm1::Label38, 640, 208, 28, 22, "р =", 19, kLime, kBold, kNoTab},
    {"Label39", &TForm1::Label39, 752, 208, 33, 18, "Гр/м", 16, kLime, kRegular, kNoTab},
    {"Label40", &TForm1::Label40, 784, 192, 9, 18, "3", 16, kLime, kRegular, kNoTab},
    {"Edit1", &TForm1::Edit1, 224, 94, 65, 24, "0", 13, kGreen, kRegular, 0},
    {"Button1", &TForm1::Button1, 360, 336, 145, 57, "Вывести результат", 13, kYellow, kBold, 1},
    {"Edit3", &TForm1::Edit3, 224, 126, 65, 24, "0", 13, kGreen, kRegular, 2},
    {"Edit6", &TForm1::Edit6, 680, 120, 65, 24, "0", 13, kGreen, kRegular, 3},
    {"Button2", &TForm1::Button2, 640, 248, 145, 57, "Вывести подсказку", 13, kGreen, kBold, 4},
    {"Edit4", &TForm1::Edit4, 176, 552, 81, 24, "0", 13, kGreen, kRegular, 5},
    {"Edit5", &TForm1::Edit5, 224, 160, 65, 24, "0", 13, kGreen, kRegular, 6},
    {"Edit2", &TForm1::Edit2, 16, 480, 65, 24, "0", 13, kGreen, kRegular, 7},
    {"Edit7", &TForm1::Edit7, 664, 480, 81, 24, "0", 13, kGreen, kRegular, 8},
    {"Edit8", &TForm1::Edit8, 680, 168, 65, 24, "0", 13, kGreen, kRegular, 9},
    {"Edit9", &TForm1::Edit9, 680, 208, 65, 24, "0", 13, kGreen, kRegular, 10},
};

}  // namespace

std::span<const ControlRow> ControlTable() { return kControls; }
