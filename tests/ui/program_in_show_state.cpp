// The program as it ships, shown in the start-up show state named by its one
// argument ("maximized" or "minimized-no-activate"; anything else is normal). This
// system starts no process in a show state, so the end-to-end tests pass one so.
// "unreadable-picture" starts it instead on its picture with the second byte
// cleared, whose header cannot be read.
#include <string_view>

#include "expected_behaviour.h"
#include "program.h"

int main(int argc, char** argv) {
    const std::string_view asked = argc > 1 ? argv[1] : "";
    ShowState state = ShowState::Normal;
    if (asked == "maximized") state = ShowState::Maximized;
    if (asked == "minimized-no-activate") state = ShowState::MinimizedNoActivate;
    QByteArray picture = BackgroundPictureData();
    if (asked == "unreadable-picture") picture[kUnreadablePictureByte] = '\0';
    return RunProgram(argc, argv, state, {}, picture);
}
