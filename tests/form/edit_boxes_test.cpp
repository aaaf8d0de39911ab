// The edit boxes' table: one row per edit box of the window, each bound to its
// own field of the state, and the texts read and written by row.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "control_description.h"
#include "edit_boxes.h"

namespace {

// Checks the edit box table against sources that do not depend on it: the window's control
// descriptions, and names and fields spelled out in the tests. Callbacks stand in for the real
// controls when texts are read and written, so no window is needed. Each test builds its own
// state, so they can run in any order.
TEST(EditBoxRows, CoverEveryEditBoxOnceInTabOrder) {
    std::vector<std::string> inTabOrder;
    std::vector<std::pair<int, std::string>> edits;
    for (const ControlDescription& control : ControlDescriptions())
        if (control.kind == ControlKind::Edit) edits.emplace_back(control.tabIndex, control.name);
    // Pairs sort by tab index first. The buttons leave gaps (Edit1 is 0, Edit3 is 2), which do no
    // harm because only the order of names is compared.
    std::sort(edits.begin(), edits.end());
    for (const auto& [tab, name] : edits) inTabOrder.push_back(name);
    std::vector<std::string> rows;
    for (const EditBoxRow& row : EditBoxRows()) rows.push_back(row.name);
    EXPECT_EQ(rows, inTabOrder);
}

TEST(EditBoxRows, EachBoxHoldsItsOwnFieldOfTheState) {
    // Each field marked by its own text: the box of that name must give it back.
    ExerciseFormState state;
    // Member pointers reach the fields without going through the table, so a wrong binding there
    // cannot hide itself.
    const std::map<std::string, std::string ExerciseFormState::*> fields = {
        {"Edit1", &ExerciseFormState::Edit1}, {"Edit2", &ExerciseFormState::Edit2},
        {"Edit3", &ExerciseFormState::Edit3}, {"Edit4", &ExerciseFormState::Edit4},
        {"Edit5", &ExerciseFormState::Edit5}, {"Edit6", &ExerciseFormState::Edit6},
        {"Edit7", &ExerciseFormState::Edit7}, {"Edit8", &ExerciseFormState::Edit8},
        {"Edit9", &ExerciseFormState::Edit9},
    };
    // Every text names its box, so two rows bound to one field would overwrite each other and
    // leave another field without its text.
    ReadEditBoxes(state, [](const EditBoxRow& row) { return std::string("text of ") + row.name; });
    for (const auto& [name, field] : fields) EXPECT_EQ(state.*field, "text of " + name);
}

TEST(EditBoxRows, HintBoxesAreTheThreeTheHintFills) {
    std::set<std::string> hints;
    for (const EditBoxRow& row : EditBoxRows())
        if (row.hint) hints.insert(row.name);
    EXPECT_EQ(hints, (std::set<std::string>{"Edit6", "Edit8", "Edit9"}));
}

TEST(EditBoxAccessibleName, IsTheQuantityAndUnitAfterTheHintMarkForAHintBox) {
    const std::map<std::string, std::string> names = {
        {"Edit1", "Радиус орбиты спутника r, М"},
        {"Edit3", "Радиус планеты R, М"},
        {"Edit5", "Скорость спутника V, М/с"},
        {"Edit2", "Масса планеты, Гр"},
        {"Edit7", "Объём планеты, М³"},
        {"Edit4", "Средняя плотность планеты, Гр/м³"},
        {"Edit6", "Подсказка: М, Гр"},
        {"Edit8", "Подсказка: v, М³"},
        {"Edit9", "Подсказка: р, Гр/м³"},
    };
    for (const auto& [edit, name] : names) {
        const EditBoxRow* row = EditBoxRowNamed(edit);
        // Stops the test here, since the next line dereferences the row.
        ASSERT_NE(row, nullptr) << edit;
        EXPECT_EQ(EditBoxAccessibleName(*row), name);
    }
    EXPECT_EQ(EditBoxRowNamed("Button1"), nullptr);
    EXPECT_EQ(EditBoxRowNamed("Label22"), nullptr);
}

TEST(WriteEditBoxes, WritesOnlyTheBoxesWhoseTextDiffers) {
    ExerciseFormState state;
    state.Edit6 = "5,98836581709145E24";
    state.Edit8 = "1,09750954666667E21";
    std::map<std::string, std::string> shown;
    // "0" must equal the default text of the seven fields not set above; with another default
    // their boxes would differ and be written too.
    for (const EditBoxRow& row : EditBoxRows()) shown[row.name] = "0";
    std::vector<std::string> written;
    WriteEditBoxes(
        state, [&](const EditBoxRow& row) { return shown[row.name]; },
        [&](const EditBoxRow& row, const std::string& text) {
            written.push_back(row.name);
            shown[row.name] = text;
        });
    // A vector, so the order counts as well: Edit6 comes before Edit8 in the rows.
    EXPECT_EQ(written, (std::vector<std::string>{"Edit6", "Edit8"}));
    EXPECT_EQ(shown["Edit6"], "5,98836581709145E24");
    EXPECT_EQ(shown["Edit8"], "1,09750954666667E21");
}

}  // namespace
