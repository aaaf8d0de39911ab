/*
 * Holds the window's controls as one constant table and hands it out as a view, with no code run
 * to build it. A row carries place, font, colour, tab position and text together, so a change to
 * the window's look is a change to its row. Row order matters as well: labels are painted in table
 * order, so a later one lies over an earlier one that it overlaps.
 */
#include "window_description.h"

namespace {

// Short names for the enumerators, so that a table row fits on one line; they add no values of
// their own.
constexpr ControlKind kPicture = ControlKind::Picture;
constexpr ControlKind kLabel = ControlKind::Label;
constexpr ControlKind kEdit = ControlKind::Edit;
constexpr ControlKind kButton = ControlKind::Button;
// A style is a single value and not a set of flags, so a row cannot be both bold and italic.
constexpr TextStyle kRegular = TextStyle::Regular;
constexpr TextStyle kBold = TextStyle::Bold;
constexpr TextStyle kItalic = TextStyle::Italic;

// Rows are initialised by position, so two swapped numbers still compile. Tab orders run from 0 to
// 10 in row order without a gap. Image1 reaches furthest right and down, to 797 and 600. Exponents
// are labels of their own, set higher than their neighbour: Label23 has top 224 beside Label21 at
// 232, and its left of 304 lies just past Label21's right edge, 16 + 287 = 303. Moving a formula
// therefore means moving several rows.
constexpr ControlDescription kControls[] = {
    {"Image1", kPicture, 0, 0, 797, 600, 0, kNoColour, kRegular, kNoTab, ""},
    {"Label1", kLabel, 48, 8, 703, 27, 23, kGreen, kBold, kNoTab, "Определение характеристик планеты по движению спутника"},
    {"Label2", kLabel, 16, 56, 55, 22, 19, kYellow, kBold, kNoTab, "Дано:"},
    {"Label3", kLabel, 16, 96, 201, 18, 16, kLime, kRegular, kNoTab, "Радиус орбиты спутника  r:  "},
    {"Label4", kLabel, 16, 128, 136, 18, 16, kLime, kRegular, kNoTab, "Радиус планеты R:"},
    {"Label6", kLabel, 16, 160, 155, 18, 16, kLime, kRegular, kNoTab, "Скорость спутника V:"},
    {"Label8", kLabel, 16, 200, 274, 18, 16, kLime, kRegular, kNoTab, "Пи:                                                П = 3,14"},
    {"Label9", kLabel, 16, 232, 4, 18, 16, kLime, kRegular, kNoTab, ""},
    {"Label19", kLabel, 16, 272, 68, 24, 21, kYellow, kBold, kNoTab, "Найти:"},
    {"Label20", kLabel, 16, 304, 152, 19, 16, kLime, kItalic, kNoTab, "Массу планеты \"М\""},
    {"Label22", kLabel, 392, 112, 165, 22, 19, kLime, kRegular, kNoTab, "Задача не решена."},
    {"Label24", kLabel, 392, 80, 94, 22, 19, kYellow, kRegular, kNoTab, "Результат:"},
    {"Label26", kLabel, 656, 80, 107, 22, 19, kYellow, kBold, kNoTab, "Подсказка:"},
    {"Label27", kLabel, 632, 120, 33, 22, 19, kLime, kBold, kNoTab, "М ="},
    {"Label29", kLabel, 424, 144, 4, 19, 16, kLime, kBold, kNoTab, ""},
    {"Label7", kLabel, 16, 412, 100, 24, 21, kYellow, kBold, kNoTab, "Решение:"},
    {"Label14", kLabel, 16, 448, 407, 18, 16, kGreen, kRegular, kNoTab, "Для начала найдем массу планеты, исходя из формулы "},
    {"Label15", kLabel, 96, 480, 531, 18, 16, kGreen, kRegular, kNoTab, "Гр. Затем найдем обьем планеты по формуле обьема шара:  v = 4/3*П*R"},
    {"Label16", kLabel, 752, 480, 13, 18, 16, kGreen, kRegular, kNoTab, "М"},
    {"Label17", kLabel, 768, 472, 9, 18, 16, kGreen, kRegular, kNoTab, "3"},
    {"Label18", kLabel, 776, 480, 4, 18, 16, kGreen, kRegular, kNoTab, "."},
    {"Label25", kLabel, 752, 120, 18, 18, 16, kLime, kRegular, kNoTab, "Гр"},
    {"Label5", kLabel, 312, 96, 13, 18, 16, kLime, kRegular, kNoTab, "М"},
    {"Label10", kLabel, 312, 128, 13, 18, 16, kLime, kRegular, kNoTab, "М"},
    {"Label11", kLabel, 312, 160, 25, 18, 16, kLime, kRegular, kNoTab, "М/с"},
    {"Label12", kLabel, 16, 336, 138, 18, 16, kLime, kRegular, kNoTab, "Обьем планеты \"v\""},
    {"Label13", kLabel, 16, 368, 238, 18, 16, kLime, kRegular, kNoTab, "Среднюю плотность планеты \"р\""},
    {"Label21", kLabel, 16, 232, 287, 18, 16, kLime, kRegular, kNoTab, "Гравитационная постоянная G: 6,67*10"},
    {"Label23", kLabel, 304, 224, 23, 18, 16, kLime, kRegular, kNoTab, "-11"},
    {"Label28", kLabel, 528, 452, 225, 18, 16, kGreen, kRegular, kNoTab, ". Тогда масса планеты равна ="},
    {"Label30", kLabel, 624, 472, 9, 18, 16, kGreen, kRegular, kNoTab, "3"},
    {"Label31", kLabel, 640, 480, 13, 18, 16, kGreen, kRegular, kNoTab, "= "},
    {"Label32", kLabel, 16, 520, 653, 18, 16, kLime, kRegular, kNoTab, "Теперь найдем среднюю плотность планеты, являющаяся частным от деления массы на "},
    {"Label33", kLabel, 16, 552, 146, 18, 16, kLime, kRegular, kNoTab, "обьем планеты : р ="},
    {"Label34", kLabel, 264, 552, 4, 18, 16, kLime, kRegular, kNoTab, "."},
    {"Label35", kLabel, 640, 168, 27, 22, 19, kLime, kBold, kNoTab, "v ="},
    {"Label36", kLabel, 752, 168, 13, 18, 16, kLime, kRegular, kNoTab, "М"},
    {"Label37", kLabel, 768, 160, 9, 18, 16, kLime, kRegular, kNoTab, "3"},
    {"Label38", kLabel, 640, 208, 28, 22, 19, kLime, kBold, kNoTab, "р ="},
    {"Label39", kLabel, 752, 208, 33, 18, 16, kLime, kRegular, kNoTab, "Гр/м"},
    {"Label40", kLabel, 784, 192, 9, 18, 16, kLime, kRegular, kNoTab, "3"},
    {"Edit1", kEdit, 224, 94, 65, 24, 13, kGreen, kRegular, 0, "0"},
    {"Button1", kButton, 360, 336, 145, 57, 13, kYellow, kBold, 1, "Вывести результат"},
    {"Edit3", kEdit, 224, 126, 65, 24, 13, kGreen, kRegular, 2, "0"},
    {"Edit6", kEdit, 680, 120, 65, 24, 13, kGreen, kRegular, 3, "0"},
    {"Button2", kButton, 640, 248, 145, 57, 13, kGreen, kBold, 4, "Вывести подсказку"},
    {"Edit4", kEdit, 176, 552, 81, 24, 13, kGreen, kRegular, 5, "0"},
    {"Edit5", kEdit, 224, 160, 65, 24, 13, kGreen, kRegular, 6, "0"},
    {"Edit2", kEdit, 16, 480, 65, 24, 13, kGreen, kRegular, 7, "0"},
    {"Edit7", kEdit, 664, 480, 81, 24, 13, kGreen, kRegular, 8, "0"},
    {"Edit8", kEdit, 680, 168, 65, 24, 13, kGreen, kRegular, 9, "0"},
    {"Edit9", kEdit, 680, 208, 65, 24, 13, kGreen, kRegular, 10, "0"},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run and callers free
// nothing. Its length comes from the array, so an added row needs no count changed here.
std::span<const ControlDescription> WindowControls() { return kControls; }
