/*
 * Holds the window's whole layout as one constant table and hands it out as a read-only view, so
 * no code builds or changes a control's description at run time. The short constants exist to keep
 * each row on one line. Rows are filled by position, so values must follow the field order of
 * ControlDescription: two swapped integers, such as top and width, still compile. Row order
 * matters too, because front ends take creation and stacking order from it.
 */
#include "control_description.h"

namespace {

// Used by the first row alone. Its 797 x 600 rectangle encloses every other row (Label40 ends at
// 793 across, Edit4 at 576 down), so it alone sets the scrolling extent at the design resolution;
// a control placed beyond it would enlarge that extent.
constexpr ControlKind kPicture = ControlKind::Picture;
// Each label row carries kNoTab. A label's width is the layout width that its caption is fitted
// to: Label3, 201 wide, is condensed once its caption measures more than 205.
constexpr ControlKind kLabel = ControlKind::Label;
// Every edit row is 24 high with a 13-pixel font, matching kDesignEditHeight and the default font
// height that EditHeight's correction assumes; change them together.
constexpr ControlKind kEdit = ControlKind::Edit;
// Buttons share one tab sequence with the edit boxes, numbered 0 to 10 in row order without gaps
// or repeats. It doesn't follow the screen from top to bottom: Button1 comes between Edit1 and
// Edit3. A new row in the middle means renumbering those after it.
constexpr ControlKind kButton = ControlKind::Button;
// Must stay above kNoFont, which uses it.
constexpr FontStyle kRegular = FontStyle::Regular;
constexpr FontStyle kBold = FontStyle::Bold;
constexpr FontStyle kItalic = FontStyle::Italic;
// Points to a string literal, so it stays valid for the whole run. The window's default font
// spells its family separately in window_description.h; a change of family has to be made in both
// places, or load-time scaling measures one font while the controls name another.
constexpr const char* kArial = "Arial";
// For the picture only. Height 0 stays 0 under ScaleValue at any ratio, so the row still reads as
// having no font after scaling.
constexpr FontDescription kNoFont{"", 0, kRegular};
// The empty braces take Colour's member defaults, 0 for each channel, so changing those defaults
// would change this constant.
constexpr Colour kBlack{};

// Labels come first, edit boxes and buttons last: those two kinds always lie
// above the picture and every label. Label8 holds 48 spaces between "Пи:" and
// "П = 3,14"; the trailing spaces of Label3, Label14, Label31 and Label32 are
// part of their captions. The letters r, R, V, G and v are Latin, every other
// letter Cyrillic. A "3" or "-11" set 8 pixels higher than its neighbour is an
// exponent. A push button draws its caption in the system's button-text colour
// where the platform's standard button does so.
constexpr ControlDescription kControls[] = {
    // kind    name       left top width height font                    colour   tab     caption
    {kPicture, "Image1",    0,   0,  797, 600, kNoFont,                  kBlack,  kNoTab, ""},
    {kLabel,   "Label1",   48,   8,  703,  27, {kArial, 23, kBold},      kGreen,  kNoTab, "Определение характеристик планеты по движению спутника"},
    {kLabel,   "Label2",   16,  56,   55,  22, {kArial, 19, kBold},      kYellow, kNoTab, "Дано:"},
    {kLabel,   "Label3",   16,  96,  201,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "Радиус орбиты спутника  r:  "},
    {kLabel,   "Label4",   16, 128,  136,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "Радиус планеты R:"},
    {kLabel,   "Label6",   16, 160,  155,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "Скорость спутника V:"},
    {kLabel,   "Label8",   16, 200,  274,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "Пи:                                                П = 3,14"},
    {kLabel,   "Label9",   16, 232,    4,  18, {kArial, 16, kRegular},   kLime,   kNoTab, ""},
    {kLabel,   "Label19",  16, 272,   68,  24, {kArial, 21, kBold},      kYellow, kNoTab, "Найти:"},
    {kLabel,   "Label20",  16, 304,  152,  19, {kArial, 16, kItalic},    kLime,   kNoTab, "Массу планеты \"М\""},
    {kLabel,   "Label22", 392, 112,  165,  22, {kArial, 19, kRegular},   kLime,   kNoTab, "Задача не решена."},
    {kLabel,   "Label24", 392,  80,   94,  22, {kArial, 19, kRegular},   kYellow, kNoTab, "Результат:"},
    {kLabel,   "Label26", 656,  80,  107,  22, {kArial, 19, kBold},      kYellow, kNoTab, "Подсказка:"},
    {kLabel,   "Label27", 632, 120,   33,  22, {kArial, 19, kBold},      kLime,   kNoTab, "М ="},
    {kLabel,   "Label29", 424, 144,    4,  19, {kArial, 16, kBold},      kLime,   kNoTab, ""},
    {kLabel,   "Label7",   16, 412,  100,  24, {kArial, 21, kBold},      kYellow, kNoTab, "Решение:"},
    {kLabel,   "Label14",  16, 448,  407,  18, {kArial, 16, kRegular},   kGreen,  kNoTab, "Для начала найдем массу планеты, исходя из формулы "},
    {kLabel,   "Label15",  96, 480,  531,  18, {kArial, 16, kRegular},   kGreen,  kNoTab, "Гр. Затем найдем обьем планеты по формуле обьема шара:  v = 4/3*П*R"},
    {kLabel,   "Label16", 752, 480,   13,  18, {kArial, 16, kRegular},   kGreen,  kNoTab, "М"},
    {kLabel,   "Label17", 768, 472,    9,  18, {kArial, 16, kRegular},   kGreen,  kNoTab, "3"},
    {kLabel,   "Label18", 776, 480,    4,  18, {kArial, 16, kRegular},   kGreen,  kNoTab, "."},
    {kLabel,   "Label25", 752, 120,   18,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "Гр"},
    {kLabel,   "Label5",  312,  96,   13,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "М"},
    {kLabel,   "Label10", 312, 128,   13,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "М"},
    {kLabel,   "Label11", 312, 160,   25,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "М/с"},
    {kLabel,   "Label12",  16, 336,  138,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "Обьем планеты \"v\""},
    {kLabel,   "Label13",  16, 368,  238,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "Среднюю плотность планеты \"р\""},
    {kLabel,   "Label21",  16, 232,  287,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "Гравитационная постоянная G: 6,67*10"},
    {kLabel,   "Label23", 304, 224,   23,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "-11"},
    {kLabel,   "Label28", 528, 452,  225,  18, {kArial, 16, kRegular},   kGreen,  kNoTab, ". Тогда масса планеты равна ="},
    {kLabel,   "Label30", 624, 472,    9,  18, {kArial, 16, kRegular},   kGreen,  kNoTab, "3"},
    {kLabel,   "Label31", 640, 480,   13,  18, {kArial, 16, kRegular},   kGreen,  kNoTab, "= "},
    {kLabel,   "Label32",  16, 520,  653,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "Теперь найдем среднюю плотность планеты, являющаяся частным от деления массы на "},
    {kLabel,   "Label33",  16, 552,  146,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "обьем планеты : р ="},
    {kLabel,   "Label34", 264, 552,    4,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "."},
    {kLabel,   "Label35", 640, 168,   27,  22, {kArial, 19, kBold},      kLime,   kNoTab, "v ="},
    {kLabel,   "Label36", 752, 168,   13,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "М"},
    {kLabel,   "Label37", 768, 160,    9,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "3"},
    {kLabel,   "Label38", 640, 208,   28,  22, {kArial, 19, kBold},      kLime,   kNoTab, "р ="},
    {kLabel,   "Label39", 752, 208,   33,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "Гр/м"},
    {kLabel,   "Label40", 784, 192,    9,  18, {kArial, 16, kRegular},   kLime,   kNoTab, "3"},
    {kEdit,    "Edit1",   224,  94,   65,  24, {kArial, 13, kRegular},   kGreen,  0,     "0"},
    {kButton,  "Button1", 360, 336,  145,  57, {kArial, 13, kBold},      kYellow, 1,     "Вывести результат"},
    {kEdit,    "Edit3",   224, 126,   65,  24, {kArial, 13, kRegular},   kGreen,  2,     "0"},
    {kEdit,    "Edit6",   680, 120,   65,  24, {kArial, 13, kRegular},   kGreen,  3,     "0"},
    {kButton,  "Button2", 640, 248,  145,  57, {kArial, 13, kBold},      kGreen,  4,     "Вывести подсказку"},
    {kEdit,    "Edit4",   176, 552,   81,  24, {kArial, 13, kRegular},   kGreen,  5,     "0"},
    {kEdit,    "Edit5",   224, 160,   65,  24, {kArial, 13, kRegular},   kGreen,  6,     "0"},
    {kEdit,    "Edit2",    16, 480,   65,  24, {kArial, 13, kRegular},   kGreen,  7,     "0"},
    {kEdit,    "Edit7",   664, 480,   81,  24, {kArial, 13, kRegular},   kGreen,  8,     "0"},
    {kEdit,    "Edit8",   680, 168,   65,  24, {kArial, 13, kRegular},   kGreen,  9,     "0"},
    {kEdit,    "Edit9",   680, 208,   65,  24, {kArial, 13, kRegular},   kGreen,  10,    "0"},
};

}  // namespace

// The view refers to the table itself, which has static storage, so it and the strings it leads to
// stay valid until the program ends; callers own nothing and copy nothing. Its length comes from
// the array, so an added row is counted without any change here.
std::span<const ControlDescription> ControlDescriptions() { return kControls; }
