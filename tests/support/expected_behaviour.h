#pragma once
// What the window must do on every front end, as the tests of each check it:
// what a screen reader hears after each press, and how a start without a
// readable picture ends. Written out here, away from the code that makes them.

// Values typed into a fresh window before the presses, UTF-8; an empty text
// leaves the box's "0".
struct TypedValues {
    const char* Edit1;
    const char* Edit3;
    const char* Edit5;
    const char* Edit4;
};

// After a press of `button`: what is announced, and what each button is
// described by then.
struct HeardAfterPress {
    const char* button;
    const char* announced;
    const char* button1Description;
    const char* button2Description;
};

struct AnnouncementCase {
    const char* name;
    TypedValues typed;
    HeardAfterPress presses[3];
};

inline constexpr const char* kFreshButton1Description = "Задача не решена.";
inline constexpr const char* kFreshButton2Description = "";

inline constexpr AnnouncementCase kAnnouncementCases[] = {
    {"RightDensityThenHint",
     {"1", "1", "1", "3581012041,74983"},
     {{"Button1", "Задача решена верно!", "Задача решена верно!", ""},
      {"Button2",
       "Масса 14992503748 запятая 1259 грамм, объём 4 запятая 18666666666667 кубических метров, "
       "плотность 3581012041 запятая 74983 грамм на кубический метр.",
       "Задача решена верно!", "Подсказка!"},
      {"Button2",
       "Масса 14992503748 запятая 1259 грамм, объём 4 запятая 18666666666667 кубических метров, "
       "плотность 3581012041 запятая 74983 грамм на кубический метр.",
       "Задача решена верно!", "Подсказка!"}}},
    {"WrongDensityTwice",
     {"1", "1", "1", "1"},
     {{"Button1", "Задача решена неверно!", "Задача решена неверно!", ""},
      {"Button1", "Задача решена неверно!", "Задача решена неверно!", ""},
      {nullptr, nullptr, nullptr, nullptr}}},
    {"WorkedExampleHintInExponents",
     {"6400000", "6400000", "7900", ""},
     {{"Button2",
       "Масса 5 запятая 98836581709145 умножить на десять в степени 24 грамм, объём 1 запятая "
       "09750954666667 умножить на десять в степени 21 кубических метров, плотность 5456 запятая "
       "32230287126 грамм на кубический метр.",
       "Задача не решена.", "Подсказка!"},
      {nullptr, nullptr, nullptr, nullptr},
      {nullptr, nullptr, nullptr, nullptr}}},
};

// A start on a picture whose header cannot be read (the program's own picture
// with its second byte cleared, so that it has no start-of-image marker): no
// window, this exit code, and the message "JPEG error #<JERR_NO_SOI>.".
inline constexpr int kUnreadablePictureExitCode = 1;
inline constexpr int kUnreadablePictureByte = 1;
